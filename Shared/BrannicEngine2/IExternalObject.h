// The base of every object the engine calls back (the application manager,
// the HUD manager, the HUD objects and, through the screen base, every
// screen), and the way the HUD passes input down to its parts. Each
// operation has an empty default, so that a class overrides only what its
// role needs. The engine keeps one pointer per handler role (touch, UI,
// system, graphics context, social, cloud) and three kinds of lists: the
// external update list, one draw list per world layer and one per UI layer.
//
// The operations keep their fixed order; the reserved ones have no caller and
// are overridden by nobody but the application manager (29 and 39). Touch
// slots are the engine's 0-7; positions are screen points. Key codes are
// virtual-key numbers (8 backspace, 13 return, 16 shift, 17 control, 20 caps
// lock, 27 escape, 48-57 digits, 65-90 letters, 112-123 function keys); the
// second key argument is passed on unchanged by every receiver.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/BELinkedList.h"
#include "Shared/BrannicEngine2/MthUtil.h"

class DataBase;
class GUIObject;
struct CloudEvent;
struct SocialEvent;

class IExternalObject {
public:
    IExternalObject();
    // Leaves the lists it is still in; an object must also be cleared from
    // every handler role it holds before it goes (its own destructor does so).
    virtual ~IExternalObject();
    IExternalObject(const IExternalObject&) = delete;
    IExternalObject& operator=(const IExternalObject&) = delete;

    virtual void OnUpdate(float /*dt*/) {}            // once per engine update step, unless external updates are paused
    virtual void OnDraw(int /*worldLayer*/) {}        // after that world layer's game objects
    virtual void OnDrawUI(int /*uiLayer*/) {}         // after that UI layer's GUI objects
    virtual void OnTouchBegan(int /*slot*/, const Vector2& /*position*/) {}
    virtual void OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& /*to*/) {}
    virtual void OnTouchEnded(int /*slot*/, const Vector2& /*position*/) {}
    virtual void OnTouchCancelled() {}
    virtual void OnKeyDown(int /*key*/, int /*extra*/) {}
    virtual void OnKeyUp(int /*key*/, int /*extra*/) {}
    virtual void OnScrollWheel(float /*dx*/, float /*dy*/) {}
    virtual void OnSecondaryButtonDown() {}
    virtual void OnSecondaryButtonUp() {}
    virtual bool AcceptsEvent(int /*type*/) { return true; }
    virtual void OnScreenLayout(int /*reason*/) {}    // after the engine has freed every touch slot
    virtual void Reserved14() {}
    virtual void OnMovieFinished() {}
    virtual void OnMusicFinished() {}
    virtual void OnSystemEvent17() {}
    virtual void OnSystemEvent18(int /*value*/) {}
    virtual void OnSystemEvent19() {}
    virtual void OnDataLoaded(DataBase* /*data*/) {}  // an asynchronous load has finished
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void* OnSystemEvent24(int /*a*/, int /*b*/, int /*c*/) { return nullptr; }
    virtual void OnBecomeActive() {}
    virtual void OnEnterBackground() {}
    virtual void OnMailResult(int /*failed*/) {}      // 0 sent or cancelled, 1 unavailable or failed
    virtual void OnImageSaved(int /*failed*/) {}      // 0 saved, 1 error
    virtual void Reserved29() {}
    virtual void OnGUIEvent(GUIObject* /*object*/, int /*eventType*/) {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    virtual void Reserved37() {}
    virtual bool Reserved38() { return false; }
    virtual void Reserved39() {}
    virtual void OnSocialEvent(const SocialEvent* /*event*/) {}
    virtual void OnNewsEvent(const void* /*event*/) {}
    virtual void OnCommsEvent(int /*request*/, int /*a*/, int /*b*/, int /*c*/, int /*d*/, int /*e*/, int /*f*/) {}
    virtual void OnCloudEvent(const CloudEvent* /*event*/) {}
    virtual bool ReservedTrue() { return true; }
    // Graphics-context notices to the graphics-context handler: start of the
    // world pass, start of the interface pass, before the frame is presented.
    virtual void OnGfxBeginWorld() {}
    virtual void OnGfxBeginUI() {}
    virtual void OnGfxPresent() {}

    BELinkedListNode m_UpdateNode;     // the engine's external update list
    BELinkedListNode m_DrawNode;       // one world layer's draw list
    BELinkedListNode m_UINode;         // one UI layer's draw list
};
