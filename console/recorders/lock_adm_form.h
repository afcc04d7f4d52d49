#pragma once

#include <QDialog>

class Console;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Segment management (material item 3): the locked segments on the left,
// the open ones with the teacher who opened them on the right. Unlock
// opens the selected bare segments (one that holds material stays
// locked), Lock locks the selected open ones, a double-click on an open
// one erases it on every box and locks it, and a double-click on the
// right list's caption locks them all (while any is open). The table is
// saved on closing when anything changed; the window cannot close while
// frames go out.
class LockAdmForm : public QDialog {
    Q_OBJECT
public:
    explicit LockAdmForm(Console &console);

    QListWidget *UnlockList() const { return unlockList_; }
    QListWidget *LockList() const { return lockList_; }
    QLabel *LockLabel() const { return lockLabel_; }
    QPushButton *UnlockButton() const { return unlockButton_; }
    QPushButton *LockButton() const { return lockButton_; }
    QPushButton *SetButton() const { return setButton_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void fillLists();
    // Deselects the list and disables its button.
    void clearSelection(QListWidget *list, QPushButton *button);
    void clearUnlockSelection();
    void clearLockSelection();
    void unlockListClicked();
    void lockListClicked();
    void unlockSelected();
    void lockSelected();
    void eraseAndLock(QListWidgetItem *item);
    void lockAll();
    // A lock action runs: the window takes no click and cannot close.
    void setBusy(bool busy);
    void addLocked(int segment);

    Console &console_;
    QListWidget *unlockList_ = nullptr;
    QListWidget *lockList_ = nullptr;
    QLabel *unlockLabel_ = nullptr;
    QLabel *lockLabel_ = nullptr;
    QPushButton *unlockButton_ = nullptr;
    QPushButton *lockButton_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QLineEdit *tempText_ = nullptr;
    bool changed_ = false;
    bool busy_ = false;
    bool deselecting_ = false;
};
