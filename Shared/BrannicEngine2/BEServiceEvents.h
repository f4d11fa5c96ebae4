// What the social and cloud services share of their events: one callback
// with the owner's context, called with a record of the context, the sender
// and the event; and the error report's fields and log line.
#pragma once

#include <cstdio>

#include "Shared/BrannicEngine2/DebugLog.h"

template <typename Info, typename Sender, typename Event>
class BEServiceCallback {
public:
    using Callback = void (*)(Info* info);

    void Set(Callback callback, void* context)
    {
        m_pCallback = callback;
        m_pContext = context;
    }
    // Nothing without a callback; the event lives only during the call.
    void Send(Sender* sender, const Event& event) const
    {
        if (m_pCallback == nullptr)
            return;
        Info info{m_pContext, sender, &event};
        m_pCallback(&info);
    }

private:
    Callback m_pCallback = nullptr;
    void* m_pContext = nullptr;
};

// Makes the event an error (its type errorType) with the code and the text,
// cut to the event's field, and logs "<module>: Error! <text>".
template <typename Event>
void BEServiceErrorFill(Event& event, int errorType, int code, const char* text, const char* module)
{
    event.type = errorType;
    event.code = code;
    std::snprintf(event.text, sizeof event.text, "%s", text != nullptr ? text : "");
    DebugLog("%s: Error! %s", module, event.text);
}
