// The ride design save window.
#include "screens/editors/LoSaveTrack.h"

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
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ListRows.h"
#include "screens/common/ScreenParts.h"

namespace {
constexpr int kBuiltInDesign = 1;   // what the game says of a name taken by one of its designs
constexpr int kPlayersDesign = 2;   // ... and by one of the player's

constexpr PooledRowLook kRowLook{kSaveTrackLayer, kChooserRowWidth, kChooserRowHeight, kSaveTrackPoolSize,
                                 "SaveTrackView%d", "SaveTrackText", kChooserRowText, kChooserMarkedText};

// Returns its own string, so a caller holds no pointer of the game's. A missing game manager or a
// null answer both come back as an empty name.
std::string FileNameOf(const std::string& name)
{
    const char* clean = g_pGameManager != nullptr ? g_pGameManager->SanitiseFileName(name.c_str()) : nullptr;
    return clean != nullptr ? clean : "";
}
} // namespace

// Any nonzero withScenery counts as true, and Save passes it on as 1. The base receives the same
// text that OnTextEntered matches to take typed text as the name to save under.
LoSaveTrack::LoSaveTrack(int withScenery) : FileSaveScreen("TrackChangeName"), m_Rows(kRowLook), m_bWithScenery(withScenery != 0)
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    Build();
}

LoSaveTrack::~LoSaveTrack()
{
    DestroyObjects();
}

// The chooser goes first, as its rows live in its list. Emptying m_Window drops the pointers
// OnGUIEvent compares with. It turns null objects away, so an emptied member matches nothing.
void LoSaveTrack::DestroyObjects()
{
    CloseChooser();
    DestroyScreenObject(m_Window.frame);
    DestroyScreenObject(m_pCover);
    m_Window = SaveWindowParts{};
}

void LoSaveTrack::Build()
{
    // The ride's name as a file name, or "NoRideName" for a free slot.
    const char* proposed = g_pGameManager != nullptr ? g_pGameManager->GetSelectedRideDesignName() : nullptr;
    // snprintf cuts a long name to the buffer and terminates it. A null proposal leaves an empty
    // name, which TrySave declines to save.
    std::snprintf(m_szName, sizeof m_szName, "%s", proposed != nullptr ? proposed : "");
    // The shade is fully transparent but still takes touches: HitTest counts it as part of this
    // screen, and a release on it closes the window.
    m_pCover = SpawnScreenShade(kSaveTrackLayer, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f});
    const SaveWindowLook look{kSaveTrackLayer, -94.0f, 86.0f, "HUD_LOADSAVE_SAVE_RIDE_DESIGN",
                              "HUD_LOADSAVE_RIDE_DESIGN_SAVED_AS", "SaveTrack"};
    m_Window = BuildSaveWindow(look, m_szName);
}

void LoSaveTrack::OnScreenResized()
{
    FitScreenShade(m_pCover);
    FileSaveScreen::OnScreenResized();
}

// ---- The chooser ------------------------------------------------------------------------------------

void LoSaveTrack::OpenChooser()
{
    // A press begun before the chooser opened must not be timed as a hold on one of its new rows.
    m_Press.Clear();
    m_Chooser = BuildFileChooser(kSaveTrackChooserLayer, kAnchorRight, -132.0f, "HUD_IMPORT_RIDE_DESIGN",
                                 kChooserRowHeight, true);
    BuildRows();
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

// Clears the rows before destroying the list that holds them. Only the row number is forgotten:
// m_iSelectedDesign stays, so a chooser opened again can mark the same design.
void LoSaveTrack::CloseChooser()
{
    m_Press.Clear();
    m_Rows.Clear();
    m_iSelectedRow = -1;
    DestroyFileChooser(m_Chooser);
}

// Asks the game for a fresh list each time, then fills the pooled rows from entry m_iFirstVisible
// on. As a refresh can change what an index stands for, delete and rename compare the name before
// they act.
void LoSaveTrack::BuildRows()
{
    if (m_Chooser.list == nullptr || g_pGameManager == nullptr)
        return;
    const int count = g_pGameManager->RefreshTrackDesignListAll();
    m_Rows.Build(m_Chooser.list, count, m_iFirstVisible, [](int index) { return TrackDesignName(index); });
    ReapplyHighlight();
}

// m_iSelectedDesign counts through the whole list, m_iSelectedRow through the pool. After a scroll
// the same design can sit in another row, so the row is looked up again on every rebuild.
void LoSaveTrack::ReapplyHighlight()
{
    m_iSelectedRow = m_Rows.RowShowing(m_iSelectedDesign);
    m_Rows.Highlight(m_iSelectedRow);
}

// ---- Updates and touches -----------------------------------------------------------------------------

bool LoSaveTrack::Update(float dt)
{
    // Runs before the early return, so the save button is kept up to date while no chooser is open
    // too.
    EnableSave();
    if (m_Chooser.list == nullptr)
        return IsClosed();
    FileListFollowPopUps(m_Chooser.list);
    const int held = m_Press.Step(dt);
    // A negative value means no hold has completed this frame. The second test passes over a row
    // that shows no entry.
    if (held >= 0 && m_Rows.EntryOf(held) >= 0) {
        // Index and name are stored together: the menu's delete or rename happens later, and the
        // name then proves that the index still means the held design.
        m_iPressedDesign = m_Rows.EntryOf(held);
        std::snprintf(m_szPressedName, sizeof m_szPressedName, "%s", TrackDesignName(m_iPressedDesign).c_str());
        OpenFileMenuAt(m_Rows.Row(held), "SaveTrackPopUp");
    }
    m_iFirstVisible = ListFirstVisible(m_Chooser.list, kChooserRowHeight);
    // Rows are refilled only when the first visible entry changes, for example from 10 to 11. A
    // smaller scroll costs no refresh of the game's list.
    if (m_iFirstVisible != m_iLastFirstVisible) {
        m_iLastFirstVisible = m_iFirstVisible;
        BuildRows();
    }
    return IsClosed();
}

bool LoSaveTrack::HitTest(const Vector2& point)
{
    return FileSaveScreen::HitTest(point) || IsDrawnAndHit(m_pCover, point);
}

// ---- GUI events and the keyboard's results ------------------------------------------------------------

void LoSaveTrack::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || WindowEvent(object, eventType))
        return;
    // A press only marks the row and starts the hold timer. Choosing a design waits for the
    // release below, which leaves time for a hold to open the file menu instead.
    if (eventType == kGUIEventPressed) {
        if (const int row = m_Rows.RowOf(object); row >= 0) {
            PlayHudSound(&HudManager::PlayListSelectSound);
            m_Rows.Highlight(row);
            m_iSelectedRow = row;
            m_iSelectedDesign = m_Rows.EntryOf(row);
            m_Press.Start(row);
        }
        return;
    }
    if (!m_Press.EndedBy(eventType))
        return;
    const std::string id = object->GetID();
    if (id == "SaveTrackDialogYes") {
        // The player's design of the name stays until the new one is written: the writer replaces it.
        Save();
        return;
    }
    if (id == "DeleteTrackDialogYes") {
        // The list may have changed since the hold: act only on the design it named.
        if (m_iPressedDesign < 0 || TrackDesignName(m_iPressedDesign) != m_szPressedName) {
            DebugLog("LoSaveTrack ERROR The design list changed; %s not deleted", m_szPressedName);
        } else if (g_pGameManager != nullptr && g_pGameManager->DeleteTrackDesign(m_iPressedDesign) == -1) {
            // A result of -1 means the game refused the delete, and the player is told so with the
            // design's name.
            ShowMessage("HUD_RIDE_UNABLE_TO_DELETE", m_szPressedName, "HUD_RIDE_INTERNAL_DATA", "%s %s!\n%s");
        }
        // Removing an entry can shift those after it: with entry 3 gone, index 4 may name another
        // design. The selection is dropped before the rows are rebuilt.
        m_iSelectedDesign = -1;
        BuildRows();
        return;
    }
    if (object == m_Window.cancel) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CloseNow();
        return;
    }
    if (object == m_pCover) {
        CloseNow();
        return;
    }
    if (object == m_Window.save) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        TrySave();
        return;
    }
    const int entry = HudLayoutManager::GetTextSelectorIndex(object, "SaveTrackPopUp");
    if (entry == kFileMenuRename && g_pHudManager != nullptr) {
        // The keyboard starts with the held design's name in file form. Its result reaches
        // OnTextEntered under "TrackRenameName", which leads to Rename.
        g_pHudManager->ShowKeyboardShort("TrackRenameName", FileNameOf(m_szPressedName).c_str());
        return;
    }
    if (entry == kFileMenuDelete) {
        AskToDeleteFile(m_szPressedName, "DeleteTrack");
        return;
    }
    const int row = m_Rows.RowOf(object);
    if (row >= 0) {
        PlayHudSound(&HudManager::PlayButtonUpSound);
        // The entry is read from the row before EndChoosing. The release only copies the design's
        // name into the save name; nothing is written until the player saves.
        m_iSelectedDesign = m_Rows.EntryOf(row);
        SetName(FileNameOf(TrackDesignName(m_iSelectedDesign)).c_str());
        EndChoosing();
    }
}

// Cleans the name, then asks who owns it. Answer 1 shows a refusal and leaves the window open, 2
// asks first and saves on "SaveTrackDialogYes", and anything else saves at once.
void LoSaveTrack::TrySave()
{
    if (g_pGameManager == nullptr)
        return;
    const char* clean = g_pGameManager->SanitiseTrackFileName(m_szName);
    // The cleaned name goes back into m_szName, so the check, the question and the saved design
    // all use one spelling. Cleaning may leave nothing, hence the test that follows.
    SetName(clean);
    if (m_szName[0] == '\0')
        return;
    const int taken = g_pGameManager->TrackDesignExists(m_szName);
    if (taken == kBuiltInDesign) {
        ShowMessage("HUD_RIDE_UNABLE_TO_SAVE_RIDE", nullptr, "HUD_RIDE_CANNOT_OVERWRITE_INTERNAL", "%s\n%s");
        return;
    }
    if (taken == kPlayersDesign) {
        AskToReplaceFile(m_szName, "SaveTrack");
        return;
    }
    Save();
}

void LoSaveTrack::Save()
{
    const char* result = g_pGameManager != nullptr ? g_pGameManager->SaveRideAsDesign(m_bWithScenery ? 1 : 0, m_szName)
                                                   : nullptr;
    if (result != nullptr && g_pHudManager != nullptr) {
        char message[512];
        // The first byte is a flag. Nonzero means saved; zero means failed, with the reason
        // starting at the next byte, so printing result itself would show an empty text.
        if (result[0] != 0)
            std::snprintf(message, sizeof message, "%s\n%s", m_szName, HudText("HUD_RIDE_HAS_BEEN_SAVED"));
        else
            std::snprintf(message, sizeof message, "%s", result + 1);   // the game's two-line reason
        g_pHudManager->CloseDialogs();
        g_pHudManager->ShowDialog(message);
    }
    if (g_pHudEventManager != nullptr)
        g_pHudEventManager->PushLayoutEvent(kLayoutEventDesignSaved, "", "");
    CloseNow();
}

// A dialog of a text by key, perhaps a name, and a reason by key, in the format's order.
void LoSaveTrack::ShowMessage(const char* first, const char* name, const char* reasonKey, const char* format)
{
    // The format must fit the arguments: three %s when a name is given, as in "%s %s!\n%s", and
    // two when it is null, as in "%s\n%s". Text beyond 511 characters is cut.
    if (g_pHudManager == nullptr)
        return;
    const std::string head = HudText(first);
    const std::string reason = HudText(reasonKey);
    char message[512];
    if (name != nullptr)
        std::snprintf(message, sizeof message, format, head.c_str(), name, reason.c_str());
    else
        std::snprintf(message, sizeof message, format, head.c_str(), reason.c_str());
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowDialog(message);
}

void LoSaveTrack::OnTextEntered(int type, const char* name, const char* text)
{
    // The game manager is checked here for Rename as well, which uses it without a test of its
    // own. The name tells which of the two keyboards has answered.
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr)
        return;
    if (std::strcmp(name, "TrackChangeName") == 0)
        SetName(g_pGameManager->SanitiseFileName(text != nullptr ? text : ""));
    else if (std::strcmp(name, "TrackRenameName") == 0)
        Rename(text);
}

void LoSaveTrack::Rename(const char* text)
{
    const char* clean = g_pGameManager->SanitiseTrackFileName(text != nullptr ? text : "");
    const std::string renamed = clean != nullptr ? clean : "";
    // An empty name or the unchanged one ends quietly. The comparison uses the file form because
    // that is what the keyboard was opened with.
    if (renamed.empty() || renamed == FileNameOf(m_szPressedName))
        return;
    // The list may have changed since the hold: act only on the design it named.
    if (m_iPressedDesign < 0 || TrackDesignName(m_iPressedDesign) != m_szPressedName) {
        DebugLog("LoSaveTrack ERROR The design list changed; %s not renamed", m_szPressedName);
        // The refused rename still refreshes the rows, so the player sees the list as it now
        // stands.
        BuildRows();
        return;
    }
    // Here -1 means the new name is taken and -2 that the design is internal, whereas for
    // DeleteTrackDesign -1 is the internal case. Other results count as success and rebuild the
    // rows to show the new name.
    const int result = g_pGameManager->RenameTrackDesign(m_iPressedDesign, renamed.c_str());
    if (result == -1)
        ShowMessage("HUD_RIDE_UNABLE_TO_RENAME_TO", renamed.c_str(), "HUD_LOADSAVE_FILENAME_ALREADY_EXISTS",
                    "%s %s\n%s");
    else if (result == -2)
        ShowMessage("HUD_RIDE_UNABLE_TO_RENAME_TO", renamed.c_str(), "HUD_RIDE_INTERNAL_DATA", "%s %s\n%s");
    else
        BuildRows();
}
