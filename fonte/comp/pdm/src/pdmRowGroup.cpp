/*
 * Creates a curve group indexed by row number and appends rows to it, giving back a reference to
 * each new row; both steps need a data manager that is not null.
 */
#include "pdmRowGroup.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmIndex.h"

PdmSharedCurveGroup PdmRowGroup::create(const QString &name, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmRowGroup::create");
    PdmSharedCurveGroup group = dataManager->createShared(new PdmCurveGroup(name, PdmTakeTemporaryId()));
    PdmSharedIndex index = dataManager->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmTakeTemporaryId()));
    index->loadData(nullptr);
    group->setIndex(index, group);
    group->setLineTracking(true);
    return group;
}

PdmSharedGroupIndexRef PdmRowGroup::appendRow(const PdmSharedCurveGroup &group, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("PdmRowGroup::appendRow");
    if (!group || !group->index())
        return PdmSharedGroupIndexRef();
    // Read before the append, the count is the new row's zero-based position: with four rows, the
    // new one is row 4.
    const int row = group->index()->numValues();
    if (!group->appendRows(1, 0.0, QString()))
        return PdmSharedGroupIndexRef();
    return dataManager->createShared(new PdmGroupIndexRef(group, row));
}
