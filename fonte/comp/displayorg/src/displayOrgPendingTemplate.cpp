/*
 * Ignores its arguments and returns empty lists from both methods, so callers get no data groups
 * to iterate over.
 */
#include "displayOrgPendingTemplate.h"

#include "callStack.h"

QList<QVariantList> DisplayOrgPendingTemplate::splitDataForDisplays(int, const QVariantList &)
{
    CALL_STACK_SCOPE("DisplayOrgPendingTemplate::splitDataForDisplays");
    return QList<QVariantList>();
}

QList<QVariantList> DisplayOrgPendingTemplate::getUserData(int)
{
    CALL_STACK_SCOPE("DisplayOrgPendingTemplate::getUserData");
    return QList<QVariantList>();
}
