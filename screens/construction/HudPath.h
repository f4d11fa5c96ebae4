// The footpath tool while it is active: it starts and ends the game's
// footpath tool, keeps the HUD's copy of the footpath construction record
// that the footpath window (LoPathConstruction) reads, turns taps on the
// park into cursor positions and shows the game's refusals. There is at most
// one; g_pHudPath names it.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudObject.h"

// The footpath construction inputs (the game's footpath steps); the same
// numbers index the availability of the record.
enum PathInput : int {
    kPathInputPath = 0,
    kPathInputQueue = 1,
    kPathInputDirection0 = 2,   // 2-5: the four directions, relative to the view
    kPathInputSlopeDown = 6,
    kPathInputLevel = 7,
    kPathInputSlopeUp = 8,
    kPathInputBuild = 9,        // tile mode: build at the cursor
    kPathInputExtend = 10,      // directional mode: take the start, or build the next piece
    kPathInputRemove = 11,      // tile mode: remove at the cursor
    kPathInputRemoveLast = 12,  // directional mode: take the last piece away
    kPathInputChange = 13,      // tile mode: change the path to the chosen type
    kPathInputTileMode = 14,
    kPathInputDirectional = 15,
    kPathInputRefresh = 16,
};
constexpr int kPathInputCount = 17;

// Availability values: not offered, offered, offered but not usable (the current choice).
constexpr int kPathOffered = 1;
constexpr int kPathCurrent = 2;

// The availability of an input in a record.
int PathAvailability(const PathConstructionStatus& record, int input);

class HudPath : public HudObject {
public:
    HudPath();
    ~HudPath() override;
    HudPath(const HudPath&) = delete;
    HudPath& operator=(const HudPath&) = delete;

    bool Update(float /*dt*/) override { return false; }   // the HUD ends the tool itself
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;

    void CopyPathState(const PathConstructionStatus& record);
    const PathConstructionStatus& Status() const { return m_Status; }
    int IsInputAvailable(int input) const;
    bool IsBuildEnabled() const { return m_bBuildShown && (m_bBuilt || m_bCursorValid); }
    void ShowResult(const char* text, int x, int y, int z);
    // Moves the cursor to the map point under a screen point (pixels, y up).
    bool UpdateTool(const Vector2& point);

    void SetBuildShown(bool shown) { m_bBuildShown = shown; }
    void SetBuilt(bool built) { m_bBuilt = built; }
    // The pointer's cursor: moved, and valid while the game took the point.
    void MoveCursor(const Vector2& point) { m_bCursorValid = UpdateTool(point); }
    bool IsTapArmed() const { return m_bTap; }
    bool IsCursorValid() const { return m_bCursorValid; }
    void SetDirectional(bool on) { m_bDirectional = on; }
    bool IsTapReady() const { return m_bTapReady; }
    void ClearTapReady() { m_bTapReady = false; }
    bool IsSuppressingError() const { return m_bSuppressError; }
    void SetSuppressError(bool on) { m_bSuppressError = on; }

private:
    bool m_bBuildShown = false;
    bool m_bBuilt = false;
    bool m_bTap = false;
    bool m_bCursorValid = false;
    bool m_bDirectional = false;
    bool m_bTapReady = false;
    bool m_bSuppressError = false;
    int32_t m_aiAvailable[kPathInputCount] = {};
    PathConstructionStatus m_Status = {};
};

extern HudPath* g_pHudPath;

// The in-game and editor HUDs make the tool by kind through this.
HudObject* MakeHudPath(int value);
