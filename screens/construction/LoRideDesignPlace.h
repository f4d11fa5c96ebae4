// The small window shown while the player places a saved track design on
// the park (layout type 25): a preview of the design, buttons to turn and
// mirror it, its price where it stands and a build button. Taps (touch) or
// the hovering pointer move the design; building it completes the ride or
// goes on into the construction window when its track is left open.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolWindow.h"

class GUIObject;

constexpr uint32_t kDesignPickHover = 0x81001;   // the map under the hovering pointer

enum DesignPlaceSlot : int {
    kDesignSlotPreviewFrame = kHudWindowPartCount,
    kDesignSlotPreview,
    kDesignSlotCost,
    kDesignSlotBuild,
    kDesignSlotRotate,
    kDesignSlotMirror,
    kDesignSlotCount,
};

class LoRideDesignPlace : public ToolWindow<kDesignSlotCount> {
public:
    explicit LoRideDesignPlace(const char* designName);
    ~LoRideDesignPlace() override;

    bool Update(float dt) override;
    bool CancelTool() override;
    void OnScreenResized() override;
    int GetConstructionState() override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    // Builds the design where it stands.
    void Confirm();
    bool IsPlacementActive() const { return m_bPlacementActive; }

private:
    // A negative result warns and gives false; else the ride tool takes the price and the ride.
    bool ShowResult(const TrackDesignPlacementStatus* record);
    void TurnOrMirror(bool mirror);
    void OnBack();
    void UpdateLabels();
    void HoverPlacement();
    void FitPreview();

    int32_t m_iWindowLayer = 0;
    bool m_bPlacementActive = false;
    float m_fWidth = 199.0f;
    float m_fHeight = 92.0f;
    int32_t m_iPreviewView = -1;
    int32_t m_aiLastPick[3] = {-1, -1, -1};   // tile x, y and height under the pointer
    bool m_bSecondaryHeld = false;
};
