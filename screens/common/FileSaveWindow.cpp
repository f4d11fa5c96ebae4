// The small save windows' shared window and chooser, and the screens made of them.
#include "screens/common/FileSaveWindow.h"

#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"

namespace {
// Builds the small save window and its file chooser, and answers the events that the save screens
// have in common. The two build functions return records of pointers that can be partly null, so
// the code using them tests first. FileSaveScreen works on those records: a release on the name
// bar leads to the chooser or the keyboard, and the cover and the cancel key both end in
// EndChoosing. For Save and Cancel only the press is answered here; their release comes back as
// false and is left to the derived screen.
constexpr int kEditImage = 34;   // "UI": the pencil of the keyboard button

// The result is a temporary at each call below, so its c_str() is valid only until that create
// call has returned.
std::string Named(const char* prefix, const char* part)
{
    return std::string(prefix) + part;
}
} // namespace

SaveWindowParts BuildSaveWindow(const SaveWindowLook& look, const char* name)
{
    SaveWindowParts parts;
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return parts;
    HudTemplates& style = *g_pHudTemplates;
    // The template object is shared and carries its settings from one piece to the next. Each
    // group of settings therefore starts with Reset, or the frame image and colour set here could
    // show up in a later piece.
    style.Reset();
    style.SetFrameImage(kBodyFrameImage);
    if (look.frameColour != nullptr)
        style.SetFrameColor(look.frameColour[0], look.frameColour[1], look.frameColour[2], look.frameColour[3]);
    parts.frame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, look.layer), nullptr,
                                        look.centred ? kAnchorHorzCenter : kAnchorRight, kAnchorVertCenter, nullptr,
                                        look.x, 0.0f, 180.0f, 88.0f);
    // The title, label and buttons all take the frame as their parent, so nothing more is built
    // without it and their pointers stay null.
    if (parts.frame == nullptr)
        return parts;
    if (g_pHudResourceManager != nullptr)
        parts.frame->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    parts.frame->SetCanCollide(true);
    parts.title = SpawnScreenText(look.layer, parts.frame, kAnchorLeft, kAnchorTop, 4.0f, -10.0f, 0.85f,
                                  ScreenRgba{1.0f, 1.0f, 1.0f, 0.75f}, kTextLeft, kTextVertCenter);
    if (parts.title != nullptr)
        parts.title->SetText(HudText(look.titleKey));
    parts.label = SpawnScreenText(look.layer, parts.frame, kAnchorLeft, kAnchorTop, 4.0f, look.labelY, look.labelScale,
                                  ScreenRgba{0.95f, 0.9f, 0.85f, 1.0f}, kTextLeft, kTextVertCenter);
    if (parts.label != nullptr) {
        char text[160];
        std::snprintf(text, sizeof text, "%s:", HudText(look.labelKey));
        parts.label->SetText(text);
    }
    style.Reset();
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(156.0f, 20.0f);
    parts.nameBar = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, look.layer), parts.frame, kAnchorLeft,
                                          kAnchorTop, name, Named(look.prefix, "Name").c_str(), true, 80.0f, -50.0f);
    style.Reset();
    style.SetActionIconButtonStyle();
    if (look.pencil)
        style.SetIconButtonImages(kEditImage, kEditImage, kEditImage, kEditImage, 1, 2, 2, 2);
    parts.edit = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, look.layer), parts.frame, kAnchorRight,
                                        kAnchorTop, Named(look.prefix, look.keyboardName).c_str(), -12.0f, -50.0f);
    // The offset from the right edge is half the button's width plus a margin of 2. With saveWidth
    // 176 it is -(88 + 2) = -90, half of the 180 wide frame.
    parts.save = SpawnSaveButton(look.layer, parts.frame, look.saveWidth, -(look.saveWidth / 2.0f + 2.0f),
                                 HudText("HUD_LOADSAVE_SAVE"), Named(look.prefix, "Save").c_str());
    // 176 is the frame's 180 less 2 at each side, so a Save button that wide leaves no room for
    // Cancel, and parts.cancel stays null. With 86 the two buttons get offsets of -45 from the
    // right and 45 from the left, a quarter of the frame each.
    if (look.saveWidth < 176.0f) {
        style.Reset();
        style.SetTextButtonStyle();
        style.SetTextButtonSize(look.saveWidth, 20.0f);
        parts.cancel = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, look.layer), parts.frame,
                                              kAnchorLeft, kAnchorBottom, HudText("HUD_LOADSAVE_CANCEL"),
                                              Named(look.prefix, "Cancel").c_str(), look.saveWidth / 2.0f + 2.0f,
                                              13.0f);
        CentreButtonLabel(parts.cancel);
    }
    return parts;
}

FileChooserParts BuildFileChooser(int layer, int horzAnchor, float x, const char* kindKey, float rowHeight,
                                  bool rowsOnLayer)
{
    FileChooserParts parts;
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return parts;
    HudTemplates& style = *g_pHudTemplates;
    parts.cover = SpawnScreenShade(layer, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f});
    style.Reset();
    style.SetFrameImage(kBodyFrameImage);
    parts.window = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, layer), nullptr, horzAnchor,
                                         kAnchorVertCenter, nullptr, x, 0.0f, 256.0f, 256.0f);
    if (parts.window == nullptr)
        return parts;
    if (GUIText* title = SpawnScreenText(layer, parts.window, kAnchorLeft, kAnchorTop, 4.0f, -8.0f, 0.85f,
                                         ScreenRgba{1.0f, 1.0f, 1.0f, 0.75f}, kTextLeft, kTextVertCenter)) {
        char text[200];
        // The first text is copied before HudText is called again, so the title does not depend on
        // the first pointer outliving the second call.
        const std::string select = HudText("HUD_LOADSAVE_SELECT_AN_EXISTING");
        std::snprintf(text, sizeof text, "%s %s", select.c_str(), HudText(kindKey));
        title->SetText(text);
    }
    style.Reset();
    style.SetFrameImage(13);
    // The frame is 4 smaller than the 256 wide window, and its offset of 118 is half its height of
    // 232 plus a margin of 2. The list inside is 4 smaller again, 248 by 228. A change to one size
    // has to be carried through the others.
    GUIFrameView* listFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, layer), parts.window,
                                                    kAnchorHorzCenter, kAnchorBottom, nullptr, 0.0f, 118.0f, 252.0f,
                                                    232.0f);
    parts.list = SpawnFileList(layer, listFrame, 248.0f, 228.0f, 0.25f, 24.0f, rowHeight);
    if (rowsOnLayer && parts.list != nullptr && parts.list->GetContentView() != nullptr && g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(parts.list->GetContentView(), layer);
    return parts;
}

void DestroyFileChooser(FileChooserParts& parts)
{
    // The list sits inside the window and is not destroyed on its own. Its pointer is cleared so
    // that the wheel handler, which tests it, does not scroll a list that has gone.
    parts.list = nullptr;
    DestroyScreenObject(parts.window);
    DestroyScreenObject(parts.cover);
}

// ---- The save screens --------------------------------------------------------------------------------

GUIObject* FileSaveScreen::GetRootObject()
{
    return m_Window.frame;
}

// Null when the window was built with a wide Save button, since no Cancel is made then.
GUIObject* FileSaveScreen::GetLeaveButton()
{
    return m_Window.cancel;
}

bool FileSaveScreen::HitTest(const Vector2& point)
{
    // The cover spans the whole screen, so while the chooser is open a point beside both windows
    // still belongs to this screen. That is how a tap there can reach WindowEvent and close the
    // chooser.
    return IsDrawnAndHit(m_Window.frame, point) || IsDrawnAndHit(m_Chooser.cover, point);
}

void FileSaveScreen::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_Chooser.list != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_Chooser.list, dx, dy, 1.0f);
}

void FileSaveScreen::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    m_Press.CancelIfDragged(from, to);
}

void FileSaveScreen::OnScreenResized()
{
    FitScreenShade(m_Chooser.cover);
}

void FileSaveScreen::SetName(const char* name)
{
    // Null becomes the empty name, and a name longer than 63 characters is cut to fit m_szName.
    // The argument must not point into m_szName itself, because snprintf does not allow its source
    // and target to overlap.
    std::snprintf(m_szName, sizeof m_szName, "%s", name != nullptr ? name : "");
    if (g_pHudTemplates != nullptr && m_Window.nameBar != nullptr)
        g_pHudTemplates->SetBarButtonText(m_Window.nameBar, m_szName);
}

void FileSaveScreen::EnableSave()
{
    // An empty name is never saved: Save waits for one.
    if (m_Window.save != nullptr)
        m_Window.save->SetEnabled(m_szName[0] != '\0');
}

void FileSaveScreen::OnKeyDown(int key, int /*extra*/)
{
    // The key is taken only while a chooser is open; otherwise it is left alone here, without a
    // sound.
    if (!IsActive() || !IsChooserOpen() || g_pHudManager == nullptr ||
        !HudUseCancelKey(key))
        return;
    g_pHudManager->PlayKeySound();
    EndChoosing();
}

void FileSaveScreen::EndChoosing()
{
    // The derived screen takes its chooser down first, then the name bar is toggled back. Code
    // that closes the chooser in order to open it again calls CloseChooser alone, as WindowEvent
    // does.
    CloseChooser();
    if (g_pHudManager != nullptr)
        g_pHudManager->ToggleOnButtonBar(m_Window.nameBar);
}

bool FileSaveScreen::IsSaving()
{
    return g_pHudResourceManager != nullptr && g_pHudResourceManager->IsSavingShown();
}

bool FileSaveScreen::WindowEvent(GUIObject* object, int eventType)
{
    // Cancel is null beside a wide Save button, so the extra test keeps a null object from
    // counting as a press on it.
    const bool button = object == m_Window.nameBar || object == m_Window.edit || object == m_Window.save ||
                        (object == m_Window.cancel && object != nullptr);
    if (eventType == kGUIEventPressed) {
        if (button)
            PlayHudSound(&HudManager::PlayButtonPressSound);
        return button;
    }
    if (eventType != kGUIEventReleased)
        return false;
    if (object == m_Window.nameBar) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // Any open chooser goes before a new one is built, since OpenChooser would otherwise start
        // with the old one still standing. This also runs when none is open, so a derived
        // CloseChooser has to cope with an empty record.
        CloseChooser();
        if (HasFilesToChoose())
            OpenChooser();
        else if (g_pHudManager != nullptr)
            g_pHudManager->ShowKeyboardShort(m_pKeyboardName, m_szName);
        return true;
    }
    if (object == m_Window.edit) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        if (g_pHudManager != nullptr)
            g_pHudManager->ShowKeyboardShort(m_pKeyboardName, m_szName);
        return true;
    }
    if (object == m_Chooser.cover) {
        EndChoosing();
        return true;
    }
    return false;
}
