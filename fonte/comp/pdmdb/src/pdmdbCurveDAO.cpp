/*
 * Keeps curves in SQL tables and rebuilds them from there. A curve is spread over a Curve row with
 * the common fields, one or more rows in a table for its kind, CurveIndexData rows that link it to
 * its data objects, and its attributes, which go through PdmDbObjectAttributesDAO. insert and
 * update both write the common row first and the attributes last, and stop at the first failure.
 * loadList selects a group's rows and passes each to loadAux, which picks a loader by type and
 * leaves the remaining steps to pdmdbFinishLoad. Failures come back as false or a null pointer,
 * with the message in error.
 */
#include "pdmdbCurveDAO.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbDataDAO.h"
#include "pdmdbDataLinks.h"
#include "pdmdbIndexDAO.h"
#include "pdmdbKeptQuery.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"
#include "unit.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QSet>
#include <QSqlError>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace {

// insert, update and loadAux all take the attribute table's name from here, so the three cannot
// come to disagree on it.
const QString &pdmdbCurveDAOTable()
{
    CALL_STACK_SCOPE("pdmdbCurveDAOTable");
    static const QString table = QStringLiteral("CurveObjectAttribute");
    return table;
}

// The text arrives untranslated, so that callers can mark the literal with QT_TRANSLATE_NOOP and
// have it translated at run time. The context here must equal the one used in the marks, or
// translate finds no match and gives back the source text.
QString pdmdbCurveDAOTr(const char *text)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOTr");
    return QCoreApplication::translate("PdmDbCurveDAO", text);
}

// The NA flag has no column of its own: a NULL naValue stands for "no NA", and the loaders turn it
// back into a flag with isNull. With hasNa true and -1.5 the column gets -1.5; with hasNa false it
// gets NULL, whatever number the curve still holds.
QVariant pdmdbCurveDAONaNumber(bool hasNa, double naValue)
{
    CALL_STACK_SCOPE("pdmdbCurveDAONaNumber");
    // The null variant keeps the type double, so the bound value is a typed NULL rather than an
    // untyped one.
    return hasNa ? QVariant(naValue) : QVariant(QMetaType::fromType<double>());
}

// A flagged NA text that is null would go as NULL and read back as no NA at all.
QVariant pdmdbCurveDAONaText(bool hasNa, const QString &naValue)
{
    CALL_STACK_SCOPE("pdmdbCurveDAONaText");
    // Without the flag the text itself is dropped, and the NULL written here is what loadTextAux
    // reads back as "no NA".
    if (!hasNa)
        return QVariant(QMetaType::fromType<QString>());
    return naValue.isNull() ? QVariant(QStringLiteral("")) : QVariant(naValue);
}

// The ids of the curve's data objects, in dimension order; none for a scripted curve.
QList<PdmId> pdmdbCurveDAODataIds(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("pdmdbCurveDAODataIds");
    QList<PdmId> ids;
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve)) {
        ids << numeric->dataHandle().id();
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve)) {
        ids << text->dataHandle().id();
    } else if (const PdmSharedMultipleNumericCurve multiple =
                   pdmCast<PdmMultipleNumericCurve>(curve)) {
        // One id for each dimension, with no removal of duplicates: two dimensions on the same
        // data object give its id twice.
        for (int d = 0; d < multiple->dimensions(); ++d)
            ids << multiple->dataHandle(d).id();
    }
    return ids;
}

// Serves both directions: pdmdbCurveDAOWriteKind passes the type the curve reports, and loadAux
// the type read from the Curve row.
QString pdmdbCurveDAOUnknownKind(int type, PdmId id)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOUnknownKind");
    return QCoreApplication::translate("PdmDbCurveDAO", "Tipo de curva desconhecido (%1) na curva (Id = %2).")
        .arg(type)
        .arg(id.value());
}

// One binder serves the INSERT and the UPDATE of the Curve row, because both statements name the
// same seven placeholders. A new column therefore has to be added to both SQL texts and to the
// lambda. The message must be a literal marked for the PdmDbCurveDAO context, since it is
// translated only here.
bool pdmdbCurveDAOWriteBase(QSqlDatabase &connection, const PdmSharedCurve &curve, PdmId groupId,
                            const QString &sql, const char *message, QString &error)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOWriteBase");
    return pdmdbExecKept(
        connection, sql,
        [&](QSqlQuery &query) {
            const QString name = curve->name();
            const PdmSharedSemantic semantic = curve->semantic();
            query.bindValue(QStringLiteral(":id"), pdmdbId(curve->id()));
            // A null name is replaced by a non-null text before it is bound, whereas the
            // description is bound just as the curve gives it.
            query.bindValue(QStringLiteral(":name"),
                            name.isNull() ? QVariant(QStringLiteral("")) : QVariant(name));
            query.bindValue(QStringLiteral(":description"), QVariant(curve->description()));
            query.bindValue(QStringLiteral(":type"), QVariant(curve->type()));
            query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(curve->origin().id()));
            // A curve may have no semantic, and then a default PdmId is passed on. Origin,
            // semantic and group go through pdmdbOptionalId because they may be absent; the
            // curve's own id is required and goes through pdmdbId.
            query.bindValue(QStringLiteral(":idSemantic"),
                            pdmdbOptionalId(semantic ? semantic->id() : PdmId()));
            query.bindValue(QStringLiteral(":idCurveGroup"), pdmdbOptionalId(groupId));
        },
        pdmdbCurveDAOTr(message), error);
}

// The curve's link rows.
const PdmDbLinkOwner &pdmdbCurveDAOLinks()
{
    CALL_STACK_SCOPE("pdmdbCurveDAOLinks");
    // The initializers are positional, so their order must follow the fields of PdmDbLinkOwner.
    // Each link row also carries the curve's group id, which is why a curve that changes group
    // needs updateCurveDataLink as well as its Curve row. The messages are only marked for
    // translation here, as the object is static and is built once, on the first call.
    static const PdmDbLinkOwner owner{
        "PdmDbCurveDAO",
        QStringLiteral(":idCurve"),
        QStringLiteral("INSERT INTO CurveIndexData (idData, idCurve, idCurveGroup) VALUES (:idData, :idCurve, "
                       ":idCurveGroup)"),
        QStringLiteral("SELECT idData FROM CurveIndexData WHERE idCurve = :idCurve"),
        true,
        QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro inserindo associação curva x data:\n%1"),
        QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro carregando associação curva x data:\n%1"),
        QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro removendo associação curva x data:\n%1")};
    return owner;
}

// The multiple curve's dimensions as batch lists; insert adds the curve id list.
void pdmdbCurveDAOBindDimensions(QSqlQuery &query, const PdmSharedMultipleNumericCurve &curve,
                                 const QList<int> &dimensions, bool insert)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOBindDimensions");
    QVariantList idData;
    QVariantList idCurve;
    QVariantList naValue;
    QVariantList unit;
    QVariantList dimName;
    // The lists run in parallel: entry i of each one belongs to the same row, so every pass must
    // append to all five. For dimensions {0, 2} each list gets two entries, the second taken from
    // dimension 2.
    for (const int d : dimensions) {
        idData << pdmdbId(curve->dataHandle(d).id());
        idCurve << pdmdbId(curve->id());
        naValue << pdmdbCurveDAONaNumber(curve->hasNa(d), curve->naValue(d));
        unit << QVariant(curve->unit(d).symbol());
        dimName << QVariant(curve->dimName(d));
    }
    query.bindValue(QStringLiteral(":idData"), idData);
    // The UPDATE in updateMultipleCurve has no :idCurve placeholder, so the list is bound for the
    // INSERT alone.
    if (insert)
        query.bindValue(QStringLiteral(":idCurve"), idCurve);
    query.bindValue(QStringLiteral(":naValue"), naValue);
    query.bindValue(QStringLiteral(":unit"), unit);
    query.bindValue(QStringLiteral(":dimName"), dimName);
}

bool pdmdbCurveDAOInsertDimensions(QSqlDatabase &connection,
                                   const PdmSharedMultipleNumericCurve &curve,
                                   const QList<int> &dimensions, QString &error)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOInsertDimensions");
    // Having nothing to insert counts as success. updateMultipleCurve relies on this, as it calls
    // here even when no dimension was added.
    if (dimensions.isEmpty())
        return true;
    QSqlQuery query(connection);
    bool ok = query.prepare(QStringLiteral(
        "INSERT INTO MultipleCurve (idData, idCurve, naValue, unit, dimName) VALUES (:idData, "
        ":idCurve, :naValue, :unit, :dimName)"));
    if (ok) {
        pdmdbCurveDAOBindDimensions(query, curve, dimensions, true);
        ok = pdmdbRunBatch(query);
    }
    // Reached both when prepare failed and when the batch failed; in either case the same query
    // object holds the error text.
    if (!ok) {
        error = QCoreApplication::translate("PdmDbCurveDAO", "Erro inserindo curva múltipla:\n%1").arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// The eager data load, once the curve is registered. False with the data DAO's message.
bool pdmdbCurveDAOLoadData(QSqlDatabase &connection, PdmDb *db, const PdmSharedCurve &curve,
                           QString &error)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOLoadData");
    // Before this call the handles carry the ids that the kind loaders put there; each is replaced
    // by a handle that holds the loaded data. A scripted curve matches none of the three casts and
    // falls through to true, as it has no data object to load.
    if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve)) {
        const PdmSharedNumericData data = PdmDbNumericDataDAO::load(
            connection, db, false, numeric->dataHandle().id(), error);
        if (!data)
            return false;
        numeric->setData(PdmNumericDataHandle(data));
    } else if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve)) {
        const PdmSharedTextData data =
            PdmDbTextDataDAO::load(connection, db, false, text->dataHandle().id(), error);
        if (!data)
            return false;
        text->setData(PdmTextDataHandle(data));
    } else if (const PdmSharedMultipleNumericCurve multiple =
                   pdmCast<PdmMultipleNumericCurve>(curve)) {
        // All dimensions are loaded before any handle is replaced. If dimension 1 of 3 fails, the
        // function returns with dimension 0 still on its old handle, so the curve is never left
        // half filled.
        QList<PdmSharedNumericData> loaded;
        for (int d = 0; d < multiple->dimensions(); ++d) {
            const PdmSharedNumericData data = PdmDbNumericDataDAO::load(
                connection, db, false, multiple->dataHandle(d).id(), error);
            if (!data)
                return false;
            loaded << data;
        }
        for (int d = 0; d < multiple->dimensions(); ++d)
            multiple->setData(d, PdmNumericDataHandle(loaded.at(d)));
    }
    return true;
}

// The values of a numeric curve's row (insert and update).
std::function<void(QSqlQuery &)> pdmdbCurveDAONumericRow(const PdmSharedNumericCurve &curve)
{
    CALL_STACK_SCOPE("pdmdbCurveDAONumericRow");
    // The lambda captures the shared pointer by value, so the curve stays alive for as long as the
    // returned function does. insertNumericCurve and updateNumericCurve both use it, so their SQL
    // must keep exactly these four placeholder names.
    return [curve](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":idCurve"), pdmdbId(curve->id()));
        query.bindValue(QStringLiteral(":idData"), pdmdbId(curve->dataHandle().id()));
        query.bindValue(QStringLiteral(":naValue"),
                        pdmdbCurveDAONaNumber(curve->hasNa(), curve->naValue()));
        query.bindValue(QStringLiteral(":unit"), QVariant(curve->unit().symbol()));
    };
}

// The values of a text curve's row (insert and update).
std::function<void(QSqlQuery &)> pdmdbCurveDAOTextRow(const PdmSharedTextCurve &curve)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOTextRow");
    // Bound by both insertTextCurve and updateTextCurve. Unlike the numeric row it has no unit,
    // and its NA value is a text.
    return [curve](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":idCurve"), pdmdbId(curve->id()));
        query.bindValue(QStringLiteral(":idData"), pdmdbId(curve->dataHandle().id()));
        query.bindValue(QStringLiteral(":naValue"),
                        pdmdbCurveDAONaText(curve->hasNa(), curve->naValue()));
    };
}

// The values of a scripted curve's row (insert and update).
std::function<void(QSqlQuery &)>
pdmdbCurveDAOScriptedRow(const PdmSharedScriptedNumericCurve &curve)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOScriptedRow");
    // There is no :idData here: a scripted curve stores its script in place of a data object, and
    // pdmdbCurveDAODataIds gives no ids for it either.
    return [curve](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":idCurve"), pdmdbId(curve->id()));
        query.bindValue(QStringLiteral(":naValue"),
                        pdmdbCurveDAONaNumber(curve->hasNa(), curve->naValue()));
        query.bindValue(QStringLiteral(":unit"), QVariant(curve->unit().symbol()));
        query.bindValue(QStringLiteral(":script"), QVariant(curve->script()));
    };
}

// The kind's rows, written anew or rewritten.
bool pdmdbCurveDAOWriteKind(QSqlDatabase &connection, const PdmSharedCurve &curve, bool insert, QString &error)
{
    CALL_STACK_SCOPE("pdmdbCurveDAOWriteKind");
    // The curve's type() selects both the cast and the table, and the cast result is passed on
    // untested, so type() must agree with the curve's real class. A new kind needs a case here and
    // in loadAux, and, if it refers to data objects, a branch in pdmdbCurveDAODataIds and
    // pdmdbCurveDAOLoadData.
    switch (curve->type()) {
    case PdmCurve::NumericCurveType: {
        const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve);
        return insert ? PdmDbCurveDAO::insertNumericCurve(connection, numeric, error)
                      : PdmDbCurveDAO::updateNumericCurve(connection, numeric, error);
    }
    case PdmCurve::TextCurveType: {
        const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve);
        return insert ? PdmDbCurveDAO::insertTextCurve(connection, text, error)
                      : PdmDbCurveDAO::updateTextCurve(connection, text, error);
    }
    case PdmCurve::ScriptedNumericCurveType: {
        const PdmSharedScriptedNumericCurve scripted = pdmCast<PdmScriptedNumericCurve>(curve);
        return insert ? PdmDbCurveDAO::insertScriptedCurve(connection, scripted, error)
                      : PdmDbCurveDAO::updateScriptedCurve(connection, scripted, error);
    }
    case PdmCurve::MultipleNumericCurveType: {
        const PdmSharedMultipleNumericCurve multiple = pdmCast<PdmMultipleNumericCurve>(curve);
        return insert ? PdmDbCurveDAO::insertMultipleCurve(connection, multiple, error)
                      : PdmDbCurveDAO::updateMultipleCurve(connection, multiple, error);
    }
    default:
        // Nothing has been written for the kind at this point, but the caller has already written
        // the common row, so the false result must reach whoever decides the fate of the whole
        // save.
        error = pdmdbCurveDAOUnknownKind(curve->type(), curve->id());
        return false;
    }
}

} // namespace

// Writes the common row, then the data links, the kind's rows and the attributes, returning at the
// first failure with that step's message. Statements that already ran are not undone here, so a
// caller that wants all or nothing has to arrange it around this call.
bool PdmDbCurveDAO::insert(QSqlDatabase &connection, const PdmSharedCurve &curve, PdmId groupId,
                           QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::insert");
    PdmDbProcessEvents();
    // A curve an undo brought back as new with its group (whose row a save deleted) may have
    // left that group before the deletion: its row lives on under another group, and goes
    // (with its links) before the curve is written whole here.
    bool exists = false;
    // The short-circuit gives three outcomes. If the check itself fails, insert stops. If no row
    // has this id, remove is skipped. If a row exists, it is removed first, and only a failed
    // removal stops the insert; otherwise the INSERT below would meet a row that already has the
    // id.
    if (!pdmdbRowExists(connection, QStringLiteral("Curve"), curve->id(), exists,
                        QCoreApplication::translate("PdmDbCurveDAO", "Erro inserindo curva (dados gerais):\n%1"),
                        error)
        || (exists && !remove(connection, curve->id(), error)))
        return false;
    if (!pdmdbCurveDAOWriteBase(
            connection, curve, groupId,
            QStringLiteral("INSERT INTO Curve (id, name, description, type, idOrigin, "
                           "idSemantic, idCurveGroup) VALUES (:id, :name, :description, :type, "
                           ":idOrigin, :idSemantic, :idCurveGroup)"),
            QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro inserindo curva (dados gerais):\n%1"), error))
        return false;
    if (!insertCurveDataLink(connection, curve, groupId, error))
        return false;
    if (!pdmdbCurveDAOWriteKind(connection, curve, true, error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, curve, pdmdbCurveDAOTable(), error);
}

// The common row and the kind's rows are rewritten on each call, while the group on the link rows
// and the attributes are touched only when the matching state bit is set. The bits are read and
// not cleared here.
bool PdmDbCurveDAO::update(QSqlDatabase &connection, const PdmSharedCurve &curve, PdmId groupId,
                           QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbCurveDAOWriteBase(
            connection, curve, groupId,
            QStringLiteral("UPDATE Curve SET name = :name, description = :description, type = "
                           ":type, idOrigin = :idOrigin, idSemantic = :idSemantic, "
                           "idCurveGroup = :idCurveGroup WHERE id = :id"),
            QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro atualizando curva (dados gerais):\n%1"),
            error))
        return false;
    // Link rows repeat the group id, so the existing ones must follow when the curve changes
    // group. With GroupBit unset they are left alone.
    if ((curve->state() & PdmCurve::GroupBit)
        && !updateCurveDataLink(connection, curve, groupId, error))
        return false;

    // The kind's rows are written through a callback rather than before or after this call, so
    // that the write falls at the right point of the link update: a multiple curve must drop its
    // rows for released data before the links to that data are deleted. The lambda reports into
    // the same error string.
    if (!pdmdbUpdateDataLinks(
            connection, pdmdbCurveDAOLinks(), curve->id(), groupId, pdmdbCurveDAODataIds(curve),
            [&] { return pdmdbCurveDAOWriteKind(connection, curve, false, error); }, error))
        return false;

    // Without the bit the stored attributes are taken as current, and the update ends in success.
    if (curve->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, curve, pdmdbCurveDAOTable(), error);
    return true;
}

// Deletes by id from Curve alone, with no statement for the kind or link tables. insert calls it
// too, to clear a row left under another group, and counts on the links going with that row.
bool PdmDbCurveDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM Curve WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        QCoreApplication::translate("PdmDbCurveDAO", "Erro removendo curva:\n%1"), error);
}

// Appends the group's curves to the caller's list only once all of them have loaded. If the SELECT
// fails, the list is left as it was passed in; if a single curve fails, the list is emptied,
// including anything the caller had put there before.
bool PdmDbCurveDAO::loadList(QSqlDatabase &connection, PdmDb *db, bool lazy, bool lazyData,
                             PdmId groupId, QList<PdmSharedCurve> &curves, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::loadList");
    PdmDbProcessEvents();
    // Created before the first row is read, so that the rollback after a failed row reaches back
    // over the curves already loaded in this call.
    PdmDbLoadRecord record(db->dataManager());
    PdmDbKeptQuery kept(connection, QStringLiteral(
        "SELECT id, name, description, type, idOrigin, idSemantic, idCurveGroup FROM Curve "
        "WHERE idCurveGroup = :idCurveGroup"));
    // This is a reference into kept, so kept has to stay in scope for as long as rows are being
    // read.
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(QStringLiteral(":idCurveGroup"), pdmdbId(groupId));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbCurveDAO", "Erro carregando dados gerais de curvas:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // Curves gather in a local list first, which keeps a partly loaded group out of the caller's
    // list.
    QList<PdmSharedCurve> loaded;
    while (query.next()) {
        const PdmSharedCurve curve = loadAux(connection, query, db, lazy, lazyData, error);
        if (!curve) {
            record.rollback();
            curves.clear();
            return false;
        }
        loaded << curve;
        // The size is tested after the append, so an empty list never triggers this. With 25
        // curves, events are processed after the 10th and the 20th.
        if (loaded.size() % 10 == 0)
            record.processEvents();
    }
    curves << loaded;
    return true;
}

// Reads by position from the row the query stands on, so columns 0 to 5 must keep the order of the
// SELECT in loadList. It does not move the query. A null result means that error has been set,
// either here or by the function that failed.
PdmSharedCurve PdmDbCurveDAO::loadAux(QSqlDatabase &connection, QSqlQuery &query, PdmDb *db,
                                      bool lazy, bool lazyData, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::loadAux");
    PdmDataManager *dataManager = db->dataManager();
    PdmDbLoadRecord record(dataManager);
    const PdmId id(query.value(0).toUInt());
    const QString name = query.value(1).toString();
    const QString description = query.value(2).toString();
    const int type = int(query.value(3).toUInt());
    // toUInt turns a NULL column into 0. That is acceptable for origin and semantic, which are
    // handed on without a check, whereas the curve's own id is tested below and ends the load if
    // it is null.
    const PdmId idOrigin(query.value(4).toUInt());
    const PdmId idSemantic(query.value(5).toUInt());
    if (id.isNull()) {
        error = QCoreApplication::translate("PdmDbCurveDAO", "Identificador inválido ao carregar curva");
        return PdmSharedCurve();
    }

    // The kind loaders return a raw pointer that the caller owns. Holding it here at once means
    // that it is freed on every path that does not hand it over to pdmdbFinishLoad.
    std::unique_ptr<PdmCurve> curve;
    switch (type) {
    case PdmCurve::NumericCurveType:
        curve.reset(loadNumericAux(connection, db, name, id, error));
        break;
    case PdmCurve::TextCurveType:
        curve.reset(loadTextAux(connection, db, name, id, error));
        break;
    case PdmCurve::ScriptedNumericCurveType:
        curve.reset(loadScriptedAux(connection, name, id, error));
        break;
    case PdmCurve::MultipleNumericCurveType:
        curve.reset(loadMultipleAux(connection, db, name, id, error));
        break;
    default:
        error = pdmdbCurveDAOUnknownKind(type, id);
        return PdmSharedCurve();
    }
    // The loader has already set a message that names the cause, so none is added here.
    if (!curve)
        return PdmSharedCurve();

    // Ownership moves to pdmdbFinishLoad along with the values not yet applied: description,
    // semantic and origin. pdmdbCurveDAOLoadData is passed as a function, so the data can be
    // loaded from inside that step instead of here.
    return pdmdbFinishLoad<PdmCurve>(connection, db, lazy, lazyData, std::move(curve), description, idSemantic,
                                     idOrigin, pdmdbCurveDAOTable(), record, pdmdbCurveDAOLoadData, error);
}

bool PdmDbCurveDAO::insertNumericCurve(QSqlDatabase &connection,
                                       const PdmSharedNumericCurve &curve, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::insertNumericCurve");
    return pdmdbExecKept(
        connection,
        QStringLiteral("INSERT INTO NumericCurve (idCurve, idData, naValue, unit) VALUES "
                       "(:idCurve, :idData, :naValue, :unit)"),
        pdmdbCurveDAONumericRow(curve),
        QCoreApplication::translate("PdmDbCurveDAO", "Erro inserindo curva numérica:\n%1"), error);
}

// Takes the same four bindings as the insert, with :idCurve now serving as the key. All columns
// are rewritten, so switching the NA off on a curve replaces the stored number with NULL.
bool PdmDbCurveDAO::updateNumericCurve(QSqlDatabase &connection,
                                       const PdmSharedNumericCurve &curve, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::updateNumericCurve");
    return pdmdbExec(
        connection,
        QStringLiteral("UPDATE NumericCurve SET idData = :idData, naValue = :naValue, unit = :unit "
                       "WHERE idCurve = :idCurve"),
        pdmdbCurveDAONumericRow(curve),
        QCoreApplication::translate("PdmDbCurveDAO", "Erro atualizando curva numérica:\n%1"),
        error);
}

bool PdmDbCurveDAO::insertTextCurve(QSqlDatabase &connection, const PdmSharedTextCurve &curve,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::insertTextCurve");
    return pdmdbExecKept(
        connection,
        QStringLiteral("INSERT INTO TextCurve (idCurve, idData, naValue) VALUES (:idCurve, "
                       ":idData, :naValue)"),
        pdmdbCurveDAOTextRow(curve),
        QCoreApplication::translate("PdmDbCurveDAO", "Erro inserindo curva textual:\n%1"), error);
}

// Matches the row by idCurve, so a curve that changed its data object keeps its row and gets only
// a new idData.
bool PdmDbCurveDAO::updateTextCurve(QSqlDatabase &connection, const PdmSharedTextCurve &curve,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::updateTextCurve");
    return pdmdbExec(
        connection,
        QStringLiteral(
            "UPDATE TextCurve SET idData = :idData, naValue = :naValue WHERE idCurve = :idCurve"),
        pdmdbCurveDAOTextRow(curve),
        QCoreApplication::translate("PdmDbCurveDAO", "Erro atualizando curva textual:\n%1"), error);
}

// Writes a single row to ScriptedCurve, with the script text stored as the curve holds it; nothing
// is evaluated here.
bool PdmDbCurveDAO::insertScriptedCurve(QSqlDatabase &connection,
                                        const PdmSharedScriptedNumericCurve &curve,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::insertScriptedCurve");
    return pdmdbExec(
        connection,
        QStringLiteral("INSERT INTO ScriptedCurve (idCurve, naValue, unit, script) VALUES "
                       "(:idCurve, :naValue, :unit, :script)"),
        pdmdbCurveDAOScriptedRow(curve),
        QCoreApplication::translate("PdmDbCurveDAO", "Erro inserindo curva calculada:\n%1"), error);
}

bool PdmDbCurveDAO::updateScriptedCurve(QSqlDatabase &connection,
                                        const PdmSharedScriptedNumericCurve &curve,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::updateScriptedCurve");
    return pdmdbExec(
        connection,
        QStringLiteral("UPDATE ScriptedCurve SET naValue = :naValue, unit = :unit, script = "
                       ":script WHERE idCurve = :idCurve"),
        pdmdbCurveDAOScriptedRow(curve),
        QCoreApplication::translate("PdmDbCurveDAO", "Erro atualizando curva calculada:\n%1"),
        error);
}

// Lists every dimension from 0 upwards and inserts them in one batch: a curve of 3 dimensions
// gives {0, 1, 2} and three rows.
bool PdmDbCurveDAO::insertMultipleCurve(QSqlDatabase &connection,
                                        const PdmSharedMultipleNumericCurve &curve,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::insertMultipleCurve");
    QList<int> dimensions;
    for (int d = 0; d < curve->dimensions(); ++d)
        dimensions << d;
    return pdmdbCurveDAOInsertDimensions(connection, curve, dimensions, error);
}

// Compares the data ids stored for the curve with those it has now, then deletes, updates and
// inserts only what differs. With stored ids {5, 6, 7} and dimensions on 5, 8 and 7, the row of 6
// is deleted, dimensions 0 and 2 are updated, and dimension 1 is inserted for 8.
bool PdmDbCurveDAO::updateMultipleCurve(QSqlDatabase &connection,
                                        const PdmSharedMultipleNumericCurve &curve,
                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::updateMultipleCurve");
    QSet<PdmId> stored;
    if (!pdmdbSelectIds(connection, QStringLiteral("SELECT idData FROM MultipleCurve WHERE idCurve = :idCurve"),
                        QStringLiteral(":idCurve"), curve->id(), "PdmDbCurveDAO",
                        QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro atualizando curva múltipla:\n%1"), stored, error))
        return false;
    QList<int> existing;
    QList<int> added;
    QSet<PdmId> current;
    // Sorts the dimensions by whether their data already has a row. What goes into the two lists
    // is the dimension number, not the id, because the batch binder reads its values from the
    // curve by number.
    for (int d = 0; d < curve->dimensions(); ++d) {
        const PdmId id = curve->dataHandle(d).id();
        current.insert(id);
        (stored.contains(id) ? existing : added) << d;
    }
    // Stored ids that no dimension uses any more. Their order does not matter, as each one is
    // deleted independently.
    QList<PdmId> stale;
    for (const PdmId id : stored)
        if (!current.contains(id))
            stale << id;
    // Rows of data the curve let go first: their link rows are deleted after this.
    if (!pdmdbDeleteIds(connection, QStringLiteral("DELETE FROM MultipleCurve WHERE idData = :idData"), stale,
                        "PdmDbCurveDAO",
                        QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro removendo associação curva x data:\n%1"), error))
        return false;
    // Skipped when no data was kept, for example when every dimension now points to new data; the
    // batch would otherwise run on empty lists.
    if (!existing.isEmpty()) {
        QSqlQuery query(connection);
        bool ok = query.prepare(QStringLiteral(
            "UPDATE MultipleCurve SET naValue = :naValue, unit = :unit, dimName = :dimName "
            "WHERE idData = :idData"));
        if (ok) {
            pdmdbCurveDAOBindDimensions(query, curve, existing, false);
            ok = pdmdbRunBatch(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbCurveDAO", "Erro atualizando curva múltipla:\n%1")
                        .arg(pdmdbErrorText(query));
            return false;
        }
    }
    // The list may be empty, which succeeds without running a statement.
    return pdmdbCurveDAOInsertDimensions(connection, curve, added, error);
}

// Gives the shared link code the same id list that update uses. For a scripted curve that list is
// empty.
bool PdmDbCurveDAO::insertCurveDataLink(QSqlDatabase &connection, const PdmSharedCurve &curve,
                                        PdmId groupId, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::insertCurveDataLink");
    return pdmdbInsertDataLinks(connection, pdmdbCurveDAOLinks(), curve->id(), groupId, pdmdbCurveDAODataIds(curve),
                                error);
}

// Changes only the group column, in one statement for all link rows of the curve: a multiple curve
// with three links has the three moved together. Which data the curve is linked to is settled
// separately, by pdmdbUpdateDataLinks.
bool PdmDbCurveDAO::updateCurveDataLink(QSqlDatabase &connection, const PdmSharedCurve &curve,
                                        PdmId groupId, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::updateCurveDataLink");
    return pdmdbExec(
        connection,
        QStringLiteral(
            "UPDATE CurveIndexData SET idCurveGroup = :idCurveGroup WHERE idCurve = :idCurve"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idCurveGroup"), pdmdbOptionalId(groupId));
            query.bindValue(QStringLiteral(":idCurve"), pdmdbId(curve->id()));
        },
        QCoreApplication::translate(
            "PdmDbCurveDAO",
            "Erro atualizando grupo da curva na tabela de associação curva x data:\n%1"),
        error);
}

// Returns a new curve that the caller must own, or null with error set. All failing exits come
// before the new, so there is never a half-built curve to free.
PdmNumericCurve *PdmDbCurveDAO::loadNumericAux(QSqlDatabase &connection, PdmDb *db,
                                               const QString &name, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::loadNumericAux");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT idData, naValue, unit FROM NumericCurve WHERE idCurve = :idCurve"));
    QSqlQuery &query = kept.query();
    // Two messages are passed because two things can go wrong: the statement fails, or it runs and
    // finds no row for this id. The second means that the Curve row names a kind whose table has
    // no entry for it.
    if (!pdmdbReadKeyedRow(kept, QStringLiteral(":idCurve"), id, "PdmDbCurveDAO",
                           QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro carregando dados de curva numérica:\n%1"),
                           QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Curva numérica não encontrada (Id = %1)."), error))
        return nullptr;
    const PdmId idData(query.value(0).toUInt());
    // A numeric curve must refer to a data object, so a missing id ends the load instead of giving
    // a curve without data.
    if (idData.isNull()) {
        error = QCoreApplication::translate("PdmDbCurveDAO", "Curva numérica não possui objeto com dados.");
        return nullptr;
    }
    auto *curve = new PdmNumericCurve(name, id);
    curve->setNaValue(!query.isNull(1), query.value(1).toDouble());
    curve->setUnit(Unit(query.value(2).toString()));
    // The handle gets only the id and the bridge, and no values are read here. When the data is
    // wanted at once, pdmdbCurveDAOLoadData later replaces this handle with one that holds it.
    curve->setData(PdmNumericDataHandle(idData, db->numericDataBridge()));
    return curve;
}

PdmTextCurve *PdmDbCurveDAO::loadTextAux(QSqlDatabase &connection, PdmDb *db,
                                         const QString &name, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::loadTextAux");
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT idData, naValue FROM TextCurve WHERE idCurve = :idCurve"));
    QSqlQuery &query = kept.query();
    if (!pdmdbReadKeyedRow(kept, QStringLiteral(":idCurve"), id, "PdmDbCurveDAO",
                           QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro carregando dados de curva textual:\n%1"),
                           QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Curva textual não encontrada (Id = %1)."), error))
        return nullptr;
    const PdmId idData(query.value(0).toUInt());
    // As with numeric curves, the data id is required, and it is checked before the object is
    // created so that nothing has to be freed.
    if (idData.isNull()) {
        error = QCoreApplication::translate("PdmDbCurveDAO", "Curva textual não possui objeto com dados.");
        return nullptr;
    }
    auto *curve = new PdmTextCurve(name, id);
    const bool hasNa = !query.isNull(1);
    // A flagged empty NA text reads as an empty, not a null, text.
    curve->setNaValue(hasNa, hasNa ? query.value(1).toString() : QString());
    // Text data has its own bridge; the handle again starts with just the id.
    curve->setData(PdmTextDataHandle(idData, db->textDataBridge()));
    return curve;
}

// Reads all rows first and builds the curve afterwards, since the constructor needs the number of
// dimensions and that is known only once the rows run out.
PdmMultipleNumericCurve *PdmDbCurveDAO::loadMultipleAux(QSqlDatabase &connection, PdmDb *db,
                                                        const QString &name, PdmId id,
                                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::loadMultipleAux");
    struct Dimension
    {
        PdmId idData;
        bool hasNa;
        double naValue;
        QString unit;
        QString dimName;
    };
    // The block that follows ends the life of the kept query as soon as its rows are copied,
    // before the curve is built.
    QList<Dimension> dimensions;
    {
        PdmDbKeptQuery kept(connection, QStringLiteral(
            "SELECT idData, naValue, unit, dimName FROM MultipleCurve WHERE idCurve = :idCurve"));
        QSqlQuery &query = kept.query();
        bool ok = kept.prepared();
        if (ok) {
            query.bindValue(QStringLiteral(":idCurve"), pdmdbId(id));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate("PdmDbCurveDAO", "Erro carregando dados de curva múltipla:\n%1")
                        .arg(pdmdbErrorText(query));
            return nullptr;
        }
        while (query.next()) {
            const PdmId idData(query.value(0).toUInt());
            if (idData.isNull()) {
                // The number in the message is the count of rows accepted so far, which makes it a
                // zero-based dimension: if the third row is the bad one, it reads 2.
                error = QCoreApplication::translate(
                            "PdmDbCurveDAO", "Curva múltipla não possui objeto com dados em sua dimensão %1.")
                            .arg(dimensions.size());
                return nullptr;
            }
            // The initializers follow the field order of Dimension, and the column numbers follow
            // the SELECT; a change to one needs the same change in the others.
            dimensions << Dimension{idData, !query.isNull(1), query.value(1).toDouble(),
                                    query.value(2).toString(), query.value(3).toString()};
        }
    }
    // A SELECT that finds no rows is not an SQL error, so this case needs a check of its own. A
    // multiple curve must have at least one dimension.
    if (dimensions.isEmpty()) {
        error = QCoreApplication::translate("PdmDbCurveDAO", "Curva múltipla (%1) com dimensão zero:\n").arg(id.value());
        return nullptr;
    }
    // From here on nothing can return early, so the raw pointer always reaches the caller.
    auto *curve = new PdmMultipleNumericCurve(int(dimensions.size()), name, id);
    // The dimension number is the position of the row in the list, so NA, unit, name and data of
    // one row all land on the same dimension.
    for (int d = 0; d < int(dimensions.size()); ++d) {
        const Dimension &dimension = dimensions.at(d);
        curve->setNaValue(d, dimension.hasNa, dimension.naValue);
        curve->setUnit(d, Unit(dimension.unit));
        curve->setDimName(d, dimension.dimName);
        curve->setData(d, PdmNumericDataHandle(dimension.idData, db->numericDataBridge()));
    }
    return curve;
}

// Takes no PdmDb, unlike the other kind loaders, because a scripted curve needs no data handle and
// so no bridge.
PdmScriptedNumericCurve *PdmDbCurveDAO::loadScriptedAux(QSqlDatabase &connection,
                                                        const QString &name, PdmId id,
                                                        QString &error)
{
    CALL_STACK_SCOPE("PdmDbCurveDAO::loadScriptedAux");
    // With no idData column the positions start at naValue, so NA, unit and script are 0, 1 and 2
    // here, while in the numeric loader the NA is column 1.
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT naValue, unit, script FROM ScriptedCurve WHERE idCurve = :idCurve"));
    QSqlQuery &query = kept.query();
    if (!pdmdbReadKeyedRow(kept, QStringLiteral(":idCurve"), id, "PdmDbCurveDAO",
                           QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Erro carregando dados de curva calculada:\n%1"),
                           QT_TRANSLATE_NOOP("PdmDbCurveDAO", "Curva calculada não encontrada (Id = %1)."), error))
        return nullptr;
    // The script runs only when values are asked for, and then in the content sandbox.
    auto *curve = new PdmScriptedNumericCurve(name, id);
    curve->setNaValue(!query.isNull(0), query.value(0).toDouble());
    curve->setUnit(Unit(query.value(1).toString()));
    curve->setScript(query.value(2).toString());
    return curve;
}
