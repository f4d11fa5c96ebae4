// The core-to-HUD bridge. Each function forwards to the one HudManager or
// SoundManager; while neither exists (headless runs, the core's tests) each
// does nothing and returns the neutral value the core relies on. The bridges
// that answer with a text are in HudBridgeText.cpp.
#include "core/base/hud_bridge.h"

#include <cstdint>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"

// Passes the core's sound calls to g_pSoundManager and answers its HUD calls with nothing or 0.
// The sound functions look up g_pSoundManager afresh at every call, so the manager can appear or
// go away between two calls. A play function returns a slot or stream number, which the matching
// stop, set and query functions take back. The handle is left unnamed in every signature here, so
// it has no effect on where a call goes. HudBridgeCreate makes the one byte the handle points at.
HudBridgeHandle g_pHudBridgeHandle = nullptr;

void HudBridgeCreate()
{
    // A second call frees the old byte first; on the first call the pointer is null and delete
    // does nothing. The cast must name the type used by new below, since deleting through an
    // untyped pointer is undefined.
    delete static_cast<uint8_t*>(g_pHudBridgeHandle);
    // Only the address matters here, as no function in these bridges reads the byte. Copies of an
    // earlier handle are out of date after this.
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
void HudBridgeCloseToolWindows(HudBridgeHandle) {}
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

// The sound bridges: the sound manager checks every slot and id itself.
void SoundBridgePlayUnmonitored(HudBridgeHandle, int soundId, float volume, float pan)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->PlayOneShot(soundId, volume, pan);
}

void SoundBridgeFreeFinishedSounds(HudBridgeHandle)
{
    // One-shot sounds hand no slot back to the core, so their clean-up is asked for as a whole and
    // not sound by sound.
    if (g_pSoundManager != nullptr)
        g_pSoundManager->FreeFinishedOneShots();
}

int SoundBridgePlayMonitored(HudBridgeHandle, int soundId, bool loop, float volume, float pan)
{
    // Without a manager the answer is -1 and not 0, so it can't be mistaken for a slot numbered 0.
    return g_pSoundManager != nullptr ? g_pSoundManager->PlayMonitored(soundId, loop, volume, pan) : -1;
}

void SoundBridgeStopMonitored(HudBridgeHandle, int slot)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->StopMonitored(slot);
}

void SoundBridgeSetMonitoredFrequency(HudBridgeHandle, int slot, int frequency)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SetMonitoredFrequency(slot, frequency);
}

void SoundBridgeSetMonitoredVolume(HudBridgeHandle, int slot, float volume)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SetMonitoredVolume(slot, volume);
}

void SoundBridgeSetMonitoredPan(HudBridgeHandle, int slot, float pan)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SetMonitoredPan(slot, pan);
}

bool SoundBridgeIsMonitoredPlaying(HudBridgeHandle, int slot)
{
    // The null test must stay on the left: && stops there, and without a manager the answer is
    // false, as for a sound that isn't playing.
    return g_pSoundManager != nullptr && g_pSoundManager->IsMonitoredPlaying(slot);
}

int SoundBridgePlayMusic(HudBridgeHandle, int track, bool loop, int startMs, float volume, float pan)
{
    // The result is a stream number, which is not the track number passed in. Stop, position,
    // frequency, volume and pan work on the stream.
    return g_pSoundManager != nullptr ? g_pSoundManager->PlayMusic(track, loop, startMs, volume, pan) : -1;
}

void SoundBridgeStopMusic(HudBridgeHandle, int stream)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->StopMusic(stream);
}

int SoundBridgeGetMusicLength(HudBridgeHandle, int track)
{
    // Length and frequency are asked by track, so no stream needs to be playing. Without a manager
    // -1 keeps the answer apart from a length of 0.
    return g_pSoundManager != nullptr ? g_pSoundManager->GetMusicTrackLength(track) : -1;
}

int SoundBridgeGetMusicFrequency(HudBridgeHandle, int track)
{
    return g_pSoundManager != nullptr ? g_pSoundManager->GetMusicTrackFrequency(track) : -1;
}

int SoundBridgeGetMusicPosition(HudBridgeHandle, int stream)
{
    // Position belongs to one playing stream, so this takes the number from SoundBridgePlayMusic
    // and not a track.
    return g_pSoundManager != nullptr ? g_pSoundManager->GetPlayingMusicPosition(stream) : -1;
}

void SoundBridgeSetMusicFrequency(HudBridgeHandle, int stream, int frequency)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SetMusicFrequency(stream, frequency);
}

void SoundBridgeSetMusicVolume(HudBridgeHandle, int stream, float volume)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SetMusicVolume(stream, volume);
}

void SoundBridgeSetMusicPan(HudBridgeHandle, int stream, float pan)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->SetMusicPan(stream, pan);
}
