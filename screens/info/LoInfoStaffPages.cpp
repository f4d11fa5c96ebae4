// The staff window's orders page (duties and an entertainer's costume) and
// its statistics page (wage, hiring date, work counts).
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoInfoStaff.h"

namespace {
// These are bits of staffKindBits, tested with &, not consecutive numbers. The orders page tests
// the entertainer bit on its own, then handyman before mechanic, so a record with both of those
// bits shows the handyman rows.
constexpr int kStaffKindHandyman = 1;
constexpr int kStaffKindMechanic = 2;
constexpr int kStaffKindEntertainer = 4;
constexpr float kRowWidth = 152.0f;
constexpr ScreenRgba kDutyTextColour{0.85f, 0.8f, 0.75f, 1.0f};
constexpr int kFirstMonthKey = 2;       // the park's season runs March (2) to October (9)
constexpr int kLastMonthKey = 9;

// The duties in the order of the record's flags.
struct DutyRow {
    int image;             // "UI" region, also the staff list's row icon
    const char* key;
    int setting;           // what the window passes to ApplyPersonInfoCommand
};
// The order is load-bearing. BuildOrdersPage takes rows 0 to 3 for a handyman and 4 to 5 for a
// mechanic, and the same index picks the record's duties flag and the slots of the row. Moving a
// row means moving all three together.
constexpr DutyRow kDuties[kStaffDutyCount] = {
    {165, "HUD_STAFF_SWEEP_FOOTPATHS", 3},   // handyman
    {166, "HUD_STAFF_WATER_GARDENS", 4},     // handyman
    {167, "HUD_STAFF_EMPTY_LITTER_BINS", 5}, // handyman
    {168, "HUD_STAFF_MOW_GRASS", 6},         // handyman
    {163, "HUD_STAFF_INSPECT_RIDES", 7},     // mechanic
    {164, "HUD_STAFF_FIX_RIDES", 8},         // mechanic
};

// The statistics rows: label key, and which record count they show (-1 none).
struct StatRow {
    const char* key;
    int count;
};
// Indexed by the kStaffStat constants. RefreshStatsPage uses count as an index into the record's
// counts for the rows from kStaffStatLawnsMown on, so a row with -1 has to stay before that one.
constexpr StatRow kStats[kStaffStatRows] = {
    {"HUD_STAFF_WAGES", -1},             // kStaffStatWages
    {"HUD_STAFF_EMPLOYED", -1},          // kStaffStatEmployed
    {"HUD_STAFF_LAWNS_MOWN", 0},         // kStaffStatLawnsMown
    {"HUD_STAFF_GARDENS_WATERED", 1},    // kStaffStatGardensWatered
    {"HUD_STAFF_LITTER_SWEPT", 2},       // kStaffStatLitterSwept
    {"HUD_STAFF_BINS_EMPTIED", 3},       // kStaffStatBinsEmptied
    {"HUD_STAFF_RIDES_INSPECTED", 4},    // kStaffStatRidesInspected
    {"HUD_STAFF_RIDES_FIXED", 5},        // kStaffStatRidesFixed
};

bool IsPointer()
{
    return HudPointerInterface();
}
} // namespace

// ---- Orders page ----------------------------------------------------------------------------------

void LoInfoStaff::FillCostumeList()
{
    const PersonInfoRecord& person = m_Info.person;
    // Starting from an empty list keeps names of an earlier, longer list from lingering behind the
    // new count.
    m_Costumes = HudSelectorList{};
    // A count above kPersonCostumeCount is cut to it. The loop and the test of the selected
    // costume both use the cut value, so neither reaches past the last entry filled.
    const int count = person.costumeCount <= kPersonCostumeCount ? person.costumeCount : kPersonCostumeCount;
    m_Costumes.count = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        const char* name = g_pGameManager != nullptr ? g_pGameManager->GetGameText(person.costumeNames[i]) : "";
        std::snprintf(m_Costumes.entries[i].text, sizeof m_Costumes.entries[i].text, "%s", name);
    }
    // A costume outside the list reads as none chosen.
    m_Costumes.selected = person.costumeSelected < count ? person.costumeSelected : kHudSelectorNone;
}

// Builds the page from the person's kind bits: an entertainer gets the costume button, a handyman
// four duty rows, a mechanic two. It lays out the controls first and leaves their contents to
// RefreshOrdersPage, which also serves after each command.
void LoInfoStaff::BuildOrdersPage()
{
    // The record has to be fetched before the layout, since its kind bits decide which controls
    // exist.
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, 1);
    m_fWidth = kStaffInfoWidth;
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    GUIObject* content = m_apSlots[kWindowContent];
    float height = 0.0f;
    // y is the line the duty rows hang from. The first row sits 10 below it: at -12 without the
    // costume button, at -30 with it.
    float y = -2.0f;
    const uint8_t kind = m_Info.person.staffKindBits;
    if ((kind & kStaffKindEntertainer) != 0) {
        style.Reset();
        style.SetSelectorButtonStyle();
        style.SetBarButtonSize(m_fWidth - 2.0f, 16.0f);
        m_apSlots[kStaffSlotCostume] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), content,
                                                             kAnchorHorzCenter, kAnchorTop, "", kNameStaffInfoCostume,
                                                             false, 0.0f, -10.0f);
        height = 18.0f;
        y = -20.0f;
    }
    // With neither bit set, rows stays 0 and the loop adds nothing, which is how a plain
    // entertainer's page ends up with the costume button alone.
    int first = -1;
    int rows = 0;
    if ((kind & kStaffKindHandyman) != 0) {
        first = 0;
        rows = 4;
    } else if ((kind & kStaffKindMechanic) != 0) {
        first = 4;
        rows = 2;
    }
    for (int k = 0; k < rows; ++k) {
        const int duty = first + k;
        // Rows are 22 apart. A mechanic's second row has k = 1 and y = -2, so r = -2 - 10 - 22 =
        // -34.
        const float r = y - 10.0f - 22.0f * static_cast<float>(k);
        // Three slots belong to a duty: toggle, picture, label. They are numbered by duty and not
        // by row, so a mechanic's first row (duty 4) uses kStaffSlotDuty0 + 12 to + 14 and the
        // handyman's slots stay untouched. The refresh and the event handler count the same way.
        const int slot = kStaffSlotDuty0 + 3 * duty;
        style.Reset();
        style.SetToggleButtonStyle();
        if (GUIButtonIcon* toggle = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                           kAnchorLeft, kAnchorTop, nullptr, 12.0f, r)) {
            toggle->SetCanToggle(true);
            m_apSlots[slot] = toggle;
        }
        m_apSlots[slot + 1] = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 27.0f, r, 10.0f, 10.0f,
                                              ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false, kDuties[duty].image);
        if (GUIText* label = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 34.0f, r, 0.65f,
                                             kDutyTextColour, kTextLeft, kTextVertCenter)) {
            // The label starts at 34, so a width of m_fWidth - 36 ends it 2 units short of the
            // right edge.
            label->SetMaxWidth(m_fWidth - 36.0f, true);
            label->SetAutoScale(true, 0.6f);
            label->SetText(HudText(kDuties[duty].key));
            m_apSlots[slot + 2] = label;
        }
    }
    // A handyman's page comes to 4 * 22 + 2 = 90, an entertainer's to 18 + 0 + 2 = 20.
    height += 22.0f * static_cast<float>(rows);
    RefreshOrdersPage();
    ResizePage(height + 2.0f);
}

// Shows m_Info as it stands and fetches nothing, so the caller must have filled the record, either
// by GetObjectInfo or by the command that was handed it.
void LoInfoStaff::RefreshOrdersPage()
{
    FillCostumeList();
    if (m_apSlots[kStaffSlotCostume] != nullptr)
        HudLayoutManager::SetListButtonLabel(m_apSlots[kStaffSlotCostume], &m_Costumes);
    // The cast gives null for an empty slot, so duties of another staff kind are passed over
    // without a test of the kind.
    for (int duty = 0; duty < kStaffDutyCount; ++duty)
        if (GUIButton* toggle = dynamic_cast<GUIButton*>(m_apSlots[kStaffSlotDuty0 + 3 * duty]))
            toggle->SetToggleState(m_Info.person.duties[duty] != 0);
}

// Sorts an event in three steps: presses, then releases of the costume button or a duty toggle,
// and last a release of anything else, which is looked up as an entry of the open costume list.
void LoInfoStaff::OrdersPageEvent(GUIObject* object, int eventType)
{
    if (g_pHudManager == nullptr || g_pGameManager == nullptr)
        return;
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    GUIObject* costume = m_apSlots[kStaffSlotCostume];
    int duty = -1;
    for (int d = 0; d < kStaffDutyCount; ++d)
        if (m_apSlots[kStaffSlotDuty0 + 3 * d] != nullptr && object == m_apSlots[kStaffSlotDuty0 + 3 * d])
            duty = d;
    // The person's code in the name ties the list to this window: the name given on opening is the
    // one used to look up a chosen entry. The 20 letters, at most 16 hex digits and the end mark
    // need 37 bytes.
    char name[64];
    std::snprintf(name, sizeof name, "InfoStaffCostumeName%" PRIX64, static_cast<uint64_t>(m_Thing.code));
    if (eventType == kGUIEventPressed) {
        if (object != costume && duty < 0)
            return;
        g_pHudManager->PlayButtonPressSound();
        // With a pointer the list opens on the press and is closed by a release on the button; on
        // touch it opens on the release. The last argument of OpenTextSelector, 1 or 0, tells the
        // two apart.
        if (object == costume && IsPointer() && layouts != nullptr) {
            m_iSelectorDisable = kStaffSlotCostume;
            layouts->OpenTextSelector(costume, name, &m_Costumes, 1);
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // The second test matters for staff without a costume button: their slot is null, and a null
    // object would otherwise match it.
    if (object == costume && costume != nullptr) {
        g_pHudManager->PlayButtonReleaseSound();
        if (layouts == nullptr)
            return;
        if (IsPointer())
            layouts->CloseTextSelector();
        else
            layouts->OpenTextSelector(costume, name, &m_Costumes, 0);
        return;
    }
    if (duty >= 0) {
        g_pHudManager->PlayButtonReleaseSound();
        // The state the toggle has at the release is the value sent, 1 for on. RefreshOrdersPage
        // then sets the toggles again from m_Info, so the page ends up showing the record and not
        // the click.
        GUIButton* toggle = dynamic_cast<GUIButton*>(object);
        g_pGameManager->ApplyPersonInfoCommand(m_Thing, &m_Info, kDuties[duty].setting,
                                               toggle != nullptr && toggle->GetToggleState() ? 1 : 0);
        ShowMessage();
        RefreshOrdersPage();
        return;
    }
    const int index = HudLayoutManager::GetTextSelectorIndex(object, name);
    if (index == -1)
        return;
    // An index below -1 applies nothing, yet still runs the two closing steps under this block; -1
    // has already left, as the object was no entry of this list.
    if (index >= 0) {
        g_pGameManager->ApplyPersonInfoCommand(m_Thing, &m_Info, kPersonListCostume, index);
        ShowMessage();
        RefreshOrdersPage();
    }
    m_iSelectorDisable = -1;
    g_pHudManager->ToggleOnButtonBar(costume);
}

// ---- Statistics page --------------------------------------------------------------------------------

void LoInfoStaff::BuildStatsPage()
{
    // Comes before the layout because showWages and the kind bits decide which rows are made.
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, 2);
    m_fWidth = kStaffInfoWidth;
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    GUIObject* content = m_apSlots[kWindowContent];
    float height = 12.0f;
    float y = -2.0f;
    // Makes one label and value pair and files it in two neighbouring slots, label first. out
    // starts as nulls, so a pair that could not be made leaves null slots. The value text stays
    // blank until RefreshStatsPage fills it.
    auto row = [&](int stat, float at) {
        char label[kHudTextBufferSize];
        std::snprintf(label, sizeof label, "%s:", HudText(kStats[stat].key));
        GUIText* out[2] = {};
        style.Reset();
        style.CreateLabelWithValue(out, m_iLayer, content, label, 4.0f, at, kRowWidth, 0.65f);
        m_apSlots[kStaffSlotStat0 + 2 * stat] = out[0];
        m_apSlots[kStaffSlotStat0 + 2 * stat + 1] = out[1];
    };
    const PersonInfoRecord& person = m_Info.person;
    // With the wage shown, the rows start at -8 and -20 and the height at 24. Without it, the
    // hiring date moves up: y stays -2, so its row lands at -2 - 6 = -8 and the height stays 12.
    if (person.showWages != 0) {
        row(kStaffStatWages, -8.0f);
        height = 24.0f;
        y = -14.0f;
    }
    row(kStaffStatEmployed, y - 6.0f);
    y -= 12.0f;
    // With wages shown y is now -26, so the handyman's rows lie at -34, -46, -58 and -70, and the
    // page is 24 + 50 + 4 = 78 high.
    if ((person.staffKindBits & kStaffKindHandyman) != 0) {
        for (int k = 0; k < 4; ++k)
            row(kStaffStatLawnsMown + k, y - 8.0f - 12.0f * static_cast<float>(k));
        y -= 50.0f;
        height += 50.0f;
    } else if ((person.staffKindBits & kStaffKindMechanic) != 0) {
        row(kStaffStatRidesInspected, y - 8.0f);
        row(kStaffStatRidesFixed, y - 20.0f);
        height += 26.0f;
    }
    RefreshStatsPage();
    ResizePage(height + 4.0f);
}

// Fills the value texts that exist and skips the rest, so it needs no knowledge of the staff kind.
void LoInfoStaff::RefreshStatsPage()
{
    // BuildStatsPage relies on m_iTab already being 2 when it calls this; otherwise the new rows
    // would stay blank.
    if (m_iTab != 2)
        return;
    const PersonInfoRecord& person = m_Info.person;
    char text[kHudTextBufferSize * 2];
    if (GUIText* wages = GetStatValue(kStaffStatWages)) {
        char money[kHudTextBufferSize];
        FormatMoney(money, sizeof money, person.wage);
        std::snprintf(text, sizeof text, "%s %s", money, HudText("HUD_PER_MONTH"));
        wages->SetText(text);
    }
    if (GUIText* employed = GetStatValue(kStaffStatEmployed)) {
        // A month number outside the season has no text: the date shows the year alone.
        char month[kHudTextBufferSize] = {};
        // The month number is part of the text key: 2 asks for HUD_DATE_MONTHLONG2. For 10 no key
        // is made and month stays the empty string.
        if (person.hireMonth >= kFirstMonthKey && person.hireMonth <= kLastMonthKey) {
            char key[48];
            std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", person.hireMonth);
            std::snprintf(month, sizeof month, "%s, ", HudText(key));
        }
        char year[kHudTextBufferSize];
        // 0xFFFF stands for the current year and gets words in place of a number. Other values
        // count from 0 and are shown from 1, so 4 reads as year 5.
        if (person.hireYear == 0xFFFF)
            std::snprintf(year, sizeof year, "%s", HudText("HUD_RIDE_THIS_YEAR"));
        else
            std::snprintf(year, sizeof year, "%s %d", HudText("HUD_DATE_YEAR"), person.hireYear + 1);
        std::snprintf(text, sizeof text, "%s%s", month, year);
        employed->SetText(text);
    }
    // Starts past the wage and hiring date, whose count of -1 must not reach the index below. Rows
    // of the other staff kind have no value text and are skipped.
    for (int stat = kStaffStatLawnsMown; stat < kStaffStatRows; ++stat) {
        GUIText* value = GetStatValue(stat);
        if (value == nullptr)
            continue;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", person.counts[kStats[stat].count]);
        InsertThousandsSeparators(digits, text, sizeof text);
        value->SetText(text);
    }
}
