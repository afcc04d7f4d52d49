#pragma once

class Console;

// The work collection run: every repeat links each chosen student's box in
// turn, collects its work into the class folder and switches it off again;
// boxes that gave nothing are tried in later passes. Called by the
// collection window's Start once it has set the order, the bars and the
// folders; returns when the last repeat has ended or a stop ended the run.
void RunSubmitWorkScan(Console &console);
