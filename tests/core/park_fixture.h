// A small park built in code for the park, research and objective tests: a
// cleared state block, persons and litter on their lists, rides, ride objects
// and scenery groups in their slots, and a recorder of the news and park
// window calls with the text arguments each news item was given.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/base/tick_trace.h"
#include "core/objects/object_slots.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "core/world/entity.h"
#include "core/world/map.h"

// One traced call, with its name, two integers and a private copy of the text arguments. The copy
// matters because the next news item overwrites the shared ones.
struct RecordedCall {
    std::string call;
    int a;
    int b;
    TextFormatArgs args; // the shared text arguments at the time of the call
};

class ParkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        // Installed after Clear, with this fixture as the user pointer that Sink casts back.
        g_TickTrace = {&ParkFixture::Sink, this};
    }
    void TearDown() override
    {
        // Unhooked first, because the trace holds a pointer to this fixture, which is destroyed
        // after the test.
        g_TickTrace = {nullptr, nullptr};
        Clear();
    }

public:
    // ---- Entities ---------------------------------------------------------------------

    Entity& AddEntity(EntityType type, EntityList list)
    {
        // Indexes run 0, 1, 2 in order of creation and are not reused within a test. The record is
        // written straight into the state, without the entity pool's own bookkeeping.
        uint16_t index = m_nextEntity++;
        Entity& e = g_ParkState.entities[index];
        e = Entity{};
        e.type = static_cast<uint8_t>(type);
        e.index = index;
        e.listId = static_cast<uint8_t>(list);
        // List ids go up in twos, so id 4 uses head 2. Being a reference, head updates the state
        // when it is assigned below.
        uint16_t& head = g_ParkState.tail.listHeads[static_cast<size_t>(list) / 2];
        // New entities go in front: after adding 0, 1 and 2 the list reads 2, 1, 0, then the null
        // index that Clear put in the head.
        e.nextInList = head;
        head = index;
        return e;
    }
    Entity& AddGuest(uint8_t happiness = 128)
    {
        Entity& e = AddEntity(EntityType::Person, EntityList::Persons);
        e.personType = 0;
        e.person.happiness = happiness;
        // Entity{} would leave thought kind 0, so 255 is set until a test picks a kind, as
        // AddGuestsThinking does.
        e.person.thoughtKind = 255;
        return e;
    }
    Entity& AddStaff(uint8_t staffType)
    {
        // Staff share the Persons list with guests; personType 1 against 0 tells them apart.
        Entity& e = AddEntity(EntityType::Person, EntityList::Persons);
        e.personType = 1;
        e.person.staffType = staffType;
        return e;
    }
    void AddGuests(int count, uint8_t happiness)
    {
        for (int i = 0; i < count; ++i)
            AddGuest(happiness);
    }
    void AddGuestsThinking(int count, uint8_t kind, uint8_t age = 0)
    {
        for (int i = 0; i < count; ++i) {
            Entity& e = AddGuest();
            e.person.thoughtKind = kind;
            e.person.thoughtAge = age;
        }
    }
    void AddLitter(uint32_t creationTick)
    {
        Entity& e = AddEntity(EntityType::Litter, EntityList::Litter);
        e.litter.creationTick = creationTick;
    }

    // ---- Rides and objects ------------------------------------------------------------

    RideRecord& AddRide(int index, uint8_t type, uint8_t objectSlot = 255)
    {
        RideRecord& ride = g_ParkState.park.rides[index];
        ride = RideRecord{};
        ride.type = type;
        ride.objectIndex = objectSlot;
        ride.status = 1;
        // The ratings and value start at 0xFFFF, not zero; a test that needs particular figures
        // sets them through the returned reference.
        ride.excitement = 0xFFFF;
        ride.intensity = 0xFFFF;
        ride.nausea = 0xFFFF;
        ride.value = 0xFFFF;
        ride.awardRating = 255;
        return ride;
    }

    // A ride object in a slot: its three ride types (255 none), its two
    // categories and its flag word.
    void LoadRideObject(int slot, std::array<uint8_t, 3> rideTypes, uint8_t category, uint32_t flags = 0,
                        uint8_t category2 = 255)
    {
        // The buffer is sized once and not resized, so its address holds. When m_objectData grows,
        // the inner vectors are moved and keep their storage, which leaves earlier pointers in
        // g_apObjectData valid.
        std::vector<uint8_t>& data = m_objectData.emplace_back(448, 0);
        std::memcpy(data.data() + 8, &flags, 4);
        std::memcpy(data.data() + 12, rideTypes.data(), 3);
        data[446] = category;
        data[447] = category2;
        // Slots are counted within the type, so the type's base is added to reach the shared
        // table.
        g_apObjectData[ObjectSlotBase(kObjectTypeRide) + slot] = data.data();
        g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].length = static_cast<uint32_t>(data.size());
    }
    void LoadSceneryGroup(int slot, std::vector<uint16_t> items)
    {
        std::vector<uint8_t>& data = m_objectData.emplace_back(264, 0);
        // Items start at byte 6 and the count sits at byte 262, which leaves room for (262 - 6) /
        // 2 = 128 items. A longer list would overwrite the count's place.
        std::memcpy(data.data() + 6, items.data(), items.size() * 2);
        data[262] = static_cast<uint8_t>(items.size());
        g_apObjectData[ObjectSlotBase(kObjectTypeSceneryGroup) + slot] = data.data();
    }

    // ---- The research list ------------------------------------------------------------

    void SetResearchList(const std::vector<std::pair<int32_t, uint8_t>>& entries)
    {
        // Writes from the first entry and adds no end mark, so the caller includes the -3 entry
        // itself. Entries past the given ones keep their old content.
        for (size_t i = 0; i < entries.size(); ++i) {
            g_ParkState.park.researchList[i].item = entries[i].first;
            g_ParkState.park.researchList[i].category = entries[i].second;
        }
    }
    std::vector<int32_t> ResearchItems() const
    {
        std::vector<int32_t> items;
        for (const ResearchItem& entry : g_ParkState.park.researchList) {
            items.push_back(entry.item);
            // The end mark is returned too: a list of 7, 9, -3 gives three items. Without a -3 the
            // whole array is returned.
            if (entry.item == -3)
                break;
        }
        return items;
    }

    // ---- Recorded calls ---------------------------------------------------------------

    std::vector<RecordedCall> Calls(const std::string& name) const
    {
        // Returns copies in call order, so the result outlives ClearCalls.
        std::vector<RecordedCall> found;
        for (const RecordedCall& c : m_calls)
            if (c.call == name)
                found.push_back(c);
        return found;
    }
    // (type, string id) of every news item added, in order.
    std::vector<std::pair<int, int>> News() const
    {
        std::vector<std::pair<int, int>> news;
        for (const RecordedCall& c : Calls("NewsItemAdd"))
            news.emplace_back(c.a, c.b);
        return news;
    }
    void ClearCalls() { m_calls.clear(); }

    static uint16_t Arg16(const TextFormatArgs& args, size_t offset)
    {
        // The offset is in bytes: a 16-bit argument after one 32-bit argument is at 4. Copying
        // avoids an unaligned read.
        uint16_t value;
        std::memcpy(&value, args.bytes + offset, 2);
        return value;
    }
    static int32_t Arg32(const TextFormatArgs& args, size_t offset)
    {
        int32_t value;
        std::memcpy(&value, args.bytes + offset, 4);
        return value;
    }

private:
    void Clear()
    {
        std::memset(&g_ParkState, 0, sizeof g_ParkState);
        // The element store is gone with the state: no tile may point into it.
        std::fill(std::begin(g_apMapTiles), std::end(g_apMapTiles), nullptr);
        // Zero is a real entity index, so the zeroed heads would all lead to entity 0; they need
        // the null index to be empty.
        for (uint16_t& head : g_ParkState.tail.listHeads)
            head = kEntityIndexNull;
        // Likewise a zeroed ride record does not count as a free one, so the type is set
        // explicitly.
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        // These may point into m_objectData, whose buffers are released below.
        for (uint8_t*& data : g_apObjectData)
            data = nullptr;
        std::memset(g_aObjectSlots, 0, sizeof g_aObjectSlots);
        g_bScreenMode = kScreenModePark;
        g_aTextArgs = {};
        g_uHudChangeFlags = 0;
        g_RefreshQueue.batching = false;
        // Restarts with the emptied entity array, so each test's first entity is index 0.
        m_nextEntity = 0;
        m_objectData.clear();
        m_calls.clear();
    }

    // Static, so that it fits the plain function pointer in g_TickTrace; the fixture arrives
    // through user.
    static void Sink(const char* call, int a, int b, void* user)
    {
        static_cast<ParkFixture*>(user)->m_calls.push_back({call, a, b, g_aTextArgs});
    }

    uint16_t m_nextEntity = 0;
    // Owns the bytes behind g_apObjectData for as long as the test runs.
    std::vector<std::vector<uint8_t>> m_objectData;
    std::vector<RecordedCall> m_calls;
};
