// Track designs: the current design record and its ".td6" files.
//
//   1. The record and the lists of its variable area
//   2. Loading (every format version) and writing (version 2)
#include "core/rides/track_design.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "core/base/draw_seam.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/rides/track_tables.h"

TrackDesign g_TrackDesign;
char g_szTrackDesignName[256];

// ---- 1. The record and its lists ------------------------------------------------------------

namespace {

constexpr size_t kPieceListLimit = kTrackDesignAreaOffset + kTrackDesignMaxPieces * sizeof(TrackDesignPieceEntry);

const uint8_t* Bytes(const TrackDesign& design) { return reinterpret_cast<const uint8_t*>(&design); }

bool IsMaze(const TrackDesign& design) { return design.rideType == kMazeRideType; }

// The record offset of a list's end mark: the first entry (of `size` bytes from
// `start`) that `isEnd` accepts, looking no further than `limit` (the mark's
// last byte included); kTrackDesignSize when there is none.
template <typename IsEnd>
size_t FindListEnd(const TrackDesign& design, size_t start, size_t size, size_t markSize, size_t limit, IsEnd isEnd)
{
    const uint8_t* bytes = Bytes(design);
    for (size_t at = start; at + markSize <= limit; at += size)
        if (isEnd(bytes + at))
            return at;
    return kTrackDesignSize;
}

size_t PieceListEnd(const TrackDesign& design)
{
    return FindListEnd(design, kTrackDesignAreaOffset, sizeof(TrackDesignPieceEntry), 1, kPieceListLimit + 1,
                       [](const uint8_t* entry) { return entry[0] == kTrackDesignListEnd; });
}

size_t MazeListEnd(const TrackDesign& design)
{
    return FindListEnd(design, kTrackDesignAreaOffset, sizeof(TrackDesignMazeEntry), 4, kTrackDesignSize,
                       [](const uint8_t* entry) { return (entry[0] | entry[1] | entry[2] | entry[3]) == 0; });
}

} // namespace

size_t TrackDesignEntrancesOffset(const TrackDesign& design)
{
    if (IsMaze(design)) {
        const size_t end = MazeListEnd(design);
        return end == kTrackDesignSize ? end : end + sizeof(TrackDesignMazeEntry);
    }
    const size_t end = PieceListEnd(design);
    return end == kTrackDesignSize ? end : end + 1;
}

size_t TrackDesignSceneryOffset(const TrackDesign& design)
{
    const size_t entrances = TrackDesignEntrancesOffset(design);
    if (IsMaze(design) || entrances == kTrackDesignSize)
        return entrances;
    const size_t end = FindListEnd(design, entrances, sizeof(TrackDesignEntranceEntry), 1, kTrackDesignSize,
                                   [](const uint8_t* entry) { return entry[0] == kTrackDesignListEnd; });
    return end == kTrackDesignSize ? end : end + 1;
}

bool TrackDesignHasScenery(const TrackDesign& design)
{
    const size_t at = TrackDesignSceneryOffset(design);
    return at + sizeof(TrackDesignSceneryEntry) <= kTrackDesignSize
        && reinterpret_cast<const uint8_t*>(&design)[at] != kTrackDesignListEnd;
}

namespace {

// Every list of the area ends inside the record, and within the format's
// counts: so that whatever walks a loaded design stays inside it.
bool ListsAreSound(const TrackDesign& design)
{
    const size_t scenery = TrackDesignSceneryOffset(design);
    if (scenery == kTrackDesignSize)
        return false;
    const size_t sceneryLimit = scenery + kTrackDesignMaxScenery * sizeof(TrackDesignSceneryEntry) + 1;
    return FindListEnd(design, scenery, sizeof(TrackDesignSceneryEntry), 1,
                       sceneryLimit < kTrackDesignSize ? sceneryLimit : kTrackDesignSize,
                       [](const uint8_t* entry) { return entry[0] == kTrackDesignListEnd; }) != kTrackDesignSize;
}

// ---- 2. Loading and writing --------------------------------------------------------------------

// Bytes of the file's body, by format version: the head (0-31), the last 20
// colour pairs (32-71, version 2 only), the middle (72-95), the block that
// holds bytes 96-162 (version 1 stores 140 bytes of which the first 67 count),
// and the variable area.
constexpr uint32_t kHeadSize = 32;
constexpr uint32_t kLateColoursSize = 40;
constexpr uint32_t kMiddleOffset = 72;
constexpr uint32_t kMiddleSize = 24;
constexpr uint32_t kBlockOffset = 96;
constexpr uint32_t kBlockSize = 67;
constexpr uint32_t kOldBlockSize = 140;

bool ReadInto(uint8_t* out, uint32_t length) { return TrackDesignReadBytes(out, length) == length; }

// A design may hold pieces its ride type draws nothing for (a damaged or
// foreign file): it loads, and its preview draws the others; the pieces are
// refused when it is built.
void WarnOfUndrawnPieces(const TrackDesign& design, const char* fileName)
{
    if (IsMaze(design))
        return;
    const size_t end = PieceListEnd(design);
    int undrawn = 0;
    int first = -1;
    for (size_t at = kTrackDesignAreaOffset; at < end; at += sizeof(TrackDesignPieceEntry)) {
        const int stored = Bytes(design)[at];
        const int trackType = stored == kTrackDesignStoredType255 ? 255 : stored;
        const bool inverted = (Bytes(design)[at + 1] & kTrackDesignPieceInverted) != 0;
        if (!g_DrawSeam.trackPieceDrawn(design.rideType, trackType, inverted)) {
            first = first < 0 ? trackType : first;
            ++undrawn;
        }
    }
    if (undrawn > 0)
        DebugLogWarning("TrackDesign: %s holds %d pieces its ride type %d draws nothing for (the first of track type %d)",
                        fileName, undrawn, design.rideType, first);
}

// Decodes the loaded body into design. False, with a log line, for a body
// that ends early, runs on past the record, or holds what no design holds.
bool Decode(TrackDesign* design, const char* fileName)
{
    uint8_t* bytes = reinterpret_cast<uint8_t*>(design);
    std::memset(bytes, 0, sizeof *design);
    if (!ReadInto(bytes, kHeadSize)) {
        DebugLog("TrackDesign: %s ends early", fileName);
        return false;
    }
    const int version = TrackDesignVersionOf(*design);
    if (version > kTrackDesignVersion) {
        DebugLog("TrackDesign: %s is of format version %d", fileName, version);
        return false;
    }
    uint8_t oldBlock[kOldBlockSize];
    bool whole = (version < 2 || ReadInto(bytes + kHeadSize, kLateColoursSize))
                 && ReadInto(bytes + kMiddleOffset, kMiddleSize);
    if (whole && version == 1) {
        whole = ReadInto(oldBlock, kOldBlockSize);
        std::memcpy(bytes + kBlockOffset, oldBlock, kBlockSize);
    } else if (whole && version == 2) {
        whole = ReadInto(bytes + kBlockOffset, kBlockSize);
    }
    whole = whole && ReadInto(design->area, kTrackDesignAreaSize);
    if (!whole) {
        DebugLog("TrackDesign: %s ends early", fileName);
        return false;
    }
    if (!TrackDesignBodyFinished()) {
        DebugLog("TrackDesign: %s holds more than one design", fileName);
        return false;
    }
    if (design->rideType >= kRideTypeTableSize) {
        DebugLog("TrackDesign: %s names ride type %d", fileName, design->rideType);
        return false;
    }
    // Older versions carry no entrance or scenery list: everything after the
    // track's own list reads as ended lists.
    if (version < 2) {
        const size_t entrances = TrackDesignEntrancesOffset(*design);
        if (entrances != kTrackDesignSize)
            std::memset(bytes + entrances, kTrackDesignListEnd, kTrackDesignSize - entrances);
    }
    if (!ListsAreSound(*design)) {
        DebugLog("TrackDesign: %s has a list without its end", fileName);
        return false;
    }
    const uint8_t highestOption = RideTypeHighestOperationValue(design->rideType);
    if (design->operationOption > highestOption)
        design->operationOption = highestOption;
    WarnOfUndrawnPieces(*design, fileName);
    return true;
}

// The record laid out as its format version stores it (a design of an older
// version that was loaded is written back in its own version, which loads
// again to the same record). Returns the length.
uint32_t Serialise(const TrackDesign& design, uint8_t* out)
{
    const uint8_t* bytes = Bytes(design);
    const int version = TrackDesignVersionOf(design);
    uint32_t at = 0;
    auto put = [&](const uint8_t* from, uint32_t length) {
        std::memcpy(out + at, from, length);
        at += length;
    };
    put(bytes, kHeadSize);
    if (version >= 2)
        put(bytes + kHeadSize, kLateColoursSize);
    put(bytes + kMiddleOffset, kMiddleSize);
    if (version >= 1) {
        put(bytes + kBlockOffset, kBlockSize);
        if (version == 1) {
            std::memset(out + at, 0, kOldBlockSize - kBlockSize);
            at += kOldBlockSize - kBlockSize;
        }
    }
    put(design.area, kTrackDesignAreaSize);
    return at;
}

// The design being decoded; the current record changes only once a file has
// been read whole and found sound.
TrackDesign s_Staged;

} // namespace

int TrackDesignLoad(int folder, const char* fileName)
{
    if (fileName == nullptr)
        return 0;
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenRead(fs, fileName, folder, 1);
    if (stream == nullptr) {
        DebugLog("TrackDesign: %s does not open", fileName);
        return 0;
    }
    const int loaded = TrackDesignFileLoad(stream);
    FileClose(fs, stream);
    if (loaded == 0 || TrackDesignVerifyChecksum() == 0) {
        DebugLog("TrackDesign: %s fails its checksum", fileName);
        return 0;
    }
    if (!Decode(&s_Staged, fileName))
        return 0;
    g_TrackDesign = s_Staged;
    const size_t length = std::strlen(fileName);
    const size_t kept = length > 4 ? length - 4 : 0;
    std::snprintf(g_szTrackDesignName, sizeof g_szTrackDesignName, "%.*s", static_cast<int>(kept), fileName);
    return 1;
}

int TrackDesignWriteFile(int folder, const char* fileName)
{
    if (fileName == nullptr)
        return 0;
    CoreFileSystem* fs = g_pCoreFileSystem;
    char temp[kCoreFileNameMax + 1];
    if (std::snprintf(temp, sizeof temp, "%s.tmp", fileName) >= static_cast<int>(sizeof temp)) {
        DebugLog("TrackDesign: the name %s is too long", fileName);
        return 0;
    }
    FileClearLastError(fs);
    CoreFileStream* stream = FileOpenTemporary(fs, temp, folder);
    if (stream == nullptr) {
        DebugLogWarning("TrackDesign: cannot create %s: %s", temp, FileErrorWords(FileLastError(fs)));
        return 0;
    }
    static uint8_t s_Body[kTrackDesignSize + kOldBlockSize];
    const uint32_t length = Serialise(g_TrackDesign, s_Body);
    const int written = TrackDesignEncodeWrite(stream, s_Body, length);
    if (FileCloseAndReplace(fs, stream, written != 0, temp, fileName, folder, true) != 0) {
        DebugLogWarning("TrackDesign: %s could not be written: %s", fileName, FileErrorWords(FileLastError(fs)));
        return 0;
    }
    return 1;
}
