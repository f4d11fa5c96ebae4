// The staff, guest and ride lists that the screens show: per list the chosen
// tab, the full list of matching entity or ride indexes with a change hash,
// up to 32 visible entries already formatted (in UTF-8, as the screens
// show them), and for guests the summary
// groups of identical thoughts or states. The screens read the records
// through the game facade; the simulation refreshes them through the
// screen-refresh queue. Defined in core/present/lists.cpp, above the model
// rooms whose records they read.
#pragma once

#include <cstdint>

#include "core/view/image_set.h"

constexpr int kListVisibleEntries = 32;
constexpr int kListNameSize = 64;
constexpr int kListTextSize = 128;
constexpr int kStaffListCapacity = 200;
constexpr int kGuestGroupCapacity = 240;
constexpr int kGuestGroupFaces = 64;
constexpr int kGuestListCapacity = 15000;
constexpr int kRideListCapacity = 256;
constexpr int kRideSlots = 255;
constexpr uint8_t kListClosed = 255;
constexpr uint8_t kGuestGroupCountdown = 255;
constexpr uint16_t kListSubjectAll = 0xFFFF;

// List kinds of the tab headers.
constexpr uint8_t kListKindStaff = 1;
constexpr uint8_t kListKindGuests = 2;
constexpr uint8_t kListKindRides = 4;

struct ListTabHeader {
    ImageSet icon;       // frame count 1, sprite offsets ignored
    uint8_t listKind;
    uint8_t tab;
    int32_t imageId;     // 0 for these lists
};

// ---- Staff ------------------------------------------------------------------------------

constexpr uint16_t kStaffEntryOrdersHandyman = 0x000F;
constexpr uint16_t kStaffEntryOrdersMechanic = 0x0030;
constexpr uint16_t kStaffEntryPatrol = 0x0040;
constexpr uint16_t kStaffEntryRefreshed = 0x8000;

struct StaffListEntry {
    char name[kListNameSize];
    char status[kListNameSize];
    uint16_t entity;
    uint16_t flags;            // kStaffEntry...
    uint8_t costume;           // entertainers: sprite type - 4
};

struct StaffPlacementTool {
    uint64_t toolValue;        // entity index x 256 + 8
    uint8_t byte0;
    uint8_t byte2;
    int16_t x;                 // 0x8000
    int32_t value;
    void* pEntity;
};

struct StaffListData {
    ListTabHeader tabs[4];
    uint8_t refresh;
    uint8_t entriesUpdated;
    uint8_t selectedType;      // kListClosed = closed
    uint8_t uniformColour;     // 255 for entertainers
    uint32_t typeImage;
    int32_t count;
    int32_t hash;
    uint8_t placement;
    StaffPlacementTool tool;
    uint8_t hireFailed;
    char failureText[kListTextSize];
    int32_t firstVisible;
    int32_t visibleCount;
    StaffListEntry entries[kListVisibleEntries];
    uint16_t members[kStaffListCapacity];
};

// ---- Guests -----------------------------------------------------------------------------

struct GuestListEntry {
    char name[kListNameSize];
    char text[kListTextSize];
    uint16_t entity;
    uint8_t face;
    uint32_t flags[2];
    uint8_t flagBit;
    uint8_t refreshed;
    uint8_t tracked;           // the guest's trail is recorded
};

struct GuestGroup {
    uint16_t textId;
    int32_t arguments[2];
    uint8_t thoughtType;       // 255 when summarising states
    char text[kListTextSize];
    uint8_t faces[kGuestGroupFaces];
    int32_t faceCount;
    int32_t guestCount;
};

struct GuestListData {
    ListTabHeader tabs[2];
    uint8_t open;
    uint8_t entriesUpdated;
    uint8_t groupsRebuilt;
    uint8_t viewRefresh;
    uint8_t noHighlight;
    uint8_t summaryKind;       // 0 states, 1 thoughts
    uint8_t filterMode;        // 0-5
    uint16_t filterId;
    int32_t filterArguments[2];
    char filterTitle[kListTextSize];
    int32_t count;
    int32_t hash;
    int32_t firstVisible;
    int32_t visibleCount;
    GuestListEntry entries[kListVisibleEntries];
    int32_t groupCount;
    uint8_t groupOrder[kGuestGroupCapacity];
    GuestGroup groups[kGuestGroupCapacity];
    uint16_t members[kGuestListCapacity];
    uint8_t groupCountdown;
    uint8_t shownTab;          // the list window's page: 0 guests, 1 summary
};

// ---- Rides ------------------------------------------------------------------------------

struct RideListEntry {
    const char* pName;
    char info[kListTextSize];
    uint8_t ride;
    uint8_t refreshed;
    uint8_t lifecycleBits;     // bit 0 lifecycle bit 10, bit 1 lifecycle bit 7
};

struct RideListData {
    ListTabHeader tabs[3];
    uint8_t refresh;
    uint8_t entriesUpdated;
    uint8_t category;          // kListClosed = closed
    uint8_t infoColumn;        // 0-10
    uint8_t sortKey;           // 0-10
    int32_t count;
    int32_t hash;
    uint8_t order[kRideListCapacity];
    int32_t firstVisible;
    int32_t visibleCount;
    RideListEntry entries[kListVisibleEntries];
    uint8_t rides[kRideListCapacity];
    int32_t sortValues[kRideSlots];
    char names[kRideSlots][kListNameSize];
    // What the last open-all or close-all left: how many rides refused, and the first refusal's text.
    int32_t openCloseRefused;
    char openCloseError[kListTextSize];
};

// ---- Shared -------------------------------------------------------------------------------

void ListsReset();             // start-up: all three lists closed and cleared, the ride names emptied
void ListsResetAndNameRides(); // entering a park or editor: the same, then every ride named
void ListsTickUpdate();        // once per unpaused simulation tick
void ListHighlightRequest(int kind); // 2 the listed guests, 1 the listed staff flash on the park map
void StaffListTabImageSetup(ListTabHeader* tab, bool animate, uint32_t frame);
void GuestListTabImageSetup(ListTabHeader* tab, bool animate, uint32_t frame);
void RideListTabImageSetup(ListTabHeader* tab, bool animate, uint32_t frame);

// ---- Staff list ---------------------------------------------------------------------------

void StaffListOpen();
void StaffListSelectType(int type);
void StaffListClose();
void StaffListClearMarks();
void StaffListSetUniformColour(int type, uint8_t colour);
void StaffListHire(int type);
int StaffListFillView(int first, int count);
void StaffListRefresh(int index);
const StaffListData* StaffListGetData();

// ---- Guest list ---------------------------------------------------------------------------

void GuestListOpen();
void GuestListClose();
void GuestListResetView();
void GuestListSetHighlightOff(bool off);
void GuestListSetSummaryKind(int kind);
void GuestListSetShownTab(int tab);   // 0 guests, 1 summary
void GuestListFilterByRide(int mode, int ride);
void GuestListFilterByThought(int thoughtType);
void GuestListFilterByGroup(int row);
int GuestListFillView(int first, int count);
void GuestListRefresh(int index);
const GuestListData* GuestListGetData();

// ---- Ride list ----------------------------------------------------------------------------

void RideListOpen();
void RideListSelectTab(int category);
void RideListClose();
void RideListClearMarks();
void RideListSetInfoColumn(int column);
void RideListSetSortKey(int key);
void RideListOpenCloseAll(bool open); // every ride of the category; refusals counted in the record
void RideListNameChanged(int ride);
int RideListFillView(int first, int count);
void RideListRefresh(int index);
const RideListData* RideListGetOrder();
const char* RideListGetName(int ride); // the ride's 64-byte name slot
