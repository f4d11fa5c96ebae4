// An on/off switch: a track, a fill growing from the left edge up to the
// knob, and a draggable knob gliding to the "on" or "off" end. Taps flip
// it, a dragged knob settles on the nearer end; changes post GUI events.
#pragma once

#include "gui/GUIView.h"

class GUISwitchToggle;

constexpr float kSwitchTapTime = 0.3f;      // seconds in which a release counts as a tap
constexpr float kSwitchGlideRate = 10.0f;   // share of the remaining way per second

class GUISwitch : public GUIView {
public:
    ~GUISwitch() override;

    static GUISwitch* Cast(GUIObject* object);

    void UpdateTexCoords() override;
    void UpdateGeometry() override;
    const char* GetTypeName() const override { return "GUISwitch"; }
    int GetType() const override { return kGUITypeSwitch; }
    void OnSpawned() override;
    void UpdateTransform() override;
    bool Update(float dt) override;
    void Draw() override;
    void OnPressed() override;
    void OnReleased() override;
    void LoadFromXML(TiXmlElement* element) override;

    virtual void StartTap() { m_fTapTimer = kSwitchTapTime; }
    virtual void EndTap();
    virtual void OnKnobDragBegan();
    virtual void OnKnobDragged();
    virtual void OnKnobDragEnded();
    virtual void OnSwitchedOn() { PostEvent(kGUIEventSwitchOn); }
    virtual void OnSwitchedOff() { PostEvent(kGUIEventSwitchOff); }
    virtual void OnArrivedOn() { PostEvent(kGUIEventSwitchMoved); }
    virtual void OnArrivedOff() { PostEvent(kGUIEventSwitchToggled); }

    bool GetState() const { return m_bState; }
    GUISwitchToggle* GetKnob() const;
    Vector2 GetOffPosition() const { return m_vOffPosition; }
    Vector2 GetOnPosition() const { return m_vOnPosition; }
    const float* GetFillCorners() const { return m_aFillCorners; }
    void SetFillRegion(int region) { m_iFillRegion = region; MarkDirty(kGUIFlagTextureDirty, false); }

private:
    float FillFraction() const;

    float m_aFillCorners[8] = {};
    float m_aFillTexCoords[8] = {};
    int32_t m_iFillRegion = -1;
    GUISwitchToggle* m_pKnob = nullptr;
    Vector2 m_vKnobTarget;
    bool m_bKnobMoving = false;
    Vector2 m_vOffPosition;
    Vector2 m_vOnPosition;
    bool m_bPlaceKnob = false;
    bool m_bState = false;
    float m_fTapTimer = 0.0f;
    bool m_bStateChanged = false;
    bool m_bGlide = false;
    float m_aFillColour[4] = {};
};
