// DataObjectAnimSet and BEObjectAnim: building and reading object animations.
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"

// BEObjectAnim -----------------------------------------------------------------

BEObjectAnim::BEObjectAnim(const char* name, int loopCount, int playbackType)
    : m_sName(name != nullptr ? name : ""), m_iLoopCount(loopCount), m_iPlaybackType(playbackType)
{
    // Longer names are cut to 63 characters, and GetAnim compares against the cut name, so a
    // lookup with the full long name finds nothing.
    if (m_sName.size() > kObjectAnimNameLength)
        m_sName.resize(kObjectAnimNameLength);
}

int BEObjectAnim::GetStateCount(int layer) const
{
    if (layer < 0 || layer >= kObjectAnimLayerCount)
        return 0;
    return static_cast<int>(m_aStates[layer].size());
}

// An empty layer is logged, while a bad layer or an index past the end gives null silently. The
// pointer goes into the layer's vector, so a later AddState on that layer may invalidate it.
const BEObjectAnimState* BEObjectAnim::GetState(int layer, int index) const
{
    if (layer < 0 || layer >= kObjectAnimLayerCount)
        return nullptr;
    const std::vector<BEObjectAnimState>& states = m_aStates[layer];
    if (states.empty()) {
        DebugLog("BEObjectAnim: No animation state exists for index %d !", index);
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(states.size()))
        return nullptr;
    return &states[static_cast<size_t>(index)];
}

// True once AddState has run on the layer; choosing it with SetLayer is not enough.
bool BEObjectAnim::IsLayerUsed(int layer) const
{
    return layer >= 0 && layer < kObjectAnimLayerCount && m_abUsed[layer];
}

// A layer outside 0 to 3 is logged and the current layer stays selected, so m_iCurrentLayer can
// index the arrays without a check.
void BEObjectAnim::SetLayer(int layer)
{
    if (layer < 0 || layer >= kObjectAnimLayerCount) {
        DebugLog("BEObjectAnim: Can't set to layer %d !", layer);
        return;
    }
    m_iCurrentLayer = layer;
}

// Starts a new key state as a copy of the layer's last one, flags included, or from the defaults
// in an empty layer. If the first state sets position 10,20 and the second sets just alpha 0, the
// second still holds 10,20 and has both the position and the alpha flag.
void BEObjectAnim::AddState(int tweenType, float tweenTime)
{
    std::vector<BEObjectAnimState>& states = m_aStates[m_iCurrentLayer];
    // A state names only what changes; the rest carries over.
    BEObjectAnimState state = states.empty() ? BEObjectAnimState{} : states.back();
    state.tweenType = tweenType;
    state.tweenTime = tweenTime;
    // The copy was taken by value beforehand, since push_back may reallocate and move the states.
    states.push_back(state);
    m_abUsed[m_iCurrentLayer] = true;
}

// Null until the current layer has a state, which makes the setters below do nothing when called
// before AddState. Use the pointer at once: the next AddState may move the vector's storage.
BEObjectAnimState* BEObjectAnim::LastState()
{
    std::vector<BEObjectAnimState>& states = m_aStates[m_iCurrentLayer];
    return states.empty() ? nullptr : &states.back();
}

void BEObjectAnim::SetPosition(float x, float y)
{
    if (BEObjectAnimState* s = LastState()) {
        s->positionX = x;
        s->positionY = y;
        // The flag tells a value that was given from one that merely holds its default, here 0,0.
        s->flags |= kStatePosition;
    }
}

void BEObjectAnim::SetScale(float x, float y)
{
    if (BEObjectAnimState* s = LastState()) {
        s->scaleX = x;
        s->scaleY = y;
        s->flags |= kStateScale;
    }
}

void BEObjectAnim::SetRotation(float angle)
{
    if (BEObjectAnimState* s = LastState()) {
        s->rotation = angle;
        s->flags |= kStateRotation;
    }
}

void BEObjectAnim::SetColor(float r, float g, float b, float a)
{
    if (BEObjectAnimState* s = LastState()) {
        s->colour[0] = r;
        s->colour[1] = g;
        s->colour[2] = b;
        s->colour[3] = a;
        s->flags |= kStateColour;
    }
}

void BEObjectAnim::SetAlpha(float alpha)
{
    if (BEObjectAnimState* s = LastState()) {
        s->alpha = alpha;
        s->flags |= kStateAlpha;
    }
}

// DataObjectAnimSet --------------------------------------------------------------

DataObjectAnimSet::DataObjectAnimSet()
{
    m_iKind = kDataKindObjectAnimSet;
}

DataObjectAnimSet::~DataObjectAnimSet()
{
    Clear();
}

// The set owns its animations, so pointers handed out by GetAnim are dead after this.
void DataObjectAnimSet::Clear()
{
    for (BEObjectAnim* anim : m_Anims)
        delete anim;
    m_Anims.clear();
}

void DataObjectAnimSet::Load(const char* path)
{
    // Runs before the path is checked: a null path or an unreadable file leaves the set empty, not
    // with its former animations.
    Clear();
    if (path == nullptr)
        return;
    TiXmlDocument document;
    if (!document.LoadFile(path)) {
        DebugLog("DataObjectAnimSet: Cant't load file! %s Line %d and column %d.", document.ErrorDesc(),
                 document.ErrorRow(), document.ErrorCol());
        return;
    }
    ParseXML(document);
}

namespace {

// Up to wanted comma-separated numbers of the element's text, read as atof
// does; false when the text is missing or has fewer pieces.
bool ReadNumbers(TiXmlElement* parent, const char* name, float* out, int wanted)
{
    TiXmlElement* element = parent->FirstChildElement(name);
    const char* text = element != nullptr ? element->GetText() : nullptr;
    if (text == nullptr)
        return false;
    StringList pieces;
    StringSplit(pieces, text, ',');
    // Too few pieces leave out untouched, so the caller's state keeps the value it carried over.
    // Extra pieces are ignored: "1,2,3" with two wanted gives 1 and 2.
    if (StringListGetCount(pieces) < wanted)
        return false;
    for (int i = 0; i < wanted; ++i)
        out[i] = static_cast<float>(std::atof(StringListGetAt(pieces, i)));
    return true;
}

// The comparison is case-sensitive; a missing or unknown name means linear.
int TweenTypeOf(const char* text)
{
    if (text == nullptr)
        return kTweenLinear;
    if (std::strcmp(text, "EaseIn") == 0)
        return kTweenEaseIn;
    if (std::strcmp(text, "EaseOut") == 0)
        return kTweenEaseOut;
    if (std::strcmp(text, "EaseInOut") == 0)
        return kTweenEaseInOut;
    return kTweenLinear;
}

} // namespace

// Turns the XML into the same building calls that code can make by hand. It does not clear the set
// first: Load does that, while a direct call appends to what is there.
void DataObjectAnimSet::ParseXML(TiXmlDocument& document)
{
    TiXmlElement* root = document.FirstChildElement("DataObjectAnimSet");
    if (root == nullptr) {
        DebugLog("DataObjectAnimSet: Not a object anim file!");
        return;
    }
    for (TiXmlElement* animElement = root->FirstChildElement("BEObjectAnim"); animElement != nullptr;
         animElement = animElement->NextSiblingElement("BEObjectAnim")) {
        // Set anew for each animation, because TinyXML leaves the variable alone when the
        // attribute is missing.
        int loopCount = 0;
        animElement->QueryIntAttribute("loopCount", &loopCount);
        const char* name = animElement->Attribute("name"); // without one, the animation's name is empty
        // Must come before the layers are read, as the calls below act on the last animation of
        // the set. The playback type is not read from the file and is 0 here.
        AddAnim(name != nullptr ? name : "", loopCount, 0);
        int layers = 0;
        int index = 0;
        // Counts layer elements, not their indices: a fifth one is not read, even if it repeats an
        // earlier index. Two elements with the same index add their states to one layer, in file
        // order.
        for (TiXmlElement* layer = animElement->FirstChildElement("layer");
             layer != nullptr && layers < kObjectAnimLayerCount; layer = layer->NextSiblingElement("layer"), ++layers) {
            layer->QueryIntAttribute("index", &index); // missing: the index of the layer before
            SetLayer(index);
            for (TiXmlElement* state = layer->FirstChildElement("state"); state != nullptr;
                 state = state->NextSiblingElement("state")) {
                double tweenTime = 0.0;
                state->QueryDoubleAttribute("tweenTime", &tweenTime);
                // The state has to exist before its values are read, since the setters change the
                // last state. An element that is absent below keeps the value of the state before
                // it in the layer.
                AddState(TweenTypeOf(state->Attribute("tweenType")), static_cast<float>(tweenTime));
                float v[4];
                if (ReadNumbers(state, "position", v, 2))
                    SetStatePosition(v[0], v[1]);
                if (ReadNumbers(state, "scale", v, 2))
                    SetStateScale(v[0], v[1]);
                if (ReadNumbers(state, "rotation", v, 1))
                    SetStateRotation(v[0]);
                if (ReadNumbers(state, "color", v, 4))
                    SetStateColor(v[0], v[1], v[2], v[3]);
                if (ReadNumbers(state, "alpha", v, 1))
                    SetStateAlpha(v[0]);
            }
        }
    }
}

// Searches in order of adding, so the first of two animations with the same name is found. The set
// keeps ownership of the result.
const BEObjectAnim* DataObjectAnimSet::GetAnim(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (const BEObjectAnim* anim : m_Anims)
        if (std::strcmp(anim->GetName(), name) == 0)
            return anim;
    return nullptr;
}

void DataObjectAnimSet::AddAnim(const char* name, int loopCount, int playbackType)
{
    // The constructor turns a null name into an empty one. Clear deletes the object.
    m_Anims.push_back(new BEObjectAnim(name, loopCount, playbackType));
}

void DataObjectAnimSet::SetLayer(int layer)
{
    // In an empty set there is no last animation, and this call and the state calls below do
    // nothing.
    if (BEObjectAnim* anim = Last())
        anim->SetLayer(layer);
}

void DataObjectAnimSet::AddState(int tweenType, float tweenTime)
{
    // The state goes to the layer that this animation has selected. A new animation starts at
    // layer 0, whatever the one before it had chosen.
    if (BEObjectAnim* anim = Last())
        anim->AddState(tweenType, tweenTime);
}

void DataObjectAnimSet::SetStatePosition(float x, float y)
{
    if (BEObjectAnim* anim = Last())
        anim->SetPosition(x, y);
}

void DataObjectAnimSet::SetStateScale(float x, float y)
{
    if (BEObjectAnim* anim = Last())
        anim->SetScale(x, y);
}

void DataObjectAnimSet::SetStateRotation(float angle)
{
    if (BEObjectAnim* anim = Last())
        anim->SetRotation(angle);
}

void DataObjectAnimSet::SetStateColor(float r, float g, float b, float a)
{
    if (BEObjectAnim* anim = Last())
        anim->SetColor(r, g, b, a);
}

void DataObjectAnimSet::SetStateAlpha(float alpha)
{
    if (BEObjectAnim* anim = Last())
        anim->SetAlpha(alpha);
}
