#ifndef PDMDBTAGIDSERIESDAO_H
#define PDMDBTAGIDSERIESDAO_H

#include "pdmdbExport.h"

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class PdmIdGenerator;

// The named counters of the id generator, one (name, value) row each in table TagIdSeries.
class PDMDB_EXPORT PdmDbTagIdSeriesDAO
{
public:
    // Sets each stored counter; keys absent from the table keep theirs.
    static bool load(QSqlDatabase &connection, const QSharedPointer<PdmIdGenerator> &generator,
                     QString &error);
    // Rewrites the table whole from the generator's keys.
    static bool replace(QSqlDatabase &connection,
                        const QSharedPointer<PdmIdGenerator> &generator, QString &error);
};

#endif
