// The main menu.
#include "screens/front/LoMainMenu.h"

#include <array>
#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudFrontend.h"
#include "screens/common/ScreenParts.h"

namespace {
// "UIOther" regions of the menu's pictures.
constexpr int kTopFrameRegion = 1;
constexpr int kBottomFrameRegion = 2;
constexpr int kLogoRegion = 18;
constexpr int kFirstPackRegion = 10;
constexpr int kSecondPackRegion = 11;
constexpr int kToolsRegion = 12;
constexpr float kToolsPanelHeight = 164.0f;   // five bar buttons, 32 apart
// "UI" regions of the corner buttons.
constexpr int kAboutImage = 229;
constexpr int kOptionsImage = 28;    // the gear
constexpr int kImportQuestion = 2;      // the yes / no dialog's import labels
constexpr ScreenRgba kFrameGold{1.0f, 0.75f, 0.25f, 1.0f};
constexpr ScreenRgba kFooterColour{0.9f, 0.65f, 0.15f, 1.0f};

// Takes null, so the slides below can be started on parts that Build did not get to make.
void PlayAnim(GUIObject* object, const char* name)
{
    if (object != nullptr)
        object->PlayObjectAnim(name);
}

// A picture of the "UIOther" sheet.
GUIView* SpawnPicture(GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width, float height,
                      int region, const ScreenRgba& colour)
{
    GUIView* view = SpawnScreenView(kMainMenuLayer, parent, horzAnchor, vertAnchor, x, y, width, height, colour, false);
    if (view != nullptr) {
        view->SetTexture(ScreenSet(kHudSetUIOther), region, false, true);
        // The size is set again after the texture, so the size asked for is the one that stands.
        view->SetSize(width, height);
        if (g_pHudResourceManager != nullptr)
            view->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    }
    return view;
}

// A clear holder at a picture's place: the toolkit's object animations move
// an object about the middle of its parent, so each animated picture stands
// at the middle of a holder of its own.
GUIView* SpawnHolder(GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width, float height)
{
    return SpawnScreenView(kMainMenuLayer, parent, horzAnchor, vertAnchor, x, y, width, height,
                           ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
}

// The count is read before the reset, which empties the record it lies in.
int WaitingFiles()
{
    if (g_pGameManager == nullptr)
        return 0;
    const int total = g_pGameManager->ScanImportFiles()->total;
    g_pGameManager->ResetImportStatus();
    // A negative total counts as no files, so the callers need only test for more than 0.
    return total > 0 ? total : 0;
}
} // namespace

LoMainMenu::LoMainMenu()
{
    // The count is a snapshot: the import question and the import button use it as it stands until
    // Refresh takes a new one.
    m_iWaiting = WaitingFiles();
    Build();
    // Files handed over before the first menu are offered once.
    if (g_pHudManager != nullptr && !g_pHudManager->IsMainMenuShownOnce()) {
        // Marked as shown even when no files wait, so a later menu does not ask on its own at
        // construction. The question itself is left to Update, when the menu has been built.
        g_pHudManager->SetMainMenuShownOnce();
        m_bImportPrompt = m_iWaiting > 0;
    }
}

LoMainMenu::~LoMainMenu()
{
    DestroyObjects();
}

GUIObject* LoMainMenu::GetRootObject()
{
    return m_pRoot;
}

// While the tools panel is open, leaving means closing the panel: a release on the catcher ends in
// HideTools. With the panel closed there is nothing to leave, hence null.
GUIObject* LoMainMenu::GetLeaveButton()
{
    return m_bToolsShown ? m_pCatcher : nullptr;
}

void LoMainMenu::DestroyObjects()
{
    // The catcher, the panels and the buttons hang from the root.
    DestroyScreenObject(m_pRoot);
    // The two corner holders were made without a parent, so destroying the root does not reach
    // them. The top one takes the logo with it, which hangs from the top frame.
    DestroyScreenObject(m_pTopHolder);
    DestroyScreenObject(m_pBottomHolder);
    // These pointed into the trees destroyed above. They are cleared so that the null checks in
    // the other methods hold after a teardown.
    m_pTopFrame = nullptr;
    m_pBottomFrame = nullptr;
    m_pMainFrame = nullptr;
    m_pColumn = nullptr;
    m_pTools = nullptr;
    m_pFirstPack = nullptr;
    m_pSecondPack = nullptr;
    m_pStart = nullptr;
    m_pLoad = nullptr;
    m_pAbout = nullptr;
    m_pOptions = nullptr;
    m_pToolsPanel = nullptr;
    m_pEditor = nullptr;
    m_pExport = nullptr;
    m_pImport = nullptr;
    m_pDesigner = nullptr;
    m_pDesignManager = nullptr;
    m_pCatcher = nullptr;
    m_pLogo = nullptr;
    m_pFooter = nullptr;
    m_pSlidingOut = nullptr;
}

// The press sound and the hover test both go through this list, so a new button must be added
// here, and the array size raised, to get either. Entries may be null when a button could not be
// made, and the users have to allow for that. The catcher is left out: it makes no press sound and
// does not keep the menu awake.
std::array<GUIObject*, 12> LoMainMenu::Buttons() const
{
    return {m_pStart,   m_pLoad,    m_pTools,   m_pFirstPack, m_pSecondPack, m_pAbout,
            m_pOptions, m_pEditor,  m_pExport,  m_pImport,    m_pDesigner,   m_pDesignManager};
}

// Makes one wide button for the main frame or the tools panel. The label width is passed in
// because the two differ: 104 in the main frame and 108 in the tools panel, both inside the
// button's 112.
GUIButtonBar* LoMainMenu::AddBarButton(GUIObject* parent, int vertAnchor, const char* label, const char* name, float y,
                                       float labelWidth)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    // The templates object is shared and keeps its settings between calls, so each builder resets
    // it before setting its own.
    style.Reset();
    style.SetBarButtonSize(112.0f, 32.0f);
    style.SetBarButtonImages(1, 2, 2, 2);
    style.SetBarButtonBarColorUp(kFrameGold.r, kFrameGold.g, 0.15f, 1.0f);
    style.SetBarButtonBarColorDown(kFrameGold.r, kFrameGold.g, 0.15f, 1.0f);
    style.SetBarButtonTextColorUp(0.0f, 0.0f, 0.0f, 1.0f);
    style.SetBarButtonTextColorDown(0.65f, 0.6f, 0.5f, 1.0f);
    GUIButtonBar* button = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, kMainMenuLayer), parent,
                                                 kAnchorHorzCenter, vertAnchor, label, name, false, 0.0f, y);
    if (button != nullptr)
        if (GUIText* text = button->GetLabel()) {
            // Justification, position and anchor are changed together: the label's place is now
            // counted from the button's middle, and the text is centred on that place.
            text->SetHorzJustify(kTextHorzCenter);
            text->SetPositionXY(0.0f, 0.0f);
            text->SetHorzAnchor(kAnchorHorzCenter);
            text->SetMaxWidth(labelWidth, true);
            text->SetAutoScale(true, 0.5f);
        }
    return button;
}

// Makes a button of the right-hand column. It has an empty label and shows a picture hung from it
// instead; the picture's 106 by 50 inside 114 by 58 leaves a rim of 4 all round.
GUIButtonFrame* LoMainMenu::AddColumnButton(const char* name, float y, int iconRegion, bool toggle)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(114.0f, 58.0f);
    style.SetTextButtonImages(1, 2, 124, 124);
    style.SetTextButtonFrameColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetTextButtonFrameColorDown(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetTextButtonFrameColorOff(1.0f, 1.0f, 1.0f, 1.0f);
    GUIButtonFrame* button = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kMainMenuLayer), m_pColumn,
                                                    kAnchorHorzCenter, kAnchorTop, "", name, 0.0f, y);
    if (button == nullptr)
        return nullptr;
    SpawnPicture(button, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 106.0f, 50.0f, iconRegion,
                 ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f});
    // The toggle starts on, which stands for a closed tools panel. The first release turns it off,
    // and OnGUIEvent takes off as the sign to open the panel.
    if (toggle) {
        button->SetCanToggle(true);
        button->SetToggleState(true);
    }
    return button;
}

void LoMainMenu::Build()
{
    // Without the templates or the engine all the part pointers stay null, and the methods that
    // use them check for that.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Vector2 screen = ScreenSizeUnits();
    DataObjectAnimSet* anims = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetObjectAnimSet(0) : nullptr;
    // The corner pictures first, so that the menu's panels lie over them.
    m_pTopHolder = SpawnHolder(nullptr, kAnchorLeft, kAnchorTop, 120.0f, -56.0f, 240.0f, 112.0f);
    // A position is that of a part's middle, with up positive. The holder at 120, -56 and 240 by
    // 112 therefore fills the top left corner exactly, and the bottom holder at -64, 64 does the
    // same at the bottom right.
    m_pTopFrame = SpawnPicture(m_pTopHolder, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 240.0f, 112.0f,
                               kTopFrameRegion, kFrameGold);
    m_pBottomHolder = SpawnHolder(nullptr, kAnchorRight, kAnchorBottom, -64.0f, 64.0f, 128.0f, 128.0f);
    m_pBottomFrame = SpawnPicture(m_pBottomHolder, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 128.0f, 128.0f,
                                  kBottomFrameRegion, kFrameGold);
    // The logo's holder hangs from the top frame, so the logo is carried along by the frame's
    // slide in addition to playing its own.
    GUIView* logoHolder = SpawnHolder(m_pTopFrame, kAnchorLeft, kAnchorTop, 80.0f, -40.0f, 152.0f, 76.0f);
    m_pLogo = SpawnPicture(logoHolder, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 152.0f, 76.0f, kLogoRegion,
                           ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f});

    // The root is as large as the screen and fully clear. It serves as the parent whose edges and
    // middle the menu's parts are anchored to.
    m_pRoot = SpawnScreenView(kMainMenuLayer, nullptr, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, screen.x,
                              screen.y, ScreenRgba{1.0f, 1.0f, 1.0f, 0.0f}, false);
    if (m_pRoot == nullptr)
        return;
    m_pRoot->SetObjectAnimSet(anims);

    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameCornerSize(8.0f, 8.0f);
    style.SetFrameColor(0.0f, 0.0f, 0.0f, 0.5f);
    // Two buttons 32 high at 16 and -16 cover 32 to -32, so the height of 68 leaves a margin of 2
    // above and below.
    m_pMainFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kMainMenuLayer), m_pRoot,
                                         kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 116.0f, 68.0f);
    if (m_pMainFrame != nullptr)
        m_pMainFrame->SetObjectAnimSet(anims);
    m_pStart = AddBarButton(m_pMainFrame, kAnchorVertCenter, HudText("HUD_FRONTEND_START_PROGRESSION"),
                            "FEStart", 16.0f, 104.0f);
    m_pLoad = AddBarButton(m_pMainFrame, kAnchorVertCenter, HudText("HUD_FRONTEND_LOAD_PARK"), "FELoadPark",
                           -16.0f, 104.0f);

    m_pColumn = SpawnScreenView(kMainMenuLayer, m_pRoot, kAnchorRight, kAnchorTop, -58.0f, 0.0f, 116.0f, 1.0f,
                                ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    m_pTools = AddColumnButton("FETools", -58.0f, kToolsRegion, true);
    m_pFirstPack = AddColumnButton("FEFirstPack", -116.0f, kFirstPackRegion, false);
    m_pSecondPack = AddColumnButton("FESecondPack", -174.0f, kSecondPackRegion, false);

    // The catcher is clear: it only takes the touches beside the shown panel.
    m_pCatcher = SpawnScreenView(kMainMenuLayer, m_pRoot, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 16.0f,
                                 1.5f * screen.x, screen.y - 32.0f, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    if (m_pCatcher != nullptr)
        m_pCatcher->SetID("FEToolsCatcher");
    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameColor(0.0f, 0.0f, 0.0f, 0.5f);
    // Our own fifth button, below the four, opens the track designs manager
    // (the editor mode whose last step manages the player's ride designs),
    // which no other screen of the front end starts: the panel is one button
    // taller, its top where it was.
    GUIView* panelHolder = SpawnHolder(m_pRoot, kAnchorRight, kAnchorTop, -174.0f, -kToolsPanelHeight / 2.0f, 116.0f,
                                       kToolsPanelHeight);
    m_pToolsPanel = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kMainMenuLayer), panelHolder,
                                          kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 116.0f,
                                          kToolsPanelHeight);
    if (m_pToolsPanel != nullptr)
        m_pToolsPanel->SetObjectAnimSet(anims);
    // The first button's middle is at -18, a margin of 2 plus half of 32, and the others follow 32
    // apart. The fifth at -146 ends at -162, which leaves 2 of the panel's 164. Another button
    // needs 32 more in kToolsPanelHeight.
    m_pDesigner = AddBarButton(m_pToolsPanel, kAnchorTop, HudText("HUD_FRONTEND_COASTER_DESIGNER"), "FEDesigner",
                               -18.0f, 108.0f);
    m_pEditor = AddBarButton(m_pToolsPanel, kAnchorTop, HudText("HUD_FRONTEND_PARK_SCENARIO_EDITOR"), "FEEditor",
                             -50.0f, 108.0f);
    m_pImport = AddBarButton(m_pToolsPanel, kAnchorTop, HudText("HUD_FRONTEND_IMPORT"), "FEImport", -82.0f,
                             108.0f);
    m_pExport = AddBarButton(m_pToolsPanel, kAnchorTop, HudText("HUD_FRONTEND_EXPORT"), "FEExport", -114.0f,
                             108.0f);
    m_pDesignManager = AddBarButton(m_pToolsPanel, kAnchorTop, HudText("HUD_RIDE_MANAGE_DESIGNS"), "FEDesignManager",
                                    -146.0f, 108.0f);
    // Hidden with its buttons: a panel only not drawn would still take the
    // clicks on the menu's empty background where its buttons stand.
    if (m_pToolsPanel != nullptr)
        m_pToolsPanel->SetCanDraw(false);

    // The corner buttons show the same image in all eight places. Two buttons 31 wide at 19 and 54
    // leave a gap of 4 between them.
    const auto corner = [&](int image, const char* name, float x) {
        style.Reset();
        style.SetActionIconButtonStyle();
        style.SetIconButtonSize(31.0f, 31.0f);
        style.SetIconButtonImages(image, image, image, image, image, image, image, image);
        style.SetIconButtonBodyColorUp(0.9f, 0.65f, 0.15f, 1.0f);
        return style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kMainMenuLayer), m_pRoot, kAnchorLeft,
                                      kAnchorBottom, name, x, 19.0f);
    };
    m_pAbout = corner(kAboutImage, "FEAbout", 19.0f);
    m_pOptions = corner(kOptionsImage, "FEOptions", 54.0f);

    m_pFooter = SpawnScreenText(kMainMenuLayer, m_pRoot, kAnchorHorzCenter, kAnchorBottom, 0.0f, 12.67f, 0.6f,
                                kFooterColour, kTextHorzCenter, kTextVertCenter, true);
    if (m_pFooter != nullptr) {
        m_pFooter->SetMaxWidth(256.0f, true);
        m_pFooter->SetText(HudText("HUD_FRONTEND_FOOTER"));
    }
    // Must agree with the state just built: the toggle on and the panel not drawn.
    m_bToolsShown = false;
}

// The root has to follow the screen, since the column and the corner buttons are anchored to its
// edges and would otherwise stay at the old ones.
void LoMainMenu::OnScreenResized()
{
    const Vector2 screen = ScreenSizeUnits();
    if (m_pRoot != nullptr)
        m_pRoot->SetSize(screen.x, screen.y);
}

// Takes a new count without asking anything; SetTab raises the question separately.
void LoMainMenu::Refresh()
{
    m_iWaiting = WaitingFiles();
}

// Opens the tools panel and sends the main frame away. It sets the toggle itself, because Update
// also calls it for the import question, when no release has flipped the button.
void LoMainMenu::ShowTools()
{
    if (m_pTools != nullptr) {
        m_pTools->SetEnabled(true);
        m_pTools->SetToggleState(false);
    }
    if (m_pToolsPanel != nullptr) {
        // HideSlidOutPanel or Build left the panel undrawn, so drawing must be back on before the
        // slide in can be seen.
        m_pToolsPanel->SetCanDraw(true);
        PlayAnim(m_pToolsPanel, "SlideFEToolsIn");
    }
    PlayAnim(m_pMainFrame, "SlideFEToolsOut");
    // One pointer is enough for both panels. If the tools panel was still on its way out, it is
    // replaced here and so is not hidden while it slides back in.
    m_pSlidingOut = m_pMainFrame;
    // The catcher takes touches from here until HideTools turns it off again; left on, it would
    // keep taking them from the menu after the panel had gone.
    if (m_pCatcher != nullptr)
        m_pCatcher->SetCanCollide(true);
    m_bToolsShown = true;
}

// The reverse of ShowTools, reached from the toggle, from the catcher and after a finished import.
// The toggle is set on for the last two, which do not flip it.
void LoMainMenu::HideTools()
{
    if (m_pTools != nullptr)
        m_pTools->SetToggleState(true);
    PlayAnim(m_pToolsPanel, "SlideFEToolsOut");
    m_pSlidingOut = m_pToolsPanel;
    // The main frame was hidden once its own slide out had ended, so it must be drawn again before
    // it comes in.
    if (m_pMainFrame != nullptr)
        m_pMainFrame->SetCanDraw(true);
    PlayAnim(m_pMainFrame, "SlideFEToolsIn");
    if (m_pCatcher != nullptr)
        m_pCatcher->SetCanCollide(false);
    m_bToolsShown = false;
}

// Clears the way for the scenario list or the load screen: the corner pictures slide out and the
// front end hides its menus. OnGUIEvent calls it before it opens either of them.
void LoMainMenu::SlideAway()
{
    PlayAnim(m_pLogo, "SlideLogoOut");
    PlayAnim(m_pTopFrame, "SlideTopFrameOut");
    PlayAnim(m_pBottomFrame, "SlideBotFrameOut");
    if (g_pHudFrontend != nullptr)
        g_pHudFrontend->HideMenus();
}

void LoMainMenu::CloseOptions()
{
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->CloseType(kLayoutOptions);
}

void LoMainMenu::AskToImport(const char* text)
{
    // The name is half of a contract with OnGUIEvent, which matches it with DialogYes or DialogNo
    // added. Changing it here alone would leave the answers unhandled.
    if (g_pHudManager != nullptr)
        g_pHudManager->ShowYesNoDialog(text, "FEImportConfirmation", kImportQuestion);
}

// The panel that slid away (the tools panel, or the main frame behind it)
// is hidden with its buttons once its slide has ended: the menu's own fade
// brings every part's alpha back, and a part only faded out would show and
// take clicks again where it came to rest.
void LoMainMenu::HideSlidOutPanel()
{
    // ShowTools and HideTools start the slide before they set the pointer, so a slide that did
    // start is seen as playing here. A panel whose slide never started is hidden at the next
    // update.
    if (m_pSlidingOut == nullptr || m_pSlidingOut->IsObjectAnimPlaying())
        return;
    m_pSlidingOut->SetCanDraw(false);
    m_pSlidingOut = nullptr;
}

bool LoMainMenu::IsButtonHovered() const
{
    for (const GUIObject* button : Buttons())
        if (button != nullptr && button->IsHitByAnyTouch())
            return true;
    return false;
}

bool LoMainMenu::Update(float dt)
{
    HudLayout::Update(dt);
    HideSlidOutPanel();
    // A player reading a button with the pointer on it is not idle.
    if (g_pHudFrontend != nullptr && IsButtonHovered())
        g_pHudFrontend->WakeMenu();
    // The pictures slide in from where the toolkit has placed them: an
    // animation takes its object's place when it first plays.
    if (m_iIntroFrames >= 0 && ++m_iIntroFrames > 1) {
        // The count -1 ends the intro for good. Counting from 0, the first update gives 1 and
        // waits, and the second gives 2 and starts the slides.
        m_iIntroFrames = -1;
        PlayAnim(m_pTopFrame, "SlideTopFrameIn");
        PlayAnim(m_pBottomFrame, "SlideBotFrameIn");
        PlayAnim(m_pLogo, "SlideLogoIn");
    }
    if (m_bImportPrompt) {
        // Cleared before asking, so one request leads to one question.
        m_bImportPrompt = false;
        // The panel with the import button is opened behind the question. The test keeps an open
        // panel from sliding in again.
        if (!m_bToolsShown)
            ShowTools();
        char text[256];
        // The first text is copied, so the message does not depend on its pointer outlasting the
        // second HudText call below. With 3 files waiting, the number stands between the two
        // texts; a message over 255 characters is cut off by the buffer.
        const std::string import = HudText("HUD_IMPORT_IMPORT");
        std::snprintf(text, sizeof text, "%s %d %s", import.c_str(), m_iWaiting, HudText("HUD_IMPORT_FILES"));
        AskToImport(text);
    }
    return IsClosed();
}

// The way for other parts of the program to tell the menu about imports. Tabs other than these two
// are ignored.
void LoMainMenu::SetTab(int tab, int /*a*/, int /*b*/)
{
    if (tab == kMainMenuImportDone) {
        if (m_pTools != nullptr)
            m_pTools->SetEnabled(true);
        HideTools();
    } else if (tab == kMainMenuFilesWaiting) {
        // Counted anew before the question is raised, because the next update puts this number
        // into its text.
        Refresh();
        m_bImportPrompt = true;
        if (g_pHudFrontend != nullptr)
            g_pHudFrontend->WakeMenu();
    }
}

void LoMainMenu::OnGUIEvent(GUIObject* object, int eventType)
{
    // The base class gets the event even when the menu is inactive; the menu's own answers start
    // after the check below.
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    // A press makes just the sound. The actions wait for the release, so each button has its two
    // sounds and acts once. A null entry in the list cannot match, as a null object has already
    // been turned away.
    if (eventType == kGUIEventPressed) {
        for (GUIObject* button : Buttons())
            if (object == button)
                PlayHudSound(&HudManager::PlayButtonPressSound);
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    HudLayoutManager* layouts = g_pHudLayoutManager;
    HudFrontend* front = g_pHudFrontend;
    // The dialog's buttons are not members of this menu, so they are recognised by name and dealt
    // with before the pointer comparisons.
    if (IsNamed(object, "FEImportConfirmationDialogYes")) {
        if (g_pHudManager != nullptr)
            g_pHudManager->UpdateImportFile();
        return;
    }
    if (IsNamed(object, "FEImportConfirmationDialogNo")) {
        if (g_pHudManager != nullptr)
            g_pHudManager->ResetImportFile();
        return;
    }
    const bool listOpen = layouts != nullptr && layouts->IsTypeOpen(kLayoutLoadScenarioProgression);
    // The pack buttons do nothing while a scenario list is open; the start button is not held back
    // by one.
    if (object == m_pStart || ((object == m_pFirstPack || object == m_pSecondPack) && !listOpen)) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseOptions();
        // The scenario list's mode: 0 the campaign, 1 the first pack, 2 the second.
        const int argument = object == m_pStart ? 0 : object == m_pFirstPack ? 1 : 2;
        SlideAway();
        if (front != nullptr)
            front->OpenScenarioList(argument);
    } else if (object == m_pLoad) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseOptions();
        SlideAway();
        if (front != nullptr)
            front->OpenLoadScreen();
    } else if (object == m_pAbout) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseOptions();
        // The page opens without SlideAway, so the corner pictures stay where they are.
        if (front != nullptr)
            front->OpenAboutPage();
    } else if (object == m_pTools) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseOptions();
        // The toggle has flipped with this release: off shows the panel.
        if (m_pTools->GetToggleState())
            HideTools();
        else
            ShowTools();
    } else if (object == m_pCatcher) {
        // A touch beside the panel closes it silently, unlike the buttons, which play their
        // release sound.
        CloseOptions();
        HideTools();
    } else if (object == m_pEditor || object == m_pDesigner || object == m_pExport || object == m_pDesignManager) {
        // These four hand a request to the front end and leave the menu as it is; no slide is
        // started here.
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseOptions();
        if (front != nullptr) {
            if (object == m_pEditor)
                front->RequestEditorModeA();
            else if (object == m_pDesigner)
                front->RequestEditorModeB();
            else if (object == m_pDesignManager)
                front->RequestEditorModeC();
            else
                front->RequestEditorModeD();
        }
    } else if (object == m_pImport) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseOptions();
        // Relies on the last count and does not scan again. With nothing waiting, a help text is
        // shown in place of the question.
        if (m_iWaiting > 0) {
            char text[256];
            const std::string import = HudText("HUD_IMPORT_IMPORT");
            std::snprintf(text, sizeof text, "%s %d %s", import.c_str(), m_iWaiting, HudText("HUD_IMPORT_FILES"));
            AskToImport(text);
        } else if (g_pHudManager != nullptr) {
            g_pHudManager->ShowDialog(HudText("HUD_EXPORT_HELP"));
        }
    } else if (object == m_pOptions) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // The menus are hidden whether the options are about to open or to close.
        if (front != nullptr)
            front->HideMenus();
        // This button switches the options, so it does not call CloseOptions first as the others
        // do: that would close them before this test, and a second press would open them again.
        // Options that are found but already closed count as gone, and a new layout is made.
        HudLayout* options = layouts != nullptr ? layouts->FindType(kLayoutOptions) : nullptr;
        if (options != nullptr && !options->IsClosed())
            options->CloseNow();
        else if (layouts != nullptr)
            layouts->Create(kLayoutOptions, false);
    }
}
