// Starter object definitions compiled and loaded for drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "tools/objgen/object_compiler.h"

// Compiles data/objects/<name>.json, loads it into its type's first free slot
// and returns the slot (the memory manager must exist).
inline int LoadStarterObject(const std::string& name)
{
    const std::filesystem::path sources = std::filesystem::path(QUARNBY_TEST_FIXTURES) / ".." / "data" / "objects";
    CompiledObject object;
    std::string error;
    EXPECT_TRUE(ObjectCompileFile((sources / (name + ".json")).string(), &object, &error)) << error;
    const int type = object.header.flags & 0x0F;
    const int slot = ObjectFirstFreeSlot(type);
    const uint32_t length = static_cast<uint32_t>(object.data.size());
    auto* data = static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(length)));
    std::memcpy(data, object.data.data(), length);
    ObjectSlotStore(type, slot, object.header, data, length);
    ObjectTypeLoad(data, length, type, slot);
    return slot;
}
