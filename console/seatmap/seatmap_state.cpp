/*
 * Defines the state storage for the seat tables, the seat map and its SeatAreas part.
 */
#include "seatmap/seatmap_state.h"
#include "core/seat_tables_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(SeatTablesState)
VOQ_DEFINE_STATE(SeatMapState)
VOQ_DEFINE_STATE_PART(SeatMapState, SeatAreas)
