/*
 * Tests that ApplyOptionTextsToForm and ApplyMenuTexts find controls by object name and give them
 * the texts of the current language. The mapping tables must name each options control once and
 * use only keys from the text table. OptionWindow builds a small named widget tree, and
 * applyLanguage loads a language, then applies the message set and then the option set. One test
 * then relabels the same window in Chinese and English. Another checks that a file without keys
 * shows key names and leaves the design font size, and a third checks the seat menu actions.
 */
#include "core/console.h"
#include "core/text_variables.h"
#include "support/test_console.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"
#include "texts/text_table.h"
#include "texts/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A small options window with the control names the dialogs carry.
struct OptionWindow {
    // Five blank tabs and nine blank language items carry codes 1 to 9 as item data.
    // SiteArrangeCombo starts empty, and the apply call fills it.
    OptionWindow()
    {
        auto *tabs = new QTabWidget(&window);
        tabs->setObjectName(QStringLiteral("SSTab"));
        for (int i = 0; i < 5; ++i)
            tabs->addTab(new QWidget, QString());
        addControl(new QLabel(&window), "LangLabel");
        auto *languages = new QComboBox(&window);
        languages->setObjectName(QStringLiteral("LangCombo"));
        for (int code = 1; code <= 9; ++code)
            languages->addItem(QString(), code);
        addControl(new QLabel(&window), "VoqBoxTypeLabel");
        addControl(new QCheckBox(&window), "BoxCallCheck");
        addControl(new QCheckBox(&window), "SpyTalkCheck");
        // These two controls start with design texts that must stay after every language change.
        addControl(new QCheckBox(QStringLiteral("自訂方陣群組"), &window), "SelfDefBlockCheck");
        addControl(new QLabel(QStringLiteral("隱藏欄位"), &window), "Label2");
        auto *arrange = new QComboBox(&window);
        arrange->setObjectName(QStringLiteral("SiteArrangeCombo"));
        addControl(new QPushButton(&window), "SetButton");
        addControl(new QPushButton(&window), "CancelButton");
    }
    // Gives each control the design size of 10 points, so a test can tell whether the apply set a
    // language's size (11 for Chinese, 9 for English) or left the font alone.
    void addControl(QWidget *control, const char *name)
    {
        control->setObjectName(QLatin1String(name));
        QFont font = control->font();
        font.setPointSize(DesignSize);
        control->setFont(font);
    }
    template <typename T> T *get(const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    // Tries QLabel first and then QAbstractButton; a name that is neither yields a null pointer
    // that gets dereferenced.
    QString caption(const char *name)
    {
        if (auto *label = get<QLabel>(name))
            return label->text();
        return get<QAbstractButton>(name)->text();
    }

    static constexpr int DesignSize = 10;
    QWidget window;
};

void applyLanguage(Console &console, int code)
{
    LoadLanguage(console, code);
    ApplyMessageTexts(console, code);
    ApplyOptionTexts(console, code);
}

} // namespace

// Seat menu entries are only checked for their keys, not for unique control names.
TEST(WindowTexts, MappingNamesAreUniqueAndKeyed)
{
    QSet<QString> keys;
    for (const TextRow &row : TextTable())
        keys.insert(QLatin1String(row.key));
    QSet<QString> controls;
    for (const ControlText &label : OptionFormLabels) {
        EXPECT_FALSE(controls.contains(QLatin1String(label.control))) << label.control;
        controls.insert(QLatin1String(label.control));
        EXPECT_TRUE(keys.contains(QLatin1String(label.key))) << label.key;
    }
    for (const ControlText &item : SeatMenuTexts)
        EXPECT_TRUE(keys.contains(QLatin1String(item.key))) << item.key;
}

TEST(WindowTexts, SwitchingLanguageRelabelsTheOpenOptionsWindow)
{
    TestConsole t;
    OptionWindow w;
    applyLanguage(t.console(), 1);
    // The last argument is the 1-based arrangement: 3 selects index 2, and 0 leaves no selection,
    // giving index -1.
    ApplyOptionTextsToForm(&w.window, t->texts, 3);
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("進階選項"));
    auto *tabs = w.get<QTabWidget>("SSTab");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("主項"));
    EXPECT_EQ(tabs->font().pointSize(), 11);
    auto *languages = w.get<QComboBox>("LangCombo");
    EXPECT_EQ(languages->itemText(0), QStringLiteral("Chinese"));
    EXPECT_EQ(languages->itemText(8), QStringLiteral("Finnish"));
    EXPECT_EQ(w.caption("VoqBoxTypeLabel"), QStringLiteral("VOQ 子機型號"));
    EXPECT_EQ(w.get<QWidget>("VoqBoxTypeLabel")->font().pointSize(), 11);
    EXPECT_EQ(w.caption("SetButton"), QStringLiteral("確定"));
    auto *arrange = w.get<QComboBox>("SiteArrangeCombo");
    ASSERT_EQ(arrange->count(), 4);
    EXPECT_EQ(arrange->itemText(0), QStringLiteral("水平 + 左邊"));
    EXPECT_EQ(arrange->currentIndex(), 2);

    // A new pick in the language list: the open window follows at once.
    arrange->setCurrentIndex(1);
    applyLanguage(t.console(), 2);
    // Passing the current index plus one keeps the pick after the combo is refilled with English
    // items.
    ApplyOptionTextsToForm(&w.window, t->texts, arrange->currentIndex() + 1);
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("VOQ option"));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Reservation"));
    EXPECT_EQ(w.caption("LangLabel"), QStringLiteral("Language"));
    EXPECT_EQ(w.caption("BoxCallCheck"), QStringLiteral("VOQ box detection"));
    EXPECT_EQ(w.caption("CancelButton"), QStringLiteral("Cancel"));
    EXPECT_EQ(w.get<QWidget>("BoxCallCheck")->font().pointSize(), 9);
    EXPECT_EQ(arrange->itemText(3), QStringLiteral("Vertical+Right"));
    EXPECT_EQ(arrange->currentIndex(), 1);
    EXPECT_EQ(languages->itemText(0), QStringLiteral("Chinese"));
    // Design texts stay in every language.
    EXPECT_EQ(w.caption("SelfDefBlockCheck"), QStringLiteral("自訂方陣群組"));
    EXPECT_EQ(w.caption("Label2"), QStringLiteral("隱藏欄位"));

    ApplyOptionTextsToForm(&w.window, t->texts, 0);
    EXPECT_EQ(arrange->currentIndex(), -1);
}

TEST(WindowTexts, FileWithoutKeysShowsKeyNamesAndKeepsDesignSize)
{
    TestConsole t;
    OptionWindow w;
    // The file has a [Message] section but no keys, so every text becomes its key name.
    t.writeFile(QStringLiteral("Language/German1.Lng"), "[Message]\r\n");
    applyLanguage(t.console(), 4);
    ApplyOptionTextsToForm(&w.window, t->texts, 1);
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("MStr_SystemItem(1)"));
    EXPECT_EQ(w.caption("SpyTalkCheck"), QStringLiteral("MStr_SpyHearChange"));
    // Key-name texts leave the control at its design size, unlike the 11 or 9 points a built-in
    // language sets.
    EXPECT_EQ(w.get<QWidget>("SpyTalkCheck")->font().pointSize(), OptionWindow::DesignSize);
}

TEST(WindowTexts, SeatMenuItemsTakeTheirTexts)
{
    TestConsole t;
    QWidget mainForm;
    QMenu boxCall(QStringLiteral("BoxCall"), &mainForm);
    boxCall.setObjectName(QStringLiteral("MenuBoxCall"));
    QMenu siteLine(QStringLiteral("SiteLine"), &mainForm);
    // Actions go to the SiteLine menu when their control name contains "SiteLine" and to the
    // BoxCall menu otherwise. ApplyMenuTexts reaches them through mainForm's children, and the
    // menu titles stay unchanged.
    for (const ControlText &item : SeatMenuTexts) {
        QMenu *menu = QByteArray(item.control).contains("SiteLine") ? &siteLine : &boxCall;
        menu->addAction(QString())->setObjectName(QLatin1String(item.control));
    }
    applyLanguage(t.console(), 3);
    ApplyMenuTexts(&mainForm, t->texts);
    const auto text = [&](const char *name) {
        return mainForm.findChild<QAction *>(QLatin1String(name))->text();
    };
    EXPECT_EQ(text("MenuLocateMap"), QStringLiteral("Match M code"));
    EXPECT_EQ(text("MenuDefGroupTeamColor"), QStringLiteral("Definire colore"));
    EXPECT_EQ(text("MenuClearSiteLine"), QStringLiteral("Pulire linea"));
    EXPECT_EQ(boxCall.title(), QStringLiteral("BoxCall"));
    applyLanguage(t.console(), 1);
    ApplyMenuTexts(&mainForm, t->texts);
    EXPECT_EQ(text("MenuClearSiteLine"), QStringLiteral("清除分格線"));
}
