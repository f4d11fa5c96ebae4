// Small images placed in the sprite table for drawing tests.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/draw_target.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"

// Ids of the object range, free in tests.
constexpr uint32_t kTestImageBase = kSpriteObjectImageBase;

// Puts an image into the table at id, keeping its data alive until the end of
// the test program.
inline void PutTestImage(uint32_t id, SpriteImage image)
{
    static std::vector<std::vector<uint8_t>> s_keep;
    s_keep.push_back(std::move(image.data));
    SpriteElement& e = g_aSpriteElements[id];
    e.pData = s_keep.back().data();
    e.width = image.width;
    e.height = image.height;
    e.xOffset = image.xOffset;
    e.yOffset = image.yOffset;
    e.flags = image.flags;
    e.zoomedOffset = image.zoomedOffset;
    // As a loaded image is: its runs known solid only when they check out.
    e.solidRuns = false;
    if (SpriteImageCheck(e, s_keep.back().size()))
        SpriteImageMarkSolidRuns(&e);
}

// A raw image of the same pixels.
inline SpriteImage RawImage(const std::vector<uint8_t>& pixels, int width, int height, int xOffset, int yOffset)
{
    return {static_cast<int16_t>(width), static_cast<int16_t>(height), static_cast<int16_t>(xOffset),
            static_cast<int16_t>(yOffset), kSpriteFlagRaw, 0, pixels};
}

// An 8-bit buffer with a target over it.
struct TestCanvas {
    std::vector<uint8_t> pixels;
    DrawTarget target{};
    TestCanvas(int screenWidth, int screenHeight, int zoomShift = 0, int pitch = 0, int x = 0, int y = 0,
               uint8_t background = 1)
    {
        const int w = screenWidth >> zoomShift;
        const int h = screenHeight >> zoomShift;
        pixels.assign(static_cast<size_t>(w + pitch) * h, background);
        target = {pixels.data(), x, y, screenWidth, screenHeight, pitch, static_cast<uint8_t>(zoomShift)};
    }
};

// Lays cells of equal height side by side into one picture for a golden file.
struct GoldenStrip {
    std::vector<std::vector<uint8_t>> rows;
    int width = 0;
    explicit GoldenStrip(int height) : rows(height) {}
    void Add(const std::vector<uint8_t>& pixels, int cellWidth, int stride)
    {
        const int height = static_cast<int>(rows.size());
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < cellWidth; x++)
                rows[y].push_back(pixels[static_cast<size_t>(y) * stride + x]);
            rows[y].push_back(0);   // a transparent column between cells
        }
        width += cellWidth + 1;
    }
    std::vector<uint8_t> Pixels() const
    {
        std::vector<uint8_t> out;
        for (const std::vector<uint8_t>& row : rows)
            out.insert(out.end(), row.begin(), row.end());
        return out;
    }
};
