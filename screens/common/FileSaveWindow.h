// What the small save windows share: the window with its title, the
// "saved as" line, the name bar, the keyboard button, Save (and Cancel),
// and the chooser that the name bar opens over the screen, listing the
// files whose names can be taken, deleted or renamed; and FileSaveScreen,
// the base of the screens made of them.
#pragma once

#include "hud/framework/HudLayout.h"
#include "screens/common/SavedParkFiles.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;

struct SaveWindowLook {
    int layer;
    float x;                  // from the right edge of the screen (from the middle when centred)
    float saveWidth;          // the Save button's width (and x from the right), with Cancel beside it when narrower
    const char* titleKey;
    const char* labelKey;     // shown as "%s:"
    const char* prefix;       // the objects' names begin with it
    // Where a window strays from the common look:
    float labelY = -28.0f;
    float labelScale = 0.85f;
    const char* keyboardName = "Keyboard";   // the keyboard button's name after the prefix
    bool pencil = true;                       // the keyboard button shows the pencil
    bool centred = false;                     // in the middle of the screen
    const float* frameColour = nullptr;       // a tint for the frame (four values); none keeps the style's
};

struct SaveWindowParts {
    GUIFrameView* frame = nullptr;
    GUIText* title = nullptr;
    GUIText* label = nullptr;
    GUIButtonBar* nameBar = nullptr;
    GUIButtonIcon* edit = nullptr;
    GUIButtonFrame* save = nullptr;
    GUIButtonFrame* cancel = nullptr;   // only with a narrow Save button
};
SaveWindowParts BuildSaveWindow(const SaveWindowLook& look, const char* name);

// The chooser a save window opens from its name bar: a clear cover over
// the whole screen (a tap beside the chooser closes it), its window, 256
// square, at its place, titled "%s %s" of "HUD_LOADSAVE_SELECT_AN_EXISTING"
// and the kind's key, and the list whose rows of the height the screen adds,
// with a scroll bar and arrows, its rows on the chooser's layer or not.
// Nothing (null parts) without the templates or an engine.
struct FileChooserParts {
    GUIView* cover = nullptr;
    GUIFrameView* window = nullptr;
    GUIMultiView* list = nullptr;
};
constexpr float kChooserRowWidth = 246.0f;
constexpr float kChooserRowHeight = 24.0f;
// The chooser's row texts: every row's, and the marked row's on its yellow back.
constexpr float kChooserRowText[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float kChooserMarkedText[4] = {0.1f, 0.05f, 0.0f, 1.0f};
FileChooserParts BuildFileChooser(int layer, int horzAnchor, float x, const char* kindKey, float rowHeight,
                                  bool rowsOnLayer);
void DestroyFileChooser(FileChooserParts& parts);

// The base of the save screens made of the small save window and its
// chooser (the workspace's, the ride design's): the window is the root and,
// with the chooser's cover, what a point must hit; the wheel scrolls the
// chooser's list; a drag ends a long press on a row; Save waits for a name.
// The events of the window's own buttons are answered here: the name bar
// opens the chooser anew, the keyboard button asks for a name under the
// screen's key, and the chooser's cover closes it.
class FileSaveScreen : public HudLayout {
public:
    bool IsFullScreen() override { return true; }
    GUIObject* GetRootObject() override;
    bool HitTest(const Vector2& point) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnScreenResized() override;
    void OnKeyDown(int key, int extra) override;   // the cancel key closes an open chooser
    GUIObject* GetLeaveButton() override;

    const char* GetSaveName() const { return m_szName; }
    const SaveWindowParts& GetParts() const { return m_Window; }
    bool IsChooserOpen() const { return m_Chooser.window != nullptr; }
    const char* GetPressedName() const { return m_szPressedName; }

protected:
    explicit FileSaveScreen(const char* keyboardName) : m_pKeyboardName(keyboardName) {}

    virtual void OpenChooser() = 0;
    virtual void CloseChooser() = 0;
    // Whether the chooser would list any file: without one the name bar is
    // for typing a name, and an empty chooser would only stand in the way.
    virtual bool HasFilesToChoose() const { return true; }

    // The name shown in the name bar.
    void SetName(const char* name);
    // Every frame: Save is enabled only with a name.
    void EnableSave();
    // An event on the window's own buttons or the chooser's cover; true when it was one.
    bool WindowEvent(GUIObject* object, int eventType);
    // The saving badge is up: the window takes no events meanwhile.
    static bool IsSaving();
    // The chooser closed (a file taken, a tap beside it, the cancel key) and
    // the name bar shown up again.
    void EndChoosing();

    SaveWindowParts m_Window;
    FileChooserParts m_Chooser;
    FileLongPress m_Press;
    char m_szName[64] = {};
    char m_szPressedName[64] = {};

private:
    const char* m_pKeyboardName;   // the keyboard's name for the save name
};
