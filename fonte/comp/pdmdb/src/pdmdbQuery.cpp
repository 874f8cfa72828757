/*
 * Finds curve groups, attribute groups and curves for a caller that passes a query kind and
 * positional arguments. executeQuery picks the find method by kind, and a hit appends one shared
 * pointer to results. Objects already in memory are tried first. SQL then yields only ids, which
 * are resolved through the handles of the project or well, so unsaved state in memory wins over
 * the file. A false return covers both no match and failure; only a text left in error tells them
 * apart.
 */
#include "pdmdbQuery.h"

#include "pdmdb.h"

#include "callStack.h"
#include "pdmdbStatement.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Lets callers pass a null error. The text replaces whatever error held before.
void pdmdbQuerySetError(QString *error, const QString &text)
{
    CALL_STACK_SCOPE("pdmdbQuerySetError");
    if (error)
        *error = text;
}

// The handle of that id in the list, its object loaded through the bridge when needed.
template <class T>
bool pdmdbQueryLoad(const QList<PdmHandle<T>> &handles, PdmId id, QSharedPointer<T> &object,
                    QString *error)
{
    CALL_STACK_SCOPE("pdmdbQueryLoad");
    const qsizetype at = pdmHandleIndex(handles, id);
    // The file may give an id that the list in memory does not hold: that counts as no match, so
    // error stays as it was.
    if (at < 0)
        return false;
    object = handles.at(at).data();
    // On a failed load object is left null and the handle's own reason goes to error.
    if (!object)
        pdmdbQuerySetError(error, handles.at(at).loadError());
    return !object.isNull();
}

// Loaded names first; the file only when some candidate is not in memory.
template <class T>
bool pdmdbQueryGroup(PdmDb *db, PdmId ownerId, const QList<PdmHandle<T>> &handles,
                     const QString &name, const QString &sql, const QString &ownerParameter,
                     const char *failure, QVariantList &results, QString *error)
{
    CALL_STACK_SCOPE("pdmdbQueryGroup");
    bool unloaded = false;
    for (const PdmHandle<T> &handle : handles) {
        handle.load();
        const QSharedPointer<T> object = handle.loadedObject();
        if (!object) {
            // Only a handle with an id can have a row in the file, so one with a null id gives no
            // reason to run the SQL.
            unloaded = unloaded || !handle.id().isNull();
            continue;
        }
        // The first match in list order wins, and it returns before any SQL even when earlier
        // handles were not loaded.
        if (object->name() == name) {
            results.append(QVariant::fromValue(object));
            return true;
        }
    }
    // With every candidate in memory, or an empty list, the names just compared settle the answer
    // and no connection is opened. With two groups loaded under other names and a third, id 7, not
    // loaded, the search goes on to the file.
    if (!unloaded)
        return false;
    QString connectionError;
    QSqlDatabase connection = db->getConnection(connectionError);
    // The validity test must come first, since openStateHolds is given the connection. Both write
    // their reason to connectionError, a local string, because error itself may be null.
    if (!connection.isValid() || !db->openStateHolds(connection, connectionError)) {
        pdmdbQuerySetError(error, connectionError);
        return false;
    }
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        // ownerParameter has to be the very placeholder used in sql, and sql must also contain
        // :name.
        query.bindValue(ownerParameter, QVariant(ownerId.value()));
        query.bindValue(QStringLiteral(":name"), name);
        ok = pdmdbRun(query);
    }
    if (!ok) {
        // failure is the untranslated literal marked with QT_TRANSLATE_NOOP by the caller. It is
        // translated here, so the context must stay "PdmDbQuery" in both places and the text must
        // keep its %1.
        pdmdbQuerySetError(error, QCoreApplication::translate("PdmDbQuery", failure)
                                      .arg(pdmdbErrorText(query)));
        return false;
    }
    if (!query.next())
        return false;
    QSharedPointer<T> object;
    if (!pdmdbQueryLoad(handles, PdmId(query.value(0).toUInt()), object, error))
        return false;
    // The file keeps the name of the last save: a group renamed since is not a match.
    if (object->name() != name)
        return false;
    // The variant holds a QSharedPointer<T>, so the caller must take it out as that same type.
    results.append(QVariant::fromValue(object));
    return true;
}

}

// db is not deleted here: it must stay valid for as long as queries are run through this object.
PdmDbQuery::PdmDbQuery(PdmDb *db) : m_db(db)
{
    CALL_STACK_SCOPE("PdmDbQuery::PdmDbQuery");
}

PdmDbQuery::~PdmDbQuery()
{
    CALL_STACK_SCOPE("PdmDbQuery::~PdmDbQuery");
}

bool PdmDbQuery::supportsQuery(int kind) const
{
    CALL_STACK_SCOPE("PdmDbQuery::supportsQuery");
    // The range test relies on the kinds being numbered without gaps between these two ends. A new
    // kind must fall inside them and also get a case in executeQuery.
    return kind >= ProjectCurveGroupQuery && kind <= CurveQuery;
}

bool PdmDbQuery::executeQuery(int kind, PdmDataManager *manager, const QVariantList &arguments,
                              QVariantList &results, QString *error)
{
    CALL_STACK_SCOPE("PdmDbQuery::executeQuery");
    switch (kind) {
    case ProjectCurveGroupQuery:
        return findProjectCurveGroup(manager, arguments, results, error);
    case WellCurveGroupQuery:
        return findWellCurveGroup(manager, arguments, results, error);
    case WellAttributeGroupQuery:
        return findWellAttributeGroup(manager, arguments, results, error);
    case CurveQuery:
        return findCurve(manager, arguments, results, error);
    default:
        // An unknown kind leaves both results and error untouched.
        return false;
    }
}

bool PdmDbQuery::findProjectCurveGroup(PdmDataManager *manager, const QVariantList &arguments,
                                       QVariantList &results, QString *error)
{
    CALL_STACK_SCOPE("PdmDbQuery::findProjectCurveGroup");
    Q_UNUSED(manager)
    const PdmSharedProject project = arguments.value(0).value<PdmSharedProject>();
    // value(0) on a short list gives an invalid variant, which converts to a null pointer, as does
    // an argument of another type. Both end here.
    if (!project)
        return false;
    const QList<PdmCurveGroupHandle> handles = project->curveGroups();
    return pdmdbQueryGroup(
        m_db, project->id(), handles, arguments.value(1).toString(),
        QStringLiteral("SELECT id FROM CurveGroup WHERE idProject = :prjId AND name = :name"),
        QStringLiteral(":prjId"),
        QT_TRANSLATE_NOOP("PdmDbQuery", "Erro carregando dados do grupo de curvas:\n%1"),
        results, error);
}

bool PdmDbQuery::findWellCurveGroup(PdmDataManager *manager, const QVariantList &arguments,
                                    QVariantList &results, QString *error)
{
    CALL_STACK_SCOPE("PdmDbQuery::findWellCurveGroup");
    Q_UNUSED(manager)
    const PdmSharedWell well = arguments.value(0).value<PdmSharedWell>();
    if (!well)
        return false;
    const QList<PdmCurveGroupHandle> handles = well->curveGroups();
    // The owner column is idWell here, so a group of the same name in another well or in the
    // project itself is not found.
    return pdmdbQueryGroup(
        m_db, well->id(), handles, arguments.value(1).toString(),
        QStringLiteral("SELECT id FROM CurveGroup WHERE idWell = :wellId AND name = :name"),
        QStringLiteral(":wellId"),
        QT_TRANSLATE_NOOP("PdmDbQuery", "Erro carregando dados do grupo de curvas:\n%1"),
        results, error);
}

bool PdmDbQuery::findWellAttributeGroup(PdmDataManager *manager, const QVariantList &arguments,
                                        QVariantList &results, QString *error)
{
    CALL_STACK_SCOPE("PdmDbQuery::findWellAttributeGroup");
    Q_UNUSED(manager)
    const PdmSharedWell well = arguments.value(0).value<PdmSharedWell>();
    if (!well)
        return false;
    const QList<PdmAttributeGroupHandle> handles = well->attributeGroups();
    return pdmdbQueryGroup(
        m_db, well->id(), handles, arguments.value(1).toString(),
        QStringLiteral("SELECT id FROM AttributeGroup WHERE idWell = :wellId AND name = :name"),
        QStringLiteral(":wellId"),
        QT_TRANSLATE_NOOP("PdmDbQuery", "Erro carregando dados do grupo de atributos:\n%1"),
        results, error);
}

bool PdmDbQuery::findCurve(PdmDataManager *manager, const QVariantList &arguments,
                           QVariantList &results, QString *error)
{
    CALL_STACK_SCOPE("PdmDbQuery::findCurve");
    const PdmSharedProject project = arguments.value(0).value<PdmSharedProject>();
    const PdmId curveId = arguments.value(1).value<PdmId>();
    // Unlike the group queries, this one needs the manager, for its lookup by id.
    if (!project || !manager || curveId.isNull())
        return false;
    // An object already in memory answers without SQL. One of another kind under this id ends the
    // search with an error, and the file is not asked.
    if (const PdmSharedBaseObject object = manager->object(curveId)) {
        if (const PdmSharedCurve curve = pdmCast<PdmCurve>(object)) {
            results.append(QVariant::fromValue(curve));
            return true;
        }
        if (error)
            *error += QCoreApplication::translate(
                          "PdmDbQuery", "Objeto de id %1 encontrado, mas não corresponde a uma curva.")
                          .arg(curveId.value());
        return false;
    }
    QString connectionError;
    QSqlDatabase connection = m_db->getConnection(connectionError);
    if (!connection.isValid() || !m_db->openStateHolds(connection, connectionError)) {
        pdmdbQuerySetError(error, connectionError);
        return false;
    }
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    // One row gives the path down to the curve. For curve 40 in group 12 of well 5 it is (12, 5):
    // well 5 is loaded from the project, group 12 from that well, then curve 40 from the group.
    bool ok = query.prepare(QStringLiteral("SELECT Curve.idCurveGroup,CurveGroup.idWell "
                                           "FROM Curve "
                                           "JOIN CurveGroup "
                                           "ON Curve.idCurveGroup=CurveGroup.id "
                                           "WHERE Curve.id = :curveId "));
    if (ok) {
        query.bindValue(QStringLiteral(":curveId"), QVariant(curveId.value()));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        pdmdbQuerySetError(error, QCoreApplication::translate("PdmDbQuery",
                                                              "Erro carregando curva:\n%1")
                                      .arg(pdmdbErrorText(query)));
        return false;
    }
    if (!query.next())
        return false;
    const PdmId groupId(query.value(0).toUInt());
    // A group without a well has NULL in idWell, which toUInt reads as 0 and the test below takes
    // as a null id.
    const PdmId wellId(query.value(1).toUInt());
    PdmSharedCurveGroup group;
    if (wellId.isNull()) {
        // A group of the project itself: found among the project's groups.
        const QList<PdmCurveGroupHandle> groups = project->curveGroups();
        if (!pdmdbQueryLoad(groups, groupId, group, error))
            return false;
    } else {
        const QList<PdmWellHandle> wells = project->wells();
        PdmSharedWell well;
        // The well has to be loaded before its groups can be searched, as their handles are
        // reached through it.
        if (!pdmdbQueryLoad(wells, wellId, well, error))
            return false;
        const QList<PdmCurveGroupHandle> groups = well->curveGroups();
        if (!pdmdbQueryLoad(groups, groupId, group, error))
            return false;
    }
    const PdmSharedCurve curve = group->curveById(curveId);
    // The row reflects the last save, so the group in memory may no longer hold the curve: no
    // match, and no error text.
    if (!curve)
        return false;
    results.append(QVariant::fromValue(curve));
    return true;
}
