// The comms client: the multipart body it posts, the header fields it reads,
// a multipart response split into its parts however its bytes arrive, the
// receiver's event records, and posts against a local HTTP server (plain and
// multipart replies, a 404, two slots at once, a slot that does not exist,
// an unreachable host).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/CommsCore.h"
#include "platform/linux/CommsMultipart.h"
#include "tests/platform/http_test_server.h"

namespace {

// Everything a delegate hears, as lines of text.
class Recorder : public CommsCoreDelegate, public CommsPartSink {
public:
    std::vector<std::string> lines;
    // Type and completion lines of parts go into lines as well; bytes are held back until a
    // completion.
    std::vector<std::string> parts;   // each completed part's bytes as they arrived

    void OnError(const std::string& id, int type, const std::string& text) override
    {
        lines.push_back(id + " error " + std::to_string(type) + " " + text);
    }
    void OnDataBegin(const std::string& id) override { lines.push_back(id + " begin"); }
    // Bytes are gathered by id and not noted as lines, because how many pieces they come in
    // depends on the network. The sum is shown when the reply completes.
    void OnDataReceived(const uint8_t* data, size_t length, const std::string& id) override
    {
        m_sData[id] += std::string(reinterpret_cast<const char*>(data), length);
    }
    void OnDataCompleted(const std::string& data, const std::string& id) override
    {
        lines.push_back(id + " completed " + data + " (received " + m_sData[id] + ")");
    }
    void OnMultiDataBegin(int part, const CommsPartHeaders& headers, const std::string& id) override
    {
        // A part without a type is noted with nothing after the number, so its line ends in a
        // space, as in " part 0 ".
        const auto type = headers.find("CONTENT_TYPE");
        lines.push_back(id + " part " + std::to_string(part) + " " + (type == headers.end() ? "" : type->second));
    }
    void OnMultiDataReceived(int part, const CommsPartHeaders&, const uint8_t* data, size_t length,
                             const std::string& id) override
    {
        m_sParts[id + std::to_string(part)] += std::string(reinterpret_cast<const char*>(data), length);
    }
    // Shows two things side by side: the bytes that arrived piece by piece and the text the parser
    // collected itself. They differ for a part that is passed on but not collected.
    void OnMultiDataCompleted(int part, const CommsPartHeaders&, const std::string& data,
                              const std::string& id) override
    {
        lines.push_back(id + " part " + std::to_string(part) + " done [" + m_sParts[id + std::to_string(part)] +
                        "] collected [" + data + "]");
    }

    // As the parser's own sink.
    void OnPartBegin(int part, const CommsPartHeaders& headers) override { OnMultiDataBegin(part, headers, ""); }
    // The parser knows no protocol id, so its calls are noted under an empty one and their lines
    // start with a space.
    void OnPartData(int part, const CommsPartHeaders& headers, const uint8_t* data, size_t length) override
    {
        OnMultiDataReceived(part, headers, data, length, "");
    }
    void OnPartCompleted(int part, const CommsPartHeaders& headers, const std::string& content) override
    {
        OnMultiDataCompleted(part, headers, content, "");
    }

private:
    // Never emptied, so an id used for two replies in one test would show the bytes of both.
    std::map<std::string, std::string> m_sData;
    std::map<std::string, std::string> m_sParts;
};

// Two parts after a preamble that belongs to neither. The second is full of near misses for the
// boundary "abc": it starts with a line break and one dash, goes on to "\r\n--ab", and ends in a
// lone "\r" just before the real marker. The parser has to hand all of that on as content.
const std::string kMultipartReply =
    "preamble\r\n--abc\r\nContent-Type: text/xml\r\n\r\n<a>1</a>\r\n--abc\r\n"
    "content-disposition: form-data; name=\"f\"; filename=\"x.bin\"\r\nContent-Type: application/octet-stream\r\n\r\n"
    "\r\n-bin\r\n--ab\r\r\n--abc--\r\n";

// Feeds the same bytes to one parser in pieces of the given size, which must be above 0 or the
// loop would not move on. The parser keeps its state between the pieces, so the result may not
// depend on the size.
std::vector<std::string> ParseInPieces(const std::string& type, const std::string& bytes, size_t piece)
{
    CommsMimeParser parser;
    parser.Begin(type);
    Recorder recorder;
    for (size_t at = 0; at < bytes.size(); at += piece)
        parser.Feed(reinterpret_cast<const uint8_t*>(bytes.data()) + at, std::min(piece, bytes.size() - at), recorder);
    return recorder.lines;
}

// The length is taken from the body, so the two always agree, whatever a test sends.
std::string Reply(const std::string& status, const std::string& type, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// ---- The body ---------------------------------------------------------------------------------

TEST(CommsBody, AnXmlTextAndOneFileInTheirOrder)
{
    CommsAttachment file;
    file.hasData = true;
    // The zero byte in the middle shows that the data is taken by length and not as C text. For
    // the same reason the expected bytes below are given with a length of 3.
    file.data = {'B', 0, 'Y'};
    file.fileName = "b.dat";
    std::string error;
    // With a boundary given from outside the body is the same on each run and can be compared
    // whole. The XML part comes first, but the file is still number 1.
    const std::string body = CommsMultipartBodyWith("<x/>", {file}, "BND", &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(body, std::string("\r\n--BND"
                                "\r\nContent-Disposition: form-data; name=\"XML\"\r\n"
                                "Content-Type: application/xml; charset=UTF-8\r\n\r\n<x/>"
                                "\r\n--BND"
                                "\r\nContent-Disposition: form-data; name=\"File1\"; filename=\"b.dat\"\r\n"
                                "Content-Type: application/octet-stream\r\n\r\n") +
                        std::string("B\0Y", 3) + "\r\n--BND--\r\n");
}

// The first attachment gives nothing but its boundary line, so two boundaries follow each other.
// It still uses up number 1, and the second attachment is File2.
TEST(CommsBody, AFileWithoutDataAddsABoundaryAndTheNextKeepsItsNumber)
{
    const std::filesystem::path path = std::filesystem::path(QUARNBY_TEST_TMP) / "comms-c.txt";
    std::ofstream(path) << "text";
    CommsAttachment empty;          // neither bytes with a name nor a path
    CommsAttachment named;
    // No file name is given, so the last part of the path, comms-c.txt, is used, and the bytes are
    // read from the file.
    named.filePath = path.string();
    std::string error;
    const std::string body = CommsMultipartBodyWith("", {empty, named}, "B", &error);
    EXPECT_NE(body.find("\r\n--B\r\n--B\r\nContent-Disposition: form-data; name=\"File2\"; filename=\"comms-c.txt\""),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("\r\n\r\ntext\r\n--B--\r\n"), std::string::npos);

    CommsAttachment missing;
    // One file that cannot be read leaves no body at all, and the reason goes into error.
    missing.filePath = "/no/such/file.dat";
    EXPECT_EQ(CommsMultipartBodyWith("", {missing}, "B", &error), "");
    EXPECT_EQ(error, "cannot read /no/such/file.dat");
}

TEST(CommsBody, TheBoundaryIsNowhereInTheParts)
{
    // This is the first boundary that the number 7 would give. As the XML contains it, the count
    // at the end goes up by one and "-1" is used.
    const std::string taken = "Quarnby-0000000000000007-0";
    const CommsBody body = CommsMultipartBody("<x>" + taken + "</x>", {}, 7);
    EXPECT_EQ(body.boundary, "Quarnby-0000000000000007-1");
    // The body opens with "\r\n", so the first marker stands at position 2.
    EXPECT_EQ(body.bytes.find("--" + body.boundary + "\r\nContent"), 2u);
    // Different numbers give different boundaries even for the same XML.
    EXPECT_NE(CommsMultipartBody("<x/>", {}, 8).boundary, CommsMultipartBody("<x/>", {}, 9).boundary);
}

// ---- Header fields ----------------------------------------------------------------------------

TEST(CommsFields, ValuesByFieldInAnyCaseWithQuotesAndEquals)
{
    struct Row {
        const char* field;
        const char* text;
        const char* value;
    };
    // Field names match in any case and a quoted value may hold "=" and spaces. A missing field
    // gives an empty text. The last row makes sure that "name" is not found inside "filename".
    const Row rows[] = {
        {"boundary", "multipart/mixed; boundary=abc", "abc"},
        {"boundary", "text/xml; Boundary = \"a=b c\"", "a=b c"},
        {"charset", "text/plain; name=x; charset=UTF-8", "UTF-8"},
        {"boundary", "text/xml", ""},
        {"name", "form-data; filename=\"f\"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CommsFindValueForField(row.field, row.text), row.value) << row.text;
    struct Type {
        const char* path;
        const char* type;
    };
    // Unlike field names, the ending of a path is compared with its case: "a.PNG" is not known as
    // an image and gets the general type, as does a path with no ending.
    for (const Type& t : {Type{"a.png", "image/png"}, Type{"a.jpeg", "image/jpeg"}, Type{"a.PNG", "application/octet-stream"},
                          Type{"notes.txt", "text/plain"}, Type{"plain", "application/octet-stream"}})
        EXPECT_STREQ(CommsMIMEType(t.path), t.type) << t.path;
}

TEST(CommsFields, APartsHeadersInAnyCase)
{
    bool collects = false;
    // Parameters become entries of their own beside the plain value: "form-data" stays under
    // CONTENT_DISPOSITION, while name and filename move to their own keys. The colon in "a:b.sv6"
    // must not be taken for the end of a header's name.
    const CommsPartHeaders dict = CommsBuildDataDict(
        "CONTENT-DISPOSITION: form-data; name=\"up\"; filename=\"a:b.sv6\"\r\ncontent-type: text/xml; charset=UTF-8",
        &collects);
    EXPECT_EQ(dict.at("CONTENT_DISPOSITION"), "form-data");
    EXPECT_EQ(dict.at("CONTENT_DISPOSITION_NAME"), "up");
    EXPECT_EQ(dict.at("FILE_NAME"), "a:b.sv6");
    EXPECT_EQ(dict.at("CONTENT_TYPE"), "text/xml");
    EXPECT_EQ(dict.at("CONTENT_TYPE_CHAR_SET"), "UTF-8");
    // Set for this text/xml part. In the parser tests below, a part of that type has its text
    // collected, while an octet-stream part has not.
    EXPECT_TRUE(collects);
}

// ---- Parsing ------------------------------------------------------------------------------------

TEST(CommsParser, PartsEndOnlyAtTheirBoundaryHoweverTheBytesArrive)
{
    // The octet-stream part arrives whole in the first brackets and leaves the collected text
    // empty.
    const std::vector<std::string> expected = {
        " part 0 text/xml",
        " part 0 done [<a>1</a>] collected [<a>1</a>]",
        " part 1 application/octet-stream",
        " part 1 done [\r\n-bin\r\n--ab\r] collected []",
    };
    // Here everything comes in one piece and the boundary is in quotes; the loop below uses it
    // without quotes.
    EXPECT_EQ(ParseInPieces("text/xml; boundary=\"abc\"", kMultipartReply, kMultipartReply.size()), expected);
    // With pieces of 1 byte every marker is split at each of its places; the larger sizes shift
    // the cuts so that markers also end in the middle of a piece.
    for (size_t piece = 1; piece < 12; ++piece)
        EXPECT_EQ(ParseInPieces("text/xml; boundary=abc", kMultipartReply, piece), expected) << piece;
}

TEST(CommsParser, APartialMarkerAtAChunkEndIsHeldBack)
{
    CommsMimeParser parser;
    parser.Begin("multipart/mixed; boundary=q");
    Recorder recorder;
    // The end, "\r\n-", could be the start of "\r\n--q", so the parser cannot know yet whether it
    // is content.
    const std::string first = "--q\r\n\r\nhello\r\n-";
    parser.Feed(reinterpret_cast<const uint8_t*>(first.data()), first.size(), recorder);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{" part 0 "}));
    const std::string second = "-q--\r\n";
    parser.Feed(reinterpret_cast<const uint8_t*>(second.data()), second.size(), recorder);
    ASSERT_EQ(recorder.lines.size(), 2u);
    // Had the held bytes been passed on early, the first brackets would show them after "hello".
    // The second piece completes the marker, so they are dropped.
    EXPECT_EQ(recorder.lines[1], " part 0 done [hello] collected []");
    EXPECT_FALSE(ParseInPieces("multipart/mixed", "--q\r\n\r\nx", 1).size() > 0) << "no boundary: nothing";
}

// ---- The receiver ------------------------------------------------------------------------------

class Sink : public CommsEventSink {
public:
    std::vector<std::string> seen;
    // Errors come through a method of their own, with the type and text beside the event; the
    // other kinds all go through OnCommsEvent.
    void OnCommsError(const CommsEvent& event, int type, const char* text) override
    {
        seen.push_back(std::string(event.protocolId) + " error " + std::to_string(type) + " " + text);
    }
    void OnCommsEvent(const CommsEvent& event) override
    {
        seen.push_back(std::string(event.protocolId) + " kind " + std::to_string(event.kind) + " part " +
                       std::to_string(event.partIndex) + " length " + std::to_string(event.length));
    }
};

TEST(CommsReceiver, ForwardsEachCallbackAsItsEventKind)
{
    CommsCoreReceiver receiver;
    // Must do nothing and not fail: the list of seen events below starts with the call after
    // SetComms.
    receiver.OnDataBegin("ignored");   // no comms object yet
    Sink sink;
    receiver.SetComms(&sink);
    // Longer than an event's id can hold; it comes out cut to its first 63 characters.
    const std::string longId(80, 'p');
    const uint8_t bytes[3] = {1, 2, 3};
    receiver.OnDataBegin("id");
    receiver.OnDataReceived(bytes, 3, "id");
    receiver.OnDataCompleted("ab", "id");
    receiver.OnMultiDataBegin(1, {}, "id");
    receiver.OnMultiDataReceived(1, {}, bytes, 2, "id");
    receiver.OnMultiDataCompleted(1, {}, "", longId);
    receiver.OnError("id", kCommsErrorNotFound, "404 Error. Can't find URL!");
    // The begin, data and completion calls are kinds 2 to 4 for a whole reply and 5 to 7 for a
    // part. The length is that of the data handed over: 3 bytes received, 2 for the text "ab", 0
    // for a begin.
    EXPECT_EQ(sink.seen, (std::vector<std::string>{
                             "id kind 2 part 0 length 0", "id kind 3 part 0 length 3", "id kind 4 part 0 length 2",
                             "id kind 5 part 1 length 0", "id kind 6 part 1 length 2",
                             std::string(63, 'p') + " kind 7 part 1 length 0",
                             "id error 3 404 Error. Can't find URL!"}));
}

// ---- Posting ------------------------------------------------------------------------------------

class CommsPost : public ::testing::Test {
protected:
    // All posts go through one shared object, so each test puts its own recorder in place before
    // it posts.
    void SetUp() override { CommsCore::Shared().SetDelegate(&m_Recorder); }
    void TearDown() override
    {
        // Both slots are stopped and the delegate is taken away before the recorder goes with the
        // fixture; otherwise a post left over from a failed test could call into it.
        CommsCore::Shared().Cancel(0);
        CommsCore::Shared().Cancel(1);
        CommsCore::Shared().SetDelegate(nullptr);
    }
    // Runs the slots until both are empty (or two seconds pass).
    static void RunSlots()
    {
        CommsCore& comms = CommsCore::Shared();
        // A slot moves on only when Update is called. 400 rounds of 5 ms make the two seconds;
        // running out of them is not told here, so the checks in the test have to show it.
        for (int i = 0; i < 400 && (comms.IsSlotBusy(0) || comms.IsSlotBusy(1)); ++i) {
            comms.Update(0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    Recorder m_Recorder;
};

TEST_F(CommsPost, ASynchronousPostSendsItsXmlAndHandsOnThePlainReply)
{
    HttpTestServer server([](const HttpTestServer::Request&) { return Reply("200 OK", "text/plain", "fine"); });
    // Starts as true so that a call which never wrote the flag would be noticed.
    bool failed = true;
    // Without a slot the call waits for the reply and returns its body. The delegate hears of it
    // too, under an empty id.
    EXPECT_EQ(CommsCore::Shared().PostXML(server.Url("/post"), "<q/>", &failed), "fine");
    EXPECT_FALSE(failed);
    EXPECT_TRUE(CommsCore::Shared().IsReachable());
    const std::vector<HttpTestServer::Request> requests = server.Requests();
    // A connection made only to test whether the host can be reached sends nothing and is not
    // kept, so just the post is counted.
    ASSERT_EQ(requests.size(), 1u);
    // A search backwards from position 0 can only match at the start, so 0 means that the head
    // begins with this text.
    EXPECT_EQ(requests[0].head.rfind("POST /post HTTP/1.1", 0), 0u);
    EXPECT_NE(requests[0].head.find("Content-Type: application/xml; charset=UTF-8"), std::string::npos);
    EXPECT_NE(requests[0].head.find("Cache-Control: no-cache"), std::string::npos);
    EXPECT_EQ(requests[0].body, "<q/>");
    EXPECT_EQ(m_Recorder.lines, (std::vector<std::string>{" begin", " completed fine (received fine)"}));
}

TEST_F(CommsPost, AMultipartPostCarriesItsBoundaryInTheHeader)
{
    HttpTestServer server([](const HttpTestServer::Request&) { return Reply("200 OK", "text/plain", "ok"); });
    CommsAttachment file;
    file.hasData = true;
    file.data = {'z'};
    file.fileName = "z.bin";
    EXPECT_EQ(CommsCore::Shared().PostXMLAndMultiData(server.Url(), "<m/>", {file}), "ok");
    const std::vector<HttpTestServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const size_t at = requests[0].head.find("boundary=\"");
    ASSERT_NE(at, std::string::npos);
    // The text boundary=" is 10 characters long, so the value starts at at + 10 and runs up to the
    // closing quote.
    const std::string boundary = requests[0].head.substr(at + 10, requests[0].head.find('"', at + 10) - at - 10);
    std::string error;
    // The boundary differs from post to post, so the expected body is built again with the one the
    // header named. This also proves that header and body use the same one.
    EXPECT_EQ(requests[0].body, CommsMultipartBodyWith("<m/>", {file}, boundary, &error));
    EXPECT_TRUE(m_Recorder.lines.empty()) << "a multipart post tells only its errors";
}

TEST_F(CommsPost, TwoSlotsAtOnceKeepTheirPartsApart)
{
    // Replies go out 3 bytes at a time with 2 ms between them, so the two slots receive theirs in
    // turns and boundaries are split between reads.
    HttpTestServer server(
        [](const HttpTestServer::Request& request) {
            const std::string who = request.body;   // the XML names the reply
            return Reply("200 OK", "multipart/mixed; boundary=abc",
                         "--abc\r\nContent-Type: text/xml\r\n\r\n<" + who + "/>\r\n--abc--\r\n");
        },
        3, 2);
    CommsCore& comms = CommsCore::Shared();
    EXPECT_EQ(comms.GetFreeConnectionID(), 0);
    // With a slot number the call only starts the post; the reply comes in through RunSlots. The
    // slot counts as taken at once, so the next free one is 1.
    comms.PostXML(server.Url(), "one", nullptr, 0, "first");
    EXPECT_EQ(comms.GetFreeConnectionID(), 1);
    comms.PostXML(server.Url(), "two", nullptr, 1, "second");
    // Both slots are in use, and -1 says that none is free.
    EXPECT_EQ(comms.GetFreeConnectionID(), -1);
    EXPECT_EQ(comms.GetProtocolIDFromConnect(1), "second");
    RunSlots();
    EXPECT_EQ(comms.GetFreeConnectionID(), 0);
    // Which slot is served first depends on timing, so the lines are sorted. The test checks what
    // each slot heard, not in which order.
    std::vector<std::string> lines = m_Recorder.lines;
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "first begin", "first completed <one/> (received <one/>)",
                         "first part 0 done [<one/>] collected [<one/>]", "first part 0 text/xml", "second begin",
                         "second completed <two/> (received <two/>)",
                         "second part 0 done [<two/>] collected [<two/>]", "second part 0 text/xml"}));
}

TEST_F(CommsPost, NotFoundOnASlotAndNoSuchSlot)
{
    HttpTestServer server([](const HttpTestServer::Request&) { return Reply("404 Not Found", "text/plain", "gone"); });
    CommsCore& comms = CommsCore::Shared();
    // The slots are 0 and 1. A post to slot 2 returns an empty text, and the server's count of one
    // request shows that it was never sent.
    EXPECT_EQ(comms.PostXML(server.Url(), "<x/>", nullptr, 2, "none"), "");
    comms.PostXML(server.Url(), "<x/>", nullptr, 0, "lost");
    RunSlots();
    EXPECT_EQ(server.Requests().size(), 1u) << "slot 2 sends nothing";
    // A 404 is told as an error of type 3, but the reply is still read to its end and completed
    // with its body.
    EXPECT_EQ(m_Recorder.lines, (std::vector<std::string>{"lost begin", "lost error 3 404 Error. Can't find URL!",
                                                          "lost completed gone (received gone)"}));
}

TEST_F(CommsPost, AnUnreachableHostIsToldAndThePostStillFails)
{
    int port = 0;
    {
        // The server lives only inside these braces. Its destructor closes the socket, so the port
        // is one where nothing listens any more.
        HttpTestServer closed([](const HttpTestServer::Request&) { return std::string(); });
        port = std::stoi(closed.Url().substr(17));
    }
    bool failed = false;
    EXPECT_EQ(CommsCore::Shared().PostXML("http://127.0.0.1:" + std::to_string(port) + "/", "<x/>", &failed), "");
    EXPECT_TRUE(failed);
    ASSERT_EQ(m_Recorder.lines.size(), 2u);
    // The reachability test reports first, with type 2. The post is tried all the same and fails
    // with type 1; of that line only the start is compared, as its text is left open.
    EXPECT_EQ(m_Recorder.lines[0], " error 2 URL not reachable!");
    EXPECT_EQ(m_Recorder.lines[1].rfind(" error 1 ", 0), 0u);
    EXPECT_FALSE(CommsCore::Shared().IsReachable());
}

} // namespace
