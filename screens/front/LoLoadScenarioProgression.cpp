// The scenario selection.
#include "screens/front/LoLoadScenarioProgression.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPellmarkView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudGame.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"

namespace {
// "UI" regions.
constexpr int kRingSegment = 31;
constexpr int kTick = 23;
constexpr int kLock = 228;
constexpr int kBadge = 221;
constexpr int kBadgeShine = 222;
constexpr int kFinalBadge = 259;
constexpr int kFinalBadgeShine = 260;
// The index of the last group, which differs from the rest: it has no ring or tick, a badge of its
// own, and a column only once it is open.
constexpr int kFinalGroup = 10;
constexpr int kGreyPreview = 10;    // a locked scenario's preview is drawn grey
constexpr float kColumnPitch = 0.5f;   // a group's column takes this share of the group view's width
constexpr float kColumnGap = 4.0f;     // between two columns' backs
constexpr ScreenRgba kPale{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kBodyText = kFigureOnBody;   // the details, the objective and the record on the dark panels
constexpr ScreenRgba kLockColour{1.0f, 0.95f, 0.9f, 1.0f};
constexpr ScreenRgba kTickColour{0.85f, 0.8f, 0.75f, 1.0f};

// Takes the group's red, green and blue from the shared colours and the alpha from the caller, so
// one group colour serves for panels, strips and solid images.
ScreenRgba GroupColour(int index, float alpha)
{
    float rgba[4] = {};
    GetScenarioGroupColourRgba(index, rgba);
    return ScreenRgba{rgba[0], rgba[1], rgba[2], alpha};
}

// Looks up a numbered text: "HUD_SCENARIOGROUP" with 3 asks for "HUD_SCENARIOGROUP3". The result
// is a string of its own, so it stays valid through later lookups.
std::string KeyText(const char* prefix, int number)
{
    char key[48];
    std::snprintf(key, sizeof key, "%s%d", prefix, number);
    return HudText(key);
}

GUICircularBar* SpawnRing(GUIObject* parent, float outer, float inner, int segments, float start, float length,
                          const ScreenRgba& colour, float y)
{
    return HudSpawnRing(kScenarioLayer, parent, ScreenSet(kHudSetUI), kRingSegment, outer, inner, segments, start, length,
                        colour.Data(), y);
}

GUIView* SpawnImage(GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float side, int region,
                    const ScreenRgba& colour)
{
    return SpawnScreenView(kScenarioLayer, parent, horzAnchor, vertAnchor, x, y, side, side, colour, false, region);
}

// Counts each entry, listed on the screen or not; a null list gives 0.
int ListLength(const ScenarioFileEntry* entry)
{
    int count = 0;
    for (; entry != nullptr; entry = entry->next)
        ++count;
    return count;
}
} // namespace

// Argument 0 opens on the groups; any other argument opens on the categories and stays there, as
// only argument 0 gets the toggle. Drawing of the game is switched off for as long as this object
// lives, and the destructor has to switch it on again.
LoLoadScenarioProgression::LoLoadScenarioProgression(int argument)
    : m_iArgument(argument), m_iViewMode(argument == 0 ? kScenarioViewGroups : kScenarioViewCategories)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetGameDrawEnabled(false);
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    Build();
}

LoLoadScenarioProgression::~LoLoadScenarioProgression()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->SetGameDrawEnabled(true);
    DestroyObjects();
}

// All sizes come from here, so the parts fit together only if they use the same measures. For 480
// by 320 and argument 0: r (a row) is 20, d (the preview) 168, p (the right column) 176, l (the
// list) 300, t (half the title row) 11 and listHeight 320 - 11 - 30 - 2 = 277.
LoLoadScenarioProgression::Measures LoLoadScenarioProgression::Measure() const
{
    const Vector2 screen = ScreenSizeUnits();
    Measures m{};
    m.w = screen.x;
    m.h = screen.y;
    m.r = m.h <= 288.0f ? 18.0f : 20.0f;
    m.d = 0.35f * m.w;
    m.p = m.d + 8.0f;
    m.l = m.w - m.p - 4.0f;
    // Without the toggle below it the list moves down by half a row: with r at 20 that is -10.5.
    m.y0 = m_iArgument == 0 ? 0.0f : -(m.r + 1.0f) / 2.0f;
    m.t = (m.r + 2.0f) / 2.0f;
    m.listHeight = m.h - m.t - m.l / 10.0f - 2.0f;
    return m;
}

// Null in a running game, where Build makes no close button.
GUIObject* LoLoadScenarioProgression::GetLeaveButton()
{
    return m_pClose;
}

// The lists go first, so that the tables of columns, rings and buttons are emptied before the
// frame they hang in is destroyed. The pointers set to null below belong to descendants of
// m_pFrame.
void LoLoadScenarioProgression::DestroyObjects()
{
    DestroyLists();
    DestroyScreenObject(m_pBackdrop);
    DestroyScreenObject(m_pFrame);
    m_pTitle = nullptr;
    m_pClose = nullptr;
    m_pToggle = nullptr;
    m_pListFrame = nullptr;
    m_pDetailFrame = nullptr;
    m_pPreview = nullptr;
    m_pName = nullptr;
    m_pDescription = nullptr;
    m_pLock = nullptr;
    m_pBrand = nullptr;
    m_pObjectiveFrame = nullptr;
    m_pObjectiveHeading = nullptr;
    m_pObjective = nullptr;
    m_pCompletedBy = nullptr;
    m_pCompletedOn = nullptr;
    m_pCompanyValue = nullptr;
    m_pPlay = nullptr;
}

// Makes the frame, then the list side and the detail side, and selects a scenario only at the very
// end. Without the templates, the engine or the frame it stops, leaving the remaining pointers
// null.
void LoLoadScenarioProgression::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Measures m = Measure();
    const bool frontEnd = g_pHudFrontend != nullptr;
    m_bHasToggle = m_iArgument == 0;
    m_pBackdrop = SpawnScreenView(kScenarioLayer, nullptr, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, m.w, m.h,
                                  ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, false);
    style.Reset();
    style.SetFrameImage(kBodyFrameImage);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kScenarioLayer), nullptr,
                                     frontEnd ? kAnchorHorzCenter : kAnchorLeft, kAnchorVertCenter, nullptr,
                                     frontEnd ? 0.0f : m.w / 2.0f + 2.0f, 0.0f, m.w, m.h);
    if (m_pFrame == nullptr)
        return;
    // The frame needs an animation set for the closing animation that OnGUIEvent plays on it.
    if (g_pHudResourceManager != nullptr)
        m_pFrame->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
    // The title stands in the row of the close button, inside the frame.
    m_pTitle = SpawnScreenText(kScenarioLayer, m_pFrame, kAnchorLeft, kAnchorTop, m.l / 2.0f + 2.0f, -m.t, 0.85f,
                               ScreenRgba{1.0f, 1.0f, 1.0f, 0.75f}, kTextHorzCenter, kTextVertCenter);
    if (m_pTitle != nullptr) {
        // Copied into a string because the pack's name is looked up before this text is used.
        const std::string load = HudText("HUD_LOADSAVE_LOAD_SCENARIO");
        // The packs' names are texts of their own (the pack errors' texts say
        // what is missing, not what it is called).
        const char* pack = m_iArgument == 1   ? "HUD_LOADSAVE_FIRST_PACK"
                           : m_iArgument == 2 ? "HUD_LOADSAVE_SECOND_PACK"
                                              : nullptr;
        char text[256];
        if (pack != nullptr)
            std::snprintf(text, sizeof text, "%s - %s", load.c_str(), HudText(pack));
        else
            std::snprintf(text, sizeof text, "%s", load.c_str());
        m_pTitle->SetText(text);
    }
    // In a running game m_pClose stays null. The comparisons in OnGUIEvent then match nothing,
    // since a null object has already been turned away there.
    if (frontEnd) {
        style.Reset();
        style.SetCloseButtonStyle();
        m_pClose = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kScenarioLayer), m_pFrame,
                                          kAnchorLeft, kAnchorTop, "ScenarioClose", m.t, -m.t);
    }
    if (m_bHasToggle) {
        style.Reset();
        style.SetTextButtonStyle();
        style.SetTextButtonSize(0.75f * m.l - 4.0f, m.r);
        style.SetTextButtonImages(1, 2, 124, 124);
        style.SetTextButtonTextScale(0.65f, 0.65f);
        m_pToggle = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kScenarioLayer), m_pFrame,
                                           kAnchorLeft, kAnchorBottom, HudText("HUD_LOADSAVE_OTHER_PARK_SCENARIOS"),
                                           "ScenarioOtherToggle", m.l / 2.0f, m.r / 2.0f + 2.0f);
        CentreButtonLabel(m_pToggle);
        if (m_pToggle != nullptr) {
            m_pToggle->SetCanToggle(true);
            // The toggle starts on, which has to agree with the group view the constructor chose
            // for argument 0.
            m_pToggle->SetToggleState(true);
        }
    }
    style.Reset();
    style.SetFrameImage(12);
    style.SetFrameColor(0.4f, 0.35f, 0.3f, 1.0f);
    m_pListFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kScenarioLayer), m_pFrame, kAnchorLeft,
                                         kAnchorVertCenter, nullptr, m.l / 2.0f + 4.0f, m.y0, m.l, m.listHeight);
    if (m_pListFrame != nullptr)
        m_pListFrame->SetCanCollide(true);
    style.Reset();
    style.SetFrameImage(13);
    style.SetFrameColor(0.55f, 0.5f, 0.45f, 1.0f);
    // With d at 168 and p at 176 the centre is 90 below the top and the panel runs from 2 to 178.
    m_pDetailFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kScenarioLayer), m_pFrame,
                                           kAnchorRight, kAnchorTop, nullptr, -m.p / 2.0f, -6.0f - m.d / 2.0f,
                                           m.p - 4.0f, m.p);
    m_pPreview = GUIPreviewView::Cast(SpawnScreenObject(kGUITypePreviewView, kScenarioLayer));
    if (m_pPreview != nullptr) {
        m_pPreview->SetParent(m_pDetailFrame);
        m_pPreview->SetHorzAnchor(kAnchorHorzCenter);
        m_pPreview->SetVertAnchor(kAnchorVertCenter);
        m_pPreview->SetSize(m.d, m.d);
        // Clear until a preview is shown: the detail panel shows through.
        m_pPreview->SetColourRGBA(1.0f, 1.0f, 1.0f, 0.0f);
        m_pPreview->SetPreview(false, 0, 0);
    }
    // The name and the description stand on strips of their own.
    if (GUIView* strip = SpawnScreenView(kScenarioLayer, m_pDetailFrame, kAnchorHorzCenter, kAnchorTop, 0.0f,
                                         -4.0f - m.r / 2.0f, m.p - 2.0f, m.r, ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f},
                                         false)) {
        // The strip is not kept in a member. ShowScenario and ShowNoScenario reach it as the
        // text's parent to change its colour, so the name has to hang directly in it; the
        // description below works in the same way.
        m_pName = SpawnScreenText(kScenarioLayer, strip, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.65f,
                                  ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, kTextHorzCenter, kTextVertCenter, true);
        if (m_pName != nullptr) {
            m_pName->SetMaxWidth(m.p - 8.0f, true);
            m_pName->SetAutoScale(true, 0.5f);
        }
    }
    if (GUIView* strip = SpawnScreenView(kScenarioLayer, m_pDetailFrame, kAnchorHorzCenter, kAnchorBottom, 0.0f,
                                         2.0f * m.r - 8.0f, m.p - 2.0f, 3.0f * m.r,
                                         ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f}, false)) {
        m_pDescription = SpawnScreenText(kScenarioLayer, strip, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f,
                                         0.65f, kBodyText, kTextHorzCenter, kTextVertCenter);
        if (m_pDescription != nullptr) {
            m_pDescription->SetMaxWidth(m.p - 8.0f, true);
            m_pDescription->SetText(HudText("HUD_LOADSAVE_SELECT_A_SCENARIO"));
        }
    }
    m_pLock = SpawnImage(m_pDetailFrame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, m.p / 3.0f, kLock,
                         ScreenRgba{1.0f, 0.95f, 0.9f, 0.75f});
    if (m_pLock != nullptr)
        m_pLock->SetCanDraw(false);
    m_pBrand = GUIPellmarkView::Cast(SpawnScreenObject(kGUITypePellmarkView, kScenarioLayer));
    if (m_pBrand != nullptr) {
        m_pBrand->SetParent(m_pDetailFrame);
        m_pBrand->SetHorzAnchor(kAnchorLeft);
        m_pBrand->SetVertAnchor(kAnchorTop);
        m_pBrand->SetSize(25.0f, 35.0f);
        // Puts the mark's top edge on the lower edge of the name strip. With r at 20 its centre is
        // 41.5 down and half its height is 17.5, so it starts at 24, where the strip ends.
        m_pBrand->SetPositionXY(16.5f, -19.5f - m.r - 2.0f);
        m_pBrand->SetColourRGBA(1.0f, 1.0f, 1.0f, 0.0f);
        m_pBrand->SetActive(true);
        m_pBrand->SetCanDraw(false);
    }

    BuildLists();

    // What is left under the detail panel. At 480 by 320 e is 320 - 168 - 10 - 4 = 138, so the
    // panel runs from 2 to 140 above the bottom, which is 180 below the top and 2 below the detail
    // panel.
    const float e = m.h - m.d - m.r / 2.0f - 4.0f;
    style.Reset();
    style.SetFrameImage(12);
    m_pObjectiveFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kScenarioLayer), m_pFrame,
                                              kAnchorRight, kAnchorBottom, nullptr, -m.p / 2.0f, e / 2.0f + 2.0f,
                                              m.p - 4.0f, e);
    m_pObjectiveHeading = SpawnScreenText(kScenarioLayer, m_pObjectiveFrame, kAnchorLeft, kAnchorTop, 4.0f,
                                          2.0f - m.r / 2.0f, 0.65f, kPale, kTextLeft, kTextVertCenter);
    if (m_pObjectiveHeading != nullptr) {
        m_pObjectiveHeading->SetMaxWidth(m.p - 6.0f, true);
        m_pObjectiveHeading->SetAutoScale(true, 0.5f);
    }
    m_pObjective = SpawnScreenText(kScenarioLayer, m_pObjectiveFrame, kAnchorLeft, kAnchorTop, 8.0f,
                                   -6.0f - m.r / 2.0f, 0.65f, kBodyText, kTextLeft, kTextTop);
    if (m_pObjective != nullptr)
        m_pObjective->SetMaxWidth(m.p - 14.0f, true);
    // The completion record stands above Play, its lines from the top down.
    const float recordBase = m.r + 6.0f;
    // With r at 20 the base is 26, and the three lines stand 52, 40 and 30 above the bottom. The
    // Play button takes the part from 2 to 22.
    m_pCompletedBy = SpawnScreenText(kScenarioLayer, m_pObjectiveFrame, kAnchorLeft, kAnchorBottom, 4.0f,
                                     recordBase + 26.0f, 0.65f, kPale, kTextLeft, kTextVertCenter);
    m_pCompletedOn = SpawnScreenText(kScenarioLayer, m_pObjectiveFrame, kAnchorLeft, kAnchorBottom, 8.0f,
                                     recordBase + 14.0f, 0.65f, kBodyText, kTextLeft, kTextVertCenter);
    m_pCompanyValue = SpawnScreenText(kScenarioLayer, m_pObjectiveFrame, kAnchorLeft, kAnchorBottom, 8.0f,
                                      recordBase + 4.0f, 0.65f, kBodyText, kTextLeft, kTextVertCenter);
    // The widths go with the texts by index, so the two arrays must keep the same order and
    // length.
    const float widths[] = {m.p - 6.0f, m.p - 10.0f, m.p - 14.0f};
    GUIText* record[] = {m_pCompletedBy, m_pCompletedOn, m_pCompanyValue};
    for (int i = 0; i < 3; ++i)
        if (record[i] != nullptr) {
            record[i]->SetMaxWidth(widths[i], true);
            record[i]->SetAutoScale(true, 0.5f);
        }
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(120.0f, m.r);
    style.SetTextButtonImages(1, 2, 1, 2);
    style.SetTextButtonFrameColorUp(0.75f, 1.0f, 0.25f, 1.0f);
    style.SetTextButtonFrameColorState4(0.25f, 0.25f, 0.25f, 1.0f);
    style.SetTextButtonTextColorUp(0.0f, 0.0f, 0.0f, 1.0f);
    style.SetTextButtonTextColorState4(0.5f, 0.5f, 0.5f, 1.0f);
    m_pPlay = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kScenarioLayer), m_pObjectiveFrame,
                                     kAnchorHorzCenter, kAnchorBottom, HudText("HUD_LOADSAVE_PLAY_SCENARIO"),
                                     "ScenarioPlay", 0.0f, m.r / 2.0f + 2.0f);
    CentreButtonLabel(m_pPlay);
    // Play starts off; Update turns it on once an open scenario is selected.
    if (m_pPlay != nullptr)
        m_pPlay->SetEnabled(false);
    // Has to come last: it needs the buttons and defaults from BuildLists, and ShowScenario writes
    // into the texts made above, skipping any that do not exist yet.
    SelectDefault();
}

// The lists ------------------------------------------------------------------------------------------------

void LoLoadScenarioProgression::DestroyLists()
{
    // BuildLists sets only one of the two views, so at least one of these pointers is null here.
    // Columns, rings, names, ticks and locks hang in the group view and are only forgotten below.
    DestroyScreenObject(m_pGroupView);
    DestroyScreenObject(m_pCategoryView);
    for (int k = 0; k < kScenarioGroups; ++k) {
        m_apColumns[k] = nullptr;
        m_apRings[k] = nullptr;
        m_apRingBacks[k] = nullptr;
        m_apGroupNames[k] = nullptr;
        m_apTicks[k] = nullptr;
        m_apGroupLocks[k] = nullptr;
    }
    // The buttons went with their view; without this the table would still point at them and
    // events would be compared with destroyed objects.
    for (ButtonEntry& entry : m_aButtons)
        entry = ButtonEntry{-1, -1, nullptr};
    m_iButtonCount = 0;
    m_iRows = 0;
}

// Throws the old list away and builds the one for m_iViewMode. Build and the toggle both come
// through here. It selects nothing, so the caller has to follow it with SelectDefault.
void LoLoadScenarioProgression::BuildLists()
{
    DestroyLists();
    if (m_pListFrame == nullptr)
        return;
    const Measures m = Measure();
    GUIMultiView* view = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kScenarioLayer));
    if (view == nullptr)
        return;
    view->SetParent(m_pListFrame);
    view->SetHorzAnchor(kAnchorLeft);
    view->SetVertAnchor(kAnchorVertCenter);
    view->SetPositionXY(m.l / 2.0f + 2.0f, 0.0f);
    view->SetOrderType(1);
    if (GUIContentView* content = view->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    // Only the pointer of the current view is set. OnScrollWheel tells from this which list to
    // move.
    if (m_iViewMode == kScenarioViewGroups) {
        m_pGroupView = view;
        view->SetSize(m.l - 2.0f, m.listHeight - 2.0f);
        view->AddHorzScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorBottom, 4.0f, 5.0f);
        view->AddHorzScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 32.0f, 0.0f, 0.55f * (m.l - 2.0f));
        FillGroupColumns();
        view->SetAutoContentSize(true);
    } else {
        m_pCategoryView = view;
        view->SetSize(m.l - 1.0f, m.listHeight - 4.0f);
        view->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
        view->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 32.0f, 0.0f, m.r);
        FillCategoryLists();
        // The height is known only after the filling has counted the rows, titles included: 12
        // rows of 20 make 240.
        view->SetContentSize(m.l - 4.0f, m.r * static_cast<float>(m_iRows));
    }
}

// Builds one column for each group, with its title, its scenario buttons and its share of
// completed scenarios. The button table and the counts are reset before the early return, so they
// never describe an earlier filling.
void LoLoadScenarioProgression::FillGroupColumns()
{
    for (ButtonEntry& entry : m_aButtons)
        entry = ButtonEntry{-1, -1, nullptr};
    m_iButtonCount = 0;
    for (float& count : m_afCompleted)
        count = 0.0f;
    GUIContentView* content = m_pGroupView != nullptr ? m_pGroupView->GetContentView() : nullptr;
    if (content == nullptr || g_pGameManager == nullptr)
        return;
    const Measures m = Measure();
    const float inner = m.l - 2.0f;
    // The last group has a column once its list opens.
    const ScenarioFileEntry* final = g_pGameManager->GetScenarioGroupList(kFinalGroup);
    const int groups = final != nullptr && final->unlocked != 0 ? kScenarioGroups : kScenarioGroups - 1;
    int titles = 0;
    // With l at 300 the view is 298 wide inside and the columns are 149 apart: the first is
    // centred at 74.5, the second at 223.5, and each back is 145 wide.
    for (int k = 0; k < groups; ++k) {
        // Our own rule: the columns stand half the view apart, so that the
        // first two show whole side by side (wider ones, further apart, had
        // the second run under the detail panel).
        const float x = kColumnPitch * inner * static_cast<float>(k) + 0.5f * kColumnPitch * inner;
        // The column's back: a plain panel in the group's colour.
        SpawnScreenView(kScenarioLayer, content, kAnchorLeft, kAnchorVertCenter, x, 0.0f,
                        kColumnPitch * inner - kColumnGap, m.listHeight - 4.0f, GroupColour(k, 0.75f), false);
        // A clear view with the same bounds as the coloured back. The title and the buttons hang
        // in this one, and it is the one the table keeps.
        m_apColumns[k] = SpawnScreenView(kScenarioLayer, content, kAnchorLeft, kAnchorVertCenter, x, 0.0f,
                                         kColumnPitch * inner - kColumnGap, m.listHeight - 4.0f,
                                         ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
        const ScenarioFileEntry* list = g_pGameManager->GetScenarioGroupList(k);
        if (list != nullptr) {
            // Titles are numbered by those made, not by group. If only groups 0 and 2 had lists,
            // they would get titles 0 and 1.
            AddGroupTitle(k, titles++);
            int n = 0;
            // n moves on for entries that are not listed too, because ShowScenario finds a
            // scenario by walking the same list n steps. The button number counts only the listed
            // ones: if the second of three is left out, the third has button 1 but position 2.
            for (const ScenarioFileEntry* entry = list; entry != nullptr; entry = entry->next, ++n)
                if (IsListedInGroup(*entry))
                    AddGroupScenarioButton(m_iButtonCount++, n, k, *entry);
        }
        // The rings are recounted at every filling, never added up.
        if (k < kFinalGroup && m_apRings[k] != nullptr) {
            // Three completed out of four give 0.75. The tick needs exactly 1, which the division
            // returns when both numbers are equal; an empty group gives 0 rather than dividing by
            // zero.
            const int total = ListLength(list);
            const float ratio = total > 0 ? m_afCompleted[k] / static_cast<float>(total) : 0.0f;
            m_apRings[k]->SetBarCoef(ratio);
            if (ratio == 1.0f && m_apTicks[k] != nullptr)
                m_apTicks[k]->SetCanDraw(true);
        }
    }
}

// Makes the head of a column: ring, badge, lock and name. The coloured ring gets its length and
// the tick its visibility from FillGroupColumns afterwards, when the group's buttons have been
// counted.
void LoLoadScenarioProgression::AddGroupTitle(int group, int title)
{
    GUIView* column = m_apColumns[group];
    if (column == nullptr)
        return;
    const Measures m = Measure();
    const float inner = m.l - 2.0f;
    const float r = m.r;
    GUIView* view = SpawnScreenView(kScenarioLayer, column, kAnchorHorzCenter, kAnchorTop, 0.0f, -2.0f * r,
                                    kColumnPitch * inner - kColumnGap, 1.5f * r, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f},
                                    false);
    if (view == nullptr)
        return;
    char id[32];
    std::snprintf(id, sizeof id, "TitleView%d", title);
    view->SetID(id);
    const ScreenRgba colour = GroupColour(group, 1.0f);
    if (group < kFinalGroup) {
        // A full dark half ring lies behind the coloured one, so the part not yet completed can be
        // seen as well.
        m_apRingBacks[group] = SpawnRing(view, 2.5f * r, 2.0f * r, 24, -90.0f, 180.0f,
                                         ScreenRgba{0.0f, 0.0f, 0.0f, 0.35f}, -12.0f);
        if (m_apRingBacks[group] != nullptr)
            m_apRingBacks[group]->SetBarCoef(1.0f);
        m_apRings[group] = SpawnRing(view, 2.5f * r + 2.0f, 2.0f * r + 2.0f, 24, -90.0f, 180.0f, colour, -12.0f);
        m_apTicks[group] = SpawnImage(view, kAnchorHorzCenter, kAnchorVertCenter, 3.5f * r, 0.5f * r, 2.0f * r,
                                      kTick, kTickColour);
        if (m_apTicks[group] != nullptr)
            m_apTicks[group]->SetCanDraw(false);
    }
    const bool final = group == kFinalGroup;
    SpawnImage(view, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 8.0f, 2.25f * r, final ? kFinalBadge : kBadge,
               colour);
    SpawnImage(view, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 8.0f, 2.25f * r,
               final ? kFinalBadgeShine : kBadgeShine, ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f});
    // The badge gets a lock only while no scenario of the group is open; one open scenario is
    // enough to leave it out.
    if (g_pGameManager != nullptr && g_pGameManager->CountOpenScenariosInGroup(group) == 0)
        m_apGroupLocks[group] = SpawnImage(view, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 12.0f, 2.0f * r, kLock,
                                           kLockColour);
    if (GUIText* name = SpawnScreenText(kScenarioLayer, view, kAnchorHorzCenter, kAnchorBottom, 0.0f, r / 8.0f,
                                        0.75f, kPale, kTextHorzCenter, kTextVertCenter, true)) {
        m_apGroupNames[group] = name;
        // Our own rule: the name stands at the height of the ring's two ends,
        // so under a ring it is kept inside the ring's inner edge (4 clear on
        // each side) and shrinks to fit there; a name as wide as the column
        // ran over both ends. The last group has no ring.
        const float width = final ? kColumnPitch * inner - kColumnGap - 4.0f : 4.0f * r - 8.0f;
        name->SetMaxWidth(width, true);
        name->SetAutoScale(true, 0.5f);
        name->SetText(KeyText("HUD_SCENARIOGROUP", group).c_str());
    }
}

// Any mark other than the done mark is drawn as a lock. The mark also becomes the image's ID, so
// the image can be found on the button by it.
void LoLoadScenarioProgression::MarkButton(GUIButtonFrame* button, const char* mark) const
{
    const Measures m = Measure();
    const bool done = std::strcmp(mark, kScenarioDoneMark) == 0;
    if (GUIView* image = SpawnImage(button, kAnchorRight, kAnchorVertCenter, -m.r / 3.0f - 2.0f, 0.0f, m.r,
                                    done ? kTick : kLock, done ? kTickColour : kLockColour))
        image->SetID(mark);
}

bool LoLoadScenarioProgression::IsListedInGroup(const ScenarioFileEntry& entry)
{
    return entry.unfinished == 0 && entry.marker == 0;
}

// Makes the button for both views, so their rows look and behave alike. The template object is
// shared and keeps its settings, which is why it is reset before the style is put together.
GUIButtonFrame* LoLoadScenarioProgression::StyleScenarioButton(GUIObject* parent, const char* label, float width,
                                                               float y, int button, int list, bool locked)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    const Measures m = Measure();
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(width, m.r);
    style.SetTextButtonImages(1, 2, 1, 1);
    style.SetTextButtonTextScale(0.65f, 0.65f);
    style.SetTextButtonFrameColorUp(1.0f, 0.85f, 0.25f, 1.0f);
    style.SetTextButtonFrameColorDown(1.0f, 0.85f, 0.25f, 1.0f);
    style.SetTextButtonFrameColorState4(0.25f, 0.25f, 0.25f, 0.5f);
    style.SetTextButtonFrameColorOff(0.25f, 0.25f, 0.25f, locked ? 0.5f : 1.0f);
    style.SetTextButtonTextColorUp(0.0f, 0.0f, 0.0f, 1.0f);
    // A locked scenario's name is faded out: the pale text at half strength
    // (the labels are drawn premultiplied).
    const float fade = locked ? 0.5f : 1.0f;
    // Premultiplied means the colour is scaled along with the alpha: at half strength 0.85, 0.8,
    // 0.75 becomes 0.425, 0.4, 0.375 with alpha 0.5. Lowering the alpha alone would leave the text
    // too bright.
    style.SetTextButtonTextColorState4(0.5f * kTickColour.r, 0.5f * kTickColour.g, 0.5f * kTickColour.b, 0.5f);
    style.SetTextButtonTextColorOff(fade * kTickColour.r, fade * kTickColour.g, fade * kTickColour.b, fade);
    char id[32];
    // The ID holds the button number and the list: "ScenarioView7_2" is button 7, in list 2. This
    // screen itself recognises its buttons by pointer.
    std::snprintf(id, sizeof id, "ScenarioView%d_%d", button, list);
    GUIButtonFrame* made = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kScenarioLayer), parent,
                                                  kAnchorHorzCenter, kAnchorTop, label, id, 0.0f, y);
    if (made != nullptr) {
        CentreButtonLabel(made);
        made->SetCanToggle(true);
        // Made switched off; HighlightButton switches on the chosen one.
        made->SetToggleState(false);
        // A row of the group view hangs in its column, not in the list's
        // content view, so it does not get the content view's release on
        // move: it is given it here, and a press that becomes a drag of the
        // list chooses no park.
        made->SetReleaseOnMove(true);
    }
    return made;
}

// Adds one row to a group's column, records it in the table and counts it if completed.
// FillGroupColumns reads that count for the ring after the group's last row.
void LoLoadScenarioProgression::AddGroupScenarioButton(int button, int position, int group,
                                                       const ScenarioFileEntry& entry)
{
    // The table holds this many buttons; scenarios beyond get none.
    if (button >= kScenarioButtons)
        return;
    const Measures m = Measure();
    // A locked scenario's button stays faded under its lock but can be
    // chosen: the panel then says what opens it, and Play stays off.
    const bool locked = entry.completed == 0 && entry.unlocked == 0;
    const float width = kColumnPitch * (m.l - 2.0f) - kColumnGap - 12.0f;   // 6 in from the column's sides
    // The title ends 2.75 rows below the column's top, and half a row more reaches the middle of
    // the first button. With r at 20, position 0 is centred at 65 and position 2 at 105.
    GUIButtonFrame* made = StyleScenarioButton(m_apColumns[group], entry.displayName, width,
                                               -(2.75f + 0.5f + static_cast<float>(position)) * m.r, button, group,
                                               locked);
    // Recorded even if the button could not be made, so the slot holds this call's values. The
    // loops over the table therefore test the button for null.
    m_aButtons[button] = ButtonEntry{position, group, made};
    if (made == nullptr)
        return;
    // Completed is tested first, so a button gets one mark at most and a completed scenario shows
    // the tick.
    if (entry.completed != 0) {
        m_afCompleted[group] += 1.0f;
        MarkButton(made, kScenarioDoneMark);
    } else if (locked) {
        MarkButton(made, kScenarioLockMark);
    }
}

// Our own words for what the game's progression asks: a locked park of an
// open group opens as more of the group is completed, a locked group as
// other groups are completed. (The last group's column shows only once it
// is open.)
const char* LoLoadScenarioProgression::LockedText(int list) const
{
    // The category view has no words for a locked scenario. ShowScenario hides the description's
    // strip when it gets this empty text.
    if (m_iViewMode != kScenarioViewGroups)
        return "";
    // Tells a group with nothing open from a single locked scenario in an open group, as the two
    // are opened in different ways.
    if (g_pGameManager != nullptr && g_pGameManager->CountOpenScenariosInGroup(list) == 0)
        return HudText("HUD_LOADSAVE_LOCKED_GROUP");
    return HudText("HUD_LOADSAVE_LOCKED_SCENARIO");
}

// Decides what the category view offers. Titles, buttons and the default choice all go by this
// test, so they agree on what is listed.
bool LoLoadScenarioProgression::IsListedInCategory(const ScenarioFileEntry& entry) const
{
    if (entry.unfinished != 0 || entry.marker != 0)
        return false;
    // Ours: of the game's own files only the extra packs' parks are offered
    // here. The title park and the landscape beside it are not scenarios of
    // any list, and not the player's own either.
    if (entry.folder == kFileFolderGameData && entry.pack == 0)
        return false;
    // Arguments 0, 1 and 2 each show just the scenarios with the same pack number; any other
    // argument shows all that passed the tests above.
    switch (m_iArgument) {
    case 0: return entry.pack == 0;
    case 1: return entry.pack == 1;
    case 2: return entry.pack == 2;
    default: return true;
    }
}

// Counts in advance, so that a category whose entries are all left out gets no title.
int LoLoadScenarioProgression::CountListedInCategory(int category) const
{
    int count = 0;
    const ScenarioFileEntry* list = g_pGameManager != nullptr ? g_pGameManager->GetScenarioFolderList(category)
                                                              : nullptr;
    for (const ScenarioFileEntry* entry = list; entry != nullptr; entry = entry->next)
        count += IsListedInCategory(*entry) ? 1 : 0;
    return count;
}

// Runs three counters: m_iRows places titles and buttons from the top, m_iButtonCount indexes the
// button table, and n is the position in the category's list. After a title and two buttons the
// next title is row 3, and the button below it is row 4 but button 2.
void LoLoadScenarioProgression::FillCategoryLists()
{
    for (ButtonEntry& entry : m_aButtons)
        entry = ButtonEntry{-1, -1, nullptr};
    m_iButtonCount = 0;
    m_iRows = 0;
    // -1 means that nothing is listed; SelectDefault then shows the empty page.
    m_iDefaultCategory = -1;
    m_iDefaultButton = -1;
    m_iDefaultPosition = -1;
    if (g_pGameManager == nullptr)
        return;
    int titles = 0;
    for (int c = 0; c < kScenarioCategories; ++c) {
        const ScenarioFileEntry* list = g_pGameManager->GetScenarioFolderList(c);
        if (list == nullptr)
            continue;
        if (CountListedInCategory(c) > 0)
            AddCategoryTitle(m_iRows++, titles++, c);
        int n = 0;
        for (const ScenarioFileEntry* entry = list; entry != nullptr; entry = entry->next, ++n) {
            if (!IsListedInCategory(*entry))
                continue;
            const int button = m_iButtonCount++;
            // Only the first listed scenario of the first category that has one gets in here. All
            // three numbers are kept, because highlighting needs the button and showing needs the
            // position.
            if (m_iDefaultCategory < 0) {
                m_iDefaultCategory = c;
                m_iDefaultButton = button;
                m_iDefaultPosition = n;
            }
            AddCategoryScenarioButton(m_iRows++, button, n, c, *entry);
        }
    }
}

void LoLoadScenarioProgression::AddCategoryTitle(int row, int title, int category)
{
    GUIContentView* content = m_pCategoryView != nullptr ? m_pCategoryView->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    const Measures m = Measure();
    // Rows follow each other without a gap. With r at 20, row 3 is centred 70 below the top and
    // covers 60 to 80.
    GUIView* view = SpawnScreenView(kScenarioLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f,
                                    -m.r / 2.0f - static_cast<float>(row) * m.r, m.l - 6.0f, m.r,
                                    GroupColour(category, 0.5f), false);
    if (view == nullptr)
        return;
    char id[32];
    std::snprintf(id, sizeof id, "TitleView%d", title);
    view->SetID(id);
    if (GUIText* text = SpawnScreenText(kScenarioLayer, view, kAnchorLeft, kAnchorVertCenter, 2.0f, 0.0f, 0.65f,
                                        kPale, kTextLeft, kTextVertCenter)) {
        text->SetMaxWidth(m.l - 10.0f, true);
        // The categories have texts of their own: category 2 asks for "HUD_SCENARIOGROUPORIG2".
        text->SetText(KeyText("HUD_SCENARIOGROUPORIG", category).c_str());
    }
}

// The row sets the height on the page, the button the table slot and the position the place in the
// category's list. They differ as soon as there is a title above or an entry left out, so they
// must not be exchanged.
void LoLoadScenarioProgression::AddCategoryScenarioButton(int row, int button, int position, int category,
                                                          const ScenarioFileEntry& entry)
{
    if (button >= kScenarioButtons)
        return;
    GUIContentView* content = m_pCategoryView != nullptr ? m_pCategoryView->GetContentView() : nullptr;
    const Measures m = Measure();
    GUIButtonFrame* made = StyleScenarioButton(content, entry.displayName, m.l - 10.0f,
                                               -m.r / 2.0f - static_cast<float>(row) * m.r, button,
                                               category);
    // The list field holds a category here and a group in the other view; ListOf reads it
    // according to m_iViewMode.
    m_aButtons[button] = ButtonEntry{position, category, made};
    if (made != nullptr && entry.completed != 0)
        MarkButton(made, kScenarioDoneMark);
}

// The selection -------------------------------------------------------------------------------------------

void LoLoadScenarioProgression::SelectDefault()
{
    // The group view starts with the first scenario of the first group. If that list is empty,
    // ShowScenario finds no entry and leaves nothing selected.
    if (m_iViewMode == kScenarioViewGroups) {
        HighlightButton(0, 0);
        ShowScenario(0, 0);
    } else if (m_iDefaultCategory >= 0) {
        // These defaults come from FillCategoryLists, so they are right only after BuildLists has
        // run for this view.
        HighlightButton(m_iDefaultButton, m_iDefaultCategory);
        ShowScenario(m_iDefaultCategory, m_iDefaultPosition);
    } else {
        // The other scenarios with none listed (a player's first days): the
        // park chosen in the groups stayed chosen, and Play started it from
        // an empty page.
        ShowNoScenario();
    }
}

// Empties the selection as well as the page. With the position at -1, Update turns Play off and
// OnGUIEvent ignores it, and the file name of the earlier choice is gone.
void LoLoadScenarioProgression::ShowNoScenario()
{
    m_iSelectedList = -1;
    m_iSelectedPosition = -1;
    m_bSelectedOpen = false;
    m_szFileName[0] = '\0';
    if (m_pBrand != nullptr)
        m_pBrand->SetCanDraw(false);
    if (m_pLock != nullptr)
        m_pLock->SetCanDraw(false);
    if (m_pDescription != nullptr) {
        m_pDescription->SetText(HudText("HUD_LOADSAVE_SELECT_A_SCENARIO"));
        // The strip may still be in the last scenario's group colour or invisible, so both strips
        // return to the half-clear black that Build gave them.
        if (GUIObject* strip = m_pDescription->GetParent())
            strip->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.5f);
    }
    if (m_pName != nullptr) {
        m_pName->SetText("");
        if (GUIObject* strip = m_pName->GetParent())
            strip->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.5f);
    }
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
    for (GUIText* text : {m_pObjectiveHeading, m_pObjective, m_pCompletedBy, m_pCompletedOn, m_pCompanyValue})
        if (text != nullptr)
            text->SetText("");
}

// Gives a button only if it also belongs to the list asked for, so a number that fell to another
// group does not light up the wrong row.
GUIButtonFrame* LoLoadScenarioProgression::FindButton(int button, int list) const
{
    // Both limits are needed: m_iButtonCount goes on counting scenarios past the end of the table,
    // for which no slot was written.
    if (button < 0 || button >= m_iButtonCount || button >= kScenarioButtons)
        return nullptr;
    const ButtonEntry& entry = m_aButtons[button];
    return entry.list == list ? entry.button : nullptr;
}

// Switches all buttons off before one is switched on, so at most one row is lit. A pair that
// matches no button leaves none lit.
void LoLoadScenarioProgression::HighlightButton(int button, int list)
{
    for (int i = 0; i < m_iButtonCount && i < kScenarioButtons; ++i)
        if (m_aButtons[i].button != nullptr)
            m_aButtons[i].button->SetToggleState(false);
    if (GUIButtonFrame* made = FindButton(button, list))
        made->SetToggleState(true);
}

// Turns a list number into the manager's list for the current view. The same number means a group
// in one view and a category in the other, so m_iViewMode must be set before this is called.
// Numbers out of range give null.
const ScenarioFileEntry* LoLoadScenarioProgression::ListOf(int list) const
{
    if (g_pGameManager == nullptr || list < 0)
        return nullptr;
    if (m_iViewMode == kScenarioViewGroups)
        return list < kScenarioGroups ? g_pGameManager->GetScenarioGroupList(list) : nullptr;
    return list < kScenarioCategories ? g_pGameManager->GetScenarioFolderList(list) : nullptr;
}

// Finds the entry and brings the whole right side in line with it. Whether the scenario is open
// decides most of it: the description or the reason for the lock, the grey preview, the objective,
// and whether Play can be used.
void LoLoadScenarioProgression::ShowScenario(int list, int position)
{
    m_iSelectedList = list;
    m_iSelectedPosition = position;
    const ScenarioFileEntry* entry = ListOf(list);
    // Position 3 takes three steps from the head. A position past the end stops at null and is
    // handled below.
    for (int i = 0; entry != nullptr && i < position; ++i)
        entry = entry->next;
    m_bSelectedOpen = false;
    // The position is tested too, because a negative one takes no steps and would leave the first
    // entry standing as if it had been found.
    if (entry == nullptr || position < 0) {
        m_iSelectedPosition = -1;
        DebugLog("LoLoadScenario ERROR Scenario not found %d, Group %d", position, list);
        return;
    }
    const bool open = entry->unlocked != 0;
    m_bSelectedOpen = open;
    if (m_pBrand != nullptr)
        m_pBrand->SetCanDraw(entry->brand != 0);
    // Copied for Play, which starts the file on a later event and does not look the entry up
    // again.
    std::snprintf(m_szFileName, sizeof m_szFileName, "%s", entry->fileName);
    m_iLocation = entry->folder;
    if (m_pDescription != nullptr) {
        const std::string text =
            open ? DescriptionBesideObjective(entry->details, entry->objectiveText) : std::string(LockedText(list));
        m_pDescription->SetText(text.c_str());
        if (GUIObject* strip = m_pDescription->GetParent())
            strip->SetColourRGBA(0.0f, 0.0f, 0.0f, !text.empty() ? 0.5f : 0.0f);
    }
    if (m_pLock != nullptr)
        m_pLock->SetCanDraw(!open);
    if (m_pName != nullptr) {
        m_pName->SetText(entry->displayName);
        const ScreenRgba colour = GroupColour(list, 0.66f);
        if (GUIObject* strip = m_pName->GetParent())
            strip->SetColourRGBA(colour.r, colour.g, colour.b, colour.a);
    }
    const bool preview = entry->info.hasPreview != 0;
    // The image is loaded before the view is told to show it with the sizes from the same info.
    // Without a preview the view is switched off with sizes of 0.
    if (preview && g_pGameManager != nullptr)
        g_pGameManager->LoadFilePreview(entry->fileName, entry->folder, &entry->info, open ? 0 : kGreyPreview);
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(preview, preview ? entry->info.previewWidth : 0,
                               preview ? entry->info.previewHeight : 0);
    if (m_pObjectiveHeading != nullptr) {
        char heading[128] = {};
        if (open)
            std::snprintf(heading, sizeof heading, "%s:", HudText("HUD_LOADSAVE_OBJECTIVE"));
        m_pObjectiveHeading->SetText(heading);
    }
    if (m_pObjective != nullptr)
        m_pObjective->SetText(open ? entry->objectiveText : "");
    // A negative index means that there is no record, and the pointer stays null.
    const ScenarioRecord* record = g_pGameManager != nullptr && entry->recordIndex >= 0
                                       ? g_pGameManager->GetScenarioRecord(entry->recordIndex)
                                       : nullptr;
    // The three lines start empty and are set below in any case, so a scenario without a record
    // clears the lines of the one shown before.
    char by[192] = {};
    char on[192] = {};
    char value[192] = {};
    if (record != nullptr) {
        if (record->playerName[0] != '\0') {
            const std::string completed = HudText("HUD_LOADSAVE_COMPLETED_BY");
            // The precision stops at the end of the field, so a name that fills it without a
            // closing zero is not read past its end.
            std::snprintf(by, sizeof by, "%s %.*s!", completed.c_str(), static_cast<int>(sizeof record->playerName),
                          record->playerName);
        } else {
            std::snprintf(by, sizeof by, "%s", HudText("HUD_LOADSAVE_COMPLETED"));
        }
        const std::time_t when = static_cast<std::time_t>(record->completionTime);
        std::tm local{};
        localtime_r(&when, &local);
        const std::string word = HudText("HUD_LOADSAVE_ON");
        // tm_mon counts from 0, so January asks for "HUD_DATE_MONTH0". tm_year counts from 1900,
        // so 100 is printed as 2000.
        const std::string month = KeyText("HUD_DATE_MONTH", local.tm_mon);
        std::snprintf(on, sizeof on, "%s %d %s %d", word.c_str(), local.tm_mday, month.c_str(), local.tm_year + 1900);
        char money[64];
        FormatMoneyWhole(money, sizeof money, record->score);
        std::snprintf(value, sizeof value, "%s %s", HudText("HUD_LOADSAVE_WITH_COMPANY_VALUE"), money);
    }
    if (m_pCompletedBy != nullptr)
        m_pCompletedBy->SetText(by);
    if (m_pCompletedOn != nullptr)
        m_pCompletedOn->SetText(on);
    if (m_pCompanyValue != nullptr)
        m_pCompanyValue->SetText(value);
}

// The frame and events ----------------------------------------------------------------------------------------

bool LoLoadScenarioProgression::IsQuestionOpen() const
{
    return g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsTypeOpen(kLayoutDialogYesNo);
}

bool LoLoadScenarioProgression::Update(float dt)
{
    HudLayout::Update(dt);
    // A locked scenario may be looked at, not started.
    if (m_pPlay != nullptr && !IsQuestionOpen())
        m_pPlay->SetEnabled(m_iSelectedPosition >= 0 && m_bSelectedOpen);
    return IsClosed();
}

// Only the list that exists is moved. The group view takes the general wheel call and the category
// view the one ending in Y, as the first scrolls sideways and the second up and down.
void LoLoadScenarioProgression::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates == nullptr)
        return;
    if (m_pGroupView != nullptr)
        g_pHudTemplates->ScrollListOnWheel(m_pGroupView, dx, dy, 1.0f);
    if (m_pCategoryView != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pCategoryView, dx, dy, 1.0f);
}

// A press makes only a sound; closing, playing, switching the view and choosing a row wait for the
// release.
void LoLoadScenarioProgression::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    if (eventType == kGUIEventPressed) {
        bool ours = object == m_pClose || object == m_pPlay || object == m_pToggle;
        // While a question is open the scenario buttons make no sound, in line with the release
        // below, which does not choose them then.
        if (!ours && !IsQuestionOpen())
            for (int i = 0; i < m_iButtonCount && i < kScenarioButtons && !ours; ++i)
                ours = object == m_aButtons[i].button;
        if (ours)
            PlayHudSound(&HudManager::PlayButtonPressSound);
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == m_pClose) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // The members are still used after this call, so the screen has to outlive it. Update
        // reports the closing through its return value.
        CloseNow();
        if (m_pFrame != nullptr)
            m_pFrame->PlayObjectAnim("PopDialogCenterOut");
        if (g_pHudFrontend != nullptr)
            g_pHudFrontend->ResetTitle();
        return;
    }
    if (object == m_pPlay) {
        // The same condition Update uses for Play, tested again because the button's state is
        // renewed only once a frame and may be behind the selection.
        if (m_iSelectedPosition < 0 || !m_bSelectedOpen)
            return;
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // A scenario file the start would refuse is told first: the park
        // shown (the title park, or the park in play) stays, as does this list.
        if (TellIfFileCannotLoad(m_szFileName, m_iLocation, FileLoadKind::Scenario))
            return;
        if (m_pFrame != nullptr)
            m_pFrame->PlayObjectAnim("PopDialogCenterOut");
        CloseNow();
        // From the menu the scenario is started, in a running game it is loaded in place of the
        // park in play. Both read the name and folder that ShowScenario copied.
        if (g_pHudFrontend != nullptr)
            g_pHudFrontend->RequestStartScenario(m_szFileName, m_iLocation);
        else if (g_pHudGame != nullptr)
            g_pHudGame->RequestLoadScenario(m_szFileName, m_iLocation);
        return;
    }
    if (object == m_pToggle) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // The release has flipped the toggle: on shows the groups.
        const bool groups = m_pToggle->GetToggleState();
        m_iViewMode = groups ? kScenarioViewGroups : kScenarioViewCategories;
        m_pToggle->SetToggleState(groups);
        // The mode is set first, because BuildLists builds by it. SelectDefault comes after, since
        // the old table is gone and the old selection meant a list of the other view.
        BuildLists();
        SelectDefault();
        return;
    }
    if (IsQuestionOpen())
        return;
    for (int b = 0; b < m_iButtonCount && b < kScenarioButtons; ++b) {
        const ButtonEntry& entry = m_aButtons[b];
        // Slots whose button could not be made are passed over.
        if (entry.button == nullptr || object != entry.button)
            continue;
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // The two calls take different numbers: the highlight goes by the slot b in the table, the
        // details by the position in the list, and the two part where entries were left out.
        HighlightButton(b, entry.list);
        ShowScenario(entry.list, entry.position);
        return;
    }
}
