// BELinkedList: constant-time add, remove and walk.
#include "Shared/BrannicEngine2/BELinkedList.h"

#include "Shared/BrannicEngine2/DebugLog.h"

void BELinkedListNode::Clear()
{
    m_pOwner = nullptr;
    m_pNext = nullptr;
    m_pPrev = nullptr;
    m_pList = nullptr;
}

void BELinkedList::Clear()
{
    m_pFirst = nullptr;
    m_pLast = nullptr;
    m_pCursor = nullptr;
    m_iCount = 0;
}

bool BELinkedList::Add(BELinkedListNode* node)
{
    if (node == nullptr)
        return false;
    // A node that is the only member of some list has no links; we also
    // refuse one that records a list, so it can never sit in two lists.
    if (node->m_pNext != nullptr || node->m_pPrev != nullptr || node->m_pList != nullptr) {
        DebugLog("BELinkedList::Add trying to add a node thats already in a list!");
        return false;
    }
    node->m_pPrev = m_pLast;
    if (m_pLast != nullptr)
        m_pLast->m_pNext = node;
    else
        m_pFirst = node;
    m_pLast = node;
    node->m_pList = this;
    ++m_iCount;
    return true;
}

bool BELinkedList::Remove(BELinkedListNode* node)
{
    if (node == nullptr)
        return false;
    // Unlinking a node of another list would corrupt both lists.
    if (node->m_pList != this) {
        DebugLog("BELinkedList::Remove trying to remove a node of another list!");
        return false;
    }
    if (node == m_pFirst) {
        if (node->m_pPrev != nullptr) {
            DebugLog("BELinkedList::Remove trying to remove a HEAD node with a previous link!");
            return false;
        }
        m_pFirst = node->m_pNext;
    }
    if (node == m_pLast) {
        if (node->m_pNext != nullptr) {
            DebugLog("BELinkedList::Remove trying to remove a TAIL node with a next link!");
            return false;
        }
        m_pLast = node->m_pPrev;
    }
    if (node == m_pCursor)
        m_pCursor = node->m_pNext;
    if (node->m_pNext != nullptr)
        node->m_pNext->m_pPrev = node->m_pPrev;
    if (node->m_pPrev != nullptr)
        node->m_pPrev->m_pNext = node->m_pNext;
    --m_iCount;
    node->m_pNext = nullptr;
    node->m_pPrev = nullptr;
    node->m_pList = nullptr;
    return true;
}

BELinkedListNode* BELinkedList::First()
{
    m_pCursor = m_pFirst != nullptr ? m_pFirst->m_pNext : nullptr;
    return m_pFirst;
}

BELinkedListNode* BELinkedList::Next()
{
    BELinkedListNode* node = m_pCursor;
    if (node != nullptr)
        m_pCursor = node->m_pNext;
    return node;
}
