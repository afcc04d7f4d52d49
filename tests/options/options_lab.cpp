/*
 * Builds a started test console for the options dialog's OK sequence and gives tests helpers to
 * drive that dialog. The constructor sets a few options, lets the caller adjust the console, saves
 * the option record, seeds each missing seat settings file, starts the app and saves the record
 * again, so tests compare against what start-up left in memory. open or openPart must come before
 * click, pick or ok, since those all go through the single dialog held in dialog_. The two free
 * functions give the expected reset question and check that each seat file is gone and its dated
 * copy holds the seeded bytes.
 */
#include "options_lab.h"

#include "core/advance_options.h"
#include "core/option_record.h"
#include "core/settings_files.h"
#include "mainwin/mainwin_state.h"
#include "options/option_ok.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

OptionsLab::OptionsLab(const std::function<void(Console &)> &prepare)
{
    Console &c = console();
    AdvanceOptions &o = c.options;
    // What the dialog keeps of a record as it loads it.
    o.OptBackupPending = false;
    o.OptTranHearPanel = false;
    o.OptNoDelay = true;
    // prepare runs after the fixed settings above, so a test can override them, and before the
    // first save, so its changes reach disk before start-up reads them.
    if (prepare)
        prepare(c);
    // If the first save fails, the constructor stops here and started stays false, which every
    // test catches with ASSERT_TRUE(lab.started).
    if (!SaveAdvanceOptions(c))
        return;
    // Seat settings files that a reset would delete.
    for (const char *file : SeatSettingsFiles) {
        // Only missing files are seeded, with the same bytes that ExpectSeatFilesSetAside and the
        // OK tests later compare against.
        if (!parExists(file))
            app.writeFile(QStringLiteral("ParFile/") + QLatin1String(file), QByteArrayLiteral("\"kept\"\r\n"));
    }
    // started is true only when start-up reports Running.
    started = app.start() == StartupResult::Running;
    // The record as the start-up left it in memory, as a lab has it on disk
    // after its first OK.
    SaveAdvanceOptions(c);
    // These are set after start-up, so start-up's own messages never count against the messages a
    // test expects from its OK.
    c.mainwinState.SettingsLoginLevel = 1;
    app.messages.clear();
}

OptionsLab::~OptionsLab() = default;

AdvanceOptionDialog &OptionsLab::open()
{
    auto dialog = std::make_unique<AdvanceOptionDialog>(console());
    // The reference is taken before the move, because dialog is empty afterwards; assigning
    // dialog_ destroys any dialog opened earlier.
    AdvanceOptionDialog &opened = *dialog;
    dialog_ = std::move(dialog);
    dialog_->activate();
    return opened;
}

PartOptionDialog &OptionsLab::openPart()
{
    // Same as open, but for the reduced dialog; both kinds share dialog_, so ok tells them apart
    // by their runtime type.
    auto dialog = std::make_unique<PartOptionDialog>(console());
    PartOptionDialog &opened = *dialog;
    dialog_ = std::move(dialog);
    dialog_->activate();
    return opened;
}

void OptionsLab::click(const char *control)
{
    // Precondition: open or openPart has been called, otherwise dialog_ is null.
    dialog_->click(QString::fromLatin1(control));
}

void OptionsLab::pick(const char *control, int index)
{
    dialog_->pick(QString::fromLatin1(control), index);
}

void OptionsLab::ok()
{
    // As the OK button: the question first, and nothing when it is refused.
    if (!ConfirmSeatSetupReset(*dialog_))
        return;
    // The reduced dialog gets its own OK step; any other held dialog is treated as the full one,
    // since open and openPart are the only places that set dialog_.
    if (auto *part = dynamic_cast<PartOptionDialog *>(dialog_.get()))
        PartOptionOk(*part);
    else
        AdvanceOptionOk(static_cast<AdvanceOptionDialog &>(*dialog_));
    // Unload with 0 follows the OK sequence, as the window does after OK.
    dialog_->unload(0);
}

QByteArray OptionsLab::parFile(const char *name) const
{
    return app.readFile(QStringLiteral("ParFile/") + QLatin1String(name));
}

bool OptionsLab::parExists(const char *name) const
{
    // Checks the file on disk under the app folder's ParFile directory, without reading it.
    return QFile::exists(app.folder() + QStringLiteral("/ParFile/") + QLatin1String(name));
}

namespace {

QString keptName(const QString &path)
{
    // Appends .reset- and today's date as eight digits (year, month, day), the name under which
    // ExpectSeatFilesSetAside looks for each set-aside file.
    return path + QStringLiteral(".reset-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

QString SeatSetupResetQuestion(const Console &console)
{
    // Uses the absolute, native-separator folder of BoxCode.Par and today's date, so it matches
    // the OK's question only when both use that same folder and day.
    return QStringLiteral("A new number of seats or of boxes per channel clears the seat setup of this lab: box codes, "
                          "PC numbers, video channels, camera positions, seat places, teams and row colours.\n"
                          "The present setup is kept in %1, in the files ending in \".reset-%2\".\nChange it?")
        .arg(QDir::toNativeSeparators(QFileInfo(console.parPath(QStringLiteral("BoxCode.Par"))).absolutePath()),
             QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

void ExpectSeatFilesSetAside(const OptionsLab &lab)
{
    for (const char *file : SeatSettingsFiles) {
        EXPECT_FALSE(lab.parExists(file)) << file;
        QFile kept(keptName(lab.app.folder() + QStringLiteral("/ParFile/") + QLatin1String(file)));
        // A failed ASSERT returns from this helper at the first missing copy, so later files go
        // unchecked.
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << kept.fileName().toStdString();
        EXPECT_EQ(kept.readAll(), QByteArray("\"kept\"\r\n")) << file;
    }
}
