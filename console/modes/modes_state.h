#pragma once

// The active function and its pressed item button: 0 none, 1 student data,
// 2 teaching, 3 group exercise, 4 group broadcast, 5 free audio source,
// 6 exam, 7 digital recorder, 8 in-class phone, 9 material making,
// 10 interpreter system, 11 console, 99 system settings (the item is then
// the system page 1 to 20).
struct ModeState {
    int CurrentFunction = 0;
    int CurrentFunctionItem = 0;
};

inline constexpr int SystemSettingsFunction = 99;
