#include "hostlink_fixture.h"

#include "hostlink/serial_history_form.h"
#include "hostlink/transmission_log.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

namespace {

struct HistoryTest : HostLinkTest {
    void SetUp() override
    {
        HostLinkTest::SetUp();
        c().options.OptHistory = true;
        LoadHistoryWindow(c());
    }
    void TearDown() override { UnloadHistoryWindow(c()); }
    SerialHistoryForm &form() { return *c().hostlink.HistoryForm; }
    void sendP()
    {
        SetCommandHeader(c(), QStringLiteral("P"), 1, 0, true);
        SendBoxCommand(c(), 0);
    }
};

} // namespace

TEST_F(HistoryTest, ClosingHidesAndF7ShowsTheOldLinesAgain)
{
    sendP();
    ToggleHistoryWindow(c());
    ASSERT_TRUE(form().isVisible());
    EXPECT_EQ(form().logView()->toPlainText(), QStringLiteral("VOQ> 50[P] 30[0] 31[1] 30[0] 30[0] 0D[ ] \n"));
    form().close();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(c().hostlink.HistoryWindowOpen);
    sendP();
    ToggleHistoryWindow(c());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().logView()->toPlainText().count(QStringLiteral("VOQ> ")), 2);
    UnloadHistoryWindow(c());
    EXPECT_FALSE(c().hostlink.HistoryWindowOpen);
}

TEST_F(HistoryTest, WithTheOptionOffNothingIsLoggedAndF7DoesNothing)
{
    c().options.OptHistory = false;
    sendP();
    EXPECT_TRUE(c().hostlink.History.text().isEmpty());
    ToggleHistoryWindow(c());
    EXPECT_FALSE(form().isVisible());
}

TEST_F(HistoryTest, SpaceReleasedOnTheFocusBoxEmptiesTheLog)
{
    sendP();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(form().tempText(), &release);
    EXPECT_TRUE(c().hostlink.History.text().isEmpty());
}

TEST_F(HistoryTest, SavedFileHoldsTheLinesWithoutColour)
{
    sendP();
    const QString path = t.folder() + QStringLiteral("/history.txt");
    c().windows.saveFile = [&](Console &, const QString &, const QString &, const QString &) { return path; };
    form().pressSave();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("VOQ> 50[P] 30[0] 31[1] 30[0] 30[0] 0D[ ] \r\n"));
    c().windows.saveFile = nullptr; // a dialog cancelled
    form().pressSave(); // cancelled: nothing happens
}
