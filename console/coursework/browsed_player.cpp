/*
 * Builds the three parts of an A-B marking window and wires them together. A click on a file in
 * the browser loads it into the player. A folder change in the browser, or the player's keysBack,
 * puts the keyboard focus back on the hidden field. openLast and keysBack act on the parts once
 * they are built.
 */
#include "coursework/browsed_player.h"

#include "coursework/acc_source_browser.h"
#include "rating/audio_file_player_view.h"

#include <QLineEdit>

BrowsedPlayer MakeBrowsedPlayer(Console &console, AudioFileSession &session, QWidget *window)
{
    BrowsedPlayer parts;
    parts.tempText = new QLineEdit(window);
    parts.tempText->setObjectName(QStringLiteral("TempText"));
    // With a zero size the field shows nothing on screen but can still hold the focus.
    parts.tempText->setFixedSize(0, 0);
    parts.browser = new AccSourceBrowser(console, true, window);
    parts.player = new AudioFilePlayerView(console, session, window);

    QLineEdit *tempText = parts.tempText;
    // Captures the field pointer rather than parts, since parts is returned by value and the
    // lambda lives on in the connections.
    const auto keysBack = [tempText] { tempText->setFocus(); };
    QObject::connect(parts.browser, &AccSourceBrowser::folderChanged, tempText, keysBack);
    QObject::connect(parts.browser, &AccSourceBrowser::fileClicked, parts.player,
                     &AudioFilePlayerView::chooseFile);
    QObject::connect(parts.player, &AudioFilePlayerView::keysBack, tempText, keysBack);
    return parts;
}

void BrowsedPlayer::openLast(const QString &drive, const QString &folder, const QString &fileFolder) const
{
    // An empty drive means the setup was never closed before, so the default opens. A failed open,
    // such as a folder that no longer exists, falls back the same way.
    if (drive.isEmpty() || !browser->open(drive, folder, fileFolder))
        browser->openDefault();
}

void BrowsedPlayer::keysBack() const { tempText->setFocus(); }
