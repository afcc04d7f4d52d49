/*
 * Tests the language selection form. It opens with the current language's button checked and shows
 * bilingual captions. It stores the checked language in OptTextLang whichever way it closes,
 * including the title bar.
 */
#include "core/advance_options.h"
#include "core/console.h"
#include "support/test_console.h"
#include "texts/lang_select_form.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(LangSelectForm, OpensOnTheCurrentLanguage)
{
    TestConsole t;
    for (int language : {1, 2, 5}) {
        t->options.OptTextLang = quint8(language);
        LangSelectForm form(t.console());
        // With language 5, neither built-in button is checked.
        EXPECT_EQ(form.LangOption(1)->isChecked(), language == 1);
        EXPECT_EQ(form.LangOption(2)->isChecked(), language == 2);
        EXPECT_EQ(form.LangOption(2)->text(), QStringLiteral("英文 /  English"));
        EXPECT_EQ(form.SetButton()->text(), QStringLiteral("確定  /  OK"));
    }
}

TEST(LangSelectForm, AnyWayOfClosingStoresTheChoice)
{
    TestConsole t;
    t->options.OptTextLang = 2;
    {
        LangSelectForm form(t.console());
        form.show();
        form.LangOption(1)->click();
        form.close(); // the title bar, not SetButton
    }
    EXPECT_EQ(t->options.OptTextLang, 1);
    {
        LangSelectForm form(t.console());
        form.show();
        form.LangOption(2)->click();
        form.SetButton()->click();
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(t->options.OptTextLang, 2);

    // Closing with no button clicked keeps a language code outside the two buttons, here 7.
    t->options.OptTextLang = 7;
    {
        LangSelectForm form(t.console());
        form.show();
        form.close();
    }
    EXPECT_EQ(t->options.OptTextLang, 7);
}
