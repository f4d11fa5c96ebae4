// The sign and banner windows over a fake facade: their buttons by the
// colours the thing has, the no-entry banner, colour selectors chosen and
// closed, renaming, deleting, and a thing that goes or is replaced.
#include <cstdio>
#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudEventManager.h"
#include "screens/info/LoInfoSign.h"
#include "window_test_env.h"

namespace {
// Runs the sign and banner windows against a fake game that holds one thing's record in memory.
// The fake's setters write into that record, log a short text for the call and hand back a copy,
// so a test can compare what the window asked for with what it then shows. The fixture installs
// the fake, opens the window by its layout type and drives it with taps, reply strings and direct
// calls. A change written straight into the record reaches an open window when it reads the record
// again, as the refresh test does.
class SignGame : public ScreenGameManager {
public:
    SignGame()
    {
        // The shift binds tighter than the bar, so this is the number 3 above a low byte that
        // holds the kind. OpenWindow builds the banner's code the same way.
        park.subjectCode = 3 << 8 | kThingSign;
        park.subjectKind = kThingSign;
        SetThing(kThingSign);
    }
    // Clears the whole record first, so a thing starts with no-entry off and without leftovers of
    // an earlier change. The second colour 9 gives a sign its second colour button.
    void SetThing(uint8_t kind)
    {
        info = {};
        info.kind = kind;
        std::snprintf(info.name, sizeof info.name, "Welcome");
        info.sign.colour = 4;
        info.sign.colour2 = 9;
        info.sign.textColour = 2;
        info.sign.tileX = 12;
        info.sign.tileY = 30;
    }
    // Logs the call and refreshes the copy that the window gets. The pointer leads to one member
    // that the next call overwrites, and a later write to info does not show in it until then.
    ObjectInfoRecord* Changed(const char* what)
    {
        calls.push_back(what);
        shared = info;
        return &shared;
    }
    ObjectInfoRecord* RenameSign(const ThingRecord&, const char* text) override
    {
        std::snprintf(info.name, sizeof info.name, "%s", text);
        return Changed("rename sign");
    }
    ObjectInfoRecord* RenameBanner(const ThingRecord&, const char* text) override
    {
        std::snprintf(info.name, sizeof info.name, "%s", text);
        return Changed("rename banner");
    }
    ObjectInfoRecord* SetSignColour1(const ThingRecord&, uint8_t c) override
    {
        info.sign.colour = c;
        // The joined string is a temporary that lives until the end of this statement, which is
        // enough because Changed copies the text into the log.
        return Changed(("main " + std::to_string(c)).c_str());
    }
    ObjectInfoRecord* SetSignColour2(const ThingRecord&, uint8_t c) override
    {
        info.sign.colour2 = c;
        return Changed(("second " + std::to_string(c)).c_str());
    }
    ObjectInfoRecord* SetBannerColour(const ThingRecord&, uint8_t c) override
    {
        info.sign.colour = c;
        return Changed(("banner " + std::to_string(c)).c_str());
    }
    ObjectInfoRecord* SetBannerTextColour(const ThingRecord&, uint8_t c) override
    {
        info.sign.textColour = c;
        return Changed(("text " + std::to_string(c)).c_str());
    }
    ObjectInfoRecord* SetBannerNoEntry(const ThingRecord&, bool on) override
    {
        info.sign.noEntry = on ? 1 : 0;
        return Changed(on ? "no entry" : "entry");
    }
    // Ignores the command number, so whatever command the window sends counts as a delete. A
    // refusal gives status -15 with a text and leaves the record alone; a success gives 7 and an
    // empty text and turns the record into kThingNothing.
    const ObjectCommandResult* RunObjectCommand(const ThingRecord&, int) override
    {
        calls.push_back("delete");
        result = {};
        result.status = refuseDelete ? -15 : 7;
        std::snprintf(result.errorText, sizeof result.errorText, "%s", refuseDelete ? "It is held fast" : "");
        if (!refuseDelete)
            info.kind = kThingNothing;
        return &result;
    }

    ObjectInfoRecord shared = {};
    ObjectCommandResult result = {};
    bool refuseDelete = false;
    std::vector<std::string> calls;
};

class LoInfoSignTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto made = std::make_unique<SignGame>();
        // Both raw pointers are taken before the move, since made is null after it. The object
        // then belongs to game, and signs reaches the fake's own members.
        signs = made.get();
        facade = made.get();
        game = std::move(made);
    }
    // For a banner the record is reset here, so a test's changes to info made before the call are
    // lost. For a sign they are kept, which the colour button test relies on for colour2.
    LoSignWindow* OpenWindow(bool banner)
    {
        if (banner) {
            signs->park.subjectCode = 3 << 8 | kThingBanner;
            signs->park.subjectKind = kThingBanner;
            signs->SetThing(kThingBanner);
        }
        const int type = banner ? kLayoutInfoBanner : kLayoutInfoSign;
        layouts().CreateInfoWindow(type, &signs->park, false);
        Frame();
        return Open<LoSignWindow>(type);
    }
    std::string Owner(LoSignWindow* window)
    {
        char text[32];
        // Upper-case hex without prefix or padding, the form in which the owner stands inside the
        // reply names that the tests put together.
        std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(window->GetOwnerData()));
        return text;
    }
    static float ButtonY(GUIObject* button)
    {
        Vector2 at;
        button->GetPosition(at);
        return at.y;
    }
    SignGame* signs = nullptr;
};
} // namespace

TEST_F(LoInfoSignTest, ASignShowsAButtonPerColourItHasAndDeleteBelowThem)
{
    struct Case {
        int colour2;
        bool second;
        float deleteY;
    };
    // A colour2 of 255 means no second colour. The delete button then stands 24 higher, at -38
    // instead of -62.
    for (const Case c : {Case{9, true, -62.0f}, Case{255, false, -38.0f}}) {
        signs->info.sign.colour2 = static_cast<uint8_t>(c.colour2);
        LoSignWindow* window = OpenWindow(false);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window->GetColourButton(kSignMainColour), nullptr);
        // A sign's second colour uses the same button place as a banner's text colour.
        EXPECT_EQ(window->GetColourButton(kSignTextColour) != nullptr, c.second);
        EXPECT_EQ(window->GetNoEntryButton(), nullptr);
        ASSERT_NE(window->GetDeleteButton(), nullptr);
        EXPECT_FLOAT_EQ(ButtonY(window->GetDeleteButton()), c.deleteY);
        EXPECT_EQ(std::string(window->GetTitle()), Text("HUD_SIGN_SIGN") + ": 'Welcome'");
        window->CloseNow();
        Frame();
    }
}

TEST_F(LoInfoSignTest, ANoEntryBannerCannotBeRenamedAndHidesItsTextColour)
{
    LoSignWindow* window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->GetNoEntryButton(), nullptr);
    // The no-entry button takes a further 24, from the -62 of a two-coloured sign down to -86.
    EXPECT_FLOAT_EQ(ButtonY(window->GetDeleteButton()), -86.0f);
    TapToggle(window->GetNoEntryButton());   // to no entry
    EXPECT_EQ(signs->calls.back(), "no entry");
    EXPECT_EQ(std::string(window->GetTitle()), Text("HUD_SIGN_BANNER") + ": " + Text("HUD_SIGN_BANNER_NOENTRY"));
    // The button still exists but is not drawn, so it can come back without the window being
    // rebuilt.
    EXPECT_FALSE(window->GetColourButton(kSignTextColour)->GetCanDraw());
    Tap(window->GetParts().Get(kWindowTitleView));
    EXPECT_EQ(Open(kLayoutKeyboard), nullptr);
    TapToggle(window->GetNoEntryButton());   // back to the text
    EXPECT_EQ(signs->calls.back(), "entry");
    EXPECT_TRUE(window->GetColourButton(kSignTextColour)->GetCanDraw());
    // Switching no-entry leaves the stored name untouched, so the old text returns to the title.
    EXPECT_EQ(std::string(window->GetTitle()), Text("HUD_SIGN_BANNER") + ": 'Welcome'");
    Tap(window->GetParts().Get(kWindowTitleView));
    EXPECT_NE(Open(kLayoutKeyboard), nullptr);
}

TEST_F(LoInfoSignTest, AColourChosenIsSetAndAClosedSelectorRestoresTheLook)
{
    game->SetTouchScreenUIOn(true);
    hud->SetPointerInterface(false);
    LoSignWindow* window = OpenWindow(false);
    ASSERT_NE(window, nullptr);
    GUIButtonIcon* main = window->GetColourButton(kSignMainColour);
    Tap(main);
    EXPECT_NE(Open(kLayoutColourSelector), nullptr);
    // The reply names the selector, the owner and the choice: selector 1 is the main colour and
    // selector 2 the second, so this one must end as the call "main 7".
    Reply("InfoSignSelector1" + Owner(window) + "ColourSelector7");
    EXPECT_EQ(signs->calls.back(), "main 7");
    EXPECT_EQ(window->GetShownColour(kSignMainColour), 7);
    main->SetToggleState(false);   // as an open selector leaves it
    // An answer of None must only turn the button back on; the colour stays at the 7 set before.
    Reply("InfoSignSelector1" + Owner(window) + "ColourSelectorNone");
    EXPECT_TRUE(main->GetToggleState());
    EXPECT_EQ(window->GetShownColour(kSignMainColour), 7);
    Reply("InfoSignSelector2" + Owner(window) + "ColourSelector11");
    EXPECT_EQ(signs->calls.back(), "second 11");
    // Another window's answer changes nothing.
    Reply("InfoSignSelector1FFFFColourSelector3");
    EXPECT_EQ(signs->calls.back(), "second 11");
}

TEST_F(LoInfoSignTest, TappingTheTitleRenamesAndADragDoesNot)
{
    game->SetTouchScreenUIOn(true);
    hud->SetPointerInterface(false);
    LoSignWindow* window = OpenWindow(false);
    ASSERT_NE(window, nullptr);
    GUIObject* title = window->GetParts().Get(kWindowTitleView);
    hud->OnGUIEvent(title, kGUIEventPressed);
    // A move of 80 across between press and release makes this a drag, so the release must not
    // open the keyboard.
    window->OnTouchMoved(0, Vector2{10.0f, 10.0f}, Vector2{90.0f, 10.0f});
    hud->OnGUIEvent(title, kGUIEventReleased);
    Frame();
    EXPECT_EQ(Open(kLayoutKeyboard), nullptr);
    Tap(title);
    EXPECT_NE(Open(kLayoutKeyboard), nullptr);
    window->OnTextEntered(kLayoutEventTextEntered, ("InfoSignText" + Owner(window)).c_str(), "Way out");
    EXPECT_EQ(signs->calls.back(), "rename sign");
    EXPECT_EQ(std::string(window->GetTitle()), Text("HUD_SIGN_SIGN") + ": 'Way out'");
}

TEST_F(LoInfoSignTest, ADeleteClosesTheWindowAndARefusalSaysWhy)
{
    // One window serves both halves: after the refusal it must still be open with a working delete
    // button.
    signs->refuseDelete = true;
    LoSignWindow* window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    Tap(window->GetDeleteButton());
    EXPECT_NE(Open(kLayoutDialog), nullptr);
    EXPECT_NE(Open(kLayoutInfoBanner), nullptr);
    signs->refuseDelete = false;
    Tap(window->GetDeleteButton());
    EXPECT_EQ(Open(kLayoutInfoBanner), nullptr);
}

TEST_F(LoInfoSignTest, ARefreshFollowsOtherChangesAndClosesForAThingGoneOrReplaced)
{
    LoSignWindow* window = OpenWindow(false);
    ASSERT_NE(window, nullptr);
    // Written straight into the record, past the setters, so it stands for a change made elsewhere
    // and leaves the call log empty.
    signs->info.sign.colour = 20;
    window->Refresh();
    EXPECT_EQ(window->GetShownColour(kSignMainColour), 20);
    // The record now names another tile: the sign was replaced, nothing is changed.
    signs->info.sign.tileX = 13;
    window->OnTextEntered(kLayoutEventTextEntered, ("InfoSignText" + Owner(window)).c_str(), "Taken");
    // The empty log proves that the new text was never sent to the game for the sign now on the
    // other tile.
    EXPECT_TRUE(signs->calls.empty());
    Frame();
    EXPECT_EQ(Open(kLayoutInfoSign), nullptr);
    // With the old tile back a window opens again, and this time the kind is what tells it that
    // the thing has gone.
    signs->info.sign.tileX = 12;
    window = OpenWindow(false);
    ASSERT_NE(window, nullptr);
    signs->info.kind = kThingNothing;
    window->Refresh();
    Frame();
    EXPECT_EQ(Open(kLayoutInfoSign), nullptr);
}

// Every help row of the sign and banner windows names one of their controls.
TEST_F(LoInfoSignTest, HelpRowsOfTheSignAndBannerWindowsNameTheirControls)
{
    // Names from both windows gather in one set before the comparison, because the help rows of
    // both are checked together.
    std::set<std::string> seen;
    for (bool banner : {false, true}) {
        ASSERT_NE(OpenWindow(banner), nullptr);
        CollectNames(gui(), seen);
        layouts().CloseType(banner ? kLayoutInfoBanner : kLayoutInfoSign);
        Frame();
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"SignInfo", "BannerInfo"}, seen)), "");
}
