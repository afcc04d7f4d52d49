#pragma once

#include "support/modal_answerer.h"

#include <QDialog>

#include <functional>

// Runs an action that may open modal windows; the teacher works in each
// window of type Form once it is up (and must close it). True when such a
// window opened.
template <class Form>
bool workInModal(const std::function<void()> &action, const std::function<void(Form &)> &teacher)
{
    ModalAnswerer<Form> answerer(teacher);
    action();
    return answerer.shown() > 0;
}

// The object name of the modal window the action opens, closed at once;
// empty when none opened.
inline QString modalOpenedBy(const std::function<void()> &action)
{
    QString name;
    workInModal<QDialog>(action, [&](QDialog &window) {
        name = window.objectName();
        window.reject();
    });
    return name;
}
