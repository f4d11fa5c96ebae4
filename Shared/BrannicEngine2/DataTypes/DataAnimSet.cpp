// DataAnimSet: reading sprite animation definitions.
#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"

#include <tinyxml.h>

#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"

// Reads sprite animation definitions from an XML file into one array that the set owns, and finds
// them by name. Load resets the state and the old data, opens the document and passes it to
// ParseXML, which counts the elements, allocates the array and fills it in a second pass. The
// loaded state is set only at the end of that pass, so a set without a usable root or any
// definition does not reach it.
DataAnimSet::DataAnimSet()
{
    m_iKind = kDataKindAnimSet;
}

DataAnimSet::~DataAnimSet()
{
    Clear();
}

void DataAnimSet::Clear()
{
    // The pointer and the count are reset together, so a second Clear is harmless and GetAnim
    // finds nothing. Pointers that GetAnim gave out earlier are no longer valid.
    delete[] m_pDefinitions;
    m_pDefinitions = nullptr;
    m_iCount = 0;
}

void DataAnimSet::Load(const char* path)
{
    // The state drops back before any early return, so a failed reload does not still look loaded.
    SetLoadState(kLoadCreated);
    Clear();
    if (path == nullptr)
        return;
    TiXmlDocument document;
    if (!document.LoadFile(path)) {
        DebugLog("DataAnimSet: the file %s cannot be read, no anims are loaded: %s Line %d and column %d.", path,
                 document.ErrorDesc(), document.ErrorRow(), document.ErrorCol());
        return;
    }
    ParseXML(document);
}

void DataAnimSet::ParseXML(TiXmlDocument& document)
{
    Clear();
    TiXmlElement* root = document.FirstChildElement("DataAnimSet");
    if (root == nullptr) {
        DebugLog("DataAnimSet: missing DataAnimSet from XML file");
        DebugLog("DataAnimSet: No Anims loaded from XML File!");
        return;
    }
    // The array is allocated once at its exact size, so the elements are counted first. Both loops
    // must use the same element name, or j could run past the end.
    int count = 0;
    for (TiXmlElement* e = root->FirstChildElement("BEAnimDefinition"); e != nullptr;
         e = e->NextSiblingElement("BEAnimDefinition"))
        ++count;
    if (count == 0) {
        DebugLog("DataAnimSet: no BEAnimDefinition found in XML file");
        DebugLog("DataAnimSet: No Anims loaded from XML File!");
        return;
    }
    m_pDefinitions = new BEAnimDefinition[static_cast<size_t>(count)];
    m_iCount = count;
    int j = 0;
    for (TiXmlElement* e = root->FirstChildElement("BEAnimDefinition"); e != nullptr;
         e = e->NextSiblingElement("BEAnimDefinition"), ++j) {
        BEAnimDefinition& d = m_pDefinitions[j];
        int value = 0;
        // A missing or unreadable attribute is logged, but the definition is kept with its default
        // value.
        if (e->QueryIntAttribute("StartRegion", &value) == TIXML_SUCCESS)
            d.startRegion = value;
        else
            DebugLog("DataAnimSet: Anim %d is missing critical data StartRegion", j);
        if (e->QueryIntAttribute("EndRegion", &value) == TIXML_SUCCESS)
            d.endRegion = value;
        else
            DebugLog("DataAnimSet: Anim %d is missing critical data EndRegion", j);
        double real = 0.0;
        if (e->QueryDoubleAttribute("FrameDuration", &real) == TIXML_SUCCESS)
            d.frameDuration = static_cast<float>(real);
        // TotalDuration is read after FrameDuration and so wins when both are given.
        if (e->QueryDoubleAttribute("TotalDuration", &real) == TIXML_SUCCESS) {
            const int frames = d.endRegion - d.startRegion;
            // Both end regions count as frames, hence the + 1. Regions 4 to 7 give a difference of
            // 3, so a total of 2.0 becomes 2.0 / 4 = 0.5 per frame. A negative difference is
            // refused, which also keeps the divisor at 1 or more.
            if (frames < 0)
                DebugLog("DataAnimSet: Anim %d has a TotalDuration, but a bad frame count", j);
            else
                d.frameDuration = static_cast<float>(real) / static_cast<float>(frames + 1);
        }
        // The match is exact and case-sensitive. An unknown type is logged and the default stays;
        // a missing one is not logged.
        if (const char* type = e->Attribute("PlaybackType")) {
            if (std::strcmp(type, "Normal") == 0)
                d.playbackType = kAnimNormal;
            else if (std::strcmp(type, "Reverse") == 0)
                d.playbackType = kAnimReverse;
            else if (std::strcmp(type, "PingPong") == 0)
                d.playbackType = kAnimPingPong;
            else
                DebugLog("DataAnimSet: Anim %d has invalid PlaybackType", j);
        }
        if (e->QueryIntAttribute("LoopCount", &value) == TIXML_SUCCESS)
            d.loopCount = value;
        if (e->QueryIntAttribute("ResetOnFinish", &value) == TIXML_SUCCESS)
            d.resetOnFinish = value != 0;
        if (const char* name = e->Attribute("Name")) {
            // A name that is too long is refused whole, not cut, so GetAnim cannot find that
            // animation by it.
            if (std::strlen(name) > kAnimNameLength)
                DebugLog("DataAnimSet: Anim %d has a name which is too long (%s)", j, name);
            else
                std::strcpy(d.name, name);
        }
        int event = 0;
        for (TiXmlElement* ev = e->FirstChildElement("BEAnimEventDefinition"); ev != nullptr;
             ev = ev->NextSiblingElement("BEAnimEventDefinition"), ++event) {
            // Extra events are skipped, but the loop goes on, so each one is logged.
            if (event >= kAnimEventCount) {
                DebugLog("DataAnimSet: Anim %d has too many events!", j);
                continue;
            }
            BEAnimEventDefinition& def = d.events[event];
            if (ev->QueryIntAttribute("Type", &value) == TIXML_SUCCESS)
                def.type = value;
            else
                DebugLog("DataAnimSet: Anim %d is missing an event Type for event %d", j, event);
            if (ev->QueryIntAttribute("TriggerRegion", &value) == TIXML_SUCCESS)
                def.triggerRegion = value;
            else
                DebugLog("DataAnimSet: Anim %d is missing an event TriggerRegion for event %d", j, event);
            if (ev->QueryIntAttribute("AllowMultipleTrigger", &value) == TIXML_SUCCESS)
                def.allowMultipleTrigger = value != 0;
        }
    }
    SetLoadState(kLoadLoaded);
}

// Searches in file order, so the first of two equal names wins. The result points into the set's
// array and lasts until the next Clear, Load or ParseXML. A null name matches nothing.
const BEAnimDefinition* DataAnimSet::GetAnim(const char* name, bool logMissing) const
{
    if (name != nullptr)
        for (int i = 0; i < m_iCount; ++i)
            if (std::strcmp(m_pDefinitions[i].name, name) == 0)
                return &m_pDefinitions[i];
    if (logMissing)
        DebugLog("DataAnimSet::GetAnim missing Anim name: %s", name != nullptr ? name : "(null)");
    return nullptr;
}
