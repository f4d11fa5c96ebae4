// The player's own music and movies on Linux. The library music player is
// the counterpart of a device's music library: the player's music folder
// (the documents' "Music" for a run on documents of its own, else
// $XDG_MUSIC_DIR or ~/Music), whose audio files, picked whole, play in name
// order in place of the game's music. The movie player plays a movie of the
// game data over the window through a decoder; a movie that is missing, or
// that no decoder can read, plays nothing and nothing is told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioKit.h"

class BrannicEngine;

// The music folder of a run with these documents.
std::string LinuxMusicFolder(const std::string& docsFolder);

class LinuxLibraryMusic {
public:
    // Plays on the kit it is given (not owned), from the folder.
    LinuxLibraryMusic(AudioKit* kit, std::string folder);
    ~LinuxLibraryMusic();

    // The picker: the library player stops, the engine's updates and drawing
    // pause while the folder is read, then resume; a folder with music
    // becomes the queue, plays from its first track and stops the game's
    // own music. A missing or empty folder is a cancelled pick: the game's
    // music plays on.
    void ShowMediaPicker(BrannicEngine& engine);
    void Pause();
    void Resume();
    bool IsPlaying();
    bool IsPlayingOrPaused();
    void SetVolume(float) {} // the library's volume is the player's own
    float GetVolume() const { return 1.0f; }
    void Update();           // a track that ended gives way to the next one

    const std::vector<std::string>& Queue() const { return m_Queue; }
    int CurrentTrack() const { return m_iCurrent; } // -1 when none plays

private:
    bool PlayTrack(int index);
    void Stop();

    AudioKit* m_pKit;
    std::string m_sFolder;
    std::vector<std::string> m_Queue;
    int m_iCurrent = -1;
    AudioSound m_Sound = 0;
    AudioChannel m_Channel = 0;
    bool m_bPaused = false;
};

// What the movie player needs of a movie file: pausing, its end, and
// stopping. Linux has no decoder built in: a movie that none can read is a
// movie player that cannot be made.
class LinuxMovieDecoder {
public:
    virtual ~LinuxMovieDecoder() = default;
    virtual void SetPaused(bool paused) = 0;
    virtual bool Finished() = 0; // ran out
    virtual void Stop() = 0;
};
using LinuxMovieDecoderFactory = std::unique_ptr<LinuxMovieDecoder> (*)(const std::string& path);

class LinuxMoviePlayer {
public:
    explicit LinuxMoviePlayer(LinuxMovieDecoderFactory factory = nullptr) : m_Factory(factory) {}

    // Plays name.extension of the game data folder; any movie playing is
    // dropped first. False when nothing plays.
    bool Play(BrannicEngine& engine, const char* name, const char* extension);
    // The finish handling of a movie that ran out, told to the engine once;
    // false when no movie plays.
    bool Stop(BrannicEngine& engine);
    bool IsPlaying() const { return m_pMovie != nullptr; }
    void Pause();
    void Resume();
    void Update(BrannicEngine& engine); // a movie that ran out ends

private:
    LinuxMovieDecoderFactory m_Factory;
    std::unique_ptr<LinuxMovieDecoder> m_pMovie;
};
