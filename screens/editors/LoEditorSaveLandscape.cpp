// The editor's save window.
//
// Sections: life and building; the pop-up list; the per-frame work; GUI
// events; typed names; saving.
#include "screens/editors/LoEditorSaveLandscape.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/FileSaveWindow.h"
#include "screens/common/ListRows.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kWindowLayer = 15;
constexpr int kPopUpLayer = 16;
constexpr int kBundledFolder = 0;        // the game's own files: never deleted or renamed here
constexpr const char* kPopUpName = "SaveLandscapePopUp";
constexpr const char* kRowFormat = "SaveLandscapeView%d";
// The same colour as kChooserRowText, repacked because SpawnScreenText is given a ScreenRgba here
// while SetTextColor takes the array.
constexpr ScreenRgba kRowText{kChooserRowText[0], kChooserRowText[1], kChooserRowText[2], kChooserRowText[3]};
constexpr float kFrameColour[4] = {0.55f, 0.5f, 0.45f, 1.0f};
constexpr float kPickedRow[4] = {1.0f, 0.85f, 0.25f, 1.0f};
// The longest name the scenario lists show before ".sc6": the editor's file
// name may be longer, and a save under it would be refused.
constexpr size_t kListedNameMax = kScenarioFileNameMax - (sizeof ".sc6" - 1);

// Per mode: title, label and the pop-up's kind of file.
struct ModeTexts {
    const char* title;
    const char* label;
    const char* kind;
};
// Indexed directly by m_iMode, so the order must follow the mode values: landscape first, scenario
// second.
constexpr ModeTexts kModeTexts[2] = {
    {"HUD_LOADSAVE_SAVE_LANDSCAPE", "HUD_LOADSAVE_LANDSCAPE_WILL_BE_SAVED_AS", "HUD_IMPORT_LANDSCAPE"},
    {"HUD_LOADSAVE_SAVE_SCENARIO", "HUD_LOADSAVE_SCENARIO_WILL_BE_SAVED_AS", "HUD_IMPORT_SCENARIO"},
};

// Takes a HudManager member function, so callers name the sound and the null test stays in one
// place. Without a manager nothing plays.
void Sound(void (HudManager::*play)())
{
    if (g_pHudManager != nullptr)
        (g_pHudManager->*play)();
}

bool IsOpen(int type)
{
    HudLayoutManager* layouts = HudLayouts();
    return layouts != nullptr && layouts->IsTypeOpen(type);
}

void DisableWindowInput()
{
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->DisableWindowInput();
}
} // namespace

// Life and building ---------------------------------------------------------------------------------------

LoEditorSaveLandscape::LoEditorSaveLandscape(int mode)
    : FileSaveScreen("LandscapeChangeName"), m_iMode(mode == kEditorSaveScenarioMode ? kEditorSaveScenarioMode : kEditorSaveLandscapeMode)
{
    Sound(&HudManager::PlayWindowOpenSound);
    // The initialiser has turned every mode but the scenario one into landscape, so Build can
    // index the two rows of kModeTexts with m_iMode unchecked.
    Build();
}

LoEditorSaveLandscape::~LoEditorSaveLandscape()
{
    DestroyObjects();
}

void LoEditorSaveLandscape::DestroyObjects()
{
    // Closing the chooser first clears the row slots while the window still stands. The emptied
    // m_Window lets the destructor run this again after an earlier call.
    CloseChooser();
    DestroyScreenObject(m_Window.frame);
    m_Window = SaveWindowParts{};
}

void LoEditorSaveLandscape::Build()
{
    const char* current = g_pGameManager != nullptr ? g_pGameManager->GetEditorFileName() : nullptr;
    // The precision does the cutting: kListedNameMax is the list's limit less the 4 characters of
    // ".sc6". The name is set before the early return, so m_szName is valid even when no window
    // can be built.
    std::snprintf(m_szName, sizeof m_szName, "%.*s", static_cast<int>(kListedNameMax), current != nullptr ? current : "");
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    const ModeTexts& texts = kModeTexts[m_iMode];
    const bool scenario = m_iMode == kEditorSaveScenarioMode;
    SaveWindowLook look{kWindowLayer, scenario ? 0.0f : -158.0f, 176.0f, texts.title, texts.label, "SaveLandscape"};
    look.labelY = -26.0f;
    look.labelScale = 0.65f;
    look.pencil = false;
    look.centred = scenario;
    look.frameColour = kFrameColour;
    m_Window = BuildSaveWindow(look, m_szName);
    if (m_Window.frame == nullptr)
        return;
    DisableWindowInput();
}

// The pop-up list --------------------------------------------------------------------------------------------

void LoEditorSaveLandscape::OpenChooser()
{
    m_Press.Clear();
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    const bool scenario = m_iMode == kEditorSaveScenarioMode;
    m_Chooser = BuildFileChooser(kPopUpLayer, scenario ? kAnchorHorzCenter : kAnchorRight, scenario ? 0.0f : -196.0f,
                                 kModeTexts[m_iMode].kind, kEditorSaveRowHeight, true);
    if (m_Chooser.list != nullptr) {
        CollectRows();
        FillRows();
    }
    DisableWindowInput();
}

void LoEditorSaveLandscape::CloseChooser()
{
    m_Press.Clear();
    // The slots are only forgotten, not destroyed one by one as FillRows does with spare ones:
    // their views were spawned into the list's content and are left to DestroyFileChooser. Stale
    // pointers here would still be found by GetRowAt.
    for (RowSlot& slot : m_aRows)
        slot = RowSlot{nullptr, nullptr, -1};
    DestroyFileChooser(m_Chooser);
}

bool LoEditorSaveLandscape::Lists(const ScenarioFileEntry& entry) const
{
    // The folder isn't looked at in this mode, so an unfinished file of the game's own can be
    // listed and chosen by name. TakeTarget is what keeps the file menu from it.
    if (m_iMode == kEditorSaveLandscapeMode)
        return entry.unfinished != 0;
    // The player's scenarios: no landscape, no workspace, none of the game's own.
    return entry.unfinished == 0 && entry.marker == 0 && entry.folder != kBundledFolder;
}

void LoEditorSaveLandscape::CollectRows()
{
    m_aRowTable.clear();
    // Picks are kept as row numbers, which a new table may give to other files, so the old pick
    // can't be carried over.
    m_iPicked = -1;
    for (int category = 0; category < kScenarioCategoryCount && g_pGameManager != nullptr; ++category) {
        // Counts every entry of the category, listed or not, because EntryAt steps through the
        // unfiltered list. If the first and third of three files are listed, their rows hold
        // positions 0 and 2.
        int position = 0;
        for (const ScenarioFileEntry* entry = g_pGameManager->GetScenarioFolderList(category); entry != nullptr;
             entry = entry->next, ++position)
            if (Lists(*entry))
                m_aRowTable.push_back(Row{position, category});
    }
    m_iRowCount = static_cast<int>(m_aRowTable.size());
}

const ScenarioFileEntry* LoEditorSaveLandscape::EntryAt(int row) const
{
    if (row < 0 || row >= m_iRowCount || g_pGameManager == nullptr)
        return nullptr;
    // Turns a row number into its category and the steps to take there. The table is only as fresh
    // as the last CollectRows: if the category's list has become shorter since, the walk ends on
    // null, which is logged and returned.
    const Row& at = m_aRowTable[static_cast<size_t>(row)];
    const ScenarioFileEntry* entry = g_pGameManager->GetScenarioFolderList(at.category);
    for (int step = 0; step < at.position && entry != nullptr; ++step)
        entry = entry->next;
    if (entry == nullptr)
        DebugLog("LoEditorSaveLandscape ERROR Scenario not found %d, Group %d", at.position, at.category);
    return entry;
}

// Only the rows around the part in sight exist: a few row objects, moved
// as the list scrolls, serve a list of any length.
void LoEditorSaveLandscape::FillRows()
{
    if (m_Chooser.list == nullptr)
        return;
    GUIContentView* content = m_Chooser.list->GetContentView();
    // The content gets the height of the whole list, not of the few built rows, so the scroll
    // range is right although most rows have no object.
    m_Chooser.list->SetContentSize(kChooserRowWidth, static_cast<float>(m_iRowCount) * kEditorSaveRowHeight);
    const int rows = m_iRowCount < kEditorSaveRowSlots ? m_iRowCount : kEditorSaveRowSlots;
    const int first = ListFirstBuilt(m_iFirstVisible, rows, m_iRowCount);
    for (int i = 0; i < kEditorSaveRowSlots; ++i) {
        RowSlot& slot = m_aRows[i];
        // Slots beyond the row count give up their views. With two files, slots 0 and 1 are filled
        // and the others emptied, as after a delete that shortens the list.
        if (i >= rows) {
            DestroyScreenObject(slot.view);
            slot = RowSlot{nullptr, nullptr, -1};
            continue;
        }
        const int position = first + i;
        // A view is made once and then reused for other positions. Whatever depends on the
        // position, such as place, id and text, is therefore set again below on each pass.
        if (slot.view == nullptr) {
            slot.view = SpawnScreenView(kPopUpLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, 0.0f, kChooserRowWidth,
                                        kEditorSaveRowHeight, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, true);
            slot.text = SpawnScreenText(kPopUpLayer, slot.view, kAnchorLeft, kAnchorVertCenter, 4.0f, 0.0f, 0.65f,
                                        kRowText, kTextLeft, kTextVertCenter);
            if (slot.text != nullptr)
                slot.text->SetID("SaveLandscapeText");
        }
        if (slot.view == nullptr)
            continue;
        slot.position = position;
        // Places the row by its centre, downwards from the top: position 0 lies half a row height
        // down, position 2 two and a half.
        slot.view->SetPositionXY(0.0f, -kEditorSaveRowHeight / 2.0f - kEditorSaveRowHeight * static_cast<float>(position));
        char id[48];
        std::snprintf(id, sizeof id, kRowFormat, position);
        slot.view->SetID(id);
        const ScenarioFileEntry* entry = EntryAt(position);
        if (slot.text != nullptr)
            slot.text->SetText(entry != nullptr ? entry->baseName : "");
    }
    // Reused views still carry the colours of the row they showed before, so the mark has to be
    // put on again after each fill.
    ShowPicked();
}

void LoEditorSaveLandscape::ShowPicked()
{
    for (RowSlot& slot : m_aRows) {
        // This test also keeps empty slots out of the comparison below: their position is -1, the
        // same as m_iPicked when nothing is picked.
        if (slot.view == nullptr)
            continue;
        const bool picked = slot.position == m_iPicked;
        if (picked)
            slot.view->SetColour(kPickedRow);
        else
            slot.view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        if (slot.text != nullptr)
            slot.text->SetTextColor(picked ? kChooserMarkedText : kChooserRowText);
    }
}

// Takes a position in the whole list, not a slot index. It gives null for a row that is scrolled
// too far away to have a view.
GUIView* LoEditorSaveLandscape::GetRowAt(int position) const
{
    for (const RowSlot& slot : m_aRows)
        if (slot.view != nullptr && slot.position == position)
            return slot.view;
    return nullptr;
}

int LoEditorSaveLandscape::PositionOf(GUIObject* object) const
{
    for (const RowSlot& slot : m_aRows)
        if (object != nullptr && slot.view == object)
            return slot.position;
    return -1;
}

// The per-frame work -----------------------------------------------------------------------------------------

bool LoEditorSaveLandscape::Update(float dt)
{
    HudLayout::Update(dt);
    // An empty name is never sent on: it would write ".sc6".
    EnableSave();
    FileListFollowPopUps(m_Chooser.list);
    if (m_Chooser.list != nullptr) {
        const int first = ListFirstVisible(m_Chooser.list, kEditorSaveRowHeight);
        if (first != m_iFirstVisible) {
            // Stored before the call because FillRows reads it to decide which rows to build.
            // Refilling only on a change spares the rebuild on frames without scrolling.
            m_iFirstVisible = first;
            FillRows();
        }
    }
    // Comes after the refill so that GetRowAt looks among the current slots. The held value is a
    // list position, which stays right even when scrolling has moved the row to another slot.
    const int held = m_Press.Step(dt);
    if (held >= 0) {
        TakeTarget(held);
        if (m_bTargetOwn)
            OpenFileMenuAt(GetRowAt(held), kPopUpName);
    }
    return IsClosed();
}

void LoEditorSaveLandscape::TakeTarget(int position)
{
    // Cleared first, so that a row whose entry is gone can't leave the previous target open to
    // deletion or renaming; m_szTarget keeps its old text in that case.
    m_bTargetOwn = false;
    const ScenarioFileEntry* entry = EntryAt(position);
    if (entry == nullptr)
        return;
    std::snprintf(m_szTarget, sizeof m_szTarget, "%s", entry->baseName);
    m_bTargetOwn = entry->folder != kBundledFolder;
}

// GUI events -------------------------------------------------------------------------------------------------

void LoEditorSaveLandscape::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    // WindowEvent is asked last, so it sees no events once saving has begun. When it returns true,
    // the event goes no further.
    if (IsSaving() || WindowEvent(object, eventType))
        return;
    if (eventType == kGUIEventPressed) {
        const int position = PositionOf(object);
        if (position >= 0) {
            Sound(&HudManager::PlayListSelectSound);
            // The pick is stored as a position and not as a view, so the mark stays with its file
            // when FillRows moves the views.
            m_iPicked = position;
            ShowPicked();
            m_Press.Start(position);
        }
        return;
    }
    if (!m_Press.EndedBy(eventType))
        return;
    if (IsNamed(object, "SaveLandscapeDialogYes")) {
        // The old file stays until the new one is whole: the writer replaces it.
        Save();
        return;
    }
    if (IsNamed(object, "DeleteLandscapeDialogYes")) {
        if (m_bTargetOwn && g_pGameManager != nullptr)
            g_pGameManager->DeleteScenarioFile(m_szTarget);
        // The table must be collected before the rows are filled, as the deletion shifts the
        // positions of later files. Both run even if nothing was deleted.
        CollectRows();
        FillRows();
        return;
    }
    if (object == m_Window.save) {
        Sound(&HudManager::PlayButtonReleaseSound);
        if (m_szName[0] == '\0' || g_pGameManager == nullptr)
            return;
        // Only a free name is saved at once. Otherwise the question goes out under the
        // "SaveLandscape" prefix, and "SaveLandscapeDialogYes" above does the saving.
        if (g_pGameManager->ScenarioFileExists(m_szName)) {
            AskToReplaceFile(m_szName, "SaveLandscape");
        } else {
            Save();
        }
    } else {
        const int entry = HudLayoutManager::GetTextSelectorIndex(object, kPopUpName);
        // m_bTargetOwn is tested again at the menu's answer, as the target was noted in an earlier
        // Update. Both entries only ask; the file changes when the keyboard or the dialog replies.
        if (entry == kFileMenuRename && m_bTargetOwn && g_pHudManager != nullptr) {
            g_pHudManager->ShowKeyboardShort("LandscapeRename", m_szTarget);
        } else if (entry == kFileMenuDelete && m_bTargetOwn) {
            AskToDeleteFile(m_szTarget, "DeleteLandscape");
        }
        const int position = PositionOf(object);
        if (position >= 0) {
            Sound(&HudManager::PlayButtonUpSound);
            m_iPicked = position;
            ShowPicked();
            // The entry is looked up again by position. If it can't be found, the window keeps the
            // name it had, and choosing ends all the same.
            if (const ScenarioFileEntry* picked = EntryAt(position))
                SetName(picked->baseName);
            else
                SetName(m_szName);
            EndChoosing();
        }
    }
}

// Typed names ------------------------------------------------------------------------------------------------

void LoEditorSaveLandscape::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr)
        return;
    // Cleaned once for both uses, with null taken as empty text.
    const std::string clean = g_pGameManager->SanitiseFileName(text != nullptr ? text : "");
    if (std::strcmp(name, "LandscapeChangeName") == 0) {
        // Nothing left of the name leaves it empty, and Save cannot be pressed.
        SetName(clean.c_str());
        return;
    }
    if (std::strcmp(name, "LandscapeRename") != 0 || !m_bTargetOwn)
        return;
    // Given the cleaned text, the old name and the check for existing scenario files. An empty
    // answer means no rename, and the list stays as it is.
    const std::string renamed = NewFileName(clean.c_str(), m_szTarget, &GameManager::ScenarioFileExists);
    if (renamed.empty())
        return;
    if (m_iMode == kEditorSaveScenarioMode)
        g_pGameManager->RenameScenarioFile(m_szTarget, renamed.c_str());
    else
        g_pGameManager->RenameLandscapeFile(m_szTarget, renamed.c_str());
    // A rename may change the order or positions in the folder lists, so the table is rebuilt
    // before the rows read it.
    CollectRows();
    FillRows();
}

// Saving -----------------------------------------------------------------------------------------------------

void LoEditorSaveLandscape::Save()
{
    // The replace dialog's Yes comes straight here, past the save button's test, so an empty name
    // is stopped again.
    if (m_szName[0] == '\0')
        return;
    // The editor HUD writes the file once this window has gone: the
    // scenario's save then leaves the editor.
    if (g_pHudEditor != nullptr) {
        if (m_iMode == kEditorSaveScenarioMode)
            g_pHudEditor->RequestSaveLandscapeAndQuit(m_szName);
        else
            g_pHudEditor->RequestSaveLandscape(m_szName);
    }
    // A pause window that is open is closed along with this one, and the game is set running as
    // well, so it isn't left paused with no pause window on screen.
    if (IsOpen(kLayoutPause)) {
        if (g_pGameManager != nullptr)
            g_pGameManager->SetGamePaused(false);
        if (HudLayoutManager* layouts = HudLayouts())
            layouts->CloseType(kLayoutPause);
    }
    // Last, because the HUD acts on the request once this window has gone. Update then reports the
    // closing through IsClosed.
    CloseNow();
}
