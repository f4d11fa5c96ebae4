// Text formatting. Texts arrive with the language module; until then every
// id formats to the empty text.
#include "core/text_format.h"

void TextFormatToBuffer(char* buffer, size_t capacity, uint16_t, const TextFormatArgs*)
{
    if (buffer != nullptr && capacity > 0)
        buffer[0] = '\0';
}
