// The park-file calls of the start-up code, now that the park-file modules
// exist. Temporary: the callers include those headers themselves next.
#pragma once

#include "core/park_file_info.h"
#include "core/park_file_load.h"
#include "core/park_file_save.h"
#include "core/quick_save.h"

// The two fixes of built-in scenarios that a game load applies.
void ParkFileBuiltinScenarioFixes();
