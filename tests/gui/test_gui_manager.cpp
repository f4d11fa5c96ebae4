// The GUI manager: spawning, two-phase destruction, layers, input records,
// scissor stack, event ignores, focus and the averaged frame step.
#include "gui_test_env.h"
#include "gui/GUIView.h"

namespace {

// A class whose creation function makes the wrong type.
GUIObject* CreateWrongType()
{
    return new GUIView();
}

} // namespace

TEST_F(GUITest, SpawnRefusesBadLayersAndTypes)
{
    struct Case {
        int type;
        int layer;
        const char* message;
    };
    // The engine here has 4 layers, so 0 to 3 are valid and 4 is the first one past the end. The
    // messages put a dash before the number, which is why layer -1 reads as --1.
    const Case cases[] = {
        {0, -1, "GUIManager: Spawning object with an invalid layer! --1"},
        {0, 4, "GUIManager: Spawning object with an invalid layer! -4"},
        {30, 0, "GUIManager: Cannot find GUIObjectDefinition for 30 !"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a message can't be left over from the one before.
        log.Clear();
        EXPECT_EQ(gui().SpawnObject(c.type, c.layer), nullptr);
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
    // Type 40 is registered with a function that makes a plain view. The manager compares the new
    // object's type with the one asked for and returns null when they differ.
    gui().AddObjectDefinition(40, "Wrong", &CreateWrongType);
    EXPECT_EQ(gui().SpawnObject(40, 0), nullptr);
    EXPECT_TRUE(log.Contains("GUIObject: Spawned UI node has wrong type 40!"));
    gui().AddObjectDefinition(41, "Missing", nullptr);
    EXPECT_EQ(gui().SpawnObject(41, 0), nullptr);
    EXPECT_TRUE(log.Contains("GUIManager: No GUIObject creation function to spawn! -41"));
    // None of the refused spawns may count as a live object, not even the view that was created
    // with the wrong type.
    EXPECT_EQ(gui().GetLiveCount(), 0);
}

TEST_F(GUITest, FullLayerRefusesUntilThePurge)
{
    std::vector<GUIObject*> objects;
    for (int i = 0; i < 16; ++i)
        objects.push_back(gui().SpawnObject(kGUITypeView, 1));
    EXPECT_EQ(gui().GetHighestSlot(1), 15);
    // Slots 0 to 15 are taken, so a seventeenth object is refused with null.
    EXPECT_EQ(gui().SpawnObject(kGUITypeView, 1), nullptr);
    EXPECT_TRUE(log.Contains("GUIManager: No more free object slots on layer 1 max is 16"));
    gui().DestroyObject(objects[3]);
    gui().DestroyObject(objects[3]);   // twice in one frame acts once
    EXPECT_EQ(gui().GetLiveCount(), 15);
    // A destroyed object leaves the live count at once but holds its slot until the frame's purge.
    // The layer therefore still counts as full with 15 live objects.
    EXPECT_EQ(gui().SpawnObject(kGUITypeView, 1), nullptr);
    Frame();
    GUIObject* again = gui().SpawnObject(kGUITypeView, 1);
    ASSERT_NE(again, nullptr);
    // Slot 3 is the only one the purge freed, so the new object must land there.
    EXPECT_EQ(again->GetListSlot(), 3);
    EXPECT_EQ(gui().GetLiveCount(), 16);
}

TEST_F(GUITest, DestroyMarksTheSubtreeAndHidesItFromSearches)
{
    GUIObject* root = gui().SpawnObject(kGUITypeView, 0);
    GUIObject* child = gui().SpawnObject(kGUITypeView, 0);
    GUIObject* grandchild = gui().SpawnObject(kGUITypeView, 0);
    child->SetParent(root);
    grandchild->SetParent(child);
    grandchild->SetID("deep");
    gui().DestroyObject(child);
    // The objects still exist until the frame is run, so they can be asked for their state here.
    // After Frame these pointers must not be used.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(grandchild->IsDestroyed());
    // The child is unlinked from its parent at once, without waiting for the purge, so neither a
    // walk over the children nor a deep search reaches the subtree.
    EXPECT_EQ(root->GetFirstChild(), nullptr);
    EXPECT_EQ(root->FindChild("deep", true), nullptr);
    Frame();
    // The child and grandchild were spawned second and third, into slots 1 and 2. With both
    // emptied, the highest used slot falls back to 0.
    EXPECT_EQ(gui().GetObjectAt(0, 1), nullptr);
    EXPECT_EQ(gui().GetObjectAt(0, 2), nullptr);
    EXPECT_EQ(gui().GetHighestSlot(0), 0);
    EXPECT_FALSE(log.Contains("without using GUIObjectDestroy"));
}

TEST_F(GUITest, WrongCachedPlaceIsFoundBySearch)
{
    GUIObject* a = gui().SpawnObject(kGUITypeView, 0);
    GUIObject* b = gui().SpawnObject(kGUITypeView, 2);
    // An object caches its layer and slot. If this false entry were believed, destroying b would
    // hit a; instead the manager searches, finds b at layer 2, slot 0, and reports the mismatch.
    b->SetListPlace(0, 0);   // points at a's slot
    EXPECT_EQ(gui().GetObjectLayer(b), 2);
    gui().DestroyObject(b);
    EXPECT_TRUE(log.Contains("GUIManager: Cached position  2,0 for this object is wrong."));
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_FALSE(a->IsDestroyed());
}

TEST_F(GUITest, MoveToLayerKeepsHighestSlotsRight)
{
    GUIObject* a = gui().SpawnObject(kGUITypeView, 0);
    GUIObject* b = gui().SpawnObject(kGUITypeView, 0);
    // b leaves slot 1 of layer 0 and takes slot 0 of layer 3, so the highest slot of the old layer
    // has to drop from 1 to 0.
    gui().MoveObjectToLayer(b, 3);
    EXPECT_EQ(gui().GetHighestSlot(0), 0);
    EXPECT_EQ(gui().GetHighestSlot(3), 0);
    EXPECT_EQ(gui().GetObjectLayer(b), 3);
    b->SetParent(a);
    // The root layer is that of the topmost parent, here a on layer 0, whatever layer the object
    // itself is on.
    EXPECT_EQ(gui().GetRootLayer(b), 0);
    EXPECT_EQ(gui().GetObjectLayer(nullptr), -1);
}

TEST_F(GUITest, TouchRecordsCollectTheFrame)
{
    gui().SetTouchBegan(2, Vector2{10, 20});
    // Events of one frame gather in the touch's record: the state flags are combined, position
    // follows the latest point, and start keeps the point where the touch began.
    gui().SetTouchMoved(2, Vector2{10, 20}, Vector2{15, 25});
    gui().SetTouchEnded(9, Vector2{1, 1});   // ignored
    const GUITouchFrame& frame = gui().GetTouchFrame();
    EXPECT_EQ(frame.highest, 2);
    EXPECT_EQ(frame.records[2].state, kGUITouchBegan | kGUITouchMoved);
    EXPECT_EQ(frame.records[2].position.x, 15.0f);
    EXPECT_EQ(frame.records[2].start.x, 10.0f);
    Frame();
    // The records last for one frame; a highest index of -1 means that no touch was recorded.
    EXPECT_EQ(gui().GetTouchFrame().highest, -1);
    EXPECT_EQ(gui().GetTouchFrame().records[2].state, 0u);
}

TEST_F(GUITest, SeventeenthKeyEventIsDropped)
{
    for (int i = 0; i < 17; ++i)
        gui().QueueKeyDown(65 + i, "abcdefghij");
    // The queue holds 16 key events between frames, and the frame empties it.
    EXPECT_EQ(gui().GetQueuedKeyCount(), 16);
    Frame();
    EXPECT_EQ(gui().GetQueuedKeyCount(), 0);
}

TEST_F(GUITest, EventIgnoresSwallowOneEvent)
{
    GUIObject* button = gui().SpawnObject(kGUITypeView, 0);
    gui().AddEventIgnore(button, 24);
    EXPECT_TRUE(gui().IsEventIgnored(button, 24));
    gui().PostEvent(button, 24);
    gui().PostEvent(button, 24);
    // The entry is used up by the first post, so only the second one is recorded.
    EXPECT_EQ(engine->journal.TypesOf(button), (std::vector<int>{24}));
    gui().AddEventIgnore(button, 5);
    gui().PostEvent(button, 22);   // any entry of the object swallows 12 and 22
    gui().PostEvent(button, 22);
    EXPECT_EQ(engine->journal.TypesOf(button), (std::vector<int>{24, 22}));
    // Both earlier entries are spent by now; nine unspent ones are more than the table takes.
    for (int i = 0; i < 9; ++i)
        gui().AddEventIgnore(button, 100 + i);
    EXPECT_TRUE(log.Contains("GUIManager: Too many Event ignores added"));
}

TEST_F(GUITest, ScissorRectanglesNestAndTheStackIsBounded)
{
    gui().PushScissor();
    gui().SetScissor(10, 10, 100, 100);
    gui().PushScissor();
    gui().SetScissor(50, 0, 100, 30);
    // The outer rectangle covers 10 to 110 on both axes and the inner one 50 to 150 by 0 to 30.
    // Their overlap is 50 to 110 by 10 to 30, so 60 wide and 20 high.
    EXPECT_EQ(engine->scissors.back(), (std::vector<int>{50, 10, 60, 20}));
    gui().PushScissor();
    gui().SetScissor(300, 300, 10, 10);
    // With no overlap the result is an empty rectangle at the far corner of the enclosing one, 110
    // and 30, and never a negative size.
    EXPECT_EQ(engine->scissors.back(), (std::vector<int>{110, 30, 0, 0}));
    gui().PopScissor();
    gui().PopScissor();
    EXPECT_EQ(engine->scissors.back(), (std::vector<int>{10, 10, 100, 100}));
    gui().PopScissor();
    // Four times -1 is what the engine receives when the last rectangle is popped and scissoring
    // is off.
    EXPECT_EQ(engine->scissors.back(), (std::vector<int>{-1, -1, -1, -1}));
    gui().PopScissor();
    EXPECT_TRUE(log.Contains("GUIManager: Scissoring stack underflow!"));
    for (int i = 0; i < 33; ++i)
        gui().PushScissor();
    // The pop on the empty stack left the depth at 0, so 32 of the 33 pushes are kept and the
    // message appears once.
    EXPECT_EQ(gui().GetScissorDepth(), 32);
    EXPECT_EQ(log.Count("GUIManager: Scissoring stack fully used!"), 1);
}

TEST_F(GUITest, FocusMovesWithEvents)
{
    GUIObject* a = gui().SpawnObject(kGUITypeView, 0);
    GUIObject* b = gui().SpawnObject(kGUITypeView, 0);
    gui().SetFocus(a);
    gui().SetFocus(b);
    gui().ClearFocus(b);
    EXPECT_EQ(gui().GetFocus(), nullptr);
    // Event 11 tells an object that it gained the focus and 12 that it lost it. The old holder
    // hears of its loss before the new one hears of its gain.
    EXPECT_EQ(engine->journal.events,
              (std::vector<GUIEventRecord>{{a, 11}, {a, 12}, {b, 11}, {b, 12}}));
}

TEST_F(GUITest, UpdateStepIsTheMeanOfRecentSteps)
{
    Frame(0.010f);
    Frame(0.020f);
    Frame(0.030f);
    // The mean of 10, 20 and 30 ms is 20 ms, not the 30 ms of the last frame.
    EXPECT_NEAR(gui().GetUpdateStep(), 0.020f, 1e-6f);
}

TEST_F(GUITest, GUIScaleFollowsTheDevice)
{
    struct Case {
        int device;
        float content;
        float scale;
    };
    // The content scale isn't always taken as it is: device 1 turns 3 into 4, and device 2 turns 1
    // into 2. Devices 4 and 7 keep theirs.
    const Case cases[] = {{1, 2.0f, 2.0f}, {1, 3.0f, 4.0f}, {2, 1.0f, 2.0f}, {4, 1.0f, 1.0f}, {7, 1.5f, 1.5f}};
    for (const Case& c : cases) {
        MakeEngine(GUITestConfig(c.device, c.content));
        EXPECT_FLOAT_EQ(gui().GetGUIScale(), c.scale) << c.device;
    }
    MakeEngine(GUITestConfig(1, 1.0f));
    EXPECT_TRUE(gui().IsWithinTapDistance(Vector2{0, 0}, Vector2{4, 0}));
    // A distance of exactly 4 still counts as a tap. The offset 4, 1 fails, although neither axis
    // alone exceeds 4, because both axes count together.
    EXPECT_FALSE(gui().IsWithinTapDistance(Vector2{0, 0}, Vector2{4, 1}));
}
