// The design index "tracks.idx" (one summary entry per design file of the game
// data and documents folders, so that lists are built without opening a
// design) and the design lists the ride selection screens show.
//
//   1. The index in memory and its file
//   2. Rebuilding the index
//   3. The design lists
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/core_util.h"
#include "core/base/file_system.h"
#include "core/byte_order.h"
#include "core/objects/object_selection.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/track_design.h"
#include "core/text/text_format.h"

namespace {

constexpr const char* kIndexFileName = "tracks.idx";
constexpr const char* kIndexTempName = "tracks.idx.tmp";
constexpr const char* kDesignPattern = "td6";
constexpr uint32_t kIndexHeaderTag = 0x40EB0000u; // OR-ed with the number of design files
constexpr uint8_t kIndexEnd = 254;
constexpr uint8_t kIndexFailedType = 255;         // ride type of an entry whose file did not load
constexpr size_t kIndexHeaderSize = 4;
constexpr size_t kIndexBlockSize = 393216;
constexpr size_t kIndexEntryStartLimit = 392960;  // an entry must start before this
constexpr size_t kEntryNameOffset = 19;           // type, vehicle header (16), folder, extended flag
constexpr size_t kEntryFolderOffset = 17;
constexpr uint32_t kRideObjectDesignsOwnOnly = 0x20;  // flags byte 9: designs only of this very vehicle
constexpr uint32_t kRideObjectDesignsNotShared = 0x30; // flags byte 9: not offered for other vehicles' designs

// ---- 1. The index in memory and its file --------------------------------------------------------

struct DesignIndex {
    bool present = false;
    std::vector<uint8_t> bytes;   // header, entries, end byte
};
DesignIndex s_Index;

struct DesignList {
    const uint8_t* entries[kTrackDesignListCapacity]; // into s_Index.bytes
    int count;
    bool cut;                     // more designs would have matched
};
DesignList s_List = {};

void ListClear()
{
    s_List.count = 0;
    s_List.cut = false;
}

// Walks the entries of an index block; false for a block that does not end
// with its end byte after whole entries (a damaged file is not an index).
template <typename Visit>
bool WalkEntries(const std::vector<uint8_t>& bytes, Visit visit)
{
    size_t at = kIndexHeaderSize;
    while (at < bytes.size() && bytes[at] != kIndexEnd) {
        const size_t nameStart = at + kEntryNameOffset;
        if (nameStart >= bytes.size())
            return false;
        const void* zero = std::memchr(bytes.data() + nameStart, 0, bytes.size() - nameStart);
        if (zero == nullptr)
            return false;
        visit(bytes.data() + at);
        at = static_cast<size_t>(static_cast<const uint8_t*>(zero) - bytes.data()) + 1;
    }
    return at + 1 == bytes.size();
}

uint32_t IndexHeader() { return s_Index.present && s_Index.bytes.size() >= 4 ? LoadLe32(s_Index.bytes.data()) : 0; }

const char* EntryName(const uint8_t* entry) { return reinterpret_cast<const char*>(entry + kEntryNameOffset); }

ObjectHeader EntryVehicle(const uint8_t* entry)
{
    ObjectHeader header;
    std::memcpy(&header, entry + 1, sizeof header);
    return header;
}

bool WriteIndexFile(const std::vector<uint8_t>& bytes)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenTemporary(fs, kIndexTempName, CoreFolderDocuments);
    if (stream == nullptr)
        return false;
    const int32_t length = static_cast<int32_t>(bytes.size());
    const bool written = FileWrite(fs, stream, length, bytes.data()) == length;
    return FileCloseAndReplace(fs, stream, written, kIndexTempName, kIndexFileName, CoreFolderDocuments, false) == 0;
}

// ---- 2. Rebuilding --------------------------------------------------------------------------

struct DesignFile {
    std::string name;
    uint8_t folder;
};

// The design files of the game data folder, then of the documents folder.
std::vector<DesignFile> ListDesignFiles()
{
    std::vector<DesignFile> files;
    CoreFileSystem* fs = g_pCoreFileSystem;
    for (uint8_t folder : {uint8_t{CoreFolderGameData}, uint8_t{CoreFolderDocuments}}) {
        for (const char* name = FileFindFirst(fs, kDesignPattern, folder); name != nullptr; name = FileFindNext(fs))
            files.push_back({name, folder});
        FileFindClose(fs);
    }
    return files;
}

// The name without its ".td6" ("t" and "d" in either case, "6" exactly).
std::string DesignName(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    if (dot != std::string::npos && fileName.size() - dot == 4 && (fileName[dot + 1] | 0x20) == 't'
        && (fileName[dot + 2] | 0x20) == 'd' && fileName[dot + 3] == '6')
        return fileName.substr(0, dot);
    return fileName;
}

void AppendEntry(std::vector<uint8_t>& block, const DesignFile& file)
{
    const std::string name = DesignName(file.name);
    const size_t size = kEntryNameOffset + name.size() + 1;
    // The end byte must still fit after the last entry.
    if (block.size() >= kIndexEntryStartLimit || block.size() + size + 1 > kIndexBlockSize) {
        DebugLog("TrackDesign: the index has no room for %s", file.name.c_str());
        return;
    }
    const bool loaded = TrackDesignLoad(file.folder, file.name.c_str()) != 0;
    uint8_t entry[kEntryNameOffset] = {};
    entry[0] = loaded ? g_TrackDesign.rideType : kIndexFailedType;
    if (loaded) {
        const ObjectHeader vehicle = g_TrackDesign.vehicleObject;
        std::memcpy(entry + 1, &vehicle, sizeof vehicle);
        entry[18] = (g_TrackDesign.flags & kTrackDesignFlagExtended) != 0 ? 1 : 0;
    }
    entry[kEntryFolderOffset] = file.folder;
    block.insert(block.end(), entry, entry + sizeof entry);
    block.insert(block.end(), name.c_str(), name.c_str() + name.size() + 1);
}

} // namespace

int TrackDesignIndexLoad()
{
    s_Index = DesignIndex{};
    ListClear();
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenRead(fs, kIndexFileName, CoreFolderDocuments, 1);
    if (stream == nullptr)
        return 0;
    const int32_t size = FileGetSize(fs, stream);
    std::vector<uint8_t> bytes(size > 0 && static_cast<size_t>(size) <= kIndexBlockSize ? static_cast<size_t>(size) : 0);
    const bool read = !bytes.empty() && FileRead(fs, stream, size, bytes.data()) == size;
    FileClose(fs, stream);
    if (!read || !WalkEntries(bytes, [](const uint8_t*) {})) {
        DebugLog("TrackDesign: %s is damaged and will be rebuilt", kIndexFileName);
        return 0;
    }
    s_Index.present = true;
    s_Index.bytes = std::move(bytes);
    return 1;
}

void TrackDesignIndexRebuild(int force)
{
    if (force == 0 && !s_Index.present)
        TrackDesignIndexLoad();
    CoreFileSystem* fs = g_pCoreFileSystem;
    FileSystemBusyEnter(fs);
    std::vector<DesignFile> files = ListDesignFiles();
    const uint32_t header = static_cast<uint32_t>(files.size()) | kIndexHeaderTag;
    if (force == 0 && s_Index.present && IndexHeader() == header) {
        FileSystemBusyLeave(fs);
        return;
    }
    // Names that compare equal (they differ in letter case only) keep a fixed
    // order: the game data folder first, then by their bytes.
    std::sort(files.begin(), files.end(), [](const DesignFile& a, const DesignFile& b) {
        const int order = TextCompareNatural(a.name.c_str(), b.name.c_str());
        if (order != 0)
            return order < 0;
        if (a.folder != b.folder)
            return a.folder < b.folder;
        return a.name < b.name;
    });

    // Loading every design passes through the current record; the design the
    // player has open is kept.
    static TrackDesign s_Kept;
    static char s_szKeptName[sizeof g_szTrackDesignName];
    s_Kept = g_TrackDesign;
    std::memcpy(s_szKeptName, g_szTrackDesignName, sizeof s_szKeptName);

    std::vector<uint8_t> block(kIndexHeaderSize);
    block.reserve(kIndexBlockSize);
    StoreLe32(block.data(), header);
    for (const DesignFile& file : files)
        AppendEntry(block, file);
    block.push_back(kIndexEnd);

    g_TrackDesign = s_Kept;
    std::memcpy(g_szTrackDesignName, s_szKeptName, sizeof s_szKeptName);
    FileSystemBusyLeave(fs);

    if (!WriteIndexFile(block))
        DebugLogWarning("TrackDesign: %s could not be written; the index is kept in memory", kIndexFileName);
    ListClear();
    s_Index.present = true;
    s_Index.bytes = std::move(block);
}

int TrackDesignIndexUserCountChanged(int count)
{
    int users = 0;
    if (s_Index.present)
        WalkEntries(s_Index.bytes, [&](const uint8_t* entry) { users += entry[kEntryFolderOffset] == 1 ? 1 : 0; });
    if (users == count)
        return 0;
    TrackDesignIndexRebuild(1);
    return 1;
}

// ---- 3. The design lists -----------------------------------------------------------------------

namespace {

bool ListAppend(const uint8_t* entry)
{
    if (s_List.count >= kTrackDesignListCapacity) {
        s_List.cut = true;
        return false;
    }
    s_List.entries[s_List.count++] = entry;
    return true;
}

uint8_t RideObjectDesignFlags(int slot)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeRide, slot);
    return data != nullptr ? reinterpret_cast<const RideObjectData*>(data)->flags[1] : 0;
}

// Whether a design of this vehicle is offered for the ride object in `slot`.
bool VehicleMatches(const ObjectHeader& vehicle, int slot, bool ownDesignsOnly)
{
    int type = 0;
    int loadedSlot = 0;
    const bool loaded = ObjectFindLoaded(&vehicle, &type, &loadedSlot) && type == kObjectTypeRide;
    if (ownDesignsOnly)
        return loaded && loadedSlot == slot;
    if (loaded)
        return (RideObjectDesignFlags(loadedSlot) & kRideObjectDesignsNotShared) == 0;
    // Not loaded: an installed vehicle without a ride name of its own.
    const uint8_t* end = ObjectSelectionFindEntryEnd(vehicle);
    return end != nullptr && (end[3] & 1) == 0;
}

} // namespace

int TrackDesignListBuild(int rideType, int rideObjectSlot)
{
    ListClear();
    if (rideType == kTrackDesignRideTypeRebuild || rideType == kTrackDesignRideTypeRebuildIfStale) {
        TrackDesignIndexRebuild(rideType == kTrackDesignRideTypeRebuild ? 1 : 0);
        return 0;
    }
    if (!s_Index.present)
        return 0;
    const bool ownDesignsOnly = (RideObjectDesignFlags(rideObjectSlot) & kRideObjectDesignsOwnOnly) != 0;
    bool open = true;
    WalkEntries(s_Index.bytes, [&](const uint8_t* entry) {
        if (open && entry[0] == rideType && entry[0] != kIndexFailedType && VehicleMatches(EntryVehicle(entry), rideObjectSlot, ownDesignsOnly))
            open = ListAppend(entry);
    });
    return s_List.count;
}

int TrackDesignListBuildUser()
{
    ListClear();
    if (!s_Index.present)
        return 0;
    bool open = true;
    WalkEntries(s_Index.bytes, [&](const uint8_t* entry) {
        if (open && entry[kEntryFolderOffset] != 0)
            open = ListAppend(entry);
    });
    return s_List.count;
}

void TrackDesignListRefresh(int rideType, int rideObjectSlot, int userList)
{
    if (userList != 0)
        TrackDesignListBuildUser();
    else
        TrackDesignListBuild(rideType, rideObjectSlot);
}

int TrackDesignListCount() { return s_List.count; }
bool TrackDesignListIsCut() { return s_List.cut; }

const char* TrackDesignListGetName(int index)
{
    if (index < 0 || index >= s_List.count)
        return kTrackDesignListNoEntry;
    return EntryName(s_List.entries[index]);
}

int TrackDesignListGetValue(int index)
{
    if (index < 0 || index >= s_List.count)
        return 0;
    return s_List.entries[index][kEntryFolderOffset];
}

const char* TrackDesignDefaultName()
{
    static char s_szName[64];
    const int ride = TrackDesignCurrentRide();
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity) || !RideExists(g_ParkState.park.rides[ride])) {
        std::snprintf(s_szName, sizeof s_szName, "NoRideName");
        return s_szName;
    }
    const RideRecord& record = g_ParkState.park.rides[ride];
    TextFormatArgs args{};
    TextArgsSetUInt16(args, 0, record.nameArguments[0]);
    TextArgsSetUInt16(args, 2, record.nameArguments[1]);
    char text[256];
    TextFormatToBuffer(text, sizeof text, record.name, &args);
    FileNameSanitise(s_szName, sizeof s_szName, text);
    return s_szName;
}
