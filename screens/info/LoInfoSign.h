// The small windows of a sign (a wall or large scenery piece that carries
// text) and of a banner: a live view of the thing, its name (a tap on the
// title renames it), its colours through colour selectors, a banner's
// no-entry switch, and delete. The two are twins: one implementation with
// the differences in a table of their kind.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/FramedWindow.h"

class GUIButtonIcon;
class GUIMiniView;

// The window's colour buttons: the main colour and the text (second) colour.
enum SignColour : int32_t { kSignMainColour = 0, kSignTextColour = 1 };

class LoSignWindow : public FramedWindow {
public:
    ~LoSignWindow() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool HitTestMiniView(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void OnScreenResized() override;
    GUIObject* GetMiniView() override;
    bool OwnsObject(GUIObject* object) override;

    // What the tests read.
    GUIButtonIcon* GetColourButton(int which) const { return m_apColour[which]; }
    GUIButtonIcon* GetNoEntryButton() const { return m_pNoEntry; }
    GUIButtonIcon* GetDeleteButton() const { return m_pDelete; }
    const char* GetTitle() const;
    int GetShownColour(int which) const { return m_aiShown[which]; }
    bool IsBanner() const { return m_bBanner; }

protected:
    LoSignWindow(const PickResult* pick, bool banner);

private:
    void Build() override;
    void SetTitle();
    void StyleColourButton(int which, int colour);
    void OpenSelector(int which, int hold);
    void SelectorName(int which, char* buffer, size_t capacity) const;
    void KeyboardName(char* buffer, size_t capacity) const;
    bool StillOurs();                     // the thing is still the one this window opened for
    void TakeRecord(const ObjectInfoRecord* record);
    void SetColour(int which, int colour);
    void Delete();
    bool TextEditable() const;
    int ColourButtonOf(GUIObject* object) const;

    bool m_bBanner;
    GUIMiniView* m_pMiniView = nullptr;
    GUIObject* m_pMiniFrame = nullptr;
    GUIButtonIcon* m_apColour[2] = {};
    GUIButtonIcon* m_pNoEntry = nullptr;
    GUIButtonIcon* m_pDelete = nullptr;
    ThingRecord m_Thing;
    ObjectInfoRecord m_Info;
    char m_szText[64] = {};
    int m_aiShown[2] = {255, 255};
    int32_t m_aiPosition[3] = {};
    uint8_t m_auTile[2] = {};
    int m_iLayer = 0;
    bool m_bTap = false;
    int m_iOpenSelector = -1;             // the colour button whose selector opened on a press
};

class LoInfoSign : public LoSignWindow {
public:
    explicit LoInfoSign(const PickResult* pick) : LoSignWindow(pick, false) {}
};

class LoInfoBanner : public LoSignWindow {
public:
    explicit LoInfoBanner(const PickResult* pick) : LoSignWindow(pick, true) {}
};
