// A button showing a scenery or ride icon drawn by the game from its sprite
// file, fitted to the button or standing on its bottom edge; a selected
// animated icon plays.
#pragma once

#include "gui/GUIButton.h"

struct GameIcon;

constexpr float kIconMaxFrameStep = 0.05f;   // seconds an animation advances per frame at most
constexpr float kUnchosenTabPictureAlpha = 0.45f;   // a tab other than the chosen one shows its picture faded

class GUIButtonTarnelDraw : public GUIButton {
public:
    static GUIButtonTarnelDraw* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIButtonTarnelDraw"; }
    int GetType() const override { return kGUITypeButtonTarnelDraw; }
    bool Update(float dt) override;
    void Draw() override;

    void SetImageList(const GameIcon* icon, bool fit)
    {
        m_pIcon = icon;
        m_bFit = fit;
    }
    const GameIcon* GetImageList() const { return m_pIcon; }
    void SetImageIndex(int index) { m_iImageIndex = index < 0 ? 0 : index; }
    void SetSelected(bool on) { m_bSelected = on; }
    void SetLayoutStyle(int style) { m_iLayoutStyle = style; }
    float GetAnimationTime() const { return m_fAnimationTime; }

private:
    const GameIcon* m_pIcon = nullptr;   // the game's, not owned
    int32_t m_iImageIndex = 0;
    bool m_bFit = false;
    float m_fAnimationTime = 0.0f;
    bool m_bSelected = false;
    int32_t m_iLayoutStyle = 0;
};
