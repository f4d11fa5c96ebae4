// IExternalObject: its three list nodes name the object as their owner.
#include "Shared/BrannicEngine2/IExternalObject.h"

IExternalObject::IExternalObject()
{
    m_UpdateNode.m_pOwner = this;
    m_DrawNode.m_pOwner = this;
    m_SpareNode.m_pOwner = this;
}
