#pragma once

#include "classes/help_switches.h"
#include "classes/small_dialog.h"

class QPushButton;
class QRadioButton;
class QTabWidget;

// One switch of a switch window: its clear button in the upper frame, the
// on and off options below it, OK and the other button under both.
struct SwitchPanel {
    QPushButton *clear = nullptr;
    QRadioButton *on = nullptr;  // TypeOption(1): "Open"
    QRadioButton *off = nullptr; // TypeOption(2): "Close"
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

// What the three switch windows share: the panels and the keys.
class SwitchForm : public SmallDialog {
    Q_OBJECT
protected:
    SwitchForm(Console &console, const QString &caption, int widthTwips, int heightTwips, SwitchWindow window);
    // A panel on a parent of the given width; suffix names the second
    // tab's controls ("1").
    SwitchPanel makePanel(QWidget *parent, int widthTwips, const char *cancelKey, const QString &suffix = {});
    void showSwitch(const SwitchPanel &panel, bool on);
    void applyHelp(const SwitchPanel &panel);
    void applyPaging(const SwitchPanel &panel);
    void clearAttendance(const SwitchPanel &panel);
    void activated() override;

    SwitchWindow window_;
};

// The help-request switch and the help-queue clear.
class BoxHelpForm : public SwitchForm {
    Q_OBJECT
public:
    explicit BoxHelpForm(Console &console);
    const SwitchPanel &help() const { return help_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    SwitchPanel help_;
};

// The roll-call paging switch and the attendance clear. Its OK button
// answers Esc as well. No button of the consoles opens it: the paging
// switch the teacher reaches is the second tab of HelpCallForm.
class PublicCallForm : public SwitchForm {
    Q_OBJECT
public:
    explicit PublicCallForm(Console &console);
    const SwitchPanel &paging() const { return paging_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    SwitchPanel paging_;
};

// Both switches on two tabs; it opens on the tab shown when it last
// closed. Enter applies the help switch whichever tab is shown.
class HelpCallForm : public SwitchForm {
    Q_OBJECT
public:
    explicit HelpCallForm(Console &console);
    const SwitchPanel &help() const { return help_; }
    const SwitchPanel &paging() const { return paging_; }
    QTabWidget *SSTab() const { return tabs_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    QTabWidget *tabs_ = nullptr;
    SwitchPanel help_;
    SwitchPanel paging_;
};
