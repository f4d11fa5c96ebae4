// Guests and what stands on the paths. Finished food and drink go into a
// litter bin on the guest's tile or the next one along the path when one has
// room, else onto the path. An angry guest with no security guard in sight
// breaks the lamp, bench or bin it passes; a broken item, and litter lying
// about, spoil the mood of the guests who pass.
//
// A bin keeps its fill in the path's addition status byte: two bits per side,
// 3 for an empty side down to 0 for a full one (placing a bin sets all 255).
#include <cstdlib>

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

constexpr uint8_t kVandalMood = 70;     // below this happiness a guest may break things
constexpr uint32_t kVandalChance = 15;  // one tile centre in 16 (the random value's low bits)
constexpr int kGuardSight = 2;          // tiles around the guest a guard keeps in order
constexpr int kLitterNoticed = 2;       // pieces of litter on a tile that spoil a guest's mood
constexpr uint16_t kFountainFlags = kPathAdditionFlagJets | kPathAdditionFlagSnowJets;

bool IsBin(const MapElement* path)
{
    return path != nullptr && path->GetType() == MapElementType::Footpath && !PathIsQueue(*path) &&
           (PathElementAdditionFlags(*path) & kPathAdditionFlagStatus) != 0;
}

// Puts one piece into the bin: the first side with room, starting with the
// side that faces the guest. False when the bin is full.
bool BinTake(MapElement& path, int32_t x, int32_t y, int facing)
{
    for (int i = 0; i < 4; ++i) {
        const int side = (facing + i) & 3;
        const int shift = side * 2;
        const int room = (path.data[3] >> shift) & 3;
        if (room == 0)
            continue;
        path.data[3] = static_cast<uint8_t>((path.data[3] & ~(3 << shift)) | (room - 1) << shift);
        MapInvalidateTile(x, y);
        return true;
    }
    return false;
}

bool GuardInSight(int32_t x, int32_t y)
{
    bool seen = false;
    for (int dy = -kGuardSight; dy <= kGuardSight && !seen; ++dy)
        for (int dx = -kGuardSight; dx <= kGuardSight && !seen; ++dx) {
            const int32_t tx = x + dx * 32;
            const int32_t ty = y + dy * 32;
            if (!MapIsOnGrid(tx, ty))
                continue;
            EntityTileForEach(tx, ty, [&](const Entity& other) {
                seen = seen || (IsStaff(other) && other.person.staffType == kStaffSecurity);
            });
        }
    return seen;
}

} // namespace

bool GuestPutInBin(Entity& e)
{
    const EntityPerson& p = e.person;
    if (MapElement* here = PersonCurrentElement(e); IsBin(here) && BinTake(*here, p.tileX, p.tileY, p.direction ^ 2))
        return true;
    for (int d = 0; d < 4; ++d) {
        MapElement* next = PersonNeighbour(e, d);
        if (IsBin(next) &&
            BinTake(*next, p.tileX + kMapDirectionStepX[d], p.tileY + kMapDirectionStepY[d], d ^ 2))
            return true;
    }
    return false;
}

void GuestDropLitter(Entity& e, uint8_t kind)
{
    if (GuestPutInBin(e))
        return;
    LitterCreate(e.x, e.y, e.z, e.spriteDirection, kind);
    if ((RandomNext() & 3) == 0)
        GuestThink(e, kThoughtMoreBins, 0);
}

void GuestPassPathItems(Entity& e, MapElement& path)
{
    EntityPerson& p = e.person;
    if (EntityLitterOnTile(p.tileX, p.tileY) >= kLitterNoticed) {
        if (p.happiness > 0)
            --p.happiness;
        if ((RandomNext() & 3) == 0)
            GuestThink(e, kThoughtLitter, 0);
    }
    if (PathAddition(path) == 0 || PathIsQueue(path) || (path.data[1] & kPathAdditionGhost) != 0)
        return;
    if ((path.flags & kPathFlagAdditionBroken) != 0) {
        if (p.happiness > 0)
            --p.happiness;
        if ((RandomNext() & 3) == 0)
            GuestThink(e, kThoughtVandalism, 0);
        return;
    }
    if (p.happiness >= kVandalMood || (PathAdditionObjectFlags(PathAddition(path) - 1) & kFountainFlags) != 0)
        return;
    if ((RandomNext() & kVandalChance) != 0)
        return;
    if (GuardInSight(p.tileX, p.tileY)) {
        GuestThink(e, kThoughtGuardsSafe, 0);
        return;
    }
    path.flags = static_cast<uint8_t>(path.flags | kPathFlagAdditionBroken);
    MapInvalidateTile(p.tileX, p.tileY);
}
