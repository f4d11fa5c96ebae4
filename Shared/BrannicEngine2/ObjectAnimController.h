// Plays a BEObjectAnim on one object: up to four layers of key states, each
// tweening from state to state, drive position, scale, rotation, colour and
// alpha. The owner copies what changed each frame.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

// Declares a player that turns an animation's key states into one transform, colour and alpha for
// the object it was built with. SetAnimSet supplies the set and Play names an animation; the owner
// then calls Update each frame and, when it returns true, reads GetChangeFlags to learn which
// results to copy through the getters.
class BEObjectAnim;
class DataObjectAnimSet;
class GameObject;
struct BEObjectAnimState;

// Each value is its own bit, so one mask can carry several changes: transform and alpha together
// are 2 | 8 = 10.
enum ObjectAnimChange : int32_t { kChangeTransform = 2, kChangeColour = 4, kChangeAlpha = 8 };

class ObjectAnimController {
public:
    explicit ObjectAnimController(GameObject* owner) : m_pOwner(owner) {}

    void SetAnimSet(DataObjectAnimSet* set) { m_pObjectAnimSet = set; }
    void Play(const char* name);
    bool Update(float dt);                  // true when anything changed
    bool IsPlaying() const { return m_iState == 1; }
    int GetChangeFlags() const { return m_iChangeFlags; }
    const Matrix43& GetTransform() const { return m_Result; }
    const float* GetColour() const { return m_Colour; }
    float GetAlpha() const { return m_fAlpha; }
    Vector2 GetPositionOffset() const { return Vector2{m_fOffsetX, m_fOffsetY}; }

    static float Tween(int type, float t, float duration, float start, float change);

private:
    // Progress of one layer between two key states. The states are plain pointers this class does
    // not own, so they must stay alive while a track points at them.
    struct Track {
        int32_t index = 0;
        int32_t count = 0;
        const BEObjectAnimState* from = nullptr;
        const BEObjectAnimState* to = nullptr;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float delay = 0.0f;
    };

    void FetchPair(int layer);
    void SetUpTracks();
    bool StepTrack(int layer, float dt);

    GameObject* m_pOwner;
    DataObjectAnimSet* m_pObjectAnimSet = nullptr;
    const BEObjectAnim* m_pAnim = nullptr;
    int32_t m_iState = 0;
    Track m_aTracks[4];
    int32_t m_iLoopsLeft = 0;
    bool m_bBaseCaptured = false;
    Vector2 m_vBasePosition;
    float m_fOffsetX = 0.0f, m_fOffsetY = 0.0f;
    float m_fScaleX = 1.0f, m_fScaleY = 1.0f;
    float m_fRotation = 0.0f;
    float m_Colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_fAlpha = 1.0f;
    bool m_bChanged = false;
    int32_t m_iChangeFlags = 0;
    Matrix43 m_Result{};
};
