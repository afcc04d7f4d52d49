/*
 * A one-line score field that sends its own index with every signal, so a window can connect many
 * boxes to the same handlers. The constructor limits the text to three characters of digits or
 * spaces. Key handling runs in two steps. event() catches Tab and Backtab before Qt uses them to
 * move focus. keyPressEvent() ends the entry on the other closing keys, sends keyDown, and then
 * drops printable non-digits before the base class types the key.
 */
#include "rating/score_box.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

bool endsEntry(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

ScoreBox::ScoreBox(int index, QWidget *parent) : QLineEdit(parent), index_(index)
{
    setObjectName(QStringLiteral("ScoreText%1").arg(index));
    setMaxLength(3);
    setAlignment(Qt::AlignLeft);
    // Pasted text is held to digits as typed text is.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { emit edited(index_, text); });
}

bool ScoreBox::event(QEvent *event)
{
    // Tab ends the entry here rather than moving along the window's chain.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Without this early return, the base event handling would turn Tab into a focus move and
        // keyPressEvent would never see it.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            emit entryEnded(index_);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ScoreBox::keyPressEvent(QKeyEvent *event)
{
    if (endsEntry(event->key())) {
        emit entryEnded(index_);
        return;
    }
    emit keyDown(index_);
    const QString typed = event->text();
    // Keys whose text is empty or not printable, such as Backspace, Delete or the arrows, still
    // reach the base class and keep their editing effect.
    if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit())
        return;
    QLineEdit::keyPressEvent(event);
}

void ScoreBox::focusInEvent(QFocusEvent *event)
{
    // The base class runs first, so the box already holds focus when the window handles focusedIn.
    QLineEdit::focusInEvent(event);
    emit focusedIn(index_);
}

void ScoreBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit focusedOut(index_);
}
