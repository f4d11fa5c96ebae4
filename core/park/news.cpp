// News items: adding, showing, archiving, and the records the HUD reads.
#include "core/park/news.h"

#include <algorithm>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/tick_trace.h"
#include "core/park/date.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/text/text_format.h"

namespace {
constexpr uint8_t kLocateNone = 255;
constexpr uint8_t kLocateMap = 0;
constexpr uint8_t kLocateRide = 7;
constexpr uint8_t kLocatePerson = 8;
// Research subjects at or above this value are ride items, with the ride type in bits 8 to 15.
// Lower ones leave researchRideType at 255.
constexpr uint32_t kResearchRideItemFlag = 0x10000;
constexpr size_t kWaitingSlotsCounted = 5; // slots 1 to 5 set the display time

// Built by NewsUpdate on an item's first tick on display and left as it is until the next item
// comes up, so its displayTicks stays 0.
NewsMessageRecord s_ShownMessage;
// One shared buffer: each NewsArchiveListFill overwrites the records an earlier call returned.
NewsMessageRecord s_ArchiveMessages[kNewsArchiveSlots];

// Slot 0 is the item on display. Items stand without gaps, and the first slot of type 0 ends the
// queue for the loops that walk it.
NewsItem* Queue()
{
    return g_ParkState.park.newsQueue;
}

NewsItem* Archive()
{
    return g_ParkState.park.newsArchive;
}

// The first empty active slot; the 11th slot is never handed out.
NewsItem* FreeQueueSlot()
{
    for (size_t i = 0; i < kNewsQueueItems; ++i)
        if (Queue()[i].type == kNewsTypeNone)
            return &Queue()[i];
    return nullptr;
}

// A slot for a new item, archiving the front one when all 10 are taken;
// the slot after it becomes the end of the queue.
NewsItem& NewQueueSlot()
{
    NewsItem* slot = FreeQueueSlot();
    if (slot == nullptr) {
        // Archiving shifts the queue down by one, so the empty 11th slot lands in the 10th place
        // and the second search finds it. This rests on the last slot having type 0.
        NewsItemArchiveFront();
        slot = FreeQueueSlot();
    }
    slot[1].type = kNewsTypeNone; // the terminator when slot is the 10th
    return *slot;
}

void StampDate(NewsItem& item)
{
    item.monthCounter = g_GameDate.monthCounter;
    const uint32_t days = static_cast<uint32_t>(DateMonthDays(g_GameDate.monthCounter));
    // monthProgress is a fraction of the month in 65,536ths, and the added 0x10000 makes the day
    // 1-based. In a 31-day month, progress 0 gives day 1, 32768 gives day 16 and 65535 gives day
    // 31.
    item.day = static_cast<uint16_t>((days * g_GameDate.monthProgress + 0x10000) >> 16);
}
} // namespace

// ---- Adding ---------------------------------------------------------------------------

void NewsItemAdd(uint8_t type, uint16_t stringId, uint32_t subject)
{
    TickTrace("NewsItemAdd", type, stringId);
    // Type 0 marks an empty slot and would cut the queue short.
    if (type == kNewsTypeNone || type >= kNewsTypeCount) {
        DebugLog("News: item of type %u refused (text %u)", type, stringId);
        return;
    }
    // Taken only after the type check, because getting a slot can archive the item on display.
    NewsItem& item = NewQueueSlot();
    item.type = type;
    item.flags = 0;
    item.subject = subject;
    // Zero ticks is what tells NewsUpdate that the item has not been shown yet.
    item.displayTicks = 0;
    if (stringId == kTextNewsObjectiveMet) {
        item.text[0] = static_cast<char>(kNewsHighlightByte);
        TextFormat(stringId, item.text + 1, sizeof item.text - 1, nullptr);
    } else {
        TextFormat(stringId, item.text, sizeof item.text, nullptr);
    }
    StampDate(item);
}

void NewsItemAddLevelOpen(const char* text)
{
    TickTrace("NewsItemAddLevelOpen");
    NewsItem& item = NewQueueSlot();
    item.type = kNewsTypeLevelOpen;
    // With this flag NewsMessageBuild stops after the text and date, so the message offers nothing
    // to go to.
    item.flags = kNewsFlagSubjectGone;
    item.subject = kNewsLevelOpenSubject;
    item.displayTicks = 0;
    // The cleared buffer supplies the final terminator, which strncpy leaves out when the text
    // fills its limit.
    std::memset(item.text, 0, sizeof item.text);
    item.text[0] = static_cast<char>(kNewsHighlightByte);
    std::memcpy(item.text + 1, kNewsLevelOpenTitle, sizeof kNewsLevelOpenTitle); // with its terminator
    // Byte 0 is the highlight, bytes 1 to 14 the title and byte 15 its terminator, so the body
    // starts at 16 and holds up to 239 characters. NewsMessageBuild finds it by that first
    // terminator.
    const size_t start = 1 + sizeof kNewsLevelOpenTitle;
    if (text != nullptr)
        std::strncpy(item.text + start, text, sizeof item.text - start - 1);
    StampDate(item);
}

// ---- Showing and archiving ---------------------------------------------------------------

namespace {
// The display time of the front item with this many items behind it.
uint16_t NewsDisplayTime(int waiting)
{
    if (waiting == 0)
        return kNewsDisplayTicksAlone;
    if (waiting <= 2)
        return kNewsDisplayTicksFew;
    if (waiting <= 4)
        return kNewsDisplayTicksSome;
    return kNewsDisplayTicksMany;
}
} // namespace

// Drives the front item through its time on display: the first call shows it, later calls count,
// and the call that passes the limit archives it. The next item then comes up on the following
// call.
void NewsUpdate()
{
    NewsItem& front = Queue()[0];
    if (front.type == kNewsTypeNone)
        return;
    if (front.displayTicks == 0) {
        // The record is built before the HUD is told, so NewsShownMessage already describes the
        // new item when the bridge call runs.
        NewsMessageBuild(front, &s_ShownMessage);
        TickTrace("HudBridgeShowNewsMessage", front.type);
        HudBridgeShowNewsMessage(g_pHudBridgeHandle, &front);
    }
    ++front.displayTicks;
    int waiting = 0;
    // Counting stops at five because more waiting items would not shorten the time further.
    for (size_t i = 1; i <= kWaitingSlotsCounted; ++i)
        if (Queue()[i].type != kNewsTypeNone)
            ++waiting;
    // The limit is worked out afresh on each call. An item alone is archived on its 385th tick,
    // but one that has stood for 300 ticks goes at the next update if five others have queued
    // behind it, since the limit is then 256.
    if (front.displayTicks > NewsDisplayTime(waiting))
        NewsItemArchiveFront();
}

// Moves the front item behind the newest archived one and closes its message. The archive runs
// from oldest to newest; an empty queue leaves everything untouched.
void NewsItemArchiveFront()
{
    NewsItem* queue = Queue();
    if (queue[0].type == kNewsTypeNone)
        return;

    NewsItem* archive = Archive();
    size_t slot = 0;
    while (slot < kNewsArchiveSlots && archive[slot].type != kNewsTypeNone)
        ++slot;
    if (slot == kNewsArchiveSlots) {
        // The oldest falls out.
        std::memmove(&archive[0], &archive[1], (kNewsArchiveSlots - 1) * sizeof(NewsItem));
        slot = kNewsArchiveSlots - 1;
    }
    archive[slot] = queue[0];
    // Ends the archive after the new item, so that old bytes in the next slot are not read as
    // news.
    if (slot + 1 < kNewsArchiveSlots)
        archive[slot + 1].type = kNewsTypeNone;

    // Moves all the slots behind the front, terminator included, then empties the last one again
    // so the queue always has an end.
    std::memmove(&queue[0], &queue[1], (kNewsQueueSlots - 1) * sizeof(NewsItem));
    queue[kNewsQueueSlots - 1].type = kNewsTypeNone;

    TickTrace("HudBridgeCloseNewsMessage");
    HudBridgeCloseNewsMessage(g_pHudBridgeHandle);
    ScreenRefreshRequest(kRefreshMessages, 0);
}

void NewsItemArchiveAll()
{
    while (Queue()[0].type != kNewsTypeNone)
        NewsItemArchiveFront();
}

// Marks each queued and archived item with this type and subject; the items stay readable but lose
// their way to the subject.
void NewsItemDisableSubject(uint8_t type, uint32_t subject)
{
    NewsItem* queue = Queue();
    for (size_t i = 0; i < kNewsQueueSlots && queue[i].type != kNewsTypeNone; ++i) {
        if (queue[i].type != type || queue[i].subject != subject)
            continue;
        queue[i].flags |= kNewsFlagSubjectGone;
        // Only the front item is on display. Those behind it get their record when they reach the
        // front, so the flag alone is enough for them.
        if (i == 0) {
            TickTrace("HudBridgeRefreshMessages");
            HudBridgeRefreshMessages(g_pHudBridgeHandle);
        }
    }
    NewsItem* archive = Archive();
    bool marked = false;
    for (size_t i = 0; i < kNewsArchiveSlots && archive[i].type != kNewsTypeNone; ++i) {
        if (archive[i].type == type && archive[i].subject == subject) {
            archive[i].flags |= kNewsFlagSubjectGone;
            marked = true;
        }
    }
    if (marked)
        ScreenRefreshRequest(kRefreshMessages, 0);
}

// All zero bytes mean type 0 in every slot, which is an empty queue and an empty archive.
void NewsReset()
{
    std::memset(g_ParkState.park.newsQueue, 0, sizeof g_ParkState.park.newsQueue);
    std::memset(g_ParkState.park.newsArchive, 0, sizeof g_ParkState.park.newsArchive);
    GuestsNewsThrottleReset();
}

// ---- Records for the HUD -------------------------------------------------------------------

void NewsMessageBuild(const NewsItem& item, NewsMessageRecord* record)
{
    *record = NewsMessageRecord{};
    record->type = item.type;
    record->flags = item.flags;
    record->subject = item.subject;
    record->displayTicks = item.displayTicks;
    record->day = static_cast<uint8_t>(item.day);
    // Years have eight months, and counter 0 is March of year 1. Counter 11 gives 11 % 8 + 2 = 5,
    // June, and (11 >> 3) + 1 = year 2.
    record->monthNumber = static_cast<uint8_t>(item.monthCounter % kMonthsPerYear + 2);
    record->year = static_cast<uint16_t>((item.monthCounter >> 3) + 1);
    record->locateKind = kLocateNone;
    record->researchRideType = 255;

    if (item.type == kNewsTypeLevelOpen) {
        const char* end = static_cast<const char*>(std::memchr(item.text, 0, sizeof item.text));
        // Without a terminator the start lies at the end of the buffer and the body comes out
        // empty. Otherwise the start is at least 1, so the body has at most 255 characters and its
        // terminator fits.
        size_t start = end != nullptr ? static_cast<size_t>(end - item.text) + 1 : sizeof item.text;
        size_t length = 0;
        while (start + length < sizeof item.text && item.text[start + length] != '\0')
            ++length;
        std::memcpy(record->text, item.text + start, length);
        record->text[length] = '\0';
    } else {
        // The stored text may lack a terminator in a damaged file.
        char source[sizeof item.text + 1];
        std::memcpy(source, item.text, sizeof item.text);
        source[sizeof item.text] = '\0';
        TextToPlain(source, record->text, sizeof record->text);
    }
    record->textLength = static_cast<uint16_t>(std::strlen(record->text));

    // The text and date are complete by now; an item whose subject is gone keeps the defaults for
    // everything below.
    if ((item.flags & kNewsFlagSubjectGone) != 0)
        return;
    switch (item.type) {
    case kNewsTypeRide:
    case kNewsTypePerson:
    case kNewsTypeGuest:
        record->locateKind = item.type == kNewsTypeRide ? kLocateRide : kLocatePerson;
        record->canGoTo = true;
        record->canLocate = true;
        if (item.type == kNewsTypeGuest) {
            record->wantsPortrait = true;
            record->portraitMode = 1;
            record->portraitViewKinds[0] = 3;
            record->portraitViewKinds[1] = 10;
        }
        break;
    case kNewsTypeLocation:
        record->locateKind = kLocateMap;
        record->canGoTo = true;
        break;
    case kNewsTypeResearch:
        record->hasResearch = true;
        record->researchItem = item.subject;
        // The cast keeps one byte: item 0x10305 shifts to 0x103 and gives ride type 3.
        if (item.subject >= kResearchRideItemFlag)
            record->researchRideType = static_cast<uint8_t>(item.subject >> 8);
        break;
    case kNewsTypeCampaign:
    case kNewsTypeGuests:
    case kNewsTypeAward:
    case kNewsTypeRatingWarning:
        record->infoOnly = true;
        break;
    default:
        break;
    }
}

const NewsMessageRecord& NewsShownMessage()
{
    return s_ShownMessage;
}

// Converts all 50 slots, empty ones too; NewsArchiveCount tells how many from the front are in
// use.
const NewsMessageRecord* NewsArchiveListFill()
{
    for (size_t i = 0; i < kNewsArchiveSlots; ++i)
        NewsMessageBuild(Archive()[i], &s_ArchiveMessages[i]);
    return s_ArchiveMessages;
}

int NewsArchiveCount()
{
    int count = 0;
    // Counting up to the first empty slot is enough because the archive is filled without gaps.
    while (count < static_cast<int>(kNewsArchiveSlots) && Archive()[count].type != kNewsTypeNone)
        ++count;
    return count;
}
