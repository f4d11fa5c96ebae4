// The save park screen.
#include "screens/front/LoSaveGame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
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
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/FileSaveWindow.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/HudPause.h"

// Runs the save window and its chooser of saved parks by turning GUI events into calls on the
// pause object and the game manager. The name in m_szName is the centre: Build fills it, the
// keyboard and a picked row change it through SetName, and SaveNow hands it on. A press only
// starts the hold timer in m_Press; Update watches that timer and opens the file menu, while
// OnGUIEvent acts on the release. Delete and rename work on the park remembered when the hold
// fired, not on m_szName. Row numbers equal positions in the game manager's saved list, so
// FillChooser has to run after each change to that list.
LoSaveGame::LoSaveGame() : FileSaveScreen("SaveChangeName")
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    Build();
}

LoSaveGame::~LoSaveGame()
{
    DestroyObjects();
}

void LoSaveGame::DestroyObjects()
{
    // The chooser goes first, then the frame. Resetting the parts afterwards leaves no button
    // pointer of the destroyed window to be compared with a later event's object.
    CloseChooser();
    DestroyScreenObject(m_Window.frame);
    m_Window = SaveWindowParts{};
}

void LoSaveGame::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    // With no game manager or no file name yet, the window starts with an empty name, which
    // SaveNow refuses. A name longer than the buffer is cut to fit and still terminated.
    const char* current = g_pGameManager != nullptr ? g_pGameManager->GetParkFileName() : nullptr;
    std::snprintf(m_szName, sizeof m_szName, "%s", current != nullptr ? current : "");
    SaveWindowLook look{kSaveGameLayer, -158.0f, 86.0f, "HUD_LOADSAVE_SAVE_PARK", "HUD_LOADSAVE_PARK_WILL_BE_SAVED_AS",
                        "SaveGame"};
    look.labelY = -24.0f;
    look.labelScale = 0.65f;
    look.keyboardName = "Edit";
    m_Window = BuildSaveWindow(look, m_szName);
}

void LoSaveGame::OpenChooser()
{
    // A hold begun before the chooser opened must not fire on one of the new rows, so the timer is
    // cleared before anything is built.
    m_Press.Clear();
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    // The rows stay on the layer they are made on, under the window's.
    m_Chooser = BuildFileChooser(kSaveChooserLayer, kAnchorRight, -196.0f, "HUD_IMPORT_PARK", kChooserRowHeight, false);
    if (m_Chooser.list != nullptr) {
        FillChooser();
        m_Chooser.list->SetAutoContentSize(true);
    }
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

bool LoSaveGame::HasFilesToChoose() const
{
    return g_pGameManager != nullptr && g_pGameManager->GetSavedGameList() != nullptr;
}

void LoSaveGame::CloseChooser()
{
    m_Press.Clear();
    // Only the pointers are dropped here; the row views sit in the list's content view and belong
    // to the chooser destroyed below. With the count at 0, RowOf has no rows left to search.
    // m_iSelected is kept, so GetSelection still tells the last pick after the chooser has closed.
    for (int i = 0; i < kSaveGameRows; ++i) {
        m_apRows[i] = nullptr;
        m_apRowTexts[i] = nullptr;
    }
    m_iRowCount = 0;
    DestroyFileChooser(m_Chooser);
}

void LoSaveGame::FillChooser()
{
    // The old rows are removed before new ones are made, since a delete or rename can shift every
    // later position: with parks 0, 1 and 2, deleting 1 makes the old row 2 the new row 1. The
    // selection is dropped for the same reason.
    for (int i = 0; i < m_iRowCount; ++i) {
        DestroyScreenObject(m_apRows[i]);
        m_apRowTexts[i] = nullptr;
    }
    m_iRowCount = 0;
    m_iSelected = -1;
    int i = 0;
    // The index counts list entries, not rows made, which keeps a row's number equal to its park's
    // position. Without a game manager the loop does not run and the chooser stays empty.
    for (const SavedParkEntry* entry = g_pGameManager != nullptr ? g_pGameManager->GetSavedGameList() : nullptr;
         entry != nullptr; entry = entry->next, ++i)
        AddRow(i, *entry);
}

void LoSaveGame::AddRow(int row, const SavedParkEntry& entry)
{
    // The list holds at most this many rows; the parks beyond are not shown.
    if (row >= kSaveGameRows || m_Chooser.list == nullptr)
        return;
    const FileRowLook look{kSaveGameLayer, kChooserRowWidth, kChooserRowHeight, "SaveGameView%d", kChooserRowText};
    m_apRows[row] = AddFileRow(look, m_Chooser.list->GetContentView(), row, entry.name, &m_apRowTexts[row]);
    if (m_apRows[row] == nullptr)
        return;
    if (m_apRowTexts[row] != nullptr)
        m_apRowTexts[row]->SetID("SaveGameText");
    // The count is the highest row made plus one, not a tally. If row 3 could not be made but row
    // 4 was, the count is 5 and slot 3 has no new row, so the numbers still match the list.
    m_iRowCount = row + 1;
}

void LoSaveGame::HighlightRow(int row)
{
    HighlightFileRows(m_apRows, m_apRowTexts, m_iRowCount, row, kChooserRowText, kChooserMarkedText);
}

bool LoSaveGame::TakeEntryName(int position)
{
    // Success means that the entry was found, not that the name changed: an entry whose name
    // sanitises to nothing leaves m_szName alone and still returns true.
    const SavedParkEntry* entry = SelectSavedPark("LoSaveGame", position, &m_iSelected);
    if (entry == nullptr)
        return false;
    const std::string name = SanitisedParkName(entry->name);
    if (!name.empty())
        SetName(name.c_str());
    return true;
}

void LoSaveGame::PrepareFileMenu(int position)
{
    // The pressed name and date are kept in buffers because the menu, the question and the
    // keyboard all answer in later events, when the row itself may be gone. If the park cannot be
    // found, the selection becomes -1.
    m_iSelected = HeldSavedPark("LoSaveGame", position, m_szPressedName, m_szPressedDate) ? position : -1;
}

bool LoSaveGame::Update(float dt)
{
    HudLayout::Update(dt);
    EnableSave();
    FileListFollowPopUps(m_Chooser.list);
    // Step gives a row number once a press has been held long enough, and a negative number
    // otherwise. The park is remembered before the menu opens, as the menu's entries act on that
    // stored name.
    const int held = m_Press.Step(dt);
    if (held >= 0) {
        PrepareFileMenu(held);
        OpenFileMenuAt(GetRow(held), "SaveGamePopUp");
    }
    return IsClosed();
}

int LoSaveGame::RowOf(GUIObject* object) const
{
    return FileRowOf(m_apRows, m_iRowCount, object);
}

void LoSaveGame::ShowLimitDialog()
{
    if (g_pHudManager == nullptr)
        return;
    // Dialogs already up are closed first, so the limit message does not stack on top of them.
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowDialog(HudText("HUD_LOADSAVE_UNABLE_TO_SAVE_PARK_LIMIT"));
}

void LoSaveGame::SaveNow()
{
    // A name that sanitised to nothing would write ".sv6": never saved.
    if (m_szName[0] == '\0')
        return;
    if (g_pHudPause != nullptr)
        g_pHudPause->SaveAs(m_szName);
}

void LoSaveGame::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    // Events stop here while a save is running, and also when the shared window code has already
    // dealt with them.
    if (IsSaving() || WindowEvent(object, eventType))
        return;
    if (eventType == kGUIEventPressed) {
        GUIObject* content = m_Chooser.list != nullptr ? m_Chooser.list->GetContentView() : nullptr;
        // A press on the list's background is no row press: it turns window input off, as
        // OpenChooser does, and starts no hold.
        if (object == content && content != nullptr) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->DisableWindowInput();
        } else {
            const int row = RowOf(object);
            if (row >= 0) {
                PlayHudSound(&HudManager::PlayListSelectSound);
                HighlightRow(row);
                m_Press.Start(row);
            }
        }
        return;
    }
    // From here on only an event that ends a press counts, so buttons and rows act on the release.
    if (!m_Press.EndedBy(eventType))
        return;
    if (IsNamed(object, "SaveGameDialogYes")) {
        // The save writes a new file that replaces the old one only once it
        // is whole: a failed save leaves the old park as it was.
        SaveNow();
        return;
    }
    if (IsNamed(object, "DeleteGameDialogYes")) {
        if (g_pGameManager != nullptr)
            g_pGameManager->DeleteSavedGame(m_szPressedName);
        // The refill takes the deleted park out of the chooser and renumbers the rows below it.
        FillChooser();
        return;
    }
    if (object == m_Window.cancel) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        if (g_pHudPause != nullptr)
            g_pHudPause->CloseSaveGame();
        else
            CloseNow();
    } else if (object == m_Window.save) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        if (m_szName[0] == '\0' || g_pGameManager == nullptr)
            return;
        // The existing name is tested before the free entry, because replacing a park needs no new
        // entry. With a full list, saving over a listed park still works, and only a new name gets
        // the limit message.
        if (g_pGameManager->SavedGameExists(m_szName)) {
            AskToReplaceFile(m_szName, "SaveGame");
        } else if (g_pGameManager->HasFreeSavedParkEntry()) {
            SaveNow();
        } else {
            ShowLimitDialog();
        }
    } else {
        // The selector name must match the one Update gives OpenFileMenuAt, or the menu's entries
        // would not be recognised.
        const int entry = HudLayoutManager::GetTextSelectorIndex(object, "SaveGamePopUp");
        if (entry == kFileMenuRename && g_pHudManager != nullptr) {
            g_pHudManager->ShowKeyboardShort("SaveRenameName", m_szPressedName);
        } else if (entry == kFileMenuDelete) {
            AskToDeleteSavedPark(m_szPressedName, m_szPressedDate, "DeleteGame");
        }
        const int row = RowOf(object);
        if (row >= 0) {
            PlayHudSound(&HudManager::PlayButtonUpSound);
            // The row is marked and its name taken while the chooser is still up; EndChoosing
            // comes last because CloseChooser empties the row arrays.
            HighlightRow(row);
            TakeEntryName(row);
            EndChoosing();
        }
    }
}

void LoSaveGame::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr)
        return;
    // The keyboard's name tells which edit has finished: "SaveChangeName", also given to the base
    // in the constructor, changes the name to save under, while "SaveRenameName" renames the park
    // held in the chooser.
    if (std::strcmp(name, "SaveChangeName") == 0) {
        // A name that sanitises to nothing is refused: the name stays.
        const std::string clean = SanitisedParkName(text);
        if (!clean.empty())
            SetName(clean.c_str());
        return;
    }
    if (std::strcmp(name, "SaveRenameName") != 0)
        return;
    // The list is rebuilt only after a rename that worked; a failed one leaves rows and selection
    // as they were.
    if (RenameSavedPark(m_szPressedName, text))
        FillChooser();
}
