// The window through which the player builds a ride (layout type 26): the
// track of a coaster piece by piece, a maze, the single piece of a flat ride
// or stall, and the ride's entrance and exit. It never decides what may be
// built: after every step the game hands back a construction record, the
// ride tool (HudRide) keeps a copy, and this window turns the copy into the
// look of its controls. Every button, tap, drag and pointer step is one
// call of the game facade whose record the window shows at once.
//
// Sections: LoRideConstruction.cpp builds the six layouts and refreshes the
// controls from the record; LoRideConstructionInput.cpp has the events, the
// touch and pointer placement, the height drags and the flow.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWidgets.h"
#include "screens/common/ToolWindow.h"

class GUIButtonIcon;
class GUIObject;
class GUIText;

// The window's layout, chosen by the game per ride type.
enum ConstructionLayoutKind : uint8_t {
    kLayoutKindMaze = 0,
    kLayoutKindSinglePiece = 1,
    kLayoutKindSingleWithEntrance = 2,
    kLayoutKindSpecialOnly = 3,
    kLayoutKindLevelTrack = 4,
    kLayoutKindFullTrack = 5,
};
constexpr int kLayoutKindCount = 6;

// Control numbers (the game's construction controls) the window's buttons send.
enum RideConsControl : int {
    kConsRotateLeft = 0,
    kConsRotate = 1,
    kConsHeightUp = 2,
    kConsHeightDown = 3,
    kConsEntrance = 5,
    kConsExit = 6,
    kConsBuild = 7,
    kConsDelete = 8,
    kConsForward = 9,
    kConsBackward = 10,
    kConsStraight = 11,
    kConsLeft0 = 12, kConsLeft1 = 13, kConsLeft2 = 14, kConsLeft3 = 15,
    kConsRight0 = 16, kConsRight1 = 17, kConsRight2 = 18, kConsRight3 = 19,
    kConsUp1 = 20, kConsUp2 = 21, kConsUp3 = 22, kConsFlat = 23,
    kConsDown1 = 24, kConsDown2 = 25, kConsDown3 = 26, kConsChain = 27,
    kConsRollLeft = 28, kConsRollNone = 29, kConsRollRight = 30,
    kConsNormal = 31, kConsAlt = 32,
    kConsSeatUp = 33, kConsSeatDown = 34,
    kConsRefresh = 35,
    kConsMazeBuild = 36, kConsMazeFill = 37, kConsMazeMove = 38,
    kConsMazeDir0 = 39, kConsMazeDir1 = 40, kConsMazeDir2 = 41, kConsMazeDir3 = 42,
    kConsSpecialPiece = 43,   // a flag only: set while the current piece is a special piece
    kConsSpeedUp = 29,        // the speed row's buttons send the roll numbers
    kConsSpeedDown = 30,
};
constexpr int kConsControlCount = 44;

// The control table: the window frame, one slot per control number, then
// the parts that have no control number.
enum RideConsSlot : int {
    kConsSlotControl = kHudWindowPartCount,                 // + control number
    kConsSlotPrice = kConsSlotControl + kConsControlCount,
    kConsSlotPreviewFrame,
    kConsSlotPreview,
    kConsSlotSpecialBar,
    kConsSlotSeatText,
    kConsSlotSpeedText,
    kConsSlotSpeedDown,
    kConsSlotSpeedUp,
    kConsSlotCount,
};
constexpr int ConsSlot(int control) { return kConsSlotControl + control; }

// Pick masks of the placement.
constexpr uint32_t kConsPickPointer = 0x80001;    // free placement under the pointer
constexpr uint32_t kConsPickTouchStart = 0xa0004; // a touch on the piece starts the height drag
constexpr uint32_t kConsPickTrack = 0x80004;      // a track piece of a ride
constexpr uint32_t kConsPickHeightLock = 0x81775; // the map under the pointer for a height lock
constexpr int kConsTextSelectorPrefixSize = 32;
constexpr const char* kConsSelectorPrefix = "RideConstruction";

class LoRideConstruction : public ToolWindow<kConsSlotCount> {
public:
    explicit LoRideConstruction(const RideConstructionStatus& record);
    ~LoRideConstruction() override;

    // HudLayout ---------------------------------------------------------------------------------
    bool Update(float dt) override;
    void Refresh() override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    bool CancelTool() override;
    void OnScreenResized() override;
    int GetConstructionState() override;
    bool IsConstructionBusy() override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int key, int extra) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // The layout and the refresh (LoRideConstruction.cpp) ------------------------------------------
    void BuildLayout(const RideConstructionStatus& record);
    // Applies the ride tool's copy of the record to every control.
    void RefreshControls();
    // Copies a step's record into the ride tool and shows it: the warning of
    // a refusal at the piece, the floating cost, the end of a finished ride.
    bool ShowControlResult(const RideConstructionStatus* record, bool withSound);

    GUIObject* GetControl(int control) const;
    int GetLayoutKind() const { return m_uLayoutKind; }
    float GetBaseHeight() const { return m_fBaseHeight; }
    float GetContentHeight() const { return m_fHeight; }
    float GetWidth() const { return m_fWidth; }

private:
    // Building (LoRideConstruction.cpp).
    void BuildFrame(const RideConstructionStatus& record);
    void FitTitle();
    bool BuildControls(int kind);
    void BuildLowerPart(int kind);
    void BuildDirectionRow();
    void BuildSlopeRow();
    void BuildRollRow(int kind);
    void BuildSpeedRow();
    void BuildSpecialBar(int kind);
    void BuildMaze();
    void BuildSinglePiece();
    void BuildBuildButton(float width, float height, float x, float y, const char* name, bool preview);
    void BuildEntranceExit(float width, float x);
    GUIButtonIcon* AddIcon(int slot, const char* name, int horzAnchor, int vertAnchor, float x, float y, int icon,
                           const ToolBack& back, bool toggle);
    void FitPreview();
    // Refresh steps.
    void ApplyStandard(int control);
    bool ControlShown(int control) const;
    void RefreshBuildButton();
    void PackDirectionRow();
    void PackSlopeRow();
    void PackRollRow();
    void RefreshSpeedRow();
    void RefreshBrowseLayout();
    void RefreshHeightGoal();
    void RefreshMazeBuildButton();
    void RefreshPrice();
    void RefreshIcons();
    void SetWindowHeight(float height);

    // Events and placement (LoRideConstructionInput.cpp).
    void ClickBuild();
    void PressControl(int control);
    void OnBack();
    void OpenSpecialSelector();
    void OnSelectorEntry(GUIObject* object);
    void UpdatePointer();
    void DragHeightTo(int32_t height, const Vector2& point);
    void ContinueAtPick(const Vector2& point, bool withSound);
    bool OffEveryWindow(const Vector2& point) const;
    bool PlacedByPosition() const;

    int32_t m_iWindowLayer = 0;
    int32_t m_iPreviewView = -1;
    float m_fWidth = -1.0f;
    float m_fHeight = -1.0f;
    float m_fBaseHeight = 0.0f;
    float m_fBuildAreaWidth = 0.0f;
    float m_fBuildAreaHeight = 108.0f;
    uint8_t m_uLayoutKind = 0;
    uint8_t m_uRideIndex = 255;
    float m_fRowCursor = 0.0f;
    float m_fSpeedRowY = 0.0f;
    bool m_bBackButton = false;
    char m_szTitle[kToolTextSize] = {};   // the whole title, before it is fitted
    float m_fTitleFittedAt = 0.0f;        // the GUI scale of the last fitting; 0 none yet

    // Placement state.
    bool m_bTapCandidate = false;
    int32_t m_aiLastPickTile[2] = {-1, -1};
    int32_t m_iLastPickHeight = -1;
    bool m_bSecondaryHeld = false;
    Vector2 m_vPointer{0.0f, 0.0f};
    bool m_bShiftDrag = false;
    float m_fDragStartY = 0.0f;
    int32_t m_iDragStartHeight = 0;
    int32_t m_iDragHeight = 0;
    bool m_bTouchHeightDrag = false;
    bool m_bSavedDragScroll = true;
    bool m_bPointerStill = false;
    GUIObject* m_pBarFocus = nullptr;      // the special-piece bar while its held selector is open
    bool m_bHeightLock = false;
    int32_t m_iLockedHeight = 0;
};
