/*
 * Sets up a console for the options dialog tests and turns dialog state into text for assertions.
 * The constructor loads language 2's texts, fills the seat tables and records every message box.
 * open and openPart build a new dialog on that console on each call. BuiltInRefColorFile assembles
 * the expected colour record line by line.
 */
#include "options_fixture.h"

#include "core/folder_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/mainwin_state.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"

OptionsBench::OptionsBench()
{
    Console &c = console();
    LoadLanguage(c, 2);
    ApplyOptionTexts(c, 2);
    ApplyMessageTexts(c, 2);
    c.folders.FixedDrives[1] = QStringLiteral("C:");
    // Seats run eight to a desk line: seat 10 gets line "2", place "2", from (10-1)/8+1 and
    // (10-1)%8+1.
    for (int seat = 1; seat <= MaxSeats; ++seat)
        c.seats.SeatLocate[seat] = {QString::number((seat - 1) / 8 + 1), QString::number((seat - 1) % 8 + 1)};
    c.seats.BoxCodes[1].Voq1 = QStringLiteral("1");
    c.mainwinState.SettingsLoginLevel = 1;
    // Each message text is kept in messages and answered MsgOk, so no box waits for input during a
    // test.
    c.messageResponder = [this](const MessageRequest &request) {
        messages << request.text;
        return int(MsgOk);
    };
}

AdvanceOptionDialog &OptionsBench::open(bool activate)
{
    // The earlier dialog is destroyed before the new one is built, so only one exists at a time.
    dialog_.reset();
    dialog_ = std::make_unique<AdvanceOptionDialog>(console());
    if (activate)
        dialog_->activate();
    return *dialog_;
}

PartOptionDialog &OptionsBench::openPart(bool activate)
{
    partDialog_.reset();
    partDialog_ = std::make_unique<PartOptionDialog>(console());
    if (activate)
        partDialog_->activate();
    return *partDialog_;
}

std::string Shown(const OptionDialogModel &dialog, const char *control)
{
    const OptionControl *c = dialog.controls.find(QString::fromLatin1(control));
    if (!c)
        return "no such control";
    std::string text;
    // A check value of 1 reads "on", 2 reads "grey" and anything else "off"; for a list, a
    // negative value means nothing is selected.
    if (c->kind == ControlKind::Check)
        text = c->value == 1 ? "on" : c->value == 2 ? "grey" : "off";
    else
        text = c->value < 0 ? "-" : "\"" + dialog.controls.text(c->name).toStdString() + "\"";
    if (!c->enabled)
        text += " disabled";
    if (!c->visible)
        text += " hidden";
    return text;
}

QByteArray BuiltInRefColorFile(const char *light, const char *dark, const char *activeButton)
{
    QByteArray file = "16776936\r\n-2147483633\r\n";
    for (const char *colour : {light, dark, activeButton})
        file += QByteArray(colour) + "\r\n";
    // Twelve group colours enabled, eight rows empty.
    const char *rows[] = {"14410237", "14286809", "16766431", "16316664", "15789761", "13105913", "0", "0",
                          "0",        "0",        "8454016",  "16777088", "8388863",  "65535",    "16744703",
                          "16759413", "0",        "0",        "0",        "0"};
    // Each row writes two lines, the colour and then its flag: a "0" row gets flag 0, every other
    // row gets flag 1.
    for (const char *colour : rows)
        file += QByteArray(colour) + "\r\n" + (QByteArray(colour) == "0" ? "0" : "1") + "\r\n";
    // The random pick shows in the selection colour.
    return file + "16776936\r\n";
}
