#pragma once

#include <map>
#include <set>
#include <string>

// The operations of subsystems not built yet that the program reaches in the
// runs of the placeholder-list test (start-ups, the scenarios of the seat
// map and the box command set, shutdown), by subsystem. Building a subsystem
// removes its entry; an operation newly reached, or one no longer reached,
// changes its list here.
inline const std::map<int, std::set<std::string>> UnbuiltOperationsReached = {
    // course-work audio
};
