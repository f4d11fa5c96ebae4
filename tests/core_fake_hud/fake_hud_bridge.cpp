// A HUD for the core's tests whose formatters answer (the real bridges give
// empty texts while no HUD exists). Every other bridge stays neutral, as in
// hud/HudBridge.cpp; a bridge added there that the core calls must be added
// here too, or this binary does not link.
#include "fake_hud_bridge.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/hud_bridge.h"

HudBridgeHandle g_pHudBridgeHandle = nullptr;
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

void HudBridgeCreate()
{
    delete static_cast<uint8_t*>(g_pHudBridgeHandle);
    g_pHudBridgeHandle = new uint8_t(0);
}

void HudBridgeSetDebugValue(HudBridgeHandle, int, int) {}
int HudBridgeGetDebugValue(HudBridgeHandle, int) { return 0; }
void HudBridgeShowResumingScreen(HudBridgeHandle) {}
void HudBridgeOpenParkInfo(HudBridgeHandle) {}
void HudBridgeOpenParkInfo2(HudBridgeHandle) {}
void HudBridgeCloseInfoForItem(HudBridgeHandle, int) {}
void HudBridgeRefreshRideConstruction(HudBridgeHandle) {}
void HudBridgeRefreshWindow(HudBridgeHandle, int, int, int) {}
void HudBridgeOpenInfoForItem(HudBridgeHandle, int, int, bool) {}
void HudBridgeRefreshInfoWindows(HudBridgeHandle) {}
void HudBridgeRefreshAllScreens(HudBridgeHandle) {}
void HudBridgeNotifyFollowAll(HudBridgeHandle) {}
void HudBridgeRefreshToolWindows(HudBridgeHandle) {}
void HudBridgeRefreshConstructionWindows(HudBridgeHandle) {}
void HudBridgeRefreshTerraformAndRide(HudBridgeHandle) {}
void HudBridgeAchievementProgress(HudBridgeHandle, int) {}
void HudBridgeAchievementCompleteAll(HudBridgeHandle) {}
int HudBridgeGetTopMiniViewDrawView(HudBridgeHandle) { return 0; }
int HudBridgeGetBusyScreenState(HudBridgeHandle) { return 0; }
void HudBridgeShowNewsMessage(HudBridgeHandle, const NewsItem*) {}
void HudBridgeRefreshMessages(HudBridgeHandle) {}
void HudBridgeCloseNewsMessage(HudBridgeHandle) {}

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

void HudBridgeShowFloatingMoney(HudBridgeHandle, int32_t, int, int, int) {}
int HudBridgeCloudIsBusy(HudBridgeHandle) { return 0; }
int HudBridgeCloudSaveFile(HudBridgeHandle, const void*, int) { return 0; }
void HudBridgeShowTutorialHint(HudBridgeHandle, int) {}
void HudBridgeFlushSpriteTextureCache(HudBridgeHandle) {}

void SoundBridgePlayUnmonitored(HudBridgeHandle, int, float, float) {}
void SoundBridgeFreeFinishedSounds(HudBridgeHandle) {}
int SoundBridgePlayMonitored(HudBridgeHandle, int, bool, float, float) { return -1; }
void SoundBridgeStopMonitored(HudBridgeHandle, int) {}
void SoundBridgeSetMonitoredFrequency(HudBridgeHandle, int, int) {}
void SoundBridgeSetMonitoredVolume(HudBridgeHandle, int, float) {}
void SoundBridgeSetMonitoredPan(HudBridgeHandle, int, float) {}
bool SoundBridgeIsMonitoredPlaying(HudBridgeHandle, int) { return false; }
int SoundBridgePlayMusic(HudBridgeHandle, int, bool, int, float, float) { return -1; }
void SoundBridgeStopMusic(HudBridgeHandle, int) {}
int SoundBridgeGetMusicLength(HudBridgeHandle, int) { return -1; }
int SoundBridgeGetMusicFrequency(HudBridgeHandle, int) { return -1; }
int SoundBridgeGetMusicPosition(HudBridgeHandle, int) { return -1; }
void SoundBridgeSetMusicFrequency(HudBridgeHandle, int, int) {}
void SoundBridgeSetMusicVolume(HudBridgeHandle, int, float) {}
void SoundBridgeSetMusicPan(HudBridgeHandle, int, float) {}
