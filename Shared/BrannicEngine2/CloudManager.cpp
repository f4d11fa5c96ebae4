// The cloud service's platform-neutral part: the file list, the conflict
// collection and its purge, and the events.
#include "Shared/BrannicEngine2/CloudManager.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"

// Tidies file lists and holds the versions found in conflict, grouped by file name.
// AddConflictVersion fills the collection, ResolveConflict marks a set, and a later Update removes
// the marked sets and sends one event when none is left. The removal waits for Update, so indexes
// stay valid across several ResolveConflict calls unless the platform changes the collection.
void CloudFiles::CutAtFirstEmpty()
{
    int used = 0;
    // The count is clamped to the array first: -5 becomes 0 and 100 becomes 64.
    const int given = count < 0 ? 0 : (count > kCloudFilesMax ? kCloudFilesMax : count);
    while (used < given && names[used][0] != '\0')
        ++used;
    count = used;
}

bool CloudCopyName(char* field, int size, const char* text)
{
    if (field == nullptr || size <= 0)
        return false;
    field[0] = '\0';
    if (text == nullptr)
        return true;
    // The equal case is refused because the terminator needs a byte: 63 characters fit a field of
    // 64, but 64 do not.
    if (std::strlen(text) >= static_cast<size_t>(size))
        return false;
    std::memcpy(field, text, std::strlen(text) + 1);
    return true;
}

void CloudManager::SetCallback(CloudCallback callback, void* context)
{
    m_Callback.Set(callback, context);
}

CloudEvent CloudManager::NewEvent(int type)
{
    CloudEvent event;
    event.type = type;
    return event;
}

void CloudManager::SendEvent(const CloudEvent& event)
{
    m_Callback.Send(this, event);
}

void CloudManager::ReportError(CloudEvent& event, int code, const char* text)
{
    BEServiceErrorFill(event, CloudEvent_Error, code, text, "CloudManager");
    SendEvent(event);
}

void CloudManager::ResolveConflict(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Conflicts.size()))
        return;
    CloudConflictFileSet& set = m_Conflicts[static_cast<size_t>(index)];
    if (!m_bSkipPlatformResolve)
        ResolveConflictsInFile(set.fileName);
    // The platform's resolve may have cleared the collection (a new query).
    if (index < static_cast<int>(m_Conflicts.size()))
        m_Conflicts[static_cast<size_t>(index)].resolved = true;
    m_bResolvedPending = true;
}

void CloudManager::Update(float /*dt*/)
{
    if (!m_bResolvedPending)
        return;
    m_bResolvedPending = false;
    if (m_Conflicts.empty())
        return;
    // Going backwards keeps the indexes still to be visited unchanged by an erase.
    for (size_t i = m_Conflicts.size(); i-- > 0;)
        if (m_Conflicts[i].resolved)
            m_Conflicts.erase(m_Conflicts.begin() + static_cast<std::ptrdiff_t>(i));
    if (!m_Conflicts.empty())
        return;
    // The skip flag lasts for one round of conflicts, so it is reset before the event goes out.
    m_bSkipPlatformResolve = false;
    SendEvent(NewEvent(CloudEvent_AllConflictsResolved));
}

bool CloudManager::AddConflictVersion(const char* fileName, const CloudConflictVersion& version)
{
    CloudConflictFileSet* match = nullptr;
    for (CloudConflictFileSet& set : m_Conflicts) {
        if (std::strcmp(set.fileName, fileName) != 0)
            continue;
        // The modification time alone identifies a version; a different path with the same time
        // still counts as known.
        for (const CloudConflictVersion& known : set.versions)
            if (known.modificationTime == version.modificationTime)
                return false;
        match = &set;
    }
    if (match != nullptr) {
        match->versions.push_back(version);
        return true;
    }
    CloudConflictFileSet set;
    if (!CloudCopyName(set.fileName, kCloudFileNameSize, fileName)) {
        DebugLogWarning("CloudManager: file name too long: %s", fileName);
        return false;
    }
    set.versions.push_back(version);
    m_Conflicts.push_back(std::move(set));
    return true;
}
