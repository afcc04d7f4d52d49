#pragma once

// The titles of the program's windows as the scenarios look for them
// (regular expressions), in the built-in English texts.
inline constexpr const char *MainWindowTitle = "VOQ Language Learning System";
inline constexpr const char *ControlPanelTitle = "^Control panel$";
inline constexpr const char *PasswordTitle = "^Password$";
inline constexpr const char *InformationTitle = "^Information$";
// The master user name of the system-settings login.
inline constexpr const char *MasterLogin = "quintel";
