// The GUI manager: owns every GUI object in layers of fixed slots, spawns
// them by type number, resolves the frame's touches into hits, presses and
// GUI events, lays out, updates and draws the trees, keeps the scissor
// stack, the focus, the dragged view and the event-ignore table, and builds
// object trees from layout elements (with templates and layout expressions).
//
// Sections of the implementation: GUIManager.cpp (table, spawning,
// destroying, frame, input, focus, scissor, events, scales),
// GUIManagerLayout.cpp (layout elements, templates and layout expressions).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEConfig.h"
#include "Shared/BrannicEngine2/IGUIManager.h"
#include "Shared/BrannicEngine2/MthUtil.h"

class DataTexture;
class GameObject;
class GUIObject;
class TiXmlElement;

constexpr int kGUITouchCount = 8;
constexpr int kGUIDefinitionCount = 32;
constexpr int kGUIKeyEventCount = 16;
constexpr int kGUIScissorDepth = 32;
constexpr int kGUIEventIgnoreCount = 8;
constexpr int kGUIFrameHistory = 60;
constexpr int kGUIExpressionPiece = 128;    // bytes of one expression piece, terminator included
// Deepest nesting of layout elements: a template that copies itself would
// otherwise recurse until every slot is used.
constexpr int kGUILoadingDepth = 64;
constexpr float kGUIPointsHigh = 320.0f;    // a window's (or a large device's) height in GUI points at UI scale 1
// The width a desktop window keeps at least at UI scale 1, that of a 4:3
// window (the first window's shape): every screen is laid out to fit it.
constexpr float kGUIPointsWide = kGUIPointsHigh * 4.0f / 3.0f;

// Type numbers of the registered GUI classes (0-10 the engine's, 11-29 the HUD's).
enum GUIObjectTypeId : int32_t {
    kGUITypeNone = -1,
    kGUITypeView = 0, kGUITypeFrameView = 1, kGUITypeText = 2, kGUITypeButton = 3, kGUITypeButtonText = 4,
    kGUITypeButtonIcon = 5, kGUITypeMultiView = 6, kGUITypeContentView = 7, kGUITypeSwitch = 8,
    kGUITypeSwitchToggle = 9, kGUITypeSlider = 10,
    kGUITypeCustomDraw = 11, kGUITypeButtonTarnelDraw = 12, kGUITypeMultiViewTarnel = 13, kGUITypeKeyboard = 14,
    kGUITypeMiniView = 15, kGUITypeSimpleMiniView = 16, kGUITypePreviewView = 17, kGUITypeGraphView = 18,
    kGUITypeGraphViewFinance = 19, kGUITypeMapView = 20, kGUITypeBarView = 21, kGUITypeButtonBar = 22,
    kGUITypeButtonFrame = 23, kGUITypeLoadingBar = 24, kGUITypeCircularBar = 25, kGUITypeCarryingView = 26,
    kGUITypeTrailView = 27, kGUITypePellmarkView = 28, kGUITypeFaceListView = 29,
};

// The types whose classes are buttons (GUIButton and the classes built on it).
constexpr bool GUITypeIsButton(int type)
{
    switch (type) {
    case kGUITypeButton:
    case kGUITypeButtonText:
    case kGUITypeButtonIcon:
    case kGUITypeButtonTarnelDraw:
    case kGUITypeButtonBar:
    case kGUITypeButtonFrame: return true;
    default: return false;
    }
}

// Events leaving the toolkit through PostEvent.
enum GUIEventType : int32_t {
    kGUIEventFocusGained = 11, kGUIEventFocusLost = 12,
    kGUIEventTouchEnter = 21, kGUIEventTouchLeave = 22, kGUIEventPressed = 23, kGUIEventReleased = 24,
    kGUIEventReleasedByMove = 25, kGUIEventDoubleTap = 26, kGUIEventSwipe = 27,
    kGUIEventToolTipShow = 28, kGUIEventToolTipHide = 29,
    kGUIEventDragBegan = 31, kGUIEventDragged = 32, kGUIEventDragEnded = 33,
    kGUIEventScrollStarted = 51, kGUIEventScrolling = 52, kGUIEventScrollEnded = 53,
    kGUIEventSwitchOn = 60, kGUIEventSwitchOff = 61, kGUIEventSwitchMoved = 62, kGUIEventSwitchToggled = 63,
    kGUIEventSliderMoved = 70, kGUIEventKeyboardDone = 71,
};

// State flags of a touch record, OR-ed when several arrive in one frame.
enum GUITouchStateFlag : uint32_t { kGUITouchBegan = 2, kGUITouchMoved = 4, kGUITouchEnded = 8 };

struct GUITouchRecord {
    int32_t index = 0;
    uint32_t state = 0;
    Vector2 position;
    Vector2 previous;
    Vector2 start;
    uint32_t beganSerial = 0;               // the manager's count of touches begun, at this one's start
};

// The frame's touches as the objects' touch passes see them: the records,
// the hit counter and the claim (highest level given) per touch, and the
// highest touch index given this frame (-1 none).
struct GUITouchFrame {
    GUITouchRecord records[kGUITouchCount];
    int32_t hitCounter[kGUITouchCount] = {};
    int32_t highest = -1;
    int32_t claim[kGUITouchCount] = {};
};

enum GUIKeyEventKind : int32_t { kGUIKeyDown = 2, kGUIKeyUp = 4 };

struct GUIKeyEvent {
    int32_t kind = 0;
    int32_t code = 0;
    char text[8] = {};                      // at most 7 bytes and a terminator
};

struct GUIScissorState {
    bool enabled = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct GUIEventIgnore {
    GUIObject* object = nullptr;            // null: free entry
    int32_t eventType = 0;
};

using GUICreateFunction = GUIObject* (*)();

struct GUIObjectDefinition {
    int32_t typeId = kGUITypeNone;
    char className[68] = {};
    GUICreateFunction create = nullptr;
};

class GUIManager : public IGUIManager {
public:
    GUIManager();
    ~GUIManager() override;
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    // The engine's GUI manager, when it is one of these (null otherwise).
    static GUIManager* FromEngine();

    // Registration and set-up ---------------------------------------------------
    void AddObjectDefinition(int typeId, const char* className, GUICreateFunction create);
    int GetDefinitionCount() const { return m_iDefinitionCount; }
    void SetEventCallback(GUIEventCallback callback, void* context) override;
    void Init(const BEConfig& config) override;
    void RegisterEngineClasses() override;

    // Objects ---------------------------------------------------------------------
    GUIObject* SpawnObject(int typeId, int layer) override;
    GUIObject* SpawnFromXML(TiXmlElement* element, GUIObject* parent);
    void DestroyObject(GUIObject* object) override;
    void DestroyGameObject(GameObject* object) override;
    void DestroyAllObjects() override;
    void PurgeDestroyedObjects() override;
    void MoveObjectToLayer(GUIObject* object, int layer) override;
    int GetObjectLayer(GUIObject* object) override;
    int GetRootLayer(GUIObject* object);
    int GetHighestSlot(int layer) override;
    GUIObject* GetObjectAt(int layer, int slot) const;      // null for a free or bad slot
    int GetLiveCount() const { return m_iLiveCount; }
    int GetLayerCount() const { return m_iLayerCount; }
    int GetSlotsPerLayer() const { return m_iSlotsPerLayer; }

    // Frame ---------------------------------------------------------------------
    void Update(float dt) override;
    void DrawObject(int layer, int slot) override;
    void DrawAll();
    float GetUpdateStep() const { return m_fUpdateStep; }
    void InvalidateAll(bool immediate);

    // Input -----------------------------------------------------------------------
    void SetTouchBegan(int index, const Vector2& position) override;
    void SetTouchMoved(int index, const Vector2& previous, const Vector2& current) override;
    void SetTouchEnded(int index, const Vector2& position) override;
    void QueueKeyDown(int code, const char* text);
    void QueueKeyUp(int code, const char* text);
    int GetQueuedKeyCount() const { return m_iKeyCount; }
    const GUITouchFrame& GetTouchFrame() const { return m_Touches; }
    GUITouchFrame& GetTouchFrame() { return m_Touches; }
    void SetTouchClaim(int index, int level);
    int GetTouchClaim(int index) const;

    // Focus and drag --------------------------------------------------------------
    void SetFocus(GUIObject* object);
    void ClearFocus(GUIObject* object);
    GUIObject* GetFocus() const { return m_pFocus; }
    void SetDragObject(GUIObject* object) { m_pDragObject = object; }
    GUIObject* GetDragObject() const { return m_pDragObject; }

    // Scissor ---------------------------------------------------------------------
    void PushScissor();
    void PopScissor();
    void SetScissor(int x, int y, int width, int height);
    int GetScissorDepth() const { return m_iScissorDepth; }
    const GUIScissorState& GetScissor() const { return m_Scissor; }

    // Events ----------------------------------------------------------------------
    void AddEventIgnore(GUIObject* object, int eventType) override;
    bool IsEventIgnored(GUIObject* object, int eventType) const;
    void PostEvent(GUIObject* object, int eventType);

    // Scales and distances --------------------------------------------------------
    float GetScale() override { return GetGUIScale(); }
    float GetGUIScale() const;
    float GetTextureScale(const DataTexture* texture) const;
    float GetTextScale() const { return m_fTextScale; }
    void SetTextScale(float value) { m_fTextScale = value; }
    bool IsWithinTapDistance(const Vector2& a, const Vector2& b) const;
    // The live configuration: the engine's when there is one, else the copy Init took.
    const BEConfig& GetConfig() const;
    GUIObject* FindToolTipObject();
    GUIObject* TopmostTouchableAt(const Vector2& point);

    // Layout loading --------------------------------------------------------------
    void AddTemplate(const char* name, TiXmlElement* element);
    TiXmlElement* FindTemplate(const char* name) const;
    void PushLoadingObject(GUIObject* object);
    void PopLoadingObject();
    GUIObject* GetLoadingObject() const;
    void SetRecordLast(bool on) { m_bRecordLast = on; }
    bool GetRecordLast() const { return m_bRecordLast; }
    void RecordLastPosition(const Vector2& position);
    void RecordLastSize(const Vector2& size);
    float EvaluateExpression(const char* text);
    float EvaluateSum(const char* text);
    float EvaluateDifference(const char* text);
    float EvaluateProduct(const char* text);
    float EvaluateQuotient(const char* text);
    float EvaluateAtom(const char* text);

    // Hit geometry ------------------------------------------------------------------
    static bool SegmentsIntersect(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d, float* outX,
                                  float* outY);
    static bool PointInPolygon(const Vector2& point, const float* coordinates, int count);
    static bool PointInTriangleStrip(const Vector2& point, const float* coordinates, int count);

private:
    // Finds the object's (layer, slot): the cached place when it is right,
    // else a search of the table (the caller's messages are logged).
    bool LocateObject(GUIObject* object, int& layer, int& slot, const char* noCacheMessage,
                      const char* wrongCacheMessage);
    int FindFreeSlot(int layer);
    void RecomputeHighestSlot(int layer);
    void MarkDestroyed(GUIObject* object);
    GUIObject*& Slot(int layer, int slot) { return m_Objects[static_cast<size_t>(layer * m_iSlotsPerLayer + slot)]; }
    void ClearFrameInput();
    GUITouchRecord* RecordTouch(int index, uint32_t flag, const Vector2& position);
    template <typename Visit> void ForEachLive(bool descending, bool rootsOnly, Visit visit);
    static bool IsSelfOrAncestor(const GUIObject* ancestor, const GUIObject* object);
    void LoadTemplateInto(GUIObject* object, const char* name, const char* missingMessage);

    GUIEventCallback m_pCallback = nullptr;
    void* m_pCallbackContext = nullptr;
    int32_t m_iLayerCount = 0;
    int32_t m_iSlotsPerLayer = 0;
    std::vector<GUIObject*> m_Objects;       // layer-major rows of slots
    std::vector<int32_t> m_HighestSlot;      // per layer, -1 empty
    int32_t m_iLiveCount = 0;
    GUIObjectDefinition m_aDefinitions[kGUIDefinitionCount];
    int32_t m_iDefinitionCount = 0;
    bool m_bPurgePending = false;
    float m_aFrameSteps[kGUIFrameHistory] = {};
    int32_t m_iFrameStepIndex = 0;
    int32_t m_iFrameStepCount = 0;
    float m_fUpdateStep = 0.0f;
    GUITouchFrame m_Touches;
    uint32_t m_uTouchesBegun = 0;            // touches begun so far; objects remember it when spawned
    GUIKeyEvent m_aKeys[kGUIKeyEventCount];
    int32_t m_iKeyCount = 0;
    GUIObject* m_pFocus = nullptr;
    GUIScissorState m_Scissor;
    GUIScissorState m_aScissorStack[kGUIScissorDepth];
    int32_t m_iScissorDepth = 0;
    GUIObject* m_pDragObject = nullptr;
    GUIEventIgnore m_aIgnores[kGUIEventIgnoreCount];
    float m_fTextScale = 1.0f;
    bool m_bRecordLast = true;
    Vector2 m_vLastPosition;
    Vector2 m_vLastSize;
    // Copies of the template elements: a caller's document may go before the manager.
    std::map<std::string, std::unique_ptr<TiXmlElement>> m_Templates;
    std::vector<GUIObject*> m_LoadingStack;
    BEConfig m_Config;
};
