// The facade's plain helpers over the core's records: names, icons, the
// information records of things, positions, random picks, vehicles and
// riders, colours, removal commands and the texts of banners and signs.
//
// Index: names; things from picks; icons; element and thing information;
// the open ride records; following and positions; random picks; vehicles;
// colours; removal; banners and signs.
#include "hud/facade/FacadeHelpers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/lists.h"
#include "core/base/random.h"
#include "core/base/sound_glue.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/person_info.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/view/interface_icons.h"
#include "core/world/banner.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "hud/facade/RideInfo.h"

namespace {
// The pictures of a staff member's window tabs: the member as the staff
// list shows the type, the orders' list and the statistics' figures.
constexpr uint32_t kStaffOrdersTabImage = kIconDefaultTab;   // a card of written orders
constexpr uint32_t kStaffStatisticsTabImage = kIconGraph;
// Fills exactly three entries, so tabs must have room for three. The first picture is borrowed
// from the staff list: a throwaway list header is given the member's staffType as its tab, the
// list's own setup fills its icon, and the icon is copied out.
void StaffTabImages(const Entity& person, ImageSet* tabs)
{
    ListTabHeader header = {};
    header.icon.frameCount = 1;
    header.icon.ignoreSpriteOffsets = 1;
    header.tab = person.person.staffType;
    StaffListTabImageSetup(&header, false, 0);
    tabs[0] = header.icon;
    // Tab 1 gets the orders picture and tab 2 the statistics picture. Each set is cleared first,
    // so nothing from a person shown earlier in the same record stays behind.
    for (int tab = 1; tab < 3; ++tab) {
        tabs[tab] = ImageSet{};
        tabs[tab].frameCount = 1;
        tabs[tab].imagesPerFrame = 1;
        tabs[tab].ignoreSpriteOffsets = 1;
        tabs[tab].aImageIds[0] = tab == 1 ? kStaffOrdersTabImage : kStaffStatisticsTabImage;
    }
}

constexpr uint16_t kTextFootpath = 1425;
constexpr uint16_t kTextRideVehicle = 1165;
constexpr uint16_t kTextStation = 1333;       // kTextStationNumbered with two or more stations
constexpr uint16_t kTextStationNumbered = 1334;
constexpr uint16_t kTextEntrance = 1335;      // 1336
constexpr uint16_t kTextExit = 1337;          // 1338
constexpr uint16_t kTextQueueEmpty = 1201;
constexpr uint16_t kTextQueueOne = 1202;
constexpr uint16_t kTextQueueMany = 1203;
// In these two states a person may have no place of their own on the map. The code that follows or
// locates people then uses the car in rideVehicle instead.
constexpr uint8_t kPersonStateOnRide = 3;
constexpr uint8_t kPersonStateLeavingRide = 4;
// A banner's text starts with one colour byte, this base plus the colour number.
// FacadeBannerRename treats a first byte at or above the base as such a code.
constexpr uint8_t kBannerTextColourBase = 142;
constexpr int kNameLimit = 32;
constexpr int kRandomGuestAttempts = 10;
// A ride type with at least one of the bits 13, 15, 16 and 17 counts as a facility in
// FacadeRandomThing.
constexpr uint32_t kRandomRideFacilityMask = 0x3A000;

// Borrowed pointers to records that callers own. The first s_iOpenRideInfo slots are in use and
// hold no pointer twice. FacadeOpenInfoInvalidate writes through them, so a record has to be taken
// out with FacadeOpenInfoRemove before its memory goes away.
ObjectInfoRecord* s_apOpenRideInfo[kOpenRideInfoCapacity];
int s_iOpenRideInfo = 0;
// Guest picks and ride picks each run on a random state of their own, so they do not advance the
// game's g_aRandomState. Both words all ones means not seeded yet; NextFrom then copies the game's
// state at the first draw.
uint32_t s_aRandomGuest[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
uint32_t s_aRandomRide[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};

// The record with a walker's place and rectangle as of now.
const Entity* EntityOf(int64_t code)
{
    // Only the range is checked here. The slot may hold an entity of another type, so callers test
    // the type before they read the person or vehicle part.
    const int index = ThingRefIndex(code);
    if (index < 0 || index >= static_cast<int>(kEntityPoolSize))
        return nullptr;
    EntityStepSettle(g_aEntities[index]);
    return &g_aEntities[index];
}

bool IsPersonEntity(const Entity& e) { return e.type == static_cast<uint8_t>(EntityType::Person); }
bool IsVehicleEntity(const Entity& e) { return e.type == static_cast<uint8_t>(EntityType::Vehicle); }

void Format(uint16_t id, const TextFormatArgs* args, char* text, int size)
{
    // The size is tested before the cast, because a negative int would turn into a huge size_t and
    // the limit would be lost.
    if (text != nullptr && size > 0)
        TextFormatToBuffer(text, static_cast<size_t>(size), id, args);
}

// For texts that have the ride's name inside them: the name's text id at offset 0, its two
// arguments at 2 and 4. Callers add a station or train number at offset 6, the next free place.
TextFormatArgs RideNameArguments(const RideRecord& ride)
{
    TextFormatArgs args = {};
    TextArgsSetUInt16(args, 0, ride.name);
    TextArgsSetUInt16(args, 2, ride.nameArguments[0]);
    TextArgsSetUInt16(args, 4, ride.nameArguments[1]);
    return args;
}

// The thing's map element (a copy in the record), or null.
const MapElement* ElementOf(const ThingRecord& thing)
{
    // The pointer leads into the caller's record, so it lives no longer than that record, and
    // writing to the element would not change the map.
    return thing.interaction != 0 ? &thing.element : nullptr;
}

// The element in the map that the record copied, found again on its tile.
MapElement* ElementInMap(const ThingRecord& thing)
{
    if (thing.interaction == 0)
        return nullptr;
    // The match needs the same type and direction, base height and data bytes. If the element has
    // changed since the record was made, nothing matches and the result is null, which callers
    // take as nothing to do.
    return MapTileFind(thing.x, thing.y, [&thing](const MapElement& e) {
        return e.typeAndDirection == thing.element.typeAndDirection && e.baseHeight == thing.element.baseHeight &&
               std::memcmp(e.data, thing.element.data, sizeof e.data) == 0;
    });
}

// A car of a ride: vehicle n of the ride's train list, counted car by car.
const Entity* RideVehicle(int ride, int n)
{
    // The count runs on from one train to the next. With trains of three cars, n = 4 passes the
    // three cars of the first train and one of the second, and gives the second car of the second
    // train. An index outside the entity pool ends a chain, so unused train slots add nothing; n
    // past the last car gives null.
    const RideRecord* r = RideGet(ride);
    if (r == nullptr)
        return nullptr;
    for (uint16_t head : r->trainVehicles) {
        for (uint16_t car = head; car < kEntityPoolSize; car = g_aEntities[car].vehicle.nextCar)
            if (n-- == 0)
                return &g_aEntities[car];
    }
    return nullptr;
}
} // namespace

// ---- Names ------------------------------------------------------------------------------------

void FacadePersonName(const Entity& person, char* text, int size)
{
    // The name's argument is a single 32-bit value at offset 0, unlike the pairs of 16-bit values
    // that ride names take.
    TextFormatArgs args = {};
    TextArgsSetInt32(args, 0, static_cast<int32_t>(person.person.nameArgument));
    Format(PersonNameId(person), &args, text, size);
}

void FacadeRideName(int ride, char* text, int size)
{
    if (text == nullptr || size <= 0)
        return;
    // Emptied first, so a ride number without a record gives an empty string and not whatever the
    // buffer held.
    text[0] = '\0';
    // The name's own text takes the name's arguments; RideNameArguments
    // serve a text that holds the name (mended: formatting the name with
    // those added a stray " 0" to every numbered name).
    if (const RideRecord* r = RideGet(ride)) {
        TextFormatArgs args = {};
        TextArgsSetUInt16(args, 0, r->nameArguments[0]);
        TextArgsSetUInt16(args, 2, r->nameArguments[1]);
        Format(r->name, &args, text, size);
    }
}

void FacadeRideStatusText(int ride, char* text, int size)
{
    uint16_t status = 0;
    uint32_t argument = 0;
    // The core hands back the text id together with the one 32-bit argument that belongs to it;
    // the two must be used as a pair.
    RideGetStatusText(ride, &status, &argument);
    TextFormatArgs args = {};
    TextArgsSetInt32(args, 0, static_cast<int32_t>(argument));
    Format(status, &args, text, size);
}

// The number is shown as given, so the caller passes it counted from 1; FacadeElementInfo, which
// works from stored indexes, adds the 1 itself. A station gets the numbered text here even when
// the ride has just one.
void FacadeRidePartName(int ride, bool train, int number, char* text, int size)
{
    if (text == nullptr || size <= 0)
        return;
    text[0] = '\0';
    if (const RideRecord* r = RideGet(ride)) {
        TextFormatArgs args = RideNameArguments(*r);
        TextArgsSetUInt16(args, 6, static_cast<uint16_t>(number));
        Format(train ? kTextRideVehicle : kTextStationNumbered, &args, text, size);
    }
}

// The vehicle must be a vehicle entity and text must have room for size bytes, with size above
// zero, as neither is tested here. Cars are stored from 0 and shown from 1: carIndex 0 reads "car
// 1".
void FacadeVehicleName(const Entity& vehicle, char* text, int size)
{
    char ride[64];
    FacadeRideName(vehicle.vehicle.ride, ride, sizeof ride);
    std::snprintf(text, static_cast<size_t>(size), "%s car %d", ride, vehicle.vehicle.carIndex + 1);
}

ThingRecord FacadeThingFromPick(const PickResult& pick)
{
    ThingRecord thing;
    thing.code = pick.subjectCode;
    thing.x = static_cast<int16_t>(pick.x);
    thing.y = static_cast<int16_t>(pick.y);
    thing.z = static_cast<int16_t>(pick.z);
    thing.pRecord = pick.pThing;
    // ElementOf and ElementInMap go by this field: at 0 they treat the record as having no
    // element, whatever the element member holds.
    thing.interaction = pick.isElement != 0 ? 1 : 0;
    if (pick.isElement != 0 && pick.pThing != nullptr)
        thing.element = *static_cast<const MapElement*>(pick.pThing);
    return thing;
}

// Lifts the pause for as long as the object lives and then puts the old value back. Objects may be
// nested: the inner one saves and restores 0, the outer one the real state. A change made to
// g_bGamePaused in between is lost when the object ends.
FacadePauseLifted::FacadePauseLifted() : m_uPaused(g_bGamePaused)
{
    g_bGamePaused = 0;
}

FacadePauseLifted::~FacadePauseLifted()
{
    g_bGamePaused = m_uPaused;
}

// ---- Icons ------------------------------------------------------------------------------------

void FacadeIconSprite(GameIcon* icon, bool animate, float t)
{
    ImageSet& set = icon->set;
    set.frameCount = 1;
    set.imagesPerFrame = 1;
    uint32_t sprite = kIconDefaultSprite;
    // Sixteen steps per unit of t over eight consecutive sprites, so the cycle repeats every half
    // unit: t = 0.2 gives 3.2, cut to step 3, and t = 0.5 gives 8, which the mask turns back to 0.
    // t must not be negative, since it is converted to an unsigned number.
    if (animate)
        sprite = kIconDefaultSprite + (static_cast<uint32_t>(t * 16.0f) & 7);
    // The categories whose picture is fixed here; the others keep the default.
    if (icon->category == 6)
        sprite = icon->spriteId;
    else if (icon->category == 10)
        sprite = kIconCategory10Base + icon->item;
    // By now a category with a fixed picture has replaced the default sprite and also the animated
    // one, so animate has no effect on categories 6 and 10.
    set.aImageIds[0] = sprite;
    std::memset(set.aPlaceX, 0, sizeof set.aPlaceX);
    std::memset(set.aPlaceY, 0, sizeof set.aPlaceY);
    // Measured last, when the image and its places are final.
    ImageSetMeasure(&set, true);
}

// ---- Element and thing information ----------------------------------------------------------

void FacadeElementInfo(const ThingRecord& thing, ElementInfoRecord* out)
{
    *out = {};
    // These defaults are the answer for each case below that finds nothing, such as a code whose
    // person is gone: kind nothing, ride 255 for no ride, empty texts.
    out->kind = kThingNothing;
    out->ride = 255;
    if (thing.code == -1)
        return;
    const int kind = ThingRefKind(thing.code);
    const MapElement* element = ElementOf(thing);
    switch (kind) {
    case kThingLand: out->kind = kThingLand; break;
    case kThingFootpath:
        out->kind = kThingFootpath;
        Format(kTextFootpath, nullptr, out->text[0], sizeof out->text[0]);
        break;
    case kThingRide: {
        out->kind = kThingRide;
        int ride = ThingRefIndex(thing.code);
        // Without an element the index is first looked up as an entity. If that is a vehicle, the
        // ride is the one the vehicle belongs to; otherwise the index itself is kept as the ride
        // number.
        const Entity* vehicle = element == nullptr ? EntityOf(thing.code) : nullptr;
        if (vehicle != nullptr && IsVehicleEntity(*vehicle))
            ride = vehicle->vehicle.ride;
        // Written before the ride's record is looked up, so kind and ride are set even when there
        // is no record; only the texts stay empty then.
        out->ride = static_cast<uint8_t>(ride);
        const RideRecord* r = RideGet(ride);
        if (r == nullptr)
            break;
        TextFormatArgs args = RideNameArguments(*r);
        // Ride parts name their station when the ride has more than one.
        const bool numbered = r->stationCount >= 2;
        // Bits 4 to 6 of data[1] hold the station, counted from 0. A byte of 0x25 gives station 2,
        // which the text shows as 3. FacadeStationOfElement reads the same bits.
        const int station = element != nullptr ? ((element->data[1] >> 4) & 7) : 0;
        TextArgsSetUInt16(args, 6, static_cast<uint16_t>(station + 1));
        // The park's own entrance is an element of the same type, so its kind has to be ruled out.
        const bool entrance = element != nullptr && element->GetType() == MapElementType::Entrance &&
                              element->data[0] != kEntranceKindPark;
        if (vehicle != nullptr && IsVehicleEntity(*vehicle)) {
            // Replaces the station number in the same argument place: the vehicle text expects the
            // train there, again counted from 1.
            TextArgsSetUInt16(args, 6, static_cast<uint16_t>(vehicle->vehicle.trainIndex + 1));
            Format(kTextRideVehicle, &args, out->text[0], sizeof out->text[0]);
        } else if (entrance) {
            // Marks an entrance or exit. This branch leaves the switch before the ride's status is
            // written, so the second text is the queue line for an entrance and stays empty for an
            // exit.
            out->flags[0] = 1;
            const bool exit = element->data[0] == kEntranceKindExit;
            // The numbered text directly follows the plain one, so adding 1 selects it: an exit is
            // 1337 on a ride with one station and 1338 with two or more. Keep the pairs adjacent
            // if the ids change.
            Format(static_cast<uint16_t>((exit ? kTextExit : kTextEntrance) + (numbered ? 1 : 0)), &args, out->text[0],
                   sizeof out->text[0]);
            // The three station bits can hold up to 7, so the number is checked against
            // kRideStationCount before it indexes the queue lengths; beyond that the queue counts
            // as empty.
            if (!exit) {
                // The queue figure of the station.
                const uint16_t queue = station < static_cast<int>(kRideStationCount) ? r->stationQueueLengths[station] : 0;
                TextFormatArgs count = {};
                TextArgsSetUInt16(count, 0, queue);
                // Nobody, one person and several have separate texts: a queue of 0 uses 1201, of 1
                // uses 1202, and of 5 uses 1203 with the 5 as its argument.
                Format(queue == 0 ? kTextQueueEmpty : queue == 1 ? kTextQueueOne : kTextQueueMany, &count, out->text[1],
                       sizeof out->text[1]);
            }
            break;
        } else if (element != nullptr && element->GetType() == MapElementType::Track &&
                   TrackTypeIsStation(element->track.trackType)) {
            Format(numbered ? kTextStationNumbered : kTextStation, &args, out->text[0], sizeof out->text[0]);
        } else {
            FacadeRideName(ride, out->text[0], sizeof out->text[0]);
        }
        // Reached by vehicles, station pieces and other parts of the ride, which all show the
        // ride's status as their second line.
        FacadeRideStatusText(ride, out->text[1], sizeof out->text[1]);
        break;
    }
    case kThingPerson: {
        const Entity* person = EntityOf(thing.code);
        // The slot may have passed to something else since the code was made. The kind is set only
        // after this test, so a stale code reports nothing.
        if (person == nullptr || !IsPersonEntity(*person))
            break;
        out->kind = kThingPerson;
        FacadePersonName(*person, out->text[0], 128);
        // The arguments for the status text are read from the shared g_aTextArgs, so no other text
        // may be prepared between the status call and this formatting.
        Format(PeepGetStatusText(person), &g_aTextArgs, out->text[1], 128);
        // personType 0 is a guest, as in PickGuest. Only guests get a mood face, and flags[1]
        // tells the reader that face is filled.
        if (person->personType == 0) {
            out->flags[1] = 1;
            out->face = PeepGetMoodFace(person);
        }
        break;
    }
    case kThingPark:
        out->kind = kThingPark;
        {
            // The park's name needs its own arguments, fetched here, while the line for open or
            // closed takes none.
            const TextFormatArgs args = ParkNameArgs();
            Format(g_ParkState.tail.parkName, &args, out->text[0], sizeof out->text[0]);
        }
        Format((g_uParkFlags & kParkFlagOpen) != 0 ? kTextParkOpen : kTextParkClosed, nullptr, out->text[1],
               sizeof out->text[1]);
        break;
    default: break;
    }
}

// Goes by the type of the copied element alone, so a park entrance and a ride's entrance both come
// out as "Building". The strings are fixed and do not pass through the text tables; snprintf cuts
// them to size.
void FacadeThingIdentity(const ThingRecord& thing, char* text, int size)
{
    const MapElement* element = ElementOf(thing);
    if (element == nullptr) {
        std::snprintf(text, static_cast<size_t>(size), "%s", "PlugInFromObject-tobedone");
        return;
    }
    switch (element->GetType()) {
    case MapElementType::Surface: std::snprintf(text, static_cast<size_t>(size), "%s", "Baseland"); return;
    case MapElementType::Entrance: std::snprintf(text, static_cast<size_t>(size), "%s", "Building"); return;
    default: std::snprintf(text, static_cast<size_t>(size), "%s", "PlugInFromLand-unknown type"); return;
    }
}

// Only the kind is reset, not the whole record, so a caller can refresh a record in use: what a
// case does not write keeps its former value. The tab is one example, which stays when tab is -1.
void FacadeThingInfo(const ThingRecord& thing, ObjectInfoRecord* out, int tab)
{
    out->kind = kThingNothing;
    const int kind = ThingRefKind(thing.code);
    switch (kind) {
    case kThingLand:
    case kThingWater: out->kind = static_cast<uint8_t>(kind); break;
    case kThingFootpath:
        out->kind = kThingFootpath;
        Format(kTextFootpath, nullptr, out->name, sizeof out->name);
        break;
    case kThingPathAddition:
        out->kind = kThingPathAddition;
        std::snprintf(out->name, sizeof out->name, "%s", "PathExtra");
        break;
    case kThingScenery:
        out->kind = kThingScenery;
        std::snprintf(out->name, sizeof out->name, "%s", "Scenery test");
        break;
    case kThingBanner: {
        const int index = ThingRefIndex(thing.code);
        // The range test must come first, as it guards the array access after it. An objectSlot of
        // 255 marks a record without a banner.
        if (index < 0 || index >= static_cast<int>(kBannerCapacity) || g_aBanners[index].objectSlot == 255)
            break;
        const BannerRecord& banner = g_aBanners[index];
        out->kind = kThingBanner;
        Format(banner.textId, nullptr, out->name, sizeof out->name);
        // Bit 0 of the flags, the one FacadeBannerSetNoEntry sets and clears.
        out->sign.noEntry = (banner.flags & 1) != 0;
        out->sign.tileX = banner.tileX;
        out->sign.tileY = banner.tileY;
        out->sign.textColour = banner.textColour;
        // 255: the banner's object keeps its colour, so there is none to choose.
        const BannerObject* object = BannerObjectOf(banner.objectSlot);
        out->sign.colour = object != nullptr && (object->flags & kBannerObjectFlagColour) != 0 ? banner.colour : 255;
        break;
    }
    case kThingSign: {
        // A sign: the text of its banner record, the colours of the wall or
        // large scenery that carries it (255 where the object has none).
        const int index = ThingRefIndex(thing.code);
        if (index < 0 || index >= static_cast<int>(kBannerCapacity) || g_aBanners[index].objectSlot == 255)
            break;
        out->kind = kThingSign;
        Format(g_aBanners[index].textId, nullptr, out->name, sizeof out->name);
        out->sign.colour = out->sign.colour2 = 255;
        // Tells the reader how many of the colours count: 2 for large scenery, 1 for a wall, or 2
        // if the wall's object has the secondary flag. It stays 0 when the record has no element
        // or one of another type.
        out->sign.colourCount = 0;
        out->sign.tileX = g_aBanners[index].tileX;
        out->sign.tileY = g_aBanners[index].tileY;
        if (const MapElement* element = ElementOf(thing)) {
            if (element->GetType() == MapElementType::LargeScenery) {
                out->sign.colour = LargeSceneryColour1(*element);
                out->sign.colour2 = LargeSceneryColour2(*element);
                out->sign.colourCount = 2;
            } else if (element->GetType() == MapElementType::Wall) {
                const WallObjectData* wall = WallObjectOf(WallSlot(*element));
                out->sign.colour = WallColour1(*element);
                out->sign.colourCount = 1;
                // A wall whose object is not found is treated as having one colour.
                if (wall != nullptr && (wall->flags & kWallFlagSecondary) != 0) {
                    out->sign.colour2 = WallColour2(*element);
                    out->sign.colourCount = 2;
                }
            }
        }
        break;
    }
    // The fill decides the kind itself; the test at the end of this function relies on it to tell
    // whether the record now shows a ride.
    case kThingRide: FacadeRideInfoFill(thing, out); break;
    case kThingPerson: {
        const Entity* person = EntityOf(thing.code);
        if (person == nullptr || !IsPersonEntity(*person))
            break;
        out->kind = kThingPerson;
        if (tab != -1)
            out->tab = tab;
        // Has to run before the tab icons are chosen, because the tabMask it fills is what tells
        // staff from guests.
        PersonInfoFill(person, &out->person);
        FacadePersonName(*person, out->name, sizeof out->name);
        if (out->person.tabMask != kPersonGuestTabs)
            StaffTabImages(*person, out->tabIcons);
        break;
    }
    case kThingPark:
        out->kind = kThingPark;
        // Must come before the name is written, as the name is copied from the record filled here.
        ParkWindowFill(&out->park);
        // The short name of the record; the park's whole name is in out->park.
        std::snprintf(out->name, sizeof out->name, "%.*s", static_cast<int>(sizeof out->name - 1), out->park.parkName);
        break;
    default: break;
    }
    // Holds each name to 31 characters and its end mark, whichever case ran, and also ends the
    // text when the case wrote no name.
    out->name[kNameLimit - 1] = '\0';
    FacadeThingIdentity(thing, out->identity, sizeof out->identity);
    // From here on the list holds a pointer to the caller's record, so the caller has to remove it
    // before the record is freed or reused elsewhere.
    if (out->kind == kThingRide)
        FacadeOpenInfoAdd(out);
}

// ---- The open ride records ----------------------------------------------------------------------

void FacadeOpenInfoClear() { s_iOpenRideInfo = 0; }

// Adding a record twice has no effect, so FacadeThingInfo may be called again on an open one. When
// the list is full the record is not entered, and FacadeOpenInfoInvalidate will not reach it.
void FacadeOpenInfoAdd(ObjectInfoRecord* info)
{
    for (int i = 0; i < s_iOpenRideInfo; ++i)
        if (s_apOpenRideInfo[i] == info)
            return;
    if (s_iOpenRideInfo < kOpenRideInfoCapacity)
        s_apOpenRideInfo[s_iOpenRideInfo++] = info;
}

void FacadeOpenInfoRemove(ObjectInfoRecord* info)
{
    for (int i = 0; i < s_iOpenRideInfo; ++i) {
        if (s_apOpenRideInfo[i] == info) {
            // The last entry fills the gap, so the order is not kept: removing A from A, B, C
            // leaves C, B. If the record is itself the last, it is copied onto itself and the
            // shorter count drops it.
            s_apOpenRideInfo[i] = s_apOpenRideInfo[--s_iOpenRideInfo];
            return;
        }
    }
}

void FacadeOpenInfoInvalidate()
{
    for (int i = 0; i < s_iOpenRideInfo; ++i) {
        // The preview is dropped first, while its number is still known, and then the record is
        // set to -1 so that it no longer names a view. The records stay in the list.
        RideInfoForgetPreview(s_apOpenRideInfo[i]->ride.previewView);
        s_apOpenRideInfo[i]->ride.previewView = -1;
    }
}

int FacadeOpenInfoCount() { return s_iOpenRideInfo; }

// ---- Following and positions ----------------------------------------------------------------

ThingRef FacadeFollowTarget(const ThingRecord& thing, int value)
{
    // The result is a kThingFollow code for one entity, or kThingRefNone. The value matters only
    // for rides, where it picks a car.
    const int kind = ThingRefKind(thing.code);
    if (kind == kThingPerson) {
        const Entity* person = EntityOf(thing.code);
        if (person == nullptr || !IsPersonEntity(*person))
            return kThingRefNone;
        const bool riding =
            person->person.state == kPersonStateOnRide || person->person.state == kPersonStateLeavingRide;
        // Both conditions are needed: a person in a riding state who still has a place on the map
        // is followed directly. Off the map, the car is followed instead, provided its index is in
        // the pool and it has a place itself; otherwise there is nothing to follow.
        if (person->x == kThingOffMap && riding) {
            const uint16_t car = person->person.rideVehicle;
            if (car < kEntityPoolSize && g_aEntities[car].x != kThingOffMap)
                return MakeThingRef(kThingFollow, car);
            return kThingRefNone;
        }
        return MakeThingRef(kThingFollow, person->index);
    }
    // Values from kThingRideVehicleBase upwards mean cars, counted through all trains as in
    // RideVehicle; smaller values have no moving thing to follow.
    if (kind == kThingRide && value >= kThingRideVehicleBase) {
        const Entity* car = RideVehicle(ThingRefIndex(thing.code), value - kThingRideVehicleBase);
        return car != nullptr ? MakeThingRef(kThingFollow, car->index) : kThingRefNone;
    }
    return kThingRefNone;
}

bool FacadeEntityPosition(int64_t code, int32_t* x, int32_t* y, int32_t* z)
{
    const Entity* e = EntityOf(code);
    if (e == nullptr)
        return false;
    // A rider off the map is given the place of the car, by the same rule as in
    // FacadeFollowTarget.
    if (IsPersonEntity(*e) && e->x == kThingOffMap &&
        (e->person.state == kPersonStateOnRide || e->person.state == kPersonStateLeavingRide) &&
        e->person.rideVehicle < kEntityPoolSize)
        e = &g_aEntities[e->person.rideVehicle];
    *x = e->x;
    *y = e->y;
    *z = e->z;
    // False here means the entity is off the map, and the outputs then hold its off-map values;
    // for a code without an entity they are not written at all. Callers should go by the result
    // and not by the numbers.
    return e->x != kThingOffMap;
}

bool FacadeThingPosition(const ThingRecord& thing, int32_t* x, int32_t* y, int32_t* z)
{
    *x = *y = *z = 0;
    const int kind = ThingRefKind(thing.code);
    const int index = ThingRefIndex(thing.code);
    switch (kind) {
    case kThingLand:
    case kThingPark:
        *x = thing.x;
        *y = thing.y;
        *z = thing.z;
        return thing.x != kThingOffMap;
    // A ride's index covers three ranges: the ride number below kThingRideStationBase, a station
    // from there on, and a car from kThingRideVehicleBase on.
    case kThingRide: {
        // A station or car names its ride through the record.
        int ride = index & 0xFF;
        // The index is taken up by the part, so the ride's number comes from the distance between
        // its record and the start of the array: a pointer to rides[12] gives 12. pRecord must
        // therefore point into that array.
        if (index >= kThingRideStationBase && thing.pRecord != nullptr)
            ride = static_cast<int>(static_cast<const RideRecord*>(thing.pRecord) - g_ParkState.park.rides);
        const RideRecord* r = RideGet(ride);
        if (r == nullptr)
            return false;
        const int part = index;
        // The origin tile has x in the low byte and y in the high byte, and tiles are 32 wide:
        // 0x0A05 is tile 5, 10, with its centre at 176, 336.
        if (part < kThingRideStationBase) {
            // The land's own height at the centre of the ride's location tile: on a sloped
            // tile the surface's base lies under the land there, and a view looking at a
            // point below the land shows the underground look.
            const int tileX = r->trackOrigin & 0xFF, tileY = r->trackOrigin >> 8;
            *x = tileX * 32 + 16;
            *y = tileY * 32 + 16;
            // LandHeightAt leaves its result in g_iLandHeight, so it must be called just before
            // the read. Where it finds no land, z stays 0.
            if (LandHeightAt(*x, *y) != nullptr)
                *z = g_iLandHeight;
            // A ride without an origin has no position; x and y were worked out from the null
            // value and mean nothing then.
            return r->trackOrigin != kRideTileNull;
        }
        if (part < kThingRideVehicleBase) {
            // The n-th station in use, counted from 0, whatever its slot.
            int n = part - kThingRideStationBase;
            for (size_t station = 0; station < kRideStationCount; ++station) {
                // Unused slots are passed without counting. With only slots 0 and 2 in use, the
                // station numbered 1 is slot 2.
                if (r->stationStarts[station] == kRideTileNull)
                    continue;
                if (n-- == 0) {
                    *x = (r->stationStarts[station] & 0xFF) * 32 + 16;
                    *y = (r->stationStarts[station] >> 8) * 32 + 16;
                    *z = r->stationHeights[station] * 8;
                    return true;
                }
            }
            return false;
        }
        const Entity* car = RideVehicle(ride, part - kThingRideVehicleBase);
        if (car == nullptr || car->x == kThingOffMap)
            return false;
        *x = car->x;
        *y = car->y;
        *z = car->z;
        return true;
    }
    case kThingPerson:
    case kThingFollow: return FacadeEntityPosition(thing.code, x, y, z);
    default: return false;
    }
}

void FacadeScrollView(int view, int32_t x, int32_t y, int32_t z)
{
    // The order matters: the view set must exist before it is asked, and the view must be open
    // before it is scrolled. A redraw is requested only if ScrollTo reports success.
    if (g_pViewportSet != nullptr && g_pViewportSet->IsOpen(view) && g_pViewportSet->ScrollTo(view, x, y, z, 0))
        ViewRequestFullRedraw(view);
}

// ---- Random picks -------------------------------------------------------------------------------

void FacadeRandomReset()
{
    // Puts both states back to not seeded, so the next guest pick and the next ride pick each
    // start from the game's random state at that moment.
    s_aRandomGuest[0] = s_aRandomGuest[1] = 0xFFFFFFFFu;
    s_aRandomRide[0] = s_aRandomRide[1] = 0xFFFFFFFFu;
}

namespace {
uint32_t NextFrom(uint32_t (&state)[2])
{
    // Both words have to be all ones; a single such word may turn up in a running state and must
    // not restart it.
    if (state[0] == 0xFFFFFFFFu && state[1] == 0xFFFFFFFFu) {
        state[0] = g_aRandomState[0];
        state[1] = g_aRandomState[1];
    }
    return RandomNextFrom(&state[0], &state[1]);
}

bool PickGuest(ThingRecord* out, bool anyState)
{
    const int count = EntityListCount(EntityList::Persons);
    if (count <= 0)
        return false;
    // The number is drawn over all persons, but the walk below counts only guests, so a draw
    // beyond the last guest fails. With 10 persons of whom 6 are guests, draws 0 to 5 find a guest
    // and 6 to 9 return false, which is one reason the caller tries several times.
    int steps = static_cast<int>(NextFrom(s_aRandomGuest) % static_cast<uint32_t>(count));
    for (uint16_t index = EntityListHead(EntityList::Persons); index < kEntityPoolSize;
         index = g_aEntities[index].nextInList) {
        const Entity& e = g_aEntities[index];
        if (e.personType != 0)
            continue;
        if (steps-- > 0)
            continue;
        // A guest on a ride ends this attempt rather than passing the pick to the next one in the
        // list, which would favour guests who stand behind riders.
        if (!anyState && e.person.state == kPersonStateOnRide)
            return false;
        // The place is settled before it is copied, so that the record gets the guest's position
        // as of now.
        EntityStepSettle(e);
        out->code = MakeThingRef(kThingPerson, index);
        out->interaction = 512;
        out->x = e.x;
        out->y = e.y;
        out->z = e.z;
        out->pRecord = const_cast<Entity*>(&e);
        out->found = 1;
        return true;
    }
    return false;
}
} // namespace

void FacadeRandomThing(int type, ThingRecord* out)
{
    // Cleared at the start, so each early return reports that nothing was found. The other fields
    // keep their former values then.
    out->found = 0;
    if (type == 0) {
        // Guests who are not on a ride are preferred. After ten failed attempts one last draw
        // accepts any state, and even that may find nobody.
        for (int attempt = 0; attempt < kRandomGuestAttempts; ++attempt)
            if (PickGuest(out, false))
                return;
        PickGuest(out, true);
        return;
    }
    uint8_t rides[kRideCapacity];
    uint8_t trains[kRideCapacity];
    int count = 0;
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride) {
        const RideRecord* r = RideGet(ride);
        if (r == nullptr)
            continue;
        const bool facility = (RideTypeFlagsGet(r->type) & kRandomRideFacilityMask) != 0;
        // Type 1 takes facilities only; the other types take only rides that are not facilities.
        if (type == 1 ? !facility : facility)
            continue;
        uint8_t train = 0;
        // Type 2 further needs a ride with status 1 and a train that is travelling. The search
        // stops at the first such train, so the lowest train slot is the one remembered.
        if (type == 2) {
            if (r->status != 1)
                continue;
            bool running = false;
            for (size_t t = 0; t < kRideTrainCount && !running; ++t) {
                const uint16_t head = r->trainVehicles[t];
                // Under way: the train is out on its track (the core's own state number).
                if (head < kEntityPoolSize && g_aEntities[head].vehicle.state == kVehicleTravelling) {
                    running = true;
                    train = static_cast<uint8_t>(t);
                }
            }
            if (!running)
                continue;
        }
        rides[count] = static_cast<uint8_t>(ride);
        trains[count] = train;
        ++count;
    }
    // Guards the remainder below against a division by zero, and uses up no random number when
    // there is nothing to choose from.
    if (count == 0)
        return;
    const int chosen = static_cast<int>(NextFrom(s_aRandomRide) % static_cast<uint32_t>(count));
    const RideRecord* r = RideGet(rides[chosen]);
    out->code = MakeThingRef(kThingRide, rides[chosen]);
    out->interaction = 768;
    // Low byte x, high byte y. Here the tile's corner is given, so an origin of 0x0A05 becomes
    // 160, 320, whereas FacadeThingPosition gives the centre.
    const int tileX = r->trackOrigin & 0xFF, tileY = r->trackOrigin >> 8;
    out->x = static_cast<int16_t>(tileX * 32);
    out->y = static_cast<int16_t>(tileY * 32);
    // Called for what it leaves behind: the land and water heights of that point. The higher of
    // the two is taken next, so the place is never below the water's surface.
    LandHeightAt(tileX * 32, tileY * 32);
    out->z = std::max(g_iLandHeight, g_iWaterHeight);
    out->pRecord = const_cast<RideRecord*>(r);
    // For type 2 the low bits carry the train slot beside the mark 0x200, so train 3 gives 0x203.
    // For the other types it is 0.
    out->extra = type == 2 ? 0x200u | trains[chosen] : 0;
    out->found = 1;
}

// ---- Vehicles -----------------------------------------------------------------------------------

int FacadeVehicleTrainIndex(const ThingRecord& vehicle)
{
    const Entity* car = EntityOf(vehicle.code);
    if (car == nullptr || !IsVehicleEntity(*car))
        return -1;
    const RideRecord* r = RideGet(car->vehicle.ride);
    if (r == nullptr)
        return -1;
    // Finds the train by walking each chain of cars until the given one turns up, so any car of a
    // train will do, not just the first. The result is the slot in trainVehicles, or -1 if no
    // chain holds the car.
    for (size_t t = 0; t < kRideTrainCount; ++t)
        for (uint16_t c = r->trainVehicles[t]; c < kEntityPoolSize; c = g_aEntities[c].vehicle.nextCar)
            if (c == car->index)
                return static_cast<int>(t);
    return -1;
}

ThingRecord FacadePickedVehicle(const PickResult& pick)
{
    ThingRecord thing;
    const auto* entity = static_cast<const Entity*>(pick.pThing);
    // pThing points to a map element when isElement is set, so that test must come before the type
    // is read as an entity's. A pick that is no vehicle returns the record with its default
    // values.
    if (pick.isElement != 0 || entity == nullptr || !IsVehicleEntity(*entity))
        return thing;
    thing.code = MakeThingRef(kThingFollow, entity->index);
    thing.x = static_cast<int16_t>(entity->x);
    thing.y = static_cast<int16_t>(entity->y);
    thing.z = static_cast<int16_t>(entity->z);
    thing.pRecord = const_cast<Entity*>(entity);
    return thing;
}

void FacadeVehicleRiders(const ThingRecord& vehicle, VehicleRiders* out)
{
    out->count = 0;
    const Entity* car = EntityOf(vehicle.code);
    if (car == nullptr || !IsVehicleEntity(*car))
        return;
    for (uint16_t person : car->vehicle.seatPersons) {
        // An index outside the pool is an empty seat. Empty seats leave no gap: seats holding 12,
        // none and 40 give two riders, 12 and 40. Riders beyond the capacity are left out.
        if (person >= kEntityPoolSize || out->count >= kVehicleRidersCapacity)
            continue;
        ThingRecord& rider = out->riders[out->count++];
        rider = {};
        rider.code = MakeThingRef(kThingPerson, person);
        rider.interaction = 512;
        // The riders get the car's place, since a person on a ride may be off the map.
        rider.x = car->x;
        rider.y = car->y;
        rider.z = car->z;
        rider.pRecord = &g_aEntities[person];
    }
}

int FacadeStationOfElement(const ThingRecord& element)
{
    const MapElement* e = ElementOf(element);
    if (e == nullptr)
        return -1;
    // A ride's entrance or exit, or a station piece (mended: any track piece
    // and a park entrance gave a station).
    const bool rideEntrance = e->GetType() == MapElementType::Entrance && e->data[0] != kEntranceKindPark;
    const bool station = e->GetType() == MapElementType::Track && TrackTypeIsStation(e->track.trackType);
    // A station counted from 0, or -1 for an element that belongs to no station.
    return rideEntrance || station ? (e->data[1] >> 4) & 7 : -1;
}

// The piece under a pick takes the colour scheme, on every tile it covers,
// when it is the ride's (mended: the piece was only checked, never painted).
bool FacadePickTrackPiece(const PickResult& pick, int ride, int scheme)
{
    if (pick.isElement == 0 || pick.pThing == nullptr)
        return false;
    const auto* element = static_cast<const MapElement*>(pick.pThing);
    // The ride must match as well, so that a click on a neighbouring ride's track changes nothing.
    if (element->GetType() != MapElementType::Track || element->track.rideIndex != ride)
        return false;
    // The call needs somewhere to put the place and first element of the piece; only its success
    // is used here.
    int32_t x = 0, y = 0, z = 0;
    MapElement* first = nullptr;
    return TrackPieceLocate(pick.x, pick.y, element->BaseZ(), element->track.trackType, element->GetDirection(),
                            kLocateSetColourScheme, scheme, &x, &y, &z, &first);
}

// ---- Colours -----------------------------------------------------------------------------------

void FacadeThingSetColours(const ThingRecord& thing, uint8_t colour1, uint8_t colour2, uint8_t colour3)
{
    // The setters work on the map's own element, so the copy in the record will not do. The
    // element's type decides how many colours are used: three for walls, two for scenery of either
    // size, one for banners.
    MapElement* element = ElementInMap(thing);
    if (element == nullptr)
        return;
    switch (element->GetType()) {
    case MapElementType::SmallScenery: SmallScenerySetColours(thing.x, thing.y, element, colour1, colour2); break;
    case MapElementType::LargeScenery: LargeScenerySetColours(thing.x, thing.y, element, colour1, colour2); break;
    case MapElementType::Wall: WallSetColours(thing.x, thing.y, element, colour1, colour2, colour3); break;
    case MapElementType::Banner: BannerSetColour(thing.x, thing.y, element, colour1); break;
    default: break;
    }
}

// ---- Removal --------------------------------------------------------------------------------------

int32_t FacadeThingCommand(const ThingRecord& thing, bool preview)
{
    const int kind = ThingRefKind(thing.code);
    // Relies on the order of the kinds: everything from kThingFootpath to kThingPerson passes, and
    // the rest returns g_iMoneyNone without touching the error title.
    if (kind < kThingFootpath || kind > kThingPerson)
        return g_iMoneyNone;
    // Set before the command runs, so that a refusal is reported under the right title.
    g_uErrorTitleId = kTextRemoveTitle;
    const MapElement* element = ElementOf(thing);
    GameCommandFlags flags = preview ? 0 : kCommandFlagApply;
    int32_t cost = g_iMoneyNone;
    const int32_t x = thing.x, y = thing.y;
    switch (kind) {
    case kThingFootpath:
        if (element != nullptr)
            cost = GameCommandExecute(kCommandRemoveFootpath, x, y, kCommandFlagApply, element->baseHeight, 0, 0, 0);
        break;
    case kThingPathAddition:
        if (element != nullptr) {
            // The addition goes by laying the same path again in its place, not by a removal
            // command. The path's type is its slot with 0x80 added for a queue: slot 3 as a queue
            // is 0x83.
            const int32_t type = PathObjectSlot(*element) | (PathIsQueue(*element) ? 0x80 : 0);
            cost = GameCommandExecute(kCommandPlaceFootpath, x, y, kCommandFlagApply, element->baseHeight, type,
                                      element->data[0] & 7, 0);
        }
        break;
    case kThingScenery:
    // A sign is carried by a wall or large scenery, so removing it means removing that element,
    // and both kinds share this case.
    case kThingSign:
        if (element == nullptr)
            break;
        switch (element->GetType()) {
        case MapElementType::SmallScenery:
            cost = GameCommandExecute(kCommandRemoveSmallScenery, x, y, flags, element->baseHeight,
                                      SmallScenerySlot(*element), element->typeAndDirection, 0);
            break;
        case MapElementType::LargeScenery:
            cost = GameCommandExecute(kCommandRemoveLargeScenery, x, y, flags, element->baseHeight,
                                      LargeSceneryPieceOf(*element), element->typeAndDirection & 3, 0);
            break;
        case MapElementType::Wall:
            // Walls are named by edge first and height second, the other way round from the
            // scenery commands and the banner command.
            cost = GameCommandExecute(kCommandRemoveWall, x, y, flags, WallEdge(*element), element->baseHeight, 0, 0);
            break;
        default: break;
        }
        break;
    case kThingBanner:
        if (element != nullptr)
            cost = GameCommandExecute(kCommandRemoveBanner, x, y, flags, element->baseHeight, BannerEdge(*element), 0, 0);
        break;
    case kThingRide:
        cost = GameCommandExecute(kCommandDemolishRide, 0, 0, flags, ThingRefIndex(thing.code) & 0xFF, 0, 0, 0);
        break;
    case kThingPerson:
        cost = GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, ThingRefIndex(thing.code), 0, 0, 0);
        break;
    default: break;
    }
    // A command that was refused returns g_iMoneyNone and makes no sound.
    if (cost != g_iMoneyNone)
        SoundBridgePlayUnmonitored(g_pHudBridgeHandle, kSoundRemoved, 1.0f, 0.0f);
    return cost;
}

// ---- Banners and signs ------------------------------------------------------------------------------

namespace {
// Banners and signs share g_aBanners, so the kind in the code has to be the one the caller works
// on. Null also stands for an index out of range or a record not in use.
BannerRecord* BannerOf(const ThingRecord& thing, int kind)
{
    if (ThingRefKind(thing.code) != kind)
        return nullptr;
    const int index = ThingRefIndex(thing.code);
    if (index < 0 || index >= static_cast<int>(kBannerCapacity) || g_aBanners[index].objectSlot == 255)
        return nullptr;
    return &g_aBanners[index];
}
} // namespace

void FacadeBannerRename(const ThingRecord& banner, const char* text)
{
    BannerRecord* record = BannerOf(banner, kThingBanner);
    // An empty text is refused, but null has a meaning of its own: keep the present words and
    // rebuild them with the record's current text colour.
    if (record == nullptr || (text != nullptr && text[0] == '\0'))
        return;
    char body[kNameLimit + 1] = {};
    if (text != nullptr) {
        TextFromUtf8(text, body, sizeof body);
    } else {
        TextFormat(record->textId, body, sizeof body, nullptr);
        // A colour code from an earlier name is dropped: the new one leads.
        if (static_cast<uint8_t>(body[0]) >= kBannerTextColourBase)
            std::memmove(body, body + 1, std::strlen(body));
    }
    char coded[kNameLimit + 2] = {};
    // Text colour 5 gives the byte 147. At most 31 characters of the name follow it, and since the
    // buffer starts out zeroed and is longer than that, the result is always terminated.
    coded[0] = static_cast<char>((record->textColour + kBannerTextColourBase) & 0xFF);
    std::memcpy(coded + 1, body, std::min(std::strlen(body), static_cast<size_t>(kNameLimit - 1)));
    // The new string is allocated before the old one is freed, so the banner keeps its old name if
    // no string is available.
    const uint16_t id = UserStringAllocate(coded, 0x80);
    if (id == 0xFFFF)
        return;
    UserStringFree(record->textId);
    record->textId = id;
}

void FacadeBannerSetNoEntry(const ThingRecord& banner, bool on)
{
    BannerRecord* record = BannerOf(banner, kThingBanner);
    if (record == nullptr)
        return;
    // Changes bit 0 alone and leaves the banner's other flags as they are.
    record->flags = static_cast<uint8_t>(on ? record->flags | 1 : record->flags & ~1);
}

void FacadeBannerSetColour(const ThingRecord& banner, uint8_t colour)
{
    BannerRecord* record = BannerOf(banner, kThingBanner);
    if (record == nullptr)
        return;
    MapElement* element = ElementInMap(banner);
    // BannerSetColour is used when the banner is still found on its tile; without an element only
    // the record's colour is written.
    if (element != nullptr)
        BannerSetColour(banner.x, banner.y, element, colour);
    else
        record->colour = colour;
}

void FacadeBannerSetTextColour(const ThingRecord& banner, uint8_t colour)
{
    BannerRecord* record = BannerOf(banner, kThingBanner);
    if (record == nullptr)
        return;
    record->textColour = colour;
    // The colour is part of the stored text, so the text must be rebuilt, after the new colour is
    // in the record.
    FacadeBannerRename(banner, nullptr);
}

// Returns 0 when the name was taken, otherwise the id of a text that says it was refused. Null is
// refused like an empty text, because a sign's text carries no colour code that could need
// rebuilding.
uint16_t FacadeSignRename(const ThingRecord& sign, const char* text)
{
    BannerRecord* record = BannerOf(sign, kThingSign);
    if (record == nullptr || text == nullptr || text[0] == '\0')
        return kTextSignRefused;
    char converted[kNameLimit + 1] = {};
    TextFromUtf8(text, converted, sizeof converted);
    const uint16_t id = UserStringAllocate(converted, 0);
    if (id == 0xFFFF)
        return kTextSignRefused;
    constexpr uint8_t kSignShowsRide = 1u << 2;
    // While this flag is set the text id is not a string of the sign's own, so it must not be
    // freed. Clearing the flag makes the new string the sign's own, and the next rename frees it.
    if ((record->flags & kSignShowsRide) != 0)
        record->flags = static_cast<uint8_t>(record->flags & ~kSignShowsRide);
    else
        UserStringFree(record->textId);
    record->textId = id;
    return 0;
}

void FacadeSignSetColour1(const ThingRecord& sign, uint8_t colour)
{
    // The banner record serves only to confirm that the sign exists; the colour goes to the wall
    // or large scenery that carries it. The colours not being chosen are passed as 255.
    if (BannerOf(sign, kThingSign) != nullptr)
        FacadeThingSetColours(sign, colour, 255, 255);
}

void FacadeSignSetColour2(const ThingRecord& sign, uint8_t colour)
{
    if (BannerOf(sign, kThingSign) != nullptr)
        FacadeThingSetColours(sign, 255, colour, 255);
}
