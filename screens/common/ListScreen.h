// The base of the full-screen screens built on one frame with a scrolling
// list: the options, the about page, the key shortcuts, the scenario
// selection, the export screen and the load screens. The frame is the
// screen's root and what a point must hit, and the pointer's wheel scrolls
// the list. FileListScreen adds the long press on a row of a file list that
// opens its delete / rename selector, and the panel of the chosen file's
// figures beside the list, which the wheel scrolls too.
#pragma once

#include "hud/framework/HudLayout.h"
#include "screens/common/SavedParkFiles.h"

class GUIFrameView;
class GUIMultiView;
class GUIText;

class ListScreen : public HudLayout {
public:
    bool IsFullScreen() override { return true; }
    GUIObject* GetRootObject() override;
    bool HitTest(const Vector2& point) override;
    void OnScrollWheel(float dx, float dy) override;

protected:
    GUIFrameView* m_pFrame = nullptr;
    GUIMultiView* m_pList = nullptr;   // the list the wheel scrolls; none for a screen without one
};

constexpr int kFileFigureSlots = 8;

class FileListScreen : public ListScreen {
public:
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;   // a lifted finger ends the press
    void OnScrollWheel(float dx, float dy) override;
    // True when a value of the chosen file's figures reads the text.
    bool ShowsStatistic(const char* text) const;

protected:
    FileLongPress m_Press;
    GUIMultiView* m_pPanelList = nullptr;                // the chosen file's figures; none before a choice
    GUIText* m_apStatValues[kFileFigureSlots] = {};      // the figures' values, children of the panel's list
};
