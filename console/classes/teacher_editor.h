#pragma once

#include <QByteArray>
#include <QList>
#include <QString>


class Console;

// The teacher editor (TeacherForm) apart from its window: the teacher list
// in alphabetical order, the browse, new and modify states, the rows of the
// teacher table it writes, and Teacher_VOD.txt. Every change is in the
// teacher table at once; TeacherInfo.Par is written when the editor is
// unloaded after a change.
class TeacherEditor {
public:
    enum class Mode { Browse, New, Modify };
    // Where the keyboard goes after an action.
    enum class Focus { TempText, NameText, LessonText, MemoText, PasswordText, UpdateButton };

    struct Entry {
        QString name;
        int row = 0;
    };

    // Loads the list from the rows in use.
    explicit TeacherEditor(Console &console);

    // The first activation: browse state, the console's teacher selected.
    void activate();
    void select(int index);
    void cancel();
    void startNew();
    void modify();
    void save();
    void remove();
    // The unload: TeacherInfo.Par written when the table changed; after a
    // teacher was added or deleted the console has no teacher and no class
    // chosen and the seat map is reset.
    void unload();
    // A key typed into the name box: false (and the message) for one of the
    // characters a file name cannot hold.
    bool acceptNameKey(QChar key);

    QList<Entry> list;
    int selected = -1;
    Mode mode = Mode::Browse;
    QString name, lesson, memo, password;
    bool passwordMasked = true;
    bool nameLocked = false;
    struct Enabled {
        bool list = true, newButton = true, deleteButton = false, modifyButton = false;
        bool update = false, cancel = false;
        bool boxes = false; // name, lesson, memo and password
    } enabled;
    bool listChanged = false;
    bool tableChanged = false;
    Focus focus = Focus::TempText;

private:
    void fillFromSelection();
    void sortList();
    bool passwordAccepted(bool orMaster);
    bool storable();
    int writeNewRow(const QString &trimmedName);

    Console &console_;
    QString storedPassword_;
};

// Teacher_VOD.txt: "name/password" of each row in use, in row order, CR LF,
// in the ANSI code page.
QByteArray FormatTeacherVod(Console &console);
// Writes it whole into the class folder; false (and the old file kept)
// when it cannot be written.
bool WriteTeacherVod(Console &console);
