// GUIManager: the object table, spawning and two-phase destruction, the
// frame (purge, hit, press and touch passes, layout and update), input,
// focus, scissor stack, event posting and the GUI and texture scales.
#include "gui/GUIManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIObject.h"
#include "gui/GUIRegistry.h"

GUIManager::GUIManager() = default;

// Marking and purging are two steps here as well, so deletion goes through the same sweep that
// unlinks children from dying parents before any memory is freed.
GUIManager::~GUIManager()
{
    // The engine destroys and purges the objects first; whatever is left
    // (a manager used without an engine) still goes, marked first so that
    // no object complains about an unmanaged deletion.
    for (GUIObject* object : m_Objects)
        if (object != nullptr)
            MarkDestroyed(object);
    PurgeDestroyedObjects();
}

// The result is null without an engine, and also when the engine's manager is not a GUIManager,
// because dynamic_cast then yields null. Callers have to check it.
GUIManager* GUIManager::FromEngine()
{
    return g_pEngine != nullptr ? dynamic_cast<GUIManager*>(g_pEngine->GetGUIManager()) : nullptr;
}

// Registration and set-up -----------------------------------------------------

void GUIManager::AddObjectDefinition(int typeId, const char* className, GUICreateFunction create)
{
    // Definitions beyond the fixed capacity are dropped without a message. A type dropped here
    // shows up later, when SpawnObject cannot find it.
    if (m_iDefinitionCount >= kGUIDefinitionCount)
        return;
    GUIObjectDefinition& definition = m_aDefinitions[m_iDefinitionCount++];
    definition.typeId = typeId;
    definition.className[0] = '\0';
    if (className != nullptr) {
        std::strncpy(definition.className, className, sizeof definition.className - 1);
        // strncpy writes no terminator when the name fills the space it is given, so the last byte
        // is set by hand. Longer names are cut, not rejected.
        definition.className[sizeof definition.className - 1] = '\0';
    }
    definition.create = create;
}

void GUIManager::SetEventCallback(GUIEventCallback callback, void* context)
{
    // One callback is held at a time, and a later call replaces it. The context is handed back
    // unchanged as the callback's first argument, and a null callback makes PostEvent deliver
    // nothing.
    m_pCallback = callback;
    m_pCallbackContext = context;
}

void GUIManager::Init(const BEConfig& config)
{
    m_Config = config;
    m_Objects.clear();
    m_HighestSlot.clear();
    m_iLayerCount = 0;
    m_iSlotsPerLayer = 0;
    // With a count of zero or less the table stays empty and both dimensions stay 0. Every layer
    // is then out of range, so spawning fails with a message and the frame walks visit nothing.
    if (config.iGUILayerCount <= 0 || config.iGUISlotsPerLayer <= 0)
        return;
    m_iLayerCount = config.iGUILayerCount;
    m_iSlotsPerLayer = config.iGUISlotsPerLayer;
    // All layers share one flat array, indexed by layer * slots per layer + slot. With 4 slots per
    // layer, layer 2 slot 1 is entry 9. The casts come before the product so that it is computed
    // in size_t.
    m_Objects.assign(static_cast<size_t>(m_iLayerCount) * static_cast<size_t>(m_iSlotsPerLayer), nullptr);
    // The value -1 means an empty layer. Loops running from 0 to the highest slot inclusive then
    // do nothing without a special case.
    m_HighestSlot.assign(static_cast<size_t>(m_iLayerCount), -1);
    ClearFrameInput();
}

void GUIManager::RegisterEngineClasses()
{
    GUIRegisterEngineClasses(*this);
}

const BEConfig& GUIManager::GetConfig() const
{
    // The engine's configuration wins over the copy stored by Init, and it is read afresh on each
    // call. The stored copy serves a manager used without an engine.
    return g_pEngine != nullptr ? *g_pEngine->GetConfig() : m_Config;
}

// Objects -------------------------------------------------------------------------

GUIObject* GUIManager::GetObjectAt(int layer, int slot) const
{
    // Both indices are checked because in a flat array a slot past the end of its layer would land
    // in the next layer instead of failing.
    if (layer < 0 || layer >= m_iLayerCount || slot < 0 || slot >= m_iSlotsPerLayer)
        return nullptr;
    return m_Objects[static_cast<size_t>(layer * m_iSlotsPerLayer + slot)];
}

// Returns the lowest empty slot, so holes are reused before the layer grows. Since slots also set
// the drawing order, a new object can end up beneath older ones in its layer. An object marked
// destroyed still occupies its slot until the purge.
int GUIManager::FindFreeSlot(int layer)
{
    if (layer < 0 || layer >= m_iLayerCount) {
        DebugLog("GUIManager: Layer out of range. Layer %d max is %d", layer, m_iLayerCount);
        return -1;
    }
    for (int slot = 0; slot < m_iSlotsPerLayer; ++slot)
        if (Slot(layer, slot) == nullptr)
            return slot;
    return -1;
}

// The search starts at the old mark and goes down, so this can only lower it. It is for use after
// slots were emptied; code that fills a slot raises the mark itself.
void GUIManager::RecomputeHighestSlot(int layer)
{
    int highest = -1;
    for (int slot = m_HighestSlot[static_cast<size_t>(layer)]; slot >= 0; --slot)
        if (Slot(layer, slot) != nullptr) {
            highest = slot;
            break;
        }
    m_HighestSlot[static_cast<size_t>(layer)] = highest;
}

GUIObject* GUIManager::SpawnObject(int typeId, int layer)
{
    if (layer < 0 || layer >= m_iLayerCount) {
        DebugLog("GUIManager: Spawning object with an invalid layer! -%d", layer);
        return nullptr;
    }
    const GUIObjectDefinition* definition = nullptr;
    // The first match wins, so a second definition added for the same type id is never used.
    for (int i = 0; i < m_iDefinitionCount; ++i)
        if (m_aDefinitions[i].typeId == typeId) {
            definition = &m_aDefinitions[i];
            break;
        }
    if (definition == nullptr) {
        DebugLog("GUIManager: Cannot find GUIObjectDefinition for %d !", typeId);
        return nullptr;
    }
    if (definition->create == nullptr) {
        DebugLog("GUIManager: No GUIObject creation function to spawn! -%d", typeId);
        return nullptr;
    }
    const int slot = FindFreeSlot(layer);
    if (slot < 0) {
        DebugLog("GUIManager: No more free object slots on layer %d max is %d", layer, m_iSlotsPerLayer);
        return nullptr;
    }
    GUIObject* object = definition->create();
    if (object == nullptr)
        return nullptr;
    // The created object must report the type it was registered under. The check comes before the
    // object enters the table, so a mismatch leaves the slot free.
    if (object->GetType() != typeId) {
        // Deleted at once: it never was in the table, so it is marked first.
        object->m_bDestroyed = true;
        delete object;
        DebugLog("GUIObject: Spawned UI node has wrong type %d!", typeId);
        return nullptr;
    }
    // The table entry, the cached place, the owner and the highest slot are all set before
    // OnSpawned runs, so an override can already use the manager and be found by it.
    Slot(layer, slot) = object;
    object->SetListPlace(slot, layer);
    object->SetListKind(kListKindGUI);
    object->m_pOwner = this;
    // Touch serials come from this same counter, which lets a touch be dated against the spawn. If
    // the counter is 5 now, a touch already down has a serial of at most 5, and the next one to
    // begin gets 6.
    object->m_uTouchesBegunAtSpawn = m_uTouchesBegun;
    if (m_HighestSlot[static_cast<size_t>(layer)] < slot)
        m_HighestSlot[static_cast<size_t>(layer)] = slot;
    object->OnSpawned();
    ++m_iLiveCount;
    return object;
}

// Tries the position cached in the object first and searches the table only if that fails. On
// success layer and slot hold the real position; on failure both are -1 and the result is false.
// Passing a null noCacheMessage silences the log.
bool GUIManager::LocateObject(GUIObject* object, int& layer, int& slot, const char* noCacheMessage,
                              const char* wrongCacheMessage)
{
    layer = object->GetLayer();
    slot = object->GetListSlot();
    const bool cached = layer >= 0 && slot >= 0;
    // The cache is believed only if the table holds this very object there. GetObjectAt also
    // checks the range, so a stale position cannot read outside the table.
    if (cached && GetObjectAt(layer, slot) == object)
        return true;
    int foundLayer = -1;
    int foundSlot = -1;
    for (int l = 0; l < m_iLayerCount && foundLayer < 0; ++l)
        for (int s = 0; s <= m_HighestSlot[static_cast<size_t>(l)]; ++s)
            if (Slot(l, s) == object) {
                foundLayer = l;
                foundSlot = s;
                break;
            }
    if (noCacheMessage != nullptr) {
        const char* message = cached ? wrongCacheMessage : noCacheMessage;
        // Callers pass either a format with two %d places or plain text. Plain text goes through
        // "%s" so that it is not itself taken as a format.
        if (std::strstr(message, "%d") != nullptr)
            DebugLog(message, foundLayer, foundSlot);
        else
            DebugLog("%s", message);
    }
    layer = foundLayer;
    slot = foundSlot;
    return foundLayer >= 0;
}

// The mark covers the whole subtree, whatever layers the children are in. Nothing is freed or
// unlinked here, so walks in progress can go on and skip the marked objects.
void GUIManager::MarkDestroyed(GUIObject* object)
{
    object->m_bDestroyed = true;
    for (GUIObject* child = object->m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        MarkDestroyed(child);
}

void GUIManager::DestroyObject(GUIObject* object)
{
    // An object already marked is ignored, so destroying it twice, or destroying a child after its
    // parent, has no further effect.
    if (object == nullptr || object->m_bDestroyed)
        return;
    int layer = -1;
    int slot = -1;
    if (!LocateObject(object, layer, slot, "GUIManager: No cached position %d,%d for this object.",
                      "GUIManager: Cached position  %d,%d for this object is wrong.")) {
        DebugLog("GUIManager: Could not destroy %d,%d object in list!", layer, slot);
        return;
    }
    MarkDestroyed(object);
    // Unlinking from the parent at once keeps a surviving parent from reaching this object through
    // its child list. The object's own children stay linked to it until the purge.
    object->SetParent(nullptr);
    --m_iLiveCount;
    // The memory is released by the next Update that sees this flag, not here, so a caller inside
    // a visit or an event handler may still be running on the object.
    m_bPurgePending = true;
}

void GUIManager::DestroyGameObject(GameObject* object)
{
    // The kind is tested before the static_cast, which performs no check of its own. Objects of
    // another kind are left alone.
    if (object != nullptr && object->GetDrawableKind() == kDrawableGUI)
        DestroyObject(static_cast<GUIObject*>(object));
}

void GUIManager::DestroyAllObjects()
{
    for (GUIObject* object : m_Objects)
        if (object != nullptr && !object->m_bDestroyed) {
            MarkDestroyed(object);
            m_bPurgePending = true;
        }
}

void GUIManager::PurgeDestroyedObjects()
{
    // Cleared before the sweep, so that a DestroyObject call made while objects are being deleted
    // sets it again and is served by the next purge.
    m_bPurgePending = false;
    // Every child of a parent that goes in this sweep is unlinked before
    // anything is deleted, so no deletion touches an object already freed (a
    // live child attached to a marked parent becomes a root).
    for (GUIObject* object : m_Objects)
        if (object != nullptr && object->m_pParent != nullptr && object->m_pParent->m_bDestroyed)
            object->SetParent(nullptr);
    for (int layer = 0; layer < m_iLayerCount; ++layer) {
        bool removed = false;
        for (int slot = 0; slot <= m_HighestSlot[static_cast<size_t>(layer)]; ++slot) {
            GUIObject*& entry = Slot(layer, slot);
            if (entry == nullptr || !entry->m_bDestroyed)
                continue;
            GUIObject* object = entry;
            // The entry is emptied before the delete, so table lookups made during the destructor
            // no longer find the object.
            entry = nullptr;
            removed = true;
            delete object;
        }
        // The mark is recomputed once per layer after its sweep, since the loop above uses it as
        // its bound.
        if (removed)
            RecomputeHighestSlot(layer);
    }
}

void GUIManager::MoveObjectToLayer(GUIObject* object, int layer)
{
    if (object == nullptr)
        return;
    int oldLayer = -1;
    int oldSlot = -1;
    if (!LocateObject(object, oldLayer, oldSlot, "GUIManager: No cached position for this object",
                      "GUIManager: Cached position for this object is wrong"))
        return;
    if (oldLayer == layer)
        return;
    // The new slot is found before the old one is given up. If the target layer is full or out of
    // range, the object stays where it was.
    const int slot = FindFreeSlot(layer);
    if (slot < 0)
        return;
    Slot(oldLayer, oldSlot) = nullptr;
    // The object may have held the highest slot of its old layer. With slots 0 and 5 in use,
    // moving the object out of 5 lowers the mark to 0.
    RecomputeHighestSlot(oldLayer);
    Slot(layer, slot) = object;
    if (m_HighestSlot[static_cast<size_t>(layer)] < slot)
        m_HighestSlot[static_cast<size_t>(layer)] = slot;
    object->SetListPlace(slot, layer);
}

int GUIManager::GetObjectLayer(GUIObject* object)
{
    if (object == nullptr)
        return -1;
    int layer = -1;
    int slot = -1;
    if (!LocateObject(object, layer, slot, "GUIManager: No cached position for this object",
                      "GUIManager: Cached position for this object is wrong"))
        return -1;
    return layer;
}

// Children may be stored in a different layer from their root, but DrawObject draws them with the
// root. This climbs to the root to find the layer that decides what lies on top.
int GUIManager::GetRootLayer(GUIObject* object)
{
    if (object == nullptr)
        return -1;
    while (object->m_pParent != nullptr)
        object = object->m_pParent;
    return GetObjectLayer(object);
}

int GUIManager::GetHighestSlot(int layer)
{
    if (layer < 0 || layer >= m_iLayerCount)
        return -1;
    return m_HighestSlot[static_cast<size_t>(layer)];
}

// Frame ---------------------------------------------------------------------------

// Visits every live (not marked) object, or only the roots, layer by layer
// and slot by slot, ascending or descending. Objects destroyed during the
// walk stay in their slots until the next purge and are skipped.
template <typename Visit> void GUIManager::ForEachLive(bool descending, bool rootsOnly, Visit visit)
{
    for (int i = 0; i < m_iLayerCount; ++i) {
        const int layer = descending ? m_iLayerCount - 1 - i : i;
        // The bound is read once per layer, so objects that a visit spawns above it wait for the
        // next walk. One spawned into a hole still ahead is visited in this walk.
        const int highest = m_HighestSlot[static_cast<size_t>(layer)];
        for (int j = 0; j <= highest; ++j) {
            const int slot = descending ? highest - j : j;
            GUIObject* object = Slot(layer, slot);
            if (object == nullptr || object->m_bDestroyed || (rootsOnly && object->m_pParent != nullptr))
                continue;
            visit(object);
        }
    }
}

void GUIManager::Update(float dt)
{
    // The steps go into a ring buffer, and the animation step is their mean, which evens out
    // single slow frames. The divisor is the number of steps stored so far: after frames of 0.01
    // and 0.03 the step is 0.02, not diluted by unfilled entries.
    m_aFrameSteps[m_iFrameStepIndex] = dt;
    m_iFrameStepIndex = (m_iFrameStepIndex + 1) % kGUIFrameHistory;
    if (m_iFrameStepCount < kGUIFrameHistory)
        ++m_iFrameStepCount;
    float sum = 0.0f;
    for (int i = 0; i < m_iFrameStepCount; ++i)
        sum += m_aFrameSteps[i];
    m_fUpdateStep = sum / static_cast<float>(m_iFrameStepCount);

    // Objects are freed here, before any walk of this frame starts, so no visit can be holding one
    // of them.
    if (m_bPurgePending)
        PurgeDestroyedObjects();

    const bool hovering = g_pEngine != nullptr && g_pEngine->IsPointerHovering();
    // When no touch was recorded, the pointer borrows record 0 to offer its position to the hit
    // and press passes. The record's state stays 0, so the handling loop below skips it.
    if (hovering && m_Touches.highest < 0) {
        m_Touches.records[0].position = g_pEngine->GetPointerPosition();
        m_Touches.highest = 0;
    }

    // Hits run upwards from the roots, presses run downwards over all objects. The hit pass must
    // finish first, so that the objects on top, which are asked first about presses, see the hits
    // of the whole frame.
    ForEachLive(false, true, [this](GUIObject* object) { object->UpdateTouchHits(m_Touches); });
    ForEachLive(true, false, [this](GUIObject* object) { object->UpdateTouchPresses(m_Touches); });
    ForEachLive(true, false, [this](GUIObject* object) {
        for (int i = 0; i <= m_Touches.highest && i < kGUITouchCount; ++i) {
            const GUITouchRecord& record = m_Touches.records[i];
            if (record.state == 0)
                continue;
            object->HandleTouch(record);
            if (object->m_bSwipeCheckPending)
                object->CheckSwipe();
            // The touch level is reset only after HandleTouch, so the handler still sees the level
            // the object had when the touch ended.
            if ((record.state & kGUITouchEnded) != 0 && object->GetTouchLevel(i) > 0) {
                object->SetTouchLevel(i, 0);
                object->ClearCapturedTouch();
            }
        }
        for (int k = 0; k < m_iKeyCount; ++k)
            object->HandleKey(m_aKeys[k]);
    });

    const BEConfig& config = GetConfig();
    const Vector2 screenMin{0.0f, 0.0f};
    const Vector2 screenMax{static_cast<float>(config.iScreenWidth), static_cast<float>(config.iScreenHeight)};
    auto layout = [&](GUIObject* object) {
        // The transform has to be current before the bounds test that sets visibility, and the
        // parent's must be done before its children's, which is why only roots are visited here.
        object->UpdateTransform();
        object->SetVisible(object->IsWithinBounds(screenMin, screenMax));
        object->UpdateChildTransforms();
    };
    ForEachLive(false, true, layout);
    const float step = m_fUpdateStep;
    ForEachLive(false, true, [step](GUIObject* object) {
        object->Update(step);
        object->UpdateChildren(step);
    });
    // Update may have moved or resized objects, so the transforms are worked out once more before
    // drawing. Visibility is not tested again and keeps the result of the pass above.
    ForEachLive(false, true, [](GUIObject* object) {
        object->UpdateTransform();
        object->UpdateChildTransforms();
    });
    // Input is cleared last because the passes above all read it. Whatever arrives from now on
    // belongs to the next frame.
    ClearFrameInput();
}

void GUIManager::ClearFrameInput()
{
    for (int i = 0; i < kGUITouchCount; ++i) {
        // Only the state flags are cleared. The position, start and serial of a record stay, so a
        // touch that lasts several frames keeps its starting point.
        m_Touches.records[i].state = 0;
        m_Touches.hitCounter[i] = 0;
        m_Touches.claim[i] = 0;
    }
    m_Touches.highest = -1;
    m_iKeyCount = 0;
}

void GUIManager::DrawObject(int layer, int slot)
{
    if (layer < 0 || layer >= m_iLayerCount || slot < 0 || slot > m_HighestSlot[static_cast<size_t>(layer)])
        return;
    GUIObject* object = Slot(layer, slot);
    // Roots only: children are reached through DrawChildren below. An invisible root, or one that
    // cannot draw, therefore hides its whole subtree.
    if (object == nullptr || object->m_bDestroyed || object->m_pParent != nullptr || !object->GetVisible()
        || !object->GetCanDraw())
        return;
    // Push and pop enclose the children as well, so a clip set by the root applies to them and is
    // gone before the next root is drawn.
    object->PushScissor();
    object->Draw();
    object->DrawChildren();
    object->PopScissor();
}

void GUIManager::DrawAll()
{
    // Ascending order puts higher layers, and higher slots within a layer, on top. The hit pass
    // and TopmostTouchableAt rely on the same order.
    for (int layer = 0; layer < m_iLayerCount; ++layer)
        for (int slot = 0; slot <= m_HighestSlot[static_cast<size_t>(layer)]; ++slot)
            DrawObject(layer, slot);
}

void GUIManager::InvalidateAll(bool immediate)
{
    for (GUIObject* object : m_Objects)
        if (object != nullptr)
            object->Invalidate(immediate);
}

// Input ---------------------------------------------------------------------------

// Stores one touch of the frame; indices outside 0-7 are ignored.
GUITouchRecord* GUIManager::RecordTouch(int index, uint32_t flag, const Vector2& position)
{
    if (index < 0 || index >= kGUITouchCount)
        return nullptr;
    GUITouchRecord& record = m_Touches.records[index];
    record.index = index;
    record.position = position;
    // Flags are added, not replaced. A touch that begins and ends between two updates carries both
    // flags, and the short tap is not lost. The position is that of the last report.
    record.state |= flag;
    if (m_Touches.highest < index)
        m_Touches.highest = index;
    return &record;
}

void GUIManager::SetTouchBegan(int index, const Vector2& position)
{
    if (GUITouchRecord* record = RecordTouch(index, kGUITouchBegan, position)) {
        record->start = position;
        // The counter is raised before it is stored, so the serial is greater than the count saved
        // by any object spawned before this touch.
        record->beganSerial = ++m_uTouchesBegun;
    }
}

void GUIManager::SetTouchMoved(int index, const Vector2& previous, const Vector2& current)
{
    if (GUITouchRecord* record = RecordTouch(index, kGUITouchMoved, current))
        record->previous = previous;
}

void GUIManager::SetTouchEnded(int index, const Vector2& position)
{
    RecordTouch(index, kGUITouchEnded, position);
}

static void QueueKey(GUIKeyEvent* keys, int32_t& count, int kind, int code, const char* text)
{
    // Key events beyond the queue's capacity are dropped until the next update empties it. Those
    // already queued keep their order.
    if (count >= kGUIKeyEventCount)
        return;
    GUIKeyEvent& event = keys[count++];
    event.kind = kind;
    event.code = code;
    event.text[0] = '\0';
    if (text != nullptr) {
        std::strncpy(event.text, text, sizeof event.text - 1);
        event.text[sizeof event.text - 1] = '\0';
    }
}

void GUIManager::QueueKeyDown(int code, const char* text)
{
    QueueKey(m_aKeys, m_iKeyCount, kGUIKeyDown, code, text);
}

void GUIManager::QueueKeyUp(int code, const char* text)
{
    QueueKey(m_aKeys, m_iKeyCount, kGUIKeyUp, code, text);
}

void GUIManager::SetTouchClaim(int index, int level)
{
    if (index >= 0 && index < kGUITouchCount)
        m_Touches.claim[index] = level;
}

int GUIManager::GetTouchClaim(int index) const
{
    return index >= 0 && index < kGUITouchCount ? m_Touches.claim[index] : 0;
}

// Focus -----------------------------------------------------------------------------

void GUIManager::SetFocus(GUIObject* object)
{
    // The flag is cleared before OnFocusLost runs, so a handler that calls ClearFocus on the same
    // object does not notify it twice. Focusing the object that already has the focus sends it a
    // loss and then a gain.
    if (m_pFocus != nullptr && m_pFocus->m_bFocused) {
        GUIObject* previous = m_pFocus;
        previous->m_bFocused = false;
        previous->OnFocusLost();
        // OnFocusLost may itself have moved the focus. The pointer is cleared only if it still
        // names the old object, so with a null argument the handler's choice stands.
        if (m_pFocus == previous)
            m_pFocus = nullptr;
    }
    if (object != nullptr) {
        m_pFocus = object;
        if (!object->m_bFocused) {
            object->m_bFocused = true;
            object->OnFocusGained();
        }
    }
}

void GUIManager::ClearFocus(GUIObject* object)
{
    if (object == nullptr)
        return;
    // The notification depends on the object's own flag, so an object without focus gets none. The
    // manager's pointer is cleared separately, after the handler has run.
    if (object->m_bFocused) {
        object->m_bFocused = false;
        object->OnFocusLost();
    }
    if (m_pFocus == object)
        m_pFocus = nullptr;
}

// Scissor -----------------------------------------------------------------------------

void GUIManager::PushScissor()
{
    if (m_iScissorDepth >= kGUIScissorDepth) {
        DebugLog("GUIManager: Scissoring stack fully used!");
        return;
    }
    // Saves the current clip without changing it. SetScissor then narrows it, and the matching
    // PopScissor restores it.
    m_aScissorStack[m_iScissorDepth++] = m_Scissor.enabled ? m_Scissor : GUIScissorState{};
}

void GUIManager::PopScissor()
{
    if (m_iScissorDepth <= 0) {
        DebugLog("GUIManager: Scissoring stack underflow!");
        return;
    }
    m_Scissor = m_aScissorStack[--m_iScissorDepth];
    if (g_pEngine == nullptr)
        return;
    // The engine holds a single rectangle, so the restored state has to be sent to it again,
    // including the case where no clipping was active.
    if (m_Scissor.enabled)
        g_pEngine->SetScissorRect(m_Scissor.x, m_Scissor.y, m_Scissor.width, m_Scissor.height);
    else
        g_pEngine->ClearScissorRect();
}

static int ClampInt(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

void GUIManager::SetScissor(int x, int y, int width, int height)
{
    // A nested clip can only shrink the current one. With 100 to 300 active, asking for 50 to 150
    // gives 100 to 150, a width of 50. Asking for 400 to 500 clamps both edges to 300, a width of
    // 0, so nothing outside the parent's clip shows.
    if (m_Scissor.enabled) {
        const int left = ClampInt(x, m_Scissor.x, m_Scissor.x + m_Scissor.width);
        const int right = ClampInt(x + width, m_Scissor.x, m_Scissor.x + m_Scissor.width);
        const int bottom = ClampInt(y, m_Scissor.y, m_Scissor.y + m_Scissor.height);
        const int top = ClampInt(y + height, m_Scissor.y, m_Scissor.y + m_Scissor.height);
        x = left;
        y = bottom;
        width = right - left;
        height = top - bottom;
    }
    m_Scissor = GUIScissorState{true, x, y, width, height};
    if (g_pEngine != nullptr)
        g_pEngine->SetScissorRect(x, y, width, height);
}

// Events ------------------------------------------------------------------------------

static bool IgnoreMatches(const GUIEventIgnore& entry, const GUIObject* object, int eventType)
{
    return entry.object != nullptr && entry.object == object
           && (entry.eventType == eventType || eventType == kGUIEventFocusLost || eventType == kGUIEventTouchLeave);
}

// Each entry swallows one event, as PostEvent clears it on use. Adding the same pair twice ignores
// two events.
void GUIManager::AddEventIgnore(GUIObject* object, int eventType)
{
    if (object == nullptr)
        return;
    for (GUIEventIgnore& entry : m_aIgnores)
        if (entry.object == nullptr) {
            entry.object = object;
            entry.eventType = eventType;
            return;
        }
    DebugLog("GUIManager: Too many Event ignores added");
}

// Only looks: unlike PostEvent it does not use up the entry, so it can be called any number of
// times before the event is posted.
bool GUIManager::IsEventIgnored(GUIObject* object, int eventType) const
{
    for (const GUIEventIgnore& entry : m_aIgnores)
        if (IgnoreMatches(entry, object, eventType))
            return true;
    return false;
}

void GUIManager::PostEvent(GUIObject* object, int eventType)
{
    // A press makes every other object that holds a touch let go of it. This comes before the
    // ignore check, so it happens even if the press itself is not reported.
    if (eventType == kGUIEventPressed)
        ForEachLive(false, false, [object](GUIObject* other) {
            if (other != object && other->m_bTouchHold)
                other->ClearCapturedTouch();
        });
    for (GUIEventIgnore& entry : m_aIgnores)
        if (IgnoreMatches(entry, object, eventType)) {
            entry = GUIEventIgnore{};
            return;
        }
    if (m_pCallback != nullptr)
        m_pCallback(m_pCallbackContext, object, eventType);
}

// Scales ----------------------------------------------------------------------------------

static float WindowHeight()
{
    int height = 0;
    // Without an engine the height stays 0, and so does a scale computed from it.
    if (g_pEngine != nullptr)
        g_pEngine->GetWindowSize(nullptr, &height);
    return static_cast<float>(height);
}

// A desktop window's fitted scale: 320 points from the bottom to the top,
// unless the window is narrower than 4:3; then its width rules, so that a
// tall narrow window keeps the top bar and the windows inside it as a wide
// one does.
static float DesktopFittedScale()
{
    int width = 0;
    int height = 0;
    if (g_pEngine != nullptr)
        g_pEngine->GetWindowSize(&width, &height);
    // The smaller ratio makes both dimensions fit. In a wide window 960 high the height gives 960
    // / 320 = 3; if the width gives only 2, the result is 2.
    return std::min(static_cast<float>(height) / kGUIPointsHigh, static_cast<float>(width) / kGUIPointsWide);
}

float GUIManager::GetGUIScale() const
{
    const BEConfig& config = GetConfig();
    switch (config.iDeviceType) {
    case 1:
        return config.fContentScale == 3.0f ? 4.0f : config.fContentScale;
    case 2:
        return 2.0f * config.fContentScale;
    case 3:
    case 5:
        // The scale follows the window's height alone: 640 high gives 640 / 320 = 2, times the
        // configured UI scale.
        return WindowHeight() / kGUIPointsHigh * config.fUIScale;
    case kDeviceDesktopWindow:
        return DesktopFittedScale() * config.fUIScale;
    default:
        return config.fContentScale;
    }
}

float GUIManager::GetTextureScale(const DataTexture* texture) const
{
    const BEConfig& config = GetConfig();
    const float content = config.fContentScale;
    const int variant = texture != nullptr ? texture->GetFileVariant() : 0;
    switch (config.iDeviceType) {
    case 2:
        if (texture == nullptr || content == 1.0f || variant == 3)
            return 1.0f;
        return content;
    case 3:
    case 5:
        // The divisor cancels the GUI scale of a window 720 high: 720 / 320 is 2.25, so textures
        // there are drawn at 1 times the UI scale.
        return WindowHeight() / kGUIPointsHigh / 2.25f * config.fUIScale;
    case kDeviceDesktopWindow: {
        if (texture == nullptr)
            return 1.0f;
        // The pictures grow with the UI scale as the views they fill do.
        const float f = DesktopFittedScale() * config.fUIScale;
        // Variants 1 and 3 are reduced only at a content scale of 2 or more. With f at 3 and a
        // content scale of 2, variant 1 gives 3 / 2 = 1.5, variant 3 gives 0.75, and other
        // variants keep 3.
        if ((variant != 1 && variant != 3) || content < 2.0f)
            return f;
        if (variant == 3)
            return f * 0.25f;
        return f / content;
    }
    default:
        // Past this test only device type 1 at a content scale of 3 is left, so the last return
        // yields 3. Variants 3 and 4 are drawn at 1 and variant 1 at 2.
        if (texture == nullptr || config.iDeviceType != 1 || content != 3.0f || variant == 3 || variant == 4)
            return 1.0f;
        if (variant == 1)
            return 2.0f;
        return content;
    }
}

bool GUIManager::IsWithinTapDistance(const Vector2& a, const Vector2& b) const
{
    return MthVector2_DistanceSquared(a, b) <= 16.0f * GetGUIScale();
}

// Hit geometry ------------------------------------------------------------------------------

bool GUIManager::SegmentsIntersect(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, float* outX,
                                   float* outY)
{
    const float rx = b.x - a.x;
    const float ry = b.y - a.y;
    const float sx = d.x - c.x;
    const float sy = d.y - c.y;
    // Solves a + t * r = c + u * s with cross products. From (0,0) to (4,0) against (1,-1) to
    // (1,1) the denominator is 8, t is 0.25 and u is 0.5, so they meet at (1,0). A denominator of
    // 0 means parallel, and even overlapping parallel segments report no crossing.
    const float denominator = rx * sy - ry * sx;
    if (denominator == 0.0f)
        return false;
    const float qx = c.x - a.x;
    const float qy = c.y - a.y;
    const float t = (qx * sy - qy * sx) / denominator;
    const float u = (qx * ry - qy * rx) / denominator;
    // Both parameters must lie in 0 to 1, ends included, so segments that merely touch count as
    // crossing. The outputs are written only on success.
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f)
        return false;
    if (outX != nullptr)
        *outX = a.x + t * rx;
    if (outY != nullptr)
        *outY = a.y + t * ry;
    return true;
}

// Counts how many edges a horizontal segment crosses on its way to the point; an odd number means
// inside. The count is in floats, two per vertex, and the last vertex joins back to the first.
bool GUIManager::PointInPolygon(const Vector2& point, const float* coordinates, int count)
{
    if (coordinates == nullptr || count < 2 || count % 2 != 0)
        return false;
    const int vertices = count / 2;
    float minX = coordinates[0];
    for (int i = 1; i < vertices; ++i)
        if (coordinates[2 * i] < minX)
            minX = coordinates[2 * i];
    // The start lies left of every vertex and so outside the shape. For a square from 0 to 10 the
    // segment runs from x = -100: to (5,5) it crosses one edge, inside; to (15,5) it crosses two,
    // outside.
    const Vector2 origin{minX - 100.0f, point.y};
    int crossings = 0;
    for (int k = 0; k < vertices; ++k) {
        const int next = (k + 1) % vertices;
        const Vector2 c{coordinates[2 * k], coordinates[2 * k + 1]};
        const Vector2 d{coordinates[2 * next], coordinates[2 * next + 1]};
        if (SegmentsIntersect(origin, point, c, d, nullptr, nullptr))
            ++crossings;
    }
    return (crossings % 2) == 1;
}

bool GUIManager::PointInTriangleStrip(const Vector2& point, const float* coordinates, int count)
{
    const int vertices = count / 2;
    if (coordinates == nullptr || vertices < 3)
        return false;
    // Each vertex after the second forms a triangle with the two before it, so the window moves on
    // by one vertex, or 2 floats. Ten floats are 5 vertices and 3 triangles.
    for (int i = 0; i + 2 < vertices; ++i)
        if (PointInPolygon(point, coordinates + 2 * i, 6))
            return true;
    return false;
}

GUIObject* GUIManager::FindToolTipObject()
{
    if (g_pEngine == nullptr)
        return nullptr;
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    GUIObject* found = nullptr;
    int foundLayer = -1;
    for (int layer = 0; layer < m_iLayerCount; ++layer)
        for (int slot = 0; slot <= m_HighestSlot[static_cast<size_t>(layer)]; ++slot) {
            GUIObject* object = Slot(layer, slot);
            if (object == nullptr || object->m_bDestroyed || !object->HasToolTip())
                continue;
            // An object that takes no touches still qualifies if IsToolTipTopmostOnly is true for
            // it.
            if (!object->IsTouchable() && !object->IsToolTipTopmostOnly())
                continue;
            if (!object->IsPointInside(pointer))
                continue;
            const int rootLayer = GetRootLayer(object);
            // Objects are compared by their root's layer, not their own. Equal layers let the
            // later one win, which is the one met further along the layers and slots.
            if (rootLayer >= foundLayer) {
                found = object;
                foundLayer = rootLayer;
            }
        }
    // A control covered by another (a full-screen window over the bar that
    // holds it) tells nothing: the pointer would press what lies on top.
    // Its own parts (an icon, a label) do not cover it.
    GUIObject* top = TopmostTouchableAt(pointer);
    // The covering test applies only to touchable candidates, and only if something touchable lies
    // under the pointer.
    if (found != nullptr && top != nullptr && found->IsTouchable() && !IsSelfOrAncestor(found, top))
        return nullptr;
    return found;
}

bool GUIManager::IsSelfOrAncestor(const GUIObject* ancestor, const GUIObject* object)
{
    // The climb starts at the object itself, so an object counts as its own ancestor. A null
    // object gives false.
    for (const GUIObject* up = object; up != nullptr; up = up->m_pParent)
        if (up == ancestor)
            return true;
    return false;
}

// The object a touch at the point would press: the last one hit, in the
// order touches are hit (roots layer by layer and slot by slot, each with its
// children after it).
GUIObject* GUIManager::TopmostTouchableAt(const Vector2& point)
{
    GUIObject* top = nullptr;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto visit = [&](auto&& self, GUIObject* object) -> void {
        if (object->IsTouchable() && object->IsPointInside(point) && object->IsPointInShape(point)) {
            const GUIObject* parent = object->m_pParent;
            // With this flag set, a child sticking out of a touchable parent counts only where the
            // parent is under the point too. Without the flag, or with an untouchable parent, the
            // child's own area decides.
            if (!object->HasFlag(kGUIFlagCheckParentCollision) || parent == nullptr || !parent->IsTouchable()
                || parent->IsPointInside(point))
                top = object;
        }
        // Children are visited even when their parent was missed, since they may reach beyond it.
        // Later siblings overwrite earlier ones, as they lie above them.
        for (GUIObject* child = object->m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
            if (!child->m_bDestroyed)
                self(self, child);
    };
    ForEachLive(false, true, [&](GUIObject* root) { visit(visit, root); });
    return top;
}
