// The facade's families on a running park: each called, its record checked;
// the tools' begin and end pairs and the input mode; removal of things by
// their game commands; views, options, files, import and export.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>

#include "core/base/config.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_save.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/sim/editor.h"
#include "core/sim/tick.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/banner.h"
#include "core/world/entity.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/picking.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "tests/hud/facade_test_env.h"

namespace fs = std::filesystem;

namespace {
// The first map element of a type in the park, with its tile's corner.
MapElement* FindElement(MapElementType type, int32_t* x, int32_t* y,
                        bool (*accept)(const MapElement&) = [](const MapElement&) { return true; })
{
    // Goes row by row and leaves out the outermost tiles, so the result is the match with the
    // lowest y, then the lowest x. Tile (3, 5) gives the corner (96, 160). The corner is written
    // only when something is found; otherwise the result is null and x and y keep their values.
    for (int32_t ty = 1; ty < g_uMapSize - 1; ++ty)
        for (int32_t tx = 1; tx < g_uMapSize - 1; ++tx)
            if (MapElement* e = MapTileFind(tx * 32, ty * 32, [&](const MapElement& m) {
                    return m.GetType() == type && accept(m);
                })) {
                *x = tx * 32;
                *y = ty * 32;
                return e;
            }
    return nullptr;
}

ThingRecord ElementThing(int kind, MapElement* element, int32_t x, int32_t y)
{
    // The record holds both a copy of the element and a pointer to it. After a removal the pointer
    // must not be read, but the copy still tells what stood there.
    ThingRecord thing;
    thing.code = kind;
    thing.interaction = 1;
    thing.x = static_cast<int16_t>(x);
    thing.y = static_cast<int16_t>(y);
    thing.z = static_cast<int16_t>(element->BaseZ());
    thing.element = *element;
    thing.pRecord = element;
    return thing;
}

int FirstRide(bool shops)
{
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride)
        if (const RideRecord* r = RideGet(ride))
            if ((r->stationStarts[0] == kRideTileNull) == shops || !shops)
                return ride;
    return -1;
}

int FirstStaff()
{
    // Person type 1 is staff here, while the guest search further down looks for type 0. The
    // result is the entity's slot in the pool, or -1.
    for (size_t i = 0; i < kEntityPoolSize; ++i)
        if (g_aEntities[i].type == static_cast<uint8_t>(EntityType::Person) && g_aEntities[i].personType == 1)
            return static_cast<int>(i);
    return -1;
}
} // namespace

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // so a comparison with expected contents fails rather than passes.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using FacadeFamilies = FacadeRun;

// Every tool's begin sets its input mode and its end takes it away again.
TEST_F(FacadeFamilies, ToolPairsSetAndClearTheInputMode)
{
    StartToScenario();
    GameManager& game = *g_pGameManager;
    struct Case {
        const char* tool;
        void (*begin)(GameManager&);
        void (*end)(GameManager&);
        uint16_t mode;
    };
    // The lambdas capture nothing, which lets them be stored as plain function pointers. Some
    // tools share an end: water ends with the land tool's call. Some modes join several bits: 896
    // is 512 + 256 + 128, and 384 is 256 + 128.
    const Case cases[] = {
        {"land", [](GameManager& g) { g.BeginLandTool(); }, [](GameManager& g) { g.EndLandTool(); }, 128},
        {"water", [](GameManager& g) { g.BeginWaterTool(); }, [](GameManager& g) { g.EndLandTool(); }, 128},
        {"clearing", [](GameManager& g) { g.BeginClearTool(); }, [](GameManager& g) { g.EndAreaTool(); }, 128},
        {"scenery", [](GameManager& g) { g.BeginSceneryTool(); }, [](GameManager& g) { g.EndSceneryTool(); }, 128},
        {"footpath", [](GameManager& g) { g.BeginPathConstruction(); }, [](GameManager& g) { g.EndPathConstruction(); },
         128},
        {"land rights", [](GameManager& g) { g.BeginParkInfoTool256(); }, [](GameManager& g) { g.EndParkInfoTool256(); },
         256},
        {"construction rights", [](GameManager& g) { g.BeginParkInfoTool512(); },
         [](GameManager& g) { g.EndParkInfoTool512(); }, 512},
        {"land ownership", [](GameManager& g) { g.BeginLandOwnershipTool(); },
         [](GameManager& g) { g.EndLandOwnershipTool(); }, 896},
        {"entrance selection", [](GameManager& g) { g.BeginParkEntranceSelection(); },
         [](GameManager& g) { g.EndParkEntranceSelection(); }, 384},
        {"entrance placement", [](GameManager& g) { g.BeginParkEntrancePlacement(); },
         [](GameManager& g) { g.EndParkEntrancePlacement(); }, 384},
        {"design selection", [](GameManager& g) { g.BeginDesignSelection(FirstRide(false)); },
         [](GameManager& g) { g.EndSelectionTool(); }, 0x3000},
        {"staff patrol", [](GameManager& g) { g.BeginStaffPatrolTool(FirstStaff()); },
         [](GameManager& g) { g.EndStaffAreaTool(); }, 128},
    };
    for (const Case& c : cases) {
        c.begin(game);
        EXPECT_EQ(Tarnel().GetInputMode(), c.mode) << c.tool;
        c.end(game);
        // The mode must be back at 0 before the next row begins, since a tool left active could
        // decide the mode in its place.
        EXPECT_EQ(Tarnel().GetInputMode(), 0) << c.tool;
    }
    // The first tool set wins: land (128) over land rights (256).
    game.BeginParkInfoTool256();
    // Land is begun second and still decides the mode, so the order is one of rank and not of
    // time. Land rights stay active beneath it, and 256 returns when the land tool ends.
    game.BeginLandTool();
    EXPECT_EQ(Tarnel().GetInputMode(), 128);
    game.EndLandTool();
    EXPECT_EQ(Tarnel().GetInputMode(), 256);
    game.EndParkInfoTool256();
    // The repair tool's mode lasts until the element tools end.
    game.BeginElementToolB();
    EXPECT_EQ(Tarnel().GetElementToolMode(), kElementToolModeRepair);
    game.EndElementTools();
    EXPECT_EQ(Tarnel().GetElementToolMode(), kElementToolModeNone);
}

TEST_F(FacadeFamilies, TheLandToolPricesItsAreaAndKeepsItsStylesInRange)
{
    StartToScenario();
    GameManager& game = *g_pGameManager;
    game.BeginLandTool();
    // The centre is given in map units, 32 to a tile: tile 60 starts at 1920 and its middle is
    // 1936.
    const LandToolStatus* status = game.SetLandToolArea(60, 60, 2, 1, 1);
    EXPECT_EQ(status->status, kLandToolInfo);
    EXPECT_EQ(status->centreX, 60 * 32 + 16);
    // One valid price is enough, because land may be unable to go one of the two ways.
    EXPECT_TRUE(status->raiseCostValid || status->lowerCostValid);
    struct Case {
        int asked;
        int stored;
    };
    // Styles outside the range are moved to its nearest end: 20 becomes 13 and -1 becomes 0, while
    // 7 is kept.
    for (const Case& c : {Case{20, 13}, Case{-1, 0}, Case{7, 7}})
        EXPECT_EQ(game.SetLandSurfaceStyle(c.asked)->surfaceStyle, c.stored) << c.asked;
    // Edge styles have a shorter range, so 9 is stored as 3.
    EXPECT_EQ(game.SetLandEdgeStyle(9)->edgeStyle, 3);
    game.EndLandTool();
    EXPECT_EQ(game.GetLandToolStatus()->status, kLandToolReset);
}

TEST_F(FacadeFamilies, TheClearingToolKeepsToFiveTiles)
{
    StartToScenario();
    g_pGameManager->BeginClearTool();
    // A size of 9 is cut to 5 and not refused, so the status still carries the information for an
    // area.
    const ClearToolStatus* status = g_pGameManager->SetClearToolArea(40, 40, 9);
    EXPECT_EQ(status->status, kLandToolClearInfo);
    EXPECT_EQ(g_iToolSelectionSize, 5);
    g_pGameManager->EndAreaTool();
}

// An edge selection is turned back by the main view's rotation.
TEST_F(FacadeFamilies, SelectionKindsFollowTheViewRotation)
{
    StartToScenario();
    // A rotation other than 0 is needed, since at 0 each kind would be stored as it was asked.
    g_pGameManager->SetViewportRotation(0, 1);
    struct Case {
        int kind;
        int stored;
    };
    // With a rotation of 1 a kind goes back one step within its own group of four. In 0 to 3, kind
    // 0 wraps to 3 and 2 becomes 1; in 6 to 9, kind 6 wraps to 9; in 10 to 13, kind 10 wraps to
    // 13. Kinds 4 and 5 have no direction and stay.
    const Case cases[] = {{0, 3}, {2, 1}, {4, 4}, {5, 5}, {6, 9}, {9, 8}, {10, 13}, {13, 12}};
    for (const Case& c : cases) {
        Tarnel().SetToolSelection(30, 30, 1, c.kind);
        EXPECT_EQ(g_iToolSelectionValue, c.stored) << c.kind;
    }
}

TEST_F(FacadeFamilies, RotatingTurnsByTheStepsModuloFour)
{
    StartToScenario();
    const int start = g_pGameManager->GetViewportRotation(0);
    // Five steps are one full turn and one step more, so the view ends one step from where it
    // began.
    EXPECT_EQ(g_pGameManager->RotateViewport(0, 5), (start + 1) & 3);
    // A negative step must wrap as well: from rotation 0 one step back is 3, not -1.
    EXPECT_EQ(g_pGameManager->RotateViewport(0, -1), start);
    EXPECT_EQ(g_pGameManager->GetViewportRotation(9), 0) << "a view that is not open";
}

TEST_F(FacadeFamilies, ViewsOpenScrollFollowAndClose)
{
    StartToScenario();
    GameManager& game = *g_pGameManager;
    const int view = game.OpenViewport(2);
    ASSERT_GE(view, 1);
    game.ScrollViewportTo(view, 2000, 2000, 0, -1);
    int32_t x = 0, y = 0, z = 0;
    Tarnel().GetViewports()->GetPosition(view, &x, &y, &z);
    // One tile, 32 units, is allowed on each axis, as the view need not centre exactly on the
    // point asked for.
    EXPECT_NEAR(x, 2000, 32);
    EXPECT_NEAR(y, 2000, 32);
    // Looks for a person of type 0 who is on the map, since one without a position could not be
    // followed.
    const int guest = [] {
        for (size_t i = 0; i < kEntityPoolSize; ++i)
            if (g_aEntities[i].type == static_cast<uint8_t>(EntityType::Person) && g_aEntities[i].personType == 0 &&
                g_aEntities[i].x != kThingOffMap)
                return static_cast<int>(i);
        return -1;
    }();
    // Without such a guest the follow checks are skipped and the rest of the test still runs.
    if (guest >= 0) {
        game.FollowTarget(view, MakeThingRef(kThingPerson, guest), 1);
        const ViewportTargetInfo* info = game.GetViewportTargetInfo(view, true);
        EXPECT_EQ(info->followed, MakeThingRef(kThingPerson, guest));
        EXPECT_NE(info->name[0], '\0');
        // Takes the thing and not the view, as is needed when a thing goes away and whatever
        // follows it must let go.
        game.StopFollowingThing(MakeThingRef(kThingPerson, guest));
        EXPECT_EQ(game.GetViewportTargetInfo(view, false)->followed, kThingRefNone);
    }
    game.CloseViewport(view);
    // A closed view answers with the neutral scale 1, so asking with an old number does no harm.
    EXPECT_EQ(game.GetViewportScale(view), 1.0f);
    EXPECT_EQ(game.OpenViewport(2), view) << "the view is free again";
}

TEST_F(FacadeFamilies, PickingTheMainViewsCentreFindsThePark)
{
    StartToScenario();
    // The view is updated and drawn once first, so the pick works on a picture that exists.
    Frame();
    g_pGameManager->Draw();
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, 512.0f, 384.0f, 0xFFFFFFFFu);
    EXPECT_GE(pick->kind, 0);
    // The point lies left of the screen, so nothing can be under it and the kind is -1.
    const PickResult* outside = g_pGameManager->PickAtScreenPoint(0, -50.0f, 384.0f, 0xFFFFFFFFu);
    EXPECT_EQ(outside->kind, -1);
}

// The editors' main view draws at a fine zoom step on a large screen: each
// of its pixels is shown larger, and a point anywhere on the screen (not
// only in the part its target's size covers) picks the land under it, which
// maps back to within a tile of the point (a tile is 128 x 64 points there).
TEST_F(FacadeFamilies, AMainViewAtAFineZoomPicksWhereThePointerIs)
{
    StartToScenario();
    g_pTarnelInterface->GetViewports()->SetZoom(0, 0, 1);
    Frame();
    g_pGameManager->Draw();
    struct Point {
        float x, y;
    } points[] = {{512.0f, 384.0f}, {900.0f, 600.0f}, {120.0f, 700.0f}, {800.0f, 100.0f}};
    for (const Point& p : points) {
        // The mask leaves terrain alone to be found. A ride or a guest in front would give another
        // position and spoil the way back to the screen.
        const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, p.x, p.y, kPickMaskTerrain);
        ASSERT_GE(pick->kind, 0) << p.x << ", " << p.y;
        float x = 0.0f, y = 0.0f;
        g_pGameManager->MapToScreen(0, pick->x, pick->y, pick->z, &x, &y);
        // The allowance of 64 points is half a tile's width on this axis and a whole tile's height
        // on the next.
        EXPECT_NEAR(x, p.x, 64.0f) << p.x << ", " << p.y;
        EXPECT_NEAR(y, p.y, 64.0f) << p.x << ", " << p.y;
    }
    // A length on the screen is half as long on the map as at full size.
    const int32_t fine = g_pGameManager->ScreenLengthToMap(100.0f);
    // The fine length is measured before the zoom is set back, because the conversion uses the
    // main view's current zoom.
    g_pTarnelInterface->GetViewports()->SetZoom(0, 0, 0);
    EXPECT_EQ(fine * 2, g_pGameManager->ScreenLengthToMap(100.0f));
}

// A window made larger while a park plays: the main view takes the new
// screen's size, so the park is not stretched over it and a point anywhere
// on it, the new parts too, picks the land under it.
TEST_F(FacadeFamilies, AfterTheWindowGrowsAPointPicksTheLandUnderIt)
{
    StartToScenario();
    Frame();
    g_pGameManager->Draw();
    // The old size is kept so that it can be put back at the end, and the last check compares the
    // view with it.
    const int32_t width = g_pGameViewPresenter->GetDeviceWidth();
    const int32_t height = g_pGameViewPresenter->GetDeviceHeight();
    // Multiplying before dividing matters in whole numbers, as 4 / 3 alone would be 1. A screen of
    // 1024 by 768 becomes 1365 by 921.
    g_pGameViewPresenter->SetDeviceSize(width * 4 / 3, height * 6 / 5);
    // The presenter's new size does not by itself resize the view; this call fits the main view to
    // it.
    g_pGameManager->FitMainViewToScreen();
    Frame();
    g_pGameManager->Draw();
    const DrawTarget* target = Tarnel().GetViewports()->GetDrawTargetInfo(0);
    // The target's size is counted in units of its zoom, so it is shifted down to get pixels
    // before it is compared with the screen.
    EXPECT_EQ(target->width >> target->zoomShift, width * 4 / 3);
    EXPECT_EQ(target->height >> target->zoomShift, height * 6 / 5);
    struct Point {
        float x, y;
    } points[] = {{512.0f, 384.0f}, {1300.0f, 850.0f}, {150.0f, 880.0f}, {1250.0f, 80.0f}};
    // The last three points have a coordinate that a 1024 by 768 view would not reach, so a view
    // left at its old size would fail there.
    for (const Point& p : points) {
        const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, p.x, p.y, kPickMaskTerrain);
        ASSERT_GE(pick->kind, 0) << p.x << ", " << p.y;
        float x = 0.0f, y = 0.0f;
        g_pGameManager->MapToScreen(0, pick->x, pick->y, pick->z, &x, &y);
        EXPECT_NEAR(x, p.x, 40.0f) << p.x << ", " << p.y;
        EXPECT_NEAR(y, p.y, 40.0f) << p.x << ", " << p.y;
    }
    g_pGameViewPresenter->SetDeviceSize(width, height);
    g_pGameManager->FitMainViewToScreen();
    Frame();
    g_pGameManager->Draw();
    // The target is asked for again and not reused, since fitting the view may have changed it.
    target = Tarnel().GetViewports()->GetDrawTargetInfo(0);
    EXPECT_EQ(target->width >> target->zoomShift, width);
}

TEST_F(FacadeFamilies, RidesAreCreatedBuiltAndTheirRecordsFilled)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    const RideSelectionList* rides = game.BuildRideDesignList();
    ASSERT_GT(rides->tabCount, 0);
    // Another ride of the kind the park already has.
    const RideRecord* model = RideGet(FirstRide(false));
    ASSERT_NE(model, nullptr);
    // The object and type are taken from a ride that already stands in the park, so the object
    // needed is known to be there.
    const RideConstructionStatus* status = game.CreateRide(model->objectIndex, model->type, 0, 0);
    EXPECT_EQ(status->result, kRideConstructionRunning) << status->errorText;
    // 255 is the index that stands for no ride.
    ASSERT_NE(status->rideIndex, 255);
    EXPECT_TRUE(game.IsToolActive(kToolTrackConstruction));
    EXPECT_EQ(Tarnel().GetInputMode(), 128);
    // Copied out of the status record, so that the checks after later construction calls compare
    // with the ride made here.
    const uint8_t ride = status->rideIndex;
    EXPECT_EQ(game.GetConstructionRideIndex(), ride);
    EXPECT_EQ(game.PressConstructionControl(35)->rideIndex, ride);
    game.EndRideConstruction();
    EXPECT_FALSE(game.IsToolActive(kToolTrackConstruction));

    // A ride without track goes with its construction: the park's own ride.
    ObjectInfoRecord info;
    ThingRecord thing;
    // FirstRide is asked again after the construction has ended, so the index names a ride that
    // still exists.
    thing.code = MakeThingRef(kThingRide, FirstRide(false));
    game.GetObjectInfo(thing, &info, -1);
    EXPECT_EQ(info.kind, kThingRide);
    EXPECT_NE(info.name[0], '\0');
    // Each record that is filled counts as open until it is released, and the facade keeps that
    // count.
    EXPECT_EQ(FacadeOpenInfoCount(), 1);
    // Setting 77 is not one that a ride's window offers. The refusal comes back in the record
    // itself, as an error text's number.
    game.ApplyRideInfoChange(thing, &info, 77, 1);
    EXPECT_EQ(info.ride.errorId, kTextSignRefused) << "a setting the window does not serve";
    game.ReleaseObjectInfo(&info);
    EXPECT_EQ(FacadeOpenInfoCount(), 0);
}

// Each removable kind goes by its own game command; the park cannot be removed.
TEST_F(FacadeFamilies, RemovalOfEachKindByItsGameCommand)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    int32_t x = 0, y = 0;
    MapElement* path = FindElement(MapElementType::Footpath, &x, &y);
    ASSERT_NE(path, nullptr);
    // Built before the command runs, because it copies the element that is about to be removed.
    const ThingRecord pathThing = ElementThing(kThingFootpath, path, x, y);
    const ObjectCommandResult* result = game.RunObjectCommand(pathThing, 0);
    EXPECT_EQ(result->status, kObjectCommandDone);
    // The tile may hold other paths at other heights, so the search asks for the same base height.
    // That height comes from the copy, not from the element's pointer.
    EXPECT_EQ(MapTileFind(x, y, [&](const MapElement& e) {
                  return e.GetType() == MapElementType::Footpath && e.baseHeight == pathThing.element.baseHeight;
              }),
              nullptr);

    // Reuses x and y, which now hold the scenery's corner and no longer the path's.
    MapElement* tree = FindElement(MapElementType::SmallScenery, &x, &y);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(game.RunObjectCommand(ElementThing(kThingScenery, tree, x, y), 0)->status, kObjectCommandDone);

    const int staff = FirstStaff();
    ASSERT_GE(staff, 0);
    ThingRecord person;
    person.code = MakeThingRef(kThingPerson, staff);
    EXPECT_EQ(game.RunObjectCommand(person, 0)->status, kObjectCommandDone);
    // The slot itself stays in the pool, so removal shows as its type no longer being a person.
    EXPECT_NE(g_aEntities[staff].type, static_cast<uint8_t>(EntityType::Person));

    const int ride = FirstRide(false);
    ASSERT_GE(ride, 0);
    ThingRecord rideThing;
    rideThing.code = MakeThingRef(kThingRide, ride);
    EXPECT_EQ(game.RunObjectCommand(rideThing, 0)->status, kObjectCommandDone);
    EXPECT_EQ(RideGet(ride), nullptr);

    ThingRecord park;
    park.code = MakeThingRef(kThingPark, 0);
    // The command is answered with a failure and not ignored, so the caller can tell the player.
    EXPECT_EQ(game.RunObjectCommand(park, 0)->status, kObjectCommandFailed);
}

// Station 256 + n is the n-th station in use, whichever slot holds it.
TEST_F(FacadeFamilies, ARidesStationIsCountedAmongThoseInUse)
{
    StartToTitlePark();
    const int rideIndex = FirstRide(false);
    ASSERT_GE(rideIndex, 0);
    RideRecord& ride = *RideGet(rideIndex);
    // Emptying slot 0 makes slot 1 the first station in use. Station number 0 must now lead there,
    // where counting by slot would find an empty one.
    ride.stationStarts[0] = kRideTileNull;
    ride.stationStarts[1] = RidePackTile(12, 34);
    ride.stationHeights[1] = 7;
    ThingRecord station;
    station.code = MakeThingRef(kThingRide, kThingRideStationBase);
    station.pRecord = &ride;
    int32_t x = 0, y = 0, z = 0;
    ASSERT_TRUE(FacadeThingPosition(station, &x, &y, &z));
    // The middle of the tile: 12 * 32 + 16 = 400, and on the next axis 34 * 32 + 16 = 1104.
    EXPECT_EQ(x, 12 * 32 + 16);
    EXPECT_EQ(y, 34 * 32 + 16);
    // Station heights are stored in steps of 8 units, so 7 gives 56.
    EXPECT_EQ(z, 56);
}

// A ride's window looks at its location tile: on a hillside the point stays on
// the land, so the window's view does not turn to the underground look.
TEST_F(FacadeFamilies, AWholeRideIsLookedAtOnTheLandOfASlopedLocationTile)
{
    StartToTitlePark();
    const int rideIndex = FirstRide(false);
    ASSERT_GE(rideIndex, 0);
    RideRecord& ride = *RideGet(rideIndex);
    constexpr int kTileX = 20, kTileY = 30;
    // The ride's location is moved to a tile whose land the test can shape freely.
    ride.trackOrigin = RidePackTile(kTileX, kTileY);
    MapElement* surface = MapGetSurfaceElement(kTileX * 32, kTileY * 32);
    ASSERT_NE(surface, nullptr);
    // A base height of 14 is 14 * 8 = 112 units, the lowest z expected for the slopes below.
    surface->baseHeight = 14;
    ThingRecord whole;
    whole.code = MakeThingRef(kThingRide, rideIndex);
    // Level, a side raised (the centre a half step up) and a steep corner.
    for (const uint8_t slope : {uint8_t{0}, uint8_t{3}, uint8_t{0x1B}}) {
        // Replaces the slope bits and keeps the others in the byte, which belong to other
        // properties of the surface.
        surface->data[0] = static_cast<uint8_t>((surface->data[0] & ~kSlopeMask) | slope);
        int32_t x = 0, y = 0, z = 0;
        ASSERT_TRUE(FacadeThingPosition(whole, &x, &y, &z));
        EXPECT_EQ(x, kTileX * 32 + 16);
        EXPECT_EQ(y, kTileY * 32 + 16);
        // Leaves its answer in g_iLandHeight, so it has to run for this very point just before the
        // comparison.
        LandHeightAt(x, y);
        EXPECT_EQ(z, g_iLandHeight) << "slope " << int{slope};
        EXPECT_GE(z, 14 * 8) << "slope " << int{slope};
    }
}

TEST_F(FacadeFamilies, RepayingAtALoanOfZeroIsRefused)
{
    StartToScenario();
    g_iParkLoan = 0;
    const int32_t cash = g_iParkCash;
    // With no loan there is nothing to pay back, so loan and cash must both stay, and the record
    // carries a text to show.
    const FinanceRecord* finance = g_pGameManager->ChangeLoan(1);
    EXPECT_EQ(g_iParkLoan, 0);
    EXPECT_EQ(g_iParkCash, cash);
    EXPECT_EQ(finance->showError, 1);
    EXPECT_NE(finance->errorText[0], '\0');
    // Below zero even the command is not run. The value stays at -5 and is not brought back to 0.
    g_iParkLoan = -5;
    g_pGameManager->ChangeLoan(1);
    EXPECT_EQ(g_iParkLoan, -5) << "nothing runs for a negative loan";
}

TEST_F(FacadeFamilies, ParkListsAndWindowsComeBackFilled)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    EXPECT_EQ(game.OpenFinanceRecord()->open, 1);
    game.CloseFinanceRecord();
    const RideList* rides = game.ResetRideList();
    EXPECT_GT(rides->count, 0);
    // Compared with a null pointer, this passes for any name that is not null, whatever its text.
    EXPECT_STRNE(game.GetRideListName(1), nullptr);
    EXPECT_EQ(game.BuildStaffList(1)->selectedType, 1);
    // Staff type 7 does not exist, so the list falls back to type 0 and does not keep the number
    // asked for.
    EXPECT_EQ(game.BuildStaffList(7)->selectedType, 0);
    EXPECT_EQ(game.OpenCampaign(4)->campaign, 4);
    ThingRecord park;
    park.code = MakeThingRef(kThingPark, 0);
    ObjectInfoRecord info;
    game.GetObjectInfo(park, &info, -1);
    EXPECT_EQ(info.kind, kThingPark);
    EXPECT_NE(info.park.parkName[0], '\0');
    EXPECT_EQ(game.PickRandomThing(0)->found, 1) << "the title park has guests";
    const NewsMessageRecord* list = nullptr;
    // Starts at -1, so a call that left the count unwritten would fail the check that it is not
    // negative.
    int count = -1;
    EXPECT_EQ(game.GetRecentMessages(&list, &count), count);
    EXPECT_GE(count, 0);
}

// The title sequence's tour follows a ride whose train is out on its track:
// the title park's coaster, once its train has left the station.
TEST_F(FacadeFamilies, TheTourFindsARideWhoseTrainIsUnderWay)
{
    StartToTitlePark();
    // A first vehicle index outside the pool means the ride has no train. It is read as standing
    // in the station, so such a ride never counts as under way.
    auto headState = [](const RideRecord& ride) {
        const uint16_t head = ride.trainVehicles[0];
        return head < kEntityPoolSize ? g_aEntities[head].vehicle.state : static_cast<uint8_t>(kVehicleInStation);
    };
    int coaster = -1;
    for (int ride = 0; ride < static_cast<int>(kRideCapacity) && coaster < 0; ++ride)
        if (const RideRecord* r = RideGet(ride))
            if (r->status == 1 && r->trainVehicles[0] < kEntityPoolSize && r->stationStarts[0] != kRideTileNull)
                coaster = ride;
    ASSERT_GE(coaster, 0) << "the title park's coaster is open";
    // The ride is looked up anew in each round. The tour is asked only after this, since it picks
    // among rides whose train has left.
    ASSERT_TRUE(RunUntil([&] { return headState(*RideGet(coaster)) == kVehicleTravelling; }, kFacadeFrame));
    const ThingRecord* picked = g_pGameManager->PickRandomThing(2);
    ASSERT_EQ(picked->found, 1);
    // The kind sits in the low 8 bits of the code and the index above it, so ride 5 is found as
    // 0x500 >> 8. The picked ride may be another than the one waited for.
    const RideRecord* ride = RideGet(static_cast<int>((picked->code >> 8) & 0xFFFF));
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(headState(*ride), kVehicleTravelling);
    // The record names the train, which the view can follow.
    const ThingRef train = g_pGameManager->GetFollowTarget(*picked, static_cast<int>(picked->extra));
    EXPECT_EQ(ThingRefKind(train), kThingFollow);
    // The low byte of extra is the train's number within the ride, and the reference must hold
    // that train's first vehicle.
    EXPECT_EQ(ThingRefIndex(train), ride->trainVehicles[picked->extra & 0xFF]);
}

TEST_F(FacadeFamilies, TheMapKeepsBetweenFiftyAndTwoHundredFiftySixTiles)
{
    StartToTitlePark();
    g_pGameManager->StartEditor();
    ASSERT_TRUE(RunUntilState(kTarnelStateScenarioEditor));
    // Shrinks the map down to the limit, so that the next call is the first one to be refused.
    while (g_uMapSize > 50)
        g_pGameManager->ChangeMapSize(-1);
    const EditorOptions* editor = g_pGameManager->ChangeMapSize(-1);
    EXPECT_EQ(g_uMapSize, 50);
    EXPECT_EQ(editor->result, 0);
    char refusal[256];
    // The refusal is formatted from its text number, so the test does not depend on the wording.
    // It is searched for within the message, which may hold more around it.
    TextFormat(3218, refusal, sizeof refusal, nullptr);
    EXPECT_NE(std::strstr(editor->errorText, refusal), nullptr) << editor->errorText;
    // A change of 0 is accepted as a call and leaves the size alone.
    g_pGameManager->ChangeMapSize(0);
    EXPECT_EQ(g_uMapSize, 50);
}

TEST_F(FacadeFamilies, OptionsKeepToTheirRangesAndTheirSwitches)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    game.SetSoundEffectsOn(true);
    game.SetMusicOn(false);
    // The order matters: music is already off when the effects go off, so the refusal that follows
    // concerns switching it on.
    game.SetSoundEffectsOn(false);
    EXPECT_FALSE(game.SetMusicOn(true)) << "music needs the sound effects on";
    EXPECT_FALSE(game.GetMusicBit()) << "switching it on changed nothing";
    game.SetSoundEffectsOn(true);
    EXPECT_TRUE(game.SetMusicOn(true));
    game.SetGridlines(1);
    // 3 is not a gridline setting, and the earlier 1 is kept rather than replaced by a nearby
    // value.
    game.SetGridlines(3);
    EXPECT_EQ(game.GetGridlines(), 1);
    // Hint numbers past the end are refused both when marking and when asking: 300 and 256 fail,
    // while 5 is taken.
    EXPECT_FALSE(game.MarkTutorialHintSeen(300));
    EXPECT_TRUE(game.MarkTutorialHintSeen(5));
    EXPECT_FALSE(game.IsTutorialHintSeen(256));
    EXPECT_EQ(game.GetSwitchCount(), 0);
    // With no switches at all, asking for the first still gives a text that can be shown.
    EXPECT_STREQ(game.GetSwitchName(0), "NONE");
}

TEST_F(FacadeFamilies, RenamingASavedParkOntoAnotherIsRefused)
{
    StartToScenario();
    g_pGameManager->SavePark("First");
    // SavePark starts the save and later frames carry it out. The file can be relied on once the
    // park game state is back.
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    g_pGameManager->SavePark("Second");
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    // A refused renaming must leave the source where it was, or the player would lose a park.
    EXPECT_FALSE(g_pGameManager->RenameSavedGame("First", "Second"));
    EXPECT_TRUE(fs::exists(Docs() / "First.sv6"));
    EXPECT_TRUE(g_pGameManager->RenameSavedGame("First", "Third"));
    EXPECT_TRUE(fs::exists(Docs() / "Third.sv6"));
    EXPECT_FALSE(fs::exists(Docs() / "First.sv6"));
}

// A park saved under a name goes by it: the next save offers that name;
// a save that failed leaves the name it had.
TEST_F(FacadeFamilies, ASavedParkGoesByTheNameItWasSavedUnder)
{
    StartToScenario();
    // Before its first save the park goes by its scenario's name.
    EXPECT_STREQ(g_pGameManager->GetParkFileName(), "Quarnby Common");
    g_pGameManager->SavePark("Meadow Park");
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    EXPECT_STREQ(g_pGameManager->GetParkFileName(), "Meadow Park");
    // A directory with the temporary file's name stands in the way, so opening that file for
    // writing fails.
    fs::create_directories(Docs() / "Blocked.sv6.tmp");   // this save cannot open its temporary file
    g_pGameManager->SavePark("Blocked");
    // A failed save also leads back to the park game, so the wait ends and the old name can be
    // checked.
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    EXPECT_STREQ(g_pGameManager->GetParkFileName(), "Meadow Park");
}

// Back from a save the main view is turned as it was and drawn whole: the
// mode change forgets the columns waiting to be drawn, and the picture the
// view kept may be of another turn, or never drawn (a window that draws
// only some frames).
TEST_F(FacadeFamilies, BackFromASaveTheMainViewKeepsItsTurnAndIsDrawnWhole)
{
    StartToScenario();
    GameManager& game = *g_pGameManager;
    const int turned = game.RotateViewport(0, 1);
    // The turn must differ from 0, or a view that was reset by the save would pass unnoticed.
    ASSERT_NE(turned, 0);
    Frame();
    // With the marks cleared here, those found after the save must come from the way back into the
    // park.
    ViewsDirtyClear();   // as a drawn frame leaves them
    game.SavePark("Turned");
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    EXPECT_EQ(game.GetViewportRotation(0), turned);
    // The turn is held by the facade and by the view itself, and the two must agree after the
    // save.
    EXPECT_EQ(g_aViews[0].rotation, turned);
    EXPECT_NE(g_aViews[0].fullRedraw, 0);
    EXPECT_NE(ViewsDirtyGet(), 0);
}

TEST_F(FacadeFamilies, HandedOverFilesGetCleanNames)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    // An upper-case extension is lowered; a taken name gets the next number.
    WriteFile(Docs() / "Lake.sv6", "x");
    // The two names differ in case alone, so this needs a file system that tells them apart.
    WriteFile(Docs() / "Lake.SV6", "y");
    // Counting the waiting imports is also what tidies the names, so it has to run before the
    // files are looked for.
    game.CountWaitingImports();
    EXPECT_TRUE(fs::exists(Docs() / "Lake (2).sv6"));
    WriteFile(Docs() / "Park.sv6", "x");
    WriteFile(Docs() / "Park (2).sv6", "x");
    WriteFile(Docs() / "Park.SV6", "y");
    game.CountWaitingImports();
    // Both the plain name and number 2 are taken, so the search goes on to 3.
    EXPECT_TRUE(fs::exists(Docs() / "Park (3).sv6"));
    EXPECT_FALSE(fs::exists(Docs() / "Park.SV6"));
    WriteFile(Docs() / "Other.SV6", "z");
    game.CountWaitingImports();
    // No lower-case file of this name exists, so the extension changes and no number is added.
    EXPECT_TRUE(fs::exists(Docs() / "Other.sv6"));
}

// A move that fails leaves the file it would have replaced (it used to be
// deleted before the move).
TEST_F(FacadeFamilies, AnImportThatCannotMoveKeepsTheTarget)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    fs::copy_file(fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6", Docs() / "Handed.sc_");
    // Differs from the handed file in content, which later shows whose file is left under the
    // name.
    WriteFile(Docs() / "Handed.sc6", "the player's own");
    const ImportStatus* status = game.ScanImportFiles();
    ASSERT_EQ(status->status, kImportWaiting);
    EXPECT_STREQ(status->proposedName, "Handed (2)") << "the name is taken";
    // Asking for the taken name is allowed and reported through targetExists. It also becomes the
    // name that the acceptance uses.
    status = game.CheckImportName("Handed");
    EXPECT_EQ(status->targetExists, 1) << "the player chose to replace it";
    // Removed between the check and the acceptance, so the move has no source and must fail.
    fs::remove(Docs() / "Handed.sc_"); // gone before it could be moved
    game.AcceptImportFile();
    EXPECT_EQ(ReadText(Docs() / "Handed.sc6"), "the player's own");
}

TEST_F(FacadeFamilies, AnAcceptedImportTakesItsNameAndKind)
{
    StartToTitlePark();
    GameManager& game = *g_pGameManager;
    fs::copy_file(fs::path(QUARNBY_DATA_DIR) / "Quarnby Vale.sc6", Docs() / "Meadow.sc_");
    EXPECT_EQ(game.CountWaitingImports(), 1);
    // The scan picks the waiting file and proposes its name, and the acceptance works on that
    // choice, so it has to come first.
    game.ScanImportFiles();
    const ImportStatus* status = game.AcceptImportFile();
    EXPECT_EQ(status->status, kImportNothingWaiting);
    EXPECT_TRUE(fs::exists(Docs() / "Meadow.sc6"));
    EXPECT_EQ(game.GetImportRefresh()->importedScenarios, 1);
    const ImportRefresh* refresh = nullptr;
    // Accepting an import leaves a refresh that runs in stages. The third step brings it to 100
    // and marks it done.
    for (int stage = 0; stage < 3; ++stage)
        refresh = game.StepImportRefresh();
    EXPECT_EQ(refresh->progress, 100);
    EXPECT_EQ(refresh->done, 1);
}

TEST_F(FacadeFamilies, ExportTakesOnlyParkScenarioAndDesignFilesOfTheDocuments)
{
    StartToScenario();
    GameManager& game = *g_pGameManager;
    // A file saved by the game is used, so that the one accepted row has a real park behind it.
    g_pGameManager->SavePark("Out");
    ASSERT_TRUE(RunUntilState(kTarnelStateParkGame));
    WriteFile(Docs() / "notes.txt", "x");
    struct Case {
        const char* name;
        int location;
        int32_t result;
    };
    // The first three rows name the same file, so the folder alone decides between them. The last
    // two are in the right folder and fail by their kind or because no such file exists.
    const Case cases[] = {
        {"Out.sv6", CoreFolderDocuments, kExportReady},
        {"Out.sv6", CoreFolderDocuments2, kExportWrongFolder},
        {"Out.sv6", CoreFolderGameData, kExportWrongFolder},
        {"notes.txt", CoreFolderDocuments, kExportBadFile},
        {"Missing.sc6", CoreFolderDocuments, kExportBadFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game.CheckExportFile(c.name, c.location)->result, c.result) << c.name << " " << c.location;
    EXPECT_GT(game.CheckExportFile("Out.sv6", CoreFolderDocuments)->size, 0);
    // Clearing gives its own result, so an old answer cannot be taken for a new check.
    EXPECT_EQ(game.ClearExportFile()->result, kExportReset);
}

// A preview wider than the picture used to be copied past its rows.
TEST_F(FacadeFamilies, APreviewWiderThanThePictureIsCut)
{
    StartToTitlePark();
    g_ParkFilePreview.width = 600;
    g_ParkFilePreview.height = 600;
    // Filled with one value, so each picture pixel that was copied can be recognised.
    std::memset(g_ParkFilePreview.pixels, 7, sizeof g_ParkFilePreview.pixels);
    g_pGameManager->DrawFilePreview(0.0f, 0.0f, 64.0f, 64.0f, 512, 512, 1.0f);
    const IndexedImage* image = Tarnel().GetPreviewImage();
    // The end of the first row, where a row of 600 has to be cut at 512.
    EXPECT_EQ(image->m_pPixels[511], 7);
    // The last pixel of the last row, 512 * 511 + 511 = 262143. It shows that the rows still line
    // up and that the height is cut as well.
    EXPECT_EQ(image->m_pPixels[512 * 511 + 511], 7);
    g_pGameManager->ClearFilePreview();
}

// A banner's name is stored behind its text colour's code: a long one is cut
// to what a name holds, and naming it again (no text: its own) after a change
// of colour puts the new code in front of the old name, not a second code.
TEST_F(FacadeFamilies, ABannerNameLeadsWithItsColourAndIsCutToANamesLength)
{
    StartToTitlePark();
    int index = 0;
    // Takes a slot that is not in use, so no banner of the title park is changed.
    while (index < static_cast<int>(kBannerCapacity) && g_aBanners[index].objectSlot != kBannerFree)
        ++index;
    ASSERT_LT(index, static_cast<int>(kBannerCapacity));
    BannerRecord& record = g_aBanners[index];
    record = {0, 0, kTextBannerDefaultName, 2, 3, 10, 10};
    ThingRecord banner;
    banner.code = MakeThingRef(kThingBanner, index);
    // Formats the record's present text on each call, so it follows every renaming below.
    const auto name = [&] {
        char text[64] = {};
        TextFormat(record.textId, text, sizeof text, nullptr);
        return std::string(text);
    };

    FacadeBannerRename(banner, "Down to the lake, the long way round the woods");
    const std::string stored = name();
    ASSERT_FALSE(stored.empty());
    // The cast is needed because 142 + 3 = 145 is negative where char is signed.
    EXPECT_EQ(static_cast<uint8_t>(stored[0]), 142 + 3) << "the text colour's code leads";
    // The text behind the code must be the start of the given name, so the cut takes characters
    // from its end.
    EXPECT_EQ(stored.substr(1), std::string("Down to the lake, the long way round the woods").substr(0, stored.size() - 1));
    // The code counts towards the length, which leaves 30 characters for the text.
    EXPECT_EQ(stored.size(), 31u) << "cut to a name's 31 characters";

    record.textColour = 5;
    // A null text means the name it already has. Its old code must be dropped first, or the second
    // character would be 145 and the text would have moved by one.
    FacadeBannerRename(banner, nullptr);
    EXPECT_EQ(static_cast<uint8_t>(name()[0]), 142 + 5);
    EXPECT_EQ(name().substr(1), stored.substr(1));

    // An empty string is different from null here: it is a name given by the player, and it is not
    // taken.
    FacadeBannerRename(banner, "");
    EXPECT_EQ(name().substr(1), stored.substr(1)) << "an empty name changes nothing";
    // The string and the banner slot are global, so both are given back. The string goes first,
    // while the record still holds its number.
    UserStringFree(record.textId);
    record.objectSlot = kBannerFree;
}
