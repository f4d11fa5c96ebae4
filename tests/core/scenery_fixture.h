// The owned world with scenery objects built in code: small scenery, walls
// and large scenery put straight into their slots (fixed part and tables
// only, no images), emptied again after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/world/large_scenery.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "tests/core/world_fixture.h"

// One tile list entry of a large scenery object.
struct SceneryPiece {
    // The coordinates are signed, so a piece may lie on the negative side of the object's origin.
    // InstallLarge stores the same 16 bits through an unsigned cast, so -32 becomes 0xFFE0.
    int16_t x, y, z;
    uint8_t height;
    uint16_t flags;
};

class SceneryTest : public OwnedWorldTest {
protected:
    using Piece = SceneryPiece;

    void TearDown() override
    {
        // Empties the global slots before m_data frees the bytes they point at, so no table entry
        // outlives its data. The base class tears the world down last.
        for (int index : m_slots) {
            g_apObjectData[index] = nullptr;
            g_aObjectSlots[index].length = 0;
        }
        m_slots.clear();
        m_data.clear();
        OwnedWorldTest::TearDown();
    }

    // Takes over the bytes and points the slot at them. Every InstallX method goes through here,
    // because only slots noted in m_slots are emptied after the test. The returned pointer stays
    // good until TearDown, however many objects follow, since growing m_data moves the owning
    // pointers and not the bytes.
    uint8_t* Install(int type, int slot, std::vector<uint8_t> bytes)
    {
        auto& data = m_data.emplace_back(std::make_unique<std::vector<uint8_t>>(std::move(bytes)));
        const int index = ObjectSlotBase(type) + slot;
        g_apObjectData[index] = data->data();
        g_aObjectSlots[index].length = static_cast<uint32_t>(data->size());
        m_slots.push_back(index);
        return data->data();
    }

    SmallSceneryObjectData* InstallSmall(int slot, uint32_t flags, uint8_t height, int16_t price = 5,
                                         int16_t removal = 2, uint32_t imageBase = 20000)
    {
        // The buffer starts zeroed, so a field not set below reads as 0. The caller can change
        // further fields through the returned pointer, which is the installed object itself.
        auto* object = reinterpret_cast<SmallSceneryObjectData*>(
            Install(kObjectTypeSmallScenery, slot, std::vector<uint8_t>(sizeof(SmallSceneryObjectData), 0)));
        StoreLe32(object->flags, flags);
        StoreLe32(object->imageBase, imageBase);
        object->height = height;
        object->price = price;
        object->removalPrice = removal;
        object->sceneryGroup = 255;
        return object;
    }

    WallObjectData* InstallWall(int slot, uint8_t flags, uint8_t height, int16_t price = 3,
                                uint8_t scrollMode = kWallNoText, uint32_t imageBase = 21000)
    {
        auto* object = reinterpret_cast<WallObjectData*>(
            Install(kObjectTypeWall, slot, std::vector<uint8_t>(sizeof(WallObjectData), 0)));
        StoreLe32(object->imageBase, imageBase);
        object->flags = flags;
        object->height = height;
        object->price = price;
        object->sceneryGroup = 255;
        object->scrollMode = scrollMode;
        return object;
    }

    // Builds the fixed part with the tile list straight after it, then sets the fields through the
    // installed copy. The list has to be complete before Install, since the slot's length is taken
    // from the vector's size there.
    LargeSceneryObjectData* InstallLarge(int slot, const std::vector<Piece>& pieces, int16_t price = 40,
                                         int16_t removal = 10, uint8_t scrollMode = kLargeSceneryNoText,
                                         uint32_t imageBase = 22000)
    {
        std::vector<uint8_t> bytes(sizeof(LargeSceneryObjectData), 0);
        const uint32_t offset = static_cast<uint32_t>(bytes.size());
        for (const Piece& p : pieces) {
            uint8_t entry[kLargeSceneryTileEntrySize];
            // The entry is packed: three words at 0, 2 and 4, the height byte at 6 and the flags
            // word at the odd offset 7. Writing byte by byte avoids any padding a struct copy
            // would bring.
            StoreLe16(entry, static_cast<uint16_t>(p.x));
            StoreLe16(entry + 2, static_cast<uint16_t>(p.y));
            StoreLe16(entry + 4, static_cast<uint16_t>(p.z));
            entry[6] = p.height;
            StoreLe16(entry + 7, p.flags);
            bytes.insert(bytes.end(), entry, entry + sizeof entry);
        }
        // Two 0xFF bytes close the list. With no pieces the list consists of these two bytes
        // alone.
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
        auto* object = reinterpret_cast<LargeSceneryObjectData*>(Install(kObjectTypeLargeScenery, slot, bytes));
        // The offset counts from the start of the object, so it equals the size of the fixed part.
        StoreLe32(object->tileListOffset, offset);
        StoreLe32(object->imageBase, imageBase);
        StoreLe32(object->signOffset, 0xFFFFFFFF);
        object->price = price;
        object->removalPrice = removal;
        object->sceneryGroup = 255;
        object->scrollMode = scrollMode;
        return object;
    }

    // The elements of a type on tile (tx, ty).
    static std::vector<MapElement> OfType(int tx, int ty, MapElementType type)
    {
        // Returns copies, in the order they stand on the tile. Changing one leaves the map as it
        // was; FindOfType gives the element itself.
        std::vector<MapElement> found;
        for (const MapElement& element : Run(T(tx), T(ty)))
            if (element.GetType() == type)
                found.push_back(element);
        return found;
    }
    static MapElement* FindOfType(int tx, int ty, MapElementType type)
    {
        return MapTileFind(T(tx), T(ty), [type](const MapElement& e) { return e.GetType() == type; });
    }

    // Owns the bytes that the slots in m_slots point at; the two lists grow and empty together.
    std::vector<std::unique_ptr<std::vector<uint8_t>>> m_data;
    std::vector<int> m_slots;
};
