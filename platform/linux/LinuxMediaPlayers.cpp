// The library music player over the player's music folder, and the movie
// player with its decoder.
#include "platform/linux/LinuxMediaPlayers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/LinuxAudio.h"
#include "platform/linux/LinuxPaths.h"

std::string LinuxMusicFolder(const std::string& docsFolder)
{
    std::error_code error;
    // The folder counts as the run's own when it differs from the default, when the comparison
    // fails (as it does if neither folder exists), or when QUARNBY_DOCS is set, even if that names
    // the default folder.
    const bool ownDocuments =
        !std::filesystem::equivalent(docsFolder, LinuxDefaultDocumentsFolder(), error) || error
        || std::getenv("QUARNBY_DOCS") != nullptr;
    // A run on documents of its own (--docs, tests) keeps its music there too.
    if (ownDocuments)
        return docsFolder + "/Music";
    // Only an absolute path is taken; a relative or empty value falls through to HOME.
    if (const char* music = std::getenv("XDG_MUSIC_DIR"); music != nullptr && *music == '/')
        return music;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/Music";
    return docsFolder + "/Music";
}

// ---- The library music player ---------------------------------------------------------

namespace {
// The files our audio kit reads.
bool IsMusicFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of a UTF-8 name can be. ".OGG" and ".ogg" both pass.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ogg" || extension == ".wav";
}
} // namespace

LinuxLibraryMusic::LinuxLibraryMusic(AudioKit* kit, std::string folder) : m_pKit(kit), m_sFolder(std::move(folder)) {}

LinuxLibraryMusic::~LinuxLibraryMusic()
{
    Stop();
}

// Leaves m_Queue alone and clears only what belongs to the current track. The other methods read a
// channel of 0 as "no track".
void LinuxLibraryMusic::Stop()
{
    LinuxAudioDropTrack(m_pKit, &m_Sound, &m_Channel);
    m_iCurrent = -1;
    m_bPaused = false;
}

// Stops the current track first, even when the index then proves out of range, so false always
// means that nothing plays.
bool LinuxLibraryMusic::PlayTrack(int index)
{
    Stop();
    if (m_pKit == nullptr || index < 0 || index >= static_cast<int>(m_Queue.size()))
        return false;
    if (m_pKit->CreateStream(m_Queue[static_cast<size_t>(index)].c_str(), kAudioModeDefault, &m_Sound) != kAudioOk
        || m_pKit->PlaySound(m_Sound, false, &m_Channel) != kAudioOk) {
        DebugLog("Library Music: cannot play %s", m_Queue[static_cast<size_t>(index)].c_str());
        // The stream may have been created before PlaySound failed; Stop() drops it.
        Stop();
        return false;
    }
    // A looping track would never report its end, which Update() waits for to move on.
    m_pKit->SetMode(m_Channel, kAudioModeLoopOff);
    m_iCurrent = index;
    return true;
}

void LinuxLibraryMusic::ShowMediaPicker(BrannicEngine& engine)
{
    Stop();
    engine.PauseEngineUpdates(true);
    engine.PauseExternalUpdates(true);
    engine.PauseDraw(true);
    std::vector<std::string> picked;
    std::error_code error;
    // With the error_code a missing folder gives an empty range instead of an exception.
    // Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(m_sFolder, error))
        if (entry.is_regular_file(error) && IsMusicFile(entry.path()))
            picked.push_back(entry.path().string());
    // Directory order is unspecified. Sorting compares bytes, so "10.ogg" comes before "2.ogg" and
    // "B.ogg" before "a.ogg".
    std::sort(picked.begin(), picked.end());
    // Resumed before the result is looked at, so a cancelled pick cannot leave the engine paused.
    engine.PauseEngineUpdates(false);
    engine.PauseExternalUpdates(false);
    engine.PauseDraw(false);
    if (picked.empty()) {
        DebugLog("Library Music: no music in %s", m_sFolder.c_str());
        return;
    }
    // Replaced only by a pick that found music; after a cancelled one the old queue stays but is
    // silent, as Stop() ran above.
    m_Queue = std::move(picked);
    // A queue none of whose tracks plays leaves the game's music alone.
    for (int i = 0; i < static_cast<int>(m_Queue.size()); ++i)
        if (PlayTrack(i)) {
            engine.StopMusic();
            return;
        }
}

void LinuxLibraryMusic::Pause()
{
    if (m_Channel != 0 && !m_bPaused) {
        m_pKit->SetPaused(m_Channel, true);
        m_bPaused = true;
    }
}

void LinuxLibraryMusic::Resume()
{
    if (m_Channel != 0 && m_bPaused) {
        m_pKit->SetPaused(m_Channel, false);
        m_bPaused = false;
    }
}

bool LinuxLibraryMusic::IsPlaying()
{
    bool playing = false;
    // A failed query counts as not playing.
    return m_Channel != 0 && !m_bPaused && m_pKit->IsPlaying(m_Channel, &playing) == kAudioOk && playing;
}

bool LinuxLibraryMusic::IsPlayingOrPaused()
{
    return m_bPaused ? m_Channel != 0 : IsPlaying();
}

// The loop takes its start from m_iCurrent before PlayTrack() resets that to -1, and counts in a
// local from there: if track 2 ends and track 3 cannot be played, track 4 is tried next. A paused
// track is left alone, so it is not mistaken for one that ended.
void LinuxLibraryMusic::Update()
{
    if (m_Channel == 0 || m_bPaused)
        return;
    bool playing = false;
    if (m_pKit->IsPlaying(m_Channel, &playing) == kAudioOk && playing)
        return;
    // The next track that plays; after the last the player stops.
    for (int next = m_iCurrent + 1; next < static_cast<int>(m_Queue.size()); ++next)
        if (PlayTrack(next))
            return;
    Stop();
}

// ---- The movie player -----------------------------------------------------------------

bool LinuxMoviePlayer::Play(BrannicEngine& engine, const char* name, const char* extension)
{
    // Drops the old movie without the finish notice that Stop() sends to the engine.
    m_pMovie.reset();
    if (name == nullptr || extension == nullptr)
        return false;
    const std::string path = engine.GetResourcePath(name, extension);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false; // no such movie: nothing happens
    // Without a factory, the default, every movie that exists ends in the "no decoder" branch.
    m_pMovie = m_Factory != nullptr ? m_Factory(path) : nullptr;
    if (m_pMovie == nullptr) {
        DebugLog("Movie Player: no decoder reads %s", path.c_str());
        return false;
    }
    return true;
}

bool LinuxMoviePlayer::Stop(BrannicEngine& engine)
{
    if (m_pMovie == nullptr)
        return false;
    m_pMovie->Stop();
    // Cleared before the engine is told, so that during the notice IsPlaying() is already false,
    // and a second Stop() does not notify again.
    m_pMovie.reset();
    engine.NotifyMovieFinished();
    return true;
}

void LinuxMoviePlayer::Pause()
{
    if (m_pMovie != nullptr)
        m_pMovie->SetPaused(true);
}

void LinuxMoviePlayer::Resume()
{
    if (m_pMovie != nullptr)
        m_pMovie->SetPaused(false);
}

void LinuxMoviePlayer::Update(BrannicEngine& engine)
{
    if (m_pMovie != nullptr && m_pMovie->Finished())
        Stop(engine);
}
