// Feeds arbitrary bytes to the track design loader and to the design index.
// The first byte picks: bit 0 clear, the rest is a ".td6" file (with bit 1 the
// target appends the checksum that makes it pass, so the decoder is reached);
// bit 0 set, it is "tracks.idx", whose lists are then built and read. A design
// that loads must write and load again to the very same record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/constants.h"
#include "core/rides/track_design.h"
#include "fuzz_env.h"

namespace {
std::filesystem::path s_Folder;

void SetUpOnce()
{
    if (g_pCoreFileSystem != nullptr)
        return;
    s_Folder = FuzzCoreSetUp("track_design").docs;
}

void LoadDesign(const uint8_t* body, size_t length, bool withChecksum)
{
    std::vector<uint8_t> file(body, body + length);
    if (withChecksum) {
        const uint32_t sum = TrackDesignChecksum(body, length) - kTrackDesignMarker;
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<uint8_t>(sum >> (8 * i)));
    }
    FuzzWriteFile(s_Folder / "fuzz.td6", file.data(), file.size());
    if (TrackDesignLoad(CoreFolderDocuments, "fuzz.td6") == 0)
        return;
    TrackDesignSceneryOffset(g_TrackDesign);
    static TrackDesign s_Loaded;
    s_Loaded = g_TrackDesign;
    if (TrackDesignWriteFile(CoreFolderDocuments, "again.td6") != 1
        || TrackDesignLoad(CoreFolderDocuments, "again.td6") != 1
        || std::memcmp(&s_Loaded, &g_TrackDesign, sizeof s_Loaded) != 0)
        __builtin_trap();
}

// Each name of the lists is read to its end, where the sanitizers see it.
volatile size_t s_NameLength;

void LoadIndex(const uint8_t* body, size_t length, int rideType)
{
    FuzzWriteFile(s_Folder / "tracks.idx", body, length);
    if (TrackDesignIndexLoad() == 0)
        return;
    for (int list = 0; list < 2; ++list) {
        const int count = list == 0 ? TrackDesignListBuildUser() : TrackDesignListBuild(rideType, 0);
        for (int i = 0; i <= count; ++i) {
            s_NameLength = std::strlen(TrackDesignListGetName(i));
            TrackDesignListGetValue(i);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    if (size < 1 || size > (1u << 20))
        return 0;
    if ((data[0] & 1) == 0)
        LoadDesign(data + 1, size - 1, (data[0] & 2) != 0);
    else
        LoadIndex(data + 1, size - 1, data[0] >> 1);
    return 0;
}
