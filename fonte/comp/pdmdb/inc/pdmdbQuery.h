#ifndef PDMDBQUERY_H
#define PDMDBQUERY_H

#include "pdmdbExport.h"

#include "pdmDataManager.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class PdmDb;

// The model's lookups answered with the database's help: names of loaded objects are compared
// in memory, and the file is asked only when candidates are still unloaded, so that at most
// the match is loaded.
class PDMDB_EXPORT PdmDbQuery : public PdmQueryExecutor
{
public:
    explicit PdmDbQuery(PdmDb *db);
    ~PdmDbQuery() override;

    bool supportsQuery(int kind) const override;
    bool executeQuery(int kind, PdmDataManager *manager, const QVariantList &arguments,
                      QVariantList &results, QString *error) override;

    bool findProjectCurveGroup(PdmDataManager *manager, const QVariantList &arguments,
                               QVariantList &results, QString *error);
    bool findWellCurveGroup(PdmDataManager *manager, const QVariantList &arguments,
                            QVariantList &results, QString *error);
    bool findWellAttributeGroup(PdmDataManager *manager, const QVariantList &arguments,
                                QVariantList &results, QString *error);
    bool findCurve(PdmDataManager *manager, const QVariantList &arguments,
                   QVariantList &results, QString *error);

private:
    PdmDb *m_db;
};

#endif
