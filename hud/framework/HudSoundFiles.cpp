// Sound effects and music by id. The six coaster recordings (52-57) are
// named by us; all the others are the names the HUD has always loaded.
#include "hud/framework/HudSoundFiles.h"

#include "Shared/BrannicEngine2/Audio/SoundManager.h"

// Maps sound-manager ids to file names and creates or removes the sounds and music as a group. An
// entry's position in its table is its id, so inserting or removing a row in the middle would
// shift every later id; the trailing numbers are only an aid for the reader. HudSoundFilesCreate
// walks both tables, and HudSoundFilesRelease empties the manager again. The resource manager
// calls the first from StartUp and the second from its destructor.
const HudSoundFile g_aHudSoundFiles[kHudSoundFileCount] = {
    {"CLIMB4", "ogg"},                   // 0
    {"TRACKS1", "ogg"},                  // 1
    {"TRACKS3", "ogg"},                  // 2
    {"COASTER4", "ogg"},                 // 3
    {"BCLICK2", "ogg"},                  // 4
    {"BRELESE1", "ogg"},                 // 5
    {"BUILDLAN", "ogg"},                 // 6
    {"COASTER2", "ogg"},                 // 7
    {"COASTER3", "ogg"},                 // 8
    {"COASTER5", "ogg"},                 // 9
    {"COASTER7", "ogg"},                 // 10
    {"COASTER8", "ogg"},                 // 11
    {"TRACKS2", "ogg"},                  // 12
    {"BUY1", "ogg"},                     // 13
    {"EXPLOS1", "ogg"},                  // 14
    {"SPLOSH1", "ogg"},                  // 15
    {"BSPLASH2", "ogg"},                 // 16
    {"SSPLASH1", "ogg"},                 // 17
    {"STEAMWH6", "ogg"},                 // 18
    {"train+steamwhistle", "ogg"},       // 19
    {"coaster_splash1", "ogg"},          // 20
    {"kart4", "ogg"},                    // 21
    {"Rocket_launch1", "ogg"},           // 22
    {"Rocket_launch2", "ogg"},           // 23
    {"Vomit1", "ogg"},                   // 24
    {"Vomit2", "ogg"},                   // 25
    {"Vomit3", "ogg"},                   // 26
    {"Vomit4", "ogg"},                   // 27
    {"Rain4_stereo", "ogg"},             // 28
    {"Thunder1", "ogg"},                 // 29
    {"Thunder2", "ogg"},                 // 30
    {"Train_tracks", "ogg"},             // 31
    {"Water_river", "ogg"},              // 32
    {"Balloonpop2", "ogg"},              // 33
    {"Metal_Hammer3", "ogg"},            // 34
    {"Screams1", "ogg"},                 // 35
    {"toilet3", "ogg"},                  // 36
    {"BCLICK3", "ogg"},                  // 37
    {"duck2", "ogg"},                    // 38
    {"warning1", "ogg"},                 // 39
    {"window1", "ogg"},                  // 40
    {"Laugh6", "ogg"},                   // 41
    {"Laugh8", "ogg"},                   // 42
    {"Laugh17", "ogg"},                  // 43
    {"Applause", "ogg"},                 // 44
    {"Horror_effect3", "ogg"},           // 45
    {"Scream_3", "ogg"},                 // 46
    {"Scream_2", "ogg"},                 // 47
    {"airbrakes4", "ogg"},               // 48
    {"airbrakes3", "ogg"},               // 49
    {"error_1", "ogg"},                  // 50
    {"airbrakes2a", "ogg"},              // 51
    {"coaster_lift1", "ogg"},            // 52 lift hill
    {"coaster_lift2", "ogg"},            // 53 lift hill
    {"coaster_run1", "ogg"},             // 54 running coaster
    {"coaster_lift3", "ogg"},            // 55 lift hill
    {"coaster_lift4", "ogg"},            // 56 lift hill
    {"coaster_run2", "wav"},             // 57 running coaster
    {"Scream_1a", "ogg"},                // 58
    {"bell5_streetcar_double_2", "ogg"}, // 59
    {"doorcreak6", "ogg"},               // 60
    {"doorcreak6r", "ogg"},              // 61
    {"portcullis1", "ogg"},              // 62
    {"BUILDLANREV", "ogg"},              // 63
    {"Camera_Shutter", "ogg"},           // 64
    {"tutorial_hint", "ogg"},            // 65
};

// Ids 6, 12, 36 and 37 are empty and must keep their null rows, since without the one at 6 "css11"
// would move from id 7 to 6. The number in a file name is not its id: "css4" is id 0 and "css3" is
// id 13.
const HudSoundFile g_aHudMusicFiles[kHudMusicFileCount] = {
    {"css4", "ogg"},  {"css5", "ogg"},  {"css6", "ogg"},  {"css7", "ogg"},  // 0-3
    {"css8", "ogg"},  {"css9", "ogg"},  {nullptr, nullptr}, {"css11", "ogg"}, // 4-7
    {"css12", "ogg"}, {"css13", "ogg"}, {"css14", "ogg"}, {"css15", "ogg"}, // 8-11
    {nullptr, nullptr}, {"css3", "ogg"}, {"css17", "ogg"}, {"css18", "ogg"}, // 12-15
    {"css19", "ogg"}, {"css20", "ogg"}, {"css21", "ogg"}, {"css22", "ogg"}, // 16-19
    {"css23", "ogg"}, {"css24", "ogg"}, {"css25", "ogg"}, {"css26", "ogg"}, // 20-23
    {"css27", "ogg"}, {"css28", "ogg"}, {"css29", "ogg"}, {"css30", "ogg"}, // 24-27
    {"css31", "ogg"}, {"css32", "ogg"}, {"css33", "ogg"}, {"css34", "ogg"}, // 28-31
    {"css35", "ogg"}, {"css36", "ogg"}, {"css37", "ogg"}, {"css38", "ogg"}, // 32-35
    {nullptr, nullptr}, {nullptr, nullptr}, {"css39", "ogg"}, {"css40", "ogg"}, // 36-39
    {"css41", "ogg"}, {"css42", "ogg"}, {"css43", "ogg"}, {"css44", "ogg"}, // 40-43
    {"css45", "ogg"}, {"css46", "ogg"}, {"css2", "ogg"},  {"css17_2", "ogg"}, // 44-47
};

// Sounds and music are numbered separately, each from 0: id 0 is "CLIMB4" as a sound and "css4" as
// music. A caller must therefore know which kind an id belongs to.
void HudSoundFilesCreate(SoundManager& sounds)
{
    // Passed for the music as well as for the sound effects.
    constexpr int kTwoDimensional = 1;
    // Runs over the declared count, 66, not over the rows written. If the table had fewer rows,
    // the language would fill the rest with null names, and the test below would skip them.
    for (int id = 0; id < kHudSoundFileCount; ++id)
        if (g_aHudSoundFiles[id].name != nullptr)
            sounds.CreateSound(id, g_aHudSoundFiles[id].name, g_aHudSoundFiles[id].extension, kTwoDimensional);
    // The same walk over the 48 music rows; the four empty ones make no call, so 44 tracks are
    // requested.
    for (int id = 0; id < kHudMusicFileCount; ++id)
        if (g_aHudMusicFiles[id].name != nullptr)
            sounds.CreateMusic(id, g_aHudMusicFiles[id].name, g_aHudMusicFiles[id].extension, kTwoDimensional);
}

// Works without the tables: it asks the manager to drop all its sounds and music, including any
// that were not created from here.
void HudSoundFilesRelease(SoundManager& sounds)
{
    sounds.RemoveAllSounds();
    sounds.RemoveAllMusic();
}
