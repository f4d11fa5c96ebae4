// Text formatting: expands a text id with its format codes and arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr uint16_t kTextIdListCaption = 2414; // caption of an emptied pick list

// The argument record the format codes read in order, little-endian.
constexpr size_t kTextFormatArgsSize = 64;
struct TextFormatArgs {
    uint8_t bytes[kTextFormatArgsSize];
};
extern TextFormatArgs g_aTextArgs; // the core's shared record

inline void TextArgsSetInt32(TextFormatArgs& args, size_t offset, int32_t value)
{
    std::memcpy(args.bytes + offset, &value, sizeof value);
}

// Formats text id into buffer (capacity bytes including the terminator);
// null args use the shared argument record. Always terminates the buffer.
void TextFormatToBuffer(char* buffer, size_t capacity, uint16_t textId, const TextFormatArgs* args);

// The title, a line break and the message into buffer; 0xFFFF stands for
// none (a missing title gives the message alone). The line break and the
// message come only while at least 3 bytes remain.
void TextFormatTitleAndMessage(uint16_t titleId, uint16_t messageId, char* buffer, size_t capacity);
