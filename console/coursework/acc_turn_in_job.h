#pragma once

struct SubmitKind;

// The course-work turn-in: the work collection's run over the course-work
// turn-in's choice and tables (console.coursework.AccTurnIn), fetching
// each chosen student's practice recordings (1SS.MP3) of the chosen
// segments whose course-work file is on the box, into a folder per student
// below the turn-in folder.
extern const SubmitKind AccTurnInKind;
