#pragma once

class Console;

// The system-settings pages that turn the seat map into an editor of one
// per-seat setting. RefreshSeatMap(99, item) calls the page of the item.
void DrawSettingsPage(Console &console, int item);

void DrawBoxCodePage(Console &console);       // item 3
void DrawBoxConnectPage(Console &console);    // item 4
void DrawLocateCodePage(Console &console);    // item 5
void DrawDividerPage(Console &console);       // item 6
void DrawPcNoPage(Console &console);          // item 7
void DrawVideoChannelPage(Console &console);  // item 12
void DrawBoothPage(Console &console);         // item 14
void DrawPlayAreaPage(Console &console);      // item 15
void DrawHubPage(Console &console);           // item 17
void DrawIpPage(Console &console);            // item 19

// The settings page with unsaved edits saved (or dropped) as the teacher
// answers, when the console leaves it; the key focus goes back to the key
// box first. False when the teacher chose to stay on the page.
bool SettleSettingsPage(Console &console);
