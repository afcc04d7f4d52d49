#pragma once

class Console;

// Plugs the seat map's own operations into the places where the seat map's
// other parts reach them through the services (the pending copies after the
// seat shapes are loaded, the booth and play-area colours of the pages).
void InstallSeatMapOperations(Console &console);
