// The facade's plain helpers: where a facade operation needs more than one
// core call, or reads the core's records directly, the work is one of these.
// They take the facade's thing records and fill its result records; every
// one checks the thing's kind first and does nothing (or answers -1, 0 or
// false) for a thing of another kind.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"

constexpr uint32_t kIconDefaultSprite = 5477;   // the icon image before its category's chooser runs
constexpr uint32_t kIconChooserDefault = 5235;
constexpr uint32_t kIconCategory10Base = 5493;
constexpr uint16_t kTextSignRefused = 3359;
constexpr uint16_t kTextRemoveTitle = 1158;
constexpr int kSoundRemoved = 63;
constexpr int kOpenRideInfoCapacity = 32;

// The pause byte cleared while it lives, and put back as it was: a tool's
// price and a construction step are worked out as in a running park.
class FacadePauseLifted {
public:
    FacadePauseLifted();
    ~FacadePauseLifted();
    FacadePauseLifted(const FacadePauseLifted&) = delete;
    FacadePauseLifted& operator=(const FacadePauseLifted&) = delete;

private:
    uint8_t m_uPaused;
};

// An icon set filled for its category and item (t: seconds, for animated icons).
void FacadeIconSprite(GameIcon* icon, bool animate, float t);

// The texts of the element under the pointer.
void FacadeElementInfo(const ThingRecord& thing, ElementInfoRecord* out);
// The information record of a thing; for a ride it joins the open list.
void FacadeThingInfo(const ThingRecord& thing, ObjectInfoRecord* out, int tab);
// The object name of a picked map element (at most size - 1 characters).
void FacadeThingIdentity(const ThingRecord& thing, char* text, int size);

// The ride information records on show (at most 32).
void FacadeOpenInfoClear();
void FacadeOpenInfoAdd(ObjectInfoRecord* info);
void FacadeOpenInfoRemove(ObjectInfoRecord* info);
void FacadeOpenInfoInvalidate();   // every open ride record's preview view becomes -1
int FacadeOpenInfoCount();

// What a view follows for a thing: a person, or the car it rides in; a
// ride's vehicle (index 512 + n). index << 8 | 14, or -1.
ThingRef FacadeFollowTarget(const ThingRecord& thing, int value);
// Where a thing is (world units); false when it is not on the map.
bool FacadeThingPosition(const ThingRecord& thing, int32_t* x, int32_t* y, int32_t* z);
// An entity (kind 14 or 8): a person riding off the map is where its car is.
bool FacadeEntityPosition(int64_t code, int32_t* x, int32_t* y, int32_t* z);
// Moves a view to a map point at once.
void FacadeScrollView(int view, int32_t x, int32_t y, int32_t z);
// 0 a random guest, 1 a random facility, 2 a random open ride with a train under way.
void FacadeRandomThing(int type, ThingRecord* out);
void FacadeRandomReset();          // both pick states back to "not seeded"
int FacadeVehicleTrainIndex(const ThingRecord& vehicle);
void FacadeVehicleRiders(const ThingRecord& vehicle, VehicleRiders* out);
ThingRecord FacadePickedVehicle(const PickResult& pick);   // code -1: no vehicle
int FacadeStationOfElement(const ThingRecord& element);
// Paints the ride's piece under the pick with a colour scheme (0-3); false for any other pick.
bool FacadePickTrackPiece(const PickResult& pick, int ride, int scheme);
void FacadeThingSetColours(const ThingRecord& thing, uint8_t colour1, uint8_t colour2, uint8_t colour3);
// The thing's removal command; the money sentinel when refused or not removable.
int32_t FacadeThingCommand(const ThingRecord& thing, bool preview);
void FacadeBannerRename(const ThingRecord& banner, const char* text);   // null: the text again
void FacadeBannerSetNoEntry(const ThingRecord& banner, bool on);
void FacadeBannerSetColour(const ThingRecord& banner, uint8_t colour);
void FacadeBannerSetTextColour(const ThingRecord& banner, uint8_t colour);
uint16_t FacadeSignRename(const ThingRecord& sign, const char* text);   // 0, or the refusal's text id
void FacadeSignSetColour1(const ThingRecord& sign, uint8_t colour);
void FacadeSignSetColour2(const ThingRecord& sign, uint8_t colour);
// Names as the screens show them (UTF-8): a person's, a ride's, and a
// vehicle's ride with its car ("Ride car 2").
struct Entity;
void FacadePersonName(const Entity& person, char* text, int size);
void FacadeRideName(int ride, char* text, int size);
void FacadeRideStatusText(int ride, char* text, int size);
// "<ride> - Train n" or "<ride> - Station n".
void FacadeRidePartName(int ride, bool train, int number, char* text, int size);
void FacadeVehicleName(const Entity& vehicle, char* text, int size);
// A thing record from a pick.
ThingRecord FacadeThingFromPick(const PickResult& pick);
