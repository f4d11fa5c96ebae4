// Audio on Linux: the music player's fader and queue on our kit, the WAV
// reader of the effect loader and its messages, the sound objects on an
// OpenAL Soft loopback device, the effects device without a sound card.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataSound.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxAudio.h"
#include "tests/audio/audio_fixture.h"
#include "tests/audio/openal_loopback.h"
#include "tests/engine/log_capture.h"

namespace {

// A low rate keeps the numbers easy: 60000 frames last a minute, far longer than the fades, and
// 100 frames last a tenth of a second.
constexpr int kRate = 1000;

// Puts a music player on a kit that the tests mix by hand. The player owns the kit, and the plain
// pointer kept beside it is valid only as long as the player lives.
class LinuxMusicTest : public testing::Test {
protected:
    LinuxMusicTest()
    {
        // Without an engine a track's name is its path: the tracks are
        // named from the temporary folder, short enough to be queued.
        EXPECT_EQ(g_pEngine, nullptr);
        // With a null buffer getcwd allocates the string itself, which is why the destructor gives
        // it back with free.
        m_sOldFolder = getcwd(nullptr, 0);
        EXPECT_EQ(chdir(QUARNBY_TEST_TMP), 0);
        auto owned = std::make_unique<SoftAudioKit>(nullptr, kRate);
        // The pointer has to be taken before the move on the next line, which leaves owned empty.
        kit = owned.get();
        music = std::make_unique<LinuxAudioMusic>(std::move(owned));
        WriteConstantWav("music_a.wav", 60000, 1000, kRate);
        WriteConstantWav("music_b.wav", 60000, 2000, kRate);
        WriteConstantWav("music_short.wav", 100, 2000, kRate);
    }
    // Drops the player, and the kit with it, while the temporary folder is still the current one.
    // The old folder is then restored, because the working directory belongs to the whole process
    // and later tests would inherit the change.
    ~LinuxMusicTest() override
    {
        music.reset();
        EXPECT_EQ(chdir(m_sOldFolder), 0);
        std::free(m_sOldFolder);
    }
    // The tracks are asked for with the audio_ prefix and without the extension, which is passed
    // separately: music_a becomes audio_music_a and "wav".
    static std::string Track(const char* name) { return std::string("audio_") + name; }
    // Mixes one stereo frame and returns its left half. The call also moves the playing track on
    // by that frame.
    float LeftSample()
    {
        float out[2];
        kit->Mix(out, 1);
        return out[0];
    }

    SoftAudioKit* kit = nullptr;
    std::unique_ptr<LinuxAudioMusic> music;

private:
    char* m_sOldFolder = nullptr;
};

TEST_F(LinuxMusicTest, FadeStepsTheVolumeAndEnds)
{
    music->LoadAndPlayMusic(Track("music_a").c_str(), "wav", true);
    ASSERT_TRUE(music->HasPlayer());
    EXPECT_FLOAT_EQ(music->GetPlayerVolume(), 1.0f);
    music->FadeMusic(0.0f, 2.0f);
    // Going from 1.0 to 0.0 in two seconds, each update of half a second takes off 0.25.
    for (float expected : {0.75f, 0.5f, 0.25f, 0.0f}) {
        music->Update(0.5f);
        EXPECT_FLOAT_EQ(music->GetPlayerVolume(), expected);
    }
    music->SetVolume(0.6f); // no fade runs any more: the volume is set at once
    EXPECT_FLOAT_EQ(music->GetPlayerVolume(), 0.6f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.6f);
}

TEST_F(LinuxMusicTest, FadesThatDoNothing)
{
    // This fade must not be remembered: the track loaded next stays at full volume after a whole
    // second of updates.
    music->FadeMusic(0.0f, 2.0f); // no player
    music->LoadAndPlayMusic(Track("music_a").c_str(), "wav", true);
    music->Update(1.0f);
    EXPECT_FLOAT_EQ(music->GetPlayerVolume(), 1.0f);
    // A fade of no length is ignored, so the volume stays at 1.0 and does not jump to the target.
    music->FadeMusic(0.0f, 0.0f);
    music->Update(1.0f);
    EXPECT_FLOAT_EQ(music->GetPlayerVolume(), 1.0f);
}

TEST_F(LinuxMusicTest, ATrackAskedForDuringAFadeWaitsForItsEnd)
{
    music->SetVolume(0.8f);
    music->LoadAndPlayMusic(Track("music_a").c_str(), "wav", true);
    music->FadeMusic(0.0f, 1.0f);
    music->LoadAndPlayMusic(Track("music_short").c_str(), "wav", false);
    music->LoadAndPlayMusic(Track("music_b").c_str(), "wav", true);
    music->SetVolume(0.5f); // the volume of the next track, not the fade's start
    // Half of the fade from 0.8 to 0.0 is done, which gives 0.4. The 0.5 set during the fade has
    // no effect on the track still playing.
    music->Update(0.5f);
    EXPECT_FLOAT_EQ(music->GetPlayerVolume(), 0.4f);
    // The file holds the constant 1000, and a 16-bit sample is divided by 32768, so the output
    // shows both which track sounds and at what volume.
    EXPECT_NEAR(LeftSample(), 0.4f * 1000.0f / 32768.0f, 1e-6);
    // The fade reaches its end here. The same update empties the queue and starts the waiting
    // track at the 0.5 set meanwhile.
    music->Update(0.5f);
    EXPECT_STREQ(music->GetQueuedName(), "");
    EXPECT_FLOAT_EQ(music->GetPlayerVolume(), 0.5f);
    EXPECT_NEAR(LeftSample(), 0.5f * 2000.0f / 32768.0f, 1e-6); // the second request plays
}

TEST_F(LinuxMusicTest, MissingTracksLongNamesAndTracksThatRunOut)
{
    LogCapture log;
    // A missing track leaves no player behind and writes nothing to the log.
    music->LoadAndPlayMusic(Track("no_such_track").c_str(), "ogg", true);
    EXPECT_FALSE(music->HasPlayer());
    EXPECT_TRUE(log.Lines().empty());

    music->LoadAndPlayMusic(Track("music_a").c_str(), "wav", true);
    music->FadeMusic(0.0f, 1.0f);
    // The name has 44 letters. The length matters because the fade is running and the track would
    // have to be queued; it is refused with a message and the queue stays empty.
    music->LoadAndPlayMusic("a_track_name_of_more_than_thirty_one_letters", "ogg", false);
    EXPECT_STREQ(music->GetQueuedName(), "");
    EXPECT_TRUE(log.Contains("Music Player: track name too long to queue"));
    // Finishes the fade, so that the next track starts at once and does not wait in the queue.
    music->Update(1.0f);

    music->LoadAndPlayMusic(Track("music_short").c_str(), "wav", false);
    ASSERT_TRUE(music->HasPlayer());
    // Two floats for each of 200 frames, twice the length of the short track, so it runs out
    // within this one mix. After the next update the player is gone.
    std::vector<float> out(2 * 200);
    kit->Mix(out.data(), 200);
    music->Update(0.1f);
    EXPECT_FALSE(music->HasPlayer());
}

TEST(OpenALGetAudioData, FormatsAndRefusals)
{
    LogCapture log;
    int32_t size = 0, format = 0, rate = 0;
    const int16_t stereo[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string stereoPath = AudioTestPath("get_stereo.wav");
    WriteBytes(stereoPath, WavEncode16(stereo, 4, 2, 44100));
    void* data = OpenALGetAudioData(stereoPath.c_str(), &size, &format, &rate);
    ASSERT_NE(data, nullptr);
    // Four frames of two channels with two bytes each make 16 bytes.
    EXPECT_EQ(size, 16);
    EXPECT_EQ(format, AL_FORMAT_STEREO16);
    EXPECT_EQ(rate, 44100);
    // The buffer belongs to the caller and is released with free, not delete.
    std::free(data);

    // Starts from a 16-bit mono file and patches its header, so the same data bytes are read as
    // 8-bit samples.
    std::vector<uint8_t> mono8 = WavEncode16(stereo, 8, 1, 8000);
    mono8[34] = 8; // bits per sample
    mono8[32] = 1; // block align
    const std::string monoPath = AudioTestPath("get_mono8.wav");
    WriteBytes(monoPath, mono8);
    data = OpenALGetAudioData(monoPath.c_str(), &size, &format, &rate);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(format, AL_FORMAT_MONO8);
    std::free(data);

    // Each row spoils one byte of a good header: the channel count at 22, the last letter of RIFF
    // at 3, which makes it RIFX, or the bits per sample at 34.
    const struct {
        const char* what;
        size_t offset;
        uint8_t value;
        const char* message;
    } refusals[] = {
        {"three channels", 22, 3, "OpenALGetAudioData - Unsupported Format, channel count is greater than stereo"},
        {"big-endian", 3, 'X', "OpenALGetAudioData - Unsupported Format, must be little-endian PCM"},
        {"24-bit", 34, 24, "OpenALGetAudioData - Unsupported Format, must be 8 or 16 bit PCM"},
    };
    for (const auto& refusal : refusals) {
        std::vector<uint8_t> file = WavEncode16(stereo, 4, 2, 44100);
        file[refusal.offset] = refusal.value;
        const std::string path = AudioTestPath("get_refused.wav");
        WriteBytes(path, file);
        // Without this, a message left by the row before could satisfy the check.
        log.Clear();
        EXPECT_EQ(OpenALGetAudioData(path.c_str(), &size, &format, &rate), nullptr) << refusal.what;
        EXPECT_TRUE(log.Contains(refusal.message)) << refusal.what;
    }
    EXPECT_EQ(OpenALGetAudioData(AudioTestPath("get_missing.wav").c_str(), &size, &format, &rate), nullptr);
    EXPECT_TRUE(log.Contains("OpenALGetAudioData: AudioFileOpenURL FAILED"));
}

TEST(SoundObjectLinux, AttachQueryAndDestroyOnALoopbackDevice)
{
    OpenALLoopback openal;
    if (!openal.Ready())
        GTEST_SKIP() << "no OpenAL loopback device";
    LogCapture log;
    { SoundObjectLinux never; } // never given a source: nothing to do
    EXPECT_TRUE(log.Lines().empty());

    const int16_t samples[4410] = {};
    DataSound sound;
    // The size is given in bytes: 4410 samples of two bytes are 8820, a tenth of a second of
    // silence.
    sound.Fill(samples, AL_FORMAT_MONO16, sizeof samples, 44100);
    auto object = std::make_unique<SoundObjectLinux>();
    // A refused null sound leaves the object usable, as the attach after it shows.
    EXPECT_FALSE(object->AttachSound(nullptr));
    ASSERT_TRUE(object->AttachSound(&sound));
    ALfloat distance = 0.0f;
    alGetSourcef(object->GetSource(), AL_REFERENCE_DISTANCE, &distance);
    EXPECT_EQ(distance, 50.0f);
    EXPECT_FALSE(object->IsPlaying());
    alSourcePlay(object->GetSource()); // the game never does; a test may
    EXPECT_TRUE(object->IsPlaying());
    // Destroying the object while its source plays must stop the source first and then delete it.
    // The log shows both steps and no deletion error.
    object.reset();
    EXPECT_TRUE(log.Contains("SoundObject: destroying sound that is currently playing....."));
    EXPECT_TRUE(log.Contains("SoundObject: sound stopped, continuing"));
    EXPECT_FALSE(log.Contains("SoundObject: Error deleting source"));
}

TEST(BrannicEngineLinuxAudio, SoundLoaderFillsASlotAndSoundObjectsAttach)
{
    OpenALLoopback openal;
    if (!openal.Ready())
        GTEST_SKIP() << "no OpenAL loopback device";
    // The slash at the end is needed, because the documents folder below is made by plain joining
    // of strings.
    const std::string folder = std::string(QUARNBY_TEST_TMP) + "/";
    WriteConstantWav("engine_effect.wav", 441, 1000, 44100);
    {
        BrannicEngineLinux engine(folder, folder + "audio_docs"); // the engine of g_pEngine while it lives
        DataSound* sound = engine.DataLoadSoundFromBundle("audio_engine_effect", "wav");
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->GetLoadState(), kLoadLoaded);
        EXPECT_EQ(engine.GetDataSlot(0), sound);
        SoundObject* object = engine.CreateSoundObject(sound);
        ASSERT_NE(object, nullptr);
        // OpenAL never hands out 0 as the name of a source, so any other value means one was
        // created.
        EXPECT_NE(static_cast<SoundObjectLinux*>(object)->GetSource(), 0u);
        engine.DestroySoundObject(object);
        EXPECT_EQ(engine.DataLoadSoundFromBundle("audio_no_such_effect", "wav"), nullptr);
    }
}

TEST(LinuxAudio, EffectsVolumeWithoutADeviceIsZero)
{
    LinuxAudio audio(std::make_unique<SoftAudioKit>(nullptr, kRate));
    // Whether an effects context exists depends on the machine, so both outcomes are accepted:
    // with one the volume reads back as set, without one it is zero.
    if (audio.GetEffects()->HasContext()) {
        audio.SetSoundEffectsVolume(0.5f);
        EXPECT_FLOAT_EQ(audio.GetSoundEffectsVolume(), 0.5f);
    } else {
        EXPECT_EQ(audio.GetSoundEffectsVolume(), 0.0f);
    }
    LogCapture log;
    LinuxAudio::InterruptionListener(&audio, LinuxAudio::kInterruptionBegan);
    LinuxAudio::InterruptionListener(&audio, LinuxAudio::kInterruptionEnded);
    // Neither the null object nor the unknown code may crash or log anything, which is why exactly
    // two lines are expected.
    LinuxAudio::InterruptionListener(nullptr, 7);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Audio: Interruption began", "Audio: Interruption ended"}));
}

} // namespace
