// Feeds arbitrary bytes to the chunk reader, the whole-file check and the
// track design body reader, through a memory-backed stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"

namespace {
CoreFileStream MemoryStream(std::vector<uint8_t>& bytes)
{
    CoreFileStream stream{};
    stream.flags = kStreamInUse | kStreamRead | kStreamBinary | kStreamMemory;
    stream.buffer = bytes.data();
    stream.size = static_cast<int32_t>(bytes.size());
    return stream;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_pMemoryManager == nullptr) {
        MemoryManager::Create();
        DebugLogSetSink([](const char*, void*) {}, nullptr); // a log line per damaged input would drown the fuzzer's own
    }
    if (size < 2 || size > (1u << 20))
        return 0;
    // The first two bytes choose the caller's buffer size, as callers of every size exist.
    uint32_t capacity = (uint32_t{data[0]} << 8 | data[1]) * 4u;
    std::vector<uint8_t> bytes(data + 2, data + size);

    CoreFileStream stream = MemoryStream(bytes);
    std::vector<uint8_t> out(capacity + 1);
    for (int chunk = 0; chunk < 16; ++chunk) {
        if (ParkChunkRead(&stream, out.data(), capacity) == 0 && g_ParkChunk.lastError != ParkChunkError::None)
            break;
    }
    ParkFileVerifyChecksum(&stream);

    stream = MemoryStream(bytes);
    if (TrackDesignFileLoad(&stream) == 1) {
        TrackDesignVerifyChecksum();
        TrackDesignReadBytes(out.data(), capacity);
    }
    return 0;
}
