#pragma once

class OptionDialogModel;

// What the rules of the options dialogs do and read beyond enabling,
// checking and picking; each dialog's own tables call them.

// The seat-locate check gives this result (1 complete, 2 a code left
// open, 3 none set).
bool LocateCodesAre(const OptionDialogModel &model, int result);
// Seat-locate labels need complete seat-locate codes and box codes.
bool SeatLocateUnusable(const OptionDialogModel &model, int);

// The box-count and seat-count lists turn light red while they differ from
// the stored counts.
void MarkBoxNumber(OptionDialogModel &model);
void MarkSiteNumber(OptionDialogModel &model);
// The seat count the seat-count list shows: 64 for 8x8, 80 for 10x8.
int ChosenSeatCount(const OptionDialogModel &model);
// The seat arrangement picked becomes the one OK takes over.
void StoreSiteArrange(OptionDialogModel &model);
// A language picked in the list: the start-up language window is offered
// only with Chinese; the language is shown at once.
void PickLanguage(OptionDialogModel &model);
