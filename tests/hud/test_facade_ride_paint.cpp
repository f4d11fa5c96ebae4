// Painting a ride's track from its window on the title park: the piece a
// pick lands on takes the colour scheme on every tile it covers, and a pick
// of another ride's track paints nothing.
#include <gtest/gtest.h>

#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/world/map.h"
#include "core/world/map_element.h"
#include "core/world/picking.h"
#include "hud/facade/FacadeHelpers.h"
#include "tests/hud/facade_test_env.h"

namespace {

class FacadeRidePaint : public FacadeRun {};

// The first track element of the map that is not a station, with its tile.
MapElement* FirstTrackPiece(int32_t* x, int32_t* y)
{
    for (int32_t ty = 0; ty < kMapUnitsEnd; ty += kMapTileUnits)
        for (int32_t tx = 0; tx < kMapUnitsEnd; tx += kMapTileUnits)
            for (MapElement* e = MapGetFirstElement(tx, ty); e != nullptr; ++e) {
                if (e->GetType() == MapElementType::Track && !TrackTypeIsStation(e->track.trackType)) {
                    *x = tx;
                    *y = ty;
                    return e;
                }
                if (e->IsLastOfTile())
                    break;
            }
    return nullptr;
}

TEST_F(FacadeRidePaint, ThePickedPieceTakesTheScheme)
{
    StartToTitlePark();
    int32_t x = 0, y = 0;
    MapElement* piece = FirstTrackPiece(&x, &y);
    ASSERT_NE(piece, nullptr);
    const int ride = piece->track.rideIndex;
    PickResult pick = {};
    pick.state = 1;
    pick.isElement = 1;
    pick.pThing = piece;
    pick.x = x;
    pick.y = y;
    pick.z = piece->BaseZ();
    const int before = piece->track.ColourScheme();
    EXPECT_FALSE(FacadePickTrackPiece(pick, (ride + 1) % 255, (before + 2) % 4));
    EXPECT_EQ(piece->track.ColourScheme(), before);
    ASSERT_TRUE(FacadePickTrackPiece(pick, ride, (before + 2) % 4));
    EXPECT_EQ(piece->track.ColourScheme(), (before + 2) % 4);
    ASSERT_TRUE(FacadePickTrackPiece(pick, ride, before));
    EXPECT_EQ(piece->track.ColourScheme(), before);
}

} // namespace
