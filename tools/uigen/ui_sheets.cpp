// The interface's texture sheets, drawn with Cairo: the "UI" sheet of frames,
// buttons, tabs, arrows, faces and icons, the "UIOther" sheet and "Beams".
// Pieces are drawn light and neutral: the screens tint them with their colours.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "tools/uigen/uigen.h"
#include "tools/uigen/uigen_cairo.h"

namespace uigen {
namespace {

// ---- sheet plumbing --------------------------------------------------------

// A Cairo font face on one font file, kept with its FreeType library.
class SymbolFont {
public:
    explicit SymbolFont(const std::string& path)
    {
        if (FT_Init_FreeType(&m_library) != 0)
            return;
        if (FT_New_Face(m_library, path.c_str(), 0, &m_face) != 0)
            return;
        m_cairoFace = cairo_ft_font_face_create_for_ft_face(m_face, 0);
    }
    ~SymbolFont()
    {
        if (m_cairoFace != nullptr)
            cairo_font_face_destroy(m_cairoFace);
        if (m_face != nullptr)
            FT_Done_Face(m_face);
        if (m_library != nullptr)
            FT_Done_FreeType(m_library);
    }
    SymbolFont(const SymbolFont&) = delete;
    SymbolFont& operator=(const SymbolFont&) = delete;
    cairo_font_face_t* Face() const { return m_cairoFace; }
    // The first character of text the font has no glyph for, or 0.
    uint32_t FirstMissing(const std::string& text) const
    {
        for (size_t i = 0; i < text.size();) {
            const auto lead = static_cast<uint8_t>(text[i]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            uint32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + k < text.size(); ++k)
                cp = (cp << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
            if (FT_Get_Char_Index(m_face, cp) == 0)
                return cp;
            i += static_cast<size_t>(length);
        }
        return 0;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    cairo_font_face_t* m_cairoFace = nullptr;
};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Grey(cairo_t* cr, double level, double alpha = 1.0) { cairo_set_source_rgba(cr, level, level, level, alpha); }

// ---- the pieces, each drawn into a square of side s at the origin ---------

void DrawFrame(cairo_t* cr, double s, const std::string& style)
{
    // Nine-slice frames: the rim and the rounded corners stay inside the outer
    // thirds, so the middle third stretches cleanly.
    // A glass frame is a plain one seen through: tinted dark, it dims what
    // lies behind it instead of hiding it.
    const bool glass = style == "glass";
    const double fill = style == "deep" ? 0.4 : style == "dark" ? 0.55 : style == "plain" || glass ? 1.0 : 0.92;
    RoundedRect(cr, 1, 1, s - 2, s - 2, s / 5);
    Grey(cr, fill, glass ? 0.5 : 1.0);
    cairo_fill_preserve(cr);
    Grey(cr, 0.3, glass ? 0.7 : 1.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (style != "plain" && !glass) {
        RoundedRect(cr, 4, 4, s - 8, s - 8, s / 7);
        Grey(cr, 1.0, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void DrawButton(cairo_t* cr, double s, const std::string& look)
{
    // Five looks: normal, down (pressed, darker and sunk), hover (brighter
    // rim), off (toggled off: flat and dim), disabled (faded).
    double top = 1.0, bottom = 0.8, rim = 0.35, alpha = 1.0, sink = 0.0;
    if (look == "down") { top = 0.7; bottom = 0.85; sink = 1.5; }
    else if (look == "hover") { rim = 0.95; }
    else if (look == "off") { top = 0.75; bottom = 0.75; rim = 0.5; }
    else if (look == "disabled") { alpha = 0.45; }
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top, top, top, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom, bottom, bottom, alpha);
    RoundedRect(cr, 1.5, 1.5 + sink, s - 3, s - 3 - sink, s / 5);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    Grey(cr, rim, alpha);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawTab(cairo_t* cr, double s, const std::string& state)
{
    // A tab: rounded above, open below; the chosen tab is full and bright.
    const double level = state == "on" ? 1.0 : 0.7;
    cairo_move_to(cr, 1, s);
    cairo_line_to(cr, 1, s / 4);
    cairo_arc(cr, 1 + s / 4, s / 4 + 1, s / 4, M_PI, 3 * M_PI / 2);
    cairo_arc(cr, s - 1 - s / 4, s / 4 + 1, s / 4, 3 * M_PI / 2, 2 * M_PI);
    cairo_line_to(cr, s - 1, s);
    cairo_close_path(cr);
    Grey(cr, level);
    cairo_fill_preserve(cr);
    Grey(cr, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawArrow(cairo_t* cr, double s, const std::string& direction)
{
    static const std::map<std::string, double> kTurns = {{"up", 0}, {"right", 0.5}, {"down", 1}, {"left", 1.5}};
    const auto turn = kTurns.find(direction);
    cairo_save(cr);
    cairo_translate(cr, s / 2, s / 2);
    cairo_rotate(cr, (turn != kTurns.end() ? turn->second : 0) * M_PI);
    cairo_move_to(cr, 0, -s * 0.38);
    cairo_line_to(cr, s * 0.36, s * 0.22);
    cairo_line_to(cr, -s * 0.36, s * 0.22);
    cairo_close_path(cr);
    Grey(cr, 1.0);
    cairo_fill_preserve(cr);
    Grey(cr, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The land height markers over a tile: a flat arrow, drawn narrow because
// the screen shows it two and a half times as wide as high.
void DrawMarker(cairo_t* cr, double s, const std::string& direction)
{
    const bool up = direction != "down";
    const double tip = up ? s * 0.08 : s * 0.92, base = up ? s * 0.92 : s * 0.08;
    cairo_move_to(cr, s / 2, tip);
    cairo_line_to(cr, s * 0.9, base);
    cairo_line_to(cr, s * 0.1, base);
    cairo_close_path(cr);
    Grey(cr, 1.0);
    cairo_fill_preserve(cr);
    Grey(cr, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawStepper(cairo_t* cr, double s, bool plus)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        Grey(cr, pass == 0 ? 0.25 : 1.0);
        cairo_set_line_width(cr, pass == 0 ? s * 0.24 : s * 0.14);
        cairo_move_to(cr, s * 0.22, s / 2);
        cairo_line_to(cr, s * 0.78, s / 2);
        if (plus) {
            cairo_move_to(cr, s / 2, s * 0.22);
            cairo_line_to(cr, s / 2, s * 0.78);
        }
        cairo_stroke(cr);
    }
}

void DrawTick(cairo_t* cr, double s, bool cross)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        Grey(cr, pass == 0 ? 0.2 : 1.0);
        cairo_set_line_width(cr, pass == 0 ? s * 0.22 : s * 0.12);
        if (cross) {
            cairo_move_to(cr, s * 0.25, s * 0.25);
            cairo_line_to(cr, s * 0.75, s * 0.75);
            cairo_move_to(cr, s * 0.75, s * 0.25);
            cairo_line_to(cr, s * 0.25, s * 0.75);
        } else {
            cairo_move_to(cr, s * 0.2, s * 0.52);
            cairo_line_to(cr, s * 0.42, s * 0.74);
            cairo_line_to(cr, s * 0.8, s * 0.26);
        }
        cairo_stroke(cr);
    }
}

void DrawLock(cairo_t* cr, double s)
{
    cairo_set_line_width(cr, s * 0.09);
    Grey(cr, 0.25);
    cairo_arc(cr, s / 2, s * 0.4, s * 0.17, M_PI, 2 * M_PI);
    cairo_line_to(cr, s * 0.67, s * 0.5);
    cairo_move_to(cr, s * 0.33, s * 0.5);
    cairo_line_to(cr, s * 0.33, s * 0.4);
    cairo_stroke(cr);
    RoundedRect(cr, s * 0.22, s * 0.48, s * 0.56, s * 0.38, s * 0.06);
    Grey(cr, 0.95);
    cairo_fill_preserve(cr);
    Grey(cr, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, s / 2, s * 0.64, s * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Mood faces: 0 is the happiest, the last the angriest; the mouth bends from
// a wide smile to a frown and the face turns from yellow to red.
void DrawFace(cairo_t* cr, double s, int mood, int moods)
{
    const double t = moods > 1 ? static_cast<double>(mood) / (moods - 1) : 0.0;
    cairo_arc(cr, s / 2, s / 2, s * 0.44, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.9 - 0.55 * t, 0.25 - 0.15 * t);
    cairo_fill_preserve(cr);
    Grey(cr, 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (const double x : {0.36, 0.64}) {
        cairo_arc(cr, s * x, s * 0.4, s * 0.05, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    const double bend = (0.5 - t) * s * 0.36;
    cairo_move_to(cr, s * 0.3, s * 0.66 - bend / 2);
    cairo_curve_to(cr, s * 0.4, s * 0.66 + bend / 2, s * 0.6, s * 0.66 + bend / 2, s * 0.7, s * 0.66 - bend / 2);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawBar(cairo_t* cr, double s, const std::string& part)
{
    // Bar segments: a rounded left end, a middle that tiles, a rounded right end.
    // A lit middle is the same band in a warm light with a darker rim along
    // its edges: a field that holds the choice being built, stretched whole
    // under its dark label.
    const double r = s * 0.3;
    const double left = part == "left" ? 1 : -r;
    const double right = part == "right" ? s - 1 : s + r;
    RoundedRect(cr, left, s / 2 - r, right - left, 2 * r, r);
    if (part != "lit") {
        Grey(cr, 1.0);
        cairo_fill(cr);
        return;
    }
    cairo_set_source_rgb(cr, 1.0, 0.88, 0.5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.75, 0.55, 0.15);
    cairo_set_line_width(cr, s * 0.06);
    for (const double y : {s / 2 - r + s * 0.03, s / 2 + r - s * 0.03}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, s, y);
    }
    cairo_stroke(cr);
}

// The footpath tool's picture: three paving slabs laid corner to corner
// up a diagonal, as a path runs across the park's tiles, each a white
// diamond with a dark rim, whole inside the region.
void DrawPaving(cairo_t* cr, double s)
{
    const double hw = s * 0.18;   // half a slab's width
    const double hh = s * 0.09;   // half its height
    for (int i = 0; i < 3; ++i) {
        const double x = s * 0.32 + i * hw;
        const double y = s * 0.7 - i * hh * 2.0;
        cairo_move_to(cr, x - hw, y);
        cairo_line_to(cr, x, y - hh);
        cairo_line_to(cr, x + hw, y);
        cairo_line_to(cr, x, y + hh);
        cairo_close_path(cr);
        Grey(cr, 1.0);
        cairo_fill_preserve(cr);
        Grey(cr, 0.2);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}

// A scenario group's badge, drawn white to take the group's colour: a
// rosette of sixteen scallops, lit from the top left, with a dark rim and
// the line of its inner disc.
void DrawBadge(cairo_t* cr, double s)
{
    constexpr int kScallops = 16;
    const double c = s / 2;
    for (int i = 0; i <= kScallops; ++i) {
        const double a = 2 * M_PI * i / kScallops - M_PI / 2;
        const double mid = a - M_PI / kScallops;
        const double x = c + s * 0.44 * std::cos(a);
        const double y = c + s * 0.44 * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_curve_to(cr, c + s * 0.5 * std::cos(mid - 0.08), c + s * 0.5 * std::sin(mid - 0.08),
                           c + s * 0.5 * std::cos(mid + 0.08), c + s * 0.5 * std::sin(mid + 0.08), x, y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_radial(s * 0.38, s * 0.34, s * 0.05, c, c, s * 0.5);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.62, 0.62, 0.62);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    Grey(cr, 0.15, 0.85);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, s * 0.31, 0, 2 * M_PI);
    Grey(cr, 0.3, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The bright device laid over a badge (drawn additively, so it lights the
// group's colour): a five-pointed star, or a crown for the last group.
void DrawEmblem(cairo_t* cr, double s, const std::string& device)
{
    const double c = s / 2;
    if (device == "crown") {
        const double w = s * 0.23;
        cairo_move_to(cr, c - w, c + s * 0.14);
        cairo_line_to(cr, c - w, c - s * 0.1);
        cairo_line_to(cr, c - w * 0.5, c + s * 0.01);
        cairo_line_to(cr, c, c - s * 0.16);
        cairo_line_to(cr, c + w * 0.5, c + s * 0.01);
        cairo_line_to(cr, c + w, c - s * 0.1);
        cairo_line_to(cr, c + w, c + s * 0.14);
        cairo_close_path(cr);
    } else {
        for (int i = 0; i < 10; ++i) {
            const double a = M_PI * i / 5 - M_PI / 2;
            const double r = (i % 2 == 0 ? 0.25 : 0.1) * s;
            if (i == 0)
                cairo_move_to(cr, c + r * std::cos(a), c + s * 0.02 + r * std::sin(a));
            else
                cairo_line_to(cr, c + r * std::cos(a), c + s * 0.02 + r * std::sin(a));
        }
        cairo_close_path(cr);
    }
    Grey(cr, 1.0, 0.9);
    cairo_fill(cr);
    // A faint gleam along the rosette's upper left.
    cairo_arc(cr, c, c, s * 0.38, M_PI * 1.05, M_PI * 1.45);
    Grey(cr, 1.0, 0.35);
    cairo_set_line_width(cr, s * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void DrawSymbol(cairo_t* cr, double s, cairo_font_face_t* face, const std::string& symbol, bool disc)
{
    if (disc) {
        // Award rosettes and similar badges: a ringed disc behind the symbol.
        cairo_arc(cr, s / 2, s / 2, s * 0.45, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.95, 0.8, 0.3);
        cairo_fill_preserve(cr);
        Grey(cr, 0.3);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A dark rim around a white symbol keeps it readable on any tint.
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    double size = s * (disc ? 0.5 : 0.72);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, symbol.c_str(), &ext);
    // Runs of several symbols (the fast-forward arrows) shrink to fit.
    const double room = s * (disc ? 0.7 : 0.88);
    if (ext.width > room) {
        size *= room / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, symbol.c_str(), &ext);
    }
    cairo_move_to(cr, (s - ext.width) / 2 - ext.x_bearing, (s - ext.height) / 2 - ext.y_bearing);
    cairo_text_path(cr, symbol.c_str());
    Grey(cr, 0.2);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    Grey(cr, 1.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Symbols for regions that the layout leaves to us, one per index.
const char* const kSpareSymbols[] = {
    "\u2605", "\u2600", "\u2601", "\u2602", "\u2603", "\u2660", "\u2663", "\u2665", "\u2666", "\u266A",
    "\u266B", "\u2691", "\u2699", "\u26A0", "\u26A1", "\u2708", "\u2709", "\u270E", "\u2702", "\u260E",
    "\u263A", "\u2639", "\u2302", "\u2693", "\u2696", "\u2668", "\u2615", "\u263C", "\u2618", "\u2740",
    "\u273F", "\u2744", "\u2690", "\u2654", "\u2658", "\u265C", "\u2690", "\u267B", "\u2622", "\u2624",
};

// Badges of the award types, taken in turn by numbered award regions.
const char* const kAwardSymbols[] = {
    "\u2605", "\u263A", "\u2665", "\u273F", "\u2699", "\u266B", "\u2615", "\u2708", "\u2691",
    "\u2663", "\u2693", "\u2602", "\u265B", "\u2696", "\u267B", "\u2618", "\u2600", "\u2744",
};

bool DrawRole(cairo_t* cr, double s, const RegionRole& role, const SymbolFont& font, std::string& error)
{
    cairo_font_face_t* face = font.Face();
    const std::string& k = role.kind;
    if (k == "white") {
        Grey(cr, 1.0);
        cairo_rectangle(cr, 0, 0, s, s);
        cairo_fill(cr);
    } else if (k == "swatch") {
        RoundedRect(cr, 2, 2, s - 4, s - 4, s / 6);
        Grey(cr, 1.0);
        cairo_fill_preserve(cr);
        Grey(cr, 0.2, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (k == "frame") {
        DrawFrame(cr, s, role.arg);
    } else if (k == "button") {
        DrawButton(cr, s, role.arg);
    } else if (k == "tab") {
        DrawTab(cr, s, role.arg);
    } else if (k == "arrow") {
        DrawArrow(cr, s, role.arg);
    } else if (k == "marker") {
        DrawMarker(cr, s, role.arg);
    } else if (k == "shade") {
        // A list's scroll hint, stretched along the list's edge: a shadow
        // darkest at the bottom edge, fading out upwards, the same at every
        // width it is stretched to.
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, s, 0, 0);
        cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, 0.7);
        cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0.0);
        cairo_rectangle(cr, 0, 0, s, s);
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
    } else if (k == "plus" || k == "minus") {
        DrawStepper(cr, s, k == "plus");
    } else if (k == "tick" || k == "cross") {
        DrawTick(cr, s, k == "cross");
    } else if (k == "lock") {
        DrawLock(cr, s);
    } else if (k == "paving") {
        DrawPaving(cr, s);
    } else if (k == "badge") {
        DrawBadge(cr, s);
    } else if (k == "emblem") {
        if (role.arg != "star" && role.arg != "crown") {
            error = "region " + std::to_string(role.index) + ": an emblem is a star or a crown";
            return false;
        }
        DrawEmblem(cr, s, role.arg);
    } else if (k == "face") {
        const int mood = std::atoi(role.arg.c_str());
        DrawFace(cr, s, mood, 13);
    } else if (k == "bar") {
        DrawBar(cr, s, role.arg);
    } else if (k == "ring" || k == "dot") {
        cairo_arc(cr, s / 2, s / 2, k == "ring" ? s * 0.38 : s * 0.25, 0, 2 * M_PI);
        Grey(cr, 1.0);
        if (k == "ring") {
            cairo_set_line_width(cr, s * 0.12);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    } else if (k == "symbol" || k == "award") {
        std::string symbol = role.arg;
        if (k == "award" && !symbol.empty() && symbol.find_first_not_of("0123456789") == std::string::npos)
            symbol = kAwardSymbols[std::strtoul(symbol.c_str(), nullptr, 10) % std::size(kAwardSymbols)];
        if (const uint32_t missing = font.FirstMissing(symbol); missing != 0 || symbol.empty()) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(missing));
            error = "region " + std::to_string(role.index) + ": the symbol font has no glyph for " + code;
            return false;
        }
        DrawSymbol(cr, s, face, symbol, k == "award");
    } else {
        error = "unknown region kind \"" + k + "\" for region " + std::to_string(role.index);
        return false;
    }
    return true;
}

// Cells of the UI sheet: every region is 45 x 45 pixels (equal thirds for the
// nine-slice frames) in a 48-pixel cell, so that filtering never reaches a
// neighbour.
constexpr int kCell = 48;
constexpr int kRegionSide = 45;
constexpr int kUISheetSide = 1024;

bool Trim(const std::string& line, std::string& out)
{
    const size_t hash = line.find('#');
    out = line.substr(0, hash);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\r'))
        out.pop_back();
    size_t start = 0;
    while (start < out.size() && (out[start] == ' ' || out[start] == '\t'))
        ++start;
    out.erase(0, start);
    return !out.empty();
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool SurfacePng(cairo_surface_t* surface, std::vector<uint8_t>& png, std::string& error)
{
    png.clear();
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png_stream(surface, AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
        error = "cannot encode the sheet as PNG";
        return false;
    }
    return true;
}

} // namespace

bool FinishSheet(cairo_surface_t* surface, const char* name, const std::vector<SheetRegion>& regions, Sheet& sheet,
                 std::string& error)
{
    sheet.width = cairo_image_surface_get_width(surface);
    sheet.height = cairo_image_surface_get_height(surface);
    const bool ok = SurfacePng(surface, sheet.png, error);
    cairo_surface_destroy(surface);
    sheet.regionFile = name != nullptr ? RegionPlist(name, sheet.width, sheet.height, regions) : std::string();
    return ok;
}

std::string RegionPlist(const std::string& name, int width, int height, const std::vector<SheetRegion>& regions)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const SheetRegion& r : regions) {
        out << "    <key>" << name << '_' << r.index << ".png</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << r.x << ',' << r.y << "},{" << r.w << ',' << r.h << "}}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>sourceSize</key><string>{" << r.w << ',' << r.h << "}</string>\n"
            << "    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>size</key><string>{" << width << ',' << height << "}</string>\n"
        << "    <key>textureFileName</key><string>" << name << ".png</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

bool ParseRegionLayout(const std::string& content, const std::string& path, std::vector<RegionRole>& roles,
                       std::string& error)
{
    roles.clear();
    std::vector<RegionRole> read;
    std::istringstream in(content);
    std::string raw;
    std::map<int, int> seen;
    for (int lineNumber = 1; std::getline(in, raw); ++lineNumber) {
        std::string line;
        if (!Trim(raw, line))
            continue;
        std::istringstream fields(line);
        std::string range, kind, arg;
        fields >> range >> kind;
        std::getline(fields >> std::ws, arg);
        char* end = nullptr;
        const long first = std::strtol(range.c_str(), &end, 10);
        long last = first;
        if (*end == '-')
            last = std::strtol(end + 1, &end, 10);
        if (range.empty() || *end != '\0' || kind.empty() || first < 0 || last < first || last > 1023) {
            error = path + ":" + std::to_string(lineNumber) + ": expected \"INDEX KIND [ARG]\" with an index 0-1023";
            return false;
        }
        for (long i = first; i <= last; ++i) {
            if (!seen.emplace(static_cast<int>(i), lineNumber).second) {
                error = path + ":" + std::to_string(lineNumber) + ": region " + std::to_string(i) + " given twice";
                return false;
            }
            const std::string a = !arg.empty() || first == last ? arg : std::to_string(i - first);
            read.push_back({static_cast<int>(i), kind, a});
        }
    }
    std::sort(read.begin(), read.end(), [](const RegionRole& a, const RegionRole& b) { return a.index < b.index; });
    roles = std::move(read);
    return true;
}

bool DrawUISheet(const std::vector<RegionRole>& roles, const std::string& symbolFont, Sheet& sheet, std::string& error)
{
    const SymbolFont font(symbolFont);
    if (font.Face() == nullptr) {
        error = "cannot open the font " + symbolFont;
        return false;
    }
    const int count = roles.empty() ? 0 : roles.back().index + 1;
    const int perRow = kUISheetSide / kCell;
    if (count > perRow * perRow) {
        error = "too many regions for one sheet";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kUISheetSide, kUISheetSide);
    cairo_t* cr = cairo_create(surface);
    std::vector<SheetRegion> regions;
    size_t next = 0;
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        RegionRole role{i, "symbol", kSpareSymbols[i % std::size(kSpareSymbols)]};
        if (next < roles.size() && roles[next].index == i)
            role = roles[next++];
        const SheetRegion r{i, (i % perRow) * kCell + 1, (i / perRow) * kCell + 1, kRegionSide, kRegionSide};
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        cairo_translate(cr, r.x, r.y);
        ok = DrawRole(cr, kRegionSide, role, font, error);
        cairo_restore(cr);
        regions.push_back(r);
    }
    cairo_destroy(cr);
    return FinishSheet(surface, "UI", regions, sheet, error) && ok;
}

namespace {
// Text centred in a w x h box at the origin, its cap height a share of h.
void BoxText(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double w, double h, double share)
{
    if (face == nullptr)
        return;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, h * share);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.width > w * 0.9) {
        cairo_set_font_size(cr, h * share * w * 0.9 / ext.width);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// The game's name on a red ribbon, filling a w x h box at (x, y).
void NameRibbon(cairo_t* cr, cairo_font_face_t* face, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const double inset = h * 0.08;
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) * 0.4);
    cairo_set_source_rgb(cr, 0.85, 0.35, 0.2);
    cairo_fill_preserve(cr);
    Grey(cr, 0.15);
    cairo_set_line_width(cr, h * 0.04);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1.0, 0.95, 0.8);
    BoxText(cr, face, "Quarnby", w, h, 0.5);
    cairo_restore(cr);
}

// A row of bunting: triangular flags in turn red, yellow, blue and green on
// a sagging string, in a w x h box at (x, y).
void Bunting(cairo_t* cr, double x, double y, double w, double h, int flags)
{
    static constexpr double kColours[4][3] = {{0.9, 0.3, 0.25}, {1.0, 0.8, 0.2}, {0.3, 0.5, 0.9}, {0.35, 0.7, 0.3}};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    const double sag = h * 0.25;
    const auto stringY = [&](double at) { return h * 0.1 + sag * 4.0 * (at / w) * (1.0 - at / w); };
    Grey(cr, 0.3);
    cairo_set_line_width(cr, std::max(1.0, h * 0.04));
    cairo_move_to(cr, 0, stringY(0));
    for (int i = 1; i <= 20; ++i)
        cairo_line_to(cr, w * i / 20.0, stringY(w * i / 20.0));
    cairo_stroke(cr);
    const double step = w / flags;
    for (int i = 0; i < flags; ++i) {
        const double left = step * (i + 0.1);
        const double right = step * (i + 0.9);
        const double middle = (left + right) / 2;
        cairo_move_to(cr, left, stringY(left));
        cairo_line_to(cr, right, stringY(right));
        cairo_line_to(cr, middle, stringY(middle) + h * 0.55);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, kColours[i % 4][0], kColours[i % 4][1], kColours[i % 4][2]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A hill under a sky, the ground in the given colour: the pack buttons' scene.
void HillScene(cairo_t* cr, double w, double h, double r, double g, double b)
{
    RoundedRect(cr, 1, 1, w - 2, h - 2, 8);
    cairo_set_source_rgb(cr, 0.55, 0.78, 0.95);
    cairo_fill(cr);
    cairo_move_to(cr, 1, h * 0.75);
    cairo_curve_to(cr, w * 0.3, h * 0.35, w * 0.55, h * 0.45, w - 1, h * 0.7);
    cairo_line_to(cr, w - 1, h - 9);
    cairo_arc(cr, w - 9, h - 9, 8, 0, M_PI / 2);
    cairo_line_to(cr, 9, h - 1);
    cairo_arc(cr, 9, h - 9, 8, M_PI / 2, M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer)
{
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double px = cx + radius * std::cos(angle);
        const double py = cy + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.85, 0.2);
    cairo_fill_preserve(cr);
    Grey(cr, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
} // namespace

bool DrawUIOtherSheet(const std::string& symbolFont, Sheet& sheet, std::string& error)
{
    const SymbolFont font(symbolFont);
    if (font.Face() == nullptr) {
        error = "cannot open the font " + symbolFont;
        return false;
    }
    constexpr int kWidth = 1024;
    constexpr int kHeight = 512;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    const std::vector<SheetRegion> regions = {
        {0, 1, 1, 30, 30},       {1, 33, 1, 222, 94},     {2, 257, 1, 94, 94},     {3, 1, 257, 254, 254},
        {4, 257, 257, 120, 120}, {5, 513, 1, 120, 120},   {6, 641, 1, 250, 50},    {10, 513, 129, 106, 50},
        {11, 641, 129, 106, 50}, {12, 769, 129, 106, 50}, {18, 513, 193, 152, 76}, {19, 673, 193, 80, 18},
        {22, 761, 193, 32, 32},  {23, 801, 193, 80, 40},  {24, 513, 281, 128, 64},
    };
    // 0: white, for plain tinted quads.
    Grey(cr, 1.0);
    cairo_rectangle(cr, 1, 1, 30, 30);
    cairo_fill(cr);
    // 1: the menu's top-left corner piece, drawn white for its tint: a band
    // along the top that sweeps down the left side, with a darker rim.
    cairo_save(cr);
    cairo_translate(cr, 33, 1);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 222, 0);
    cairo_line_to(cr, 222, 30);
    cairo_curve_to(cr, 140, 34, 70, 50, 40, 94);
    cairo_line_to(cr, 0, 94);
    cairo_close_path(cr);
    Grey(cr, 1.0);
    cairo_fill_preserve(cr);
    Grey(cr, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    // 2: the menu's bottom-right corner piece: a quarter disc in the corner
    // with a rim.
    cairo_save(cr);
    cairo_translate(cr, 257, 1);
    cairo_move_to(cr, 94, 94);
    cairo_line_to(cr, 94, 10);
    cairo_arc_negative(cr, 94, 94, 84, -M_PI / 2, M_PI);
    cairo_close_path(cr);
    Grey(cr, 1.0);
    cairo_fill_preserve(cr);
    Grey(cr, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    // 3: the loading backdrop: sky over green hills, stretched to the screen.
    cairo_save(cr);
    cairo_translate(cr, 1, 257);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 254);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.8, 0.9, 1.0);
    cairo_rectangle(cr, 0, 0, 254, 254);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_move_to(cr, 0, 170);
    cairo_curve_to(cr, 60, 130, 120, 200, 254, 150);
    cairo_line_to(cr, 254, 254);
    cairo_line_to(cr, 0, 254);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.3, 0.6, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // 4: the spinner, white for its tint (black while loading, red while
    // saving): twelve spokes fading round the ring.
    cairo_save(cr);
    cairo_translate(cr, 257 + 60, 257 + 60);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    for (int i = 0; i < 12; ++i) {
        Grey(cr, 1.0, 0.2 + 0.8 * i / 11.0);
        cairo_move_to(cr, 0, -28);
        cairo_line_to(cr, 0, -50);
        cairo_stroke(cr);
        cairo_rotate(cr, M_PI / 6);
    }
    cairo_restore(cr);
    // 5: the spinner's rim: a thin ring round the spokes.
    cairo_save(cr);
    cairo_translate(cr, 513 + 60, 1 + 60);
    Grey(cr, 1.0);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 0, 0, 56, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    // 6: the busy picture's banner, 18 the menu's logo and 23 the credits'
    // heading: the game's name on its ribbon.
    NameRibbon(cr, font.Face(), 641, 1, 250, 50);
    NameRibbon(cr, font.Face(), 513, 193, 152, 76);
    NameRibbon(cr, font.Face(), 801, 193, 80, 40);
    // 10: the first pack's button: a green hill with a flag and a star.
    cairo_save(cr);
    cairo_translate(cr, 513, 129);
    HillScene(cr, 106, 50, 0.35, 0.65, 0.3);
    Grey(cr, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 46, 26);
    cairo_line_to(cr, 46, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 46, 6);
    cairo_line_to(cr, 62, 11);
    cairo_line_to(cr, 46, 16);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.9, 0.3, 0.25);
    cairo_fill(cr);
    Star(cr, 84, 16, 9);
    cairo_restore(cr);
    // 11: the second pack's button: a sandy hill with a looping track and two stars.
    cairo_save(cr);
    cairo_translate(cr, 641, 129);
    HillScene(cr, 106, 50, 0.85, 0.7, 0.4);
    cairo_set_source_rgb(cr, 0.8, 0.2, 0.2);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 30, 40, 40, 30, 44, 22);
    cairo_arc(cr, 52, 20, 8, M_PI, 3 * M_PI);
    cairo_curve_to(cr, 64, 30, 72, 40, 92, 40);
    cairo_stroke(cr);
    Star(cr, 20, 13, 7);
    Star(cr, 86, 13, 7);
    cairo_restore(cr);
    // 12: the tools toggle: a spanner crossed with a pencil on a light plate.
    cairo_save(cr);
    cairo_translate(cr, 769, 129);
    RoundedRect(cr, 1, 1, 104, 48, 8);
    Grey(cr, 0.9);
    cairo_fill(cr);
    cairo_translate(cr, 53, 25);
    cairo_save(cr);
    cairo_rotate(cr, -M_PI / 5);
    Grey(cr, 0.45);
    cairo_rectangle(cr, -22, -3, 36, 6);
    cairo_fill(cr);
    cairo_arc(cr, 20, 0, 8, 0, 2 * M_PI);
    cairo_fill(cr);
    Grey(cr, 0.9);
    cairo_rectangle(cr, 18, -3, 12, 6);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rotate(cr, M_PI / 5);
    cairo_set_source_rgb(cr, 1.0, 0.75, 0.2);
    cairo_rectangle(cr, -20, -4, 30, 8);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.7);
    cairo_move_to(cr, 10, -4);
    cairo_line_to(cr, 20, 0);
    cairo_line_to(cr, 10, 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // 19: a line of bunting between the credits' blocks; 24: the busy
    // picture's top, a deeper swag of it.
    Bunting(cr, 673, 193, 80, 18, 6);
    Bunting(cr, 513, 281, 128, 64, 7);
    // 22: a star badge.
    cairo_save(cr);
    Star(cr, 761 + 16, 193 + 17, 14);
    cairo_restore(cr);
    cairo_destroy(cr);
    return FinishSheet(surface, "UIOther", regions, sheet, error);
}

bool DrawBeamsSheet(Sheet& sheet, std::string& error)
{
    // 64 x 64, cut by the HUD into two rows: a solid line with soft edges
    // above, the same line in dashes below (it tiles along the beam).
    constexpr int kSide = 64;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    for (int row = 0; row < 2; ++row) {
        cairo_pattern_t* edge = cairo_pattern_create_linear(0, row * 32, 0, row * 32 + 32);
        cairo_pattern_add_color_stop_rgba(edge, 0.0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(edge, 0.3, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(edge, 0.7, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(edge, 1.0, 1, 1, 1, 0);
        cairo_set_source(cr, edge);
        if (row == 0)
            cairo_rectangle(cr, 0, 0, kSide, 32);
        else
            cairo_rectangle(cr, 8, 32, 48, 32);
        cairo_fill(cr);
        cairo_pattern_destroy(edge);
    }
    cairo_destroy(cr);
    return FinishSheet(surface, nullptr, {}, sheet, error);
}

} // namespace uigen
