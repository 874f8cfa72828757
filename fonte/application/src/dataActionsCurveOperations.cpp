// The checks before the merge, split, resample and invalidate dialogs.

#include "dataActions.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmxuCurveOperations.h"
#include "project.h"
#include "splitCurvesDlg.h"

QList<PdmSharedCurve> DataActions::curvesOf(const QtActionData &data) const
{
    CALL_STACK_SCOPE("DataActions::curvesOf");
    QList<PdmSharedCurve> curves;
    if (!m_project || !m_project->dataManager())
        return curves;
    for (const PdmId &id : idsOf(data)) {
        if (const PdmSharedCurve curve = m_project->dataManager()->typedObject<PdmCurve>(id))
            curves.append(curve);
    }
    return curves;
}

void DataActions::mergeCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::mergeCurvesTriggered");
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const QList<PdmSharedCurve> curves = curvesOf(data);
    if (curves.size() != 2) {
        dialogs->warning(tr("Aviso"), tr("Exatamente duas curvas devem estar selecionadas."));
        return;
    }
    const PdmSharedCurve first = curves.first();
    const PdmSharedCurve second = curves.last();
    QString message;
    PdmxuCurveOperations::PrepareWorkWarnings warnings;
    if (!PdmxuCurveOperations::checkCurvesForMerge(first, second, message, &warnings, true, true)) {
        dialogs->warning(tr("Aviso"), message);
        return;
    }
    QString text;
    QString key = QStringLiteral("DATAACTIONS_MERGECURVESTRIGGERED_");
    const PdmSharedWell firstWell = first->group() ? first->group()->well() : PdmSharedWell();
    const PdmSharedWell secondWell = second->group() ? second->group()->well() : PdmSharedWell();
    if (firstWell != secondWell) {
        text += tr("As curvas selecionadas pertencem a poços distintos.\n\n");
        key += QLatin1Char('A');
    }
    if (warnings.contains(PdmxuCurveOperations::WarnVerticalDepthMismatch)) {
        text += tr("Os dados de um índice (dos grupos de curvas que possuem as curvas selecionadas) estão disponíveis "
                   "somente em profundidade verticalizada, mas os dados do outro índice não estão disponíveis neste tipo "
                   "de profundidade.\n\n");
        key += QLatin1Char('B');
    }
    if (warnings.contains(PdmxuCurveOperations::WarnDatumInOneWell)) {
        text += tr("Apenas um dos poços (que contêm as curvas selecionadas) possui datum definido. Nenhum ajuste "
                   "relacionado ao datum será aplicado nesta operação.\n\n");
        key += QLatin1Char('C');
    }
    if (!text.isEmpty() &&
        !dialogs->question(key, tr("Atenção"), text + tr("Prosseguir com a unificação dessas curvas?")))
        return;
    dialogs->mergeCurves(m_project, first, second);
}

void DataActions::splitCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::splitCurvesTriggered");
    const QList<PdmSharedCurve> curves = curvesOf(data);
    QString message;
    if (!SplitCurvesDlg::checkSelection(curves, &message)) {
        DataActionDialogs::instance()->warning(tr("Aviso"), message);
        return;
    }
    DataActionDialogs::instance()->splitCurves(m_project, curves);
}

void DataActions::resampleCurveGroupTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::resampleCurveGroupTriggered");
    if (!m_project || !m_project->dataManager())
        return;
    QList<PdmSharedCurveGroup> groups;
    for (const PdmId &id : idsOf(data)) {
        const PdmSharedCurveGroup group = m_project->dataManager()->typedObject<PdmCurveGroup>(id);
        if (!group)
            continue;
        // A group without an index has nothing to resample: it is refused like one of another kind.
        if (!group->index() || group->index()->kind() != PdmIndex::NumericKind) {
            DataActionDialogs::instance()->warning(
                tr("Aviso"), tr("Somente grupos de curvas que possuem índice do tipo Numérico podem ser reamostrados."));
            return;
        }
        groups.append(group);
    }
    if (!groups.isEmpty())
        DataActionDialogs::instance()->resampleCurveGroups(m_project, groups);
}

void DataActions::invalidateSamplesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::invalidateSamplesTriggered");
    if (data.parameters.isEmpty() || !m_project || !m_project->dataManager())
        return;
    PdmDataManager *dm = m_project->dataManager();
    const int mask = data.parameters.first().toInt();
    const int idType = qMetaTypeId<PdmId>();
    auto numericKind = [](const PdmSharedCurve &curve) {
        return curve->type() == PdmCurve::NumericCurveType || curve->type() == PdmCurve::MultipleNumericCurveType;
    };
    QList<PdmSharedCurve> curves;
    for (int i = 1; i < data.parameters.size(); ++i) {
        if (data.parameters.at(i).userType() != idType)
            continue;
        const PdmId id = data.parameters.at(i).value<PdmId>();
        if (mask == 0x4) {
            if (const PdmSharedCurveGroup group = dm->typedObject<PdmCurveGroup>(id)) {
                for (const PdmSharedCurve &curve : group->curves()) {
                    if (numericKind(curve))
                        curves.append(curve);
                }
            }
        } else if (mask == 0x8) {
            const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id);
            if (curve && numericKind(curve))
                curves.append(curve);
        }
    }
    if (curves.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Aviso:"), tr("Nenhuma curva que armazena dados numéricos está selecionada."));
        return;
    }
    DataActionDialogs::instance()->invalidateSamples(curves);
}
