#pragma once

#include <QListWidget>
#include <QString>

// The folder list of the windows that open a folder of the PC: the folders
// from the root down to the open one, each a step further in, then the
// open folder's sub-folders. A click on an entry opens it and tells the
// window (folderClicked).
class FolderListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget *parent = nullptr);

    // Opens the folder; one that no longer exists opens its nearest
    // existing parent folder.
    void setPath(const QString &path);
    QString path() const { return path_; }
    // The entry of a folder, for a click on it (-1 when not listed).
    int rowOf(const QString &path) const;

signals:
    void folderClicked(const QString &path);

private:
    void fill();

    QString path_;
};
