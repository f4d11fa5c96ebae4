// Audio on Linux: the audio object the engine owns (the effects device, the
// background-music player with its fader and queue), the OpenAL sound
// objects of the engine's effect path, and the WAV reader behind its sound
// loader. The game's own effects and ride music go through the sound manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Shared/BrannicEngine2/Audio/AudioKit.h"
#include "Shared/BrannicEngine2/BEServices.h"

#include <AL/alc.h>

// The OpenAL device and context of the engine's effects. Without a device
// (no sound card, CI, a headless run) it holds no context and its volume
// reads 0.
class LinuxAudioSFX {
public:
    LinuxAudioSFX(); // opens the default device
    virtual ~LinuxAudioSFX();
    void Suspend();
    void Resume();
    void SetMasterVolume(float volume);
    float GetMasterVolume(); // 0 without a context, -1 when the gain cannot be read
    bool HasContext() const { return m_pContext != nullptr; }

private:
    ALCcontext* m_pContext = nullptr;
};

// Whether the default sound device opens, found before the game's sound
// starts. OpenAL's and the ALSA library's own lines about a missing device
// are kept out of the terminal: the caller says it once in its own words.
bool LinuxSoundDeviceFound();

// Stops a track that plays on the kit and releases its sound; both become 0.
void LinuxAudioDropTrack(AudioKit* kit, AudioSound* sound, AudioChannel* channel);

// One background-music track from the game data, played on our audio kit,
// with a fader and a one-entry queue for a track asked for during a fade.
class LinuxAudioMusic {
public:
    static constexpr int kQueuedNameSize = 32;
    static constexpr int kQueuedExtensionSize = 8;

    // Without a kit the player makes our software kit on the default output.
    explicit LinuxAudioMusic(std::unique_ptr<AudioKit> kit = nullptr);
    virtual ~LinuxAudioMusic();

    void LoadAndPlayMusic(const char* name, const char* extension, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }
    void FadeMusic(float targetVolume, float seconds);
    void Update(float dt); // the fader step, and the end of a track that ran out

    bool HasPlayer() const { return m_Channel != 0; }
    float GetPlayerVolume(); // the volume the kit plays at; 0 without a player
    const char* GetQueuedName() const { return m_QueuedFilename; }
    AudioKit* GetKit() { return m_pKit.get(); } // the library music plays on it too

private:
    void DropPlayer();

    std::unique_ptr<AudioKit> m_pKit;
    AudioSound m_Sound = 0;
    AudioChannel m_Channel = 0; // the player: 0 when none
    float m_Volume = 1.0f;
    float m_FadeTime = 0.0f;
    float m_FadeTimer = 0.0f;
    float m_FadeTargetVolume = 0.0f;
    float m_FadeStartVolume = 0.0f;
    char m_QueuedFilename[kQueuedNameSize] = {};
    char m_QueuedExtension[kQueuedExtensionSize] = {};
    bool m_bQueuedLoop = false;
};

// The audio object of the engine on Linux. Linux has no audio session to
// set up; interruptions (a suspended process, a lost device) come through
// the same listener.
class LinuxAudio {
public:
    enum { kInterruptionEnded = 0, kInterruptionBegan = 1 };

    explicit LinuxAudio(std::unique_ptr<AudioKit> musicKit = nullptr);
    virtual ~LinuxAudio();

    void InitAudioSession();
    void CreateSoundEffects();
    void CreateMusic(std::unique_ptr<AudioKit> kit = nullptr);
    static void InterruptionListener(void* userData, uint32_t state);
    void OnInterruptionBegin();
    void OnInterruptionEnd();

    void SetSoundEffectsVolume(float volume);
    float GetSoundEffectsVolume();
    void PlayMusic(const char* name, const char* extension, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float volume);
    float GetMusicVolume();
    void FadeMusic(float targetVolume, float seconds);
    void UpdateMusic(float dt);

    LinuxAudioSFX* GetEffects() { return m_pEffects.get(); }
    LinuxAudioMusic* GetMusic() { return m_pMusic.get(); }

private:
    std::unique_ptr<LinuxAudioSFX> m_pEffects;
    std::unique_ptr<LinuxAudioMusic> m_pMusic;
};

// One OpenAL source with a sound's buffer attached. The game attaches,
// queries and stops; it never starts one.
class SoundObjectLinux : public SoundObject {
public:
    ~SoundObjectLinux() override;
    bool Init(DataSound* sound) override { return AttachSound(sound); }
    bool AttachSound(DataSound* sound);
    bool IsPlaying();
    void Stop();
    uint32_t GetSource() const { return m_uSource; }

private:
    uint32_t m_uSource = 0; // 0 while it has none
};

// Reads a WAV file for a DataSound: the sample bytes (malloc'ed; the caller
// frees them), their size, the OpenAL format and the rate; null on any
// failure, with the reason on standard output.
void* OpenALGetAudioData(const char* path, int32_t* size, int32_t* format, int32_t* sampleRate);
