/*
 * Reads and writes the named attributes of an object as rows of id, name and value in one of a
 * fixed list of tables. Each value passes through toStoredValue() on the way out and
 * fromStoredValue() on the way in, and the two must stay in step. Texts, ints and ordinary doubles
 * are stored as plain column values, while other types go into a blob that starts with a tag and
 * holds a QDataStream form. Statements are built only from table names found in the list. Failures
 * return false with a translated message in error.
 */
#include "pdmdbObjectAttributesDAO.h"
#include "pdmdbKeptQuery.h"

#include "callStack.h"
#include "pdmObject.h"
#include "pdmdbStatement.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace {

// Marks a value written with its type. A stored blob without it is an old plain byte array.
const char pdmdbObjectAttributesTag[] = "ZornaVariant\x01";
// The array is 14 bytes with its closing zero, so the tag is 13. The zero must stay out: it would
// become part of what is written and compared.
constexpr int pdmdbObjectAttributesTagSize = int(sizeof(pdmdbObjectAttributesTag)) - 1;
// The stream layout of the tagged values; fixed so files read the same in later Qt versions.
constexpr QDataStream::Version pdmdbObjectAttributesStreamVersion = QDataStream::Qt_6_0;

QByteArray pdmdbObjectAttributesTagBytes()
{
    CALL_STACK_SCOPE("pdmdbObjectAttributesTagBytes");
    return QByteArray(pdmdbObjectAttributesTag, pdmdbObjectAttributesTagSize);
}

// Whether the value (and everything it holds) has a stream form.
bool pdmdbObjectAttributesStreamable(const QVariant &value)
{
    CALL_STACK_SCOPE("pdmdbObjectAttributesStreamable");
    if (!value.isValid())
        return true;
    switch (value.typeId()) {
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        for (const QVariant &item : list) {
            if (!pdmdbObjectAttributesStreamable(item))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!pdmdbObjectAttributesStreamable(it.value()))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it) {
            if (!pdmdbObjectAttributesStreamable(it.value()))
                return false;
        }
        return true;
    }
    default:
        // For a leaf the meta type decides: a custom type without stream operators ends the whole
        // walk with false.
        return value.metaType().hasRegisteredDataStreamOperators();
    }
}

} // namespace

const QStringList &PdmDbObjectAttributesDAO::tableNames()
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::tableNames");
    static const QStringList names = {
        QStringLiteral("SemanticObjectAttribute"),   QStringLiteral("OriginObjectAttribute"),
        QStringLiteral("AttributeObjectAttribute"),
        QStringLiteral("AttributeGroupObjectAttribute"),
        QStringLiteral("CurveObjectAttribute"),      QStringLiteral("IndexObjectAttribute"),
        QStringLiteral("DataObjectAttribute"),       QStringLiteral("CurveGroupObjectAttribute"),
        QStringLiteral("ZoneObjectAttribute"),       QStringLiteral("WellObjectAttribute"),
        QStringLiteral("SectionObjectAttribute"),    QStringLiteral("ProjectObjectAttribute")};
    return names;
}

// The comparison is exact, case included. A name outside the list gives a null string, which
// callers test with isNull() before they build any SQL.
QString PdmDbObjectAttributesDAO::knownTableName(const QString &name)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::knownTableName");
    // The statement is built from the list's own text, never from the caller's.
    const QStringList &names = tableNames();
    for (const QString &known : names) {
        if (known == name)
            return known;
    }
    return QString();
}

QString PdmDbObjectAttributesDAO::unknownTableText(const QString &name)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::unknownTableText");
    return QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                       "Tabela de atributos de objeto desconhecida: \"%1\"")
        .arg(name);
}

// Chooses the column form of a value. QString, int and double go in plain because
// fromStoredValue() can tell them apart again. The rest is tagged, since a plain column would lose
// the type: a bool would come back as a number, and a qlonglong 42 as the int 42. An invalid value
// becomes NULL. On false, reason is set and stored is left alone.
bool PdmDbObjectAttributesDAO::toStoredValue(const QString &name, const QVariant &value,
                                             QVariant &stored, QString &reason)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::toStoredValue");
    if (!value.isValid()) {
        stored = QVariant();
        return true;
    }
    // A null value that still has a type skips the plain forms and is tagged, because a NULL
    // column would lose the type.
    if (!value.isNull()) {
        switch (value.typeId()) {
        case QMetaType::QString: {
            // The driver binds a null text as NULL, which would read back as no value.
            const QString text = value.toString();
            stored = text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
            return true;
        }
        case QMetaType::Int:
            stored = value;
            return true;
        case QMetaType::Double:
            // SQLite stores a NaN as NULL: it goes tagged.
            if (!std::isnan(value.toDouble())) {
                // Infinities are not NaN, so they take this plain path too.
                stored = value;
                return true;
            }
            break;
        default:
            break;
        }
    }
    // Checked before streaming, so that a value with an unsupported item deep inside is refused
    // with the attribute's name and outer type.
    if (!pdmdbObjectAttributesStreamable(value)) {
        reason = QCoreApplication::translate(
                     "PdmDbObjectAttributesDAO",
                     "O atributo \"%1\" tem um valor do tipo %2, que não pode ser gravado.")
                     .arg(name, QString::fromLatin1(value.metaType().name()));
        return false;
    }
    QByteArray payload;
    {
        // The inner scope ends the stream before payload is used. The version must be set before
        // the first write, and must be the one fromStoredValue() sets, or the bytes would be read
        // with another layout.
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(pdmdbObjectAttributesStreamVersion);
        out << value;
        if (out.status() != QDataStream::Ok) {
            reason = QCoreApplication::translate(
                         "PdmDbObjectAttributesDAO",
                         "O atributo \"%1\" tem um valor do tipo %2, que não pode ser gravado.")
                         .arg(name, QString::fromLatin1(value.metaType().name()));
            return false;
        }
    }
    // The tag goes in front of the payload, outside the stream, so the reader can test for it
    // before it decodes anything.
    stored = QVariant(pdmdbObjectAttributesTagBytes() + payload);
    return true;
}

// Reverses toStoredValue(), working from the type the driver gives. NULL becomes an invalid value,
// whole numbers return to int where they fit, tagged blobs are decoded, and texts and doubles pass
// unchanged. Only a tagged blob can fail. In that case reason is set and value is left as it was.
bool PdmDbObjectAttributesDAO::fromStoredValue(const QString &name, const QVariant &stored,
                                               QVariant &value, QString &reason)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::fromStoredValue");
    // The driver gives NULL as a null variant of some type.
    if (!stored.isValid() || stored.isNull()) {
        value = QVariant();
        return true;
    }
    switch (stored.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
        bool ok = false;
        // SQLite has one integer type, which the driver gives as a 64-bit number, while the
        // attribute was written as an int. A stored 42 arrives as qlonglong 42 and leaves as int
        // 42. A stored 3000000000 is above 2147483647, so it keeps the type it came with instead
        // of being cut.
        const qlonglong number = stored.toLongLong(&ok);
        if (ok && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max())
            value = QVariant(int(number));
        else
            value = stored;
        return true;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = stored.toByteArray();
        // Byte arrays written by toStoredValue() are tagged like other types, so a blob without
        // the tag can be handed over as it is. One whose own content begins with the tag bytes
        // still reads back right, because a second tag was put before it.
        if (!bytes.startsWith(pdmdbObjectAttributesTagBytes())) {
            value = stored;
            return true;
        }
        QDataStream in(bytes.mid(pdmdbObjectAttributesTagSize));
        in.setVersion(pdmdbObjectAttributesStreamVersion);
        QVariant decoded;
        in >> decoded;
        // Bytes left over count as damage just as a failed read does: a whole value ends exactly
        // where the blob ends.
        if (in.status() != QDataStream::Ok || !in.atEnd()) {
            reason = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                                 "Valor ilegível no atributo \"%1\".")
                         .arg(name);
            return false;
        }
        value = decoded;
        return true;
    }
    default:
        value = stored;
        return true;
    }
}

// Adds the stored attributes to the object one by one and does not clear those it already has. An
// object without rows is no error and gets nothing. If a value cannot be read, the attributes
// before it have already been added, so the caller must treat the object as unusable after false.
bool PdmDbObjectAttributesDAO::load(QSqlDatabase &connection, PdmBaseObject *object,
                                    const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::load");
    const QString table = knownTableName(tableName);
    if (table.isNull()) {
        error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                            "Erro carregando atributos de objeto:\n%1")
                    .arg(unknownTableText(tableName));
        return false;
    }
    // The table is one of the known names, never outside text.
    PdmDbKeptQuery kept(connection, QStringLiteral("SELECT name, value FROM ") + table
                                        + QStringLiteral(" WHERE idObject = :id"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    if (ok) {
        query.bindValue(QStringLiteral(":id"), pdmdbId(object->id()));
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                            "Erro carregando atributos de objeto:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    // This loop may return early with rows still unread. The destructor of kept finishes the
    // query, so the statement is free for the next load.
    while (query.next()) {
        const QString name = query.value(0).toString();
        QVariant value;
        QString reason;
        if (!fromStoredValue(name, query.value(1), value, reason)) {
            error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                                "Erro carregando atributos de objeto:\n%1")
                        .arg(reason);
            return false;
        }
        object->addObjectAttribute(name, value);
    }
    return true;
}

// Writes one row per attribute and expects that the object has no rows yet in the table; update()
// deletes them first for that reason. It opens no transaction, so keeping or undoing the rows
// written before a failing one is up to the caller.
bool PdmDbObjectAttributesDAO::insert(QSqlDatabase &connection,
                                      const QSharedPointer<PdmBaseObject> &object,
                                      const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::insert");
    const QString table = knownTableName(tableName);
    if (table.isNull()) {
        error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                            "Erro inserindo atributo de objeto:\n%1")
                    .arg(unknownTableText(tableName));
        return false;
    }
    const QMap<QString, QVariant> &attributes = object->objectAttributes();
    // Tested before the statement is fetched, so an object without attributes costs no prepare.
    if (attributes.isEmpty())
        return true;
    // Kept prepared: a whole save writes one object's attributes after another's.
    PdmDbKeptQuery kept(connection, QStringLiteral("INSERT INTO ") + table
                                        + QStringLiteral(" (idObject, name, value) VALUES "
                                                         "(:id, :name, :value)"));
    QSqlQuery &query = kept.query();
    bool ok = kept.prepared();
    // One statement runs once per attribute, and all three values are bound again each time. The
    // loop stops at the first failed run, before another bind or run, so pdmdbErrorText() below
    // reports that failure. A failed prepare skips the loop and reaches the same message.
    for (auto it = attributes.constBegin(); ok && it != attributes.constEnd(); ++it) {
        QVariant stored;
        QString reason;
        if (!toStoredValue(it.key(), it.value(), stored, reason)) {
            error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                                "Erro inserindo atributo de objeto:\n%1")
                        .arg(reason);
            return false;
        }
        query.bindValue(QStringLiteral(":id"), pdmdbId(object->id()));
        query.bindValue(QStringLiteral(":name"), it.key());
        query.bindValue(QStringLiteral(":value"), stored);
        ok = pdmdbRun(query);
    }
    if (!ok) {
        error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                            "Erro inserindo atributo de objeto:\n%1")
                    .arg(pdmdbErrorText(query));
        return false;
    }
    return true;
}

// Replaces the whole set instead of comparing old and new, so attributes that were renamed or
// dropped leave no rows behind. If the object now has no attributes, insert() writes nothing and
// the delete alone is the result. The two steps belong in one transaction of the caller, or a
// failed insert leaves the old rows gone.
bool PdmDbObjectAttributesDAO::update(QSqlDatabase &connection,
                                      const QSharedPointer<PdmBaseObject> &object,
                                      const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("PdmDbObjectAttributesDAO::update");
    const QString table = knownTableName(tableName);
    if (table.isNull()) {
        error = QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                            "Erro removendo atributos antigos de objeto:\n%1")
                    .arg(unknownTableText(tableName));
        return false;
    }
    if (!pdmdbExec(
            connection,
            QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE idObject = :id"),
            [&](QSqlQuery &query) {
                query.bindValue(QStringLiteral(":id"), pdmdbId(object->id()));
            },
            QCoreApplication::translate("PdmDbObjectAttributesDAO",
                                        "Erro removendo atributos antigos de objeto:\n%1"),
            error))
        return false;
    return insert(connection, object, table, error);
}
