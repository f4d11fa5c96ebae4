// The main bar of the park game: the park's rating, guests and their trend,
// cash (in a park with money), the date, temperature and weather, and the
// buttons that open the park, guest, staff, ride, finance, map and message
// windows, pause the game, turn the view and set the game speed and view
// options. A button held longer than 0.3 seconds opens its pop-up (the
// speed or the view options) and its release is then ignored. While the
// main view follows a guest, a member of staff or a vehicle, a follow bar
// at the bottom names it.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"

class GUIButton;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUILoadingBar;
class GUIText;
class GUIView;

constexpr float kMainBarWidthWithMoney = 276.0f;
constexpr float kMainBarWidthWithoutMoney = 180.0f;
// The date and weather button at the screen's bottom right, this far from
// its right edge to its middle.
constexpr float kDateButtonWidth = 102.0f;
constexpr float kDateButtonFromRight = 55.0f;
constexpr float kMainBarHoldSeconds = 0.3f;       // a longer press opens the button's pop-up
constexpr float kMainBarBlinkSeconds = 0.4f;      // the speed indicator's blink period
constexpr float kMainBarHoverSeconds = 2.0f;      // a resting pointer slides a detail panel in
constexpr const char* kSpeedPopUpPrefix = "GameSpeedPopUp";
constexpr const char* kViewOptionsPopUpPrefix = "ViewOptionsPopUp";

// The key-map slots the bar answers.
enum MainBarShortcut : int {
    kShortcutRotateBack = 12,
    kShortcutPause = 9,
    kShortcutFinance = 24,
    kShortcutRides = 26,
    kShortcutPark = 27,
    kShortcutGuests = 28,
    kShortcutStaff = 29,
    kShortcutMessages = 30,
    kShortcutMap = 31,
    kShortcutSpeedUp = 35,
    kShortcutSpeedDown = 36,
};

class LoMain01 : public HudLayout {
public:
    LoMain01();
    ~LoMain01() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    bool HitTestOverlay(const Vector2& point) override;   // the follow bar
    void SetTab(int tab, int a, int b) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnKeyDown(int key, int extra) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;
    // The pause button while the bare pause menu is open: the cancel key
    // leaves the menu as a second press of the button does.
    GUIObject* GetLeaveButton() override;

    // What the tests read.
    float GetBarWidth() const { return m_fBarWidth; }
    GUIButtonFrame* GetBacking() const { return m_pBacking; }
    GUIButtonFrame* GetFinancePart() const { return m_pFinancePart; }
    GUIFrameView* GetFinancePanel() const { return m_pFinancePanel; }
    GUIFrameView* GetParkPanel() const { return m_pParkPanel; }
    GUIText* GetCashText() const { return m_pCash; }
    GUIText* GetProfitText() const { return m_pProfit; }
    GUIText* GetParkValueText() const { return m_pParkValue; }
    GUIText* GetGuestText() const { return m_pGuests; }
    GUIText* GetRatingValueText() const { return m_pRatingValue; }
    GUIText* GetDateText() const { return m_pDate; }
    GUIText* GetTemperatureText() const { return m_pTemperature; }
    GUIText* GetFollowText() const { return m_pFollowText; }
    GUILoadingBar* GetRatingBar() const { return m_pRatingBar; }
    GUIView* GetGuestTrend() const { return m_pGuestTrend; }
    GUIView* GetSpeedIndicator() const { return m_pSpeedIndicator; }
    GUIView* GetWeatherView(int which) const { return which == 0 ? m_pWeatherNow : m_pWeatherNext; }
    GUIView* GetForecastArrow() const { return m_pForecastArrow; }
    GUIButtonFrame* GetDateButton() const { return m_pDateButton; }
    GUIButtonFrame* GetFollowBar() const { return m_pFollowBar; }
    GUIButtonIcon* GetButton(const char* name) const;
    GUIView* GetArea(const char* name) const;   // the touch area of a named button
    GUIView* GetPauseArea() const { return m_pPauseArea; }
    GUIButtonIcon* GetPauseButton() const { return m_pPauseButton; }
    bool IsSpeedTimerArmed() const { return m_bSpeedArmed; }

private:
    struct Area {
        GUIView* view;
        GUIObject* button;
    };
    GUIButtonIcon* MakeIcon(GUIObject* parent, int horzAnchor, int vertAnchor, const char* name, float x, float y,
                            int icon, const int back[4], float width, float height);
    GUIView* MakeArea(GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width,
                      float height, GUIObject* button);
    GUIText* MakeFigure(int layer, GUIObject* parent, float x, float y, float charSize, const float* colour,
                        float maxWidth, float autoScale);
    void BuildBar();
    void BuildDetailPanels();
    void BuildDate();
    void BuildCorner();
    void BuildFollowBar();
    void DestroyHeld();

    // The per-frame work, in its order.
    void ShowFigures();
    void ShowDateAndWeather();
    void RunLongPress(float dt);
    void ShowSpeed(float dt);
    void ShowFollowBar();
    void RunDetailPanels(float dt);
    void UpdateStaffColours();

    GUIObject* ButtonOf(GUIObject* object) const;   // a touch area acts for its button
    void OnPressed(GUIObject* object, GUIObject* button);
    void OnReleased(GUIObject* object, GUIObject* button);
    void OnLeft(GUIObject* object, GUIObject* button);
    void OnEntered(GUIObject* button);
    void OnPopUpChoice(GUIObject* object);
    // A release run as if the button had been tapped (the shortcuts).
    void ReleaseFromKey(GUIObject* button, bool placeTouch);
    void OpenSpeedPopUp(bool withDismiss);
    void OpenParkWindow();
    void OpenWindow(int type);
    void OpenFollowedWindow();
    void TogglePause();
    void Rotate(int steps);
    void StartTrail();
    void StopTrail();

    // The bar's objects.
    GUIButtonFrame* m_pBacking = nullptr;
    GUIButtonFrame* m_pParkInfo = nullptr;
    GUIView* m_apRatingEnds[2] = {};
    GUILoadingBar* m_pRatingBar = nullptr;
    GUIView* m_pGuestTrend = nullptr;
    GUIText* m_pGuests = nullptr;
    GUIButtonIcon* m_pParkButton = nullptr;
    GUIButtonIcon* m_pGuestsButton = nullptr;
    GUIButtonIcon* m_pStaffButton = nullptr;
    GUIView* m_apUniforms[2] = {};
    GUIButtonIcon* m_pRidesButton = nullptr;
    GUIButtonFrame* m_pFinancePart = nullptr;
    GUIButtonIcon* m_pFinanceButton = nullptr;
    GUIText* m_pCash = nullptr;
    // Each detail panel stands in a place of its own: its animation moves it
    // about its place, the place stays where the panel belongs.
    GUIView* m_pParkPanelPlace = nullptr;
    GUIView* m_pFinancePanelPlace = nullptr;
    GUIFrameView* m_pParkPanel = nullptr;
    GUIText* m_pRatingLabel = nullptr;
    GUIText* m_pRatingValue = nullptr;
    GUIFrameView* m_pFinancePanel = nullptr;
    GUIText* m_pProfitLabel = nullptr;
    GUIText* m_pProfit = nullptr;
    GUIText* m_pValueLabel = nullptr;
    GUIText* m_pParkValue = nullptr;
    GUIButtonFrame* m_pDateButton = nullptr;
    GUIView* m_pDateArea = nullptr;
    GUIView* m_pDateRow = nullptr;
    GUIText* m_pDate = nullptr;
    GUIView* m_pWeatherRow = nullptr;
    GUIText* m_pTemperature = nullptr;
    GUIView* m_pWeatherNow = nullptr;
    GUIView* m_pForecastArrow = nullptr;
    GUIView* m_pWeatherNext = nullptr;
    GUIButtonIcon* m_pPauseButton = nullptr;
    GUIView* m_pPauseArea = nullptr;
    GUIView* m_pSpeedIndicator = nullptr;
    GUIView* m_pSpeedArea = nullptr;
    GUIButtonIcon* m_pRotateRight = nullptr;
    GUIView* m_pRotateRightArea = nullptr;
    GUIButtonIcon* m_pRotateLeft = nullptr;
    GUIView* m_pRotateLeftArea = nullptr;
    GUIButtonIcon* m_pMapButton = nullptr;
    GUIView* m_pMapArea = nullptr;
    GUIButtonFrame* m_pFollowBar = nullptr;
    GUIButtonIcon* m_pActivities = nullptr;
    GUIView* m_pActivitiesArea = nullptr;
    GUIButtonIcon* m_pTrailBack = nullptr;
    GUIButtonIcon* m_pTrailForward = nullptr;
    GUIText* m_pFollowText = nullptr;
    static constexpr int kAreaCount = 12;
    Area m_aAreas[kAreaCount] = {};
    int m_iAreaCount = 0;

    bool m_bTrail = false;
    int32_t m_aiWeatherImages[2] = {52, 52};
    float m_fSpeedTimer = 0.0f;
    bool m_bSpeedArmed = false;
    GUIObject* m_pSpeedPressed = nullptr;
    float m_fBlinkPhase = 0.0f;
    float m_fViewTimer = 0.0f;
    bool m_bViewArmed = false;
    GUIObject* m_pViewPressed = nullptr;
    float m_fDateButtonWidth = kDateButtonWidth;
    bool m_bFollowTextShown = false;
    float m_fFollowBarHeight = 24.0f;
    float m_fHoverTimer = 0.0f;
    bool m_bFinanceHover = false;
    bool m_bParkHover = false;
    ObjectInfoRecord m_Info = {};
    float m_fBarWidth = kMainBarWidthWithMoney;
    bool m_bWithMoney = true;
};
