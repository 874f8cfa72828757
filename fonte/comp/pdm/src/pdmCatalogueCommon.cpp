/*
 * Builds, checks, repairs and labels the curve groups in which catalogues store their data: one
 * sequential index plus text columns found by name. Reading reports the first thing lacking, and
 * pdmCatalogueAddMissingColumns can create absent columns so that a later read finds them. The
 * name and column arrays are parallel and hold count entries, which the caller must guarantee.
 */
#include "pdmCatalogueCommon.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"

#include <QCoreApplication>

PdmSharedCurveGroup pdmCatalogueNewGroup(PdmDataManager *dataManager, const QString &name,
                                         const QString &indexName, const char *const *columns,
                                         int count, QString *error)
{
    CALL_STACK_SCOPE("pdmCatalogueNewGroup");
    PdmSharedCurveGroup group = dataManager->createShared(new PdmCurveGroup(name));
    PdmSharedIndex index = dataManager->createShared(new PdmSequentialIndex(indexName, PdmId()));
    // The index goes in before any column. The results of setIndex and addCurve are not returned,
    // so a caller learns of a failure only through error.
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
    // Loaded first, before the index and the columns are looked up. The what pointer is written
    // unchecked on both failure paths and must not be null.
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
        // A column also counts as lacking when a curve of that name exists but is not a text
        // curve.
        if (!*columns[i]) {
            *what = QString::fromLatin1(names[i]);
            return PdmCatalogueGroupRead::Lacking;
        }
    }
    return PdmCatalogueGroupRead::Read;
}

void pdmCatalogueAddMissingColumns(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                                   const char *const *names, int count, QStringList *made)
{
    CALL_STACK_SCOPE("pdmCatalogueAddMissingColumns");
    if (!dataManager || !group || !group->loadData() || !pdmCast<PdmSequentialIndex>(group->index()))
        return;
    const int rows = group->index()->numValues();
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        // A curve of any kind under this name blocks the creation, so a non-text column is not
        // replaced.
        if (group->curve(name))
            continue;
        const PdmSharedCurve curve = dataManager->createShared(new PdmTextCurve(name, dataManager));
        // Makes the new carrier's vector the curve's current one before rows are appended. The
        // rows go in before the curve joins the group, which thus receives a column already filled
        // to the index's row count.
        curve->loadData();
        PdmCurveGroup::appendCurveRows(curve.data(), rows, 0.0, QString());
        if (group->addCurve(curve, group))
            made->append(name);
    }
}

void pdmCatalogueBindGroup(const PdmSharedCurveGroup &group, const QString &catalogue, const char *const *names,
                           int count, const QStringList &more)
{
    CALL_STACK_SCOPE("pdmCatalogueBindGroup");
    QStringList columns = more;
    // The fixed names follow the extra ones: with more holding X and names A and B, the list is X,
    // A, B.
    for (int i = 0; i < count; ++i)
        columns.append(QString::fromLatin1(names[i]));
    group->setCatalogue(catalogue, columns);
}

void pdmCatalogueTellMade(const QString &catalogue, const QString &group, const QString &column, QString *message)
{
    CALL_STACK_SCOPE("pdmCatalogueTellMade");
    if (!message)
        return;
    if (!message->isEmpty())
        message->append(QLatin1Char('\n'));
    message->append(QCoreApplication::translate("PdmCatalogue", "%1: o grupo \"%2\" não tinha a coluna \"%3\" "
                                                                "esperada; ela foi criada vazia.")
                        .arg(catalogue, group, column));
}
