// The export screen.
#include "screens/editors/LoExportFile.h"

#include <algorithm>
#include <array>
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
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ListRows.h"
#include "screens/common/ScreenParts.h"

namespace {
// Lists saved parks, the player's own scenarios or ride designs under tabs, shows the chosen
// file's picture and figures, and hands it to an e-mail after a yes / no question. BuildList fills
// m_Rows from the game's lists, and SelectRow passes the chosen row to the Show method of its tab.
// That method sets the two names the export uses and m_iSelected, where -1 keeps the export button
// off. A tab change drops the old previews, sets the tab, and then renews header, list, selection
// and frame shape in that order.
constexpr float kRowHeight = 20.0f;
// How far m_fInfoY moves down for each row of the info panel.
constexpr float kInfoStep = 12.0f;
constexpr float kTabHeight = 20.0f;
constexpr float kDesignShape = 0.58648646f;   // a design preview's height to its width
constexpr int kExportQuestion = 3;            // the yes / no dialog's export labels
constexpr ScreenRgba kRowText{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kInfoValue{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kWarning{0.7f, 0.0f, 0.0f, 1.0f};
constexpr float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};

// Each tab: its button's text, its title and the document type its files are sent as.
struct TabRow {
    const char* button;
    const char* title;
    const char* documentType;
};
// Indexed by tab number, so the order of the rows must match the values of the tab constants.
constexpr std::array<TabRow, kExportTabs> kTabRows = {{
    {"HUD_EXPORT_EXPORT_SAVED_PARK", "HUD_EXPORT_SELECT_A_SAVED_PARK", "application/qzt2savefile"},
    {"HUD_EXPORT_EXPORT_PARK_SCENARIO", "HUD_EXPORT_SELECT_A_PARK_SCENARIO", "application/qzt2scenariofile"},
    {"HUD_EXPORT_EXPORT_RIDE_DESIGN", "HUD_EXPORT_SELECT_A_RIDE_DESIGN", "application/qzt2trackfile"},
}};
constexpr const char* kSharedDocumentType = "application/qzt2sharefile";

// The figures a design's statistics bits make meaningful, in the panel's order.
constexpr int kIntensityWarned = 1000;        // hundredths
// The G limits are compared with the raw values of the design record, before formatting. The test
// is strict: 500 is shown plain, 501 in the warning colour.
constexpr int kPositiveGWarned = 500;
// This limit works downwards: -201 is warned about, -200 is not.
constexpr int kNegativeGWarned = -200;
constexpr int kLateralGWarned = 280;

// Takes a pointer to a HudManager member function, which spares each caller the null test on the
// manager.
void Sound(void (HudManager::*play)())
{
    if (g_pHudManager != nullptr)
        (g_pHudManager->*play)();
}

struct Sizes {
    float w, h, d;    // the screen in units; the preview size
};

Sizes Measure()
{
    const Vector2 screen = ScreenSizeUnits();
    // A screen 320 units high gives a preview size of (320 - 14) / 2 = 153. The 14 is the same
    // amount that Build takes off the screen's height for the frame.
    return Sizes{screen.x, screen.y, (screen.y - 14.0f) / 2.0f};
}

// Lowered to a multiple of 4 pixels.
int PixelsOf(float units)
{
    // 153 units at a scale of 2 are 306 pixels, and 306 / 4 * 4 gives 304. The cast has to come
    // before the division, because only a whole-number division drops the remainder.
    return static_cast<int>(units * HudGUIScale()) / 4 * 4;
}
} // namespace

// A tab number outside the table gives the shared document type instead of reading past the array.
const char* ExportDocumentType(int tab)
{
    return tab >= 0 && tab < kExportTabs ? kTabRows[static_cast<size_t>(tab)].documentType : kSharedDocumentType;
}

LoExportFile::LoExportFile()
{
    Sound(&HudManager::PlayWindowOpenSound);
    Build();
    // Must come before the selection: it writes the tab's title, which SelectRow then replaces
    // with that of the chosen file. With an empty list the tab's title stays.
    RefreshHeader();
    SelectRow(0);
}

LoExportFile::~LoExportFile()
{
    DestroyObjects();
}

GUIObject* LoExportFile::GetBackButton() const
{
    return m_pBack;
}

GUIObject* LoExportFile::GetPreviewFrame() const
{
    return m_pPreviewFrame;
}

// Goes from the list row to the pooled object now showing it, since a row scrolled out of sight
// has no object of its own.
GUIView* LoExportFile::GetRow(int row) const
{
    return m_Pool.Row(m_Pool.RowShowing(row));
}

// Reads m_Rows and not the row objects, so rows out of sight have their text too; an index out of
// range gives an empty one.
std::string LoExportFile::GetRowText(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_Rows[static_cast<size_t>(row)].text : "";
}

// Each value keeps its place, a null one as an empty text, so an index here fits
// IsInfoValueWarned.
std::vector<std::string> LoExportFile::GetInfoValues() const
{
    std::vector<std::string> values;
    for (GUIText* value : m_InfoValues)
        values.emplace_back(value != nullptr ? value->GetText() : "");
    return values;
}

// m_InfoWarned runs parallel to m_InfoValues; code that adds to one must add to the other. An
// index out of range counts as not warned.
bool LoExportFile::IsInfoValueWarned(int index) const
{
    return index >= 0 && index < static_cast<int>(m_InfoWarned.size()) && m_InfoWarned[static_cast<size_t>(index)];
}

void LoExportFile::DestroyObjects()
{
    ReleaseDesignPreviews();
    DestroyInfoPanel();
    DestroyScreenObject(m_pFrame);
    // These objects sit inside the frame and go with it, so their pointers are only cleared and
    // not destroyed one by one.
    m_pBack = nullptr;
    for (GUIButtonBar*& tab : m_apTabs)
        tab = nullptr;
    m_pListFrame = nullptr;
    m_pList = nullptr;
    m_pEmpty = nullptr;
    m_pPreviewFrame = nullptr;
    m_pPreview = nullptr;
    m_pDesignView = nullptr;
    m_pStrip = nullptr;
    m_pTitle = nullptr;
    m_pDate = nullptr;
    m_pUnavailable = nullptr;
    m_pExport = nullptr;
    m_Rows.clear();
    m_Pool.Clear();
}

void LoExportFile::Build()
{
    // Drops a picture loaded earlier, before this screen loads its own.
    if (g_pGameManager != nullptr)
        g_pGameManager->ClearFilePreview();
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Sizes s = Measure();
    // Kept because ShapePreviewFrame and the opening of the design previews work from it later.
    m_fPreviewSize = s.d;
    const float frameWidth = s.w - 40.0f;
    const float frameHeight = s.h - 14.0f;
    style.Reset();
    style.SetFrameImage(13);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kExportFileLayer), nullptr, kAnchorLeft,
                                     kAnchorVertCenter, nullptr, 8.0f + frameWidth / 2.0f, 0.0f, frameWidth,
                                     frameHeight);
    if (m_pFrame == nullptr)
        return;
    m_pFrame->SetCanCollide(true);
    style.Reset();
    style.SetActionIconButtonStyle();
    style.SetIconButtonImages(225, 225, 225, 225, 3, 4, 4, 4);
    m_pBack = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kExportFileLayer), m_pFrame, kAnchorLeft,
                                     kAnchorTop, "ExportFileBack", 10.0f, -12.0f);
    // The tabs across the top, right of the back button.
    const float tabWidth = (frameWidth - 24.0f) / 3.0f;
    // The style is shared, so it is reset and set again for each tab. In a frame 440 units wide a
    // tab gets (440 - 24) / 3, about 138.7, and the centres lie at about 91.3, 230 and 368.7.
    for (int tab = 0; tab < kExportTabs; ++tab) {
        style.Reset();
        style.SetBarButtonSize(tabWidth - 2.0f, kTabHeight);
        style.SetBarButtonImages(1, 2, 2, 2);
        style.SetBarButtonBarColorUp(1.0f, 0.75f, 0.15f, 1.0f);
        style.SetBarButtonBarColorDown(1.0f, 0.75f, 0.15f, 1.0f);
        style.SetBarButtonBarColorState4(0.35f, 0.3f, 0.25f, 1.0f);
        style.SetBarButtonTextColorUp(0.0f, 0.0f, 0.0f, 1.0f);
        style.SetBarButtonTextColorState4(1.0f, 0.95f, 0.9f, 1.0f);
        char name[32];
        std::snprintf(name, sizeof name, "ExportFileTab%d", tab);
        m_apTabs[tab] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, kExportFileLayer), m_pFrame,
                                              kAnchorLeft, kAnchorTop,
                                              HudText(kTabRows[static_cast<size_t>(tab)].button), name, false,
                                              22.0f + tabWidth * (static_cast<float>(tab) + 0.5f), -14.0f);
        if (m_apTabs[tab] != nullptr)
            if (GUIText* label = m_apTabs[tab]->GetLabel()) {
                label->SetHorzJustify(kTextHorzCenter);
                label->SetHorzAnchor(kAnchorHorzCenter);
                label->SetPositionXY(0.0f, 0.0f);
                label->SetMaxWidth(tabWidth - 12.0f, true);
            }
    }
    // The list at the bottom left, the preview at the top right.
    const float side = s.d + 6.0f;
    const float bodyHeight = frameHeight - 34.0f;
    // The list takes the width the preview column leaves. With a frame of 440 and a side of 159
    // that is 440 - 159 - 18 = 263; the 18 makes three gaps of 6, at the left edge, between the
    // two and at the right edge.
    m_fListWidth = frameWidth - side - 18.0f;
    style.Reset();
    style.SetFrameImage(1);
    m_pListFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kExportFileLayer), m_pFrame,
                                         kAnchorLeft, kAnchorBottom, nullptr, 6.0f + m_fListWidth / 2.0f,
                                         bodyHeight / 2.0f + 6.0f, m_fListWidth, bodyHeight);
    m_pPreviewFrame = SpawnScreenView(kExportFileLayer, m_pFrame, kAnchorRight, kAnchorTop, -side / 2.0f - 6.0f,
                                      -28.0f - side / 2.0f, side, side, ScreenRgba{0.1f, 0.08f, 0.06f, 1.0f}, true);
    m_pPreview = AddFilePreview(kExportFileLayer, m_pPreviewFrame, s.d);
    // Shares the preview frame with m_pPreview: this view serves the ride designs, the other the
    // parks and scenarios.
    m_pDesignView = GUISimpleMiniView::Cast(SpawnScreenObject(kGUITypeSimpleMiniView, kExportFileLayer));
    if (m_pDesignView != nullptr) {
        m_pDesignView->SetParent(m_pPreviewFrame);
        m_pDesignView->SetHorzAnchor(kAnchorHorzCenter);
        m_pDesignView->SetVertAnchor(kAnchorVertCenter);
        m_pDesignView->SetSize(s.d, s.d * kDesignShape);
        m_pDesignView->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);   // the frame shows around the design
        m_pDesignView->FitImage(true, false, s.d, s.d, 1.0f);
        m_pDesignView->SetActive(false);
    }
    const FilePreviewTexts texts = AddFilePreviewTexts(kExportFileLayer, m_pPreviewFrame, s.d, -13.0f, 5.0f);
    m_pStrip = texts.strip;
    m_pTitle = texts.title;
    m_pDate = texts.date;
    m_pUnavailable = texts.unavailable;
    m_pExport = AddFileActionButton(kExportFileLayer, m_pFrame, kAnchorRight, HudText("HUD_EXPORT_EXPORT_FILE"),
                                    "ExportFileExport", -side / 2.0f - 6.0f, 16.0f, side - 20.0f);
    style.Reset();
    // Comes after the frames, because the list hangs in m_pListFrame and takes its width from
    // m_fListWidth.
    BuildList();
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

// Puts title, date and picture back to a tab with nothing chosen, so running it after SelectRow
// would wipe out what the selection has shown.
void LoExportFile::RefreshHeader()
{
    if (m_pTitle != nullptr)
        m_pTitle->SetText(HudText(kTabRows[static_cast<size_t>(m_iTab)].title));
    if (m_pDate != nullptr)
        m_pDate->SetText("");
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
    for (int tab = 0; tab < kExportTabs; ++tab) {
        if (m_apTabs[tab] == nullptr)
            continue;
        // The current tab's button is disabled and the others enabled, so a second tap on it does
        // not rebuild the list.
        m_apTabs[tab]->SetEnabled(tab != m_iTab);
        m_apTabs[tab]->SetToggleState(tab != m_iTab);
    }
}

void LoExportFile::BuildList()
{
    m_iSelected = -1;
    m_iSelectedRow = -1;
    // Forgets which row was placed first, as the new list has placed none yet.
    m_iFirstPlaced = -1;
    m_Rows.clear();
    // The pool lets go of its row objects before the list that contains them is destroyed. The
    // text for an empty list is also inside it, so its pointer is cleared as well.
    m_Pool.Clear();
    m_pEmpty = nullptr;
    DestroyScreenObject(m_pList);
    if (m_pListFrame == nullptr)
        return;
    const Sizes s = Measure();
    // Build's body height less 8: on a screen 320 units high, 320 - 14 - 34 - 8 = 264.
    const float height = s.h - 14.0f - 34.0f - 8.0f;
    m_fListHeight = height;
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kExportFileLayer));
    if (m_pList == nullptr)
        return;
    m_pList->SetParent(m_pListFrame);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorVertCenter);
    m_pList->SetSize(m_fListWidth - 6.0f, height);
    m_pList->SetOrderType(1);
    if (GUIContentView* content = m_pList->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.25f);
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, kRowHeight);
    FillRows();
    // As many row objects as can be seen at once, and one more each side.
    const int inSight = static_cast<int>(height / kRowHeight) + 2;
    // For a list 264 units high, 264 / 20 is cut to 13, and 2 more make 15 objects, however many
    // files there are.
    m_Pool = PooledFileRows(PooledRowLook{kExportFileLayer, m_fListWidth - 8.0f, kRowHeight, inSight,
                                          "ExportFileView%d", nullptr, kRowText.Data(), kBlack, 1, true});
    // Forced, so that the new pool is filled although nothing has been scrolled.
    PlaceRows(true);
    if (m_Rows.empty()) {
        m_pEmpty = SpawnScreenText(kExportFileLayer, m_pList->GetContentView(), kAnchorHorzCenter, kAnchorVertCenter,
                                   0.0f, 0.0f, 0.85f, kRowText, kTextHorzCenter, kTextVertCenter);
        if (m_pEmpty != nullptr) {
            m_pEmpty->SetMaxWidth(m_fListWidth - 12.0f, true);
            m_pEmpty->SetText(HudText("HUD_LOADSAVE_NO_SAVES"));
        }
    }
}

// Every file of the tab is listed (ours: the list used to stop at 1,024).
void LoExportFile::FillRows()
{
    if (g_pGameManager == nullptr)
        return;
    GameManager& game = *g_pGameManager;
    if (m_iTab == kExportSavedParks) {
        int position = 0;
        // The entries are linked and carry no number, so their place is counted along;
        // ShowSavedPark finds the entry again by it.
        for (const SavedParkEntry* entry = game.GetSavedGameList(); entry != nullptr; entry = entry->next, ++position)
            AddRow(position, -1, entry->name);
    } else if (m_iTab == kExportScenarios) {
        // Only the player's own scenarios: those of the documents folder.
        int position = 0;
        // The position counts the skipped entries too, because ShowScenario walks the whole list
        // again. If entries 1 and 3 are the player's own, their rows hold 0 and 1 as position but
        // 1 and 3 as wholePosition.
        for (const ScenarioFileEntry* entry = game.GetExportFileList(); entry != nullptr;
             entry = entry->alphaNext, ++position)
            if (entry->folder == kFileFolderDocuments)
                AddRow(GetRowCount(), position, entry->baseName);
    } else {
        // The refresh also gives the count, and each row keeps the index by which the game manager
        // is later asked for the design.
        const int count = game.RefreshTrackDesignListAll();
        for (int index = 0; index < count; ++index) {
            char text[96];
            // The quotes are for the list only; ShowRideDesign asks for the plain name again. A
            // long name is cut so that the text, quotes included, stays within 95 characters.
            std::snprintf(text, sizeof text, "\"%s\"", game.GetTrackDesignName(index));
            AddRow(index, -1, text);
        }
    }
}

void LoExportFile::AddRow(int position, int wholePosition, const char* text)
{
    // A wholePosition of -1 marks the tabs whose lists are not filtered. A null text becomes an
    // empty one, since a std::string cannot be made from null.
    m_Rows.push_back(Row{position, wholePosition, text != nullptr ? text : ""});
}

// Fills the pooled objects with the rows now in sight. Update calls it on each frame unforced, and
// it then leaves early unless scrolling has changed the first visible row.
void LoExportFile::PlaceRows(bool force)
{
    if (m_pList == nullptr)
        return;
    const int first = ListFirstVisible(m_pList, kRowHeight);
    if (!force && first == m_iFirstPlaced)
        return;
    m_iFirstPlaced = first;
    // Texts are fetched by row number from m_Rows, so that table must be filled before the rows
    // are placed.
    m_Pool.Build(m_pList, GetRowCount(), first,
                 [this](int row) { return m_Rows[static_cast<size_t>(row)].text; });
    // The content fills the list even when the files do not.
    m_pList->SetContentSize(m_fListWidth - 6.0f, std::max(m_fListHeight, kRowHeight * static_cast<float>(GetRowCount())));
    // The objects may now show other rows, so the highlight is set again on the one that shows the
    // chosen row.
    m_Pool.Highlight(m_Pool.RowShowing(m_iSelectedRow));
}

// An index out of range changes nothing, so callers may select row 0 without asking whether the
// list is empty.
void LoExportFile::SelectRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    m_iSelectedRow = row;
    // Forced because the first visible row need not have moved; unforced, the highlight would stay
    // on the row chosen before.
    PlaceRows(true);
    const Row& chosen = m_Rows[static_cast<size_t>(row)];
    if (m_iTab == kExportSavedParks)
        ShowSavedPark(chosen.position);
    else if (m_iTab == kExportScenarios)
        ShowScenario(chosen.wholePosition);
    else
        ShowRideDesign(chosen.position);
}

void LoExportFile::ClearPreviews()
{
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
    if (m_pDesignView != nullptr)
        m_pDesignView->SetActive(false);
}

void LoExportFile::ReleaseDesignPreviews()
{
    // The flag pairs each release with one opening, so DestroyObjects and SwitchTab can both call
    // this without knowing whether the previews were opened.
    if (!m_bPreviewsOpen)
        return;
    m_bPreviewsOpen = false;
    if (g_pGameManager != nullptr)
        g_pGameManager->ReleaseTrackDesignPreviews();
}

void LoExportFile::ShowSavedPark(int position)
{
    ClearPreviews();
    m_iSelected = position;
    const SavedParkEntry* entry = SavedParkAt(position);
    if (entry == nullptr) {
        // With -1 here Update switches the export button off.
        m_iSelected = -1;
        DebugLog("LoExportFile ERROR Save game not found %d", position);
        return;
    }
    // The file name is what Export looks up, while the display name goes into the question and the
    // e-mail's subject. Both are copied, so they do not depend on the list entry later on.
    std::snprintf(m_szExportName, sizeof m_szExportName, "%s", entry->fileName);
    std::snprintf(m_szDisplayName, sizeof m_szDisplayName, "%s", entry->name);
    GUIObject* content = BuildInfoPanel();
    if (content != nullptr && m_pInfo != nullptr) {
        // Eight places, as AddParkFigures is told; those left null are passed over, so
        // m_InfoValues gets real texts only.
        std::vector<GUIText*> values(8, nullptr);
        const float height = AddParkFigures(kExportFileLayer, content, *entry, values.data(), 8);
        for (GUIText* value : values)
            if (value != nullptr) {
                m_InfoValues.push_back(value);
                // Park figures carry no warning, but each still needs its entry to keep the two
                // lists parallel.
                m_InfoWarned.push_back(false);
            }
        m_pInfo->SetContentSize(m_fInfoWidth, height);
    }
    if (!ParkHasFigures(*entry))
        AddParkFiguresUnavailable(kExportFileLayer, m_pInfoFrame, m_fInfoWidth - 4.0f);
    const bool preview = entry->info.hasPreview != 0;
    if (preview) {
        // With a preview the title is the park's name and the date line tells when it was saved;
        // without one the title is the name of the save and the date stays empty.
        if (m_pTitle != nullptr)
            m_pTitle->SetText(entry->info.parkName);
        if (m_pDate != nullptr) {
            const std::string on = SavedParkTime(*entry);
            char text[192];
            std::snprintf(text, sizeof text, "%s %s", HudText("HUD_LOADSAVE_FILE_SAVED_ON"), on.c_str());
            m_pDate->SetText(text);
        }
        if (g_pGameManager != nullptr)
            g_pGameManager->LoadFilePreview(entry->fileName, entry->folder, &entry->info, 0);
        if (m_pPreview != nullptr)
            m_pPreview->SetPreview(true, entry->info.previewWidth, entry->info.previewHeight);
    } else {
        if (m_pTitle != nullptr)
            m_pTitle->SetText(entry->name);
        if (m_pDate != nullptr)
            m_pDate->SetText("");
    }
    // The notice and the picture exclude each other.
    if (m_pUnavailable != nullptr)
        m_pUnavailable->SetCanDraw(!preview);
}

void LoExportFile::ShowScenario(int position)
{
    ClearPreviews();
    // Cleared before the search, so a scenario that is not found leaves nothing chosen and the
    // export button off.
    m_iSelected = -1;
    const ScenarioFileEntry* entry = g_pGameManager != nullptr ? g_pGameManager->GetExportFileList() : nullptr;
    // The position counts along the whole linked list, not along the rows shown. The walk also
    // stops at the end of the list, and the test below then reports the position as not found.
    for (int i = 0; entry != nullptr && i < position; ++i)
        entry = entry->alphaNext;
    if (entry == nullptr || position < 0) {
        DebugLog("LoExportFile ERROR Scenario not found %d", position);
        return;
    }
    m_iSelected = position;
    std::snprintf(m_szDisplayName, sizeof m_szDisplayName, "%s", entry->baseName);
    std::snprintf(m_szExportName, sizeof m_szExportName, "%s", entry->fileName);
    if (m_pTitle != nullptr)
        m_pTitle->SetText(entry->displayName);
    if (m_pDate != nullptr)
        m_pDate->SetText("");
    GUIObject* content = BuildInfoPanel();
    if (content != nullptr && m_pInfo != nullptr) {
        const float width = m_fInfoWidth - 10.0f;
        if (GUIText* details = SpawnScreenText(kExportFileLayer, content, kAnchorLeft, kAnchorTop, 2.0f, -2.0f, 0.65f,
                                               kRowText, kTextLeft, kTextTop)) {
            details->SetMaxWidth(width, true);
            details->SetText(entry->details);
            // Measured after the width limit and the text are set, so the content's height, and
            // with it the scrolling, fits the wrapped text.
            m_pInfo->SetContentSize(width + 6.0f, HudMeasureText(details).y + 4.0f);
        }
    }
    const bool preview = entry->info.hasPreview != 0;
    if (preview && g_pGameManager != nullptr)
        g_pGameManager->LoadFilePreview(entry->fileName, entry->folder, &entry->info, 0);
    // Without a picture the size is given as 0 by 0, as ClearPreviews does.
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(preview, preview ? entry->info.previewWidth : 0, preview ? entry->info.previewHeight : 0);
    if (m_pUnavailable != nullptr)
        m_pUnavailable->SetCanDraw(!preview);
}

void LoExportFile::ShowRideDesign(int index)
{
    ClearPreviews();
    ShowScreenObject(m_pStrip, true);
    // The notice is on from the start and goes off only when a viewport is found, so the early
    // return below leaves it showing.
    if (m_pUnavailable != nullptr)
        m_pUnavailable->SetCanDraw(true);
    const TrackDesignPreview* design =
        g_pGameManager != nullptr ? g_pGameManager->LoadTrackDesignPreview(index, 0, 1) : nullptr;
    if (design == nullptr || design->status == 0) {
        // A design that cannot be loaded, or has a status of 0, is not offered for export.
        m_iSelected = -1;
        return;
    }
    m_iSelected = index;
    const char* name = g_pGameManager->GetTrackDesignName(index);
    std::snprintf(m_szDisplayName, sizeof m_szDisplayName, "%s", name);
    // The file name is the design's name with the extension added: a design named Loop is exported
    // as Loop.td6.
    std::snprintf(m_szExportName, sizeof m_szExportName, "%s.td6", name);
    if (m_pTitle != nullptr)
        m_pTitle->SetText(name);
    if (m_pDate != nullptr)
        m_pDate->SetText("");
    // A negative viewport means there is no view to draw, as when the small previews have not been
    // opened yet; the figures below are still shown.
    if (design->viewport >= 0 && m_pDesignView != nullptr) {
        m_pDesignView->SetDrawView(design->viewport);
        m_pDesignView->SetActive(true);
        if (m_pUnavailable != nullptr)
            m_pUnavailable->SetCanDraw(false);
    }
    if (BuildInfoPanel() == nullptr)
        return;
    char value[96];
    char approx[48];
    // Copied once for the three ratings, so the text does not depend on how long the pointer from
    // HudText lasts.
    std::snprintf(approx, sizeof approx, "%s", HudText("HUD_RIDE_APPROX"));
    // Of the three only the intensity can be warned about, and the test is strict: 1000 is shown
    // plain as 10.00, while 1001 gets the warning colour.
    const struct {
        const char* key;
        int value;
        bool warned;
    } ratings[] = {
        {"HUD_RIDE_EXCITEMENT_RATING", design->excitement, false},
        {"HUD_RIDE_INTENSITY_RATING", design->intensity, design->intensity > kIntensityWarned},
        {"HUD_RIDE_NAUSEA_RATING", design->nausea, false},
    };
    for (const auto& rating : ratings) {
        // Ratings are held in hundredths, so 675 is shown as 6.75; dividing by 100.0 and not by
        // 100 keeps the decimals.
        std::snprintf(value, sizeof value, "%.2f %s", rating.value / 100.0, approx);
        AddInfoRow(rating.key, value, rating.warned);
    }
    // A row is made only when its bit is set, so the number of values, and the index of each,
    // differs from design to design.
    const uint8_t bits = design->statistics;
    if ((bits & kDesignStatFootprint) != 0) {
        std::snprintf(value, sizeof value, "%d x %d %s", design->footprintX, design->footprintY,
                      HudText("HUD_RIDE_BLOCKS"));
        AddInfoRow("HUD_RIDE_SPACE_REQUIRED", value, false);
    }
    if ((bits & kDesignStatHoles) != 0) {
        std::snprintf(value, sizeof value, "%d", design->holes);
        AddInfoRow("HUD_RIDE_GOLF_HOLES", value, false);
    }
    if ((bits & kDesignStatSpeeds) != 0) {
        FormatSpeed(value, sizeof value, design->maxSpeed);
        AddInfoRow("HUD_RIDE_MAX_SPEED", value, false);
        FormatSpeed(value, sizeof value, design->averageSpeed);
        AddInfoRow("HUD_RIDE_AVERAGE_SPEED", value, false);
    }
    if ((bits & kDesignStatLength) != 0) {
        FormatDistance(value, sizeof value, design->rideLength);
        AddInfoRow("HUD_RIDE_RIDE_LENGTH", value, false);
    }
    if ((bits & kDesignStatGForces) != 0) {
        FormatGForce(value, sizeof value, design->maxPositiveVerticalG);
        AddInfoRow("HUD_RIDE_MAX_POSITIVE_G", value, design->maxPositiveVerticalG > kPositiveGWarned);
        FormatGForce(value, sizeof value, design->maxNegativeVerticalG);
        AddInfoRow("HUD_RIDE_MAX_NEGATIVE_G", value, design->maxNegativeVerticalG < kNegativeGWarned);
        FormatGForce(value, sizeof value, design->maxLateralG);
        AddInfoRow("HUD_RIDE_MAX_LATERAL_G", value, design->maxLateralG > kLateralGWarned);
    }
    if ((bits & kDesignStatAirTime) != 0) {
        FormatSeconds(value, sizeof value, design->airTime);
        AddInfoRow("HUD_RIDE_TOTAL_AIR_TIME", value, false);
    }
    if ((bits & kDesignStatDrops) != 0) {
        std::snprintf(value, sizeof value, "%d", design->drops);
        AddInfoRow("HUD_RIDE_DROPS", value, false);
        FormatDistanceFloat(value, sizeof value, design->highestDrop);
        AddInfoRow("HUD_RIDE_HIGHEST_DROP_HEIGHT", value, false);
    }
    if ((bits & kDesignStatInversions) != 0) {
        std::snprintf(value, sizeof value, "%d", design->inversions);
        AddInfoRow("HUD_RIDE_INVERSIONS", value, false);
    }
    // m_fInfoY starts at -2 and falls by 12 a row: after the three ratings it is -38, which gives
    // a content height of 38 + 2 = 40.
    if (m_pInfo != nullptr)
        m_pInfo->SetContentSize(m_fInfoWidth, -m_fInfoY + 2.0f);
}

// The info panel between the preview and the export button; its list's content.
GUIObject* LoExportFile::BuildInfoPanel()
{
    // The old panel goes first together with its value lists, so choosing one file after another
    // leaves a single panel.
    DestroyInfoPanel();
    if (g_pHudTemplates == nullptr || m_pFrame == nullptr)
        return nullptr;
    const Sizes s = Measure();
    const float side = s.d + 6.0f;
    // The panel starts below the preview, whose height depends on the tab. With a preview size of
    // 153 this is 28 + 159 + 4 = 191 for parks and scenarios, and about 127.7 for the flatter
    // designs.
    const float top = 28.0f + (m_iTab == kExportDesigns ? s.d * kDesignShape + 6.0f : side) + 4.0f;
    // Takes what is left above the export button, but no less than 24 units. On a screen 320 units
    // high with a top of 191 that is 320 - 14 - 191 - 40 = 75.
    const float height = std::max(24.0f, s.h - 14.0f - top - 40.0f);
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(1);
    m_pInfoFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kExportFileLayer), m_pFrame,
                                         kAnchorRight, kAnchorTop, nullptr, -side / 2.0f - 6.0f,
                                         -top - height / 2.0f, side, height);
    if (m_pInfoFrame == nullptr)
        return nullptr;
    m_pInfo = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kExportFileLayer));
    if (m_pInfo == nullptr)
        return nullptr;
    m_pInfo->SetParent(m_pInfoFrame);
    m_pInfo->SetHorzAnchor(kAnchorHorzCenter);
    m_pInfo->SetVertAnchor(kAnchorVertCenter);
    m_fInfoWidth = side - 4.0f;
    m_pInfo->SetSize(m_fInfoWidth, height - 4.0f);
    m_pInfo->SetOrderType(1);
    GUIContentView* content = m_pInfo->GetContentView();
    if (content != nullptr)
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_pInfo->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    // The first row's place for AddInfoRow; the value falls as the rows go down.
    m_fInfoY = -2.0f;
    return content;
}

void LoExportFile::DestroyInfoPanel()
{
    // The lists hold pointers to texts inside the panel, so they are emptied before it is
    // destroyed. m_pInfo is the frame's child and needs no call of its own.
    m_InfoValues.clear();
    m_InfoWarned.clear();
    m_pInfo = nullptr;
    DestroyScreenObject(m_pInfoFrame);
}

void LoExportFile::AddInfoRow(const char* key, const char* value, bool warned)
{
    GUIContentView* content = m_pInfo != nullptr ? m_pInfo->GetContentView() : nullptr;
    if (content == nullptr)
        return;
    GUIText* label = SpawnScreenText(kExportFileLayer, content, kAnchorLeft, kAnchorTop, 2.0f, m_fInfoY, 0.65f,
                                     kRowText, kTextLeft, kTextTop);
    // Moved before the null test, so a row whose label could not be made still takes up its space.
    m_fInfoY -= kInfoStep;
    if (label == nullptr)
        return;
    char text[160];
    std::snprintf(text, sizeof text, "%s:", HudText(key));
    label->SetText(text);
    // The value is a child of the label and is anchored to its right side, so it stands after the
    // label's text.
    GUIText* shown = SpawnScreenText(kExportFileLayer, label, kAnchorRight, kAnchorVertCenter, 2.0f, 0.0f, 0.65f,
                                     warned ? kWarning : kInfoValue, kTextLeft, kTextVertCenter);
    if (shown == nullptr)
        return;
    shown->SetText(value);
    m_InfoValues.push_back(shown);
    m_InfoWarned.push_back(warned);
}

// The position is that of the frame's centre, so a new height needs a new position to keep the top
// edge 28 units down. At a preview size of 153 the frame is 159 high for parks and scenarios and
// about 95.7 for designs.
void LoExportFile::ShapePreviewFrame()
{
    if (m_pPreviewFrame == nullptr)
        return;
    const float d = m_fPreviewSize;
    const float height = m_iTab == kExportDesigns ? d * kDesignShape + 6.0f : d + 6.0f;
    m_pPreviewFrame->SetSize(d + 6.0f, height);
    m_pPreviewFrame->SetPositionXY(-(d + 6.0f) / 2.0f - 6.0f, -28.0f - height / 2.0f);
    ShowScreenObject(m_pPreview, m_iTab != kExportDesigns);
    ShowScreenObject(m_pDesignView, m_iTab == kExportDesigns);
}

// Drops what the old tab had loaded and stores the new tab, nothing more; the caller has to renew
// the header, the list and the selection.
void LoExportFile::SwitchTab(int tab)
{
    Sound(&HudManager::PlayButtonReleaseSound);
    ClearPreviews();
    if (g_pGameManager != nullptr)
        g_pGameManager->ClearFilePreview();
    ReleaseDesignPreviews();
    DestroyInfoPanel();
    // Held within the table, because m_iTab indexes kTabRows without another test.
    m_iTab = std::clamp(tab, 0, kExportTabs - 1);
}

bool LoExportFile::Update(float dt)
{
    HudLayout::Update(dt);
    // Follows the scrolling: the row objects are refilled here once the first visible row has
    // changed.
    PlaceRows(false);
    // While the question is open the button stays disabled, as AskToExport left it; afterwards it
    // follows the selection again.
    if (m_pExport != nullptr && !IsYesNoDialogOpen())
        m_pExport->SetEnabled(m_iSelected >= 0);
    return IsClosed();
}

int LoExportFile::RowOf(GUIObject* object) const
{
    // Goes from the touched object to its place in the pool and from there to the list row.
    // Callers take a negative result to mean that the object is no row.
    return m_Pool.EntryOf(m_Pool.RowOf(object));
}

void LoExportFile::AskToExport()
{
    Sound(&HudManager::PlayButtonReleaseSound);
    if (m_pExport != nullptr)
        m_pExport->SetEnabled(false);
    if (g_pHudManager == nullptr)
        return;
    g_pHudManager->CloseDialogs();
    char text[256];
    const std::string question = HudText("HUD_EXPORT_EXPORT");
    std::snprintf(text, sizeof text, "%s\n\"%s\"?", question.c_str(), m_szDisplayName);
    // The prefix given here is the first part of ExportFileDialogYes, the button name that
    // OnGUIEvent waits for.
    g_pHudManager->ShowYesNoDialog(text, "ExportFile", kExportQuestion);
}

// A file that cannot be sent is said so (ours: nothing was shown).
void LoExportFile::Export()
{
    if (g_pGameManager == nullptr)
        return;
    const char* type = ExportDocumentType(m_iTab);
    g_pGameManager->ClearExportFile();
    // The name is the one stored when the row was chosen, and for each of the tabs the file is
    // looked for in the documents folder.
    const ExportCheckRecord* record = g_pGameManager->CheckExportFile(m_szExportName, kFileFolderDocuments);
    if (record->result == kExportReady) {
        DebugLog("Got export name data %s", record->fullPath);
        char subject[192];
        const std::string header = HudText("HUD_EXPORT_EMAIL_HEADER");
        std::snprintf(subject, sizeof subject, "%s - %s", header.c_str(), m_szDisplayName);
        const std::string body = HudText("HUD_EXPORT_EMAIL_BODY");
        if (g_pEngine != nullptr)
            g_pEngine->OpenEmail(subject, body.c_str(), record->fullPath, type);
    } else {
        DebugLogWarning("LoExportFile: %s cannot be exported (%d)", m_szExportName, record->result);
        if (g_pHudManager != nullptr)
            g_pHudManager->ShowDialog(HudText("HUD_EXPORT_FAILED"));
    }
    // Comes last, because the record belongs to the game manager and its path and result are read
    // up to this point.
    g_pGameManager->ClearExportFile();
}

void LoExportFile::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    if (eventType == kGUIEventPressed) {
        GUIObject* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
        if (object == m_pBack || object == m_pExport ||
            std::find(std::begin(m_apTabs), std::end(m_apTabs), object) != std::end(m_apTabs)) {
            Sound(&HudManager::PlayButtonPressSound);
        } else if (object == content && content != nullptr) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->DisableWindowInput();
        } else if (RowOf(object) >= 0) {
            Sound(&HudManager::PlayListSelectSound);
        }
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // Told by name, since the button belongs to the dialog and this screen holds no pointer to it.
    if (IsNamed(object, "ExportFileDialogYes")) {
        Export();
        return;
    }
    if (object == m_pBack) {
        Sound(&HudManager::PlayButtonReleaseSound);
        // The editor is told to quit before this screen closes, and the method returns straight
        // after closing.
        if (g_pHudEditor != nullptr)
            g_pHudEditor->BeginQuit();
        CloseNow();
        return;
    }
    if (object == m_pExport) {
        AskToExport();
        return;
    }
    for (int tab = 0; tab < kExportTabs; ++tab) {
        if (object != m_apTabs[tab] || m_apTabs[tab] == nullptr)
            continue;
        // The order matters: SwitchTab sets m_iTab, which the steps after it read, and the header
        // must be written before SelectRow puts the file's own title there.
        SwitchTab(tab);
        RefreshHeader();
        BuildList();
        SelectRow(0);
        ShapePreviewFrame();
        if (tab == kExportDesigns && !m_bPreviewsOpen && g_pGameManager != nullptr) {
            // Lowered to a multiple of 4 and used for both width and height.
            const int pixels = PixelsOf(m_fPreviewSize);
            g_pGameManager->OpenDesignPreviewsSmall(pixels, pixels);
            // Makes the next SwitchTab or DestroyObjects release the previews, and keeps them from
            // being opened twice.
            m_bPreviewsOpen = true;
            // The views exist now: the chosen design shows in its own.
            if (!m_Rows.empty())
                SelectRow(0);
        }
        return;
    }
    // Row taps are ignored while the question is open, so a tap on another row does not change the
    // export names behind it.
    if (IsYesNoDialogOpen())
        return;
    const int row = RowOf(object);
    if (row >= 0) {
        Sound(&HudManager::PlayButtonUpSound);
        SelectRow(row);
    }
}
