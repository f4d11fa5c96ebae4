// News items: the park's messages to the player. Items wait in a queue of
// 10 whose front one the HUD shows for a time counted in real ticks, then
// move to an archive of the last 50. Both live in the park state block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/park/news_item.h"

constexpr size_t kNewsQueueItems = kNewsQueueSlots - 1; // the last slot is the terminator

// News types, by what the subject is.
constexpr uint8_t kNewsTypeNone = 0;        // empty slot
constexpr uint8_t kNewsTypeRide = 1;        // subject: ride index
constexpr uint8_t kNewsTypeGuest = 2;       // subject: a guest's entity index
constexpr uint8_t kNewsTypePerson = 3;      // subject: entity index
constexpr uint8_t kNewsTypeCampaign = 4;    // a campaign ended
constexpr uint8_t kNewsTypeLocation = 5;    // subject: x in the low 16 bits, y in the high 16 bits
constexpr uint8_t kNewsTypeResearch = 6;    // subject: research item
constexpr uint8_t kNewsTypeGuests = 7;
constexpr uint8_t kNewsTypeAward = 8;
constexpr uint8_t kNewsTypeRatingWarning = 9;
constexpr uint8_t kNewsTypeLevelOpen = 10;  // subject 255
constexpr uint8_t kNewsTypeCount = 11;

constexpr uint8_t kNewsFlagSubjectGone = 1u << 0;

// Display time in real ticks by how many items wait behind the shown one.
constexpr uint16_t kNewsDisplayTicksAlone = 384;  // 9.6 seconds
constexpr uint16_t kNewsDisplayTicksFew = 320;    // 1-2 waiting
constexpr uint16_t kNewsDisplayTicksSome = 288;   // 3-4 waiting
constexpr uint16_t kNewsDisplayTicksMany = 256;   // 5 or more waiting

constexpr uint16_t kTextNewsObjectiveMet = 2788;  // its text starts with the highlight byte
constexpr uint8_t kNewsHighlightByte = 146;       // colour code that opens highlighted news
constexpr char kNewsLevelOpenTitle[] = "New Level Open";
constexpr uint32_t kNewsLevelOpenSubject = 255;

// What the HUD shows of an item: the item's data with its date spelled out,
// the text for display and what the player may go to. The location itself
// is found by the subject locator from locateKind and subject.
struct NewsMessageRecord {
    uint8_t type;
    uint8_t flags;
    uint32_t subject;
    uint16_t displayTicks;
    uint8_t day;                 // 1-based
    uint8_t monthNumber;         // 2 March ... 9 October
    uint16_t year;               // from 1
    char text[256];              // UTF-8 for display (type 10: as given)
    uint16_t textLength;
    uint8_t locateKind;          // 0 map position, 7 ride, 8 person; 255 nothing to go to
    bool canGoTo;
    bool canLocate;
    bool wantsPortrait;          // type 2: a portrait of the person
    uint8_t portraitMode;        // 1 with a portrait
    uint8_t portraitViewKinds[2];// 3 and 10 with a portrait
    bool hasResearch;            // type 6
    uint32_t researchItem;
    uint8_t researchRideType;    // ride items (>= 0x10000): item >> 8; else 255
    bool infoOnly;               // types 4, 7, 8, 9
};

// Adds an item at the end of the queue: string id formatted with the shared
// text arguments, stamped with today's date. A full queue archives its front
// item first.
void NewsItemAdd(uint8_t type, uint16_t stringId, uint32_t subject);
// A type 10 item: "New Level Open", a terminator, then text.
void NewsItemAddLevelOpen(const char* text);

void NewsUpdate();            // once per real-time tick that fell due, unless paused
void NewsItemArchiveFront();  // moves the front item to the archive
void NewsItemArchiveAll();    // moves every queued item to the archive
void NewsItemDisableSubject(uint8_t type, uint32_t subject); // the subject is gone
void NewsReset();             // empty queue and archive

void NewsMessageBuild(const NewsItem& item, NewsMessageRecord* record);
const NewsMessageRecord& NewsShownMessage();          // the record of the item on display
const NewsMessageRecord* NewsArchiveListFill();       // the 50 archive slots as records
int NewsArchiveCount();                               // archive slots in use
