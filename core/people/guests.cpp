// Guests and staff: stand-ins until the person code is built. The park flag
// follows the naming choice, and the counts are taken from the person list
// as it stands; making and animating guests come with the person code.
#include "core/people/guests.h"

#include <cstring>

#include "core/park/park.h"
#include "core/world/entity_pool.h"

namespace {
constexpr uint8_t kPersonGuest = 0;
constexpr uint8_t kPersonStaff = 1;
constexpr uint8_t kHappyAbove = 128;
constexpr uint8_t kLostCounterLimit = 90;
constexpr uint8_t kRecentThoughtAge = 5;

bool IsPerson(const Entity& e, uint8_t personType)
{
    return e.type == static_cast<uint8_t>(EntityType::Person) && e.personType == personType;
}

template <typename Test>
int CountGuestsInPark(Test test)
{
    int count = 0;
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (IsPerson(e, kPersonGuest) && e.person.outsidePark == 0 && test(e.person))
            ++count;
    });
    return count;
}
} // namespace

void PersonsUpdate() {}

void GuestsNamesSet(int numbered)
{
    if (numbered == 0)
        g_uParkFlags |= kParkFlagRealNames;
    else
        g_uParkFlags &= ~kParkFlagRealNames;
}


void PersonSideRecordClear(Entity*) {}

void GuestsDailyUpdate() {}
void GuestsWeeklyUpdate() {}
void GuestsNewsThrottleReset() {}
Entity* GuestCreateAt(int32_t, int32_t, int32_t) { return nullptr; }
void GuestsCelebrate() {}
uint32_t GuestAnimationFirstImage() { return 0; }

int GuestsCountHappy()
{
    return CountGuestsInPark([](const EntityPerson& p) { return p.happiness > kHappyAbove; });
}

int GuestsCountLost()
{
    return CountGuestsInPark([](const EntityPerson& p) { return p.lost != 0 && p.lostCounter < kLostCounterLimit; });
}

int GuestsCountRecentThought(uint64_t kinds)
{
    return CountGuestsInPark([kinds](const EntityPerson& p) {
        return p.thoughtKind < 64 && ((kinds >> p.thoughtKind) & 1) != 0 && p.thoughtAge <= kRecentThoughtAge;
    });
}

int StaffCount()
{
    int count = 0;
    EntityListForEach(EntityList::Persons, [&](const Entity& e) { count += IsPerson(e, kPersonStaff) ? 1 : 0; });
    return count;
}

int StaffCountOfType(int staffType)
{
    int count = 0;
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (IsPerson(e, kPersonStaff) && e.person.staffType == staffType)
            ++count;
    });
    return count;
}

void StaffSetColourOfType(int staffType, uint8_t colour)
{
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (IsPerson(e, kPersonStaff) && e.person.staffType == staffType) {
            e.person.colour1 = colour;
            e.person.colour2 = colour;
        }
    });
}

void PeepResetNumbering() {}
void PeepResetState() {}
void PeepPickupClear() {}

// ---- Person trails ----------------------------------------------------------------

PeepTrailRecord g_aPeepTrails[kPeepTrailRecords + 1];

void PeepTrailClearAll()
{
    std::memset(g_aPeepTrails, 0xFF, sizeof g_aPeepTrails);
}

// Stand-in: the person code starts each guest's trail; until then every trail is empty.
void PeepTrailStartAll()
{
    PeepTrailClearAll();
}

void PeepTrailClearEmpty()
{
    for (PeepTrailRecord& trail : g_aPeepTrails)
        if (trail.readIndex == trail.writeIndex)
            std::memset(trail.positions, 0xFF, sizeof trail.positions);
}
