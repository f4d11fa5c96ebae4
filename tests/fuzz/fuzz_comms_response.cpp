// Feeds arbitrary bytes to the comms client's response parser as a reply
// whose first line is its content type and whose rest arrives in chunks of a
// size the input chooses, and checks what it hands on: parts numbered from 0
// in order, each begun before its data and completed once, and the same
// parts whatever the chunks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/CommsMultipart.h"

namespace {

class Checker : public CommsPartSink {
public:
    std::string seen;   // begin, data and completion marks, for comparing two chunkings

    void OnPartBegin(int part, const CommsPartHeaders&) override
    {
        if (part != m_iNext || m_bOpen)
            std::abort();
        m_bOpen = true;
        seen += "<" + std::to_string(part);
    }
    void OnPartData(int part, const CommsPartHeaders&, const uint8_t* data, size_t length) override
    {
        if (!m_bOpen || part != m_iNext || length == 0)
            std::abort();
        seen.append(reinterpret_cast<const char*>(data), length);
    }
    void OnPartCompleted(int part, const CommsPartHeaders&, const std::string&) override
    {
        if (!m_bOpen || part != m_iNext)
            std::abort();
        m_bOpen = false;
        ++m_iNext;
        seen += ">";
    }

private:
    int m_iNext = 0;
    bool m_bOpen = false;
};

std::string Parse(const std::string& type, const std::string& body, size_t chunk)
{
    CommsMimeParser parser;
    parser.Begin(type);
    Checker checker;
    for (size_t at = 0; at < body.size(); at += chunk)
        parser.Feed(reinterpret_cast<const uint8_t*>(body.data()) + at, std::min(chunk, body.size() - at), checker);
    return checker.seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t chunk = 1 + data[0] % 16;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t newline = text.find('\n');
    const std::string type = newline == std::string::npos ? text : text.substr(0, newline);
    const std::string body = newline == std::string::npos ? std::string() : text.substr(newline + 1);
    if (Parse(type, body, chunk) != Parse(type, body, body.size() + 1))
        std::abort();
    return 0;
}
