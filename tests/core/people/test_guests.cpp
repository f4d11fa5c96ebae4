// Guests in the fixture park: arriving, walking, queuing, riding, buying,
// leaving; the state transitions; trails; and a run that repeats exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/people/people_internal.h"
#include "core/park/finance.h"
#include "core/rides/items.h"
#include "core/rides/ride_figures.h"
#include "core/rides/vehicles.h"
#include "core/sim/tick.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "tests/core/people/people_fixture.h"
#include "tests/core/one_view.h"

namespace {

TEST_F(PeopleTest, TheFixtureConnects)
{
    BuildPark();
    const MapElement* queue = MapTileFind(T(21), T(12), [](const MapElement& m) {
        return m.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(PathIsQueue(*queue));
    EXPECT_EQ(queue->data[3], 0) << "the queue leads to ride 0";
    EXPECT_NE(PathEdges(*queue) & 0x01, 0) << "joined to the loop";
    EXPECT_NE(PathEdges(*queue) & 0x04, 0) << "joined toward the entrance";
    uint8_t result = 0;
    EXPECT_EQ(PeepPathSearch(T(12), T(12), kBase, 0, 0, &result), 0) << "the loop leads out to the map edge";
    EXPECT_EQ(result & 0x40, 0);
}

// The ways on from a tile centre, each neighbouring tile read once, are what
// the lookups one side at a time find; the element found is said to be the
// one the person stands on after the step only when no walkable element at
// its height comes before it on its tile; and a look after the map changed
// finds the change.
TEST_F(PeopleTest, TheWaysLookedAtOnceAreTheNeighboursOneAtATime)
{
    MapElement* here = PutPath(5, 5, kBase, 0x0F);
    PutPath(4, 5, kBase, 0x00);                          // west: a path that does not join, first at its height
    MapElement* west = PutPath(4, 5, kBase, 0x04);       // then one that does
    MapElement* south = PutPath(5, 6, kBase, 0x08);      // south: joins
    PutPath(5, 4, kBase + 4, 0x0F);                      // north: too high to join; east: nothing
    Entity walker{};
    walker.type = static_cast<uint8_t>(EntityType::Person);
    walker.personType = kPersonGuest;
    walker.person.tileX = static_cast<int16_t>(T(5));
    walker.person.tileY = static_cast<int16_t>(T(5));
    walker.person.tileHeight = kBase;
    ASSERT_EQ(PersonCurrentElement(walker), here);

    PersonAround around;
    PersonLookAround(walker, here, &around);
    const struct {
        int direction;
        const MapElement* way;
        bool current;
    } cases[] = {
        {0, west, false},
        {1, south, true},
        {2, nullptr, false},
        {3, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(around.way[c.direction], c.way) << c.direction;
        EXPECT_EQ(around.way[c.direction], PersonNeighbour(walker, here, c.direction)) << c.direction;
        EXPECT_EQ((around.wayIsCurrent >> c.direction & 1) != 0, c.current) << c.direction;
        if (c.way == nullptr)
            continue;
        Entity there = walker;
        PersonHeadTo(there, c.direction, *c.way);
        EXPECT_EQ(PersonCurrentElement(there) == c.way, c.current) << c.direction;
    }

    south->data[2] = 0; // the south path no longer joins
    PersonLookAround(walker, here, &around);
    EXPECT_EQ(around.way[1], nullptr);
    EXPECT_EQ(around.way[0], west);
    PersonLookAround(walker, nullptr, &around);
    EXPECT_EQ(around.way[0], nullptr) << "no ways from nowhere";
}

// The breadth-first search over the ways answers the same on every call, in
// any order of calls: a search that stops at once, one that reaches every
// tile, one that finds nothing and one that cannot start leave nothing
// behind for the next. A filter sees the walker's own record, standing on
// the tile it steps from.
struct SearchGoal {
    int32_t x, y;
    int visits;
};

bool VisitTowardGoal(void* context, int32_t x, int32_t y, uint8_t)
{
    SearchGoal* goal = static_cast<SearchGoal*>(context);
    ++goal->visits;
    return goal->x < 0 || (x == goal->x && y == goal->y);
}

std::vector<std::pair<int32_t, uint8_t>> g_filterAsked; // (tile x, goal ride) of each filter call

bool RecordingFilter(const Entity& e, const MapElement&)
{
    g_filterAsked.emplace_back(e.person.tileX, e.person.goalRide);
    return true;
}

TEST_F(PeopleTest, TheSearchAnswersTheSameOnEveryCall)
{
    // A row from (5, 5) east to (9, 5), with a branch south at (7, 5) to (7, 7).
    PutPath(5, 5, kBase, 0x04);
    PutPath(6, 5, kBase, 0x05);
    PutPath(7, 5, kBase, 0x07);
    PutPath(8, 5, kBase, 0x05);
    PutPath(9, 5, kBase, 0x01);
    PutPath(7, 6, kBase, 0x0A);
    PutPath(7, 7, kBase, 0x08);
    Entity walker{};
    walker.type = static_cast<uint8_t>(EntityType::Person);
    walker.personType = kPersonGuest;
    walker.person.tileHeight = kBase;
    walker.person.goalRide = 42;
    struct Case {
        int fromX, fromY, firstDirection;
        SearchGoal goal; // x < 0: the first tile reached answers
        bool filtered;
        int step, visits;
    };
    const Case cases[] = {
        {5, 5, -1, {T(9), T(5), 0}, false, 2, 6},
        {5, 5, -1, {T(7), T(7), 0}, true, 2, 5},
        {5, 5, -1, {T(20), T(20), 0}, false, -1, 6},
        {5, 5, -1, {-1, -1, 0}, true, 2, 1},
        {5, 5, 0, {T(9), T(5), 0}, false, -1, 0},
        {7, 5, -1, {T(5), T(5), 0}, true, 0, 4},
        {7, 5, 2, {T(7), T(7), 0}, false, -1, 2},
        {9, 5, -1, {T(20), T(20), 0}, true, -1, 6},
    };
    constexpr int kCount = static_cast<int>(std::size(cases));
    for (int round = 0; round < 3000; ++round) {
        const Case& c = cases[(round * 5 + round / kCount) % kCount];
        walker.person.tileX = static_cast<int16_t>(T(c.fromX));
        walker.person.tileY = static_cast<int16_t>(T(c.fromY));
        SearchGoal goal = c.goal;
        g_filterAsked.clear();
        const int step = PersonSearch(walker, c.firstDirection, c.filtered ? RecordingFilter : nullptr, VisitTowardGoal, &goal);
        ASSERT_EQ(step, c.step) << "round " << round << " from (" << c.fromX << ", " << c.fromY << ")";
        ASSERT_EQ(goal.visits, c.visits) << "round " << round;
        for (const auto& [x, ride] : g_filterAsked) {
            ASSERT_EQ(ride, 42) << "the filter reads the walker's record";
            ASSERT_TRUE(x >= T(5) && x <= T(9));
        }
        ASSERT_EQ(walker.person.tileX, T(c.fromX)) << "the walker itself is not moved";
    }
}


// The search visits the tiles in the order, and gives the answer, of a plain
// breadth-first search that takes a tile off its queue before it visits it
// and asks for each way one side at a time: over a maze with a loop, a
// bridge over a path, a slope, a queue the filter turns away and a ghost,
// from several tiles, toward goals near, far and out of reach, and with a
// visit that ends the search after so many tiles as a handyman's sight does.
struct SearchRecord {
    int32_t goalX, goalY;
    int answerAfter; // > 0: the visit of that many tiles answers
    std::vector<std::array<int32_t, 3>> visited;
};

bool RecordVisit(void* context, int32_t x, int32_t y, uint8_t height)
{
    SearchRecord& record = *static_cast<SearchRecord*>(context);
    record.visited.push_back({x, y, height});
    if (record.answerAfter > 0 && static_cast<int>(record.visited.size()) >= record.answerAfter)
        return true;
    return x == record.goalX && y == record.goalY;
}

bool NoQueues(const Entity&, const MapElement& m)
{
    return m.GetType() != MapElementType::Footpath || !PathIsQueue(m);
}

int PlainSearch(const Entity& walker, int firstDirection, NeighbourFilter accept, SearchVisit visit, void* context)
{
    struct Node {
        int32_t x, y;
        uint8_t height;
        int firstStep;
    };
    std::vector<Node> queue;
    std::vector<std::pair<int32_t, int32_t>> seen = {{walker.person.tileX, walker.person.tileY}};
    Entity at = walker;
    const auto push = [&](const Entity& from, int d, int firstStep) {
        const MapElement* next = PersonNeighbour(from, d);
        const std::pair<int32_t, int32_t> tile = {from.person.tileX + kMapDirectionStepX[d], from.person.tileY + kMapDirectionStepY[d]};
        if (next == nullptr || (accept != nullptr && !accept(from, *next)) || std::find(seen.begin(), seen.end(), tile) != seen.end())
            return;
        seen.push_back(tile);
        queue.push_back({tile.first, tile.second, next->baseHeight, firstStep});
    };
    for (int d = 0; d < 4; ++d)
        if (firstDirection < 0 || d == firstDirection)
            push(walker, d, d);
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node node = queue[i];
        if (visit(context, node.x, node.y, node.height))
            return node.firstStep;
        at.person.tileX = static_cast<int16_t>(node.x);
        at.person.tileY = static_cast<int16_t>(node.y);
        at.person.tileHeight = node.height;
        for (int d = 0; d < 4 && queue.size() < static_cast<size_t>(kPersonSearchLimit); ++d)
            push(at, d, node.firstStep);
    }
    return -1;
}

TEST_F(PeopleTest, TheSearchVisitsAsAPlainBreadthFirstSearch)
{
    // A maze on tiles (10..16, 10..16): a row along y = 10 and one along
    // y = 14 joined by two columns, x = 10 and x = 14 (a loop), with spurs.
    const auto edgesOf = [](const std::vector<std::pair<int, int>>& tiles, int tx, int ty) {
        uint8_t edges = 0;
        for (int d = 0; d < 4; ++d) {
            const std::pair<int, int> beside = {tx + kMapDirectionStepX[d] / 32, ty + kMapDirectionStepY[d] / 32};
            if (std::find(tiles.begin(), tiles.end(), beside) != tiles.end())
                edges = static_cast<uint8_t>(edges | 1 << d);
        }
        return edges;
    };
    std::vector<std::pair<int, int>> tiles;
    for (int i = 10; i <= 16; ++i) {
        tiles.push_back({i, 10});
        tiles.push_back({i, 14});
    }
    for (int j = 11; j <= 13; ++j) {
        tiles.push_back({10, j});
        tiles.push_back({14, j});
    }
    tiles.push_back({12, 11}); // a spur south of the top row
    tiles.push_back({16, 15}); // a spur south of the bottom row's end
    tiles.push_back({16, 16});
    for (const auto& [tx, ty] : tiles)
        PutPath(tx, ty, kBase, edgesOf(tiles, tx, ty));
    // A queue on the spur at (16, 16): the filter turns it away.
    MapElement* queue = MapTileFind(T(16), T(16), [](const MapElement& m) { return m.GetType() == MapElementType::Footpath; });
    queue->typeAndDirection = static_cast<uint8_t>(queue->typeAndDirection | kPathFlagQueue);
    // A bridge over (12, 14): a path higher up on the same tile, joined
    // north and south to paths at its height, and that path's tiles.
    PutPath(12, 13, kBase + 4, 0x0A);
    PutPath(12, 14, kBase + 4, 0x0A);
    PutPath(12, 15, kBase + 4, 0x08);
    // A ghost beside (16, 10) that would join it, and a slope rising west
    // from (10, 12) to a path two steps up.
    PutPath(17, 10, kBase, 0x01)->SetPreview(true);
    MapElement* slope = PutPath(9, 12, kBase, 0x05);
    slope->data[0] = static_cast<uint8_t>(kPathSloped | 0);
    slope->clearanceHeight = static_cast<uint8_t>(kBase + 4);
    PutPath(8, 12, kBase + 2, 0x04);
    MapElement* west = MapTileFind(T(10), T(12), [](const MapElement& m) { return m.GetType() == MapElementType::Footpath; });
    west->data[2] = static_cast<uint8_t>(west->data[2] | 0x01);

    struct Case {
        int fromX, fromY, height, firstDirection;
        int goalX, goalY, answerAfter;
        bool filtered;
    };
    const Case cases[] = {
        {10, 10, kBase, -1, 16, 16, 0, false},     // the far spur's end
        {10, 10, kBase, -1, 16, 16, 0, true},      // behind the queue: out of reach
        {10, 10, kBase, -1, 8, 12, 0, false},      // up the slope
        {12, 13, kBase + 4, -1, 12, 15, 0, false}, // along the bridge
        {12, 13, kBase + 4, -1, 14, 14, 0, false}, // the bridge's path does not join the row under it
        {14, 12, kBase, -1, 11, 14, 0, false},     // two ways round the loop
        {14, 12, kBase, 1, 10, 12, 0, false},      // round it the one way only
        {14, 12, kBase, 0, 10, 12, 0, false},      // no way west
        {13, 10, kBase, -1, -1, -1, 5, true},      // the sight ends the search
        {13, 10, kBase, -1, -1, -1, 0, true},      // every tile reached, nothing found
        {16, 16, kBase, -1, 10, 10, 0, true},      // from the queue itself
        {20, 20, kBase, -1, 10, 10, 0, false},     // from off the paths
    };
    for (const Case& c : cases) {
        Entity walker{};
        walker.type = static_cast<uint8_t>(EntityType::Person);
        walker.personType = kPersonGuest;
        walker.person.tileX = static_cast<int16_t>(T(c.fromX));
        walker.person.tileY = static_cast<int16_t>(T(c.fromY));
        walker.person.tileHeight = static_cast<uint8_t>(c.height);
        const int32_t goalX = c.goalX < 0 ? -1 : T(c.goalX);
        const int32_t goalY = c.goalY < 0 ? -1 : T(c.goalY);
        SearchRecord plain = {goalX, goalY, c.answerAfter, {}};
        SearchRecord searched = plain;
        const NeighbourFilter filter = c.filtered ? NoQueues : nullptr;
        const int expected = PlainSearch(walker, c.firstDirection, filter, RecordVisit, &plain);
        const int step = PersonSearch(walker, c.firstDirection, filter, RecordVisit, &searched);
        const std::string what = "from (" + std::to_string(c.fromX) + ", " + std::to_string(c.fromY) + ") to ("
                               + std::to_string(c.goalX) + ", " + std::to_string(c.goalY) + ")";
        EXPECT_EQ(step, expected) << what;
        EXPECT_EQ(searched.visited, plain.visited) << what;
    }
}

// The ways looked at once are the neighbours one side at a time over odd
// tiles: sloped paths either way, a ghost, a ride entrance turned, a queue,
// a walkable element that does not join before one that does, the rim of
// the grid, and a run the store's end cuts off without its last element.
TEST_F(PeopleTest, TheWaysLookedAtOnceHoldOnOddTiles)
{
    const auto sloped = [](MapElement* path, int direction) {
        path->data[0] = static_cast<uint8_t>(kPathSloped | direction);
        path->clearanceHeight = static_cast<uint8_t>(path->baseHeight + 4);
        return path;
    };
    const auto check = [](int tx, int ty, int height, const char* what) {
        Entity walker{};
        walker.type = static_cast<uint8_t>(EntityType::Person);
        walker.personType = kPersonGuest;
        walker.person.tileX = static_cast<int16_t>(T(tx));
        walker.person.tileY = static_cast<int16_t>(T(ty));
        walker.person.tileHeight = static_cast<uint8_t>(height);
        const MapElement* here = PersonCurrentElement(walker);
        PersonAround around;
        PersonLookAround(walker, here, &around);
        int found = 0;
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(around.way[d], PersonNeighbour(walker, here, d)) << what << " direction " << d;
            EXPECT_EQ((around.ways >> d & 1) != 0, around.way[d] != nullptr) << what << " direction " << d;
            if (around.way[d] == nullptr)
                continue;
            ++found;
            Entity there = walker;
            PersonHeadTo(there, d, *around.way[d]);
            if ((around.wayIsCurrent >> d & 1) != 0) {
                EXPECT_EQ(PersonCurrentElement(there), around.way[d]) << what << " direction " << d;
            }
        }
        return found;
    };

    // A flat crossing whose sides meet a slope rising away, a slope falling
    // toward it, a ghost, and a turned ride entrance.
    PutPath(5, 5, kBase, 0x0F);
    sloped(PutPath(4, 5, kBase, 0x05), 0);          // west, rising westward: joins at its low edge
    sloped(PutPath(5, 6, kBase - 2, 0x0A), 3);      // south, rising north toward here: joins
    PutPath(6, 5, kBase, 0x01)->SetPreview(true);   // east: a ghost never joins
    MapElement* entrance = Put(T(5), T(4), MapElementType::Entrance, kBase, kBase + 4, 0x0F, 3);
    entrance->data[0] = kEntranceKindRide;          // north: its open side away from its station
    EXPECT_EQ(check(5, 5, kBase, "a crossing"), 3);

    // A slope up north whose high edge meets a path two steps up, and
    // whose low edge meets a queue after a path that does not join.
    sloped(PutPath(9, 9, kBase, 0x0A), 3);
    PutPath(9, 8, kBase + 2, 0x02);
    PutPath(9, 10, kBase, 0x01);
    MapElement* queue = PutPath(9, 10, kBase, 0x08);
    queue->typeAndDirection = static_cast<uint8_t>(queue->typeAndDirection | kPathFlagQueue);
    EXPECT_EQ(check(9, 9, kBase, "a slope"), 2);

    // The rim of the grid and the tiles next to it, where a neighbour may
    // lie off the grid.
    const auto pathOrNull = [](int tx, int ty, uint8_t edges) {
        MapElement* path = Put(T(tx), T(ty), MapElementType::Footpath, kBase, kBase + 2);
        if (path != nullptr)
            path->data[2] = edges;
        return path;
    };
    for (const auto& [tx, ty] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 2}, std::pair{2, 0}, std::pair{255, 255},
                                 std::pair{254, 254}}) {
        if (pathOrNull(tx, ty, 0x0F) == nullptr)
            continue;
        if (tx < 255)
            pathOrNull(tx + 1, ty, 0x01);
        if (ty > 0)
            pathOrNull(tx, ty - 1, 0x02);
        if (tx > 0)
            pathOrNull(tx - 1, ty, 0x04);
        check(tx, ty, kBase, "the rim");
    }

    // A neighbour whose run the store's end cuts off: the look stops there.
    PutPath(12, 5, kBase, 0x0F);
    MapElement* const end = g_pElementStoreBase + kMapElementStoreSlots;
    MapElement* const saved = g_apMapTiles[MapTileIndex(T(13), T(5))];
    const MapElement freeSlots[2] = {end[-2], end[-1]};
    for (const uint8_t edges : {uint8_t{0x01}, uint8_t{0x00}}) {
        end[-2] = *MapGetSurfaceElement(T(13), T(5));
        end[-2].SetLastOfTile(false);
        end[-1] = *PutPath(20, 20, kBase, edges);
        end[-1].SetLastOfTile(false);
        g_apMapTiles[MapTileIndex(T(13), T(5))] = end - 2;
        Entity walker{};
        walker.type = static_cast<uint8_t>(EntityType::Person);
        walker.person.tileX = static_cast<int16_t>(T(12));
        walker.person.tileY = static_cast<int16_t>(T(5));
        walker.person.tileHeight = kBase;
        PersonAround around;
        PersonLookAround(walker, PersonCurrentElement(walker), &around);
        EXPECT_EQ(around.way[2], edges != 0 ? end - 1 : nullptr) << int{edges};
        EXPECT_EQ(check(12, 5, kBase, "a cut run"), edges != 0 ? 1 : 0);
        g_apMapTiles[MapTileIndex(T(13), T(5))] = saved;
    }
    end[-2] = freeSlots[0];
    end[-1] = freeSlots[1];
}

// The element a person stands on is the first of its tile that is a path
// or an entrance at its height and no ghost, whatever else the tile holds.
TEST_F(PeopleTest, TheCurrentElementIsTheFirstWalkableAtTheHeight)
{
    PutPath(7, 7, kBase, 0x0F)->SetPreview(true);
    PutPath(7, 7, kBase + 2, 0x0F);                                   // another height
    Put(T(7), T(7), MapElementType::Wall, kBase, kBase + 4);          // not walkable
    Put(T(7), T(7), MapElementType::Entrance, kBase, kBase + 4);
    PutPath(7, 7, kBase, 0x0F);
    Entity walker{};
    walker.type = static_cast<uint8_t>(EntityType::Person);
    walker.person.tileX = static_cast<int16_t>(T(7));
    walker.person.tileY = static_cast<int16_t>(T(7));
    const auto check = [&walker](MapElementType first) {
        for (const int height : {kBase, kBase + 2, kBase + 4, 0, 255}) {
            walker.person.tileHeight = static_cast<uint8_t>(height);
            const MapElement* expected = MapTileFind(T(7), T(7), [height](const MapElement& m) {
                return !m.IsPreview() && m.baseHeight == height
                       && (m.GetType() == MapElementType::Footpath || m.GetType() == MapElementType::Entrance);
            });
            EXPECT_EQ(PersonCurrentElement(walker), expected) << height;
        }
        walker.person.tileHeight = kBase;
        ASSERT_NE(PersonCurrentElement(walker), nullptr);
        EXPECT_EQ(PersonCurrentElement(walker)->GetType(), first);
    };
    // The entrance comes before the path at that height; once it is a banner the path is found.
    check(MapElementType::Entrance);
    MapTileFind(T(7), T(7), [](const MapElement& m) { return m.GetType() == MapElementType::Entrance; })
        ->SetType(MapElementType::Banner);
    check(MapElementType::Footpath);
}

// The choice among the ways found, made from a mask of directions, is the
// one an option list makes: toward the goal the nearest (one time in eight
// at random, and a tie by a random bit), without one a way at random but
// never back while another way is open; one random step a choice, none
// when no way is open.
TEST_F(PeopleTest, TheWayChosenFromAMaskIsTheOptionLists)
{
    static MapElement ways[4];
    for (MapElement& way : ways) {
        way = MapElement{};
        way.SetType(MapElementType::Footpath);
        way.baseHeight = kBase;
    }
    const auto byList = [](const Entity& e, uint8_t accepted, int32_t goalX, int32_t goalY, uint32_t r) {
        int options[4];
        int count = 0;
        int backIndex = -1;
        for (int d = 0; d < 4; ++d) {
            if ((accepted >> d & 1) == 0)
                continue;
            if (d == (e.person.direction ^ 2))
                backIndex = count;
            options[count++] = d;
        }
        if (count == 1)
            return options[0];
        if (goalX >= 0 && (r & 7) != 0) {
            int best = 0x7FFFFFFF;
            int chosen = -1;
            for (int i = 0; i < count; ++i) {
                const int dist = std::abs(e.person.tileX + kMapDirectionStepX[options[i]] - goalX)
                                 + std::abs(e.person.tileY + kMapDirectionStepY[options[i]] - goalY);
                if (dist < best || (dist == best && ((r >> (8 + i)) & 1) != 0)) {
                    best = dist;
                    chosen = options[i];
                }
            }
            return chosen;
        }
        int pick = static_cast<int>((r >> 8) % static_cast<uint32_t>(count - (backIndex >= 0 ? 1 : 0)));
        for (int i = 0; i < count; ++i)
            if (i != backIndex && pick-- == 0)
                return options[i];
        return -1;
    };
    const int32_t goals[][2] = {{-1, -1}, {T(8), T(8)}, {T(2), T(8)}, {T(8), T(2)}, {T(5), T(5)}};
    for (int accepted = 0; accepted < 16; ++accepted) {
        for (int direction = 0; direction < 4; ++direction) {
            for (const auto& goal : goals) {
                for (uint32_t seed = 1; seed <= 24; ++seed) {
                    Entity e{};
                    e.type = static_cast<uint8_t>(EntityType::Person);
                    e.personType = kPersonGuest;
                    e.person.tileX = static_cast<int16_t>(T(5));
                    e.person.tileY = static_cast<int16_t>(T(5));
                    e.person.direction = static_cast<uint8_t>(direction);
                    PersonAround around{};
                    for (int d = 0; d < 4; ++d)
                        around.way[d] = (accepted >> d & 1) != 0 ? &ways[d] : nullptr;
                    around.ways = static_cast<uint8_t>(accepted);
                    g_ParkState.randomState[0] = seed * 2654435761u;
                    g_ParkState.randomState[1] = seed;
                    uint32_t s0 = g_ParkState.randomState[0];
                    uint32_t s1 = g_ParkState.randomState[1];
                    const int expected = accepted == 0 ? -1 : byList(e, static_cast<uint8_t>(accepted), goal[0], goal[1], RandomNextFrom(&s0, &s1));
                    if (accepted == 0) {
                        s0 = g_ParkState.randomState[0];
                        s1 = g_ParkState.randomState[1];
                    }
                    const Entity before = e;
                    const int chosen = PersonWalkAmong(e, around, static_cast<uint8_t>(accepted), goal[0], goal[1]);
                    ASSERT_EQ(chosen, expected) << accepted << " " << direction << " " << goal[0] << " " << seed;
                    EXPECT_EQ(g_ParkState.randomState[0], s0);
                    EXPECT_EQ(g_ParkState.randomState[1], s1);
                    if (chosen >= 0) {
                        EXPECT_EQ(e.person.tileX, before.person.tileX + kMapDirectionStepX[chosen]);
                    }
                }
            }
        }
    }
}

// A guest makes for the entrance of the ride's first station that has one,
// else for its first station's start; a ride with neither has no goal tile.
TEST_F(PeopleTest, TheRidesGoalTileIsItsFirstEntrance)
{
    const uint16_t none = kRideTileNull;
    const struct {
        uint16_t entrances[4];
        uint16_t firstStart;
        bool found;
        int tileX, tileY;
    } rows[] = {
        {{RidePackTile(3, 4), RidePackTile(5, 6), none, none}, RidePackTile(9, 9), true, 3, 4},
        {{none, RidePackTile(5, 6), RidePackTile(7, 8), none}, RidePackTile(9, 9), true, 5, 6},
        {{none, none, none, RidePackTile(255, 1)}, none, true, 255, 1},
        {{none, none, RidePackTile(0, 0), RidePackTile(2, 2)}, none, true, 0, 0},
        {{none, none, none, none}, RidePackTile(9, 10), true, 9, 10},
        {{none, none, none, none}, none, false, 0, 0},
    };
    for (const auto& row : rows) {
        RideRecord& ride = g_ParkState.park.rides[7];
        std::memcpy(ride.stationEntrances, row.entrances, sizeof ride.stationEntrances);
        ride.stationStarts[0] = row.firstStart;
        int32_t x = -1;
        int32_t y = -1;
        ASSERT_EQ(GuestRideGoalTile(7, &x, &y), row.found) << row.entrances[0];
        if (row.found) {
            EXPECT_EQ(x, T(row.tileX));
            EXPECT_EQ(y, T(row.tileY));
        }
    }
    int32_t x = -1;
    int32_t y = -1;
    EXPECT_FALSE(GuestRideGoalTile(kNoRide, &x, &y));
}

TEST_F(PeopleTest, CreationNeedsFreeRecords)
{
    BuildPark();
    Entity* guest = GuestCreateAt(T(3) + 16, T(12) + 16, kBase * 8);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->person.outsidePark, 1);
    EXPECT_EQ(guest->person.state, kStateEnteringPark);
    EXPECT_EQ(g_ParkState.guestsHeadingForPark, 1);
    EXPECT_EQ(guest->person.cash >= 750 && guest->person.cash <= 1250, true);
    // With 400 or fewer records free, no guest is made.
    while (EntityCountAvailable() > 0)
        ASSERT_NE(EntityCreate(0), nullptr);
    EXPECT_EQ(GuestCreateAt(T(3) + 16, T(12) + 16, kBase * 8), nullptr);
}

// A new guest arrives with the park's starting happiness, and as full and as
// watered as the park's hunger and thirst say (255 not hungry at all, which
// the guest's needs count the other way); options never set are a new park's.
TEST_F(PeopleTest, NewGuestsTakeTheParksStartingHappinessHungerAndThirst)
{
    BuildPark();
    struct Row {
        uint8_t happiness, hunger, thirst;    // the park's options
        uint8_t guestHappiness, guestHunger, guestThirst;
    };
    const Row rows[] = {
        {128, 200, 200, 128, 55, 55}, // a new park's
        {50, 200, 200, 50, 55, 55},   // after the rating objective failed
        {252, 20, 252, 252, 235, 3},  // the editor's bounds
        {0, 0, 0, 128, 55, 55},       // never set
    };
    for (const Row& row : rows) {
        g_ParkState.newGuestHappiness = row.happiness;
        g_ParkState.newGuestHunger = row.hunger;
        g_ParkState.newGuestThirst = row.thirst;
        Entity* guest = GuestCreateAt(T(3) + 16, T(12) + 16, kBase * 8);
        ASSERT_NE(guest, nullptr);
        EXPECT_EQ(guest->person.happiness, row.guestHappiness) << int{row.happiness};
        EXPECT_EQ(guest->person.hunger, row.guestHunger) << int{row.hunger};
        EXPECT_EQ(guest->person.thirst, row.guestThirst) << int{row.thirst};
    }
}

// The scenario's options on what its guests like: each random word gives a
// range within the option's bounds, and the guest who arrives carries it.
TEST_F(PeopleTest, NewGuestsPreferTheRideIntensityTheParksOptionsAsk)
{
    BuildPark();
    struct Row {
        uint32_t flags;
        int lowestMin, lowestMax, highestMin, highestMax;
    };
    const Row rows[] = {
        {0, 0, 3, 4, 11},                          // as guests come
        {kParkFlagPreferLessIntense, 0, 0, 3, 6},  // gentler
        {kParkFlagPreferMoreIntense, 2, 5, 15, 15}, // wilder
    };
    for (const Row& row : rows) {
        g_uParkFlags = (g_uParkFlags & ~(kParkFlagPreferLessIntense | kParkFlagPreferMoreIntense)) | row.flags;
        int lowest[2] = {15, 0}, highest[2] = {15, 0};
        for (uint32_t top = 0; top < 256; ++top) {
            const uint8_t liking = NewGuestIntensityPreference(top << 24 | 0x00A5A5A5u);
            lowest[0] = std::min(lowest[0], liking & 15);
            lowest[1] = std::max(lowest[1], liking & 15);
            highest[0] = std::min(highest[0], liking >> 4);
            highest[1] = std::max(highest[1], liking >> 4);
        }
        EXPECT_EQ(lowest[0], row.lowestMin) << row.flags;
        EXPECT_EQ(lowest[1], row.lowestMax) << row.flags;
        EXPECT_EQ(highest[0], row.highestMin) << row.flags;
        EXPECT_EQ(highest[1], row.highestMax) << row.flags;
        const Entity* guest = GuestCreateAt(T(3) + 16, T(12) + 16, kBase * 8);
        ASSERT_NE(guest, nullptr);
        const int low = guest->person.intensityPreference & 15, high = guest->person.intensityPreference >> 4;
        EXPECT_TRUE(low >= row.lowestMin && low <= row.lowestMax && high >= row.highestMin && high <= row.highestMax)
            << row.flags << ": " << low << " to " << high;
    }
}

TEST_F(PeopleTest, GuestsArriveRideBuyAndLeave)
{
    BuildPark();
    const ParkMoney cashBefore = g_iParkCash;
    int maxInPark = 0;
    for (int t = 0; t < 30000; ++t) {
        Tick(t < 3000 ? 2048 : 0);
        maxInPark = std::max<int>(maxInPark, g_ParkState.guestsInPark);
    }
    EXPECT_GT(maxInPark, 10);
    EXPECT_GT(g_ParkState.guestTotals[0], 10u) << "admissions";
    EXPECT_EQ(g_ParkState.guestTotals[1], g_ParkState.guestTotals[0] * 100) << "admission income";
    const RideRecord& ride = g_ParkState.park.rides[0];
    const RideRecord& stall = g_ParkState.park.rides[1];
    const RideRecord& toilets = g_ParkState.park.rides[2];
    EXPECT_GT(ride.totalCustomers, 0u);
    EXPECT_GT(stall.totalCustomers, 0u);
    EXPECT_GT(toilets.totalCustomers, 0u);
    EXPECT_GT(g_ParkState.expenditure[0][kExpenditureParkEntranceTickets], 0) << "income is booked positive in the table";
    EXPECT_GT(g_ParkState.expenditure[0][kExpenditureRideTickets], 0);
    EXPECT_GT(g_ParkState.expenditure[0][kExpenditureFoodDrinkSales], 0);
    EXPECT_GT(g_iParkCash, cashBefore);
    EXPECT_LT(g_ParkState.guestsInPark, maxInPark) << "some guests went home";
    EXPECT_GT(LitterCountOlderThan(0), 0) << "finished food was dropped";
}

TEST_F(PeopleTest, AClosedParkSendsGuestsHome)
{
    BuildPark();
    g_uParkFlags = 0;
    for (int t = 0; t < 2000; ++t)
        Tick();
    EXPECT_EQ(g_ParkState.guestsInPark, 0);
    EXPECT_EQ(g_ParkState.guestTotals[0], 0u);
}

// ---- State transitions ------------------------------------------------------------------

class GuestStateTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        BuildPark();
        Entity* guest = GuestCreateAt(T(20) + 16, T(12) + 16, kBase * 8);
        ASSERT_NE(guest, nullptr);
        m_guest = guest;
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        guest->person.goalRide = 0;
        guest->person.direction = 2;
        g_ParkState.guestsHeadingForPark = 0;
        g_ParkState.guestsInPark = 1;
    }
    // Ticks until the guest is in the state, at most limit; the ticks taken or -1.
    int RunUntil(uint8_t state, int limit)
    {
        for (int t = 0; t < limit; ++t) {
            if (m_guest->person.state == state)
                return t;
            Tick(0);
        }
        return -1;
    }
    Entity* m_guest = nullptr;
};

TEST_F(GuestStateTest, QueuingBoardingAndLeavingARide)
{
    struct Step {
        uint8_t state;
        int within;
    };
    const Step steps[] = {
        {kStateQueuing, 64},       // onto the queue from the loop
        {kStateOnRide, 128},       // through the queue to the entrance: paid and boarded
        {kStateLeavingRide, 400},  // the ride's time up: set down at the exit
        {kStateWalking, 64},       // off the exit onto the loop
    };
    const int32_t cash = m_guest->person.cash;
    for (const Step& step : steps) {
        ASSERT_GE(RunUntil(step.state, step.within), 0) << int(step.state);
        if (step.state == kStateQueuing) {
            EXPECT_EQ(g_ParkState.park.rides[0].stationQueueLengths[0], 1);
        }
        if (step.state == kStateOnRide) {
            EXPECT_EQ(g_ParkState.park.rides[0].stationQueueLengths[0], 0);
            EXPECT_EQ(m_guest->x, kEntityLocationNull) << "riding off the map";
            EXPECT_EQ(m_guest->person.cash, cash - 20);
            EXPECT_EQ(m_guest->person.paidOnRides, 20);
        }
    }
    EXPECT_EQ(m_guest->person.ridesRidden, 1);
    EXPECT_EQ(m_guest->person.ridesBeenOn[0] & 1, 1);
    EXPECT_EQ(m_guest->person.favouriteRide, 0);
    EXPECT_EQ(m_guest->person.tileY, T(14));
    // The ride has its customer and the guest's verdict.
    EXPECT_EQ(g_ParkState.park.rides[0].totalCustomers, 1u);
    EXPECT_EQ(g_ParkState.park.rides[0].totalProfit, 20);
    EXPECT_NE(g_ParkState.park.rides[0].satisfaction, kRideFigureNone);
}

// Each shop sells what its kind serves to the guest who wants it; the park
// pays the item's stock and the shop has a customer with a verdict.
TEST_F(GuestStateTest, StallsSellTheirItemsAndTheParkPaysTheStock)
{
    struct Case {
        const char* what;
        uint8_t type;
        void (*want)(EntityPerson&);
        uint8_t item;
        uint8_t sales;
        uint8_t stock;
        bool kept; // still carried once the litter of what it ate and drank has fallen
    };
    const Case cases[] = {
        {"a burger for the hungry", 28, [](EntityPerson& p) { p.hunger = 200; }, 6, kExpenditureFoodDrinkSales,
         kExpenditureFoodDrinkStock, false},
        {"a soft drink for the thirsty", 30, [](EntityPerson& p) { p.thirst = 200; }, 5, kExpenditureFoodDrinkSales,
         kExpenditureFoodDrinkStock, false},
        {"a park map for the lost", 35, [](EntityPerson& p) { p.lost = 1; }, kItemParkMap, kExpenditureShopSales,
         kExpenditureShopStock, true},
        {"a balloon for one with money", 32, [](EntityPerson&) {}, kItemBalloon, kExpenditureShopSales,
         kExpenditureShopStock, true},
    };
    // The guest stands on the loop beside the stall's tile (16, 11).
    EntityMoveTo(m_guest, T(16) + 16, T(10) + 16, kBase * 8);
    m_guest->person.tileX = static_cast<int16_t>(T(16));
    m_guest->person.tileY = static_cast<int16_t>(T(10));
    m_guest->person.tileHeight = kBase;
    RideRecord& stall = g_ParkState.park.rides[1];
    for (const Case& c : cases) {
        std::memset(g_ParkState.expenditure, 0, sizeof g_ParkState.expenditure);
        stall.type = c.type;
        stall.price = 15;
        stall.totalCustomers = 0;
        stall.satisfaction = kRideFigureNone;
        const int32_t profit = stall.totalProfit;
        EntityPerson& p = m_guest->person;
        p.state = kStateWalking;
        p.goalRide = 1;
        p.itemsCarried = 0;
        p.cash = 1000;
        c.want(p);
        ASSERT_TRUE(GuestTryStallsAround(*m_guest)) << c.what;
        EXPECT_NE(p.itemsCarried & 1u << c.item, 0u) << c.what;
        EXPECT_EQ(p.cash, 1000 - 15) << c.what;
        EXPECT_EQ(g_ParkState.expenditure[0][c.sales], 15) << c.what;
        EXPECT_EQ(g_ParkState.expenditure[0][c.stock], -ItemRowGet(c.item).cost) << c.what;
        EXPECT_EQ(stall.totalCustomers, 1u) << c.what;
        EXPECT_EQ(stall.totalProfit - profit, 15 - ItemRowGet(c.item).cost) << c.what;
        EXPECT_NE(stall.satisfaction, kRideFigureNone) << c.what;
        EXPECT_EQ(p.lost, 0) << c.what;
        // Once it has its item (or its need is met) it buys no more.
        p.state = kStateWalking;
        EXPECT_FALSE(GuestTryStallsAround(*m_guest)) << c.what;
        // A food or a drink is eaten up by the time its litter falls; the rest is kept.
        for (int step = 0; step < 8 && p.litterCountdown != 0; ++step)
            GuestNeedsStep(*m_guest);
        EXPECT_EQ(p.litterCountdown, 0) << c.what;
        EXPECT_EQ((p.itemsCarried & 1u << c.item) != 0, c.kept) << c.what;
    }
}

// A ride its customers like and many ride draws three times the guests of
// one that nobody likes and few ride.
TEST_F(GuestStateTest, TheRidesSatisfactionAndPopularityDrawTheGuests)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    const auto chosen = [&](uint8_t satisfaction, uint8_t popularity) {
        ride.satisfaction = satisfaction;
        ride.popularity = popularity;
        GuestRidesPrepare();
        int count = 0;
        for (int i = 0; i < 6000; ++i) {
            m_guest->person.goalRide = kNoRide;
            GuestChooseGoal(*m_guest);
            count += m_guest->person.goalRide == 0;
        }
        return count;
    };
    const int liked = chosen(20, 25);
    const int disliked = chosen(0, 0);
    EXPECT_GT(disliked, 0);
    EXPECT_GT(liked, 2 * disliked) << liked << " against " << disliked;
    EXPECT_LT(liked, 4 * disliked) << liked << " against " << disliked;
}

TEST_F(GuestStateTest, ABrokenRideTurnsTheQueueAway)
{
    ASSERT_GE(RunUntil(kStateQueuing, 64), 0);
    g_ParkState.park.rides[0].lifecycleFlags |= kRideFlagBrokenDown;
    ASSERT_GE(RunUntil(kStateWalking, 200), 0);
    EXPECT_EQ(g_ParkState.park.rides[0].stationQueueLengths[0], 0);
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtBrokenDown);
}

TEST_F(GuestStateTest, ARideBrokenAtTheEntranceSendsTheGuestBackOut)
{
    ASSERT_GE(RunUntil(kStateQueuing, 64), 0);
    for (int t = 0; t < 400 && m_guest->person.tileX != T(23); ++t)
        Tick(0);
    ASSERT_EQ(m_guest->person.tileX, T(23)) << "heading onto the entrance";
    g_ParkState.park.rides[0].lifecycleFlags |= kRideFlagBrokenDown;
    ASSERT_GE(RunUntil(kStateWalking, 64), 0);
    for (int t = 0; t < 200; ++t)
        Tick(0);
    EXPECT_LT(m_guest->person.tileX, T(23)) << "walked back out through the queue";
}

// Enough for a meal at the stall (15) but not for the ride (20).
TEST_F(GuestStateTest, TooLittleMoneyForTheRide)
{
    m_guest->person.cash = 16;
    ASSERT_GE(RunUntil(kStateQueuing, 64), 0);
    ASSERT_GE(RunUntil(kStateWalking, 200), 0);
    EXPECT_EQ(m_guest->person.ridesRidden, 0);
    EXPECT_EQ(m_guest->person.cash, 16);
}

TEST_F(GuestStateTest, AnUnhappyGuestLeavesThroughTheGate)
{
    m_guest->person.goalRide = kNoRide;
    m_guest->person.happiness = 10;
    ASSERT_GE(RunUntil(kStateLeavingPark, 64), 0);
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtGoHome);
    for (int t = 0; t < 4000 && g_ParkState.guestsInPark != 0; ++t)
        Tick(0);
    EXPECT_EQ(g_ParkState.guestsInPark, 0);
    EXPECT_EQ(CountPersons(0), 0);
}

// Leaving guests find the gate by the paths, not as the crow flies: a spur
// off the way out whose dead end lies beside the gate holds nobody. The way
// out runs from the top of a north-south stretch at x 16 down to y 12 and
// west to the gate (9,12); the spur leaves it at (16,7), runs west and ends
// at (10,10), two tiles from the gate.
// Guests set down on their way, each on a tile heading one way.
class WayTest : public PeopleTest {
protected:
    struct Start {
        int tx, ty, direction;
    };
    template <size_t N>
    static void Place(const Start (&starts)[N], uint8_t state)
    {
        for (const Start& s : starts) {
            Entity* guest = GuestCreateAt(T(s.tx) + 16, T(s.ty) + 16, kBase * 8);
            ASSERT_NE(guest, nullptr);
            guest->person.direction = static_cast<uint8_t>(s.direction);
            if (state != kStateEnteringPark) {
                guest->person.outsidePark = 0;
                guest->person.state = state;
            }
        }
    }
};

class LeaverTest : public WayTest {
protected:
    // The layout, with or without the tile that joins the way out to the gate.
    static void Lay(bool joined)
    {
        ASSERT_EQ(Run(kCommandPlaceParkEntrance, T(9), T(12), kCommandFlagApply, kBase / 2, 0), 0);
        for (int tx = joined ? 10 : 11; tx <= 16; ++tx)
            Path(tx, 12);
        for (int ty = 4; ty <= 11; ++ty)
            Path(16, ty);
        for (int tx = 10; tx <= 15; ++tx)
            Path(tx, 7);
        for (int ty = 8; ty <= 10; ++ty)
            Path(10, ty);
    }
    static void PlaceLeavers()
    {
        const Start starts[] = {
            {16, 5, 3},  // heading away from the gate, up to the top of the stretch
            {16, 6, 1},  // heading down onto the spur's junction
            {13, 7, 0},  // on the spur, heading for its dead end
            {10, 10, 1}, // in the dead end itself
            {11, 12, 2}, // near the gate, heading away from it
        };
        ASSERT_NO_FATAL_FAILURE(Place(starts, kStateLeavingPark));
        g_ParkState.guestsHeadingForPark = 0;
        g_ParkState.guestsInPark = static_cast<uint16_t>(std::size(starts));
    }
    // Ticks until the park is empty, at most limit; the ticks run.
    static int RunUntilEmpty(int limit)
    {
        int t = 0;
        for (; t < limit && g_ParkState.guestsInPark != 0; ++t)
            Tick(0);
        return t;
    }
};

TEST_F(LeaverTest, LeavingGuestsFindTheGatePastADeadEndBesideIt)
{
    Lay(true);
    PlaceLeavers();
    // The longest way, from the spur into its dead end and back out, is 27 tiles of 32 steps.
    const int t = RunUntilEmpty(1200);
    EXPECT_EQ(g_ParkState.guestsInPark, 0) << "after " << t << " ticks";
    EXPECT_EQ(CountPersons(0), 0);
}

// Cut off from the gate, leavers walk on; once the way is joined they find it.
TEST_F(LeaverTest, LeaversCutOffFromTheGateLeaveOnceTheWayIsJoined)
{
    Lay(false);
    PlaceLeavers();
    RunUntilEmpty(2000);
    EXPECT_EQ(CountPersons(0), 5);
    Path(10, 12);
    const int t = RunUntilEmpty(2400);
    EXPECT_EQ(g_ParkState.guestsInPark, 0) << "after " << t << " ticks";
    EXPECT_EQ(CountPersons(0), 0);
}

// Guests on their way in, outside the gate at (9,12): the road comes down
// x=3 from the map's top and turns east along y=12 to the gate; a spur off
// it at (3,7) runs east along y=7 and down x=8 to a dead end at (8,10), two
// tiles from the gate's front and nearer it than the road's turn.
class EntererTest : public WayTest {
protected:
    static void Lay()
    {
        ASSERT_EQ(Run(kCommandPlaceParkEntrance, T(9), T(12), kCommandFlagApply, kBase / 2, 0), 0);
        for (int ty = 2; ty <= 12; ++ty)
            Path(3, ty);
        for (int tx = 4; tx <= 8; ++tx) {
            Path(tx, 12);
            Path(tx, 7);
        }
        for (int ty = 8; ty <= 10; ++ty)
            Path(8, ty);
    }
    static int PlaceEnterers()
    {
        const Start starts[] = {
            {3, 2, 1},  // where the road comes in, heading down it
            {3, 6, 1},  // heading down onto the spur's junction
            {5, 7, 2},  // on the spur, heading for its dead end
            {8, 10, 1}, // in the dead end itself
            {5, 12, 0}, // near the gate, heading away from it
        };
        Place(starts, kStateEnteringPark);
        return static_cast<int>(std::size(starts));
    }
};

// The crow's way leads into the spur and holds a guest there, turning back
// and forth between the spur's corner and its dead end.
TEST_F(EntererTest, GuestsOnTheirWayInFindTheGatePastADeadEndBesideIt)
{
    Lay();
    const int count = PlaceEnterers();
    ASSERT_EQ(g_ParkState.guestsHeadingForPark, count);
    // The longest way, from the road's top into the dead end and back to the gate, is 28 tiles.
    int t = 0;
    for (; t < 1600 && g_ParkState.guestsHeadingForPark != 0; ++t)
        Tick(0);
    EXPECT_EQ(g_ParkState.guestsHeadingForPark, 0) << "after " << t << " ticks";
    EXPECT_EQ(g_ParkState.guestsInPark, count);
}

// A hungry guest on the far side of a loop from the stall it wants: the
// stall stands by the loop's near side, and no path crosses the loop, so
// heading for it as the crow flies leads nowhere (it turns back and forth on
// the far side). Long on its way, the guest takes the way round by the paths
// and buys.
TEST_F(PeopleTest, AGuestLongOnItsWayTakesTheWayRoundALoopToItsStall)
{
    ASSERT_EQ(Run(kCommandPlaceParkEntrance, T(9), T(12), kCommandFlagApply, kBase / 2, 0), 0);
    for (int tx = 10; tx <= 30; ++tx)
        Path(tx, 12);
    for (int tx = 14; tx <= 30; ++tx)
        Path(tx, 18);
    for (int ty = 13; ty <= 17; ++ty) {
        Path(14, ty);
        Path(30, ty);
    }
    StallAt(1, 28, 15, 22, 11);
    Entity* guest = HungryGuestAt(22, 18);
    ASSERT_NE(guest, nullptr);
    EntityPerson& p = guest->person;
    p.goalRide = 1;
    g_ParkState.guestsHeadingForPark = 0;
    g_ParkState.guestsInPark = 1;
    GuestRidesPrepare();
    // 48 tile centres of 32 steps before it no longer trusts its heading,
    // then some 25 tiles round.
    int t = 0;
    for (; t < 3000 && p.cashSpent == 0; ++t)
        Tick(0);
    EXPECT_GT(p.cashSpent, 0) << "no purchase after " << t << " ticks";
}

// Hungry guests on a long path; the nearest food stall has a path beside it
// that does not join theirs, a farther one stands by their path. Long on
// their way to the near one, they find no way to it and give it up; they do
// not choose it again soon, and buy at the far one.
TEST_F(PeopleTest, GuestsWhoFindNoWayToAStallBuyAtOneTheyCanReach)
{
    ASSERT_EQ(Run(kCommandPlaceParkEntrance, T(9), T(12), kCommandFlagApply, kBase / 2, 0), 0);
    for (int tx = 10; tx <= 30; ++tx)
        Path(tx, 12);
    // The near stall's side path ends against the corner of a spur off the
    // long path: the two touch only at a corner, so they do not join.
    Path(24, 10);
    Path(23, 11);
    const RideRecord& nearStall = StallAt(1, 28, 15, 24, 9);
    StallAt(2, 28, 15, 11, 13);
    std::vector<Entity*> guests;
    for (int i = 0; i < 4; ++i) {
        Entity* guest = HungryGuestAt(22 + 2 * i, 12);
        ASSERT_NE(guest, nullptr);
        guest->person.cash = 1000;
        guest->person.energy = 255;
        guest->person.happiness = 200;
        guests.push_back(guest);
    }
    g_ParkState.guestsHeadingForPark = 0;
    g_ParkState.guestsInPark = static_cast<uint16_t>(guests.size());
    // Each guest heads for the near stall once, some 48 tile centres, then
    // walks about 15 tiles to the far one. Giving the near one up, it says
    // that it cannot find it.
    std::vector<int> headingNear(guests.size(), 0);
    int gaveUp = 0;
    int saidSo = 0;
    int t = 0;
    const auto allFed = [&] {
        return std::all_of(guests.begin(), guests.end(), [](const Entity* g) { return g->person.foodBought > 0; });
    };
    for (; t < 6000 && !allFed(); ++t) {
        const std::vector<uint8_t> goals = GoalsOf(guests);
        Tick(0);
        for (size_t i = 0; i < guests.size(); ++i) {
            const EntityPerson& p = guests[i]->person;
            headingNear[i] += p.goalRide == 1 && p.foodBought == 0;
            if (goals[i] == 1 && p.goalRide != 1 && p.foodBought == 0) {
                ++gaveUp;
                saidSo += p.thoughtKind == kThoughtCantFind && p.thoughtArgument == 1;
            }
        }
    }
    EXPECT_TRUE(allFed()) << "not all fed after " << t << " ticks";
    EXPECT_EQ(nearStall.totalCustomers, 0u);
    EXPECT_GT(gaveUp, 0);
    EXPECT_EQ(saidSo, gaveUp);
    for (size_t i = 0; i < guests.size(); ++i)
        EXPECT_LT(headingNear[i], 2500) << "ticks guest " << i << " headed for the stall it cannot reach";
}

// A content guest with money and strength left stays twelve months (a cash machine
// doubles its money): its visit ends after 1,536 needs steps and up to 255
// more, its own share by its number.
TEST_F(GuestStateTest, AVisitEndsWhenItsTimeRunsOut)
{
    EntityPerson& p = m_guest->person;
    p.cash = 500;
    p.energy = 200;
    p.happiness = 150;
    GuestRidesPrepare();
    const int own = m_guest->index & 255;
    const struct {
        int steps;
        bool leaves;
    } cases[] = {{1200, false}, {1535 + own, false}, {1536 + own, true}, {1800, true}};
    for (const auto& c : cases) {
        p.timeInPark = static_cast<uint16_t>(c.steps);
        EXPECT_EQ(GuestWantsToLeave(*m_guest), c.leaves) << c.steps << " steps";
    }
}

// What a needs step does to a guest's strength: on foot it tires a point
// every eighth step; riding or sitting after buying gives a point back a
// step; a tired guest walking over a whole bench rests there, a rested one
// walks on by, and a broken bench or a lamp gives no rest.
TEST_F(GuestStateTest, GuestsTireOnFootAndRestOnRidesAndBenches)
{
    MapElement* path = MapTileFind(T(20), T(12), [](const MapElement& m) {
        return m.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(path, nullptr);
    const PathAdditionObject kept[2] = {g_aPathAdditionObjects[0], g_aPathAdditionObjects[1]};
    g_aPathAdditionObjects[0] = {true, 0, 0, 0, 2, 200, 255}; // a bench
    g_aPathAdditionObjects[1] = {true, 0, 0, 0, 0, 100, 255}; // a lamp
    enum Item { kNone, kBench, kBrokenBench, kLamp };
    const struct {
        uint8_t state;
        Item item;
        uint8_t energy;
        int steps;
        int expected;
    } cases[] = {
        {kStateWalking, kNone, 200, 16, 198},
        {kStateQueuing, kNone, 200, 16, 198},
        {kStateOnRide, kNone, 200, 4, 204},
        {kStateBuying, kNone, 200, 4, 204},
        {kStateWalking, kBench, 100, 1, 116},
        {kStateWalking, kBench, 159, 1, 175},
        {kStateWalking, kBench, 160, 8, 159},
        {kStateWalking, kBrokenBench, 100, 8, 99},
        {kStateWalking, kLamp, 100, 8, 99},
    };
    EntityPerson& p = m_guest->person;
    for (const auto& c : cases) {
        path->data[1] = static_cast<uint8_t>((path->data[1] & 0xF0) | (c.item == kNone ? 0 : c.item == kLamp ? 2 : 1));
        path->flags = static_cast<uint8_t>((path->flags & ~kPathFlagAdditionBroken) |
                                           (c.item == kBrokenBench ? kPathFlagAdditionBroken : 0));
        p.state = c.state;
        p.energy = c.energy;
        p.timeInPark = 0;
        for (int i = 0; i < c.steps; ++i)
            GuestNeedsStep(*m_guest);
        EXPECT_EQ(p.energy, c.expected) << "state " << int{c.state} << " item " << c.item << " energy "
                                        << int{c.energy};
    }
    g_aPathAdditionObjects[0] = kept[0];
    g_aPathAdditionObjects[1] = kept[1];
}

// A guest goes home when what it has left pays for no open ride, meal or
// drink (the fixture's ride costs 20, its food stall 15; the toilets' 5
// keep no one in the park) and it cannot take out more.
TEST_F(GuestStateTest, AGuestWithTooLittleForAnythingGoesHome)
{
    struct Case {
        int32_t cash;
        bool machine;    // an open cash machine, not used yet this visit
        bool noMoney;    // a park without money
        bool stallClosed;
        bool leaves;
    } cases[] = {
        {0, false, false, false, true},
        {14, false, false, false, true},
        {15, false, false, false, false},
        {14, true, false, false, false},
        {0, true, false, false, false},
        {0, false, true, false, false},
        {16, false, false, true, true}, // the ride's 20 is now the cheapest
    };
    // The cash machine stands beside the path, next to the toilets.
    Put(T(17), T(13), MapElementType::Track, kBase, kBase + 4, 0x0F, 0)->track.rideIndex = 3;
    for (const Case& c : cases) {
        EntityPerson& p = m_guest->person;
        p.cash = c.cash;
        g_uParkFlags = kParkFlagOpen | (c.noMoney ? kParkFlagNoMoney : 0);
        RideRecord& third = g_ParkState.park.rides[3];
        third = g_ParkState.park.rides[2];
        third.stationStarts[0] = RidePackTile(17, 13);
        third.type = c.machine ? 45 : kRideTypeNull;
        g_ParkState.park.rides[1].status = c.stallClosed ? kRideStatusClosed : kRideStatusOpen;
        GuestRidesPrepare();
        EXPECT_EQ(GuestOutOfMoney(p), c.leaves) << c.cash << (c.machine ? " with a cash machine" : "")
                                                << (c.noMoney ? " in a park without money" : "")
                                                << (c.stallClosed ? " with the stall closed" : "");
        EXPECT_EQ(GuestWantsToLeave(*m_guest), c.leaves) << c.cash;
    }
}

// Going home for want of money, the guest thinks it has spent it all first.
TEST_F(GuestStateTest, AGuestOutOfMoneySaysSoAsItLeaves)
{
    m_guest->person.goalRide = kNoRide;
    m_guest->person.cash = 10;
    ASSERT_GE(RunUntil(kStateLeavingPark, 64), 0);
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtGoHome);
    EXPECT_EQ(m_guest->person.olderThoughts[0][0], kThoughtNoMoney);
}

TEST_F(GuestStateTest, ThoughtsAgeAndShiftDown)
{
    GuestThink(*m_guest, kThoughtHungry, 0);
    GuestThink(*m_guest, kThoughtThirsty, 0);
    GuestThink(*m_guest, kThoughtThirsty, 0); // the same again: no news
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtThirsty);
    EXPECT_EQ(m_guest->person.olderThoughts[0][0], kThoughtHungry);
    EXPECT_EQ(m_guest->person.olderThoughts[1][0], kThoughtNone);
    EXPECT_EQ(PeepGetThoughtText(m_guest, 1), 1480 + kThoughtThirsty);
    for (int i = 0; i < 6; ++i)
        GuestNeedsStep(*m_guest);
    EXPECT_EQ(PeepGetThoughtText(m_guest, 1) == 0 || m_guest->person.thoughtAge <= 5, true);
}

TEST_F(GuestStateTest, StatusTexts)
{
    struct Case {
        uint8_t state;
        uint16_t text;
    };
    const Case cases[] = {{kStateEnteringPark, 121}, {kStateLeavingPark, 122}, {kStateQueuing, 123},
                          {kStateOnRide, 124},       {kStateLeavingRide, 125}, {kStateWalking, 126}};
    for (const Case& c : cases) {
        m_guest->person.state = c.state;
        m_guest->person.currentRide = 0;
        EXPECT_EQ(PeepGetStatusText(m_guest), c.text) << int(c.state);
    }
    m_guest->person.goalRide = kNoRide;
    m_guest->person.state = kStateWalking;
    EXPECT_EQ(PeepGetStatusText(m_guest), 120);
    m_guest->person.happiness = 255;
    EXPECT_EQ(PeepGetMoodFace(m_guest), 0);
    m_guest->person.happiness = 0;
    EXPECT_EQ(PeepGetMoodFace(m_guest), 12);
}

// Four guests put on one spot at the start of the queue walk it in a line,
// each keeping its distance to the one ahead, and all of them get to ride.
TEST_F(PeopleTest, QueuingGuestsKeepTheirDistance)
{
    BuildPark();
    Entity* guests[4];
    for (Entity*& guest : guests) {
        guest = GuestCreateAt(T(21) + 2, T(12) + 16, kBase * 8);
        ASSERT_NE(guest, nullptr);
        EntityPerson& p = guest->person;
        p.outsidePark = 0;
        p.direction = 2;
        p.destinationX = static_cast<int16_t>(T(21) + 16);
        GuestJoinQueue(*guest, 0, 0);
    }
    int minGap = 1000;
    for (int t = 0; t < 600; ++t) {
        Tick(0);
        if (t < 40)
            continue;
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const Entity& ga = *guests[a];
                const Entity& gb = *guests[b];
                if (ga.person.state != kStateQueuing || gb.person.state != kStateQueuing)
                    continue;
                minGap = std::min(minGap, std::max(std::abs(ga.x - gb.x), std::abs(ga.y - gb.y)));
            }
    }
    EXPECT_GE(minGap, 10) << "a line, not a crowd";
    EXPECT_LT(minGap, 1000) << "they stood in the queue together";
    for (const Entity* guest : guests)
        EXPECT_EQ(guest->person.ridesRidden + (guest->person.state == kStateOnRide ? 1 : 0) > 0, true);
}

// Guests stepping off the path straight onto a ride's entrance, or into its
// queue, are in the line from the tile's edge: they wait one behind another
// (those held back on the way onto the entrance waiting for a seat where
// they stand), not all on the entrance's centre. (The ride holds one guest
// at a time, and nothing here lets the first one go.)
TEST_F(PeopleTest, GuestsFromThePathLineUpForAnEntranceOrAQueue)
{
    BuildPark();
    RideRecord& single = OpenRide(3, kOccupantRideType, 10);
    ASSERT_EQ(PlaceDoorOfTracklessRide(16, 9, kCommandFlagApply, 3, 3, 0), 0) << g_uErrorMessageId;
    single.status = kRideStatusOpen;
    g_ParkState.park.rides[0].type = kOccupantRideType;
    for (const uint8_t ride : {uint8_t{3}, uint8_t{0}}) {
        std::vector<Entity*> guests;
        for (int i = 0; i < 5; ++i) {
            Entity* guest = GuestCreateAt(T(ride == 3 ? 13 + i : 20) + 16, T(ride == 3 ? 10 : 14 - i) + 16, kBase * 8);
            ASSERT_NE(guest, nullptr);
            guest->person.outsidePark = 0;
            guest->person.state = kStateWalking;
            guest->person.goalRide = ride;
            guest->person.direction = ride == 3 ? 2 : 3;
            guests.push_back(guest);
        }
        int minGap = 1000;
        int waiting = 0;
        for (int t = 0; t < 900; ++t) {
            Tick(0);
            waiting = 0;
            for (size_t a = 0; a < guests.size(); ++a) {
                const Entity& ga = *guests[a];
                const bool inLine = ga.person.state == kStateQueuing || ga.person.state == kStateEnteringRide;
                waiting += inLine && ga.x != kEntityLocationNull;
                for (size_t b = a + 1; b < guests.size() && inLine && t > 300; ++b) {
                    const Entity& gb = *guests[b];
                    if (gb.person.state == kStateQueuing || gb.person.state == kStateEnteringRide)
                        minGap = std::min(minGap, std::max(std::abs(ga.x - gb.x), std::abs(ga.y - gb.y)));
                }
            }
        }
        EXPECT_GE(waiting, 3) << "ride " << int{ride} << ": a line behind the guest on the ride";
        EXPECT_GE(minGap, 10) << "ride " << int{ride} << ": one behind another, not on one spot";
        for (Entity* guest : guests)
            GuestRemove(*guest);
    }
}

// A crowd for a ride whose line soon fills to the queue's mouth (the ride
// holds one guest and nothing lets it go): those who find it full turn back
// thinking the line too long, do not make for the same line again while the
// thought is fresh, and when they grow hungry find the stall along the loop.
TEST_F(PeopleTest, GuestsTurnedAwayByAFullLineGoElsewhereAndFindTheStall)
{
    BuildPark();
    g_ParkState.park.rides[0].type = kOccupantRideType;
    std::vector<Entity*> guests;
    for (int i = 0; i < 10; ++i) {
        Entity* guest = WalkingGuestAt(20, 14 - i % 5, 3, 0);
        ASSERT_NE(guest, nullptr);
        EntityPerson& p = guest->person;
        p.hunger = 110; // hungry enough for the stall after about a thousand ticks
        guests.push_back(guest);
    }
    g_ParkState.guestsInPark = static_cast<uint16_t>(guests.size());
    // A guest's first turning away: the tick, or -1 before it.
    std::vector<int> turnedAt(guests.size(), -1);
    int backToTheLine = 0;
    int thought = 0;
    constexpr int kAtOnce = 1000; // ticks after turning away
    for (int t = 0; t < 3000; ++t) {
        const std::vector<uint8_t> goals = GoalsOf(guests);
        Tick(0);
        for (size_t i = 0; i < guests.size(); ++i) {
            const EntityPerson& p = guests[i]->person;
            if (turnedAt[i] >= 0 && t - turnedAt[i] < kAtOnce && p.goalRide == 0)
                ++backToTheLine;
            if (turnedAt[i] < 0 && goals[i] == 0 && p.goalRide == kNoRide && p.state == kStateWalking) {
                turnedAt[i] = t;
                thought += p.thoughtKind == kThoughtLineTooLong && p.thoughtArgument == 0;
            }
        }
    }
    int turnedAway = 0;
    int fed = 0;
    for (size_t i = 0; i < guests.size(); ++i) {
        turnedAway += turnedAt[i] >= 0;
        fed += turnedAt[i] >= 0 && guests[i]->person.foodBought > 0;
    }
    EXPECT_GE(turnedAway, 3) << "the line holds only a few";
    EXPECT_EQ(thought, turnedAway) << "each thought the line too long";
    EXPECT_EQ(backToTheLine, 0) << "ticks a guest spent making for the full line again soon after it turned away";
    EXPECT_GT(fed, 0) << "a turned-away guest found the stall";
}

// Lines that do not move: one that leads nowhere (the queue's tile before
// the entrance is gone, a damaged park), where the guests in line stand for
// good, and one whose ride holds one guest at a time and nothing lets it go,
// where the guests waiting for a seat at the entrance wait on. Each guest
// leaves the line once its wait passes its patience (not at once), thinking
// it too long, and walks out onto the path; none makes for the ride again
// while that thought is fresh, and the station counts only those in line.
TEST_F(PeopleTest, GuestsGiveUpALineThatDoesNotMove)
{
    struct Case {
        const char* what;
        bool leadsNowhere;
        int onTheRide; // guests who never come back from the ride
    };
    const Case cases[] = {
        {"a queue that leads nowhere (its entrance is gone)", true, 0},
        {"a ride that lets no one go", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        BuildPark();
        RideRecord& ride = g_ParkState.park.rides[0];
        ride.type = kOccupantRideType;
        if (c.leadsNowhere) {
            MapElement* entrance = MapTileFind(T(23), T(12), [](const MapElement& m) {
                return m.GetType() == MapElementType::Entrance;
            });
            ASSERT_NE(entrance, nullptr);
            MapElementRemove(entrance);
        }
        std::vector<Entity*> guests;
        for (int i = 0; i < 5; ++i) {
            Entity* guest = WalkingGuestAt(20, 14 - i, 3, 0);
            ASSERT_NE(guest, nullptr);
            EntityPerson& p = guest->person;
            p.hunger = p.thirst = p.toilet = p.nausea = 0; // nothing calls them away
            guests.push_back(guest);
        }
        g_ParkState.guestsInPark = static_cast<uint16_t>(guests.size());
        constexpr int kTicks = 14000;
        constexpr int kAtOnce = 2000; // ticks after giving up: the thought is fresh
        std::vector<int> joinedAt(guests.size(), -1);
        std::vector<int> gaveUpAt(guests.size(), -1);
        int thought = 0;
        int backToTheLine = 0;
        int outOnThePath = 0;
        for (int t = 0; t < kTicks; ++t) {
            std::vector<uint8_t> before;
            for (const Entity* guest : guests)
                before.push_back(guest->person.state);
            Tick(0);
            for (size_t i = 0; i < guests.size(); ++i) {
                const EntityPerson& p = guests[i]->person;
                const bool waited = before[i] == kStateQueuing || before[i] == kStateEnteringRide;
                if (joinedAt[i] < 0 && p.state == kStateQueuing)
                    joinedAt[i] = t;
                if (gaveUpAt[i] < 0 && waited && p.state == kStateWalking) {
                    gaveUpAt[i] = t;
                    thought += p.thoughtKind == kThoughtLineTooLong && p.thoughtArgument == 0;
                }
                if (gaveUpAt[i] >= 0 && t - gaveUpAt[i] < kAtOnce && p.goalRide == 0)
                    ++backToTheLine;
                if (gaveUpAt[i] >= 0 && t == gaveUpAt[i] + kAtOnce) {
                    const MapElement* here = PersonCurrentElement(*guests[i]);
                    outOnThePath += here != nullptr && here->GetType() == MapElementType::Footpath && !PathIsQueue(*here);
                }
            }
        }
        int waitedInLine = 0;
        int gaveUp = 0;
        for (size_t i = 0; i < guests.size(); ++i) {
            if (joinedAt[i] < 0)
                continue;
            ++waitedInLine;
            gaveUp += gaveUpAt[i] >= 0;
            if (gaveUpAt[i] >= 0) {
                EXPECT_GE(gaveUpAt[i] - joinedAt[i], kQueueLong * kNeedsStepTicks) << "guest " << i << ": not at once";
            }
        }
        int stillInLine = 0;
        for (const Entity* guest : guests)
            stillInLine += guest->person.state == kStateQueuing;
        EXPECT_GE(waitedInLine, 2) << "a line formed";
        EXPECT_EQ(gaveUp, waitedInLine - c.onTheRide) << "all in line gave it up";
        EXPECT_EQ(thought, gaveUp) << "each thought the line too long";
        EXPECT_EQ(outOnThePath, gaveUp) << "each walked out of the queue onto the path";
        EXPECT_EQ(backToTheLine, 0) << "ticks a guest spent making for the ride again while its thought was fresh";
        EXPECT_EQ(ride.stationQueueLengths[0], stillInLine);
        for (Entity* guest : guests)
            GuestRemove(*guest);
    }
}

// A queue cut off from its ride's entrance names no ride: a guest with no
// goal walks over it and out again, rather than join a line for no ride,
// which never moves.
TEST_F(PeopleTest, AGuestWithNoGoalDoesNotJoinAQueueForNoRide)
{
    BuildPark();
    ASSERT_NE(Run(kCommandRemoveFootpath, T(22), T(12), kCommandFlagApply, kBase, 0, 0, 0), g_iMoneyFail);
    const MapElement* queue = MapTileFind(T(21), T(12), [](const MapElement& m) {
        return m.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(queue, nullptr);
    ASSERT_TRUE(PathIsQueue(*queue));
    ASSERT_EQ(queue->data[3], kNoRide) << "cut off, the queue names no ride";
    Entity* guest = WalkingGuestAt(21, 12, 0);
    ASSERT_NE(guest, nullptr);
    EntityPerson& p = guest->person;
    g_ParkState.guestsInPark = 1;
    for (int t = 0; t < 200; ++t) {
        Tick(0);
        ASSERT_NE(p.state, kStateQueuing) << "tick " << t;
    }
}

// Nor does a guest with no goal step onto such a queue from the path beside
// it: wandering past its mouth, it takes the path's other ways. Guests start
// on the loop's east side, at the mouth and a tile either side of it, facing
// each way along it.
TEST_F(PeopleTest, AGuestWithNoGoalWalksPastTheMouthOfAQueueForNoRide)
{
    BuildPark();
    ASSERT_NE(Run(kCommandRemoveFootpath, T(22), T(12), kCommandFlagApply, kBase, 0, 0, 0), g_iMoneyFail);
    const MapElement* queue = MapTileFind(T(21), T(12), [](const MapElement& m) {
        return m.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->data[3], kNoRide);
    ASSERT_NE(PathEdges(*queue) & 0x01, 0) << "the queue's mouth opens onto the loop";
    struct Start {
        int ty;
        uint8_t direction;
    };
    const Start starts[] = {
        {12, 1}, // at the mouth, heading north
        {12, 3}, // at the mouth, heading south
        {11, 3}, // north of it, heading south past it
        {13, 1}, // south of it, heading north past it
    };
    std::vector<Entity*> guests;
    for (int copy = 0; copy < 3; ++copy)
        for (const Start& start : starts) {
            Entity* guest = GuestCreateAt(T(20) + 16, T(start.ty) + 16, kBase * 8);
            ASSERT_NE(guest, nullptr);
            EntityPerson& p = guest->person;
            p.outsidePark = 0;
            p.state = kStateWalking;
            p.goalRide = kNoRide;
            p.direction = start.direction;
            p.timeInPark = 100;
            p.hunger = p.thirst = p.toilet = p.nausea = 0;
            guests.push_back(guest);
        }
    g_ParkState.guestsInPark = static_cast<uint16_t>(guests.size());
    int pastTheMouth = 0;
    for (int t = 0; t < 1500; ++t) {
        Tick(0);
        for (size_t i = 0; i < guests.size(); ++i) {
            const Entity& g = *guests[i];
            if (g.type != static_cast<uint8_t>(EntityType::Person) || g.person.goalRide != kNoRide)
                continue;
            ASSERT_FALSE(g.x >> 5 == 21 && g.y >> 5 == 12) << "guest " << i << " on the queue at tick " << t;
            pastTheMouth += g.x >> 5 == 20 && g.y >> 5 == 12;
        }
    }
    EXPECT_GT(pastTheMouth, 0) << "the guests walk by the mouth";
}

// The path commands release whoever stands still on the tile (a guest
// resting after buying, a handyman at work); a guest whose path is taken
// away steps onto the way beside it, lost, or, with none, goes home.
TEST_F(PeopleTest, GuestsOnAPathThatChangesOrGoesAreReleasedWithAWord)
{
    BuildPark();
    const auto guestAt = [](int tx, int ty) {
        Entity* guest = GuestCreateAt(T(tx) + 16, T(ty) + 16, kBase * 8);
        EXPECT_NE(guest, nullptr);
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        ++g_ParkState.guestsInPark;
        --g_ParkState.guestsHeadingForPark;
        return guest;
    };
    Entity* resting = guestAt(14, 10);
    resting->person.state = kStateBuying;
    resting->person.stateTimer = 500;
    Path(14, 10); // the same path placed again: a change
    EXPECT_EQ(resting->person.state, kStateWalking);
    EXPECT_EQ(resting->x, T(14) + 16);

    Entity* walking = guestAt(15, 10);
    ASSERT_NE(Run(kCommandRemoveFootpath, T(15), T(10), kCommandFlagApply, kBase, 0, 0, 0), g_iMoneyFail);
    for (int t = 0; t < 4; ++t)
        Tick(0);
    EXPECT_EQ(walking->type, static_cast<uint8_t>(EntityType::Person)) << "still in the park";
    EXPECT_EQ(walking->person.thoughtKind, kThoughtLost);
    EXPECT_NE(walking->person.tileX, T(15)) << "on the way beside it";

    // A path of its own: when it goes, the guest has nowhere to step.
    Path(5, 5);
    Entity* stranded = guestAt(5, 5);
    const int inPark = g_ParkState.guestsInPark;
    ASSERT_NE(Run(kCommandRemoveFootpath, T(5), T(5), kCommandFlagApply, kBase, 0, 0, 0), g_iMoneyFail);
    Tick(0);
    EXPECT_NE(stranded->type, static_cast<uint8_t>(EntityType::Person)) << "gone home";
    EXPECT_EQ(g_ParkState.guestsInPark, inPark - 1);
}

// A station's queue time is the wait of the guest who reached its front
// last, in minutes of play; nobody in the queue, none.
TEST_F(PeopleTest, AStationKeepsItsQueueTime)
{
    BuildPark();
    RideRecord& ride = g_ParkState.park.rides[0];
    Entity* first = GuestCreateAt(T(23) + 16, T(12) + 16, kBase * 8);
    Entity* second = GuestCreateAt(T(22) + 16, T(12) + 16, kBase * 8);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (Entity* guest : {first, second}) {
        guest->person.outsidePark = 0;
        GuestJoinQueue(*guest, 0, 0);
    }
    const MapElement* entrance = MapTileFind(T(23), T(12), [](const MapElement& m) {
        return m.GetType() == MapElementType::Entrance;
    });
    ASSERT_NE(entrance, nullptr);
    first->person.queueTime = 40; // needs steps of 128 ticks: 5,120 ticks, two minutes
    GuestArriveAtRide(*first, *entrance);
    EXPECT_EQ(ride.stationQueueTimes[0], 2);
    EXPECT_EQ(ride.stationQueueLengths[0], 1);
    second->person.queueTime = 10;
    GuestArriveAtRide(*second, *entrance);
    EXPECT_EQ(ride.stationQueueLengths[0], 0);
    EXPECT_EQ(ride.stationQueueTimes[0], 0) << "nobody waits";
}

// A queuing guest looks for the guest ahead only on the tile it stands on
// and the tile it heads for: one that held it back and has since stepped
// onto another tile holds it back no longer, however near it stays.
TEST_F(PeopleTest, AGuestAheadThatLeftTheTilesLookedAtNoLongerHoldsTheLineBack)
{
    BuildPark();
    const int32_t y = T(12) + 16;
    Entity* ahead = GuestCreateAt(T(21) + 3, y, kBase * 8);
    Entity* behind = GuestCreateAt(T(21) + 6, y, kBase * 8); // the newer guest runs first in a tick
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(behind, nullptr);
    for (Entity* guest : {ahead, behind}) {
        guest->person.outsidePark = 0;
        guest->person.destinationX = static_cast<int16_t>(T(21) + 1);
        GuestJoinQueue(*guest, 0, 0);
    }
    Tick(0);
    ASSERT_EQ(behind->x, T(21) + 6) << "held back by the guest three units ahead";
    ASSERT_EQ(ahead->x, T(21) + 2);

    // Over the tile edge, eight units ahead and walking on: on no tile the guest behind looks at.
    ahead->person.tileX = static_cast<int16_t>(T(20));
    ahead->person.destinationX = static_cast<int16_t>(T(20) + 16);
    EntityMoveTo(ahead, T(20) + 30, y, kBase * 8);
    Tick(0);
    EXPECT_EQ(behind->x, T(21) + 5);
    EXPECT_EQ(behind->person.state, kStateQueuing);
}

// Within the persons' pass a square holds a guest in line (other than the
// one asking) only where one marked it in this tick or the last, and only
// when the last pass ran the tick before with the same persons; outside a
// pass, after a gap, a change of the person list or a forgetting, every
// square may hold one.
TEST_F(PeopleTest, ASquareHoldsAGuestInLineOnlyWhereOneMarkedItLately)
{
    BuildPark();
    Entity* a = WalkingGuestAt(20, 12, 3, 0);
    Entity* b = WalkingGuestAt(20, 12, 3, 0);
    Entity* c = WalkingGuestAt(20, 12, 3, 0);
    ASSERT_NE(c, nullptr);
    const int32_t sx = T(20) + 16;
    const int32_t sy = T(12) + 16;
    const int32_t elsewhere = T(30) + 16;
    uint32_t tick = 1000;
    const auto pass = [&tick](uint32_t skip = 0) {
        GuestLinesPassEnd();
        tick += 1 + skip;
        g_uScenarioTicks = tick;
        GuestLinesPassBegin(tick);
    };
    g_uScenarioTicks = tick;
    GuestLinesPassBegin(tick);
    pass();
    GuestLineMark(*a);
    EXPECT_FALSE(GuestLineMayHoldOther(sx, sy, b->index)) << "a guest walking marks nothing";
    GuestJoinQueue(*a, 0, 0);
    const struct {
        int32_t x;
        uint16_t self;
        bool holds;
        const char* what;
    } marked[] = {
        {sx, a->index, false, "its own mark only"},
        {sx, b->index, true, "another's mark"},
        {elsewhere, b->index, false, "no mark"},
    };
    for (const auto& m : marked)
        EXPECT_EQ(GuestLineMayHoldOther(m.x, sy, m.self), m.holds) << m.what;
    pass();
    EXPECT_TRUE(GuestLineMayHoldOther(sx, sy, b->index)) << "a mark of the tick before";
    pass();
    EXPECT_FALSE(GuestLineMayHoldOther(sx, sy, b->index)) << "a mark two ticks old";

    // The latest mark of all but the last marker is kept.
    GuestJoinQueue(*b, 0, 0);
    GuestLineMark(*a);
    GuestJoinQueue(*c, 0, 0);
    for (const Entity* self : {a, b, c})
        EXPECT_TRUE(GuestLineMayHoldOther(sx, sy, self->index)) << "guest " << self->index;

    const struct {
        int skip;
        bool forget;
        bool newGuest;
        const char* what;
    } untrusted[] = {
        {1, false, false, "a tick passed over"},
        {0, true, false, "the persons forgotten"},
        {0, false, true, "a guest came between the passes"},
    };
    for (const auto& u : untrusted) {
        pass();
        pass();
        pass();
        ASSERT_FALSE(GuestLineMayHoldOther(elsewhere, sy, a->index)) << u.what << ": trusted before";
        GuestLinesPassEnd();
        if (u.forget)
            GuestLinesForget();
        if (u.newGuest) {
            ASSERT_NE(WalkingGuestAt(30, 12, 3), nullptr);
        }
        EXPECT_TRUE(GuestLineMayHoldOther(elsewhere, sy, a->index)) << u.what << ": outside a pass";
        tick += 1 + u.skip;
        g_uScenarioTicks = tick;
        GuestLinesPassBegin(tick);
        EXPECT_TRUE(GuestLineMayHoldOther(elsewhere, sy, a->index)) << u.what;
    }
    GuestLinesPassEnd();
    GuestLinesForget();
}

// The guest behind runs first in a tick. The one ahead on its square, set
// in line between two ticks, marked the square only in the tick before; it
// holds the guest behind back all the same (the one that held it back the
// tick before has left the line).
TEST_F(PeopleTest, AGuestInLineWaitsOnOneAheadThatMarkedItsSquareTheTickBefore)
{
    BuildPark();
    GuestLinesForget();
    Entity* ahead = GuestCreateAt(T(21) + 5, T(12) + 16, kBase * 8);
    Entity* behind = GuestCreateAt(T(21) + 8, T(12) + 16, kBase * 8);
    Entity* before = GuestCreateAt(T(21) + 6, T(12) + 16, kBase * 8);
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(behind, nullptr);
    ASSERT_NE(before, nullptr);
    for (Entity* guest : {ahead, behind, before}) {
        guest->person.outsidePark = 0;
        guest->person.destinationX = static_cast<int16_t>(T(21) + 1);
    }
    ahead->person.state = kStateBuying; // in no line yet
    ahead->person.stateTimer = 100;
    GuestJoinQueue(*behind, 0, 0);
    GuestJoinQueue(*before, 0, 0);
    Tick(0);
    ASSERT_EQ(behind->x, T(21) + 8) << "held back by the guest two units ahead";
    before->person.state = kStateBuying; // out of the line
    before->person.stateTimer = 100;
    GuestJoinQueue(*ahead, 0, 0);
    Tick(0);
    EXPECT_EQ(ahead->x, T(21) + 4);
    EXPECT_EQ(behind->x, T(21) + 8) << "held back by the guest three units ahead";
}

// The marks spare walks, not answers: a crowd that lines up from the path,
// fills the line to its mouth and turns away runs as it does when every
// pass walks every square.
TEST_F(PeopleTest, ACrowdAtALineRunsTheSameWhereTheMarksSpareTheWalks)
{
    BuildPark();
    g_ParkState.park.rides[0].type = kOccupantRideType;
    for (int i = 0; i < 24; ++i)
        ASSERT_NE(WalkingGuestAt(20, 14 - i % 5, 3, 0), nullptr);
    const std::vector<uint8_t> start = TakeBlock();
    int inLine = 0;
    for (int t = 0; t < 2500; ++t) {
        Tick(0);
        EntityListForEach(EntityList::Persons, [&inLine](const Entity& e) { inLine += IsGuest(e) && GuestInLine(e.person); });
    }
    EXPECT_GT(inLine, 2500 * 2) << "guest-ticks in line";
    const std::vector<uint8_t> marked = TakeBlock();
    PutBlock(start);
    for (int t = 0; t < 2500; ++t) {
        GuestLinesForget();
        Tick(0);
    }
    MapElementsCompact();
    EXPECT_EQ(FirstDifference(marked), marked.size());
}

// ---- Trails -------------------------------------------------------------------------------

TEST_F(GuestStateTest, TrailsRecordStepsAndClear)
{
    const PeepTrailRecord& trail = g_aPeepTrails[m_guest->index];
    for (int t = 0; t < 200; ++t)
        Tick(0);
    EXPECT_NE(trail.readIndex, trail.writeIndex);
    PersonSideRecordClear(m_guest);
    EXPECT_EQ(trail.readIndex, 0);
    EXPECT_EQ(trail.writeIndex, 0);
    EXPECT_EQ(trail.positions[0], 255) << "an emptied trail holds 255 in every position at once";
    EXPECT_EQ(trail.positions[kPeepTrailPositions - 1], 255);
    // A trail read from a file with stale positions behind equal indexes.
    g_aPeepTrails[7].readIndex = g_aPeepTrails[7].writeIndex = 3;
    g_aPeepTrails[7].positions[10] = 9;
    PeepTrailClearEmpty();
    EXPECT_EQ(g_aPeepTrails[7].positions[10], 255);
    PeepTrailClearAll();
    EXPECT_EQ(g_aPeepTrails[kPeepTrailRecords].readIndex, 255);
    PeepTrailStartAll();
    EXPECT_EQ(trail.readIndex, 0);
}

// ---- Determinism ---------------------------------------------------------------------------

// The tile pointers are rebuilt from the store's order, so a block copied
// before its store was compacted pointed the guests at the wrong elements:
// a run straight after building then differed from every later one.
TEST_F(PeopleTest, ARunStraightAfterBuildingMatchesARunFromACopy)
{
    BuildPark();
    const std::vector<uint8_t> start = TakeBlock();
    for (int t = 0; t < 6000; ++t)
        Tick();
    EXPECT_GT(g_ParkState.guestTotals[0], 10u) << "guests came in";
    const std::vector<uint8_t> first = TakeBlock();
    PutBlock(start);
    for (int t = 0; t < 6000; ++t)
        Tick();
    MapElementsCompact();
    EXPECT_EQ(FirstDifference(first), first.size());
}

TEST_F(PeopleTest, TwoRunsAndASaveInTheMiddleAgree)
{
    BuildPark();
    const std::vector<uint8_t> start = TakeBlock();
    PutBlock(start);
    for (int t = 0; t < 6000; ++t)
        Tick();
    const std::vector<uint8_t> first = TakeBlock();

    PutBlock(start);
    for (int t = 0; t < 6000; ++t)
        Tick();
    MapElementsCompact();
    EXPECT_EQ(FirstDifference(first), first.size()) << "a second run";

    // The same again, with the block taken out and put back in the middle, as a save and load do.
    PutBlock(start);
    for (int t = 0; t < 3000; ++t)
        Tick();
    const std::vector<uint8_t> saved = TakeBlock();
    std::memset(&g_ParkState, 0, sizeof g_ParkState);
    PutBlock(saved);
    for (int t = 0; t < 3000; ++t)
        Tick();
    MapElementsCompact();
    EXPECT_EQ(FirstDifference(first), first.size()) << "across a save";
}

// A guest walking between its events is stepped only where it is read: a
// run whose guests are read every tick (their places, as the windows ask,
// and the tile each is found on) and one read at uneven gaps find them at
// the same places, each found on the tile of its place, and both end as a
// run never read does.
TEST_F(PeopleTest, GuestsReadBetweenTheirEventsStandWhereTheirStepsPutThem)
{
    BuildPark();
    const std::vector<uint8_t> start = TakeBlock();
    constexpr int kTicks = 4000;
    for (int t = 0; t < kTicks; ++t)
        Tick(8192);
    const std::vector<uint8_t> unread = TakeBlock();

    struct Place {
        uint16_t index;
        int32_t x, y, z;
        bool operator==(const Place&) const = default;
    };
    const auto read = [] {
        std::vector<Place> places;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) {
            Place place{e.index, 0, 0, 0};
            PersonPositionGet(&e, &place.x, &place.y, &place.z);
            if (place.x != kEntityLocationNull) {
                EXPECT_TRUE(EntityTileAny(place.x, place.y, [&e](const Entity& other) { return &other == &e; }))
                    << "guest " << e.index << " is found on the tile of its place";
            }
            places.push_back(place);
        });
        return places;
    };
    std::vector<std::vector<Place>> everyTick;
    PutBlock(start);
    int walked = 0;
    for (int t = 0; t < kTicks; ++t) {
        Tick(8192);
        everyTick.push_back(read());
        if (t == 0)
            continue;
        std::vector<const Place*> before(kEntityPoolSize, nullptr);
        for (const Place& place : everyTick[everyTick.size() - 2])
            before[place.index] = &place;
        for (const Place& now : everyTick.back()) {
            const Place* was = before[now.index];
            if (was == nullptr || was->x == kEntityLocationNull || now.x == kEntityLocationNull)
                continue;
            // A step: a unit on an axis or on both (a move puts a guest anywhere).
            const int dx = std::abs(now.x - was->x), dy = std::abs(now.y - was->y);
            walked += dx + dy > 0 && dx <= 1 && dy <= 1;
        }
    }
    EXPECT_GT(walked, 20000) << "guests walked";
    MapElementsCompact();
    EXPECT_EQ(FirstDifference(unread), unread.size()) << "read every tick";

    PutBlock(start);
    for (int t = 0, next = 0; t < kTicks; ++t) {
        Tick(8192);
        if (t < next)
            continue;
        next = t + 1 + t % 13;
        ASSERT_EQ(read(), everyTick[t]) << "tick " << t;
    }
    MapElementsCompact();
    EXPECT_EQ(FirstDifference(unread), unread.size()) << "read at gaps";
}

// The crowd's sound asks where each guest is now without settling the
// guests' steps, and keeps a planned walker's answer while it is sure to
// hold. Over a run, read at uneven gaps so that planned walks and steps
// wait several ticks, with the view moved now and then, it counts what the
// walk over the settled rectangles counts, and every person's rectangle is
// the one the settle gives.
TEST_F(PeopleTest, TheCrowdsSoundHearsTheGuestsWhereTheirSettledStepsPutThem)
{
    BuildPark();
    const AudioViewState view = g_AudioView;
    g_AudioView = {};
    g_AudioView.width = 260; // at zoom 0 the sound's area is the view
    g_AudioView.height = 160;
    const auto held = [](const Entity& e) {
        return EntityScreenRectangle{e.screenLeft, e.screenTop, e.screenRight, e.screenBottom};
    };
    // The walk over settled guests: each in the list's order, up to the loudest.
    const auto settledCount = [&] {
        const AudioViewState& v = g_AudioView;
        int count = 0;
        EntityListAny(EntityList::Persons, [&](const Entity& e) {
            if (e.personType != 0 || e.screenLeft == kEntityLocationNull || e.screenRight < v.x
                || e.screenLeft > v.x + v.width || e.screenBottom < v.y || e.screenTop > v.y + v.height)
                return false;
            count += e.person.state == 6 ? 1 : 2;
            return count >= kAudioCrowdLoudest;
        });
        return count;
    };
    int loud = 0;  // readings of a crowd the sound plays
    int moved = 0; // rectangles the settle changed
    for (int tick = 1, next = 1; tick <= 6000; ++tick) {
        // The loop's west half and the path in, then a little to the east and back.
        g_AudioView.x = tick / 500 % 2 == 0 ? -200 : -150;
        g_AudioView.y = tick / 500 % 2 == 0 ? 200 : 210;
        Tick(8192);
        const int count = AudioCrowdCount(); // every tick, as the sound asks
        if (tick < next)
            continue;
        next = tick + 1 + tick % 11;
        std::vector<EntityScreenRectangle> now;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) { now.push_back(EntityScreenRectangleNow(e)); });
        std::vector<EntityScreenRectangle> before;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) { before.push_back(held(e)); });
        EntityStepsSettle();
        ASSERT_EQ(count, settledCount()) << "tick " << tick;
        loud += count > 11;
        size_t i = 0;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) {
            EXPECT_EQ(now[i], held(e)) << "tick " << tick << ", person " << e.index;
            moved += !(before[i] == held(e));
            ++i;
        });
    }
    EXPECT_GT(loud, 100);
    EXPECT_GT(moved, 1000);
    g_AudioView = view;
}

} // namespace

// A person repaints where it stands whenever what is drawn of it there
// changes (PersonPaint's image: its animation and frame, its heading, its
// colours): over a crowd's run, every person whose picture changed within a
// tick without a move finds its rectangle marked in the view by the tick.
// Walkers that take a new destination at a tile centre and walk on
// straight ahead show nothing new, which asks for no repaint.
TEST_F(PeopleTest, APersonRepaintsWhereItStandsWhenItsPictureChanges)
{
    BuildPark();
    const OneView oneView(ViewRecord{-8192, -8192, 16384, 16384, 0});

    struct Picture {
        int32_t x = kEntityLocationNull, y = 0, z = 0;
        int group = -1, frame = 0;
        uint8_t direction = 0, colour1 = 0, colour2 = 0;
        int16_t toX = 0, toY = 0;
        bool SameImage(const Picture& o) const
        {
            return group == o.group && frame == o.frame && direction == o.direction && colour1 == o.colour1
                   && colour2 == o.colour2;
        }
    };
    const auto pictures = [] {
        std::vector<Picture> all(kEntityPoolSize);
        EntityListForEach(EntityList::Persons, [&](const Entity& e) {
            Picture& picture = all[e.index];
            PersonPositionGet(&e, &picture.x, &picture.y, &picture.z); // settled, as a view reads it
            picture.group = PersonAnimationOf(e, &picture.frame);
            picture.direction = e.spriteDirection;
            picture.colour1 = e.person.colour1;
            picture.colour2 = e.person.colour2;
            picture.toX = e.person.destinationX;
            picture.toY = e.person.destinationY;
        });
        return all;
    };
    const auto dirty = [] {
        std::vector<bool> columns(kViewColumnCount);
        for (int column = 0; column < kViewColumnCount; ++column)
            columns[column] = ViewColumnIsDirty(0, column);
        return columns;
    };
    int changedInPlace = 0;
    int straightOn = 0;
    for (int t = 0; t < 3000; ++t) {
        const std::vector<Picture> before = pictures();
        ViewsDirtyClear();
        Tick(8192);
        const std::vector<bool> marked = dirty();
        const std::vector<Picture> after = pictures();
        for (size_t index = 0; index < kEntityPoolSize; ++index) {
            const Picture& was = before[index];
            const Picture& now = after[index];
            if (was.group < 0 || now.group < 0 || was.x == kEntityLocationNull || now.x != was.x || now.y != was.y
                || now.z != was.z || g_aEntities[index].screenLeft == kEntityLocationNull)
                continue;
            if (now.SameImage(was)) {
                straightOn += now.toX != was.toX || now.toY != was.toY;
                continue;
            }
            ++changedInPlace;
            ViewsDirtyClear();
            EntityInvalidate(g_aEntities[index]);
            const std::vector<bool> own = dirty();
            for (int column = 0; column < kViewColumnCount; ++column)
                ASSERT_TRUE(!own[column] || marked[column]) << "person " << index << " in tick " << t << ", column " << column;
        }
        ViewsDirtyClear();
    }
    EXPECT_GT(changedInPlace, 200) << "pictures changed where persons stood";
    EXPECT_GT(straightOn, 200) << "walkers took new destinations and walked on";
}
