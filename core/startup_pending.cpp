// Stand-in until the park-file loader shares its built-in scenario fixes.
#include "core/startup_pending.h"

void ParkFileBuiltinScenarioFixes() {}
