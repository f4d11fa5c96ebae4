// The ride tool while it is active: from the player's wish to build a ride
// (or to change one) until the tool ends. It is no window: it keeps what the
// ride screens share (the selector's choice, the copy of the last
// construction record, the design being placed), turns taps on the park into
// the placing of a piece, an entrance, an exit or a design, and opens and
// closes the ride screens (selector 23, design list 24, design placement 25,
// construction 26). There is at most one; g_pHudRide names it.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudObject.h"

constexpr int kRideNameSize = 32;                  // terminator included: 31 characters kept
constexpr uint32_t kRidePickTap = 0x1001;          // a tap's pick: land, seen through
constexpr uint32_t kRidePickExact = 0x80000;       // added to every pick: the touched pixel alone
constexpr int kRideInfoWindowRoom = 7;             // info windows at which one must close first

class HudRide : public HudObject {
public:
    // showSelector: a new ride, chosen in the selector; else a ride whose
    // construction the caller has begun already.
    explicit HudRide(bool showSelector);
    ~HudRide() override;
    HudRide(const HudRide&) = delete;
    HudRide& operator=(const HudRide&) = delete;

    bool Update(float /*dt*/) override { return false; }   // the HUD ends the tool itself
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;

    // The copy of the construction record ------------------------------------------------------
    void CopyStatus(const RideConstructionStatus& record);
    void ResetStatus();
    const RideConstructionStatus& Status() const { return m_Status; }
    bool IsAvailable(int control) const;
    bool IsAllowed(int control) const;
    bool IsSelected(int control) const;
    // The construction window is open and a map point is to be chosen (a
    // piece by position, the entrance or the exit).
    bool IsChoosingPosition() const;
    bool IsBuildingTrack() const;
    bool IsPlacingEntranceOrExit() const { return m_Status.placingEntrance != 0 || m_Status.placingExit != 0; }

    // The choice, the construction and the design -------------------------------------------------
    void EndConstruction();
    const RideConstructionStatus* CreateRide(uint8_t vehicle, uint8_t rideType, int32_t a, int32_t b);
    void Choose(int tab, int item, uint8_t rideType, uint8_t vehicle, int32_t a, int32_t b, const char* name);
    void SetSelector(int tab, int item);
    int GetSelectorTab() const { return m_iSelectorTab; }
    int GetSelectorItem() const { return m_iSelectorItem; }
    uint8_t GetChosenRideType() const { return m_uChosenRideType; }
    uint8_t GetChosenVehicle() const { return m_uChosenVehicle; }
    const char* GetChosenName() const { return m_szChosenName; }
    void SetCreatedRide(uint8_t ride) { m_uCreatedRide = ride; }
    uint8_t GetCreatedRide() const { return m_uCreatedRide; }
    bool IsPlaced() const { return m_bPlaced; }
    void SetPlaced(bool placed) { m_bPlaced = placed; }
    void ClearPlaced() { m_bPlaced = false; }
    void ClearPositionFlags();
    void SetChosenDesign(int design) { m_iChosenDesign = design; }
    int GetChosenDesign() const { return m_iChosenDesign; }
    void SetDesign(int64_t price, uint8_t ride);
    int64_t GetDesignPrice() const { return m_iDesignPrice; }
    uint8_t GetDesignRide() const { return m_uDesignRide; }
    int GetDesignListVehicle() const { return m_aiDesignListArgs[0]; }
    int GetDesignListRideType() const { return m_aiDesignListArgs[1]; }
    const int32_t* GetDesignPick() const { return m_aiDesignPick; }   // tile x, y and height
    const PickResult* GetDesignPickRecord() const { return &m_DesignPick; }
    bool IsOpenedForRide() const { return m_bOpenedForRide; }
    bool IsConstructionStarted() const { return m_bConstructionStarted; }
    // A construction the tool began some other way (a design placed with its
    // track open): the tool ends it when it ends.
    void SetConstructionStarted() { m_bConstructionStarted = true; }
    void SetReopenRideWindow(bool reopen) { m_bReopenRideWindow = reopen; }

    // The ride screens ---------------------------------------------------------------------------
    void OpenSelector();
    void CloseSelector();
    void OpenConstruction(const RideConstructionStatus* record, bool forRide, uint64_t ownerValue);
    void CloseConstruction();
    void OpenRideDesign(int vehicle, int rideType);
    void CloseRideDesign();
    void OpenDesignPlacement(const char* designName);
    void CloseDesignPlacement();

    // Placing at a display point (pixels, y up) --------------------------------------------------
    bool PlaceAtPoint(const Vector2& point, uint32_t pickFlags);
    bool PlaceAtHeight(const Vector2& point, int32_t height);
    bool PlaceDesignAtPoint(const Vector2& point, uint32_t pickFlags);
    void RepeatDesignPlacement();

private:
    // Copies the record; true for a result of 0 or more, else the warning
    // (touch interface only) and false.
    bool TakePlacement(const RideConstructionStatus* record);
    void ReopenRideWindow();

    int32_t m_iSelectorTab = -1;
    int32_t m_iSelectorItem = -1;
    uint8_t m_uChosenRideType = 0;
    uint8_t m_uChosenVehicle = 0;
    int32_t m_aiChosenValues[2] = {};
    uint8_t m_uCreatedRide = 255;
    char m_szChosenName[kRideNameSize] = {};
    bool m_bPlaced = false;
    uint8_t m_uDesignRide = 255;
    int64_t m_iDesignPrice = 0;
    int32_t m_iChosenDesign = 0;
    int32_t m_aiDesignListArgs[2] = {-1, -1};
    bool m_bOpenedForRide = false;
    uint64_t m_uOwnerValue = 0;
    bool m_bConstructionStarted = false;
    bool m_bReopenRideWindow = true;
    bool m_bTapCandidate = false;
    int32_t m_aiDesignPick[3] = {-1, -1, -1};
    PickResult m_DesignPick = {};                  // the point the design was last moved to
    ThingRef m_iReopenedRide = kThingRefNone;     // the reference handed to the ride window
    RideConstructionStatus m_Status = {};
};

extern HudRide* g_pHudRide;

// The in-game and editor HUDs make the tool by kind through this: a value
// other than 0 starts with the ride selector.
HudObject* MakeHudRide(int value);
