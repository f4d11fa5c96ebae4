// The ride construction window: its six layouts and the refresh that turns
// the ride tool's copy of the construction record into its controls.
//
// Sections: the layout tables; building; the refresh; showing a step's result.
#include "screens/construction/LoRideConstruction.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"
#include "screens/construction/ControlNames.h"
#include "screens/construction/HudRide.h"

// ---- The layout tables ------------------------------------------------------------------------------------

namespace {
// Window size for one layout kind. The height is the full one with every row in place;
// RefreshHeightGoal takes amounts off it as rows drop out and SetWindowHeight applies the result.
struct KindRow {
    float width;
    float baseHeight;
};
// Indexed directly by layoutKind, so the rows must stay in the order of the layout kind constants.
// kPlacingShrink below is indexed the same way and has to be kept in step.
constexpr KindRow kKinds[kLayoutKindCount] = {
    {122.0f, 110.0f}, // maze
    {144.0f, 112.0f}, // single piece
    {144.0f, 134.0f}, // single piece with entrance and exit
    {124.0f, 156.0f}, // special pieces only
    {144.0f, 200.0f}, // level track
    {144.0f, 244.0f}, // full track
};
// Used when the record's kind lies past the table. BuildControls then refuses that kind, so such a
// window keeps its bare frame.
constexpr float kUnknownKindWidth = 512.0f;
// Provisional: BuildLayout replaces it with the kind's base height once the controls exist.
constexpr float kInitialHeight = 100.0f;
constexpr float kTitleCharSize = 0.8f;
constexpr float kTitleGap = 2.0f;   // between the title's end and the close button
constexpr float kPriceCharSize = 0.65f;
constexpr float kRowStep = 20.0f;
// Equals the 108 high build area plus 16, the same place BuildControls works out for m_fSpeedRowY,
// so a freshly built speed row does not jump on its first refresh.
constexpr float kRowSpeedY = 124.0f;
constexpr float kSpeedRowWithoutBuild = 88.0f;   // the speed row drops this far when the build button hides
// How far the window shrinks while the entrance or exit is placed, by kind.
constexpr float kPlacingShrink[kLayoutKindCount] = {64.0f, 0.0f, 0.0f, 22.0f, 62.0f, 110.0f};

// The Off state is the selected look here: ApplyStandard hands ToolToggle the opposite of
// IsSelected, so a chosen button is the one toggled off.
constexpr ToolRgba kOffIcon{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ToolRgba kOffBack{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ToolRgba kSeatText{0.35f, 0.3f, 0.25f, 0.5f};
constexpr ToolBack kRowBack{1, 2, 2, 124};
constexpr ToolBack kActionBack{3, 4, 4, 4};
constexpr ToolBack kToggleBack{1, 2, 124, 124};

// One button of a row: its control number, name, icon and x.
struct RowButton {
    int control;
    const char* name;
    int icon;
    // Offset from the centre of the window's content. It is just the starting place, since PackRow
    // moves the shown buttons on each refresh.
    float x;
};

// Listed from left to right as on the screen. The outer two buttons of each side start with the
// same icon; RefreshIcons swaps the one for Left1 and Right1 when the record asks for curve icons.
constexpr RowButton kDirectionRow[] = {
    {kConsLeft0, kNameRideConsDirectionL0, 95, -80.0f},
    {kConsLeft1, kNameRideConsDirectionL1, 95, -60.0f},
    {kConsLeft2, kNameRideConsDirectionL2, 94, -40.0f},
    {kConsLeft3, kNameRideConsDirectionL3, 93, -20.0f},
    {kConsStraight, kNameRideConsDirectionST, 92, 0.0f},
    {kConsRight3, kNameRideConsDirectionR3, 96, 20.0f},
    {kConsRight2, kNameRideConsDirectionR2, 97, 40.0f},
    {kConsRight1, kNameRideConsDirectionR1, 98, 60.0f},
    {kConsRight0, kNameRideConsDirectionR0, 98, 80.0f},
};
// Rows hang from the top edge, so y is negative and grows downwards in steps of 22: -34 for
// directions, -56 for the special bar, -78 for slopes, -100 for the roll row.
constexpr float kDirectionRowY = -34.0f;

// The steepest upward slope and the chain lift share x 60. PackSlopeRow settles the clash by
// moving the slopes one place left when both are shown.
constexpr RowButton kSlopeRow[] = {
    {kConsDown3, kNameRideConsSlopeD3, 224, -60.0f},
    {kConsDown2, kNameRideConsSlopeD2, 172, -40.0f},
    {kConsDown1, kNameRideConsSlopeD1, 100, -20.0f},
    {kConsFlat, kNameRideConsSlopeFL, 101, 0.0f},
    {kConsUp1, kNameRideConsSlopeU1, 102, 20.0f},
    {kConsUp2, kNameRideConsSlopeU2, 173, 40.0f},
    {kConsUp3, kNameRideConsSlopeU3, 223, 60.0f},
    {kConsChain, kNameRideConsSlopeChain, 117, 60.0f},
};
constexpr float kSlopeRowY = -78.0f;
constexpr float kChainX = 60.0f;

// The packing order of a row: the middle button, then the left side
// outwards, then the right side outwards.
constexpr int kDirectionMiddle = kConsStraight;
// Nearest to the middle first, because PackRow hands out places outwards in this order. For
// directions that means index 3 comes before index 0.
constexpr int kDirectionLeft[] = {kConsLeft3, kConsLeft2, kConsLeft1, kConsLeft0};
constexpr int kDirectionRight[] = {kConsRight3, kConsRight2, kConsRight1, kConsRight0};
constexpr int kSlopeMiddle = kConsFlat;
constexpr int kSlopeLeft[] = {kConsDown1, kConsDown2, kConsDown3};
constexpr int kSlopeRight[] = {kConsUp1, kConsUp2, kConsUp3};
// The buttons that shift together to make room for the chain lift. The chain itself is left out,
// as it keeps its fixed place.
constexpr int kSlopeButtons[] = {kConsDown3, kConsDown2, kConsDown1, kConsFlat, kConsUp1, kConsUp2, kConsUp3};

// The rows hidden while the entrance or exit is placed.
constexpr int kPlacingHidden[] = {
    kConsStraight, kConsLeft0, kConsLeft1, kConsLeft2, kConsLeft3, kConsRight0, kConsRight1, kConsRight2,
    kConsRight3, kConsUp1, kConsUp2, kConsUp3, kConsFlat, kConsDown1, kConsDown2, kConsDown3, kConsChain,
    kConsRollLeft, kConsRollNone, kConsRollRight, kConsNormal, kConsAlt, kConsSeatUp, kConsSeatDown,
    kConsMazeBuild, kConsMazeFill, kConsMazeMove, kConsMazeDir0, kConsMazeDir1, kConsMazeDir2, kConsMazeDir3,
};

// The maze's four build directions.
struct MazeDirection {
    int control;
    int icon;
    // One number used for all four entries of the button's ToolBack, so the background stays the
    // same in each state.
    int back;
    float x, y;
};
// A two by two block around x 0, with centres 20 apart. BuildMaze enlarges the icons to 30 by 30,
// so neighbouring pictures overlap.
constexpr MazeDirection kMazeDirections[] = {
    {kConsMazeDir0, 88, 42, 10.0f, -56.0f},
    {kConsMazeDir3, 91, 43, -10.0f, -56.0f},
    {kConsMazeDir1, 89, 41, 10.0f, -76.0f},
    {kConsMazeDir2, 90, 40, -10.0f, -76.0f},
};

// The rows' look: the template's defaults with the selected (Off) colours.
void RowStyle()
{
    // The colours are set on the shared template and not passed to AddIcon, so a style function
    // has to run before the buttons it is meant for, and again after another style was chosen.
    if (HudTemplates* style = ToolStyle()) {
        style->SetIconButtonGlyphColorOff(kOffIcon.r, kOffIcon.g, kOffIcon.b, kOffIcon.a);
        style->SetIconButtonBodyColorOff(kOffBack.r, kOffBack.g, kOffBack.b, kOffBack.a);
    }
}

void ActionStyle()
{
    if (HudTemplates* style = ToolStyle())
        style->SetActionIconButtonStyle();
}

// The action style with red glyphs. The two colour calls come after the style call so that they
// are laid over it.
void DeleteStyle()
{
    if (HudTemplates* style = ToolStyle()) {
        style->SetActionIconButtonStyle();
        style->SetIconButtonGlyphColorUp(1.0f, 0.0f, 0.0f, 1.0f);
        style->SetIconButtonGlyphColorState4(0.5f, 0.0f, 0.0f, 1.0f);
    }
}

} // namespace

// ---- Building ----------------------------------------------------------------------------------------------

LoRideConstruction::LoRideConstruction(const RideConstructionStatus& record)
{
    if (g_pHudManager != nullptr) {
        g_pHudManager->PlayWindowOpenSound();
        g_pHudManager->RefreshParkInfoWindow();
    }
    m_bSavedDragScroll = ToolViewDragScrollOn();
    // The layer is needed before anything is built: each object of the window is spawned on it.
    m_iWindowLayer = RegisterAsWindow();
    m_fBuildAreaHeight = 108.0f;
    // The frame has to come first, since BuildLayout's controls are parented to the content part
    // that CreateFrame fills in.
    BuildFrame(record);
    BuildLayout(record);
}

// Removes the window's objects, then switches dragging of the view on, so the view can be dragged
// once construction is closed.
LoRideConstruction::~LoRideConstruction()
{
    DestroyObjects();
    ToolSetViewDragging(true);
}

// Gives null for a number outside the control range. The refresh also counts on null for controls
// the current layout did not build, which lets one set of refresh functions serve all six layouts.
// The array holds further slots, such as the price and the preview, which have no control number
// and are reached by their slot index.
GUIObject* LoRideConstruction::GetControl(int control) const
{
    return control >= 0 && control < kConsControlCount ? m_apSlots[ConsSlot(control)] : nullptr;
}

void LoRideConstruction::BuildFrame(const RideConstructionStatus& record)
{
    const int kind = record.layoutKind;
    // An upper bound check keeps a kind past the table from reading beyond it; the width is needed
    // now because CreateFrame takes it.
    m_fWidth = kind < kLayoutKindCount ? kKinds[kind].width : kUnknownKindWidth;
    // Opened from the ride's own window the back button would lead nowhere.
    m_bBackButton = g_pHudRide == nullptr || !g_pHudRide->IsOpenedForRide();
    HudTemplates* style = ToolStyle();
    if (style == nullptr)
        return;
    CreateFrame(style, m_iWindowLayer, kPlaceLeftOverBar, false, false, true, m_bBackButton, m_fWidth, kInitialHeight);
    // The full title is kept in the member, cut off by snprintf if it exceeds the buffer, because
    // FitTitle starts from it each time.
    std::snprintf(m_szTitle, sizeof m_szTitle, "%s %s", record.rideName, HudText("HUD_RIDE_CONSTRUCTION"));
    // Zero means not fitted yet: it differs from the interface scale, so FitTitle does its work on
    // the first call.
    m_fTitleFittedAt = 0.0f;
    if (GUIText* text = GUIText::Cast(m_Frame.parts[kWindowTitleText]))
        text->SetText(m_szTitle);
}

// A long ride name is shortened so that the title, dots and all, ends a
// little before the close button. The title's box on the screen says how
// wide its measured text is drawn, so this waits until the window is laid
// out (the first update after it opens), and fits again when the interface
// changes size.
void LoRideConstruction::FitTitle()
{
    GUIText* text = GUIText::Cast(m_Frame.parts[kWindowTitleText]);
    GUIObject* close = m_Frame.parts[kWindowClose];
    // Returning when the scale matches the last fit makes this cheap to call on each update.
    const float scale = HudGUIScale();
    if (text == nullptr || close == nullptr || scale == m_fTitleFittedAt)
        return;
    Vector2 min;
    Vector2 max;
    // The box is in screen units while MeasureString gives text units, so the two are compared for
    // the text now shown. GetText is used and not the stored title, because an earlier fit may
    // have left a shortened one in the object.
    text->GetBounds(min, max, false);
    float measured = 0.0f;
    text->MeasureString(text->GetText(), &measured, nullptr, kTitleCharSize, kTitleCharSize);
    // An empty box or text gives no ratio and would divide by zero. m_fTitleFittedAt is left alone
    // here, so the next call tries again.
    if (max.x <= min.x || measured <= 0.0f)
        return;
    // For example, a title measured at 120 and drawn 240 wide gives 2 screen units per measured
    // unit.
    const float drawnPerMeasured = (max.x - min.x) / measured;
    // Kept aside because min and max are reused for the close button's box.
    const float start = min.x;
    close->GetBounds(min, max, false);   // the button's own box: its left edge
    // With the ratio 2, a title starting at 60, a close button at 300 and scale 1, the room is
    // (300 - 2 - 60) / 2 = 119 measured units.
    const float room = (min.x - kTitleGap * scale - start) / drawnPerMeasured;   // in measured units
    // The dots are measured separately and taken off the room. With 119 of room and dots of 7, the
    // width passed below is 112 / 4 + 4 = 32, which allows (32 - 4) x 4 = 112 of text, and the
    // dots bring it back to 119.
    float dots = 0.0f;
    text->MeasureString("...", &dots, nullptr, kTitleCharSize, kTitleCharSize);
    char title[kToolTextSize];
    // Starting again from the full title lets letters come back when a change of scale leaves more
    // room.
    std::snprintf(title, sizeof title, "%s", m_szTitle);
    text->SetText(title);
    // The fitting keeps a measured text within (width - 4) x 4 and leaves its
    // dots out of the count.
    FitTextToWidth(title, sizeof title, text, (room - dots) / 4.0f + 4.0f, kTitleCharSize, kTitleCharSize);
    // Recorded last, so that the early returns above do not count as a fit.
    m_fTitleFittedAt = scale;
}

void LoRideConstruction::BuildLayout(const RideConstructionStatus& record)
{
    // A negative number means the record carries no preview view. The member must be settled
    // before BuildControls, because BuildBuildButton passes it to the preview.
    m_iPreviewView = record.previewView;
    // A ride's own window begins construction without a preview view: the
    // build button's picture asks for one (every kind but the maze shows it).
    if (m_iPreviewView < 0 && record.layoutKind != kLayoutKindMaze && record.layoutKind <= kLayoutKindFullTrack
        && g_pGameManager != nullptr)
        if (const RideConstructionStatus* preview = g_pGameManager->RefreshConstructionPreview())
            m_iPreviewView = preview->previewView;
    ToolStyle();
    // The copy has to happen before building: BuildLowerPart and BuildRollRow read altTrack from
    // g_pHudRide to decide where the normal and alternative track buttons go, and the refresh
    // reads everything else from there.
    if (g_pHudRide != nullptr)
        g_pHudRide->CopyStatus(record);
    m_uRideIndex = record.rideIndex;
    m_uLayoutKind = record.layoutKind;
    ToolHintTarget(m_uLayoutKind);
    // An unknown kind stops here, before it could index kKinds.
    if (!BuildControls(m_uLayoutKind))
        return;
    m_fBaseHeight = kKinds[m_uLayoutKind].baseHeight;
    // Set before the refresh, because RefreshHeightGoal starts from the base height and resizes
    // when its goal differs from the current height.
    SetWindowHeight(m_fBaseHeight);
    RefreshControls();
    // Comes last, when the refresh has settled the height that has to fit on the screen.
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreen(m_Frame);
}

// Creates the controls of one kind and returns false for a kind outside the table. It shows or
// selects nothing by itself; that is left to RefreshControls.
bool LoRideConstruction::BuildControls(int kind)
{
    if (kind < 0 || kind >= kLayoutKindCount) {
        DebugLog("LoRideConstruction Error : Unknown type");
        return false;
    }
    // The width is read just for the maze, whose build button changes width as it is used; the
    // other layouts pass their width directly to BuildBuildButton.
    m_fBuildAreaWidth = kind == kLayoutKindMaze ? 120.0f : 0.0f;
    m_fBuildAreaHeight = kind == kLayoutKindMaze ? 20.0f : 108.0f;
    // Gives 124 for the layouts that have a speed row.
    m_fSpeedRowY = m_fBuildAreaHeight + 16.0f;
    switch (kind) {
    case kLayoutKindMaze: BuildMaze(); break;
    case kLayoutKindSinglePiece: BuildSinglePiece(); break;
    // The remaining kinds are compared by order, each test adding a row, so the constants must
    // rise in the order of kKinds. Level track, for example, gets directions, special bar, roll,
    // speed and the lower part, but no slopes; special pieces only gets the bar and the lower
    // part.
    default:
        if (kind >= kLayoutKindLevelTrack)
            BuildDirectionRow();
        if (kind >= kLayoutKindSpecialOnly)
            BuildSpecialBar(kind);
        if (kind == kLayoutKindFullTrack)
            BuildSlopeRow();
        if (kind >= kLayoutKindLevelTrack) {
            BuildRollRow(kind);
            BuildSpeedRow();
        }
        BuildLowerPart(kind);
        break;
    }
    return true;
}

// Takes a slot index, so a control number must go through ConsSlot first. The button's look comes
// from whichever style was set last on the template. The result is stored even when it is null.
GUIButtonIcon* LoRideConstruction::AddIcon(int slot, const char* name, int horzAnchor, int vertAnchor, float x,
                                           float y, int icon, const ToolBack& back, bool toggle)
{
    GUIButtonIcon* button = ToolIconButton(m_iWindowLayer, m_Frame.parts[kWindowContent], horzAnchor, vertAnchor, name,
                                           x, y, icon, back, toggle);
    m_apSlots[slot] = button;
    return button;
}

// Builds the two tabs as mirror images: x is measured from the left edge for the entrance and used
// negated from the right edge for the exit.
void LoRideConstruction::BuildEntranceExit(float width, float x)
{
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    // The general text button style comes first, then the size and label colour that differ from
    // it.
    style->SetTextButtonStyle();
    style->SetTextButtonSize(width, 20.0f);
    // The chosen tab's label in the style's gold is hard to read on its light
    // frame: it takes the dark text of a chosen entry.
    style->SetTextButtonTextColorOff(kTextOnLight.r, kTextOnLight.g, kTextOnLight.b, kTextOnLight.a);
    GUIObject* content = m_Frame.parts[kWindowContent];
    const struct {
        int control;
        const char* name;
        const char* label;
        int anchor;
        float x;
    } buttons[] = {
        {kConsEntrance, kNameRideConsEntrance, "HUD_RIDE_ENTRANCE", kAnchorLeft, x},
        {kConsExit, kNameRideConsExit, "HUD_RIDE_EXIT", kAnchorRight, -x},
    };
    for (const auto& row : buttons) {
        GUIButtonFrame* button = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), content,
                                                         row.anchor, kAnchorTop, HudText(row.label), row.name,
                                                         row.x, -12.0f);
        if (button != nullptr) {
            // Needed so that ApplyStandard can show which of the two is being placed through the
            // toggle state.
            button->SetCanToggle(true);
            ToolButtonLabel(button, HudText(row.label), false);
        }
        m_apSlots[ConsSlot(row.control)] = button;
    }
}

// Builds the large button with its price and, if asked, the picture of the next piece. The maze
// passes preview as false and keeps the plain button. Style calls must stay in this order, since
// each creation reads the template as it stands.
void LoRideConstruction::BuildBuildButton(float width, float height, float x, float y, const char* name, bool preview)
{
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    style->SetBuildButtonStyle();
    style->SetTextButtonSize(width, height);
    GUIButtonFrame* button = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer),
                                                     m_Frame.parts[kWindowContent], kAnchorHorzCenter, kAnchorBottom,
                                                     "", name, x, y);
    m_apSlots[ConsSlot(kConsBuild)] = button;
    if (button == nullptr)
        return;
    // At height 108 the label moves to -45, which is 9 above the bottom edge, in the strip that
    // the preview frame leaves free.
    if (GUIText* label = button->GetLabel())
        if (preview)
            label->SetPositionXY(0.0f, -height / 2.0f + 9.0f);   // under the preview
    // The price is a child of the button and moves with it, held to its bottom right corner.
    m_apSlots[kConsSlotPrice] = ToolTextObject(m_iWindowLayer, button, kAnchorRight, kAnchorBottom, -4.0f, 4.0f,
                                               kPriceCharSize, kToolBlack, kTextRight, kTextBottom);
    if (!preview)
        return;
    // The frame keeps 2 clear on each side and leaves 18 of the height for itself and the label. A
    // button of 100 by 108 gets a frame of 96 by 90, placed at -47 so that it covers 2 to 92 from
    // the top.
    const float frameWidth = width - 4.0f;
    const float frameHeight = height - 18.0f;
    // Clears the build button's style, which would otherwise still be set on the template when the
    // frame is made.
    style->Reset();
    GUIFrameView* frame = style->CreateFrameView(g_pEngine->SpawnGUIFrameView(m_iWindowLayer), button,
                                                 kAnchorHorzCenter, kAnchorTop, nullptr, 0.0f,
                                                 -frameHeight / 2.0f - 2.0f, frameWidth, frameHeight);
    m_apSlots[kConsSlotPreviewFrame] = frame;
    GUISimpleMiniView* view = GUISimpleMiniView::Cast(ToolSpawn(kGUITypeSimpleMiniView, m_iWindowLayer));
    m_apSlots[kConsSlotPreview] = view;
    if (view == nullptr)
        return;
    // The view is a child of the frame, so the refresh shows and hides the frame alone.
    view->SetParent(frame);
    view->SetHorzAnchor(kAnchorHorzCenter);
    view->SetVertAnchor(kAnchorVertCenter);
    view->SetSize(frameWidth, frameHeight);
    view->SetPositionXY(0.0f, 0.0f);
    view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    // The piece is fitted a fifth larger than the view: a flat ride's wide
    // base (a tower's, a big wheel's) ran out over the frame and the window.
    view->SetCanScissor(true);
    view->SetDrawView(m_iPreviewView);
    view->SetActive(true);
    // Fitting comes after the size and the view number are set, as both decide what is fitted into
    // what.
    FitPreview();
}

// The last argument is the enlargement by a fifth that makes the scissoring in BuildBuildButton
// necessary.
void LoRideConstruction::FitPreview()
{
    if (GUISimpleMiniView* view = GUISimpleMiniView::Cast(m_apSlots[kConsSlotPreview]))
        view->FitImage(true, false, 192.0f, 192.0f, 1.2f);
}

// The lower part shared by the kinds from single piece with entrance and exit upwards. Its
// controls hang from the bottom edge, so they keep their distance from it when the window's height
// changes.
void LoRideConstruction::BuildLowerPart(int kind)
{
    const float w = m_fWidth + 2.0f;
    // In a window 144 wide, w is 146: each tab is 70 wide and stands at 37 from its edge, so the
    // two fill the width side by side.
    if (kind >= kLayoutKindSingleWithEntrance)
        BuildEntranceExit((w - 6.0f) / 2.0f, (w - 6.0f) / 4.0f + 2.0f);
    // The button leaves 46 for the columns beside it: 100 wide in a window of 144, 80 in one of
    // 124. With a height of 108, y 56 puts its lower edge 2 above the bottom.
    BuildBuildButton(w - 46.0f, m_fBuildAreaHeight, 0.0f, 56.0f, kNameRideConsPlace, true);
    ActionStyle();
    // Rotate at 100 and the height buttons at 78 and 58 form a column to the right of the build
    // button.
    AddIcon(ConsSlot(kConsRotate), kNameRotateRight90, kAnchorRight, kAnchorBottom, -12.0f, 100.0f, kRotateIconImage,
            kActionBack, false);
    ToolStyle();
    AddIcon(ConsSlot(kConsHeightUp), kNameRideConsHeightUp, kAnchorRight, kAnchorBottom, -12.0f, 78.0f, 250,
            kRowBack, false);
    AddIcon(ConsSlot(kConsHeightDown), kNameRideConsHeightDown, kAnchorRight, kAnchorBottom, -12.0f, 58.0f, 251,
            kRowBack, false);
    // Decides which of two places gets the normal and alternative buttons: a row of their own here
    // when altTrack is set, or the ends of the roll row in BuildRollRow when it is not. The two
    // tests must stay opposite, or a track layout would fill the same slots twice.
    const bool altTrack = g_pHudRide != nullptr && g_pHudRide->Status().altTrack != 0;
    if (kind >= kLayoutKindSpecialOnly) {
        if (altTrack) {
            ToolStyle();
            AddIcon(ConsSlot(kConsNormal), kNameRideConsNormal, kAnchorHorzCenter, kAnchorBottom, -10.0f,
                    124.0f, 243, kToggleBack, true);
            AddIcon(ConsSlot(kConsAlt), kNameRideConsAlt, kAnchorHorzCenter, kAnchorBottom, 10.0f, 124.0f, 242,
                    kToggleBack, true);
        }
        ActionStyle();
        AddIcon(ConsSlot(kConsBackward), kNameRideConsBackward, kAnchorLeft, kAnchorBottom, 12.0f, 100.0f, 111,
                {127, 127, 127, 128}, false);
        // Stands at the same spot as rotate. Each of the two is shown by its own flags in the
        // refresh, and RefreshBrowseLayout moves this one down while browsing.
        AddIcon(ConsSlot(kConsForward), kNameRideConsForward, kAnchorRight, kAnchorBottom, -12.0f, 100.0f, 112,
                {131, 131, 131, 132}, false);
    }
    DeleteStyle();
    AddIcon(ConsSlot(kConsDelete), kind >= kLayoutKindSpecialOnly ? kNameRideConsDelete : nullptr, kAnchorLeft,
            kAnchorBottom, 12.0f, 12.0f, 87, kActionBack, false);
}

// The smallest layout: no tabs and no rows, so rotate and the height buttons hang from the top
// right corner. The refresh finds null for everything it lacks.
void LoRideConstruction::BuildSinglePiece()
{
    BuildBuildButton(100.0f, m_fBuildAreaHeight, 0.0f, 56.0f, nullptr, true);
    ActionStyle();
    AddIcon(ConsSlot(kConsRotate), kNameRotateRight90, kAnchorRight, kAnchorTop, -12.0f, -12.0f, kRotateIconImage,
            kActionBack, false);
    DeleteStyle();
    AddIcon(ConsSlot(kConsDelete), nullptr, kAnchorLeft, kAnchorBottom, 12.0f, 12.0f, 87, kActionBack, false);
    ToolStyle();
    AddIcon(ConsSlot(kConsHeightUp), kNameRideConsHeightUp, kAnchorRight, kAnchorTop, -12.0f, -32.0f, 250,
            kRowBack, false);
    AddIcon(ConsSlot(kConsHeightDown), kNameRideConsHeightDown, kAnchorRight, kAnchorTop, -12.0f, -52.0f, 251,
            kRowBack, false);
}

void LoRideConstruction::BuildDirectionRow()
{
    // Set once for the whole row, since AddIcon reads the same template for each button.
    RowStyle();
    for (const RowButton& row : kDirectionRow)
        AddIcon(ConsSlot(row.control), row.name, kAnchorHorzCenter, kAnchorTop, row.x, kDirectionRowY,
                row.icon, kRowBack, true);
}

void LoRideConstruction::BuildSlopeRow()
{
    RowStyle();
    for (const RowButton& row : kSlopeRow)
        AddIcon(ConsSlot(row.control), row.name, kAnchorHorzCenter, kAnchorTop, row.x, kSlopeRowY, row.icon,
                kRowBack, true);
}

// Builds roll, seat and, without altTrack, the normal and alternative buttons at either end. Not
// all fit side by side; PackRollRow moves the roll buttons to the left when the seat controls are
// shown.
void LoRideConstruction::BuildRollRow(int kind)
{
    // Level track has no slope row, so the roll row takes that place at -78.
    const float y = kind == kLayoutKindLevelTrack ? -78.0f : -100.0f;
    RowStyle();
    AddIcon(ConsSlot(kConsRollLeft), kNameRideConsRollL1, kAnchorHorzCenter, kAnchorTop, -20.0f, y, 119,
            kRowBack, true);
    AddIcon(ConsSlot(kConsRollNone), kNameRideConsRollST, kAnchorHorzCenter, kAnchorTop, 0.0f, y, 118, kRowBack,
            true);
    AddIcon(ConsSlot(kConsRollRight), kNameRideConsRollR1, kAnchorHorzCenter, kAnchorTop, 20.0f, y, 120,
            kRowBack, true);
    const bool altTrack = g_pHudRide != nullptr && g_pHudRide->Status().altTrack != 0;
    if (!altTrack) {
        RowStyle();
        AddIcon(ConsSlot(kConsNormal), kNameRideConsStandard, kAnchorHorzCenter, kAnchorTop, -42.0f, y, 270,
                kToggleBack, true);
        AddIcon(ConsSlot(kConsAlt), kNameRideConsSubmerged, kAnchorHorzCenter, kAnchorTop, 42.0f, y, 271,
                kToggleBack, true);
    }
    RowStyle();
    AddIcon(ConsSlot(kConsSeatDown), kNameRideConsSeatPos, kAnchorHorzCenter, kAnchorTop, 10.0f, y, 113,
            kRowBack, false);
    m_apSlots[kConsSlotSeatText] = ToolTextObject(m_iWindowLayer, m_Frame.parts[kWindowContent], kAnchorHorzCenter,
                                                  kAnchorTop, 35.0f, y, kPriceCharSize, kSeatText, kTextHorzCenter,
                                                  kTextVertCenter);
    // Limits the angle to 30 so that it stays between the two seat buttons at 10 and 60.
    if (GUIText* seat = GUIText::Cast(m_apSlots[kConsSlotSeatText]))
        seat->SetMaxWidth(30.0f, true);
    AddIcon(ConsSlot(kConsSeatUp), kNameRideConsSeatPos, kAnchorHorzCenter, kAnchorTop, 60.0f, y, 114,
            kRowBack, false);
}

// These three objects have slots but no control numbers, so ApplyStandard does not reach them;
// RefreshSpeedRow shows and hides them. The buttons are made without a name because that depends
// on the piece and is set there too.
void LoRideConstruction::BuildSpeedRow()
{
    RowStyle();
    GUIObject* content = m_Frame.parts[kWindowContent];
    m_apSlots[kConsSlotSpeedDown] = ToolIconButton(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorBottom, nullptr,
                                                   -40.0f, m_fSpeedRowY, 20, {127, 128, 128, 128}, false);
    m_apSlots[kConsSlotSpeedText] = ToolTextObject(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorBottom, 0.0f,
                                                   m_fSpeedRowY, kPriceCharSize, kSeatText, kTextHorzCenter,
                                                   kTextVertCenter);
    if (GUIText* speed = GUIText::Cast(m_apSlots[kConsSlotSpeedText]))
        speed->SetMaxWidth(60.0f, true);
    m_apSlots[kConsSlotSpeedUp] = ToolIconButton(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorBottom, nullptr,
                                                 40.0f, m_fSpeedRowY, 21, {131, 131, 132, 132}, false);
}

void LoRideConstruction::BuildSpecialBar(int kind)
{
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    style->SetSelectorButtonStyle();
    style->SetBarButtonBarColorDown(0.3f, 0.3f, 0.3f, 1.0f);
    style->SetBarButtonTextColorDown(0.95f, 0.9f, 0.85f, 1.0f);
    // Special pieces only has no direction row: its bar moves up to -34 and is 120 wide to suit
    // the narrower window.
    const bool narrow = kind == kLayoutKindSpecialOnly;
    style->SetBarButtonSize(narrow ? 120.0f : 140.0f, 20.0f);
    GUIButtonBar* bar = style->CreateBarButton(ToolSpawn(kGUITypeButtonBar, m_iWindowLayer), m_Frame.parts[kWindowContent],
                                               kAnchorHorzCenter, kAnchorTop, HudText("HUD_RIDE_SPECIAL"), nullptr,
                                               false, 0.0f, narrow ? -34.0f : -56.0f);
    m_apSlots[kConsSlotSpecialBar] = bar;
    if (bar != nullptr)
        ToolButtonLabel(bar, HudText("HUD_RIDE_SPECIAL"), false);
}

void LoRideConstruction::BuildMaze()
{
    // Half of 59 plus 2 gives 31.5, so each tab starts 2 from its edge of the 122 wide window and
    // the two meet in the middle.
    BuildEntranceExit(59.0f, 31.5f);
    ToolStyle();
    AddIcon(ConsSlot(kConsMazeBuild), kNameMazeConsBuild, kAnchorHorzCenter, kAnchorTop, -20.0f, -34.0f, 231,
            {1, 2, 1, 124}, true);
    AddIcon(ConsSlot(kConsMazeMove), kNameMazeConsMove, kAnchorHorzCenter, kAnchorTop, 0.0f, -34.0f, 230,
            {1, 2, 1, 124}, true);
    AddIcon(ConsSlot(kConsMazeFill), kNameMazeConsFillIn, kAnchorHorzCenter, kAnchorTop, 20.0f, -34.0f, 232,
            {1, 2, 1, 124}, true);
    for (const MazeDirection& row : kMazeDirections) {
        ToolStyle();
        GUIButtonIcon* button = AddIcon(ConsSlot(row.control), kNameMazeConsBuildDir, kAnchorHorzCenter,
                                        kAnchorTop, row.x, row.y, row.icon, {row.back, row.back, row.back, row.back},
                                        false);
        if (button != nullptr && button->GetIcon() != nullptr)
            button->GetIcon()->SetSize(30.0f, 30.0f);
    }
    // The plain 120 by 20 button, placed at 20 / 2 + 2 = 12 so that it sits 2 above the bottom.
    // RefreshMazeBuildButton later narrows or moves it.
    BuildBuildButton(m_fBuildAreaWidth, m_fBuildAreaHeight, 0.0f, m_fBuildAreaHeight / 2.0f + 2.0f, nullptr, false);
    ToolStyle();
    AddIcon(ConsSlot(kConsHeightUp), kNameRideConsHeightUp, kAnchorRight, kAnchorTop, -12.0f, -12.0f, 250,
            kRowBack, false);
    AddIcon(ConsSlot(kConsHeightDown), kNameRideConsHeightDown, kAnchorRight, kAnchorTop, -12.0f, -32.0f, 251,
            kRowBack, false);
}

// ---- The refresh -------------------------------------------------------------------------------------------

bool LoRideConstruction::ControlShown(int control) const
{
    // Tells what the refresh has set so far, not what the record says. Code that asks must
    // therefore run after the step that shows or hides the control.
    return ToolShown(GetControl(control));
}

// The common rule for a control: it is shown when it is both available and allowed, and toggled
// from its selected flag. A control this layout did not build is skipped.
void LoRideConstruction::ApplyStandard(int control)
{
    GUIObject* button = GetControl(control);
    if (button == nullptr || g_pHudRide == nullptr)
        return;
    ToolShow(button, g_pHudRide->IsAvailable(control) && g_pHudRide->IsAllowed(control));
    // The sense is inverted because the toggled off state carries the selected colours.
    ToolToggle(button, !g_pHudRide->IsSelected(control));
}

// Brings each control in line with the record copy in g_pHudRide. The order matters: later steps
// read what earlier ones have shown, and some hide again what ApplyStandard has just shown.
// Nothing is done while the window is hiding.
void LoRideConstruction::RefreshControls()
{
    if (g_pHudRide == nullptr || IsHiding())
        return;
    const HudRide& ride = *g_pHudRide;
    // First, because the browse layout, speed row, height, hints and price all look at whether the
    // build button is shown or enabled.
    RefreshBuildButton();
    // Rotate, then the height buttons after it.
    ApplyStandard(kConsRotate);
    for (int control : {kConsHeightUp, kConsHeightDown}) {
        GUIObject* button = GetControl(control);
        if (button == nullptr)
            continue;
        bool shown = true;
        // Outside the maze the height buttons follow rotate: if rotate is hidden they are hidden
        // as well, even when they are allowed.
        if (m_uLayoutKind != kLayoutKindMaze && GetControl(kConsRotate) != nullptr)
            shown = ControlShown(kConsRotate);
        ToolShow(button, shown && ride.IsAllowed(control));
    }
    ApplyStandard(kConsEntrance);
    ApplyStandard(kConsExit);
    if (m_uLayoutKind == kLayoutKindSingleWithEntrance && ride.IsSelected(kConsEntrance))
        ToolHint(15);
    for (int control : {kConsBackward, kConsDelete, kConsForward})
        ApplyStandard(control);
    PackDirectionRow();
    PackSlopeRow();
    PackRollRow();
    // Maze modes.
    const bool mazeAllowed =
        ride.IsAllowed(kConsMazeBuild) || ride.IsAllowed(kConsMazeFill) || ride.IsAllowed(kConsMazeMove);
    for (int control : {kConsMazeBuild, kConsMazeFill, kConsMazeMove}) {
        if (!mazeAllowed) {
            ApplyStandard(control);
            continue;
        }
        // While at least one maze mode is allowed, the modes are shown by availability alone, so a
        // mode that is not allowed at the moment stays in the row and the row does not change
        // shape.
        ToolShow(GetControl(control), ride.IsAvailable(control));
        ToolToggle(GetControl(control), !ride.IsSelected(control));
    }
    for (int control : {kConsMazeDir0, kConsMazeDir1, kConsMazeDir2, kConsMazeDir3})
        ApplyStandard(control);
    // The special-piece bar.
    if (GUIObject* bar = m_apSlots[kConsSlotSpecialBar]) {
        const SpecialPieceList& list = ride.Status().specialPieces;
        // The list keeps the entry last chosen after straight track or a turn
        // is chosen again: the bar names it only while it is the piece built.
        const bool chosen = ride.IsSelected(kConsSpecialPiece) && list.selected < list.count;
        // The check of selected against count guards the index: an empty list or an entry past its
        // end falls back to the general label.
        ToolButtonLabel(bar, chosen ? list.entries[list.selected].name : HudText("HUD_RIDE_SPECIAL"), false);
        ToolShow(bar, list.count > 0);
        if (GUIButtonBar* button = GUIButtonBar::Cast(bar)) {
            const int image = ride.IsSelected(kConsSpecialPiece) ? 269 : 65;
            // The picture has to be changed in each of the four state looks, or it would switch
            // back when the pointer moves over the bar or presses it.
            for (int state : {kButtonNormal, kButtonDown, kButtonOver, kButtonDisabled})
                if (auto* look = dynamic_cast<GUIButtonPartLook*>(button->GetLook(state)))
                    look->partRegion = image;
            // Without a focus object the bar is put back to its untoggled look; otherwise the
            // state it is in is shown again with the new picture.
            if (m_pBarFocus == nullptr)
                button->SetToggleState(true);
            else
                button->ShowState(button->GetState());
        }
    }
    // The seat's rotation.
    if (GUIText* seat = GUIText::Cast(m_apSlots[kConsSlotSeatText])) {
        const bool seatShown = ride.IsAvailable(kConsSeatUp) || ride.IsAvailable(kConsSeatDown);
        // Stays empty when neither seat button is available, so no old angle is left in the text.
        char text[32] = "";
        if (seatShown)
            FormatSignedDegrees(text, sizeof text, ride.Status().seatRotation);
        seat->SetText(text);
        ToolShow(seat, seatShown);
    }
    // Must follow PackRollRow: for brakes and boosters it hides the roll and seat controls which
    // that step has just shown.
    RefreshSpeedRow();
    // Must come before the speed row is placed, because browsing hides the build button and the
    // row's height depends on that.
    RefreshBrowseLayout();
    // The speed row stands lower when the build button is hidden.
    const float speedY = ControlShown(kConsBuild) ? kRowSpeedY : kRowSpeedY - kSpeedRowWithoutBuild;
    // Gives y 124 above a shown build button and 124 - 88 = 36 without one. The x stays as built.
    for (int slot : {kConsSlotSpeedText, kConsSlotSpeedDown, kConsSlotSpeedUp})
        if (GUIObject* object = m_apSlots[slot])
            ToolPlace(object, ToolPosition(object).x, speedY);
    // Runs after the rows are settled, since it reads which controls are shown, and it hides whole
    // rows while an entrance or exit is placed.
    RefreshHeightGoal();
    // The preview.
    if (GUIObject* preview = m_apSlots[kConsSlotPreviewFrame]) {
        // Three cases: unavailable hides the preview; allowed, or placing an entrance or exit,
        // shows it; available but not allowed leaves it as it was.
        if (!ride.IsAvailable(kConsBuild))
            ToolShow(preview, false);
        else if (ride.IsAllowed(kConsBuild) || ride.IsPlacingEntranceOrExit())
            ToolShow(preview, true);
    }
    RefreshIcons();
    RefreshMazeBuildButton();
    if ((m_uLayoutKind == kLayoutKindLevelTrack || m_uLayoutKind == kLayoutKindFullTrack) &&
        ControlShown(kConsBuild) && ToolEnabled(GetControl(kConsBuild)))
        ToolHint(18);
    // Last, because the price follows the build button, which the browse layout or the height step
    // may have hidden.
    RefreshPrice();
}

// Decides whether the button is shown, whether it can be pressed and what it says. Pressable, it
// names the action and the price; otherwise it asks in parentheses for a position.
void LoRideConstruction::RefreshBuildButton()
{
    GUIObject* build = GetControl(kConsBuild);
    if (build == nullptr || g_pHudRide == nullptr)
        return;
    const HudRide& ride = *g_pHudRide;
    const RideConstructionStatus& status = ride.Status();
    ToolShow(build, ride.IsAvailable(kConsBuild) && status.buildHidden == 0);
    const bool placing = ride.IsPlacingEntranceOrExit();
    // While an entrance or exit is being placed, being allowed is not enough: a position must be
    // chosen as well. Allowed, placing and not yet placed therefore leaves the button disabled
    // with the select text.
    const bool enabled = ride.IsAllowed(kConsBuild) && !(placing && !ride.IsPlaced());
    ToolEnable(build, enabled);
    if (enabled) {
        // The entrance is tested first, so it decides the text if both flags are set.
        const char* key = status.placingEntrance != 0 ? "HUD_RIDE_BUILD_ENTRANCE"
                          : status.placingExit != 0   ? "HUD_RIDE_BUILD_EXIT"
                                                      : "HUD_SCENERY_BUILD";
        ToolPricedLabel(build, key, ToolMoneySet(status.piecePrice));
        return;
    }
    // The maze has its own wording for the entrance and exit prompts; the general prompt is
    // shared.
    const bool maze = m_uLayoutKind == kLayoutKindMaze;
    const char* key = status.placingEntrance != 0 ? (maze ? "HUD_RIDE_SELECT_ENTRANCE_POSITION_1"
                                                          : "HUD_RIDE_SELECT_ENTRANCE_POSITION")
                      : status.placingExit != 0
                          ? (maze ? "HUD_RIDE_SELECT_EXIT_POSITION_1" : "HUD_RIDE_SELECT_EXIT_POSITION")
                          : "HUD_SCENERY_SELECT_POSITION";
    char text[kToolTextSize];
    ToolParenthesised(text, sizeof text, key);
    ToolButtonLabel(build, text, false);
}

void LoRideConstruction::RefreshPrice()
{
    GUIText* price = GUIText::Cast(m_apSlots[kConsSlotPrice]);
    if (price == nullptr || g_pHudRide == nullptr)
        return;
    char text[kHudTextBufferSize];
    ToolMoneyText(text, sizeof text, g_pHudRide->Status().piecePrice);
    price->SetText(text);
    // An empty money text hides the price, and so does a hidden build button.
    ToolShow(price, text[0] != '\0' && ControlShown(kConsBuild));
}

// Packs one row: the middle button at 0, then each side outwards, 20 apart;
// hidden buttons leave no gap. Returns where the right side ended. Given the
// window's width, a row that would stick out of it (all four turns of each
// side: 180 wide in a window of 144) packs its buttons closer, overlapping a
// little, so that the outermost stay on the window and under the pointer.
namespace {
// The array sizes are deduced, so the two sides may differ in length. Visibility has to be settled
// before the call, as it decides who gets a place.
template <size_t L, size_t R>
float PackRow(const LoRideConstruction& window, int middle, const int (&left)[L], const int (&right)[R],
              float width = 0.0f)
{
    // Changes x and keeps y, so one function serves rows at different heights.
    auto place = [&](int control, float x) {
        GUIObject* button = window.GetControl(control);
        ToolPlace(button, x, ToolPosition(button).y);
    };
    auto shownOf = [&](const auto& controls) {
        int count = 0;
        for (int control : controls)
            count += ToolShown(window.GetControl(control)) ? 1 : 0;
        return count;
    };
    float step = kRowStep;
    // The fuller side sets the step for both, which keeps the row even around the middle.
    const int side = std::max(shownOf(left), shownOf(right));
    // Half a button is taken off so that the outermost one ends at the window's edge. Width 144
    // with four on a side gives (72 - 10) / 4 = 15.5, so the last stands at 62 and reaches 72.
    // Three on a side would allow 20.67 and keep the usual 20. An empty row is left out, as it
    // would divide by zero.
    if (width > 0.0f && side > 0)
        step = std::min(kRowStep, (width / 2.0f - kRowStep / 2.0f) / static_cast<float>(side));
    if (ToolShown(window.GetControl(middle)))
        place(middle, 0.0f);
    // Both sides start one step from the centre even if the middle button is hidden, so its place
    // stays free.
    float cursor = -step;
    for (int control : left)
        if (ToolShown(window.GetControl(control))) {
            place(control, cursor);
            cursor -= step;
        }
    cursor = step;
    for (int control : right)
        if (ToolShown(window.GetControl(control))) {
            place(control, cursor);
            cursor += step;
        }
    // This is the next free place, not the last one used: three buttons at 20, 40 and 60 return
    // 80.
    return cursor;
}
} // namespace

void LoRideConstruction::PackDirectionRow()
{
    // Visibility first, since the packing passes over hidden buttons.
    for (const RowButton& row : kDirectionRow)
        ApplyStandard(row.control);
    if (GetControl(kConsStraight) != nullptr)
        PackRow(*this, kDirectionMiddle, kDirectionLeft, kDirectionRight, m_fWidth);
}

void LoRideConstruction::PackSlopeRow()
{
    for (const RowButton& row : kSlopeRow)
        ApplyStandard(row.control);
    if (GetControl(kConsFlat) == nullptr)
        return;
    // No width is passed, so the step stays 20 and the returned place tells how many upward slopes
    // are shown: 80 means all three.
    const float cursor = PackRow(*this, kSlopeMiddle, kSlopeLeft, kSlopeRight);
    // With all three upward slopes shown the chain lift needs their last place.
    if (ControlShown(kConsChain) && cursor >= 80.0f)
        for (int control : kSlopeButtons)
            if (ControlShown(control)) {
                // Each shown slope moves one place to the left: flat from 0 to -20 and the third
                // upward slope from 60 to 40, which frees 60 for the chain.
                GUIObject* button = GetControl(control);
                const Vector2 at = ToolPosition(button);
                ToolPlace(button, at.x - kRowStep, at.y);
            }
    ToolPlace(GetControl(kConsChain), kChainX, ToolPosition(GetControl(kConsChain)).y);
}

void LoRideConstruction::PackRollRow()
{
    for (int control : {kConsRollLeft, kConsRollNone, kConsRollRight, kConsSeatUp, kConsSeatDown, kConsNormal, kConsAlt})
        ApplyStandard(control);
    if (GetControl(kConsRollNone) == nullptr)
        return;
    // With the seat controls shown, the roll buttons stand at -60, -40 and -20, clear of the seat
    // group from 10 to 60. Without them they are centred at -20, 0 and 20.
    const float base = ControlShown(kConsSeatUp) ? -40.0f : 0.0f;
    const struct {
        int control;
        float x;
    } places[] = {{kConsRollNone, base}, {kConsRollLeft, base - kRowStep}, {kConsRollRight, base + kRowStep}};
    for (const auto& place : places) {
        GUIObject* button = GetControl(place.control);
        ToolPlace(button, place.x, ToolPosition(button).y);
    }
}

void LoRideConstruction::RefreshSpeedRow()
{
    // Layouts without a speed row have no text object and leave here.
    if (g_pHudRide == nullptr || m_apSlots[kConsSlotSpeedText] == nullptr)
        return;
    const RideConstructionStatus& status = g_pHudRide->Status();
    GUIText* speed = GUIText::Cast(m_apSlots[kConsSlotSpeedText]);
    const bool shown = status.isBrakes != 0 || status.isBooster != 0;
    // For other pieces the row is emptied and hidden. The roll and seat controls are not touched
    // in this case, so they stay as PackRollRow left them.
    if (!shown) {
        if (speed != nullptr)
            speed->SetText("");
        for (int slot : {kConsSlotSpeedText, kConsSlotSpeedDown, kConsSlotSpeedUp})
            ToolShow(m_apSlots[slot], false);
        return;
    }
    char text[kHudTextBufferSize];
    FormatSpeed(text, sizeof text, status.speed);
    if (speed != nullptr)
        speed->SetText(text);
    // Brakes are tested first; isLsm matters just for a booster, where it picks between two names.
    const char* name = status.isBrakes != 0 ? kNameRideConsBreakSpeed
                       : status.isLsm != 0  ? kNameRideConsLSMSpeed
                                            : kNameRideConsBoostSpeed;
    for (int slot : {kConsSlotSpeedDown, kConsSlotSpeedUp})
        if (GUIObject* button = m_apSlots[slot]) {
            button->SetID(name);
            button->SetHasToolTip(true);
        }
    for (int slot : {kConsSlotSpeedText, kConsSlotSpeedDown, kConsSlotSpeedUp})
        ToolShow(m_apSlots[slot], true);
    // Brakes and boosters have no roll and no seat to turn.
    for (int control : {kConsSeatUp, kConsSeatDown, kConsRollLeft, kConsRollNone, kConsRollRight})
        ToolShow(GetControl(control), false);
    ToolShow(m_apSlots[kConsSlotSeatText], false);
}

// Arranges the lower part for one of two states. Browsing means that both forward and backward are
// allowed while building is not; the build button then gives way and back, delete and forward line
// up along the bottom.
void LoRideConstruction::RefreshBrowseLayout()
{
    if (g_pHudRide == nullptr || m_uLayoutKind < kLayoutKindSpecialOnly || m_uLayoutKind >= kLayoutKindCount)
        return;
    const HudRide& ride = *g_pHudRide;
    const bool browse = ride.IsAllowed(kConsForward) && ride.IsAllowed(kConsBackward) && !ride.IsAllowed(kConsBuild);
    if (browse)
        ToolShow(GetControl(kConsBuild), false);
    GUIObject* remove = GetControl(kConsDelete);
    if (remove != nullptr) {
        // The anchor changes along with x, so the offset is 0 from the centre while browsing and
        // 12 from the left edge otherwise. Both are set each time, which also undoes the other
        // state.
        remove->SetHorzAnchor(browse ? kAnchorHorzCenter : kAnchorLeft);
        ToolPlace(remove, browse ? 0.0f : 12.0f, 12.0f);
    }
    ToolPlace(GetControl(kConsBackward), 12.0f, browse ? 12.0f : 100.0f);
    ToolPlace(GetControl(kConsForward), -12.0f, browse ? 12.0f : 100.0f);
}

// Works out how high the window should be for the rows in use, hiding on the way those that a
// collapsed state does not need. The branches exclude one another: placing an entrance or exit,
// then the maze, the single piece with entrance and exit, and the track kinds.
void LoRideConstruction::RefreshHeightGoal()
{
    if (g_pHudRide == nullptr || m_uLayoutKind >= kLayoutKindCount)
        return;
    const HudRide& ride = *g_pHudRide;
    const RideConstructionStatus& status = ride.Status();
    const bool browse = m_uLayoutKind >= kLayoutKindSpecialOnly && ride.IsAllowed(kConsForward) &&
                        ride.IsAllowed(kConsBackward) && !ride.IsAllowed(kConsBuild);
    // Browsing takes the 108 high build area down to 20, so full track goes from 244 to 156.
    float goal = browse ? m_fBaseHeight - (m_fBuildAreaHeight - 20.0f) : m_fBaseHeight;
    const bool doors = GetControl(kConsEntrance) != nullptr && GetControl(kConsExit) != nullptr;
    const bool placing = ride.IsPlacingEntranceOrExit();
    // The single piece with entrance and exit is kept out because it has no rows to hide while
    // placing; its own branch deals with it.
    if (m_uLayoutKind != kLayoutKindSingleWithEntrance && doors && placing) {
        for (int control : kPlacingHidden)
            ToolShow(GetControl(control), false);
        for (int slot : {kConsSlotSpecialBar, kConsSlotSeatText, kConsSlotSpeedText, kConsSlotSpeedDown,
                         kConsSlotSpeedUp})
            ToolShow(m_apSlots[slot], false);
        // Replaces the goal from above instead of adding to it. Full track becomes 244 - 110 =
        // 134.
        goal = m_fBaseHeight - kPlacingShrink[m_uLayoutKind];
    } else if (m_uLayoutKind == kLayoutKindMaze) {
        bool anyMaze = false;
        // Walks the control numbers from one end to the other, so the maze controls must stay
        // consecutive with kConsMazeBuild first and kConsMazeDir3 last.
        for (int control = kConsMazeBuild; control <= kConsMazeDir3; ++control)
            anyMaze = anyMaze || ride.IsAllowed(control);
        if (anyMaze) {
            ToolShow(GetControl(kConsBuild), false);
            goal = m_fBaseHeight - 20.0f;
        } else {
            const bool heights = ControlShown(kConsHeightUp) || ControlShown(kConsHeightDown);
            // With no maze step allowed the height is 110 - 66 = 44, or 24 once the height buttons
            // are hidden too.
            goal = m_fBaseHeight - (heights ? 66.0f : 86.0f);
        }
    } else if (m_uLayoutKind == kLayoutKindSingleWithEntrance) {
        // Nothing to build and nothing being placed, but both tabs shown: the build button is
        // hidden and the window shrinks to 134 - 86 = 48.
        if (!ToolEnabled(GetControl(kConsBuild)) && !placing && ControlShown(kConsEntrance) &&
            ControlShown(kConsExit)) {
            ToolShow(GetControl(kConsBuild), false);
            goal = m_fBaseHeight - 86.0f;
        }
    } else if (doors && GetControl(kConsRollNone) != nullptr) {
        // A piece without any roll gives up the height of one row, for level track 200 - 20 = 180.
        if (!ride.IsAvailable(kConsRollLeft) && !ride.IsAvailable(kConsRollNone) && !ride.IsAvailable(kConsRollRight))
            goal -= 20.0f;
        // Full track's base height includes a separate row for the normal and alternative buttons.
        // It is given back when altTrack is not set, as they then stand in the roll row, or when
        // both are hidden. With altTrack unset and roll available, the height is 244 - 20 = 224.
        if (m_uLayoutKind == kLayoutKindFullTrack &&
            (status.altTrack == 0 || (!ControlShown(kConsNormal) && !ControlShown(kConsAlt))))
            goal -= 20.0f;
    }
    // Resizes just on a change, so a refresh that alters no row leaves the frame alone.
    if (goal != m_fHeight)
        SetWindowHeight(goal);
}

// The height is recorded even when there is no frame to resize, so later comparisons in
// RefreshHeightGoal still work from it.
void LoRideConstruction::SetWindowHeight(float height)
{
    m_fHeight = height;
    if (g_pHudTemplates != nullptr && m_Frame.parts[kWindowContent] != nullptr)
        g_pHudTemplates->ResizeWindowHeight(m_Frame, height);
}

// Swaps icons and names that depend on the current piece. Both cases are written on each refresh,
// so the ordinary look returns as soon as the record's flag is cleared.
void LoRideConstruction::RefreshIcons()
{
    if (g_pHudRide == nullptr)
        return;
    const RideConstructionStatus& status = g_pHudRide->Status();
    const bool curves = status.curveIcons != 0;
    ToolSetIcon(GetControl(kConsLeft1), curves ? 94 : 95);
    ToolSetIcon(GetControl(kConsRight1), curves ? 97 : 98);
    const bool helix = status.isHelix != 0;
    if (GUIObject* down = GetControl(kConsDown2)) {
        // The ID changes with the icon, so the button goes by the helix name while it stands for a
        // helix.
        down->SetID(helix ? kNameRideConsHelixDown : kNameRideConsSlopeD2);
        ToolSetIcon(down, helix ? 267 : 172);
    }
    if (GUIObject* up = GetControl(kConsUp2)) {
        up->SetID(helix ? kNameRideConsHelixUp : kNameRideConsSlopeU2);
        ToolSetIcon(up, helix ? 268 : 173);
    }
}

void LoRideConstruction::RefreshMazeBuildButton()
{
    if (m_uLayoutKind != kLayoutKindMaze)
        return;
    GUIObject* build = GetControl(kConsBuild);
    if (build == nullptr)
        return;
    // The height buttons or an enabled build button call for the narrower form, which leaves 20
    // free on the right.
    const bool beside = ControlShown(kConsHeightUp) || ControlShown(kConsHeightDown) || ToolEnabled(build);
    GUIButtonFrame* button = GUIButtonFrame::Cast(build);
    // The width goes from 120 to 100, and the shift of -10 below keeps the left edge where it was:
    // -60 in both forms.
    const float width = beside ? m_fBuildAreaWidth - 20.0f : m_fBuildAreaWidth;
    build->SetSize(width, m_fBuildAreaHeight);
    // The button's own size and its inner frame are separate, so both must be set or the drawn
    // frame would not match the button.
    if (button != nullptr && button->GetFrame() != nullptr)
        button->GetFrame()->SetFrameSize(width, m_fBuildAreaHeight);
    if (beside) {
        ToolPlace(build, -10.0f, m_fBuildAreaHeight + 2.0f);
        if (GUIText* label = button != nullptr ? button->GetLabel() : nullptr) {
            label->SetHorzJustify(kTextLeft);
            // Puts the left-aligned label at 14 - 60 = -46 from the button's centre.
            label->SetPositionXY(14.0f - m_fBuildAreaWidth / 2.0f, 0.0f);
        }
    } else {
        ToolPlace(build, 0.0f, m_fBuildAreaHeight / 2.0f + 2.0f);
    }
}

// ---- Showing a step's result --------------------------------------------------------------------------------

bool LoRideConstruction::ShowControlResult(const RideConstructionStatus* record, bool withSound)
{
    // Played before the record is checked, so the press is heard even when there is no result to
    // show.
    if (withSound && g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    if (record == nullptr || g_pHudRide == nullptr)
        return false;
    // The copy and the refresh come before the result is looked at, so a refused step also updates
    // the controls.
    g_pHudRide->CopyStatus(*record);
    RefreshControls();
    if (g_pHudRide != nullptr && g_pHudRide->IsChoosingPosition())
        ToolCloseLayout(kLayoutTerraform);
    // A negative result means that the step was refused: the error is shown at the piece's place,
    // and no cost or finish is handled.
    if (record->result < 0) {
        // Local copies, because GetTileCentre writes its answer into them. A tile is 32 units
        // wide, so x 100 belongs to tile 3.
        int32_t x = record->pieceX, y = record->pieceY, z = record->pieceZ;
        // A refused first piece keeps the height of the last ghost that stood, wherever that
        // was: its warning stands on the land of the tile that was tried instead.
        if (record->placingByPosition != 0 && x >= 0 && y >= 0 && g_pGameManager != nullptr)
            g_pGameManager->GetTileCentre(x / 32, y / 32, &x, &y, &z);
        ToolShowError(record->errorTitle, record->errorText, x, y, z);
        return false;
    }
    ToolShowFloatingCost(record->lastCost, record->costX, record->costY, record->costZ);
    // A finished ride closes the terraforming layout and ends the ride tool before the info
    // windows are docked. The step itself still counts as a success, so true is returned.
    if (record->finished != 0) {
        ToolCloseLayout(kLayoutTerraform);
        ToolEndRide();
        ToolDockInfoWindows();
    }
    return true;
}
