/*
 * Lets the teacher pick a base folder for collected work and type the name of the folder to create
 * there. Folders are browsed in a FolderListBox, and refused characters are taken out of the name
 * box as they are typed. OK checks the trimmed name with IsUsableSubmitFolderName; when it passes,
 * AcceptUsbFolder stores the name and the folder and sets DialogResult to 1. The constructor
 * presets DialogResult to 2, and ShowUsbFolderForm returns whichever value is left.
 */
#include "usbxfer/usb_folder_form.h"

#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/option_window.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "platform/folder_list_box.h"
#include "platform/twips.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr char16_t RefusedChars[] = u"\\/:*?\"<>|";

// The colour of a name box that must not stay empty (light yellow).
constexpr QRgb EmptyNameColor = qRgb(0xFF, 0xFF, 0xC0);

} // namespace

bool IsRefusedFolderNameChar(QChar c)
{
    return QStringView(RefusedChars).contains(c);
}

QString WithoutRefusedChars(const QString &name)
{
    QString kept;
    for (const QChar c : name)
        if (!IsRefusedFolderNameChar(c))
            kept += c;
    return kept;
}

// The name must be non-blank after trimming, hold none of RefusedChars, and pass
// IsSafeFileNamePart. For example, " A:b " trims to "A:b", loses the colon to become "Ab", and so
// fails.
bool IsUsableSubmitFolderName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && WithoutRefusedChars(trimmed) == trimmed && IsSafeFileNamePart(trimmed);
}

void AcceptUsbFolder(Console &console, const QString &baseFolder, const QString &name)
{
    // The name is stored trimmed and the folder through QDir::cleanPath, so "Work/../Data/"
    // becomes "Data".
    ActiveCollection(console.usbxfer).Submit.FolderName = name.trimmed();
    console.folders.WorkFolder = QDir::cleanPath(baseFolder);
    const int row = console.core.CurrentTeacherRow;
    // The folder is kept in the teacher's column 25, and the teacher file saved, only when
    // OptRecLastPath is set and the current teacher row is from 1 to TeacherRows.
    if (console.options.OptRecLastPath && row > 0 && row <= TeacherRows) {
        console.core.Teachers[size_t(row)][25] = SettingsCell::text(console.folders.WorkFolder);
        SaveTeacherInfo(console);
    }
    console.runtime.dialogs.DialogResult = 1;
}

// Delegates with the active submit kind's window name, the hand-in title, the current work folder
// and the stored folder name.
UsbFolderForm::UsbFolderForm(Console &console, QWidget *parent)
    : UsbFolderForm(console, QString::fromLatin1(ActiveSubmitKind(console.usbxfer).FolderWindow),
                    console.texts.value("MStr_UsbHandInPath"),
                    console.folders.WorkFolder, ActiveCollection(console.usbxfer).Submit.FolderName, parent)
{
    // With the video-on-demand system the base folder is fixed.
    usbDir_->setEnabled(!console.options.OptVodSystem);
}

UsbFolderForm::UsbFolderForm(Console &console, const QString &name, const QString &title, const QString &baseFolder,
                             const QString &folderName, QWidget *parent)
    : QDialog(parent), console_(console)
{
    const TextVariables &t = console.texts;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetUpOptionWindow(this, console, name, title, 5040, 5400);
    // Preset to 2, so Cancel, Escape or the close box leave 2 unless AcceptUsbFolder later sets 1.
    console.runtime.dialogs.DialogResult = 2;

    usbDir_ = new FolderListBox(this);
    usbDir_->setObjectName(QStringLiteral("UsbDir"));
    usbDir_->setGeometry(rectFromTwips(180, 180, 4680, 3600));
    openFolder(baseFolder);

    const int fontSize = RefFontSize(console);
    folderLabel_ = new QLabel(t.value("MStr_NewFolder") + QStringLiteral(" :"), this);
    folderLabel_->setObjectName(QStringLiteral("FolderLabel"));
    folderLabel_->setGeometry(rectFromTwips(180, 3930, 4680, 252));
    SetControlFontSize(folderLabel_, fontSize);
    folderText_ = new QLineEdit(folderName, this);
    folderText_->setObjectName(QStringLiteral("FolderText"));
    folderText_->setGeometry(rectFromTwips(180, 4200, 4680, 300));
    // Each key press in the name box passes through eventFilter.
    folderText_->installEventFilter(this);
    connect(folderText_, &QLineEdit::textEdited, this, &UsbFolderForm::refuseCharacters);
    // Leaving the box trims its text; confirm trims it again.
    connect(folderText_, &QLineEdit::editingFinished, this,
            [this] { folderText_->setText(folderText_->text().trimmed()); });

    setButton_ = MakeOptionButton(this, QStringLiteral("SetButton"), t.value("MStr_Ok"),
                                  rectFromTwips(1320, 4740, 1095, 372), fontSize);
    cancelButton_ = MakeOptionButton(this, QStringLiteral("CancelButton"), t.value("MStr_Cancel"),
                                     rectFromTwips(2640, 4740, 1095, 372), fontSize);
    connect(setButton_, &QPushButton::clicked, this, &UsbFolderForm::confirm);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject); // Esc as well
    CenterOnMainForm(console, this);
}

QString UsbFolderForm::chosenFolder() const
{
    return usbDir_->path();
}

void UsbFolderForm::openFolder(const QString &folder)
{
    usbDir_->setPath(folder);
}

bool UsbFolderForm::eventFilter(QObject *watched, QEvent *event)
{
    // Every key brings the name box back to normal and OK back.
    if (watched == folderText_ && event->type() == QEvent::KeyPress)
        markEmptyName(false);
    return QDialog::eventFilter(watched, event);
}

void UsbFolderForm::refuseCharacters(const QString &typed)
{
    const QString kept = WithoutRefusedChars(typed);
    if (kept == typed)
        return;
    // The cursor moves back by the number of characters removed. Typing "ab:" with the cursor at 3
    // leaves "ab" with the cursor at 2, and qMax keeps it from going below 0.
    const int cursor = folderText_->cursorPosition() - int(typed.size() - kept.size());
    folderText_->setText(kept);
    folderText_->setCursorPosition(qMax(0, cursor));
    ShowMessage(console_, console_.texts.value("MStr_NoIncludeErrChar"), 64, console_.texts.value("MStr_Message"));
    folderText_->setFocus();
}

void UsbFolderForm::markEmptyName(bool empty)
{
    QPalette palette = folderText_->palette();
    // When empty is true, the box turns light yellow and OK is disabled. When false, the box gets
    // back the dialog's own base colour and OK is enabled.
    palette.setColor(QPalette::Base, empty ? QColor(EmptyNameColor) : this->palette().color(QPalette::Base));
    folderText_->setPalette(palette);
    setButton_->setEnabled(!empty);
}

void UsbFolderForm::confirm()
{
    const QString name = folderText_->text().trimmed();
    // Any rejected name, not only an empty one, marks the box. The next key press clears the mark.
    if (!IsUsableSubmitFolderName(name)) {
        markEmptyName(true);
        folderText_->setFocus();
        return;
    }
    // The folder is read from the list box at this moment. acceptFolder stores it before accept
    // closes the window.
    acceptFolder(chosenFolder(), name);
    accept();
}

void UsbFolderForm::acceptFolder(const QString &baseFolder, const QString &name)
{
    AcceptUsbFolder(console_, baseFolder, name);
}

int ShowUsbFolderForm(Console &console)
{
    UsbFolderForm form(console, console.core.MainWindowWidget.data());
    form.exec();
    // The result is 1 after OK with a usable name and 2 otherwise.
    return console.runtime.dialogs.DialogResult;
}
