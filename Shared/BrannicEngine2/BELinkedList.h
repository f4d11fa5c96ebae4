// Intrusive doubly linked list: the nodes live inside the listed objects, so
// listing and walking never allocate. The list keeps its own walk cursor, so
// the object being visited may unlist (or delete) itself during the walk.
#pragma once

#include <cstdint>

class BELinkedList;

class BELinkedListNode {
public:
    void Clear();                              // all four fields null
    BELinkedList* GetList() const { return m_pList; }

    void* m_pOwner = nullptr;                  // the object carrying the node
    BELinkedListNode* m_pNext = nullptr;
    BELinkedListNode* m_pPrev = nullptr;
    BELinkedList* m_pList = nullptr;           // null when in no list
};

class BELinkedList {
public:
    void Clear();                              // empties the list; nodes untouched
    bool Add(BELinkedListNode* node);          // append; false for null or an already linked node
    bool Remove(BELinkedListNode* node);       // unlink; false for null or a broken head/tail
    BELinkedListNode* First();                 // starts a walk
    BELinkedListNode* Next();                  // next node of the walk, null at the end

    BELinkedListNode* m_pFirst = nullptr;
    BELinkedListNode* m_pLast = nullptr;
    BELinkedListNode* m_pCursor = nullptr;     // the node the running walk visits next
    int32_t m_iCount = 0;
};
