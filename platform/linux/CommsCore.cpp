/*
 * Posts XML and multipart bodies through libcurl and hands each response to a delegate;
 * CommsCoreReceiver turns such calls into numbered events. A post with a negative connection
 * blocks and returns the response, while one with a slot number returns an empty string and is
 * driven on by Update. Each slot owns its handle, buffers and parse state, and all slots share one
 * multi handle. Slot callbacks run inside curl_multi_perform, on the thread that calls Post or
 * Update; completion is reported only from Update.
 */
#include "platform/linux/CommsCore.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "Shared/BrannicEngine2/DebugLog.h"

namespace {

constexpr const char* kUnreachableText = "URL not reachable!";
constexpr const char* kNotFoundText = "404 Error. Can't find URL!";
constexpr long kProbeTimeoutMs = 1000;   // the reachability test's connect
constexpr long kNotFound = 404;

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// The scheme, host and port of a URL: what the reachability test connects to.
std::string HostOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t hostEnd = url.find_first_of("/?#", hostStart);
    return url.substr(0, hostEnd == std::string::npos ? url.size() : hostEnd);
}

} // namespace

// Blocks the caller until the connection stands or fails, at most about the probe's timeout. No
// request is sent, so a server that would answer 404 still counts as reached.
bool CommsHostAnswers(const std::string& url)
{
    CURL* probe = curl_easy_init();
    if (probe == nullptr)
        return false;
    // libcurl copies string options, so the temporary from HostOf may end with this statement.
    curl_easy_setopt(probe, CURLOPT_URL, HostOf(url).c_str());
    curl_easy_setopt(probe, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(probe, CURLOPT_CONNECTTIMEOUT_MS, kProbeTimeoutMs);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(probe, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(probe);
    curl_easy_cleanup(probe);
    return result == CURLE_OK;
}

namespace {

// The last response's header block as libcurl hands it over line by line
// (a redirect or a "100 Continue" starts a new block).
struct ResponseHeaders {
    std::string contentType;
    bool ended = false;

    void Line(const char* data, size_t length)
    {
        const std::string line(data, length);
        // rfind with position 0 tests only the start of the line. A status line opens a new block,
        // so the type from an earlier block must not carry over.
        if (line.rfind("HTTP/", 0) == 0) {
            contentType.clear();
            ended = false;
            return;
        }
        if (line == "\r\n" || line == "\n") {
            ended = true;
            return;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return;
        std::string name = line.substr(0, colon);
        // Header names are case-insensitive, so "Content-Type" and "content-type" have to match
        // alike.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "content-type") {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t"));
            // " text/xml\r\n" ends up as "text/xml". If only line-end characters are left,
            // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole value is erased.
            value.erase(value.find_last_not_of(" \t\r\n") + 1);
            contentType = value;
        }
    }
};

// Hands a multipart response's parts to the delegate, part 0 also as the
// response's data.
class PartsToDelegate : public CommsPartSink {
public:
    PartsToDelegate(CommsCoreDelegate* delegate, const std::string& protocolId)
        : m_pDelegate(delegate), m_sProtocolId(protocolId)
    {
    }
    void OnPartBegin(int part, const CommsPartHeaders& headers) override
    {
        // Without a delegate the part is dropped, but the parser still moves through the response.
        if (m_pDelegate == nullptr)
            return;
        if (part == 0)
            m_pDelegate->OnDataBegin(m_sProtocolId);
        m_pDelegate->OnMultiDataBegin(part, headers, m_sProtocolId);
    }
    void OnPartData(int part, const CommsPartHeaders& headers, const uint8_t* data, size_t length) override
    {
        if (m_pDelegate == nullptr)
            return;
        if (part == 0)
            m_pDelegate->OnDataReceived(data, length, m_sProtocolId);
        m_pDelegate->OnMultiDataReceived(part, headers, data, length, m_sProtocolId);
    }
    void OnPartCompleted(int part, const CommsPartHeaders& headers, const std::string& content) override
    {
        if (m_pDelegate == nullptr)
            return;
        if (part == 0)
            m_pDelegate->OnDataCompleted(content, m_sProtocolId);
        m_pDelegate->OnMultiDataCompleted(part, headers, content, m_sProtocolId);
    }

private:
    CommsCoreDelegate* m_pDelegate;
    // Held by reference, so the id must outlive this object; it is made on the stack for a single
    // Feed.
    const std::string& m_sProtocolId;
};

// One transfer's easy handle with what it sends and what it has received.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl reads the request from this buffer without copying it. It must not change or move
    // until the transfer ends, so a prepared Transfer stays where it was made.
    std::string body;
    std::string received;
    ResponseHeaders response;

    ~Transfer()
    {
        // The handle goes first, as it still refers to the header list, which libcurl does not
        // copy. Freeing a null list does nothing.
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool Prepare(const std::string& url, const std::string& contentType, std::string requestBody)
    {
        easy = curl_easy_init();
        if (easy == nullptr)
            return false;
        // The body has to be in its final place before its address is given to libcurl below.
        body = std::move(requestBody);
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
        headers = curl_slist_append(headers, "Cache-Control: no-cache");
        headers = curl_slist_append(headers, "Pragma: no-cache");
        // A header with no value removes the one libcurl adds itself, so a large body is sent
        // without waiting for a "100 Continue".
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        // The size is given explicitly because attachments may contain zero bytes, where a string
        // length would stop.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kCommsTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A redirect is not followed; it is delivered as the response itself.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        return true;
    }
};

size_t CollectBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<Transfer*>(user)->received.append(data, size * count);
    // Returning anything but the full count would make libcurl abort the transfer.
    return size * count;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user)
{
    static_cast<ResponseHeaders*>(user)->Line(data, size * count);
    return size * count;
}

} // namespace

// An asynchronous slot: its transfer, the caller's protocol id and the parse
// state of its response (each slot parses its own).
struct CommsCore::Slot {
    CommsCore* core = nullptr;
    Transfer transfer;
    std::string protocolId;
    CommsMimeParser parser;
    // Set once the final response has begun, so that Respond runs only once per transfer.
    bool responded = false;
    std::string content;   // a plain response's bytes

    // Runs from Header when the final header block ends, or from Arrive if body bytes come first.
    // The type must be known by then, as it decides between the parser and the plain path.
    void Respond()
    {
        responded = true;
        parser.Begin(transfer.response.contentType);
        content.clear();
        CommsCoreDelegate* delegate = core->m_pDelegate;
        if (delegate == nullptr)
            return;
        // For a multipart response, OnDataBegin comes from PartsToDelegate when part 0 begins, so
        // it is not sent here.
        if (!parser.IsMultipart())
            delegate->OnDataBegin(protocolId);
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // A 404 is an error for the delegate but not for libcurl: the body still arrives and its
        // completion follows.
        if (status == kNotFound)
            delegate->OnError(protocolId, kCommsErrorNotFound, kNotFoundText);
    }

    static size_t Arrive(char* data, size_t size, size_t count, void* user)
    {
        auto* slot = static_cast<Slot*>(user);
        const size_t length = size * count;
        if (!slot->responded)
            slot->Respond();
        CommsCoreDelegate* delegate = slot->core->m_pDelegate;
        const auto* bytes = reinterpret_cast<const uint8_t*>(data);
        // Parts are handed on as the parser finds them. Plain bytes are passed on piece by piece
        // and also gathered, because OnDataCompleted gets the whole content.
        if (slot->parser.IsMultipart()) {
            PartsToDelegate parts(delegate, slot->protocolId);
            slot->parser.Feed(bytes, length, parts);
        } else {
            slot->content.append(data, length);
            if (delegate != nullptr)
                delegate->OnDataReceived(bytes, length, slot->protocolId);
        }
        return length;
    }

    static size_t Header(char* data, size_t size, size_t count, void* user)
    {
        auto* slot = static_cast<Slot*>(user);
        slot->transfer.response.Line(data, size * count);
        // For "100 Continue" followed by "200 OK", the first blank line ends a block with status
        // 100 and is passed over. The next status line clears ended, and the second blank line
        // starts the response.
        if (slot->transfer.response.ended && !slot->responded) {
            long status = 0;
            curl_easy_getinfo(slot->transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 200)   // an interim "100 Continue" is not the response
                slot->Respond();
        }
        return size * count;
    }
};

CommsCore::CommsCore() : m_uBoundarySeed(std::random_device{}())
{
    // One draw of random_device gives 32 bits: the first is moved to the upper half and a second
    // fills the lower.
    m_uBoundarySeed = (m_uBoundarySeed << 32) ^ std::random_device{}();
    m_pMulti = curl_multi_init();
}

CommsCore::~CommsCore()
{
    // libcurl wants the easy handles taken out and cleaned up before the multi handle is.
    for (int slot = 0; slot < kCommsSlotCount; ++slot)
        Release(slot);
    if (m_pMulti != nullptr)
        curl_multi_cleanup(Multi(m_pMulti));
}

namespace {
std::unique_ptr<CommsCore>& TheClient()
{
    // A static inside a function is built at the first call, whatever the order in which other
    // files' globals are set up.
    static std::unique_ptr<CommsCore> s_pClient;
    return s_pClient;
}
} // namespace

CommsCore& CommsCore::Shared()
{
    std::unique_ptr<CommsCore>& client = TheClient();
    if (client == nullptr) {
        // libcurl's global setup has to come before the client's constructor makes the multi
        // handle.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client.reset(new CommsCore());
    }
    return *client;
}

// Gives null while there is no client, so asking does not create one.
CommsCore* CommsCore::IfMade() { return TheClient().get(); }

void CommsCore::StartReachability(const std::string& url)
{
    // An empty URL marks the host as not reached and ends the repeated tests in Update. Any other
    // is tested at once, which can block.
    m_sReachabilityUrl = HostOf(url);
    m_fSinceTest = 0.0f;
    DoReachabilityTest();
}

void CommsCore::DoReachabilityTest()
{
    // One connect answers for all three: the host, the network to it and
    // the local link.
    const int reached = !m_sReachabilityUrl.empty() && CommsHostAnswers(m_sReachabilityUrl) ? 1 : 0;
    m_iHostStatus = m_iInternetStatus = m_iLocalWifiStatus = reached;
}

int CommsCore::GetFreeConnectionID() const
{
    for (int slot = 0; slot < kCommsSlotCount; ++slot)
        if (m_aSlots[slot] == nullptr)
            return slot;
    // Post treats a negative connection as a blocking post, so a caller that wants a slot must
    // check for -1 first.
    return -1;
}

bool CommsCore::IsSlotBusy(int slot) const
{
    // A slot stays busy until Update sees its transfer finish, or until it is cancelled or posted
    // to again.
    return slot >= 0 && slot < kCommsSlotCount && m_aSlots[slot] != nullptr;
}

std::string CommsCore::GetProtocolIDFromConnect(int slot) const
{
    if (slot < 0 || slot >= kCommsSlotCount || m_aSlots[slot] == nullptr)
        return {};
    return m_aSlots[slot]->protocolId;
}

std::string CommsCore::PostXML(const std::string& url, const std::string& xml, bool* failed, int connection,
                               const std::string& protocolId)
{
    // The flag true means that a blocking post also plays its response to the delegate, besides
    // returning it.
    return Post(url, "application/xml; charset=UTF-8", xml, true, failed, connection, protocolId);
}

std::string CommsCore::PostXMLAndMultiData(const std::string& url, const std::string& xml,
                                           const std::vector<CommsAttachment>& attachments, bool* failed,
                                           int connection, const std::string& protocolId)
{
    if (failed != nullptr)
        *failed = false;
    if (connection >= kCommsSlotCount)
        return {};
    // The seed moves on with each post, so no two bodies start from the same one.
    const CommsBody body = CommsMultipartBody(xml, attachments, m_uBoundarySeed++);
    if (!body.error.empty()) {
        // A file that cannot be read is not sent as an empty one.
        DebugLogWarning("Comms: %s; nothing is posted", body.error.c_str());
        if (m_pDelegate != nullptr)
            m_pDelegate->OnError(protocolId, kCommsErrorFailed, body.error);
        if (failed != nullptr)
            *failed = true;
        return {};
    }
    // The boundary must be the very one used to build the bytes. With the flag false, the response
    // to a blocking post is only returned, not played to the delegate.
    return Post(url, "multipart/form-data; boundary=\"" + body.boundary + "\"", body.bytes, false, failed,
                connection, protocolId);
}

std::string CommsCore::Post(const std::string& url, const std::string& contentType, const std::string& body,
                            bool xmlForm, bool* failed, int connection, const std::string& protocolId)
{
    if (failed != nullptr)
        *failed = false;
    if (connection >= kCommsSlotCount)
        return {};   // no such slot: nothing is sent
    // With no host set for the regular test, the URL's own host is tried. Either way every post
    // first waits for a connection attempt, posts to a slot included.
    if (m_sReachabilityUrl.empty())
        m_iHostStatus = m_iInternetStatus = m_iLocalWifiStatus = CommsHostAnswers(url) ? 1 : 0;
    else
        DoReachabilityTest();
    if (!IsReachable() && m_pDelegate != nullptr)
        m_pDelegate->OnError(protocolId, kCommsErrorUnreachable, kUnreachableText);   // and it is sent all the same

    if (connection >= 0) {
        // A transfer still running in this slot is dropped without any event.
        Release(connection);
        auto slot = std::make_unique<Slot>();
        slot->core = this;
        slot->protocolId = protocolId;
        if (!slot->transfer.Prepare(url, contentType, body) || m_pMulti == nullptr) {
            // A post to a slot reports its trouble through the delegate; failed stays false.
            if (m_pDelegate != nullptr)
                m_pDelegate->OnError(protocolId, kCommsErrorFailed, "the connection cannot be made");
            return {};
        }
        CURL* easy = slot->transfer.easy;
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Slot::Arrive);
        // libcurl keeps this raw pointer. It stays valid after the move into m_aSlots, since
        // moving the unique_ptr does not move the slot itself.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, slot.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Slot::Header);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, slot.get());
        // Update uses this pointer to get from a finished handle back to its slot.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, slot.get());
        curl_multi_add_handle(Multi(m_pMulti), easy);
        m_aSlots[connection] = std::move(slot);
        int running = 0;
        // Starts the transfer now rather than at the next Update. Callbacks may already run here,
        // for the other slot too, so the slot is stored first.
        curl_multi_perform(Multi(m_pMulti), &running);
        return {};
    }

    Transfer transfer;
    if (!transfer.Prepare(url, contentType, body)) {
        if (failed != nullptr)
            *failed = true;
        return {};
    }
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, &CollectBody);
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(transfer.easy, CURLOPT_HEADERFUNCTION, &CollectHeader);
    curl_easy_setopt(transfer.easy, CURLOPT_HEADERDATA, &transfer.response);
    // Runs the transfer to its end, so transfer can live on the stack.
    const CURLcode result = curl_easy_perform(transfer.easy);
    // Bytes received before a failure are dropped. An HTTP error status is not a failure here: the
    // body of a 404 is returned with failed false.
    if (result != CURLE_OK) {
        if (failed != nullptr)
            *failed = true;
        if (m_pDelegate != nullptr)
            m_pDelegate->OnError(protocolId, kCommsErrorFailed, curl_easy_strerror(result));
        return {};
    }
    if (xmlForm && m_pDelegate != nullptr) {
        // The whole response is parsed at once after it has arrived, so the delegate sees the same
        // order of calls as for a slot, with the plain data in one piece.
        CommsMimeParser parser;
        parser.Begin(transfer.response.contentType);
        const auto* bytes = reinterpret_cast<const uint8_t*>(transfer.received.data());
        if (parser.IsMultipart()) {
            PartsToDelegate parts(m_pDelegate, protocolId);
            parser.Feed(bytes, transfer.received.size(), parts);
        } else {
            m_pDelegate->OnDataBegin(protocolId);
            m_pDelegate->OnDataReceived(bytes, transfer.received.size(), protocolId);
            m_pDelegate->OnDataCompleted(transfer.received, protocolId);
        }
    }
    return transfer.received;
}

void CommsCore::Cancel(int slot)
{
    // Release indexes the array without a check, so the range is tested here. The delegate is not
    // told of a cancelled transfer.
    if (slot >= 0 && slot < kCommsSlotCount)
        Release(slot);
}

void CommsCore::Release(int slot)
{
    std::unique_ptr<Slot>& held = m_aSlots[slot];
    if (held == nullptr)
        return;
    // The handle must leave the multi handle before it is cleaned up, which the reset below does
    // through Transfer's destructor.
    if (m_pMulti != nullptr && held->transfer.easy != nullptr)
        curl_multi_remove_handle(Multi(m_pMulti), held->transfer.easy);
    held.reset();
}

void CommsCore::Update(float dt)
{
    if (!m_sReachabilityUrl.empty()) {
        m_fSinceTest += dt;
        // The time starts again from zero, so one long frame causes one test, not several. The
        // test blocks this update until it connects or times out.
        if (m_fSinceTest >= kReachabilitySeconds) {
            m_fSinceTest = 0.0f;
            DoReachabilityTest();
        }
    }
    // This names slots 0 and 1 instead of looping over kCommsSlotCount, so a change of that count
    // has to be carried here.
    if (m_pMulti == nullptr || (m_aSlots[0] == nullptr && m_aSlots[1] == nullptr))
        return;
    int running = 0;
    curl_multi_perform(Multi(m_pMulti), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(m_pMulti), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Slot* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
        // The message belongs to libcurl and is lost once its handle is removed, so the result is
        // copied before Release.
        const CURLcode result = message->data.result;
        int index = -1;
        for (int slot = 0; slot < kCommsSlotCount; ++slot)
            if (m_aSlots[slot].get() == done)
                index = slot;
        if (index < 0)
            continue;
        // Release destroys the slot, so whatever the delegate needs is taken out of it first.
        const std::string protocolId = done->protocolId;
        const bool plain = !done->parser.IsMultipart();
        const std::string content = std::move(done->content);
        // A delegate may therefore post to this same slot from inside its callback.
        Release(index);   // the slot is free before the delegate hears of it
        if (m_pDelegate == nullptr)
            continue;
        // A multipart response that ends well needs nothing here, as its completions came from the
        // parser. A failed one reports the error, whatever parts were already delivered.
        if (result != CURLE_OK)
            m_pDelegate->OnError(protocolId, kCommsErrorFailed, curl_easy_strerror(result));
        else if (plain)
            m_pDelegate->OnDataCompleted(content, protocolId);
    }
}

// ---- The receiver ----------------------------------------------------------------------------

void CommsCoreReceiver::Send(int kind, const std::string& protocolId, const uint8_t* data, size_t length, int part)
{
    if (m_pComms == nullptr)
        return;
    CommsEvent event{};
    event.kind = kind;
    // The event starts zeroed and one byte is left over, so an id that is too long is cut but
    // still terminated.
    std::strncpy(event.protocolId, protocolId.c_str(), sizeof event.protocolId - 1);
    // The bytes are borrowed from the caller and hold only during OnCommsEvent; a receiver that
    // needs them later must copy them.
    event.data = data;
    event.length = length;
    event.partIndex = part;
    m_pComms->OnCommsEvent(event);
}

void CommsCoreReceiver::OnError(const std::string& protocolId, int errorType, const std::string& text)
{
    if (m_pComms == nullptr)
        return;
    // kind stays 0 here, as the error's type and text go as separate arguments.
    CommsEvent event{};
    std::strncpy(event.protocolId, protocolId.c_str(), sizeof event.protocolId - 1);
    m_pComms->OnCommsError(event, errorType, text.c_str());
}

// Kinds 2, 3 and 4 are the begin, data and completion of the response's data; 5, 6 and 7 are the
// same steps for one part of a multipart response.
void CommsCoreReceiver::OnDataBegin(const std::string& protocolId) { Send(2, protocolId, nullptr, 0, 0); }

void CommsCoreReceiver::OnDataReceived(const uint8_t* data, size_t length, const std::string& protocolId)
{
    Send(3, protocolId, data, length, 0);
}

void CommsCoreReceiver::OnDataCompleted(const std::string& data, const std::string& protocolId)
{
    Send(4, protocolId, reinterpret_cast<const uint8_t*>(data.data()), data.size(), 0);
}

// The part's headers are not passed on; the event identifies the part by its index alone.
void CommsCoreReceiver::OnMultiDataBegin(int part, const CommsPartHeaders&, const std::string& protocolId)
{
    Send(5, protocolId, nullptr, 0, part);
}

void CommsCoreReceiver::OnMultiDataReceived(int part, const CommsPartHeaders&, const uint8_t* data, size_t length,
                                            const std::string& protocolId)
{
    Send(6, protocolId, data, length, part);
}

void CommsCoreReceiver::OnMultiDataCompleted(int part, const CommsPartHeaders&, const std::string& data,
                                             const std::string& protocolId)
{
    // Carries the part's whole content, including what kind 6 already delivered in pieces. Part 0
    // comes here as well as through kind 4.
    Send(7, protocolId, reinterpret_cast<const uint8_t*>(data.data()), data.size(), part);
}
