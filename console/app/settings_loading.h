#pragma once

class Console;

// Every settings table in the order of the start-up: the box addresses,
// backup names, divider lines, channels, video combinations, colours, seat
// files, cameras, block teams, teacher list, web link, hub positions, music
// combinations, material catalogue, segment locks and the current teacher's
// camera presets. The option record, "WorkDriver.Par" (LoadWorkDriver) and
// "DelayTime.Par" (the host link) are loaded on their own.
void LoadAllSettingsFiles(Console &console);
// The seat and people tables the start-up reads once the display passed:
// colours, box codes, PC numbers, video channels, booths, stage areas,
// cameras, seat-locate codes, block teams and the teacher list.
void LoadSettingsTables(Console &console);
