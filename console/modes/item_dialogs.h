#pragma once

#include <QStringList>

class Console;

// A small dialog of two drop-down lists (the monitoring cycle's start
// student and seconds, the random pick's count and speed): the entries and
// the rows chosen when it opens (-1 none).
struct TwoListChoice {
    QStringList first;
    int firstIndex = -1;
    QStringList second;
    int secondIndex = -1;
};

// The logic of the two small dialogs of the item actions, apart from their
// windows: the lists and rows they open with, and what OK stores.

// SpyTimeForm: the seats that count for the monitoring cycle by their
// number label (sorted as text, "1  " before "10 "), the seconds 3 to 9.
// seats gets the seat of each entry.
TwoListChoice LoadSpyTimeChoice(Console &console, QList<int> *seats = nullptr);
// OK: the start student and the seconds per student.
void AcceptSpyTime(Console &console, const TwoListChoice &choice, int siteRow, int secondsRow);
// The whole dialog: true after OK (DialogResult 1), false when cancelled.
bool AskSpyTime(Console &console);

// AskPeopleForm: 1 up to the smaller of 8 and the selectable seats less
// one (the count remembered is lowered to fit), the speeds 1 to 4.
TwoListChoice LoadAskPeopleChoice(Console &console);
// OK: the count, the speed and the interval at which the draw ends.
void AcceptAskPeople(Console &console, const TwoListChoice &choice, int countRow, int speedRow);
bool AskPeople(Console &console);
