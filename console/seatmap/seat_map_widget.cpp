#include "seatmap/seat_map_widget.h"

#include "core/console.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "platform/stored_color.h"
#include "platform/text_fit.h"
#include "platform/typed_ahead_keys.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_locate_page.h"
#include "seatmap/seat_menus.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seatmap_state.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QPushButton>
#include <QTimer>
#include <QVarLengthArray>

#include <utility>

namespace {

using E = SeatElement;

constexpr QSize SeatMapSize(1024, 720);

int keyCode(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event->text();
    return text.size() == 1 && text[0].unicode() >= 32 ? text[0].unicode() : -1;
}

QString backgroundSheet(const char *type, const SeatControl &control)
{
    const QColor back = storedToQColor(control.BackColor);
    const QColor fore = storedToQColor(control.ForeColor);
    return QStringLiteral("%1 { background-color: %2; color: %3; }")
        .arg(QLatin1String(type), back.name(), fore.isValid() ? fore.name() : QStringLiteral("black"));
}

QRect toRect(const QRectF &bounds)
{
    return bounds.toAlignedRect();
}

// QRect::intersects for the areas the seat map keeps (null or at least a
// pixel wide and high), without a call per test.
bool overlaps(const QRect &a, const QRect &b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The painted elements in the order they are painted: lines and shapes,
// then the labels, boxes and pictures on top of them (the name on its name
// plate).
struct PaintOrder {
    std::array<SeatElement, SeatElementCount> elements{};
    int count = 0;
};

constexpr PaintOrder MakePaintOrder()
{
    PaintOrder order;
    for (const bool onTop : {false, true}) {
        for (int i = 0; i < SeatElementCount; ++i) {
            const auto element = SeatElement(i);
            const SeatControlKind kind = elementInfo(element).kind;
            if (elementInfo(element).interactive ||
                (kind != SeatControlKind::Line && kind != SeatControlKind::Shape) != onTop)
                continue;
            order.elements[std::size_t(order.count++)] = element;
        }
    }
    return order;
}

constexpr PaintOrder PaintedElements = MakePaintOrder();

} // namespace

SeatMapWidget::SeatMapWidget(Console &console, QWidget *parent) : QWidget(parent), console_(console)
{
    setFocusPolicy(Qt::StrongFocus); // the key box when no setup box has the focus
    // Between two setup boxes the focus passes through the seat map itself.
    TypedAheadKeys::markTypedField(this);
    setAutoFillBackground(true);
    // The seats' captions take the fonts their faces give them.
    setProperty(NoTextFitProperty, true);
    console_.seats.controls.changed = [this](std::optional<SeatElementRef> written) { scheduleSync(written); };
    console_.seats.controls.takeChanges(); // the first sync takes everything
    syncWithModel();
}

SeatMapWidget::~SeatMapWidget()
{
    console_.seats.controls.changed = nullptr;
}

QSize SeatMapWidget::sizeHint() const
{
    return SeatMapSize;
}

int SeatMapWidget::seatAt(const QPoint &point) const
{
    for (int seat = 1; seat <= console_.core.SeatCount; ++seat) {
        const QRect rect = console_.seats.SeatPos[seat];
        if (console_.seats.controls.exists(E::U_Line_Out, seat) && rect.contains(point))
            return seat;
    }
    return 0;
}

QWidget *SeatMapWidget::childFor(SeatElement element, int seat) const
{
    return children_.value(Key{element, seat}).data();
}

void SeatMapWidget::scheduleSync(std::optional<SeatElementRef> written)
{
    if (syncPending_)
        return;
    const bool painted = written && isSeatNumber(written->seat) && !elementInfo(written->element).interactive;
    // A painted element's repaint is asked for at once where it was, and
    // the sync runs when that request reaches the window, just before the
    // painting, instead of as an event of its own. Child widgets, focus, an
    // element not painted yet or a map that does not paint now take the
    // deferred sync. The painting takes any change not yet taken.
    if (syncAtUpdate_) {
        if (!painted)
            postSync();
        return;
    }
    if (painted && isVisible() && updatesEnabled() && !fullSyncPending_) {
        const QRect &before = elementAreas_[areaIndex(written->element, written->seat)];
        if (!before.isEmpty()) {
            hookUpdateRequests();
            syncAtUpdate_ = true;
            update(before);
            return;
        }
    }
    postSync();
}

void SeatMapWidget::postSync()
{
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] { syncWithModel(); });
}

void SeatMapWidget::hookUpdateRequests()
{
    // The update requests go to the window: this widget's event() when it
    // is the window, a filter on it otherwise.
    QWidget *target = window();
    if (target == hookedWindow_)
        return;
    if (hookedWindow_ && hookedWindow_ != this)
        hookedWindow_->removeEventFilter(this);
    hookedWindow_ = target;
    if (target != this)
        target->installEventFilter(this);
}

void SeatMapWidget::syncWithModel()
{
    syncPending_ = false;
    takeModelChanges();
    const QSet<Key> keys = std::exchange(childrenToSync_, {});
    for (const Key &key : keys)
        syncChild(key);
    applyFocus();
}

void SeatMapWidget::takeModelChanges()
{
    syncAtUpdate_ = false;
    SeatControlModel &model = console_.seats.controls;
    const std::vector<SeatElementRef> changes = model.takeChanges();
    if (fullSyncPending_) {
        fullSyncPending_ = false;
        for (auto it = children_.cbegin(); it != children_.cend(); ++it)
            childrenToSync_.insert(it.key());
        for (int i = 0; i < SeatElementCount; ++i) {
            const auto element = SeatElement(i);
            if (!elementInfo(element).interactive)
                continue;
            for (int seat = 1; seat <= MaxSeats; ++seat) {
                if (model.exists(element, seat))
                    childrenToSync_.insert(Key{element, seat});
            }
        }
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            for (int i = 0; i < SeatElementCount; ++i)
                elementAreas_[areaIndex(SeatElement(i), seat)] = elementArea(SeatElement(i), seat);
            seatAreas_[std::size_t(seat)] = seatArea(seat);
        }
        refreshHelpMarker();
        update();
        return;
    }
    std::array<bool, MaxSeats + 1> changedSeats{};
    for (const SeatElementRef &ref : changes) {
        if (!isSeatNumber(ref.seat))
            continue; // a template: nothing of it is painted
        if (elementInfo(ref.element).interactive) {
            childrenToSync_.insert(Key{ref.element, ref.seat});
        } else if (refreshElementArea(ref.element, ref.seat)) {
            changedSeats[std::size_t(ref.seat)] = true; // its seat's union follows
        }
    }
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (changedSeats[std::size_t(seat)])
            seatAreas_[std::size_t(seat)] = seatArea(seat);
    }
    refreshHelpMarker();
}

QRect SeatMapWidget::elementArea(SeatElement element, int seat) const
{
    const SeatControl &control = console_.seats.controls.at(element, seat);
    if (!control.Loaded || !control.Visible || elementInfo(element).interactive)
        return {};
    if (elementInfo(element).kind == SeatControlKind::Line) {
        const qreal pen = control.LineWidth + 1;
        return QRectF(control.Line.p1(), control.Line.p2()).normalized().adjusted(-pen, -pen, pen, pen).toAlignedRect();
    }
    return control.Bounds.adjusted(-1, -1, 1, 1).toAlignedRect();
}

QRect SeatMapWidget::seatArea(int seat) const
{
    QRect area;
    for (int i = 0; i < SeatElementCount; ++i)
        area |= elementAreas_[areaIndex(SeatElement(i), seat)];
    return area;
}

bool SeatMapWidget::refreshElementArea(SeatElement element, int seat)
{
    // The element is painted again where it was and where it is now; the
    // rest of its seat stays as painted.
    QRect &before = elementAreas_[areaIndex(element, seat)];
    const QRect now = elementArea(element, seat);
    if (!before.isEmpty())
        update(before);
    if (now == before)
        return false;
    if (!now.isEmpty())
        update(now);
    before = now;
    return true;
}

void SeatMapWidget::refreshHelpMarker()
{
    const FirstHelpMarkerState &marker = console_.seatmap.FirstHelpMarker;
    const QRect now = marker.Visible ? marker.Bounds.toAlignedRect() : QRect();
    if (now == markerArea_ && marker.FillColor == markerColor_)
        return;
    update(markerArea_);
    update(now);
    markerArea_ = now;
    markerColor_ = marker.FillColor;
}

void SeatMapWidget::syncChild(const Key &key)
{
    QWidget *child = childFor(key.element, key.seat);
    if (!console_.seats.controls.exists(key.element, key.seat)) {
        if (child) {
            keys_.remove(child);
            child->hide();
            child->deleteLater();
        }
        children_.remove(key);
        return;
    }
    if (!child)
        child = createChild(key.element, key.seat);
    updateChild(child, console_.seats.controls.at(key.element, key.seat));
}

QWidget *SeatMapWidget::createChild(SeatElement element, int seat)
{
    QWidget *child = nullptr;
    const Key key{element, seat};
    switch (elementInfo(element).kind) {
    case SeatControlKind::TextBox: {
        auto *edit = new QLineEdit(this);
        TypedAheadKeys::markTypedField(edit);
        edit->setFrame(true);
        edit->setAlignment(Qt::AlignCenter);
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString &text) {
            console_.seats.controls.edit(key.element, key.seat).Caption = text;
        });
        child = edit;
        break;
    }
    case SeatControlKind::ComboBox: {
        auto *combo = new QComboBox(this);
        connect(combo, &QComboBox::activated, this, [this, key](int index) {
            console_.seats.controls.edit(key.element, key.seat).ListIndex = index;
            TranRoomCombo_Click(console_, key.seat);
        });
        child = combo;
        break;
    }
    default: {
        auto *button = new QPushButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, key] { buttonClicked(key); });
        child = button;
        break;
    }
    }
    child->setObjectName(QStringLiteral("%1_%2")
                             .arg(QLatin1String(elementInfo(element).name.data(),
                                                qsizetype(elementInfo(element).name.size())))
                             .arg(seat));
    child->installEventFilter(this);
    children_.insert(key, child);
    keys_.insert(child, key);
    return child;
}

void SeatMapWidget::updateChild(QWidget *child, const SeatControl &control)
{
    child->setGeometry(toRect(control.Bounds));
    child->setEnabled(control.Enabled);
    child->setToolTip(control.ToolTip);
    // A style sheet set again restyles the widget even when it is the same.
    const auto setSheet = [child](const QString &sheet) {
        if (child->styleSheet() != sheet)
            child->setStyleSheet(sheet);
    };
    if (auto *edit = qobject_cast<QLineEdit *>(child)) {
        if (edit->text() != control.Caption)
            edit->setText(control.Caption);
        edit->setMaxLength(control.MaxLength > 0 ? control.MaxLength : 32767);
        setSheet(backgroundSheet("QLineEdit", control));
    } else if (auto *combo = qobject_cast<QComboBox *>(child)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        if (items != control.Items) {
            combo->clear();
            combo->addItems(control.Items);
        }
        if (combo->currentIndex() != control.ListIndex)
            combo->setCurrentIndex(control.ListIndex);
    } else if (auto *button = qobject_cast<QPushButton *>(child)) {
        button->setText(control.Caption);
        setSheet(backgroundSheet("QPushButton", control));
    }
    child->setVisible(control.Visible);
}

void SeatMapWidget::applyFocus()
{
    const SeatControlModel &model = console_.seats.controls;
    if (model.focusRequests() == appliedFocusRequest_)
        return;
    appliedFocusRequest_ = model.focusRequests();
    const SeatFocus &focus = model.focus();
    QWidget *target = focus.onSeat ? childFor(focus.element, focus.seat) : nullptr;
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

bool SeatMapWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == hookedWindow_ && event->type() == QEvent::UpdateRequest) {
        if (syncAtUpdate_)
            syncWithModel();
        return false;
    }
    const auto found = keys_.constFind(watched);
    if (found == keys_.constEnd())
        return QWidget::eventFilter(watched, event);
    const Key key = found.value();
    switch (event->type()) {
    case QEvent::FocusIn:
        console_.seats.controls.actualFocus = SeatFocus{true, key.element, key.seat};
        SeatSetupGotFocus(console_, key.element, key.seat);
        break;
    case QEvent::FocusOut:
        if (key.element != E::TranRoomCombo)
            checkLeftBox(key);
        break;
    case QEvent::MouseButtonPress:
        // A right press on a divider button picks the colour of the next
        // divider clicks.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton &&
            (key.element == E::V_DivideButton || key.element == E::H_DivideButton))
            MenuSelectSiteLineColor_Click(console_);
        break;
    case QEvent::KeyPress:
        if (qobject_cast<QLineEdit *>(static_cast<QWidget *>(watched)))
            return handleKey(static_cast<QWidget *>(watched), key, static_cast<QKeyEvent *>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void SeatMapWidget::checkLeftBox(const Key &key)
{
    // While the teacher types on, the check of the box left (which may ask)
    // waits for a pause: the keys typed meanwhile go into the boxes they
    // were typed for. It runs with the text the box had when it got the
    // focus, as it would have at once.
    const QString startText = console_.seatmap.EditStartText;
    const int page = console_.core.CurrentFunctionItem;
    TypedAheadKeys::afterTyping(this, [this, key, startText, page] {
        if (console_.core.CurrentFunctionItem != page)
            return;
        const QString now = std::exchange(console_.seatmap.EditStartText, startText);
        SeatSetupLostFocus(console_, key.element, key.seat);
        if (now != startText)
            console_.seatmap.EditStartText = now;
    });
}

bool SeatMapWidget::handleKey(QWidget *child, const Key &key, QKeyEvent *event)
{
    const int code = keyCode(event);
    if (code < 0)
        return false; // editing keys without a character pass
    const int answer = SeatSetupKeyPress(console_, key.element, key.seat, code);
    auto *edit = static_cast<QLineEdit *>(child);
    // The handler may have changed the box (a "?" emptied): show it first.
    const QString &caption = console_.seats.controls.at(key.element, key.seat).Caption;
    if (edit->text() != caption)
        edit->setText(caption);
    if (answer == 0 || answer == 9 || answer == 13) {
        // A key that walks to the next box moves the focus there at once:
        // the keys typed after it, waiting already on a busy machine, go
        // into that box and not into this one.
        if (console_.seats.controls.focusRequests() != appliedFocusRequest_)
            syncWithModel();
        return true;
    }
    if (answer == code)
        return false;
    edit->insert(QString(QChar(answer))); // the handler changed the character (upper case)
    console_.seats.controls.edit(key.element, key.seat).Caption = edit->text();
    return true;
}

void SeatMapWidget::buttonClicked(const Key &key)
{
    switch (key.element) {
    case E::A_ConnectButton: A_ConnectButton_Click(console_, key.seat); break;
    case E::M_ConnectButton: M_ConnectButton_Click(console_, key.seat); break;
    case E::V_DivideButton: DivideButton_Click(console_, true, key.seat); break;
    case E::H_DivideButton: DivideButton_Click(console_, false, key.seat); break;
    default: emit seatButtonClicked(key.element, key.seat); break;
    }
}

void SeatMapWidget::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        const int seat = seatAt(event->position().toPoint());
        if (seat)
            showSeatMenu(seat, event->globalPosition().toPoint());
    }
    QWidget::mousePressEvent(event);
}

void SeatMapWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        return;
    const SeatFocus &focus = console_.seats.controls.focus();
    QWidget *target = focus.onSeat ? childFor(focus.element, focus.seat) : nullptr;
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

void SeatMapWidget::showSeatMenu(int seat, const QPoint &globalPos)
{
    popupSeatMenu(SeatMenuFor(console_, seat), globalPos);
}

void SeatMapWidget::popupSeatMenu(SeatMenu seatMenu, const QPoint &globalPos)
{
    const TextVariables &t = console_.texts;
    QMenu menu(this);
    auto add = [&](const char *key, void (*handler)(Console &)) {
        menu.addAction(t.value(key), this, [this, handler] { handler(console_); });
    };
    switch (seatMenu) {
    case SeatMenu::LocateMapNow:
        MenuLocateMap_Click(console_);
        return;
    case SeatMenu::BoxCall:
        // The locate mapping and its separator only where ZYL boxes are.
        if (console_.windowState.MenuLocateMapVisible) {
            add("MStr_MenuLocateMap", MenuLocateMap_Click);
            menu.addSeparator();
        }
        add("MStr_MenuDefGroupTeamColor", MenuDefGroupTeamColor_Click);
        add("MStr_MenuClearGroupTeamColor", MenuClearGroupTeamColor_Click);
        break;
    case SeatMenu::SiteLocate:
        add("MStr_MenuDefSiteLocateColor", MenuDefSiteLocateColor_Click);
        add("MStr_MenuClearSiteLocateColor", MenuClearSiteLocateColor_Click);
        break;
    case SeatMenu::SiteLine:
        add("MStr_MenuSelectSiteLineColor", MenuSelectSiteLineColor_Click);
        add("MStr_MenuClearSiteLine", MenuClearSiteLine_Click);
        break;
    case SeatMenu::None:
        return;
    }
    menu.exec(globalPos);
}

QString SeatMapWidget::toolTipAt(const QPoint &point) const
{
    // The elements painted last lie on top: labels and pictures over the
    // lines and shapes, a later element over an earlier one.
    const SeatControlModel &model = console_.seats.controls;
    const int seat = seatAt(point);
    if (seat == 0)
        return {};
    for (const bool onTop : {true, false}) {
        for (int i = SeatElementCount - 1; i >= 0; --i) {
            const auto element = SeatElement(i);
            const SeatControlKind kind = elementInfo(element).kind;
            if (elementInfo(element).interactive || kind == SeatControlKind::Line
                || (kind != SeatControlKind::Shape) != onTop)
                continue;
            const SeatControl &control = model.at(element, seat);
            if (control.Loaded && control.Visible && control.Bounds.contains(point) && !control.ToolTip.isEmpty())
                return control.ToolTip;
        }
    }
    return {};
}

bool SeatMapWidget::event(QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest && syncAtUpdate_)
        syncWithModel();
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // The seats are painted, not widgets: the tooltip comes from the
    // element under the pointer.
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}

void SeatMapWidget::paintEvent(QPaintEvent *event)
{
    // Painted before the deferred sync ran (a grab right after a change):
    // the areas must be current to pick what to paint.
    if (console_.seats.controls.hasChanges() || fullSyncPending_)
        takeModelChanges();
    QPainter painter(this);
    const QRegion &exposed = event->region();
    // Under a clip of many rectangles (a poll tick exposes every answer
    // box) each fill is cut against the whole clip; painted one rectangle
    // at a time under a clip of that rectangle alone, every pixel gets the
    // same drawing in the same order, for much less. The rectangles of a
    // region never overlap.
    if (exposed.rectCount() <= 1 || exposed.rectCount() > MaxRectsPaintedApart) {
        paintExposed(painter, exposed, exposed.boundingRect());
        return;
    }
    for (const QRect &rect : exposed) {
        painter.setClipRect(rect);
        paintExposed(painter, std::nullopt, rect);
    }
}

void SeatMapWidget::paintExposed(QPainter &painter, const std::optional<QRegion> &exposed, const QRect &bounds)
{
    // Per seat the part of the exposed area it covers, as one rectangle:
    // an element outside it is left alone (a burst of changes exposes many
    // small pieces of many seats).
    const bool oneRect = !exposed || exposed->rectCount() <= 1;
    QVarLengthArray<int, MaxSeats> seats;
    std::array<QRect, MaxSeats + 1> seatExposed{};
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const QRect &area = seatAreas_[std::size_t(seat)];
        if (!overlaps(area, bounds))
            continue;
        QRect part;
        if (oneRect) {
            part = area & bounds;
        } else {
            for (const QRect &rect : *exposed) {
                if (overlaps(rect, area))
                    part |= rect & area;
            }
        }
        if (part.isEmpty())
            continue;
        seatExposed[std::size_t(seat)] = part;
        seats.append(seat);
    }
    if (seats.isEmpty() && !overlaps(markerArea_, bounds))
        return;
    const auto exposes = [&](SeatElement element, int seat) {
        return overlaps(elementAreas_[areaIndex(element, seat)], seatExposed[std::size_t(seat)]);
    };
    const SeatControlModel &model = console_.seats.controls;
    // Seat backgrounds under everything else of the seats.
    for (int seat : seats) {
        const SeatControl &shape = model.at(E::BackColorShap, seat);
        if (shape.Loaded && shape.Visible && shape.ZOrder == SeatZOrder::Back && exposes(E::BackColorShap, seat))
            paintElement(painter, E::BackColorShap, shape);
    }
    // The marker of the seat that asked for help first, inside its
    // background and under its labels and icons.
    const FirstHelpMarkerState &marker = console_.seatmap.FirstHelpMarker;
    if (marker.Visible)
        painter.fillRect(marker.Bounds, storedToQColor(marker.FillColor));
    for (int i = 0; i < PaintedElements.count; ++i) {
        const SeatElement element = PaintedElements.elements[std::size_t(i)];
        for (int seat : seats) {
            if (!exposes(element, seat))
                continue;
            const SeatControl &control = model.at(element, seat);
            if (!control.Loaded || !control.Visible)
                continue;
            if (element == E::BackColorShap && control.ZOrder == SeatZOrder::Back)
                continue;
            paintElement(painter, element, control);
        }
    }
}

void SeatMapWidget::paintElement(QPainter &painter, SeatElement element, const SeatControl &control)
{
    // Each kind sets the pen, brush and font it draws with, so no element
    // inherits another's.
    switch (elementInfo(element).kind) {
    case SeatControlKind::Line:
        stamps_.drawLine(painter, control.Line, control.LineWidth, storedToQColor(control.BorderColor));
        break;
    case SeatControlKind::Shape:
        stamps_.drawRect(painter, control.Bounds, control.BorderVisible, control.LineWidth,
                         storedToQColor(control.BorderColor), storedToQColor(control.BackColor));
        break;
    case SeatControlKind::Label:
    case SeatControlKind::TextBox: {
        const bool box = elementInfo(element).kind == SeatControlKind::TextBox;
        if (!control.Transparent)
            painter.fillRect(control.Bounds, storedToQColor(control.BackColor));
        if (box)
            stamps_.drawOutline(painter, control.Bounds, 1, palette().color(QPalette::Mid));
        // A long student name is set smaller rather than cut at the plate's edge.
        painter.setFont(fittedFont(control, int(control.Bounds.width() - (box ? 4 : 0))));
        const QColor fore = storedToQColor(control.ForeColor);
        painter.setPen(fore.isValid() ? fore : QColor(Qt::black));
        texts_.drawText(painter, control.Bounds, box ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter),
                        control.Caption);
        break;
    }
    case SeatControlKind::Image:
        drawPicture(painter, control.Bounds, control.Picture);
        break;
    default:
        break;
    }
}

const QFont &SeatMapWidget::fittedFont(const SeatControl &control, int width)
{
    const FontKey key{control.Caption, control.FontSize, control.FontBold, width};
    auto found = fittedFonts_.constFind(key);
    if (found != fittedFonts_.constEnd())
        return found.value();
    // Bounded: a class's captions are few (numbers, names, answer keys).
    if (fittedFonts_.size() >= MaxFittedFonts)
        fittedFonts_.clear();
    QFont font = this->font();
    if (control.FontSize > 0)
        font.setPointSize(control.FontSize);
    font.setBold(control.FontBold);
    return fittedFonts_.insert(key, FontFittingWidth(font, control.Caption, width)).value();
}

void SeatMapWidget::changeEvent(QEvent *event)
{
    // The fitted fonts follow the seat map's font and the screen's dpi.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ScreenChangeInternal) {
        fittedFonts_.clear();
        texts_.clear();
    }
    QWidget::changeEvent(event);
}

void SeatMapWidget::drawPicture(QPainter &painter, const QRectF &bounds, const QString &picture)
{
    if (picture.isEmpty())
        return; // a picture element without a picture shows nothing
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QSize size = (bounds.size() * ratio).toSize();
    if (size.isEmpty())
        return;
    const PictureKey key{picture, size};
    auto found = pictureCache_.constFind(key);
    if (found == pictureCache_.constEnd()) {
        QPixmap pixmap(size);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter artwork(&pixmap);
        paintPicture(artwork, QRectF(QPointF(0, 0), bounds.size()), picture);
        artwork.end();
        found = pictureCache_.insert(key, pixmap);
    }
    painter.drawPixmap(bounds, found.value(), QRectF(QPointF(0, 0), QSizeF(size)));
}

void SeatMapWidget::paintPicture(QPainter &painter, const QRectF &bounds, const QString &picture)
{
    if (picture.isEmpty())
        return; // a picture element without a picture shows nothing
    if (pictureRenderer_ && pictureRenderer_(painter, bounds, picture))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = bounds.adjusted(6, 6, -6, -6);
    if (picture == u"WhiteImage" || picture == u"RedImage") {
        // Not yet linked: an empty lamp; linked: a red one.
        painter.setPen(QPen(QColor(96, 96, 96), 1.5));
        painter.setBrush(picture == u"RedImage" ? QColor(220, 30, 30) : QColor(Qt::white));
        painter.drawEllipse(disc);
        return;
    }
    painter.setPen(QColor(70, 90, 130));
    painter.setBrush(QColor(225, 232, 245));
    painter.drawRoundedRect(bounds.adjusted(2, 2, -2, -2), 5, 5);
    painter.drawText(bounds, Qt::AlignCenter, picture.left(2));
}
