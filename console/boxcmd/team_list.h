#pragma once

class Console;

namespace boxcmd {

// The team codes of team practice (BoxCmdState::TeamList and its count):
// the distinct codes of the active seats, after a roll call only of the
// present or late ones, in seat order. Every implementation of the
// team-practice routing gathers them first.
void GatherTeamList(Console &c);

} // namespace boxcmd
