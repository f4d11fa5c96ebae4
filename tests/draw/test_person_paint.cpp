// Persons are painted from their animation group, frame and direction in
// their two clothing colours.
#include <gtest/gtest.h>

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
