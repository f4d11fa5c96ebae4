// The one park state block of the process.
#include "core/park_state.h"

ParkState g_ParkState;
