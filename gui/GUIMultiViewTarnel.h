// The container of a list of icon buttons: before the icons inside it draw,
// it sets the sprite frame (the item's rotation) and the three remap colours
// with which the game draws them.
#pragma once

#include "gui/GUIView.h"

class GUIMultiViewTarnel : public GUIView {
public:
    static GUIMultiViewTarnel* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIMultiViewTarnel"; }
    int GetType() const override { return kGUITypeMultiViewTarnel; }
    void Draw() override;

    void SetImageIndex(int index) { m_iFrameIndex = index; }
    void SetRemapColours(int c1, int c2, int c3)
    {
        m_aColours[0] = c1;
        m_aColours[1] = c2;
        m_aColours[2] = c3;
    }

private:
    int32_t m_iFrameIndex = 0;
    int32_t m_aColours[3] = {};
};
