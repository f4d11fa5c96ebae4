// Stand-in until the language module exists: English.
#include "core/text.h"

int LanguageGet() { return 0; }

void UserStringFree(uint16_t) {}
