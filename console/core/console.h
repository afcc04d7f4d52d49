#pragma once

#include "boxcmd/boxcmd_state.h"
#include "camera/camera_state.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/placeholder_log.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "exam/exam_state.h"
#include "exam/results_state.h"
#include "hostlink/hostlink_state.h"
#include "interpreter/interpreter_state.h"
#include "mainwin/mainwin_state.h"
#include "modes/modes_state.h"
#include "options/options_state.h"
#include "panel/panel_state.h"
#include "platform/ansi_codec.h"
#include "platform/clock.h"
#include "platform/color_dialog.h"
#include "platform/file_dialog.h"
#include "rating/rating_state.h"
#include "recorders/recorders_state.h"
#include "seatfaces/seatfaces_state.h"
#include "seatmap/seatmap_state.h"
#include "texts/text_variables.h"

#include <QString>

#include <memory>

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

    AdvanceOptions options;
    CoreState core;
    AnsiCodec codec;
    TextVariables texts;
    SeatMapState seats;
    ClassState classes;
    RuntimeState runtime;
    ColorScheme colors;
    ModeState modes;
    PanelState panel;
    SeatFacesState faces;
    ExamState exam;
    ExamResultsState results;
    MainWinState mainwin;
    HostLinkState hostlink;
    RecordersState recorders;
    CameraState camera;
    SettingsTables settings;
    FolderState folders;
    BoxCmdState boxcmd;
    InterpreterState interpreter;
    RatingState rating;
    OptionsState optionDialogs;

    // Calls that reached operations of subsystems not built yet.
    PlaceholderLog placeholders;

    // Answers ShowMessage: the message box window in the program, a
    // scripted responder in tests.
    MessageResponder messageResponder;
    // Answers the file-open dialogs: the system's dialog when unset.
    OpenFileResponder openFileResponder;
    // Answer the system's colour and save-file dialogs: the dialogs
    // themselves when unset.
    ColorDialogResponder colorDialogResponder;
    SaveFileResponder saveFileResponder;

    Clock &clock() { return *clock_; }
    void WaitMs(int ms) { clock_->WaitMs(ms); }

    // Path of a settings file in ParFile/.
    QString parPath(const QString &fileName) const;

private:
    std::unique_ptr<Clock> clock_;
};
