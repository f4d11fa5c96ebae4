// The load park screen.
#include "screens/front/LoLoadGame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudGame.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoMain01.h"

namespace {
constexpr float kRowHeight = 20.0f;
constexpr ScreenRgba kRowText{0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};

// w and h are the screen in units, a is the width less 120, e is the width of the list frame and d
// is the side of the square preview, half the screen's height.
struct Sizes {
    float w, h, a, e, d;
};

// The black back runs from the screen's left edge E + D + this far, 4 past
// the preview's right edge (E + D + 17).
constexpr float kBackPastList = 21.0f;

// Works from the current screen size at each call and keeps nothing, so Build and BuildStatistics
// arrive at the same columns as long as the screen has not changed between them.
Sizes Measure()
{
    const Vector2 screen = ScreenSizeUnits();
    Sizes s{};
    s.w = screen.x;
    s.h = screen.y;
    s.a = s.w - 120.0f;
    s.d = s.h / 2.0f;
    // The list is half of A wide, narrower where the window would reach the
    // date button at the bottom right (a screen of 4 by 3): the back ends 2
    // units short of it.
    const float dateLeft = s.w - kDateButtonFromRight - kDateButtonWidth / 2.0f;
    // The second term is the largest e whose black back, e + d + 21 wide, still ends 2 units
    // before dateLeft. On a screen 320 high d is 160: with dateLeft at 350 that gives 350 - 2 - 21
    // - 160 = 167, and the back ends at 167 + 160 + 21 = 348.
    s.e = std::min(s.a / 2.0f, dateLeft - 2.0f - kBackPastList - s.d);
    return s;
}

} // namespace

// Build runs from the constructor and may stop early, without the templates, the engine or one of
// its frames. The object then exists with some pointers still null, which is why the other methods
// test them before use.
LoLoadGame::LoLoadGame(int argument) : m_iArgument(argument)
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    Build();
}

LoLoadGame::~LoLoadGame()
{
    DestroyObjects();
}

GUIObject* LoLoadGame::GetCloseButton() const
{
    return m_pClose;
}

// The statistics go first because their frame hangs in m_pFrame. Everything that is only set to
// null below is a descendant of m_pFrame and is left to go with it; a new top-level object would
// need its own DestroyScreenObject call here.
void LoLoadGame::DestroyObjects()
{
    DestroyStatistics();
    DestroyScreenObject(m_pBackdrop);
    DestroyScreenObject(m_pFrame);
    m_pListFrame = nullptr;
    m_pList = nullptr;
    m_pPreviewFrame = nullptr;
    m_pPreview = nullptr;
    m_pName = nullptr;
    m_pDate = nullptr;
    m_pUnavailable = nullptr;
    m_pClose = nullptr;
    m_pEmpty = nullptr;
    for (int i = 0; i < kLoadGameRows; ++i) {
        m_apRows[i] = nullptr;
        m_apRowTexts[i] = nullptr;
    }
    // With a count of zero, HighlightRow and RowOf look at no slots of the cleared arrays.
    m_iRowCount = 0;
}

// Parents are made before the children that hang in them, and the method returns as soon as a
// frame or the list is missing, since what follows would have nothing to hang in.
void LoLoadGame::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Sizes s = Measure();
    // The list frame stands 2 units above the bottom. On a screen 320 high it is 296 high and
    // reaches up to 298, which leaves a title row of 22; its middle is the -11 used for the title
    // and the close button.
    const float listHeight = s.h - 24.0f;
    // Black behind the list and the preview, from the screen's left edge, top
    // and bottom, to just past the preview's right edge (the preview stands
    // D + 11 right of the list frame): the bars at the right stay clear.
    const float backWidth = s.e + s.d + kBackPastList;
    m_pBackdrop = SpawnScreenView(kLoadGameLayer, nullptr, kAnchorLeft, kAnchorVertCenter, backWidth / 2.0f, 0.0f,
                                  backWidth, s.h, ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, false, 245);
    style.Reset();
    style.SetFrameImage(kBodyFrameImage);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLoadGameLayer), nullptr, kAnchorLeft,
                                     kAnchorVertCenter, nullptr, s.e / 2.0f + 8.0f, 0.0f, s.e, s.h);
    if (m_pFrame == nullptr)
        return;
    // The title stands in the row of the close button, inside the frame.
    // In a park as in the front end the window closes by its own button,
    // as the save window does.
    if (GUIText* title = SpawnScreenText(kLoadGameLayer, m_pFrame, kAnchorLeft, kAnchorTop, 24.0f, -11.0f, 0.85f,
                                         ScreenRgba{1.0f, 1.0f, 1.0f, 0.75f}, kTextLeft, kTextVertCenter))
        title->SetText(HudText("HUD_LOADSAVE_LOAD_GAME"));
    style.Reset();
    style.SetCloseButtonStyle();
    m_pClose = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kLoadGameLayer), m_pFrame, kAnchorLeft,
                                      kAnchorTop, "LoadGameClose", 11.0f, -11.0f);
    style.Reset();
    style.SetFrameImage(13);
    m_pListFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLoadGameLayer), m_pFrame,
                                         kAnchorHorzCenter, kAnchorBottom, nullptr, 0.0f, listHeight / 2.0f + 2.0f,
                                         s.e - 4.0f, listHeight);
    if (m_pListFrame == nullptr)
        return;
    // The preview hangs in the list frame but stands outside it, to the right. Its height offset
    // puts its top edge exactly on the top of the screen: with a height of 320 the centre is 61
    // below the list frame's top, half the preview is 83, and the list frame starts 22 below the
    // screen's top.
    m_pPreviewFrame = SpawnScreenView(kLoadGameLayer, m_pListFrame, kAnchorRight, kAnchorTop, s.d / 2.0f + 8.0f,
                                      -listHeight / 4.0f + 13.0f, s.d + 6.0f, s.d + 6.0f,
                                      ScreenRgba{0.1f, 0.08f, 0.06f, 1.0f}, true);
    m_pPreview = AddFilePreview(kLoadGameLayer, m_pPreviewFrame, s.d);
    const FilePreviewTexts texts = AddFilePreviewTexts(kLoadGameLayer, m_pPreview, s.d, -10.0f, 2.0f);
    m_pName = texts.title;
    m_pDate = texts.date;
    m_pUnavailable = texts.unavailable;
    if (m_pName != nullptr)
        m_pName->SetText(HudText("HUD_LOADSAVE_SELECT_A_SAVE_GAME"));
    // Must be set before FillList, because AddRow and the text for an empty list take their width
    // from it.
    m_fRowWidth = s.e - 10.0f;
    m_pList = SpawnFileList(kLoadGameLayer, m_pListFrame, s.e - 10.0f, s.h - 28.0f, 0.25f, 24.0f, kRowHeight);
    if (m_pList == nullptr)
        return;
    FillList();
    m_pList->SetAutoContentSize(true);
    // The list opens with its first park chosen. With no parks m_iSelected stays -1 as FillList
    // left it, and no statistics panel is made, so there is no Load button either.
    if (m_iRowCount > 0) {
        HighlightRow(0);
        ShowEntry(0);
    }
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

// Rebuilds the rows from the game manager's linked list, at Build and again after a file was
// deleted or renamed. It leaves nothing selected; the caller chooses a row or clears the details.
void LoLoadGame::FillList()
{
    // A press in progress is remembered by row number, and after the refill that number may stand
    // for another file.
    m_Press.Clear();
    for (int i = 0; i < kLoadGameRows; ++i) {
        DestroyScreenObject(m_apRows[i]);
        m_apRowTexts[i] = nullptr;
    }
    DestroyScreenObject(m_pEmpty);
    m_iRowCount = 0;
    m_iSelected = -1;
    int i = 0;
    // The index counts the entries of the saved list, so a row's number is also its park's
    // position there. ShowEntry and PrepareFileMenu rely on this when they pass a row on as a
    // position.
    for (const SavedParkEntry* entry = g_pGameManager != nullptr ? g_pGameManager->GetSavedGameList() : nullptr;
         entry != nullptr; entry = entry->next, ++i)
        AddRow(i, *entry);
    if (m_iRowCount == 0 && m_pList != nullptr) {
        m_pEmpty = SpawnScreenText(kLoadGameLayer, m_pList->GetContentView(), kAnchorHorzCenter, kAnchorVertCenter,
                                   0.0f, 0.0f, 0.85f, kRowText, kTextHorzCenter, kTextVertCenter);
        if (m_pEmpty != nullptr) {
            m_pEmpty->SetMaxWidth(m_fRowWidth - 4.0f, true);
            m_pEmpty->SetText(HudText("HUD_LOADSAVE_NO_SAVES"));
        }
    }
}

void LoLoadGame::AddRow(int row, const SavedParkEntry& entry)
{
    // The list holds at most this many rows; the parks beyond are not shown.
    if (row >= kLoadGameRows || m_pList == nullptr)
        return;
    const FileRowLook look{kLoadGameLayer, m_fRowWidth, kRowHeight, "LoadGameView%d", kRowText.Data()};
    m_apRows[row] = AddFileRow(look, m_pList->GetContentView(), row, entry.name, &m_apRowTexts[row]);
    // The count is the highest row made plus one, not the number of rows made. If a row in the
    // middle could not be created, its slot stays null inside the counted range.
    if (m_apRows[row] != nullptr)
        m_iRowCount = row + 1;
}

void LoLoadGame::HighlightRow(int row)
{
    HighlightFileRows(m_apRows, m_apRowTexts, m_iRowCount, row, kRowText.Data(), kBlack);
}

// Brings the right side in line with the chosen row: SelectSavedPark finds the entry and writes
// m_iSelected, then the statistics, date, preview and name are renewed. Without an entry it
// returns before touching any of them.
void LoLoadGame::ShowEntry(int position)
{
    const SavedParkEntry* entry = SelectSavedPark("LoLoadGame", position, &m_iSelected);
    if (entry == nullptr)
        return;
    // The file name and folder are copied because the load comes on a later event, after the Load
    // button or the question's answer, when this entry pointer is no longer at hand.
    std::snprintf(m_szFileName, sizeof m_szFileName, "%s", entry->fileName);
    m_iLocation = entry->folder;
    BuildStatistics(*entry);
    if (m_pDate != nullptr)
        m_pDate->SetText(FileSavedOnLine(SavedParkTime(*entry)).c_str());
    const bool preview = ShowFilePreview(m_pPreview, m_pUnavailable, entry->fileName, entry->folder, &entry->info);
    // With a preview the title is the park name stored in the file's info; without one it falls
    // back to the name shown in the list.
    if (m_pName != nullptr)
        m_pName->SetText(preview ? entry->info.parkName : entry->name);
}

// Fills the pressed name and date, which rename and delete work on. They are kept apart from
// m_szFileName and m_iLocation, which the load uses. If the park is not found, the selection
// becomes -1.
void LoLoadGame::PrepareFileMenu(int position)
{
    m_iSelected = HeldSavedPark("LoLoadGame", position, m_szPressedName, m_szPressedDate) ? position : -1;
}

// The figure texts are only forgotten, as they go with the panel list that holds them. The Load
// button and the list are destroyed before the frame they hang in, so neither pointer is used
// after its parent has gone.
void LoLoadGame::DestroyStatistics()
{
    for (GUIText*& value : m_apStatValues)
        value = nullptr;
    DestroyScreenObject(m_pLoad);
    DestroyScreenObject(m_pPanelList);
    DestroyScreenObject(m_pStatsFrame);
}

// Runs at every selection and builds the panel from nothing, so pointers to the old Load button or
// figures must not be kept across a call to ShowEntry.
void LoLoadGame::BuildStatistics(const SavedParkEntry& entry)
{
    DestroyStatistics();
    if (g_pHudTemplates == nullptr || m_pFrame == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Sizes s = Measure();
    // The panel fills the space under the preview. On a screen 320 high q is 164 and v is 148, so
    // the panel runs from 2 to 150 above the bottom, 4 below the preview's lower edge at 154, and
    // is 1 narrower than the preview on each side.
    const float q = s.d + 4.0f;
    const float v = s.h - s.d - 12.0f;
    style.Reset();
    style.SetFrameImage(13);
    m_pStatsFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLoadGameLayer), m_pFrame,
                                          kAnchorRight, kAnchorBottom, nullptr, q / 2.0f + 4.0f, v / 2.0f + 2.0f, q,
                                          v);
    if (m_pStatsFrame == nullptr)
        return;
    m_pPanelList = SpawnFileList(kLoadGameLayer, m_pStatsFrame, q - 4.0f, v - 4.0f, 0.0f, 24.0f, kRowHeight);
    if (m_pPanelList != nullptr) {
        // AddParkFigures returns the height it used, which becomes the content height, so the list
        // scrolls over the figures and no further.
        const float height = AddParkFigures(kLoadGameLayer, m_pPanelList->GetContentView(), entry, m_apStatValues, kFileFigureSlots);
        m_pPanelList->SetContentSize(q - 4.0f, height);
    }
    if (!ParkHasFigures(entry))
        AddParkFiguresUnavailable(kLoadGameLayer, m_pStatsFrame, q - 8.0f);
    // The button is made for a park without figures too. Whether it can be used is decided in
    // Update.
    m_pLoad = AddFileActionButton(kLoadGameLayer, m_pStatsFrame, kAnchorHorzCenter,
                                  HudText("HUD_LOADSAVE_LOAD_GAME_BUTTON"), "LoadGameLoad", 0.0f, 12.0f, 120.0f);
}

// Called before FillList when the file shown may have gone or changed its name. The Load button
// goes with the statistics, so the player has to choose a row before loading again.
void LoLoadGame::ClearDetails()
{
    DestroyStatistics();
    if (m_pName != nullptr)
        m_pName->SetText(HudText("HUD_LOADSAVE_SELECT_A_SAVE_GAME"));
    if (m_pDate != nullptr)
        m_pDate->SetText("");
    if (m_pUnavailable != nullptr)
        m_pUnavailable->SetCanDraw(false);
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
}

bool LoLoadGame::Update(float dt)
{
    HudLayout::Update(dt);
    // While the question is open the button keeps the state OnGUIEvent gave it, which is off. At
    // other times it follows the selection in each frame.
    if (m_pLoad != nullptr && !IsYesNoDialogOpen())
        m_pLoad->SetEnabled(m_iSelected >= 0);
    FileListFollowPopUps(m_pList);
    const int held = m_Press.Step(dt);
    if (held >= 0) {
        // The pressed name and date are taken before the menu opens, because its rename and delete
        // entries act on them. The held row then becomes the selected one, so the details show the
        // file the menu is about.
        PrepareFileMenu(held);
        OpenFileMenuAt(GetRow(held), "LoadGamePopUp");
        HighlightRow(held);
        ShowEntry(held);
    }
    return IsClosed();
}

// The preview, the statistics and the Load button are tested by themselves because they stand to
// the right of m_pFrame, outside its bounds. The black back is not part of the test.
bool LoLoadGame::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pFrame, point) || IsDrawnAndHit(m_pPreviewFrame, point) ||
           IsDrawnAndHit(m_pStatsFrame, point) || IsDrawnAndHit(m_pLoad, point);
}

int LoLoadGame::RowOf(GUIObject* object) const
{
    return FileRowOf(m_apRows, m_iRowCount, object);
}

// A press only makes a sound or starts the timing of a held row; the actions follow when the press
// ends. The answers of dialogs come through here as well, so they are dealt with before the
// screen's own buttons and rows.
void LoLoadGame::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    const bool frontEnd = g_pHudFrontend != nullptr;
    if (eventType == kGUIEventPressed) {
        GUIObject* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
        GUIObject* stats = m_pPanelList != nullptr ? m_pPanelList->GetContentView() : nullptr;
        if (object == content || object == stats || object == m_pPreviewFrame) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->DisableWindowInput();
        } else if (object == m_pClose || object == m_pLoad) {
            PlayHudSound(&HudManager::PlayButtonPressSound);
        } else if (!IsYesNoDialogOpen()) {
            const int row = RowOf(object);
            if (row >= 0)
                m_Press.Start(row);
        }
        return;
    }
    // Each event other than a press is offered to m_Press, and the method goes on only if it
    // counts as the end of one.
    if (!m_Press.EndedBy(eventType))
        return;
    // Dialog buttons belong to another screen, so they are told by ID. The name given when the
    // question was opened comes back as a prefix: "LoadGame" returns as "LoadGameDialogYes" or
    // "LoadGameDialogNo".
    const std::string id = object->GetID();
    if (id == "LoadGameDialogYes") {
        // The front end loads without asking, so this answer matters only in a running game.
        if (!frontEnd && g_pHudGame != nullptr)
            g_pHudGame->RequestLoadPark(m_szFileName, m_iLocation);
        return;
    }
    if (id == "LoadGameDialogNo") {
        if (m_pLoad != nullptr)
            m_pLoad->SetEnabled(true);
        return;
    }
    if (id == "LoadDeleteGameDialogYes") {
        if (g_pGameManager != nullptr)
            g_pGameManager->DeleteSavedGame(m_szPressedName);
        // The details go before the refill, since they may still describe the file just deleted.
        ClearDetails();
        FillList();
        return;
    }
    if (object == m_pClose) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        if (g_pHudFrontend != nullptr)
            g_pHudFrontend->ResetTitle();
        // Opened from the pause screen, this window is closed by that screen; otherwise it closes
        // itself.
        if (g_pHudPause != nullptr)
            g_pHudPause->CloseLoadGame();
        else
            CloseNow();
        return;
    }
    if (object == m_pLoad) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // A file the load would refuse is told before anything is given up
        // for it: the park in play plays on, the title park stays behind the
        // menu, and this screen stays open on the file.
        if (TellIfFileCannotLoad(m_szFileName, m_iLocation, FileLoadKind::SavedPark))
            return;
        // In the front end no progress can be lost, so the load is requested at once and the
        // question below is for a park in play.
        if (frontEnd) {
            CloseNow();
            g_pHudFrontend->RequestLoadPark(m_szFileName, m_iLocation);
            return;
        }
        // Off until the question is answered. "No" turns it on again directly, and Update does so
        // once no question is open.
        m_pLoad->SetEnabled(false);
        if (g_pHudManager != nullptr) {
            g_pHudManager->CloseDialogs();
            g_pHudManager->ShowYesNoDialog(HudText("HUD_LOADSAVE_LOAD_GAME_YOUR_CURRENT_PROGRESS"), "LoadGame", 9);
            // The question leaves in sight the park it asks about: its name,
            // saved-on date and figures.
            if (auto* question = dynamic_cast<LoDialogYesNo*>(HudLayouts() != nullptr
                                                                   ? HudLayouts()->FindType(kLayoutDialogYesNo)
                                                                   : nullptr)) {
                std::vector<GUIObject*> shown = {m_pName, m_pDate, m_pUnavailable};
                if (m_pStatsFrame != nullptr)
                    for (GUIObject* child = m_pStatsFrame->GetFirstChild(); child != nullptr;
                         child = child->GetNextSibling())
                        if (dynamic_cast<GUIText*>(child) != nullptr)
                            shown.push_back(child);
                question->KeepClearOf(shown);
            }
        }
        return;
    }
    // The selector's name must match the one Update gives to OpenFileMenuAt.
    const int entry = HudLayoutManager::GetTextSelectorIndex(object, "LoadGamePopUp");
    if (entry == kFileMenuRename && g_pHudManager != nullptr) {
        g_pHudManager->ShowKeyboardShort("LoadRenameName", m_szPressedName);
    } else if (entry == kFileMenuDelete) {
        AskToDeleteSavedPark(m_szPressedName, m_szPressedDate, "LoadDeleteGame");
    }
    // The delete entry may have opened its question just above; rows are not chosen while one is
    // open.
    if (IsYesNoDialogOpen())
        return;
    const int row = RowOf(object);
    if (row >= 0) {
        PlayHudSound(&HudManager::PlayButtonUpSound);
        HighlightRow(row);
        ShowEntry(row);
    }
}

// Receives the name typed in the keyboard that the rename entry opened; "LoadRenameName" ties the
// two together. If the rename fails, the list and the details stay as they were. After a success
// both are renewed and no row is selected.
void LoLoadGame::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || std::strcmp(name, "LoadRenameName") != 0 ||
        g_pGameManager == nullptr)
        return;
    if (!RenameSavedPark(m_szPressedName, text))
        return;
    ClearDetails();
    FillList();
}
