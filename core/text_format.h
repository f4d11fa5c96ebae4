// Text formatting: expands a text id with its format codes and arguments.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint16_t kTextIdListCaption = 2414; // caption of an emptied pick list

struct TextFormatArgs;

// Formats text id into buffer (capacity bytes including the terminator);
// null args use the shared argument record. Always terminates the buffer.
void TextFormatToBuffer(char* buffer, size_t capacity, uint16_t textId, const TextFormatArgs* args);
