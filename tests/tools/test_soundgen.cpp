// The sound generator: every effect and track is made, sounds, has a sane
// length, repeats exactly, and survives the trip through Ogg Vorbis and our
// own decoder; bright sounds are brighter than dull ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"
#include "hud/framework/HudSoundFiles.h"
#include "tools/soundgen/sound_synth.h"

namespace {

float Peak(const SynthSound& sound)
{
    float peak = 0.0f;
    for (float s : sound.samples) {
        EXPECT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

float Seconds(const SynthSound& sound)
{
    return float(sound.samples.size()) / float(sound.channels * sound.rate);
}

// Zero crossings per second of the first channel: a rough measure of brightness.
float Crossings(const SynthSound& sound)
{
    int count = 0;
    for (size_t i = sound.channels; i < sound.samples.size(); i += sound.channels)
        count += (sound.samples[i] >= 0.0f) != (sound.samples[i - sound.channels] >= 0.0f);
    return float(count) / Seconds(sound);
}

TEST(Soundgen, EveryEffectSoundsAndIsShort)
{
    for (int id = 0; id < kHudSoundFileCount; ++id) {
        const SynthSound sound = SynthEffect(id);
        EXPECT_GT(Peak(sound), 0.05f) << g_aHudSoundFiles[id].name;
        EXPECT_GT(Seconds(sound), 0.03f) << g_aHudSoundFiles[id].name;
        EXPECT_LE(Seconds(sound), 4.0f) << g_aHudSoundFiles[id].name;
    }
    EXPECT_EQ(SynthEffect(28).channels, 2); // the stereo rain
    EXPECT_TRUE(SynthEffect(66).samples.empty());
}

TEST(Soundgen, BrightSoundsAreBrighterThanDullOnes)
{
    const struct {
        int bright, dull;
    } pairs[] = {
        {4, 14},  // a button click against an explosion
        {15, 29}, // a splash against thunder
        {5, 50},  // the release click against the error buzz
    };
    for (const auto& pair : pairs)
        EXPECT_GT(Crossings(SynthEffect(pair.bright)), Crossings(SynthEffect(pair.dull)))
            << g_aHudSoundFiles[pair.bright].name << " vs " << g_aHudSoundFiles[pair.dull].name;
}

TEST(Soundgen, MusicLoopsForFilledTracksOnly)
{
    for (int track : {0, 14, 20, 47}) {
        const SynthSound music = SynthMusic(track);
        EXPECT_EQ(music.channels, 2) << track;
        EXPECT_GT(Peak(music), 0.05f) << track;
        EXPECT_GT(Seconds(music), 8.0f) << track;
        EXPECT_LT(Seconds(music), 30.0f) << track;
    }
    for (int empty : {6, 12, 36, 37, 48})
        EXPECT_TRUE(SynthMusic(empty).samples.empty()) << empty;
}

TEST(Soundgen, OutputRepeatsAndDecodesThroughTheKit)
{
    const SynthSound effect = SynthEffect(13);
    const std::vector<uint8_t> ogg = SynthEncodeOgg(effect, 0.4f);
    EXPECT_EQ(SynthEncodeOgg(SynthEffect(13), 0.4f), ogg);

    const std::string path = std::string(QUARNBY_TEST_TMP) + "/soundgen_till.ogg";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(ogg.data(), 1, ogg.size(), file);
    std::fclose(file);
    AudioPcm pcm;
    int error = 0;
    ASSERT_TRUE(AudioDecodeFile(path.c_str(), &pcm, &error));
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.sampleRate, kEffectRate);
    EXPECT_EQ(pcm.Frames(), effect.samples.size());

    const std::vector<int16_t> pcm16 = SynthToPcm16(effect, 0.5f);
    int16_t high = 0;
    for (int16_t s : pcm16)
        high = std::max<int16_t>(high, int16_t(std::abs(s)));
    EXPECT_NEAR(high, 16384, 2);
}

} // namespace
