#include "platform/text_fit.h"

#include "platform/window_shown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace {

constexpr qreal SmallestPoints = 6.0;
constexpr qreal PointStep = 0.5;
// What a push button's frame takes of its width.
constexpr int ButtonFrame = 6;

} // namespace

int TextWidthNeeded(const QWidget &control, QString *shown)
{
    QString text;
    int needed = 0;
    if (const auto *combo = qobject_cast<const QComboBox *>(&control)) {
        // The shown entry against the field the style draws it in.
        text = combo->currentText();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = text;
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        needed = combo->fontMetrics().horizontalAdvance(text) + combo->width() - field.width();
    } else if (const auto *push = qobject_cast<const QPushButton *>(&control)) {
        // Its size hint asks for a dialog button's least width; the text
        // needs its own width and the button's frame.
        text = push->text();
        needed = push->fontMetrics().size(Qt::TextShowMnemonic, text).width() + ButtonFrame;
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        text = button->text();
        needed = button->sizeHint().width();
    } else if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        text = label->wordWrap() || !label->pixmap().isNull() ? QString() : label->text();
        needed = label->sizeHint().width();
    } else if (const auto *line = qobject_cast<const QLineEdit *>(&control)) {
        // A framed line keeps 4 pixels each side of its text, a frameless
        // one (a combo's editor) the 2 of its text margin.
        text = line->text();
        needed = line->fontMetrics().horizontalAdvance(text) + (line->hasFrame() ? 8 : 4);
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(&control)) {
        // Every tab in view side by side, none behind the scroll buttons.
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        text = captions.join(QLatin1Char(' '));
        needed = tabs->sizeHint().width();
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(&control)) {
        text = frame->title();
        needed = frame->fontMetrics().horizontalAdvance(text) + 16;
    }
    if (text.trimmed().isEmpty())
        return 0;
    if (shown)
        *shown = text;
    return needed;
}

int TextWidthAvailable(const QWidget &control)
{
    // A tab widget lays its tab bar out to the tabs' width, up to its own.
    if (qobject_cast<const QTabBar *>(&control))
        if (const auto *tabs = qobject_cast<const QTabWidget *>(control.parentWidget()))
            return tabs->width();
    return control.width();
}

namespace {

bool keepsItsFonts(const QWidget *control, const QWidget &window)
{
    for (const QWidget *w = control; w && w != &window; w = w->parentWidget())
        if (w->property(NoTextFitProperty).toBool())
            return true;
    return false;
}

} // namespace

void FitTextsToControls(QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (keepsItsFonts(control, window))
            continue;
        // A line's text scrolls; what the teacher typed is never shrunk.
        const int available = TextWidthAvailable(*control);
        if (qobject_cast<QLineEdit *>(control) || TextWidthNeeded(*control) <= available)
            continue;
        QFont font = control->font();
        while (font.pointSizeF() - PointStep >= SmallestPoints && TextWidthNeeded(*control) > available) {
            font.setPointSizeF(font.pointSizeF() - PointStep);
            control->setFont(font);
        }
    }
}

QFont FontFittingWidth(QFont font, const QString &text, int width)
{
    if (font.pointSizeF() <= 0)
        return font;
    while (font.pointSizeF() - PointStep >= SmallestPoints && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPointSizeF(font.pointSizeF() - PointStep);
    return font;
}

void FitTextsWhenWindowsShow()
{
    static bool fitting = false;
    if (fitting || !qApp)
        return;
    fitting = true;
    OnEveryWindowShown([](QWidget &window) { FitTextsToControls(window); });
}
