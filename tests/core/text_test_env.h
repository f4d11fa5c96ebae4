// Set-up of the text tests: a fresh file layer whose game data folder can hold
// a copy (or a damaged copy) of the built English language file, no language
// loaded, empty names, zero arguments and the default units.
#pragma once

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/base/config.h"
#include "core/base/game_command.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "tests/core/file_test_env.h"

// 8-bit text from byte values, for texts that hold codes and letters above 127.
inline std::string ByteText(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

class TextTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        LanguageUnload();
        LanguageSet(0);
        UserStringsClear();
        std::memset(&g_aTextArgs, 0, sizeof g_aTextArgs);
        g_ConfigRecord.distanceUnit = 0;
        ConfigSetUppercaseBanners(false);
        g_uErrorMessageId = 0xFFFF;
    }

    void TearDown() override
    {
        LanguageUnload();
        LanguageSet(0);
        FileTest::TearDown();
    }

    static std::filesystem::path BuiltEnglish() { return std::filesystem::path(QUARNBY_DATA_DIR) / "English.lng"; }

    // Puts bytes into the game data folder as the given language file.
    void PutLanguageFile(const std::vector<uint8_t>& bytes, const char* name = "English.lng")
    {
        WriteBytes(DataDir() / name, bytes);
    }

    bool LoadBuiltEnglish()
    {
        PutLanguageFile(ReadBytes(BuiltEnglish()));
        return LanguageLoad();
    }

    // The pool of first names as the build wrote it, in order.
    static std::vector<std::string> NamePool()
    {
        std::ifstream in(std::string(QUARNBY_TEST_FIXTURES) + "/../data/text/names.txt");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                names.push_back(line);
        return names;
    }
};
