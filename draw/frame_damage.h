// The parts of a window that a frame draws anew, as tiles of 32 x 32 pixels.
// A window whose picture stays from one frame to the next needs only these
// drawn again: the presenter keeps one set for the frame being drawn and one
// for what the last frame drew over the park.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kDamageTileSide = 32;   // pixels

// A rectangle of window pixels, origin bottom left: x0, y0 inside, x1, y1 past it.
struct DamageRect {
    int x0;
    int y0;
    int x1;
    int y1;
};

class FrameDamage {
public:
    // A window of width x height pixels, nothing marked.
    void Reset(int width, int height);
    void Clear();
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    bool IsEmpty() const;
    bool IsMarked(int tileX, int tileY) const;

    // Marks the tiles a rectangle touches (clipped to the window); the
    // rectangles of the tiles it marked now, none of which was marked
    // before, are added to newly (when given), clipped to the window.
    void Mark(const DamageRect& rect, std::vector<DamageRect>* newly = nullptr);
    void MarkAll(std::vector<DamageRect>* newly = nullptr);
    // Marks every tile the other set marks (the same window size).
    void Add(const FrameDamage& other);
    // The marked tiles as rectangles, clipped to the window: runs of a tile
    // row, joined with the rows above where their runs are the same.
    void GetRects(std::vector<DamageRect>& out) const;

private:
    // The runs of the tiles set in tiles (one byte a tile, as m_aMarked),
    // as rectangles clipped to the window; appended to out.
    void RectsOf(const std::vector<uint8_t>& tiles, std::vector<DamageRect>& out) const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iTilesX = 0;
    int m_iTilesY = 0;
    std::vector<uint8_t> m_aMarked;   // tile rows from the bottom, 1 when marked
    std::vector<uint8_t> m_aNewly;    // scratch: the tiles one Mark marked
};
