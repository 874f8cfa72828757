#ifndef PDMDBOBJECTATTRIBUTESDAO_H
#define PDMDBOBJECTATTRIBUTESDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// The free object attributes of any stored kind, one name/value row each in the table of
// the kind ("WellObjectAttribute" and the like) under the owner's id. A table name must be
// one of the twelve fixed names; any other is refused before a statement is built.
class PDMDB_EXPORT PdmDbObjectAttributesDAO
{
public:
    // Adds every stored pair to the object (which marks its attributes changed: the calling
    // load clears the state when it completes).
    static bool load(QSqlDatabase &connection, PdmBaseObject *object, const QString &tableName,
                     QString &error);
    // One row per attribute, in name order; no statement at all for an object without any.
    static bool insert(QSqlDatabase &connection, const QSharedPointer<PdmBaseObject> &object,
                       const QString &tableName, QString &error);
    // Deletes the object's rows and writes its attributes again.
    static bool update(QSqlDatabase &connection, const QSharedPointer<PdmBaseObject> &object,
                       const QString &tableName, QString &error);

    // The twelve free-attribute tables.
    static const QStringList &tableNames();
    // The fixed name equal to name, or a null text when there is none.
    static QString knownTableName(const QString &name);
    // The reason given when a table name is not one of the twelve.
    static QString unknownTableText(const QString &name);

    // What is bound for a value. Null, a text, an int and a double other than NaN go as
    // themselves (so the column keeps their storage class); every other value goes as a
    // tagged blob that keeps its type. False, with the reason, for a value that cannot be
    // written at all (no stream form).
    static bool toStoredValue(const QString &name, const QVariant &value, QVariant &stored,
                              QString &reason);
    // The value of a stored cell: NULL as an invalid variant, an integer as an int when it
    // fits, a tagged blob decoded, anything else as the driver gives it. False, with the
    // reason, for a tagged blob that cannot be decoded.
    static bool fromStoredValue(const QString &name, const QVariant &stored, QVariant &value,
                                QString &reason);
};

#endif
