// The footpath construction tool: point mode, build mode from land and from
// paths, slopes, removing the last piece, the blinking arrow and the type list.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/base/config.h"
#include "core/world/land.h"
#include "core/world/path_tool.h"
#include "core/world/paths.h"
#include "draw/tile_paint.h"
#include "tests/core/world/ride_fixture.h"
#include "tests/core/world_fixture.h"

namespace {

constexpr int32_t kGround = 14 * 8;

class PathToolTest : public OwnedWorldTest {
protected:
    void SetUp() override
    {
        OwnedWorldTest::SetUp();
        std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
        g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
        g_aPathObjects[2] = {true, 3602, 41000, 41109, kPathObjectSupportBoxes, kPathObjectFlagEditorOnly, 1};
        g_uPathSelectedType = 0;
        PathToolSaveSelectedType();
        g_uViewRotation = 0;
        m_status = std::make_unique<PathToolStatus>();
        std::memset(m_status.get(), 0, sizeof(PathToolStatus));
        PathToolStart(m_status.get());
        PathToolInput(kPathToolCodePath); // the tool keeps the path-or-queue choice of its last use
    }
    void TearDown() override
    {
        PathToolEnd();
        OwnedWorldTest::TearDown();
    }

    static MapElement* PathAt(int tx, int ty, int z = 14)
    {
        return MapTileFind(T(tx), T(ty), [z](const MapElement& e) {
            return e.GetType() == MapElementType::Footpath && e.baseHeight == z;
        });
    }
    static uint8_t Edges(int tx, int ty, int z = 14) { return PathAt(tx, ty, z)->data[2] & 0x0F; }
    static bool RealPathAt(int tx, int ty, int z = 14)
    {
        const MapElement* path = PathAt(tx, ty, z);
        return path != nullptr && !path->IsPreview();
    }
    // Build mode from bare land at (tx, ty), facing map direction d (screen direction in rotation 0).
    void StartBuilding(int tx, int ty, int d)
    {
        PathToolInput(kPathToolCodeBuildMode);
        PathToolPick(T(tx), T(ty), kGround, d, 0);
        PathToolInput(kPathToolCodeBuild);
    }

    std::unique_ptr<PathToolStatus> m_status;
};

TEST_F(PathToolTest, StartsInPointModeWithTheParkTypes)
{
    EXPECT_EQ(m_status->toolOpen, 1);
    EXPECT_EQ(m_status->notEditor, 1);
    EXPECT_EQ(m_status->pointMode, 2);
    EXPECT_EQ(m_status->buildMode, 1);
    EXPECT_EQ(m_status->typeCount, 1); // the editor-only surface is not offered in a park
    EXPECT_EQ(m_status->typeSlots[0], 0);
    EXPECT_EQ(m_status->pathIcons[0].aImageIds[0], 40000u + 71);
    EXPECT_EQ(m_status->queueIcons[0].aImageIds[0], 40000u + 72);
    PathToolEnd();
    g_bScreenMode = kScreenModeScenarioEditor;
    PathToolStart(m_status.get());
    EXPECT_EQ(m_status->typeCount, 2);
    EXPECT_EQ(m_status->notEditor, 0);
    g_bScreenMode = kScreenModePark;
}

TEST_F(PathToolTest, PointModePlacesAPathWhereTapped)
{
    PathToolPick(T(10), T(10), kGround, 255, 0);
    ASSERT_NE(PathAt(10, 10), nullptr);
    EXPECT_TRUE(PathAt(10, 10)->IsPreview()); // a ghost shows it
    EXPECT_EQ(m_status->place, 1);
    EXPECT_EQ(m_status->costShown, 120);
    // Tapping the same place again leaves the ghost alone.
    const MapElement* ghost = PathAt(10, 10);
    PathToolPick(T(10), T(10), kGround, 255, 0);
    EXPECT_EQ(PathAt(10, 10), ghost);

    PathToolInput(kPathToolCodePlace);
    ASSERT_TRUE(RealPathAt(10, 10));
    EXPECT_EQ(m_status->kind, 13);
    EXPECT_EQ(m_status->lastCost, 120);

    // Tapping the path offers to remove it or change it to the queue line.
    PathToolInput(kPathToolCodeQueue);
    PathToolPick(T(10), T(10), kGround, 255, 0);
    EXPECT_EQ(m_status->change, 1);
    PathToolInput(kPathToolCodeRemove);
    EXPECT_EQ(PathAt(10, 10), nullptr);
}

// A refusal left over from another tool does not silence the path tool's
// first refusal of the same kind.
TEST_F(PathToolTest, TheFirstRefusalIsToldWhateverCameBefore)
{
    PathToolEnd();
    g_uErrorMessageId = kTextLandNotOwned;   // another tool's refusal, still standing
    PathToolStart(m_status.get());
    PathToolInput(kPathToolCodePath);
    Surface(10, 10).data[3] = 0;             // land the park does not own
    PathToolPick(T(10), T(10), kGround, 255, 0);
    EXPECT_EQ(m_status->result, kPathToolStatusError);
    EXPECT_EQ(m_status->newError, 1);
    EXPECT_NE(std::string(m_status->errorText), "");
}

TEST_F(PathToolTest, WithTheTouchScreenAGhostOffersThePathAndAStandingPathItsRemoval)
{
    ConfigSetTouchScreenUI(true);
    PathToolPick(T(10), T(10), kGround, 255, 0);
    ASSERT_TRUE(PathAt(10, 10) != nullptr && PathAt(10, 10)->IsPreview());
    EXPECT_EQ(m_status->place, 1);
    EXPECT_EQ(m_status->remove, 0) << "a ghost is no path to remove";
    PathToolInput(kPathToolCodePlace);
    ASSERT_TRUE(RealPathAt(10, 10));
    PathToolPick(T(10), T(10), kGround, 255, 0);
    EXPECT_EQ(m_status->place, 0);
    EXPECT_EQ(m_status->remove, 1);
    PathToolInput(kPathToolCodeRemove);
    EXPECT_EQ(PathAt(10, 10), nullptr);
    ConfigSetTouchScreenUI(false);
}

TEST_F(PathToolTest, BuildingFromLandStartsOnTheTileItself)
{
    StartBuilding(10, 10, 2);
    EXPECT_EQ(PathToolMode(), kPathToolFirstPiece);
    ASSERT_NE(PathAt(10, 10), nullptr);
    EXPECT_TRUE(PathAt(10, 10)->IsPreview());
    PathToolInput(kPathToolCodeBuild);
    EXPECT_TRUE(RealPathAt(10, 10));
    EXPECT_EQ(PathToolMode(), kPathToolBuilding);
    PathToolInput(kPathToolCodeBuild);
    EXPECT_TRUE(RealPathAt(11, 10));
    EXPECT_EQ(Edges(10, 10), 0x04);
    EXPECT_EQ(m_status->lastPieceX, T(11));
    EXPECT_EQ(m_status->build, 1);
    EXPECT_EQ(m_status->removeLast, 1);
    EXPECT_EQ(m_status->arrows[2], 2);
}

TEST_F(PathToolTest, SlopedPiecesLeaveOnlyForwardAndBack)
{
    StartBuilding(10, 10, 2);
    PathToolInput(kPathToolCodeBuild);
    PathToolInput(kPathToolCodeSlopeUp);
    EXPECT_EQ(m_status->slopeUp, 2);
    PathToolInput(kPathToolCodeBuild);
    const MapElement* slope = PathAt(11, 10);
    ASSERT_NE(slope, nullptr);
    EXPECT_TRUE(PathIsSloped(*slope));
    EXPECT_EQ(PathSlopeDirection(*slope), 2);
    const uint8_t expected[4] = {1, 0, 2, 0};
    EXPECT_EQ(std::memcmp(m_status->arrows, expected, 4), 0);
    // Across the real sloped path a direction press is ignored; along it the height moves.
    PathToolInput(kPathToolCodeRemoveLast);
    ASSERT_EQ(PathAt(11, 10), nullptr);
    EXPECT_TRUE(RealPathAt(10, 10));
}

TEST_F(PathToolTest, DirectionPressesOnASlopedPath)
{
    Shape(11, 10, 14, 0x03);
    ASSERT_NE(Run(kCommandPlaceFootpath, T(11), T(10), kCommandFlagApply, 14, 0, kPathSloped | 2, 0), g_iMoneyFail);
    PathToolInput(kPathToolCodeBuildMode);
    PathToolPick(T(11), T(10), kGround, 2, 0);
    PathToolInput(kPathToolCodeBuild);
    ASSERT_EQ(PathToolMode(), kPathToolBuilding);
    // The start is the slope's top (base + 2).
    PathToolInput(kPathToolCodeDirectionFirst + 1); // across the slope: ignored
    EXPECT_EQ(m_status->arrows[2], 2);
    PathToolInput(kPathToolCodeDirectionFirst + 0); // back down the slope
    EXPECT_EQ(m_status->arrows[0], 2);
}

TEST_F(PathToolTest, RemovingTheLastPieceOfATurnWalksBack)
{
    StartBuilding(10, 10, 2);
    PathToolInput(kPathToolCodeBuild);
    PathToolInput(kPathToolCodeBuild);              // (11, 10)
    PathToolInput(kPathToolCodeDirectionFirst + 1); // turn to +y
    PathToolInput(kPathToolCodeBuild);              // (11, 11)
    ASSERT_TRUE(RealPathAt(11, 11));
    PathToolInput(kPathToolCodeRemoveLast);
    EXPECT_EQ(PathAt(11, 11), nullptr);
    // The point is back on (11, 10), facing the removed tile.
    EXPECT_EQ(m_status->arrows[1], 2);
    PathToolInput(kPathToolCodeBuild);
    EXPECT_TRUE(RealPathAt(11, 11));
}

TEST_F(PathToolTest, BuildingAQueueFromARideEntrance)
{
    MakeTestRide(0);
    ASSERT_NE(PlaceDoorOfTracklessRide(9, 10, kCommandFlagApply, 0, 0, 0), g_iMoneyFail);
    PathToolInput(kPathToolCodeBuildMode);
    PathToolInput(kPathToolCodeQueue);
    // The entrance opens away from its station: building starts towards +x whatever direction was asked.
    PathToolPick(T(9), T(10), kGround, 1, 1);
    EXPECT_EQ(m_status->arrows[2], 2);
    PathToolInput(kPathToolCodeBuild);
    EXPECT_EQ(PathToolMode(), kPathToolBuilding);
    PathToolInput(kPathToolCodeBuild);
    PathToolInput(kPathToolCodeBuild);
    ASSERT_TRUE(RealPathAt(10, 10));
    ASSERT_TRUE(RealPathAt(11, 10));
    EXPECT_TRUE(PathIsQueue(*PathAt(11, 10)));
    EXPECT_EQ(PathAt(10, 10)->data[3], 0); // chained to the ride
    EXPECT_EQ(Edges(10, 10), 0x05);
    // Back to point mode: the pick and the arrow are gone.
    PathToolInput(kPathToolCodePointMode);
    EXPECT_EQ(PathToolMode(), kPathToolPoint);
    EXPECT_EQ(MapSelectionFlags & kMapSelectionArrow, 0);
}

TEST_F(PathToolTest, TheArrowBlinksEverySixTicks)
{
    StartBuilding(10, 10, 2);
    std::vector<bool> shown;
    for (int tick = 0; tick < 24; ++tick) {
        PathToolTick();
        shown.push_back((MapSelectionFlags & kMapSelectionArrow) != 0);
    }
    std::string trace;
    for (bool on : shown)
        trace += on ? '1' : '0';
    int changes = 0;
    for (size_t i = 1; i < shown.size(); ++i)
        changes += shown[i] != shown[i - 1];
    EXPECT_EQ(changes, 4) << trace;
    EXPECT_EQ(shown[0], shown[4]);
    EXPECT_NE(shown[4], shown[5]); // six ticks on, six off
    EXPECT_EQ(shown[5], shown[10]);
    EXPECT_NE(shown[10], shown[11]);
}

TEST_F(PathToolTest, EndingRemovesTheGhostAndKeepsTheType)
{
    StartBuilding(10, 10, 2);
    ASSERT_NE(PathAt(10, 10), nullptr);
    g_uPathSelectedType = 0;
    PathToolEnd();
    EXPECT_EQ(PathAt(10, 10), nullptr);
    EXPECT_FALSE(PathToolIsActive());
    EXPECT_EQ(PathToolViewFlags(), 0);
    PathToolStart(m_status.get());
}

} // namespace
