/*
 * Reads the project's own source text to find uint16_t constants whose names begin with kText,
 * then looks up each value that falls in the language range in the built English file. The scan
 * walks the core and draw folders line by line and hands each line to a strict parser, so a
 * constant added in the accepted form is checked without being listed here. The test guards
 * against an empty scan as well as against missing texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/text_test_env.h"

namespace {

struct TextIdConstant {
    std::string name;
    std::string file;
    unsigned long value;
};

// "constexpr uint16_t kTextX = <number>;" at the start of the line (after blanks): name and value.
bool ParseTextIdLine(const std::string& line, std::string& name, unsigned long& value)
{
    std::istringstream in(line);
    std::string constexprWord, type, equals, number;
    // Words are split at blanks, so the line must begin with constexpr itself. Both name and value
    // may already be overwritten when the result is false.
    if (!(in >> constexprWord >> type >> name) || constexprWord != "constexpr" || type != "uint16_t" ||
        name.rfind("kText", 0) != 0)
        return false;
    if (!(in >> equals >> number) || equals != "=" || number.size() < 2 || number.back() != ';')
        return false;
    number.pop_back();
    size_t used = 0;
    try {
        // Base 0 accepts decimal, 0x and leading-zero octal. The used count rejects trailing
        // characters: "12u" stops after 2 of 3.
        value = std::stoul(number, &used, 0);
    } catch (const std::exception&) {
        return false;
    }
    return used == number.size();
}

// Every text id constant of the core's and the drawing code's sources.
std::vector<TextIdConstant> FindTextIdConstants()
{
    const std::filesystem::path root = std::filesystem::path(QUARNBY_TEST_FIXTURES) / "..";
    std::vector<TextIdConstant> found;
    for (const char* folder : {"core", "draw"}) {
        if (!std::filesystem::exists(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            std::ifstream in(entry.path());
            std::string name;
            unsigned long value = 0;
            for (std::string line; std::getline(in, line);)
                if (ParseTextIdLine(line, name, value))
                    found.push_back({name, entry.path().filename().string(), value});
        }
    }
    return found;
}

} // namespace

// Ids above the language texts (object texts, names, "none") are not checked;
// 0 means "no text".
TEST_F(TextTest, EveryTextIdConstantHasEnglish)
{
    ASSERT_TRUE(LoadBuiltEnglish());
    const std::vector<TextIdConstant> constants = FindTextIdConstants();
    int checked = 0;
    bool sawOwn = false;
    for (const TextIdConstant& c : constants) {
        sawOwn = sawOwn || c.name == "kTextIdNameInUse";
        if (c.value == 0 || c.value >= static_cast<unsigned long>(kLanguageTextCount))
            continue;
        ++checked;
        const char* text = TextGetString(static_cast<uint16_t>(c.value), nullptr);
        // A null text would count as different from "" in the next check, so it has to stop the
        // test here.
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_STRNE(text, "") << c.name << " = " << c.value << " (" << c.file << ") has no English text";
    }
    EXPECT_TRUE(sawOwn) << "the scan found none of core/text/text_ids.h";
    EXPECT_GE(checked, 3);
}
