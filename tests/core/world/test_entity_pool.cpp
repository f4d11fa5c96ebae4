// The entity pool: the reset, the reserve, the lists, the spatial buckets and
// the screen rectangles that moves keep current.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/base/invalidate.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "tests/core/one_view.h"

namespace {

constexpr int32_t T(int tile) { return tile * 32; }

class EntityPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_uParkFlags = 0;
        g_uViewRotation = 0;
        MapReset();
        EntityPoolReset();
    }

    // A used entity of the given type, on its list.
    static Entity* Make(EntityType type, EntityList list)
    {
        Entity* entity = EntityCreate(0);
        entity->type = static_cast<uint8_t>(type);
        EntityMoveToList(entity, list);
        return entity;
    }

    static std::vector<uint16_t> ListOrder(EntityList list)
    {
        std::vector<uint16_t> order;
        for (uint16_t index = EntityListHead(list); index != kEntityIndexNull && order.size() <= kEntityPoolSize;
             index = g_aEntities[index].nextInList)
            order.push_back(index);
        return order;
    }

    static std::vector<uint16_t> Bucket(int bucket)
    {
        std::vector<uint16_t> chain;
        for (uint16_t index = g_aEntitySpatialHash[bucket]; index != kEntityIndexNull && chain.size() <= kEntityPoolSize;
             index = g_aEntities[index].nextInTile)
            chain.push_back(index);
        return chain;
    }
};

TEST_F(EntityPoolTest, ResetLinksTheFirst10000RecordsAndCounts15000)
{
    const std::vector<uint16_t> free = ListOrder(EntityList::Free);
    ASSERT_EQ(free.size(), 10000u);
    EXPECT_EQ(free.front(), 0);
    EXPECT_EQ(free.back(), 9999);
    EXPECT_EQ(g_aEntities[5].previousInList, 4);
    EXPECT_EQ(g_aEntities[0].previousInList, kEntityIndexNull);
    EXPECT_EQ(EntityListCount(EntityList::Free), 15000);
    EXPECT_EQ(g_aEntities[12345].type, static_cast<uint8_t>(EntityType::Free));
    EXPECT_EQ(g_aEntities[12345].index, 12345);
    for (EntityList list : {EntityList::TrainHeads, EntityList::Persons, EntityList::Effects, EntityList::Litter,
                            EntityList::New}) {
        EXPECT_EQ(EntityListHead(list), kEntityIndexNull);
        EXPECT_EQ(EntityListCount(list), 0);
    }
    EXPECT_EQ(g_uParkFlags & kParkFlagEntityReserveLinked, 0u);
    EXPECT_TRUE(Bucket(kEntityBucketOffMap).empty());
}

TEST_F(EntityPoolTest, ReserveIsLinkedWhenTheFreeCountFallsBelow5700)
{
    for (int i = 0; i < 9301; ++i)
        ASSERT_NE(EntityCreate(0), nullptr) << i;
    EXPECT_EQ(EntityListCount(EntityList::Free), 5699);
    EXPECT_EQ(ListOrder(EntityList::Free).size(), 699u);
    EXPECT_EQ(g_uParkFlags & kParkFlagEntityReserveLinked, 0u);

    Entity* next = EntityCreate(0);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(EntityIndexOf(next), 14999); // the reserve is pushed in ascending order
    EXPECT_NE(g_uParkFlags & kParkFlagEntityReserveLinked, 0u);
    EXPECT_EQ(EntityListCount(EntityList::Free), 5698);
    EXPECT_EQ(ListOrder(EntityList::Free).size(), 5698u);

    for (int i = 9302; i < 15000; ++i)
        ASSERT_NE(EntityCreate(0), nullptr) << i;
    EXPECT_EQ(EntityListCount(EntityList::Free), 0);
    EXPECT_EQ(EntityCreate(0), nullptr);
    EXPECT_EQ(EntityListCount(EntityList::New), 15000);
}

TEST_F(EntityPoolTest, CreateGivesAFreshRecordOffTheMap)
{
    Entity* effect = EntityCreate(kEntityCreateOnEffectList);
    Entity* other = EntityCreate(0);
    EXPECT_EQ(effect->listId, static_cast<uint8_t>(EntityList::Effects));
    EXPECT_EQ(other->listId, static_cast<uint8_t>(EntityList::New));
    EXPECT_EQ(other->x, kEntityLocationNull);
    EXPECT_EQ(other->y, kEntityLocationNull);
    EXPECT_EQ(other->z, 0);
    EXPECT_EQ(other->screenLeft, kEntityLocationNull);
    EXPECT_EQ(other->halfWidth, 16);
    EXPECT_EQ(other->extentAbove, 20);
    EXPECT_EQ(other->extentBelow, 8);
    EXPECT_EQ(other->name, 0);
    EXPECT_EQ(Bucket(kEntityBucketOffMap), (std::vector<uint16_t>{EntityIndexOf(other), EntityIndexOf(effect)}));
}

TEST_F(EntityPoolTest, MoveToListPutsTheEntityAtTheHead)
{
    Entity* a = Make(EntityType::Person, EntityList::Persons);
    Entity* b = Make(EntityType::Person, EntityList::Persons);
    Entity* c = Make(EntityType::Person, EntityList::Persons);
    EXPECT_EQ(ListOrder(EntityList::Persons), (std::vector<uint16_t>{c->index, b->index, a->index}));

    EntityMoveToList(b, EntityList::Persons); // already there: its place stays
    EXPECT_EQ(ListOrder(EntityList::Persons), (std::vector<uint16_t>{c->index, b->index, a->index}));

    EntityMoveToList(b, EntityList::Litter);
    EXPECT_EQ(ListOrder(EntityList::Persons), (std::vector<uint16_t>{c->index, a->index}));
    EXPECT_EQ(g_aEntities[a->index].previousInList, c->index);
    EXPECT_EQ(ListOrder(EntityList::Litter), (std::vector<uint16_t>{b->index}));
    EXPECT_EQ(EntityListCount(EntityList::Persons), 2);
    EXPECT_EQ(EntityListCount(EntityList::Litter), 1);
    EXPECT_EQ(EntityListCount(EntityList::New), 0);

    EntityMoveToList(c, EntityList::Litter); // the old head leaves
    EXPECT_EQ(ListOrder(EntityList::Persons), (std::vector<uint16_t>{a->index}));
    EXPECT_EQ(a->previousInList, kEntityIndexNull);
    EXPECT_EQ(ListOrder(EntityList::Litter), (std::vector<uint16_t>{c->index, b->index}));
}

// The walk of a whole crowd that fetches ahead visits what the plain walk
// of the list visits, in its order: with the order numbers following the
// list, after removals and moves, with the list relinked behind the pool's
// back (the numbers stale), with garbage numbers, and on a damaged list
// that comes round to a record again (both stop at the pool's bound).
TEST_F(EntityPoolTest, TheCrowdsWalkThatFetchesAheadVisitsAsTheListsWalk)
{
    const auto plain = [] {
        std::vector<uint16_t> seen;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) { seen.push_back(e.index); });
        return seen;
    };
    const auto ahead = [] {
        std::vector<uint16_t> seen;
        EntityPersonsForEach<2>([&](const Entity& e) { seen.push_back(e.index); });
        return seen;
    };
    std::vector<Entity*> persons; // a crowd whose walk fetches ahead
    for (int i = 0; i < kEntityCrowdFetchedAhead + 50; ++i)
        persons.push_back(Make(EntityType::Person, EntityList::Persons));
    const auto pass = [] { EntityWalkPass(7, [](Entity&) {}, [](Entity&) {}); };
    pass(); // the numbers dealt
    struct Case {
        const char* what;
        void (*change)(std::vector<Entity*>&);
    };
    const Case cases[] = {
        {"as dealt", [](std::vector<Entity*>&) {}},
        {"after removals and moves",
         [](std::vector<Entity*>& p) {
             for (size_t i = 3; i < 100; i += 7)
                 EntityRemove(p[i]);
             EntityMoveToList(p[11], EntityList::Litter);
             EntityMoveToList(p[11], EntityList::Persons);
             Make(EntityType::Person, EntityList::Persons);
         }},
        {"relinked behind the pool's back",
         [](std::vector<Entity*>& p) {
             // The second and the fourth record of the list swap places.
             uint16_t order[6];
             uint16_t index = EntityListHead(EntityList::Persons);
             for (uint16_t& at : order) {
                 at = index;
                 index = g_aEntities[index].nextInList;
             }
             g_aEntities[order[0]].nextInList = order[3];
             g_aEntities[order[3]].nextInList = order[2];
             g_aEntities[order[2]].nextInList = order[1];
             g_aEntities[order[1]].nextInList = order[4];
             (void)p;
         }},
        {"garbage numbers",
         [](std::vector<Entity*>&) {
             for (size_t slot = 0; slot < kEntityPoolSize; slot += 3)
                 g_aEntityWalkOrderOf[slot] = static_cast<uint16_t>(slot * 40503u);
             for (size_t order = 0; order < kEntityWalkOrders; order += 5)
                 g_aEntityWalkOrderSlot[order] = static_cast<uint16_t>(order * 2654435761u);
         }},
        {"a list that comes round again",
         [](std::vector<Entity*>&) {
             uint16_t index = EntityListHead(EntityList::Persons);
             for (int i = 0; i < 20; ++i)
                 index = g_aEntities[index].nextInList;
             g_aEntities[index].nextInList = EntityListHead(EntityList::Persons);
         }},
    };
    for (const Case& c : cases) {
        c.change(persons);
        const std::vector<uint16_t> expected = plain();
        ASSERT_GE(EntityListCount(EntityList::Persons), kEntityCrowdFetchedAhead) << c.what;
        EXPECT_EQ(ahead(), expected) << c.what;
        EXPECT_GE(expected.size(), 20u) << c.what;
    }
}

TEST(EntityBucketTest, KeyIsTheTransposedTileOrTheOffMapBucket)
{
    struct Case {
        int32_t x, y;
        int expected;
    };
    const Case cases[] = {
        {0, 0, 0},
        {100, 200, 3 * 256 + 6},
        {0, 8191, 255},
        {8191, 0, 255 * 256},
        {8191, 8191, 65535},
        {-32768, 0, kEntityBucketOffMap}, // x = 0x8000: nowhere on the map
        {-1, 5, kEntityBucketOffMap},
        {5, -32, kEntityBucketOffMap},
        {8192, 0, kEntityBucketOffMap},
        {0, 8192, kEntityBucketOffMap},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntityBucketOf(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST_F(EntityPoolTest, MovesKeepTheBucketsCurrent)
{
    Entity* a = Make(EntityType::Litter, EntityList::Litter);
    Entity* b = Make(EntityType::Litter, EntityList::Litter);
    const int tile = EntityBucketOf(100, 200);
    EntityMoveTo(a, 100, 200, 112);
    EntityMoveTo(b, 110, 210, 112);
    EXPECT_EQ(Bucket(tile), (std::vector<uint16_t>{b->index, a->index}));
    EXPECT_TRUE(Bucket(kEntityBucketOffMap).empty());

    EntityMoveTo(a, 101, 201, 120); // within its tile: its place in the chain stays
    EXPECT_EQ(Bucket(tile), (std::vector<uint16_t>{b->index, a->index}));

    EntityMoveTo(b, 0x8000, 0, 0);
    EXPECT_EQ(Bucket(tile), (std::vector<uint16_t>{a->index}));
    EXPECT_EQ(Bucket(kEntityBucketOffMap), (std::vector<uint16_t>{b->index}));
    EXPECT_EQ(b->x, kEntityLocationNull);
    EXPECT_EQ(b->screenLeft, kEntityLocationNull);

    EntityMoveTo(a, -40, 300, 0); // off the square: the off-map bucket, never a stray index
    EXPECT_TRUE(Bucket(tile).empty());
    EXPECT_EQ(Bucket(kEntityBucketOffMap), (std::vector<uint16_t>{a->index, b->index}));
}

TEST_F(EntityPoolTest, ScreenRectangleFollowsTheViewRotation)
{
    struct Case {
        uint8_t rotation;
        int x, y, z;
        int screenX, screenY;
    };
    const Case cases[] = {
        {0, 100, 300, 40, 200, 160},   // y - x, (x + y) / 2 - z
        {1, 100, 300, 40, -400, 60},   // -x - y, (y - x) / 2 - z
        {2, 100, 300, 40, -200, -240}, // x - y, -((x + y) / 2) - z
        {3, 100, 300, 40, 400, -140},  // x + y, (x - y) / 2 - z
        {1, 301, 100, 0, -401, -101},  // signed halving of -201 rounds down
        {3, 100, 301, 0, 401, -101},
        {0, 8000, 8000, 0, 0, 8000},
        {2, -40, -60, 0, 20, 50},      // a negative sum is halved signed, not wrapped
    };
    for (const Case& c : cases) {
        g_uViewRotation = c.rotation;
        Entity* entity = Make(EntityType::Person, EntityList::Persons);
        entity->halfWidth = 10;
        entity->extentAbove = 30;
        entity->extentBelow = 5;
        EntityMoveTo(entity, c.x, c.y, c.z);
        EXPECT_EQ(entity->screenLeft, c.screenX - 10) << "rotation " << int(c.rotation);
        EXPECT_EQ(entity->screenRight, c.screenX + 10) << "rotation " << int(c.rotation);
        EXPECT_EQ(entity->screenTop, c.screenY - 30) << "rotation " << int(c.rotation);
        EXPECT_EQ(entity->screenBottom, c.screenY + 5) << "rotation " << int(c.rotation);
    }
}

TEST_F(EntityPoolTest, RehashRecomputesForTheNewRotation)
{
    Entity* entity = Make(EntityType::Vehicle, EntityList::TrainHeads);
    EntityMoveTo(entity, 100, 300, 40);
    g_uViewRotation = 3;
    EntityRehashAll();
    EXPECT_EQ(entity->screenLeft, 400 - 16);
    EXPECT_EQ(Bucket(EntityBucketOf(100, 300)), (std::vector<uint16_t>{entity->index}));
}

// A walking person's steps leave its screen rectangle waiting: however it is
// settled, the record ends as the same moves made one by one leave it, and
// a move off the map keeps the sides of its last place but the left.
TEST_F(EntityPoolTest, StepsSettleAsTheSameMovesWould)
{
    enum class Settle { All, One, Repaint, OffTheMap, MoveOn };
    const Settle cases[] = {Settle::All, Settle::One, Settle::Repaint, Settle::OffTheMap, Settle::MoveOn};
    for (const Settle settle : cases) {
        EntityPoolReset();
        Entity* stepper = Make(EntityType::Person, EntityList::Persons);
        Entity* mover = Make(EntityType::Person, EntityList::Persons);
        EntityMoveTo(stepper, 120, 200, 16);
        EntityMoveTo(mover, 120, 200, 16);
        const int16_t drawnLeft = stepper->screenLeft;
        for (int step = 1; step <= 12; ++step) { // across the square's edge at 128
            EntityStepTo(*stepper, 120 + step, 200 - step, 16 + step);
            EntityMoveTo(mover, 120 + step, 200 - step, 16 + step);
        }
        EXPECT_EQ(stepper->screenLeft, drawnLeft) << "waits";
        switch (settle) {
        case Settle::All: EntityStepsSettle(); break;
        case Settle::One: EntityStepSettle(*stepper); break;
        case Settle::Repaint: EntityInvalidate(*stepper); break;
        case Settle::OffTheMap:
            EntityMoveTo(stepper, kEntityLocationNull, kEntityLocationNull, 0);
            EntityMoveTo(mover, kEntityLocationNull, kEntityLocationNull, 0);
            break;
        case Settle::MoveOn:
            EntityMoveTo(stepper, 140, 180, 20);
            EntityMoveTo(mover, 140, 180, 20);
            break;
        }
        EntityStepsSettle(); // nothing is left waiting: the record stays
        const auto placed = [](const Entity* e) {
            std::vector<uint8_t> bytes(offsetof(Entity, spriteDirection) - offsetof(Entity, x));
            std::memcpy(bytes.data(), &e->x, bytes.size());
            return bytes;
        };
        EXPECT_EQ(placed(stepper), placed(mover)) << "case " << static_cast<int>(settle);
        EXPECT_EQ(EntityBucketOf(stepper->x, stepper->y), EntityBucketOf(mover->x, mover->y));
        if (stepper->x != kEntityLocationNull) {
            EXPECT_EQ(Bucket(EntityBucketOf(stepper->x, stepper->y)), (std::vector<uint16_t>{mover->index, stepper->index}));
        }
    }
}

// A walker planned between events is passed over by the person list's pass,
// and stands where its steps tick by tick would have taken it wherever it
// is read: at a settle, a repaint, a move, or in the middle of a pass (this
// tick's place for one the pass went by, the tick before's for one ahead).
TEST_F(EntityPoolTest, PlannedWalkersStandWhereTheirStepsWouldTakeThem)
{
    enum class Read { All, One, Repaint, MoveOn, Remove, InPassAhead, InPassBehind, Position };
    const Read cases[] = {Read::All,         Read::One,          Read::Repaint, Read::MoveOn, Read::Remove,
                          Read::InPassAhead, Read::InPassBehind, Read::Position};
    const auto step = [](Entity& e) { EntityStepTo(e, e.x + 1, e.y, e.z); }; // toward (60, 48)
    for (const Read read : cases) {
        EntityPoolReset();
        // The pass goes head first: the reader is made last to come first.
        Entity* reader = read == Read::InPassBehind ? Make(EntityType::Person, EntityList::Persons) : nullptr;
        Entity* walker = Make(EntityType::Person, EntityList::Persons);
        Entity* twin = Make(EntityType::Person, EntityList::Persons);
        if (read != Read::InPassBehind)
            reader = Make(EntityType::Person, EntityList::Persons);
        for (Entity* e : {walker, twin}) {
            EntityMoveTo(e, 40, 48, 16);
            e->person.destinationX = 60;
            e->person.destinationY = 48;
        }
        EntityWalkPassBegin(100);
        EntityWalkPlan(*walker, 110);
        EntityWalkPassEnd();
        std::vector<uint16_t> visited;
        int16_t seen = 0; // the walker's x as the reader in the pass found it
        const auto pass = [&](uint32_t tick, bool readInPass) {
            EntityWalkPass(
                tick,
                [&](Entity& e) {
                    visited.push_back(e.index);
                    if (&e == twin)
                        step(e);
                    else if (&e == reader && readInPass) {
                        EntityStepSettle(*walker);
                        seen = walker->x;
                    }
                },
                step);
        };
        for (uint32_t tick = 101; tick <= 105; ++tick)
            pass(tick, false);
        EXPECT_EQ(std::count(visited.begin(), visited.end(), walker->index), 0) << "passed over";
        EXPECT_EQ(std::count(visited.begin(), visited.end(), twin->index), 5);
        switch (read) {
        case Read::All: EntityStepsSettle(); break;
        case Read::One: EntityStepSettle(*walker); break;
        case Read::Repaint: EntityInvalidate(*walker); break;
        case Read::MoveOn:
            EntityMoveTo(walker, 70, 80, 16);
            EntityMoveTo(twin, 70, 80, 16);
            break;
        case Read::Remove: EntityRemove(walker); break;
        case Read::InPassAhead:
        case Read::InPassBehind: pass(106, true); break;
        case Read::Position: {
            int32_t x = 0, y = 0, z = 0;
            PersonPositionGet(walker, &x, &y, &z); // as the windows ask between frames
            seen = static_cast<int16_t>(x);
            break;
        }
        }
        if (read == Read::Position) {
            EXPECT_EQ(seen, twin->x) << "the place as of now";
        }
        if (read == Read::Remove) {
            EXPECT_EQ(g_aEntityWalk[walker->index].due, 0u);
            EXPECT_EQ(walker->type, static_cast<uint8_t>(EntityType::Free));
            continue;
        }
        if (read == Read::InPassAhead) {
            EXPECT_EQ(seen, 45) << "the walker is yet to take this tick's step";
        }
        if (read == Read::InPassBehind) {
            EXPECT_EQ(seen, 46) << "the walker took this tick's step";
        }
        EntityStepsSettle();
        const auto placed = [](const Entity* e) {
            std::vector<uint8_t> bytes(offsetof(Entity, spriteDirection) - offsetof(Entity, x));
            std::memcpy(bytes.data(), &e->x, bytes.size());
            return bytes;
        };
        EXPECT_EQ(placed(walker), placed(twin)) << "case " << static_cast<int>(read);
        EXPECT_EQ(g_aEntityWalk[walker->index].due == 0, read == Read::MoveOn) << "case " << static_cast<int>(read);
    }
}

// A crowd's steps (more than the settle takes from its list one by one, so
// it goes in the pool's order) settle as the same moves would, and planned
// walkers stay listed for the settles to come.
TEST_F(EntityPoolTest, ACrowdsStepsSettleAsTheSameMovesWould)
{
    constexpr int kCrowd = 700;
    std::vector<Entity*> steppers;
    std::vector<Entity*> movers;
    for (int i = 0; i < kCrowd; ++i) {
        Entity* stepper = Make(EntityType::Person, EntityList::Persons);
        Entity* mover = Make(EntityType::Person, EntityList::Persons);
        for (Entity* e : {stepper, mover}) {
            EntityMoveTo(e, T(2 + i % 100) + 4, T(2 + i / 100) + 4, 16);
            e->person.destinationX = static_cast<int16_t>(e->x + 20);
            e->person.destinationY = e->y;
        }
        steppers.push_back(stepper);
        movers.push_back(mover);
    }
    EntityWalkPassBegin(100);
    for (int i = 1; i < kCrowd; i += 2)
        EntityWalkPlan(*steppers[i], 200);
    EntityWalkPassEnd();
    const auto placed = [](const Entity* e) {
        std::vector<uint8_t> bytes(offsetof(Entity, spriteDirection) - offsetof(Entity, x));
        std::memcpy(bytes.data(), &e->x, bytes.size());
        return bytes;
    };
    std::vector<bool> moves(kEntityPoolSize);
    for (const Entity* mover : movers)
        moves[mover->index] = true;
    const auto step = [](Entity& e) { EntityStepTo(e, e.x + 1, e.y, e.z); };
    for (uint32_t tick = 101; tick <= 102; ++tick) {
        EntityWalkPass(
            tick,
            [&](Entity& e) {
                if (moves[e.index])
                    EntityMoveTo(&e, e.x + 1, e.y, e.z);
                else
                    step(e);
            },
            step);
        EntityStepsSettle();
        for (int i = 0; i < kCrowd; ++i)
            ASSERT_EQ(placed(steppers[i]), placed(movers[i])) << "tick " << tick << ", person " << i;
    }
}

// The pass visits the persons a walk along the list's links visits, in the
// same order: each one whose walk is due as the walk reaches it. Over a
// run whose visitors plan their own walks (some a wheel's round or more
// ahead, some with a step into another square before the event, which the
// pass takes without a visit), put persons on the list and take them off, end others' plans by
// moving them (ahead of the pass and behind it), and once use up the order
// numbers in one visit; with ticks passed over and the plans forgotten now
// and then.
TEST_F(EntityPoolTest, ThePassVisitsTheDuePersonsInTheListsOrder)
{
#ifdef QUARNBY_WALK_CHECK
    GTEST_SKIP() << "the walk along the links steps no planned walker, as a build that checks the plans needs";
#endif
    const auto linkWalk = [](uint32_t now, auto visit) {
        EntityWalkPassBegin(now);
        uint16_t index = EntityListHead(EntityList::Persons);
        while (index != kEntityIndexNull) {
            Entity& e = g_aEntities[index];
            const uint16_t next = e.nextInList;
            const uint32_t due = g_aEntityWalk[index].due;
            if (due <= now) {
                if (due != 0)
                    EntityWalkCatchUp(e);
                visit(e);
            }

            // A visitor takes itself off the list or another person, not both.
            index = e.listId == static_cast<uint8_t>(EntityList::Persons) ? e.nextInList : next;
        }
        EntityWalkPassEnd();
    };
    const auto pass = [](uint32_t now, auto visit) { EntityWalkPass(now, visit, [](Entity&) {}); };
    const auto run = [](auto walk) {
        EntityPoolReset();
        uint32_t seed = 12345;
        const auto random = [&seed](uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) % n;
        };
        const auto make = [] {
            Entity* e = Make(EntityType::Person, EntityList::Persons);
            EntityMoveTo(e, T(4) + 4, T(4) + 4, 16);
            e->person.destinationX = T(4) + 30;
            e->person.destinationY = T(4) + 4;
            return e;
        };
        const auto nth = [](uint32_t n) {
            uint16_t index = EntityListHead(EntityList::Persons);
            for (; n > 0; --n)
                index = g_aEntities[index].nextInList;
            return &g_aEntities[index];
        };
        for (int i = 0; i < 60; ++i)
            make();
        std::vector<uint32_t> visits;
        for (uint32_t now = 101; now <= 700; ++now) {
            if (now % 97 == 0)
                ++now; // a tick without a pass
            if (now % 250 == 0)
                EntitySpatialRebuild();
            walk(now, [&](Entity& e) {
                visits.push_back(now << 16 | e.index);
                const uint32_t count = EntityListCount(EntityList::Persons);
                const uint32_t what = random(16);
                if (what == 1) {
                    // A step into another square named too, before the event (one far ahead now and then).
                    const uint32_t due = now + 2 + random(random(8) == 0 ? 700 : 40);
                    EntityWalkPlan(e, due, now + 1 + random(due - now - 1));
                } else if (what < 6) {
                    EntityWalkPlan(e, now + 1 + (what == 0 ? random(700) : random(40)));
                }
                else if (what == 6 && count > 30)
                    EntityRemove(&e);
                else if ((what == 7 || what == 10) && count < 120)
                    make();
                else if (what == 8)
                    EntityMoveTo(nth(random(count)), T(4) + 8, T(4) + 4, 16);
                else if (what == 9 && count > 30) {
                    Entity* other = nth(random(count));
                    if (other != &e)
                        EntityRemove(other);
                }
                if (now == 400 && visits.size() % 7 == 0) {
                    for (int i = 0; i < 70000; ++i)
                        EntityRemove(make());
                }
            });
        }
        return visits;
    };
    const std::vector<uint32_t> byLinks = run(linkWalk);
    const std::vector<uint32_t> byPass = run(pass);
    EXPECT_GT(byLinks.size(), 5000u);
    EXPECT_LT(byLinks.size(), 600u * 60u) << "planned persons are passed over";
    ASSERT_EQ(byPass.size(), byLinks.size());
    for (size_t i = 0; i < byPass.size(); ++i)
        ASSERT_EQ(byPass[i], byLinks[i]) << "visit " << i << ", tick " << (byLinks[i] >> 16);
}

// A planned walker's steps into other squares, taken by the pass in their
// tick and in the walker's place in the list, leave every tile's chain and
// every place as steps taken tick by tick do: along each axis, both at once,
// several squares in one plan, into tiles where others stand and where a
// stepper moves in and out in the same ticks, and after a chain was put in
// another order behind the pool's back (its hints stale); the records a
// save writes hold those chains, and a load reads them back.
TEST_F(EntityPoolTest, PlannedStepsIntoOtherSquaresLeaveTheChainsAsStepsDo)
{
    struct Walk {
        int16_t x, y, toX, toY;
    };
    const Walk walks[] = {
        {T(1) + 16, T(1) + 16, T(2) + 16, T(1) + 16}, // east, one square
        {T(2) + 16, T(2) + 16, T(1) + 16, T(2) + 16}, // west
        {T(1) + 16, T(1) + 16, T(1) + 16, T(4) + 16}, // south, three squares
        {T(3) + 16, T(4) + 16, T(3) + 16, T(1) + 16}, // north, three squares
        {T(1) + 20, T(3) + 10, T(3) + 4, T(1) + 30},  // both axes, not in step
        {T(2) + 16, T(2) + 16, T(3) + 16, T(3) + 16}, // both at once, across a corner
        {T(2) + 31, T(2) + 0, T(2) + 31, T(2) + 0},   // at its end already
    };
    // The visit: a step as a person's own tick takes it, then (planned) the
    // plain steps to the end planned as a guest plans them.
    const auto visit = [](Entity& e, uint32_t now, bool planned) {
        const int dx = e.person.destinationX - e.x;
        const int dy = e.person.destinationY - e.y;
        if (dx == 0 && dy == 0)
            return;
        EntityStepTo(e, e.x + (dx > 0) - (dx < 0), e.y + (dy > 0) - (dy < 0), e.z);
        const int ex = e.person.destinationX - e.x;
        const int ey = e.person.destinationY - e.y;
        const int steps = std::max(std::abs(ex), std::abs(ey));
        const int inSquare = std::min(EntityStepsInSquare(e.x, ex), EntityStepsInSquare(e.y, ey));
        if (planned && steps > 0)
            EntityWalkPlan(e, now + static_cast<uint32_t>(steps) + 1,
                           inSquare < steps ? now + static_cast<uint32_t>(inSquare) + 1 : 0);
    };
    struct Seen {
        std::vector<std::vector<uint16_t>> chains; // each tick's chains of the 6 x 6 tiles
        std::vector<int16_t> places;                // the walkers' places at each settle
        std::vector<uint16_t> saved;                // the last chains as the records hold them for a save
        std::vector<uint16_t> restored;             // and as a load reads them back
        int visits = 0;
    };
    const auto run = [&](bool planned) {
        EntityPoolReset();
        Seen seen;
        std::vector<Entity*> walkers;
        Entity* hopper = nullptr;
        for (int i = 0; i < 3; ++i) { // the same walks, three times over: walkers in the same squares
            for (const Walk& w : walks) {
                Entity* e = Make(EntityType::Person, EntityList::Persons);
                EntityMoveTo(e, w.x, w.y, 16);
                e->person.destinationX = w.toX;
                e->person.destinationY = w.toY;
                walkers.push_back(e);
            }
            Entity* stander = Make(EntityType::Person, EntityList::Persons); // stays where the walks end
            EntityMoveTo(stander, T(2) + 3 * i, T(1) + 5, 16);
            stander->person.destinationX = stander->x;
            stander->person.destinationY = stander->y;
            if (i == 1) {
                hopper = Make(EntityType::Person, EntityList::Persons); // in and out of a walked tile each tick
                EntityMoveTo(hopper, T(1) + 10, T(2) + 16, 16);
            }
        }
        for (uint32_t now = 101; now <= 220; ++now) {
            if (now == 130) {
                // The tile the walks cross most, its chain turned round.
                const int bucket = EntityBucketOf(T(1) + 16, T(2) + 16);
                std::vector<uint16_t> chain = Bucket(bucket);
                std::reverse(chain.begin(), chain.end());
                g_aEntitySpatialHash[bucket] = chain.empty() ? kEntityIndexNull : chain[0];
                for (size_t i = 0; i < chain.size(); ++i)
                    g_aEntities[chain[i]].nextInTile = i + 1 < chain.size() ? chain[i + 1] : kEntityIndexNull;
            }
            EntityWalkPass(
                now,
                [&](Entity& e) {
                    ++seen.visits;
                    if (&e == hopper)
                        EntityMoveTo(hopper, now % 2 == 0 ? T(1) + 10 : T(1) + 10 + 32, T(2) + 16, 16);
                    else
                        visit(e, now, planned);
                },
                [&](Entity& e) { visit(e, now, false); });
            std::vector<uint16_t> chains;
            for (int tx = 0; tx < 6; ++tx)
                for (int ty = 0; ty < 6; ++ty) {
                    const std::vector<uint16_t> chain = Bucket(EntityBucketOf(T(tx), T(ty)));
                    chains.insert(chains.end(), chain.begin(), chain.end());
                    chains.push_back(kEntityIndexNull);
                }
            seen.chains.push_back(chains);
            if (now % 7 == 0 || now == 220) {
                EntityStepsSettle();
                for (const Entity* e : walkers) {
                    seen.places.push_back(e->x);
                    seen.places.push_back(e->y);
                    seen.places.push_back(e->screenLeft);
                    seen.places.push_back(e->screenTop);
                }
            }
        }
        EntityFreeListClear(); // as a save readies the records
        for (int tx = 0; tx < 6; ++tx)
            for (int ty = 0; ty < 6; ++ty) {
                uint16_t index = g_aEntitySpatialHash[EntityBucketOf(T(tx), T(ty))];
                for (size_t n = 0; index != kEntityIndexNull && n <= kEntityPoolSize; ++n) {
                    seen.saved.push_back(index);
                    index = g_aEntities[index].nextInTile;
                }
                seen.saved.push_back(kEntityIndexNull);
            }
        EXPECT_TRUE(EntitySpatialRestore());
        for (int tx = 0; tx < 6; ++tx)
            for (int ty = 0; ty < 6; ++ty) {
                const std::vector<uint16_t> chain = Bucket(EntityBucketOf(T(tx), T(ty)));
                seen.restored.insert(seen.restored.end(), chain.begin(), chain.end());
                seen.restored.push_back(kEntityIndexNull);
            }
        return seen;
    };
    const Seen stepped = run(false);
    const Seen planned = run(true);
    EXPECT_EQ(planned.saved, stepped.chains.back()) << "the records' links as a save writes them";
    EXPECT_EQ(planned.restored, stepped.chains.back()) << "the chains a load reads back";
    ASSERT_EQ(planned.chains.size(), stepped.chains.size());
    for (size_t t = 0; t < stepped.chains.size(); ++t)
        ASSERT_EQ(planned.chains[t], stepped.chains[t]) << "tick " << 101 + t;
    EXPECT_EQ(planned.places, stepped.places);
    EXPECT_LT(planned.visits * 4, stepped.visits * 3) << "the planned walkers are passed over";
}

// A view repaints where it last drew a stepper and where the stepper stands
// when the steps are settled, as it would for one move between the two.
TEST_F(EntityPoolTest, SettledStepsRepaintTheDrawnAndTheNewPlace)
{
    const OneView oneView(ViewRecord{-4000, -4000, 8000, 8000, 0});
    const auto dirty = [] {
        std::vector<int> columns;
        for (int column = 0; column < kViewColumnCount; ++column)
            if (ViewColumnIsDirty(0, column))
                columns.push_back(column);
        return columns;
    };
    Entity* stepper = Make(EntityType::Person, EntityList::Persons);
    EntityMoveTo(stepper, 300, 300, 16);
    Entity drawn = *stepper;
    ViewsDirtyClear();
    for (int step = 1; step <= 200; ++step)
        EntityStepTo(*stepper, 300 + step, 300, 16);
    EXPECT_TRUE(dirty().empty()) << "nothing is marked before the settle";
    EntityStepsSettle();
    const std::vector<int> marked = dirty();

    ViewsDirtyClear();
    Entity now = *stepper;
    EntityInvalidate(drawn);
    EntityInvalidate(now);
    EXPECT_FALSE(marked.empty());
    EXPECT_EQ(marked, dirty());
}

TEST_F(EntityPoolTest, RemoveFreesTheRecordOnce)
{
    Entity* a = Make(EntityType::Person, EntityList::Persons);
    Entity* b = Make(EntityType::Person, EntityList::Persons);
    EntityMoveTo(a, 100, 200, 0);
    EntityMoveTo(b, 100, 200, 0);
    a->person.happiness = 200;
    const uint16_t freeBefore = EntityListCount(EntityList::Free);

    EntityRemove(a);
    EXPECT_EQ(a->type, static_cast<uint8_t>(EntityType::Free));
    EXPECT_EQ(EntityListHead(EntityList::Free), a->index);
    EXPECT_EQ(EntityListCount(EntityList::Free), freeBefore + 1);
    EXPECT_EQ(ListOrder(EntityList::Persons), (std::vector<uint16_t>{b->index}));
    EXPECT_EQ(Bucket(EntityBucketOf(100, 200)), (std::vector<uint16_t>{b->index}));
    // Wiped as a save wipes a free record, so that a save changes nothing.
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->person.happiness, 0);
    EXPECT_EQ(a->index, EntityIndexOf(a));

    EntityRemove(a);
    EXPECT_EQ(EntityListCount(EntityList::Free), freeBefore + 1);
    EXPECT_EQ(EntityCreate(0), a);
}

TEST_F(EntityPoolTest, SpatialRebuildPutsTheHighestIndexFirst)
{
    Entity* a = Make(EntityType::Litter, EntityList::Litter);
    Entity* b = Make(EntityType::Litter, EntityList::Litter);
    Entity* c = Make(EntityType::Litter, EntityList::Litter);
    EntityMoveTo(c, 40, 40, 0);
    EntityMoveTo(a, 40, 40, 0);
    EntityMoveTo(b, 50, 50, 0);
    EXPECT_EQ(Bucket(EntityBucketOf(40, 40)), (std::vector<uint16_t>{b->index, a->index, c->index}));
    EntitySpatialRebuild();
    EXPECT_EQ(Bucket(EntityBucketOf(40, 40)), (std::vector<uint16_t>{c->index, b->index, a->index}));
}

// A loaded park's tiles keep the order of their entities as the saved park
// had them (the order their moves left), which the walks over a tile see.
TEST_F(EntityPoolTest, SpatialRestoreKeepsTheSavedOrderOfEachTile)
{
    Entity* a = Make(EntityType::Litter, EntityList::Litter);
    Entity* b = Make(EntityType::Person, EntityList::Persons);
    Entity* c = Make(EntityType::Litter, EntityList::Litter);
    Entity* d = Make(EntityType::Person, EntityList::Persons);
    EntityMoveTo(c, 40, 40, 0);
    EntityMoveTo(a, 40, 40, 0);
    EntityMoveTo(b, 40, 40, 0);
    EntityMoveTo(d, 70, 40, 0);
    const std::vector<uint16_t> tile = {b->index, a->index, c->index};
    ASSERT_EQ(Bucket(EntityBucketOf(40, 40)), tile);

    std::fill(std::begin(g_aEntitySpatialHash), std::end(g_aEntitySpatialHash), kEntityIndexNull); // as after a read
    EXPECT_TRUE(EntitySpatialRestore());
    EXPECT_EQ(Bucket(EntityBucketOf(40, 40)), tile);
    EXPECT_EQ(Bucket(EntityBucketOf(70, 40)), (std::vector<uint16_t>{d->index}));
    EXPECT_EQ(Bucket(kEntityBucketOffMap).size(), 0u);
    // The moves after it find each entity's place in its chain.
    EntityMoveTo(a, 100, 100, 0);
    EXPECT_EQ(Bucket(EntityBucketOf(40, 40)), (std::vector<uint16_t>{b->index, c->index}));
    EntityRemove(b);
    EXPECT_EQ(Bucket(EntityBucketOf(40, 40)), (std::vector<uint16_t>{c->index}));
}

// A tile's litter is counted as the pieces come, move and go, off the map
// not at all, and counted anew when the chains are restored after a read.
TEST_F(EntityPoolTest, CountsTheLitterOfEachTile)
{
    const auto walked = [](int32_t x, int32_t y) {
        int litter = 0;
        EntityTileForEach(x, y, [&](const Entity& e) { litter += e.type == static_cast<uint8_t>(EntityType::Litter); });
        return litter;
    };
    Entity* a = Make(EntityType::Litter, EntityList::Litter);
    Entity* b = Make(EntityType::Litter, EntityList::Litter);
    Entity* guest = Make(EntityType::Person, EntityList::Persons);
    EXPECT_EQ(EntityLitterOnTile(40, 40), 0) << "off the map until placed";
    EntityMoveTo(a, 40, 40, 0);
    EntityMoveTo(b, 50, 45, 0);
    EntityMoveTo(guest, 40, 40, 0);
    EXPECT_EQ(EntityLitterOnTile(40, 40), 2);
    EntityMoveTo(b, 100, 40, 0);
    EXPECT_EQ(EntityLitterOnTile(40, 40), 1);
    EXPECT_EQ(EntityLitterOnTile(100, 40), 1);
    EntityRemove(a);
    EXPECT_EQ(EntityLitterOnTile(40, 40), 0);

    std::fill(std::begin(g_aEntitySpatialHash), std::end(g_aEntitySpatialHash), kEntityIndexNull); // as after a read
    ASSERT_TRUE(EntitySpatialRestore());
    EXPECT_EQ(EntityLitterOnTile(100, 40), walked(100, 40));
    EXPECT_EQ(EntityLitterOnTile(100, 40), 1);
    EntitySpatialRebuild();
    EXPECT_EQ(EntityLitterOnTile(100, 40), 1);
    EXPECT_EQ(EntityLitterOnTile(-1, 40), 0);
}

// Links that do not make one chain a tile (a damaged or foreign file) are
// dropped: every tile is chained anew in index order, and nothing loops.
TEST_F(EntityPoolTest, SpatialRestoreRebuildsTilesWhoseLinksAreBroken)
{
    struct Case {
        const char* what;
        int bad;       // which record's link is spoilt
        uint16_t link; // to what: an index of the fixture's records, or a value
    };
    const Case cases[] = {
        {"a link to a free record", 1, 500},
        {"a link past the pool", 1, 15000},
        {"a link into another tile", 2, 3},
        {"two links to one record", 0, 1},
        {"a loop without a head", 0, 2},
        {"a record linked to itself", 2, 2},
    };
    for (const Case& c : cases) {
        EntityPoolReset();
        Entity* e[4];
        for (Entity*& entity : e)
            entity = Make(EntityType::Litter, EntityList::Litter);
        for (int i = 0; i < 3; ++i)
            EntityMoveTo(e[i], 40, 40, 0);
        EntityMoveTo(e[3], 100, 40, 0);
        const uint16_t link = c.link < 4 ? e[c.link]->index : c.link;
        e[c.bad]->nextInTile = link;
        EXPECT_FALSE(EntitySpatialRestore()) << c.what;
        EXPECT_EQ(Bucket(EntityBucketOf(40, 40)), (std::vector<uint16_t>{e[2]->index, e[1]->index, e[0]->index}))
            << c.what;
        EXPECT_EQ(Bucket(EntityBucketOf(100, 40)), (std::vector<uint16_t>{e[3]->index})) << c.what;
    }
}

TEST_F(EntityPoolTest, CountAvailableNeverGoesBelowZero)
{
    EXPECT_EQ(EntityCountAvailable(), 15000 - 400);
    Make(EntityType::Effect, EntityList::Effects);
    EXPECT_EQ(EntityCountAvailable(), 15000 - 400); // an effect counts as available
    for (int i = 0; i < 14700; ++i)
        EntityCreate(0);
    EXPECT_EQ(EntityListCount(EntityList::Free), 299);
    EXPECT_EQ(EntityCountAvailable(), 0);
}

// A park read from a file may hold bytes in its free records.
TEST_F(EntityPoolTest, FreeListClearWipesFreeRecordsButKeepsTheirLinks)
{
    Entity* entity = Make(EntityType::Person, EntityList::Persons);
    Entity* kept = Make(EntityType::Person, EntityList::Persons);
    kept->person.happiness = 77;
    EntityRemove(entity);
    entity->person.happiness = 200;
    entity->x = 100;

    EntityFreeListClear();
    EXPECT_EQ(entity->person.happiness, 0);
    EXPECT_EQ(entity->x, 0);
    EXPECT_EQ(entity->index, EntityIndexOf(entity));
    EXPECT_EQ(entity->type, static_cast<uint8_t>(EntityType::Free));
    EXPECT_EQ(ListOrder(EntityList::Free).size(), 10000u - 2 + 1);
    EXPECT_EQ(kept->person.happiness, 77);
}

TEST_F(EntityPoolTest, GetRefusesIndexesOutsideThePool)
{
    EXPECT_EQ(EntityGet(0), &g_aEntities[0]);
    EXPECT_EQ(EntityGet(14999), &g_aEntities[14999]);
    EXPECT_EQ(EntityGet(15000), nullptr);
    EXPECT_EQ(EntityGet(kEntityIndexNull), nullptr);
}

class EntityPaintTileTest : public EntityPoolTest {
protected:
    void SetUp() override
    {
        EntityPoolTest::SetUp();
        g_bPaintMode = 0;
        g_PaintSession.viewFlags = 0;
        g_PaintSession.originX = 1234;
        g_PaintSession.originY = 567;
        m_target = {nullptr, 0, 0, 640, 480, 0, 0};
        g_pDrawTarget = &m_target;
        // Screen rectangle at rotation 0: left 84, right 116, top 130, bottom 158.
        m_entity = Make(EntityType::Person, EntityList::Persons);
        EntityMoveTo(m_entity, 100, 200, 0);
    }
    void TearDown() override { g_pDrawTarget = nullptr; }

    bool Painted(int32_t x = 96, int32_t y = 192)
    {
        g_PaintSession.interaction = {};
        EntityPaintTile(x, y);
        return g_PaintSession.interaction.pThing == m_entity && g_PaintSession.interaction.kind == kInteractionEntity;
    }

    DrawTarget m_target;
    Entity* m_entity = nullptr;
};

TEST_F(EntityPaintTileTest, DrawsEntitiesWhoseRectangleMeetsTheTarget)
{
    struct Case {
        const char* name;
        DrawTarget target;
        bool painted;
    };
    const Case cases[] = {
        {"covering", {nullptr, 0, 0, 640, 480, 0, 0}, true},
        {"target starts at the entity's right", {nullptr, 116, 0, 100, 480, 0, 0}, true},
        {"target starts past it", {nullptr, 117, 0, 100, 480, 0, 0}, false},
        {"target ends at the entity's left", {nullptr, 0, 0, 84, 480, 0, 0}, true},
        {"target ends before it", {nullptr, 0, 0, 83, 480, 0, 0}, false},
        {"target starts at the entity's bottom", {nullptr, 0, 158, 640, 10, 0, 0}, true},
        {"target starts below it", {nullptr, 0, 159, 640, 10, 0, 0}, false},
        {"zoom 2", {nullptr, 0, 0, 640, 480, 0, 2}, true},
        {"zoom 3", {nullptr, 0, 0, 640, 480, 0, 3}, false},
        {"a pick pixel 8 beyond the right", {nullptr, 124, 140, 1, 1, 0, 0}, true},
        {"a pick pixel 9 beyond the right", {nullptr, 125, 140, 1, 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        m_target = c.target;
        EXPECT_EQ(Painted(), c.painted) << c.name;
    }
    EXPECT_EQ(g_PaintSession.originX, 1234);
    EXPECT_EQ(g_PaintSession.originY, 567);
}

TEST_F(EntityPaintTileTest, DrawsNothingWhenEntitiesAreHiddenOrOutsideTheMap)
{
    m_target = {nullptr, -10000, -10000, 20000, 20000, 0, 0}; // sees every entity
    EXPECT_TRUE(Painted());
    EXPECT_FALSE(Painted(T(4), 192)); // another tile's bucket

    g_PaintSession.viewFlags = kViewFlagHideEntities;
    EXPECT_FALSE(Painted());
    g_PaintSession.viewFlags = 0;

    for (uint8_t mode : {kPaintModeDesignCapture, kPaintModeSuppressed}) {
        g_bPaintMode = mode;
        EXPECT_FALSE(Painted()) << int(mode);
    }
    g_bPaintMode = 0;

    g_pDrawTarget = nullptr;
    EXPECT_FALSE(Painted());
    g_pDrawTarget = &m_target;

    EntityMoveTo(m_entity, 10, 200, 0); // the tile of x 0 is the map's edge
    EXPECT_FALSE(Painted(0, 192));
    EntityMoveTo(m_entity, 4770, 200, 0); // beyond the last interior tile
    EXPECT_FALSE(Painted(4768, 192));
    EntityMoveTo(m_entity, 4740, 200, 0); // the last interior tile
    EXPECT_TRUE(Painted(4736, 192));
}

} // namespace
