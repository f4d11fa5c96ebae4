// Language files, the texts of the current language and the names of people.
#pragma once

#include <cstdint>

int LanguageGet(); // the language number in use (0 English until one is set)

void UserStringFree(uint16_t id); // empties the slot of ids 0x8000-0x8FFF; other ids are ignored
