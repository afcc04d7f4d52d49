/*
 * Draws a seat's face for a display state from the FaceRow that faceRowOf returns. FaceDrawing
 * reads the seat's origin and the label mode once, then draw follows a fixed order: seat label,
 * answer box, icons, name plate, booth "?". The order matters because a box beside the label reads
 * the label's final bounds, and icons measured from the box read ExamBoxTop, which that step
 * writes into console.faces. State 1 may draw the box-call face instead, and state 30 is the
 * calling face, whose red flag comes from the caller.
 */
#include "seatfaces/seat_faces.h"

#include "boxcmd/answer_collection.h"
#include "boxcmd/booths.h"
#include "core/advance_options.h"
#include "core/class_roster.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "seatfaces/face_pictures.h"
#include "seatfaces/face_table.h"
#include "seatfaces/seatfaces_state.h"
#include "seatmap/mode_flags.h"
#include "seatmap/seat_checks.h"
#include "seatmap/seatmap_state.h"

#include <algorithm>
#include <limits>

namespace {

using E = SeatElement;

// Background that an emptied answer box gets when the clear-answers flag is set.
constexpr qint32 AnswerBoxEmptyColor = 0xFFFFFF;

// The badge has no element of its own and uses NoImage. CallRole maps to QImage, but showIcon
// places CallRole through showCallRole and never comes here for it. draw skips None slots, so the
// fallback after the switch is not reached from draw.
constexpr SeatElement elementOf(FaceIcon icon)
{
    switch (icon) {
    case FaceIcon::TalkPoint: return E::TalkPointImage;
    case FaceIcon::TuitionArea: return E::TuitionAreaImage;
    case FaceIcon::Screen: return E::ScreenImage;
    case FaceIcon::Keyboard: return E::KeyboardImage;
    case FaceIcon::Music: return E::MusicImage;
    case FaceIcon::Select: return E::SelectImage;
    case FaceIcon::HearSpy: return E::HearSpyImage;
    case FaceIcon::InsExercise: return E::InsExerciseImage;
    case FaceIcon::Call: return E::Call_Image;
    case FaceIcon::Mp3Rec: return E::Mp3RecImage;
    case FaceIcon::DisOper: return E::DisOperImage;
    case FaceIcon::NoAttend: return E::NoAttendImage;
    case FaceIcon::Translate: return E::TranslateImage;
    case FaceIcon::Badge: return E::NoImage;
    case FaceIcon::ScreenSpy: return E::ScreenSpyImage;
    case FaceIcon::CallRole: return E::QImage;
    case FaceIcon::None: break;
    }
    return E::TalkPointImage;
}

// Positions the faces keep are 16-bit; a sum out of range stops at the
// bound instead of wrapping.
qint16 to16(qint64 value)
{
    // For example, 32760 + 20 gives 32767, not a negative wrapped value.
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

// One drawing of one seat: where the seat is and what its row reads.
class FaceDrawing {
public:
    // The origin and the label mode are read once, so one drawing uses the mode that was set when
    // it was built.
    FaceDrawing(Console &console, int seat)
        : console_(console), controls_(console.seats.controls), seat_(seat),
          origin_(console.seats.SeatPos[seat].topLeft()), codeMode_(console.seatmap.ShowLocateCodeFlag != 0)
    {
    }

    void draw(const FaceRow &row, bool redFlag)
    {
        // The badge tooltip is cleared first, so a seat whose examinee name is now empty keeps no
        // old tip.
        const bool examineeFace = row.name == NameShows::Examinee || row.name == NameShows::BadgeTip;
        if (examineeFace)
            controls_.edit(E::NoImage, seat_).ToolTip.clear();
        if (row.shows != LabelShows::None) {
            if (codeMode_)
                showCodeLabel(row);
            else
                showTextLabel(row);
        }
        // The box is placed after the label and before the icons, because icons with
        // TopFrom::AnswerBox read the ExamBoxTop set here.
        if (row.answer.place != BoxPlace::None)
            showAnswerBox(row.answer);
        const QString examinee = examineeFace ? examineeName() : QString();
        // Only the Examinee face with an empty name uses iconsWithoutPlate. BadgeTip always uses
        // the normal icons.
        const bool withoutPlate = row.name == NameShows::Examinee && examinee.isEmpty();
        for (const IconSlot &slot : withoutPlate ? row.iconsWithoutPlate : row.icons) {
            if (slot.icon != FaceIcon::None)
                showIcon(row, slot, redFlag);
        }
        if (row.name == NameShows::Plate)
            showStudentPlate();
        if (row.name == NameShows::Examinee && !examinee.isEmpty())
            showPlate().Caption = examinee;
        if (row.name == NameShows::BadgeTip && !examinee.isEmpty())
            controls_.edit(E::NoImage, seat_).ToolTip = u' ' + examinee + u' ';
        // This runs last so that "?" replaces the examinee name the plate step may have just set.
        if (row.booth == BoothMark::NameLabel && inBoothList())
            controls_.edit(E::StdNameLabel, seat_).Caption = QStringLiteral("?");
    }

    // State 1 while the box-call panel stands on the idle seat map.
    void drawBoxCall()
    {
        SeatControl &button = controls_.edit(E::BoxCallButton, seat_);
        if (codeMode_) {
            const SeatLocateRow &code = console_.seats.SeatLocate[seat_];
            // For example, Row " 3 " and Col "12" give "3-12".
            button.Caption = code.Row.trimmed() + u'-' + code.Col.trimmed();
        } else {
            button.Caption = seatText();
        }
        button.BackColor = SysButtonFaceColor;
        button.Visible = true;

        // With one box per channel, only the first code text is shown; the second label and text
        // are hidden.
        const bool onePerChannel = console_.options.OptBoxNumber == 1;
        controls_.edit(E::ReadA_CodeText1, seat_).Visible = true;
        controls_.edit(E::ReadA_Label2, seat_).Visible = !onePerChannel;
        controls_.edit(E::ReadA_CodeText2, seat_).Visible = !onePerChannel;
    }

private:
    QString seatText() const { return QString::number(console_.seats.SeatInfo[seat_].SeatText); }
    int studentNo() const { return console_.seats.SeatInfo[seat_].StudentNo; }
    QString studentNumber() const { return QString::number(studentNo()); }

    const StudentRow *student() const
    {
        const int n = studentNo();
        // A student number outside the seat-number range gives no student, so the name and the
        // note come out empty.
        return isSeatNumber(n) ? &console_.roster.Students[n] : nullptr;
    }

    QString studentName() const
    {
        const StudentRow *row = student();
        return row ? row->Name : QString();
    }

    QString channelTip() const
    {
        if (!console_.options.OptMBChTip)
            return {};
        // For example, Voq1 "7 " gives " [ CH:7 ]". When the option is off, the result is empty.
        return QStringLiteral(" [ CH:") + console_.seats.BoxCodes[seat_].Voq1.trimmed() + QStringLiteral(" ]");
    }

    QString nameTip(const FaceRow &row) const
    {
        return row.name == NameShows::Tooltip ? QStringLiteral(" [ ") + studentName() + QStringLiteral(" ]")
                                              : QString();
    }

    bool inBoothList() { return IsSeatInBoothList(console_, seat_); }

    int boothValue() const { return console_.settings.SeatBoothTable[seat_]; }

    QString examineeName() const { return SeatExamineeName(console_, seat_).trimmed(); }

    QString locateCode() const { return FormatSiteLocate(console_, seat_); }

    qreal x(int offset) const { return origin_.x() + offset; }
    qreal y(int offset) const { return origin_.y() + offset; }

    void showCodeLabel(const FaceRow &row)
    {
        const CodeLabelForm &form = row.code;
        const QString caption = locateCode();
        // The tip starts with the seat text or student number. For example, seat text 12 with the
        // channel tip on and Voq1 "7" gives the tooltip " 12 [ CH:7 ] ".
        const QString shows = row.shows == LabelShows::StudentNumber ? studentNumber() : seatText();
        const QString tip = shows + nameTip(row) + (form.channelTip ? channelTip() : QString());

        SeatControl &label = controls_.edit(E::SiteLocateLabel, seat_);
        label.Bounds.setWidth(form.width);
        label.FontBold = false;
        label.FontSize = form.points;
        label.ToolTip = u' ' + tip + u' ';
        // Without presetLeft, the label keeps the left it already had unless the length rule moves
        // it below.
        if (form.presetLeft)
            label.Bounds.moveLeft(x(form.at.x));
        label.Bounds.moveTop(y(form.at.y));
        label.Caption = caption;
        // For example, caption "1-2" has a trimmed length of 3, so Left becomes origin.x plus
        // lengths.three (0 by default). A length other than 3, 4 or 5 keeps the left from the
        // preset or from before.
        if (form.byLength) {
            // Short codes move right so that every code looks centred.
            switch (caption.trimmed().size()) {
            case 5: label.Bounds.moveLeft(x(form.lengths.five)); break;
            case 4: label.Bounds.moveLeft(x(form.lengths.four)); break;
            case 3: label.Bounds.moveLeft(x(form.lengths.three)); break;
            default: break;
            }
        }
        label.Visible = true;
    }

    void showTextLabel(const FaceRow &row)
    {
        const TextLabelForm &form = row.text;
        const QString tip = locateCode() + nameTip(row) + (form.channelTip ? channelTip() : QString());

        SeatControl &label = controls_.edit(E::StdNoLabel, seat_);
        label.ToolTip = u' ' + tip + u' ';
        label.Bounds.moveTo(x(form.at.x), y(form.at.y));
        label.Caption = row.shows == LabelShows::StudentNumber ? studentNumber() : seatText();
        label.Visible = true;
        // The "?" is set after the caption, so in booth lists it overrides the seat text or
        // student number.
        if (row.booth == BoothMark::TextLabel && inBoothList())
            label.Caption = QStringLiteral("?");
    }

    const SeatControl &seatLabel() const
    {
        return controls_.at(codeMode_ ? E::SiteLocateLabel : E::StdNoLabel, seat_);
    }

    void showAnswerBox(const AnswerBoxPlace &place)
    {
        const Offset at = codeMode_ ? place.code : place.text;
        SeatControl &box = controls_.edit(E::ExamAnswerText, seat_);
        // Clearing empties the caption, colour and tooltip, but this code leaves
        // ClearExamAnswerFlag itself set.
        if (console_.answerCollection.ClearExamAnswerFlag) {
            box.Caption.clear();
            box.BackColor = AnswerBoxEmptyColor;
            box.ToolTip.clear();
        }
        if (place.place == BoxPlace::BesideLabel) {
            // From where the label ended up, the shift rule included.
            const QRectF label = seatLabel().Bounds;
            SeatFacesState &faces = console_.faces;
            // For example, a label left of 100.4 rounds to 100; with at.x 70 this gives
            // ExamBoxLeft 170. The value is clamped to 16 bits.
            faces.ExamBoxLeft = to16(qRound64(label.left()) + at.x);
            faces.ExamBoxTop = to16(qRound64(label.top()) + at.y);
            box.Bounds.moveTo(faces.ExamBoxLeft, faces.ExamBoxTop);
        } else {
            // A fixed box leaves ExamBoxLeft and ExamBoxTop at the values of an earlier
            // BesideLabel drawing.
            box.Bounds.moveTo(x(at.x), y(at.y));
        }
        box.Visible = true;
    }

    int musicValue() const
    {
        const SeatTablesState &seats = console_.seats;
        const SeatMapState &seatmap = console_.seatmap;
        // Columns 1 to 4 choose the music type or channel, new or committed. Any other column
        // gives 0.
        switch (seatmap.FaceColumn) {
        case 1: return seats.SeatMusicType[seat_].New;
        case 2: return seats.SeatMusicType[seat_].Committed;
        case 3: return seats.SeatMusicChannel[seat_].New;
        case 4: return seats.SeatMusicChannel[seat_].Committed;
        default: return 0;
        }
    }

    void setPicture(const IconSlot &slot, const FaceRow &row, SeatControl &icon, bool redFlag)
    {
        const SeatElement element = elementOf(slot.icon);
        switch (slot.picture) {
        case PictureRule::Template:
            // The picture is copied from the element's template control, which undoes any picture
            // set by an earlier face.
            icon.Picture = controls_.templateOf(element).Picture;
            break;
        case PictureRule::MusicValue:
            // A value without a source picture shows none rather than the
            // source the seat had before.
            icon.Picture = facePictureKey(musicPicture(musicValue()));
            break;
        case PictureRule::Recorder:
        case PictureRule::RecorderUnlessTipped:
            // There is no stop picture: a stopped recorder keeps the last
            // picture it showed.
            switch (console_.seats.SeatRecState[seat_].New) {
            // Only recorder states 6, 4 and 5 change the picture; any other state keeps it.
            case 6: icon.Picture = facePictureKey(FacePicture::Pause); break;
            case 4: icon.Picture = facePictureKey(FacePicture::Play); break;
            case 5:
                // RecorderUnlessTipped keeps the current picture while the icon has a non-blank
                // tooltip.
                if (slot.picture == PictureRule::Recorder || icon.ToolTip.trimmed().isEmpty())
                    icon.Picture = facePictureKey(FacePicture::Record);
                break;
            default: break;
            }
            break;
        case PictureRule::BoothBadge:
            // A booth value without a badge shows none rather than the
            // badge the seat had before.
            icon.Picture = facePictureKey(boothBadgePicture(boothValue()));
            break;
        case PictureRule::Calling:
            // Red is set after white, so on the state-30 layout with redFlag true red wins. With
            // neither flag set, the picture is kept.
            if (console_.seatmap.CallWhiteFlag)
                icon.Picture = facePictureKey(FacePicture::CallWhite);
            if (row.rule == FaceRule::CallLayout && redFlag)
                icon.Picture = facePictureKey(FacePicture::CallRed);
            break;
        case PictureRule::Keep:
            break;
        }
    }

    QPointF iconPlace(const IconPlace &at) const
    {
        switch (at.top) {
        // x is always taken from the seat origin; only the top changes with TopFrom.
        case TopFrom::AnswerBox: return {x(at.x), qreal(to16(qint64(console_.faces.ExamBoxTop) + at.y))};
        case TopFrom::TextLabel:
            // The text label's current top is used even in code mode, where that label may not
            // have been placed by this face.
            return {x(at.x), qreal(to16(qRound64(controls_.at(E::StdNoLabel, seat_).Bounds.top()) + at.y))};
        case TopFrom::Seat: break;
        }
        return {x(at.x), y(at.y)};
    }

    // The caller's picture takes the place, the answerer's the same place;
    // the call role shows one of them and changes neither picture.
    void showCallRole(const IconPlace &at)
    {
        SeatControl &caller = controls_.edit(E::QImage, seat_);
        caller.Bounds.moveTo(iconPlace(at));
        SeatControl &answerer = controls_.edit(E::AImage, seat_);
        answerer.Bounds.moveTo(caller.Bounds.topLeft());
        // PhoneRole 1 shows the caller and 2 the answerer. This code never hides either one, so
        // any other value leaves both as they were.
        switch (console_.seats.SeatInfo[seat_].PhoneRole) {
        case 1: caller.Visible = true; break;
        case 2: answerer.Visible = true; break;
        default: break;
        }
    }

    void showIcon(const FaceRow &row, const IconSlot &slot, bool redFlag)
    {
        const IconPlace &at = codeMode_ ? slot.code : slot.text;
        if (slot.icon == FaceIcon::CallRole) {
            showCallRole(at);
            return;
        }
        SeatControl &icon = controls_.edit(elementOf(slot.icon), seat_);
        setPicture(slot, row, icon, redFlag);
        icon.Bounds.moveTo(iconPlace(at));
        icon.Visible = true;
        // This runs after setPicture, so during a phone talk in function 10 the phone picture
        // replaces whatever the slot's rule set.
        if (row.phonePicture && slot.icon == FaceIcon::TalkPoint && console_.core.CurrentFunction == 10 &&
            console_.modeFlags.PhoneTalkFlag)
            icon.Picture = facePictureKey(FacePicture::Phone);
    }

    // The plate's frame and its name label, placed and shown; the caller
    // sets the name.
    SeatControl &showPlate()
    {
        SeatControl &plate = controls_.edit(E::StdNameShape, seat_);
        plate.Bounds.moveTo(x(NamePlateAt.x), y(NamePlateAt.y));
        plate.Visible = true;

        SeatControl &name = controls_.edit(E::StdNameLabel, seat_);
        // For example, seat origin (200,100) puts the plate at (206,142) and the name at
        // (209,149).
        name.Bounds.moveTo(plate.Bounds.left() + NameLabelInPlate.x, plate.Bounds.top() + NameLabelInPlate.y);
        name.Visible = true;
        return name;
    }

    void showStudentPlate()
    {
        const StudentRow *row = student();
        const QString note = row ? row->Note.trimmed() : QString();
        SeatControl &name = showPlate();
        name.Caption = studentName();
        // The tooltip is the trimmed note padded with spaces, and it is cleared when the note is
        // blank.
        name.ToolTip = note.isEmpty() ? QString() : u' ' + note + u' ';
    }

    Console &console_;
    SeatControlModel &controls_;
    const int seat_;
    const QPointF origin_;
    const bool codeMode_;
};

void drawFace(Console &console, int seat, int state, bool redFlag)
{
    const FaceRow *row = faceRowOf(state);
    // A state with no row, or a number that is not a seat, draws nothing.
    if (!row || !isSeatNumber(seat))
        return;
    FaceDrawing drawing(console, seat);
    // Only rows with BoxCallOrPlain can turn into the box-call face; every other row draws
    // plainly.
    if (row->rule == FaceRule::BoxCallOrPlain && BoxCallFaceWanted(console))
        drawing.drawBoxCall();
    else
        drawing.draw(*row, redFlag);
}

} // namespace

bool BoxCallFaceWanted(const Console &console)
{
    // The box-call face is wanted only on function 0, item 0, with the box-call panel loaded and
    // no system items shown.
    return console.core.CurrentFunctionItem == 0 && console.core.CurrentFunction == 0 &&
           console.seats.controls.isLoaded(SeatControlSet::BoxCallPanel) &&
           !console.requests.systemItemsShown(console);
}

void ShowSeatFace(Console &console, int seat, int state)
{
    // The red flag is passed as true; it matters only on the CallLayout row, in a slot with the
    // Calling rule.
    drawFace(console, seat, state, true);
}

void ShowSeatCallLayout(Console &console, int seat, bool redFlag)
{
    drawFace(console, seat, 30, redFlag);
}

void ShowSeatCheckIn(Console &console, int seat)
{
    // Nothing happens unless the call icons are loaded. The red picture and the "attend" tooltip
    // are set before the state-30 face is drawn, and showIcon does not touch icon tooltips, so the
    // tooltip set here is kept.
    if (!isSeatNumber(seat) || !console.seats.controls.isLoaded(SeatControlSet::CallIcons))
        return;
    SeatControl &icon = console.seats.controls.edit(E::Call_Image, seat);
    icon.Picture = facePictureKey(FacePicture::CallRed);
    icon.ToolTip = u' ' + console.texts.value("MStr_Attend") + u' ';
    ShowSeatCallLayout(console, seat, true);
}
