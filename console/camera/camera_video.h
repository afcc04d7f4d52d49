#pragma once

class Console;
struct HostReply;

// Cameras and video as the rest of the console calls them.

// Start-up: with the first seat camera's type and port, opens the camera
// line and greets the cameras (interface clear and address set, without
// waiting); the notice "port open OK ( COM n )" for two seconds, or the
// failure message, and the start goes on either way.
void OpenCameraLineAtStart(Console &console);
// The speeds of the stored speed level (1 high, 2 middle, 3 low) become the
// camera's; another level changes nothing.
void ApplyCameraSpeed(Console &console);

// The picture integrator back to its reset layout.
void ResetPictureLayout(Console &console);
// The material integrator back to the teaching-material PC, unless the
// screen broadcast holds the picture.
void SelectDefaultVideoInput(Console &console);
// The stored volume of every configured source channel and of channels 6
// and 7.
void ApplySourceVolumes(Console &console);

// After every change of source, monitoring or stage view: decides what the
// teacher's preview shows, switches the integrators, aims a student's camera
// when needed and, with the option, writes the linkage text into the main
// window's caption. offerSource lets the teacher pick the material in the
// video source window when no source button carries one (DialogResult 1
// chosen, 2 cancelled).
void SelectPreviewPicture(Console &console, int function, int item, bool offerSource);
// Remembers up to 4 active seats whose talk flag of the column (1 the one
// being edited, 2 the committed) is set, in seat order; their count, 5 for
// more.
int PickQuadSeats(Console &console, int column);
// The stage-area buttons A and B off, and no stage target on view.
void ClearStageButtons(Console &console);

// A student's call key picked the seat of the camera being taught: the
// setup window's move and save buttons come on (flag true) or go off.
void MoveCcd_RefreshButtonImg(Console &console, bool flag);
// Reply mode 11: an active seat's call key while the setup window waits for
// one on a seat camera: the seat is the camera's preset seat and the move
// and save buttons come on.
void HandleCameraSeatPickReply(Console &console, const HostReply &reply);
// The movable-camera setup window (modal).
void ShowMoveCcdForm(Console &console);
// The camera view window (modal) of the stage area in SpyArea.
void ShowVideoSpyForm(Console &console);
