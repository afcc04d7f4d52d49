/*
 * Shows a modal tool window where the operator enters school, classroom and installer names and
 * picks a backup drive, then passes them to ConfirmBackupChoice. The constructor builds every
 * widget in twips from console texts and saved settings. The event filter trims each name when it
 * loses focus and lets Enter cycle through the three fields. onSet keeps the window open until the
 * outcome reports DialogConfirmed, and ask wraps construction and exec and returns the stored
 * choice.
 */
#include "core/save_sys_file_form.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SaveSysFileForm::SaveSysFileForm(Console &console, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      console_(console)
{
    const TextVariables &t = console.texts;
    setWindowTitle(t.value("MStr_SysFileBackupFormCaption"));
    setFixedSize(twipsToPixels(5256), twipsToPixels(4200));

    struct Row {
        const char *label;
        const char *name;
        int labelTop;
        int labelWidth;
        int textTop;
        QString initial;
    };
    const Row rows[3] = {
        {"MStr_SchoolName", "SchoolText", 276, 1176, 240, console.settings.BackupSchool},
        {"MStr_RoomName", "RoomText", 744, 1188, 684, console.settings.BackupRoom},
        {"MStr_InstallPeople", "PeopleText", 1164, 1116, 1116, console.settings.BackupPeople},
    };
    // Each pass builds one label-and-field row; installing the filter here is what gives the
    // fields trimming and Enter navigation in eventFilter.
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(t.value(rows[i].label), this);
        label->setGeometry(rectFromTwips(276, rows[i].labelTop, rows[i].labelWidth, 240));
        fields_[i] = new QLineEdit(rows[i].initial, this);
        fields_[i]->setObjectName(QLatin1String(rows[i].name));
        fields_[i]->setGeometry(rectFromTwips(1536, rows[i].textTop, 3492, 300));
        fields_[i]->installEventFilter(this);
    }

    auto *notice = new QGroupBox(this);
    notice->setGeometry(rectFromTwips(252, 1620, 4776, 1656));
    constexpr int noticeTops[4] = {264, 516, 948, 1200};
    for (int i = 0; i < 4; ++i) {
        auto *line = new QLabel(t.value(QStringLiteral("MStr_SysFileBackupMessage_%1").arg(i + 1)), notice);
        line->setGeometry(rectFromTwips(120, noticeTops[i], 4536, 276));
    }

    auto *diskLabel = new QLabel(t.value("MStr_Disk"), this);
    diskLabel->setGeometry(rectFromTwips(300, 3650, 996, 216));
    diskCombo_ = new QComboBox(this);
    diskCombo_->setObjectName(QStringLiteral("DiskCombo"));
    diskCombo_->addItems(BackupDriveChoices());
    diskCombo_->setCurrentIndex(0);
    diskCombo_->setGeometry(rectFromTwips(console.options.OptTextLang == 1 ? 1080 : 800, 3610, 684, 276));

    setButton_ = new QPushButton(t.value("MStr_Ok"), this);
    setButton_->setObjectName(QStringLiteral("SetButton"));
    setButton_->setGeometry(rectFromTwips(2676, 3564, 1095, 375));
    connect(setButton_, &QPushButton::clicked, this, &SaveSysFileForm::onSet);
    closeButton_ = new QPushButton(t.value("MStr_Close"), this);
    closeButton_->setGeometry(rectFromTwips(3912, 3564, 1095, 375));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    // Holds the focus so that no field or list does.
    tempText_ = new QLineEdit(this);
    tempText_->setObjectName(QStringLiteral("TempText"));
    tempText_->setGeometry(rectFromTwips(1620, 288, 240, 228));
    // TempText overlaps the school field, so lowering it keeps it behind that field while it still
    // holds the focus.
    tempText_->lower();
    tempText_->setFocus();
    CenterOnMainForm(console, this);
}

BackupChoice SaveSysFileForm::ask(Console &console)
{
    SaveSysFileForm form(console);
    form.exec();
    // If the window is closed or rejected, onSet never stored a choice, so the default-constructed
    // BackupChoice comes back.
    return form.choice();
}

bool SaveSysFileForm::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched != fields_[i])
            continue;
        if (event->type() == QEvent::FocusOut)
            fields_[i]->setText(fields_[i]->text().trimmed());
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter cycles through the fields: school to classroom, classroom to installer,
                // and installer back to school ((2 + 1) % 3 = 0); returning true stops the key
                // here.
                fields_[(i + 1) % 3]->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SaveSysFileForm::onSet()
{
    const BackupConfirmOutcome outcome =
        ConfirmBackupChoice(console_, fields_[0]->text(), fields_[1]->text(), fields_[2]->text(),
                            diskCombo_->currentText());
    // A non-negative focus is a field index 0 to 2; otherwise the hidden TempText takes the focus.
    if (outcome.focus >= 0)
        fields_[outcome.focus]->setFocus();
    else
        tempText_->setFocus();
    // Without confirmation the window stays open and choice_ is unchanged, so the operator can
    // edit and press OK again.
    if (!outcome.choice.DialogConfirmed)
        return;
    choice_ = outcome.choice;
    accept();
}
