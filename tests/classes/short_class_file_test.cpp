// A class picked in the main window's selector on the started console, from
// class files of fewer rows than the lab has seats (a 40-student class, a
// class kept from a 64-seat lab in an 80-seat one): the names the file
// holds reach the seats, the rest stay empty, and nothing calls the file
// damaged. A file that breaks off inside its rows still is.
#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/teacher_class_frame.h"
#include "seatmap/seat_controls.h"
#include "support/running_console.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// A class file of `rows` students named S1, S2, ... as the console writes
// one: four quoted values a student, each on its own CR LF line.
QByteArray classFile(int rows)
{
    QByteArray bytes;
    for (int row = 1; row <= rows; ++row)
        bytes += "\"S" + QByteArray::number(row) + "\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    return bytes;
}

struct Case {
    int rows;
    int seats;
    QByteArray tail; // appended to the rows
    int names;       // students named once loaded
    bool damaged;
};

class ShortClassFile : public ::testing::TestWithParam<Case> {};

TEST_P(ShortClassFile, FillsTheRowsItHoldsAndIsDamagedOnlyWhenBroken)
{
    const Case &k = GetParam();
    RunningConsole rc(k.seats);
    ASSERT_TRUE(rc.started());
    Console &c = rc.console();
    QStringList messages;
    c.messageResponder = [&](const MessageRequest &m) {
        messages.append(m.text);
        return int(MsgOk);
    };
    const QString folder = c.folders.ClassFolder + QStringLiteral("/Public");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/4C.Class"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(classFile(k.rows) + k.tail);
    file.close();

    FillClassCombos(c, QString(), ClassCombosOfConsoles);
    c.mainwinState.selectors.MainFormLoading = false;
    MainForm &main = *c.mainwin.MainWindow;
    main.show();
    QComboBox *classes = main.TeacherClass()->ClassCombo();
    ASSERT_EQ(classes->findText(QStringLiteral("4C")), 1);
    classes->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    while (classes->currentIndex() < 1)
        QApplication::sendEvent(classes, &down);
    QApplication::processEvents();
    ASSERT_EQ(c.core.CurrentClass, QStringLiteral("4C"));

    const QStringList kept = QDir(folder).entryList({QStringLiteral("4C.Class.damaged-*")}, QDir::Files);
    EXPECT_EQ(kept.size(), k.damaged ? 1 : 0);
    EXPECT_EQ(messages.isEmpty(), !k.damaged) << messages.join(u'|').toStdString();
    auto nameOf = [&](int student) {
        return student >= 1 && student <= k.names ? QStringLiteral("S%1").arg(student) : QString();
    };
    for (int student = 1; student <= k.seats; ++student)
        EXPECT_EQ(c.classes.Students[size_t(student)].Name, nameOf(student)) << student;
    for (int seat = 1; seat <= k.seats; ++seat) {
        const SeatControl &plate = c.seats.controls.at(SeatElement::StdNameLabel, seat);
        EXPECT_EQ(plate.Visible ? plate.Caption : QString(), nameOf(c.seats.SeatInfo[size_t(seat)].StudentNo)) << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RowsAndSeats, ShortClassFile,
    ::testing::Values(Case{40, 64, {}, 40, false}, Case{64, 64, {}, 64, false}, Case{40, 80, {}, 40, false},
                      Case{64, 80, {}, 64, false},
                      // Ending inside a student's values: the name is kept.
                      Case{40, 80, "\"S41\"\r\n\"\"\r\n", 41, false},
                      // A line that is not a quoted value is damage.
                      Case{40, 64, "S41\r\n", 40, true}),
    [](const ::testing::TestParamInfo<Case> &info) {
        return "Rows" + std::to_string(info.param.rows) + "Seats" + std::to_string(info.param.seats)
            + (info.param.tail.isEmpty() ? "" : info.param.damaged ? "Broken" : "PartRow");
    });

} // namespace
