// The text selector.
#include "screens/controls/LoTextSelector.h"

#include <algorithm>
#include <cstdio>

#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
// Shows a list of text rows that grows as the opener adds entries. Build makes an empty frame and
// list; each AddSelectorEntry or AddCheckEntry then goes through AddEntry, which resizes both,
// places the row and adds its tick if it needs one. A width must be set before the entries, since
// a row takes the frame's width when it is added. Once the pop-up is placed, AfterPlaced scrolls
// to the current entry, and in hold mode Update scrolls the list at its edges.
constexpr int kLayer = 18;
constexpr int kEntryLayer = 16;
constexpr float kFrameWidth = 128.0f;
constexpr int kScrollFirstOffset = 3;            // the current entry shows as the fourth row
constexpr ScreenRgba kLabel{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kLabelDisabled{0.85f, 0.8f, 0.75f, 0.5f};
constexpr float kPressedRow[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float kPressedLabel[4] = {0.1f, 0.05f, 0.0f, 1.0f};
constexpr float kOddRow[4] = {0.192f, 0.192f, 0.160f, 1.0f};
constexpr float kEvenRow[4] = {0.227f, 0.223f, 0.192f, 1.0f};
constexpr ScreenRgba kTick{1.0f, 0.85f, 0.25f, 1.0f};
constexpr int kTickRegion = 23;
} // namespace

LoTextSelector::LoTextSelector(const char* name) : LoSelector(name)
{
    // Build is virtual, but the base constructor could not reach this override, so it has to be
    // called from here.
    Build();
}

LoTextSelector::~LoTextSelector()
{
    DestroyObjects();
}

void LoTextSelector::Build()
{
    BuildBackground(kLayer, "%sTextSelectorNone");
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(12);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), nullptr, kAnchorLeft,
                                     kAnchorBottom, nullptr, 0.0f, 0.0f, kFrameWidth, m_fRowHeight);
    // Without the frame or the list, the methods that size the list or add entries return early,
    // and the selector stays empty.
    if (m_pFrame == nullptr)
        return;
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kLayer));
    if (m_pList == nullptr)
        return;
    m_pList->SetParent(m_pFrame);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorTop);
    m_pList->SetSize(kFrameWidth - 4.0f, m_fRowHeight);
    // This is where SizeList puts a single row without margin: -16 / 2 - 2 = -10.
    m_pList->SetPositionXY(0.0f, -10.0f);
    m_pList->SetOrderType(1);
    if (GUIContentView* content = m_pList->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, m_fRowHeight - 1.0f);
    // The content must grow by itself, because AddEntry places rows in it but never sets its size.
    m_pList->SetAutoContentSize(true);
}

void LoTextSelector::DestroyObjects()
{
    m_pList = nullptr;   // the frame's child
    for (int i = 0; i < kHudSelectorEntryCount; ++i) {
        m_apEntries[i] = nullptr;
        m_apTicks[i] = nullptr;
    }
    LoSelector::DestroyObjects();
}

GUIButtonText* LoTextSelector::GetEntry(int index) const
{
    return index >= 0 && index < m_iCount ? m_apEntries[index] : nullptr;
}

GUIView* LoTextSelector::GetTick(int index) const
{
    return index >= 0 && index < m_iCount ? m_apTicks[index] : nullptr;
}

void LoTextSelector::SizeList(int rows, bool margin)
{
    if (m_pFrame == nullptr || m_pList == nullptr)
        return;
    const float width = m_pFrame->GetWidth();
    const float listHeight = static_cast<float>(rows) * m_fRowHeight + (margin ? 4.0f : 0.0f);
    // The frame is 4 units taller than its rows. For 11 rows without margin the list is 176 high
    // in a frame of 180 and its centre lies at -90, leaving 2 units above and below.
    m_pFrame->SetFrameSize(width, static_cast<float>(rows) * m_fRowHeight + 4.0f);
    m_pList->SetSize(width - 4.0f, listHeight);
    m_pList->SetPositionXY(0.0f, -listHeight / 2.0f - 2.0f);
}

void LoTextSelector::SetWidth(float width)
{
    if (m_pFrame == nullptr || m_pList == nullptr)
        return;
    // Rows already in the list keep their size. The height set here lasts until the next AddEntry,
    // where SizeList works it out again from the row count but keeps this width.
    m_pFrame->SetFrameSize(width, m_pFrame->GetHeight() + 4.0f);
    m_pList->SetSize(width - 4.0f, static_cast<float>(std::min(m_iCount, 10)) * m_fRowHeight + 4.0f);
}

void LoTextSelector::TakeWidthFromObject(GUIObject* object)
{
    if (object != nullptr)
        SetWidth(ObjectSizeUnits(object).x);
}

void LoTextSelector::AddSelectorEntry(const char* text, bool enabled, int current)
{
    // Pass the same current with each entry: a tick is decided when its row is added and does not
    // move later. Only 8 bits are kept, so -1 is stored as 255.
    m_uCurrent = static_cast<uint8_t>(current);
    AddEntry(text, enabled, false, false);
}

void LoTextSelector::AddCheckEntry(const char* text, bool ticked)
{
    AddEntry(text, true, true, ticked);
}

// The list holds the 64 names there are; a 65th entry is refused.
void LoTextSelector::AddEntry(const char* text, bool enabled, bool check, bool ticked)
{
    if (m_pFrame == nullptr || m_pList == nullptr || m_iCount >= kHudSelectorEntryCount)
        return;
    // The count goes up before the row is spawned, so a failed spawn leaves a null slot and later
    // entries keep their index and place.
    const int n = ++m_iCount;
    // A selector list stops growing at 11 rows and scrolls from there, while a check list grows
    // with each entry: 20 check entries make a frame 20 * 16 + 4 = 324 high.
    const int rows = check ? n : std::min(n, kTextSelectorVisibleRows);
    SizeList(rows, check || n < kTextSelectorVisibleRows);
    GUIContentView* content = m_pList->GetContentView();
    GUIButtonText* entry = GUIButtonText::Cast(SpawnScreenObject(kGUITypeButtonText, kEntryLayer));
    if (entry == nullptr || content == nullptr)
        return;
    const float frameWidth = m_pFrame->GetWidth();
    const float listWidth = m_pList->GetWidth();
    // The centre of row n, counted from 1, below the top of the content: the third row lies at -(8
    // + 32) = -40.
    const float y = -(m_fRowHeight / 2.0f + m_fRowHeight * static_cast<float>(n - 1));
    char name[kSelectorNameSize + 32];
    std::snprintf(name, sizeof name, "%sTextSelector%d", m_szName, n - 1);
    entry->SetParent(content);
    entry->SetHorzAnchor(kAnchorHorzCenter);
    entry->SetVertAnchor(kAnchorTop);
    entry->SetPositionXY(0.0f, y);
    entry->SetSize(frameWidth - 4.0f, m_fRowHeight);
    entry->SetID(name);
    // n counts from 1, so entry 0 gets the odd colour.
    const float* row = n % 2 == 1 ? kOddRow : kEvenRow;
    const float disabledRow[4] = {row[0] / 2.0f, row[1] / 2.0f, row[2] / 2.0f, row[3]};
    entry->SetStateLook(kButtonNormal, nullptr, -1, false, row, kLabel.Data(), nullptr);
    entry->SetStateLook(kButtonDisabled, nullptr, -1, false, disabledRow, kLabelDisabled.Data(), nullptr);
    entry->SetStateLook(kButtonDown, nullptr, -1, false, kPressedRow, kPressedLabel, nullptr);
    // n is one more than the index, so current 4 marks the fifth row. Check entries take their
    // tick from the ticked argument instead.
    const bool isCurrent = !check && m_uCurrent != kHudSelectorNone && n == m_uCurrent + 1;
    if (GUIText* label = entry->GetLabel()) {
        label->SetFontTexture(ScreenSet(kHudSetFont));
        label->SetText(text != nullptr ? text : "");
        label->SetCharSize(0.65f, 0.65f);
        label->SetHorzJustify(kTextLeft);
        label->SetVertJustify(kTextVertCenter);
        // The label is placed from the list's centre: with a width of 124 it starts at 2 - 62 =
        // -60, 2 units inside the left edge.
        label->SetPositionXY(2.0f - listWidth / 2.0f, 0.0f);
        label->SetAutoScale(true, 0.35f);
        // Room is left for the tick, which reaches 18 units in from the right edge. In a frame of
        // 128 the text gets 106 units on the current entry, 88 in a check list and 124 elsewhere.
        label->SetMaxWidth(frameWidth - (check ? 40.0f : isCurrent ? 22.0f : 4.0f), true);
        label->SetTextColor(enabled ? kLabel.Data() : kLabelDisabled.Data());
    }
    if (!enabled)
        entry->SetEnabled(false);
    m_apEntries[n - 1] = entry;
    if (isCurrent || (check && ticked))
        m_apTicks[n - 1] = SpawnScreenView(kEntryLayer, content, kAnchorRight, kAnchorTop, -10.0f, y, 16.0f, 16.0f,
                                           kTick, false, kTickRegion);
}

void LoTextSelector::AfterPlaced()
{
    // Entries 0 to 3 already show in the first four rows. For current 7 the list scrolls to entry
    // 4, which puts 7 in the fourth row. Check lists never set m_uCurrent and stay at the top.
    if (m_uCurrent == kHudSelectorNone || m_uCurrent <= kScrollFirstOffset || m_pList == nullptr)
        return;
    if (GUIContentView* content = m_pList->GetContentView())
        content->ScrollToChild(GetEntry(m_uCurrent - kScrollFirstOffset), true);
}

bool LoTextSelector::Update(float dt)
{
    // During a hold the pointer stays down until the choice is made, so rows out of view are
    // reached by moving to the list's edge.
    if (m_bHold && g_pHudTemplates != nullptr && m_pList != nullptr && !IsClosed())
        g_pHudTemplates->AutoScrollListAtEdge(m_pList);
    return LoSelector::Update(dt);
}

void LoTextSelector::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}

int LoTextSelector::EntryOf(GUIObject* object) const
{
    // A null object would otherwise match a slot left null by a failed spawn or by DestroyObjects.
    if (object == nullptr)
        return kSelectorOther;
    if (object == m_pBackground)
        return kSelectorNone;
    for (int i = 0; i < m_iCount; ++i)
        if (m_apEntries[i] == object)
            return i;
    return kSelectorOther;
}

GUIObject* LoTextSelector::EntryObject(int index) const
{
    return GetEntry(index);
}

bool LoTextSelector::IsOnEntries(const Vector2& point) const
{
    // The list is tested as a whole, not row by row, so a row scrolled out of it cannot take the
    // release.
    return IsDrawnAndHit(m_pList, point);
}

void LoTextSelector::ShowHovered(GUIObject* entry)
{
    if (GUIButtonText* button = GUIButtonText::Cast(entry))
        button->SetState(kButtonDown);
}

void LoTextSelector::PlayPressSound()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayListSelectSound();
}

void LoTextSelector::PlayChosenSound()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonUpSound();
}
