#pragma once

#include "classes/small_dialog.h"

class QGroupBox;
class QListWidget;

// The maintenance of the media web page's folder (free source item 3),
// modal: a file added with its memo, the folder's files listed, a chosen
// file's memo rewritten, a chosen file deleted with its memo.
class MusicAdmForm : public SmallDialog {
    Q_OBJECT
public:
    explicit MusicAdmForm(Console &console);

    QLineEdit *AddFileText() const { return addFileText_; }
    QPushButton *SelectFileButton() const { return selectFileButton_; }
    QLineEdit *AddMemoText() const { return addMemoText_; }
    QListWidget *DelList() const { return delList_; }
    QLineEdit *DelMemoText() const { return delMemoText_; }
    QPushButton *FreshMemoButton() const { return freshMemoButton_; }
    QPushButton *AddButton() const { return addButton_; }
    QPushButton *DelButton() const { return delButton_; }
    QPushButton *ExitButton() const { return exitButton_; }

private:
    void RefreshMaterialList();
    void selectFile();
    void add();
    void choose();
    void rewriteMemo();
    void remove();
    void failed(const char *messageKey);

    QGroupBox *addFrame_ = nullptr;
    QGroupBox *delFrame_ = nullptr;
    QLineEdit *addFileText_ = nullptr;
    QPushButton *selectFileButton_ = nullptr;
    QLineEdit *addMemoText_ = nullptr;
    QListWidget *delList_ = nullptr;
    QLineEdit *delMemoText_ = nullptr;
    QPushButton *freshMemoButton_ = nullptr;
    QPushButton *addButton_ = nullptr;
    QPushButton *delButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
};
