// A HUD for the core's tests whose formatters answer (the real bridges give
// empty texts while no HUD exists). This file defines every bridge of
// hud/facade/HudBridgeText.cpp, so the linker never takes that file (the other
// bridges are recording_sound_bridge.cpp's); a text bridge added there must be
// added here too, or this binary does not link.
#include "fake_hud_bridge.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/base/hud_bridge.h"

FakeHud g_FakeHud;

namespace {
void ClearText(char* text, size_t capacity)
{
    if (text != nullptr && capacity > 0)
        text[0] = '\0';
}

std::string Grouped(int value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}
} // namespace

// The formatters answer as a HUD set to euros would: "€1,234" and "€1,234.50"
// from tenths; lengths in metres or, with the imperial unit, feet (× 840 >> 8).
void HudBridgeFormatCurrency(HudBridgeHandle, int32_t money, char* text, size_t capacity)
{
    g_FakeHud.lastMoney = money;
    std::snprintf(text, capacity, "%s€%s", money < 0 ? "-" : "", Grouped(std::abs(money / 10)).c_str());
}
void HudBridgeFormatValue(HudBridgeHandle, int32_t money, char* text, size_t capacity)
{
    g_FakeHud.lastMoney = money;
    std::snprintf(text, capacity, "%s€%s.%d0", money < 0 ? "-" : "", Grouped(std::abs(money / 10)).c_str(),
                  std::abs(money % 10));
}
void HudBridgeFormatDistance(HudBridgeHandle, int metres, char* text, size_t capacity)
{
    g_FakeHud.lastLength = metres;
    if (g_FakeHud.imperial)
        std::snprintf(text, capacity, "%dft", metres * 840 >> 8);
    else
        std::snprintf(text, capacity, "%dm", metres);
}
void HudBridgeTextUnlockedGroup(HudBridgeHandle, int, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeTextUnlockedScenarioInGroup(HudBridgeHandle, int, const char*, char* text, size_t capacity)
{
    ClearText(text, capacity);
}
void HudBridgeTextUnlockedGroupPair(HudBridgeHandle, int, int, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeTextUnlockedFinal(HudBridgeHandle, const char*, char* text, size_t capacity) { ClearText(text, capacity); }
