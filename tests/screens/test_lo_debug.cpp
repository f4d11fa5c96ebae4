// The debug panel: its counters, its text, its buttons and its key.
#include "../hud/hud_test_env.h"
#include "screens/LoDebug.h"
