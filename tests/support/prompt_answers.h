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
    return [entry](AskForm &ask) {
        QLineEdit *line = ask.PasswordText();
        const auto press = [line](int key, const QString &text) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(line, &event);
        };
        if (!entry) {
            press(Qt::Key_Escape, {});
            return;
        }
        for (const QChar ch : *entry)
            press(0, QString(ch));
        press(Qt::Key_Return, QStringLiteral("\r"));
    };
}
