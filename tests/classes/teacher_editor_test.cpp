// The teacher editor's rules: the rows it fills and clears, the list and
// its states, the passwords, the folders a delete may remove, and the two
// files it writes, byte for byte.
#include "classes/teacher_editor.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/program_folders.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "support/modal_answerer.h"
#include "support/prompt_answers.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Fixture for the teacher editor. It sets up and creates the program folders, then loads the work
// drive and teacher info before any editor is built. Every message is recorded and answered with
// answer, which a test can switch to MsgCancel.
class TeacherEditorTest : public ::testing::Test {
protected:
    TeacherEditorTest()
    {
        Console &console = c();
        ApplyMessageTexts(console, 2);
        SetProgramFolders(console);
        CreateProgramFolders(console);
        LoadWorkDriver(console);
        LoadTeacherInfo(console);
        console.messageResponder = [this](const MessageRequest &request) {
            messages.append(request.text);
            return answer;
        };
    }
    Console &c() { return t.console(); }
    // A teacher added through New and Save.
    void add(TeacherEditor &editor, const QString &name, const QString &password = {}, const QString &lesson = {})
    {
        editor.startNew();
        editor.name = name;
        editor.lesson = lesson;
        editor.password = password;
        editor.save();
    }
    // Returns the position of a name in editor.list, or -1 when it is absent.
    int indexOf(const TeacherEditor &editor, const QString &name)
    {
        for (int i = 0; i < editor.list.size(); ++i) {
            if (editor.list[i].name == name)
                return i;
        }
        return -1;
    }
    QByteArray vod() { return t.readFile(QStringLiteral("Class/Teacher_VOD.txt")); }
    // Builds a path below ExImFolder, where each teacher's export folders live.
    QString exim(const QString &rest) { return c().folders.ExImFolder + QLatin1Char('/') + rest; }

    TestConsole t;
    QStringList messages;
    int answer = MsgOk;
};

} // namespace

// Names are trimmed; passwords keep their inner blanks. Each teacher takes the lowest free row,
// and the VOD file lists rows in order, while editor.list is sorted by name.
TEST_F(TeacherEditorTest, NewTeachersTakeTheLowestFreeRowAndTheVodFileFollowsRowOrder)
{
    TeacherEditor editor(c());
    editor.activate();
    add(editor, QStringLiteral("  Mia "), QStringLiteral("pw 1"));
    add(editor, QStringLiteral("Al"));
    add(editor, QStringLiteral("Zoe"), QStringLiteral("z"));
    EXPECT_EQ(vod(), QByteArray("Mia/pw 1\r\nAl/\r\nZoe/z\r\n"));
    EXPECT_EQ(c().core.TeacherCount, 3);
    QStringList names;
    for (const auto &entry : editor.list)
        names.append(entry.name);
    EXPECT_EQ(names, QStringList({"Al", "Mia", "Zoe"})) << "the list is alphabetical";

    // Mia's row 1 is freed and taken by the next teacher, first in the file.
    editor.select(indexOf(editor, QStringLiteral("Mia")));
    // The delete prompt is answered with Mia's password surrounded by blanks. That answer is
    // accepted: the VOD file loses her line and she is asked only once.
    ModalAnswerer<AskForm> prompt(answerPrompt(QStringLiteral(" pw 1 ")));
    editor.remove();
    EXPECT_EQ(prompt.shown(), 1);
    EXPECT_EQ(vod(), QByteArray("Al/\r\nZoe/z\r\n"));
    // Bea takes the row Mia freed, so she comes first in the file and Teachers[1][2] holds her
    // name.
    add(editor, QStringLiteral("Bea"), QStringLiteral("b"));
    EXPECT_EQ(vod(), QByteArray("Bea/b\r\nAl/\r\nZoe/z\r\n"));
    EXPECT_EQ(c().core.Teachers[1][2].toText(), QStringLiteral("Bea"));
    EXPECT_TRUE(editor.listChanged);
    EXPECT_TRUE(editor.tableChanged);
}

// TeacherInfo.Par holds 100 rows of quoted text cells and bare numbers. A new row takes the
// trimmed lesson and keeps the password's trailing blank. Deleting with "MuseKin" empties the row
// except its last two cells and removes Lee's folders.
TEST_F(TeacherEditorTest, TheNewRowAndTheDeletedRowInTeacherInfoPar)
{
    c().options.OptDispSiteLocate = 1;
    TeacherEditor editor(c());
    editor.activate();
    add(editor, QStringLiteral("Lee"), QStringLiteral("k "), QStringLiteral(" Maths "));
    editor.unload();
    // Each text cell is a quoted value on its own CR LF line.
    const auto quoted = [](const QString &text) { return '"' + text.toLatin1() + "\"\r\n"; };
    QByteArray row1 = "\"*\"\r\n\"Lee\"\r\n\"Maths\"\r\n\"\"\r\n\"k \"\r\n4\r\n4635\r\n200\r\n1\r\n1\r\n1\r\n1\r\n";
    const QString cRoot = t.folder() + QStringLiteral("/C");
    row1 += quoted(cRoot) + quoted(cRoot); // class list and second export folder
    for (const char *sub : {"Call", "Call", "Add", "Add", "Score", "Score", "Rec", "Rec"})
        row1 += quoted(exim(QStringLiteral("Lee/") + QLatin1String(sub)));
    row1 += "1\r\n1\r\n";
    row1 += quoted(exim(QStringLiteral("Lee/Work"))) + quoted(exim(QStringLiteral("Lee/Rating"))) + quoted(cRoot)
            + quoted(exim(QStringLiteral("Lee/Voice")));
    row1 += "\"?(1)\"\r\n\"?(2)\"\r\n";
    // The layout of an unused row: five empty texts, seven zeros, ten empty texts, two zeros, four
    // empty texts and two empty lines.
    QByteArray emptyRow = "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    for (int i = 13; i <= 22; ++i)
        emptyRow += "\"\"\r\n";
    emptyRow += "0\r\n0\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\r\n\r\n";
    QByteArray expected = row1;
    // Rows 2 to 100 are all unused.
    for (int row = 2; row <= 100; ++row)
        expected += emptyRow;
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), expected);
    EXPECT_TRUE(QDir(exim(QStringLiteral("Lee/Call"))).exists());
    // A teacher was added: the teacher selectors list it.
    ASSERT_EQ(c().mainwinState.selectors.TeacherEntries.size(), 2);
    EXPECT_EQ(c().mainwinState.selectors.TeacherEntries[1].Name, QStringLiteral("Lee"));

    // Deleted: every cell emptied but the two spare folder cells.
    TeacherEditor again(c());
    again.activate();
    again.select(0);
    ModalAnswerer<AskForm> prompt(answerPrompt(QStringLiteral("MuseKin")));
    again.remove();
    again.unload();
    QByteArray deletedRow = emptyRow;
    // The two empty lines at the end of the row are replaced by the two spare cells, which the
    // delete leaves in place.
    deletedRow.chop(4);
    deletedRow += "\"?(1)\"\r\n\"?(2)\"\r\n";
    EXPECT_EQ(t.readFile(QStringLiteral("Class/TeacherInfo.Par")), deletedRow + expected.mid(row1.size()));
    EXPECT_EQ(vod(), QByteArray());
    EXPECT_FALSE(QDir(exim(QStringLiteral("Lee"))).exists());
    EXPECT_FALSE(QDir(c().folders.ClassFolder + QStringLiteral("/Lee")).exists());
}

// Each refused Save raises exactly one message and keeps the New mode, with focus on the name. The
// loop cancels before the next case. Duplicates are found after trimming, while "lee" is a
// different teacher from "Lee".
TEST_F(TeacherEditorTest, SaveRefusesEmptyDuplicateAndUnstorableNames)
{
    TeacherEditor editor(c());
    editor.activate();
    add(editor, QStringLiteral("Lee"));
    struct Case {
        const char *name;
        const char *password;
        const char *message;
    };
    const Case cases[] = {
        {"   ", "", "The name field is empty."},
        {" Lee ", "", "Duplicate teacher name."},
        {"..", "", "The following characters are not allowed:"},
        {"a/b", "", "The following characters are not allowed:"},
        {"Kim", "say \"hi\"", "The following characters are not allowed:"},
        // English keeps its texts in Windows-1252: no substitute byte stands
        // for a name in TeacherInfo.Par.
        {"王老师", "", "The language in use cannot store these characters: 王老师"},
        {"Ann", "密码", "The language in use cannot store these characters: 密码"},
        // Longer than a folder name can be.
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "", "The following characters are not allowed:"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        messages.clear();
        add(editor, QString::fromUtf8(k.name), QString::fromUtf8(k.password));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(k.message))) << messages[0].toStdString();
        EXPECT_EQ(editor.mode, TeacherEditor::Mode::New) << "the editing goes on";
        EXPECT_EQ(editor.focus, TeacherEditor::Focus::NameText);
        editor.cancel();
    }
    EXPECT_EQ(c().core.TeacherCount, 1);
    // A folder that cannot be made is said, and no teacher is added.
    const QString blocked = exim(QStringLiteral("Ida"));
    QFile(blocked).open(QIODevice::WriteOnly); // a file where the folder belongs
    messages.clear();
    add(editor, QStringLiteral("Ida"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Folder set up failure.")});
    EXPECT_EQ(editor.mode, TeacherEditor::Mode::New);
    editor.cancel();
    EXPECT_EQ(c().core.TeacherCount, 1);
    QFile::remove(blocked);
    // Letter case makes another teacher.
    add(editor, QStringLiteral("lee"));
    EXPECT_EQ(c().core.TeacherCount, 2);
    // The name box refuses the characters a file name cannot hold.
    messages.clear();
    // The name box refuses '?' with one message and takes 'x' without one.
    EXPECT_FALSE(editor.acceptNameKey(QLatin1Char('?')));
    EXPECT_TRUE(editor.acceptNameKey(QLatin1Char('x')));
    EXPECT_EQ(messages.size(), 1);
}

// A selected password shows padded with '?' to 20 characters: "a?b" plus 17. Modify then has to
// check the real password. A cancelled prompt and the master password both keep Browse; only the
// stored password, blanks aside, opens Modify.
TEST_F(TeacherEditorTest, ModifyAsksThePasswordAndKeepsItWhole)
{
    TeacherEditor editor(c());
    editor.activate();
    add(editor, QStringLiteral("Lee"), QStringLiteral("a?b"));
    editor.select(0);
    EXPECT_EQ(editor.password, QStringLiteral("a?b") + QString(17, QLatin1Char('?'))) << "20 asterisks masked";
    EXPECT_TRUE(editor.passwordMasked);

    ModalAnswerer<AskForm> prompt(answerPrompt(std::nullopt));
    editor.modify(); // the prompt cancelled
    EXPECT_EQ(editor.mode, TeacherEditor::Mode::Browse);
    prompt.answerWith(answerPrompt(QStringLiteral("MuseKin")));
    editor.modify(); // the master password only deletes
    EXPECT_EQ(editor.mode, TeacherEditor::Mode::Browse);
    EXPECT_EQ(messages.last(), QStringLiteral("Password error."));
    prompt.answerWith(answerPrompt(QStringLiteral(" a?b ")));
    editor.modify();
    ASSERT_EQ(editor.mode, TeacherEditor::Mode::Modify);
    EXPECT_TRUE(editor.nameLocked);
    EXPECT_FALSE(editor.passwordMasked);
    EXPECT_EQ(editor.password, QStringLiteral("a?b")) << "the stored password, question mark and all";
    editor.lesson = QStringLiteral(" Art ");
    editor.save();
    // Cell 5 keeps the password as stored, and cell 3 takes the trimmed lesson.
    EXPECT_EQ(c().core.Teachers[1][5].toText(), QStringLiteral("a?b"));
    EXPECT_EQ(c().core.Teachers[1][3].toText(), QStringLiteral("Art"));
    EXPECT_EQ(vod(), QByteArray("Lee/a?b\r\n"));
    EXPECT_TRUE(editor.listChanged) << "the add before changed the list";

    // Without passwords nothing is asked.
    c().options.OptIgnorePassword = true;
    // No answer is prepared. An unchanged shown() count proves OptIgnorePassword skipped the
    // prompt.
    prompt.answerWith({});
    const int asked = prompt.shown();
    editor.modify();
    EXPECT_EQ(editor.mode, TeacherEditor::Mode::Modify);
    EXPECT_EQ(prompt.shown(), asked);
}

// Sample teachers of both languages are refused. Rows with an empty name or ".." are deleted
// without removing ClassFolder, or the Other folders below ClassFolder and ExImFolder.
TEST_F(TeacherEditorTest, DeleteKeepsSamplesAndNeverLeavesTheTeachersOwnFolders)
{
    c().options.OptIgnorePassword = true;
    // Rows put there by an edited file: an empty name and "..".; then the
    // sample teachers of both languages.
    for (const auto &[row, name] :
         {std::pair{1, QString()}, std::pair{2, QStringLiteral("..")}, std::pair{3, QStringLiteral("Sample Teacher")},
          std::pair{4, QStringLiteral("範例老師")}}) {
        // Cell 1 "*" marks a row in use and cell 2 holds the name, as in the file row built above.
        c().core.Teachers[size_t(row)][1] = SettingsCell::text(QStringLiteral("*"));
        c().core.Teachers[size_t(row)][2] = SettingsCell::text(name);
    }
    // Set by hand to match the four rows written directly.
    c().core.TeacherCount = 4;
    const QString keep = c().folders.ClassFolder + QStringLiteral("/Other");
    ASSERT_TRUE(QDir().mkpath(keep));
    ASSERT_TRUE(QDir().mkpath(exim(QStringLiteral("Other"))));
    TeacherEditor editor(c());
    editor.activate();
    for (const QString &sample : {QStringLiteral("Sample Teacher"), QStringLiteral("範例老師")}) {
        messages.clear();
        editor.select(indexOf(editor, sample));
        editor.remove();
        EXPECT_EQ(messages, QStringList{QStringLiteral("Demo teacher -- Deletion prohibited.")}) << sample.toStdString();
        EXPECT_EQ(c().core.TeacherCount, 4);
    }
    for (const QString &name : {QString(), QStringLiteral("..")}) {
        editor.select(indexOf(editor, name));
        editor.remove();
    }
    EXPECT_EQ(c().core.TeacherCount, 2);
    EXPECT_TRUE(QDir(keep).exists());
    EXPECT_TRUE(QDir(exim(QStringLiteral("Other"))).exists());
    EXPECT_TRUE(QFile::exists(c().folders.ClassFolder));
    // Cancel on the question deletes nothing.
    answer = MsgCancel;
    editor.select(0);
    editor.remove();
    EXPECT_EQ(c().core.TeacherCount, 2);
}

// Buttons follow the teacher count. With no teachers only New is on, and with 100 rows New is off.
// The console's trimmed teacher is selected. After a delete, New is on again, nothing is selected
// and the name is cleared.
TEST_F(TeacherEditorTest, BrowseStateFollowsTheCount)
{
    TeacherEditor empty(c());
    empty.activate();
    EXPECT_FALSE(empty.enabled.deleteButton);
    EXPECT_FALSE(empty.enabled.modifyButton);
    EXPECT_TRUE(empty.enabled.newButton);
    for (int row = 1; row <= 100; ++row) {
        c().core.Teachers[size_t(row)][1] = SettingsCell::text(QStringLiteral("*"));
        // Zero-padded names T001 to T100 sort in the same order as their rows.
        c().core.Teachers[size_t(row)][2] = SettingsCell::text(QStringLiteral("T%1").arg(row, 3, 10, QLatin1Char('0')));
    }
    c().core.TeacherCount = 100;
    c().core.CurrentTeacher = QStringLiteral(" T050 ");
    TeacherEditor full(c());
    full.activate();
    EXPECT_FALSE(full.enabled.newButton);
    EXPECT_EQ(full.list[full.selected].name, QStringLiteral("T050")) << "the console's teacher is selected";
    EXPECT_TRUE(full.enabled.deleteButton);
    c().options.OptIgnorePassword = true;
    full.remove();
    EXPECT_TRUE(full.enabled.newButton);
    EXPECT_EQ(full.selected, -1);
    EXPECT_TRUE(full.name.isEmpty());
}
