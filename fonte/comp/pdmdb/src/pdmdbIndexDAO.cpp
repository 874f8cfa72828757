/*
 * Stores, loads and removes indexes that are spread over several tables: IndexBase for the common
 * fields, NumericIndex or IntervalIndex for what the kind adds, CurveIndexData for the links to
 * data objects, and a table of attributes. Writing goes from the base row to the links, the kind's
 * row and the attributes. Loading reads the base row, lets its type column choose the class to
 * build, and hands the object to pdmdbFinishLoad to be registered. Meanwhile a PdmDbLoadRecord
 * collects the ids the data manager announces, so that a failed load can be taken out again.
 */
#include "pdmdbIndexDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbDataDAO.h"
#include "pdmdbDataLinks.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"
#include "unit.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <functional>
#include <memory>

// ---------------------------------------------------------------------------------------------
// PdmDbLoadRecord

PdmDbLoadRecord::PdmDbLoadRecord(PdmDataManager *dataManager) : m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("PdmDbLoadRecord::PdmDbLoadRecord");
    // From here until the record is destroyed, ids are collected in the order in which objects are
    // registered, which rollback relies on. With a null manager nothing is connected and rollback
    // returns at once.
    if (m_dataManager)
        m_connection = QObject::connect(m_dataManager, &PdmDataManager::objectAdded,
                                        [this](PdmId id) {
                                            // Objects added while processEvents runs the event
                                            // loop come from other work, not from this load, so
                                            // they are left out.
                                            if (!m_paused)
                                                m_ids.append(id);
                                        });
}

PdmDbLoadRecord::~PdmDbLoadRecord()
{
    CALL_STACK_SCOPE("PdmDbLoadRecord::~PdmDbLoadRecord");
    // The connected lambda holds this. Without the disconnect, the next objectAdded after the load
    // would write into a destroyed record.
    QObject::disconnect(m_connection);
}

// Lets pending events run in the middle of a load without recording what they register; otherwise
// a later rollback would also remove objects that other code had added.
void PdmDbLoadRecord::processEvents()
{
    CALL_STACK_SCOPE("PdmDbLoadRecord::processEvents");
    // The earlier value is put back rather than false, so a nested call does not end the pause of
    // the outer one.
    const bool wasPaused = m_paused;
    m_paused = true;
    PdmDbProcessEvents();
    m_paused = wasPaused;
}

// Takes the recorded objects out of the manager's map, newest first: ids recorded as 12, 13, 14 go
// as 14, 13, 12, so an object leaves before those that were registered ahead of it. The list is
// emptied at the end, which makes a second call do nothing.
void PdmDbLoadRecord::rollback()
{
    CALL_STACK_SCOPE("PdmDbLoadRecord::rollback");
    if (!m_dataManager)
        return;
    // The manager counts as loading during the removals. The former state is restored afterwards
    // because a rollback can happen inside a larger load that has already set it.
    const bool wasLoading = m_dataManager->isLoading();
    m_dataManager->setLoading(true);
    for (qsizetype i = m_ids.size() - 1; i >= 0; --i)
        m_dataManager->removeObjectFromMap(m_ids.at(i));
    m_dataManager->setLoading(wasLoading);
    m_ids.clear();
}

// ---------------------------------------------------------------------------------------------
// PdmDbIndexDAO

namespace {

// Insert, update and load all take the attribute table's name from here, so that attributes are
// read from the table they were written to.
const QString &pdmdbIndexDAOTable()
{
    CALL_STACK_SCOPE("pdmdbIndexDAOTable");
    static const QString table = QStringLiteral("IndexObjectAttribute");
    return table;
}

QString pdmdbIndexDAOTr(const char *text)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOTr");
    return QCoreApplication::translate("PdmDbIndexDAO", text);
}

// A NOT NULL text column: a null text would go as NULL.
QVariant pdmdbIndexDAOText(const QString &text)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOText");
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Gives a null id when the index has no group; callers pass the result on to pdmdbOptionalId
// rather than pdmdbId for that reason.
PdmId pdmdbIndexDAOGroupId(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOGroupId");
    const PdmSharedCurveGroup group = index->group();
    return group ? group->id() : PdmId();
}

// The ids of the index's data objects, begin before end.
QList<PdmId> pdmdbIndexDAODataIds(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("pdmdbIndexDAODataIds");
    QList<PdmId> ids;
    // An index that is neither numeric nor interval gives an empty list, and with it the link
    // functions write no rows. Only the handles' ids are asked for, not the data objects.
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index)) {
        ids << numeric->dataHandle().id();
    } else if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index)) {
        ids << interval->topsHandle().id() << interval->basesHandle().id();
    }
    return ids;
}

QString pdmdbIndexDAOUnknownKind(qint32 kind, PdmId id)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOUnknownKind");
    return QCoreApplication::translate("PdmDbIndexDAO", "Tipo de índice desconhecido (%1) no índice (Id = %2).")
        .arg(kind)
        .arg(id.value());
}

// Serves both the INSERT and the UPDATE of IndexBase. Values are bound by name, so the two
// statements may order them differently, and :id is a new value in one and the WHERE key in the
// other. A column added to the table needs its placeholder in both statements and a bindValue
// here.
bool pdmdbIndexDAOWriteBase(QSqlDatabase &connection, const PdmSharedIndex &index,
                            const QString &sql, const char *message, QString &error)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOWriteBase");
    return pdmdbExecKept(
        connection, sql,
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(index->id()));
            // Only the name goes through pdmdbIndexDAOText; the description is bound as it stands.
            query.bindValue(QStringLiteral(":name"), pdmdbIndexDAOText(index->name()));
            query.bindValue(QStringLiteral(":description"), QVariant(index->description()));
            query.bindValue(QStringLiteral(":type"), QVariant(int(index->kind())));
            // A NaN in either limit ends up as NULL in its column; load turns it back through
            // pdmdbIndexDAOLimit.
            query.bindValue(QStringLiteral(":firstValue"), QVariant(index->firstValue()));
            query.bindValue(QStringLiteral(":lastValue"), QVariant(index->lastValue()));
            query.bindValue(QStringLiteral(":numValues"), QVariant(index->numValues()));
            query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(index->origin().id()));
            const PdmSharedSemantic semantic = index->semantic();
            query.bindValue(QStringLiteral(":idSemantic"),
                            pdmdbOptionalId(semantic ? semantic->id() : PdmId()));
        },
        pdmdbIndexDAOTr(message), error);
}

// The index's link rows.
const PdmDbLinkOwner &pdmdbIndexDAOLinks()
{
    CALL_STACK_SCOPE("pdmdbIndexDAOLinks");
    // Filled by position, so the order must follow the fields of PdmDbLinkOwner; the lone true is
    // keptInsert. The key must appear under the same name in both statements. The messages are
    // only marked here and translated when an error is reported, so this static does not fix them
    // to the language of the first call.
    static const PdmDbLinkOwner owner{
        "PdmDbIndexDAO",
        QStringLiteral(":idIndex"),
        QStringLiteral("INSERT INTO CurveIndexData (idData, idIndex, idCurveGroup) VALUES (:idData, :idIndex, "
                       ":idCurveGroup)"),
        QStringLiteral("SELECT idData FROM CurveIndexData WHERE idIndex = :idIndex"),
        true,
        QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro inserindo associação índice x data:\n%1"),
        QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro carregando associação índice x data:\n%1"),
        QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro removendo associação índice x data:\n%1")};
    return owner;
}

// NULL is what a NaN limit was stored as.
double pdmdbIndexDAOLimit(const QVariant &value)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOLimit");
    return value.isNull() ? std::numeric_limits<double>::quiet_NaN() : value.toDouble();
}

// The eager data load, once the index is registered. False with the data DAO's message.
bool pdmdbIndexDAOLoadData(QSqlDatabase &connection, PdmDb *db, const PdmSharedIndex &index,
                           QString &error)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOLoadData");
    if (const PdmSharedNumericIndex numeric = pdmCast<PdmNumericIndex>(index)) {
        // The handle so far was built from the stored id and the bridge; once the data is loaded
        // it is replaced by one made from the object itself.
        const PdmSharedNumericData data = PdmDbNumericDataDAO::load(
            connection, db, false, numeric->dataHandle().id(), error);
        if (!data)
            return false;
        numeric->setData(PdmNumericDataHandle(data));
    } else if (const PdmSharedIntervalIndex interval = pdmCast<PdmIntervalIndex>(index)) {
        const PdmSharedNumericData tops = PdmDbNumericDataDAO::load(
            connection, db, false, interval->topsHandle().id(), error);
        if (!tops)
            return false;
        // Both ends are loaded before setData is called, so a failure on the bases leaves the
        // index with its two original handles. pdmdbFinishLoad then rolls back what was registered
        // on the way.
        const PdmSharedNumericData bases = PdmDbNumericDataDAO::load(
            connection, db, false, interval->basesHandle().id(), error);
        if (!bases)
            return false;
        interval->setData(PdmNumericDataHandle(tops), PdmNumericDataHandle(bases));
    }
    // An index without data objects has nothing to load and counts as a success.
    return true;
}

// The values of a numeric index's row (insert and update).
std::function<void(QSqlQuery &)> pdmdbIndexDAONumericRow(const PdmSharedNumericIndex &index)
{
    CALL_STACK_SCOPE("pdmdbIndexDAONumericRow");
    // The index is captured by value: the shared pointer keeps it alive for as long as the
    // function object exists, even after this function has returned. Values are read when the
    // binder runs, not when it is made.
    return [index](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":idIndex"), pdmdbId(index->id()));
        query.bindValue(QStringLiteral(":idData"), pdmdbId(index->dataHandle().id()));
        query.bindValue(QStringLiteral(":spacing"), QVariant(index->spacing()));
        // The unit is stored as its symbol, and loadNumericAux builds the Unit again from that
        // text.
        query.bindValue(QStringLiteral(":unit"), QVariant(index->unit().symbol()));
    };
}

// The values of an interval index's row (insert and update).
std::function<void(QSqlQuery &)> pdmdbIndexDAOIntervalRow(const PdmSharedIntervalIndex &index)
{
    CALL_STACK_SCOPE("pdmdbIndexDAOIntervalRow");
    return [index](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":idIndex"), pdmdbId(index->id()));
        // Tops go to idDataBegin and bases to idDataEnd. loadIntervalAux reads them back in the
        // same order, so a change here must be made there too.
        query.bindValue(QStringLiteral(":idDataBegin"), pdmdbId(index->topsHandle().id()));
        query.bindValue(QStringLiteral(":idDataEnd"), pdmdbId(index->basesHandle().id()));
        query.bindValue(QStringLiteral(":unit"), QVariant(index->unit().symbol()));
    };
}

} // namespace

// Writes the IndexBase row first, then the links, the kind's row and the attributes, and stops at
// the first step that fails. Rows written by the steps before it are not undone here.
bool PdmDbIndexDAO::insert(QSqlDatabase &connection, const PdmSharedIndex &index, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::insert");
    PdmDbProcessEvents();
    if (!pdmdbIndexDAOWriteBase(
            connection, index,
            QStringLiteral("INSERT INTO IndexBase (id, name, description, type, firstValue, "
                           "lastValue, numValues, idOrigin, idSemantic) VALUES (:id, :name, "
                           ":description, :type, :firstValue, :lastValue, :numValues, "
                           ":idOrigin, :idSemantic)"),
            QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro inserindo índice (dados gerais):\n%1"),
            error))
        return false;
    // Comes before the kind's row for the same reason as in pdmdbUpdateDataLinks: the kind's row
    // names data objects that must be linked by then.
    if (!insertIndexDataLink(connection, index, error))
        return false;
    switch (index->kind()) {
    case PdmIndex::NumericKind:
        if (!insertNumericIndex(connection, pdmCast<PdmNumericIndex>(index), error))
            return false;
        break;
    case PdmIndex::IntervalKind:
        if (!insertIntervalIndex(connection, pdmCast<PdmIntervalIndex>(index), error))
            return false;
        break;
    // A sequential index has no row of its own; its name, limits and number of values in IndexBase
    // are enough for load to build it again.
    default:
        break;
    }
    return PdmDbObjectAttributesDAO::insert(connection, index, pdmdbIndexDAOTable(), error);
}

// The base row and the kind's row are rewritten on each call, whatever has changed. The group of
// the existing links and the attributes are written only when the index's state bits mark them as
// changed.
bool PdmDbIndexDAO::update(QSqlDatabase &connection, const PdmSharedIndex &index, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbIndexDAOWriteBase(
            connection, index,
            QStringLiteral("UPDATE IndexBase SET name = :name, description = :description, "
                           "type = :type, firstValue = :firstValue, lastValue = :lastValue, "
                           "numValues = :numValues, idOrigin = :idOrigin, idSemantic = "
                           ":idSemantic WHERE id = :id"),
            QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro atualizando índice (dados gerais):\n%1"),
            error))
        return false;
    // Moves the link rows already stored to the current group. Links added further down need no
    // such step, as pdmdbUpdateDataLinks inserts them with the current group id.
    if ((index->state() & PdmIndex::GroupBit) && !updateIndexDataLink(connection, index, error))
        return false;

    // Run by pdmdbUpdateDataLinks between inserting the new links and deleting the stale ones. For
    // example, when a numeric index goes from data 8 to data 9, the link for 9 is inserted, this
    // points the row at 9, and only then is the link for 8 deleted. A kind without a row of its
    // own returns true, so the update goes on.
    const auto updateKindRow = [&] {
        switch (index->kind()) {
        case PdmIndex::NumericKind:
            return updateNumericIndex(connection, pdmCast<PdmNumericIndex>(index), error);
        case PdmIndex::IntervalKind:
            return updateIntervalIndex(connection, pdmCast<PdmIntervalIndex>(index), error);
        default:
            return true;
        }
    };
    if (!pdmdbUpdateDataLinks(connection, pdmdbIndexDAOLinks(), index->id(), pdmdbIndexDAOGroupId(index),
                              pdmdbIndexDAODataIds(index), updateKindRow, error))
        return false;

    if (index->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, index, pdmdbIndexDAOTable(), error);
    return true;
}

// Needs only the id, so an index can be removed without being loaded. The one statement run here
// names IndexBase alone.
bool PdmDbIndexDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM IndexBase WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        QCoreApplication::translate("PdmDbIndexDAO", "Erro removendo índice:\n%1"), error);
}

// Returns null with the message in error when the row is absent, its kind is unknown or a later
// step fails. With lazyData the index comes back with handles that know only the ids of their
// data; otherwise pdmdbFinishLoad also loads the values.
PdmSharedIndex PdmDbIndexDAO::load(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                   bool lazyData, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::load");
    PdmDbProcessEvents();
    PdmDataManager *dataManager = db->dataManager();
    // Created after the events above have run, so what they registered is not recorded, and before
    // this load registers anything, so that a rollback covers all of it.
    PdmDbLoadRecord record(dataManager);

    QString name;
    QString description;
    qint32 kind = 0;
    double firstValue = 0.0;
    double lastValue = 0.0;
    int numValues = 0;
    PdmId idOrigin;
    PdmId idSemantic;
    {
        // The block ends the use of this kept query before the kind's row, the attributes and the
        // data are read. The columns are therefore copied into locals instead of being read from
        // the query later.
        PdmDbKeptQuery kept(connection, QStringLiteral("SELECT name, description, type, firstValue, lastValue, "
                                                       "numValues, idOrigin, idSemantic FROM IndexBase WHERE id = :id"));
        QSqlQuery &query = kept.query();
        if (!pdmdbReadKeyedRow(kept, QStringLiteral(":id"), id, "PdmDbIndexDAO",
                               QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro carregando dados gerais do índice:\n%1"),
                               QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Índice não encontrado (Id = %1)."), error))
            return PdmSharedIndex();
        name = query.value(0).toString();
        description = query.value(1).toString();
        kind = qint32(query.value(2).toUInt());
        firstValue = pdmdbIndexDAOLimit(query.value(3));
        lastValue = pdmdbIndexDAOLimit(query.value(4));
        numValues = query.value(5).toInt();
        // A NULL column reads as 0, which makes a null id; pdmdbFinishLoad skips the semantic in
        // that case.
        idOrigin = PdmId(query.value(6).toUInt());
        idSemantic = PdmId(query.value(7).toUInt());
    }

    // Owns the object until pdmdbFinishLoad releases it to the data manager, so a return before
    // that point frees it.
    std::unique_ptr<PdmIndex> index;
    switch (kind) {
    case PdmIndex::NumericKind:
        index.reset(loadNumericAux(connection, db, name, id, error));
        break;
    case PdmIndex::SequentialKind:
        index.reset(new PdmSequentialIndex(name, id));
        break;
    case PdmIndex::IntervalKind:
        index.reset(loadIntervalAux(connection, db, name, id, error));
        break;
    default:
        // The type comes from the database and may be a number this switch does not know; the load
        // then ends with that number and the id in the message.
        error = pdmdbIndexDAOUnknownKind(kind, id);
        return PdmSharedIndex();
    }
    // The auxiliary loaders have already set error when they return null.
    if (!index)
        return PdmSharedIndex();

    // The limits and the count come from the base row, so they are known even when the values are
    // not loaded. They are set before pdmdbFinishLoad, which resets the object's state with
    // maskState(0), so that setting them does not leave the index marked as changed.
    index->setLimits(firstValue, lastValue, numValues);
    return pdmdbFinishLoad<PdmIndex>(connection, db, lazy, lazyData, std::move(index), description, idSemantic,
                                     idOrigin, pdmdbIndexDAOTable(), record, pdmdbIndexDAOLoadData, error);
}

// The index must not be null, as the binder reads through it; insert calls this only for
// NumericKind, after casting to that class.
bool PdmDbIndexDAO::insertNumericIndex(QSqlDatabase &connection,
                                       const PdmSharedNumericIndex &index, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::insertNumericIndex");
    return pdmdbExecKept(
        connection,
        QStringLiteral("INSERT INTO NumericIndex (idIndex, idData, spacing, unit) VALUES "
                       "(:idIndex, :idData, :spacing, :unit)"),
        pdmdbIndexDAONumericRow(index),
        QCoreApplication::translate("PdmDbIndexDAO", "Erro inserindo índice numérico:\n%1"), error);
}

// Uses the same binder as the insert: :idIndex, a stored value there, is here the key that picks
// the row.
bool PdmDbIndexDAO::updateNumericIndex(QSqlDatabase &connection,
                                       const PdmSharedNumericIndex &index, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::updateNumericIndex");
    return pdmdbExec(
        connection,
        QStringLiteral("UPDATE NumericIndex SET idData = :idData, spacing = :spacing, unit = :unit "
                       "WHERE idIndex = :idIndex"),
        pdmdbIndexDAONumericRow(index),
        QCoreApplication::translate("PdmDbIndexDAO", "Erro atualizando índice numérico:\n%1"),
        error);
}

// Stores the ids of both data objects in one row, so both links must have been written by then;
// insertIndexDataLink does that earlier in insert.
bool PdmDbIndexDAO::insertIntervalIndex(QSqlDatabase &connection,
                                        const PdmSharedIntervalIndex &index, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::insertIntervalIndex");
    return pdmdbExecKept(
        connection,
        QStringLiteral("INSERT INTO IntervalIndex (idIndex, idDataBegin, idDataEnd, unit) VALUES "
                       "(:idIndex, :idDataBegin, :idDataEnd, :unit)"),
        pdmdbIndexDAOIntervalRow(index),
        QCoreApplication::translate("PdmDbIndexDAO", "Erro inserindo índice intervalado:\n%1"),
        error);
}

// Rewrites both data ids together, even if only one end changed. It runs as the callback of
// pdmdbUpdateDataLinks, while the links of the former data objects are still there.
bool PdmDbIndexDAO::updateIntervalIndex(QSqlDatabase &connection,
                                        const PdmSharedIntervalIndex &index, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::updateIntervalIndex");
    return pdmdbExec(
        connection,
        QStringLiteral("UPDATE IntervalIndex SET idDataBegin = :idDataBegin, idDataEnd = "
                       ":idDataEnd, unit = :unit WHERE idIndex = :idIndex"),
        pdmdbIndexDAOIntervalRow(index),
        QCoreApplication::translate("PdmDbIndexDAO", "Erro atualizando índice intervalado:\n%1"),
        error);
}

// The number of rows follows from the kind: one for a numeric index, two for an interval index,
// none for a sequential one. An interval index 30 with tops 21 and bases 22 in group 5 gives (21,
// 30, 5) and (22, 30, 5).
bool PdmDbIndexDAO::insertIndexDataLink(QSqlDatabase &connection, const PdmSharedIndex &index,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::insertIndexDataLink");
    return pdmdbInsertDataLinks(connection, pdmdbIndexDAOLinks(), index->id(), pdmdbIndexDAOGroupId(index),
                                pdmdbIndexDAODataIds(index), error);
}

// One statement covers all the links of the index, so the two rows of an interval index cannot end
// up in different groups.
bool PdmDbIndexDAO::updateIndexDataLink(QSqlDatabase &connection, const PdmSharedIndex &index,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::updateIndexDataLink");
    return pdmdbExec(
        connection,
        QStringLiteral(
            "UPDATE CurveIndexData SET idCurveGroup = :idCurveGroup WHERE idIndex = :idIndex"),
        [&](QSqlQuery &query) {
            // An index taken out of its group passes a null id here.
            query.bindValue(QStringLiteral(":idCurveGroup"),
                            pdmdbOptionalId(pdmdbIndexDAOGroupId(index)));
            query.bindValue(QStringLiteral(":idIndex"), pdmdbId(index->id()));
        },
        QCoreApplication::translate(
            "PdmDbIndexDAO",
            "Erro atualizando grupo do índice na tabela de associação índice x data:\n%1"),
        error);
}

// Returns a new object that the caller must own; load puts it straight into its unique_ptr. Null
// means that error is set.
PdmNumericIndex *PdmDbIndexDAO::loadNumericAux(QSqlDatabase &connection, PdmDb *db,
                                               const QString &name, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::loadNumericAux");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT idData, spacing, unit FROM NumericIndex WHERE idIndex = :idIndex"));
    QSqlQuery &query = kept.query();
    if (!pdmdbReadKeyedRow(kept, QStringLiteral(":idIndex"), id, "PdmDbIndexDAO",
                           QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro carregando dados de índice numérico:\n%1"),
                           QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Índice numérico não encontrado (Id = %1)."), error))
        return nullptr;
    const PdmId idData(query.value(0).toUInt());
    // A NULL idData reads as 0 and so as a null id. The check comes before the object is created,
    // so there is nothing to free on this return.
    if (idData.isNull()) {
        error = QCoreApplication::translate("PdmDbIndexDAO", "Índice numérico não possui objeto com dados.");
        return nullptr;
    }
    auto *index = new PdmNumericIndex(name, id);
    index->setSpacing(query.value(1).toDouble());
    index->setUnit(Unit(query.value(2).toString()));
    // The handle gets the id and the database's bridge, not a data object, so no values are read
    // here. pdmdbIndexDAOLoadData later takes the id from this handle.
    index->setData(PdmNumericDataHandle(idData, db->numericDataBridge()));
    return index;
}

// The interval counterpart of loadNumericAux, with the same ownership: the caller takes over the
// new object.
PdmIntervalIndex *PdmDbIndexDAO::loadIntervalAux(QSqlDatabase &connection, PdmDb *db,
                                                 const QString &name, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbIndexDAO::loadIntervalAux");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT idDataBegin, idDataEnd, unit FROM IntervalIndex WHERE "
                                                   "idIndex = :idIndex"));
    QSqlQuery &query = kept.query();
    if (!pdmdbReadKeyedRow(kept, QStringLiteral(":idIndex"), id, "PdmDbIndexDAO",
                           QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Erro carregando dados de índice intervalado:\n%1"),
                           QT_TRANSLATE_NOOP("PdmDbIndexDAO", "Índice intervalado não encontrado (Id = %1)."), error))
        return nullptr;
    const PdmId idBegin(query.value(0).toUInt());
    const PdmId idEnd(query.value(1).toUInt());
    // Both ends are required: a row with 21 and NULL gives the ids 21 and 0 and is refused, as an
    // interval needs tops as well as bases.
    if (idBegin.isNull() || idEnd.isNull()) {
        error = QCoreApplication::translate("PdmDbIndexDAO", "Índice intervalado não possui objeto com dados.");
        return nullptr;
    }
    auto *index = new PdmIntervalIndex(name, id);
    index->setUnit(Unit(query.value(2).toString()));
    // The order matters: setData takes the tops first and the bases second, matching idDataBegin
    // and idDataEnd in the SELECT.
    index->setData(PdmNumericDataHandle(idBegin, db->numericDataBridge()),
                   PdmNumericDataHandle(idEnd, db->numericDataBridge()));
    return index;
}
