// Sprite animation sets: named runs of texture regions played as frames,
// read from "DataAnimSet" XML files.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/DataTypes/DataBase.h"

class TiXmlDocument;

enum AnimPlaybackType : int32_t { kAnimNormal = 0, kAnimReverse = 1, kAnimPingPong = 2 };

constexpr int kAnimEventCount = 8;
constexpr int kAnimNameLength = 32;

struct BEAnimEventDefinition {
    int32_t type = 0;                 // the event number reported
    int32_t triggerRegion = -1;       // -1: never
    bool allowMultipleTrigger = true;
};

struct BEAnimDefinition {
    int32_t startRegion = 0;
    int32_t endRegion = 0;
    float frameDuration = 0.1f;       // seconds
    int32_t playbackType = kAnimNormal;
    int32_t loopCount = 0;            // 0 or 1: one pass; negative: for ever
    bool resetOnFinish = false;
    char name[kAnimNameLength + 1] = {};
    BEAnimEventDefinition events[kAnimEventCount];
};

class DataAnimSet : public DataBase {
public:
    DataAnimSet();
    ~DataAnimSet() override;

    void Load(const char* path);
    void ParseXML(TiXmlDocument& document);
    const BEAnimDefinition* GetAnim(const char* name, bool logMissing = true) const;
    int GetCount() const { return m_iCount; }
    const BEAnimDefinition* GetDefinitions() const { return m_pDefinitions; }

private:
    void Clear();

    BEAnimDefinition* m_pDefinitions = nullptr;
    int32_t m_iCount = 0;
};
