// The software mixer: a played sound reaches the mix with its volume and pan;
// ended and stopped channels go stale; loop, frequency, position, suspend.
#include <gtest/gtest.h>

#include <vector>

#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "tests/audio/audio_fixture.h"

namespace {

// Plays short constant sounds through the software mixer and pulls the mix by hand, so time
// advances only by the frames a test renders. The fixture opens a kit of eight channels without an
// output; Load and Play hand out sound and channel handles, Render mixes, and Playing asks whether
// a handle is still live. Because the sounds and the mix share one rate, lengths, positions and
// rendered frames can be compared directly.
constexpr int kRate = 1000; // the sounds' and the mix's rate: one frame per millisecond

class SoftAudioKitTest : public testing::Test {
protected:
    SoftAudioKitTest() : kit(nullptr, kRate) { EXPECT_EQ(kit.Init(8), kAudioOk); }

    // A failed load is reported but does not end the test; the handle then comes back as whatever
    // the kit left in it, starting from 0.
    AudioSound Load(const std::string& path, bool stream = false)
    {
        AudioSound sound = 0;
        EXPECT_EQ(stream ? kit.CreateStream(path.c_str(), 0, &sound) : kit.CreateSound(path.c_str(), 0, &sound),
                  kAudioOk);
        return sound;
    }
    AudioChannel Play(AudioSound sound)
    {
        AudioChannel channel = 0;
        EXPECT_EQ(kit.PlaySound(sound, false, &channel), kAudioOk);
        return channel;
    }
    std::vector<float> Render(int frames)
    {
        // Each frame is a left and a right value side by side, so Render(10) returns 20 floats and
        // the first frame is out[0] and out[1].
        std::vector<float> out(2 * size_t(frames));
        kit.Mix(out.data(), frames);
        return out;
    }
    bool Playing(AudioChannel channel)
    {
        // Starts as true, so a false answer must have been written by the kit. The result code is
        // ignored, since a stale handle gives an error along with the false.
        bool playing = true;
        kit.IsPlaying(channel, &playing);
        return playing;
    }

    SoftAudioKit kit;
};

TEST_F(SoftAudioKitTest, PlayedWavReachesTheMixWithVolumeAndPan)
{
    // A 16-bit sample of 16384 is 16384 / 32768 = 0.5 in the mix.
    const AudioChannel channel = Play(Load(WriteConstantWav("half.wav", 100, 16384)));
    std::vector<float> out = Render(10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);

    ASSERT_EQ(kit.SetVolume(channel, 0.5f), kAudioOk);
    // Pan takes away from the opposite side and does not boost its own. At volume 0.5 the level is
    // 0.25, so pan 1.0 gives 0 and 0.25, while pan -0.5 keeps the left at 0.25 and halves the
    // right to 0.125.
    ASSERT_EQ(kit.SetPan(channel, 1.0f), kAudioOk);
    out = Render(10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);  // left
    EXPECT_FLOAT_EQ(out[1], 0.25f); // right
    ASSERT_EQ(kit.SetPan(channel, -0.5f), kAudioOk);
    out = Render(1);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.125f);
}

TEST_F(SoftAudioKitTest, EndedChannelIsStaleAndNeverReachesTheNextSound)
{
    const AudioSound sound = Load(WriteConstantWav("short.wav", 20, 8192));
    const AudioChannel first = Play(sound);
    EXPECT_TRUE(Playing(first));
    // Nineteen of the 20 frames leave one to play; the next two run past the end, and that makes
    // the handle stale.
    Render(19);
    EXPECT_TRUE(Playing(first));
    Render(2);
    EXPECT_FALSE(Playing(first));
    EXPECT_EQ(kit.SetVolume(first, 1.0f), kAudioErrInvalidHandle);
    EXPECT_EQ(kit.Stop(first), kAudioErrInvalidHandle);

    const AudioChannel second = Play(sound); // the same channel, a new generation
    EXPECT_NE(second, first);
    EXPECT_EQ(kit.SetPaused(first, true), kAudioErrInvalidHandle);
    EXPECT_TRUE(Playing(second));
    EXPECT_EQ(kit.Stop(second), kAudioOk);
    EXPECT_FALSE(Playing(second));
    bool playing = true;
    // Handle 0 names no channel, and the answer is written even though the call fails.
    EXPECT_EQ(kit.IsPlaying(0, &playing), kAudioErrInvalidHandle);
    EXPECT_FALSE(playing);
}

TEST_F(SoftAudioKitTest, LoopFrequencyAndPosition)
{
    const AudioSound sound = Load(WriteConstantWav("loop.wav", 50, 8192));
    uint32_t length = 0;
    float frequency = 0.0f;
    ASSERT_EQ(kit.GetSoundLength(sound, &length), kAudioOk);
    ASSERT_EQ(kit.GetSoundDefaults(sound, &frequency), kAudioOk);
    EXPECT_EQ(length, 50u);
    EXPECT_EQ(frequency, float(kRate));

    const AudioChannel looped = Play(sound);
    ASSERT_EQ(kit.SetMode(looped, kAudioModeLoopNormal), kAudioOk);
    // 175 frames are three full passes of 50 and 25 more, hence the position of 25. With the loop
    // off the remaining 25 frames run out within the next 26.
    Render(175);
    EXPECT_TRUE(Playing(looped));
    uint32_t position = 0;
    ASSERT_EQ(kit.GetPosition(looped, &position), kAudioOk);
    EXPECT_EQ(position, 25u);
    ASSERT_EQ(kit.SetMode(looped, kAudioModeLoopOff), kAudioOk);
    Render(26);
    EXPECT_FALSE(Playing(looped));

    const AudioChannel fast = Play(sound);
    ASSERT_EQ(kit.SetFrequency(fast, 2.0f * kRate), kAudioOk);
    // From frame 10 there are 40 frames left, and double frequency uses two per mixed frame, so
    // they last 20. After 19 the sound still plays, after 21 it has ended.
    ASSERT_EQ(kit.SetPosition(fast, 10), kAudioOk);
    Render(19);
    EXPECT_TRUE(Playing(fast));
    Render(2);
    EXPECT_FALSE(Playing(fast));
    EXPECT_EQ(kit.SetFrequency(Play(sound), -1.0f), kAudioErrInvalidParam);
}

TEST_F(SoftAudioKitTest, PausedAndSuspendedChannelsHoldTheirPlace)
{
    const AudioChannel channel = Play(Load(WriteConstantWav("hold.wav", 30, 16384)));
    kit.SetPaused(channel, true);
    // The 100 frames are longer than the 30-frame sound, so a channel that kept advancing in
    // silence would have ended here.
    EXPECT_EQ(Render(100)[0], 0.0f);
    EXPECT_TRUE(Playing(channel));
    kit.SetPaused(channel, false);
    // The channel is unpaused first, so the silence that follows comes from the suspended mixer
    // alone.
    kit.MixerSuspend();
    EXPECT_EQ(Render(100)[0], 0.0f);
    kit.MixerResume();
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
    EXPECT_TRUE(Playing(channel));
}

TEST_F(SoftAudioKitTest, ReleasingASoundStopsItsChannels)
{
    const AudioSound sound = Load(WriteConstantWav("release.wav", 30, 100));
    const AudioChannel channel = Play(sound);
    EXPECT_EQ(kit.ReleaseSound(sound), kAudioOk);
    EXPECT_FALSE(Playing(channel));
    EXPECT_EQ(kit.ReleaseSound(sound), kAudioErrInvalidHandle);
    AudioChannel none = 0;
    EXPECT_EQ(kit.PlaySound(sound, false, &none), kAudioErrInvalidHandle);
    EXPECT_EQ(none, 0u);
}

TEST_F(SoftAudioKitTest, EveryChannelBusyAndBadFiles)
{
    const AudioSound sound = Load(WriteConstantWav("busy.wav", 30, 100));
    // Takes all eight channels given to Init; the ninth start must fail and not cut one off.
    for (int i = 0; i < 8; ++i)
        Play(sound);
    AudioChannel channel = 0;
    EXPECT_EQ(kit.PlaySound(sound, false, &channel), kAudioErrNoFreeChannel);

    AudioSound bad = 0;
    EXPECT_EQ(kit.CreateSound(AudioTestPath("missing.wav").c_str(), 0, &bad), kAudioErrFileNotFound);
    // Starts with the marker of an Ogg page but breaks off after seven bytes, so the file opens
    // and decoding is what fails.
    WriteBytes(AudioTestPath("junk.ogg"), {'O', 'g', 'g', 'S', 1, 2, 3});
    EXPECT_EQ(kit.CreateSound(AudioTestPath("junk.ogg").c_str(), 0, &bad), kAudioErrFormat);
    EXPECT_EQ(kit.CreateStream(AudioTestPath("junk.ogg").c_str(), 0, &bad), kAudioErrFormat);
    EXPECT_EQ(bad, 0u);
}

TEST_F(SoftAudioKitTest, StreamsPlayFromTheirFileOnEachChannel)
{
    const AudioSound stream = Load(WriteConstantWav("stream.wav", 40, 16384, kRate, 2), true);
    const AudioChannel a = Play(stream);
    const AudioChannel b = Play(stream);
    kit.SetPan(b, 1.0f);
    // The centred channel gives 0.5 on both sides and the one panned right adds 0.5 on the right
    // only, for 0.5 and 1.0. Both channels read the same stream from its start without sharing a
    // position.
    std::vector<float> out = Render(1);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 1.0f);
    // One frame has been mixed already, so 40 more go one past the end of the 40-frame file.
    Render(40);
    EXPECT_FALSE(Playing(a));
    EXPECT_FALSE(Playing(b));
}

TEST(SoftAudioKit, ClosedSystemRefusesToPlay)
{
    SoftAudioKit kit(AudioOutputCreate(AudioOutputKind::Null), kRate);
    // A refused channel count must leave the kit able to be opened by the next Init.
    EXPECT_EQ(kit.Init(0), kAudioErrInvalidParam);
    ASSERT_EQ(kit.Init(4), kAudioOk);
    const std::string path = WriteConstantWav("closed.wav", 30, 100);
    AudioSound sound = 0;
    // Loaded while the kit is open, so the later refusal reports the closed system and not a file
    // that failed to load.
    ASSERT_EQ(kit.CreateSound(path.c_str(), 0, &sound), kAudioOk);
    EXPECT_EQ(kit.Close(), kAudioOk);
    AudioChannel channel = 0;
    EXPECT_EQ(kit.PlaySound(sound, false, &channel), kAudioErrNotReady);
    EXPECT_EQ(kit.Update(), kAudioErrNotReady);
}

} // namespace
