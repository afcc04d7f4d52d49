/*
 * Lets the user type up to 20 values, each as decimal, hexadecimal or a character, and send the
 * resulting bytes through the dialog's own serial port. Bytes that come back are shown in three
 * read-only boxes. The constructor closes the host link, loads the protocol settings and restores
 * the stored lines. The first show opens the port, and each send reopens it, sets the line states
 * for the chosen target and waits the mode delay. A 1 ms timer drains the open port into
 * received_. Closing stores and saves the values and reopens the host link.
 */
#include "hostlink/handle_send_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/link_delays.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Sizes below are given in twips and converted at this ratio; the fixed size works out to 7008 /
// 12 = 584 by 7128 / 12 = 594 pixels.
constexpr int TwipsPerPixel = 12;
// Background of a value box that holds text; an empty box takes the dialog's window colour
// instead.
const QColor FilledLineColor(192, 255, 192);

} // namespace

HandleSendForm::HandleSendForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setFont(LanguageFont(console)); // the language's face at its reference size
    setWindowTitle(t.value("MStr_HandleSendFormCaption"));
    setFixedSize(7008 / TwipsPerPixel, 7128 / TwipsPerPixel);
    // The host link's polling stops and its port closes for as long as this dialog is open; done
    // opens the link again.
    CloseHostLink(console);
    LoadProtocol(console);
    const SettingsTables &s = console.settings;

    auto *target = new QGroupBox(t.value("MStr_SendTarget"), this);
    auto *targetRow = new QHBoxLayout(target);
    targetOption_[1] = new QRadioButton(QStringLiteral("VOQ"), target);
    targetOption_[2] = new QRadioButton(QStringLiteral("ZYL"), target);
    targetRow->addWidget(targetOption_[1]);
    targetRow->addWidget(targetOption_[2]);

    auto *connect_ = new QGroupBox(t.value("MStr_ConnectPar"), this);
    auto *connectRow = new QHBoxLayout(connect_);
    portCombo_ = new QComboBox(connect_);
    for (int port = 1; port <= 9; ++port)
        portCombo_->addItem(QStringLiteral("COM %1").arg(port));
    settingText_ = new QLineEdit(connect_);
    auto *settingsLabel = new QPushButton(QStringLiteral("Settings"), connect_);
    settingsLabel->setFlat(true);
    connectRow->addWidget(new QLabel(QStringLiteral("Port No."), connect_));
    connectRow->addWidget(portCombo_);
    connectRow->addWidget(settingsLabel);
    connectRow->addWidget(settingText_);

    auto *format = new QGroupBox(t.value("MStr_TranEditFormat"), this);
    auto *formatRow = new QHBoxLayout(format);
    const char *formats[] = {"Decimal ", "Hexadecimal", "Char"};
    for (int i = 1; i <= 3; ++i) {
        typeOption_[size_t(i)] = new QRadioButton(QLatin1String(formats[i - 1]), format);
        formatRow->addWidget(typeOption_[size_t(i)]);
    }

    auto *transmit = new QGroupBox(t.value("MStr_TranBuffer"), this);
    auto *grid = new QGridLayout(transmit);
    for (int line = 1; line <= 20; ++line) {
        const int row = (line - 1) % 10;
        const int column = (line - 1) / 10 * 3;
        auto *number = new QLabel(QStringLiteral("%1.").arg(line, 2), transmit);
        valText_[size_t(line)] = new QLineEdit(transmit);
        valText_[size_t(line)]->installEventFilter(this);
        valText_[size_t(line)]->setAutoFillBackground(true);
        typeCombo_[size_t(line)] = new QComboBox(transmit);
        typeCombo_[size_t(line)]->addItems({QStringLiteral("Dec"), QStringLiteral("Hex"), QStringLiteral("Char")});
        grid->addWidget(number, row, column);
        grid->addWidget(valText_[size_t(line)], row, column + 1);
        grid->addWidget(typeCombo_[size_t(line)], row, column + 2);
    }

    auto *receive = new QGroupBox(t.value("MStr_ReceBuffer"), this);
    auto *receiveForm = new QGridLayout(receive);
    decText_ = new QLineEdit(receive);
    hexText_ = new QLineEdit(receive);
    charText_ = new QLineEdit(receive);
    int row = 0;
    for (auto [label, box] : {std::pair{"Decimal ", decText_}, std::pair{"Hexadecimal", hexText_}, std::pair{"Char", charText_}}) {
        box->setReadOnly(true);
        receiveForm->addWidget(new QLabel(QLatin1String(label), receive), row, 0);
        receiveForm->addWidget(box, row++, 1);
    }

    auto *clearT = new QPushButton(t.value("MStr_ClearTbuffer"), this);
    auto *clearR = new QPushButton(t.value("MStr_ClearRbuffer"), this);
    sendButton_ = new QPushButton(t.value("MStr_Send"), this);
    auto *close = new QPushButton(t.value("MStr_Close"), this);
    // A 1 by 1 box that takes focus after button and combo actions. Moving focus there ends
    // editing in a value box and so fires its focus-out normalisation.
    tempText_ = new QLineEdit(this);
    tempText_->setFixedSize(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(tempText_);
    for (QPushButton *b : {clearT, clearR, sendButton_, close})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(target);
    top->addWidget(connect_);
    layout->addLayout(top);
    layout->addWidget(format);
    layout->addWidget(transmit);
    layout->addWidget(receive);
    layout->addLayout(buttons);

    // Stored values; choosing the edit format empties every line first.
    portCombo_->setCurrentIndex(qBound(1, int(s.ManualSendPort), 9) - 1);
    settingText_->setText(s.ManualSendSettings);
    const int storedFormat = qBound(1, int(s.ManualSendType), 3);
    typeOption_[size_t(storedFormat)]->setChecked(true);
    // setEditFormat empties all 20 lines, so it must run before the stored texts are put back
    // below.
    setEditFormat(storedFormat);
    targetOption_[s.ManualSendTarget == 2 ? 2 : 1]->setChecked(true);
    for (int line = 1; line <= 20; ++line) {
        const ManualSendLine &stored = s.ManualSendLines[size_t(line)];
        // setLineType also empties the box, so the type is set before the stored text is written.
        // Stored types are clamped to 0 to 2, which are the Dec, Hex and Char items.
        setLineType(line, int(qBound<qint64>(0, stored.DataType.toNumber(), qint64(2))));
        valText_[size_t(line)]->setText(stored.Text.toText().trimmed());
        colourLine(line);
    }
    // Send stays disabled until showEvent runs CheckSendData.
    sendButton_->setEnabled(false);

    for (int line = 1; line <= 20; ++line) {
        connect(typeCombo_[size_t(line)], &QComboBox::activated, this, [this, line](int type) {
            setLineType(line, type);
            CheckSendData();
            tempText_->setFocus();
        });
    }
    for (int f = 1; f <= 3; ++f) {
        // Choosing a format resets every line to that type, which empties all 20 lines, and also
        // clears the receive boxes.
        connect(typeOption_[size_t(f)], &QRadioButton::clicked, this, [this, f] {
            setEditFormat(f);
            ClearReceiveBuffer();
            tempText_->setFocus();
        });
    }
    connect(clearT, &QPushButton::clicked, this, [this] {
        ClearTransmitBuffer();
        CheckSendData();
        tempText_->setFocus();
    });
    connect(clearR, &QPushButton::clicked, this, [this] {
        ClearReceiveBuffer();
        tempText_->setFocus();
    });
    connect(sendButton_, &QPushButton::clicked, this, &HandleSendForm::pressSend);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(settingText_, &QLineEdit::editingFinished, this, &HandleSendForm::CheckSendData);
    // The flat "Settings" button puts back the stored settings text.
    connect(settingsLabel, &QPushButton::clicked, this, [this] {
        settingText_->setText(console_.settings.ManualSendSettings);
        CheckSendData();
    });

    receiveTimer_ = new QTimer(this);
    // The timer starts only when OpenHandleSendComPort succeeds and stops whenever the port is
    // closed.
    receiveTimer_->setInterval(1);
    connect(receiveTimer_, &QTimer::timeout, this, &HandleSendForm::pollReceive);
}

HandleSendForm::~HandleSendForm() = default;

// The box is emptied on each type change, so text typed under one type is never carried over to
// another.
void HandleSendForm::setLineType(int line, int type)
{
    typeCombo_[size_t(line)]->setCurrentIndex(type);
    valText_[size_t(line)]->clear();
    colourLine(line);
}

void HandleSendForm::setEditFormat(int format)
{
    for (int line = 1; line <= 20; ++line)
        setLineType(line, format - 1);
}

void HandleSendForm::colourLine(int line)
{
    QLineEdit *box = valText_[size_t(line)];
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, box->text().isEmpty() ? this->palette().color(QPalette::Window) : FilledLineColor);
    box->setPalette(palette);
}

// Returns 0 for any object that is not one of the 20 value boxes; eventFilter relies on that to
// pass other events on.
int HandleSendForm::lineOf(QObject *object) const
{
    for (int line = 1; line <= 20; ++line)
        if (valText_[size_t(line)] == object)
            return line;
    return 0;
}

// The port object is made once and reused. Any open port is closed and the timer stopped first, so
// on failure the timer stays off. The settings text is applied before opening, and a rejected
// setting skips the open. The combo index is 0-based, so index 0 opens port 1.
bool HandleSendForm::OpenHandleSendComPort()
{
    CloseHandleSendComPort();
    if (!port_)
        port_ = console_.hostlink.makePort();
    if (!port_->setSettings(settingText_->text()) || !port_->open(portCombo_->currentIndex() + 1))
        return false;
    receiveTimer_->start();
    return true;
}

void HandleSendForm::CloseHandleSendComPort()
{
    if (port_ && port_->isOpen())
        port_->close();
    receiveTimer_->stop();
}

void HandleSendForm::ClearTransmitBuffer()
{
    for (int line = 1; line <= 20; ++line) {
        valText_[size_t(line)]->clear();
        colourLine(line);
    }
}

void HandleSendForm::ClearReceiveBuffer()
{
    received_ = {};
    decText_->clear();
    hexText_->clear();
    charText_->clear();
}

void HandleSendForm::CheckSendData()
{
    sendButton_->setEnabled(!valText_[1]->text().trimmed().isEmpty() && !settingText_->text().trimmed().isEmpty());
}

void HandleSendForm::leaveLine(int line)
{
    QLineEdit *box = valText_[size_t(line)];
    // The combo index (0 Dec, 1 Hex, 2 Char) tells NormalizeManualEntry how to read the text.
    box->setText(NormalizeManualEntry(typeCombo_[size_t(line)]->currentIndex(), box->text()));
    CheckSendData();
    colourLine(line);
}

int HandleSendForm::pressSend()
{
    // All 20 lines go in, empty ones included, and ManualSendBytes turns them into bytes with the
    // console's codec. When it gives nothing, 0 is returned with no port opened and no message
    // shown.
    std::vector<std::pair<int, QString>> lines;
    for (int line = 1; line <= 20; ++line)
        lines.emplace_back(typeCombo_[size_t(line)]->currentIndex(), valText_[size_t(line)]->text());
    const std::optional<QByteArray> bytes = ManualSendBytes(lines, console_.codec);
    tempText_->setFocus();
    if (!bytes || bytes->isEmpty())
        return 0;
    const TextVariables &t = console_.texts;
    // The port is reopened on every send; received_ is kept, so replies keep adding to what is
    // already shown.
    if (!OpenHandleSendComPort()) {
        ShowMessage(console_, t.value("MStr_OpenComPortFail"), 64, t.value("MStr_Message"));
        return 0;
    }
    // For ZYL, DTR is raised and RTS dropped, and for VOQ the reverse, the same line states
    // SetLinkMode uses. The matching mode delay is then waited before any byte goes out.
    const bool zyl = targetOption_[2]->isChecked();
    port_->setDtr(zyl);
    port_->setRts(!zyl);
    WaitLinkDelay(console_, zyl ? ZylModeDelayKind : VoqModeDelayKind);
    // Each byte is written in a call of its own.
    for (const char byte : *bytes)
        port_->write(QByteArray(1, byte));
    // The count is placed between two text pieces; the returned value is the same count.
    ShowMessage(console_, t.value("MStr_ByteSendOk_1") + QString::number(bytes->size()) + t.value("MStr_ByteSendOk_2"),
                64, t.value("MStr_Message"));
    return int(bytes->size());
}

void HandleSendForm::pollReceive()
{
    // Does nothing while no port is open. New bytes are added to all three columns, and each box
    // is rewritten with its cursor moved to the end so the newest bytes stay in view.
    if (!port_ || !port_->isOpen())
        return;
    const QByteArray bytes = port_->readAll();
    if (bytes.isEmpty())
        return;
    AppendReceivedBytes(received_, bytes);
    for (auto [box, text] : {std::pair{decText_, &received_.decimal}, std::pair{hexText_, &received_.hex},
                             std::pair{charText_, &received_.chars}}) {
        box->setText(*text);
        box->end(false);
    }
}

bool HandleSendForm::eventFilter(QObject *watched, QEvent *event)
{
    const int line = lineOf(watched);
    if (line == 0)
        return QDialog::eventFilter(watched, event);
    // Focus-out normalises, colours the line and rechecks Send.
    if (event->type() == QEvent::FocusOut) {
        leaveLine(line);
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // NextManualLine maps a key to another line for moves between lines; that key is consumed
        // and focus moves.
        const int next = NextManualLine(line, key->key());
        if (next != line) {
            valText_[size_t(next)]->setFocus();
            return true;
        }
        // Backspace and keys with no text, such as arrows or Home, go on to the box unchanged.
        if (key->key() == Qt::Key_Backspace || key->text().isEmpty())
            return false;
        // AcceptManualKey decides per line type whether the typed character is allowed. An allowed
        // one is inserted at the cursor, and the key is consumed either way, so the box never
        // inserts it itself.
        const auto accepted =
            AcceptManualKey(typeCombo_[size_t(line)]->currentIndex(), valText_[size_t(line)]->text(), key->text().at(0));
        if (accepted)
            valText_[size_t(line)]->insert(QString(*accepted));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HandleSendForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    loading_ = false;
    // The port is tried on the first show only; later shows just refresh Send and focus.
    if (!portTried_) {
        portTried_ = true;
        if (!OpenHandleSendComPort())
            ShowMessage(console_, console_.texts.value("MStr_OpenComPortFail"), 64, console_.texts.value("MStr_Message"));
    }
    CheckSendData();
    tempText_->setFocus();
}

// F6 closes the dialog through accept, so done stores the values as with Close.
void HandleSendForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F6) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The format saved is whichever radio button is checked, and the target is 2 only when ZYL is
// checked, otherwise 1. Line texts are trimmed before they are stored.
void HandleSendForm::storeValues()
{
    SettingsTables &s = console_.settings;
    s.ManualSendPort = quint8(portCombo_->currentIndex() + 1);
    s.ManualSendSettings = settingText_->text();
    for (int f = 1; f <= 3; ++f)
        if (typeOption_[size_t(f)]->isChecked())
            s.ManualSendType = quint8(f);
    s.ManualSendTarget = targetOption_[2]->isChecked() ? 2 : 1;
    for (int line = 1; line <= 20; ++line) {
        s.ManualSendLines[size_t(line)].Text = SettingsCell::text(valText_[size_t(line)]->text().trimmed());
        s.ManualSendLines[size_t(line)].DataType = SettingsCell::number(typeCombo_[size_t(line)]->currentIndex());
    }
}

void HandleSendForm::done(int result)
{
    // Values are stored before SaveProtocol writes them. The dialog's port is closed before the
    // host link reopens, so both never hold it at once. OpenHostLink without force returns early
    // when no box code is set or hardware is skipped. SetLinkMode without force only records VOQ
    // mode unless a ZYL box is configured.
    storeValues();
    CloseHandleSendComPort();
    SaveProtocol(console_);
    OpenHostLink(console_, false);
    SetLinkMode(console_, VoqLinkMode, false);
    QDialog::done(result);
}
