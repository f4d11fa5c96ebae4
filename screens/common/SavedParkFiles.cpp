// The saved-park list's shared pieces.
#include "screens/common/SavedParkFiles.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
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
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
// Gathers what the file screens have in common: looking up saved parks, the questions and messages
// about files, the long press that opens a row's menu, and the widgets of lists, figures, previews
// and buttons. A screen finds an entry by its list position, copies what it needs from it, and
// hands the pop-ups an element name along with the question. The widget makers return null when a
// piece cannot be made, and the code that fills them tests for that. Texts from HudText sit in one
// shared buffer, which sets the order of many lines below.
constexpr int kDeleteQuestion = 6;   // the yes / no dialog's delete labels
// The same shade as kListRowSelected of the information windows, kept as a plain array because
// SetColour takes a pointer; change both to keep the lists alike.
constexpr float kSelectedRow[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float kStatStep = 12.0f;
constexpr ScreenRgba kRowText{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kStatValue{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kLight{1.0f, 0.95f, 0.9f, 1.0f};

// Returns a copy, so the caller can look up further texts before using the month. The number is
// appended to the key as it stands: month 3 reads HUD_DATE_MONTH3.
std::string MonthName(int month)
{
    char key[32];
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", month);
    return HudText(key);
}
} // namespace

// Walks the game's linked list from its head, so the cost grows with the position. The result is a
// node of the game's own list, not a copy, and is null for a negative position or one past the
// end.
const SavedParkEntry* SavedParkAt(int position)
{
    if (position < 0 || g_pGameManager == nullptr)
        return nullptr;
    const SavedParkEntry* entry = g_pGameManager->GetSavedGameList();
    for (int i = 0; entry != nullptr && i < position; ++i)
        entry = entry->next;
    return entry;
}

const SavedParkEntry* SelectSavedPark(const char* screen, int position, int* selection)
{
    // The selection is written in both cases: a position that no longer exists leaves -1 there
    // instead of a stale row.
    const SavedParkEntry* entry = SavedParkAt(position);
    *selection = entry != nullptr ? position : -1;
    if (entry == nullptr)
        DebugLog("%s ERROR Save game not found %d", screen, position);
    return entry;
}

std::string SavedParkTime(const SavedParkEntry& entry)
{
    return FileTimeText(entry.day, entry.month, entry.year, entry.hour, entry.minute, entry.second);
}

std::string FileTimeText(int day, int month, int year, int hour, int minute, int second)
{
    const std::string name = MonthName(month);
    char text[96];
    // Hours, minutes and seconds are padded to two digits, the day is not: day 5 at 9:07:03 gives
    // \"5\", the month's name, the year and \"09:07:03\".
    std::snprintf(text, sizeof text, "%d %s %d %02d:%02d:%02d", day, name.c_str(), year, hour, minute, second);
    return text;
}

std::string TrackDesignName(int index)
{
    const char* name = g_pGameManager != nullptr ? g_pGameManager->GetTrackDesignName(index) : nullptr;
    return name != nullptr ? name : "";
}

std::string SanitisedParkName(const char* text)
{
    const char* source = text != nullptr ? text : "";
    // Without a game manager the text passes through unchanged; a null text or result becomes an
    // empty string.
    const char* clean = g_pGameManager != nullptr ? g_pGameManager->SanitiseFileName(source) : source;
    return clean != nullptr ? clean : "";
}

bool HeldSavedPark(const char* screen, int position, char* name, size_t nameSize, char* savedOn, size_t savedOnSize)
{
    // The lookup writes to a local variable, so holding a row does not change which park the
    // screen has selected.
    int held = -1;
    const SavedParkEntry* entry = SelectSavedPark(screen, position, &held);
    if (entry == nullptr)
        return false;
    // Name and time are copied into the caller's buffers because the entry belongs to the game's
    // list, which may change before the question is answered. When no entry is found both buffers
    // stay untouched.
    std::snprintf(name, nameSize, "%s", SanitisedParkName(entry->name).c_str());
    std::snprintf(savedOn, savedOnSize, "%s", SavedParkTime(*entry).c_str());
    return true;
}

// Only asks; nothing is deleted here. Both name and savedOn must be valid strings, as they go
// straight into the format, whereas AskToDeleteFile accepts a null name.
void AskToDeleteSavedPark(const char* name, const char* savedOn, const char* element)
{
    if (g_pHudManager == nullptr)
        return;
    // The text lookups share one buffer: each is copied before the next.
    const std::string del = HudText("HUD_DELETE");
    const std::string sure = HudText("HUD_ARE_YOU_SURE");
    char question[512];
    std::snprintf(question, sizeof question, "%s \"%s\"\n(%s)\n%s", del.c_str(), name, savedOn, sure.c_str());
    // Older dialogs are closed before the new one opens; in the reverse order the question itself
    // would be closed.
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowYesNoDialog(question, element, kDeleteQuestion);
}

void AskToReplaceFile(const char* name, const char* element)
{
    constexpr int kReplaceQuestion = 7;   // its yes button says save
    if (g_pHudManager == nullptr)
        return;
    char question[256];
    const std::string replace = HudText("HUD_LOADSAVE_REPLACE_EXISTING_FILE");
    std::snprintf(question, sizeof question, "%s \"%s\"?", replace.c_str(), name);
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowYesNoDialog(question, element, kReplaceQuestion);
}

void SayNameTaken(const char* name)
{
    if (g_pHudManager == nullptr)
        return;
    const std::string refused = HudText("HUD_RIDE_UNABLE_TO_RENAME_TO");
    char message[512];
    // The first text was copied above, while this second lookup may be used directly because no
    // other follows before the message is formatted.
    std::snprintf(message, sizeof message, "%s %s\n%s", refused.c_str(), name != nullptr ? name : "",
                  HudText("HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"));
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowDialog(message);
}

// Gives the name to rename to, or an empty string when there is nothing to do: no game manager, an
// empty name, the old name again, or a name already in use. Only the last case shows a message.
// The exists argument is the game manager's test for the kind of file, so the same rules can serve
// more than one kind.
std::string NewFileName(const char* clean, const char* oldName, bool (GameManager::*exists)(const char*))
{
    const std::string renamed = clean != nullptr ? clean : "";
    // The unchanged name is sorted out before the exists test; otherwise a file would be reported
    // as being in its own way.
    if (g_pGameManager == nullptr || renamed.empty() || renamed == (oldName != nullptr ? oldName : ""))
        return "";
    if ((g_pGameManager->*exists)(renamed.c_str())) {
        SayNameTaken(renamed.c_str());
        return "";
    }
    return renamed;
}

bool RenameSavedPark(const char* oldName, const char* text)
{
    if (g_pGameManager == nullptr)
        return false;
    // The cleaned name is a temporary that lives to the end of this statement, and NewFileName
    // copies it before then.
    const std::string renamed =
        NewFileName(SanitisedParkName(text).c_str(), oldName, &GameManager::SavedGameExists);
    return !renamed.empty() && g_pGameManager->RenameSavedGame(oldName, renamed.c_str());
}

void AskToDeleteFile(const char* name, const char* element)
{
    if (g_pHudManager == nullptr)
        return;
    const std::string del = HudText("HUD_DELETE");
    const std::string sure = HudText("HUD_ARE_YOU_SURE");
    char question[512];
    std::snprintf(question, sizeof question, "%s \"%s\"\n%s", del.c_str(), name != nullptr ? name : "", sure.c_str());
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowYesNoDialog(question, element, kDeleteQuestion);
}

// True means that loading must not go on. False means that the check passed or that there was no
// game manager to make it.
bool TellIfFileCannotLoad(const char* fileName, int location, FileLoadKind kind)
{
    if (g_pGameManager == nullptr)
        return false;
    char reason[kTarnelErrorTextSize] = {};
    // Starts at a failure code, so the error text still has a result to work from should the check
    // fail without setting one.
    int result = kTarnelResultParkNotStarted;
    if (g_pGameManager->CheckFileBeforeLoad(fileName, location, kind, reason, sizeof reason, &result))
        return false;
    // Without a HUD manager the message is skipped, but the caller is still told that the file
    // cannot load.
    if (g_pHudManager != nullptr) {
        char text[kHudTextBufferSize];
        GetLoadSaveErrorText(text, sizeof text, result, reason);
        g_pHudManager->CloseDialogs();
        g_pHudManager->ShowDialog(text);
    }
    return true;
}

void FileLongPress::CancelIfDragged(const Vector2& from, const Vector2& to)
{
    if (pending && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to))
        Clear();
}

// Called with the time passed since the last call; returns the held row once the press has lasted
// longer than the limit, and -1 until then. It relies on Clear ending the press, or the same row
// would be reported again on the next call.
int FileLongPress::Step(float dt)
{
    if (!pending)
        return -1;
    time += dt;
    if (time <= kFileLongPressSeconds)
        return -1;
    // The row is read before Clear, so the result does not depend on what Clear leaves in it.
    const int held = row;
    Clear();
    return held;
}

bool FileLongPress::EndedBy(int eventType)
{
    // A release ends the press and returns true even when none was pending; other events leave the
    // press running.
    if (eventType != kGUIEventReleased)
        return false;
    Clear();
    return true;
}

void OpenFileMenuAt(GUIObject* row, const char* element)
{
    if (row == nullptr)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->OpenDeleteRenameSelector(row, element);
    // The finger is still down when a long press opens the menu. Its lift is ignored for this row,
    // since it would otherwise arrive as an ordinary tap on it.
    if (g_pEngine != nullptr)
        g_pEngine->AddGUIEventIgnore(row, kGUIEventReleased);
}

namespace {
constexpr float kFileRowTextInset = 4.0f;
constexpr float kFileRowTextSize = 0.65f;
constexpr float kFileRowTextSmallest = 0.4f;
} // namespace

GUIView* AddFileRow(const FileRowLook& look, GUIObject* content, int row, const char* name, GUIText** text)
{
    // Cleared first, so the caller reads null and not an old pointer when the row cannot be made.
    if (text != nullptr)
        *text = nullptr;
    // Row 0 of height 20 is centred at -10 and row 2 at -50. The row starts fully transparent, the
    // same resting state that HighlightFileRows restores.
    GUIView* view = SpawnScreenView(look.layer, content, kAnchorHorzCenter, kAnchorTop, 0.0f,
                                    -look.height / 2.0f - look.height * static_cast<float>(row), look.width,
                                    look.height, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, true);
    if (view == nullptr)
        return nullptr;
    char id[48];
    // The format must take exactly one int. PooledFileRows sets the id again on each build,
    // because its rows change entry.
    std::snprintf(id, sizeof id, look.idFormat, row);
    view->SetID(id);
    const ScreenRgba colour{look.textColour[0], look.textColour[1], look.textColour[2], look.textColour[3]};
    GUIText* label = SpawnScreenText(look.layer, view, kAnchorLeft, kAnchorVertCenter, kFileRowTextInset, 0.0f,
                                     kFileRowTextSize, colour, kTextLeft, kTextVertCenter);
    if (label != nullptr) {
        // Our own rule: a long name shrinks to stay inside its row (a save
        // name may have 63 characters), down to size 0.4 from 0.65.
        label->SetMaxWidth(look.width - 2.0f * kFileRowTextInset, true);
        label->SetAutoScale(true, kFileRowTextSmallest);
        label->SetText(name);
    }
    if (text != nullptr)
        *text = label;
    return view;
}

int FileRowOf(GUIView* const* rows, int count, const GUIObject* object)
{
    // The null test matters because the array may hold null rows, which a null object would
    // otherwise match.
    for (int i = 0; i < count; ++i)
        if (object != nullptr && object == rows[i])
            return i;
    return -1;
}

void HighlightFileRows(GUIView* const* rows, GUIText* const* texts, int count, int row, const float* restColour,
                       const float* selectedTextColour)
{
    for (int i = 0; i < count; ++i) {
        // A row of -1 equals no index, so passing it puts every row and text back to rest.
        const bool on = i == row;
        if (rows[i] != nullptr) {
            if (on)
                rows[i]->SetColour(kSelectedRow);
            else
                rows[i]->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        }
        if (texts[i] != nullptr)
            texts[i]->SetTextColor(on ? selectedTextColour : restColour);
    }
}

// Sets the look and the size of the list itself; the content's height is left to whoever fills it,
// as PooledFileRows does with SetContentSize.
GUIMultiView* SpawnFileList(int layer, GUIObject* frame, float width, float height, float contentAlpha,
                            float arrowSize, float rowHeight)
{
    GUIMultiView* list = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, layer));
    if (list == nullptr)
        return nullptr;
    list->SetParent(frame);
    list->SetHorzAnchor(kAnchorHorzCenter);
    list->SetVertAnchor(kAnchorVertCenter);
    list->SetSize(width, height);
    list->SetOrderType(1);
    if (GUIContentView* content = list->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, contentAlpha);
    list->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    list->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, arrowSize, 0.0f, rowHeight);
    return list;
}

// Adds one line per known figure and returns the height they take. Which slot holds which figure
// depends on the flags: values[0] is the date when there is one, otherwise the number of guests.
// With all three flags set there are seven lines, so a caller wanting every value needs at least
// seven slots.
float AddParkFigures(int layer, GUIObject* content, const SavedParkEntry& entry, GUIText** values, int valueSlots)
{
    const ParkFileInfo& info = entry.info;
    const bool people = info.hasSummary != 0;
    const bool date = info.hasDate != 0;
    const bool money = info.hasMoney != 0;
    float y = -2.0f;
    int rows = 0;
    const auto addRow = [&](const char* key, const char* value) {
        // Hung from its top so that the first row stays inside the list.
        GUIText* label = SpawnScreenText(layer, content, kAnchorLeft, kAnchorTop, 2.0f, y, 0.65f,
                                         kRowText, kTextLeft, kTextTop);
        if (label != nullptr) {
            char text[160];
            std::snprintf(text, sizeof text, "%s:", HudText(key));
            label->SetAutoScale(true, 0.5f);
            label->SetText(text);
            // The value is a child of its label, anchored to the label's right edge, so it follows
            // however wide the translated label is.
            if (GUIText* shown = SpawnScreenText(layer, label, kAnchorRight, kAnchorVertCenter, 2.0f,
                                                 0.0f, 0.65f, kStatValue, kTextLeft, kTextVertCenter)) {
                shown->SetAutoScale(true, 0.5f);
                shown->SetText(value);
                // Values beyond the slots given are still drawn; only their pointers are not
                // handed back.
                if (rows < valueSlots && values != nullptr)
                    values[rows] = shown;
            }
        }
        // The line counts even if its label could not be made, which keeps later lines in place
        // and the returned height unchanged.
        y -= kStatStep;
        ++rows;
    };
    char value[96];
    if (date) {
        // The month is a copy because the year's text is looked up in the same statement that uses
        // it.
        const std::string month = MonthName(info.month);
        // The stored day counts from 0, so day 0 is shown as 1.
        std::snprintf(value, sizeof value, "%s %d, %s %d", month.c_str(), info.day + 1, HudText("HUD_DATE_YEAR"),
                      info.year);
        addRow("HUD_LOADSAVE_GAME_DATE", value);
    }
    if (people) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", info.guests);
        InsertThousandsSeparators(digits, value, sizeof value);
        addRow("HUD_PARK_GUESTS_IN_PARK", value);
    }
    if (date) {
        std::snprintf(value, sizeof value, "%d", info.parkRating);
        addRow("HUD_LOADSAVE_PARK_RATING", value);
    }
    if (people) {
        std::snprintf(value, sizeof value, "%d", info.rides);
        addRow("HUD_LOADSAVE_RIDES_IN_PARK", value);
    }
    // Money is shown only together with the people figures; the money flag alone adds no line.
    if (people && money) {
        FormatMoney(value, sizeof value, info.cash);
        addRow("HUD_FINANCE_CASH", value);
        FormatMoneyWhole(value, sizeof value, info.loan);
        addRow("HUD_FINANCE_LOAN", value);
        FormatMoneyWhole(value, sizeof value, info.parkValue);
        addRow("HUD_MAIN_PARK_VALUE", value);
    }
    if (people) {
        // Completed wins if both marks are set. With neither, the text below is still made but
        // left empty, so the height is the same in all three cases.
        const char* key = entry.completed != 0 ? "HUD_LOADSAVE_OBJECTIVE_COMPLETED"
                          : entry.failed != 0  ? "HUD_LOADSAVE_OBJECTIVE_FAILED"
                                               : nullptr;
        if (GUIText* objective = SpawnScreenText(layer, content, kAnchorLeft, kAnchorTop, 2.0f,
                                                 y - 6.0f, 0.65f, kRowText, kTextLeft, kTextTop))
            objective->SetText(key != nullptr ? HudText(key) : "");
    }
    // Seven lines and the objective take (7 + 1) * 12 + 6 = 102, the 6 being the gap above the
    // objective. A date alone gives two lines, 2 * 12 = 24, and no flags give 0.
    const float height = people ? static_cast<float>(rows + 1) * kStatStep + 6.0f
                                : static_cast<float>(rows) * kStatStep;
    return height;
}

bool ParkHasFigures(const SavedParkEntry& entry)
{
    return entry.info.hasSummary != 0 || entry.info.hasDate != 0 || entry.info.hasMoney != 0;
}

GUIText* AddParkFiguresUnavailable(int layer, GUIObject* frame, float width)
{
    GUIText* none = SpawnScreenText(layer, frame, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.85f, kLight,
                                    kTextHorzCenter, kTextVertCenter, true);
    if (none == nullptr)
        return nullptr;
    char text[160];
    std::snprintf(text, sizeof text, "(%s)", HudText("HUD_LOADSAVE_STATISTICS_UNAVAILABLE"));
    none->SetMaxWidth(width, true);
    none->SetAutoScale(true, 0.2f);
    none->SetText(text);
    return none;
}

GUIPreviewView* AddFilePreview(int layer, GUIObject* frame, float d)
{
    GUIPreviewView* preview = GUIPreviewView::Cast(SpawnScreenObject(kGUITypePreviewView, layer));
    if (preview == nullptr)
        return nullptr;
    preview->SetParent(frame);
    preview->SetHorzAnchor(kAnchorHorzCenter);
    preview->SetVertAnchor(kAnchorVertCenter);
    preview->SetSize(d, d);
    preview->SetColourRGBA(1.0f, 1.0f, 1.0f, 0.0f);
    // Starts with no picture; ShowFilePreview turns it on once a file is chosen.
    preview->SetPreview(false, 0, 0);
    return preview;
}

FilePreviewTexts AddFilePreviewTexts(int layer, GUIObject* parent, float d, float stripY, float dateY)
{
    FilePreviewTexts texts;
    // The title is a child of the strip and moves with it, while the date and the notice hang on
    // the parent. Title and date are left empty for the caller to fill.
    texts.strip = SpawnScreenView(layer, parent, kAnchorHorzCenter, kAnchorTop, 0.0f, stripY, d, 20.0f,
                                  ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f}, false);
    texts.title = SpawnScreenText(layer, texts.strip, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.85f, kLight,
                                  kTextHorzCenter, kTextVertCenter);
    if (texts.title != nullptr) {
        texts.title->SetMaxWidth(d - 8.0f, true);
        texts.title->SetAutoScale(true, 0.2f);
    }
    texts.date = SpawnScreenText(layer, parent, kAnchorHorzCenter, kAnchorBottom, 0.0f, dateY, 0.85f, kLight,
                                 kTextHorzCenter, kTextTop, true);
    if (texts.date != nullptr) {
        texts.date->SetMaxWidth(d - 8.0f, true);
        texts.date->SetAutoScale(true, 0.2f);
    }
    texts.unavailable = SpawnScreenText(layer, parent, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.85f, kLight,
                                        kTextHorzCenter, kTextVertCenter, true);
    if (texts.unavailable != nullptr) {
        char text[160];
        std::snprintf(text, sizeof text, "(%s)", HudText("HUD_LOADSAVE_PREVIEW_UNAVAILABLE"));
        texts.unavailable->SetText(text);
        // Hidden until ShowFilePreview finds a file without a picture.
        texts.unavailable->SetCanDraw(false);
    }
    return texts;
}

bool ShowFilePreview(GUIPreviewView* preview, GUIText* unavailable, const char* fileName, int folder,
                     const ParkFileInfo* info)
{
    // Follows the file's record alone: a null info counts as no preview, and the outcome of the
    // loading call is not consulted. The picture and the notice are switched from this one value,
    // so exactly one of them is meant to show.
    const bool shown = info != nullptr && info->hasPreview != 0;
    if (shown && g_pGameManager != nullptr)
        g_pGameManager->LoadFilePreview(fileName, folder, info, 0);
    // The sizes are read only when shown is true, since info may be null otherwise.
    if (preview != nullptr)
        preview->SetPreview(shown, shown ? info->previewWidth : 0, shown ? info->previewHeight : 0);
    if (unavailable != nullptr)
        unavailable->SetCanDraw(!shown);
    return shown;
}

std::string FileSavedOnLine(const std::string& when)
{
    // The text lookups share one buffer: the key's text is copied at once.
    return std::string(HudText("HUD_LOADSAVE_FILE_SAVED_ON")) + " " + when;
}

namespace {
// The green button of the file screens, of the width: a dark label on
// green, and when disabled a dark frame with a label of the colour.
HudTemplates& GreenFileButtonStyle(float width, const ScreenRgba& disabledLabel)
{
    // This is the one shared template object, not a copy: settings stay on it until the next
    // Reset, so the style starts from a reset one. The callers check the pointer before coming
    // here.
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(width, 20.0f);
    style.SetTextButtonImages(1, 2, 1, 2);
    style.SetTextButtonFrameColorUp(0.75f, 1.0f, 0.25f, 1.0f);
    style.SetTextButtonFrameColorState4(0.25f, 0.25f, 0.25f, 1.0f);
    style.SetTextButtonTextColorUp(0.0f, 0.0f, 0.0f, 1.0f);
    style.SetTextButtonTextColorState4(disabledLabel.r, disabledLabel.g, disabledLabel.b, disabledLabel.a);
    return style;
}
} // namespace

GUIButtonFrame* AddFileActionButton(int layer, GUIObject* parent, int horzAnchor, const char* label, const char* name,
                                    float x, float y, float width)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    // Greyed out while there is no file to act on (it is a word, not dark on dark).
    HudTemplates& style = GreenFileButtonStyle(width, ScreenRgba{0.75f, 0.75f, 0.75f, 0.45f});
    GUIButtonFrame* button = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, layer), parent, horzAnchor,
                                                    kAnchorBottom, label, name, x, y);
    // Puts the shared template back, so that the next button made from it does not come out green.
    style.Reset();
    CentreButtonLabel(button);
    // Starts disabled; the screen enables it when there is a file to act on.
    if (button != nullptr)
        button->SetEnabled(false);
    return button;
}

// Unlike AddFileActionButton, this leaves the button's enabled state alone, so the screen has to
// set it from whether the name can be saved.
GUIButtonFrame* SpawnSaveButton(int layer, GUIObject* window, float width, float x, const char* label,
                                const char* name)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    // Red while the name cannot be saved, light enough to read on the dark frame.
    HudTemplates& style =
        GreenFileButtonStyle(width, ScreenRgba{kNegativeOnBody.r, kNegativeOnBody.g, kNegativeOnBody.b, 1.0f});
    GUIButtonFrame* button = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, layer), window,
                                                    kAnchorRight, kAnchorBottom, label, name, x, 13.0f);
    CentreButtonLabel(button);
    return button;
}

// Reads which pop-ups are open at this moment and keeps no state, so it has to be called again
// whenever they open or close, or the list stays as last set.
void FileListFollowPopUps(GUIMultiView* list)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (list == nullptr || layouts == nullptr)
        return;
    const bool selector = layouts->IsTypeOpen(kLayoutTextSelector);
    if (GUIContentView* content = list->GetContentView())
        content->SetCanDrag(!selector);
    // The text selector stops both dragging and hits, while the two dialogs stop only hits on the
    // list and leave the content's drag setting on.
    list->SetCanCollide(!selector && !layouts->IsTypeOpen(kLayoutDialogYesNo) && !layouts->IsTypeOpen(kLayoutDialog));
}
