// A small owned park drawn with the built sprite file and starter objects,
// for the golden pictures of the element painters: the sprite file and
// remaps load once per suite; each test starts in park mode with default
// options, fresh object slots, a memory manager and view rotation 0 (which
// places the entities on the screen as they move), and leaves them as found.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/objects/objects.h"
#include "core/view/view_state.h"
#include "core/world/land.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "tests/draw/map_fixture.h"

class GoldenParkFixture : public MapFixture {
public:
    static constexpr uint8_t kGround = 14; // the land's height, in steps

protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()), 0);
        PaletteRemapsBuild();
    }
    static void TearDownTestSuite() { SpriteFileUnload(); }

    void SetUpPark(int tiles)
    {
        MapFixture::SetUp();
        MemoryManager::Create();
        ObjectsReset();
        g_uMapSize = static_cast<uint16_t>(tiles);
        m_savedScreenMode = g_bScreenMode;
        m_savedOptions = g_ConfigRecord.optionBits;
        m_savedTicks = g_uGameTicks;
        m_savedRotation = g_uViewRotation;
        g_uViewRotation = 0;
        g_bScreenMode = kScreenModePark;
        g_ConfigRecord.optionBits = 0;
        g_uGameTicks = 0;
        ViewsReset();
    }
    void TearDown() override
    {
        ObjectsUnloadAll();
        ObjectsReset();
        g_uGameTicks = m_savedTicks;
        g_uViewRotation = m_savedRotation;
        g_bScreenMode = m_savedScreenMode;
        g_ConfigRecord.optionBits = m_savedOptions;
        ViewsReset();
        MemoryManager::Destroy();
        MapFixture::TearDown();
    }

    // Owned flat grass at the ground height.
    static MapElement Land()
    {
        MapElement e = MakeSurface(kGround, kOwnershipOwned);
        e.data[2] = 1;
        return e;
    }

private:
    uint8_t m_savedScreenMode = 0;
    uint8_t m_savedOptions = 0;
    uint32_t m_savedTicks = 0;
    uint8_t m_savedRotation = 0;
};
