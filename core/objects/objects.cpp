// Object files, their string and image tables, the index cache and loading.
//
//   1. Header, checksum, identity text
//   2. Module state
//   3. String and image tables
//   4. The index block
//   5. Index check and rebuild
//   6. Loading
//   7. Packed objects
#include "core/objects/objects.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/draw_seam.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/byte_order.h"
#include "core/constants.h"
#include "core/objects/object_slots.h"
#include "core/text/text.h"
#include "core/text/text_format.h"

namespace {
// The values are positional, so a field added to or moved within ObjectLoadState has to be
// mirrored here. The global below starts from this constant and ObjectModuleReset returns to it.
constexpr ObjectLoadState kObjectLoadStart = {-1, 0, {}, false, false, nullptr, 0, 0, nullptr,
                                              kSpriteObjectImageBase, kSpriteTableSize, kSpriteObjectImageBase};
} // namespace

ObjectLoadState g_ObjectLoad = kObjectLoadStart;
ObjectTemporary g_ObjectTemporary = {};

namespace {

// A header's name for messages: its 8 characters, unprintable ones as "?".
struct HeaderNameText {
    // One more than the name, because the name in a header has no terminator.
    char text[kObjectNameLength + 1];
    const char* c_str() const { return text; }
};
// The result holds its own text, so c_str() is good for as long as that object lives. A temporary
// in the argument list of a log call lasts until the call is done.
HeaderNameText HeaderName(const ObjectHeader& header)
{
    HeaderNameText name;
    // Characters 32 to 126 are kept, including the spaces that pad short names. Bytes from 128 up
    // become "?" whether char is signed or not.
    for (int i = 0; i < kObjectNameLength; i++)
        name.text[i] = (header.name[i] >= 32 && header.name[i] < 127) ? header.name[i] : '?';
    name.text[kObjectNameLength] = '\0';
    return name;
}

} // namespace

// ---- 1. Header, checksum, identity text ---------------------------------------------

uint32_t ObjectChecksumCompute(const ObjectHeader& header, const uint8_t* data, size_t length)
{
    // Each byte is xored into the sum, which is then rotated left by 11 bits, so the order of the
    // bytes counts as well as their values. The flags byte, the eight name characters and the
    // decoded data go in, in that order; moreFlags does not take part.
    uint32_t x = kObjectChecksumStart;
    x = std::rotl(x ^ header.flags, 11);
    // Without the cast a character of 128 or more would be sign-extended where char is signed, and
    // would flip the upper 24 bits of the sum too.
    for (char c : header.name)
        x = std::rotl(x ^ static_cast<uint8_t>(c), 11);
    for (size_t i = 0; i < length; i++)
        x = std::rotl(x ^ data[i], 11);
    return x;
}

// Needs the data as decoded from the file. The load handlers write ids and image numbers into it,
// after which the sum no longer has to match.
bool ObjectChecksumIsValid(const ObjectHeader& header, const uint8_t* data, size_t length)
{
    return ObjectChecksumCompute(header, data, length) == header.checksum;
}

// Spaces and zero bytes are dropped from the name, then the other header fields follow in hex.
// Name "ABC", flags 0x87, moreFlags all 0 and checksum 0x1234 give "ABC/8700000000001234". The
// buffer must hold kObjectIdentityTextSize bytes.
void ObjectIdentityText(const ObjectHeader& header, char* buffer)
{
    size_t n = 0;
    for (char c : header.name)
        if (c != ' ' && c != '\0')
            buffer[n++] = c;
    std::snprintf(buffer + n, kObjectIdentityTextSize - n, "/%02X%02X%02X%02X%08X", header.flags,
                  header.moreFlags[0], header.moreFlags[1], header.moreFlags[2], header.checksum);
}

// ---- 2. Module state ---------------------------------------------------------------------

namespace {

// The index block: entries back to back, each a multiple of 4 bytes long.
struct ObjectIndex {
    uint8_t* pBlock;     // memory manager block, or null
    // Bytes taken up by finished entries. Whatever lies beyond is scratch room in which
    // ObjectIndexAddFile prepares the next entry.
    uint32_t used;
    uint32_t capacity;
    int32_t count;
    // Counts the objects with flag 0x80 as ObjectIndexAddFile meets them, up to kObjectBuiltinMax.
    // An index read from the cache starts with 0 here.
    int32_t builtinCount;
};
ObjectIndex s_Index = {};

constexpr uint32_t kIndexBlockStep = 4096;
// Five 32-bit words precede the entries in the cache file: language and file count, sum of sizes,
// hash of dates, bytes used, number of entries.
constexpr uint32_t kIndexHeaderSize = 20;
constexpr int kRebuildFilesPerStep = 20;

// Entry field places.
constexpr uint32_t kEntryDataSize = 16;
// Total length of the entry in 16 bits; adding it to an entry's offset leads to the next entry.
constexpr uint32_t kEntryLength = 20;
constexpr uint32_t kEntryImageCount = 22;
constexpr uint32_t kEntryFolder = 24;
// The fixed places end here. After the file name come the display name, both zero-terminated, two
// count bytes, padding to a multiple of 4, the required headers, the member headers and 4 bytes of
// ride summary.
constexpr uint32_t kEntryFileName = 25;

struct ListedFile {
    char name[kCoreFileNameMax + 1];
    uint8_t folder;
    uint32_t size;
    uint32_t modified;
};

// The rebuild works through the files listed when it began, so another
// listing between two steps cannot disturb it, and files that vanish in the
// meantime are simply not found.
struct Rebuild {
    std::vector<ListedFile> files;
    // Position of the next file to work on; the rebuild is finished once it equals the size of the
    // list.
    size_t done;
    uint32_t fileCount;
    uint32_t sizeSum;
    uint32_t dateHash;
};
Rebuild s_Rebuild;

// Byte 0 counts the required objects, byte 1 the members, and their 16-byte headers follow from
// byte 2. It is in use only while ObjectIndexAddFile has g_ObjectLoad.pDependencies pointing at
// it.
uint8_t s_aDependencies[kObjectDependencyBufferSize];
char s_szObjectName[kObjectNameTextMax + 1] = "NoPluginString"; // string 0 of the last object fixed up

// Longer texts are cut at kObjectNameTextMax bytes; the array has one more for the terminator.
void SetObjectName(const char* text)
{
    const size_t length = strnlen(text, kObjectNameTextMax);
    std::memcpy(s_szObjectName, text, length);
    s_szObjectName[length] = '\0';
}

bool IsObjectFileName(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    // Exactly three characters must follow the last dot, so the loop below can read dot[1] to
    // dot[3] without passing the terminator.
    if (dot == nullptr || std::strlen(dot + 1) != 3)
        return false;
    // Setting bit 0x20 turns ASCII capitals into small letters ("D", 0x44, becomes "d", 0x64), so
    // the case of the file name does not matter.
    for (int i = 0; i < 3; i++)
        if ((dot[1 + i] | 0x20) != kObjectFileExtension[i])
            return false;
    return true;
}

// The object files of folder 0, then of folder 2, in listing order.
std::vector<ListedFile> ListObjectFiles()
{
    std::vector<ListedFile> files;
    CoreFileSystem* fs = g_pCoreFileSystem;
    // The folder order has two effects: FoldDate gives another hash if files change places, and
    // ObjectIndexFind returns the first match, so an object in the game's folder comes before its
    // twin in the documents folder.
    for (int folder : {CoreFolderGameData, CoreFolderDocuments2}) {
        for (const char* name = FileFindFirst(fs, kObjectFileExtension, folder); name != nullptr;
             name = FileFindNext(fs)) {
            // Names too long for ListedFile are skipped here. The currency check and the rebuild
            // both use this list, so such a file does not upset the comparison between them.
            if (!IsObjectFileName(name) || std::strlen(name) > static_cast<size_t>(kCoreFileNameMax))
                continue;
            ListedFile file = {};
            // Cannot overrun: the length was tested just above, and the array has room for the
            // terminator.
            std::strcpy(file.name, name);
            file.folder = static_cast<uint8_t>(folder);
            file.size = fs->current.size;
            file.modified = static_cast<uint32_t>(fs->current.modified);
            files.push_back(file);
        }
        FileFindClose(fs);
    }
    return files;
}

// Because of the rotation the result depends on the order of the dates. From hash 0, dates 32 and
// then 0 give 1 and then 0x08000000; in the reverse order they give 0 and then 1.
uint32_t FoldDate(uint32_t hash, uint32_t modified) { return std::rotr(hash ^ modified, 5); }

// Puts the language in the top byte, since the display names in the index are made in that
// language and a switch has to make the cache stale. The count drops its low 8 bits: 700 files
// (0x2BC) in language 2 give 0x02000200. Smaller changes show up in the other two words.
uint32_t IndexWord0(uint32_t fileCount)
{
    return static_cast<uint32_t>(LanguageGet()) << 24 | (fileCount & 0x00FFFF00u);
}

// Takes the pointer by reference and sets it to null, so a second call does nothing. With no
// memory manager the pointer is merely dropped.
void FreeBlock(uint8_t*& block)
{
    if (block != nullptr && g_pMemoryManager != nullptr)
        g_pMemoryManager->Free(block);
    block = nullptr;
}

} // namespace

// Forgets the state without freeing any block. ObjectIndexFree and ObjectTemporaryFree are the
// calls that give memory back.
void ObjectModuleReset()
{
    s_Index = {};
    s_Rebuild = {};
    g_ObjectTemporary = {};
    g_ObjectLoad = kObjectLoadStart;
}

// Resets both counts, which is enough to empty the list. A preview also runs in index mode but
// normally has no dependency buffer, so the pointer is tested as well.
void ObjectDependenciesClear()
{
    if (g_ObjectLoad.indexMode && g_ObjectLoad.pDependencies != nullptr) {
        g_ObjectLoad.pDependencies[0] = 0;
        g_ObjectLoad.pDependencies[1] = 0;
    }
}

// ---- 3. String and image tables -----------------------------------------------------------

uint16_t ObjectStringLoad(const ObjectCursor& table, int type, int slot, int stringIndex)
{
    // The entry of the current language at this position among that
    // language's entries; else its first entry; else the table's first.
    const int language = LanguageGet();
    const char* pick = nullptr;
    const char* firstOfLanguage = nullptr;
    const char* first = nullptr;
    int position = 0;
    // A cursor that has already failed offers no entries, and the string becomes
    // kObjectTextNoString.
    if (!table.failed) {
        const uint8_t* p = table.At();
        const uint8_t* end = table.pData + table.size;
        // An entry is a language byte and a zero-terminated text; 0xFF in place of a language ends
        // the table. The end of the data stops the loop as well, so a table without its end mark
        // is still usable.
        while (p < end && *p != 0xFF) {
            const uint8_t entryLanguage = *p++;
            const uint8_t* terminator = static_cast<const uint8_t*>(std::memchr(p, 0, static_cast<size_t>(end - p)));
            if (terminator == nullptr)
                break;
            const char* text = reinterpret_cast<const char*>(p);
            if (first == nullptr)
                first = text;
            if (entryLanguage == language) {
                if (firstOfLanguage == nullptr)
                    firstOfLanguage = text;
                // With the entries (0, "A"), (2, "B"), (2, "C") and string index 1, language 2
                // picks "C". Language 0 has no second entry and gets its first, "A"; language 5
                // has none and gets the table's first, also "A".
                if (position == stringIndex && pick == nullptr)
                    pick = text;
                position++;
            }
            p = terminator + 1;
        }
    }
    const char* text = pick != nullptr ? pick : firstOfLanguage != nullptr ? firstOfLanguage
                                            : first != nullptr             ? first
                                                                           : kObjectTextNoString;
    // The slot test comes first, as it has to establish that type is in range before
    // kObjectStringCounts is indexed with it.
    const bool known = ObjectSlotIsValid(type, slot) && stringIndex >= 0 && stringIndex < kObjectStringCounts[type];
    // An unknown type, slot or string index yields id 0 and sets no text.
    const uint16_t id = known ? ObjectStringId(type, slot, stringIndex) : 0;
    if (known)
        TextSetObjectString(id, text);
    // Done even if the id is unknown. ObjectIndexAddFile takes the display name from here, and the
    // image messages name the object by it.
    if (stringIndex == 0)
        SetObjectName(text);
    return id;
}

// On success the cursor stands just behind the 0xFF. For the bytes 00 41 00 FF at position 10 it
// ends at 14. On failure it is marked failed, which makes the calls that follow fail too, so a
// caller may check once at the end.
bool ObjectStringTableSkip(ObjectCursor* cursor)
{
    while (!cursor->failed) {
        if (cursor->position >= cursor->size)
            break;
        const uint8_t language = cursor->pData[cursor->position++];
        if (language == 0xFF)
            return true;
        // If the language byte was the last one, Left() is 0, the search finds nothing and the
        // table counts as damaged.
        const void* terminator = std::memchr(cursor->At(), 0, cursor->Left());
        if (terminator == nullptr)
            break;
        cursor->position = static_cast<uint32_t>(static_cast<const uint8_t*>(terminator) - cursor->pData) + 1;
    }
    cursor->failed = true;
    return false;
}

// Moves the cursor behind the table if it is sound; otherwise marks it failed and leaves its
// position alone. The table is a count and a data size, then count entries, then the image data.
bool ObjectImageTableCheck(ObjectCursor* cursor, uint32_t minImages)
{
    // Both sizes take 4 bytes each and have to be present before they are read.
    if (cursor->failed || cursor->Left() < 8) {
        cursor->failed = true;
        return false;
    }
    const uint8_t* table = cursor->At();
    const uint32_t count = LoadLe32(table);
    const uint32_t dataSize = LoadLe32(table + 4);
    // Added up in 64 bits, because count and dataSize come from the file and a 32-bit result could
    // wrap round to a small number that seems to fit.
    const uint64_t total = kSpriteTableHeaderSize + uint64_t{kSpriteTableEntrySize} * count + dataSize;
    if (count > kObjectImagesPerObjectMax || count < minImages || total > cursor->Left()) {
        cursor->failed = true;
        return false;
    }
    const uint8_t* entries = table + kSpriteTableHeaderSize;
    // The 32-bit product cannot overflow any more: total, which includes it, was found to fit in
    // the remaining data.
    const uint8_t* imageData = entries + kSpriteTableEntrySize * count;
    if (!g_DrawSeam.checkImages(entries, imageData, dataSize, count)) {
        cursor->failed = true;
        return false;
    }
    cursor->position += static_cast<uint32_t>(total);
    return true;
}

// Places the images from the current image counter on and returns the number of the first. That
// number is returned even if no images were added, so callers can't tell from the result.
uint32_t ObjectImagesLoad(ObjectCursor* cursor)
{
    const uint32_t first = g_ObjectLoad.imageCounter;
    // The check runs on a copy, so cursor still points at the table while probe ends up behind it.
    // The minimum is 0 here; the validate handlers are where a type's minimum is enforced.
    ObjectCursor probe = *cursor;
    if (!ObjectImageTableCheck(&probe, 0)) {
        DebugLog("Objects: an image table of %s lies outside its data; no images added", s_szObjectName);
        cursor->failed = true;
        return first;
    }
    const uint8_t* table = cursor->At();
    const uint32_t count = LoadLe32(table);
    // The table is stepped over before the room is tested, so anything read after it stays in step
    // even if the images are left out.
    cursor->position = probe.position;
    // All images or none: with first 100, limit 120 and 30 images, none is placed and the counter
    // stays at 100.
    if (uint64_t{first} + count > g_ObjectLoad.imageLimit) {
        DebugLog("Objects: the image list is full; the %u images of %s are left out", count, s_szObjectName);
        return first;
    }
    const uint8_t* entries = table + kSpriteTableHeaderSize;
    const uint8_t* imageData = entries + kSpriteTableEntrySize * count;
    g_DrawSeam.placeImages(entries, imageData, count, first);
    g_ObjectLoad.imageCounter = first + count;
    // Previews run with a lower limit, so their image numbers do not enter the high-water mark.
    if (g_ObjectLoad.imageLimit == kSpriteTableSize)
        g_ObjectLoad.imageHighWater = std::max(g_ObjectLoad.imageHighWater, g_ObjectLoad.imageCounter);
    return first;
}

// ---- 4. The index block ---------------------------------------------------------------------

namespace {

// Reads and checks the entry at offset; false when any part of it lies
// outside the used block or its length is not a positive multiple of 4.
bool ParseEntry(const uint8_t* block, uint32_t used, uint32_t offset, ObjectIndexEntryView* view, uint32_t* length)
{
    // Testing offset > used first keeps the subtraction from wrapping. The 26 bytes asked for
    // cover the fixed fields and one byte of the file name.
    if (block == nullptr || offset > used || used - offset < kEntryFileName + 1)
        return false;
    const uint8_t* entry = block + offset;
    const uint32_t entryLength = LoadLe16(entry + kEntryLength);
    // Two empty strings and no headers already make 36 bytes, so nothing shorter can be an entry.
    // The multiple of 4 keeps the headers of the next entry aligned.
    if (entryLength < kEntryFileName + 8 || entryLength % 4 != 0 || entryLength > used - offset)
        return false;
    const uint8_t* end = entry + entryLength;
    const uint8_t* name = entry + kEntryFileName;
    const uint8_t* nameEnd = static_cast<const uint8_t*>(std::memchr(name, 0, static_cast<size_t>(end - name)));
    if (nameEnd == nullptr)
        return false;
    const uint8_t* display = nameEnd + 1;
    const uint8_t* displayEnd =
        static_cast<const uint8_t*>(std::memchr(display, 0, static_cast<size_t>(end - display)));
    // The two count bytes must still lie within the entry behind the display name's terminator.
    if (displayEnd == nullptr || end - displayEnd < 3)
        return false;
    const uint8_t requiredCount = displayEnd[1];
    const uint8_t memberCount = displayEnd[2];
    // Rounds up to a multiple of 4. With both strings empty the counts end at offset 29 and the
    // headers start at 32.
    const uint32_t headers = (static_cast<uint32_t>(displayEnd + 3 - entry) + 3) & ~3u;
    // The 4 added bytes are the ride summary. More room than needed is tolerated; less would let
    // the view reach into the next entry.
    if (uint64_t{headers} + 16 * (requiredCount + memberCount) + 4 > entryLength)
        return false;
    const uint8_t folder = entry[kEntryFolder];
    if (folder != CoreFolderGameData && folder != CoreFolderDocuments2)
        return false;
    // The pointers in the view lead into the block itself. They go stale when IndexReserve moves
    // the block or ObjectIndexFree releases it. Callers that need just the length pass null.
    if (view != nullptr) {
        view->header = reinterpret_cast<const ObjectHeader*>(entry);
        view->dataSize = LoadLe32(entry + kEntryDataSize);
        view->imageCount = LoadLe16(entry + kEntryImageCount);
        view->folder = folder;
        view->fileName = reinterpret_cast<const char*>(name);
        view->displayName = reinterpret_cast<const char*>(display);
        view->requiredCount = requiredCount;
        view->memberCount = memberCount;
        view->required = reinterpret_cast<const ObjectHeader*>(entry + headers);
        // Members follow the required headers without a gap, so one pointer is derived from the
        // other.
        view->members = view->required + requiredCount;
        view->end = entry + headers + 16 * (requiredCount + memberCount);
        view->rideSummary = LoadLe32(view->end);
    }
    *length = entryLength;
    return true;
}

// True when exactly count entries fill the used block, back to back.
bool IndexIsSound(const uint8_t* block, uint32_t used, int32_t count)
{
    // An empty index passes: no entries and 0 bytes used. Bytes left over after the last entry
    // make the result false.
    uint32_t offset = 0;
    for (int32_t i = 0; i < count; i++) {
        uint32_t length = 0;
        if (!ParseEntry(block, used, offset, nullptr, &length))
            return false;
        offset += length;
    }
    return offset == used;
}

// Makes room for `more` bytes after the used part, in 4,096-byte steps.
bool IndexReserve(uint32_t more)
{
    // Always keeps a full step spare beyond the request. With 5,000 bytes used, 100 wanted and a
    // capacity of 8,192, the sum is 9,196 and the block grows to 12,288.
    while (s_Index.used + more + kIndexBlockStep > s_Index.capacity) {
        const uint32_t capacity = s_Index.capacity + kIndexBlockStep;
        void* grown = s_Index.pBlock == nullptr ? g_pMemoryManager->Alloc(static_cast<int32_t>(capacity))
                                                : g_pMemoryManager->Realloc(s_Index.pBlock, static_cast<int32_t>(capacity));
        // s_Index is left unchanged, so the entries gathered so far still count.
        if (grown == nullptr)
            return false;
        // The block may have moved: any pointer into it taken before this call has to be worked
        // out again from its offset.
        s_Index.pBlock = static_cast<uint8_t*>(grown);
        s_Index.capacity = capacity;
        ObjectsWatchMemory();
    }
    return true;
}

} // namespace

int ObjectIndexCount() { return s_Index.count; }

// The block always holds ObjectIndexCount() sound entries that fill its used
// part (checked when read, kept so when built), and every entry is at least
// 36 bytes long: each walk below ends within the block.
const uint8_t* ObjectIndexFirst()
{
    uint32_t length = 0;
    if (s_Index.count <= 0 || !ParseEntry(s_Index.pBlock, s_Index.used, 0, nullptr, &length))
        return nullptr;
    return s_Index.pBlock;
}

const uint8_t* ObjectIndexNext(const uint8_t* entry)
{
    uint32_t length = 0;
    // The pointer must not lie before the block, or the difference would turn into a huge offset.
    // ParseEntry then rejects offsets past the used part.
    if (entry == nullptr || s_Index.pBlock == nullptr || entry < s_Index.pBlock ||
        !ParseEntry(s_Index.pBlock, s_Index.used, static_cast<uint32_t>(entry - s_Index.pBlock), nullptr, &length))
        return nullptr;
    const uint32_t next = static_cast<uint32_t>(entry - s_Index.pBlock) + length;
    // The last entry ends exactly at used, which is the normal end of a walk.
    if (next >= s_Index.used || !ParseEntry(s_Index.pBlock, s_Index.used, next, nullptr, &length))
        return nullptr;
    return s_Index.pBlock + next;
}

// Accepts null and answers false, so callers can hand over the result of ObjectIndexFind directly.
bool ObjectIndexEntryRead(const uint8_t* entry, ObjectIndexEntryView* view)
{
    if (entry == nullptr || s_Index.pBlock == nullptr || entry < s_Index.pBlock)
        return false;
    uint32_t length = 0;
    return ParseEntry(s_Index.pBlock, s_Index.used, static_cast<uint32_t>(entry - s_Index.pBlock), view, &length);
}

// A linear walk from the first entry. If several entries match, the earliest one added wins. The
// pointer is good until the index next grows or is freed.
const uint8_t* ObjectIndexFind(const ObjectHeader& wanted)
{
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectHeader stored;
        std::memcpy(&stored, entry, sizeof stored);
        if (ObjectHeaderMatches(stored, wanted))
            return entry;
    }
    return nullptr;
}

void ObjectIndexFree()
{
    FreeBlock(s_Index.pBlock);
    s_Index = {};
}

// ---- 5. Index check and rebuild --------------------------------------------------------------

bool ObjectIndexIsCurrent()
{
    // Compares the folders as they are now with the three words at the start of the cache file,
    // and takes over the cached entries if they agree. False tells the caller that a rebuild is
    // needed.
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (fs == nullptr || g_pMemoryManager == nullptr)
        return false;
    const std::vector<ListedFile> files = ListObjectFiles();
    uint32_t sizeSum = 0;
    uint32_t dateHash = 0;
    for (const ListedFile& file : files) {
        // Unsigned sums may wrap; that does no harm, as the rebuild adds up the same sizes in the
        // same way.
        sizeSum += file.size;
        dateHash = FoldDate(dateHash, file.modified);
    }
    const uint32_t expected[3] = {IndexWord0(static_cast<uint32_t>(files.size())), sizeSum, dateHash};

    CoreFileStream* stream = FileOpenRead(fs, kObjectIndexFileName, CoreFolderDocuments2, 1);
    if (stream == nullptr)
        return false;
    const int32_t fileSize = FileGetSize(fs, stream);
    uint8_t header[kIndexHeaderSize];
    bool current = false;
    if (FileRead(fs, stream, kIndexHeaderSize, header) == static_cast<int32_t>(kIndexHeaderSize) &&
        LoadLe32(header) == expected[0] && LoadLe32(header + 4) == expected[1] &&
        LoadLe32(header + 8) == expected[2]) {
        // Both numbers come from the file and are tested before use. The size is compared in 64
        // bits, so a huge value cannot wrap, and the limit of used / 36 also keeps count well
        // within an int32_t.
        const uint32_t used = LoadLe32(header + 12);
        const uint32_t count = LoadLe32(header + 16);
        // From here on the index in memory is gone, even if the cache proves to be damaged.
        ObjectIndexFree();
        // The entries are the rest of the file, each at least 36 bytes.
        if (uint64_t{used} + kIndexHeaderSize != static_cast<uint64_t>(fileSize) || count > used / 36) {
            DebugLog("Objects: the index cache \"%s\" is damaged; rebuilding", kObjectIndexFileName);
        } else {
            // At least 4 bytes, so an index without entries still gets a block of its own.
            const uint32_t capacity = std::max<uint32_t>(used, 4);
            uint8_t* block = static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(capacity)));
            if (block != nullptr && (used == 0 || FileRead(fs, stream, static_cast<int32_t>(used), block) ==
                                                      static_cast<int32_t>(used))) {
                if (IndexIsSound(block, used, static_cast<int32_t>(count))) {
                    // The block now belongs to s_Index. In the two other outcomes it is freed at
                    // once.
                    s_Index = {block, used, capacity, static_cast<int32_t>(count), 0};
                    current = true;
                } else {
                    DebugLog("Objects: an entry of the index cache \"%s\" is damaged; rebuilding", kObjectIndexFileName);
                    FreeBlock(block);
                }
            } else {
                FreeBlock(block);
            }
        }
    }
    FileClose(fs, stream);
    // Left until the cache file is closed and the new index is in place.
    if (current)
        ObjectsReloadAll();
    return current;
}

// Clears out the old index and lists the files; the actual work is done by ObjectIndexRebuildStep,
// which does nothing unless the flag set here is on.
void ObjectIndexRebuildBegin()
{
    g_ObjectLoad.rebuildInProgress = true;
    ObjectsUnloadAll();
    ObjectIndexFree();
    ObjectsReloadAll();
    s_Rebuild = {};
    if (g_pMemoryManager != nullptr) {
        s_Index.pBlock = static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(kIndexBlockStep)));
        // If no memory was free the capacity is 0, and IndexReserve tries to allocate again for
        // the first file.
        s_Index.capacity = s_Index.pBlock != nullptr ? kIndexBlockStep : 0;
        ObjectsWatchMemory();
    }
    if (g_pCoreFileSystem != nullptr)
        s_Rebuild.files = ListObjectFiles();
}

// Meant to be called until it returns true. With 45 files the calls handle 20, 20 and 5 files and
// return false, false and true; the last one also writes the cache. It returns true at once if no
// rebuild is running.
bool ObjectIndexRebuildStep()
{
    if (!g_ObjectLoad.rebuildInProgress)
        return true;
    for (int n = 0; n < kRebuildFilesPerStep && s_Rebuild.done < s_Rebuild.files.size(); n++) {
        const ListedFile& file = s_Rebuild.files[s_Rebuild.done++];
        // Counted before the file is added, and regardless of whether it gets into the index.
        // ObjectIndexIsCurrent sums over all listed files, so leaving out a damaged one here would
        // make the cache look stale at each start.
        s_Rebuild.fileCount++;
        s_Rebuild.dateHash = FoldDate(s_Rebuild.dateHash, file.modified);
        s_Rebuild.sizeSum += file.size;
        ObjectIndexAddFile(file.name, file.folder);
        ObjectsReloadAll();
    }
    if (s_Rebuild.done < s_Rebuild.files.size())
        return false;

    uint8_t header[kIndexHeaderSize];
    // The order of the words must match what ObjectIndexIsCurrent reads back.
    StoreLe32(header, IndexWord0(s_Rebuild.fileCount));
    StoreLe32(header + 4, s_Rebuild.sizeSum);
    StoreLe32(header + 8, s_Rebuild.dateHash);
    StoreLe32(header + 12, s_Index.used);
    StoreLe32(header + 16, static_cast<uint32_t>(s_Index.count));
    // Written beside the cache and renamed over it, so a failed write keeps
    // the old file (which no longer matches and is rebuilt next time).
    CoreFileSystem* fs = g_pCoreFileSystem;
    const char* temporary = "plugin.idx.tmp";
    CoreFileStream* stream = FileOpenTemporary(fs, temporary, CoreFolderDocuments2);
    if (stream != nullptr) {
        // Both parts must be written in full; the result decides whether the temporary file may
        // take the place of the cache.
        const bool written =
            FileWrite(fs, stream, kIndexHeaderSize, header) == static_cast<int32_t>(kIndexHeaderSize) &&
            (s_Index.used == 0 ||
             FileWrite(fs, stream, static_cast<int32_t>(s_Index.used), s_Index.pBlock) == static_cast<int32_t>(s_Index.used));
        if (FileCloseAndReplace(fs, stream, written, temporary, kObjectIndexFileName, CoreFolderDocuments2, false) == 0)
            ObjectsReloadAll();
        else
            DebugLogWarning("Objects: cannot write the index cache \"%s\"; it is kept in memory only", kObjectIndexFileName);
    } else {
        DebugLogWarning("Objects: cannot write the index cache \"%s\"; it is kept in memory only", kObjectIndexFileName);
    }
    s_Rebuild.files.clear();
    // The rebuild counts as finished even if the cache could not be written, because the index in
    // memory is complete.
    g_ObjectLoad.rebuildInProgress = false;
    return true;
}

namespace {

// The display name of an index entry: ASCII, or the ride type's name, " (",
// the object's name and ")", each at most 256 bytes before conversion.
struct DisplayName {
    char text[4 * kObjectNameTextMax + 8];
    size_t length = 0;

    // Stops one byte short of the array's size to leave room for the terminator, so a name that is
    // too long is cut rather than overrun.
    void Append(const char* utf8)
    {
        while (*utf8 != '\0' && length + 1 < sizeof text)
            text[length++] = *utf8++;
        text[length] = '\0';
    }
    // A game text of at most 256 bytes, through the encoding's conversion
    // table: reading its bytes as Latin-1 would turn "€" into "µ" and "å" into "Å".
    void AppendGameText(const char* gameText)
    {
        // Allows three UTF-8 bytes for each byte of the game text.
        char utf8[3 * kObjectNameTextMax + 1];
        TextToPlain(gameText, utf8, sizeof utf8);
        Append(utf8);
    }
};

// Declared ahead because ObjectIndexAddFile below loads each object through the same two steps as
// ObjectLoad; the bodies are in section 6.
int LoadFromEntry(const ObjectIndexEntryView& view, const ObjectHeader& wanted, uint8_t** data, uint32_t* length,
                  ObjectHeader* header);
bool StoreInSlot(const ObjectHeader& header, uint8_t* data, uint32_t length);

} // namespace

// Loads the object once in index mode to learn its name, dependencies and image count, and writes
// the entry behind the used part. Only the last lines raise used and count, so after any early
// return the half-written bytes are not part of the index.
void ObjectIndexAddFile(const char* name, int folder)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (fs == nullptr || g_pMemoryManager == nullptr || name == nullptr)
        return;
    // The search stops one past the limit, which is enough to recognise a name that is too long.
    const size_t nameLength = strnlen(name, kCoreFileNameMax + 1);
    if (nameLength > static_cast<size_t>(kCoreFileNameMax) || !IndexReserve(static_cast<uint32_t>(nameLength) + 64)) {
        DebugLog("Objects: no room in the index for \"%s\"", name);
        return;
    }
    ObjectHeader header;
    CoreFileStream* stream = FileOpenRead(fs, name, folder, 1);
    const bool read = stream != nullptr && FileRead(fs, stream, sizeof header, &header) == sizeof header;
    FileClose(fs, stream);
    if (!read) {
        DebugLog("Objects: cannot read the header of \"%s\"; left out of the index", name);
        return;
    }

    // The entry's start: what the load below needs to find the file.
    const uint32_t offset = s_Index.used;
    // Good until the next IndexReserve; it is worked out again from offset after the second one.
    uint8_t* entry = s_Index.pBlock + offset;
    std::memcpy(entry, &header, sizeof header);
    StoreLe32(entry + kEntryDataSize, 0);
    StoreLe16(entry + kEntryLength, 0);
    StoreLe16(entry + kEntryImageCount, 0);
    entry[kEntryFolder] = static_cast<uint8_t>(folder);
    std::memcpy(entry + kEntryFileName, name, nameLength + 1);

    // In this mode StoreInSlot runs the type's load handler right away, and WaterLoad does not
    // change the world's water.
    g_ObjectLoad.indexMode = true;
    g_ObjectLoad.pDependencies = s_aDependencies;
    s_aDependencies[0] = 0;
    s_aDependencies[1] = 0;
    g_ObjectLoad.rideSummary = 0;
    // Stands as the name if the load handler sets none, so the previous object's name cannot leak
    // into this entry.
    SetObjectName(kObjectTextNoPlugin);
    // Asks for the first free slot. StoreInSlot writes the slot it chose back into this field,
    // from where it is read below.
    g_ObjectLoad.requestedSlot = -1;
    g_ObjectLoad.errorCode = 0;
    // The file being added is the one loaded, even when an earlier entry
    // carries a matching header.
    ObjectIndexEntryView view = {};
    // dataSize stays 0 in this view, so LoadFromEntry allows the largest object. The header just
    // read serves as the wanted one.
    view.header = &header;
    view.folder = static_cast<uint8_t>(folder);
    view.fileName = name;
    uint8_t* data = nullptr;
    uint32_t length = 0;
    ObjectHeader fileHeader;
    // StoreInSlot runs only if there is data, and from then on the block is its responsibility,
    // even if it fails.
    const bool loaded = LoadFromEntry(view, header, &data, &length, &fileHeader) == 0 &&
                        StoreInSlot(fileHeader, data, length);
    // Switched off before the result is looked at, so no return below leaves index mode on.
    g_ObjectLoad.indexMode = false;
    g_ObjectLoad.pDependencies = nullptr;
    if (!loaded) {
        DebugLog("Objects: \"%s\" did not load; left out of the index", name);
        return;
    }
    const int type = ObjectHeaderType(fileHeader);
    const int slot = g_ObjectLoad.requestedSlot;

    if (header.flags & 0x80) {
        if (s_Index.builtinCount >= kObjectBuiltinMax) {
            DebugLog("Objects: more than %d objects of the game's own set; \"%s\" left out", kObjectBuiltinMax, name);
            // The object already occupies a slot, so each way out after the load has to unload it.
            ObjectSlotUnload(type, slot);
            return;
        }
        s_Index.builtinCount++;
    }

    DisplayName display;
    display.text[0] = '\0';
    // Bytes 12 to 14 are looked through for the first one that is not 0xFF, provided bit 0x10 of
    // byte 9 is clear. FF 05 FF picks text kTextRideTypeNameFirst + 5, and the display name
    // becomes that text followed by the object's name in brackets.
    if (type == kObjectTypeRide && length > 14 && !(data[9] & 0x10)) {
        for (int i = 12; i <= 14; i++) {
            if (data[i] != 0xFF) {
                char rideTypeName[kObjectNameTextMax];
                TextFormat(static_cast<uint16_t>(kTextRideTypeNameFirst + data[i]), rideTypeName, sizeof rideTypeName,
                           nullptr);
                display.AppendGameText(rideTypeName);
                display.Append(" (");
                display.AppendGameText(s_szObjectName);
                display.Append(")");
                break;
            }
        }
    }
    // For other types, and for rides where no type name was found, the object's name stands alone.
    if (display.length == 0)
        display.AppendGameText(s_szObjectName);

    // Together the two counts never exceed kObjectDependencyMax. If the required ones reach the
    // maximum, no member is kept, so what is copied below is one unbroken run from the start of
    // the buffer.
    const uint8_t requiredCount = std::min<uint8_t>(s_aDependencies[0], kObjectDependencyMax);
    const uint8_t memberCount = std::min<uint8_t>(s_aDependencies[1], static_cast<uint8_t>(kObjectDependencyMax - requiredCount));
    // Adds both terminators and the two count bytes, then rounds up. A 12-character file name and
    // a 10-character display name give 51, so 52; with one dependency the entry is 52 + 16 + 4 =
    // 72 bytes long.
    const uint32_t headers = (static_cast<uint32_t>(kEntryFileName + nameLength + 1 + display.length + 1 + 2) + 3) & ~3u;
    const uint32_t entryLength = headers + 16 * (requiredCount + memberCount) + 4;
    if (!IndexReserve(entryLength)) {
        DebugLog("Objects: no room in the index for \"%s\"", name);
        ObjectSlotUnload(type, slot);
        return;
    }
    // The reserve above may have moved the block. The start of the entry written before the load
    // is still there, since used has not changed.
    entry = s_Index.pBlock + offset;
    // A later load takes this size as the limit for decoding.
    StoreLe32(entry + kEntryDataSize, length);
    uint8_t* at = entry + kEntryFileName + nameLength + 1;
    std::memcpy(at, display.text, display.length + 1);
    at += display.length + 1;
    *at++ = requiredCount;
    *at++ = memberCount;
    // Padding is zeroed so that the cache file holds no leftover memory.
    while (static_cast<uint32_t>(at - entry) < headers)
        *at++ = 0;
    std::memcpy(at, s_aDependencies + 2, 16 * (requiredCount + memberCount));
    at += 16 * (requiredCount + memberCount);
    StoreLe32(at, g_ObjectLoad.rideSummary);
    StoreLe16(entry + kEntryLength, static_cast<uint16_t>(entryLength));
    StoreLe16(entry + kEntryImageCount, static_cast<uint16_t>(std::min<uint32_t>(g_ObjectLoad.lastImageCount, 0xFFFF)));

    // The object was loaded just to be described. data must not be touched after this line.
    ObjectSlotUnload(type, slot);
    s_Index.used += entryLength;
    s_Index.count++;
}

// ---- 6. Loading ------------------------------------------------------------------------------

namespace {

// Decodes the object data chunk at the stream's position, at most capacity
// bytes, into a memory manager block of exactly its length; null when the
// chunk cannot be read (length 0) or no block is free (length set). The
// decoding goes through one work block kept for every load, so that an object
// of a few kilobytes costs a block of its size, not of the largest an object
// may be.
uint8_t* ReadObjectData(CoreFileStream* stream, uint32_t capacity, uint32_t* length)
{
    // Shared by all loads and overwritten by the next one, which is why the result is copied to a
    // block of its own. The function must not be entered twice at the same time.
    static uint8_t s_aWork[kObjectDataMax];
    *length = ParkChunkReadWhole(stream, s_aWork, std::min(capacity, kObjectDataMax));
    if (*length == 0 || g_pMemoryManager == nullptr)
        return nullptr;
    uint8_t* block = static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(*length)));
    if (block != nullptr)
        std::memcpy(block, s_aWork, *length);
    return block;
}

// Reads and checks an entry's file: 0 with the data, else -1 or -2.
int LoadFromEntry(const ObjectIndexEntryView& view, const ObjectHeader& wanted, uint8_t** data, uint32_t* length,
                  ObjectHeader* header)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    const HeaderNameText name = HeaderName(wanted);
    CoreFileStream* stream = FileOpenRead(fs, view.fileName, view.folder, 1);
    if (stream == nullptr) {
        DebugLog("Objects: cannot open \"%s\" for %s", view.fileName, name.c_str());
        return -1;
    }
    // The index may be older than the file, so the header is compared again with the one asked
    // for.
    if (FileRead(fs, stream, sizeof(ObjectHeader), header) != sizeof(ObjectHeader) ||
        !ObjectHeaderMatches(*header, wanted)) {
        FileClose(fs, stream);
        DebugLog("Objects: \"%s\" does not hold %s", view.fileName, name.c_str());
        return -1;
    }
    // The indexed size limits the decoding if it is usable: 3,000 allows at most 3,000 bytes. A
    // size of 0, or one above kObjectDataMax, allows kObjectDataMax.
    const uint32_t capacity = view.dataSize != 0 && view.dataSize <= kObjectDataMax ? view.dataSize : kObjectDataMax;
    uint32_t decoded = 0;
    uint8_t* block = ReadObjectData(stream, capacity, &decoded);
    // Closed before the outcome is judged, so the returns below need not care about the stream.
    FileClose(fs, stream);
    if (block == nullptr) {
        if (decoded == 0)
            DebugLog("Objects: %s in \"%s\" has no readable data", name.c_str(), view.fileName);
        else
            DebugLog("Objects: no memory to load %s", name.c_str());
        return -1;
    }
    // The return value separates two kinds of failure. -1 means that the file was not found, did
    // not match or could not be read; -2 means that it holds the object but its data is not
    // acceptable.
    if (!ObjectChecksumIsValid(*header, block, decoded)) {
        g_pMemoryManager->Free(block);
        DebugLog("Objects: %s in \"%s\" has a wrong checksum", name.c_str(), view.fileName);
        return -2;
    }
    // The type's load handler casts and fixes up the data later, so nothing leaves this function
    // without the layout check. On success the caller owns the block.
    if (!ObjectTypeValidate(block, decoded, ObjectHeaderType(*header))) {
        g_pMemoryManager->Free(block);
        DebugLog("Objects: %s in \"%s\" is refused: its data is damaged or of an unsupported type", name.c_str(),
                 view.fileName);
        return -2;
    }
    *data = block;
    *length = decoded;
    return 0;
}

// Puts checked data into the requested (or first free) slot; the block passes
// to the slot, or is freed on failure (error -1).
bool StoreInSlot(const ObjectHeader& header, uint8_t* data, uint32_t length)
{
    const HeaderNameText name = HeaderName(header);
    const int type = ObjectHeaderType(header);
    // Ownership came with the call, so this early refusal has to free the data as well.
    if (g_ObjectLoad.imageCounter >= kSpriteObjectImageLimit) {
        g_pMemoryManager->Free(data);
        g_ObjectLoad.errorCode = -1;
        DebugLog("Objects: the image list is full; %s is not loaded", name.c_str());
        return false;
    }
    int slot = g_ObjectLoad.requestedSlot;
    if (slot == -1)
        slot = ObjectFirstFreeSlot(type);
    // A slot in use is refused, not replaced. If no slot was free, the same test catches the
    // invalid number.
    if (!ObjectSlotIsValid(type, slot) || ObjectSlotData(type, slot) != nullptr) {
        g_pMemoryManager->Free(data);
        g_ObjectLoad.errorCode = -1;
        if (g_ObjectLoad.requestedSlot == -1)
            DebugLog("Objects: no free slot for %s", name.c_str());
        else
            DebugLog("Objects: slot %d cannot take %s", g_ObjectLoad.requestedSlot, name.c_str());
        return false;
    }
    // The chosen slot is reported back here. A caller that wants another free slot next time has
    // to set -1 again.
    g_ObjectLoad.requestedSlot = slot;
    ObjectSlotStore(type, slot, header, data, length);
    g_ObjectLoad.pLastData = data;
    g_ObjectLoad.lastImageCount = 0;
    // Outside index mode the data is stored as it was read, and the image count stays 0.
    if (g_ObjectLoad.indexMode) {
        const uint32_t before = g_ObjectLoad.imageCounter;
        ObjectTypeLoad(data, length, type, slot);
        // The difference in the image counter is what the load handler added; images left out for
        // lack of room are not in it.
        g_ObjectLoad.lastImageCount = g_ObjectLoad.imageCounter - before;
    }
    return true;
}

} // namespace

// Looks up the index, reads and checks the file, then puts the data into requestedSlot. After
// false, errorCode and errorName say what went wrong; errorName is set on success too.
bool ObjectLoad(const ObjectHeader& wanted)
{
    g_ObjectLoad.errorCode = 0;
    std::memcpy(g_ObjectLoad.errorName, wanted.name, kObjectNameLength);
    g_ObjectLoad.errorName[kObjectNameLength] = '\0';
    ObjectIndexEntryView view;
    if (!ObjectIndexEntryRead(ObjectIndexFind(wanted), &view)) {
        g_ObjectLoad.errorCode = -1;
        DebugLog("Objects: %s is not in the index", HeaderName(wanted).c_str());
        return false;
    }
    uint8_t* data = nullptr;
    uint32_t length = 0;
    ObjectHeader header;
    // -1 or -2 is passed on as it is. No block is handed over in those cases, so there is nothing
    // to free.
    g_ObjectLoad.errorCode = LoadFromEntry(view, wanted, &data, &length, &header);
    if (g_ObjectLoad.errorCode != 0)
        return false;
    return StoreInSlot(header, data, length);
}

namespace {

// Reads and checks the file an entry names, then frees what it read: 0 when sound.
int CheckEntry(const ObjectIndexEntryView& view, const ObjectHeader& wanted)
{
    uint8_t* data = nullptr;
    uint32_t length = 0;
    ObjectHeader header;
    const int result = LoadFromEntry(view, wanted, &data, &length, &header);
    // LoadFromEntry hands over a block only with result 0; on other results it has freed its own.
    if (result == 0)
        g_pMemoryManager->Free(data);
    return result;
}

} // namespace

// Answers whether a load of wanted could work: 0 if so, -1 if no file holds the object, -2 if a
// file holds it but does not pass the checks.
int ObjectCheckLoadable(const ObjectHeader& wanted, const ObjectHeader* packed, int packedCount)
{
    std::memcpy(g_ObjectLoad.errorName, wanted.name, kObjectNameLength);
    g_ObjectLoad.errorName[kObjectNameLength] = '\0';
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (fs == nullptr || g_pMemoryManager == nullptr)
        return -1;
    // The file the index names is the one a load reads. When it is gone the
    // index is out of date and the load rebuilds it first: then, as for an
    // object the index lacks, whatever the folders hold is what counts.
    ObjectIndexEntryView view;
    if (ObjectIndexEntryRead(ObjectIndexFind(wanted), &view)) {
        if (CheckEntry(view, wanted) == 0)
            return 0;
        // The file is there but bad. A load would read this very file, so neither a packed copy
        // nor another file can help.
        if (FileExists(fs, view.fileName, view.folder) != 0)
            return -2;
    }
    // A matching header is enough here; the packed object's data is not looked at.
    for (int i = 0; i < packedCount; ++i)
        if (ObjectHeaderMatches(packed[i], wanted))
            return 0;
    // Turns to -2 at the first file that has the right header but bad data. The search still goes
    // on, and a sound copy found later gives 0.
    int result = -1;
    // Opens each listed file to read its header, so this is the slow path, reached only if the
    // index did not settle the matter.
    for (const ListedFile& file : ListObjectFiles()) {
        CoreFileStream* stream = FileOpenRead(fs, file.name, file.folder, 1);
        ObjectHeader header;
        const bool holds = stream != nullptr && FileRead(fs, stream, sizeof header, &header) == sizeof header &&
                           ObjectHeaderMatches(header, wanted);
        FileClose(fs, stream);
        if (!holds)
            continue;
        // The size in this fresh view is 0, which allows the full object size. Its pointers lead
        // to locals and must not outlive this pass.
        view = {};
        view.header = &header;
        view.folder = file.folder;
        view.fileName = file.name;
        if (CheckEntry(view, wanted) == 0)
            return 0;
        result = -2;
    }
    if (result == -1)
        DebugLog("Objects: no object file holds %s", HeaderName(wanted).c_str());
    return result;
}

namespace {

// A preview's texts borrow the ids of slot 0 of its type. What those ids held
// (the texts of a loaded object) is kept here and put back when the preview
// is freed, so a preview never renames the park's own objects.
struct BorrowedText {
    uint16_t id;
    // Tells an id that had no text from one whose text was empty, since the two are given back
    // differently.
    bool set;
    std::vector<char> text;
};
std::vector<BorrowedText> s_BorrowedTexts;

// Has to run before the preview's load handler, which overwrites the texts of these ids.
void BorrowTexts(int type)
{
    s_BorrowedTexts.clear();
    if (type < 0 || type >= kObjectTypeCount)
        return;
    for (int s = 0; s < kObjectStringCounts[type]; s++) {
        BorrowedText borrowed = {ObjectStringId(type, 0, s), false, {}};
        if (const char* text = TextGetString(borrowed.id, nullptr)) {
            borrowed.set = true;
            // Copied with its terminator, because the stored text is about to be replaced.
            borrowed.text.assign(text, text + std::strlen(text) + 1);
        }
        s_BorrowedTexts.push_back(std::move(borrowed));
    }
}

// Ids that held a text get it back; the others are freed, so that no preview text stays behind.
// The list is empty afterwards, and a second call changes nothing.
void ReturnTexts()
{
    for (const BorrowedText& borrowed : s_BorrowedTexts) {
        if (borrowed.set)
            TextSetObjectString(borrowed.id, borrowed.text.data());
        else
            ObjectStringFree(borrowed.id);
    }
    s_BorrowedTexts.clear();
}

} // namespace

// Loads an object outside the slots, for a preview. It gets its own range of image numbers and the
// borrowed text ids of slot 0, and stays until ObjectTemporaryFree or the next preview.
bool ObjectLoadTemporary(const ObjectHeader& wanted)
{
    // The old preview has to go first. Otherwise BorrowTexts would save its texts as if they were
    // the originals, and the real ones would be lost.
    ObjectTemporaryFree();
    ObjectIndexEntryView view;
    if (!ObjectIndexEntryRead(ObjectIndexFind(wanted), &view))
        return false;
    uint8_t* data = nullptr;
    uint32_t length = 0;
    ObjectHeader header;
    if (LoadFromEntry(view, wanted, &data, &length, &header) != 0)
        return false;
    // The block belongs to g_ObjectTemporary from here on and is not in any slot.
    g_ObjectTemporary.pData = data;
    g_ObjectTemporary.length = length;
    g_ObjectTemporary.header = header;

    // The load handler works on the shared counter, limit and mode. They are put back below, so
    // later objects continue with their image numbers as if the preview had not happened.
    const uint32_t savedCounter = g_ObjectLoad.imageCounter;
    const uint32_t savedLimit = g_ObjectLoad.imageLimit;
    const bool savedIndexMode = g_ObjectLoad.indexMode;
    g_ObjectLoad.imageCounter = kSpritePreviewImageBase;
    g_ObjectLoad.imageLimit = kSpriteObjectImageBase; // a preview never reaches the loaded objects' images
    g_ObjectLoad.indexMode = true;
    BorrowTexts(ObjectHeaderType(header));
    ObjectTypeLoad(data, length, ObjectHeaderType(header), 0);
    // The number of images the preview placed; ObjectTemporaryFree clears exactly that range.
    g_ObjectTemporary.imageCount = g_ObjectLoad.imageCounter - kSpritePreviewImageBase;
    g_ObjectLoad.imageCounter = savedCounter;
    g_ObjectLoad.imageLimit = savedLimit;
    g_ObjectLoad.indexMode = savedIndexMode;
    return true;
}

// Undoes the preview by hand rather than through the type's unload handler. With no preview
// present the image range is empty, the block null and the text list normally empty.
void ObjectTemporaryFree()
{
    // Comes before the block is freed, because the images were placed from pointers into that
    // block.
    g_DrawSeam.clearImages(kSpritePreviewImageBase, kSpritePreviewImageBase + g_ObjectTemporary.imageCount);
    FreeBlock(g_ObjectTemporary.pData);
    g_ObjectTemporary = {};
    ReturnTexts();
}

// Checks a single file in the documents folder: 0 if it is sound, -1 if it cannot be read or has a
// wrong checksum, -2 if it is a user object that the index already has. The type's layout is not
// tested here.
int ObjectFileCheck(const char* fileName)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (fs == nullptr || g_pMemoryManager == nullptr)
        return -1;
    CoreFileStream* stream = FileOpenRead(fs, fileName, CoreFolderDocuments, 1);
    if (stream == nullptr)
        return -1;
    ObjectHeader header;
    if (FileRead(fs, stream, sizeof header, &header) != sizeof header) {
        FileClose(fs, stream);
        DebugLog("Objects: \"%s\" is too short for an object file", fileName);
        return -1;
    }
    uint32_t decoded = 0;
    uint8_t* block = ReadObjectData(stream, kObjectDataMax, &decoded);
    FileClose(fs, stream);
    int result = 0;
    if (block == nullptr || !ObjectChecksumIsValid(header, block, decoded)) {
        DebugLog("Objects: \"%s\" is not a sound object file", fileName);
        result = -1;
    } else if (ObjectHeaderSourceGroup(header) == kObjectSourceGroupUser && ObjectIndexFind(header) != nullptr) {
        result = -2;
    }
    g_pMemoryManager->Free(block);
    return result;
}

// ---- 7. Packed objects ---------------------------------------------------------------------------

bool ObjectPackedFileName(const ObjectHeader& header, char* buffer, size_t capacity)
{
    // Only letters, digits and "_" reach the name, so it stays one plain
    // entry of the documents folder whatever the park file holds.
    auto clean = [](char c) -> char {
        if (c >= 'A' && c <= 'Z')
            return static_cast<char>(c + ('a' - 'A'));
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            return c;
        return '_';
    };
    CoreFileSystem* fs = g_pCoreFileSystem;
    char simple[kObjectNameLength + 1];
    int length = 0;
    // The name ends at its first space: "TREE 01" gives "tree". A header whose name starts with a
    // space goes straight to the numbered names.
    while (length < kObjectNameLength && header.name[length] != ' ') {
        simple[length] = clean(header.name[length]);
        length++;
    }
    simple[length] = '\0';
    if (length > 0) {
        std::snprintf(buffer, capacity, "%s.%s", simple, kObjectFileExtension);
        // FileExists returns 0 for a name that is still free, and this first choice is taken.
        if (FileExists(fs, buffer, CoreFolderDocuments2) == 0)
            return true;
    }
    // Otherwise four characters and a four-digit number are tried. "AB" is filled up to "ab__",
    // giving ab__0000, ab__0001 and so on up to 9999.
    char prefix[5];
    for (int i = 0; i < 4; i++)
        prefix[i] = header.name[i] == ' ' ? '_' : clean(header.name[i]);
    prefix[4] = '\0';
    for (int n = 0; n <= 9999; n++) {
        std::snprintf(buffer, capacity, "%s%04d.%s", prefix, n, kObjectFileExtension);
        if (FileExists(fs, buffer, CoreFolderDocuments2) == 0)
            return true;
    }
    // The buffer still holds the last name tried, which is taken, so it must not be used after
    // false.
    return false;
}

namespace {

// Writes the header and the data as a new object file in folder 2.
bool WriteObjectFile(const ObjectHeader& header, const uint8_t* data, uint32_t length)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    char name[32];
    if (!ObjectPackedFileName(header, name, sizeof name)) {
        DebugLog("Objects: no free file name for the packed object %s", HeaderName(header).c_str());
        return false;
    }
    char temporary[40];
    // The data goes to a temporary name first, so that a failed write leaves no half-finished
    // object file under the real one.
    std::snprintf(temporary, sizeof temporary, "%s.tmp", name);
    CoreFileStream* stream = FileOpenTemporary(fs, temporary, CoreFolderDocuments2);
    if (stream == nullptr) {
        DebugLogWarning("Objects: cannot write \"%s\"", name);
        return false;
    }
    bool written = false;
    {
        ParkChunkStateGuard guard; // the state belongs to the park file being read
        g_ParkChunk.stream = stream;
        g_ParkChunk.encoding = kObjectPackEncodings[ObjectHeaderType(header)];
        // A plain header followed by the data as one chunk, which is the arrangement LoadFromEntry
        // reads.
        written = FileWrite(fs, stream, sizeof header, &header) == sizeof header && ParkChunkWrite(data, length) != 0;
    }
    if (FileCloseAndReplace(fs, stream, written, temporary, name, CoreFolderDocuments2, false) != 0) {
        DebugLogWarning("Objects: cannot write \"%s\"", name);
        return false;
    }
    return true;
}

} // namespace

// Reads the packed object at the stream's position and checks its checksum and layout without
// installing it. The stream moves on past what was read, and the block is freed either way.
bool ObjectPackedCheck(ObjectHeader* header)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = g_ParkChunk.stream;
    if (fs == nullptr || stream == nullptr || g_pMemoryManager == nullptr)
        return false;
    if (FileRead(fs, stream, sizeof *header, header) != sizeof *header)
        return false;
    uint32_t decoded = 0;
    uint8_t* block = ReadObjectData(stream, kObjectDataMax, &decoded);
    if (block == nullptr)
        return false;
    const bool sound = ObjectChecksumIsValid(*header, block, decoded) &&
                       ObjectTypeValidate(block, decoded, ObjectHeaderType(*header));
    g_pMemoryManager->Free(block);
    if (!sound)
        DebugLog("Objects: the packed object %s is damaged", HeaderName(*header).c_str());
    return sound;
}

// Reads one packed object from the park file and writes it out as an object file if the index
// lacks it. True means that a new file was written. False also covers an object already known, so
// it is not an error in itself. The index is not extended here.
bool ObjectInstallFromPark()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = g_ParkChunk.stream;
    if (fs == nullptr || stream == nullptr || g_pMemoryManager == nullptr)
        return false;
    // Empties the slots, so that a free one for this object's type can be found below.
    ObjectsUnloadAll();
    ObjectHeader header;
    if (FileRead(fs, stream, sizeof header, &header) != sizeof header) {
        DebugLog("Objects: a packed object's header is cut short");
        return false;
    }
    // The chunk is read whole either way, which keeps the park file's reader in step.
    uint32_t decoded = 0;
    uint8_t* block = ReadObjectData(stream, kObjectDataMax, &decoded);
    if (block == nullptr)
        return false;

    const int type = ObjectHeaderType(header);
    bool written = false;
    if (!ObjectChecksumIsValid(header, block, decoded) || !ObjectTypeValidate(block, decoded, type) ||
        g_ObjectLoad.imageCounter >= kSpriteObjectImageLimit) {
        DebugLog("Objects: the packed object %s is damaged; not installed", HeaderName(header).c_str());
        g_pMemoryManager->Free(block);
    } else {
        const int slot = ObjectFirstFreeSlot(type);
        // Once stored, the block belongs to the slot, though it can still be read for writing the
        // file.
        if (slot >= 0)
            ObjectSlotStore(type, slot, header, block, decoded);
        if (ObjectIndexFind(header) == nullptr)
            written = WriteObjectFile(header, block, decoded);
        // No slot took the block, so it is freed here. This must wait until WriteObjectFile has
        // used it.
        if (slot < 0)
            g_pMemoryManager->Free(block);
    }
    // Empties the slots again, including the one that holds this object, so nothing stays loaded
    // from the installation.
    ObjectsUnloadAll();
    return written;
}
