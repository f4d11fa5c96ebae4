// The fixed values that are ours to choose and that saved files, shipped data
// and the data tools depend on. Each was chosen once: never change one, or
// every file written with it stops reading back. New ones go at the end of
// their section, each with a one-line comment.
#pragma once

#include <cstdint>

// --- Park file chunks (encodings 3 to 5) ----------------------------------------
constexpr uint8_t kChunkRotateStart = 1;    // left rotation, in bits, of byte 0 of a rotated chunk
constexpr uint8_t kChunkRotateStep = 2;     // added to the rotation for each further byte, modulo 8
constexpr uint8_t kChunkKeyStart = 0xA5;    // first key byte of a keyed chunk (encoding 4)
constexpr uint8_t kChunkKeyAdd = 0x3B;      // key update: key = (key + add) ^ xor; the pair gives a period of 256
constexpr uint8_t kChunkKeyXor = 0x6C;      // second half of the key update above

// --- Track design files ----------------------------------------------------------
// The stored checksum is the computed one minus a marker; the reader accepts any of four.
constexpr uint32_t kTrackDesignMarker = 0x1D4C1A2Bu;            // designs without a speed piece
constexpr uint32_t kTrackDesignMarkerSpeedPiece = 0x1D4C1A2Fu;  // designs whose flags have bit 15 set
constexpr uint32_t kTrackDesignMarkerOlder = 0x0C5E3D91u;       // designs of the earlier format
constexpr uint32_t kTrackDesignMarkerOlderSpeed = 0x0C5E3D95u;  // the same, with a speed piece

// --- Scrambled data files (".sea") ------------------------------------------------
// The two stream-generator seeds come from the file's base name: seed 0 is an
// FNV-1a hash from kScrambleSeedBasis, seed 1 a multiplicative hash from
// kScrambleSeedStart; each is then mixed with its XOR word.
constexpr uint32_t kScrambleSeedBasis = 0x811C9DC5u;   // FNV-1a offset basis
constexpr uint32_t kScrambleSeedPrime = 0x01000193u;   // FNV-1a prime
constexpr uint32_t kScrambleSeedXor0 = 0x5EA7C0DEu;    // mixed into seed 0
constexpr uint32_t kScrambleSeedStart = 0x2545F491u;   // start of the second hash
constexpr uint32_t kScrambleSeedMultiplier = 0x9E3779B1u; // second hash: h = (h ^ byte) * this
constexpr uint32_t kScrambleSeedXor1 = 0x3C6EF372u;    // mixed into seed 1
constexpr int32_t kScrambleKeystreamSize = 4096;       // keystream bytes per scrambled stream
// A byte at file position p is combined (XOR) with keystream[p % 4096] and
// keystream[(p / 4096 * kScrambleBlockStep + kScrambleBlockStart) % 4096], so
// that every 4 KB block of a file sees a different pair.
constexpr uint32_t kScrambleBlockStep = 0x0BB5u;       // odd, so the block index walks the whole keystream
constexpr uint32_t kScrambleBlockStart = 0x0715u;      // block 0's second keystream index

// --- Device identity -------------------------------------------------------------
constexpr uint32_t kDeviceIdHashMultiplier = 33;       // hash = hash * 33 ^ byte, from 0

// --- Object files ------------------------------------------------------------------
// Start of the object checksum x = rotl(x ^ byte, 11) over the flags byte, the
// eight name bytes and the decoded data. The same value serves every object
// file, the index cache and the built-in header lists.
constexpr uint32_t kObjectChecksumStart = 0x5172A9E3u;

// --- Park files ----------------------------------------------------------------------
// The scrambled copy of the cash in the park block: the cash rotated left by
// kCashScrambleRotation bits, then XOR kCashScrambleMask. Readers take the plain cash.
constexpr int kCashScrambleRotation = 11;
constexpr uint32_t kCashScrambleMask = 0x6A09E667u;
// Titles of the two built-in scenarios whose saved parks get a fix after a
// game load (compared with the start of the park's scenario file name).
constexpr char kScenarioFixTitle1[] = "Harbour Heights";      // 15 characters
constexpr char kScenarioFixTitle2[] = "Lakeside Landmarks";   // 18 characters
// Stamped into the park state before every save: the per-ride-type values
// hold the track feature words. A park saved before they did (it held prices
// there) lacks it, and takes its words from the ride types' defaults on load.
constexpr uint32_t kRideTypeFeaturesStamp = 0x46454154u;

// --- Quick saves ---------------------------------------------------------------------
// Check value = rotl(sum + kQuickSaveCheckAdd, kQuickSaveCheckRotation)
//               ^ kQuickSaveCheckXor ^ the device hash,
// the sum being the byte sum of everything after the 140-byte header.
constexpr uint32_t kQuickSaveCheckAdd = 0x51C0A7E5u;
constexpr int kQuickSaveCheckRotation = 5;
constexpr uint32_t kQuickSaveCheckXor = 0xB5297A4Du;

// --- Scenario records ("records.idx") ----------------------------------------------
// Record check value over the 144 bytes (bytes 28-31 taken as 0), from
// kRecordCheckStart: value = (value ^ byte) * kRecordCheckMultiplier, then
// value ^= kRecordCheckXor once at the end.
constexpr uint32_t kRecordCheckStart = 0x2F6B3A1Du;
constexpr uint32_t kRecordCheckMultiplier = 0x01000197u;
constexpr uint32_t kRecordCheckXor = 0x7E3D15C9u;

// --- Records packages (the cloud copy of "records.idx") -----------------------------
// Checksum: x ^= byte, then x = rotl(x, kRecordPackageChecksumRotation), from 0,
// over the package from byte 4 on. Scrambler: out = plain ^ key, then
// key = plain + kRecordPackageKeyAdd (mod 256), key starting at kRecordPackageKeyStart.
constexpr int kRecordPackageChecksumRotation = 7;
constexpr uint8_t kRecordPackageKeyStart = 0x5D;
constexpr uint8_t kRecordPackageKeyAdd = 0x93;

// --- Local social data ("SocialData*.sav") -------------------------------------------
// Each byte of the XML text is stored plus an offset (mod 256): the first for
// even positions in the file, the second for odd ones; reading subtracts them.
constexpr uint8_t kSocialScrambleEven = 0x5B;
constexpr uint8_t kSocialScrambleOdd = 0xC7;
