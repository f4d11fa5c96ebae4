// GUIObject: tree links, identity, flags, anchors, master alpha and fades,
// the recursive layout, update and draw passes, scissoring and loading
// from layout elements.
#include "gui/GUIObject.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/ObjectAnimController.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIReaders.h"

// Keeps GUI objects in a tree, each with a parent, a first child and doubly linked siblings, and
// runs recursive passes over it. Changes to links or transforms set dirty bits down the subtree;
// UpdateChildTransforms later lays the children out and culls them, UpdateChildren advances them,
// and DrawChildren paints them in list order. An object marked destroyed can stay linked for a
// while, so these passes step over it and its subtree. The owner supplies configuration, scales,
// scissoring, templates and spawning.
GUIObject::GUIObject()
{
    m_iDrawableKind = kDrawableGUI;
    SetListPlace(-1, -1);
    MthMatrix34_Identity(m_LocalTransform);
    MthMatrix34_Identity(m_WorldTransform);
}

GUIObject::~GUIObject()
{
    if (!m_bDestroyed)
        DebugLog("GUIObject: Deleting GUIObject without using GUIObjectDestroy()!");
    // Unlinks from the parent and siblings first, so that no list is left pointing at freed
    // memory.
    SetParent(nullptr);
    // Children still linked (only possible when this object was deleted
    // outside the manager's purge) become roots rather than point here.
    while (m_pFirstChild != nullptr)
        m_pFirstChild->SetParent(nullptr);
    if (m_pOwner != nullptr) {
        // The owner can still hold this object as its drag object, so that pointer is cleared
        // before the memory goes.
        if (m_pOwner->GetDragObject() == this)
            m_pOwner->SetDragObject(nullptr);
        m_pOwner->ClearFocus(this);
    }
}

// Game-object operations -------------------------------------------------------------

Matrix43* GUIObject::GetTransform()
{
    // The caller gets a writable matrix and its writes can't be observed, so the subtree is marked
    // dirty in advance. Writing through a pointer kept from an earlier call marks nothing.
    MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true);
    return &m_LocalTransform;
}

Vector2 GUIObject::GetObjectAnimBase() const
{
    Vector2 position;
    MthMatrix34_GetTranslation2(m_LocalTransform, position);
    return position;
}

void GUIObject::SetTag(bool tag)
{
    GameObjectSprite::SetTag(tag);
    SetCanCollide(tag);
}

void GUIObject::PrepareFadeIn()
{
    // A fully opaque object starts again from 0, but one caught part way, say at 0.4, continues
    // from 0.4 so that it does not jump.
    m_fFadeStartAlpha = m_fMasterAlpha == 1.0f ? 0.0f : m_fMasterAlpha;
    SetMasterAlpha(m_fFadeStartAlpha);
}

void GUIObject::PrepareFadeOut()
{
    // The mirror of PrepareFadeIn: an object at alpha 0 is first shown at 1, any other starts from
    // its current value.
    m_fFadeStartAlpha = m_fMasterAlpha == 0.0f ? 1.0f : m_fMasterAlpha;
    SetMasterAlpha(m_fFadeStartAlpha);
}

void GUIObject::ApplyFade()
{
    // The remaining share runs from 1 down to 0. With a start alpha of 0.4 and half the time left,
    // fading in gives 1 - 0.5 * 0.6 = 0.7 and fading out gives 0.4 * 0.5 = 0.2. A zero duration
    // counts as finished and avoids the division.
    const float remaining = m_fFadeDuration > 0.0f ? m_fFadeRemaining / m_fFadeDuration : 0.0f;
    float alpha = m_bFadingIn ? 1.0f - remaining * (1.0f - m_fFadeStartAlpha) : m_fFadeStartAlpha * remaining;
    // Needed when the remaining time has run below zero: a fade-out would then go negative and a
    // fade-in above 1.
    if (alpha < 0.0f)
        alpha = 0.0f;
    if (alpha > 1.0f)
        alpha = 1.0f;
    SetMasterAlpha(alpha);
}

bool GUIObject::UpdateObjectAnim(float dt)
{
    if (m_pObjectAnim == nullptr || !m_pObjectAnim->Update(dt))
        return false;
    const int flags = m_pObjectAnim->GetChangeFlags();
    // The animated matrix replaces the local one as a whole. Passing false just marks the subtree
    // dirty and leaves the work to the next layout pass.
    if (flags & kChangeTransform) {
        m_LocalTransform = m_pObjectAnim->GetTransform();
        Invalidate(false);
    }
    if (flags & kChangeColour)
        SetColour(m_pObjectAnim->GetColour());
    // This goes down the whole subtree, so an alpha animation overwrites the master alpha of the
    // children too.
    if (flags & kChangeAlpha)
        SetMasterAlpha(m_pObjectAnim->GetAlpha());
    return true;
}

// Tree ---------------------------------------------------------------------------------

void GUIObject::SetParent(GUIObject* parent)
{
    if (parent == this) {
        DebugLog("GUIObject: Cannot set parent to self!");
        return;
    }
    // Mends the parent's head pointer and both neighbours. This also runs when the new parent is
    // the current one, which moves the object to the end of its list.
    if (m_pParent != nullptr) {
        if (m_pParent->m_pFirstChild == this)
            m_pParent->m_pFirstChild = m_pNextSibling;
        if (m_pPrevSibling != nullptr)
            m_pPrevSibling->m_pNextSibling = m_pNextSibling;
        if (m_pNextSibling != nullptr)
            m_pNextSibling->m_pPrevSibling = m_pPrevSibling;
    }
    // Cleared before the null test, so that a detached object is a root with no stale sibling
    // links.
    m_pParent = nullptr;
    m_pNextSibling = nullptr;
    m_pPrevSibling = nullptr;
    if (parent == nullptr)
        return;
    m_pParent = parent;
    if (parent->m_pFirstChild == nullptr) {
        parent->m_pFirstChild = this;
    } else {
        // Appending matters because list order is draw order: a later sibling is painted over the
        // earlier ones.
        GUIObject* last = parent->m_pFirstChild;
        while (last->m_pNextSibling != nullptr)
            last = last->m_pNextSibling;
        last->m_pNextSibling = this;
        m_pPrevSibling = last;
    }
    // Anchoring depends on the parent's bounds, so the old layout of the whole subtree is stale.
    // The callback comes last, once the links are complete.
    MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true);
    parent->OnChildAdded(this);
}

GUIObject* GUIObject::FindChild(const char* name, bool recursive) const
{
    if (name == nullptr)
        return nullptr;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        if (child->m_bDestroyed)
            continue;
        // The child's subtree is searched before its own ID is compared, so if a child and an
        // object inside it share the name, the inner one is returned.
        if (recursive)
            if (GUIObject* found = child->FindChild(name, true))
                return found;
        if (std::strcmp(child->GetID(), name) == 0)
            return child;
    }
    return nullptr;
}

bool GUIObject::HasLiveChild(const GUIObject* child) const
{
    if (child == nullptr)
        return false;
    // The pointer passed in is just compared and is read only once found in the list, so callers
    // may ask about a child that has since been deleted. GUIMultiView's Live relies on this.
    for (const GUIObject* c = m_pFirstChild; c != nullptr; c = c->m_pNextSibling)
        if (c == child)
            return !c->m_bDestroyed;
    return false;
}

bool GUIObject::HasLiveDescendant(const GUIObject* object) const
{
    if (object == nullptr)
        return false;
    // The search also goes below destroyed children, so a live object under a destroyed one still
    // counts.
    for (const GUIObject* c = m_pFirstChild; c != nullptr; c = c->m_pNextSibling)
        if ((c == object && !c->m_bDestroyed) || c->HasLiveDescendant(object))
            return true;
    return false;
}

void GUIObject::DestroyChildren()
{
    if (m_pOwner == nullptr)
        return;
    // Starts again from the head each time, because destroying a child may change the list and a
    // saved sibling pointer could go stale. Each round removes the head, which ends the loop.
    while (m_pFirstChild != nullptr) {
        GUIObject* child = m_pFirstChild;
        m_pOwner->DestroyObject(child);
        if (m_pFirstChild == child)   // not in the owner's table: detach it at least
            child->SetParent(nullptr);
    }
}

void GUIObject::SetID(const char* id)
{
    // The flag tells a null ID apart from one that was given, since the string itself cannot hold
    // null.
    m_bHasID = id != nullptr;
    m_sID = id != nullptr ? id : "";
}

void GUIObject::PlayChildObjectAnim(const char* childId, const char* animName)
{
    GUIObject* child = FindChild(childId, true);
    if (child == nullptr)
        return;
    if (child->m_pObjectAnim == nullptr) {
        DebugLog("ObjectAnimController: Can't play. No object anim set!");
        return;
    }
    child->PlayObjectAnim(animName);
}

// Flags ----------------------------------------------------------------------------------

void GUIObject::SetCanDrag(bool on)
{
    // The link is one way: enabling drag also enables collision, but disabling drag leaves
    // collision as it is.
    SetFlag(kGUIFlagCanDrag, on);
    if (on)
        SetFlag(kGUIFlagCanCollide, true);
}

void GUIObject::SetCanDraw(bool on)
{
    // The value overwrites each descendant's own setting, so a child hidden on its own is drawn
    // again after its parent is switched off and on.
    SetFlag(kGUIFlagCanDraw, on);
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->SetCanDraw(on);
}

void GUIObject::AddFlags(int32_t mask, bool recursive)
{
    // Widening through int64_t extends the sign: a mask with bit 31 set also sets bits 32 to 63,
    // while a non-negative mask leaves those flags alone.
    m_uFlags |= static_cast<uint64_t>(static_cast<int64_t>(mask));
    if (recursive)
        for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
            child->AddFlags(mask, true);
}

void GUIObject::RemoveFlags(int32_t mask, bool recursive)
{
    m_uFlags &= ~static_cast<uint64_t>(static_cast<int64_t>(mask));
    if (recursive)
        for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
            child->RemoveFlags(mask, true);
}

void GUIObject::MarkDirty(uint64_t bits, bool subtree)
{
    m_uFlags |= bits;
    if (subtree)
        for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
            child->MarkDirty(bits, true);
}

// Anchors, alpha, scales -------------------------------------------------------------------

Vector2 GUIObject::GetAnchorPosition() const
{
    Vector2 point;
    if (m_pParent != nullptr) {
        Vector2 min;
        Vector2 max;
        // The point lies in the parent's local space with y growing upwards, so top is max.y.
        // Bounds from -50 to 150 give a centre of 50.
        m_pParent->GetLocalBounds(min, max);
        if (m_iHorzAnchor == kAnchorLeft)
            point.x = min.x;
        else if (m_iHorzAnchor == kAnchorHorzCenter)
            point.x = (min.x + max.x) / 2.0f;
        else if (m_iHorzAnchor == kAnchorRight)
            point.x = max.x;
        if (m_iVertAnchor == kAnchorTop)
            point.y = max.y;
        else if (m_iVertAnchor == kAnchorVertCenter)
            point.y = (min.y + max.y) / 2.0f;
        else if (m_iVertAnchor == kAnchorBottom)
            point.y = min.y;
        return point;
    }
    // A root is anchored to the screen instead. Left and Bottom have no branch here, as they keep
    // the point's initial value.
    const BEConfig& config = GetEngineConfig();
    const float width = static_cast<float>(config.iScreenWidth);
    const float height = static_cast<float>(config.iScreenHeight);
    if (m_iHorzAnchor == kAnchorHorzCenter)
        point.x = width / 2.0f;
    else if (m_iHorzAnchor == kAnchorRight)
        point.x = width;
    if (m_iVertAnchor == kAnchorTop)
        point.y = height;
    else if (m_iVertAnchor == kAnchorVertCenter)
        point.y = height / 2.0f;
    return point;
}

void GUIObject::SetMasterAlpha(float alpha)
{
    // The value replaces the children's alpha and is not multiplied into it, so their individual
    // values are lost.
    m_fMasterAlpha = alpha;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->SetMasterAlpha(alpha);
}

const BEConfig& GUIObject::GetEngineConfig() const
{
    // Static, so the returned reference stays valid when there is neither an owner nor an engine.
    static const BEConfig kDefaults;
    if (m_pOwner != nullptr)
        return m_pOwner->GetConfig();
    return g_pEngine != nullptr ? *g_pEngine->GetConfig() : kDefaults;
}

float GUIObject::GetGUIScale() const
{
    return m_pOwner != nullptr ? m_pOwner->GetGUIScale() : 1.0f;
}

float GUIObject::GetTextureScale(const DataTexture* texture) const
{
    return m_pOwner != nullptr ? m_pOwner->GetTextureScale(texture) : 1.0f;
}

void GUIObject::GetBounds(Vector2& min, Vector2& max, bool withChildren) const
{
    // The box starts inverted, with min above max, so that any real point replaces both ends. This
    // class adds no extent of its own, so without children the result stays inverted, which means
    // empty.
    min = Vector2{kGUIBoundsFar, kGUIBoundsFar};
    max = Vector2{-kGUIBoundsFar, -kGUIBoundsFar};
    if (!withChildren)
        return;
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        Vector2 childMin;
        Vector2 childMax;
        child->GetBounds(childMin, childMax, true);
        const float points[4] = {childMin.x, childMin.y, childMax.x, childMax.y};
        // A child with an empty box is left out; its far-off corners would otherwise stretch the
        // union to the limits.
        if (childMin.x <= childMax.x)
            GUIBoundsOfPoints(points, 2, &min, &max, false);
    }
}

Vector2 GUIObject::GetBoundsCorner() const
{
    Vector2 min;
    Vector2 max;
    GetBounds(min, max, false);
    return min;
}

bool GUIObject::IsWithinBounds(const Vector2& min, const Vector2& max) const
{
    // Objects that did not ask for the bounds check count as inside, so they are not culled.
    if (!HasFlag(kGUIFlagCheckDrawBounds))
        return true;
    Vector2 low;
    Vector2 high;
    GetBounds(low, high, false);
    // The comparisons are strict, so touching edges do not overlap: for a view from 0 to 100, a
    // row from 100 to 120 is outside.
    return low.x < max.x && low.y < max.y && high.x > min.x && high.y > min.y;
}

// Passes ------------------------------------------------------------------------------------

void GUIObject::Invalidate(bool immediate)
{
    MarkDirty(kGUIFlagTransformDirty | kGUIFlagGeometryDirty, true);
    if (!immediate)
        return;
    // The parent is brought up to date before its children, because their placement depends on its
    // bounds.
    OnTransformChanged();
    UpdateGeometry();
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling)
        child->Invalidate(true);
}

void GUIObject::UpdateChildTransforms()
{
    Vector2 min;
    Vector2 max;
    GetQuadBounds(min, max);
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        if (child->m_bDestroyed)
            continue;
        // Flags and visibility are saved before UpdateTransform, so that the tests below see the
        // state in which the pass found the child.
        const uint64_t flags = child->m_uFlags;
        const bool wasVisible = child->GetVisible();
        child->UpdateTransform();
        // Visibility is decided afresh just for a child whose geometry was dirty. One without
        // kGUIFlagCheckDrawBounds becomes visible here, even if it was hidden through SetVisible
        // before.
        if ((flags & kGUIFlagGeometryDirty) != 0)
            child->SetVisible(child->IsWithinBounds(min, max));
        // Uses the old visibility: a child that has just left the view still lays out its subtree
        // once, and one that has just entered does so from the next pass. A child still waiting
        // for its first update is not skipped.
        const bool culled = child->HasFlag(kGUIFlagCheckDrawBounds) && (flags & kGUIFlagFirstUpdate) == 0
                            && !wasVisible;
        if (!culled)
            child->UpdateChildTransforms();
    }
}

bool GUIObject::Update(float dt)
{
    if (HasFlag(kGUIFlagFirstUpdate)) {
        // Cleared before the callback, so that a nested Update from there would not run it a
        // second time.
        SetFlag(kGUIFlagFirstUpdate, false);
        OnFirstUpdate();
    }
    // The timers stop at zero: 0.1 left with a dt of 0.25 gives 0, not -0.15.
    m_fDoubleTapTimer = m_fDoubleTapTimer > dt ? m_fDoubleTapTimer - dt : 0.0f;
    m_fSwipeTimer = m_fSwipeTimer > dt ? m_fSwipeTimer - dt : 0.0f;
    return GameObjectSprite::Update(dt);
}

void GUIObject::UpdateChildren(float dt)
{
    // The next link is read after the child's update, so siblings appended meanwhile are updated
    // in this same pass.
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        if (child->m_bDestroyed)
            continue;
        child->Update(dt);
        child->UpdateChildren(dt);
    }
}

void GUIObject::DrawChildren()
{
    for (GUIObject* child = m_pFirstChild; child != nullptr; child = child->m_pNextSibling) {
        // Skipping a child skips its whole subtree, whatever flags its descendants have.
        if (child->m_bDestroyed || !child->GetVisible() || !child->GetCanDraw())
            continue;
        // The scissor is set before Draw and dropped after DrawChildren, so it clips the object as
        // well as everything below it.
        child->PushScissor();
        child->Draw();
        child->DrawChildren();
        child->PopScissor();
    }
}

// A scissor coordinate in pixels. Layout arithmetic on bad layout data can
// reach infinity or NaN, which no int holds: coordinates are kept within
// 2^24, far beyond any screen, so that the box and its sums stay defined.
static int ScissorPixels(float value)
{
    constexpr float kLimit = 16777216.0f;
    // NaN is tested first, because clamp would let it through and converting it to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

void GUIObject::PushScissor()
{
    if (!HasFlag(kGUIFlagCanScissor) || m_pOwner == nullptr)
        return;
    Vector2 min;
    Vector2 max;
    GetBounds(min, max, false);
    m_pOwner->PushScissor();
    m_pOwner->SetScissor(ScissorPixels(min.x), ScissorPixels(min.y), ScissorPixels(max.x - min.x),
                         ScissorPixels(max.y - min.y));
}

void GUIObject::PopScissor()
{
    // Must test the same conditions as PushScissor. If the flag or owner changed between the two
    // calls, the owner's pushes and pops would no longer match.
    if (HasFlag(kGUIFlagCanScissor) && m_pOwner != nullptr)
        m_pOwner->PopScissor();
}

// Loading -------------------------------------------------------------------------------------

namespace {

struct FlagName {
    const char* name;
    uint64_t bit;
};

// The names accepted in addFlag and removeFlag, matched exactly and with case. Internal bits such
// as the dirty flags are not listed, so layouts cannot name them.
constexpr FlagName kFlagNames[] = {
    {"CanCollide", kGUIFlagCanCollide},
    {"CanDrag", kGUIFlagCanDrag},
    {"CanScissor", kGUIFlagCanScissor},
    {"CanCollideFromBelow", kGUIFlagCanCollideFromBelow},
    {"CanFocus", kGUIFlagCanFocus},
    {"CanDraw", kGUIFlagCanDraw},
    {"CheckParentCollision", kGUIFlagCheckParentCollision},
    {"ReleaseOnMove", kGUIFlagReleaseOnMove},
    {"CheckDrawBounds", kGUIFlagCheckDrawBounds},
};

// The OR of the named flags of a '|' list; unknown names are logged and skipped.
uint64_t ParseFlagList(const std::string& text)
{
    StringList names;
    StringSplit(names, text.c_str(), '|');
    uint64_t bits = 0;
    for (const std::string& name : names) {
        bool known = false;
        for (const FlagName& flag : kFlagNames)
            if (name == flag.name) {
                bits |= flag.bit;
                known = true;
            }
        if (!known)
            DebugLog("GUI flag not specified! %s", name.c_str());
    }
    return bits;
}

} // namespace

void GUIObject::LoadFromXML(TiXmlElement* element)
{
    // An attribute that is absent leaves its field untouched, which is what lets an element be
    // loaded over a template and change just the values it names.
    if (element == nullptr)
        return;
    std::string text;
    if (GUIReadString(element, "ID", text))
        SetID(text.c_str());
    if (GUIReadString(element, "tag", text) && m_pOwner != nullptr)
        m_iTag = static_cast<int32_t>(m_pOwner->EvaluateExpression(text.c_str()));
    static const char* const kHorz[] = {"Left", "Center", "Right"};
    static const char* const kVert[] = {"Top", "Center", "Bottom"};
    static const GUIWordPair kAnchors = {kHorz, "Horz anchor type not specified! %s", kAnchorLeft,
                                         kVert, "Vert anchor type not specified! %s", kAnchorBottom,
                                         "Not enough anchor types!"};
    int horz = 0;
    int vert = 0;
    if (GUIReadWordPair(element, "anchorType", kAnchors, horz, vert)) {
        SetHorzAnchor(horz);
        SetVertAnchor(vert);
    }
    // Sets the raw bits of this object alone: CanDrag given here does not bring CanCollide with it
    // as SetCanDrag does. Removal comes second, so a flag named in both lists ends up cleared.
    if (GUIReadString(element, "addFlag", text))
        m_uFlags |= ParseFlagList(text);
    if (GUIReadString(element, "removeFlag", text))
        m_uFlags &= ~ParseFlagList(text);
    Vector2 vector;
    if (GUIReadVector2(element, "UVOffset", vector))
        SetTexOffset(vector.x, vector.y);
    if (GUIReadVector2(element, "UVScrollSpeed", vector))
        SetTexScrollSpeed(vector.x, vector.y);
    bool on = false;
    if (GUIReadBool(element, "additiveBlend", on))
        SetAdditiveBlend(on);
    if (GUIReadBool(element, "preMultAlphaBlend", on))
        SetPremultipliedAlpha(on);
    float colour[4];
    if (GUIReadColor(element, "color", colour))
        SetColour(colour);
    if (GUIReadBool(element, "halfTexelFix", on))
        SetHalfTexelInset(on);
    if (GUIReadBool(element, "hasToolTip", on))
        m_bHasToolTip = on;
}

void GUIObject::LoadTemplate(const char* name, const char* missingMessage)
{
    if (m_pOwner == nullptr)
        return;
    TiXmlElement* source = m_pOwner->FindTemplate(name);
    if (source == nullptr) {
        DebugLog("%s", missingMessage);
        return;
    }
    // The two SetRecordLast calls bracket the loading, so no early return may be placed between
    // them.
    m_pOwner->SetRecordLast(false);
    LoadFromXML(source);
    LoadChildrenFromXML(source);
    m_pOwner->SetRecordLast(true);
}

void GUIObject::LoadChildrenFromXML(TiXmlElement* element)
{
    if (m_pOwner == nullptr || element == nullptr)
        return;
    if (TiXmlElement* children = element->FirstChildElement("children")) {
        // The cursor moves forward only and pairs elements with existing children by type, in list
        // order. With children GUIView and GUIMultiView and elements in the reverse order, the
        // GUIMultiView element takes the second child and exhausts the cursor, so the GUIView
        // element spawns a new object.
        GUIObject* cursor = m_pFirstChild;
        for (TiXmlElement* child = children->FirstChildElement("GUIObject"); child != nullptr;
             child = child->NextSiblingElement("GUIObject")) {
            // Registered before canSpawn is tested, so an element with canSpawn set to false can
            // serve purely as a template.
            if (const char* name = child->Attribute("templateName"))
                m_pOwner->AddTemplate(name, child);
            const char* canSpawn = child->Attribute("canSpawn");
            if (canSpawn != nullptr && std::strcmp(canSpawn, "false") == 0)
                continue;
            const char* type = child->Attribute("GUIType");
            GUIObject* existing = nullptr;
            if (type != nullptr)
                while (cursor != nullptr && existing == nullptr) {
                    if (std::strcmp(cursor->GetTypeName(), type) == 0)
                        existing = cursor;
                    cursor = cursor->m_pNextSibling;
                }
            if (existing != nullptr) {
                m_pOwner->PushLoadingObject(existing);
                // The template is applied first, so that the element's own attributes and children
                // override it.
                if (const char* copy = child->Attribute("copyTemplate"))
                    existing->LoadTemplate(copy, "GUIObject: Can't find templatName to copy!");
                existing->LoadFromXML(child);
                existing->LoadChildrenFromXML(child);
                m_pOwner->PopLoadingObject();
            } else {
                m_pOwner->SpawnFromXML(child, this);
            }
        }
    }
    // Comes after the children are loaded, because SetMasterAlpha reaches just those already
    // linked. It also replaces any masterAlpha they loaded themselves.
    float alpha = 0.0f;
    if (GUIReadFloat(element, "masterAlpha", alpha))
        SetMasterAlpha(alpha);
}
