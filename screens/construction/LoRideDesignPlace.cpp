// The track design placement window.
#include "screens/construction/LoRideDesignPlace.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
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
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/ControlNames.h"
#include "screens/construction/HudRide.h"

namespace {
// FitPreview fits the image to this same size that the view is given. The frame around it is 196
// by 68, which leaves a border of 2 units on each side.
constexpr float kPreviewWidth = 192.0f;
constexpr float kPreviewHeight = 64.0f;
constexpr int kCursorPlace = 10;
constexpr int kHintDesignBuilt = 8;
constexpr ToolBack kActionBack{3, 4, 4, 4};
} // namespace

// Opens the window and the game's design placement together; the destructor or OnBack ends that
// placement. Member defaults hold before the body runs, so the size is 199 by 92 and the preview
// viewport is -1 until a record supplies one.
LoRideDesignPlace::LoRideDesignPlace(const char* designName)
{
    if (g_pHudManager != nullptr) {
        g_pHudManager->PlayWindowOpenSound();
        g_pHudManager->RefreshParkInfoWindow();
    }
    ToolHintTarget(-1);
    bool noMirror = false;
    if (g_pGameManager != nullptr && g_pHudRide != nullptr) {
        const TrackDesignPlacementStatus* record =
            g_pGameManager->BeginTrackDesignPlacement(g_pHudRide->GetChosenDesign());
        // Set even when the record is null, because the game has been asked to begin and must be
        // asked to end. It also stands before the early return below, so a window that gets no
        // frame still ends its placement on destruction.
        m_bPlacementActive = true;
        if (record != nullptr) {
            g_pHudRide->SetDesign(record->cost, record->ghostRide);
            m_iPreviewView = record->outlineViewport;
            noMirror = record->noMirror != 0;
        }
    }
    m_iWindowLayer = RegisterAsWindow();
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    CreateFrame(style, m_iWindowLayer, kPlaceLeftOverBar, false, false, true, true, m_fWidth, m_fHeight);
    if (GUIText* title = GUIText::Cast(m_Frame.parts[kWindowTitleText]))
        style->FitTitleText(designName != nullptr ? designName : "", title, m_fWidth);
    GUIObject* content = m_Frame.parts[kWindowContent];
    style->Reset();
    style->SetFrameImage(13);
    style->SetFrameColor(0.35f, 0.3f, 0.25f, 1.0f);
    GUIFrameView* frame = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iWindowLayer), content, kAnchorHorzCenter,
                                                 kAnchorTop, nullptr, 0.0f, -36.0f, 196.0f, 68.0f);
    m_apSlots[kDesignSlotPreviewFrame] = frame;
    GUISimpleMiniView* view = GUISimpleMiniView::Cast(ToolSpawn(kGUITypeSimpleMiniView, m_iWindowLayer));
    m_apSlots[kDesignSlotPreview] = view;
    if (view != nullptr) {
        view->SetParent(frame);
        view->SetHorzAnchor(kAnchorHorzCenter);
        view->SetVertAnchor(kAnchorVertCenter);
        view->SetSize(kPreviewWidth, kPreviewHeight);
        view->SetPositionXY(0.0f, 0.0f);
        view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        // Still -1 here when the placement gave no record.
        view->SetDrawView(m_iPreviewView);
        view->SetActive(true);
        FitPreview();
    }
    style->Reset();
    style->SetActionIconButtonStyle();
    m_apSlots[kDesignSlotRotate] = ToolIconButton(m_iWindowLayer, frame, kAnchorRight, kAnchorTop, kNameRotateRight90,
                                                  -12.0f, -12.0f, kRotateIconImage, kActionBack, false);
    // Without this button its slot stays null, so code that reads the slot must allow for that.
    // The offset of -34 puts it 22 units below the rotate button at -12.
    if (!noMirror)
        m_apSlots[kDesignSlotMirror] = ToolIconButton(m_iWindowLayer, frame, kAnchorRight, kAnchorTop, kNameMirrorImage,
                                                      -12.0f, -34.0f, 105, kActionBack, false);
    // The build button belongs to the touch interface. With a pointer, a press on the map confirms
    // instead (see OnTouchBegan), and the cost text carries the whole prompt.
    if (!HudPointerInterface()) {
        style->Reset();
        style->SetBuildButtonStyle();
        style->SetTextButtonSize(196.0f, 20.0f);
        m_apSlots[kDesignSlotBuild] = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), content,
                                                              kAnchorHorzCenter, kAnchorBottom, "", nullptr, 0.0f,
                                                              12.0f);
    }
    m_apSlots[kDesignSlotCost] = ToolTextObject(m_iWindowLayer, content, kAnchorRight, kAnchorBottom, -5.0f, 12.0f,
                                                0.65f, ToolCostColour(), kTextRight, kTextVertCenter);
    style->ResizeWindowHeight(m_Frame, m_fHeight);
    // Clamping comes after the resize because it depends on the final height.
    style->ClampWindowToScreen(m_Frame);
    // Fills the labels before the first frame. Inside a constructor this call resolves to this
    // class's own Update, and with a pointer it may already place the design under the cursor.
    Update(0.0f);
}

// The flag tells whether the game still holds a placement. OnBack clears it after ending the
// placement itself, so the game isn't told twice.
LoRideDesignPlace::~LoRideDesignPlace()
{
    if (m_bPlacementActive && g_pGameManager != nullptr)
        g_pGameManager->EndTrackDesignPlacement();
    m_bPlacementActive = false;
    DestroyObjects();
}

void LoRideDesignPlace::FitPreview()
{
    if (GUISimpleMiniView* view = GUISimpleMiniView::Cast(m_apSlots[kDesignSlotPreview]))
        view->FitImage(true, false, kPreviewWidth, kPreviewHeight, 1.0f);
}

// ---- Results and actions -----------------------------------------------------------------------------------

bool LoRideDesignPlace::ShowResult(const TrackDesignPlacementStatus* record)
{
    // A missing record counts as a failure but shows no message, as there is no text to show. A
    // status of zero or more is success.
    if (record == nullptr)
        return false;
    if (record->status < 0) {
        ToolShowError(record->code, record->text);
        return false;
    }
    if (g_pHudRide != nullptr)
        g_pHudRide->SetDesign(record->cost, record->ghostRide);
    return true;
}

// Reached from the build button or, with a pointer, from a press on the map. It can end in four
// ways: a failure that leaves the window up, a finished ride, a ride that needs nothing further
// here, or a hand-over to the construction window.
void LoRideDesignPlace::Confirm()
{
    if (g_pGameManager == nullptr || g_pHudRide == nullptr)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->CloseToolPanelsAndUnpause();
    const TrackDesignPlacementStatus* record = g_pGameManager->PlaceTrackDesign();
    if (!ShowResult(record)) {
        // Dropping the placed state makes UpdateLabels return to the "select position" prompt and,
        // on touch, disable the build button.
        g_pHudRide->ClearPlaced();
        return;
    }
    ToolHint(kHintDesignBuilt);
    ToolShowFloatingCost(record->result, record->x, record->y, record->z);
    // Taken out of the record before ToolEndRide, so the ride information can be opened after the
    // tool has ended.
    const ThingRef ride = static_cast<ThingRef>(record->subject);
    if (record->entrancePlaced != 0) {
        ToolEndRide();
        ToolOpenRideInfo(ride);
        if (g_pHudManager != nullptr && g_pHudManager->GetToolMode() == 0 && g_pHudLayoutManager != nullptr)
            g_pHudLayoutManager->UndockInfoWindows();
        return;
    }
    // Neither an entrance placed nor one needed: the tool and this window stay as they are.
    if (record->needsEntrance == 0)
        return;
    ThingRecord thing;
    thing.code = record->subject;
    const RideConstructionStatus* construction = g_pGameManager->BeginRideConstruction(thing);
    if (construction == nullptr)
        return;
    if (construction->result < 0) {
        ToolShowError(construction->errorTitle, construction->errorText);
        return;
    }
    // The track is left open: the tool now holds a construction it must end.
    HudRide* tool = g_pHudRide;
    // The tool is marked as holding a construction before the windows change over. From
    // CloseDesignPlacement on, the code works through the local tool pointer and touches no member
    // of this window.
    tool->SetConstructionStarted();
    tool->CloseDesignPlacement();
    tool->OpenConstruction(construction, false, 0);
}

// Turning or mirroring changes the design but not the tile under the pointer, and HoverPlacement
// skips an unchanged tile. The repeat at the end is therefore what puts the changed design back on
// the map; it runs even when the game returned no record.
void LoRideDesignPlace::TurnOrMirror(bool mirror)
{
    if (g_pGameManager == nullptr || g_pHudRide == nullptr)
        return;
    const TrackDesignPlacementStatus* record =
        mirror ? g_pGameManager->MirrorTrackDesign() : g_pGameManager->RotateTrackDesign();
    if (record != nullptr)
        g_pHudRide->SetDesign(record->cost, record->ghostRide);
    g_pHudRide->RepeatDesignPlacement();
}

// Returns to the design list. It plays its own release sound, since OnGUIEvent calls it before
// reaching the shared one. The preview is switched off before the placement whose viewport it
// draws is ended.
void LoRideDesignPlace::OnBack()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    if (GUISimpleMiniView* view = GUISimpleMiniView::Cast(m_apSlots[kDesignSlotPreview]))
        view->SetActive(false);
    if (m_bPlacementActive && g_pGameManager != nullptr) {
        g_pGameManager->EndTrackDesignPlacement();
        m_bPlacementActive = false;
    }
    if (g_pHudRide == nullptr)
        return;
    HudRide* tool = g_pHudRide;
    tool->CloseDesignPlacement();
    // The list's vehicle and ride type come from the tool, not from this window, so they can be
    // read after the close.
    tool->OpenRideDesign(tool->GetDesignListVehicle(), tool->GetDesignListRideType());
}

// ---- Events --------------------------------------------------------------------------------------------------

void LoRideDesignPlace::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // The null test matters beyond the usual: the build and mirror slots may be null, and a null
    // object would compare equal to them below.
    if (!IsActive() || object == nullptr)
        return;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    const bool own = object == close || object == closeArea || object == m_apSlots[kDesignSlotBuild] ||
                     object == m_apSlots[kDesignSlotRotate] || object == m_apSlots[kDesignSlotMirror] ||
                     object == m_apSlots[kWindowBack];
    if (!own || g_pHudManager == nullptr)
        return;
    if (eventType == kGUIEventPressed) {
        g_pHudManager->PlayButtonPressSound();
        // The close area is a larger target for the close button, so pressing or leaving it
        // changes the look of the button itself.
        if (object == closeArea)
            g_pHudManager->SelectIconButton(close);
        return;
    }
    if (eventType == kGUIEventTouchLeave) {
        if (object == closeArea)
            g_pHudManager->DeselectIconButton(close);
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == m_apSlots[kWindowBack]) {
        OnBack();
        return;
    }
    g_pHudManager->PlayButtonReleaseSound();
    if (object == close || object == closeArea)
        CancelTool();
    else if (object == m_apSlots[kDesignSlotBuild])
        Confirm();
    else
        TurnOrMirror(object == m_apSlots[kDesignSlotMirror]);
}

// With a pointer, a press outside the HUD builds at the hovered spot. On touch this does nothing,
// and the build button confirms.
void LoRideDesignPlace::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    if (!HudPointerInterface() || g_pHudRide == nullptr || !IsActive() || ToolPointOverScreen(position))
        return;
    Confirm();
}

void LoRideDesignPlace::OnKeyDown(int key, int /*extra*/)
{
    if (g_pHudRide == nullptr || !IsActive() || g_pHudManager == nullptr || g_pGameManager == nullptr)
        return;
    if (g_pHudManager->IsShortcutPressed(key, kShortcutRotate) && m_apSlots[kDesignSlotRotate] != nullptr) {
        // Sends the key through the button's release path, so it gets the same sound and the same
        // TurnOrMirror call.
        OnGUIEvent(m_apSlots[kDesignSlotRotate], kGUIEventReleased);
        // The design moves again to where it stood.
        HudRide& tool = *g_pHudRide;
        const TrackDesignPlacementStatus* record = g_pGameManager->UpdateTrackDesignPlacement(
            tool.GetDesignPickRecord(), 0);
        // A refusal sets the price to 0 but keeps the design's ride, so the tool still knows which
        // ride the placement stands for.
        if (record != nullptr && record->status < 0) {
            tool.ClearPlaced();
            tool.SetDesign(0, tool.GetDesignRide());
            ToolShowError(record->code, record->text);
        } else if (record != nullptr) {
            tool.SetPlaced(true);
            tool.SetDesign(record->cost, record->ghostRide);
        }
    }
    if (HudUseCancelKey(key)) {
        g_pHudManager->PlayKeySound();
        CancelTool();
    }
}

// Holding the secondary button freezes the design where it is: HoverPlacement returns while the
// flag is set.
void LoRideDesignPlace::OnSecondaryButtonDown()
{
    if (m_bPlacementActive)
        m_bSecondaryHeld = true;
}

void LoRideDesignPlace::OnSecondaryButtonUp()
{
    if (m_bPlacementActive)
        m_bSecondaryHeld = false;
}

// ---- The frame -------------------------------------------------------------------------------------------------

bool LoRideDesignPlace::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // UpdateLabels and HoverPlacement use the ride tool without testing it, so this check must
    // come before both.
    if (g_pHudRide == nullptr)
        return closed;
    UpdateLabels();
    if (HudPointerInterface()) {
        // Runs after the labels, so a newly hovered spot shows its price on the next update.
        HoverPlacement();
        if (g_pHudManager != nullptr && !ToolPointOverScreen(ToolPointerPosition()))
            g_pHudManager->SetCursor(kCursorPlace);
    }
    return closed;
}

// With a pointer the cost text holds everything: the prompt, "build", or "build: price". On touch
// the button holds the prompt or build label and the cost text shows the bare price.
void LoRideDesignPlace::UpdateLabels()
{
    const HudRide& tool = *g_pHudRide;
    GUIText* cost = GUIText::Cast(m_apSlots[kDesignSlotCost]);
    char money[kHudTextBufferSize];
    FormatMoneyWhole(money, sizeof money, tool.GetDesignPrice());
    char text[kToolTextSize];
    if (HudPointerInterface()) {
        if (!tool.IsPlaced())
            ToolParenthesised(text, sizeof text, "HUD_SCENERY_SELECT_POSITION");
        else if (ToolMoneyHidden())
            std::snprintf(text, sizeof text, "%s", HudText("HUD_SCENERY_BUILD"));
        else
            std::snprintf(text, sizeof text, "%s: %s", HudText("HUD_SCENERY_BUILD"), money);
        if (cost != nullptr)
            cost->SetText(text);
        return;
    }
    GUIObject* build = m_apSlots[kDesignSlotBuild];
    ToolEnable(build, tool.IsPlaced());
    if (tool.IsPlaced()) {
        ToolPricedLabel(build, "HUD_SCENERY_BUILD", !ToolMoneyHidden());
        if (cost != nullptr)
            cost->SetText(money);
        // A price of zero is hidden instead of shown as an amount.
        ToolShow(cost, tool.GetDesignPrice() != 0);
    } else {
        ToolParenthesised(text, sizeof text, "HUD_SCENERY_SELECT_POSITION");
        ToolButtonLabel(build, text, false);
        ToolShow(cost, false);
    }
}

// Moves the design when the pointer reaches another tile or height. Update must have checked the
// ride tool first.
void LoRideDesignPlace::HoverPlacement()
{
    const Vector2 pointer = ToolPointerPosition();
    if (m_bSecondaryHeld || ToolPointOverScreen(pointer) || g_pGameManager == nullptr)
        return;
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, pointer.x, pointer.y, kDesignPickHover);
    if (pick == nullptr || pick->kind < 0)
        return;
    // The shift divides by 32, rounding down: x = 100 gives tile 3, and 95 gives tile 2. Height is
    // compared unshifted, so a change of level on the same tile also counts as a move.
    const int32_t at[3] = {pick->x >> 5, pick->y >> 5, pick->z};
    if (at[0] == m_aiLastPick[0] && at[1] == m_aiLastPick[1] && at[2] == m_aiLastPick[2])
        return;
    HudRide& tool = *g_pHudRide;
    tool.ClearPlaced();
    tool.SetPlaced(tool.PlaceDesignAtPoint(pointer, kRidePickTap));
    // Stored whether or not the placing succeeded, so a refused tile isn't tried again on each
    // frame while the pointer rests on it.
    for (int i = 0; i < 3; ++i)
        m_aiLastPick[i] = at[i];
}

bool LoRideDesignPlace::CancelTool()
{
    return ToolWindowCancel(m_apSlots, &ToolEndRide);
}

void LoRideDesignPlace::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreen(m_Frame);
    // The fitted image depends on the screen, so it is fitted again after the window.
    FitPreview();
}

int LoRideDesignPlace::GetConstructionState()
{
    // Without a ride tool the answer is 255 in place of a ride.
    return g_pHudRide != nullptr ? g_pHudRide->GetDesignRide() : 255;
}
