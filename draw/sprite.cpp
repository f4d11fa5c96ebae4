// The sprite table and the sprite drawer: clipping against the target, zoom,
// raw and run-length images, colour remaps and see-through blending.
#include "draw/sprite.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/byte_order.h"
#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sprite_file.h"

SpriteElement g_aSpriteElements[kSpriteTableSize];
uint32_t g_uSpriteKeptGeneration;

namespace {

constexpr int kLineMax = 4096;   // widest colour image the masked drawer decodes
thread_local int32_t s_iLastSpriteWidth;   // of the last image drawn on this thread
thread_local int32_t s_iLastSpriteHeight;

// Floor and ceiling of a / 2^shift for any sign of a.
int32_t FloorShift(int32_t a, int shift) { return a >> shift; }
int32_t CeilShift(int32_t a, int shift) { return -((-a) >> shift); }

inline const SpriteElement* ImageOf(uint32_t imageId)
{
    const uint32_t index = imageId & kImageIndexMask;
    const SpriteElement& e = g_aSpriteElements[index];
    // Raw or run-length rows (or both), never palette entries.
    static_assert(kSpriteFlagPalette > (kSpriteFlagRaw | kSpriteFlagRunLength));
    const unsigned kind = e.flags & (kSpriteFlagRaw | kSpriteFlagRunLength | kSpriteFlagPalette);
    if (e.pData == nullptr || std::min(e.width, e.height) <= 0 || kind == 0 || kind >= kSpriteFlagPalette)
        return nullptr;
    return &e;
}

// How source pixels become target pixels.
struct PixelMode {
    const uint8_t* pMap = nullptr;  // source pixel -> colour (null: as stored)
    bool blend = false;             // pMap applies to the pixel beneath instead
};

// The map of a secondary remap: the identity but for the three remap ranges,
// which each image writes, and its name (MapNameOf), set with them. Kept
// per thread, so that an image writes only the ranges.
struct SecondaryRemap {
    ColourRemap map;
    uint32_t name;
};
SecondaryRemap& SecondaryRemapOfThread()
{
    thread_local SecondaryRemap t_remap = [] {
        SecondaryRemap remap;
        for (int i = 0; i < kPaletteSize; i++)
            remap.map.aMap[i] = static_cast<uint8_t>(i);
        remap.name = 0;
        return remap;
    }();
    return t_remap;
}

// The name of a secondary remap: its three ranges' colours (the tertiary
// range left as it is: kColourCount), after the palette maps' numbers.
constexpr uint32_t SecondaryRemapName(uint32_t primary, uint32_t secondary, uint32_t tertiary)
{
    return kPaletteMapCount + (primary * kColourCount + secondary) * (kColourCount + 1) + tertiary;
}

// A number naming the bytes of a map that PixelModeFor gave: a palette map
// by its number, the thread's secondary remap (the only other map it gives)
// by its colours. Two maps of one name hold the same bytes while
// g_uSpriteKeptGeneration stands, which every writer of the palette maps
// changes: the stores of kept copies find a map's copies by its name,
// without comparing its bytes.
uint32_t MapNameOf(const uint8_t* map)
{
    const uintptr_t offset = reinterpret_cast<uintptr_t>(map) - reinterpret_cast<uintptr_t>(&g_aPaletteMaps[0]);
    if (offset < sizeof g_aPaletteMaps)
        return static_cast<uint32_t>(offset / sizeof(ColourRemap));
    return SecondaryRemapOfThread().name;
}

// Builds the pixel mode of an image id.
inline bool PixelModeFor(uint32_t imageId, uint8_t tertiaryColour, PixelMode* pMode)
{
    const bool primary = imageId & kImageFlagPrimary;
    const bool blend = imageId & kImageFlagBlend;
    const bool secondary = imageId & kImageFlagSecondary;
    if (blend && !secondary) {
        const uint32_t number = (imageId >> kImagePrimaryShift) & kImageBlendMapMask;
        if (number >= static_cast<uint32_t>(kPaletteMapCount))
            return false;
        pMode->pMap = g_aPaletteMaps[number].aMap;
        pMode->blend = true;
        return true;
    }
    if (secondary) {
        // Primary and secondary ranges take the id's colours; without bit 29
        // the tertiary range takes the caller's third colour as well.
        SecondaryRemap& remap = SecondaryRemapOfThread();
        uint8_t* map = remap.map.aMap;
        const uint32_t primaryColour = (imageId >> kImagePrimaryShift) & kImageColourMask;
        const uint32_t secondaryColour = (imageId >> kImageSecondaryShift) & kImageColourMask;
        const uint32_t tertiary = primary ? uint32_t{kColourCount} : tertiaryColour & kImageColourMask;
        remap.name = SecondaryRemapName(primaryColour, secondaryColour, tertiary);
        std::memcpy(&map[kPalettePrimaryRemapFirst], PaletteColourShades(primaryColour), kRemapShades);
        std::memcpy(&map[kPaletteSecondaryRemapFirst], PaletteColourShades(secondaryColour), kRemapShades);
        if (!primary) {
            std::memcpy(&map[kPaletteTertiaryRemapFirst], PaletteColourShades(tertiary), kRemapShades);
        } else {
            for (int i = kPaletteTertiaryRemapFirst; i < kPaletteTertiaryRemapFirst + kRemapShades; i++)
                map[i] = static_cast<uint8_t>(i);
        }
        pMode->pMap = map;
        return true;
    }
    if (primary) {
        pMode->pMap = g_aPaletteMaps[(imageId >> kImagePrimaryShift) & kImageRemapMask].aMap;
        return true;
    }
    return true;
}

inline void PutPixel(uint8_t* dst, uint8_t value, const PixelMode& mode)
{
    if (value == 0)
        return;
    if (mode.blend) {
        *dst = mode.pMap[*dst];
        return;
    }
    // A map may send a pixel to 0: it is then left out (the selection maps
    // show one part of an image this way).
    const uint8_t out = mode.pMap != nullptr ? mode.pMap[value] : value;
    if (out != 0)
        *dst = out;
}

// Calls fn(x, length, pixels) for every run of row r; a raw row is one run
// whose zero pixels stay transparent. pEnd (if given) receives the end of
// the bytes it read.
template <typename Fn>
void ForEachRun(const SpriteElement& e, int r, Fn&& fn, const uint8_t** pEnd = nullptr)
{
    if (e.flags & kSpriteFlagRunLength) {
        const uint8_t* p = e.pData + LoadLe32(e.pData + 4 * static_cast<size_t>(r));
        for (;;) {
            const uint8_t header = *p;
            const int length = header & kSpriteRunMax;
            const int x = LoadLe16(p + 1);
            p += 3;
            // The loaders check every image; an entry put into the table by
            // other means still never writes past the row.
            if (x + length > e.width)
                break;
            if (length > 0)
                fn(x, length, p);
            p += length;
            if (header & kSpriteRunLast)
                break;
        }
        if (pEnd != nullptr)
            *pEnd = p;
    } else {
        fn(0, e.width, e.pData + static_cast<size_t>(r) * e.width);
        if (pEnd != nullptr)
            *pEnd = e.pData + static_cast<size_t>(r + 1) * e.width;
    }
}

// How a run's pixels reach the target: as stored, through a colour map, or
// the map applied to the pixel beneath (see PutPixel).
enum class PixelOp { Copy, Remap, Blend };

// Sixteen pixels side by side.
using Pixels16 = uint8_t __attribute__((vector_size(16)));

// The pixels of src over dst, where src's transparent ones (0) keep dst's,
// in blocks of sixteen, eight or four. Putting a block over dst twice gives
// what putting it once gives, so a row's last block may overlap the one
// before it instead of ending pixel by pixel.
inline void CopyOver16(uint8_t* dst, const uint8_t* src)
{
    Pixels16 from, to;
    std::memcpy(&from, src, 16);
    std::memcpy(&to, dst, 16);
    to = from | (to & reinterpret_cast<Pixels16>(from == 0));
    std::memcpy(dst, &to, 16);
}

template <typename Word>
inline void CopyOverWord(uint8_t* dst, const uint8_t* src)
{
    Word from, to;
    std::memcpy(&from, src, sizeof(Word));
    std::memcpy(&to, dst, sizeof(Word));
    // High bit of each byte set where the source byte is not 0 (no carry
    // crosses bytes: at most 0x7F + 0x7F per byte).
    constexpr Word kLow7 = static_cast<Word>(0x7F7F7F7F7F7F7F7Full), kHigh = static_cast<Word>(0x8080808080808080ull);
    constexpr Word kOnes = static_cast<Word>(0x0101010101010101ull);
    const Word opaque = (((from & kLow7) + kLow7) | from) & kHigh;
    const Word keep = static_cast<Word>(((opaque >> 7) ^ kOnes) * 0xFF);
    to = from | (to & keep);
    std::memcpy(dst, &to, sizeof(Word));
}

// Calls put(offset) for blocks of sixteen that cover n bytes (at least
// sixteen), two blocks a step, the last block ending at n.
template <typename Put>
inline void ForEachBlock16(size_t n, Put&& put)
{
    size_t k = 0;
    for (; k + 32 < n; k += 32) {
        put(k);
        put(k + 16);
    }
    if (n - k > 16)
        put(k);
    put(n - 16);
}

inline void CopyOver(uint8_t* dst, const uint8_t* src, size_t n)
{
    if (n >= 16) {
        ForEachBlock16(n, [&](size_t k) { CopyOver16(dst + k, src + k); });
    } else if (n >= 8) {
        CopyOverWord<uint64_t>(dst, src);
        CopyOverWord<uint64_t>(dst + n - 8, src + n - 8);
    } else if (n >= 4) {
        CopyOverWord<uint32_t>(dst, src);
        CopyOverWord<uint32_t>(dst + n - 4, src + n - 4);
    } else {
        for (size_t k = 0; k < n; k++)
            dst[k] = src[k] != 0 ? src[k] : dst[k];
    }
}

// The first and last words of n bytes (n from one to two words), both read
// before either is written.
template <typename Word>
inline void CopyHeadAndTail(uint8_t* dst, const uint8_t* src, size_t n)
{
    Word head, tail;
    std::memcpy(&head, src, sizeof(Word));
    std::memcpy(&tail, src + n - sizeof(Word), sizeof(Word));
    std::memcpy(dst, &head, sizeof(Word));
    std::memcpy(dst + n - sizeof(Word), &tail, sizeof(Word));
}

// The n pixels of src over dst, all of them shown: a copy in blocks of
// sixteen, eight or four bytes, the last block overlapping the one before.
inline void CopySolid(uint8_t* dst, const uint8_t* src, size_t n)
{
    if (n >= 16) {
        ForEachBlock16(n, [&](size_t k) { std::memcpy(dst + k, src + k, 16); });
    } else if (n >= 8) {
        CopyHeadAndTail<uint64_t>(dst, src, n);
    } else if (n >= 4) {
        CopyHeadAndTail<uint32_t>(dst, src, n);
    } else if (n >= 2) {
        CopyHeadAndTail<uint16_t>(dst, src, n);
    } else if (n == 1) {
        dst[0] = src[0];
    }
}

// Writes count target pixels from every step-th pixel of a run. Each pixel
// is written whether it shows or not (with its old value where it does not):
// whether a pixel is transparent follows no pattern a branch predictor could
// learn. A solid run (no see-through pixel) skips the test. The target, the
// image and the map never share bytes.
template <PixelOp op, int step, bool solid>
void PutRun(uint8_t* __restrict dst, const uint8_t* __restrict src, int32_t count, const uint8_t* __restrict map)
{
    const size_t n = static_cast<size_t>(count);
    if constexpr (op == PixelOp::Copy) {
        if constexpr (step == 1) {
            if constexpr (solid)
                CopySolid(dst, src, n);
            else
                CopyOver(dst, src, n);
            return;
        }
#pragma GCC unroll 4
        for (size_t k = 0; k < n; k++) {
            const uint8_t value = src[k * step];
            dst[k] = solid || value != 0 ? value : dst[k];
        }
    } else if constexpr (op == PixelOp::Blend) {
#pragma GCC unroll 4
        for (size_t k = 0; k < n; k++) {
            const uint8_t beneath = dst[k];
            const uint8_t blended = map[beneath];
            dst[k] = solid || src[k * step] != 0 ? blended : beneath;
        }
    } else {
#pragma GCC unroll 4
        for (size_t k = 0; k < n; k++) {
            // A map may send a pixel to 0: it is then left out.
            const uint8_t value = src[k * step];
            const uint8_t out = map[value];
            dst[k] = ((solid || value != 0) & (out != 0)) ? out : dst[k];
        }
    }
}

// A see-through map applied to two pixels at once: the two bytes of
// aPairs[i] are the map's colours for the two bytes of i. See-through images
// cover many pixels (the water over a whole lake), each one a look-up in the
// map; with the pairs one look-up serves two.
struct BlendPairs {
    uint32_t mapName;      // the map they were made from (MapNameOf)
    uint32_t generation;   // g_uSpriteKeptGeneration when they were made
    uint16_t aPairs[kPaletteSize * kPaletteSize];
};

// The pairs of a see-through map, for an image of `area` pixels; made on
// the map's first use. A drawing thread keeps those of the last few maps it
// drew through, the last one used first, found by the map's name; a map's
// contents may change, which changes the kept generation. Set apart from
// the draw's path, which most images take without a map.
//
// Null where the map is not kept and no place may take it yet: the image
// then blends pixel by pixel. Making a table costs about what blending
// kPairsPayPixels pixels through pairs saves, so a place in use goes to
// another map only once that many see-through pixels were drawn since a
// table was last made: a view that draws through more see-through maps
// than are kept, by turns, makes no more tables than its pixels pay for.
[[gnu::noinline]] const uint16_t* BlendPairsOf(const uint8_t* map, int32_t area)
{
    constexpr int kKept = 4;
    constexpr uint32_t kPairsPayPixels = 1u << 18;
    thread_local std::unique_ptr<BlendPairs> t_kept[kKept];
    thread_local uint32_t t_uSinceMade = kPairsPayPixels;   // see-through pixels since a table was last made
    t_uSinceMade = std::min(t_uSinceMade + static_cast<uint32_t>(area), kPairsPayPixels);
    const uint32_t mapName = MapNameOf(map);
    const uint32_t generation = g_uSpriteKeptGeneration;
    // Those in use come first: each is moved to the front when used or made,
    // and a generation's change leaves every table made before it free.
    int i = 0;
    while (i < kKept && t_kept[i] != nullptr && t_kept[i]->generation == generation && t_kept[i]->mapName != mapName)
        i++;
    if (i == kKept || t_kept[i] == nullptr || t_kept[i]->generation != generation) {
        // Not kept: a free place takes the map, else the longest unused.
        if (i == kKept && t_uSinceMade < kPairsPayPixels)
            return nullptr;
        t_uSinceMade = 0;
        i = std::min(i, kKept - 1);
        if (t_kept[i] == nullptr)
            t_kept[i] = std::make_unique<BlendPairs>();
        BlendPairs& made = *t_kept[i];
        made.mapName = mapName;
        made.generation = generation;
        for (int a = 0; a < kPaletteSize; a++)
            for (int b = 0; b < kPaletteSize; b++) {
                const uint8_t pixels[2] = {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
                const uint8_t colours[2] = {map[a], map[b]};
                uint16_t pair, mapped;
                std::memcpy(&pair, pixels, 2);
                std::memcpy(&mapped, colours, 2);
                made.aPairs[pair] = mapped;
            }
    }
    std::rotate(&t_kept[0], &t_kept[i], &t_kept[i + 1]);
    return t_kept[0]->aPairs;
}

// The pair of pixels at dst through a see-through map's pairs.
inline void BlendPair(uint8_t* dst, const uint16_t* pairs)
{
    uint16_t pair;
    std::memcpy(&pair, dst, 2);
    std::memcpy(dst, &pairs[pair], 2);
}

// The n pixels at dst through a see-through map, two at a time (pairs:
// BlendPairsOf of the map).
inline void BlendAll(uint8_t* __restrict dst, size_t n, const uint8_t* __restrict map,
                     const uint16_t* __restrict pairs)
{
    size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        BlendPair(dst + k, pairs);
        BlendPair(dst + k + 2, pairs);
    }
    if (k + 2 <= n) {
        BlendPair(dst + k, pairs);
        k += 2;
    }
    if (k < n)
        dst[k] = map[dst[k]];
}

// Draws image e with its top-left pixel at screen (left, top) on a target of
// zoom shift z.
template <PixelOp op, int z, bool solid>
[[gnu::always_inline]] inline void DrawImageRows(const DrawTarget& t, const SpriteElement& e, int32_t left,
                                                 int32_t top, const uint8_t* map)
{
    const int32_t targetWidth = t.width >> z;
    const int32_t targetHeight = t.height >> z;
    const int32_t stride = targetWidth + t.pitch;
    // Target row py shows screen row t.y + (py << z), which is image row r.
    const int32_t rowFirst = std::max<int32_t>(0, CeilShift(top - t.y, z));
    const int32_t rowEnd = std::min<int32_t>(targetHeight, CeilShift(top + e.height - t.y, z));
    for (int32_t py = rowFirst; py < rowEnd; py++) {
        const int r = t.y + (py << z) - top;
        uint8_t* dstRow = t.pBits + static_cast<ptrdiff_t>(py) * stride;
        ForEachRun(e, r, [&](int x, int length, const uint8_t* pixels) {
            const int32_t from = left + x - t.x;   // screen offset of the run within the target
            const int32_t pxFirst = std::max<int32_t>(0, CeilShift(from, z));
            const int32_t pxEnd = std::min<int32_t>(targetWidth, CeilShift(from + length, z));
            if (pxFirst < pxEnd)
                PutRun<op, 1 << z, solid>(dstRow + pxFirst, pixels + ((pxFirst << z) - from), pxEnd - pxFirst, map);
        });
    }
}

template <PixelOp op, int z, bool solid>
void DrawImageAs(const DrawTarget& target, const SpriteElement& image, int32_t left, int32_t top, const uint8_t* map)
{
    if constexpr (z <= 1) {
        // Copies that the pixel writes cannot change, so that they stay in
        // registers from run to run: the rows here are many pixels wide.
        const DrawTarget t = target;
        const SpriteElement e = image;
        DrawImageRows<op, z, solid>(t, e, left, top, map);
    } else {
        DrawImageRows<op, z, solid>(target, image, left, top, map);
    }
}

template <PixelOp op, int z>
void DrawImageAs(const DrawTarget& t, const SpriteElement& e, int32_t left, int32_t top, const uint8_t* map)
{
    if (e.solidRuns && (e.flags & kSpriteFlagRunLength))
        DrawImageAs<op, z, true>(t, e, left, top, map);
    else
        DrawImageAs<op, z, false>(t, e, left, top, map);
}

template <PixelOp op>
void DrawImageAs(const DrawTarget& t, const SpriteElement& e, int32_t left, int32_t top, const uint8_t* map)
{
    switch (t.zoomShift) {
    case 0: DrawImageAs<op, 0>(t, e, left, top, map); break;
    case 1: DrawImageAs<op, 1>(t, e, left, top, map); break;
    case 2: DrawImageAs<op, 2>(t, e, left, top, map); break;
    default: DrawImageAs<op, 3>(t, e, left, top, map); break;
    }
}

// The pointer and the five fields after it, which lie side by side.
bool SameElement(const SpriteElement& a, const SpriteElement& b)
{
    static_assert(offsetof(SpriteElement, flags) == sizeof(void*) + 4 * sizeof(int16_t));
    return std::memcmp(&a, &b, offsetof(SpriteElement, flags) + sizeof a.flags) == 0;
}

// Images made from kept pixels (the sprite file's, or for the zoomed-out
// copies also the object images'), by key. Those pixels change only when the
// file is loaded again, object images are placed or cleared, or animated
// colours are cleared, which empties the store, as does a new image once it
// holds kMax.
//
// Every draw of a zoomed-out view finds its image here, so the store is a
// table of its own: open addressing over a power of two of slots (no
// division on the way), the images in a deque, whose places stay put as it
// grows.
template <typename Image>
class FileImageStore {
public:
    Image& At(uint64_t key)
    {
        if (m_generation != g_uSpriteKeptGeneration || m_slots.empty())
            Renew();
        size_t slot = SlotOf(key);
        for (; m_slots[slot].pImage != nullptr; slot = (slot + 1) & (kSlots - 1))
            if (m_slots[slot].key == key)
                return *m_slots[slot].pImage;
        return Add(key, slot);
    }

private:
    // The ways out of a draw's path (set apart so that they do not weigh on it).
    [[gnu::noinline]] void Renew()
    {
        Clear();
        m_generation = g_uSpriteKeptGeneration;
        if (m_slots.empty())
            m_slots.assign(kSlots, Slot{0, nullptr});
    }
    [[gnu::noinline]] Image& Add(uint64_t key, size_t slot)
    {
        if (m_images.size() >= kMax) {
            Clear();
            slot = SlotOf(key);
        }
        Image& image = m_images.emplace_back();
        m_slots[slot] = {key, &image};
        return image;
    }
    static constexpr int kSlotBits = 13;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;
    static constexpr size_t kMax = kSlots / 2;   // at most half of the slots taken
    struct Slot {
        uint64_t key;
        Image* pImage;   // in m_images; null: a free slot
    };
    // The top kSlotBits bits of a Fibonacci hash of the key.
    static size_t SlotOf(uint64_t key)
    {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }
    void Clear()
    {
        m_images.clear();
        std::fill(m_slots.begin(), m_slots.end(), Slot{0, nullptr});
    }
    std::vector<Slot> m_slots;
    std::deque<Image> m_images;
    uint32_t m_generation = 0;
};

// Bytes of e's pixel data that its rows reach (for a run-length image, up to
// where ForEachRun stops reading).
size_t ImageDataSize(const SpriteElement& e)
{
    const uint8_t* end = e.pData + ((e.flags & kSpriteFlagRunLength) ? 4 * static_cast<size_t>(e.height) : 0);
    for (int r = 0; r < e.height; r++) {
        const uint8_t* rowEnd = end;
        ForEachRun(e, r, [](int, int, const uint8_t*) {}, &rowEnd);
        end = std::max(end, rowEnd);
    }
    return static_cast<size_t>(end - e.pData);
}

// Colour-remapped images of the sprite file, each kept as a copy whose pixels
// went through its map once (0 where the map sends a pixel to 0), so that it
// is drawn as plain pixels are: the same remap of the same image recurs on
// every tile and every strip. Found by the image and the map's name.
struct RemappedImage {
    SpriteElement source;
    uint32_t mapName;
    SpriteElement element;
    std::vector<uint8_t> data;
};

// A store key of an image under a colour map of name mapName.
uint64_t MappedKey(uint64_t key, uint32_t mapName) { return key * 1099511628211ull ^ mapName; }

// The store empties itself when the kept generation changes, so that a map's
// name stands for its bytes within it.
const SpriteElement* RemappedOf(const SpriteElement& e, const uint8_t* map)
{
    thread_local FileImageStore<RemappedImage> s_store;   // per drawing thread
    if (!SpriteFileHoldsPixels(e.pData))
        return nullptr;
    const uint32_t mapName = MapNameOf(map);
    // The key only spreads the images; the source and the map's name are
    // compared in full, and a differing pair takes the place over.
    RemappedImage& image = s_store.At(MappedKey(reinterpret_cast<uintptr_t>(e.pData), mapName));
    if (!image.data.empty() && SameElement(image.source, e) && image.mapName == mapName)
        return &image.element;

    image.source = e;
    image.mapName = mapName;
    image.data.assign(e.pData, e.pData + ImageDataSize(e));
    image.element = e;
    image.element.pData = image.data.data();
    bool anyHidden = false;   // a pixel the map sends to 0
    for (int r = 0; r < e.height; r++)
        ForEachRun(image.element, r, [&](int, int length, const uint8_t* pixels) {
            uint8_t* p = image.data.data() + (pixels - image.data.data());
            for (int k = 0; k < length; k++) {
                p[k] = map[p[k]];
                anyHidden = anyHidden || p[k] == 0;
            }
        });
    image.element.solidRuns = e.solidRuns && !anyHidden;
    return &image.element;
}

// Decodes columns first .. end - 1 of row r of e into the same places of
// line, 0 where transparent.
void DecodeRow(const SpriteElement& e, int r, int32_t first, int32_t end, uint8_t* line)
{
    std::memset(line + first, 0, static_cast<size_t>(end - first));
    ForEachRun(e, r, [&](int x, int length, const uint8_t* pixels) {
        const int32_t from = std::max<int32_t>(x, first), to = std::min<int32_t>(x + length, end);
        if (from < to)
            std::memcpy(line + from, pixels + (from - x), static_cast<size_t>(to - from));
    });
}

// Zoomed-out draws of the sprite file's images. A target of zoom z shows
// one pixel for every 2^z x 2^z block of an image, the blocks starting from
// the column and row its placement picks (the phase); each image is kept as
// those pixels alone, per zoom and phase, and drawn as a close-up image is,
// run by run, instead of working through the whole image on every draw.
//
// A block's pixel is filtered down from the close picture: it is opaque
// where its first pixel is (so that images which meet edge to edge still
// leave no gap between them) or where most of the block is, and takes the
// colour most of its opaque pixels share (greys, one colour ramp, one remap
// range), at their mean shade; animated colours are never mixed.
// The first index and the size of the run of palette entries that a pixel
// blends with when filtered: the greys, its colour ramp or remap range; the
// water colours; an animated colour or white alone.
struct PaletteFamily {
    uint8_t first, count;
};
constexpr PaletteFamily FamilyOf(uint8_t index)
{
    if (index < kPaletteRampFirst)
        return {1, kPaletteRampFirst - 1};
    if (index < kPalettePrimaryRemapFirst)
        return {static_cast<uint8_t>(index - (index - kPaletteRampFirst) % kColourRampShades), kColourRampShades};
    if (index < kPaletteTertiaryRemapFirst + kRemapShades)
        return {static_cast<uint8_t>(index - (index - kPalettePrimaryRemapFirst) % kRemapShades), kRemapShades};
    if (index < kPaletteAnimatedFirst)
        return {static_cast<uint8_t>(kPaletteTertiaryRemapFirst + kRemapShades),
                static_cast<uint8_t>(kPaletteAnimatedFirst - kPaletteTertiaryRemapFirst - kRemapShades)};
    return {index, 1};
}

// The filtered pixel of the block of step x step pixels whose top-left
// pixel is column x of the first of `rows` decoded lines (each `width`
// long, the block cut at the image's edges), its pixels put through map
// first when one is given (a map may send a pixel to 0, or two shades of a
// range to different colours).
uint8_t FilteredPixel(const uint8_t* lines, int width, int rows, int x, int step, const uint8_t* map)
{
    const auto mapped = [map](uint8_t p) { return map != nullptr && p != 0 ? map[p] : p; };
    uint8_t opaque[64];
    int count = 0;
    const int columns = std::min(step, width - x);
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++)
            if (const uint8_t p = mapped(lines[static_cast<size_t>(r) * width + x + c]); p != 0)
                opaque[count++] = p;
    const uint8_t first = mapped(lines[x]);
    if (count == 0 || (first == 0 && 2 * count <= step * step))
        return 0;
    // The family most pixels share, the first pixel's on a tie; its mean shade.
    PaletteFamily best = FamilyOf(first != 0 ? first : opaque[0]);
    int bestCount = 0;
    for (int i = 0; i < count; i++) {
        const PaletteFamily f = FamilyOf(opaque[i]);
        int n = 0;
        for (int k = 0; k < count; k++)
            n += FamilyOf(opaque[k]).first == f.first;
        if (n > bestCount || (n == bestCount && first != 0 && f.first == FamilyOf(first).first)) {
            best = f;
            bestCount = n;
        }
    }
    if (best.count == 1)
        return best.first;
    int sum = 0;
    for (int i = 0; i < count; i++)
        if (FamilyOf(opaque[i]).first == best.first)
            sum += opaque[i] - best.first;
    return static_cast<uint8_t>(best.first + (2 * sum + bestCount) / (2 * bestCount));
}

// A row of a zoomed-out copy: its pixels from the first opaque one to the
// last, with the see-through ones between them (0) in place. One span a row,
// read from one table, is cheaper to draw than the runs of a few pixels each
// that these small copies would otherwise be stored as.
struct SpanRow {
    int16_t first;      // column of the row's first opaque pixel
    int16_t length;     // 0: the row shows nothing
    bool solid;         // no see-through pixel between the first and the last
    uint32_t offset;    // where the span's pixels start in the copy's data
};

// A copy's zoom, phase and whether a map went into it, as one number; 0: no
// copy made.
constexpr uint32_t SampledForm(int z, int phaseX, int phaseY, bool mapped)
{
    return 1u << 9 | static_cast<uint32_t>(z) << 7 | static_cast<uint32_t>(phaseX) << 4 |
           static_cast<uint32_t>(phaseY) << 1 | static_cast<uint32_t>(mapped);
}

struct SampledImage {
    SpriteElement source;
    uint32_t form = 0;            // SampledForm
    uint32_t mapName = 0;         // when mapped (MapNameOf)
    int32_t width = 0;
    int32_t top = 0, height = 0;  // the rows kept: from row top of the whole copy, height of them
    std::vector<SpanRow> rows;
    std::vector<uint8_t> data;
};

// The farthest zoom shows the first pixel of each block as it stands, as a
// draw of the image itself at that zoom picks it: its copies keep those. The
// close view's copies are the images' own pixels (as spans, with any map put
// in).
constexpr int kPickedZoom = 3;

// Makes image the copy of e that SampledOf finds.
[[gnu::noinline]] void SampledMake(SampledImage& image, const SpriteElement& e, int z, int phaseX, int phaseY,
                                   const uint8_t* map, uint32_t mapName)
{
    const int step = 1 << z;
    const int width = std::max(0, (e.width - phaseX + step - 1) >> z);
    const int height = std::max(0, (e.height - phaseY + step - 1) >> z);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    std::vector<uint8_t> lines(static_cast<size_t>(step) * e.width);
    for (int k = 0; k < height; k++) {
        const int first = phaseY + (k << z);
        uint8_t* out = pixels.data() + static_cast<size_t>(k) * width;
        if (z == 0 || z >= kPickedZoom) {
            DecodeRow(e, first, 0, e.width, lines.data());
            for (int j = 0; j < width; j++) {
                const uint8_t p = lines[static_cast<size_t>(phaseX + (j << z))];
                out[j] = map != nullptr && p != 0 ? map[p] : p;
            }
            continue;
        }
        const int rows = std::min(step, e.height - first);
        for (int r = 0; r < rows; r++)
            DecodeRow(e, first + r, 0, e.width, lines.data() + static_cast<size_t>(r) * e.width);
        for (int j = 0; j < width; j++)
            out[j] = FilteredPixel(lines.data(), e.width, rows, phaseX + (j << z), step, map);
    }
    image.source = e;
    image.form = SampledForm(z, phaseX, phaseY, map != nullptr);
    image.mapName = map != nullptr ? mapName : 0;
    image.width = width;
    // The rows above the first that shows something and below the last are
    // left out.
    const auto rowShows = [&](int k) {
        const uint8_t* row = pixels.data() + static_cast<size_t>(k) * width;
        return std::any_of(row, row + width, [](uint8_t p) { return p != 0; });
    };
    int shownFirst = 0, shownEnd = height;
    while (shownFirst < shownEnd && !rowShows(shownFirst))
        shownFirst++;
    while (shownEnd > shownFirst && !rowShows(shownEnd - 1))
        shownEnd--;
    image.top = shownFirst;
    image.height = shownEnd - shownFirst;
    image.rows.assign(static_cast<size_t>(image.height), SpanRow{0, 0, true, 0});
    image.data.clear();
    for (int k = shownFirst; k < shownEnd; k++) {
        const uint8_t* row = pixels.data() + static_cast<size_t>(k) * width;
        int first = 0, end = width;
        while (first < end && row[first] == 0)
            first++;
        while (end > first && row[end - 1] == 0)
            end--;
        SpanRow& span = image.rows[static_cast<size_t>(k - shownFirst)];
        span = {static_cast<int16_t>(first), static_cast<int16_t>(end - first),
                std::find(row + first, row + end, uint8_t{0}) == row + end, static_cast<uint32_t>(image.data.size())};
        image.data.insert(image.data.end(), row + first, row + end);
    }
}

// The pixels of e that zoom z filters down (or picks) from the phase's column
// and row, put through map when one is given (0 where it sends a pixel to
// 0). The store empties itself when the kept generation changes, so that a
// map's name stands for its bytes within it.
const SampledImage* SampledOf(const SpriteElement& e, bool kept, int z, int phaseX, int phaseY, const uint8_t* map)
{
    thread_local FileImageStore<SampledImage> s_store;   // per drawing thread
    if (!kept || e.width > kLineMax)
        return nullptr;
    const uint32_t form = SampledForm(z, phaseX, phaseY, map != nullptr);
    uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(e.pData)) << 10 ^ form;
    const uint32_t mapName = map != nullptr ? MapNameOf(map) : 0;
    if (map != nullptr)
        key = MappedKey(key, mapName);
    SampledImage& image = s_store.At(key);
    if (image.form != form || !SameElement(image.source, e) || (map != nullptr && image.mapName != mapName))
        SampledMake(image, e, z, phaseX, phaseY, map, mapName);
    return &image;
}

// Draws a zoomed-out copy with its top-left pixel at (left, top) on a target
// of zoom 0, as its runs would be drawn: each span's see-through pixels keep
// what lies beneath. Paired: a see-through map's solid spans are blended
// through its pairs (BlendPairsOf).
template <PixelOp op, bool paired = false>
void DrawSpans(const DrawTarget& t, const SampledImage& image, int32_t left, int32_t top, const uint8_t* map,
               const uint16_t* pairs = nullptr)
{
    top += image.top;   // where the first kept row lies
    const int32_t height = image.height;
    const int32_t stride = t.width + t.pitch;
    const int32_t rowFirst = std::max<int32_t>(0, t.y - top);
    const int32_t rowEnd = std::min<int32_t>(height, t.y + t.height - top);
    if (rowFirst >= rowEnd)
        return;
    const SpanRow* rows = image.rows.data();
    const uint8_t* data = image.data.data();
    uint8_t* dstRow = t.pBits + static_cast<ptrdiff_t>(top + rowFirst - t.y) * stride;
    const int32_t across = left - t.x;   // the copy's column 0 within the target
    const auto put = [map, pairs](bool solid, uint8_t* dst, const uint8_t* src, int32_t n) {
        if (paired && solid)
            BlendAll(dst, static_cast<size_t>(n), map, pairs);
        else if (solid)
            PutRun<op, 1, true>(dst, src, n, map);
        else
            PutRun<op, 1, false>(dst, src, n, map);
    };
    if (across >= 0 && across + image.width <= t.width) {
        // Every span lies within the target's columns.
        for (int32_t r = rowFirst; r < rowEnd; r++, dstRow += stride) {
            const SpanRow span = rows[r];
            put(span.solid, dstRow + across + span.first, data + span.offset, span.length);
        }
        return;
    }
    // Spans cut at the target's edges, most often at one of them only: each
    // case tests only the edges it crosses. The target's columns in the
    // copy's are lo .. hi - 1.
    const int32_t lo = -across, hi = t.width - across;
    const auto drawCut = [&](auto cutLeft, auto cutRight) {
        for (int32_t r = rowFirst; r < rowEnd; r++, dstRow += stride) {
            const SpanRow span = rows[r];
            int32_t first = span.first, end = span.first + span.length;
            if constexpr (cutLeft)
                first = std::max(first, lo);
            if constexpr (cutRight)
                end = std::min(end, hi);
            if (first < end)
                put(span.solid, dstRow + (across + first), data + span.offset + (first - span.first), end - first);
        }
    };
    if (across >= 0)
        drawCut(std::false_type{}, std::true_type{});
    else if (across + image.width <= t.width)
        drawCut(std::true_type{}, std::false_type{});
    else
        drawCut(std::true_type{}, std::true_type{});
}

// The same for a see-through image.
inline void DrawSpansBlended(const DrawTarget& t, const SampledImage& image, int32_t left, int32_t top,
                             const uint8_t* map)
{
    // The pairs pay where an image blends more than a few pixels; for a small
    // one (the farthest zoom's) the check of their map costs more than they
    // save.
    constexpr int32_t kPairedArea = 64;
    const int32_t area = image.width * image.height;
    if (area >= kPairedArea)
        if (const uint16_t* pairs = BlendPairsOf(map, area)) {
            DrawSpans<PixelOp::Blend, true>(t, image, left, top, map, pairs);
            return;
        }
    DrawSpans<PixelOp::Blend>(t, image, left, top, map);
}

// Draws the kept copy of e for the target's zoom where the target's corner
// lies on its zoom's grid (the picked pixels are then the same for every
// image of one phase); false where it does not, or the image is not the
// file's. A see-through image's map applies to the pixels beneath; any other
// map is put into the sampled copy.
bool DrawSampled(const DrawTarget& t, const SpriteElement& e, bool kept, int32_t left, int32_t top,
                 const PixelMode& mode)
{
    const int z = t.zoomShift;
    const int32_t mask = (1 << z) - 1;
    if (((t.x | t.y) & mask) != 0)
        return false;
    const int phaseX = (t.x - left) & mask, phaseY = (t.y - top) & mask;
    const SampledImage* sampled = SampledOf(e, kept, z, phaseX, phaseY, mode.blend ? nullptr : mode.pMap);
    if (sampled == nullptr)
        return false;
    DrawTarget close = t;
    close.x = t.x >> z;
    close.y = t.y >> z;
    close.width = t.width >> z;
    close.height = t.height >> z;
    close.zoomShift = 0;
    const int32_t sampledLeft = (left + phaseX) >> z, sampledTop = (top + phaseY) >> z;
    if (mode.blend)
        DrawSpansBlended(close, *sampled, sampledLeft, sampledTop, mode.pMap);
    else
        DrawSpans<PixelOp::Copy>(close, *sampled, sampledLeft, sampledTop, nullptr);
    return true;
}

// Whether image index's pixels stay as they are until the store hears of a
// change: the sprite file's (the sign images among its ids are drawn anew
// in place), and the object images after it.
bool KeptPixels(uint32_t index, const SpriteElement& e)
{
    return index < kSpriteFileImageCount ? SpriteFileHoldsPixels(e.pData) : index >= kSpritePreviewImageBase;
}

// Draws e from its own pixels.
[[gnu::noinline]] void DrawImageDirect(const DrawTarget& t, const SpriteElement& e, int32_t left, int32_t top,
                                       const PixelMode& mode)
{
    if (mode.blend) {
        DrawImageAs<PixelOp::Blend>(t, e, left, top, mode.pMap);
    } else if (mode.pMap != nullptr) {
        // Kept copies pay where most of an image's pixels are read; a draw
        // zoomed further out reads every fourth or eighth pixel of many more
        // images.
        if (const SpriteElement* remapped = t.zoomShift <= 1 ? RemappedOf(e, mode.pMap) : nullptr)
            DrawImageAs<PixelOp::Copy>(t, *remapped, left, top, nullptr);
        else
            DrawImageAs<PixelOp::Remap>(t, e, left, top, mode.pMap);
    } else {
        DrawImageAs<PixelOp::Copy>(t, e, left, top, nullptr);
    }
}

// Draws e, the image of table entry index.
[[gnu::always_inline]] inline void DrawImage(const DrawTarget& t, const SpriteElement& e, uint32_t index,
                                             int32_t left, int32_t top, const PixelMode& mode)
{
    if (!DrawSampled(t, e, KeptPixels(index, e), left, top, mode))
        DrawImageDirect(t, e, left, top, mode);
}

bool TargetUsable(const DrawTarget* pTarget)
{
    return pTarget != nullptr && pTarget->pBits != nullptr && pTarget->zoomShift <= 3 &&
           std::min(pTarget->width, pTarget->height) > 0 && pTarget->pitch >= 0;
}

} // namespace

void SpriteDraw(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t tertiaryColour,
                bool ignoreOffsets)
{
    if (!TargetUsable(pTarget))
        return;
    const SpriteElement* e = ImageOf(imageId);
    if (e == nullptr)
        return;
    s_iLastSpriteWidth = e->width;
    s_iLastSpriteHeight = e->height;

    // Most images are drawn as stored.
    PixelMode mode;
    if ((imageId & (kImageFlagPrimary | kImageFlagBlend | kImageFlagSecondary)) != 0 &&
        !PixelModeFor(imageId, tertiaryColour, &mode))
        return;

    // A zoomed-out view draws the image's half-size twin where it has one, on
    // the target seen one zoom step closer at half the coordinates.
    const DrawTarget* t = pTarget;
    DrawTarget half;
    uint32_t index = imageId & kImageIndexMask;
    if (pTarget->zoomShift > 0 && (e->flags & kSpriteFlagHasZoomed) && e->zoomedOffset != 0 &&
        e->zoomedOffset <= index) {
        if (const SpriteElement* twin = ImageOf(index - e->zoomedOffset); twin != nullptr) {
            half = *pTarget;
            half.x = FloorShift(pTarget->x, 1);
            half.y = FloorShift(pTarget->y, 1);
            half.width = pTarget->width >> 1;
            half.height = pTarget->height >> 1;
            half.zoomShift = static_cast<uint8_t>(pTarget->zoomShift - 1);
            t = &half;
            x = FloorShift(x, 1);
            y = FloorShift(y, 1);
            index -= e->zoomedOffset;
            e = twin;
        }
    }
    const int32_t left = x + (ignoreOffsets ? 0 : e->xOffset);
    const int32_t top = y + (ignoreOffsets ? 0 : e->yOffset);
    DrawImage(*t, *e, index, left, top, mode);
}

namespace {

// Draws the colour image through the mask image's shape, pixel by pixel.
void DrawMaskedDirect(const DrawTarget& t, const SpriteElement* mask, const SpriteElement* colour, int32_t x,
                      int32_t y, const PixelMode& mode)
{
    const int z = t.zoomShift;
    const int32_t targetWidth = t.width >> z;
    const int32_t targetHeight = t.height >> z;
    const int32_t stride = targetWidth + t.pitch;
    const int32_t maskLeft = x + mask->xOffset;
    const int32_t maskTop = y + mask->yOffset;
    const int32_t colourLeft = x + colour->xOffset;
    const int32_t colourTop = y + colour->yOffset;
    // The mask's runs are walked as stored; only the colour image's row is
    // decoded, since it is read at the mask's pixels.
    uint8_t colourLine[kLineMax];
    // The columns of the colour image under the target.
    const int32_t colourFirst = std::clamp<int32_t>(t.x - colourLeft, 0, colour->width);
    const int32_t colourEnd = std::clamp<int32_t>(t.x + t.width - colourLeft, colourFirst, colour->width);
    const int32_t rowFirst = std::max<int32_t>(0, CeilShift(maskTop - t.y, z));
    const int32_t rowEnd = std::min<int32_t>(targetHeight, CeilShift(maskTop + mask->height - t.y, z));
    for (int32_t py = rowFirst; py < rowEnd; py++) {
        const int32_t screenY = t.y + (py << z);
        const int cr = screenY - colourTop;
        if (cr < 0 || cr >= colour->height)
            continue;
        // The colour row is decoded when the first mask run meets the target.
        bool decoded = false;
        uint8_t* dstRow = t.pBits + static_cast<ptrdiff_t>(py) * stride;
        ForEachRun(*mask, screenY - maskTop, [&](int runX, int length, const uint8_t* pixels) {
            const int32_t from = maskLeft + runX - t.x;   // screen offset of the run within the target
            // Target pixels of the run that also lie over the colour image.
            const int32_t pxFirst = std::max({0, CeilShift(from, z), CeilShift(colourLeft - t.x, z)});
            const int32_t pxEnd = std::min({targetWidth, CeilShift(from + length, z),
                                            CeilShift(colourLeft + colour->width - t.x, z)});
            if (pxFirst >= pxEnd)
                return;
            if (!decoded) {
                DecodeRow(*colour, cr, colourFirst, colourEnd, colourLine);
                decoded = true;
            }
            const uint8_t* maskPixel = pixels + ((pxFirst << z) - from);
            const uint8_t* colourPixel = colourLine + (t.x + (pxFirst << z) - colourLeft);
            uint8_t* dst = dstRow + pxFirst;
            const int32_t count = pxEnd - pxFirst;
            const int step = 1 << z;
            if (mode.pMap == nullptr) {
                for (int32_t k = 0; k < count; k++)
                    if (const uint8_t value = colourPixel[k * step]; maskPixel[k * step] != 0 && value != 0)
                        dst[k] = value;
            } else {
                for (int32_t k = 0; k < count; k++)
                    if (maskPixel[k * step] != 0)
                        PutPixel(dst + k, colourPixel[k * step], mode);
            }
        });
    }
}

// Masked pairs of the sprite file's images put together: the colour image's
// pixels where the mask's are opaque, as one raw image of the mask's size and
// place, drawn as any image is.
struct ComposedImage {
    bool made = false;
    SpriteElement mask, colour;   // what it was made from
    SpriteElement element;
    std::vector<uint8_t> pixels;
};
const SpriteElement* ComposedMasked(uint32_t maskIndex, const SpriteElement& mask, uint32_t colourIndex,
                                    const SpriteElement& colour)
{
    thread_local FileImageStore<ComposedImage> s_store;   // per drawing thread
    if (!SpriteFileHoldsPixels(mask.pData) || !SpriteFileHoldsPixels(colour.pData))
        return nullptr;
    ComposedImage& image = s_store.At(uint64_t{maskIndex} << 32 | colourIndex);
    if (image.made && SameElement(image.mask, mask) && SameElement(image.colour, colour))
        return &image.element;

    image.mask = mask;
    image.colour = colour;
    image.made = true;
    image.pixels.assign(static_cast<size_t>(mask.width) * mask.height, 0);
    uint8_t colourLine[kLineMax];
    for (int r = 0; r < mask.height; r++) {
        const int cr = r + mask.yOffset - colour.yOffset;
        if (cr < 0 || cr >= colour.height)
            continue;
        DecodeRow(colour, cr, 0, colour.width, colourLine);
        uint8_t* out = image.pixels.data() + static_cast<size_t>(r) * mask.width;
        ForEachRun(mask, r, [&](int runX, int length, const uint8_t* pixels) {
            for (int k = 0; k < length; k++) {
                const int cc = runX + k + mask.xOffset - colour.xOffset;
                if (pixels[k] != 0 && cc >= 0 && cc < colour.width)
                    out[runX + k] = colourLine[cc];
            }
        });
    }
    image.element = {image.pixels.data(), mask.width, mask.height, mask.xOffset, mask.yOffset, kSpriteFlagRaw, 0};
    return &image.element;
}

} // namespace

void SpriteDrawMasked(DrawTarget* pTarget, uint32_t maskImageId, uint32_t colourImageId, int32_t x, int32_t y)
{
    if (!TargetUsable(pTarget))
        return;
    const SpriteElement* mask = ImageOf(maskImageId);
    const SpriteElement* colour = ImageOf(colourImageId);
    if (mask == nullptr || colour == nullptr || colour->width > kLineMax)
        return;
    s_iLastSpriteWidth = mask->width;
    s_iLastSpriteHeight = mask->height;
    PixelMode mode;
    if (!PixelModeFor(colourImageId, 0, &mode))
        return;
    if (const SpriteElement* composed = ComposedMasked(maskImageId & kImageIndexMask, *mask,
                                                       colourImageId & kImageIndexMask, *colour))
        DrawImageDirect(*pTarget, *composed, x + mask->xOffset, y + mask->yOffset, mode);
    else
        DrawMaskedDirect(*pTarget, mask, colour, x, y, mode);
}

void RegionPaintSizeGet(int32_t* pWidth, int32_t* pHeight)
{
    *pWidth = s_iLastSpriteWidth;
    *pHeight = s_iLastSpriteHeight;
}

void ImageClearPaletteAnimation(uint32_t imageId)
{
    const SpriteElement* e = ImageOf(imageId);
    if (e == nullptr || !(e->flags & kSpriteFlagRunLength))
        return;
    g_uSpriteKeptGeneration++;
    bool cleared = false;
    for (int r = 0; r < e->height; r++) {
        ForEachRun(*e, r, [&](int, int length, const uint8_t* pixels) {
            // Image data belongs to the loaded file or object, both writable buffers.
            uint8_t* p = const_cast<uint8_t*>(pixels);
            for (int i = 0; i < length; i++)
                if (p[i] >= kPaletteAnimatedFirst && p[i] <= kPaletteAnimatedLast) {
                    p[i] = kPaletteTransparent;
                    cleared = true;
                }
        });
    }
    // Its runs now hold see-through pixels, as do those of any image sharing its data.
    if (cleared)
        for (SpriteElement& other : g_aSpriteElements)
            if (other.pData == e->pData)
                other.solidRuns = false;
}

void SpriteRenderToBuffer(uint32_t imageId, uint8_t tertiaryColour, uint8_t* buffer, int32_t width, int32_t height,
                          bool clear, int32_t x, int32_t y, bool ignoreOffsets, int32_t* outWidth,
                          int32_t* outHeight, bool doubled)
{
    if (buffer == nullptr || width <= 0 || height <= 0)
        return;
    if (clear)
        std::memset(buffer, 0, static_cast<size_t>(width) * static_cast<size_t>(height));
    const int shift = doubled ? 1 : 0;
    DrawTarget target = {buffer, 0, 0, width << shift, height << shift, 0, static_cast<uint8_t>(shift)};
    SpriteDraw(&target, imageId, x << shift, y << shift, tertiaryColour, ignoreOffsets);
    int32_t w = 0, h = 0;
    RegionPaintSizeGet(&w, &h);
    if (outWidth != nullptr)
        *outWidth = w;
    if (outHeight != nullptr)
        *outHeight = h;
}

IndexedImage::IndexedImage(int width, int height)
    : m_iWidth(std::max(0, width)), m_iHeight(std::max(0, height)),
      m_pPixels(new uint8_t[static_cast<size_t>(m_iWidth) * m_iHeight]()), m_aPalette()
{
}

IndexedImage::~IndexedImage() { delete[] m_pPixels; }
