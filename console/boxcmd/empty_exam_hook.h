#pragma once

class Console;

// Where the other box types send an exam frame, the soft variant of box
// type 5 and the data-management apply run this procedure; it does nothing.
void EmptyExamHook(Console &console);
