// A live view of part of the park: the view opens a game viewport of its
// size, keeps it turned like the main view and shows its latest picture.
// It owns the viewport and closes it, unless a screen detached it first.
#pragma once

#include "gui/GUIView.h"

class GUIMiniView : public GUIView {
public:
    ~GUIMiniView() override;

    static GUIMiniView* Cast(GUIObject* object);

    const char* GetTypeName() const override { return "GUIMiniView"; }
    int GetType() const override { return kGUITypeMiniView; }
    void Draw() override;

    void Setup(int x, int y, int z, int kind);
    void Resize();
    void Refresh();
    void ScrollToScreenPoint(int x, int y);
    int GetDrawView() const { return m_iViewport; }
    void SetDrawView(int viewport) { m_iViewport = viewport; }   // -1 detaches
    void SetActive(bool on) { m_bActive = on; }
    bool IsActive() const { return m_bActive; }
    int GetViewportWidth() const { return m_iWidth; }
    int GetViewportHeight() const { return m_iHeight; }

private:
    void ComputeViewportSize();

    bool m_bActive = true;
    int32_t m_iViewport = -1;
    int32_t m_iRotation = 0;
    int32_t m_iWidth = 0;             // display pixels
    int32_t m_iHeight = 0;
    int32_t m_aCentre[3] = {};        // map coordinates
};
