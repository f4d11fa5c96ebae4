// A view showing the item a guest carries, drawn by the game.
#pragma once

#include "gui/GUIView.h"

class GUICarryingView : public GUIView {
public:
    static GUICarryingView* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUICarryingView"; }
    int GetType() const override { return kGUITypeCarryingView; }
    void Draw() override;

    void SetItem(int guest, int item, int style)
    {
        m_iGuest = guest;
        m_iItem = item;
        m_iStyle = style;
        m_bActive = true;
    }
    void SetActive(bool on) { m_bActive = on; }

private:
    bool m_bActive = false;
    int32_t m_iGuest = -1;
    int32_t m_iItem = -1;
    int32_t m_iStyle = -1;     // 0 plain, 1 in the guest's colour
};
