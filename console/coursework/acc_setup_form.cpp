/*
 * Builds the course-work setup dialog around a browsed player, a source browser beside an audio
 * player view. The teacher's clicks go to an AccSetupSession, which holds the chosen file and sets
 * points on the console's segment table; the form redraws the segment list after each change. The
 * constructor opens the folders the last closing stored before the session opens. done closes the
 * session once and passes it the browser's drive and folders.
 */
#include "coursework/acc_setup_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/acc_segments.h"
#include "coursework/acc_setup_session.h"
#include "coursework/acc_source_browser.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "rating/audio_file_player_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

AccSetupForm::AccSetupForm(Console &console)
    : QDialog(nullptr), console_(console), session_(std::make_unique<AccSetupSession>(console))
{
    setObjectName(QStringLiteral("AccSetupForm"));
    setFont(LanguageFont(console));
    setWindowTitle(console.texts.item("MStr_StuffMakeItem", 6).trimmed());
    buildControls();
    SetFormZOrder(this);

    CourseworkState &cw = console.coursework;
    // The browser starts where the last setup dialog closed, from the drive and folders the
    // session's close stores.
    view_.openLast(cw.AccSetupDrive, cw.AccSetupFolder, cw.AccSetupFileFolder);
    // The list is drawn from the console's table, which still holds the segments left from before;
    // setPoint passes the segment just set here instead of -1.
    showSegments(-1);
    view_.player->refresh();
    session_->open();
    CenterOnMainForm(console, this);
}

AccSetupForm::~AccSetupForm() = default;

QListWidget *AccSetupForm::PointList() const { return view_.player->PointList(); }
QPushButton *AccSetupForm::AButton() const { return view_.player->AButton(); }
QPushButton *AccSetupForm::BButton() const { return view_.player->BButton(); }
QSlider *AccSetupForm::PosSlider() const { return view_.player->PosSlider(); }
QLabel *AccSetupForm::LenLabel() const { return view_.player->LenLabel(); }
QLabel *AccSetupForm::PosLabel() const { return view_.player->PosLabel(); }
QPushButton *AccSetupForm::PlayButton() const { return view_.player->PlayButton(); }
QPushButton *AccSetupForm::StopButton() const { return view_.player->StopButton(); }

void AccSetupForm::buildControls()
{
    const TextVariables &t = console_.texts;
    // view_ must exist before the button row and the layout below use its player and browser.
    view_ = MakeBrowsedPlayer(console_, *session_, this);
    connect(view_.player, &AudioFilePlayerView::pointClicked, this, &AccSetupForm::setPoint);

    clearButton_ = MakeCaptionButton(this, "ClearButton", t.value("MStr_Clear"));
    setButton_ = MakeCaptionButton(this, "SetButton", t.value("MStr_Close"));
    for (QWidget *w : {clearButton_, setButton_})
        SetControlFontSize(w, RefFontSize(console_));
    connect(clearButton_, &QPushButton::clicked, this, &AccSetupForm::clearSegments);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::close);

    QHBoxLayout *buttons = view_.player->buttonRow();
    buttons->addStretch();
    buttons->addWidget(clearButton_);
    buttons->addWidget(setButton_);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(view_.browser);
    layout->addWidget(view_.player, 1);
    layout->addWidget(view_.tempText);
    // No narrower than its lists and buttons need: centred at this size.
    resize(QSize(760, 480).expandedTo(minimumSizeHint()));
}

void AccSetupForm::showSegments(int segment)
{
    const AccSegmentTable &table = console_.coursework.AccSegments;
    view_.player->showLines(AccSegmentCount, [&table](int n) { return FormatAccSegmentLine(table, n); }, segment);
}

void AccSetupForm::setPoint(bool pointA)
{
    // The list row is 0-based and segments 1-based; with no row selected currentRow is -1, giving
    // segment 0, which setPoint refuses.
    const int segment = PointList()->currentRow() + 1;
    if (session_->setPoint(segment, pointA)) {
        showSegments(segment);
        // After B the next line is selected, so A then B can be set down the list; from segment 20
        // it wraps to row 0.
        PointList()->setCurrentRow(AccSetupSession::selectionAfterPoint(segment, pointA) - 1);
    } else {
        const TextVariables &t = console_.texts;
        // An out-of-range segment, no file, or a second the file cannot hold all end here with the
        // same message.
        ShowMessage(console_, t.value("MStr_SetOverRange"), 64, t.value("MStr_Message"));
    }
    view_.keysBack();
}

void AccSetupForm::clearSegments()
{
    session_->clearSegments();
    showSegments(-1);
    view_.keysBack();
}

void AccSetupForm::done(int result)
{
    // closed_ keeps the halt and the session's close to a single run if done is reached again.
    if (!closed_) {
        closed_ = true;
        view_.player->halt();
        session_->close(view_.browser->drive(), view_.browser->folder(), view_.browser->fileFolder());
    }
    QDialog::done(result);
}

void ShowAccSetupForm(Console &console)
{
    AccSetupForm form(console);
    form.exec();
}
