// The ride design window: a list of track designs, the chosen one's
// rendered preview and figures, and what can be done with it. Opened with a
// vehicle and a ride type by the ride selection, it builds the design (or a
// custom ride of the type instead); opened with -1 and -1 it is the design
// manager of the track designer, where the player renames or deletes the
// design's file. The list runs to thousands of designs through 48 pooled rows.
#pragma once

#include <string>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/PooledFileRows.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;

constexpr int kRideDesignPoolSize = 48;
constexpr float kRideDesignRowHeight = 16.0f;

class LoRideDesign : public HudLayout {
public:
    LoRideDesign(int vehicle, int rideType);
    ~LoRideDesign() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void OnKeyDown(int key, int extra) override;
    void OnScrollWheel(float dx, float dy) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_Frame.parts[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_Frame.parts[kWindowFrame]; }
    GUIObject* GetWindowBar() override { return m_Frame.parts[kWindowTitleView]; }
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    void OnClosing() override;
    bool CancelTool() override;
    void OnScreenResized() override;

    bool IsManager() const { return m_bManager; }
    const HudWindowParts& GetWindow() const { return m_Frame; }
    GUIButtonFrame* GetCustomButton() const { return m_pCustom; }
    GUIMultiView* GetList() const { return m_pList; }
    const PooledFileRows& GetRows() const { return m_Rows; }
    int GetSelectedDesign() const { return m_iSelectedDesign; }
    int GetSelectedRow() const { return m_iSelectedRow; }
    int GetRotation() const { return m_iRotation; }
    bool IncludesScenery() const { return m_bScenery; }
    GUIButtonFrame* GetRenameButton() const { return m_pRename; }
    GUIButtonFrame* GetDeleteButton() const { return m_pDelete; }
    GUIButtonFrame* GetBuildButton() const { return m_pBuild; }
    GUIButtonIcon* GetRotateButton() const { return m_pRotate; }
    GUIButtonIcon* GetSceneryToggle() const { return m_pSceneryToggle; }
    GUIText* GetCostText() const { return m_pCost; }
    GUIText* GetNameText() const { return m_pName; }
    GUIView* GetPreviewArea() const { return m_pPreviewArea; }
    // True when a figure of the statistics reads the text.
    bool ShowsFigure(const char* text) const;

private:
    int RefreshCount();
    void BuildRows();
    void ShowDesign(int row);
    void ShowPreview(const TrackDesignPreview* preview);
    void DestroyPreview();
    void AddFigures(const TrackDesignPreview& preview, GUIObject* left, GUIObject* right);
    // The index still names the design the player chose: a changed list refuses.
    bool SelectionStillListed() const;
    void PlaceDesign();
    void BuildCustomRide();
    void BackToSelection();
    void Rename(const char* text);
    void Delete();
    void ShowReason(const char* format, const char* headKey, const char* name, const char* reasonKey);

    HudWindowParts m_Frame;
    GUIButtonFrame* m_pCustom = nullptr;
    GUIFrameView* m_pListFrame = nullptr;
    GUIMultiView* m_pList = nullptr;
    GUIView* m_pPreviewArea = nullptr;     // holds every preview part
    GUIButtonIcon* m_pRotate = nullptr;
    GUIButtonIcon* m_pSceneryToggle = nullptr;
    GUIButtonFrame* m_pBuild = nullptr;
    GUIButtonFrame* m_pRename = nullptr;
    GUIButtonFrame* m_pDelete = nullptr;
    GUIText* m_pName = nullptr;
    GUIText* m_pCost = nullptr;
    GUIText* m_apFigures[16] = {};
    PooledFileRows m_Rows;
    int m_iLayer = 0;
    bool m_bManager = false;
    int m_iVehicle = -1;
    int m_iRideType = -1;
    float m_fHeight = 0.0f;
    float m_fPreviewHeight = 0.0f;
    int m_iRotation = 0;
    bool m_bScenery = true;
    bool m_bPreviewsInUse = false;
    bool m_bVehicleUnavailable = false;
    std::string m_sQuoted;          // the shown design's name in double quotes
    std::string m_sSelectedName;    // the name the selected index had when chosen
    int m_iSelectedRow = -1;
    int m_iSelectedDesign = -1;
    int m_iFirstVisible = 0;
    int m_iLastFirstVisible = 0;
};
