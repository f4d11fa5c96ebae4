// A view showing the preview picture of the current park or scenario file.
#pragma once

#include "gui/GUIView.h"

class GUIPreviewView : public GUIView {
public:
    static GUIPreviewView* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIPreviewView"; }
    int GetType() const override { return kGUITypePreviewView; }
    void Draw() override;

    // The two values are kept for the screens; the drawing does not read them.
    void SetPreview(bool active, int first, int second)
    {
        m_bActive = active;
        m_aValues[0] = first;
        m_aValues[1] = second;
    }
    bool IsPreviewActive() const { return m_bActive; }

private:
    bool m_bActive = false;
    int32_t m_aValues[2] = {};
};
