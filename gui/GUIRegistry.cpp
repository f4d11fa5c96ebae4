// The table of the toolkit's own widget classes, registered in this order.
#include "gui/GUIRegistry.h"

#include "gui/GUIBarView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"

namespace {

template <typename T> GUIObject* Create()
{
    return new T();
}

struct ClassRow {
    int typeId;
    const char* name;
    GUICreateFunction create;
};

constexpr ClassRow kEngineClasses[] = {
    {kGUITypeView, "GUIView", &Create<GUIView>},                // 0
    {kGUITypeFrameView, "GUIFrameView", &Create<GUIFrameView>}, // 1
    {kGUITypeText, "GUIText", &Create<GUIText>},                // 2
};

constexpr ClassRow kHudClasses[] = {
    {kGUITypeBarView, "GUIBarView", &Create<GUIBarView>},       // 21
};

} // namespace

void GUIRegisterEngineClasses(GUIManager& manager)
{
    for (const ClassRow& row : kEngineClasses)
        manager.AddObjectDefinition(row.typeId, row.name, row.create);
}

void GUIRegisterHudClasses(GUIManager& manager)
{
    for (const ClassRow& row : kHudClasses)
        manager.AddObjectDefinition(row.typeId, row.name, row.create);
}
