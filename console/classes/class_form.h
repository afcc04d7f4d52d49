/*
 * Declares the roster window widget, which owns its ClassRosterEditor by value and binds it to the
 * same Console. Public accessors hand out each control by name, so code outside the widget can
 * reach the teacher combo, the class list, the grid's cells and number buttons, the header buttons
 * and the class buttons. refresh() is the single way the editor's fields reach the screen, and the
 * protected overrides are where the widget's events enter.
 */
#pragma once

#include "classes/class_roster_editor.h"

#include <QWidget>

#include <array>

class Console;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

// The class roster window: the teacher's classes on the left, the roster
// grid in the middle, the class buttons on the right. It lays the controls
// out, forwards keys, clicks, focus changes and scroll-bar events to its
// ClassRosterEditor and draws what the editor says.
class ClassForm : public QWidget {
    Q_OBJECT
public:
    explicit ClassForm(Console &console);
    ~ClassForm() override;

    ClassRosterEditor &editor() { return editor_; }
    // Closed: the window waits to be deleted.
    bool isUnloaded() const { return unloaded_; }

    QComboBox *TeacherCombo() const { return teacherCombo_; }
    QLineEdit *LessonText() const { return lessonText_; }
    QListWidget *ClassList() const { return classList_; }
    QLineEdit *TempText() const { return tempText_; }
    QLineEdit *CursorText() const { return cursorText_; }
    // The cell index goes straight to std::array::operator[] with no bound check, so it must lie
    // in 0..Rows*Columns.
    QLineEdit *EditText(int cell) const { return cells_[size_t(cell)]; }
    // The row must lie in 0..RosterGrid::Rows, which is the array's full size of Rows + 1.
    QPushButton *NoButton(int row) const { return noButtons_[size_t(row)]; }
    // The index must lie in 0..4 for the five header buttons.
    QPushButton *HeadButton(int index) const { return headButtons_[size_t(index)]; }
    QScrollBar *VScroll() const { return vScroll_; }
    QWidget *EditFrame() const { return editFrame_; }
    QPushButton *NewButton() const { return newButton_; }
    QPushButton *InputButton() const { return inputButton_; }
    QPushButton *OutputButton() const { return outputButton_; }
    QPushButton *DeleteButton() const { return deleteButton_; }
    QPushButton *ModifyButton() const { return modifyButton_; }
    QPushButton *UpdateButton() const { return updateButton_; }
    QPushButton *CancelButton() const { return cancelButton_; }
    QPushButton *SetButton() const { return setButton_; }

    // Draws the editor's state into the controls.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildClassGrid();
    void unloadClassGrid();
    bool handleKey(QKeyEvent *key, bool inCursorBox);
    template <typename Action>
    void run(Action action);

    Console &console_;
    // Members are built in declaration order, so editor_ is constructed after console_ is bound
    // and can take that Console from it.
    ClassRosterEditor editor_;
    bool syncing_ = false;
    bool unloaded_ = false;

    QGroupBox *teacherFrame_ = nullptr;
    QComboBox *teacherCombo_ = nullptr;
    QLineEdit *lessonText_ = nullptr;
    QGroupBox *classFrame_ = nullptr;
    QListWidget *classList_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    QWidget *editFrame_ = nullptr;
    QScrollBar *vScroll_ = nullptr;
    QLineEdit *cursorText_ = nullptr;
    // Five header buttons, indexed directly by HeadButton.
    std::array<QPushButton *, 5> headButtons_{};
    std::array<QPushButton *, RosterGrid::Rows + 1> noButtons_{};
    std::array<QLineEdit *, RosterGrid::Rows * RosterGrid::Columns + 1> cells_{};
    QPushButton *newButton_ = nullptr;
    QPushButton *inputButton_ = nullptr;
    QPushButton *outputButton_ = nullptr;
    QPushButton *deleteButton_ = nullptr;
    QPushButton *modifyButton_ = nullptr;
    QPushButton *updateButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
};
