// The game's sound glue (see base/sound_glue.h, declared there so that every
// room can play a sound).
//
// Index: tables; the view; one-shot effects; ride music; vehicle sounds; the
// crowd; weather; title music; stopping.
#include "core/base/sound_glue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/rides.h"
#include "core/text/text.h"
#include "core/view/projection.h"
#include "core/view/view_state.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

// Turns the state of the park into calls on the sound bridge: effects, ride music, vehicle sounds,
// crowd, weather and title music. AudioSetView records the view, and the positioned sounds are
// panned, weakened or dropped by where they project into it. Ride music runs in rounds:
// AudioRideMusicBegin clears the marks, AudioRideMusicUpdate reports one ride, and
// AudioRideMusicMix then picks at most two to hear. The other updates compare what should sound
// now with the handles and last values kept in statics, and send the bridge the difference.
// AudioReset has to run before any of this, since it marks the handles empty and reads the track
// lengths.
uint8_t g_bSoundMuted = 0;
AudioViewState g_AudioView = {};

namespace {

// ---- Tables ------------------------------------------------------------------------------

struct EffectInfo {
    // Zero is full amplitude and lower values are quieter; AudioAmplitude does the conversion.
    int16_t baseVolume;   // hundredths of a decibel
    uint8_t loop;         // handed to SoundBridgePlayMonitored
    uint8_t vehicleFlags; // 1 scream at 22,050 Hz; 2 running sound at half frequency + 4,000
};
// Ids not named in the switch keep volume 0, do not loop and carry no flags.
constexpr EffectInfo MakeEffect(int id)
{
    int16_t volume = 0;
    switch (id) {
    case 13: volume = -400; break;
    case 20: case 36: volume = -1000; break;
    case 22: volume = -800; break;
    case 23: volume = -1700; break;
    case 24: case 25: case 26: case 27: case 34: case 46: case 47: case 62: volume = -700; break;
    case 41: case 42: case 43: volume = -900; break;
    case 45: volume = -600; break;
    case 48: volume = -1800; break;
    case 49: volume = -1900; break;
    case 51: volume = -2200; break;
    case 60: volume = -1600; break;
    case 61: volume = -2100; break;
    default: break;
    }
    const bool loop = id == 0 || id == 1 || id == 2 || id == 12 || id == 21 || id == 28 || id == 31 || id == 32 ||
                      (id >= 52 && id <= 57);
    uint8_t flags = 0;
    if (id == 3 || (id >= 7 && id <= 11) || id == 18 || id == 19 || id == 35 || id == 58 || id == 59)
        flags = 1;
    if (id == 57)
        flags = 2;
    return {volume, static_cast<uint8_t>(loop ? 1 : 0), flags};
}
// Built at compile time with the sound id as index, so readers must check an id against
// kSoundEffectCount first.
constexpr auto MakeEffects()
{
    std::array<EffectInfo, kSoundEffectCount> table{};
    for (int id = 0; id < kSoundEffectCount; id++)
        table[static_cast<size_t>(id)] = MakeEffect(id);
    return table;
}
constexpr std::array<EffectInfo, kSoundEffectCount> kEffects = MakeEffects();
constexpr int kScreamCallOnce = 59; // a scream of this id is not started again when it ends

// Facts about one track, used to turn a play position in milliseconds into the byte position a
// ride keeps, and back.
struct MusicTrack {
    uint8_t loop;
    int32_t rate;        // bytes per second in which positions are counted
    int32_t frequency;   // asked from the sound manager at reset
    int32_t lengthMs;
    // The byte position at which an unheard track counts as ended. It is 0 when the length is not
    // known, so such a track ends at its first unheard step.
    uint32_t limit;      // length x rate / 1000
};
MusicTrack s_aTracks[kMusicTrackCount];

// Asks the bridge for lengths and frequencies, so g_pHudBridgeHandle has to be set before
// AudioReset calls this.
void TracksFill()
{
    for (int t = 0; t < kMusicTrackCount; t++) {
        MusicTrack& track = s_aTracks[t];
        track.loop = (t <= 12 || t == 14 || t == 21 || t == 47) ? 0 : 1;
        track.rate = (t <= 12 || t == 39) ? 44100 : t == 13 ? 22050 : t == kMusicTrackCrowd ? 0 : 88200;
        track.frequency = SoundBridgeGetMusicFrequency(g_pHudBridgeHandle, t);
        track.lengthMs = SoundBridgeGetMusicLength(g_pHudBridgeHandle, t);
        // A track of 60,000 ms at 88,200 bytes per second gives 5,292,000. The product before the
        // division is over five thousand million, hence the 64-bit step.
        track.limit = track.lengthMs > 0
                          ? static_cast<uint32_t>(static_cast<int64_t>(track.lengthMs) * track.rate / 1000)
                          : 0;
    }
}

// Music styles: a count, then the tracks.
constexpr uint8_t kStyleSingle[2] = {1, 13};
// The first number must match how many tracks follow it. Track 6 is in neither list, and the list
// for language 5 also leaves out 1 and 2.
constexpr uint8_t kStyleMixed[12] = {11, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
constexpr uint8_t kStyleMixedLanguage5[10] = {9, 0, 3, 4, 5, 7, 8, 9, 10, 11};
// Rows that AudioMusicStyleTracks fills on demand. They are static, so a returned pointer stays
// good after the call.
uint8_t s_aStyleTracks[kMusicStyleCount][2];

// ---- Per-ride music and vehicle slots -------------------------------------------------------

struct RideMusic {
    // Set when the ride was reported in this round; a ride that was not cannot be chosen and loses
    // its stream.
    uint8_t seen;
    uint8_t inRange;
    // Distance from the middle of the view, so the smaller value wins.
    int32_t priority;
    // Mixes since the stream started, used to bring the volume up in steps.
    int32_t fadeIn;
    int32_t volume, previousVolume;
    int32_t pan, previousPan;
    int32_t frequency, previousFrequency;
    // Place in the track in bytes at the track's rate, from which a new stream is started.
    uint32_t position;
    // Bridge handle; negative means no stream is playing.
    int32_t stream;
    uint8_t track;
};
// Static zeroes would make stream 0 look like a live handle, which is why AudioReset writes -1
// into each entry.
RideMusic s_aRides[kRideCapacity];

struct VehicleCandidate {
    uint16_t vehicle;
    // 0 is the middle of the view and 2048 either way is its edge; PanAxis limits both to 3071.
    int32_t panX, panY;
    int32_t frequency;
    int32_t priority;
    // What the slot's fade moves towards: 48 for a train below the surface, otherwise 0.
    int32_t volumeOffset;
};
// One playing sound with the values last sent for it, so that UpdateChannel sends only what
// changed.
struct SoundChannel {
    uint8_t id = kSoundNone;
    int32_t handle = -1;
    int32_t volume = 1, pan = 0x7FFFFFFF, frequency = 0;
};
// Ties a train to its two sounds for as long as it stays among the candidates. A vehicle of 0xFFFF
// marks a free slot.
struct VehicleSlot {
    uint16_t vehicle = 0xFFFF;
    // Taken off the loudness. It starts at 48 and moves by 4 an update, so a train above ground
    // needs 12 updates to lose it.
    int32_t fade = 0;
    SoundChannel running;
    SoundChannel scream;
};
VehicleSlot s_aVehicleSlots[kVehicleSoundSlots];

// ---- Ambient ----------------------------------------------------------------------------

constexpr int32_t kRainOff = 1;
constexpr int32_t kThunderOff = 8;
int32_t s_iCrowdStream = -1;
int32_t s_iCrowdVolume = 1;
int32_t s_iRainState = kRainOff;
int32_t s_iRainHandle = -1;
int32_t s_iThunderState = kThunderOff;
int32_t s_aThunderHandles[2] = {-1, -1};
// Both countdowns are in calls of UpdateThunder, not in milliseconds.
int32_t s_iThunderCountdown = 0;
int32_t s_iFlashCountdown = 0;
bool s_bFlash = false;
int s_iThunderEcho = -1;            // the sound of a two-part thunder's second half
int32_t s_iThunderEchoVolume = 0;
// The thunder's own random words: the sounds depend on the options, the mode
// and state no park file keeps, so drawing from the park's random sequence
// would make a park run differently with sound effects off, in the title
// park, or once saved and loaded in the middle of a storm.
constexpr uint32_t kThunderRandomStart[2] = {0x7A11C0DEu, 0x0B0E5EEDu};
uint32_t s_aThunderRandom[2] = {kThunderRandomStart[0], kThunderRandomStart[1]};
int32_t s_iTitleMusic = -1;

HudBridgeHandle H() { return g_pHudBridgeHandle; }
bool EffectsOn() { return (g_ConfigRecord.soundBits & kSoundEffects) != 0; }
// Music needs the effects bit as well, so turning effects off silences both.
bool MusicOn() { return EffectsOn() && (g_ConfigRecord.soundBits & kSoundMusic) != 0; }
bool ParkHeard() { return g_bSoundMuted == 0 && EffectsOn(); }

// Scales a pan to the -1 to 1 the bridge is given: -5000 of 10000 becomes -0.5.
float PanOf(int32_t value, int32_t range) { return static_cast<float>(value) / static_cast<float>(range); }

// Can be called again on a stopped sound: the handle is set to -1, and a negative handle makes no
// bridge call.
void StopMonitored(int32_t* handle)
{
    if (*handle >= 0)
        SoundBridgeStopMonitored(H(), *handle);
    *handle = -1;
}

void StopMusic(int32_t* handle)
{
    if (*handle >= 0)
        SoundBridgeStopMusic(H(), *handle);
    *handle = -1;
}

} // namespace

// ---- Volume and the view ---------------------------------------------------------------------

float AudioAmplitude(int32_t volume)
{
    // Hundredths of a decibel become a factor: -600 gives about 0.5 and -2000 gives 0.1. At or
    // below the silent limit the result is exactly 0, which the power alone would never reach.
    if (volume <= kVolumeSilent)
        return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(volume) / 2000.0));
}

int32_t AudioEffectBaseVolume(int soundId)
{
    return soundId >= 0 && soundId < kSoundEffectCount ? kEffects[static_cast<size_t>(soundId)].baseVolume : 0;
}

void AudioSetView(const ViewportView* view, int zoom, int fineStep)
{
    // Without a view the last one stays in force.
    if (view == nullptr)
        return;
    g_AudioView.x = view->target.x;
    g_AudioView.y = view->target.y;
    g_AudioView.width = view->target.width;
    g_AudioView.height = view->target.height;
    g_AudioView.rotation = view->rotation;
    // This can be negative, and AudioCrowdCount uses it that way to widen its area. The other
    // sounds use zoomStep, which stops at 0: zoom 1 with a fine step of 2 gives -1 here and, on a
    // small screen, 0 there.
    g_AudioView.rawStep = zoom - fineStep;
    g_AudioView.zoomStep = std::max(0, g_AudioView.rawStep + (FacadeIsLargeScreen() ? 1 : 0));
    HudBridgeSetDebugValue(H(), 4, g_AudioView.rawStep);
    HudBridgeSetDebugValue(H(), 5, g_AudioView.zoomStep);
    constexpr int kMusic[4] = {0, 25, 40, 55};
    constexpr int kVehicles[4] = {0, 20, 45, 80};
    // The tables end at step 3. Beyond it the attenuations keep the values they had.
    if (g_AudioView.zoomStep <= 3) {
        g_AudioView.musicAttenuation = kMusic[g_AudioView.zoomStep];
        g_AudioView.vehicleAttenuation = kVehicles[g_AudioView.zoomStep];
    }
}

// ---- One-shot effects -------------------------------------------------------------------------

void AudioPlayEffectAt(int soundId, int32_t x, int32_t y, int32_t z)
{
    // The id is checked here because it indexes the effect table and then goes to the bridge.
    if (g_bScreenMode == kScreenModeTitle || !ParkHeard() || soundId < 0 || soundId >= kSoundEffectCount)
        return;
    // Multiplies the zoom term for a sound under the ground. At zoom step 0 the term is -1, so a
    // sound above ground plays at its base volume and one below at 511 less. At step 1 the buried
    // term is already -601 x 512 = -307,712.
    int shift = 0;
    // The masks cut the position down to its tile, and the range test keeps the map lookup on the
    // map.
    if ((x & 0xFFE0) <= 0x1FFE && (y & 0xFFE0) <= 0x1FFE) {
        const MapElement* surface = MapGetSurfaceElement(x & 0xFFE0, y & 0xFFE0);
        // Up to 5 units below the surface still counts as above ground.
        if (surface != nullptr && z < surface->BaseZ() - 5)
            shift = 9;
    }
    int32_t sx = 0, sy = 0;
    ViewMapToScreen(x, y, z, &sx, &sy, g_AudioView.rotation);
    const AudioViewState& v = g_AudioView;
    // Sounds outside the view are dropped, not faded; the margins used for music and vehicles do
    // not apply here.
    if (sy < v.y || sy >= v.y + v.height || sx - v.x < 0 || sx - v.x >= v.width)
        return;
    // The zoom term is scaled by 2^shift with a multiplication: shifting a
    // negative number left is not defined.
    const int64_t volume = AudioEffectBaseVolume(soundId) + 1 +
                           (static_cast<int64_t>(-600 * v.zoomStep - 1) * (int64_t{1} << shift));
    if (volume < kVolumeSilent)
        return;
    const int32_t offset = (sx - v.x) >> v.zoomStep;
    const int32_t half = (v.width >> v.zoomStep) / 2;
    // In a view 640 wide at step 0, a sound 480 from the left is 160 right of the middle: 160 x
    // 2048 / 320 = 1024, half way to the right. A view too narrow to have a half plays centred,
    // which also avoids dividing by zero.
    const int32_t pan = half > 0 ? std::clamp((offset - half) * 2048 / half, -2048, 2048) : 0;
    SoundBridgePlayUnmonitored(H(), soundId, AudioAmplitude(static_cast<int32_t>(volume)), PanOf(pan, 2048));
}

// Takes no account of place, zoom or screen mode, so it also plays in the title park. The table's
// base volume is not applied.
void AudioPlayEffectCentred(int soundId)
{
    if (!ParkHeard())
        return;
    SoundBridgePlayUnmonitored(H(), soundId, 1.0f, 0.0f);
}

// ---- Ride music ----------------------------------------------------------------------------------

const uint8_t* AudioMusicStyleTracks(int style)
{
    if (style == 0)
        return kStyleSingle;
    if (style == 1)
        return LanguageGet() == 5 ? kStyleMixedLanguage5 : kStyleMixed;
    // An unknown style falls back to the single track, so callers always get a list they can read.
    if (style < 0 || style >= kMusicStyleCount)
        return kStyleSingle;
    s_aStyleTracks[style][0] = 1;
    // Style 2 gives track 15, style 3 track 16 and so on. A row is rewritten with the same values
    // each time, so pointers handed out earlier still read the same.
    s_aStyleTracks[style][1] = static_cast<uint8_t>(style + 13);
    return s_aStyleTracks[style];
}

// Call once before the round's updates. Without it a ride that is no longer reported would keep
// its mark and its stream.
void AudioRideMusicBegin()
{
    for (RideMusic& r : s_aRides)
        r.seen = 0;
}

namespace {

// Loudness for a distance along one axis, where 2048 is the edge of the view. It is 255 inside the
// view, 128 at 4096 and 0 from 6144 on.
int32_t MusicAttenuation(int32_t value)
{
    if (value < 2048)
        return 255;
    return std::max(0, (1024 - (value - 2048) / 4) / 4);
}

} // namespace

// Finds how loud a ride's music would be, then moves its place in the track forward whether or not
// it is heard. The caller's track and position are written back, and a finished track is returned
// as kSoundNone. No stream is started here; that is left to AudioRideMusicMix.
void AudioRideMusicUpdate(int32_t x, int32_t y, int32_t z, int32_t frequency, int ride, uint8_t* track,
                          uint32_t* position)
{
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity) || track == nullptr || position == nullptr)
        return;
    RideMusic& r = s_aRides[ride];
    r.seen = 1;
    // Cleared first, so that each early way out of the volume sums leaves the ride unheard.
    r.inRange = 0;
    const AudioViewState& v = g_AudioView;
    int32_t sx = 0, sy = 0;
    ViewMapToScreen(x, y, z, &sx, &sy, g_AudioView.rotation);
    // Music carries beyond the view: two widths to each side and one height above and below.
    if (sx >= v.x - 2 * v.width && sx < v.x + 3 * v.width && sy >= v.y - v.height && sy < v.y + 2 * v.height) {
        const int64_t dx = sx - (v.x + v.width / 2);
        const int64_t dy = sy - (v.y + v.height / 2);
        // A full view width becomes 4096, so the edge lies 2048 from the middle whatever the
        // view's size. The lower bound of 64 keeps an empty view from dividing by zero.
        const int64_t fxSigned = dx * 65536 / std::max(v.width, 64) / 16;
        const int64_t fy = std::llabs(dy * 65536 / std::max(v.height, 64) / 16);
        const int64_t fx = std::llabs(fxSigned);
        int32_t f = std::min(MusicAttenuation(static_cast<int32_t>(std::min<int64_t>(fx, 1 << 30))),
                             MusicAttenuation(static_cast<int32_t>(std::min<int64_t>(fy, 1 << 30)))) -
                    3 * v.musicAttenuation;
        if (f >= 0) {
            // Squaring makes the music fall off faster the further away it is: 255 gives 0, 127
            // gives 1024, and 25 gives 3306, which the next test rejects.
            f = (255 - f) * (255 - f) / 16;
            if (f < 3301) {
                // Full pan is reached at the edge of the view: 1024 gives 5000, and anything past
                // 2048 stays at 10,000.
                const int32_t pan = static_cast<int32_t>(std::clamp<int64_t>(fxSigned * 10000 / 2048, -10000, 10000));
                r.pan = pan;
                r.priority = std::max(std::abs(pan), static_cast<int32_t>(std::min<int64_t>(fy, 1 << 30)));
                r.volume = -f - 700;
                r.inRange = 1;
            }
        }
    }
    // Keeps the old value for the comparison in AudioRideMusicMix, so there has to be one update
    // per mix for a change to be noticed.
    r.previousFrequency = r.frequency;
    r.frequency = frequency;

    // A new track starts from its beginning, and this round goes no further with it.
    if (*track != r.track) {
        StopMusic(&r.stream);
        r.track = *track;
        r.position = 0;
        return;
    }
    // Also covers kSoundNone, and guards the index into the track table below.
    if (r.track >= kMusicTrackCount)
        return;
    const MusicTrack& t = s_aTracks[r.track];
    // While a stream plays, the bridge's own position counts: 2,000 ms at 88,200 gives 176,400.
    if (r.stream >= 0) {
        const int32_t at = SoundBridgeGetMusicPosition(H(), r.stream);
        // A negative position is taken as the end of the track. Both this record and the caller's
        // are cleared.
        if (at < 0) {
            StopMusic(&r.stream);
            r.track = kSoundNone;
            *track = kSoundNone;
            *position = 0;
            return;
        }
        *position = static_cast<uint32_t>(static_cast<int64_t>(at) * t.rate / 1000);
    } else {
        // Unheard, the music keeps its place.
        *position += static_cast<uint32_t>(t.rate / 32);
        // Each unheard call adds a 32nd of a second, 2,756 bytes at 88,200, and the track ends
        // here just as it would when heard.
        if (*position >= t.limit) {
            r.track = kSoundNone;
            *track = kSoundNone;
            *position = 0;
            return;
        }
    }
    // Read by AudioRideMusicMix when it starts a stream, so a ride coming into range joins its
    // tune part way through.
    r.position = *position;
}

// Run after the round's updates. Chooses the nearest rides, stops the streams of the rest, and
// starts or adjusts those chosen.
void AudioRideMusicMix()
{
    const bool heard = g_bScreenMode != kScreenModeTitle && g_bScreenMode != kScreenModeScenarioEditor && MusicOn() &&
                       g_bSoundMuted == 0;
    // Stays at -1 when nothing may be heard, and then the loop below stops each stream.
    int chosen[2] = {-1, -1};
    if (heard)
        for (int pick = 0; pick < 2; pick++) {
            int best = -1;
            for (int i = 0; i < static_cast<int>(kRideCapacity); i++) {
                const RideMusic& r = s_aRides[i];
                if (!r.seen || !r.inRange || r.track >= kMusicTrackCount || i == chosen[0])
                    continue;
                if (pick == 1 && chosen[0] >= 0 && s_aRides[chosen[0]].track == r.track)
                    continue;   // two rides with one track never play together
                // The strict comparison leaves a tie with the lower ride index.
                if (best < 0 || r.priority < s_aRides[best].priority)
                    best = i;
            }
            chosen[pick] = best;
        }
    for (int i = 0; i < static_cast<int>(kRideCapacity); i++) {
        RideMusic& r = s_aRides[i];
        if (i != chosen[0] && i != chosen[1]) {
            r.fadeIn = 0;
            // Only the stream goes. The position stays, and the next update carries it on
            // silently.
            StopMusic(&r.stream);
            continue;
        }
        r.fadeIn++;
        const MusicTrack& t = s_aTracks[r.track];
        const float amplitude = AudioAmplitude(r.volume);
        if (r.stream < 0) {
            r.fadeIn = 0;
            // The reverse of the sum in AudioRideMusicUpdate: 176,400 bytes at 88,200 is 2,000 ms.
            // The test on the rate avoids a division by zero.
            const int32_t startMs = t.rate > 0 ? static_cast<int32_t>(static_cast<int64_t>(r.position) * 1000 / t.rate) : 0;
            r.stream = SoundBridgePlayMusic(H(), r.track, t.loop != 0, startMs, 0.0f, PanOf(r.pan, 10000));
            // A failed start leaves the handle negative, so the next mix tries again.
            if (r.stream < 0)
                continue;
            SoundBridgeSetMusicFrequency(H(), r.stream, r.frequency);
            r.previousPan = r.pan;
            // Ride music volumes are -700 or lower, so 1 can never equal one and the first
            // comparison finds a change.
            r.previousVolume = 1;
            continue;
        }
        if (r.frequency != r.previousFrequency)
            SoundBridgeSetMusicFrequency(H(), r.stream, r.frequency);
        if (r.pan != r.previousPan) {
            SoundBridgeSetMusicPan(H(), r.stream, PanOf(r.pan, 10000));
            r.previousPan = r.pan;
        }
        if (r.volume != r.previousVolume || r.fadeIn <= 3) {
            // The stream was started at amplitude 0; the next three mixes send a quarter, a half
            // and three quarters of the volume.
            SoundBridgeSetMusicVolume(H(), r.stream, r.fadeIn <= 3 ? amplitude * static_cast<float>(r.fadeIn) / 4.0f
                                                                   : amplitude);
            r.previousVolume = r.volume;
        }
    }
}

// ---- Vehicle sounds --------------------------------------------------------------------------------

namespace {

// Loudness for one axis: 255 within the view, 128 at 2560 and 0 at 3071. It relies on PanAxis for
// the limit, as a larger pan would give a negative result.
int32_t PanAttenuation(int32_t pan)
{
    const int32_t a = std::abs(pan);
    return a < 2048 ? 255 : std::min(255, (3072 - a) >> 2);
}

int32_t PanAxis(int32_t centre, int32_t origin, int32_t size)
{
    if (size == 0)
        return 0;
    // With a view 640 wide starting at 0, a centre at 480 gives 49,152, less 32,768, divided by
    // 16: 1024, half way to the edge.
    const int64_t value = (static_cast<int64_t>(centre - origin) * 65536 / size - 32768) / 16;
    return static_cast<int32_t>(std::clamp<int64_t>(value, -3071, 3071));
}

// Fills `out` with the trains most worth hearing, highest priority first, never more than
// kVehicleSoundSlots, and returns how many.
int CollectCandidates(VehicleCandidate* out)
{
    int count = 0;
    if (g_bScreenMode == kScreenModeScenarioEditor || g_bScreenMode == kScreenModeTrackDesigner)
        return 0;
    const AudioViewState& v = g_AudioView;
    // Trains up to a quarter of the view beyond its edges still count.
    const int32_t left = v.x - v.width / 4, right = v.x + v.width + v.width / 4;
    const int32_t top = v.y - v.height / 4, bottom = v.y + v.height + v.height / 4;
    EntityListForEach(EntityList::TrainHeads, [&](Entity& e) {
        const EntityVehicle& car = e.vehicle;
        if (car.runningSoundId == kSoundNone && car.screamSoundId == kSoundNone)
            return;
        if (e.screenLeft == kEntityLocationNull || e.screenRight < left || e.screenLeft > right ||
            e.screenBottom < top || e.screenTop > bottom)
            return;
        int32_t priority = 0;
        // Adds the weight of each car in the train, so heavy trains win over light ones. The walk
        // ends at the null index or at a car that is not found.
        for (Entity* c = &e; c != nullptr;) {
            priority += c->vehicle.weight;
            if (c->vehicle.nextCar == kEntityIndexNull)
                break;
            c = EntityGet(c->vehicle.nextCar);
        }
        const int32_t speed = std::abs(car.velocity);
        priority += speed >> 13;
        VehicleCandidate candidate;
        candidate.vehicle = e.index;
        candidate.priority = priority;
        candidate.panX = PanAxis((e.screenLeft + e.screenRight) / 2, v.x, v.width);
        candidate.panY = PanAxis((e.screenTop + e.screenBottom) / 2, v.y, v.height);
        // Bit 0 of the car type's flags doubles the speed term.
        const RideObjectData* object = RideObjectGet(car.rideObjectSlot);
        const int speedShift = object != nullptr ? (object->carTypeFlags & 1) : 0;
        // A speed of 524,288 with pitch 0 adds 5,512 to the base and gives 16,537; with the
        // doubling flag it gives 22,049. The 64-bit step leaves room for the shift and the
        // product.
        candidate.frequency = static_cast<int32_t>(car.soundPitch * 16
                                                   + (((static_cast<int64_t>(speed) << speedShift) >> 5) * 5512 >> 14)
                                                   + 11025);
        const MapElement* surface = MapGetSurfaceElement(e.x & 0xFFE0, e.y & 0xFFE0);
        candidate.volumeOffset = surface != nullptr && e.z < surface->BaseZ() ? 48 : 0;
        int at = 0;
        // Finds the place in the sorted list. Equal priorities go behind those already there, so
        // on a tie the earlier train stays ahead.
        while (at < count && out[at].priority >= priority)
            at++;
        if (at >= kVehicleSoundSlots)
            return;
        // When the list is full, the last entry is overwritten by the shift and drops out.
        const int last = std::min(count, kVehicleSoundSlots - 1);
        for (int i = last; i > at; i--)
            out[i] = out[i - 1];
        out[at] = candidate;
        count = std::min(count + 1, kVehicleSoundSlots);
    });
    return count;
}

// Clearing the id as well makes the next UpdateChannel treat the channel as new.
void StopChannel(SoundChannel& c)
{
    StopMonitored(&c.handle);
    c.id = kSoundNone;
}

// One of a vehicle's two sounds: started, updated or stopped by what the
// vehicle names now. Returns false when a scream of the call-once kind ended.
bool UpdateChannel(SoundChannel& c, uint8_t id, int32_t volume, int32_t pan, int32_t frequency)
{
    // A different sound never takes over the old handle. When the vehicle names none, this is also
    // where its sound stops.
    if (c.id != id)
        StopChannel(c);
    if (id == kSoundNone || id >= kSoundEffectCount)
        return true;
    // A sound that has ended is started again just below, in the same call, so the sounds that do
    // not loop repeat while the vehicle names them.
    if (c.handle >= 0 && !SoundBridgeIsMonitoredPlaying(H(), c.handle)) {
        StopChannel(c);
        if (id == kScreamCallOnce)
            return false;
    }
    if (c.handle < 0) {
        c.handle = SoundBridgePlayMonitored(H(), id, kEffects[id].loop != 0, AudioAmplitude(volume), PanOf(pan, 10000));
        // The id stays kSoundNone after a failed start, and the next update tries once more.
        if (c.handle < 0)
            return true;
        c.id = id;
        SoundBridgeSetMonitoredFrequency(H(), c.handle, frequency);
        c.volume = volume;
        c.pan = pan;
        c.frequency = frequency;
        return true;
    }
    if (pan != c.pan)
        SoundBridgeSetMonitoredPan(H(), c.handle, PanOf(pan, 10000));
    if (volume != c.volume)
        SoundBridgeSetMonitoredVolume(H(), c.handle, AudioAmplitude(volume));
    if (frequency != c.frequency)
        SoundBridgeSetMonitoredFrequency(H(), c.handle, frequency);
    c.pan = pan;
    c.volume = volume;
    c.frequency = frequency;
    return true;
}

void FreeVehicleSlot(VehicleSlot& slot)
{
    StopChannel(slot.running);
    StopChannel(slot.scream);
    slot.vehicle = 0xFFFF;
}

} // namespace

// Called once per update. Slots of trains that dropped out are freed before new trains look for
// one, and as there are never more candidates than slots, each finds a place.
void AudioUpdateVehicleSounds()
{
    if (g_uPlayTicks16 <= 7 || g_AudioView.width == 0 || g_bGamePaused != 0 || !ParkHeard())
        return;
    VehicleCandidate candidates[kVehicleSoundSlots];
    const int count = CollectCandidates(candidates);
    for (VehicleSlot& slot : s_aVehicleSlots) {
        if (slot.vehicle == 0xFFFF)
            continue;
        bool still = false;
        for (int i = 0; i < count; i++)
            still |= candidates[i].vehicle == slot.vehicle;
        if (!still)
            FreeVehicleSlot(slot);
    }
    for (int i = 0; i < count; i++) {
        const VehicleCandidate& c = candidates[i];
        VehicleSlot* slot = nullptr;
        // An existing slot is looked for first, so a train keeps its playing sounds and its fade
        // even when its rank changes.
        for (VehicleSlot& s : s_aVehicleSlots)
            if (s.vehicle == c.vehicle)
                slot = &s;
        if (slot == nullptr)
            for (VehicleSlot& s : s_aVehicleSlots)
                if (s.vehicle == 0xFFFF) {
                    slot = &s;
                    slot->vehicle = c.vehicle;
                    slot->fade = 48;
                    break;
                }
        if (slot == nullptr)
            continue;
        // The weaker axis decides, less the zoom's share. The result runs from 0 to 255 and scales
        // both sounds of the train.
        int32_t t = std::max(0, std::min(PanAttenuation(c.panX), PanAttenuation(c.panY)) -
                                    g_AudioView.vehicleAttenuation);
        t = std::max(0, t - slot->fade);
        // Moves 4 an update towards the offset, so entering or leaving a tunnel changes the
        // loudness gradually. The step takes effect from the next update.
        if (slot->fade < c.volumeOffset)
            slot->fade = std::min(c.volumeOffset, slot->fade + 4);
        else if (slot->fade > c.volumeOffset)
            slot->fade = std::max(c.volumeOffset, slot->fade - 4);

        Entity* e = EntityGet(c.vehicle);
        if (e == nullptr)
            continue;
        EntityVehicle& car = e->vehicle;
        const int32_t pan = std::clamp(c.panX * 10000 / 2048, -10000, 10000);
        const uint8_t running = car.runningSoundId;
        const int32_t runningFrequency =
            running < kSoundEffectCount && (kEffects[running].vehicleFlags & 2) != 0 ? c.frequency / 2 + 4000
                                                                                     : c.frequency;
        // Loudness and the vehicle's own volume are multiplied: 255 and 255 give 8,128 - 8,191 =
        // -63, and 0 for either gives -8,191.
        UpdateChannel(slot->running, running, car.runningSoundVolume * t / 8 - 8191, pan, runningFrequency);
        const uint8_t scream = car.screamSoundId;
        // Flagged screams play at a fixed frequency. The others follow the train: 12,000 becomes
        // 20,752, while 16,537 would become 29,826 and is held at 25,700.
        const int32_t screamFrequency = scream < kSoundEffectCount && (kEffects[scream].vehicleFlags & 1) != 0
                                            ? 22050
                                            : std::min(2 * c.frequency - 3248, 25700);
        // The call-once scream has ended. Clearing it on the vehicle keeps the next update from
        // starting it again.
        if (!UpdateChannel(slot->scream, scream, car.screamSoundVolume * t / 8 - 8191, pan, screamFrequency)) {
            car.screamSoundId = kSoundNone;
            car.screamState = kSoundNone;
        }
    }
}

// ---- The crowd -------------------------------------------------------------------------------------

namespace {

// What the crowd's walk found of each planned walker: in sight or not, and
// sure to stay so through tick `until` of its plan `plan` while the sound's
// area (numbered by s_uCrowdArea) is the same.
struct CrowdSight {
    // A plan of 0 means the walker has none, and such an entry is never used.
    uint32_t plan;
    uint32_t until;
    // The area's number when the answer was found. An older number makes the entry stale without
    // the array having to be cleared.
    uint32_t area;
    bool heard;
};
CrowdSight s_aCrowdSight[kEntityPoolSize];
uint32_t s_uCrowdArea = 0;
std::array<int32_t, 5> s_aCrowdAreaEdges = {}; // left, top, right, bottom, rotation

// Whether the rectangle meets the area, and for how many ticks after this
// one that stays so however a walker moves: one unit a tick on each map
// axis moves the rectangle at most 2 screen units across and 1 down.
bool MeetsFor(const EntityScreenRectangle& r, int32_t left, int32_t top, int32_t right, int32_t bottom,
              uint32_t* sure)
{
    // Rectangles that only touch the edge count as meeting.
    const bool heard = !(r.right < left || r.left > right || r.bottom < top || r.top > bottom);
    int32_t ticks = 0;
    if (heard) {
        // The nearest way out sets the limit: with 10 units left across and 2 used a tick, the
        // answer holds for 5 ticks.
        ticks = std::min({(r.right - left) / 2, (right - r.left) / 2, r.bottom - top, bottom - r.top});
    } else {
        // Out while any one of the edges it is beyond stays beyond.
        if (r.right < left)
            ticks = std::max(ticks, (left - r.right - 1) / 2);
        // A rectangle 10 units past the right edge is sure for (10 - 1) / 2 = 4 ticks: it has come
        // at most 8 closer and is still 2 beyond. The largest of these counts, as one edge is
        // enough to keep it out.
        if (r.left > right)
            ticks = std::max(ticks, (r.left - right - 1) / 2);
        if (r.bottom < top)
            ticks = std::max(ticks, top - r.bottom - 1);
        if (r.top > bottom)
            ticks = std::max(ticks, r.top - bottom - 1);
    }
    *sure = static_cast<uint32_t>(ticks);
    return heard;
}

} // namespace

// Adds up the guests in and around the view, up to about kAudioCrowdLoudest. Kept sights spare
// most of the work for planned walkers; the other guests are measured on each call.
int AudioCrowdCount()
{
    const AudioViewState& v = g_AudioView;
    // The view enlarged on each side by the raw zoom step, in quarters of its size.
    int grow = 0;
    // Example: on a small screen a raw step of -2 gives 4 quarters, so the area reaches a whole
    // view further on each side.
    if (FacadeIsLargeScreen())
        grow = v.rawStep == -3 ? 2 : v.rawStep == -2 ? 1 : 0;
    else
        grow = v.rawStep == -3 ? 6 : v.rawStep == -2 ? 4 : v.rawStep == -1 ? 2 : 0;
    const int32_t gx = v.width * grow / 4, gy = v.height * grow / 4;
    const int32_t left = v.x - gx, right = v.x + v.width + gx, top = v.y - gy, bottom = v.y + v.height + gy;
    const std::array<int32_t, 5> edges = {left, top, right, bottom, static_cast<int32_t>(g_uViewRotation & 3)};
    // The rotation belongs to the edges because turning the view moves the guests' rectangles even
    // when the numbers of the area stay the same.
    if (edges != s_aCrowdAreaEdges) {
        s_aCrowdAreaEdges = edges;
        ++s_uCrowdArea;
    }
    const uint32_t now = EntityWalkTick();
    const uint32_t area = s_uCrowdArea;
    int count = 0;
    // The person list head first, bounded as EntityListAny walks it; the
    // record's index is its pool slot, which the walks and sights are kept by.
    uint16_t index = EntityListHead(EntityList::Persons);
    // The step limit ends the walk even if the list should run in a circle.
    for (uint32_t steps = 0; steps < kEntityPoolSize && index < kEntityPoolSize; ++steps) {
        const Entity& e = g_aEntities[index];
        const size_t slot = index;
        // Read before the skips below, so that `continue` moves on to the next person.
        index = e.nextInList;
        if (e.personType != 0 || e.screenLeft == kEntityLocationNull)
            continue;
        // Where the guest is now, without settling it: the walk asks the
        // same guests at the list's head every tick. A planned walker's
        // answer holds while it is sure to.
        uint32_t last = 0;
        const uint32_t plan = EntityWalkPlanOfSlot(slot, &last);
        CrowdSight& sight = s_aCrowdSight[slot];
        bool heard = false;
        // The kept answer holds only for the same plan, the same area and a tick not past its
        // limit.
        if (plan != 0 && sight.plan == plan && sight.area == area && now <= sight.until) {
            heard = sight.heard;
        } else {
            uint32_t sure = 0;
            // The answer is stored for the sure ticks or until the plan's last tick, whichever
            // comes first, because the bound on movement is only relied on within a plan.
            heard = MeetsFor(EntityScreenRectangleNow(e), left, top, right, bottom, &sure);
            if (plan != 0)
                sight = {plan, now + std::min(sure, last >= now ? last - now : 0), area, heard};
        }
#ifdef QUARNBY_WALK_CHECK
        uint32_t unused = 0;
        if (heard != MeetsFor(EntityScreenRectangleNow(e), left, top, right, bottom, &unused)) {
            DebugLog("AudioCrowdCount: guest %u's kept sight differs from where it stands", unsigned(e.index));
            std::abort();
        }
#endif
        if (!heard)
            continue;
        // Guests in state 6 weigh half as much as the others.
        count += e.person.state == 6 ? 1 : 2;
        // Past this the sound gets no louder. Steps of two can overshoot by one, which
        // AudioUpdateCrowd cuts off.
        if (count >= kAudioCrowdLoudest)
            break;
    }
    return count;
}

void AudioUpdateCrowd()
{
    // Muting ends the stream here, while the cases further down merely leave it as it is; pausing
    // and the options stop it through AudioPauseGameSounds and AudioApplySoundOptions.
    if (g_bSoundMuted != 0) {
        StopMusic(&s_iCrowdStream);
        s_iCrowdVolume = 1;
        return;
    }
    const AudioViewState& v = g_AudioView;
    if (g_bGamePaused != 0 || !EffectsOn() || v.width == 0 || g_bScreenMode == kScreenModeScenarioEditor)
        return;
    // Unheard, the crowd is as quiet as a small one: nothing reads the
    // stream back, so its count, a walk of the guests, is not needed.
    const int count = SoundBridgeIsHeard(H()) ? AudioCrowdCount() : 0;
    // A count of 11 or less makes no sound at all.
    if (count <= 11) {
        StopMusic(&s_iCrowdStream);
        s_iCrowdVolume = 1;
        return;
    }
    constexpr int64_t kFull = 207360000;   // 120^4
    // The distance from the loudest crowd, halved. Its fourth power makes the sound rise quickly
    // at first and level off near the top.
    const int64_t h = kAudioCrowdLoudest / 2 - std::min(count, kAudioCrowdLoudest) / 2;
    double l = static_cast<double>(kFull - h * h * h * h);
    constexpr double kZoomScale[5] = {1.0, 0.7, 0.5, 0.3, 0.2};
    l *= kZoomScale[std::clamp(v.zoomStep, 0, 4)];
    // The loudest crowd at zoom step 0 gives -150. At step 1 the scale 0.7 leaves 62,208,000
    // missing, which shifted by 16 is 949, so the volume is -1,099.
    const int32_t volume = -static_cast<int32_t>((kFull - static_cast<int64_t>(l)) >> 16) - 150;
    if (s_iCrowdStream < 0) {
        s_iCrowdStream = SoundBridgePlayMusic(H(), kMusicTrackCrowd, true, 0, AudioAmplitude(volume), 0.0f);
        s_iCrowdVolume = volume;
    } else if (volume != s_iCrowdVolume) {
        SoundBridgeSetMusicVolume(H(), s_iCrowdStream, AudioAmplitude(volume));
        s_iCrowdVolume = volume;
    }
}

// ---- Weather --------------------------------------------------------------------------------------

namespace {

// Only forgets the handles of thunder that has ended, so that a rolling thunder can find both
// slots free.
void FreeFinishedThunder()
{
    for (int32_t& handle : s_aThunderHandles)
        if (handle >= 0 && !SoundBridgeIsMonitoredPlaying(H(), handle))
            handle = -1;
}

void PlayThunder(int slot, int sound, int32_t volume, float pan)
{
    s_aThunderHandles[slot] = SoundBridgePlayMonitored(H(), sound, false, AudioAmplitude(volume), pan);
}

uint32_t ThunderRandom() { return RandomNextFrom(&s_aThunderRandom[0], &s_aThunderRandom[1]); }

// One step of the storm: waiting for a strike, then flashes while a countdown runs, then the
// thunder itself, and back to waiting.
void UpdateThunder()
{
    FreeFinishedThunder();
    // Set by the step before, so the second half follows the first by one update.
    if (s_iThunderEcho >= 0) {
        // The second half of a rolling thunder, on the other side.
        PlayThunder(1, s_iThunderEcho, s_iThunderEchoVolume, 1.0f);
        s_iThunderEcho = -1;
    }
    if (s_iThunderState == kThunderOff) {
        const uint32_t r = ThunderRandom();
        // 437 of 65,536 values pass, about one update in 150.
        if ((r & 0xFFFF) <= 436) {
            // The thunder follows 43 to 106 updates later; the flashes may go on for up to 31
            // updates. The two use separate bits of the same random word.
            s_iThunderCountdown = static_cast<int32_t>(((r >> 16) & 63) + 43);
            s_iFlashCountdown = static_cast<int32_t>((r >> 24) & 31);
            s_bFlash = true;
            s_iThunderState = 0;
        }
        return;
    }
    if (s_iFlashCountdown > 0) {
        s_iFlashCountdown--;
        // One chance in eight of another flash on each update of that time.
        if (((ThunderRandom() >> 13) & 7) == 0)
            s_bFlash = true;
    }
    if (--s_iThunderCountdown > 0)
        return;
    const uint32_t r = ThunderRandom();
    const int sound = (r & (1u << 17)) != 0 ? kSoundThunderA : kSoundThunderB;
    if ((r & (1u << 16)) != 0) {
        // A rolling thunder needs both slots. If either is still sounding, this strike passes
        // without a sound.
        if (s_aThunderHandles[0] < 0 && s_aThunderHandles[1] < 0) {
            // Between 0 and -2,040; the echo is given the same volume.
            const int32_t volume = -static_cast<int32_t>((r >> 18) & 255) * 8;
            PlayThunder(0, sound, volume, -1.0f);
            s_iThunderEcho = sound;
            s_iThunderEchoVolume = volume;
        }
    } else {
        // Spreads the single clap over the width: 0 is fully left, 128 the middle and 255 almost
        // fully right.
        const float pan = static_cast<float>(static_cast<int32_t>((r >> 18) & 255) * 16 - 2048) / 2048.0f;
        PlayThunder(0, sound, 0, pan);
    }
    s_iThunderState = kThunderOff;
}

} // namespace

// Brings the rain up and down in steps of 80 and runs the thunder. While paused, on the title
// screen or with effects off, all of its states stand still.
void AudioUpdateWeather()
{
    if (g_bScreenMode == kScreenModeTitle || g_bGamePaused != 0 || !EffectsOn())
        return;
    const uint8_t rain = g_ParkState.park.weather.rainLevel;
    constexpr int32_t kRainQuiet = -4000, kRainFull = -1400, kRainStep = 80;
    if (rain != 0) {
        if (s_iRainState == kRainOff) {
            s_iRainHandle = SoundBridgePlayMonitored(H(), kSoundRain, true, AudioAmplitude(-4000), 0.0f);
            s_iRainState = kRainQuiet;
        } else if (s_iRainState < kRainFull) {
            // From -4,000 to -1,400 takes 33 updates, the last one cut short by the limit. Rain
            // that returns while fading out climbs again from where it was.
            s_iRainState = std::min(kRainFull, s_iRainState + kRainStep);
            // The state moves on even when the rain sound could not be started, hence the test of
            // the handle.
            if (s_iRainHandle >= 0)
                SoundBridgeSetMonitoredVolume(H(), s_iRainHandle, AudioAmplitude(s_iRainState));
        }
    } else if (s_iRainState != kRainOff) {
        s_iRainState -= kRainStep;
        // The sound is stopped only once it has faded to its starting volume.
        if (s_iRainState <= kRainQuiet) {
            StopMonitored(&s_iRainHandle);
            s_iRainState = kRainOff;
        } else if (s_iRainHandle >= 0) {
            SoundBridgeSetMonitoredVolume(H(), s_iRainHandle, AudioAmplitude(s_iRainState));
        }
    }
    // Below level 2 a strike already under way waits where it is, and only finished handles are
    // cleared.
    if (rain >= 2)
        UpdateThunder();
    else
        FreeFinishedThunder();
}

// ---- Title music ------------------------------------------------------------------------------------

void AudioUpdateTitleMusic()
{
    // Leaving the title screen or turning music off ends the stream; later calls find the handle
    // empty and do nothing.
    if (g_bScreenMode != kScreenModeTitle || !MusicOn()) {
        StopMusic(&s_iTitleMusic);
        return;
    }
    if (s_iTitleMusic >= 0 && SoundBridgeGetMusicPosition(H(), s_iTitleMusic) >= 0)
        return;
    // The two title tracks take turns. The choice is saved only once a track
    // started: without a sound manager nothing starts, and the options file
    // would otherwise be written again every frame.
    g_ConfigRecord.soundBits ^= kSoundTitleMusicNext;
    // Read after the flip, so the saved bit names the track now playing: a clear bit becomes set
    // and gives track B.
    const int track = (g_ConfigRecord.soundBits & kSoundTitleMusicNext) != 0 ? kMusicTrackTitleB : kMusicTrackTitleA;
    s_iTitleMusic = SoundBridgePlayMusic(H(), track, true, 0, 1.0f, 0.0f);
    if (s_iTitleMusic >= 0)
        ConfigSave();
    else
        g_ConfigRecord.soundBits ^= kSoundTitleMusicNext;
}

// ---- Stopping ----------------------------------------------------------------------------------------

namespace {

// Stops the sounds other than ride and title music, and puts their states back to off so that the
// updates start them afresh.
void StopEffects()
{
    StopMonitored(&s_iRainHandle);
    s_iRainState = kRainOff;
    for (int32_t& handle : s_aThunderHandles)
        StopMonitored(&handle);
    s_iThunderState = kThunderOff;
    // Otherwise the second half of a thunder would sound by itself at the next storm step.
    s_iThunderEcho = -1;
    for (VehicleSlot& slot : s_aVehicleSlots)
        FreeVehicleSlot(slot);
    SoundBridgeFreeFinishedSounds(H());
    StopMusic(&s_iCrowdStream);
    s_iCrowdVolume = 1;
}

// Tracks and positions are left alone, so ride music can go on from its place when it is heard
// again.
void StopMusicAll()
{
    for (RideMusic& r : s_aRides) {
        StopMusic(&r.stream);
        r.fadeIn = 0;
    }
    StopMusic(&s_iTitleMusic);
}

} // namespace

// To be called after the sound bits change: some updates just return when their bit is off and
// would leave sounds playing.
void AudioApplySoundOptions()
{
    if (!EffectsOn())
        StopEffects();
    if (!MusicOn())
        StopMusicAll();
}

void AudioStopAll()
{
    StopEffects();
    StopMusicAll();
}

// The updates for vehicles, crowd and weather return while the game is paused, so what is stopped
// here is not started again by them.
void AudioPauseGameSounds()
{
    if (g_bGamePaused != 0)
        AudioStopAll();
}

// Puts the records back to their starting state. Handles are forgotten without a stop call, so
// anything still playing has to be ended first, for instance with AudioStopAll.
void AudioReset()
{
    for (RideMusic& r : s_aRides) {
        r = {};
        // 0 would pass for a live handle, since the tests are for negative values.
        r.stream = -1;
        r.track = kSoundNone;
    }
    for (VehicleSlot& slot : s_aVehicleSlots)
        slot = {};
    s_iCrowdStream = -1;
    s_iCrowdVolume = 1;
    s_iRainState = kRainOff;
    s_iRainHandle = -1;
    s_iThunderState = kThunderOff;
    s_aThunderHandles[0] = s_aThunderHandles[1] = -1;
    // Each reset starts the storm's random words from the same point, so the thunder draws the
    // same sequence again.
    s_aThunderRandom[0] = kThunderRandomStart[0];
    s_aThunderRandom[1] = kThunderRandomStart[1];
    s_iThunderEcho = -1;
    s_iTitleMusic = -1;
    TracksFill();
}
