// Persons are painted from their animation group, frame and direction in
// their two clothing colours.
#include <gtest/gtest.h>

#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/world/entity.h"
#include "draw/element_paint.h"
#include "tests/draw/paint_fixture.h"

namespace {

class PersonPaintTest : public PaintFixture {};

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
        PersonPaint(&guest, 112, 0);
        const uint32_t index = ImageIdIndex(g_pLastPaintStruct->imageId);
        EXPECT_EQ((index - kPersonImageFirst) / kPersonImagesPerGroup, static_cast<uint32_t>(c.group));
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
        PersonPaint(&entertainer, 112, 0);
        ASSERT_NE(g_pLastPaintStruct, nullptr);
        const uint32_t index = ImageIdIndex(g_pLastPaintStruct->imageId);
        EXPECT_EQ((index - kPersonImageFirst) / kPersonImagesPerGroup, static_cast<uint32_t>(c.group))
            << int(c.spriteType) << " " << int(c.state);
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
