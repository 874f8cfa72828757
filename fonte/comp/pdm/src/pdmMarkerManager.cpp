#include "pdmMarkerManager.h"

#include "callStack.h"

PdmMarkerManager::PdmMarkerManager()
{
    CALL_STACK_SCOPE("PdmMarkerManager::PdmMarkerManager");
}

PdmMarkerManager::~PdmMarkerManager()
{
    CALL_STACK_SCOPE("PdmMarkerManager::~PdmMarkerManager");
}

void PdmMarkerManager::addDefaultType(const QString &type)
{
    CALL_STACK_SCOPE("PdmMarkerManager::addDefaultType");
    m_defaultTypes.insert(type);
}

QSet<QString> PdmMarkerManager::defaultTypes() const
{
    CALL_STACK_SCOPE("PdmMarkerManager::defaultTypes");
    return m_defaultTypes;
}
