// Images of object definitions: palette images, empty images and shapes
// (shaded boxes and flat polygons in map units) drawn by the sprite
// generator's rasteriser, optionally repeated for the four view directions.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "draw/palette.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/raster.h"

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

} // namespace

bool ObjectImagesDraw(const json& images, std::vector<SpriteImage>* out, std::string* error)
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
        } else if (image.contains("shapes")) {
            SpriteImage sprite;
            if (!DrawShapes(image.at("shapes"), image.value("rotate", 0), &sprite, error))
                return false;
            out->push_back(std::move(sprite));
        } else {
            *error = "an image is none of palette, empty, shapes or views";
            return false;
        }
    }
    return true;
}
