// The news strip: the park's current news message sliding in at the bottom
// of the screen in its colour, with buttons that open what it is about or
// move the view to it. A tap on the strip retires the message; the game
// then closes the strip.
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"

class GUIButtonIcon;
class GUIFrameView;
class GUIText;
class GUIView;

class LoMessage : public HudLayout {
public:
    LoMessage();   // shows the game's current message
    ~LoMessage() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;

    GUIFrameView* GetStrip() const { return m_pStrip; }
    GUIText* GetText() const { return m_pText; }
    GUIButtonIcon* GetInfoButton() const { return m_pInfoButton; }
    GUIButtonIcon* GetLocateButton() const { return m_pLocateButton; }

private:
    void Build() override;
    void PlaceText(float width);
    void FitStrip(float width);
    void HideButtons();

    NewsMessageRecord m_Record = {};
    GUIView* m_pHolder = nullptr;      // where the strip stands; its animations move the strip within it
    GUIFrameView* m_pStrip = nullptr;
    GUIText* m_pText = nullptr;
    GUIButtonIcon* m_pInfoButton = nullptr;
    GUIButtonIcon* m_pLocateButton = nullptr;
};
