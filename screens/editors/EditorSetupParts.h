// What the scenario editor's set-up windows (objective, options, invention
// list) share: the editor record the editor HUD holds, read and replaced by
// each facade call; labels; value rows of a label, a value box and minus and
// plus buttons that repeat while held; list selectors with their captions.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudSelectorList.h"
#include "hud/framework/HudTemplates.h"

class GUIButtonBar;
class GUIObject;
class GUIText;
class HudLayout;

constexpr float kEditorWarningSeconds = 2.0f;   // how long a refused value's text shows
constexpr float kEditorHoldDelay = 0.5f;        // a held minus or plus first repeats after this
constexpr float kEditorRepeatEvery = 0.1f;      // and then steps each time this has run down

// The windows' pictures on the interface's "UI" sheet (regions as
// data/ui/ui_regions.txt draws them).
struct EditorSetupPictures {
    int minus, plus;              // the steppers' symbols
    int stepperBack, stepperBackDown;
    int arrowUp, arrowDown;       // moving research items
    int lock;                     // a research item that stays invented
    int scrollArrow;
};
constexpr EditorSetupPictures kEditorSetupPictures = {115, 116, 21, 2, 16, 17, 228, 84};

// The record the editor HUD holds; null while no editor HUD exists.
EditorOptions* EditorSetupRecord();
// Keeps a facade call's record as the editor HUD's. A number the core
// clamped or refused (its status cleared) shows the record's failure text
// as a warning; the other calls keep an earlier status, so only the number
// calls ask for this (report).
EditorOptions* EditorSetupKeep(EditorOptions* record, bool report = false);

// A set-up window's frame, centred on the screen point (x, y) (pixels from
// the bottom left), with its parts in the first slots and its layer; false
// without one.
bool EditorBuildFrame(HudLayout& window, GUIObject** slots, int* layer, float width, float height, bool tabs,
                      float x, float y);
// Destroys the slots from first on, the last first; from 0 the frame too.
void EditorDestroySlots(GUIObject** slots, int count, int first);

// A label of the set-up windows: the key's text, followed by ":" when
// colon, left-justified and vertically centred, shrinking to fit maxWidth.
GUIText* EditorSetupLabel(int layer, GUIObject* parent, float x, float y, float maxWidth, const char* key,
                          bool colon);

// The four objects of a value row, in slot order.
constexpr int kEditorRowLabel = 0;
constexpr int kEditorRowValue = 1;
constexpr int kEditorRowMinus = 2;
constexpr int kEditorRowPlus = 3;
constexpr int kEditorRowParts = 4;
// Where a row's objects stand (x of each object's centre, from the content's left).
struct EditorRowPlace {
    float labelX, labelWidth;
    float minusX, valueX, valueWidth, plusX;
    float valueColour[4];   // the value's box
    HudColour valueText;    // the value, as it reads on that box
};
// Builds a row's four objects into row[0..3] at height y (the row's centre).
void EditorAddValueRow(GUIObject** row, int layer, GUIObject* content, float y, const EditorRowPlace& place);
// The label ("%s:" of the key) and the value text; shows or hides the row.
// Nothing unless all four objects exist.
void EditorSetValueRow(GUIObject* const* row, const char* labelKey, const char* value, bool visible);
bool EditorRowComplete(GUIObject* const* row);
// The number a minus or plus press of the row sends: one step, never past
// the row's range (a step beyond a limit sends the limit). False at the
// limit already, or when the object is not the row's minus or plus.
bool EditorStepTarget(GUIObject* const* row, const GUIObject* pressed, const ValueRange& range, int32_t* value);
bool EditorIsRowButton(GUIObject* const* row, const GUIObject* object);

// A selector bar (width wide, 20 high) named name, centred at (x, y) of the content.
GUIButtonBar* EditorSelectorBar(int layer, GUIObject* content, float width, float x, float y, const char* name);
// The caption of a list's selector: "no entries" (disabled) for an empty
// list, "no selected entry" (disabled) without a choice, else the choice.
void EditorListCaption(GUIObject* selector, const ListModel& list);
// A list's entries as a text selector offers them.
void EditorSelectorList(const ListModel& list, HudSelectorList* out);

// Value formats of the rows.
enum class EditorValueFormat { Money, Share, Percent };
void EditorFormatValue(char* out, size_t size, EditorValueFormat format, int32_t value);

// The hold of a minus or plus button: the first repeat once the press has
// lasted the hold delay, then one every repeat interval.
struct EditorHold {
    bool held = false;
    float time = 0.0f;
    float countdown = 0.0f;
    GUIObject* object = nullptr;
    bool repeated = false;

    void Start(GUIObject* button);
    void Reset();
    // True when the held button steps in this frame (marks it repeated).
    bool Tick(float dt);
};
