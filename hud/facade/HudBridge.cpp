// The core-to-HUD bridge. Each function forwards to the one HUD manager
// (through its interface) or sound manager; while neither exists (headless
// runs, the core's tests) each does nothing and returns the fixed value the
// core relies on. The bridges that answer with a text are in HudBridgeText.cpp.
#include "core/base/hud_bridge.h"

#include <cstdint>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/IHudManager.h"

// Hands calls from the core on to whichever manager is registered in a global at that moment. The
// handle is a mere token: the bridges leave that parameter unnamed and look their manager up
// afresh on each call, so they work the same whatever handle comes in. Slots handed out by
// SoundBridgePlayMonitored and streams from SoundBridgePlayMusic come back through the later stop,
// volume, pan and frequency calls, which drop negative numbers. Queries without a manager answer 0
// or false, or -1 where a slot, stream or music figure is asked.
HudBridgeHandle g_pHudBridgeHandle = nullptr;

void HudBridgeCreate()
{
    // The cast gives back the type the byte was allocated with, since an untyped pointer can't be
    // deleted. Deleting null does nothing, so the first call needs no test, and a repeated call
    // leaks nothing. It does end the life of the former handle, so copies of it must not be
    // dereferenced.
    delete static_cast<uint8_t*>(g_pHudBridgeHandle);
    g_pHudBridgeHandle = new uint8_t(0);
}

namespace {
// Valid counters are 0 to 7. The setter and the getter test against the same bound, so a counter
// that can be written can also be read.
constexpr int kDebugCounters = 8;

// Callers keep the result in a local, so that the pointer they test is the very one they call
// through.
IHudManager* Hud() { return g_pHudManagerInterface; }

// A slot or stream number of the sound manager: the bridge passes none below
// 0 (ours: a full PlayMonitored's -1 came back here as a slot).
bool Slot(int slot) { return slot >= 0; }
} // namespace

void HudBridgeSetDebugValue(HudBridgeHandle, int counter, int value)
{
    // The range is tested before the manager sees the counter: 7 goes through, while 8 or -1 is
    // dropped without a sign to the caller.
    if (counter >= 0 && counter < kDebugCounters)
        if (IHudManager* hud = Hud())
            hud->SetDebugValue(counter, value);
}

int HudBridgeGetDebugValue(HudBridgeHandle, int counter)
{
    IHudManager* hud = Hud();
    // The conditional binds more loosely than the && chain, so all three tests guard the call. A
    // counter out of range reads 0, which the caller can't tell from a counter that holds 0.
    return hud != nullptr && counter >= 0 && counter < kDebugCounters ? hud->GetDebugValue(counter) : 0;
}

void HudBridgeShowResumingScreen(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->ShowResumingScreen();
}

void HudBridgeOpenParkInfo(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->OpenParkInfo();
}

void HudBridgeOpenParkInfo2(HudBridgeHandle)
{
    // Makes the same manager call as HudBridgeOpenParkInfo, so a change to how the park's window
    // opens reaches both entry points.
    if (IHudManager* hud = Hud())
        hud->OpenParkInfo();
}

void HudBridgeCloseInfoForItem(HudBridgeHandle, int subject)
{
    if (IHudManager* hud = Hud())
        hud->CloseInfoForItem(subject);
}

void HudBridgeRefreshRideConstruction(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshRideConstruction();
}

void HudBridgeRefreshWindow(HudBridgeHandle, int kindOrSubject, int skip, int)
{
    // Any nonzero skip suppresses the refresh altogether. The last argument is unnamed and has no
    // effect.
    if (skip == 0)
        if (IHudManager* hud = Hud())
            hud->RefreshWindow(kindOrSubject);
}

void HudBridgeOpenInfoForItem(HudBridgeHandle, int rideIndex, int tab, bool focus)
{
    if (IHudManager* hud = Hud())
        hud->OpenInfoForItem(rideIndex, tab, focus);
}

void HudBridgeRefreshInfoWindows(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshInfoWindows();
}

void HudBridgeRefreshAllScreens(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshAllScreens();
}

void HudBridgeNotifyFollowAll(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->NotifyFollowAll();
}

void HudBridgeRefreshToolWindows(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshToolWindows();
}

void HudBridgeCloseToolWindows(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->CloseToolWindows();
}

void HudBridgeRefreshConstructionWindows(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshConstructionWindows();
}

void HudBridgeRefreshTerraformAndRide(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshTerraformAndRide();
}

void HudBridgeAchievementProgress(HudBridgeHandle, int achievement)
{
    if (IHudManager* hud = Hud())
        hud->AchievementProgress(achievement);
}

void HudBridgeAchievementCompleteAll(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->AchievementCompleteAll();
}

int HudBridgeGetTopMiniViewDrawView(HudBridgeHandle)
{
    IHudManager* hud = Hud();
    // The 0 given without a HUD is the same value a manager may return, so the core must be able
    // to take it as an ordinary answer.
    return hud != nullptr ? hud->GetTopMiniViewDrawView() : 0;
}

int HudBridgeGetBusyScreenState(HudBridgeHandle)
{
    IHudManager* hud = Hud();
    return hud != nullptr ? hud->GetBusyScreenState() : 0;
}

void HudBridgeShowNewsMessage(HudBridgeHandle, const NewsItem* item)
{
    if (IHudManager* hud = Hud())
        hud->ShowNewsMessage(item);
}

void HudBridgeRefreshMessages(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->RefreshMessages();
}

void HudBridgeCloseNewsMessage(HudBridgeHandle)
{
    if (IHudManager* hud = Hud())
        hud->CloseNewsMessage();
}

void HudBridgeShowFloatingMoney(HudBridgeHandle, int32_t money, int x, int y, int z)
{
    if (IHudManager* hud = Hud())
        hud->ShowFloatingMoney(money, x, y, z);
}

int HudBridgeCloudIsBusy(HudBridgeHandle)
{
    IHudManager* hud = Hud();
    return hud != nullptr ? hud->CloudIsBusy() : 0;
}

int HudBridgeCloudSaveFile(HudBridgeHandle, const void* data, int length)
{
    IHudManager* hud = Hud();
    // The pointer and length go on unchecked, so the caller answers for their agreeing with each
    // other.
    return hud != nullptr ? hud->CloudSaveFile(data, length) : 0;
}

void HudBridgeShowTutorialHint(HudBridgeHandle, int hint)
{
    if (IHudManager* hud = Hud())
        hud->ShowTutorialHint(hint);
}

void HudBridgeFlushSpriteTextureCache(HudBridgeHandle)
{
    // This one goes through the Tarnel interface instead of the HUD manager, and so needs a null
    // test of its own: one may exist without the other.
    if (g_pTarnelInterface != nullptr)
        g_pTarnelInterface->FlushSpriteTextureCache();
}

// The sound bridges: the sound manager checks every slot and id itself.
void SoundBridgePlayUnmonitored(HudBridgeHandle, int soundId, float volume, float pan)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->PlayOneShot(soundId, volume, pan);
}

void SoundBridgeFreeFinishedSounds(HudBridgeHandle)
{
    if (g_pSoundManager != nullptr)
        g_pSoundManager->FreeFinishedOneShots();
}

int SoundBridgePlayMonitored(HudBridgeHandle, int soundId, bool loop, float volume, float pan)
{
    // Without a sound manager the answer is -1, which Slot turns away. A caller may therefore keep
    // the result and pass it to the monitored calls below without testing it first.
    return g_pSoundManager != nullptr ? g_pSoundManager->PlayMonitored(soundId, loop, volume, pan) : -1;
}

void SoundBridgeStopMonitored(HudBridgeHandle, int slot)
{
    // The negative slot is filtered here. Slot 0 is a valid one, so a test for nonzero would lose
    // the first sound.
    if (g_pSoundManager != nullptr && Slot(slot))
        g_pSoundManager->StopMonitored(slot);
}

void SoundBridgeSetMonitoredFrequency(HudBridgeHandle, int slot, int frequency)
{
    if (g_pSoundManager != nullptr && Slot(slot))
        g_pSoundManager->SetMonitoredFrequency(slot, frequency);
}

void SoundBridgeSetMonitoredVolume(HudBridgeHandle, int slot, float volume)
{
    if (g_pSoundManager != nullptr && Slot(slot))
        g_pSoundManager->SetMonitoredVolume(slot, volume);
}

void SoundBridgeSetMonitoredPan(HudBridgeHandle, int slot, float pan)
{
    if (g_pSoundManager != nullptr && Slot(slot))
        g_pSoundManager->SetMonitoredPan(slot, pan);
}

bool SoundBridgeIsMonitoredPlaying(HudBridgeHandle, int slot)
{
    // Evaluation stops at the first false term, so the manager is asked only when it exists and
    // the slot is not negative. False covers all three cases.
    return g_pSoundManager != nullptr && Slot(slot) && g_pSoundManager->IsMonitoredPlaying(slot);
}

int SoundBridgePlayMusic(HudBridgeHandle, int track, bool loop, int startMs, float volume, float pan)
{
    // The stream number follows the same rule as a monitored slot: -1 stands for no stream, and
    // the music calls below ignore it.
    return g_pSoundManager != nullptr ? g_pSoundManager->PlayMusic(track, loop, startMs, volume, pan) : -1;
}

bool SoundBridgeIsHeard(HudBridgeHandle)
{
    return g_pSoundManager != nullptr && g_pSoundManager->IsHeard();
}

void SoundBridgeStopMusic(HudBridgeHandle, int stream)
{
    if (g_pSoundManager != nullptr && Slot(stream))
        g_pSoundManager->StopMusic(stream);
}

// The core asks every track's figures when its music starts; the tracks the
// game makes no music for have none (0), which is no error.
int SoundBridgeGetMusicLength(HudBridgeHandle, int track)
{
    // -1 says there is no sound manager at all, unlike the 0 below for a track without music.
    if (g_pSoundManager == nullptr)
        return -1;
    // The track is looked up first, so the length is requested only for a track the manager has.
    return g_pSoundManager->HasMusicTrack(track) ? g_pSoundManager->GetMusicTrackLength(track) : 0;
}

int SoundBridgeGetMusicFrequency(HudBridgeHandle, int track)
{
    if (g_pSoundManager == nullptr)
        return -1;
    return g_pSoundManager->HasMusicTrack(track) ? g_pSoundManager->GetMusicTrackFrequency(track) : 0;
}

int SoundBridgeGetMusicPosition(HudBridgeHandle, int stream)
{
    // Both tests guard the call. A stream of -1 gives -1 again, so a failed start reads as no
    // position, distinct from 0 at the start of a track.
    return g_pSoundManager != nullptr && Slot(stream) ? g_pSoundManager->GetPlayingMusicPosition(stream) : -1;
}

void SoundBridgeSetMusicFrequency(HudBridgeHandle, int stream, int frequency)
{
    if (g_pSoundManager != nullptr && Slot(stream))
        g_pSoundManager->SetMusicFrequency(stream, frequency);
}

void SoundBridgeSetMusicVolume(HudBridgeHandle, int stream, float volume)
{
    if (g_pSoundManager != nullptr && Slot(stream))
        g_pSoundManager->SetMusicVolume(stream, volume);
}

void SoundBridgeSetMusicPan(HudBridgeHandle, int stream, float pan)
{
    if (g_pSoundManager != nullptr && Slot(stream))
        g_pSoundManager->SetMusicPan(stream, pan);
}
