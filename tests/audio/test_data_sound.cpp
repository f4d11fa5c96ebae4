// The sound data resource: its OpenAL buffer and load state.
#include <gtest/gtest.h>

#include "Shared/BrannicEngine2/DataTypes/DataSound.h"
#include "tests/audio/openal_loopback.h"
#include "tests/engine/log_capture.h"

namespace {

// Fills sound resources in three situations and checks the load state and the buffer: no samples
// at all, real samples with a loopback context current, and samples with no context current. Only
// the second may reach the loaded state.
TEST(DataSound, NullDataLeavesNoBuffer)
{
    DataSound sound;
    EXPECT_EQ(sound.GetKind(), kDataKindSound);
    sound.Fill(nullptr, AL_FORMAT_MONO16, 0, 44100);
    EXPECT_EQ(sound.GetLoadState(), kLoadCreated);
    EXPECT_EQ(sound.GetBuffer(), 0u);
}

TEST(DataSound, FilledSoundIsLoadedWithItsSamples)
{
    OpenALLoopback openal;
    if (!openal.Ready())
        GTEST_SKIP() << "no OpenAL loopback device";
    // The 62 samples not listed are zero, so the buffer should report 64 x 2 = 128 bytes.
    const int16_t samples[64] = {100, -100};
    DataSound sound;
    sound.Fill(samples, AL_FORMAT_MONO16, sizeof samples, 22050);
    EXPECT_EQ(sound.GetLoadState(), kLoadLoaded);
    ASSERT_NE(sound.GetBuffer(), 0u);
    ALint size = 0, frequency = 0;
    alGetBufferi(sound.GetBuffer(), AL_SIZE, &size);
    alGetBufferi(sound.GetBuffer(), AL_FREQUENCY, &frequency);
    EXPECT_EQ(size, ALint(sizeof samples));
    EXPECT_EQ(frequency, 22050);
}

TEST(DataSound, WithoutAContextTheBufferErrorIsLogged)
{
    LogCapture log;
    // Drops whatever context is current, so that generating the buffer fails regardless of what
    // ran earlier in the process.
    alcMakeContextCurrent(nullptr);
    const int16_t samples[4] = {};
    DataSound sound;
    sound.Fill(samples, AL_FORMAT_MONO16, sizeof samples, 22050);
    EXPECT_TRUE(log.Contains("DataSound: Error Generating Buffers"));
    EXPECT_EQ(sound.GetLoadState(), kLoadCreated);
}

} // namespace
