#pragma once

#include "core/ask_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <optional>

// The teacher's answers to the console's one-line prompt (AskForm), for a
// ModalAnswerer<AskForm>: the entry typed key by key and Enter, or Escape
// when there is nothing to type.
inline std::function<void(AskForm &)> answerPrompt(std::optional<QString> entry)
{
    // The closure holds the text and whether there is one, not the optional:
    // GCC takes a copied optional<QString> for one that may be uninitialised.
    const bool cancel = !entry.has_value();
    return [cancel, text = entry.value_or(QString())](AskForm &ask) {
        QLineEdit *line = ask.PasswordText();
        const auto press = [line](int key, const QString &typed) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
            QApplication::sendEvent(line, &event);
        };
        if (cancel) {
            press(Qt::Key_Escape, {});
            return;
        }
        for (const QChar ch : text)
            press(0, QString(ch));
        press(Qt::Key_Return, QStringLiteral("\r"));
    };
}
