// Money as the game writes it, for the HUD's formatters: the core's
// currencies and digit grouping (core/text/money.h), so that the HUD and the
// core's own texts keep one table of currencies between them.
#pragma once

#include "core/text/money.h"
