// A view showing the game's park map at its lower-left corner.
#pragma once

#include "gui/GUIView.h"

class GUIMapView : public GUIView {
public:
    static GUIMapView* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIMapView"; }
    int GetType() const override { return kGUITypeMapView; }
    void Draw() override;

    void SetActive(bool on) { m_bActive = on; }

private:
    bool m_bActive = false;
};
