// A row of guest faces from the HUD's "UI" texture, each overlapping the
// one before by half a face.
#pragma once

#include "gui/GUIView.h"

constexpr int kFaceListMax = 64;

class GUIFaceListView : public GUIView {
public:
    const char* GetTypeName() const override { return "GUIFaceListView"; }
    int GetType() const override { return kGUITypeFaceListView; }
    void Draw() override;

    void SetFaceCount(int count) { m_iFaceCount = count < 0 ? 0 : (count > kFaceListMax ? kFaceListMax : count); }
    void SetFace(int index, int region)
    {
        if (index >= 0 && index < kFaceListMax)
            m_aFaces[index] = region;
    }
    int GetFaceCount() const { return m_iFaceCount; }

private:
    int32_t m_aFaces[kFaceListMax] = {};   // regions of the "UI" texture
    int32_t m_iFaceCount = 0;
};
