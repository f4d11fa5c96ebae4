/*
 * Checks the life of a news item: it joins a queue of ten, is shown from slot 0 for a number of
 * ticks and then moves to an archive of fifty. The tests add items with NewsItemAdd, move them on
 * with NewsUpdate or the archive calls and read queue and archive straight out of g_ParkState. The
 * subject number often doubles as a tag that tells which item ended up where. A slot of type none
 * ends the queue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/invalidate.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "tests/core/tick_recorder.h"
#include "tests/engine/log_capture.h"

namespace {
class News : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewsReset();
        g_GameDate = {0, 0};
        g_RefreshQueue.batching = false;
    }
    void TearDown() override
    {
        NewsReset();
        g_GameDate = {0, 0};
    }

    static NewsItem* Queue() { return g_ParkState.park.newsQueue; }
    static NewsItem* Archive() { return g_ParkState.park.newsArchive; }
    static int QueueCount()
    {
        int n = 0;
        // The slot bound is tested first, so a queue with no empty slot is not read past its end.
        while (n < static_cast<int>(kNewsQueueSlots) && Queue()[n].type != kNewsTypeNone)
            ++n;
        return n;
    }
    // Ticks until the front item leaves, with waiting items behind it.
    static int TicksShown()
    {
        // The front item is known by its subject, so neighbours in the queue need different
        // subjects. A result of -1 means that it was still there after 999 ticks.
        uint32_t subject = Queue()[0].subject;
        for (int tick = 1; tick < 1000; ++tick) {
            NewsUpdate();
            if (Queue()[0].type == kNewsTypeNone || Queue()[0].subject != subject)
                return tick;
        }
        return -1;
    }
};
} // namespace

TEST_F(News, AnEleventhItemArchivesTheShownOne)
{
    // Ten items fill the queue; the next one pushes item 0 into the archive and item 1 up to the
    // front.
    for (uint32_t i = 0; i < 10; ++i)
        NewsItemAdd(kNewsTypeRide, 100, i);
    EXPECT_EQ(QueueCount(), 10);
    NewsItemAdd(kNewsTypePerson, 100, 10);
    EXPECT_EQ(QueueCount(), 10);
    EXPECT_EQ(NewsArchiveCount(), 1);
    EXPECT_EQ(static_cast<uint32_t>(Archive()[0].subject), 0u);
    EXPECT_EQ(static_cast<uint32_t>(Queue()[0].subject), 1u);
    EXPECT_EQ(Queue()[9].type, kNewsTypePerson);
    EXPECT_EQ(Queue()[10].type, kNewsTypeNone); // the terminator stays empty
}

TEST_F(News, ItemsAreStampedWithTheDay)
{
    struct Case {
        uint16_t counter, progress, day;
    };
    // The day counts from 1: 31 x 2,112 / 65,536 is 0, stamped as 1, and 31 x 2,116 / 65,536 is 1,
    // stamped as 2. Counter 9 is a 30-day month, so halfway through is 15 + 1 = 16.
    const Case cases[] = {{0, 0, 1}, {0, 2112, 1}, {0, 2116, 2}, {1, 65532, 30}, {9, 32768, 16}};
    for (const Case& c : cases) {
        NewsReset();
        g_GameDate = {c.counter, c.progress};
        NewsItemAdd(kNewsTypeAward, 2831, 0);
        EXPECT_EQ(Queue()[0].day, c.day) << c.counter << "/" << c.progress;
        EXPECT_EQ(Queue()[0].monthCounter, c.counter);
    }
}

TEST_F(News, AddRecordsTypeAndTextAndHighlightsTheObjective)
{
    TickRecorder recorder;
    NewsItemAdd(kNewsTypeLocation, kTextNewsObjectiveMet, 0x00400020);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].a, kNewsTypeLocation);
    EXPECT_EQ(recorder.Calls()[0].b, kTextNewsObjectiveMet);
    EXPECT_EQ(static_cast<uint8_t>(Queue()[0].text[0]), kNewsHighlightByte);
    EXPECT_EQ(Queue()[0].flags, 0);
    EXPECT_EQ(Queue()[0].displayTicks, 0);
}

TEST_F(News, EmptyTypeIsRefused)
{
    LogCapture log;
    NewsItemAdd(kNewsTypeNone, 100, 0);
    NewsItemAdd(kNewsTypeCount, 100, 0);
    EXPECT_EQ(QueueCount(), 0);
    EXPECT_TRUE(log.Contains("News: item of type 0 refused"));
}

TEST_F(News, DisplayTimeFollowsTheWaitingItems)
{
    struct Case {
        int waiting;
        int ticks; // the front item leaves at display time + 1
    };
    // More waiting items shorten the display: 384 ticks with none, 320 with one or two, 288 with
    // three or four, 256 with five or nine.
    const Case cases[] = {{0, 385}, {1, 321}, {2, 321}, {3, 289}, {4, 289}, {5, 257}, {9, 257}};
    for (const Case& c : cases) {
        NewsReset();
        for (int i = 0; i <= c.waiting; ++i)
            NewsItemAdd(kNewsTypeRide, 100, static_cast<uint32_t>(i));
        TickRecorder recorder;
        EXPECT_EQ(TicksShown(), c.ticks) << c.waiting << " waiting";
        // One and not two: the next item's message is not opened in the tick that closes this one.
        EXPECT_EQ(recorder.Count("HudBridgeShowNewsMessage"), 1) << c.waiting;
        EXPECT_EQ(recorder.Count("HudBridgeCloseNewsMessage"), 1) << c.waiting;
        EXPECT_EQ(NewsArchiveCount(), 1);
    }
}

TEST_F(News, ArchivingRefreshesTheMessagesList)
{
    NewsItemAdd(kNewsTypeRide, 100, 3);
    TickRecorder recorder;
    NewsItemArchiveFront();
    EXPECT_EQ(recorder.Count("HudBridgeCloseNewsMessage"), 1);
    bool refreshed = false;
    for (const TracedCall& c : recorder.Calls())
        refreshed |= c.call == "HudBridgeRefreshWindow" && c.a == 11;
    EXPECT_TRUE(refreshed);
    recorder.Clear();
    NewsItemArchiveFront(); // nothing queued: nothing happens
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(News, TheFiftyFirstArchivedItemDropsTheOldest)
{
    // Each item is archived at once, so the queue stays empty and the archive alone overflows:
    // item 0 goes, and items 1 to 50 fill slots 0 to 49.
    for (uint32_t i = 0; i < 51; ++i) {
        NewsItemAdd(kNewsTypeRide, 100, i);
        NewsItemArchiveFront();
    }
    EXPECT_EQ(NewsArchiveCount(), 50);
    EXPECT_EQ(static_cast<uint32_t>(Archive()[0].subject), 1u);
    EXPECT_EQ(static_cast<uint32_t>(Archive()[49].subject), 50u);
    EXPECT_EQ(QueueCount(), 0);
}

TEST_F(News, ArchiveAllEmptiesTheQueueInOrder)
{
    for (uint32_t i = 0; i < 4; ++i)
        NewsItemAdd(kNewsTypeGuest, 100, i);
    NewsItemArchiveAll();
    EXPECT_EQ(QueueCount(), 0);
    ASSERT_EQ(NewsArchiveCount(), 4);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<uint32_t>(Archive()[i].subject), i);
}

TEST_F(News, DisablingASubjectMarksOnlyItsType)
{
    // The same subject 7 is used for a ride, a person and a guest, and ride 8 differs in subject
    // alone, so type and subject both have to match.
    NewsItemAdd(kNewsTypeRide, 100, 7);    // archived below
    NewsItemAdd(kNewsTypePerson, 100, 7);  // archived below
    NewsItemArchiveFront();
    NewsItemArchiveFront();
    NewsItemAdd(kNewsTypeRide, 100, 7);    // shown
    NewsItemAdd(kNewsTypeRide, 100, 8);
    NewsItemAdd(kNewsTypeGuest, 100, 7);

    // Made after the adding and archiving, whose own calls would spoil the counts.
    TickRecorder recorder;
    NewsItemDisableSubject(kNewsTypeRide, 7);
    EXPECT_EQ(Archive()[0].flags, kNewsFlagSubjectGone);
    EXPECT_EQ(Archive()[1].flags, 0);
    EXPECT_EQ(Queue()[0].flags, kNewsFlagSubjectGone);
    EXPECT_EQ(Queue()[1].flags, 0);
    EXPECT_EQ(Queue()[2].flags, 0);
    EXPECT_EQ(recorder.Count("HudBridgeRefreshMessages"), 1); // the shown item changed
    EXPECT_EQ(recorder.Count("HudBridgeRefreshWindow"), 1);   // the archive changed
}

TEST_F(News, LevelOpenItem)
{
    const std::string given = "Gull Point is open";
    NewsItemAddLevelOpen(given.c_str());
    const NewsItem& item = Queue()[0];
    EXPECT_EQ(item.type, kNewsTypeLevelOpen);
    EXPECT_EQ(item.flags, kNewsFlagSubjectGone);
    EXPECT_EQ(static_cast<uint32_t>(item.subject), 255u);
    EXPECT_EQ(static_cast<uint8_t>(item.text[0]), kNewsHighlightByte);
    // Two strings share the buffer: the highlight byte at 0, 14 characters at 1 to 14, their end
    // at 15 and the given text from 16. That leaves 256 - 16 - 1 = 239 characters for a long text.
    EXPECT_STREQ(item.text + 1, "New Level Open");
    EXPECT_STREQ(item.text + 16, given.c_str());

    NewsMessageRecord record;
    NewsMessageBuild(item, &record);
    EXPECT_STREQ(record.text, given.c_str());
    EXPECT_EQ(record.textLength, given.size());
    EXPECT_EQ(record.locateKind, 255); // nothing to go to

    const std::string longText(400, 'x');
    NewsReset();
    NewsItemAddLevelOpen(longText.c_str());
    EXPECT_EQ(std::strlen(Queue()[0].text + 16), 239u); // cut to stay within the 256 bytes
}

TEST_F(News, MessageRecordOffersWhatTheTypeAllows)
{
    struct Case {
        uint8_t type;
        uint32_t subject;
        uint8_t locateKind;
        bool goTo, locate, portrait, research, infoOnly;
    };
    // A locateKind of 255 goes with items that have no place to go to; a location has kind 0 and
    // can be gone to but not located.
    const Case cases[] = {
        {kNewsTypeRide, 4, 7, true, true, false, false, false},
        {kNewsTypeGuest, 900, 8, true, true, true, false, false},
        {kNewsTypePerson, 901, 8, true, true, false, false, false},
        {kNewsTypeCampaign, 4, 255, false, false, false, false, true},
        {kNewsTypeLocation, 0x00400020, 0, true, false, false, false, false},
        {kNewsTypeResearch, 0x12A05, 255, false, false, false, true, false},
        {kNewsTypeGuests, 0, 255, false, false, false, false, true},
        {kNewsTypeAward, 0, 255, false, false, false, false, true},
        {kNewsTypeRatingWarning, 0, 255, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        NewsReset();
        g_GameDate = {11, 0}; // May of year 2
        NewsItemAdd(c.type, 100, c.subject);
        NewsMessageRecord record;
        NewsMessageBuild(Queue()[0], &record);
        EXPECT_EQ(record.type, c.type);
        EXPECT_EQ(record.subject, c.subject);
        // Months count from 0 with March as 2: counter 11 is 8 + 3, so this is month 2 + 3 = 5 of
        // year 2.
        EXPECT_EQ(record.monthNumber, 5);
        EXPECT_EQ(record.year, 2);
        EXPECT_EQ(record.day, 1);
        EXPECT_EQ(record.locateKind, c.locateKind) << int(c.type);
        EXPECT_EQ(record.canGoTo, c.goTo) << int(c.type);
        EXPECT_EQ(record.canLocate, c.locate) << int(c.type);
        EXPECT_EQ(record.wantsPortrait, c.portrait) << int(c.type);
        EXPECT_EQ(record.hasResearch, c.research) << int(c.type);
        EXPECT_EQ(record.infoOnly, c.infoOnly) << int(c.type);

        // A subject that is gone offers nothing.
        NewsItemDisableSubject(c.type, c.subject);
        // Built into the record used before, so the offers have to be cleared and not just left
        // unset.
        NewsMessageBuild(Queue()[0], &record);
        EXPECT_EQ(record.flags, kNewsFlagSubjectGone);
        EXPECT_FALSE(record.canGoTo || record.hasResearch || record.infoOnly) << int(c.type);
    }
    NewsReset();
    // 0x12A05 is 0x10000 + 0x2A x 256 + 5. Subject 7 below is without the high part and gets 255
    // for its ride type.
    NewsItemAdd(kNewsTypeResearch, 2249, 0x12A05); // ride type 0x2A, object 5
    NewsMessageRecord record;
    NewsMessageBuild(Queue()[0], &record);
    EXPECT_EQ(record.researchRideType, 0x2A);
    NewsItemAdd(kNewsTypeResearch, 2250, 7); // a scenery group
    NewsMessageBuild(Queue()[1], &record);
    EXPECT_EQ(record.researchRideType, 255);
}

TEST_F(News, ArchiveListHasOneRecordPerSlot)
{
    for (uint32_t i = 0; i < 3; ++i) {
        NewsItemAdd(kNewsTypeRide, 100, i);
        NewsItemArchiveFront();
    }
    // Three items are archived, so record 3 is the first empty one and reads as type none.
    const NewsMessageRecord* records = NewsArchiveListFill();
    EXPECT_EQ(NewsArchiveCount(), 3);
    EXPECT_EQ(records[2].subject, 2u);
    EXPECT_EQ(records[3].type, kNewsTypeNone);
}
