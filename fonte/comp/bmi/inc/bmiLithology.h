#ifndef BMILITHOLOGY_H
#define BMILITHOLOGY_H

#include "bmiExport.h"

#include "bmiModel.h"
#include "pdm.h"

#include <QString>
#include <QStringList>

class LithologyManagerBase;

// The basin models of the project as the lithology catalogue sees them: their names, their
// tables by position, and their mixed lithologies and patterns brought into the catalogue
// (mode true) or taken out of it again (mode false).

// Only the model's own entries move: rows of reserved ids (10000 and up) and patterns named
// "Mix_<id>"; a catalogue lithology or pattern of the user is never replaced or removed.
// False with the load error when the table's values cannot be loaded.
BMI_EXPORT bool bmiRegisterModelPatterns(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                         QString &error);
BMI_EXPORT bool bmiRegisterModelLithologies(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group,
                                            bool mode, QString &error);
// Every model in turn (a model whose tables fail is reported and passed); the stored tables
// stay as they are. Then, always, the counter of computed ids goes on after the largest
// reserved id of the catalogue and of the stored tables (10000 at least). True when error is
// empty at the end.
BMI_EXPORT bool bmiRegisterAllModelLithologies(const PdmSharedProject &project, LithologyManagerBase *catalogue,
                                               bool mode, QString &error);
// The largest reserved id among the index values of all models' lithology tables (0: none).
BMI_EXPORT int bmiLargestStoredLithologyId(const PdmSharedProject &project);
// Makes the project's lithology manager use the routine above (once, at start-up).
BMI_EXPORT void bmiInstallLithologyRoutines();

#endif
