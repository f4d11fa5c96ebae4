// What the small save windows share: the window with its title, the
// "saved as" line, the name bar, the keyboard button, Save (and Cancel),
// and the chooser that the name bar opens over the screen, listing the
// files whose names can be taken, deleted or renamed.
#pragma once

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

// The chooser: a clear cover over the screen that closes it on a tap, its
// window titled "%s %s" of "HUD_LOADSAVE_SELECT_AN_EXISTING" and the kind's
// key, and the list whose rows the screen adds.
struct FileChooserParts {
    GUIView* cover = nullptr;
    GUIFrameView* window = nullptr;
    GUIMultiView* list = nullptr;
};
constexpr float kChooserRowWidth = 246.0f;
constexpr float kChooserRowHeight = 24.0f;
FileChooserParts BuildFileChooser(int layer, float x, const char* kindKey);
void DestroyFileChooser(FileChooserParts& parts);
