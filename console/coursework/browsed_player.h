#pragma once

class AccSourceBrowser;
class AudioFilePlayerView;
class AudioFileSession;
class Console;
class QLineEdit;
class QString;
class QWidget;

// The two halves of the windows that mark A-B points on a file of the PC:
// the drive, folder and file lists on the left, the player on the right,
// and the hidden field the keys go back to after a click or a message.
// The window connects the player's pointClicked itself.
struct BrowsedPlayer {
    QLineEdit *tempText = nullptr;
    AccSourceBrowser *browser = nullptr;
    AudioFilePlayerView *player = nullptr;

    // Opens where the teacher was last, or drive C: when that is gone.
    void openLast(const QString &drive, const QString &folder, const QString &fileFolder) const;
    void keysBack() const;
};

BrowsedPlayer MakeBrowsedPlayer(Console &console, AudioFileSession &session, QWidget *window);
