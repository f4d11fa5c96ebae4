// The news strip and the recent messages: their buttons by the kind of
// message, a subject that has gone, retiring a message, locating its
// subject and the list of archived messages.
#include <cmath>
#include <cstdio>
#include <string>

#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudEventManager.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudMessage.h"
#include "screen_test_env.h"
#include "screens/controls/LoMessage.h"
#include "screens/controls/LoMessageRecent.h"

namespace {
// Records made by Message reach the screens along two paths: facade->current feeds the strip and
// facade->news feeds the recent list. The tests start a park game, put records in place, then open
// or refresh the layout and let frames run. What they check is either the layout's own objects,
// such as buttons, heights and rows, or what the facade has noted down, such as focused and
// dismissed. The order matters, because a record must be in the facade before the layout that
// shows it is asked for.
NewsMessageRecord Message(uint8_t type, uint32_t subject, const char* text)
{
    // Zeroing first leaves flags at 0, so a subject counts as present until a test sets
    // kNewsFlagSubjectGone, and canGoTo and canLocate stay false for kinds without a thing.
    NewsMessageRecord record = {};
    record.type = type;
    record.subject = subject;
    // The test of the date's place in its row looks for exactly these values, as the text
    // HUD_DATE_MONTH3 and as "12"; change them together.
    record.monthNumber = 3;
    record.day = 12;
    // A text longer than the field is cut and still terminated, which matters for the tests that
    // repeat a sentence many times. Passing it through "%s" keeps any percent sign in it literal.
    std::snprintf(record.text, sizeof record.text, "%s", text);
    record.locateKind = 255;
    record.researchRideType = 255;
    // Guests and staff share kThingPerson and a ride gets kThingRide. The plural kNewsTypeGuests
    // is another kind and is not matched here, so it keeps 255 and both permissions off.
    if (type == kNewsTypeRide || type == kNewsTypeGuest || type == kNewsTypePerson) {
        record.locateKind = type == kNewsTypeRide ? kThingRide : kThingPerson;
        record.canGoTo = true;
        record.canLocate = true;
    }
    return record;
}

// An information window whose frame plays the highlight.
class InfoWindow : public RecordingLayout {
public:
    InfoWindow() : RecordingLayout(true) {}
    // Giving out the root as the frame lets a test see the highlight: it asks GetRootObject()
    // whether an animation is playing.
    GUIObject* GetFrameObject() override { return root; }
};

// The middle of what an object covers, up the screen.
float MiddleY(GUIObject* object)
{
    Vector2 min;
    Vector2 max;
    // Bounds come back through min and max, with y growing upward. An object from 100 to 124 has
    // its middle at 112.
    object->GetBounds(min, max, false);
    return (min.y + max.y) / 2.0f;
}

// Show serves the strip alone. Tests of the recent list fill facade->news themselves and open the
// list through g_pHudGame.
class LoNewsTest : public ScreenTest {
protected:
    // Gives the open strip, or null if none is open. A test that shows a second message takes the
    // new return value and does not go on with the earlier pointer.
    LoMessage* Show(const NewsMessageRecord& record)
    {
        // ShowMessage is given no message, so the record travels through facade->current and has
        // to be stored first.
        facade->current = record;
        g_pHudMessage->ShowMessage(nullptr);
        Frame();
        return Open<LoMessage>(kLayoutMessage);
    }
};
} // namespace

TEST_F(LoNewsTest, ARideMessageOffersItsWindowAndItsPlace)
{
    StartParkGame();
    LoMessage* strip = Show(Message(kNewsTypeRide, 4, "The Pinwheel has broken down"));
    // An ASSERT and not an EXPECT, since the lines below go through the pointer.
    ASSERT_NE(strip, nullptr);
    EXPECT_STREQ(strip->GetText()->GetText(), "The Pinwheel has broken down");
    ASSERT_NE(strip->GetInfoButton(), nullptr);
    ASSERT_NE(strip->GetLocateButton(), nullptr);
    EXPECT_STREQ(strip->GetInfoButton()->GetID(), "MessageShowInfo");
    EXPECT_STREQ(strip->GetLocateButton()->GetID(), "InfoLocate");
    // The event is handed straight to the layout, so hit testing plays no part. Subject 4 from the
    // record must come back as the ride reference that the facade was asked to focus.
    strip->OnGUIEvent(strip->GetLocateButton(), kGUIEventReleased);
    EXPECT_EQ(facade->focused, (std::vector<int64_t>{MakeThingRef(kThingRide, 4)}));
    EXPECT_EQ(facade->focusMode, 2);
}

TEST_F(LoNewsTest, AMessageWhoseSubjectHasGoneHasNoStripButtons)
{
    StartParkGame();
    NewsMessageRecord record = Message(kNewsTypeGuest, 77, "Ada Finch has left the park");
    record.flags = kNewsFlagSubjectGone;
    LoMessage* strip = Show(record);
    // For a guest the button objects exist even when the subject has gone; they are just not
    // drawn. Kinds without a thing differ, as there the getter itself gives null.
    EXPECT_FALSE(strip->GetInfoButton()->GetCanDraw());
    EXPECT_FALSE(strip->GetLocateButton()->GetCanDraw());
    // The same when the subject goes while the strip shows.
    strip = Show(Message(kNewsTypeGuest, 78, "Bo Reed is lost"));
    // The record has flags 0, so the buttons are drawn at first. RefreshMessages, with no change
    // to the record in between, then has to hide both.
    EXPECT_TRUE(strip->GetInfoButton()->GetCanDraw());
    hud->RefreshMessages();
    EXPECT_FALSE(strip->GetInfoButton()->GetCanDraw());
    EXPECT_FALSE(strip->GetLocateButton()->GetCanDraw());
}

TEST_F(LoNewsTest, KindsWithoutAThingOfferOneButton)
{
    StartParkGame();
    // Each pass shows a new message and fetches the strip again. The type is printed through int
    // because a uint8_t would come out as a character.
    for (uint8_t type : {kNewsTypeCampaign, kNewsTypeGuests, kNewsTypeAward, kNewsTypeRatingWarning}) {
        LoMessage* strip = Show(Message(type, 1, "News"));
        EXPECT_NE(strip->GetInfoButton(), nullptr) << int(type);
        EXPECT_EQ(strip->GetLocateButton(), nullptr) << int(type);
    }
    // A level opening offers nothing to press, so neither button is even created.
    LoMessage* strip = Show(Message(kNewsTypeLevelOpen, 255, "A new level"));
    EXPECT_EQ(strip->GetInfoButton(), nullptr);
    EXPECT_EQ(strip->GetLocateButton(), nullptr);
}

TEST_F(LoNewsTest, ALongTextMakesTheStripTaller)
{
    StartParkGame();
    LoMessage* strip = Show(Message(kNewsTypeAward, 0, "Short"));
    // 24 is the height with a short text, and the long text is then only required to exceed it.
    // Ten times the 51 characters of the sentence are 510, less whatever the record's field cuts
    // off.
    EXPECT_FLOAT_EQ(strip->GetStrip()->GetHeight(), 24.0f);
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "Guests say the park is the cleanest in the county. ";
    strip = Show(Message(kNewsTypeAward, 0, text.c_str()));
    EXPECT_GT(strip->GetStrip()->GetHeight(), 24.0f);
}

// Laid out again after the game's window changed, a long message keeps the
// height it needs: its lines stay inside the strip.
TEST_F(LoNewsTest, ALongMessageStaysWholeInItsStripAfterAResize)
{
    StartParkGame();
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += "Guests say the park is the cleanest in the county. ";
    LoMessage* strip = Show(Message(kNewsTypeAward, 0, text.c_str()));
    ASSERT_NE(strip, nullptr);
    const float tall = strip->GetStrip()->GetHeight();
    // Without this the test would prove nothing: the height kept after the resize must be one that
    // the text forced above 24.
    ASSERT_GT(tall, 24.0f);
    // The strip pointer is used again afterwards, so laying out again must keep the same layout
    // object.
    layouts().OnScreenResized();
    // Forty steps of 0.05 make 2.0 in all. Measuring earlier could catch the strip while it is
    // still partly off the screen.
    Frames(40, 0.05f);   // the strip has slid in whole
    EXPECT_FLOAT_EQ(strip->GetStrip()->GetHeight(), tall);
    Vector2 stripMin, stripMax, textMin, textMax;
    strip->GetStrip()->GetBounds(stripMin, stripMax, false);
    strip->GetText()->GetBounds(textMin, textMax, true);
    // With y growing upward, min is the lower edge and max the upper one. Half a point is allowed
    // for rounding.
    EXPECT_GE(textMin.y, stripMin.y - 0.5f);
    EXPECT_LE(textMax.y, stripMax.y + 0.5f);
    EXPECT_GE(stripMin.y, 0.0f) << "the strip stands above the screen's bottom";
}

TEST_F(LoNewsTest, ATapOnTheStripRetiresTheMessage)
{
    StartParkGame();
    LoMessage* strip = Show(Message(kNewsTypeAward, 0, "Award"));
    // This tap goes through the input path, unlike the direct OnGUIEvent calls in the other tests.
    // The message must be dismissed exactly once, and with its input off the strip takes no second
    // tap.
    ClickObject(strip->GetStrip());
    EXPECT_EQ(facade->dismissed, 1);
    EXPECT_FALSE(strip->IsInputEnabled());
}

TEST_F(LoNewsTest, TheRecentListShowsTheArchiveWithItsButtons)
{
    StartParkGame();
    facade->news = {Message(kNewsTypeRide, 2, "Ride news"), Message(kNewsTypeAward, 0, "Award news"),
                    Message(kNewsTypePerson, 9, "Staff news")};
    // Index 2 is the staff message. The flag has to be set before the list opens, since the
    // buttons get their state when the rows are built.
    facade->news[2].flags = kNewsFlagSubjectGone;
    g_pHudGame->OpenRecentMessages();
    Frame();
    auto* recent = Open<LoMessageRecent>(kLayoutMessageRecent);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->GetLayoutClass(), kLayoutClassInfo);
    EXPECT_TRUE(recent->IsWindow());
    EXPECT_EQ(recent->GetRowCount(), 3);
    // The IDs end in the row's index, counted from 0, so a row inserted or moved changes the IDs
    // of its buttons too.
    EXPECT_STREQ(recent->GetRow(1)->GetID(), "MessageRecentView1");
    EXPECT_STREQ(recent->GetRowButton(0, 0)->GetID(), "MessageRecentOpen0");
    EXPECT_STREQ(recent->GetRowButton(0, 1)->GetID(), "MessageRecentFocus0");
    EXPECT_STREQ(recent->GetRowButton(1, 0)->GetID(), "MessageRecentAward1");
    // An award has no place to go to, so its second button does not exist. A subject that has gone
    // keeps both buttons, but disabled, where the strip hides them.
    EXPECT_EQ(recent->GetRowButton(1, 1), nullptr);
    EXPECT_FALSE(recent->GetRowButton(2, 0)->IsEnabled());   // the staff member has gone
    EXPECT_FALSE(recent->GetRowButton(2, 1)->IsEnabled());
    recent->OnGUIEvent(recent->GetRowButton(0, 1), kGUIEventReleased);
    EXPECT_EQ(facade->focused, (std::vector<int64_t>{MakeThingRef(kThingRide, 2)}));
    // Day 4 picks HUD_DATE_PREFIX5, one above the stored value, while month 5 picks
    // HUD_DATE_MONTHLONG5 unshifted and year 2 is printed as it is.
    facade->GetStatus()->day = 4;
    facade->GetStatus()->month = 5;
    facade->GetStatus()->year = 2;
    Frame();
    EXPECT_EQ(std::string(recent->GetDateText()->GetText()),
              Text("HUD_DATE_PREFIX5") + " " + Text("HUD_DATE_MONTHLONG5") + ", " + Text("HUD_DATE_YEAR") + " 2");
    // A new message comes in: the list is built again.
    facade->news.push_back(Message(kNewsTypeGuests, 1, "Guests news"));
    hud->RefreshLayoutForCore(11, 0);
    // No frame runs between the refresh and this check, so the rows must be rebuilt within the
    // call itself.
    EXPECT_EQ(recent->GetRowCount(), 4);
    // Opening it again highlights the open one.
    g_pHudGame->OpenRecentMessages();
    EXPECT_EQ(layouts().CountType(kLayoutMessageRecent), 1);
}

// The test reaches a row's date by walking every layer and slot of the GUI manager for text
// objects whose parent is that row, and tells month from day by their content.
TEST_F(LoNewsTest, EachMessagesDateStandsInTheMiddleOfItsOwnRow)
{
    StartParkGame();
    facade->news = {Message(kNewsTypeRide, 2, "Ride news"), Message(kNewsTypeAward, 0, "Award news")};
    g_pHudGame->OpenRecentMessages();
    Frame();
    auto* recent = Open<LoMessageRecent>(kLayoutMessageRecent);
    ASSERT_NE(recent, nullptr);
    Frame();
    GUIManager* gui = GUIManager::FromEngine();
    ASSERT_NE(gui, nullptr);
    for (int j = 0; j < recent->GetRowCount(); ++j) {
        GUIView* row = recent->GetRow(j);
        // If a text is not found its value stays 0. With both missing, the check that month is
        // greater than day fails, so an empty row cannot pass.
        float month = 0.0f, day = 0.0f;
        for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
            for (int slot = 0; slot < gui->GetSlotsPerLayer(); ++slot)
                if (GUIObject* object = gui->GetObjectAt(layer, slot);
                    object != nullptr && object->GetParent() == row && object->GetType() == kGUITypeText) {
                    // The cast holds because the condition above has already checked the object's
                    // type.
                    const std::string text = static_cast<GUIText*>(object)->GetText();
                    if (text == Text("HUD_DATE_MONTH3"))
                        month = MiddleY(object);
                    else if (text == "12")
                        day = MiddleY(object);
                }
        // Both lines keep clear of the row's edges, the month just above the day.
        const float middle = MiddleY(row);
        // With month at 106 and day at 94, the gap is 12 and their middle is 100, so a row centred
        // on 101 passes all three checks.
        EXPECT_GT(month, day) << j;
        EXPECT_LT(month - day, 16.0f) << j;
        EXPECT_LT(std::abs((month + day) / 2.0f - middle), 3.0f) << j;
    }
}

TEST_F(LoNewsTest, TheRecentListFollowsNewMessagesOnlyWhenThePlayerIsAtItsEnd)
{
    StartParkGame();
    // Twelve rows are meant to overflow the list, and the scroll checks below depend on that.
    for (int i = 0; i < 12; ++i)
        facade->news.push_back(Message(kNewsTypeCampaign, 0, "Money news"));
    g_pHudGame->OpenRecentMessages();
    Frames(30);
    auto* recent = Open<LoMessageRecent>(kLayoutMessageRecent);
    ASSERT_NE(recent, nullptr);
    // Fetched once and used after both refreshes, so a rebuild of the rows has to keep this
    // content view alive.
    GUIContentView* content = recent->GetList()->GetContentView();
    ASSERT_NE(content, nullptr);
    // It opens on the newest, at the end of the list.
    EXPECT_TRUE(content->CanScrollUp(true, 0.0f));
    EXPECT_FALSE(content->CanScrollDown(true, 0.0f));
    // A new message while at the end: the list follows it.
    facade->news.push_back(Message(kNewsTypeCampaign, 0, "Newer news"));
    hud->RefreshLayoutForCore(11, 0);
    Frames(30);
    EXPECT_EQ(recent->GetRowCount(), 13);
    EXPECT_FALSE(content->CanScrollDown(true, 0.0f));
    // Scrolled back to the oldest, the player stays there.
    content->ScrollBy(Vector2{0.0f, -1.0f}, 100.0f);
    Frames(30);
    // The last part is about a player at the oldest message, so the test stops here if the scroll
    // did not get that far.
    ASSERT_FALSE(content->CanScrollUp(true, 0.0f));
    facade->news.push_back(Message(kNewsTypeCampaign, 0, "Newest news"));
    hud->RefreshLayoutForCore(11, 0);
    Frames(30);
    // Twelve messages at the start and two added since. The row count shows that the rebuild took
    // place although the position did not move.
    EXPECT_EQ(recent->GetRowCount(), 14);
    EXPECT_FALSE(content->CanScrollUp(true, 0.0f));
    EXPECT_TRUE(content->CanScrollDown(true, 0.0f));
}

TEST_F(LoNewsTest, TheSubjectsOpenWindowIsHighlightedAndASeventhMakesRoomFirst)
{
    StartParkGame();
    facade->news = {Message(kNewsTypeRide, 2, "Ride news")};
    g_pHudGame->OpenRecentMessages();
    Frame();
    auto* recent = Open<LoMessageRecent>(kLayoutMessageRecent);
    ASSERT_NE(recent, nullptr);
    // Six other information windows besides the list itself.
    std::vector<InfoWindow*> windows;
    // The references run from ride 10 to ride 15, so none of the windows belongs to ride 2, the
    // subject of the message.
    for (int i = 0; i < 6; ++i) {
        auto* window = new InfoWindow();
        window->SetLayoutClass(kLayoutClassInfo);
        window->SetOwnerData(MakeThingRef(kThingRide, 10 + i));
        // The layout manager takes the window over; the vector keeps plain pointers to look at.
        // They are read right after the button events, with no frame run in between.
        layouts().AdoptLayout(window, kLayoutInfoRide, false);
        windows.push_back(window);
    }
    Frame();
    ASSERT_EQ(layouts().CountClass(kLayoutClassInfo), 7);
    // The ride's own window open: only highlighted, nothing closes.
    windows[3]->SetOwnerData(MakeThingRef(kThingRide, 2));
    // The window at index 3 now carries ride 2, so the button must find it by its owner data.
    // Seven windows are open, yet nothing may close when nothing new opens.
    recent->OnGUIEvent(recent->GetRowButton(0, 0), kGUIEventReleased);
    EXPECT_TRUE(windows[3]->GetRootObject()->IsObjectAnimPlaying());
    int closed = 0;
    for (InfoWindow* window : windows)
        closed += window->IsClosed() ? 1 : 0;
    EXPECT_EQ(closed, 0);
    // Not open, with seven windows: one makes room before the ride's opens.
    windows[3]->SetOwnerData(MakeThingRef(kThingRide, 13));
    recent->OnGUIEvent(recent->GetRowButton(0, 0), kGUIEventReleased);
    // The list is an information window as well and may be the one that gives way. The test
    // therefore counts it with the others and asks for exactly one closing, without saying which.
    closed = recent->IsClosed() ? 1 : 0;
    for (InfoWindow* window : windows)
        closed += window->IsClosed() ? 1 : 0;
    EXPECT_EQ(closed, 1);
}
