// The scenario editor's objective window.
#include "screens/editors/LoEditorObjective.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"
#include "screens/editors/ControlNames.h"

namespace {
// Builds the content from the editor record, with one placed row for each value the chosen
// objective uses, and fills the texts from the same record. Objects live in the m_apSlots array
// shared with the base class, and the tables below tie slots to record fields and facade options.
// An event is matched to a slot, sent to the game manager, and the returned record is kept before
// the window is refreshed from it. A new objective changes which rows exist, so that choice
// destroys and rebuilds the content, while the other changes just refresh it.
constexpr float kWidth = 320.0f;
constexpr float kHeight = 148.0f;
constexpr float kRowHeight = 20.0f;
constexpr float kSelectorWidth = kWidth / 1.4f;
// The horizontal centre of a selector bar, placed so that the bar ends 4 short of the right edge:
// 320 / 1.4 is about 228.6, half of that is 114.3, and 201.7 + 114.3 = 316.
constexpr float kSelectorX = kWidth - kSelectorWidth / 2.0f - 4.0f;
// What a selector leaves for the label on its left, about 83.4 of the 320.
constexpr float kShortLabel = kWidth - 8.0f - kSelectorWidth;
// The names and details lie on the window's dark body: a pale text.
constexpr ScreenRgba kNameColour{0.85f, 0.8f, 0.75f, 1.0f};

// The objective codes whose amount row has a label of its own.
struct AmountLabel {
    uint32_t code;
    const char* key;
};
// A code without an entry here gets an empty label in RefreshValues.
constexpr AmountLabel kAmountLabels[] = {
    {2, "HUD_EDITOR_PARK_VALUE"},      // guests and park value by a date
    {10, "HUD_EDITOR_PARK_VALUE"},     // park value
    {7, "HUD_EDITOR_TICKET_INCOME"},   // ticket income
    {11, "HUD_EDITOR_MONTHLY_PROFIT"}, // monthly profit
};

enum class RowFormat { Thousands, Money, Date, Distance, Rating };
// The value rows, in the order they are built.
struct ObjectiveRow {
    // The first of the row's four consecutive slots; the row helpers get its address and work on
    // from there.
    int slot;
    uint8_t EditorOptions::*shown;
    ValueRange EditorOptions::*range;
    int option;
    const char* key;              // null: by the objective code
    RowFormat format;
};
// Two pairs of rows share one record value: guests and length both use objectiveGuests, amount and
// excitement both use objectiveValue. They differ in label and format, so the row's own entry must
// decide how the number is written.
constexpr ObjectiveRow kRows[kObjectiveRowCount] = {
    {kObjectiveRowGuests, &EditorOptions::showGuests, &EditorOptions::objectiveGuests, kEditorOptionObjectiveGuests,
     "HUD_EDITOR_NUMBER_OF_GUESTS", RowFormat::Thousands},
    {kObjectiveRowAmount, &EditorOptions::showMoney, &EditorOptions::objectiveValue, kEditorOptionObjectiveValue, nullptr,
     RowFormat::Money},
    {kObjectiveRowYear, &EditorOptions::showYear, &EditorOptions::objectiveYear, kEditorOptionObjectiveYear,
     "HUD_EDITOR_OBJECTIVE_DATE",
     RowFormat::Date},
    {kObjectiveRowLength, &EditorOptions::showLength, &EditorOptions::objectiveGuests, kEditorOptionObjectiveGuests,
     "HUD_EDITOR_MINIMUM_LENGTH", RowFormat::Distance},
    {kObjectiveRowExcitement, &EditorOptions::showExcitement, &EditorOptions::objectiveValue, kEditorOptionObjectiveValue,
     "HUD_EDITOR_EXCITEMENT_RATING", RowFormat::Rating},
};

// The three selectors: their slots, the names their text selectors answer
// with, their lists and the option a choice sets.
struct ObjectiveSelector {
    int slot;
    // Must be the same name for SelectorEvent and for GetTextSelectorIndex, since a choice is
    // recognised by it.
    const char* name;
    ListModel EditorOptions::*list;
    int option;
};
constexpr ObjectiveSelector kSelectors[] = {
    {kObjectiveSelector, "EditorObjectiveObjective", &EditorOptions::objectiveType, kEditorOptionObjectiveType},
    {kObjectiveClimate, "EditorObjectiveClimate", &EditorOptions::climate, kEditorOptionClimate},
    {kObjectiveGroup, "EditorObjectiveScenarioGroup", &EditorOptions::scenarioGroup, kEditorOptionScenarioGroup},
};

// The three texts the keyboard changes.
struct ObjectiveText {
    int button;
    // Passed to ShowKeyboard and compared again in OnTextEntered, which is how the entered text
    // finds its option.
    const char* name;
    int option;
    int maxLength;
};
constexpr ObjectiveText kTexts[] = {
    {kObjectiveParkNameButton, "EditorObjectiveParkName", kEditorOptionParkName, 32},
    {kObjectiveScenarioNameButton, "EditorObjectiveScenarioName", kEditorOptionScenarioName, 32},
    {kObjectiveDetailsButton, "EditorObjectiveScenarioDescription", kEditorOptionDetails, 128},
};

// Options other than the park and scenario name fall through to the details.
const char* CurrentText(const EditorOptions& setup, int option)
{
    return option == kEditorOptionParkName       ? setup.parkName
           : option == kEditorOptionScenarioName ? setup.scenarioName
                                                 : setup.details;
}

// What the keyboard starts from: the text, but an empty field for details
// that are still the placeholder a new scenario has (the player would have
// to rub it out before writing).
const char* StartText(const EditorOptions& setup, int option)
{
    const char* text = CurrentText(setup, option);
    // Names are returned as they are; the placeholder test concerns the details alone, and without
    // a game manager there is nothing to compare with.
    if (option != kEditorOptionDetails || g_pGameManager == nullptr)
        return text;
    const char* placeholder = g_pGameManager->GetScenarioDetailsPlaceholder();
    return placeholder != nullptr && placeholder[0] != '\0' && std::strcmp(text, placeholder) == 0 ? "" : text;
}

// Gives the value stored in the selected entry, not its index, because the amount labels are
// looked up by code. A selection at or past the count, as in an empty list, gives 0, which has no
// label in the table.
uint32_t ObjectiveCode(const EditorOptions& setup)
{
    const ListModel& list = setup.objectiveType;
    return list.selected < list.count ? list.entries[list.selected].value : 0;
}

void FormatRow(char* out, size_t size, RowFormat format, int32_t value)
{
    switch (format) {
    case RowFormat::Thousands: {
        // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 is
        // enough.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", value);
        InsertThousandsSeparators(digits, out, size);
        break;
    }
    case RowFormat::Money: FormatMoney(out, size, value); break;
    case RowFormat::Date: {
        char month[64];
        // The month is copied before HudText is called again, so the line does not depend on the
        // first pointer outlasting the second call. The month is fixed and the value is printed as
        // the year.
        std::snprintf(month, sizeof month, "%s", HudText("HUD_DATE_MONTHLONG9"));
        std::snprintf(out, size, "%s, %.64s %d", month, HudText("HUD_DATE_YEAR"), value);
        break;
    }
    // Keeps the low 16 bits, so a value of 65537 would be formatted as 1.
    case RowFormat::Distance: FormatDistance(out, size, value & 0xFFFF); break;
    // The rating is held in hundredths: 650 is shown as 6.50.
    case RowFormat::Rating: std::snprintf(out, size, "%.2f", static_cast<double>(value) / 100.0); break;
    }
}

// A park or scenario name: right-justified beside its label.
GUIText* NameText(int layer, GUIObject* content, float y)
{
    GUIText* text = SpawnScreenText(layer, content, kAnchorRight, kAnchorTop, -44.0f, y, 0.65f, kNameColour,
                                    kTextRight, kTextVertCenter);
    if (text != nullptr) {
        text->SetMaxWidth(kWidth / 2.0f - 20.0f, true);
        text->SetAutoScale(true, 0.5f);
    }
    return text;
}

GUIButtonIcon* TextButton(int layer, GUIObject* content, const char* name, float y)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return nullptr;
    // The templates object is shared and keeps its style between calls, so it is reset and given
    // the button style before the button is made.
    g_pHudTemplates->Reset();
    g_pHudTemplates->SetActionIconButtonStyle();
    return g_pHudTemplates->CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), content, kAnchorRight, kAnchorTop,
                                             name, -16.0f, y);
}

void SetText(GUIObject* object, const char* text)
{
    if (auto* shown = GUIText::Cast(object))
        shown->SetText(text);
}
} // namespace

// The base class receives the address of m_apSlots before that member's own initialiser has run,
// so anything stored there by the base constructor would be cleared. The objects are therefore
// made in the body, frame first because the content hangs on it.
LoEditorObjective::LoEditorObjective() : EditorSetupWindow(m_apSlots, kObjectiveSlotCount)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    SetLayoutClass(kLayoutClassInfo);
    Build();
    BuildContent();
    if (g_pHudTemplates != nullptr) {
        HudWindowParts parts = Parts();
        // Clamping comes after BuildContent, since the rows and the details text decide the final
        // height.
        g_pHudTemplates->ClampWindowToScreen(parts);
    }
}

LoEditorObjective::~LoEditorObjective()
{
    DestroyObjects();
}

void LoEditorObjective::Build()
{
    if (!BuildFrame(kWidth, kHeight, false, 93.0f))
        return;
    if (auto* title = GUIText::Cast(m_apSlots[kWindowTitleText])) {
        title->SetText(HudText("HUD_EDITOR_OBJECTIVE_SELECTION"));
        g_pHudTemplates->FitTitleText(title->GetText(), title, kWidth);
    }
}

// Also runs again after a new objective, on the frame that is still standing. It reads the record
// afresh and ends with RefreshValues, because the objects are created without their values.
void LoEditorObjective::BuildContent()
{
    // A held button or selector belongs to the objects of the previous content, so the hold must
    // not carry over to the new ones.
    m_iHeldSelector = -1;
    m_Hold.Reset();
    GUIObject* content = m_apSlots[kWindowContent];
    const EditorOptions* setup = EditorSetupRecord();
    if (g_pHudTemplates == nullptr || content == nullptr)
        return;
    g_pHudTemplates->Reset();
    m_fContentHeight = kHeight - 20.0f - 20.0f - 2.0f;
    m_apSlots[kObjectiveLabel] = EditorSetupLabel(m_iLayer, content, 4.0f, -14.0f, kShortLabel,
                                                  "HUD_EDITOR_OBJECTIVE", true);
    m_apSlots[kObjectiveSelector] =
        EditorSelectorBar(m_iLayer, content, kSelectorWidth, kSelectorX, -14.0f, kNameEdtObjectiveObjective);

    // The rows the objective has, one below the other.
    const float w = kWidth - 4.0f;
    // With w = 316, g is 104, and the place below holds 4, 166, 182, 242, 104 and 304.
    const float g = (w - 4.0f) / 3.0f;
    const EditorRowPlace place{4.0f, w - 6.0f - g - 2.0f * kRowHeight, w - 10.0f - kRowHeight - g,
                               w - kRowHeight - 2.0f - g / 2.0f, g, w - 12.0f, {0.85f, 0.8f, 0.75f, 0.5f},
                               kTextOnLight};
    int built = 0;
    for (const ObjectiveRow& row : kRows) {
        // Without a record no value row is built, and the lines below move up to take the room.
        if (setup == nullptr || setup->*row.shown == 0)
            continue;
        // The position counts built rows, not table entries, so skipped rows leave no gap: the
        // first row is at -24 and the second at -46, whichever they are.
        EditorAddValueRow(&m_apSlots[row.slot], m_iLayer, content, -24.0f - 22.0f * static_cast<float>(built), place);
        ++built;
    }
    // The first line under the rows: -34 with no row, -78 with two. The climate, names, group and
    // details are placed from it in steps of 20.
    const float b = -34.0f - 22.0f * static_cast<float>(built);
    m_apSlots[kObjectiveClimateLabel] = EditorSetupLabel(m_iLayer, content, 4.0f, b, kShortLabel,
                                                         "HUD_EDITOR_CLIMATE", true);
    m_apSlots[kObjectiveClimate] =
        EditorSelectorBar(m_iLayer, content, kSelectorWidth, kSelectorX, b, kNameEdtObjectiveClimate);

    m_apSlots[kObjectiveParkNameLabel] = EditorSetupLabel(m_iLayer, content, 4.0f, b - 20.0f, kWidth - 30.0f,
                                                          "HUD_EDITOR_PARK_NAME", true);
    m_apSlots[kObjectiveParkName] = NameText(m_iLayer, content, b - 20.0f);
    // A text the game locks gets no button. Its slot stays empty, and the event handler cannot
    // match it because it has already turned away null objects.
    if (setup != nullptr && setup->parkNameEditable != 0)
        m_apSlots[kObjectiveParkNameButton] = TextButton(m_iLayer, content, kNameEdtObjectiveParkName, b - 20.0f);

    m_apSlots[kObjectiveScenarioNameLabel] = EditorSetupLabel(m_iLayer, content, 4.0f, b - 40.0f, kWidth - 30.0f,
                                                              "HUD_EDITOR_SCENARIO_NAME", true);
    m_apSlots[kObjectiveScenarioName] = NameText(m_iLayer, content, b - 40.0f);
    if (setup != nullptr && setup->scenarioNameEditable != 0)
        m_apSlots[kObjectiveScenarioNameButton] =
            TextButton(m_iLayer, content, kNameEdtObjectiveScenarioName, b - 40.0f);

    m_apSlots[kObjectiveGroupLabel] = EditorSetupLabel(m_iLayer, content, 4.0f, b - 60.0f, kShortLabel,
                                                       "HUD_EDITOR_SCENARIO_GROUP", true);
    m_apSlots[kObjectiveGroup] =
        EditorSelectorBar(m_iLayer, content, kSelectorWidth, kSelectorX, b - 60.0f, kNameEdtObjectiveGroup);

    m_apSlots[kObjectiveDetailsLabel] = EditorSetupLabel(m_iLayer, content, 4.0f, b - 80.0f, kWidth - 30.0f,
                                                         "HUD_EDITOR_PARK_SCENARIO_DETAILS", true);
    if (setup != nullptr && setup->detailsEditable != 0)
        m_apSlots[kObjectiveDetailsButton] = TextButton(m_iLayer, content, kNameEdtObjectiveDetail, b - 80.0f);
    if (GUIText* details = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, b - 88.0f, 0.65f,
                                           kNameColour, kTextLeft, kTextTop)) {
        details->SetMaxWidth(kWidth - 12.0f, true);
        m_apSlots[kObjectiveDetails] = details;
    }
    // The details text starts 122 below the top plus 22 for each row, so 128 leaves 6 under it
    // while it is empty. Two rows give 44 + 128 = 172. The base height is kept apart for
    // RefreshValues to start from.
    m_fBaseContentHeight = m_fContentHeight = 22.0f * static_cast<float>(built) + 128.0f;
    // RefreshValues resizes again for the details text, but it returns early without a record, and
    // then this height is the one that stands.
    ResizeContent(m_fContentHeight);
    RefreshValues();
}

void LoEditorObjective::DestroyContent()
{
    // Starts after the frame's parts, so the window and its title survive a rebuild of the
    // content.
    DestroySlots(kHudWindowPartCount);
}

void LoEditorObjective::DestroyObjects()
{
    DestroySlots(0);
}

// Writes the record into the existing objects and creates none. It suits changes that leave the
// set of rows as it was; a new objective needs DestroyContent and BuildContent first.
void LoEditorObjective::RefreshValues()
{
    const EditorOptions* setup = EditorSetupRecord();
    if (setup == nullptr)
        return;
    EditorListCaption(m_apSlots[kObjectiveSelector], setup->objectiveType);
    const uint32_t code = ObjectiveCode(*setup);
    const char* amountKey = "";
    for (const AmountLabel& label : kAmountLabels)
        if (label.code == code)
            amountKey = label.key;
    // Goes through all table rows, including those the current objective has not built.
    for (const ObjectiveRow& row : kRows) {
        char value[kHudTextBufferSize];
        FormatRow(value, sizeof value, row.format, (setup->*row.range).current);
        // The amount row is the one with a null key, so it takes the label found for the objective
        // code above.
        EditorSetValueRow(&m_apSlots[row.slot], row.key != nullptr ? row.key : amountKey, value, true);
    }
    EditorListCaption(m_apSlots[kObjectiveClimate], setup->climate);
    SetText(m_apSlots[kObjectiveParkName], setup->parkName);
    SetText(m_apSlots[kObjectiveScenarioName], setup->scenarioName);
    EditorListCaption(m_apSlots[kObjectiveGroup], setup->scenarioGroup);

    // The details take the room their text needs below the fixed rows.
    m_fContentHeight = m_fBaseContentHeight;
    if (auto* details = GUIText::Cast(m_apSlots[kObjectiveDetails])) {
        details->SetText(setup->details);
        if (setup->details[0] != '\0') {
            // The text has just changed, so it is invalidated before its bounds are measured.
            details->Invalidate(true);
            Vector2 min;
            Vector2 max;
            details->GetBounds(min, max, false);
            // The bounds are in scaled screen units while the content height is not: 60 at a GUI
            // scale of 2 adds 30.
            m_fContentHeight += (max.y - min.y) / HudGUIScale();
        }
    }
    ResizeContent(m_fContentHeight);
}

void LoEditorObjective::StepRows(GUIObject* pressed)
{
    const EditorOptions* setup = EditorSetupRecord();
    if (setup == nullptr || g_pGameManager == nullptr)
        return;
    for (const ObjectiveRow& row : kRows) {
        int32_t value = 0;
        // Finds the row the pressed button belongs to and works out the new value from its range;
        // a row that gives no step is passed over.
        if (!EditorStepTarget(&m_apSlots[row.slot], pressed, setup->*row.range, &value))
            continue;
        EditorSetupKeep(g_pGameManager->SetEditorFinanceOption(row.option, value), true);
        // The kept record may have taken the place of the one setup points to, so setup is not
        // used after the call and RefreshValues fetches the record itself.
        RefreshValues();
        return;
    }
}

// The order matters: selectors and text buttons take their events first, then the hold logic sees
// the rest, and what remains is handled on release alone.
void LoEditorObjective::OnGUIEvent(GUIObject* object, int eventType)
{
    if (!IsActive())
        return;
    HudLayout::OnGUIEvent(object, eventType);
    EditorOptions* setup = EditorSetupRecord();
    if (setup == nullptr || g_pHudManager == nullptr || g_pGameManager == nullptr || object == nullptr)
        return;
    bool rowButton = false;
    // Worked out before any handling, because both HoldEvent and ReleaseStep need to know whether
    // the object is a row's button.
    for (const ObjectiveRow& row : kRows)
        rowButton = rowButton || EditorIsRowButton(&m_apSlots[row.slot], object);
    for (const ObjectiveSelector& each : kSelectors)
        if (SelectorEvent(object, eventType, each.slot, each.name, setup->*each.list))
            return;
    for (const ObjectiveText& each : kTexts) {
        if (object != m_apSlots[each.button])
            continue;
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
        } else if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            // The keyboard opens on release and the press gives just the sound. The new text comes
            // back later through OnTextEntered.
            g_pHudManager->ShowKeyboard(each.name, StartText(*setup, each.option), each.maxLength);
        }
        return;
    }
    // HoldEvent is on the left of the test so that it sees presses and other events too, not just
    // releases.
    if (HoldEvent(object, eventType, rowButton) || eventType != kGUIEventReleased)
        return;
    for (const ObjectiveSelector& each : kSelectors) {
        // -1 means the object is not from this selector's list. An index of 0 or more is a choice,
        // and any other negative number closes or opens the bar without changing the record.
        const int index = HudLayoutManager::GetTextSelectorIndex(object, each.name);
        if (index == -1)
            continue;
        if (index >= 0) {
            EditorSetupKeep(g_pGameManager->SetEditorOptionValue(each.option, index));
            if (each.slot == kObjectiveSelector) {
                DestroyContent();
                BuildContent();
            } else {
                RefreshValues();
            }
        }
        // The slot is read after a possible rebuild, so it gives the bar that exists now rather
        // than one just destroyed.
        g_pHudManager->ToggleOnButtonBar(m_apSlots[each.slot]);
        return;
    }
    ReleaseStep(object, rowButton);
}

void LoEditorObjective::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr ||
        EditorSetupRecord() == nullptr)
        return;
    for (const ObjectiveText& each : kTexts) {
        if (std::strcmp(name, each.name) != 0)
            continue;
        // A null text is sent as an empty string, which clears the field's text.
        EditorSetupKeep(g_pGameManager->SetEditorScenarioText(each.option, text != nullptr ? text : ""));
        RefreshValues();
        return;
    }
}
