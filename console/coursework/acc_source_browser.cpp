/*
 * Shows a drive list, a folder list and a file list and keeps them in step. Choosing a drive
 * resets the folder list to that drive's root, clicking a folder refills the file list, and each
 * change emits folderChanged. The drives are the letters the console's drive map gives a root;
 * each entry shows the root but holds only "X:" as data, which drive() returns and open looks up.
 * driveIndex_ keeps the last good drive so that a failed choice can be undone.
 */
#include "coursework/acc_source_browser.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "platform/atomic_file.h"
#include "platform/folder_list_box.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QString driveText(QChar letter) { return QString(letter) + u':'; }

} // namespace

AccSourceBrowser::AccSourceBrowser(Console &console, bool withLabels, QWidget *parent)
    : QWidget(parent), console_(console)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const TextVariables &t = console.texts;
    driveList_ = new QComboBox(this);
    driveList_->setObjectName(QStringLiteral("SourceDriver"));
    folderList_ = new FolderListBox(this);
    folderList_->setObjectName(QStringLiteral("PathList"));
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("FileList"));
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    if (withLabels) {
        auto *folderLabel = new QLabel(t.value("MStr_WR_Folder"), this);
        folderLabel->setObjectName(QStringLiteral("FolderLabel"));
        layout->addWidget(folderLabel);
    }
    layout->addWidget(driveList_);
    layout->addWidget(folderList_, 1);
    if (withLabels) {
        auto *fileLabel = new QLabel(t.value("MStr_Filelist"), this);
        fileLabel->setObjectName(QStringLiteral("FileListLabel"));
        layout->addWidget(fileLabel);
    }
    layout->addWidget(fileList_, 1);
    fillDrives();

    connect(driveList_, &QComboBox::activated, this, &AccSourceBrowser::driveChosen);
    connect(folderList_, &FolderListBox::folderClicked, this, [this](const QString &path) {
        showFiles(path);
        emit folderChanged();
    });
    connect(fileList_, &QListWidget::itemClicked, this, [this] { emit fileClicked(selectedPath()); });
    connect(fileList_, &QListWidget::itemDoubleClicked, this, [this] { emit fileDoubleClicked(selectedPath()); });
}

void AccSourceBrowser::fillDrives()
{
    const DriveMap &drives = console_.folders.drives;
    // Letters of type DriveNoRoot are left out, so list indices do not match the letters A to Z.
    const std::array<int, 26> types = drives.driveTypes();
    for (int i = 0; i < 26; ++i) {
        if (types[size_t(i)] == DriveNoRoot)
            continue;
        const QChar letter(u'A' + i);
        driveList_->addItem(driveText(letter) + QStringLiteral(" [") + drives.root(letter) + u']',
                            driveText(letter));
    }
}

bool AccSourceBrowser::open(const QString &drive, const QString &folder, const QString &fileFolder)
{
    // Only the first two characters, upper-cased, are matched, so "c:/x" finds the item "C:".
    const int index = driveList_->findData(drive.left(2).toUpper());
    if (index < 0 || !QFileInfo(folder).isDir() || !QFileInfo(fileFolder).isDir())
        return false;
    driveList_->setCurrentIndex(index);
    // Kept so that a drive chosen later that cannot be used can put the list back here.
    driveIndex_ = index;
    folderList_->setPath(folder);
    showFiles(fileFolder);
    return true;
}

void AccSourceBrowser::openDefault()
{
    const QString root = console_.folders.drives.root(u'C');
    // When C: is not listed or a folder is gone, the folder list is still set to the root and the
    // files follow its path.
    if (!open(QStringLiteral("C:"), root, root)) {
        folderList_->setPath(root);
        showFiles(folderList_->path());
    }
}

bool AccSourceBrowser::openFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    const DriveMap &drives = console_.folders.drives;
    // The drive whose folder holds the path most closely.
    QString best;
    qsizetype bestLength = -1;
    for (int i = 0; i < 26; ++i) {
        const QChar letter(u'A' + i);
        const QString root = drives.root(letter);
        if (root.isEmpty() || root.size() <= bestLength)
            continue;
        // The added separator keeps a root /data from matching /database; a root already ending in
        // '/' is used as it is.
        if (path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/')) {
            best = driveText(letter);
            bestLength = root.size();
        }
    }
    return !best.isEmpty() && open(best, path, path);
}

QString AccSourceBrowser::drive() const { return driveList_->currentData().toString(); }

QString AccSourceBrowser::folder() const { return folderList_->path(); }

QString AccSourceBrowser::selectedFile() const
{
    const QListWidgetItem *item = fileList_->currentItem();
    // A list can keep a current item with nothing selected, so the selection is checked too.
    return item && item->isSelected() ? item->text().trimmed() : QString();
}

QString AccSourceBrowser::selectedPath() const
{
    const QString name = selectedFile();
    return name.isEmpty() ? QString() : QDir(fileFolder_).filePath(name);
}

void AccSourceBrowser::showFiles(const QString &folder)
{
    fileFolder_ = QDir::cleanPath(folder);
    // The segment files are saved beside their audio, in whatever folder
    // that is: a save killed half-way left its temporary here, which the
    // start's clean-up cannot know of. One console runs at a time, and it
    // is not saving while it lists.
    removeAtomicTempFiles(fileFolder_);
    fileList_->clear();
    const QStringList names =
        QDir(fileFolder_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // Only files are listed, hidden ones included, sorted by name without regard to case; folders
    // are reached through the folder list.
    fileList_->addItems(names);
}

void AccSourceBrowser::driveChosen(int index)
{
    const QString letter = driveList_->itemData(index).toString();
    const QString root = console_.folders.drives.root(letter.at(0));
    // A root that is empty or not a folder puts the list back on the drive shown before, and the
    // teacher is told.
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        driveList_->setCurrentIndex(driveIndex_);
        const TextVariables &t = console_.texts;
        ShowMessage(console_, t.value("MStr_DiskNoUse_1") + letter + t.value("MStr_DiskNoUse_2"), 64,
                    t.value("MStr_Message"));
        return;
    }
    driveIndex_ = index;
    folderList_->setPath(root);
    showFiles(folderList_->path());
    emit folderChanged();
}
