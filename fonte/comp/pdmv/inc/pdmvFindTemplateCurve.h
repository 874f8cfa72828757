#ifndef PDMVFINDTEMPLATECURVE_H
#define PDMVFINDTEMPLATECURVE_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QList>
#include <QString>

class PdmSemanticManager;

// The template curve found again by findCurveBySemanticAndName, its semantic the catalogue's of
// that tag (after trimming and lower-casing); an unknown or empty tag leaves only the name.
PDMV_EXPORT PdmSharedCurve pdmvFindTemplateCurve(const QString &semanticTag, const QString &name,
                                                 const QList<PdmSharedCurve> &curves,
                                                 const PdmSemanticManager *semanticManager);

#endif
