#pragma once

#include "options/advance_option_dialog.h"
#include "options/part_option_dialog.h"
#include "support/test_console_app.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A console started as the program starts it (TestConsoleApp), on an option
// record the options dialog keeps as it is, for the OK sequence: the record
// and the seats' settings files on disk, the login level 1, and the
// messages emptied once the start-up is done.
class OptionsLab {
public:
    // prepare changes the options and tables before they are saved and
    // the console starts.
    explicit OptionsLab(const std::function<void(Console &)> &prepare = {});
    ~OptionsLab();

    Console &console() { return app.console(); }
    Console *operator->() { return &app.console(); }

    AdvanceOptionDialog &open();
    // The options dialog without advanced rights in its place.
    PartOptionDialog &openPart();
    void click(const char *control);
    void pick(const char *control, int index);
    // OK as the window runs it: the sequence, then the unload.
    void ok();

    QByteArray parFile(const char *name) const;
    bool parExists(const char *name) const;

    TestConsoleApp app;
    bool started = false;

private:
    std::unique_ptr<OptionRecordDialog> dialog_;
};

// The eight settings files of the seats that a new box count or seat
// count deletes.
inline const char *const SeatSettingsFiles[] = {"BoxCode.Par",     "PcNo.Par",         "VideoChannel.Par",
                                                "MoveCcdInfo.Par", "MoveCcdPos.Par",   "SiteLocate.Par",
                                                "SelfDefBlockTeam.Par", "SiteLineColor.Par"};

// The question OK asks before a new seat count or box number clears the
// seat setup, as the teacher reads it in English; and each file's original
// found beside it (".reset-<today>") with the bytes the lab gave it.
QString SeatSetupResetQuestion(const Console &console);
void ExpectSeatFilesSetAside(const OptionsLab &lab);
