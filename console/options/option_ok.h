#pragma once

class OptionRecordDialog;

// Where the OK sequences of the two options dialogs part: the rest of the
// sequence is one and the same.
struct OptionOkSteps {
    // The check box of OptIgnorePassword.
    const char *ignorePasswordControl;
    // The block-team option is taken over and the team-practice buttons
    // laid out again.
    bool storesSelfDefBlock;
    // A new seat count brings the default colours back with the new grid.
    bool seatCountResetsColours;
    // The history window is opened afresh at the end even with the history
    // option off.
    bool historyReopenedAlways;
};

// The OK button of an options dialog: stores every control into the option
// record and applies it to the running console (the dialog is hidden by
// its window first and unloaded after).
void RunOptionOk(OptionRecordDialog &dialog, const OptionOkSteps &steps);

// Before OK: a new seat count or box number clears the seat setup (box
// codes, PC numbers, video channels, cameras, seat places, teams, row
// colours). Where any of it is on disk the teacher is asked first, told
// where the present setup is kept; false when the teacher says no (the
// dialog stays open and nothing changes).
bool ConfirmSeatSetupReset(OptionRecordDialog &dialog);
