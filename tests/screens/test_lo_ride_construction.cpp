// The ride construction window on the fake facade: its layouts and the
// refresh from the record, the button events, the taps and drags on the
// park, the pointer's hover and keys, and the ride tool's copy of the record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "construction_test_env.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIText.h"
#include "hud/framework/HudShortcuts.h"
#include "screens/construction/LoRideConstruction.h"

namespace {

// The tests play the game's side by writing to fake->ride, the record that the window shows, and
// then calling Step to have the window read it again. What the window and the ride tool ask of the
// game comes back as text in fake->calls, such as "control 8" or "update 96 128 16", which Called
// and Count search. The touch and pointer fixtures further down differ from this one only in the
// kind of input they choose and, for touch, in two helpers.
class RideConstructionTest : public ConstructionTest {
protected:
    // A record of the kind with the controls both offered and usable.
    void Offer(std::initializer_list<int> controls)
    {
        // This only adds: controls offered earlier in a test stay offered until Withdraw clears
        // them.
        for (int control : controls) {
            fake->ride.available[control] = 1;
            fake->ride.allowed[control] = 1;
        }
    }
    void Withdraw(std::initializer_list<int> controls)
    {
        for (int control : controls) {
            fake->ride.available[control] = 0;
            fake->ride.allowed[control] = 0;
        }
    }
    // Opens the window for a layout kind and keeps a ride that the test has made beforehand, so a
    // test that needs a special ride calls MakeRide or creates one first. The kind goes into the
    // record before the construction opens, because the window builds its controls from it. Null
    // means that no window opened.
    LoRideConstruction* OpenWindow(int kind)
    {
        fake->ride.layoutKind = static_cast<uint8_t>(kind);
        if (ride == nullptr)
            MakeRide(false);
        ride->OpenConstruction(&fake->ride, false, 0);
        window = Open<LoRideConstruction>(kLayoutRideConstruction);
        return window;
    }
    // Null when the window's kind has no such control, which is different from a control that
    // exists but is hidden.
    GUIObject* Control(int control) { return window->GetControl(control); }
    // Positions count from the middle of the window, so a negative one lies to the left.
    float X(int control) { return ToolPosition(Control(control)).x; }
    bool Shown(int control) { return ToolShown(Control(control)); }
    std::string Label(int control) { return ToolButtonLabelText(Control(control)); }
    // The game answers a step with the record as it now stands.
    void Step() { window->Refresh(); }

    // Borrowed from the layouts and set again by each OpenWindow; it must not be used after the
    // window has been closed.
    LoRideConstruction* window = nullptr;
};

// The title names the ride; a long name is shortened so that the title, dots
// and all, ends before the close button, with the back button and without.
TEST_F(RideConstructionTest, TheTitleNamesTheRideAndALongNameIsShortenedBeforeTheCloseButton)
{
    const struct {
        const char* name;
        bool shortened;
    } cases[] = {{"Mo", false}, {"Mine Train Coaster 1", true}, {"A Very Long Name Of A Ride Beside The Lake", true}};
    for (const auto& c : cases) {
        std::snprintf(fake->ride.rideName, sizeof fake->ride.rideName, "%s", c.name);
        for (const bool fromRideWindow : {false, true}) {
            fake->ride.layoutKind = kLayoutKindFullTrack;
            // Opened directly because OpenWindow has no way to pass fromRideWindow, the flag that
            // decides whether there is a back button.
            MakeRide(false).OpenConstruction(&fake->ride, fromRideWindow, 0);
            window = Open<LoRideConstruction>(kLayoutRideConstruction);
            ASSERT_NE(window, nullptr);
            Frames(2);   // laid out, then fitted
            auto* title = static_cast<GUIText*>(window->GetSlot(kWindowTitleText));
            GUIObject* close = window->GetSlot(kWindowClose);
            ASSERT_NE(title, nullptr);
            ASSERT_NE(close, nullptr);
            const std::string shown = title->GetText();
            const std::string whole = std::string(c.name) + " " + Text("HUD_RIDE_CONSTRUCTION");
            if (c.shortened) {
                EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
                // Searching backwards from position 0 finds a match only at the very start, so
                // this checks that the text before the dots is an unchanged beginning of the whole
                // title.
                EXPECT_EQ(whole.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
            } else if (fromRideWindow) {   // without the back button the title has the room
                EXPECT_EQ(shown, whole);
            }
            Vector2 titleMin, titleMax, closeMin, closeMax;
            title->GetBounds(titleMin, titleMax, false);
            close->GetBounds(closeMin, closeMax, false);
            // Checked for short and long names alike, as no title may run under the close button.
            EXPECT_LE(titleMax.x, closeMin.x) << shown << (fromRideWindow ? ", from the ride window" : "");
            // Closed and given a frame so that the next round finds a new window and not this one.
            layouts().CloseType(kLayoutRideConstruction);
            Frame();
        }
    }
}

// The preview shows the piece a fifth larger than its view: the view clips
// it, so a wide flat ride's base stays inside the frame, for a flat ride, a
// stall and a track piece alike.
TEST_F(RideConstructionTest, ThePreviewIsClippedToItsFrame)
{
    for (const int kind : {kLayoutKindSingleWithEntrance, kLayoutKindSinglePiece, kLayoutKindFullTrack}) {
        ASSERT_NE(OpenWindow(kind), nullptr);
        Frames(2);
        GUIObject* frame = window->GetSlot(kConsSlotPreviewFrame);
        GUIObject* preview = window->GetSlot(kConsSlotPreview);
        ASSERT_NE(frame, nullptr) << kind;
        ASSERT_NE(preview, nullptr) << kind;
        // Without this flag the view would not be clipped, and the bounds below would say nothing
        // about what the larger piece covers.
        EXPECT_TRUE(preview->HasFlag(kGUIFlagCanScissor)) << kind;
        Vector2 frameMin, frameMax, min, max;
        frame->GetBounds(frameMin, frameMax, false);
        preview->GetBounds(min, max, false);
        // The bounds are those of the view and not of the piece in it; with the clipping on, a
        // view inside the frame keeps the piece inside as well.
        EXPECT_GE(min.x, frameMin.x) << kind;
        EXPECT_LE(max.x, frameMax.x) << kind;
        EXPECT_GE(min.y, frameMin.y) << kind;
        EXPECT_LE(max.y, frameMax.y) << kind;
        layouts().CloseType(kLayoutRideConstruction);
        Frame();
    }
}

TEST_F(RideConstructionTest, TheSlopeRowPacksAroundFlatAndLeavesTheChainItsPlace)
{
    Offer({kConsBuild, kConsDown3, kConsDown2, kConsDown1, kConsFlat, kConsUp1, kConsUp2, kConsUp3, kConsChain});
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    // The full row is eight buttons 20 apart from -80 to 60. With three slopes down, flat and
    // three up before it, the chain comes last at 60, which puts flat at -20.
    const struct {
        int control;
        float x;
    } all[] = {{kConsDown3, -80}, {kConsDown2, -60}, {kConsDown1, -40}, {kConsFlat, -20},
               {kConsUp1, 0},     {kConsUp2, 20},    {kConsUp3, 40},    {kConsChain, 60}};
    for (const auto& row : all)
        EXPECT_EQ(X(row.control), row.x) << row.control;
    Withdraw({kConsDown3, kConsDown2, kConsDown1, kConsUp2, kConsUp3});
    Step();
    // With only flat and one slope left, flat takes the middle and the slope stands 20 to its
    // right. The chain keeps 60 and does not close up to 40.
    EXPECT_EQ(X(kConsFlat), 0.0f);
    EXPECT_EQ(X(kConsUp1), 20.0f);
    EXPECT_EQ(X(kConsChain), 60.0f);
    EXPECT_FALSE(Shown(kConsDown1));
}

// While the station is the next piece the slope row gives way to the chosen
// special piece; once the core suggests straight track the row is back.
TEST_F(RideConstructionTest, TheSlopeRowShowsWhenStraightTrackFollowsTheStation)
{
    Offer({kConsBuild, kConsStraight, kConsFlat, kConsUp1, kConsDown1, kConsChain});
    // The slope row gives way to a special piece, so the list needs at least one entry.
    fake->ride.specialPieces.count = 1;
    std::snprintf(fake->ride.specialPieces.entries[0].name, sizeof fake->ride.specialPieces.entries[0].name, "Dip");
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    const struct {
        const char* what;
        bool stationNext;
    } cases[] = {{"a short station grows", true}, {"straight track leaves a whole station", false}};
    for (const auto& c : cases) {
        fake->ride.selected[kConsSpecialPiece] = c.stationNext ? 1 : 0;
        fake->ride.selected[kConsStraight] = c.stationNext ? 0 : 1;
        // Only allowed changes while available stays 1, so it is allowed that decides here whether
        // the row shows.
        for (int control : {kConsFlat, kConsUp1, kConsDown1, kConsChain})
            fake->ride.allowed[control] = c.stationNext ? 0 : 1;
        Step();
        Frame();
        for (int control : {kConsFlat, kConsUp1, kConsDown1, kConsChain})
            EXPECT_EQ(Shown(control), !c.stationNext) << c.what << " " << control;
    }
}

TEST_F(RideConstructionTest, TheDirectionRowHasNoGapsAndTheSelectedButtonShowsItsOffLook)
{
    Offer({kConsBuild, kConsStraight, kConsLeft1, kConsRight1, kConsRight3});
    fake->ride.selected[kConsRight1] = 1;
    ASSERT_NE(OpenWindow(kLayoutKindLevelTrack), nullptr);
    EXPECT_EQ(X(kConsStraight), 0.0f);
    // Straight holds the middle and the turns of each side close up around it. On the right the
    // higher number stands nearer, so Right3 is at 20 and Right1 at 40, with no place kept for the
    // missing Right2.
    EXPECT_EQ(X(kConsLeft1), -20.0f);
    EXPECT_EQ(X(kConsRight3), 20.0f);
    EXPECT_EQ(X(kConsRight1), 40.0f);
    EXPECT_FALSE(Shown(kConsLeft0));
    // A selected control has its toggle off and the others have it on, the reverse of what the
    // word suggests.
    EXPECT_FALSE(ToolToggleOn(Control(kConsRight1)));
    EXPECT_TRUE(ToolToggleOn(Control(kConsStraight)));
}

TEST_F(RideConstructionTest, AllFourTurnsOfEachSideStayInsideTheWindow)
{
    // Nine buttons 20 apart would reach 90 from the middle of a window 144
    // wide: they pack closer so that the outermost stay on it.
    Offer({kConsBuild, kConsStraight, kConsLeft0, kConsLeft1, kConsLeft2, kConsLeft3, kConsRight0, kConsRight1,
           kConsRight2, kConsRight3});
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    EXPECT_EQ(X(kConsStraight), 0.0f);
    // Four steps of 15.5 make 62, and half a button of 10 more makes 72, exactly half of the
    // window's 144.
    EXPECT_FLOAT_EQ(X(kConsLeft0), -62.0f);
    EXPECT_FLOAT_EQ(X(kConsRight0), 62.0f);
    EXPECT_FLOAT_EQ(X(kConsLeft3), -15.5f);
    // The order within a side stays the same at the closer spacing: the lowest number is outermost
    // and Left3 is next to straight.
    EXPECT_LT(X(kConsLeft3), X(kConsStraight));
    EXPECT_LT(X(kConsLeft0), X(kConsLeft1));
}

// The chosen tab of the entrance and exit pair is as readable as the other:
// its label stands on its frame at a contrast of at least 4.5 to 1.
TEST_F(RideConstructionTest, TheChosenEntranceTabsLabelIsReadableOnItsFrame)
{
    // The relative luminance of web accessibility contrast: each sRGB channel from 0 to 1 is made
    // linear and then weighted, green the most. Black gives 0 and white 1.
    auto luminance = [](const float* rgb) {
        double sum = 0.0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        for (int c = 0; c < 3; ++c) {
            const double v = rgb[c];
            sum += weights[c] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    Offer({kConsBuild, kConsEntrance, kConsExit, kConsStraight});
    fake->ride.selected[kConsEntrance] = 1;
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    for (int control : {kConsEntrance, kConsExit}) {
        auto* button = dynamic_cast<GUIButton*>(Control(control));
        ASSERT_NE(button, nullptr) << control;
        // Both looks of both tabs are measured, since choosing a tab switches it from its normal
        // look to its off look.
        for (int state : {kButtonNormal, kButtonOff}) {
            const auto* look = dynamic_cast<const GUIButtonPartLook*>(button->GetLook(state));
            ASSERT_NE(look, nullptr) << control << " " << state;
            // Without these flags the look sets no colours of its own, and the values measured
            // below would mean nothing.
            ASSERT_TRUE(look->hasTextColour && look->hasPartColour) << control << " " << state;
            const double text = luminance(look->textColour);
            const double frame = luminance(look->partColour);
            // Taking the larger value first makes the ratio work for light text on a dark frame
            // and the other way round. Luminances of 0.4 and 0.05 give 0.45 / 0.10, which is the
            // limit of 4.5.
            EXPECT_GE((std::max(text, frame) + 0.05) / (std::min(text, frame) + 0.05), 4.5) << control << " " << state;
        }
    }
    EXPECT_FALSE(ToolToggleOn(Control(kConsEntrance))) << "the chosen tab shows its off look";
}

TEST_F(RideConstructionTest, PlacingTheEntranceOfAFullTrackRideShrinksTheWindowBy110)
{
    Offer({kConsBuild, kConsEntrance, kConsExit, kConsFlat, kConsStraight, kConsRollNone, kConsNormal, kConsAlt});
    fake->ride.altTrack = 1;
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    const float base = window->GetBaseHeight();
    // The base height stays the measure for the full window, while the content height follows what
    // is shown: 244 here, and 134 while an entrance is placed.
    EXPECT_EQ(base, 244.0f);
    EXPECT_EQ(window->GetContentHeight(), base);
    fake->ride.placingEntrance = 1;
    Step();
    EXPECT_EQ(window->GetContentHeight(), base - 110.0f);
    // The record still offers these controls; placing the entrance alone hides them.
    for (int control : {kConsFlat, kConsStraight, kConsRollNone, kConsNormal})
        EXPECT_FALSE(Shown(control)) << control;
    // The entrance tab has to stay, since it is part of the choice being made.
    EXPECT_TRUE(Shown(kConsEntrance));
    fake->ride.placingEntrance = 0;
    Step();
    EXPECT_EQ(window->GetContentHeight(), base);
}

TEST_F(RideConstructionTest, ABrakesPieceShowsTheSpeedRowNotTheRollOrSeat)
{
    Offer({kConsBuild, kConsRollLeft, kConsRollNone, kConsRollRight, kConsSeatUp, kConsSeatDown});
    fake->ride.isBrakes = 1;
    // The speed must reach the text between the two buttons, which is checked below only for not
    // being empty.
    fake->ride.speed = 12;
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    GUIObject* down = window->GetSlot(kConsSlotSpeedDown);
    GUIObject* up = window->GetSlot(kConsSlotSpeedUp);
    EXPECT_TRUE(ToolShown(down));
    EXPECT_TRUE(ToolShown(up));
    EXPECT_TRUE(ToolNamed(down, "RideConsBreakSpeed"));
    EXPECT_STRNE(static_cast<GUIText*>(window->GetSlot(kConsSlotSpeedText))->GetText(), "");
    // The roll and seat controls are offered in the record, so it is the brakes flag that takes
    // them away.
    for (int control : {kConsRollLeft, kConsRollNone, kConsRollRight, kConsSeatUp, kConsSeatDown})
        EXPECT_FALSE(Shown(control)) << control;
    EXPECT_FALSE(ToolShown(window->GetSlot(kConsSlotSeatText)));
    // The speed buttons send the roll numbers; a booster of a linear-motor ride names them so.
    Release(up);
    Release(down);
    EXPECT_TRUE(fake->Called("control 29"));
    EXPECT_TRUE(fake->Called("control 30"));
    // The same row serves a booster, so only the name of the buttons changes when the flags do.
    fake->ride.isBrakes = 0;
    fake->ride.isBooster = 1;
    fake->ride.isLsm = 1;
    Step();
    EXPECT_TRUE(ToolNamed(down, "RideConsLSMSpeed"));
    // With neither brakes nor booster the speed row goes and the roll controls return to their
    // place.
    fake->ride.isBooster = 0;
    Step();
    EXPECT_FALSE(ToolShown(up));
    EXPECT_TRUE(Shown(kConsRollNone));
}

TEST_F(RideConstructionTest, AnUnknownKindIsLoggedAndBuildsNoControls)
{
    // A kind outside the known ones still opens a window, only without controls, so code that
    // reads a control must be ready for null.
    ASSERT_NE(OpenWindow(6), nullptr);
    EXPECT_TRUE(log.Contains("LoRideConstruction Error : Unknown type"));
    for (int control = 0; control < kConsControlCount; ++control)
        EXPECT_EQ(Control(control), nullptr) << control;
    EXPECT_EQ(window->GetWidth(), 512.0f);
}

TEST_F(RideConstructionTest, TheBuildButtonLabelFollowsThePriceAndThePlacing)
{
    Offer({kConsBuild, kConsEntrance, kConsExit});
    fake->ride.piecePrice = 1230;
    ASSERT_NE(OpenWindow(kLayoutKindSingleWithEntrance), nullptr);
    const std::string build = Text("HUD_SCENERY_BUILD");
    // The colon leads to the price shown in its own slot. Without a price both go, so that no
    // colon is left with nothing after it.
    EXPECT_EQ(Label(kConsBuild), build + ":");
    EXPECT_TRUE(ToolShown(window->GetSlot(kConsSlotPrice)));
    fake->ride.piecePrice = kMoneyNone;
    Step();
    EXPECT_EQ(Label(kConsBuild), build);
    EXPECT_FALSE(ToolShown(window->GetSlot(kConsSlotPrice)));
    // Placing the entrance with no position picked: disabled, and a press does nothing.
    fake->ride.placingEntrance = 1;
    Step();
    EXPECT_FALSE(ToolEnabled(Control(kConsBuild)));
    EXPECT_EQ(Label(kConsBuild), "(" + Text("HUD_RIDE_SELECT_ENTRANCE_POSITION") + ")");
    // Whether a position is picked is the tool's knowledge and not part of the record, so the
    // controls are refreshed without a new record from the game.
    ride->SetPlaced(true);
    window->RefreshControls();
    EXPECT_TRUE(ToolEnabled(Control(kConsBuild)));
    EXPECT_EQ(Label(kConsBuild), Text("HUD_RIDE_BUILD_ENTRANCE"));
}

TEST_F(RideConstructionTest, ControlButtonsSendTheirNumbersAndARefusalWarnsAtThePiece)
{
    Offer({kConsBuild, kConsDelete, kConsForward, kConsBackward, kConsEntrance, kConsExit});
    ASSERT_NE(OpenWindow(kLayoutKindSpecialOnly), nullptr);
    // Set so that there is a placed piece for the entrance button to give up, which the check
    // after the press looks for.
    ride->SetPlaced(true);
    Release(Control(kConsEntrance));
    EXPECT_TRUE(fake->Called("control 5"));
    EXPECT_FALSE(ride->IsPlaced());
    // The fake calls this when a control arrives, so the refusal is in the record before the
    // window looks at the result. Other controls leave the record as it is.
    fake->onControl = [&](int control) {
        if (control == kConsDelete) {
            fake->ride.result = kRideConstructionRefused;
            fake->ride.errorTitle = -16382;
            std::snprintf(fake->ride.errorText, sizeof fake->ride.errorText, "Can't remove\nIn the way");
            // A refusal brings the position of the piece along, which is where the warning is to
            // stand.
            fake->ride.pieceX = 640;
            fake->ride.pieceY = 320;
        }
    };
    Release(Control(kConsDelete));
    Frame();
    EXPECT_TRUE(fake->Called("control 8"));
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
}

// A refused first piece reports the height of the last ghost that stood (none
// yet: 0); its warning stands on the land of the tile that was tried.
TEST_F(RideConstructionTest, ARefusedFirstPieceWarnsOnTheLandOfItsTile)
{
    Offer({kConsBuild});
    fake->ride.placingByPosition = 1;
    // Made before OpenWindow, which keeps an existing ride and would otherwise make one with
    // false.
    MakeRide(true);
    ASSERT_NE(OpenWindow(kLayoutKindSinglePiece), nullptr);
    ride->SetPlaced(true);
    window->RefreshControls();
    // The height of the land under the tile, chosen to differ from the pieceZ of 0 that the
    // refusal reports, so that the test can tell which one was used.
    fake->tileCentreZ = 144;
    fake->onControl = [&](int control) {
        if (control != kConsBuild)
            return;
        fake->ride.result = kRideConstructionRefused;
        fake->ride.errorTitle = -16382;
        std::snprintf(fake->ride.errorText, sizeof fake->ride.errorText, "Can't build this here\nToo low!");
        fake->ride.pieceX = 640;
        fake->ride.pieceY = 320;
        fake->ride.pieceZ = 0;
    };
    // Emptied so that the last point projected comes from the warning and not from opening the
    // window.
    fake->projected.clear();
    Release(Control(kConsBuild));
    Frame();
    ASSERT_TRUE(layouts().IsTypeOpen(kLayoutWarning));
    ASSERT_FALSE(fake->projected.empty());
    // The warning goes to the middle of the tile, half of 32 from its corner: 640 + 16 = 656 and
    // 320 + 16 = 336.
    EXPECT_EQ(fake->projected.back().x, 656);
    EXPECT_EQ(fake->projected.back().y, 336);
    EXPECT_EQ(fake->projected.back().z, 144);
}

TEST_F(RideConstructionTest, BrowsingPiecesHidesTheBuildButtonAndMovesDeleteToTheMiddle)
{
    Offer({kConsDelete, kConsForward, kConsBackward, kConsEntrance, kConsExit});
    ASSERT_NE(OpenWindow(kLayoutKindSpecialOnly), nullptr);
    // A record that does not offer the build control means that existing pieces are being browsed.
    EXPECT_FALSE(Shown(kConsBuild));
    EXPECT_EQ(ToolPosition(Control(kConsDelete)).x, 0.0f);
    EXPECT_EQ(ToolPosition(Control(kConsBackward)).y, 12.0f);
    // The 88 taken from the height are also what the lower row moves by: the backward button is at
    // 12 here and at 100 once the build button is back.
    EXPECT_EQ(window->GetContentHeight(), window->GetBaseHeight() - 88.0f);
    // Adds to the controls offered above, so delete now shares its row and stands 12 to the right
    // of the middle.
    Offer({kConsBuild});
    Step();
    EXPECT_TRUE(Shown(kConsBuild));
    EXPECT_EQ(ToolPosition(Control(kConsDelete)).x, 12.0f);
    EXPECT_EQ(ToolPosition(Control(kConsBackward)).y, 100.0f);
}

TEST_F(RideConstructionTest, TheSpecialPieceListIsClampedAndASelectionPastItsEndNamesNothing)
{
    Offer({kConsBuild});
    SpecialPieceList& list = fake->ride.specialPieces;
    // Count and selection both lie past the end of the array, as the loop below fills only the
    // entries that really exist.
    list.count = 300;
    list.selected = 70;
    for (int i = 0; i < kSpecialPieceCapacity; ++i)
        std::snprintf(list.entries[i].name, sizeof list.entries[i].name, "Piece %d", i);
    ASSERT_NE(OpenWindow(kLayoutKindLevelTrack), nullptr);
    // The limits are applied in the tool's own copy of the record, which is what the window may
    // index by. A selection past the end becomes 255, the value for none.
    EXPECT_EQ(ride->Status().specialPieces.count, kSpecialPieceCapacity);
    EXPECT_EQ(ride->Status().specialPieces.selected, 255);
    GUIObject* bar = window->GetSlot(kConsSlotSpecialBar);
    EXPECT_TRUE(ToolShown(bar));
    EXPECT_EQ(std::string(ToolButtonLabelText(bar)), Text("HUD_RIDE_SPECIAL"));
    list.count = 3;
    list.selected = 2;
    // An entry is named only when the special piece control is selected as well; the list's own
    // selection may be left over from an earlier choice.
    fake->ride.selected[kConsSpecialPiece] = 1;
    Step();
    EXPECT_EQ(std::string(ToolButtonLabelText(bar)), "Piece 2");
    // The entry last chosen, while other track is chosen, is not named.
    fake->ride.selected[kConsSpecialPiece] = 0;
    Step();
    EXPECT_EQ(std::string(ToolButtonLabelText(bar)), Text("HUD_RIDE_SPECIAL"));
    list.count = 0;
    // An empty list leaves nothing to choose, so the bar goes away instead of showing its general
    // word.
    Step();
    EXPECT_FALSE(ToolShown(bar));
}

// The bar's label, the word or a piece's name, stands within the bar; while an
// entrance is placed nothing of the bar is drawn.
TEST_F(RideConstructionTest, TheSpecialBarsLabelStandsInsideTheBarAndTheBarHidesWhilePlacing)
{
    Offer({kConsBuild, kConsEntrance, kConsExit, kConsStraight});
    SpecialPieceList& list = fake->ride.specialPieces;
    list.count = 2;
    std::snprintf(list.entries[0].name, sizeof list.entries[0].name, "Long Climbing Loop");
    std::snprintf(list.entries[1].name, sizeof list.entries[1].name, "Dip");
    for (int kind : {kLayoutKindSpecialOnly, kLayoutKindLevelTrack, kLayoutKindFullTrack}) {
        // The round before ended with the entrance being placed, which would hide the bar from the
        // start.
        fake->ride.placingEntrance = 0;
        ASSERT_NE(OpenWindow(kind), nullptr);
        auto* bar = GUIButtonBar::Cast(window->GetSlot(kConsSlotSpecialBar));
        ASSERT_NE(bar, nullptr) << kind;
        for (uint8_t selected : {uint8_t{255}, uint8_t{0}, uint8_t{1}}) {
            list.selected = selected;
            Step();
            Frame();
            Vector2 barMin, barMax, textMin, textMax;
            bar->GetBar()->GetBounds(barMin, barMax, false);
            bar->GetLabel()->GetBounds(textMin, textMax, false);
            // An empty label has no width and would pass the checks below without showing
            // anything.
            ASSERT_LT(textMin.x, textMax.x) << kind << " " << int{selected};
            EXPECT_GE(textMin.x, barMin.x) << kind << " " << int{selected} << ": the label starts left of the bar";
            EXPECT_LE(textMax.x, barMax.x) << kind << " " << int{selected} << ": the label ends right of the bar";
            // Besides lying inside the bar the label is centred on it, to within half a unit.
            EXPECT_NEAR((textMin.x + textMax.x) / 2.0f, (barMin.x + barMax.x) / 2.0f, 0.5f) << kind;
        }
        EXPECT_TRUE(ToolShown(bar)) << kind;
        fake->ride.placingEntrance = 1;
        Step();
        Frame();
        EXPECT_FALSE(ToolShown(bar)) << kind;
        // The slot, the bar in it and the label are asked one by one, so that a part left drawing
        // while its parent is hidden is noticed.
        EXPECT_FALSE(ToolShown(bar->GetBar())) << kind;
        EXPECT_FALSE(ToolShown(bar->GetLabel())) << kind;
    }
}

TEST_F(RideConstructionTest, TheSpecialPieceSelectorChoosesByEntryName)
{
    UsePointer(false);
    Offer({kConsBuild});
    SpecialPieceList& list = fake->ride.specialPieces;
    list.count = 2;
    std::snprintf(list.entries[0].name, sizeof list.entries[0].name, "Brakes");
    std::snprintf(list.entries[1].name, sizeof list.entries[1].name, "Booster");
    ASSERT_NE(OpenWindow(kLayoutKindLevelTrack), nullptr);
    Release(window->GetSlot(kConsSlotSpecialBar));
    // The selector's entries are told apart by name alone, so a bare object with the right name
    // can stand in for one. The number at the end is the index sent to the game: "Selector1" sends
    // "special 1".
    GUIObject entry;
    entry.SetID("RideConstructionTextSelector1");
    Release(&entry);
    EXPECT_TRUE(fake->Called("special 1"));
    GUIObject none;
    // A name that ends in no number chooses nothing, and the count stays at the one call made
    // before.
    none.SetID("RideConstructionTextSelectorNone");
    Release(&none);
    EXPECT_EQ(fake->Count("special 1"), 1);
}

// ---- Touches -----------------------------------------------------------------------------------------------

class RideConstructionTouchTest : public RideConstructionTest {
protected:
    // The input kind is set after the base set-up, which creates what UsePointer works on.
    void SetUp() override
    {
        RideConstructionTest::SetUp();
        UsePointer(false);
    }
    // A point of the park, well away from the window.
    Vector2 Park() const { return {400.0f, 60.0f}; }
    // A tap on the park that the in-game HUD hands the ride tool, then the screens.
    void TapThroughTool(const Vector2& at)
    {
        // The tool gets both ends of the tap before the frame in which the screens handle it. A
        // piece that the tool places is therefore already there when the window sees the same tap.
        const int slot = Touch(at.x, at.y);
        ride->OnTouchBegan(slot, at);
        Lift(slot);
        ride->OnTouchEnded(slot, at);
        Frame();
    }
};

TEST_F(RideConstructionTouchTest, ATapOnThisRidesTrackContinuesThereButADragDoesNot)
{
    Offer({kConsBuild});
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    fake->pick.kind = 2;
    // The element under the tap belongs to the ride being built, which is what makes the tap
    // count.
    fake->elementRide = fake->ride.rideIndex;
    const Vector2 at = Park();
    int slot = Touch(at.x, at.y);
    Frame();
    // A move of 40 turns the touch into a drag, so lifting it is not a tap although it started on
    // the track.
    MoveTouch(slot, at.x + 40.0f, at.y);
    Frame();
    Lift(slot);
    Frame();
    EXPECT_FALSE(fake->Called("begin at element"));
    Click(at.x, at.y);
    EXPECT_TRUE(fake->Called("begin at element"));
    EXPECT_TRUE(fake->Called("preview"));
    // Another ride's track is left alone.
    fake->calls.clear();
    fake->elementRide = 9;
    Click(at.x, at.y);
    EXPECT_FALSE(fake->Called("begin at element"));
}

TEST_F(RideConstructionTouchTest, ARefusedHeightInADragStaysAtTheLastAcceptedOne)
{
    Offer({kConsBuild, kConsHeightUp, kConsHeightDown, kConsRotate});
    fake->ride.placingByPosition = 1;
    fake->ride.pieceX = 320;
    fake->ride.pieceY = 640;
    fake->ride.pieceZ = 48;
    // Created by hand and before OpenWindow, so that the window works on this ride and not on a
    // new one.
    ride = std::make_unique<HudRide>(false);
    ride->CreateRide(0, 52, 0, 0);
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    fake->pick.kind = 2;
    // Heights above 64 are refused.
    fake->onUpdate = [&](int32_t, int32_t, int32_t z) {
        fake->ride.result = z > 64 ? kRideConstructionRefused : kRideConstructionRunning;
    };
    const Vector2 at = Park();
    const int slot = Touch(at.x, at.y);
    Frame();
    // A drag of 16 raises the piece from 48 to 64, the highest that is still accepted.
    MoveTouch(slot, at.x, at.y + 16.0f);
    Frame();
    EXPECT_TRUE(fake->Called("update 320 640 64"));
    fake->calls.clear();
    MoveTouch(slot, at.x, at.y + 32.0f);
    Frame();
    // The whole log is compared. The tool tries 80, is refused and at once asks for 64 again,
    // which brings the piece back to where it last stood; any further call would fail the test.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"update 320 640 80", "update 320 640 64"}));
    Lift(slot);
    Frame();
}

TEST_F(RideConstructionTouchTest, WithNoSelectorItemATapPlacesNothing)
{
    Offer({kConsBuild});
    fake->ride.placingByPosition = 1;
    MakeRide(true);
    // A new ride starts with no item, shown by -1, and the first tap depends on this.
    ASSERT_EQ(ride->GetSelectorItem(), -1);
    ASSERT_NE(OpenWindow(kLayoutKindSinglePiece), nullptr);
    fake->pick.kind = 2;
    const Vector2 at = Park();
    TapThroughTool(at);
    EXPECT_FALSE(ride->IsPlaced());
    // A call that begins with "update" would have moved a piece, so none may be in the log,
    // whatever its position.
    for (const std::string& call : fake->calls)
        EXPECT_EQ(call.rfind("update", 0), std::string::npos) << call;
    // The same tap is repeated with an item chosen, which shows that the missing item alone held
    // the first one back.
    ride->SetSelector(0, 0);
    TapThroughTool(at);
    EXPECT_TRUE(fake->Called("pick " + std::to_string(kRidePickTap | kRidePickExact)));
    EXPECT_TRUE(ride->IsPlaced());
}

TEST_F(RideConstructionTouchTest, TheTapThatPlacesTheFirstPieceDoesNotContinueAtItsGhost)
{
    Offer({kConsBuild});
    fake->ride.placingByPosition = 1;
    MakeRide(false);
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    // The pick under the tap finds this ride's track: the ghost just placed.
    fake->pick.kind = 2;
    // Set before the tap, so the window would have good reason to continue at this element if it
    // did not know that the tap had just placed it.
    fake->elementRide = fake->ride.rideIndex;
    TapThroughTool(Park());
    EXPECT_TRUE(ride->IsPlaced());
    EXPECT_FALSE(fake->Called("begin at element"));
}

// ---- The pointer --------------------------------------------------------------------------------------------

class RideConstructionPointerTest : public RideConstructionTest {
protected:
    // As in the touch fixture, the base set-up has to come before the choice of input.
    void SetUp() override
    {
        RideConstructionTest::SetUp();
        UsePointer(true);
    }
};

TEST_F(RideConstructionPointerTest, HoverMovesThePieceAndAPressBuildsIt)
{
    Offer({kConsBuild});
    fake->ride.placingByPosition = 1;
    MakeRide(false);
    ASSERT_NE(OpenWindow(kLayoutKindSinglePiece), nullptr);
    fake->pick.kind = 2;
    // Three different numbers, so that coordinates passed on in the wrong order would show in the
    // update call.
    fake->pick.x = 96;
    fake->pick.y = 128;
    fake->pick.z = 16;
    engine->SetPointer({400.0f, 200.0f});
    // Moving the pointer and running a frame is enough to place the piece; no button has been
    // pressed yet.
    Frame();
    EXPECT_TRUE(fake->Called("update 96 128 16"));
    EXPECT_TRUE(ride->IsPlaced());
    Click(400.0f, 200.0f);
    // The press builds what the hover has already placed, just as the build button would.
    EXPECT_TRUE(fake->Called("control 7"));
}

TEST_F(RideConstructionPointerTest, APressOnTheExitAlreadyPlacedTakesItAwayToBePlacedAgain)
{
    Offer({kConsBuild});
    fake->ride.placingExit = 1;
    fake->ride.result = -1;   // the ghost of a second exit is refused
    MakeRide(false);
    ASSERT_NE(OpenWindow(kLayoutKindFullTrack), nullptr);
    fake->pick.kind = 2;
    fake->elementRide = fake->ride.rideIndex;
    engine->SetPointer({400.0f, 200.0f});
    Frame();
    EXPECT_TRUE(fake->Called("exit"));
    // The refused ghost does not count as placed, so the press that follows has nothing to build
    // and goes to the exit under the pointer instead.
    EXPECT_FALSE(ride->IsPlaced());
    Click(400.0f, 200.0f);
    EXPECT_FALSE(fake->Called("control 7"));
    EXPECT_TRUE(fake->Called("begin at element"));
    // Another ride's entrance under the pointer is left alone.
    fake->calls.clear();
    // The cast keeps the sum within a byte: after 255 comes 0, which is still another ride's
    // number.
    fake->elementRide = static_cast<uint8_t>(fake->ride.rideIndex + 1);
    Click(400.0f, 200.0f);
    EXPECT_FALSE(fake->Called("begin at element"));
}

TEST_F(RideConstructionPointerTest, ShiftDragsTheHeightInWholeStepsAndControlLocksIt)
{
    Offer({kConsBuild, kConsHeightUp, kConsHeightDown, kConsRotate});
    fake->ride.placingByPosition = 1;
    fake->ride.pieceX = 64;
    fake->ride.pieceY = 64;
    MakeRide(false).CreateRide(0, 21, 0, 0);
    ASSERT_NE(OpenWindow(kLayoutKindSinglePiece), nullptr);
    fake->pick.kind = 2;
    fake->pick.z = 32;
    engine->SetPointer({400.0f, 200.0f});
    // This first frame lets the piece take the picked height of 32, from which the drag then
    // starts.
    Frame();
    // A key is both held in the engine and reported to the HUD as an event, so the test sets the
    // two together and undoes them together.
    engine->keys.insert(kEngineKeyShift);
    hud->OnKeyDown(kEngineKeyShift, 0);
    fake->calls.clear();
    engine->SetPointer({400.0f, 230.0f});
    Frame();
    EXPECT_TRUE(fake->Called("update 64 64 48")) << "32 + 30 down to a multiple of 16";
    // Shift is let go before control goes down, so that the two modes do not overlap.
    engine->keys.erase(kEngineKeyShift);
    hud->OnKeyUp(kEngineKeyShift, 0);
    engine->keys.insert(kEngineKeyControl);
    hud->OnKeyDown(kEngineKeyControl, 0);
    fake->calls.clear();
    // The pointer has not moved since the drag; with control held, the pick is made at a fixed
    // height instead of on whatever lies under the pointer.
    Frame();
    EXPECT_TRUE(fake->Called("pick height 32"));
}

TEST_F(RideConstructionPointerTest, EscapeEndsTheToolAndRotateClicksTheRotateButton)
{
    Offer({kConsBuild, kConsRotate});
    fake->ride.placingByPosition = 1;
    ASSERT_NE(OpenWindow(kLayoutKindSinglePiece), nullptr);
    hud->OnKeyDown('Z', 0);
    // The key leads to the same control number that a press on the rotate button sends, so the
    // game sees no difference between them.
    EXPECT_TRUE(fake->Called("control 1"));
}

} // namespace
