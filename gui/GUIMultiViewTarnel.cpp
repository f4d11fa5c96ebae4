// GUIMultiViewTarnel: the sprite frame and colours for the icons inside it.
#include "gui/GUIMultiViewTarnel.h"

#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIGameFacade.h"

// GUIObject::DrawChildren calls this Draw before it descends, so the frame index and colours
// stored here reach the game ahead of the icons below.
GUIMultiViewTarnel* GUIMultiViewTarnel::Cast(GUIObject* object)
{
    if (object == nullptr || object->GetType() == kGUITypeMultiViewTarnel)
        return static_cast<GUIMultiViewTarnel*>(object);
    DebugLog("GUIMultiViewTarnel: Can't convert from GUIObject!");
    return nullptr;
}

void GUIMultiViewTarnel::Draw()
{
    if (g_pGUIGame != nullptr) {
        // Just the low byte is passed on, so an index of 256 arrives as 0.
        g_pGUIGame->SetSpriteFrameIndex(static_cast<uint8_t>(m_iFrameIndex & 0xFF));
        g_pGUIGame->SetSpriteRemapColours(static_cast<uint8_t>(m_aColours[0]), static_cast<uint8_t>(m_aColours[1]),
                                          static_cast<uint8_t>(m_aColours[2]));
    }
    GUIView::Draw();
}
