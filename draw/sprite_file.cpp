// Reading and writing image tables: the sprite file and the image tables of
// object files.
#include "draw/sprite_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "core/byte_order.h"

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The largest image side we accept; larger values only come from damage.
constexpr int kSpriteSideMax = 4096;
// A sprite file larger than this is not ours; it is refused before it fills memory.
constexpr size_t kSpriteFileSizeMax = 256u << 20;

// The bytes of a sprite file: the file mapped into memory, privately, so
// that pixels changed in place (ImageClearPaletteAnimation) stay this
// process's, or a copy on the heap. Only the pages the checks and the drawer
// read are ever brought in, and nothing is copied or cleared first.
class SpriteFileBytes {
public:
    SpriteFileBytes() = default;
    SpriteFileBytes(uint8_t* data, size_t size, bool mapped) : m_pData(data), m_uSize(size), m_bMapped(mapped) {}
    SpriteFileBytes(SpriteFileBytes&& other) noexcept { *this = std::move(other); }
    SpriteFileBytes& operator=(SpriteFileBytes&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_pData = std::exchange(other.m_pData, nullptr);
            m_uSize = std::exchange(other.m_uSize, 0);
            m_bMapped = std::exchange(other.m_bMapped, false);
        }
        return *this;
    }
    ~SpriteFileBytes() { Free(); }
    const uint8_t* get() const { return m_pData; }
    uint8_t* data() { return m_pData; }
    size_t size() const { return m_uSize; }

private:
    void Free()
    {
        if (m_pData != nullptr && m_bMapped)
            munmap(m_pData, m_uSize);
        else
            delete[] m_pData;
        m_pData = nullptr;
        m_uSize = 0;
    }
    uint8_t* m_pData = nullptr;
    size_t m_uSize = 0;
    bool m_bMapped = false;
};

// The loaded sprite file, kept for the lifetime of its ids.
SpriteFileBytes s_spriteFile;

// Takes the file's bytes, or none.
void SpriteFileKeep(SpriteFileBytes bytes)
{
    s_spriteFile = std::move(bytes);
    g_SpriteFileSpan = {s_spriteFile.get(), s_spriteFile.get() + s_spriteFile.size()};
    g_uSpriteKeptGeneration++;
}

} // namespace

SpriteFileSpan g_SpriteFileSpan;

SpriteImage SpriteImageEmpty()
{
    const uint8_t pixel = 0;
    return SpriteImageFromPixels(&pixel, 1, 1, 0, 0);
}

SpriteImage SpriteImageFromPixels(const uint8_t* pPixels, int width, int height, int xOffset, int yOffset)
{
    SpriteImage image;
    image.width = static_cast<int16_t>(width);
    image.height = static_cast<int16_t>(height);
    image.xOffset = static_cast<int16_t>(xOffset);
    image.yOffset = static_cast<int16_t>(yOffset);
    image.flags = kSpriteFlagRunLength;
    std::vector<uint8_t>& out = image.data;
    out.resize(4 * static_cast<size_t>(height));
    for (int y = 0; y < height; y++) {
        StoreLe32(&out[4 * static_cast<size_t>(y)], static_cast<uint32_t>(out.size()));
        const uint8_t* row = pPixels + static_cast<size_t>(y) * width;
        size_t lastHeader = SIZE_MAX;
        int x = 0;
        while (x < width) {
            if (row[x] == 0) {
                x++;
                continue;
            }
            int length = 0;
            while (x + length < width && row[x + length] != 0 && length < kSpriteRunMax)
                length++;
            lastHeader = out.size();
            out.push_back(static_cast<uint8_t>(length));
            Put16(out, static_cast<uint32_t>(x));
            out.insert(out.end(), row + x, row + x + length);
            x += length;
        }
        if (lastHeader == SIZE_MAX) {
            out.push_back(kSpriteRunLast);
            Put16(out, 0);
        } else {
            out[lastHeader] |= kSpriteRunLast;
        }
    }
    return image;
}

SpriteImage SpriteImagePalette(const uint8_t (*pEntries)[3], int first, int count)
{
    SpriteImage image;
    image.width = static_cast<int16_t>(count);
    image.height = 1;
    image.xOffset = static_cast<int16_t>(first);
    image.flags = kSpriteFlagPalette;
    for (int i = 0; i < count; i++)
        image.data.insert(image.data.end(), pEntries[i], pEntries[i] + 3);
    return image;
}

std::vector<uint8_t> SpriteImageTableBuild(const std::vector<SpriteImage>& images)
{
    size_t dataSize = 0;
    for (const SpriteImage& image : images)
        dataSize += image.data.size();
    std::vector<uint8_t> out;
    out.reserve(kSpriteTableHeaderSize + kSpriteTableEntrySize * images.size() + dataSize);
    Put32(out, static_cast<uint32_t>(images.size()));
    Put32(out, static_cast<uint32_t>(dataSize));
    uint32_t offset = 0;
    for (const SpriteImage& image : images) {
        Put32(out, offset);
        Put16(out, static_cast<uint16_t>(image.width));
        Put16(out, static_cast<uint16_t>(image.height));
        Put16(out, static_cast<uint16_t>(image.xOffset));
        Put16(out, static_cast<uint16_t>(image.yOffset));
        Put16(out, image.flags);
        Put16(out, image.zoomedOffset);
        offset += static_cast<uint32_t>(image.data.size());
    }
    for (const SpriteImage& image : images)
        out.insert(out.end(), image.data.begin(), image.data.end());
    return out;
}

bool SpriteFileWrite(const char* path, const std::vector<SpriteImage>& images)
{
    const std::vector<uint8_t> bytes = SpriteImageTableBuild(images);
    return FileReplaceBytes(path, "SpriteFile", bytes.data(), bytes.size());
}

namespace {

// SpriteImageCheck, which also tells (when pSolid is given) whether the
// image is run-length and none of its runs holds a see-through pixel: one
// walk over the runs for both, as the sprite file's images are read.
bool CheckImage(const SpriteElement& image, size_t available, bool* pSolid)
{
    bool solid = false;
    if (pSolid != nullptr)
        *pSolid = false;
    if (image.width < 0 || image.height < 0 || image.width > kSpriteSideMax || image.height > kSpriteSideMax)
        return false;
    const size_t width = static_cast<size_t>(image.width);
    const size_t height = static_cast<size_t>(image.height);
    if (image.flags & kSpriteFlagPalette)
        return image.xOffset >= 0 && image.xOffset + image.width <= 256 && 3 * width <= available;
    if (image.flags & kSpriteFlagRunLength) {
        if (4 * height > available)
            return false;
        solid = pSolid != nullptr;
        for (size_t y = 0; y < height; y++) {
            size_t at = LoadLe32(image.pData + 4 * y);
            if (at < 4 * height)
                return false;
            for (;;) {
                if (at + 3 > available)
                    return false;
                const uint8_t header = image.pData[at];
                const size_t length = header & kSpriteRunMax;
                const size_t x = LoadLe16(image.pData + at + 1);
                at += 3;
                if (x + length > width || at + length > available)
                    return false;
                solid = solid && std::memchr(image.pData + at, 0, length) == nullptr;
                at += length;
                if (header & kSpriteRunLast)
                    break;
            }
        }
        if (pSolid != nullptr)
            *pSolid = solid;
        return true;
    }
    // Raw, and any image without a known layout, must hold width x height bytes.
    return width * height <= available;
}

} // namespace

bool SpriteImageCheck(const SpriteElement& image, size_t available) { return CheckImage(image, available, nullptr); }

SpriteElement SpriteTableEntryDecode(const uint8_t* entries, const uint8_t* imageData, uint32_t index)
{
    const uint8_t* entry = entries + kSpriteTableEntrySize * index;
    SpriteElement e;
    e.pData = imageData + LoadLe32(entry);
    e.width = static_cast<int16_t>(LoadLe16(entry + 4));
    e.height = static_cast<int16_t>(LoadLe16(entry + 6));
    e.xOffset = static_cast<int16_t>(LoadLe16(entry + 8));
    e.yOffset = static_cast<int16_t>(LoadLe16(entry + 10));
    e.flags = LoadLe16(entry + 12);
    e.zoomedOffset = LoadLe16(entry + 14);
    return e;
}

bool SpriteTableEntryRead(const uint8_t* entries, const uint8_t* imageData, uint32_t dataSize, uint32_t index,
                          SpriteElement* pOut)
{
    const uint32_t offset = LoadLe32(entries + kSpriteTableEntrySize * index);
    if (offset > dataSize)
        return false;
    const SpriteElement e = SpriteTableEntryDecode(entries, imageData, index);
    const bool zoomOk = !(e.flags & kSpriteFlagHasZoomed) || (e.zoomedOffset != 0 && e.zoomedOffset <= index);
    bool solid = false;
    if (!zoomOk || !CheckImage(e, dataSize - offset, &solid))
        return false;
    *pOut = e;
    pOut->solidRuns = solid;
    return true;
}

void SpriteImageMarkSolidRuns(SpriteElement* pImage)
{
    SpriteElement& image = *pImage;
    image.solidRuns = false;
    if (!(image.flags & kSpriteFlagRunLength) || (image.flags & kSpriteFlagPalette))
        return;
    for (int y = 0; y < image.height; y++) {
        const uint8_t* p = image.pData + LoadLe32(image.pData + 4 * static_cast<size_t>(y));
        for (;;) {
            const uint8_t header = p[0];
            const size_t length = header & kSpriteRunMax;
            if (std::memchr(p + 3, 0, length) != nullptr)
                return;
            p += 3 + length;
            if (header & kSpriteRunLast)
                break;
        }
    }
    image.solidRuns = true;
}

namespace {

// Checks a whole sprite file of size bytes and, when every image is sound,
// fills the table from it and keeps it; what names it for the log.
int LoadSpriteFile(SpriteFileBytes bytes, size_t size, const char* what)
{
    if (size > kSpriteFileSizeMax) {
        DebugLog("SpriteFile: %s is larger than any sprite file", what);
        return 0;
    }
    if (size < kSpriteTableHeaderSize) {
        DebugLog("SpriteFile: %s is too short", what);
        return 0;
    }
    const uint32_t count = LoadLe32(bytes.get());
    const uint32_t dataSize = LoadLe32(bytes.get() + 4);
    if (count != kSpriteFileImageCount) {
        DebugLog("SpriteFile: %s holds %u images, not %u", what, count, kSpriteFileImageCount);
        return 0;
    }
    const size_t dataStart = kSpriteTableHeaderSize + kSpriteTableEntrySize * count;
    if (size != dataStart + dataSize) {
        DebugLog("SpriteFile: %s is %zu bytes, its table asks for %zu", what, size,
                 dataStart + static_cast<size_t>(dataSize));
        return 0;
    }
    // Check every image before touching the table, so a damaged file changes nothing.
    std::vector<SpriteElement> elements(count);
    for (uint32_t id = 0; id < count; id++) {
        if (!SpriteTableEntryRead(bytes.get() + kSpriteTableHeaderSize, bytes.get() + dataStart, dataSize, id,
                                  &elements[id])) {
            DebugLog("SpriteFile: image %u of %s is damaged", id, what);
            return 0;
        }
    }
    SpriteFileKeep(std::move(bytes));
    std::copy(elements.begin(), elements.end(), g_aSpriteElements);
    return 1;
}

} // namespace

int SpriteFileLoadFrom(const char* path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        DebugLog("SpriteFile: cannot open %s", path);
        return 0;
    }
    // Mapped as it lies on disk; a file larger than any sprite file is
    // refused before it is mapped, an empty one (which cannot be mapped) is
    // too short.
    struct stat info;
    const bool sized = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const size_t size = sized ? static_cast<size_t>(info.st_size) : 0;
    if (!sized || size > kSpriteFileSizeMax || size < kSpriteTableHeaderSize) {
        close(fd);
        if (!sized) {
            DebugLog("SpriteFile: cannot read %s", path);
            return 0;
        }
        return LoadSpriteFile(SpriteFileBytes(), size, path);
    }
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) {
        DebugLog("SpriteFile: cannot read %s", path);
        return 0;
    }
    return LoadSpriteFile(SpriteFileBytes(static_cast<uint8_t*>(mapped), size, true), size, path);
}

int SpriteFileLoadBytes(std::vector<uint8_t> bytes, const char* what)
{
    if (bytes.size() > kSpriteFileSizeMax)
        return LoadSpriteFile(SpriteFileBytes(), bytes.size(), what);
    SpriteFileBytes copy(new uint8_t[bytes.size()], bytes.size(), false);
    std::copy(bytes.begin(), bytes.end(), copy.data());
    return LoadSpriteFile(std::move(copy), bytes.size(), what);
}

int SpriteFileLoad()
{
    if (g_pEngine == nullptr) {
        DebugLog("SpriteFile: no engine to find \"g1.dat\"");
        return 0;
    }
    const std::string path = g_pEngine->GetResourcePath("g1", "dat");
    return SpriteFileLoadFrom(path.c_str());
}

void SpriteFileUnload()
{
    for (uint32_t id = 0; id < kSpriteFileImageCount; id++)
        g_aSpriteElements[id] = SpriteElement{};
    SpriteFileKeep(SpriteFileBytes());
}

void SpriteTableImagesPlace(const uint8_t* entries, const uint8_t* imageData, uint32_t count, uint32_t first)
{
    for (uint32_t i = 0; i < count && first + i < kSpriteTableSize; i++) {
        g_aSpriteElements[first + i] = SpriteTableEntryDecode(entries, imageData, i);
        SpriteImageMarkSolidRuns(&g_aSpriteElements[first + i]);
    }
    g_uSpriteKeptGeneration++;
}

// An empty element is all zero bytes: the range is cleared in one piece, not
// an element at a time (an object reset clears over 30,000 of them).
static_assert(std::is_trivially_copyable_v<SpriteElement>);
void SpriteTableImagesClear(uint32_t first, uint32_t end)
{
    end = std::min(end, kSpriteTableSize);
    if (first < end)
        std::memset(static_cast<void*>(&g_aSpriteElements[first]), 0, (end - first) * sizeof(SpriteElement));
    g_uSpriteKeptGeneration++;
}
