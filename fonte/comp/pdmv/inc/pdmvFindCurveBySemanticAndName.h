#ifndef PDMVFINDCURVEBYSEMANTICANDNAME_H
#define PDMVFINDCURVEBYSEMANTICANDNAME_H

#include "pdmvExport.h"

#include "pdm.h"

#include <QList>
#include <QString>

// The curve of a template found again among a well's curves: the first with that semantic
// object and that name, else the first with the semantic, else the first with the name
// (exact, case-sensitive); null when nothing fits. With a null semantic only names count.
PDMV_EXPORT PdmSharedCurve findCurveBySemanticAndName(PdmSharedSemantic semantic, const QString &name,
                                                      const QList<PdmSharedCurve> &curves);

#endif
