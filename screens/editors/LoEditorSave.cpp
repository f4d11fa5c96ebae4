// The workspace save window.
#include "screens/editors/LoEditorSave.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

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
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr size_t kNameLimit = 63;   // the editor's file name as the window takes it
} // namespace

// The name handed to the base class is the one OnTextEntered compares with to accept a typed save
// name, so the two strings must change together.
LoEditorSave::LoEditorSave() : FileSaveScreen("EditorSaveChangeName")
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    Build();
}

LoEditorSave::~LoEditorSave()
{
    // In a destructor the virtual call stays with this class's own DestroyObjects. It may have run
    // before, so it has to cope with a window that is already down.
    DestroyObjects();
}

GUIView* LoEditorSave::GetRow(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_Rows[static_cast<size_t>(row)] : nullptr;
}

void LoEditorSave::DestroyObjects()
{
    // The chooser goes first, which also empties the row vectors, so no row pointer outlives the
    // list. Resetting m_Window afterwards forgets the destroyed frame for a second call.
    CloseChooser();
    DestroyScreenObject(m_Window.frame);
    m_Window = SaveWindowParts{};
}

void LoEditorSave::Build()
{
    // The editor's file, up to its first "." and at most 63 characters.
    const char* current = g_pGameManager != nullptr ? g_pGameManager->GetCurrentWorkspaceName() : nullptr;
    std::string name = current != nullptr ? current : "";
    // With no "." in the name, find gives npos and min picks the 63 limit, so one expression
    // serves both cases: "loop.v2.x" becomes "loop", and a name that starts with "." becomes
    // empty.
    name = name.substr(0, std::min(name.find('.'), kNameLimit));
    std::snprintf(m_szName, sizeof m_szName, "%s", name.c_str());
    const SaveWindowLook look{kEditorSaveLayer, -158.0f, 176.0f, "HUD_SAVE_1",
                              "HUD_LOADSAVE_WORKSPACE_WILL_BE_SAVED_AS", "EditorSave"};
    m_Window = BuildSaveWindow(look, m_szName);
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

// ---- The chooser ------------------------------------------------------------------------------------

void LoEditorSave::OpenChooser()
{
    // A press begun before the list opened must not carry on, as its row number would then be
    // taken for one of the new rows.
    m_Press.Clear();
    m_Chooser = BuildFileChooser(kEditorSaveChooserLayer, kAnchorRight, -196.0f, "HUD_IMPORT_WORKSPACE", kChooserRowHeight,
                                 true);
    if (m_Chooser.list != nullptr) {
        FillChooser();
        m_Chooser.list->SetAutoContentSize(true);
    }
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

void LoEditorSave::CloseChooser()
{
    m_Press.Clear();
    m_Rows.clear();
    m_RowTexts.clear();
    DestroyFileChooser(m_Chooser);
}

void LoEditorSave::FillChooser()
{
    for (GUIView*& row : m_Rows)
        DestroyScreenObject(row);
    m_Rows.clear();
    m_RowTexts.clear();
    if (m_Chooser.list == nullptr || g_pGameManager == nullptr)
        return;
    const FileRowLook look{kEditorSaveLayer, kChooserRowWidth, kChooserRowHeight, "EditorSaveView%d",
                           kChooserRowText};
    // n counts every entry without skipping, so a row's number is also its position in the editor
    // file list. FileOfRow depends on that; a filter added here would have to be matched there.
    int n = 0;
    for (const ScenarioFileEntry* entry = g_pGameManager->GetEditorFileList(); entry != nullptr;
         entry = entry->next, ++n) {
        GUIText* text = nullptr;
        m_Rows.push_back(AddFileRow(look, m_Chooser.list->GetContentView(), n, entry->baseName, &text));
        if (text != nullptr)
            text->SetID("EditorSaveText");
        // A null text is stored too. HighlightRow passes both vectors with a single count, so they
        // have to stay equally long and in the same order.
        m_RowTexts.push_back(text);
    }
}

void LoEditorSave::HighlightRow(int row)
{
    HighlightFileRows(m_Rows.data(), m_RowTexts.data(), GetRowCount(), row, kChooserRowText, kChooserMarkedText);
}

bool LoEditorSave::FileOfRow(int row, std::string* name, bool* own) const
{
    // The list is walked afresh on each call rather than keeping entry pointers: row 2 takes two
    // steps to the third entry. This holds only while the list is the one the rows were built
    // from, hence the FillChooser calls after a delete or rename.
    const ScenarioFileEntry* entry = g_pGameManager != nullptr ? g_pGameManager->GetEditorFileList() : nullptr;
    for (int i = 0; entry != nullptr && i < row; ++i)
        entry = entry->next;
    // A negative row leaves the loop unrun with entry on the first file, so it needs its own test.
    // On failure neither name nor own is written.
    if (row < 0 || entry == nullptr) {
        DebugLog("LoEditorSave ERROR Landscape not found %d", row);
        return false;
    }
    *name = entry->baseName;
    *own = FileFolderIsPlayers(entry->folder);
    return true;
}

int LoEditorSave::RowOf(GUIObject* object) const
{
    return FileRowOf(m_Rows.data(), GetRowCount(), object);
}

// ---- Updates and touches -----------------------------------------------------------------------------

bool LoEditorSave::Update(float dt)
{
    HudLayout::Update(dt);
    EnableSave();
    FileListFollowPopUps(m_Chooser.list);
    const int held = m_Press.Step(dt);
    if (held >= 0) {
        std::string name;
        // The held file is copied into m_szPressedName and m_bPressedOwn because the menu, the
        // keyboard and the delete dialog answer in later calls. A file that isn't the player's is
        // noted as well, but gets no menu.
        if (FileOfRow(held, &name, &m_bPressedOwn)) {
            std::snprintf(m_szPressedName, sizeof m_szPressedName, "%s", name.c_str());
            if (m_bPressedOwn)
                OpenFileMenuAt(GetRow(held), "EditorSavePopUp");
        }
    }
    return IsClosed();
}

// ---- GUI events and the keyboard's results ------------------------------------------------------------

void LoEditorSave::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || IsSaving() || WindowEvent(object, eventType))
        return;
    // Going down on a row only marks it and starts the hold timing. The name is taken on the later
    // event that EndedBy accepts, so a hold can open the file menu instead.
    if (eventType == kGUIEventPressed) {
        if (const int row = RowOf(object); row >= 0) {
            PlayHudSound(&HudManager::PlayListSelectSound);
            HighlightRow(row);
            m_Press.Start(row);
        }
        return;
    }
    if (!m_Press.EndedBy(eventType))
        return;
    const std::string id = object->GetID();
    if (object == m_Window.save) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        if (m_szName[0] == '\0')
            return;
        // An existing name is not saved yet: the question is asked under the "EditorSave" prefix,
        // and its answer comes back as an event from "EditorSaveDialogYes" below.
        if (g_pGameManager != nullptr && g_pGameManager->EditorFileExists(m_szName)) {
            AskToReplaceFile(m_szName, "EditorSave");
            return;
        }
        Save();
        return;
    }
    if (id == "EditorSaveDialogYes") {
        // The old file stays until the new one is written: the writer replaces it.
        Save();
        return;
    }
    if (id == "EditorSaveDeleteDialogYes") {
        if (m_bPressedOwn && g_pGameManager != nullptr)
            g_pGameManager->DeleteEditorFile(m_szPressedName);
        FillChooser();
        return;
    }
    const int entry = HudLayoutManager::GetTextSelectorIndex(object, "EditorSavePopUp");
    if (entry == kFileMenuRename && g_pHudManager != nullptr) {
        // Nothing is renamed here. The keyboard's result arrives in OnTextEntered under
        // "EditorSaveRename" and goes on to Rename, which reads m_szPressedName again.
        g_pHudManager->ShowKeyboardShort("EditorSaveRename", m_szPressedName);
        return;
    }
    if (entry == kFileMenuDelete) {
        AskToDeleteFile(m_szPressedName, "EditorSaveDelete");
        return;
    }
    const int row = RowOf(object);
    if (row >= 0) {
        PlayHudSound(&HudManager::PlayButtonUpSound);
        HighlightRow(row);
        std::string name;
        bool own = false;
        // If the lookup fails the current name stays, but choosing ends either way.
        if (FileOfRow(row, &name, &own))
            SetName(name.c_str());
        EndChoosing();
    }
}

void LoEditorSave::Save()
{
    // Tested again because the replace dialog's Yes calls this without passing the save button's
    // own test for an empty name.
    if (m_szName[0] == '\0')
        return;
    // The name is handed over before the window closes, since the editor HUD saves only after
    // that. Without a HUD the window still closes.
    if (g_pHudEditor != nullptr)
        g_pHudEditor->RequestSaveWorkspace(m_szName);
    CloseNow();
}

void LoEditorSave::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr)
        return;
    if (std::strcmp(name, "EditorSaveChangeName") == 0)
        SetName(g_pGameManager->SanitiseEditorFileName(text != nullptr ? text : ""));
    else if (std::strcmp(name, "EditorSaveRename") == 0)
        Rename(text);
}

void LoEditorSave::Rename(const char* text)
{
    // Only a file noted by a held row can be renamed, and only the player's own.
    if (!m_bPressedOwn || m_szPressedName[0] == '\0')
        return;
    const std::string renamed = NewFileName(g_pGameManager->SanitiseEditorFileName(text != nullptr ? text : ""),
                                            m_szPressedName, &GameManager::EditorFileExists);
    // An empty result means there is no usable new name, so the file and the list are left alone.
    if (renamed.empty())
        return;
    g_pGameManager->RenameEditorFile(m_szPressedName, renamed.c_str());
    FillChooser();
}
