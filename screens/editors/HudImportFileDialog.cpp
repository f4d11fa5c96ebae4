// The import watcher and its dialog.
#include "screens/editors/HudImportFileDialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/front/LoMainMenu.h"

// Drives one import run as a small state machine stepped from Update: watching, importing one file
// at a time, processing the game's refresh, then showing a finished result until OK is released.
// The flags m_bImporting, m_bProcessing and m_bFinished hold the phase, and m_pStatus carries the
// game's last answer from one step to the next. StartImport begins a run, Step and ShowResult move
// it on, and OnGUIEvent closes it. The box is built by the first message of a run, so the other
// methods test their widget pointers before use. The main menu is told when a run or a discard
// ends.
HudImportFile* g_pHudImportFile = nullptr;

HudImportFile* HudImportFileCreate()
{
    return new HudImportFileDialog();
}

namespace {
constexpr float kDialogWidth = 256.0f;
constexpr float kListHeight = 128.0f;
constexpr float kRowWidth = 250.0f;
constexpr float kRowHeight = 24.0f;
constexpr float kMessageWidth = 236.0f;
constexpr float kMessageSize = 0.8f;
// Reset puts this into the poll timer, which has to pass 5 seconds, so 4 leaves one second to go.
constexpr float kResetPollSeconds = 4.0f;   // the next poll a second after a reset
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kShade{0.0f, 0.0f, 0.0f, 0.5f};

// The row text of each kind of imported file.
constexpr std::array<const char*, 5> kKindTexts = {{
    "HUD_IMPORT_SCENARIO",     // 0
    "HUD_IMPORT_LANDSCAPE",    // 1
    "HUD_IMPORT_PARK",         // 2
    "HUD_IMPORT_RIDE_DESIGN",  // 3
    "HUD_IMPORT_PLUGIN",       // 4
}};

// Returns null without a layout manager, and callers also test the result, so a menu that is not
// there is simply not refreshed.
HudLayout* OpenMainMenu()
{
    return g_pHudLayoutManager != nullptr ? g_pHudLayoutManager->FindType(kLayoutMainMenu) : nullptr;
}

// Tests an inclusive range of the state constants, so it depends on their numeric order: a state
// added between the two ends counts as running.
bool IsRunningState(int state)
{
    return state >= kTarnelStateTitlePark && state <= kTarnelStateDesignWorkspace;
}
} // namespace

// Registers itself as the current watcher; a later instance takes the pointer over.
HudImportFileDialog::HudImportFileDialog()
{
    g_pHudImportFile = this;
}

HudImportFileDialog::~HudImportFileDialog()
{
    DestroyDialog();
    // Cleared only while it still points here, so destroying an older instance does not unregister
    // a newer one.
    if (g_pHudImportFile == this)
        g_pHudImportFile = nullptr;
}

GUIObject* HudImportFileDialog::GetDialogFrame() const
{
    return m_pFrame;
}

GUIObject* HudImportFileDialog::GetOkButton() const
{
    return m_pOk;
}

GUIObject* HudImportFileDialog::GetListFrame() const
{
    return m_pListFrame;
}

// A row number outside the list gives an empty string, so the caller need not test for null.
const char* HudImportFileDialog::GetRowText(int row) const
{
    return row >= 0 && row < GetRowCount() && m_Rows[static_cast<size_t>(row)] != nullptr
               ? m_Rows[static_cast<size_t>(row)]->GetText()
               : "";
}

const char* HudImportFileDialog::GetMessage() const
{
    return m_pMessage != nullptr ? m_pMessage->GetText() : "";
}

void HudImportFileDialog::DestroyDialog()
{
    // These widgets hang under m_pFrame and get no destroy call of their own. Their pointers are
    // dropped first so that none outlives the frame.
    m_Rows.clear();
    m_pMessage = nullptr;
    m_pList = nullptr;
    m_pListFrame = nullptr;
    m_pOk = nullptr;
    DestroyScreenObject(m_pFrame);
    DestroyScreenObject(m_pShade);
}

void HudImportFileDialog::Reset()
{
    if (g_pGameManager != nullptr) {
        g_pGameManager->ScanImportFiles();
        g_pGameManager->ResetImportStatus();
    }
    // With the known count at zero, files that were already announced count as new at the next
    // poll.
    m_iKnownWaiting = 0;
    m_fPollTimer = kResetPollSeconds;
}

void HudImportFileDialog::StartImport()
{
    if (g_pGameManager == nullptr)
        return;
    // Removes the box of an earlier run, so its rows and its fixed result size do not carry over
    // into this one.
    DestroyDialog();
    m_pStatus = g_pGameManager->ScanImportFiles();
    m_iImported = 0;
    m_bImporting = true;
    m_bProcessing = false;
    // Update lets this short delay run out before the first Step.
    m_fStepDelay = kImportFirstStepSeconds;
    m_bFinished = false;
}

void HudImportFileDialog::DiscardWaiting()
{
    if (g_pGameManager != nullptr) {
        // Each waiting file goes into the "Import rejected" folder; the
        // count bounds the walk should a file refuse to move.
        const ImportStatus* status = g_pGameManager->ScanImportFiles();
        // The total is read once, before the first rejection: with 3 files waiting there are at
        // most 3 calls, and fewer if the game reports nothing waiting sooner.
        for (int left = status->total; status->status != kImportNothingWaiting && left > 0; --left)
            status = g_pGameManager->RejectImportFile();
        g_pGameManager->ResetImportStatus();
    }
    m_iKnownWaiting = 0;
    if (HudLayout* menu = OpenMainMenu())
        menu->Refresh();
}

void HudImportFileDialog::OnScreenResized()
{
    FitScreenShade(m_pShade);
}

void HudImportFileDialog::Update(float dt)
{
    // In other states everything stands still: neither the step delay nor the poll timer advances.
    if (g_pGameManager == nullptr || !IsRunningState(g_pGameManager->GetStatus()->state))
        return;
    if (m_bImporting) {
        // The update that brings the delay down to zero still returns, so the step itself runs on
        // the following update.
        if (m_fStepDelay > 0.0f) {
            m_fStepDelay = std::max(0.0f, m_fStepDelay - dt);
            return;
        }
        Step();
    } else if (m_bProcessing) {
        const ImportRefresh* refresh = g_pGameManager->StepImportRefresh();
        char text[256];
        // Copied into a string because HudText is called again in the same snprintf; the first
        // text then holds whatever the second call does with its storage.
        const std::string processing = HudText("HUD_IMPORT_PROCESSING_FILES");
        std::snprintf(text, sizeof text, "%s: %d%%\n%s", processing.c_str(), refresh->progress,
                      HudText("HUD_IMPORT_PLEASE_WAIT"));
        ShowMessage(text);
        if (refresh->done != 0) {
            m_bProcessing = false;
            ShowResult();
        }
    } else {
        Watch(dt);
    }
}

void HudImportFileDialog::Step()
{
    // The status decided by the previous step selects this one. A missing record is replaced by
    // asking the game to reset its status.
    const ImportStatus* status = m_pStatus != nullptr ? m_pStatus : g_pGameManager->ResetImportStatus();
    switch (status->status) {
    case kImportWaiting: {
        // The message shows the name the file came with, while the row below shows the name
        // proposed for it.
        ShowFileMessage(status->incomingName);
        const int kind = status->type;
        char row[192];
        std::snprintf(row, sizeof row, "\"%s\"", status->proposedName);
        std::string text = row;
        // A kind outside the table, such as 5 or -1, gets a row with the quoted name and no kind
        // text.
        if (kind >= 0 && kind < static_cast<int>(kKindTexts.size()))
            text += std::string(" (") + HudText(kKindTexts[static_cast<size_t>(kind)]) + ")";
        AddRow(text.c_str());
        // Comes after the message and the row, since status points at the game's record and this
        // call may rewrite it.
        m_pStatus = g_pGameManager->AcceptImportFile();
        ++m_iImported;
        m_fStepDelay = kImportStepSeconds;
        break;
    }
    case kImportNothingWaiting:
        // No file is left: the run passes from importing to processing, and the following updates
        // step the game's refresh instead of calling Step.
        m_pStatus = g_pGameManager->ResetImportStatus();
        m_bImporting = false;
        m_bProcessing = true;
        g_pGameManager->GetImportRefresh();
        g_pGameManager->ResetImportRefresh();
        break;
    case kImportReset:
        m_pStatus = g_pGameManager->ResetImportStatus();
        // A reset status ends the run at once, without the processing phase, and shows the count
        // reached so far.
        ShowResult();
        break;
    default:
        // Unreadable, or a plug-in the game already has: set aside, not listed.
        ShowFileMessage(status->incomingName);
        m_pStatus = g_pGameManager->RejectImportFile();
        m_fStepDelay = kImportStepSeconds;
        break;
    }
    // Keeps the known count level with the files still waiting during a run. It is skipped once
    // importing has ended, so the zero set by ShowResult stays.
    if (m_bImporting && m_pStatus != nullptr)
        m_iKnownWaiting = m_pStatus->total;
}

void HudImportFileDialog::Watch(float dt)
{
    // Returning before the timer is advanced means that time without a HUD, or behind an open
    // dialog, does not count towards the next poll.
    if (g_pHudGame == nullptr && g_pHudEditor == nullptr && g_pHudFrontend == nullptr)
        return;
    HudLayoutManager* layouts = g_pHudLayoutManager;
    if (layouts != nullptr && (layouts->IsTypeOpen(kLayoutDialog) || layouts->IsTypeOpen(kLayoutDialogYesNo)))
        return;
    m_fPollTimer += dt;
    if (m_fPollTimer <= kImportPollSeconds)
        return;
    m_fPollTimer = 0.0f;
    const int count = g_pGameManager->CountWaitingImports();
    // Only a rise is announced. After 3 known files a count of 2 or 3 stays silent, and 4 is
    // reported and becomes the known count.
    if (count <= 0 || count <= m_iKnownWaiting)
        return;
    m_iKnownWaiting = count;
    HudLayout* menu = OpenMainMenu();
    if (g_pHudFrontend != nullptr && menu != nullptr) {
        // In the front end the main menu shows the news on its own tab, and the message dialog is
        // left for the other cases.
        menu->SetTab(kMainMenuFilesWaiting, 0, 0);
        return;
    }
    if (g_pHudManager == nullptr)
        return;
    char text[256];
    const std::string waiting = HudText("HUD_IMPORT_FILES_WAITING");
    std::snprintf(text, sizeof text, g_pHudFrontend != nullptr ? "%d %s\n%s" : "%d %s %s", count, waiting.c_str(),
                  HudText("HUD_IMPORT_THEY_WILL_BE_IMPORTED"));
    g_pHudManager->ShowDialog(text);
}

void HudImportFileDialog::ShowFileMessage(const char* fileName)
{
    // Works on a local copy because the name may be shortened, and the caller's text belongs to
    // the game's record.
    char name[256];
    std::snprintf(name, sizeof name, "%s", fileName != nullptr ? fileName : "");
    // The name is cut to the dialog's width in the message's own text (the
    // box is made first on a run's first message).
    if (m_pMessage == nullptr)
        ShowMessage("");
    if (m_pMessage != nullptr)
        FitTextToWidth(name, sizeof name, m_pMessage, kMessageWidth, kMessageSize, kMessageSize);
    char text[320];
    const std::string importing = HudText("HUD_IMPORT_IMPORTING_FILE");
    std::snprintf(text, sizeof text, "%s\n\"%s\"", importing.c_str(), name);
    ShowMessage(text);
}

// Creates the shade, frame, message, list and OK button if there is no frame yet, then sets the
// text. The list and the button start hidden and appear in ShowResult, though rows are added to
// the list during the run.
void HudImportFileDialog::ShowMessage(const char* text)
{
    if (m_pFrame == nullptr) {
        if (g_pHudTemplates == nullptr)
            return;
        m_pShade = SpawnScreenShade(kImportDialogLayer, kShade);
        // The shade takes part in hit tests, so it covers what lies under the dialog.
        if (m_pShade != nullptr)
            m_pShade->SetCanCollide(true);
        HudTemplates& style = *g_pHudTemplates;
        style.Reset();
        style.SetFrameImage(1);
        m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kImportDialogLayer), nullptr,
                                         kAnchorHorzCenter, kAnchorVertCenter, "ImportFileDialog", 0.0f, 0.0f,
                                         kDialogWidth, 64.0f);
        if (m_pFrame == nullptr)
            return;
        m_pFrame->SetCanCollide(true);
        m_pMessage = SpawnScreenText(kImportDialogLayer, m_pFrame, kAnchorHorzCenter, kAnchorTop, 0.0f, -4.0f,
                                     kMessageSize, kLight, kTextHorzCenter, kTextTop);
        // Wraps at 248, which is 12 more than the width file names are cut to. The quotes are
        // added after the cut and use that margin.
        if (m_pMessage != nullptr)
            m_pMessage->SetMaxWidth(kMessageWidth + 12.0f, true);
        style.Reset();
        style.SetFrameImage(13);
        m_pListFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kImportDialogLayer), m_pFrame,
                                             kAnchorHorzCenter, kAnchorBottom, nullptr, 0.0f,
                                             kListHeight / 2.0f + 20.0f, 252.0f, kListHeight);
        if (m_pListFrame != nullptr) {
            m_pListFrame->SetCanDraw(false);
            m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kImportDialogLayer));
            if (m_pList != nullptr) {
                m_pList->SetParent(m_pListFrame);
                m_pList->SetHorzAnchor(kAnchorHorzCenter);
                m_pList->SetVertAnchor(kAnchorVertCenter);
                m_pList->SetSize(kRowWidth, kListHeight - 4.0f);
                m_pList->SetOrderType(1);
                if (GUIContentView* content = m_pList->GetContentView())
                    content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
                m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
                m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, kRowHeight);
                m_pList->SetAutoContentSize(true);
            }
        }
        style.Reset();
        style.SetTextButtonStyle();
        style.SetTextButtonSize(60.0f, 20.0f);
        m_pOk = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kImportDialogLayer), m_pFrame,
                                       kAnchorHorzCenter, kAnchorBottom, HudText("HUD_OK"), "ImportFileOK", 0.0f,
                                       10.0f);
        CentreButtonLabel(m_pOk);
        if (m_pOk != nullptr)
            m_pOk->SetCanDraw(false);
        style.Reset();
    }
    if (m_pMessage == nullptr)
        return;
    m_pMessage->SetText(text);
    // Fits the box to its text while the run lasts: a text 30 high gives a frame 38 high. Once
    // finished, the size set by ShowResult is kept.
    if (!m_bFinished && m_pFrame != nullptr)
        m_pFrame->SetFrameSize(kDialogWidth, HudMeasureText(m_pMessage).y + 8.0f);
}

void HudImportFileDialog::AddRow(const char* text)
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    // Rows are centred on y and run downwards from the top: row 0 lies at -12, row 1 at -36, row 2
    // at -60. The number of labels stored so far gives the place.
    const float y = -kRowHeight / 2.0f - kRowHeight * static_cast<float>(m_Rows.size());
    GUIView* row = SpawnScreenView(kImportDialogLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, y, kRowWidth,
                                   kRowHeight, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
    GUIText* label = SpawnScreenText(kImportDialogLayer, row, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.65f,
                                     kLight, kTextHorzCenter, kTextVertCenter);
    if (label == nullptr)
        return;
    char fitted[256];
    std::snprintf(fitted, sizeof fitted, "%s", text);
    label->SetText(fitted);
    // The label gets its text first and is then fitted to 246, a little less than the row's 250.
    FitTextToWidth(fitted, sizeof fitted, label, 246.0f, 0.65f, 0.65f);
    m_Rows.push_back(label);
}

void HudImportFileDialog::ShowResult()
{
    char text[128];
    std::snprintf(text, sizeof text, "%d %s", m_iImported, HudText("HUD_IMPORT_FILES_IMPORTED"));
    // Must come before m_bFinished is set and before the fixed size below, because ShowMessage
    // sizes the frame to its text. It also builds the box if no message came before.
    ShowMessage(text);
    if (m_pListFrame != nullptr)
        m_pListFrame->SetCanDraw(true);
    if (m_pOk != nullptr)
        m_pOk->SetCanDraw(true);
    // The frame becomes 168 high: the list's 128 with 20 above for the message and 20 below for
    // the button.
    if (m_pFrame != nullptr)
        m_pFrame->SetFrameSize(kDialogWidth, 20.0f + kListHeight + 20.0f);
    m_bImporting = false;
    m_bProcessing = false;
    m_bFinished = true;
    // Polling resumes from zero after a run, so files still waiting are announced again.
    m_iKnownWaiting = 0;
    m_pStatus = nullptr;
    if (HudLayout* menu = OpenMainMenu())
        menu->Refresh();
}

void HudImportFileDialog::OnGUIEvent(GUIObject* object, int eventType)
{
    // Only the release of OK on a finished run counts, so the dialog cannot be closed in the
    // middle of an import.
    if (!m_bFinished || eventType != kGUIEventReleased || object == nullptr || object != m_pOk)
        return;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    DestroyDialog();
    // Lets the next run size its frame to the message again.
    m_bFinished = false;
    if (HudLayout* menu = OpenMainMenu())
        menu->SetTab(kMainMenuImportDone, 0, 0);
}
