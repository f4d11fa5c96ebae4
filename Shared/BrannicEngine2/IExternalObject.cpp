// IExternalObject: its three list nodes name the object as their owner.
#include "Shared/BrannicEngine2/IExternalObject.h"

#include <initializer_list>

IExternalObject::IExternalObject()
{
    m_UpdateNode.m_pOwner = this;
    m_DrawNode.m_pOwner = this;
    m_UINode.m_pOwner = this;
}

IExternalObject::~IExternalObject()
{
    for (BELinkedListNode* node : {&m_UpdateNode, &m_DrawNode, &m_UINode})
        if (BELinkedList* list = node->GetList())
            list->Remove(node);
}
