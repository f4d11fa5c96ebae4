// Language files, the texts of the current language and the names of people.
#pragma once

int LanguageGet(); // the language number in use (0 English until one is set)
