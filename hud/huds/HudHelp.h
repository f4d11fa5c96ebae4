// The help bubble of a control. In the touch interface the player keeps a
// finger on a control for 0.3 seconds; in the pointer interface the pointer
// rests on it. The control is known by its element name, looked up in the
// help table, and the help box screen opens beside it.
#pragma once

#include <cstdint>
#include <string>

#include "hud/framework/HudObject.h"

constexpr int kHudHelpEntryCount = 266;
constexpr float kHudHelpHoldSeconds = 0.3f;

struct HudHelpEntry {
    const char* elementName;
    const char* textKey;
    int32_t mode;      // how the bubble is placed beside the control
    int32_t gap;
};

// Every control that has help, by its element name (the screens keep it:
// screens/common/HudHelpTable.cpp).
extern const HudHelpEntry g_aHudHelpTable[kHudHelpEntryCount];

class HudHelp : public HudObject {
public:
    HudHelp();
    ~HudHelp() override;

    bool Update(float dt) override;
    void ShowHelp();
    void CloseHelpBox();
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    bool IsHoldPending() const { return m_bHoldPending; }
    const char* GetElementName() const { return m_sElementName.c_str(); }
    static const HudHelpEntry* FindEntry(const char* elementName);

private:
    void CancelPress();

    float m_fHoldTime = 0.0f;
    bool m_bHoldPending = false;
    std::string m_sElementName;
    GUIObject* m_pElement = nullptr;   // not owned; checked before use
    GUIObject* m_pShownFor = nullptr;  // the control of the open bubble; not owned, checked before use
    int32_t m_bShowNow = 0;
};

extern HudHelp* g_pHudHelp;
