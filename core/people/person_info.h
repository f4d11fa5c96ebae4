// The person operations behind the information windows: carrying a person
// to another place, the person record a window shows, its settings, staff
// duties and costumes, renaming, and editing a staff member's patrol area.
#pragma once

#include <cstddef>
#include <cstdint>

struct Entity;

// ---- Carrying ----------------------------------------------------------------------------
// A person can be carried when it stands or walks on a path in the park (not
// on a ride, not arriving or gone), or waits off the map to be placed.
bool PersonCanBePickedUp(const Entity* person);
// Lifts the person off the map; a person already carried is put back first.
// False when the person cannot be carried.
bool PersonPickUp(uint16_t index);
void PersonPickUpCancel();   // the carried person back where it was picked up
uint16_t PersonPickedUp();   // the carried person's entity index; 0xFFFF none
// Takes the picked map point (pick z in map units) as the place to put the
// carried person, when a path is there it may stand on; else the place is
// marked invalid. The person is not moved yet. x and y are the screen point,
// kept for the caller. True when the place is valid.
bool PersonDropAt(int32_t x, int32_t y, int32_t pickX, int32_t pickY, int32_t pickZ, int32_t pickKind);

// Filled when a drop is committed.
struct CarriedPersonStatus {
    uint8_t placed;        // 1: the person stands at the chosen place and is no longer carried
    uint16_t textId;       // the refusal; 0 when placed
    char text[128];        // the refusal formatted (game encoding), empty when placed
};
// Puts the carried person down at a valid chosen place and reports it;
// without one the person stays carried and the record holds the refusal.
void PersonPickUpGetStatus(CarriedPersonStatus* status);

// ---- The person record of an information window ---------------------------------------------
constexpr int kPersonCostumeCount = 8;
constexpr uint16_t kTextCostumeFirst = 3460; // the costume names, one per costume

// Settings and commands of the person windows.
constexpr int kPersonSettingView = 0;       // the draw view that shows the person (-1 none)
constexpr int kPersonCommandTracking = 2;   // follow the person's trail on (1) or off (0)
constexpr int kPersonCommandDutyFirst = 3;  // 3-6 handyman duties, 7-8 mechanic duties, on or off
constexpr int kPersonCommandDutyLast = 8;
constexpr int kPersonListCostume = 9;       // an entertainer's costume by entry of the costume list

// The tabs a person's window offers (PersonInfoRecord::tabMask): a guest's
// window is told from a staff member's by them.
constexpr uint32_t kPersonGuestTabs = 0x3Fu << 3; // the guest window's six tabs sit at bits 3-8
constexpr uint32_t kPersonGuestMoneyTab = 1u << 6; // left out in a park run without money
constexpr uint32_t kPersonStaffTabs = 0x07;
constexpr uint32_t kPersonGuardTabs = 0x05;       // no orders tab

// What a guest's window shows beyond the status line (PersonInfoRecord::guest).
constexpr int kGuestNeedCount = 6;
constexpr int kGuestThoughtSlots = 5;
constexpr int kGuestItemRows = 12;
constexpr int kGuestRideCapacity = 255;
constexpr uint8_t kGuestNoThought = 255;
constexpr uint16_t kGuestNeedFill = 0x00FF;         // need word: the bar's fill 0-255
constexpr uint16_t kGuestNeedWarning = 0x8000;      // need word: the bar blinks
constexpr int kGuestNeedColourShift = 8;            // need word bits 8-14: remap colour index
struct PersonGuestPart {
    uint16_t needs[kGuestNeedCount]; // happiness, energy, hunger, thirst, nausea, toilet
    uint16_t timeInPark;       // game minutes
    uint8_t intensityMin;      // preferred ride intensity, 0-15
    uint8_t intensityMax;
    uint8_t nauseaTolerance;   // 0 none, 1 low, 2 average, 3 high
    uint16_t cashInPocket;     // tenths of the currency unit
    int32_t cashSpent;
    uint16_t paidToEnter;
    uint16_t spentOnRides;
    uint16_t spentOnFood;
    uint16_t spentOnDrinks;
    uint16_t spentOnSouvenirs;
    uint8_t ridesRidden;
    uint8_t foodBought;
    uint8_t drinksBought;
    uint8_t souvenirsBought;
    uint8_t rideCount;         // rides the guest has been on, in ride index order
    uint8_t rides[kGuestRideCapacity];
    uint8_t favouriteRide;     // ride index, 255 none
    char favouriteName[64];
    uint8_t newestThought;     // slot of a thought just had, kGuestNoThought without one
    char thoughts[kGuestThoughtSlots][128]; // newest first, empty slots empty
    char items[kGuestItemRows][128];        // carried items' names, empty rows last
    uint8_t itemSets[kGuestItemRows];       // 1 an item of the first set (0-31), 0 the second
    uint8_t itemNumbers[kGuestItemRows];    // the item within its set
    uint16_t personIndex;
    uint8_t moodFace;          // 0 happiest to 12
};

struct PersonInfoRecord {
    uint32_t tabMask;          // bit i: tab i exists
    uint8_t staffKindBits;     // 1 handyman, 2 mechanic, 4 entertainer; 0 guests and guards
    char name[64];             // game encoding
    char status[64];
    uint8_t offMap;            // 1 off the map (riding, or waiting to be placed)
    uint8_t canBePickedUp;
    uint8_t isCarried;
    char message[128];         // the last refusal, empty without one
    uint16_t messageId;        // its text id, 0 without one
    int32_t view;              // the draw view showing the person, -1 none
    uint8_t tracked;           // its trail is recorded
    uint8_t duties[6];         // sweep, water, empty bins, mow; inspect, fix
    uint8_t costumeCount;      // the costumes offered
    uint8_t costumeSelected;   // entry of the entertainer's costume, 255 none
    uint16_t costumeNames[kPersonCostumeCount]; // text ids
    uint8_t showWages;         // a staff member with the park paying wages
    uint16_t wage;             // tenths of the currency unit, monthly
    uint8_t hireMonth;         // month number 2-9 (March to October), as the frame status counts months
    uint16_t hireYear;         // years since the park opened, from 0 (shown plus one); 0xFFFF this year
    uint16_t counts[6];        // lawns mown, gardens watered, litter swept, bins emptied, rides inspected, rides fixed
    PersonGuestPart guest;     // guests only
};

// Fills the record from the person (null: the record is cleared); the view
// and the message the record holds are kept.
void PersonInfoFill(const Entity* person, PersonInfoRecord* record);
// Setting 0 stores the view; any other is refused with text 3359 in the message.
bool PersonInfoApplySetting(uint16_t index, PersonInfoRecord* record, int setting, int value);
// Tracking (2) and the staff duties (3-8, through the staff setting command)
// and the costume (9); a refusal leaves its text in the message. The record is refilled.
bool PersonInfoApplyCommand(uint16_t index, PersonInfoRecord* record, int setting, int value);
bool StaffInfoApplyCommand(uint16_t index, PersonInfoRecord* record, int setting, int value);
// Renames the person (game encoding, at most 32 bytes); an empty text gives
// back its number or given name. A refusal leaves its text in the message.
bool PersonInfoRename(uint16_t index, PersonInfoRecord* record, int setting, const char* text);

// ---- Patrol editing -------------------------------------------------------------------------
// A member's area shown and edited, or with kStaffPatrolDisplayType + a staff
// type the areas of that type shown; every view redrawn.
void StaffPatrolBegin(uint16_t staffIndex);
void StaffPatrolEnd();
uint16_t StaffPatrolEdited();               // 0xFFFF when no area is being edited
