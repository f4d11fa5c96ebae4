// GUISwitch: the knob and its ends, taps and knob drags, the glide, the fill.
#include "gui/GUISwitch.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIReaders.h"
#include "gui/GUISwitchToggle.h"

// Keeps an on/off state and a knob child that travels between two end positions. Taps and drags
// only change the state and raise m_bStateChanged; the next Update picks the target end, calls the
// switched handler and moves the knob, then calls the arrived handler once it gets there.
// UpdateTransform works out the ends from the sizes of switch and knob. The fill follows the
// knob's actual position, not the state, so it grows and shrinks along with a glide or drag.
GUISwitch::~GUISwitch()
{
    // The raw pointer is not cleared when the knob goes away by other means, so it is destroyed
    // only while still a live child.
    if (m_pOwner != nullptr && HasLiveChild(m_pKnob))
        m_pOwner->DestroyObject(m_pKnob);
}

GUISwitch* GUISwitch::Cast(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    if (object->GetType() != kGUITypeSwitch) {
        DebugLog("GUISwitch: Can't convert from GUIObject!");
        return nullptr;
    }
    return static_cast<GUISwitch*>(object);
}

GUISwitchToggle* GUISwitch::GetKnob() const
{
    return HasLiveChild(m_pKnob) ? m_pKnob : nullptr;
}

void GUISwitch::OnSpawned()
{
    SetCanCollide(true);
    // A second spawn call keeps the knob already made.
    if (m_pKnob == nullptr && m_pOwner != nullptr) {
        m_pKnob = static_cast<GUISwitchToggle*>(m_pOwner->SpawnObject(kGUITypeSwitchToggle, 0));
        if (m_pKnob != nullptr) {
            m_pKnob->SetParent(this);
            // Centre anchors make the knob's position relative to the middle of the switch, which
            // the end positions rely on.
            m_pKnob->SetHorzAnchor(kAnchorHorzCenter);
            m_pKnob->SetVertAnchor(kAnchorVertCenter);
            m_pKnob->SetPositionXY(0.0f, 0.0f);
            m_pKnob->SetCanCollide(true);
            m_pKnob->SetCanDrag(true);
        }
    }
    m_bPlaceKnob = true;
}

// Taps and drags ------------------------------------------------------------------------------

void GUISwitch::EndTap()
{
    // The state flips only while the tap timer still runs. Update counts it down, so a press held
    // until it reaches zero does not toggle on release.
    if (m_fTapTimer <= 0.0f)
        return;
    m_fTapTimer = 0.0f;
    m_bState = !m_bState;
    m_bStateChanged = true;
    m_bGlide = true;
}

void GUISwitch::OnKnobDragBegan()
{
    // Stops a running glide, which would otherwise pull the knob away from the finger.
    m_bKnobMoving = false;
    StartTap();
}

void GUISwitch::OnKnobDragged()
{
    MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
    // Real movement cancels the tap. Otherwise the EndTap call at the end of the drag could flip
    // the state just chosen from the position.
    m_fTapTimer = 0.0f;
}

void GUISwitch::OnKnobDragEnded()
{
    if (GUISwitchToggle* knob = GetKnob()) {
        Vector2 position;
        knob->GetPosition(position);
        // The nearer end wins, and a tie goes to on. With ends at x -40 and 40 and the knob at 10,
        // the squared distances are 900 to on and 2500 to off, so the switch is on.
        m_bState = MthVector2_DistanceSquared(position, m_vOnPosition)
                   <= MthVector2_DistanceSquared(position, m_vOffPosition);
    }
    // Raised even when the state is the same as before: the knob still has to glide back to its
    // end, and the switched handler runs again.
    m_bStateChanged = true;
    m_bGlide = true;
    // If the knob was touched but not moved, the timer may still run, and this flips the state
    // found above, so tapping the knob toggles too.
    EndTap();
}

void GUISwitch::OnPressed()
{
    GUIView::OnPressed();
    StartTap();
}

void GUISwitch::OnReleased()
{
    GUIView::OnReleased();
    EndTap();
}

// Frame ---------------------------------------------------------------------------------------

void GUISwitch::UpdateTransform()
{
    GUISwitchToggle* knob = GetKnob();
    if (HasFlag(kGUIFlagGeometryDirty) && knob != nullptr) {
        const float w = m_fWidth;
        const float h = m_fHeight;
        float kw = knob->GetWidth();
        float kh = knob->GetHeight();
        // A knob without any size gets a third of the width and the full height.
        if (kw == 0.0f && kh == 0.0f) {
            kw = w / 3.0f;
            kh = h;
            knob->SetSize(kw, kh);
        }
        // For a 120x40 switch with a 40x40 knob the ends are (-40, 0) and (40, 0), which keeps the
        // knob within the switch.
        m_vOffPosition = Vector2{kw / 2.0f - w / 2.0f, kh / 2.0f - h / 2.0f};
        m_vOnPosition = Vector2{w / 2.0f - kw / 2.0f, h / 2.0f - kh / 2.0f};
        knob->SetDragArea(m_vOffPosition.x, m_vOffPosition.y, m_vOnPosition.x, m_vOnPosition.y);
        // Puts the knob straight at its end, without a glide or handlers. It waits until here
        // because the ends are known only once the sizes are.
        if (m_bPlaceKnob) {
            m_bPlaceKnob = false;
            knob->SetPosition(m_bState ? m_vOnPosition : m_vOffPosition);
        }
    }
    GUIView::UpdateTransform();
}

bool GUISwitch::Update(float dt)
{
    const bool alive = GUIView::Update(dt);
    if (m_bStateChanged) {
        // Cleared before the handlers run, so a change one of them requests is kept for the next
        // Update.
        m_bStateChanged = false;
        m_vKnobTarget = m_bState ? m_vOnPosition : m_vOffPosition;
        m_bKnobMoving = true;
        if (m_bState)
            OnSwitchedOn();
        else
            OnSwitchedOff();
    }
    if (m_fTapTimer > 0.0f) {
        m_fTapTimer -= dt;
        if (m_fTapTimer < 0.0f)
            m_fTapTimer = 0.0f;
    }
    GUISwitchToggle* knob = GetKnob();
    if (m_bKnobMoving && knob != nullptr) {
        Vector2 p;
        knob->GetPosition(p);
        // Each frame covers a share of the remaining distance, so the knob slows down near its
        // end. If dt times the rate is 0.25, a gap of 80 shrinks by 20, then by 15.
        if (m_bGlide)
            p = Vector2{p.x + (m_vKnobTarget.x - p.x) * dt * kSwitchGlideRate,
                        p.y + (m_vKnobTarget.y - p.y) * dt * kSwitchGlideRate};
        else
            p = m_vKnobTarget;
        // The shrinking steps alone would not land exactly, so the last tenth of a unit is
        // snapped. That also ends the motion, so the arrived handler runs once per move.
        if (MthVector2_Distance(p, m_vKnobTarget) < 0.1f) {
            p = m_vKnobTarget;
            m_bKnobMoving = false;
            if (m_bState)
                OnArrivedOn();
            else
                OnArrivedOff();
        }
        knob->SetPosition(p);
        // The fill's corners and texture coordinates depend on the knob's position and must be
        // rebuilt with it.
        MarkDirty(kGUIFlagGeometryDirty | kGUIFlagTextureDirty, false);
    }
    return alive;
}

// Fill -------------------------------------------------------------------------------------------

float GUISwitch::FillFraction() const
{
    const GUISwitchToggle* knob = GetKnob();
    // Without a knob or any horizontal travel there is no fill, and the division below never sees
    // a zero width.
    if (knob == nullptr || !(m_vOnPosition.x > m_vOffPosition.x))
        return 0.0f;
    Vector2 position;
    knob->GetPosition(position);
    // With ends at -40 and 40, a knob at 0 gives 0.5.
    return (position.x - m_vOffPosition.x) / (m_vOnPosition.x - m_vOffPosition.x);
}

void GUISwitch::UpdateGeometry()
{
    GUIView::UpdateGeometry();
    float corners[8];
    GUIView::GetLocalCornersFor(nullptr, 0, corners);
    const float t = FillFraction();
    const float right = corners[0] + t * (corners[2] - corners[0]);
    corners[2] = right;
    corners[6] = right;
    for (int i = 0; i < 4; ++i) {
        Vector2 p{corners[2 * i], corners[2 * i + 1]};
        MthMatrix34_TransformPoint2(m_WorldTransform, p);
        m_aFillCorners[2 * i] = p.x;
        m_aFillCorners[2 * i + 1] = p.y;
    }
}

void GUISwitch::UpdateTexCoords()
{
    GUIView::UpdateTexCoords();
    float uv[8];
    // The fill comes from the same texture as the background, but from its own region.
    if (!GetRegionTexCoords(m_pTexture, m_iFillRegion, uv))
        return;
    const float t = FillFraction();
    // Cropped by the same fraction as the quad in UpdateGeometry, so the picture does not stretch
    // as the knob moves.
    uv[2] = uv[0] + t * (uv[2] - uv[0]);
    uv[6] = uv[4] + t * (uv[6] - uv[4]);
    for (int i = 0; i < 8; ++i)
        m_aFillTexCoords[i] = uv[i];
}

void GUISwitch::Draw()
{
    GUIView::Draw();
    if (m_fMasterAlpha == 0.0f || m_Colour[3] == 0.0f || g_pEngine == nullptr)
        return;
    for (int i = 0; i < 3; ++i)
        m_aFillColour[i] = m_Colour[i];
    m_aFillColour[3] = m_Colour[3] * m_fMasterAlpha;
    const bool textured = m_pTexture != nullptr;
    // Without a texture the fill is a plain quad in the view's colour.
    g_pEngine->DrawVertList(kPrimTriangleStrip, 4, m_aFillCorners, 2, textured ? m_aFillTexCoords : nullptr,
                            m_aFillColour, &m_Transform, textured ? m_pTexture->GetTextureID() : 0);
}

// Loading -----------------------------------------------------------------------------------------

void GUISwitch::LoadFromXML(TiXmlElement* element)
{
    GUIView::LoadFromXML(element);
    if (element == nullptr)
        return;
    std::string text;
    if (GUIReadString(element, "switchTexture", text)) {
        StringList parts;
        StringSplit(parts, text.c_str(), ',');
        auto* texture = static_cast<DataTexture*>(
            GUIFindResource(text, kDataKindTexture, "Can't find texture while loading GUI! %s", nullptr));
        const char* resize = element->FirstChildElement("switchTexture")->Attribute("resizeToRegion");
        // The second part is the background region and the third the fill region, so "name,3,5"
        // gives 3 and 5. A part left out counts as 0.
        const int region = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
        if (texture != nullptr)
            SetTexture(texture, region, resize != nullptr && std::strcmp(resize, "true") == 0, true);
        // The fill region is stored even when the texture was not found.
        SetFillRegion(parts.size() > 2 ? std::atoi(parts[2].c_str()) : 0);
    }
    bool on = false;
    if (GUIReadBool(element, "toggleState", on)) {
        m_bState = on;
        // A loaded state does not raise m_bStateChanged: the knob jumps to its end and no switched
        // handler runs.
        m_bPlaceKnob = true;
        MarkDirty(kGUIFlagGeometryDirty, false);
    }
}
