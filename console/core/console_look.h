#pragma once

class Console;

// Gives every seat cell's eight lines and both console windows' frame
// lines the scheme's dark and light line colours and takes the frames'
// own borders off. Run at start-up and whenever the colours or the seat
// grid change; per-seat lines created later keep their template's colour
// until the next call.
void ApplyColorScheme(Console &console);

// The seat-map menu item MenuLocateMap shows while the ZYL boxes are on.
void ShowSiteMapMenu(Console &console);
