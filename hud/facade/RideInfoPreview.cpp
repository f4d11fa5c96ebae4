// The ride window's preview view: an off-screen target of its own, opened
// once for the window's vehicles and colours tabs and closed with the
// window. Each update draws the ride's pictures into its regions afresh, so
// that a change of cars, colours or style shows at once:
//   region 0 (300 x 40): a train of the ride, its cars on level track in a
//     row across the picture, in the colours of the ride's first train;
//   region 1 (66 x 44): a level straight of the ride's track in the colour
//     scheme the colours tab shows (the maze: a tile of its walls in its style);
//   region 2 (66 x 44): one car in the colours of the train the colours tab
//     shows;
//   region 3 (66 x 44): the ride's entrance in its style and colours.
// A ride whose cars its structure draws shows its own picture (the ride
// picker's) in regions 0 and 2 instead. A picture too large for its region
// is shrunk by halves until it fits.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "core/base/draw_seam.h"
#include "core/base/draw_target.h"
#include "core/base/facade_calls.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/maze.h"
#include "core/rides/track_tables.h"
#include "core/view/projection.h"
#include "core/view/view_state.h"
#include "draw/element_paint.h"
#include "draw/viewport.h"
#include "hud/facade/RideInfo.h"

namespace {
constexpr int32_t kPreviewSide = 512;
constexpr ViewportRegion kPreviewRegions[] = {
    {0, 0, 300, 40}, {0, 40, 66, 44}, {66, 40, 66, 44}, {132, 40, 66, 44}};
constexpr int kRegionTrain = 0;
constexpr int kRegionTrack = 1;
constexpr int kRegionCar = 2;
constexpr int kRegionEntrance = 3;
constexpr uint8_t kPreviewBackground = 0;
// The cars head across the picture, front to the right.
constexpr int kTrainDirection = 4;
constexpr int32_t kDefaultCarSpacing = 24; // map units, for an object that gives none
constexpr int32_t kCarRoom = 48;           // pixels a car may reach out from its place
constexpr int kPictureShrinkMost = 3;      // halvings a picture may take to fit its region
constexpr int32_t kPictureMargin = 4;      // pixels kept clear across a region, two at each side
constexpr int32_t kTrackScratchSide = 256; // pixels of the target the track picture is measured in
// The track picture: the level straight, drawn far from the park (where the
// construction preview draws its pieces), across the picture.
constexpr int kTrackPictureType = 0;
constexpr int kTrackPictureDirection = 0;
constexpr int32_t kTrackPictureX = 4096, kTrackPictureY = 4096, kTrackPictureZ = 1024;
// The maze's picture: walls along two sides of the tile and across its middle.
constexpr uint32_t kMazePictureWalls = 1u << 0 | 1u << 1 | 1u << 4 | 1u << 13 | 1u << 2 | 1u << 6 | 1u << 14;
// The entrance faces the viewer's left, as a ride's entrance on a path in front of it.
constexpr int kEntrancePictureDirection = 0;

// The views opened here, by index: a window's record holds its tab 0 view
// (another screen's) in the same place, so only these are closed here.
uint32_t s_uOwnedViews = 0;
bool Owned(int32_t view) { return view >= 0 && view < 32 && (s_uOwnedViews >> view & 1) != 0; }

int OpenPreview()
{
    const int view = FacadeOpenViewport(0);
    if (view < 0 || view >= 32) {
        FacadeCloseViewport(view);
        return -1;
    }
    s_uOwnedViews |= 1u << view;
    FacadeSetViewportPaletteGroup(view, 1);
    FacadeResizeViewport(view, kPreviewSide, kPreviewSide, true);
    FacadeClearViewport(view, kPreviewBackground);
    FacadeSetViewportZoomScale(view, 1.0f);
    FacadeSetViewportRotation(view, 0);
    if (g_pViewportSet != nullptr)
        for (int region = 0; region < static_cast<int>(std::size(kPreviewRegions)); ++region)
            g_pViewportSet->SetRegion(view, region, kPreviewRegions[region]);
    return view;
}

// The screen point of the place along map units behind the front car.
void ScreenBehind(double along, int32_t* sx, int32_t* sy)
{
    constexpr double kPi = 3.14159265358979323846;
    const double heading = kTrainDirection * 2 * kPi / 32;
    const double fx = -std::cos(heading), fy = std::sin(heading);
    ViewMapToScreen(static_cast<int32_t>(std::lround(-fx * along)), static_cast<int32_t>(std::lround(-fy * along)), 0,
                    sx, sy, 0);
}

// Cars in a row through the middle of the target, front first: each is
// spacing map units behind the one before.
void DrawCars(DrawTarget* target, uint32_t image, int cars, int32_t spacing)
{
    if (image == 0 || cars <= 0)
        return;
    int32_t firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    ScreenBehind(0, &firstX, &firstY);
    ScreenBehind(static_cast<double>(spacing) * (cars - 1), &lastX, &lastY);
    // A long train closes up so that it stays inside the picture, a car's
    // reach to spare.
    const int32_t room = std::max(target->width - kCarRoom, 1);
    if (std::abs(lastX - firstX) > room) {
        spacing = std::max<int32_t>(spacing * room / std::abs(lastX - firstX), 1);
        ScreenBehind(static_cast<double>(spacing) * (cars - 1), &lastX, &lastY);
    }
    // The row's middle at the target's middle, the cars' feet a little below it.
    const int32_t originX = target->width / 2 - (firstX + lastX) / 2;
    const int32_t originY = target->height * 3 / 4 - (firstY + lastY) / 2;
    for (int car = cars - 1; car >= 0; --car) {
        int32_t sx = 0, sy = 0;
        ScreenBehind(static_cast<double>(spacing) * car, &sx, &sy);
        g_DrawSeam.drawImage(target, image, originX + sx, originY + sy, 0, false);
    }
}

// The fewest halvings (at most kPictureShrinkMost) that fit a picture width
// x height screen units large in the target's pixels; the target is set to
// that zoom, its window over the picture's middle (cx, cy).
void ShrinkOver(DrawTarget* target, int32_t width, int32_t height, int32_t cx, int32_t cy)
{
    const int32_t wide = target->width >> target->zoomShift, high = target->height >> target->zoomShift;
    int shift = 0;
    while (shift < kPictureShrinkMost
           && (width >> shift > wide - kPictureMargin || height >> shift > high - kPictureMargin))
        ++shift;
    target->zoomShift = static_cast<uint8_t>(shift);
    target->width = wide << shift;
    target->height = high << shift;
    target->x = cx - target->width / 2;
    target->y = cy - target->height / 2;
}

// Images anchored at one point, shrunk to fit the target, with their middle
// at its middle.
void DrawFitted(DrawTarget target, const uint32_t* images, int count)
{
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (int i = 0; i < count; ++i) {
        const ImageSize size = g_DrawSeam.imageSize(images[i]);
        if (size.width <= 0 || size.height <= 0)
            continue;
        left = std::min<int32_t>(left, size.xOffset);
        top = std::min<int32_t>(top, size.yOffset);
        right = std::max<int32_t>(right, size.xOffset + size.width);
        bottom = std::max<int32_t>(bottom, size.yOffset + size.height);
    }
    if (left >= right)
        return;
    ShrinkOver(&target, right - left, bottom - top, (left + right) / 2, (top + bottom) / 2);
    for (int i = 0; i < count; ++i)
        g_DrawSeam.drawImage(&target, images[i], 0, 0, 0, false);
}

// The piece the ride's track picture shows: a level straight, or for the
// maze a tile of its walls in its style.
struct TrackPicture {
    int trackType;
    uint32_t flags;
};

// False when the ride has no track picture (a flat ride, a shop, or a track
// type without a level straight).
bool TrackPictureOf(const RideRecord& ride, TrackPicture* picture)
{
    if (g_DrawSeam.paintTrackPiece == nullptr || g_DrawSeam.trackPieceDrawn == nullptr)
        return false;
    if (ride.type == kMazeRideType) {
        *picture = {kMazeTrackType, kMazePictureWalls};
        return true;
    }
    if (!RideTypeNeedsEntrances(ride.type) || (RideTypeFlagsOf(ride.type) & kRideTypeFlatRide) != 0)
        return false;
    for (const uint32_t form : {0u, kTrackPieceInverted})
        if (g_DrawSeam.trackPieceDrawn(ride.type, kTrackPictureType, form != 0)) {
            *picture = {kTrackPictureType, form};
            return true;
        }
    return false;
}

// The piece in the scheme: painted once into a scratch target larger than
// any piece to measure what it draws, then into the target over the middle
// of that, shrunk to fit.
void DrawTrack(DrawTarget target, int ride, const TrackPicture& picture, int scheme)
{
    // The painters turn a piece by the park view's rotation; the picture is
    // laid out unturned, so the park's rotation is set aside while it is painted.
    const uint8_t parkRotation = g_uViewRotation;
    g_uViewRotation = 0;
    struct Restore {
        uint8_t rotation;
        ~Restore() { g_uViewRotation = rotation; }
    } restore{parkRotation};
    static std::array<uint8_t, kTrackScratchSide * kTrackScratchSide> s_aScratch;
    s_aScratch.fill(kPreviewBackground);
    int32_t sx = 0, sy = 0;
    ViewMapToScreen(kTrackPictureX + 16, kTrackPictureY + 16, kTrackPictureZ, &sx, &sy, 0);
    DrawTarget scratch = {s_aScratch.data(), sx - kTrackScratchSide / 2, sy - kTrackScratchSide / 2,
                          kTrackScratchSide, kTrackScratchSide, 0, 0};
    const uint32_t pieceFlags = picture.flags | static_cast<uint32_t>(scheme & 3) << kTrackPieceSchemeShift;
    g_DrawSeam.paintTrackPiece(&scratch, kTrackPictureX, kTrackPictureY, kTrackPictureZ, ride, kTrackPictureDirection,
                               picture.trackType, pieceFlags);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (!DrawTargetDrawnBox(scratch, kPreviewBackground, &left, &top, &right, &bottom))
        return;
    ShrinkOver(&target, right - left, bottom - top, (left + right) / 2, (top + bottom) / 2);
    g_DrawSeam.paintTrackPiece(&target, kTrackPictureX, kTrackPictureY, kTrackPictureZ, ride, kTrackPictureDirection,
                               picture.trackType, pieceFlags);
}

void DrawPreview(int view, const RideInfoPart& part)
{
    const RideRecord* ride = RideGet(part.rideIndex);
    if (g_pViewportSet == nullptr || ride == nullptr || g_DrawSeam.drawImage == nullptr)
        return;
    for (int region = 0; region < static_cast<int>(std::size(kPreviewRegions)); ++region) {
        DrawTarget target = {};
        if (g_pViewportSet->GetRegionTarget(view, region, &target))
            DrawTargetFill(&target, kPreviewBackground);
    }
    const RideObjectData* object = RideObjectGet(ride->objectIndex);
    const int32_t spacing = object != nullptr && object->carSpacing != 0 ? object->carSpacing : kDefaultCarSpacing;
    DrawTarget target = {};
    if (const uint32_t picture = RideInfoOwnPicture(*ride); picture != 0) {
        for (const int region : {kRegionTrain, kRegionCar})
            if (g_pViewportSet->GetRegionTarget(view, region, &target))
                DrawFitted(target, &picture, 1);
    } else {
        if (g_pViewportSet->GetRegionTarget(view, kRegionTrain, &target))
            DrawCars(&target, VehicleLevelCarImage(*ride, 0, kTrainDirection), std::max<int>(ride->carsPerTrain, 1),
                     spacing);
        if (g_pViewportSet->GetRegionTarget(view, kRegionCar, &target))
            DrawCars(&target, VehicleLevelCarImage(*ride, part.vehicle, kTrainDirection), 1, spacing);
    }
    TrackPicture picture = {};
    if (TrackPictureOf(*ride, &picture) && g_pViewportSet->GetRegionTarget(view, kRegionTrack, &target))
        DrawTrack(target, part.rideIndex, picture, part.trackScheme);
    if (RideTypeNeedsEntrances(ride->type) && g_pViewportSet->GetRegionTarget(view, kRegionEntrance, &target)) {
        uint32_t images[4] = {};
        DrawFitted(target, images, RideEntranceImages(*ride, false, kEntrancePictureDirection, images));
    }
}
} // namespace

void RideInfoUpdatePreview(RideInfoPart* part, int tab, float /*dt*/)
{
    if (part == nullptr || (tab != 1 && tab != 4))
        return;
    // The record may still hold tab 0's view (closed with its page): that
    // is its own screen's, and this tab opens its own.
    if (!Owned(part->previewView))
        part->previewView = OpenPreview();
    if (Owned(part->previewView))
        DrawPreview(part->previewView, *part);
}

void RideInfoClosePreview(int32_t view)
{
    if (!Owned(view))
        return;
    s_uOwnedViews &= ~(1u << view);
    FacadeCloseViewport(view);
}

void RideInfoForgetPreview(int32_t view)
{
    if (Owned(view))
        s_uOwnedViews &= ~(1u << view);
}

void RideInfoRedrawPreview(const RideInfoPart& part)
{
    if (Owned(part.previewView))
        DrawPreview(part.previewView, part);
}

bool RideInfoOwnsPreview(int32_t view) { return Owned(view); }

bool RideInfoTrackPictured(const RideRecord& ride)
{
    // The maze's picture stands beside its style, in the same region.
    TrackPicture picture = {};
    return ride.type != kMazeRideType && TrackPictureOf(ride, &picture);
}

uint32_t RideInfoOwnPicture(const RideRecord& ride)
{
    if (!RideTypeNeedsEntrances(ride.type) || ride.type == kMazeRideType || VehicleLevelCarImage(ride, 0, 0) != 0)
        return 0;
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    return object != nullptr ? RideObjectPreviewImage(*object) : 0;
}
