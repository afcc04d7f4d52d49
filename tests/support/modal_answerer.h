#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers every window of one kind that the console opens while this lives,
// the way a teacher would: once the window is up (inside its own modal
// loop), the teacher's hand works in it and must close it (OK, Cancel).
template <class Form>
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(Form &)> teacher = {}) : teacher_(std::move(teacher))
    {
        qApp->installEventFilter(this);
    }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    void answerWith(std::function<void(Form &)> teacher) { teacher_ = std::move(teacher); }
    // How many windows of the kind came up.
    int shown() const { return shown_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *form = qobject_cast<Form *>(watched)) {
                ++shown_;
                QPointer<Form> up(form);
                QTimer::singleShot(0, this, [this, up] {
                    if (up && teacher_)
                        teacher_(*up);
                    else if (up)
                        static_cast<QDialog *>(up.data())->reject();
                });
            }
        }
        return false;
    }

private:
    std::function<void(Form &)> teacher_;
    int shown_ = 0;
};
