// The front end's main menu over the title park: start the campaign, the
// two pack lists or the load park screen, the about page and the options,
// and in a sliding tools panel the ride designer, the scenario editor, the
// import of files handed to the game and the export. Files waiting to be
// imported slide the panel in and ask whether to import them.
#pragma once

#include <array>

#include "hud/framework/HudLayout.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIText;
class GUIView;

constexpr int kMainMenuLayer = 3;

// The import watcher's notices (SetTab's first value).
constexpr int kMainMenuFilesWaiting = 1;
constexpr int kMainMenuImportDone = 2;

class LoMainMenu : public HudLayout {
public:
    LoMainMenu();
    ~LoMainMenu() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    // The import watcher's notice: kMainMenuFilesWaiting or kMainMenuImportDone.
    void SetTab(int tab, int a, int b) override;
    bool HitTest(const Vector2& /*point*/) override { return false; }
    GUIObject* GetRootObject() override;
    GUIObject* GetLeaveButton() override;   // the catcher beside the tools panel while it is shown
    void OnScreenResized() override;

    bool IsToolsPanelShown() const { return m_bToolsShown; }
    int GetWaitingFiles() const { return m_iWaiting; }
    GUIButtonBar* GetStartButton() const { return m_pStart; }
    GUIButtonBar* GetLoadButton() const { return m_pLoad; }
    GUIButtonFrame* GetToolsToggle() const { return m_pTools; }
    GUIButtonFrame* GetFirstPackButton() const { return m_pFirstPack; }
    GUIButtonFrame* GetSecondPackButton() const { return m_pSecondPack; }
    GUIButtonIcon* GetAboutButton() const { return m_pAbout; }
    GUIButtonIcon* GetOptionsButton() const { return m_pOptions; }
    GUIFrameView* GetToolsPanel() const { return m_pToolsPanel; }
    GUIButtonBar* GetImportButton() const { return m_pImport; }
    GUIButtonBar* GetExportButton() const { return m_pExport; }
    GUIButtonBar* GetEditorButton() const { return m_pEditor; }
    GUIButtonBar* GetDesignerButton() const { return m_pDesigner; }
    GUIButtonBar* GetDesignManagerButton() const { return m_pDesignManager; }
    GUIView* GetCatcher() const { return m_pCatcher; }
    GUIText* GetFooter() const { return m_pFooter; }

private:
    GUIButtonBar* AddBarButton(GUIObject* parent, int vertAnchor, const char* label, const char* name, float y,
                               float labelWidth);
    GUIButtonFrame* AddColumnButton(const char* name, float y, int iconRegion, bool toggle);
    void SlideAway();
    void ShowTools();
    void HideTools();
    void AskToImport(const char* text);
    void CloseOptions();
    std::array<GUIObject*, 12> Buttons() const;   // every button of the menu
    void HideSlidOutPanel();
    bool IsButtonHovered() const;

    GUIView* m_pRoot = nullptr;
    GUIFrameView* m_pMainFrame = nullptr;
    GUIView* m_pColumn = nullptr;
    GUIButtonFrame* m_pTools = nullptr;
    GUIButtonFrame* m_pFirstPack = nullptr;
    GUIButtonFrame* m_pSecondPack = nullptr;
    GUIButtonBar* m_pStart = nullptr;
    GUIButtonBar* m_pLoad = nullptr;
    GUIButtonIcon* m_pAbout = nullptr;
    GUIButtonIcon* m_pOptions = nullptr;
    GUIFrameView* m_pToolsPanel = nullptr;
    GUIButtonBar* m_pEditor = nullptr;
    GUIButtonBar* m_pExport = nullptr;
    GUIButtonBar* m_pImport = nullptr;
    GUIButtonBar* m_pDesigner = nullptr;
    GUIButtonBar* m_pDesignManager = nullptr;
    GUIView* m_pCatcher = nullptr;
    GUIView* m_pTopHolder = nullptr;
    GUIView* m_pBottomHolder = nullptr;
    GUIView* m_pTopFrame = nullptr;
    GUIView* m_pBottomFrame = nullptr;
    GUIView* m_pLogo = nullptr;
    GUIText* m_pFooter = nullptr;
    GUIObject* m_pSlidingOut = nullptr;    // the panel sliding away, hidden when its slide ends
    bool m_bToolsShown = false;
    int m_iWaiting = 0;
    bool m_bImportPrompt = false;
    int m_iIntroFrames = 0;          // frames before the pictures slide in; -1 once they have
};
