#pragma once

#include "core/message_box.h"
#include "core/state_owner.h"
#include "platform/ansi_codec.h"
#include "platform/clock.h"
#include "platform/color_dialog.h"
#include "platform/file_dialog.h"

#include <QString>

#include <memory>

// The console's own tables and each subsystem's state: each is declared in
// its own header, and a file that reads one includes that header.
VOQ_DECLARE_STATE(AdvanceOptions)
VOQ_DECLARE_STATE(CoreState)
VOQ_DECLARE_STATE(TextVariables)
VOQ_DECLARE_STATE(RuntimeState)
VOQ_DECLARE_STATE(ColorScheme)
VOQ_DECLARE_STATE(SettingsTables)
VOQ_DECLARE_STATE(FolderState)
VOQ_DECLARE_STATE(ConsoleRequests)
VOQ_DECLARE_STATE(SeatTablesState)
VOQ_DECLARE_STATE(SeatMapState)
VOQ_DECLARE_STATE_PART(SeatMapState, SeatAreas)
VOQ_DECLARE_STATE(ClassState)
VOQ_DECLARE_STATE_PART(ClassState, ClassRoster)
VOQ_DECLARE_STATE(ModeState)
VOQ_DECLARE_STATE_PART(ModeState, ModeFlags)
VOQ_DECLARE_STATE_PART(ModeState, ModeBoxTables)
VOQ_DECLARE_STATE(PanelState)
VOQ_DECLARE_STATE_PART(PanelState, SourceTable)
VOQ_DECLARE_STATE(SeatFacesState)
VOQ_DECLARE_STATE(ExamState)
VOQ_DECLARE_STATE_PART(ExamState, AnswerCollection)
VOQ_DECLARE_STATE(ExamResultsState)
VOQ_DECLARE_STATE(MainWindowsState)
VOQ_DECLARE_STATE(MainWinState)
VOQ_DECLARE_STATE_PART(MainWinState, ConsoleWindowState)
VOQ_DECLARE_STATE(HostLinkState)
VOQ_DECLARE_STATE(RecordersState)
VOQ_DECLARE_STATE_PART(RecordersState, RecorderRun)
VOQ_DECLARE_STATE(CameraState)
VOQ_DECLARE_STATE_PART(CameraState, CallKeyMode)
VOQ_DECLARE_STATE(BoxCmdState)
VOQ_DECLARE_STATE(InterpreterState)
VOQ_DECLARE_STATE_PART(InterpreterState, BoothMap)
VOQ_DECLARE_STATE(RatingState)
VOQ_DECLARE_STATE(OptionsState)
VOQ_DECLARE_STATE_PART(OptionsState, ColorPick)
VOQ_DECLARE_STATE(NetBoxState)
VOQ_DECLARE_STATE(RecordsState)
VOQ_DECLARE_STATE(UsbXferState)
VOQ_DECLARE_STATE(MaterialLoadState)
VOQ_DECLARE_STATE(CourseworkState)

// Everything that lives for the whole run: the option record, each
// subsystem's tables and scalars, the codec, the clock. Procedures reach
// state through the Console they are given; there are no mutable globals,
// so a test builds a fresh Console on a temporary program folder.
class Console {
public:
    explicit Console(const QString &programFolder, std::unique_ptr<Clock> clock = nullptr);
    ~Console();
    Console(const Console &) = delete;
    Console &operator=(const Console &) = delete;

private:
    // Made first and gone last: the states' ends may still ask the time
    // (a sound device closed at the end of the run).
    std::unique_ptr<Clock> clock_;

    // Each table and state is held through its owner and reached by the
    // reference beside it, so a file that reads none of a state's fields
    // does not see its declaration. Members are made in the order written
    // and destroyed in the reverse order.
    StateOwner<AdvanceOptions> optionsOwner_;
    StateOwner<CoreState> coreOwner_;
    StateOwner<TextVariables> textsOwner_;

public:
    AdvanceOptions &options;
    CoreState &core;
    AnsiCodec codec;
    TextVariables &texts;
private:
    StateOwner<SeatTablesState> seatsOwner_;
    StateOwner<SeatMapState> seatmapOwner_;
    StateOwner<ClassState> classesOwner_;
public:
    SeatTablesState &seats;
    SeatMapState &seatmap;
    // The part of the seat map's state that the box commands read.
    SeatAreas &seatAreas;
    ClassState &classes;
    // The part of the class state that the layers below the classes read.
    ClassRoster &roster;
private:
    StateOwner<RuntimeState> runtimeOwner_;
    StateOwner<ColorScheme> colorsOwner_;
public:
    RuntimeState &runtime;
    ColorScheme &colors;
private:
    StateOwner<ModeState> modesOwner_;
    StateOwner<PanelState> panelOwner_;
    StateOwner<SeatFacesState> facesOwner_;
    StateOwner<ExamState> examOwner_;
    StateOwner<ExamResultsState> resultsOwner_;
    // The windows' own state outlives the windows, which may still read it
    // while they close.
    StateOwner<MainWinState> mainwinStateOwner_;
    StateOwner<MainWindowsState> mainwinOwner_;
    StateOwner<HostLinkState> hostlinkOwner_;
    StateOwner<RecordersState> recordersOwner_;
    StateOwner<CameraState> cameraOwner_;
public:
    ModeState &modes;
    // The part of the modes' state that the layers below the modes read.
    ModeFlags &modeFlags;
    PanelState &panel;
    SeatFacesState &faces;
    ExamState &exam;
    ExamResultsState &results;
    MainWindowsState &mainwin;
    MainWinState &mainwinState;
    // The part of the windows' own state that the layers below them read.
    ConsoleWindowState &windowState;
    HostLinkState &hostlink;
    RecordersState &recorders;
    CameraState &camera;
    // The part of the camera state that the host link reads.
    CallKeyMode &callKeyMode;
    // The parts of these states that the box command set reads.
    ModeBoxTables &modeBoxTables;
    SourceTable &sourceTable;
    AnswerCollection &answerCollection;
    RecorderRun &recorderRun;
private:
    StateOwner<SettingsTables> settingsOwner_;
    StateOwner<FolderState> foldersOwner_;
public:
    SettingsTables &settings;
    FolderState &folders;
private:
    StateOwner<BoxCmdState> boxcmdOwner_;
    StateOwner<InterpreterState> interpreterOwner_;
    StateOwner<RatingState> ratingOwner_;
    StateOwner<OptionsState> optionDialogsOwner_;
    StateOwner<NetBoxState> netboxOwner_;
    StateOwner<RecordsState> recordsOwner_;
    StateOwner<UsbXferState> usbxferOwner_;
    StateOwner<MaterialLoadState> downloadOwner_;
    StateOwner<CourseworkState> courseworkOwner_;
public:
    BoxCmdState &boxcmd;
    InterpreterState &interpreter;
    RatingState &rating;
    OptionsState &optionDialogs;
    NetBoxState &netbox;
    RecordsState &records;
    UsbXferState &usbxfer;
    MaterialLoadState &download;
    CourseworkState &coursework;
    // The part of the interpreter's state that the box command set reads.
    BoothMap &boothMap;
    // The part of the options' state that the seat map's colour picker
    // reads and writes.
    ColorPick &colorPick;

private:
    StateOwner<ConsoleRequests> requestsOwner_;
public:
    // What the layers below the console windows ask of them.
    ConsoleRequests &requests;

    // Answers ShowMessage: the message box window in the program, a
    // scripted responder in tests.
    MessageResponder messageResponder;
    // Answers the file-open dialogs: the system's dialog when unset.
    OpenFileResponder openFileResponder;
    OpenFilesResponder openFilesResponder;
    // Answer the system's colour and save-file dialogs: the dialogs
    // themselves when unset.
    ColorDialogResponder colorDialogResponder;
    SaveFileResponder saveFileResponder;

    Clock &clock() { return *clock_; }
    void WaitMs(int ms) { clock_->WaitMs(ms); }

    // Path of a settings file in ParFile/.
    QString parPath(const QString &fileName) const;
};
