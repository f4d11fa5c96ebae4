// The screenshot sizes.
#include "screens/controls/LoScreenshot.h"

#include <cstdio>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialogYesNo.h"

namespace {
// Shows the screenshot size buttons and takes a picture at the chosen size. OnGUIEvent finds the
// released button, keeps its size in m_iSizeIndex and asks the game manager whether to confirm
// first or take the picture at once. A confirmation comes back later as another release event, so
// m_iSizeIndex has to carry the size from the tap to TakeWholePark. Both ways close this screen
// and the dialogs before the picture is taken, and pass the outcome to the HUD manager.
constexpr int kLayer = 15;
constexpr int kActionConfirm = 1;     // ask, then save into the documents folder
constexpr int kActionTakeNow = 2;     // take at once into the pictures folder
constexpr int kToPictures = 0;
constexpr int kToDocuments = 1;

struct SizeButton {
    // Also the slot in m_apButtons. The table is in screen order, so the whole park, size 0, comes
    // last.
    int size;
    const char* label;
    float y;
};
constexpr SizeButton kButtons[] = {
    {kScreenshotSmall, "HUD_OPTIONS_SCREENSHOT_SMALL", 37.5f},
    {kScreenshotMedium, "HUD_OPTIONS_SCREENSHOT_MEDIUM", 12.5f},
    {kScreenshotLarge, "HUD_OPTIONS_SCREENSHOT_LARGE", -12.5f},
    {kScreenshotWhole, "HUD_OPTIONS_SCREENSHOT_FULL", -37.5f},
};
} // namespace

LoScreenshot::LoScreenshot()
{
    Build();
}

LoScreenshot::~LoScreenshot()
{
    DestroyObjects();
}

void LoScreenshot::Build()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    // The centre at -100 and the width of 64 span 132 to 68 units from the right edge, so the
    // frame meets the pause panel, which begins at 68. Four rows of 25 units leave 2 units above
    // and below in the height of 104.
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), nullptr, kAnchorRight,
                                     kAnchorVertCenter, nullptr, -100.0f, 0.0f, 64.0f, 104.0f);
    if (m_pFrame == nullptr)
        return;
    style.SetTextButtonSize(60.0f, 25.0f);
    style.SetTextButtonStyle();
    style.SetTextButtonTextScale(0.65f, 0.65f);
    style.SetTextButtonImages(1, 2, 124, 124);
    for (const SizeButton& row : kButtons) {
        GUIButtonFrame* button =
            style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kLayer), m_pFrame, kAnchorHorzCenter,
                                   kAnchorVertCenter, HudText(row.label), nullptr, 0.0f, row.y);
        m_apButtons[row.size] = button;
        CentreButtonLabel(button);
    }
}

void LoScreenshot::DestroyObjects()
{
    for (GUIButtonFrame*& button : m_apButtons)
        button = nullptr;   // the frame's children
    DestroyScreenObject(m_pFrame);
}

GUIObject* LoScreenshot::GetRootObject()
{
    return m_pFrame;
}

GUIButtonFrame* LoScreenshot::GetButton(int size) const
{
    return size >= 0 && size < kScreenshotSizeCount ? m_apButtons[size] : nullptr;
}

bool LoScreenshot::Update(float dt)
{
    return HudLayout::Update(dt);
}

bool LoScreenshot::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pFrame, point);
}

void LoScreenshot::CloseScreen()
{
    // Goes through the pause object where there is one, because it holds the state that the pause
    // menu's screenshot button follows.
    if (g_pHudPause != nullptr)
        g_pHudPause->CloseScreenshot();
    else
        CloseNow();
}

// Both managers are used without a test here and in TakeToPictures; OnGUIEvent has checked them.
// This object must also outlive CloseScreen, since m_iSizeIndex is read after it.
void LoScreenshot::TakeWholePark()
{
    HudManager& hud = *g_pHudManager;
    hud.PlayCameraShutterSound();
    CloseScreen();
    hud.CloseDialogs();
    const ScreenshotResult* result = g_pGameManager->TakeScreenshot(m_iSizeIndex);
    // A missing result counts as a failure, and the name is then left empty. The HUD gets 0 for
    // saved and 1 for failed.
    const bool saved = result != nullptr && result->success == 1;
    hud.SetScreenshotName(result != nullptr ? result->name : "");
    hud.ShowScreenshotSaved(kToDocuments, saved ? 0 : 1);
}

// The picture is asked for before it is taken: the desktop saves it while it
// is taken and answers at once, and an answer that came before the request
// would be lost, leaving every later tap ignored.
void LoScreenshot::TakeToPictures()
{
    HudManager& hud = *g_pHudManager;
    CloseScreen();
    hud.CloseDialogs();
    hud.PlayCameraShutterSound();
    hud.RequestScreenshot(kToPictures, "");
    const ScreenshotResult* result = g_pGameManager->TakeScreenshot(m_iSizeIndex);
    const bool taken = result != nullptr && result->success == 1;
    hud.SetScreenshotName(result != nullptr ? result->name : "");
    // Ends a request that no answer will reach, as a pending request makes OnGUIEvent ignore the
    // size buttons. If the answer already came during TakeScreenshot, nothing is pending and no
    // second one is given.
    if (!taken && hud.IsScreenshotPending())
        hud.OnScreenshotResult(1);   // nothing was handed to the pictures folder
}

void LoScreenshot::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr || g_pGameManager == nullptr)
        return;
    // Stays -1 for an object that is not one of the size buttons.
    int size = -1;
    for (int i = 0; i < kScreenshotSizeCount; ++i)
        if (m_apButtons[i] != nullptr && object == m_apButtons[i])
            size = i;
    if (eventType == kGUIEventPressed) {
        if (size >= 0)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // Must come before the size test: the dialog's button has no size and would be dropped there.
    // The name is the id given to ShowYesNoDialog below followed by DialogYes.
    if (IsNamed(object, "ScreenShotConfirmDialogYes")) {
        TakeWholePark();
        return;
    }
    if (g_pHudManager->IsScreenshotPending() || size < 0)
        return;
    // Stored before the action is chosen, because both ways read the size from here.
    m_iSizeIndex = size;
    switch (g_pGameManager->GetScreenshotAction(size)) {
    case kActionConfirm: {
        // The release sound belongs to the question only; taking the picture at once plays the
        // shutter sound.
        g_pHudManager->PlayButtonReleaseSound();
        char text[kHudTextBufferSize];
        std::snprintf(text, sizeof text, "%s", HudText("HUD_OPTIONS_SCREENSHOT_DOCUMENTS_CONFIRM"));
        g_pHudManager->ShowYesNoDialog(text, "ScreenShotConfirm", kDialogKindScreenshot);
        break;
    }
    case kActionTakeNow: TakeToPictures(); break;
    default: DebugLog("LoScreenshot Error : Unknown Anticipated Action"); break;
    }
}
