// The ride picker's picture of a ride object: the ride as a new one stands
// in a park, in the colours a new ride gets, on a patch of grass, drawn by
// the art that makes its pictures in the park. A track ride shows a short
// raised stretch of its own track, ending in the piece that sets it apart,
// with a train of riders on it; a flat ride,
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
#include "core/rides/track_tables.h"
#include "draw/palette.h"
#include "draw/track/track_paint.h"
#include "draw/track_paint_common.h"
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
constexpr int kSideMargin = 14;
constexpr int kMargin = 3;
constexpr int kFlatTrack = 0;       // the level straight piece
constexpr int kGrass = kSaturatedGreen;
constexpr int kShirts = kBrightRed;        // the riders' shirts, and those of the riders beside them
constexpr int kOtherShirts = kBrightPurple;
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
RiderShirts CarShirts() { return {ColourRamp(kShirts), ColourRamp(kOtherShirts)}; }

// ---- 2. Track rides ----------------------------------------------------------------------------

// Styles whose track lies on the ground (water channels, kart tracks, golf lanes).
bool OnTheGround(TrackStyle style)
{
    return style == TrackStyle::WaterChannel || style == TrackStyle::Strip || style == TrackStyle::MiniGolf;
}

// The piece a track ride's preview shows after its level track: of these,
// the one its ride type draws that the fewest ride types draw (the first of
// them on a tie), what sets the ride apart from the others of its style; a
// ride that draws none of them shows level track only.
constexpr int kShowPieces[] = {
    193,   // a rising twist
    52,    // a roll
    58,    // a corkscrew
    128,   // steep to vertical
    56,    // a half loop
    40,    // a vertical loop
    5,     // a steep slope
    4,     // a gentle slope
};

int ShowPiece(int rideType)
{
    static const std::vector<int> drawers = [] {
        std::vector<int> counts;
        for (int piece : kShowPieces) {
            int count = 0;
            for (int t = 0; t < kRideTypeTotal; t++)
                count += TrackPaintTableDraws(t, piece, false) ? 1 : 0;
            counts.push_back(count);
        }
        return counts;
    }();
    int best = kFlatTrack, fewest = 0;
    for (size_t i = 0; i < std::size(kShowPieces); i++) {
        const int piece = kShowPieces[i];
        if (TrackPaintTableDraws(rideType, piece, false) && TrackPiecePath(rideType, piece).size() >= 2
            && (best == kFlatTrack || drawers[i] < fewest)) {
            best = piece;
            fewest = drawers[i];
        }
    }
    return best;
}

// Two level pieces of the ride type's track and its show piece, one after
// the other, running toward +y from the tile at the origin; *level is where
// the level track ends, along the path.
std::vector<PathFrame> Stretch(int rideType, double* level)
{
    std::vector<PathFrame> path;
    const auto append = [&path](const std::vector<PathFrame>& next) {
        if (path.empty()) {
            path = next;
            return;
        }
        const Vec3 step = path.back().at - next.front().at;
        const double length = path.back().along;
        for (size_t i = 1; i < next.size(); i++) {
            PathFrame f = next[i];
            f.at = f.at + step;
            f.along += length;
            path.push_back(f);
        }
    };
    const std::vector<PathFrame> flat = TurnedPath(TrackPiecePath(rideType, kFlatTrack), 1);
    if (flat.size() < 2)
        return {};
    append(flat);
    append(flat);
    *level = path.back().along;
    if (const int show = ShowPiece(rideType); show != kFlatTrack)
        append(TurnedPath(TrackPiecePath(rideType, show), 1));
    return path;
}

// The heading (0-31) of the cars that run along a direction of the map:
// heading 0 toward -x, 8 toward +y.
int HeadingOf(const Vec3& forward)
{
    const double a = std::atan2(forward.y, -forward.x);
    return static_cast<int>(std::lround(a / (2 * kPi) * 32)) & 31;
}

// The cars of a train as a new ride has it (as many as the level track
// holds, three at most, so that the track shows), each its spacing behind
// the one before, the train in the middle of the level track.
std::vector<const PathFrame*> TrainPlaces(const std::vector<PathFrame>& path, double level, const json& fields)
{
    const double spacing = fields.value("car_spacing", 0) > 0 ? fields.value("car_spacing", 0) : 24;
    const int room = std::max(1, static_cast<int>((level - 8) / spacing) + 1);
    const int cars = std::clamp(fields.value("default_cars", 1), 1, std::min(3, room));
    std::vector<const PathFrame*> places;
    const double lead = level / 2 + (cars - 1) * spacing / 2;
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
    double level = 0;
    std::vector<PathFrame> path = Stretch(rideType, &level);
    if (path.empty()) {
        *error = "the ride type's track has no level piece to show";
        return false;
    }
    // A ride whose track starts inverted runs its cars upside down under it.
    const bool inverted = (RideTypeInfoOf(rideType).flags & kRideTypeInfoStartsInverted) != 0;
    const bool hung = style == TrackStyle::Suspended || inverted;
    const double lift = inverted ? TrackRailHeight(rideType, true) : hung ? TrackRailHeight(rideType) : 0;
    const double raised = OnTheGround(style) ? 0 : hung ? 6 : kRaised;
    for (PathFrame& f : path)
        f.at.z += raised;
    const Vec3 first = path.front().at, last = path.back().at;
    Grass(raster, std::min(first.x, last.x) - 16, std::min(first.y, last.y), std::max(first.x, last.x) + 16,
          std::max(first.y, last.y));

    // The posts under the track, or beside it up to a rail it hangs from.
    static constexpr SectionPart kPost = SectionBox(0, 0, 0, 0, PartColour::Supports, kDarkBrown);
    std::vector<SweptFace> faces = SweepParts(path, TrackStyleOf(style).parts, lift, inverted);
    const size_t trackFaces = faces.size();
    // Under the level track, where the show piece's climb cannot meet them.
    size_t levelEnd = 0;
    while (levelEnd + 1 < path.size() && path[levelEnd + 1].along <= level)
        ++levelEnd;
    if (raised > 0)
        for (double at : {0.2, 0.8}) {
            const PathFrame& f = path[static_cast<size_t>(at * static_cast<double>(levelEnd))];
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
    std::vector<const PathFrame*> places = TrainPlaces(path, level, fields);
    std::sort(places.begin(), places.end(), [](const PathFrame* a, const PathFrame* b) {
        return a->at.x + a->at.y < b->at.x + b->at.y;
    });
    for (const PathFrame* place : places) {
        Sculpt car;
        const Vec3 at = inverted ? place->at + Vec3{0, 0, kTrackHungCarLift} : place->at;
        if (!VehicleSculpt(vehicle, arm, at, HeadingOf(place->forward), CarShirts(), &car, error, inverted))
            return false;
        car.RenderInto(raster, {});
    }
    return true;
}

// ---- 3. Rides without a track of their own -----------------------------------------------------

// The sprite file's pictures of the ids the track painters draw, drawn once
// as the sprite generator draws them.
ImageList& PainterPictures()
{
    static ImageList images;
    static bool drawn = false;
    if (!drawn) {
        DrawTrackPieces(images);
        drawn = true;
    }
    return images;
}

// A colour of a picture drawn with a colour word, in a new ride's colours:
// the remap ranges take the word's colours, those of the painters' own words
// (the track's, the supports', the ride record's) as a new ride has them.
uint8_t Recoloured(uint8_t index, uint32_t word)
{
    const auto shade = [](uint8_t first, uint8_t i) { return i - first; };
    if (index >= kPalettePrimaryRemapFirst && index < kPalettePrimaryRemapFirst + kRemapShades) {
        const int c = (word >> 19) & 0x1F;
        const int colour = c == 1 ? kNewRideColours.trackMain : c == 3 ? kNewRideColours.trackSupports
                         : c == 30 ? kNewRideColours.vehicleBody : c;
        return ColourRamp(colour)[shade(kPalettePrimaryRemapFirst, index)];
    }
    if (index >= kPaletteSecondaryRemapFirst && index < kPaletteSecondaryRemapFirst + kRemapShades) {
        const int c = (word >> 24) & 0x1F;
        const int colour = c == 2 ? kNewRideColours.trackAdditional : c == 30 ? kNewRideColours.vehicleTrim : c;
        return ColourRamp(colour)[shade(kPaletteSecondaryRemapFirst, index)];
    }
    return index;
}

// Draws a picture with its anchor at screen point (x, y) of the raster.
void Blit(Raster& raster, const SpriteImage& image, int x, int y, uint32_t word)
{
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.data.empty() || (image.flags & kSpriteFlagPalette) != 0)
        return;
    const uint8_t* data = image.data.data();
    const size_t size = image.data.size();
    for (int row = 0; row < h; row++) {
        if ((image.flags & kSpriteFlagRunLength) == 0) {
            for (int col = 0; col < w && static_cast<size_t>(row * w + col) < size; col++)
                if (const uint8_t c = data[row * w + col]; c != 0)
                    raster.Set(x + image.xOffset + col, y + image.yOffset + row, Recoloured(c, word));
            continue;
        }
        size_t at = data[4 * row] | data[4 * row + 1] << 8 | data[4 * row + 2] << 16 |
                    static_cast<size_t>(data[4 * row + 3]) << 24;
        for (bool last = false; !last && at + 3 <= size;) {
            const uint8_t head = data[at];
            const int length = head & kSpriteRunMax;
            const int start = data[at + 1] | data[at + 2] << 8;
            last = (head & kSpriteRunLast) != 0;
            at += 3;
            for (int k = 0; k < length && at + k < size; k++)
                if (const uint8_t c = data[at + k]; c != 0)
                    raster.Set(x + image.xOffset + start + k, y + image.yOffset + row, Recoloured(c, word));
            at += static_cast<size_t>(length);
        }
    }
}

// The ride as its painters draw its start piece in the park: the sprite
// file's pictures and the object's own, each where the painter anchors it.
void PaintedPreview(int rideType, const std::vector<SpriteImage>& objectImages, Raster& raster)
{
    constexpr uint32_t kFirstSpriteFileImage = 1000;   // lower numbers are the object's images
    for (const PaintedImage& painted : RideStartPiecePaint(rideType)) {
        const SpriteImage* image = nullptr;
        if (painted.image < kFirstSpriteFileImage) {
            if (painted.image < objectImages.size())
                image = &objectImages[painted.image];
        } else if (painted.image < PainterPictures().Images().size()) {
            image = &PainterPictures().Images()[painted.image];
        }
        if (image == nullptr)
            continue;
        double sx = 0, sy = 0;
        Project({painted.x, painted.y, painted.z}, &sx, &sy);
        Blit(raster, *image, static_cast<int>(std::lround(sx)) + painted.screenX,
             static_cast<int>(std::lround(sy)) + painted.screenY, painted.colourWord);
    }
}

// The tiles a ride's start piece stands on, in map units.
struct Footprint {
    double x0, y0, x1, y1;
};
Footprint FootprintOf(int rideType)
{
    Footprint f{0, 0, 32, 32};
    const TrackBlock* blocks = TrackBlocksOf(rideType, kRideTypeBuildInfo[rideType].startPiece);
    for (int i = 0; i < TrackBlockCount(blocks); i++) {
        f.x0 = std::min<double>(f.x0, blocks[i].x);
        f.y0 = std::min<double>(f.y0, blocks[i].y);
        f.x1 = std::max<double>(f.x1, blocks[i].x + 32);
        f.y1 = std::max<double>(f.y1, blocks[i].y + 32);
    }
    return f;
}

// A tower's mast as the player builds it up from its base, and its car at
// the mast's foot, in the middle of the tower's tiles.
bool TowerCar(const json& vehicle, double arm, const Footprint& ground, Raster& raster, std::string* error)
{
    static constexpr SectionPart kSteel = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);
    const double cx = (ground.x0 + ground.x1) / 2, cy = (ground.y0 + ground.y1) / 2;
    std::vector<SweptFace> faces;
    AddBeam(faces, {cx, cy, 0}, {cx, cy, 84}, 5, true, &kSteel);
    AddBeam(faces, {cx, cy, 84}, {cx, cy, 90}, 7, true, &kSteel);
    std::vector<const SweptFace*> all;
    for (const SweptFace& f : faces)
        all.push_back(&f);
    DrawSweptFaces(raster, all, {0, 0, 0}, [](const SweptFace&) { return ColourRamp(kNewRideColours.trackMain); });
    Sculpt car;
    if (!VehicleSculpt(vehicle, arm, {(ground.x0 + ground.x1) / 2, (ground.y0 + ground.y1) / 2, 4}, 8, CarShirts(),
                       &car, error))
        return false;
    car.RenderInto(raster, {});
    return true;
}

// Three cars about a floor, the farthest first.
bool FloorCars(const json& vehicle, double arm, const Footprint& ground, Raster& raster, std::string* error)
{
    struct Place {
        double u, v;
        int heading;
    };
    for (const Place& p : {Place{0.25, 0.3, 4}, Place{0.7, 0.35, 20}, Place{0.4, 0.75, 12}}) {
        Sculpt car;
        const Vec3 at{ground.x0 + p.u * (ground.x1 - ground.x0), ground.y0 + p.v * (ground.y1 - ground.y0), 2};
        if (!VehicleSculpt(vehicle, arm, at, p.heading, CarShirts(), &car, error))
            return false;
        car.RenderInto(raster, {});
    }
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

constexpr int kMazeRideType = 20;
constexpr int kTubsRideType = 41;   // four tubs on a turning floor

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

// The structure a ride's object draws of it (its first image after the
// previews, with the first image of another form after that: the seats that
// climb a mast, the cabin a frame swings), in the middle of its tiles; a
// ride of tubs its first four, one on each quarter of its floor.
bool StructureInto(const json& images, int rideType, const Footprint& ground, Raster& raster, std::string* error)
{
    const json& structure = images[kRideObjectPreviewImages];
    const double dx = (ground.x0 + ground.x1) / 2 - 16, dy = (ground.y0 + ground.y1) / 2 - 16;
    if (rideType == kTubsRideType) {
        for (size_t k = 0; k < 4 && kRideObjectPreviewImages + k < images.size(); k++)
            if (!EntryInto(images[kRideObjectPreviewImages + k], dx + ((k & 1) ? 14 : -14), dy + ((k & 2) ? 14 : -14),
                           raster, error))
                return false;
        return true;
    }
    if (!EntryInto(structure, dx, dy, raster, error))
        return false;
    for (size_t i = kRideObjectPreviewImages + 1; i < images.size(); i++)
        if (images[i].contains("views") != structure.contains("views"))
            return EntryInto(images[i], dx, dy, raster, error);
    return true;
}

// The ride types of towers whose car rides a mast.
bool IsTower(int rideType) { return rideType == 12 || rideType == 14 || rideType == 43 || rideType == 69; }

// A car for rides the object gives none (bumper cars): a little kart.
const json& BumperCar()
{
    static const json car = {{"kind", "kart"}, {"length", 12}, {"width", 10}, {"rows", 1}};
    return car;
}

constexpr int kLoopingBoatRideType = 27;   // its boat swings right over
constexpr int kBumperCarsRideType = 25;

} // namespace

// ---- 4. Choosing by the object's art -----------------------------------------------------------

bool RidePreviewDraw(const json& source, const std::vector<SpriteImage>& objectImages, double carArm, SpriteImage* out,
                     std::string* error)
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
    } else if (art != nullptr && art->contains("vehicle") && RideTypeStyleOf(rideType) != TrackStyle::None) {
        drawn = TrackRidePreview(rideType, source.at("fields"), art->at("vehicle"), carArm, raster, error);
    } else if (rideType >= 0 && rideType < kRideTypeTotal) {
        // As its painters draw it in the park, with the cars they leave to
        // the vehicles: at a tower's foot, or about a floor.
        const Footprint ground = FootprintOf(rideType);
        if (rideType == kMazeRideType) {
            // Its hedges stand where the player has them: a few, as a new maze has.
            MazePreview(raster);
        } else {
            Grass(raster, ground.x0 - 2, ground.y0 - 2, ground.x1 + 2, ground.y1 + 2);
            PaintedPreview(rideType, objectImages, raster);
        }
        if (art != nullptr && (art->contains("views") || art->contains("shapes")))
            drawn = StructureInto(images, rideType, ground, raster, error);
        const json* car = art != nullptr && art->contains("vehicle") ? &art->at("vehicle")
                          : rideType == kBumperCarsRideType        ? &BumperCar()
                                                                   : nullptr;
        if (drawn && car != nullptr)
            drawn = IsTower(rideType) ? TowerCar(*car, carArm, ground, raster, error)
                                      : FloorCars(*car, carArm, ground, raster, error);
    } else {
        *error = "a ride object's preview has no art of the ride to draw from";
        return false;
    }
    if (!drawn)
        return false;
    *out = Framed(raster);
    return true;
}
