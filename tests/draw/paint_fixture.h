// A clean paint session for a test: sprite sizes for the images a test uses, a
// fake draw step that records what PaintDrawAll draws and fills a one-pixel
// pick target where an image covers it, and everything restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "draw/draw_target.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track_paint_common.h"
#include "draw/tunnels.h"

struct DrawnImage {
    uint32_t imageId;
    int32_t x;
    int32_t y;
    uint32_t colourImageId;   // masked attachments
    bool operator==(const DrawnImage&) const = default;
};

class PaintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_pDrawn = &m_drawn;
        s_pHollow = &m_hollow;
        m_savedDraw = g_pfnPaintDrawImage;
        m_savedMasked = g_pfnPaintDrawMasked;
        m_savedTarget = g_pDrawTarget;
        g_pfnPaintDrawImage = FakeDraw;
        g_pfnPaintDrawMasked = FakeDrawMasked;
        g_pDrawTarget = nullptr;
        g_uViewRotation = 0;
        g_PaintSession.viewFlags = 0;
        g_PaintSession.interaction = PaintInteraction{};
        g_PaintSession.boxX = g_PaintSession.boxY = g_PaintSession.boxZ = 0;
        PaintArenaSetLimit(0);
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        g_aTrackColours[TrackColour::Track] = 0xA0000000;
        g_aTrackColours[TrackColour::Supports] = 0x20000000;
        g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
        g_aTrackColours[TrackColour::Fourth] = 0x20C00000;
    }
    void TearDown() override
    {
        for (const auto& [id, sprite] : m_savedSprites)
            g_aSpriteElements[id] = sprite;
        g_pfnPaintDrawImage = m_savedDraw;
        g_pfnPaintDrawMasked = m_savedMasked;
        g_pDrawTarget = m_savedTarget;
        g_uViewRotation = 0;
        g_PaintSession.viewFlags = 0;
        PaintArenaSetLimit(0);
        PaintSessionReset();
        s_pDrawn = nullptr;
        s_pHollow = nullptr;
    }

    // Gives an image a screen rectangle (width x height, top-left at the
    // anchor plus the offsets).
    void SetSprite(uint32_t id, int16_t width, int16_t height, int16_t xOffset, int16_t yOffset)
    {
        if (!m_savedSprites.count(id))
            m_savedSprites[id] = g_aSpriteElements[id];
        SpriteElement& sprite = g_aSpriteElements[id];
        sprite.width = width;
        sprite.height = height;
        sprite.xOffset = xOffset;
        sprite.yOffset = yOffset;
    }
    // An image that covers a wide screen area (every two such images overlap).
    void SetWideSprite(uint32_t id) { SetSprite(id, 800, 800, -400, -400); }
    // An image with a rectangle but no opaque pixel.
    void SetHollow(uint32_t id) { m_hollow.insert(id); }

    std::vector<uint32_t> DrawnIds() const
    {
        std::vector<uint32_t> ids;
        for (const DrawnImage& image : m_drawn)
            ids.push_back(image.imageId);
        return ids;
    }

    // Sorts what was added and draws it onto a target reaching `reach` screen
    // units round the origin; returns the ids drawn, in order.
    std::vector<uint32_t> SortAndDraw(int32_t reach = 2000)
    {
        PaintSortAll();
        DrawTarget target{nullptr, -reach, -reach, 2 * reach, 2 * reach, 0, 0};
        g_pDrawTarget = &target;
        PaintDrawAll();
        g_pDrawTarget = nullptr;
        return DrawnIds();
    }

    std::vector<DrawnImage> m_drawn;

private:
    static void FakeDraw(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t)
    {
        const int32_t pixel = 1 << pTarget->zoomShift;
        if (pTarget->pBits && pTarget->width == pixel && pTarget->height == pixel) {
            const SpriteElement& sprite = g_aSpriteElements[ImageIdIndex(imageId)];
            const int32_t left = x + sprite.xOffset, top = y + sprite.yOffset;
            if (!s_pHollow->count(ImageIdIndex(imageId)) && pTarget->x >= left &&
                pTarget->x < left + sprite.width && pTarget->y >= top && pTarget->y < top + sprite.height)
                *pTarget->pBits = 0x55;
            return;
        }
        s_pDrawn->push_back({imageId, x, y, 0});
    }
    static void FakeDrawMasked(DrawTarget*, uint32_t maskImageId, uint32_t colourImageId, int32_t x, int32_t y)
    {
        s_pDrawn->push_back({maskImageId, x, y, colourImageId});
    }

    static inline std::vector<DrawnImage>* s_pDrawn;
    static inline std::set<uint32_t>* s_pHollow;
    std::set<uint32_t> m_hollow;
    std::map<uint32_t, SpriteElement> m_savedSprites;
    PaintDrawImageFn m_savedDraw = nullptr;
    PaintDrawMaskedFn m_savedMasked = nullptr;
    DrawTarget* m_savedTarget = nullptr;
};
