#pragma once

#include <QIcon>

// The pictures of the recorder windows' four buttons (pause, stop, play,
// record; RecorderButtonIndex): coloured while the button works, grey
// while it does not.
QIcon RecorderButtonPicture(int button, bool enabled);
