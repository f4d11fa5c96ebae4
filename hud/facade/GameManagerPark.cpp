// The facade's ride list, park, finance, marketing, news and park map: each
// list or window has one record the core keeps, changed and returned refreshed.
#include <algorithm>
#include <cstdio>

#include "core/base/game_command.h"
#include "core/base/hud_bridge.h"
#include "core/base/lists.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "core/view/image_set.h"
#include "draw/park_map.h"
#include "draw/presenter.h"
#include "draw/sprite_texture_cache.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// Tabs are numbered 0 to 2; SelectRideListTab sends any other number to tab 0.
constexpr int kRideListTabs = 3;
constexpr int kRideListLastKeyOnTab = 3;
constexpr int kParkTextName = 1;
constexpr int kFinanceChoiceFunding = 2;
constexpr int kCampaignSettingWeeks = 1;

// Only the kind held in the code is compared, so the rest of the reference plays no part.
bool IsPark(const ThingRecord& thing) { return ThingRefKind(thing.code) == kThingPark; }

// The record says why the park refused a change (a game command's own
// text, or the core's message), and nothing after one that succeeded.
void NoteParkRefusal(ObjectInfoRecord* info, bool done, bool command)
{
    // Emptied before the result is looked at, so a change that succeeds also wipes the reason left
    // by an earlier refusal.
    info->errorText[0] = '\0';
    if (done)
        return;
    // A command that failed without leaving a text falls through to the core's message. A refusal
    // that did not come from a command never uses g_szCommandError, which could still hold the
    // text of some earlier command. The message id must therefore be set before this is called.
    if (command && g_szCommandError[0] != '\0')
        std::snprintf(info->errorText, sizeof info->errorText, "%s", g_szCommandError);
    else
        TextFormatToBuffer(info->errorText, sizeof info->errorText, g_uErrorMessageId, nullptr);
}

// Outside the first tab and the closed rides' list, the list's later keys are
// those of the tab's last column.
int RideListKeyOnTab(int key)
{
    // The category is read from the list as it stands, so the tab must be selected before a key is
    // chosen. In a category that is neither 0 nor kListClosed, key 5 becomes 3 and key 2 stays 2;
    // in category 0, key 5 stays 5.
    const RideList* list = RideListGetOrder();
    if (list->category != 0 && list->category != kListClosed && key > kRideListLastKeyOnTab)
        return kRideListLastKeyOnTab;
    return key;
}
} // namespace

// ---- Ride list ---------------------------------------------------------------------------------

const RideList* GameManager::ResetRideList()
{
    // The list is opened before a tab is selected in it, and the record is fetched last so that it
    // shows the first tab.
    RideListOpen();
    RideListSelectTab(0);
    return RideListGetOrder();
}

// The value is ignored, which makes this the same operation as ClearRideListMarks.
const RideList* GameManager::ClearRideListSelection(int /*value*/)
{
    RideListClearMarks();
    return RideListGetOrder();
}

const RideList* GameManager::ClearRideListMarks()
{
    RideListClearMarks();
    return RideListGetOrder();
}

const RideList* GameManager::SelectRideListTab(int tab)
{
    // A tab out of range is not refused but replaced: both -1 and 3 select tab 0.
    RideListSelectTab(tab >= 0 && tab < kRideListTabs ? tab : 0);
    return RideListGetOrder();
}

const RideList* GameManager::BuildRideList(int sortKey)
{
    // Despite the parameter's name, the key chooses the info column. The sort key is set by
    // SetRideListSecondarySort, and both limit the key to what the current tab offers.
    RideListSetInfoColumn(RideListKeyOnTab(sortKey));
    return RideListGetOrder();
}

const RideList* GameManager::SetRideListSecondarySort(int key)
{
    RideListSetSortKey(RideListKeyOnTab(key));
    return RideListGetOrder();
}

const RideList* GameManager::SetMarkedRidesStatus(int status)
{
    // Any status other than 0 counts as open.
    RideListOpenCloseAll(status != 0);
    return RideListGetOrder();
}

const RideList* GameManager::MarkRideRows(int first, int count)
{
    RideListFillView(first, count);
    return RideListGetOrder();
}

const RideList* GameManager::GetRideList() { return RideListGetOrder(); }

// Callers count rows from 1 and the core from 0, so index 1 asks for row 0. Index 0 is passed on
// as -1 without a check here.
const char* GameManager::GetRideListName(int index) { return RideListGetName(index - 1); }

void GameManager::ReleaseRideList() { RideListClose(); }

// ---- Park -----------------------------------------------------------------------------------------

ObjectInfoRecord* GameManager::ApplyParkInfoChange(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                   int32_t value)
{
    // The info record is written to by NoteParkRefusal, so a null one must not get inside. A thing
    // that is not the park skips the change but still goes through RefillInfo.
    if (IsPark(thing) && info != nullptr) {
        bool done = true;
        // The fee is the only setting changed here. The view setting counts as done with nothing
        // changed, and any other is refused with its own message id, set before NoteParkRefusal
        // formats it.
        if (setting == kParkSettingFee)
            done = ParkWindowSetValue(kParkSettingFee, value);
        else if (setting != kParkSettingView)
            done = false, g_uErrorMessageId = kTextParkSettingRefused;
        NoteParkRefusal(info, done, false);
    }
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::ApplyParkInfoCommand(const ThingRecord& thing, ObjectInfoRecord* info, int setting,
                                                    int32_t value)
{
    // The true passed to NoteParkRefusal lets the command's own text explain the refusal. Any
    // other setting is passed over without a note, where ApplyParkInfoChange would report a
    // refusal.
    if (IsPark(thing) && info != nullptr && setting == kParkSettingOpen)
        NoteParkRefusal(info, ParkWindowSetToggle(kParkSettingOpen, value != 0), true);
    return RefillInfo(thing, info);
}

ObjectInfoRecord* GameManager::RenamePark(const ThingRecord& thing, ObjectInfoRecord* info, int /*setting*/,
                                          const char* text)
{
    // A null text becomes an empty name, so the core gets a valid string; whether an empty name is
    // accepted is left to ParkWindowSetText.
    if (IsPark(thing) && info != nullptr)
        NoteParkRefusal(info, ParkWindowSetText(kParkTextName, text != nullptr ? text : ""), false);
    return RefillInfo(thing, info);
}

int GameManager::GetStaffUniformColour0() { return g_ParkState.staffUniformColours[0]; }

int GameManager::GetStaffUniformColour1() { return g_ParkState.staffUniformColours[1]; }

const ThingRecord* GameManager::PickRandomThing(int kind)
{
    // Cleared first, so that nothing from the previous pick remains if no thing is found. The
    // returned pointer is to this one member, and the next call overwrites what it shows.
    m_RandomThing = {};
    FacadeRandomThing(kind, &m_RandomThing);
    return &m_RandomThing;
}

// ---- Finance and marketing -----------------------------------------------------------------------

FinanceRecord* GameManager::OpenFinanceRecord() { return &FinanceWindowOpen(); }

FinanceRecord* GameManager::GetFinanceRecord() { return &FinanceWindowRefresh(); }

FinanceRecord* GameManager::ChangeLoan(int direction)
{
    // A repayment only while there is a loan that is not negative.
    if (direction == 1 && g_iParkLoan < 0)
        return &FinanceWindowRefresh();
    // Only direction 1 presses the repayment button; every other value, such as 0 or -1, is sent
    // as 0. A loan of exactly 0 passes the test above, so that repayment is left to the core to
    // judge.
    return &FinanceLoanButton(direction == 1 ? 1 : 0);
}

FinanceRecord* GameManager::SetResearchCategory(int category, bool on)
{
    return &FinanceResearchCategoryToggle(category, on);
}

FinanceRecord* GameManager::SetFinanceChoice(int kind, int index)
{
    // Funding is the only choice handled. Any other kind changes nothing but still returns a
    // refreshed record, so the caller never gets null.
    if (kind == kFinanceChoiceFunding)
        return &FinanceResearchFundingSelect(index);
    return &FinanceWindowRefresh();
}

void GameManager::CloseFinanceRecord() { FinanceWindowClose(); }

CampaignRecord* GameManager::OpenCampaign(int campaignType) { return &CampaignWindowOpen(campaignType); }

CampaignRecord* GameManager::GetCampaignRecord() { return &CampaignWindowRefresh(); }

CampaignRecord* GameManager::SetCampaignValue(int kind, int32_t value)
{
    // Only the number of weeks can be set here; another kind just refreshes the record.
    if (kind == kCampaignSettingWeeks)
        return &CampaignWindowSetWeeks(value);
    return &CampaignWindowRefresh();
}

CampaignRecord* GameManager::SelectCampaignTarget(int flag, int index)
{
    // The target is selected only when the flag is 0; any other flag leaves the campaign as it is
    // and returns it refreshed.
    if (flag == 0)
        return &CampaignWindowSelectTarget(index);
    return &CampaignWindowRefresh();
}

CampaignRecord* GameManager::StartCampaign() { return &CampaignWindowStart(); }

void GameManager::CloseCampaignRecord() { CampaignWindowClose(); }

// ---- Window tab icons --------------------------------------------------------------------------------

namespace {
void FillTabIcon(GameIcon* icon, const uint32_t* images, int count, bool measure)
{
    *icon = GameIcon{};
    // A single frame makes the icon a still picture, with all its images belonging to that frame.
    icon->set.frameCount = 1;
    icon->set.imagesPerFrame = static_cast<uint8_t>(count);
    icon->set.ignoreSpriteOffsets = 1;
    // Count is not checked against the size of aImageIds, so the caller must keep it within
    // kImageSetImagesPerFrame. GetParkTabIcon clamps it for that reason, and GetFinanceTabIcon
    // passes 1.
    for (int i = 0; i < count; ++i)
        icon->set.aImageIds[i] = images[i];
    // The images are measured through the drawing core, which a game
    // manager made without its interface object has not set up.
    if (measure)
        ImageSetMeasure(&icon->set, false);
}
} // namespace

void GameManager::GetFinanceTabIcon(int tab, GameIcon* icon)
{
    if (icon == nullptr)
        return;
    const uint32_t image = FinanceTabImageSetup(tab, false, 0);
    FillTabIcon(icon, &image, 1, m_pTarnel != nullptr);
}

void GameManager::GetParkTabIcon(int tab, GameIcon* icon)
{
    if (icon == nullptr)
        return;
    // Zeroed so that a tab for which nothing is filled in has count 0. The clamp below then makes
    // it 1, and the icon gets one image with id 0. The clamp's upper limit keeps the copy inside
    // the icon's array.
    ParkTabImages images = {};
    ParkAwardImageSetup(tab, false, 0, &images);
    FillTabIcon(icon, images.images, std::clamp(images.count, 1, kImageSetImagesPerFrame), m_pTarnel != nullptr);
}

// ---- News -----------------------------------------------------------------------------------------

int GameManager::GetRecentMessages(const NewsMessageRecord** list, int* count)
{
    // The list is filled before the count is read, so the two agree. Either output pointer may be
    // null, and the count is returned as well as stored.
    const NewsMessageRecord* records = NewsArchiveListFill();
    const int archived = NewsArchiveCount();
    if (list != nullptr)
        *list = records;
    if (count != nullptr)
        *count = archived;
    return archived;
}

const NewsMessageRecord* GameManager::GetCurrentNews() { return &NewsShownMessage(); }

void GameManager::DismissCurrentNews()
{
    // The item is archived before the bridge is told to close the message, so the shown item has
    // left the front by then.
    NewsItemArchiveFront();
    HudBridgeCloseNewsMessage(g_pHudBridgeHandle);
}

// ---- Park map -------------------------------------------------------------------------------------

const ParkMap* GameManager::OpenParkMap(int width, int height, float scale) { return ParkMapOpen(width, height, scale); }

// The value and the scale are ignored; the scale is changed through SetParkMapScale or
// ResizeParkMap.
const ParkMap* GameManager::SetParkMapMode(int mode, int /*value*/, float /*scale*/) { return ParkMapSetMode(mode); }

const ParkMap* GameManager::SetParkMapScale(float scale) { return ParkMapSetScale(scale); }

const ParkMap* GameManager::ResizeParkMap(int width, int height, float scale)
{
    return ParkMapResize(width, height, scale);
}

const ParkMap* GameManager::ClearParkMap(int /*value*/)
{
    ParkMapImageClear();
    return ParkMapGet();
}

const ParkMap* GameManager::ScrollParkMap(float dx, float dy) { return ParkMapScroll(dx, dy); }

void GameManager::ReleaseParkMap() { ParkMapTextureRelease(); }

const ParkMap* GameManager::ShowParkMap(float x, float y)
{
    const ParkMapRecord* map = ParkMapGet();
    // Null tells the caller that nothing was drawn: there is no map, no texture or no presenter,
    // or the map is not open.
    if (map == nullptr || ParkMapTexture() == nullptr || map->open == 0 || g_pGameViewPresenter == nullptr)
        return nullptr;
    // The sprite cache is invalidated before the map is presented. Without an interface object
    // there is no cache to reach, and the map is still drawn.
    if (m_pTarnel != nullptr)
        m_pTarnel->GetSpriteCache()->Invalidate();
    ParkMapPresent(x, y);
    return map;
}

bool GameManager::ParkMapPointToMap(int32_t x, int32_t y, int32_t* tileX, int32_t* tileY, int32_t* height)
{
    // Zero, so that a point off the map gives tile 0, 0 if the core writes nothing; the caller
    // must go by the returned bool. With 32 units to a tile, world x 100 is tile 3. Both tile
    // pointers are written without a null test.
    int32_t worldX = 0, worldY = 0;
    const int found = ::ParkMapPointToWorld(x, y, &worldX, &worldY, height);
    *tileX = worldX / 32;
    *tileY = worldY / 32;
    return found != 0;
}

bool GameManager::ParkMapPointToWorld(int32_t x, int32_t y, int32_t* worldX, int32_t* worldY, int32_t* worldZ)
{
    // The leading :: is needed: without it the name would find this method, which would then call
    // itself without end.
    return ::ParkMapPointToWorld(x, y, worldX, worldY, worldZ) != 0;
}
