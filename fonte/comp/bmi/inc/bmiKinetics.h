#ifndef BMIKINETICS_H
#define BMIKINETICS_H

#include "bmiExport.h"

#include "pdm.h"

#include <QString>

class PdmDataManager;
class QWidget;

// The least of the project's kinetics library: a library file's kinetic models and composition
// templates become project-level groups ("Kinetics::<name>", "KineticsTemplate::<name>") listed
// in the project's name and id lists, and a model is found by name.

enum BmiKineticsParts { BmiKineticsModels = 1, BmiKineticsTemplates = 2 };

// Runs the file in a data-file sandbox and imports the parts of the mask. The whole file is
// checked before anything is written: a file of the wrong shape imports nothing. False with
// the message otherwise.
BMI_EXPORT bool bmiImportKineticsFile(PdmDataManager *dataManager, const PdmSharedProject &project,
                                      const QString &fileName, QString *errorText,
                                      int parts = BmiKineticsModels | BmiKineticsTemplates);

// The kinetic model of that name; null when the library has none.
BMI_EXPORT PdmSharedCurveGroup bmiKineticsLookup(const PdmSharedProject &project, const QString &name);

// A new project imports the library file (models, then templates); an opened one returns true
// at once. False with the import's message when the file is missing or wrong.
BMI_EXPORT bool bmiSetupProjectKinetics(const PdmSharedProject &project, PdmDataManager *dataManager,
                                        const QString &kineticsFile, QWidget *widget, bool newProject,
                                        QString *message);

#endif
