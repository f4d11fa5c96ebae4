// Motion data accessors, bounds-checked against the blob's size.
#include "core/rides/motion_data.h"

#include <cstring>

// The generated blob (motion_tables.cpp).
extern const uint8_t kMotionBlob[];
extern const size_t kMotionBlobSize;

namespace {

// Null means no blob: ReadWord then fails and the path and list lookups return null.
const uint8_t* s_pBlob = nullptr;
size_t s_uBlobSize = 0;
uint32_t s_uGroupTable = 0;
uint32_t s_uListTable = 0;

bool ReadWord(size_t offset, uint32_t& value)
{
    // Testing the offset first keeps the subtraction from wrapping. The copy allows words at
    // unaligned offsets.
    if (s_pBlob == nullptr || offset > s_uBlobSize || s_uBlobSize - offset < 4)
        return false;
    std::memcpy(&value, s_pBlob + offset, 4);
    return true;
}

} // namespace

bool MotionDataInit(const uint8_t* blob, size_t size)
{
    if (blob == nullptr) {
        blob = kMotionBlob;
        size = kMotionBlobSize;
    }
    // Set before the header is checked, because ReadWord reads through them. The blob is not
    // copied, so it must outlive its use.
    s_pBlob = blob;
    s_uBlobSize = size;
    if (!ReadWord(4, s_uGroupTable) || !ReadWord(8, s_uListTable)
        || s_uGroupTable > size || size - s_uGroupTable < kMotionGroupCount * 4
        || s_uListTable > size || size - s_uListTable < kMotionListCount * 4) {
        s_pBlob = nullptr;
        s_uBlobSize = 0;
        return false;
    }
    return true;
}

const uint8_t* MotionDataGetPath(int group, int key)
{
    uint32_t keys = 0, path = 0;
    if (group < 0 || group >= kMotionGroupCount || key < 0)
        return nullptr;
    // Two lookups: track type 37 is group 2, key 5, so the word 8 bytes into the group table gives
    // the key table, and the word 20 bytes into that gives the path.
    if (!ReadWord(s_uGroupTable + 4u * group, keys) || !ReadWord(size_t{keys} + 4u * key, path))
        return nullptr;
    if (path < 2 || path > s_uBlobSize)
        return nullptr;
    uint16_t count;
    std::memcpy(&count, s_pBlob + path - 2, 2);
    // With 20 bytes left only 2 whole entries fit, so a count of 3 is refused.
    if ((s_uBlobSize - path) / kMotionEntrySize < count)
        return nullptr;
    return s_pBlob + path;
}

// Takes only a non-null result of MotionDataGetPath, since it reads the two bytes before it.
int MotionDataGetPathLength(const uint8_t* path)
{
    uint16_t count;
    std::memcpy(&count, path - 2, 2);
    return count;
}

const uint8_t* MotionDataGetList(int index)
{
    uint32_t list = 0;
    if (index < 0 || index >= kMotionListCount || !ReadWord(s_uListTable + 4u * index, list))
        return nullptr;
    // The test for 0 must come first, as the length is read from the byte before the list.
    if (list < 1 || list > s_uBlobSize || s_uBlobSize - list < s_pBlob[list - 1])
        return nullptr;
    return s_pBlob + list;
}
