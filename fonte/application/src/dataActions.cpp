#include "dataActions.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "displayOrg.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmLayerManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmMarkerInteractive.h"
#include "pdmMarkerManager.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "project.h"
#include "projectTree.h"
#include "projectTreeDock.h"
#include "pdmuLayerGeneration.h"
#include "projectTreeItemType.h"
#include "zoneWellManager.h"

#include <QAction>

DataActions::DataActions(ProjectTreeDock *dock, DisplayOrgTab *displayTab, QObject *parent)
    : QObject(parent), m_dock(dock), m_displayTab(displayTab)
{
    CALL_STACK_SCOPE("DataActions::DataActions");
}

void DataActions::setProject(Project *project)
{
    CALL_STACK_SCOPE("DataActions::setProject");
    m_project = project;
}

Project *DataActions::project() const
{
    CALL_STACK_SCOPE("DataActions::project");
    return m_project;
}

void DataActions::setProgressBar(QtBusyProgressBar *bar)
{
    CALL_STACK_SCOPE("DataActions::setProgressBar");
    m_progressBar = bar;
}

QAction *DataActions::globalDataExecSimulationAct() const
{
    CALL_STACK_SCOPE("DataActions::globalDataExecSimulationAct");
    return m_dock->formAction(QStringLiteral("globalDataExecSimulationAct"));
}

int DataActions::maskOf(const QtActionData &data)
{
    CALL_STACK_SCOPE("DataActions::maskOf");
    for (const QVariant &value : data.parameters) {
        if (value.userType() == QMetaType::Int)
            return value.toInt();
    }
    return -1;
}

QList<PdmId> DataActions::idsOf(const QtActionData &data)
{
    CALL_STACK_SCOPE("DataActions::idsOf");
    // Only real PdmId values: in Qt 6 an int or a text would convert to a null id.
    QList<PdmId> ids;
    const int type = qMetaTypeId<PdmId>();
    for (const QVariant &value : data.parameters) {
        if (value.userType() == type)
            ids.append(value.value<PdmId>());
    }
    return ids;
}

template <class T>
QList<QSharedPointer<T>> DataActions::objectsOf(const QtActionData &data) const
{
    CALL_STACK_SCOPE("DataActions::objectsOf");
    QList<QSharedPointer<T>> objects;
    if (!m_project || !m_project->dataManager())
        return objects;
    for (const PdmId &id : idsOf(data)) {
        const QSharedPointer<T> object = m_project->dataManager()->typedObject<T>(id);
        if (object && !objects.contains(object))
            objects.append(object);
    }
    return objects;
}

namespace {
template <class T>
QVariantList dataActionIds(const QList<QSharedPointer<T>> &objects)
{
    QVariantList ids;
    for (const auto &object : objects)
        ids.append(QVariant::fromValue(object->id()));
    return ids;
}
}

void DataActions::notAvailable(const QString &dialog, const QtActionData &data)
{
    CALL_STACK_SCOPE("DataActions::notAvailable");
    QVariantList ids;
    for (const PdmId &id : idsOf(data))
        ids.append(QVariant::fromValue(id));
    DataActionDialogs::instance()->openDialog(dialog, ids);
}

void DataActions::viewTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::viewTriggered");
    if (!m_displayTab || data.parameters.isEmpty() || data.parameters.first().userType() != QMetaType::QString)
        return;
    m_displayTab->addDisplayTab(data.parameters.first().toString(), data.parameters, QString(), false);
}

void DataActions::createTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createTriggered");
    const int mask = maskOf(data);
    if (mask == dataItemTypeBit(WellItemType)) {
        const auto wells = objectsOf<PdmWell>(data);
        if (!wells.isEmpty())
            DataActionDialogs::instance()->openDialog(QStringLiteral("CreateCurveGroupDlg"), dataActionIds(wells));
    } else if (mask == dataItemTypeBit(CurveGroupItemType)) {
        const auto groups = objectsOf<PdmCurveGroup>(data);
        if (!groups.isEmpty())
            DataActionDialogs::instance()->openDialog(QStringLiteral("CreateCurvesDlg"), dataActionIds(groups));
    } else if (mask == dataItemTypeBit(WellRootItemType)) {
        DataActionDialogs::instance()->openDialog(QStringLiteral("CreateWellDlg"), QVariantList());
    } else if (mask == dataItemTypeBit(SectionRootItemType)) {
        DataActionDialogs::instance()->openDialog(QStringLiteral("CreateSectionDlg"), QVariantList());
    } else if (mask == dataItemTypeBit(ZoneGroupItemType)) {
        createZoneTriggered(data, false);
    }
}

void DataActions::createSingleTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createSingleTriggered");
    const int entries = int(data.parameters.size());
    if (entries < 1 || entries > 2)
        return;
    const int mask = maskOf(data);
    PdmMarkerManager *markers = m_project ? m_project->markerManager() : nullptr;
    if (!markers)
        return;
    // On a type item the dialog starts with that type.
    QString type;
    const auto refs = objectsOf<PdmMarkerBaseObjTypeRef>(data);
    if (!refs.isEmpty())
        type = refs.first()->typeName();
    if (mask == dataItemTypeBit(MarkerTypeItemType) || mask == dataItemTypeBit(MarkerRootItemType))
        PdmMarkerInteractive::createMarkerInteractive(markers, nullptr, &type, m_dock);
    else if (mask == dataItemTypeBit(LayerTypeItemType) || mask == dataItemTypeBit(LayerRootItemType))
        PdmMarkerInteractive::createLayerInteractive(markers->layerManager(), nullptr, &type, m_dock);
}

void DataActions::createZoneTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createZoneTriggered");
    if (maskOf(data) != dataItemTypeBit(ZoneGroupItemType) || !m_project)
        return;
    const auto wells = objectsOf<PdmWell>(data);
    if (wells.isEmpty())
        return;
    ZoneWellManager manager(wells.first(), m_project->pdmProject(), m_project->dataManager());
    manager.createZone(QString());
}

void DataActions::renameTriggered(const QtActionData &, bool)
{
    CALL_STACK_SCOPE("DataActions::renameTriggered");
    ProjectTree *tree = m_dock->tree();
    if (tree && tree->currentIndex().isValid())
        tree->edit(tree->currentIndex());
}

void DataActions::propertiesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::propertiesTriggered");
    const int mask = maskOf(data);
    QVariantList ids;
    QString dialog;
    if (mask == dataItemTypeBit(WellItemType)) {
        ids = dataActionIds(objectsOf<PdmWell>(data));
        dialog = QStringLiteral("WellPropertiesDlg");
    } else if (mask == dataItemTypeBit(SectionItemType)) {
        ids = dataActionIds(objectsOf<PdmSection>(data));
        dialog = QStringLiteral("SectionPropertiesDlg");
    } else if (mask == dataItemTypeBit(CurveGroupItemType)) {
        ids = dataActionIds(objectsOf<PdmCurveGroup>(data));
        dialog = QStringLiteral("CurveGroupPropertiesDlg");
    } else if (mask == dataItemTypeBit(CurveItemType)) {
        ids = dataActionIds(objectsOf<PdmCurve>(data));
        dialog = QStringLiteral("CurvePropertiesDlg");
    } else if (mask == dataItemTypeBit(ImageItemType)) {
        ids = dataActionIds(objectsOf<PdmGroupIndexRef>(data));
        dialog = QStringLiteral("ImagePropertiesDlg");
    } else if (mask == dataItemTypeBit(GeoDataItemType)) {
        ids = dataActionIds(objectsOf<PdmGroupIndexRef>(data));
        dialog = QStringLiteral("GeoDataPropertiesDlg");
    } else if (mask == dataItemTypeBit(MarkerItemType) || mask == dataItemTypeBit(LayerItemType)) {
        // Markers and layers are not in the model yet: nothing can be found for them.
        return;
    }
    if (dialog.isEmpty() || ids.isEmpty())
        return;
    DataActionDialogs::instance()->openDialog(dialog, ids);
}

void DataActions::createTemplateTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createTemplateTriggered");
    for (const PdmSharedCurveGroup &group : objectsOf<PdmCurveGroup>(data))
        DataActionDialogs::instance()->openDialog(QStringLiteral("createTemplateDlg"),
                                                  QVariantList{QVariant::fromValue(group->id())});
}

void DataActions::addImageTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::addImageTriggered");
    QVariantList well;
    if (data.parameters.size() >= 2) {
        const auto wells = objectsOf<PdmWell>(data);
        well.append(QVariant::fromValue(wells.isEmpty() ? PdmId() : wells.first()->id()));
    }
    DataActionDialogs::instance()->openDialog(QStringLiteral("ImportImage"), well);
}

void DataActions::selectDataTriggered(QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::selectDataTriggered");
    if (data.parameters.isEmpty())
        return;
    QVariantList chosen;
    // Cancelled: the caller's list stays as it was; accepted: it holds only the choice.
    if (DataActionDialogs::instance()->selectData(data.parameters.first().toString(), &chosen))
        data.parameters = chosen;
}

void DataActions::openDupSamplesTableTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::openDupSamplesTableTriggered");
    if (data.parameters.size() < 3)
        return;
    viewTriggered(data, false);
}

void DataActions::styleTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::styleTriggered");
    notAvailable(tr("Estilo"), data);
}

void DataActions::removeTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::removeTriggered");
    notAvailable(tr("Remover"), data);
}

void DataActions::semanticTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::semanticTriggered");
    notAvailable(tr("Semântica"), data);
}

void DataActions::groupNumCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::groupNumCurvesTriggered");
    notAvailable(tr("Agrupar em curva N-dim."), data);
}

void DataActions::ungroupMultipleNumCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::ungroupMultipleNumCurvesTriggered");
    notAvailable(tr("Desagrupar curva N-dim."), data);
}

void DataActions::mergeCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::mergeCurvesTriggered");
    notAvailable(tr("Combinar curvas"), data);
}

void DataActions::splitCurvesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::splitCurvesTriggered");
    notAvailable(tr("Dividir curvas"), data);
}

void DataActions::mapLithologyTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::mapLithologyTriggered");
    notAvailable(tr("Mapear litologia"), data);
}

void DataActions::resampleCurveGroupTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::resampleCurveGroupTriggered");
    notAvailable(tr("Reamostrar"), data);
}

void DataActions::saveDisplayAsTemplateTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::saveDisplayAsTemplateTriggered");
    notAvailable(tr("Salvar template"), data);
}

void DataActions::saveMultiDisplayAsTemplateTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::saveMultiDisplayAsTemplateTriggered");
    notAvailable(tr("Salvar template"), data);
}

void DataActions::importMarkerTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::importMarkerTriggered");
    notAvailable(tr("Importar marcadores"), data);
}

void DataActions::importLayerTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::importLayerTriggered");
    notAvailable(tr("Importar camadas"), data);
}

void DataActions::layersFromMarkersTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::layersFromMarkersTriggered");
    PdmMarkerManager *markers = m_project ? m_project->markerManager() : nullptr;
    if (!markers)
        return;
    // A marker type under a well: the layers between its consecutive markers there, one step.
    for (const auto &ref : objectsOf<PdmMarkerBaseObjTypeRef>(data)) {
        if (ref->kind() == 1 && ref->well())
            PdmuLayerGeneration::createLayersFromMarkers(markers->layerManager(), ref->typeName(), ref->well());
    }
}

void DataActions::invalidateSamplesTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::invalidateSamplesTriggered");
    notAvailable(tr("Invalidar amostras"), data);
}

void DataActions::createModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createModelTriggered");
    notAvailable(tr("Criar modelo"), data);
}

void DataActions::executeModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::executeModelTriggered");
    notAvailable(tr("Executar simulação"), data);
}

void DataActions::executeAllModelsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::executeAllModelsTriggered");
    notAvailable(tr("Executar simulações"), data);
}

void DataActions::associateModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::associateModelTriggered");
    notAvailable(tr("Associar poço"), data);
}

void DataActions::synchronizeModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::synchronizeModelTriggered");
    notAvailable(tr("Sincronizar"), data);
}

void DataActions::createMultiModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createMultiModelTriggered");
    notAvailable(tr("Criar modelo Multi-1D"), data);
}

void DataActions::selectMultiModelsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::selectMultiModelsTriggered");
    notAvailable(tr("Selecionar modelos"), data);
}

void DataActions::configureMultiMapsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::configureMultiMapsTriggered");
    notAvailable(tr("Configurar mapas"), data);
}

void DataActions::generateMultiMapsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::generateMultiMapsTriggered");
    notAvailable(tr("Gerar mapas"), data);
}
