// The web-link editor on the console started as the program starts it:
// what OK writes to Network.Par (trimmed, quoted, CR LF, the ANSI code
// page) and the tooltip it gives the web-link button; what Cancel keeps;
// what it refuses to write.
#include "options_lab.h"

#include "core/advance_options.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "options/network_link_form.h"
#include "options/options_dialogs.h"
#include "panel/panel_settings_files.h"
#include "panel/panel_state.h"
#include "window_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The tooltip of teaching's web-link button (10) on the consoles.
QString linkTip(const Console &c) { return c.panel.ItemFamilies[2].Buttons[10].ToolTip; }

// title is typed into the title box and, trimmed, expected in the settings; file is the exact
// bytes expected in Network.Par; tip is the expected tooltip.
struct OkCase {
    const char *title;
    QByteArray file;
    const char *tip;
};

TEST(WebLinkEditor, OkWritesTheTrimmedAddressAndTitleAndSetsTheTooltip)
{
    // The first case writes the é as the single byte 0xE9 and wraps the trimmed title in one space
    // on each side for the tip; the second shows that a blank title writes an empty quoted line
    // and the tip falls back to " ? ".
    const OkCase cases[] = {
        {"  Caf\u00e9 lab  ", QByteArray("\"http://www.lab.example/\"\r\n\"Caf\xe9 lab\"\r\n"),
         " Caf\u00e9 lab "},
        {"   ", QByteArray("\"http://www.lab.example/\"\r\n\"\"\r\n"), " ? "},
    };
    for (const OkCase &test : cases) {
        SCOPED_TRACE(test.title);
        // A fresh lab for each case, so the second case sees neither the file nor the settings the
        // first one wrote.
        OptionsLab lab;
        ASSERT_TRUE(lab.started);
        Console &c = lab.console();
        withWindow<NetworkLinkForm>(ShowNetworkLinkForm, c, [&](NetworkLinkForm &form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Web-site link"));
            EXPECT_EQ(form.UrlText()->text(), c.settings.WebLinkAddress);
            EXPECT_EQ(form.TipText()->text(), c.settings.SupplierTitle);
            form.UrlText()->setText(QStringLiteral("whatever was there"));
            // Clicking the address label throws away the typed text and starts over from a stub.
            mouseClick(form.UrlLabel());
            EXPECT_EQ(form.UrlText()->text(), QStringLiteral("http://www."));
            form.UrlText()->end(false);
            form.UrlText()->insert(QStringLiteral("lab.example/   "));
            form.UrlText()->home(false);
            form.UrlText()->insert(QStringLiteral("  "));
            form.TipText()->setText(QString::fromUtf8(test.title));
            // OK closes the window once it has saved.
            mouseClick(form.SetButton());
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(c.settings.WebLinkAddress, QStringLiteral("http://www.lab.example/"));
        EXPECT_EQ(c.settings.SupplierTitle, QString::fromUtf8(test.title).trimmed());
        EXPECT_EQ(lab.parFile("Network.Par"), test.file);
        EXPECT_EQ(linkTip(c), QString::fromUtf8(test.tip));
        // A successful save shows no message.
        EXPECT_TRUE(lab.app.messages.isEmpty());
    }
}

TEST(WebLinkEditor, CancelEscAndTheCloseBoxKeepEverything)
{
    // One pass per way out, each with its own lab and a freshly saved Network.Par to compare
    // against.
    enum Leave { CancelButton, EscKey, CloseBox };
    for (Leave leave : {CancelButton, EscKey, CloseBox}) {
        SCOPED_TRACE(int(leave));
        OptionsLab lab;
        ASSERT_TRUE(lab.started);
        Console &c = lab.console();
        // Saved first, so the comparison after leaving is between real file bytes.
        ASSERT_TRUE(SaveNetwork(c));
        const QByteArray before = lab.parFile("Network.Par");
        const QString address = c.settings.WebLinkAddress;
        const QString title = c.settings.SupplierTitle;
        const QString tip = linkTip(c);
        withWindow<NetworkLinkForm>(ShowNetworkLinkForm, c, [&](NetworkLinkForm &form) {
            // Both boxes are edited before leaving, so unchanged settings and file prove the edits
            // were dropped.
            form.UrlText()->setText(QStringLiteral("http://elsewhere/"));
            form.TipText()->setText(QStringLiteral("Elsewhere"));
            if (leave == CancelButton)
                mouseClick(form.CancelButton());
            else if (leave == EscKey)
                pressKey(form.TipText(), Qt::Key_Escape);
            else
                form.close();
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(c.settings.WebLinkAddress, address);
        EXPECT_EQ(c.settings.SupplierTitle, title);
        EXPECT_EQ(lab.parFile("Network.Par"), before);
        EXPECT_EQ(linkTip(c), tip);
    }
}

// A double quote or a line break would break the quoted line of the file:
// the teacher is told, nothing is written, and the window stays to mend it.
TEST(WebLinkEditor, TextsTheFileCannotHoldAreRefusedUntilMended)
{
    OptionsLab lab;
    ASSERT_TRUE(lab.started);
    Console &c = lab.console();
    ASSERT_TRUE(SaveNetwork(c));
    const QByteArray before = lab.parFile("Network.Par");
    const QString title = c.settings.SupplierTitle;
    const QString tip = linkTip(c);
    withWindow<NetworkLinkForm>(ShowNetworkLinkForm, c, [&](NetworkLinkForm &form) {
        // One address with a quote and one with a line feed, each refused with the window left
        // open; with the quoted title below, three refusals in all.
        for (const char *address : {"http://a\"b/", "http://a\nb/"}) {
            form.UrlText()->setText(QString::fromLatin1(address));
            form.TipText()->setText(QStringLiteral("Lab"));
            mouseClick(form.SetButton());
            EXPECT_TRUE(form.isVisible());
        }
        form.UrlText()->setText(QStringLiteral("http://lab/"));
        form.TipText()->setText(QStringLiteral("The \"lab\""));
        mouseClick(form.SetButton());
        EXPECT_TRUE(form.isVisible());
        // Each refusal shows the same text, looked up by its key, once per OK click.
        EXPECT_EQ(lab.app.messages, QStringList(3, c.texts.value("MStr_NoIncludeErrChar")));
        EXPECT_EQ(c.settings.SupplierTitle, title);
        EXPECT_EQ(lab.parFile("Network.Par"), before);
        EXPECT_EQ(linkTip(c), tip);
        form.TipText()->setText(QStringLiteral("The lab"));
        mouseClick(form.SetButton());
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(lab.parFile("Network.Par"), QByteArray("\"http://lab/\"\r\n\"The lab\"\r\n"));
}

TEST(WebLinkEditor, ChineseCaptions)
{
    // The set-up runs on the console before start and picks text language 1, for which the
    // captions below are expected.
    OptionsLab lab([](Console &c) { c.options.OptTextLang = 1; });
    ASSERT_TRUE(lab.started);
    withWindow<NetworkLinkForm>(ShowNetworkLinkForm, lab.console(), [](NetworkLinkForm &form) {
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8("網頁連結"));
        EXPECT_EQ(form.UrlLabel()->text(), QString::fromUtf8("網址"));
        EXPECT_EQ(form.TipLabel()->text(), QString::fromUtf8("顯示訊息"));
        EXPECT_EQ(form.SetButton()->text(), QString::fromUtf8("確定"));
        EXPECT_EQ(form.CancelButton()->text(), QString::fromUtf8("取消"));
        // Closed by reject, so nothing is saved.
        form.reject();
    });
}

} // namespace
