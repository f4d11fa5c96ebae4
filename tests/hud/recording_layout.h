// A screen for the framework's tests: it records what reaches it and, when
// asked, is a window with a root view on its window layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"

// Logs the texts, GUI events and input calls that reach a screen, in order of arrival, and counts
// refreshes and resizes. The constructor may spawn a root view, which the hit test, the ownership
// answer and the destructor then share. Flags and pointers set by the test steer the answers given
// back to the framework.
struct RecordedText {
    int type;
    std::string name;
    std::string text;
    bool operator==(const RecordedText&) const = default;
};

class RecordingLayout : public HudLayout {
public:
    // window: registers as a window and spawns a 100 x 60 root view there.
    explicit RecordingLayout(bool window = false, int layer = 0)
    {
        // Registration decides the layer, so the layer argument counts only for a screen that is
        // not a window.
        if (window)
            layer = RegisterAsWindow();
        // Without an engine, or with a layer of 16 or more, root stays null and the screen exists
        // without a view.
        if (g_pEngine != nullptr && layer < 16) {
            root = GUIView::Cast(g_pEngine->SpawnGUIView(layer));
            if (root != nullptr) {
                root->SetSize(100.0f, 60.0f);
                root->SetPositionXY(200.0f, 100.0f);
                root->SetCanCollide(true);
                if (g_pHudResourceManager != nullptr)
                    root->SetObjectAnimSet(g_pHudResourceManager->GetObjectAnimSet(0));
            }
        }
    }
    ~RecordingLayout() override
    {
        // The counter belongs to the test and must outlive the screen; it lets a test see the
        // destruction after the object is gone.
        if (destroyed != nullptr)
            ++*destroyed;
        if (g_pEngine != nullptr)
            g_pEngine->DestroyGUIObject(root);
    }

    GUIObject* GetRootObject() override { return root; }
    // Clearing hit makes the screen miss every point, even those inside its view.
    bool HitTest(const Vector2& point) override { return hit && root != nullptr && root->IsPointInside(point); }
    // The null check matters when there is no root: otherwise a null object would equal the null
    // root and count as owned.
    bool OwnsObject(GUIObject* object) override { return object != nullptr && object == root; }
    void OnTextEntered(int type, const char* name, const char* text) override
    {
        texts.push_back({type, name, text});
        // Runs after the text is stored, so the callback already finds it in texts.
        if (onText)
            onText(type);
    }
    void OnGUIEvent(GUIObject* object, int type) override
    {
        HudLayout::OnGUIEvent(object, type);
        events.push_back(type);
        // An event on the leave button lands in both vectors, so events stays the complete list.
        if (object != nullptr && object == leave)
            leaveEvents.push_back(type);
    }
    void OnTouchBegan(int, const Vector2&) override { calls.push_back("began"); }
    void OnTouchMoved(int, const Vector2&, const Vector2&) override { calls.push_back("moved"); }
    void OnTouchEnded(int, const Vector2&) override { calls.push_back("ended"); }
    void OnKeyDown(int key, int) override
    {
        calls.push_back("key " + std::to_string(key));
        // The key is logged whether or not it is then used up.
        if (takesCancel)
            HudUseCancelKey(key);
    }
    // The cast drops the fraction towards zero: 1.5 is logged as "wheel 1" and -0.5 as "wheel 0".
    void OnScrollWheel(float, float dy) override { calls.push_back("wheel " + std::to_string(static_cast<int>(dy))); }
    void OnSecondaryButtonDown() override { calls.push_back("secondary"); }
    bool CancelTool() override { return cancels; }
    void SetTab(int tab, int, int) override { calls.push_back("tab " + std::to_string(tab)); }
    void EnableFollow() override { calls.push_back("follow"); }
    void Refresh() override { ++refreshes; }
    void OnScreenResized() override { ++resizes; }
    bool IsFullScreen() override { return fullScreen; }
    GUIObject* GetLeaveButton() override { return leave; }

    GUIView* root = nullptr;
    bool hit = true;
    bool cancels = false;
    bool takesCancel = false;   // acts on the cancel key, as a tool does
    bool fullScreen = false;
    int refreshes = 0;
    int resizes = 0;
    int* destroyed = nullptr;
    std::vector<RecordedText> texts;
    std::vector<int> events;
    GUIObject* leave = nullptr;      // the button the cancel key presses
    std::vector<int> leaveEvents;    // the events on it
    std::vector<std::string> calls;
    std::function<void(int)> onText;
};
