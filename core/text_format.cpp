// Text formatting. Texts arrive with the language module; until then every
// id formats to the empty text.
#include "core/text_format.h"

// Both functions leave a terminated buffer whenever there is room for one byte. The title is
// written first and the message goes directly behind it in the same buffer.
TextFormatArgs g_aTextArgs;

void TextFormatToBuffer(char* buffer, size_t capacity, uint16_t, const TextFormatArgs*)
{
    if (buffer != nullptr && capacity > 0)
        buffer[0] = '\0';
}

void TextFormatTitleAndMessage(uint16_t titleId, uint16_t messageId, char* buffer, size_t capacity)
{
    constexpr uint16_t kNone = 0xFFFF;
    if (buffer == nullptr || capacity == 0)
        return;
    buffer[0] = '\0';
    if (titleId == kNone) {
        if (messageId != kNone)
            TextFormatToBuffer(buffer, capacity, messageId, nullptr);
        return;
    }
    TextFormatToBuffer(buffer, capacity, titleId, nullptr);
    if (messageId == kNone)
        return;
    size_t length = std::strlen(buffer);
    // The title's terminator keeps length below capacity, so this subtraction can't wrap. Three
    // bytes hold the line break, one message byte and the terminator.
    if (capacity - length < 3)
        return;
    buffer[length] = '\n';
    TextFormatToBuffer(buffer + length + 1, capacity - length - 1, messageId, nullptr);
}
