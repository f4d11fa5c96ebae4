// Guests and what stands on the paths. Finished food and drink go into a
// litter bin on the guest's tile or the next one along the path when one has
// room, else onto the path. An angry guest with no security guard in sight
// breaks the lamp, bench or bin it passes; a broken item, litter lying about
// and vomit most of all spoil the mood of the guests who pass. A sick guest
// may be sick on the path. A long walk on clean paths, and a path among
// plenty of scenery, give their thoughts too.
//
// A bin keeps its fill in the path's addition status byte: two bits per side,
// 3 for an empty side down to 0 for a full one (placing a bin sets all 255).
#include <algorithm>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/sound_glue.h"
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
constexpr uint8_t kCleanWalk = 24;      // tile centres in a row on clean paths that make a guest think the park tidy
constexpr int kBeautifulScenery = 6;    // pieces of scenery on the 3 x 3 tiles around that a guest admires
constexpr uint32_t kSceneryLook = 7;    // a guest looks about at one tile centre in 8 (the random value's low bits)
constexpr uint8_t kVomitDisgust = 2;    // happiness that vomit on the path takes
constexpr int kSoundVomitFirst = 24;    // four sounds of a guest being sick
constexpr int kSoundVomitCount = 4;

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

[[gnu::noinline]] bool GuardInSight(int32_t x, int32_t y)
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

// RunSceneryCount, the run's first two elements read here (most runs are
// no longer).
[[gnu::always_inline]] inline int SceneryInRun(const MapElement* run, const MapElement* end)
{
    if (run == nullptr || run >= end)
        return 0;
    const auto scenery = [](uint32_t head) {
        const uint32_t kind = head & (kRunHeadTypeMask | kRunHeadPreview);
        return (kind == RunHeadOfType(MapElementType::SmallScenery) ? 1 : 0)
             + (kind == RunHeadOfType(MapElementType::LargeScenery) ? 1 : 0);
    };
    const uint32_t first = RunHead(run[0]);
    int count = scenery(first);
    if ((first & kRunHeadLastOfTile) != 0 || run + 1 >= end)
        return count;
    const uint32_t second = RunHead(run[1]);
    count += scenery(second);
    if ((second & kRunHeadLastOfTile) != 0)
        return count;
    return count + RunSceneryCount(run + 2, end);
}

void Spoil(EntityPerson& p, int by)
{
    p.happiness = static_cast<uint8_t>(std::max(0, p.happiness - by));
}

} // namespace

#if defined(__SSE2__)
namespace {

// Minus the scenery among the first two elements of four runs side by side,
// a lane a run, the second counted only where the run goes on to it; longer
// gets bit k where run k goes on past them. No branch hangs on what the
// tiles hold, which a guest's walk makes no predictor learn.
[[gnu::always_inline]] inline __m128i SceneryInTwo(const MapElement* const run[4], int* longer)
{
    const auto two = [](const MapElement* r) { return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r))); };
    const __m128 heads01 = _mm_shuffle_ps(two(run[0]), two(run[1]), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 heads23 = _mm_shuffle_ps(two(run[2]), two(run[3]), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128i first = _mm_castps_si128(_mm_shuffle_ps(heads01, heads23, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i second = _mm_castps_si128(_mm_shuffle_ps(heads01, heads23, _MM_SHUFFLE(3, 1, 3, 1)));
    const __m128i kindMask = _mm_set1_epi32(static_cast<int>(kRunHeadTypeMask | kRunHeadPreview));
    const __m128i small = _mm_set1_epi32(static_cast<int>(RunHeadOfType(MapElementType::SmallScenery)));
    const __m128i large = _mm_set1_epi32(static_cast<int>(RunHeadOfType(MapElementType::LargeScenery)));
    const auto scenery = [&](__m128i head) {
        const __m128i kind = _mm_and_si128(head, kindMask);
        return _mm_or_si128(_mm_cmpeq_epi32(kind, small), _mm_cmpeq_epi32(kind, large));
    };
    const __m128i lastBit = _mm_set1_epi32(static_cast<int>(kRunHeadLastOfTile));
    const __m128i goesOn = _mm_cmpeq_epi32(_mm_and_si128(first, lastBit), _mm_setzero_si128());
    const __m128i secondLast = _mm_cmpeq_epi32(_mm_and_si128(second, lastBit), lastBit);
    *longer = _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(secondLast, goesOn)));
    return _mm_add_epi32(scenery(first), _mm_and_si128(goesOn, scenery(second)));
}

} // namespace
#endif

[[gnu::noinline]] int GuestSceneryAround(int32_t x, int32_t y)
{
    const MapElement* const end = RunStoreEnd();
    int count = 0;
    // Off the outer ring the nine tiles lie at fixed offsets in the tile table.
    if (x >= kMapTileUnits && y >= kMapTileUnits && x < kMapUnitsEnd - kMapTileUnits && y < kMapUnitsEnd - kMapTileUnits) {
        MapElement* const* const at = &g_apMapTiles[MapTileIndex(x, y)];
#if defined(__SSE2__)
        // The eight tiles around side by side, four at a time, when each run's
        // first two elements lie in the store (null wraps past it); the
        // guest's own tile as the rest.
        static constexpr int kRing[8] = {-kMapTilesPerSide - 1, -kMapTilesPerSide, -kMapTilesPerSide + 1, -1,
                                         1, kMapTilesPerSide - 1, kMapTilesPerSide, kMapTilesPerSide + 1};
        const MapElement* const near[4] = {at[kRing[0]], at[kRing[1]], at[kRing[2]], at[kRing[3]]};
        const MapElement* const far[4] = {at[kRing[4]], at[kRing[5]], at[kRing[6]], at[kRing[7]]};
        const uintptr_t store = reinterpret_cast<uintptr_t>(g_pElementStoreBase);
        constexpr uintptr_t kSpan = (kMapElementStoreSlots - 1) * sizeof(MapElement);
        const auto outside = [store](const MapElement* r) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(r) - store >= kSpan); };
        if (!(outside(near[0]) | outside(near[1]) | outside(near[2]) | outside(near[3]) | outside(far[0])
              | outside(far[1]) | outside(far[2]) | outside(far[3]))) {
            int nearLonger = 0;
            int farLonger = 0;
            const __m128i sum = _mm_add_epi32(SceneryInTwo(near, &nearLonger), SceneryInTwo(far, &farLonger));
            const __m128i pairs = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
            count = -_mm_cvtsi128_si32(_mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, _MM_SHUFFLE(2, 3, 0, 1))));
            // The runs that go on past their first two elements, the rest of each.
            for (unsigned more = static_cast<unsigned>(nearLonger | farLonger << 4); more != 0; more &= more - 1)
                count += RunSceneryCount(at[kRing[__builtin_ctz(more)]] + 2, end);
            return count + SceneryInRun(at[0], end);
        }
#endif
#pragma GCC unroll 3
        for (int dy = -1; dy <= 1; ++dy)
#pragma GCC unroll 3
            for (int dx = -1; dx <= 1; ++dx)
                count += SceneryInRun(at[dy * kMapTilesPerSide + dx], end);
        return count;
    }
    TileRunsAround around;
    TileRunsAroundRead(x, y, &around);
    for (const auto& row : around.run)
        for (const MapElement* run : row)
            count += RunSceneryCount(run, end);
    return count;
}

void GuestVomit(Entity& e)
{
    EntityPerson& p = e.person;
    LitterCreate(e.x, e.y, e.z, e.spriteDirection, kLitterVomit);
    AudioPlayEffectAt(kSoundVomitFirst + static_cast<int>(RandomNext() % kSoundVomitCount), e.x, e.y, e.z);
    p.nausea = static_cast<uint8_t>(p.nausea / 2);
    Spoil(p, 8);
    GuestThink(e, kThoughtSick, 0);
}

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

namespace {

// Vandalism: an angry guest breaks the item it passes unless a guard is in
// sight. False when the item stands broken already.
bool PassPathAddition(Entity& e, MapElement& path)
{
    EntityPerson& p = e.person;
    // Most tile centres end here: no item, or one that stands whole and a
    // guest in no mood to break it. Asked in one test without a branch on
    // each part, as which paths hold items is as random as the guests' walks.
    const unsigned item = static_cast<unsigned>(PathAddition(path) != 0) & static_cast<unsigned>(!PathIsQueue(path))
                        & static_cast<unsigned>((path.data[1] & kPathAdditionGhost) == 0);
    const unsigned heeded = static_cast<unsigned>((path.flags & kPathFlagAdditionBroken) != 0) | static_cast<unsigned>(p.happiness < kVandalMood);
    if ((item & heeded) == 0)
        return true;
    if ((path.flags & kPathFlagAdditionBroken) != 0) {
        Spoil(p, 1);
        if ((RandomNext() & 3) == 0)
            GuestThink(e, kThoughtVandalism, 0);
        return false;
    }
    if (p.happiness >= kVandalMood || (PathAdditionObjectFlags(PathAddition(path) - 1) & kFountainFlags) != 0)
        return true;
    if ((RandomNext() & kVandalChance) != 0)
        return true;
    if (GuardInSight(p.tileX, p.tileY)) {
        GuestThink(e, kThoughtGuardsSafe, 0);
        return true;
    }
    path.flags = static_cast<uint8_t>(path.flags | kPathFlagAdditionBroken);
    MapInvalidateTile(p.tileX, p.tileY);
    return true;
}

} // namespace

void GuestPassPathItems(Entity& e, MapElement& path)
{
    EntityPerson& p = e.person;
    bool clean = true;
    const int litter = EntityLitterOnTile(p.tileX, p.tileY);
    if (litter > 0 && EntityVomitOnTile(p.tileX, p.tileY) > 0) {
        clean = false;
        Spoil(p, kVomitDisgust);
        if ((RandomNext() & 1) == 0)
            GuestThink(e, kThoughtPathsDisgusting, 0);
    } else if (litter >= kLitterNoticed) {
        clean = false;
        Spoil(p, 1);
        if ((RandomNext() & 3) == 0)
            GuestThink(e, kThoughtLitter, 0);
    }
    clean = PassPathAddition(e, path) && clean;
    if (!clean) {
        p.cleanWalk = 0;
    } else if (++p.cleanWalk >= kCleanWalk) {
        p.cleanWalk = 0;
        GuestThink(e, kThoughtCleanAndTidy, 0);
    }
    if ((RandomNext() & kSceneryLook) == 0 && GuestSceneryAround(p.tileX, p.tileY) >= kBeautifulScenery) {
        p.happiness = static_cast<uint8_t>(std::min(255, p.happiness + 1));
        GuestThink(e, kThoughtSceneryBeautiful, 0);
    }
}
