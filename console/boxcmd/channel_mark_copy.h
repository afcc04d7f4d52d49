#pragma once

class Console;

// Keeps the channel marks as the copy the box models read
// (console.hostlink.SavedMarks), without the channels of the source buttons
// other than the teacher's.
void SaveChannelMarks(Console &console);
