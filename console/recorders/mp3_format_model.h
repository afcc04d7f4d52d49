#pragma once

#include <QStringList>

class Console;

// The box storage formatting window (Mp3FormatForm) as logic: it formats
// the recorder storage of the teacher's box, of every student box or of
// the box at the seat of one student number. Formatting is a command the
// boxes do not answer; the window then lets a bar run out for as long as
// the boxes take and refuses to close meanwhile. Formatting every student
// box empties the material catalogue and the segment locks with it, since
// the segments they describe are gone.
class Mp3FormatModel {
public:
    // The bar moves one step a second.
    static constexpr int TickMs = 1000;

    // The window loading: its list, its choices and the bar.
    explicit Mp3FormatModel(Console &console);
    // The window is up: the choices count from now on.
    void activate() { loading = false; }

    // The target chosen: the students' boxes or the teacher's.
    void chooseStudents(bool students);
    // Which students: all of them or the one chosen in the list.
    void chooseAllStudents(bool all);
    // An entry of the list chosen.
    void chooseStudent(int index) { listIndex = index; }

    // What Run did: the run is going, or formatting every student box
    // reached no host, which the teacher is told, and nothing changed.
    enum class Started { Running, NothingSent };
    Started run();
    // One second of the run: the bar grows until it has passed its end,
    // then the window is idle again.
    void tick();
    // The window closes; the boxes leave the link test's pairing.
    void close();

    Console &console;
    // The student numbers of the seats in use, each right-aligned in three
    // characters; the box formatted for one is that of its seat.
    QStringList students;
    bool loading = true;
    bool idle = true;

    bool studentTarget = false;
    int area = 0; // 0 none chosen, 1 all students, 2 the one in the list
    // The students' option, both area options and the list can be chosen.
    bool studentChoice = true;
    // The area options, the number label and the list are shown.
    bool areaShown = true;
    bool listEnabled = false;
    int listIndex = -1; // the chosen entry, -1 none
    bool runEnabled = true;

    int barValue = 0;
    int barMax = 0;

private:
    bool runAllowed() const;
    void applyAreaRule();
};
