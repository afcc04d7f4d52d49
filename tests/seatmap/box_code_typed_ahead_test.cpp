// Box codes typed with Enter on the started console: the page names the
// channels the audio sources hold, and a code on one of them raises the
// console's own question. While the teacher types on, the question waits:
// the codes typed ahead go into the next seats' boxes as typed, none of them
// answers it, and it appears once the typing pauses, answered by the key
// after the pause.
#include "boxcmd/channel_info_file.h"
#include "core/main_windows_state.h"
#include "core/msg_box_form.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "platform/typed_ahead_keys.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_pages.h"
#include "seatmap/seat_settings_files.h"
#include "seatmap/seatmap_state.h"
#include "support/fake_host_console.h"
#include "support/run_events.h"
#include "support/seat_map_input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using E = SeatElement;

// A key typed into whatever has the focus (in the box while it is up), as
// the keyboard gives it.
void typeKey(Qt::Key key)
{
    QWidget *box = QApplication::activeModalWidget();
    QWidget *focus = box ? box->focusWidget() : QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString(QChar(key));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &release);
}
} // namespace

TEST(BoxCodesTypedAhead, AQuestionRaisedWhileTheTeacherTypesWaitsForAPauseAndTheCodesTypedAheadLand)
{
    FakeHostConsole lab;
    lab.writeLab(4, 2, {});
    Console &c = lab.console();
    // The music CD holds channel 12 of the source panel.
    auto &setup = c.settings.ChannelSetup;
    setup.fill({});
    setup[2] = {1, 1};
    setup[12] = {1, 6};
    SaveChannelInfo(c);
    // Three seats in the order Enter walks the page: up the first column.
    const int walk[] = {57, 49, 41};
    for (int seat : walk)
        c.seats.SeatLocate[seat] = {QStringLiteral("1"), QString::number(seat)};
    ASSERT_TRUE(SaveSiteLocate(c, PageSaveForced));
    ASSERT_EQ(lab.start(), StartupResult::Running);
    InstallMessageBoxWindow(c); // the console's own box, answered by keys
    showSettingsPage(c, BoxCodesPage, LoadBoxCodePanel);
    seatMapOf(c).syncWithModel();
    // The page says which channels the sources hold.
    ASSERT_TRUE(runEventsUntil([&] {
        return c.mainwin.MainWindow->StatusPanel(1)->text() ==
               QStringLiteral("  Channels of the audio sources: 2, 12");
    })) << c.mainwin.MainWindow->StatusPanel(1)->text().toStdString();

    auto *first = qobject_cast<QLineEdit *>(seatMapOf(c).childFor(E::A_CodeText1, walk[0]));
    ASSERT_NE(first, nullptr);
    first->window()->activateWindow();
    first->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == first; }));

    // "12", Enter, "3", Enter, 40 ms a key: the question the first code
    // raises waits while the teacher types on.
    QString asked;
    qint64 askedAt = -1;
    bool askedWhileTyping = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<MsgBoxForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        askedAt = lab.app.clock().tickCount();
        asked = box->findChild<QLabel *>(QStringLiteral("Meslabel"))->text();
        typeKey(Qt::Key_Return); // read, and answered
    });
    watch.start();
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Return, Qt::Key_3, Qt::Key_Return}) {
        typeKey(key);
        askedWhileTyping = askedWhileTyping || !asked.isEmpty();
        lab.app.clock().advance(40);
        QApplication::processEvents();
    }
    EXPECT_FALSE(askedWhileTyping) << "no question in the middle of the typing";
    const qint64 lastKeyAt = lab.app.clock().tickCount() - 40;
    EXPECT_EQ(c.seats.controls.at(E::A_CodeText1, walk[1]).Caption, QStringLiteral("3"))
        << "the code typed ahead is in the next seat's box at once";
    lab.app.clock().advance(600);
    ASSERT_TRUE(runEventsUntil([&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); }));

    EXPECT_GE(askedAt - lastKeyAt, TypedAheadKeys::RunGapMs) << "asked once the typing paused";
    EXPECT_EQ(asked, c.texts.value("MStr_CnannelLocatedMusicUse_1") + QStringLiteral("12") +
                         c.texts.value("MStr_CnannelLocatedMusicUse_2"));
    EXPECT_EQ(c.seats.controls.at(E::A_CodeText1, walk[0]).Caption, QStringLiteral("12"))
        << "the Enter after the pause answered OK";
    EXPECT_TRUE(c.seatmap.ChannelCodeEdited[12]);
    EXPECT_EQ(c.seats.controls.at(E::A_CodeText1, walk[1]).Caption, QStringLiteral("3"));
    EXPECT_TRUE(c.seats.controls.at(E::A_CodeText1, walk[2]).Caption.isEmpty());
    EXPECT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == seatMapOf(c).childFor(E::A_CodeText1, walk[2]); }))
        << "the focus is in the box after the last code typed: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
}
