#pragma once

class Console;

// Practice on every box at once: the students work on the course-work
// segments a download put on their boxes and record themselves. Fixed host
// frames, no reply, no seat named.
void StartAccPractice(Console &console);
void StopAccPractice(Console &console);
