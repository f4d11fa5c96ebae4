// The software mixer behind our audio kit.
#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Mixes whole sounds and streams into one stereo float block. Create loads a file into a slot of
// m_sounds, PlaySound ties a free slot of m_channels to it, and Mix, called by the output's thread
// or directly, adds each running channel and frees those that have ended. Callers hold handles
// made of a slot index and a generation, which are looked up again on each call. m_lock guards
// both tables: files are opened outside it, but stream blocks are decoded while Mix holds it.
constexpr int kIndexBits = 11;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr int kStreamWindowFrames = 4096;

// The low 11 bits hold the slot and the upper 21 the generation: generation 1 in slot 3 gives 2048
// + 3 = 2051.
uint32_t MakeHandle(uint32_t generation, size_t index) { return generation << kIndexBits | uint32_t(index); }
uint32_t NextGeneration(uint32_t generation)
{
    // Wraps within the 21 bits a handle has room for. Without the mask, a stored generation could
    // outgrow its handle and FindSound or FindChannel would no longer match it.
    generation = (generation + 1) & (0xFFFFFFFFu >> kIndexBits);
    return generation == 0 ? 1 : generation; // a handle is never 0
}

} // namespace

// One slot of the sound table. A whole sound keeps its samples in pcm; a stream keeps only its
// path and the facts read from its header.
struct SoftAudioKit::Sound {
    bool used = false;
    // Outlives the sound in the slot: ReleaseSound advances it and Create carries it over to the
    // next one.
    uint32_t generation = 1;
    bool stream = false;
    uint32_t mode = kAudioModeDefault;
    std::string path;  // streams are reopened by each channel that plays them
    AudioPcm pcm;      // whole sounds
    int channels = 0;
    int sampleRate = 0;
    uint64_t frames = 0;
};

// One playing voice. The defaults here are what each newly played sound starts with, as PlaySound
// resets the slot to them.
struct SoftAudioKit::Channel {
    bool used = false;
    uint32_t generation = 1;
    // An index rather than a pointer, because m_sounds may move its elements when it grows.
    size_t sound = 0;
    std::unique_ptr<AudioStreamReader> reader; // streams only
    // The last block decoded from the reader, holding the frames from windowStart up to
    // windowStart + windowFrames.
    std::vector<float> window;
    uint64_t windowStart = 0;
    int windowFrames = 0;
    // Fractional, so that a sound can advance by less or more than one of its frames per output
    // frame.
    double position = 0.0; // in frames of the sound
    float volume = 1.0f;
    float pan = 0.0f;
    // In the sound's own frames per second; its ratio to the output rate sets the speed and pitch.
    float frequency = 0.0f;
    bool paused = false;
    bool loop = false;
};

SoftAudioKit::SoftAudioKit(std::unique_ptr<AudioOutput> output, int outputRate)
    : m_pOutput(std::move(output)), m_outputRate(outputRate > 0 ? outputRate : 44100)
{
}

SoftAudioKit::~SoftAudioKit()
{
    // Stops the output's thread before the tables it mixes from are destroyed.
    Close();
}

// The pointer is good only while m_lock is held, since another call could grow or clear the table.
// A released sound fails on both the used flag and the generation.
SoftAudioKit::Sound* SoftAudioKit::FindSound(AudioSound handle)
{
    const size_t index = handle & kIndexMask;
    if (handle == 0 || index >= m_sounds.size())
        return nullptr;
    Sound& sound = m_sounds[index];
    return sound.used && MakeHandle(sound.generation, index) == handle ? &sound : nullptr;
}

SoftAudioKit::Channel* SoftAudioKit::FindChannel(AudioChannel handle)
{
    const size_t index = handle & kIndexMask;
    if (handle == 0 || index >= m_channels.size())
        return nullptr;
    Channel& channel = m_channels[index];
    return channel.used && MakeHandle(channel.generation, index) == handle ? &channel : nullptr;
}

// Needs m_lock held. Advancing the generation is what makes handles to the ended sound go stale,
// even after the slot is used again.
void SoftAudioKit::FreeChannel(Channel& channel)
{
    channel.used = false;
    channel.generation = NextGeneration(channel.generation);
    channel.reader.reset();
    channel.window.clear();
}

// --- System ----------------------------------------------------------------------

int SoftAudioKit::Init(int maxChannels)
{
    if (maxChannels < 1 || maxChannels > kMaxChannels)
        return kAudioErrInvalidParam;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_channelCount != 0)
            return kAudioErrInvalidParam;
        // Done before the output starts, so that its first Mix finds the table ready. Slots kept
        // from before a Close hold on to their generations, so old handles still do not match.
        m_channels.resize(size_t(maxChannels));
        m_channelCount = maxChannels;
    }
    if (m_pOutput != nullptr && !m_pOutput->Start(this))
        m_pOutput.reset(); // no device: the kit goes on, silent
    return kAudioOk;
}

int SoftAudioKit::Set3DSettings(float, float, float)
{
    // Our game positions its sounds itself (volume and pan): the kit keeps
    // every sound two-dimensional.
    return m_channelCount != 0 ? kAudioOk : kAudioErrNotReady;
}

int SoftAudioKit::Close()
{
    // Runs even when the kit is already closed, and comes first so that no mixing is under way
    // when the channels are freed.
    if (m_pOutput != nullptr)
        m_pOutput->Stop(); // outside the lock: the output's thread takes it to mix
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_channelCount == 0)
        return kAudioErrNotReady;
    for (Channel& channel : m_channels)
        if (channel.used)
            FreeChannel(channel);
    m_channelCount = 0;
    return kAudioOk;
}

int SoftAudioKit::Update()
{
    return m_channelCount != 0 ? kAudioOk : kAudioErrNotReady;
}

int SoftAudioKit::MixerSuspend()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bSuspended = true;
    // The output's flag only halts its refills; m_bSuspended is what makes a direct call to Mix
    // give silence too.
    if (m_pOutput != nullptr)
        m_pOutput->SetSuspended(true);
    return kAudioOk;
}

int SoftAudioKit::MixerResume()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_bSuspended = false;
    if (m_pOutput != nullptr)
        m_pOutput->SetSuspended(false);
    return kAudioOk;
}

// --- Sounds ---------------------------------------------------------------------

int SoftAudioKit::Create(const char* path, uint32_t mode, bool stream, AudioSound* handle)
{
    if (handle == nullptr)
        return kAudioErrInvalidParam;
    *handle = 0;
    Sound loaded;
    int error = kAudioOk;
    if (stream) {
        // This reader only supplies the layout and length and is then dropped; each PlaySound
        // opens its own.
        std::unique_ptr<AudioStreamReader> reader = AudioOpenStream(path, &error);
        if (reader == nullptr)
            return error;
        loaded.channels = reader->Channels();
        loaded.sampleRate = reader->SampleRate();
        loaded.frames = reader->Frames();
        loaded.path = path;
    } else {
        if (!AudioDecodeFile(path, &loaded.pcm, &error))
            return error;
        loaded.channels = loaded.pcm.channels;
        loaded.sampleRate = loaded.pcm.sampleRate;
        loaded.frames = loaded.pcm.Frames();
    }
    loaded.used = true;
    loaded.stream = stream;
    loaded.mode = mode;

    std::lock_guard<std::mutex> lock(m_lock);
    size_t index = 0;
    // Reuses the first free slot before growing the table, which keeps indices small enough for
    // the handle's low bits.
    while (index < m_sounds.size() && m_sounds[index].used)
        ++index;
    if (index == m_sounds.size()) {
        if (m_sounds.size() >= size_t(kMaxSounds))
            return kAudioErrInvalidParam;
        m_sounds.emplace_back();
    }
    // The slot's own generation must survive the move, or a handle to the sound that was here
    // before could match again.
    loaded.generation = m_sounds[index].generation;
    m_sounds[index] = std::move(loaded);
    *handle = MakeHandle(m_sounds[index].generation, index);
    return kAudioOk;
}

int SoftAudioKit::CreateSound(const char* path, uint32_t mode, AudioSound* sound)
{
    return Create(path, mode, false, sound);
}

int SoftAudioKit::CreateStream(const char* path, uint32_t mode, AudioSound* sound)
{
    return Create(path, mode, true, sound);
}

int SoftAudioKit::ReleaseSound(AudioSound handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Sound* sound = FindSound(handle);
    if (sound == nullptr)
        return kAudioErrInvalidHandle;
    const size_t index = size_t(sound - m_sounds.data());
    // Channels go first: they refer to the sound by index and would otherwise read the emptied
    // slot, or whatever is loaded there next.
    for (Channel& channel : m_channels)
        if (channel.used && channel.sound == index)
            FreeChannel(channel);
    const uint32_t generation = NextGeneration(sound->generation);
    *sound = Sound{};
    sound->generation = generation;
    return kAudioOk;
}

int SoftAudioKit::SetSound3DMinMaxDistance(AudioSound handle, float minDistance, float maxDistance)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (FindSound(handle) == nullptr)
        return kAudioErrInvalidHandle;
    // The distances are checked but not stored, as nothing in the mixing uses them.
    return minDistance >= 0.0f && maxDistance >= minDistance ? kAudioOk : kAudioErrInvalidParam;
}

int SoftAudioKit::GetSoundLength(AudioSound handle, uint32_t* milliseconds)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const Sound* sound = FindSound(handle);
    // The division below is by a rate that both decoders have required to be above zero. For
    // example, 66150 frames at 44100 give 1500 ms.
    if (sound == nullptr || milliseconds == nullptr)
        return kAudioErrInvalidHandle;
    *milliseconds = uint32_t(std::min<uint64_t>(sound->frames * 1000 / uint64_t(sound->sampleRate), 0xFFFFFFFFu));
    return kAudioOk;
}

int SoftAudioKit::GetSoundDefaults(AudioSound handle, float* frequency)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const Sound* sound = FindSound(handle);
    if (sound == nullptr || frequency == nullptr)
        return kAudioErrInvalidHandle;
    *frequency = float(sound->sampleRate);
    return kAudioOk;
}

// --- Channels --------------------------------------------------------------------

int SoftAudioKit::PlaySound(AudioSound handle, bool paused, AudioChannel* out)
{
    if (out == nullptr)
        return kAudioErrInvalidParam;
    *out = 0;
    std::unique_ptr<AudioStreamReader> reader;
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_channelCount == 0)
            return kAudioErrNotReady;
        const Sound* sound = FindSound(handle);
        if (sound == nullptr)
            return kAudioErrInvalidHandle;
        // Copied, since the Sound may change or go away once the lock is let go. An empty path
        // then marks a whole sound, which needs no reader.
        path = sound->path;
        if (!sound->stream)
            path.clear();
    }
    if (!path.empty()) { // opening a file is slow: not under the mixer's lock
        int error = kAudioOk;
        reader = AudioOpenStream(path.c_str(), &error);
        if (reader == nullptr)
            return error;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    Sound* sound = FindSound(handle);
    if (sound == nullptr || m_channelCount == 0)
        return kAudioErrInvalidHandle;
    for (size_t index = 0; index < m_channels.size(); ++index) {
        Channel& channel = m_channels[index];
        if (channel.used)
            continue;
        // Saved across the reset, which would otherwise put the generation back to 1 and let old
        // handles match.
        const uint32_t generation = channel.generation;
        channel = Channel{};
        channel.used = true;
        channel.generation = generation;
        channel.sound = size_t(sound - m_sounds.data());
        // A new reader stands at frame 0 and the window is empty at 0, so the first FrameSample
        // reads on without a seek.
        channel.reader = std::move(reader);
        channel.frequency = float(sound->sampleRate);
        channel.paused = paused;
        channel.loop = (sound->mode & kAudioModeLoopNormal) != 0;
        *out = MakeHandle(generation, index);
        return kAudioOk;
    }
    return kAudioErrNoFreeChannel;
}

// Runs a change on a live channel under the lock; a stale handle changes nothing.
template <typename Change>
int SoftAudioKit::OnChannel(AudioChannel handle, Change change)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Channel* channel = FindChannel(handle);
    if (channel == nullptr)
        return kAudioErrInvalidHandle;
    // Runs with m_lock held, so the change must not call a method that locks again: the mutex is
    // not recursive. Stop can use FreeChannel here because that takes no lock.
    change(*channel);
    return kAudioOk;
}

int SoftAudioKit::SetVolume(AudioChannel handle, float volume)
{
    // A NaN or infinite gain would spread into each sample this channel adds to the mix, so it is
    // refused here.
    if (!std::isfinite(volume))
        return kAudioErrInvalidParam;
    return OnChannel(handle, [volume](Channel& channel) { channel.volume = std::max(volume, 0.0f); });
}

int SoftAudioKit::GetVolume(AudioChannel handle, float* volume)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const Channel* channel = FindChannel(handle);
    if (channel == nullptr || volume == nullptr)
        return kAudioErrInvalidHandle;
    *volume = channel->volume;
    return kAudioOk;
}

int SoftAudioKit::SetPan(AudioChannel handle, float pan)
{
    if (!std::isfinite(pan))
        return kAudioErrInvalidParam;
    return OnChannel(handle, [pan](Channel& channel) { channel.pan = std::clamp(pan, -1.0f, 1.0f); });
}

int SoftAudioKit::SetPaused(AudioChannel handle, bool paused)
{
    return OnChannel(handle, [paused](Channel& channel) { channel.paused = paused; });
}

int SoftAudioKit::Stop(AudioChannel handle)
{
    return OnChannel(handle, [this](Channel& channel) { FreeChannel(channel); });
}

int SoftAudioKit::SetMode(AudioChannel handle, uint32_t mode)
{
    // Replaces the loop setting taken from the sound at PlaySound; other mode bits are ignored.
    // Clearing it lets the channel end the next time it reaches the end.
    return OnChannel(handle, [mode](Channel& channel) { channel.loop = (mode & kAudioModeLoopNormal) != 0; });
}

int SoftAudioKit::IsPlaying(AudioChannel handle, bool* playing)
{
    if (playing == nullptr)
        return kAudioErrInvalidParam;
    std::lock_guard<std::mutex> lock(m_lock);
    // A paused channel still plays: it holds its sound until stopped.
    *playing = FindChannel(handle) != nullptr;
    return *playing ? kAudioOk : kAudioErrInvalidHandle;
}

int SoftAudioKit::SetPosition(AudioChannel handle, uint32_t milliseconds)
{
    std::lock_guard<std::mutex> lock(m_lock);
    Channel* channel = FindChannel(handle);
    if (channel == nullptr)
        return kAudioErrInvalidHandle;
    const Sound& sound = m_sounds[channel->sound];
    // Widened to 64 bits before multiplying: 1500 ms at 44100 is already 66,150,000 before the
    // division gives frame 66150.
    const uint64_t frame = uint64_t(milliseconds) * uint64_t(sound.sampleRate) / 1000;
    if (frame >= sound.frames && sound.frames > 0)
        return kAudioErrInvalidParam;
    // Only the position moves. A stream seeks later, when FrameSample finds the new frame outside
    // its window.
    channel->position = double(frame);
    return kAudioOk;
}

int SoftAudioKit::GetPosition(AudioChannel handle, uint32_t* milliseconds)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const Channel* channel = FindChannel(handle);
    if (channel == nullptr || milliseconds == nullptr)
        return kAudioErrInvalidHandle;
    const Sound& sound = m_sounds[channel->sound];
    *milliseconds = uint32_t(uint64_t(channel->position) * 1000 / uint64_t(sound.sampleRate));
    return kAudioOk;
}

int SoftAudioKit::SetFrequency(AudioChannel handle, float frequency)
{
    // Zero is allowed: the channel then stays on one frame and does not reach its end until the
    // frequency is raised.
    if (!std::isfinite(frequency) || frequency < 0.0f)
        return kAudioErrInvalidParam;
    return OnChannel(handle, [frequency](Channel& channel) { channel.frequency = frequency; });
}

// --- Mixing ----------------------------------------------------------------------

float SoftAudioKit::FrameSample(Channel& channel, uint64_t frame, int c)
{
    const Sound& sound = m_sounds[channel.sound];
    if (channel.reader == nullptr)
        return sound.pcm.samples[frame * sound.channels + c];
    if (frame < channel.windowStart || frame >= channel.windowStart + uint64_t(channel.windowFrames)) {
        // The frame right after the window is where the reader already stands, so steady playback
        // costs no seek. After frames 0 to 4095, frame 4096 just reads on, while 4097 or a loop
        // back to 0 seeks.
        if (frame != channel.windowStart + uint64_t(channel.windowFrames) && !channel.reader->Seek(frame))
            return 0.0f;
        channel.window.resize(size_t(kStreamWindowFrames) * sound.channels);
        channel.windowStart = frame;
        channel.windowFrames = channel.reader->Read(channel.window.data(), kStreamWindowFrames);
        if (channel.windowFrames <= 0)
            return 0.0f;
    }
    return channel.window[(frame - channel.windowStart) * sound.channels + c];
}

// False when the channel's sound has ended.
bool SoftAudioKit::MixChannel(Channel& channel, float* out, int frames)
{
    const Sound& sound = m_sounds[channel.sound];
    if (sound.frames == 0)
        return false;
    const double total = double(sound.frames);
    // A 22050 Hz sound on a 44100 Hz output advances by 0.5, so each of its frames covers two
    // output frames.
    const double step = channel.frequency / double(m_outputRate);
    // Panning only lowers the far side: at 0.5 the left gain is half the volume and the right is
    // the full volume. In the centre both sides are at full volume.
    const float left = channel.volume * (channel.pan > 0.0f ? 1.0f - channel.pan : 1.0f);
    const float right = channel.volume * (channel.pan < 0.0f ? 1.0f + channel.pan : 1.0f);
    // Looking at the next frame from the edge of a window would load the following block, and the
    // step back for the other channel or the next output frame would then need a seek. Streams
    // therefore use the nearest earlier frame.
    const bool interpolate = channel.reader == nullptr; // a stream is read forwards only
    for (int i = 0; i < frames; ++i) {
        if (channel.position >= total) {
            if (!channel.loop)
                return false;
            // Keeps the part beyond the end, so a loop does not drift: with 1000 frames, 1000.5
            // goes on at 0.5.
            channel.position = std::fmod(channel.position, total);
        }
        const uint64_t at = uint64_t(channel.position);
        const float fraction = interpolate ? float(channel.position - double(at)) : 0.0f;
        // After the last frame a looping sound blends into its first, and any other blends with
        // itself, so no index passes the end.
        const uint64_t next = at + 1 < sound.frames ? at + 1 : (channel.loop ? 0 : at);
        float samples[2];
        for (int c = 0; c < sound.channels; ++c) {
            const float a = FrameSample(channel, at, c);
            // At position 10.25 this is frame 10 plus a quarter of the way to frame 11.
            samples[c] = fraction > 0.0f ? a + (FrameSample(channel, next, c) - a) * fraction : a;
        }
        out[2 * i] += samples[0] * left;
        // For a mono sound the index is 0, so both sides get the same sample; for stereo it is the
        // right one.
        out[2 * i + 1] += samples[sound.channels - 1] * right;
        channel.position += step;
    }
    return true;
}

void SoftAudioKit::Mix(float* out, int frames)
{
    // Cleared before anything else, so a suspended or idle kit still hands back silence and not
    // what the buffer held before.
    std::fill(out, out + 2 * size_t(std::max(frames, 0)), 0.0f);
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bSuspended || frames <= 0)
        return;
    // A paused channel is skipped without being freed, so it keeps its place. The sum is not
    // limited here; the OpenAL output clamps it when converting.
    for (Channel& channel : m_channels)
        if (channel.used && !channel.paused && !MixChannel(channel, out, frames))
            FreeChannel(channel);
}
