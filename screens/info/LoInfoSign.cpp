// The sign and banner windows.
#include "screens/info/LoInfoSign.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ControlNames.h"
#include "screens/info/ParkWindowParts.h"

namespace {
// Sizes are in layout units: the 124 by 96 view sits centred in the content of a 128 by 120
// window, leaving room around it for the frame and title.
constexpr float kWidth = 128.0f;
constexpr float kHeight = 120.0f;
constexpr float kViewWidth = 124.0f;
constexpr float kViewHeight = 96.0f;
// In an object's record this value means the object has no such colour. The shown colours start
// out at the same number.
constexpr int kNoColour = 255;
constexpr int kNameLength = 32;
constexpr float kColumnX = -14.0f;
// Distance from one button of the right-hand column to the next. A banner with both colours gets
// buttons at -14, -38, -62 and -86; a sign with one colour has its delete button at -38.
constexpr float kColumnStep = 24.0f;
constexpr float kBackTint[4] = {0.75f, 0.7f, 0.65f, 1.0f};
constexpr float kPressedTint[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kOffBack[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// What tells the two windows apart.
struct SignKind {
    const char* titleKey;
    // Both this and the selector formats take exactly one unsigned long long, the window's owner
    // data, so any new format must keep that single %llX.
    const char* keyboardFormat;
    // Indexed by SignColour, as the chip images are, so the order here must follow that enum.
    const char* selectorFormats[2];   // main colour, text colour
    int chipImages[2];
    // When false, both buttons draw their chip from the remap colours, which is the case for a
    // sign's second colour.
    bool textColourSelector;          // the text colour picks from the text colours
};
constexpr SignKind kSign = {"HUD_SIGN_SIGN", "InfoSignText%llX", {"InfoSignSelector1%llX", "InfoSignSelector2%llX"},
                            {204, 204}, false};
constexpr SignKind kBanner = {"HUD_SIGN_BANNER", "InfoBannerText%llX",
                              {"InfoBannerSelector%llX", "InfoBannerTextSelector%llX"}, {204, 244}, true};
} // namespace

// The record is read before Build, because Build decides from it which buttons to make and what
// they show. With a null pick the thing, position and owner keep their defaults and the window is
// still built. The calls made from here resolve to this class, not to a class derived from it.
LoSignWindow::LoSignWindow(const PickResult* pick, bool banner) : m_bBanner(banner)
{
    BeginInfoWindow(*this);
    uint64_t owner = 0;
    if (pick != nullptr) {
        m_Thing = FacadeThingFromPick(*pick);
        // Passing through uint32_t keeps the upper half of the owner zero: a code of -1 becomes
        // FFFFFFFF, not sixteen Fs. The selector and keyboard names print this number.
        owner = static_cast<uint32_t>(pick->subjectCode);
        m_aiPosition[0] = pick->x;
        m_aiPosition[1] = pick->y;
        m_aiPosition[2] = pick->z;
    }
    SetOwnerData(owner);
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    // Cuts a longer name to 63 characters plus the terminator. This copy feeds both the title and
    // the keyboard's starting text.
    std::snprintf(m_szText, sizeof m_szText, "%s", m_Info.name);
    // The tile is taken once, here, and not updated later; StillOurs compares every fresh record
    // with it.
    m_auTile[0] = m_Info.sign.tileX;
    m_auTile[1] = m_Info.sign.tileY;
    Build();
    PlaceNewInfoWindow(*this, m_Parts, true);
}

LoSignWindow::~LoSignWindow()
{
    // A virtual call in a destructor runs this class's own version, so the widgets go while the
    // window's members still exist.
    DestroyObjects();
}

void LoSignWindow::Build()
{
    // Leaving early here, or when the frame can't be made, keeps the widget pointers null, which
    // is why the other methods test them before use.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_iLayer = RegisterAsWindow();
    if (style.CreateWindowFrame(m_Parts, m_iLayer, kPlaceAtTouch, false, false, true, false, kWidth, kHeight) ==
        nullptr)
        return;
    if (GUIText* title = GUIText::Cast(m_Parts.Get(kWindowTitleText)))
        title->SetAutoScale(false, 1.0f);
    // The pointer interface takes title presses on the bar, the touch interface on the title view.
    // OnGUIEvent makes the same choice, and the two must agree or a tap on the title will not be
    // recognised.
    GUIObject* titlePart = HudPointerInterface() ? m_Parts.Get(kWindowTitleBar) : m_Parts.Get(kWindowTitleView);
    if (titlePart != nullptr) {
        titlePart->SetID(kNameDragLayoutTitleName);
        titlePart->SetHasToolTip(true);
    }
    GUIObject* body = m_Parts.Get(kWindowContent);
    m_pMiniView = GUIMiniView::Cast(SpawnScreenObject(kGUITypeMiniView, m_iLayer));
    if (m_pMiniView != nullptr) {
        m_pMiniView->SetParent(body);
        m_pMiniView->SetCanCollide(true);
        m_pMiniView->SetHorzAnchor(kAnchorHorzCenter);
        m_pMiniView->SetVertAnchor(kAnchorVertCenter);
        m_pMiniView->SetSize(kViewWidth, kViewHeight);
        m_pMiniView->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        m_pMiniView->Setup(m_aiPosition[0], m_aiPosition[1], m_aiPosition[2], 0);
        if (g_pGameManager != nullptr)
            g_pGameManager->ResetPreviewViewportZoom(m_pMiniView->GetDrawView());
    }
    style.Reset();
    GUIFrameView* frame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), body,
                                                kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, kViewWidth,
                                                kViewHeight);
    m_pMiniFrame = frame;
    if (frame != nullptr) {
        frame->SetFrameCornerSize(16.0f, 16.0f);
        frame->SetFrameTexture(ScreenSet(kHudSetUI), 193);
        frame->SetFrameColor(1.0f, 1.0f, 1.0f, 0.0f);
        frame->SetColourRGBA(1.0f, 1.0f, 1.0f, 0.0f);
        // The frame lies over the same area as the live view, so it must not take the touches
        // meant for the view.
        frame->SetCanCollide(false);
    }
    // The buttons stand in a column down the right edge; one not made takes no place.
    m_aiShown[kSignMainColour] = m_Info.sign.colour;
    // Both shown colours must be set before the loop below, which reads them to decide whether a
    // button is made. The second slot holds a different record field for a banner than for a sign.
    m_aiShown[kSignTextColour] = m_bBanner ? m_Info.sign.textColour : m_Info.sign.colour2;
    // A banner puts its text colour at the top of the column, a sign its main colour.
    const int order[2] = {m_bBanner ? kSignTextColour : kSignMainColour,
                          m_bBanner ? kSignMainColour : kSignTextColour};
    float y = -14.0f;
    const char* names[2] = {kNameSignInfoMainColor, kNameSignInfoTextColor};
    for (int which : order) {
        // A banner always has its text colour; the others only where the object has the colour.
        const bool made = (m_bBanner && which == kSignTextColour) || m_aiShown[which] != kNoColour;
        if (!made)
            continue;
        style.Reset();
        m_apColour[which] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), body,
                                                   kAnchorRight, kAnchorTop, names[which], kColumnX, y);
        if (m_apColour[which] != nullptr) {
            m_apColour[which]->SetCanToggle(true);
            m_apColour[which]->SetHasToolTip(true);
            StyleColourButton(which, m_aiShown[which]);
        }
        y -= kColumnStep;
    }
    if (m_bBanner) {
        style.Reset();
        style.SetIconButtonImages(80, 80, 80, 80, 1, 2, 1, 124);
        style.SetIconButtonBodyColorOff(kOffBack[0], kOffBack[1], kOffBack[2], kOffBack[3]);
        m_pNoEntry = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), body, kAnchorRight,
                                            kAnchorTop, kNameBannerInfoNoEntry, kColumnX, y);
        if (m_pNoEntry != nullptr) {
            m_pNoEntry->SetCanToggle(true);
            // The toggle is the inverse of the record's field: noEntry 0 gives a button that is
            // on, any other value one that is off.
            m_pNoEntry->SetToggleState(m_Info.sign.noEntry == 0);
        }
        y -= kColumnStep;
    }
    style.Reset();
    style.SetIconButtonImages(69, 69, 69, 69, 1, 2, 1, 2);
    m_pDelete = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), body, kAnchorRight,
                                       kAnchorTop, m_bBanner ? kNameBannerInfoDelete : kNameSignInfoDelete, kColumnX, y);
    // Hides the text colour button straight away if the banner opens as no-entry. It has to follow
    // the making of the no-entry button, whose state TextEditable reads.
    if (m_bBanner)
        Update(0.0f);
    SetTitle();
}

// A sign's text can always be edited. A banner's can while its no-entry button is on, or if that
// button was not made.
bool LoSignWindow::TextEditable() const
{
    return !m_bBanner || m_pNoEntry == nullptr || m_pNoEntry->GetToggleState();
}

// Gives, for a prefix of Sign and a text of Hello, the title Sign: 'Hello'; a no-entry banner
// shows a fixed phrase without quotes. The longest quoted title is 127 + 3 + 63 + 1 = 194
// characters, which fits the buffer. It reads the no-entry toggle and m_szText, so call it after
// either changes.
void LoSignWindow::SetTitle()
{
    const SignKind& kind = m_bBanner ? kBanner : kSign;
    char prefix[128];
    char title[256];
    // The prefix is copied out before the second HudText call below, so the result does not depend
    // on whether HudText reuses its buffer.
    std::snprintf(prefix, sizeof prefix, "%s", HudText(kind.titleKey));
    if (TextEditable())
        std::snprintf(title, sizeof title, "%s: '%s'", prefix, m_szText);
    else
        std::snprintf(title, sizeof title, "%s: %s", prefix, HudText("HUD_SIGN_BANNER_NOENTRY"));
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitTitleText(title, m_Parts.Get(kWindowTitleText), kWidth);
}

const char* LoSignWindow::GetTitle() const
{
    GUIText* title = GUIText::Cast(m_Parts.Get(kWindowTitleText));
    return title != nullptr ? title->GetText() : "";
}

// A colour button shows a chip of its colour on the plain back; pressed, a darker back.
void LoSignWindow::StyleColourButton(int which, int colour)
{
    GUIButtonIcon* button = m_apColour[which];
    if (button == nullptr)
        return;
    const SignKind& kind = m_bBanner ? kBanner : kSign;
    float rgba[4];
    // Only a banner's text colour is an index into the text colours; the same number looked up in
    // the remap colours would be a different colour.
    if (kind.textColourSelector && which == kSignTextColour)
        GetTextColourRgba(colour, rgba);
    else
        GetRemapColourRgba(colour, rgba);
    DataTexture* sheet = ScreenSet(kHudSetUI);
    const int chip = kind.chipImages[which];
    const struct {
        int state;
        int back;
        const float* tint;
    } looks[4] = {{kButtonNormal, 1, kBackTint}, {kButtonOff, 124, kBackTint}, {kButtonDisabled, 124, kBackTint},
                  {kButtonDown, 2, kPressedTint}};
    // Each state keeps the same chip in the same colour, and only the back image and its tint
    // vary. The pointer to rgba is to a local array filled just above.
    for (const auto& look : looks)
        button->SetStateLook(look.state, sheet, chip, false, rgba, kWhite, nullptr, sheet, look.back, false, look.tint);
    // Leaves the button toggled on after every restyle, so restyling also undoes a toggle made by
    // opening a selector.
    button->SetToggleState(true);
}

// Builds the name that ties a selector to this window and button: owner 1A hex on a sign's main
// colour gives InfoSignSelector11A. OpenSelector hands the name out and OnGUIEvent rebuilds it to
// recognise a choice, so both must use this method.
void LoSignWindow::SelectorName(int which, char* buffer, size_t capacity) const
{
    const SignKind& kind = m_bBanner ? kBanner : kSign;
    std::snprintf(buffer, capacity, kind.selectorFormats[which], static_cast<unsigned long long>(GetOwnerData()));
}

// Works like SelectorName, for the keyboard: a banner with owner 1A hex gives InfoBannerText1A.
// OnTextEntered accepts only text that comes back under this name.
void LoSignWindow::KeyboardName(char* buffer, size_t capacity) const
{
    const SignKind& kind = m_bBanner ? kBanner : kSign;
    std::snprintf(buffer, capacity, kind.keyboardFormat, static_cast<unsigned long long>(GetOwnerData()));
}

// A hold of 1 comes from a press on the pointer interface, 0 from a release on the touch
// interface.
void LoSignWindow::OpenSelector(int which, int hold)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (layouts == nullptr || m_apColour[which] == nullptr)
        return;
    char name[64];
    SelectorName(which, name, sizeof name);
    // A banner's text colour button exists even when its colour is 255, so that value is replaced
    // by 0 to give the selector a usable starting choice.
    const int current = m_aiShown[which] == kNoColour ? 0 : m_aiShown[which];
    if (m_bBanner && which == kSignTextColour)
        layouts->OpenColourSelectorWide(m_apColour[which], name, current, hold);
    else
        layouts->OpenColourSelector(m_apColour[which], name, current, hold);
}

// The thing is gone when its record no longer names it, or names another
// tile (its banner record was freed and taken by a new one).
bool LoSignWindow::StillOurs()
{
    if (g_pGameManager == nullptr)
        return false;
    // A separate record is filled so that the check leaves m_Info as it was, whatever the answer.
    ObjectInfoRecord check;
    g_pGameManager->GetObjectInfo(m_Thing, &check, -1);
    const uint8_t kind = m_bBanner ? kThingBanner : kThingSign;
    // The kind alone is not enough, since another sign or banner could now be found under the same
    // thing; the tile tells them apart.
    return check.kind == kind && check.sign.tileX == m_auTile[0] && check.sign.tileY == m_auTile[1];
}

// Takes over the record a game command returns. A null record leaves the old info and text in
// place, so the callers can pass a command's result straight in.
void LoSignWindow::TakeRecord(const ObjectInfoRecord* record)
{
    if (record == nullptr)
        return;
    m_Info = *record;
    std::snprintf(m_szText, sizeof m_szText, "%s", m_Info.name);
}

void LoSignWindow::SetColour(int which, int colour)
{
    // The check comes before the command, so that a colour picked late is not applied to another
    // object that has taken this one's place.
    if (g_pGameManager == nullptr || !StillOurs()) {
        CloseNow();
        return;
    }
    const auto value = static_cast<uint8_t>(colour);
    // Signs and banners have separate commands, and each returns the record that TakeRecord
    // copies.
    if (m_bBanner)
        TakeRecord(which == kSignMainColour ? g_pGameManager->SetBannerColour(m_Thing, value)
                                            : g_pGameManager->SetBannerTextColour(m_Thing, value));
    else
        TakeRecord(which == kSignMainColour ? g_pGameManager->SetSignColour1(m_Thing, value)
                                            : g_pGameManager->SetSignColour2(m_Thing, value));
    // The shown colour is the one picked, not one read back from the record. If the two differ,
    // the next Refresh puts the button right.
    m_aiShown[which] = colour;
    StyleColourButton(which, colour);
    SetTitle();
}

void LoSignWindow::Delete()
{
    if (g_pGameManager == nullptr)
        return;
    // A null result leaves the window open and shows nothing.
    const ObjectCommandResult* result = g_pGameManager->RunObjectCommand(m_Thing, 0);
    if (result == nullptr)
        return;
    // A negative status means the command was refused: the player gets the reason in a dialog and
    // the window stays open, as the thing still stands.
    if (result->status < 0) {
        char text[kToolTextSize + 64];
        GetGameErrorText(text, sizeof text, result->errorCode, result->errorText);
        g_pHudManager->ShowDialog(text);
        return;
    }
    ToolShowFloatingCost(result->cost, result->x, result->y, result->z);
    // The thing is gone: its window goes with it.
    CloseNow();
}

// Returns the button's SignColour index, or -1 for any other object. A button that was not made is
// passed over, so a null object can't match its empty slot.
int LoSignWindow::ColourButtonOf(GUIObject* object) const
{
    for (int which = 0; which < 2; ++which)
        if (m_apColour[which] != nullptr && object == m_apColour[which])
            return which;
    return -1;
}

// The child pointers are only cleared, not destroyed one by one, because they go with the window.
// Resetting m_Parts afterwards keeps later lookups from finding destroyed objects.
void LoSignWindow::DestroyObjects()
{
    m_pMiniView = nullptr;
    m_pMiniFrame = nullptr;
    m_apColour[0] = m_apColour[1] = nullptr;
    m_pNoEntry = m_pDelete = nullptr;
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);   // the window and all in it
    m_Parts = HudWindowParts{};
}

bool LoSignWindow::Update(float dt)
{
    // A true result from the base means the window has closed, so nothing below may touch its
    // widgets.
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    // Runs on every update from the press that opened a selector until the touch ends, when
    // OnTouchEnded sets the index back to -1.
    if (m_iOpenSelector >= 0 && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffIconButton(m_apColour[m_iOpenSelector]);
    if (m_bBanner)
        ShowScreenObject(m_apColour[kSignTextColour], TextEditable());
    return closed;
}

void LoSignWindow::Refresh()
{
    if (g_pGameManager == nullptr)
        return;
    // The check precedes the reading of the record, so m_Info is never filled here from an object
    // that replaced this one.
    if (!StillOurs()) {
        CloseNow();
        return;
    }
    g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    const int now[2] = {m_Info.sign.colour, m_bBanner ? m_Info.sign.textColour : m_Info.sign.colour2};
    // Only a button whose colour changed is restyled. Restyling also switches the toggle on, so
    // doing it each time would disturb buttons that need no change.
    for (int which = 0; which < 2; ++which)
        if (now[which] != m_aiShown[which] && m_apColour[which] != nullptr) {
            m_aiShown[which] = now[which];
            StyleColourButton(which, now[which]);
        }
}

bool LoSignWindow::HitTestMiniView(const Vector2& point)
{
    if (m_pMiniView == nullptr || !IsDrawnAndHit(m_pMiniView, point))
        return false;
    // The buttons stand over the view, so a point on one of them belongs to the button and not to
    // the view. The casts give the list a single element type.
    for (GUIObject* button : {static_cast<GUIObject*>(m_apColour[0]), static_cast<GUIObject*>(m_apColour[1]),
                              static_cast<GUIObject*>(m_pNoEntry), static_cast<GUIObject*>(m_pDelete)})
        if (IsDrawnAndHit(button, point))
            return false;
    return true;
}

GUIObject* LoSignWindow::GetMiniView()
{
    return m_pMiniView;
}

bool LoSignWindow::OwnsObject(GUIObject* object)
{
    // Covers two cases at once: null is not owned, and anything found in the window parts is.
    if (object == nullptr || PartsOwn(m_Parts, object))
        return object != nullptr;
    const GUIObject* own[] = {m_pMiniView, m_pMiniFrame, m_apColour[0], m_apColour[1], m_pNoEntry, m_pDelete};
    // The object can't be null by now, so the empty slots of buttons that were not made never
    // match.
    return std::find(std::begin(own), std::end(own), object) != std::end(own);
}

void LoSignWindow::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    // The view and its frame are set back to the same fixed size after the window is fitted, so
    // that the border stays on the edge of the view.
    g_pHudTemplates->FitWindowToScreenAlt(m_Parts);
    if (m_pMiniView != nullptr) {
        m_pMiniView->SetSize(kViewWidth, kViewHeight);
        m_pMiniView->Resize();
    }
    if (m_pMiniFrame != nullptr)
        m_pMiniFrame->SetSize(kViewWidth, kViewHeight);
}

// A press on the title counts as a tap until the finger or pointer moves too far; from then on it
// is a drag and must not open the keyboard on release.
void LoSignWindow::OnTouchMoved(int, const Vector2& from, const Vector2& to)
{
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        m_bTap = false;
}

void LoSignWindow::OnTouchEnded(int, const Vector2& position)
{
    GUIObject* bar = m_Parts.Get(kWindowTitleBar);
    // Lifting away from the title bar cancels the tap too, even if the movement was short.
    if (bar == nullptr || !IsDrawnAndHit(bar, position))
        m_bTap = false;
    m_iOpenSelector = -1;
}

void LoSignWindow::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr)
        return;
    char own[64];
    KeyboardName(own, sizeof own);
    // The name carries the owner code, so text typed for another window is ignored here.
    if (std::strcmp(name, own) != 0)
        return;
    if (!StillOurs()) {
        CloseNow();
        return;
    }
    // The new text is taken from the returned record and not from the typed string, so the title
    // shows the name the game holds. With a null result the old name stays.
    TakeRecord(m_bBanner ? g_pGameManager->RenameBanner(m_Thing, text) : g_pGameManager->RenameSign(m_Thing, text));
    SetTitle();
}

void LoSignWindow::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    // The close button gets the first look at the event; both Close and Handled end the handling
    // here.
    switch (CloseButtonEvent(m_Parts, object, eventType)) {
    case CloseEvent::Close: CloseNow(); return;
    case CloseEvent::Handled: return;
    case CloseEvent::None: break;
    }
    GUIObject* title = HudPointerInterface() ? m_Parts.Get(kWindowTitleBar) : m_Parts.Get(kWindowTitleView);
    const int colour = ColourButtonOf(object);
    if (eventType == kGUIEventPressed) {
        if (object == title) {
            m_bTap = true;
        } else if (colour >= 0 || object == m_pNoEntry || object == m_pDelete) {
            g_pHudManager->PlayButtonPressSound();
            // With a pointer the selector opens on the press and is closed again on the release,
            // so the choice is made while holding. On touch the press only plays the sound, and
            // the release opens the selector.
            if (colour >= 0 && HudPointerInterface()) {
                m_iOpenSelector = colour;
                OpenSelector(colour, 1);
            }
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == title) {
        // The keyboard opens only for a press that stayed a tap, and not for a banner showing
        // no-entry, which has no text to edit. It starts from the current text, with 32 passed as
        // the length.
        if (m_bTap && TextEditable()) {
            g_pHudManager->PlayButtonReleaseSound();
            char name[64];
            KeyboardName(name, sizeof name);
            g_pHudManager->ShowKeyboard(name, m_szText, kNameLength);
        }
        m_bTap = false;
    } else if (colour >= 0) {
        g_pHudManager->PlayButtonReleaseSound();
        if (HudPointerInterface()) {
            if (HudLayoutManager* layouts = g_pHudManager->GetLayoutManager())
                layouts->CloseColourSelector();
        } else {
            OpenSelector(colour, 0);
        }
    } else if (object == m_pNoEntry) {
        g_pHudManager->PlayButtonReleaseSound();
        if (!StillOurs()) {
            CloseNow();
            return;
        }
        // The toggle has flipped already: on shows the text, off the no-entry sign.
        TakeRecord(g_pGameManager->SetBannerNoEntry(m_Thing, !m_pNoEntry->GetToggleState()));
        // Shows or hides the text colour button at once instead of at the next update. The title
        // follows, as it swaps between the text and the no-entry phrase.
        Update(0.0f);
        SetTitle();
    } else if (object == m_pDelete) {
        g_pHudManager->PlayButtonReleaseSound();
        Delete();
    } else if (object == m_pMiniView && m_pMiniView != nullptr) {
        HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
        // Opens the info window of whatever lies under the last touch in this small view, unless
        // window input is blocked.
        if (m_pMiniView->IsActive() && layouts != nullptr && !layouts->GetWindowInputBlocked())
            g_pHudManager->OpenInfoWindowAtPoint(g_pHudManager->GetLastTouchPosition(), m_pMiniView->GetDrawView());
    } else {
        // Any other object may belong to a colour selector, so it is tried against both selector
        // names. An index of 0 or more is the colour picked.
        for (int which = 0; which < 2; ++which) {
            char name[64];
            SelectorName(which, name, sizeof name);
            const int index = HudLayoutManager::GetColourSelectorIndex(object, name);
            // A result of -2 restyles the button with the colour it already shows and sends no
            // command; other negative results do nothing.
            if (index >= 0)
                SetColour(which, index);
            else if (index == -2)
                StyleColourButton(which, m_aiShown[which]);
        }
    }
}
