// The fake HUD's settings and what its formatters were last asked.
#pragma once

#include <cstdint>

struct FakeHud {
    bool imperial = false; // lengths in feet
    int32_t lastMoney = 0;
    int lastLength = 0;
};
extern FakeHud g_FakeHud;
