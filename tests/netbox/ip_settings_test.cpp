// The IP settings and the IP publish of the system settings (items 19 and
// 20) on the running console: the fields' rules as the teacher types, and
// the host frames of a publish run byte for byte at the fake host unit.
#include "net_box_lab.h"

#include "core/ask_form.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "netbox/ip_download_form.h"
#include "netbox/ip_fields.h"
#include "netbox/ip_form.h"
#include "support/key_input.h"
#include "support/modal_answerer.h"
#include "support/panel_input.h"
#include "support/run_events.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

constexpr int SystemSettings = 99;
constexpr int IpSettingItem = 19;
constexpr int IpPublishItem = 20;
const QString OverRange = QStringLiteral("Setting over range.");


class IpSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        lab = std::make_unique<NetBoxLab>(6, std::vector<int>{1, 2, 3, 4});
        ASSERT_TRUE(lab->start());
        lab->lab.app.login.answerWith([](AskForm &ask) {
            ask.PasswordText()->setText(QStringLiteral("quintel"));
            pressKey(ask.PasswordText(), Qt::Key_Return);
        });
        pressKey(c().mainwin.MainWindow->TempText(), Qt::Key_F9);
        ASSERT_EQ(c().core.CurrentFunction, SystemSettings);
        hostBytes();
        lab->lab.app.clock().clearWaits();
    }
    Console &c() { return lab->c(); }
    QStringList &messages() { return lab->lab.app.messages; }
    bool pressItem(int item)
    {
        return pressPanelButton(*c().mainwin.MainWindow->ConsolePanel(), c(), PanelWindow::Main,
                                PanelFrameKind::Item, SystemSettings, item);
    }
    std::vector<std::string> hostBytes()
    {
        FakeHostUnit &host = lab->lab.host;
        runEventsUntil(
            [&] {
                host.collect();
                return false;
            },
            150);
        std::vector<std::string> out;
        for (const FakeHostUnit::Frame &frame : host.frames())
            out.push_back(frame.bytes.toHex(' ').toStdString());
        host.clearFrames();
        return out;
    }
    // Types into a field and leaves it with Tab, as the teacher does.
    static void typeAndLeave(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        typeKeys(field, text);
        pressKey(field, Qt::Key_Tab);
    }

    // A click on an option's caption.
    static void chooseOption(QRadioButton *option) { clickWidget(option, QPoint(8, option->height() / 2)); }

    std::unique_ptr<NetBoxLab> lab;
};

// A seat's address published: prefix 192.168.1, then the host octet.
std::vector<std::string> seatFrames(int seat, int octet)
{
    const auto hex = [](int v) { return QByteArray(1, char(v)).toHex().toStdString(); };
    const std::string digits = hex('0' + seat / 10) + " " + hex('0' + seat % 10);
    return {"74 " + digits + " 30 30 0d", "4e 35 c0 30 30 0d", "4e 36 a8 30 30 0d", "4e 37 01 30 30 0d",
            "4e 38 " + hex(octet) + " 30 30 0d"};
}
const std::vector<std::string> PrefixFrames = {"4e 31 c0 30 30 0d", "4e 32 a8 30 30 0d", "4e 33 01 30 30 0d",
                                               "4e 34 66 30 30 0d"};
const std::string OpenCommand = "4e 52 30 30 30 0d";
const std::string CloseCommand = "4e 4a 4a 30 30 0d";

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST(IpFields, ValuesAndCharacters)
{
    const std::pair<const char *, const char *> values[] = {
        {"300", nullptr}, {"256", nullptr}, {"-1", nullptr}, {"99999999999", nullptr},
        {"1.6", "2"},     {"12#", "12"},    {"07", "7"},     {"255", "255"},
        {"0", "0"},       {"abc", "0"},     {"$5", "0"},     {" 42", "42"},
    };
    for (const auto &[text, value] : values) {
        const std::optional<QString> got = IpFieldValue(QLatin1String(text));
        if (value)
            EXPECT_EQ(got, std::optional<QString>(QLatin1String(value))) << text;
        else
            EXPECT_FALSE(got) << text;
    }
    for (const char c : QByteArray("0123456789#$."))
        EXPECT_TRUE(IsIpPrefixCharacter(QLatin1Char(c))) << c;
    for (const char c : QByteArray("a -,/:"))
        EXPECT_FALSE(IsIpPrefixCharacter(QLatin1Char(c))) << c;
}

// The teacher's typing in the prefix octets: what stays, what a value
// becomes when the field is left, and an out-of-range value refused.
TEST_F(IpSettings, FieldsAsTheTeacherTypes)
{
    ModalAnswerer<IpForm> window([&](IpForm &form) {
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.windowTitle(), c().texts.item("MStr_SystemItem", IpSettingItem).trimmed());
        EXPECT_EQ(form.StartText(1)->text(), QStringLiteral("192"));
        EXPECT_EQ(form.TeacherText(4)->text(), QStringLiteral("101"));
        EXPECT_EQ(form.ControlText(4)->text(), QStringLiteral("102"));
        EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);

        QLineEdit *first = form.StartText(1);
        first->clear();
        typeAndLeave(first, QStringLiteral("300"));
        EXPECT_EQ(messages(), QStringList{OverRange});
        EXPECT_EQ(first->text(), QString());
        EXPECT_TRUE(IpForm::markedInError(first));
        EXPECT_TRUE(first->hasFocus()) << "the focus goes back into the field";
        typeKeys(first, QStringLiteral("1.6"));
        EXPECT_FALSE(IpForm::markedInError(first)) << "a key clears the mark";
        pressKey(first, Qt::Key_Tab);
        EXPECT_EQ(first->text(), QStringLiteral("2"));
        EXPECT_TRUE(form.StartText(2)->hasFocus()) << "Tab goes on to the next octet";

        QLineEdit *third = form.StartText(3);
        third->clear();
        typeAndLeave(third, QStringLiteral("1a2 #"));
        EXPECT_EQ(third->text(), QStringLiteral("12")) << "12# is left of what was typed";
        EXPECT_TRUE(form.StartText(1)->hasFocus()) << "after the third octet the first";
        pressKey(form.StartText(1), Qt::Key_Left);
        EXPECT_TRUE(third->hasFocus());

        // OK with the teacher's host byte empty marks that field alone.
        form.TeacherText(4)->clear();
        messages().clear();
        clickWidget(form.SetButton());
        EXPECT_EQ(messages(), QStringList{OverRange});
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(IpForm::markedInError(form.TeacherText(4)));
        for (QLineEdit *other : {form.StartText(1), form.StartText(2), form.StartText(3), form.ControlText(4)})
            EXPECT_FALSE(IpForm::markedInError(other)) << other->objectName().toStdString();
        EXPECT_EQ(c().settings.IpPrefix[1], QStringLiteral("192")) << "nothing stored yet";

        typeAndLeave(form.TeacherText(4), QStringLiteral("9"));
        clickWidget(form.SetButton());
    });
    ASSERT_TRUE(pressItem(IpSettingItem));
    EXPECT_EQ(window.shown(), 1);
    EXPECT_EQ(c().settings.IpPrefix[1], QStringLiteral("2"));
    EXPECT_EQ(c().settings.IpPrefix[2], QStringLiteral("168"));
    EXPECT_EQ(c().settings.IpPrefix[3], QStringLiteral("12"));
    EXPECT_EQ(c().settings.IpTable[81][3], QStringLiteral("9"));
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 1);
    EXPECT_EQ(c().core.CurrentFunctionItem, IpSettingItem) << "the seats' IP page follows";
}

TEST_F(IpSettings, CancelStoresNothing)
{
    ModalAnswerer<IpForm> window([](IpForm &form) {
        form.StartText(1)->setText(QStringLiteral("10"));
        form.TeacherText(4)->setText(QStringLiteral("5"));
        pressKey(&form, Qt::Key_Escape);
    });
    ASSERT_TRUE(pressItem(IpSettingItem));
    EXPECT_EQ(window.shown(), 1);
    EXPECT_EQ(c().settings.IpPrefix[1], QStringLiteral("192"));
    EXPECT_EQ(c().settings.IpTable[81][3], QStringLiteral("101"));
    EXPECT_EQ(c().runtime.dialogs.DialogResult, 2);
    EXPECT_EQ(c().core.CurrentFunctionItem, 0) << "no IP page";
}

// Opening sends the boxes into address setup; a run over every student
// with a host byte publishes each with 1000 ms after it, then the prefix
// and address setup again; closing takes the boxes out of it.
TEST_F(IpSettings, PublishEveryStudent)
{
    // A seat without a host byte is passed over.
    c().settings.IpTable[3][3] = QStringLiteral(" ");
    ModalAnswerer<IpDownloadForm> window([&](IpDownloadForm &form) {
        EXPECT_EQ(hostBytes(), std::vector<std::string>{OpenCommand});
        QStringList entries;
        for (int i = 0; i < form.SegmentNoCombo()->count(); ++i)
            entries << form.SegmentNoCombo()->itemText(i);
        EXPECT_EQ(entries, QStringList({"  1", "  2", "  4"}));
        EXPECT_TRUE(form.TypeOption(2)->isChecked());
        EXPECT_TRUE(form.AreaOption(1)->isChecked());
        EXPECT_FALSE(form.SegmentNoCombo()->isEnabled());
        lab->lab.app.clock().clearWaits();
        clickWidget(form.SetButton());
        EXPECT_EQ(hostBytes(),
                  concat({seatFrames(1, 21), seatFrames(2, 22), seatFrames(4, 24), PrefixFrames, {OpenCommand}}));
        EXPECT_EQ(lab->lab.app.clock().waits(), std::vector<int>({200, 1000, 200, 1000, 200, 1000, 700, 200}));
        EXPECT_EQ(form.SetButton()->text(), c().texts.value("MStr_Run"));
        EXPECT_EQ(form.ProgressBar()->value(), 0);
        form.CancelButton()->click();
    });
    ASSERT_TRUE(pressItem(IpPublishItem));
    EXPECT_EQ(window.shown(), 1);
    EXPECT_EQ(hostBytes(), std::vector<std::string>{CloseCommand});
}

// The teacher's box is seat 81 with its own host byte; one chosen student
// alone; the specified choice without any host byte cannot run.
TEST_F(IpSettings, PublishTheTeacherOrOneStudent)
{
    ModalAnswerer<IpDownloadForm> window([&](IpDownloadForm &form) {
        hostBytes();
        chooseOption(form.TypeOption(1));
        EXPECT_FALSE(form.SegmentNoCombo()->isVisible());
        clickWidget(form.SetButton());
        EXPECT_EQ(hostBytes(), concat({{"74 38 31 30 30 0d", "4e 35 c0 30 30 0d", "4e 36 a8 30 30 0d",
                                        "4e 37 01 30 30 0d", "4e 38 65 30 30 0d"},
                                       PrefixFrames,
                                       {OpenCommand}}));

        chooseOption(form.TypeOption(2));
        chooseOption(form.AreaOption(2));
        EXPECT_TRUE(form.SegmentNoCombo()->isEnabled());
        EXPECT_EQ(form.SegmentNoCombo()->currentText(), QStringLiteral("  1"));
        form.SegmentNoCombo()->setCurrentIndex(3);
        pressKey(&form, Qt::Key_Return);
        EXPECT_EQ(hostBytes(), concat({seatFrames(4, 24), PrefixFrames, {OpenCommand}}));
        form.CancelButton()->click();
    });
    ASSERT_TRUE(pressItem(IpPublishItem));
    EXPECT_EQ(window.shown(), 1);
    hostBytes();

    for (int seat = 1; seat <= 80; ++seat)
        c().settings.IpTable[size_t(seat)][3].clear();
    window.answerWith([&](IpDownloadForm &form) {
        EXPECT_EQ(form.SegmentNoCombo()->count(), 0);
        chooseOption(form.AreaOption(2));
        EXPECT_FALSE(form.SetButton()->isEnabled());
        EXPECT_FALSE(form.SegmentNoCombo()->isEnabled());
        form.CancelButton()->click();
    });
    ASSERT_TRUE(pressItem(IpPublishItem));
    EXPECT_EQ(window.shown(), 2);
}

// Closing the window during a run over every student: the close command
// goes at once, the run ends after the box being served with the prefix
// and the open command, and one more close command follows so that no box
// stays in address setup.
TEST_F(IpSettings, ClosingDuringARun)
{
    ModalAnswerer<IpDownloadForm> window([&](IpDownloadForm &form) {
        hostBytes();
        // The teacher closes the window while the first box is published
        // (the first wait of the run lets the click in).
        QMetaObject::invokeMethod(
            &form, [&form] { form.CancelButton()->click(); }, Qt::QueuedConnection);
        clickWidget(form.SetButton());
    });
    ASSERT_TRUE(pressItem(IpPublishItem));
    std::vector<std::string> first = seatFrames(1, 21);
    first.insert(first.begin() + 3, CloseCommand);
    EXPECT_EQ(hostBytes(), concat({first, PrefixFrames, {OpenCommand, CloseCommand}}));
}
