// The engine object: configuration, handlers, pause counts, the frame's
// update and draw passes, and the shutdown order.
#include <gtest/gtest.h>

#include "Shared/BrannicEngine2/GameObjectSprite.h"
#include "test_engine.h"

namespace {

// A game object that counts its updates and draws and may remove itself.
class CountingObject : public GameObject {
public:
    // Once DestroyObject has run, this object no longer exists, so the method returns at once
    // without touching a member. The false result tells the caller that the object is gone.
    bool Update(float dt) override
    {
        ++updates;
        if (destroySelf) {
            g_pEngine->DestroyObject(this);
            return false;
        }
        return GameObject::Update(dt);
    }
    // Writes the name instead of drawing, so a test can compare the order of a whole frame as a
    // list of strings.
    void Draw() override { journal->push_back(name); }
    int updates = 0;
    bool destroySelf = false;
    std::string name;
    // Borrowed from the engine and null until AddCounting sets it. Draw follows it unchecked, so
    // an object has to be given a journal before it is drawn.
    std::vector<std::string>* journal = nullptr;
};

// Does by hand what the engine's creators do for built-in objects. The kind and layer stored in
// the object must match the list it is added to, because DestroyObject looks for it there.
CountingObject* AddCounting(TestEngine& engine, int kind, int layer, const std::string& name)
{
    auto* object = new CountingObject();
    object->name = name;
    object->journal = &engine.m_journal;
    object->SetListKind(kind);
    object->SetListPlace(0, layer);
    // GetObjectList gives null for a list that does not exist and the result is used unchecked, so
    // callers must name an existing kind and layer.
    engine.GetObjectList(kind, layer)->Add(object->GetNode());
    return object;
}

// Stands in for several kinds of handler at once. The journal is needed only when OnDraw can be
// called; tests that register it just for events or updates leave it null.
class RecordingHandler : public IExternalObject {
public:
    void OnUpdate(float) override { ++updates; }
    void OnDraw(int layer) override { journal->push_back("external " + std::to_string(layer)); }
    void OnGUIEvent(GUIObject*, int type) override { lastEvent = type; }
    void OnDataLoaded(DataBase* data) override { loaded.push_back(data); }
    int updates = 0;
    int lastEvent = 0;
    std::vector<DataBase*> loaded;
    std::vector<std::string>* journal = nullptr;
};

} // namespace

TEST_F(EngineTest, NullConfigurationGivesTheDefaultCounts)
{
    const BEConfig* config = engine->GetConfig();
    EXPECT_EQ(config->iBackgroundListCount, 4);
    EXPECT_EQ(config->iWorldLayerCount, 48);
    EXPECT_EQ(config->iGUILayerCount, 4);
    EXPECT_EQ(config->iGUISlotsPerLayer, 2048);
    EXPECT_STREQ(config->szAppName, "Quarnby");
    EXPECT_EQ(g_pEngine, engine.get());
    // World layers are numbered from 0, so with 48 of them 47 is the last valid index and 48 gives
    // null. The same holds for background list 4 out of 4.
    EXPECT_NE(engine->GetObjectList(kListKindWorld, 47), nullptr);
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 48), nullptr);
    EXPECT_EQ(engine->GetObjectList(kListKindBackground, 4), nullptr);
}

// A count of zero is a valid setting and is not replaced by the default of 4. The two GUI values
// lie above their defaults and must come back unchanged.
TEST(EngineConfig, ZeroCountsLeaveThatKindOfListEmpty)
{
    BEConfig config;
    config.iBackgroundListCount = 0;
    config.iGUILayerCount = 20;
    config.iGUISlotsPerLayer = 2304;
    TestEngine engine(EngineTestFolder().string(), &config);
    EXPECT_EQ(engine.GetObjectList(kListKindBackground, 0), nullptr);
    EXPECT_EQ(engine.GetConfig()->iGUILayerCount, 20);
    EXPECT_EQ(engine.GetConfig()->iGUISlotsPerLayer, 2304);
    // Both passes go over the background lists, and here they have to cope with there being none.
    engine.Update(0.1f);
    engine.DrawBackground();
}

TEST_F(EngineTest, PauseCountsAreReferenceCounts)
{
    CountingObject* object = AddCounting(*engine, kListKindWorld, 0, "a");
    LogCapture log;
    engine->PauseEngineUpdates(true);
    engine->PauseEngineUpdates(true);
    // Two pauses and one release leave a count of one, so the Update that follows must not reach
    // the object.
    engine->PauseEngineUpdates(false);
    engine->Update(0.1f);
    EXPECT_EQ(object->updates, 0);
    engine->PauseEngineUpdates(false);
    engine->Update(0.1f);
    EXPECT_EQ(object->updates, 1);
    EXPECT_FALSE(log.Contains("Ref Count Error"));
    // One release too many. The count has to stay at 0: at -1, the next pause would merely bring
    // it back to 0 and updates would go on running.
    engine->PauseEngineUpdates(false);
    EXPECT_TRUE(log.Contains("Pausing Engine Updates Ref Count Error"));
    EXPECT_EQ(engine->GetPauseEngineUpdates(), 0);

    // Pointers to members let the same unbalanced release run against the other two counters, each
    // of which has its own message.
    struct Case { void (BrannicEngine::*pause)(bool); int (BrannicEngine::*count)() const; const char* message; };
    const Case cases[] = {
        {&BrannicEngine::PauseExternalUpdates, &BrannicEngine::GetPauseExternalUpdates, "Pausing External Updates Ref Count Error"},
        {&BrannicEngine::PauseDraw, &BrannicEngine::GetPauseDraw, "Pausing Draw Ref Count Error"},
    };
    for (const Case& c : cases) {
        (engine.get()->*c.pause)(false);
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_EQ((engine.get()->*c.count)(), 0);
    }
}

// OnPause raises the three counters together and OnResume lowers them. OnResume also drops touches
// that are still held.
TEST_F(EngineTest, PauseAndResumeMoveAllThreeCountsAndFreeTouches)
{
    engine->OnPause();
    EXPECT_EQ(engine->GetPauseEngineUpdates(), 1);
    EXPECT_EQ(engine->GetPauseExternalUpdates(), 1);
    EXPECT_EQ(engine->GetPauseDraw(), 1);
    const Vector2 touch{10, 10};
    engine->TouchAddPosition(&touch, -1);
    engine->OnResume();
    EXPECT_EQ(engine->GetPauseDraw(), 0);
    EXPECT_EQ(engine->TouchGetCount(), 0);
    // ResetState clears the count outright, without the matching PauseDraw(false).
    engine->PauseDraw(true);
    engine->ResetState();
    EXPECT_EQ(engine->GetPauseDraw(), 0);
}

TEST_F(EngineTest, ReplacingAHandlerIsLoggedAndClearingStoresNull)
{
    RecordingHandler first, second;
    LogCapture log;
    engine->SetExternalUIHandler(&first);
    // No handler was stored before, so the first call does not count as a replacement.
    EXPECT_FALSE(log.Contains("replaced"));
    engine->SetExternalUIHandler(&second);
    EXPECT_TRUE(log.Contains("External UI Handler is being replaced!"));
    engine->SetExternalTouchHandler(&first);
    // Setting the very same handler again is still reported, because the message depends on a
    // handler being present and not on a different one arriving.
    engine->SetExternalTouchHandler(&first);
    EXPECT_TRUE(log.Contains("External Touch Handler is being replaced!"));
    engine->ClearExternalUIHandler();
    engine->SetExternalUIHandler(&first);
    // The count stays at 1 because the clear in between left nothing to replace.
    EXPECT_EQ(log.Count("External UI Handler is being replaced!"), 1);
}

// No handler or manager has been set here and the lists are empty, so each call has to get by
// without one.
TEST_F(EngineTest, UpdateWithoutHandlersRunsEveryPass)
{
    engine->Update(0.1f);
    engine->DrawBackground();
    engine->Draw();
    engine->DrawUI();
    engine->DrawLightPass(1.0f);
    engine->NotifyDataLoaded(nullptr);
    engine->SystemCall17();
    EXPECT_TRUE(engine->m_journal.empty());
}

// The doomed object sits between two others, so its removal happens in the middle of the walk over
// the list. If the walk went on through the removed node, the last object would miss its first
// update or the walk would read freed memory.
TEST_F(EngineTest, AnObjectThatDeletesItselfIsSkippedAndTheNextStillUpdates)
{
    CountingObject* first = AddCounting(*engine, kListKindWorld, 2, "first");
    CountingObject* doomed = AddCounting(*engine, kListKindWorld, 2, "doomed");
    CountingObject* last = AddCounting(*engine, kListKindWorld, 2, "last");
    doomed->destroySelf = true;
    engine->Update(0.1f);
    engine->Update(0.1f);
    EXPECT_EQ(first->updates, 2);
    EXPECT_EQ(last->updates, 2);
    // Three objects were added and one removed itself during the first Update, which leaves two.
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 2)->m_iCount, 2);
}

TEST_F(EngineTest, ExternalUpdatesAndDrawsFollowTheirLists)
{
    RecordingHandler handler;
    handler.journal = &engine->m_journal;
    engine->AddExternalUpdate(&handler);
    engine->AddExternalDraw(&handler, 3);
    // A null handler must be ignored; otherwise the draw pass would add a second entry or crash.
    engine->AddExternalDraw(nullptr, 3);
    AddCounting(*engine, kListKindWorld, 3, "object 3");
    engine->Update(0.1f);
    engine->PauseExternalUpdates(true);
    engine->Update(0.1f);
    // The first Update counted and the second fell under the pause, so the total is 1.
    EXPECT_EQ(handler.updates, 1);
    engine->Draw();
    // Within a layer the game objects are drawn first and the external objects after them, so
    // external drawing lies on top.
    EXPECT_EQ(engine->m_journal, (std::vector<std::string>{"object 3", "external 3"}));
    engine->RemoveExternalDraw(&handler);
    engine->RemoveExternalUpdate(&handler);
    // The pause is lifted first, so that an unchanged counter proves the removal and not the
    // pause.
    engine->PauseExternalUpdates(false);
    engine->Update(0.1f);
    EXPECT_EQ(handler.updates, 1);
}

// The buffer appears right before the objects of the chosen layer: layer 5 puts it between layers
// 4 and 5. With -1 no layer matches, and with the switch off the layer number has no effect.
TEST(EnginePostProcessing, BufferIsDrawnInFrontOfItsLayer)
{
    struct Case { bool on; int layer; std::vector<std::string> expected; };
    const Case cases[] = {
        {true, 5, {"layer 4", "post", "layer 5"}},
        {true, -1, {"layer 4", "layer 5"}},
        {false, 5, {"layer 4", "layer 5"}},
    };
    for (const Case& c : cases) {
        BEConfig config;
        config.bPostProcessing = c.on;
        config.iPostProcessLayer = c.layer;
        // The configuration is handed over at construction, so each case needs an engine of its
        // own.
        TestEngine engine(EngineTestFolder().string(), &config);
        AddCounting(engine, kListKindWorld, 4, "layer 4");
        AddCounting(engine, kListKindWorld, 5, "layer 5");
        engine.Draw();
        EXPECT_EQ(engine.m_journal, c.expected);
    }
}

// DrawBackground starts the frame and sets the count to zero, then the world pass adds one for
// each object marked for refraction. Here one of two objects is marked.
TEST_F(EngineTest, RefractionObjectsAreCountedInTheWorldPass)
{
    AddCounting(*engine, kListKindWorld, 0, "a")->SetRefraction(true);
    AddCounting(*engine, kListKindWorld, 1, "b");
    engine->DrawBackground();
    engine->Draw();
    EXPECT_EQ(engine->GetRefractionObjectCount(), 1);
    engine->DrawBackground();
    EXPECT_EQ(engine->GetRefractionObjectCount(), 0);
}

// The first 0.3 s must not count, because the pointer is not hovering yet. If they did, the next
// step would reach 0.55 s and the delay would seem over too early; counted properly it takes both
// steps of 0.25 s.
TEST_F(EngineTest, HoverTimeGrowsWhileThePointerHovers)
{
    engine->Update(0.3f);
    EXPECT_FALSE(engine->IsHoverDelayElapsed());
    engine->m_hovering = true;
    engine->Update(0.25f);
    EXPECT_FALSE(engine->IsHoverDelayElapsed());
    engine->Update(0.25f);
    EXPECT_TRUE(engine->IsHoverDelayElapsed());
}

TEST(EngineGUI, InitialiseSetsUpTheGUIManagerAndTheInterfacePassDrawsItsSlots)
{
    BEConfig config;
    config.iGUILayerCount = 3;
    TestEngine engine(EngineTestFolder().string(), &config, true);
    // The manager is initialised before it registers, and both happen while the engine is being
    // set up.
    EXPECT_EQ(engine.m_journal, (std::vector<std::string>{"init", "register"}));
    EXPECT_EQ(engine.GUI()->m_layers, 3);
    engine.m_journal.clear();
    engine.DrawUI();
    // Three GUI layers give three calls, with the number after the dot running from 0 to 2.
    EXPECT_EQ(engine.m_journal, (std::vector<std::string>{"draw 1.0", "draw 1.1", "draw 1.2"}));
    // The test manager's answers, 2.0 and 5, differ from the neutral 1.0 and -1 given without a
    // manager, so they prove that the call was forwarded.
    EXPECT_FLOAT_EQ(engine.GetGUIScale(), 2.0f);
    EXPECT_EQ(engine.GetGUIObjectLayer(nullptr), 5);

    RecordingHandler handler;
    engine.SetExternalUIHandler(&handler);
    // An event posted by the GUI manager travels through the engine to the external UI handler.
    engine.GUI()->Post(nullptr, 24);
    EXPECT_EQ(handler.lastEvent, 24);
}

// With no manager the engine answers by itself: null for a view, -1 for a layer and 1.0 for the
// scale, which leaves sizes unchanged when multiplied.
TEST(EngineGUI, WithoutAGUIManagerTheForwardingGivesNeutralAnswers)
{
    TestEngine engine(EngineTestFolder().string());
    EXPECT_EQ(engine.SpawnGUIView(0), nullptr);
    EXPECT_EQ(engine.GetGUIObjectLayer(nullptr), -1);
    EXPECT_FLOAT_EQ(engine.GetGUIScale(), 1.0f);
    engine.DestroyGUIObject(nullptr);
}

// The GUI objects have to go while their manager still exists, so "deleted" must come last.
TEST(EngineGUI, ShutdownPurgesGUIObjectsBeforeTheManagerGoes)
{
    std::vector<std::string> journal;
    {
        TestEngine engine(EngineTestFolder().string(), nullptr, true);
        engine.m_journal.clear();
        engine.Shutdown();
        // The journal is a member of the engine, so it is copied out before the engine leaves its
        // scope.
        journal = engine.m_journal;
        // The global pointer is cleared by Shutdown itself, while the engine object is still
        // alive.
        EXPECT_EQ(g_pEngine, nullptr);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy all", "purge", "deleted"}));
}

// Each service pointer may be null. The engine then answers with a value that means nothing was
// done: -1 for a score, an empty string for a name or path, false for a question.
TEST(EngineServices, MissingServicesGiveNeutralAnswers)
{
    TestEngine engine(EngineTestFolder().string());
    EXPECT_EQ(engine.SubmitScoreByName("best", 10), -1);
    EXPECT_EQ(engine.SocialGetUserName(), "");
    EXPECT_FALSE(engine.UnlockAchievement(1));
    EXPECT_EQ(engine.CommsCall3(nullptr), -1);
    EXPECT_EQ(engine.CommsCall2(nullptr), nullptr);
    EXPECT_EQ(engine.NewsCall(2, nullptr), 0);
    EXPECT_EQ(engine.CloudGetPathForFile("park.sv6"), "");
    EXPECT_FALSE(engine.CloudIsEnabled());
}

namespace {

class FakeSocial : public SocialManager {
public:
    bool UnlockAchievement(int index, bool, float percent) override
    {
        unlocked = index;
        progress = percent;
        return true;
    }
    // Only the most recent unlock is remembered, which is enough to see which index arrived.
    bool IsAchievementUnlocked(int index) override { return index == unlocked; }
    // The result is derived from the leaderboard number, so a return value of 10 shows that
    // leaderboard 1 was meant.
    int SubmitScore(int leaderboard, int64_t) override { return leaderboard * 10; }
    bool IsLoggedIn() override { return true; }
    std::string GetUserID() override { return "id"; }
    std::string GetUserName() override { return "Visitor"; }
    void Update(float) override { ++updates; }
    int unlocked = -1;
    float progress = 0.0f;
    int updates = 0;
};

} // namespace

TEST(EngineServices, SocialOperationsForwardToTheSocialManager)
{
    TestEngine engine(EngineTestFolder().string());
    FakeSocial social;
    engine.SetServices(&social, nullptr, nullptr, nullptr, nullptr);
    const char* const first[5] = {"First", "first", "", "", ""};
    // Ties the number 3 to the names, so that the calls by name can be turned into calls by index.
    engine.AddAchievementDefinition(3, first);
    const char* const best[5] = {"Best", "best", "", "", ""};
    engine.AddLeaderboardDefinition(1, best);
    EXPECT_TRUE(engine.UnlockAchievement(7));
    // No percentage was passed, so this is the default of a complete unlock.
    EXPECT_FLOAT_EQ(social.progress, 100.0f);
    EXPECT_TRUE(engine.UnlockAchievementByName("first", false, 50.0f));
    // The name leads to index 3 both when unlocking and when asking. The fake has 3 in place of
    // the earlier 7, so the two lookups agree.
    EXPECT_TRUE(engine.IsAchievementUnlockedByName("first"));
    EXPECT_EQ(engine.SubmitScoreByName("best", 1), 10);
    EXPECT_EQ(engine.SocialGetUserName(), "Visitor");
    engine.Update(0.1f);
    EXPECT_EQ(social.updates, 1);
    // The engine keeps plain pointers to the services. The fake was declared after the engine and
    // is destroyed before it, so it has to be detached first.
    engine.SetServices(nullptr, nullptr, nullptr, nullptr, nullptr);
}

// Neither the handler nor the object is taken off its lists by hand. Their destructors must unlink
// the nodes, or the passes below would follow pointers to dead objects.
TEST_F(EngineTest, ObjectsDeletedWhileListedLeaveTheirLists)
{
    {
        RecordingHandler handler;
        engine->AddExternalUpdate(&handler);
        engine->AddExternalDraw(&handler, 2);
    }
    GameObject* object = AddCounting(*engine, kListKindWorld, 1, "gone");
    // Deletes directly instead of through DestroyObject, so the list count can only drop if the
    // destructor does the work.
    delete object;
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 1)->m_iCount, 0);
    engine->Update(0.1f);
    engine->Draw();
    EXPECT_TRUE(engine->m_journal.empty());
}

// The opposite order to the test above: the engine and its lists go first. The nodes must forget
// their list, or the handler's own destructor would later unlink them from freed memory.
TEST(EngineLifeCycle, ExternalObjectsMayOutliveTheEngine)
{
    RecordingHandler handler;
    {
        TestEngine engine(EngineTestFolder().string());
        engine.AddExternalUpdate(&handler);
        engine.AddExternalDraw(&handler, 0);
    }
    EXPECT_EQ(handler.m_UpdateNode.GetList(), nullptr);
    EXPECT_EQ(handler.m_DrawNode.GetList(), nullptr);
}
