// The small drawing map (map_fixture.h) with the sprite file and the
// palette's remaps loaded for the suite, for tests that draw through the
// real painters.
#pragma once

#include <string>

#include "draw/palette.h"
#include "draw/sprite.h"
#include "tests/draw/map_fixture.h"

class SpriteMapFixture : public MapFixture {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()), 0);
        PaletteRemapsBuild();
    }
    static void TearDownTestSuite() { SpriteFileUnload(); }
};
