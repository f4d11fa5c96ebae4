// The base of the information windows with a tab row: the draggable frame
// with its close button, the tab buttons drawn from the game's pictures,
// the content's size, hit tests, and what a press or a release on the
// frame's buttons asks for. The pages are the window's own.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/FramedWindow.h"

// What a GUI event on the frame's buttons asks of the window.
enum class InfoFrameAction { None, Close, Tab };
struct InfoFrameEvent {
    InfoFrameAction action;
    int tab;   // the tab whose button was released (Tab)
};

class InfoTabWindow : public FramedWindow {
public:
    static constexpr int kMaxTabs = 10;

    GUIObject* GetTabButton(int tab) const { return tab >= 0 && tab < kMaxTabs ? m_apTabs[tab] : nullptr; }
    float GetContentWidth() const { return m_fWidth; }
    float GetContentHeight() const { return m_fHeight; }

protected:
    InfoTabWindow();   // the open sound; an information window

    // The frame with room for the tab row; false without an engine.
    bool MakeFrame(int placement, float width, float height);
    // Tab button of a tab, at place k of the row, with its name.
    void AddTab(int tab, uint32_t sprite, const char* name, int place);
    void ShowTabs(int current);
    void SetContentWidth(float width);
    void SetContentHeight(float height);
    bool OwnsFrameObject(GUIObject* object) const;
    // Press sounds and the close button's look; a release on the close
    // button or a tab button is handed back to be acted on.
    InfoFrameEvent FrameEvent(GUIObject* object, int eventType, int current);
    void CloseByButton();   // the close button goes grey and the window closes
    void DestroyFrame();    // the window and all in it

    GUIObject* m_apTabs[kMaxTabs] = {};
    GameIcon m_aTabIcons[kMaxTabs] = {};
    int m_iLayer = 0;
    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
};
