/*
 * Reads and writes the Semantic table together with SemanticMnem, which holds the mnemonics, and
 * SemanticObjectAttribute, which holds the attributes. Loading collects the mnemonics in a hash,
 * builds one unregistered object per row, registers the objects with the data manager and links
 * fathers in a last pass, because a father's row may come after its child's. Until an object is
 * handed over for registration, a pending list holds it by raw pointer, and a failure has to
 * delete it. Writing handles the main row first, then attributes, then mnemonics, and stops at the
 * first failure with the message in the caller's error string. Nothing here begins or ends a
 * transaction.
 */
#include "pdmdbSemanticDAO.h"

#include "callStack.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbBaseObjectDAO.h"
#include "pdmdbKeptQuery.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbStatement.h"
#include "unit.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <QVariantList>

namespace {

// PdmDbObjectAttributesDAO works for several kinds of object, so the caller has to name the
// attribute table; loading, inserting and updating must agree on this one.
const QString &pdmdbSemanticDAOTable()
{
    CALL_STACK_SCOPE("pdmdbSemanticDAOTable");
    static const QString table = QStringLiteral("SemanticObjectAttribute");
    return table;
}

// tag and name are NOT NULL: a null text would be bound as NULL.
QVariant pdmdbSemanticDAORequiredText(const QString &text)
{
    CALL_STACK_SCOPE("pdmdbSemanticDAORequiredText");
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// The values that insert and update share.
void pdmdbSemanticDAOBind(QSqlQuery &query, const PdmSharedSemantic &semantic)
{
    CALL_STACK_SCOPE("pdmdbSemanticDAOBind");
    // One local serves both the null test and the id read below, so the two look at the same
    // father.
    const PdmSharedSemantic father = semantic->father();
    // In the INSERT :id is a column value, in the UPDATE it is the key of the WHERE clause, so one
    // bind serves both statements.
    query.bindValue(QStringLiteral(":id"), pdmdbId(semantic->id()));
    query.bindValue(QStringLiteral(":tag"), pdmdbSemanticDAORequiredText(semantic->tag()));
    query.bindValue(QStringLiteral(":name"), pdmdbSemanticDAORequiredText(semantic->name()));
    query.bindValue(QStringLiteral(":dataType"), QVariant(semantic->dataType()));
    query.bindValue(QStringLiteral(":description"), QVariant(semantic->description()));
    query.bindValue(QStringLiteral(":unitCategory"), QVariant(semantic->unitCategory()));
    // The unit is stored as its symbol, and loadAll builds the Unit again from that text.
    query.bindValue(QStringLiteral(":defaultUnit"), QVariant(semantic->defaultUnit().symbol()));
    query.bindValue(QStringLiteral(":referenceCount"), QVariant(semantic->referenceCount()));
    // A semantic without a father passes a null id here, which pdmdbOptionalId binds as NULL and
    // not as a number.
    query.bindValue(QStringLiteral(":idSemanticFather"),
                    pdmdbOptionalId(father ? father->id() : PdmId()));
    query.bindValue(QStringLiteral(":unitAdjScript"), QVariant(semantic->unitAdjustScript()));
}

// Semantics built but not yet registered, each paired with the father id read from its row.
// Whoever abandons the list has to delete the pointers still in it.
typedef QList<QPair<PdmSemantic *, PdmId>> PdmDbSemanticDAOPending;

// Takes what the unregistered semantics registered on the way out of the registry and
// deletes them.
bool pdmdbSemanticDAODiscard(PdmDbSemanticDAOPending &pending, PdmDataManager *dataManager)
{
    CALL_STACK_SCOPE("pdmdbSemanticDAODiscard");
    for (const auto &entry : std::as_const(pending)) {
        // The clean-up reads the object, so it has to come before the delete.
        PdmDbBaseObjectDAO::cleanupOnError(entry.first, dataManager);
        delete entry.first;
    }
    // The pointers dangle after the loop; emptying the list keeps a later pass from using or
    // deleting them again.
    pending.clear();
    // The constant false lets a failing load clean up and return in a single statement.
    return false;
}

} // namespace

// Fills the data manager's catalogue or fails as a whole. The first loop builds objects without
// registering them, the second registers them one by one, and the third sets the fathers. A row
// with id 7 and idSemanticFather 3 becomes the pair (object 7, id 3), stays a pair through
// registration, and is linked once object 3 can be looked up. On false, error holds the message
// and the semantics accepted so far have been removed again.
bool PdmDbSemanticDAO::loadAll(QSqlDatabase &connection, PdmDb *db, bool lazy, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSemanticDAO::loadAll");
    PdmDbProcessEvents();
    PdmDataManager *dataManager = db->dataManager();
    QSqlQuery catalogue(connection);
    catalogue.setForwardOnly(true);
    QSqlQuery mnemonics(connection);
    mnemonics.setForwardOnly(true);
    // The columns are read by position below, so a change to this list must be matched by the
    // value() indexes.
    bool ok = catalogue.prepare(QStringLiteral(
        "SELECT id, tag, name, dataType, description, unitCategory, defaultUnit, systemUseOnly, "
        "createdByUser, associationType, referenceCount, idSemanticFather, unitAdjScript FROM "
        "Semantic"));
    ok = ok && pdmdbRun(catalogue);
    if (!ok) {
        error = QCoreApplication::translate("PdmDbSemanticDAO", "Erro carregando semânticas:\n%1")
                    .arg(pdmdbErrorText(catalogue));
        return false;
    }
    // Every semantic's mnemonics in one pass: the table has no index on its semantic, so a
    // query per semantic would read it whole each time. A scan keeps the table's row order.
    if (!mnemonics.prepare(QStringLiteral("SELECT idSemantic, mnem FROM SemanticMnem")) || !pdmdbRun(mnemonics)) {
        error = QCoreApplication::translate("PdmDbSemanticDAO",
                                            "Erro carregando mnemônicos da semântica:\n%1")
                    .arg(pdmdbErrorText(mnemonics));
        return false;
    }
    // Keyed by semantic id. Rows (5, A), (8, B), (5, C) give 5 the list A, C and 8 the list B, so
    // the order within a semantic is that of the scan.
    QHash<uint, QStringList> mnemonicsOf;
    while (mnemonics.next())
        mnemonicsOf[mnemonics.value(0).toUInt()].append(mnemonics.value(1).toString());
    // Ends the read of the mnemonics before further queries run on the same connection.
    mnemonics.finish();

    PdmDbSemanticDAOPending pending;
    while (catalogue.next()) {
        const PdmId id(catalogue.value(0).toUInt());
        // The constructor takes the arguments in another order than the SELECT: the name is column
        // 2 and comes first, the tag is column 1 and comes third.
        auto *semantic = new PdmSemantic(
            catalogue.value(2).toString(), int(catalogue.value(3).toUInt()),
            catalogue.value(1).toString(), catalogue.value(7).toBool(),
            catalogue.value(8).toBool(),
            PdmSemantic::normalizeAssociationType(catalogue.value(9).toInt()), id);
        // Appended before the steps that can fail, so that a discard also reaches the semantic
        // under construction. A NULL father converts to 0 here, and the linking pass skips it as a
        // null id.
        pending.append(qMakePair(semantic, PdmId(catalogue.value(11).toUInt())));
        semantic->setDescription(catalogue.value(4).toString());
        // The stored unit is applied only if the category was accepted.
        if (semantic->setUnitCategory(catalogue.value(5).toString()))
            semantic->setDefaultUnit(Unit(catalogue.value(6).toString()));
        semantic->setUnitAdjustScript(catalogue.value(12).toString());
        // Last: the category is refused while the count is above 0.
        semantic->setReferenceCount(catalogue.value(10).toInt());

        // take() removes the entry as it is used, so the hash shrinks while the catalogue is read.
        // An id without mnemonics yields an empty list and the setter is not called.
        const QStringList list = mnemonicsOf.take(id.value());
        if (!list.isEmpty())
            semantic->setMnemOptions(list);

        // Both loads run while the catalogue query is still being stepped. Nothing has gone
        // through addSemantic yet, so on failure it is enough to discard the pending objects.
        if (!PdmDbObjectAttributesDAO::load(connection, semantic, pdmdbSemanticDAOTable(), error)
            || !PdmDbBaseObjectDAO::loadGroups(connection, db, lazy, semantic, error))
            return pdmdbSemanticDAODiscard(pending, dataManager);

        // The current semantic is already in the list, so the size is at least 1 and the call
        // comes after semantics 100, 200, 300 and so on.
        if (pending.size() % 100 == 0)
            PdmDbProcessEvents();
    }

    // Semantics the catalogue accepted, with their father ids: the input of the linking pass, and
    // the list to undo if a later one is refused.
    QList<QPair<PdmSharedSemantic, PdmId>> registered;
    while (!pending.isEmpty()) {
        const QPair<PdmSemantic *, PdmId> entry = pending.takeFirst();
        PdmSemantic *semantic = entry.first;
        // Id, tag and groups are copied before addSemantic, because the refusal branch needs them
        // and the raw pointer is not used after that call.
        const PdmId id = semantic->id();
        const QString tag = semantic->tag();
        const QMap<QString, PdmBaseObjectHandle> groups = semantic->objectAttributeGroups();
        // The setters above may have marked the object as changed; with mask 0 no such mark
        // survives, and a semantic just read does not look edited.
        semantic->maskState(0);
        // Read, not changed: the catalogue's additions mark nothing.
        const bool reading = dataManager->isLoading();
        dataManager->setLoading(true);
        const PdmSharedSemantic shared = dataManager->addSemantic(semantic);
        // The earlier value is restored, not false, since the caller may already have been
        // loading.
        dataManager->setLoading(reading);
        if (shared) {
            registered.append(qMakePair(shared, entry.second));
            continue;
        }
        // The catalogue refuses a tag it already holds. Dropping the semantic would leave
        // its users without it, so the whole load fails instead.
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
            // The refused semantic has left the pending list, so the discard below does not reach
            // its groups. Those already loaded are taken out of the object map by id.
            if (it.value().isLoaded())
                dataManager->removeObjectFromMap(it.value().id());
        }
        const bool wasLoading = dataManager->isLoading();
        dataManager->setLoading(true);
        // Takes back the semantics accepted before the refusal. If the third of five is refused,
        // the first two are removed here and the last two are deleted by the discard below.
        for (const auto &done : std::as_const(registered)) {
            PdmDbBaseObjectDAO::cleanupOnError(done.first.data(), dataManager);
            dataManager->removeSemantic(done.first);
        }
        dataManager->setLoading(wasLoading);
        pdmdbSemanticDAODiscard(pending, dataManager);
        error = QCoreApplication::translate("PdmDbSemanticDAO", "Erro carregando semânticas:\n%1")
                    .arg(QCoreApplication::translate(
                             "PdmDbSemanticDAO", "Semântica %1 (Id = %2) já existe no catálogo.")
                             .arg(tag)
                             .arg(id.value()));
        return false;
    }

    const bool wasLoading = dataManager->isLoading();
    dataManager->setLoading(true);
    for (const auto &entry : std::as_const(registered)) {
        if (entry.second.isNull())
            continue;
        const PdmSharedSemantic semantic = dataManager->semantic(entry.first->id());
        // Looked up only after the whole catalogue is registered; inside the registration loop a
        // father placed later in the table would not be found.
        const PdmSharedSemantic father = dataManager->semantic(entry.second);
        if (semantic) {
            semantic->setFather(father, semantic);
            // Setting the father may mark the semantic as changed again, hence a second mask after
            // the one before registration.
            semantic->maskState(0);
        }
    }
    dataManager->setLoading(wasLoading);
    return true;
}

// Inserts the main row, the attributes and the mnemonics in that order. A failure in a later step
// does not undo the earlier ones here, so the caller must treat false as a failed write.
bool PdmDbSemanticDAO::insert(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                              QString &error)
{
    CALL_STACK_SCOPE("PdmDbSemanticDAO::insert");
    PdmDbProcessEvents();
    // Kept prepared: a whole save writes the catalogue's hundreds of semantics; every value is
    // bound each time.
    if (!pdmdbExecKept(
            connection,
            QStringLiteral(
                "INSERT INTO Semantic (id, tag, name, dataType, description, unitCategory, "
                "defaultUnit, systemUseOnly, createdByUser, associationType, referenceCount, "
                "idSemanticFather, unitAdjScript) VALUES (:id, :tag, :name, :dataType, "
                ":description, :unitCategory, :defaultUnit, :systemUseOnly, :createdByUser, "
                ":associationType, :referenceCount, :idSemanticFather, :unitAdjScript)"),
            [&](QSqlQuery &query) {
                // Sets ten of the thirteen placeholders; the three bound below occur in the INSERT
                // alone.
                pdmdbSemanticDAOBind(query, semantic);
                query.bindValue(QStringLiteral(":systemUseOnly"),
                                QVariant(semantic->systemUseOnly()));
                query.bindValue(QStringLiteral(":createdByUser"),
                                QVariant(semantic->createdByUser()));
                query.bindValue(QStringLiteral(":associationType"),
                                QVariant(semantic->associationType()));
            },
            QCoreApplication::translate("PdmDbSemanticDAO", "Erro inserindo semântica:\n%1"),
            error))
        return false;
    if (!PdmDbObjectAttributesDAO::insert(connection, semantic, pdmdbSemanticDAOTable(), error))
        return false;
    return insertMnem(connection, semantic, error);
}

// Leaves systemUseOnly, createdByUser and associationType as insert wrote them, since the SET list
// does not name them.
bool PdmDbSemanticDAO::update(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                              QString &error)
{
    CALL_STACK_SCOPE("PdmDbSemanticDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbExec(
            connection,
            QStringLiteral("UPDATE Semantic SET tag = :tag, name = :name, dataType = :dataType, "
                           "description = :description, unitCategory = :unitCategory, defaultUnit "
                           "= :defaultUnit, referenceCount = :referenceCount, idSemanticFather = "
                           ":idSemanticFather, unitAdjScript = :unitAdjScript WHERE id = :id"),
            [&](QSqlQuery &query) { pdmdbSemanticDAOBind(query, semantic); },
            QCoreApplication::translate("PdmDbSemanticDAO", "Erro atualizando semântica:\n%1"),
            error))
        return false;
    // Attributes are rewritten only when their changed bit is set, so the state must not be
    // cleared before this call. The mnemonics have no such test and are replaced at each update.
    if ((semantic->state() & PdmBaseObject::ObjectAttributesChangedBit)
        && !PdmDbObjectAttributesDAO::update(connection, semantic, pdmdbSemanticDAOTable(),
                                             error))
        return false;
    return updateMnem(connection, semantic, error);
}

// Succeeds as well when no row has this id, because a DELETE that matches nothing is not an error
// in SQL.
bool PdmDbSemanticDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbSemanticDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM Semantic WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), QVariant(id.value())); },
        QCoreApplication::translate("PdmDbSemanticDAO", "Erro removendo semântica:\n%1"), error);
}

bool PdmDbSemanticDAO::insertMnem(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                                  QString &error)
{
    CALL_STACK_SCOPE("PdmDbSemanticDAO::insertMnem");
    const QStringList list = semantic->mnemOptions();
    // Without mnemonics there is nothing to batch, and that counts as success.
    if (list.isEmpty())
        return true;
    // Two parallel lists, one value per row: semantic 5 with mnemonics A and C gives ids 5, 5 and
    // texts A, C, and the batch inserts two rows.
    QVariantList ids;
    QVariantList texts;
    for (const QString &mnemonic : list) {
        ids.append(QVariant(semantic->id().value()));
        // mnem is NOT NULL.
        texts.append(mnemonic.isNull() ? QVariant(QStringLiteral("")) : QVariant(mnemonic));
    }
    PdmDbKeptQuery kept(connection,
                        QStringLiteral("INSERT INTO SemanticMnem (idSemantic, mnem) VALUES (:idSemantic, :mnem)"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(QStringLiteral(":idSemantic"), ids);
        query.bindValue(QStringLiteral(":mnem"), texts);
        ok = pdmdbRunBatch(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbSemanticDAO",
                                            "Erro inserindo mnemônicos da semântica:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Replaces the whole set without comparing old and new. If the semantic has no mnemonics left,
// insertMnem returns at once and the DELETE is the entire effect.
bool PdmDbSemanticDAO::updateMnem(QSqlDatabase &connection, const PdmSharedSemantic &semantic,
                                  QString &error)
{
    CALL_STACK_SCOPE("PdmDbSemanticDAO::updateMnem");
    {
        // The inner scope destroys the DELETE's query before insertMnem gets its own statement.
        QSqlQuery query(connection);
        bool ok = query.prepare(QStringLiteral("DELETE FROM SemanticMnem WHERE idSemantic = :id"));
        if (ok) {
            query.bindValue(QStringLiteral(":id"), pdmdbId(semantic->id()));
            ok = pdmdbRun(query);
        }
        if (!ok) {
            error = QCoreApplication::translate(
                        "PdmDbSemanticDAO", "Erro removendo mnemônicos antigos da semântica:\n%1")
                        .arg(pdmdbErrorText(query));
            return false;
        }
    }
    return insertMnem(connection, semantic, error);
}
