// The park: rating, value, guest arrival and park settings, the weekly
// histories, the park information window's record, and the bits of the park
// flag word (g_uParkFlags, kept in the park state block) that other modules
// test.
#pragma once

#include <cstdint>

#include "core/base/core_util.h"
#include "core/base/game_command.h"
#include "core/park/finance.h"
#include "core/park_state.h"

// ---- The park flag word ---------------------------------------------------------------

constexpr uint32_t kParkFlagOpen = 1u << 0;
constexpr uint32_t kParkFlagRecordNamePending = 1u << 1; // objective met; the record awaits the player's name
constexpr uint32_t kParkFlagLandscapeLocked = 1u << 2; // outside the scenario editor the land and water stay as they are
constexpr uint32_t kParkFlagTallSceneryKept = 1u << 3; // small scenery taller than 64 is not cleared away by construction
constexpr uint32_t kParkFlagRealNames = 1u << 4;          // guests carry given names, not numbers
constexpr uint32_t kParkFlagHeightLimit = 1u << 5;        // nothing may be built far above the land
constexpr uint32_t kParkFlagPreferLessIntense = 1u << 6;  // new guests like gentler rides (the editor's option 6)
constexpr uint32_t kParkFlagPreferMoreIntense = 1u << 9;  // new guests like wilder rides (the editor's option 7)
// Bits 7, 8, 11 and 13 are the money rules' (core/finance.h); bit 13 also hides the entry fee.
constexpr uint32_t kParkFlagGuestLimitByCapacity = 1u << 12;
constexpr uint32_t kParkFlagHarderRating = 1u << 14;
constexpr uint32_t kParkFlagNoMoneyRequested = 1u << 17;  // the scenario's wish, copied to bit 11 at its start
constexpr uint32_t kParkFlagScenarioStarted = 1u << 18;
constexpr uint32_t kParkFlagEntityReserveLinked = 1u << 20; // entity records 10,000-14,999 are in the free list
constexpr uint32_t kParkFlagsReset = 16;

// What changed for the HUD to redraw; it reads and clears the bits.
extern uint16_t g_uHudChangeFlags;
constexpr uint16_t kHudChangeNewMonth = 1u << 1;
constexpr uint16_t kHudChangeHistories = 1u << 2;
constexpr uint16_t kHudChangeWeather = 1u << 3;
constexpr uint16_t kHudChangeParkValues = 1u << 4;

// The scenario's own texts (64 and 256 bytes, 8-bit), kept beside the park.
extern char g_szScenarioName[64];
extern char g_szScenarioDetails[256];

// ---- Texts --------------------------------------------------------------------------

constexpr uint16_t kTextParkNameDefault = 777;       // "Unnamed Park"
constexpr uint16_t kTextNameEmpty = 1716;
constexpr uint16_t kTextParkClosed = 1721;
constexpr uint16_t kTextParkOpen = 1722;
constexpr uint16_t kTextObjectiveFirst = 2385;       // + objective type
constexpr uint16_t kTextAwardParkWindowFirst = 2814; // + award type
constexpr uint16_t kTextScenarioDetailsDefault = 3322;
constexpr uint16_t kTextParkSettingRefused = 3359;
constexpr uint32_t kImageAwardFirst = 5504;          // + award type
// The text arguments of the park's name: the two words kept beside its id.
TextFormatArgs ParkNameArgs(const ParkState& state = g_ParkState);

// ---- Values -------------------------------------------------------------------------

constexpr uint16_t kParkRatingMaximum = 999;
constexpr uint8_t kHistoryNoValue = 255;
constexpr uint8_t kGuestTrendSteady = 0;
constexpr uint8_t kGuestTrendFalling = 1;
constexpr uint8_t kGuestTrendRising = 2;
constexpr int16_t kParkEntranceNone = -0x8000;
constexpr int kUniformColourTypes = 3;
constexpr int kParkNameLimit = 32;      // bytes of a park name with its terminator
// What arriving guests bring in a new park (the scenario's guest options).
constexpr uint16_t kNewGuestCashReset = 500;      // tenths
constexpr uint8_t kNewGuestHappinessReset = 128;
constexpr uint8_t kNewGuestHungerReset = 200;     // how full a guest arrives, 255 not hungry at all
constexpr uint8_t kNewGuestThirstReset = 200;     // the same for drink

void ParkUpdate(); // once per unpaused simulation tick; nothing in the editor modes

uint16_t ParkRatingCalculate(); // 0-999
// The rises of the rating penalty (which falls every day): 200 when a train
// crashes, while it is below 500; 25 for each guest who dies, up to 1,000.
void ParkRatingPenaltyCrash();
void ParkRatingPenaltyDeath();
ParkMoney ParkValueCalculate();
ParkMoney CompanyValueGet();    // park value + cash - loan
// The chance per tick, out of 65,536, that a guest arrives; also stores the
// ride value sum and the suggested guest maximum.
uint16_t GuestArrivalChanceCalculate();

void ParkWeeklyUpdate();
void ParkOwnedLandCount();
void ParkReset();          // a new park
void ParkEntrancesReset(); // no entrance, no spawn point, park name 0
void ParkHistoriesReset(); // award slots empty, the park and finance histories without values

// The subject of a news item about the park: the first park entrance (x in
// the low 16 bits, y in the high 16 bits); off the map when there is none.
uint32_t ParkEntranceSubject();

// text: 8-bit, at most 31 characters. False for a null or longer text.
bool ParkSetName(const char* text);
void StaffSetUniformColour(int staffType, uint8_t colour);

// 34: open or close the park, or set the item price flags; option in b, value through extra1.
void ParkSetOption(int32_t x, int32_t y, GameCommandFlags flags, int32_t, int32_t option, int32_t, int32_t,
                   int32_t* cost, int32_t* value, int32_t*);
constexpr int32_t kParkOptionClose = 0;
constexpr int32_t kParkOptionOpen = 1;
constexpr int32_t kParkOptionItemPricesLow = 2;  // items 0-31
constexpr int32_t kParkOptionItemPricesHigh = 3; // items 32-63

// ---- The park information window ------------------------------------------------------

constexpr int kParkWindowTabCount = 7;

// The images of a park window tab's icon: the first is the icon, the others
// are drawn over it.
struct ParkTabImages {
    uint32_t images[3];
    int count;
};

struct ParkAwardLine {
    char text[128];
    uint16_t type;
};

struct ParkInfoRecord {
    uint8_t filled;                         // 0 before the first fill
    uint8_t tabIcons[kParkWindowTabCount];  // icon group 0, item = tab (ParkAwardImageSetup)
    const uint8_t* ratingHistory;           // 32 bytes, newest first; 255 none
    const uint8_t* guestHistory;
    uint8_t feeEditable;                    // park flag bit 11 clear
    ValueRange entryFee;                    // 0-1000 step 10; all 0 when the fee is hidden
    char scenarioDetails[512];
    char objectiveText[512];
    int day;
    int month;                              // 2-9, March to October
    int year;
    char parkName[64];
    char openText[32];
    uint8_t parkOpen;
    uint16_t parkRating;
    uint16_t guestsInPark;
    uint8_t guestTrend;
    uint32_t guestTotals[2];                // admissions and income from admissions
    int32_t areaSquareMetres;
    int32_t areaSquareFeet;
    int32_t objectiveStatus;                // 0x80000000 undecided, 0x80000001 failed, else the company value
    uint8_t namePending;                    // park flag bit 1
    uint16_t staffCount;
    uint16_t rideCount;
    int awardCount;
    ParkAwardLine awards[kAwardSlotCount];
};

void ParkWindowFill(ParkInfoRecord* record);
// kind 1: rename the park (UTF-8). False with g_uErrorMessageId set when refused.
bool ParkWindowSetText(int kind, const char* text);
// kind 3: the entry fee; kind 0: the fee shown in the last filled record.
bool ParkWindowSetValue(int kind, int32_t value);
// kind 2: open (on) or close the park.
bool ParkWindowSetToggle(int kind, bool on);
void ParkAwardImageSetup(int tab, bool animated, uint32_t frame, ParkTabImages* images);
