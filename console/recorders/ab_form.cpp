#include "recorders/ab_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/utilities.h"
#include "coursework/acc_source_browser.h"
#include "options/option_window.h"
#include "rating/audio_file_player_view.h"
#include "rating/audio_file_session.h"
#include "recorders/ab_points.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"

#include <QComboBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int Segments = 99;

} // namespace

ABForm::ABForm(Console &console)
    : QDialog(nullptr), console_(console), session_(std::make_unique<AudioFileSession>(console))
{
    setObjectName(QStringLiteral("ABForm"));
    setFont(LanguageFont(console));
    setWindowTitle(console.texts.item("MStr_StuffMakeItem", 5).trimmed());
    buildControls();
    SetFormZOrder(this);

    const RecordersState &r = console.recorders;
    noCombo_->setCurrentIndex(qBound(0, r.AbLastSegmentPos - 1, Segments - 1));
    if (r.AbLastDrive.isEmpty() || !browser_->open(r.AbLastDrive, r.AbLastFolder, r.AbLastFileFolder))
        browser_->openDefault();
    showPoints(-1);
    sendButton_->setEnabled(CountAbPoints(console) > 0);
    player_->refresh();
    session_->open();
    CenterOnMainForm(console, this);
}

ABForm::~ABForm() = default;

QListWidget *ABForm::PointList() const { return player_->PointList(); }
QPushButton *ABForm::AButton() const { return player_->AButton(); }
QPushButton *ABForm::BButton() const { return player_->BButton(); }

void ABForm::buildControls()
{
    const TextVariables &t = console_.texts;
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setFixedSize(0, 0);

    browser_ = new AccSourceBrowser(console_, true, this);
    player_ = new AudioFilePlayerView(console_, *session_, this);
    connect(browser_, &AccSourceBrowser::folderChanged, this, &ABForm::toTempText);
    connect(browser_, &AccSourceBrowser::fileClicked, player_, &AudioFilePlayerView::chooseFile);
    connect(player_, &AudioFilePlayerView::keysBack, this, &ABForm::toTempText);
    connect(player_, &AudioFilePlayerView::pointClicked, this, &ABForm::setPoint);

    auto *noLabel = new QLabel(t.value("MStr_SegNo"), this);
    noLabel->setObjectName(QStringLiteral("NoLabel"));
    noCombo_ = new QComboBox(this);
    noCombo_->setObjectName(QStringLiteral("NoCombo"));
    for (int segment = 1; segment <= Segments; ++segment)
        noCombo_->addItem(QString::number(segment).rightJustified(3));
    connect(noCombo_, &QComboBox::activated, this, &ABForm::toTempText);

    sendButton_ = MakeCaptionButton(this, "SendButton", t.value("MStr_Send"));
    clearButton_ = MakeCaptionButton(this, "ClearButton", t.value("MStr_Clear"));
    setButton_ = MakeCaptionButton(this, "SetButton", t.value("MStr_Close"));
    for (QWidget *w : std::initializer_list<QWidget *>{sendButton_, clearButton_, setButton_, noLabel})
        SetControlFontSize(w, RefFontSize(console_));
    connect(sendButton_, &QPushButton::clicked, this, &ABForm::send);
    connect(clearButton_, &QPushButton::clicked, this, &ABForm::clearPoints);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::close);

    player_->buttonRow()->addStretch();
    auto *sendRow = new QHBoxLayout;
    sendRow->addWidget(noLabel);
    sendRow->addWidget(noCombo_);
    sendRow->addStretch();
    sendRow->addWidget(sendButton_);
    sendRow->addWidget(clearButton_);
    sendRow->addWidget(setButton_);
    auto *right = new QVBoxLayout;
    right->addWidget(player_, 1);
    right->addLayout(sendRow);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(right, 1);
    layout->addWidget(tempText_);
    resize(780, 500);
}

void ABForm::toTempText() { tempText_->setFocus(); }

void ABForm::showPoints(int row)
{
    if (row < 0) {
        PointList()->clear();
        for (int n = 1; n <= AbPointCount; ++n)
            PointList()->addItem(AbPointListLine(console_, n));
        PointList()->setCurrentRow(0);
        return;
    }
    PointList()->item(row - 1)->setText(AbPointListLine(console_, row));
}

void ABForm::setPoint(bool pointA)
{
    const int row = PointList()->currentRow() + 1;
    SetAbPointTime(console_, row, pointA, player_->PosSlider()->value());
    showPoints(row);
    sendButton_->setEnabled(true);
    toTempText();
}

void ABForm::send()
{
    const int count = CompactAbPoints(console_);
    showPoints(-1);
    if (count == 0) {
        sendButton_->setEnabled(false);
        toTempText();
        return;
    }
    const int segment = noCombo_->currentText().trimmed().toInt();
    // Out of sight while the boxes take the points; ShowABForm's loop goes
    // on with the window shown again.
    hide();
    const QList<int> refused = SendAbPoints(console_, segment, count);
    show();
    toTempText();
    if (refused.isEmpty())
        return;
    QStringList lines;
    for (const int point : refused)
        lines.append(AbPointListLine(console_, point).trimmed());
    const TextVariables &t = console_.texts;
    ShowMessage(console_, t.value("MStr_AbPointsNotSent").arg(lines.join(u'\n')), 64, t.value("MStr_Message"));
    toTempText();
}

void ABForm::clearPoints()
{
    ClearAbPointTable(console_);
    showPoints(-1);
    sendButton_->setEnabled(false);
    toTempText();
}

void ABForm::done(int result)
{
    if (!closed_) {
        closed_ = true;
        player_->halt();
        RecordersState &r = console_.recorders;
        r.AbLastDrive = browser_->drive();
        r.AbLastFolder = browser_->folder();
        r.AbLastFileFolder = browser_->fileFolder();
        r.AbLastSegmentPos = noCombo_->currentIndex() + 1;
        session_->close();
    }
    QDialog::done(result);
}

void ShowABForm(Console &console)
{
    ABForm form(console);
    // A modal loop of its own: the window hides while it sends the points
    // and comes back, still modal, until it is closed.
    form.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    form.show();
    loop.exec();
}
