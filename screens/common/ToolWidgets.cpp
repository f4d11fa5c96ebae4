// The construction screens' shared widgets.
#include "screens/common/ToolWidgets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"

namespace {
// The gap in GUI units between a button's left edge and a left-justified label, used by
// ToolButtonLabel.
constexpr float kLabelInset = 4.0f;
} // namespace

GUIObject* ToolSpawn(int type, int layer)
{
    GUIManager* gui = GUIManager::FromEngine();
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

// The templates are one shared object, so what a builder sets on them stays for the next one. The
// reset clears that; a caller makes its own settings after this call and before it creates the
// widget. Null when there are no templates.
HudTemplates* ToolStyle()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->Reset();
    return g_pHudTemplates;
}

bool ToolWindowHit(GUIObject* const* slots, const Vector2& point)
{
    // ToolHit answers false for a null or undrawn part, so a window with an empty slot or a hidden
    // close area can be tested as it is.
    return ToolHit(slots[kWindowTitleBar], point) || ToolHit(slots[kWindowContent], point) ||
           ToolHit(slots[kWindowCloseArea], point);
}

bool ToolWindowOwns(GUIObject* const* slots, size_t count, const GUIObject* object)
{
    // The null test is needed because slots may hold null for parts not built; without it a null
    // object would match such an empty slot.
    return object != nullptr && std::find(slots, slots + count, object) != slots + count;
}

void ToolStripList(GUIMultiView* list, GUIObject* parent, float width, float height, bool pointer)
{
    if (list == nullptr)
        return;
    list->SetParent(parent);
    list->SetHorzAnchor(kAnchorHorzCenter);
    list->SetVertAnchor(kAnchorVertCenter);
    list->SetSize(width, height);
    list->SetPositionXY(0.0f, 0.0f);
    list->SetOrderType(kMultiViewOrderTop);
    // Alpha 0 keeps the content view from painting over what lies behind the strip.
    if (GUIContentView* inside = list->GetContentView())
        inside->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    DataTexture* sheet = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
    // The flag picks the scroll direction, bar and arrows together: vertical for the pointer,
    // horizontal for touch. Both kinds of arrows use the same sheet region, and the sheet is null
    // without a resource manager.
    if (pointer) {
        list->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -3.0f);
        list->AddVertScrollArrows(sheet, 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, 0.0f);
    } else {
        list->AddHorzScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorBottom, 4.0f, 2.0f);
        list->AddHorzScrollArrows(sheet, 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, 0.0f);
    }
}

// Builds from the outside in: icon, frame, then the button as the frame's child. It stops at the
// first piece that cannot be made, so a caller may get neither, the frame alone or both, and must
// test the button even when the frame exists.
ToolStripEntry ToolStripEntryMake(int layer, GUIObject* content, const char* prefix, int index, int frameImage,
                                  float x, float y, float width, float height, GameIcon& icon,
                                  const ImageSet& images)
{
    // The caller's icon is cleared before the images are set, so nothing of an earlier entry
    // remains in it. The button is given its address further down, so the icon must stay in place
    // for as long as the button shows it.
    icon = GameIcon{};
    icon.set = images;
    ToolStripEntry made{nullptr, nullptr};
    HudTemplates* style = ToolStyle();
    if (style == nullptr)
        return made;
    // Holds 47 characters and the terminator; a longer name is cut. With index 12, "Frame12" takes
    // 7 and leaves 40 for the prefix. The prefix "Ride" and index 3 give "RideFrame3", and later
    // "RideItem3" from the same buffer.
    char name[48];
    std::snprintf(name, sizeof name, "%sFrame%d", prefix, index);
    // Has to follow ToolStyle, whose reset would undo it, and come before CreateFrameView, which
    // builds from the template.
    style->SetFrameImage(frameImage);
    made.frame = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, layer), content, kAnchorLeft, kAnchorTop, name, x,
                                        y, width, height);
    if (made.frame == nullptr)
        return made;
    made.frame->SetCanCollide(true);
    made.button = GUIButtonTarnelDraw::Cast(ToolSpawn(kGUITypeButtonTarnelDraw, layer));
    if (made.button == nullptr)
        return made;
    std::snprintf(name, sizeof name, "%sItem%d", prefix, index);
    made.button->SetParent(made.frame);
    made.button->SetHorzAnchor(kAnchorHorzCenter);
    made.button->SetVertAnchor(kAnchorVertCenter);
    made.button->SetID(name);
    DataTexture* sheet = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    made.button->SetStateLook(kButtonNormal, sheet, 12, false, kWhite);
    made.button->SetStateLook(kButtonOff, sheet, 13, false, kWhite);
    made.button->SetImageList(&icon, false);
    if (g_pHudResourceManager != nullptr)
        made.button->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    return made;
}

// The order matters. The slots are read only before endTool, because the window goes with its tool
// and its objects may be gone afterwards. Docking comes last because ToolDockInfoWindows looks at
// the tool mode that endTool leaves. endTool is called untested, so it must not be null;
// ToolEndRide and its kin have the fitting signature.
bool ToolWindowCancel(GUIObject* const* slots, void (*endTool)())
{
    ToolEnable(slots[kWindowClose], false);
    endTool();
    ToolDockInfoWindows();
    return true;
}

ToolFace ToolFaceOnBacking(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float faceY,
                           int backRegion, const char* name, const GameIcon* icon)
{
    ToolFace made{GUIView::Cast(ToolSpawn(kGUITypeView, layer)), nullptr};
    // The face needs the backing as its parent, so without a backing nothing more is built. If
    // only the face fails, the backing is still returned and remains the caller's to destroy.
    if (made.backing == nullptr)
        return made;
    DataTexture* sheet = g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetUI) : nullptr;
    made.backing->SetParent(parent);
    made.backing->SetHorzAnchor(horzAnchor);
    made.backing->SetVertAnchor(vertAnchor);
    made.backing->SetTexture(sheet, backRegion, false, true);
    made.backing->SetSize(28.0f, 24.0f);
    made.backing->SetPositionXY(x, y);
    if (g_pHudResourceManager != nullptr)
        made.backing->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    made.face = GUIButtonTarnelDraw::Cast(ToolSpawn(kGUITypeButtonTarnelDraw, layer));
    if (made.face == nullptr)
        return made;
    // The face hangs on the backing's centre, so moving or hiding the backing takes the face
    // along, and faceY shifts the face without touching the backing.
    GUIButtonTarnelDraw& face = *made.face;
    face.SetParent(made.backing);
    face.SetHorzAnchor(kAnchorHorzCenter);
    face.SetVertAnchor(kAnchorVertCenter);
    face.SetSize(20.0f, 20.0f);
    face.SetPositionXY(0.0f, faceY);
    static constexpr float kClear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr float kGrey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The looks carry no texture and region -1, so a state changes only the colour; the picture
    // comes from the icon's image list.
    face.SetStateLook(kButtonNormal, nullptr, -1, false, kClear);
    face.SetStateLook(kButtonDisabled, nullptr, -1, false, kGrey);
    face.SetStateLook(kButtonDown, nullptr, -1, false, kWhite);
    face.SetID(name);
    face.SetHasToolTip(true);
    face.SetImageList(icon, true);
    face.SetImageIndex(0);
    if (g_pHudResourceManager != nullptr)
        face.SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    return made;
}

const ToolRgba& ToolCostColour()
{
    return HudPointerInterface() ? kFigureOnBody : kToolBlack;
}

GUIButtonIcon* ToolIconButton(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, const char* name, float x,
                              float y, int icon, const ToolBack& back, bool toggle)
{
    // The engine spawns the button and the templates dress it, so both must exist before anything
    // is set.
    if (g_pEngine == nullptr || g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    // The template is not reset here, unlike in ToolStyle: colours a caller set beforehand apply
    // to this button. The images set here also stay in the shared template until something sets or
    // resets them. The icon is repeated for all four states, so only the backs differ between
    // them.
    style.SetIconButtonImages(icon, icon, icon, icon, back.normal, back.down, back.disabled, back.off);
    GUIButtonIcon* button =
        style.CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), parent, horzAnchor, vertAnchor, name, x, y);
    if (button != nullptr && toggle)
        button->SetCanToggle(true);
    return button;
}

GUIText* ToolTextObject(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y,
                        float charSize, const ToolRgba& colour, int horzJustify, int vertJustify)
{
    if (g_pEngine == nullptr)
        return nullptr;
    GUIText* text = GUIText::Cast(g_pEngine->SpawnGUIText(layer));
    if (text == nullptr)
        return nullptr;
    text->SetParent(parent);
    text->SetHorzAnchor(horzAnchor);
    text->SetVertAnchor(vertAnchor);
    text->SetPositionXY(x, y);
    text->SetCharSize(charSize, charSize);
    text->SetTextColor(colour.Data());
    // Without a resource manager the text is still built, with a null font texture.
    text->SetFontTexture(g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(kHudSetFont)
                                                           : nullptr);
    text->SetHorzJustify(horzJustify);
    text->SetVertJustify(vertJustify);
    text->SetPremultipliedAlpha(true);
    // The text starts empty; callers fill it afterwards.
    text->SetText("");
    return text;
}

namespace {
// Three button classes carry a label, and each is tried in turn. Any other object gives null, and
// so does a null button, because dynamic_cast passes null through. The label functions below
// therefore need no null test of their own on the button.
GUIText* LabelOf(GUIObject* button)
{
    if (GUIButtonFrame* frame = dynamic_cast<GUIButtonFrame*>(button))
        return frame->GetLabel();
    if (GUIButtonIcon* icon = dynamic_cast<GUIButtonIcon*>(button))
        return icon->GetLabel();
    if (GUIButtonBar* bar = dynamic_cast<GUIButtonBar*>(button))
        return bar->GetLabel();
    return nullptr;
}
} // namespace

void ToolButtonLabel(GUIObject* button, const char* text, bool left)
{
    GUIText* label = LabelOf(button);
    if (label == nullptr)
        return;
    label->SetText(text != nullptr ? text : "");
    Vector2 at{0.0f, 0.0f};
    // Only the height is kept from the old position; x is worked out anew below for either
    // placing.
    label->GetPosition(at);
    // Both placings measure from the button's middle, whatever anchor the
    // label was built with.
    label->SetHorzAnchor(kAnchorHorzCenter);
    if (left) {
        label->SetHorzJustify(kTextLeft);
        // Half the width back from the middle is the left edge: a button 80 wide puts the label at
        // -40 + 4 = -36. The width is read now, so a button resized later needs its label set
        // again.
        label->SetPositionXY(-button->GetWidth() / 2.0f + kLabelInset, at.y);
    } else {
        label->SetHorzJustify(kTextHorzCenter);
        label->SetPositionXY(0.0f, at.y);
    }
}

void ToolPricedLabel(GUIObject* button, const char* key, bool withPrice)
{
    char text[kToolTextSize];
    // One flag chooses both the colon and the side: "Build" becomes "Build:" at the left, leaving
    // room for the price, or stays "Build" in the centre. The price itself is not written here.
    std::snprintf(text, sizeof text, withPrice ? "%s:" : "%s", HudText(key));
    ToolButtonLabel(button, text, withPrice);
}

const char* ToolButtonLabelText(GUIObject* button)
{
    GUIText* label = LabelOf(button);
    return label != nullptr ? label->GetText() : "";
}

void ToolShow(GUIObject* object, bool shown)
{
    // Compares the object's own flag, not whether it is visible on screen. A child of a hidden
    // parent can be set to shown and appears once the parent does.
    if (object != nullptr && object->GetCanDraw() != shown)
        object->SetCanDraw(shown);
}

bool ToolShown(GUIObject* object)
{
    if (object == nullptr)
        return false;
    // Walks from the object up to the root; one undrawn ancestor is enough for false, even when
    // the object's own flag is on.
    for (GUIObject* at = object; at != nullptr; at = at->GetParent())
        if (!at->GetCanDraw())
            return false;
    return true;
}

void ToolEnable(GUIObject* button, bool enabled)
{
    // The cast lets a caller pass any slot of a window: null and objects that are not buttons are
    // passed over. ToolEnabled and the toggle functions work the same way and read such objects as
    // false.
    if (GUIButton* b = dynamic_cast<GUIButton*>(button))
        b->SetEnabled(enabled);
}

bool ToolEnabled(GUIObject* button)
{
    GUIButton* b = dynamic_cast<GUIButton*>(button);
    return b != nullptr && b->IsEnabled();
}

void ToolToggle(GUIObject* button, bool on)
{
    if (GUIButton* b = dynamic_cast<GUIButton*>(button))
        b->SetToggleState(on);
}

bool ToolToggleOn(GUIObject* button)
{
    GUIButton* b = dynamic_cast<GUIButton*>(button);
    return b != nullptr && b->GetToggleState();
}

void ToolPlace(GUIObject* object, float x, float y)
{
    if (object != nullptr)
        object->SetPositionXY(x, y);
}

void ToolSetIcon(GUIObject* button, int icon)
{
    GUIButtonIcon* iconButton = dynamic_cast<GUIButtonIcon*>(button);
    if (iconButton == nullptr)
        return;
    // Every state's look is changed, so the icon does not revert when the button is pressed or
    // disabled. States without a look are skipped.
    for (int state = 0; state < kButtonStateCount; ++state)
        if (GUIButtonStateLook* look = iconButton->GetLook(state))
            look->region = icon;
    // The looks were edited in place, so the current state is shown again to bring the new icon up
    // at once; a negative state is not passed on.
    if (iconButton->GetState() >= 0)
        iconButton->ShowState(iconButton->GetState());
}

Vector2 ToolPosition(GUIObject* object)
{
    // A null object gives (0, 0), which a caller cannot tell from an object really placed there.
    Vector2 at{0.0f, 0.0f};
    if (object != nullptr)
        object->GetPosition(at);
    return at;
}

bool ToolHit(GUIObject* object, const Vector2& point)
{
    // Being drawn is tested first, parents included, so a button on a hidden panel takes no touch
    // although its bounds still contain the point.
    return ToolShown(object) && object->IsPointInside(point);
}

bool ToolNamed(GUIObject* object, const char* name)
{
    // An exact, case-sensitive match of the whole name; a null object or a null name matches
    // nothing.
    return object != nullptr && name != nullptr && std::strcmp(object->GetID(), name) == 0;
}

void ToolDestroy(GUIObject*& object)
{
    if (object != nullptr && g_pEngine != nullptr)
        g_pEngine->DestroyGUIObject(object);
    // Cleared even without an engine, so a second call does nothing. Only this one pointer is
    // cleared: other copies, and pointers to the object's children, are left dangling and must be
    // cleared by their holders.
    object = nullptr;
}
