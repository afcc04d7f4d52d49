#include "panel/console_panel_view.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/main_windows_state.h"
#include "panel/button_panel.h"
#include "panel/frame_borders.h"
#include "panel/panel_state.h"
#include "platform/stored_color.h"
#include "platform/twips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace {

QRect pixelsOf(const QRect &twips)
{
    return rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

// Below this a caption is no longer read at a glance.
constexpr qreal SmallestCaptionPoints = 5.0;
constexpr qreal CaptionPointStep = 0.5;
// Widths of the letters tried, in per cent of the font's own.
constexpr int CaptionStretches[] = {QFont::Unstretched, 87, 75, 62};

QRect captionArea(const DrawnButton &b)
{
    return pixelsOf(b.Twips).adjusted(2, 2, -2, -2);
}

// The size a caption takes laid out in lines of at most `width`.
QSizeF captionSize(const QFont &font, QTextOption::WrapMode wrap, const QString &caption, qreal width)
{
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QSizeF size;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        size.setWidth(std::max(size.width(), line.naturalTextWidth()));
        size.setHeight(size.height() + line.height());
    }
    layout.endLayout();
    return size;
}

// A button as the console shows it: a raised face (sunken while on) with
// its picture, here the name of what it does.
void paintButton(QPainter &p, PanelFrameKind kind, int family, const DrawnButton &b, const QPalette &palette)
{
    const QRect r = pixelsOf(b.Twips);
    const bool on = b.BackColor != SysButtonFaceColor;
    QColor face = storedToQColor(b.BackColor);
    if (!face.isValid())
        face = palette.color(QPalette::Button);
    p.fillRect(r, face);
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    p.setPen(on ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(on ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!PanelCaptionShown(b)) {
        // Of the buttons' pictures only the Enter button's is painted; the
        // others stand behind a caption.
        if (b.Picture == EnterPictureAtRest || b.Picture == EnterPictureFlashing) {
            const QImage picture = EnterPicture(b.Picture == EnterPictureFlashing);
            p.drawImage(QPoint(r.center().x() - picture.width() / 2, r.center().y() - picture.height() / 2), picture);
        }
        return;
    }
    p.setPen(palette.color(b.Enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFont frameFont = p.font();
    const std::optional<PanelCaptionLayout> layout = PanelCaptionLayoutOf(frameFont, b);
    if (!layout && PanelPictureInPlaceOfCaption(kind, family, b)) {
        const QImage picture = ProhibitPicture();
        p.drawImage(QPoint(r.center().x() - picture.width() / 2, r.center().y() - picture.height() / 2), picture);
        return;
    }
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(layout ? layout->wrap : QTextOption::WordWrap);
    if (layout)
        p.setFont(layout->font);
    p.drawText(QRectF(captionArea(b)), b.Caption, option);
    p.setFont(frameFont);
}

// The border kind of a frame: its lines come from the colour scheme.
BorderFrame borderFrameOf(PanelFrameKind kind, int family)
{
    switch (kind) {
    case PanelFrameKind::Public: return BorderFrame::Public;
    case PanelFrameKind::Function: return BorderFrame::Function;
    case PanelFrameKind::Item: return ItemBorderFrame(family);
    case PanelFrameKind::Music: break;
    }
    return BorderFrame::Music;
}

// The frame of the source panel without sources: only its border.
class NoMusicFrame : public QFrame {
public:
    NoMusicFrame(Console &console, PanelWindow window, QWidget *parent)
        : QFrame(parent), console_(console), window_(window)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        if (!PaintFrameBorder(p, console_, ConsoleWindow(window_), BorderFrame::Music)) {
            p.end();
            QFrame::paintEvent(event);
        }
    }

private:
    Console &console_;
    PanelWindow window_;
};

// Once the colour scheme has given the frames their two-tone border they
// draw no border of their own.
void takeSchemeBorder(const Console &console, QFrame *frame)
{
    const QFrame::Shape shape = console.windowState.FrameBordersApplied ? QFrame::NoFrame : QFrame::Panel;
    if (frame->frameShape() != shape)
        frame->setFrameShape(shape);
}

} // namespace

namespace {

// The buttons whose caption is too long for them in some language: they
// show a picture of their own where it would not fit.
struct PictureInPlace {
    PanelFrameKind kind;
    int family;
    int index;
};
constexpr PictureInPlace PicturesInPlace[] = {
    {PanelFrameKind::Item, 7, 6}, // the students may not work their boxes
};

} // namespace

bool PanelPictureInPlaceOfCaption(PanelFrameKind kind, int family, const DrawnButton &button)
{
    for (const PictureInPlace &p : PicturesInPlace)
        if (p.kind == kind && p.family == family && p.index == button.Index)
            return true;
    return false;
}

QImage ProhibitPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A box's keypad, struck through.
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(9, 8, 14, 16), 2, 2);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            painter.fillRect(QRectF(12 + col * 5, 11 + row * 4, 3, 2), Qt::black);
    painter.setPen(QPen(QColor(200, 0, 0), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    painter.drawLine(QPointF(7, 7), QPointF(25, 25));
    return image;
}

bool PanelCaptionShown(const DrawnButton &button)
{
    return button.Picture != EnterPictureAtRest && button.Picture != EnterPictureFlashing
           && !button.Caption.trimmed().isEmpty();
}

std::optional<PanelCaptionLayout> PanelCaptionLayoutOf(const QFont &frameFont, const DrawnButton &button)
{
    const QRectF area = captionArea(button);
    QFont font = frameFont;
    const auto fits = [&](QTextOption::WrapMode wrap) {
        const QSizeF needed = captionSize(font, wrap, button.Caption, area.width());
        return needed.width() <= area.width() && needed.height() <= area.height();
    };
    // Whole words first, at the frame's width of letters and then narrower;
    // a word is broken only when no narrowing makes it fit.
    for (const int stretch : CaptionStretches) {
        font.setStretch(stretch);
        for (qreal points = frameFont.pointSizeF(); points >= SmallestCaptionPoints; points -= CaptionPointStep) {
            font.setPointSizeF(points);
            if (fits(QTextOption::WordWrap))
                return PanelCaptionLayout{font, QTextOption::WordWrap};
        }
    }
    font.setStretch(QFont::Unstretched);
    for (qreal points = frameFont.pointSizeF(); points >= SmallestCaptionPoints; points -= CaptionPointStep) {
        font.setPointSizeF(points);
        if (fits(QTextOption::WrapAtWordBoundaryOrAnywhere))
            return PanelCaptionLayout{font, QTextOption::WrapAtWordBoundaryOrAnywhere};
    }
    return std::nullopt;
}

QImage EnterPicture(bool highlighted)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(highlighted ? QColor(255, 230, 0) : QColor(Qt::white));
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("OK"));
    return image;
}

bool sameButton(const DrawnButton &a, const DrawnButton &b)
{
    return a.Index == b.Index && a.Twips == b.Twips && a.ToolTip == b.ToolTip && a.Caption == b.Caption
           && a.BackColor == b.BackColor && a.Picture == b.Picture && a.Enabled == b.Enabled;
}

// What a frame's canvas draws of the model: its buttons and, once the
// colour scheme gave them, its border lines.
struct CanvasPicture {
    std::vector<DrawnButton> buttons;
    FrameBorderPicture border;

    bool operator==(const CanvasPicture &o) const
    {
        return border == o.border
               && std::equal(buttons.begin(), buttons.end(), o.buttons.begin(), o.buttons.end(), sameButton);
    }

    QString text() const
    {
        QString out;
        for (const DrawnButton &b : buttons) {
            const QRect &r = b.Twips;
            out += QStringLiteral("[%1 %2,%3 %4x%5 \"%6\" tip \"%7\" colour %8 picture %9%10] ")
                       .arg(b.Index)
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(b.Caption, b.ToolTip)
                       .arg(b.BackColor)
                       .arg(b.Picture)
                       .arg(b.Enabled ? QString() : QStringLiteral(" disabled"));
        }
        out += FrameBorderPictureText(border);
        return out;
    }
};

// The drawing surface of one frame, as high as its content.
class PanelCanvas : public QWidget {
public:
    PanelCanvas(Console &console, PanelWindow window, PanelFrameKind kind, int family, ConsolePanelView *view)
        : console_(console), window_(window), kind_(kind), family_(family), view_(view)
    {
        QFont small = font();
        small.setPointSizeF(6.5);
        setFont(small);
        setAutoFillBackground(true);
        // Moving over a frame clears the seat's team details.
        setMouseTracking(true);
    }

    std::vector<DrawnButton> buttons() const { return FrameButtons(console_, window_, kind_, family_); }

    // Asks for a repaint when the model has changed what the frame shows
    // since it last looked; the window system asks for the others (shown,
    // resized, enabled, uncovered).
    void refresh()
    {
        CanvasPicture now = picture();
        if (now == shown_)
            return;
        shown_ = std::move(now);
        ++redraws_;
        update();
    }

    QString shownText() const { return shown_.text(); }
    // How often the model changed what the canvas draws.
    quint64 redraws() const { return redraws_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        for (const DrawnButton &b : buttons())
            paintButton(p, kind_, family_, b, palette());
        PaintFrameBorder(p, console_, ConsoleWindow(window_), borderFrameOf(kind_, family_));
    }

    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(e);
            const DrawnButton *b = hit(help->pos());
            if (b && !b->ToolTip.isEmpty())
                QToolTip::showText(help->globalPos(), b->ToolTip, this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    }

    void mouseMoveEvent(QMouseEvent *) override { console_.requests.frameMouseMove(console_); }

    void mousePressEvent(QMouseEvent *e) override
    {
        const int mouseButton = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 0;
        if (mouseButton == 0)
            return;
        if (const DrawnButton *b = hit(e->position().toPoint()); b && b->Enabled)
            view_->press(kind_, family_, b->Index, mouseButton);
    }

private:
    // What paintEvent draws of the model.
    CanvasPicture picture() const
    {
        CanvasPicture now;
        now.buttons = buttons();
        now.border = FrameBorderPictureOf(console_, ConsoleWindow(window_), borderFrameOf(kind_, family_));
        return now;
    }

    const DrawnButton *hit(const QPoint &at)
    {
        hits_ = buttons();
        for (const DrawnButton &b : hits_)
            if (pixelsOf(b.Twips).contains(at))
                return &b;
        return nullptr;
    }

    Console &console_;
    PanelWindow window_;
    PanelFrameKind kind_;
    int family_;
    ConsolePanelView *view_;
    std::vector<DrawnButton> hits_;
    CanvasPicture shown_;
    quint64 redraws_ = 0;
};

// A frame: a bordered area that scrolls when its buttons reach below it.
class PanelFrameWidget : public QScrollArea {
public:
    PanelFrameWidget(Console &console, PanelWindow window, PanelFrameKind kind, int family, ConsolePanelView *view,
                     QWidget *parent)
        : QScrollArea(parent), console_(console), window_(window), kind_(kind), family_(family)
    {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        // A press leaves the keyboard focus where the console keeps it, so
        // the window's keys go on working.
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        verticalScrollBar()->setFixedWidth(8);
        canvas_ = new PanelCanvas(console, window, kind, family, view);
        setWidget(canvas_);
        hide();
    }

    PanelFrameKind kind() const { return kind_; }
    int family() const { return family_; }
    QString shown() const { return canvas_->shownText(); }
    quint64 redraws() const { return canvas_->redraws(); }

    void sync()
    {
        const PanelFrame &frame = FrameOf(console_, window_, kind_, family_);
        takeSchemeBorder(console_, this);
        setGeometry(frame.Left, frame.Top, frame.Width, frame.Height);
        const int content = kind_ == PanelFrameKind::Item ? ItemFrameContentHeight(console_, window_, family_)
                                                           : frame.Height;
        const int border = 2 * frameWidth();
        const bool scrolls = content > frame.Height;
        canvas_->resize(frame.Width - border - (scrolls ? verticalScrollBar()->width() : 0),
                        std::max(content, frame.Height) - border);
        // The busy state disables the main window's frames but for the
        // system items; the floating console only shows its hourglass.
        setEnabled(window_ == PanelWindow::HandBox || console_.windowState.ConsolePanelsEnabled
                   || (kind_ == PanelFrameKind::Item && family_ == 99));
        setVisible(frame.Visible);
        canvas_->refresh();
    }

private:
    Console &console_;
    PanelWindow window_;
    PanelFrameKind kind_;
    int family_;
    PanelCanvas *canvas_ = nullptr;
};

ConsolePanelView::ConsolePanelView(Console &console, PanelWindow window, QWidget *host)
    : QObject(host), console_(console), window_(window)
{
    const auto addFrame = [&](PanelFrameKind kind, int family) {
        frames_.push_back(new PanelFrameWidget(console, window, kind, family, this, host));
    };
    addFrame(PanelFrameKind::Public, 0);
    addFrame(PanelFrameKind::Function, 0);
    for (int family = 0; family <= 11; ++family)
        addFrame(PanelFrameKind::Item, family);
    addFrame(PanelFrameKind::Item, 99);
    addFrame(PanelFrameKind::Music, 0);
    noMusicFrame_ = new NoMusicFrame(console, window, host);
    noMusicFrame_->setFrameShape(QFrame::Panel);
    noMusicFrame_->setFrameShadow(QFrame::Sunken);
    noMusicFrame_->setAutoFillBackground(true);
    noMusicFrame_->hide();

    // Above whatever the window drew before them (the seat map). The
    // settings page is taller than the other item frames and reaches over
    // the source panel, so it lies on top of it.
    for (PanelFrameWidget *frame : frames_)
        frame->raise();
    noMusicFrame_->raise();
    // The system settings' items reach down over the empty source frame.
    frameWidget(PanelFrameKind::Item, 99)->raise();
    sync();
}

ConsolePanelView::~ConsolePanelView() = default;

void ConsolePanelView::press(PanelFrameKind kind, int family, int index, int mouseButton)
{
    emit buttonPressed(kind, family, index);
    console_.requests.pressButton(console_, window_, kind, family, index, mouseButton);
    // The handler may have switched buttons or frames: show it at once.
    sync();
}

void ConsolePanelView::sync()
{
    for (PanelFrameWidget *frame : frames_)
        frame->sync();
    const PanelFrame &none = console_.panel.window(window_).NoMusicFrame;
    takeSchemeBorder(console_, noMusicFrame_);
    noMusicFrame_->setGeometry(none.Left, none.Top, none.Width, none.Height);
    noMusicFrame_->setVisible(none.Visible);
}

QStringList ConsolePanelView::shown() const
{
    QStringList lines;
    for (const PanelFrameWidget *frame : frames_)
        lines << QStringLiteral("frame %1.%2: %3").arg(int(frame->kind())).arg(frame->family()).arg(frame->shown());
    return lines;
}

quint64 ConsolePanelView::redraws() const
{
    quint64 sum = 0;
    for (const PanelFrameWidget *frame : frames_)
        sum += frame->redraws();
    return sum;
}

QWidget *ConsolePanelView::frameWidget(PanelFrameKind kind, int family) const
{
    for (PanelFrameWidget *frame : frames_)
        if (frame->kind() == kind && (kind != PanelFrameKind::Item || frame->family() == family))
            return frame;
    return nullptr;
}
