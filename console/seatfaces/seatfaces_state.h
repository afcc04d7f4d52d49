#pragma once

#include <QtGlobal>

// What the seat faces keep for the run. Faces draw from the shared tables
// and write the seat control model.
struct SeatFacesState {
    // The answer box place of the last exam face that put the box beside
    // its label; the faces with a fixed box leave it as it is.
    qint16 ExamBoxLeft = 0;
    qint16 ExamBoxTop = 0;
};
