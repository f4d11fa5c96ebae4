// What the engine asks of its GUI manager. The GUI toolkit's GUIManager
// implements it; the engine owns the one it gets from CreateGUIManager and
// never names the toolkit's classes, so it builds and runs without them.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/MthUtil.h"

struct BEConfig;
class GameObject;
class GUIObject;

// The engine's GUI-event callback: context is the engine.
using GUIEventCallback = void (*)(void* context, GUIObject* object, int eventType);

class IGUIManager {
public:
    virtual ~IGUIManager() = default;

    virtual void SetEventCallback(GUIEventCallback callback, void* context) = 0;
    virtual void Init(const BEConfig& config) = 0;
    // The engine's own widget classes (types 0 to 10) are registered here.
    virtual void RegisterEngineClasses() = 0;
    virtual void Update(float dt) = 0;
    virtual int GetHighestSlot(int layer) = 0;               // -1 for an empty layer
    virtual void DrawObject(int layer, int slot) = 0;
    virtual void SetTouchBegan(int slot, const Vector2& position) = 0;
    virtual void SetTouchMoved(int slot, const Vector2& from, const Vector2& to) = 0;
    virtual void SetTouchEnded(int slot, const Vector2& position) = 0;
    virtual GUIObject* SpawnObject(int type, int layer) = 0;
    virtual void DestroyObject(GUIObject* object) = 0;      // marked now, deleted at the next update
    virtual void DestroyGameObject(GameObject* object) = 0; // a game object of list kind 3
    virtual void DestroyAllObjects() = 0;                   // marks every object
    virtual void PurgeDestroyedObjects() = 0;               // deletes the marked objects now
    virtual void MoveObjectToLayer(GUIObject* object, int layer) = 0;
    virtual int GetObjectLayer(GUIObject* object) = 0;
    virtual float GetScale() = 0;
    virtual void AddEventIgnore(GUIObject* object, int eventType) = 0;
};
