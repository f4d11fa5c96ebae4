// The audio kit's outputs. The OpenAL one queues a few short buffers on one
// source and keeps them filled from its own thread.
#include "Shared/BrannicEngine2/Audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "Shared/BrannicEngine2/DebugLog.h"

namespace {

// Takes the mix from a SoftAudioKit and plays it, or plays nothing when the null output is chosen.
// The OpenAL output opens a device and context in Start, then leaves all source and buffer work to
// one thread, which calls the kit's Mix whenever a buffer has been played. The controlling side
// reaches that thread only through two atomic flags, and Stop joins it before the context and
// device go. The default kind is a plain global that AudioOutputCreate does not consult; its
// caller passes the kind in.
class NullAudioOutput final : public AudioOutput {
public:
    bool Start(SoftAudioKit*) override { return true; }
    void Stop() override {}
    void SetSuspended(bool) override {}
    bool Plays() const override { return false; }
};

// Opens its own device and keeps its context to its own thread
// (ALC_EXT_thread_local_context), so the platform's effects context stays
// current on the main thread and outlives nothing of ours.
class OpenALAudioOutput final : public AudioOutput {
public:
    ~OpenALAudioOutput() override { Stop(); }

    bool Start(SoftAudioKit* kit) override
    {
        m_pKit = kit;
        // Looked up at run time because it belongs to an extension. Without it the output gives up
        // before opening a device, so there is nothing to release on that path.
        m_pSetThreadContext = reinterpret_cast<ThreadContextSetter>(alcGetProcAddress(nullptr, "alcSetThreadContext"));
        if (m_pSetThreadContext == nullptr) {
            DebugLog("AudioOutput: OpenAL has no thread contexts; sound is off");
            return false;
        }
        m_pDevice = alcOpenDevice(nullptr);
        if (m_pDevice == nullptr) {
            DebugLog("AudioOutput: no OpenAL device; sound is off");
            return false;
        }
        m_pContext = alcCreateContext(m_pDevice, nullptr);
        if (m_pContext == nullptr) {
            DebugLog("AudioOutput: no OpenAL context; sound is off");
            Release();
            return false;
        }
        // Must be set before the thread starts, or Run could see false and leave its loop at once.
        m_bRunning = true;
        m_thread = std::thread([this] { Run(); });
        return true;
    }

    bool Plays() const override { return true; }

    // Can be called repeatedly, and after a failed Start: a thread that is not running is skipped,
    // and Release clears the pointers it frees. The kit must not hold its lock here, as the thread
    // may be waiting for it in Mix and the join would not return.
    void Stop() override
    {
        if (m_thread.joinable()) {
            m_bRunning = false;
            m_thread.join(); // the loop sleeps a few milliseconds at a time
        }
        // Only after the join, since the thread has the context current until Run ends.
        Release();
    }

    void SetSuspended(bool suspended) override { m_bSuspended = suspended; }

private:
    using ThreadContextSetter = ALCboolean (*)(ALCcontext*);
    static constexpr int kBufferCount = 4;
    static constexpr int kBufferFrames = 1024;

    // Mixes one block of 1024 stereo frames and hands it to the buffer. m_mix and m_pcm are reused
    // without a lock because only the output thread touches them.
    void Fill(ALuint buffer)
    {
        m_pKit->Mix(m_mix.data(), kBufferFrames);
        // Several loud channels can add up past 1, and without the clamp the 16-bit cast would
        // wrap. A sum of 1.5 becomes 32767 and -1 becomes -32767.
        for (size_t i = 0; i < m_mix.size(); ++i)
            m_pcm[i] = int16_t(std::lrint(std::clamp(m_mix[i], -1.0f, 1.0f) * 32767.0f));
        alBufferData(buffer, AL_FORMAT_STEREO16, m_pcm.data(), ALsizei(m_pcm.size() * sizeof(int16_t)),
                     m_pKit->OutputRate());
    }

    void Run()
    {
        m_pSetThreadContext(m_pContext);
        // Clears any earlier error, so the check below reports only on the source and buffers.
        alGetError();
        ALuint source = 0;
        ALuint buffers[kBufferCount] = {};
        alGenSources(1, &source);
        alGenBuffers(kBufferCount, buffers);
        // The thread ends here but stays joinable, so Stop still joins it and frees the context.
        if (alGetError() != AL_NO_ERROR) {
            DebugLog("AudioOutput: cannot make the OpenAL source; sound is off");
            m_pSetThreadContext(nullptr);
            return;
        }
        // Filling all four buffers first queues 4096 frames, about 93 ms at 44100, which is the
        // slack the loop below has to refill in.
        for (ALuint buffer : buffers)
            Fill(buffer);
        alSourceQueueBuffers(source, kBufferCount, buffers);
        alSourcePlay(source);
        while (m_bRunning) {
            // While suspended nothing is refilled, so the source plays out its queue and stops.
            // After resuming, the played buffers are filled again and the state check restarts it.
            if (!m_bSuspended) {
                ALint processed = 0;
                alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
                while (processed-- > 0) {
                    ALuint buffer = 0;
                    alSourceUnqueueBuffers(source, 1, &buffer);
                    Fill(buffer);
                    alSourceQueueBuffers(source, 1, &buffer);
                }
                ALint state = 0;
                alGetSourcei(source, AL_SOURCE_STATE, &state);
                if (state != AL_PLAYING)
                    alSourcePlay(source); // it ran dry: start again
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The order matters: a buffer still attached to a source cannot be deleted, so the source
        // is stopped and emptied first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
        alDeleteBuffers(kBufferCount, buffers);
        m_pSetThreadContext(nullptr);
    }

    void Release()
    {
        // The context goes before the device it was created on.
        if (m_pContext != nullptr) {
            alcDestroyContext(m_pContext);
            m_pContext = nullptr;
        }
        if (m_pDevice != nullptr) {
            alcCloseDevice(m_pDevice);
            m_pDevice = nullptr;
        }
    }

    SoftAudioKit* m_pKit = nullptr;
    ThreadContextSetter m_pSetThreadContext = nullptr;
    ALCdevice* m_pDevice = nullptr;
    ALCcontext* m_pContext = nullptr;
    std::vector<float> m_mix = std::vector<float>(2 * kBufferFrames);
    std::vector<int16_t> m_pcm = std::vector<int16_t>(2 * kBufferFrames);
    std::thread m_thread;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bSuspended{false};
};

AudioOutputKind g_eDefaultOutput = AudioOutputKind::Null;

} // namespace

void AudioOutputSetDefault(AudioOutputKind kind)
{
    g_eDefaultOutput = kind;
}

AudioOutputKind AudioOutputGetDefault()
{
    return g_eDefaultOutput;
}

std::unique_ptr<AudioOutput> AudioOutputCreate(AudioOutputKind kind)
{
    if (kind == AudioOutputKind::OpenAL)
        return std::make_unique<OpenALAudioOutput>();
    return std::make_unique<NullAudioOutput>();
}
