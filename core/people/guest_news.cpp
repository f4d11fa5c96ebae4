// Guests' names and the news about guests.
//
// A guest is known by its number ("Guest 12") or, with real names on, by a
// given name: a text id of the generated-name range (a first name from the
// language's pool and an initial), fixed by the guest's number, so a guest
// keeps the same name when the option goes off and on again. A name the
// player gave stays whatever the option.
//
// News: a guest that stays lost for a while makes one item (its news throttle
// remembers it); once a week the park hears when many guests complain about
// litter, vandalism or finding their way, and of every ride whose queues are
// very long.
#include <algorithm>

#include "core/base/invalidate.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/text/text_format.h"
#include "core/world/entity_pool.h"

namespace {

constexpr uint16_t kGivenNameFirst = 0xA000;
constexpr uint32_t kGivenNameCount = 0x10000 - kGivenNameFirst;
constexpr uint16_t kTextGuestNumbered = 170;
constexpr uint16_t kTextStaffNumbered = 171; // + staff type
constexpr uint16_t kTextNewsGuestLost = 194;
constexpr uint16_t kTextNewsLitter = 195;
constexpr uint16_t kTextNewsVandalism = 196;
constexpr uint16_t kTextNewsQueueLong = 197;
constexpr uint16_t kTextNewsWayLost = 199;
constexpr uint8_t kLostNewsSteps = 20;       // needs steps lost before the park hears of it
constexpr uint8_t kNewsThrottleLost = 0x01;  // in the news throttle: this guest's lost news was made
constexpr int kComplaintsAtLeast = 10;       // guests with the same recent complaint that make news
constexpr int kComplaintsShare = 16;         // ... and at least this share of the guests (one in 16)
constexpr uint32_t kQueueLongGuests = 100;   // queuing at a ride's stations together

bool IsGivenName(uint16_t name)
{
    return name >= kGivenNameFirst;
}

} // namespace

uint16_t GuestGivenName(uint32_t number)
{
    // Knuth's multiplicative hash spreads neighbouring numbers over the names.
    const uint32_t mixed = number * 2654435761u;
    return static_cast<uint16_t>(kGivenNameFirst + (mixed >> 8) % kGivenNameCount);
}

void GuestsNamesSet(int numbered)
{
    if (numbered == 0)
        g_uParkFlags |= kParkFlagRealNames;
    else
        g_uParkFlags &= ~kParkFlagRealNames;
    EntityListForEach(EntityList::Persons, [numbered](Entity& e) {
        if (!IsGuest(e))
            return;
        if (numbered == 0 && e.name == 0)
            e.name = GuestGivenName(e.person.nameArgument);
        else if (numbered != 0 && IsGivenName(e.name))
            e.name = 0;
    });
    ScreenRefreshAllRequest();
}

uint16_t PersonNameId(const Entity& e)
{
    if (e.name != 0)
        return e.name;
    return IsStaff(e) ? static_cast<uint16_t>(kTextStaffNumbered + std::min<int>(e.person.staffType, 3))
                      : kTextGuestNumbered;
}

void PersonNameArgs(const Entity& e, size_t offset)
{
    TextArgsSetUInt16(g_aTextArgs, offset, PersonNameId(e));
    TextArgsSetInt32(g_aTextArgs, offset + 2, static_cast<int32_t>(e.person.nameArgument));
}

void GuestLostNews(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.lost == 0 || p.lostCounter != kLostNewsSteps || (p.newsThrottle & kNewsThrottleLost) != 0)
        return;
    p.newsThrottle = static_cast<uint8_t>(p.newsThrottle | kNewsThrottleLost);
    PersonNameArgs(e, 0);
    NewsItemAdd(kNewsTypeGuest, kTextNewsGuestLost, e.index);
}

void GuestsWeeklyUpdate()
{
    // Favourite rides fade a little each week.
    EntityPersonsForEach<2>([](Entity& e) {
        if (IsGuest(e) && e.person.favouriteRideStrength > 0)
            --e.person.favouriteRideStrength;
    });

    struct Complaint {
        uint8_t thought;
        uint16_t text;
    };
    constexpr Complaint kComplaints[] = {
        {kThoughtLitter, kTextNewsLitter},
        {kThoughtVandalism, kTextNewsVandalism},
        {kThoughtLost, kTextNewsWayLost},
    };
    const int enough = std::max<int>(kComplaintsAtLeast, g_ParkState.guestsInPark / kComplaintsShare);
    for (const Complaint& complaint : kComplaints)
        if (GuestsCountRecentThought(uint64_t{1} << complaint.thought) >= enough)
            NewsItemAdd(kNewsTypeGuests, complaint.text, complaint.thought); // the list shows who thinks it

    for (size_t index = 0; index < kRideCapacity; ++index) {
        const RideRecord& ride = g_ParkState.park.rides[index];
        if (!RideExists(ride))
            continue;
        uint32_t queuing = 0;
        for (uint16_t length : ride.stationQueueLengths)
            queuing += length;
        if (queuing < kQueueLongGuests)
            continue;
        TextArgsSetUInt16(g_aTextArgs, 0, ride.name);
        TextArgsSetUInt16(g_aTextArgs, 2, ride.nameArguments[0]);
        TextArgsSetUInt16(g_aTextArgs, 4, ride.nameArguments[1]);
        NewsItemAdd(kNewsTypeRide, kTextNewsQueueLong, static_cast<uint32_t>(index));
    }
}
