// Park file chunks, the running byte sum, the whole-file check and the track
// design body code.
//
//   1. Codecs (run-length, back-references, transforms)
//   2. Work buffers
//   3. Chunk reader and writer
//   4. Whole-file checksum
//   5. Track design bodies
#include "core/base/park_chunks.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/file_system.h"
#include "core/byte_order.h"
#include "core/constants.h"

ParkChunkState g_ParkChunk = {nullptr, ParkChunkStored, 0, 0, ParkChunkError::None};

namespace {
constexpr size_t kChunkMaxRun = 127;
constexpr size_t kTrackDesignMaxRun = 125;
constexpr uint32_t kChecksumBlock = 1048576;   // the whole-file check reads 1 MB at a time
constexpr uint32_t kTrackDesignFlagsOffset = 108; // 32-bit design flags in the record
constexpr uint32_t kTrackDesignSpeedPieceBit = 1u << 15;

uint32_t ByteSum(const uint8_t* data, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum += data[i];
    return sum;
}

// ---- 2. Work buffers ---------------------------------------------------------------

// A block from the scratch arena, or a heap block of the memory manager when
// the arena cannot hold it; the heap block is freed when this goes.
class WorkBuffer {
public:
    explicit WorkBuffer(uint64_t size)
    {
        if (g_pMemoryManager == nullptr || size > INT32_MAX)
            return;
        int32_t bytes = static_cast<int32_t>(std::max<uint64_t>(size, 1));
        m_pData = static_cast<uint8_t*>(g_pMemoryManager->ScratchAlloc(bytes));
        if (m_pData == nullptr) {
            m_pData = static_cast<uint8_t*>(g_pMemoryManager->Alloc(bytes));
            m_bHeap = m_pData != nullptr;
        }
    }
    ~WorkBuffer()
    {
        if (m_bHeap && g_pMemoryManager != nullptr)
            g_pMemoryManager->Free(m_pData);
    }
    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;
    uint8_t* Data() const { return m_pData; }

private:
    uint8_t* m_pData = nullptr;
    bool m_bHeap = false;
};

void ResetScratch()
{
    if (g_pMemoryManager != nullptr)
        g_pMemoryManager->ResetScratch();
}

uint32_t ReadFailed(ParkChunkError error, const char* what)
{
    g_ParkChunk.lastLength = 0;
    g_ParkChunk.lastError = error;
    DebugLog("ParkChunk: %s", what);
    return 0;
}

bool WriteCounted(const void* data, uint32_t length)
{
    if (length == 0)
        return true;
    int32_t written = FileWrite(g_pCoreFileSystem, g_ParkChunk.stream, static_cast<int32_t>(length), data);
    ParkChunkAddToSum(data, length);
    return written == static_cast<int32_t>(length);
}

// The header and the stored data of one chunk; the stored length, or 0.
uint32_t WriteChunk(uint8_t encoding, const uint8_t* stored, uint32_t length)
{
    uint8_t header[5] = {encoding};
    StoreLe32(header + 1, length);
    return WriteCounted(header, sizeof header) && WriteCounted(stored, length) ? length : 0;
}

// ---- 5. Track design body reader state ----------------------------------------------

struct TrackDesignBody {
    uint8_t* data;        // the whole file in the scratch arena
    uint32_t size;        // file size, checksum included
    uint32_t cursor;      // next stored byte of the body
    uint32_t literalLeft; // bytes left of a literal run in progress
    uint32_t repeatLeft;  // repeats left of a repeat run in progress
    uint8_t repeatByte;
};
TrackDesignBody s_TrackDesign = {};
} // namespace

// ---- 1. Codecs ---------------------------------------------------------------------

// The encoder compares eight bytes at a time where it can (a park block is
// mostly long runs of zeros and long stretches without a repeat); the bytes
// it writes are those of the byte-by-byte rule.
size_t RunLengthEncode(const uint8_t* data, size_t length, uint8_t* out, size_t maxRun)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const auto load = [](const uint8_t* p) {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    size_t i = 0;
    size_t o = 0;
    while (i < length) {
        const size_t left = length - i;
        const size_t limit = std::min(maxRun, left);
        if (left >= 2 && data[i] == data[i + 1]) {
            size_t count = 2;
            const uint64_t pattern = kOnes * data[i];
            while (count + 8 <= limit && load(data + i + count) == pattern)
                count += 8;
            while (count < limit && data[i + count] == data[i])
                ++count;
            out[o++] = static_cast<uint8_t>(257 - count);
            out[o++] = data[i];
            i += count;
            continue;
        }
        size_t count = 1;
        while (count < limit) {
            const size_t next = i + count;
            if (count + 8 <= limit && next + 9 <= length) {
                // No byte of the eight equals the one after it: all eight are literals.
                const uint64_t pairs = load(data + next) ^ load(data + next + 1);
                if (((pairs - kOnes) & ~pairs & kHighs) == 0) {
                    count += 8;
                    continue;
                }
            }
            if (next + 1 < length && data[next] == data[next + 1])
                break;
            ++count;
        }
        out[o++] = static_cast<uint8_t>(count - 1);
        std::memcpy(out + o, data + i, count);
        o += count;
        i += count;
    }
    return o;
}

namespace {
// Decodes run-length records in one pass: BadRuns when a record runs past
// the input (wherever it lies), else TooLong when the output would pass
// capacity (nothing is written past it; the records are walked on to tell
// the two apart), else None. A null out only counts.
//
// Out of line: the fuzz build leaves this loop without coverage
// instrumentation (tests/fuzz/coverage_ignore.txt), where a park's large
// chunk made it most of a load's time; a copy inlined elsewhere would get it.
[[gnu::noinline]] ParkChunkError RunLengthRecords(const uint8_t* in, size_t length, uint8_t* out, size_t capacity,
                                                  size_t* decoded)
{
    size_t i = 0;
    size_t o = 0;
    bool fits = true;
    while (i < length) {
        const int8_t control = static_cast<int8_t>(in[i++]);
        const bool literal = control >= 0;
        const size_t count = literal ? static_cast<size_t>(control) + 1 : static_cast<size_t>(1 - control);
        const size_t stored = literal ? count : 1;
        if (stored > length - i)
            return ParkChunkError::BadRuns;
        fits = fits && count <= capacity - o;
        if (fits && out != nullptr) {
            if (literal)
                std::memcpy(out + o, in + i, count);
            else
                std::memset(out + o, in[i], count);
        }
        i += stored;
        o += count;
    }
    if (!fits)
        return ParkChunkError::TooLong;
    *decoded = o;
    return ParkChunkError::None;
}
} // namespace

bool RunLengthDecode(const uint8_t* in, size_t length, uint8_t* out, size_t capacity, size_t* decoded)
{
    return RunLengthRecords(in, length, out, capacity, decoded) == ParkChunkError::None;
}

namespace {
// Copies count bytes each from `back` bytes before it, which repeats the
// `back` bytes before out + o: in pieces that double, each a plain copy.
void CopyBack(uint8_t* out, size_t o, size_t back, size_t count)
{
    for (size_t done = 0; done < count;) {
        const size_t piece = std::min(count - done, back + done);
        std::memcpy(out + o + done, out + o - back, piece);
        done += piece;
    }
}
} // namespace

ParkChunkError BackReferenceExpand(const uint8_t* in, size_t length, uint8_t* out, size_t capacity, size_t* decoded)
{
    size_t i = 0;
    size_t o = 0;
    while (i < length) {
        uint8_t code = in[i++];
        if (code == 255) {
            if (i >= length)
                return ParkChunkError::BadReference;
            if (o >= capacity)
                return ParkChunkError::TooLong;
            out[o++] = in[i++];
            continue;
        }
        const size_t back = 32 - (code >> 3);
        if (back > o)
            return ParkChunkError::BadReference;
        // A code and the same codes after it copy one stretch, each byte
        // from `back` bytes before it (a map's elements are long runs of one code).
        size_t count = (code & 7u) + 1;
        while (i < length && in[i] == code) {
            count += (code & 7u) + 1;
            ++i;
        }
        if (count > capacity - o)
            return ParkChunkError::TooLong;
        CopyBack(out, o, back, count);
        o += count;
    }
    *decoded = o;
    return ParkChunkError::None;
}

bool RunLengthBackReferenceDecode(const uint8_t* in, size_t length, uint8_t* out, size_t capacity, size_t* decoded)
{
    size_t o = 0;
    bool literalNext = false; // a 255 code came last: the next code byte is a literal
    // A code byte given `times` times in a row.
    const auto codes = [&](uint8_t code, size_t times) {
        if (literalNext) {
            if (o >= capacity)
                return false;
            out[o++] = code;
            literalNext = false;
            --times;
        }
        if (times == 0)
            return true;
        if (code == 255) {
            // Pairs of 255 are literal 255s.
            const size_t pairs = times / 2;
            if (pairs > capacity - o)
                return false;
            std::memset(out + o, 255, pairs);
            o += pairs;
            literalNext = times % 2 != 0;
            return true;
        }
        const size_t back = 32 - (code >> 3);
        const size_t count = ((code & 7u) + 1) * times;
        if (back > o || count > capacity - o)
            return false;
        CopyBack(out, o, back, count);
        o += count;
        return true;
    };
    size_t i = 0;
    while (i < length) {
        const int8_t control = static_cast<int8_t>(in[i++]);
        if (control >= 0) {
            const size_t count = static_cast<size_t>(control) + 1;
            if (count > length - i)
                return false;
            for (size_t k = 0; k < count; ++k)
                if (!codes(in[i + k], 1))
                    return false;
            i += count;
        } else if (i >= length || !codes(in[i++], static_cast<size_t>(1 - control))) {
            return false;
        }
    }
    *decoded = o;
    return !literalNext;
}

void ParkChunkTransform(uint8_t encoding, uint8_t* data, size_t length, uint32_t dataPosition, bool forward)
{
    if (encoding == ParkChunkRotated) {
        unsigned rotation = kChunkRotateStart & 7u;
        for (size_t i = 0; i < length; ++i) {
            data[i] = forward ? std::rotl(data[i], static_cast<int>(rotation)) : std::rotr(data[i], static_cast<int>(rotation));
            rotation = (rotation + kChunkRotateStep) & 7u;
        }
        return;
    }
    if (encoding != ParkChunkKeyed && encoding != ParkChunkKeyedByPosition)
        return;
    uint8_t key = encoding == ParkChunkKeyed ? kChunkKeyStart : static_cast<uint8_t>(dataPosition);
    for (size_t i = 0; i < length; ++i) {
        data[i] ^= key;
        key = static_cast<uint8_t>((key + kChunkKeyAdd) ^ kChunkKeyXor);
    }
}

uint32_t TrackDesignChecksum(const uint8_t* data, size_t length)
{
    uint32_t checksum = 0;
    for (size_t i = 0; i < length; ++i) {
        checksum = (checksum & 0xFFFFFF00u) | ((checksum + data[i]) & 0xFFu);
        checksum = std::rotl(checksum, 3);
    }
    return checksum;
}

// ---- 3. Chunk reader and writer ---------------------------------------------------

uint32_t ParkChunkRead(CoreFileStream* stream, void* buffer, uint32_t capacity)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    g_ParkChunk.lastLength = 0;
    g_ParkChunk.lastError = ParkChunkError::None;
    // Decoding always has a real output size: nothing is read without one.
    if (buffer == nullptr || capacity == 0)
        return ReadFailed(ParkChunkError::NoCapacity, "chunk read without an output buffer");

    uint8_t header[5];
    if (FileRead(fs, stream, 5, header) != 5)
        return ReadFailed(ParkChunkError::ShortData, "chunk header cut short");
    uint8_t encoding = header[0];
    uint32_t length = LoadLe32(header + 1);
    g_ParkChunk.encoding = encoding;
    uint8_t* out = static_cast<uint8_t*>(buffer);

    switch (encoding) {
    case ParkChunkStored:
    case ParkChunkRotated:
    case ParkChunkKeyed:
    case ParkChunkKeyedByPosition: {
        uint32_t count = std::min(length, capacity);
        int32_t dataPosition = FileTell(fs, stream);
        if (count > INT32_MAX || FileRead(fs, stream, static_cast<int32_t>(count), out) != static_cast<int32_t>(count))
            return ReadFailed(ParkChunkError::ShortData, "chunk data cut short");
        ParkChunkTransform(encoding, out, count, static_cast<uint32_t>(dataPosition), false);
        g_ParkChunk.lastLength = count;
        return count;
    }
    case ParkChunkRunLength:
    case ParkChunkRunLengthBackRef:
        break;
    default:
        return ReadFailed(ParkChunkError::BadEncoding, "unknown chunk encoding");
    }

    // A stored length beyond the end of the file is damage: refuse it before
    // asking for a work buffer of that size.
    int32_t position = FileTell(fs, stream);
    if (stream->size >= 0 && position >= 0 && length > static_cast<uint32_t>(stream->size - position))
        return ReadFailed(ParkChunkError::ShortData, "chunk data cut short");
    if (length == 0)
        return 0;
    ResetScratch();
    // A file read into memory (as the loads read theirs) is decoded where it
    // lies; another is read into a work block first.
    const bool inPlace = (stream->flags & (kStreamMemory | kStreamScrambled)) == kStreamMemory && position >= 0
                         && length <= static_cast<uint32_t>(stream->size - position);
    WorkBuffer work(inPlace ? 0 : length);
    const uint8_t* stored = inPlace ? stream->buffer + position : work.Data();
    if (stored == nullptr)
        return ReadFailed(ParkChunkError::NoMemory, "no work memory for a chunk");
    if (inPlace ? FileSkip(fs, stream, static_cast<int32_t>(length)) != 0
                : length > INT32_MAX || FileRead(fs, stream, static_cast<int32_t>(length), work.Data()) != static_cast<int32_t>(length))
        return ReadFailed(ParkChunkError::ShortData, "chunk data cut short");

    size_t decoded = 0;
    if (encoding == ParkChunkRunLength) {
        const ParkChunkError error = RunLengthRecords(stored, length, out, capacity, &decoded);
        if (error == ParkChunkError::BadRuns)
            return ReadFailed(error, "run-length record past the chunk's end");
        if (error != ParkChunkError::None)
            return ReadFailed(error, "chunk larger than its buffer");
    } else if (!RunLengthBackReferenceDecode(stored, length, out, capacity, &decoded)) {
        // The codes apart, for the fault's reason: a counting pass tells
        // records running past the stored data apart from output that would
        // not fit, and sizes the codes' buffer.
        size_t size = 0;
        if (!RunLengthDecode(stored, length, nullptr, SIZE_MAX, &size))
            return ReadFailed(ParkChunkError::BadRuns, "run-length record past the chunk's end");
        // Every code gives at least one byte for at most two, so more than
        // twice the capacity can never fit.
        if (size > uint64_t{capacity} * 2)
            return ReadFailed(ParkChunkError::TooLong, "chunk larger than its buffer");
        WorkBuffer codes(size);
        if (codes.Data() == nullptr)
            return ReadFailed(ParkChunkError::NoMemory, "no work memory for a chunk");
        size_t codeCount = 0;
        RunLengthDecode(stored, length, codes.Data(), size, &codeCount);
        ParkChunkError error = BackReferenceExpand(codes.Data(), codeCount, out, capacity, &decoded);
        if (error == ParkChunkError::BadReference)
            return ReadFailed(error, "back-reference before the start of the chunk");
        if (error != ParkChunkError::None)
            return ReadFailed(error, "chunk larger than its buffer");
    }
    g_ParkChunk.lastLength = static_cast<uint32_t>(decoded);
    return g_ParkChunk.lastLength;
}

uint32_t ParkChunkReadWhole(CoreFileStream* stream, void* buffer, uint32_t capacity)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    const int32_t start = FileTell(fs, stream);
    uint8_t header[5];
    if (start < 0 || FileRead(fs, stream, 5, header) != 5)
        return ReadFailed(ParkChunkError::ShortData, "chunk header cut short");
    const uint8_t encoding = header[0];
    const uint32_t stored = LoadLe32(header + 1);
    // Stored and transformed chunks hold their decoded length, and the
    // reader would cut one longer than the buffer; the run-length ones it
    // refuses itself.
    const bool plain = encoding == ParkChunkStored || encoding == ParkChunkRotated || encoding == ParkChunkKeyed ||
                       encoding == ParkChunkKeyedByPosition;
    uint32_t length = 0;
    if (plain && stored > capacity) {
        ReadFailed(ParkChunkError::TooLong, "chunk larger than its buffer");
    } else {
        FileSeek(fs, stream, start);
        length = ParkChunkRead(stream, buffer, capacity);
    }
    FileSeek(fs, stream, static_cast<int32_t>(std::min<int64_t>(int64_t{start} + 5 + stored, INT32_MAX)));
    return length;
}

int ParkFileSkipChunk(CoreFileStream* stream)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    uint8_t header[5];
    if (FileRead(fs, stream, sizeof header, header) != static_cast<int32_t>(sizeof header))
        return 0;
    const uint32_t length = LoadLe32(header + 1);
    const int32_t position = FileTell(fs, stream);
    if (stream->size >= 0 && (position < 0 || length > static_cast<uint32_t>(stream->size - position)))
        return 0;
    return FileSkip(fs, stream, static_cast<int32_t>(length)) == 0 ? 1 : 0;
}

uint32_t ParkChunkWrite(const void* data, uint32_t length)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    uint8_t encoding = g_ParkChunk.encoding;
    if (encoding > ParkChunkKeyedByPosition || g_ParkChunk.stream == nullptr)
        return 0;
    if (length > 0 && data == nullptr)
        return 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (encoding == ParkChunkStored)
        return WriteChunk(ParkChunkStored, bytes, length);

    ResetScratch();
    if (encoding == ParkChunkRunLength || encoding == ParkChunkRunLengthBackRef) {
        g_ParkChunk.encoding = ParkChunkRunLength;
        WorkBuffer work(uint64_t{length} * 2);
        if (work.Data() == nullptr) {
            DebugLog("ParkChunk: no work memory to write a chunk");
            return 0;
        }
        uint32_t stored = static_cast<uint32_t>(RunLengthEncode(bytes, length, work.Data(), kChunkMaxRun));
        return WriteChunk(ParkChunkRunLength, work.Data(), stored);
    }

    WorkBuffer work(length);
    if (work.Data() == nullptr) {
        DebugLog("ParkChunk: no work memory to write a chunk");
        return 0;
    }
    if (length > 0)
        std::memcpy(work.Data(), bytes, length);
    uint32_t dataPosition = static_cast<uint32_t>(FileTell(fs, g_ParkChunk.stream)) + 5;
    ParkChunkTransform(encoding, work.Data(), length, dataPosition, true);
    return WriteChunk(encoding, work.Data(), length);
}

void ParkChunkAddToSum(const void* data, uint32_t length)
{
    if (data != nullptr)
        g_ParkChunk.sum += ByteSum(static_cast<const uint8_t*>(data), length);
}

// ---- 4. Whole-file checksum --------------------------------------------------------

bool ParkFileSumToTail(CoreFileStream* stream, int32_t start, uint32_t* sum, uint32_t* stored)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    const int32_t size = FileGetSize(fs, stream);
    if (start < 0 || size < 4 || size - 4 < start)
        return false;
    uint32_t left = static_cast<uint32_t>(size - 4 - start);
    ResetScratch();
    WorkBuffer block(std::min(left, kChecksumBlock));
    if (block.Data() == nullptr)
        return false;
    FileSeek(fs, stream, start);
    *sum = 0;
    while (left > 0) {
        const int32_t piece = static_cast<int32_t>(std::min(left, kChecksumBlock));
        if (FileRead(fs, stream, piece, block.Data()) != piece) {
            FileSeek(fs, stream, 0);
            return false;
        }
        *sum += ByteSum(block.Data(), static_cast<size_t>(piece));
        left -= static_cast<uint32_t>(piece);
    }
    uint8_t tail[4];
    const int32_t got = FileRead(fs, stream, 4, tail);
    FileSeek(fs, stream, 0);
    if (got != 4)
        return false;
    *stored = LoadLe32(tail);
    return true;
}

int ParkFileVerifyChecksum(CoreFileStream* stream)
{
    uint32_t sum = 0;
    uint32_t stored = 0;
    return ParkFileSumToTail(stream, 0, &sum, &stored) && (stored == sum || stored == sum + 2) ? 1 : 0;
}

// ---- 5. Track design bodies --------------------------------------------------------

int TrackDesignEncodeWrite(CoreFileStream* stream, const void* data, uint32_t length)
{
    if (stream == nullptr || data == nullptr)
        return 0;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    ResetScratch();
    WorkBuffer work(uint64_t{length} * 2 + 4);
    if (work.Data() == nullptr) {
        DebugLog("TrackDesign: no work memory to write a design");
        return 0;
    }
    size_t encoded = RunLengthEncode(bytes, length, work.Data(), kTrackDesignMaxRun);
    uint32_t flags = 0;
    if (length >= kTrackDesignFlagsOffset + 4)
        flags = LoadLe32(bytes + kTrackDesignFlagsOffset);
    uint32_t marker = (flags & kTrackDesignSpeedPieceBit) != 0 ? kTrackDesignMarkerSpeedPiece : kTrackDesignMarker;
    StoreLe32(work.Data() + encoded, TrackDesignChecksum(work.Data(), encoded) - marker);
    int32_t total = static_cast<int32_t>(encoded + 4);
    return FileWrite(g_pCoreFileSystem, stream, total, work.Data()) == total ? 1 : 0;
}

int TrackDesignFileLoad(CoreFileStream* stream)
{
    s_TrackDesign = TrackDesignBody{};
    int32_t size = FileGetSize(g_pCoreFileSystem, stream);
    if (size <= 0 || g_pMemoryManager == nullptr)
        return 0;
    g_pMemoryManager->ResetScratch();
    uint8_t* data = static_cast<uint8_t*>(g_pMemoryManager->ScratchAlloc(size));
    if (data == nullptr) {
        DebugLog("TrackDesign: file of %d bytes does not fit the work memory", size);
        return 0;
    }
    if (FileRead(g_pCoreFileSystem, stream, size, data) != size) {
        DebugLog("TrackDesign: file cut short");
        return 0;
    }
    s_TrackDesign.data = data;
    s_TrackDesign.size = static_cast<uint32_t>(size);
    return 1;
}

int TrackDesignVerifyChecksum()
{
    if (s_TrackDesign.data == nullptr || s_TrackDesign.size < 4)
        return 0;
    uint32_t bodySize = s_TrackDesign.size - 4;
    uint32_t checksum = TrackDesignChecksum(s_TrackDesign.data, bodySize);
    uint32_t stored = LoadLe32(s_TrackDesign.data + bodySize);
    for (uint32_t marker : {kTrackDesignMarker, kTrackDesignMarkerSpeedPiece, kTrackDesignMarkerOlder,
                            kTrackDesignMarkerOlderSpeed})
        if (checksum == stored + marker)
            return 1;
    return 0;
}

uint32_t TrackDesignReadBytes(void* buffer, uint32_t length)
{
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (out == nullptr)
        return 0;
    TrackDesignBody& body = s_TrackDesign;
    uint32_t end = body.size >= 4 ? body.size - 4 : 0;
    uint32_t done = 0;
    while (done < length) {
        if (body.repeatLeft > 0) {
            out[done++] = body.repeatByte;
            --body.repeatLeft;
        } else if (body.literalLeft > 0) {
            if (body.cursor >= end)
                break; // a literal run cut by the end of the body
            out[done++] = body.data[body.cursor++];
            --body.literalLeft;
        } else {
            if (body.data == nullptr || body.cursor >= end)
                break;
            int8_t control = static_cast<int8_t>(body.data[body.cursor++]);
            if (control >= 0) {
                body.literalLeft = static_cast<uint32_t>(control) + 1;
            } else {
                if (body.cursor >= end)
                    break;
                body.repeatByte = body.data[body.cursor++];
                body.repeatLeft = static_cast<uint32_t>(1 - control);
            }
        }
    }
    if (done < length) {
        std::memset(out + done, 0, length - done);
        DebugLog("TrackDesign: body ended %u bytes early", length - done);
    }
    return done;
}

bool TrackDesignBodyFinished()
{
    const TrackDesignBody& body = s_TrackDesign;
    const uint32_t end = body.size >= 4 ? body.size - 4 : 0;
    return body.repeatLeft == 0 && body.literalLeft == 0 && body.cursor >= end;
}
