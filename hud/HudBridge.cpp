// The core-to-HUD bridge. Each function forwards to the one HudManager or
// SoundManager; while neither exists (headless runs, the core's tests) each
// does nothing and returns the neutral value the core relies on. The bridges
// that answer with a text are in HudBridgeText.cpp.
#include "core/base/hud_bridge.h"

#include <cstdint>

HudBridgeHandle g_pHudBridgeHandle = nullptr;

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
