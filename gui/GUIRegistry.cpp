// The table of the toolkit's own widget classes, registered in this order.
#include "gui/GUIRegistry.h"

#include "gui/GUIBarView.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUICarryingView.h"
#include "gui/GUICustomDraw.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiViewTarnel.h"
#include "gui/GUIPellmarkView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITrailView.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUISlider.h"
#include "gui/GUISwitch.h"
#include "gui/GUISwitchToggle.h"
#include "gui/GUIFrameView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"

namespace {

// Two constant tables pair a type number and a class name with a function that makes the widget,
// and two register functions pass the rows to a manager in table order. Instantiating this
// template per class gives every row a function pointer of one common signature. No widget is
// built during registration; a constructor runs only when a row's function is called.
template <typename T> GUIObject* Create()
{
    // T needs a default constructor and must convert to GUIObject*. The object comes back as a raw
    // pointer, so whoever calls the function takes it over.
    return new T();
}

// The three fields are the arguments of AddObjectDefinition, in the same order.
struct ClassRow {
    int typeId;
    const char* name;
    GUICreateFunction create;
};

// The number, the name and the Create argument of a row must belong to the same class.
// GUISwitch::OnSpawned, for one, spawns kGUITypeSwitchToggle and casts the result to
// GUISwitchToggle without a check, so a mixed-up row would give it a pointer of the wrong type.
constexpr ClassRow kEngineClasses[] = {
    {kGUITypeView, "GUIView", &Create<GUIView>},                       // 0
    {kGUITypeFrameView, "GUIFrameView", &Create<GUIFrameView>},        // 1
    {kGUITypeText, "GUIText", &Create<GUIText>},                       // 2
    {kGUITypeButton, "GUIButton", &Create<GUIButton>},                 // 3
    {kGUITypeButtonText, "GUIButtonText", &Create<GUIButtonText>},     // 4
    {kGUITypeButtonIcon, "GUIButtonIcon", &Create<GUIButtonIcon>},     // 5
    {kGUITypeMultiView, "GUIMultiView", &Create<GUIMultiView>},        // 6
    {kGUITypeContentView, "GUIContentView", &Create<GUIContentView>},  // 7
    {kGUITypeSwitch, "GUISwitch", &Create<GUISwitch>},                 // 8
    {kGUITypeSwitchToggle, "GUISwitchToggle", &Create<GUISwitchToggle>}, // 9
    {kGUITypeSlider, "GUISlider", &Create<GUISlider>},                 // 10
};

// These numbers carry on after the engine table, from 11. Keep them distinct from 0 to 10, as both
// tables can feed the same kind of manager.
constexpr ClassRow kHudClasses[] = {
    {kGUITypeCustomDraw, "GUICustomDraw", &Create<GUICustomDraw>},     // 11
    {kGUITypeButtonTarnelDraw, "GUIButtonTarnelDraw", &Create<GUIButtonTarnelDraw>}, // 12
    {kGUITypeMultiViewTarnel, "GUIMultiViewTarnel", &Create<GUIMultiViewTarnel>},    // 13
    {kGUITypeKeyboard, "GUIKeyboard", &Create<GUIKeyboard>},           // 14
    {kGUITypeMiniView, "GUIMiniView", &Create<GUIMiniView>},           // 15
    {kGUITypeSimpleMiniView, "GUISimpleMiniView", &Create<GUISimpleMiniView>}, // 16
    {kGUITypePreviewView, "GUIPreviewView", &Create<GUIPreviewView>},  // 17
    {kGUITypeGraphView, "GUIGraphView", &Create<GUIGraphView>},        // 18
    {kGUITypeGraphViewFinance, "GUIGraphViewFinance", &Create<GUIGraphViewFinance>}, // 19
    {kGUITypeMapView, "GUIMapView", &Create<GUIMapView>},              // 20
    {kGUITypeBarView, "GUIBarView", &Create<GUIBarView>},              // 21
    {kGUITypeButtonBar, "GUIButtonBar", &Create<GUIButtonBar>},        // 22
    {kGUITypeButtonFrame, "GUIButtonFrame", &Create<GUIButtonFrame>},  // 23
    {kGUITypeLoadingBar, "GUILoadingBar", &Create<GUILoadingBar>},     // 24
    {kGUITypeCircularBar, "GUICircularBar", &Create<GUICircularBar>},  // 25
    {kGUITypeCarryingView, "GUICarryingView", &Create<GUICarryingView>}, // 26
    {kGUITypeTrailView, "GUITrailView", &Create<GUITrailView>},        // 27
    {kGUITypePellmarkView, "GUIPellmarkView", &Create<GUIPellmarkView>}, // 28
    {kGUITypeFaceListView, "GUIFaceListView", &Create<GUIFaceListView>}, // 29
};

} // namespace

// The table and its string literals have static storage, so the name pointers passed on stay valid
// for the whole run.
void GUIRegisterEngineClasses(GUIManager& manager)
{
    // The loop takes its length from the array, so a new row needs no count changed.
    for (const ClassRow& row : kEngineClasses)
        manager.AddObjectDefinition(row.typeId, row.name, row.create);
}

void GUIRegisterHudClasses(GUIManager& manager)
{
    for (const ClassRow& row : kHudClasses)
        manager.AddObjectDefinition(row.typeId, row.name, row.create);
}
