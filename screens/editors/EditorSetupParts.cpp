// The pieces the scenario editor's set-up windows share.
#include "screens/editors/EditorSetupParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/ScreenParts.h"

namespace {
// Builds and runs the rows, labels and selectors of the set-up windows as free functions over a
// slot table that the window owns. A frame fills the first slots, and value rows take four slots
// each after it. Presses then go through EditorStepTarget, which works out the number to send,
// while EditorHold decides in which frames a held button steps. The record itself stays with the
// editor HUD, and the functions here only fetch or replace it. The builders share the HUD's one
// template object, so they reset its style before setting their own.
constexpr ScreenRgba kLabelColour{0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kRowHeight = 20.0f;
} // namespace

EditorOptions* EditorSetupRecord()
{
    return g_pHudEditor != nullptr ? g_pHudEditor->GetSetupRecord() : nullptr;
}

EditorOptions* EditorSetupKeep(EditorOptions* record, bool report)
{
    // The record is stored before the warning is considered, so a refused number still replaces
    // the one the HUD held.
    if (g_pHudEditor != nullptr)
        g_pHudEditor->KeepSetupRecord(record);
    // Needs both a zero result and a text: a refusal without a text shows nothing.
    if (report && record != nullptr && record->result == 0 && record->errorText[0] != '\0' &&
        g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(record->errorText, kEditorWarningSeconds);
    // Returns what the HUD holds now, not the argument, so without an editor HUD the caller gets
    // null even for a valid record.
    return EditorSetupRecord();
}

bool EditorBuildFrame(HudLayout& window, GUIObject** slots, int* layer, float width, float height, bool tabs,
                      float x, float y)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return false;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    *layer = window.RegisterAsWindow();
    // A step's window stays while its step lasts: the close shortcuts and
    // Escape pass it by.
    window.SetClosableByShortcut(false);
    HudWindowParts parts;
    if (style.CreateWindowFrame(parts, *layer, kPlaceCentre, tabs, false, false, false, width, height) == nullptr)
        return false;
    // The caller's table must have room for the whole parts array, as the copy takes its full
    // size. When the frame fails, this is not reached and the slots keep their old contents.
    std::memcpy(slots, parts.parts, sizeof parts.parts);
    // The frame is created at the centre and moved afterwards by its title bar, the object that
    // the other parts hang from.
    HudSetScreenPosition(slots[kWindowTitleBar], x, y);
    return true;
}

void EditorDestroySlots(GUIObject** slots, int count, int first)
{
    // The loop stops above the frame's parts even when first is 0, because those go with the title
    // bar below and would otherwise be destroyed twice.
    for (int slot = count - 1; slot >= first && slot >= kHudWindowPartCount; --slot)
        DestroyScreenObject(slots[slot]);
    // With first above 0 the frame stays, so a window can drop its content and fill the same frame
    // again.
    if (first > 0)
        return;
    DestroyScreenGUIObject(slots[kWindowTitleBar]);   // the frame and all in it
    // The parts died with the title bar, so their pointers are cleared; later null tests then see
    // that there is no frame.
    for (int slot = 0; slot < kHudWindowPartCount; ++slot)
        slots[slot] = nullptr;
}

GUIText* EditorSetupLabel(int layer, GUIObject* parent, float x, float y, float maxWidth, const char* key,
                          bool colon)
{
    GUIText* label =
        SpawnScreenText(layer, parent, kAnchorLeft, kAnchorTop, x, y, 0.65f, kLabelColour, kTextLeft, kTextVertCenter);
    if (label == nullptr)
        return nullptr;
    label->SetMaxWidth(maxWidth, true);
    label->SetAutoScale(true, 0.5f);
    // Without a key the label stays empty, as in a value row, whose text comes later from
    // EditorSetValueRow.
    if (key != nullptr) {
        // The two extra characters leave room for the colon and the terminator.
        char text[kHudTextBufferSize + 2];
        std::snprintf(text, sizeof text, colon ? "%s:" : "%s", HudText(key));
        label->SetText(text);
    }
    return label;
}

// ---- Value rows -----------------------------------------------------------------------------------

void EditorAddValueRow(GUIObject** row, int layer, GUIObject* content, float y, const EditorRowPlace& place)
{
    // The row's slots should be null before this call: a button or value box that cannot be made
    // leaves its slot untouched, and EditorRowComplete takes a null slot as the sign of a missing
    // part.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr || content == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    // One height serves all four parts, half of kRowHeight less than y: a row at 40 gives 30.
    const float at = y - 10.0f;
    row[kEditorRowLabel] = EditorSetupLabel(layer, content, place.labelX, at, place.labelWidth, nullptr, false);
    style.Reset();
    style.SetInfoIconButtonStyle();
    const EditorSetupPictures& pictures = kEditorSetupPictures;
    style.SetIconButtonImages(pictures.plus, pictures.plus, pictures.plus, pictures.plus, pictures.stepperBack,
                              pictures.stepperBackDown, pictures.stepperBackDown, pictures.stepperBackDown);
    if (GUIButtonIcon* plus = style.CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), content, kAnchorLeft,
                                                     kAnchorTop, nullptr, place.plusX, at)) {
        plus->SetSize(kRowHeight, kRowHeight);
        row[kEditorRowPlus] = plus;
    }
    if (GUIText* value = SpawnScreenText(layer, content, kAnchorLeft, kAnchorTop, place.valueX, at, 0.65f,
                                         ScreenRgba{place.valueText.r, place.valueText.g, place.valueText.b,
                                                    place.valueText.a},
                                         kTextHorzCenter, kTextVertCenter)) {
        value->SetColourRGBA(place.valueColour[0], place.valueColour[1], place.valueColour[2], place.valueColour[3]);
        value->SetSize(place.valueWidth, kRowHeight - 2.0f);
        value->SetMaxHeight(kRowHeight - 2.0f, true);
        value->SetMaxWidth(place.valueWidth, true);
        value->SetAutoScale(true, 0.5f);
        row[kEditorRowValue] = value;
    }
    // The minus reuses the style set for the plus and changes only the pictures, so a Reset
    // between the two would lose the button style.
    style.SetIconButtonImages(pictures.minus, pictures.minus, pictures.minus, pictures.minus, pictures.stepperBack,
                              pictures.stepperBackDown, pictures.stepperBackDown, pictures.stepperBackDown);
    if (GUIButtonIcon* minus = style.CreateIconButton(g_pEngine->SpawnGUIButtonIcon(layer), content, kAnchorLeft,
                                                      kAnchorTop, nullptr, place.minusX, at)) {
        minus->SetSize(kRowHeight, kRowHeight);
        row[kEditorRowMinus] = minus;
    }
}

bool EditorRowComplete(GUIObject* const* row)
{
    for (int part = 0; part < kEditorRowParts; ++part)
        if (row[part] == nullptr)
            return false;
    return true;
}

void EditorSetValueRow(GUIObject* const* row, const char* labelKey, const char* value, bool visible)
{
    // A row with a part missing is left wholly alone, which also makes the unchecked pointers in
    // the last loop valid.
    if (!EditorRowComplete(row))
        return;
    if (auto* label = GUIText::Cast(row[kEditorRowLabel])) {
        char text[kHudTextBufferSize + 2];
        std::snprintf(text, sizeof text, "%s:", labelKey != nullptr && labelKey[0] != '\0' ? HudText(labelKey) : "");
        // A row without a label of its own (an objective the game added later) shows none.
        label->SetText(labelKey != nullptr && labelKey[0] != '\0' ? text : "");
    }
    if (auto* box = GUIText::Cast(row[kEditorRowValue]))
        box->SetText(value != nullptr ? value : "");
    for (int part = 0; part < kEditorRowParts; ++part)
        row[part]->SetCanDraw(visible);
}

bool EditorIsRowButton(GUIObject* const* row, const GUIObject* object)
{
    // The null test matters because a row that was not built has null slots, which a null object
    // would match.
    return object != nullptr && (object == row[kEditorRowMinus] || object == row[kEditorRowPlus]);
}

bool EditorStepTarget(GUIObject* const* row, const GUIObject* pressed, const ValueRange& range, int32_t* value)
{
    if (pressed == nullptr || value == nullptr)
        return false;
    // A step of 0 or less counts as 1, so a press always moves the number. The sums are done in 64
    // bits, so a value near the int32_t limits cannot overflow before it is clamped.
    const int64_t step = std::max(range.step, 1);
    if (pressed == row[kEditorRowMinus]) {
        if (range.minimum >= range.current)
            return false;
        *value = static_cast<int32_t>(std::max<int64_t>(int64_t{range.current} - step, range.minimum));
        return true;
    }
    if (pressed == row[kEditorRowPlus]) {
        // At the limit nothing is sent. Just below it the step is shortened: current 95, step 10
        // and maximum 100 give 100, and the next press returns false.
        if (range.current >= range.maximum)
            return false;
        *value = static_cast<int32_t>(std::min<int64_t>(int64_t{range.current} + step, range.maximum));
        return true;
    }
    return false;
}

// A share below 255 does not read as 100%: 254 * 100 / 255 is 99.6, cut to 99. The product is
// taken in 64 bits so that a large value cannot overflow.
void EditorFormatValue(char* out, size_t size, EditorValueFormat format, int32_t value)
{
    switch (format) {
    case EditorValueFormat::Money: FormatMoney(out, size, value); break;
    // A share of 255 as a whole per cent, cut short (252 is 98%).
    case EditorValueFormat::Share: std::snprintf(out, size, "%d%%", static_cast<int>(int64_t{value} * 100 / 255)); break;
    case EditorValueFormat::Percent: std::snprintf(out, size, "%d%%", value); break;
    }
}

// ---- Selectors ---------------------------------------------------------------------------------------

GUIButtonBar* EditorSelectorBar(int layer, GUIObject* content, float width, float x, float y, const char* name)
{
    if (g_pHudTemplates == nullptr || content == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(width, kRowHeight);
    return style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, layer), content, kAnchorLeft, kAnchorTop, "",
                                 name, false, x, y);
}

void EditorListCaption(GUIObject* selector, const ListModel& list)
{
    auto* bar = dynamic_cast<GUIButtonBar*>(selector);
    if (bar == nullptr || g_pHudTemplates == nullptr)
        return;
    // The index is tested against the count before any entry is read: with 3 entries a selected 3
    // counts as no choice.
    const bool chosen = list.count != 0 && list.selected != kHudSelectorNone && list.selected < list.count;
    const char* caption = list.count == 0 ? HudText("HUD_EDITOR_NO_ENTRIES")
                          : !chosen       ? HudText("HUD_EDITOR_NO_SELECTED_ENTRY")
                                          : list.entries[list.selected].text;
    char text[sizeof list.entries[0].text + kHudTextBufferSize];
    std::snprintf(text, sizeof text, "%s", caption);
    g_pHudTemplates->SetBarButtonText(bar, text);
    bar->SetEnabled(chosen);
}

void EditorSelectorList(const ListModel& list, HudSelectorList* out)
{
    *out = HudSelectorList{};
    // Entries beyond the selector's capacity are dropped. The count is stored in a uint8_t, so
    // kHudSelectorEntryCount must not exceed 255.
    const int count = std::min<int>(list.count, kHudSelectorEntryCount);
    out->count = static_cast<uint8_t>(count);
    // A choice among the dropped entries becomes none, so the selector does not point past its
    // list.
    out->selected = list.selected < count ? list.selected : kHudSelectorNone;
    for (int i = 0; i < count; ++i)
        std::snprintf(out->entries[i].text, sizeof out->entries[i].text, "%s", list.entries[i].text);
}

// ---- Holding a minus or plus --------------------------------------------------------------------------

void EditorHold::Start(GUIObject* button)
{
    // A countdown of 0 makes the first repeat come as soon as the delay is over, without a further
    // interval.
    held = true;
    time = 0.0f;
    countdown = 0.0f;
    repeated = false;
    object = button;
}

void EditorHold::Reset()
{
    *this = EditorHold{};
}

bool EditorHold::Tick(float dt)
{
    if (!held || object == nullptr)
        return false;
    time += dt;
    if (time <= kEditorHoldDelay)
        return false;
    countdown -= dt;
    if (countdown >= 0.0f)
        return false;
    // The interval starts afresh and the overshoot is dropped, so there is at most one step a
    // frame. With frames of 0.03 s the countdown runs 0.07, 0.04, 0.01, -0.02, and steps come
    // every 0.12 s.
    countdown = kEditorRepeatEvery;
    repeated = true;
    return true;
}
