// Every bridge of hud/facade/HudBridge.cpp, so that the linker never takes that file:
// the HUD bridges neutral as there but for the floating money and the
// achievements, which are recorded, and the sound bridges recording. A bridge
// added to hud/facade/HudBridge.cpp must be added here too, or this binary does not link.
#include "recording_sound_bridge.h"

#include <cstdint>

#include "core/base/hud_bridge.h"

// Sound requests go through Record into one list in the order they arrive, so a test can check
// both their arguments and their sequence. Calls that start a monitored sound or music also return
// a number from NewHandle, and later calls name the sound by that number. A sound ends only when
// the test puts its handle into the finished set, which the playing and position queries look up.
// Queries are answered from fixed or preset values and are not recorded.
RecordingSound g_RecordingSound;
// Stays null, since HudBridgeCreate makes nothing. The bridges here ignore the handle they are
// given.
HudBridgeHandle g_pHudBridgeHandle = nullptr;

void HudBridgeCreate() {}
void HudBridgeSetDebugValue(HudBridgeHandle, int counter, int value)
{
    // The vector has 8 entries, so counters outside 0 to 7 are dropped; reading one of them gives
    // 0.
    if (counter >= 0 && counter < 8)
        g_RecordingSound.debugValues[static_cast<size_t>(counter)] = value;
}
int HudBridgeGetDebugValue(HudBridgeHandle, int counter)
{
    return counter >= 0 && counter < 8 ? g_RecordingSound.debugValues[static_cast<size_t>(counter)] : 0;
}
void HudBridgeShowResumingScreen(HudBridgeHandle) {}
void HudBridgeOpenParkInfo(HudBridgeHandle) {}
void HudBridgeOpenParkInfo2(HudBridgeHandle) {}
void HudBridgeCloseInfoForItem(HudBridgeHandle, int) {}
void HudBridgeCloseToolWindows(HudBridgeHandle) {}
void HudBridgeRefreshRideConstruction(HudBridgeHandle) {}
void HudBridgeRefreshWindow(HudBridgeHandle, int, int, int) {}
void HudBridgeOpenInfoForItem(HudBridgeHandle, int, int, bool) {}
void HudBridgeRefreshInfoWindows(HudBridgeHandle) {}
void HudBridgeRefreshAllScreens(HudBridgeHandle) {}
void HudBridgeNotifyFollowAll(HudBridgeHandle) {}
void HudBridgeRefreshToolWindows(HudBridgeHandle) {}
void HudBridgeRefreshConstructionWindows(HudBridgeHandle) {}
void HudBridgeRefreshTerraformAndRide(HudBridgeHandle) {}
void HudBridgeAchievementProgress(HudBridgeHandle, int achievement)
{
    g_RecordingSound.achievements.push_back(achievement);
}
void HudBridgeAchievementCompleteAll(HudBridgeHandle)
{
    // Completing all is listed as 10, in the same list as the single reports, so their order is
    // kept.
    g_RecordingSound.achievements.push_back(10);
}
int HudBridgeGetTopMiniViewDrawView(HudBridgeHandle) { return 0; }
int HudBridgeGetBusyScreenState(HudBridgeHandle) { return 0; }
void HudBridgeShowNewsMessage(HudBridgeHandle, const NewsItem*) {}
void HudBridgeRefreshMessages(HudBridgeHandle) {}
void HudBridgeCloseNewsMessage(HudBridgeHandle) {}
void HudBridgeShowFloatingMoney(HudBridgeHandle, int32_t money, int x, int y, int z)
{
    // The order amount, x, y, z is the one that tests index by.
    g_RecordingSound.floatingMoney.push_back({money, x, y, z});
}
int HudBridgeCloudIsBusy(HudBridgeHandle) { return 0; }
int HudBridgeCloudSaveFile(HudBridgeHandle, const void*, int) { return 0; }
void HudBridgeShowTutorialHint(HudBridgeHandle, int) {}
void HudBridgeFlushSpriteTextureCache(HudBridgeHandle) {}

namespace {
// Arguments that a call does not have stay 0, so a test can compare whole records.
void Record(const char* op, int id, float volume = 0.0f, float pan = 0.0f, int value = 0)
{
    g_RecordingSound.calls.push_back({op, id, volume, pan, value});
}
int NewHandle()
{
    // Effects and music share one counter starting at 0, so no two of them get the same handle and
    // one finished set serves both.
    return g_RecordingSound.nextHandle++;
}
} // namespace

void SoundBridgePlayUnmonitored(HudBridgeHandle, int soundId, float volume, float pan)
{
    // Returns no handle, so a sound started here cannot be stopped or queried later.
    Record("OneShot", soundId, volume, pan);
}
// The call concerns no particular sound, hence the id -1.
void SoundBridgeFreeFinishedSounds(HudBridgeHandle) { Record("FreeFinished", -1); }
int SoundBridgePlayMonitored(HudBridgeHandle, int soundId, bool loop, float volume, float pan)
{
    // The id recorded here is the sound's, while later calls record the handle. The first start,
    // say of sound 12, is listed with id 12 and returns 0; stopping it is listed with id 0.
    Record("PlayMonitored", soundId, volume, pan, loop ? 1 : 0);
    return NewHandle();
}
// Stopping is only recorded. The slot still counts as playing until the test marks it as finished.
void SoundBridgeStopMonitored(HudBridgeHandle, int slot) { Record("StopMonitored", slot); }
void SoundBridgeSetMonitoredFrequency(HudBridgeHandle, int slot, int frequency)
{
    Record("SetMonitoredFrequency", slot, 0.0f, 0.0f, frequency);
}
void SoundBridgeSetMonitoredVolume(HudBridgeHandle, int slot, float volume) { Record("SetMonitoredVolume", slot, volume); }
void SoundBridgeSetMonitoredPan(HudBridgeHandle, int slot, float pan) { Record("SetMonitoredPan", slot, 0.0f, pan); }
bool SoundBridgeIsMonitoredPlaying(HudBridgeHandle, int slot) { return g_RecordingSound.finished.count(slot) == 0; }
int SoundBridgePlayMusic(HudBridgeHandle, int track, bool loop, int startMs, float volume, float pan)
{
    // Packs two arguments into one value: a looped start at 1500 ms gives 3001. Halving it returns
    // the start, and the lowest bit is the loop flag.
    Record("PlayMusic", track, volume, pan, startMs * 2 + (loop ? 1 : 0));
    return NewHandle();
}
void SoundBridgeStopMusic(HudBridgeHandle, int stream) { Record("StopMusic", stream); }
bool SoundBridgeIsHeard(HudBridgeHandle) { return g_RecordingSound.heard; }
int SoundBridgeGetMusicLength(HudBridgeHandle, int) { return 60000; }
int SoundBridgeGetMusicFrequency(HudBridgeHandle, int) { return 22050; }
int SoundBridgeGetMusicPosition(HudBridgeHandle, int stream)
{
    // The position does not advance: it is 1000 while the stream plays and -1 once it is finished.
    return g_RecordingSound.finished.count(stream) != 0 ? -1 : 1000;
}
void SoundBridgeSetMusicFrequency(HudBridgeHandle, int stream, int frequency)
{
    Record("SetMusicFrequency", stream, 0.0f, 0.0f, frequency);
}
void SoundBridgeSetMusicVolume(HudBridgeHandle, int stream, float volume) { Record("SetMusicVolume", stream, volume); }
void SoundBridgeSetMusicPan(HudBridgeHandle, int stream, float pan) { Record("SetMusicPan", stream, 0.0f, pan); }
