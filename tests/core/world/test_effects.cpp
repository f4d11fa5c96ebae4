// Effect entities and litter: lifetimes, debris, balloons, jets and their
// fountains, birds, the litter limit and removal, and the painters.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "draw/element_paint.h"
#include "draw/paint_recorder.h"
#include "draw/sprite.h"
#include "tests/core/world_fixture.h"

namespace {

// Runs effect entities and litter through their creators, updates and painters in the shared
// entity pool, then checks their fields, lists and freed slots. Effects age only when a test calls
// EffectEntitiesUpdate, and tests that depend on the scenario clock advance it themselves. Litter
// has its own list and is dated from g_uGameTicks, which the tests set by hand. LitterTest adds a
// path to this fixture, and EffectPaintTest wraps it to record paint calls. Entity heights are
// eight times element heights, so land at 14 is z 112.
class EffectsTest : public OwnedWorldTest {
protected:
    // Runs the effect update tick by tick until the entity is freed; the tick
    // on which that happened (0: still there after the limit).
    static int TicksUntilGone(const Entity* entity, int limit = 2000)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            EffectEntitiesUpdate();
            ++g_uScenarioTicks;
            // A freed entity is still a readable pool slot, marked Free. The count holds only if
            // no new entity takes over the slot within the same tick.
            if (entity->type == static_cast<uint8_t>(EntityType::Free))
                return tick;
        }
        return 0;
    }

    // Follows the index links of the list until an index lies outside the pool. The result is a
    // snapshot, so it has to be fetched again after an update or a removal.
    static std::vector<Entity*> Effects()
    {
        std::vector<Entity*> effects;
        for (uint16_t i = EntityListHead(EntityList::Effects); i < kEntityPoolSize; i = g_aEntities[i].nextInList)
            effects.push_back(&g_aEntities[i]);
        return effects;
    }
};

// The centre of tile 10, 320 + 16. Having both coordinates equal also makes x ^ y zero, which the
// balloon test uses.
constexpr int32_t kX = 10 * 32 + 16;
constexpr int32_t kY = 10 * 32 + 16;

// ---- Lifetimes ------------------------------------------------------------------------------------

TEST_F(EffectsTest, EachKindLivesItsTime)
{
    struct Case {
        const char* name;
        // The table holds makers instead of entities because Reset runs before each case and would
        // wipe anything created earlier.
        Entity* (*make)();
        int ticks;
    };
    // The steam puff shows how a lifetime comes about: its frame grows by 64 a tick, so 52 ticks
    // take it from 256 to 3584.
    const Case cases[] = {
        {"steam puff", [] { return EffectCreateSteamPuff(kX, kY, 120); }, 52},
        {"placeholder",
         [] {
             // Borrows another creator to get a valid pool entry and then overwrites the kind,
             // which the first update must free.
             Entity* e = EffectEntityCreateKind3(kX, kY, 120);
             e->kind = 1;
             return e;
         },
         1},
        {"crash debris",
         [] {
             // Height 400 and zero velocity keep the debris off the land and inside the map, so
             // only the lifetime can end it.
             Entity* e = EffectEntityCreateKind2(kX, kY, 400, 1, 2);
             e->effect.lifetime = 5;
             e->effect.velocityX = e->effect.velocityY = e->effect.velocityZ = 0;
             return e;
         },
         5},
        {"explosion cloud", [] { return EffectEntityCreateKind3(kX, kY, 120); }, 36},
        {"splash", [] { return EffectCreateSplash(kX, kY, 120); }, 85},
        {"explosion flare", [] { return EffectEntityCreateKind5(kX, kY, 120); }, 124},
        {"water jet", [] { return EffectCreateJet(kX, kY, 112, 0, 0, 0); }, 26},
        {"snow jet", [] { return EffectCreateSnowJet(kX, kY, 112, 0, 0, 0); }, 26},
        {"popping balloon", [] { return EffectEntityCreateKind7(kX, kY, 200, 1, 3); }, 4},
        {"unknown kind",
         [] {
             // A kind the update does not know is freed at once and does not stay in the list.
             Entity* e = EffectEntityCreateKind3(kX, kY, 120);
             e->kind = 200;
             return e;
         },
         1},
    };
    for (const Case& c : cases) {
        Reset();
        Entity* entity = c.make();
        ASSERT_NE(entity, nullptr) << c.name;
        EXPECT_EQ(entity->type, static_cast<uint8_t>(EntityType::Effect)) << c.name;
        EXPECT_EQ(entity->listId, static_cast<uint8_t>(EntityList::Effects)) << c.name;
        EXPECT_EQ(TicksUntilGone(entity), c.ticks) << c.name;
        EXPECT_EQ(EntityListCount(EntityList::Effects), 0) << c.name;
    }
}

TEST_F(EffectsTest, CreatorsPlaceTheirEffects)
{
    EXPECT_EQ(EffectCreateSteamPuff(kX, kY, 100), nullptr); // below the land
    const Entity* flare = EffectEntityCreateKind5(kX, kY, 120);
    EXPECT_EQ(flare->z, 124);
    EXPECT_EQ(flare->halfWidth, 25);
    EXPECT_EQ(flare->extentAbove, 85);
    const Entity* splash = EffectCreateSplash(kX, kY, 120);
    EXPECT_EQ(splash->z, 123);
    const Entity* jet = EffectCreateJet(kX, kY, 112, 3, kJetBounce | kJetMirrored, 2);
    // The direction sits in the low bits and the flags in the high byte: 0x90 << 8 | 3.
    EXPECT_EQ(jet->effect.directionAndFlags, 0x9003);
    // Sprite directions count 32 to a full turn, so jet direction 3 becomes 3 * 8.
    EXPECT_EQ(jet->spriteDirection, 24);
    EXPECT_EQ(jet->effect.generation, 2);
    EXPECT_EQ(jet->kind, static_cast<uint8_t>(EffectKind::WaterJet));
}

TEST_F(EffectsTest, SteamRisesEveryThirdTick)
{
    Entity* puff = EffectCreateSteamPuff(kX, kY, 120);
    for (int i = 0; i < 10; ++i)
        EffectEntitiesUpdate();
    // Ten updates contain three full groups of three, so z gains 3, while the frame advances on
    // each of the ten.
    EXPECT_EQ(puff->z, 123);
    EXPECT_EQ(puff->effect.frame, 256 + 10 * 64);
}

TEST_F(EffectsTest, DebrisFallingIntoWaterSplashes)
{
    SetWater(10, 10, 8); // surface at 128
    Entity* debris = EffectEntityCreateKind2(kX, kY, 130, 1, 2);
    debris->effect.velocityX = debris->effect.velocityY = 0;
    // Velocities are fixed point with 16 fraction bits. This one is 3 units down a tick, enough to
    // pass from 130 to below the surface in one update.
    debris->effect.velocityZ = -3 * 65536;
    EffectEntitiesUpdate();
    EXPECT_EQ(debris->type, static_cast<uint8_t>(EntityType::Free));
    const std::vector<Entity*> effects = Effects();
    // The debris slot is free while one effect is listed, so the splash was given a slot of its
    // own.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->kind, static_cast<uint8_t>(EffectKind::Splash));
    EXPECT_EQ(effects[0]->z, 128 + 3);
}

TEST_F(EffectsTest, DebrisBouncesOffTheLand)
{
    Entity* debris = EffectEntityCreateKind2(kX, kY, 113, 1, 2);
    debris->effect.velocityX = debris->effect.velocityY = 0;
    // One step from 113 would end under the land at 112, so the update puts the debris back on the
    // land and turns its speed upwards.
    debris->effect.velocityZ = -3 * 65536;
    EffectEntitiesUpdate();
    EXPECT_EQ(debris->z, 112);
    EXPECT_GT(debris->effect.velocityZ, 0);
    EXPECT_EQ(debris->effect.frame, 85);
}

TEST_F(EffectsTest, DebrisLeavingTheMapIsRemoved)
{
    Entity* debris = EffectEntityCreateKind2(8, kY, 300, 1, 2);
    // 8 - 20 is below zero, so a single update carries the debris over the map's edge.
    debris->effect.velocityX = -20 * 65536;
    EffectEntitiesUpdate();
    EXPECT_EQ(debris->type, static_cast<uint8_t>(EntityType::Free));
}

TEST_F(EffectsTest, BalloonRisesAndPops)
{
    Entity* balloon = EffectEntityCreateKind7(kX, kY, 1966, 0, 3); // (x ^ y) & 31 = 0: pops at 1967
    // The balloon climbs only on some updates. Three leave it at 1966, and the fourth both raises
    // it to 1967 and pops it.
    for (int i = 0; i < 3; ++i)
        EffectEntitiesUpdate();
    EXPECT_EQ(balloon->z, 1966);
    EXPECT_EQ(balloon->effect.popping, 0);
    EffectEntitiesUpdate();
    EXPECT_EQ(balloon->z, 1967);
    EXPECT_EQ(balloon->effect.popping, 1);
    EXPECT_EQ(balloon->effect.frame, 0);
    // Popping restarts the frame at 0, so the balloon has the same 4 ticks left as one created
    // popping.
    EXPECT_EQ(TicksUntilGone(balloon), 4);
}

// ---- Jets ----------------------------------------------------------------------------------------

TEST_F(EffectsTest, JetSuccessorsFollowThePattern)
{
    using Jets = std::vector<std::pair<int, int>>; // h, generation
    struct Case {
        const char* name;
        uint8_t direction;
        uint8_t flags;
        uint16_t generation;
        uint8_t neighbours;
        // Blocked and plain jets depend on this number. Its low three bits give the position where
        // the search starts: 0x8003 starts at 3 and finds 5 in mask 0x21, 0x2001 starts at 1 and
        // finds 2 in mask 0x84. Low values such as 100 or 0x1FFF end the jet instead.
        uint32_t random;
        bool snow;
        Jets expected;
    };
    // Bit h of the neighbours means a fountain at position h, and direction d looks ahead at
    // positions 2d and 2d + 1: direction 1 takes 2 from mask 0x04 and 3 from 0x08. The way back is
    // the opposite pair, 4 and 5 for direction 0. A split leaves that pair out, so direction 1
    // with 0xFF yields 0 to 5. Bounces and splits add one to the generation, and a bounce ends at
    // generation 7, a split at 3.
    const Case cases[] = {
        {"no fountain", 0, 0, 0, 0x00, 0xFFFF, false, {}},
        {"end", 0, kJetEnd | kJetStraight, 0, 0xFF, 0xFFFF, false, {}},
        {"straight ahead", 1, kJetStraight, 3, 0x04, 0, false, {{2, 3}}},
        {"straight, second position", 1, kJetStraight, 3, 0x08, 0, false, {{3, 3}}},
        {"straight, blocked, gives up", 1, kJetStraight, 0, 0x01, 100, false, {}},
        {"straight, blocked, turns", 1, kJetStraight, 0, 0x21, 0x8003, false, {{5, 0}}},
        {"straight, blocked, splits", 0, kJetStraight | kJetSplit, 0, 0x78, 0x8000, false, {{3, 1}, {6, 1}}},
        {"bounce back", 0, kJetBounce, 6, 0x10, 0, false, {{4, 7}}},
        {"bounce back, second position", 0, kJetBounce, 6, 0x20, 0, false, {{5, 7}}},
        {"eighth bounce", 0, kJetBounce, 7, 0x10, 0, false, {}},
        {"bounce, no way back", 0, kJetBounce, 0, 0x0F, 0, false, {}},
        {"split", 1, kJetSplit, 2, 0xFF, 0, false, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"split past the second generation", 1, kJetSplit, 3, 0xFF, 0, false, {}},
        {"plain, resting", 0, 0, 0, 0x84, 0x1FFF, false, {}},
        {"plain, onwards", 0, 0, 0, 0x84, 0x2001, false, {{2, 0}}},
        {"snow split takes even positions", 0, kJetSplit, 0, 0xFF, 0, true, {{0, 1}, {2, 1}, {6, 1}}},
    };
    for (const Case& c : cases) {
        // Room for one successor at each of the eight positions.
        JetSuccessor out[8];
        const int count = JetPlanSuccessors(c.direction, c.flags, c.generation, c.neighbours, c.random, c.snow, out);
        Jets jets;
        for (int i = 0; i < count; ++i)
            jets.emplace_back(out[i].h, out[i].generation);
        EXPECT_EQ(jets, c.expected) << c.name;
    }
}

TEST_F(EffectsTest, FountainPatternsChangeWithTime)
{
    const MapElement* path = PutPath(10, 10, 14);
    struct Case {
        uint32_t pattern;
        size_t jets;
    };
    for (const Case c : {Case{0, 4}, Case{1, 1}, Case{2, 2}, Case{3, 1}, Case{4, 2}, Case{7, 1}}) {
        // Empties the pool so that the count covers this pattern's jets alone.
        EntityPoolReset();
        // The pattern is taken from the tick count above its low 11 bits, so it changes every 2048
        // ticks.
        g_uScenarioTicks = c.pattern << 11;
        FountainSpawnJets(T(10), T(10), path);
        EXPECT_EQ(Effects().size(), c.jets) << c.pattern;
    }

    // Pattern 0: a jet from each of the first four positions, with the end flag.
    EntityPoolReset();
    g_uScenarioTicks = 0;
    FountainSpawnSnowJets(T(10), T(10), path);
    std::vector<std::tuple<int, int, int, int, int>> jets; // x, y offsets, direction, flags, kind
    for (const Entity* jet : Effects())
        jets.emplace_back(jet->x - T(10), jet->y - T(10), jet->effect.directionAndFlags & 3,
                          jet->effect.directionAndFlags >> 8, jet->kind);
    // Sorting makes the comparison independent of the order in which the list holds the jets.
    std::sort(jets.begin(), jets.end());
    // The jets start at the tile's corners, 0 or 32 units from its origin. In the flags 0x08 is
    // the end flag and 0x80 the mirrored one; 9 is the snow jet's kind.
    const std::vector<std::tuple<int, int, int, int, int>> expected = {
        {0, 0, 1, 0x08, 9}, {0, 32, 2, 0x88, 9}, {32, 0, 0, 0x08, 9}, {32, 32, 3, 0x88, 9}};
    EXPECT_EQ(jets, expected);
    for (const Entity* jet : Effects())
        EXPECT_EQ(jet->z, 112);
}

// ---- Birds --------------------------------------------------------------------------------------

TEST_F(EffectsTest, BirdsEnterFromTheEdgeOppositeTheirFlight)
{
    // Direction and target offset vary from bird to bird, so many are made to reach the different
    // cases below.
    for (int i = 0; i < 40; ++i) {
        const Entity* bird = EffectCreateBird(2000, 3000);
        ASSERT_NE(bird, nullptr);
        EXPECT_EQ(bird->z, 496);
        EXPECT_EQ(bird->effect.birdState, 0);
        const int dx = bird->effect.birdTargetX - 2000;
        // One offset serves both coordinates, which keeps the target on a diagonal from the given
        // point.
        EXPECT_EQ(dx, bird->effect.birdTargetY - 3000);
        EXPECT_TRUE(dx >= 0 && dx <= 30 && dx % 2 == 0) << dx;
        // A bird with direction 0 flies towards -x, so it starts in the last 64 units of the map,
        // from 8128 up, already level with its target in y. The other directions are the same rule
        // turned by quarters.
        switch (bird->spriteDirection / 8) {
        case 0: EXPECT_GE(bird->x, 8128); EXPECT_EQ(bird->y, bird->effect.birdTargetY); break;
        case 1: EXPECT_LT(bird->y, 64); EXPECT_EQ(bird->x, bird->effect.birdTargetX); break;
        case 2: EXPECT_LT(bird->x, 64); break;
        default: EXPECT_GE(bird->y, 8128); break;
        }
    }
}

TEST_F(EffectsTest, BirdsLandOnTheirLake)
{
    SetWater(10, 10, 8);
    Entity* bird = EffectCreateBird(0, 0);
    bird->effect.birdTargetX = kX;
    bird->effect.birdTargetY = kY;
    bird->spriteDirection = 0; // flying towards -x
    // Ten units short of the target and 4 above the water, near enough to arrive within the 24
    // updates.
    EntityMoveTo(bird, kX + 10, kY, 128 + 4);
    for (int i = 0; i < 6 * 4; ++i) {
        EffectEntitiesUpdate();
        // Birds do not move on every tick, so the clock has to advance together with the updates.
        ++g_uScenarioTicks;
    }
    EXPECT_EQ(bird->effect.birdState, 1);
    EXPECT_EQ(bird->z, 128);
}

TEST_F(EffectsTest, BirdsFlyAwayOffTheMapAndAreRemoved)
{
    Entity* bird = EffectCreateBird(0, 0);
    bird->effect.birdState = 4;
    bird->spriteDirection = 0;
    // From x = 5 and heading towards -x, the bird soon crosses the map's edge. The limit of 20
    // below makes one that stays report 0.
    EntityMoveTo(bird, 5, kY, 490);
    EXPECT_EQ(TicksUntilGone(bird, 20), 9);
}

TEST_F(EffectsTest, BirdsComeToALargeOwnedLake)
{
    EXPECT_EQ(BirdsSpawnTry(), 0);
    EXPECT_EQ(EntityListCount(EntityList::Effects), 0);
    // With the whole map turned into owned water, the result does not depend on which spot the
    // spawner picks.
    for (int ty = 0; ty < 256; ++ty) {
        for (int tx = 0; tx < 256; ++tx) {
            Surface(tx, ty).data[3] = kOwnershipOwned;
            SetWater(tx, ty, 8);
        }
    }
    EXPECT_EQ(BirdsSpawnTry(), 1);
    // The size of a flock varies, so a range is checked.
    const int birds = EntityListCount(EntityList::Effects);
    EXPECT_GE(birds, 2);
    EXPECT_LE(birds, 5);
    // An effect of another kind shows that the removal goes by kind and does not empty the list.
    EffectEntityCreateKind3(kX, kY, 120);
    EffectEntitiesRemoveKind8();
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0]->kind, static_cast<uint8_t>(EffectKind::ExplosionCloud));
}

// ---- Litter -------------------------------------------------------------------------------------

class LitterTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        PutPath(10, 10, 14);
    }
    // Drops from 4 units to the +x of the tile centre, towards -x.
    static void Drop(int32_t z = 112, uint8_t kind = 0, int32_t x = kX + 4) { LitterCreate(x, kY, z, 0, kind); }
    // New pieces go to the front of the list, and the limit test relies on that to find the latest
    // one.
    static std::vector<Entity*> Litter()
    {
        std::vector<Entity*> litter;
        for (uint16_t i = EntityListHead(EntityList::Litter); i < kEntityPoolSize; i = g_aEntities[i].nextInList)
            litter.push_back(&g_aEntities[i]);
        return litter;
    }
};

TEST_F(LitterTest, LitterLandsOnThePathAhead)
{
    g_uGameTicks = 77;
    // The piece moves 4 units along its direction, from kY + 4 to the tile centre, but keeps the
    // given z of 120 and does not sink to the path at 112.
    LitterCreate(kX, kY + 4, 120, 24, 5); // direction 24: towards -y
    const std::vector<Entity*> litter = Litter();
    ASSERT_EQ(litter.size(), 1u);
    EXPECT_EQ(litter[0]->x, kX);
    EXPECT_EQ(litter[0]->y, kY);
    EXPECT_EQ(litter[0]->z, 120);
    EXPECT_EQ(litter[0]->kind, 5);
    EXPECT_EQ(litter[0]->spriteDirection, 24);
    EXPECT_EQ(litter[0]->type, static_cast<uint8_t>(EntityType::Litter));
    EXPECT_EQ(litter[0]->litter.creationTick, 77u);
    EXPECT_EQ(litter[0]->halfWidth, 6);
}

TEST_F(LitterTest, NoLitterWithoutAPathOrTheRightToBuild)
{
    // T(12) + 20 less the 4 units of movement is the centre of tile 12. A refused drop adds
    // nothing, so the single check at the end covers all four.
    Drop(112, 0, T(12) + 20);  // no path on tile 12
    Drop(160);                 // above the path's reach
    PutPath(11, 10, 14);
    Surface(11, 10).data[3] = 0;
    Drop(112, 0, T(11) + 20);  // the park may not build there
    // The drop height of 80 is 10 * 8 and matches this path, which leaves its place beneath the
    // land as the reason for refusal.
    Put(T(13), T(10), MapElementType::Footpath, 10, 12); // under the land
    Drop(80, 0, T(13) + 20);
    EXPECT_TRUE(Litter().empty());
}

TEST_F(LitterTest, The701stPieceReplacesTheOldest)
{
    // Distinct ticks, 100 to 799, leave no doubt about which piece is the oldest.
    for (int i = 0; i < kLitterLimit; ++i) {
        g_uGameTicks = 100 + static_cast<uint32_t>(i);
        Drop();
    }
    ASSERT_EQ(EntityListCount(EntityList::Litter), kLitterLimit);
    g_uGameTicks = 20000;
    Drop();
    EXPECT_EQ(EntityListCount(EntityList::Litter), kLitterLimit);
    uint32_t oldest = 0xFFFFFFFF;
    for (const Entity* litter : Litter())
        oldest = std::min(oldest, litter->litter.creationTick);
    // The piece from tick 100 made room, so 101 is now the lowest date.
    EXPECT_EQ(oldest, 101u);
    // A piece that replaces another is dated back by kLitterReplacedAge.
    EXPECT_EQ(Litter().front()->litter.creationTick, 20000u - kLitterReplacedAge);

    // Dating back from tick 5000 would fall below zero in an unsigned counter, so the date stops
    // at 0.
    g_uGameTicks = 5000;
    Drop();
    EXPECT_EQ(Litter().front()->litter.creationTick, 0u);

    // Ages: the replacements count as old.
    g_uGameTicks = 20000;
    // An age equal to the limit counts: 20000 - 19300 is 700, so the 599 pieces from 102 to 700
    // are included, plus the one dated 0.
    EXPECT_EQ(LitterCountOlderThan(19300), 600); // dropped at ticks 0 and 102-700
    // The piece dated exactly this age ago is included, which completes the 700.
    EXPECT_EQ(LitterCountOlderThan(kLitterReplacedAge), 700);
    EXPECT_EQ(LitterCountOlderThan(20001), 0);
}

TEST_F(LitterTest, RemovalByTileHeightAndNearAPoint)
{
    // A second path above the first, at 18 * 8 = 144, gives the piece dropped at 150 something to
    // land on.
    PutPath(10, 10, 18);
    Drop(112);
    Drop(150);
    // Height 100 is close enough to take the piece at 112 but not the one at 150.
    LitterRemoveAtTile(T(10), T(10), 100);
    ASSERT_EQ(Litter().size(), 1u);
    EXPECT_EQ(Litter()[0]->z, 150);

    Drop(112, 0, kX + 4 + 12); // lands 12 units to the +x
    // The position matches exactly, but the point is 32 units below the piece, so nothing is
    // removed.
    LitterRemoveNear(kX + 12, kY, 80);
    ASSERT_EQ(Litter().size(), 2u);
    // 2 units off in x and 8 in height is near enough. The piece at 150 is 30 above the point and
    // stays.
    LitterRemoveNear(kX + 10, kY, 120);
    ASSERT_EQ(Litter().size(), 1u);
    EXPECT_EQ(Litter()[0]->z, 150);
}

// ---- Painters -------------------------------------------------------------------------------------

class EffectPaintTest : public WorldPaintTest<EffectsTest> {
protected:
    // The image calls of one painter call.
    static std::vector<PaintCall> Paint(Entity* entity, int imageDirection, bool litter = false)
    {
        // Must exist before the painter is called so that it can collect the calls. The table is
        // indexed directly by kind, so the entity needs a kind that has a painter.
        PaintRecorder recorder;
        if (litter)
            LitterPaint(entity, entity->z, imageDirection);
        else
            EffectPaintTable[entity->kind](entity, entity->z, imageDirection);
        return recorder.Images();
    }
    // Put in place of the normal target to make the painters see a view one step further out.
    DrawTarget m_zoomedOut = {nullptr, 0, 0, 64, 64, 0, 1};
};

TEST_F(EffectPaintTest, EffectImagesByKindAndFrame)
{
    struct Case {
        const char* name;
        Entity* entity;
        int imageDirection;
        uint32_t image;
    };
    Entity* puff = EffectCreateSteamPuff(kX, kY, 120);
    // The fields are set after creation and no update follows, so the images depend on just these
    // values.
    puff->effect.frame = 512;
    Entity* debris = EffectEntityCreateKind2(kX, kY, 120, 3, 4);
    debris->effect.debrisType = 2;
    debris->effect.frame = 300;
    Entity* cloud = EffectEntityCreateKind3(kX, kY, 120);
    cloud->effect.frame = 1024;
    Entity* splash = EffectCreateSplash(kX, kY, 120);
    splash->effect.frame = 256;
    Entity* flare = EffectEntityCreateKind5(kX, kY, 120);
    Entity* balloon = EffectEntityCreateKind7(kX, kY, 120, 1, 6);
    balloon->effect.frame = 512;
    Entity* rising = EffectEntityCreateKind7(kX, kY, 120, 0, 6);
    rising->effect.frame = 0x0980;
    Entity* bird = EffectCreateBird(kX, kY);
    bird->effect.birdFrameIndex = 2;
    Entity* drinking = EffectCreateBird(kX, kY);
    drinking->effect.birdState = 3;
    drinking->effect.birdFrameIndex = 14;
    // The image number shares its word with the creator's last arguments: debris puts 3 at bit 19
    // and 4 at bit 24 with the marker 0xA0000000, a balloon puts 6 at bit 19 with 0x20000000. Bird
    // images come in groups of four, one for each quarter turn: image direction 16 adds 2 to group
    // 10, and 8 adds 1 to group 7.
    const Case cases[] = {
        {"steam puff", puff, 0, 22678},
        {"debris", debris, 0, 22641 | 3u << 19 | 4u << 24 | 0xA0000000},
        {"cloud", cloud, 0, 22921},
        {"splash", splash, 0, 22967},
        {"flare", flare, 0, 22935},
        {"popping balloon", balloon, 0, 22700 | 6u << 19 | 0x20000000},
        {"balloon", rising, 0, 22691 | 6u << 19 | 0x20000000},
        {"bird", bird, 16, 23172 + 2 + 4 * 10},
        {"drinking bird", drinking, 8, 23172 + 1 + 4 * 7},
    };
    for (const Case& c : cases) {
        const std::vector<PaintCall> images = Paint(c.entity, c.imageDirection);
        ASSERT_EQ(images.size(), 1u) << c.name;
        EXPECT_EQ(images[0].op, PaintOp::AddImage) << c.name;
        EXPECT_EQ(images[0].imageId, c.image) << c.name;
        EXPECT_EQ(images[0].z, c.entity->z) << c.name;
        EXPECT_EQ(images[0].xLength, 1) << c.name;
    }
    EXPECT_TRUE(Paint(EffectEntityCreateKind3(kX, kY, 120), 0).size() == 1);

    // Further out only the large effects are drawn.
    g_pDrawTarget = &m_zoomedOut;
    EXPECT_EQ(Paint(puff, 0).size(), 1u);
    EXPECT_TRUE(Paint(debris, 0).empty());
    EXPECT_TRUE(Paint(bird, 0).empty());
}

TEST_F(EffectPaintTest, BirdFrameIndexFromADamagedParkStaysInItsList)
{
    struct Case {
        const char* name;
        uint8_t state;
        // Signed, so a loaded value can lie before the list as well as past its end.
        int8_t index;
        uint32_t image;      // at image direction 0
        uint8_t stateAfter;  // after one update
        int8_t indexAfter;
    };
    // Out of range, the painter still draws an image of the bird's own state. The update then
    // repairs the index: past the end, drinking finishes and the bird returns to state 1, while a
    // negative index becomes 0 and state 3 goes on.
    const Case cases[] = {
        {"swimming far past its list", 1, 100, 23172 + 4 * 0, 1, 100},
        {"drinking far past its list", 2, 100, 23172 + 4 * 1, 1, 0},
        {"drinking far before its list", 3, -100, 23172 + 4 * 4, 3, 0},
    };
    for (const Case& c : cases) {
        Entity* bird = EffectCreateBird(kX, kY);
        bird->effect.birdState = c.state;
        bird->effect.birdFrameIndex = c.index;
        const std::vector<PaintCall> images = Paint(bird, 0);
        ASSERT_EQ(images.size(), 1u) << c.name;
        EXPECT_EQ(images[0].imageId, c.image) << c.name;
        if (c.state != 1) { // a swimming bird moves only on its own ticks
            EffectEntitiesUpdate();
            EXPECT_EQ(bird->effect.birdState, c.stateAfter) << c.name;
            EXPECT_EQ(bird->effect.birdFrameIndex, c.indexAfter) << c.name;
        }
        // Frees the bird so that the next case's update runs on its own bird only.
        EntityRemove(bird);
    }
}

TEST_F(EffectPaintTest, JetBoxesLieAlongTheirEdge)
{
    struct Case {
        int rotation;
        bool mirrored;
        int16_t xLength, yLength;
        int32_t boxX, boxY;
    };
    // An odd rotation lays the 32-unit side along y instead of x. Mirroring moves the box to the
    // other side of the edge: its offset goes from 3 to -3 at rotation 0 and from -3 to 3 at
    // rotation 2.
    const Case cases[] = {
        {0, false, 32, 1, -32, 3}, {0, true, 32, 1, -32, -3}, {1, false, 1, 32, 3, 0},
        {2, false, 32, 1, 0, -3},  {2, true, 32, 1, 0, 3},    {3, true, 1, 32, 3, -32},
    };
    Entity* jet = EffectCreateJet(kX, kY, 112, 1, 0, 0);
    // The high byte of the counter picks the picture, here 5. Image direction 8 skips one set of
    // 16, which gives the 23012 + 16 + 5 expected below.
    jet->effect.stepCounter = 5 << 8;
    for (const Case& c : cases) {
        g_uViewRotation = static_cast<uint8_t>(c.rotation);
        PaintSessionBeginTile(static_cast<int16_t>(T(10)), static_cast<int16_t>(T(10)));
        // 0x80 in the high byte is the mirrored flag; the low bits keep direction 1 in both cases.
        jet->effect.directionAndFlags = c.mirrored ? 0x8001 : 0x0001;
        const std::vector<PaintCall> images = Paint(jet, 8);
        ASSERT_EQ(images.size(), 1u) << c.rotation << c.mirrored;
        EXPECT_EQ(images[0].op, PaintOp::AddImageWithBox);
        EXPECT_EQ(images[0].imageId, 23012u + 16 + 5);
        EXPECT_EQ(images[0].z, 118);
        EXPECT_EQ(images[0].xLength, c.xLength) << c.rotation << c.mirrored;
        EXPECT_EQ(images[0].yLength, c.yLength) << c.rotation << c.mirrored;
        EXPECT_EQ(images[0].zLength, 4);
        EXPECT_EQ(images[0].boxX, c.boxX) << c.rotation << c.mirrored;
        EXPECT_EQ(images[0].boxY, c.boxY) << c.rotation << c.mirrored;
    }
    g_uViewRotation = 0;
    // Image directions run from 0 to 31, so 32 has no picture and nothing is drawn.
    EXPECT_TRUE(Paint(jet, 32).empty());
    Entity* snow = EffectCreateSnowJet(kX, kY, 112, 1, 0, 0);
    // The snow pictures come after the four sets of 16 water pictures: 23012 + 64.
    EXPECT_EQ(Paint(snow, 0).at(0).imageId, 23076u);
}

TEST_F(EffectPaintTest, LitterImagesTurnWithTheView)
{
    PutPath(10, 10, 14);
    LitterCreate(kX + 4, kY, 112, 0, 3);
    // The head of an empty list is not a valid pool index, so the count is asserted before the
    // head is used.
    ASSERT_EQ(EntityListCount(EntityList::Litter), 1);
    Entity* small = &g_aEntities[EntityListHead(EntityList::Litter)];
    struct Case {
        uint8_t kind;
        int imageDirection;
        uint32_t image;
    };
    // Kind 3 shows 23147 after a quarter turn and 23146 after a half turn, so its picture does not
    // simply count up with the direction.
    const Case cases[] = {{3, 8, 23147}, {3, 16, 23146}, {0, 0, 23140}, {9, 24, 23163}, {11, 8, 23169}};
    for (const Case& c : cases) {
        small->kind = c.kind;
        const std::vector<PaintCall> images = Paint(small, c.imageDirection, true);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].imageId, c.image) << int(c.kind) << " " << c.imageDirection;
        EXPECT_EQ(images[0].xLength, 4);
        EXPECT_EQ(images[0].yLength, 4);
        EXPECT_EQ(images[0].zLength, 0);
        EXPECT_EQ(images[0].boxX, -4);
        EXPECT_EQ(images[0].boxY, -4);
        // The box sits 2 units above the piece's own z of 112.
        EXPECT_EQ(images[0].boxZ, 114);
    }
    g_pDrawTarget = &m_zoomedOut;
    EXPECT_TRUE(Paint(small, 0, true).empty());
}

} // namespace
