// The one style template every screen builds its widgets through: a plain
// record of looks (resource sets, images, colours, sizes) that a screen puts
// back to its defaults with Reset, changes with the setters and presets,
// and then hands to a builder, which reads it at that moment. Nothing
// remembers who changed it last: screens reset it before each block.
//
// The builders (frame views, buttons, rows, the draggable window frame and
// its resizing, keeping windows on the screen, wheel scrolling of lists)
// are in HudTemplatesBuilders.cpp and HudWindowFrame.cpp.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

class GUIBarView;
class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIButtonTarnelDraw;
class GUIFrameView;
class GUIObject;
class GUIText;
struct GameIcon;

// Button looks are kept in this order of states: Normal, Down, Disabled, Off.
constexpr int kHudLookCount = 4;
enum HudLook : int32_t { kLookNormal = 0, kLookDown = 1, kLookDisabled = 2, kLookOff = 3 };

struct HudColour {
    float r, g, b, a;
    const float* Data() const { return &r; }
};

// Text colours by what a text stands on. Each reads at 4.5 to 1 or more
// there, as the interface's sheet and the screens' tints draw it (the
// window tests' screen gallery measures every text it shows).
constexpr HudColour kTextOnBody{0.85f, 0.8f, 0.75f, 1.0f};       // a label on a window's body or a dark panel
constexpr HudColour kFigureOnBody{0.95f, 0.85f, 0.6f, 1.0f};     // a figure or a value beside such a label
constexpr HudColour kNegativeOnBody{1.0f, 0.65f, 0.55f, 1.0f};   // money spent, a figure below nought
constexpr HudColour kTextOnLight{0.1f, 0.05f, 0.0f, 1.0f};       // on a white field, a light row, a chosen entry
constexpr HudColour kGreyedOnBody{0.85f, 0.8f, 0.75f, 0.45f};   // a label of a control that cannot be used now
constexpr HudColour kTitleTextColour{0.12f, 0.08f, 0.04f, 1.0f}; // a window's title on its title band
// The frame image of a window's dark body, on which the light texts read.
constexpr int kBodyFrameImage = 13;
// The "UI" region of the turning arrow every rotate button shows.
constexpr int kRotateIconImage = 45;

// The GUI objects of one draggable window frame, filled by CreateWindowFrame.
enum HudWindowPart : int32_t {
    kWindowOutline = 0,
    kWindowTitleBar = 1,
    kWindowFrame = 2,         // the window's frame view (what the builder returns)
    kWindowTitleView = 3,
    kWindowTitleText = 4,
    kWindowClose = 5,
    kWindowCloseArea = 6,
    kWindowBack = 7,
    kWindowUpperPanel = 8,
    kWindowContent = 9,
};
constexpr int kHudWindowPartCount = 10;
// The element names of the window frame's controls that the help table names.
inline constexpr char kNameDragLayoutClose[] = "DragLayoutClose";
inline constexpr char kNameDragLayoutTitle[] = "DragLayoutTitle";
inline constexpr char kNameDragLayoutTitleName[] = "DragLayoutTitleName";
inline constexpr char kNameDragLayoutBack[] = "DragLayoutBack";

struct HudWindowParts {
    GUIObject* parts[kHudWindowPartCount] = {};
    GUIObject* Get(int part) const { return parts[part]; }
};

enum HudGripPart : int32_t { kGripCornerWide = 0, kGripCornerTall = 1, kGripSide = 2, kGripBottom = 3 };
constexpr int kHudGripPartCount = 4;
struct HudResizeGripParts {
    GUIObject* parts[kHudGripPartCount] = {};
};

// Where a new window frame is placed (CreateWindowFrame); any value above 7 acts as 1.
enum HudWindowPlacement : int32_t {
    kPlaceAtTouch = 0,
    kPlaceCentre = 1,
    kPlaceAboveBar = 2,
    kPlaceLeftOverBar = 3,
    kPlaceAboveToolBar = 4,
    kPlaceRightOverBar = 5,
    kPlaceRightOverToolBar = 6,
    kPlaceAtTouchHigh = 7,
};

class HudTemplates {
public:
    HudTemplates();             // becomes g_pHudTemplates and is reset
    virtual ~HudTemplates();
    HudTemplates(const HudTemplates&) = delete;
    HudTemplates& operator=(const HudTemplates&) = delete;

    // Every default but the two resize fields, in one step.
    void Reset();

    // Setters ---------------------------------------------------------------------------
    void SetFrameImage(int image) { m_iFrameImage = image; }
    void SetFrameColor(float r, float g, float b, float a) { m_vFrameColour = {r, g, b, a}; }
    void SetFrameCornerSize(float width, float height) { m_vFrameCornerSize = {width, height}; }
    void SetIconButtonResourceSet(int set) { m_iIconButtonResourceSet = set; }
    void SetIconButtonSize(float width, float height) { m_vIconButtonSize = {width, height}; }
    // The four icon images first, then the four back images (Normal, Down, Disabled, Off).
    void SetIconButtonImages(int iconNormal, int iconDown, int iconDisabled, int iconOff, int backNormal,
                             int backDown, int backDisabled, int backOff);
    void SetIconButtonIconScale(float x, float y) { m_vIconScale = {x, y}; }
    void SetIconButtonGlyphColorUp(float r, float g, float b, float a) { m_aIconColour[kLookNormal] = {r, g, b, a}; }
    void SetIconButtonGlyphColorDown(float r, float g, float b, float a) { m_aIconColour[kLookDown] = {r, g, b, a}; }
    void SetIconButtonGlyphColorState4(float r, float g, float b, float a) { m_aIconColour[kLookDisabled] = {r, g, b, a}; }
    void SetIconButtonGlyphColorOff(float r, float g, float b, float a) { m_aIconColour[kLookOff] = {r, g, b, a}; }
    void SetIconButtonBodyColorUp(float r, float g, float b, float a) { m_aBackColour[kLookNormal] = {r, g, b, a}; }
    void SetIconButtonBodyColorDown(float r, float g, float b, float a) { m_aBackColour[kLookDown] = {r, g, b, a}; }
    void SetIconButtonBodyColorState4(float r, float g, float b, float a) { m_aBackColour[kLookDisabled] = {r, g, b, a}; }
    void SetIconButtonBodyColorOff(float r, float g, float b, float a) { m_aBackColour[kLookOff] = {r, g, b, a}; }
    void SetTextButtonSize(float width, float height) { m_vTextButtonSize = {width, height}; }
    void SetTextButtonCornerSize(float width, float height) { m_vTextButtonCornerSize = {width, height}; }
    void SetTextButtonImages(int normal, int down, int disabled, int off);
    void SetTextButtonTextScale(float x, float y) { m_vTextButtonTextScale = {x, y}; }
    void SetTextButtonTextColorUp(float r, float g, float b, float a) { m_aTextButtonTextColour[kLookNormal] = {r, g, b, a}; }
    void SetTextButtonTextColorDown(float r, float g, float b, float a) { m_aTextButtonTextColour[kLookDown] = {r, g, b, a}; }
    void SetTextButtonTextColorState4(float r, float g, float b, float a) { m_aTextButtonTextColour[kLookDisabled] = {r, g, b, a}; }
    void SetTextButtonTextColorOff(float r, float g, float b, float a) { m_aTextButtonTextColour[kLookOff] = {r, g, b, a}; }
    void SetTextButtonFrameColorUp(float r, float g, float b, float a) { m_aTextButtonFrameColour[kLookNormal] = {r, g, b, a}; }
    void SetTextButtonFrameColorDown(float r, float g, float b, float a) { m_aTextButtonFrameColour[kLookDown] = {r, g, b, a}; }
    void SetTextButtonFrameColorState4(float r, float g, float b, float a) { m_aTextButtonFrameColour[kLookDisabled] = {r, g, b, a}; }
    void SetTextButtonFrameColorOff(float r, float g, float b, float a) { m_aTextButtonFrameColour[kLookOff] = {r, g, b, a}; }
    void SetBarButtonSize(float width, float height) { m_vBarButtonSize = {width, height}; }
    void SetBarButtonCornerSize(float left, float right) { m_vBarButtonEndWidths = {left, right}; }
    void SetBarButtonBarColorUp(float r, float g, float b, float a) { m_aBarButtonBarColour[kLookNormal] = {r, g, b, a}; }
    void SetBarButtonBarColorDown(float r, float g, float b, float a) { m_aBarButtonBarColour[kLookDown] = {r, g, b, a}; }
    void SetBarButtonBarColorState4(float r, float g, float b, float a) { m_aBarButtonBarColour[kLookDisabled] = {r, g, b, a}; }
    void SetBarButtonBarColorOff(float r, float g, float b, float a) { m_aBarButtonBarColour[kLookOff] = {r, g, b, a}; }
    void SetBarButtonImages(int normal, int down, int disabled, int off);
    void SetBarButtonTextScale(float x, float y) { m_vBarButtonTextScale = {x, y}; }
    void SetBarButtonTextColorUp(float r, float g, float b, float a) { m_aBarButtonTextColour[kLookNormal] = {r, g, b, a}; }
    void SetBarButtonTextColorDown(float r, float g, float b, float a) { m_aBarButtonTextColour[kLookDown] = {r, g, b, a}; }
    void SetBarButtonTextColorState4(float r, float g, float b, float a) { m_aBarButtonTextColour[kLookDisabled] = {r, g, b, a}; }
    void SetBarButtonTextColorOff(float r, float g, float b, float a) { m_aBarButtonTextColour[kLookOff] = {r, g, b, a}; }

    // Presets: each writes only its own fields -------------------------------------------
    void SetToggleButtonStyle();
    void SetTextButtonStyle();
    void SetColourButtonStyle();
    void SetInfoIconButtonStyle();
    void SetCloseButtonStyle();
    void SetLocateButtonStyle();
    void SetActionIconButtonStyle();
    void SetConfirmButtonStyle();
    void SetBuildButtonStyle();
    void SetRemoveButtonStyle();
    void SetChangeButtonStyle();
    void SetToolButtonFrameColors();
    void SetTabButtonStyle();
    void SetCheckBoxStyle();
    void ResetFrameStyle();
    void SetSelectorButtonStyle();

    // Widget builders (HudTemplatesBuilders.cpp): each dresses an object the
    // caller spawned; null (and nothing changed) for null or another class.
    // Positions and sizes are GUI units.
    GUIFrameView* CreateFrameView(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                  const char* name, float x, float y, float width, float height);
    GUIButtonIcon* CreateIconButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                    const char* name, float x, float y);
    GUIButtonIcon* CreateIconButtonNoDownState(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                               const char* name, float x, float y);
    GUIButtonIcon* CreateToggleButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                      const char* name, float x, float y);
    GUIButtonFrame* CreateTextButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                     const char* label, const char* name, float x, float y);
    GUIBarView* CreateBarView(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor, const char* name,
                              float x, float y, float width, float height);
    GUIButtonBar* CreateBarButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                  const char* label, const char* name, bool cut, float x, float y);
    GUIButtonTarnelDraw* CreateTabButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                         const GameIcon* imageList, const char* name, float x, float y);
    void SetBarButtonText(GUIObject* button, const char* text);
    // A label and, right of it, a value text (the caller sets the value later).
    void CreateLabelWithValue(GUIText* out[2], int layer, GUIObject* parent, const char* label, float x, float y,
                              float rowWidth, float charSize);
    void FitTitleText(const char* text, GUIObject* textObject, float windowWidth);

    // The window frame (HudWindowFrame.cpp) ------------------------------------------------
    GUIObject* CreateWindowFrame(HudWindowParts& parts, int layer, int placement, bool tallTitle, bool upperPanel,
                                 bool closeButton, bool backButton, float width, float height);
    void CreateResizeGrip(HudResizeGripParts& grips, int layer, GUIObject* windowFrame, bool tallerSide,
                          bool bottomGrip, bool cornerGrips, float width, float height);
    void BeginWindowResize(float width, float height);
    Vector2 GetResizedWindowSize(const Vector2& minimum, const Vector2& maximum) const;
    Vector2 GetResizedWindowWidth(float minimum, float maximum) const;
    Vector2 GetResizedWindowHeight(float minimum, float maximum) const;
    void EndWindowResize(HudResizeGripParts& grips, bool tallerSide, float width, float height);
    void ResizeWindowWidth(HudWindowParts& parts, float width);
    void ResizeWindowHeight(HudWindowParts& parts, float contentHeight);
    void ResizeWindow(HudWindowParts& parts, float width, float contentHeight);
    void UpdateWindowFrame() {}
    void ClampWindowToScreen(HudWindowParts& parts);
    void ClampWindowToScreenX(HudWindowParts& parts);
    void ClampWindowToScreenY(HudWindowParts& parts);
    void ClampWindowBelowTop(HudWindowParts& parts);
    void ClampWindowBelowTopBar(HudWindowParts& parts); // the title row no higher than a window opened over the bar
    void ClampWindowOffToolbar(HudWindowParts& parts);
    void KeepWindowClearOfToolBar(HudWindowParts& parts);   // its outline above the tool bar at the bottom left
    void FitWindowToScreen(HudWindowParts& parts);
    // Ours, for the windows that open in the middle of the screen (the
    // editors'): across a resize the window keeps its offset from the
    // screen's centre in layout units, so that one placed in the middle stays
    // there, clear of the bars as when opened, and one the player moved keeps
    // its side. Run before the fit.
    void KeepWindowPlaceFromCentre(HudWindowParts& parts);
    void FitWindowToScreenAlt(HudWindowParts& parts) { FitWindowToScreen(parts); }

    // Lists and the wheel ----------------------------------------------------------------------
    int ScrollListOnWheelY(GUIObject* list, float dx, float dy, float speed);
    int ScrollListOnWheel(GUIObject* list, float dx, float dy, float speed);
    int AutoScrollListAtEdge(GUIObject* list);

    // The fields, in order, with the values Reset gives them.
    int32_t m_iFrameResourceSet;
    int32_t m_iFrameImage;
    HudColour m_vFrameColour;
    Vector2 m_vFrameCornerSize;
    int32_t m_iIconButtonResourceSet;
    Vector2 m_vIconButtonSize;
    HudColour m_aIconColour[kHudLookCount];
    int32_t m_aIconImage[kHudLookCount];
    Vector2 m_vIconScale;                         // stored; no builder applies it
    int32_t m_aBackImage[kHudLookCount];
    HudColour m_aBackColour[kHudLookCount];       // also the label colour of that state
    int32_t m_iTextButtonResourceSet;
    Vector2 m_vTextButtonSize;
    Vector2 m_vTextButtonCornerSize;
    HudColour m_aTextButtonFrameColour[kHudLookCount];
    int32_t m_aTextButtonFrameImage[kHudLookCount];
    Vector2 m_vTextButtonTextScale;
    HudColour m_aTextButtonTextColour[kHudLookCount];
    int32_t m_iBarViewResourceSet;
    int32_t m_iBarViewImage;
    HudColour m_vBarViewColour;
    Vector2 m_vBarViewEndWidths;
    int32_t m_iBarButtonResourceSet;
    Vector2 m_vBarButtonSize;
    Vector2 m_vBarButtonEndWidths;
    HudColour m_aBarButtonBarColour[kHudLookCount];
    int32_t m_aBarButtonImage[kHudLookCount];
    Vector2 m_vBarButtonTextScale;
    HudColour m_aBarButtonTextColour[kHudLookCount];
    bool m_bBarButtonToggle;
    Vector2 m_vResizeStartPointer{0.0f, 0.0f};    // untouched by Reset
    Vector2 m_vResizeStartSize{0.0f, 0.0f};       // untouched by Reset

private:
    GUIButtonIcon* DressIconButton(GUIObject* object, GUIObject* parent, int horzAnchor, int vertAnchor,
                                   const char* name, float x, float y, bool withDown);
};

extern HudTemplates* g_pHudTemplates;
