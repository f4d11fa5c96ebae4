// The person trail overlay.
//
// Sections: looks; life and objects; the per-frame step; selection.
#include "hud/huds/HudPersonTrails.h"

#include <algorithm>
#include <cmath>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/GameObjectBeam.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUITrailView.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"

namespace {
// Draws the trail of one person over the map: markers and labels at the stops, lines between
// neighbours and a head line to the person. StartTrail begins a trail; Draw refreshes it each
// frame, rebuilds the points if it changed, then places the points and after them the head, whose
// line starts at the newest point's screen position. GUI objects are made when first needed,
// hidden by StopTrail and destroyed by Clear. Draw and the selection methods share m_iSelected: -1
// is no selection, a stop's slot selects that stop, and one past the newest stop stands for the
// person.
constexpr int kMarkerLayer = 1;                  // GUI layer of the markers, below the floating texts
constexpr int kLineLayer = 1;                    // draw layer of the lines
constexpr int kSelectedLineLayer = 2;            // the lines at the selected point, above the others
constexpr float kLineWidth = 3.0f;               // GUI units
constexpr float kHidden = -1024.0f;              // a hidden line has both ends here
constexpr float kMarkerMargin = 6.0f;            // the marker's frame around its icon, GUI units
constexpr float kLabelExtraWidth = 28.0f;
constexpr float kLabelHeight = 24.0f;
constexpr float kLabelCharSize = 0.6f;
constexpr float kHeadGap = 16.0f;                // the head line stops this short of the person, times the factor
constexpr float kPersonMarkerWithStops = 49.0f;
constexpr float kPersonMarkerAlone = 51.0f;
constexpr int kPersonMarkerImage = 273;
constexpr float kCloseZoomDivisor = 30.0f;

constexpr float kBackground[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kBackgroundPressed[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float kClear[4] = {0.0f, 0.0f, 0.0f, 0.0f};

struct IconRow {
    int kind;
    int image;
    float width, height, offset;
};
// Kinds 8, 9 and 10 share the image and differ by their tint.
constexpr IconRow kIconRows[] = {
    {1, 47, 30.0f, 25.0f, 2.0f},  {2, 263, 20.0f, 20.0f, 0.0f}, {3, 262, 20.0f, 20.0f, 0.0f},
    {4, 50, 20.0f, 20.0f, 0.0f},  {5, 38, 24.0f, 24.0f, 1.0f},  {6, 264, 20.0f, 20.0f, 0.0f},
    {8, 261, 20.0f, 20.0f, 0.0f}, {9, 261, 20.0f, 20.0f, 0.0f}, {10, 261, 20.0f, 20.0f, 0.0f},
};
// The look of a kind without a row above, 7 for example.
constexpr IconRow kOtherIcon = {0, 22, 20.0f, 20.0f, 0.0f};

struct TintRow {
    int kind;
    float tint[4];
};
constexpr TintRow kTints[] = {
    {8, {0.0f, 1.0f, 0.0f, 1.0f}},   // green
    {9, {1.0f, 0.0f, 0.0f, 1.0f}},   // red
    {10, {1.0f, 1.0f, 0.0f, 1.0f}},  // yellow
};
constexpr float kIconTint[4] = {0.75f, 0.7f, 0.65f, 1.0f};
constexpr float kIconTintPressed[4] = {0.55f, 0.5f, 0.45f, 1.0f};

DataTexture* Sheet(int set)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetResourceSet(set) : nullptr;
}

bool IsStop(uint8_t event)
{
    // Codes 0 and 1 are no stops either, yet Rebuild still counts an entry with 0 but not one with
    // 1.
    return event != 0 && event != 1 && event != kTrailEventNone;
}

// Beams go back through DestroyObject, GUI objects through DestroyGUIObject; for a beam pointer,
// overload resolution prefers this plain function to the template below. Both set the caller's
// pointer to null even without an engine, so the object can be made anew later.
void Destroy(GameObjectBeam*& beam)
{
    if (beam != nullptr && g_pEngine != nullptr)
        g_pEngine->DestroyObject(beam);
    beam = nullptr;
}

template <typename T> void Destroy(T*& object)
{
    if (object != nullptr && g_pEngine != nullptr)
        g_pEngine->DestroyGUIObject(object);
    object = nullptr;
}

GameObjectBeam* MakeLine()
{
    GameObjectBeam* beam = g_pEngine != nullptr ? g_pEngine->CreateBeam(kListKindWorld, Sheet(kHudSetBeams), kLineLayer)
                                                : nullptr;
    if (beam != nullptr) {
        beam->SetWidth(kLineWidth * HudGUIScale() / 2.0f);
        beam->SetColourRGBA(1.0f, 1.0f, 1.0f, 1.0f);
        beam->SetStartPoint(Vector3{kHidden, kHidden, 0.0f});
        beam->SetEndPoint(Vector3{kHidden, kHidden, 0.0f});
    }
    return beam;
}

void SetLine(GameObjectBeam* beam, const Vector2& from, const Vector2& to)
{
    if (beam == nullptr)
        return;
    beam->SetStartPoint(Vector3{from.x, from.y, 0.0f});
    beam->SetEndPoint(Vector3{to.x, to.y, 0.0f});
}

void HideLine(GameObjectBeam* beam)
{
    SetLine(beam, Vector2{kHidden, kHidden}, Vector2{kHidden, kHidden});
}

void MoveLine(GameObjectBeam* beam, int layer)
{
    if (beam != nullptr && g_pEngine != nullptr)
        g_pEngine->MoveObjectToLayer(beam, layer);
}

} // namespace

// Looks ------------------------------------------------------------------------------------------

TrailIconLook TrailIconLookFor(int iconKind)
{
    IconRow row = kOtherIcon;
    for (const IconRow& candidate : kIconRows)
        if (candidate.kind == iconKind)
            row = candidate;
    TrailIconLook look{row.image, row.width, row.height, row.offset, {}, {}};
    const float* tint = kIconTint;
    const float* pressed = kIconTintPressed;
    // The pressed pointer may refer to this array when the look is copied below, so the array has
    // to outlive the loop. Kind 8 with the tint (0, 1, 0, 1) gets (0, 0.5, 0, 1) when pressed: the
    // colour is halved and the alpha stays.
    float half[4] = {};
    for (const TintRow& t : kTints)
        if (t.kind == iconKind) {
            tint = t.tint;
            for (int i = 0; i < 3; ++i)
                half[i] = t.tint[i] * 0.5f;
            half[3] = t.tint[3];
            pressed = half;
        }
    for (int i = 0; i < 4; ++i) {
        look.tint[i] = tint[i];
        look.pressedTint[i] = pressed[i];
    }
    return look;
}

// Life and objects ------------------------------------------------------------------------------

HudPersonTrails::~HudPersonTrails()
{
    Clear();
}

void HudPersonTrails::StartTrail(int person)
{
    for (TrailPoint& point : m_aPoints)
        HidePoint(point);
    m_iPerson = person;
    m_iCount = 0;
    m_iNewest = -1;
    m_iSelected = -1;
    m_iPreviousSelected = -1;
    const PersonTrail* trail = g_pGameManager != nullptr ? g_pGameManager->BeginPersonTrail(person) : nullptr;
    // Set even when no trail came back, so that Draw keeps asking for one.
    m_bTracking = true;
    if (trail == nullptr)
        return;
    Rebuild(*trail);
    // A new trail follows its person.
    m_iSelected = m_iNewest + 1;
    PlacePoints();
    PlaceHead(*trail);
}

void HudPersonTrails::StopTrail()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->EndPersonTrail();
    m_bTracking = false;
    for (TrailPoint& point : m_aPoints)
        HidePoint(point);
    HideLine(m_pHeadLine);
    if (m_pPersonMarker != nullptr)
        m_pPersonMarker->SetCanDraw(false);
}

void HudPersonTrails::Clear()
{
    m_bTracking = false;
    Destroy(m_pHeadLine);
    Destroy(m_pPersonMarker);
    for (TrailPoint& point : m_aPoints) {
        Destroy(point.marker);
        // The text is a child of the label, so it goes before its parent.
        Destroy(point.labelText);
        Destroy(point.label);
        Destroy(point.line);
        point = TrailPoint{};
    }
    m_iCount = 0;
    m_iNewest = -1;
    m_iSelected = -1;
    m_iPreviousSelected = -1;
}

void HudPersonTrails::HidePoint(TrailPoint& point)
{
    // The event, its params and the selected flag stay as they were, so Rebuild can compare a
    // returning stop with what the slot last held.
    point.shown = false;
    point.lineDrawn = false;
    if (point.marker != nullptr)
        point.marker->SetCanDraw(false);
    if (point.label != nullptr)
        point.label->SetCanDraw(false);
    HideLine(point.line);
}

void HudPersonTrails::MakeObjects(TrailPoint& point)
{
    // Runs for each stop at every Rebuild: the objects are made once, but the look is set again
    // because the slot may now hold another icon. Icon 1, 30 by 25, gives a marker of 36 by 31
    // with the icon shifted by 2.
    const TrailIconLook look = TrailIconLookFor(point.icon);
    if (point.marker == nullptr) {
        GUIManager* gui = GUIManager::FromEngine();
        point.marker = gui != nullptr ? GUIButtonFrame::Cast(gui->SpawnObject(kGUITypeButtonFrame, kMarkerLayer))
                                      : nullptr;
        if (point.marker != nullptr) {
            point.marker->SetHorzAnchor(kAnchorLeft);
            point.marker->SetVertAnchor(kAnchorBottom);
            point.marker->SetCanCollide(true);
        }
    }
    if (point.marker != nullptr) {
        // A labelled point keeps its size with a clear background.
        const float* back = point.labelled ? kClear : kBackground;
        const float* backPressed = point.labelled ? kClear : kBackgroundPressed;
        point.marker->SetStateLook(0, Sheet(kHudSetUI), look.image, false, look.tint, nullptr, nullptr, nullptr, -1,
                                   back);
        point.marker->SetStateLook(1, Sheet(kHudSetUI), look.image, false, look.pressedTint, nullptr, nullptr,
                                   nullptr, -1, backPressed);
        point.marker->SetSize(look.width + kMarkerMargin, look.height + kMarkerMargin);
        if (GUIView* icon = point.marker->GetIcon()) {
            icon->SetSize(look.width, look.height);
            icon->SetPositionXY(0.0f, look.offset);
        }
        point.marker->ShowState(point.marker->GetState());
    }
    if (point.label == nullptr) {
        GUIManager* gui = GUIManager::FromEngine();
        point.label = gui != nullptr ? dynamic_cast<GUITrailView*>(gui->SpawnObject(kGUITypeTrailView, kMarkerLayer))
                                     : nullptr;
        if (point.label != nullptr) {
            point.label->SetHorzAnchor(kAnchorLeft);
            point.label->SetVertAnchor(kAnchorBottom);
            point.label->SetCanDraw(false);
        }
    }
    if (point.line == nullptr)
        point.line = MakeLine();
}

// The per-frame step ------------------------------------------------------------------------------

void HudPersonTrails::Draw()
{
    if (!m_bTracking || g_pGameManager == nullptr)
        return;
    const PersonTrail* trail = g_pGameManager->RefreshPersonTrail();
    if (trail == nullptr)
        return;
    // An unchanged trail skips the rebuild, but the points are still placed every frame because
    // the view may have moved or zoomed.
    if (trail->changed != 0) {
        const int countBefore = m_iCount;
        const int newestBefore = m_iNewest;
        Rebuild(*trail);
        // A selection of the person sits one past the newest stop, so a stop arriving in that slot
        // would otherwise become the selected one. With newest 4 and selection 5, a stop in slot 5
        // moves the selection on to 6. A trail that was empty also starts out on the person.
        if (m_iNewest != newestBefore && (countBefore == 0 || m_iSelected == m_iNewest))
            m_iSelected = (m_iNewest + 1) % kPersonTrailEntries;
    }
    PlacePoints();
    PlaceHead(*trail);
}

// Copies the entries slot by slot, so a point keeps its objects while the contents of its slot
// change. m_iNewest ends as the highest slot that holds a stop. m_iCount also includes entries
// with event 0, which take a place in the sequence but show nothing.
void HudPersonTrails::Rebuild(const PersonTrail& trail)
{
    int count = 0;
    for (int i = 0; i < kPersonTrailEntries; ++i) {
        const PersonTrailEntry& entry = trail.entries[i];
        TrailPoint& point = m_aPoints[i];
        if (!IsStop(entry.event)) {
            HidePoint(point);
            if (entry.event == 0)
                ++count;
            continue;
        }
        // Must be worked out before the old values are overwritten; it is used only after
        // MakeObjects, since RenewLabel needs the label.
        const bool eventChanged = point.event != entry.event || point.params[0] != entry.params[0] ||
                                  point.params[1] != entry.params[1];
        point.shown = true;
        point.x = entry.x;
        point.y = entry.y;
        point.z = entry.z;
        point.event = entry.event;
        point.params[0] = entry.params[0];
        point.params[1] = entry.params[1];
        point.icon = entry.icon;
        point.labelled = entry.labelled != 0;
        ++count;
        m_iNewest = i;
        MakeObjects(point);
        if (eventChanged && point.selected)
            RenewLabel(point);
    }
    m_iCount = count;
    m_iOldest = trail.oldest;
}

void HudPersonTrails::PlacePoints()
{
    const float s = HudGUIScale();
    const TrailPoint* previous = nullptr;
    for (int n = 0; n < m_iCount; ++n) {
        // Walks from the oldest slot and wraps round at the end of the array: if there were 10
        // slots, an oldest of 8 would give 8, 9, 0, 1.
        TrailPoint& point = m_aPoints[(m_iOldest + n) % kPersonTrailEntries];
        if (!point.shown) {
            // A gap breaks the chain: the next stop gets no line instead of one drawn across the
            // gap.
            previous = nullptr;
            continue;
        }
        point.screen = HudMapToScreen(point.x, point.y, point.z);
        if (point.marker != nullptr) {
            point.marker->SetCanDraw(true);
            // The first param shifts only the marker, by two steps for a value of 2; the label and
            // the lines stay at the unshifted point.
            HudSetScreenPosition(point.marker, point.screen.x,
                                 point.screen.y + kTrailStackStep * s * static_cast<float>(point.params[0]));
        }
        if (point.label != nullptr) {
            HudSetScreenPosition(point.label, point.screen.x + point.label->GetWidth() * s / 2.0f + 16.0f * s,
                                 point.screen.y);
            point.label->SetCanDraw(point.selected || point.labelled);
        }
        point.lineDrawn = false;
        if (previous != nullptr) {
            SetLine(point.line, previous->screen, point.screen);
            point.lineDrawn = previous->screen.x != point.screen.x || previous->screen.y != point.screen.y;
        } else {
            HideLine(point.line);
        }
        // Each placed line first returns to the common layer, so one raised for an earlier
        // selection drops back.
        MoveLine(point.line, kLineLayer);
        previous = &point;
    }
    MoveLine(m_pHeadLine, kLineLayer);
    // A selection at or past the last entry is the person: no point's lines move.
    if (m_iSelected >= 0 && m_iSelected < kPersonTrailEntries) {
        // A point owns the line that arrives at it, and the line leaving it belongs to the next
        // slot, so both are raised.
        MoveLine(m_aPoints[m_iSelected].line, kSelectedLineLayer);
        if (m_iSelected + 1 < kPersonTrailEntries)
            MoveLine(m_aPoints[m_iSelected + 1].line, kSelectedLineLayer);
    }
}

float HudPersonTrails::HeadFactor(const PersonTrail& trail) const
{
    // Both stay 0 when there is no game manager to ask, and a fine value of 0 leads to the far
    // factor.
    int step = 0;
    int fine = 0;
    if (g_pGameManager != nullptr)
        g_pGameManager->GetViewZoom(0, &step, &fine);
    if (step != 0 || fine < 1 || fine > 3 || g_pGameManager == nullptr)
        return kTrailFarFactor;
    // With a pixel scale of 60 and a GUI scale of 2 the factor is 60 / (30 * 2) = 1, or 2 for a
    // large marker.
    const float factor = g_pGameManager->GetViewportPixelScale(0) / (kCloseZoomDivisor * HudGUIScale());
    return trail.largeMarker != 0 ? factor * 2.0f : factor;
}

void HudPersonTrails::PlaceHead(const PersonTrail& trail)
{
    m_fHeadFactor = HeadFactor(trail);
    const float s = HudGUIScale();
    const Vector2 person = HudMapToScreen(trail.personX, trail.personY, trail.personZ);
    const bool withStops = m_iNewest >= 0 && m_aPoints[m_iNewest].shown;
    if (m_pHeadLine == nullptr)
        m_pHeadLine = MakeLine();
    if (withStops) {
        const Vector2 from = m_aPoints[m_iNewest].screen;
        const float dx = person.x - from.x;
        const float dy = person.y - from.y;
        const float length = std::hypot(dx, dy);
        const float gap = kHeadGap * m_fHeadFactor * s;
        // Cuts the line short by the gap: a length of 100 with a gap of 16 keeps 0.84 of the way
        // and ends at 84. A length within the gap, zero included, keeps nothing, which also avoids
        // a division by zero.
        const float kept = length > gap ? (length - gap) / length : 0.0f;
        SetLine(m_pHeadLine, from, Vector2{from.x + dx * kept, from.y + dy * kept});
    } else {
        HideLine(m_pHeadLine);
    }
    if (m_pPersonMarker == nullptr && g_pEngine != nullptr) {
        m_pPersonMarker = GUIView::Cast(g_pEngine->SpawnGUIView(kMarkerLayer));
        if (m_pPersonMarker != nullptr) {
            m_pPersonMarker->SetTexture(Sheet(kHudSetUI), kPersonMarkerImage, false, false);
            m_pPersonMarker->SetCanCollide(false);
        }
    }
    if (m_pPersonMarker != nullptr) {
        const float width = (withStops ? kPersonMarkerWithStops : kPersonMarkerAlone) * m_fHeadFactor;
        m_pPersonMarker->SetSize(width, width);
        m_pPersonMarker->SetCanDraw(true);
        HudSetScreenPosition(m_pPersonMarker, person.x, person.y);
    }
}

// Selection --------------------------------------------------------------------------------------

void HudPersonTrails::RenewLabel(TrailPoint& point)
{
    if (point.label == nullptr || g_pGameManager == nullptr)
        return;
    const char* text = g_pGameManager->GetPersonTrailEventText(m_iPerson, point.event, point.params[1]);
    point.label->SetImage(point.icon, 0, point.event);
    if (point.labelText == nullptr && g_pEngine != nullptr) {
        point.labelText = GUIText::Cast(g_pEngine->SpawnGUIText(kMarkerLayer));
        if (point.labelText != nullptr) {
            point.labelText->SetParent(point.label);
            point.labelText->SetHorzAnchor(kAnchorHorzCenter);
            point.labelText->SetVertAnchor(kAnchorVertCenter);
            point.labelText->SetFontTexture(Sheet(kHudSetFont));
            point.labelText->SetCharSize(kLabelCharSize, kLabelCharSize);
            point.labelText->SetPositionXY(kLabelExtraWidth / 2.0f - 8.0f, 0.0f);
        }
    }
    if (point.labelText != nullptr)
        point.labelText->SetText(text != nullptr ? text : "");
    // The label takes the text's width and room for its icon.
    const float width = HudMeasureText(point.labelText).x;
    // Measured after SetText, so the width is that of the new text: 100 wide gives a label of 128
    // by 24.
    point.label->SetSize(width + kLabelExtraWidth, kLabelHeight);
}

// An index outside the slots, such as -1, only clears the old selection and is stored as it is. A
// labelled stop keeps its label when it loses the selection. The view is not moved here; that is
// left to the callers.
void HudPersonTrails::Select(int index)
{
    if (m_iSelected >= 0 && m_iSelected < kPersonTrailEntries) {
        TrailPoint& old = m_aPoints[m_iSelected];
        old.selected = false;
        if (old.label != nullptr)
            old.label->SetCanDraw(old.labelled);
    }
    m_iPreviousSelected = m_iSelected;
    m_iSelected = index;
    if (index >= 0 && index < kPersonTrailEntries) {
        TrailPoint& point = m_aPoints[index];
        point.selected = true;
        RenewLabel(point);
        if (point.label != nullptr)
            point.label->SetCanDraw(true);
    }
}

void HudPersonTrails::FollowPerson()
{
    if (g_pGameManager != nullptr && m_iPerson >= 0)
        g_pGameManager->FollowTarget(0, MakeThingRef(kThingPerson, m_iPerson), 2);
}

void HudPersonTrails::BackToPerson()
{
    FollowPerson();
    Select(-1);
    // Set directly once Select(-1) has cleared the old stop: Select with this index would mark the
    // slot after the newest as selected, if there is one.
    m_iSelected = m_iNewest + 1;
}

void HudPersonTrails::SelectPrevious()
{
    if (m_iCount < 2 || m_iSelected < 0)
        return;
    int target = 1;
    // The clamp lets a selection past the last slot start its search at the last one. With 5
    // selected and slot 4 hidden the target is 3. The search ends at slot 1, which is also the
    // target when no shown point is found.
    for (int i = std::min(m_iSelected, kPersonTrailEntries) - 1; i >= 1; --i)
        if (m_aPoints[i].shown) {
            target = i;
            break;
        }
    const TrailPoint& point = m_aPoints[target];
    if (g_pGameManager != nullptr) {
        // The view gives up the target it follows before it scrolls to the stop.
        g_pGameManager->FollowTarget(0, kThingRefNone, 2);
        g_pGameManager->ScrollViewportTo(0, point.x, point.y, point.z, 2);
    }
    Select(target);
}

void HudPersonTrails::SelectNext()
{
    if (m_iCount < 2 || m_iSelected < 0)
        return;
    // Hidden slots are passed over; when no shown stop is left, the step after the last one is the
    // person.
    for (int i = m_iSelected + 1; i < m_iCount && i < kPersonTrailEntries; ++i) {
        if (!m_aPoints[i].shown)
            continue;
        if (g_pGameManager != nullptr) {
            g_pGameManager->FollowTarget(0, kThingRefNone, 2);
            g_pGameManager->ScrollViewportTo(0, m_aPoints[i].x, m_aPoints[i].y, m_aPoints[i].z, 2);
        }
        Select(i);
        return;
    }
    FollowPerson();
    Select(-1);
    // At m_iCount HasNext turns false, so the person is the end of the sequence.
    m_iSelected = m_iCount;
}

bool HudPersonTrails::HasNext() const
{
    // With a count of 5, selection 4 still has a next, the person, while 5 and -1 have none.
    return m_iCount > 1 && m_iSelected >= 0 && m_iSelected < m_iCount;
}

bool HudPersonTrails::HasPrevious() const
{
    // Selection 1 has no previous, since SelectPrevious does not go below slot 1.
    return m_iCount >= 2 && m_iSelected >= 2;
}

bool HudPersonTrails::IsOverMarker(const Vector2& point) const
{
    if (!m_bTracking)
        return false;
    // The shown flag is tested too, since the marker of a hidden point still exists and keeps its
    // last position.
    for (const TrailPoint& p : m_aPoints)
        if (p.shown && p.marker != nullptr && p.marker->IsPointInside(point))
            return true;
    return false;
}

void HudPersonTrails::OnGUIEvent(GUIObject* object, int eventType)
{
    if (!m_bTracking || eventType != kGUIEventReleased || object == nullptr)
        return;
    // The object is matched by address against the markers. A release on the selected stop clears
    // the selection to -1, from which SelectPrevious and SelectNext do nothing until something is
    // selected again.
    for (int i = 0; i < kPersonTrailEntries; ++i) {
        if (m_aPoints[i].marker != object)
            continue;
        if (m_aPoints[i].selected) {
            Select(-1);
        } else {
            Select(i);
        }
        return;
    }
}
