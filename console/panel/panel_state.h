#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// One slot of the audio-source buttons: shown or not, its source type
// (0 none, 1 teacher, 2 control PC, 3 content PC, ...) and its channel.
struct SourceButtonSlot {
    bool Visible = false;
    int SourceType = 0;
    int Channel = 0;
};

// A cascaded free-source key: source type and its audio channel.
struct SourceButtonRow {
    quint8 Type = 0;
    qint16 Channel = 0;
};

// The console button panel's tables; rows from 1, row 0 unused.
struct PanelState {
    std::array<SourceButtonSlot, 10> SourceButtonSlots{}; // buttons 1 to 9
    std::array<SourceButtonRow, 8> CascadeChannels{};     // keys 1 to 7

    // The console toggle buttons as their MainForm tags say: source buttons
    // 1 to 9 (1 the teacher's source), the earphone broadcast (MOutButton)
    // and the amplifier (SpeakerButton). The windows draw both consoles
    // from these.
    int SourceButtonCount = 0;
    std::array<bool, 10> MusicButtonOn{};
    // A source button's back colour (the active button colour while on).
    std::array<qint32, 10> MusicButtonBackColor{};
    // Item buttons that are on, by function (1 to 11; the public buttons of
    // no function are the modes' NullButtonOn) and item number.
    std::array<std::array<bool, 41>, 12> ItemButtonOn{};
    // Item-button tooltips that change with the run (exam button 3: issue
    // or collect), same indices; empty keeps the panel's own tooltip.
    std::array<std::array<QString, 41>, 12> ItemButtonTip{};
    bool MOutButtonOn = false;
    bool SpeakerButtonOn = false;
    // Teaching item 5 hides the earphone and amplifier buttons while one
    // student interprets.
    bool MOutButtonHidden = false;
    bool SpeakerButtonHidden = false;
    // The record button of the source row: on while the teaching recorder
    // program runs.
    bool RecButtonOn = false;
    // System-settings buttons 1 to 20 that are on (a page is open).
    std::array<bool, 21> SystemButtonOn{};
    // Item buttons that a function's own rules hide or disable (exercise
    // items 3 to 6 until the teams are formed), same indices as
    // ItemButtonOn; the layout decides the rest.
    std::array<std::array<bool, 41>, 12> ItemButtonHidden{};
    std::array<std::array<bool, 41>, 12> ItemButtonDisabled{};
    // The image-monitoring button: offered in the functions with cameras,
    // on while a seat's picture is watched.
    bool VideoSpyButtonVisible = false;
    bool VideoSpyButtonOn = false;
    // The one source button other than 1 that is on; SourceButtonCount + 1
    // is the recorder button; 0 none.
    int ActiveSourceButton = 0;
};
