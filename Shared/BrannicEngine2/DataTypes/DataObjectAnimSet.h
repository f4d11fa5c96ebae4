// Object animation sets: named sequences of key states (position, scale,
// rotation, colour, alpha) in up to four layers, read from
// "DataObjectAnimSet" XML files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DataTypes/DataBase.h"

// Builds and holds object animations on two levels: a DataObjectAnimSet owns a list of
// BEObjectAnim, and each of those keeps a list of key states per layer. The building calls act on
// the newest item, so their order matters: AddAnim, SetLayer, AddState, then the setters for that
// state. ParseXML makes the same calls from a file, after which readers find an animation by name
// and fetch its states by layer and index.
class TiXmlDocument;

enum ObjectAnimTweenType : int32_t { kTweenLinear = 1, kTweenEaseIn = 2, kTweenEaseOut = 3, kTweenEaseInOut = 4 };

// Bits for the values given in a state or inherited from the one before it in the layer.
enum ObjectAnimStateFlags : int32_t {
    kStatePosition = 0x02, kStateScale = 0x04, kStateRotation = 0x08, kStateColour = 0x10, kStateAlpha = 0x20,
};

constexpr int kObjectAnimLayerCount = 4;
constexpr int kObjectAnimNameLength = 63;

struct BEObjectAnimState {
    float tweenTime = 0.0f;            // seconds
    int32_t tweenType = kTweenLinear;
    int32_t flags = 0;
    float positionX = 0.0f, positionY = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;             // radians
    float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float alpha = 0.0f;
};

class BEObjectAnim {
public:
    BEObjectAnim(const char* name, int loopCount, int playbackType);
    virtual ~BEObjectAnim() = default;

    int GetStateCount(int layer) const;
    const BEObjectAnimState* GetState(int layer, int index) const;
    bool IsLayerUsed(int layer) const;
    void SetLayer(int layer);
    void AddState(int tweenType, float tweenTime);
    void SetPosition(float x, float y);
    void SetScale(float x, float y);
    void SetRotation(float angle);
    void SetColor(float r, float g, float b, float a);
    void SetAlpha(float alpha);
    const char* GetName() const { return m_sName.c_str(); }
    int GetLoopCount() const { return m_iLoopCount; }
    int GetPlaybackType() const { return m_iPlaybackType; }

private:
    BEObjectAnimState* LastState();

    std::string m_sName;
    int32_t m_iLoopCount = 0;
    int32_t m_iPlaybackType = 0;
    // Target of AddState and the setters; stays within 0 to 3.
    int32_t m_iCurrentLayer = 0;
    // Set by AddState, never cleared.
    bool m_abUsed[kObjectAnimLayerCount] = {};
    std::vector<BEObjectAnimState> m_aStates[kObjectAnimLayerCount];
};

class DataObjectAnimSet : public DataBase {
public:
    DataObjectAnimSet();
    ~DataObjectAnimSet() override;

    void Load(const char* path);
    void ParseXML(TiXmlDocument& document);
    const BEObjectAnim* GetAnim(const char* name) const;
    int GetAnimCount() const { return static_cast<int>(m_Anims.size()); }

    // Building operations, on the last animation of the set.
    void AddAnim(const char* name, int loopCount, int playbackType);
    void SetLayer(int layer);
    void AddState(int tweenType, float tweenTime);
    void SetStatePosition(float x, float y);
    void SetStateScale(float x, float y);
    void SetStateRotation(float angle);
    void SetStateColor(float r, float g, float b, float a);
    void SetStateAlpha(float alpha);

private:
    void Clear();
    BEObjectAnim* Last() { return m_Anims.empty() ? nullptr : m_Anims.back(); }

    // Owned. Holding pointers keeps an animation at its address while the list grows.
    std::vector<BEObjectAnim*> m_Anims;
};
