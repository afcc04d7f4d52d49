// The maintenance of the media folder, opened by free source item 3 of the
// running console: files added with their memos, memos rewritten, files
// deleted with their memos, and the failures the teacher is told of.
#include "net_box_lab.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "mainwin/main_form.h"
#include "netbox/music_adm_form.h"
#include "support/key_input.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The panel function whose item opens the maintenance window; ContentItem is that item's number
// within the function, and openAndWork presses the two in turn.
constexpr int FreeMusicFunction = 5;
constexpr int ContentItem = 3;

// Collects the text of every entry in the delete list and sorts it, so the checks do not depend on
// the order in which the form fills the list.
QStringList listed(const MusicAdmForm &form)
{
    QStringList names;
    for (int i = 0; i < form.DelList()->count(); ++i)
        names << form.DelList()->item(i)->text();
    names.sort();
    return names;
}

// Requires exactly one entry with this exact text, or the test stops here. It scrolls the entry
// into view so its visual rectangle lies inside the viewport, then clicks its centre, so the
// form's own selection handling runs as it would for a mouse click.
void clickEntry(MusicAdmForm &form, const QString &name)
{
    const QList<QListWidgetItem *> found = form.DelList()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    form.DelList()->scrollToItem(found.front());
    clickWidget(form.DelList()->viewport(), form.DelList()->visualItemRect(found.front()).center());
}

class MusicAdm : public ::testing::Test {
protected:
    // Each test gets a box-type-5 console with seats 1 and 2 and OptPellar on. The open-file
    // dialog is replaced by a responder, and a source folder called music sits beside the media
    // folder, so adding a file copies from one folder to the other.
    void SetUp() override
    {
        // Item 3 shows with the software terminals' voice.
        lab = std::make_unique<NetBoxLab>(5, std::vector<int>{1, 2}, [](AdvanceOptions &o) { o.OptPellar = true; });
        ASSERT_TRUE(lab->start());
        // The responder records the filters the form offers and answers with whatever picked
        // holds, which is why choose sets picked before it clicks.
        c().openFileResponder = [this](const OpenFileRequest &request) {
            filters = request.filters;
            return picked;
        };
        music = lab->lab.app.folder() + QStringLiteral("/music");
        QDir().mkpath(music);
        // The index template is put into the media folder only so the tests can show it never
        // appears in the list; NOTES.TXT is an ordinary entry without a memo.
        put(QStringLiteral("indexT.htm"), "<html><body></body></html>");
        put(QStringLiteral("NOTES.TXT"), "n");
    }
    Console &c() { return lab->c(); }
    QString media(const QString &name) { return c().folders.VodFolder + QLatin1Char('/') + name; }
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile file(media(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // An unreadable or absent file reads as "<missing>", so a comparison with the expected bytes
    // fails visibly instead of matching an empty result.
    QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Writes a source file into the music folder and returns its full path for the open-file
    // answer; a failed open is not checked here.
    QString source(const QString &name, const QByteArray &bytes)
    {
        QFile file(music + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // The teacher opens the window with the free source function's item 3
    // and works in it; the item goes off once the window is closed.
    void openAndWork(const std::function<void(MusicAdmForm &)> &work)
    {
        // When the modal form shows, the work runs and Exit is always clicked afterwards, so the
        // window closes before the checks after the panel presses.
        ModalAnswerer<MusicAdmForm> window([&](MusicAdmForm &form) {
            work(form);
            form.ExitButton()->click();
        });
        ConsolePanelView &panel = *c().mainwin.MainWindow->ConsolePanel();
        ASSERT_TRUE(pressPanelButton(panel, c(), PanelWindow::Main, PanelFrameKind::Function, 0, FreeMusicFunction));
        ASSERT_TRUE(pressPanelButton(panel, c(), PanelWindow::Main, PanelFrameKind::Item, FreeMusicFunction,
                                     ContentItem));
        // The window must have shown exactly once for the one item press.
        EXPECT_EQ(window.shown(), 1);
        EXPECT_EQ(c().core.CurrentFunctionItem, 0);
    }
    // Sets the answer first, because the select button asks the responder and copies its reply
    // into the file field.
    void choose(MusicAdmForm &form, const QString &path)
    {
        picked = path;
        clickWidget(form.SelectFileButton());
    }

    std::unique_ptr<NetBoxLab> lab;
    QString music;
    QString picked;
    QStringList filters;
};

} // namespace

TEST_F(MusicAdm, AddRewriteAndDelete)
{
    const QString lesson = source(QStringLiteral("lesson1.mp3"), "first take");
    openAndWork([&](MusicAdmForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Teaching content maintain"));
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("NOTES.TXT")}) << "the template is never listed";
        EXPECT_FALSE(form.AddButton()->isEnabled());
        EXPECT_FALSE(form.DelButton()->isEnabled());

        // The dialog offers all files first, then MP3, WAV and WMA.
        choose(form, lesson);
        EXPECT_EQ(filters, QStringList({"All Files (*.*)", "MP3 Files (*.mp3)", "WAV Files (*.wav)",
                                        "WMA Files (*.wma)"}));
        EXPECT_EQ(form.AddFileText()->text(), lesson);
        EXPECT_TRUE(form.AddButton()->isEnabled());
        // The memo is typed with blanks on both sides. The memo file holds it trimmed, in quotes,
        // ending in CRLF, and is named by dropping the file name's dot: "  Unit 1  " on
        // lesson1.mp3 gives lesson1mp3.txt with "\"Unit 1\"\r\n".
        typeKeys(form.AddMemoText(), QStringLiteral("  Unit 1  "));
        clickWidget(form.AddButton());
        EXPECT_EQ(read(media(QStringLiteral("lesson1.mp3"))), QByteArray("first take"));
        EXPECT_EQ(read(media(QStringLiteral("lesson1mp3.txt"))), QByteArray("\"Unit 1\"\r\n"));
        EXPECT_EQ(listed(form), QStringList({"NOTES.TXT", "lesson1.mp3"})) << "the memo file is not listed";
        EXPECT_EQ(form.AddFileText()->text(), QString());
        EXPECT_EQ(form.AddMemoText()->text(), QString());
        EXPECT_FALSE(form.AddButton()->isEnabled());

        clickEntry(form, QStringLiteral("lesson1.mp3"));
        // Selecting an entry loads its memo without the quotes and enables Del.
        EXPECT_EQ(form.DelMemoText()->text(), QStringLiteral("Unit 1"));
        EXPECT_TRUE(form.DelButton()->isEnabled());
        // Rewriting with a cleared memo still writes the memo file, as an empty pair of quotes.
        form.DelMemoText()->clear();
        clickWidget(form.FreshMemoButton());
        EXPECT_EQ(read(media(QStringLiteral("lesson1mp3.txt"))), QByteArray("\"\"\r\n"));

        // The same name again replaces the file without asking; an empty
        // memo leaves the memo file as it was.
        choose(form, source(QStringLiteral("lesson1.mp3"), "second take"));
        clickWidget(form.AddButton());
        EXPECT_EQ(read(media(QStringLiteral("lesson1.mp3"))), QByteArray("second take"));
        EXPECT_EQ(read(media(QStringLiteral("lesson1mp3.txt"))), QByteArray("\"\"\r\n"));

        clickEntry(form, QStringLiteral("lesson1.mp3"));
        clickWidget(form.DelButton());
        EXPECT_FALSE(QFile::exists(media(QStringLiteral("lesson1.mp3"))));
        EXPECT_FALSE(QFile::exists(media(QStringLiteral("lesson1mp3.txt"))));
        EXPECT_EQ(listed(form), QStringList{QStringLiteral("NOTES.TXT")});
        EXPECT_FALSE(form.DelButton()->isEnabled());

        // A file without a memo goes alone.
        clickEntry(form, QStringLiteral("NOTES.TXT"));
        EXPECT_EQ(form.DelMemoText()->text(), QString());
        clickWidget(form.DelButton());
        EXPECT_EQ(listed(form), QStringList());
    });
    // None of these steps shows the teacher a message.
    EXPECT_TRUE(lab->lab.app.messages.isEmpty());
}

// A source that cannot be read and a read-only media file: the teacher is
// told, nothing else changes and the window stays usable.
TEST_F(MusicAdm, FailuresAreShown)
{
    put(QStringLiteral("kept.mp3"), "kept");
    put(QStringLiteral("keptmp3.txt"), "\"memo\"\r\n");
    // The media file is made read-only for its owner; the delete below is expected to fail on it.
    ASSERT_TRUE(QFile::setPermissions(media(QStringLiteral("kept.mp3")), QFileDevice::ReadOwner));
    openAndWork([&](MusicAdmForm &form) {
        // A choice of blanks only leaves Add disabled.
        choose(form, QStringLiteral("   "));
        EXPECT_FALSE(form.AddButton()->isEnabled()) << "blanks are no file";
        // The source does not exist, so the add fails with one message, and neither the copy nor a
        // memo file is created.
        choose(form, music + QStringLiteral("/gone.mp3"));
        typeKeys(form.AddMemoText(), QStringLiteral("memo"));
        clickWidget(form.AddButton());
        EXPECT_EQ(lab->lab.app.messages, QStringList{QStringLiteral("Adding teaching content failed.")});
        EXPECT_FALSE(QFile::exists(media(QStringLiteral("gone.mp3"))));
        EXPECT_FALSE(QFile::exists(media(QStringLiteral("gonemp3.txt"))));
        EXPECT_EQ(form.AddFileText()->text(), music + QStringLiteral("/gone.mp3")) << "the choice stays";

        // The failed delete keeps the entry selected and Del enabled, and leaves both the file and
        // its memo as they were.
        clickEntry(form, QStringLiteral("kept.mp3"));
        clickWidget(form.DelButton());
        EXPECT_EQ(lab->lab.app.messages.last(), QStringLiteral("Deleting teaching content failed."));
        EXPECT_TRUE(form.DelButton()->isEnabled());
        EXPECT_EQ(read(media(QStringLiteral("kept.mp3"))), QByteArray("kept"));
        EXPECT_EQ(read(media(QStringLiteral("keptmp3.txt"))), QByteArray("\"memo\"\r\n"));
    });
}
