// The interface's own data: texture sheets with their region files, the two
// fonts, and the HUD text tables. Every routine here is deterministic: the
// same sources and fonts give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace uigen {

// One cut of a sheet: region index and its rectangle in pixels, y from the
// sheet's first row. The region stands for a source of the same size.
struct SheetRegion {
    int index = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

// A finished sheet: PNG bytes and the region file in the property-list form
// (empty when the engine cuts the texture itself).
struct Sheet {
    int width = 0, height = 0;
    std::vector<uint8_t> png;
    std::string regionFile;
};

// The region file of a sheet; frame keys are "NAME_INDEX.png".
std::string RegionPlist(const std::string& name, int width, int height, const std::vector<SheetRegion>& regions);

// ---- the "UI" sheet ------------------------------------------------------

// What a region of the UI sheet shows: a kind from the layout source and its
// argument (a look, a direction, a mood, a symbol).
struct RegionRole {
    int index = 0;
    std::string kind;
    std::string arg;
};

// data/ui/ui_regions.txt: "INDEX KIND [ARG]" or "FIRST-LAST KIND [ARG]" lines;
// '#' starts a comment. A range repeats its kind with the running number
// (from 0) as argument when none is given.
bool ParseRegionLayout(const std::string& content, const std::string& path, std::vector<RegionRole>& roles,
                       std::string& error);
// Every region 0 to the highest listed one; unlisted ones get a symbol of
// their own so that no index is ever empty.
bool DrawUISheet(const std::vector<RegionRole>& roles, const std::string& symbolFont, Sheet& sheet, std::string& error);
// "UIOther": 0 white, 1 and 2 the main menu's corner pieces, 3 the loading
// backdrop, 4 the spinner and saving badge, 5 its rim, 6 the busy banner,
// 10 and 11 the pack buttons, 12 the tools toggle, 18 the menu's logo, 19,
// 22 and 23 the credits' pictures, 24 the busy picture's top.
bool DrawUIOtherSheet(const std::string& symbolFont, Sheet& sheet, std::string& error);
// "Beams": two rows the HUD cuts itself, a solid line above a dotted one.
bool DrawBeamsSheet(Sheet& sheet, std::string& error);

// ---- fonts ----------------------------------------------------------------

// Glyph region and the character drawn in it (data/ui/font_glyphs.txt,
// "REGION U+XXXX" lines).
struct FontGlyph {
    int region = 0;
    uint32_t codepoint = 0;
};
bool ParseGlyphLayout(const std::string& content, const std::string& path, std::vector<FontGlyph>& glyphs,
                      std::string& error);
// A font sheet: every region from 0 to the highest glyph, each as wide as
// its character's advance and as high as the line; regions without a
// character are narrow blanks. Outlined fonts get a dark rim of two pixels.
bool DrawFont(const std::string& fontPath, int pixelSize, bool outlined, const std::vector<FontGlyph>& glyphs,
              Sheet& sheet, std::string& error);

// ---- texts ----------------------------------------------------------------

// data/hud/HudText_US.txt ("KEY<TAB>text" lines) to a text table: "KEY|text"
// lines ending in CR LF. Refuses texts the table reader would lose (shorter
// than two bytes) or cut ('|', CR), and keys given twice.
bool BuildTextTable(const std::string& content, const std::string& path, std::string& table, std::string& error);

// The language codes a text table is written for ("HudText_%s.mlt").
extern const char* const kTextTableLanguages[7];

} // namespace uigen
