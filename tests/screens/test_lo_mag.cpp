// The magnifying glass: where it stands and what it names.
#include <cstdio>
#include <string>

#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "screen_test_env.h"
#include "screens/controls/LoMag.h"

namespace {
// Opens the magnifying glass at a touch position and checks its place, title and detail line. Pick
// sets what the fake finds under the finger and has to run before OpenAt, because the texts are
// read in the frame that OpenAt steps. Without Pick the glass stands over empty land.
class LoMagTest : public ScreenTest {
protected:
    LoMag* OpenAt(float x, float y)
    {
        // Set before the glass is created, since the creation call carries no position.
        hud->SetLastTouchPosition({x, y});
        PickResult start = {};
        layouts().CreateInfoWindow(kLayoutMag, &start, false);
        Frame();
        return Open<LoMag>(kLayoutMag);
    }
    void Pick(int kind)
    {
        facade->picked.state = 1;
        // The kind has to agree in the pick, its code and the info record.
        facade->picked.subjectKind = static_cast<uint8_t>(kind);
        facade->picked.subjectCode = MakeThingRef(kind, 3);
        facade->info.kind = static_cast<uint8_t>(kind);
    }
};
} // namespace

TEST_F(LoMagTest, OverEmptyLandTheTextsAndTheirBacksAreHidden)
{
    LoMag* mag = OpenAt(200.0f, 100.0f);
    ASSERT_NE(mag, nullptr);
    EXPECT_STREQ(mag->GetTitle()->GetText(), "");
    EXPECT_FALSE(mag->GetTitleBack()->GetCanDraw());
    EXPECT_FALSE(mag->GetDetailBack()->GetCanDraw());
    // It floats 88 units above the finger, unclamped.
    const Vector2 centre = Centre(mag->GetRootObject());   // the GUI scale is 1 here
    EXPECT_FLOAT_EQ(centre.x, 200.0f);
    EXPECT_FLOAT_EQ(centre.y, 100.0f + 88.0f);
}

TEST_F(LoMagTest, ARideBrokenDownIsNamedInRed)
{
    Pick(kThingRide);
    std::snprintf(facade->info.name, sizeof facade->info.name, "%s", "Tumbler Arm");
    struct Case {
        int status;
        bool red;
    };
    for (const Case& c : {Case{3, true}, Case{1, false}}) {
        facade->info.ride.status = static_cast<uint8_t>(c.status);
        LoMag* mag = OpenAt(200.0f, 100.0f);
        EXPECT_STREQ(mag->GetTitle()->GetText(), "Tumbler Arm");
        EXPECT_TRUE(mag->GetTitleBack()->GetCanDraw());
        // The red text has a green component of zero, and the ordinary colour does not.
        EXPECT_EQ(mag->GetDetail()->GetTextColor()[1] == 0.0f, c.red) << c.status;
        const std::string status = Text(c.red ? "HUD_MAG_RIDE_BROKEN_DOWN" : "HUD_MAG_RIDE_OPEN");
        // Without this check a missing text could match an empty detail line.
        EXPECT_FALSE(status.empty());
        EXPECT_EQ(std::string(mag->GetDetail()->GetText()), status);
        // The next case needs a new glass for its status.
        mag->CloseNow();
        Frame();
    }
}

TEST_F(LoMagTest, SignsAndBannersAreNamedByKind)
{
    Pick(kThingSign);
    LoMag* mag = OpenAt(50.0f, 50.0f);
    EXPECT_EQ(std::string(mag->GetTitle()->GetText()), Text("HUD_SIGN"));
    EXPECT_FALSE(mag->GetDetailBack()->GetCanDraw());
}
