// The HTTP client of the engine's comms service, on libcurl: it posts an XML
// document, alone or with attached files as a multipart form, to a URL,
// either synchronously or on one of two asynchronous connection slots driven
// from the engine's update, and streams the response to a delegate, a
// multipart response split into its parts. It keeps the reachability of the
// service's host by a short connect to it. Nothing in the game posts through
// it yet: it is ready for a comms object, whose URLs and host are settings.
//
// HTTPS is checked against the system's certificates for every host; the
// client sends no credentials.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/CommsMultipart.h"

// Error types of CommsCoreDelegate::OnError.
constexpr int kCommsErrorFailed = 1;        // the request failed; text from libcurl
constexpr int kCommsErrorUnreachable = 2;   // "URL not reachable!"
constexpr int kCommsErrorNotFound = 3;      // "404 Error. Can't find URL!"
constexpr int kCommsSlotCount = 2;          // asynchronous slots 0 and 1
constexpr long kCommsTimeoutMs = 5000;

// Whether the URL's host takes a connection within a second (nothing is sent).
bool CommsHostAnswers(const std::string& url);

class CommsCoreDelegate {
public:
    virtual ~CommsCoreDelegate() = default;
    virtual void OnError(const std::string& protocolId, int errorType, const std::string& text) = 0;
    virtual void OnDataBegin(const std::string& protocolId) = 0;
    virtual void OnDataReceived(const uint8_t* data, size_t length, const std::string& protocolId) = 0;
    virtual void OnDataCompleted(const std::string& data, const std::string& protocolId) = 0;
    virtual void OnMultiDataBegin(int part, const CommsPartHeaders& headers, const std::string& protocolId) = 0;
    virtual void OnMultiDataReceived(int part, const CommsPartHeaders& headers, const uint8_t* data, size_t length,
                                     const std::string& protocolId) = 0;
    virtual void OnMultiDataCompleted(int part, const CommsPartHeaders& headers, const std::string& data,
                                      const std::string& protocolId) = 0;
};

class CommsCore {
public:
    // The one client of the process, made on first use.
    static CommsCore& Shared();
    // The client when it has been made, else null (the engine's update
    // drives it only then).
    static CommsCore* IfMade();
    ~CommsCore();

    void SetDelegate(CommsCoreDelegate* delegate) { m_pDelegate = delegate; }

    // Reachability: the URL's host (and port) is tested now, before each
    // post and every kReachabilitySeconds of updates after.
    void StartReachability(const std::string& url);
    void DoReachabilityTest();
    bool IsReachable() const { return m_iHostStatus != 0 && m_iInternetStatus != 0; }
    int GetHostStatus() const { return m_iHostStatus; }

    int GetFreeConnectionID() const;                         // the lower empty slot, else -1
    bool IsSlotBusy(int slot) const;
    std::string GetProtocolIDFromConnect(int slot) const;    // "" for an empty slot

    // Posts: connection -1 synchronously (the response's bytes returned),
    // 0 or 1 on that slot (a post already there is cancelled; nothing
    // returned), any other sends nothing. *failed tells a synchronous post
    // that failed from an empty response.
    std::string PostXML(const std::string& url, const std::string& xml, bool* failed = nullptr,
                        int connection = -1, const std::string& protocolId = std::string());
    std::string PostXMLAndMultiData(const std::string& url, const std::string& xml,
                                    const std::vector<CommsAttachment>& attachments, bool* failed = nullptr,
                                    int connection = -1, const std::string& protocolId = std::string());
    void Cancel(int slot);

    // The asynchronous slots' transfers and the reachability timer, run on;
    // from the engine's update (dt in seconds).
    void Update(float dt);

    static constexpr float kReachabilitySeconds = 30.0f;

private:
    struct Slot;
    CommsCore();
    std::string Post(const std::string& url, const std::string& contentType, const std::string& body, bool xmlForm,
                     bool* failed, int connection, const std::string& protocolId);
    void Release(int slot);

    CommsCoreDelegate* m_pDelegate = nullptr;
    int m_iHostStatus = 0;
    int m_iInternetStatus = 0;
    int m_iLocalWifiStatus = 0;
    std::string m_sReachabilityUrl;   // scheme, host and port of the service
    float m_fSinceTest = 0.0f;
    void* m_pMulti = nullptr;         // CURLM
    std::array<std::unique_ptr<Slot>, kCommsSlotCount> m_aSlots;
    uint64_t m_uBoundarySeed;
};

// Carries the client's callbacks into the engine's comms object as event
// records; ignores them while it has none.
struct CommsEvent {
    int32_t kind;            // 2 begin, 3 data, 4 completed, 5-7 the same for a part
    int32_t reserved;
    char text[64];           // empty
    char protocolId[64];     // cut to 63 characters
    const uint8_t* data;
    uint64_t length;
    int32_t partIndex;
};

class CommsEventSink {
public:
    virtual ~CommsEventSink() = default;
    virtual void OnCommsError(const CommsEvent& event, int errorType, const char* text) = 0;
    virtual void OnCommsEvent(const CommsEvent& event) = 0;
};

class CommsCoreReceiver : public CommsCoreDelegate {
public:
    void SetComms(CommsEventSink* comms) { m_pComms = comms; }

    void OnError(const std::string& protocolId, int errorType, const std::string& text) override;
    void OnDataBegin(const std::string& protocolId) override;
    void OnDataReceived(const uint8_t* data, size_t length, const std::string& protocolId) override;
    void OnDataCompleted(const std::string& data, const std::string& protocolId) override;
    void OnMultiDataBegin(int part, const CommsPartHeaders& headers, const std::string& protocolId) override;
    void OnMultiDataReceived(int part, const CommsPartHeaders& headers, const uint8_t* data, size_t length,
                             const std::string& protocolId) override;
    void OnMultiDataCompleted(int part, const CommsPartHeaders& headers, const std::string& data,
                              const std::string& protocolId) override;

private:
    void Send(int kind, const std::string& protocolId, const uint8_t* data, size_t length, int part);

    CommsEventSink* m_pComms = nullptr;
};
