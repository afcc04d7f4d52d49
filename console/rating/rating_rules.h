#pragma once

#include "rating/rating_view.h"

#include <QString>

#include <functional>
#include <memory>

class Console;
class QTimer;
class RatingPlayer;

// What the rules of the three rating windows (homework, booth recordings,
// room recordings) share: the playback of the item chosen (a wave file
// through the console's wave recorder or any file through the media
// player, the 100 ms poll, the position slider) and the score boxes (the
// first key replaces the old score, the score is taken when the box loses
// the focus, for the owner it was typed for). Each window's rules choose
// the items, say where a score goes and draw the rest.
class RatingRules {
public:
    // Where the keys go after a rule: the hidden key box (which ends a
    // score entry), or the score box of an item; a window may know more.
    using FocusMove = std::function<void(int box)>;
    static constexpr int TempText = 0;

    virtual ~RatingRules();
    RatingRules(const RatingRules &) = delete;
    RatingRules &operator=(const RatingRules &) = delete;

    // The window redraws after every poll of the playback timer.
    void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

    // The window closes.
    virtual void unload() = 0;
    virtual void itemClicked(int item) = 0;
    // The export controls again from the scores (after an export, which
    // may have taken the spreadsheet away).
    virtual void updateExportState() = 0;

    void play();
    void stop();
    void sliderChanged(int value);
    void sliderPressed();
    void sliderReleased();

    // The score boxes: focus in and out, and the text as the teacher typed
    // it. A box holding the focus gives its score before any other rule
    // moves the focus.
    void scoreFocusIn(int box);
    void scoreFocusOut(int box);
    void scoreEdited(int box, const QString &text);
    // The first key in a freshly focused box empties it: true when it did.
    bool takeFirstKey(int box);
    int focusedBox() const { return focusedBox_; }

    // Any rule that takes the keys away from a score box (the export
    // button, the format choice, a click on the window).
    void focusTemp();

    bool playing() const { return state_ == Playing; }
    int currentItem() const { return currentItem_; }

protected:
    RatingRules(Console &console, FocusMove focusTo);

    // The score box of an item; none for an item that is not scored.
    virtual RatingScoreBox *scoreBox(int box) = 0;
    virtual RatingPlayerView &player() = 0;
    // Whose score a box holds (the seat, the segment) at the moment; 0 when
    // no one's.
    virtual int scoreOwner() const = 0;
    // A score typed for its owner; the window's lists and export controls
    // follow it.
    virtual void storeScore(int box, int owner, qint16 score) = 0;

    // The control PC's source is on while a rating window is open, and the
    // rating listen with it when the lab asks for one.
    void startListening();
    void endListening();
    // Nothing loaded, nothing playing, the player at rest.
    void resetPlayer();
    // Loads the file and plays it: a wave file through the wave recorder
    // when waveThroughRecorder, anything else through the media player.
    enum class LoadResult { Playing, WaveRefused, MediaRefused };
    LoadResult loadAndPlay(const QString &path, bool waveThroughRecorder);
    void focusBox(int box);
    void message(const QString &text);

    Console &console_;
    FocusMove focusTo_;
    std::function<void()> redraw_;
    // The item whose file is loaded; -1 none.
    int currentItem_ = -1;

private:
    enum PlayerState { Idle = 1, Loaded, Stopped, Playing };
    enum Source { NoSource, WaveSource, MediaSource };

    void poll();
    void focusBoxAfterListening();
    void showPosition(int second);

    std::unique_ptr<RatingPlayer> media_;
    std::unique_ptr<QTimer> recTimer_;
    PlayerState state_ = Idle;
    Source source_ = NoSource;
    bool dragResume_ = false;
    // The score box with the focus (0 none), whether its next key first
    // empties it, its text and its owner when it took the focus.
    int focusedBox_ = 0;
    bool firstKey_ = false;
    QString textAtFocus_;
    int ownerAtFocus_ = 0;
};
