#ifndef PDMQUERY_H
#define PDMQUERY_H

#include "pdm.h"

#include <QString>

class PdmDataManager;

// Finds model objects by name or id whether they are loaded or not: through the data
// manager's query executor when it has one (which loads at most the match), else by walking
// the owner's handles. Names match exactly. Null when nothing is found.
class PdmQuery
{
public:
    static PdmSharedCurveGroup findProjectCurveGroup(const PdmSharedProject &project,
                                                     PdmDataManager *manager,
                                                     const QString &name, QString *error);
    static PdmSharedCurveGroup findWellCurveGroup(const PdmSharedWell &well,
                                                  PdmDataManager *manager, const QString &name,
                                                  QString *error);
    static PdmSharedAttributeGroup findWellAttributeGroup(const PdmSharedWell &well,
                                                          PdmDataManager *manager,
                                                          const QString &name, QString *error);
    // Only through an executor; error is appended to, never cleared.
    static PdmSharedCurve findCurve(PdmId curve, const PdmSharedProject &project,
                                    PdmDataManager *manager, QString *error);
};

#endif
