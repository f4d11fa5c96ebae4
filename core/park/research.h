// Research of new rides and scenery: the research list of the scenario, the
// item being researched and its progress, what has been invented, and the
// scenario editor's operations on the list.
#pragma once

#include <cstdint>

#include "core/park/finance.h"
#include "core/park/research_item.h"
#include "core/text/text_ids.h"

struct ObjectHeader;

constexpr uint16_t ResearchFundingTable[kResearchFundingLevels] = {0, 160, 250, 400}; // progress per 32 ticks

constexpr uint8_t kResearchCategorySceneryGroup = 6;
constexpr uint8_t kResearchPriorityAll = 127;
constexpr int kResearchSceneryGroupCount = 19;

constexpr uint8_t kResearchPhaseChoosing = 0;
constexpr uint8_t kResearchPhaseDesigning = 1;
constexpr uint8_t kResearchPhaseCompleting = 2;
constexpr uint8_t kResearchExpectedNone = 255; // expected day when nothing is under way

// Ride items: 0x10000 | ride type << 8 | ride object slot.
constexpr int32_t kResearchItemRide = 0x10000;
constexpr int32_t kResearchMarkDefault = 0x20000000; // editor sort marks
constexpr int32_t kResearchMarkInPark = 0x40000000;
constexpr int32_t ResearchRideItem(int rideType, int objectSlot) { return kResearchItemRide | rideType << 8 | objectSlot; }

constexpr uint16_t kTextResearchNewRide = 2249;    // "New ride available: ..."
constexpr uint16_t kTextResearchNewScenery = 2250; // "New scenery available: ..."

// ---- Play ---------------------------------------------------------------------------

// Flags bit 0 (scenario start): the alternative pairs are resolved at random.
void ResearchReset(uint32_t flags);
// Nothing under way: no current or last item, no expected date, no category left.
void ResearchProgressReset();
// Flags bit 0: a scenery group's member objects are loaded first.
void ResearchMarkInvented(int32_t item, uint32_t flags);
ParkMoney ResearchMonthlyCost(); // of the funding level; a level out of range costs nothing
void ResearchWeeklyCost(); // a quarter of the funding level's monthly cost, every game week
void ResearchUpdate();     // once per unpaused simulation tick; nothing in the editor modes
void ResearchChooseNext();
void ResearchExpectedDate();
void ResearchCategoriesLeft();
// The categories of the items still to research, read from the list as it
// stands; the saved bit set is brought up to date only by an invention.
uint16_t ResearchCategoriesInList();
uint16_t ResearchItemNameId(int32_t item);

bool ResearchRideTypeIsInvented(int rideType);
// Track feature word 0 or 1 of a ride type as research has given it to the
// park: the park's per-ride-type value, the type's defaults from the day it
// was invented and 0 before (in the editors every type has its defaults).
// Construction ANDs the words with the vehicle object's.
uint32_t RideTypeResearchedFeatures(int rideType, int word);
// After a park is loaded: a park saved before the per-ride-type values held
// the feature words (they held prices then) takes its invented types' words
// from their defaults. The save's stamp tells (kRideTypeFeaturesStamp).
void ResearchFeaturesAfterLoad();
// No ride type has features yet (nothing is invented): every value 0, stamped.
void ResearchFeaturesClear();
bool ResearchRideObjectIsInvented(int objectSlot);
bool ResearchSceneryIsInvented(int sceneryId);

// ---- The scenario editor --------------------------------------------------------------

// Flags bit 1: everything invented; bit 0 clear: each item invented at random.
void ResearchListBuild(uint32_t flags);
void ResearchAddInvented(int32_t item, uint8_t category);
void ResearchRemoveObject(const ObjectHeader* header);
void ResearchRemoveItem(int32_t item);
void ResearchRemoveDuplicateTypes();
void ResearchMarkDefaultGroups();
// Moves the entry at one index before the entry at another (indexes before
// the end of the items to research).
void ResearchMoveEntry(int entry, int destination);
void ResearchMarkRidesInPark();
void ResearchClearMarks();
void ResearchShuffle();
void ResearchListValidate(); // an invalid list becomes the empty one
void ResearchListClear();    // the empty list: -1, -2, -3
