// GUIButtonTarnelDraw: the icon's animation time and its rectangle.
#include "gui/GUIButtonTarnelDraw.h"

#include <cmath>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

GUIButtonTarnelDraw* GUIButtonTarnelDraw::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypeButtonTarnelDraw)
        return static_cast<GUIButtonTarnelDraw*>(object);
    DebugLog("GUIButtonTarnelDraw: Can't convert from GUIObject!");
    return nullptr;
}

bool GUIButtonTarnelDraw::Update(float dt)
{
    const bool alive = GUIButton::Update(dt);
    if (m_bSelected) {
        const float step = g_pGUIGame != nullptr ? g_pGUIGame->GetFrameTime() : dt;
        m_fAnimationTime += step < kIconMaxFrameStep ? step : kIconMaxFrameStep;
    } else {
        m_fAnimationTime = 0.0f;
    }
    return alive;
}

void GUIButtonTarnelDraw::Draw()
{
    GUIButton::Draw();
    if (m_pIcon == nullptr || IsDestroyed() || g_pGUIGame == nullptr)
        return;
    // A tab that is not the chosen one (a toggle button left on, as the tab
    // rows set them) shows its picture faded: the picture covers most of the
    // tab's back, which alone would hardly tell the chosen tab apart.
    const bool unchosenTab = GetCanToggle() && GetToggleState();
    GUIPrepareSprite(GetMasterAlpha() * (unchosenTab ? kUnchosenTabPictureAlpha : 1.0f));
    const float s = GetGUIScale();
    const Vector2 corner = GetBoundsCorner();
    float x = corner.x;
    float y = corner.y;
    float width = 0.0f;
    float height = 0.0f;
    if (m_bFit) {
        width = GetWidth() * s * 1.5f;
        height = GetHeight() * s * 1.5f;
        switch (m_iLayoutStyle) {
        case 1:
            width -= 10.0f * s;
            height = (height - 10.0f * s) * 0.875f;
            y += s;
            break;
        case 3:
            width -= 12.0f * s;
            height -= 12.0f * s;
            x += s;
            y += s;
            break;
        case 4:
            width -= 13.0f * s;
            height = (height - 11.5f * s) * 0.875f;
            x += 1.5f * s;
            y += 2.0f * s;
            break;
        default:
            break;
        }
    } else {
        const int frames = g_pGUIGame->GetIconFrameCount(m_pIcon);
        if (frames <= 0)
            return;
        const int frame = static_cast<int>(std::fmod(static_cast<float>(m_iImageIndex), static_cast<float>(frames)));
        int frameWidth = 0;
        int frameHeight = 0;
        g_pGUIGame->GetIconFrameSize(m_pIcon, frame, frameWidth, frameHeight);
        width = static_cast<float>(static_cast<int>(static_cast<float>(frameWidth) * s * 0.5f));
        height = static_cast<float>(static_cast<int>(static_cast<float>(frameHeight) * s * 0.5f));
        x = x + GetWidth() * s * 0.5f - width * 0.5f;   // centred across, standing on the bottom edge
        if (m_iLayoutStyle == 2)
            y += 4.0f * s;
    }
    g_pGUIGame->DrawIcon(m_pIcon, m_bSelected, 0, m_fAnimationTime, static_cast<int>(x), static_cast<int>(y),
                         static_cast<int>(width), static_cast<int>(height));
}
