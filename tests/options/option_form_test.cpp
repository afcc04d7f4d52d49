// The options dialog's window: it shows the model, forwards clicks and
// picks, labels itself in the language picked, remembers its tab, and its
// hidden last-update line.
#include "options_fixture.h"

#include "core/advance_options.h"
#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "options/advance_option_form.h"
#include "options/options_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Looks up a control by name; qobject_cast gives null when that control is not a check box.
QCheckBox *checkBox(const AdvanceOptionForm &form, const char *name)
{
    return qobject_cast<QCheckBox *>(form.control(QString::fromLatin1(name)));
}

// Same lookup as checkBox, cast to a drop-down list.
QComboBox *list(const AdvanceOptionForm &form, const char *name)
{
    return qobject_cast<QComboBox *>(form.control(QString::fromLatin1(name)));
}

// Sends only a press, at (5, 5), with no release; sendEvent delivers it at once, so its effect is
// visible on return.
void rightClick(QWidget *widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST(OptionForm, ShowsTheModelAndForwardsTheTeachersClicks)
{
    // The speaker starts off so the talk-speaker box starts disabled, and the box count has a
    // known starting value before the pick below.
    OptionsBench bench;
    bench->options.OptSpeaker = false;
    bench->options.OptBoxNumber = 1;
    AdvanceOptionForm form(bench.console());
    form.show();
    QApplication::processEvents();
    // Showing the window and processing events runs its activation, which ends the loading state.
    EXPECT_FALSE(form.model().loading) << "shown means activated";
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VOQ option"));
    EXPECT_EQ(form.SSTab()->tabText(4), QStringLiteral("Reservation"));
    EXPECT_EQ(checkBox(form, "SpeakerCheck")->text(), QStringLiteral("Amplified speaker"));
    ASSERT_FALSE(checkBox(form, "TalkSpeakerCheck")->isEnabled());

    // Ticking the speaker enables and ticks the talk-speaker box; focus is checked only when the
    // window is active.
    checkBox(form, "SpeakerCheck")->click();
    EXPECT_TRUE(checkBox(form, "TalkSpeakerCheck")->isEnabled());
    EXPECT_TRUE(checkBox(form, "TalkSpeakerCheck")->isChecked());
    EXPECT_TRUE(form.TempText()->hasFocus() || !form.isActiveWindow());

    QComboBox *boxes = list(form, "BoxNumberCombo");
    boxes->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to follow a user's
    // pick.
    emit boxes->activated(2);
    // A changed value is marked by painting the list's base in ChangedMarkColor.
    EXPECT_EQ(boxes->palette().color(QPalette::Base), storedToQColor(ChangedMarkColor));
    EXPECT_EQ(list(form, "BoxTypeCombo")->toolTip(), QString::fromUtf8("  VOQ-KA、KAN、KB、KC  "));
    // Both controls exist but stay hidden.
    EXPECT_FALSE(form.control(QStringLiteral("UsbDriverCombo"))->isVisible());
    EXPECT_FALSE(form.control(QStringLiteral("BetterRecCheck"))->isVisible());
}

TEST(OptionForm, APickedLanguageLabelsTheWindowAndCancelRestoresIt)
{
    OptionsBench bench;
    AdvanceOptionForm form(bench.console());
    form.show();
    QApplication::processEvents();
    QComboBox *languages = list(form, "LangCombo");
    // Index 0 here gives the Chinese captions, while item 1 still reads "English".
    languages->setCurrentIndex(0);
    emit languages->activated(0);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("進階選項"));
    EXPECT_EQ(checkBox(form, "SpeakerCheck")->text(), QString::fromUtf8("擴音喇叭"));
    EXPECT_EQ(languages->itemText(1), QStringLiteral("English"));
    form.SSTab()->setCurrentIndex(3);
    // Cancel restores the English texts and the stored language 2, yet still remembers the tab
    // that was open.
    form.CancelButton()->click();
    EXPECT_EQ(bench->texts.value("MStr_Speaker"), QStringLiteral("Amplified speaker"));
    EXPECT_EQ(bench->optionDialogs.OptionLastTab, 3);
    EXPECT_EQ(bench->options.OptTextLang, 2);

    // A new form on the same console opens on the remembered tab.
    AdvanceOptionForm again(bench.console());
    EXPECT_EQ(again.SSTab()->currentIndex(), 3);
}

TEST(OptionForm, ARightClickOnOkInChineseNamesTheLastUpdate)
{
    // Traced: user 2 is named "Account two" in the staff table, so that name is joined to the note
    // with no space; users 0 and 11 give "?", and language 2 shows no line at all.
    struct Case {
        int language;
        int user;
        QString line; // empty: the line stays hidden
    } cases[] = {
        {1, 2, QString::fromUtf8("[ 最後更新 ]   Account twomoved the seats")},
        {1, 0, QString::fromUtf8("[ 最後更新 ]   ?")},
        {1, 11, QString::fromUtf8("[ 最後更新 ]   ?")},
        {2, 2, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        OptionsBench bench;
        bench->options.OptTextLang = quint8(c.language);
        bench->options.OptLastUpdateUser = qint16(c.user);
        bench->options.OptLastUpdateText = QStringLiteral("moved the seats");
        bench->runtime.StaffAccountTable[2] = QStringLiteral("Account two");
        AdvanceOptionForm form(bench.console());
        form.show();
        QApplication::processEvents();
        EXPECT_FALSE(form.LastLabel()->isVisible());
        // The second right click must leave the label as the first one set it.
        rightClick(form.SetButton());
        rightClick(form.SetButton());
        EXPECT_EQ(form.LastLabel()->isVisible(), !c.line.isEmpty());
        if (!c.line.isEmpty()) {
            EXPECT_EQ(form.LastLabel()->text(), c.line) << "once per opening";
        }
        EXPECT_TRUE(form.isVisible()) << "a right click is no OK";
        form.reject();
    }
}

TEST(OptionForm, TheLastUpdateLineSavesACopyOfTheOptionNote)
{
    OptionsBench bench;
    Console &c = bench.console();
    QString asked;
    QString target = bench.t.folder() + QStringLiteral("/note.txt");
    // Records the folder and filter the save dialog is asked with and answers with target; an
    // empty target is taken as cancel.
    c.saveFileResponder = [&](const QString &folder, const QString &filter, const QString &) {
        asked = folder + QLatin1Char('|') + filter;
        return target;
    };
    // Set so the asked folder can be checked as "/lists".
    c.folders.ClassListFolder = QStringLiteral("/lists");
    AdvanceOptionDialog &d = bench.open();

    // No note file exists yet, so export returns false and writes nothing.
    EXPECT_FALSE(d.exportOptionNote()) << "no note file: nothing written";
    EXPECT_FALSE(QFile::exists(target));

    QDir().mkpath(c.folders.AviFolder);
    QFile note(c.folders.AviFolder + QStringLiteral("/AdvanceOper.Dat"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    // Mixed endings: CR LF, a bare LF and no final ending; the copy must end every line, the last
    // one included, with CR LF.
    note.write("first line\r\nsecond\nlast without end");
    note.close();
    EXPECT_TRUE(d.exportOptionNote());
    EXPECT_EQ(asked, QStringLiteral("/lists|All Files (*.*);;Text Files (*.txt)"));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("first line\r\nsecond\r\nlast without end\r\n"));

    // An empty answer from the responder counts as a cancel.
    target.clear();
    EXPECT_FALSE(d.exportOptionNote()) << "cancelled";

    // A FIFO in the note's place is left alone at once: nothing waits for a
    // writer, nothing is written.
    target = bench.t.folder() + QStringLiteral("/from-fifo.txt");
    ASSERT_TRUE(note.remove());
    // Opening a FIFO for reading blocks until a writer comes, so the time bound below catches any
    // plain read of the note.
    ASSERT_EQ(::mkfifo(QFile::encodeName(note.fileName()).constData(), 0600), 0);
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(d.exportOptionNote());
    // 1500 ms leaves room over the 500 ms pause and still catches a block.
    EXPECT_LT(took.elapsed(), 1500) << "the 500 ms pause only";
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
