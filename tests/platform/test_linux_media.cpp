// The player's own music and the movie player on Linux: the music folder,
// the pick that replaces the game's music, the queue, pausing; a movie that
// is missing or unreadable, and one whose end is told exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/Audio/SoftAudioKit.h"
#include "Shared/BrannicEngine2/IExternalObject.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxMediaPlayers.h"
#include "tests/audio/audio_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 1000;

// Each caller names its own folder, which is emptied first, so no track or movie of an earlier run
// is found.
fs::path FreshFolder(const char* name)
{
    fs::path folder = fs::path(QUARNBY_TEST_TMP) / "platform-media" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Writes a mono file of the given number of frames. At kRate, 100 frames last a tenth of a second.
void PutWav(const fs::path& path, int frames)
{
    std::vector<int16_t> samples(static_cast<size_t>(frames), 1000);
    WriteBytes(path.string(), WavEncode16(samples.data(), static_cast<size_t>(frames), 1, kRate));
}

// Counts the engine's notices of a finished movie.
class MovieWatcher : public IExternalObject {
public:
    void OnMovieFinished() override { ++finished; }
    int finished = 0;
};

// An engine with its own documents, whose game music counts its stops.
class MediaEngine : public BrannicEngineLinux {
public:
    MediaEngine(const fs::path& root) : BrannicEngineLinux((root / "data").string(), (root / "docs").string()) {}
    // Counts the call and then passes it on, so the engine still stops its music as usual.
    void StopMusic() override
    {
        ++musicStops;
        BrannicEngineLinux::StopMusic();
    }
    int musicStops = 0;
};

class LibraryMusicTest : public testing::Test {
protected:
    // The root folder is declared before the engine, because the engine's paths are built from it.
    LibraryMusicTest() : m_root(FreshFolder("library")), m_engine(m_root)
    {
        kit.Init(4);
        fs::create_directories(m_root / "music");
    }
    // The player gets a plain pointer to the fixture's kit. The tests keep the player in a local
    // variable, so it is gone before the kit is.
    std::unique_ptr<LinuxLibraryMusic> Player()
    {
        return std::make_unique<LinuxLibraryMusic>(&kit, (m_root / "music").string());
    }
    // Moves the playing track on by hand: the mixed samples are thrown away, and what counts is
    // that the frames are used up. The buffer needs two floats for each frame.
    void Mix(int frames)
    {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        kit.Mix(out.data(), frames);
    }

    fs::path m_root;
    MediaEngine m_engine;
    SoftAudioKit kit{nullptr, kRate};
};

} // namespace

TEST(LinuxMusicFolder, ARunOnItsOwnDocumentsKeepsItsMusicThere)
{
    const fs::path docs = FreshFolder("docs-music");
    EXPECT_EQ(LinuxMusicFolder(docs.string()), docs.string() + "/Music");
}

TEST_F(LibraryMusicTest, APickPlaysTheFolderInNameOrderInPlaceOfTheGamesMusic)
{
    // The files are written in reverse order of their names. The order of a directory listing is
    // not specified, so the queue has to be sorted by name to pass.
    PutWav(m_root / "music" / "b-second.wav", 100);
    PutWav(m_root / "music" / "a-first.wav", 100);
    std::ofstream(m_root / "music" / "notes.txt") << "not music";
    auto player = Player();
    player->ShowMediaPicker(m_engine);
    ASSERT_EQ(player->Queue().size(), 2u);
    EXPECT_EQ(fs::path(player->Queue()[0]).filename(), "a-first.wav");
    EXPECT_EQ(player->CurrentTrack(), 0);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(m_engine.musicStops, 1) << "the game's own music stops";
    // Each pause taken while picking must be lifted again, or the engine would stay frozen. The
    // three counters are therefore back at zero.
    EXPECT_EQ(m_engine.GetPauseEngineUpdates(), 0) << "the pauses of the pick are lifted";
    EXPECT_EQ(m_engine.GetPauseExternalUpdates(), 0);
    EXPECT_EQ(m_engine.GetPauseDraw(), 0);

    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    // A paused player no longer counts as playing but still holds its track, and this second query
    // tells that apart from having stopped.
    EXPECT_TRUE(player->IsPlayingOrPaused());
    player->Resume();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetVolume(), 1.0f);

    // The first track runs out: the second follows; after it the player stops.
    Mix(200);
    // The 200 mixed frames are more than the 100 of the first track. Update then finds it finished
    // and starts the next one.
    player->Update();
    EXPECT_EQ(player->CurrentTrack(), 1);
    EXPECT_TRUE(player->IsPlaying());
    Mix(200);
    player->Update();
    // With the queue used up, -1 stands for no current track.
    EXPECT_EQ(player->CurrentTrack(), -1);
    EXPECT_FALSE(player->IsPlayingOrPaused());
}

TEST_F(LibraryMusicTest, AnEmptyOrMissingFolderIsACancelledPick)
{
    auto player = Player();
    player->ShowMediaPicker(m_engine);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(m_engine.musicStops, 0) << "the game's music plays on";
    // The first pick found an empty folder, this one finds none. Both must leave the game's music
    // alone and the pause counter balanced.
    fs::remove_all(m_root / "music");
    player->ShowMediaPicker(m_engine);
    EXPECT_EQ(m_engine.musicStops, 0);
    EXPECT_EQ(m_engine.GetPauseDraw(), 0);
}

TEST_F(LibraryMusicTest, TheEngineHasAMusicPlayerOverItsMusicFolder)
{
    EXPECT_TRUE(m_engine.HasMusicPlayer());
    // This is the engine's own player, which looks in the engine's documents and not in the folder
    // the fixture created.
    ASSERT_NE(m_engine.GetLibraryMusic(), nullptr);
    EXPECT_FALSE(m_engine.IsLibraryMusicPlaying());
    EXPECT_FLOAT_EQ(m_engine.GetLibraryMusicVolume(), 1.0f);
    m_engine.ShowMediaPicker(); // the documents' Music folder does not exist
    EXPECT_EQ(m_engine.musicStops, 0);
}

// ---- Movies -----------------------------------------------------------------------------

namespace {

// The state is static because the player owns the decoder and may destroy it, while the tests
// still have to steer it and read it afterwards.
struct FakeMovie : public LinuxMovieDecoder {
    void SetPaused(bool paused) override { s_paused = paused; }
    bool Finished() override { return s_finished; }
    void Stop() override { ++s_stops; }
    static inline bool s_paused = false;
    static inline bool s_finished = false;
    static inline int s_stops = 0;
};

// The path is ignored, so any file that exists counts as a readable movie.
std::unique_ptr<LinuxMovieDecoder> MakeFakeMovie(const std::string&)
{
    return std::make_unique<FakeMovie>();
}

class MovieTest : public testing::Test {
protected:
    MovieTest() : m_root(FreshFolder("movie")), m_engine(m_root)
    {
        // The engine was built with this path before the folder existed. The movie only has to be
        // there when it is asked for.
        fs::create_directories(m_root / "data");
        std::ofstream(m_root / "data" / "intro.mov") << "a movie";
        m_engine.SetExternalSystemHandler(&watcher);
        // Static values outlive a test, so each test has to start from cleared ones.
        FakeMovie::s_paused = FakeMovie::s_finished = false;
        FakeMovie::s_stops = 0;
    }
    // The watcher is declared after the engine and destroyed before it, so the engine must let go
    // of it first.
    ~MovieTest() override { m_engine.ClearExternalSystemHandler(); }

    fs::path m_root;
    MediaEngine m_engine;
    MovieWatcher watcher;
};

} // namespace

TEST_F(MovieTest, AMissingOrUnreadableMoviePlaysNothingAndTellsNothing)
{
    // The engine's own player: no movie of that name, and no decoder on Linux.
    EXPECT_FALSE(m_engine.PlayMovie("nosuch", "mov", 0));
    // The file exists this time, but the engine's own player has no decoder for it. The answer is
    // the same as for a missing movie.
    EXPECT_FALSE(m_engine.PlayMovie("intro", "mov", 0));
    EXPECT_FALSE(m_engine.IsMoviePlaying());
    EXPECT_FALSE(m_engine.StopMovie());
    EXPECT_EQ(watcher.finished, 0);
}

TEST_F(MovieTest, StoppingTellsTheEndOnceAndASecondStopFails)
{
    LinuxMoviePlayer player(MakeFakeMovie);
    // A missing file is refused even though the fake decoder would accept any path.
    EXPECT_FALSE(player.Play(m_engine, "nosuch", "mov"));
    ASSERT_TRUE(player.Play(m_engine, "intro", "mov"));
    EXPECT_TRUE(player.IsPlaying());
    player.Pause();
    EXPECT_TRUE(FakeMovie::s_paused);
    player.Resume();
    EXPECT_FALSE(FakeMovie::s_paused);
    EXPECT_TRUE(player.Stop(m_engine));
    EXPECT_EQ(FakeMovie::s_stops, 1);
    EXPECT_EQ(watcher.finished, 1);
    // Nothing plays any more, so Stop returns false and the watcher is not told a second time.
    EXPECT_FALSE(player.Stop(m_engine));
    EXPECT_EQ(watcher.finished, 1);
}

TEST_F(MovieTest, AMovieThatRunsOutEndsAsAStoppedOneDoes)
{
    LinuxMoviePlayer player(MakeFakeMovie);
    ASSERT_TRUE(player.Play(m_engine, "intro", "mov"));
    // The decoder is not finished yet, so this update must leave the movie running.
    player.Update(m_engine);
    EXPECT_TRUE(player.IsPlaying());
    FakeMovie::s_finished = true;
    player.Update(m_engine);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(watcher.finished, 1);
    // Playing again drops the movie that plays, without telling its end.
    ASSERT_TRUE(player.Play(m_engine, "intro", "mov"));
    // The flag is still true from the movie that ran out above. Clearing it makes the one now
    // playing an unfinished movie when the next Play replaces it.
    FakeMovie::s_finished = false;
    ASSERT_TRUE(player.Play(m_engine, "intro", "mov"));
    // The count stays at 1 from the movie that ran out: being replaced is not reported as an end.
    EXPECT_EQ(watcher.finished, 1);
}
