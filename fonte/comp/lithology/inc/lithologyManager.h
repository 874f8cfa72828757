#ifndef LITHOLOGYMANAGER_H
#define LITHOLOGYMANAGER_H

#include "lithologyExport.h"
#include "pdm.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class PdmDataManager;
class PdmuUndoCommand;

// The project's lithology mappings: each named mapping turns the values of an external
// lithology curve (codes of another catalogue, read as texts) into the project's codes.
class LITHOLOGY_EXPORT LithologyManager
{
    Q_DECLARE_TR_FUNCTIONS(LithologyManager)

public:
    typedef QMap<QString, int> Mapping;

    explicit LithologyManager(PdmDataManager *dataManager);

    QStringList mappingNames() const;
    bool hasMapping(const QString &name) const;
    Mapping mapping(const QString &name) const;
    void setMapping(const QString &name, const Mapping &mapping);
    void removeMapping(const QString &name);

    // Whether the curve's semantic is a lithology semantic of the kind ("external" or
    // "internal"), itself or below it in the catalogue; message tells why not.
    static bool checkIfLithologyCurve(const PdmSharedCurve &curve, const QString &kind,
                                      QString *message);
    // Maps the lithology curve through the named mapping into a new curve of the project's
    // codes ("Litologia_%1_mapeada") of the same group, built under parent. Values the mapping
    // lacks become no value. False with error when it cannot.
    bool associateLithologyCurves(const PdmSharedCurve &curve, const QString &mappingName,
                                  int option, QString *error, PdmuUndoCommand *parent,
                                  bool noQuestion);

private:
    PdmDataManager *m_dataManager;
    QMap<QString, Mapping> m_mappings;
};

#endif
