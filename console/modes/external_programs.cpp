/*
 * Launches the browser detached, with the address as its only argument.
 */
#include "modes/external_programs.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "platform/process_launcher.h"

void OpenWebAddress(Console &console, const QString &address)
{
    console.runtime.launcher->startDetached(BrowserProgram(), {address});
}
