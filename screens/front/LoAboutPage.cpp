// The about page.
#include "screens/front/LoAboutPage.h"

#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudFrontend.h"
#include "screens/common/ScreenParts.h"

namespace {
// Builds the scrolling credits page and closes it again. The constructor switches the drawing of
// the game off and runs Build, which lays a black shade, a frame as large as the screen and,
// within an inner frame, a list whose lines are placed by hand from running heights. Build stops
// early where an object that the rest hangs from could not be made. Releasing the close button or
// the shade closes the layout, which Update then reports to its caller. The destructor switches
// the drawing back on and destroys the objects.
constexpr ScreenRgba kHeading{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kPlain{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kNotice = kTextOnBody;
constexpr ScreenRgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Images of the "UIOther" sheet.
constexpr int kTopLogo = 18;
constexpr int kListTop = 23;
constexpr int kLineSevenImage = 19;
constexpr int kPublishImage = 22;

void DrawWorld(bool on)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetGameDrawEnabled(on);
}
} // namespace

LoAboutPage::LoAboutPage()
{
    // Done outside Build, so that a Build that returns early is still matched by the destructor's
    // switching on.
    DrawWorld(false);
    Build();
}

LoAboutPage::~LoAboutPage()
{
    DrawWorld(true);
    DestroyObjects();
}

// Defined here because the header only forward-declares the button's class, and the conversion to
// GUIObject needs the full type.
GUIObject* LoAboutPage::GetCloseButton() const
{
    return m_pClose;
}

GUIObject* LoAboutPage::GetBackdrop() const
{
    return m_pBackdrop;
}

// Records an object in the next free slot and hands it back, so that a call can wrap the creation.
// Null takes no slot, and once the slots are used up further objects are just not recorded. The
// array owns nothing: the objects go with their parents. Build records at most 53, of which 45 are
// music lines.
GUIObject* LoAboutPage::Keep(GUIObject* object)
{
    if (object != nullptr && m_iOthers < kAboutObjectCount)
        m_apOthers[m_iOthers++] = object;
    return object;
}

void LoAboutPage::DestroyObjects()
{
    // Children go with their parents: the list holds the lines, the frame the rest.
    DestroyScreenObject(m_pBackdrop);
    // This takes the children along, so the pointers below are only cleared; destroying them one
    // by one would free them twice.
    DestroyScreenObject(m_pFrame);
    m_pClose = nullptr;
    m_pInner = nullptr;
    m_pList = nullptr;
    m_pVersion = nullptr;
    for (GUIText*& line : m_apCredits)
        line = nullptr;
    for (GUIObject*& object : m_apOthers)
        object = nullptr;
    m_iOthers = 0;
}

// Adds one centred line to the list's content. Heights count from the top of the content, so lower
// lines have more negative y. Returns null when there is no content or no text could be spawned,
// which the callers may store or pass to Keep as it is.
GUIText* LoAboutPage::AddListText(const char* key, float x, float y, float size, bool heading)
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr)
        return nullptr;
    GUIText* text = SpawnScreenText(kAboutLayer, content, kAnchorHorzCenter, kAnchorTop, x, y, size,
                                    heading ? kHeading : kPlain, kTextHorzCenter, kTextVertCenter);
    if (text != nullptr) {
        const Vector2 screen = ScreenSizeUnits();
        text->SetMaxWidth(screen.x - 4.0f, true);
        text->SetText(HudText(key));
    }
    return text;
}

GUIView* LoAboutPage::AddImage(GUIObject* parent, int region, int vertAnchor, float y, float width, float height)
{
    GUIView* view = SpawnScreenView(kAboutLayer, parent, kAnchorHorzCenter, vertAnchor, 0.0f, y, width, height, kWhite,
                                    false);
    if (view != nullptr)
        view->SetTexture(ScreenSet(kHudSetUIOther), region, false, true);
    Keep(view);
    return view;
}

void LoAboutPage::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Vector2 screen = ScreenSizeUnits();
    const float w = screen.x;
    const float h = screen.y;
    m_pBackdrop = SpawnScreenShade(kAboutLayer, ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f});
    if (m_pBackdrop != nullptr)
        m_pBackdrop->SetCanCollide(true);
    style.Reset();
    style.SetFrameImage(kBodyFrameImage);
    // Has no parent of its own; the close button, the logo, the notice, the inner frame and the
    // version all hang from it, so nothing more can be built without it.
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kAboutLayer), nullptr, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, 0.0f, w, h);
    if (m_pFrame == nullptr)
        return;
    style.Reset();
    style.SetCloseButtonStyle();
    m_pClose = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kAboutLayer), m_pFrame, kAnchorLeft,
                                      kAnchorTop, "AboutClose", 11.0f, -11.0f);
    AddImage(m_pFrame, kTopLogo, kAnchorTop, -22.0f, 64.0f, 36.0f);
    if (GUIText* notice = SpawnScreenText(kAboutLayer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -42.0f, 0.6f,
                                          kNotice, kTextHorzCenter, kTextVertCenter)) {
        notice->SetText(HudText("HUD_FRONTEND_CREDITS_COPYRIGHT_1"));
        Keep(notice);
    }
    style.Reset();
    style.SetFrameImage(2);
    style.SetFrameColor(0.5f, 0.45f, 0.4f, 0.5f);
    // Leaves the upper part of the screen to the logo and the notice: on a screen 300 units high
    // this frame is 242 high with its centre at 174, so it reaches from 53 to 295 below the top.
    m_pInner = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kAboutLayer), m_pFrame, kAnchorHorzCenter,
                                     kAnchorVertCenter, nullptr, 0.0f, -24.0f, w - 8.0f, h - 58.0f);
    if (m_pInner == nullptr)
        return;
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kAboutLayer));
    if (m_pList == nullptr)
        return;
    m_pList->SetParent(m_pInner);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorVertCenter);
    m_pList->SetSize(w - 12.0f, h - 62.0f);
    m_pList->SetOrderType(1);
    GUIContentView* content = m_pList->GetContentView();
    if (content != nullptr)
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    if (content != nullptr)
        AddImage(content, kListTop, kAnchorTop, -24.0f, 80.0f, 40.0f);

    // Credit lines: 1-2, 3-4 and 5-6 (and 11-16 likewise) stand in three
    // columns; odd lines are headings.
    float y = -36.0f;
    // Counted apart from y, because y jumps back up for each new column while this height only
    // grows.
    float contentHeight = 40.0f;
    float savedAt1 = y;
    float savedAt11 = y;
    char key[64];
    for (int n = 0; n < kAboutCreditLines; ++n) {
        if (n == 1)
            savedAt1 = y;
        if (n == 11)
            savedAt11 = y;
        if (n == 3 || n == 5)
            y = savedAt1;
        if (n == 13 || n == 15)
            y = savedAt11;
        bool heading = n % 2 == 1;
        y -= heading ? 14.0f : 10.0f;
        if (n == 0 || n == 9 || n == 10)
            heading = true;
        float x = 0.0f;
        if (n == 1 || n == 2 || n == 11 || n == 12)
            x = -w / 4.0f;
        else if (n == 5 || n == 6 || n == 15 || n == 16)
            x = w / 4.0f;
        if (n == 7) {
            y -= 32.0f;
            if (content != nullptr)
                AddImage(content, kLineSevenImage, kAnchorTop, y, 80.0f, 18.0f);
            y -= 20.0f;
            contentHeight += 52.0f;
        }
        std::snprintf(key, sizeof key, "HUD_FRONTEND_CREDITS_LINE_%d", n);
        m_apCredits[n] = AddListText(key, x, y, n % 2 == 1 ? 0.6f : 0.65f, heading);
        contentHeight += 10.0f;
    }
    // After 21 lines the height is 40 + 210 + 52 = 302, so the music heading comes to -372, clear
    // of the last credit line at -242.
    contentHeight += 70.0f;
    float at = -contentHeight;
    Keep(AddListText("HUD_FRONTEND_CREDITS_MUSIC_HEADING", 0.0f, at, 0.6f, true));
    // The text keys count from 1. With 45 lines the music runs from -382 down to -822.
    for (int n = 1; n <= kAboutMusicLines; ++n) {
        contentHeight += 10.0f;
        at = -contentHeight;
        std::snprintf(key, sizeof key, "HUD_FRONTEND_CREDITS_MUSIC_%d", n);
        Keep(AddListText(key, 0.0f, at, 0.6f, false));
    }
    if (content != nullptr)
        AddImage(content, kPublishImage, kAnchorTop, at - 36.0f, 32.0f, 32.0f);
    Keep(AddListText("HUD_FRONTEND_CREDITS_PUBLISHINFO", 0.0f, at - 56.0f, 0.6f, false));
    Keep(AddListText("HUD_FRONTEND_CREDITS_COPYRIGHTTORVE", 0.0f, at - 76.0f, 0.6f, true));
    // The last line stands 76 units below the music, so 96 leaves 20 free beneath it: 822 + 96 =
    // 918.
    m_fContentHeight = contentHeight + 96.0f;
    m_pList->SetContentSize(w - 16.0f, m_fContentHeight);

    m_pVersion = SpawnScreenText(kAboutLayer, m_pFrame, kAnchorRight, kAnchorTop, -2.0f, -8.0f, 0.5f, kNotice,
                                 kTextRight, kTextVertCenter);
    if (m_pVersion != nullptr) {
        m_pVersion->SetCharSize(0.5f, 0.6f);
        const std::string app = g_pEngine->GetAppVersion();
        const char* core = g_pGameManager != nullptr ? g_pGameManager->GetVersionText() : "";
        char text[128];
        // A null pointer must not reach %s, hence the empty text for a missing core version. A
        // result too long for the buffer is cut off.
        std::snprintf(text, sizeof text, "%s %s - %s", HudText("HUD_FRONTEND_VERSION"), app.c_str(),
                      core != nullptr ? core : "");
        m_pVersion->SetText(text);
    }
}

bool LoAboutPage::Update(float dt)
{
    HudLayout::Update(dt);
    return IsClosed();
}

// A press only makes the sound; the page closes on the release. The base class handles the event
// first, so IsActive is asked after anything that changed.
void LoAboutPage::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    if (eventType == kGUIEventPressed && object == m_pClose && g_pHudManager != nullptr)
        g_pHudManager->PlayButtonPressSound();
    if (eventType != kGUIEventReleased || (object != m_pClose && object != m_pBackdrop))
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    if (m_pFrame != nullptr)
        m_pFrame->PlayObjectAnim("PopDialogCenterOut");
    if (g_pHudFrontend != nullptr)
        g_pHudFrontend->ResetTitle();
    CloseNow();
}
