#include "support/window_shots.h"

#include "core/console.h"
#include "texts/language_loading.h"
#include "texts/text_sets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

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
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return window.grab().toImage();
}

QStringList TextsCutOff(const QWidget &window)
{
    QStringList out;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        int needed = 0;
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            // The shown entry against the field the style draws it in.
            text = combo->currentText();
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.currentText = text;
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            needed = combo->fontMetrics().horizontalAdvance(text) + combo->width() - field.width();
        } else if (const auto *push = qobject_cast<const QPushButton *>(w)) {
            // Its size hint asks for a dialog button's least width; the
            // text needs its own width and the button's frame.
            text = push->text();
            needed = push->fontMetrics().size(Qt::TextShowMnemonic, text).width() + 6;
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            text = label->text();
            needed = label->sizeHint().width();
        } else if (const auto *box = qobject_cast<const QLineEdit *>(w)) {
            text = box->text();
            needed = box->fontMetrics().horizontalAdvance(text) + 8;
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
            text = frame->title();
            needed = frame->fontMetrics().horizontalAdvance(text) + 16;
        }
        if (!text.trimmed().isEmpty() && needed > w->width())
            out << w->objectName() + QStringLiteral(": ") + text;
    }
    return out;
}
