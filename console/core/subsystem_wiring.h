#pragma once

class Console;

// Plugs the subsystems that exist into the calls the core, the settings
// files, the host link and the seat map make of each other. A fresh Console
// keeps recording stand-ins (as tests want); the program calls this once
// before start-up.
void InstallSubsystems(Console &console);
