// The options screen.
#include "screens/front/LoOptions.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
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
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudCloudManager.h"
#include "hud/huds/HudFrontend.h"
#include "screens/common/ScreenParts.h"
#include "screens/front/ControlNames.h"

namespace {
// Builds the options screen as a scrolling list of rows and writes each change straight to the
// game through GameManager. Two tables describe the options; every row added to the list gets a
// record in m_aRows holding its kind and its index into one of them. Build spawns the frame and
// the list, adds the rows from top to bottom, then fills in their states. A released button comes
// in through OnGUIEvent and goes to OnOptionClicked, which finds its row by comparing the button's
// ID with names made from the tables. The widgets are then set from what the game reports, so they
// hold no settings of their own.
constexpr float kRowWidth = 252.0f;
constexpr float kRowHeight = 24.0f;
constexpr ScreenRgba kHeadingText{1.0f, 0.95f, 0.9f, 1.0f};
constexpr ScreenRgba kLabelText{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kValueText = kFigureOnBody;
// Alpha of a sound sub-switch's label while the sound effects master is off; at 1.0 the label is
// fully shown.
constexpr float kGreyedAlpha = 0.2f;
constexpr int kUnitsChangedEvent = 8;          // the layout event that tells screens the units or currency changed

enum class Style : int { OnOff, Value };
// What has to follow when an option changes, beyond storing it. Units is handled for value rows
// and the others in the on/off switch of OnOptionClicked. Sound also marks the rows that are
// greyed while the SoundMaster row is off.
enum class After : int { Nothing, Units, Sound, SoundMaster, Tips, Tutorial, Cloud };

// One game option: its row name, label key, look, whether the front end
// lists it, and how it is read and written through the facade. A value
// option runs 0 to count - 1 and wraps at both ends.
struct GameOptionRow {
    // Stem of the widget IDs: a suffix is added for the label, the toggle, the two arrows and the
    // value text. Names must differ between rows, as a click goes to the first row that matches.
    const char* name;
    // Text key of the row's label. For a value option it is also the stem of the keys for its
    // value texts.
    const char* label;
    Style style;
    bool frontEnd;
    // Number of values, used as the modulus when a value option is stepped, so it must not be zero
    // there. On/off rows carry 2, which their click handling does not read.
    int count;
    After after;
    // Set for on/off rows only; isOn and setOn are null in a value row, and get and set are null
    // in an on/off row. Check the style or the row kind before calling any of them.
    bool (*isOn)(GameManager&);
    void (*setOn)(GameManager&, bool);
    int (*get)(GameManager&);
    void (*set)(GameManager&, int);
};

// The lambdas capture nothing, so they convert to the plain function pointers of the struct. The
// last two macro arguments are bare GameManager method names.
#define ON_OFF(name, key, fe, after, isOn, setOn)                                                                  \
    GameOptionRow{name, key, Style::OnOff, fe, 2, after, [](GameManager& g) { return g.isOn(); },                 \
                  [](GameManager& g, bool on) { g.setOn(on); }, nullptr, nullptr}
// Passes false for frontEnd, so a value option made with this macro is listed in the game only.
#define VALUE(name, key, count, after, get, set)                                                                   \
    GameOptionRow{name, key, Style::Value, false, count, after, nullptr, nullptr,                                  \
                  [](GameManager& g) { return g.get(); }, [](GameManager& g, int v) { g.set(v); }}

// In the in-game order; the front end lists the rows marked true only.
const std::array<GameOptionRow, 19> kGameOptions = {{
    ON_OFF("SFX", "HUD_OPTIONS_SFX_ONOFF", true, After::SoundMaster, IsSoundEffectsOn, SetSoundEffectsOn),
    ON_OFF("Music", "HUD_OPTIONS_MUSIC_ONOFF", true, After::Sound, GetMusicBit, SetMusicOn),
    ON_OFF("MessageSFX", "HUD_OPTIONS_MESSAGE_SFX_ONOFF", true, After::Sound, GetMessageSoundsBit, SetMessageSoundsOn),
    ON_OFF("ButtonSFX", "HUD_OPTIONS_BUTTON_SFX_ONOFF", true, After::Sound, GetButtonSoundsBit, SetButtonSoundsOn),
    VALUE("Currency", "HUD_OPTIONS_CURRENCY", 10, After::Units, GetCurrency, SetCurrency),
    VALUE("Distance", "HUD_OPTIONS_DISTANCE", 2, After::Units, GetDistanceUnit, SetDistanceUnit),
    VALUE("Temperature", "HUD_OPTIONS_TEMPERATURE", 2, After::Nothing, GetTemperatureUnit, SetTemperatureUnit),
    VALUE("HeightMarkers", "HUD_OPTIONS_HEIGHTMARKERS", 2, After::Nothing, GetHeightMarkers, SetHeightMarkers),
    ON_OFF(kOptionSmoothing, "HUD_OPTIONS_SMOOTHING", false, After::Nothing, IsSmoothingOn, SetSmoothingOn),
    VALUE(kOptionGridlines, "HUD_OPTIONS_GRIDLINES", 3, After::Nothing, GetGridlines, SetGridlines),
    VALUE("ConstructionMarkers", "HUD_OPTIONS_CONSTRUCTIONMARKERS", 2, After::Nothing, GetConstructionMarkers,
          SetConstructionMarkers),
    ON_OFF(kOptionRealNames, "HUD_OPTIONS_REALNAMES", false, After::Nothing, IsRealNamesOn, SetRealNamesOn),
    ON_OFF("UppercaseBanner", "HUD_OPTIONS_UPPERCASE_BANNERS", false, After::Nothing, IsUppercaseBannersOn,
           SetUppercaseBannersOn),
    ON_OFF(kOptionExportPlugIns, "HUD_OPTIONS_EXPORT_PLUGIN", false, After::Nothing, IsExportPlugInsOn, SetExportPlugInsOn),
    ON_OFF("LoadingTips", "HUD_OPTIONS_TIPS", true, After::Tips, IsLoadingTipsOn, SetLoadingTipsOn),
    ON_OFF("LoadingFacts", "HUD_OPTIONS_FACTS", true, After::Nothing, IsLoadingFactsOn, SetLoadingFactsOn),
    ON_OFF("TutorialHints", "HUD_OPTIONS_TUTORIAL_HINTS", true, After::Tutorial, IsTutorialHintsOn,
           SetTutorialHintsOn),
    ON_OFF("GuestIncome", "HUD_OPTIONS_GUEST_INCOME", false, After::Nothing, IsGuestIncomeOn, SetGuestIncomeOn),
    ON_OFF("CloudSave", "HUD_OPTIONS_CLOUD_SYNC_IOS", true, After::Cloud, IsCloudSaveOn, SetCloudSaveOn),
}};
#undef ON_OFF
#undef VALUE

// The view switches: bit n of the view option word.
constexpr std::array<std::pair<const char*, const char*>, 10> kViewSwitches = {{
    {"OptionsUnderground", "HUD_OPTIONS_UNDERGROUND_VIEW"},
    {"OptionsBaseland", "HUD_OPTIONS_REMOVE_BASELAND"},
    {"OptionsVerticalFaces", "HUD_OPTIONS_REMOVE_VERTICAL_FACES"},
    {"OptionsTransparentRides", "HUD_OPTIONS_TRANSPARENT_RIDES"},
    {"OptionsTransparentScenery", "HUD_OPTIONS_TRANSPARENT_SCENERY"},
    {"OptionsInvisibleSupports", "HUD_OPTIONS_INVISIBLE_SUPPORTS"},
    {"OptionsInvisiblePeople", "HUD_OPTIONS_INVISIBLE_PEOPLE"},
    {"OptionsLandHeight", "HUD_OPTIONS_LAND_HEIGHT_MARKERS"},
    {"OptionsRideTrackHeight", "HUD_OPTIONS_RIDE_TRACK_HEIGHT_MARKERS"},
    {"OptionsPathHeight", "HUD_OPTIONS_PATH_HEIGHT_MARKERS"},
}};

// Gives the stem without a suffix. The row kind picks the table, because option means a bit number
// for a view switch and an index into kGameOptions for the other two. Headings have no name and
// give an empty string.
const char* RowName(const OptionRow& row)
{
    if (row.kind == OptionRowKind::ViewSwitch)
        return kViewSwitches[row.option].first;
    if (row.kind == OptionRowKind::OnOff || row.kind == OptionRowKind::Value)
        return kGameOptions[row.option].name;
    if (row.kind == OptionRowKind::Button)
        return "KeysDefineButton";
    return "";
}

// Takes an index into kGameOptions, so callers must check the row kind first: a view switch with
// bit 1 would otherwise be taken for Music, which is option 1. The master row has its own After
// value and gives false here.
bool IsSoundSub(int option)
{
    return kGameOptions[option].after == After::Sound;
}

void PlayPress()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonPressSound();
}

void PlayRelease()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
}
} // namespace

// A virtual call inside a constructor runs this class's own Build, so a class derived from this
// one would not have its override called here.
LoOptions::LoOptions()
{
    Build();
}

LoOptions::~LoOptions()
{
    DestroyObjects();
}

GUIObject* LoOptions::GetCloseButton() const
{
    return m_pClose;
}

GUIObject* LoOptions::GetDimLayer() const
{
    return m_pDim;
}

// Goes from the innermost object outwards: the list before the frames it stands in, and the dim
// layer last.
void LoOptions::DestroyObjects()
{
    DestroyScreenObject(m_pList);
    DestroyScreenObject(m_pInner);
    DestroyScreenObject(m_pClose);
    DestroyScreenObject(m_pFrame);
    DestroyScreenObject(m_pDim);
    // The row records point at labels, toggles and value texts inside the list, so they are wiped
    // along with it. With the count back at zero, a later Build starts again at the first row.
    for (OptionRow& row : m_aRows)
        row = OptionRow{};
    m_iRowCount = 0;
}

void LoOptions::Build()
{
    // The presence of the front end decides between the two forms of the screen. It is read once
    // here, and the rest of Build follows the stored flag.
    m_bFrontEnd = g_pHudFrontend != nullptr;
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    const Vector2 screen = ScreenSizeUnits();
    const float h = screen.y;
    // The templates object is shared and keeps its settings from one widget to the next, so each
    // group of widgets starts with a reset before setting its own style.
    style.Reset();
    GUIObject* listParent = nullptr;
    float listHeight = 0.0f;
    if (m_bFrontEnd) {
        style.SetFrameImage(2);
        m_pDim = SpawnScreenShade(kOptionsLayer, ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f});
        // The dim layer has to take touches, because releasing on it closes the screen just as the
        // close button does.
        if (m_pDim != nullptr)
            m_pDim->SetCanCollide(true);
        m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kOptionsLayer), nullptr,
                                         kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 256.0f, h - 92.0f);
    } else {
        style.SetFrameImage(kBodyFrameImage);
        m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kOptionsLayer), nullptr, kAnchorRight,
                                         kAnchorVertCenter, nullptr, -196.0f, 0.0f, 256.0f, h - 60.0f);
    }
    // Without a frame there is nothing to hang the list on; the screen then has no rows, and the
    // loops over m_iRowCount do nothing.
    if (m_pFrame == nullptr)
        return;
    // The title stands inside the frame's top edge.
    if (GUIText* title = SpawnScreenText(kOptionsLayer, m_pFrame, kAnchorLeft, kAnchorTop, 6.0f, -5.0f, 0.85f,
                                         kHeadingText, kTextLeft, kTextTop))
        title->SetText(HudText("HUD_OPTIONS_TITLE"));
    // Only the front end form gets a close button and an inner frame. In the game m_pClose,
    // m_pInner and m_pDim are not spawned, and the list hangs directly on the outer frame.
    if (m_bFrontEnd) {
        style.Reset();
        style.SetCloseButtonStyle();
        m_pClose = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kOptionsLayer), m_pFrame,
                                          kAnchorRight, kAnchorTop, "OptionsClose", -12.0f, -12.0f);
        style.Reset();
        style.SetFrameImage(kBodyFrameImage);
        m_pInner = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kOptionsLayer), m_pFrame,
                                         kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, -10.0f, 252.0f,
                                         h - 118.0f);
        listParent = m_pInner;
        // The list is as tall as the inner frame. On a screen 320 units high that is 202 inside an
        // outer frame of 228; in the game it would be 234 inside a frame of 260.
        listHeight = h - 118.0f;
    } else {
        listParent = m_pFrame;
        listHeight = h - 86.0f;
    }
    m_pList = GUIMultiView::Cast(SpawnScreenObject(kGUITypeMultiView, kOptionsLayer));
    if (m_pList == nullptr || listParent == nullptr)
        return;
    m_pList->SetParent(listParent);
    m_pList->SetHorzAnchor(kAnchorHorzCenter);
    m_pList->SetVertAnchor(kAnchorBottom);
    m_pList->SetPositionXY(0.0f, listHeight / 2.0f + (m_bFrontEnd ? 0.0f : 4.0f));
    m_pList->SetSize(kRowWidth, listHeight);
    m_pList->SetOrderType(1);
    // A fully transparent content view lets the frame behind the rows show through.
    if (GUIContentView* content = m_pList->GetContentView())
        content->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
    m_pList->AddVertScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorRight, 4.0f, -5.0f);
    m_pList->AddVertScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 24.0f, 0.0f, kRowHeight);

    // The view switches are offered in the game only, and come before the game options with a
    // heading of their own.
    if (!m_bFrontEnd) {
        AddHeading("HUD_OPTIONS_TITLE_VIEW");
        for (int bit = 0; bit < static_cast<int>(kViewSwitches.size()); ++bit)
            AddViewSwitch(bit);
    }
    AddHeading("HUD_OPTIONS_TITLE_GAME");
    // A row stores the table index, not its place in the list. In the front end LoadingTips stands
    // in row 5, after the heading and four sound switches, but its option is 14. With both
    // headings, ten view switches, nineteen options and the keys button, the game form needs 32
    // rows; rows beyond kOptionRowCount are dropped silently.
    for (int option = 0; option < static_cast<int>(kGameOptions.size()); ++option)
        if (!m_bFrontEnd || kGameOptions[option].frontEnd)
            AddOption(option);
    AddKeysButton();
    m_pList->SetAutoContentSize(true);

    // The rows were built without any state, so the toggles and value texts are filled in only now
    // that all rows exist.
    RefreshToggles();
    RefreshValues();
    if (g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->DisableWindowInput();
}

// Places the next row from m_iRowCount but does not raise the count. Callers must therefore call
// it before they take their record with m_iRowCount++, or the view would land one row too low.
// Returns null when the list has no content view or the rows are used up.
GUIView* LoOptions::AddRowView(bool heading)
{
    GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
    if (content == nullptr || m_iRowCount >= kOptionRowCount)
        return nullptr;
    // Offsets run downwards from the top of the content and point at the middle of a row: row 0 is
    // at -12, row 1 at -36, row 2 at -60.
    const float y = -(kRowHeight / 2.0f + kRowHeight * static_cast<float>(m_iRowCount));
    return SpawnScreenView(kOptionsLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, y, kRowWidth, kRowHeight,
                           heading ? ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f} : ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, false);
}

void LoOptions::AddHeading(const char* key)
{
    if (m_iRowCount >= kOptionRowCount)
        return;
    GUIView* view = AddRowView(true);
    OptionRow& row = m_aRows[m_iRowCount++];
    row.kind = OptionRowKind::Heading;
    row.label = SpawnScreenText(kOptionsLayer, view, kAnchorLeft, kAnchorVertCenter, 4.0f, 0.0f, 0.65f, kHeadingText,
                                kTextLeft, kTextVertCenter);
    if (row.label != nullptr) {
        row.label->SetMaxWidth(248.0f, true);
        row.label->SetText(HudText(key));
    }
}

// The toggle's ID is the bare switch name, which OnOptionClicked compares as it is. The label gets
// the same name with Text added, such as OptionsBaselandText, so the two IDs stay apart.
void LoOptions::AddViewSwitch(int bit)
{
    if (m_iRowCount >= kOptionRowCount || g_pHudTemplates == nullptr)
        return;
    GUIView* view = AddRowView(false);
    OptionRow& row = m_aRows[m_iRowCount++];
    row.kind = OptionRowKind::ViewSwitch;
    row.option = bit;
    char name[128];
    std::snprintf(name, sizeof name, "%sText", kViewSwitches[bit].first);
    row.label = SpawnScreenText(kOptionsLayer, view, kAnchorLeft, kAnchorVertCenter, 2.0f, 0.0f, 0.65f, kLabelText,
                                kTextLeft, kTextVertCenter);
    if (row.label != nullptr) {
        row.label->SetID(name);
        row.label->SetMaxWidth(226.0f, true);
        row.label->SetText(HudText(kViewSwitches[bit].second));
    }
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetToggleButtonStyle();
    row.toggle = style.CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, kOptionsLayer), view, kAnchorRight,
                                          kAnchorVertCenter, kViewSwitches[bit].first, -12.0f, 0.0f);
}

// Adds one row for an entry of kGameOptions: a label with a toggle for an on/off option, or a
// label with a down button, a value box and an up button. The button IDs made here must match
// those OnOptionClicked puts together from the same name and suffixes.
void LoOptions::AddOption(int option)
{
    if (m_iRowCount >= kOptionRowCount || g_pHudTemplates == nullptr)
        return;
    const GameOptionRow& def = kGameOptions[option];
    GUIView* view = AddRowView(false);
    OptionRow& row = m_aRows[m_iRowCount++];
    row.kind = def.style == Style::OnOff ? OptionRowKind::OnOff : OptionRowKind::Value;
    row.option = option;
    char name[128];
    std::snprintf(name, sizeof name, "%sText", def.name);
    row.label = SpawnScreenText(kOptionsLayer, view, kAnchorLeft, kAnchorVertCenter, 2.0f, 0.0f, 0.65f, kLabelText,
                                kTextLeft, kTextVertCenter);
    if (row.label != nullptr) {
        row.label->SetID(name);
        // A value row shares its 252 units with two arrows and the value box, so its label gets
        // about half the width.
        row.label->SetMaxWidth(def.style == Style::OnOff ? 226.0f : 122.0f, true);
        row.label->SetText(HudText(def.label));
    }
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    if (def.style == Style::OnOff) {
        style.SetToggleButtonStyle();
        std::snprintf(name, sizeof name, "%s%s", def.name, kOptionOnOff);
        row.toggle = style.CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, kOptionsLayer), view,
                                              kAnchorRight, kAnchorVertCenter, name, -12.0f, 0.0f);
        return;
    }
    style.SetIconButtonSize(20.0f, 20.0f);
    style.SetIconButtonImages(127, 128, 127, 127, 20, 20, 20, 20);
    std::snprintf(name, sizeof name, "%s%s", def.name, kOptionDown);
    style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kOptionsLayer), view, kAnchorHorzCenter,
                           kAnchorVertCenter, name, 10.0f, 0.0f);
    style.SetIconButtonImages(131, 132, 131, 131, 21, 21, 21, 21);
    std::snprintf(name, sizeof name, "%s%s", def.name, kOptionUp);
    style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kOptionsLayer), view, kAnchorRight,
                           kAnchorVertCenter, name, -12.0f, 0.0f);
    // The box is centred 252 / 4 + 1 = 64 units right of the row's middle, between the down button
    // at 10 and the up button 12 units in from the right edge.
    GUIView* box = SpawnScreenView(kOptionsLayer, view, kAnchorHorzCenter, kAnchorVertCenter, kRowWidth / 4.0f + 1.0f,
                                   0.0f, 82.0f, 18.0f, ScreenRgba{0.35f, 0.3f, 0.25f, 0.5f}, false);
    row.value = SpawnScreenText(kOptionsLayer, box, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.65f,
                                kValueText, kTextHorzCenter, kTextVertCenter);
    // The text stays unset here; RefreshValues writes it at the end of Build and after each step.
    if (row.value != nullptr) {
        std::snprintf(name, sizeof name, "%sTextVal", def.name);
        row.value->SetID(name);
        row.value->SetMaxWidth(80.0f, true);
    }
}

// The last row opens the key shortcut screen.
void LoOptions::AddKeysButton()
{
    if (m_iRowCount >= kOptionRowCount || g_pHudTemplates == nullptr)
        return;
    GUIView* view = AddRowView(false);
    OptionRow& row = m_aRows[m_iRowCount++];
    // This kind has no option index. Its release is caught by name in OnGUIEvent before
    // OnOptionClicked is reached.
    row.kind = OptionRowKind::Button;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonTextScale(0.65f, 0.65f);
    style.SetTextButtonSize(kRowWidth - 24.0f, 20.0f);
    GUIButtonFrame* button = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kOptionsLayer), view,
                                                    kAnchorHorzCenter, kAnchorVertCenter,
                                                    HudText("HUD_OPTIONS_KEYS_DEFINE"), "KeysDefineButton", 0.0f,
                                                    0.0f);
    CentreButtonLabel(button);
    row.label = button != nullptr ? button->GetLabel() : nullptr;
    // Leaves the shared templates without the text button settings for whoever uses them next.
    style.Reset();
}

// Looks for the bare row name, such as Music, not for the ID of a button with its suffix. Returns
// the row's index in the list, or -1 when the current form of the screen does not list it.
int LoOptions::FindRow(const char* name) const
{
    for (int i = 0; i < m_iRowCount; ++i)
        if (std::strcmp(RowName(m_aRows[i]), name) == 0)
            return i;
    return -1;
}

// Sets every toggle from the game's current state, then greys or restores the sound sub-switches.
// It is also run after a sound switch is clicked, since the master affects how the others look.
void LoOptions::RefreshToggles()
{
    if (g_pGameManager == nullptr)
        return;
    GameManager& game = *g_pGameManager;
    for (int i = 0; i < m_iRowCount; ++i) {
        OptionRow& row = m_aRows[i];
        if (row.toggle == nullptr)
            continue;
        if (row.kind == OptionRowKind::ViewSwitch)
            row.toggle->SetToggleState(game.GetViewFlag(row.option));
        else if (row.kind == OptionRowKind::OnOff)
            row.toggle->SetToggleState(kGameOptions[row.option].isOn(game));
    }
    EnableSoundSwitches(game.IsSoundEffectsOn());
}

// Writes the labels and value texts of all value rows again, whichever of them changed.
void LoOptions::RefreshValues()
{
    if (g_pGameManager == nullptr)
        return;
    char key[128];
    for (int i = 0; i < m_iRowCount; ++i) {
        const OptionRow& row = m_aRows[i];
        if (row.kind != OptionRowKind::Value)
            continue;
        const GameOptionRow& def = kGameOptions[row.option];
        if (row.label != nullptr)
            row.label->SetText(HudText(def.label));
        if (row.value != nullptr) {
            // Values count from 0 but the text keys count from 1: distance value 0 is looked up as
            // HUD_OPTIONS_DISTANCE_1 and value 1 as HUD_OPTIONS_DISTANCE_2.
            std::snprintf(key, sizeof key, "%s_%d", def.label, def.get(*g_pGameManager) + 1);
            row.value->SetText(HudText(key));
        }
    }
}

// Greys or restores the rows marked After::Sound, which are Music, MessageSFX and ButtonSFX. It
// changes only their look and whether they can be used, not the stored settings.
void LoOptions::EnableSoundSwitches(bool on)
{
    for (int i = 0; i < m_iRowCount; ++i) {
        OptionRow& row = m_aRows[i];
        // The kind is tested first because IsSoundSub reads the option number as an index into
        // kGameOptions.
        if (row.kind != OptionRowKind::OnOff || !IsSoundSub(row.option))
            continue;
        if (row.toggle != nullptr)
            row.toggle->SetEnabled(on);
        // The label's text fades, not its view (whose colour is a back it never shows).
        if (row.label != nullptr)
            row.label->SetTextColorRGBA(kLabelText.r, kLabelText.g, kLabelText.b, on ? 1.0f : kGreyedAlpha);
    }
}

bool LoOptions::Update(float dt)
{
    HudLayout::Update(dt);
    // Checked on each update, so the list cannot be dragged while a text selector is open and can
    // be again once it has closed.
    if (m_pList != nullptr && g_pHudLayoutManager != nullptr)
        if (GUIContentView* content = m_pList->GetContentView())
            content->SetCanDrag(!g_pHudLayoutManager->IsTypeOpen(kLayoutTextSelector));
    // The result tells the caller whether this screen has closed.
    return IsClosed();
}

// Shared by the close button and the dim layer. The frame's animation and the front end's title
// are dealt with before CloseNow ends the screen.
void LoOptions::CloseFromFrontEnd()
{
    PlayRelease();
    if (m_pFrame != nullptr)
        m_pFrame->PlayObjectAnim("PopDialogCenterOut");
    if (g_pHudFrontend != nullptr)
        g_pHudFrontend->ResetTitle();
    CloseNow();
}

void LoOptions::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    if (eventType == kGUIEventPressed) {
        GUIContentView* content = m_pList != nullptr ? m_pList->GetContentView() : nullptr;
        // A press on the list's own background, not on a button in it, turns window input off
        // again, as Build did when the screen opened.
        if (object == content) {
            if (g_pHudLayoutManager != nullptr)
                g_pHudLayoutManager->DisableWindowInput();
            return;
        }
        // The buttons of a row are children of the row view, which is a child of the content. An
        // object two levels below the content therefore counts as a row button and makes the press
        // sound.
        if (object == m_pClose || (object->GetParent() != nullptr && object->GetParent()->GetParent() == content))
            PlayPress();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // In the game both pointers stand for widgets that form does not spawn; object is known not to
    // be null here, so a null m_pClose cannot match.
    if (object == m_pClose || (object == m_pDim && m_pDim != nullptr)) {
        CloseFromFrontEnd();
        return;
    }
    if (IsNamed(object, "KeysDefineButton")) {
        // The key screen stands where this one stood.
        PlayRelease();
        // This screen is closed first, and only then is the key screen created in its place.
        CloseNow();
        if (g_pHudLayoutManager != nullptr)
            g_pHudLayoutManager->Create(kLayoutKeyDefine, false);
        return;
    }
    OnOptionClicked(object);
}

// Finds the row whose button has the object's ID, applies the change and returns true. Returns
// false when no row matches or there is no game manager, and nothing is changed then.
bool LoOptions::OnOptionClicked(GUIObject* object)
{
    if (g_pGameManager == nullptr)
        return false;
    GameManager& game = *g_pGameManager;
    const std::string id = object->GetID();
    for (int i = 0; i < m_iRowCount; ++i) {
        OptionRow& row = m_aRows[i];
        const std::string name = RowName(row);
        // Headings have no name; without this skip, a suffix on its own would be compared with the
        // ID.
        if (name.empty())
            continue;
        if (row.kind == OptionRowKind::ViewSwitch && id == name) {
            PlayRelease();
            const bool on = !game.GetViewFlag(row.option);
            game.SetViewFlag(row.option, on);
            // The state is read back from the game, so the toggle shows what was stored and not
            // what was asked for.
            if (row.toggle != nullptr)
                row.toggle->SetToggleState(game.GetViewFlag(row.option));
            return true;
        }
        if (row.kind == OptionRowKind::Value && (id == name + kOptionDown || id == name + kOptionUp)) {
            PlayRelease();
            const GameOptionRow& def = kGameOptions[row.option];
            // Stepping down adds count - 1, which keeps the sum from going below zero before the
            // remainder is taken. Currency has 10 values: down from 0 gives (0 + 9) % 10 = 9, and
            // up from 9 gives (9 + 1) % 10 = 0.
            const int step = id == name + kOptionUp ? 1 : def.count - 1;
            def.set(game, (def.get(game) + step) % def.count);
            RefreshValues();
            // Currency and Distance are the rows marked this way. Other layouts show amounts in
            // these units, so they are refreshed and told of the change; Temperature is stored
            // without either step.
            if (def.after == After::Units) {
                if (g_pHudLayoutManager != nullptr)
                    g_pHudLayoutManager->RefreshClass(kLayoutClassInfo);
                if (g_pHudEventManager != nullptr)
                    g_pHudEventManager->PushLayoutEvent(kUnitsChangedEvent, "", "");
            }
            return true;
        }
        if (row.kind == OptionRowKind::OnOff && id == name + kOptionOnOff) {
            PlayRelease();
            const GameOptionRow& def = kGameOptions[row.option];
            switch (def.after) {
            case After::SoundMaster:
                def.setOn(game, !def.isOn(game));
                // All toggles are refreshed because the master also decides whether the three
                // sub-switches are enabled.
                RefreshToggles();
                break;
            // With the master on this is a plain flip. With it off the sub-switch counts as not
            // heard whatever its own state, so the value asked for is on.
            case After::Sound:
                // The sub-switch turns to the opposite of what is heard; the game
                // keeps it as it was while the master switch is off.
                def.setOn(game, !(def.isOn(game) && game.IsSoundEffectsOn()));
                RefreshToggles();
                break;
            case After::Tips:
                def.setOn(game, !def.isOn(game));
                // The hint index goes back to 0 whichever way the switch was turned.
                game.SetLoadingHintIndex(0);
                break;
            case After::Tutorial: {
                const bool was = def.isOn(game);
                def.setOn(game, !was);
                // The record of hints already seen is cleared only when hints go from off to on.
                // An open hint layout is refreshed in both directions, so that its own toggle
                // follows.
                if (!was)
                    game.ResetTutorialHintsSeen();
                if (g_pHudLayoutManager != nullptr)
                    if (HudLayout* hint = g_pHudLayoutManager->FindType(kLayoutTutorialHint))
                        hint->RefreshToggles();
                break;
            }
            case After::Cloud: {
                // The cloud manager switches the store; without one it says
                // so and stores the option as off again.
                const bool on = !def.isOn(game);
                // The option is stored before the cloud manager is called, because the manager may
                // set it back to off; storing it afterwards would overwrite that.
                def.setOn(game, on);
                if (g_pHudCloudManager != nullptr)
                    g_pHudCloudManager->SetCloudEnabled(on);
                break;
            }
            default:
                def.setOn(game, !def.isOn(game));
                break;
            }
            // Read back after all the follow-up steps, so a change that was undone, as the cloud
            // manager can do, shows as off.
            if (row.toggle != nullptr)
                row.toggle->SetToggleState(def.isOn(game));
            return true;
        }
    }
    return false;
}
