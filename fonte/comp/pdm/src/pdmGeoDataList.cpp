/*
 * Defines construction and destruction of two classes; a parent given to the list owns and deletes
 * it.
 */
#include "pdmGeoDataList.h"

#include "callStack.h"
#include "pdmGroupIndexRef.h"

PdmGeoDataList::PdmGeoDataList(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmGeoDataList::PdmGeoDataList");
}

PdmGeoDataList::~PdmGeoDataList()
{
    CALL_STACK_SCOPE("PdmGeoDataList::~PdmGeoDataList");
}

PdmFileRegistry::~PdmFileRegistry()
{
    CALL_STACK_SCOPE("PdmFileRegistry::~PdmFileRegistry");
}
