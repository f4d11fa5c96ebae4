// BrannicEngine: game objects in background lists and world layers, the
// forwarding of GUI objects to the GUI manager, and the sound-object slots.
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/GameObjectBeam.h"
#include "Shared/BrannicEngine2/GameObjectSpriteParticle.h"
#include "Shared/BrannicEngine2/GameObjectText.h"

namespace {

// Keeps game objects in per-layer linked lists, one group for the world and one for the
// background, and sound objects in an array of slots. The kind and layer recorded on an object are
// how the destroy and move methods find its list again through GetObjectList, so they must agree
// with the list that really holds it. Objects of the GUI kind go to the GUI manager instead, and
// the calls that need that manager do nothing or give a neutral value while there is none.
// DestroyAllObjects covers both groups and the GUI, but not the sound slots.
void DestroyListObjects(BELinkedList& list)
{
    for (BELinkedListNode* node = list.First(); node != nullptr; node = list.Next()) {
        // The node is unlinked before its owner is deleted, so the list is not left holding a node
        // of a dead object.
        list.Remove(node);
        delete static_cast<GameObject*>(node->m_pOwner);
    }
}

// Places a new object at the end of its list; deletes it when the list refuses it.
template <class T>
T* PlaceObject(T* object, int listKind, int layer)
{
    // Only the object's own record is written here; AppendObject does the linking. DestroyObject
    // and MoveObjectToLayer read the kind and layer back later.
    object->SetListPlace(0, layer);
    object->SetListKind(listKind);
    return object;
}

template <class T>
T* AppendObject(T* object, BELinkedList* list)
{
    // On success the object stays alive in the list, and DestroyObject or a destroy-all call frees
    // it. On refusal it is freed here, so a caller that gets null has nothing to clean up.
    if (!list->Add(object->GetNode())) {
        delete object;
        return nullptr;
    }
    return object;
}

} // namespace

// Gives null for a negative layer, a layer past the end or any other kind, the GUI kind included.
// With three world lists, layers 0 to 2 give a list and layer 3 gives null. The result points into
// the vector, so it must not be kept across a resize.
BELinkedList* BrannicEngine::GetObjectList(int listKind, int layer)
{
    if (layer < 0)
        return nullptr;
    const auto index = static_cast<size_t>(layer);
    if (listKind == kListKindWorld && index < m_WorldLists.size())
        return &m_WorldLists[index];
    if (listKind == kListKindBackground && index < m_BackgroundLists.size())
        return &m_BackgroundLists[index];
    return nullptr;
}

GameObjectSprite* BrannicEngine::CreateSprite(int listKind, DataTexture* texture, int layer, int region)
{
    // The list is looked up before anything is allocated, so a bad kind or layer costs nothing;
    // the other create methods do the same.
    BELinkedList* list = GetObjectList(listKind, layer);
    if (list == nullptr)
        return nullptr;
    auto* sprite = new GameObjectSprite();
    sprite->SetTexture(texture);
    PlaceObject(sprite, listKind, layer);
    sprite->AnimationSetDisplayedRegion(region, true);
    return AppendObject(sprite, list);
}

GameObjectSpriteParticle* BrannicEngine::CreateParticle(int listKind, DataTexture* texture, int region, int layer,
                                                        const BEParticleParams& params, bool additive)
{
    BELinkedList* list = GetObjectList(listKind, layer);
    if (list == nullptr)
        return nullptr;
    auto* particle = new GameObjectSpriteParticle();
    particle->SetTexture(texture);
    PlaceObject(particle, listKind, layer);
    particle->AnimationSetDisplayedRegion(region, false);
    particle->Init(params);
    // When additive is false the blend is not touched, so the particle keeps what its constructor
    // and Init gave it.
    if (additive)
        particle->SetAdditiveBlend(true);
    return AppendObject(particle, list);
}

GameObjectBeam* BrannicEngine::CreateBeam(int listKind, DataTexture* texture, int layer)
{
    BELinkedList* list = GetObjectList(listKind, layer);
    if (list == nullptr)
        return nullptr;
    auto* beam = new GameObjectBeam();
    beam->SetTexture(texture);
    PlaceObject(beam, listKind, layer);
    return AppendObject(beam, list);
}

GameObjectText* BrannicEngine::CreateText(int listKind, DataTexture* font, int layer)
{
    BELinkedList* list = GetObjectList(listKind, layer);
    if (list == nullptr)
        return nullptr;
    auto* text = new GameObjectText();
    text->SetFont(font);
    PlaceObject(text, listKind, layer);
    return AppendObject(text, list);
}

void BrannicEngine::DestroyObject(GameObject* object)
{
    if (object == nullptr)
        return;
    // GUI objects are in neither group of lists, so they must branch off before the lookup.
    // Without a manager the object is left alone and nothing is logged.
    if (object->GetListKind() == kListKindGUI) {
        if (m_pGUIManager != nullptr)
            m_pGUIManager->DestroyGameObject(object);
        return;
    }
    BELinkedList* list = GetObjectList(object->GetListKind(), object->GetLayer());
    // The delete happens only if the recorded place, the node's own list and the removal all
    // agree. Otherwise the object stays alive and the failure is logged.
    if (list != nullptr && object->GetNode()->GetList() == list && list->Remove(object->GetNode())) {
        delete object;
        return;
    }
    DebugLog("ObjectDestroy FAILED!");
}

void BrannicEngine::MoveObjectToLayer(GameObject* object, int layer)
{
    // A move to the same layer stops here, so the object keeps its position in the list.
    if (object == nullptr || layer == object->GetLayer())
        return;
    BELinkedList* from = GetObjectList(object->GetListKind(), object->GetLayer());
    BELinkedList* to = GetObjectList(object->GetListKind(), layer);
    // Both lists are checked before Remove runs, so an invalid target layer leaves the object
    // linked where it was.
    if (from == nullptr || to == nullptr || !from->Remove(object->GetNode()))
        return;
    to->Add(object->GetNode());
    object->SetListPlace(0, layer);
}

int BrannicEngine::GetObjectLayer(GameObject* object)
{
    return object != nullptr ? object->GetLayer() : -1;
}

void BrannicEngine::DestroyAllBackgroundObjects()
{
    for (BELinkedList& list : m_BackgroundLists)
        DestroyListObjects(list);
}

void BrannicEngine::DestroyAllObjects()
{
    for (BELinkedList& list : m_WorldLists)
        DestroyListObjects(list);
    DestroyAllBackgroundObjects();
    if (m_pGUIManager != nullptr)
        m_pGUIManager->DestroyAllObjects();
}

// GUI forwarding -------------------------------------------------------------

GUIObject* BrannicEngine::SpawnGUI(int type, int layer)
{
    if (m_pGUIManager == nullptr)
        return nullptr;
    return m_pGUIManager->SpawnObject(type, layer);
}

void BrannicEngine::DestroyGUIObject(GUIObject* object)
{
    if (m_pGUIManager != nullptr)
        m_pGUIManager->DestroyObject(object);
}

void BrannicEngine::MoveGUIObjectToLayer(GUIObject* object, int layer)
{
    if (m_pGUIManager != nullptr)
        m_pGUIManager->MoveObjectToLayer(object, layer);
}

int BrannicEngine::GetGUIObjectLayer(GUIObject* object)
{
    return m_pGUIManager != nullptr ? m_pGUIManager->GetObjectLayer(object) : -1;
}

float BrannicEngine::GetGUIScale()
{
    return m_pGUIManager != nullptr ? m_pGUIManager->GetScale() : 1.0f;
}

void BrannicEngine::AddGUIEventIgnore(GUIObject* object, int eventType)
{
    if (m_pGUIManager != nullptr)
        m_pGUIManager->AddEventIgnore(object, eventType);
}

// Sound objects ---------------------------------------------------------------

SoundObject* BrannicEngine::CreateSoundObject(DataSound* sound)
{
    for (SoundObject*& slot : m_apSoundObjects) {
        if (slot != nullptr)
            continue;
        SoundObject* object = NewSoundObject();
        if (object == nullptr)
            return nullptr;
        // The slot is filled only after Init succeeds, so a failed sound uses up no slot.
        if (!object->Init(sound)) {
            delete object;
            return nullptr;
        }
        slot = object;
        return object;
    }
    DebugLog("No more free sound object slots!");
    return nullptr;
}

void BrannicEngine::DestroySoundObject(SoundObject* object)
{
    if (object == nullptr)
        return;
    // An object that is in no slot is ignored, not deleted.
    for (SoundObject*& slot : m_apSoundObjects)
        if (slot == object) {
            delete slot;
            slot = nullptr;
            return;
        }
}

void BrannicEngine::DestroyAllSoundObjects()
{
    // Deleting a null slot does nothing in C++, so free slots need no test; clearing each one
    // makes it usable again.
    for (SoundObject*& slot : m_apSoundObjects) {
        delete slot;
        slot = nullptr;
    }
}
