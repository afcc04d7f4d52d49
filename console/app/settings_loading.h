#pragma once

class Console;

// The seat and people tables the start-up reads once the display passed:
// colours, box codes, PC numbers, video channels, booths, stage areas,
// cameras, seat-locate codes, block teams and the teacher list.
void LoadSettingsTables(Console &console);
