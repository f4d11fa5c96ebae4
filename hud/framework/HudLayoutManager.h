// Owner of every live screen: creates screens by layout type (1-60), keeps
// at most 32 at once, gives windows one of ten GUI layers (5-14) and keeps
// their stacking order, updates every screen once per frame and deletes the
// closed ones, passes input and GUI events on, and offers the queries and
// group operations through which the HUD finds, refreshes, docks and closes
// screens. It also names and reads the selector pop-ups' entries, limits
// the information windows and keeps dragged windows on the screen.
//
// Sections of the implementation: HudLayoutManager.cpp (slots, creation,
// group operations, queries, input, update), HudLayoutWindows.cpp (window
// layers, information windows, screen fitting), HudLayoutSelectors.cpp
// (selector names and the selector pop-ups).
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"
#include "hud/framework/HudLayoutTypes.h"

class GUIObject;
class HudLayout;
struct HudSelectorList;

constexpr int kHudLayoutSlotCount = 32;
constexpr int kHudWindowLayerCount = 10;
constexpr int kHudFirstWindowLayer = 5;        // window entry i lies on GUI layer i + 5
constexpr int kHudInfoWindowLimit = 7;         // a new information window needs fewer than this many
constexpr float kHudNoOverlapBelow = -666.0f;  // FindOverlapBelow found no window
constexpr float kHudBottomBarsHeight = 40.0f;  // the game's bottom tool bars, units from the screen's bottom
constexpr float kHudTopBarHeight = 32.0f;      // the top bar and the top right corner's buttons, units from the top

class HudLayoutManager {
public:
    HudLayoutManager();
    virtual ~HudLayoutManager();               // deletes every live screen
    HudLayoutManager(const HudLayoutManager&) = delete;
    HudLayoutManager& operator=(const HudLayoutManager&) = delete;

    // Creation: the new screen, or null (table full: no message; a type the
    // operation does not take: "HudLayoutManager Error : Unknown Layout type").
    HudLayout* Create(int type, bool animate);
    HudLayout* CreateWithArg(int type, int value, bool animate);
    HudLayout* CreateWithText(int type, const char* text, bool animate);
    HudLayout* CreateWarning(int type, const char* text, bool animate, float seconds);
    HudLayout* CreateWarningEx(int type, const char* text, int x, int y, int z, bool animate, float seconds);
    HudLayout* CreateColourOrSpeedSelector(int type, const char* prefix, int a, int b, bool animate);
    HudLayout* CreateDialog(int type, const char* text, int dismissable, bool animate);
    HudLayout* CreateTarnelSelector(int type, const char* prefix, const void* imageLists, int variant, int current,
                                    bool animate);
    HudLayout* CreateTarnelSelectorFromSource(int type, const char* prefix, const void* source, int variant,
                                              int current, bool animate);
    HudLayout* CreateDialogYesNo(int type, const char* name, const char* text, int kind, bool animate);
    HudLayout* CreateKeyboard(int type, const char* name, const char* text, int maxLength, int mode, bool animate);
    HudLayout* CreateInfoWindow(int type, const void* info, bool animate);
    HudLayout* CreateParkInfo(int type, const void* info, int value, bool animate);
    HudLayout* CreateInfoWindowById(int type, const void* id, bool animate);
    HudLayout* CreateGuestInfoById(int type, const void* id, int value, bool animate);
    HudLayout* CreateRideConstruction(int type, const void* ride, bool animate);
    HudLayout* CreateWithTwoArgs(int type, int a, int b, bool animate);
    HudLayout* CreateMessage(int type, const void* newsItem, bool animate);
    // Registers a screen just made in a slot: its type, its window entry and
    // its in animation.
    void AddLayout(int slot, int type, bool animate);
    // A screen the caller made takes the first free slot as a screen of the
    // type; when the table is full it is deleted and null comes back.
    HudLayout* AdoptLayout(HudLayout* layout, int type, bool animate);

    // Closing and group operations ---------------------------------------------------
    void CloseLayout(HudLayout* layout);
    void CloseType(int type);
    // Each open screen of the type is asked to cancel (HudLayout::CancelTool)
    // and closed at once when it does not close itself.
    void CancelType(int type);
    void AnimateOutType(int type, const char* name);
    void CloseClosableWindows();
    void SetAllInputEnabled(bool enabled);
    void RefreshType(int type);
    void RefreshClass(int layoutClass);
    void RefreshInfoWindows();
    void RefreshAll();                         // every screen
    void RefreshMiniViews();
    void ResetTutorialHints();
    void FollowAll();
    void BroadcastTextResult(int type, const char* name, const char* text);
    void BroadcastEvent(GUIObject* object, int eventType);
    void OnScreenResized();

    // Queries ------------------------------------------------------------------------
    HudLayout* GetLayout(int slot) const;      // null for an empty or bad slot
    bool IsTypeOpen(int type) const { return FindType(type) != nullptr; }
    // A dialog the player has still to answer (a message or a yes / no
    // question): the strips and tips of layer 18 keep out of its way.
    bool IsDialogOpen() const;
    // How often a screen not built yet was asked for (logged the first time only).
    int GetMissingAsked(int type) const
    {
        return type >= 0 && type < kHudLayoutTypeCount ? m_aiMissingAsked[type] : 0;
    }
    int CountType(int type) const;
    int CountClass(int layoutClass) const;
    HudLayout* FindType(int type) const;
    HudLayout* FindWindowByOwner(int layoutClass, uint64_t value) const;
    HudLayout* FindRideWindowOnMainTab() const;
    HudLayout* FindTopWindow() const;
    // The screen whose leave button stands highest among those that can be
    // pressed now; null when none.
    HudLayout* FindTopLeavable() const;
    HudLayout* FindLowestInfoWindow() const;
    int FindNextFreeWindowLayer() const;       // 5-14, or -1
    bool IsPointOverLayout(const Vector2& point) const;
    // Whether a screen opened after the first `openedCount` screens (see
    // GetOpenedCount) lies under the point.
    bool IsPointOverLayoutOpenedSince(const Vector2& point, int openedCount) const;
    bool IsPointOverSelector(const Vector2& point) const;
    HudLayout* FindTopLayoutOfClassAt(int layoutClass, const Vector2& point) const;
    GUIObject* FindMiniViewAt(const Vector2& point) const;
    bool IsAnyWindowAwaitingPick() const;
    bool IsRideWindowAwaitingPick() const;
    bool IsParkWindowAwaitingPick() const;
    bool IsWindowDragging() const { return m_bDragActive; }
    bool GetWindowInputBlocked() const { return m_bWindowInputBlocked; }
    int GetTopMiniViewDrawView() const { return m_iFollowedView; }
    int GetInfoWindowCount() const { return m_iInfoWindowCount; }
    int GetOpenedCount() const { return m_iOpened; }   // screens opened so far, help bubbles aside
    GUIObject* GetWindowRoot(int entry) const;         // entry 0-9; null when empty
    HudLayout* GetWindowLayout(int entry) const;

    // Window order (HudLayoutWindows.cpp) ------------------------------------------------
    void DeactivateWindows();                  // every window: not on top, focus objects not draggable
    void DisableWindowInput();                 // the same, leaving on top as it is
    void MoveWindowToTop(GUIObject* root, HudLayout* layout);
    void ReleaseWindow(GUIObject* root);
    void CompactWindowLayers();

    // Information windows (HudLayoutWindows.cpp) ----------------------------------------------
    void DockInfoWindows(int index);
    void DockAllWindowsExceptPark();
    void UndockInfoWindows();
    int CountInfoWindows();
    bool MakeRoomForInfoWindow();

    // Screen fitting (HudLayoutWindows.cpp), in screen units ----------------------------------
    void ClampToScreen(GUIObject* object, float topMargin);
    void ClampToScreenX(GUIObject* object);
    void ClampToScreenY(GUIObject* object, float topMargin);
    // Moves root so that frame (the whole window it carries) lies on the
    // screen; where the frame is taller or wider, its top left stays on it.
    void ClampFrameToScreen(GUIObject* root, GUIObject* frame);
    void PlaceBelowTopBar(GUIObject* object);
    void KeepWindowOnScreen(GUIObject* root);
    // A window that opens stands with its title bar below the top bar and
    // clear of the corner buttons (the vertical rule of KeepWindowOnScreen),
    // with 40 units of it on the screen's left side, wherever its screen
    // placed it: its close button and its title are always in reach.
    void PlaceOpenedWindow(GUIObject* root);
    void KeepClearOfCornerButtons(GUIObject* object);
    // The cascade position of a window that a new one at probe would cover
    // (the covered window's top edge less 20 units), or kHudNoOverlapBelow.
    float FindOverlapBelow(GUIObject* root, float width, float margin, const Vector2& probe) const;

    // Selectors (HudLayoutSelectors.cpp) -----------------------------------------------------
    // The entry's index, -2 for the "none" entry, -1 for another object.
    static int GetColourSelectorIndex(GUIObject* object, const char* prefix);
    static int GetTextSelectorIndex(GUIObject* object, const char* prefix);
    static int GetTarnelSelectorIndex(GUIObject* object, const char* prefix);
    static int GetSpeedSelectorIndex(GUIObject* object, const char* prefix);
    void OpenTextSelector(GUIObject* button, const char* prefix, const HudSelectorList* list, int hold);
    void CloseTextSelector();
    void OpenColourSelector(GUIObject* button, const char* prefix, int colour, int hold);
    void OpenColourSelectorWide(GUIObject* button, const char* prefix, int colour, int hold);
    void CloseColourSelector();
    void CloseTarnelSelector();
    // The next entry that can be chosen after index, wrapping; the index
    // itself after a whole round without one.
    static int NextEnabledEntry(const HudSelectorList* list, int index);
    static void SetListButtonLabel(GUIObject* button, const HudSelectorList* list);

    // Input and the frame -------------------------------------------------------------------
    virtual void OnTouchBegan(int slot, const Vector2& position);
    virtual void OnTouchMoved(int slot, const Vector2& from, const Vector2& to);
    virtual void OnTouchEnded(int slot, const Vector2& position);
    virtual void OnGUIEvent(GUIObject* object, int eventType);
    // A key goes to every screen, then to the close shortcuts. The cancel
    // key (Escape) presses the leave button of the top screen that has one
    // (a list's close, a dialog's cancel) when it stands above every
    // window, else closes the top window as the close key does; not when a
    // screen acted on it (a tool's cancel, a chooser's close): those call
    // UseCancelKey.
    void OnKeyDown(int key, int extra);
    bool UseCancelKey(int key);                // whether the key is the cancel key; if so it is used up
    void OnKeyUp(int key, int extra);
    void OnScrollWheel(float dx, float dy);
    void OnSecondaryButtonDown();
    void OnSecondaryButtonUp();
    bool Update(float dt);                     // false: the manager stays
    void UpdateFollowedEntity();

private:
    int FindFreeSlot() const;
    // The screen with a root on the highest (or lowest) GUI layer among those accepted.
    template <typename Accept> HudLayout* FindByLayer(bool highest, Accept accept) const;
    HudLayout* CreateFrom(uint32_t operation, int type, const HudLayoutArgs& args, bool animate);
    void OpenColourSelectorMode(GUIObject* button, const char* prefix, int colour, int hold, int mode);
    // Closes a screen the shortcut or the information-window limit asks to close.
    void CancelOrClose(HudLayout* layout);
    // The followed draw view of the top window with a mini view, 0 when none.
    int FindFollowedView() const;
    // Applies the vertical rule of KeepWindowOnScreen to the object.
    void KeepVertically(GUIObject* object);
    void KeepOnLeftSide(GUIObject* root);    // at least 40 units of the window on the screen's left side
    // Frees the window entry of a screen (found by the screen: its root may be gone).
    void ReleaseWindowOf(HudLayout* layout);
    void ReleaseEntry(int entry);
    bool TouchInCornerRegions(const Vector2& touch) const;

    HudLayout* m_apLayouts[kHudLayoutSlotCount] = {};
    GUIObject* m_apWindowRoots[kHudWindowLayerCount] = {};
    HudLayout* m_apWindowLayouts[kHudWindowLayerCount] = {};
    bool m_bWindowInputBlocked = false;
    int32_t m_iFollowedView = 0;
    int32_t m_iInfoWindowCount = 0;
    int m_iOpened = 0;
    bool m_bDragActive = false;
    bool m_bCancelKeyUsed = false;             // a screen acted on this press of the cancel key
    int m_aiMissingAsked[kHudLayoutTypeCount] = {};     // times a screen not built yet was asked for
};

extern HudLayoutManager* g_pHudLayoutManager;
