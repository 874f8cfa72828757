#include "pdmCatalogueCommon.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"

PdmSharedCurveGroup pdmCatalogueNewGroup(PdmDataManager *dataManager, const QString &name,
                                         const QString &indexName, const char *const *columns,
                                         int count, QString *error)
{
    CALL_STACK_SCOPE("pdmCatalogueNewGroup");
    PdmSharedCurveGroup group = dataManager->createShared(new PdmCurveGroup(name));
    PdmSharedIndex index = dataManager->createShared(new PdmSequentialIndex(indexName, PdmId()));
    group->setIndex(index, group, error);
    for (int i = 0; i < count; ++i) {
        PdmSharedCurve curve =
            dataManager->createShared(new PdmTextCurve(QString::fromLatin1(columns[i]), dataManager));
        group->addCurve(curve, group, error);
    }
    return group;
}

PdmCatalogueGroupRead pdmCatalogueReadGroup(const PdmSharedCurveGroup &group, const QString &indexName,
                                            const char *const *names, PdmSharedTextCurve *const *columns,
                                            int count, QString *what)
{
    CALL_STACK_SCOPE("pdmCatalogueReadGroup");
    QString error;
    if (!group->loadData(&error)) {
        *what = error;
        return PdmCatalogueGroupRead::Unreadable;
    }
    if (!pdmCast<PdmSequentialIndex>(group->index())) {
        *what = indexName;
        return PdmCatalogueGroupRead::Lacking;
    }
    for (int i = 0; i < count; ++i) {
        *columns[i] = pdmCast<PdmTextCurve>(group->curve(QString::fromLatin1(names[i])));
        if (!*columns[i]) {
            *what = QString::fromLatin1(names[i]);
            return PdmCatalogueGroupRead::Lacking;
        }
    }
    return PdmCatalogueGroupRead::Read;
}
