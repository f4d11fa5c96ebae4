// The base of every object the application registers with the engine: the
// handlers (touch, UI, system, graphics context, social, cloud) and the
// objects of the external update and draw lists. Every operation is empty
// here; an object overrides what its role needs.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/BELinkedList.h"
#include "Shared/BrannicEngine2/MthUtil.h"

class DataBase;
class GUIObject;

class IExternalObject {
public:
    IExternalObject();
    virtual ~IExternalObject() = default;
    IExternalObject(const IExternalObject&) = delete;
    IExternalObject& operator=(const IExternalObject&) = delete;

    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnDraw(int /*worldLayer*/) {}
    virtual void OnTouchBegan(int /*slot*/, const Vector2& /*position*/) {}
    virtual void OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& /*to*/) {}
    virtual void OnTouchEnded(int /*slot*/, const Vector2& /*position*/) {}
    virtual void OnGUIEvent(GUIObject* /*object*/, int /*eventType*/) {}
    virtual void OnSocialEvent(int /*value*/) {}
    virtual void OnCloudEvent(int /*value*/) {}
    virtual void OnMailResult(int /*code*/) {}
    virtual void OnImageSaved(int /*result*/) {}
    virtual void OnDataLoaded(DataBase* /*data*/) {}
    virtual void OnSystemEvent17() {}
    virtual void OnSystemEvent19() {}
    virtual void OnScreenLayout(int /*reason*/) {}
    virtual void OnMovieFinished() {}
    virtual void OnMusicFinished() {}
    // Graphics-context notices: start of the world pass, start of the
    // interface pass, before the frame is presented.
    virtual void OnGfxBeginWorld() {}
    virtual void OnGfxBeginUI() {}
    virtual void OnGfxPresent() {}

    BELinkedListNode m_UpdateNode;     // the engine's external update list
    BELinkedListNode m_DrawNode;       // one world layer's draw list
    BELinkedListNode m_SpareNode;      // not used by the engine
};
