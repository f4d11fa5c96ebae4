// A marker image over the park (the person trails), drawn by the game.
#pragma once

#include "gui/GUIView.h"

class GUITrailView : public GUIView {
public:
    const char* GetTypeName() const override { return "GUITrailView"; }
    int GetType() const override { return kGUITypeTrailView; }
    void Draw() override;

    void SetImage(int kind, int colour, int style)
    {
        m_iKind = kind;
        m_iColour = colour;
        m_iStyle = style;
        m_bActive = true;
    }
    void SetActive(bool on) { m_bActive = on; }

private:
    bool m_bActive = false;
    int32_t m_iKind = -1;
    int32_t m_iColour = -1;
    int32_t m_iStyle = -1;
};
