#include "pdmValidate.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"

#include <QCoreApplication>
#include <QSet>

namespace {

QString pdmValidateText(const char *text)
{
    return QCoreApplication::translate("PdmValidate", text);
}

// A loaded object below the root must be the one the registry holds under its id.
void pdmValidateReached(PdmDataManager *dataManager, const PdmSharedBaseObject &object,
                        QStringList &findings)
{
    if (!object)
        return;
    if (object->id() == PdmId(PdmWorkingCopyId))
        return;
    if (dataManager->object(object->id()) != object)
        findings << pdmValidateText("Objeto %1 não registrado no gerenciador de dados.").arg(object->id().toString());
}

template <class Handles>
void pdmValidateHandles(PdmDataManager *dataManager, const Handles &handles, QStringList &findings)
{
    for (const auto &handle : handles)
        pdmValidateReached(dataManager, handle.loadedObject(), findings);
}

} // namespace

bool PdmValidate(PdmDataManager *dataManager, const PdmSharedProject &project, bool cleanCopy,
                 QString &report)
{
    CALL_STACK_SCOPE("PdmValidate");
    report.clear();
    if (!dataManager)
        return true;
    QStringList findings;
    const PdmId counter = dataManager->idGenerator() ? dataManager->idGenerator()->current() : PdmId();
    QSet<const PdmBaseObject *> seen;
    const PdmDataManager::Registry &registry = dataManager->registry();
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        const PdmSharedBaseObject object = it.value().toStrongRef();
        if (!object)
            continue;
        if (object->id() != it.key())
            findings << pdmValidateText("Objeto %1 registrado com a identidade %2.")
                            .arg(object->id().toString(), it.key().toString());
        if (seen.contains(object.data()))
            findings << pdmValidateText("Objeto %1 registrado mais de uma vez.").arg(object->id().toString());
        seen.insert(object.data());
        if (it.key().isPersistent() && it.key() > counter)
            findings << pdmValidateText("Identidade %1 acima do contador de identidades (%2).")
                            .arg(it.key().toString(), counter.toString());
        if (cleanCopy && object->state() != 0)
            findings << pdmValidateText("Objeto %1 marcado como modificado.").arg(object->id().toString());
    }
    if (project) {
        pdmValidateReached(dataManager, project, findings);
        pdmValidateReached(dataManager, project->origin().loadedObject(), findings);
        pdmValidateReached(dataManager, project->attributeGroup().loadedObject(), findings);
        pdmValidateHandles(dataManager, project->wells(), findings);
        pdmValidateHandles(dataManager, project->sections(), findings);
        pdmValidateHandles(dataManager, project->curveGroups(), findings);
    }
    // Registry iteration order is not stable; the report is.
    findings.sort();
    findings.removeDuplicates();
    report = findings.join(QLatin1Char('\n'));
    return findings.isEmpty();
}
