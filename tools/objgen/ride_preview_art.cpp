// The ride picker's picture of a ride object: the ride as a new one stands
// in a park, in the colours a new ride gets, on a patch of grass, drawn by
// the art that makes its pictures in the park. A track ride shows a short
// raised stretch of its own track with a car of riders on it; a flat ride,
// a tower or a stall the ride itself. The picture is fitted, shrunk where it
// must be, into the preview's square.
//
//   1. The square: fitting and colouring
//   2. Track rides
//   3. Rides without a track of their own
//   4. Choosing by the object's art
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/rides/rides.h"
#include "draw/palette.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/raster.h"
#include "tools/spritegen/sculpt.h"
#include "tools/spritegen/spritegen.h"
#include "tools/spritegen/track_styles.h"
#include "tools/spritegen/track_sweep.h"

namespace {

using nlohmann::json;

constexpr double kPi = 3.14159265358979323846;
// Pixels left clear round the picture: more at the sides, as the picker
// shows the square centred on a button left of its frame's middle, at half
// its size, and the picture must stay within the frame.
constexpr int kSideMargin = 10;
constexpr int kMargin = 3;
constexpr int kFlatTrack = 0;       // the level straight piece
constexpr int kGrass = kSaturatedGreen;
constexpr int kShirts = kBrightRed; // the riders' shirts
constexpr double kRaised = 20;      // how high a track ride's stretch stands on its posts

// ---- 1. The square: fitting and colouring ------------------------------------------------------

// The remap ranges in the colours of a new ride: the primary one its cars'
// (and a flat ride's structure's) main colour, the secondary their trim.
uint8_t NewRideColour(uint8_t index)
{
    static const std::map<uint8_t, uint8_t> colours = [] {
        std::map<uint8_t, uint8_t> m;
        for (int k = 0; k < kRemapShades; k++) {
            m[RemapRamp()[k]] = ColourRamp(kNewRideColours.vehicleBody)[k];
            m[SecondaryRemapRamp()[k]] = ColourRamp(kNewRideColours.vehicleTrim)[k];
        }
        return m;
    }();
    const auto found = colours.find(index);
    return found != colours.end() ? found->second : index;
}

// The raster's picture in the preview's square, its middle in the square's
// middle; a picture larger than the square is shrunk, each pixel of the
// square taking the colour most of its area shows (transparent when most of
// it is).
SpriteImage Framed(const Raster& raster)
{
    int left = Raster::kSize, top = Raster::kSize, right = -1, bottom = -1;
    for (int y = 0; y < Raster::kSize; y++)
        for (int x = 0; x < Raster::kSize; x++)
            if (raster.Get(x - Raster::kAnchorX, y - Raster::kAnchorY) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    std::vector<uint8_t> pixels(static_cast<size_t>(kRidePreviewSide) * kRidePreviewSide, 0);
    if (right < 0)
        return SpriteImageFromPixels(pixels.data(), kRidePreviewSide, kRidePreviewSide, 0, 0);
    const int w = right - left + 1, h = bottom - top + 1;
    // A small ride is shown larger, up to twice its size in the park.
    const double step = std::max({0.5, w / (kRidePreviewSide - 2.0 * kSideMargin), h / (kRidePreviewSide - 2.0 * kMargin)});
    const double x0 = left + w / 2.0 - step * kRidePreviewSide / 2.0;
    const double y0 = top + h / 2.0 - step * kRidePreviewSide / 2.0;
    for (int oy = 0; oy < kRidePreviewSide; oy++)
        for (int ox = 0; ox < kRidePreviewSide; ox++) {
            const int sx0 = static_cast<int>(std::floor(x0 + ox * step));
            const int sy0 = static_cast<int>(std::floor(y0 + oy * step));
            const int sx1 = std::max(sx0 + 1, static_cast<int>(std::floor(x0 + (ox + 1) * step)));
            const int sy1 = std::max(sy0 + 1, static_cast<int>(std::floor(y0 + (oy + 1) * step)));
            int counts[256] = {};
            int area = 0;
            for (int sy = sy0; sy < sy1; sy++)
                for (int sx = sx0; sx < sx1; sx++) {
                    ++area;
                    ++counts[raster.Get(sx - Raster::kAnchorX, sy - Raster::kAnchorY)];
                }
            int best = 0;
            for (int c = 1; c < 256; c++)
                if (counts[c] > counts[best] || (best == 0 && counts[c] > 0 && 2 * (area - counts[0]) >= area))
                    best = c;
            if (best != 0 && 2 * (area - counts[0]) < area)
                best = 0;
            pixels[static_cast<size_t>(oy) * kRidePreviewSide + ox] = NewRideColour(static_cast<uint8_t>(best));
        }
    return SpriteImageFromPixels(pixels.data(), kRidePreviewSide, kRidePreviewSide, 0, 0);
}

// A slab of grass the ride stands on, from (x0, y0) to (x1, y1) of the map.
void Grass(Raster& raster, double x0, double y0, double x1, double y1)
{
    raster.Box(x0, y0, -3, x1, y1, 0, ShiftedRamp(kGrass, -1));
}

// Riders' shirts in the preview (the park gives each rider their own).
const uint8_t* Shirts() { return ColourRamp(kShirts); }

// ---- 2. Track rides ----------------------------------------------------------------------------

// Styles whose track lies on the ground (water channels, kart tracks, golf lanes).
bool OnTheGround(TrackStyle style)
{
    return style == TrackStyle::WaterChannel || style == TrackStyle::Strip || style == TrackStyle::MiniGolf;
}

// Two level pieces of the ride type's track, one after the other, running
// toward +y from the tile at the origin.
std::vector<PathFrame> Stretch(int rideType)
{
    const std::vector<PathFrame> piece = TurnedPath(TrackPiecePath(rideType, kFlatTrack), 1);
    if (piece.size() < 2)
        return {};
    std::vector<PathFrame> path = piece;
    const Vec3 step = piece.back().at - piece.front().at;
    const double length = piece.back().along;
    for (size_t i = 1; i < piece.size(); i++) {
        PathFrame f = piece[i];
        f.at = f.at + step;
        f.along += length;
        path.push_back(f);
    }
    return path;
}

// The heading (0-31) of the cars that run along a direction of the map:
// heading 0 toward -x, 8 toward +y.
int HeadingOf(const Vec3& forward)
{
    const double a = std::atan2(forward.y, -forward.x);
    return static_cast<int>(std::lround(a / (2 * kPi) * 32)) & 31;
}

// The cars of a train as a new ride has it (two at most, so that the track
// shows), each its spacing behind the one before, from halfway along.
std::vector<const PathFrame*> TrainPlaces(const std::vector<PathFrame>& path, const json& fields)
{
    const int cars = std::clamp(fields.value("default_cars", 1), 1, 2);
    const double spacing = fields.value("car_spacing", 0) > 0 ? fields.value("car_spacing", 0) : 24;
    std::vector<const PathFrame*> places;
    const double lead = path.back().along / 2 + (cars - 1) * spacing / 2;
    for (int c = 0; c < cars; c++) {
        const double along = lead - c * spacing;
        const PathFrame* best = &path.front();
        for (const PathFrame& f : path)
            if (std::abs(f.along - along) < std::abs(best->along - along))
                best = &f;
        places.push_back(best);
    }
    return places;
}

bool TrackRidePreview(int rideType, const json& fields, const json& vehicle, double arm, Raster& raster,
                      std::string* error)
{
    const TrackStyle style = RideTypeStyleOf(rideType);
    std::vector<PathFrame> path = Stretch(rideType);
    if (path.empty()) {
        *error = "the ride type's track has no level piece to show";
        return false;
    }
    const bool hung = style == TrackStyle::Suspended;
    const double lift = hung ? TrackRailHeight(rideType) : 0;
    const double raised = OnTheGround(style) ? 0 : hung ? 6 : kRaised;
    for (PathFrame& f : path)
        f.at.z += raised;
    const Vec3 first = path.front().at, last = path.back().at;
    Grass(raster, std::min(first.x, last.x) - 16, std::min(first.y, last.y), std::max(first.x, last.x) + 16,
          std::max(first.y, last.y));

    // The posts under the track, or beside it up to a rail it hangs from.
    static constexpr SectionPart kPost = SectionBox(0, 0, 0, 0, PartColour::Supports, kDarkBrown);
    std::vector<SweptFace> faces = SweepParts(path, TrackStyleOf(style).parts, lift, false);
    const size_t trackFaces = faces.size();
    if (raised > 0)
        for (double at : {0.2, 0.8}) {
            const PathFrame& f = path[static_cast<size_t>(at * (path.size() - 1))];
            const Vec3 foot = hung ? f.at + f.left * -12 : f.at;
            const double top = hung ? f.at.z + lift + 3 : f.at.z - 2;
            AddBeam(faces, {foot.x, foot.y, 0}, {foot.x, foot.y, top}, 1.2, false, &kPost);
            if (hung)
                AddBeam(faces, {foot.x, foot.y, top}, {f.at.x, f.at.y, top}, 1, false, &kPost);
        }
    std::vector<const SweptFace*> all;
    for (const SweptFace& f : faces)
        all.push_back(&f);
    DrawSweptFaces(raster, all, {0, 0, 0}, [&faces, trackFaces](const SweptFace& face) {
        if (&face >= faces.data() + trackFaces || face.part->colour == PartColour::Supports)
            return ColourRamp(kNewRideColours.trackSupports);
        if (face.part->colour == PartColour::Main)
            return ColourRamp(kNewRideColours.trackMain);
        if (face.part->colour == PartColour::Additional)
            return ColourRamp(kNewRideColours.trackAdditional);
        return ColourRamp(face.part->ramp);
    });

    // Its train of riders, the farthest car first.
    std::vector<const PathFrame*> places = TrainPlaces(path, fields);
    std::sort(places.begin(), places.end(), [](const PathFrame* a, const PathFrame* b) {
        return a->at.x + a->at.y < b->at.x + b->at.y;
    });
    for (const PathFrame* place : places) {
        Sculpt car;
        if (!VehicleSculpt(vehicle, arm, place->at, HeadingOf(place->forward), Shirts(), &car, error))
            return false;
        car.RenderInto(raster, {});
    }
    return true;
}

// ---- 3. Rides without a track of their own -----------------------------------------------------

// A tower ride: its mast of steel on the grass, the car at its foot.
bool TowerPreview(const json& vehicle, double arm, Raster& raster, std::string* error)
{
    static constexpr SectionPart kSteel = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);
    Grass(raster, 0, 0, 32, 32);
    std::vector<SweptFace> faces;
    AddBeam(faces, {16, 16, 0}, {16, 16, 84}, 5, true, &kSteel);
    AddBeam(faces, {16, 16, 84}, {16, 16, 90}, 7, true, &kSteel);
    std::vector<const SweptFace*> all;
    for (const SweptFace& f : faces)
        all.push_back(&f);
    DrawSweptFaces(raster, all, {0, 0, 0}, [](const SweptFace&) { return ColourRamp(kNewRideColours.trackMain); });
    Sculpt car;
    if (!VehicleSculpt(vehicle, arm, {16, 16, 18}, 8, Shirts(), &car, error))
        return false;
    car.RenderInto(raster, {});
    return true;
}

// Cars on a floor within a low rail: bumper and hover cars.
bool FloorPreview(const json& vehicle, double arm, Raster& raster, std::string* error)
{
    Grass(raster, -8, -8, 40, 40);
    raster.Box(-6, -6, 0, 38, 38, 1, ColourRamp(kGrey));
    for (double edge : {-6.0, 37.0}) {
        raster.Box(-6, edge, 1, 38, edge + 1, 4, ColourRamp(kNewRideColours.trackMain));
    }
    raster.Box(-6, -6, 1, -5, 38, 4, ColourRamp(kNewRideColours.trackMain));
    struct Place {
        double x, y;
        int heading;
    };
    for (const Place& p : {Place{6, 8, 4}, Place{24, 12, 20}, Place{12, 26, 12}}) {
        Sculpt car;
        if (!VehicleSculpt(vehicle, arm, {p.x, p.y, 1}, p.heading, Shirts(), &car, error))
            return false;
        car.RenderInto(raster, {});
    }
    raster.Box(37, -6, 1, 38, 38, 4, ColourRamp(kNewRideColours.trackMain));
    return true;
}

// A hedge maze on two tiles by two: hedges along the edges and a few walls
// inside, with a gap at the entrance.
void MazePreview(Raster& raster)
{
    Grass(raster, -2, -2, 66, 66);
    raster.Box(0, 0, 0, 64, 64, 1, ColourRamp(kNewRideColours.trackSupports));
    const uint8_t* hedge = ColourRamp(kDarkGreen);
    struct Wall {
        double x0, y0, x1, y1;
    };
    constexpr Wall kWalls[] = {
        {0, 0, 64, 3},   {0, 3, 3, 64},    {16, 3, 19, 40},  {32, 24, 35, 64}, {35, 24, 52, 27},
        {48, 3, 51, 16}, {3, 48, 24, 51},  {61, 3, 64, 44},  {3, 61, 64, 64}, {61, 54, 64, 61},
    };
    for (const Wall& w : kWalls)
        raster.Box(w.x0, w.y0, 1, w.x1, w.y1, 11, hedge);
}

// The ride types of towers whose car rides a mast.
bool IsTower(int rideType) { return rideType == 12 || rideType == 14 || rideType == 43 || rideType == 69; }

// A car for rides the object gives none (bumper cars): a little kart.
const json& BumperCar()
{
    static const json car = {{"kind", "kart"}, {"length", 12}, {"width", 10}, {"rows", 1}};
    return car;
}

// The shapes of an image entry ("views": its first view, every part;
// "shapes": as they are turned), moved by (dx, dy) over the map.
bool EntryInto(const json& entry, double dx, double dy, Raster& raster, std::string* error)
{
    const bool views = entry.contains("views");
    json parts = views ? entry.at("parts") : json::array({entry.at("shapes")});
    for (json& part : parts) {
        for (json& shape : part) {
            if (shape.contains("box")) {
                json& b = shape["box"];
                b[0] = b[0].get<double>() + dx, b[3] = b[3].get<double>() + dx;
                b[1] = b[1].get<double>() + dy, b[4] = b[4].get<double>() + dy;
            }
            if (shape.contains("polygon"))
                for (json& p : shape["polygon"])
                    p[0] = p[0].get<double>() + dx, p[1] = p[1].get<double>() + dy;
        }
        if (!ShapesDrawInto(raster, part, views ? 0 : entry.value("rotate", 0), error))
            return false;
    }
    return true;
}

constexpr int kTubsRideType = 41;   // four tubs on a turning floor

// A ride drawn from shapes: its structure (the first entry after the
// previews) on the grass, with the first entry of another form after it (the
// seats that ride up a mast, the cabin a frame swings); a ride of tubs shows
// four, one on each quarter of its floor.
bool ShapesPreview(const json& images, int rideType, Raster& raster, std::string* error)
{
    const json& structure = images[kRideObjectPreviewImages];
    if (rideType == kTubsRideType) {
        Grass(raster, -16, -16, 48, 48);
        raster.Box(-14, -14, 0, 46, 46, 1, ColourRamp(kGrey));
        for (int k = 0; k < 4 && kRideObjectPreviewImages + k < images.size(); k++)
            if (!EntryInto(images[kRideObjectPreviewImages + k], (k & 1) ? 14 : -14, (k & 2) ? 14 : -14, raster, error))
                return false;
        return true;
    }
    // On the floor its painter lays under it, in the supports colour.
    Grass(raster, -2, -2, 34, 34);
    raster.Box(0, 0, 0, 32, 32, 2, ColourRamp(kNewRideColours.trackSupports));
    if (!EntryInto(structure, 0, 0, raster, error))
        return false;
    for (size_t i = kRideObjectPreviewImages + 1; i < images.size(); i++)
        if (images[i].contains("views") != structure.contains("views"))
            return EntryInto(images[i], 0, 0, raster, error);
    return true;
}

constexpr int kMazeRideType = 20;
constexpr int kLoopingBoatRideType = 27;   // its boat swings right over
constexpr int kBumperCarsRideType = 25;

} // namespace

// ---- 4. Choosing by the object's art -----------------------------------------------------------

bool RidePreviewDraw(const json& source, double carArm, SpriteImage* out, std::string* error)
{
    const json& images = source.at("images");
    const std::vector<int> rideTypes = source.at("fields").value("ride_types", std::vector<int>{});
    const int rideType = rideTypes.empty() ? -1 : rideTypes.front();
    // The object's art after its three previews: its car, a flat ride's
    // kind, a stall's trade, or the shapes of its structure.
    const json* art = nullptr;
    for (size_t i = kRideObjectPreviewImages; i < images.size() && art == nullptr; i++)
        art = &images[i];
    Raster raster;
    bool drawn = true;
    if (art != nullptr && art->contains("stall")) {
        Grass(raster, 0, 0, 32, 32);
        drawn = StallPreviewInto(art->at("stall").value("trade", ""), raster, error);
    } else if (art != nullptr && art->contains("flat_ride")) {
        const std::string kind = art->at("flat_ride").get<std::string>();
        const double reach = kind == "pinwheel" ? 44 : kind == "barge" ? 30 : 20;
        Grass(raster, 16 - reach, 16 - reach, 16 + reach, 16 + reach);
        drawn = FlatRidePreviewInto(kind, rideType == kLoopingBoatRideType,
                                    Shirts(), raster, error);
    } else if (art != nullptr && art->contains("vehicle") && IsTower(rideType)) {
        drawn = TowerPreview(art->at("vehicle"), carArm, raster, error);
    } else if (art != nullptr && art->contains("vehicle") && RideTypeStyleOf(rideType) != TrackStyle::None) {
        drawn = TrackRidePreview(rideType, source.at("fields"), art->at("vehicle"), carArm, raster, error);
    } else if (art != nullptr && art->contains("vehicle")) {
        drawn = FloorPreview(art->at("vehicle"), carArm, raster, error);
    } else if (art != nullptr && (art->contains("views") || art->contains("shapes"))) {
        drawn = ShapesPreview(images, rideType, raster, error);
    } else if (rideType == kMazeRideType) {
        MazePreview(raster);
    } else if (rideType == kBumperCarsRideType) {
        drawn = FloorPreview(BumperCar(), carArm, raster, error);
    } else {
        *error = "a ride object's preview has no art of the ride to draw from";
        return false;
    }
    if (!drawn)
        return false;
    *out = Framed(raster);
    return true;
}
