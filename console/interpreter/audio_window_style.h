#pragma once

#include <QString>

class Console;
class QLineEdit;
class QWidget;

// What the audio-source windows share: a fixed window with a title and a
// close button only (no minimise or maximise, no task-bar entry) above the
// console, in the language's font; and the focus sink every handler ends
// on, so that no control keeps the keys.
void PrepareAudioWindow(Console &console, QWidget *window, const QString &caption, bool modeless = false);
QLineEdit *MakeTempText(QWidget *window);
