// Set-up of the object tests: a fresh file layer, empty slots and index, and
// object fixtures built with the object compiler (small objects of every
// type that has handlers, or the built starter objects of the data folder).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/text/text.h"
#include "draw/palette.h"
#include "tests/core/file_test_env.h"
#include "tools/objgen/object_compiler.h"

class ObjectTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        LanguageSet(0);
        ObjectsReset();
        g_ParkChunk = {nullptr, ParkChunkStored, 0, 0, ParkChunkError::None};
    }

    void TearDown() override
    {
        ObjectTemporaryFree();
        ObjectsUnloadAll();
        ObjectIndexFree();
        ObjectsReset();
        g_uWaterObjectImageBase = 0xFFFFFFFF;
        FileTest::TearDown();
    }

    // A small banner: one string, no group, 8 tiny images.
    static std::string BannerJson(const std::string& name, int group = 8, int price = 200)
    {
        std::string images;
        for (int i = 0; i < 8; i++)
            images += std::string(i ? "," : "") + R"({"shapes": [{"box": [0, 0, 0, 2, 2, 4], "colour": 1}]})";
        return R"({"type": "banner", "name": ")" + name + R"(", "source_group": )" + std::to_string(group) +
               R"(, "strings": [{"english": "Banner )" + name + R"(", "french": "Banniere"}],
                  "fields": {"scroll_mode": 9, "main_colour": true, "price": )" +
               std::to_string(price) + R"(}, "images": [)" + images + "]}";
    }

    static CompiledObject Compile(const std::string& json)
    {
        CompiledObject object;
        std::string error;
        EXPECT_TRUE(ObjectCompileText(json, &object, &error)) << error;
        return object;
    }

    // Writes the object as "<name>.pob" (or the given file name) into a folder.
    static void PutObject(const std::filesystem::path& folder, const CompiledObject& object, std::string file = "")
    {
        WriteBytes(folder / (file.empty() ? ObjectFileName(object.header) : file), ObjectFileBytes(object));
    }

    static std::vector<std::string> StarterFiles() { return {"banner1.pob", "pkent1.pob", "sctxt1.pob", "water1.pob"}; }

    void CopyStarters()
    {
        for (const std::string& name : StarterFiles())
            std::filesystem::copy_file(std::filesystem::path(QUARNBY_DATA_DIR) / name, DataDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static ObjectHeader Header(int type, const char* name, int group = 8)
    {
        ObjectHeader header = {};
        header.flags = static_cast<uint8_t>(type | group << 4);
        std::memset(header.name, ' ', sizeof header.name);
        std::memcpy(header.name, name, std::strlen(name));
        return header;
    }

    static void RebuildIndex()
    {
        ObjectIndexRebuildBegin();
        for (int step = 0; step < 1000 && !ObjectIndexRebuildStep(); step++) {
        }
    }

    static const char* ObjectText(uint16_t id)
    {
        const char* text = TextGetString(id, nullptr);
        return text != nullptr ? text : "";
    }
};
