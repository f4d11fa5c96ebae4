// The language of the texts and of the unit defaults.
#pragma once

int LanguageGet(); // the language number in use (0 English until one is set)
