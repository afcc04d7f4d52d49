/*
 * Registers MainWindowsState, MainWinState and its ConsoleWindowState part as console state.
 */
#include "core/main_windows_state.h"
#include "mainwin/mainwin_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(MainWindowsState)
VOQ_DEFINE_STATE(MainWinState)
VOQ_DEFINE_STATE_PART(MainWinState, ConsoleWindowState)
