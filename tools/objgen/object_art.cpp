// Images of object definitions: palette images, empty images and shapes
// (shaded boxes and flat polygons in map units) drawn by the sprite
// generator's rasteriser, optionally repeated for the four view directions.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/rides/ride_object.h"
#include "core/rides/track_tables.h"
#include "draw/car_pose.h"
#include "draw/palette.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/person_model.h"
#include "tools/spritegen/raster.h"
#include "tools/spritegen/sculpt.h"

namespace {

using nlohmann::json;

// One quarter turn of a point of the tile: (x, y) -> (y, 32 - x).
void Rotate(double* x, double* y, int turns)
{
    for (int i = 0; i < (turns & 3); i++) {
        const double oldX = *x;
        *x = *y;
        *y = 32 - oldX;
    }
}

// A 12-shade ramp: a colour number 0-31 or "remap" (the primary remap range).
bool Ramp(const json& colour, const uint8_t** ramp, std::string* error)
{
    if (colour.is_string() && colour.get<std::string>() == "remap") {
        *ramp = RemapRamp();
        return true;
    }
    if (colour.is_number_integer()) {
        const int c = colour.get<int>();
        if (c >= 0 && c < kColourCount) {
            *ramp = ColourRamp(c);
            return true;
        }
    }
    *error = "a colour is neither 0-31 nor \"remap\"";
    return false;
}

bool DrawShape(Raster& raster, const json& shape, int turns, std::string* error)
{
    const uint8_t* ramp = nullptr;
    if (!Ramp(shape.at("colour"), &ramp, error))
        return false;
    if (shape.contains("box")) {
        const std::vector<double> b = shape.at("box").get<std::vector<double>>();
        if (b.size() != 6) {
            *error = "a box needs 6 numbers: x0, y0, z0, x1, y1, z1";
            return false;
        }
        double x0 = b[0], y0 = b[1], x1 = b[3], y1 = b[4];
        Rotate(&x0, &y0, turns);
        Rotate(&x1, &y1, turns);
        raster.Box(std::min(x0, x1), std::min(y0, y1), b[2], std::max(x0, x1), std::max(y0, y1), b[5], ramp);
        return true;
    }
    if (shape.contains("polygon")) {
        std::vector<Point3> points;
        for (const json& p : shape.at("polygon")) {
            const std::vector<double> v = p.get<std::vector<double>>();
            if (v.size() != 3) {
                *error = "a polygon point needs 3 numbers";
                return false;
            }
            Point3 point{v[0], v[1], v[2]};
            Rotate(&point.x, &point.y, turns);
            points.push_back(point);
        }
        const int shade = shape.value("shade", 6);
        if (shade < 0 || shade >= kRemapShades) {
            *error = "a polygon's shade is not 0-11";
            return false;
        }
        raster.FillPolygon(points, ramp[shade]);
        return true;
    }
    *error = "a shape is neither a box nor a polygon";
    return false;
}

bool DrawShapes(const json& shapes, int turns, SpriteImage* out, std::string* error)
{
    Raster raster;
    for (const json& shape : shapes)
        if (!DrawShape(raster, shape, turns, error))
            return false;
    *out = raster.ToSprite();
    return true;
}

bool PaletteImage(const json& palette, SpriteImage* out, std::string* error)
{
    const int first = palette.at("first").get<int>();
    if (first < 0 || first >= kPaletteSize) {
        *error = "a palette image must stay within indices 0-255";
        return false;
    }
    std::vector<std::array<uint8_t, 3>> entries; // blue, green, red
    if (palette.contains("colours")) {
        for (const json& colour : palette.at("colours")) {
            const std::vector<int> rgb = colour.get<std::vector<int>>();
            if (rgb.size() != 3 || std::any_of(rgb.begin(), rgb.end(), [](int v) { return v < 0 || v > 255; })) {
                *error = "a palette colour needs 3 values 0-255 (red, green, blue)";
                return false;
            }
            entries.push_back({static_cast<uint8_t>(rgb[2]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[0])});
        }
    } else {
        // The colours of our own palette at those indices.
        const int count = palette.at("count").get<int>();
        for (int i = 0; i < count && first + i < kPaletteSize; i++) {
            const uint8_t* rgb = g_aBuiltinPalette[first + i];
            entries.push_back({rgb[2], rgb[1], rgb[0]});
        }
    }
    const int count = static_cast<int>(entries.size());
    if (count <= 0 || first + count > kPaletteSize) {
        *error = "a palette image must stay within indices 0-255";
        return false;
    }
    std::vector<uint8_t> raw(3 * entries.size());
    for (size_t i = 0; i < entries.size(); i++)
        std::copy(entries[i].begin(), entries[i].end(), raw.begin() + 3 * i);
    *out = SpriteImagePalette(reinterpret_cast<const uint8_t(*)[3]>(raw.data()), first, count);
    return true;
}

constexpr double kPi = 3.14159265358979323846;

// Hands or blades turning about a centre in a level plane: count images,
// image i turned i / count of a full turn clockwise as the views show it
// (12 o'clock points up the screen).
bool DrawHands(const json& desc, std::vector<SpriteImage>* out, std::string* error)
{
    const int count = desc.at("count").get<int>();
    const std::vector<double> centre = desc.at("centre").get<std::vector<double>>();
    if (count < 1 || count > 256 || centre.size() != 3) {
        *error = "\"hands\" needs a count of 1-256 and a centre x, y, z";
        return false;
    }
    const uint8_t* ramp = nullptr;
    if (!Ramp(desc.at("colour"), &ramp, error))
        return false;
    const double length = desc.value("length", 10.0);
    const double width = desc.value("width", 1.0);
    const int blades = desc.value("blades", 1);
    const double upX = -0.7071067811865476, upY = -0.7071067811865476;   // up the screen
    const double rightX = -0.7071067811865476, rightY = 0.7071067811865476; // to the right
    for (int i = 0; i < count; i++) {
        Raster raster;
        for (int b = 0; b < blades; b++) {
            const double a = 2 * kPi * (i / static_cast<double>(count) + b / static_cast<double>(blades));
            const double dx = std::cos(a) * upX + std::sin(a) * rightX;
            const double dy = std::cos(a) * upY + std::sin(a) * rightY;
            const double nx = -dy * width / 2, ny = dx * width / 2;
            const Point3 c{centre[0], centre[1], centre[2]};
            const Point3 tip{c.x + dx * length, c.y + dy * length, c.z};
            raster.FillPolygon({{c.x + nx, c.y + ny, c.z}, {tip.x + nx, tip.y + ny, c.z}, {tip.x - nx, tip.y - ny, c.z},
                                {c.x - nx, c.y - ny, c.z}},
                               ramp[desc.value("shade", 2)]);
            raster.Line(c, tip, ramp[desc.value("shade", 2)]);
        }
        out->push_back(raster.ToSprite());
    }
    return true;
}

// Our own 5 x 7 letters for sign glyphs: seven rows of five bits, the
// leftmost column in bit 4.
struct Letter {
    char c;
    uint8_t rows[7];
};
constexpr Letter kLetters[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

// Four images per character for the 3D text of large scenery signs: the
// glyph for view direction 0, for view direction 3, and both a pixel lower.
// Each column steps down the sign's slope (view 0) or up it (view 3).
bool DrawGlyphs(const json& desc, std::vector<SpriteImage>* out, std::string* error)
{
    const std::string text = desc.at("text").get<std::string>();
    const int shade = desc.value("shade", 3);
    const double slope = desc.value("slope", 128) / 256.0;
    for (char c : text) {
        const Letter* letter = nullptr;
        for (const Letter& l : kLetters)
            if (l.c == c)
                letter = &l;
        if (letter == nullptr) {
            *error = "no glyph for '";
            *error += c;
            *error += '\'';
            return false;
        }
        for (int variant = 0; variant < 4; variant++) {
            if (c == ' ') {
                out->push_back(SpriteImageEmpty());
                continue;
            }
            Raster raster;
            const int down = variant >= 2 ? 1 : 0;
            const double step = (variant & 1) ? -slope : slope;
            for (int row = 0; row < 7; row++)
                for (int col = 0; col < 5; col++)
                    if (letter->rows[row] & (0x10 >> col))
                        raster.Set(col, row - 8 + down + static_cast<int>(std::floor(col * step)), RemapRamp()[shade]);
            out->push_back(raster.ToSprite());
        }
    }
    return true;
}

// ---- Ride vehicles --------------------------------------------------------------------

constexpr int kVehicleHeadings = kRideVehicleHeadings;

// A point of the car's own frame (u along its heading, across it, up, from
// the car's centre) turned to the heading and attitude.
Point3 CarPoint(int heading, const CarPose& attitude, double u, double across, double up)
{
    const Vec3 p = CarPosePoint(heading, attitude, u, across, up);
    return Point3{p.x, p.y, p.z};
}

// The kinds of car (the vehicle's "kind"), each a small model of solids in
// the car's own frame.
enum class CarKind { Open, Hanging, Mine, Train, Boat, Log, Raft, Kart, Monorail, Bobsleigh };
struct CarKindName {
    const char* name;
    CarKind kind;
    double seat;   // the riders' seat height over the car's base
};
constexpr CarKindName kCarKinds[] = {
    {"open", CarKind::Open, 8},         {"hanging", CarKind::Hanging, 8},   {"mine", CarKind::Mine, 8},
    {"train", CarKind::Train, 8},       {"boat", CarKind::Boat, 6},         {"log", CarKind::Log, 6},
    {"raft", CarKind::Raft, 6},         {"kart", CarKind::Kart, 5},         {"monorail", CarKind::Monorail, 8},
    {"bobsleigh", CarKind::Bobsleigh, 6},
};

// A car at one heading and attitude: points and directions of its own frame
// (u along it, across, up, from its centre on the track) in the map.
struct CarFrame {
    int heading;
    CarPose attitude;
    Vec3 origin = {};   // where the car's centre stands: the anchor in its own images
    Vec3 At(double u, double across, double up) const
    {
        const Point3 p = CarPoint(heading, attitude, u, across, up);
        return Vec3{p.x, p.y, p.z} + origin;
    }
    // A box of the car's frame from (u0, v0, z0) to (u1, v1, z1).
    int Box(Sculpt& s, double u0, double v0, double z0, double u1, double v1, double z1, const Surface& paint) const
    {
        const Vec3 c = At((u0 + u1) / 2, (v0 + v1) / 2, (z0 + z1) / 2);
        return s.OrientedBox(c, At((u0 + u1) / 2 + (u1 - u0) / 2, (v0 + v1) / 2, (z0 + z1) / 2) - c,
                             At((u0 + u1) / 2, (v0 + v1) / 2 + (v1 - v0) / 2, (z0 + z1) / 2) - c,
                             At((u0 + u1) / 2, (v0 + v1) / 2, (z0 + z1) / 2 + (z1 - z0) / 2) - c, paint);
    }
    int Ellipsoid(Sculpt& s, double u, double v, double z, double a, double b, double c, const Surface& paint) const
    {
        const Vec3 o = At(u, v, z);
        return s.Ellipsoid(o, At(u + a, v, z) - o, At(u, v + b, z) - o, At(u, v, z + c) - o, paint);
    }
    // A wheel or drum across the car at (u, z).
    int Drum(Sculpt& s, double u, double v0, double v1, double z, double r, const Surface& paint) const
    {
        return s.Cylinder(At(u, v0, z), At(u, v1, z), r, paint);
    }
    int Rod(Sculpt& s, Vec3 a, Vec3 b, double r, const Surface& paint) const
    {
        return s.Capsule(At(a.x, a.y, a.z), At(b.x, b.y, b.z), r, paint);
    }
    // Keeps of a solid what lies below the car's height z.
    void CutAbove(Sculpt& s, int solid, double z) const
    {
        const Vec3 up = At(0, 0, 1) - At(0, 0, 0);
        s.Cut(solid, -up, -Dot(up, At(0, 0, z)));
    }
};

// The colours of a car's parts; when `hidden`, the body and seats only hide
// what lies behind them (in front of the riders' legs) and the small parts
// are left out.
struct CarPaints {
    Surface body, trim, dark, seat, metal;
    bool hidden = false;
};

CarPaints PaintsOf(const uint8_t* seat, bool hidden)
{
    if (hidden) {
        CarPaints p;
        p.hidden = true;
        return p;
    }
    return {Paint(RemapRamp()), Paint(SecondaryRemapRamp()), Paint(ColourRamp(0), 2), Paint(seat), Paint(ColourRamp(1), 1)};
}

// The solids of a car of a kind, hl and hw its half length and width, in rows
// of seats; a hanging car's arm reaches `arm` over its base, to its rail.
void CarModel(Sculpt& s, const CarFrame& f, CarKind kind, double hl, double hw, int rows, double arm,
              const CarPaints& p)
{
    const double row = 2 * hl / rows;
    const auto wheels = [&](double z, double r, double inset) {
        if (!p.hidden)
            for (double u : {-hl + inset, hl - inset})
                f.Drum(s, u, -hw + 0.5, hw - 0.5, z, r, p.dark);
    };
    const auto seats = [&](double z0, double z1) {
        for (int r = 0; r < rows; ++r) {
            const double back = -hl + r * row;
            f.Box(s, back + 0.6, -hw + 1.2, z0, back + 2, hw - 1.2, z1, p.seat);
        }
    };
    switch (kind) {
    case CarKind::Open:
    case CarKind::Hanging:
        f.Box(s, -hl + 0.5, -hw + 1, 0.3, hl - 0.5, hw - 1, 2.3, p.dark);
        wheels(1.3, 1.2, 2.5);
        f.Box(s, -hl, -hw, 2.3, hl - 2, hw, 6.5, p.body);
        f.Ellipsoid(s, hl - 2, 0, 4.4, 3, hw, 2.4, p.body);
        seats(6.5, 10.5);
        for (int r = 0; r < rows && !p.hidden; ++r) {
            const double bar = -hl + (r + 1) * row - 1.8;
            f.Rod(s, {bar, -hw + 1.5, 9}, {bar, hw - 1.5, 9}, 0.5, p.trim);
        }
        if (kind == CarKind::Hanging && !p.hidden) {
            f.Rod(s, {0, 0, 10}, {0, 0, arm - 2}, 0.9, p.metal);
            f.Box(s, -3, -1.5, arm - 3, 3, 1.5, arm, p.dark);
        }
        break;
    case CarKind::Mine:
        f.Box(s, -hl + 0.5, -hw + 1, 0.3, hl - 0.5, hw - 1, 2, p.dark);
        wheels(1.3, 1.3, 3);
        f.Box(s, -hl, -hw, 2, hl, hw, 7.5, p.body);
        f.Box(s, -hl - 0.3, -hw - 0.3, 7, hl + 0.3, hw + 0.3, 7.8, p.trim);
        seats(7.5, 10);
        break;
    case CarKind::Train:
        f.Box(s, -hl, -hw + 1, 0.3, hl, hw - 1, 2, p.dark);
        wheels(1.3, 1.3, 3);
        f.Box(s, -hl, -hw, 2, hl, hw, 6.5, p.body);
        for (double u : {-hl + 1, hl - 1})
            for (double v : {-hw + 1, hw - 1})
                f.Rod(s, {u, v, 6.5}, {u, v, 13}, 0.5, p.metal);
        f.Box(s, -hl - 0.5, -hw - 0.5, 13, hl + 0.5, hw + 0.5, 14, p.trim);
        seats(6.5, 9.5);
        break;
    case CarKind::Boat: {
        const int hull = f.Ellipsoid(s, 0, 0, 4.5, hl, hw, 4.5, p.body);
        f.CutAbove(s, hull, 5.5);
        for (int r = 0; r < rows; ++r) {
            const double u = -hl + (r + 0.5) * row;
            f.Box(s, u - 0.8, -hw + 1.5, 3.5, u + 0.8, hw - 1.5, 4.8, p.trim);
        }
        break;
    }
    case CarKind::Log: {
        const int body = s.Cylinder(f.At(-hl, 0, 3.6), f.At(hl, 0, 3.6), hw * 0.95, p.body);
        f.CutAbove(s, body, 5.5);
        f.Ellipsoid(s, hl - 1, 0, 3.6, 2, hw * 0.95, hw * 0.95, p.trim);
        break;
    }
    case CarKind::Raft: {
        const double r = std::min(hl, hw);
        s.Cylinder(f.At(0, 0, 0.3), f.At(0, 0, 4.5), r, p.body);
        s.Cylinder(f.At(0, 0, 4.5), f.At(0, 0, 5.2), r - 1, p.trim);
        break;
    }
    case CarKind::Kart:
        f.Box(s, -hl + 1, -hw + 1.8, 0.8, hl - 2, hw - 1.8, 3.5, p.body);
        f.Ellipsoid(s, hl - 2, 0, 2, 3, hw - 2, 1.8, p.body);
        for (double u : {-hl + 2.5, hl - 3})
            for (double v : {-hw + 1, hw - 1})
                f.Drum(s, u, v - 0.8, v + 0.8, 1.5, 1.5, p.dark);
        f.Box(s, -hl + 1, -hw + 2, 3.5, -hl + 2.5, hw - 2, 7, p.seat);
        f.Box(s, -hl, -hw + 0.5, 5, -hl + 1, hw - 0.5, 6, p.trim);
        break;
    case CarKind::Monorail:
        f.Box(s, -hl + 1.5, -hw, 1, hl - 1.5, hw, 11, p.body);
        f.Ellipsoid(s, hl - 1.5, 0, 6, 2.5, hw, 5, p.body);
        f.Ellipsoid(s, -hl + 1.5, 0, 6, 2.5, hw, 5, p.body);
        for (int r = 0; r < rows; ++r) {
            const double u = -hl + (r + 0.5) * row;
            f.Box(s, u - row / 3, -hw - 0.2, 6.5, u + row / 3, hw + 0.2, 9.5, p.dark);
        }
        f.Box(s, -hl + 1.5, -hw - 0.3, 11, hl - 1.5, hw + 0.3, 12, p.trim);
        break;
    case CarKind::Bobsleigh:
        for (double v : {-hw * 0.6, hw * 0.6})
            f.Box(s, -hl, v - 0.5, 0, hl, v + 0.5, 1.2, p.metal);
        f.Box(s, -hl, -hw * 0.8, 1.2, hl - 3, hw * 0.8, 5, p.body);
        f.Ellipsoid(s, hl - 3, 0, 3.5, 3.5, hw * 0.8, 4, p.body);
        f.Box(s, -hl, -hw * 0.8 - 0.3, 4.5, hl - 3, hw * 0.8 + 0.3, 5.3, p.trim);
        break;
    }
}

// The attitudes drawn (kCarPoses): the first set, then after the riders of
// those, the car on end.
constexpr std::span<const CarPose> kVehicleAttitudes(kCarPoses.data(), kRideVehicleAttitudes);
constexpr std::span<const CarPose> kVehicleVerticalAttitudes(kCarPoses.data() + kRideVehicleAttitudes,
                                                             kRideVehicleVerticalAttitudes);

// A rider seated at (u, across) of the car on a seat at the given height,
// facing the way the car runs, hands on the bar in front.
void Rider(Sculpt& sculpt, const CarFrame& f, double u, double across, double seat, const uint8_t* skin,
           const uint8_t* hair, const uint8_t* shirt = RemapRamp())
{
    const double floor = seat - kRiderHipHeight;
    const Vec3 origin = f.At(u, across, floor);
    BodyFrame frame;
    frame.origin = origin;
    frame.forward = f.At(u + 1, across, floor) - origin;
    frame.left = f.At(u, across + 1, floor) - origin;
    frame.up = f.At(u, across, floor + 1) - origin;
    PersonBuild(sculpt, frame, RiderPose(), RiderLook(shirt, skin, hair));
}

const CarKindName* CarKindOf(const json& vehicle, std::string* error)
{
    const std::string kindName = vehicle.value("kind", std::string("open"));
    for (const CarKindName& k : kCarKinds)
        if (kindName == k.name)
            return &k;
    *error = "a vehicle's kind is none of open, hanging, mine, train, boat, log, raft, kart, monorail, bobsleigh";
    return nullptr;
}

// The riders of a row: two people seated side by side, one dark-haired and
// one fair.
const uint8_t* const* RiderHair()
{
    static const uint8_t* hair[2] = {ColourRamp(24), ColourRamp(18)};
    return hair;
}

// For each attitude of a set a car at every heading (its kind's model: body
// in the remap colour, trim in the second remap colour, dark chassis and
// wheels, seats), then for each seat row and attitude the row's two riders
// at every heading (in the remap colour, so the painter gives each row its
// riders' colour), hidden where the car stands in front of them.
void VehicleImageSet(std::span<const CarPose> attitudes, CarKind kind, double hl, double hw, int rows, double seatHeight,
                     double arm, const uint8_t* seat, const uint8_t* skin, std::vector<SpriteImage>* out)
{
    const double row = 2 * hl / rows;
    for (const CarPose& attitude : attitudes)
        for (int h = 0; h < kVehicleHeadings; h++) {
            Sculpt sculpt;
            CarModel(sculpt, {h, attitude}, kind, hl, hw, rows, arm, PaintsOf(seat, false));
            out->push_back(sculpt.Render());
        }
    // In the remap colour's shirts.
    const uint8_t* const* hair = RiderHair();
    for (int r = 0; r < rows; r++) {
        const double mid = -hl + r * row + 2.6; // just before the row's seat back
        for (const CarPose& attitude : attitudes)
            for (int h = 0; h < kVehicleHeadings; h++) {
                Sculpt sculpt;
                const CarFrame frame{h, attitude};
                CarModel(sculpt, frame, kind, hl, hw, rows, arm, PaintsOf(seat, true));
                Rider(sculpt, frame, mid, -hw / 2, seatHeight, skin, hair[0]);
                Rider(sculpt, frame, mid, hw / 2, seatHeight, skin, hair[1]);
                out->push_back(sculpt.Render());
            }
    }
}

// The car's images: the first set of attitudes, then the car on end.
bool VehicleImages(const json& vehicle, double arm, std::vector<SpriteImage>* out, std::string* error)
{
    const double length = vehicle.value("length", 20.0);
    const double width = vehicle.value("width", 12.0);
    const int rows = vehicle.value("rows", 2);
    if (length < 4 || length > 48 || width < 4 || width > 24 || rows < 1 || rows > 4) {
        *error = "a vehicle needs length 4-48, width 4-24 and 1-4 rows";
        return false;
    }
    const CarKindName* kind = CarKindOf(vehicle, error);
    if (kind == nullptr)
        return false;
    const uint8_t* seat = ColourRamp(vehicle.value("seat_colour", 2));
    const uint8_t* skin = ColourRamp(vehicle.value("skin_colour", 20));
    for (std::span<const CarPose> set : {kVehicleAttitudes, kVehicleVerticalAttitudes})
        VehicleImageSet(set, kind->kind, length / 2, width / 2, rows, kind->seat, arm, seat, skin, out);
    return true;
}

} // namespace

bool VehicleSculpt(const json& vehicle, double arm, const Vec3& at, int heading, const RiderShirts& shirts,
                   Sculpt* sculpt, std::string* error, bool upsideDown)
{
    const CarKindName* kind = CarKindOf(vehicle, error);
    if (kind == nullptr)
        return false;
    const double hl = vehicle.value("length", 20.0) / 2, hw = vehicle.value("width", 12.0) / 2;
    const int rows = std::clamp(vehicle.value("rows", 2), 1, 4);
    const double row = 2 * hl / rows;
    const CarFrame frame{heading & (kVehicleHeadings - 1), kVehicleAttitudes[upsideDown ? 7 : 0], at};
    CarModel(*sculpt, frame, kind->kind, hl, hw, rows, arm,
             PaintsOf(ColourRamp(vehicle.value("seat_colour", 2)), false));
    const uint8_t* skin = ColourRamp(vehicle.value("skin_colour", 20));
    for (int r = 0; r < rows; r++) {
        const double mid = -hl + r * row + 2.6;
        Rider(*sculpt, frame, mid, -hw / 2, kind->seat, skin, RiderHair()[0], shirts.left);
        Rider(*sculpt, frame, mid, hw / 2, kind->seat, skin, RiderHair()[1], shirts.right);
    }
    return true;
}

bool ShapesDrawInto(Raster& raster, const json& shapes, int turns, std::string* error)
{
    for (const json& shape : shapes)
        if (!DrawShape(raster, shape, turns, error))
            return false;
    return true;
}

namespace {

// A scenery art's description: an addition, a wall or a plant.
SceneryArt SceneryArtOf(const json& desc)
{
    SceneryArt art;
    if (desc.contains("addition"))
        art.addition = desc.at("addition").get<std::string>();
    else if (desc.contains("wall"))
        art.wall = desc.at("wall").get<std::string>();
    else {
        art.plant = desc.value("plant", std::string());
        art.views = desc.value("views", art.views);
    }
    return art;
}

} // namespace

bool ObjectImagesDraw(const json& images, std::vector<SpriteImage>* out, std::string* error, const ItemAnchors& anchors,
                      double carArm)
{
    if (!images.is_array()) {
        *error = "\"images\" is not a list";
        return false;
    }
    for (const json& image : images) {
        if (image.contains("palette")) {
            SpriteImage sprite;
            if (!PaletteImage(image.at("palette"), &sprite, error))
                return false;
            out->push_back(std::move(sprite));
        } else if (image.contains("hands")) {
            if (!DrawHands(image.at("hands"), out, error))
                return false;
        } else if (image.contains("glyphs")) {
            if (!DrawGlyphs(image.at("glyphs"), out, error))
                return false;
        } else if (image.contains("empty")) {
            out->push_back(SpriteImageEmpty());
        } else if (image.contains("views")) {
            // views x parts images, view by view; view v turns every part v quarter turns.
            const int views = image.at("views").get<int>();
            if (views < 1 || views > 4) {
                *error = "\"views\" is not 1-4";
                return false;
            }
            for (int v = 0; v < views; v++)
                for (const json& part : image.at("parts")) {
                    SpriteImage sprite;
                    if (!DrawShapes(part, v, &sprite, error))
                        return false;
                    out->push_back(std::move(sprite));
                }
        } else if (image.contains("flat_ride")) {
            const json& kind = image.at("flat_ride");
            if (!FlatRideImagesDraw(kind.is_string() ? kind.get<std::string>() : std::string(), out, error))
                return false;
        } else if (image.contains("scenery")) {
            if (!SceneryImagesDraw(SceneryArtOf(image.at("scenery")), anchors, out, error))
                return false;
        } else if (image.contains("stall")) {
            const json& desc = image.at("stall");
            const StallArt art = {desc.value("trade", "")};
            if (!StallImagesDraw(art, out, error))
                return false;
        } else if (image.contains("vehicle")) {
            if (!VehicleImages(image.at("vehicle"), carArm, out, error))
                return false;
        } else if (image.contains("shapes")) {
            SpriteImage sprite;
            if (!DrawShapes(image.at("shapes"), image.value("rotate", 0), &sprite, error))
                return false;
            out->push_back(std::move(sprite));
        } else {
            *error = "an image is none of palette, empty, shapes, views, vehicle, flat_ride, stall or scenery";
            return false;
        }
    }
    return true;
}
