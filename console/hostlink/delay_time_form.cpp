/*
 * Shows the host link's delay values in three tabs of digit-only boxes, checks each box as it
 * loses focus, and writes them back on OK. The constructor builds the boxes and calls showValues
 * to fill them from the console's delays. eventFilter pairs ruleOf with AcceptDelayEntry to keep
 * each entry in range, and uses moveWithin for Enter and the arrow keys. pressDefault refills the
 * boxes from freshly set defaults, and pressOk copies the boxes into the delays and saves them.
 * Every close passes through done, which reloads the stored delays, so only saved values outlast
 * the dialog.
 */
#include "hostlink/delay_time_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/link_delays.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

// Blank or non-numeric text fails toInt, so the previous text comes back; the floor is then
// applied to whichever text was chosen. With minimum 50, maximum 30000 and floor 1000, typing
// "0120" gives "120", which is then lifted to "1000". Typing "42" brings back the previous text,
// since 42 is below 50. With floor 0, "0120" simply becomes "120".
QString AcceptDelayEntry(const QString &typed, const QString &previous, int minimum, int maximum, int floor)
{
    bool ok = false;
    const int value = typed.trimmed().toInt(&ok);
    QString shown = (ok && value >= minimum && value <= maximum) ? QString::number(value) : previous;
    if (floor > 0 && shown.trimmed().toInt() < floor)
        shown = QString::number(floor);
    return shown;
}

// Numbers 1 to 6 pick from the table counting from its first entry. Any other number, 0 included,
// gives an empty name, and the information box then shows only the appended space.
QString SystemName(int system)
{
    static const char *names[] = {"Window 95", "Window 98", "Window ME", "Window NT 4.0", "Window 2000", "Window XP"};
    return system >= 1 && system <= 6 ? QLatin1String(names[system - 1]) : QString();
}

// Only versions 1 to 4 have a name; anything else gives an empty string.
QString HostVersionName(int version)
{
    static const char *names[] = {"V1 (HQ51)", "V2 (DIVO)", "V3 (VOQQB)", "V4 (VOQQA)"};
    return version >= 1 && version <= 4 ? QLatin1String(names[version - 1]) : QString();
}

// Types 4 and 6 share one model name; unlisted types give an empty string.
QString BoxModelName(int boxType)
{
    switch (boxType) {
    case 1: return QStringLiteral("VOQ-KA");
    case 2: return QStringLiteral("VOQ-KB");
    case 3: return QStringLiteral("VOQ-KC");
    case 4:
    case 6: return QStringLiteral("VOQ-KD");
    case 5: return QStringLiteral("VOQ-KD Card/Soft");
    default: return QString();
    }
}

// The boxes, combo and check box must all exist before showValues fills them from the stored
// delays, so filling comes last.
DelayTimeForm::DelayTimeForm(Console &console, QWidget *parent) : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setFont(LanguageFont(console)); // the language's face at its reference size
    setWindowTitle(t.value(QStringLiteral("MStr_SystemItem(9)")).trimmed());
    setWindowFlag(Qt::WindowStaysOnTopHint);

    tabs_ = new QTabWidget(this);
    // Fills slots 1 to count of the given array, leaving slot 0 empty, each with a row labelled
    // from the next text key; the label list must hold at least count keys.
    auto addTab = [&](const QString &title, auto &fields, int count, int maxLength,
                      std::initializer_list<const char *> labels) {
        auto *page = new QWidget;
        auto *form = new QFormLayout(page);
        auto label = labels.begin();
        for (int i = 1; i <= count; ++i, ++label) {
            fields[size_t(i)] = makeField(maxLength);
            form->addRow(t.value(QLatin1String(*label)), fields[size_t(i)]);
        }
        tabs_->addTab(page, title);
        return form;
    };
    // VOQ boxes take at most 4 digits and USB and HUB boxes at most 5, which covers the 3000 and
    // 30000 maxima in ruleOf.
    QFormLayout *voq = addTab(QStringLiteral("VOQ"), parText_, 6, 4,
                              {"MStr_ActCom", "MStr_ActVoq", "MStr_SendVoq", "MStr_ActZyl", "MStr_SendZyl",
                               "MStr_TogGetAnswer"});
    // The per-seat answer collection delay is kept but never edited here.
    voq->setRowVisible(parText_[6], false);
    addTab(QStringLiteral("USB"), usbText_, 7, 5,
           {"MStr_UsbTryConnectTimeOut", "MStr_UsbOnLine", "MStr_OneFileCopyOk", "MStr_OneFileConvertOk",
            "MStr_OneStudentExportOk", "MStr_OneStudentImportOk", "MStr_UsbOffLine"});
    addTab(QStringLiteral("HUB"), hubText_, 2, 5, {"MStr_HubPowerOff", "MStr_HubPowerOn"});
    // The stored tab index is clamped to the three tabs, so a stale or negative value opens on the
    // first or last tab; each later tab switch is written straight back to the link state.
    tabs_->setCurrentIndex(qBound(0, console.hostlink.DelayLastTab, 2));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { console_.hostlink.DelayLastTab = index; });

    auto *info = new QGroupBox(this);
    auto *infoForm = new QFormLayout(info);
    const AdvanceOptions &o = console.options;
    // Each pair is a text key and a value shown read-only with a trailing space; the ZYL version
    // is printed as V followed by its number, whatever that number is.
    for (const auto &[key, value] :
         {std::pair{"MStr_WindowSystem", SystemName(o.OptSystem)}, std::pair{"MStr_VoqHostVer", HostVersionName(o.OptVoqHostVer)},
          std::pair{"MStr_VoqBoxType", BoxModelName(o.OptBoxType)},
          std::pair{"MStr_ZylVer", QStringLiteral("V%1").arg(o.OptZylVer)}}) {
        auto *field = new QLineEdit(value + QLatin1Char(' '));
        field->setReadOnly(true);
        infoForm->addRow(t.value(QLatin1String(key)), field);
    }

    retryCombo_ = new QComboBox(this);
    // Items are added in order from 0, so an item's index equals its number of retry passes.
    for (int i = 0; i <= 9; ++i)
        retryCombo_->addItem(QString::number(i));
    auto *retryLabel = new QLabel(t.value("MStr_UsbFailRetry"), this);
    // Box type 6, or any higher type, hides the retry setting, but pressOk still reads it back.
    retryLabel->setVisible(o.OptBoxType <= 5);
    retryCombo_->setVisible(o.OptBoxType <= 5);
    tipCheck_ = new QCheckBox(t.value("MStr_MessageTip"), this);

    auto *defaultButton = new QPushButton(t.value("MStr_PreSet"), this);
    auto *okButton = new QPushButton(t.value("MStr_Ok"), this);
    auto *closeButton = new QPushButton(t.value("MStr_Close"), this);
    connect(defaultButton, &QPushButton::clicked, this, &DelayTimeForm::pressDefault);
    connect(okButton, &QPushButton::clicked, this, &DelayTimeForm::pressOk);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *retryRow = new QHBoxLayout;
    retryRow->addWidget(retryLabel);
    retryRow->addWidget(retryCombo_);
    retryRow->addWidget(tipCheck_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(defaultButton);
    buttons->addWidget(okButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(info);
    layout->addLayout(retryRow);
    layout->addLayout(buttons);

    showValues();
    loading_ = false;
}

DelayTimeForm::~DelayTimeForm() = default;

// Each box takes only digits, up to maxLength of them, so no sign can be typed and every value is
// non-negative. Its focus and key events reach eventFilter before the box sees them.
QLineEdit *DelayTimeForm::makeField(int maxLength)
{
    auto *field = new QLineEdit(this);
    field->setMaxLength(maxLength);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->installEventFilter(this);
    return field;
}

void DelayTimeForm::showValues()
{
    const LinkDelays &d = console_.hostlink.Delays;
    // Every value is widened to qint64 so the listed pairs share one type. The hidden answer
    // collection box is filled too, so OK writes its value back unchanged.
    const auto show = [](QLineEdit *field, qint64 value) { field->setText(QString::number(value)); };
    for (const auto &[field, value] :
         {std::pair{parText_[1], qint64(d.OpenComDelay)}, std::pair{parText_[2], qint64(d.VoqModeDelay)},
          std::pair{parText_[3], qint64(d.VoqSendDelay)}, std::pair{parText_[4], qint64(d.ZylModeDelay)},
          std::pair{parText_[5], qint64(d.ZylSendDelay)}, std::pair{parText_[6], qint64(d.AnswerCollectDelay)},
          std::pair{usbText_[1], qint64(d.UsbDriveWait)}, std::pair{usbText_[2], qint64(d.UsbSettleDelay)},
          std::pair{usbText_[3], qint64(d.UsbFileDelay)}, std::pair{usbText_[4], qint64(d.UsbConvertDelay)},
          std::pair{usbText_[5], qint64(d.UsbCollectDelay)}, std::pair{usbText_[6], qint64(d.UsbCopyDelay)},
          std::pair{usbText_[7], qint64(d.UsbUnlinkDelay)}, std::pair{hubText_[1], qint64(d.HubResetWait1)},
          std::pair{hubText_[2], qint64(d.HubResetWait2)}})
        show(field, value);
    // The combo is matched by its item text, and the tips box is ticked only when the stored flag
    // is exactly 1.
    retryCombo_->setCurrentText(QString::number(d.UsbRetryPasses));
    tipCheck_->setChecked(d.UsbStepTips == 1);
}

// Returns the minimum, maximum and floor. VOQ boxes take 0 to 3000 and HUB boxes 1000 to 30000.
// Any other box is a USB box and takes 50 to 30000, and the seventh USB box is also lifted to at
// least 1000.
DelayTimeForm::FieldRule DelayTimeForm::ruleOf(QLineEdit *field) const
{
    if (std::find(parText_.begin(), parText_.end(), field) != parText_.end())
        return {0, 3000, 0};
    if (std::find(hubText_.begin(), hubText_.end(), field) != hubText_.end())
        return {1000, 30000, 0};
    return {50, 30000, field == usbText_[7] ? 1000 : 0};
}

// Only the array holding the field adds to the ring, so focus never leaves its tab. On the USB tab
// with 7 boxes, Down on box 7 (ring index 6) gives (6 + 1 + 7) % 7 = 0, which is box 1. Up on box
// 1 gives (0 - 1 + 7) % 7 = 6. Adding n keeps the remainder non-negative for a step of -1.
void DelayTimeForm::moveWithin(QLineEdit *field, int step)
{
    // Each tab's boxes form a ring; the hidden sixth VOQ box is skipped.
    std::vector<QLineEdit *> ring;
    auto collect = [&](auto &fields) {
        if (std::find(fields.begin(), fields.end(), field) == fields.end())
            return;
        // Slot 0 never holds a box, so the ring starts from slot 1.
        for (size_t i = 1; i < fields.size(); ++i)
            if (fields[i] != parText_[6])
                ring.push_back(fields[i]);
    };
    collect(parText_);
    collect(usbText_);
    collect(hubText_);
    const auto at = std::find(ring.begin(), ring.end(), field);
    if (at == ring.end())
        return;
    const int n = int(ring.size());
    const int next = (int(at - ring.begin()) + step + n) % n;
    ring[size_t(next)]->setFocus();
}

bool DelayTimeForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field)
        return QDialog::eventFilter(watched, event);
    // The text at focus-in is what a rejected entry returns to. The cursor goes to the end with
    // nothing selected, so typing appends rather than replacing.
    if (event->type() == QEvent::FocusIn) {
        remembered_ = field->text();
        field->end(false);
    } else if (event->type() == QEvent::FocusOut) {
        const FieldRule rule = ruleOf(field);
        // An entry that is blank or outside the box's range falls back to remembered_, and any
        // floor is applied afterwards.
        field->setText(AcceptDelayEntry(field->text(), remembered_, rule.minimum, rule.maximum, rule.floor));
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return, Enter and the arrow keys are consumed, so the box itself never acts on them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            moveWithin(field, 1);
            return true;
        }
        if (key == Qt::Key_Up) {
            moveWithin(field, -1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// SetDefaultLinkDelays replaces the delays held in the console and the boxes are refilled. Nothing
// is saved here, so leaving without OK brings the stored values back in done.
void DelayTimeForm::pressDefault()
{
    const AdvanceOptions &o = console_.options;
    SetDefaultLinkDelays(console_, o.OptSystem != 0, o.OptBoxType, o.OptZylVer);
    loading_ = true;
    showValues();
    loading_ = false;
}

void DelayTimeForm::pressOk()
{
    LinkDelays &d = console_.hostlink.Delays;
    // The texts were range-checked on focus-out. The VOQ values are narrowed to qint16, which
    // holds their maximum of 3000.
    const auto value = [](QLineEdit *field) { return field->text().trimmed().toInt(); };
    d.OpenComDelay = qint16(value(parText_[1]));
    // The close delay has no box of its own and always takes the open delay's value.
    d.CloseComDelay = d.OpenComDelay;
    d.VoqModeDelay = qint16(value(parText_[2]));
    d.VoqSendDelay = qint16(value(parText_[3]));
    d.ZylModeDelay = qint16(value(parText_[4]));
    d.ZylSendDelay = qint16(value(parText_[5]));
    d.AnswerCollectDelay = qint16(value(parText_[6]));
    d.UsbDriveWait = value(usbText_[1]);
    d.UsbSettleDelay = value(usbText_[2]);
    d.UsbFileDelay = value(usbText_[3]);
    d.UsbConvertDelay = value(usbText_[4]);
    d.UsbCollectDelay = value(usbText_[5]);
    d.UsbCopyDelay = value(usbText_[6]);
    d.UsbUnlinkDelay = value(usbText_[7]);
    d.HubResetWait1 = value(hubText_[1]);
    d.HubResetWait2 = value(hubText_[2]);
    d.UsbStepTips = tipCheck_->isChecked() ? 1 : 0;
    d.UsbRetryPasses = qint16(retryCombo_->currentText().toInt());
    // Saving comes first, because accept leads to done, which reloads the stored values into the
    // console.
    SaveLinkDelays(console_);
    accept();
}

// Runs on every way of ending the dialog, OK included; after OK the reload brings back exactly
// what SaveLinkDelays just wrote.
void DelayTimeForm::done(int result)
{
    // Whatever was shown but not saved is dropped.
    LoadLinkDelays(console_);
    QDialog::done(result);
}

void ShowDelayTimeForm(Console &console)
{
    // The dialog lives on the stack and exec blocks until it closes, by which time done has
    // already reloaded the stored delays.
    DelayTimeForm form(console);
    form.exec();
}
