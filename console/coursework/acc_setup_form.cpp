#include "coursework/acc_setup_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "coursework/acc_segments.h"
#include "coursework/acc_setup_session.h"
#include "coursework/acc_source_browser.h"
#include "coursework/coursework_audio.h"
#include "coursework/coursework_state.h"
#include "options/option_window.h"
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
    if (cw.AccSetupDrive.isEmpty() || !browser_->open(cw.AccSetupDrive, cw.AccSetupFolder, cw.AccSetupFileFolder))
        browser_->openDefault();
    showSegments(-1);
    player_->refresh();
    session_->open();
    CenterOnMainForm(console, this);
}

AccSetupForm::~AccSetupForm() = default;

QListWidget *AccSetupForm::PointList() const { return player_->PointList(); }
QPushButton *AccSetupForm::AButton() const { return player_->AButton(); }
QPushButton *AccSetupForm::BButton() const { return player_->BButton(); }
QSlider *AccSetupForm::PosSlider() const { return player_->PosSlider(); }
QLabel *AccSetupForm::LenLabel() const { return player_->LenLabel(); }
QLabel *AccSetupForm::PosLabel() const { return player_->PosLabel(); }
QPushButton *AccSetupForm::PlayButton() const { return player_->PlayButton(); }
QPushButton *AccSetupForm::StopButton() const { return player_->StopButton(); }
QTimer *AccSetupForm::RecTimer() const { return player_->RecTimer(); }

void AccSetupForm::buildControls()
{
    const TextVariables &t = console_.texts;
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setFixedSize(0, 0);

    browser_ = new AccSourceBrowser(console_, true, this);
    player_ = new AudioFilePlayerView(console_, *session_, this);
    connect(browser_, &AccSourceBrowser::folderChanged, this, &AccSetupForm::toTempText);
    connect(browser_, &AccSourceBrowser::fileClicked, player_, &AudioFilePlayerView::chooseFile);
    connect(player_, &AudioFilePlayerView::keysBack, this, &AccSetupForm::toTempText);
    connect(player_, &AudioFilePlayerView::pointClicked, this, &AccSetupForm::setPoint);

    clearButton_ = MakeCaptionButton(this, "ClearButton", t.value("MStr_Clear"));
    setButton_ = MakeCaptionButton(this, "SetButton", t.value("MStr_Close"));
    for (QWidget *w : {clearButton_, setButton_})
        SetControlFontSize(w, RefFontSize(console_));
    connect(clearButton_, &QPushButton::clicked, this, &AccSetupForm::clearSegments);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::close);

    QHBoxLayout *buttons = player_->buttonRow();
    buttons->addStretch();
    buttons->addWidget(clearButton_);
    buttons->addWidget(setButton_);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(player_, 1);
    layout->addWidget(tempText_);
    resize(760, 480);
}

void AccSetupForm::toTempText() { tempText_->setFocus(); }

void AccSetupForm::showSegments(int segment)
{
    const AccSegmentTable &table = console_.coursework.AccSegments;
    if (segment < 0) {
        PointList()->clear();
        for (int n = 1; n <= AccSegmentCount; ++n)
            PointList()->addItem(FormatAccSegmentLine(table, n));
        PointList()->setCurrentRow(0);
        return;
    }
    PointList()->item(segment - 1)->setText(FormatAccSegmentLine(table, segment));
}

void AccSetupForm::setPoint(bool pointA)
{
    const int segment = PointList()->currentRow() + 1;
    if (session_->setPoint(segment, pointA)) {
        showSegments(segment);
        PointList()->setCurrentRow(AccSetupSession::selectionAfterPoint(segment, pointA) - 1);
    } else {
        const TextVariables &t = console_.texts;
        ShowMessage(console_, t.value("MStr_SetOverRange"), 64, t.value("MStr_Message"));
    }
    toTempText();
}

void AccSetupForm::clearSegments()
{
    session_->clearSegments();
    showSegments(-1);
    toTempText();
}

void AccSetupForm::done(int result)
{
    if (!closed_) {
        closed_ = true;
        player_->halt();
        session_->close(browser_->drive(), browser_->folder(), browser_->fileFolder());
    }
    QDialog::done(result);
}

void ShowAccSetupForm(Console &console)
{
    AccSetupForm form(console);
    form.exec();
}
