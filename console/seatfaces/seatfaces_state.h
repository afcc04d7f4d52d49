#pragma once

#include "seatfaces/seat_face_services.h"

// What the seat faces keep for the run: only the neighbours' operations.
// Faces draw from the shared tables and write the seat control model.
struct SeatFacesState {
    SeatFaceServices services;
};
