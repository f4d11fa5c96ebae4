// Our small audio kit: one system with a fixed number of channels, whole
// sounds and streams, and per-channel volume, pan, pause, stop, loop mode,
// frequency and position. The sound manager is its only user and reaches it
// through this interface, so a test can put a recording kit in its place.
#pragma once

#include <cstdint>

// Every operation returns one of these; 0 is success.
enum AudioResult : int {
    kAudioOk = 0,
    kAudioErrInvalidHandle = 1, // null, released or stale sound or channel
    kAudioErrFileNotFound = 2,
    kAudioErrFormat = 3,        // damaged or unsupported sound file
    kAudioErrNoFreeChannel = 4, // every channel of the system plays
    kAudioErrInvalidParam = 5,
    kAudioErrNotReady = 6,      // the system is not initialised or was closed
    kAudioErrOutput = 7,        // the output device failed
};

// Sound and channel modes; a channel takes the loop bits of SetMode.
enum AudioMode : uint32_t {
    kAudioModeDefault = 0,
    kAudioModeLoopOff = 1,
    kAudioModeLoopNormal = 2,
    kAudioMode3D = 0x10,
};

// Handles: 0 is none. A channel handle carries a generation, so a handle
// kept after its sound ended (or was stopped) never reaches a later sound on
// the same channel: it reports "not playing" and refuses everything else.
using AudioSound = uint32_t;
using AudioChannel = uint32_t;

class AudioKit {
public:
    virtual ~AudioKit() = default;

    virtual int Init(int maxChannels) = 0;
    virtual int DebugInitialize() = 0;
    virtual int Set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale) = 0;
    virtual int Close() = 0;  // stops every channel; sounds stay until released
    virtual int Update() = 0; // once per frame
    virtual int MixerSuspend() = 0;
    virtual int MixerResume() = 0;

    // Sounds are decoded whole; streams are decoded while they play.
    virtual int CreateSound(const char* path, uint32_t mode, AudioSound* sound) = 0;
    virtual int CreateStream(const char* path, uint32_t mode, AudioSound* sound) = 0;
    virtual int ReleaseSound(AudioSound sound) = 0;
    virtual int SetSound3DMinMaxDistance(AudioSound sound, float minDistance, float maxDistance) = 0;
    virtual int GetSoundLength(AudioSound sound, uint32_t* milliseconds) = 0;
    virtual int GetSoundDefaults(AudioSound sound, float* frequency) = 0;

    virtual int PlaySound(AudioSound sound, bool paused, AudioChannel* channel) = 0;
    virtual int SetVolume(AudioChannel channel, float volume) = 0; // 0 to 1
    virtual int GetVolume(AudioChannel channel, float* volume) = 0;
    virtual int SetPan(AudioChannel channel, float pan) = 0;       // -1 left to 1 right
    virtual int SetPaused(AudioChannel channel, bool paused) = 0;
    virtual int Stop(AudioChannel channel) = 0;
    virtual int SetMode(AudioChannel channel, uint32_t mode) = 0;
    virtual int IsPlaying(AudioChannel channel, bool* playing) = 0; // false for a stale channel
    virtual int SetPosition(AudioChannel channel, uint32_t milliseconds) = 0;
    virtual int GetPosition(AudioChannel channel, uint32_t* milliseconds) = 0;
    virtual int SetFrequency(AudioChannel channel, float frequency) = 0; // samples per second
};
