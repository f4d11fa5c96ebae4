// Object files (".pob"): the object header and checksum, the string and image
// tables every object carries, the index cache "plugin.idx" with its
// incremental rebuild, loading one object into its slot or outside the slots
// for a preview, the check of a file offered for import, and the installing
// of objects packed inside a park file.
//
// Object file: the 16-byte ObjectHeader, one chunk (encoding byte, 32-bit
// stored length, stored data) whose decoded data is the object data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/objects/object_header.h"
#include "core/text/text_ids.h"

struct CoreFileStream;

// --- Header -----------------------------------------------------------------------
// ObjectHeader, ObjectHeaderType and ObjectHeaderMatches are in core/object_header.h.
constexpr int kObjectNameLength = 8;
constexpr uint8_t kObjectSourceGroupUser = 0; // user-made: packed into the parks that use it

inline int ObjectHeaderSourceGroup(const ObjectHeader& header) { return header.flags >> 4; }

// The checksum of an object: rotl(x ^ byte, 11) from kObjectChecksumStart over
// the flags byte, the name and the decoded data.
uint32_t ObjectChecksumCompute(const ObjectHeader& header, const uint8_t* data, size_t length);
bool ObjectChecksumIsValid(const ObjectHeader& header, const uint8_t* data, size_t length);
// For messages: the name without blanks, "/", the 4 flag bytes as 8 hex
// digits (byte 0 first), then the checksum as 8 hex digits ("GATE1/88000000
// 1A2B3C4D" without the blank). The buffer needs 27 bytes.
constexpr size_t kObjectIdentityTextSize = 27;
void ObjectIdentityText(const ObjectHeader& header, char* buffer);

// --- Limits -----------------------------------------------------------------------
constexpr uint32_t kObjectDataMax = 0x600000;        // 6 MiB of decoded data at most
constexpr uint32_t kObjectFileHeaderSize = 16;       // the header; the chunk follows
constexpr int kObjectBuiltinMax = 772;               // objects of our own set the index takes
constexpr int kObjectDependencyMax = 128;            // headers a load handler may list
constexpr int kObjectDependencyBufferSize = 2 + 16 * kObjectDependencyMax; // count A, count B, headers
constexpr uint32_t kObjectImagesPerObjectMax = 32768; // one object's images (the preview range)
constexpr size_t kObjectNameTextMax = 256;           // an object's name as the index keeps it

constexpr const char* kObjectIndexFileName = "plugin.idx";
constexpr const char* kObjectFileExtension = "pob";
constexpr const char* kObjectTextNoPlugin = "NoPluginString";
constexpr const char* kObjectTextNoString = "No dynamic string found";

// Text ids this module formats: the ride type names (kTextRideTypeNameFirst, core/text_ids.h).

// --- Read cursor --------------------------------------------------------------------
// A read position inside one object's decoded data. Every table reader stays
// within the data and marks the cursor failed instead of reading past it.
struct ObjectCursor {
    uint8_t* pData;     // the object data
    uint32_t size;      // its decoded length
    uint32_t position;  // next byte to read
    bool failed;

    uint32_t Left() const { return position <= size ? size - position : 0; }
    uint8_t* At() const { return pData + position; }
};
inline ObjectCursor ObjectCursorAt(uint8_t* data, uint32_t size, uint32_t position)
{
    return ObjectCursor{data, size, position, position > size};
}

// --- String and image tables --------------------------------------------------------
// String table: entries of a language byte and a zero-terminated 8-bit text,
// ended by a language byte 0xFF.
// Image table: count c, data size d, c entries of 16 bytes (data offset, then
// the 12 bytes of the SpriteElement after its pointer), then d bytes of data.

// Picks the table's entry (see the rules in objects.cpp), enters it as the
// object text of (type, slot, stringIndex) and returns that text id. Does not
// move the cursor. String index 0 is also remembered as the object's name.
uint16_t ObjectStringLoad(const ObjectCursor& table, int type, int slot, int stringIndex);
// Moves the cursor past a string table. False (cursor failed) when the table
// does not end within the data.
bool ObjectStringTableSkip(ObjectCursor* cursor);
// Appends the table's images to the sprite table at the object image counter
// and moves the cursor past the table; returns the first image id. A table
// that does not fit the data, or images that would leave the image list's
// range, append nothing (logged).
uint32_t ObjectImagesLoad(ObjectCursor* cursor);
// The checks behind the two readers above, for the validate handlers: the
// whole table lies within the data and every image's pixels within the
// table's image data. minImages is the count the type's painters rely on.
bool ObjectImageTableCheck(ObjectCursor* cursor, uint32_t minImages);

// --- Module state -------------------------------------------------------------------
struct ObjectLoadState {
    int32_t requestedSlot;        // slot for the next load; -1 = the type's first free slot
    int32_t errorCode;            // of the last load: 0, -1 (not found, no memory, no slot, image list full), -2 (damaged)
    char errorName[kObjectNameLength + 1]; // the name last asked for, for messages
    bool rebuildInProgress;
    bool indexMode;               // loads run the load handler at once and count its images
    uint8_t* pDependencies;       // count A, count B, headers; filled by load handlers in index mode
    uint32_t rideSummary;         // set by the ride handler in index mode
    uint32_t lastImageCount;      // images the last index-mode load added
    uint8_t* pLastData;           // data of the last object loaded
    uint32_t imageCounter;        // next free image id
    uint32_t imageLimit;          // first id the current load may not reach
    uint32_t imageHighWater;      // highest id + 1 ever handed out to a slot's object
};
extern ObjectLoadState g_ObjectLoad;

// The object loaded outside the slots for a preview.
struct ObjectTemporary {
    uint8_t* pData;     // null when none
    uint32_t length;
    ObjectHeader header;
    uint32_t imageCount; // images at 29,357 onwards
};
extern ObjectTemporary g_ObjectTemporary;

// Start-up reset of this module's part of ObjectsReset (object_slots.h).
void ObjectModuleReset();
// What every load handler does for the index: both dependency counts 0
// (only while index mode is on and the buffer is set).
void ObjectDependenciesClear();

// --- Index cache ----------------------------------------------------------------------
// One entry as read from the index block.
struct ObjectIndexEntryView {
    const ObjectHeader* header;
    uint32_t dataSize;         // decoded data length; 0 = not recorded
    uint16_t imageCount;
    uint8_t folder;            // 0 or 2
    const char* fileName;
    const char* displayName;   // UTF-8
    uint8_t requiredCount;
    uint8_t memberCount;
    const ObjectHeader* required; // requiredCount headers, then memberCount members
    const ObjectHeader* members;
    uint32_t rideSummary;
    const uint8_t* end;        // the entry's last four bytes: its ride summary word
};

bool ObjectIndexIsCurrent();
void ObjectIndexRebuildBegin();
bool ObjectIndexRebuildStep();   // true once the rebuild is complete
// Adds one listed file (name, size and date as listed) to the index being built.
void ObjectIndexAddFile(const char* name, int folder);
// The first entry whose header matches, or null.
const uint8_t* ObjectIndexFind(const ObjectHeader& wanted);
int ObjectIndexCount();
const uint8_t* ObjectIndexFirst();                    // null when empty
const uint8_t* ObjectIndexNext(const uint8_t* entry); // null after the last
bool ObjectIndexEntryRead(const uint8_t* entry, ObjectIndexEntryView* view);
void ObjectIndexFree();

// --- Loading ----------------------------------------------------------------------------
// Loads the object into g_ObjectLoad.requestedSlot (or the first free slot).
bool ObjectLoad(const ObjectHeader& wanted);
// Loads the object into g_ObjectTemporary and fixes it up with images from
// 29,357 and the text ids of slot 0 of its type; the caller reads what it
// needs, then frees it with ObjectTemporaryFree, which gives the ids their
// earlier texts back.
bool ObjectLoadTemporary(const ObjectHeader& wanted);
void ObjectTemporaryFree();
// Whether ObjectLoad would find a sound object for wanted, loading nothing:
// 0 when the file the index names reads and checks, or (the index lacking
// it) one of the packed headers (sound objects of the park being read, which
// its load installs) matches or a file of the object folders holding it reads
// and checks; -1 when no file holds it, -2 when the file that holds it cannot
// be read as it (damaged, cut short, refused by its type's check). The name
// is kept in g_ObjectLoad.errorName, as a load keeps it.
int ObjectCheckLoadable(const ObjectHeader& wanted, const ObjectHeader* packed, int packedCount);
// 0 sound, -1 unreadable or damaged, -2 a user-made object the index already holds.
int ObjectFileCheck(const char* fileName);
// Reads one packed object from the park file being read (g_ParkChunk.stream)
// and writes it as a new object file when the index lacks it. True only
// when a file was written.
// Reads the next packed object of the park file being read as
// ObjectInstallFromPark does and only checks it: true when it would be
// installed (its checksum and data are sound); header gets its header.
bool ObjectPackedCheck(ObjectHeader* header);
bool ObjectInstallFromPark();
// The file name a packed object is installed under: the name up to its first
// blank in lower case, letters, digits and "_" only, then ".pob"; when that
// file exists, the first 4 characters and a four-digit number. False when no
// free name is left. buffer holds at least 16 bytes.
bool ObjectPackedFileName(const ObjectHeader& header, char* buffer, size_t capacity);
