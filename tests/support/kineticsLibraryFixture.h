#ifndef KINETICSLIBRARYFIXTURE_H
#define KINETICSLIBRARYFIXTURE_H

// A project with a kinetics library filled through the library's own commands, on a stack of
// the fixture's (the application's stack stays empty for the code under test).
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "pdmDataManager.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"

struct KineticsLibraryFixture
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmuUndoStack stack;

    BmiKineticsModelPtr model(const QString &name, const QList<BmiKineticsCompInfo> &comps,
                              const BmiKineticsDataTables &tables, bool perComponent = false,
                              const QString &description = QString())
    {
        stack.push(new BmiCommandKineticsAddDel(false, name, &dm, project));
        const BmiKineticsModelPtr m = BmiKinetics::openKinetics(project, name);
        m->setOtherField(BmiKinetics::CompFreqFact, perComponent);
        m->setOtherField(BmiKinetics::HydrogenIndex, 500.0);
        if (!description.isEmpty())
            m->setDescField(BmiKinetics::Description, description);
        auto *step = new PdmuUndoCommand(QStringLiteral("fill"));
        new BmiCommandKineticsUpdateComp(m, comps, step);
        new BmiCommandKineticsUpdateData(&dm, project, m, tables, step);
        stack.push(step);
        return m;
    }

    // Two components whose proportions and energy levels add up to 100.
    BmiKineticsModelPtr standard(const QString &name = QStringLiteral("K"))
    {
        return model(name, {{"A", "#ff0000", 40, 1e14}, {"B", "#0000ff", 60, 2e14}},
                     {{"A", {{40, {30, 1e13}}, {45, {70, 1e13}}}}, {"B", {{60, {100, 5e13}}}}});
    }

    BmiKineticsTemplatePtr addTemplate(const QString &name, const QList<BmiKineticsCompInfo> &comps)
    {
        stack.push(new BmiCommandKineticsTemplateAddDel(false, name, &dm, project,
                                                        {{BmiKinetics::TemplateName, name}}, comps));
        return BmiKinetics::openTemplate(project, name);
    }

    // The commands pushed on the application's stack, as their texts.
    static QStringList appliedSteps()
    {
        QStringList texts;
        PdmuUndoStack *s = PdmuUndoManager::instance()->undoStack();
        for (int i = 0; i < s->count(); ++i)
            texts << s->command(i)->text();
        return texts;
    }
};

#endif
