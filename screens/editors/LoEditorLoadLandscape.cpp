// The editor's file picker and, with one list, the workspace picker.
//
// Sections: geometry and the entries of a list; building; selecting a row;
// the panel below the preview; updates and touches; GUI events and the
// keyboard's result.
#include "screens/editors/LoEditorLoadLandscape.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonBar.h"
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
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"

// ---- Geometry and the entries of a list ------------------------------------------------------------

namespace {
// Shows a window of saved files in which the player picks, deletes, renames and loads one, either
// with four tabs or, as the workspace picker, with one list. EntryAt turns a list position into a
// PickedFile whatever the source, and rows, details and actions work from that record. SelectRow
// fills m_Selection, which the load uses, while a held row fills m_Target, which delete and rename
// use, so the two can differ. Questions and the keyboard answer later through OnGUIEvent and
// OnTextEntered, matched by element name. After a tab change, a delete or a rename the texts are
// reset and the list is built anew, since row numbers are valid for one build only.
constexpr float kRowHeight = 20.0f;
constexpr ScreenRgba kRowText{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kLight{1.0f, 0.95f, 0.9f, 1.0f};
constexpr ScreenRgba kPanelColour{0.55f, 0.5f, 0.45f, 1.0f};
constexpr HudColour kTabText{0.95f, 0.9f, 0.85f, 1.0f};   // on a tab not chosen
constexpr float kBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
// The two numbers go along with the question to the dialog. The answer is recognised by its
// element name, which is the same for both, and LoadConfirmed tells them apart by the tab.
constexpr int kLoadQuestion = 9;
constexpr int kConvertQuestion = 10;

// What each tab lists and says.
struct EditorLoadTab {
    const char* label;
    const char* prompt;
    const char* loadLabel;
};
// Indexed by m_iTab. The code also tests tab numbers 0, 2 and 3 directly, so a change of order
// here has to be followed in EntryAt, SelectRow, AskToLoad and LoadConfirmed.
constexpr EditorLoadTab kTabs[kEditorLoadTabs] = {
    {"HUD_LOAD", "HUD_EDITOR_SELECT_A_LANDSCAPE", "HUD_LOAD_1"},                                    // landscapes
    {"HUD_LOADSAVE_IMPORT_LANDSCAPE_PARK", "HUD_EXPORT_SELECT_A_SAVED_PARK", "HUD_LOAD_1"},         // saved parks
    {"HUD_LOADSAVE_IMPORT_LANDSCAPE_SCENARIO", "HUD_EDITOR_SELECT_A_SCENARIO", "HUD_LOAD_1"},       // scenarios
    {"HUD_LOADSAVE_CONVERT_PARK_SCENARIO", "HUD_EXPORT_SELECT_A_SAVED_PARK",
     "HUD_LOADSAVE_CONVERT_GAME_BUTTON"},                                                         // parks to convert
};
constexpr const char* kWorkspacePrompt = "HUD_EDITOR_SELECT_A_WORKSPACE";

// The window's measures in GUI units: A x B the window, P the preview's
// side, L x Hl the list frame, S the panel's height.
struct Sizes {
    float a, b, p, l, hl, s;
};

// On a screen of 480 x 320 units the window is 408 x 306 and the preview 153. The file picker's
// list frame is then 243 x 270 and its panel 88 high; the workspace picker, whose tab is lower,
// gets 280 and 98.
Sizes Measure(bool workspace)
{
    const Vector2 screen = ScreenSizeUnits();
    Sizes s{};
    s.a = screen.x - 72.0f;
    s.b = screen.y - 14.0f;
    s.p = s.b / 2.0f;
    s.l = s.a - s.p - 12.0f;
    s.hl = s.b - (workspace ? 26.0f : 36.0f);
    s.s = s.b - s.p - (workspace ? 55.0f : 65.0f);
    return s;
}

GUIFrameView* SpawnFrame(GUIObject* parent, int image, const ScreenRgba& colour, int horz, int vert, float x,
                         float y, float width, float height)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    // The templates are shared, so the style is reset first and nothing set for an earlier button
    // carries over into the frame.
    style.Reset();
    style.SetFrameImage(image);
    style.SetFrameColor(colour.r, colour.g, colour.b, colour.a);
    return style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kEditorLoadLayer), parent, horz, vert, nullptr,
                                 x, y, width, height);
}
} // namespace

LoEditorLoadLandscape::LoEditorLoadLandscape() : LoEditorLoadLandscape(false) {}

LoEditorLoadLandscape::LoEditorLoadLandscape(bool workspace) : m_bWorkspace(workspace)
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    Build();
    // The order matters: ResetTexts blanks the preview, caption and date, so it has to run before
    // SelectRow fills them for the first row. With an empty list SelectRow does nothing and the
    // prompt stays.
    ResetTexts();
    SelectRow(0);
}

LoEditorLoadLandscape::~LoEditorLoadLandscape()
{
    DestroyObjects();
}

GUIView* LoEditorLoadLandscape::GetRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<size_t>(row)] : nullptr;
}

const char* LoEditorLoadLandscape::GetRowText(int row) const
{
    const GUIText* text = row >= 0 && row < static_cast<int>(m_RowTexts.size()) ? m_RowTexts[static_cast<size_t>(row)]
                                                                                : nullptr;
    return text != nullptr ? text->GetText() : "";
}

const char* LoEditorLoadLandscape::Element(const char* suffix) const
{
    // The result lives in one static buffer that the next call overwrites, so it must be used or
    // copied at once and two results cannot be held together. The suffix "PopUp" gives
    // "EditorLoadLandscapePopUp" in the file picker.
    static char name[64];
    std::snprintf(name, sizeof name, "%s%s", m_bWorkspace ? "EditorLoad" : "EditorLoadLandscape", suffix);
    return name;
}

// Fills the record for one list position and returns false past the end, which is how BuildList
// finds the number of rows. On false the record is left untouched.
bool LoEditorLoadLandscape::EntryAt(int position, PickedFile* out) const
{
    if (position < 0 || g_pGameManager == nullptr)
        return false;
    if (ListsSavedParks()) {
        const SavedParkEntry* park = SavedParkAt(position);
        if (park == nullptr)
            return false;
        out->display = park->name;
        out->fileName = park->fileName;
        out->baseName = park->name;
        out->caption = park->name;
        // The caller may reuse one record for many rows, so a field that a saved park lacks has to
        // be emptied. Without this an older description would remain.
        out->description.clear();
        out->savedOn = SavedParkTime(*park);
        out->folder = park->folder;
        out->ownFile = FileFolderIsPlayers(park->folder);
        // The record borrows these pointers from the game's entry and owns neither. A copy meant
        // to be kept should not rely on them, and TakeTarget clears them for that reason.
        out->info = &park->info;
        out->park = park;
        return true;
    }
    // The saved park tabs have returned above, so besides the workspaces only the landscapes of
    // tab 0 and the scenarios are left to choose from.
    const ScenarioFileEntry* entry = m_bWorkspace  ? g_pGameManager->GetEditorFileList()
                                     : m_iTab == 0 ? g_pGameManager->GetLandscapeFileList()
                                                   : g_pGameManager->GetExportFileList();
    // The list is linked, so position 2 follows next twice from the head. A list that ends sooner
    // leaves a null entry, and the position is refused.
    for (int i = 0; entry != nullptr && i < position; ++i)
        entry = entry->next;
    if (entry == nullptr)
        return false;
    // A workspace and a landscape are shown by their base name, the name the
    // player gave them in the save window (a landscape's scenario name is
    // still the new scenario's, given only at the objective step, and the
    // list is in the order of the base names); a scenario by its display name.
    const bool byBaseName = m_bWorkspace || m_iTab == 0;
    out->display = byBaseName ? entry->baseName : entry->displayName;
    out->fileName = entry->fileName;
    out->baseName = entry->baseName;
    // The caption over the preview may differ from the row: a landscape is listed by its base name
    // but captioned with its display name.
    out->caption = m_bWorkspace ? entry->baseName : entry->displayName;
    out->description = entry->details;
    // A workspace has a date in every case, a landscape only when one of its two marks is set, and
    // a scenario has none. An empty string makes SelectRow leave the date line blank.
    const bool dated = m_bWorkspace || (m_iTab == 0 && (entry->unfinished != 0 || entry->marker != 0));
    out->savedOn = dated ? FileTimeText(entry->day, entry->month, entry->year, entry->hour, entry->minute,
                                        entry->second)
                         : "";
    out->folder = entry->folder;
    out->ownFile = FileFolderIsPlayers(entry->folder);
    out->info = &entry->info;
    out->park = nullptr;
    return true;
}

// ---- Building ----------------------------------------------------------------------------------------

void LoEditorLoadLandscape::DestroyObjects()
{
    // The panel and the caption strip hang from the window frame, so they are destroyed while it
    // still exists. The remaining parts go with the frame, and only their pointers are cleared.
    DestroyPanel();
    DestroyScreenObject(m_pCaptionStrip);
    DestroyScreenObject(m_pFrame);
    m_pBody = nullptr;
    m_pListFrame = nullptr;
    m_pList = nullptr;
    m_pCaption = nullptr;
    m_pDate = nullptr;
    m_pUnavailable = nullptr;
    m_pPreviewFrame = nullptr;
    m_pPreview = nullptr;
    m_pLoad = nullptr;
    m_pEmpty = nullptr;
    for (GUIButtonBar*& tab : m_apTabs)
        tab = nullptr;
    m_Rows.clear();
    m_RowTexts.clear();
    m_iRowCount = 0;
}

void LoEditorLoadLandscape::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    if (!m_bWorkspace && g_pGameManager != nullptr)
        g_pGameManager->ClearFilePreview();
    const Sizes s = Measure(m_bWorkspace);
    // The cut is the height of the tabs plus one unit. In a window 306 high with tabs of 30 the
    // body is 275 high and is centred 137.5 above the bottom edge, so it fills the window from
    // there up to the tabs.
    const float bodyCut = m_bWorkspace ? 21.0f : 31.0f;
    m_fPreviewSide = s.p;
    m_pFrame = SpawnFrame(nullptr, 13, ScreenRgba{0.375f, 0.35f, 0.325f, 1.0f}, kAnchorRight, kAnchorVertCenter,
                         -(s.a / 2.0f + 68.0f), 0.0f, s.a, s.b);
    // Without the frame nothing else is built. The methods that fill the window test their parts
    // for null, so the layout can still be used and closed.
    if (m_pFrame == nullptr)
        return;
    m_pBody = SpawnFrame(m_pFrame, 12, kPanelColour, kAnchorHorzCenter, kAnchorBottom, 0.0f, (s.b - bodyCut) / 2.0f,
                         s.a, s.b - bodyCut);
    // Four tabs share the width less a margin of 2 on either side. In a window 408 wide each tab
    // is 101, and their centres lie at 52.5, 153.5, 254.5 and 355.5. The workspace picker's single
    // tab keeps the quarter width.
    const float wt = (s.a - 4.0f) / 4.0f;
    for (int k = 0; k < (m_bWorkspace ? 1 : kEditorLoadTabs); ++k) {
        style.Reset();
        style.SetBarButtonImages(15, 11, 11, 11);
        style.SetBarButtonCornerSize(12.0f, 12.0f);
        style.SetBarButtonSize(wt, m_bWorkspace ? 20.0f : 30.0f);
        style.SetBarButtonBarColorUp(0.55f, 0.5f, 0.45f, 1.0f);
        style.SetBarButtonBarColorDown(0.35f, 0.3f, 0.25f, 1.0f);
        style.SetBarButtonBarColorState4(0.55f, 0.5f, 0.45f, 1.0f);
        style.SetBarButtonBarColorOff(0.55f, 0.5f, 0.45f, 1.0f);
        // Light words on the darker tabs not chosen, dark ones on the chosen tab.
        style.SetBarButtonTextColorUp(kTabText.r, kTabText.g, kTabText.b, kTabText.a);
        style.SetBarButtonTextColorDown(kTabText.r, kTabText.g, kTabText.b, kTabText.a);
        style.SetBarButtonTextColorState4(kTextOnLight.r, kTextOnLight.g, kTextOnLight.b, kTextOnLight.a);
        style.SetBarButtonTextColorOff(kTextOnLight.r, kTextOnLight.g, kTextOnLight.b, kTextOnLight.a);
        style.SetBarButtonTextScale(0.75f, 0.75f);
        char name[48];
        std::snprintf(name, sizeof name, "%sTab%d", m_bWorkspace ? "EditorLoad" : "EditorLoadLandscape", k);
        m_apTabs[k] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, kEditorLoadLayer), m_pFrame,
                                            kAnchorLeft, kAnchorTop, HudText(kTabs[k].label), name, false,
                                            wt / 2.0f + 2.0f + static_cast<float>(k) * wt,
                                            m_bWorkspace ? -12.0f : -17.0f);
        if (m_apTabs[k] != nullptr) {
            // ResetTexts shows the chosen tab through the toggle state, so the tabs have to be
            // able to toggle.
            m_apTabs[k]->SetCanToggle(true);
            if (GUIText* label = m_apTabs[k]->GetLabel()) {
                label->SetHorzAnchor(kAnchorHorzCenter);
                label->SetHorzJustify(kTextHorzCenter);
                label->SetPositionXY(0.0f, 0.0f);
                label->SetMaxWidth(wt - 4.0f, true);
                label->SetAutoScale(false, -1.0f);
            }
        }
    }
    m_pListFrame = SpawnFrame(m_pFrame, 13, kPanelColour, kAnchorLeft, kAnchorBottom, s.l / 2.0f + 2.0f,
                              s.hl / 2.0f + 2.0f, s.l, s.hl);
    // The frame is 6 units larger than the preview, which leaves a border of 3 on each side when
    // the preview is centred in it.
    m_pPreviewFrame = SpawnFrame(m_pFrame, 13, kPanelColour, kAnchorRight, kAnchorTop, -(s.p / 2.0f + 6.0f),
                                 -(s.p / 2.0f + (m_bWorkspace ? 27.0f : 37.0f)), s.p + 6.0f, s.p + 6.0f);
    m_pPreview = GUIPreviewView::Cast(SpawnScreenObject(kGUITypePreviewView, kEditorLoadLayer));
    if (m_pPreview != nullptr) {
        m_pPreview->SetParent(m_pPreviewFrame);
        m_pPreview->SetHorzAnchor(kAnchorHorzCenter);
        m_pPreview->SetVertAnchor(kAnchorVertCenter);
        m_pPreview->SetSize(s.p, s.p);
        m_pPreview->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        m_pPreview->SetPreview(false, 0, 0);
    }
    // The caption lies over the preview, on a layer of its own above it.
    m_pCaptionStrip = SpawnScreenView(kEditorLoadCaptionLayer, m_pPreviewFrame, kAnchorHorzCenter, kAnchorTop, 0.0f,
                                      -13.0f, s.p, 20.0f, ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f}, false);
    m_pCaption = SpawnScreenText(kEditorLoadCaptionLayer, m_pCaptionStrip, kAnchorHorzCenter, kAnchorVertCenter, 0.0f,
                                 0.0f, 0.85f, kLight, kTextHorzCenter, kTextVertCenter);
    if (m_pCaption != nullptr) {
        m_pCaption->SetMaxWidth(s.p - 8.0f, true);
        m_pCaption->SetAutoScale(true, 0.2f);
        m_pCaption->SetText(HudText(m_bWorkspace ? kWorkspacePrompt : "HUD_EXPORT_SELECT_A_SAVED_PARK"));
    }
    // The saved-on line stands inside the preview, on its bottom edge: the
    // panel below the preview begins where the frame ends and would hide it.
    m_pDate = SpawnScreenText(kEditorLoadLayer, m_pPreviewFrame, kAnchorHorzCenter, kAnchorBottom, 0.0f, 4.0f, 0.85f,
                              kLight, kTextHorzCenter, kTextBottom, true);
    if (m_pDate != nullptr)
        m_pDate->SetMaxWidth(s.p - 8.0f, true);
    if (!m_bWorkspace) {
        // Only the file picker has this notice; in the workspace picker the pointer stays null. It
        // is hidden until a selected file calls for it.
        m_pUnavailable = SpawnScreenText(kEditorLoadLayer, m_pPreviewFrame, kAnchorHorzCenter, kAnchorVertCenter,
                                         0.0f, 0.0f, 0.85f, kLight, kTextHorzCenter, kTextVertCenter, true);
        if (m_pUnavailable != nullptr) {
            char text[160];
            std::snprintf(text, sizeof text, "(%s)", HudText("HUD_LOADSAVE_PREVIEW_UNAVAILABLE"));
            m_pUnavailable->SetText(text);
            m_pUnavailable->SetCanDraw(false);
        }
    }
    m_pLoad = AddFileActionButton(kEditorLoadLayer, m_pFrame, kAnchorRight, HudText("HUD_LOAD_1"), Element("Load"),
                                  -((s.p + 6.0f) / 2.0f + 3.0f), 13.0f, s.p + 6.0f);
    // BuildList makes its rows this wide, so the width has to be set before the call.
    m_fRowWidth = s.l - 2.0f;
    BuildList();
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

void LoEditorLoadLandscape::BuildList()
{
    // A running hold and the selection are row numbers of the old list and would point at other
    // files in the new one. Callers that want a selection make it afterwards.
    m_Press.Clear();
    m_iSelected = -1;
    DestroyScreenObject(m_pList);
    // The rows lived in the list just destroyed, so their pointers are dropped before anything can
    // look one up.
    m_Rows.clear();
    m_RowTexts.clear();
    m_pEmpty = nullptr;
    m_iRowCount = 0;
    const Sizes s = Measure(m_bWorkspace);
    m_pList = SpawnFileList(kEditorLoadLayer, m_pListFrame, s.l - 2.0f, s.hl - 4.0f, 0.25f, 24.0f, kRowHeight);
    if (m_pList == nullptr)
        return;
    m_pList->SetAutoContentSize(true);
    const FileRowLook look{kEditorLoadLayer, m_fRowWidth, kRowHeight,
                           m_bWorkspace ? "EditorLoadView%d" : "EditorLoadLandscapeView%d", kRowText.Data()};
    PickedFile file;
    for (int i = 0; EntryAt(i, &file); ++i) {
        GUIText* text = nullptr;
        m_Rows.push_back(AddFileRow(look, m_pList->GetContentView(), i, file.display.c_str(), &text));
        // The text is stored even if it is null, so that m_Rows and m_RowTexts keep the same index
        // for the same row.
        m_RowTexts.push_back(text);
    }
    m_iRowCount = static_cast<int>(m_Rows.size());
    if (m_iRowCount == 0) {
        // The notice is a child of the list and goes with it, which is why a rebuild only clears
        // the pointer.
        m_pEmpty = SpawnScreenText(kEditorLoadLayer, m_pList, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.85f,
                                   kRowText, kTextHorzCenter, kTextVertCenter);
        if (m_pEmpty != nullptr)
            m_pEmpty->SetText(HudText("HUD_LOADSAVE_NO_SAVES"));
    }
}

void LoEditorLoadLandscape::ResetTexts()
{
    if (m_pDate != nullptr)
        m_pDate->SetText("");
    // The prompt and the load button's words come from m_iTab, so a tab change has to set it
    // before calling here.
    if (m_pCaption != nullptr)
        m_pCaption->SetText(HudText(m_bWorkspace ? kWorkspacePrompt : kTabs[m_iTab].prompt));
    if (m_pCaptionStrip != nullptr)
        m_pCaptionStrip->SetCanDraw(true);
    if (m_pLoad != nullptr && m_pLoad->GetLabel() != nullptr)
        m_pLoad->GetLabel()->SetText(HudText(m_bWorkspace ? "HUD_LOAD_1" : kTabs[m_iTab].loadLabel));
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
    for (int k = 0; k < kEditorLoadTabs; ++k) {
        if (m_apTabs[k] == nullptr)
            continue;
        // The workspace picker's one tab is only a title: never pressed.
        const bool other = !m_bWorkspace && k != m_iTab;
        m_apTabs[k]->SetToggleState(other);
        m_apTabs[k]->SetEnabled(other);
    }
}

// After a delete, a rename or a tab change: no preview, no panel, no figures.
void LoEditorLoadLandscape::ClearDetails()
{
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
    if (m_pUnavailable != nullptr)
        m_pUnavailable->SetCanDraw(false);
    DestroyPanel();
}

// ---- Selecting a row ----------------------------------------------------------------------------------

void LoEditorLoadLandscape::HighlightRow(int row)
{
    HighlightFileRows(m_Rows.data(), m_RowTexts.data(), m_iRowCount, row, kRowText.Data(), kBlack);
}

void LoEditorLoadLandscape::SelectRow(int row)
{
    // Nothing changes for an empty list: the prompt stays, and BuildList has already set the
    // selection to -1.
    if (m_iRowCount == 0)
        return;
    HighlightRow(row);
    if (m_pPreview != nullptr)
        m_pPreview->SetPreview(false, 0, 0);
    m_iSelected = row;
    PickedFile file;
    if (!EntryAt(row, &file)) {
        // An entry that cannot be read leaves nothing selected, and Update then disables the load
        // button. The old m_Selection stays but LoadConfirmed refuses to use it without a selected
        // row.
        m_iSelected = -1;
        const char* what = m_bWorkspace || m_iTab == 0 ? "Tab1"
                           : m_iTab == 2               ? "Tab3"
                                                       : nullptr;
        if (what != nullptr)
            DebugLog("%s ERROR %s not found %d", ClassName(), what, row);
        else
            DebugLog("%s ERROR Save game not found %d", ClassName(), row);
        return;
    }
    // The load works from this copy and not from the row, so question and request name the same
    // file without a new search of the list.
    m_Selection = file;
    BuildPanel(file);
    const bool preview = ShowFilePreview(m_pPreview, m_pUnavailable, file.fileName.c_str(), file.folder, file.info);
    if (m_pCaption != nullptr) {
        // The name stored in the file replaces the caption only when the preview could be shown
        // and the name is not empty. The tests run in this order, so the file's information is
        // read only after a successful preview.
        const bool parkName = preview && !m_bWorkspace && file.info->parkName[0] != '\0';
        m_pCaption->SetText(parkName ? file.info->parkName : file.caption.c_str());
    }
    if (m_pDate != nullptr) {
        if (file.savedOn.empty()) {
            m_pDate->SetText("");
        } else {
            m_pDate->SetText(FileSavedOnLine(file.savedOn).c_str());
        }
    }
}

// ---- The panel below the preview ----------------------------------------------------------------------

void LoEditorLoadLandscape::DestroyPanel()
{
    // The texts and the list are children of the panel frame, so their pointers are cleared and
    // the frame alone is destroyed.
    for (GUIText*& value : m_apStatValues)
        value = nullptr;
    m_pDescription = nullptr;
    m_pNoStatistics = nullptr;
    m_pPanelList = nullptr;
    DestroyScreenObject(m_pPanelFrame);
}

void LoEditorLoadLandscape::BuildPanel(const PickedFile& file)
{
    DestroyPanel();
    const Sizes s = Measure(m_bWorkspace);
    // The panel fills the gap between preview and load button. At 88 high its centre is 68 above
    // the window's bottom, so it reaches from 24 to 112, just under the preview frame, which ends
    // at 113.
    m_pPanelFrame = SpawnFrame(m_pFrame, 13, kPanelColour, kAnchorRight, kAnchorBottom, -((s.p + 6.0f) / 2.0f + 3.0f),
                               s.s / 2.0f + 24.0f, s.p + 6.0f, s.s);
    if (m_pPanelFrame == nullptr)
        return;
    m_pPanelList = SpawnFileList(kEditorLoadLayer, m_pPanelFrame, s.p + 2.0f, s.s - 4.0f, 0.0f, 18.0f, 12.0f);
    // The workspace picker keeps the empty panel, as it has neither a description nor park figures
    // to show.
    if (m_pPanelList == nullptr || m_bWorkspace)
        return;
    GUIContentView* content = m_pPanelList->GetContentView();
    if (file.park == nullptr) {
        // The description can be of any length, so the list measures its content itself. For a
        // park the height is known from AddParkFigures and is set by hand below.
        m_pPanelList->SetAutoContentSize(true);
        m_pDescription = SpawnScreenText(kEditorLoadLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, -2.0f, 0.65f,
                                         kRowText, kTextHorzCenter, kTextTop);
        if (m_pDescription != nullptr) {
            m_pDescription->SetMaxWidth(s.p + 2.0f, true);
            m_pDescription->SetText(file.description.c_str());
        }
        return;
    }
    const float height = AddParkFigures(kEditorLoadLayer, content, *file.park, m_apStatValues, kFileFigureSlots);
    m_pPanelList->SetContentSize(s.p + 2.0f, height);
    // This notice hangs from the panel frame and not from the list's content, so it does not
    // scroll with the figures.
    if (!ParkHasFigures(*file.park))
        m_pNoStatistics = AddParkFiguresUnavailable(kEditorLoadLayer, m_pPanelFrame, s.p - 2.0f);
}

// ---- Updates and touches -----------------------------------------------------------------------------

bool LoEditorLoadLandscape::Update(float dt)
{
    HudLayout::Update(dt);
    // Set again on each update, so the button follows the selection with no other code having to
    // do it. While a question is open it is left alone, which keeps it disabled after AskToLoad,
    // and it comes back when the question is closed.
    if (m_pLoad != nullptr && !IsYesNoDialogOpen())
        m_pLoad->SetEnabled(m_iSelected >= 0);
    if (!HoldsOpenMenu())
        return IsClosed();
    FileListFollowPopUps(m_pList);
    // Gives the row whose press has lasted long enough, or a negative number while there is none.
    const int held = m_Press.Step(dt);
    if (held >= 0) {
        // The target is taken before the menu opens, because ownFile decides whether there is a
        // menu at all and the menu's entries act on m_Target.
        TakeTarget(held);
        // The game's bundled files offer no delete or rename: the hold only selects.
        if (m_Target.ownFile)
            OpenFileMenuAt(GetRow(held), Element(m_bWorkspace ? "WorkspacePopUp" : "PopUp"));
        SelectRow(held);
    }
    return IsClosed();
}

void LoEditorLoadLandscape::TakeTarget(int position)
{
    PickedFile file;
    if (!EntryAt(position, &file)) {
        m_iSelected = -1;
        DebugLog("%s ERROR Save game not found %d", ClassName(), position);
        // A blank target has an empty base name, which both DeleteConfirmed and Rename refuse, so
        // a failed hold cannot act on the file held before.
        m_Target = PickedFile{};
        return;
    }
    m_Target = file;
    // The target is kept while the menu, a question or the keyboard is open, so it holds names and
    // the folder but no pointers into the game's file records.
    m_Target.info = nullptr;
    m_Target.park = nullptr;
}

int LoEditorLoadLandscape::RowOf(GUIObject* object) const
{
    return FileRowOf(m_Rows.data(), m_iRowCount, object);
}

int LoEditorLoadLandscape::TabOf(GUIObject* object) const
{
    for (int k = 0; k < kEditorLoadTabs; ++k)
        if (object != nullptr && object == m_apTabs[k])
            return k;
    return -1;
}

// ---- GUI events and the keyboard's result -------------------------------------------------------------

void LoEditorLoadLandscape::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    if (eventType == kGUIEventPressed) {
        // A press on a tab or on the load button only makes a sound; the action waits for the
        // release. A press on a row starts the hold timer, unless a question is open.
        if (TabOf(object) >= 0 || object == m_pLoad) {
            PlayHudSound(&HudManager::PlayButtonPressSound);
        } else if (!IsYesNoDialogOpen() && HoldsOpenMenu()) {
            const int row = RowOf(object);
            if (row >= 0)
                m_Press.Start(row);
        }
        return;
    }
    // Only an event that ends the press goes on to the choices below; others stop here.
    if (!m_Press.EndedBy(eventType))
        return;
    const std::string id = object->GetID();
    // The id was copied into a string first, so calling Element here cannot change it. Both load
    // questions were opened under this name.
    if (id == Element("DialogYes")) {
        LoadConfirmed();
        return;
    }
    // The name is the one given to AskToDeleteFile below with DialogYes added. Both places have to
    // be changed together, or the confirmation is no longer recognised.
    if (id == (m_bWorkspace ? "EditorSaveDeleteDialogYes" : "EditorLoadLandscapeDeleteDialogYes")) {
        DeleteConfirmed();
        return;
    }
    if (object == m_pLoad) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        AskToLoad();
        return;
    }
    const int tab = TabOf(object);
    if (tab >= 0) {
        if (m_bWorkspace)
            return;
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // The old details go first, then the tab number changes, because ResetTexts and BuildList
        // both read it. Row 0 is selected last, when the new rows exist.
        ClearDetails();
        m_iTab = tab;
        ResetTexts();
        BuildList();
        SelectRow(0);
        return;
    }
    const int entry =
        HudLayoutManager::GetTextSelectorIndex(object, Element(m_bWorkspace ? "WorkspacePopUp" : "PopUp"));
    if (entry == kFileMenuDelete) {
        AskToDeleteFile(m_Target.baseName.c_str(), m_bWorkspace ? "EditorSaveDelete" : "EditorLoadLandscapeDelete");
        return;
    }
    if (entry == kFileMenuRename && g_pHudManager != nullptr) {
        g_pHudManager->ShowKeyboardShort(m_bWorkspace ? "EditorSaveRename" : "EditorLoadLandscapeRename",
                                         m_Target.baseName.c_str());
        return;
    }
    // While a question is open a row cannot be selected, so m_Selection stays the file that the
    // question names.
    if (IsYesNoDialogOpen())
        return;
    const int row = RowOf(object);
    if (row >= 0) {
        PlayHudSound(&HudManager::PlayButtonUpSound);
        SelectRow(row);
    }
}

void LoEditorLoadLandscape::AskToLoad()
{
    // A file the load would refuse is told before the editor gives up its
    // park and screens for it: the player goes on where they were.
    const bool savedPark = !m_bWorkspace && m_iTab == 3;
    if (TellIfFileCannotLoad(m_Selection.fileName.c_str(), m_Selection.folder,
                             savedPark ? FileLoadKind::SavedPark : FileLoadKind::EditorFile))
        return;
    if (m_pLoad != nullptr)
        m_pLoad->SetEnabled(false);
    if (g_pHudManager == nullptr)
        return;
    g_pHudManager->CloseDialogs();
    if (savedPark) {
        g_pHudManager->ShowYesNoDialog(HudText("HUD_LOADSAVE_CONVERT_GAME_YOUR_CURRENT_PROGRESS"), Element(""),
                                       kConvertQuestion);
        return;
    }
    // The first text is copied before HudText is called again for the last part. For a file shown
    // as Valley the question starts with the load word followed by "Valley?"; anything beyond the
    // buffer is cut off.
    const std::string load = HudText("HUD_LOAD");
    char question[512];
    std::snprintf(question, sizeof question, "%s %s? %s", load.c_str(), m_Selection.display.c_str(),
                  HudText("HUD_LOADSAVE_YOUR_CURRENT_PROGRESS"));
    g_pHudManager->ShowYesNoDialog(question, Element(""), kLoadQuestion);
}

void LoEditorLoadLandscape::LoadConfirmed()
{
    // The selection can have been lost since the question was asked, for instance when the list
    // was rebuilt, and then nothing is loaded.
    if (m_iSelected < 0)
        return;
    if (g_pHudEditor != nullptr) {
        const char* path = m_Selection.fileName.c_str();
        if (m_bWorkspace)
            g_pHudEditor->RequestLoadWorkspace(path, m_Selection.folder);
        else if (m_iTab == 3)
            g_pHudEditor->RequestLoadPark(path, m_Selection.folder);   // a saved park becomes a scenario
        else
            g_pHudEditor->RequestLoadLandscape(path, m_Selection.folder);
    }
    // The pause is lifted before the window closes, whichever request was made.
    if (g_pGameManager != nullptr)
        g_pGameManager->SetGamePaused(false);
    CloseNow();
}

void LoEditorLoadLandscape::DeleteConfirmed()
{
    // Only the held entry's own file, and only one of the player's.
    if (g_pGameManager != nullptr && m_Target.ownFile && !m_Target.baseName.empty()) {
        // The kind of list decides which delete is called. Tabs 0 and 2 share the scenario files,
        // and tabs 1 and 3 the saved parks.
        if (m_bWorkspace)
            g_pGameManager->DeleteEditorFile(m_Target.baseName.c_str());
        else if (ListsSavedParks())
            g_pGameManager->DeleteSavedGame(m_Target.baseName.c_str());
        else
            g_pGameManager->DeleteScenarioFile(m_Target.baseName.c_str());
    }
    ResetTexts();
    ClearDetails();
    // No row is selected after the rebuild, so the load button stays disabled until the player
    // picks one.
    BuildList();
}

void LoEditorLoadLandscape::OnTextEntered(int type, const char* name, const char* text)
{
    // The name has to equal the one passed to ShowKeyboardShort, so text entered for another
    // purpose is ignored here.
    const char* element = m_bWorkspace ? "EditorSaveRename" : "EditorLoadLandscapeRename";
    if (type != kLayoutEventTextEntered || name == nullptr || std::strcmp(name, element) != 0)
        return;
    Rename(text);
}

void LoEditorLoadLandscape::Rename(const char* text)
{
    GameManager* game = g_pGameManager;
    if (game == nullptr || !m_Target.ownFile || m_Target.baseName.empty())
        return;
    // Workspaces have their own cleaning of names. A null text is treated as an empty one.
    const char* clean = m_bWorkspace ? game->SanitiseEditorFileName(text != nullptr ? text : "")
                                     : game->SanitiseFileName(text != nullptr ? text : "");
    // The existence check matches the kind of file, so a name is compared only with files of its
    // own sort. An empty result means there is no usable new name, and the file keeps the old one.
    const std::string renamed = NewFileName(clean, m_Target.baseName.c_str(),
                                            m_bWorkspace        ? &GameManager::EditorFileExists
                                            : ListsSavedParks() ? &GameManager::SavedGameExists
                                                                : &GameManager::ScenarioFileExists);
    if (renamed.empty())
        return;
    // Points into m_Target, which nothing below changes, so it stays valid for the rename call.
    const char* from = m_Target.baseName.c_str();
    if (m_bWorkspace)
        game->RenameEditorFile(from, renamed.c_str());
    else if (ListsSavedParks())
        game->RenameSavedGame(from, renamed.c_str());
    else
        game->RenameLandscapeFile(from, renamed.c_str());
    ResetTexts();
    ClearDetails();
    BuildList();
}
