#pragma once

#include "classes/small_dialog.h"
#include "classes/teacher_editor.h"

class QGroupBox;
class QListWidget;
class QPushButton;

// The teacher editor, modeless and topmost over the main window: the
// teacher list and the fields of the teacher selected; New, Modify (after
// the password), Delete (after the password and a question), Save and
// Cancel; Close.
class TeacherForm : public SmallDialog {
    Q_OBJECT
public:
    explicit TeacherForm(Console &console);

    TeacherEditor &editor() { return editor_; }
    QListWidget *TeacherList() const { return list_; }
    QLineEdit *NameText() const { return boxes_[0]; }
    QLineEdit *LessonText() const { return boxes_[1]; }
    QLineEdit *MemoText() const { return boxes_[2]; }
    QLineEdit *PasswordText() const { return boxes_[3]; }
    QPushButton *NewButton() const { return newButton_; }
    QPushButton *DeleteButton() const { return deleteButton_; }
    QPushButton *ModifyButton() const { return modifyButton_; }
    QPushButton *UpdateButton() const { return updateButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QPushButton *SetButton() const { return setButton_; }
    bool unloaded() const { return unloaded_; }

protected:
    void activated() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs an action of the editor on the fields as typed, then shows it.
    void run(void (TeacherEditor::*action)());
    void showModel();
    void takeFields();

    TeacherEditor editor_;
    QGroupBox *listFrame_ = nullptr;
    QListWidget *list_ = nullptr;
    std::array<QLineEdit *, 4> boxes_{};
    QPushButton *newButton_ = nullptr;
    QPushButton *deleteButton_ = nullptr;
    QPushButton *modifyButton_ = nullptr;
    QPushButton *updateButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    bool showing_ = false;
    bool unloaded_ = false;
};
