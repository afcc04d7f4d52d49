#pragma once


#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include <array>

// An entry of the teacher selectors: the name as stored and the teacher's
// row (0 for the empty entry).
struct TeacherEntry {
    QString Name;
    int Row = 0;
};

// Where the two selectors sit in the teacher and class frame (twips of the
// frame, the same on both consoles); the pictures' places are the panel's.
struct TeacherClassFrameLayout {
    int TeacherComboLeft = 990, TeacherComboTop = 240;
    int ClassComboLeft = 990, ClassComboTop = 790;
};

// The teacher and class selectors of both console windows (index by
// ConsoleWindow) and the state the system-settings login keeps for the run.
struct SelectorState {
    // Both teacher selectors list the same entries: the empty one first,
    // then each teacher in use in row order.
    QList<TeacherEntry> TeacherEntries{TeacherEntry{}};
    // The entry each window's selector shows (-1 none).
    std::array<int, 2> TeacherComboIndex{0, 0};
    // Both class selectors list the classes of the current teacher (with an
    // empty entry first for the public classes); whether each console's
    // selector can be opened is in the panel model. The lists and the
    // entries shown are refilled together (FillClassCombos).
    QStringList ClassComboItems;
    std::array<int, 2> ClassComboIndex{-1, -1};
    // 255: the next selection handling of that kind returns at once (a
    // selection put back by code).
    quint8 SkipTeacherComboClick = 0;
    quint8 SkipClassComboClick = 0;
    // From the main window's loading until its first activation; its
    // teacher selector ignores selections meanwhile.
    bool MainFormLoading = false;
    // A level-1 or level-2 login lets the system settings open without a
    // login until the option record is loaded again.
    bool SettingsLoginRemembered = false;
    // "*" while the system-settings page is shown on the consoles.
    QString ItemFrame99Tag;
    // The tooltips of the teacher and class pictures (both consoles).
    QString TeacherImageTip;
    QString ClassImageTip;
    TeacherClassFrameLayout FrameLayout;
};
