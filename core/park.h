// The park's own state: the bits of the park flag word (g_uParkFlags, kept in
// the park state block) that other modules test.
#pragma once

#include <cstdint>

#include "core/park_state.h"

constexpr uint32_t kParkFlagRealNames = 1u << 4; // guests carry given names, not numbers
