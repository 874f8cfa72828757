#ifndef PDMDBCURVEDAO_H
#define PDMDBCURVEDAO_H

#include "pdmdbExport.h"

#include "pdm.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class PdmDb;

// The curves of a curve group: one Curve row each (kind, name, origin, semantic, group), the
// kind's rows (NumericCurve, TextCurve, ScriptedCurve, one MultipleCurve row per dimension)
// and one CurveIndexData row per data object tying it to the curve and its group. The values
// are the data DAO's; a scripted curve keeps only its script. Free attributes go to
// CurveObjectAttribute.
class PDMDB_EXPORT PdmDbCurveDAO
{
public:
    // The group's row must already be stored.
    static bool insert(QSqlDatabase &connection, const PdmSharedCurve &curve, PdmId groupId,
                       QString &error);
    // Rewrites the rows; link rows follow a group change (bit 0x80). A data object the curve
    // holds without a row gets its link (and MultipleCurve) row; rows of data it let go are
    // deleted.
    static bool update(QSqlDatabase &connection, const PdmSharedCurve &curve, PdmId groupId,
                       QString &error);
    // The kind's rows and the link rows go by cascade, free attributes by trigger.
    static bool remove(QSqlDatabase &connection, PdmId id, QString &error);
    // The group's curves, registered and clean, in the order the query yields them. On
    // failure the list is empty and nothing this load registered stays registered.
    static bool loadList(QSqlDatabase &connection, PdmDb *db, bool lazy, bool lazyData,
                         PdmId groupId, QList<PdmSharedCurve> &curves, QString &error);
    // One curve from the current row of loadList's query; registered; null on failure, with
    // nothing it registered left registered.
    static PdmSharedCurve loadAux(QSqlDatabase &connection, QSqlQuery &query, PdmDb *db,
                                  bool lazy, bool lazyData, QString &error);

    static bool insertNumericCurve(QSqlDatabase &connection, const PdmSharedNumericCurve &curve,
                                   QString &error);
    static bool updateNumericCurve(QSqlDatabase &connection, const PdmSharedNumericCurve &curve,
                                   QString &error);
    static bool insertTextCurve(QSqlDatabase &connection, const PdmSharedTextCurve &curve,
                                QString &error);
    static bool updateTextCurve(QSqlDatabase &connection, const PdmSharedTextCurve &curve,
                                QString &error);
    static bool insertScriptedCurve(QSqlDatabase &connection,
                                    const PdmSharedScriptedNumericCurve &curve, QString &error);
    static bool updateScriptedCurve(QSqlDatabase &connection,
                                    const PdmSharedScriptedNumericCurve &curve, QString &error);
    // One row per dimension, in one batch.
    static bool insertMultipleCurve(QSqlDatabase &connection,
                                    const PdmSharedMultipleNumericCurve &curve, QString &error);
    // Rewrites the rows by data id; a dimension without a row gets one, and rows of data the
    // curve no longer holds are deleted.
    static bool updateMultipleCurve(QSqlDatabase &connection,
                                    const PdmSharedMultipleNumericCurve &curve, QString &error);
    // One row per data object, in dimension order.
    static bool insertCurveDataLink(QSqlDatabase &connection, const PdmSharedCurve &curve,
                                    PdmId groupId, QString &error);
    static bool updateCurveDataLink(QSqlDatabase &connection, const PdmSharedCurve &curve,
                                    PdmId groupId, QString &error);

    // A new, unregistered curve whose data handles hold the stored ids with the data bridge.
    // An eager data load waits until the curve is registered: the data DAO takes the NA
    // setting and unit of the values from their registered owner.
    static PdmNumericCurve *loadNumericAux(QSqlDatabase &connection, PdmDb *db,
                                           const QString &name, PdmId id, QString &error);
    static PdmTextCurve *loadTextAux(QSqlDatabase &connection, PdmDb *db, const QString &name,
                                     PdmId id, QString &error);
    static PdmMultipleNumericCurve *loadMultipleAux(QSqlDatabase &connection, PdmDb *db,
                                                    const QString &name, PdmId id,
                                                    QString &error);
    static PdmScriptedNumericCurve *loadScriptedAux(QSqlDatabase &connection,
                                                    const QString &name, PdmId id,
                                                    QString &error);
};

#endif
