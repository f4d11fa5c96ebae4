// The sound manager over our audio kit.
//
//   life cycle and loading / one-shots / monitored / music / interface sounds
//
// Ids, slots and channels are all range-checked here (the callers' numbers
// come from tables and the simulation, and a bad one must not index past a
// table), and a play that fails to start gives -1, never a slot number that
// the caller would then steer and stop as its own.
#include "Shared/BrannicEngine2/Audio/SoundManager.h"

#include <string>

#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"

// Plays the game's effects and music by keeping tables of loaded sound handles and of the kit
// channels they play on, and passing each request to the audio kit. A play call finds a free slot,
// starts the sound paused, sets its volume and pan, and then unpauses it, so nothing is heard at
// the wrong level. One-shot slots come free by themselves when Update finds that their sound has
// ended, while monitored and music slots stay taken until the caller stops them. Sounds must be
// loaded into their entries before they can be played. Kit errors are logged and turned into a
// plain failure value rather than passed on.
SoundManager* g_pSoundManager = nullptr;

namespace {

constexpr int kTitleTrack = 14;
constexpr int kTitleTrackAlternate = 47;
constexpr int kTypePlain = 1;
constexpr int kType3D = 2;

// Held per process rather than per manager, so the callback can be set before a manager exists and
// stays set after one is destroyed.
SoundTitleMusicCallback g_pfnTitleMusic = nullptr;
void* g_pTitleMusicContext = nullptr;

// Guards each table index. With 66 effects, 0 and 65 pass, while -1 and 66 fail.
bool InRange(int value, int count) { return value >= 0 && value < count; }

// The two messages every per-slot operation may give, with its word: the
// slot (or entry) is empty, or the kit refused.
bool LogEmpty(bool empty, const char* word)
{
    // Hands its argument back so that callers can test and log in one expression. Its sense is the
    // reverse of LogKit's: true here means there is nothing to act on, true there means the kit
    // accepted the call.
    if (empty)
        DebugLog("SoundManager: %s (Slot empty) error!", word);
    return empty;
}

bool LogKit(int result, const char* word)
{
    if (result != kAudioOk)
        DebugLog("SoundManager: %s audio error! (%d)", word, result);
    return result == kAudioOk;
}

std::string ResourcePath(const char* name, const char* extension)
{
    // The engine decides where resources lie, so the same name can give a different path once
    // g_pEngine is set.
    if (g_pEngine != nullptr)
        return g_pEngine->GetResourcePath(name, extension);
    // Without an engine (tools, tests) the name is the path.
    std::string path = name != nullptr ? name : "";
    // The dot is added here, so an extension is passed without one: "click" and "wav" give
    // "click.wav". A null or empty extension leaves the name as it is, and a null name counts as
    // empty.
    if (extension != nullptr && *extension != '\0')
        path += std::string(".") + extension;
    return path;
}

} // namespace

// Effect 17 may play four times at once; the last three (the reversed land
// sound, the camera shutter and the tutorial hint) once: a new one cuts off
// the one playing.
const int32_t OneShotInstanceLimits[kSoundEffectCount] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4,  -1, -1, -1, -1, // 0-21
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, // 22-43
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0,  0,  0,  // 44-65
};

// --- Life cycle and loading -------------------------------------------------------

SoundManager::SoundManager(std::unique_ptr<AudioKit> kit) : m_pSystem(std::move(kit))
{
    // Stays null when a kit is handed in. Otherwise it keeps the concrete type in view after
    // ownership has moved to m_pSystem, because OutputPlays is asked of a SoftAudioKit below.
    SoftAudioKit* ownKit = nullptr;
    if (m_pSystem == nullptr) {
        auto made = std::make_unique<SoftAudioKit>(AudioOutputCreate(AudioOutputGetDefault()));
        ownKit = made.get();
        m_pSystem = std::move(made);
    }
    // A failure here or in the two setup calls below is only logged. The manager is still built
    // and published, and later kit calls report their own errors.
    int result = m_pSystem->Init(kSoundKitChannels);
    if (result != kAudioOk)
        DebugLog("SoundManager: Init audio error! (%d)", result);
    m_bHeard = ownKit == nullptr || ownKit->OutputPlays(); // after Init, which drops an output without a device
    result = m_pSystem->DebugInitialize();
    if (result != kAudioOk)
        DebugLog("SoundManager: Debug Init audio error! (%d)", result);
    result = m_pSystem->Set3DSettings(1.0f, 1.0f, 1.0f);
    if (result != kAudioOk)
        DebugLog("SoundManager: Set 3D Settings audio error! (%d)", result);
    // Set last, so code that reaches the manager through the global finds its kit already set up.
    // A second manager would take the global over from the first.
    g_pSoundManager = this;
}

SoundManager::~SoundManager()
{
    // Clears the global only if it still points here, so destroying an older manager doesn't cut
    // off a newer one that has replaced it.
    if (g_pSoundManager == this)
        g_pSoundManager = nullptr;
    DebugLog("SoundManager: Removing Sounds");
    // Sounds and music are released while the kit is still open. Both calls go through m_pSystem,
    // so they have to come before Close and reset.
    RemoveAllSounds();
    DebugLog("SoundManager: Removing Moosic");
    RemoveAllMusic();
    if (m_pSystem != nullptr) {
        DebugLog("SoundManager: close system");
        const int result = m_pSystem->Close(); // our kit's output stops within milliseconds
        if (result != kAudioOk)
            DebugLog("SoundManager: Close audio error! (%d)", result);
        DebugLog("SoundManager: release system");
        m_pSystem.reset();
    }
}

void SoundManager::SetTitleMusicCallback(SoundTitleMusicCallback callback, void* context)
{
    g_pfnTitleMusic = callback;
    g_pTitleMusicContext = context;
}

// Maps the manager's own mode numbers (0 default, 1 loop off, 2 loop) to the kit's bits. An
// unknown number is logged and treated as the default, so the kit never receives a raw caller
// value.
uint32_t SoundManager::ModeBits(int mode)
{
    switch (mode) {
    case 0: return kAudioModeDefault;
    case 1: return kAudioModeLoopOff;
    case 2: return kAudioModeLoopNormal;
    default:
        DebugLog("SoundManager: Set Mode (Unknown mode) error! (%d)", mode);
        return kAudioModeDefault;
    }
}

// Only clears the record and doesn't stop the channel, so callers stop the sound first or know
// that it has ended. startStamp may stay stale because PlayOneShot writes it again before the slot
// counts as used.
void SoundManager::FreeSlot(SoundChannelSlot& slot)
{
    slot.inUse = false;
    slot.soundId = -1;
    slot.channel = 0;
}

// Loads an effect (`kind` "Sound") or opens a track ("Music") into its entry.
void SoundManager::Create(AudioSound* entries, int count, int id, const char* name, const char* extension, int type,
                          const char* kind)
{
    if (!InRange(id, count)) {
        DebugLog("SoundManager: Create %s (Bad id) error! (%d)", kind, id);
        return;
    }
    // A loaded entry is never replaced. To load another file under the same id, remove the old one
    // first, or its handle would be lost without being released.
    if (entries[id] != 0) {
        DebugLog("Create %s (Slot already used) error!", kind);
        return;
    }
    // An unknown type is logged but still loaded, with the default mode, as if it were type 1.
    uint32_t mode = kAudioModeDefault;
    if (type == kType3D)
        mode = kAudioMode3D;
    else if (type != kTypePlain)
        DebugLog("SoundManager: Create %s (Unknown type) error! (%d)", kind, type);
    const std::string path = ResourcePath(name, extension);
    // The table's address picks the way of loading: entries of m_aMusic are opened as streams,
    // those of any other table are loaded as sounds. A new table passed to this method would
    // therefore get CreateSound.
    const bool stream = entries == m_aMusic;
    int result = stream ? m_pSystem->CreateStream(path.c_str(), mode, &entries[id])
                        : m_pSystem->CreateSound(path.c_str(), mode, &entries[id]);
    if (result != kAudioOk) {
        DebugLog("SoundManager: Create %s audio error! (%d)", kind, result);
        return;
    }
    // The distance range applies to positioned sounds only. If setting it fails, the sound stays
    // loaded and usable.
    if (mode == kAudioMode3D) {
        result = m_pSystem->SetSound3DMinMaxDistance(entries[id], 1.0f, 1000.0f);
        if (result != kAudioOk)
            DebugLog("SoundManager: Create %s Set 3D Min Max Distance audio error! (%d)", kind, result);
    }
}

void SoundManager::Remove(AudioSound* entries, int count, int id, const char* kind)
{
    // Removing an empty entry or a bad id is a silent no-op, which lets RemoveAllSounds and
    // RemoveAllMusic walk their whole tables without checking what was loaded.
    if (!InRange(id, count) || entries[id] == 0)
        return;
    const int result = m_pSystem->ReleaseSound(entries[id]);
    if (result != kAudioOk)
        DebugLog("SoundManager: Remove %s audio error! (%d)", kind, result);
    // Cleared even when the kit refuses the release, so the id can be loaded again and the old
    // handle is not used any more.
    entries[id] = 0;
}

void SoundManager::CreateSound(int id, const char* name, const char* extension, int type)
{
    Create(m_aSounds, kSoundEffectCount, id, name, extension, type, "Sound");
}

void SoundManager::CreateMusic(int id, const char* name, const char* extension, int type)
{
    Create(m_aMusic, kMusicTrackCount, id, name, extension, type, "Music");
}

void SoundManager::RemoveSound(int id)
{
    Remove(m_aSounds, kSoundEffectCount, id, "Sound");
}

void SoundManager::RemoveMusic(int id)
{
    Remove(m_aMusic, kMusicTrackCount, id, "Music");
}

void SoundManager::RemoveAllSounds()
{
    for (int id = 0; id < kSoundEffectCount; ++id)
        RemoveSound(id);
}

void SoundManager::RemoveAllMusic()
{
    for (int id = 0; id < kMusicTrackCount; ++id)
        RemoveMusic(id);
}

int SoundManager::Update()
{
    // The kit is updated before the sweep, so the slots are judged by the state it has just
    // brought up to date. Without this call each frame, ended one-shots would keep their slots
    // until all 128 were taken.
    const int result = m_pSystem->Update();
    if (result != kAudioOk)
        DebugLog("SoundManager: Update audio error! (%d)", result);
    FreeFinishedOneShots();
    return 0;
}

void SoundManager::FreeFinishedOneShots()
{
    for (int slot = 0; slot < kOneShotSlotCount; ++slot)
        if (m_aOneShots[slot].inUse && !IsSoundPlaying(slot))
            FreeSlot(m_aOneShots[slot]);
}

void SoundManager::SuspendMixer()
{
    // m_iMixerState starts at -1, which matches neither this test nor the one in ResumeMixer, so
    // the first call of either kind always reaches the kit. After that, repeated calls in the same
    // direction do nothing.
    if (m_iMixerState == 1)
        return;
    const int result = m_pSystem->MixerSuspend();
    if (result != kAudioOk)
        DebugLog("SoundManager: mixerSuspend audio error! (%d)", result);
    m_iMixerState = 1;
    DebugLog("SoundManager: Mixer suspended");
}

void SoundManager::ResumeMixer()
{
    if (m_iMixerState == 0)
        return;
    const int result = m_pSystem->MixerResume();
    if (result != kAudioOk)
        DebugLog("SoundManager: mixerResume audio error! (%d)", result);
    m_iMixerState = 0;
    DebugLog("SoundManager: Mixer resumed");
}

// Starts an effect on a slot's channel; `word` names the operation in the messages.
bool SoundManager::StartChannel(SoundChannelSlot& slot, int effect, bool paused, const char* word)
{
    if (!InRange(effect, kSoundEffectCount) || m_aSounds[effect] == 0) {
        DebugLog("SoundManager: %s (Slot empty) error!", word);
        return false;
    }
    const int result = m_pSystem->PlaySound(m_aSounds[effect], paused, &slot.channel);
    if (result != kAudioOk) {
        DebugLog("SoundManager: %s audio error! (%d)", word, result);
        // The handle is cleared but soundId is left alone. An interface slot that played before
        // can thus have a valid soundId with channel 0, which is why some setters test both.
        slot.channel = 0;
        return false;
    }
    slot.soundId = effect;
    return true;
}

// --- One-shots ----------------------------------------------------------------------

void SoundManager::PlayOneShot(int effect, float volume, float pan)
{
    // Takes the lowest free slot. If all 128 are in use the new sound is dropped, and no playing
    // sound is cut off to make room.
    int slot = 0;
    while (slot < kOneShotSlotCount && m_aOneShots[slot].inUse)
        ++slot;
    if (slot == kOneShotSlotCount) {
        DebugLog("SoundManager: No Unmonitored sound slot available");
        return;
    }
    // The range check must come first because effect indexes the limits table here, before
    // StartChannel has had the chance to reject a bad id.
    if (InRange(effect, kSoundEffectCount) && OneShotInstanceLimits[effect] != -1)
        LimitInstances(effect);
    // The slot is marked as used only after the start succeeds, so a failed play costs nothing and
    // the slot is free for the next call.
    if (!StartSoundChannel(slot, effect, true))
        return;
    SoundChannelSlot& entry = m_aOneShots[slot];
    entry.inUse = true;
    // The stamp orders one-shots by start, not by slot: a reused slot 0 may hold the newest sound.
    // It only moves on after a successful start, so each play gets a later number than the one
    // before.
    entry.startStamp = m_iPlayStamp;
    SetSoundVolume(slot, volume);
    SetSoundPan(slot, pan);
    SetSoundPaused(slot, false);
    ++m_iPlayStamp;
    ++m_uEffectsStarted;
}

// Makes room for one more instance by stopping the oldest. For effect 17, with limit 4, and four
// instances stamped 10, 12, 15 and 20, the count is 4, so stamp 10 is stopped and the new play
// brings the total back to four. With three playing, nothing is stopped.
void SoundManager::LimitInstances(int effect)
{
    int count = 0;
    int oldest = -1;
    for (int slot = 0; slot < kOneShotSlotCount; ++slot) {
        const SoundChannelSlot& entry = m_aOneShots[slot];
        // Slots whose sound has ended but which Update has not yet swept are left out, so they
        // neither use up the limit nor get picked as the oldest.
        if (!entry.inUse || entry.soundId != effect || !IsSoundPlaying(slot))
            continue;
        ++count;
        if (oldest == -1 || entry.startStamp < m_aOneShots[oldest].startStamp)
            oldest = slot;
    }
    // A limit of 0 still allows one instance: one playing gives 1 >= 0, so it is stopped before
    // the new one starts. With none playing, count 0 also passes the comparison, and only the test
    // for oldest == -1 prevents an index of -1.
    if (count >= OneShotInstanceLimits[effect] && oldest != -1 && m_aOneShots[oldest].inUse &&
        IsSoundPlaying(oldest) && StopSound(oldest))
        FreeSlot(m_aOneShots[oldest]);
}

void SoundManager::StopAllOneShots()
{
    // A slot is freed only if its stop succeeded. Sounds that have already ended are passed over
    // and left for FreeFinishedOneShots.
    for (int slot = 0; slot < kOneShotSlotCount; ++slot)
        if (m_aOneShots[slot].inUse && IsSoundPlaying(slot) && StopSound(slot))
            FreeSlot(m_aOneShots[slot]);
}

bool SoundManager::StartSoundChannel(int slot, int effect, bool paused)
{
    if (!InRange(slot, kOneShotSlotCount))
        return false;
    return StartChannel(m_aOneShots[slot], effect, paused, "Play Sound");
}

bool SoundManager::StopSound(int slot)
{
    if (LogEmpty(!InRange(slot, kOneShotSlotCount) || m_aOneShots[slot].soundId == -1, "Stop"))
        return false;
    return LogKit(m_pSystem->Stop(m_aOneShots[slot].channel), "Stop");
}

// The volume is squared before it reaches the kit, so 0.5 is sent as 0.25 and 0.1 as 0.01, while 0
// and 1 stay as they are. Monitored effects and music do the same.
void SoundManager::SetSoundVolume(int slot, float volume)
{
    if (!LogEmpty(!InRange(slot, kOneShotSlotCount) || m_aOneShots[slot].soundId == -1, "Set Volume"))
        LogKit(m_pSystem->SetVolume(m_aOneShots[slot].channel, volume * volume), "Set Volume");
}

void SoundManager::SetSoundPan(int slot, float pan)
{
    if (!LogEmpty(!InRange(slot, kOneShotSlotCount) || m_aOneShots[slot].soundId == -1, "Sound Set Pan"))
        LogKit(m_pSystem->SetPan(m_aOneShots[slot].channel, pan), "Sound Set Pan");
}

void SoundManager::SetSoundPaused(int slot, bool paused)
{
    if (!LogEmpty(!InRange(slot, kOneShotSlotCount) || m_aOneShots[slot].soundId == -1, "Set Paused") &&
        m_aOneShots[slot].channel != 0)
        LogKit(m_pSystem->SetPaused(m_aOneShots[slot].channel, paused), "Set Paused");
}

bool SoundManager::IsSoundPlaying(int slot)
{
    if (!InRange(slot, kOneShotSlotCount) || m_aOneShots[slot].soundId == -1)
        return false;
    // Starts as false, so if the kit fails without writing a value the sound counts as ended, and
    // FreeFinishedOneShots can take the slot back.
    bool playing = false;
    m_pSystem->IsPlaying(m_aOneShots[slot].channel, &playing);
    return playing;
}

// --- Monitored effects --------------------------------------------------------------

int SoundManager::PlayMonitored(int effect, bool loop, float volume, float pan)
{
    int slot = 0;
    while (slot < kMonitoredSlotCount && m_aMonitored[slot].inUse)
        ++slot;
    if (slot == kMonitoredSlotCount) {
        DebugLog("SoundManager: No Monitored sound slot available");
        return -1;
    }
    if (!StartMonitoredChannel(slot, effect, true))
        return -1;
    m_aMonitored[slot].inUse = true;
    ++m_uEffectsStarted;
    SetMonitoredVolume(slot, volume);
    SetMonitoredPan(slot, pan);
    SetMonitoredPaused(slot, false);
    if (loop)
        SetMonitoredMode(slot, 2);
    return slot;
}

void SoundManager::StopMonitored(int slot)
{
    if (!InRange(slot, kMonitoredSlotCount))
        return;
    StopMonitoredChannel(slot);
}

bool SoundManager::IsMonitoredPlaying(int slot)
{
    if (!InRange(slot, kMonitoredSlotCount) || m_aMonitored[slot].soundId == -1)
        return false;
    bool playing = false;
    m_pSystem->IsPlaying(m_aMonitored[slot].channel, &playing);
    return playing;
}

// A slot out of range is ignored without a message, so a caller may pass on the -1 of a failed
// PlayMonitored. SetMonitoredMode and SetMonitoredPaused log the same case as an empty slot.
void SoundManager::SetMonitoredVolume(int slot, float volume)
{
    if (InRange(slot, kMonitoredSlotCount) && !LogEmpty(m_aMonitored[slot].soundId == -1, "Monitored sound Set Volume"))
        LogKit(m_pSystem->SetVolume(m_aMonitored[slot].channel, volume * volume), "Monitored sound Set Volume");
}

void SoundManager::SetMonitoredPan(int slot, float pan)
{
    if (InRange(slot, kMonitoredSlotCount) && !LogEmpty(m_aMonitored[slot].soundId == -1, "Monitored sound Set Pan"))
        LogKit(m_pSystem->SetPan(m_aMonitored[slot].channel, pan), "Monitored sound Set Pan");
}

void SoundManager::SetMonitoredFrequency(int slot, int frequency)
{
    if (InRange(slot, kMonitoredSlotCount) &&
        !LogEmpty(m_aMonitored[slot].soundId == -1, "Monitored sound Set Frequency"))
        LogKit(m_pSystem->SetFrequency(m_aMonitored[slot].channel, float(frequency)), "Monitored sound Set Frequency");
}

void SoundManager::SetMonitoredMode(int slot, int mode)
{
    if (!LogEmpty(!InRange(slot, kMonitoredSlotCount) || m_aMonitored[slot].soundId == -1, "Monitored sound Set Mode"))
        LogKit(m_pSystem->SetMode(m_aMonitored[slot].channel, ModeBits(mode)), "Monitored sound Set Mode");
}

void SoundManager::SetMonitoredPaused(int slot, bool paused)
{
    if (!LogEmpty(!InRange(slot, kMonitoredSlotCount) || m_aMonitored[slot].soundId == -1,
                  "Monitored sound Set Paused") &&
        m_aMonitored[slot].channel != 0)
        LogKit(m_pSystem->SetPaused(m_aMonitored[slot].channel, paused), "Monitored sound Set Paused");
}

bool SoundManager::StartMonitoredChannel(int slot, int effect, bool paused)
{
    if (!InRange(slot, kMonitoredSlotCount))
        return false;
    return StartChannel(m_aMonitored[slot], effect, paused, "Monitored sound Play Sound");
}

// Frees the slot whatever the kit answers. Waiting for a successful stop could leave the slot
// taken, as the caller has no other way to give it back.
void SoundManager::StopMonitoredChannel(int slot)
{
    if (!InRange(slot, kMonitoredSlotCount) || m_aMonitored[slot].soundId == -1) {
        DebugLog("SoundManager: Monitored sound Stop (Slot empty) error!");
        return;
    }
    m_pSystem->Stop(m_aMonitored[slot].channel); // a sound that already ended is stopped too
    FreeSlot(m_aMonitored[slot]);
}

// --- Music ------------------------------------------------------------------------

int SoundManager::PlayMusic(int track, bool loop, int startMs, float volume, float pan)
{
    int channel = 0;
    while (channel < kMusicChannelCount && m_aMusicChannels[channel].inUse)
        ++channel;
    if (channel == kMusicChannelCount) {
        DebugLog("SoundManager: No Music slot available");
        return -1;
    }
    if (!StartMusicChannel(channel, track, true))
        return -1;
    m_aMusicChannels[channel].inUse = true;
    ++m_uMusicStarted;
    SetMusicPosition(channel, startMs);
    SetMusicVolume(channel, volume);
    SetMusicPan(channel, pan);
    SetMusicPaused(channel, false);
    if (loop)
        SetMusicMode(channel, 2);
    return channel;
}

void SoundManager::StopMusic(int channel)
{
    if (!InRange(channel, kMusicChannelCount))
        return;
    StopMusicChannel(channel);
}

bool SoundManager::IsMusicPlaying(int channel)
{
    if (!InRange(channel, kMusicChannelCount) || m_aMusicChannels[channel].trackId == -1)
        return false;
    bool playing = false;
    m_pSystem->IsPlaying(m_aMusicChannels[channel].channel, &playing);
    return playing;
}

// Gives -1 for a channel that isn't playing, so callers can tell that from a track at 0 ms.
// GetMusicPosition gives 0 on failure and can't show the difference.
int SoundManager::GetPlayingMusicPosition(int channel)
{
    if (!InRange(channel, kMusicChannelCount) || !IsMusicPlaying(channel))
        return -1;
    return GetMusicPosition(channel);
}

void SoundManager::SetMusicVolume(int channel, float volume)
{
    if (InRange(channel, kMusicChannelCount) && !LogEmpty(m_aMusicChannels[channel].trackId == -1, "Music Set Volume"))
        LogKit(m_pSystem->SetVolume(m_aMusicChannels[channel].channel, volume * volume), "Music Set Volume");
}

void SoundManager::SetMusicPan(int channel, float pan)
{
    if (InRange(channel, kMusicChannelCount) && !LogEmpty(m_aMusicChannels[channel].trackId == -1, "Music Set Pan"))
        LogKit(m_pSystem->SetPan(m_aMusicChannels[channel].channel, pan), "Music Set Pan");
}

void SoundManager::SetMusicFrequency(int channel, int frequency)
{
    if (InRange(channel, kMusicChannelCount) &&
        !LogEmpty(m_aMusicChannels[channel].trackId == -1, "Music Set Frequency"))
        LogKit(m_pSystem->SetFrequency(m_aMusicChannels[channel].channel, float(frequency)), "Music Set Frequency");
}

void SoundManager::SetMusicMode(int channel, int mode)
{
    if (!LogEmpty(!InRange(channel, kMusicChannelCount) || m_aMusicChannels[channel].trackId == -1, "Music Set Mode"))
        LogKit(m_pSystem->SetMode(m_aMusicChannels[channel].channel, ModeBits(mode)), "Music Set Mode");
}

void SoundManager::SetMusicPosition(int channel, int milliseconds)
{
    // Negative positions become 0. Cast directly, -1 would turn into 4294967295 ms.
    if (!LogEmpty(!InRange(channel, kMusicChannelCount) || m_aMusicChannels[channel].trackId == -1,
                  "Music Set Position"))
        LogKit(m_pSystem->SetPosition(m_aMusicChannels[channel].channel, uint32_t(milliseconds > 0 ? milliseconds : 0)),
               "Music Set Position");
}

int SoundManager::GetMusicPosition(int channel)
{
    if (LogEmpty(!InRange(channel, kMusicChannelCount) || m_aMusicChannels[channel].trackId == -1,
                 "Music Get Position"))
        return 0;
    uint32_t position = 0;
    if (!LogKit(m_pSystem->GetPosition(m_aMusicChannels[channel].channel, &position), "Music Get Position"))
        return 0;
    // Dropping the top bit keeps the result from going negative as an int, so a negative value
    // can't be mistaken for the -1 of GetPlayingMusicPosition. Values up to 2147483647 pass
    // unchanged.
    return int(position & 0x7FFFFFFF);
}

void SoundManager::SetMusicPaused(int channel, bool paused)
{
    if (!LogEmpty(!InRange(channel, kMusicChannelCount) || m_aMusicChannels[channel].trackId == -1,
                  "Music Set Paused") &&
        m_aMusicChannels[channel].channel != 0)
        LogKit(m_pSystem->SetPaused(m_aMusicChannels[channel].channel, paused), "Music Set Paused");
}

bool SoundManager::StartMusicChannel(int channel, int track, bool paused)
{
    if (!InRange(channel, kMusicChannelCount))
        return false;
    // The track number is stored before the callback runs, so a callback that asks
    // GetTitleMusicTrack gets this track and not the previous one. Both steps come before the
    // track is looked up and played, so the callback must not count on the channel already
    // playing.
    if (track == kTitleTrack || track == kTitleTrackAlternate) {
        m_iTitleTrack = track;
        if (g_pfnTitleMusic != nullptr)
            g_pfnTitleMusic(g_pTitleMusicContext);
    }
    if (!InRange(track, kMusicTrackCount) || m_aMusic[track] == 0) {
        DebugLog("SoundManager: Music Play Sound (Slot empty) error!");
        return false;
    }
    // As with StartChannel, inUse is left to the caller. PlayMusic sets it, so a channel started
    // directly through this method still looks free to PlayMusic.
    MusicChannelSlot& slot = m_aMusicChannels[channel];
    const int result = m_pSystem->PlaySound(m_aMusic[track], paused, &slot.channel);
    if (result != kAudioOk) {
        DebugLog("SoundManager: Music Play Sound audio error! (%d)", result);
        slot.channel = 0;
        return false;
    }
    slot.trackId = track;
    return true;
}

void SoundManager::StopMusicChannel(int channel)
{
    if (!InRange(channel, kMusicChannelCount) || m_aMusicChannels[channel].trackId == -1) {
        DebugLog("SoundManager: Music Stop (Slot empty) error!");
        return;
    }
    MusicChannelSlot& slot = m_aMusicChannels[channel];
    // The kit's answer is ignored, so a track that has already ended gives up its channel as well.
    // Assigning a default slot resets all three fields, with trackId back at -1.
    m_pSystem->Stop(slot.channel);
    slot = MusicChannelSlot{};
}

bool SoundManager::HasMusicTrack(int track) const
{
    return InRange(track, kMusicTrackCount) && m_aMusic[track] != 0;
}

// Asks about the loaded track, not a channel, so it works without the track playing. A result of 0
// means not loaded or refused by the kit, so callers shouldn't divide by it unchecked.
int SoundManager::GetMusicTrackLength(int track)
{
    if (!InRange(track, kMusicTrackCount) || m_aMusic[track] == 0) {
        DebugLog("SoundManager: Music Get Track Length (No Data) error!");
        return 0;
    }
    uint32_t length = 0;
    if (!LogKit(m_pSystem->GetSoundLength(m_aMusic[track], &length), "Music Get Track Length"))
        return 0;
    return int(length & 0x7FFFFFFF);
}

int SoundManager::GetMusicTrackFrequency(int track)
{
    if (!InRange(track, kMusicTrackCount) || m_aMusic[track] == 0) {
        DebugLog("SoundManager: Music Get Track Frequency (No Data) error!");
        return 0;
    }
    float frequency = 0.0f;
    if (!LogKit(m_pSystem->GetSoundDefaults(m_aMusic[track], &frequency), "Music Get Track Frequency"))
        return 0;
    // The fraction is cut off, not rounded: 22050.7 gives 22050.
    return int(frequency);
}

// --- Interface sounds ---------------------------------------------------------------

bool SoundManager::PlayUISound(int channel, int effect, float volume, float pan)
{
    if (!InRange(channel, kUIChannelCount)) {
        DebugLog("SoundManager: Play UISound (Slot empty) error!");
        return false;
    }
    if (!StartChannel(m_aUIChannels[channel], effect, true, "Play UISound"))
        return false;
    SetUIVolume(channel, volume);
    SetUIPan(channel, pan);
    SetUIPaused(channel, false);
    ++m_uEffectsStarted;
    return true;
}

// Passes the volume on as given, so 0.5 here is louder than 0.5 through SetSoundVolume, which
// sends 0.25. The test for channel 0 skips a slot whose last start was refused but which still
// holds an earlier soundId.
void SoundManager::SetUIVolume(int channel, float volume)
{
    if (!LogEmpty(!InRange(channel, kUIChannelCount) || m_aUIChannels[channel].soundId == -1, "Set UISetVolume") &&
        m_aUIChannels[channel].channel != 0)
        LogKit(m_pSystem->SetVolume(m_aUIChannels[channel].channel, volume), "Set UISetVolume");
}

void SoundManager::SetUIPan(int channel, float pan)
{
    if (!LogEmpty(!InRange(channel, kUIChannelCount) || m_aUIChannels[channel].soundId == -1, "UISound Set Pan"))
        LogKit(m_pSystem->SetPan(m_aUIChannels[channel].channel, pan), "UISound Set Pan");
}

void SoundManager::SetUIPaused(int channel, bool paused)
{
    if (!LogEmpty(!InRange(channel, kUIChannelCount) || m_aUIChannels[channel].soundId == -1, "Set UIPaused") &&
        m_aUIChannels[channel].channel != 0)
        LogKit(m_pSystem->SetPaused(m_aUIChannels[channel].channel, paused), "Set UIPaused");
}
