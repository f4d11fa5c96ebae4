// Persons are painted from their animation group, frame and direction in
// their two clothing colours.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/world/entity.h"
#include "draw/element_paint.h"
#include "tests/draw/paint_fixture.h"

namespace {

class PersonPaintTest : public PaintFixture {};

// The animation group of the image a person is painted with.
uint32_t PaintedGroup(Entity& person)
{
    g_pLastPaintStruct = nullptr;
    PersonPaint(&person, 112, 0);
    if (g_pLastPaintStruct == nullptr)
        return UINT32_MAX;
    return (ImageIdIndex(g_pLastPaintStruct->imageId) - kPersonImageFirst) / kPersonImagesPerGroup;
}

TEST_F(PersonPaintTest, ImageOfGroupFrameAndDirection)
{
    Entity guest{};
    guest.type = static_cast<uint8_t>(EntityType::Person);
    guest.personType = 0;
    guest.x = 20; // (20 + 0) >> 2 = frame 5
    guest.y = 0;
    guest.person.colour1 = 3;
    guest.person.colour2 = 9;
    guest.person.state = 0;
    struct Case {
        int imageDirection;
        uint32_t index;
    };
    for (const Case& c : {Case{0, kPersonImageFirst + 20}, Case{8, kPersonImageFirst + 21}, Case{31, kPersonImageFirst + 23}}) {
        PersonPaint(&guest, 112, c.imageDirection);
        ASSERT_NE(g_pLastPaintStruct, nullptr);
        EXPECT_EQ(g_pLastPaintStruct->imageId, ImageIdWithColours(c.index, 3, 9)) << c.imageDirection;
    }
    guest.person.state = 8; // buying: standing still
    PersonPaint(&guest, 112, 0);
    EXPECT_EQ(ImageIdIndex(g_pLastPaintStruct->imageId), kPersonImageFirst + kPersonImagesPerGroup);
}

// A guest with an umbrella walks under it while it rains.
TEST_F(PersonPaintTest, UnderAnUmbrellaInTheRain)
{
    Entity guest{};
    guest.type = static_cast<uint8_t>(EntityType::Person);
    guest.person.itemsCarried = 1u << 4;
    struct Case {
        uint8_t rain;
        int group;
    };
    for (const Case c : {Case{0, kPersonGroupWalking}, Case{2, kPersonGroupUmbrella}}) {
        g_ParkState.park.weather.rainLevel = c.rain;
        EXPECT_EQ(PaintedGroup(guest), static_cast<uint32_t>(c.group));
    }
    g_ParkState.park.weather.rainLevel = 0;
}

// An entertainer shows its costume: per costume a walking and a performing group.
TEST_F(PersonPaintTest, AnEntertainerInItsCostume)
{
    Entity entertainer{};
    entertainer.type = static_cast<uint8_t>(EntityType::Person);
    entertainer.personType = 1;
    entertainer.person.staffType = 3;
    struct Case {
        uint8_t spriteType;
        uint8_t state;
        int group;
    };
    const Case cases[] = {{4, 5, 5}, {4, 18, 6}, {9, 5, 15}, {11, 18, 20}};
    for (const Case& c : cases) {
        entertainer.person.spriteType = c.spriteType;
        entertainer.person.state = c.state;
        EXPECT_EQ(PaintedGroup(entertainer), static_cast<uint32_t>(c.group)) << int(c.spriteType) << " " << int(c.state);
    }
}

// A walking guest shows what it feels, eats, drinks and carries: sick
// before all, then what it bought while it still eats or drinks it (the
// purchase its newest thought), then a balloon, then a hat.
TEST_F(PersonPaintTest, AGuestShowsWhatItFeelsEatsAndCarries)
{
    struct Case {
        uint8_t nausea, litterCountdown, thought, item;
        uint32_t items;
        int group;
    };
    constexpr uint8_t kDelicious = 63, kRefreshing = 64, kHot = 47;
    const Case cases[] = {
        {0, 0, 255, 0, 0, kPersonGroupWalking},
        {200, 2, kDelicious, 6, 1u << 0, kPersonGroupSick},                           // sick over all
        {0, 2, kDelicious, 6, 1u << 0, PersonEatingGroup(kPersonFoodBun)},     // a burger
        {0, 1, kDelicious, 8, 0, PersonEatingGroup(kPersonFoodCone)},          // ice cream
        {0, 1, kDelicious, 7, 0, PersonEatingGroup(kPersonFoodCarton)},        // fries
        {0, 1, kDelicious, 13, 0, PersonEatingGroup(kPersonFoodSlice)},        // pizza
        {0, 1, kDelicious, 200, 0, PersonEatingGroup(kPersonFoodBun)},         // a food of no look of its own
        {0, 1, kRefreshing, 5, 0, PersonEatingGroup(kPersonFoodCup)},          // a drink
        {0, 0, kDelicious, 6, 0, kPersonGroupWalking},                                // finished: wrapper dropped
        {0, 2, kHot, 6, 0, kPersonGroupWalking},                                      // another thought since
        {0, 0, 255, 0, 1u << 0, kPersonGroupBalloon},
        {0, 0, 255, 0, (1u << 0) | (1u << 18), kPersonGroupBalloon},
        {0, 0, 255, 0, 1u << 18, kPersonGroupHat},
    };
    for (const Case& c : cases) {
        Entity guest{};
        guest.type = static_cast<uint8_t>(EntityType::Person);
        guest.person.nausea = c.nausea;
        guest.person.litterCountdown = c.litterCountdown;
        guest.person.thoughtKind = c.thought;
        guest.person.thoughtArgument = c.item;
        guest.person.itemsCarried = c.items;
        EXPECT_EQ(PaintedGroup(guest), static_cast<uint32_t>(c.group))
            << int(c.nausea) << " " << int(c.litterCountdown) << " " << int(c.thought) << " " << int(c.item);
    }
}

// Staff show their work: a handyman by its task, a mechanic at a ride, a
// guard on its beat whether walking or waiting.
TEST_F(PersonPaintTest, StaffShowTheirWork)
{
    struct Case {
        uint8_t staffType, state, task, ride;
        int group;
    };
    constexpr uint8_t kWalking = 5, kWorking = 18, kNoRide = 255;
    const Case cases[] = {
        {0, kWalking, 0, kNoRide, kPersonGroupStaffWalking},
        {0, kWorking, 1, kNoRide, kPersonGroupStaffWorking}, // sweeping
        {0, kWorking, 2, kNoRide, kPersonGroupEmptyingBin},
        {0, kWorking, 3, kNoRide, kPersonGroupWatering},
        {0, kWorking, 4, kNoRide, kPersonGroupMowing},
        {0, kWorking, 0, kNoRide, kPersonGroupStaffWorking}, // waiting, broom in hand
        {1, kWalking, 0, 3, kPersonGroupStaffWalking},       // on its way to the ride
        {1, kWorking, 0, 3, kPersonGroupFixing},
        {1, kWorking, 0, kNoRide, kPersonGroupStaffWalking}, // waiting with nowhere to walk
        {2, kWalking, 0, kNoRide, kPersonGroupGuard},
        {2, kWorking, 0, kNoRide, kPersonGroupGuard},
    };
    for (const Case& c : cases) {
        Entity staff{};
        staff.type = static_cast<uint8_t>(EntityType::Person);
        staff.personType = 1;
        staff.person.staffType = c.staffType;
        staff.person.state = c.state;
        staff.person.subState = c.task;
        staff.person.staffTaskRide = c.ride;
        EXPECT_EQ(PaintedGroup(staff), static_cast<uint32_t>(c.group))
            << int(c.staffType) << " " << int(c.state) << " " << int(c.task);
    }
}

TEST_F(PersonPaintTest, NothingOffTheMap)
{
    Entity guest{};
    guest.type = static_cast<uint8_t>(EntityType::Person);
    guest.x = kEntityLocationNull;
    g_pLastPaintStruct = nullptr;
    PersonPaint(&guest, 0, 0);
    EXPECT_EQ(g_pLastPaintStruct, nullptr);
}

} // namespace
