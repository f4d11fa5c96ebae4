// Chunks of park files, quick saves, the records index and packed objects:
// a 5-byte header (encoding, stored length) and the stored data in one of six
// encodings; the running byte sum that writers keep and the whole-file check;
// and the run-length body and checksum of track design files.
#pragma once

#include <cstddef>
#include <cstdint>

struct CoreFileStream;

enum ParkChunkEncoding : uint8_t {
    ParkChunkStored = 0,
    ParkChunkRunLength = 1,
    ParkChunkRunLengthBackRef = 2, // read only; a write request gives encoding 1
    ParkChunkRotated = 3,
    ParkChunkKeyed = 4,
    ParkChunkKeyedByPosition = 5,
};

// Why the last read gave nothing (the callers' test is still the length).
enum class ParkChunkError : uint8_t {
    None,
    NoCapacity,    // no output buffer given
    ShortData,     // the header or the stored data cannot be read whole
    BadEncoding,   // encoding above 5
    NoMemory,      // no work buffer
    BadRuns,       // a run-length record runs past the stored data
    TooLong,       // the decoded data would not fit the caller's buffer
    BadReference,  // a back-reference before the start of the output, or a lone 255
};

// The chunk layer's shared state. A writer that must put a chunk into another
// file in the middle of a save copies the whole record and puts it back after.
struct ParkChunkState {
    CoreFileStream* stream;  // the file being written or read
    uint8_t encoding;        // for the next write; after a read, the encoding read
    uint32_t lastLength;     // decoded length of the last chunk read; 0 when it failed
    uint32_t sum;            // byte sum (mod 2^32) of everything written to the file so far
    ParkChunkError lastError;
};
extern ParkChunkState g_ParkChunk;

// The chunk layer's shared state belongs to whatever park file work is under
// way; other file work (the scenario scan, the records, packing an object)
// keeps it as it found it.
class ParkChunkStateGuard {
public:
    ParkChunkStateGuard() : m_Saved(g_ParkChunk) {}
    ~ParkChunkStateGuard() { g_ParkChunk = m_Saved; }
    ParkChunkStateGuard(const ParkChunkStateGuard&) = delete;
    ParkChunkStateGuard& operator=(const ParkChunkStateGuard&) = delete;

private:
    ParkChunkState m_Saved;
};

// Reads one chunk into buffer (capacity bytes, never more; 0 decodes nothing).
// Stored and transformed chunks longer than the capacity fill it and leave the
// rest unread; run-length chunks that would not fit are refused. Returns the
// decoded length, also left in g_ParkChunk.lastLength.
uint32_t ParkChunkRead(CoreFileStream* stream, void* buffer, uint32_t capacity);
// Reads one chunk that must fit whole: one that decodes to more than capacity
// is refused (TooLong) instead of cut. On every outcome the stream is left
// just past the chunk when its header could be read. The decoded length, or 0.
uint32_t ParkChunkReadWhole(CoreFileStream* stream, void* buffer, uint32_t capacity);
// Reads a chunk's header and skips its data; 0 when it runs past the file.
int ParkFileSkipChunk(CoreFileStream* stream);
// Writes one chunk to g_ParkChunk.stream in g_ParkChunk.encoding and adds
// every byte written to the sum. The stored length, or 0 on failure.
uint32_t ParkChunkWrite(const void* data, uint32_t length);
void ParkChunkAddToSum(const void* data, uint32_t length);
// The byte sum from `start` up to the file's last 4 bytes, and those 4 as a
// little-endian value. Leaves the position at 0. False when the file is
// shorter than that or cannot be read.
bool ParkFileSumToTail(CoreFileStream* stream, int32_t start, uint32_t* sum, uint32_t* stored);
// 1 when the last 4 bytes are the sum of all before them, or that sum + 2.
// Leaves the position at 0.
int ParkFileVerifyChecksum(CoreFileStream* stream);

// --- Track design bodies --------------------------------------------------------
// Run-length encodes the record, appends its checksum and writes both. 1 or 0.
int TrackDesignEncodeWrite(CoreFileStream* stream, const void* data, uint32_t length);
// Reads the whole file into the scratch arena and restarts the byte reader. 1 or 0.
int TrackDesignFileLoad(CoreFileStream* stream);
int TrackDesignVerifyChecksum();  // 1 when the loaded file's checksum is valid
// Decodes the next bytes of the loaded body. Returns the count delivered;
// fewer than asked (the rest zeroed) when the body ends or is damaged.
uint32_t TrackDesignReadBytes(void* buffer, uint32_t length);
// True when the loaded body has been read to its last byte (nothing of a run left).
bool TrackDesignBodyFinished();

// --- Pieces shared with the tests and the data tools -------------------------------
// Run-length records with runs of at most maxRun (127 in chunks, 125 in track
// designs). out needs 2 * length + 1 bytes. Returns the encoded length.
size_t RunLengthEncode(const uint8_t* data, size_t length, uint8_t* out, size_t maxRun);
// False when a record runs past the input or the output would pass capacity.
// A null out only counts the decoded length.
bool RunLengthDecode(const uint8_t* in, size_t length, uint8_t* out, size_t capacity, size_t* decoded);
// Expands back-reference codes: BadReference for a reference before the
// output's start or a 255 without its byte, TooLong for output past capacity.
ParkChunkError BackReferenceExpand(const uint8_t* in, size_t length, uint8_t* out, size_t capacity, size_t* decoded);
// Both at once, as the codes come out of the run-length records (a record
// that repeats one code is one stretch, without a buffer of the codes): the
// same output as RunLengthDecode then BackReferenceExpand, or false for any
// fault of either, which those two tell apart.
bool RunLengthBackReferenceDecode(const uint8_t* in, size_t length, uint8_t* out, size_t capacity, size_t* decoded);
// Encodings 3 to 5: forward when writing, backward when reading. The key of
// encoding 5 starts at the low byte of the data's file position.
void ParkChunkTransform(uint8_t encoding, uint8_t* data, size_t length, uint32_t dataPosition, bool forward);
uint32_t TrackDesignChecksum(const uint8_t* data, size_t length);
