// Where the software mixer's sound goes: an OpenAL Soft device, or nowhere
// (no device, tests, CI). Tests that listen to the mix call
// SoftAudioKit::Mix themselves with the null output in place.
#pragma once

#include <memory>

class SoftAudioKit;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts pulling the kit's mix; false when the device cannot be used.
    virtual bool Start(SoftAudioKit* kit) = 0;
    virtual void Stop() = 0;                      // returns within a few milliseconds
    virtual void SetSuspended(bool suspended) = 0;
    // Whether what it pulls reaches a listener: the null output's goes nowhere.
    virtual bool Plays() const = 0;
};

enum class AudioOutputKind { Null, OpenAL };

std::unique_ptr<AudioOutput> AudioOutputCreate(AudioOutputKind kind);

// The output a sound manager's own kit plays through: the platform sets
// OpenAL when it has a window; tests and headless runs keep Null.
void AudioOutputSetDefault(AudioOutputKind kind);
AudioOutputKind AudioOutputGetDefault();
