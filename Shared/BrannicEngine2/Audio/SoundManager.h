// The game's sound effects and music: one audio-kit system, the loaded
// effects and music streams, and four tables of channel slots (one-shots the
// manager frees itself, monitored effects and music that the caller steers
// and stops, and seven interface channels chosen by number). One per
// process, reached through g_pSoundManager; the HUD manager owns it.
#pragma once

#include <cstdint>
#include <memory>

#include "Shared/BrannicEngine2/Audio/AudioKit.h"

constexpr int kSoundEffectCount = 66;
constexpr int kMusicTrackCount = 48;
constexpr int kOneShotSlotCount = 128;
constexpr int kMonitoredSlotCount = 128;
constexpr int kMusicChannelCount = 32;
constexpr int kUIChannelCount = 7;
constexpr int kSoundKitChannels = 512;

struct SoundChannelSlot {
    bool inUse = false;
    int32_t soundId = -1; // -1 = empty
    AudioChannel channel = 0;
    int32_t startStamp = 0; // one-shots only
};

struct MusicChannelSlot {
    bool inUse = false;
    int32_t trackId = -1; // -1 = empty
    AudioChannel channel = 0;
};

// Told when a title track (14 or 47) starts, so the front end can time its
// title camera by the music; the HUD sets it while the front end exists.
using SoundTitleMusicCallback = void (*)(void* context);

class SoundManager {
public:
    // Without a kit the manager makes our software kit on the default output.
    explicit SoundManager(std::unique_ptr<AudioKit> kit = nullptr);
    virtual ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static void SetTitleMusicCallback(SoundTitleMusicCallback callback, void* context);

    // Loading: type 1 plain, 2 positioned in 3D.
    void CreateSound(int id, const char* name, const char* extension, int type);
    void CreateMusic(int id, const char* name, const char* extension, int type);
    void RemoveSound(int id);
    void RemoveMusic(int id);
    void RemoveAllSounds();
    void RemoveAllMusic();

    int Update(); // once per frame; always 0
    void FreeFinishedOneShots();
    void SuspendMixer();
    void ResumeMixer();
    int GetTitleMusicTrack() const { return m_iTitleTrack; }
    // Sounds that began to play: effects (one-shot, monitored and interface) and music streams.
    uint32_t GetEffectsStarted() const { return m_uEffectsStarted; }
    uint32_t GetMusicStarted() const { return m_uMusicStarted; }
    // Whether anyone can hear what plays: false when the manager made its own
    // kit and that kit has no output that plays (a headless run, no device),
    // since nothing else reaches that kit to mix it. A kit handed in is heard.
    bool IsHeard() const { return m_bHeard; }

    // One-shot effects.
    void PlayOneShot(int effect, float volume, float pan);
    void StopAllOneShots();
    bool StartSoundChannel(int slot, int effect, bool paused);
    bool StopSound(int slot);
    void SetSoundVolume(int slot, float volume);
    void SetSoundPan(int slot, float pan);
    void SetSoundPaused(int slot, bool paused);
    bool IsSoundPlaying(int slot);

    // Monitored effects: PlayMonitored gives the slot 0-127, or -1.
    int PlayMonitored(int effect, bool loop, float volume, float pan);
    void StopMonitored(int slot);
    bool IsMonitoredPlaying(int slot);
    void SetMonitoredVolume(int slot, float volume);
    void SetMonitoredPan(int slot, float pan);
    void SetMonitoredFrequency(int slot, int frequency);
    void SetMonitoredMode(int slot, int mode); // 0 default, 1 loop off, 2 loop
    void SetMonitoredPaused(int slot, bool paused);
    bool StartMonitoredChannel(int slot, int effect, bool paused);
    void StopMonitoredChannel(int slot);

    // Music: PlayMusic gives the channel 0-31, or -1. Positions in milliseconds.
    int PlayMusic(int track, bool loop, int startMs, float volume, float pan);
    bool HasMusicTrack(int track) const;   // a track of 0-47 with music made for it
    void StopMusic(int channel);
    bool IsMusicPlaying(int channel);
    int GetPlayingMusicPosition(int channel); // -1 outside 0-31 or not playing
    void SetMusicVolume(int channel, float volume);
    void SetMusicPan(int channel, float pan);
    void SetMusicFrequency(int channel, int frequency);
    void SetMusicMode(int channel, int mode);
    void SetMusicPosition(int channel, int milliseconds);
    int GetMusicPosition(int channel);
    void SetMusicPaused(int channel, bool paused);
    bool StartMusicChannel(int channel, int track, bool paused);
    void StopMusicChannel(int channel);
    int GetMusicTrackLength(int track);    // milliseconds, 0 on failure
    int GetMusicTrackFrequency(int track); // default frequency, 0 on failure

    // Interface sounds on channels 0-6 (press, release, window, error,
    // camera, hint, warning); their volume is not squared.
    bool PlayUISound(int channel, int effect, float volume, float pan);
    void SetUIVolume(int channel, float volume);
    void SetUIPan(int channel, float pan);
    void SetUIPaused(int channel, bool paused);

    AudioKit* GetKit() { return m_pSystem.get(); }
    const SoundChannelSlot& GetOneShotSlot(int slot) const { return m_aOneShots[slot]; }
    const SoundChannelSlot& GetUISlot(int channel) const { return m_aUIChannels[channel]; }

private:
    void Create(AudioSound* entries, int count, int id, const char* name, const char* extension, int type,
                const char* kind);
    void Remove(AudioSound* entries, int count, int id, const char* kind);
    void LimitInstances(int effect);
    bool StartChannel(SoundChannelSlot& slot, int effect, bool paused, const char* word);
    static uint32_t ModeBits(int mode);
    static void FreeSlot(SoundChannelSlot& slot);

    int32_t m_iTitleTrack = 0;
    std::unique_ptr<AudioKit> m_pSystem;
    AudioSound m_aSounds[kSoundEffectCount] = {};
    SoundChannelSlot m_aOneShots[kOneShotSlotCount];
    AudioSound m_aMusic[kMusicTrackCount] = {};
    MusicChannelSlot m_aMusicChannels[kMusicChannelCount];
    SoundChannelSlot m_aMonitored[kMonitoredSlotCount];
    SoundChannelSlot m_aUIChannels[kUIChannelCount];
    int32_t m_iPlayStamp = 0;
    int32_t m_iMixerState = -1; // -1 not yet known, 1 suspended, 0 running
    uint32_t m_uEffectsStarted = 0;
    uint32_t m_uMusicStarted = 0;
    bool m_bHeard = true;
};

extern SoundManager* g_pSoundManager;

// How many one-shot instances of each effect may play at once; -1 = no limit.
extern const int32_t OneShotInstanceLimits[kSoundEffectCount];
