// Shared set-up of the engine readers' fuzz targets: no log output, and the
// input read as an XML document.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/DebugLog.h"

// Silences the log once per process (a line per damaged input would drown
// the fuzzer's own output).
inline void FuzzEngineQuiet()
{
    static const bool s_Quiet = (DebugLogSetSink([](const char*, void*) {}, nullptr), true);
    (void)s_Quiet;
}

// Parses the bytes as XML; false when TinyXML refuses them.
inline bool FuzzParseXML(const uint8_t* data, size_t size, TiXmlDocument& document)
{
    FuzzEngineQuiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    document.Parse(text.c_str());
    return !document.Error();
}
