#ifndef BMILITHOLOGY_H
#define BMILITHOLOGY_H

#include "bmiExport.h"

#include "pdm.h"

#include <QString>
#include <QStringList>

class LithologyManagerBase;

// The basin models of the project as the lithology catalogue sees them: their names, their
// tables by position, and their mixed lithologies and patterns brought into the catalogue
// (mode true) or taken out of it again (mode false).

// The project's "Modeling::ModelNames" split at ";", empty parts dropped.
BMI_EXPORT QStringList bmiModelNames(const PdmSharedProject &project);
// The table at a position of the model's "GroupIds" (0 "Modeling_Stratigraphic_Data" to 13
// "Modeling_EventChart_Data"); null when the model or the table is missing.
BMI_EXPORT PdmSharedCurveGroup bmiModelGroup(const PdmSharedProject &project, const QString &modelName, int position);
BMI_EXPORT bool bmiPatternGroupToCatalogue(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                           QString &error);
BMI_EXPORT bool bmiLithologyGroupToCatalogue(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                             QString &error);
// Every model in turn; then the counter of computed ids goes on after the largest reserved id
// left (10000 at least). True when error is empty at the end.
BMI_EXPORT bool bmiModelLithologiesToCatalogue(const PdmSharedProject &project, LithologyManagerBase *catalogue,
                                               bool mode, QString &error);
// Makes the project's lithology manager use the routine above (once, at start-up).
BMI_EXPORT void bmiInstallLithologyRoutines();

#endif
