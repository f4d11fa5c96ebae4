// The news screens' buttons and their actions.
#include "screens/controls/NewsButtons.h"

#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/huds/HudGame.h"

namespace {
constexpr int kIconInfo = 47;
constexpr int kIconFinances = 50;
constexpr int kIconRideItem = 104;
constexpr int kIconSceneryItem = 64;
constexpr int kIconGuests = 77;
constexpr int kIconAward = 177;
constexpr int kIconRating = 38;
constexpr int kLocateGlide = 2;
// Tab numbers of the park window, handed to its SetTab by ShowParkTab.
constexpr int kParkTabAward = 6;
constexpr int kParkTabRating = 1;

// The strip's colour by news type (an index of the message colours); ours.
constexpr int kNewsColours[kNewsTypeCount] = {
    2,    // empty
    8,    // ride
    4,    // guest
    7,    // staff
    6,    // money
    10,   // map location
    9,    // research
    4,    // guests
    5,    // award
    11,   // park rating
    12,   // a new level
};

// Brings up the window of the ride or person the news is about. The thing's code serves as the
// owner key, so a window already open for it is highlighted instead of a second one being opened.
void OpenSubjectWindow(const NewsMessageRecord& record)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pHudGame == nullptr)
        return;
    const ThingRecord thing = NewsSubject(record);
    if (HudLayout* window = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(thing.code))) {
        window->Highlight();
        return;
    }
    // Asked only once a new window is really needed; when no room can be made, nothing opens.
    if (!MakeRoomForInfoWindow(*layouts))
        return;
    // The news type picks the kind of window, while the thing itself was built from locateKind.
    // These three types are the ones NewsButtonsOf gives the info action.
    switch (record.type) {
    case kNewsTypeRide: g_pHudGame->OpenRideInfoById(&thing); break;
    case kNewsTypeGuest: g_pHudGame->OpenGuestInfoById(&thing, 0); break;
    case kNewsTypePerson: g_pHudGame->OpenStaffInfoById(&thing); break;
    default: break;
    }
}

// The ride or scenery selector on the researched item; true when its tool had to open.
bool ShowInvention(const NewsMessageRecord& record)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pHudGame == nullptr || g_pHudManager == nullptr)
        return false;
    // A ride type of 255 marks a scenery item; NewsButtonsOf uses the same test to choose the
    // icon.
    const bool ride = record.researchRideType != 255;
    const int selectorType = ride ? kLayoutRideSelector : kLayoutScenerySelector;
    bool opened = false;
    // With the selector already up, only its tab changes. Otherwise a tool that is in its mode
    // without its selector is closed first and then opened anew.
    if (layouts->FindType(selectorType) == nullptr) {
        if (ride) {
            if (g_pHudManager->GetToolMode() == kToolModeRide)
                g_pHudGame->CloseRide();
            g_pHudGame->OpenRide(1);
        } else {
            if (g_pHudManager->GetToolMode() == kToolModeScenery)
                g_pHudGame->CloseScenery();
            g_pHudGame->OpenScenery();
        }
        opened = true;
    }
    // Looked up again because the selector may have come up just now. A ride needs its type beside
    // the item; scenery passes 0 there.
    if (HudLayout* selector = layouts->FindType(selectorType))
        selector->SetTab(static_cast<int>(record.researchItem), ride ? record.researchRideType : 0, 0);
    // Tells whether the tool was opened here, not whether the item was found in the selector.
    return opened;
}

void ShowParkTab(int tab)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pGameManager == nullptr || g_pHudGame == nullptr)
        return;
    // A park without a record or with a negative state gets no window, not even a highlight of an
    // open one.
    const PickResult* park = g_pGameManager->GetMapElementInfo(kThingPark, 0);
    if (park == nullptr || park->state < 0)
        return;
    if (HudLayout* window = layouts->FindType(kLayoutInfoPark)) {
        window->SetTab(tab, 0, 0);
        window->Highlight();
        return;
    }
    if (!MakeRoomForInfoWindow(*layouts))
        return;
    g_pHudGame->OpenParkInfo(park, 0);
    // The open call hands back no window here, so it is found by type before its tab is set.
    if (HudLayout* window = layouts->FindType(kLayoutInfoPark))
        window->SetTab(tab, 0, 0);
}

// Serves the finance window and the guest list, reusing an open one or creating it when there is
// room.
void ShowWindowOf(int type, const NewsMessageRecord& record)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    HudLayout* window = layouts->FindType(type);
    // Kept for the end: only a window that was there before is highlighted, as a new one shows
    // itself by appearing.
    const bool opened = window == nullptr;
    if (opened) {
        if (!MakeRoomForInfoWindow(*layouts))
            return;
        window = layouts->Create(type, false);
        if (window == nullptr)
            return;
    }
    // The subject's meaning depends on the window: for the guest list it is the thought to filter
    // by, otherwise the number of the tab to show.
    if (type == kLayoutListGuest)
        window->FilterListByThought(static_cast<int>(record.subject));
    else
        window->SetTab(static_cast<int>(record.subject), 0, 0);
    if (!opened)
        window->Highlight();
}
} // namespace

// Each record gets at most one action button, with its icon and name pattern, plus a separate flag
// for the locate button. Types not listed keep the empty set.
NewsButtons NewsButtonsOf(const NewsMessageRecord& record)
{
    NewsButtons buttons{kNewsActionNone, 0, nullptr, false};
    switch (record.type) {
    case kNewsTypeRide:
    case kNewsTypeGuest:
    case kNewsTypePerson:
        if (record.canGoTo)
            buttons = {kNewsActionInfo, kIconInfo, "MessageRecentOpen%d", false};
        // Must follow the assignment above, which replaces the whole struct and would reset the
        // flag to false.
        buttons.locate = record.canLocate;
        break;
    // A place has no window to open, so either permission leads to the locate button alone.
    case kNewsTypeLocation: buttons.locate = record.canGoTo || record.canLocate; break;
    case kNewsTypeCampaign: buttons = {kNewsActionFinances, kIconFinances, "MessageRecentFinances%d", false}; break;
    case kNewsTypeResearch:
        buttons = {kNewsActionInvention, record.researchRideType != 255 ? kIconRideItem : kIconSceneryItem,
                   "MessageRecentInvention%d", false};
        break;
    case kNewsTypeGuests: buttons = {kNewsActionGuests, kIconGuests, "MessageRecentGuestGroup%d", false}; break;
    case kNewsTypeAward: buttons = {kNewsActionAward, kIconAward, "MessageRecentAward%d", false}; break;
    case kNewsTypeRatingWarning:
        buttons = {kNewsActionRating, kIconRating, "MessageRecentParkRating%d", false};
        break;
    default: break;
    }
    return buttons;
}

// Turns the record's subject into a thing reference, for finding its window and for moving the
// view. A kind not listed leaves the record as constructed.
ThingRecord NewsSubject(const NewsMessageRecord& record)
{
    // The record names what to go to by the thing kinds: 7 a ride, 8 a person, 0 a map point.
    ThingRecord thing;
    switch (record.locateKind) {
    case kThingRide: thing.code = MakeThingRef(kThingRide, static_cast<int>(record.subject)); break;
    case kThingPerson: thing.code = MakeThingRef(kThingPerson, static_cast<int>(record.subject)); break;
    case kThingLand:
        thing.code = MakeThingRef(kThingLand, 0);
        // A map point packs both coordinates into the subject, x in the low 16 bits and y in the
        // high ones: 0x00500030 gives x = 48 and y = 80.
        thing.x = static_cast<int16_t>(record.subject & 0xFFFF);
        thing.y = static_cast<int16_t>(record.subject >> 16);
        break;
    default: break;
    }
    return thing;
}

ScreenRgba NewsColour(const NewsMessageRecord& record)
{
    float rgba[4];
    // A type beyond the table takes the first entry, colour index 2, so the lookup stays within
    // the array.
    GetMessageTextColourRgba(record.type < kNewsTypeCount ? kNewsColours[record.type] : kNewsColours[0], rgba);
    return ScreenRgba{rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Goes by locateKind and not by the news type, so the same call serves rides, people and map
// points.
void LocateNewsSubject(const NewsMessageRecord& record)
{
    if (g_pGameManager != nullptr)
        g_pGameManager->FocusMainViewOnObject(NewsSubject(record), 0, kLocateGlide);
}

// Carries out the action NewsButtonsOf chose for the record. The result is true only when an
// invention's tool had to be opened; opening an ordinary window still returns false.
bool RunNewsAction(NewsAction action, const NewsMessageRecord& record)
{
    switch (action) {
    case kNewsActionInfo: OpenSubjectWindow(record); break;
    case kNewsActionFinances: ShowWindowOf(kLayoutFinance, record); break;
    case kNewsActionInvention: return ShowInvention(record);
    case kNewsActionGuests: ShowWindowOf(kLayoutListGuest, record); break;
    case kNewsActionAward: ShowParkTab(kParkTabAward); break;
    case kNewsActionRating: ShowParkTab(kParkTabRating); break;
    default: break;
    }
    return false;
}
