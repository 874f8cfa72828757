#ifndef PDMVFINDTEMPLATECURVE_H
#define PDMVFINDTEMPLATECURVE_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QList>
#include <QString>

class PdmSemanticManager;

// The curve that best fits a template's description: the first with the semantic of that tag
// and that name, else the first with the semantic, else the first with the name; null when
// nothing fits. An unknown tag leaves only the name.
PDMV_EXPORT PdmSharedCurve pdmvFindTemplateCurve(const QString &semanticTag, const QString &name,
                                                 const QList<PdmSharedCurve> &curves,
                                                 const PdmSemanticManager *semanticManager);

#endif
