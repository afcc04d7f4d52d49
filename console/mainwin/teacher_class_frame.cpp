/*
 * Builds the teacher and class frame of one console window and keeps it in step with the console
 * model. The constructor makes the two painted pictures and the two selectors. It routes a
 * selector's activation to ChooseTeacherEntry or ChooseClassEntry and a picture's pointer events
 * to the Picture_ handlers, then calls sync once. sync copies place, visibility, entries, current
 * index, tooltips and enabled state from the panel and selector state, and repaints only when the
 * border or hover frame differs from what was last painted. paintEvent draws that border and hover
 * frame from the same panel state, and shown reports the last painted state as text.
 */
#include "mainwin/teacher_class_frame.h"

#include "core/console.h"
#include "core/main_windows_state.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_change.h"
#include "panel/frame_borders.h"
#include "panel/panel_state.h"
#include "platform/twips.h"
#include "platform/widget_stacking.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

namespace {

// Sizes in twips, turned into pixels by twipsToPixels: the side of each square picture and the
// width of each selector.
constexpr int PictureTwips = 528;
constexpr int ComboWidthTwips = 1560;

// The pictures: a head and shoulders for the teacher, three of them for
// the class.
QPixmap picture(bool teacher)
{
    const int side = twipsToPixels(PictureTwips);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 90), 1.2));
    // A person is drawn with (x, y) as the top centre of the head: a head 10*scale across, then a
    // rounded body 18*scale wide and 12*scale high starting 11*scale lower. At scale 1.5 and y 4,
    // the body spans y 20.5 to 38.5.
    const auto person = [&](double x, double y, double scale, const QColor &fill) {
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(x - 5 * scale, y, 10 * scale, 10 * scale));
        painter.drawRoundedRect(QRectF(x - 9 * scale, y + 11 * scale, 18 * scale, 12 * scale), 4 * scale, 4 * scale);
    };
    if (teacher) {
        person(side / 2.0, 4, 1.5, QColor(90, 140, 220));
    } else {
        // The class picture has two pupils at 28% and 72% of the width. A larger one is drawn last
        // in the middle, 5 pixels lower, so it overlaps the other two.
        person(side * 0.28, 9, 1.0, QColor(120, 190, 120));
        person(side * 0.72, 9, 1.0, QColor(120, 190, 120));
        person(side / 2.0, 14, 1.1, QColor(240, 190, 80));
    }
    return pixmap;
}

} // namespace

TeacherClassFrame::TeacherClassFrame(Console &console, ConsoleWindow window, QWidget *parent)
    : QFrame(parent), console_(console), window_(window)
{
    setObjectName(QStringLiteral("TeacherClassFrame"));
    setFrameShape(QFrame::StyledPanel);

    teacherImage_ = new QLabel(this);
    teacherImage_->setObjectName(QStringLiteral("TeacherImage"));
    teacherImage_->setPixmap(picture(true));
    classImage_ = new QLabel(this);
    classImage_->setObjectName(QStringLiteral("ClassImage"));
    classImage_->setPixmap(picture(false));
    // The frame filters each picture's events so eventFilter can turn them into calls to the
    // picture handlers.
    for (QLabel *image : {teacherImage_, classImage_}) {
        image->resize(twipsToPixels(PictureTwips), twipsToPixels(PictureTwips));
        image->setAttribute(Qt::WA_Hover);
        image->installEventFilter(this);
    }

    teacherCombo_ = new QComboBox(this);
    teacherCombo_->setObjectName(QStringLiteral("TeacherCombo"));
    classCombo_ = new QComboBox(this);
    classCombo_->setObjectName(QStringLiteral("ClassCombo"));
    for (QComboBox *combo : {teacherCombo_, classCombo_})
        combo->resize(twipsToPixels(ComboWidthTwips), combo->sizeHint().height());
    // activated is emitted only for a user's choice, including picking the entry already shown. It
    // is not emitted for setCurrentIndex, so the index changes sync makes never reach the choice
    // handlers.
    connect(teacherCombo_, &QComboBox::activated, this,
            [this](int index) { ChooseTeacherEntry(console_, window_, index); });
    connect(classCombo_, &QComboBox::activated, this,
            [this](int index) { ChooseClassEntry(console_, window_, index); });
    sync();
}

void TeacherClassFrame::sync()
{
    const SelectorState &sel = console_.mainwinState.selectors;
    const TeacherClassFrameLayout &layout = sel.FrameLayout;
    // The frame's own geometry is used as stored, while the places of its children below are in
    // twips and converted.
    const PanelFrame &frame = console_.panel.window(PanelWindow(window_)).TeacherClassFrame;
    setGeometry(frame.Left, frame.Top, frame.Width, frame.Height);
    setVisible(frame.Visible);
    RaiseIfCovered(this);
    const ConsoleWindowPanel &panel = console_.panel.window(PanelWindow(window_));
    teacherImage_->move(twipsToPixels(panel.TeacherImageLeft), twipsToPixels(panel.TeacherImageTop));
    classImage_->move(twipsToPixels(panel.ClassImageLeft), twipsToPixels(panel.ClassImageTop));
    teacherCombo_->move(twipsToPixels(layout.TeacherComboLeft), twipsToPixels(layout.TeacherComboTop));
    classCombo_->move(twipsToPixels(layout.ClassComboLeft), twipsToPixels(layout.ClassComboTop));
    if (teacherImage_->toolTip() != sel.TeacherImageTip)
        teacherImage_->setToolTip(sel.TeacherImageTip);
    if (classImage_->toolTip() != sel.ClassImageTip)
        classImage_->setToolTip(sel.ClassImageTip);

    // Indexes the per-window arrays of current entries in the selector state.
    const size_t w = size_t(window_);
    {
        // Signals stay blocked while refilling and setting the index. The items are rebuilt only
        // when the list of names differs, so an unchanged list is never cleared and refilled.
        const QSignalBlocker block(teacherCombo_);
        QStringList names;
        for (const TeacherEntry &entry : sel.TeacherEntries)
            names << entry.Name;
        QStringList shown;
        for (int i = 0; i < teacherCombo_->count(); ++i)
            shown << teacherCombo_->itemText(i);
        if (shown != names) {
            teacherCombo_->clear();
            teacherCombo_->addItems(names);
        }
        teacherCombo_->setCurrentIndex(sel.TeacherComboIndex[w]);
    }
    {
        const QSignalBlocker block(classCombo_);
        const QStringList &names = sel.ClassComboItems;
        QStringList shown;
        for (int i = 0; i < classCombo_->count(); ++i)
            shown << classCombo_->itemText(i);
        if (shown != names) {
            classCombo_->clear();
            classCombo_->addItems(names);
        }
        classCombo_->setCurrentIndex(sel.ClassComboIndex[w]);
    }
    // The border and the hover frame are painted: repainted when they change.
    if (const Picture drawn = modelPicture(); drawn != painted_) {
        painted_ = drawn;
        ++repaints_;
        update();
    }
    teacherCombo_->setEnabled(panel.TeacherComboEnabled);
    classCombo_->setEnabled(panel.ClassComboEnabled);
    // One flag shows or hides all four controls, whatever their enabled state set just above.
    const bool shown = console_.mainwinState.TeacherClassPanelsVisible;
    for (QWidget *control : std::initializer_list<QWidget *>{teacherImage_, classImage_, teacherCombo_, classCombo_})
        control->setVisible(shown);
}

QString TeacherClassFrame::shown() const
{
    // The text is the border's text and, while hovering, " hover" with twelve numbers: the shape's
    // left, top, width and height, then the four of each line.
    QString out = FrameBorderPictureText(painted_.border);
    if (painted_.hover) {
        out += QStringLiteral(" hover");
        for (const auto *numbers : {&painted_.hoverShape, &painted_.hoverLine1, &painted_.hoverLine2})
            for (int n : *numbers)
                out += QStringLiteral(" %1").arg(n);
    }
    return out;
}

TeacherClassFrame::Picture TeacherClassFrame::modelPicture() const
{
    Picture drawn;
    // Only what paintEvent draws is taken, with the hover's place and lines copied only while it
    // is visible, so equality with painted_ follows what is actually drawn.
    drawn.border = FrameBorderPictureOf(console_, window_, BorderFrame::TeacherClass);
    const ConsoleWindowPanel &panel = console_.panel.window(PanelWindow(window_));
    drawn.hover = panel.FlatShapeVisible;
    if (drawn.hover) {
        drawn.hoverShape = {panel.FlatShapeLeft, panel.FlatShapeTop, panel.FlatShapeWidth, panel.FlatShapeHeight};
        drawn.hoverLine1 = panel.FlatLine1;
        drawn.hoverLine2 = panel.FlatLine2;
    }
    return drawn;
}

void TeacherClassFrame::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // PaintFrameBorder reports whether the colour scheme drew its own border. If it did, the
    // styled panel is turned off so it is not drawn over it; otherwise the panel is restored and
    // QFrame paints it below.
    const bool schemeBorder = PaintFrameBorder(p, console_, window_, BorderFrame::TeacherClass);
    const QFrame::Shape shape = schemeBorder ? QFrame::NoFrame : QFrame::StyledPanel;
    if (frameShape() != shape)
        setFrameShape(shape);
    const ConsoleWindowPanel &panel = console_.panel.window(PanelWindow(window_));
    if (panel.FlatShapeVisible) {
        p.setPen(palette().color(QPalette::Mid));
        p.setBrush(Qt::NoBrush);
        // adjusted(0, 0, -1, -1) keeps the right and bottom edges of the one-pixel outline inside
        // the rectangle.
        p.drawRect(rectFromTwips(panel.FlatShapeLeft, panel.FlatShapeTop, panel.FlatShapeWidth, panel.FlatShapeHeight)
                       .adjusted(0, 0, -1, -1));
        // The two lines make it look raised (top and left light) or
        // pressed (bottom and right).
        p.setPen(QPen(palette().color(QPalette::Light), 2));
        // Each line is x1, y1, x2, y2 in twips.
        for (const std::array<int, 4> &line : {panel.FlatLine1, panel.FlatLine2})
            p.drawLine(twipsToPixels(line[0]), twipsToPixels(line[1]), twipsToPixels(line[2]),
                       twipsToPixels(line[3]));
    }
    // The painter is ended before QFrame::paintEvent opens its own painter on the same widget.
    p.end();
    if (!schemeBorder)
        QFrame::paintEvent(event);
}

bool TeacherClassFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two pictures map to the numbers the Picture_ handlers take; other watched objects
    // go straight to the base filter. After a handler runs, the event still goes on to the base
    // filter instead of being consumed here.
    const int picture = watched == teacherImage_ ? TeacherPicture : watched == classImage_ ? ClassPicture : 0;
    if (picture == 0)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter: Picture_MouseMove(console_, picture, true); break;
    case QEvent::Leave: Picture_MouseMove(console_, picture, false); break;
    case QEvent::MouseButtonPress: Picture_MouseDown(console_, picture); break;
    case QEvent::MouseButtonRelease: Picture_MouseUp(console_, picture); break;
    default: break;
    }
    return QFrame::eventFilter(watched, event);
}
