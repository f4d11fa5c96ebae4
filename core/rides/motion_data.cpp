// Motion data accessors, bounds-checked against the blob's size.
#include "core/rides/motion_data.h"

#include <cstring>
#include <vector>

namespace {

const uint8_t* s_pBlob = nullptr;
size_t s_uBlobSize = 0;
uint32_t s_uGroupTable = 0;
uint32_t s_uListTable = 0;

bool ReadWord(size_t offset, uint32_t& value)
{
    if (s_pBlob == nullptr || offset > s_uBlobSize || s_uBlobSize - offset < 4)
        return false;
    std::memcpy(&value, s_pBlob + offset, 4);
    return true;
}

void Put32(std::vector<uint8_t>& blob, size_t at, uint32_t value)
{
    std::memcpy(blob.data() + at, &value, 4);
}

// The built-in blob until the vehicles' own tables are generated from the
// track geometry: every group has one key, a straight run of 32 entries
// along -x; every list is the run 0..5.
const std::vector<uint8_t>& BuiltInBlob()
{
    static const std::vector<uint8_t> blob = [] {
        constexpr uint32_t kPathEntries = 32;
        std::vector<uint8_t> out(12);
        uint32_t groupTable = static_cast<uint32_t>(out.size());
        out.resize(out.size() + kMotionGroupCount * 4);
        uint32_t listTable = static_cast<uint32_t>(out.size());
        out.resize(out.size() + kMotionListCount * 4);
        // One path shared by all groups.
        out.resize(out.size() + 2);
        std::memcpy(out.data() + out.size() - 2, &kPathEntries, 2);
        uint32_t path = static_cast<uint32_t>(out.size());
        for (uint32_t i = 0; i < kPathEntries; ++i) {
            MotionEntry entry{static_cast<int16_t>(31 - i), 16, 0, {0, 0, 0}};
            out.resize(out.size() + sizeof entry);
            std::memcpy(out.data() + out.size() - sizeof entry, &entry, sizeof entry);
        }
        uint32_t keyTable = static_cast<uint32_t>(out.size());
        out.resize(out.size() + 4);
        Put32(out, keyTable, path);
        out.push_back(6);
        uint32_t list = static_cast<uint32_t>(out.size());
        for (uint8_t b = 0; b < 6; ++b)
            out.push_back(b);
        Put32(out, 0, 0);
        Put32(out, 4, groupTable);
        Put32(out, 8, listTable);
        for (int g = 0; g < kMotionGroupCount; ++g)
            Put32(out, groupTable + 4 * g, keyTable);
        for (int l = 0; l < kMotionListCount; ++l)
            Put32(out, listTable + 4 * l, list);
        return out;
    }();
    return blob;
}

} // namespace

bool MotionDataInit(const uint8_t* blob, size_t size)
{
    if (blob == nullptr) {
        blob = BuiltInBlob().data();
        size = BuiltInBlob().size();
    }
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
    if (!ReadWord(s_uGroupTable + 4u * group, keys) || !ReadWord(size_t{keys} + 4u * key, path))
        return nullptr;
    if (path < 2 || path > s_uBlobSize)
        return nullptr;
    uint16_t count;
    std::memcpy(&count, s_pBlob + path - 2, 2);
    if ((s_uBlobSize - path) / kMotionEntrySize < count)
        return nullptr;
    return s_pBlob + path;
}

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
    if (list < 1 || list > s_uBlobSize || s_uBlobSize - list < s_pBlob[list - 1])
        return nullptr;
    return s_pBlob + list;
}
