// The game-command dispatcher. Only the error text id exists so far.
#include "core/game_command.h"

uint16_t g_uErrorMessageId = 0xFFFF;
