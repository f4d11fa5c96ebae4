// The screens' small building pieces.
#include "screens/common/ScreenParts.h"

#include <cmath>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"

// Takes the sound as a pointer to a HudManager member, so one null check serves every caller;
// without a manager the call does nothing.
void PlayHudSound(void (HudManager::*play)())
{
    if (g_pHudManager != nullptr)
        (g_pHudManager->*play)();
}

// Null without a resource manager, and the spawn helpers below pass that null on to SetTexture or
// SetFontTexture unchecked.
DataTexture* ScreenSet(int set)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(set) : nullptr;
}

GUIObject* SpawnScreenObject(int type, int layer)
{
    GUIManager* gui = GUIManager::FromEngine();
    return gui != nullptr ? gui->SpawnObject(type, layer) : nullptr;
}

// Null without an engine or when the spawn yields no view, so callers check before using it. A
// null parent is allowed (the shade and the corner touch area pass one), and a negative region
// leaves the view without a texture, showing the plain colour.
GUIView* SpawnScreenView(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width,
                         float height, const ScreenRgba& colour, bool touchable, int region)
{
    if (g_pEngine == nullptr)
        return nullptr;
    GUIView* view = GUIView::Cast(g_pEngine->SpawnGUIView(layer));
    if (view == nullptr)
        return nullptr;
    view->SetParent(parent);
    view->SetHorzAnchor(horzAnchor);
    view->SetVertAnchor(vertAnchor);
    if (region >= 0)
        view->SetTexture(ScreenSet(kHudSetUI), region, false, true);
    view->SetSize(width, height);
    view->SetPositionXY(x, y);
    view->SetColourRGBA(colour.r, colour.g, colour.b, colour.a);
    view->SetCanCollide(touchable);
    return view;
}

// The view is spawned 1 x 1 as a placeholder and then stretched to the screen. It is touchable,
// and a failed spawn passes harmlessly through FitScreenShade and comes back as null.
GUIView* SpawnScreenShade(int layer, const ScreenRgba& colour)
{
    GUIView* shade = SpawnScreenView(layer, nullptr, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 1.0f, 1.0f,
                                     colour, true);
    FitScreenShade(shade);
    return shade;
}

// Separate from the spawn so that the shade can be fitted again when the screen size changes. The
// size is the raw screen size, not divided by the GUI scale as in ScreenSizeUnits.
void FitScreenShade(GUIObject* shade)
{
    if (shade != nullptr)
        shade->SetSizeEx(HudScreenWidth(), HudScreenHeight(), false, false);
}

// Built like SpawnScreenView, with the same null results. The one charSize is used for both width
// and height, and outlined picks between two font resource sets.
GUIText* SpawnScreenText(int layer, GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y,
                         float charSize, const ScreenRgba& colour, int horzJustify, int vertJustify, bool outlined)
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
    text->SetFontTexture(ScreenSet(outlined ? kHudSetFontOutlined : kHudSetFont));
    text->SetHorzJustify(horzJustify);
    text->SetVertJustify(vertJustify);
    text->SetPremultipliedAlpha(true);
    return text;
}

void DestroyScreenGUIObject(GUIObject* object)
{
    if (g_pEngine != nullptr && object != nullptr)
        g_pEngine->DestroyGUIObject(object);
}

bool IsNamed(GUIObject* object, const char* name)
{
    return object != nullptr && name != nullptr && std::strcmp(object->GetID(), name) == 0;
}

// Walks from the object up through its parents, since a hidden or destroyed ancestor hides
// everything below it. One failing link is enough for false.
bool IsDrawn(GUIObject* object)
{
    for (GUIObject* at = object; at != nullptr; at = at->GetParent())
        if (at->IsDestroyed() || !at->GetVisible() || !at->GetCanDraw())
            return false;
    // Reached with a null object too, because the loop then never runs; null counts as not drawn.
    return object != nullptr;
}

// IsDrawn comes first because it also rules out null before the bounds are read. All four edges
// count as inside.
bool IsDrawnAndHit(GUIObject* object, const Vector2& point)
{
    if (!IsDrawn(object))
        return false;
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void ShowScreenObject(GUIObject* object, bool shown)
{
    if (object != nullptr)
        object->SetCanDraw(shown);
}

// The caller keeps aside between calls. The root's draw flag is written only when the dialog state
// changes, so a flag set elsewhere in the meantime is not overwritten on every call. Returns
// whether a dialog is open.
bool StandAsideForDialogs(GUIObject* root, bool& aside)
{
    HudLayoutManager* layouts = HudLayouts();
    const bool dialog = layouts != nullptr && layouts->IsDialogOpen();
    if (root != nullptr && dialog != aside)
        root->SetCanDraw(!dialog);
    // Updated even with a null root, so a root that appears while a dialog is already open is not
    // hidden until the state next changes.
    aside = dialog;
    return dialog;
}

// Blinks the indicator by alpha while the touch area stays shown. The caller owns phase and passes
// it back on each call, with dt and period in the same time unit.
void ShowSpeedIndicator(GUIView* indicator, GUIView* area, int speed, bool hidden, float dt, float period,
                        float& phase)
{
    constexpr int kFirstImage = 246;
    constexpr int kMaxSpeed = 3;
    if (indicator == nullptr)
        return;
    // Speeds 1 to 3 pick images 247 to 249; any other speed falls back to 246. The image is set
    // before the hidden check, so it is already right when the indicator reappears.
    indicator->SetTexture(ScreenSet(kHudSetUI), speed >= 1 && speed <= kMaxSpeed ? kFirstImage + speed : kFirstImage,
                          false, true);
    if (speed == 0 || hidden) {
        ShowScreenObject(indicator, false);
        ShowScreenObject(area, false);
        // Hiding at a running speed restarts the blink, so it returns in its visible half; at
        // speed 0 the phase is kept as it was.
        if (speed != 0)
            phase = 0.0f;
        return;
    }
    phase += dt;
    // The overshoot is dropped rather than carried into the next cycle. With a period of 1.0 the
    // indicator shows below phase 0.5 and is transparent from 0.5 to 1.0.
    if (phase > period)
        phase = 0.0f;
    ShowScreenObject(indicator, true);
    ShowScreenObject(area, true);
    indicator->SetAlpha(phase < period / 2.0f ? 1.0f : 0.0f);
}

// Bounds come in screen pixels, so the midpoint is divided by the GUI scale: x bounds of 100 and
// 300 at scale 2 give 100. A null object gives the origin, which a caller cannot tell from a real
// centre there.
Vector2 ObjectCentreUnits(GUIObject* object)
{
    if (object == nullptr)
        return Vector2{0.0f, 0.0f};
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    const float scale = HudGUIScale();
    return Vector2{(min.x + max.x) / 2.0f / scale, (min.y + max.y) / 2.0f / scale};
}

Vector2 ObjectSizeUnits(GUIObject* object)
{
    if (object == nullptr)
        return Vector2{0.0f, 0.0f};
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    const float scale = HudGUIScale();
    return Vector2{(max.x - min.x) / scale, (max.y - min.y) / scale};
}

Vector2 ScreenSizeUnits()
{
    const float scale = HudGUIScale();
    return Vector2{HudScreenWidth() / scale, HudScreenHeight() / scale};
}

// Below the limit the answer is true without touching any window; only at the limit is the manager
// asked to make room, and its answer is then the result.
bool MakeRoomForInfoWindow(HudLayoutManager& layouts)
{
    return layouts.CountClass(kLayoutClassInfo) < kHudInfoWindowLimit || layouts.MakeRoomForInfoWindow();
}

void BringWindowForward(HudLayout* window)
{
    if (window == nullptr)
        return;
    if (window->IsDockMoving()) {
        window->BringToTop();
        window->Undock();
    } else {
        window->Highlight();
    }
}

// The selector's index is used directly as the view flag number, so its entries must keep the
// order of the flags. An index outside the range, such as a negative one, changes nothing.
void ToggleChosenViewOption(GUIObject* object, const char* selector)
{
    const int option = HudLayoutManager::GetTextSelectorIndex(object, selector);
    if (option < 0 || option >= kShortcutViewOptionCount || g_pGameManager == nullptr)
        return;
    g_pGameManager->SetViewFlag(option, !g_pGameManager->GetViewFlag(option));
    // An open options window shows the same flags, so it is refreshed after the flag has changed.
    if (HudLayoutManager* layouts = HudLayouts())
        if (HudLayout* options = layouts->FindType(kLayoutOptions))
            options->RefreshState();
}

bool IsYesNoDialogOpen()
{
    return g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsTypeOpen(kLayoutDialogYesNo);
}

// Keeps to one window per type: an open one is brought forward, and a new one is created only when
// there is room. Otherwise nothing happens.
void RaiseOrOpenWindow(HudLayoutManager& layouts, int type)
{
    if (HudLayout* open = layouts.FindType(type))
        BringWindowForward(open);
    else if (MakeRoomForInfoWindow(layouts))
        layouts.Create(type, false);
}

GUIView* SpawnCornerTouchArea(int layer, float x, float y, float width, float height, const ScreenRgba& colour)
{
    GUIView* area = SpawnScreenView(layer, nullptr, kAnchorRight, kAnchorTop, x, y, width, height, colour, true);
    if (area != nullptr)
        area->SetCheckParentCollision(false);
    return area;
}

// The template style is shared, so it is reset before the sizes, images and colours are set;
// otherwise settings from the previous button would carry over.
GUIButtonFrame* SpawnToolBarBack(int layer, float width, float x)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonSize(width, 24.0f);
    style.SetTextButtonImages(51, 51, 51, 51);
    style.SetTextButtonCornerSize(10.0f, 8.0f);
    style.SetTextButtonFrameColorState4(0.75f, 0.7f, 0.65f, 1.0f);
    GUIButtonFrame* back = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, layer), nullptr, kAnchorLeft,
                                                  kAnchorBottom, "", "", x, 16.0f);
    // The button serves only as a backdrop for the tools, so it is disabled.
    if (back != nullptr)
        back->SetEnabled(false);
    return back;
}

// All four states share one glyph and differ by their back image and tint. As with the bar, the
// shared style must be reset first.
GUIButtonIcon* SpawnToolBarTool(int layer, GUIButtonFrame* bar, const char* name, int icon, const int (&backs)[4],
                                float x, float iconY)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetIconButtonSize(24.0f, 24.0f);
    style.SetIconButtonImages(icon, icon, icon, icon, backs[0], backs[1], backs[2], backs[3]);
    style.SetIconButtonBodyColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonBodyColorOff(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonBodyColorDown(0.8f, 0.8f, 0.8f, 1.0f);
    style.SetIconButtonBodyColorState4(0.8f, 0.8f, 0.8f, 1.0f);
    style.SetIconButtonGlyphColorOff(0.95f, 0.9f, 0.85f, 1.0f);
    GUIButtonIcon* tool = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, layer), bar, kAnchorLeft,
                                                 kAnchorVertCenter, name, x, 0.0f);
    if (tool != nullptr)
        if (GUIView* glyph = tool->GetIcon()) {
            // The glyph is resized after creation to 30 units, larger than the 24-unit button
            // around it, and then shifted by iconY.
            glyph->SetSize(30.0f, 30.0f);
            glyph->SetPositionXY(0.0f, iconY);
        }
    return tool;
}

void CentreButtonLabel(GUIButtonFrame* button)
{
    GUIText* label = button != nullptr ? button->GetLabel() : nullptr;
    if (label == nullptr)
        return;
    label->SetHorzJustify(kTextHorzCenter);
    label->SetPositionXY(0.0f, 0.0f);
}

// ---- The park's information windows ------------------------------------------------------------

HudWindowParts WindowPartsOf(GUIObject* const* slots)
{
    HudWindowParts parts;
    // Copies as many pointers as the parts array holds, so slots must have at least that many
    // entries, in the order of the window part indices.
    std::memcpy(parts.parts, slots, sizeof parts.parts);
    return parts;
}

bool SlotsOwn(GUIObject* const* slots, int count, const GUIObject* object)
{
    // The null test sits in the loop condition so that a null object never matches an empty slot.
    for (int i = 0; object != nullptr && i < count; ++i)
        if (slots[i] == object)
            return true;
    return false;
}

void ShowTabButtons(GUIObject* const* tabs, int count, int current)
{
    for (int i = 0; i < count; ++i) {
        // Toggle state is inverted here: the current tab gets false and the others true. An entry
        // that is null or of another type fails the cast and is skipped.
        if (auto* button = dynamic_cast<GUIButton*>(tabs[i]))
            button->SetToggleState(i != current);
        if (auto* draw = dynamic_cast<GUIButtonTarnelDraw*>(tabs[i]))
            draw->SetSelected(i == current);
    }
}

void BeginInfoWindow(HudLayout& window)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    // This class is what MakeRoomForInfoWindow counts, so a window that skips this call would not
    // count towards the limit.
    window.SetLayoutClass(kLayoutClassInfo);
}

bool WindowHit(const HudWindowParts& parts, const Vector2& point)
{
    return IsDrawnAndHit(parts.Get(kWindowTitleBar), point) || IsDrawnAndHit(parts.Get(kWindowContent), point) ||
           IsDrawnAndHit(parts.Get(kWindowCloseArea), point);
}

// The order matters: the vertical clamp corrects the position that PlaceInfoWindow gives, and the
// toolbar clamp runs last so that no later step undoes it.
void PlaceNewInfoWindow(HudLayout& window, HudWindowParts parts, bool offToolbar)
{
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->ClampWindowToScreenX(parts);
    window.PlaceInfoWindow();
    g_pHudTemplates->ClampWindowToScreenY(parts);
    if (offToolbar)
        g_pHudTemplates->ClampWindowOffToolbar(parts);
}

// Drops the objective from the end of the description when it stands there as its own sentence.
// "Welcome. Get 500 guests." with the objective "Get 500 guests" gives "Welcome."; in any other
// case the description comes back with only its trailing space trimmed.
std::string DescriptionBesideObjective(const char* description, const char* objective)
{
    constexpr const char* kSpace = " \t\n";
    std::string text = description != nullptr ? description : "";
    std::string words = objective != nullptr ? objective : "";
    // For blank text the search gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    words.erase(words.find_last_not_of(kSpace) + 1);
    words.erase(0, words.find_first_not_of(kSpace) == std::string::npos ? words.size() : words.find_first_not_of(kSpace));
    text.erase(text.find_last_not_of(kSpace) + 1);
    if (words.empty())
        return text;
    // One past the last character to compare. In the example the text has 24 characters, and
    // leaving out the full stop makes this 23.
    size_t end = text.size();
    // The sentence's own mark after the objective's words, when they have none.
    if (end > 0 && std::strchr(".!?", text[end - 1]) != nullptr && std::strchr(".!?", words.back()) == nullptr)
        --end;
    // The length test must come first, since end - words.size() is unsigned and would wrap for a
    // longer objective.
    if (end < words.size() || text.compare(end - words.size(), words.size(), words) != 0)
        return text;
    // The words are a sentence of their own: the text's start, or a space
    // after the sentence before them.
    const size_t start = end - words.size();
    const size_t before = start > 0 ? text.find_last_not_of(kSpace, start - 1) : std::string::npos;
    // Keeps the text when the match begins inside a word (no space before it) or continues a
    // sentence, as in "Please get 500 guests". A match at the very start passes, and the result is
    // then empty.
    if (start > 0 && (before == start - 1 || (before != std::string::npos && std::strchr(".!?", text[before]) == nullptr)))
        return text;
    // Erases to the end of the string, so the closing mark left out of the comparison goes too.
    text.erase(start);
    text.erase(text.find_last_not_of(kSpace) + 1);
    return text;
}

namespace {
// The object counts as under itself, so passing the box for both gives true.
bool Under(GUIObject* object, GUIObject* ancestor)
{
    for (GUIObject* up = object; up != nullptr; up = up->GetParent())
        if (up == ancestor)
            return true;
    return false;
}
} // namespace

// Does not check for null; both uses in PlaceBoxClear test the object first.
UnitBox UnitBoundsOf(GUIObject* object, float scale)
{
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    return {min.x / scale, min.y / scale, max.x / scale, max.y / scale};
}

// Moves the box to the free place nearest the screen centre. The caller keeps the returned key and
// passes it as last next time, so the search runs again only when something relevant has changed.
// Returns 0, with nothing moved, without a box or a GUI manager. Positions are offsets from the
// centre, so the box must be anchored there.
uint64_t PlaceBoxClear(GUIObject* box, const std::vector<GUIObject*>& keepClear, uint64_t last)
{
    GUIManager* gui = GUIManager::FromEngine();
    if (box == nullptr || gui == nullptr)
        return 0;
    const float scale = HudGUIScale();
    // What the box keeps clear of: the drawn buttons and the objects given.
    std::vector<UnitBox> taken;
    for (int layer = 0; layer < gui->GetLayerCount(); ++layer)
        for (int slot = 0; slot <= gui->GetHighestSlot(layer); ++slot) {
            GUIObject* other = gui->GetObjectAt(layer, slot);
            // Only buttons that can be seen and touched block a place; nearly transparent ones do
            // not. The box's own buttons are left out, since they move with it and would otherwise
            // be obstacles to it.
            if (other == nullptr || other->IsDestroyed() || dynamic_cast<GUIButton*>(other) == nullptr ||
                !other->IsTouchable() || !IsDrawn(other) || other->GetMasterAlpha() <= 0.01f || Under(other, box))
                continue;
            taken.push_back(UnitBoundsOf(other, scale));
        }
    // Unlike the buttons, these are not tested against the box, so the list must not hold the box
    // or its children.
    for (GUIObject* object : keepClear)
        if (object != nullptr && !object->IsDestroyed() && IsDrawn(object))
            taken.push_back(UnitBoundsOf(object, scale));
    const Vector2 screen = ScreenSizeUnits();
    const Vector2 half{box->GetWidth() / 2.0f, box->GetHeight() / 2.0f};
    // A key of all that the place depends on (FNV-1a over the floats).
    uint64_t key = 1469598103934665603ull;
    const auto mix = [&key](float value) {
        uint32_t bits = 0;
        // Copies the bits instead of converting the value, so even a fractional change alters the
        // key's input.
        std::memcpy(&bits, &value, sizeof bits);
        key = (key ^ bits) * 1099511628211ull;
    };
    mix(screen.x);
    mix(screen.y);
    mix(half.x);
    mix(half.y);
    for (const UnitBox& other : taken) {
        mix(other.x0);
        mix(other.y0);
        mix(other.x1);
        mix(other.y1);
    }
    // Same layout as last time: the box stays where it is, and the costly grid search is skipped.
    if (key == last)
        return key;
    // Tests the box centred at the offset from the screen centre. It must lie wholly on the
    // screen, though touching the edge is allowed, and meet none of the taken boxes; empty ones
    // are ignored.
    const auto clear = [&](float dx, float dy) {
        const UnitBox at{screen.x / 2.0f + dx - half.x, screen.y / 2.0f + dy - half.y, screen.x / 2.0f + dx + half.x,
                          screen.y / 2.0f + dy + half.y};
        if (at.x0 < 0.0f || at.y0 < 0.0f || at.x1 > screen.x || at.y1 > screen.y)
            return false;
        for (const UnitBox& other : taken)
            if (!other.Empty() && at.Meets(other))
                return false;
        return true;
    };
    // The nearest place on a grid of 4 units, a step up or down counting
    // less than one to the side, so the box keeps to the middle column.
    constexpr float kStep = 4.0f;
    float bestX = 0.0f;
    float bestY = 0.0f;
    // Negative means that no place has been found yet. If none is, bestX and bestY stay 0 and the
    // box goes to the centre, overlapping whatever is there.
    float bestCost = -1.0f;
    for (float dy = -screen.y / 2.0f; dy <= screen.y / 2.0f; dy += kStep)
        for (float dx = -screen.x / 2.0f; dx <= screen.x / 2.0f; dx += kStep) {
            // Snapping to multiples of 4 makes the exact centre a candidate. From a half height of
            // 135 the raw steps would run -135, -131 and on to -3, 1, missing 0; rounded, they run
            // -136, -132 and on to 0.
            const float snappedX = std::round(dx / kStep) * kStep;
            const float snappedY = std::round(dy / kStep) * kStep;
            // Moving 8 units up or down costs 8, and 8 units sideways costs 16.
            const float cost = std::fabs(snappedY) + 2.0f * std::fabs(snappedX);
            // The cheap cost test runs first, so the boxes are checked only for a place that would
            // win. On equal cost the earlier place stays, the one with the lower y and then the
            // lower x.
            if ((bestCost < 0.0f || cost < bestCost) && clear(snappedX, snappedY)) {
                bestCost = cost;
                bestX = snappedX;
                bestY = snappedY;
            }
        }
    box->SetPositionXY(bestX, bestY);
    return key;
}
