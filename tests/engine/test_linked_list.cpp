/*
 * Exercises the engine's intrusive list, where the caller owns each node and the list only links
 * it. Item embeds a node that points back to its item, and Ids walks a list to turn the links into
 * comparable numbers. First and Next share one cursor kept inside the list, so a walk is part of
 * the list's own state. The last two tests fix what removing or adding a node does to a walk in
 * progress.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Shared/BrannicEngine2/BELinkedList.h"
#include "log_capture.h"

namespace {
struct Item {
    // The owner is set after Clear, so nothing Clear resets can lose it. It holds the item's own
    // address, so a copied Item would still point to the original.
    explicit Item(int id) : id(id) { node.Clear(); node.m_pOwner = this; }
    int id;
    BELinkedListNode node;
};

// Moves the list's cursor, so it must not be called inside another walk of the same list.
std::vector<int> Ids(BELinkedList& list)
{
    std::vector<int> ids;
    for (BELinkedListNode* n = list.First(); n != nullptr; n = list.Next())
        ids.push_back(static_cast<Item*>(n->m_pOwner)->id);
    return ids;
}
} // namespace

TEST(BELinkedList, AddAppendsAndRefusesLinkedNode)
{
    BELinkedList list;
    Item a(1), b(2);
    EXPECT_TRUE(list.Add(&a.node));
    EXPECT_TRUE(list.Add(&b.node));
    LogCapture log;
    EXPECT_FALSE(list.Add(&a.node));
    EXPECT_TRUE(log.Contains("BELinkedList::Add trying to add a node thats already in a list!"));
    EXPECT_EQ(list.m_iCount, 2);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    EXPECT_FALSE(list.Add(nullptr));
}

TEST(BELinkedList, RemovingOnlyNodeEmptiesList)
{
    BELinkedList list;
    Item a(1);
    list.Add(&a.node);
    list.First();
    EXPECT_TRUE(list.Remove(&a.node));
    EXPECT_EQ(list.m_pFirst, nullptr);
    EXPECT_EQ(list.m_pLast, nullptr);
    EXPECT_EQ(list.m_pCursor, nullptr);
    EXPECT_EQ(list.m_iCount, 0);
    EXPECT_EQ(a.node.GetList(), nullptr);
    // Removal unlinks the node but leaves its owner set.
    EXPECT_EQ(a.node.m_pOwner, &a);
}

TEST(BELinkedList, RemoveRefusesNullAndForeignNodes)
{
    BELinkedList list, other;
    Item a(1), b(2);
    list.Add(&a.node);
    other.Add(&b.node);
    LogCapture log;
    EXPECT_FALSE(list.Remove(nullptr));
    // Removing null is refused without a log line; this is read before the foreign node is tried.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(list.Remove(&b.node));
    EXPECT_EQ(list.m_iCount, 1);
    EXPECT_EQ(other.m_iCount, 1);
}

TEST(BELinkedList, WalkSurvivesRemovalDuringVisit)
{
    struct Case { int removeWhenVisiting; int removeId; std::vector<int> visited; };
    // The cursor already stands on the following node during a visit. In the second row it is on 3
    // while 2 is visited, so removing 3 must move it on, and the walk ends after 1, 2.
    const Case cases[] = {
        {2, 2, {1, 2, 3}}, // the visited node removes itself
        {2, 3, {1, 2}},    // the visited node removes the next one
        {1, 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        BELinkedList list;
        Item items[] = {Item(1), Item(2), Item(3)};
        for (Item& item : items)
            list.Add(&item.node);
        std::vector<int> visited;
        for (BELinkedListNode* n = list.First(); n != nullptr; n = list.Next()) {
            int id = static_cast<Item*>(n->m_pOwner)->id;
            visited.push_back(id);
            if (id == c.removeWhenVisiting)
                list.Remove(&items[c.removeId - 1].node);
        }
        EXPECT_EQ(visited, c.visited) << "remove " << c.removeId << " at " << c.removeWhenVisiting;
        EXPECT_EQ(list.m_iCount, 2);
    }
}

TEST(BELinkedList, NodeAppendedDuringWalk)
{
    BELinkedList list;
    Item a(1), b(2), c(3);
    list.Add(&a.node);
    list.Add(&b.node);
    std::vector<int> visited;
    for (BELinkedListNode* n = list.First(); n != nullptr; n = list.Next()) {
        visited.push_back(static_cast<Item*>(n->m_pOwner)->id);
        if (visited.size() == 1)
            list.Add(&c.node); // cursor is on 2: 3 is visited in this walk
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));

    // With a single node the cursor has already passed the end when 4 is visited.
    BELinkedList tail;
    Item d(4), e(5);
    tail.Add(&d.node);
    visited.clear();
    for (BELinkedListNode* n = tail.First(); n != nullptr; n = tail.Next()) {
        visited.push_back(static_cast<Item*>(n->m_pOwner)->id);
        if (visited.size() == 1)
            tail.Add(&e.node); // walk is at the last node: 5 waits for the next walk
    }
    EXPECT_EQ(visited, (std::vector<int>{4}));
}
