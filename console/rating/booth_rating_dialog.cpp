#include "rating/booth_rating_dialog.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "interpreter/voice_folders.h"
#include "rating/console_recording.h"
#include "rating/rating_state.h"
#include "rating/work_rating.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {


// The folder the list opens on: the folder scanned last, else the voice
// folder, else the root of the drive.
QString openingFolder(const Console &c)
{
    for (const QString &folder : {c.folders.VoiceRatingFolder, c.folders.VoiceFolder})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::rootPath();
}

} // namespace

BoothRatingDialog::BoothRatingDialog(Console &console, BoothKind kind, FocusMove focusTo)
    : RatingRules(console, std::move(focusTo)), kind_(kind)
{
}

BoothRatingDialog::~BoothRatingDialog() = default;

void BoothRatingDialog::load()
{
    // A folder gone since its scan: the list opens elsewhere, and nothing
    // is scanned until the teacher asks.
    view_.Folder = openingFolder(console_);
    view_.ScanEnabled = true;
    RefreshBoothRating(console_, kind_, view_);
    startListening();
}

void BoothRatingDialog::unload()
{
    // As the homework rating: nothing plays on, and the control PC's
    // source and the rating listen end with the window.
    resetPlayer();
    endListening();
}

int BoothRatingDialog::shownSegment() const
{
    if (view_.SegmentIndex < 0 || view_.SegmentIndex >= view_.Segments.size())
        return 0;
    return SegmentOfEntry(view_.Segments.at(view_.SegmentIndex));
}

RatingScoreBox *BoothRatingDialog::scoreBox(int item)
{
    if (!BoothItemScored(kind_, item))
        return nullptr;
    return &view_.Rows[size_t(item)].Box;
}

void BoothRatingDialog::storeScore(int item, int segment, qint16 score)
{
    SetVoiceScore(console_, item, segment, score);
    updateExportState();
}

void BoothRatingDialog::updateExportState()
{
    ShowBoothRatingScore(console_, view_);
}

void BoothRatingDialog::dropCurrentItem()
{
    if (currentItem_ > 0)
        view_.Rows[size_t(currentItem_)].Button.Active = false;
    currentItem_ = -1;
}

void BoothRatingDialog::folderClicked(const QString &path)
{
    view_.ScanEnabled = true;
    view_.Folder = path;
    if (HasSeatFolders(path))
        scan();
}

void BoothRatingDialog::scan()
{
    focusTemp();
    if (console_.rating.Voice.Unsaved
        && ShowMessage(console_, console_.texts.value("MStr_AskAbandonVoiceSocre"), QuestionStyle,
                       console_.texts.value("MStr_Message"), true)
               != MsgOk)
        return;
    resetPlayer();
    dropCurrentItem();
    view_.ScanEnabled = false;
    ResetRatingState(console_);
    console_.rating.Voice.Room = kind_ == BoothKind::Room;
    console_.folders.VoiceRatingFolder = view_.Folder;
    ShowBoothRatingSegment(console_, kind_, 0, view_);
    const TextVariables &t = console_.texts;
    if (!ReadVoiceRatingFolder(console_, view_.Folder)) {
        message(t.value("MStr_ReadVoiceListNG"));
        return;
    }
    message(t.value("MStr_ReadVoiceListOk"));
    RefreshBoothRating(console_, kind_, view_);
    if (view_.Segments.isEmpty()) {
        // A list without segments.
        message(t.value("MStr_ReadVoiceListNG"));
        return;
    }
    segmentChosen(0);
    focusTo_(SegmentList);
}

void BoothRatingDialog::segmentChosen(int index)
{
    if (index < 0 || index >= view_.Segments.size())
        return;
    focusTemp();
    // Nothing of the segment before stays loaded: a score typed next
    // belongs to the item chosen next.
    resetPlayer();
    dropCurrentItem();
    view_.SegmentIndex = index;
    console_.rating.Voice.Segment = qint16(index);
    ShowBoothRatingSegment(console_, kind_, shownSegment(), view_);
}

void BoothRatingDialog::itemClicked(int item)
{
    focusTemp();
    if (kind_ == BoothKind::Voice && !console_.options.OptTranHearPanel)
        return;
    const RatingScoreBox &box = view_.Rows[size_t(item)].Box;
    if (box.Invalid || !box.WindowBack)
        return;
    resetPlayer();
    if (item == currentItem_) {
        // A second press ends the playback and opens the box for the score.
        dropCurrentItem();
        if (scoreBox(item) && box.Enabled)
            focusBox(item);
        return;
    }
    dropCurrentItem();
    currentItem_ = item;
    view_.Rows[size_t(item)].Button.Active = true;
    const QStringList files = BoothRecordingCandidates(console_, kind_, item, shownSegment());
    // A file that cannot be read gives way to the next one.
    const bool played = std::any_of(files.begin(), files.end(),
                                    [&](const QString &file) { return loadAndPlay(file, false) == LoadResult::Playing; });
    if (files.isEmpty())
        markMissing(item, true);
    else if (!played)
        markMissing(item, false);
}

void BoothRatingDialog::markMissing(int item, bool tellFirst)
{
    const QString failure = console_.texts.value("MStr_OpenFileFail");
    if (tellFirst)
        message(failure);
    const int segment = shownSegment();
    if (RatingScoreBox *box = scoreBox(item)) {
        *box = {QString(), false, true, false};
        SetVoiceScore(console_, item, segment, VoiceRecordingMissing);
    }
    dropCurrentItem();
    updateExportState();
    if (kind_ == BoothKind::Voice)
        message(failure + QStringLiteral(" ( ") + VoiceSegmentFileName(console_, segment) + QStringLiteral(" ) "));
    else
        message(failure);
}
