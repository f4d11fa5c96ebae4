// Footpaths: the footpath and path addition objects, and the links between
// paths, the elements beside them and the rides their queues lead to.
//
// Index: objects; the touched rides; queue chains; connecting; unlinking;
// small queries.
#include "core/world/paths.h"

#include <cstring>

#include "core/base/draw_seam.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/view/view_state.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "core/world/paths_internal.h"
#include "core/world/walls.h"

// The two tables hold decoded copies of the object headers, one entry per slot. The load functions
// below fill an entry only when the object's data owns the slot, and unloading that same data
// resets it, so an entry's loaded flag must be tested before its other fields are used.
PathObject g_aPathObjects[kPathObjectSlots] = {};
PathAdditionObject g_aPathAdditionObjects[kPathAdditionObjectSlots] = {};
// Every load of a path object that owns its slot sets this again through ChooseDefaultPathType. A
// choice made earlier does not outlive such a load unless the caller saves and restores it.
uint8_t g_uPathSelectedType = 0;

// ---- Objects -------------------------------------------------------------------------------

namespace {

// The image bases are kept in the object data as little-endian bytes, so they go through LoadLe32.
// The record must be made after the load has written them there.
PathObject PathRecordOf(const PathObjectData& path)
{
    return {true, path.nameStringId, LoadLe32(path.imageBase), LoadLe32(path.secondImageBase), path.supportType,
            path.flags, path.scrollingMode};
}

const PathObjectData* LoadedPathData(int slot)
{
    // A slot holding fewer bytes than the header counts as not loaded, so a caller given a pointer
    // may read every header field.
    if (ObjectSlotLength(kObjectTypeFootpath, slot) < sizeof(PathObjectData))
        return nullptr;
    return reinterpret_cast<const PathObjectData*>(ObjectSlotData(kObjectTypeFootpath, slot));
}

// The default type: the first loaded type offered outside the editor, else
// the last loaded one, else slot 0.
void ChooseDefaultPathType()
{
    g_uPathSelectedType = 0;
    for (int slot = 0; slot < kPathObjectSlots; ++slot) {
        const PathObjectData* path = LoadedPathData(slot);
        if (path == nullptr)
            continue;
        // Each loaded slot overwrites the choice until one without the editor-only flag ends the
        // search. With editor-only types in slots 2 and 4 and an ordinary one in slot 5 the result
        // is 5; without slot 5 it would be 4.
        g_uPathSelectedType = static_cast<uint8_t>(slot);
        if ((path->flags & kPathObjectFlagEditorOnly) == 0)
            return;
    }
}

} // namespace

// Reads what follows the header in stored order, first the string table and then the images,
// through one cursor that each step moves on. The run-time string id and image bases are written
// back into the object data, where unloading and the preview find them; the slot's record is then
// copied from that data.
void PathObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(PathObjectData))
        return;
    PathObjectData* path = reinterpret_cast<PathObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(PathObjectData));
    path->nameStringId = ObjectStringLoad(cursor, kObjectTypeFootpath, slot, 0);
    ObjectStringTableSkip(&cursor);
    const uint32_t base = ObjectImagesLoad(&cursor);
    StoreLe32(path->imageBase, base);
    // Both bases point into the one run of images just loaded. The second is derived by a fixed
    // offset and is not loaded by itself.
    StoreLe32(path->secondImageBase, base + kPathSecondImageOffset);
    ObjectDependenciesClear();
    // Index builds and previews load objects that do not own the slot.
    if (g_ObjectLoad.indexMode || ObjectSlotData(kObjectTypeFootpath, slot) != data)
        return;
    g_aPathObjects[slot] = PathRecordOf(*path);
    // The choice is made afresh after each load, so once a set of objects is loaded it depends on
    // which slots are filled and not on the order they were loaded in.
    ChooseDefaultPathType();
}

// Undoes PathObjectLoad in the data itself, whether or not the data owns a slot. The ids are
// zeroed because they mean nothing once the object is unloaded.
void PathObjectUnload(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(PathObjectData))
        return;
    PathObjectData* path = reinterpret_cast<PathObjectData*>(data);
    ObjectStringFree(path->nameStringId);
    path->nameStringId = 0;
    StoreLe32(path->imageBase, 0);
    StoreLe32(path->secondImageBase, 0);
    // A copy loaded for an index build or a preview may name a slot that another object owns.
    // Comparing the data pointers keeps its unloading from wiping the owner's record.
    if (slot >= 0 && slot < kPathObjectSlots && ObjectSlotData(kObjectTypeFootpath, slot) == data)
        g_aPathObjects[slot] = PathObject{};
}

bool PathObjectValidate(uint8_t* data, uint32_t length)
{
    // The length is tested first, so supportType is not read from data shorter than the header.
    // Only support types 0 and 1 pass.
    return length >= sizeof(PathObjectData) && reinterpret_cast<const PathObjectData*>(data)->supportType < 2;
}

// With text set it only empties the buffer, since a path has no preview text, and draws nothing.
// Otherwise it takes the image base from the object data and not from g_aPathObjects, so it also
// works for an object that was loaded without owning its slot.
void PathObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text, char* buffer,
                            size_t capacity)
{
    if (text) {
        if (buffer != nullptr && capacity > 0)
            buffer[0] = '\0';
        return;
    }
    if (length < sizeof(PathObjectData) || target == nullptr)
        return;
    const uint32_t base = LoadLe32(reinterpret_cast<const PathObjectData*>(data)->imageBase);
    g_DrawSeam.drawImage(target, base + 71, x - 49, y - 17, 0, false);
    g_DrawSeam.drawImage(target, base + 72, x + 4, y - 17, 0, false);
}

void PathAdditionObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(PathAdditionObjectData))
        return;
    PathAdditionObjectData* addition = reinterpret_cast<PathAdditionObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(PathAdditionObjectData));
    addition->nameStringId = ObjectStringLoad(cursor, kObjectTypePathAddition, slot, 0);
    ObjectStringTableSkip(&cursor);
    // The scenery group entry lies between the string table and the images, so it has to be read
    // at this point for the cursor to stand at the images on the next line.
    addition->sceneryGroup = ObjectSceneryGroupRead(&cursor);
    StoreLe32(addition->imageBase, ObjectImagesLoad(&cursor));
    ObjectDependenciesClear();
    if (g_ObjectLoad.indexMode || ObjectSlotData(kObjectTypePathAddition, slot) != data)
        return;
    // Flags and price are read byte-wise as little-endian values from the packed data. This comes
    // after the name, group and image base were stored, as the record takes those from the data
    // too.
    g_aPathAdditionObjects[slot] = {true,
                                    addition->nameStringId,
                                    LoadLe32(addition->imageBase),
                                    LoadLe16(reinterpret_cast<const uint8_t*>(&addition->flags)),
                                    addition->drawType,
                                    LoadLe16(reinterpret_cast<const uint8_t*>(&addition->price)),
                                    addition->sceneryGroup};
}

void PathAdditionObjectUnload(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(PathAdditionObjectData))
        return;
    PathAdditionObjectData* addition = reinterpret_cast<PathAdditionObjectData*>(data);
    ObjectStringFree(addition->nameStringId);
    addition->nameStringId = 0;
    StoreLe32(addition->imageBase, 0);
    addition->sceneryGroup = 0;
    // As with paths, only the data that owns the slot may reset the slot's record.
    if (slot >= 0 && slot < kPathAdditionObjectSlots && ObjectSlotData(kObjectTypePathAddition, slot) == data)
        g_aPathAdditionObjects[slot] = PathAdditionObject{};
}

bool PathAdditionObjectValidate(uint8_t* data, uint32_t length)
{
    // An addition with a price of 0 is refused. The length test in front keeps the price from
    // being read beyond short data.
    return length >= sizeof(PathAdditionObjectData)
           && LoadLe16(data + offsetof(PathAdditionObjectData, price)) != 0;
}

void PathAdditionObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity)
{
    if (text) {
        if (buffer != nullptr && capacity > 0)
            buffer[0] = '\0';
        return;
    }
    if (length < sizeof(PathAdditionObjectData) || target == nullptr)
        return;
    g_DrawSeam.drawImage(target, LoadLe32(reinterpret_cast<const PathAdditionObjectData*>(data)->imageBase), x - 24,
                         y - 24, 0, false);
}

// A slot out of range or not loaded answers 0, so callers can test flag bits without first
// checking that the object is there.
uint16_t PathAdditionObjectFlags(int slot)
{
    if (slot < 0 || slot >= kPathAdditionObjectSlots || !g_aPathAdditionObjects[slot].loaded)
        return 0;
    return g_aPathAdditionObjects[slot].flags;
}

uint16_t PathElementAdditionFlags(const MapElement& path)
{
    // The low four bits of data[1] hold the addition's slot plus one, with 0 for no addition: a
    // value of 3 there means slot 2. A ghost or broken addition answers 0 just as an absent one
    // does, so it has none of its object's effects for callers.
    const uint8_t addition = path.data[1];
    if ((addition & 0x0F) == 0 || (addition & kPathAdditionGhost) != 0 || (path.flags & kPathFlagAdditionBroken) != 0)
        return 0;
    return PathAdditionObjectFlags((addition & 0x0F) - 1);
}

// ---- The touched rides -------------------------------------------------------------------

namespace {

// The rides whose queues were cut or joined by path edits since the last reset. Unlinking and
// connecting add to it, and PathRelinkTouchedRideQueues works through it once the edges are final.
uint8_t s_aTouchedRides[kPathTouchedRidesCapacity];
int s_iTouchedRideCount = 0;

// The scratch of one PathConnectEdges call.
struct Neighbour {
    // Higher joins first. ConnectDirection gives 8 to an entrance, 7 to the way off the map in the
    // editor, 3 to a queue with at most one edge, 2 to a plain path and 1 to flat-ride track.
    uint8_t priority;
    uint8_t direction;
};
Neighbour s_aNeighbours[4];
int s_iNeighbourCount = 0;
// False while ConnectDirection only collects candidates into s_aNeighbours, true while it writes
// edges. Being shared state, it and the list allow only one PathConnectEdges call at a time.
bool s_bApplyPass = false;

} // namespace

// Relinking reads the list without emptying it, so it keeps growing across edits until this is
// called.
void PathTouchedRidesReset() { s_iTouchedRideCount = 0; }

// The list holds each ride once: re-chaining a ride twice gives the same queues.
void PathTouchedRidesPush(int ride)
{
    // The entries are single bytes used later as indices into the park's rides, so an id outside
    // the ride table must not get in.
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity))
        return;
    for (int i = 0; i < s_iTouchedRideCount; ++i)
        if (s_aTouchedRides[i] == ride)
            return;
    if (s_iTouchedRideCount < kPathTouchedRidesCapacity)
        s_aTouchedRides[s_iTouchedRideCount++] = static_cast<uint8_t>(ride);
}

int PathTouchedRidesCount() { return s_iTouchedRideCount; }

// Run this after the edges have been changed: it walks the queues as they are joined now, from
// each station entrance of the listed rides, and writes ride, station and banner anew.
// PathChainRideQueue adds no rides to the list, so the list stays as it is during the loop.
void PathRelinkTouchedRideQueues()
{
    for (int i = 0; i < s_iTouchedRideCount; ++i) {
        const int ride = s_aTouchedRides[i];
        // A listed ride may have been removed since it was noted; its queues then stay unassigned.
        const RideRecord& record = g_ParkState.park.rides[ride];
        if (!RideExists(record))
            continue;
        for (int station = 0; station < static_cast<int>(kRideStationCount); ++station) {
            const uint16_t tile = record.stationEntrances[station];
            if (tile == kRideTileNull)
                continue;
            // The tile's low byte is its column and its high byte its row. A value of 0x1E0A is
            // column 10, row 30, which is x = 320 and y = 960 at 32 units a tile.
            const int32_t x = (tile & 0xFF) * kMapTileUnits;
            const int32_t y = (tile >> 8) * kMapTileUnits;
            const uint8_t height = record.stationHeights[station];
            // A tile can hold several elements, also other kinds of entrance, so the station's
            // height and the ride entrance kind are both needed to find the right one.
            MapElement* entrance = MapTileFind(x, y, [height](const MapElement& e) {
                return e.GetType() == MapElementType::Entrance && e.baseHeight == height
                       && e.data[0] == kEntranceKindRide;
            });
            // The queue lies on the side opposite to the entrance's own direction, and ^ 2 turns a
            // direction round: 1 becomes 3.
            if (entrance != nullptr)
                PathChainRideQueue(entrance, x, y, ride, station, entrance->GetDirection() ^ 2);
        }
    }
}

// ---- Queue chains --------------------------------------------------------------------------

namespace {

// The last footpath the walk was about to leave, its tile, and the direction it leaves by.
// lastPath stays null when the walk started from an entrance and left no footpath.
struct ChainResult {
    MapElement* lastPath;
    int32_t lastX;
    int32_t lastY;
    int lastDirection;
};

// Walks a queue line from start in direction. With write set the queues
// reached take ride and station; the walk never passes the first queue it
// reached again, so a circular queue is walked once.
ChainResult WalkQueue(MapElement* start, int32_t x, int32_t y, int direction, bool write, int ride, int station)
{
    ChainResult result = {nullptr, x, y, direction};
    MapElement* firstChanged = nullptr;
    MapElement* current = start;
    int z = start->baseHeight;
    for (;;) {
        if (current->GetType() == MapElementType::Footpath) {
            result = {current, x, y, direction};
            // A slope that rises in the walking direction ends two height units above its base, so
            // from a piece at height 14 the next one is looked for at 16.
            if (PathIsSloped(*current) && PathSlopeDirection(*current) == direction)
                z += 2;
        }
        x += kMapDirectionStepX[direction];
        y += kMapDirectionStepY[direction];
        const int level = z;
        bool ended = false;
        // At the expected height the first footpath settles the search, and a slope there that
        // does not rise away from the walk ends it. A piece two units lower also fits when its
        // slope rises towards the walk, which means the queue goes down over it.
        MapElement* next = MapTileFind(x, y, [&](const MapElement& e) {
            if (&e == firstChanged || e.GetType() != MapElementType::Footpath)
                return false;
            if (e.baseHeight == level) {
                if (PathIsSloped(e) && PathSlopeDirection(e) != direction)
                    ended = true;
                return true;
            }
            return e.baseHeight == level - 2 && PathIsSloped(e) && PathSlopeDirection(e) == (direction ^ 2);
        });
        if (next == nullptr || ended)
            break;
        // The piece found is a downward slope. Its far end lies at its own base, so the level
        // drops by two for the step after it.
        if (next->baseHeight != level)
            z -= 2;
        if (!PathIsQueue(*next))
            break;
        // An old banner goes even when the piece turns out not to be joined to the walk.
        // PathChainRideQueue puts a new one on the last piece afterwards.
        if (write)
            next->data[0] &= static_cast<uint8_t>(~kPathQueueBanner);
        // Lying next to each other is not enough: the piece must have an edge back towards the one
        // the walk came from.
        if ((next->data[2] & (1 << (direction ^ 2))) == 0)
            break;
        if (write) {
            next->data[3] = static_cast<uint8_t>(ride);
            // The station takes bits 4 to 6; the mask 0x8F keeps the addition number below them
            // and bit 7 above. Station 2 is stored as 0x20, and the 255 passed when unlinking is
            // cut to 7 and stored as 0x70.
            next->data[1] = static_cast<uint8_t>((next->data[1] & 0x8F) | (station & 7) << 4);
        }
        if (firstChanged == nullptr)
            firstChanged = next;
        current = next;
        const uint8_t edges = next->data[2];
        // Straight on is tried first, then the two sides, and never the way back. A queue piece is
        // given at most two neighbours when it is connected, so normally just one of these is
        // open.
        if ((edges & (1 << direction)) != 0) {
        } else if ((edges & (1 << ((direction + 1) & 3))) != 0) {
            direction = (direction + 1) & 3;
        } else if ((edges & (1 << ((direction + 3) & 3))) != 0) {
            direction = (direction + 3) & 3;
        } else {
            break;
        }
    }
    return result;
}

} // namespace

// Gives the queues reached from start to a ride's station, or with kPathRideNone takes them away
// from any ride. The start element's own ride is not written unless the walk comes round to it, so
// callers deal with that themselves. Only a real ride gets a banner at the end.
void PathChainRideQueue(MapElement* start, int32_t x, int32_t y, int ride, int station, int direction)
{
    const ChainResult result = WalkQueue(start, x, y, direction & 3, true, ride, station);
    if (ride == kPathRideNone || result.lastPath == nullptr || !PathIsQueue(*result.lastPath))
        return;
    MapElement& banner = *result.lastPath;
    banner.data[0] |= kPathQueueBanner;
    // The top two bits of the type byte hold the banner's direction; the other six, with the
    // element type and flags, must be kept.
    banner.typeAndDirection = static_cast<uint8_t>((banner.typeAndDirection & 0x3F) | result.lastDirection << 6);
    MapAnimationAdd(result.lastX, result.lastY, banner.baseHeight, kPathQueueBannerAnimation);
}

// Needs the element's edges still in place, since the walk follows them, so it has to come before
// any change to data[2]. The former ride is noted first because its id is about to be overwritten;
// relinking then gives back whatever part of the queue is still joined to its entrance.
void PathUnlinkQueueChain(MapElement* element, int32_t x, int32_t y)
{
    if (element->GetType() == MapElementType::Footpath && PathIsQueue(*element)) {
        if (element->data[3] != kPathRideNone)
            PathTouchedRidesPush(element->data[3]);
        // The piece may lie in the middle of a line, so the walk is made along each of its edges,
        // clearing the queue on both sides.
        for (int d = 0; d < 4; ++d)
            if ((element->data[2] & (1 << d)) != 0)
                PathChainRideQueue(element, x, y, kPathRideNone, 255, d);
        // The walks write only to the pieces they reach, so the starting piece is cleared here. In
        // the branch below the entrance keeps its ride, as it still belongs to it.
        element->data[3] = kPathRideNone;
    } else if (element->GetType() == MapElementType::Entrance && element->data[0] == kEntranceKindRide) {
        if (element->data[3] != kPathRideNone)
            PathTouchedRidesPush(element->data[3]);
        PathChainRideQueue(element, x, y, kPathRideNone, 255, element->GetDirection() ^ 2);
    }
}

// z is a base height in the map's height units, not a world height, both on entry and on return.
// Without an entrance at that height, or without a queue leading from it, all three values are
// left as they were. The walk does not write, so the ride and station given to it have no effect.
void PathFindQueueEnd(int32_t* x, int32_t* y, int32_t* z)
{
    const int32_t height = *z;
    MapElement* entrance = MapTileFind(*x, *y, [height](const MapElement& e) {
        return e.GetType() == MapElementType::Entrance && e.baseHeight == height;
    });
    if (entrance == nullptr)
        return;
    const ChainResult result = WalkQueue(entrance, *x, *y, entrance->GetDirection() ^ 2, false, 0, 0);
    if (result.lastPath == nullptr || !PathIsQueue(*result.lastPath))
        return;
    *x = result.lastX;
    *y = result.lastY;
    *z = result.lastPath->baseHeight;
}

// ---- Connecting ------------------------------------------------------------------------------

namespace {

bool ElementOpensTowards(const MapElement& element, int d)
{
    // Turns a map direction into a side of the element as it stands: d = 1 on an element facing 3
    // gives side 2. The openings of track and entrances are kept by side, not by map direction.
    const int side = (d - element.GetDirection()) & 3;
    switch (element.GetType()) {
    case MapElementType::Track:
        return (TrackPathOpenings(element) & (1 << side)) != 0;
    case MapElementType::Entrance:
        return (EntranceOpenings(element) & (1 << side)) != 0;
    case MapElementType::Footpath:
        // A slope can be entered only at its top and bottom, so d must lie on the slope's axis; an
        // odd difference between the two directions is a flank.
        return !PathIsSloped(element) || ((d - PathSlopeDirection(element)) & 1) == 0;
    default:
        return false;
    }
}

void PushNeighbour(uint8_t priority, int d)
{
    if (s_iNeighbourCount < 4)
        s_aNeighbours[s_iNeighbourCount++] = {priority, static_cast<uint8_t>(d)};
}

void InvalidateElement(int32_t x, int32_t y, const MapElement& element)
{
    MapInvalidateTileHeights(x, y, element.BaseZ(), element.ClearanceZ(), ZoomFilter::Any);
}

// Steps 2-4 of a connection for one direction, in the current pass.
void ConnectDirection(MapElement* element, int32_t x, int32_t y, int d)
{
    // Walls are checked only while collecting, since the writing pass visits just the directions
    // that got through it.
    if (!s_bApplyPass && WallExistsAt(x, y, element->baseHeight, element->clearanceHeight, d))
        return;
    if (!ElementOpensTowards(*element, d))
        return;
    // The two ends of a sloped path lie at different heights, so the height to match depends on
    // the side.
    const int h = element->GetType() == MapElementType::Footpath ? PathEdgeHeight(*element, d) : element->baseHeight;
    const int32_t nx = x + kMapDirectionStepX[d];
    const int32_t ny = y + kMapDirectionStepY[d];
    bool connected = false;
    if (IsScenarioEditor() && (nx < kMapTileUnits || ny < kMapTileUnits || nx >= g_uMapSizeUnits
                               || ny >= g_uMapSizeUnits)) {
        // In the editor a path may lead off the map: guests arrive there.
        if (!s_bApplyPass) {
            PushNeighbour(7, d);
            return;
        }
        // There is no neighbour to match or write to beyond the edge; only the element's own edge
        // is set.
        connected = true;
    } else {
        bool closed = false;
        // Returning true ends the search, and closed then tells that the element found at this
        // height does not open this way. Returning false lets the search go on to other elements
        // on the tile, such as a path on another level.
        MapElement* match = MapTileFind(nx, ny, [&](const MapElement& e) {
            switch (e.GetType()) {
            case MapElementType::Track:
                if (e.baseHeight != h || !TrackIsFlatRide(e))
                    return false;
                // (d - direction) & 3 is the neighbour's side that faces away from the element,
                // and ^ 2 gives the one facing it. With d = 1 and a neighbour facing 0, it is side
                // 3 that must be open.
                closed = (TrackPathOpenings(e) & (1 << (((d - e.GetDirection()) & 3) ^ 2))) == 0;
                return true;
            case MapElementType::Entrance:
                if (e.baseHeight != h)
                    return false;
                closed = (EntranceOpenings(e) & (1 << (((d - e.GetDirection()) & 3) ^ 2))) == 0;
                return true;
            case MapElementType::Footpath:
                if (e.baseHeight == h) {
                    // A slope based at this height can be joined only at its foot, so it has to
                    // rise away in direction d. The case below is the other end: a slope two units
                    // lower that rises towards the element and meets it at the top.
                    closed = PathIsSloped(e) && PathSlopeDirection(e) != d;
                    return true;
                }
                if (e.baseHeight == h - 2 && PathIsSloped(e) && PathSlopeDirection(e) == (d ^ 2))
                    return true;
                return false;
            default:
                return false;
            }
        });
        if (match == nullptr || closed)
            return;
        switch (match->GetType()) {
        case MapElementType::Track:
            if (!s_bApplyPass)
                PushNeighbour(1, d);
            break;
        case MapElementType::Entrance:
            if (!s_bApplyPass)
                PushNeighbour(8, d);
            else if (match->data[0] != kEntranceKindPark && match->data[3] != kPathRideNone)
                PathTouchedRidesPush(match->data[3]);
            break;
        default: {
            if (!s_bApplyPass) {
                if (WallExistsAt(nx, ny, match->baseHeight, match->clearanceHeight, d ^ 2))
                    return;
                // A queue that already has two or more edges is not collected at all, so a new
                // piece cannot branch off a finished queue.
                if (!PathIsQueue(*match))
                    PushNeighbour(2, d);
                else if (__builtin_popcount(PathEdges(*match)) <= 1)
                    PushNeighbour(3, d);
            } else {
                // Every join is stored on both tiles: the neighbour's edge here, the element's own
                // at the end of the function. The walks, the corners and the unlinking all rely on
                // the two agreeing.
                match->data[2] |= static_cast<uint8_t>(1 << (d ^ 2));
                if (PathIsQueue(*match) && match->data[3] != kPathRideNone)
                    PathTouchedRidesPush(match->data[3]);
            }
            // Guests standing there are let go by the people module's own
            // walk; what the tile shows changes now.
            InvalidateElement(nx, ny, *match);
            break;
        }
        }
        // Nothing is joined in the collecting pass. When the element is an entrance or track only
        // the neighbour gets an edge, as those have no edge bits of their own.
        connected = s_bApplyPass;
    }
    if (connected && element->GetType() == MapElementType::Footpath) {
        element->data[2] |= static_cast<uint8_t>(1 << d);
        InvalidateElement(x, y, *element);
    }
}

// The first plain flat path at base on the tile, or null.
MapElement* PlainFlatPathAt(int32_t x, int32_t y, int base)
{
    return MapTileFind(x, y, [base](const MapElement& e) { return PathIsPlainFlat(e) && e.baseHeight == base; });
}

void SetCorner(int32_t x, int32_t y, MapElement* path, int corner)
{
    // The low four bits of data[2] are edges and the high four are corners, so corner 2 is 0x40.
    path->data[2] |= static_cast<uint8_t>(0x10 << (corner & 3));
    InvalidateElement(x, y, *path);
}

// Fills the corners of every 2 x 2 block of joined plain flat paths the element belongs to.
void ConnectCorners(MapElement* element, int32_t x, int32_t y)
{
    // Corners exist only between plain flat paths at one height; queues and slopes are left out.
    if (!PathIsPlainFlat(*element))
        return;
    const int base = element->baseHeight;
    for (int d = 0; d < 4; ++d) {
        const int d1 = (d + 1) & 3;
        const int32_t x1 = x + kMapDirectionStepX[d];
        const int32_t y1 = y + kMapDirectionStepY[d];
        const int32_t x2 = x1 + kMapDirectionStepX[d1];
        const int32_t y2 = y1 + kMapDirectionStepY[d1];
        // Tile 1 lies in direction d, tile 2 is the diagonal one, and stepping back from it
        // against d gives tile 3. Over the four values of d this covers the four blocks around the
        // element.
        const int32_t x3 = x2 + kMapDirectionStepX[(d + 2) & 3];
        const int32_t y3 = y2 + kMapDirectionStepY[(d + 2) & 3];
        MapElement* tile1 = PlainFlatPathAt(x1, y1, base);
        MapElement* tile2 = PlainFlatPathAt(x2, y2, base);
        MapElement* tile3 = PlainFlatPathAt(x3, y3, base);
        if (tile1 == nullptr || tile2 == nullptr || tile3 == nullptr)
            continue;
        const auto has = [](const MapElement* path, int edge) { return (path->data[2] & (1 << (edge & 3))) != 0; };
        // These four tests cover the block's four joins once each: tile 1 with the element, tile 2
        // with tile 1, tile 3 with tile 2 and tile 3 with the element. One side is enough because
        // joins are stored on both tiles. A single open join leaves all four corners unset.
        if (!has(tile1, d ^ 2) || !has(tile2, d + 3) || !has(tile3, d) || !has(tile3, d + 3))
            continue;
        // Each tile gets the corner that points at the middle of the block. For d = 0 that is
        // corner 0 on the element, 1 on tile 1, 2 on the diagonal tile and 3 on tile 3.
        SetCorner(x3, y3, tile3, d + 3);
        SetCorner(x2, y2, tile2, d + 2);
        SetCorner(x1, y1, tile1, d + 1);
        SetCorner(x, y, element, d);
    }
}

} // namespace

// The command flags would tell whether guests on the neighbours are let go;
// the people module lets go of guests whose path changed on its own walk.
void PathConnectEdges(MapElement* element, int32_t x, int32_t y, GameCommandFlags)
{
    // The old chain is taken apart while the old edges can still be followed. This function only
    // notes the rides concerned; the queues get their ride back when PathRelinkTouchedRideQueues
    // runs afterwards.
    PathUnlinkQueueChain(element, x, y);
    s_iNeighbourCount = 0;
    s_bApplyPass = false;
    for (int d = 0; d < 4; ++d)
        ConnectDirection(element, x, y, d);

    s_bApplyPass = true;
    // Puts the highest priority first, which decides what a queue joins to. Neighbours collected
    // as 2, 8, 3 become 8, 3, 2, so a queue keeps the entrance and the unfinished queue and leaves
    // out the plain path.
    for (int p = 0; p < s_iNeighbourCount; ++p)
        for (int q = p + 1; q < s_iNeighbourCount; ++q)
            if (s_aNeighbours[q].priority > s_aNeighbours[p].priority) {
                const Neighbour swap = s_aNeighbours[p];
                s_aNeighbours[p] = s_aNeighbours[q];
                s_aNeighbours[q] = swap;
            }
    // A queue line joins at most two neighbours: a finished queue never branches.
    if (element->GetType() == MapElementType::Footpath && PathIsQueue(*element) && s_iNeighbourCount > 2)
        s_iNeighbourCount = 2;

    const int count = s_iNeighbourCount;
    const Neighbour chosen[4] = {s_aNeighbours[0], s_aNeighbours[1], s_aNeighbours[2], s_aNeighbours[3]};
    for (int i = 0; i < count; ++i)
        ConnectDirection(element, x, y, chosen[i].direction);
    s_iNeighbourCount = 0;

    // Corners are judged from the edges, so this has to wait until the writing pass has set them.
    if (element->GetType() == MapElementType::Footpath)
        ConnectCorners(element, x, y);
}

// ---- Unlinking ----------------------------------------------------------------------------------

void PathUnlinkNeighbours(int32_t x, int32_t y, MapElement* element)
{
    // Only flat-ride track is joined to paths, so other track has nothing to undo.
    if (element->GetType() == MapElementType::Track && !TrackIsFlatRide(*element))
        return;
    // Must come before the edges are cleared below, because the walk finds the rest of the queue
    // through them.
    PathUnlinkQueueChain(element, x, y);
    const bool isPath = element->GetType() == MapElementType::Footpath;
    for (int d = 0; d < 4; ++d) {
        if (isPath && PathIsSloped(*element) && ((d - PathSlopeDirection(*element)) & 1) != 0)
            continue;
        const int h = isPath ? PathEdgeHeight(*element, d) : element->baseHeight;
        const int32_t nx = x + kMapDirectionStepX[d];
        const int32_t ny = y + kMapDirectionStepY[d];
        bool skip = false;
        MapElement* neighbour = MapTileFind(nx, ny, [&](const MapElement& e) {
            if (e.GetType() != MapElementType::Footpath)
                return false;
            if (e.baseHeight == h) {
                // A slope at this height that does not rise away was never joined on this side, so
                // its edges must stay.
                skip = PathIsSloped(e) && PathSlopeDirection(e) != d;
                return true;
            }
            return e.baseHeight == h - 2 && PathIsSloped(e) && PathSlopeDirection(e) == (d ^ 2);
        });
        if (neighbour == nullptr || skip)
            continue;
        // The neighbour's queue may lose its way to the ride through this cut, so its ride is
        // chained again too.
        if (PathIsQueue(*neighbour) && neighbour->data[3] != kPathRideNone)
            PathTouchedRidesPush(neighbour->data[3]);
        // Takes away the neighbour's edge towards this tile and the two corners it shares with it.
        // For d = 0 these are edge 0x04 and corners 0x20 and 0x40, the ones ConnectCorners sets on
        // that tile.
        neighbour->data[2] &= static_cast<uint8_t>(~((1 << (d ^ 2)) | (0x10 << ((d + 1) & 3)) | (0x10 << (d ^ 2))));
        MapInvalidateTileHeights(nx, ny, (h - 2) * 8, h * 8, ZoomFilter::Any);
        // The diagonal tile of the block loses its corner as well, since the block is no longer
        // complete. The diagonal on the other side is reached from the loop's neighbouring
        // direction.
        const int32_t fx = nx + kMapDirectionStepX[(d + 1) & 3];
        const int32_t fy = ny + kMapDirectionStepY[(d + 1) & 3];
        MapElement* further = MapTileFind(fx, fy, [h](const MapElement& e) {
            return e.GetType() == MapElementType::Footpath && e.baseHeight == h;
        });
        if (further != nullptr) {
            further->data[2] &= static_cast<uint8_t>(~(0x10 << ((d + 2) & 3)));
            MapInvalidateTileHeights(fx, fy, (h - 2) * 8, h * 8, ZoomFilter::Any);
        }
    }
    if (isPath)
        element->data[2] = 0;
}

// ---- Small queries --------------------------------------------------------------------------------

int PathGetSlopeHeight(int32_t x, int32_t y, uint8_t pathByte4)
{
    // Gives the height above the path's base, 0 to 15, at a point within the tile; a flat path
    // adds nothing. With x 10 units into the tile, direction 0 gives 15 - 5 = 10 and direction 2
    // gives 5.
    if ((pathByte4 & kPathSloped) == 0)
        return 0;
    switch (pathByte4 & 3) {
    case 0: return 15 - (x & 31) / 2;
    case 1: return (y & 31) / 2;
    case 2: return (x & 31) / 2;
    default: return 15 - (y & 31) / 2;
    }
}

// z is a world height, divided by 8 to get the base height. The directions are tried in turn from
// first, so first = 3 tries 3, 0, 1, 2, and 255 means that no neighbour has a plain flat path at
// that height.
int PathFindAdjacentFlatPath(int32_t x, int32_t y, int32_t z, int first)
{
    for (int i = 0; i < 4; ++i) {
        const int d = (first + i) & 3;
        if (PlainFlatPathAt(x + kMapDirectionStepX[d], y + kMapDirectionStepY[d], z / 8) != nullptr)
            return d;
    }
    return 255;
}

// ---- Beside paths: flat-ride track ----------------------------------------------------

bool TrackIsFlatRide(const MapElement& track)
{
    // The index is checked against the table before it is used, and track whose ride does not
    // exist counts as not flat.
    const int ride = track.track.rideIndex;
    if (ride >= static_cast<int>(kRideCapacity) || !RideExists(g_ParkState.park.rides[ride]))
        return false;
    return RideTypeUsesFlatSet(g_ParkState.park.rides[ride].type);
}


// ---- The wide-flag sweep and queue banners ---------------------------------------------------------

namespace {

MapElement* PlainFlatPathOn(int32_t x, int32_t y, int base)
{
    return MapTileFind(x, y, [base](const MapElement& e) { return PathIsPlainFlat(e) && e.baseHeight == base; });
}

// The plain flat paths at one height on the tiles around a judged one, each
// tile looked up once for the judges of a run of tiles in one row: the judge
// of a tile asks for three columns, two of them the tile before's. What is
// looked up (type, queue, slope, height) is not what a sweep writes (the wide
// flag), and nothing is inserted or removed meanwhile, so an answer, element
// or none, holds for the rest of the sweep. The wide flags themselves are
// read from the elements when judged.
class PathsAround {
public:
    MapElement* At(int32_t x, int32_t y, int32_t centreY, int base)
    {
        // The stored answers hold for one row and one height only. An x of -1 is no tile's
        // coordinate, so every column is looked up afresh after this.
        if (centreY != m_centreY || base != m_base) {
            for (Column& column : m_columns)
                column.x = -1;
            m_centreY = centreY;
            m_base = base;
        }
        // Three columns next to each other always fall into different entries of the four. Judging
        // column 10 uses entries 1, 2 and 3 for columns 9 to 11; column 11 then needs only column
        // 12, which goes into entry 0.
        Column& column = m_columns[(x / kMapTileUnits) & 3];
        if (column.x != x) {
            column.x = x;
            column.known = 0;
        }
        const int row = (y - centreY) / kMapTileUnits + 1; // 0-2
        // The bit tells a tile not yet looked up from one that was found to have no path, which
        // would both be null.
        if ((column.known & (1 << row)) == 0) {
            column.paths[row] = PlainFlatPathOn(x, y, base);
            column.known = static_cast<uint8_t>(column.known | (1 << row));
        }
        return column.paths[row];
    }

private:
    struct Column {
        int32_t x = -1;
        uint8_t known = 0; // bit r: paths[r] looked up
        MapElement* paths[3] = {nullptr, nullptr, nullptr};
    };
    Column m_columns[4];
    int32_t m_centreY = -1;
    int m_base = -1;
};

bool IsWide(const MapElement* path) { return (path->typeAndDirection & kPathFlagWide) != 0; }
// A missing path is neither wide nor not wide. The edge tests below let an edge count when no path
// is found there, while the corner tests insist on a path that exists and is not wide.
bool NotWide(const MapElement* path) { return path != nullptr && !IsWide(path); }
bool HasEdges(const MapElement* path, uint8_t edges) { return (path->data[2] & edges) == edges; }

// around: the sweep's lookups, or null for a tile updated on its own.
void UpdateWideFlag(MapElement& path, int32_t x, int32_t y, PathsAround* around)
{
    // The order goes round the tile, and bit i of c stands for entry i: even entries are the
    // diagonals, odd ones the sides. Entries 1, 3, 5 and 7 are directions 0, 1, 2 and 3.
    static constexpr int32_t kAround[8][2] = {{-32, -32}, {-32, 0}, {-32, 32}, {0, 32},
                                              {32, 32},   {32, 0},  {32, -32}, {0, -32}};
    MapElement* n[8];
    for (int i = 0; i < 8; ++i)
        n[i] = around != nullptr ? around->At(x + kAround[i][0], y + kAround[i][1], y, path.baseHeight)
                                 : PlainFlatPathOn(x + kAround[i][0], y + kAround[i][1], path.baseHeight);
    const uint8_t edges = path.data[2];
    uint8_t c = 0;
    if ((edges & 0x08) != 0 && !(n[7] != nullptr && IsWide(n[7])))
        c |= 0x80;
    if ((edges & 0x01) != 0 && !(n[1] != nullptr && IsWide(n[1])))
        c |= 0x02;
    if ((edges & 0x02) != 0 && !(n[3] != nullptr && IsWide(n[3])))
        c |= 0x08;
    if ((edges & 0x04) != 0 && !(n[5] != nullptr && IsWide(n[5])))
        c |= 0x20;
    if (NotWide(n[7]) && (c & 0x80) != 0) {
        // A diagonal counts when both sides next to it do, it is not wide itself, and it is joined
        // to both side tiles. For entry 0 those joins are directions 1 and 2, edge bits 0x06.
        if ((c & 0x02) != 0 && NotWide(n[0]) && HasEdges(n[0], 0x06) && NotWide(n[1]))
            c |= 0x01;
        if (NotWide(n[6]) && (c & 0x20) != 0 && HasEdges(n[6], 0x03) && NotWide(n[5]))
            c |= 0x40;
    }
    if (NotWide(n[3]) && (c & 0x08) != 0) {
        if ((c & 0x02) != 0 && NotWide(n[2]) && HasEdges(n[2], 0x0C) && NotWide(n[1]))
            c |= 0x04;
        if (NotWide(n[4]) && (c & 0x20) != 0 && HasEdges(n[4], 0x09) && NotWide(n[5]))
            c |= 0x10;
    }
    // A side is dropped when a diagonal next to it counts, as that tile can then be reached around
    // the corner. The final 0x8A clears the diagonals along with side 5, which does no harm
    // because only the side bits are read afterwards.
    if ((c & 0x41) != 0 && (c & 0x80) != 0)
        c &= static_cast<uint8_t>(~0x80);
    if ((c & 0x05) != 0 && (c & 0x02) != 0)
        c &= static_cast<uint8_t>(~0x02);
    if ((c & 0x14) != 0 && (c & 0x08) != 0)
        c &= static_cast<uint8_t>(~0x08);
    if ((c & 0x50) != 0 && (c & 0x20) != 0)
        c &= 0x8A;
    // Wide means that no side is left. Inside an open square every side has a counting diagonal,
    // so the tile becomes wide; a straight path with edges 0x05 and not-wide neighbours keeps 0x22
    // and does not. A path without edges is flagged too. The three excluded values are all four
    // edges with corners 0 and 2, with 1 and 3, or with 1, 2 and 3.
    if ((c & 0xAA) == 0 && edges != 0x5F && edges != 0xAF && edges != 0xEF)
        path.typeAndDirection |= kPathFlagWide;
}

} // namespace

void PathWideFlagsSweepReset()
{
    // The next sweep starts again at column 0, row 0.
    g_uPathSweepCursor = 0;
}

namespace {

// Byte 0's type bits of a footpath, tested in place.
constexpr uint8_t kTypeBits = 0x3C;
constexpr uint8_t kFootpathTypeBits = static_cast<uint8_t>(static_cast<uint8_t>(MapElementType::Footpath) << 2);

// Clears the wide flag of the footpaths of the run that starts at element (a
// tile's first, or null); true when it holds a plain flat path. The walk is
// bounded as MapTileForEach's, by the store's end the sweep passes in (the
// store does not move while it sweeps).
[[gnu::always_inline]] inline bool ClearWideFlags(MapElement* element, const MapElement* end)
{
    bool plainFlat = false;
    if (element == nullptr)
        return false;
    for (; element < end; ++element) {
        if ((element->typeAndDirection & kTypeBits) == kFootpathTypeBits) {
            element->typeAndDirection &= static_cast<uint8_t>(~kPathFlagWide);
            plainFlat = plainFlat || PathIsPlainFlat(*element);
        }
        if (element->IsLastOfTile())
            break;
    }
    return plainFlat;
}

bool InSweptRange(int column, int row)
{
    // The conversion to unsigned turns column 0 into a huge number, so one comparison tests both
    // ends. Leaving out 0 and 255 keeps the tiles looked at around a judged one inside the 256 x
    // 256 map.
    return static_cast<unsigned>(column - 1) < 254u && static_cast<unsigned>(row - 1) < 254u; // 1-254 both
}

// The plain flat paths of the tile judged, those of most tiles being none.
[[gnu::noinline]] void JudgeWideFlags(int column, int row, PathsAround* around)
{
    const int32_t x = column * kMapTileUnits;
    const int32_t y = row * kMapTileUnits;
    MapTileForEach(x, y, [x, y, around](MapElement& e) {
        if (PathIsPlainFlat(e))
            UpdateWideFlag(e, x, y, around);
    });
}

// The flags of a tile's 2 x 2 block cleared, then the tile's own judged.
// westCleared: the block's west half (the tile and the one south of it) was
// cleared by the tile before's update and nothing has set a flag there
// since (an update sets only its own tile's), so only the east half is; then
// plainFlat is what that clearing found of the tile (a wide flag does not
// make a path plain or flat). Returns whether the tile east of it holds a
// plain flat path.
[[gnu::always_inline]] inline bool UpdateWideFlagsOf(int column, int row, bool westCleared, bool plainFlat,
                                                     PathsAround* around, const MapElement* end)
{
    MapElement* const* tiles = &g_apMapTiles[row * kMapTilesPerSide + column];
    if (!westCleared) {
        plainFlat = ClearWideFlags(tiles[0], end);
        ClearWideFlags(tiles[kMapTilesPerSide], end);
    }
    // The block is cleared before the tile is judged. During a sweep this means the tiles to the
    // east and south hold no wide flag yet, while those to the west and north are already decided,
    // so the result depends on this order.
    const bool eastPlainFlat = ClearWideFlags(tiles[1], end);
    ClearWideFlags(tiles[kMapTilesPerSide + 1], end);
    // Tiles on the 8-tile grid lines are never wide: blocks are judged within a group.
    if (plainFlat && (column & 7) != 0 && (row & 7) != 0)
        JudgeWideFlags(column, row, around);
    return eastPlainFlat;
}

} // namespace

void PathWideFlagsSweep()
{
    if ((g_bScreenMode & (kScreenModeTrackDesigner | kScreenModeTrackDesignsManager)) != 0)
        return;
    // Row by row (x first), the cursor saved with the park so that a loaded
    // park's flags change on the ticks the saved one's would.
    bool lastCleared = false; // the update of the tile before in this sweep cleared its block
    bool plainFlat = false;   // then: the tile holds a plain flat path
    // The lookups and lastCleared last for one call only, since the map may change between two
    // sweeps.
    PathsAround around;
    const MapElement* const end = g_pElementStoreBase + kMapElementStoreSlots;
    uint16_t tile = g_uPathSweepCursor;
    // Each call takes 128 tiles, so the whole map is gone through in 512 calls. The 16-bit cursor
    // wraps from 65535 to 0 by itself.
    for (int i = 0; i < 128; ++i, ++tile) {
        const int column = tile & 0xFF;
        const int row = tile >> 8;
        const bool inRange = InSweptRange(column, row);
        if (inRange)
            plainFlat = UpdateWideFlagsOf(column, row, lastCleared, plainFlat, &around, end);
        // A tile outside the range clears nothing, so the one after it must clear its whole block.
        // This also covers the step to a new row, where columns 255 and 0 come between.
        lastCleared = inRange;
    }
    g_uPathSweepCursor = tile;
}

// Clears the flags of the whole 2 x 2 block but judges only the given tile, so the three others
// stay without the flag until they are judged themselves. Without the shared lookups each
// neighbour is looked up anew.
void PathUpdateWideFlags(int32_t x, int32_t y)
{
    if (x >= 0 && y >= 0 && InSweptRange(x / kMapTileUnits, y / kMapTileUnits))
        UpdateWideFlagsOf(x / kMapTileUnits, y / kMapTileUnits, false, false, nullptr,
                          g_pElementStoreBase + kMapElementStoreSlots);
}

int PathQueueBannerAnimate(int32_t x, int32_t y, int32_t baseHeight)
{
    const MapElement* queue = MapTileFind(x, y, [baseHeight](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && PathIsQueue(e) && e.baseHeight == baseHeight
               && (e.data[0] & kPathQueueBanner) != 0;
    });
    if (queue == nullptr) {
        // The banner is gone, so the space it took up is redrawn once more, and 0 tells the caller
        // that there is nothing left to animate.
        MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 48, ZoomFilter::Any);
        return 0;
    }
    // Adding the view's rotation gives the banner's direction on the screen: stored direction 3 in
    // rotation 2 is 1, which is redrawn. In directions 0 and 3 nothing is redrawn, but the banner
    // still exists and the answer is still 1.
    const int d = ((queue->typeAndDirection >> 6) + g_uViewRotation) & 3;
    if (d == 1 || d == 2)
        MapInvalidateTileHeights(x, y, baseHeight * 8 + 16, baseHeight * 8 + 46, ZoomFilter::Zoom0Or1);
    return 1;
}
