// The comms client's multipart forms: the body of a post with attached files,
// and the splitting of a multipart response into its parts as its bytes
// arrive, chunk by chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One attached file: its bytes and name, or a file to read (named by
// fileName when given, else by the path's last component). An attachment
// with neither adds only a boundary line.
struct CommsAttachment {
    bool hasData = false;
    std::vector<uint8_t> data;
    std::string fileName;
    std::string filePath;
};

// A part's header values by their keys: "CONTENT_DISPOSITION",
// "CONTENT_DISPOSITION_NAME", "CONTENT_DISPOSITION_FILE_NAME", "FILE_NAME",
// "CONTENT_TYPE", "CONTENT_TYPE_NAME", "CONTENT_TYPE_CHAR_SET".
using CommsPartHeaders = std::map<std::string, std::string>;

// "image/gif", "image/png", "image/jpeg", "text/plain" by the path's
// extension (exact, case-sensitive), else "application/octet-stream".
const char* CommsMIMEType(const std::string& path);

// The value of field in a header text of "key=value" pieces split at ";":
// the key without blanks, the value after the first "=" trimmed of blanks
// and without its double quotes (so a quoted value may hold "="); the first
// key equal to the field in any case. Empty when none.
std::string CommsFindValueForField(const std::string& field, const std::string& text);

// Whether the content type's first ";"-piece is "application/xml" or
// "text/xml": the content worth collecting.
bool CommsCollectsContent(const std::string& contentType);

// A part's header block (the lines before its blank line) as its dictionary;
// header names match in any case. Sets *collects from its content type when
// it has one.
CommsPartHeaders CommsBuildDataDict(const std::string& headers, bool* collects);

// The files' contents, read for the body; an attachment whose file cannot be
// read leaves error set and the body is not built.
struct CommsBody {
    std::string boundary;
    std::string bytes;
    std::string error;   // empty when built
};

// The multipart form of an XML text and its attachments: each part headed by
// "\r\n--" and the boundary, the XML as field "XML", the attachments as
// fields "File1", "File2"... by position, closed by "--\r\n". The boundary
// is made of seed and a counter, and is one that appears nowhere in the parts.
CommsBody CommsMultipartBody(const std::string& xml, const std::vector<CommsAttachment>& attachments,
                             uint64_t seed);
// The same with a given boundary (which the caller knows is absent).
std::string CommsMultipartBodyWith(const std::string& xml, const std::vector<CommsAttachment>& attachments,
                                   const std::string& boundary, std::string* error);

// What a parsed response hands on.
class CommsPartSink {
public:
    virtual ~CommsPartSink() = default;
    virtual void OnPartBegin(int part, const CommsPartHeaders& headers) = 0;
    virtual void OnPartData(int part, const CommsPartHeaders& headers, const uint8_t* data, size_t length) = 0;
    // content: the part's collected bytes (when its type is XML), else empty.
    virtual void OnPartCompleted(int part, const CommsPartHeaders& headers, const std::string& content) = 0;
};

// The parse state of one response. A multipart response's parts start after
// a line of "--" and the boundary, their headers end at a blank line and
// their content at CR LF, "--" and the boundary. Content is handed on at the
// end of each chunk, but for the bytes that may begin an end marker, which
// wait for the next chunk: whatever the chunks, the parts are the same.
class CommsMimeParser {
public:
    // A new response with this content type: plain when it names no boundary.
    void Begin(const std::string& contentType);
    bool IsMultipart() const { return !m_sBoundary.empty(); }
    bool CollectsContent() const { return m_bCollects; }
    const std::string& GetBoundary() const { return m_sBoundary; }
    int GetPartIndex() const { return m_iPart; }
    void Feed(const uint8_t* data, size_t length, CommsPartSink& sink);

private:
    enum class State { SeekBoundary, Headers, Content, AfterPart, Closed };

    void Deliver(const uint8_t* data, size_t length, CommsPartSink& sink);

    State m_State = State::SeekBoundary;
    std::string m_sBoundary;
    std::string m_sBoundaryLine;   // "boundary\r\n"
    std::string m_sContentEnd;     // "\r\n--boundary"
    std::vector<size_t> m_aBoundaryLineFall;   // where a broken match of each falls back to
    std::vector<size_t> m_aContentEndFall;
    size_t m_uMatched = 0;         // bytes of the current marker matched so far
    int m_iPart = 0;
    bool m_bCollects = true;
    std::string m_sHeaders;        // the part's header bytes so far
    std::string m_sContent;        // the part's collected content
    CommsPartHeaders m_Dict;
};
