#pragma once

#include "core/console.h"
#include "options/advance_option_dialog.h"
#include "support/test_console.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

// A console for the options dialog's logic: a fresh Console with the
// English texts, one fixed disk, complete seat-locate codes and a box
// code, and the message box answered OK with its texts kept.
class OptionsBench {
public:
    OptionsBench();

    Console &console() { return t.console(); }
    Console *operator->() { return &t.console(); }

    // The dialog as it loads from the console's options; activated unless
    // asked otherwise (the first activation runs the host-version rule).
    AdvanceOptionDialog &open(bool activate = true);
    AdvanceOptionDialog &dialog() { return *dialog_; }

    TestConsole t;
    QStringList messages;

private:
    std::unique_ptr<AdvanceOptionDialog> dialog_;
};

// RefColor.Par as the built-in colours write it, with the frame and button
// colours of an operating system (numbers as the file holds them).
QByteArray BuiltInRefColorFile(const char *light, const char *dark, const char *activeButton);

// A check box or list as the teacher sees it: "on" or "off" for a check
// box (a greyed value reads "grey"), the selected item's text in quotes
// for a list ("-" none), followed by " disabled" when it cannot be changed
// and " hidden" when it is not shown.
std::string Shown(const AdvanceOptionDialog &dialog, const char *control);
