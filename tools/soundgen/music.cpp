// The ride music: short loops in a dozen styles (fairground organ, march,
// rock, techno, jungle drums, space, wild west, ...). Each track has its
// style, key and tempo; the tune itself is drawn from the track's own random
// source, and notes that ring past the end are folded onto the start, so the
// loop joins without a seam.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "hud/framework/HudSoundFiles.h"
#include "tools/soundgen/synth_blocks.h"

namespace {

// Composes a track as eight bars of notes and drum hits, mixed into a stereo loop. The track
// number fixes style, key and random seed; the style then supplies tempo, scale, chord sequence,
// voices and beat. Three mono buffers collect melody, harmony and rhythm, and are blended only at
// the end. All random choices come from one generator in call order, and plucked notes and noise
// drums draw from it too, so adding or removing one such sound changes the tune after it.
enum class Voice { Organ, Square, Pluck, Bell, Brass, Pad, Steel, Flute };
// Waltz sets more than the drums: SynthMusic also uses it to place the chords on the beats after
// the first.
enum class Beat { None, Waltz, March, Rock, Techno, Jungle, Shuffle };

// A scale lists semitones above the tonic, and scaleSize must match it because degrees wrap at
// that size. The bpm is a centre value that each track shifts a little.
struct Style {
    const char* what;
    int bpm;
    int beatsPerBar;
    const int* scale;
    int scaleSize;
    const int* progression; // scale degrees, one per bar, four bars
    Voice lead, chords, bass;
    Beat beat;
};

constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kHarmonic[] = {0, 2, 3, 5, 7, 8, 11};
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kWhole[] = {0, 2, 4, 6, 8, 10};

// Each needs four entries, since the bar number is taken modulo 4; eight bars play the sequence
// twice. In a major scale kSimple has its roots 0, 5, 7 and 0 semitones above the tonic.
constexpr int kSimple[] = {0, 3, 4, 0};
constexpr int kPop[] = {0, 5, 3, 4};
constexpr int kSad[] = {0, 3, 5, 4};
constexpr int kDrive[] = {0, 6, 5, 4};
constexpr int kStill[] = {0, 2, 0, 3};

// Fills two fields of Style at once, the pointer and the element count. It works only on a real
// array, as sizeof on a pointer would give the wrong count.
#define SCALE(s) s, int(sizeof(s) / sizeof(s[0]))

const Style kStyles[] = {
    {"fairground organ waltz", 168, 3, SCALE(kMajor), kSimple, Voice::Organ, Voice::Organ, Voice::Organ, Beat::Waltz},
    {"brass march", 120, 4, SCALE(kMajor), kSimple, Voice::Brass, Voice::Brass, Voice::Brass, Beat::March},
    {"rock", 132, 4, SCALE(kPentatonic), kDrive, Voice::Square, Voice::Pluck, Voice::Pluck, Beat::Rock},
    {"techno", 128, 4, SCALE(kMinor), kSad, Voice::Square, Voice::Pad, Voice::Square, Beat::Techno},
    {"jungle drums", 110, 4, SCALE(kPentatonic), kStill, Voice::Flute, Voice::Pluck, Voice::Pluck, Beat::Jungle},
    {"space", 96, 4, SCALE(kWhole), kStill, Voice::Bell, Voice::Pad, Voice::Pad, Beat::None},
    {"wild west", 140, 4, SCALE(kMajor), kSimple, Voice::Pluck, Voice::Pluck, Voice::Pluck, Beat::Shuffle},
    {"spooky", 84, 3, SCALE(kHarmonic), kSad, Voice::Organ, Voice::Pad, Voice::Organ, Beat::Waltz},
    {"island steel band", 118, 4, SCALE(kMajor), kPop, Voice::Steel, Voice::Steel, Voice::Pluck, Beat::Shuffle},
    {"medieval", 104, 3, SCALE(kDorian), kStill, Voice::Flute, Voice::Pluck, Voice::Organ, Beat::Waltz},
    {"snow bells", 112, 4, SCALE(kMajor), kPop, Voice::Bell, Voice::Pad, Voice::Pluck, Beat::March},
    {"candy pop", 124, 4, SCALE(kMajor), kPop, Voice::Square, Voice::Pluck, Voice::Square, Beat::Rock},
};
constexpr int kStyleCount = int(sizeof(kStyles) / sizeof(kStyles[0]));

// The title music (14 and 47) is the fairground waltz.
int StyleOf(int track)
{
    // 5 and 12 share no factor, so the formula passes through all twelve styles before repeating:
    // tracks 0, 1 and 2 get styles 1, 6 and 11. Adding a style reassigns most tracks.
    return track == 14 || track == 47 ? 0 : (track * 5 + 1) % kStyleCount;
}

// Note 69 is 440 Hz and twelve semitones double the frequency, so 81 gives 880 Hz.
float NoteFrequency(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

// Bell and Steel ignore length and ring for their own decay time, and Pluck rings 0.4 seconds
// longer than asked. Only Pluck uses r.
void AddNote(SynthBuffer& b, SynthRandom& r, Voice voice, float start, float length, float f, float amp)
{
    switch (voice) {
    case Voice::Organ:
        for (float h : {1.0f, 2.0f, 3.0f, 4.0f, 6.0f})
            AddTone(b, start, length, f * h, f * h, amp / h, Wave::Sine, 0.01f, 0.03f);
        break;
    case Voice::Square: AddTone(b, start, length, f, f, amp * 0.6f, Wave::Square, 0.005f, 0.04f, 5.0f, 0.004f); break;
    case Voice::Pluck: AddPluck(b, r, start, length + 0.4f, f, amp); break;
    case Voice::Bell: AddBell(b, start, f, amp, 0.6f, {1.0f, 2.0f, 3.0f, 4.2f}); break;
    case Voice::Brass:
        // Two saws slightly out of tune beat against each other; at 440 Hz the 0.3 percent
        // difference gives about 1.3 beats a second.
        AddTone(b, start, length, f, f, amp * 0.5f, Wave::Saw, 0.03f, 0.05f, 5.0f, 0.003f);
        AddTone(b, start, length, f * 1.003f, f * 1.003f, amp * 0.3f, Wave::Saw, 0.03f, 0.05f);
        break;
    case Voice::Pad:
        AddTone(b, start, length, f, f, amp * 0.3f, Wave::Triangle, 0.2f, 0.3f);
        AddTone(b, start, length, f * 1.006f, f * 1.006f, amp * 0.3f, Wave::Triangle, 0.2f, 0.3f);
        break;
    case Voice::Steel: AddBell(b, start, f, amp, 0.35f, {1.0f, 2.0f, 3.9f}); break;
    case Voice::Flute: AddTone(b, start, length, f, f, amp * 0.8f, Wave::Sine, 0.05f, 0.05f, 5.0f, 0.006f); break;
    }
}

// Called once for each beat of a bar; hits between beats are placed at a fraction of beatLength,
// so they follow the tempo.
void AddBeat(SynthBuffer& b, SynthRandom& r, Beat beat, int beatInBar, int beatsPerBar, float at, float beatLength)
{
    switch (beat) {
    case Beat::None: break;
    case Beat::Waltz:
        if (beatInBar == 0)
            AddKick(b, at, 0.5f);
        else
            AddHat(b, r, at, 0.2f);
        break;
    case Beat::March:
        AddKick(b, at, beatInBar % 2 == 0 ? 0.6f : 0.3f);
        if (beatInBar == beatsPerBar - 1)
            AddSnare(b, r, at + beatLength * 0.5f, 0.3f);
        // On even beats this snare is silent, yet its noise still draws from r, so skipping the
        // call would change the melody that follows.
        AddSnare(b, r, at, beatInBar % 2 == 1 ? 0.35f : 0.0f);
        break;
    case Beat::Rock:
        if (beatInBar % 2 == 0)
            AddKick(b, at, 0.7f);
        else
            AddSnare(b, r, at, 0.5f);
        AddHat(b, r, at, 0.25f);
        AddHat(b, r, at + beatLength * 0.5f, 0.2f);
        break;
    case Beat::Techno:
        AddKick(b, at, 0.8f);
        AddHat(b, r, at + beatLength * 0.5f, 0.35f);
        if (beatInBar % 2 == 1)
            AddSnare(b, r, at, 0.25f);
        break;
    case Beat::Jungle:
        AddTone(b, at, 0.2f, 180.0f, 120.0f, 0.5f, Wave::Sine, 0.002f, 0.15f);
        AddTone(b, at + beatLength * 0.5f, 0.15f, 260.0f, 200.0f, 0.35f, Wave::Sine, 0.002f, 0.1f);
        if (beatInBar == 2)
            AddTone(b, at + beatLength * 0.75f, 0.15f, 320.0f, 240.0f, 0.3f, Wave::Sine, 0.002f, 0.1f);
        break;
    case Beat::Shuffle:
        AddKick(b, at, beatInBar % 2 == 0 ? 0.5f : 0.25f);
        AddHat(b, r, at + beatLength * 0.66f, 0.2f);
        break;
    }
}

} // namespace

SynthSound SynthMusic(int track)
{
    SynthSound sound;
    // Unusable track numbers give a sound with no samples. The range test comes first because it
    // guards the table access.
    if (track < 0 || track >= kHudMusicFileCount || g_aHudMusicFiles[track].name == nullptr)
        return sound;
    const Style& style = kStyles[StyleOf(track)];
    SynthRandom r(uint32_t(track + 1) * 7561u);
    // Keys run from 55 to 66, and twelve neighbouring tracks all differ: track 1 gets 62, track 5
    // gets 66.
    const int key = 55 + (track * 7) % 12; // tonic of the track, a MIDI note
    const int bpm = style.bpm + int(r.Range(-6.0f, 6.0f));
    const float beatLength = 60.0f / float(bpm);
    const int bars = 8;
    const float loop = float(bars * style.beatsPerBar) * beatLength;
    // Room for notes that ring past the last bar; whatever would outlast it is cut at the buffer's
    // end.
    const float tail = 2.0f;

    // Three parts, each with its own place between the speakers.
    SynthBuffer melody(kMusicRate, loop + tail), harmony(kMusicRate, loop + tail), rhythm(kMusicRate, loop + tail);
    // Turns a scale degree into a MIDI note, moving by an octave whenever the degree leaves the
    // scale. In a major scale degree 9 becomes key + 12 + 4, and degree -1 becomes key - 12 + 11,
    // just below the tonic.
    auto degree = [&](int d, int octave) {
        const int n = style.scaleSize;
        const int wrapped = ((d % n) + n) % n;
        return key + 12 * (octave + (d - wrapped) / n) + style.scale[wrapped];
    };
    int position = 4; // the melody's scale degree, wandering
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = style.progression[bar % 4];
        const float barStart = float(bar * style.beatsPerBar) * beatLength;
        // Bass and chords.
        for (int beat = 0; beat < style.beatsPerBar; ++beat) {
            const float at = barStart + float(beat) * beatLength;
            // In a waltz the first beat carries the bass and the later ones a short chord, built
            // by taking every second scale degree: chord 4 uses 4, 6 and 8.
            if (style.beat == Beat::Waltz && beat > 0) {
                for (int tone = 0; tone < 3; ++tone)
                    AddNote(harmony, r, style.chords, at, beatLength * 0.6f,
                            NoteFrequency(degree(chord + 2 * tone, 0)), 0.12f);
            } else {
                // The bass alternates between the chord's root and four degrees above it.
                const int bassDegree = beat % 2 == 0 ? chord : chord + 4;
                AddNote(rhythm, r, style.bass, at, beatLength * 0.8f, NoteFrequency(degree(bassDegree, -2)), 0.35f);
            }
            AddBeat(rhythm, r, style.beat, beat, style.beatsPerBar, at, beatLength);
        }
        // Other styles hold one chord for nearly the whole bar, at a lower level than the short
        // waltz chords.
        if (style.beat != Beat::Waltz)
            for (int tone = 0; tone < 3; ++tone)
                AddNote(harmony, r, style.chords, barStart, beatLength * float(style.beatsPerBar) * 0.95f,
                        NoteFrequency(degree(chord + 2 * tone, 0)), 0.08f);
        // The tune: on strong beats a tone of the chord, between them steps.
        for (int half = 0; half < 2 * style.beatsPerBar; ++half) {
            const float at = barStart + float(half) * beatLength * 0.5f;
            if (half % 2 == 1 && r.Uniform() < 0.45f)
                continue; // rests keep it singable
            // Four beats a bar give chord tones at half-beats 0 and 4; three beats give one only
            // at 0, as 3 is odd.
            if (half % 2 == 0 && half % style.beatsPerBar == 0) {
                // The random part becomes 0, 1 or 2, so chord 3 offers degrees 10, 12 and 14.
                const int target = chord + 2 * int(r.Range(0.0f, 2.99f)) + 7;
                position = target;
            } else {
                // The cast drops the fraction toward zero, so a repeated note is about twice as
                // likely as any single step. The limits also pull the tune back after a high chord
                // tone, which can reach 17.
                position += int(r.Range(-2.0f, 2.99f));
                position = std::max(4, std::min(position, 14));
            }
            // The final beat plays degree 7, the upper tonic in a seven-note scale, so the tune
            // comes to rest before the loop restarts.
            const bool last = bar == bars - 1 && half >= 2 * style.beatsPerBar - 2;
            const float length = (half % 2 == 0 && r.Uniform() < 0.4f) ? beatLength * 0.95f : beatLength * 0.45f;
            AddNote(melody, r, style.lead, at, length, NoteFrequency(degree(last ? 7 : position, 0)), 0.3f);
        }
    }

    sound.channels = 2;
    sound.rate = kMusicRate;
    const size_t frames = melody.At(loop);
    sound.samples.assign(frames * 2, 0.0f);
    // The three buffers have equal length, so one index serves all. With a 16 second loop of
    // 352800 frames, sample 352900 is added to frame 100.
    for (size_t i = 0; i < melody.samples.size(); ++i) {
        const size_t at = i % frames; // the tail rings on at the loop's start
        // Melody leans left, harmony leans right and rhythm sits in the middle. Sums may exceed 1,
        // because the encoder scales the result by its peak.
        sound.samples[2 * at] += 0.6f * melody.samples[i] + 0.4f * harmony.samples[i] + 0.5f * rhythm.samples[i];
        sound.samples[2 * at + 1] += 0.4f * melody.samples[i] + 0.6f * harmony.samples[i] + 0.5f * rhythm.samples[i];
    }
    return sound;
}
