// Clearance checks over one tile's run, with an optional per-element callback.
#include "core/world/clearance.h"

#include <cstdint>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/game_command.h"
#include "core/objects/object_slots.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "core/world/land.h"
#include "core/world/map.h"

// Tests whether a span of heights over chosen quarters of a tile is free by walking the tile's
// elements in order. Both entry points share one walk: without a callback the first obstacle ends
// it with an error message, while a callback can refuse, let the walk go on or restart it. What
// the walk learns about ground and water is left in g_bClearanceFlags, which the next check
// overwrites, so callers must read it straight after their own call.
uint8_t g_bClearanceFlags = 0;
ClearanceCallback g_fnClearanceCallback = nullptr;

namespace {

constexpr uint16_t kTextUnderWater = 1029;
constexpr uint16_t kTextAboveHeightLimit = 1035;
constexpr uint16_t kTextLandInWay = 933;
constexpr uint16_t kTextFootpathInWay = 1179;
constexpr uint16_t kTextNamedThingInWay = 1411;  // names a ride or an object
constexpr uint16_t kTextRideEntranceInWay = 934;
constexpr uint16_t kTextRideExitInWay = 935;
constexpr uint16_t kTextParkEntranceInWay = 936;
constexpr uint16_t kTextSomethingInWay = 881;
// Reaching this difference is already too much: over land with base 14 a top of 32 passes and 33
// is refused.
constexpr int kHeightLimitSteps = 19;            // height units above the land's base

// Water is kept apart from Element only because it has its own message; a callback is asked about
// both alike.
enum class Collision { None, Element, Water };

// Writes the low byte first at a byte offset, so consecutive 16-bit arguments lie at offsets 0, 2
// and 4.
void PutArgument16(size_t offset, uint16_t value)
{
    g_aTextArgs.bytes[offset] = static_cast<uint8_t>(value);
    g_aTextArgs.bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void NameObjectInTheWay(int type, int slot)
{
    g_uErrorMessageId = kTextNamedThingInWay;
    PutArgument16(0, ObjectGetNameStringId(type, slot));
}

// Tests the span's bottom against the land's height at the corners of the quarters in use. A
// quarter counts only if its bit in the low nibble is set and the same bit in each higher nibble
// is clear: 0x0F tests all four corners, 0x1F leaves out corner 0.
bool LandCollides(const MapElement& surface, int32_t zLow, uint32_t quarters)
{
    const uint8_t slope = SurfaceSlope(surface);
    for (int k = 0; k < 4; ++k) {
        if ((quarters & (0x11111111u << k)) != (1u << k))
            continue;
        const int corner = surface.baseHeight + SurfaceCornerRise(slope, k);
        // The second test matters only where adding 4 wraps past 255: a bottom of 253 becomes 1
        // and collides with any corner above that.
        if (zLow < corner || ((zLow + 4) & 0xFF) < corner)
            return true;
    }
    return false;
}

// Compares addresses as integers because a callback may hand back a pointer from outside the run,
// and C++ leaves the order of unrelated pointers unspecified.
bool IsBefore(const MapElement* element, const MapElement* first)
{
    return reinterpret_cast<uintptr_t>(element) < reinterpret_cast<uintptr_t>(first);
}

bool CheckClearance(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, uint32_t quarters, ClearanceCallback callback)
{
    // Assumed until the surface element says otherwise, and reset here so that nothing carries
    // over from the previous check.
    g_bClearanceFlags = kClearanceAboveGround;
    if (x < kMapTileUnits || y < kMapTileUnits || x >= g_uMapSizeUnits || y >= g_uMapSizeUnits) {
        g_uErrorMessageId = kTextLandOffMap;
        return false;
    }
    MapElement* first = MapGetFirstElement(x, y);
    if (first == nullptr) {
        g_uErrorMessageId = kTextLandOffMap;
        return false;
    }
    // Published for code outside the walk; the walk itself calls its parameter. A check without a
    // callback stores null here.
    g_fnClearanceCallback = callback;
    // A callback restarts the walk after it removed something; more restarts
    // than the run has elements mean it removes nothing and would loop.
    int restartsLeft = MapTileElementCount(first);
    // Bounds the walk by the store itself, should no element in the run carry the last-of-tile
    // mark.
    const MapElement* end = g_pElementStoreBase + kMapElementStoreSlots;

    MapElement* element = first;
    while (element < end) {
        Collision collision = Collision::None;
        if (element->GetType() != MapElementType::Surface) {
            // Spans that only touch do not collide: against an element from 14 to 18, a bottom of
            // 18 or a top of 14 is free. Previews never block, and neither does an element that
            // shares no quarter with the request.
            if (zLow < element->clearanceHeight && zHigh > element->baseHeight && !element->IsPreview()
                && (quarters & 0x0F & element->GetOccupiedQuarters()) != 0)
                collision = Collision::Element;
        } else {
            const int water = SurfaceWaterLevel(*element);
            // Water levels count two height units each, so level 8 has its surface at 16. A span
            // from 14 to 18 over land with base 12 is only flagged as in water, while one from 12
            // to 15 lies wholly below the surface and collides.
            if (water > 0 && zLow < 2 * water && zHigh > element->baseHeight) {
                g_bClearanceFlags |= kClearanceInWater;
                if (zHigh < 2 * water)
                    collision = Collision::Water;
            }
            if (collision == Collision::None && (g_uParkFlags & kParkFlagHeightLimit) != 0
                && zHigh - element->baseHeight >= kHeightLimitSteps) {
                g_uErrorMessageId = kTextAboveHeightLimit;
                return false;
            }
            // With all four bits of the high nibble set, the ground is not tested at all and the
            // underground flag is never set.
            if (collision == Collision::None && (quarters & 0xF0) != 0xF0) {
                // A span that ends at or below the land's base passes underneath, so it gets the
                // underground flag instead of a collision.
                if (zHigh <= element->baseHeight)
                    g_bClearanceFlags = static_cast<uint8_t>((g_bClearanceFlags & 0xFC) | kClearanceUnderground);
                else if (LandCollides(*element, zLow, quarters))
                    collision = Collision::Element;
            }
        }

        if (collision != Collision::None) {
            if (callback == nullptr) {
                if (collision == Collision::Water)
                    g_uErrorMessageId = kTextUnderWater;
                else
                    MapSetObstructionError(element);
                return false;
            }
            // The callback gets the address of a copy, so it can point the walk elsewhere without
            // changing element until its answer is known.
            MapElement* current = element;
            if (callback(&current) == 0) {
                // A refusal with a null element keeps whatever message is already set; otherwise
                // the element handed back is the one named as the obstacle.
                if (current == nullptr)
                    return false;
                if (collision == Collision::Water)
                    g_uErrorMessageId = kTextUnderWater;
                else
                    MapSetObstructionError(current);
                return false;
            }
            // Fetched again because the callback may have changed the run.
            first = MapGetFirstElement(x, y);
            if (current == nullptr || IsBefore(current, first)) {
                // With three elements in the run, three restarts are allowed and the fourth ends
                // the check as not clear.
                if (--restartsLeft < 0) {
                    DebugLog("Clearance: the callback keeps restarting the walk at %d, %d", x, y);
                    return false;
                }
                element = first;
                continue;
            }
            // The element handed back counts as dealt with: the walk goes on after it. A callback
            // that accepts an obstacle therefore leaves the pointer unchanged.
            element = current;
        }
        if (element->IsLastOfTile())
            break;
        ++element;
    }
    return true;
}

} // namespace

bool MapCheckClearance(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, uint32_t quarters)
{
    return CheckClearance(x, y, zLow, zHigh, quarters, nullptr);
}

bool MapCheckClearanceWithCallback(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, uint32_t quarters,
                                   ClearanceCallback callback)
{
    return CheckClearance(x, y, zLow, zHigh, quarters, callback);
}

void MapSetObstructionError(const MapElement* element)
{
    if (element == nullptr) {
        g_uErrorMessageId = kTextSomethingInWay;
        return;
    }
    switch (element->GetType()) {
    case MapElementType::Surface:
        g_uErrorMessageId = kTextLandInWay;
        break;
    case MapElementType::Footpath:
        g_uErrorMessageId = kTextFootpathInWay;
        break;
    case MapElementType::Track: {
        // The message takes the ride's name string at offset 0, followed by the two arguments
        // which that name may need itself.
        g_uErrorMessageId = kTextNamedThingInWay;
        const uint8_t ride = element->track.rideIndex;
        if (ride < kRideCapacity) {
            const RideRecord& record = g_ParkState.park.rides[ride];
            PutArgument16(0, record.name);
            PutArgument16(2, record.nameArguments[0]);
            PutArgument16(4, record.nameArguments[1]);
        }
        break;
    }
    case MapElementType::SmallScenery:
        NameObjectInTheWay(kObjectTypeSmallScenery, element->data[0]);
        break;
    case MapElementType::Entrance:
        switch (element->data[0]) {
        case 0:
            g_uErrorMessageId = kTextRideEntranceInWay;
            break;
        case 1:
            g_uErrorMessageId = kTextRideExitInWay;
            break;
        case 2:
            g_uErrorMessageId = kTextParkEntranceInWay;
            break;
        default:
            g_uErrorMessageId = kTextSomethingInWay;
            break;
        }
        break;
    case MapElementType::Wall:
        NameObjectInTheWay(kObjectTypeWall, element->data[0]);
        break;
    case MapElementType::LargeScenery:
        // Large scenery slots are ten bits wide, with the top two in data[1]: data[1] = 1 and
        // data[0] = 4 give slot 260.
        NameObjectInTheWay(kObjectTypeLargeScenery, ((element->data[1] & 3) << 8) | element->data[0]);
        break;
    default:
        g_uErrorMessageId = kTextSomethingInWay;
        break;
    }
}
