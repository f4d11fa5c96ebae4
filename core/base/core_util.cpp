// Pick lists, ranges, bit search, file names and time.
#include "core/base/core_util.h"

#include <cstring>
#include <ctime>

#include "core/text/text_format.h"

// Old entries stay in memory past count, so readers must stop at count. A selected of 0 also means
// the first entry, so an empty list has to be told by count.
void ListModelClear(ListModel& list)
{
    list.count = 0;
    list.selected = 0;
    TextFormatToBuffer(list.caption, sizeof list.caption, kTextIdListCaption, nullptr);
}

namespace {
// Returns null once 64 entries are in, and both add functions then drop the new item silently. The
// entry's text is still stale here; the caller must fill it.
ListModelEntry* ListModelAppend(ListModel& list, uint32_t value)
{
    if (list.count >= kListModelCapacity)
        return nullptr;
    ListModelEntry& entry = list.entries[list.count++];
    entry.value = value;
    entry.flag = 0;
    return &entry;
}
} // namespace

void ListModelAddText(ListModel& list, const char* text, uint32_t value)
{
    if (ListModelEntry* entry = ListModelAppend(list, value)) {
        std::strncpy(entry->text, text != nullptr ? text : "", sizeof entry->text - 1);
        // strncpy writes no terminator when the text has 63 bytes or more.
        entry->text[sizeof entry->text - 1] = '\0';
    }
}

void ListModelAddStringId(ListModel& list, uint16_t stringId, const TextFormatArgs* args, uint32_t value)
{
    if (ListModelEntry* entry = ListModelAppend(list, value))
        TextFormatToBuffer(entry->text, sizeof entry->text, stringId, args);
}

// The first match wins with duplicate values; with no match the earlier selection stands.
void ListModelSelectByValue(ListModel& list, uint32_t value)
{
    for (int i = 0; i < list.count; ++i) {
        if (list.entries[i].value == value) {
            list.selected = static_cast<uint8_t>(i);
            return;
        }
    }
}

void ValueRangeInit(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step)
{
    // The initialiser follows the struct's field order, current first, unlike the parameters.
    // current is stored without clamping to the range.
    range = {current, minimum, maximum, step, 0};
}

int BitFindLowest(int* index, uint32_t word)
{
    // __builtin_ctz is undefined for zero. For 0x28 it gives 3.
    if (word == 0)
        return 0;
    *index = __builtin_ctz(word);
    return 1;
}

// Compares all 8 bytes, even past a zero byte, so both pointers need 8 readable bytes.
int Bytes8Equal(const void* a, const void* b)
{
    return std::memcmp(a, b, 8) == 0 ? 1 : 0;
}

namespace {
constexpr size_t kSanitiseInputMax = 64;

bool IsSanitiseKept(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '&'
           || c == '\'' || c == '(' || c == ')' || c == '-' || c == '_';
}
} // namespace

void FileNameSanitise(char* buffer, size_t capacity, const char* text)
{
    if (buffer == nullptr || capacity == 0)
        return;
    size_t out = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
    size_t consumed = 0;
    // The out + 1 test keeps one byte free for the terminator.
    while (consumed < kSanitiseInputMax && in[consumed] != 0 && out + 1 < capacity) {
        unsigned char c = in[consumed++];
        if (IsSanitiseKept(c)) {
            buffer[out++] = static_cast<char>(c);
            continue;
        }
        // A lead byte takes its continuation bytes with it: one "_" a character.
        size_t extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC0 && c < 0xE0 ? 1 : 0;
        // The bytes C3 A9 give one "_". A zero byte is no continuation byte, so a cut-off
        // character cannot run past the text's end.
        while (extra > 0 && consumed < kSanitiseInputMax && (in[consumed] & 0xC0) == 0x80) {
            ++consumed;
            --extra;
        }
        buffer[out++] = '_';
    }
    buffer[out] = '\0';
}

bool FileNameIsBlank(const char* name)
{
    if (name == nullptr)
        return true;
    const char* extension = std::strrchr(name, '.');
    // For "..sv6" the last dot is at index 1, so just the first dot is checked; without a dot the
    // whole name is.
    const size_t length = extension != nullptr ? static_cast<size_t>(extension - name) : std::strlen(name);
    for (size_t i = 0; i < length; ++i)
        if (name[i] != ' ' && name[i] != '.')
            return false;
    return true;
}

int64_t TimeNow()
{
    return static_cast<int64_t>(std::time(nullptr));
}

void LocalDateGet(int* day, int* month)
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local struct, not the static one that localtime shares between
    // callers.
    localtime_r(&now, &local);
    *day = local.tm_mday;
    *month = local.tm_mon + 1;
}
