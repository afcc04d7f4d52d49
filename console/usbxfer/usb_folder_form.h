#pragma once

#include <QDialog>
#include <QString>

class Console;
class FolderListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Where collected work goes: a base folder picked in a folder tree and the
// name of the new folder under it. The caller creates the folder.

// The nine characters a folder name may not hold.
bool IsRefusedFolderNameChar(QChar c);
// The name without them.
QString WithoutRefusedChars(const QString &name);
// A name OK accepts: not blank, and one folder name (no "..", no control
// character).
bool IsUsableSubmitFolderName(const QString &name);
// OK: the base folder and the name (trimmed) become WorkFolder and the
// collection's folder name; with remembered folders the teacher's row keeps
// the base folder and the teacher table is saved.
void AcceptUsbFolder(Console &console, const QString &baseFolder, const QString &name);

// The window (UsbFolderForm). DialogResult: 1 after OK, else 2.
class UsbFolderForm : public QDialog {
    Q_OBJECT
public:
    explicit UsbFolderForm(Console &console, QWidget *parent = nullptr);

    FolderListBox *UsbDir() const { return usbDir_; }
    QLineEdit *FolderText() const { return folderText_; }
    QLabel *FolderLabel() const { return folderLabel_; }
    QPushButton *SetButton() const { return setButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    // The folder the list has open.
    QString chosenFolder() const;
    // Opens a folder in the list (as the teacher does by opening folders).
    void openFolder(const QString &folder);

protected:
    // A folder window of another kind: its name and title, and the base
    // folder and folder name it opens with.
    UsbFolderForm(Console &console, const QString &name, const QString &title, const QString &baseFolder,
                  const QString &folderName, QWidget *parent);
    // OK with a usable name: the choice is kept and DialogResult is 1.
    virtual void acceptFolder(const QString &baseFolder, const QString &name);
    bool eventFilter(QObject *watched, QEvent *event) override;
    Console &console() const { return console_; }

private:
    void refuseCharacters(const QString &typed);
    void confirm();
    void markEmptyName(bool empty);

    Console &console_;
    FolderListBox *usbDir_ = nullptr;
    QLabel *folderLabel_ = nullptr;
    QLineEdit *folderText_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

// Shows the window modally; returns DialogResult (1 OK, 2 Cancel).
int ShowUsbFolderForm(Console &console);
