/*
 * Gives the audio-source windows a fixed frame with only a title and a close button, Qt::Tool when
 * modeless, plus the language font and z-order. It also makes their off-screen focus sink.
 */
#include "interpreter/audio_window_style.h"

#include "core/utilities.h"

#include <QLineEdit>
#include <QWidget>

void PrepareAudioWindow(Console &console, QWidget *window, const QString &caption, bool modeless)
{
    window->setWindowFlags((modeless ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setFont(LanguageFont(console));
    SetFormZOrder(window);
}

QLineEdit *MakeTempText(QWidget *window)
{
    auto *sink = new QLineEdit(window);
    sink->setObjectName(QStringLiteral("TempText"));
    sink->setGeometry(-100, -100, 10, 10);
    return sink;
}
