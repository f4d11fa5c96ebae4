// The game views: the projections between the map and screen space, and the
// set of 15 views with their 8-bit render targets (where each looks, its zoom,
// rotation, glide and followed thing, its palette and view flags).
//
// Screen space is the projections' (core/view/projection.h): in the view
// frame (vx, vy) of a rotation, screen x = vy - vx and screen y =
// floor((vx + vy) / 2) - z, in screen units of the closest zoom. A view's
// render target holds buffer pixels; at zoom shift z one pixel covers 2^z
// screen units, and a fine zoom step f shows the rendered pixels magnified by
// kFineZoomFactor[f] when presented.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/facade_calls.h"
#include "core/view/projection.h"
#include "draw/draw_target.h"

// ---- Projections -------------------------------------------------------------------

// The point of the land on one tile under a pixel of a view: four rounds of
// projecting at the land height found in the previous round. screenX and
// screenY are pixels of the view's target (screen units when pView is null);
// tileX and tileY any map point of the tile. The result stays on the tile.
void ViewScreenToMapOnTile(const DrawTarget* pView, int rotation, int32_t screenX, int32_t screenY, int32_t tileX,
                           int32_t tileY, int32_t* pX, int32_t* pY, int32_t* pZ);

// ---- Zoom -------------------------------------------------------------------------

constexpr int kZoomLevelCount = 4;   // zoom shift 0 (closest) to 3
constexpr int kFineZoomCount = 4;
// Magnification of the rendered pixels by fine step: step 1 shows a large
// screen's buffer as a small screen shows one level further out.
constexpr int kFineZoomFactor[kFineZoomCount] = {1, 2, 3, 4};

// One step of a view's zoom table: a view's scale picks the first step whose
// scale is not below it. The top step (1.0) is the scale a view opens with.
struct ZoomStep {
    float scale;
    uint8_t level;
    uint8_t fineStep;
};
constexpr ZoomStep kZoomStepsPreview[] = {  // render-target kind 0
    {0.25f, 3, 0}, {0.5f, 2, 0}, {0.75f, 1, 0}, {1.0f, 0, 0},
};
constexpr ZoomStep kZoomStepsGame[] = {     // every other kind
    {0.15f, 3, 0}, {0.3f, 2, 0}, {0.45f, 1, 0}, {0.6f, 0, 0}, {0.75f, 0, 1}, {0.95f, 0, 2}, {1.0f, 0, 3},
};

// ---- The view set -----------------------------------------------------------------

constexpr int kViewportClipSlots = 8;
constexpr int32_t kViewportTargetMaxSide = 4096; // a render target is never made larger
constexpr int32_t kThingNone = -1;

// A view's 8-bit render target with its own palette.
struct RenderTarget {
    int32_t width = 0;                 // buffer pixels
    int32_t height = 0;
    std::vector<uint8_t> pixels;       // width x height palette indices, rows top first
    uint8_t palette[256][4] = {};      // blue, green, red, x; entry 0 is the view's background
    int kind = 0;                      // render-target kind; 0 previews
    int32_t clip[kViewportClipSlots][3] = {};
};

// The state of a touch drag or pinch on a view, kept for the facade.
struct ViewportDrag {
    uint8_t dragging;
    uint8_t pinching;
    int32_t startX;                    // map position when the drag began
    int32_t startY;
    int32_t startZ;
    float deltaX;                      // accumulated display delta
    float deltaY;
    float pinchStart[4];               // the two touch points when the pinch began
    float startDistance;
    float startScale;
};

// A part of a view's target that a screen shows alone: buffer pixels from the
// target's top left; an empty one is unset.
struct ViewportRegion {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
constexpr int kViewportRegions = 8;

struct Viewport {
    bool active = false;
    bool mainView = false;             // view 0
    bool keepsToMap = false;           // glides back inside the map when it leaves it
    uint8_t paletteGroup = 0;          // 0 game palette, 1 base palette
    uint8_t rotation = 0;
    uint8_t zoom = 0;                  // zoom shift 0-3
    uint8_t fineStep = 0;
    uint8_t glideMode = 0;             // 0 still, 1-3 gliding (3 fastest)
    float scale = 1.0f;
    int32_t width = 0;                 // buffer pixels shown
    int32_t height = 0;
    int32_t centreX = 0;               // screen point at the centre, for the view's rotation
    int32_t centreY = 0;
    int32_t glideX = 0;                // map point the view moves to
    int32_t glideY = 0;
    int32_t glideZ = 0;
    int32_t followed = kThingNone;     // thing reference (index << 8 | kind)
    int32_t followMode = 0;
    int32_t secondTarget = kThingNone;
    ViewportRegion regions[kViewportRegions] = {};
    int32_t link = -1;                 // the view whose glide target decides the underground flag
    uint16_t viewFlags = 0;
    uint32_t frameCounter = 0;
    float displayX = 0.0f;             // where the presenter shows it (display pixels, y up)
    float displayY = 0.0f;
    ViewportDrag drag = {};
    RenderTarget target;
    DrawTarget drawTarget = {};        // as last prepared
    ViewportView view = {};
};

class ViewportSet {
public:
    // count views, view 0 with a mainWidth x mainHeight target, the others
    // width x height.
    ViewportSet(int count, int32_t mainWidth, int32_t mainHeight, int32_t width, int32_t height);

    int GetCount() const { return static_cast<int>(m_aViews.size()); }
    bool IsOpen(int index) const;

    // The first free view from 1 (from 0 with searchFromZero), or -1.
    int Open(int kind, bool searchFromZero = false);
    void Close(int index);
    void CloseAll();
    void ResetAll();                   // every open view stops gliding and following
    void SetMapSize(int32_t tiles);    // the map the views keep inside
    int32_t GetMapSize() const { return m_iMapSize; }

    void BeginIteration();
    int NextOpen();                    // open views in index order, -1 at the end

    // The view's drawing target for its current place, zoom and size.
    DrawTarget* PrepareDrawTarget(int index);
    const DrawTarget* GetDrawTargetInfo(int index) const;   // as last prepared
    const ViewportView* GetView(int index);                 // prepared, with the rotation
    RenderTarget* GetRenderTarget(int index);
    void Clear(int index, uint8_t colour);
    void ResetTarget(int index);       // forgets the clip rectangles
    void SetTargetClip(int index, int slot, int32_t a, int32_t b, int32_t c);
    void SetSize(int index, int32_t width, int32_t height); // buffer pixels; the target grows when needed
    void SetRegion(int index, int region, const ViewportRegion& part);
    // The prepared target cut to the region (within the target); false for a
    // region outside 0-7, an unset one, or a view not open.
    bool GetRegionTarget(int index, int region, DrawTarget* pOut);
    void Resize(int index, int32_t width, int32_t height);  // the target takes exactly this size
    void SetDisplayPosition(int index, float x, float y);
    void GetDisplayPosition(int index, float* pX, float* pY) const;
    void SetBackground(int index, const uint8_t colour[4]);
    void SetPaletteGroup(int index, int group);
    uint8_t GetChangedState(int index) const;                // the palette group
    // Copies a palette (but its entry 0, each view's background) into every
    // open view of the group.
    void ApplyPalette(int group, const uint8_t (*pPalette)[4]);

    // The view's centre moves to the map point: mode 0 (or below) at once,
    // 1-3 by GlideStep. Returns whether the view moved.
    bool ScrollTo(int index, int32_t x, int32_t y, int32_t z, int mode);
    void GetPosition(int index, int32_t* pX, int32_t* pY, int32_t* pZ) const; // map point at the centre, z 0
    void GetGlideTarget(int index, int32_t* pX, int32_t* pY, int32_t* pZ) const;
    // One step towards the glide target (a new one with newTarget); true when
    // the view moved.
    bool GlideStep(int index, bool newTarget = false, int32_t x = 0, int32_t y = 0, int32_t z = 0);
    bool KeepsToMap(int index) const;
    int GetLink(int index) const;
    void SetLink(int index, int link);

    void SetZoom(int index, int level, int fineStep);
    void StepZoom(int index, int step);                      // +1 one step closer, -1 one further out
    void SetScale(int index, float scale);
    float GetScale(int index) const;                         // 1.0 when not open
    uint8_t GetZoomShift(int index) const;
    uint8_t GetFineZoom(int index) const;
    // Keeps the map point under the centre (at height 0) in place.
    void SetRotation(int index, int rotation);
    uint8_t GetRotation(int index) const;
    uint8_t GetViewRotation(int index) const;                // the rotation its target is drawn with

    void Follow(int index, int32_t thing, int32_t mode);      // kThingNone stops following
    int32_t GetFollowed(int index) const;
    int32_t GetFollowMode(int index) const;
    void SetSecondTarget(int index, int32_t thing);
    int32_t GetSecondTarget(int index) const;
    void StopFollowing(int32_t thing);                       // every view that follows it

    uint16_t GetViewFlags(int index) const;
    void SetViewFlags(int index, uint16_t flags);
    void CountFrame(int index);
    void ClearCounter(int index);
    uint32_t GetFrameCount(int index) const;
    ViewportDrag* GetDragState(int index);

private:
    Viewport* Find(int index);
    const Viewport* Find(int index) const;

    std::vector<Viewport> m_aViews;
    int32_t m_iMapSize = 256;
    int m_iIterator = 0;
};

// The view set the core's facade calls act on; the facade makes it (null
// until then).
extern ViewportSet* g_pViewportSet;

// The zoom table of a render-target kind.
const ZoomStep* ZoomStepsForKind(int kind, int* pCount);
