#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/base/screen_mode.h"
#include "core/sim/tick.h"
#include "core/world/land.h"
#include "draw/palette.h"
#include "draw/park_map.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "tests/draw/map_fixture.h"

namespace {

MapElement MakeTrack(uint8_t rideIndex)
{
    MapElement e = MakeElement(MapElementType::Track, 14);
    e.track.rideIndex = rideIndex;
    return e;
}

class ParkMap : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        PaletteResetWorking();
        m_savedHighlight = g_uMapHighlightFlags;
        m_savedScreenMode = g_bScreenMode;
        g_uMapHighlightFlags = 0;
        g_bScreenMode = kScreenModePark;
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
    }
    void TearDown() override
    {
        ParkMapTextureRelease();
        GameViewPresenter::Destroy();
        g_pViewportSet = nullptr;
        m_pViews.reset();
        g_uMapHighlightFlags = m_savedHighlight;
        g_bScreenMode = m_savedScreenMode;
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        MapFixture::TearDown();
    }

    // Every row of the picture drawn once.
    static void Redraw()
    {
        for (int frame = 0; frame < kParkMapSize / kParkMapRowsPerFrame; ++frame)
            ParkMapTextureUpdate();
    }
    static uint8_t At(int mx, int my) { return ParkMapImage()->m_pPixels[my * kParkMapSize + mx]; }
    // Both pixels of a tile in rotation 0 match.
    static uint8_t TileAt(int tileX, int tileY)
    {
        const int mx = 256 + tileY - tileX;
        const int my = 511 - tileX - tileY;
        EXPECT_EQ(At(mx, my), At(mx + 1, my)) << tileX << "," << tileY;
        return At(mx, my);
    }

    uint16_t m_savedHighlight = 0;
    uint8_t m_savedScreenMode = 0;
    std::unique_ptr<ViewportSet> m_pViews;
};

} // namespace

TEST_F(ParkMap, PointsOfTheMapViewGiveTilesForEveryRotation)
{
    SetTile(127, 127, {MakeSurface(14)});
    struct Case {
        int32_t x, y;
        float scale;
        int rotation;
        int32_t tileX, tileY, z;
        int found;                 // a point of the park
    };
    const Case cases[] = {
        // The view's centre shows picture point (256, 256).
        {88, 64, 1.0f, 0, 127, 127, 112, 1}, {88, 64, 1.0f, 1, 128, 127, 0, 1},
        {88, 64, 1.0f, 2, 128, 128, 0, 1},   {88, 64, 1.0f, 3, 127, 128, 0, 1},
        // (1 - 88) / 2 and (213 - 256) / 2 are truncated toward zero.
        {1, 0, 2.0f, 0, 164, 122, 0, 1},     {1, 0, 2.0f, 1, 133, 164, 0, 1},
        {1, 0, 2.0f, 2, 91, 133, 0, 1},      {1, 0, 2.0f, 3, 122, 91, 0, 1},
        // Far outside: clamped to the picture's corner, off the grid, z 0, and reported as no place.
        {-1000, 5000, 1.0f, 0, 128, -128, 0, 0},
    };
    g_uMapSize = kMapTilesPerSide;   // the whole grid: the view opens on the picture's middle
    ParkMapOpen(176, 128, 0.5f);     // scales 1 and 2: the picture shown as asked
    for (const Case& c : cases) {
        ParkMapSetScale(c.scale);
        g_aViews[0].rotation = static_cast<uint8_t>(c.rotation);
        int32_t x, y, z;
        EXPECT_EQ(ParkMapPointToWorld(c.x, c.y, &x, &y, &z), c.found) << c.x << " " << c.rotation;
        EXPECT_EQ(x, c.tileX * 32) << c.x << " " << c.rotation;
        EXPECT_EQ(y, c.tileY * 32) << c.x << " " << c.rotation;
        EXPECT_EQ(z, c.z) << c.x << " " << c.rotation;
    }
}

TEST_F(ParkMap, TheMostZoomShowsTheWholeLandWithTilesAtLeastTwoPixelsWide)
{
    struct Case {
        uint16_t mapSize;
        int32_t width, height;
        float base, asked;
        float shown;
    };
    const Case cases[] = {
        // A new scenario's 150 tiles in a window 720 pixels high: the land's
        // 300 rows would need 0.96; a tile stays two pixels wide.
        {150, 396, 288, 1.125f, 2.25f, 1.0f},
        {150, 396, 288, 1.125f, 1.125f, 0.5f},    // the least zoom: half of the most
        {150, 594, 432, 1.6875f, 3.375f, 1.44f},  // 1080 pixels high: the 300 rows fill the view's 432
        {256, 396, 288, 1.125f, 2.25f, 1.0f},
        {50, 396, 288, 1.125f, 2.25f, 2.25f},     // a small land: never larger than the window asks
    };
    for (const Case& c : cases) {
        g_uMapSize = c.mapSize;
        ParkMapOpen(c.width, c.height, c.base);
        EXPECT_FLOAT_EQ(ParkMapSetScale(c.asked)->scale, c.shown) << c.mapSize << " " << c.height << " " << c.asked;
        ParkMapTextureRelease();
    }

    // A drag moves the picture with the pointer at the scale it is shown at.
    g_uMapSize = 150;
    const ParkMapRecord* record = ParkMapOpen(396, 288, 1.125f);
    ParkMapSetScale(2.25f);
    const float before = record->offsetX;
    ParkMapScroll(10.0f / 2.25f, 0.0f);           // ten view pixels, as the window counts them
    EXPECT_FLOAT_EQ(record->offsetX, before - 10.0f);
    // The editor makes the land larger while the map is open: its next frame fits it.
    g_uMapSize = 256;
    ParkMapTextureUpdate();
    EXPECT_FLOAT_EQ(record->scale, 1.0f);
    g_uMapSize = 50;
    ParkMapTextureUpdate();
    EXPECT_FLOAT_EQ(record->scale, 2.25f);
}

TEST_F(ParkMap, TheViewOpensOnTheMiddleOfTheParksLand)
{
    struct Case {
        uint16_t mapSize;
        int rotation;
        float offsetX, offsetY;
    };
    // A map of S tiles lies on rows 511 - 2 (S - 1) to 511 in rotation 0
    // and is turned about the picture's middle in the others.
    const Case cases[] = {
        {256, 0, 256.0f, 256.0f}, {140, 0, 256.0f, 372.0f}, {140, 1, 372.0f, 256.0f},
        {140, 2, 256.0f, 140.0f}, {140, 3, 140.0f, 256.0f}, {4, 0, 256.0f, 508.0f},
    };
    for (const Case& c : cases) {
        g_uMapSize = c.mapSize;
        g_aViews[0].rotation = static_cast<uint8_t>(c.rotation);
        const ParkMapRecord* record = ParkMapOpen(176, 128, 1.0f);
        EXPECT_EQ(record->offsetX, c.offsetX) << c.mapSize << " " << c.rotation;
        EXPECT_EQ(record->offsetY, c.offsetY) << c.mapSize << " " << c.rotation;
        ParkMapTextureRelease();
    }
    // Turning the main view while the map is open turns the view onto the land too.
    g_uMapSize = 140;
    g_aViews[0].rotation = 0;
    const ParkMapRecord* record = ParkMapOpen(176, 128, 1.0f);
    ParkMapScroll(30.0f, 40.0f);
    g_aViews[0].rotation = 2;
    ParkMapTextureUpdate();
    EXPECT_EQ(record->offsetX, 256.0f);
    EXPECT_EQ(record->offsetY, 140.0f);
}

TEST_F(ParkMap, TheViewShowsTheParkAsTheMainViewStands)
{
    // The map's release at the end closes its view in this set: the fixture keeps it till then.
    m_pViews = std::make_unique<ViewportSet>(kViewCount, 64, 64, 64, 64);
    g_pViewportSet = m_pViews.get();
    GameViewPresenter* presenter = GameViewPresenter::Create();
    presenter->SetDeviceSize(176, 128);
    presenter->SetRunning(true);
    SetTile(0, 0, {MakeSurface(14, kOwnershipOwned)});          // the corner nearest the top of the main view
    SetTile(3, 3, {MakeSurface(14, kOwnershipOwned, 8)});       // water at the corner nearest its bottom
    ParkMapOpen(176, 128, 1.0f);
    Redraw();
    ParkMapPresent(0.0f, 0.0f);
    const PresenterTexture* texture = ParkMapTexture();
    ASSERT_NE(texture, nullptr);
    // The view's middle shows picture point (256, 508), the middle of the
    // 4-tile map; the frame's row 60 (from the top) picture row 511, tile
    // (0, 0), and its row 66 picture row 505, tile (3, 3).
    const auto shows = [&](int frameRow, int tileX, int tileY) {
        const uint8_t* colour = &texture->rgba[(static_cast<size_t>(511 - tileX - tileY) * kParkMapSize + 256) * 4];
        return std::memcmp(presenter->GetFrame() + (static_cast<size_t>(frameRow) * 176 + 88) * 4, colour, 4) == 0;
    };
    EXPECT_TRUE(shows(60, 0, 0));
    EXPECT_TRUE(shows(66, 3, 3));
    EXPECT_FALSE(shows(60, 3, 3));
}

TEST_F(ParkMap, PeopleMapShowsLandWaterOwnershipPathsAndPeople)
{
    MapElement ghostPath = MakeElement(MapElementType::Footpath, 14);
    ghostPath.SetPreview(true);
    SetTile(0, 0, {MakeSurface(14, kOwnershipOwned)});
    SetTile(1, 0, {MakeSurface(14, 0)});
    SetTile(2, 0, {MakeSurface(14, kOwnershipOwned, 8)});
    SetTile(3, 0, {MakeSurface(14, kOwnershipOwned), MakeElement(MapElementType::Footpath, 14)});
    SetTile(0, 1, {MakeSurface(14, kOwnershipRights, 0, 1)});
    SetTile(1, 1, {MakeSurface(14, kOwnershipForSale)});
    SetTile(0, 2, {MakeSurface(14, kOwnershipOwned), ghostPath});
    SetTile(5, 5, {MakeSurface(14, kOwnershipOwned)});       // beyond the 4-tile map
    AddPerson(10, 1 * 32 + 5, 2 * 32 + 9);
    Entity& staff = AddPerson(11, 3 * 32, 3 * 32, 1);
    staff.person.personFlags = 1u << 9;
    AddPerson(12, kEntityLocationNull, 0);
    g_uMapHighlightFlags = kMapHighlightStaffShown;

    ParkMapOpen(176, 128, 1.0f);
    Redraw();
    EXPECT_EQ(TileAt(0, 0), PaletteRampIndex(14, 4));   // owned grass
    EXPECT_EQ(TileAt(1, 0), PaletteRampIndex(14, 2));   // not owned: darker
    EXPECT_EQ(TileAt(2, 0), PaletteRampIndex(7, 4));    // water above the land
    EXPECT_EQ(TileAt(3, 0), PaletteRampIndex(2, 3));    // path
    EXPECT_EQ(TileAt(0, 1), PaletteRampIndex(18, 3));   // sand, construction rights only
    EXPECT_EQ(TileAt(1, 1), PaletteRampIndex(20, 2));   // for sale
    EXPECT_EQ(TileAt(0, 2), PaletteRampIndex(14, 4));   // a path preview is no path
    EXPECT_EQ(At(256, 501), kParkMapClearColour);      // tile (5, 5) lies off the map
    EXPECT_EQ(At(0, 0), kParkMapClearColour);
    EXPECT_EQ(At(257, 508), kParkMapPersonColour);     // the guest on tile (1, 2)
    for (int dy = 0; dy < 2; ++dy)                      // the marked staff member, 2 x 2
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(At(256 + dx, 505 + dy), kParkMapStaffHighlightColour);
    g_uMapHighlightFlags |= 0x8000;                     // the blink
    ParkMapTextureUpdate();
    EXPECT_EQ(At(256, 505), kParkMapHighlightBlinkColour);
}

TEST_F(ParkMap, RideMapShowsRideCategoriesAndVehicles)
{
    g_ParkState.park.rides[3].type = 28;                // a food stall
    g_ParkState.park.rides[4].type = 10;                // a ride
    SetTile(2, 1, {MakeSurface(14, kOwnershipOwned), MakeTrack(3)});
    SetTile(3, 1, {MakeSurface(14, kOwnershipOwned), MakeTrack(4)});
    SetTile(0, 3, {MakeSurface(14, kOwnershipOwned), MakeTrack(200)}); // a free ride record
    SetTile(1, 3, {MakeSurface(14, kOwnershipOwned), MakeElement(MapElementType::Footpath, 14)});
    Entity& car = g_aEntities[20];
    car = Entity{};
    car.type = static_cast<uint8_t>(EntityType::Vehicle);
    car.index = 20;
    car.x = 2 * 32;
    car.y = 2 * 32;
    car.nextInList = kEntityIndexNull;
    car.vehicle.nextCar = kEntityIndexNull;
    g_ParkState.tail.listHeads[static_cast<size_t>(EntityList::TrainHeads) / 2] = 20;
    AddPerson(10, 1 * 32, 2 * 32);

    ParkMapOpen(176, 128, 1.0f);
    Redraw();
    EXPECT_EQ(TileAt(2, 1), PaletteRampIndex(14, 4));   // the people map shows the land
    ParkMapSetMode(kParkMapModeRides);
    Redraw();
    EXPECT_EQ(ParkMapGet()->mode, kParkMapModeRides);
    EXPECT_EQ(TileAt(2, 1), PaletteRampIndex(17, 3));   // food stall
    EXPECT_EQ(TileAt(3, 1), PaletteRampIndex(28, 3));   // ride
    EXPECT_EQ(TileAt(0, 3), PaletteRampIndex(16, 2));   // no ride: land
    EXPECT_EQ(TileAt(1, 3), PaletteRampIndex(2, 2));    // path
    EXPECT_EQ(At(256, 507), kParkMapVehicleColour);    // the car on tile (2, 2)
    EXPECT_EQ(At(257, 508), PaletteRampIndex(16, 2));  // no person dots on the ride map
}

TEST_F(ParkMap, FollowsTheMainViewsRotation)
{
    SetTile(0, 0, {MakeSurface(14, kOwnershipOwned)});
    ParkMapOpen(176, 128, 1.0f);
    Redraw();
    EXPECT_EQ(At(256, 511), PaletteRampIndex(14, 4));
    g_aViews[0].rotation = 2;
    ParkMapTextureUpdate();                             // the picture starts again
    EXPECT_EQ(At(256, 511), kParkMapClearColour);
    EXPECT_EQ(At(256, 1), PaletteRampIndex(14, 4));     // tile (0, 0) is now nearest the top
    EXPECT_EQ(At(257, 1), PaletteRampIndex(14, 4));
}

TEST_F(ParkMap, RecordLegendScrollAndCategories)
{
    const ParkMapRecord* record = ParkMapOpen(176, 128, 0.5f);
    EXPECT_EQ(record->open, 1);
    EXPECT_EQ(record->legendShown, 1);
    const uint8_t* food = g_aWorkingPalette[PaletteRampIndex(17, 3)];
    EXPECT_EQ(record->legendColours[kParkMapCategoryFoodStall][0], food[2]);
    EXPECT_EQ(record->legendColours[kParkMapCategoryFoodStall][2], food[0]);
    ParkMapScroll(300.0f, -400.0f);
    EXPECT_EQ(record->offsetX, 0.0f);
    EXPECT_EQ(record->offsetY, 512.0f);
    ParkMapSetScale(0.0f);                              // a scale of 0 would divide by zero
    EXPECT_EQ(record->scale, 1.0f);
    g_bScreenMode = kScreenModeScenarioEditor;
    EXPECT_EQ(ParkMapOpen(176, 128, 1.0f)->legendShown, 0);

    struct Case {
        uint8_t rideType;
        int category;
    };
    const Case cases[] = {{0, kParkMapCategoryRide},          {28, kParkMapCategoryFoodStall},
                          {30, kParkMapCategoryDrinkStall},   {32, kParkMapCategorySouvenirStall},
                          {35, kParkMapCategoryInformationKiosk}, {36, kParkMapCategoryToilets},
                          {45, kParkMapCategoryCashMachine},  {48, kParkMapCategoryFirstAid},
                          {90, kParkMapCategoryRide},         {91, -1}, {255, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ParkMapCategoryOf(c.rideType), c.category) << int(c.rideType);
}

TEST_F(ParkMap, TextureIsUploadedWhileOpenAndReleasedWithItsView)
{
    // The map's release at the end closes its view in this set: the fixture keeps it till then.
    m_pViews = std::make_unique<ViewportSet>(kViewCount, 64, 64, 64, 64);
    g_pViewportSet = m_pViews.get();
    GameViewPresenter::Create();
    SetTile(0, 0, {MakeSurface(14, kOwnershipOwned)});
    ParkMapTextureUpdate();                             // not open: nothing happens
    EXPECT_EQ(ParkMapTexture(), nullptr);
    const ParkMapRecord* record = ParkMapOpen(176, 128, 1.0f);
    EXPECT_EQ(record->viewIndex, 1);
    EXPECT_EQ(m_pViews->GetChangedState(1), 1);             // base palette, not drawn with the game views
    Redraw();
    ASSERT_TRUE(ParkMapTextureValid());
    const PresenterTexture* texture = ParkMapTexture();
    EXPECT_EQ(texture->width, kParkMapSize);
    const uint8_t* pixel = &texture->rgba[(511 * kParkMapSize + 256) * 4];
    const uint8_t* entry = g_aWorkingPalette[PaletteRampIndex(14, 4)];
    EXPECT_EQ(pixel[0], entry[2]);
    EXPECT_EQ(pixel[2], entry[0]);
    ParkMapTextureRelease();
    EXPECT_FALSE(ParkMapTextureValid());
    EXPECT_EQ(ParkMapTexture(), nullptr);
    EXPECT_EQ(record->open, 0);
    EXPECT_EQ(record->viewIndex, -1);
    EXPECT_FALSE(m_pViews->IsOpen(1));
    ParkMapTextureUpdate();
    EXPECT_EQ(ParkMapTexture(), nullptr);
}
