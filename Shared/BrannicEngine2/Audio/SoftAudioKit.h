// The audio kit's one implementation: sounds decoded into memory or read
// from their files while they play, mixed in software into a stereo float
// buffer at the output rate, which an AudioOutput plays.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"
#include "Shared/BrannicEngine2/Audio/AudioKit.h"
#include "Shared/BrannicEngine2/Audio/AudioOutput.h"

class SoftAudioKit final : public AudioKit {
public:
    static constexpr int kMaxSounds = 1024;
    static constexpr int kMaxChannels = 1024;

    // Null output: nothing plays until someone calls Mix.
    explicit SoftAudioKit(std::unique_ptr<AudioOutput> output = nullptr, int outputRate = 44100);
    ~SoftAudioKit() override;

    int Init(int maxChannels) override;
    int DebugInitialize() override { return kAudioOk; }
    int Set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale) override;
    int Close() override;
    int Update() override;
    int MixerSuspend() override;
    int MixerResume() override;

    int CreateSound(const char* path, uint32_t mode, AudioSound* sound) override;
    int CreateStream(const char* path, uint32_t mode, AudioSound* sound) override;
    int ReleaseSound(AudioSound sound) override;
    int SetSound3DMinMaxDistance(AudioSound sound, float minDistance, float maxDistance) override;
    int GetSoundLength(AudioSound sound, uint32_t* milliseconds) override;
    int GetSoundDefaults(AudioSound sound, float* frequency) override;

    int PlaySound(AudioSound sound, bool paused, AudioChannel* channel) override;
    int SetVolume(AudioChannel channel, float volume) override;
    int GetVolume(AudioChannel channel, float* volume) override;
    int SetPan(AudioChannel channel, float pan) override;
    int SetPaused(AudioChannel channel, bool paused) override;
    int Stop(AudioChannel channel) override;
    int SetMode(AudioChannel channel, uint32_t mode) override;
    int IsPlaying(AudioChannel channel, bool* playing) override;
    int SetPosition(AudioChannel channel, uint32_t milliseconds) override;
    int GetPosition(AudioChannel channel, uint32_t* milliseconds) override;
    int SetFrequency(AudioChannel channel, float frequency) override;

    // Adds `frames` stereo frames of every playing channel into `out`
    // (interleaved left, right; cleared first). The output's thread calls
    // it; so do tests, which makes them exact. A suspended mixer gives
    // silence and moves nothing on.
    void Mix(float* out, int frames);
    int OutputRate() const { return m_outputRate; }
    // Whether its output plays to a listener: false over the null output and
    // once Init found no device. (A test that calls Mix listens all the same.)
    bool OutputPlays() const { return m_pOutput != nullptr && m_pOutput->Plays(); }

private:
    struct Sound;
    struct Channel;

    Sound* FindSound(AudioSound handle);
    Channel* FindChannel(AudioChannel handle);
    int Create(const char* path, uint32_t mode, bool stream, AudioSound* sound);
    void FreeChannel(Channel& channel);
    template <typename Change>
    int OnChannel(AudioChannel handle, Change change);
    float FrameSample(Channel& channel, uint64_t frame, int c);
    bool MixChannel(Channel& channel, float* out, int frames);

    std::mutex m_lock;
    std::unique_ptr<AudioOutput> m_pOutput;
    int m_outputRate;
    int m_channelCount = 0; // 0 until Init, and again after Close
    bool m_bSuspended = false;
    std::vector<Sound> m_sounds;
    std::vector<Channel> m_channels;
};
