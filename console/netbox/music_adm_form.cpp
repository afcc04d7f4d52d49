/*
 * A tool dialog for managing the media folder's files: one frame adds a file chosen in a file
 * dialog together with a memo, the other lists the folder's media names and edits or deletes the
 * selected one. Adding and deleting go through AddMediaFile and DeleteMediaFile. Memos are read
 * and written through media_page.h. The Add button is enabled only once a file path is present,
 * and Delete only once a list item has been clicked. After a successful add or delete the list is
 * rebuilt and both buttons are disabled again, so each action needs a fresh choice.
 */
#include "netbox/music_adm_form.h"

#include "core/console.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "netbox/media_folder.h"
#include "netbox/media_page.h"
#include "netbox/network_boxes.h"
#include "platform/file_dialog.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int Width = 6360;
constexpr int Height = 6420;

// The tip is padded with a blank on each side. Auto-default is off so a focused picture button
// never becomes the dialog's default button.
QPushButton *pictureButton(QWidget *parent, const char *name, QStyle::StandardPixmap picture, const QString &tip,
                           const QRect &geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(QLatin1Char(' ') + tip + QLatin1Char(' '));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QLineEdit *textBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

// The list is filled at the end of construction, after every control and connection exists. Both
// action buttons start disabled because nothing is chosen yet.
MusicAdmForm::MusicAdmForm(Console &console)
    : SmallDialog(console, console.texts.item("MStr_FreeMusicItem", 3).trimmed(), Width, Height, Qt::Tool)
{
    setObjectName(QStringLiteral("MusicAdmForm"));
    CenterOnMainForm(console, this);
    const TextVariables &t = console.texts;

    addFrame_ = new QGroupBox(t.value("MStr_AddTeaching"), this);
    addFrame_->setObjectName(QStringLiteral("AddFrame"));
    addFrame_->setGeometry(rectFromTwips(120, 60, 6120, 1980));
    makeLabel(t.value("MStr_TeachingSounrce"), "SourceLabel", 150, 300, 4000, 255, addFrame_);
    // Filled by the file dialog only.
    addFileText_ = textBox(addFrame_, "AddFileText", rectFromTwips(150, 570, 5220, 330));
    addFileText_->setReadOnly(true);
    addFileText_->setFocusPolicy(Qt::NoFocus);
    addFileText_->setStyleSheet(QStringLiteral("background-color: #C0C0C0"));
    selectFileButton_ = pictureButton(addFrame_, "SelectFileButton", QStyle::SP_DirOpenIcon, t.value("MStr_SelectFile"),
                                      rectFromTwips(5460, 540, 510, 390));
    makeLabel(t.value("MStr_Memo"), "AddMemoLabel", 150, 1050, 4000, 255, addFrame_);
    addMemoText_ = textBox(addFrame_, "AddMemoText", rectFromTwips(150, 1320, 5820, 330));

    delFrame_ = new QGroupBox(t.value("MStr_VodList"), this);
    delFrame_->setObjectName(QStringLiteral("DelFrame"));
    delFrame_->setGeometry(rectFromTwips(120, 2160, 6120, 3480));
    delList_ = new QListWidget(delFrame_);
    delList_->setObjectName(QStringLiteral("DelList"));
    delList_->setGeometry(rectFromTwips(150, 300, 5820, 2100));
    makeLabel(t.value("MStr_Memo"), "DelMemoLabel", 150, 2520, 4000, 255, delFrame_);
    delMemoText_ = textBox(delFrame_, "DelMemoText", rectFromTwips(150, 2790, 5220, 330));
    freshMemoButton_ = pictureButton(delFrame_, "FreshMemoButton", QStyle::SP_BrowserReload,
                                     t.value("MStr_RefreshMemo"), rectFromTwips(5460, 2760, 510, 390));

    addButton_ = makeButton("MStr_Add", "AddButton", 1500, 5820, 1380);
    delButton_ = makeButton("MStr_Delete", "DelButton", 3000, 5820, 1380);
    exitButton_ = makeButton("MStr_Close", "ExitButton", 4500, 5820, 1380);

    connect(selectFileButton_, &QPushButton::clicked, this, &MusicAdmForm::selectFile);
    connect(addButton_, &QPushButton::clicked, this, &MusicAdmForm::add);
    connect(delList_, &QListWidget::itemClicked, this, &MusicAdmForm::choose);
    connect(freshMemoButton_, &QPushButton::clicked, this, &MusicAdmForm::rewriteMemo);
    connect(delButton_, &QPushButton::clicked, this, &MusicAdmForm::remove);
    connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);

    addButton_->setEnabled(false);
    delButton_->setEnabled(false);
    RefreshMaterialList();
}

void MusicAdmForm::RefreshMaterialList()
{
    delList_->clear();
    // Folder order, unsorted; ListMediaFiles already drops memo files and the page template, so
    // only media names appear.
    delList_->addItems(ListMediaFiles(console_, MediaOrder::Folder));
}

void MusicAdmForm::selectFile()
{
    OpenFileRequest request;
    request.filters = {QStringLiteral("All Files (*.*)"), QStringLiteral("MP3 Files (*.mp3)"),
                       QStringLiteral("WAV Files (*.wav)"), QStringLiteral("WMA Files (*.wma)")};
    const QString path = ChooseOpenFile(this, console_.openFileResponder, request);
    // A cancelled dialog keeps the file chosen before.
    if (!path.isEmpty())
        addFileText_->setText(path);
    // Recomputed from the box rather than from the dialog's result, so a cancel after an earlier
    // choice leaves Add enabled.
    addButton_->setEnabled(!addFileText_->text().trimmed().isEmpty());
    parkFocus();
}

void MusicAdmForm::add()
{
    parkFocus();
    // On failure the path and memo stay in their boxes, so the user can retry after the message.
    if (!AddMediaFile(console_, addFileText_->text(), addMemoText_->text())) {
        failed("MStr_AddTeachingFail");
        return;
    }
    RefreshMaterialList();
    addFileText_->clear();
    addMemoText_->clear();
    addButton_->setEnabled(false);
    // Delete is disabled because rebuilding the list clears its current item, so there is no
    // longer a selection for it to act on.
    delButton_->setEnabled(false);
}

void MusicAdmForm::choose()
{
    const QListWidgetItem *item = delList_->currentItem();
    // Clicking shows the memo stored for that media name; an unreadable or missing memo file shows
    // as an empty box.
    delMemoText_->setText(item ? ReadMaterialMemo(console_, item->text()) : QString());
    delButton_->setEnabled(item != nullptr);
}

void MusicAdmForm::rewriteMemo()
{
    parkFocus();
    const QListWidgetItem *item = delList_->currentItem();
    // With no selection nothing is written. The memo is trimmed before it is stored in quotes.
    if (!item || delList_->count() == 0)
        return;
    // Silent on failure, as every memo write.
    WriteMaterialMemo(console_, delMemoText_->text().trimmed(), item->text());
    delList_->setFocus();
}

void MusicAdmForm::remove()
{
    parkFocus();
    const QListWidgetItem *item = delList_->currentItem();
    // Without a selection, only the Delete button is disabled. On failure the selection and memo
    // box are kept and the button stays enabled.
    if (item && delList_->count() > 0) {
        if (!DeleteMediaFile(console_, item->text())) {
            failed("MStr_DelTeachingFail");
            return;
        }
        RefreshMaterialList();
        delMemoText_->clear();
    }
    delButton_->setEnabled(false);
}

void MusicAdmForm::failed(const char *messageKey)
{
    ShowMessage(console_, console_.texts.value(messageKey), 64, console_.texts.value("MStr_Message"));
}

void ShowMusicAdmForm(Console &console)
{
    // Modal: exec returns when Close is pressed or the dialog is dismissed, and the form is
    // destroyed at the end of this call.
    MusicAdmForm form(console);
    form.exec();
}
