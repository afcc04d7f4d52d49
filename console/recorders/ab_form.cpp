/*
 * Runs the A-B point window over a browsed audio player. The player's A and B buttons write the
 * slider position into the selected row of the console's point table. Send packs the rows and
 * hands them to the boxes for the chosen segment, and Clear empties the table. The constructor
 * restores the last drive, folders and segment from RecordersState and opens the audio session;
 * done() stores them back and closes the session once. ShowABForm runs the window in an event loop
 * of its own, which ends on finished.
 */
#include "recorders/ab_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/option_window.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "coursework/acc_source_browser.h"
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
    // The stored position is 1-based and the combo index 0-based; a stored 0, or anything past 99,
    // is clamped into range, so 0 selects segment 1.
    noCombo_->setCurrentIndex(qBound(0, r.AbLastSegmentPos - 1, Segments - 1));
    view_.openLast(r.AbLastDrive, r.AbLastFolder, r.AbLastFileFolder);
    showPoints(-1);
    // Send starts enabled only when the table, kept from an earlier opening, still holds a point.
    sendButton_->setEnabled(CountAbPoints(console) > 0);
    view_.player->refresh();
    session_->open();
    CenterOnMainForm(console, this);
}

ABForm::~ABForm() = default;

QListWidget *ABForm::PointList() const { return view_.player->PointList(); }
QPushButton *ABForm::AButton() const { return view_.player->AButton(); }
QPushButton *ABForm::BButton() const { return view_.player->BButton(); }

void ABForm::buildControls()
{
    const TextVariables &t = console_.texts;
    view_ = MakeBrowsedPlayer(console_, *session_, this);
    connect(view_.player, &AudioFilePlayerView::pointClicked, this, &ABForm::setPoint);

    auto *noLabel = new QLabel(t.value("MStr_SegNo"), this);
    noLabel->setObjectName(QStringLiteral("NoLabel"));
    noCombo_ = new QComboBox(this);
    noCombo_->setObjectName(QStringLiteral("NoCombo"));
    // Entries are right-justified to three characters ("  7"); send() trims the text before
    // reading the number back.
    for (int segment = 1; segment <= Segments; ++segment)
        noCombo_->addItem(QString::number(segment).rightJustified(3));
    connect(noCombo_, &QComboBox::activated, this, [this] { view_.keysBack(); });

    sendButton_ = MakeCaptionButton(this, "SendButton", t.value("MStr_Send"));
    clearButton_ = MakeCaptionButton(this, "ClearButton", t.value("MStr_Clear"));
    setButton_ = MakeCaptionButton(this, "SetButton", t.value("MStr_Close"));
    for (QWidget *w : std::initializer_list<QWidget *>{sendButton_, clearButton_, setButton_, noLabel})
        SetControlFontSize(w, RefFontSize(console_));
    connect(sendButton_, &QPushButton::clicked, this, &ABForm::send);
    connect(clearButton_, &QPushButton::clicked, this, &ABForm::clearPoints);
    connect(setButton_, &QPushButton::clicked, this, &QDialog::close);

    view_.player->buttonRow()->addStretch();
    auto *sendRow = new QHBoxLayout;
    sendRow->addWidget(noLabel);
    sendRow->addWidget(noCombo_);
    sendRow->addStretch();
    sendRow->addWidget(sendButton_);
    sendRow->addWidget(clearButton_);
    sendRow->addWidget(setButton_);
    auto *right = new QVBoxLayout;
    right->addWidget(view_.player, 1);
    right->addLayout(sendRow);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(view_.browser);
    layout->addLayout(right, 1);
    layout->addWidget(view_.tempText);
    // No narrower than its lists and buttons need: centred at this size.
    resize(QSize(780, 500).expandedTo(minimumSizeHint()));
}

void ABForm::showPoints(int row)
{
    view_.player->showLines(AbPointCount, [this](int n) { return AbPointListLine(console_, n); }, row);
}

void ABForm::setPoint(bool pointA)
{
    // currentRow is 0-based and -1 with nothing selected; row 0 then fails SetAbPointTime's range
    // check and nothing is stored.
    const int row = PointList()->currentRow() + 1;
    SetAbPointTime(console_, row, pointA, view_.player->PosSlider()->value());
    showPoints(row);
    sendButton_->setEnabled(true);
    view_.keysBack();
}

void ABForm::send()
{
    // Compacting first drops half-set rows and moves the rest up, so the list is redrawn from the
    // packed table before anything is sent.
    const int count = CompactAbPoints(console_);
    showPoints(-1);
    if (count == 0) {
        sendButton_->setEnabled(false);
        view_.keysBack();
        return;
    }
    // " 12" gives 12; the combo holds only 1 to 99.
    const int segment = noCombo_->currentText().trimmed().toInt();
    // Out of sight while the boxes take the points; ShowABForm's loop goes
    // on with the window shown again.
    hide();
    const QList<int> refused = SendAbPoints(console_, segment, count);
    show();
    view_.keysBack();
    if (refused.isEmpty())
        return;
    // Each refused point is listed by its trimmed list line, e.g. "3.  [A] 01:05    [B] 01:20",
    // one per line of the message.
    QStringList lines;
    for (const int point : refused)
        lines.append(AbPointListLine(console_, point).trimmed());
    const TextVariables &t = console_.texts;
    ShowMessage(console_, t.value("MStr_AbPointsNotSent").arg(lines.join(u'\n')), 64, t.value("MStr_Message"));
    view_.keysBack();
}

void ABForm::clearPoints()
{
    ClearAbPointTable(console_);
    showPoints(-1);
    sendButton_->setEnabled(false);
    view_.keysBack();
}

void ABForm::done(int result)
{
    // closed_ makes the player halt, the saving of places and the session close happen on the
    // first call only, however often done is called.
    if (!closed_) {
        closed_ = true;
        view_.player->halt();
        RecordersState &r = console_.recorders;
        r.AbLastDrive = view_.browser->drive();
        r.AbLastFolder = view_.browser->folder();
        r.AbLastFileFolder = view_.browser->fileFolder();
        // Stored 1-based, the inverse of the constructor's minus one.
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
    // finished is emitted from QDialog::done, so the loop ends only when the window is closed, not
    // when send() hides it.
    QObject::connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    form.show();
    loop.exec();
}
