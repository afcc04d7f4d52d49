#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the teacher's preview shows after a change of audio source, video
// monitoring or stage view: the inputs as the console sees them, and the
// decision, one row of the preview table.

struct PreviewInputs {
    // Item 1 ("Video broadcast") of the teaching, free-source, exam or
    // interpreter function is on.
    bool videoBroadcast = false;
    // The students: monitoring on and the marked active seats (at most four,
    // count 5 when there are more).
    bool videoSpyOn = false;
    int seatCount = 0;
    std::array<int, 4> seats{-1, -1, -1, -1};
    // The first seat's stored camera channel (its preset's channel value),
    // and the seats' picture-integrator channel texts.
    int firstSeatCameraChannel = 0;
    QString firstSeatChannelText;
    std::array<QString, 4> seatChannelTexts;
    // The stage: a target left on view, with its channel (cameras raised to
    // 101 to 110).
    bool stageWanted = false;
    int stageChannel = 0;
    // The material: its connector (-1 none), and whether the teacher just
    // chose it in the video source window.
    int material = -1;
    bool materialJustChosen = false;
    // The material source chosen before and the document camera's connector.
    int videoSourceChoice = 0;
    int videoCombChoice = -1;
    bool optStudentMoveCcd = false;
    bool optKindMother = false;
    // The teacher's answer to whether the document camera's picture stays:
    // none yet, true to keep it, false to show the material.
    std::optional<bool> keepDocumentCamera;
};

// One switching step, in the order given.
struct PreviewAction {
    enum Kind {
        ResetLayout,        // ResetPictureLayout
        DefaultInput,       // SelectDefaultVideoInput
        ZylVideoOn,         // SetZylVideoMode(True)
        ClearSourceChoice,  // VideoSourceChoice := 0
        SetSourceChoice,    // VideoSourceChoice := value
        MaterialInput,      // SelectMaterialVideoInput(value)
        AimCamera,          // AimCameraAtSeat(value)
        FullScreen,         // ShowFullScreenPicture(value)
        PictureInPicture,   // ShowPictureInPicture(value)
        Quad,               // ShowQuadPicture(quad)
    };
    Kind kind;
    int value = 0;
    std::array<int, 4> quad{};
    bool operator==(const PreviewAction &) const = default;
};

struct PreviewDecision {
    int row = 0; // 1 to 22, the row of the table
    QString status;
    std::vector<PreviewAction> actions;
    // The ZYL boxes leave video mode at the end (all rows but those that
    // keep the picture or show nothing).
    bool zylAtEnd = true;
    // Row 3 before the teacher answered: ask whether the document camera's
    // picture stays, then decide again with the answer.
    bool askKeepDocument = false;
};

PreviewDecision DecidePreview(const PreviewInputs &in);

// The status texts' connector tails ("  ( VOQ-VC 接頭= 105 )") and the
// status of the preview that shows nothing.
QString VcConnectorText(int connector);
QString VaConnectorText(int connector);
QString NoPictureStatus();

// A number as the platform writes it: a leading blank unless negative.
QString NumberText(int value);
