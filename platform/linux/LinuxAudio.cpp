// Audio on Linux: the effects device, the background-music player, the
// OpenAL sound objects and the WAV reader of the engine's sound loader.
#include "platform/linux/LinuxAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"
#include "Shared/BrannicEngine2/Audio/AudioOutput.h"
#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataSound.h"
#include "Shared/BrannicEngine2/DebugLog.h"

namespace {

// How long a sound object waits for its source to report stopped before it
// deletes it anyway: OpenAL stops at once, and a destructor must not hang.
constexpr int kStopWaitTries = 50;

// Opens the file for reading rather than asking for its attributes, so a file that exists but may
// not be read counts as missing too.
bool FileExists(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

// With an engine the name resolves through its resource path. Without one the result is relative
// to the working directory: "theme" and "mp3" give "theme.mp3".
std::string DataPath(const char* name, const char* extension)
{
    if (g_pEngine != nullptr)
        return g_pEngine->GetResourcePath(name, extension);
    return std::string(name) + "." + extension;
}

} // namespace

// --- The device ---------------------------------------------------------------------

bool LinuxSoundDeviceFound()
{
    // OpenAL Soft's log level, unless the user set one; the ALSA library
    // writes straight to the standard error, held back while the device is
    // looked for.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Flushed before the swap so that text already waiting still reaches the terminal, and again
    // before the swap back so that text written meanwhile goes to /dev/null.
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Both descriptors are needed: without the kept copy the standard error could not be put back,
    // so in that case it is not redirected and the lines appear.
    if (kept >= 0 && quiet >= 0)
        dup2(quiet, STDERR_FILENO);
    // Opened only as a test and closed at once; the game's own device is opened later by
    // LinuxAudioSFX.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device != nullptr)
        alcCloseDevice(device);
    std::fflush(stderr);
    if (kept >= 0) {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }
    if (quiet >= 0)
        close(quiet);
    return device != nullptr;
}

// --- Effects device ---------------------------------------------------------------

LinuxAudioSFX::LinuxAudioSFX()
{
    // Only where the platform plays sound at all (a window): a headless run
    // opens no device.
    if (AudioOutputGetDefault() != AudioOutputKind::OpenAL)
        return;
    // From here on the context alone stands for the device: the destructor asks the context for
    // it. A device without a context would have no owner, so it is closed at once when the context
    // cannot be made.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device != nullptr) {
        m_pContext = alcCreateContext(device, nullptr);
        if (m_pContext != nullptr)
            alcMakeContextCurrent(m_pContext);
        else
            alcCloseDevice(device);
    }
    if (m_pContext != nullptr && (alGetError() != AL_NO_ERROR || alcGetError(device) != ALC_NO_ERROR))
        DebugLog("LinuxAudioSFX: Error after creating OpenAL Systems");
}

LinuxAudioSFX::~LinuxAudioSFX()
{
    if (m_pContext == nullptr)
        return;
    // The order matters: the device is read from the context while that still exists, the context
    // stops being current before it is destroyed, and the device closes last, since OpenAL refuses
    // to close one that still has contexts.
    ALCdevice* device = alcGetContextsDevice(m_pContext);
    if (alcGetCurrentContext() == m_pContext)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_pContext);
    m_pContext = nullptr;
    if (device != nullptr)
        alcCloseDevice(device);
}

void LinuxAudioSFX::Suspend()
{
    if (m_pContext == nullptr)
        return;
    // The context is no longer current while suspended, so plain al calls have nothing to act on
    // until Resume makes it current again. The error is read from the device, which works without
    // a current context.
    alcMakeContextCurrent(nullptr);
    alcSuspendContext(m_pContext);
    if (alcGetError(alcGetContextsDevice(m_pContext)) != ALC_NO_ERROR)
        DebugLog("LinuxAudioSFX: Error after suspending OpenAL Systems");
}

void LinuxAudioSFX::Resume()
{
    if (m_pContext == nullptr)
        return;
    alcMakeContextCurrent(m_pContext);
    alcProcessContext(m_pContext);
    if (alcGetError(alcGetContextsDevice(m_pContext)) != ALC_NO_ERROR)
        DebugLog("LinuxAudioSFX: Error after resuming OpenAL Systems");
}

void LinuxAudioSFX::SetMasterVolume(float volume)
{
    if (m_pContext == nullptr)
        return;
    // OpenAL keeps the first error until it is read. Reading it here drops one left by an earlier
    // call, so the check below speaks only of this gain change.
    alGetError();
    alListenerf(AL_GAIN, volume);
    if (alGetError() != AL_NO_ERROR)
        DebugLog("LinuxAudioSFX: error setting master volume");
}

float LinuxAudioSFX::GetMasterVolume()
{
    if (m_pContext == nullptr)
        return 0.0f;
    // The start value is what the caller gets when the query fails, which keeps a failed read (-1)
    // apart from a missing context (0).
    float volume = -1.0f;
    alGetError();
    alGetListenerf(AL_GAIN, &volume);
    if (alGetError() != AL_NO_ERROR)
        DebugLog("LinuxAudioSFX: error getting master volume");
    return volume;
}

// --- Background music ---------------------------------------------------------------

LinuxAudioMusic::LinuxAudioMusic(std::unique_ptr<AudioKit> kit) : m_pKit(std::move(kit))
{
    // The default kit is made here and not as a default argument, so a caller that passes its own
    // kit causes no output to be created.
    if (m_pKit == nullptr)
        m_pKit = std::make_unique<SoftAudioKit>(AudioOutputCreate(AudioOutputGetDefault()));
    m_pKit->Init(4);
}

LinuxAudioMusic::~LinuxAudioMusic()
{
    // The track goes first, while the kit is still open: stopping and releasing are calls on the
    // kit that Close ends.
    DropPlayer();
    m_pKit->Close();
}

// The channel is stopped before its sound is released, as it plays from that sound. A handle of 0
// is skipped, so calling this twice or with nothing loaded is harmless; without a kit the handles
// are only zeroed.
void LinuxAudioDropTrack(AudioKit* kit, AudioSound* sound, AudioChannel* channel)
{
    if (kit != nullptr) {
        if (*channel != 0)
            kit->Stop(*channel);
        if (*sound != 0)
            kit->ReleaseSound(*sound);
    }
    *channel = 0;
    *sound = 0;
}

void LinuxAudioMusic::DropPlayer()
{
    LinuxAudioDropTrack(m_pKit.get(), &m_Sound, &m_Channel);
}

void LinuxAudioMusic::LoadAndPlayMusic(const char* name, const char* extension, bool loop)
{
    if (name == nullptr || extension == nullptr)
        return;
    // While a fade runs the new track waits, and Update starts it when the fade is over. There is
    // one place in the queue, so a later request replaces an earlier one.
    if (m_FadeTime > 0.0f) {
        // Our rule for names too long to queue: the request is dropped, with a line.
        if (std::strlen(name) >= size_t(kQueuedNameSize) || std::strlen(extension) >= size_t(kQueuedExtensionSize)) {
            DebugLog("Music Player: track name too long to queue: %s.%s", name, extension);
            return;
        }
        // The lengths were checked above, so nothing is cut: the longest name is 31 characters and
        // the longest extension 7, each with its closing zero.
        std::snprintf(m_QueuedFilename, sizeof m_QueuedFilename, "%s", name);
        std::snprintf(m_QueuedExtension, sizeof m_QueuedExtension, "%s", extension);
        m_bQueuedLoop = loop;
        return;
    }
    const std::string path = DataPath(name, extension);
    // Checked before the old track is dropped: a request for a file that cannot be opened leaves
    // the current music playing.
    if (!FileExists(path))
        return;
    DropPlayer();
    // The track starts paused, so that loop mode and volume are set before the first sample is
    // heard. If the stream cannot be made, the second call is skipped and the channel stays 0.
    if (m_pKit->CreateStream(path.c_str(), kAudioModeDefault, &m_Sound) == kAudioOk &&
        m_pKit->PlaySound(m_Sound, true, &m_Channel) == kAudioOk) {
        m_pKit->SetMode(m_Channel, loop ? kAudioModeLoopNormal : kAudioModeLoopOff);
        m_pKit->SetVolume(m_Channel, m_Volume);
        m_pKit->SetPaused(m_Channel, false);
    } else {
        DropPlayer(); // a track that cannot be played leaves no music
    }
    if (g_pEngine != nullptr)
        g_pEngine->ResetFrameTimer(); // the loading time stays out of the next frame step
}

void LinuxAudioMusic::StopMusic()
{
    DropPlayer();
}

void LinuxAudioMusic::PauseMusic()
{
    if (m_Channel != 0)
        m_pKit->SetPaused(m_Channel, true);
}

void LinuxAudioMusic::ResumeMusic()
{
    if (m_Channel != 0)
        m_pKit->SetPaused(m_Channel, false);
}

// Stored even when nothing plays, since the next track starts at m_Volume. During a fade the kit's
// volume is overwritten again by the next Update.
void LinuxAudioMusic::SetVolume(float volume)
{
    if (m_Channel != 0)
        m_pKit->SetVolume(m_Channel, volume);
    m_Volume = volume;
}

float LinuxAudioMusic::GetPlayerVolume()
{
    float volume = 0.0f;
    if (m_Channel != 0)
        m_pKit->GetVolume(m_Channel, &volume);
    return volume;
}

// Only records the fade; Update does the work. It starts from m_Volume, the volume last set, and
// never changes that value, so a track loaded after a fade to 0 plays at the set volume again.
// Without a player the request is ignored.
void LinuxAudioMusic::FadeMusic(float targetVolume, float seconds)
{
    if (m_Channel == 0)
        return;
    m_FadeTime = seconds;
    m_FadeTargetVolume = targetVolume;
    m_FadeTimer = 0.0f;
    m_FadeStartVolume = m_Volume;
}

void LinuxAudioMusic::Update(float dt)
{
    m_pKit->Update();
    if (m_Channel != 0) {
        bool playing = false;
        // A paused track has to count as playing in the kit's answer, because a false here is
        // taken as the end of the track.
        m_pKit->IsPlaying(m_Channel, &playing);
        if (!playing) { // the track ran out
            // Cleared first so that DropPlayer only releases the sound and does not stop a channel
            // that has already ended. The engine is told last: a track started from within that
            // call is then not dropped here.
            m_Channel = 0;
            DropPlayer();
            if (g_pEngine != nullptr)
                g_pEngine->NotifyMusicFinished();
        }
    }
    if (m_FadeTime <= 0.0f)
        return;
    m_FadeTimer += dt;
    // The part of the fade that is done. From 1.0 to 0.0 in 2 seconds, after 0.5 seconds f is 0.25
    // and the kit plays at 0.75. It is capped at 1, so a long frame cannot overshoot the target.
    float f = m_FadeTimer / m_FadeTime;
    if (f >= 1.0f) {
        m_FadeTime = 0.0f;
        f = 1.0f;
    }
    if (m_Channel != 0)
        m_pKit->SetVolume(m_Channel, m_FadeStartVolume + f * (m_FadeTargetVolume - m_FadeStartVolume));
    // Reached with a fade time of 0 only in the frame the fade ends. The fader runs on even
    // without a channel, so a queued track still gets its turn when the old one ran out early.
    if (m_FadeTime == 0.0f && m_QueuedFilename[0] != '\0') {
        LoadAndPlayMusic(m_QueuedFilename, m_QueuedExtension, m_bQueuedLoop);
        // Emptied after the call and not before, because LoadAndPlayMusic reads the name and
        // extension straight from these buffers.
        m_QueuedFilename[0] = '\0';
        m_QueuedExtension[0] = '\0';
    }
}

// --- The audio object -------------------------------------------------------------------

LinuxAudio::LinuxAudio(std::unique_ptr<AudioKit> musicKit)
{
    InitAudioSession();
    CreateSoundEffects();
    CreateMusic(std::move(musicKit));
}

LinuxAudio::~LinuxAudio() = default;

void LinuxAudio::InitAudioSession()
{
    // Linux has no audio session: other programs' sound always mixes with ours.
}

void LinuxAudio::CreateSoundEffects()
{
    // The old object goes first, so its context and device are closed before the new one opens the
    // default device. Assigning alone would build the new object while the old still held the
    // device.
    m_pEffects.reset();
    m_pEffects = std::make_unique<LinuxAudioSFX>();
}

void LinuxAudio::CreateMusic(std::unique_ptr<AudioKit> kit)
{
    m_pMusic.reset();
    m_pMusic = std::make_unique<LinuxAudioMusic>(std::move(kit));
}

// Static so that it can serve as a plain callback; userData carries the object and may be null, in
// which case the event is only logged. States other than the two known ones are ignored.
void LinuxAudio::InterruptionListener(void* userData, uint32_t state)
{
    LinuxAudio* audio = static_cast<LinuxAudio*>(userData);
    if (state == kInterruptionBegan) {
        DebugLog("Audio: Interruption began");
        if (audio != nullptr)
            audio->OnInterruptionBegin();
    } else if (state == kInterruptionEnded) {
        DebugLog("Audio: Interruption ended");
        if (audio != nullptr)
            audio->OnInterruptionEnd();
    }
}

// Only the effects context is suspended. The music plays on its own kit and is not touched by an
// interruption.
void LinuxAudio::OnInterruptionBegin()
{
    if (m_pEffects != nullptr)
        m_pEffects->Suspend();
}

void LinuxAudio::OnInterruptionEnd()
{
    if (m_pEffects != nullptr)
        m_pEffects->Resume();
}

void LinuxAudio::SetSoundEffectsVolume(float volume)
{
    if (m_pEffects != nullptr)
        m_pEffects->SetMasterVolume(volume);
}

float LinuxAudio::GetSoundEffectsVolume()
{
    return m_pEffects != nullptr ? m_pEffects->GetMasterVolume() : 0.0f;
}

void LinuxAudio::PlayMusic(const char* name, const char* extension, bool loop)
{
    if (m_pMusic != nullptr)
        m_pMusic->LoadAndPlayMusic(name, extension, loop);
}

void LinuxAudio::StopMusic()
{
    if (m_pMusic != nullptr)
        m_pMusic->StopMusic();
}

void LinuxAudio::PauseMusic()
{
    if (m_pMusic != nullptr)
        m_pMusic->PauseMusic();
}

void LinuxAudio::ResumeMusic()
{
    if (m_pMusic != nullptr)
        m_pMusic->ResumeMusic();
}

void LinuxAudio::SetMusicVolume(float volume)
{
    if (m_pMusic != nullptr)
        m_pMusic->SetVolume(volume);
}

// The volume last set, not the one heard: during a fade the two differ, and GetPlayerVolume of the
// music player gives the other.
float LinuxAudio::GetMusicVolume()
{
    return m_pMusic != nullptr ? m_pMusic->GetVolume() : 0.0f;
}

void LinuxAudio::FadeMusic(float targetVolume, float seconds)
{
    if (m_pMusic != nullptr)
        m_pMusic->FadeMusic(targetVolume, seconds);
}

void LinuxAudio::UpdateMusic(float dt)
{
    if (m_pMusic != nullptr)
        m_pMusic->Update(dt);
}

// --- Sound objects ---------------------------------------------------------------------

SoundObjectLinux::~SoundObjectLinux()
{
    if (m_uSource == 0)
        return;
    ALuint source = m_uSource;
    if (IsPlaying()) {
        // OpenAL refuses to change the buffer of a playing source, so the sound has to be stopped
        // before the detach below. The wait is bounded: 50 tries with a sleep of 1 ms, about 50 ms
        // or slightly more.
        DebugLog("SoundObject: destroying sound that is currently playing.....");
        Stop();
        int tries = 0;
        for (; tries < kStopWaitTries; ++tries) {
            alGetError();
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (alGetError() != AL_NO_ERROR) {
                DebugLog("SoundObject: error getting sound state");
                break;
            }
            if (state != AL_PLAYING) {
                DebugLog("SoundObject: sound stopped, continuing");
                break;
            }
            DebugLog("SoundObject: waiting for sound to stop");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Only a loop that ran to its end leaves tries at the limit; both breaks leave it lower.
        if (tries == kStopWaitTries)
            DebugLog("SoundObject: sound did not stop; deleting it anyway");
    }
    alGetError();
    // Detaching the buffer first lets its owner delete it: OpenAL does not delete a buffer that a
    // source still uses.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        DebugLog("SoundObject: Error deleting source");
}

bool SoundObjectLinux::AttachSound(DataSound* sound)
{
    if (sound == nullptr)
        return false;
    alGetError();
    // The source is made on the first attach and reused by later ones. It is kept when attaching
    // fails, and the destructor deletes it.
    if (m_uSource == 0) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            DebugLog("SoundObject: Error generating sources!");
            return false;
        }
        m_uSource = source;
    }
    // Under OpenAL's default distance model and rolloff, the gain is full up to 50 units and falls
    // beyond: at 100 units it is 50 / (50 + 50) = 0.5.
    alSourcef(m_uSource, AL_REFERENCE_DISTANCE, 50.0f);
    alSourcei(m_uSource, AL_BUFFER, ALint(sound->GetBuffer()));
    if (alGetError() != AL_NO_ERROR) {
        DebugLog("SoundObject: Error attaching buffer to source");
        return false;
    }
    return true;
}

// A failed query counts as not playing, so the destructor then skips its wait and goes straight to
// deleting the source.
bool SoundObjectLinux::IsPlaying()
{
    if (m_uSource == 0)
        return false;
    alGetError();
    ALint state = 0;
    alGetSourcei(m_uSource, AL_SOURCE_STATE, &state);
    if (alGetError() != AL_NO_ERROR) {
        DebugLog("SoundObject: error getting sound state");
        return false;
    }
    return state == AL_PLAYING;
}

void SoundObjectLinux::Stop()
{
    if (m_uSource == 0)
        return;
    alGetError();
    alSourceStop(m_uSource);
    if (alGetError() != AL_NO_ERROR)
        DebugLog("SoundObject: error stopping source");
}

// --- WAV for DataSound ----------------------------------------------------------------------

void* OpenALGetAudioData(const char* path, int32_t* size, int32_t* format, int32_t* sampleRate)
{
    // Holds the whole file until return, which is why the samples are copied into a block of their
    // own. The output parameters are written only on success.
    std::vector<uint8_t> file;
    if (!ReadFileBytes(path, &file)) {
        DebugLog("OpenALGetAudioData: AudioFileOpenURL FAILED, Error = %d", -1);
        return nullptr;
    }
    WavInfo info;
    switch (WavParse(file.data(), file.size(), &info)) {
    case WavStatus::Ok: break;
    case WavStatus::NotSoundFile:
    case WavStatus::NoFormat:
        DebugLog("OpenALGetAudioData: AudioFileGetProperty(kAudioFileProperty_DataFormat) FAILED, Error = %d", 1);
        return nullptr;
    case WavStatus::TooManyChannels:
        DebugLog("OpenALGetAudioData - Unsupported Format, channel count is greater than stereo");
        return nullptr;
    case WavStatus::NotLittleEndianPcm:
        DebugLog("OpenALGetAudioData - Unsupported Format, must be little-endian PCM");
        return nullptr;
    case WavStatus::BadSampleWidth:
        DebugLog("OpenALGetAudioData - Unsupported Format, must be 8 or 16 bit PCM");
        return nullptr;
    case WavStatus::NoData:
        DebugLog("OpenALGetAudioData: AudioFileGetProperty(kAudioFilePropertyAudioDataByteCount) FAILED, Error = %d", 1);
        return nullptr;
    }
    // The size comes from the file we hold, never from its header alone.
    void* data = std::malloc(info.dataSize > 0 ? info.dataSize : 1);
    // At least one byte is asked for, so a file with no samples still returns a pointer and null
    // keeps meaning failure.
    if (data == nullptr)
        return nullptr;
    std::memcpy(data, info.data, info.dataSize);
    *size = int32_t(info.dataSize);
    *sampleRate = info.sampleRate;
    // The parser has turned away more than two channels and widths other than 8 and 16 bits, so
    // two simple choices cover every case: two channels at 16 bits give AL_FORMAT_STEREO16.
    if (info.channels == 1)
        *format = info.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else
        *format = info.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    return data;
}
