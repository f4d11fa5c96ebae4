// The tiles of a window drawn anew in a frame.
#include "draw/frame_damage.h"

#include <algorithm>

// Keeps one byte per tile of a window and turns the marked tiles into rectangles. Reset must come
// first, as it sets the size and allocates both tile arrays; sizes round up, so 100 pixels take
// (100 + 31) / 32 = 4 tiles, the last one 4 pixels wide. Mark and Add set tiles, Clear unsets
// them, and RectsOf builds the rectangles for both GetRects and Mark.
void FrameDamage::Reset(int width, int height)
{
    m_iWidth = std::max(0, width);
    m_iHeight = std::max(0, height);
    m_iTilesX = (m_iWidth + kDamageTileSide - 1) / kDamageTileSide;
    m_iTilesY = (m_iHeight + kDamageTileSide - 1) / kDamageTileSide;
    m_aMarked.assign(static_cast<size_t>(m_iTilesX) * m_iTilesY, 0);
    m_aNewly.assign(m_aMarked.size(), 0);
}

void FrameDamage::Clear()
{
    std::fill(m_aMarked.begin(), m_aMarked.end(), 0);
}

bool FrameDamage::IsEmpty() const
{
    return std::find(m_aMarked.begin(), m_aMarked.end(), 1) == m_aMarked.end();
}

bool FrameDamage::IsMarked(int tileX, int tileY) const
{
    if (tileX < 0 || tileY < 0 || tileX >= m_iTilesX || tileY >= m_iTilesY)
        return false;
    return m_aMarked[static_cast<size_t>(tileY) * m_iTilesX + tileX] != 0;
}

void FrameDamage::Mark(const DamageRect& rect, std::vector<DamageRect>* newly)
{
    // Clipping first keeps the tile indices below inside the arrays; a rectangle that is empty or
    // outside the window marks nothing.
    const int x0 = std::max(0, rect.x0), y0 = std::max(0, rect.y0);
    const int x1 = std::min(m_iWidth, rect.x1), y1 = std::min(m_iHeight, rect.y1);
    if (x0 >= x1 || y0 >= y1)
        return;
    // x1 is past the rectangle, so the last pixel is x1 - 1: x from 30 to 64 touches tiles 0 and
    // 1, not 2.
    const int tileX0 = x0 / kDamageTileSide, tileX1 = (x1 - 1) / kDamageTileSide;
    const int tileY0 = y0 / kDamageTileSide, tileY1 = (y1 - 1) / kDamageTileSide;
    bool any = false;
    for (int tileY = tileY0; tileY <= tileY1; ++tileY)
        for (int tileX = tileX0; tileX <= tileX1; ++tileX) {
            const size_t i = static_cast<size_t>(tileY) * m_iTilesX + tileX;
            if (m_aMarked[i] == 0) {
                m_aMarked[i] = 1;
                if (newly != nullptr) {
                    m_aNewly[i] = 1;
                    any = true;
                }
            }
        }
    if (!any)
        return;
    // m_aNewly is all zero between calls, so only this call's tiles are found here. The loop below
    // zeroes the touched range again; otherwise the next Mark would report them once more.
    RectsOf(m_aNewly, *newly);
    for (int tileY = tileY0; tileY <= tileY1; ++tileY)
        std::fill_n(m_aNewly.begin() + static_cast<ptrdiff_t>(tileY) * m_iTilesX + tileX0, tileX1 - tileX0 + 1, 0);
}

void FrameDamage::MarkAll(std::vector<DamageRect>* newly)
{
    Mark({0, 0, m_iWidth, m_iHeight}, newly);
}

// Does nothing when the tile counts differ.
void FrameDamage::Add(const FrameDamage& other)
{
    if (other.m_aMarked.size() != m_aMarked.size())
        return;
    for (size_t i = 0; i < m_aMarked.size(); ++i)
        m_aMarked[i] |= other.m_aMarked[i];
}

void FrameDamage::GetRects(std::vector<DamageRect>& out) const
{
    RectsOf(m_aMarked, out);
}

void FrameDamage::RectsOf(const std::vector<uint8_t>& tiles, std::vector<DamageRect>& out) const
{
    // The runs of the row below, still open for joining: index into out.
    std::vector<size_t> open;
    std::vector<size_t> next;
    for (int tileY = 0; tileY < m_iTilesY; ++tileY) {
        next.clear();
        const uint8_t* row = &tiles[static_cast<size_t>(tileY) * m_iTilesX];
        for (int tileX = 0; tileX < m_iTilesX;) {
            if (row[tileX] == 0) {
                ++tileX;
                continue;
            }
            int end = tileX;
            while (end < m_iTilesX && row[end] != 0)
                ++end;
            const int x0 = tileX * kDamageTileSide, x1 = std::min(m_iWidth, end * kDamageTileSide);
            const int y1 = std::min(m_iHeight, (tileY + 1) * kDamageTileSide);
            // A run grows a rectangle of the row before only when both edges agree. Tiles 1 to 2
            // marked in rows 0 and 1 of a large window give one rectangle, 32,0 to 96,64.
            const auto below = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return out[i].x0 == x0 && out[i].x1 == x1;
            });
            if (below != open.end()) {
                out[*below].y1 = y1;
                next.push_back(*below);
            } else {
                out.push_back({x0, tileY * kDamageTileSide, x1, y1});
                next.push_back(out.size() - 1);
            }
            tileX = end;
        }
        // A rectangle that this row did not continue drops out here, so an equal run after a gap
        // starts a new one.
        open.swap(next);
    }
}
