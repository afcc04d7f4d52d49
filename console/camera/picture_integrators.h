#pragma once

#include <array>

class Console;

// The two video integrators behind the teacher's preview, on the host line:
// the material integrator VOQ-VC (OptVideoComb; "K" "A" "A" and the input
// code) and the picture integrator VOQ-VA (OptKindMother; "v" "0", a window
// or layout letter and two digits). Their frames expect no reply; what the
// host link does not send is lost without a message.

// The VOQ-VC input code of a connector (material 1 to 11, cameras 101 to
// 110); 0 for a connector without one.
int VideoInputCode(int connector);

// Switches the VOQ-VC to the connector's input. On box type 1 the frame
// goes out at the host version 2 speed of the VOQ link mode (with ZYL
// boxes), and the link mode is set back afterwards in any case.
void SelectMaterialVideoInput(Console &console, int connector);

// VOQ-VA: the connector full screen; the layout only when it changes.
void ShowFullScreenPicture(Console &console, int connector);
// VOQ-VA: four connectors in the quad split (below 1 counts as 0).
void ShowQuadPicture(Console &console, const std::array<int, 4> &connectors);
// VOQ-VA: the connector as sub picture over the material picture.
void ShowPictureInPicture(Console &console, int connector);
// VOQ-VA: the connector full screen, with the layout always sent.
void ShowCameraPicture(Console &console, int connector);
