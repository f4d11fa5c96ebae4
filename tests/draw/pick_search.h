// The wide pick search checked against its definition: each point of the
// offset table in turn its own pixel pick.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/draw_seam.h"
#include "core/view/view_state.h"
#include "core/world/picking.h"

// The wide search as it is defined: each point of the table in turn its own
// pixel pick, the first that gives a thing ending it; with the land last,
// the land found first counts only when no point gives a thing.
inline bool SearchEveryPoint(const ViewportView& view, uint16_t viewFlags, int32_t x, int32_t y, uint32_t mask,
                             PaintInteraction* found)
{
    g_uViewRotation = static_cast<uint8_t>(view.rotation & 3);
    const int zoom = view.target.zoomShift;
    const PickOffset* offsets = PickOffsetTable(kPickOffsetsWide);
    bool haveSurface = false;
    PaintInteraction surface = {};
    for (int i = 0; i < kPickOffsetsWide; i++) {
        uint8_t pixel = 0;
        DrawTarget target = {&pixel, view.target.x + ((x + offsets[i].dx) << zoom),
                             view.target.y + ((y + offsets[i].dy) << zoom), 1 << zoom, 1 << zoom, 0,
                             static_cast<uint8_t>(zoom)};
        PaintInteraction picked = {};
        if (!g_DrawSeam.pickPixel(&target, viewFlags, mask, &picked))
            continue;
        if ((picked.kind & ~kInteractionGhost) == kInteractionTerrain && (mask & kPickMaskLandLast) != 0) {
            if (!haveSurface)
                surface = picked;
            haveSurface = true;
            continue;
        }
        *found = picked;
        return true;
    }
    *found = surface;
    return haveSurface;
}

// The search's answer at a point against every point in turn; a message
// when they differ.
inline std::string SearchDiffers(const ViewportView& view, uint16_t viewFlags, int32_t x, int32_t y, uint32_t mask)
{
    PaintInteraction expected = {};
    const bool expectFound = SearchEveryPoint(view, viewFlags, x, y, mask, &expected);
    const PaintInteraction* picked = MapPick(&view, view.rotation, viewFlags, x, y, mask, nullptr);
    if (expectFound == (picked != nullptr) &&
        (!expectFound || (picked->kind == expected.kind && picked->mapX == expected.mapX &&
                          picked->mapY == expected.mapY && picked->pThing == expected.pThing)))
        return {};
    return "point " + std::to_string(x) + "," + std::to_string(y) + " zoom " + std::to_string(view.target.zoomShift) +
           " rotation " + std::to_string(view.rotation) + " mask " + std::to_string(mask) + ": kind " +
           (picked != nullptr ? std::to_string(picked->kind) : "none") + ", every point gives " +
           (expectFound ? std::to_string(expected.kind) : "none");
}

// The masks as MapPick sees them: the hover's and the tap's (the land
// last), the magnifier's, the things without the land but the land last,
// a path tool's (previews left out) and the land alone.
constexpr uint32_t kSearchMasks[] = {0x427FF, 0x27FF, 0x7FF, 0x27FE, 0x10021, 0x1};
