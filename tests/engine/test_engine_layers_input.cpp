// Game-object layers, sound-object slots and the touch slots.
#include <gtest/gtest.h>

#include "Shared/BrannicEngine2/GameObjectSprite.h"
#include "Shared/BrannicEngine2/GameObjectSpriteParticle.h"
#include "Shared/BrannicEngine2/GameObjectText.h"
#include "test_engine.h"

namespace {

// Accepts a null sound, so slots can be filled without loading audio.
class FakeSoundObject : public SoundObject {
public:
    bool Init(DataSound*) override { return true; }
};

class SoundEngine : public TestEngine {
public:
    using TestEngine::TestEngine;

protected:
    // The engine makes its sound objects through this method, so overriding it swaps the type
    // while the slot handling under test stays the same.
    SoundObject* NewSoundObject() override { return new FakeSoundObject(); }
};

// Copies the owners in list order, which is also the order of updating and drawing. The cast
// relies on each owner being a GameObject, so this is meant for the game-object lists only.
std::vector<GameObject*> ListOf(BELinkedList* list)
{
    std::vector<GameObject*> objects;
    for (BELinkedListNode* node = list->m_pFirst; node != nullptr; node = node->m_pNext)
        objects.push_back(static_cast<GameObject*>(node->m_pOwner));
    return objects;
}

} // namespace

// The limits follow from the default configuration: world layers 0 to 47 and background lists 0 to
// 3. The GUI kind and kind 0 have no list that these creators may use.
TEST_F(EngineTest, CreatorsRefuseListsThatDoNotExist)
{
    struct Case { int kind; int layer; bool made; };
    const Case cases[] = {
        {kListKindWorld, 0, true}, {kListKindWorld, 47, true}, {kListKindWorld, 48, false},
        {kListKindWorld, -1, false}, {kListKindBackground, 3, true}, {kListKindBackground, 4, false},
        {kListKindGUI, 0, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine->CreateSprite(c.kind, nullptr, c.layer, 0) != nullptr, c.made) << c.kind << " " << c.layer;
        EXPECT_EQ(engine->CreateText(c.kind, nullptr, c.layer) != nullptr, c.made);
        EXPECT_EQ(engine->CreateBeam(c.kind, nullptr, c.layer) != nullptr, c.made);
        // The layer is the fourth argument here, but the third for the other creators.
        EXPECT_EQ(engine->CreateParticle(c.kind, nullptr, 0, c.layer, BEParticleParams{}, false) != nullptr, c.made);
    }
}

// A move takes the object out of its list and appends it to the new one. Going from layer 3 to 7
// and back therefore turns the order "moved, other" into "other, moved".
TEST_F(EngineTest, MovingToAnotherLayerPutsTheObjectLast)
{
    GameObjectSprite* moved = engine->CreateSprite(kListKindWorld, nullptr, 3, 0);
    GameObjectSprite* other = engine->CreateSprite(kListKindWorld, nullptr, 3, 0);
    engine->MoveObjectToLayer(moved, 7);
    EXPECT_EQ(moved->GetLayer(), 7);
    EXPECT_EQ(ListOf(engine->GetObjectList(kListKindWorld, 7)), std::vector<GameObject*>{moved});
    engine->MoveObjectToLayer(moved, 3);
    EXPECT_EQ(ListOf(engine->GetObjectList(kListKindWorld, 3)), (std::vector<GameObject*>{other, moved}));
    // Layer 60 does not exist, so the move is refused and the object stays where it was, in layer
    // 3.
    engine->MoveObjectToLayer(moved, 60);
    EXPECT_EQ(moved->GetLayer(), 3);
    EXPECT_EQ(engine->GetObjectLayer(moved), 3);
    EXPECT_EQ(engine->GetObjectLayer(nullptr), -1);
}

TEST_F(EngineTest, DestroyingAnObjectOutsideItsListIsRefused)
{
    LogCapture log;
    engine->DestroyObject(nullptr);
    EXPECT_TRUE(log.Lines().empty());
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, nullptr, 1, 0);
    sprite->SetListPlace(0, 2); // claims a layer it is not in
    // The engine searches the list of the layer the object claims, 2, and does not find it there.
    // It logs the failure and leaves the object alone, so layer 1 still counts one.
    engine->DestroyObject(sprite);
    EXPECT_TRUE(log.Contains("ObjectDestroy FAILED!"));
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 1)->m_iCount, 1);
    // With the true layer restored the same call succeeds, which shows that the refusal did no
    // damage.
    sprite->SetListPlace(0, 1);
    engine->DestroyObject(sprite);
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 1)->m_iCount, 0);
}

// Clearing the background must leave the world lists untouched, so an object is placed in each
// kind of list first.
TEST_F(EngineTest, DestroyAllEmptiesEveryEngineList)
{
    engine->CreateSprite(kListKindWorld, nullptr, 1, 0);
    engine->CreateText(kListKindBackground, nullptr, 2);
    engine->DestroyAllBackgroundObjects();
    EXPECT_EQ(engine->GetObjectList(kListKindBackground, 2)->m_iCount, 0);
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 1)->m_iCount, 1);
    engine->DestroyAllObjects();
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 1)->m_iCount, 0);
}

TEST(EngineSound, The129thSoundObjectIsRefused)
{
    SoundEngine engine(EngineTestFolder().string());
    std::vector<SoundObject*> objects;
    for (int i = 0; i < kSoundObjectSlotCount; ++i)
        objects.push_back(engine.CreateSoundObject(nullptr));
    // The table has room for kSoundObjectSlotCount objects, and the last of them is still
    // accepted.
    ASSERT_NE(objects.back(), nullptr);
    LogCapture log;
    EXPECT_EQ(engine.CreateSoundObject(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("No more free sound object slots!"));
    engine.DestroySoundObject(objects[5]);
    // Destroying one object frees its slot for the next creation.
    EXPECT_NE(engine.CreateSoundObject(nullptr), nullptr);
    engine.DestroyAllSoundObjects();
}

// Touches ----------------------------------------------------------------------

namespace {

// Serves as touch handler and as system handler, so that touch and layout calls end up in one
// sequence.
class TouchJournal : public IExternalObject {
public:
    void OnTouchBegan(int slot, const Vector2&) override { calls.push_back("began " + std::to_string(slot)); }
    void OnTouchMoved(int slot, const Vector2&, const Vector2&) override { calls.push_back("moved " + std::to_string(slot)); }
    void OnTouchEnded(int slot, const Vector2&) override { calls.push_back("ended " + std::to_string(slot)); }
    void OnScreenLayout(int reason) override { calls.push_back("layout " + std::to_string(reason)); }
    std::vector<std::string> calls;
};

} // namespace

// Slots are handed out from the lowest index upwards, 0 to 7 for the first eight touches. A ninth
// gives -1 and a message, and the count stays at 8.
TEST_F(EngineTest, TheNinthTouchFindsNoSlot)
{
    LogCapture log;
    for (int i = 0; i < kTouchSlotCount; ++i) {
        const Vector2 p{static_cast<float>(i), 5.0f};
        EXPECT_EQ(engine->TouchAddPosition(&p, -1), i);
    }
    const Vector2 ninth{50, 50};
    EXPECT_EQ(engine->TouchAddPosition(&ninth, -1), -1);
    EXPECT_TRUE(log.Contains("No Free Touch Slots left!"));
    EXPECT_EQ(engine->TouchGetCount(), 8);
    EXPECT_EQ(engine->TouchAddPosition(nullptr, -1), -1);
}

// A preferred slot is a wish, not a demand. The second touch asks for the occupied slot 3 and gets
// 0 with a message; the third asks for 12 and gets 1, since 0 and 3 are taken by then.
TEST_F(EngineTest, APreferredSlotInUseFallsBackToTheLowestFree)
{
    LogCapture log;
    const Vector2 a{1, 1}, b{2, 2}, c{3, 3};
    EXPECT_EQ(engine->TouchAddPosition(&a, 3), 3);
    EXPECT_EQ(engine->TouchAddPosition(&b, 3), 0);
    EXPECT_TRUE(log.Contains("TouchAddPosition error preferredIndex already in use!"));
    log.Clear();
    EXPECT_EQ(engine->TouchAddPosition(&c, 12), 1); // out of range: no message
    EXPECT_TRUE(log.Lines().empty());
}

TEST(EngineTouches, ChangesGoToTheTouchHandlerThenTheGUIManager)
{
    TestEngine engine(EngineTestFolder().string(), nullptr, true);
    TouchJournal handler;
    engine.SetExternalTouchHandler(&handler);
    // Drops the entries written while the manager was set up, so that only touch calls remain.
    engine.m_journal.clear();
    const Vector2 a{10, 20}, b{15, 25};
    const int slot = engine.TouchAddPosition(&a, -1);
    engine.TouchMovePosition(slot, &b);
    engine.TouchMovePosition(slot, &b); // the same position: no calls
    engine.TouchRemovePosition(slot);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"began 0", "moved 0", "ended 0"}));
    // The GUI manager sees the same three calls, so an external touch handler does not keep
    // touches away from it.
    EXPECT_EQ(engine.m_journal, (std::vector<std::string>{"began 0", "moved 0", "ended 0"}));
    EXPECT_EQ(engine.TouchGetCount(), 0);
}

// An index outside 0 to 7 is ignored without a word, while a valid index whose slot is free is
// reported. That is why 9 and -1 leave the log empty and 5 does not.
TEST_F(EngineTest, RemovingAFreeOrBadSlot)
{
    LogCapture log;
    engine->TouchRemovePosition(9);
    engine->TouchMovePosition(-1, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    engine->TouchRemovePosition(5);
    EXPECT_TRUE(log.Contains("TouchRemovePosition: cannot remove touch at index 5 as it is unused"));
    const Vector2 p{1, 1};
    engine->TouchMovePosition(5, &p);
    EXPECT_TRUE(log.Contains("TouchMovePosition: cannot move touch at index 5 as it is unused"));
}

// The question has a clear answer only with two touches: the other one of slot 0 is then slot 1.
// With three, the call warns but still fills in a position, here that of slot 0.
TEST_F(EngineTest, OtherTouchWarnsWithoutExactlyTwoTouches)
{
    const Vector2 a{1, 1}, b{2, 2}, c{3, 3};
    engine->TouchAddPosition(&a, -1);
    engine->TouchAddPosition(&b, -1);
    LogCapture log;
    Vector2 other;
    engine->TouchGetOtherTouch(&other, 0);
    EXPECT_FLOAT_EQ(other.x, 2.0f);
    EXPECT_TRUE(log.Lines().empty());
    engine->TouchAddPosition(&c, -1);
    engine->TouchGetOtherTouch(&other, 1);
    EXPECT_TRUE(log.Contains("TouchGetOtherTouch is unreliable without two touches!"));
    EXPECT_FLOAT_EQ(other.x, 1.0f);
}

// A change of layout makes old positions meaningless, so the slots are freed and the handler hears
// of the layout instead of an end. A handler that tracks touches has to drop them in
// OnScreenLayout.
TEST_F(EngineTest, ScreenLayoutFreesTouchesWithoutEndedCalls)
{
    TouchJournal handler;
    engine->SetExternalTouchHandler(&handler);
    engine->SetExternalSystemHandler(&handler);
    const Vector2 a{1, 1}, b{4, 4};
    engine->TouchAddPosition(&a, -1);
    engine->NotifyScreenLayout(4);
    EXPECT_EQ(engine->TouchGetCount(), 0);
    LogCapture log;
    // A late move or end for the freed slot can still arrive. It is logged and must not reach the
    // handler.
    engine->TouchMovePosition(0, &b);
    engine->TouchRemovePosition(0);
    EXPECT_TRUE(log.Contains("cannot move touch at index 0"));
    EXPECT_TRUE(log.Contains("cannot remove touch at index 0"));
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"began 0", "layout 4"}));
}
