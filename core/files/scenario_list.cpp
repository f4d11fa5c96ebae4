// Scenario lists: the built-in table, the folder scan, the progression of
// the groups, the sorted lists and the file operations of the scenario,
// editor and track design screens.
//
// Index: the built-in table; reading a scenario's information; the scan;
// the progression; the alphabetical lists; lookups; files; imports; the
// editor's name buffers.
#include "core/files/scenario_list.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/core_util.h"
#include "core/base/file_system.h"
#include "core/base/hud_bridge.h"
#include "core/base/park_chunks.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/news.h"
#include "core/rides/track_design.h"
#include "core/text/text.h"
#include "core/text/text_format.h"

namespace {
// ---- The built-in table -----------------------------------------------------------------
// Quarnby's own scenarios, shipped scrambled in the game data folder. Groups
// 1-10 are the progression (each opens as the ones before it are played);
// group 11 is the grand final; the rows without a group are the extra parks
// of the folder lists, with their own category, each in one of the two extra
// packs' lists (the first twenty-two and the second twenty-one).
constexpr uint8_t G = kScenarioRowOwnCategory;
// Stands in the group and position columns of a row outside the progression. FillEntry and the
// count checks below compare against the same value.
constexpr uint8_t N = kScenarioNone;

// Columns: file name, flags, category, group, position, pack. Groups count from 1 here and from 0
// in the list entries, positions from 0 in both. The category of a row without the own-category
// flag is not used: FillEntry then takes the one stored in the file. Names must match the files,
// as ScenarioTableFind goes by the name alone.
constexpr std::array<ScenarioTableRow, kScenarioTableSize> kScenarioTable = {{
    // Group 1: village greens
    {"Quarnby Common.sea", 0, 0, 1, 0, 0, {}},
    {"Primrose Meadow.sea", 0, 0, 1, 1, 0, {}},
    {"Willowbank Green.sea", 0, 0, 1, 2, 0, {}},
    {"Tadpole Pond.sea", 0, 0, 1, 3, 0, {}},
    {"Little Ashby Fair.sea", 0, 0, 1, 4, 0, {}},
    {"Buttercup Fields.sea", 0, 0, 1, 5, 0, {}},
    {"Hazelnut Hollow.sea", 0, 0, 1, 6, 0, {}},
    {"Millstream Park.sea", 0, 0, 1, 7, 0, {}},
    {"Cobble Lane Gardens.sea", 0, 0, 1, 8, 0, {}},
    {"Pennywhistle Green.sea", 0, 0, 1, 9, 0, {}},
    // Group 2: the coast
    {"Harbour Heights.sea", 0, 0, 2, 0, 0, {}},
    {"Lakeside Landmarks.sea", 0, 0, 2, 1, 0, {}},
    {"Gull Point.sea", 0, 0, 2, 2, 0, {}},
    {"Saltmarsh Pier.sea", 0, 0, 2, 3, 0, {}},
    {"Shingle Bay.sea", 0, 0, 2, 4, 0, {}},
    {"Lighthouse Landing.sea", 0, 0, 2, 5, 0, {}},
    {"Driftwood Docks.sea", 0, 0, 2, 6, 0, {}},
    {"Crabpot Cove.sea", 0, 0, 2, 7, 0, {}},
    {"Tidewater Terrace.sea", 0, 0, 2, 8, 0, {}},
    {"Seafoam Sands.sea", 0, 0, 2, 9, 0, {}},
    // Group 3: woodland
    {"Bramble Ridge.sea", 0, 1, 3, 0, 0, {}},
    {"Foxglove Forest.sea", 0, 1, 3, 1, 0, {}},
    {"Oakapple Wood.sea", 0, 1, 3, 2, 0, {}},
    {"Badger's Bank.sea", 0, 1, 3, 3, 0, {}},
    {"Fernleigh Glade.sea", 0, 1, 3, 4, 0, {}},
    {"Mossy Mill.sea", 0, 1, 3, 5, 0, {}},
    {"Acorn Hill.sea", 0, 1, 3, 6, 0, {}},
    {"Thistledown Dell.sea", 0, 1, 3, 7, 0, {}},
    {"Hawthorn Heath.sea", 0, 1, 3, 8, 0, {}},
    {"Larkspur Vale.sea", 0, 1, 3, 9, 0, {}},
    // Group 4: quarries and works
    {"Cinder Quarry.sea", 0, 1, 4, 0, 0, {}},
    {"Slate Valley.sea", 0, 1, 4, 1, 0, {}},
    {"Tin Hill Works.sea", 0, 1, 4, 2, 0, {}},
    {"Copperleaf Canal.sea", 0, 1, 4, 3, 0, {}},
    {"Ironbridge Yard.sea", 0, 1, 4, 4, 0, {}},
    {"Chalkpit Chase.sea", 0, 1, 4, 5, 0, {}},
    {"Flint Falls.sea", 0, 1, 4, 6, 0, {}},
    {"Coalbrook Reach.sea", 0, 1, 4, 7, 0, {}},
    {"Granite Gorge.sea", 0, 1, 4, 8, 0, {}},
    {"Kiln Cross.sea", 0, 1, 4, 9, 0, {}},
    // Group 5: the desert
    {"Sunbaked Mesa.sea", 0, 1, 5, 0, 0, {}},
    {"Cactus Crossing.sea", 0, 1, 5, 1, 0, {}},
    {"Dustbowl Junction.sea", 0, 1, 5, 2, 0, {}},
    {"Red Rock Ranch.sea", 0, 1, 5, 3, 0, {}},
    {"Mirage Springs.sea", 0, 1, 5, 4, 0, {}},
    {"Sandstone Spires.sea", 0, 1, 5, 5, 0, {}},
    {"Scorpion Flats.sea", 0, 1, 5, 6, 0, {}},
    {"Oasis Row.sea", 0, 1, 5, 7, 0, {}},
    {"Tumbleweed Trail.sea", 0, 1, 5, 8, 0, {}},
    {"Canyon Echo.sea", 0, 1, 5, 9, 0, {}},
    // Group 6: snow and ice
    {"Frostfell Peaks.sea", 0, 2, 6, 0, 0, {}},
    {"Snowberry Slopes.sea", 0, 2, 6, 1, 0, {}},
    {"Glacier Gate.sea", 0, 2, 6, 2, 0, {}},
    {"Pinecone Pass.sea", 0, 2, 6, 3, 0, {}},
    {"Icefall Lodge.sea", 0, 2, 6, 4, 0, {}},
    {"Aurora Ridge.sea", 0, 2, 6, 5, 0, {}},
    {"Avalanche Alley.sea", 0, 2, 6, 6, 0, {}},
    {"Hailstone Hill.sea", 0, 2, 6, 7, 0, {}},
    {"Winterbourne.sea", 0, 2, 6, 8, 0, {}},
    // Group 7: the old town
    {"Lantern Square.sea", 0, 2, 7, 0, 0, {}},
    {"Clocktower Quarter.sea", 0, 2, 7, 1, 0, {}},
    {"Gaslight Gardens.sea", 0, 2, 7, 2, 0, {}},
    {"Cathedral Close.sea", 0, 2, 7, 3, 0, {}},
    {"Market Cross.sea", 0, 2, 7, 4, 0, {}},
    {"Riverside Row.sea", 0, 2, 7, 5, 0, {}},
    {"Bridgewater Wharf.sea", 0, 2, 7, 6, 0, {}},
    {"Canal Basin.sea", 0, 2, 7, 7, 0, {}},
    {"Old Town Parade.sea", 0, 2, 7, 8, 0, {}},
    // Group 8: the tropics
    {"Monsoon Marsh.sea", 0, 2, 8, 0, 0, {}},
    {"Mangrove Maze.sea", 0, 2, 8, 1, 0, {}},
    {"Parrot Reef.sea", 0, 2, 8, 2, 0, {}},
    {"Bamboo Basin.sea", 0, 2, 8, 3, 0, {}},
    {"Orchid Falls.sea", 0, 2, 8, 4, 0, {}},
    {"Jaguar Lagoon.sea", 0, 2, 8, 5, 0, {}},
    {"Rainforest Rise.sea", 0, 2, 8, 6, 0, {}},
    {"Tamarind Terraces.sea", 0, 2, 8, 7, 0, {}},
    {"Firefly Swamp.sea", 0, 2, 8, 8, 0, {}},
    // Group 9: fire mountains
    {"Basalt Island.sea", 0, 2, 9, 0, 0, {}},
    {"Lava Lake.sea", 0, 2, 9, 1, 0, {}},
    {"Ember Crater.sea", 0, 2, 9, 2, 0, {}},
    {"Geyser Grove.sea", 0, 2, 9, 3, 0, {}},
    {"Sulphur Springs.sea", 0, 2, 9, 4, 0, {}},
    {"Ashfall Atoll.sea", 0, 2, 9, 5, 0, {}},
    {"Obsidian Ocean.sea", 0, 2, 9, 6, 0, {}},
    {"Smoking Summit.sea", 0, 2, 9, 7, 0, {}},
    {"Magma Meadows.sea", 0, 2, 9, 8, 0, {}},
    // Group 10: the heights
    {"Skyline Spires.sea", 0, 2, 10, 0, 0, {}},
    {"Cloudbase Park.sea", 0, 2, 10, 1, 0, {}},
    {"Starfall Plateau.sea", 0, 2, 10, 2, 0, {}},
    {"Comet Crest.sea", 0, 2, 10, 3, 0, {}},
    {"Thunderhead Tor.sea", 0, 2, 10, 4, 0, {}},
    {"Gale Force Bluffs.sea", 0, 2, 10, 5, 0, {}},
    {"Zenith Gardens.sea", 0, 2, 10, 6, 0, {}},
    {"Horizon Heights.sea", 0, 2, 10, 7, 0, {}},
    {"Highwire Hills.sea", 0, 2, 10, 8, 0, {}},
    // Group 11: the final
    {"Quarnby Grand Exposition.sea", 0, 2, 11, 0, 0, {}},
    // Extra parks, no group: the first pack, then the second, in each category
    {"Puddleby Bridge.sea", G, 0, N, N, 1, {}},
    {"Orchard End.sea", G, 0, N, N, 1, {}},
    {"Kestrel Down.sea", G, 0, N, N, 1, {}},
    {"Wickerwood.sea", G, 0, N, N, 1, {}},
    {"Marigold Marina.sea", G, 0, N, N, 1, {}},
    {"Nettlebed.sea", G, 0, N, N, 1, {}},
    {"Pebblebrook.sea", G, 0, N, N, 1, {}},
    {"Otterburn Rapids.sea", G, 0, N, N, 1, {}},
    {"Heronsgate Lake.sea", G, 0, N, N, 2, {}},
    {"Pumpkin Patch Park.sea", G, 0, N, N, 2, {}},
    {"Honeycomb Hills.sea", G, 0, N, N, 2, {}},
    {"Dandelion Downs.sea", G, 0, N, N, 2, {}},
    {"Rookery Row.sea", G, 0, N, N, 2, {}},
    {"Gooseberry Green.sea", G, 0, N, N, 2, {}},
    {"Shepherd's Rest.sea", G, 0, N, N, 2, {}},
    {"Windmill Rise.sea", G, 1, N, N, 1, {}},
    {"Weatherstone.sea", G, 1, N, N, 1, {}},
    {"Haystack Hollow.sea", G, 1, N, N, 1, {}},
    {"Candlewick Fair.sea", G, 1, N, N, 1, {}},
    {"Toffee Apple Alley.sea", G, 1, N, N, 1, {}},
    {"Cloudberry Corner.sea", G, 1, N, N, 1, {}},
    {"Lavender Lanes.sea", G, 1, N, N, 1, {}},
    {"Bluebell Bottom.sea", G, 1, N, N, 2, {}},
    {"Kingfisher Creek.sea", G, 1, N, N, 2, {}},
    {"Mapleleaf Mount.sea", G, 1, N, N, 2, {}},
    {"Periwinkle Point.sea", G, 1, N, N, 2, {}},
    {"Rosehip Ridge.sea", G, 1, N, N, 2, {}},
    {"Sorrel Sands.sea", G, 1, N, N, 2, {}},
    {"Teasel Top.sea", G, 1, N, N, 2, {}},
    {"Umberleigh Weir.sea", G, 2, N, N, 1, {}},
    {"Vetch Valley.sea", G, 2, N, N, 1, {}},
    {"Yarrow Yard.sea", G, 2, N, N, 1, {}},
    {"Zephyr Fields.sea", G, 2, N, N, 1, {}},
    {"Sparrowhawk Spur.sea", G, 2, N, N, 1, {}},
    {"Cowslip Cross.sea", G, 2, N, N, 1, {}},
    {"Elderflower Edge.sea", G, 2, N, N, 1, {}},
    {"Gorse Gap.sea", G, 2, N, N, 2, {}},
    {"Heather Hythe.sea", G, 2, N, N, 2, {}},
    {"Ivybridge Isle.sea", G, 2, N, N, 2, {}},
    {"Juniper Jetty.sea", G, 2, N, N, 2, {}},
    {"Lichen Lea.sea", G, 2, N, N, 2, {}},
    {"Mulberry Moor.sea", G, 2, N, N, 2, {}},
    {"Nightjar Nook.sea", G, 2, N, N, 2, {}},
}};

// Evaluated by the compiler for the check below, so a wrong table stops the build and costs
// nothing when the game runs.
constexpr int CountGrouped()
{
    int count = 0;
    for (const ScenarioTableRow& row : kScenarioTable)
        count += row.group != kScenarioNone ? 1 : 0;
    return count;
}
// Five groups of 10, five of 9 and the final one: 50 + 45 + 1 = 96. Adding or dropping a grouped
// row needs this number changed with it.
static_assert(CountGrouped() == 96, "groups 1-10 hold 9 or 10 scenarios each, group 11 one");

// Counts a row only when it has both the pack and no group, so a pack number given to a
// progression row by mistake would not be counted here.
constexpr int CountInPack(uint8_t pack)
{
    int count = 0;
    for (const ScenarioTableRow& row : kScenarioTable)
        count += row.pack == pack && row.group == kScenarioNone ? 1 : 0;
    return count;
}
// By category the first pack holds 8 + 7 + 7 = 22 rows and the second 7 + 7 + 7 = 21. With the 96
// grouped rows that makes 139.
static_assert(CountInPack(1) == 22 && CountInPack(2) == 21, "every extra park is in one of the two packs");

constexpr const char* kDescriptionNotAvailable = "Description not available";
// The twelve objective texts lie in a row: type 0 is text 2385 and type 11 is text 2396.
constexpr uint16_t kTextObjectiveFirst = 2385; // + objective type
constexpr uint8_t kObjectiveTypeCount = 12;
// An entry with a greater position would never be linked into its group list. The table's
// positions end at 9, which leaves room for longer groups.
constexpr int kGroupPositionLast = 20;         // the group lists are built from this position down

// The extensions scanned, in order, and the folders.
constexpr const char* kScanExtensions[] = {"sc6", "sea", "rd6"};
// Game data comes first, so its scenarios get the lower entry indices. Rows of the built-in table
// are looked up for that folder only.
constexpr int kScanFolders[] = {CoreFolderGameData, CoreFolderDocuments};

// ---- Module state ---------------------------------------------------------------------------

std::vector<ScenarioListEntry> s_Entries;
// The three arrays hold list heads that point into s_Entries. They are built once the vector has
// stopped growing, because a push_back may move the entries and leave these pointers dangling.
ScenarioListEntry* s_apFolderLists[kScenarioCategoryCount];
// Indexed by the group counted from 0: group 1 of the table is slot 0, group 11 is slot 10.
ScenarioListEntry* s_apGroupLists[kScenarioGroupCount];
// These lists use alphaPrevious and alphaNext, not previous and next, so one entry can stand in an
// alphabetical list and in a folder or group list at the same time.
ScenarioListEntry* s_apAlphaLists[kScenarioAlphaListCount];
char s_szEditorName2[64];
// Handed out by ParkFileEditorNameSanitised and overwritten by its next call.
char s_szSanitisedName[64];

// Cuts a text that is too long and terminates it in either case; a null text is copied as an empty
// one.
void CopyText(char* target, size_t capacity, const char* text)
{
    // The text goes through "%s" and not in as the format itself, since a file name may contain a
    // percent sign.
    std::snprintf(target, capacity, "%s", text != nullptr ? text : "");
}

// The header's kind, or -1 when the first chunk is no park file header.
int ReadHeaderKind(CoreFileStream* stream)
{
    // Reading the header consumes the first chunk. Callers rely on this: their next chunk read
    // gets the scenario information.
    ParkFileHeader header;
    if (ParkChunkReadWhole(stream, &header, sizeof header) != sizeof header)
        return -1;
    return header.kind;
}

// The scenario text object names the scenario itself: its name and details
// replace the file's.
void ReadScenarioTextObject(ScenarioInfo* info)
{
    // Flags of 0xFF mean that the scenario names no text object, and the texts read from the file
    // stay.
    if (info->textObject.flags == 0xFF)
        return;
    // When the object cannot be loaded, the details give way to a fixed notice while the name from
    // the file stays. Nothing is freed on this path, as nothing was loaded.
    if (!ObjectLoadTemporary(info->textObject)) {
        CopyText(info->details, sizeof info->details, kDescriptionNotAvailable);
        return;
    }
    // An object shorter than the structure would be read past its end, so it is passed over and
    // the file's own texts stay.
    if (g_ObjectTemporary.pData != nullptr && g_ObjectTemporary.length >= sizeof(ScenarioTextObjectData)) {
        ScenarioTextObjectData data;
        // Copied out and not read through a cast pointer, because the object's bytes need not be
        // aligned for the structure.
        std::memcpy(&data, g_ObjectTemporary.pData, sizeof data);
        // String 0 replaces the name and string 2 the details; the string between them is not
        // needed here. Both are formatted before the temporary object is freed.
        TextFormat(data.stringIds[0], info->name, sizeof info->name, nullptr);
        TextFormat(data.stringIds[2], info->details, sizeof info->details, nullptr);
    }
    // Reached after every successful load, also when the object was too short to use, so the
    // temporary object is not left behind.
    ObjectTemporaryFree();
}

// Reads the header and information block of one scenario file. On failure the target may already
// be partly written, so the callers pass a local variable and use it only when the result is true.
bool ReadInfoInto(const char* name, int folder, ScenarioInfo* info)
{
    CoreFileStream* stream = ParkFileOpenRead(name, folder);
    if (stream == nullptr)
        return false;
    ParkChunkStateGuard guard;
    // The order matters: the header chunk comes first in the file, and the information block is
    // read only when the header says scenario. A saved game is turned away here without its next
    // chunk being taken for scenario information.
    const bool ok = ReadHeaderKind(stream) == kParkFileKindScenario
                    && ParkChunkReadWhole(stream, info, sizeof *info) == sizeof *info;
    // Closed before the result is looked at, so that both outcomes release the stream, and before
    // the text object is loaded.
    FileClose(g_pCoreFileSystem, stream);
    if (!ok)
        return false;
    // The texts are the file's: terminate them inside their fields.
    info->name[sizeof info->name - 1] = '\0';
    // A text that fills its whole field loses its last character to the terminator; without it the
    // later text calls could run on into the following fields.
    info->details[sizeof info->details - 1] = '\0';
    // Comes last, so that the texts of the object win over those of the file.
    ReadScenarioTextObject(info);
    return true;
}

// ---- The scan -----------------------------------------------------------------------------

void ClearLists()
{
    // The heads must be emptied whenever s_Entries is, or they would point at entries that are
    // gone. The links inside the entries need no clearing here, because the entries are made anew.
    for (ScenarioListEntry*& head : s_apFolderLists)
        head = nullptr;
    for (ScenarioListEntry*& head : s_apGroupLists)
        head = nullptr;
    for (ScenarioListEntry*& head : s_apAlphaLists)
        head = nullptr;
}

// Expects a zeroed entry: the list links and the completed flag are not set here, and the later
// steps count on their being empty. The row is null for a file outside the built-in table. The
// index is set by the caller.
void FillEntry(ScenarioListEntry& entry, const char* name, int folder, const ScenarioTableRow* row,
               const ScenarioInfo& info)
{
    CopyText(entry.fileName, sizeof entry.fileName, name);
    CopyText(entry.baseName, sizeof entry.baseName, name);
    // Cut at the first dot, not the last: "Old.Mill.sc6" becomes "Old".
    if (char* dot = std::strchr(entry.baseName, '.'))
        *dot = '\0';
    entry.folder = static_cast<uint8_t>(folder);
    // No record yet; ScenarioProgressionUpdate fills this in after the scan.
    entry.recordIndex = -1;

    // Extra parks take their category from the table, everything else from the file.
    entry.category = (row != nullptr && (row->flags & kScenarioRowOwnCategory) != 0) ? row->category : info.category;
    // The category indexes s_apFolderLists, and a file can hold any value, so one out of range is
    // put into the last category.
    if (entry.category >= kScenarioCategoryCount)
        entry.category = kScenarioCategoryCount - 1;
    TextToPlain(info.name, entry.displayName, sizeof entry.displayName);
    TextToPlain(info.details, entry.details, sizeof entry.details);
    ScenarioObjectiveFormat(info, entry.objectiveText, sizeof entry.objectiveText);

    entry.pack = row != nullptr ? row->pack : 0;
    // An entry is in one of three states: finished (both fields 0), marker, or unfinished. The
    // finished value is tested by itself, so it counts as finished even if it contains the flag
    // bit. The marker must be worked out first because the next line uses it.
    entry.marker = (info.editorMarker & kEditorMarkerFlag) != 0 && info.editorMarker != kEditorMarkerFinished;
    entry.unfinished = info.editorMarker != kEditorMarkerFinished && !entry.marker;
    if (row != nullptr && row->group != kScenarioNone) {
        // From the table's count from 1 to the lists' count from 0: 1 becomes 0 and 11 becomes 10.
        entry.group = static_cast<uint8_t>(row->group - 1);
        entry.position = row->position;
        // Closed for now. ScenarioProgressionUpdate opens it once the group lists exist.
        entry.unlocked = 0;
    } else {
        entry.group = kScenarioNone;
        entry.position = kScenarioNone;
        // Entries without a group stay open for good: the progression changes this flag only for
        // entries it reaches through the group lists.
        entry.unlocked = 1;
    }
    // These two results are not kept. The entry's completed flag comes from the scenario records,
    // in ScenarioProgressionUpdate.
    uint8_t completed = 0;
    uint8_t failed = 0;
    ParkFileReadInfo(name, folder, &entry.info, &completed, &failed, 1);
    FileGetDate(g_pCoreFileSystem, name, folder, &entry.year, &entry.month, &entry.day, &entry.hour, &entry.minute,
                &entry.second);
}

// Links the entries without a group into one list per category, in ascending order of displayed
// name. Each pass picks the greatest name not yet linked and puts it at the front of its list:
// from B, A, C it takes C, then B, then A, which leaves A, B, C.
void BuildFolderLists()
{
    // Tells which entries are done, by index in s_Entries. The links cannot tell, since the first
    // entry put into a list has neither a next nor a previous.
    std::vector<bool> linked(s_Entries.size(), false);
    for (;;) {
        ScenarioListEntry* greatest = nullptr;
        size_t greatestIndex = 0;
        for (size_t i = 0; i < s_Entries.size(); ++i) {
            ScenarioListEntry& entry = s_Entries[i];
            if (entry.group != kScenarioNone || linked[i])
                continue;
            // The strict comparison keeps the first of several equal names. It is linked first and
            // later pushed back by the others, so equal names end up in the reverse of scan order.
            if (greatest == nullptr || TextCompareNatural(entry.displayName, greatest->displayName) > 0) {
                greatest = &entry;
                greatestIndex = i;
            }
        }
        // Nothing is left to link. This is the only way out of the loop, and an empty scan takes
        // it on the first pass.
        if (greatest == nullptr)
            return;
        linked[greatestIndex] = true;
        // The category is a valid index because FillEntry has limited it.
        ScenarioListEntry*& head = s_apFolderLists[greatest->category];
        greatest->next = head;
        if (head != nullptr)
            head->previous = greatest;
        head = greatest;
    }
}

// Goes through the positions from the last to the first and puts each entry found at the front, so
// the finished list ascends. A position whose file was not found is passed over: the list gets
// shorter and has no gap.
void BuildGroupLists()
{
    for (int group = 0; group < kScenarioGroupCount; ++group) {
        for (int position = kGroupPositionLast; position >= 0; --position) {
            for (ScenarioListEntry& entry : s_Entries) {
                if (entry.group != group || entry.position != position)
                    continue;
                ScenarioListEntry*& head = s_apGroupLists[group];
                entry.next = head;
                if (head != nullptr)
                    head->previous = &entry;
                head = &entry;
                // One entry for each position; the search goes on with the next lower one.
                break;
            }
        }
    }
}

// ---- The progression -------------------------------------------------------------------

bool GroupComplete(int group, int completed, int total)
{
    // A group with no files found is not complete, although 0 of 0 would compare equal. It
    // therefore does not help to open the final.
    return group >= 0 && total > 0 && completed == total;
}

// Posts one news item for a scenario just completed, worded by what opened because of it. The
// completed entry must have a group, since the group indexes the group lists here;
// ScenarioProgressionUpdate picks no other.
void Announce(const ScenarioListEntry& completed, const ScenarioListEntry* unlocked)
{
    // Starts empty, so that a bridge call which writes nothing leads to no news item.
    char text[256] = {};
    const int group = completed.group;
    // Covers the end of a group, when all its scenarios are already open and completing one opens
    // nothing further.
    if (unlocked == nullptr) {
        // Nothing new opened: the completed group itself is worth a word.
        if (group == kScenarioFinalGroup)
            return;
        bool complete = true;
        for (const ScenarioListEntry* e = s_apGroupLists[group]; e != nullptr; e = e->next)
            complete = complete && e->completed != 0;
        if (!complete)
            return;
        // Reached only when every scenario of the group that was found is completed.
        HudBridgeTextUnlockedGroup(g_pHudBridgeHandle, group, text, sizeof text);
    } else if (unlocked->group == group) {
        HudBridgeTextUnlockedScenarioInGroup(g_pHudBridgeHandle, group, unlocked->displayName, text, sizeof text);
    } else if (unlocked->group == kScenarioFinalGroup) {
        HudBridgeTextUnlockedFinal(g_pHudBridgeHandle, unlocked->displayName, text, sizeof text);
    } else {
        // The newly opened scenario lies in another ordinary group, so the text names both groups.
        HudBridgeTextUnlockedGroupPair(g_pHudBridgeHandle, group, unlocked->group, text, sizeof text);
    }
    // Without a HUD there is no text, and no empty news item is posted.
    if (text[0] != '\0')
        NewsItemAddLevelOpen(text);
}

// ---- Alphabetical lists ---------------------------------------------------------------

void InsertSorted(int list, ScenarioListEntry& entry, const char* sortText)
{
    // The pointer is kept, not the text. It has to stay valid as long as the list, which is why
    // the callers pass a field of the entry itself.
    entry.sortText = sortText;
    ScenarioListEntry*& head = s_apAlphaLists[list];
    ScenarioListEntry* previous = nullptr;
    ScenarioListEntry* at = head;
    // Moves past equal texts too, so entries of the same name keep the order in which they were
    // scanned.
    while (at != nullptr && TextCompareNatural(at->sortText, sortText) <= 0) {
        previous = at;
        at = at->alphaNext;
    }
    // The new entry goes between previous and at, either of which may be null: no previous makes
    // it the new head, no following one makes it the tail.
    entry.alphaPrevious = previous;
    entry.alphaNext = at;
    if (at != nullptr)
        at->alphaPrevious = &entry;
    if (previous != nullptr)
        previous->alphaNext = &entry;
    else
        head = &entry;
}

// ---- Files -------------------------------------------------------------------------------

// "<name>.<extension>", or false when the name is empty or the result would
// not fit (a name cut short could name another file).
bool FileNameOf(const char* name, const char* extension, char* buffer, size_t capacity)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    // The result is the length the whole name needs, without its terminator. "Park" with "sc6"
    // gives 8, so a buffer of 8 is already too small and 9 is enough.
    const int written = std::snprintf(buffer, capacity, "%s.%s", name, extension);
    if (written < 0 || static_cast<size_t>(written) >= capacity) {
        DebugLog("ScenarioList: the file name \"%s\" is too long", name);
        return false;
    }
    return true;
}

// A name that is empty or too long counts as not existing. The rename functions can pass on from
// such an answer, as RenameIn refuses the same name itself.
int Exists(const char* name, const char* extension, int folder)
{
    char file[kCoreFileNameMax + 1];
    return FileNameOf(name, extension, file, sizeof file) ? FileExists(g_pCoreFileSystem, file, folder) : 0;
}

// Replaces all entries. Every entry pointer obtained before this call is invalid after it, and an
// index may mean another scenario.
void Rescan()
{
    FileSystemBusyEnter(g_pCoreFileSystem);
    ScenarioListScan();
    FileSystemBusyLeave(g_pCoreFileSystem);
}

// Returns 1 when the file was renamed and 0 when the name was refused or the rename failed. It
// does not look for an existing file of the new name; the callers do that first.
int RenameIn(const char* oldName, const char* newName, const char* extension)
{
    char from[kCoreFileNameMax + 1];
    char to[kCoreFileNameMax + 1];
    if (!FileNameOf(oldName, extension, from, sizeof from) || !FileNameOf(newName, extension, to, sizeof to))
        return 0;
    // The scan leaves out longer names, so a file renamed to one would disappear from the lists.
    // The extension counts towards the limit.
    if (std::strlen(to) > kScenarioFileNameMax) {
        DebugLog("ScenarioList: %s is too long a name for the lists; the rename is refused", to);
        return 0;
    }
    const int result = FileRename(g_pCoreFileSystem, from, to, CoreFolderDocuments);
    // Done after a failed rename as well, so the lists show what is really in the folder. Neither
    // name passed in is used after this point, which matters if it came out of a list entry.
    Rescan();
    return result == 0 ? 1 : 0;
}

// Works in the documents folder only, so a scenario of the game data folder is out of its reach.
// Returns 1 when the file was deleted.
int DeleteIn(const char* name, const char* extension)
{
    char file[kCoreFileNameMax + 1];
    if (!FileNameOf(name, extension, file, sizeof file))
        return 0;
    const int result = FileDelete(g_pCoreFileSystem, file, CoreFolderDocuments);
    Rescan();
    return result == 0 ? 1 : 0;
}

bool DesignInList(int listIndex)
{
    // The list answers with a fixed text where it has no design, so the name has to be compared
    // with that text. Negative indices are turned away before the list is asked.
    return listIndex >= 0 && std::strcmp(TrackDesignListGetName(listIndex), kTrackDesignListNoEntry) != 0;
}

// An index into the design list taken before this call may stand for another design afterwards.
void DesignListRebuild()
{
    TrackDesignIndexRebuild(1);
    TrackDesignListBuildUser();
}

// ---- Imports -----------------------------------------------------------------------------

// The checks of a park file offered for import: its checksum and header
// kind; for scenarios also the information block, whose marker gives the type.
int ClassifyParkFile(const char* name, bool scenario)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenRead(fs, name, CoreFolderDocuments, 1);
    if (stream == nullptr)
        return -1;
    ParkChunkStateGuard guard;
    FileLoadToMemory(fs, stream);
    // Stays at -1 unless every check passes, so a file of the wrong kind, such as a saved game
    // offered as a scenario, is reported like a damaged one.
    int type = -1;
    // Nothing in the file is interpreted before its checksum has been found right.
    if (ParkFileVerifyChecksum(stream) != 0) {
        const int kind = ReadHeaderKind(stream);
        if (!scenario && kind == kParkFileKindGame) {
            type = 2;
        } else if (scenario && kind == kParkFileKindScenario) {
            ScenarioInfo info;
            // 0 is a finished scenario and 1 one still being edited. If the block is short, the
            // type stays -1.
            if (ParkChunkReadWhole(stream, &info, sizeof info) == sizeof info)
                type = info.editorMarker != kEditorMarkerFinished ? 1 : 0;
        }
    }
    FileClose(fs, stream);
    return type;
}

int ClassifyTrackDesign(const char* name)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenRead(fs, name, CoreFolderDocuments, 1);
    if (stream == nullptr)
        return -1;
    // The checksum call takes no stream: it checks the design that the load has just brought in,
    // so it must come second and only after a successful load.
    const bool ok = TrackDesignFileLoad(stream) != 0 && TrackDesignVerifyChecksum() != 0;
    FileClose(fs, stream);
    return ok ? 3 : -1;
}
} // namespace

// ---- The built-in table ---------------------------------------------------------------------

const ScenarioTableRow* ScenarioTableGet(int index)
{
    // An index outside the table gives null, so callers can count up until they get it.
    if (index < 0 || index >= kScenarioTableSize)
        return nullptr;
    return &kScenarioTable[static_cast<size_t>(index)];
}

const ScenarioTableRow* ScenarioTableFind(const char* fileName)
{
    // Goes through the whole table for each call. The row returned is part of the constant table
    // and stays valid across scans, unlike a list entry.
    if (fileName == nullptr)
        return nullptr;
    for (const ScenarioTableRow& row : kScenarioTable) {
        if (TextCompare(row.fileName, fileName) == 0)
            return &row;
    }
    return nullptr;
}

// ---- Reading a scenario's information -------------------------------------------------------

int ScenarioReadInfo(const char* name, int folder)
{
    // Read into a local copy first, so that a file that cannot be read leaves g_ScenarioInfo as it
    // was.
    ScenarioInfo info;
    if (!ReadInfoInto(name, folder, &info))
        return 0;
    g_ScenarioInfo = info;
    return 1;
}

int ScenarioReadDetailsOfKey(const char* key, char* details, size_t size)
{
    size_t nameLength = 0;
    const int folder = ScenarioKeyParse(key, &nameLength);
    ScenarioInfo info;
    // A key without a valid folder or name, or a buffer without room, is turned away before a file
    // is opened. On failure the details buffer is left untouched.
    if (folder < 0 || nameLength == 0 || size == 0 || !ReadInfoInto(key, folder, &info))
        return 0;
    std::snprintf(details, size, "%s", info.details);
    return 1;
}

// ---- The scan ------------------------------------------------------------------------------

void ScenarioListScan()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    // The busy section nests: Rescan enters one of its own around this call. Each enter needs its
    // leave, so a new early return in this function would have to leave first.
    FileSystemBusyEnter(fs);

    // Entries and heads are emptied together, because the heads point into the entries.
    s_Entries.clear();
    ClearLists();

    for (int folder : kScanFolders) {
        for (const char* extension : kScanExtensions) {
            // Reading a file's information uses the file layer, so the names
            // of the listing are collected before any is read.
            std::vector<std::string> names;
            for (const char* name = FileFindFirst(fs, extension, folder); name != nullptr; name = FileFindNext(fs))
                names.emplace_back(name);
            // The search is closed before the first file is read.
            FileFindClose(fs);
            for (const std::string& name : names) {
                // A longer name cut to fit the entry would no longer open its file or find its
                // record, so the scenario is left out instead.
                if (name.size() > kScenarioFileNameMax) {
                    DebugLog("ScenarioList: \"%s\" is not listed, its name is longer than %zu characters",
                             name.c_str(), kScenarioFileNameMax);
                    continue;
                }
                // A file in the documents folder gets no row even if it bears a built-in name, so
                // it cannot take a place in a group.
                const ScenarioTableRow* row = folder == CoreFolderGameData ? ScenarioTableFind(name.c_str()) : nullptr;
                ScenarioInfo info;
                if (!ReadInfoInto(name.c_str(), folder, &info)) {
                    DebugLog("ScenarioList: \"%s\" is not a readable scenario file, skipped", name.c_str());
                    continue;
                }
                // Zeroed because the list builders expect empty links, and the progression expects
                // a completed flag of 0 in a new entry.
                ScenarioListEntry entry = {};
                FillEntry(entry, name.c_str(), folder, row, info);
                // Equal to the place the entry is about to take in s_Entries, so
                // ScenarioListEntryGet finds it again by this number.
                entry.index = static_cast<int32_t>(s_Entries.size());
                s_Entries.push_back(entry);
            }
        }
    }

    // From here on s_Entries no longer grows, and pointers into it can be handed out.
    BuildFolderLists();
    BuildGroupLists();
    // Needs the group lists. No announcement, because in fresh entries every scenario with a
    // record looks as if it had just been completed.
    ScenarioProgressionUpdate(0);
    // Comes after the progression, as locked scenarios are kept out of the finished list.
    ScenarioListSortAlpha();
    ScenarioAchievementsReport();
    FileSystemBusyLeave(fs);
}

// ---- The progression ---------------------------------------------------------------------

void ScenarioProgressionUpdate(int announce)
{
    // The first scenario of a group found completed now but not before. Extra parks do not count,
    // since completing one opens nothing.
    ScenarioListEntry* justCompleted = nullptr;
    for (ScenarioListEntry& entry : s_Entries) {
        const ScenarioRecord* record = ScenarioRecordFind(entry.fileName, entry.folder);
        const uint8_t before = entry.completed;
        // Set from the records each time, so a scenario whose record has gone becomes uncompleted
        // again.
        entry.completed = record != nullptr ? 1 : 0;
        entry.recordIndex = ScenarioRecordIndexOf(record);
        if (before == 0 && entry.completed != 0 && entry.group != kScenarioNone && justCompleted == nullptr)
            justCompleted = &entry;
    }

    // Counted over the group lists and not the table, so a built-in scenario whose file is not
    // there does not stop its group from being completed.
    int completed[kScenarioGroupCount] = {};
    int total[kScenarioGroupCount] = {};
    for (int group = 0; group < kScenarioGroupCount; ++group) {
        for (const ScenarioListEntry* e = s_apGroupLists[group]; e != nullptr; e = e->next) {
            ++total[group];
            completed[group] += e->completed != 0 ? 1 : 0;
        }
    }
    // Complete groups before the final, whichever they are; they need not be the first ones.
    int completeGroups = 0;
    for (int group = 0; group < kScenarioFinalGroup; ++group)
        completeGroups += GroupComplete(group, completed[group], total[group]) ? 1 : 0;

    ScenarioListEntry* newlyUnlocked = nullptr;
    for (int group = 0; group < kScenarioGroupCount; ++group) {
        // How many scenarios at the front of the group are open. The number completed decides, not
        // which ones. Were kScenarioUnlockedAhead 3, a group of 10 with 2 completed would open its
        // first 5, and with 9 completed min(12, 10) would keep it at 10. Groups further ahead open
        // only as many as were completed in them, and the final opens when all the others are
        // complete.
        int open;
        if (group == kScenarioFinalGroup)
            open = completeGroups == kScenarioFinalGroup ? 1 : 0;
        else if (group < completeGroups + kScenarioUnlockedAhead)
            open = std::min(completed[group] + kScenarioUnlockedAhead, total[group]);
        else
            open = std::min(completed[group], total[group]);
        int position = 0;
        for (ScenarioListEntry* e = s_apGroupLists[group]; e != nullptr; e = e->next, ++position) {
            const uint8_t unlocked = position < open ? 1 : 0;
            // Only the first one that opens is remembered, in order of group and then position, so
            // the news names at most one scenario.
            if (unlocked != 0 && e->unlocked == 0 && newlyUnlocked == nullptr)
                newlyUnlocked = e;
            e->unlocked = unlocked;
        }
    }

    // Waits until all the flags are set, because what to say depends on what opened. The
    // alphabetical lists are not touched here: a scenario opened now joins the finished list when
    // ScenarioListSortAlpha next runs.
    if (announce != 0 && justCompleted != nullptr)
        Announce(*justCompleted, newlyUnlocked);
    ScenarioAchievementsReport();
}

void ScenarioAchievementsReport()
{
    // Works from the state as it stands and not from changes, so a complete group is reported
    // again on every call.
    for (int group = 0; group < kScenarioGroupCount; ++group) {
        const ScenarioListEntry* head = s_apGroupLists[group];
        // Without this an empty group would pass as complete, as the loop below would find nothing
        // to say otherwise.
        if (head == nullptr)
            continue;
        bool complete = true;
        for (const ScenarioListEntry* e = head; e != nullptr; e = e->next)
            complete = complete && e->completed != 0;
        if (!complete)
            continue;
        if (group < kScenarioFinalGroup)
            HudBridgeAchievementProgress(g_pHudBridgeHandle, group);
        else
            HudBridgeAchievementCompleteAll(g_pHudBridgeHandle);
    }
}

// ---- Alphabetical lists --------------------------------------------------------------------

void ScenarioListSortAlpha()
{
    // Can be run again on the same entries: heads and alphabetical links are reset first, and the
    // folder and group links are left alone.
    for (ScenarioListEntry*& head : s_apAlphaLists)
        head = nullptr;
    for (ScenarioListEntry& entry : s_Entries) {
        entry.alphaNext = nullptr;
        entry.alphaPrevious = nullptr;
        entry.sortText = nullptr;
        // Each entry goes into one list at most. Marked and unfinished ones are sorted by file
        // name without extension, finished ones by displayed name. A finished scenario that is
        // still locked goes into none.
        if (entry.marker != 0)
            InsertSorted(ScenarioAlphaMarker, entry, entry.baseName);
        else if (entry.unfinished != 0)
            InsertSorted(ScenarioAlphaUnfinished, entry, entry.baseName);
        else if (entry.unlocked != 0 || entry.group == kScenarioNone)
            InsertSorted(ScenarioAlphaFinished, entry, entry.displayName);
    }
}

// ---- Lookups -------------------------------------------------------------------------------

void ScenarioObjectiveFormat(const ScenarioInfo& info, char* text, size_t size)
{
    // An objective type of 12 or more leaves the text empty. The buffer must have room for at
    // least this one character.
    text[0] = '\0';
    TextFormatArgs args = {};
    // The second argument of these calls is a byte offset: two 16-bit values at 0 and 2, then a
    // 32-bit value at 4. The order must agree with what the objective texts take.
    TextArgsSetUInt16(args, 0, info.objectiveCount);
    // One year gives 7 and three years give 23: the last of eight counts per year, counting from
    // 0. Zero years gives -1, which the cast turns into 65535.
    TextArgsSetUInt16(args, 2, static_cast<uint16_t>(info.objectiveYears * 8 - 1));
    TextArgsSetInt32(args, 4, info.objectiveValue);
    if (info.objectiveType < kObjectiveTypeCount)
        TextFormatToBuffer(text, size, static_cast<uint16_t>(kTextObjectiveFirst + info.objectiveType), &args);
}

int ScenarioListCount() { return static_cast<int>(s_Entries.size()); }

// The pointer is good until the next scan, which a rename or delete of a scenario or editor file
// also starts.
ScenarioListEntry* ScenarioListEntryGet(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= s_Entries.size())
        return nullptr;
    return &s_Entries[static_cast<size_t>(index)];
}

// Takes the group counted from 0. Null means either a group out of range or one with no files
// found.
ScenarioListEntry* ScenarioGroupListGet(int group)
{
    return group >= 0 && group < kScenarioGroupCount ? s_apGroupLists[group] : nullptr;
}

ScenarioListEntry* ScenarioFolderListGet(int category)
{
    return category >= 0 && category < kScenarioCategoryCount ? s_apFolderLists[category] : nullptr;
}

// Follow this list through alphaNext; the next field belongs to the folder and group lists.
ScenarioListEntry* ScenarioAlphaListGet(int list)
{
    return list >= 0 && list < kScenarioAlphaListCount ? s_apAlphaLists[list] : nullptr;
}

bool ScenarioBuiltinIsLocked(const char* fileName)
{
    const ScenarioTableRow* row = ScenarioTableFind(fileName);
    // Only scenarios of the progression can be locked. Extra parks and files the table does not
    // know are always reported as open.
    if (row == nullptr || row->group == kScenarioNone)
        return false;
    int position = 0;
    for (const ScenarioListEntry* e = s_apGroupLists[row->group - 1]; e != nullptr; e = e->next, ++position) {
        if (position == row->position)
            return e->unlocked == 0;
    }
    // A scenario that was not found in the data folder locks nothing.
    return false;
}

// ---- Files ---------------------------------------------------------------------------------

int ScenarioFileExists(const char* name) { return Exists(name, "sc6", CoreFolderDocuments); }

int ScenarioFileRename(const char* oldName, const char* newName)
{
    // Refused if the new name is taken, which includes renaming a file to the name it already has.
    if (Exists(newName, "sc6", CoreFolderDocuments) != 0)
        return 0;
    return RenameIn(oldName, newName, "sc6");
}

int ScenarioFileDelete(const char* name) { return DeleteIn(name, "sc6"); }

int EditorFileExists(const char* name) { return Exists(name, "rd6", CoreFolderDocuments); }

int EditorFileRename(const char* oldName, const char* newName)
{
    // An editor file of the new name would be replaced and lost: refused like
    // a scenario of that name.
    if (Exists(newName, "sc6", CoreFolderDocuments) != 0 || Exists(newName, "rd6", CoreFolderDocuments) != 0)
        return 0;
    // Both checks above look at the documents folder only, the folder the rename works in.
    return RenameIn(oldName, newName, "rd6");
}

int EditorFileDelete(const char* name) { return DeleteIn(name, "rd6"); }

int TrackDesignFileExists(const char* name)
{
    // Game data is asked first, so a design present in both folders gives 1. A result of 2 means
    // that the design is found only in the documents folder.
    if (Exists(name, "td6", CoreFolderGameData) != 0)
        return 1;
    if (Exists(name, "td6", CoreFolderDocuments) != 0)
        return 2;
    return 0;
}

// Deletes the file and leaves the design list as it is; TrackDesignFileDeleteAt is the one that
// rebuilds the list afterwards.
int TrackDesignFileDelete(const char* name)
{
    char file[kCoreFileNameMax + 1];
    if (!FileNameOf(name, "td6", file, sizeof file))
        return 0;
    return FileDelete(g_pCoreFileSystem, file, CoreFolderDocuments) == 0 ? 1 : 0;
}

int TrackDesignFileRenameNamed(const char* oldName, const char* newName)
{
    // Returns 0 when renamed, -1 when the new name is taken, -2 when a name cannot be used or the
    // file cannot be renamed, and -3 for an empty new name. The empty name is tested first, as
    // FileNameOf would refuse it too and the answer would be -2.
    if (newName == nullptr || newName[0] == '\0')
        return -3;
    char from[kCoreFileNameMax + 1];
    char to[kCoreFileNameMax + 1];
    if (!FileNameOf(oldName, "td6", from, sizeof from) || !FileNameOf(newName, "td6", to, sizeof to))
        return -2;
    if (FileExists(g_pCoreFileSystem, to, CoreFolderDocuments) != 0)
        return -1;
    // A design of the game data folder, or one removed since the list was
    // built, has no file here to rename.
    if (FileRename(g_pCoreFileSystem, from, to, CoreFolderDocuments) != 0) {
        DebugLog("ScenarioList: the track design \"%s\" could not be renamed", from);
        return -2;
    }
    // Only after success; on the paths above no file has changed and the list still holds.
    DesignListRebuild();
    return 0;
}

int TrackDesignFileRename(int listIndex, const char* newName)
{
    if (newName == nullptr || newName[0] == '\0')
        return -3;
    // Tested after the new name, so an empty new name gives -3 even when the index is wrong too.
    if (!DesignInList(listIndex))
        return -2;
    return TrackDesignFileRenameNamed(TrackDesignListGetName(listIndex), newName);
}

int TrackDesignFileDeleteAt(int listIndex)
{
    if (!DesignInList(listIndex))
        return -1;
    TrackDesignFileDelete(TrackDesignListGetName(listIndex));
    DesignListRebuild();
    return 0;
}

// ---- Imports -------------------------------------------------------------------------------

void ParkFileClassifyImport(ParkFileImportRecord* record, const char* fileName)
{
    // With either pointer null the record is left unchanged.
    if (record == nullptr || fileName == nullptr)
        return;
    // The last dot counts here, so a name with dots in it is still judged by its real extension.
    const char* dot = std::strrchr(fileName, '.');
    // Stays empty unless exactly three characters follow the dot, and then matches none of the
    // kinds below.
    char extension[4] = {};
    if (dot != nullptr && std::strlen(dot + 1) == 3) {
        for (int i = 0; i < 3; ++i) {
            char c = dot[1 + i];
            // Only A to Z are changed, so "SC_" is treated as "sc_" whatever the locale.
            extension[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    // Types given: 0 finished scenario, 1 scenario still being edited, 2 saved game, 3 track
    // design, 4 object file. With any other extension the type already in the record stays.
    if (std::strcmp(extension, "sc_") == 0) {
        record->type = ClassifyParkFile(fileName, true);
    } else if (std::strcmp(extension, "sv_") == 0) {
        record->type = ClassifyParkFile(fileName, false);
    } else if (std::strcmp(extension, "td_") == 0) {
        record->type = ClassifyTrackDesign(fileName);
    } else if (std::strcmp(extension, "da_") == 0 || std::strcmp(extension, "dat") == 0) {
        const int check = ObjectFileCheck(fileName);
        // A check of 0 means a good object and becomes type 4, since 0 as a type already stands
        // for a finished scenario. Other results are passed on as they are.
        record->type = check == 0 ? 4 : check;
    }
    // Set from the type in every case, so the type must be settled before this line.
    record->status = (record->type == -1 || record->type == -2) ? -3 : 0;
}

// ---- The editor's name buffers ---------------------------------------------------------------

void ParkFileEditorNameSet2(const char* fileName)
{
    // Keeps at most 63 characters and then drops everything from the first dot. A null name
    // empties the buffer.
    CopyText(s_szEditorName2, sizeof s_szEditorName2, fileName);
    if (char* dot = std::strchr(s_szEditorName2, '.'))
        *dot = '\0';
}

// Points at the module's own buffer, whose text changes with the next ParkFileEditorNameSet2.
const char* ParkFileEditorNameGet2() { return s_szEditorName2; }

const char* ParkFileEditorNameSanitised(const char* name)
{
    // A null name is treated as an empty one. A caller that needs the result beyond the next call
    // must copy it.
    FileNameSanitise(s_szSanitisedName, sizeof s_szSanitisedName, name != nullptr ? name : "");
    return s_szSanitisedName;
}
