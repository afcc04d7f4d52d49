// Box codes typed with Enter on the started console: the page names the
// channels the audio sources hold, and a code on one of them raises the
// console's own question while the teacher types on. The keys typed on before the teacher could see it never answer
// it or land in the next seats; a key after a pause does answer it.
#include "boxcmd/channel_info_file.h"
#include "core/main_windows_state.h"
#include "core/msg_box_form.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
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

void typeDigits(const QString &digits)
{
    for (QChar d : digits)
        typeKey(Qt::Key(Qt::Key_0 + d.digitValue()));
}

} // namespace

TEST(BoxCodesTypedAhead, AQuestionRaisedWhileTheTeacherTypesTakesOnlyTheKeysAfterAPause)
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
    for (int seat = 1; seat <= 3; ++seat)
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

    auto *first = qobject_cast<QLineEdit *>(seatMapOf(c).childFor(E::A_CodeText1, 1));
    ASSERT_NE(first, nullptr);
    first->window()->activateWindow();
    first->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == first; }));

    // The question is up while the teacher types "3", Enter for the next
    // seat; then the teacher pauses, reads it and presses Enter.
    QString asked;
    bool openAfterTypedAhead = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<MsgBoxForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        watch.stop();
        asked = box->findChild<QLabel *>(QStringLiteral("Meslabel"))->text();
        typeDigits(QStringLiteral("3"));
        typeKey(Qt::Key_Return);
        openAfterTypedAhead = QApplication::activeModalWidget() == box && box->isVisible();
        lab.app.clock().advance(600);
        typeKey(Qt::Key_Return);
    });
    watch.start();
    typeDigits(QStringLiteral("12"));
    typeKey(Qt::Key_Return);
    ASSERT_TRUE(runEventsUntil([&] { return !asked.isEmpty() && !QApplication::activeModalWidget(); }));

    EXPECT_EQ(asked, c.texts.value("MStr_CnannelLocatedMusicUse_1") + QStringLiteral("12") +
                         c.texts.value("MStr_CnannelLocatedMusicUse_2"));
    EXPECT_TRUE(openAfterTypedAhead) << "the keys typed on did not answer the question";
    EXPECT_EQ(c.seats.controls.at(E::A_CodeText1, 1).Caption, QStringLiteral("12"))
        << "the Enter after the pause answered OK";
    EXPECT_TRUE(c.seatmap.ChannelCodeEdited[12]);
    EXPECT_TRUE(c.seats.controls.at(E::A_CodeText1, 2).Caption.isEmpty()) << "the typed-ahead code landed nowhere";
    EXPECT_TRUE(c.seats.controls.at(E::A_CodeText1, 3).Caption.isEmpty());
}
