/*
 * Relabels the controls of an open options dialog and the main window's seat-map menu actions from
 * TextVariables. Each control is found by object name, so a missing one is skipped. labelControl
 * sets the language's font size before the caption. The caption is set only on labels and abstract
 * buttons, which include check boxes. A size of zero or less leaves every font as it was.
 */
#include "texts/window_texts.h"

#include "core/language_font.h"
#include "core/text_variables.h"
#include "platform/text_trim.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

void setFontSize(QWidget *widget, int size)
{
    if (!widget || size <= 0)
        return;
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

void setCaption(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
}

void labelControl(QWidget *window, const char *name, const QString &text, int size)
{
    QWidget *control = window->findChild<QWidget *>(QLatin1String(name));
    if (!control)
        return;
    setFontSize(control, size);
    setCaption(control, text);
}

} // namespace

void ApplyOptionTextsToForm(QWidget *window, const TextVariables &texts, int optionSiteArrange)
{
    if (!window)
        return;
    const int size = languageFontSize(texts);
    window->setWindowTitle(TrimBlanks(texts.item("MStr_SystemItem", 1)));

    if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab"))) {
        setFontSize(tabs, size);
        // The loop stops at whichever is shorter, the five keys or the tabs the widget really has.
        for (int i = 0; i < int(OptionTabKeys.size()) && i < tabs->count(); ++i)
            tabs->setTabText(i, texts.value(OptionTabKeys[size_t(i)]));
    }

    labelControl(window, "LangLabel", texts.value("MStr_Language"), size);
    if (auto *languages = window->findChild<QComboBox *>(QStringLiteral("LangCombo"))) {
        // A combo box with fewer than nine entries grows to nine, and each added entry carries its
        // code as data. For example, a list of 3 gains entries 4 to 9. Existing entries keep their
        // data and only their text is replaced.
        for (int code = 1; code <= 9; ++code) {
            if (code > languages->count())
                languages->addItem(QString(), code);
            languages->setItemText(code - 1, texts.LangName(code));
        }
    }

    for (const ControlText &label : OptionFormLabels)
        labelControl(window, label.control, texts.value(label.key), size);

    if (auto *arrange = window->findChild<QComboBox *>(QStringLiteral("SiteArrangeCombo"))) {
        // The list is rebuilt in the new language, so its selection comes from optionSiteArrange
        // rather than the old index. For example, 3 selects index 2 (MStr_V_Left), while a value
        // outside 1 to 4 selects nothing.
        arrange->clear();
        for (const char *key : SiteArrangeKeys)
            arrange->addItem(texts.value(key));
        arrange->setCurrentIndex(optionSiteArrange >= 1 && optionSiteArrange <= 4
                                     ? optionSiteArrange - 1
                                     : -1);
    }

    labelControl(window, "SetButton", texts.value("MStr_Ok"), size);
    labelControl(window, "CancelButton", texts.value("MStr_Cancel"), size);
}

void ApplyMenuTexts(QObject *mainForm, const TextVariables &texts)
{
    if (!mainForm)
        return;
    // An item whose action the main window lacks keeps its text.
    for (const ControlText &item : SeatMenuTexts)
        if (auto *action = mainForm->findChild<QAction *>(QLatin1String(item.control)))
            action->setText(texts.value(item.key));
}
