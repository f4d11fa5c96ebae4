// The core-to-HUD bridges that answer with a text: the HUD's formatters and
// its unlock messages. Empty texts while no HUD exists. Apart from the other
// bridges so that a test can link formatters of its own in their place.
#include "core/base/hud_bridge.h"

namespace {
void ClearText(char* text, size_t capacity)
{
    if (text != nullptr && capacity > 0)
        text[0] = '\0';
}
} // namespace

void HudBridgeFormatCurrency(HudBridgeHandle, int32_t, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeFormatValue(HudBridgeHandle, int32_t, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeFormatDistance(HudBridgeHandle, int, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeTextUnlockedGroup(HudBridgeHandle, int, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeTextUnlockedScenarioInGroup(HudBridgeHandle, int, const char*, char* text, size_t capacity)
{
    ClearText(text, capacity);
}
void HudBridgeTextUnlockedGroupPair(HudBridgeHandle, int, int, char* text, size_t capacity) { ClearText(text, capacity); }
void HudBridgeTextUnlockedFinal(HudBridgeHandle, const char*, char* text, size_t capacity) { ClearText(text, capacity); }
