// The 66 sound effects, one recipe per row: a lift chain clanks, a till
// rings, water splashes, people scream and laugh, the interface clicks.
#include <array>
#include <cmath>

#include "hud/framework/HudSoundFiles.h"
#include "tools/soundgen/synth_blocks.h"

namespace {

using Recipe = void (*)(SynthBuffer& b, SynthRandom& r, float a, float c);

// Kept as a float so that a sample count or index divided by it gives seconds in fractions rather
// than a whole-number quotient.
constexpr float R = float(kEffectRate);

// The low roar of wheels on a track: a rumble whose loudness swells.
void Rumble(SynthBuffer& b, SynthRandom& r, float pitch, float amp)
{
    // The length comes from the buffer, so the roar fills whatever it is given; CoasterSplash
    // relies on this to get a short run.
    const float length = float(b.samples.size()) / R;
    AddNoise(b, r, 0.0f, length, amp, Biquad::LowPass(R, pitch, 1.5f), 0.3f, 0.0f);
    // A second, quieter layer sits at four times the pitch: Coaster's 160 puts it at 640 Hz, at
    // 0.3 of the main level.
    AddNoise(b, r, 0.0f, length, amp * 0.3f, Biquad::BandPass(R, pitch * 4.0f, 2.0f), 0.3f, 0.0f);
}

// A lift hill: the chain's clank every `period` seconds over the motor's hum.
void Lift(SynthBuffer& b, SynthRandom& r, float period, float pitch)
{
    const float length = float(b.samples.size()) / R;
    // The period must be above zero or the loop never ends. With 0.12 in a 2.4 s buffer, t runs
    // from 0.01 to 2.29 and gives 20 clanks; the 0.05 s margin keeps the last one from starting
    // right at the end.
    for (float t = 0.01f; t < length - 0.05f; t += period) {
        AddClick(b, r, t, 0.5f, pitch);
        // The bell sits an octave below the click and gives each clank some ring.
        AddBell(b, t, pitch * 0.5f, 0.12f, 0.04f);
    }
    AddTone(b, 0.0f, length, 55.0f, 55.0f, 0.15f, Wave::Square, 0.05f, 0.05f);
    AddNoise(b, r, 0.0f, length, 0.1f, Biquad::LowPass(R, 300.0f), 0.05f, 0.0f);
}

// Wheels over rail joints: clack-clack every `period` seconds.
void Tracks(SynthBuffer& b, SynthRandom& r, float period, float pitch)
{
    const float length = float(b.samples.size()) / R;
    // The wider margin leaves room for the second clack. The longest period in the table is 0.6,
    // which puts that clack 0.108 s after the first, still inside 0.15.
    for (float t = 0.02f; t < length - 0.15f; t += period) {
        AddClick(b, r, t, 0.6f, pitch);
        // The delay scales with the period, so the pair keeps its rhythm at any speed: a period of
        // 0.5 gives a gap of 0.09 s.
        AddClick(b, r, t + period * 0.18f, 0.5f, pitch * 0.9f);
    }
    Rumble(b, r, 200.0f, 0.5f);
}

// A coaster train at speed: roaring rumble and a fast rattle.
void Coaster(SynthBuffer& b, SynthRandom& r, float rattle, float pitch)
{
    const float length = float(b.samples.size()) / R;
    Rumble(b, r, pitch, 1.0f);
    // Unlike the period in Lift and Tracks, rattle is a rate in ticks per second and must be above
    // zero: 18 gives a step of about 0.056 s. The small random delay and pitch shift keep the
    // ticks from sounding like a steady tone.
    for (float t = 0.05f; t < length - 0.05f; t += 1.0f / rattle)
        AddClick(b, r, t + r.Range(0.0f, 0.01f), 0.25f, 600.0f + r.Range(0.0f, 300.0f));
}

void Click(SynthBuffer& b, SynthRandom& r, float tone, float amp) { AddClick(b, r, 0.0f, amp, tone); }

// Digging: gravel crunches and a thud of earth.
void Crunch(SynthBuffer& b, SynthRandom& r, float reversed, float)
{
    // Bursts of 0.05 s start about every 0.03 s, so they overlap into one crunch. The last starts
    // by 0.42 s and ends by 0.47 s, inside the 0.5 s rows.
    for (int i = 0; i < 14; ++i)
        AddNoise(b, r, 0.02f + i * 0.03f + r.Range(0.0f, 0.01f), 0.05f, r.Range(0.3f, 0.7f),
                 Biquad::BandPass(R, r.Range(900.0f, 2500.0f), 1.0f), 0.001f, 0.01f);
    AddTone(b, 0.02f, 0.2f, 120.0f, 60.0f, 0.6f, Wave::Sine, 0.002f, 0.15f);
    // The flip comes last because it turns round the buffer as it stands; a layer added after it
    // would still play forwards. The two Crunch rows have different ids and so different seeds,
    // which means the reversed one is not an exact mirror of the other.
    if (reversed > 0.0f)
        Reverse(b);
}

// A cash till: the key clunk, the drawer sliding out, the bell.
void CashTill(SynthBuffer& b, SynthRandom& r, float, float)
{
    AddClick(b, r, 0.0f, 0.6f, 900.0f);
    AddNoise(b, r, 0.05f, 0.18f, 0.3f, Biquad::BandPass(R, 1800.0f, 2.0f), 0.05f, 0.0f);
    // The two bells start together while the drawer noise is still running, and their pitches are
    // a ratio of about 1.26 apart, a major third. The slightly stretched 3.01 partial keeps the
    // tone from being purely harmonic.
    AddBell(b, 0.2f, 2093.0f, 0.6f, 0.25f, {1.0f, 2.0f, 3.01f});
    AddBell(b, 0.2f, 2637.0f, 0.4f, 0.25f, {1.0f, 2.0f});
    AddTone(b, 0.25f, 0.1f, 90.0f, 70.0f, 0.5f, Wave::Sine, 0.002f, 0.08f);
}

void Explosion(SynthBuffer& b, SynthRandom& r, float size, float)
{
    // Size changes only this layer, both its cutoff and its last shape value; the low noise and
    // the sinking tone below stay the same for every size.
    AddNoise(b, r, 0.0f, 2.0f, 1.0f, Biquad::LowPass(R, 1500.0f * size), 0.005f, 0.35f * size);
    AddNoise(b, r, 0.0f, 2.0f, 0.8f, Biquad::LowPass(R, 200.0f), 0.01f, 0.6f);
    AddTone(b, 0.0f, 1.5f, 90.0f, 30.0f, 0.9f, Wave::Sine, 0.005f, 1.0f);
}

// Water: a hiss of spray and a scatter of droplets.
void Splash(SynthBuffer& b, SynthRandom& r, float size, float)
{
    // Size must be above zero, as it divides here. A bigger splash is longer and deeper: 1.6
    // centres the spray at about 1560 Hz for 2 s, while 0.6 gives about 4170 Hz for 1 s.
    AddNoise(b, r, 0.0f, 0.4f + size, 0.8f, Biquad::BandPass(R, 2500.0f / size, 0.7f), 0.01f, 0.12f * size);
    AddNoise(b, r, 0.0f, 0.3f, 0.6f * size, Biquad::LowPass(R, 400.0f), 0.005f, 0.08f);
    // The droplet count grows with size, 15 at 0.6 and 40 at 1.6, and they scatter over a window
    // that grows with it too.
    for (int i = 0; i < int(25 * size); ++i) {
        const float t = 0.05f + r.Range(0.0f, 0.5f * size);
        AddTone(b, t, 0.03f, r.Range(1200.0f, 3000.0f), r.Range(2500.0f, 4500.0f), 0.12f, Wave::Sine, 0.001f, 0.025f);
    }
}

// A steam whistle: a breathy chord of three pipes.
void Whistle(SynthBuffer& b, SynthRandom& r, float pitch, float withTrain)
{
    // withTrain is a switch, not an amount. With the train, the whistle waits 0.6 s so that the
    // wheels are heard first; it then ends at 2.0 s, inside that row's 2.6 s.
    const float start = withTrain > 0.0f ? 0.6f : 0.0f;
    if (withTrain > 0.0f)
        for (float t = 0.02f; t < 2.5f; t += 0.4f) {
            // Paired clicks every 0.4 s, seven pairs in all. The last is at 2.42 and 2.49 s, so
            // the fixed 2.5 s limit suits the 2.6 s row and does not follow the buffer's length.
            AddClick(b, r, t, 0.4f, 700.0f);
            AddClick(b, r, t + 0.07f, 0.35f, 650.0f);
        }
    // The ratios make a major chord: a pitch of 420 gives about 420, 529 and 630. Each pipe sags
    // by the same 2 percent, so the chord stays in tune with itself.
    for (float ratio : {1.0f, 1.26f, 1.5f})
        AddTone(b, start, 1.4f, pitch * ratio, pitch * ratio * 0.98f, 0.25f, Wave::Triangle, 0.08f, 0.3f, 6.0f, 0.004f);
    AddNoise(b, r, start, 1.4f, 0.25f, Biquad::BandPass(R, pitch * 2.0f, 3.0f), 0.08f, 0.0f);
}

void CoasterSplash(SynthBuffer& b, SynthRandom& r, float, float)
{
    // Coaster fills its whole buffer, so it gets one of its own to stop at 1.2 s; run on b
    // directly, it would last to the end. The loop below has no bounds check, so b must hold at
    // least 1.2 s.
    SynthBuffer run(kEffectRate, 1.2f);
    Coaster(run, r, 14.0f, 180.0f);
    for (size_t i = 0; i < run.samples.size(); ++i)
        b.samples[i] += run.samples[i] * 0.6f;
    // Splash starts at time zero, so it is made apart and then mixed in at 1.0 s, overlapping the
    // last 0.2 s of the run. In the 2.6 s row it reaches exactly to the end, and the check in the
    // loop guards against a sample too many.
    SynthBuffer splash(kEffectRate, 1.6f);
    Splash(splash, r, 1.6f, 0.0f);
    for (size_t i = 0; i < splash.samples.size() && b.At(1.0f) + i < b.samples.size(); ++i)
        b.samples[b.At(1.0f) + i] += splash.samples[i];
}

// A small engine: a buzzing saw, throbbing, revving up.
void Kart(SynthBuffer& b, SynthRandom& r, float pitch, float)
{
    const float length = float(b.samples.size()) / R;
    AddTone(b, 0.0f, length, pitch, pitch * 1.6f, 0.5f, Wave::Saw, 0.02f, 0.1f, 25.0f, 0.06f);
    // Both ends are half those of the saw, so this stays an octave below throughout: 90 to 144
    // above, 45 to 72 here.
    AddTone(b, 0.0f, length, pitch * 0.5f, pitch * 0.8f, 0.4f, Wave::Square, 0.02f, 0.1f, 25.0f, 0.06f);
    AddNoise(b, r, 0.0f, length, 0.15f, Biquad::BandPass(R, 1500.0f, 1.0f), 0.02f, 0.0f);
}

// A rocket: a roar that builds and a whoosh climbing away.
void Rocket(SynthBuffer& b, SynthRandom& r, float pitch, float)
{
    const float length = float(b.samples.size()) / R;
    AddNoise(b, r, 0.0f, length, 0.9f, Biquad::LowPass(R, 800.0f), 0.6f, 0.0f);
    // The sweep needs a filter that moves over time, so it is worked out sample by sample rather
    // than through AddNoise, whose filter is passed in once.
    SynthBuffer sweep(kEffectRate, length);
    Biquad band = Biquad::BandPass(R, pitch, 2.0f);
    for (size_t i = 0; i < sweep.samples.size(); ++i) {
        const float t = float(i) / R;
        // The band is rebuilt once every 256 samples, as working out a filter for each sample
        // would cost far more. The centre climbs to four times the pitch, so 300 ends near 1200
        // Hz.
        if (i % 256 == 0)
            band = Biquad::BandPass(R, pitch * (1.0f + 3.0f * t / length), 2.0f);
        // The whoosh fades in over the first 0.8 s, then holds at full level.
        sweep.samples[i] = band.Run(r.Signed()) * std::min(t / 0.8f, 1.0f);
    }
    for (size_t i = 0; i < sweep.samples.size(); ++i)
        b.samples[i] += 0.8f * sweep.samples[i];
}

// Being sick: a retching voice that sinks, then a splat.
void Vomit(SynthBuffer& b, SynthRandom& r, float pitch, float variant)
{
    AddVoice(b, r, 0.0f, 0.25f, pitch * 1.3f, pitch, 0.6f, {500.0f, 1000.0f, 2400.0f}, 12.0f, 0.08f, 0.6f);
    // The variant lengthens this voice and delays the splat by the same 0.1 s per step, so the
    // splat starts 0.15 s before the voice is due to end in each variant.
    AddVoice(b, r, 0.3f, 0.6f + 0.1f * variant, pitch, pitch * 0.6f, 0.8f, {400.0f, 800.0f, 2400.0f}, 18.0f, 0.12f,
             0.9f);
    AddNoise(b, r, 0.75f + 0.1f * variant, 0.4f, 0.7f, Biquad::LowPass(R, 1200.0f), 0.005f, 0.09f);
}

// Rain: a hiss and a patter of drops.
void Rain(SynthBuffer& b, SynthRandom& r, float density, float)
{
    const float length = float(b.samples.size()) / R;
    AddNoise(b, r, 0.0f, length, 0.25f, Biquad::HighPass(R, 3000.0f), 0.2f, 0.0f);
    // Density is drops per second: 120 over 4 s makes 480. Each start, level and pitch is drawn
    // afresh, so the patter has no beat.
    for (int i = 0; i < int(density * length); ++i)
        AddClick(b, r, r.Range(0.0f, length - 0.02f), r.Range(0.05f, 0.25f), r.Range(2000.0f, 5000.0f));
}

// Thunder: a crack, then a long rolling rumble.
void Thunder(SynthBuffer& b, SynthRandom& r, float crack, float)
{
    // Only the level of the crack changes between the two thunder rows; the rumble below does not
    // depend on it.
    AddNoise(b, r, 0.0f, 0.5f, crack, Biquad::HighPass(R, 800.0f), 0.002f, 0.06f);
    const float length = float(b.samples.size()) / R;
    // Six rolls start about 0.4 s apart. Each length leaves out the largest random delay, 0.2 s,
    // so a roll ends no later than the buffer does. The sixth has length minus 2.3 s left, so the
    // buffer must be longer than that; 3.5 s leaves it 1.2 s.
    for (int i = 0; i < 6; ++i)
        AddNoise(b, r, 0.1f + i * 0.4f + r.Range(0.0f, 0.2f), length - 0.1f - i * 0.4f - 0.2f, r.Range(0.4f, 0.9f),
                 Biquad::LowPass(R, r.Range(100.0f, 250.0f)), 0.08f, 0.5f);
}

// A river: a bed of filtered noise with bubbles rising through it.
void River(SynthBuffer& b, SynthRandom& r, float, float)
{
    const float length = float(b.samples.size()) / R;
    AddNoise(b, r, 0.0f, length, 0.5f, Biquad::BandPass(R, 700.0f, 0.6f), 0.2f, 0.0f);
    for (int i = 0; i < int(12 * length); ++i) {
        // The pitch is drawn once and kept, since the end of the bubble's rise is worked out from
        // its start.
        const float f = r.Range(300.0f, 900.0f);
        AddTone(b, r.Range(0.0f, length - 0.06f), 0.05f, f, f * 1.8f, 0.12f, Wave::Sine, 0.005f, 0.03f);
    }
}

void Pop(SynthBuffer& b, SynthRandom& r, float, float)
{
    AddNoise(b, r, 0.0f, 0.06f, 1.0f, Biquad::HighPass(R, 500.0f), 0.0003f, 0.008f);
    AddTone(b, 0.0f, 0.04f, 300.0f, 150.0f, 0.4f, Wave::Sine, 0.0005f, 0.03f);
}

void Hammer(SynthBuffer& b, SynthRandom& r, float, float)
{
    for (int i = 0; i < 3; ++i) {
        AddClick(b, r, i * 0.35f, 0.7f, 3000.0f);
        // The partials are not whole multiples of the pitch, which is what makes a struck sound
        // metallic rather than musical.
        AddBell(b, i * 0.35f, 1150.0f, 0.5f, 0.15f, {1.0f, 2.39f, 3.76f, 5.2f});
    }
}

// A crowd on a drop: several high voices at once.
void CrowdScreams(SynthBuffer& b, SynthRandom& r, float, float)
{
    for (int i = 0; i < 5; ++i) {
        // One draw sets both ends of the voice, so each glides to between 0.7 and 1.1 of its own
        // start: most sink and some rise. The latest possible end is 0.2 + 1.7 = 1.9 s, inside the
        // row's 2 s.
        const float f = r.Range(550.0f, 900.0f);
        AddVoice(b, r, r.Range(0.0f, 0.2f), r.Range(1.3f, 1.7f), f, f * r.Range(0.7f, 1.1f), 0.3f,
                 {r.Range(800.0f, 1000.0f), 1500.0f, 3000.0f}, r.Range(5.0f, 8.0f), 0.04f, 0.3f);
    }
}

void Flush(SynthBuffer& b, SynthRandom& r, float, float)
{
    AddClick(b, r, 0.0f, 0.5f, 800.0f);
    AddNoise(b, r, 0.1f, 2.2f, 0.8f, Biquad::BandPass(R, 900.0f, 0.8f), 0.3f, 0.8f);
    // The gurgles start between 0.8 and 2.2 s and last 0.08 s, so they lie within the rush of
    // water, which ends at 2.3 s.
    for (int i = 0; i < 18; ++i) {
        const float f = r.Range(200.0f, 500.0f);
        AddTone(b, 0.8f + r.Range(0.0f, 1.4f), 0.08f, f, f * 2.0f, 0.15f, Wave::Sine, 0.005f, 0.05f);
    }
}

void Quack(SynthBuffer& b, SynthRandom& r, float pitch, float)
{
    for (int i = 0; i < 2; ++i)
        AddVoice(b, r, i * 0.3f, 0.18f, pitch * 1.2f, pitch * 0.8f, 0.8f, {1100.0f, 1600.0f, 2800.0f}, 30.0f, 0.05f,
                 0.2f);
}

void Warning(SynthBuffer& b, SynthRandom&, float high, float low)
{
    // Here the two table values are both pitches. Each 0.14 s beep is followed by a 0.01 s gap, so
    // the tones stay apart; the last ends at 0.89 s of 0.95.
    for (int i = 0; i < 3; ++i) {
        AddTone(b, i * 0.3f, 0.14f, high, high, 0.5f, Wave::Square, 0.005f, 0.02f);
        AddTone(b, i * 0.3f + 0.15f, 0.14f, low, low, 0.5f, Wave::Square, 0.005f, 0.02f);
    }
}

// A window opening: a soft upward whoosh and a small pop.
void Whoosh(SynthBuffer& b, SynthRandom& r, float, float)
{
    Biquad band = Biquad::BandPass(R, 400.0f, 2.0f);
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const float t = float(i) / R;
        // The band is rebuilt every 128 samples, twice as often as in Rocket, because this sweep
        // is much quicker: 400 to 3400 Hz in 0.3 s.
        if (i % 128 == 0)
            band = Biquad::BandPass(R, 400.0f + 3000.0f * t / 0.3f, 2.0f);
        // Half a sine wave swells and dies over 0.3 s. Past that the capped value keeps the gain
        // at practically zero, so the rest of the buffer is left to the pop, which begins at 0.28
        // s.
        b.samples[i] += 0.6f * band.Run(r.Signed()) * std::sin(kPi * std::min(t / 0.3f, 1.0f));
    }
    AddTone(b, 0.28f, 0.06f, 1200.0f, 1800.0f, 0.3f, Wave::Sine, 0.002f, 0.05f);
}

// "Ha-ha-ha": short vowel bursts falling in pitch.
void Laugh(SynthBuffer& b, SynthRandom& r, float pitch, float count)
{
    // The count comes through the table as a float and is cut to a whole number. The last burst
    // starts at (count - 1) * 0.19 s, so more bursts need a longer row: seven end at 1.27 s of
    // 1.4.
    for (int i = 0; i < int(count); ++i) {
        // Each burst drops by 4 percent of the first pitch: 220 reaches about 167 on the seventh.
        // A count above 25 would bring the pitch to zero.
        const float f = pitch * (1.0f - 0.04f * i);
        AddVoice(b, r, i * 0.19f, 0.13f, f * 1.1f, f, 0.7f, {800.0f, 1250.0f, 2600.0f}, 6.0f, 0.02f, 0.5f);
    }
}

void Applause(SynthBuffer& b, SynthRandom& r, float, float)
{
    const float length = float(b.samples.size()) / R;
    for (int i = 0; i < int(45 * length); ++i) {
        const float t = r.Range(0.0f, length - 0.03f);
        // The first part fades the claps out over the last second; the second brings them in from
        // 0.3 to full level by 0.14 s. It sets how loud claps are, not how many there are.
        const float fade = std::min(1.0f, (length - t) / 1.0f) * std::min(1.0f, t / 0.2f + 0.3f);
        AddNoise(b, r, t, 0.025f, 0.5f * fade, Biquad::BandPass(R, r.Range(900.0f, 2200.0f), 1.5f), 0.0005f, 0.006f);
    }
}

// Something wrong in the dark: a detuned drone, a trembling tone, a moan.
void Horror(SynthBuffer& b, SynthRandom& r, float, float)
{
    const float length = float(b.samples.size()) / R;
    // This drone and the next are 3.3 Hz apart at the start and 3 Hz at the end, so they beat
    // slowly against each other. Moving one alone changes that throb.
    AddTone(b, 0.0f, length, 55.0f, 52.0f, 0.4f, Wave::Saw, 0.5f, 0.8f);
    AddTone(b, 0.0f, length, 58.3f, 55.0f, 0.4f, Wave::Saw, 0.5f, 0.8f);
    AddTone(b, 0.3f, length - 0.3f, 740.0f, 700.0f, 0.2f, Wave::Sine, 0.6f, 0.8f, 7.0f, 0.03f);
    AddVoice(b, r, 0.8f, 1.8f, 220.0f, 110.0f, 0.4f, {300.0f, 870.0f, 2250.0f}, 3.0f, 0.05f, 0.4f);
}

// One scream: a voice leaping high, wavering, falling off.
void Scream(SynthBuffer& b, SynthRandom& r, float pitch, float length)
{
    // The length comes from the table and not from the buffer, so these rows give the same number
    // twice; change both together. A pitch of 800 leaps from 560 to 960, then falls to 640.
    AddVoice(b, r, 0.0f, length * 0.3f, pitch * 0.7f, pitch * 1.2f, 0.6f, {900.0f, 1400.0f, 3000.0f}, 7.0f, 0.03f, 0.3f);
    // This voice begins at 0.28 of the length, just before the first ends at 0.30, and at the
    // pitch the first one reaches, so the two join as one scream.
    AddVoice(b, r, length * 0.28f, length * 0.7f, pitch * 1.2f, pitch * 0.8f, 0.6f, {950.0f, 1500.0f, 3100.0f}, 7.0f,
             0.05f, 0.35f);
}

// Air brakes: a sharp hiss that dies away.
void Airbrake(SynthBuffer& b, SynthRandom& r, float decay, float pitch)
{
    // For this recipe the first table value is the decay and the second the pitch, the other way
    // round from most recipes that take a pitch.
    AddNoise(b, r, 0.0f, float(b.samples.size()) / R, 0.9f, Biquad::HighPass(R, pitch), 0.003f, decay);
    AddNoise(b, r, 0.0f, 0.2f, 0.4f, Biquad::BandPass(R, pitch * 0.5f, 3.0f), 0.003f, 0.05f);
}

void Buzz(SynthBuffer& b, SynthRandom&, float pitch, float)
{
    AddTone(b, 0.0f, 0.15f, pitch, pitch, 0.5f, Wave::Square, 0.003f, 0.02f);
    AddTone(b, 0.2f, 0.25f, pitch, pitch * 0.9f, 0.5f, Wave::Square, 0.003f, 0.04f);
}

void StreetcarBell(SynthBuffer& b, SynthRandom&, float pitch, float)
{
    AddBell(b, 0.0f, pitch, 0.6f, 0.35f, {1.0f, 2.0f, 2.76f, 4.1f});
    // The second stroke is added over the first, which goes on ringing beneath it.
    AddBell(b, 0.22f, pitch, 0.6f, 0.4f, {1.0f, 2.0f, 2.76f, 4.1f});
}

// A creaking hinge: a slowing then quickening run of ticks through a wooden body.
void Creak(SynthBuffer& b, SynthRandom& r, float reversed, float)
{
    // Two narrow bands stand for the wood. They live across the whole loop because their ringing
    // must carry over from one tick to the next.
    Biquad body = Biquad::BandPass(R, 900.0f, 8.0f);
    Biquad body2 = Biquad::BandPass(R, 1700.0f, 8.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < b.samples.size(); ++i) {
        const float t = float(i) / float(b.samples.size());
        // The rate is about 25 ticks per second at both ends and 95 in the middle, with a little
        // random wobble to roughen it.
        const float rate = 25.0f + 70.0f * std::sin(kPi * t) + 5.0f * r.Signed();
        // Phase gathers fractions of a tick, and each time it reaches one a single-sample pulse
        // goes out. It gains far less than one per sample, so one subtraction is enough, and
        // keeping the remainder holds the average rate true.
        phase += rate / R;
        const float tick = phase >= 1.0f ? 1.0f : 0.0f;
        if (phase >= 1.0f)
            phase -= 1.0f;
        b.samples[i] += 4.0f * (body.Run(tick) + 0.5f * body2.Run(tick)) * std::sin(kPi * t);
    }
    // As in Crunch, the flip must follow all the mixing. The loudness curve is the same both ways,
    // so mainly the ring of each tick is turned round.
    if (reversed > 0.0f)
        Reverse(b);
}

// A portcullis: a rattling chain, then the gate lands.
void Portcullis(SynthBuffer& b, SynthRandom& r, float, float)
{
    // The step is random but at least 0.02 s, so the loop ends and the rattle is uneven. It stops
    // before 1.3 s, ahead of the landing at 1.35 s.
    for (float t = 0.0f; t < 1.3f; t += r.Range(0.02f, 0.05f))
        AddClick(b, r, t, r.Range(0.2f, 0.4f), r.Range(1800.0f, 3200.0f));
    AddTone(b, 1.35f, 0.5f, 80.0f, 40.0f, 0.9f, Wave::Sine, 0.002f, 0.4f);
    AddNoise(b, r, 1.35f, 0.4f, 0.6f, Biquad::LowPass(R, 900.0f), 0.002f, 0.1f);
}

void Shutter(SynthBuffer& b, SynthRandom& r, float, float)
{
    AddClick(b, r, 0.0f, 0.8f, 2500.0f);
    AddNoise(b, r, 0.015f, 0.05f, 0.3f, Biquad::BandPass(R, 4000.0f, 2.0f), 0.002f, 0.0f);
    AddClick(b, r, 0.07f, 0.7f, 2000.0f);
}

// A friendly chime: three notes rising (C, E, G).
void Chime(SynthBuffer& b, SynthRandom&, float pitch, float)
{
    // The same major chord ratios as in Whistle, but sounded 0.12 s apart: 1046.5 gives about
    // 1046.5, 1319 and 1570.
    const float steps[] = {1.0f, 1.26f, 1.5f};
    for (int i = 0; i < 3; ++i)
        AddBell(b, i * 0.12f, pitch * steps[i], 0.4f, 0.3f, {1.0f, 2.0f, 3.0f});
}

// One effect: its recipe, its buffer length in seconds, two numbers and whether it has two
// channels. What the numbers mean depends on the recipe: a period, a pitch, a switch or a count,
// or nothing at all. Many recipes use fixed times, so shortening a row can cut off their later
// layers.
struct EffectRow {
    Recipe recipe;
    float seconds;
    float a, c;
    bool stereo;
};

// The position of a row is its sound id, so rows must not be moved or inserted in the middle.
// Moving one also changes its random seed. Too many rows fail to compile, but too few do not: the
// rest would be zeroed, with a null recipe that SynthEffect would call.
constexpr std::array<EffectRow, kHudSoundFileCount> kEffects = {{
    {Lift, 2.4f, 0.12f, 900.0f, false},          // 0 CLIMB4: lift chain
    {Tracks, 2.0f, 0.5f, 500.0f, false},         // 1 TRACKS1
    {Tracks, 2.0f, 0.3f, 650.0f, false},         // 2 TRACKS3
    {Coaster, 3.0f, 18.0f, 160.0f, false},       // 3 COASTER4
    {Click, 0.05f, 2200.0f, 0.9f, false},        // 4 BCLICK2: button press
    {Click, 0.04f, 3200.0f, 0.6f, false},        // 5 BRELESE1: button release
    {Crunch, 0.5f, 0.0f, 0.0f, false},           // 6 BUILDLAN: land raised
    {Coaster, 3.0f, 12.0f, 140.0f, false},       // 7 COASTER2
    {Coaster, 3.0f, 20.0f, 200.0f, false},       // 8 COASTER3
    {Coaster, 3.0f, 25.0f, 240.0f, false},       // 9 COASTER5
    {Coaster, 3.0f, 15.0f, 120.0f, false},       // 10 COASTER7
    {Coaster, 3.0f, 30.0f, 280.0f, false},       // 11 COASTER8
    {Tracks, 2.0f, 0.4f, 580.0f, false},         // 12 TRACKS2
    {CashTill, 0.9f, 0.0f, 0.0f, false},         // 13 BUY1: cash till
    {Explosion, 2.0f, 1.0f, 0.0f, false},        // 14 EXPLOS1
    {Splash, 1.0f, 1.0f, 0.0f, false},           // 15 SPLOSH1
    {Splash, 1.6f, 1.6f, 0.0f, false},           // 16 BSPLASH2: big splash
    {Splash, 0.6f, 0.6f, 0.0f, false},           // 17 SSPLASH1: small splash
    {Whistle, 1.6f, 480.0f, 0.0f, false},        // 18 STEAMWH6
    {Whistle, 2.6f, 420.0f, 1.0f, false},        // 19 train+steamwhistle
    {CoasterSplash, 2.6f, 0.0f, 0.0f, false},    // 20 coaster_splash1
    {Kart, 1.5f, 90.0f, 0.0f, false},            // 21 kart4
    {Rocket, 2.5f, 300.0f, 0.0f, false},         // 22 Rocket_launch1
    {Rocket, 2.5f, 450.0f, 0.0f, false},         // 23 Rocket_launch2
    {Vomit, 1.3f, 160.0f, 0.0f, false},          // 24 Vomit1
    {Vomit, 1.3f, 130.0f, 1.0f, false},          // 25 Vomit2
    {Vomit, 1.4f, 190.0f, 2.0f, false},          // 26 Vomit3
    {Vomit, 1.4f, 110.0f, 3.0f, false},          // 27 Vomit4
    {Rain, 4.0f, 120.0f, 0.0f, true},            // 28 Rain4_stereo
    {Thunder, 3.5f, 1.0f, 0.0f, false},          // 29 Thunder1
    {Thunder, 3.5f, 0.5f, 0.0f, false},          // 30 Thunder2
    {Tracks, 2.4f, 0.6f, 450.0f, false},         // 31 Train_tracks
    {River, 4.0f, 0.0f, 0.0f, false},            // 32 Water_river
    {Pop, 0.15f, 0.0f, 0.0f, false},             // 33 Balloonpop2
    {Hammer, 1.2f, 0.0f, 0.0f, false},           // 34 Metal_Hammer3
    {CrowdScreams, 2.0f, 0.0f, 0.0f, false},     // 35 Screams1
    {Flush, 2.6f, 0.0f, 0.0f, false},            // 36 toilet3
    {Click, 0.05f, 1800.0f, 0.9f, false},        // 37 BCLICK3
    {Quack, 0.6f, 320.0f, 0.0f, false},          // 38 duck2
    {Warning, 0.95f, 880.0f, 660.0f, false},     // 39 warning1
    {Whoosh, 0.4f, 0.0f, 0.0f, false},           // 40 window1
    {Laugh, 1.4f, 220.0f, 7.0f, false},          // 41 Laugh6
    {Laugh, 1.1f, 150.0f, 5.0f, false},          // 42 Laugh8
    {Laugh, 1.3f, 300.0f, 6.0f, false},          // 43 Laugh17
    {Applause, 3.0f, 0.0f, 0.0f, false},         // 44 Applause
    {Horror, 3.0f, 0.0f, 0.0f, false},           // 45 Horror_effect3
    {Scream, 1.5f, 800.0f, 1.5f, false},         // 46 Scream_3
    {Scream, 1.3f, 650.0f, 1.3f, false},         // 47 Scream_2
    {Airbrake, 0.8f, 0.2f, 3000.0f, false},      // 48 airbrakes4
    {Airbrake, 0.6f, 0.12f, 4000.0f, false},     // 49 airbrakes3
    {Buzz, 0.5f, 150.0f, 0.0f, false},           // 50 error_1
    {Airbrake, 1.0f, 0.3f, 2500.0f, false},      // 51 airbrakes2a
    {Lift, 2.4f, 0.15f, 800.0f, false},          // 52 coaster_lift1
    {Lift, 2.4f, 0.1f, 1000.0f, false},          // 53 coaster_lift2
    {Coaster, 3.0f, 22.0f, 180.0f, false},       // 54 coaster_run1
    {Lift, 2.4f, 0.18f, 700.0f, false},          // 55 coaster_lift3
    {Lift, 2.4f, 0.09f, 1100.0f, false},         // 56 coaster_lift4
    {Coaster, 3.0f, 16.0f, 220.0f, false},       // 57 coaster_run2
    {Scream, 1.2f, 900.0f, 1.2f, false},         // 58 Scream_1a
    {StreetcarBell, 1.2f, 1500.0f, 0.0f, false}, // 59 bell5_streetcar_double_2
    {Creak, 1.2f, 0.0f, 0.0f, false},            // 60 doorcreak6
    {Creak, 1.2f, 1.0f, 0.0f, false},            // 61 doorcreak6r: reversed
    {Portcullis, 1.9f, 0.0f, 0.0f, false},       // 62 portcullis1
    {Crunch, 0.5f, 1.0f, 0.0f, false},           // 63 BUILDLANREV: land lowered
    {Shutter, 0.2f, 0.0f, 0.0f, false},          // 64 Camera_Shutter
    {Chime, 1.2f, 1046.5f, 0.0f, false},         // 65 tutorial_hint
}};

} // namespace

// Makes one effect by running its recipe once per channel and weaving the results together. An id
// outside the table gives back a sound with no samples.
SynthSound SynthEffect(int id)
{
    SynthSound sound;
    if (id < 0 || id >= int(kEffects.size()))
        return sound;
    const EffectRow& row = kEffects[size_t(id)];
    sound.rate = kEffectRate;
    sound.channels = row.stereo ? 2 : 1;
    for (int c = 0; c < sound.channels; ++c) {
        // The seed depends only on the id and channel, so each effect comes out with its own fixed
        // noise, and the two channels of the rain get different drops, which gives it width.
        // Within a recipe all draws share this one stream, so adding or moving a draw alters
        // everything after it.
        SynthRandom random(uint32_t(id * 7919 + c * 104729 + 1));
        SynthBuffer buffer(kEffectRate, row.seconds);
        row.recipe(buffer, random, row.a, row.c);
        // The size is known only once the first buffer exists. Both channels use the same row
        // length, so the second fits without resizing.
        if (sound.samples.empty())
            sound.samples.resize(buffer.samples.size() * sound.channels);
        // Channels are interleaved: in stereo, sample i goes to 2i for the first channel and 2i +
        // 1 for the second; in mono it stays at i.
        for (size_t i = 0; i < buffer.samples.size(); ++i)
            sound.samples[i * sound.channels + c] = buffer.samples[i];
    }
    return sound;
}
