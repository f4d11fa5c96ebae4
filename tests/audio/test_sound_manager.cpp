// The sound manager against a recording kit: squared volumes, instance
// limits, slot tables and their messages, the title track, the mixer state,
// range checks and the order of destruction; then once over the real mixer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioOutput.h"
#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "tests/audio/audio_fixture.h"
#include "tests/audio/recording_kit.h"
#include "tests/engine/log_capture.h"

namespace {

// Drives the sound manager and compares three things: the values it returns, the lines it logs and
// the calls that arrive at its kit. The fixture gives it a recording kit with every effect and
// nearly every music track created, so a test can start sounds at once. Tests end a sound by
// marking its channel in the kit, and the manager learns of it when it next asks. The tests
// outside the fixture build their own manager to watch its construction, its destruction or a real
// mix.
class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest()
    {
        auto owned = std::make_unique<RecordingKit>();
        // The pointer is taken before ownership moves to the manager, and it is good only as long
        // as the manager lives.
        kit = owned.get();
        manager = std::make_unique<SoundManager>(std::move(owned));
        for (int id = 0; id < kSoundEffectCount; ++id)
            manager->CreateSound(id, "effect", "ogg", 1);
        // Tracks 6 and 14 stay without a stream, for the tests of what a missing track does.
        for (int id = 0; id < kMusicTrackCount; ++id)
            if (id != 6 && id != 14)
                manager->CreateMusic(id, "track", "ogg", 1);
        // Drops the messages of the setup. The kit's calls are kept, so tests compare counts or
        // look for distinct names.
        log.Clear();
    }
    // The kit's record of the channel last started.
    RecordingKit::ChannelState& Last() { return kit->channels.rbegin()->second; }
    // Needs a channel to have been started, as there is no last entry in an empty map.
    AudioChannel LastChannel() { return kit->channels.rbegin()->first; }

    // Declared before the manager, so it is built first and destroyed last and also captures what
    // the manager logs in its destructor.
    LogCapture log;
    RecordingKit* kit = nullptr;
    std::unique_ptr<SoundManager> manager;
};

TEST_F(SoundManagerTest, VolumesAreSquaredButNotForInterfaceSounds)
{
    // Volume 0.5 reaches the kit as 0.5 x 0.5 = 0.25, while the pan passes through unchanged.
    manager->PlayOneShot(3, 0.5f, -0.25f);
    EXPECT_FLOAT_EQ(Last().volume, 0.25f);
    EXPECT_FLOAT_EQ(Last().pan, -0.25f);
    EXPECT_FALSE(Last().paused);

    EXPECT_EQ(manager->PlayMonitored(3, true, 0.5f, 0.0f), 0);
    EXPECT_FLOAT_EQ(Last().volume, 0.25f);
    EXPECT_EQ(Last().mode, uint32_t(kAudioModeLoopNormal));
    // Later changes are squared as well: 0.8 x 0.8 = 0.64. Slot 0 is the one returned by
    // PlayMonitored above.
    manager->SetMonitoredVolume(0, 0.8f);
    EXPECT_FLOAT_EQ(Last().volume, 0.64f);

    EXPECT_EQ(manager->PlayMusic(2, false, 1500, 0.5f, 0.0f), 0);
    EXPECT_FLOAT_EQ(Last().volume, 0.25f);
    EXPECT_EQ(Last().position, 1500u);

    // An interface sound keeps its 0.5 as given.
    EXPECT_TRUE(manager->PlayUISound(4, 37, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(Last().volume, 0.5f);
    EXPECT_FALSE(Last().paused);
}

TEST_F(SoundManagerTest, AFifthInstanceOfEffect17CutsOffTheOldest)
{
    for (int i = 0; i < 4; ++i)
        manager->PlayOneShot(17, 1.0f, 0.0f);
    // Read before the fifth start, which frees slot 0.
    const AudioChannel first = manager->GetOneShotSlot(0).channel;
    manager->PlayOneShot(17, 1.0f, 0.0f);
    EXPECT_TRUE(kit->channels[first].stopped);
    EXPECT_FALSE(manager->GetOneShotSlot(0).inUse);
    // The slot was chosen before the cut: the fifth plays in slot 4, the newest stamp.
    EXPECT_TRUE(manager->GetOneShotSlot(4).inUse);
    // Stamps count the starts from 0, so the fifth start carries 4. The oldest instance is the one
    // with the lowest stamp.
    EXPECT_EQ(manager->GetOneShotSlot(4).startStamp, 4);
    for (int slot = 1; slot < 4; ++slot)
        EXPECT_FALSE(kit->channels[manager->GetOneShotSlot(slot).channel].stopped) << slot;
}

TEST_F(SoundManagerTest, LimitZeroLetsOneInstancePlay)
{
    // A limit of zero does not silence effect 63; a new start cuts off the one before it.
    manager->PlayOneShot(63, 1.0f, 0.0f);
    const AudioChannel first = LastChannel();
    manager->PlayOneShot(63, 1.0f, 0.0f);
    EXPECT_TRUE(kit->channels[first].stopped);
    // Ends the second instance without a Stop call, so the single Stop counted below is the one
    // that cut off the first.
    kit->ended.insert(LastChannel());
    manager->PlayOneShot(63, 1.0f, 0.0f); // the second has ended: nothing to cut
    EXPECT_EQ(kit->Count("Stop"), 1);
}

TEST_F(SoundManagerTest, The129thOneShotFindsNoSlotUntilOneEnds)
{
    for (int i = 0; i < kOneShotSlotCount; ++i)
        manager->PlayOneShot(1, 1.0f, 0.0f);
    const int started = kit->Count("PlaySound");
    manager->PlayOneShot(1, 1.0f, 0.0f);
    // With the table full, the manager gives up before it asks the kit to play, so no channel is
    // started that nobody tracks.
    EXPECT_EQ(kit->Count("PlaySound"), started);
    EXPECT_EQ(log.Count("SoundManager: No Unmonitored sound slot available"), 1);

    // A channel that ends in the kit does not free its slot by itself. Update notices it, resets
    // the sound id to -1, and the next start takes slot 7 as the first free one.
    kit->ended.insert(manager->GetOneShotSlot(7).channel);
    EXPECT_EQ(manager->Update(), 0);
    EXPECT_FALSE(manager->GetOneShotSlot(7).inUse);
    EXPECT_EQ(manager->GetOneShotSlot(7).soundId, -1);
    manager->PlayOneShot(1, 1.0f, 0.0f);
    EXPECT_TRUE(manager->GetOneShotSlot(7).inUse);
}

TEST_F(SoundManagerTest, FullTablesAndFailedStartsGiveMinusOne)
{
    // Slots are handed out from 0 upwards, so the returned index equals the loop count until the
    // table is full.
    for (int i = 0; i < kMonitoredSlotCount; ++i)
        ASSERT_EQ(manager->PlayMonitored(2, false, 1.0f, 0.0f), i);
    EXPECT_EQ(manager->PlayMonitored(2, false, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: No Monitored sound slot available"));
    for (int i = 0; i < kMusicChannelCount; ++i)
        ASSERT_EQ(manager->PlayMusic(3, false, 0, 1.0f, 0.0f), i);
    EXPECT_EQ(manager->PlayMusic(3, false, 0, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: No Music slot available"));

    // One slot in each table is freed first, so the -1 that follows comes from the failing start
    // and not from a full table. The number in the messages is the kit's result code.
    manager->StopMonitored(5);
    manager->StopMusic(9);
    kit->failing["PlaySound"] = kAudioErrNoFreeChannel;
    EXPECT_EQ(manager->PlayMonitored(2, false, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: Monitored sound Play Sound audio error! (4)"));
    EXPECT_EQ(manager->PlayMusic(3, false, 0, 1.0f, 0.0f), -1);
    EXPECT_TRUE(log.Contains("SoundManager: Music Play Sound audio error! (4)"));
    // The failed start must not leave slot 5 taken.
    EXPECT_FALSE(manager->IsMonitoredPlaying(5));
}

TEST_F(SoundManagerTest, TitleTrackIsKeptEvenWhenItsStreamIsMissing)
{
    // Static, so that a lambda without captures can reach it; set to zero on the next line because
    // it would keep its value if the test ran again in the same process.
    static int restarts = 0;
    restarts = 0;
    SoundManager::SetTitleMusicCallback([](void*) { ++restarts; }, nullptr);
    EXPECT_EQ(manager->GetTitleMusicTrack(), 0);
    // Track 14 has no stream, so nothing plays and the result is -1, yet it becomes the title
    // track and the callback runs.
    EXPECT_EQ(manager->PlayMusic(14, true, 0, 1.0f, 0.0f), -1);
    EXPECT_EQ(manager->GetTitleMusicTrack(), 14);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(log.Contains("SoundManager: Music Play Sound (Slot empty) error!"));
    EXPECT_EQ(manager->PlayMusic(47, true, 0, 1.0f, 0.0f), 0);
    EXPECT_EQ(manager->GetTitleMusicTrack(), 47);
    EXPECT_EQ(restarts, 2);
    // The callback belongs to the class and not to this manager, so it would stay set for later
    // tests.
    SoundManager::SetTitleMusicCallback(nullptr, nullptr);
}

TEST_F(SoundManagerTest, SlotMessagesAndRangeChecks)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // manager as their argument.
        void (*call)(SoundManager&);
        const char* message; // null: nothing is logged
    };
    // Two rules show in these rows. Changing or stopping a slot outside its table is ignored
    // silently, while a slot within the table that is free logs a message. Starting, creating or
    // asking about a bad id logs a message too.
    const Case cases[] = {
        {"music volume, channel 40", [](SoundManager& m) { m.SetMusicVolume(40, 1.0f); }, nullptr},
        {"music volume, free channel 3", [](SoundManager& m) { m.SetMusicVolume(3, 1.0f); },
         "SoundManager: Music Set Volume (Slot empty) error!"},
        {"music pan, channel -1", [](SoundManager& m) { m.SetMusicPan(-1, 0.0f); }, nullptr},
        {"music frequency, free", [](SoundManager& m) { m.SetMusicFrequency(3, 100); },
         "SoundManager: Music Set Frequency (Slot empty) error!"},
        {"monitored volume, slot 128", [](SoundManager& m) { m.SetMonitoredVolume(128, 1.0f); }, nullptr},
        {"monitored pan, free", [](SoundManager& m) { m.SetMonitoredPan(0, 0.0f); },
         "SoundManager: Monitored sound Set Pan (Slot empty) error!"},
        {"stop monitored, free", [](SoundManager& m) { m.StopMonitored(1); },
         "SoundManager: Monitored sound Stop (Slot empty) error!"},
        {"stop monitored, slot 500", [](SoundManager& m) { m.StopMonitored(500); }, nullptr},
        {"ui volume, free", [](SoundManager& m) { m.SetUIVolume(2, 1.0f); },
         "SoundManager: Set UISetVolume (Slot empty) error!"},
        {"ui sound, channel 9", [](SoundManager& m) { m.PlayUISound(9, 1, 1.0f, 0.0f); },
         "SoundManager: Play UISound (Slot empty) error!"},
        {"one-shot of effect 66", [](SoundManager& m) { m.PlayOneShot(66, 1.0f, 0.0f); },
         "SoundManager: Play Sound (Slot empty) error!"},
        {"one-shot of effect -5", [](SoundManager& m) { m.PlayOneShot(-5, 1.0f, 0.0f); },
         "SoundManager: Play Sound (Slot empty) error!"},
        {"track length of 48", [](SoundManager& m) { m.GetMusicTrackLength(48); },
         "SoundManager: Music Get Track Length (No Data) error!"},
        {"track frequency of 6", [](SoundManager& m) { m.GetMusicTrackFrequency(6); },
         "SoundManager: Music Get Track Frequency (No Data) error!"},
        {"create sound 70", [](SoundManager& m) { m.CreateSound(70, "x", "ogg", 1); },
         "SoundManager: Create Sound (Bad id) error! (70)"},
        {"remove music 99", [](SoundManager& m) { m.RemoveMusic(99); }, nullptr},
    };
    for (const Case& c : cases) {
        log.Clear();
        // The setup's calls are still in the list, so the check below compares with this size. No
        // row may reach the kit.
        const size_t calls = kit->calls.size();
        c.call(*manager);
        // The whole log is compared, so an extra line fails the case just as a missing one does.
        if (c.message == nullptr)
            EXPECT_TRUE(log.Lines().empty()) << c.what;
        else
            EXPECT_EQ(log.Lines(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(kit->calls.size(), calls) << c.what;
    }
    // A channel outside the table and a free one within it give the same -1.
    EXPECT_EQ(manager->GetPlayingMusicPosition(40), -1);
    EXPECT_EQ(manager->GetPlayingMusicPosition(3), -1);
    EXPECT_FALSE(manager->IsMonitoredPlaying(-1));
}

TEST_F(SoundManagerTest, ModesQueriesAndTrackFacts)
{
    const int channel = manager->PlayMusic(5, false, 0, 1.0f, 0.0f);
    // The unknown value is named in the message and the channel ends up in the default mode.
    manager->SetMusicMode(channel, 5);
    EXPECT_TRUE(log.Contains("SoundManager: Set Mode (Unknown mode) error! (5)"));
    EXPECT_EQ(Last().mode, uint32_t(kAudioModeDefault));
    manager->SetMusicPosition(channel, 2500);
    EXPECT_EQ(manager->GetPlayingMusicPosition(channel), 2500);
    manager->SetMusicFrequency(channel, 11025);
    EXPECT_FLOAT_EQ(Last().frequency, 11025.0f);
    EXPECT_EQ(manager->GetMusicTrackLength(5), 61000);
    EXPECT_EQ(manager->GetMusicTrackFrequency(5), 22050);
    // The kit still writes 61000 before it returns this error, so the expected 0 shows that the
    // manager discards the length of a failed call.
    kit->failing["GetSoundLength"] = kAudioErrFormat;
    EXPECT_EQ(manager->GetMusicTrackLength(5), 0);
    EXPECT_TRUE(log.Contains("SoundManager: Music Get Track Length audio error! (3)"));
    // No Update follows, so both queries must notice the ended channel themselves.
    kit->ended.insert(LastChannel());
    EXPECT_FALSE(manager->IsMusicPlaying(channel));
    EXPECT_EQ(manager->GetPlayingMusicPosition(channel), -1);
}

TEST_F(SoundManagerTest, CreatingTwiceKeepsTheFirstSound)
{
    // The setup has already filled id 4. The second request is refused before the kit is asked for
    // a file, and the id must be removed before it can be used again.
    manager->CreateSound(4, "other", "ogg", 1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Create Sound (Slot already used) error!"});
    manager->CreateMusic(0, "other", "ogg", 1);
    EXPECT_TRUE(log.Contains("Create Music (Slot already used) error!"));
    EXPECT_EQ(kit->Count("CreateSound other"), 0);

    manager->RemoveSound(4);
    // An unknown type is reported but does not stop the creation. The recorded call shows the path
    // as name, dot and extension, followed by the mode, here 0.
    manager->CreateSound(4, "other", "wav", 7);
    EXPECT_TRUE(log.Contains("SoundManager: Create Sound (Unknown type) error! (7)"));
    EXPECT_EQ(kit->Count("CreateSound other.wav 0"), 1);
    manager->RemoveSound(4);
    // Type 2 asks for mode 16 and is followed by a distance call. The count of one below also
    // shows that no sound created earlier, of type 1 or 7, made such a call.
    manager->CreateSound(4, "spatial", "ogg", 2);
    EXPECT_EQ(kit->Count("CreateSound spatial.ogg 16"), 1);
    EXPECT_EQ(kit->Count("Set3DMinMaxDistance"), 1);
}

TEST_F(SoundManagerTest, MixerReachesTheKitOncePerChange)
{
    // The first resume on a new manager does reach the kit, so the mixer does not count as running
    // from the start. Repeating the state already held neither calls the kit nor logs.
    manager->ResumeMixer();
    EXPECT_TRUE(log.Contains("SoundManager: Mixer resumed"));
    manager->ResumeMixer();
    EXPECT_EQ(kit->Count("MixerResume"), 1);
    manager->SuspendMixer();
    manager->SuspendMixer();
    EXPECT_EQ(kit->Count("MixerSuspend"), 1);
    EXPECT_EQ(log.Count("SoundManager: Mixer suspended"), 1);
}

TEST_F(SoundManagerTest, StopAllOneShotsFreesThePlayingOnes)
{
    manager->PlayOneShot(1, 1.0f, 0.0f);
    manager->PlayOneShot(2, 1.0f, 0.0f);
    // No Update runs here, so the slots must be freed by this call itself.
    manager->StopAllOneShots();
    EXPECT_FALSE(manager->GetOneShotSlot(0).inUse);
    EXPECT_FALSE(manager->GetOneShotSlot(1).inUse);
}

TEST(SoundManager, DestructionClearsThePointerFirstAndReleasesEverything)
{
    LogCapture log;
    auto owned = std::make_unique<RecordingKit>();
    RecordingKit* kit = owned.get();
    auto manager = std::make_unique<SoundManager>(std::move(owned));
    EXPECT_EQ(g_pSoundManager, manager.get());
    // The full list is compared, so this fixes the order of the start-up calls as well as the 512
    // channels asked for.
    EXPECT_EQ(kit->calls, (std::vector<std::string>{"Init 512", "DebugInitialize", "Set3DSettings"}));
    manager->CreateSound(0, "a", "ogg", 1);
    manager->CreateMusic(0, "b", "ogg", 1);
    bool cleared = false;
    // The kit is destroyed along with the manager, so its answer is written to a local that
    // outlives both.
    kit->clearedAtClose = &cleared;
    log.Clear();
    // The global pointer must be cleared before the kit is closed, so that code running during the
    // close finds no half-destroyed manager.
    manager.reset();
    EXPECT_TRUE(cleared);
    EXPECT_EQ(g_pSoundManager, nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"SoundManager: Removing Sounds", "SoundManager: Removing Moosic",
                                                     "SoundManager: close system", "SoundManager: release system"}));
}

// Who hears the manager: a kit handed in (a test may mix it), and the kit it
// makes itself only over an output that plays; the default output of a run
// without a window is the null one, which nothing mixes.
TEST(SoundManager, IsHeardOnlyWhereItsSoundReachesSomeone)
{
    LogCapture log;
    ASSERT_EQ(AudioOutputGetDefault(), AudioOutputKind::Null);
    {
        // Each manager lives in its own block, because the constructor sets one global pointer
        // that the destructor clears again.
        SoundManager manager;
        EXPECT_FALSE(manager.IsHeard());
    }
    {
        // This kit has no output, and a kit built the same way below says that its output does not
        // play. The manager counts as heard all the same, because the kit was handed in.
        SoundManager manager(std::make_unique<SoftAudioKit>(nullptr, 8000));
        EXPECT_TRUE(manager.IsHeard());
    }
    {
        SoundManager manager(std::make_unique<RecordingKit>());
        EXPECT_TRUE(manager.IsHeard());
    }
    SoftAudioKit silent(AudioOutputCreate(AudioOutputKind::Null), 8000);
    EXPECT_FALSE(silent.OutputPlays());
    SoftAudioKit none(nullptr, 8000);
    EXPECT_FALSE(none.OutputPlays());
}

TEST(SoundManager, APlayedWavReachesTheMix)
{
    LogCapture log;
    auto owned = std::make_unique<SoftAudioKit>(nullptr, 8000);
    SoftAudioKit* kit = owned.get();
    SoundManager manager(std::move(owned));
    // The file has the mixer's rate, so its 800 samples last exactly 800 mixed frames.
    WriteConstantWav("manager_tone.wav", 800, 16384, 8000);
    // The path is given without its extension, which the manager adds from the next argument.
    manager.CreateSound(5, AudioTestPath("manager_tone").c_str(), "wav", 1);
    manager.PlayOneShot(5, 0.5f, 1.0f);
    std::vector<float> out(2 * 400);
    kit->Mix(out.data(), 400);
    EXPECT_FLOAT_EQ(out[0], 0.0f);                // panned right
    EXPECT_FLOAT_EQ(out[1], 0.5f * 0.25f);        // half-scale samples at volume 0.5 squared
    // These 400 frames use up the last of the 800 samples. The channel ends only when the mixer
    // asks for a further frame, so the update still finds it playing and keeps the slot.
    kit->Mix(out.data(), 400);
    manager.Update();
    EXPECT_TRUE(manager.GetOneShotSlot(0).inUse); // the last sample has just been mixed
    // One frame past the end is enough to end the channel, and the update after it frees the slot.
    kit->Mix(out.data(), 1);
    manager.Update();
    EXPECT_FALSE(manager.GetOneShotSlot(0).inUse); // ended, freed by the update
}

} // namespace
