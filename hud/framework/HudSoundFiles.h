// The game's sound effects and music tracks by sound-manager id: the files
// the HUD's resources load at start-up and the sound generator writes.
#pragma once

struct HudSoundFile {
    const char* name;      // null: the id stays empty
    const char* extension;
};

constexpr int kHudSoundFileCount = 66;
constexpr int kHudMusicFileCount = 48;

extern const HudSoundFile g_aHudSoundFiles[kHudSoundFileCount];
extern const HudSoundFile g_aHudMusicFiles[kHudMusicFileCount];

class SoundManager;

// Creates every sound effect (two-dimensional) and music stream of the
// tables in the sound manager; a slot already in use is reported and left.
void HudSoundFilesCreate(SoundManager& sounds);
void HudSoundFilesRelease(SoundManager& sounds);
