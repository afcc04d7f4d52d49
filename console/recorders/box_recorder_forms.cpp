#include "recorders/box_recorder_forms.h"

#include "core/console.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"

#include <QGroupBox>

namespace {

// Places in twips. The two record windows: the segment frame, the tab
// strip (its pages begin below the tabs) with the record side and the
// list of full storages on the first tab, the play side on the second.
constexpr int RecordWindowWidth = 4512;
constexpr int RecordWindowHeight = 4740;
constexpr QRect SegFramePlace{240, 120, 4092, 912};
constexpr QPoint SegLabelAt{264, 396};
constexpr QPoint SegComboAt{1308, 360};
constexpr QRect TabsPlace{240, 1260, 4092, 2772};
constexpr QRect RecordFramePlace{240, 180, 3504, 972};
constexpr QRect FullListPlace{240, 1380, 3492, 768};
constexpr QRect StudentFramePlace{240, 160, 3468, 936};
constexpr QPoint StudentLabelAt{264, 420};
constexpr QPoint StudentComboAt{1308, 384};
constexpr QRect PlayFramePlace{240, 1200, 3468, 948};
constexpr QRect RecordCloseButton{1740, 4260, 1095, 375};
constexpr std::array<QPoint, 3> RecordButtons{QPoint{300, 360}, QPoint{1248, 360}, QPoint{2196, 360}};
constexpr std::array<QPoint, 3> PlayButtons{QPoint{312, 336}, QPoint{1260, 336}, QPoint{2208, 336}};

// The booth window: booth and segment in one frame, the buttons below.
constexpr int BoothWindowWidth = 3852;
constexpr int BoothWindowHeight = 3300;
constexpr QRect BoothFramePlace{240, 120, 3468, 1416};
constexpr QPoint BoothLabelAt{264, 408};
constexpr QPoint BoothComboAt{1308, 384};
constexpr QPoint BoothSegLabelAt{264, 900};
constexpr QPoint BoothSegComboAt{1308, 864};
constexpr QRect BoothButtonFramePlace{228, 1644, 3468, 948};
constexpr QRect BoothCloseButton{1415, 2832, 1095, 375};

} // namespace

AssignRecForm::AssignRecForm(Console &console) : AssignRecForm(console, false) {}

AssignRecForm::AssignRecForm(Console &console, bool playTab)
    : BoxRecorderWindow(console, RecordWindowWidth, RecordWindowHeight)
{
    makeSegmentChoice(makeFrame(this, "SegFrame", SegFramePlace), SegLabelAt, SegComboAt);
    makeTabs(TabsPlace);
    QWidget *recordTab = addTab("RecordTab", "MStr_DigRecItem(7)");
    makeButtons(makeFrame(recordTab, "Frame1", RecordFramePlace), RecorderSide::Record, RecordButtons);
    makeFullList(recordTab, FullListPlace);
    if (playTab) {
        QWidget *page = addTab("PlayTab", "MStr_DigRecItem(3)");
        makeSeatChoice(makeFrame(page, "InfoFrame", StudentFramePlace), StudentLabelAt, StudentComboAt);
        makeButtons(makeFrame(page, "Frame2", PlayFramePlace), RecorderSide::Play, PlayButtons);
    }
    makeCloseButton(RecordCloseButton);
    finish();
}

AssignRecPlayForm::AssignRecPlayForm(Console &console) : AssignRecForm(console, true) {}

AssignPlayForm::AssignPlayForm(Console &console)
    : BoxRecorderWindow(console, BoothWindowWidth, BoothWindowHeight)
{
    QGroupBox *info = makeFrame(this, "InfoFrame", BoothFramePlace);
    makeSeatChoice(info, BoothLabelAt, BoothComboAt);
    makeSegmentChoice(info, BoothSegLabelAt, BoothSegComboAt);
    makeButtons(makeFrame(this, "Frame2", BoothButtonFramePlace), RecorderSide::Play, PlayButtons);
    makeCloseButton(BoothCloseButton);
    finish();
}

namespace {

BoxRecorderState &recorder(Console &c) { return c.recorders.BoxRecorder; }

// A window is shown once; another box-recorder window still loaded goes
// first (each belongs to an item of another function).
template <typename Form>
void show(Console &c, const BoxRecorderKind &kind)
{
    BoxRecorderState &s = recorder(c);
    if (s.Window && s.Kind != &kind && !s.Closing)
        s.Window->close();
    if (!s.Window) {
        BoxRec_Load(c, kind);
        s.Window = std::make_unique<Form>(c);
    }
    s.Window->show();
    s.Window->raise();
}

// Unloading a window that is closing, or not loaded, does nothing.
void unload(Console &c, const BoxRecorderKind &kind)
{
    BoxRecorderState &s = recorder(c);
    if (s.Window && s.Kind == &kind && !s.Closing)
        s.Window->close();
}

} // namespace

void ShowAssignRecForm(Console &console) { show<AssignRecForm>(console, AssignRecKind); }
void UnloadAssignRecForm(Console &console) { unload(console, AssignRecKind); }
void ShowAssignRecPlayForm(Console &console) { show<AssignRecPlayForm>(console, AssignRecPlayKind); }
void UnloadAssignRecPlayForm(Console &console) { unload(console, AssignRecPlayKind); }
void ShowAssignPlayForm(Console &console) { show<AssignPlayForm>(console, AssignPlayKind); }
void UnloadAssignPlayForm(Console &console) { unload(console, AssignPlayKind); }

void AssignRecPlayAddFull(Console &console, const QString &entry)
{
    BoxRec_AddFull(console, entry);
    if (BoxRecorderWindow *window = recorder(console).Window.get())
        window->redraw();
}
