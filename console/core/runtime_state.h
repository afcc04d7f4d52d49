#pragma once

#include <QString>

#include <array>
#include <memory>
#include <random>

class AudioDevices;
class DisplayMetrics;
class InstanceLock;
class LaunchedProgram;
class MciCommands;
class ProcessLauncher;
class ProgressForm;

// The file in the program folder that installs the MP3 recorder window.
inline constexpr char Mp3RecorderFile[] = "Mp3Recorder.Dat";

// Left and top of item button k (1-18) in twips; row 0 unused.
struct ButtonSlot {
    int Left = 0;
    int Top = 0;
};

// What the message box answered last.
struct MessageBoxGlobals {
    int MsgBoxResult = 0;
};

// Hand-over globals of the small dialogs.
struct DialogGlobals {
    int AskKind = 1; // 1 password, 2 plain text
    QString DialogText;
    int DialogResult = 0;
    int ProgressMin = 0, ProgressMax = 100, ProgressValue = 0;
    // Where the shared progress window's bar stands (kept once it closes).
    int ProgressBarValue = 0;
    QString WaitFormText;
    QString HelpText;
    int HelpKeyCode = 0;
    // True after OK in the confirming dialogs; cleared when they load.
    bool DialogConfirmed = false;
};

// The core's run-time state beyond the shared scalars of CoreState: start-up
// flags, the option-derived globals, the busy state, dialog hand-over values,
// and the platform objects the core works through.
struct RuntimeState;
// The sound devices the console records and plays through, and the
// wave-audio command device on them.
void UseAudioDevices(RuntimeState &runtime, std::shared_ptr<AudioDevices> devices);

struct RuntimeState {
    RuntimeState();
    ~RuntimeState();
    RuntimeState(const RuntimeState &) = delete;
    RuntimeState &operator=(const RuntimeState &) = delete;

    // Platform: the screen, the program's single-instance lock, launched programs.
    std::shared_ptr<DisplayMetrics> display;
    std::shared_ptr<ProcessLauncher> launcher;
    std::unique_ptr<InstanceLock> instanceLock;
    // Platform: the PC's sound input and output, and the wave-audio device
    // of the command strings on them (UseAudioDevices replaces both).
    std::shared_ptr<AudioDevices> audio;
    std::shared_ptr<MciCommands> mci;

    // The flag file in the program folder.
    bool IntensifyFilePresent = false;
    // The MP3 recorder is installed (Mp3RecorderFile in the program folder)
    // and its encoder is present, decided at start-up: the recorder items
    // open the MP3 recorder window instead of the WAV one.
    bool Mp3RecorderAvailable = false;

    // Display check (all computed at every start).
    bool DisplaySizeLow = false;
    bool DisplayColorLow = false;
    bool DisplayDpiLow = false;

    std::array<QString, 11> StaffAccountTable{}; // rows 1-10
    std::array<QString, 11> RecorderPrograms{};  // entries 1-10
    std::array<ButtonSlot, 19> ButtonGrid{};     // rows 1-18

    // Globals derived from the option record.
    bool ExamLetterMode = false;
    bool GroupSeatClickOn = false;
    bool SavedExcludeTranSite = false;
    bool SimMusicSeatKey = false, SimExamSeatKey = false, SimHelpSeatKey = false,
         SimRollCallSeatKey = false, SimPhoneSeatKey = false, SimMaterialLoad = false,
         SimTransferRuns = false;
    // The seats the keyboard chose for the simulated source, exam answer and
    // telephone keys (0 none).
    int SimMusicSeat = 0, SimExamSeat = 0, SimPhoneSeat = 0;
    int PanelBandTop = 1, PanelBandBottom = 1023;
    bool PellarPresent = false;
    // The companion program's command tool where start-up found it (a
    // local path); its commands are started from there.
    QString PellarProgram;
    QString PellarCommand;

    // Start-up values of the shared scalars that start other than zero.
    int TeacherIndex = -1, ClassIndex = -1;
    int ConsoleLayout = 4;
    bool DefaultBoxHelpMode = true;
    int TeachType = 1;
    int EarSourceType = 0, EarSourceVolume = 0;
    bool TcpEnabled = false;
    // The external sound recorder started last, while it is watched.
    std::shared_ptr<LaunchedProgram> RecorderProgram;

    // Busy state and cursor control.
    bool ConsoleReady = false;
    bool CursorControlOn = false;

    // An export or import handler runs: a second click and the window's
    // Close wait for it.
    bool ExportBusy = false;
    // Export windows offer the spreadsheet format; off for the rest of the
    // run once a spreadsheet export failed.
    bool ExcelAvailable = true;

    MessageBoxGlobals msgBox;
    DialogGlobals dialogs;
    // The shared progress window while it is shown.
    std::unique_ptr<ProgressForm> progressWindow;

    // Seeded once per run: reseeding on every draw repeats values.
    std::mt19937 random;
};
