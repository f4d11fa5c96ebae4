// The one park state block of the process.
#include "core/park_state.h"

ParkStateBlock g_ParkStateBlock;
