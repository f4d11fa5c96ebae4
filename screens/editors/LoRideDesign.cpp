// The ride design window, in its select and manager modes.
//
// Sections: building; the rows; the preview of a design; updates; events;
// rename and delete.
#include "screens/editors/LoRideDesign.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPellmarkView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeRecords.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudEditor.h"
#include "hud/huds/HudTutorialManager.h"
#include "screens/common/ListRows.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/ControlNames.h"
#include "screens/construction/HudRide.h"
#include "screens/editors/ControlNames.h"

namespace {
// The columns fill this width: the list frame spans 2 to 130, centred at 66, and the preview area
// 128 to 388, with the 256-wide preview itself from 130 to 386. A change to one width has to be
// carried through to the others.
constexpr float kWidth = 390.0f;
constexpr float kPreviewWidth = 256.0f;
constexpr float kStatsHeight = 80.0f;
constexpr float kStatsStep = 8.0f;
constexpr float kListWidth = 128.0f;
constexpr float kRowWidth = 124.0f;
// OnTextEntered drops text that arrives with another type than this.
constexpr int kKeyboardText = 3;
constexpr int kDeleteQuestion = 6;
constexpr float kRowText[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kSelectedText[4] = {0.1f, 0.05f, 0.0f, 1.0f};
constexpr ScreenRgba kLabel{0.95f, 0.9f, 0.85f, 1.0f};

constexpr PooledRowLook kRowLook{0, kRowWidth, kRideDesignRowHeight, kRideDesignPoolSize, "RideDesignView%d", nullptr,
                                 kRowText, kSelectedText};

// The quotes are for display only. The rename keyboard and SelectionStillListed work with the bare
// name.
std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

// Places a 128 x 20 button 12 units above its parent's bottom edge, so that it covers 2 to 22.
// Returns null when there are no templates; callers store the result as it is.
GUIButtonFrame* TextButton(int layer, GUIObject* parent, int horz, const char* label, const char* name, float x)
{
    HudTemplates* style = ToolStyle();
    if (style == nullptr)
        return nullptr;
    // The style object is shared and holds its settings from one creation to the next, so each use
    // starts from a reset.
    style->Reset();
    style->SetTextButtonStyle();
    style->SetTextButtonSize(128.0f, 20.0f);
    GUIButtonFrame* button = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, layer), parent, horz,
                                                     kAnchorBottom, label, name, x, 12.0f);
    CentreButtonLabel(button);
    return button;
}
} // namespace

// Manager mode needs both arguments to be -1. A vehicle of 5 with a ride type of -1 still opens
// the selection. The window is built here in full, and only then moved onto the screen, since the
// clamp needs the finished frame.
LoRideDesign::LoRideDesign(int vehicle, int rideType)
    : m_Rows(kRowLook), m_bManager(vehicle == -1 && rideType == -1), m_iVehicle(vehicle), m_iRideType(rideType)
{
    PlayHudSound(&HudManager::PlayWindowOpenSound);
    if (g_pHudTutorialManager != nullptr)
        g_pHudTutorialManager->SetHintTarget(-1);
    Build();
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreen(m_Frame);
}

// Gives the game's preview resources back if this window still holds them. PlaceDesign may have
// done so earlier and cleared the flag, which keeps the release from happening twice.
LoRideDesign::~LoRideDesign()
{
    if (m_bPreviewsInUse && g_pGameManager != nullptr)
        g_pGameManager->ReleaseTrackDesignPreviews();
    DestroyObjects();
}

void LoRideDesign::DestroyObjects()
{
    // The preview and the pooled rows go before the window they hang in. The custom button, list
    // frame and list are only forgotten, not destroyed one by one, because they are children of
    // the content part and go with it.
    DestroyPreview();
    m_Rows.Clear();
    m_pCustom = nullptr;
    m_pListFrame = nullptr;
    m_pList = nullptr;
    for (int part = kHudWindowPartCount - 1; part >= 0; --part)
        ToolDestroy(m_Frame.parts[part]);
    m_Frame = HudWindowParts{};
}

// ---- Building --------------------------------------------------------------------------------------

void LoRideDesign::Build()
{
    // The game's own list of designs is built first; BuildRows further down only refreshes and
    // counts it.
    if (g_pGameManager != nullptr)
        g_pGameManager->BuildRideDesignList();
    m_iLayer = RegisterAsWindow();
    // The window follows the screen height. On a screen 480 units high it is 392 and the preview
    // 276, the rest being 80 for the statistics, 20 for the buttons and 16 for the gaps between
    // them.
    m_fHeight = ScreenSizeUnits().y - 88.0f;
    m_fPreviewHeight = m_fHeight - 80.0f - 20.0f - 16.0f;
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    // The game renders the previews at their size in screen pixels, in whole fours.
    const float scale = HudGUIScale();
    // The integer division cuts down to a multiple of four. At a scale of 1.1 the width is 281.6,
    // then 281, then 280.
    const int pixelsWide = static_cast<int>(kPreviewWidth * scale) / 4 * 4;
    const int pixelsHigh = static_cast<int>(m_fPreviewHeight * scale) / 4 * 4;
    if (g_pGameManager != nullptr) {
        // Has to come before ShowDesign loads the first preview. The flag records that a release
        // is owed, and stays false when Build leaves early above.
        g_pGameManager->OpenDesignPreviewsSmall(pixelsWide, pixelsHigh);
        m_bPreviewsInUse = true;
    }
    style->CreateWindowFrame(m_Frame, m_iLayer, m_bManager ? kPlaceCentre : kPlaceLeftOverBar, false, false,
                             !m_bManager, !m_bManager, kWidth, m_fHeight);
    if (GUIText* title = GUIText::Cast(m_Frame.parts[kWindowTitleText]))
        title->SetText(HudText(m_bManager ? "HUD_RIDE_MANAGE_DESIGNS" : "HUD_RIDE_SELECT_DESIGN"));
    GUIObject* body = m_Frame.parts[kWindowContent];
    // In the manager m_pCustom stays null. The event code can still compare against it, as it has
    // already turned away a null object.
    if (!m_bManager)
        m_pCustom = TextButton(m_iLayer, body, kAnchorLeft, HudText("HUD_RIDE_BUILD_CUSTOM_DESIGN"),
                               "RideDesignCustom", 66.0f);
    // The selection gives up 22 units more than the manager for the custom button under the list.
    // With a window of 392 the list is 362 high there and 384 in the manager.
    const float listHeight = m_fHeight - (m_bManager ? 8.0f : 30.0f);
    style->Reset();
    style->SetFrameImage(13);
    style->SetFrameCornerSize(8.0f, 8.0f);
    m_pListFrame = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iLayer), body, kAnchorLeft, kAnchorTop,
                                          nullptr, 66.0f, -(listHeight + 4.0f) / 2.0f, kListWidth, listHeight + 4.0f);
    m_pList = SpawnFileList(m_iLayer, m_pListFrame, kListWidth - 4.0f, listHeight, 0.0f, 18.0f,
                            kRideDesignRowHeight);
    // Fills the pool, so it must run after the list exists and before the first design is shown,
    // which is looked up by its row.
    BuildRows();
    // The selection tries the first row even when the list is empty; ShowDesign then stops before
    // the preview if the row has no entry. An empty manager shows just its frame and list.
    if (!m_bManager || m_Rows.Count() > 0)
        ShowDesign(0);
    style->ResizeWindowHeight(m_Frame, m_fHeight);
}

GUIObject* LoRideDesign::GetFocusObject()
{
    return m_pList != nullptr ? m_pList->GetContentView() : nullptr;
}

// Row objects belong to the pool and not to the window parts, so they are asked for separately;
// RowOf gives a negative number for an object that is no row.
bool LoRideDesign::OwnsObject(GUIObject* object)
{
    return ToolWindowOwns(m_Frame.parts, kHudWindowPartCount, object) || m_Rows.RowOf(object) >= 0 ||
           (object != nullptr && (object == m_pCustom || object == m_pListFrame || object == m_pList));
}

bool LoRideDesign::HitTest(const Vector2& point)
{
    return ToolWindowHit(m_Frame.parts, point);
}

void LoRideDesign::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    // The manager stands in the middle; the selection beside the bar keeps its place.
    if (m_bManager)
        g_pHudTemplates->KeepWindowPlaceFromCentre(m_Frame);
    g_pHudTemplates->FitWindowToScreen(m_Frame);
}

// Takes down only the preview's objects. The game's preview resources are released later, in the
// destructor.
void LoRideDesign::OnClosing()
{
    DestroyPreview();
}

// The close button and the cancel key both end here, so a change to how the tool is left belongs
// in this one place.
bool LoRideDesign::CancelTool()
{
    return ToolWindowCancel(m_Frame.parts, &ToolEndRide);
}

// ---- The rows ------------------------------------------------------------------------------------------

int LoRideDesign::RefreshCount()
{
    // Without the game the list counts as empty. The casts below turn -1 into 255, which is the
    // value the game receives in manager mode.
    if (g_pGameManager == nullptr)
        return 0;
    // In the manager both arguments are -1: the game lists the designs of the
    // vehicle chosen for the manager.
    return g_pGameManager->RefreshTrackDesignList(static_cast<uint8_t>(m_iVehicle), static_cast<uint8_t>(m_iRideType));
}

void LoRideDesign::BuildRows()
{
    if (m_pList == nullptr)
        return;
    const int count = RefreshCount();
    // The layer is known only once the window is registered, so it is handed to the pool before
    // its rows are made.
    m_Rows.SetLayer(m_iLayer);
    // Names are fetched by index as rows are filled. Starting from m_iFirstVisible keeps the
    // scroll position when the list is built again after a rename or delete.
    m_Rows.Build(m_pList, count, m_iFirstVisible, [](int index) { return Quoted(TrackDesignName(index)); });
}

bool LoRideDesign::SelectionStillListed() const
{
    // An index alone is not enough, because after a change to the list it can stand for another
    // design. If the chosen design was number 4 and number 4 now has a different name, this is
    // false and nothing may be renamed or deleted.
    return m_iSelectedDesign >= 0 && TrackDesignName(m_iSelectedDesign) == m_sSelectedName;
}

// ---- The preview of a design ----------------------------------------------------------------------------

void LoRideDesign::ShowDesign(int row)
{
    // The argument is a row object's number, not a design's index. Once the list has scrolled, row
    // 2 may show design 14, and EntryOf makes the translation. Index and bare name are stored
    // together for SelectionStillListed.
    m_Rows.Highlight(row);
    m_iSelectedRow = row;
    m_iSelectedDesign = m_Rows.EntryOf(row);
    m_sSelectedName = m_iSelectedDesign >= 0 ? TrackDesignName(m_iSelectedDesign) : "";
    // Done before the early return, so that a row without a design leaves no old preview behind.
    DestroyPreview();
    if (m_iSelectedDesign < 0 || g_pGameManager == nullptr)
        return;
    // The manager has no rotate button and shows the designs unturned. The selection carries the
    // player's rotation over from one design to the next.
    const int rotation = m_bManager ? 0 : m_iRotation;
    m_iRotation = rotation;
    ShowPreview(g_pGameManager->LoadTrackDesignPreview(m_iSelectedDesign, rotation, m_bScenery ? 1 : 0));
}

void LoRideDesign::DestroyPreview()
{
    // These all point to objects inside the preview area. They are cleared along with it because
    // Update uses the buttons on every call and ShowsFigure reads the figures, at times when no
    // preview may exist.
    m_pRotate = nullptr;
    m_pSceneryToggle = nullptr;
    m_pBuild = nullptr;
    m_pRename = nullptr;
    m_pDelete = nullptr;
    m_pName = nullptr;
    m_pCost = nullptr;
    for (GUIText*& figure : m_apFigures)
        figure = nullptr;
    ToolDestroyAs(m_pPreviewArea);
}

// Builds the whole preview anew from the game's record, also after a turn or a scenery change. The
// old one goes first, so a null record leaves the area empty.
void LoRideDesign::ShowPreview(const TrackDesignPreview* preview)
{
    DestroyPreview();
    GUIObject* body = m_Frame.parts[kWindowContent];
    HudTemplates* style = ToolStyle();
    if (preview == nullptr || body == nullptr || style == nullptr)
        return;
    // Kept after the record is done with: the delete question, the failure messages and the
    // placement use this quoted name.
    m_sQuoted = Quoted(preview->name != nullptr ? preview->name : "");
    // Everything of the preview hangs from one clear area, so that it goes in one.
    const float areaWidth = kPreviewWidth + 4.0f;
    m_pPreviewArea = SpawnScreenView(m_iLayer, body, kAnchorRight, kAnchorTop, -areaWidth / 2.0f - 2.0f,
                                     -m_fHeight / 2.0f, areaWidth, m_fHeight, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f},
                                     false);
    GUIView* backdrop = SpawnScreenView(m_iLayer, m_pPreviewArea, kAnchorHorzCenter, kAnchorTop, 0.0f,
                                        -m_fPreviewHeight / 2.0f - 4.0f, kPreviewWidth, m_fPreviewHeight,
                                        ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f}, false);
    if (auto* view = GUISimpleMiniView::Cast(ToolSpawn(kGUITypeSimpleMiniView, m_iLayer))) {
        view->SetParent(backdrop);
        view->SetHorzAnchor(kAnchorHorzCenter);
        view->SetVertAnchor(kAnchorVertCenter);
        view->SetSize(kPreviewWidth, m_fPreviewHeight);
        view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);   // the backdrop shows around the design
        // The game renders the preview at a size of its own, of the box's
        // shape: it is drawn scaled to fill the box.
        view->FitImage(true, false, kPreviewWidth, m_fPreviewHeight, 1.0f);
        view->SetDrawView(preview->viewport);
        // A negative viewport means there is no picture to draw; the view is switched off and the
        // dark backdrop remains.
        view->SetActive(preview->viewport >= 0);
    }
    // The badge's centre puts its left and top edges 2 units inside the backdrop's corner: 14.5
    // less half of 25, and 19.5 less half of 35.
    if (preview->extended != 0)
        if (auto* badge = GUIPellmarkView::Cast(ToolSpawn(kGUITypePellmarkView, m_iLayer))) {
            badge->SetParent(backdrop);
            badge->SetHorzAnchor(kAnchorLeft);
            badge->SetVertAnchor(kAnchorTop);
            badge->SetSize(25.0f, 35.0f);
            badge->SetPositionXY(14.5f, -19.5f);
            badge->SetActive(true);
        }
    m_pName = SpawnScreenText(m_iLayer, backdrop, kAnchorHorzCenter, kAnchorTop, 0.0f, -8.0f, 0.85f,
                             ScreenRgba{0.85f, 0.8f, 0.75f, 1.0f}, kTextHorzCenter, kTextVertCenter);
    if (m_pName != nullptr) {
        m_pName->SetMaxWidth(kPreviewWidth, true);
        m_pName->SetAutoScale(true, 0.75f);
        m_pName->SetText(m_sQuoted.c_str());
    }
    if (m_bManager) {
        m_pRename = TextButton(m_iLayer, m_pPreviewArea, kAnchorRight, HudText("HUD_RENAME"), "RideDesignRename",
                               -194.0f);
        m_pDelete = TextButton(m_iLayer, m_pPreviewArea, kAnchorRight, HudText("HUD_DELETE"), "RideDesignDelete",
                               -64.0f);
        // Both start disabled and are enabled by the next Update, once it sees that a design is
        // chosen.
        ToolEnable(m_pRename, false);
        ToolEnable(m_pDelete, false);
    } else {
        style->Reset();
        style->SetActionIconButtonStyle();
        // The turning arrow on the action button's back, as the other
        // screens' rotate buttons.
        style->SetIconButtonImages(kRotateIconImage, kRotateIconImage, kRotateIconImage, kRotateIconImage, 3, 4, 4, 4);
        m_pRotate = style->CreateIconButton(ToolSpawn(kGUITypeButtonIcon, m_iLayer), backdrop, kAnchorRight,
                                            kAnchorTop, kNameRotateRight90, -12.0f, -12.0f);
        // Made without a label, since ToolPricedLabel chooses it by whether a price is shown
        // beside it.
        m_pBuild = TextButton(m_iLayer, m_pPreviewArea, kAnchorRight, "", "RideDesignBuild", -64.0f);
        // A cost of zero or less shows no price, and m_pCost then stays null as DestroyPreview
        // left it.
        const bool costed = preview->cost > 0;
        ToolPricedLabel(m_pBuild, "HUD_SCENERY_BUILD", costed);
        if (costed) {
            char money[64];
            FormatMoneyWhole(money, sizeof money, preview->cost);
            char text[80];
            std::snprintf(text, sizeof text, "%s+", money);
            m_pCost = SpawnScreenText(m_iLayer, m_pBuild, kAnchorRight, kAnchorVertCenter, -4.0f, 0.0f, 0.65f,
                                     ScreenRgba{0.0f, 0.0f, 0.0f, 1.0f}, kTextRight, kTextVertCenter);
            if (m_pCost != nullptr)
                m_pCost->SetText(text);
        }
    }
    // The two statistics frames under the preview, with the scenery toggle in the left one.
    const float statsY = -m_fPreviewHeight - 8.0f - kStatsHeight / 2.0f;
    // The frames begin 4 units below the preview. With a preview of 276 it ends at 280, statsY is
    // -276 - 8 - 40 = -324, and the frames run from 284 to 364, above the buttons.
    style->Reset();
    style->SetFrameImage(13);
    // Each frame is 128 wide and stands 2 units in from its side of the 260-wide area, so the two
    // meet at 130, where the thin divider is drawn.
    GUIFrameView* left = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iLayer), m_pPreviewArea, kAnchorLeft,
                                                kAnchorTop, nullptr, 2.0f + kPreviewWidth / 4.0f, statsY,
                                                kPreviewWidth / 2.0f, kStatsHeight);
    GUIFrameView* right = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iLayer), m_pPreviewArea,
                                                 kAnchorRight, kAnchorTop, nullptr, -2.0f - kPreviewWidth / 4.0f,
                                                 statsY, kPreviewWidth / 2.0f, kStatsHeight);
    SpawnScreenView(m_iLayer, m_pPreviewArea, kAnchorHorzCenter, kAnchorTop, 0.0f, statsY, 2.0f, kStatsHeight,
                    ScreenRgba{0.85f, 0.8f, 0.75f, 0.15f}, false);
    style->Reset();
    style->SetToggleButtonStyle();
    m_pSceneryToggle = style->CreateToggleButton(ToolSpawn(kGUITypeButtonIcon, m_iLayer), left, kAnchorLeft,
                                                 kAnchorBottom, kNameToggleScenery, 10.0f, 10.0f);
    // The toggle is a new object in each preview, so its state has to be set again from
    // m_bScenery.
    ToolToggle(m_pSceneryToggle, m_bScenery);
    if (GUIText* label = SpawnScreenText(m_iLayer, left, kAnchorLeft, kAnchorBottom, 22.0f, 10.0f, 0.55f, kLabel,
                                        kTextLeft, kTextVertCenter))
        label->SetText(HudText("HUD_RIDE_INCLUDE_SCENERY"));
    AddFigures(*preview, left, right);
    float noteY = m_fPreviewHeight - 12.0f;
    // Notes stack upwards from the bottom of the preview. The first band is centred 12 units up,
    // the second 32. When the scenery note is not due, the vehicle note takes the lower place.
    const auto note = [&](const char* key) {
        GUIView* band = SpawnScreenView(m_iLayer, backdrop, kAnchorHorzCenter, kAnchorBottom, 0.0f,
                                        m_fPreviewHeight - noteY, 249.0f, 20.0f,
                                        ScreenRgba{0.75f, 0.0f, 0.0f, 0.2f}, false);
        if (GUIText* text = SpawnScreenText(m_iLayer, band, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.6f,
                                           ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, kTextHorzCenter, kTextVertCenter)) {
            text->SetMaxWidth(249.0f, true);
            text->SetText(HudText(key));
        }
        noteY -= 20.0f;
    };
    if (m_bScenery && preview->hasScenery != 0)
        note("HUD_RIDE_DESIGN_INCLUDES_SCENERY");
    // Remembered for PlaceDesign, which shows a warning for such a design after this window has
    // closed.
    m_bVehicleUnavailable = preview->vehicleUnavailable != 0;
    if (m_bVehicleUnavailable)
        note("HUD_RIDE_VEHICLE_DESIGN_UNAVAILABLE");
    if (g_pHudRide != nullptr)
        if (GUIText* title = GUIText::Cast(m_Frame.parts[kWindowTitleText])) {
            // Copied into a string so that it does not depend on HudText keeping an earlier result
            // through the later call.
            const std::string select = HudText("HUD_RIDE_MAX_SELECT");
            const std::string chosen = g_pHudRide->GetChosenName();
            char text[256];
            std::snprintf(text, sizeof text, "%s %s %s", select.c_str(), chosen.c_str(),
                          HudText("HUD_RIDE_MAX_DESIGN"));
            title->SetText(text);
        }
}

void LoRideDesign::AddFigures(const TrackDesignPreview& preview, GUIObject* left, GUIObject* right)
{
    // Adds one line per figure, each column with its own running height. The three ratings always
    // appear; the others depend on the bits of preview.statistics, so a figure the design lacks
    // leaves no gap.
    int figures = 0;
    float leftY = -4.0f;
    float rightY = -4.0f;
    const auto line = [&](GUIObject* frame, float& y, const char* key, const char* value, bool red) {
        GUIText* label = SpawnScreenText(m_iLayer, frame, kAnchorLeft, kAnchorTop, 3.0f, y, 0.55f, kLabel, kTextLeft,
                                        kTextTop);
        if (label != nullptr) {
            char text[96];
            std::snprintf(text, sizeof text, "%s:", HudText(key));
            label->SetText(text);
            // The value hangs from the label's right edge, so it follows the label's length in any
            // language.
            if (GUIText* shown = SpawnScreenText(m_iLayer, label, kAnchorRight, kAnchorVertCenter, 2.0f, 0.0f, 0.55f,
                                                red ? kNegativeOnBody : kFigureOnBody, kTextLeft, kTextVertCenter)) {
                shown->SetText(value);
                // The array only serves ShowsFigure. A figure beyond the sixteenth would still be
                // shown but not found by it.
                if (figures < 16)
                    m_apFigures[figures++] = shown;
            }
        }
        y -= kStatsStep;
    };
    char value[64];
    const auto rating = [&](const char* key, int hundredths, bool red) {
        // Ratings come in hundredths: 674 is written as 6.74, followed by the word for
        // approximate.
        std::snprintf(value, sizeof value, "%.2f %s", hundredths / 100.0, HudText("HUD_RIDE_APPROX"));
        line(left, leftY, key, value, red);
    };
    rating("HUD_RIDE_EXCITEMENT_RATING", preview.excitement, false);
    // Red begins above 10.00, so a rating of exactly 1000 keeps the normal colour.
    rating("HUD_RIDE_INTENSITY_RATING", preview.intensity, preview.intensity > 1000);
    rating("HUD_RIDE_NAUSEA_RATING", preview.nausea, false);
    const uint8_t bits = preview.statistics;
    if ((bits & kDesignStatFootprint) != 0) {
        // Sets the footprint apart from the ratings. After three lines leftY is -4 - 24 = -28, and
        // this moves it to -32.
        leftY -= 4.0f;
        std::snprintf(value, sizeof value, "%d x %d %s", preview.footprintX, preview.footprintY,
                      HudText("HUD_RIDE_BLOCKS"));
        line(left, leftY, "HUD_RIDE_SPACE_REQUIRED", value, false);
    }
    if ((bits & kDesignStatSpeeds) != 0) {
        FormatSpeed(value, sizeof value, preview.maxSpeed);
        line(right, rightY, "HUD_RIDE_MAX_SPEED", value, false);
        FormatSpeed(value, sizeof value, preview.averageSpeed);
        line(right, rightY, "HUD_RIDE_AVERAGE_SPEED", value, false);
    }
    if ((bits & kDesignStatLength) != 0) {
        FormatDistance(value, sizeof value, preview.rideLength);
        line(right, rightY, "HUD_RIDE_RIDE_LENGTH", value, false);
    }
    if ((bits & kDesignStatHoles) != 0) {
        std::snprintf(value, sizeof value, "%d", preview.holes);
        line(right, rightY, "HUD_RIDE_GOLF_HOLES", value, false);
    }
    if ((bits & kDesignStatGForces) != 0) {
        FormatGForce(value, sizeof value, preview.maxPositiveVerticalG);
        // The red limits differ by direction: 500 upwards is still normal and 501 is red, while
        // for the negative force below -200 is normal up to that value and red from -201, and
        // sideways red starts at 281.
        line(right, rightY, "HUD_RIDE_MAX_POSITIVE_G", value, preview.maxPositiveVerticalG >= 501);
        FormatGForce(value, sizeof value, preview.maxNegativeVerticalG);
        line(right, rightY, "HUD_RIDE_MAX_NEGATIVE_G", value, preview.maxNegativeVerticalG < -200);
        FormatGForce(value, sizeof value, preview.maxLateralG);
        line(right, rightY, "HUD_RIDE_MAX_LATERAL_G", value, preview.maxLateralG >= 281);
    }
    if ((bits & kDesignStatAirTime) != 0) {
        FormatSeconds(value, sizeof value, preview.airTime);
        line(right, rightY, "HUD_RIDE_TOTAL_AIR_TIME", value, false);
    }
    if ((bits & kDesignStatDrops) != 0) {
        std::snprintf(value, sizeof value, "%d", preview.drops);
        line(right, rightY, "HUD_RIDE_DROPS", value, false);
        FormatDistanceFloat(value, sizeof value, preview.highestDrop);
        line(right, rightY, "HUD_RIDE_HIGHEST_DROP_HEIGHT", value, false);
    }
    if ((bits & kDesignStatInversions) != 0) {
        std::snprintf(value, sizeof value, "%d", preview.inversions);
        line(right, rightY, "HUD_RIDE_INVERSIONS", value, false);
    }
}

bool LoRideDesign::ShowsFigure(const char* text) const
{
    // Matches the whole value text, including its unit, but not the label. Unused places are null
    // and skipped.
    for (GUIText* figure : m_apFigures)
        if (figure != nullptr && std::strcmp(figure->GetText(), text) == 0)
            return true;
    return false;
}

// ---- Updates ---------------------------------------------------------------------------------------------

bool LoRideDesign::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (m_pList != nullptr && g_pEngine != nullptr && m_pList->GetContentView() != nullptr)
        g_pEngine->MoveGUIObjectToLayer(m_pList->GetContentView(), m_iLayer);
    const bool selected = m_iSelectedDesign >= 0;
    // Each mode has only some of these buttons and none exist without a preview, so null pointers
    // are passed here as a matter of course.
    ToolEnable(m_pBuild, selected);
    ToolEnable(m_pRename, selected);
    ToolEnable(m_pDelete, selected);
    m_iFirstVisible = ListFirstVisible(m_pList, kRideDesignRowHeight);
    // Rows are refilled only when another entry reaches the top, with the count already known. The
    // chosen design may now be in a different row object or in none, so its row is looked up by
    // design and highlighted again.
    if (m_iFirstVisible != m_iLastFirstVisible) {
        m_iLastFirstVisible = m_iFirstVisible;
        m_Rows.Build(m_pList, m_Rows.Count(), m_iFirstVisible, [](int index) { return Quoted(TrackDesignName(index)); });
        m_iSelectedRow = m_Rows.RowShowing(m_iSelectedDesign);
        m_Rows.Highlight(m_iSelectedRow);
    }
    return closed;
}

void LoRideDesign::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_pList, dx, dy, 1.0f);
}

void LoRideDesign::OnKeyDown(int key, int /*extra*/)
{
    if (g_pHudRide == nullptr || !IsActive() || g_pHudManager == nullptr)
        return;
    if (HudUseCancelKey(key)) {
        g_pHudManager->PlayKeySound();
        CancelTool();
    }
}

// ---- Events ------------------------------------------------------------------------------------------------

void LoRideDesign::OnGUIEvent(GUIObject* object, int eventType)
{
    // A press gives only the sound and the lit close button; the actions wait for the release.
    // Every released branch returns at once, because its action may have destroyed the button or
    // closed the window.
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    GUIObject* close = m_Frame.parts[kWindowClose];
    GUIObject* closeArea = m_Frame.parts[kWindowCloseArea];
    GUIObject* back = m_Frame.parts[kWindowBack];
    if (eventType == kGUIEventPressed) {
        // The area around the close button acts for it: it lights the button here, puts it out
        // when the touch leaves, and closes on release.
        if (object == closeArea && g_pHudManager != nullptr)
            g_pHudManager->SelectIconButton(close);
        if ((object == close && close != nullptr) || object == m_pBuild || object == m_pRotate ||
            object == m_pSceneryToggle || (object == back && back != nullptr) || object == m_pCustom ||
            object == m_pRename || object == m_pDelete)
            PlayHudSound(&HudManager::PlayButtonPressSound);
        return;
    }
    if (eventType == kGUIEventTouchLeave) {
        if (object == closeArea && closeArea != nullptr && g_pHudManager != nullptr)
            g_pHudManager->DeselectIconButton(close);
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (close != nullptr && (object == close || object == closeArea)) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        CancelTool();
        return;
    }
    // Choosing the row already chosen is not a special case: its preview is loaded again.
    if (const int row = m_Rows.RowOf(object); row >= 0) {
        ShowDesign(row);
        return;
    }
    if (object == m_pBuild) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        PlaceDesign();
        return;
    }
    if (object == m_pRotate && g_pGameManager != nullptr) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // Runs 0, 1, 2, 3 and back to 0. The design stays loaded; the game is told the new
        // rotation and returns the record to show.
        m_iRotation = (m_iRotation + 1) % 4;
        ShowPreview(g_pGameManager->SetTrackDesignPreviewRotation(m_iRotation));
        return;
    }
    if (object == m_pSceneryToggle && g_pGameManager != nullptr) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // Flipped before the preview is rebuilt, since ShowPreview reads it for the toggle and the
        // note.
        m_bScenery = !m_bScenery;
        ShowPreview(g_pGameManager->SetTrackDesignPreviewScenery(m_bScenery));
        return;
    }
    if (back != nullptr && object == back) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        BackToSelection();
        return;
    }
    if (object == m_pCustom) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        BuildCustomRide();
        return;
    }
    // Only opens the keyboard. The new name comes back through OnTextEntered under the same
    // identifier, so the two strings must stay equal.
    if (object == m_pRename) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        // The keyboard starts with the design's bare name: quotes would come back as "_".
        if (g_pHudManager != nullptr && SelectionStillListed())
            g_pHudManager->ShowKeyboardShort("RideDesignRenameRide", m_sSelectedName.c_str());
        return;
    }
    if (object == m_pDelete) {
        PlayHudSound(&HudManager::PlayButtonReleaseSound);
        if (g_pHudManager != nullptr) {
            const std::string del = HudText("HUD_DELETE");
            char question[512];
            std::snprintf(question, sizeof question, "%s %s\n%s", del.c_str(), m_sQuoted.c_str(),
                          HudText("HUD_ARE_YOU_SURE"));
            // Nothing is deleted yet. The dialog's Yes button comes back as an event whose
            // identifier is this name followed by "DialogYes"; another answer leaves the design
            // alone.
            g_pHudManager->CloseDialogs();
            g_pHudManager->ShowYesNoDialog(question, "RideDesignDeleteRide", kDeleteQuestion);
        }
        return;
    }
    if (std::strcmp(object->GetID(), "RideDesignDeleteRideDialogYes") == 0)
        Delete();
}

void LoRideDesign::PlaceDesign()
{
    if (g_pHudRide == nullptr || m_iSelectedDesign < 0)
        return;
    // The previews are released before the placement opens, and the flag tells the destructor that
    // it is done.
    if (m_bPreviewsInUse && g_pGameManager != nullptr) {
        g_pGameManager->ReleaseTrackDesignPreviews();
        m_bPreviewsInUse = false;
    }
    // Closing the design window may destroy this object. What is needed afterwards is copied to
    // locals, and no member is touched below CloseRideDesign.
    const std::string name = m_sQuoted;
    const bool warn = m_bVehicleUnavailable;
    HudRide* ride = g_pHudRide;
    ride->SetChosenDesign(m_iSelectedDesign);
    ride->CloseRideDesign();
    ride->OpenDesignPlacement(name.c_str());
    if (warn && g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(HudText("HUD_RIDE_WARNING_THIS_DESIGN"), 8.0f);
}

void LoRideDesign::BuildCustomRide()
{
    // The ride is created first and the window closed only on success, so after a failure the
    // player is still at the list with the game's error shown.
    HudRide* ride = g_pHudRide;
    if (ride == nullptr)
        return;
    const RideConstructionStatus* record =
        ride->CreateRide(ride->GetChosenVehicle(), ride->GetChosenRideType(), 0, 0);
    if (record == nullptr)
        return;
    if (record->result < 0) {
        ride->ClearPositionFlags();
        ToolShowError(record->errorTitle, record->errorText);
        return;
    }
    // The ride tool must know the new ride and its status before the construction window opens on
    // it.
    ride->SetCreatedRide(record->rideIndex);
    ride->CopyStatus(*record);
    // With a construction window already open, no second one is opened and this window stays.
    if (ToolLayoutOpen(kLayoutRideConstruction))
        return;
    ride->CloseRideDesign();
    // A new ride has no track to look at: the view stays where the player is.
    ride->OpenConstruction(record, false, 0);
}

void LoRideDesign::BackToSelection()
{
    // The ride tool's pointer is taken before CloseNow, after which only that local is used.
    DestroyPreview();
    HudRide* ride = g_pHudRide;
    CloseNow();
    if (ride != nullptr)
        ride->OpenSelector();
}

// ---- Rename and delete ----------------------------------------------------------------------------------------

void LoRideDesign::ShowReason(const char* format, const char* headKey, const char* name, const char* reasonKey)
{
    // The format must take three strings in this order: the heading, the name and the reason. A
    // null reason key gives an empty string, so even a message without a reason needs the third
    // "%s". Text beyond 511 characters is cut off.
    if (g_pHudManager == nullptr)
        return;
    const std::string head = HudText(headKey);
    const std::string reason = reasonKey != nullptr ? HudText(reasonKey) : "";
    char message[512];
    std::snprintf(message, sizeof message, format, head.c_str(), name, reason.c_str());
    g_pHudManager->CloseDialogs();
    g_pHudManager->ShowDialog(message);
}

void LoRideDesign::OnTextEntered(int type, const char* name, const char* text)
{
    // Text asked for by another window can arrive here, so both type and name must match. A null
    // text is let through, and Rename treats it as empty.
    if (type != kKeyboardText || name == nullptr || std::strcmp(name, "RideDesignRenameRide") != 0)
        return;
    Rename(text);
}

void LoRideDesign::Rename(const char* text)
{
    if (g_pGameManager == nullptr)
        return;
    // The list is rebuilt on every scroll: the index must still name the chosen design.
    if (!SelectionStillListed()) {
        DebugLog("LoRideDesign ERROR The design list changed; %s not renamed", m_sSelectedName.c_str());
        return;
    }
    // The cleaned name is what gets stored and what the failure messages show. It is copied at
    // once, before the game is called again.
    const char* clean = g_pGameManager->SanitiseTrackFileName(text != nullptr ? text : "");
    const std::string renamed = clean != nullptr ? clean : "";
    const int result = g_pGameManager->RenameTrackDesign(m_iSelectedDesign, renamed.c_str());
    switch (result) {
    case 0:
        // After a success the old index may stand for another design, so the selection is dropped
        // and the rows are built again. The player has to choose a row before the next rename or
        // delete. The failures below keep both selection and preview.
        m_iSelectedDesign = -1;
        m_iSelectedRow = -1;
        m_sSelectedName.clear();
        DestroyPreview();
        BuildRows();
        return;
    case -1:
        ShowReason("%s %s\n%s", "HUD_RIDE_UNABLE_TO_RENAME_TO", renamed.c_str(), "HUD_LOADSAVE_FILENAME_ALREADY_EXISTS");
        return;
    case -2: ShowReason("%s %s\n%s", "HUD_RIDE_UNABLE_TO_RENAME_TO", renamed.c_str(), "HUD_RIDE_INTERNAL_DATA"); return;
    default:
        ShowReason("%s %s\n%s", "HUD_RIDE_UNABLE_TO_RENAME_TO", renamed.c_str(), "HUD_RIDE_FILENAME_UNSUITABLE");
        return;
    }
}

void LoRideDesign::Delete()
{
    if (g_pGameManager == nullptr)
        return;
    // The question was open for a while before the answer came, so the selection is checked again
    // here.
    if (!SelectionStillListed()) {
        DebugLog("LoRideDesign ERROR The design list changed; %s not deleted", m_sSelectedName.c_str());
        return;
    }
    const int result = g_pGameManager->DeleteTrackDesign(m_iSelectedDesign);
    // -1 has a reason to show, any other number but zero gets a plain failure message, and in both
    // cases the design stays chosen.
    if (result == -1) {
        ShowReason("%s %s!\n%s", "HUD_RIDE_UNABLE_TO_DELETE", m_sQuoted.c_str(), "HUD_RIDE_INTERNAL_DATA");
        return;
    }
    if (result != 0) {
        ShowReason("%s %s!%s", "HUD_RIDE_FAILED_TO_DELETE", m_sQuoted.c_str(), nullptr);
        return;
    }
    // The game's list is built again before BuildRows counts it, as in Build.
    g_pGameManager->BuildRideDesignList();
    m_iSelectedDesign = -1;
    m_iSelectedRow = -1;
    m_sSelectedName.clear();
    DestroyPreview();
    BuildRows();
    if (m_Rows.Count() > 0) {
        m_iRotation = 0;
        // With the list still scrolled, design 0 may have no row in sight. The first row object is
        // then taken instead, and whichever design it shows becomes the chosen one.
        ShowDesign(m_Rows.RowShowing(0) >= 0 ? m_Rows.RowShowing(0) : 0);
    }
}
