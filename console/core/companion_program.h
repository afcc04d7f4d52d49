#pragma once

class Console;

void DetectPellar(Console &console);
// Tells the companion program to stop ("Dravel /stop") when it is present.
void StopPellar(Console &console);
