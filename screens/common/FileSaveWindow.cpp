// The small save windows' shared window and chooser.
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
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kEditImage = 34;   // "UI": the pencil of the keyboard button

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
    style.Reset();
    style.SetFrameImage(1);
    if (look.frameColour != nullptr)
        style.SetFrameColor(look.frameColour[0], look.frameColour[1], look.frameColour[2], look.frameColour[3]);
    parts.frame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, look.layer), nullptr,
                                        look.centred ? kAnchorHorzCenter : kAnchorRight, kAnchorVertCenter, nullptr,
                                        look.x, 0.0f, 180.0f, 88.0f);
    if (parts.frame == nullptr)
        return parts;
    if (g_pHudResourceManager != nullptr)
        parts.frame->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    parts.frame->SetCanCollide(true);
    parts.title = SpawnScreenText(look.layer, parts.frame, kAnchorLeft, kAnchorTop, 4.0f, -10.0f, 0.85f,
                                  ScreenRgba{1.0f, 1.0f, 1.0f, 0.75f}, kTextLeft, kTextVertCenter);
    if (parts.title != nullptr)
        parts.title->SetText(ScreenText(look.titleKey));
    parts.label = SpawnScreenText(look.layer, parts.frame, kAnchorLeft, kAnchorTop, 4.0f, look.labelY, look.labelScale,
                                  ScreenRgba{0.95f, 0.9f, 0.85f, 1.0f}, kTextLeft, kTextVertCenter);
    if (parts.label != nullptr) {
        char text[160];
        std::snprintf(text, sizeof text, "%s:", ScreenText(look.labelKey));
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
    parts.save = SpawnSaveButton(look.layer, parts.frame, look.saveWidth, -(look.saveWidth / 2.0f + 2.0f),
                                 ScreenText("HUD_LOADSAVE_SAVE"), Named(look.prefix, "Save").c_str());
    if (look.saveWidth < 176.0f) {
        style.Reset();
        style.SetTextButtonStyle();
        style.SetTextButtonSize(look.saveWidth, 20.0f);
        parts.cancel = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, look.layer), parts.frame,
                                              kAnchorLeft, kAnchorBottom, ScreenText("HUD_LOADSAVE_CANCEL"),
                                              Named(look.prefix, "Cancel").c_str(), look.saveWidth / 2.0f + 2.0f,
                                              13.0f);
        CentreButtonLabel(parts.cancel);
    }
    return parts;
}

FileChooserParts BuildFileChooser(int layer, float x, const char* kindKey)
{
    FileChooserParts parts;
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return parts;
    HudTemplates& style = *g_pHudTemplates;
    parts.cover = SpawnScreenShade(layer, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f});
    style.Reset();
    style.SetFrameImage(1);
    parts.window = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, layer), nullptr, kAnchorRight,
                                         kAnchorVertCenter, nullptr, x, 0.0f, 256.0f, 256.0f);
    if (parts.window == nullptr)
        return parts;
    if (GUIText* title = SpawnScreenText(layer, parts.window, kAnchorLeft, kAnchorTop, 4.0f, -8.0f, 0.85f,
                                         ScreenRgba{1.0f, 1.0f, 1.0f, 0.75f}, kTextLeft, kTextVertCenter)) {
        char text[200];
        const std::string select = ScreenText("HUD_LOADSAVE_SELECT_AN_EXISTING");
        std::snprintf(text, sizeof text, "%s %s", select.c_str(), ScreenText(kindKey));
        title->SetText(text);
    }
    style.Reset();
    style.SetFrameImage(13);
    GUIFrameView* listFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, layer), parts.window,
                                                    kAnchorHorzCenter, kAnchorBottom, nullptr, 0.0f, 118.0f, 252.0f,
                                                    232.0f);
    parts.list = SpawnFileList(layer, listFrame, 248.0f, 228.0f, 0.25f, 24.0f, kChooserRowHeight);
    if (parts.list != nullptr && parts.list->GetContentView() != nullptr && g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(parts.list->GetContentView(), layer);
    return parts;
}

void DestroyFileChooser(FileChooserParts& parts)
{
    parts.list = nullptr;
    DestroyScreenObject(parts.window);
    DestroyScreenObject(parts.cover);
}
