/*
 * Renders console windows offscreen and checks that their texts can be read. UseLanguage stores
 * the language code in the options, then reloads the language, option and message texts for it.
 * ShootWindow shows and grabs a window. TextsCutOff and LinesAndCaptionsHidden walk the visible
 * child widgets and report each text wider than its room, and each control placed over a frame
 * caption. CheckGalleryShot grabs first and checks afterwards, so the checks measure a window that
 * has already been shown and laid out.
 */
#include "support/window_shots.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "platform/text_fit.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <gtest/gtest.h>

void UseLanguage(Console &console, int code)
{
    console.options.OptTextLang = quint8(code);
    LoadLanguage(console, code);
    ApplyOptionTexts(console, code);
    ApplyMessageTexts(console, code);
}

QImage ShootWindow(QWidget &window)
{
    window.show();
    // Several rounds of event processing let the events that earlier ones post (layout after show,
    // then paint) run before the grab.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return window.grab().toImage();
}

QStringList TextsCutOff(const QWidget &window)
{
    QStringList out;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        // isVisibleTo counts a widget as visible when only the window itself is hidden, but skips
        // widgets hidden on their own or inside a hidden parent.
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        // TextWidthNeeded also fills `text` with the measured text, so the report names what does
        // not fit.
        const int needed = TextWidthNeeded(*w, &text);
        const int available = TextWidthAvailable(*w);
        if (needed > available)
            out << w->objectName() + QStringLiteral(": ") + text
                       + QStringLiteral(" (needs %1 pixels, has %2)").arg(needed).arg(available);
    }
    return out;
}

QStringList LinesAndCaptionsHidden(const QWidget &window)
{
    QStringList out;
    for (const QListWidget *list : window.findChildren<QListWidget *>()) {
        if (!list->isVisibleTo(&window))
            continue;
        // The viewport width leaves out the scroll bar and frame, so a line running under the
        // scroll bar counts as hidden.
        const int available = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->item(i)->text();
            const int needed = list->sizeHintForIndex(list->model()->index(i, 0)).width();
            if (needed > available)
                out << list->objectName() + QStringLiteral(": ") + text
                           + QStringLiteral(" (needs %1 pixels, has %2)").arg(needed).arg(available);
        }
    }
    for (const QGroupBox *frame : window.findChildren<QGroupBox *>()) {
        // A frame with a blank caption has nothing a child could cover.
        if (!frame->isVisibleTo(&window) || frame->title().trimmed().isEmpty())
            continue;
        // The option is filled as the style fills it when painting, so subControlRect gives the
        // caption rectangle in the frame's own coordinates.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // Only direct children are taken, because their geometry is in the same coordinates as the
        // caption rectangle.
        for (const QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(&window) && child->geometry().intersects(caption))
                out << child->objectName() + QStringLiteral(": over the caption \"") + frame->title()
                           + QStringLiteral("\" of ") + frame->objectName();
        }
    }
    return out;
}

void CheckGalleryShot(QWidget &window, const char *name, int language)
{
    const QImage image = ShootWindow(window);
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(TextsCutOff(window), QStringList());
    const QString dir = qEnvironmentVariable("VOQ_SCREENSHOT_DIR");
    // Only codes 1, 2 and 3 have a suffix. Any other language is still checked for cut-off texts,
    // but its picture is never saved.
    const char *suffix = language == 2 ? "en" : language == 1 ? "zh" : language == 3 ? "it" : nullptr;
    if (!dir.isEmpty() && suffix) {
        const QString file = QStringLiteral("%1_%2.png").arg(QLatin1String(name), QLatin1String(suffix));
        EXPECT_TRUE(image.save(QDir(dir).filePath(file)));
    }
}
