// Animation sets and their controllers: frame stepping, loops, ping-pong,
// tweens, delays and the XML readers.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/GameObjectSprite.h"
#include "Shared/BrannicEngine2/ObjectAnimController.h"
#include "Shared/BrannicEngine2/SpriteAnimController.h"
#include "test_engine.h"

namespace {

// Builds a definition with frames of 0.1 s, the length that the steps in Play are fitted to.
BEAnimDefinition Anim(int start, int end, int type, int loops, bool reset = false)
{
    BEAnimDefinition d;
    d.startRegion = start;
    d.endRegion = end;
    d.frameDuration = 0.1f;
    d.playbackType = type;
    d.loopCount = loops;
    d.resetOnFinish = reset;
    return d;
}

// Regions shown after each of the steps of 0.1 s (plus a hair, the comparison being strict).
std::vector<int> Play(GameObjectSprite* sprite, const BEAnimDefinition& anim, int steps)
{
    sprite->GetSpriteAnim()->Play(&anim, false);
    // The region shown before any time has passed comes first, so the result has one entry more
    // than there are steps.
    std::vector<int> regions{sprite->GetDisplayedRegion()};
    for (int i = 0; i < steps; ++i) {
        sprite->GetSpriteAnim()->Update(0.1001f);
        regions.push_back(sprite->GetDisplayedRegion());
    }
    return regions;
}

// Parses from memory, so a test can reach the reader's messages without a file.
void ParseAnimSet(DataAnimSet& set, const char* xml)
{
    TiXmlDocument document;
    document.Parse(xml);
    set.ParseXML(document);
}

void ParseObjectAnimSet(DataObjectAnimSet& set, const char* xml)
{
    TiXmlDocument document;
    document.Parse(xml);
    set.ParseXML(document);
}

} // namespace

class SpriteAnimTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base class makes the engine, so it has to run before the texture and the sprite are
        // created.
        EngineTest::SetUp();
        DataTexture* texture = engine->DataCreateTexture(nullptr, kPixelRGBA8888, 64, 64);
        texture->MakeGridRegions(4, 4);
        sprite = engine->CreateSprite(kListKindWorld, texture, 0, 0);
    }
    GameObjectSprite* sprite = nullptr;
};

TEST_F(SpriteAnimTest, PlaybackTypesAndLoopCounts)
{
    // A run ends only when its last frame has had its time. "normal" reaches region 7 on the third
    // step and stops on the fourth, staying at 7, or going back to 4 with reset. "reverse" takes
    // three steps only, so it shows its last region and still plays. "ping-pong" shows the end
    // regions once per turn: 3 is followed by 2, and 0 by 1. A loop count of 3 means three passes
    // in all, 0 a single one and -1 no end.
    struct Case { const char* what; BEAnimDefinition anim; int steps; std::vector<int> regions; bool playing; };
    const Case cases[] = {
        {"normal", Anim(4, 7, kAnimNormal, 0), 4, {4, 5, 6, 7, 7}, false},
        {"reset", Anim(4, 7, kAnimNormal, 0, true), 4, {4, 5, 6, 7, 4}, false},
        {"reverse", Anim(4, 7, kAnimReverse, 0), 3, {7, 6, 5, 4}, true},
        {"ping-pong", Anim(0, 3, kAnimPingPong, 2), 7, {0, 1, 2, 3, 2, 1, 0, 1}, true},
        {"three passes", Anim(4, 5, kAnimNormal, 3), 6, {4, 5, 4, 5, 4, 5, 5}, false},
        {"for ever", Anim(4, 5, kAnimNormal, -1), 9, {4, 5, 4, 5, 4, 5, 4, 5, 4, 5}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Play(sprite, c.anim, c.steps), c.regions) << c.what;
        EXPECT_EQ(sprite->GetSpriteAnim()->IsPlaying(), c.playing) << c.what;
    }
}

// A frame gives way only when the time gathered is greater than its duration. 0.5 s is not greater
// than 0.5 s, so region 4 stays; the next 0.25 s makes 0.75 s and moves it on to 5.
TEST_F(SpriteAnimTest, AFrameTimeOfExactlyTheDurationDoesNotAdvance)
{
    BEAnimDefinition anim = Anim(4, 7, kAnimNormal, 0);
    anim.frameDuration = 0.5f;
    sprite->GetSpriteAnim()->Play(&anim, false);
    sprite->GetSpriteAnim()->Update(0.5f);
    EXPECT_EQ(sprite->GetDisplayedRegion(), 4);
    sprite->GetSpriteAnim()->Update(0.25f);
    EXPECT_EQ(sprite->GetDisplayedRegion(), 5);
    sprite->GetSpriteAnim()->Update(10.0f); // one long step runs to the end
    EXPECT_EQ(sprite->GetDisplayedRegion(), 7);
    EXPECT_FALSE(sprite->GetSpriteAnim()->IsPlaying());
}

// An animation without length ends at its first update, however many
// regions its run names and whether it loops; one of a hair's duration over
// such a run steps through it in one update, not one frame at a time.
TEST_F(SpriteAnimTest, AnAnimationWithoutLengthEndsAtOnce)
{
    struct Case {
        const char* what;
        float duration;
        int loops;
        bool reset;
        float dt;
        int frame;       // the frame after the update (-1: any)
        bool playing;
    };
    // A run from 0 to this end has 2000000001 frames, which still fits an int. Walking them singly
    // would keep the test busy for a very long time.
    constexpr int kEnd = 2000000000;
    // A duration of zero or below ends the run on its last frame, or on frame 0 with reset, even
    // when the loop count is -1. At 1e-30 s a frame, one second holds about 1e30 steps, so the
    // endless case checks only that it still plays and not where it stands.
    const Case cases[] = {
        {"zero, once", 0.0f, 0, false, 0.0f, kEnd, false},
        {"zero, for ever", 0.0f, -1, false, 0.016f, kEnd, false},
        {"zero, reset", 0.0f, 3, true, 0.016f, 0, false},
        {"below zero", -1.0f, 2, false, 0.016f, kEnd, false},
        {"a hair, once", 1e-30f, 0, false, 1.0f, kEnd, false},
        {"a hair, for ever", 1e-30f, -1, false, 1.0f, -1, true},
    };
    LogCapture log;   // the sprite's texture has no region that far
    for (const Case& c : cases) {
        BEAnimDefinition anim = Anim(0, kEnd, kAnimNormal, c.loops, c.reset);
        anim.frameDuration = c.duration;
        sprite->GetSpriteAnim()->Play(&anim, false);
        sprite->GetSpriteAnim()->Update(c.dt);
        if (c.frame >= 0) {
            EXPECT_EQ(sprite->GetSpriteAnim()->GetFrame(), c.frame) << c.what;
        }
        EXPECT_EQ(sprite->GetSpriteAnim()->IsPlaying(), c.playing) << c.what;
    }
}

// Many passes in one update count as many loops, as frame by frame.
TEST_F(SpriteAnimTest, ALongUpdateCountsTheLoopsItPasses)
{
    BEAnimDefinition anim = Anim(4, 5, kAnimNormal, 3);
    sprite->GetSpriteAnim()->Play(&anim, false);
    // Steps 1 to 4 show 5, 4, 5, 4, which completes two passes and leaves about 0.05 s over.
    sprite->GetSpriteAnim()->Update(0.45f);   // four steps: two passes
    EXPECT_EQ(sprite->GetDisplayedRegion(), 4);
    EXPECT_TRUE(sprite->GetSpriteAnim()->IsPlaying());
    // The time left over counts: 0.05 + 0.2 = 0.25 s is enough for two more steps, one to region 5
    // and one that ends the run. Without the carry, 0.2 s would cover a single step under the
    // strict comparison, and the animation would still be playing.
    sprite->GetSpriteAnim()->Update(0.2f);    // the third pass ends
    EXPECT_EQ(sprite->GetDisplayedRegion(), 5);
    EXPECT_FALSE(sprite->GetSpriteAnim()->IsPlaying());
}

TEST_F(SpriteAnimTest, PlayedToDestroyTheSpriteRemovesItAtTheEnd)
{
    auto* set = engine->DataCreateAnimSet();
    // No FrameDuration is given, so the test leans on the reader's default. Two frames must
    // outlast 0.15 s and be over by 0.3 s, which holds for a default from 0.075 s to just under
    // 0.15 s.
    ParseAnimSet(*set, "<DataAnimSet><BEAnimDefinition Name='Pop' StartRegion='1' EndRegion='2'/></DataAnimSet>");
    sprite->SetAnimSet(set);
    sprite->PlayAnim("Pop", false, true);
    // Update's result tells whether the sprite stays. It is true while the second frame is showing
    // and false once the run has ended, by which time the list is empty as well.
    EXPECT_TRUE(sprite->Update(0.15f));
    EXPECT_FALSE(sprite->Update(0.15f));
    EXPECT_EQ(engine->GetObjectList(kListKindWorld, 0)->m_iCount, 0);
}

TEST_F(SpriteAnimTest, MessagesOfTheController)
{
    LogCapture log;
    // The sprite has no animation set yet, so there is no definition to be found for any name.
    sprite->PlayAnim("Any", false, false);
    EXPECT_TRUE(log.Contains("SpriteAnimController::Play: Anim Data is NULL"));
    // 7 is not a known playback type. The controller is then left with a single frame, as the last
    // message shows, so frame 5 is out of range and gives region 0.
    BEAnimDefinition odd = Anim(0, 3, 7, 0);
    sprite->GetSpriteAnim()->Play(&odd, false);
    EXPECT_TRUE(log.Contains("SpriteAnimController::Play: Unhandled playback type!"));
    EXPECT_EQ(sprite->GetSpriteAnim()->GetRegionFromFrameID(5), 0);
    EXPECT_TRUE(log.Contains("FrameID 5 bad for anim with 1 frames"));
}

// A damaged set's regions far apart give a frame count within an int, and
// the frames' regions are worked out without overflow.
TEST_F(SpriteAnimTest, RegionsFarApartKeepTheFramesWithinRange)
{
    for (const int type : {kAnimNormal, kAnimPingPong}) {
        // The regions span 4000000001 frames, more than an int can hold (2147483647), so the count
        // has to be limited. Frame 0 must still show the start region in both playback types.
        BEAnimDefinition wide = Anim(-2000000000, 2000000000, type, 0);
        sprite->GetSpriteAnim()->Play(&wide, false);
        EXPECT_EQ(sprite->GetSpriteAnim()->GetRegionFromFrameID(0), -2000000000) << type;
    }
    BEAnimDefinition back = Anim(-2000000000, 2000000000, kAnimPingPong, 0);
    sprite->GetSpriteAnim()->Play(&back, false);
    // The highest index that a count of 2147483647 allows. It is still on the way up, so its
    // region is -2000000000 + 2147483646 = 147483646; working out the way back must not overflow
    // either.
    EXPECT_EQ(sprite->GetSpriteAnim()->GetRegionFromFrameID(2147483646), 147483646);
}

TEST(EngineAnimSet, DefinitionsAreReadWithTheirDefaultsAndMessages)
{
    DataAnimSet set;
    LogCapture log;
    // Messages number the definitions and events from 0, so "Anim 1" is Back and "event 7" is the
    // eighth event.
    ParseAnimSet(set, "<DataAnimSet>"
                      "<BEAnimDefinition Name='Walk' StartRegion='4' EndRegion='7' TotalDuration='2' PlaybackType='PingPong' LoopCount='-1' ResetOnFinish='1'/>"
                      "<BEAnimDefinition Name='Back' StartRegion='7' EndRegion='4' FrameDuration='0.25' TotalDuration='2' PlaybackType='Sideways'/>"
                      "<BEAnimDefinition Name='NameOfThirtyThreeCharactersLong!!'/>"
                      "<BEAnimDefinition Name='Events' StartRegion='0' EndRegion='0'>"
                      "<BEAnimEventDefinition Type='1' TriggerRegion='0'/><BEAnimEventDefinition Type='2' TriggerRegion='0'/>"
                      "<BEAnimEventDefinition Type='3' TriggerRegion='0'/><BEAnimEventDefinition Type='4' TriggerRegion='0'/>"
                      "<BEAnimEventDefinition Type='5' TriggerRegion='0'/><BEAnimEventDefinition Type='6' TriggerRegion='0'/>"
                      "<BEAnimEventDefinition Type='7' TriggerRegion='0' AllowMultipleTrigger='0'/><BEAnimEventDefinition TriggerRegion='0'/>"
                      "<BEAnimEventDefinition Type='9'/><BEAnimEventDefinition Type='10'/>"
                      "</BEAnimDefinition></DataAnimSet>");
    // A definition with faults is still counted: the overlong name and the missing StartRegion are
    // reported, yet Anim 2 keeps its place in the set.
    ASSERT_EQ(set.GetCount(), 4);
    EXPECT_EQ(set.GetLoadState(), kLoadLoaded);
    const BEAnimDefinition* walk = set.GetAnim("Walk");
    ASSERT_NE(walk, nullptr);
    // TotalDuration is shared out among the frames: 2 s over regions 4 to 7, four frames, gives
    // 0.5 s each.
    EXPECT_FLOAT_EQ(walk->frameDuration, 0.5f);
    EXPECT_EQ(walk->playbackType, kAnimPingPong);
    EXPECT_EQ(walk->loopCount, -1);
    EXPECT_TRUE(walk->resetOnFinish);
    // Back starts at 7 and ends at 4, which gives no usable frame count, so its TotalDuration is
    // refused and the FrameDuration of 0.25 stands. The unknown playback type falls back to
    // normal.
    const BEAnimDefinition* back = set.GetAnim("Back");
    EXPECT_FLOAT_EQ(back->frameDuration, 0.25f);
    EXPECT_EQ(back->playbackType, kAnimNormal);
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 1 has a TotalDuration, but a bad frame count"));
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 1 has invalid PlaybackType"));
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 2 has a name which is too long"));
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 2 is missing critical data StartRegion"));
    EXPECT_EQ(set.GetAnim(""), &set.GetDefinitions()[2]);
    const BEAnimDefinition* events = set.GetAnim("Events");
    // Ten events are listed and eight are kept, so the ninth and the tenth each bring one message.
    EXPECT_EQ(log.Count("DataAnimSet: Anim 3 has too many events!"), 2);
    EXPECT_TRUE(log.Contains("DataAnimSet: Anim 3 is missing an event Type for event 7"));
    EXPECT_EQ(events->events[6].type, 7);
    // Repeated triggering is on unless the file turns it off, as it does for the seventh event
    // only.
    EXPECT_FALSE(events->events[6].allowMultipleTrigger);
    EXPECT_TRUE(events->events[0].allowMultipleTrigger);
    // Clears the messages of the parsing, or the check for an empty log below would fail. The
    // second argument of false makes the lookup silent.
    log.Clear();
    EXPECT_EQ(set.GetAnim("Absent", false), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(set.GetAnim("Absent"), nullptr);
    EXPECT_TRUE(log.Contains("DataAnimSet::GetAnim missing Anim name: Absent"));
}

TEST(EngineAnimSet, FilesThatYieldNothing)
{
    struct Case { const char* xml; const char* message; };
    const Case cases[] = {
        {"<Other/>", "DataAnimSet: missing DataAnimSet from XML file"},
        {"<DataAnimSet/>", "DataAnimSet: no BEAnimDefinition found in XML file"},
    };
    // Set and capture are new for each case, so a message of the first case cannot satisfy the
    // second. Both files bring their own message as well as the general one.
    for (const Case& c : cases) {
        DataAnimSet set;
        LogCapture log;
        ParseAnimSet(set, c.xml);
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_TRUE(log.Contains("DataAnimSet: No Anims loaded from XML File!"));
        EXPECT_EQ(set.GetCount(), 0);
        EXPECT_NE(set.GetLoadState(), kLoadLoaded);
    }
}

TEST(EngineObjectAnimSet, StatesCarryEarlierValuesForward)
{
    DataObjectAnimSet set;
    LogCapture log;
    // The five layer elements have the indices 0, 5, 1, 2 and 3, in that order. The limit of four
    // counts elements and not indices, so the one for layer 3 is the one left out.
    ParseObjectAnimSet(set, "<DataObjectAnimSet><BEObjectAnim name='Slide' loopCount='2'>"
                            "<layer index='0'><state tweenTime='0' tweenType='EaseIn'><position>10,20</position><alpha>1</alpha></state>"
                            "<state tweenTime='0.5'><scale>2,2</scale><color>1,0,0</color></state></layer>"
                            "<layer index='5'><state><rotation>1.5</rotation></state></layer>"
                            "<layer index='1'/><layer index='2'/><layer index='3'><state/></layer>"
                            "</BEObjectAnim></DataObjectAnimSet>");
    const BEObjectAnim* anim = set.GetAnim("Slide");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetLoopCount(), 2);
    ASSERT_EQ(anim->GetStateCount(0), 3); // the index-5 layer's state went to layer 0
    const BEObjectAnimState* second = anim->GetState(0, 1);
    // The second state sets only a scale and a colour. Position and alpha come from the first
    // state, and their flags come with them.
    EXPECT_EQ(second->flags, kStatePosition | kStateScale | kStateAlpha);
    EXPECT_FLOAT_EQ(second->positionX, 10.0f);
    EXPECT_FLOAT_EQ(second->scaleY, 2.0f);
    // The tween type is not carried forward: the first state has EaseIn, but the second names no
    // type and gets linear.
    EXPECT_EQ(second->tweenType, kTweenLinear);
    EXPECT_EQ(anim->GetState(0, 0)->tweenType, kTweenEaseIn);
    EXPECT_TRUE(log.Contains("BEObjectAnim: Can't set to layer 5 !"));
    EXPECT_FALSE(anim->IsLayerUsed(3)); // a fifth layer element is ignored
    // A layer out of range has no states, and asking for a state that is not there gives null and
    // a message.
    EXPECT_EQ(anim->GetStateCount(7), 0);
    EXPECT_EQ(anim->GetState(2, 0), nullptr);
    EXPECT_TRUE(log.Contains("BEObjectAnim: No animation state exists for index 0 !"));
    EXPECT_EQ(set.GetAnim("Other"), nullptr);
}

TEST_F(EngineTest, AnimSetFilesThatCannotBeRead)
{
    // The tags are not closed, so the XML parser fails. The message names the full path, and the
    // set stays empty and not loaded.
    WriteTextFile(Folder() / "broken.xml", "<DataAnimSet><BEAnimDefinition name='Walk'>");
    LogCapture log;
    DataAnimSet set;
    set.Load(PathOf("broken.xml").c_str());
    EXPECT_TRUE(log.Contains("DataAnimSet: the file " + PathOf("broken.xml") + " cannot be read"));
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_NE(set.GetLoadState(), kLoadLoaded);
}

TEST_F(EngineTest, ObjectAnimSetFilesThatCannotBeRead)
{
    WriteTextFile(Folder() / "broken.xml", "<DataObjectAnimSet><BEObjectAnim>");
    LogCapture log;
    DataObjectAnimSet* set = engine->DataLoadObjectAnimSet(PathOf("broken.xml").c_str());
    // A failed load still hands back a set, an empty one, so a null check alone does not tell a
    // caller that the file was bad.
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(log.Contains("DataObjectAnimSet: Cant't load file!"));
    EXPECT_EQ(set->GetAnimCount(), 0);
    // This file is well-formed XML with the wrong root element, which leads to a different message
    // from that of a file that does not parse.
    WriteTextFile(Folder() / "other.xml", "<Other/>");
    engine->DataLoadObjectAnimSet(PathOf("other.xml").c_str());
    EXPECT_TRUE(log.Contains("DataObjectAnimSet: Not a object anim file!"));
}

// Object animation controller ---------------------------------------------------------

TEST(EngineObjectAnim, TweenCurves)
{
    // The arguments after the type are time, duration, start value and change. Halfway, ease-in
    // gives 0.5 * 0.5 = 25 of 100 and ease-out mirrors it with 75; ease-in-out joins two such
    // halves, so 0.25 gives 2 * 0.25 * 0.25 = 12.5.
    struct Case { int type; float t; float expected; };
    const Case cases[] = {
        {kTweenLinear, 0.25f, 25.0f}, {kTweenEaseIn, 0.5f, 25.0f}, {kTweenEaseOut, 0.5f, 75.0f},
        {kTweenEaseInOut, 0.25f, 12.5f}, {kTweenEaseInOut, 0.5f, 50.0f}, {kTweenEaseInOut, 0.75f, 87.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ObjectAnimController::Tween(c.type, c.t, 1.0f, 0.0f, 100.0f), c.expected) << c.type;
    // With a duration of zero the tween is already at its end, 5 + 10 = 15, with no division by
    // the duration.
    EXPECT_FLOAT_EQ(ObjectAnimController::Tween(kTweenLinear, 0.3f, 0.0f, 5.0f, 10.0f), 15.0f);
}

namespace {

// The caller owns the set returned. The first state's tween time acts as a delay before the slide;
// it is passed as text in seconds and must be a number, or std::stof throws.
DataObjectAnimSet* SlideSet(const char* firstTween, int loops)
{
    auto* set = new DataObjectAnimSet();
    set->AddAnim("Slide", loops, 0);
    set->AddState(kTweenLinear, std::stof(firstTween));
    // SetStatePosition names no state and applies to the one added last, so each call has to
    // follow its own AddState.
    set->SetStatePosition(0, 0);
    set->AddState(kTweenLinear, 0.5f);
    set->SetStatePosition(100, 0);
    return set;
}

} // namespace

TEST_F(EngineTest, ObjectAnimTweensThePositionAndEnds)
{
    std::unique_ptr<DataObjectAnimSet> set(SlideSet("0", 0));
    GameObjectSprite* sprite = engine->CreateSprite(kListKindWorld, nullptr, 0, 0);
    sprite->SetPosition(5, 7, 0);
    // Without a set there is nothing to play, and the call says so by its result.
    EXPECT_FALSE(sprite->PlayObjectAnim("Slide"));
    sprite->SetObjectAnimSet(set.get());
    EXPECT_TRUE(sprite->PlayObjectAnim("Slide"));
    // Half of the 0.5 s tween moves the sprite 50 of the 100 units, from 5 to 55. The offset is
    // added to the sprite's own position, so y stays at 7.
    sprite->Update(0.25f);
    Vector3 p;
    sprite->GetPosition(p);
    EXPECT_FLOAT_EQ(p.x, 55.0f);
    EXPECT_FLOAT_EQ(p.y, 7.0f);
    // 0.55 s is past the end of the tween; the offset stops at 100 and does not overshoot.
    sprite->Update(0.3f);
    sprite->GetPosition(p);
    EXPECT_FLOAT_EQ(p.x, 105.0f);
    EXPECT_FALSE(sprite->IsObjectAnimPlaying());

    // A second play moves relative to the position of the first.
    sprite->PlayObjectAnim("Slide");
    sprite->Update(0.25f);
    sprite->GetPosition(p);
    EXPECT_FLOAT_EQ(p.x, 55.0f);
}

TEST_F(EngineTest, ObjectAnimDelayAndLoops)
{
    std::unique_ptr<DataObjectAnimSet> set(SlideSet("0.3", 2));
    // The controller works without a sprite, and its offset can be read directly.
    ObjectAnimController controller(nullptr);
    controller.SetAnimSet(set.get());
    controller.Play("Slide");
    controller.Update(0.2f);
    EXPECT_FLOAT_EQ(controller.GetPositionOffset().x, 0.0f);
    controller.Update(0.2f); // the delay ends; the track starts with this step
    // The step that ends the delay counts in full for the track: 0.2 s of 0.5 s gives 40. The 0.1
    // s left after the delay would have given only 20.
    EXPECT_FLOAT_EQ(controller.GetPositionOffset().x, 40.0f);
    int steps = 0;
    // The limit of 100 makes a controller that does not stop fail the check below instead of
    // hanging the test.
    while (controller.IsPlaying() && steps < 100) {
        controller.Update(0.2f);
        ++steps;
    }
    // Three plays of 0.3 s delay and 0.5 s tween in 0.2 s steps.
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 12);

    // 100 steps of 0.2 s are 20 s, many times the half second of one slide, and with -1 it must
    // still be playing.
    std::unique_ptr<DataObjectAnimSet> forever(SlideSet("0", -1));
    controller.SetAnimSet(forever.get());
    controller.Play("Slide");
    for (int i = 0; i < 100; ++i)
        controller.Update(0.2f);
    EXPECT_TRUE(controller.IsPlaying());

    LogCapture log;
    controller.Play("Absent");
    EXPECT_TRUE(log.Contains("ObjectAnimController: Can't find anim Absent to play!"));
    ObjectAnimController empty(nullptr);
    empty.Play("Slide");
    EXPECT_TRUE(log.Contains("ObjectAnimController: Can't play. No object anim set!"));
}
