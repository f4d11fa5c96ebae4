// uigen: makes the interface's own data from the sources in data/ui and
// data/hud and the DejaVu fonts.
//
//   uigen SOURCEDIR FONTDIR OUTDIR
//
// Writes into OUTDIR the textures "UI", "UIOther", "Font1", "FontOutlined"
// (each a PNG with its region file) and "Beams", the animation set
// "HudObjectAnim.xml" and the text tables "HudText_%s.mlt" (every language a
// copy of US English until translated). A bad source stops the tool with a
// message naming the file and line, before anything is written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/tool_files.h"
#include "tools/uigen/uigen.h"

namespace {

constexpr int kFontPixelSize = 16;

struct Output {
    std::string name;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

void AddSheet(std::vector<Output>& outputs, const std::string& name, const uigen::Sheet& sheet)
{
    outputs.push_back({name + ".png", sheet.png});
    if (!sheet.regionFile.empty())
        outputs.push_back({name + ".xml", Bytes(sheet.regionFile)});
}

bool Read(const std::string& path, std::string& content)
{
    if (ToolFileRead(path, content))
        return true;
    std::fprintf(stderr, "uigen: cannot read %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: uigen SOURCEDIR FONTDIR OUTDIR\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path fonts = argv[2];
    const std::filesystem::path outDir = argv[3];
    const std::string regular = (fonts / "DejaVuSans.ttf").string();
    const std::string bold = (fonts / "DejaVuSans-Bold.ttf").string();

    const std::string layoutPath = (source / "ui" / "ui_regions.txt").string();
    const std::string glyphsPath = (source / "ui" / "font_glyphs.txt").string();
    const std::string textsPath = (source / "hud" / "HudText_US.txt").string();
    const std::string animPath = (source / "hud" / "HudObjectAnim.xml").string();
    std::string layoutText, glyphsText, textsText, animText;
    if (!Read(layoutPath, layoutText) || !Read(glyphsPath, glyphsText) || !Read(textsPath, textsText) ||
        !Read(animPath, animText))
        return 1;

    std::vector<uigen::RegionRole> roles;
    std::vector<uigen::FontGlyph> glyphs;
    std::string table;
    uigen::Sheet ui, other, font, outlined, beams;
    std::string error;
    if (!uigen::ParseRegionLayout(layoutText, layoutPath, roles, error) ||
        !uigen::ParseGlyphLayout(glyphsText, glyphsPath, glyphs, error) ||
        !uigen::BuildTextTable(textsText, textsPath, table, error) ||
        !uigen::DrawUISheet(roles, regular, ui, error) || !uigen::DrawUIOtherSheet(bold, other, error) ||
        !uigen::DrawFont(regular, kFontPixelSize, false, glyphs, font, error) ||
        !uigen::DrawFont(bold, kFontPixelSize, true, glyphs, outlined, error) || !uigen::DrawBeamsSheet(beams, error)) {
        std::fprintf(stderr, "uigen: %s\n", error.c_str());
        return 1;
    }

    std::vector<Output> outputs;
    AddSheet(outputs, "UI", ui);
    AddSheet(outputs, "UIOther", other);
    AddSheet(outputs, "Font1", font);
    AddSheet(outputs, "FontOutlined", outlined);
    AddSheet(outputs, "Beams", beams);
    outputs.push_back({"HudObjectAnim.xml", Bytes(animText)});
    // Only US English has a source so far: every language's table is a copy.
    for (const char* language : uigen::kTextTableLanguages)
        outputs.push_back({std::string("HudText_") + language + ".mlt", Bytes(table)});

    std::error_code dirError;
    std::filesystem::create_directories(outDir, dirError);
    for (const Output& output : outputs) {
        const std::string path = (outDir / output.name).string();
        if (!ToolFileWrite(path, output.bytes)) {
            std::fprintf(stderr, "uigen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
