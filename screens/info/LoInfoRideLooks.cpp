// The ride window's colours and painting page and its measurements and
// design saving page.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIPellmarkView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoInfoRide.h"

namespace {
constexpr ScreenRgba kPale{1.0f, 0.95f, 0.9f, 1.0f};
constexpr float kWarningSeconds = 2.0f;
constexpr float kDrawingWidth = 48.0f;
constexpr float kDrawingHeight = 38.0f;

// The colour buttons: the track's three of the scheme shown, the train's three.
struct ColourButton {
    // The slot identifies the button in m_apSlots, and index picks its colour in ride.trackColours
    // when track is true or in ride.vehicleColours when it is not. ColourEvent turns prefix into
    // the selector's name with OwnName and sends the answer to setting.
    int slot;
    const char* name;
    const char* prefix;
    int setting;
    bool track;
    int index;
};
// BuildColours walks this table by position, 0 to 2 for the track and 3 to 5 for the train, so the
// order must stay as it is. The three slots of each group must also be consecutive, because
// ApplyPaintVisibility works out a train colour's index from its slot.
constexpr ColourButton kColourButtons[] = {
    {kSlotTrackColourFirst, kNameRideInfoMainColor, "InfoRideSchemeColour0", kRideSettingTrackColourMain, true, 0},
    {kSlotTrackColourFirst + 1, kNameRideInfoAdd1Color, "InfoRideSchemeColour1", kRideSettingTrackColourAdditional,
     true, 1},
    {kSlotTrackColourFirst + 2, kNameRideInfoSupportColor, "InfoRideSchemeColour2", kRideSettingTrackColourSupports,
     true, 2},
    {kSlotVehicleColourFirst, kNameRideInfoMainColor, "InfoRideVehicleColour0", kRideSettingVehicleColourMain, false, 0},
    {kSlotVehicleColourFirst + 1, kNameRideInfoAdd1Color, "InfoRideVehicleColour1",
     kRideSettingVehicleColourAdditional1, false, 1},
    {kSlotVehicleColourFirst + 2, kNameRideInfoAdd2Color, "InfoRideVehicleColour2",
     kRideSettingVehicleColourAdditional2, false, 2},
};
} // namespace

// The colours page's bars.
namespace {
// EventColours asserts that its bar table has this many entries, so a bar added there needs this
// number raised too.
constexpr int kColourBarCount = 5;
}

// ---- Colours and painting ----------------------------------------------------------------------

void LoInfoRide::BuildColours()
{
    // Lays the page out from top to bottom. h collects the page height for FinishPage and y is the
    // top of the next row, counted downwards as a negative number. Positions and heights are fixed
    // here from the feature bits and colours; RefreshColours later changes texts, looks and
    // visibility but moves nothing.
    if (g_pHudTemplates == nullptr || g_pGameManager == nullptr)
        return;
    // This call is handed m_Info itself, so it comes before the features and the preview view are
    // read from there. The time step of 0 fits a page that is only being built.
    g_pGameManager->UpdateRidePreview(&m_Info, 4, 0.0f);
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    const float a = kRideInfoWidth;
    const float c = a - 4.0f;
    // A drawing 48 wide placed at x 26 covers 2 to 50. A bar beside it starts at 52 and ends 2
    // short of the right edge, which leaves a - 54.
    const float narrow = a - 54.0f;
    const uint32_t features = m_Info.ride.features;
    const RideInfoPart& ride = m_Info.ride;
    GUIObject* content = m_apSlots[kWindowContent];
    float h = 0.0f;
    float y = -2.0f;
    // Moves h and y together. Changing one without the other would leave the page height out of
    // step with the rows placed on it.
    auto advance = [&h, &y](float k) {
        h += k;
        y -= k;
    };
    auto drawing = [&](int slot, int horzAnchor, float x, float top, int region) {
        auto* view = GUISimpleMiniView::Cast(SpawnScreenObject(kGUITypeSimpleMiniView, m_iLayer));
        if (view == nullptr)
            return;
        m_apSlots[slot] = view;
        view->SetParent(content);
        view->SetHorzAnchor(horzAnchor);
        view->SetVertAnchor(kAnchorTop);
        view->SetSize(kDrawingWidth, kDrawingHeight);
        view->SetPositionXY(x, top);
        view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        // The drawings on this page share one preview view, and the region number picks the part
        // each of them shows: 1 for the track or maze, 2 for the train, 3 for the entrance.
        view->SetDrawView(ride.previewView);
        view->SetRegion(region);
        view->FitImageById(true, false, 66.0f, 44.0f);
        view->SetActive(true);
    };
    // These two describe the space left for controls. Beside a drawing they start 50 further right
    // and use the narrow width; the train's rows further down set both again.
    float offset = 0.0f;
    float width = c;
    if ((features & 0x20000000u) != 0) {
        drawing(kSlotTrackDrawing, kAnchorLeft, 26.0f, -21.0f, 1);
        offset = 50.0f;
        width = narrow;
    }
    if ((features & kRideInfoFeatureTrackColours) != 0) {
        MakeListBar(kSlotSchemeBar, width, kAnchorLeft, offset + width / 2.0f + 2.0f, -10.0f,
                    kNameRideInfoMainColorScheme);
        // The style object is shared by all the builders, so settings of the previous control
        // would carry over to the next one without a reset.
        style.Reset();
        style.SetActionIconButtonStyle();
        const int paintImage = kRideInfoPictures.paint;
        style.SetIconButtonImages(paintImage, paintImage, paintImage, paintImage, 1, 2, 2, 2);
        // A toggle with the paint picture (the toggle builder would put its own looks on it).
        if (GUIButtonIcon* paint = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                          kAnchorRight, kAnchorTop, kNameRideInfoPaint, -14.0f, -30.0f)) {
            paint->SetCanToggle(true);
            // The button has to start on, because EventColours reads a release into off as the
            // start of painting. If it started off, the first release would turn it on and call
            // EndPaint, which returns at once when nothing is being painted.
            paint->SetToggleState(true);
            m_apSlots[kSlotPaint] = paint;
        }
        GUIText* hint = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -42.0f, 0.8f, kTextOnBody,
                                        kTextLeft, kTextTop);
        if (hint != nullptr) {
            hint->SetMaxWidth(c, true);
            hint->SetText(HudText("HUD_RIDE_SELECT_SECTIONS_RIDE"));
        }
        // Show works on the slot number, so the hint is stored before it is hidden. StartPaint
        // brings it up and EndPaint hides it again.
        m_apSlots[kSlotPaintHint] = hint;
        Show(kSlotPaintHint, false);
        // Same result as advance(18.0f) from the starting values: h goes from 0 to 18 and y from
        // -2 to -20.
        h = 18.0f;
        y = -20.0f;
    }
    style.Reset();
    style.SetColourButtonStyle();
    const bool maze = (features & kRideInfoFeatureMazeStyle) != 0;
    // With a maze the buttons go below the maze row instead of beside the track drawing. After the
    // scheme bar y is -20, the maze row takes 40 and brings it to -60, and the buttons' centres
    // lie 10 lower, at -70.
    const float trackX = maze ? 12.0f : offset + 12.0f;
    const float trackY = maze ? -70.0f : -30.0f;
    // All three track buttons are requested even when a colour is 255. RefreshColours hides the
    // ones the scheme does not use and can show them later without a rebuild.
    for (int i = 0; i < 3; ++i) {
        const ColourButton& button = kColourButtons[i];
        GUIButtonIcon* made =
            style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorLeft,
                                   kAnchorTop, button.name, trackX + 20.0f * static_cast<float>(i), trackY);
        if (made != nullptr) {
            made->SetCanToggle(true);
            made->SetHasToolTip(true);
        }
        m_apSlots[button.slot] = made;
    }
    if (maze) {
        drawing(kSlotMazeDrawing, kAnchorLeft, 26.0f, y - 19.0f, 1);
        MakeListBar(kSlotMazeBar, narrow, kAnchorLeft, narrow / 2.0f + 52.0f, y - 8.0f, nullptr);
        advance(40.0f);
    }
    // A colour of 255 means the ride has no such colour. If all three are 255 the row of buttons
    // is hidden, so it is given no height below.
    const bool anyTrackColour = ride.trackColours[0] != 255 || ride.trackColours[1] != 255 || ride.trackColours[2] != 255;
    if ((features & 0x20010000u) == 0x20000000u) {
        // The maze block has already advanced by 40 for its own row, so the height is not added a
        // second time.
        if (!maze)
            advance(40.0f);
    } else if ((features & kRideInfoFeatureTrackColours) != 0 && anyTrackColour) {
        advance(22.0f);
    }
    if ((features & kRideInfoFeatureEntranceStyle) != 0) {
        const bool picture = (features & 0x40000000u) != 0;
        const float barWidth = picture ? narrow : c;
        MakeListBar(kSlotEntranceBar, barWidth, kAnchorLeft, barWidth / 2.0f + 2.0f, y - 8.0f,
                    kNameRideInfoEntranceScheme);
        // With a picture the row takes 22 + 18 = 40, enough for the 38 high drawing at the right.
        // Without one the bar alone takes 18.
        if (picture) {
            drawing(kSlotEntranceDrawing, kAnchorRight, -28.0f, y - 19.0f, 3);
            advance(22.0f);
        }
        advance(18.0f);
    }
    // The train's rows start at the left edge again, whatever the track drawing had set.
    offset = 0.0f;
    width = c;
    if ((features & 0x80000000u) != 0) {
        drawing(kSlotVehicleDrawing, kAnchorLeft, 26.0f, y - 19.0f, 2);
        offset = 50.0f;
        width = narrow;
    }
    if ((features & kRideInfoFeatureVehicleColourMethod) != 0) {
        MakeListBar(kSlotColourMethodBar, width, kAnchorLeft, offset + width / 2.0f + 2.0f, y - 8.0f,
                    kNameRideInfoVehicleColor);
        advance(18.0f);
    }
    style.Reset();
    style.SetColourButtonStyle();
    float t = 0.0f;
    for (int i = 3; i < 6; ++i) {
        const ColourButton& button = kColourButtons[i];
        // If the train has no main colour its button is left out, so t does not move and the
        // others close up to the left. The second and third buttons are made even for 255 and keep
        // their place, so t ends at 40 or 60.
        if (i == 3 && ride.vehicleColours[0] == 255)
            continue;
        GUIButtonIcon* made = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                     kAnchorLeft, kAnchorTop, button.name, offset + 12.0f + t,
                                                     y - 10.0f);
        if (made != nullptr) {
            made->SetCanToggle(true);
            made->SetHasToolTip(true);
        }
        m_apSlots[button.slot] = made;
        t += 20.0f;
    }
    if ((features & kRideInfoFeatureVehicleChoice) != 0) {
        // The vehicle bar fills what the colour buttons leave over. With t at 60 and the full
        // width a - 4 it is a - 66 wide and covers 64 to a - 2, so its right end lines up with the
        // bars above.
        const float choice = width - t - 2.0f;
        MakeListBar(kSlotVehicleBar, choice, kAnchorLeft, offset + t + choice / 2.0f + 4.0f, y - 8.0f, nullptr);
    }
    const bool anyVehicleColour =
        ride.vehicleColours[0] != 255 || ride.vehicleColours[1] != 255 || ride.vehicleColours[2] != 255;
    // Only h grows here, as no row follows that would need y. A drawing without a method bar needs
    // its full 40; with the bar, the 18 added above and the 22 for the colour buttons make the
    // same 40.
    if ((features & 0x80000000u) != 0 && (features & kRideInfoFeatureVehicleColourMethod) == 0)
        h += 40.0f;
    else if (anyVehicleColour)
        h += 22.0f;
    FinishPage(h + 2.0f);
}

// Brings the controls made by BuildColours in line with m_Info. The scheme and vehicle bars take
// their text from the list SelectorList builds, while the other three pair a field of the ride
// with a fixed table of texts.
void LoInfoRide::RefreshColours()
{
    const RideInfoPart& ride = m_Info.ride;
    HudSelectorList schemes;
    SelectorList(ListControl{kSlotSchemeBar, "", nullptr, nullptr, kRideSettingTrackScheme, false}, &schemes);
    if (GUIButton* bar = RideInfoButton(m_apSlots[kSlotSchemeBar])) {
        // The selected entry is used directly as an index, so SelectorList has to leave selected
        // pointing at a filled entry.
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->SetBarButtonText(bar, schemes.entries[schemes.selected].text);
        bar->SetEnabled((ride.features & kRideInfoFeatureTrackColours) != 0);
    }
    RefreshListBar(kSlotEntranceBar, ride.entranceStyles, &kRideEntranceTexts);
    RefreshListBar(kSlotMazeBar, ride.mazeStyles, &kRideMazeTexts);
    RefreshListBar(kSlotColourMethodBar, ride.vehicleColourMethods, &kRideColourMethodTexts);
    if (GUIButton* bar = RideInfoButton(m_apSlots[kSlotVehicleBar])) {
        HudSelectorList trains;
        SelectorList(ListControl{kSlotVehicleBar, "", nullptr, nullptr, kRideSettingVehicle, false}, &trains);
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->SetBarButtonText(bar, trains.entries[trains.selected].text);
        bar->SetEnabled((ride.features & kRideInfoFeatureVehicleChoice) != 0);
    }
    static constexpr float kText[4] = {0.75f, 0.7f, 0.65f, 1.0f};
    static constexpr float kDownBack[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    DataTexture* sheet = ScreenSet(kHudSetUI);
    for (const ColourButton& button : kColourButtons) {
        auto* icon = GUIButtonIcon::Cast(m_apSlots[button.slot]);
        if (icon == nullptr)
            continue;
        const uint8_t colour = button.track ? ride.trackColours[button.index] : ride.vehicleColours[button.index];
        // An unused colour hides its button but does not remove it, so switching to a scheme that
        // has the colour can show it again on the next refresh.
        if (colour == 255) {
            icon->SetToggleState(false);
            Show(button.slot, false);
            continue;
        }
        Show(button.slot, true);
        // The colour buttons can toggle, so a press may have left this one off. Each refresh puts
        // it back to its resting state.
        icon->SetToggleState(true);
        float tint[4];
        GetRemapColourRgba(colour, tint);
        // The button's picture is tinted with the colour it stands for, and the alpha is forced to
        // 1 so that the lookup cannot make it see-through.
        tint[3] = 1.0f;
        icon->SetStateLook(kButtonNormal, sheet, 204, false, tint, kText, nullptr, sheet, 1, false, kText);
        icon->SetStateLook(kButtonOff, sheet, 204, false, tint, kText, nullptr, sheet, 124, false, kText);
        icon->SetStateLook(kButtonDisabled, sheet, 204, false, tint, kText, nullptr, sheet, 124, false, kText);
        icon->SetStateLook(kButtonDown, sheet, 204, false, tint, kText, nullptr, sheet, 2, false, kDownBack);
        icon->SetTagValue(colour);
        icon->ShowState(kButtonNormal);
    }
    // Has to come after the loop, which shows every train colour in use again. Without this call a
    // refresh during painting would bring those buttons back.
    ApplyPaintVisibility();
}

// While painting, the rows below the track's are hidden.
void LoInfoRide::ApplyPaintVisibility()
{
    // Relies on the slot numbers: everything from the entrance bar to the vehicle drawing is
    // treated as one run. A new slot placed inside that range is hidden during painting as well.
    for (int slot = kSlotEntranceBar; slot <= kSlotVehicleDrawing; ++slot) {
        GUIObject* object = m_apSlots[slot];
        if (object == nullptr)
            continue;
        // When painting ends, a train colour button comes back only if its colour is not 255.
        // Showing the whole range would reveal buttons RefreshColours had hidden.
        if (m_bPainting)
            Show(slot, false);
        else if (slot < kSlotVehicleColourFirst || slot > kSlotVehicleColourFirst + 2 ||
                 m_Info.ride.vehicleColours[slot - kSlotVehicleColourFirst] != 255)
            Show(slot, true);
    }
}

// Keeps the preview moving on every update, painting or not. The cursor part runs only while
// painting with a pointer.
void LoInfoRide::UpdateColours(float dt)
{
    if (g_pGameManager != nullptr)
        g_pGameManager->UpdateRidePreview(&m_Info, 4, dt);
    if (!m_bPainting || g_pHudManager == nullptr || !HudPointerInterface() || g_pEngine == nullptr)
        return;
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    // The paint cursor is set only while the pointer is off the layouts; over a window the cursor
    // is left alone.
    if (layouts != nullptr && !layouts->IsPointOverLayout(pointer))
        g_pHudManager->SetCursor(21);
}

// The event is pushed last, so whoever handles it finds m_bPainting set and the page already in
// its painting look.
void LoInfoRide::StartPaint()
{
    m_bPainting = true;
    Show(kSlotPaintHint, true);
    ApplyPaintVisibility();
    char name[48];
    OwnName(name, sizeof name, "InfoRidePaintOn");
    if (g_pHudEventManager != nullptr)
        g_pHudEventManager->PushLayoutEvent(7, name, "");
}

// Can be called at any time, since it returns at once when nothing is being painted. With refresh
// false it changes just the flags and visibility and leaves the rest of the page as it is.
void LoInfoRide::EndPaint(bool refresh)
{
    if (!m_bPainting)
        return;
    m_bPainting = false;
    m_bPaintTap = false;
    Show(kSlotPaintHint, false);
    ApplyPaintVisibility();
    if (refresh)
        RefreshPage();
}

// The piece under the point is picked for this ride together with the colour scheme now chosen on
// the page, so changing the scheme bar changes what the next pick uses.
void LoInfoRide::PaintAt(const Vector2& point)
{
    if (g_pGameManager != nullptr)
        g_pGameManager->PickTrackPiece(0, point.x, point.y, m_Info.ride.rideIndex, m_Info.ride.trackScheme);
}

// Finds the table entry by slot, as ColourControl carries no index. The result is the value the
// selector opens with, and a slot that is not in the table gives 0.
int LoInfoRide::CurrentColour(const ColourControl& control) const
{
    for (const ColourButton& button : kColourButtons)
        if (button.slot == control.slot)
            return button.track ? m_Info.ride.trackColours[button.index] : m_Info.ride.vehicleColours[button.index];
    return 0;
}

// The colour buttons and their selectors' answers; true when the event was theirs.
bool LoInfoRide::ColourEvent(GUIObject* object, int eventType)
{
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (layouts == nullptr)
        return false;
    char name[64];
    const bool pointer = HudPointerInterface();
    for (const ColourButton& button : kColourButtons) {
        // The same name is built when the selector is opened and when its answer is read further
        // down. If the two differed, the answer could not be matched to its button.
        OwnName(name, sizeof name, button.prefix);
        const ColourControl control{button.slot, button.prefix, button.setting, button.track};
        if (object == m_apSlots[button.slot]) {
            if (eventType == kGUIEventPressed) {
                g_pHudManager->PlayButtonPressSound();
                // With a pointer the selector lives as long as the button is held: the press opens
                // it and the release closes it. Without a pointer the release opens it and it
                // stays open for a choice.
                if (pointer) {
                    m_iHeldColour = button.slot;
                    layouts->OpenColourSelector(object, name, CurrentColour(control), 1);
                }
            } else if (eventType == kGUIEventReleased) {
                g_pHudManager->PlayButtonReleaseSound();
                if (pointer)
                    layouts->CloseColourSelector();
                else
                    layouts->OpenColourSelector(object, name, CurrentColour(control), 0);
            }
            return true;
        }
        if (eventType != kGUIEventReleased)
            continue;
        // -1 means the object does not belong to this button's selector, so the next button is
        // tried. Any other negative value counts as an answer without a colour: nothing is
        // changed, but the page is refreshed and the event is used up.
        const int colour = HudLayoutManager::GetColourSelectorIndex(object, name);
        if (colour == -1)
            continue;
        if (colour >= 0)
            Change(button.setting, colour);
        RefreshPage();
        return true;
    }
    return false;
}

void LoInfoRide::EventColours(GUIObject* object, int eventType)
{
    // The scheme and vehicle rows have null for the field and the texts, matching RefreshColours,
    // where those two lists also come from SelectorList and not from a fixed table.
    static const ListControl kBars[] = {
        {kSlotSchemeBar, "InfoRideColoursSchemeName", nullptr, nullptr, kRideSettingTrackScheme, false},
        {kSlotEntranceBar, "InfoRideColoursEntranceStyle", &RideInfoPart::entranceStyles, &kRideEntranceTexts,
         kRideSettingEntranceStyle, false},
        {kSlotMazeBar, "InfoRideColoursMazeStyle", &RideInfoPart::mazeStyles, &kRideMazeTexts,
         kRideSettingMazeStyle, false},
        {kSlotColourMethodBar, "InfoRideColoursSchemeVehicleMethod", &RideInfoPart::vehicleColourMethods,
         &kRideColourMethodTexts, kRideSettingVehicleColourMethod, true},
        {kSlotVehicleBar, "InfoRideColoursSchemeVehicleChoice", nullptr, nullptr, kRideSettingVehicle, false},
    };
    static_assert(std::size(kBars) == kColourBarCount);
    // The order is bars, colour buttons, paint button, and last the answers of the bars'
    // selectors. Each step returns once the event was its own, so one event is not handled twice.
    if (PressListBar(object, eventType, kBars, kColourBarCount))
        return;
    if (ColourEvent(object, eventType))
        return;
    // On a ride without track colours no paint button is made and its slot can be null. The null
    // check keeps an event without an object from being taken for that button.
    if (object == m_apSlots[kSlotPaint] && object != nullptr) {
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
        } else if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            const GUIButton* paint = RideInfoButton(object);
            // The toggle is on while the button rests: released into off, painting starts.
            if (paint != nullptr && paint->GetToggleState())
                EndPaint(true);
            else
                StartPaint();
        }
        return;
    }
    if (eventType == kGUIEventReleased)
        AnswerSelector(object, kBars, kColourBarCount);
}

// ---- Measurements and design saving ---------------------------------------------------------------

void LoInfoRide::BuildRatings()
{
    // Builds one of two layouts, a row per figure the ride has or a single line saying there are
    // no results, and collects the page height in b. Texts and visibility are filled in by
    // RefreshRatings and UpdateRatings before FinishPage.
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    m_vSize.x = kRideInfoWidth;
    m_iSceneryCount = 0;
    style.Reset();
    const RideInfoPart& ride = m_Info.ride;
    m_bTestResults = (ride.features & kRideInfoFeatureTestResults) != 0;
    const float a = kRideInfoWidth;
    const float e = a - 8.0f;
    GUIObject* content = m_apSlots[kWindowContent];
    if (ride.brand != 0) {
        if (auto* logo = GUIPellmarkView::Cast(SpawnScreenObject(kGUITypePellmarkView, m_iLayer))) {
            m_apSlots[kSlotBrandLogo] = logo;
            logo->SetParent(content);
            logo->SetHorzAnchor(kAnchorRight);
            logo->SetVertAnchor(kAnchorTop);
            logo->SetSize(25.0f, 35.0f);
            logo->SetPositionXY(-16.5f, -21.5f);
            logo->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
            logo->SetCanCollide(false);
            logo->SetActive(true);
        }
    }
    float b = 0.0f;
    bool onlyRatings = false;
    if (m_bTestResults) {
        b = 5.0f;
        float y = -9.0f;
        int made = 0;
        int ratings = 0;
        for (const RideFigureRow& row : kRideFigures) {
            if ((ride.features & row.features) == 0)
                continue;
            // Works because excitement, intensity and nausea have the lowest figure numbers. The
            // other rows sit 5 lower, which leaves a gap after the ratings: three ratings at -9,
            // -19 and -29 are followed by a row at -44.
            const bool rating = row.figure <= kFigureNausea;
            MakeLabelValue(row.slot, row.labelKey, 4.0f, rating ? y : y - 5.0f, e);
            y -= 10.0f;
            b += 10.0f;
            ++made;
            ratings += rating ? 1 : 0;
        }
        // With nothing but the three ratings the gap is not used, so the page is made 2 shorter: 5
        // + 30 - 2 + 8 = 41. One more row gives 5 + 40 + 8 = 53.
        onlyRatings = made == 3 && ratings == 3;
    } else {
        GUIText* none = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -9.0f, 0.65f, kPale,
                                        kTextLeft, kTextVertCenter);
        // The logo at the right edge is 25 wide, so the text wraps 31 earlier when there is one.
        // The height of 35 set below matches the logo's.
        if (none != nullptr)
            none->SetMaxWidth(ride.brand != 0 ? e - 31.0f : e, true);
        m_apSlots[kSlotNoResults] = none;
        b = ride.brand != 0 ? 35.0f : 10.0f;
    }
    // The button is made whenever saving is offered, and UpdateRatings then shows it only while
    // saving is possible. Its height is added below under the second condition, so a hidden button
    // leaves no empty strip when the page is built.
    if (ride.designSaveOffered != 0) {
        style.Reset();
        style.SetTextButtonStyle();
        style.SetTextButtonSize(a / 2.0f - 4.0f, 20.0f);
        GUIButtonFrame* save = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), content,
                                                      kAnchorRight, kAnchorBottom,
                                                      HudText("HUD_RIDE_SAVE_WITH_SCENERY"),
                                                      kNameRideInfoSaveRideDesign, -a / 4.0f - 2.0f, 14.0f);
        CentreButtonLabel(save);
        m_apSlots[kSlotSaveDesign] = save;
    }
    if ((ride.designSaveOffered != 0 || ride.designKind != 0) && ride.designSavePossible != 0)
        b += 24.0f;
    RefreshRatings();
    UpdateRatings(0.0f);
    FinishPage((onlyRatings ? b - 2.0f : b) + 8.0f);
}

// Writes the values into the texts made by BuildRatings. A value's text sits in the slot after its
// label, hence row.slot + 1, and figures without a row are passed over because their text is null.
void LoInfoRide::RefreshRatings()
{
    const RideInfoPart& ride = m_Info.ride;
    if ((ride.features & kRideInfoFeatureTestResults) == 0) {
        SetValue(kSlotNoResults, HudText("HUD_RIDE_NO_TEST_RESULTS_YET"));
        return;
    }
    SetValue(kSlotNoResults, "");
    // Twice the usual size, as one line may hold a number with its level in brackets or the joined
    // figures of up to four stations.
    char text[kHudTextBufferSize * 2];
    char part[kHudTextBufferSize];
    char level[kHudTextBufferSize];
    for (const RideFigureRow& row : kRideFigures) {
        GUIText* value = TextAt(row.slot + 1);
        if (value == nullptr)
            continue;
        int32_t hundredths = 0;
        text[0] = '\0';
        switch (row.figure) {
        case kFigureExcitement:
        case kFigureIntensity:
        case kFigureNausea: {
            const int32_t rating = row.figure == kFigureExcitement  ? ride.excitement
                                   : row.figure == kFigureIntensity ? ride.intensity
                                                                    : ride.nausea;
            hundredths = rating;
            // -1 stands for a rating that is not there yet, so it must be caught before the
            // division and the number format.
            if (rating == -1) {
                std::snprintf(text, sizeof text, "%s", HudText("HUD_RIDE_NOT_YET_AVAILABLE"));
            } else {
                // The level goes up one step per 256 and stops at 5. A rating of 700 shows 7.00
                // with level 2, and from 1280, shown as 12.80, the level stays at 5.
                GetRatingText(level, sizeof level, std::min(rating / 256, 5));
                std::snprintf(text, sizeof text, "%.2f (%s)", static_cast<double>(rating) / 100.0, level);
            }
            break;
        }
        case kFigureGolfHoles: std::snprintf(text, sizeof text, "%d", ride.golfHoles); break;
        case kFigureDrops: std::snprintf(text, sizeof text, "%d", ride.dropCount); break;
        case kFigureInversions: std::snprintf(text, sizeof text, "%d", ride.inversionCount); break;
        case kFigureValue: FormatMoney(text, sizeof text, ride.assessedValue); break;
        case kFigureMaxSpeed: FormatSpeed(text, sizeof text, ride.maxSpeed); break;
        case kFigureAverageSpeed: FormatSpeed(text, sizeof text, ride.averageSpeed); break;
        case kFigureRideTime:
        case kFigureRideLength: {
            // The first station's figure, then "/" and each further station's that is not 0.
            const uint16_t* figures = row.figure == kFigureRideTime ? ride.rideTime : ride.rideLength;
            // Figures of 90, 0, 75 and 0 give the first and third joined by a slash. The first
            // station is handled even at 0, where it adds an empty part.
            for (int station = 0; station < 4; ++station) {
                if (station > 0 && figures[station] == 0)
                    continue;
                if (figures[station] != 0) {
                    if (row.figure == kFigureRideTime)
                        FormatDuration(part, sizeof part, figures[station]);
                    else
                        FormatDistance(part, sizeof part, figures[station]);
                } else {
                    part[0] = '\0';
                }
                // Each part is written at the current end of text with only the remaining room as
                // its limit, so a line that is too long is cut off and still ends properly.
                const size_t used = std::strlen(text);
                std::snprintf(text + used, sizeof text - used, "%s%s", station > 0 ? "/" : "", part);
            }
            break;
        }
        case kFigurePositiveG: hundredths = ride.maxPositiveVerticalG; FormatGForce(text, sizeof text, hundredths); break;
        case kFigureNegativeG: hundredths = ride.maxNegativeVerticalG; FormatGForce(text, sizeof text, hundredths); break;
        case kFigureLateralG: hundredths = ride.maxLateralG; FormatGForce(text, sizeof text, hundredths); break;
        case kFigureAirTime: FormatSeconds(text, sizeof text, ride.airTime); break;
        case kFigureHighestDrop: FormatDistanceFloat(text, sizeof text, ride.highestDrop); break;
        default: break;
        }
        value->SetText(text);
        if (row.figure == kFigureIntensity || row.figure == kFigurePositiveG || row.figure == kFigureNegativeG ||
            row.figure == kFigureLateralG) {
            // Both colours are set explicitly, because the text object is reused and a figure that
            // is no longer alarming has to lose its warning colour.
            if (RideFigureIsAlarming(row.figure, hundredths))
                value->SetTextColor(kNegativeOnBody.Data());
            else
                value->SetTextColor(kFigureOnBody.Data());
        }
    }
}

// Serves both the results and the scenery selection. The two buttons are made by different
// builders, so each slot is checked before its button is shown or hidden.
void LoInfoRide::UpdateRatings(float /*dt*/)
{
    if (m_apSlots[kSlotSaveDesign] != nullptr)
        Show(kSlotSaveDesign, m_Info.ride.designSavePossible != 0);
    if (m_apSlots[kSlotResetSelection] != nullptr)
        Show(kSlotResetSelection, m_iSceneryCount > 0);
}

// The old controls are cleared first because BuildPage makes a new set for the same slots.
void LoInfoRide::RebuildRatings()
{
    ClearPage();
    BuildPage();
}

// Expects the page to be cleared already, as StartDesignSave does. Two buttons fit side by side:
// each is a / 2 - 4 wide and centred half its width from the middle, which leaves 4 at either
// edge.
void LoInfoRide::BuildScenerySelection()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    const float a = kRideInfoWidth;
    const float half = a / 2.0f - 4.0f;
    GUIObject* content = m_apSlots[kWindowContent];
    GUIText* text = SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, -4.0f, 0.65f, kPale,
                                    kTextHorzCenter, kTextTop);
    if (text != nullptr) {
        text->SetMaxWidth(a - 4.0f, true);
        text->SetMaxHeight(24.0f, true);
        text->SetText(HudText("HUD_RIDE_CHOOSE_ITEMS_OF_SCENERY"));
    }
    m_apSlots[kSlotSceneryText] = text;
    // If the text could not be made, everything moves up by 24 and the window is 24 lower. With it
    // the lower buttons end at -28 - 32 - 10 = -70, which leaves 4 in a height of 74.
    const float y0 = text != nullptr ? -28.0f : -4.0f;
    const float height = text != nullptr ? 74.0f : 50.0f;
    struct SceneryButton {
        int slot;
        const char* key;
        float x;
        float y;
        bool build;
    };
    // The key gives the button its label through HudText and is also passed as its name.
    const SceneryButton kButtons[] = {
        {kSlotSelectNearby, "HUD_RIDE_SELECT_NEARBY_SCENERY", -half / 2.0f, y0 - 10.0f, false},
        {kSlotResetSelection, "HUD_RIDE_RESET_SELECTION", half / 2.0f, y0 - 10.0f, false},
        {kSlotCancelSelection, "HUD_CANCEL", -half / 2.0f, y0 - 32.0f, false},
        {kSlotSaveSelection, "HUD_RIDE_SAVE_DESIGN", half / 2.0f, y0 - 32.0f, true},
    };
    for (const SceneryButton& button : kButtons) {
        style.Reset();
        style.SetTextButtonStyle();
        if (button.build)
            style.SetBuildButtonStyle();
        style.SetTextButtonSize(half, 20.0f);
        GUIButtonFrame* made = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), content,
                                                      kAnchorHorzCenter, kAnchorTop, HudText(button.key),
                                                      button.key, button.x, button.y);
        CentreButtonLabel(made);
        m_apSlots[button.slot] = made;
    }
    // The size is set here directly and not through FinishPage. UpdateRatings then hides the reset
    // button if nothing is selected.
    m_vSize = {a, height};
    style.ResizeWindowHeight(m_Parts, height);
    UpdateRatings(0.0f);
}

// Swaps the results for the scenery selection. The checks come before ClearPage, so a refused
// start leaves the page as it was.
void LoInfoRide::StartDesignSave()
{
    HudManager& hud = *g_pHudManager;
    hud.PlayButtonReleaseSound();
    if (g_pGameManager == nullptr || g_pGameManager->IsToolActive(kToolDesignSelection))
        return;
    m_bSceneryWithScenery = true;
    if (m_Info.ride.brand != 0) {
        hud.ShowWarning(HudText("HUD_RIDE_PELLMARK_RIDE_CANT_SAVE"), kWarningSeconds);
        return;
    }
    g_pGameManager->SetTrackDesignRide(m_Info.ride.rideIndex);
    ClearPage();
    // A selection that is still active is not begun again; just its buttons are rebuilt. That can
    // happen because saving a selection in EventRatings does not end it.
    if (!m_bSceneryActive) {
        g_pGameManager->BeginDesignSelection(m_Info.ride.rideIndex);
        m_iSceneryCount = g_pGameManager->GetDesignObjectCount();
    }
    m_bSceneryActive = true;
    BuildScenerySelection();
}

// Does nothing when no selection is running. The flag is cleared before the tool is ended, so a
// call that leads back here returns at once.
void LoInfoRide::EndScenerySelection()
{
    if (!m_bSceneryActive)
        return;
    m_bSceneryActive = false;
    m_iSceneryCount = 0;
    if (g_pGameManager != nullptr)
        g_pGameManager->EndSelectionTool();
}

void LoInfoRide::EventRatings(GUIObject* object, int eventType)
{
    HudManager& hud = *g_pHudManager;
    // Covers the buttons of both layouts, as both send their events here.
    const int slots[] = {kSlotSaveDesign, kSlotSelectNearby, kSlotResetSelection, kSlotSaveSelection,
                         kSlotCancelSelection};
    int slot = -1;
    for (int candidate : slots)
        if (object == m_apSlots[candidate])
            slot = candidate;
    if (slot < 0)
        return;
    if (eventType == kGUIEventPressed) {
        hud.PlayButtonPressSound();
        return;
    }
    // Actions happen on release; the press has only made its sound. The release sound is played in
    // each case, and for the save button in StartDesignSave, so it must not be added here as well.
    if (eventType != kGUIEventReleased || g_pGameManager == nullptr)
        return;
    switch (slot) {
    case kSlotSaveDesign: StartDesignSave(); return;
    case kSlotSelectNearby:
        hud.PlayButtonReleaseSound();
        g_pGameManager->ToggleDesignSceneryAll();
        // The count is read back from the game after the change and not worked out here.
        // UpdateRatings uses it to show the reset button only while something is selected.
        m_iSceneryCount = g_pGameManager->GetDesignObjectCount();
        UpdateRatings(0.0f);
        return;
    case kSlotResetSelection:
        hud.PlayButtonReleaseSound();
        g_pGameManager->ClearDesignScenery(0);
        m_iSceneryCount = g_pGameManager->GetDesignObjectCount();
        UpdateRatings(0.0f);
        return;
    case kSlotCancelSelection:
        hud.PlayButtonReleaseSound();
        // The selection ends before the rebuild, so BuildPage runs with m_bSceneryActive already
        // false and the count at 0.
        EndScenerySelection();
        RebuildRatings();
        return;
    case kSlotSaveSelection:
        hud.PlayButtonReleaseSound();
        // The brand is tested here as well as in StartDesignSave, so neither way to a saved design
        // skips the rule.
        if (m_Info.ride.brand != 0) {
            hud.ShowWarning(HudText("HUD_RIDE_PELLMARK_RIDE_CANT_SAVE"), kWarningSeconds);
            return;
        }
        g_pGameManager->SetTrackDesignRide(m_Info.ride.rideIndex);
        // The selection stays active while the save screen opens; cancelling it is what calls
        // EndScenerySelection here. The flag was set to true in StartDesignSave, so the scenery
        // goes along as 1.
        hud.OpenSaveTrack(m_bSceneryWithScenery ? 1 : 0);
        return;
    default: return;
    }
}
