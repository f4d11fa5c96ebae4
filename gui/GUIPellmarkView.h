// A view showing the Pellmark image of the sprite file, drawn by the game.
#pragma once

#include "gui/GUIView.h"

class GUIPellmarkView : public GUIView {
public:
    static GUIPellmarkView* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIPellmarkView"; }
    int GetType() const override { return kGUITypePellmarkView; }
    void Draw() override;

    void SetActive(bool on) { m_bActive = on; }

private:
    bool m_bActive = false;
};
