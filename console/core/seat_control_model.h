#pragma once

#include "core/seat_tables.h"
#include "platform/stored_color.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Initial of each box line on the box-code page (its template captions).
extern const QString VoqLineInitial;
extern const QString ZylLineInitial;
// The white of text boxes and combo boxes.
inline constexpr qint32 SeatControlWhite = 0xFFFFFF;

// The per-seat controls of the seat map as data. Every control array of the
// main window is one SeatElement; element 0 of an array is its template and
// elements 1 to SeatCount belong to the seats. The seat map widget paints
// the loaded, visible elements; the logic writes them. Nothing here needs a
// screen, so views, faces and pages are tested on the model alone.

enum class SeatControlKind : quint8 {
    Line,     // a line from (X1, Y1) to (X2, Y2), LineWidth pixels wide
    Shape,    // a filled rectangle with an optional border
    Label,    // a caption
    Image,    // a picture
    TextBox,  // an edit box
    ComboBox, // a drop-down list
    Button,   // a command button
};

// X(name, kind, interactive): interactive elements are real child widgets
// of the seat map (the teacher types or clicks there); the others are
// painted.
#define VOQ_SEAT_ELEMENTS(X)                         \
    X(U_Line_Out, Line, false)                       \
    X(U_Line_In, Line, false)                        \
    X(D_Line_In, Line, false)                        \
    X(D_Line_Out, Line, false)                       \
    X(L_Line_Out, Line, false)                       \
    X(L_Line_In, Line, false)                        \
    X(R_Line_In, Line, false)                        \
    X(R_Line_Out, Line, false)                       \
    X(Help_U_Line_Out, Line, false)                  \
    X(Help_U_Line_In, Line, false)                   \
    X(Help_D_Line_In, Line, false)                   \
    X(Help_D_Line_Out, Line, false)                  \
    X(Help_L_Line_Out, Line, false)                  \
    X(Help_L_Line_In, Line, false)                   \
    X(Help_R_Line_In, Line, false)                   \
    X(Help_R_Line_Out, Line, false)                  \
    X(V_DivideShape, Shape, false)                   \
    X(H_DivideShape, Shape, false)                   \
    X(BackColorShap, Shape, false)                   \
    X(Desk_CodeText1, TextBox, true)                 \
    X(Desk_Label, Label, false)                      \
    X(Desk_CodeText2, TextBox, true)                 \
    X(A_Label1, Label, false)                        \
    X(A_CodeText1, TextBox, true)                    \
    X(A_Label2, Label, false)                        \
    X(A_CodeText2, TextBox, true)                    \
    X(M_Label1, Label, false)                        \
    X(M_CodeText1, TextBox, true)                    \
    X(M_Label2, Label, false)                        \
    X(M_CodeText2, TextBox, true)                    \
    X(A_Image, Image, false)                         \
    X(M_Image, Image, false)                         \
    X(A_ConnectButton, Button, true)                 \
    X(M_ConnectButton, Button, true)                 \
    X(V_DivideButton, Button, true)                  \
    X(H_DivideButton, Button, true)                  \
    X(PcNoText, TextBox, true)                       \
    X(VideoChannelText, TextBox, true)               \
    X(TranRoomCombo, ComboBox, true)                 \
    X(HubButton, Button, true)                       \
    X(IpText, TextBox, true)                         \
    X(BoxCallButton, Button, true)                   \
    X(ReadA_CodeText1, TextBox, false)               \
    X(ReadA_Label2, Label, false)                    \
    X(ReadA_CodeText2, TextBox, false)               \
    X(SiteLocateLabel, Label, false)                 \
    X(StdNoLabel, Label, false)                      \
    X(StdNameLabel, Label, false)                    \
    X(StdNameShape, Shape, false)                    \
    X(TalkPointImage, Image, false)                  \
    X(NoAttendImage, Image, false)                   \
    X(ScreenSpyImage, Image, false)                  \
    X(HearSpyImage, Image, false)                    \
    X(ScreenImage, Image, false)                     \
    X(KeyboardImage, Image, false)                   \
    X(TuitionAreaImage, Image, false)                \
    X(TranslateImage, Image, false)                  \
    X(Mp3RecImage, Image, false)                     \
    X(NoTapeImage, Image, false)                     \
    X(InsExerciseImage, Image, false)                \
    X(SelectImage, Image, false)                     \
    X(MusicImage, Image, false)                      \
    X(ExamAnswerText, TextBox, false)                \
    X(AImage, Image, false)                          \
    X(QImage, Image, false)                          \
    X(NoImage, Image, false)                         \
    X(Call_Image, Image, false)                      \
    X(DisOperImage, Image, false)

enum class SeatElement : quint8 {
#define VOQ_SEAT_ELEMENT_ENUM(name, kind, interactive) name,
    VOQ_SEAT_ELEMENTS(VOQ_SEAT_ELEMENT_ENUM)
#undef VOQ_SEAT_ELEMENT_ENUM
};

inline constexpr int SeatElementCount = 0
#define VOQ_SEAT_ELEMENT_COUNT(name, kind, interactive) +1
    VOQ_SEAT_ELEMENTS(VOQ_SEAT_ELEMENT_COUNT)
#undef VOQ_SEAT_ELEMENT_COUNT
    ;

struct SeatElementInfo {
    std::string_view name;
    SeatControlKind kind;
    bool interactive;
};

inline constexpr std::array<SeatElementInfo, SeatElementCount> SeatElementTable{{
#define VOQ_SEAT_ELEMENT_INFO(name, kind, interactive) {#name, SeatControlKind::kind, interactive},
    VOQ_SEAT_ELEMENTS(VOQ_SEAT_ELEMENT_INFO)
#undef VOQ_SEAT_ELEMENT_INFO
}};

constexpr const SeatElementInfo &elementInfo(SeatElement element)
{
    return SeatElementTable[std::size_t(element)];
}

// Where a painted element goes in the seat's drawing order.
enum class SeatZOrder : qint8 { Back = -1, Normal = 0 };

// One element of one seat: the properties the views, faces and pages set.
struct SeatControl {
    bool Loaded = false;  // the element exists (the set is loaded)
    bool Visible = false;
    bool Enabled = true;

    QRectF Bounds;        // left, top, width, height in pixels of the seat map
    QLineF Line;          // lines only: (X1, Y1) to (X2, Y2)
    int LineWidth = 1;    // lines: pen width; shapes: border width

    QString Caption;      // caption of a label or button, text of a box or combo
    qint32 BackColor = SysWindowColor;   // fill of a shape, background of the rest
    qint32 ForeColor = SysWindowTextColor; // text colour
    qint32 BorderColor = 0; // colour of a line; border of a shape
    bool Transparent = false; // a label without background
    bool BorderVisible = true; // shapes: draw the border

    QString Tag;
    QString ToolTip;
    QString Picture;      // key of the picture an image or button shows
    int MaxLength = 0;    // edit boxes: 0 no limit

    QStringList Items;    // combos: the list
    int ListIndex = -1;   // combos: -1 nothing chosen

    int FontSize = 0;     // points; 0 the seat map's font
    bool FontBold = false;
    SeatZOrder ZOrder = SeatZOrder::Normal;
};

// Which element of which seat has (or should get) the keyboard focus on the
// seat map; Element none stands for the main window's hidden key box.
struct SeatFocus {
    bool onSeat = false;
    SeatElement element = SeatElement::U_Line_Out;
    int seat = 0;
    bool operator==(const SeatFocus &) const = default;
};

// One element of one seat (seat 0: the template).
struct SeatElementRef {
    SeatElement element;
    int seat;
    bool operator==(const SeatElementRef &) const = default;
};

// The control sets, each created for all seats at once and destroyed
// together, with one loaded flag each.
enum class SeatControlSet : quint8 {
    DeskCodePanel,
    BoxCodePanel,
    ConnectPanel,
    DividerPanel,
    PcNoPanel,
    VideoChannelPanel,
    BoothPanel,
    BoothCodePanel,
    HubPanel,
    IpPanel,
    BoxCallPanel,
    SeatBackShapes,
    SeatFacePanel,
    TuitionIcons,
    ExerciseIcons,
    BroadcastIcons,
    FreeMusicIcons,
    ExamIcons,
    QaIcons,
    TranSysIcons,
    CallIcons,
    Count
};
inline constexpr int SeatControlSetCount = int(SeatControlSet::Count);

// The arrays of a set, in load order.
std::span<const SeatElement> setElements(SeatControlSet set);

// The control arrays of the main window's seats, templates included.
class SeatControlModel {
public:
    SeatControlModel();

    const SeatControl &at(SeatElement element, int seat) const
    {
        return controls_[index(element, seat)];
    }
    // Write access; tells the seat map that this element of this seat has
    // to be drawn again.
    SeatControl &edit(SeatElement element, int seat)
    {
        const std::size_t i = index(element, seat);
        if (!changedFlags_[i]) {
            changedFlags_[i] = true;
            changedList_.push_back(SeatElementRef{element, seat});
        }
        touch(SeatElementRef{element, seat});
        return controls_[i];
    }
    const SeatControl &templateOf(SeatElement element) const { return at(element, 0); }
    SeatControl &editTemplate(SeatElement element) { return edit(element, 0); }

    bool exists(SeatElement element, int seat) const
    {
        return isSeatNumber(seat) && at(element, seat).Loaded;
    }
    // An element that exists and is shown.
    bool isShown(SeatElement element, int seat) const
    {
        return exists(element, seat) && at(element, seat).Visible;
    }

    // Creates element seat of an array as a hidden copy of its template.
    void create(SeatElement element, int seat);
    // Destroys element seat (its properties go back to a blank control).
    void destroy(SeatElement element, int seat);

    bool isLoaded(SeatControlSet set) const { return loaded_[std::size_t(set)]; }
    // The seat count a set was loaded with (0 when not loaded).
    int loadedCount(SeatControlSet set) const { return loadedCount_[std::size_t(set)]; }
    void markLoaded(SeatControlSet set, int seatCount);
    void markUnloaded(SeatControlSet set);

    // The seat count the grid was built with (0 when there is no grid).
    int gridCount() const { return gridCount_; }
    void setGridCount(int seatCount) { gridCount_ = seatCount; }

    // Keyboard focus wished by the logic; the seat map widget applies it.
    const SeatFocus &focus() const { return focus_; }
    void setFocus(SeatElement element, int seat);
    void setFocusToKeyBox();
    // Counts the focus wishes, so the widget applies each one once.
    quint64 focusRequests() const { return focusRequests_; }
    // The element that has the focus now, as the widget reports it.
    SeatFocus actualFocus;

    // Bumped by every write; the widget compares it to redraw lazily.
    quint64 revision() const { return revision_; }
    // Called on every write as it is made (the widget schedules a repaint):
    // with the element edit() hands out for writing, or none for a focus
    // wish or a set loaded or unloaded.
    std::function<void(std::optional<SeatElementRef>)> changed;

    // The elements written since the last call, each once, in the order of
    // their first write; the seat map takes them to redraw only those seats
    // and to update only those child widgets.
    bool hasChanges() const { return !changedList_.empty(); }
    std::vector<SeatElementRef> takeChanges();

private:
    static std::size_t index(SeatElement element, int seat)
    {
        return std::size_t(element) * (MaxSeats + 1) + std::size_t(seat);
    }
    void touch(std::optional<SeatElementRef> written = std::nullopt)
    {
        ++revision_;
        if (changed)
            changed(written);
    }
    void setTemplates();

    std::vector<SeatControl> controls_;
    std::vector<bool> changedFlags_;
    std::vector<SeatElementRef> changedList_;
    std::array<bool, SeatControlSetCount> loaded_{};
    std::array<int, SeatControlSetCount> loadedCount_{};
    int gridCount_ = 0;
    SeatFocus focus_;
    quint64 focusRequests_ = 0;
    quint64 revision_ = 0;
};
