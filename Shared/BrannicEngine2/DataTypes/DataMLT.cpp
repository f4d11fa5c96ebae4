// DataMLT: loading a text table and looking texts up by key hash.
#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"

#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"

const char MLTLanguageCode[kMLTLanguageCount][9] = {"", "", "US", "EN", "FR", "IT", "DE", "ES", "NL"};

DataMLT::DataMLT()
{
    m_iKind = kDataKindMLT;
}

uint64_t DataMLT::HashKey(const char* key)
{
    uint64_t h = 0;
    if (key == nullptr)
        return 0;
    for (const char* p = key; *p != '\0'; ++p) {
        // Each byte counts as a signed value, sign-extended to 64 bits.
        const auto byte = static_cast<uint64_t>(static_cast<int64_t>(static_cast<signed char>(*p)));
        h = ((h << 5) | ((h >> 27) & 0x1F)) ^ byte;
    }
    return h;
}

bool DataMLT::Load(const char* name, const char* extension, int language)
{
    if (name == nullptr || extension == nullptr || g_pEngine == nullptr)
        return false;
    const char* code = language >= 0 && language < kMLTLanguageCount ? MLTLanguageCode[language] : "";
    const std::string resource = std::string(name) + "_" + code;
    SetFileName((std::string(name) + "." + extension).c_str());
    const int size = g_pEngine->GetResourceFileSize(resource.c_str(), extension);
    if (size <= 0) {
        DebugLog("DataMLT: File is empty!");
        return false;
    }
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    int length = size;
    g_pEngine->FileLoadResource(buffer.data(), &length, resource.c_str(), extension);
    if (length <= 0) {
        DebugLog("DataMLT: Error, can't open file!");
        return false;
    }
    m_iLanguage = language;
    if (!Parse(buffer.data(), static_cast<size_t>(length))) {
        DebugLog("MLT Loading language %s FAILED", code);
        return false;
    }
    return true;
}

bool DataMLT::Parse(const char* bytes, size_t size)
{
    // Every field is kept whole, one-character texts included, and a last
    // line without a line break still counts.
    int field = 0;
    uint64_t hash = 0;
    std::string text;
    auto endField = [&](char terminator) {
        if (field == 0)
            hash = HashKey(text.c_str());
        else if (field == 1 && !text.empty())
            m_Texts.emplace(hash, text); // the first text of a hash wins
        field = terminator == '\n' ? 0 : field + 1;
        text.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '|' || c == '\r')
            endField(c);
        else
            text.push_back(c);
    }
    if (!text.empty())
        endField('\n');
    return m_Texts.size() > 1;
}

const char* DataMLT::GetText(const char* key)
{
    if (key == nullptr || key[0] == '\0')
        return "";
    const uint64_t hash = HashKey(key);
    auto found = m_Texts.find(hash);
    if (found == m_Texts.end()) {
        // Kept with the key as its text: it is logged once, and a screen
        // shows the key, so that the missing text is seen and mended.
        DebugLog("Missing MLT! - %s", key);
        found = m_Texts.emplace(hash, std::string(key)).first;
    }
    m_sLastResult = found->second;
    return m_sLastResult.c_str();
}
