/*
 * Writes attributes to the Attribute table and reads them back into registered objects, with their
 * free attributes kept in a second table through PdmDbObjectAttributesDAO. Insert and update share
 * one helper that converts the value and binds the columns, so both store the same form. Reading
 * goes from loadList, which runs the query for one group, to loadAux, which turns the current row
 * into an object and hands it to the data manager. Failures come back as false or a null pointer,
 * with the message in error. Semantics have to be in the data manager before the attributes that
 * refer to them are loaded.
 */
#include "pdmdbAttributeDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmAttribute.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmdb.h"
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbObjectDAO.h"
#include "pdmdbStatement.h"
#include "unit.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace {

// Names the table of the free attributes, which the object DAOs take as a parameter. The string is
// built on the first call, and the reference stays valid afterwards.
const QString &pdmdbAttributeDAOTable()
{
    CALL_STACK_SCOPE("pdmdbAttributeDAOTable");
    static const QString table = QStringLiteral("AttributeObjectAttribute");
    return table;
}

// Runs insert or update with the eight values; false with the message made from text, also
// when the value cannot be written.
bool pdmdbAttributeDAOWrite(QSqlDatabase &connection, const QString &sql,
                            const PdmSharedAttribute &attribute, PdmId idAttributeGroup,
                            const char *text, QString &error)
{
    CALL_STACK_SCOPE("pdmdbAttributeDAOWrite");
    // The value keeps its type: the same stored form as the free attributes.
    QVariant stored;
    QString reason;
    // Conversion comes before any SQL, so a value that has no stored form leaves the row as it
    // was. The reason takes the place of %1 in the message.
    if (!PdmDbObjectAttributesDAO::toStoredValue(attribute->name(), attribute->value(), stored,
                                                 reason)) {
        error = QCoreApplication::translate("PdmDbAttributeDAO", text).arg(reason);
        return false;
    }
    // Binding by name lets one function serve both statements, although :id comes first in the
    // INSERT and last in the UPDATE. A statement passed here has to use these same eight
    // placeholders.
    const auto bind = [&](QSqlQuery &query) {
        const PdmSharedSemantic semantic = attribute->semantic();
        query.bindValue(QStringLiteral(":id"), pdmdbId(attribute->id()));
        query.bindValue(QStringLiteral(":name"), attribute->name());
        query.bindValue(QStringLiteral(":value"), stored);
        query.bindValue(QStringLiteral(":unit"), attribute->unit().symbol());
        query.bindValue(QStringLiteral(":description"), attribute->description());
        // Origin and semantic may be absent, so they go through the optional form; the attribute's
        // own id and its group are required and use the plain one.
        query.bindValue(QStringLiteral(":idOrigin"), pdmdbOptionalId(attribute->origin().id()));
        query.bindValue(QStringLiteral(":idAttributeGroup"), pdmdbId(idAttributeGroup));
        query.bindValue(QStringLiteral(":idSemantic"),
                        pdmdbOptionalId(semantic ? semantic->id() : PdmId()));
    };
    // The text arrives untranslated, marked by the callers with QT_TRANSLATE_NOOP so that the
    // translation tools find it, and is looked up here under the same context.
    return pdmdbExecKept(connection, sql, bind, QCoreApplication::translate("PdmDbAttributeDAO", text),
                         error);
}

// Shared by update and by the insert of a row that already exists. It sets all the columns that
// the INSERT fills, except the id, which selects the row.
const QString &pdmdbAttributeDAOUpdateSql()
{
    CALL_STACK_SCOPE("pdmdbAttributeDAOUpdateSql");
    static const QString sql = QStringLiteral(
        "UPDATE Attribute SET name = :name, value = :value, unit = :unit, description = "
        ":description, idOrigin = :idOrigin, idAttributeGroup = :idAttributeGroup, idSemantic = "
        ":idSemantic WHERE id = :id");
    return sql;
}

} // namespace

bool PdmDbAttributeDAO::insert(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                               PdmId idAttributeGroup, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::insert");
    PdmDbProcessEvents();
    // An attribute an undo brought back as new with its group (whose row a save deleted) may
    // have left that group before the deletion: its row lives on under another group, and is
    // rewritten whole under this one.
    bool exists = false;
    // The lookup is by id alone, whatever group the row is under, since the id is what an INSERT
    // would repeat.
    if (!pdmdbRowExists(connection, QStringLiteral("Attribute"), attribute->id(), exists,
                        QCoreApplication::translate("PdmDbAttributeDAO", "Erro inserindo atributo:\n%1"), error))
        return false;
    // For example, attribute 57 arrives for group 3 while its row is still under group 8: the
    // UPDATE rewrites the row with group 3. The free attributes are updated without testing the
    // changed bit that update tests, because the object comes in as new and its flags do not
    // describe the stored rows. They are touched only if the row itself was written.
    if (exists)
        return pdmdbAttributeDAOWrite(
                   connection,
                   pdmdbAttributeDAOUpdateSql(),
                   attribute, idAttributeGroup,
                   QT_TRANSLATE_NOOP("PdmDbAttributeDAO", "Erro atualizando atributo:\n%1"), error)
               && PdmDbObjectAttributesDAO::update(connection, attribute, pdmdbAttributeDAOTable(), error);
    if (!pdmdbAttributeDAOWrite(
            connection,
            QStringLiteral("INSERT INTO Attribute (id, name, value, unit, description, idOrigin, "
                           "idAttributeGroup, idSemantic) VALUES (:id, :name, :value, :unit, "
                           ":description, :idOrigin, :idAttributeGroup, :idSemantic)"),
            attribute, idAttributeGroup, QT_TRANSLATE_NOOP("PdmDbAttributeDAO",
                                                           "Erro inserindo atributo:\n%1"),
            error))
        return false;
    return PdmDbObjectAttributesDAO::insert(connection, attribute, pdmdbAttributeDAOTable(),
                                            error);
}

// Rewrites the whole row even if one field changed, and goes to the free attributes table only
// when the object's state says they changed.
bool PdmDbAttributeDAO::update(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                               PdmId idAttributeGroup, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::update");
    PdmDbProcessEvents();
    if (!pdmdbAttributeDAOWrite(
            connection,
            pdmdbAttributeDAOUpdateSql(),
            attribute, idAttributeGroup, QT_TRANSLATE_NOOP("PdmDbAttributeDAO",
                                                           "Erro atualizando atributo:\n%1"),
            error))
        return false;
    if (attribute->state() & PdmBaseObject::ObjectAttributesChangedBit)
        return PdmDbObjectAttributesDAO::update(connection, attribute, pdmdbAttributeDAOTable(),
                                                error);
    return true;
}

// Moves the row to another group and leaves name, value and the other columns as stored; changes
// to those need update.
bool PdmDbAttributeDAO::updateGroup(QSqlDatabase &connection,
                                    const PdmSharedAttribute &attribute, PdmId idAttributeGroup,
                                    QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::updateGroup");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection,
        QStringLiteral("UPDATE Attribute SET idAttributeGroup = :idAttributeGroup WHERE id = :id"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idAttributeGroup"), pdmdbId(idAttributeGroup));
            query.bindValue(QStringLiteral(":id"), pdmdbId(attribute->id()));
        },
        QCoreApplication::translate("PdmDbAttributeDAO", "Erro atualizando grupo do atributo:\n%1"),
        error);
}

// Frees a name inside a group before this attribute is written with it. Another row of the group
// holding the name gets a placeholder made from its own id: if row 42 is "A" and attribute 57 is
// to become "A", row 42 becomes "__PdmDb__42__". The placeholders of two rows differ because their
// ids do. The renamed row keeps it until a later write gives it a real name, so this call goes
// before those writes.
bool PdmDbAttributeDAO::freeName(QSqlDatabase &connection, const PdmSharedAttribute &attribute,
                                 PdmId idAttributeGroup, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::freeName");
    return pdmdbExecKept(
        connection,
        QStringLiteral("UPDATE Attribute SET name = '__PdmDb__' || id || '__' WHERE idAttributeGroup = "
                       ":idAttributeGroup AND name = :name AND id <> :id"),
        [&](QSqlQuery &query) {
            query.bindValue(QStringLiteral(":idAttributeGroup"), pdmdbId(idAttributeGroup));
            query.bindValue(QStringLiteral(":name"), attribute->name());
            // Leaves the attribute's own row out, so a name it already holds is not replaced.
            query.bindValue(QStringLiteral(":id"), pdmdbId(attribute->id()));
        },
        QCoreApplication::translate("PdmDbAttributeDAO", "Erro atualizando atributo:\n%1"), error);
}

// Takes a bare id, so the attribute object need not exist any more when its row is deleted.
bool PdmDbAttributeDAO::remove(QSqlDatabase &connection, PdmId id, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::remove");
    PdmDbProcessEvents();
    return pdmdbExec(
        connection, QStringLiteral("DELETE FROM Attribute WHERE id = :id"),
        [&](QSqlQuery &query) { query.bindValue(QStringLiteral(":id"), pdmdbId(id)); },
        QCoreApplication::translate("PdmDbAttributeDAO", "Erro removendo atributo:\n%1"), error);
}

// Appends the group's attributes to the list; a group without rows gives true and adds nothing.
// The query sets no order, so callers cannot count on one. If a row fails, the list comes back
// empty, without even the entries it had on entry.
bool PdmDbAttributeDAO::loadList(QSqlDatabase &connection, PdmDb *db, bool lazy,
                                 PdmId idAttributeGroup, QList<PdmSharedAttribute> &attributes,
                                 QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::loadList");
    PdmDbProcessEvents();
    PdmDbKeptQuery kept(connection, QStringLiteral(
        "SELECT id, name, value, unit, description, idOrigin, idSemantic FROM Attribute "
        "WHERE idAttributeGroup = :idAttributeGroup"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    // Binding and running wait for a successful prepare, so the error text read below belongs to
    // the step that failed.
    if (ok) {
        query.bindValue(QStringLiteral(":idAttributeGroup"), pdmdbId(idAttributeGroup));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbAttributeDAO",
                                            "Erro carregando dados de atributos:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // Marks where this call's attributes begin. With 2 entries on entry and 3 rows loaded before a
    // failure, indexes 2 to 4 leave the registry and the first two stay registered.
    const qsizetype first = attributes.size();
    while (query.next()) {
        const PdmSharedAttribute attribute = loadAux(connection, query, db, lazy, error);
        if (!attribute) {
            // Only what this call registered leaves the registry. The semantic counts came
            // from the file and still count these rows, so they are not given back.
            PdmDataManager *dataManager = db->dataManager();
            for (qsizetype i = first; i < attributes.size(); ++i)
                dataManager->removeObjectFromMap(attributes.at(i).staticCast<PdmObject>());
            attributes.clear();
            return false;
        }
        attributes.append(attribute);
        // Counts from first, so events are processed after each 100 rows read here, whatever the
        // list held before.
        if ((attributes.size() - first) % 100 == 0)
            PdmDbProcessEvents();
    }
    return true;
}

PdmSharedAttribute PdmDbAttributeDAO::loadAux(QSqlDatabase &connection, QSqlQuery &query,
                                              PdmDb *db, bool lazy, QString &error)
{
    CALL_STACK_SCOPE("PdmDbAttributeDAO::loadAux");
    // The columns are read by position, so their order must match the SELECT in loadList. A NULL
    // id column reads as 0 through toUInt.
    const PdmId id(query.value(0).toUInt());
    const QString name = query.value(1).toString();
    const QVariant stored = query.value(2);
    const QString unit = query.value(3).toString();
    const QString description = query.value(4).toString();
    const PdmId idOrigin(query.value(5).toUInt());
    const PdmId idSemantic(query.value(6).toUInt());

    if (id.isNull()) {
        error = QCoreApplication::translate("PdmDbAttributeDAO",
                                            "Identificador inválido ao carregar atributo");
        return PdmSharedAttribute();
    }
    QVariant value;
    QString reason;
    // Reverses the toStoredValue conversion made on writing; a value that cannot be restored fails
    // the attribute, and with it the whole list.
    if (!PdmDbObjectAttributesDAO::fromStoredValue(name, stored, value, reason)) {
        error = QCoreApplication::translate("PdmDbAttributeDAO",
                                            "Erro carregando dados de atributos:\n%1")
                    .arg(reason);
        return PdmSharedAttribute();
    }

    // The unique_ptr owns the object until registration, so the early returns below destroy it.
    std::unique_ptr<PdmAttribute> attribute(new PdmAttribute(name, value, Unit(unit, true), id));
    attribute->setDescription(description);
    PdmDataManager *dataManager = db->dataManager();
    if (!idSemantic.isNull()) {
        // The stored reference count already counts this attribute.
        if (const PdmSharedSemantic semantic = dataManager->semantic(idSemantic))
            attribute->setSemantic(semantic, true);
    }
    if (!PdmDbObjectDAO::load(connection, db, lazy, attribute.get(), idOrigin,
                              pdmdbAttributeDAOTable(), error))
        return PdmSharedAttribute();
    // Has to follow the setters and the object load, so that no state bit they raised remains and
    // a freshly read attribute does not look changed to the next save.
    attribute->maskState(0);
    // Registration comes last, when nothing else can fail here, and ownership passes to the shared
    // pointer.
    return dataManager->createShared(attribute.release());
}
