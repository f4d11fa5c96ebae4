// A language text table: text keys such as "HUD_MAIN_PARK_RATING" to the
// text of one language, read from "<name>_<code>.mlt" (lines of key, "|"
// and text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "Shared/BrannicEngine2/DataTypes/DataBase.h"

// Language numbers: 0 = the device's language.
enum MLTLanguage : int32_t {
    kLanguageDevice = 0, kLanguageEnglishUS = 2, kLanguageEnglishUK = 3, kLanguageFrench = 4,
    kLanguageItalian = 5, kLanguageGerman = 6, kLanguageSpanish = 7, kLanguageDutch = 8,
};
constexpr int kMLTLanguageCount = 9;
extern const char MLTLanguageCode[kMLTLanguageCount][9];

class DataMLT : public DataBase {
public:
    DataMLT();

    bool Load(const char* name, const char* extension, int language);
    // Reads a table from its bytes (the whole file).
    bool Parse(const char* bytes, size_t size);
    // The text of the key, valid until the next lookup on this table; a
    // missing key is logged once and gives the empty text.
    const char* GetText(const char* key);
    const char* GetString(const char* key) { return GetText(key); }
    static uint64_t HashKey(const char* key);
    int GetLanguage() const { return m_iLanguage; }
    size_t GetTextCount() const { return m_Texts.size(); }

private:
    int32_t m_iLanguage = kLanguageEnglishUS;
    std::map<uint64_t, std::string> m_Texts;
    std::string m_sLastResult;
};
