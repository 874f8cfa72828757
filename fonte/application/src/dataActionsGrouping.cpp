// Grouping numeric curves into one N-dimensional curve and ungrouping it again.

#include "dataActions.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "dataActionsGroupCommands.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QSet>

#include <memory>

namespace {
// Values and invalid marks, in row order; nothing else of the vector.
void groupingCopyVector(const PdmNumericVector *from, PdmNumericVector *to)
{
    if (!from || !to)
        return;
    to->beginUpdate();
    to->setData(from->data());
    for (qsizetype row = 0; from->invalidCount() > 0 && row < from->size(); ++row) {
        if (!from->isValid(row))
            to->setValid(row, false);
    }
    to->endUpdate(false);
}

PdmNumericVector *groupingVector(const PdmNumericDataHandle &handle)
{
    const PdmSharedNumericData data = handle.data();
    return data ? data->vector() : nullptr;
}

}

void DataActions::groupNumCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::groupNumCurvesTriggered");
    if (!m_project || !m_project->dataManager())
        return;
    PdmDataManager *dm = m_project->dataManager();
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QList<PdmSharedNumericCurve> sources;
    QList<PdmSharedCurveGroup> groups;
    for (const PdmId &id : idsOf(data)) {
        const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id);
        if (!curve || curve->type() != PdmCurve::NumericCurveType) {
            dialogs->warning(tr("Aviso"), tr("Somente curvas do tipo Numérico devem estar selecionadas."));
            return;
        }
        const QString tag = curve->semantic() ? curve->semantic()->tag() : QString();
        if (tag == QLatin1String("lithologyexternaldata") || tag == QLatin1String("lithologyinternalcode")) {
            dialogs->warning(tr("Aviso"), tr("Curvas que representam um mapeamento de litologia não devem estar selecionadas."));
            return;
        }
        sources.append(pdmCast<PdmNumericCurve>(curve));
        if (!groups.contains(curve->group()))
            groups.append(curve->group());
    }
    if (sources.size() < 2) {
        dialogs->warning(tr("Aviso"), tr("Duas ou mais curvas do tipo Numérico devem estar selecionadas.\nAgrupamento de "
                                         "curvas não foi executado."));
        return;
    }
    // Said before the question: after a confirmation nothing would happen.
    if (groups.size() > 1 || !groups.first()) {
        dialogs->warning(tr("Aviso"), tr("Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas."));
        return;
    }
    if (!dialogs->question(QStringLiteral("DATAACTIONS_GROUPNUMCURVESTRIGGERED"), tr("Atenção"),
                           tr("Deseja realmente agrupar todas as curvas numéricas selecionadas em uma única curva "
                              "N-Dimensional?")))
        return;
    for (const PdmSharedNumericCurve &source : sources) {
        if (!source->loadData()) {
            dialogs->warning(tr("Erro"), tr("Falha ao carregar dados das curvas.\nAgrupamento de curvas não foi executado."));
            return;
        }
    }
    const PdmSharedNumericCurve first = sources.first();
    const int dimensions = int(sources.size());
    const auto multiple = dm->createShared(new PdmMultipleNumericCurve(dimensions, first->name(), dm));
    multiple->loadData();
    QString description;
    for (int d = 0; d < dimensions; ++d) {
        const PdmSharedNumericCurve source = sources.at(d);
        groupingCopyVector(groupingVector(source->dataHandle()), groupingVector(multiple->dataHandle(d)));
        multiple->setDimName(d, source->name());
        multiple->setNaValue(d, source->hasNa(), source->naValue());
        multiple->setUnit(d, source->unit());
        if (!source->description().isEmpty())
            description += QStringLiteral("%1: %2\n").arg(source->name(), source->description());
    }
    multiple->setCurrentDimension(0);
    multiple->setSemantic(first->semantic());
    if (!description.isEmpty())
        multiple->setDescription(description);

    auto *macro = new PdmuUndoCommand(tr("Agrupamento de curvas"));
    new GroupNumCurvesCommand(dm, groups.first(), multiple, sources, macro);
    PdmuOriginControl::makeOriginCommand(dm, multiple, 3, PdmuOriginControl::NumericCurveGrouping, macro,
                                         first->origin().data());
    macro->appendText(PdmuCurveFullName(first) + tr(" e outras"));
    PdmuUndoManager::instance()->pushCommand(macro);
}

void DataActions::ungroupMultipleNumCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::ungroupMultipleNumCurvesTriggered");
    if (!m_project || !m_project->dataManager())
        return;
    PdmDataManager *dm = m_project->dataManager();
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    QList<PdmSharedMultipleNumericCurve> selected;
    for (const PdmId &id : idsOf(data)) {
        const PdmSharedCurve curve = dm->typedObject<PdmCurve>(id);
        if (!curve || curve->type() != PdmCurve::MultipleNumericCurveType) {
            dialogs->warning(tr("Aviso"), tr("Somente curvas de tipo Numérico N-Dimensional devem estar selecionadas."));
            return;
        }
        selected.append(pdmCast<PdmMultipleNumericCurve>(curve));
    }
    if (selected.isEmpty()) {
        dialogs->warning(tr("Aviso"), tr("Ao menos uma curva N-Dimensional deve ser selecionada.\nDesagrupamento de curvas "
                                         "não foi executado."));
        return;
    }
    if (!dialogs->question(QStringLiteral("DATAACTIONS_UNGROUPMULTIPLENUMCURVESTRIGGERED"), tr("Atenção"),
                           tr("Deseja realmente desagrupar todas as curvas múltiplas selecionadas, gerando uma nova "
                              "curva para cada dimensão?")))
        return;
    for (const PdmSharedMultipleNumericCurve &curve : selected) {
        if (!curve->loadData()) {
            dialogs->warning(tr("Erro"),
                             tr("Falha ao carregar dados das curvas.\nDesagrupamento de curvas não foi executado."));
            return;
        }
    }
    auto *macro = new PdmuUndoCommand(tr("Desagrupamento de curva(s)"));
    // Names are unique across the whole run, not only against the group: two dimensions of
    // one name would otherwise lose one of them.
    QHash<PdmCurveGroup *, QSet<QString>> taken;
    for (const PdmSharedMultipleNumericCurve &multiple : selected) {
        const PdmSharedCurveGroup group = multiple->group();
        QSet<QString> &names = taken[group.data()];
        if (names.isEmpty() && group) {
            for (const QString &name : group->curveNames())
                names.insert(name);
        }
        const QString prefix =
            multiple->description().isEmpty() ? QString() : tr("Parte de: %1").arg(multiple->description());
        QList<PdmSharedNumericCurve> newCurves;
        for (int d = 0; d < multiple->dimensions(); ++d) {
            const QString base = QStringLiteral("%1_%2").arg(multiple->name(), multiple->dimName(d));
            QString name = base;
            for (int counter = 2; names.contains(name); ++counter)
                name = QStringLiteral("%1_%2").arg(base).arg(counter);
            names.insert(name);
            const auto curve = dm->createShared(new PdmNumericCurve(name, dm));
            curve->loadData();
            groupingCopyVector(groupingVector(multiple->dataHandle(d)), groupingVector(curve->dataHandle()));
            curve->setNaValue(multiple->hasNa(d), multiple->naValue(d));
            curve->setUnit(multiple->unit(d));
            if (!prefix.isEmpty())
                curve->setDescription(prefix);
            if (d == 0)
                curve->setSemantic(multiple->semantic());
            PdmuOriginControl::makeOriginCommand(dm, curve, 3, PdmuOriginControl::NDimensionalUngrouping, macro,
                                                 multiple->origin().data());
            newCurves.append(curve);
        }
        new UngroupMultipleNumCurvesCommand(dm, newCurves, multiple, macro);
    }
    macro->appendText(PdmuCurveFullName(selected.first()) + (selected.size() > 1 ? tr(" e outras") : QString()));
    PdmuUndoManager::instance()->pushCommand(macro);
}

DataActions::GroupNumCurvesCommand::GroupNumCurvesCommand(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                                                          const PdmSharedMultipleNumericCurve &multipleCurve,
                                                          const QList<PdmSharedNumericCurve> &sources,
                                                          PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_dataManager(dataManager), m_group(group), m_multipleCurve(multipleCurve),
      m_sources(sources)
{
    CALL_STACK_SCOPE("DataActions::GroupNumCurvesCommand::GroupNumCurvesCommand");
}

DataActions::GroupNumCurvesCommand::~GroupNumCurvesCommand()
{
    CALL_STACK_SCOPE("DataActions::GroupNumCurvesCommand::~GroupNumCurvesCommand");
}

void DataActions::GroupNumCurvesCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("DataActions::GroupNumCurvesCommand::doRedo");
    if (!m_dataManager || !m_group || !m_multipleCurve)
        return;
    for (const PdmSharedNumericCurve &source : m_sources)
        m_group->removeCurve(source->name(), m_dataManager);
    if (!firstTime)
        m_dataManager->resurrectObject(PdmSharedBaseObject(m_multipleCurve), false);
    m_group->addCurve(m_multipleCurve, m_group);
}

void DataActions::GroupNumCurvesCommand::undo()
{
    CALL_STACK_SCOPE("DataActions::GroupNumCurvesCommand::undo");
    if (!m_dataManager || !m_group || !m_multipleCurve)
        return;
    m_group->removeCurve(m_multipleCurve->name(), m_dataManager);
    for (const PdmSharedNumericCurve &source : m_sources) {
        m_dataManager->resurrectObject(PdmSharedBaseObject(source), false);
        m_group->addCurve(source, m_group);
    }
}

DataActions::UngroupMultipleNumCurvesCommand::UngroupMultipleNumCurvesCommand(
    PdmDataManager *dataManager, const QList<PdmSharedNumericCurve> &newCurves,
    const PdmSharedMultipleNumericCurve &multipleCurve, PdmuUndoCommand *parent)
    : PdmuUndoCommand(QString(), parent), m_dataManager(dataManager),
      m_group(multipleCurve ? multipleCurve->group() : PdmSharedCurveGroup()), m_newCurves(newCurves),
      m_multipleCurve(multipleCurve)
{
    CALL_STACK_SCOPE("DataActions::UngroupMultipleNumCurvesCommand::UngroupMultipleNumCurvesCommand");
}

DataActions::UngroupMultipleNumCurvesCommand::~UngroupMultipleNumCurvesCommand()
{
    CALL_STACK_SCOPE("DataActions::UngroupMultipleNumCurvesCommand::~UngroupMultipleNumCurvesCommand");
}

void DataActions::UngroupMultipleNumCurvesCommand::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("DataActions::UngroupMultipleNumCurvesCommand::doRedo");
    if (!m_dataManager || !m_group || !m_multipleCurve)
        return;
    m_group->removeCurve(m_multipleCurve->name(), m_dataManager);
    for (const PdmSharedNumericCurve &curve : m_newCurves) {
        if (!firstTime)
            m_dataManager->resurrectObject(PdmSharedBaseObject(curve), false);
        m_group->addCurve(curve, m_group);
    }
}

void DataActions::UngroupMultipleNumCurvesCommand::undo()
{
    CALL_STACK_SCOPE("DataActions::UngroupMultipleNumCurvesCommand::undo");
    if (!m_dataManager || !m_group || !m_multipleCurve)
        return;
    for (const PdmSharedNumericCurve &curve : m_newCurves)
        m_group->removeCurve(curve->name(), m_dataManager);
    m_dataManager->resurrectObject(PdmSharedBaseObject(m_multipleCurve), false);
    m_group->addCurve(m_multipleCurve, m_group);
}
