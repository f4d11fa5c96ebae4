// Effect entities and litter: creation, the per-tick updates by kind, the
// jets and their fountains and the water birds. Their painters are
// draw/effect_paint.cpp.
//
// Index: helpers; creation; updates (puffs, debris, clouds, splashes, flares,
// balloons); jets and fountains; birds; the update walk; litter.
#include "core/world/effects.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/sound_glue.h"
#include "core/park_state.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"
#include "core/world/paths.h"

// ---- Helpers ------------------------------------------------------------------------------

namespace {

constexpr int kSoundSplash = 17;
constexpr int kSoundBalloonPop = 33;

// Screen extents by kind: half width, above, below.
struct Extents {
    uint8_t halfWidth;
    uint8_t above;
    uint8_t below;
};
// Indexed by EffectKind, so the rows must stay in the enum's order. A kind added without a row
// here would get zero extents.
constexpr Extents kEffectExtents[kEffectKindCount] = {
    {20, 18, 16}, // steam puff
    {16, 20, 8},  // placeholder (the pool's defaults)
    {8, 8, 8},    // crash debris
    {44, 32, 34}, // explosion cloud
    {33, 51, 16}, // splash
    {25, 85, 8},  // explosion flare
    {33, 36, 12}, // water jet
    {13, 22, 11}, // balloon
    {9, 12, 9},   // water bird
    {33, 36, 12}, // snow jet
};

// Shared first half of every effect creator: takes a pool record, fills in the common fields and
// places it. A full pool gives null, so a creator must test the result before it writes fields of
// its own.
Entity* CreateEffect(EffectKind kind, int32_t x, int32_t y, int32_t z, uint8_t spriteDirection = 0)
{
    Entity* entity = EntityCreate(kEntityCreateOnEffectList);
    if (entity == nullptr)
        return nullptr;
    entity->type = static_cast<uint8_t>(EntityType::Effect);
    entity->kind = static_cast<uint8_t>(kind);
    // The creators and updates count on this clearing: frame, the sub-unit fractions,
    // riseAccumulator and stepCounter start at zero unless a creator sets them.
    std::memset(entity->typeData, 0, sizeof entity->typeData);
    const Extents& extents = kEffectExtents[static_cast<int>(kind)];
    entity->halfWidth = extents.halfWidth;
    entity->extentAbove = extents.above;
    entity->extentBelow = extents.below;
    entity->spriteDirection = spriteDirection;
    EntityMoveTo(entity, x, y, z);
    return entity;
}

// Moves an effect by (dx, dy, dz), redrawing where it was and where it is.
void MoveBy(Entity* entity, int32_t dx, int32_t dy, int32_t dz)
{
    EntityMoveTo(entity, entity->x + dx, entity->y + dy, entity->z + dz);
}

} // namespace

// ---- Creation -------------------------------------------------------------------------------

Entity* EffectCreateSteamPuff(int32_t x, int32_t y, int32_t z)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    // baseHeight counts in steps of 8 z units, so a surface with baseHeight 14 refuses puffs below
    // z 112.
    if (surface == nullptr || z < surface->baseHeight * 8)
        return nullptr;
    Entity* entity = CreateEffect(EffectKind::SteamPuff, x, y, z);
    // Starting at 256 and stepping by 64, the puff reaches UpdateSteamPuff's limit of 3520 after
    // 51 updates and is removed on the 52nd.
    if (entity != nullptr)
        entity->effect.frame = 256;
    return entity;
}

// The debris' own parts: which piece it is, how long it flies and how fast.
// These ranges are ours: up to about 2 units a tick sideways and 4 upwards,
// falling for 1.5 to 4.5 seconds.
Entity* EffectEntityCreateKind2(int32_t x, int32_t y, int32_t z, uint8_t colour1, uint8_t colour2)
{
    Entity* entity = CreateEffect(EffectKind::CrashDebris, x, y, z);
    if (entity == nullptr)
        return nullptr;
    const uint32_t r1 = RandomNext();
    const uint32_t r2 = RandomNext();
    EntityEffect& e = entity->effect;
    e.colour1 = colour1;
    e.colour2 = colour2;
    e.debrisType = static_cast<uint8_t>(r1 % 5);
    // Gives 60 to 187 ticks. UpdateCrashDebris removes the piece when the count is down to 1, so a
    // lifetime of 60 means 59 moves.
    e.lifetime = static_cast<uint16_t>(60 + ((r1 >> 8) & 0x7F));
    // Velocities are in 1/65536 of a unit per tick. A signed 16-bit value times 4 spans -131072 to
    // 131068, just about 2 units either way; the vertical one below is taken unsigned, so debris
    // starts level or upwards.
    e.velocityX = static_cast<int32_t>(static_cast<int16_t>(r2 & 0xFFFF)) * 4;
    e.velocityY = static_cast<int32_t>(static_cast<int16_t>(r2 >> 16)) * 4;
    e.velocityZ = static_cast<int32_t>((r1 >> 16) & 0xFFFF) * 4;
    return entity;
}

Entity* EffectEntityCreateKind3(int32_t x, int32_t y, int32_t z)
{
    return CreateEffect(EffectKind::ExplosionCloud, x, y, z);
}

Entity* EffectEntityCreateKind5(int32_t x, int32_t y, int32_t z)
{
    return CreateEffect(EffectKind::ExplosionFlare, x, y, z + 4);
}

Entity* EffectCreateSplash(int32_t x, int32_t y, int32_t z)
{
    return CreateEffect(EffectKind::Splash, x, y, z + 3);
}

Entity* EffectEntityCreateKind7(int32_t x, int32_t y, int32_t z, uint16_t popping, uint8_t colour)
{
    Entity* entity = CreateEffect(EffectKind::Balloon, x, y, z);
    if (entity != nullptr) {
        entity->effect.popping = popping;
        entity->effect.balloonColour = colour;
    }
    return entity;
}

namespace {
Entity* CreateJet(EffectKind kind, int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags,
                  uint16_t generation)
{
    // Masked first because the direction is used twice: times 8 as the sprite direction (0, 8, 16
    // or 24) and as the low byte of directionAndFlags.
    direction &= 3;
    Entity* entity = CreateEffect(kind, x, y, z, static_cast<uint8_t>(direction * 8));
    if (entity != nullptr) {
        entity->effect.generation = generation;
        // The flags go in the high byte and the direction in the low one: flags 0x82 with
        // direction 3 are stored as 0x8203. JetSpawnNext and UpdateJet unpack them the same way.
        entity->effect.directionAndFlags = static_cast<uint16_t>(flags << 8 | direction);
    }
    return entity;
}
} // namespace

Entity* EffectCreateJet(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags, uint16_t generation)
{
    return CreateJet(EffectKind::WaterJet, x, y, z, direction, flags, generation);
}

Entity* EffectCreateSnowJet(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags, uint16_t generation)
{
    return CreateJet(EffectKind::SnowJet, x, y, z, direction, flags, generation);
}

// ---- Updates ---------------------------------------------------------------------------------

namespace {

void UpdateSteamPuff(Entity* entity)
{
    EntityInvalidate(*entity);
    EntityEffect& e = entity->effect;
    if (e.frame >= 3520) {
        EntityRemove(entity);
        return;
    }
    const uint16_t old = e.riseAccumulator;
    // A 16-bit accumulator that gains a third of its range per tick. It overflows exactly when the
    // old value was above 43690, so from zero the puff rises one unit on the 4th update and on
    // every third one after it.
    e.riseAccumulator = static_cast<uint16_t>(old + 21845);
    if (old > 43690)
        MoveBy(entity, 0, 0, 1);
    e.frame = static_cast<uint16_t>(e.frame + 64);
}

void UpdatePlaceholder(Entity* entity)
{
    EntityRemove(entity);
}

void UpdateCrashDebris(Entity* entity)
{
    EntityInvalidateZoomedIn(*entity);
    EntityEffect& e = entity->effect;
    // Tested before the decrement, so a lifetime of 0 also ends the piece instead of wrapping to
    // 65535.
    if (e.lifetime <= 1) {
        EntityRemove(entity);
        return;
    }
    --e.lifetime;
    // Gravity of about 0.077 units per tick, each tick, followed by drag that takes 1/256 of each
    // velocity component. The right shift rounds down, so a small negative velocity still decays
    // to zero, while a positive one below 256 is left as it is.
    e.velocityZ -= 5041;
    e.velocityX -= e.velocityX >> 8;
    e.velocityY -= e.velocityY >> 8;
    e.velocityZ -= e.velocityZ >> 8;

    // Joins the whole position and its 16-bit fraction into one number, adds the velocity and
    // splits it again. Position 0 with fraction 0x4000 and velocity -0x8000 gives position -1 and
    // fraction 0xC000. The result stays 32 bits wide, so a position past the 16-bit range reaches
    // the map test unwrapped.
    auto advance = [](int16_t position, uint16_t& fraction, int32_t velocity) {
        const int64_t full = (static_cast<int64_t>(position) << 16 | fraction) + velocity;
        fraction = static_cast<uint16_t>(full & 0xFFFF);
        return static_cast<int32_t>(full >> 16);
    };
    const int32_t oldZ = entity->z;
    const int32_t x = advance(entity->x, e.fractionX, e.velocityX);
    const int32_t y = advance(entity->y, e.fractionY, e.velocityY);
    int32_t z = advance(entity->z, e.fractionZ, e.velocityZ);
    if (!MapIsOnGrid(x, y)) {
        // Flew off the map: nothing there to land on.
        EntityRemove(entity);
        return;
    }

    // Leaves its results in g_iWaterHeight and g_iLandHeight, which the next call overwrites;
    // hence the local copies.
    LandHeightAt(x, y);
    const int32_t water = g_iWaterHeight;
    const int32_t land = g_iLandHeight;
    // Only a downward crossing of the surface in this tick splashes; a water height of 0 means no
    // water. This comes before the land test so that a piece falling into a lake ends at its
    // surface rather than bouncing off the bed.
    if (water > 0 && z < water && oldZ >= water) {
        AudioPlayEffectAt(kSoundSplash, x, y, water);
        EffectCreateSplash(x, y, water);
        EntityRemove(entity);
        return;
    }
    // The bounce reverses the whole vertical speed; drag alone makes later bounces lower. Placing
    // z on the land lets the next downward crossing count again.
    if (oldZ >= land && z < land) {
        e.velocityZ = -e.velocityZ;
        z = land;
    }
    EntityMoveTo(entity, x, y, z);
    EntityInvalidateZoomedIn(*entity);
    e.frame = static_cast<uint16_t>(e.frame + 85);
    // The step of 85 reaches 2975 after 35 updates and the 36th wraps to 0, so the tumbling
    // repeats every 36 updates until the lifetime runs out.
    if (e.frame > 2986)
        e.frame = 0;
}

void UpdateCloud(Entity* entity)
{
    EntityInvalidate(*entity);
    // Advances first and tests afterwards, unlike UpdateFramed: the frame reaches 9 * 512 = 4608
    // on the 36th update, and the cloud is removed in that same update.
    entity->effect.frame = static_cast<uint16_t>(entity->effect.frame + 128);
    if ((entity->effect.frame >> 9) >= 9)
        EntityRemove(entity);
}

// Frame step, and the frame at which the effect ends on its next tick.
template <uint16_t Step, uint16_t Last>
void UpdateFramed(Entity* entity)
{
    EntityInvalidate(*entity);
    // With the splash's values (85, 7083) the frame passes the limit after 84 steps, at 7140, and
    // the 85th update removes it. The flare (64, 7872) takes 123 steps and goes on the 124th.
    if (entity->effect.frame >= Last) {
        EntityRemove(entity);
        return;
    }
    entity->effect.frame = static_cast<uint16_t>(entity->effect.frame + Step);
}

void UpdateBalloon(Entity* entity)
{
    EntityInvalidate(*entity);
    EntityEffect& e = entity->effect;
    // A popping balloon no longer rises. Its frame gains 256 an update, so from 0 it is removed on
    // the 4th update; a balloon created with popping set starts here at once.
    if (e.popping != 0) {
        e.frame = static_cast<uint16_t>(e.frame + 256);
        if (e.frame >= 4 * 256)
            EntityRemove(entity);
        return;
    }
    const uint16_t old = e.frame;
    e.frame = static_cast<uint16_t>(e.frame + 85);
    // The high byte of the frame changes about every third update (85, 170, 255, 340), and each
    // change lifts the balloon one unit.
    if ((old >> 8) != (e.frame >> 8))
        MoveBy(entity, 0, 0, 1);
    // The popping height lies between 1936 and 1967 and depends on x and y, so balloons released
    // at different spots need not burst at one level. Low bits of 16 in x and 4 in y give 1967 -
    // 20 = 1947.
    if (entity->z >= 1967 - ((entity->x ^ entity->y) & 31)) {
        e.popping = 1;
        // The popping branch counts from zero; a frame left over from the ascent would usually be
        // past its limit and end the balloon without the popping frames.
        e.frame = 0;
        AudioPlayEffectAt(kSoundBalloonPop, entity->x, entity->y, entity->z);
    }
}

} // namespace

// ---- Jets and fountains ------------------------------------------------------------------------

namespace {

// Neighbour positions of a landing point, two per direction.
constexpr int32_t kJetNeighbourX[8] = {-32, -32, 0, -32, 0, 0, 0, -32};
// Paired with kJetNeighbourX by index, where 2d and 2d + 1 belong to direction d. The eight pairs
// cover the four tiles that meet at the landing point, each of them twice, so one fountain can set
// two bits of the neighbour mask.
constexpr int32_t kJetNeighbourY[8] = {0, -32, 0, 0, 0, -32, -32, -32};

// Fountain start positions: offset from the tile, direction and position flag.
constexpr int32_t kFountainX[8] = {32, 0, 0, 32, 32, 32, 0, 0};
constexpr int32_t kFountainY[8] = {0, 0, 32, 32, 32, 0, 0, 32};
// Positions p and p + 4 share a direction and differ in the position flag, and p and p + 2 face
// opposite ways. SpawnFountain relies on both when it picks pairs.
constexpr uint8_t kFountainDirection[8] = {0, 1, 2, 3, 0, 1, 2, 3};
constexpr uint8_t kFountainPositionFlag[8] = {0, 0, 0x80, 0x80, 0x80, 0x80, 0, 0};
// Indexed by the time pattern, in terms of the kJet flags: 0 end, 1 early and straight, 2 bounce,
// 3 early and split, 4 straight, 5 early, straight and split, 6 none, 7 early.
constexpr uint8_t kFountainPatternFlags[8] = {8, 3, 16, 5, 2, 7, 0, 1};

constexpr uint16_t kJetMaxBounces = 7;
// Jets of generation 0, 1 and 2 may split, so the last ones made by splitting have generation 3.
// Without the limit the jets could multiply at each landing.
constexpr uint16_t kJetMaxSplitGeneration = 2;

bool HasFountain(int32_t x, int32_t y, int32_t height, uint16_t additionFlag)
{
    const auto isFountain = [height, additionFlag](const MapElement& element) {
        // The height must match exactly: a fountain on a path one step higher or lower does not
        // take over the jet. The type test has to come first, as the addition flags are read from
        // a path element.
        return element.GetType() == MapElementType::Footpath && element.baseHeight == height
               && (PathElementAdditionFlags(element) & additionFlag) != 0;
    };
    return MapTileFind(x, y, isFountain) != nullptr;
}

// The first set bit of mask from start upwards, cycling through the eight.
int FirstSetBitFrom(uint8_t mask, int start)
{
    // Mask 0x21 with start 3 tries bits 3 and 4, then returns 5; with start 6 it wraps round and
    // returns 0.
    for (int i = 0; i < 8; ++i) {
        const int bit = (start + i) & 7;
        if ((mask & (1 << bit)) != 0)
            return bit;
    }
    return -1;
}

// Continues a jet at its landing point, one tile on in its direction and at the same height. The
// jet entity itself does not move during its life, so its position is still the starting point
// here.
void JetSpawnNext(Entity* jet, bool snow)
{
    const uint8_t direction = jet->effect.directionAndFlags & 3;
    const uint8_t pattern = static_cast<uint8_t>(jet->effect.directionAndFlags >> 8);
    const int32_t landX = jet->x + kMapDirectionStepX[direction];
    const int32_t landY = jet->y + kMapDirectionStepY[direction];
    const int height = jet->z / 8;
    uint8_t neighbours = 0;
    for (int i = 0; i < 8; ++i) {
        // Snow jets look only at the first position of each direction.
        if (snow && (i & 1) != 0)
            continue;
        if (HasFountain(landX + kJetNeighbourX[i], landY + kJetNeighbourY[i], height,
                        snow ? kPathAdditionFlagSnowJets : kPathAdditionFlagJets))
            neighbours |= static_cast<uint8_t>(1 << i);
    }
    // No fountain to hop to ends the chain, before a random number is drawn.
    if (neighbours == 0)
        return;
    JetSuccessor next[8];
    const int count = JetPlanSuccessors(direction, pattern, jet->effect.generation, neighbours, RandomNext(), snow,
                                        next);
    const int32_t z = jet->z & 0x7F8;
    for (int i = 0; i < count; ++i) {
        // The pattern flags pass on unchanged and the mirrored bit is set afresh from h. Pattern
        // 0x85 with h = 4 gives direction 2 and flags 0x05; h = 5 gives direction 2 and 0x85.
        const uint8_t flags = static_cast<uint8_t>((pattern & ~kJetMirrored) | ((next[i].h & 1) != 0 ? kJetMirrored : 0));
        CreateJet(snow ? EffectKind::SnowJet : EffectKind::WaterJet, landX, landY, z,
                  static_cast<uint8_t>(next[i].h / 2), flags, next[i].generation);
    }
}

void UpdateJet(Entity* jet, bool snow)
{
    EntityEffect& e = jet->effect;
    const uint8_t accumulator = static_cast<uint8_t>(e.stepCounter & 0xFF);
    uint8_t step = static_cast<uint8_t>(e.stepCounter >> 8);
    // The low byte of stepCounter gains 160 of 256 per tick and a carry moves the high byte on:
    // five steps in eight ticks. From zero, step 11 comes on the 18th update and step 16 on the
    // 26th.
    const bool carry = accumulator + 160 > 0xFF;
    e.stepCounter = static_cast<uint16_t>(step << 8 | static_cast<uint8_t>(accumulator + 160));
    if (!carry)
        return;
    EntityInvalidateZoomedIn(*jet);
    ++step;
    e.stepCounter = static_cast<uint16_t>(step << 8 | (e.stepCounter & 0xFF));
    const uint8_t pattern = static_cast<uint8_t>(e.directionAndFlags >> 8);
    if (snow) {
        // Snow jets ignore kJetEarly and hand over only at the end.
        if (step > 15) {
            JetSpawnNext(jet, true);
            EntityRemove(jet);
        }
        return;
    }
    // Equality is enough, and spawns just once, because updates without a carry have already
    // returned and the step grows by one at a time.
    if (step == 11 && (pattern & kJetEarly) != 0)
        JetSpawnNext(jet, false);
    if (step >= 16) {
        // An early jet made its successors at step 11; doing so again here would double them. The
        // removal has to follow JetSpawnNext, which reads the jet's fields.
        if ((pattern & kJetEarly) == 0)
            JetSpawnNext(jet, false);
        EntityRemove(jet);
    }
}

void SpawnFountain(int32_t x, int32_t y, const MapElement* path, bool snow)
{
    // The pattern depends on time alone, so fountains started in the same 2048-tick span share it,
    // and the eight repeat after 16384 ticks. At tick 5000 it is 2: two opposite jets that bounce.
    const uint32_t pattern = (g_uScenarioTicks >> 11) & 7;
    const int32_t z = path->baseHeight * 8;
    const uint32_t r = RandomNext();
    int positions[4];
    int count = 0;
    switch (pattern) {
    case 0:
        for (int i = 0; i < 4; ++i)
            positions[count++] = i;
        break;
    case 2:
        // Both entries use the same random bit, which makes them opposite: positions 0 and 2 or 1
        // and 3. Pattern 4 below likewise gets two jets side by side in one direction, one of them
        // mirrored.
        positions[count++] = static_cast<int>(r & 1);
        positions[count++] = static_cast<int>(r & 1) + 2;
        break;
    case 4:
        positions[count++] = static_cast<int>(r & 3);
        positions[count++] = static_cast<int>(r & 3) + 4;
        break;
    default: positions[count++] = static_cast<int>(r & 7); break;
    }
    // The start offsets are measured from the tile's corner, so any point on the tile will do as
    // input.
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    for (int i = 0; i < count; ++i) {
        const int p = positions[i];
        const uint8_t flags = static_cast<uint8_t>(kFountainPatternFlags[pattern] | kFountainPositionFlag[p]);
        CreateJet(snow ? EffectKind::SnowJet : EffectKind::WaterJet, x + kFountainX[p], y + kFountainY[p], z,
                  kFountainDirection[p], flags, 0);
    }
}

} // namespace

// Decides on the given values alone, without touching the map. The order of the tests matters
// where flags combine: end beats everything, then straight, bounce and split; without those flags
// the jet takes any fountain it finds.
int JetPlanSuccessors(uint8_t direction, uint8_t patternFlags, uint16_t generation, uint8_t neighbours,
                      uint32_t random, bool snow, JetSuccessor out[8])
{
    if (neighbours == 0 || (patternFlags & kJetEnd) != 0)
        return 0;
    const int ahead = 2 * (direction & 3);
    // Flipping bit 2 turns the direction by two quarters: direction 1 has ahead = 2 and back = 6,
    // with 3 and 7 as their mirrored positions.
    const int back = ahead ^ 4;
    auto one = [&](int h, uint16_t g) {
        out[0] = {static_cast<uint8_t>(h), g};
        return 1;
    };
    auto split = [&]() {
        if (generation > kJetMaxSplitGeneration)
            return 0;
        int count = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // A split sends one jet to each fountain found except back the way it came. At most
            // one entry is written per neighbour bit, so the eight places of out suffice.
            if ((neighbours & (1 << bit)) == 0 || bit == back || bit == back + 1 || (snow && (bit & 1) != 0))
                continue;
            out[count++] = {static_cast<uint8_t>(bit), static_cast<uint16_t>(generation + 1)};
        }
        return count;
    };
    auto anyWay = [&]() {
        // May choose the way back too, and keeps the generation, so such a chain is not bounded by
        // a count; the random endings below stop it.
        const int h = FirstSetBitFrom(neighbours, static_cast<int>(random & 7));
        return h < 0 ? 0 : one(h, generation);
    };

    if ((patternFlags & kJetStraight) != 0) {
        if ((neighbours & (1 << ahead)) != 0)
            return one(ahead, generation);
        if ((neighbours & (1 << (ahead + 1))) != 0)
            return one(ahead + 1, generation);
        // With no fountain ahead, about one jet in five (13107 of 65536) ends here. The others
        // split if they carry that flag, or else take any way.
        if ((random & 0xFFFF) < 13107)
            return 0;
        return (patternFlags & kJetSplit) != 0 ? split() : anyWay();
    }
    if ((patternFlags & kJetBounce) != 0) {
        const uint16_t bounced = static_cast<uint16_t>(generation + 1);
        // The generation counts the reversals: a jet from a fountain (generation 0) can be
        // followed by seven more, and the eighth reversal is refused.
        if (bounced > kJetMaxBounces)
            return 0;
        if ((neighbours & (1 << back)) != 0)
            return one(back, bounced);
        if ((neighbours & (1 << (back + 1))) != 0)
            return one(back + 1, bounced);
        return 0;
    }
    if ((patternFlags & kJetSplit) != 0)
        return split();
    // One landing in eight ends the chain. The bits tested are not the low three that anyWay uses
    // for its starting position.
    return (random & 0xE000) != 0 ? anyWay() : 0;
}

void FountainSpawnJets(int32_t x, int32_t y, const MapElement* path)
{
    SpawnFountain(x, y, path, false);
}

void FountainSpawnSnowJets(int32_t x, int32_t y, const MapElement* path)
{
    SpawnFountain(x, y, path, true);
}

// ---- Birds ---------------------------------------------------------------------------------------

namespace {

constexpr int32_t kBirdFlightHeight = 496;

constexpr int kBirdFlyingFrames = static_cast<int>(std::size(kBirdFramesFlying));

int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return std::abs(x1 - x2) + std::abs(y1 - y2);
}

void BirdFlap(EntityEffect& e)
{
    e.birdFrameIndex = static_cast<int8_t>((e.birdFrameIndex + 1) % kBirdFlyingFrames);
    // The remainder of a negative index stays negative in C++ (-5 becomes -4), so a bad stored
    // index is reset here before it can select a frame.
    if (e.birdFrameIndex < 0)
        e.birdFrameIndex = 0;
}

// The point `units` map units ahead of the bird in its sprite direction.
struct BirdPoint {
    int32_t x;
    int32_t y;
};
BirdPoint BirdAhead(const Entity& bird, int32_t units)
{
    const int f = (bird.spriteDirection >> 3) & 3;
    // Dividing by the tile size before multiplying reduces the step to -1, 0 or 1 per axis, so the
    // bird moves exactly the given units along one axis.
    return {bird.x + kMapDirectionStepX[f] / kMapTileUnits * units,
            bird.y + kMapDirectionStepY[f] / kMapTileUnits * units};
}

void BirdFlyIn(Entity* bird)
{
    EntityEffect& e = bird->effect;
    BirdFlap(e);
    const auto [nextX, nextY] = BirdAhead(*bird, 2);
    // Asks for the water at the target, not under the bird, which may still be over land.
    LandHeightAt(e.birdTargetX, e.birdTargetY);
    const int32_t water = g_iWaterHeight;
    const int32_t remaining = Distance(nextX, nextY, e.birdTargetX, e.birdTargetY);
    // The bird flies straight along one axis, so a growing distance means that the next step would
    // overshoot. It changes state here without moving.
    if (remaining > Distance(bird->x, bird->y, e.birdTargetX, e.birdTargetY)) {
        // Passed the target: it lands when it came down onto the water.
        if (water > 0 && std::abs(bird->z - water) <= 4) {
            e.birdState = kBirdSwimming;
            e.birdFrameIndex = 0;
        } else {
            e.birdState = kBirdFlyingAway;
        }
        return;
    }
    if (water == 0) {
        e.birdState = kBirdFlyingAway;
        return;
    }
    int32_t z = bird->z;
    // The descent starts once the height above the water exceeds the distance left. Both then
    // shrink by 2 per update, which brings the bird to the surface near its target: with water at
    // 100 and the bird at 496, it glides when fewer than 396 units remain.
    if (remaining < z - water) {
        e.birdFrameIndex = 1; // gliding
        z = z - water >= 2 ? z - 2 : water;
    }
    EntityMoveTo(bird, nextX, nextY, z);
}

void BirdSwim(Entity* bird)
{
    EntityEffect& e = bird->effect;
    const uint32_t r = RandomNext();
    // About 2.5% of the updates start a drink. Bit 0 is masked out of the comparison because it
    // chooses between the short and the long one.
    if ((r & 0xFFFE) <= 1636) {
        e.birdState = (r & 1) != 0 ? kBirdDrinking : kBirdDrinkingLong;
        // One before the list's start, so that BirdDrink begins with frame 0.
        e.birdFrameIndex = -1;
        return;
    }
    LandHeightAt(bird->x, bird->y);
    const bool lateInYear = (g_GameDate.monthCounter & 6) == 6;
    // In the last two of every eight months a swimmer leaves with a chance of about 1 in 300 per
    // update. At any time it leaves if the water is gone or the land has reached its height.
    if ((lateInYear && (r >> 17) <= 108) || g_iLandHeight >= bird->z || g_iWaterHeight == 0) {
        e.birdState = kBirdFlyingAway;
        return;
    }
    // Kept because the LandHeightAt call for the next point overwrites the global.
    const int32_t water = g_iWaterHeight;
    const uint32_t r2 = RandomNext();
    // About one update in 24 picks a new heading out of the four, possibly the same one. This is
    // also how a bird halted at a shore gets moving again.
    if ((r2 & 0xFFFE) < 2730)
        bird->spriteDirection = static_cast<uint8_t>((r2 >> 16) & 0x18);
    const auto [x, y] = BirdAhead(*bird, 1);
    LandHeightAt(x, y);
    // It swims on only where the next point has water at the same level above the land; otherwise
    // it stays put for this update.
    if (g_iLandHeight < g_iWaterHeight && g_iWaterHeight == water) {
        // UpdateBird returns early for swimmers without its own redraws, so both the old and the
        // new place are marked here.
        EntityInvalidateZoomedIn(*bird);
        EntityMoveTo(bird, x, y, water);
        EntityInvalidateZoomedIn(*bird);
    }
}

void BirdDrink(Entity* bird)
{
    EntityEffect& e = bird->effect;
    // A damaged park's index below -1 starts the list again.
    const int next = e.birdFrameIndex < 0 ? 0 : e.birdFrameIndex + 1;
    // The short list has 24 entries and advances every fourth tick, so a drink takes about 96
    // ticks before the bird swims again.
    if (next >= static_cast<int>(kBirdFrameLists[e.birdState].size())) {
        e.birdState = kBirdSwimming;
        e.birdFrameIndex = 0;
    } else {
        e.birdFrameIndex = static_cast<int8_t>(next);
    }
    EntityInvalidateZoomedIn(*bird);
}

void BirdFlyAway(Entity* bird)
{
    EntityEffect& e = bird->effect;
    BirdFlap(e);
    const auto [x, y] = BirdAhead(*bird, 2);
    // Leaving the map is how a departing bird ends; it keeps its heading and climbs 2 units an
    // update up to the flight height.
    if (!MapIsOnGrid(x, y)) {
        EntityInvalidateZoomedIn(*bird);
        EntityRemove(bird);
        return;
    }
    const int32_t z = bird->z + 2 < kBirdFlightHeight ? bird->z + 2 : kBirdFlightHeight;
    EntityMoveTo(bird, x, y, z);
}

void UpdateBird(Entity* bird)
{
    EntityEffect& e = bird->effect;
    // Also protects BirdDrink, which uses the state as an index into kBirdFrameLists.
    if (e.birdState > kBirdFlyingAway) {
        EntityRemove(bird);
        return;
    }
    if (e.birdState == kBirdSwimming) {
        // Adding the entity index spreads the swimmers over the four ticks; birds in the other
        // states all act on the ticks divisible by 4.
        if ((g_uScenarioTicks + bird->index) % 4 == 0)
            BirdSwim(bird);
        return;
    }
    if (g_uScenarioTicks % 4 != 0)
        return;
    EntityInvalidateZoomedIn(*bird);
    switch (e.birdState) {
    case kBirdFlyingIn: BirdFlyIn(bird); break;
    case kBirdDrinking:
    case kBirdDrinkingLong: BirdDrink(bird); break;
    default: BirdFlyAway(bird); break;
    }
    // BirdFlyAway may have removed the bird, so the record is redrawn only if it still has the
    // effect type.
    if (bird->type == static_cast<uint8_t>(EntityType::Effect))
        EntityInvalidateZoomedIn(*bird);
}

} // namespace

int BirdsSpawnTry()
{
    const uint32_t r = RandomNext();
    // Both coordinates are multiples of 32 from 0 to 4064; with 2048 added, the try falls in the
    // middle part of the map.
    const int32_t bx = static_cast<int32_t>((r >> 11) & 0xFE0);
    const int32_t by = static_cast<int32_t>((r & 0x7F) * 32);
    const int32_t px = bx + 2048;
    const int32_t py = by + 2048;
    const MapElement* surface = LandHeightAt(px, py);
    if (surface == nullptr || !SurfaceIsOwned(*surface) || g_iWaterHeight == 0)
        return 0;
    // The scan below overwrites the global, so the level to compare with is kept first.
    const int16_t water = g_iWaterHeight;
    int same = 0;
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 7; ++i) {
            LandHeightAt(bx + 2038 + i * kMapTileUnits, by + 2038 + j * kMapTileUnits);
            if (g_iWaterHeight == water)
                ++same;
        }
    }
    // At least 25 of the 49 sampled tiles must have this exact water level, which rules out ponds
    // and narrow streams.
    if (same <= 24)
        return 0;
    const int birds = 2 + static_cast<int>(RandomNext() & 3);
    for (int i = 0; i < birds; ++i) {
        const uint32_t r2 = RandomNext();
        // The targets scatter over 128 units each way and are not checked for water; BirdFlyIn
        // sends a bird away when its target turns out dry.
        EffectCreateBird(bx + 2000 + static_cast<int32_t>((r2 >> 16) & 0x7F), by + 2000 + static_cast<int32_t>(r2 & 0x7F));
    }
    return 1;
}

Entity* EffectCreateBird(int32_t targetX, int32_t targetY)
{
    const uint32_t r = RandomNext();
    const int32_t d = static_cast<int32_t>((r >> 8) & 0x1E);
    targetX += d;
    targetY += d;
    const int f = static_cast<int>(r & 3);
    const int32_t g = static_cast<int32_t>((r >> 16) & 0x3F);
    // It enters from the edge opposite its flight.
    int32_t x = targetX;
    int32_t y = targetY;
    switch (f) {
    // g ^ 0x1FFF equals 8191 - g, so g = 20 starts the bird at 8171, near the far edge. The other
    // coordinate stays equal to the target's, which BirdFlyIn needs since it never turns.
    case 0: x = g ^ 0x1FFF; break;
    case 1: y = g; break;
    case 2: x = g; break;
    default: y = g ^ 0x1FFF; break;
    }
    Entity* bird = CreateEffect(EffectKind::WaterBird, x, y, kBirdFlightHeight, static_cast<uint8_t>(8 * f));
    if (bird != nullptr) {
        bird->effect.birdTargetX = static_cast<int16_t>(targetX);
        bird->effect.birdTargetY = static_cast<int16_t>(targetY);
        bird->effect.birdState = kBirdFlyingIn;
        bird->effect.birdFrameIndex = 0;
    }
    return bird;
}

// ---- The update walk ---------------------------------------------------------------------------

namespace {

using EffectUpdate = void (*)(Entity* entity);
void UpdateWaterJet(Entity* entity) { UpdateJet(entity, false); }
void UpdateSnowJet(Entity* entity) { UpdateJet(entity, true); }

// Indexed by the entity's kind, so the order must follow EffectKind; the walk checks the range
// before the lookup.
constexpr EffectUpdate kEffectUpdateTable[kEffectKindCount] = {
    UpdateSteamPuff,             // 0
    UpdatePlaceholder,           // 1
    UpdateCrashDebris,           // 2
    UpdateCloud,                 // 3
    UpdateFramed<85, 7083>,      // 4 splash
    UpdateFramed<64, 7872>,      // 5 flare
    UpdateWaterJet,              // 6
    UpdateBalloon,               // 7
    UpdateBird,                  // 8
    UpdateSnowJet,               // 9
};

} // namespace

void EffectEntitiesUpdate()
{
    // The walk takes each next link before the update runs, so an update may
    // remove its entity.
    EntityListForEach(EntityList::Effects, [](Entity& entity) {
        if (entity.type != static_cast<uint8_t>(EntityType::Effect))
            return;
        // A kind that no code makes (a damaged park) goes like the placeholder.
        if (entity.kind >= kEffectKindCount) {
            EntityRemove(&entity);
            return;
        }
        kEffectUpdateTable[entity.kind](&entity);
    });
}

void EffectEntitiesRemoveKind8()
{
    EntityListForEach(EntityList::Effects, [](Entity& entity) {
        if (entity.type == static_cast<uint8_t>(EntityType::Effect)
            && entity.kind == static_cast<uint8_t>(EffectKind::WaterBird))
            EntityRemove(&entity);
    });
}

// ---- Litter -------------------------------------------------------------------------------------

namespace {

// Removes the litter of the tile that near(litter) picks.
template <typename Near>
void RemoveLitterOnTile(int32_t x, int32_t y, Near near)
{
    EntityTileForEach(x, y, [&near](Entity& entity) {
        if (entity.type == static_cast<uint8_t>(EntityType::Litter) && near(entity)) {
            // Before the removal, while the record still holds the position to redraw.
            EntityInvalidateZoomedIn(entity);
            EntityRemove(&entity);
        }
    });
}

Entity* OldestLitter()
{
    Entity* oldest = nullptr;
    EntityListForEach(EntityList::Litter, [&oldest](Entity& entity) {
        // The strict comparison keeps the first of several equally old pieces; an empty list gives
        // null.
        if (oldest == nullptr || entity.litter.creationTick < oldest->litter.creationTick)
            oldest = &entity;
    });
    return oldest;
}

// A footpath behind the surface (above the land) at a height the litter may lie on.
bool LitterHasPath(int32_t x, int32_t y, int32_t z)
{
    bool behindSurface = false;
    bool found = false;
    // Relies on the tile's element order: a path met before the surface does not count. A path
    // with BaseZ 112 accepts litter from z 112 to 144.
    LandForEachElement(x, y, [&](MapElement& element) {
        if (element.GetType() == MapElementType::Surface)
            behindSurface = true;
        else if (behindSurface && element.GetType() == MapElementType::Footpath && element.BaseZ() <= z
                 && z <= element.BaseZ() + 32)
            found = true;
    });
    return found;
}

} // namespace

void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind)
{
    const int d = (direction >> 3) & 3;
    x += kMapDirectionStepX[d] / 8;
    y += kMapDirectionStepY[d] / 8;
    // Both checks use the shifted point, which may lie on the neighbouring tile.
    if (!LandCanBuildAt(x, y, z) || !LitterHasPath(x, y, z))
        return;

    uint32_t created = g_uGameTicks;
    if (EntityListCount(EntityList::Litter) >= kLitterLimit) {
        if (Entity* oldest = OldestLitter(); oldest != nullptr) {
            EntityInvalidateZoomedIn(*oldest);
            EntityRemove(oldest);
        }
        // The new piece inherits an old age, so replacing the oldest at the limit does not make
        // the park's litter look fresh. At tick 10000 it is dated 2320; before tick 7680 the date
        // stops at 0 instead of wrapping to a huge value.
        created = g_uGameTicks >= kLitterReplacedAge ? g_uGameTicks - kLitterReplacedAge : 0;
    }
    Entity* litter = EntityCreate(0);
    if (litter == nullptr)
        return;
    EntityMoveToList(litter, EntityList::Litter);
    litter->type = static_cast<uint8_t>(EntityType::Litter);
    litter->kind = kind;
    std::memset(litter->typeData, 0, sizeof litter->typeData);
    litter->litter.creationTick = created;
    litter->spriteDirection = direction;
    litter->halfWidth = 6;
    litter->extentAbove = 6;
    litter->extentBelow = 3;
    EntityMoveTo(litter, x, y, z);
    EntityInvalidateZoomedIn(*litter);
}

int LitterCountOlderThan(uint32_t minimumAge)
{
    int count = 0;
    EntityListForEach(EntityList::Litter, [&count, minimumAge](const Entity& litter) {
        // The unsigned difference stays right even when the tick counter wraps between the drop
        // and now.
        if (g_uGameTicks - litter.litter.creationTick >= minimumAge)
            ++count;
    });
    return count;
}

bool LitterOldOnTile(int32_t x, int32_t y)
{
    // A cheap way out for tiles without litter, before their entities are walked.
    if (EntityLitterOnTile(x, y) == 0)
        return false;
    return EntityTileAny(x, y, [](const Entity& entity) {
        return entity.listId == static_cast<uint8_t>(EntityList::Litter)
            && g_uGameTicks - entity.litter.creationTick >= kLitterOldAge;
    });
}

void LitterRemoveAtTile(int32_t x, int32_t y, int32_t z)
{
    RemoveLitterOnTile(x, y, [z](const Entity& litter) { return std::abs(litter.z - z) < 32; });
}

void LitterRemoveNear(int32_t x, int32_t y, int32_t z)
{
    // Only the tile of (x, y) is searched, so a piece within 8 units but across the tile's edge
    // stays.
    RemoveLitterOnTile(x, y, [x, y, z](const Entity& litter) {
        return std::abs(litter.z - z) <= 16 && std::abs(litter.x - x) <= 8 && std::abs(litter.y - y) <= 8;
    });
}
