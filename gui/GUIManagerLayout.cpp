// GUIManager: objects from layout elements, named templates, the loading
// stack and the layout expressions over it.
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"

// Layout elements -------------------------------------------------------------------

GUIObject* GUIManager::SpawnFromXML(TiXmlElement* element, GUIObject* parent)
{
    if (element == nullptr)
        return nullptr;
    // The template is stored before the canSpawn and GUIType tests, so an element with
    // canSpawn="false" can serve purely as a template and still be found by a later copyTemplate.
    if (const char* name = element->Attribute("templateName"))
        AddTemplate(name, element);
    const char* canSpawn = element->Attribute("canSpawn");
    // Only the exact text "false" holds the object back; a missing attribute or any other
    // spelling, such as "False" or "0", lets it spawn.
    if (canSpawn != nullptr && std::strcmp(canSpawn, "false") == 0)
        return nullptr;
    const char* className = element->Attribute("GUIType");
    if (className == nullptr)
        return nullptr;
    // The loading stack doubles as the depth counter: each object stays on it while its children
    // load. With 64 entries on it a further element is refused before anything is spawned, so
    // there is nothing to undo here.
    if (m_LoadingStack.size() >= static_cast<size_t>(kGUILoadingDepth)) {
        DebugLog("GUIManager: Layout elements nested too deeply! %s", className);
        return nullptr;
    }
    int layer = 0;
    if (element->QueryIntAttribute("layer", &layer) != TIXML_SUCCESS)
        layer = 0;
    int typeId = kGUITypeNone;
    for (int i = 0; i < m_iDefinitionCount; ++i)
        if (std::strcmp(m_aDefinitions[i].className, className) == 0) {
            typeId = m_aDefinitions[i].typeId;
            break;
        }
    // A class name with no definition arrives here as kGUITypeNone; the null test below ends the
    // load when nothing was spawned.
    GUIObject* object = SpawnObject(typeId, layer);
    if (object == nullptr)
        return nullptr;
    object->SetListKind(kListKindGUI);
    // The object has to be on the stack before its template and attributes are read, because
    // EvaluateAtom takes OBJ:, PARENT: and PREV: from the top entry. A return added between here
    // and PopLoadingObject must pop first, or later expressions would read the wrong object.
    PushLoadingObject(object);
    if (parent != nullptr)
        object->SetParent(parent);
    // The template is applied first and the element's own attributes after it, so what the element
    // states itself has the last word.
    if (const char* copy = element->Attribute("copyTemplate"))
        object->LoadTemplate(copy, "GUIManager: Can't find templatName to copy!");
    object->LoadFromXML(element);
    object->LoadChildrenFromXML(element);
    PopLoadingObject();
    return object;
}

void GUIManager::AddTemplate(const char* name, TiXmlElement* element)
{
    if (name == nullptr || element == nullptr)
        return;
    if (m_Templates.count(name) != 0)   // a name already stored keeps its first element
        return;
    // Clone gives a new node, children included, that belongs to the caller. It ends either in the
    // map's unique_ptr or in the delete below, which also accepts null.
    TiXmlNode* copy = element->Clone();
    if (copy != nullptr && copy->ToElement() != nullptr)
        m_Templates.emplace(name, std::unique_ptr<TiXmlElement>(copy->ToElement()));
    else
        delete copy;
}

TiXmlElement* GUIManager::FindTemplate(const char* name) const
{
    // The lookup builds a std::string from the name, which must not be done from null.
    if (name == nullptr)
        return nullptr;
    // The map keeps ownership of the element, so callers must not delete what they get.
    const auto found = m_Templates.find(name);
    return found != m_Templates.end() ? found->second.get() : nullptr;
}

void GUIManager::PushLoadingObject(GUIObject* object)
{
    m_LoadingStack.push_back(object);
}

void GUIManager::PopLoadingObject()
{
    if (!m_LoadingStack.empty())
        m_LoadingStack.pop_back();
}

GUIObject* GUIManager::GetLoadingObject() const
{
    return m_LoadingStack.empty() ? nullptr : m_LoadingStack.back();
}

void GUIManager::RecordLastPosition(const Vector2& position)
{
    // With recording off, LAST:X and LAST:Y go on giving the position recorded before.
    if (m_bRecordLast)
        m_vLastPosition = position;
}

void GUIManager::RecordLastSize(const Vector2& size)
{
    if (m_bRecordLast)
        m_vLastSize = size;
}

// Layout expressions ------------------------------------------------------------------
// '/' binds tightest, then '*', '-' and '+'; there are no parentheses. Each
// level splits its text and hands every piece, copied into a bounded
// buffer (longer pieces are cut), to the level below.

namespace {

using Level = float (GUIManager::*)(const char*);

// Splits text at the separator and evaluates each piece with the level
// below; fold combines the pieces left to right. No pieces give 0.
template <typename Fold>
float EvaluateLevel(GUIManager& manager, const char* text, char separator, Level below, Fold fold)
{
    StringList pieces;
    StringSplit(pieces, text != nullptr ? text : "", separator);
    if (pieces.empty())
        return 0.0f;
    float value = 0.0f;
    for (size_t i = 0; i < pieces.size(); ++i) {
        char buffer[kGUIExpressionPiece];
        std::strncpy(buffer, pieces[i].c_str(), sizeof buffer - 1);
        // strncpy writes no terminator when the piece fills the space it is given, so the last
        // byte is set by hand.
        buffer[sizeof buffer - 1] = '\0';
        const float piece = (manager.*below)(buffer);
        // The first piece is the starting value and is not folded with 0, which would turn every
        // product into 0 and negate the first term of a difference. "8-3-2" runs 8, 5, 3.
        value = i == 0 ? piece : fold(value, piece);
    }
    return value;
}

} // namespace

float GUIManager::EvaluateExpression(const char* text)
{
    // The loosest operator is split first, so the tighter ones are worked out deeper down. With a
    // screen 960 wide, "SCREEN:W/2-10*2" splits at '-' into "SCREEN:W/2" and "10*2", giving 480 -
    // 20 = 460.
    return EvaluateSum(text);
}

float GUIManager::EvaluateSum(const char* text)
{
    return EvaluateLevel(*this, text, '+', &GUIManager::EvaluateDifference, [](float a, float b) { return a + b; });
}

float GUIManager::EvaluateDifference(const char* text)
{
    return EvaluateLevel(*this, text, '-', &GUIManager::EvaluateProduct, [](float a, float b) { return a - b; });
}

float GUIManager::EvaluateProduct(const char* text)
{
    return EvaluateLevel(*this, text, '*', &GUIManager::EvaluateQuotient, [](float a, float b) { return a * b; });
}

float GUIManager::EvaluateQuotient(const char* text)
{
    return EvaluateLevel(*this, text, '/', &GUIManager::EvaluateAtom, [](float a, float b) {
        // Written as a negated comparison, the test also catches NaN, and it turns away negative
        // divisors as well as zero. The division is then skipped and the dividend kept: "12/0"
        // gives 12 and "12/0/3" gives 4.
        if (!(b > 0.0f)) {
            DebugLog("GUIManager: Dividing by zero!");
            return a;
        }
        return a / b;
    });
}

namespace {

// X, Y, W or H (and TAG for siblings) of an object; missing objects give 0.
bool ObjectValue(const GUIObject* object, const char* field, float& out)
{
    out = 0.0f;
    Vector2 position;
    if (object != nullptr)
        object->GetPosition(position);
    if (std::strcmp(field, "X") == 0)
        out = position.x;
    else if (std::strcmp(field, "Y") == 0)
        out = position.y;
    else if (std::strcmp(field, "W") == 0)
        out = object != nullptr ? object->GetWidth() : 0.0f;
    else if (std::strcmp(field, "H") == 0)
        out = object != nullptr ? object->GetHeight() : 0.0f;
    else
        return false;
    // True means that the field name is known, even when there is no object, so the caller returns
    // the 0 without logging. False is kept for unknown names.
    return true;
}

} // namespace

float GUIManager::EvaluateAtom(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return 0.0f;
    // A number must begin with a digit; text starting with a point or a space goes on to the name
    // tests. strtof stops at the first character it can't use, so "12px" gives 12.
    if (text[0] >= '0' && text[0] <= '9')
        return std::strtof(text, nullptr);
    if (std::strcmp(text, "SCALEF") == 0)
        return GetGUIScale();
    if (std::strcmp(text, "SCREEN:W") == 0)
        return static_cast<float>(GetConfig().iScreenWidth);
    if (std::strcmp(text, "SCREEN:H") == 0)
        return static_cast<float>(GetConfig().iScreenHeight);
    if (std::strcmp(text, "LAST:X") == 0)
        return m_vLastPosition.x;
    if (std::strcmp(text, "LAST:Y") == 0)
        return m_vLastPosition.y;
    if (std::strcmp(text, "LAST:W") == 0)
        return m_vLastSize.x;
    if (std::strcmp(text, "LAST:H") == 0)
        return m_vLastSize.y;
    const GUIObject* current = GetLoadingObject();
    float value = 0.0f;
    // An unknown field after a known prefix doesn't return here but falls through to the message
    // at the end.
    if (std::strncmp(text, "OBJ:", 4) == 0 && ObjectValue(current, text + 4, value))
        return value;
    if (std::strncmp(text, "PARENT:", 7) == 0
        && ObjectValue(current != nullptr ? current->GetParent() : nullptr, text + 7, value))
        return value;
    if (std::strncmp(text, "PREV:", 5) == 0) {
        const GUIObject* previous = current != nullptr ? current->GetPrevSibling() : nullptr;
        if (std::strcmp(text + 5, "TAG") == 0)
            return previous != nullptr ? static_cast<float>(previous->GetTagValue()) : 0.0f;
        if (ObjectValue(previous, text + 5, value))
            return value;
    }
    // An unknown name counts as 0 and the rest of the expression is still evaluated: "FOO+5" logs
    // and gives 5.
    DebugLog("GUIManager: Variable expression doesn't exist! %s", text);
    return 0.0f;
}
