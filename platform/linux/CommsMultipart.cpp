/*
 * Builds the body of a multipart form and takes a multipart response apart again. On the way out,
 * the form is assembled once to see which boundaries its contents rule out, then again with the
 * one chosen. On the way in, Begin takes the boundary from the response's content type and derives
 * the two markers and their fall-back tables, so it must come before Feed. Feed then walks the
 * bytes through a state machine that lasts across calls and reports to a sink. The header helpers
 * serve both the response's content type and the headers of its parts.
 */
#include "platform/linux/CommsMultipart.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Opens with CR LF because it directly follows a separator, which has no line end of its own; the
// closing blank line ends the part's headers.
constexpr const char* kXmlPartHeader =
    "\r\nContent-Disposition: form-data; name=\"XML\"\r\nContent-Type: application/xml; charset=UTF-8\r\n\r\n";
constexpr const char* kHeaderEnd = "\r\n\r\n";

struct MimeOfExtension {
    const char* extension;
    const char* type;
};

constexpr MimeOfExtension kMimeTypes[] = {
    {"gif", "image/gif"}, {"png", "image/png"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"txt", "text/plain"},
};

// Drops spaces and tabs inside the text as well as at its ends.
std::string WithoutBlanks(const std::string& text)
{
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != ' ' && c != '\t'; });
    return out;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameInAnyCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The text up to its first ";", without blanks.
std::string FirstPiece(const std::string& value) { return WithoutBlanks(value.substr(0, value.find(';'))); }

std::string LastComponent(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadFile(const std::string& path, std::string* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The longest proper prefix of marker[0..i] that is also its suffix, for
// each i: where a match falls back to when a byte breaks it.
std::vector<size_t> FallBacks(const std::string& marker)
{
    // For "abab" the table is 0, 0, 1, 2: after "aba" a mismatch still leaves "a" matched. The
    // first entry is always 0, so a broken match of one byte starts over.
    std::vector<size_t> fall(marker.size(), 0);
    for (size_t i = 1, k = 0; i < marker.size(); ++i) {
        while (k > 0 && marker[i] != marker[k])
            k = fall[k - 1];
        if (marker[i] == marker[k])
            ++k;
        fall[i] = k;
    }
    return fall;
}

} // namespace

const char* CommsMIMEType(const std::string& path)
{
    // A dot in a directory name does no harm: "dir.v1/file" gives the extension "v1/file", which
    // equals no row.
    const size_t dot = path.find_last_of('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    for (const MimeOfExtension& row : kMimeTypes)
        if (extension == row.extension)
            return row.type;
    return "application/octet-stream";
}

std::string CommsFindValueForField(const std::string& field, const std::string& text)
{
    size_t start = 0;
    // The last piece has no ";" after it, so end becomes text.size() and the next start lies one
    // past that, which ends the loop. An empty text makes one pass with an empty piece.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string piece = text.substr(start, end - start);
        const size_t equals = piece.find('=');
        if (equals != std::string::npos && SameInAnyCase(WithoutBlanks(piece.substr(0, equals)), field)) {
            std::string value = Trimmed(piece.substr(equals + 1));
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            return value;
        }
        start = end + 1;
    }
    return {};
}

bool CommsCollectsContent(const std::string& contentType)
{
    const std::string type = FirstPiece(contentType);
    return SameInAnyCase(type, "application/xml") || SameInAnyCase(type, "text/xml");
}

// Lines are cut at LF and lose any CR, so both line endings work; a line without a colon is
// skipped. "Content-Type: text/xml; charset=UTF-8" gives CONTENT_TYPE "text/xml" and
// CONTENT_TYPE_CHAR_SET "UTF-8". A known header sets all its keys, with "" for a field it lacks,
// and a repeated header overwrites the earlier values.
CommsPartHeaders CommsBuildDataDict(const std::string& headers, bool* collects)
{
    CommsPartHeaders dict;
    size_t start = 0;
    while (start < headers.size()) {
        size_t end = headers.find('\n', start);
        if (end == std::string::npos)
            end = headers.size();
        std::string line = headers.substr(start, end - start);
        start = end + 1;
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        // Only the first colon divides name from value, so a value may hold colons itself.
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = Trimmed(line.substr(0, colon));
        const std::string value = Trimmed(line.substr(colon + 1));
        if (SameInAnyCase(name, "Content-Disposition")) {
            dict["CONTENT_DISPOSITION"] = FirstPiece(value);
            dict["CONTENT_DISPOSITION_NAME"] = CommsFindValueForField("name", value);
            const std::string file = CommsFindValueForField("filename", value);
            dict["CONTENT_DISPOSITION_FILE_NAME"] = file;
            dict["FILE_NAME"] = file;
        } else if (SameInAnyCase(name, "Content-Type")) {
            dict["CONTENT_TYPE"] = FirstPiece(value);
            if (collects != nullptr)
                *collects = CommsCollectsContent(value);
            dict["CONTENT_TYPE_NAME"] = CommsFindValueForField("name", value);
            dict["CONTENT_TYPE_CHAR_SET"] = CommsFindValueForField("charset", value);
        }
    }
    return dict;
}

std::string CommsMultipartBodyWith(const std::string& xml, const std::vector<CommsAttachment>& attachments,
                                   const std::string& boundary, std::string* error)
{
    // Each part is followed by a separator that also introduces the next one. The last separator
    // therefore needs only "--" and CR LF to close the form, with or without attachments.
    const std::string separator = "\r\n--" + boundary;
    std::string body = separator + kXmlPartHeader + xml + separator;
    for (size_t i = 0; i < attachments.size(); ++i) {
        const CommsAttachment& file = attachments[i];
        std::string name;
        std::string contents;
        // Bytes in memory win over a path only when they come with a name; otherwise the path is
        // tried. If neither applies, name stays empty and just the separator is added.
        if (file.hasData && !file.fileName.empty()) {
            name = file.fileName;
            contents.assign(file.data.begin(), file.data.end());
        } else if (!file.filePath.empty()) {
            name = file.fileName.empty() ? LastComponent(file.filePath) : file.fileName;
            if (!ReadFile(file.filePath, &contents)) {
                if (error != nullptr)
                    *error = "cannot read " + file.filePath;
                return {};
            }
        }
        if (!name.empty()) {
            // The number is the position in the list, so the second attachment stays "File2" even
            // when the first added no part.
            body += "\r\nContent-Disposition: form-data; name=\"File" + std::to_string(i + 1) + "\"; filename=\"" +
                    name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
            body += contents;
        }
        body += separator;
    }
    body += "--\r\n";
    return body;
}

CommsBody CommsMultipartBody(const std::string& xml, const std::vector<CommsAttachment>& attachments, uint64_t seed)
{
    CommsBody result;
    // A first body with a boundary that cannot appear in it tells which
    // boundaries the parts hold; the first candidate they do not is taken.
    std::string parts = CommsMultipartBodyWith(xml, attachments, std::string(), &result.error);
    if (!result.error.empty())
        return result;
    for (uint32_t attempt = 0;; ++attempt) {
        char boundary[48];
        // Seed 0x1f gives "Quarnby-000000000000001f-0", then "-1" and so on. The longest candidate
        // has 35 characters, which fits the buffer. The search is for a substring, so contents
        // holding the candidate ending in "-12" rule out "-1" too.
        std::snprintf(boundary, sizeof boundary, "Quarnby-%016llx-%u", static_cast<unsigned long long>(seed), attempt);
        if (parts.find(boundary) == std::string::npos) {
            result.boundary = boundary;
            break;
        }
    }
    // The files are read anew here and may set error as well, with boundary already filled:
    // success is told by error being empty.
    result.bytes = CommsMultipartBodyWith(xml, attachments, result.boundary, &result.error);
    return result;
}

// ---- Parsing ---------------------------------------------------------------------------------

void CommsMimeParser::Begin(const std::string& contentType)
{
    m_bCollects = CommsCollectsContent(contentType);
    m_sBoundary = CommsFindValueForField("boundary", contentType);
    // The leading "--" is left out, so the first boundary is found at the very start of a
    // response, where no CR LF precedes it, as well as after a preamble.
    m_sBoundaryLine = m_sBoundary + "\r\n";
    m_sContentEnd = "\r\n--" + m_sBoundary;
    m_aBoundaryLineFall = FallBacks(m_sBoundaryLine);
    m_aContentEndFall = FallBacks(m_sContentEnd);
    m_State = State::SeekBoundary;
    m_uMatched = 0;
    m_iPart = 0;
    m_sHeaders.clear();
    m_sContent.clear();
    m_Dict.clear();
}

// Empty runs are dropped, so the sink gets no zero-length data. The bytes lie in a buffer local to
// Feed and are valid only during the call; a sink that needs them later must copy them.
void CommsMimeParser::Deliver(const uint8_t* data, size_t length, CommsPartSink& sink)
{
    if (length == 0)
        return;
    if (m_bCollects)
        m_sContent.append(reinterpret_cast<const char*>(data), length);
    sink.OnPartData(m_iPart, m_Dict, data, length);
}

void CommsMimeParser::Feed(const uint8_t* data, size_t length, CommsPartSink& sink)
{
    if (!IsMultipart())
        return;
    std::string out;   // content of this chunk, handed on at its end or at a part's end
    for (size_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(data[i]);
        switch (m_State) {
        case State::SeekBoundary: {
            const std::vector<size_t>& fall = m_aBoundaryLineFall;
            // m_uMatched is always below the marker's length here, since a full match resets it to
            // 0, so indexing the marker with k stays in range. Because it is a member, a marker
            // split between two chunks is still found.
            size_t k = m_uMatched;
            while (k > 0 && m_sBoundaryLine[k] != c)
                k = fall[k - 1];
            if (m_sBoundaryLine[k] == c)
                ++k;
            m_uMatched = k;
            if (k == m_sBoundaryLine.size()) {
                // The line's own CR LF begins the headers, so that a part
                // without headers ends them at once with its blank line.
                m_State = State::Headers;
                m_uMatched = 0;
                m_sHeaders = "\r\n";
            }
            break;
        }
        case State::Headers:
            m_sHeaders += c;
            // Only the last four bytes are tested, so the blank line may arrive in pieces. A part
            // without headers has just the initial CR LF and its blank line, which leaves nothing
            // after the cut and gives an empty dictionary.
            if (m_sHeaders.size() >= 4 && m_sHeaders.compare(m_sHeaders.size() - 4, 4, kHeaderEnd) == 0) {
                m_sHeaders.resize(m_sHeaders.size() - 4);
                m_Dict = CommsBuildDataDict(m_sHeaders.size() > 2 ? m_sHeaders.substr(2) : std::string(), &m_bCollects);
                m_sHeaders.clear();
                m_sContent.clear();
                m_State = State::Content;
                m_uMatched = 0;
                sink.OnPartBegin(m_iPart, m_Dict);
            }
            break;
        case State::Content: {
            const std::vector<size_t>& fall = m_aContentEndFall;
            size_t k = m_uMatched;
            // Held bytes are not stored: they equal the start of the marker and are copied back
            // from it, even if they came in an earlier chunk. With boundary "b", the input
            // "\r\n-x" holds three bytes; "x" breaks the match, the three go to out and "x"
            // follows. In "\r\r\n--b" the second CR releases the first and begins the match again.
            while (k > 0 && m_sContentEnd[k] != c) {
                const size_t shorter = fall[k - 1];
                out.append(m_sContentEnd, 0, k - shorter);   // held bytes that were content after all
                k = shorter;
            }
            if (m_sContentEnd[k] == c)
                ++k;
            else
                out += c;
            m_uMatched = k;
            if (k == m_sContentEnd.size()) {
                // The remaining content must be delivered first, since that also adds it to
                // m_sContent, which OnPartCompleted hands over. The index moves on only
                // afterwards, so a part's callbacks all carry the same number.
                Deliver(reinterpret_cast<const uint8_t*>(out.data()), out.size(), sink);
                out.clear();
                sink.OnPartCompleted(m_iPart, m_Dict, m_sContent);
                m_sContent.clear();
                ++m_iPart;
                m_State = State::AfterPart;
                m_uMatched = 0;
                m_sHeaders.clear();
            }
            break;
        }
        case State::AfterPart:
            // "\r\n" starts the next part's headers, "--" closes the message.
            m_sHeaders += c;
            // m_sHeaders serves here as a two-byte buffer. After CR LF it is kept, because the
            // Headers state expects to start with those bytes; any other pair clears it, and one
            // that is not "--" sends the parser back to looking for a boundary line.
            if (m_sHeaders.size() == 2) {
                m_State = m_sHeaders == "\r\n" ? State::Headers : m_sHeaders == "--" ? State::Closed
                                                                                     : State::SeekBoundary;
                if (m_State != State::Headers)
                    m_sHeaders.clear();
            }
            break;
        // Whatever follows the closing marker is ignored, in this chunk and in later ones, until
        // Begin starts a new response.
        case State::Closed: return;
        }
    }
    // Bytes of a partly matched end marker are not in out; they survive only as the count in
    // m_uMatched.
    if (m_State == State::Content)
        Deliver(reinterpret_cast<const uint8_t*>(out.data()), out.size(), sink);
}
