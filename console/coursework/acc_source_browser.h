#pragma once

#include <QString>
#include <QWidget>

class Console;
class FolderListBox;
class QComboBox;
class QLabel;
class QListWidget;

// The drive, folder and file lists through which the course-work dialogs
// reach the teacher's audio files on any drive (a drive letter stands for
// its folder). A drive that is not there keeps the lists where they were
// and says so.
class AccSourceBrowser : public QWidget {
    Q_OBJECT
public:
    // With labels above the folder and the file list (the setup dialog),
    // or the three lists alone (inside a frame of the download dialog).
    AccSourceBrowser(Console &console, bool withLabels, QWidget *parent = nullptr);

    // Opens the drive and folder, the file list on fileFolder; false (and
    // nothing changed) when the drive or a folder is not there.
    bool open(const QString &drive, const QString &folder, const QString &fileFolder);
    // Drive C: at its root.
    void openDefault();
    // Opens a folder on the drive that holds it; false (nothing changed)
    // when no drive does or it is gone.
    bool openFolder(const QString &folder);

    // "C:"
    QString drive() const;
    QString folder() const;
    QString fileFolder() const { return fileFolder_; }
    // The selected file's name, trimmed; empty when none.
    QString selectedFile() const;
    QString selectedPath() const;

    QComboBox *SourceDriver() const { return driveList_; }
    FolderListBox *PathList() const { return folderList_; }
    QListWidget *FileList() const { return fileList_; }

signals:
    void fileClicked(const QString &path);
    void fileDoubleClicked(const QString &path);
    // The drive or folder changed (the file list follows).
    void folderChanged();

private:
    void fillDrives();
    void showFiles(const QString &folder);
    void driveChosen(int index);

    Console &console_;
    QComboBox *driveList_ = nullptr;
    FolderListBox *folderList_ = nullptr;
    QListWidget *fileList_ = nullptr;
    QString fileFolder_;
    // The drive shown before the teacher chose another.
    int driveIndex_ = -1;
};
