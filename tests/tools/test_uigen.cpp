// The interface's data made by uigen: every region, animation and text the
// interface names is there and loads through the engine's own readers, the
// fonts follow the glyph layout, and bad sources are refused.
#include <gtest/gtest.h>
#include <png.h>
#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "tools/uigen/uigen.h"

namespace {

const std::filesystem::path kSources = std::filesystem::path(QUARNBY_TEST_FIXTURES) / ".." / "data";
const std::filesystem::path kData = QUARNBY_DATA_DIR;

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Required {
    std::vector<std::pair<std::string, int>> regions; // sheet, index
    std::vector<std::string> anims;
    std::vector<std::string> texts;
};

// data/hud/required_keys.txt: the regions, animations and texts the interface
// names (the texts the code writes out are also read from the code, below).
Required ReadRequired()
{
    Required required;
    std::istringstream in(ReadText(kSources / "hud" / "required_keys.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, a;
        int index = -1;
        fields >> kind >> a;
        if (kind == "region" && fields >> index)
            required.regions.emplace_back(a, index);
        else if (kind == "anim")
            required.anims.push_back(a);
        else if (kind == "text")
            required.texts.push_back(a);
    }
    return required;
}

// The width and height a PNG file declares.
std::pair<int, int> PngSize(const std::filesystem::path& path)
{
    const std::string bytes = ReadText(path);
    if (bytes.size() < 24)
        return {0, 0};
    auto word = [&](size_t at) {
        return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
               (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
    };
    return {word(16), word(20)};
}

void LoadSheet(const char* name, DataTexture& texture)
{
    texture.LoadRegionFile((kData / (std::string(name) + ".xml")).c_str());
}

} // namespace

TEST(UiData, EveryNamedRegionAnimationAndTextExists)
{
    const Required required = ReadRequired();
    ASSERT_GT(required.regions.size(), 100u);
    ASSERT_GT(required.anims.size(), 15u);
    ASSERT_GT(required.texts.size(), 900u);

    for (const char* name : {"UI", "UIOther"}) {
        DataTexture sheet;
        LoadSheet(name, sheet);
        const auto [width, height] = PngSize(kData / (std::string(name) + ".png"));
        for (const auto& [sheetName, index] : required.regions) {
            if (sheetName != name)
                continue;
            ASSERT_LT(index, sheet.GetRegionCount()) << name << " region " << index;
            // A region the file does not cut covers the whole sheet: that is a gap.
            EXPECT_LT(sheet.GetRegSourceWidth(index), static_cast<float>(width)) << name << " region " << index;
            EXPECT_LT(sheet.GetRegSourceHeight(index), static_cast<float>(height)) << name << " region " << index;
        }
    }

    DataObjectAnimSet anims;
    anims.Load((kData / "HudObjectAnim.xml").c_str());
    for (const std::string& name : required.anims) {
        const BEObjectAnim* anim = anims.GetAnim(name.c_str());
        ASSERT_NE(anim, nullptr) << name;
        EXPECT_GT(anim->GetStateCount(0), 0) << name;
    }

    const std::string table = ReadText(kData / "HudText_US.mlt");
    DataMLT texts;
    ASSERT_TRUE(texts.Parse(table.data(), table.size()));
    // Keys are looked up by a 64-bit hash where the first text wins: every
    // line of the table must keep a text of its own.
    EXPECT_EQ(texts.GetTextCount(), static_cast<size_t>(std::count(table.begin(), table.end(), '\n')));
    for (const std::string& key : required.texts) {
        const std::string text = texts.GetText(key.c_str());
        EXPECT_NE(text, key) << "no text for " << key;
    }
}

// Every text key written out in the HUD's and the screens' code has a text
// in our English table, or, where the code adds a number or a word to it, is
// the start of keys that have.
TEST(UiData, EveryTextKeyTheScreensNameHasAText)
{
    const std::filesystem::path root = std::filesystem::path(QUARNBY_TEST_FIXTURES) / "..";
    std::vector<std::string> keys;
    const std::string table = ReadText(kSources / "hud" / "HudText_US.txt");
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("HUD_", 0) == 0)
            keys.push_back(line.substr(0, line.find('\t')));
    std::sort(keys.begin(), keys.end());

    size_t named = 0;
    for (const char* folder : {"hud", "screens"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h")
                continue;
            const std::string code = ReadText(entry.path());
            for (size_t at = code.find("\"HUD_"); at != std::string::npos; at = code.find("\"HUD_", at + 1)) {
                const size_t end = code.find('"', at + 1);
                const std::string key = code.substr(at + 1, end - at - 1);
                if (key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string::npos)
                    continue;
                ++named;
                const auto found = std::lower_bound(keys.begin(), keys.end(), key);
                const bool whole = found != keys.end() && *found == key;
                const bool start = found != keys.end() && found->rfind(key, 0) == 0;
                EXPECT_TRUE(whole || start) << entry.path().filename().string() << " names " << key
                                            << ", which has no text";
            }
        }
    }
    EXPECT_GT(named, 500u);
}

namespace {
// The UI sheet's pixels, read at a point of a region given as fractions of
// its width and height.
class UiSheetPixels {
public:
    UiSheetPixels()
    {
        LoadSheet("UI", m_Sheet);
        m_Image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&m_Image, (kData / "UI.png").c_str()) == 0)
            return;
        m_Image.format = PNG_FORMAT_RGBA;
        m_Pixels.resize(PNG_IMAGE_SIZE(m_Image));
        m_bRead = png_image_finish_read(&m_Image, nullptr, m_Pixels.data(), 0, nullptr) != 0;
    }
    bool IsRead() const { return m_bRead; }
    uint8_t Alpha(int region, float fx = 0.5f, float fy = 0.5f) { return Pixel(region, fx, fy)[3]; }
    // Red, green, blue and alpha.
    const uint8_t* Pixel(int region, float fx = 0.5f, float fy = 0.5f)
    {
        float corners[8];
        EXPECT_TRUE(m_Sheet.GetTexCoordsForReg(corners, region));
        const float x = corners[0] + (corners[6] - corners[0]) * fx;
        const float y = corners[1] + (corners[7] - corners[1]) * fy;
        const int px = static_cast<int>(x * static_cast<float>(m_Image.width));
        const int py = static_cast<int>(y * static_cast<float>(m_Image.height));
        return &m_Pixels[(static_cast<size_t>(py) * m_Image.width + px) * 4];
    }

private:
    DataTexture m_Sheet;
    png_image m_Image{};
    std::vector<uint8_t> m_Pixels;
    bool m_bRead = false;
};
} // namespace

TEST(UiData, TheTintedSidePanelDimsWhatLiesBehindIt)
{
    // The pause menu tints region 199 black: the middle of its picture must
    // let the park show through, where a window body (13) stays solid.
    UiSheetPixels sheet;
    ASSERT_TRUE(sheet.IsRead());
    const uint8_t panel = sheet.Alpha(199);
    EXPECT_GT(panel, 64);
    EXPECT_LT(panel, 192);
    EXPECT_EQ(sheet.Alpha(13), 255);
}

TEST(UiData, TheScenarioGroupsWearRoundBadgesWithABrightDeviceInTheMiddle)
{
    // The badge (221, the last group's 259) is a round rosette, whole in the
    // middle and clear in its corners; its device (222, 260), laid over it,
    // fills the middle (a plain ring would leave it empty).
    UiSheetPixels sheet;
    ASSERT_TRUE(sheet.IsRead());
    for (const int badge : {221, 259}) {
        EXPECT_EQ(sheet.Alpha(badge), 255) << badge;
        EXPECT_EQ(sheet.Alpha(badge, 0.06f, 0.06f), 0) << badge;
        EXPECT_GT(sheet.Alpha(badge + 1, 0.5f, 0.52f), 200) << badge + 1;
        EXPECT_EQ(sheet.Alpha(badge + 1, 0.06f, 0.94f), 0) << badge + 1;
    }
}

TEST(UiData, TheFootpathPictureKeepsClearOfItsEdges)
{
    // The tool bar shows it larger than its button: a picture as tall as
    // its region would reach over the bar's edge and the buttons beside it.
    UiSheetPixels sheet;
    ASSERT_TRUE(sheet.IsRead());
    for (const float along : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) {
        EXPECT_EQ(sheet.Alpha(68, along, 0.15f), 0) << along;
        EXPECT_EQ(sheet.Alpha(68, along, 0.85f), 0) << along;
        EXPECT_EQ(sheet.Alpha(68, 0.05f, along), 0) << along;
        EXPECT_EQ(sheet.Alpha(68, 0.95f, along), 0) << along;
    }
    EXPECT_GT(sheet.Alpha(68), 200);
}

// The ride construction window's special-piece bar is stretched from one
// region in three parts: 65 while straight track or a turn is built, 269
// while its special piece is. Both are fields across their whole width
// under the dark label (269 once was a spare symbol, stretched into a thin
// line with a knob that read as a slider through the label), and 269 is
// lit, so the player sees the bar's piece is the one being built.
TEST(UiData, TheSpecialPieceBarIsAFieldInBothItsLooks)
{
    UiSheetPixels sheet;
    ASSERT_TRUE(sheet.IsRead());
    for (const int region : {65, 269})
        for (const float along : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
            for (const float down : {0.35f, 0.5f, 0.65f})
                EXPECT_EQ(sheet.Alpha(region, along, down), 255) << region << " at " << along << ", " << down;
    const uint8_t* plain = sheet.Pixel(65);
    const uint8_t* lit = sheet.Pixel(269);
    EXPECT_EQ(plain[2], 255);
    EXPECT_LT(lit[2], plain[2] - 40) << "the lit field is warmer than the plain one";
    EXPECT_GT(lit[0], 200) << "and still light under a dark label";
    EXPECT_GT(lit[1], 180);
}

TEST(UiData, SheetsLoadAsPowerOfTwoPngs)
{
    // The engine's PNG reader takes sides of 64 to 2048 that are powers of two.
    for (const char* name : {"UI", "UIOther", "Font1", "FontOutlined", "Beams"}) {
        const auto [width, height] = PngSize(kData / (std::string(name) + ".png"));
        for (const int side : {width, height}) {
            EXPECT_GE(side, 64) << name;
            EXPECT_LE(side, 2048) << name;
            EXPECT_EQ(side & (side - 1), 0) << name;
        }
    }
}

TEST(UiData, FontsCoverTheGlyphLayoutWithOneLineHeight)
{
    std::vector<uigen::FontGlyph> glyphs;
    std::string error;
    ASSERT_TRUE(uigen::ParseGlyphLayout(ReadText(kSources / "ui" / "font_glyphs.txt"), "glyphs", glyphs, error)) << error;
    for (const char* name : {"Font1", "FontOutlined"}) {
        DataTexture font;
        LoadSheet(name, font);
        ASSERT_EQ(font.GetRegionCount(), glyphs.back().region + 1) << name;
        const float line = font.GetRegSourceHeight(16); // "A"
        EXPECT_GT(line, 10.0f) << name;
        for (int i = 0; i < font.GetRegionCount(); ++i) {
            EXPECT_EQ(font.GetRegSourceHeight(i), line) << name << " glyph " << i;
            EXPECT_GT(font.GetRegSourceWidth(i), 0.0f) << name << " glyph " << i;
        }
        // "W" (the stand-in for missing characters) is wider than "i".
        EXPECT_GT(font.GetRegSourceWidth(38), font.GetRegSourceWidth(50)) << name;
    }
}

// The category names label the research page's rows beside "Scenery and
// theming" (and name the ride picker's tabs): names, not sentences.
TEST(UiData, TheResearchCategoryNamesCarryNoFullStop)
{
    const std::string us = ReadText(kData / "HudText_US.mlt");
    DataMLT texts;
    ASSERT_TRUE(texts.Parse(us.data(), us.size()));
    for (const char* key : {"HELP_2080", "HELP_2081", "HELP_2082", "HELP_2083", "HELP_2084", "HELP_2085",
                            "HUD_FINANCE_SCENERY_AND_THEMEING"}) {
        const std::string text = texts.GetText(key);
        ASSERT_FALSE(text.empty()) << key;
        EXPECT_NE(text.back(), '.') << key << ": " << text;
    }
}

// Category k of the research page and of the ride picker's tabs is the
// core's ride category k, whose name the picker's window title shows (the
// game texts from 977 on): a row must name the rides its check chooses.
TEST(UiData, TheResearchCategoryNamesFollowTheRideCategories)
{
    const std::string us = ReadText(kData / "HudText_US.mlt");
    DataMLT texts;
    ASSERT_TRUE(texts.Parse(us.data(), us.size()));
    std::map<int, std::string> game;
    std::istringstream in(ReadText(kSources / "text" / "english.txt"));
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && tab > 0 && std::isdigit(static_cast<unsigned char>(line[0])))
            game[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (int k = 0; k < 6; ++k) {
        const std::string key = "HELP_" + std::to_string(2080 + k);
        EXPECT_EQ(lower(texts.GetText(key.c_str())), lower(game[977 + k])) << key;
    }
}

TEST(UiData, EveryLanguageHasATable)
{
    const std::string us = ReadText(kData / "HudText_US.mlt");
    for (const char* language : uigen::kTextTableLanguages)
        EXPECT_EQ(ReadText(kData / (std::string("HudText_") + language + ".mlt")), us) << language;
}

TEST(UiData, TextSourcesAreCheckedLineByLine)
{
    struct Case { const char* what; const char* source; bool ok; const char* table; };
    const Case cases[] = {
        {"plain", "HUD_A\tAlpha\nHUD_B\tBeta\n", true, "HUD_A|Alpha\r\nHUD_B|Beta\r\n"},
        {"comments and crlf", "# note\r\nHUD_A\tAlpha\r\n\nHUD_B\tBeta", true, "HUD_A|Alpha\r\nHUD_B|Beta\r\n"},
        {"one-byte text", "HUD_A\tA\nHUD_B\tBeta\n", false, ""},
        {"bar in text", "HUD_A\tA|B\nHUD_B\tBeta\n", false, ""},
        {"key twice", "HUD_A\tAlpha\nHUD_A\tBeta\n", false, ""},
        {"no tab", "HUD_A Alpha\nHUD_B\tBeta\n", false, ""},
        {"one text only", "HUD_A\tAlpha\n", false, ""},
    };
    for (const Case& c : cases) {
        std::string table, error;
        EXPECT_EQ(uigen::BuildTextTable(c.source, "texts", table, error), c.ok) << c.what;
        if (c.ok)
            EXPECT_EQ(table, c.table) << c.what;
        else
            EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(UiData, RegionLayoutsAreCheckedLineByLine)
{
    struct Case { const char* what; const char* source; bool ok; size_t count; };
    const Case cases[] = {
        {"single and range", "0 white\n150-152 face # moods\n", true, 4},
        {"argument with spaces", "3 symbol \xE2\x96\xB6\xE2\x96\xB6\n", true, 1},
        {"index twice", "1 white\n0-2 frame light\n", false, 0},
        {"beyond the table", "1024 white\n", false, 0},
        {"no kind", "5\n", false, 0},
        {"reversed range", "9-3 face\n", false, 0},
    };
    for (const Case& c : cases) {
        std::vector<uigen::RegionRole> roles;
        std::string error;
        EXPECT_EQ(uigen::ParseRegionLayout(c.source, "layout", roles, error), c.ok) << c.what;
        EXPECT_EQ(roles.size(), c.count) << c.what;
    }
    std::vector<uigen::RegionRole> roles;
    std::string error;
    ASSERT_TRUE(uigen::ParseRegionLayout("150-152 face\n", "layout", roles, error));
    EXPECT_EQ(roles[2].index, 152);
    EXPECT_EQ(roles[2].arg, "2"); // a range numbers its regions from 0

    std::vector<uigen::FontGlyph> glyphs;
    EXPECT_TRUE(uigen::ParseGlyphLayout("16 U+0041\n0 U+0030\n", "glyphs", glyphs, error));
    EXPECT_EQ(glyphs.front().codepoint, 0x30u);
    EXPECT_FALSE(uigen::ParseGlyphLayout("16 0041\n", "glyphs", glyphs, error));
    EXPECT_FALSE(uigen::ParseGlyphLayout("16 U+0041\n16 U+0042\n", "glyphs", glyphs, error));
}

// The slope buttons of the ride and path construction windows show the
// slope they build, in the regions those windows name: gentle down, level
// and gentle up at 100-102 (the path window too), steep at 172-173 and
// vertical at 223-224. (Level once showed a downward arrow and gentle down
// a spare symbol, a smiling face.) The date bar's forecast arrow, between
// today's weather and the next, once showed a question mark.
TEST(UiData, TheSlopeAndBankButtonsPointTheWayTheyBuild)
{
    std::vector<uigen::RegionRole> roles;
    std::string error;
    ASSERT_TRUE(uigen::ParseRegionLayout(ReadText(kSources / "ui" / "ui_regions.txt"), "ui_regions.txt", roles, error))
        << error;
    struct Case { int region; const char* symbol; };
    const Case cases[] = {
        {100, "\u2198"}, // gentle down
        {101, "\u2192"}, // level
        {102, "\u2197"}, // gentle up
        {172, "\u21D8"}, // steep down
        {173, "\u21D7"}, // steep up
        {223, "\u21D1"}, // vertical up
        {224, "\u21D3"}, // vertical down
        {118, "\u2191"}, // no bank: the roll row's middle button
        {119, "\u21BA"}, // bank left
        {120, "\u21BB"}, // bank right
        {52, "\u2192"},  // the forecast: today's weather, then the next
    };
    for (const Case& c : cases) {
        const auto role =
            std::find_if(roles.begin(), roles.end(), [&](const uigen::RegionRole& r) { return r.index == c.region; });
        ASSERT_NE(role, roles.end()) << c.region;
        EXPECT_EQ(role->kind, "symbol") << c.region;
        EXPECT_EQ(role->arg, c.symbol) << c.region;
    }
}

TEST(UiData, RegionFileCutsWhatItNames)
{
    // Two frames with a gap: the region between them covers the whole sheet,
    // as the reader fills indices that have no frame.
    const std::string plist = uigen::RegionPlist("T", 64, 32, {{0, 2, 4, 8, 16}, {2, 10, 0, 4, 4}});
    TiXmlDocument document;
    document.Parse(plist.c_str());
    DataTexture texture;
    texture.LoadRegions(document);
    ASSERT_EQ(texture.GetRegionCount(), 3);
    float corners[8];
    ASSERT_TRUE(texture.GetTexCoordsForReg(corners, 0));
    EXPECT_FLOAT_EQ(corners[0], 2.0f / 64);
    EXPECT_FLOAT_EQ(corners[1], 20.0f / 32);
    EXPECT_FLOAT_EQ(corners[6], 10.0f / 64);
    EXPECT_FLOAT_EQ(corners[7], 4.0f / 32);
    EXPECT_EQ(texture.GetRegSourceWidth(0), 8.0f);
    EXPECT_EQ(texture.GetRegSourceWidth(1), 64.0f);
}

TEST(UiData, SheetsAreDrawnTheSameEveryTime)
{
    const std::string font = std::string(QUARNBY_DEJAVU_DIR) + "/DejaVuSans.ttf";
    std::vector<uigen::RegionRole> roles;
    std::string error;
    ASSERT_TRUE(uigen::ParseRegionLayout(ReadText(kSources / "ui" / "ui_regions.txt"), "layout", roles, error));
    uigen::Sheet first, second;
    ASSERT_TRUE(uigen::DrawUISheet(roles, font, first, error)) << error;
    ASSERT_TRUE(uigen::DrawUISheet(roles, font, second, error)) << error;
    EXPECT_EQ(first.png, second.png);
    EXPECT_EQ(first.regionFile, second.regionFile);
    EXPECT_FALSE(uigen::DrawUISheet({{0, "sparkle", ""}}, font, first, error));
    EXPECT_NE(error.find("sparkle"), std::string::npos);
    EXPECT_FALSE(uigen::DrawUISheet({{0, "symbol", "\xEE\x80\x80"}}, font, first, error)); // U+E000
    EXPECT_NE(error.find("U+E000"), std::string::npos);
}
