// The selector pop-ups: the names of their entries, opening and closing
// them, and the list records they show.
#include <cstdio>
#include <cstring>

#include "gui/GUIButtonBar.h"
#include "gui/GUIText.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudSelectorList.h"

namespace {
// A composed name holds at most 255 characters and its terminator; snprintf cuts a longer one, so
// the comparison then runs against the cut name.
constexpr int kNameSize = 256;
constexpr int kNoneEntry = -2;
constexpr int kNoEntry = -1;
constexpr int kShowBeside = 2;

// The format must hold exactly one %s, as the prefix is the one value passed with it; the overload
// below needs %s followed by %d. The whole ID must match, so a name that only starts the same way
// is refused.
bool IdIs(const char* id, const char* format, const char* prefix)
{
    char name[kNameSize];
    std::snprintf(name, sizeof name, format, prefix);
    return std::strcmp(id, name) == 0;
}

bool IdIs(const char* id, const char* format, const char* prefix, int index)
{
    char name[kNameSize];
    std::snprintf(name, sizeof name, format, prefix, index);
    return std::strcmp(id, name) == 0;
}

// The "none" name first, then each entry name (and its second name) by index.
int IndexOf(GUIObject* object, const char* prefix, const char* none, const char* entry, const char* second,
            int count)
{
    // The result is found by building each candidate name and comparing it with the object's ID,
    // so nothing is parsed out of the ID. With prefix "Ride", an object named "RideTextSelector3"
    // fails for 0, 1 and 2 and returns 3. An index at or past count comes back as -1, even if the
    // name has the right form.
    if (object == nullptr)
        return kNoEntry;
    const char* id = object->GetID();
    // A null prefix counts as an empty one, since snprintf must not be given a null string for %s.
    const char* p = prefix != nullptr ? prefix : "";
    if (IdIs(id, none, p))
        return kNoneEntry;
    for (int i = 0; i < count; ++i)
        if (IdIs(id, entry, p, i) || (second != nullptr && IdIs(id, second, p, i)))
            return i;
    return kNoEntry;
}

// Keeps every loop over the entries inside the record's array: a null list has no entries, and a
// count above the array's size is cut to it.
int EntryCount(const HudSelectorList* list)
{
    if (list == nullptr)
        return 0;
    return list->count < kHudSelectorEntryCount ? list->count : kHudSelectorEntryCount;
}
} // namespace

int HudLayoutManager::GetColourSelectorIndex(GUIObject* object, const char* prefix)
{
    return IndexOf(object, prefix, "%sColourSelectorNone", "%sColourSelector%d", nullptr, 32);
}

int HudLayoutManager::GetTextSelectorIndex(GUIObject* object, const char* prefix)
{
    return IndexOf(object, prefix, "%sTextSelectorNone", "%sTextSelector%d", nullptr, kHudSelectorEntryCount);
}

int HudLayoutManager::GetTarnelSelectorIndex(GUIObject* object, const char* prefix)
{
    return IndexOf(object, prefix, "%sTarnelButtonSelectorNone", "%sTarnelButtonSelector%d", nullptr, 32);
}

int HudLayoutManager::GetSpeedSelectorIndex(GUIObject* object, const char* prefix)
{
    // Both names of an entry give the same index: "SpeedSelector2" and "SpeedSelectorFake2" after
    // the prefix each return 2.
    return IndexOf(object, prefix, "%sSpeedSelectorNone", "%sSpeedSelector%d", "%sSpeedSelectorFake%d", 4);
}

void HudLayoutManager::OpenTextSelector(GUIObject* button, const char* prefix, const HudSelectorList* list, int hold)
{
    // The old pop-up goes before the list is looked at, so calling this with an empty or null list
    // still closes the one that is open.
    CloseType(kLayoutTextSelector);
    const int count = EntryCount(list);
    if (count == 0)
        return;
    HudLayout* selector = CreateWithText(kLayoutTextSelector, prefix, false);
    if (selector == nullptr)
        return;
    selector->TakeWidthFromObject(button);
    selector->SetPressAndHold(hold);
    // A selected index at or past the count marks no entry.
    const int selected = list->selected < count ? list->selected : kHudSelectorNone;
    for (int i = 0; i < count; ++i)
        selector->AddSelectorEntry(list->entries[i].text, list->entries[i].disabled == 0, selected);
    selector->ShowAtObject(button, kShowBeside, 0.0f);
}

// The mode travels as the first integer and the colour as the second; both are plain ints, so
// swapping them would still compile. The two public versions differ only in the mode, 0 or 1.
void HudLayoutManager::OpenColourSelectorMode(GUIObject* button, const char* prefix, int colour, int hold, int mode)
{
    CloseType(kLayoutColourSelector);
    HudLayout* selector = CreateColourOrSpeedSelector(kLayoutColourSelector, prefix, mode, colour, false);
    if (selector == nullptr)
        return;
    selector->ShowAtObject(button, kShowBeside, 0.0f);
    selector->SetPressAndHold(hold);
}

void HudLayoutManager::OpenColourSelector(GUIObject* button, const char* prefix, int colour, int hold)
{
    OpenColourSelectorMode(button, prefix, colour, hold, 0);
}

void HudLayoutManager::OpenColourSelectorWide(GUIObject* button, const char* prefix, int colour, int hold)
{
    OpenColourSelectorMode(button, prefix, colour, hold, 1);
}

void HudLayoutManager::CloseTextSelector()
{
    // Unlike the CloseType call in OpenTextSelector, this leaves the screen in its slot and only
    // sets its hold to 0; what follows is up to the selector. Without an open selector nothing
    // happens.
    if (HudLayout* selector = FindType(kLayoutTextSelector))
        selector->SetPressAndHold(0);
}

void HudLayoutManager::CloseColourSelector()
{
    if (HudLayout* selector = FindType(kLayoutColourSelector))
        selector->SetPressAndHold(0);
}

void HudLayoutManager::CloseTarnelSelector()
{
    if (HudLayout* selector = FindType(kLayoutTarnelButtonSelector))
        selector->SetPressAndHold(0);
}

// The starting entry is tested last: with 3 entries and index 1 the order is 2, 0, 1. A negative
// index starts at entry 0, and so does one at or past the end. An empty or null list skips the
// loop, so its entries are not read.
int HudLayoutManager::NextEnabledEntry(const HudSelectorList* list, int index)
{
    const int count = EntryCount(list);
    int next = index;
    // One round at most: a list without an enabled entry gives the index back.
    for (int step = 0; step < count; ++step) {
        next = next + 1 >= count || next < 0 ? 0 : next + 1;
        if (list->entries[next].disabled == 0)
            return next;
    }
    return index;
}

void HudLayoutManager::SetListButtonLabel(GUIObject* button, const HudSelectorList* list)
{
    GUIButtonBar* bar = GUIButtonBar::Cast(button);
    if (bar == nullptr)
        return;
    const int count = EntryCount(list);
    // Testing the count first keeps a null list from being read, because its count is 0. The same
    // flag guards the entry access below.
    const bool chosen = count > 0 && list->selected < count;
    const char* text = count == 0 ? HudText("HUD_LIST_NO_ENTRIES")
                       : chosen   ? list->entries[list->selected].text
                                  : HudText("HUD_LIST_NO_SELECTED_ENTRY");
    if (GUIText* label = bar->GetLabel())
        label->SetText(text);
    // The button can be pressed only while an entry is chosen, so both fallback texts go with a
    // disabled button. This is set even when the bar has no label.
    bar->SetEnabled(chosen);
}
