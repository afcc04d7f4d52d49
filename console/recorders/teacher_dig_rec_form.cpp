/*
 * Builds the teacher-box recorder window on RecorderWindow: a list of 99 segments, the length and
 * position frames, the slider and the four buttons, at a fixed size no smaller than the designed
 * twips. Clicks, slider moves and list choices pass through TeacherBoxRules and act into the rules
 * in teacher_dig_rec.cpp, and the two timers held by TeacherDigRecState are connected through
 * follow. redraw copies that state into a RecorderView and the segment list. Closing asks
 * TeacherRec_QueryUnload, runs TeacherRec_Unload and hands the window to deleteLater.
 */
#include "recorders/teacher_dig_rec_form.h"

#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"
#include "rating/rating_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "recorders/teacher_dig_rec.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Button handlers in the pause, stop, play, record order that setButtons uses for ButtonEnabled,
// then the slider's change, press and release.
const RecorderWindow::Rules TeacherBoxRules{
    {TeacherRec_PauseButton_Click, TeacherRec_StopButton_Click, TeacherRec_PlayButton_Click,
     TeacherRec_RecordButton_Click},
    TeacherRec_SliderChange,
    TeacherRec_SliderDown,
    TeacherRec_SliderUp,
};

// As designed: 4416 x 3264 twips.
constexpr int DesignWidth = 4416;
constexpr int DesignHeight = 3264;

} // namespace

TeacherDigRecForm::TeacherDigRecForm(Console &console)
    : RecorderWindow(console, QStringLiteral("TeacherDigRecForm"), TeacherBoxRules)
{
    const TextVariables &t = console.texts;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    noLabel_ = new QLabel(t.value("MStr_SegNo"), this);
    noLabel_->setObjectName(QStringLiteral("NoLabel"));
    QFont font = noLabel_->font();
    font.setPointSize(RefFontSize(console));
    noLabel_->setFont(font);
    segmentCombo_ = new QComboBox(this);
    segmentCombo_->setObjectName(QStringLiteral("SegmentNoCombo"));
    // Right-aligned in four characters, so that the list's order is the
    // segments' order.
    for (int segment = 1; segment <= 99; ++segment)
        segmentCombo_->addItem(QString::number(segment).rightJustified(4, QLatin1Char(' ')));
    connect(segmentCombo_, &QComboBox::activated, this,
            [this](int index) { act([index](Console &c) { TeacherRec_SegmentChoice(c, index); }); });
    auto *segmentRow = new QHBoxLayout;
    segmentRow->addWidget(noLabel_);
    segmentRow->addWidget(segmentCombo_);
    segmentRow->addStretch();

    makeButtons(this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(4);
    buttonRow->addStretch();
    for (QToolButton *button : buttons_)
        buttonRow->addWidget(button);
    buttonRow->addStretch();

    auto *timeRow = new QHBoxLayout;
    for (QGroupBox *frame : {lenFrame_, posFrame_}) {
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        timeRow->addWidget(frame);
    }

    // The window keeps its designed size; the rows share what is left.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(segmentRow);
    layout->addStretch();
    layout->addLayout(timeRow);
    layout->addStretch();
    layout->addWidget(slider_);
    layout->addStretch();
    layout->addLayout(buttonRow);
    layout->addWidget(tempText_);

    TeacherDigRecState &s = console.recorders.TeacherDigRec;
    // The timers belong to the console's state; with this as context the connections end when the
    // window is deleted.
    connect(s.FlashTimer.get(), &QTimer::timeout, this, [this] { follow(TeacherRec_FlashTimer); });
    connect(s.UpTimer.get(), &QTimer::timeout, this, [this] { follow(TeacherRec_UpTimer); });

    // For example a size hint of 250 x 180 with the design converting to 294 x 218 fixes the
    // window at 294 x 218; a larger hint wins in its own dimension.
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight))));
    CenterOnMainForm(console, this);
    SetFormZOrder(this);
}

TeacherDigRecForm::~TeacherDigRecForm() = default;

void TeacherDigRecForm::redraw()
{
    const RecordersState &rec = console_.recorders;
    const TeacherDigRecState &s = rec.TeacherDigRec;
    RecorderView view;
    view.Caption = s.Caption;
    view.LenText = s.LenText;
    view.PosText = s.PosText;
    view.ButtonEnabled = s.ButtonEnabled;
    view.PauseImageShown = s.PauseImageShown;
    view.Slider = {rec.TeacherRecSliderValue, 0, rec.TeacherRecSliderMax, s.SliderEnabled};
    drawView(view);
    {
        // No signal of the list fires while the stored segment is selected.
        const QSignalBlocker quiet(segmentCombo_);
        // TeacherRecSegment 1..99 maps to index 0..98.
        segmentCombo_->setCurrentIndex(rec.TeacherRecSegment - 1);
    }
    segmentCombo_->setEnabled(s.SegmentListEnabled);
}

void TeacherDigRecForm::closeEvent(QCloseEvent *event)
{
    // A close started by closeFromCode skips the question; a refused close box keeps the window
    // and redraws it.
    if (!TeacherRec_QueryUnload(console_, !closingFromCode_)) {
        event->ignore();
        redraw();
        return;
    }
    TeacherRec_Unload(console_);
    event->accept();
    // The window goes once its close has run.
    TeacherDigRecState &s = console_.recorders.TeacherDigRec;
    // release takes the window out of the unique_ptr before deleteLater, so the event loop deletes
    // it once after this handler returns and Window is empty for ShowTeacherDigRecForm to rebuild.
    if (s.Window.get() == this)
        s.Window.release()->deleteLater();
}

void TeacherDigRecForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RestoreKeyFocus(console_);
}
