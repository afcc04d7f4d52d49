/*
 * Shows a folder as a list: its ancestors from the root down, each indented two spaces more, then
 * its sub-folders one level deeper, each entry keeping its cleaned absolute path under
 * Qt::UserRole. setPath falls back to the nearest existing folder and rebuilds the list; a click
 * reads the stored path, opens it and emits the folder actually opened.
 */
#include "platform/folder_list_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

constexpr int IndentPerLevel = 2;

QString existingFolder(QString path)
{
    path = QDir::cleanPath(path);
    // Walks up until a folder exists: a missing /a/b/c tries /a/b, then /a; a path that is its own
    // parent ends at the root, and an empty path gives the home folder.
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return QDir::rootPath();
        path = parent;
    }
    return path.isEmpty() ? QDir::homePath() : path;
}

} // namespace

FolderListBox::FolderListBox(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("PathDir"));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QString clicked = item->data(Qt::UserRole).toString();
        setPath(clicked);
        // path_, not the clicked path, since setPath may have fallen back to a parent.
        emit folderClicked(path_);
    });
}

void FolderListBox::setPath(const QString &path)
{
    path_ = existingFolder(path);
    fill();
}

int FolderListBox::rowOf(const QString &path) const
{
    const QString wanted = QDir::cleanPath(path);
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(Qt::UserRole).toString() == wanted)
            return row;
    return -1;
}

void FolderListBox::fill()
{
    clear();
    const QStyle *style = QApplication::style();
    QStringList chain;
    // cdUp fails at the root, which ends the loop; prepend leaves the chain root first.
    for (QDir dir(path_);; ) {
        chain.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int level = 0;
    for (const QString &folder : chain) {
        const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        auto *entry = new QListWidgetItem(style->standardIcon(QStyle::SP_DirOpenIcon),
                                          QString(level * IndentPerLevel, u' ') + name, this);
        entry->setData(Qt::UserRole, folder);
        ++level;
    }
    // The open folder is the last ancestor row, so it is selected before its sub-folders are added
    // below it.
    setCurrentRow(count() - 1);
    const QDir open(path_);
    for (const QString &sub : open.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *entry = new QListWidgetItem(style->standardIcon(QStyle::SP_DirClosedIcon),
                                          QString(level * IndentPerLevel, u' ') + sub, this);
        entry->setData(Qt::UserRole, QDir::cleanPath(open.filePath(sub)));
    }
    scrollToItem(currentItem());
}
