// The core's only way up into the HUD and the sound manager: plain functions
// that forward to the one HudManager or SoundManager, and do nothing (or
// return a neutral value) while that object does not exist. The first
// argument is an opaque handle that no bridge function reads; null is fine.
#pragma once

#include <cstddef>
#include <cstdint>

using HudBridgeHandle = void*;
extern HudBridgeHandle g_pHudBridgeHandle;

struct NewsItem;

void HudBridgeCreate();

// --- HUD ---------------------------------------------------------------------
void HudBridgeSetDebugValue(HudBridgeHandle, int counter, int value);  // counters 0-7
int HudBridgeGetDebugValue(HudBridgeHandle, int counter);
void HudBridgeShowResumingScreen(HudBridgeHandle);
void HudBridgeOpenParkInfo(HudBridgeHandle);            // objective achieved
void HudBridgeOpenParkInfo2(HudBridgeHandle);           // objective failed
void HudBridgeCloseInfoForItem(HudBridgeHandle, int subject); // index << 8 | kind
void HudBridgeRefreshRideConstruction(HudBridgeHandle);
// kind 9 park, 10 ride selection, 11 messages, 12 scenery selection,
// 13 finance and marketing, else a subject (index << 8 | kind); skip != 0 does nothing.
void HudBridgeRefreshWindow(HudBridgeHandle, int kindOrSubject, int skip, int unused);
void HudBridgeOpenInfoForItem(HudBridgeHandle, int rideIndex, int tab, bool focus);
void HudBridgeRefreshInfoWindows(HudBridgeHandle);
void HudBridgeRefreshAllScreens(HudBridgeHandle);       // every open screen
void HudBridgeNotifyFollowAll(HudBridgeHandle);
void HudBridgeRefreshToolWindows(HudBridgeHandle);        // after track removal
void HudBridgeCloseToolWindows(HudBridgeHandle);          // after a construction build or remove
void HudBridgeRefreshConstructionWindows(HudBridgeHandle);// after land or water changes
void HudBridgeRefreshTerraformAndRide(HudBridgeHandle);   // after a construction step
void HudBridgeAchievementProgress(HudBridgeHandle, int achievement); // 0-10
void HudBridgeAchievementCompleteAll(HudBridgeHandle);
int HudBridgeGetTopMiniViewDrawView(HudBridgeHandle);   // viewport the sound follows; 0 main
int HudBridgeGetBusyScreenState(HudBridgeHandle);       // flag word; 0 without a HUD
void HudBridgeShowNewsMessage(HudBridgeHandle, const NewsItem* item);
void HudBridgeRefreshMessages(HudBridgeHandle);
void HudBridgeCloseNewsMessage(HudBridgeHandle);
// Text results are UTF-8 in the caller's buffer; empty without a HUD.
void HudBridgeFormatCurrency(HudBridgeHandle, int32_t money, char* text, size_t capacity); // tenths, no decimals
void HudBridgeFormatValue(HudBridgeHandle, int32_t money, char* text, size_t capacity);    // tenths, with decimals
void HudBridgeFormatDistance(HudBridgeHandle, int metres, char* text, size_t capacity);    // m or ft by the unit setting
void HudBridgeTextUnlockedGroup(HudBridgeHandle, int group, char* text, size_t capacity);
void HudBridgeTextUnlockedScenarioInGroup(HudBridgeHandle, int group, const char* name, char* text, size_t capacity);
void HudBridgeTextUnlockedGroupPair(HudBridgeHandle, int groupA, int groupB, char* text, size_t capacity);
void HudBridgeTextUnlockedFinal(HudBridgeHandle, const char* name, char* text, size_t capacity);
void HudBridgeShowFloatingMoney(HudBridgeHandle, int32_t money, int x, int y, int z);
int HudBridgeCloudIsBusy(HudBridgeHandle);              // non-zero when the cloud can take a file now
int HudBridgeCloudSaveFile(HudBridgeHandle, const void* data, int length); // 1 when the upload started
void HudBridgeShowTutorialHint(HudBridgeHandle, int hint);
void HudBridgeFlushSpriteTextureCache(HudBridgeHandle); // the facade's sprite texture cache: every slot empty

// --- Sound (one-shot slots 0-127, monitored slots 0-127, music streams 0-31) --
void SoundBridgePlayUnmonitored(HudBridgeHandle, int soundId, float volume, float pan);
void SoundBridgeFreeFinishedSounds(HudBridgeHandle);
int SoundBridgePlayMonitored(HudBridgeHandle, int soundId, bool loop, float volume, float pan); // slot or -1
void SoundBridgeStopMonitored(HudBridgeHandle, int slot);
void SoundBridgeSetMonitoredFrequency(HudBridgeHandle, int slot, int frequency);
void SoundBridgeSetMonitoredVolume(HudBridgeHandle, int slot, float volume);
void SoundBridgeSetMonitoredPan(HudBridgeHandle, int slot, float pan);
bool SoundBridgeIsMonitoredPlaying(HudBridgeHandle, int slot);
int SoundBridgePlayMusic(HudBridgeHandle, int track, bool loop, int startMs, float volume, float pan); // stream or -1
// Whether what is played reaches a listener: false without a sound manager
// and when its sound goes to no output (headless, no device).
bool SoundBridgeIsHeard(HudBridgeHandle);
void SoundBridgeStopMusic(HudBridgeHandle, int stream);
int SoundBridgeGetMusicLength(HudBridgeHandle, int track);     // -1 without a sound manager
int SoundBridgeGetMusicFrequency(HudBridgeHandle, int track);  // -1 without a sound manager
int SoundBridgeGetMusicPosition(HudBridgeHandle, int stream);  // -1 when not playing
void SoundBridgeSetMusicFrequency(HudBridgeHandle, int stream, int frequency);
void SoundBridgeSetMusicVolume(HudBridgeHandle, int stream, float volume);
void SoundBridgeSetMusicPan(HudBridgeHandle, int stream, float pan);
