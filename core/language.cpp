// Stand-in until the language module exists: English.
#include "core/language.h"

int LanguageGet() { return 0; }
