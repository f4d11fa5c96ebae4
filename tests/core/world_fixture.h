// A fresh 150-tile map and entity pool in a running park with money and no rides, the
// dispatcher at rest, and helpers to shape tiles and run commands; the same
// with the land inside the edge ring owned; and painting one of its tiles.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/base/config.h"
#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/sim/tick.h"
#include "core/world/banner.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/picking.h"
#include "core/world/water.h"
#include "draw/draw_target.h"
#include "draw/paint_session.h"
#include "tests/core/map_fixture.h"

class WorldTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        EntityPoolReset();
        RideResetAll(); // their trains went with the pool
        BannerTableReset();
        g_bScreenMode = kScreenModePark;
        g_bGamePaused = 0;
        g_bCommandNesting = 0;
        g_bLandToolSilent = 0;
        g_iParkCash = 1000000;
        g_uLandPrice = 300;
        g_uConstructionRightsPrice = 150;
        g_uScenarioTicks = 0;
        g_uGameTicks = 0;
        g_uErrorTitleId = 0xFFFF;
        g_uToolSelectionFlags = 0;
        g_uLandToolMode = 1;
        g_uViewRotation = 0;
        ConfigSetTouchScreenUI(false); // the tools' pointer rules, not the touch screen's
        g_PaintHighlight.count = 0;
        g_PaintHighlight.mode = 0;
        std::memset(g_aBannerObjects, 0, sizeof g_aBannerObjects);
        g_WaterObject = {};
        g_aRandomState[0] = 0x12345678;
        g_aRandomState[1] = 0x9ABCDEF0;
        for (GuestSpawnPoint& spawn : g_ParkState.tail.guestSpawnPoints)
            spawn.x = -1;
    }

    // A fresh world for the next row of a table.
    void Reset()
    {
        TearDown();
        SetUp();
    }

    static MapElement& Surface(int tx, int ty) { return *MapGetSurfaceElement(T(tx), T(ty)); }

    // Ownership byte of every tile of the rectangle (inclusive).
    static void SetOwnership(int tx1, int ty1, int tx2, int ty2, uint8_t ownership)
    {
        for (int ty = ty1; ty <= ty2; ++ty)
            for (int tx = tx1; tx <= tx2; ++tx)
                Surface(tx, ty).data[3] = ownership;
    }
    static void OwnAll() { SetOwnership(1, 1, 148, 148, kOwnershipOwned); }

    static void Shape(int tx, int ty, int base, uint8_t slope)
    {
        MapElement& surface = Surface(tx, ty);
        surface.baseHeight = static_cast<uint8_t>(base);
        surface.clearanceHeight = static_cast<uint8_t>(base);
        surface.data[0] = static_cast<uint8_t>((surface.data[0] & 0xE0) | slope);
    }
    static void SetWater(int tx, int ty, int level)
    {
        MapElement& surface = Surface(tx, ty);
        surface.data[1] = static_cast<uint8_t>((surface.data[1] & 0xE0) | level);
    }

    // A footpath with edges (byte 6) and an addition (byte 5).
    static MapElement* PutPath(int tx, int ty, int base, uint8_t edges = 0x0F, uint8_t addition = 0)
    {
        MapElement* path = Put(T(tx), T(ty), MapElementType::Footpath, base, base + 2);
        path->data[1] = addition;
        path->data[2] = edges;
        return path;
    }

    static int32_t Run(int command, int32_t x, int32_t y, GameCommandFlags flags, int32_t a = 0, int32_t b = 0,
                       int32_t c = 0, int32_t d = 0)
    {
        return GameCommandExecute(command, x, y, flags, a, b, c, d);
    }
    using MapTest::Run;
};

// The world with every tile inside the edge ring owned by the park.
class OwnedWorldTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        OwnAll();
    }
};

// A fixture that paints tile (10, 10) at the closest zoom (no draw target) and
// rotation 0 on top of the world of Base; the draw target comes back after.
template <typename Base>
class WorldPaintTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        m_savedTarget = g_pDrawTarget;
        g_pDrawTarget = nullptr;
        g_uViewRotation = 0;
        PaintSessionReset();
        PaintSessionBeginTile(static_cast<int16_t>(T(10)), static_cast<int16_t>(T(10)));
    }
    void TearDown() override
    {
        g_pDrawTarget = m_savedTarget;
        g_uViewRotation = 0;
        PaintSessionReset();
        Base::TearDown();
    }
    DrawTarget* m_savedTarget = nullptr;
};
