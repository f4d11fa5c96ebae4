// The core-to-HUD bridges that answer with a text: the HUD's formatters and
// its unlock messages. Empty texts while no HUD exists. Apart from the other
// bridges so that a test can link formatters of its own in their place.
#include "core/base/hud_bridge.h"

#include "hud/framework/IHudManager.h"

namespace {
// The buffer starts empty: without a HUD the caller gets an empty text.
bool Clear(char* text, size_t capacity)
{
    if (text == nullptr || capacity == 0)
        return false;
    text[0] = '\0';
    return g_pHudManagerInterface != nullptr;
}
} // namespace

void HudBridgeFormatCurrency(HudBridgeHandle, int32_t money, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->FormatCurrency(money, text, capacity);
}

void HudBridgeFormatValue(HudBridgeHandle, int32_t money, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->FormatValue(money, text, capacity);
}

void HudBridgeFormatDistance(HudBridgeHandle, int metres, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->FormatDistance(metres, text, capacity);
}

void HudBridgeTextUnlockedGroup(HudBridgeHandle, int group, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->TextUnlockedGroup(group, text, capacity);
}

void HudBridgeTextUnlockedScenarioInGroup(HudBridgeHandle, int group, const char* name, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->TextUnlockedScenarioInGroup(group, name, text, capacity);
}

void HudBridgeTextUnlockedGroupPair(HudBridgeHandle, int groupA, int groupB, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->TextUnlockedGroupPair(groupA, groupB, text, capacity);
}

void HudBridgeTextUnlockedFinal(HudBridgeHandle, const char* name, char* text, size_t capacity)
{
    if (Clear(text, capacity))
        g_pHudManagerInterface->TextUnlockedFinal(name, text, capacity);
}
