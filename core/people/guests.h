// The people of the park: guests and staff.
#pragma once

#include <cstddef>
#include <cstdint>

struct Entity;
struct TextFormatArgs;

void PersonsUpdate(); // once per unpaused simulation tick; nothing in the editor modes

// 0 gives every guest a given name and sets park flag bit 4; 1 gives
// numbered names and clears it.
void GuestsNamesSet(int numbered);

// Draws a person entity; image direction is its sprite direction turned by the view (0-31).
// Clears the person's trail record and makes it current (before its entity is freed).
void PersonSideRecordClear(Entity* entity);

// The guests' daily and weekly work, driven by the date.
void GuestsDailyUpdate();
void GuestsWeeklyUpdate();
// Clears every guest's news throttle counters (with the news reset).
void GuestsNewsThrottleReset();
// A new guest at a map point (z in map units), or null when the pool has
// fewer than 400 free records.
Entity* GuestCreateAt(int32_t x, int32_t y, int32_t z);
// A new guest's preferred ride intensity (lowest in bits 0-3, highest in 4-7,
// whole points) from a random word, as the park's options have it.
uint8_t NewGuestIntensityPreference(uint32_t random);
void GuestsCelebrate(); // every guest in the park celebrates a met objective
uint32_t GuestAnimationFirstImage(); // first image of the guests' animation table

// The person images of the sprite file: per animation group 6 frames of 4
// directions, image = first + group x 24 + frame x 4 + direction.
constexpr uint32_t kPersonImageFirst = 6600; // the sprite generator draws them there
constexpr int kPersonFrames = 6;
constexpr int kPersonImagesPerGroup = kPersonFrames * 4;
constexpr int kPersonCostumes = 8;           // an entertainer's costume is its sprite type - 4
// What a guest eats or drinks from as it walks, by the look of it.
enum PersonFood : uint8_t { kPersonFoodBun, kPersonFoodCone, kPersonFoodCarton, kPersonFoodSlice, kPersonFoodCup };
constexpr int kPersonFoods = 5;
enum PersonAnimationGroup : uint8_t {
    kPersonGroupWalking = 0,
    kPersonGroupStanding = 1,   // queuing, buying
    kPersonGroupSitting = 2,    // on a ride
    kPersonGroupStaffWalking = 3,
    kPersonGroupStaffWorking = 4, // a handyman sweeping
    kPersonGroupCostumeFirst = 5, // per costume two groups: walking, then performing
    kPersonGroupUmbrella = kPersonGroupCostumeFirst + 2 * kPersonCostumes, // a guest walking under its umbrella in the rain
    kPersonGroupSick,             // a guest walking bent over its belly
    kPersonGroupBalloon,          // a guest walking with its balloon on a string
    kPersonGroupHat,              // a guest walking in its hat
    kPersonGroupEatingFirst,      // per PersonFood a guest walking and eating or drinking it
    kPersonGroupEmptyingBin = kPersonGroupEatingFirst + kPersonFoods, // a handyman at work
    kPersonGroupWatering,
    kPersonGroupMowing,
    kPersonGroupFixing,           // a mechanic at work on a ride
    kPersonGroupGuard,            // a security guard on its beat
    kPersonGroupCount,
};
// The group of a guest eating or drinking a food.
constexpr PersonAnimationGroup PersonEatingGroup(PersonFood food)
{
    return static_cast<PersonAnimationGroup>(kPersonGroupEatingFirst + static_cast<int>(food));
}
// The animation group and frame a person shows now.
PersonAnimationGroup PersonAnimationOf(const Entity& person, int* frame);

// Counts over the guests in the park (person list, type 0, inside).
int GuestsCountHappy();                         // happiness above 128
int GuestsCountLost();                          // lost, with a lost counter below 90
// Both counts in one walk of the person list, which at thousands of guests
// is a read of memory per guest.
struct GuestsHappyAndLost {
    int happy = 0;
    int lost = 0;
};
GuestsHappyAndLost GuestsCountHappyAndLost();
int GuestsCountRecentThought(uint64_t kinds);   // newest thought of a kind in the mask (bit k = kind k), at most 5 old

int StaffCount();                     // staff on the person list
int StaffCountOfType(int staffType);  // 0 handymen, 1 mechanics, 2 security, 3 entertainers
// Both uniform colour bytes of every staff member of a type.
void StaffSetColourOfType(int staffType, uint8_t colour);

// ---- Queries of the screens ------------------------------------------------------
// The text id of a person's name: the name the player gave, its given name,
// or its number ("Guest 12", "Handyman 3"); the name's argument is its nameArgument.
uint16_t PersonNameId(const Entity& person);
uint8_t PeepGetMoodFace(const Entity* person);   // 0 happiest to 12; 6 for a staff member
// The status line's text id; its arguments go to the shared text arguments.
uint16_t PeepGetStatusText(const Entity* person);
// kind 0: the status text; kind 1: the newest thought of at most 5 old (0 for none).
uint16_t PeepGetThoughtText(const Entity* person, int kind);
// What a thought kind's text names with its argument: a ride (the argument
// is a ride index), an item (an item number) or nothing.
enum class GuestThoughtSubject : uint8_t { None, Ride, Item };
GuestThoughtSubject GuestThoughtSubjectOf(uint8_t kind);
// The text id of a thought, its subject's name put into args.
uint16_t PeepThoughtText(uint8_t kind, uint8_t argument, TextFormatArgs* args);
// Thought slot 0 (the newest) to 3 of a guest, formatted (game encoding) into
// out; false and an empty text for an empty slot.
bool PeepFormatThought(const Entity* person, int slot, char* out, size_t capacity);
// Guest groups of the summary list: 0 walking, 1 queuing, 2 on a ride,
// 3 buying or resting, 4 leaving, 5 outside the park.
int GuestGroupOf(const Entity& person);

// ---- Operations the path, ride and entrance code call ------------------------------
void PeepReleaseAtTile(int32_t x, int32_t y, int32_t z); // persons standing still (8, 18) walk on
void PeepUpdateActionSprite(Entity* person);
void PeepRideCountLeave(Entity* person);
void PersonQueueRemove(Entity* person);
// The persons were replaced (a load, the start of play): the guests' marks
// of where they stand in line are not trusted until a pass has made them anew.
void GuestLinesForget();
void PersonSetAction(Entity* person, uint8_t action);
// From (x, y) at base height z toward direction: 0 when the walkable
// elements lead to the map edge; result gets flags, with 0x40 when blocked.
int PeepPathSearch(int32_t x, int32_t y, int32_t z, int direction, uint8_t flags, uint8_t* result);

// ---- Riding ----------------------------------------------------------------------
// A guest reaching a ride's entrance waits there for a seat in a car at its
// station, walks to the car and rides it (state 4, off the map); the car
// hands its riders back through GuestRidersArrive when its doors open, and
// they walk out by the station's exit. A ride without vehicles is ridden
// through GuestBoardRide for GuestRideDuration ticks off the map, after which
// GuestLeaveRide sets the guest down at the station's exit.
void GuestBoardRide(Entity* guest, int ride, int station);
void GuestLeaveRide(Entity* guest);
uint16_t GuestRideDuration(int ride); // ticks a ride lasts without vehicles
// The car's riders get off and the guests on the way to its seats turn back.
void GuestRidersArrive(Entity& car);
// The car's train has crashed: struck, its riders die; else they are rescued.
void GuestRidersCrash(Entity& car, bool struck);
// Whether the person is a guest walking to a seat it holds in the car.
bool GuestWalksToSeat(const Entity& person, uint16_t car);
// The occupant of a ride that holds one guest at a time has had its turn.
void GuestOccupantLeaves(int ride, uint16_t person);

// The person's map position; x = 0x8000 when it is off the map (riding).
void PersonPositionGet(const Entity* person, int32_t* x, int32_t* y, int32_t* z);

// ---- Selection -------------------------------------------------------------------
void PeepSelect(uint16_t index); // the person whose trail is shown; 0xFFFF none
uint16_t PeepSelected();

// ---- Resets ---------------------------------------------------------------------
void PeepResetNumbering(); // next guest number 1, selection markers none
void PeepResetState();     // selection markers none, two counters 0
void PeepPickupClear();    // no person picked up

// ---- Person trails ----------------------------------------------------------------
// One trail record per entity index, and a spare one for indexes past the pool.
constexpr size_t kPeepTrailRecordSize = 504;
constexpr size_t kPeepTrailPositions = 500;
struct PeepTrailRecord {
    uint8_t readIndex;
    uint8_t writeIndex;
    uint8_t reserved[2];
    uint8_t positions[kPeepTrailPositions];
};
static_assert(sizeof(PeepTrailRecord) == kPeepTrailRecordSize);
constexpr size_t kPeepTrailRecords = 15000;
constexpr size_t kPeepTrailBufferSize = kPeepTrailRecords * kPeepTrailRecordSize; // saved with the park
extern PeepTrailRecord g_aPeepTrails[kPeepTrailRecords + 1];

// An empty trail (its two indexes equal) holds 255 in every position: a
// trail that empties is filled so at once, so that a save writes the buffer
// as it stands and leaves it so, and a park saved and played on, or loaded
// and played on, runs on as one played straight through.
void PeepTrailClearAll();   // every record and the spare one filled with 255
void PeepTrailStartAll();   // after a park's entities were read: fresh trails for every guest
void PeepTrailClearEmpty(); // after trails were read from a file: its empty trails made so
