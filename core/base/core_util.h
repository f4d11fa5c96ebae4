// Small services the whole core shares: pick lists, number-picker ranges,
// bit search, 8-byte names, file names and time.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kListModelCapacity = 64;

struct ListModelEntry {
    char text[64];
    uint32_t value;
    uint8_t flag;
    uint8_t spare[3];
};
static_assert(sizeof(ListModelEntry) == 72);

// A pick list that a screen shows.
struct ListModel {
    uint8_t count;
    uint8_t selected;
    uint8_t spare[2];
    ListModelEntry entries[kListModelCapacity];
    char caption[64];
};

// A number picker's value with its range and step.
struct ValueRange {
    int32_t current;
    int32_t minimum;
    int32_t maximum;
    int32_t step;
    uint8_t flag;
};

struct TextFormatArgs;

void ListModelClear(ListModel& list);   // caption = text 2414
void ListModelAddText(ListModel& list, const char* text, uint32_t value);
void ListModelAddStringId(ListModel& list, uint16_t stringId, const TextFormatArgs* args, uint32_t value);
void ListModelSelectByValue(ListModel& list, uint32_t value);

void ValueRangeInit(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step);

// 0 for a zero word (index untouched), else 1 with the lowest set bit's number.
int BitFindLowest(int* index, uint32_t word);

int Bytes8Equal(const void* a, const void* b);

// Keeps ASCII letters, digits, the blank and & ' ( ) - _; any other byte, and
// any whole multi-byte character, becomes one "_". Reads at most 64 bytes of
// the text; the output is always terminated within capacity.
void FileNameSanitise(char* buffer, size_t capacity, const char* text);
// Whether a file name has nothing but blanks and dots before its extension
// (the part after its last "."): "", " .sv6", "..sv6". A list shows no name
// for such a file, and a player could not tell it from another.
bool FileNameIsBlank(const char* name);

int64_t TimeNow();                       // seconds since the epoch
void LocalDateGet(int* day, int* month); // day of month, month 1-12
