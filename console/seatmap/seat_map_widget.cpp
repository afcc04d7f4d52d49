#include "seat_map_widget.h"

#include "core/console.h"
#include "platform/stored_color.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_locate_page.h"
#include "seatmap/seat_menus.h"
#include "seatmap/seat_pages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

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

} // namespace

SeatMapWidget::SeatMapWidget(Console &console, QWidget *parent) : QWidget(parent), console_(console)
{
    setFocusPolicy(Qt::StrongFocus); // the key box when no setup box has the focus
    setAutoFillBackground(true);
    console_.seats.controls.changed = [this] { scheduleSync(); };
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

void SeatMapWidget::scheduleSync()
{
    update();
    if (syncPending_ || syncing_)
        return;
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] { syncWithModel(); });
}

void SeatMapWidget::syncWithModel()
{
    syncPending_ = false;
    syncing_ = true;
    const SeatControlModel &model = console_.seats.controls;
    // Children whose element went away.
    for (auto it = children_.begin(); it != children_.end();) {
        if (!model.exists(it.key().element, it.key().seat) || !it.value()) {
            if (QWidget *child = it.value().data()) {
                keys_.remove(child);
                child->hide();
                child->deleteLater();
            }
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < SeatElementCount; ++i) {
        const auto element = SeatElement(i);
        if (!elementInfo(element).interactive)
            continue;
        for (int seat = 1; seat <= MaxSeats; ++seat) {
            if (!model.exists(element, seat))
                continue;
            QWidget *child = childFor(element, seat);
            if (!child)
                child = createChild(element, seat);
            updateChild(child, model.at(element, seat));
        }
    }
    syncing_ = false;
    applyFocus();
    update();
}

QWidget *SeatMapWidget::createChild(SeatElement element, int seat)
{
    QWidget *child = nullptr;
    const Key key{element, seat};
    switch (elementInfo(element).kind) {
    case SeatControlKind::TextBox: {
        auto *edit = new QLineEdit(this);
        edit->setFrame(true);
        edit->setAlignment(Qt::AlignCenter);
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString &text) {
            syncing_ = true;
            console_.seats.controls.edit(key.element, key.seat).Caption = text;
            syncing_ = false;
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
    if (auto *edit = qobject_cast<QLineEdit *>(child)) {
        if (edit->text() != control.Caption)
            edit->setText(control.Caption);
        edit->setMaxLength(control.MaxLength > 0 ? control.MaxLength : 32767);
        edit->setStyleSheet(backgroundSheet("QLineEdit", control));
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
        button->setStyleSheet(backgroundSheet("QPushButton", control));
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
            SeatSetupLostFocus(console_, key.element, key.seat);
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
    if (answer == 0 || answer == 9 || answer == 13)
        return true;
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

void SeatMapWidget::showSeatMenu(int seat, const QPoint &globalPos)
{
    const TextVariables &t = console_.texts;
    QMenu menu(this);
    auto add = [&](const char *key, void (*handler)(Console &)) {
        menu.addAction(t.value(key), this, [this, handler] { handler(console_); });
    };
    switch (SeatMenuFor(console_, seat)) {
    case SeatMenu::LocateMapNow:
        MenuLocateMap_Click(console_);
        return;
    case SeatMenu::BoxCall:
        // The locate mapping and its separator only where ZYL boxes are.
        if (console_.mainwin.MenuLocateMapVisible) {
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

void SeatMapWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const SeatControlModel &model = console_.seats.controls;
    const int count = MaxSeats;
    // Seat backgrounds under everything else of the seats.
    for (int seat = 1; seat <= count; ++seat) {
        const SeatControl &shape = model.at(E::BackColorShap, seat);
        if (shape.Loaded && shape.Visible && shape.ZOrder == SeatZOrder::Back)
            paintElement(painter, E::BackColorShap, shape);
    }
    // The marker of the seat that asked for help first, inside its
    // background and under its labels and icons.
    const FirstHelpMarkerState &marker = console_.seats.FirstHelpMarker;
    if (marker.Visible)
        painter.fillRect(marker.Bounds, storedToQColor(marker.FillColor));
    for (int i = 0; i < SeatElementCount; ++i) {
        const auto element = SeatElement(i);
        if (elementInfo(element).interactive)
            continue;
        for (int seat = 1; seat <= count; ++seat) {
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
    painter.save();
    switch (elementInfo(element).kind) {
    case SeatControlKind::Line: {
        QPen pen(storedToQColor(control.BorderColor));
        pen.setWidth(control.LineWidth);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(control.Line);
        break;
    }
    case SeatControlKind::Shape:
        painter.setPen(control.BorderVisible ? QPen(storedToQColor(control.BorderColor), control.LineWidth)
                                             : QPen(Qt::NoPen));
        painter.setBrush(storedToQColor(control.BackColor));
        painter.drawRect(control.BorderVisible ? control.Bounds.adjusted(0, 0, -1, -1) : control.Bounds);
        break;
    case SeatControlKind::Label:
    case SeatControlKind::TextBox: {
        const bool box = elementInfo(element).kind == SeatControlKind::TextBox;
        if (!control.Transparent)
            painter.fillRect(control.Bounds, storedToQColor(control.BackColor));
        if (box) {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(control.Bounds.adjusted(0, 0, -1, -1));
        }
        QFont font = this->font();
        if (control.FontSize > 0)
            font.setPointSize(control.FontSize);
        font.setBold(control.FontBold);
        painter.setFont(font);
        const QColor fore = storedToQColor(control.ForeColor);
        painter.setPen(fore.isValid() ? fore : QColor(Qt::black));
        painter.drawText(control.Bounds, (box ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter),
                         control.Caption);
        break;
    }
    case SeatControlKind::Image:
        paintPicture(painter, control.Bounds, control.Picture);
        break;
    default:
        break;
    }
    painter.restore();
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
