#pragma once

class Console;

// Plugs the box command set into the host link's reply handling: phone
// keys, booth keys, source keys, call clears and the paired box's setup.
void installBoxCommandSet(Console &console);
