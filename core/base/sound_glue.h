// The game's sounds: which the park makes, how loud and where. Everything is
// played through the sound bridges of base/hud_bridge.h, which do nothing
// (and hand back -1) while there is no sound manager. Defined in
// core/present/sound_glue.cpp, above the model rooms whose sounds it places.
#pragma once

#include <cstdint>

#include "core/base/facade_calls.h"

constexpr int kSoundEffectCount = 64;
constexpr int kMusicTrackCount = 48;
constexpr int kMusicStyleCount = 33;
constexpr int kVehicleSoundSlots = 7;
constexpr int32_t kVolumeSilent = -10000;        // hundredths of a decibel; 0 is full
constexpr int kMusicTrackCrowd = 46;
constexpr int kMusicTrackTitleA = 14;
constexpr int kMusicTrackTitleB = 47;
constexpr int kSoundRain = 28;
constexpr int kSoundThunderA = 29;
constexpr int kSoundThunderB = 30;
constexpr uint8_t kSoundNone = 255;

// Set by the facade: nothing of the park is heard while on.
extern uint8_t g_bSoundMuted;

// Volume (hundredths of a decibel) to the amplitude the bridges take.
float AudioAmplitude(int32_t volume);
int32_t AudioEffectBaseVolume(int soundId);

// The main view as the sound hears it, refreshed once per tick.
struct AudioViewState {
    int32_t x, y, width, height;  // screen units
    int rotation;                 // the view rotation sounds are placed with
    int zoomStep;                 // zoom - fine step (+1 on a large screen), not below 0
    int rawStep;                  // zoom - fine step
    int musicAttenuation;         // by zoom step: 0, 25, 40, 55
    int vehicleAttenuation;       // by zoom step: 0, 20, 45, 80
};
extern AudioViewState g_AudioView;
void AudioSetView(const ViewportView* view, int zoom, int fineStep);

void AudioUpdateVehicleSounds(); // once per unpaused simulation tick
void AudioUpdateCrowd();         // once per unpaused simulation tick
// The crowd's loudness: two for each guest in or near the sound's view, one
// for a guest leaving a ride, counted in the person list's order until it
// reaches kAudioCrowdLoudest, as loud as the crowd gets.
constexpr int kAudioCrowdLoudest = 240;
int AudioCrowdCount();
void AudioUpdateWeather();       // once per unpaused simulation tick
void AudioUpdateTitleMusic();    // once per frame in which ticks ran

// A one-shot sound effect at a map point (z in z units), or centred at full volume.
void AudioPlayEffectAt(int soundId, int32_t x, int32_t y, int32_t z);
void AudioPlayEffectCentred(int soundId);

// The ride pass: Begin, then Update for each ride with music (track and
// position handed back: track 255 asks the ride for a new one), then Mix.
void AudioRideMusicBegin();
void AudioRideMusicUpdate(int32_t x, int32_t y, int32_t z, int32_t frequency, int ride, uint8_t* track,
                          uint32_t* position);
void AudioRideMusicMix();
// A music style's tracks: a count, then the track numbers.
const uint8_t* AudioMusicStyleTracks(int style);

// After a sound option changed: stops what the options now forbid.
void AudioApplySoundOptions();

void AudioReset();            // start-up: every handle free, rain and thunder off
void AudioStopAll();          // a park is left or a mode entered: every sound of the park stops
void AudioPauseGameSounds();  // AudioStopAll while the game is paused
