/*
 * Checks the chunk and track design formats from both ends: helpers build exact bytes by hand, the
 * codecs under test write or read them, and the results are compared byte by byte. The chunk tests
 * share the global g_ParkChunk, which carries the current stream, the encoding, the running sum
 * and the outcome of the last read. A write therefore needs a stream and an encoding set first,
 * and the file is closed before its bytes are examined. Track designs go the other way round: a
 * file is loaded whole, its stream is closed, and the checksum and the reads then work on the
 * loaded body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/byte_order.h"
#include "core/constants.h"
#include "tests/core/file_test_env.h"
#include "tests/engine/log_capture.h"

namespace {
using Bytes = std::vector<uint8_t>;

// The generator starts from a fixed number, so each call with the same size gives the same bytes
// and a failure can be repeated.
Bytes Mixed(size_t size)
{
    // Runs, literals and noise, as park data has them.
    Bytes bytes(size);
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        // The bytes change character every 97: zeros for long repeats, then the generator's top
        // byte as noise, then i / 5, which holds each value for five bytes and so gives short
        // repeats.
        size_t block = (i / 97) % 3;
        bytes[i] = block == 0 ? 0 : block == 1 ? static_cast<uint8_t>(state >> 24) : static_cast<uint8_t>(i / 5);
    }
    return bytes;
}

// No two neighbours are equal, so the run-length encoder finds nothing to repeat and must split
// the data into literal runs at its maximum length.
Bytes Alternating(size_t size)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = (i & 1) != 0 ? 0xAB : 0x12;
    return bytes;
}

// Adds in 32 bits and wraps on overflow, so that the result can be compared directly with
// g_ParkChunk.sum and with a stored checksum.
uint32_t Sum(const Bytes& bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), 0u, [](uint32_t sum, uint8_t byte) { return sum + byte; });
}

// Lowest byte first whatever the machine's own order: 0x8002 becomes 02 80 00 00.
Bytes Le32(uint32_t value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

// Lays out a chunk as the file holds it: one encoding byte, four length bytes, then the stored
// data, so the data starts at offset 5. The claimed length is separate from the real one so that a
// test can build a chunk that promises more than it holds.
Bytes Chunk(uint8_t encoding, const Bytes& stored, uint32_t claimedLength)
{
    Bytes bytes = {encoding};
    Bytes length = Le32(claimedLength);
    bytes.insert(bytes.end(), length.begin(), length.end());
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    return bytes;
}

// The sound form, whose header states the length of the encoded bytes, not of the data they decode
// to.
Bytes Chunk(uint8_t encoding, const Bytes& stored)
{
    return Chunk(encoding, stored, static_cast<uint32_t>(stored.size()));
}
} // namespace

class ParkChunkTest : public FileTest {
protected:
    // g_ParkChunk outlives each test, so it is set back here; otherwise a stream, sum or error
    // from an earlier test would leak into the next. The null stream is also what the first
    // refusal in WriterRefusals depends on.
    void SetUp() override
    {
        FileTest::SetUp();
        g_ParkChunk = {nullptr, ParkChunkStored, 0, 0, ParkChunkError::None};
    }

    // Writes chunks through the layer into "chunks.bin" in the documents.
    void BeginWrite()
    {
        // The encoding is left alone here: a test sets it after this call and before each write.
        g_ParkChunk.stream = FileOpenWrite(fs, "chunks.bin", CoreFolderDocuments, 1);
        g_ParkChunk.sum = 0;
        ASSERT_NE(g_ParkChunk.stream, nullptr);
    }
    void EndWrite()
    {
        // The file must be closed before Written() reads it back. The sum survives the close, but
        // the stream pointer is cleared so that nothing can write through it afterwards.
        FileClose(fs, g_ParkChunk.stream);
        g_ParkChunk.stream = nullptr;
    }
    Bytes Written() { return ReadBytes(DocsDir() / "chunks.bin"); }

    CoreFileStream* OpenBytes(const Bytes& bytes)
    {
        WriteBytes(DocsDir() / "in.bin", bytes);
        return FileOpenRead(fs, "in.bin", CoreFolderDocuments, 1);
    }
};

TEST_F(ParkChunkTest, RunLengthRecordsOfTheWriter)
{
    struct Case {
        const char* what;
        Bytes data;
        Bytes stored;
    };
    // A control byte below 128 means that many plus one literal bytes; a high one means one byte
    // repeated 257 minus the control times. So 16 equal bytes give 257 - 16 = 241, and 300 split
    // into 127 + 127 + 46, giving 130, 130 and 211.
    const Case cases[] = {
        {"16 equal bytes", Bytes(16, 0x55), {241, 0x55}},
        {"300 equal bytes", Bytes(300, 7), {130, 7, 130, 7, 211, 7}},
        {"one byte", {9}, {0, 9}},
        {"literal then repeat", {1, 2, 3, 3, 3}, {1, 1, 2, 254, 3}},
    };
    for (const Case& c : cases) {
        BeginWrite();
        g_ParkChunk.encoding = ParkChunkRunLength;
        // The returned count covers the encoded data alone; the five header bytes are not in it,
        // though they are in the file.
        EXPECT_EQ(ParkChunkWrite(c.data.data(), static_cast<uint32_t>(c.data.size())), c.stored.size()) << c.what;
        EndWrite();
        EXPECT_EQ(Written(), Chunk(ParkChunkRunLength, c.stored)) << c.what;
    }

    // 200 alternating bytes: a literal run of 127 and one of 73.
    Bytes alternating = Alternating(200);
    Bytes out(400);
    // 200 bytes and two control bytes make 202. The first record takes 1 + 127 bytes, so the
    // second control stands at offset 128 and holds 73 - 1 = 72.
    size_t encoded = RunLengthEncode(alternating.data(), alternating.size(), out.data(), 127);
    ASSERT_EQ(encoded, 202u);
    EXPECT_EQ(out[0], 126);
    EXPECT_EQ(out[128], 72);
}

TEST_F(ParkChunkTest, EveryEncodingRoundTrips)
{
    // The single byte and the empty set are the edge cases; all five go into one file, so a chunk
    // read too short or too far also spoils those after it.
    const Bytes datasets[] = {Mixed(5000), Bytes(1000, 0), Alternating(300), {42}, {}};
    for (uint8_t encoding = 0; encoding <= 5; ++encoding) {
        BeginWrite();
        for (const Bytes& data : datasets) {
            // Set again for every chunk because the writer changes the field when asked for the
            // back-referenced encoding.
            g_ParkChunk.encoding = encoding;
            uint32_t stored = ParkChunkWrite(data.data(), static_cast<uint32_t>(data.size()));
            if (!data.empty()) {
                EXPECT_GT(stored, 0u) << int{encoding};
            }
        }
        // Taken before the file is closed and compared with the bytes on disk, which include the
        // headers.
        uint32_t sum = g_ParkChunk.sum;
        EndWrite();
        const Bytes file = Written();
        EXPECT_EQ(sum, Sum(file)) << "the running sum covers every byte written, encoding " << int{encoding};
        // The writer has no back-referenced output: a request for that encoding is stored as plain
        // run-length, and the header says so.
        const uint8_t written = encoding == ParkChunkRunLengthBackRef ? uint8_t{ParkChunkRunLength} : encoding;
        EXPECT_EQ(file[0], written);

        CoreFileStream* in = FileOpenRead(fs, "chunks.bin", CoreFolderDocuments, 1);
        for (const Bytes& data : datasets) {
            // The 16 spare bytes let an overlong result show up as a wrong length, and give the
            // empty chunk a buffer that is not of zero size.
            Bytes read(data.size() + 16, 0xEE);
            uint32_t length = ParkChunkRead(in, read.data(), static_cast<uint32_t>(read.size()));
            EXPECT_EQ(length, data.size()) << int{encoding};
            EXPECT_EQ(g_ParkChunk.lastLength, data.size());
            read.resize(length);
            EXPECT_EQ(read, data) << "encoding " << int{encoding} << ", " << data.size() << " bytes";
        }
        // The reader must end exactly at the end of the file, neither leaving bytes of a chunk
        // behind nor taking too many.
        EXPECT_EQ(FileTell(fs, in), static_cast<int32_t>(file.size()));
        FileClose(fs, in);
    }
}

TEST_F(ParkChunkTest, TransformedEncodingsHideTheDataAndDependOnPosition)
{
    const Bytes data = Mixed(600);
    for (uint8_t encoding : {ParkChunkRotated, ParkChunkKeyed, ParkChunkKeyedByPosition}) {
        BeginWrite();
        g_ParkChunk.encoding = encoding;
        ParkChunkWrite(data.data(), static_cast<uint32_t>(data.size()));
        ParkChunkWrite(data.data(), static_cast<uint32_t>(data.size()));
        EndWrite();
        const Bytes file = Written();
        // Each chunk is 5 + 600 bytes, so the first one's data is at 5 to 604 and the second one's
        // starts at 605 + 5 = 610.
        const Bytes first(file.begin() + 5, file.begin() + 605);
        const Bytes second(file.begin() + 610, file.end());
        EXPECT_NE(first, data) << int{encoding};
        // The same data was written twice, so only an encoding that depends on the place in the
        // file may give two different results.
        if (encoding == ParkChunkKeyedByPosition) {
            EXPECT_NE(first, second);
        } else {
            EXPECT_EQ(first, second) << int{encoding};
        }
    }
}

// Decoding has two stages: run-length records give a row of codes, and the codes give the data.
// Code 255 marks the next byte as a literal; any other code copies from earlier output, its upper
// five bits holding 32 minus the distance and its lower three the count minus one. Thus 249 is 31
// * 8 + 1: 1 back, 2 bytes.
TEST_F(ParkChunkTest, BackReferenceChunk)
{
    // Run-length output 255, 65, 249: a literal 65, then two bytes copied from one back.
    CoreFileStream* in = OpenBytes(Chunk(ParkChunkRunLengthBackRef, {2, 255, 65, 249}));
    uint8_t out[8] = {};
    EXPECT_EQ(ParkChunkRead(in, out, sizeof out), 3u);
    EXPECT_EQ(g_ParkChunk.encoding, ParkChunkRunLengthBackRef);
    EXPECT_EQ(out[0], 65);
    EXPECT_EQ(out[1], 65);
    EXPECT_EQ(out[2], 65);
    FileClose(fs, in);

    // A copy 32 back, of 8 bytes (code 7).
    Bytes codes;
    // Exactly 32 literals, so the furthest possible reference lands on the first byte of the
    // output. Each needs its 255 in front, or its value would be read as a reference.
    for (uint8_t i = 0; i < 32; ++i) {
        codes.push_back(255);
        codes.push_back(i);
    }
    // The upper bits are 0, so the distance is 32 - 0, and the lower bits are 7, so 7 + 1 bytes
    // are copied.
    codes.push_back(7);
    Bytes expected(32);
    std::iota(expected.begin(), expected.end(), 0);
    expected.insert(expected.end(), {0, 1, 2, 3, 4, 5, 6, 7});
    Bytes decoded(64);
    size_t length = 0;
    ASSERT_EQ(BackReferenceExpand(codes.data(), codes.size(), decoded.data(), decoded.size(), &length), ParkChunkError::None);
    decoded.resize(length);
    EXPECT_EQ(decoded, expected);
}

// A copy from its own length back or further is a plain copy; a nearer one
// repeats what it has just written.
TEST_F(ParkChunkTest, BackReferencesNearAndFar)
{
    struct Case {
        uint8_t code;
        const char* expected;
    };
    // Copies run byte by byte from the front. With "abc" written, 2 back for 3 bytes takes b, c
    // and then the b just written, giving "abcbcb"; a block copy of three bytes could not give
    // that.
    const Case cases[] = {
        {(29 << 3) | 2, "abcabc"},  // 3 back, 3 bytes
        {(30 << 3) | 2, "abcbcb"},  // 2 back, 3 bytes
        {(31 << 3) | 3, "abccccc"}, // 1 back, 4 bytes
        {(29 << 3) | 1, "abcab"},   // 3 back, 2 bytes
    };
    for (const Case& c : cases) {
        const Bytes codes = {255, 'a', 255, 'b', 255, 'c', c.code};
        Bytes decoded(16);
        size_t length = 0;
        ASSERT_EQ(BackReferenceExpand(codes.data(), codes.size(), decoded.data(), decoded.size(), &length),
                  ParkChunkError::None);
        EXPECT_EQ(std::string(decoded.begin(), decoded.begin() + static_cast<ptrdiff_t>(length)), c.expected);
    }
}

// The one pass over a back-referenced chunk gives what the run-length pass
// and the expansion give, and refuses what they refuse: over code streams
// made to be sound (literals, references that reach back no further than the
// output, runs of one code), then spoilt a byte at a time.
TEST_F(ParkChunkTest, OnePassBackReferencesMatchTheTwoPasses)
{
    // The seed is fixed, so a round number in a failure message names the same stream on every
    // run.
    std::mt19937 random(1217);
    const auto pick = [&random](uint32_t below) { return static_cast<uint32_t>(random() % below); };
    int sound = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes codes;
        size_t made = 0;
        while (codes.size() < 60) {
            // The first code is always a literal, since a reference needs earlier output to point
            // at. Half of the literals are the value 255, the same as the marker before them, to
            // catch a decoder that confuses the two.
            if (made == 0 || pick(3) == 0) {
                codes.insert(codes.end(), {255, static_cast<uint8_t>(pick(2) == 0 ? 255 : pick(256))});
                ++made;
            } else {
                // The distance goes from 1 to the smaller of 32 and the count made so far; with 5
                // bytes made it is 1 to 5.
                const uint32_t back = 1 + pick(static_cast<uint32_t>(std::min<size_t>(made, 32)));
                const uint8_t code = static_cast<uint8_t>((32 - back) << 3 | pick(8));
                // One time in four the code is repeated up to 300 times. That exceeds the 127 of a
                // single run-length record, so the one-pass decoder meets the same reference
                // across several records.
                for (uint32_t times = 1 + (pick(4) == 0 ? pick(300) : 0); times > 0; --times) {
                    codes.push_back(code);
                    made += (code & 7) + 1;
                }
            }
        }
        Bytes stored(codes.size() * 2 + 1);
        stored.resize(RunLengthEncode(codes.data(), codes.size(), stored.data(), 127));
        // Every third round stays unspoilt; the others get one byte overwritten, which may hit a
        // control byte, a code or a literal.
        if (round % 3 != 0)
            stored[pick(static_cast<uint32_t>(stored.size()))] = static_cast<uint8_t>(pick(256));
        // A quarter of the rounds get a buffer of 0 to made bytes, so that running out of room is
        // compared as well as damage in the data.
        const size_t capacity = pick(4) == 0 ? pick(static_cast<uint32_t>(made + 1)) : made + 8;

        Bytes two(capacity + 1);
        size_t codeCount = 0;
        size_t twoLength = 0;
        // More room than run-length records can fill, so the first of the two passes fails because
        // of the data and never for want of space.
        Bytes decodedCodes(stored.size() * 128 + 1);
        const bool twoFine = RunLengthDecode(stored.data(), stored.size(), decodedCodes.data(), decodedCodes.size(), &codeCount)
                             && BackReferenceExpand(decodedCodes.data(), codeCount, two.data(), capacity, &twoLength)
                                    == ParkChunkError::None;
        Bytes one(capacity + 1);
        size_t oneLength = 0;
        const bool oneFine = RunLengthBackReferenceDecode(stored.data(), stored.size(), one.data(), capacity, &oneLength);
        // Both ways must agree on success first. Lengths and bytes are compared only when they
        // succeed, because the output after a refusal is not compared.
        ASSERT_EQ(oneFine, twoFine) << "round " << round;
        if (oneFine) {
            ++sound;
            ASSERT_EQ(oneLength, twoLength) << "round " << round;
            ASSERT_TRUE(std::equal(one.begin(), one.begin() + static_cast<ptrdiff_t>(oneLength), two.begin()))
                << "round " << round;
        }
    }
    // Without this the test could pass while nearly every stream was refused and hardly any output
    // compared.
    EXPECT_GT(sound, 1000);
}

// Stored data is cut to the buffer without an error, unlike run-length data, which is refused as
// too long. The position ends at 5 header bytes + 20 data bytes = 25, and the byte after the
// buffer keeps its mark.
TEST_F(ParkChunkTest, StoredChunkLongerThanItsBufferFillsIt)
{
    Bytes data = Mixed(50);
    CoreFileStream* in = OpenBytes(Chunk(ParkChunkStored, data));
    uint8_t out[21];
    out[20] = 0xCD;
    EXPECT_EQ(ParkChunkRead(in, out, 20), 20u);
    EXPECT_EQ(std::memcmp(out, data.data(), 20), 0);
    EXPECT_EQ(out[20], 0xCD);
    EXPECT_EQ(FileTell(fs, in), 25) << "the rest of the chunk stays unread";
    FileClose(fs, in);
}

TEST_F(ParkChunkTest, DamagedChunksGiveErrorsAndNeverWritePastTheBuffer)
{
    // Sixteen literals of two codes each make the 32 codes that control byte 31 promises. They
    // expand to 16 bytes, twice the 8 the case allows.
    Bytes backRefPastEnd = {31}; // run-length: 32 literal codes of 255 x follow
    for (int i = 0; i < 16; ++i)
        backRefPastEnd.insert(backRefPastEnd.end(), {255, static_cast<uint8_t>(i)});
    struct Case {
        const char* what;
        Bytes file;
        uint32_t capacity;
        ParkChunkError error;
    };
    // The order of errors matters where two apply. {241, 1} makes 16 bytes for a buffer of 8,
    // which is too long; but if a later record asks for 6 literals with only one left, the damaged
    // runs are reported instead. The reader thus goes on checking records after the buffer is
    // full.
    const Case cases[] = {
        {"no output buffer", Chunk(ParkChunkStored, {1, 2, 3}), 0, ParkChunkError::NoCapacity},
        {"header cut short", {0, 3, 0}, 8, ParkChunkError::ShortData},
        {"unknown encoding", Chunk(6, {1, 2, 3}), 8, ParkChunkError::BadEncoding},
        {"stored data cut short", Chunk(ParkChunkStored, {1, 2, 3}, 8), 8, ParkChunkError::ShortData},
        {"run-length data cut short", Chunk(ParkChunkRunLength, {241, 1}, 5), 64, ParkChunkError::ShortData},
        {"huge stored length", Chunk(ParkChunkRunLength, {241, 1}, 0xFFFFFFFFu), 64, ParkChunkError::ShortData},
        {"literal run past the data", Chunk(ParkChunkRunLength, {5, 'a', 'b'}), 64, ParkChunkError::BadRuns},
        {"repeat without its byte", Chunk(ParkChunkRunLength, {0, 'a', 0xF0}), 64, ParkChunkError::BadRuns},
        {"repeat past the buffer", Chunk(ParkChunkRunLength, {241, 1}), 8, ParkChunkError::TooLong},
        {"past the buffer, then whole records", Chunk(ParkChunkRunLength, {241, 1, 1, 'a', 'b'}), 8, ParkChunkError::TooLong},
        {"past the buffer, then a record past the data", Chunk(ParkChunkRunLength, {241, 1, 5, 'a'}), 8, ParkChunkError::BadRuns},
        {"reference before the start", Chunk(ParkChunkRunLengthBackRef, {0, 249}), 64, ParkChunkError::BadReference},
        {"reference 32 back after 1 byte", Chunk(ParkChunkRunLengthBackRef, {2, 255, 1, 0}), 64, ParkChunkError::BadReference},
        {"lone 255", Chunk(ParkChunkRunLengthBackRef, {0, 255}), 64, ParkChunkError::BadReference},
        {"references past the buffer", Chunk(ParkChunkRunLengthBackRef, backRefPastEnd), 8, ParkChunkError::TooLong},
        {"expansion past the buffer", Chunk(ParkChunkRunLengthBackRef, {2, 255, 1, 249}), 2, ParkChunkError::TooLong},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so a message logged by an earlier case cannot satisfy the
        // check below.
        LogCapture log;
        CoreFileStream* in = OpenBytes(c.file);
        ASSERT_NE(in, nullptr) << c.what;
        // The 64 extra bytes are a guard zone: the reader is told only the capacity, and the loop
        // below finds any write beyond it.
        Bytes buffer(c.capacity + 64, 0xCD);
        EXPECT_EQ(ParkChunkRead(in, c.capacity != 0 ? buffer.data() : nullptr, c.capacity), 0u) << c.what;
        EXPECT_EQ(g_ParkChunk.lastLength, 0u) << c.what;
        EXPECT_EQ(g_ParkChunk.lastError, c.error) << c.what;
        EXPECT_TRUE(log.Contains("ParkChunk: ")) << c.what;
        for (size_t i = c.capacity; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], 0xCD) << c.what << ": written at " << i;
        FileClose(fs, in);
    }
}

TEST_F(ParkChunkTest, WriterRefusals)
{
    const uint8_t data[4] = {1, 2, 3, 4};
    g_ParkChunk.encoding = ParkChunkRunLength;
    EXPECT_EQ(ParkChunkWrite(data, 4), 0u) << "no current stream";
    BeginWrite();
    // The encodings run from 0 to 5, so 6 is the first unknown one.
    g_ParkChunk.encoding = 6;
    EXPECT_EQ(ParkChunkWrite(data, 4), 0u);
    g_ParkChunk.encoding = ParkChunkRunLengthBackRef;
    EXPECT_GT(ParkChunkWrite(data, 4), 0u);
    EXPECT_EQ(g_ParkChunk.encoding, ParkChunkRunLength) << "a request for encoding 2 writes encoding 1";
    EndWrite();
    EXPECT_EQ(Written()[0], ParkChunkRunLength);

    // Adding to the sum needs no open stream: 10 + 1 + 2 + 3 + 4 = 20.
    g_ParkChunk.sum = 10;
    ParkChunkAddToSum(data, 4);
    EXPECT_EQ(g_ParkChunk.sum, 20u);
}

// A file ends in four bytes holding the sum of all bytes before them. The neighbours at +1, -1 and
// +3 show that the second accepted value is exactly the sum plus 2, not a range.
TEST_F(ParkChunkTest, WholeFileChecksumAcceptsTheSumAndTheSumPlusTwo)
{
    const Bytes body = Mixed(3000);
    const uint32_t sum = Sum(body);
    struct Case {
        uint32_t stored;
        int valid;
    };
    const Case cases[] = {{sum, 1}, {sum + 2, 1}, {sum + 1, 0}, {sum - 1, 0}, {sum + 3, 0}, {0, 0}};
    for (const Case& c : cases) {
        Bytes file = body;
        Bytes tail = Le32(c.stored);
        file.insert(file.end(), tail.begin(), tail.end());
        CoreFileStream* in = OpenBytes(file);
        // Starting from the middle proves that the check does not depend on the current position;
        // afterwards it must leave the stream at the start, ready for reading chunks.
        FileSeek(fs, in, 100);
        EXPECT_EQ(ParkFileVerifyChecksum(in), c.valid) << c.stored - sum;
        EXPECT_EQ(FileTell(fs, in), 0);
        FileClose(fs, in);
    }
    // Fewer than four bytes cannot hold a sum at all, so both files are invalid, not empty but
    // valid.
    for (const Bytes& tiny : {Bytes{}, Bytes{1, 2, 3}}) {
        CoreFileStream* in = OpenBytes(tiny);
        EXPECT_EQ(ParkFileVerifyChecksum(in), 0) << tiny.size();
        FileClose(fs, in);
    }
    Bytes justSum = Le32(0);
    CoreFileStream* in = OpenBytes(justSum);
    EXPECT_EQ(ParkFileVerifyChecksum(in), 1) << "an empty body sums to 0";
    FileClose(fs, in);
}

TEST_F(ParkChunkTest, ChecksumOfALargeWrittenFile)
{
    // Larger than one 1 MB block, written through the chunk writer and closed
    // with its running sum, read back memory-backed.
    BeginWrite();
    const Bytes data = Mixed(1500000);
    g_ParkChunk.encoding = ParkChunkStored;
    ParkChunkWrite(data.data(), static_cast<uint32_t>(data.size()));
    g_ParkChunk.encoding = ParkChunkKeyed;
    ParkChunkWrite(data.data(), 70000);
    // The sum is taken before the tail goes out, and the tail is written straight to the file, not
    // as a chunk, so that it has no header and is not counted in itself.
    Bytes tail = Le32(g_ParkChunk.sum);
    FileWrite(fs, g_ParkChunk.stream, 4, tail.data());
    EndWrite();
    CoreFileStream* in = FileOpenRead(fs, "chunks.bin", CoreFolderDocuments, 1);
    ASSERT_EQ(FileLoadToMemory(fs, in), 1);
    EXPECT_EQ(ParkFileVerifyChecksum(in), 1);
    FileClose(fs, in);
}

// The chunks are written plainly first and the finished file is then scrambled as a whole, headers
// included. The reader must therefore get unscrambled bytes before it can even tell the encoding.
TEST_F(ParkChunkTest, ScrambledStreamsFeedTheChunkReader)
{
    // A ".sea" of the game data is a chunked file read through the unscrambler.
    const Bytes data = Mixed(2000);
    BeginWrite();
    g_ParkChunk.encoding = ParkChunkKeyedByPosition;
    ParkChunkWrite(data.data(), 1000);
    g_ParkChunk.encoding = ParkChunkRunLength;
    ParkChunkWrite(data.data(), 2000);
    EndWrite();
    Bytes file = Written();
    Bytes keystream(kScrambleKeystreamSize);
    // The keystream is made from the file name, so the name here must be the one the file is saved
    // and opened under.
    FileScrambleKeystream("mountain.sea", keystream.data());
    FileScrambleBytes(keystream.data(), file.data(), static_cast<int32_t>(file.size()), 0);
    WriteBytes(DataDir() / "mountain.sea", file);

    CoreFileStream* in = FileOpenRead(fs, "mountain.sea", CoreFolderGameData, 1);
    ASSERT_EQ(FileLoadToMemory(fs, in), 1);
    ASSERT_EQ(FileSetScrambled(fs, in), 1);
    Bytes out(2000);
    // The buffer is twice the size of the first chunk, so only the 1000 bytes returned are
    // compared; the second chunk then overwrites the whole buffer.
    EXPECT_EQ(ParkChunkRead(in, out.data(), 2000), 1000u);
    EXPECT_EQ(std::memcmp(out.data(), data.data(), 1000), 0);
    EXPECT_EQ(ParkChunkRead(in, out.data(), 2000), 2000u);
    EXPECT_EQ(out, data);
    FileClose(fs, in);
}

// ---- Track design bodies ---------------------------------------------------------------

class TrackDesignBodyTest : public ParkChunkTest {
protected:
    // The generated bytes would leave noise at offset 108, so the flags word is written over them.
    // Bit 0x8000 of it decides which marker the writer takes from the checksum, and the two
    // records differ in nothing else.
    static Bytes Record(bool speedPiece)
    {
        Bytes record = Mixed(24735);
        uint32_t flags = speedPiece ? 0x8002u : 0x0002u;
        Bytes word = Le32(flags);
        std::copy(word.begin(), word.end(), record.begin() + 108);
        return record;
    }

    void WriteDesign(const Bytes& record)
    {
        CoreFileStream* out = FileOpenWrite(fs, "design.td6", CoreFolderDocuments, 1);
        ASSERT_EQ(TrackDesignEncodeWrite(out, record.data(), static_cast<uint32_t>(record.size())), 1);
        FileClose(fs, out);
    }

    // The stream is closed before anything is read from the design, which shows that the loader
    // keeps the body itself. A return of true means loaded only: the checksum is a separate call.
    bool LoadDesign()
    {
        CoreFileStream* in = FileOpenRead(fs, "design.td6", CoreFolderDocuments, 1);
        int loaded = TrackDesignFileLoad(in);
        FileClose(fs, in);
        return loaded == 1;
    }
};

TEST_F(TrackDesignBodyTest, RoundTripWithEitherMarker)
{
    for (bool speedPiece : {false, true}) {
        const Bytes record = Record(speedPiece);
        WriteDesign(record);
        const Bytes file = ReadBytes(DocsDir() / "design.td6");
        // The last four bytes are the stored value and stay out of the sum. What is stored is the
        // checksum minus a marker, so the verifier can tell the kinds of design apart by the
        // difference.
        uint32_t checksum = TrackDesignChecksum(file.data(), file.size() - 4);
        uint32_t stored = LoadLe32(&file[file.size() - 4]);
        EXPECT_EQ(stored, checksum - (speedPiece ? kTrackDesignMarkerSpeedPiece : kTrackDesignMarker));

        ASSERT_TRUE(LoadDesign());
        EXPECT_EQ(TrackDesignVerifyChecksum(), 1);
        Bytes read(record.size());
        // Pulled field by field, as the design reader does.
        EXPECT_EQ(TrackDesignReadBytes(read.data(), 32), 32u);
        // The pieces of 32, 1000 and 23703 bytes do not follow the record boundaries, so the
        // reader has to remember where it stopped inside a run from one call to the next.
        EXPECT_EQ(TrackDesignReadBytes(read.data() + 32, 1000), 1000u);
        EXPECT_EQ(TrackDesignReadBytes(read.data() + 1032, static_cast<uint32_t>(record.size() - 1032)),
                  record.size() - 1032);
        EXPECT_EQ(read, record);
    }
}

// Designs use a shorter maximum run than chunks. 300 equal bytes split into 125 + 125 + 50, three
// records of two bytes; 300 alternating bytes need three control bytes, hence 303, the first being
// 125 - 1.
TEST_F(TrackDesignBodyTest, RunsOfAtMost125)
{
    Bytes out(700);
    Bytes same(300, 4);
    ASSERT_EQ(RunLengthEncode(same.data(), same.size(), out.data(), 125), 6u);
    EXPECT_EQ(out[0], 257 - 125);
    EXPECT_EQ(out[2], 257 - 125);
    EXPECT_EQ(out[4], 257 - 50);
    Bytes alternating = Alternating(300);
    ASSERT_EQ(RunLengthEncode(alternating.data(), alternating.size(), out.data(), 125), 303u);
    EXPECT_EQ(out[0], 124);
}

TEST_F(TrackDesignBodyTest, OlderMarkersAreAccepted)
{
    // Control 3 gives four literals, and 0xFD is 253, so 257 - 253 = 4 copies of 9. The design
    // decodes to just eight bytes, which means no flags word at 108 is there to choose between the
    // markers.
    const Bytes body = {3, 1, 2, 3, 4, 0xFD, 9};
    for (uint32_t marker : {kTrackDesignMarkerOlder, kTrackDesignMarkerOlderSpeed}) {
        Bytes file = body;
        Bytes tail = Le32(TrackDesignChecksum(body.data(), body.size()) - marker);
        file.insert(file.end(), tail.begin(), tail.end());
        WriteBytes(DocsDir() / "design.td6", file);
        ASSERT_TRUE(LoadDesign());
        EXPECT_EQ(TrackDesignVerifyChecksum(), 1);
        uint8_t read[8];
        EXPECT_EQ(TrackDesignReadBytes(read, 8), 8u);
        EXPECT_EQ(std::memcmp(read, "\x01\x02\x03\x04\x09\x09\x09\x09", 8), 0);
    }
}

TEST_F(TrackDesignBodyTest, DamagedDesigns)
{
    WriteDesign(Record(false));
    Bytes file = ReadBytes(DocsDir() / "design.td6");
    // One flipped bit does not stop the loading; only the checksum reveals it.
    file[1000] ^= 0x40;
    WriteBytes(DocsDir() / "design.td6", file);
    ASSERT_TRUE(LoadDesign());
    EXPECT_EQ(TrackDesignVerifyChecksum(), 0) << "one changed byte";

    WriteBytes(DocsDir() / "design.td6", {1, 2, 3});
    ASSERT_TRUE(LoadDesign());
    EXPECT_EQ(TrackDesignVerifyChecksum(), 0) << "shorter than its checksum";

    // A body that ends inside a literal run: the reader stops and zero-fills.
    LogCapture log;
    // Control 20 promises 21 literals, but the last four bytes belong to the checksum and only 'a'
    // and 'b' remain in the body.
    WriteBytes(DocsDir() / "design.td6", {20, 'a', 'b', 0, 0, 0, 0});
    ASSERT_TRUE(LoadDesign());
    uint8_t read[10];
    // Filled with a value other than zero, so the zeros found later must have come from the
    // reader. It returns 2, the bytes really decoded, though it clears the rest of the ten.
    std::memset(read, 0xCD, sizeof read);
    EXPECT_EQ(TrackDesignReadBytes(read, 10), 2u);
    EXPECT_EQ(read[1], 'b');
    EXPECT_EQ(read[2], 0);
    EXPECT_EQ(read[9], 0);
    EXPECT_TRUE(log.Contains("TrackDesign: body ended"));

    // An empty file is the one case here where loading itself fails, and it leaves no earlier
    // design behind to be read.
    WriteBytes(DocsDir() / "design.td6", {});
    EXPECT_FALSE(LoadDesign());
    EXPECT_EQ(TrackDesignVerifyChecksum(), 0);
    EXPECT_EQ(TrackDesignReadBytes(read, 4), 0u);
}

// The encoder compares words where it can; its bytes must be those of the
// plain byte-by-byte rule for every mix of runs, repeats and lengths.
TEST(RunLengthEncode, WordScanWritesTheByteRulesBytes)
{
    // The rule in its plainest form. Two equal bytes start a repeat; otherwise literals are
    // gathered until the next two bytes are equal, the maximum is reached or the data ends. {1, 2,
    // 3, 3, 3} stops the literals before the first 3 and gives 1, 1, 2, 254, 3.
    const auto reference = [](const Bytes& data, size_t maxRun) {
        Bytes out;
        size_t i = 0;
        while (i < data.size()) {
            const size_t left = data.size() - i;
            size_t count = 1;
            if (left >= 2 && data[i] == data[i + 1]) {
                while (count < maxRun && count < left && data[i + count] == data[i])
                    ++count;
                out.push_back(static_cast<uint8_t>(257 - count));
                out.push_back(data[i]);
            } else {
                // The last byte has no follower to compare with, so it joins the literal run.
                while (count < maxRun && count < left && !(i + count + 1 < data.size() && data[i + count] == data[i + count + 1]))
                    ++count;
                out.push_back(static_cast<uint8_t>(count - 1));
                out.insert(out.end(), data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + count));
            }
            i += count;
        }
        return out;
    };
    uint32_t seed = 12345;
    // Steps the seed and returns the new value, so all lengths, kinds and bytes below are the same
    // on every run.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 300; ++round) {
        Bytes data;
        const size_t length = next() % 700;
        while (data.size() < length) {
            const uint32_t kind = next() % 3;
            // Stretches of 1 to 140 bytes lie on both sides of every maximum run tested, and the
            // total length may be 0.
            const size_t stretch = 1 + next() % 140;
            for (size_t k = 0; k < stretch && data.size() < length; ++k)
                data.push_back(kind == 0 ? 0 : kind == 1 ? static_cast<uint8_t>(next() >> 24) : static_cast<uint8_t>(k));
        }
        // 125 is the limit used for designs and 127 the one for chunks. With 128 the largest
        // literal control is 127 and the smallest repeat control is 257 - 128 = 129, so the two
        // still do not overlap.
        for (size_t maxRun : {125u, 127u, 128u}) {
            Bytes out(data.size() * 2 + 16);
            out.resize(RunLengthEncode(data.data(), data.size(), out.data(), maxRun));
            ASSERT_EQ(out, reference(data, maxRun)) << "round " << round << " length " << length;
        }
    }
}
