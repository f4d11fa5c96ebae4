// soundgen OUTPUT_DIR STAMP: writes the game's 66 sound effects and its music
// tracks into the data folder, then the stamp file that tells the build
// they are all there.
#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"
#include "hud/framework/HudSoundFiles.h"
#include "tools/soundgen/sound_synth.h"
#include "tools/tool_files.h"

// Renders every effect, then every named music track, and writes each as its own file while
// collecting one line of text per file. The first failure ends the run with code 1, and a wrong
// argument count gives 2. The collected lines become the stamp, written last, so a run that fails
// earlier does not write it.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR STAMP\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    std::string listing;
    for (int id = 0; id < kHudSoundFileCount; ++id) {
        const HudSoundFile& file = g_aHudSoundFiles[id];
        const SynthSound sound = SynthEffect(id);
        std::vector<uint8_t> bytes;
        // The table's extension picks the format; whatever is not "wav" is encoded as Ogg.
        if (std::string(file.extension) == "wav") {
            const std::vector<int16_t> pcm = SynthToPcm16(sound, 0.89f);
            // The length is passed in frames, not samples: 44100 stereo samples are 22050 frames.
            bytes = WavEncode16(pcm.data(), pcm.size() / size_t(sound.channels), sound.channels, sound.rate);
        } else {
            bytes = SynthEncodeOgg(sound, 0.4f);
        }
        const std::string name = std::string(file.name) + "." + file.extension;
        // Empty bytes mean the encoder refused, and testing them first keeps an empty file from
        // being written.
        if (bytes.empty() || !ToolFileWrite(folder + name, bytes)) {
            std::fprintf(stderr, "soundgen: cannot write %s%s\n", folder.c_str(), name.c_str());
            return 1;
        }
        listing += "effect " + std::to_string(id) + " " + name + "\n";
    }
    for (int track = 0; track < kHudMusicFileCount; ++track) {
        const HudSoundFile& file = g_aHudMusicFiles[track];
        // Slots without a name are skipped but still counted, so the listing keeps the table's own
        // numbers.
        if (file.name == nullptr)
            continue;
        const std::vector<uint8_t> bytes = SynthEncodeOgg(SynthMusic(track), 0.2f);
        const std::string name = std::string(file.name) + "." + file.extension;
        if (bytes.empty() || !ToolFileWrite(folder + name, bytes)) {
            std::fprintf(stderr, "soundgen: cannot write %s%s\n", folder.c_str(), name.c_str());
            return 1;
        }
        listing += "music " + std::to_string(track) + " " + name + "\n";
    }
    if (!ToolFileWrite(argv[2], std::vector<uint8_t>(listing.begin(), listing.end()))) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
