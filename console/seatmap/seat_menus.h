#pragma once

class Console;

// The pop-up menus of the seat map's setup pages, acting on MenuSeat.
enum class SeatMenu {
    None,
    LocateMapNow, // box-code page with one box per channel: "Match M code" at once
    BoxCall,      // box-code page: match M code, define / clear the fixed team colour
    SiteLocate,   // seat allocation page: define / clear the row colour
    SiteLine,     // separation line page: line colour, clear lines
};

// What a right click on a seat opens on the current page; records the seat
// in MenuSeat when a menu applies.
SeatMenu SeatMenuFor(Console &console, int seat);

void MenuDefGroupTeamColor_Click(Console &console);
void MenuClearGroupTeamColor_Click(Console &console);
void MenuDefSiteLocateColor_Click(Console &console);
void MenuClearSiteLocateColor_Click(Console &console);
void MenuSelectSiteLineColor_Click(Console &console);
void MenuClearSiteLine_Click(Console &console);

// The divider buttons of the separation line page: switch the seat's line
// right of it (vertical) or below it on or off in the line colour.
void DivideButton_Click(Console &console, bool vertical, int seat);
