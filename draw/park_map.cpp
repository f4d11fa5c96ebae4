// The park map picture.
//
// Index: colours; picture geometry; drawing rows; dots; the map record and
// its frame work; picking a point.
#include "draw/park_map.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "core/base/facade_calls.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/ride_types.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "draw/palette.h"
#include "draw/presenter.h"
#include "draw/sprite.h"

// ---- Colours -------------------------------------------------------------------------
// Colour numbers of the palette ramps (draw/palette.h); the shade says how
// much the park has of the tile.

namespace {

constexpr int kTerrainStyleCount = 14;
constexpr int kTerrainColours[kTerrainStyleCount] = {
    14, // 0 grass: bright green
    18, // 1 sand: yellow
    22, // 2 dirt: light brown
    1,  // 3 rock: grey
    21, // 4 martian: dark orange
    2,  // 5 checkerboard: white
    12, // 6 grass clumps: dark green
    8,  // 7 ice: icy blue
    28, // 8 grid, red
    18, // 9 grid, yellow
    5,  // 10 grid, purple
    14, // 11 grid, green
    24, // 12 dark brown
    15, // 13 olive green
};
constexpr int kWaterColour = 7;          // light blue
constexpr int kPathColour = 2;           // white
constexpr int kForSaleColour = 20;       // light orange
constexpr int kRideMapLandColour = 16;   // dark olive green: the ride map keeps the land quiet
constexpr int kRideMapWaterColour = 6;   // dark blue
constexpr int kCategoryColours[kParkMapCategoryCount] = {
    28, // ride: bright red
    17, // food stall: bright yellow
    10, // drink stall: aquamarine
    5,  // souvenir stall: bright purple
    20, // information kiosk: light orange
    11, // first aid: saturated green
    19, // cash machine: dark yellow
    7,  // toilets: light blue
};
constexpr int kShadeOwned = 4;
constexpr int kShadeRights = 3;
constexpr int kShadeNotOwned = 2;

// The map category of each kind of stall and facility, by RideStallKind.
constexpr ParkMapCategory kStallCategories[] = {
    kParkMapCategoryRide,             // none: a ride
    kParkMapCategoryFoodStall,        // food
    kParkMapCategoryDrinkStall,       // drink
    kParkMapCategorySouvenirStall,    // souvenir
    kParkMapCategoryInformationKiosk, // information
    kParkMapCategoryToilets,          // toilets
    kParkMapCategoryCashMachine,      // cash machine
    kParkMapCategoryFirstAid,         // first aid
};
static_assert(std::size(kStallCategories) == static_cast<size_t>(RideStallKind::FirstAid) + 1);

// ---- State -------------------------------------------------------------------------------

ParkMapRecord s_Record = {-1, 0, 0, 1.0f, 256.0f, 256.0f, 0, kParkMapModePeople, 0, {}, {}};
float s_fBaseScale = 1.0f;                  // the window's scale at its least zoom
float s_fAskedScale = 1.0f;                 // the window's scale now
std::unique_ptr<IndexedImage> s_pImage;     // the picture with its dots
std::unique_ptr<uint8_t[]> s_pBase;         // the picture without dots, drawn row by row
int s_iNextRow = 0;
uint8_t s_uDrawnRotation = 0;
PresenterTexture* s_pTexture = nullptr;
bool s_bTextureValid = false;

void EnsurePicture()
{
    if (s_pImage != nullptr)
        return;
    s_pImage = std::make_unique<IndexedImage>(kParkMapSize, kParkMapSize);
    s_pBase = std::make_unique<uint8_t[]>(static_cast<size_t>(kParkMapSize) * kParkMapSize);
    std::memset(s_pImage->m_pPixels, kParkMapClearColour, static_cast<size_t>(kParkMapSize) * kParkMapSize);
    std::memset(s_pBase.get(), kParkMapClearColour, static_cast<size_t>(kParkMapSize) * kParkMapSize);
}

// The rotation the map follows: the main view's.
uint8_t MapRotation() { return g_aViews[0].rotation & 3; }

// ---- Picture geometry --------------------------------------------------------------------
// (a, b) is the tile in the frame of rotation 0 turned into the main view's
// rotation; a tile lies on row 511 - (a + b) from column 256 + b - a.

bool PixelTile(int mx, int my, int rotation, int* pTileX, int* pTileY)
{
    const int sum = kParkMapSize - 1 - my;
    int difference = mx - kParkMapSize / 2;
    if (((difference + sum) & 1) != 0)
        --difference;   // the right half of a tile's two pixels
    const int a = (sum - difference) / 2;
    const int b = (sum + difference) / 2;
    if (a < 0 || b < 0 || a >= kMapTilesPerSide || b >= kMapTilesPerSide)
        return false;
    const int last = kMapTilesPerSide - 1;
    switch (rotation & 3) {
    case 0: *pTileX = a; *pTileY = b; break;
    case 1: *pTileX = last - b; *pTileY = a; break;
    case 2: *pTileX = last - a; *pTileY = last - b; break;
    default: *pTileX = b; *pTileY = last - a; break;
    }
    return true;
}

void TilePixel(int tileX, int tileY, int rotation, int* pMx, int* pMy)
{
    const int last = kMapTilesPerSide - 1;
    int a, b;
    switch (rotation & 3) {
    case 0: a = tileX; b = tileY; break;
    case 1: a = tileY; b = last - tileX; break;
    case 2: a = last - tileX; b = last - tileY; break;
    default: a = last - tileY; b = tileX; break;
    }
    *pMx = kParkMapSize / 2 + b - a;
    *pMy = kParkMapSize - 1 - (a + b);
}

// ---- Drawing rows ---------------------------------------------------------------------

int OwnershipShade(uint8_t ownership)
{
    if ((ownership & kOwnershipOwned) != 0)
        return kShadeOwned;
    if ((ownership & kOwnershipRights) != 0)
        return kShadeRights;
    return kShadeNotOwned;
}

const RideRecord* RideOf(const MapElement& element)
{
    const uint8_t index = element.track.rideIndex;
    if (index >= kRideCapacity || g_ParkState.park.rides[index].type == kRideTypeNull)
        return nullptr;
    return &g_ParkState.park.rides[index];
}

uint8_t TileColour(int tileX, int tileY, int mode)
{
    if (tileX >= g_uMapSize || tileY >= g_uMapSize)
        return kParkMapClearColour;
    const MapElement* element = MapGetFirstElement(tileX * 32, tileY * 32);
    if (element == nullptr)
        return kParkMapClearColour;
    const MapElement* surface = nullptr;
    bool path = false;
    int category = -1;
    for (;; ++element) {
        if (!element->IsPreview()) {
            switch (element->GetType()) {
            case MapElementType::Surface:
                if (surface == nullptr)
                    surface = element;
                break;
            case MapElementType::Footpath: path = true; break;
            case MapElementType::Track:
                if (const RideRecord* ride = RideOf(*element))
                    category = std::max(category, ParkMapCategoryOf(ride->type));
                break;
            default: break;
            }
        }
        if (element->IsLastOfTile())
            break;
    }
    if (surface == nullptr)
        return kParkMapClearColour;
    const uint8_t ownership = SurfaceOwnership(*surface);
    const bool water = SurfaceWaterLevel(*surface) * 2 > surface->baseHeight;
    if (mode == kParkMapModeRides) {
        if (category >= 0)
            return PaletteRampIndex(kCategoryColours[category], 3);
        if (path)
            return PaletteRampIndex(kPathColour, 2);
        return PaletteRampIndex(water ? kRideMapWaterColour : kRideMapLandColour, 2);
    }
    const int shade = OwnershipShade(ownership);
    if (path)
        return PaletteRampIndex(kPathColour, 3);
    if (shade == kShadeNotOwned && (ownership & (kOwnershipForSale | kOwnershipRightsForSale)) != 0)
        return PaletteRampIndex(kForSaleColour, 2);
    if (water)
        return PaletteRampIndex(kWaterColour, shade);
    const int style = SurfaceTerrainStyle(*surface);
    return PaletteRampIndex(kTerrainColours[style < kTerrainStyleCount ? style : 0], shade);
}

void DrawRow(int my)
{
    uint8_t* pRow = s_pBase.get() + static_cast<size_t>(my) * kParkMapSize;
    int lastX = -1, lastY = -1;
    uint8_t colour = kParkMapClearColour;
    for (int mx = 0; mx < kParkMapSize; ++mx) {
        int tileX, tileY;
        if (!PixelTile(mx, my, s_uDrawnRotation, &tileX, &tileY)) {
            pRow[mx] = kParkMapClearColour;
            continue;
        }
        if (tileX != lastX || tileY != lastY) {
            colour = TileColour(tileX, tileY, s_Record.mode);
            lastX = tileX;
            lastY = tileY;
        }
        pRow[mx] = colour;
    }
}

// ---- Dots ------------------------------------------------------------------------------

void PutDot(int32_t x, int32_t y, uint8_t colour, int size)
{
    if (!MapIsOnGrid(x, y))
        return;
    int mx, my;
    TilePixel(x >> 5, y >> 5, s_uDrawnRotation, &mx, &my);
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx)
            if (mx + dx < kParkMapSize && my + dy < kParkMapSize)
                s_pImage->m_pPixels[static_cast<size_t>(my + dy) * kParkMapSize + mx + dx] = colour;
}

// Walks one entity list in order; a damaged chain ends the walk.
template <typename Visit>
void ForEachInList(EntityList list, Visit visit)
{
    uint16_t index = g_ParkState.tail.listHeads[static_cast<size_t>(list) / 2];
    for (size_t steps = 0; index < kEntityPoolSize && steps < kEntityPoolSize; ++steps) {
        const Entity& entity = g_aEntities[index];
        visit(entity);
        index = entity.nextInList;
    }
}

template <typename Visit>
void ForEachCar(Visit visit)
{
    ForEachInList(EntityList::TrainHeads, [&](const Entity& head) {
        uint16_t index = head.index;
        for (size_t steps = 0; index < kEntityPoolSize && steps < kEntityPoolSize; ++steps) {
            const Entity& car = g_aEntities[index];
            if (car.type != static_cast<uint8_t>(EntityType::Vehicle))
                break;
            visit(car);
            index = car.vehicle.nextCar;
        }
    });
}

constexpr uint8_t kPersonStateOnRide = 3;
constexpr uint8_t kPersonStateOnRideToo = 4;
constexpr uint16_t kPersonFlagMapMark = 1u << 9;

// The car each rider sits in, for persons on a ride who are not on the map
// themselves.
uint16_t s_aRiderCar[kEntityPoolSize];

void DrawPeople()
{
    EntityStepsSettle(); // every walker's place as of now
    std::fill(std::begin(s_aRiderCar), std::end(s_aRiderCar), kEntityIndexNull);
    ForEachCar([](const Entity& car) {
        if (car.vehicle.riderEntity < kEntityPoolSize)
            s_aRiderCar[car.vehicle.riderEntity] = car.index;
    });
    const bool blink = (g_uMapHighlightFlags & 0x8000) != 0;
    ForEachInList(EntityList::Persons, [blink](const Entity& person) {
        int32_t x = person.x;
        int32_t y = person.y;
        const bool onRide = person.person.state == kPersonStateOnRide || person.person.state == kPersonStateOnRideToo;
        if (x == kEntityLocationNull && onRide && person.index < kEntityPoolSize &&
            s_aRiderCar[person.index] < kEntityPoolSize) {
            const Entity& car = g_aEntities[s_aRiderCar[person.index]];
            x = car.x;
            y = car.y;
        }
        if (x == kEntityLocationNull)
            return;
        const bool staff = person.personType != 0;
        const uint16_t shown = staff ? kMapHighlightStaffShown : kMapHighlightGuestsShown;
        if ((person.person.personFlags & kPersonFlagMapMark) != 0 && (g_uMapHighlightFlags & shown) != 0) {
            const uint8_t colour = blink ? kParkMapHighlightBlinkColour
                                         : staff ? kParkMapStaffHighlightColour : kParkMapGuestHighlightColour;
            PutDot(x, y, colour, 2);
            return;
        }
        PutDot(x, y, kParkMapPersonColour, 1);
    });
}

void DrawVehicles()
{
    ForEachCar([](const Entity& car) {
        if (car.x != kEntityLocationNull)
            PutDot(car.x, car.y, kParkMapVehicleColour, 1);
    });
}

void ReleaseTexture()
{
    if (s_pTexture != nullptr) {
        if (g_pGameViewPresenter != nullptr)
            g_pGameViewPresenter->ReleaseTexture(s_pTexture);
        else
            delete s_pTexture; // the CPU path's textures are plain objects
    }
    s_pTexture = nullptr;
    s_bTextureValid = false;
}

// The map's view looks at the middle of the park's land, which on a map
// smaller than the grid lies away from the picture's middle, toward the
// corner of the picture the rotation turns tile (0, 0) to.
void CentreOnTheLand()
{
    const int last = std::clamp(static_cast<int>(g_uMapSize), 1, kMapTilesPerSide) - 1;
    int left = kParkMapSize, right = 0, bottom = kParkMapSize, top = 0;
    for (const int corner : {0, 1, 2, 3}) {
        int mx = 0, my = 0;
        TilePixel((corner & 1) != 0 ? last : 0, (corner & 2) != 0 ? last : 0, MapRotation(), &mx, &my);
        left = std::min(left, mx);
        right = std::max(right, mx);
        bottom = std::min(bottom, my);
        top = std::max(top, my);
    }
    s_Record.offsetX = static_cast<float>(left + right) / 2.0f;
    s_Record.offsetY = static_cast<float>(bottom + top) / 2.0f;
}

// The share of the window's scale the picture is shown at. The window asks
// for its least zoom to its most (one to two times its base scale); the map
// shows the whole land at the most, and so at every zoom a picture as much
// smaller as that takes, but never with a tile narrower than two pixels
// (a picture pixel to a view pixel) nor larger than the window asks.
float FitShare()
{
    const int side = std::clamp(static_cast<int>(g_uMapSize), 1, kMapTilesPerSide);
    const float wholeLand = static_cast<float>(std::min(s_Record.width, s_Record.height)) / (2.0f * side);
    const float most = 2.0f * std::max(s_fBaseScale, 0.01f);
    return std::min(1.0f, std::max(wholeLand, 1.0f) / most);
}

void ApplyScale() { s_Record.scale = s_fAskedScale * FitShare(); }

void FillLegend()
{
    for (int category = 0; category < kParkMapCategoryCount; ++category) {
        const uint8_t* entry = g_aWorkingPalette[PaletteRampIndex(kCategoryColours[category], 3)];
        s_Record.legendColours[category][0] = entry[2];
        s_Record.legendColours[category][1] = entry[1];
        s_Record.legendColours[category][2] = entry[0];
    }
    s_Record.legendShown = IsEditorMode() ? 0 : 1;
}

} // namespace

// ---- The map record and its frame work --------------------------------------------------

int ParkMapCategoryOf(uint8_t rideType)
{
    if (rideType >= kRideTypeTotal)
        return -1;
    return kStallCategories[static_cast<size_t>(RideTypeRowGet(rideType).stall)];
}

const ParkMapRecord* ParkMapOpen(int32_t width, int32_t height, float scale)
{
    if (s_Record.viewIndex < 0) {
        s_Record.viewIndex = FacadeOpenViewport(0);
        if (s_Record.viewIndex >= 0)
            FacadeSetViewportPaletteGroup(s_Record.viewIndex, 1);
    }
    s_Record.open = 1;
    s_Record.mode = kParkMapModePeople;
    // The tabs show the map picture and the rides' wheel.
    constexpr uint32_t kTabImages[2] = {5501, 5477};
    for (int tab = 0; tab < 2; ++tab) {
        s_Record.tabIcons[tab] = ImageSet{};
        s_Record.tabIcons[tab].frameCount = 1;
        s_Record.tabIcons[tab].imagesPerFrame = 1;
        s_Record.tabIcons[tab].ignoreSpriteOffsets = 1;
        s_Record.tabIcons[tab].aImageIds[0] = kTabImages[tab];
    }
    FillLegend();
    ParkMapResize(width, height, scale);
    ParkMapImageClear();
    CentreOnTheLand();
    return &s_Record;
}

const ParkMapRecord* ParkMapSetMode(int mode)
{
    s_Record.mode = mode == kParkMapModeRides ? kParkMapModeRides : kParkMapModePeople;
    ParkMapImageClear();
    return &s_Record;
}

const ParkMapRecord* ParkMapSetScale(float scale)
{
    s_fAskedScale = scale > 0.0f ? scale : 1.0f;
    ApplyScale();
    return &s_Record;
}

const ParkMapRecord* ParkMapResize(int32_t width, int32_t height, float scale)
{
    s_Record.width = std::max(width, 0);
    s_Record.height = std::max(height, 0);
    s_fBaseScale = scale > 0.0f ? scale : 1.0f;
    return ParkMapSetScale(scale);
}

const ParkMapRecord* ParkMapScroll(float dx, float dy)
{
    // The window counts a drag in picture pixels at the scale it asked for;
    // the picture moves with the pointer at the scale it is shown at.
    const float share = FitShare();
    s_Record.offsetX = std::clamp(s_Record.offsetX - dx / share, 0.0f, static_cast<float>(kParkMapSize));
    s_Record.offsetY = std::clamp(s_Record.offsetY - dy / share, 0.0f, static_cast<float>(kParkMapSize));
    return &s_Record;
}

const ParkMapRecord* ParkMapGet() { return &s_Record; }

void ParkMapImageClear()
{
    EnsurePicture();
    std::memset(s_pBase.get(), kParkMapClearColour, static_cast<size_t>(kParkMapSize) * kParkMapSize);
    std::memset(s_pImage->m_pPixels, kParkMapClearColour, static_cast<size_t>(kParkMapSize) * kParkMapSize);
    s_iNextRow = 0;
    s_uDrawnRotation = MapRotation();
}

void ParkMapTextureUpdate()
{
    if (s_Record.open == 0)
        return;
    EnsurePicture();
    if (MapRotation() != s_uDrawnRotation) {
        ParkMapImageClear();
        CentreOnTheLand();
    }
    ApplyScale();   // the editor changes the map's size while it is open
    for (int i = 0; i < kParkMapRowsPerFrame; ++i) {
        DrawRow(s_iNextRow);
        s_iNextRow = (s_iNextRow + 1) % kParkMapSize;
    }
    std::memcpy(s_pImage->m_pPixels, s_pBase.get(), static_cast<size_t>(kParkMapSize) * kParkMapSize);
    if (s_Record.mode == kParkMapModeRides)
        DrawVehicles();
    else
        DrawPeople();
    std::memcpy(s_pImage->m_aPalette, g_aWorkingPalette, sizeof s_pImage->m_aPalette);
    if (g_pGameViewPresenter == nullptr)
        return;
    if (s_pTexture == nullptr)
        s_pTexture = g_pGameViewPresenter->CreateTexture(kParkMapSize, kParkMapSize);
    g_pGameViewPresenter->UploadImage(s_pTexture, *s_pImage);
    s_bTextureValid = true;
}

void ParkMapPresent(float x, float y)
{
    if (s_pTexture == nullptr || g_pGameViewPresenter == nullptr)
        return;
    const float side = static_cast<float>(kParkMapSize);
    const float halfWidth = static_cast<float>(s_Record.width) / 2.0f / std::max(s_Record.scale, 0.01f);
    const float halfHeight = static_cast<float>(s_Record.height) / 2.0f / std::max(s_Record.scale, 0.01f);
    // The texture's rows run from the top: the view's top edge shows the higher picture row.
    g_pGameViewPresenter->DrawTexture(*s_pTexture, (s_Record.offsetX - halfWidth) / side,
                                      (s_Record.offsetY + halfHeight) / side, (s_Record.offsetX + halfWidth) / side,
                                      (s_Record.offsetY - halfHeight) / side, x, y, static_cast<float>(s_Record.width),
                                      static_cast<float>(s_Record.height));
}

void ParkMapTextureRelease()
{
    ReleaseTexture();
    if (s_Record.viewIndex >= 0)
        FacadeCloseViewport(s_Record.viewIndex);
    s_Record.viewIndex = -1;
    s_Record.open = 0;
}

const IndexedImage* ParkMapImage() { return s_pImage.get(); }
PresenterTexture* ParkMapTexture() { return s_pTexture; }
bool ParkMapTextureValid() { return s_bTextureValid; }

// ---- Picking a point ---------------------------------------------------------------------

int ParkMapPointToWorld(int32_t x, int32_t y, int32_t* pX, int32_t* pY, int32_t* pZ)
{
    const float scale = s_Record.scale > 0.0f ? s_Record.scale : 1.0f;
    const int32_t fromCentreX = static_cast<int32_t>(static_cast<float>(x - s_Record.width / 2) / scale);
    const int32_t fromCentreY = static_cast<int32_t>(static_cast<float>(y - s_Record.height / 2) / scale);
    const int32_t pictureX = static_cast<int32_t>(fromCentreX + s_Record.offsetX);
    const int32_t pictureY = static_cast<int32_t>(fromCentreY + s_Record.offsetY);
    const int32_t mx = std::clamp(pictureX, 0, kParkMapSize - 1);
    const int32_t my = std::clamp(pictureY, 0, kParkMapSize - 1);
    const int32_t t = kParkMapSize - 1 - my;
    const int32_t h = (mx - kParkMapSize / 2) / 2;
    int32_t tileX, tileY;
    switch (MapRotation()) {
    case 0: tileX = t / 2 - h; tileY = t / 2 + h; break;
    case 1: tileX = my / 2 - h; tileY = t / 2 - h; break;
    case 2: tileX = my / 2 + h; tileY = my / 2 - h; break;
    default: tileX = t / 2 + h; tileY = my / 2 + h; break;
    }
    *pX = tileX * 32;
    *pY = tileY * 32;
    // A point off the grid (on either side) has no land to stand on.
    *pZ = 0;
    const bool onGrid = MapIsOnGrid(*pX, *pY);
    if (onGrid && LandHeightAt(*pX, *pY) != nullptr)
        *pZ = g_iLandHeight;
    // A point beside the picture or off the grid is no place of the park: the
    // caller is told, instead of being sent to the nearest edge.
    return onGrid && pictureX == mx && pictureY == my ? 1 : 0;
}
