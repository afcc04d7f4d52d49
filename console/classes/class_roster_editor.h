#pragma once

#include "classes/roster_grid.h"
#include "core/class_roster.h"

#include <QString>
#include <QStringList>

class Console;
class QWidget;

// The rules of the class roster window (ClassForm) as data: the teacher and
// class lists, which buttons are enabled, the edit state, and the window's
// own copy of the roster that the grid edits. The window forwards clicks
// here and draws what these fields say. The console's roster and seats are
// touched only when a class of the console is saved or the list changed.
class ClassRosterEditor {
public:
    // RosterEditState values.
    enum : quint8 { Browse = 0, NewClass = 1, ModifyClass = 3, ImportedRoster = 4 };
    // New and Import stop at this many listed classes.
    static constexpr int MaxClasses = 50;

    explicit ClassRosterEditor(Console &console);

    // The parent of the file dialogs.
    QWidget *dialogParent = nullptr;

    // TeacherCombo: an empty entry, then the names of the teachers in use
    // (sorted), each with its row of the teacher table.
    QStringList TeacherEntries;
    QList<int> TeacherRowsOfEntries;
    int TeacherIndex = -1;
    QString LessonText;
    // ClassList (sorted) and its selection, -1 none.
    QStringList ClassList;
    int ClassIndex = -1;

    struct Enabled {
        bool TeacherFrame = true, ClassFrame = true, ClassList = false;
        bool New = false, Import = false, Export = false, Delete = false, Modify = false;
        bool Update = false, Cancel = false;
    } enabled;

    quint8 RosterEditState = Browse;
    QString ClassTeacherName;
    QString ClassTeacherPassword;
    QString NewClassName;
    int SavedClassIndex = -1;
    bool ClassListChanged = false;
    bool ClassFormLoading = true;
    bool ClassFormFirstActivate = true;
    bool IgnoreNextListClick = false;

    Roster roster{};
    RosterGrid grid;

    QString selectedClass() const { return ClassIndex >= 0 ? ClassList.value(ClassIndex) : QString(); }

    // The window's events.
    void Load();
    void Activate();
    void TeacherChosen(int index);
    // A click in the class list, or the program choosing an entry.
    void SelectClass(int index);
    void NewClicked();
    void ModifyClicked();
    void UpdateClicked();
    void CancelClicked();
    void DeleteClicked();
    void ImportClicked();
    void ExportClicked();
    // The window closes (Close, its close box, or the console's shutdown).
    void Unload();

private:
    bool teacherMatches() const;
    void showFromTop();
    void enterEditState(quint8 state);
    void backToBrowse();
    void limitButtons();
    void message(const char *key);
    void message(const QString &text);
    void waitAfterDialog();
    bool classNameAccepted(QString &name);
    void prompt(quint8 askKind);

    Console &console_;
};
