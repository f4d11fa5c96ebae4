// The track designer's screen: the ride tool opened on the first update,
// the view button's tap and hold, the view turned with a scenery item,
// the tools brought forward on a second click, and the speed shortcuts.
#include <string>
#include <vector>

#include "../hud/recording_layout.h"
#include "editor_files_test_env.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIView.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudEditor.h"
#include "screens/controls/LoMain01.h"
#include "screens/editors/LoEditorTrackDesigner.h"

namespace {
class LoTrackDesignerTest : public EditorFilesTest {
protected:
    LoEditorTrackDesigner* OpenDesigner()
    {
        StartEditor(6, kTarnelStateDesignWorkspace);
        LoEditorTrackDesigner* screen = Open<LoEditorTrackDesigner>(kLayoutEditorTrackDesigner);
        if (screen == nullptr) {
            layouts().Create(kLayoutEditorTrackDesigner, false);
            Frame();
            screen = Open<LoEditorTrackDesigner>(kLayoutEditorTrackDesigner);
        }
        return screen;
    }
    // A key of the key map's slot, pressed and let go.
    void Shortcut(int slot)
    {
        Key(files->GetKeyBinding(slot));
        Frame();
    }
};
} // namespace

TEST_F(LoTrackDesignerTest, TheFirstUpdateOpensTheRideTool)
{
    LoEditorTrackDesigner* screen = OpenDesigner();
    ASSERT_NE(screen, nullptr);
    Frame();
    EXPECT_FALSE(screen->IsFirstUpdatePending());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutRideSelector));
    EXPECT_EQ(screen->GetRootObject(), nullptr);
}

TEST_F(LoTrackDesignerTest, ATapOnTheViewButtonOpensTheMapAndAHoldOnlyTheViewOptions)
{
    LoEditorTrackDesigner* screen = OpenDesigner();
    ASSERT_NE(screen, nullptr);
    layouts().CloseType(kLayoutRideSelector);
    Frame();
    ClickObject(screen->GetViewButton());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutMap));
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
    layouts().CloseType(kLayoutMap);
    Frames(2);
    ASSERT_FALSE(layouts().IsTypeOpen(kLayoutMap));
    Hold(screen->GetViewArea(), 0.45f);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutTextSelector));
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutMap));
    // A view option chosen toggles its view flag.
    HudLayout* options = Open(kLayoutTextSelector);
    ASSERT_NE(options, nullptr);
    const bool before = files->GetViewFlag(2);
    Post(Named(options, "ViewOptionsPopUpTextSelector2"));
    EXPECT_NE(files->GetViewFlag(2), before);
}

TEST_F(LoTrackDesignerTest, RotatingTheViewTurnsEachWay)
{
    LoEditorTrackDesigner* screen = OpenDesigner();
    ASSERT_NE(screen, nullptr);
    screen->OnGUIEvent(screen->GetRotateRight(), kGUIEventReleased);
    screen->OnGUIEvent(screen->GetRotateLeft(), kGUIEventReleased);
    Shortcut(kShortcutRotateBack);
    EXPECT_EQ(files->rotations, (std::vector<int>{1, 255, 255}));
}

TEST_F(LoTrackDesignerTest, ASecondClickRaisesAnOpenToolInsteadOfOpeningAnother)
{
    LoEditorTrackDesigner* screen = OpenDesigner();
    ASSERT_NE(screen, nullptr);
    Frame();
    ASSERT_EQ(OpenCount(kLayoutRideSelector), 1);
    Post(screen->GetTool(2));
    EXPECT_EQ(OpenCount(kLayoutRideSelector), 1);
    // A stand-in path screen: the path button raises it instead of opening the tool.
    auto* path = new RecordingLayout(true);
    layouts().AdoptLayout(path, kLayoutPathConstruction, false);
    Post(screen->GetTool(1));
    EXPECT_EQ(OpenCount(kLayoutPathConstruction), 1);
}

TEST_F(LoTrackDesignerTest, SpeedUpFromThreeGivesZeroAndDownFromZeroGivesThree)
{
    LoEditorTrackDesigner* screen = OpenDesigner();
    ASSERT_NE(screen, nullptr);
    struct Case {
        int from;
        int slot;
        int to;
    } cases[] = {{0, kShortcutSpeedUp, 1}, {3, kShortcutSpeedUp, 0}, {0, kShortcutSpeedDown, 3},
                 {2, kShortcutSpeedDown, 1}};
    for (const Case& c : cases) {
        files->speed = c.from;
        Shortcut(c.slot);
        EXPECT_EQ(files->speed, c.to) << c.from << " " << c.slot;
    }
}
