#include "dataActions.h"

#include "applicationImportPrompts.h"
#include "bmiRun.h"
#include "bmiSession.h"
#include "callStack.h"
#include "dataActionDialogs.h"
#include "displayOrg.h"
#include "pdmCurve.h"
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
#include "geoDataPropertiesDlg.h"
#include "importImage.h"
#include "propertiesDialogFactory.h"
#include "propertiesDlg.h"
#include "projectTreeDock.h"
#include "pdmuLayerGeneration.h"
#include "projectTreeItemType.h"
#include "zoneWellManager.h"

#include "geoData.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmfmFileManager.h"
#include "pdmfmImageManager.h"
#include "pdmuDeleteCommands.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuLayerCommand.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QAction>
#include <QPointer>

#include <memory>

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

QAction *DataActions::formAction(const QString &objectName) const
{
    CALL_STACK_SCOPE("DataActions::formAction");
    return m_dock ? m_dock->formAction(objectName) : nullptr;
}

QAction *DataActions::globalDataSaveDisplayAsTemplateAct() const
{
    CALL_STACK_SCOPE("DataActions::globalDataSaveDisplayAsTemplateAct");
    return m_dock ? m_dock->formAction(QStringLiteral("globalDataSaveDisplayAsTemplateAct")) : nullptr;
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

// The model actions (dataActionsModels.cpp) use these; a unity batch may put them elsewhere.
template QList<QSharedPointer<BmiMain::SessionModelGroups>>
DataActions::objectsOf<BmiMain::SessionModelGroups>(const QtActionData &data) const;
template QList<QSharedPointer<BmiMulti1D::SessionModelGroups>>
DataActions::objectsOf<BmiMulti1D::SessionModelGroups>(const QtActionData &data) const;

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
            DataActionDialogs::instance()->createCurveGroups(m_project, wells);
    } else if (mask == dataItemTypeBit(CurveGroupItemType)) {
        const auto groups = objectsOf<PdmCurveGroup>(data);
        if (!groups.isEmpty())
            DataActionDialogs::instance()->createCurves(m_project, groups);
    } else if (mask == dataItemTypeBit(WellRootItemType)) {
        DataActionDialogs::instance()->createWell(m_project);
    } else if (mask == dataItemTypeBit(SectionRootItemType)) {
        DataActionDialogs::instance()->createSection(m_project);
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
    if (PropertiesDialogFactory::hasKind(mask)) {
        QVariantList values;
        for (const PdmId &id : idsOf(data))
            values.append(QVariant::fromValue(id));
        const std::unique_ptr<PropertiesDlg> dialog(PropertiesDialogFactory::create(mask, m_project, values));
        if (dialog && dialog->init())
            DataActionDialogs::instance()->execDialog(dialog.get());
        return;
    }
    QVariantList ids;
    QString dialog;
    if (mask == dataItemTypeBit(WellItemType)) {
        ids = dataActionIds(objectsOf<PdmWell>(data));
        dialog = QStringLiteral("WellPropertiesDlg");
    } else if (mask == dataItemTypeBit(SectionItemType)) {
        ids = dataActionIds(objectsOf<PdmSection>(data));
        dialog = QStringLiteral("SectionPropertiesDlg");
    } else if (mask == dataItemTypeBit(GeoDataItemType)) {
        const QList<PdmSharedGroupIndexRef> items = objectsOf<PdmGroupIndexRef>(data);
        if (items.isEmpty() || !m_project)
            return;
        GeoDataPropertiesDlg geoDataDialog(m_project->geoData(), items, m_project->appFolders());
        DataActionDialogs::instance()->execDialog(&geoDataDialog);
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
        DataActionDialogs::instance()->createTemplate(m_project, group);
}

void DataActions::addImageTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::addImageTriggered");
    if (!m_project)
        return;
    // The well the action carries is offered alone; without one the project-wide form.
    const auto wells = data.parameters.size() >= 2 ? objectsOf<PdmWell>(data) : QList<PdmSharedWell>();
    ApplicationImportPrompts::installOnce();
    std::unique_ptr<ImportImage> dialog(wells.isEmpty() ? new ImportImage(m_project, nullptr)
                                                        : new ImportImage(m_project, nullptr, wells.first()));
    DataActionDialogs::instance()->execDialog(dialog.get());
}

void DataActions::selectDataTriggered(QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::selectDataTriggered");
    if (data.parameters.isEmpty())
        return;
    QVariantList chosen;
    // Cancelled: the caller's list stays as it was; accepted: it holds only the choice.
    DisplayOrgManager *owner = m_displayTab ? m_displayTab->manager() : nullptr;
    if (DataActionDialogs::instance()->selectData(data.parameters.first().toString(), &chosen, m_project, owner))
        data.parameters = chosen;
}

void DataActions::openDupSamplesTableTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::openDupSamplesTableTriggered");
    if (data.parameters.size() < 3)
        return;
    viewTriggered(data, false);
}

void DataActions::removeTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::removeTriggered");
    if (!m_project || !m_project->dataManager())
        return;
    // Nothing leaves the project under a running simulation: the removal waits for its end.
    if (bmiRunInProgress()) {
        QPointer<DataActions> guard(this);
        bmiAfterRun([guard, data] {
            if (guard)
                guard->removeTriggered(data, false);
        });
        return;
    }
    PdmDataManager *dm = m_project->dataManager();
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    const QString key = QStringLiteral("DATAACTIONS_REMOVETRIGGERED");
    // A remembered answer lasts for one run only.
    dialogs->forgetAnswer(key);
    const bool rememberBox = data.parameters.size() != 2;
    const QString rememberText = tr("Lembrar resposta para o restante dos objetos selecionados");
    auto ask = [&](const QString &text) {
        return dialogs->question(key, tr("Atenção"), text, rememberBox, rememberBox ? rememberText : QString());
    };
    std::unique_ptr<PdmuUndoCommand> removal(new PdmuUndoCommand(tr("Remoção de objeto(s)")));
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurveGroup> groups;
    QList<PdmSharedCurve> curves;
    QList<PdmSharedSection> sections;
    QList<PdmSharedMarkerBaseObject> markers;
    QList<PdmSharedMarkerBaseObject> layers;
    QList<PdmSharedZone> zones;
    QStringList names;
    auto addName = [&names](const QString &name) {
        if (names.size() < 2)
            names.append(name);
    };
    auto addOnce = [](auto &list, const auto &object) {
        if (!list.contains(object))
            list.append(object);
    };

    for (const PdmId &id : idsOf(data)) {
        if (const auto curve = dm->typedObject<PdmCurve>(id)) {
            addOnce(curves, curve);
        } else if (const auto group = dm->typedObject<PdmCurveGroup>(id)) {
            addOnce(groups, group);
        } else if (const auto well = dm->typedObject<PdmWell>(id)) {
            addOnce(wells, well);
        } else if (const auto section = dm->typedObject<PdmSection>(id)) {
            addOnce(sections, section);
        } else if (const auto marker = dm->typedObject<PdmMarker>(id)) {
            addOnce(markers, PdmSharedMarkerBaseObject(marker));
        } else if (const auto layer = dm->typedObject<PdmLayer>(id)) {
            addOnce(layers, PdmSharedMarkerBaseObject(layer));
        } else if (const auto ref = dm->typedObject<PdmGroupIndexRef>(id)) {
            removeRowReference(ref, ask, addName, removal.get());
        } else if (const auto zone = dm->typedObject<PdmZone>(id)) {
            addOnce(zones, zone);
        } else {
            removeModel(id, ask, addName, removal.get());
        }
    }

    QSet<PdmId> removed;
    for (const PdmSharedWell &well : wells) {
        if (!ask(tr("Deseja realmente remover o poço '%1'?\nTodos os dados pertencentes ao poço também serão removidos.")
                     .arg(well->name())))
            continue;
        new PdmuDelWellCommand(dm, m_project->pdmProject(), well, removal.get());
        addName(well->name());
        removed.insert(well->id());
    }
    for (const PdmSharedCurveGroup &group : groups) {
        if (group->well() && removed.contains(group->well()->id()))
            continue;
        if (!ask(tr("Deseja realmente remover o grupo de curvas '%1'?\nTodas as curvas pertencentes ao grupo também serão "
                    "removidas.")
                     .arg(group->name())))
            continue;
        new PdmuDelCurveGroupCommand(dm, group, removal.get());
        addName(PdmuCurveGroupFullName(group));
        removed.insert(group->id());
    }
    for (const PdmSharedCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve->group();
        if (group && (removed.contains(group->id()) || (group->well() && removed.contains(group->well()->id()))))
            continue;
        if (!ask(tr("Deseja realmente remover a curva '%1'?").arg(curve->name())))
            continue;
        new PdmuDelCurveCommand(dm, curve, removal.get());
        addName(PdmuCurveFullName(curve));
    }
    for (const PdmSharedSection &section : sections) {
        if (!ask(tr("Deseja realmente remover a seção '%1'?").arg(section->name())))
            continue;
        new PdmuDelSectionCommand(dm, m_project->pdmProject(), section, removal.get());
        addName(section->name());
    }
    PdmMarkerManager *markerManager = m_project->markerManager();
    for (const PdmSharedMarkerBaseObject &marker : markers) {
        if (!markerManager || !ask(tr("Deseja realmente remover o marcador '%1'?").arg(marker->name())))
            continue;
        new PdmuUpdMarker::removeMarker(markerManager, marker->key(), removal.get());
        addName(marker->name());
    }
    for (const PdmSharedMarkerBaseObject &layer : layers) {
        if (!markerManager || !ask(tr("Deseja realmente remover a camada '%1'?").arg(layer->name())))
            continue;
        new PdmuLayerCommand::removeLayer(markerManager->layerManager(), layer->key(), removal.get());
        addName(layer->name());
    }
    for (const PdmSharedZone &zone : zones) {
        const PdmSharedWell well = zone->well();
        if (well && removed.contains(well->id()))
            continue;
        if (!ask(tr("Deseja realmente remover a zona '%1'?").arg(zone->name())))
            continue;
        ZoneWellManager manager(well, m_project->pdmProject(), dm);
        manager.removeZone(zone, removal.get());
        addName(PdmuZoneFullName(zone));
    }

    if (removal->childCount() == 0)
        return;
    if (!names.isEmpty())
        removal->appendText(names.size() == 2 ? names.first() + tr(" e outros") : names.first());
    // Refused whole (a catalogue's column among the curves, say): told, nothing removed.
    QString refusal;
    if (!PdmuUndoManager::instance()->pushCommand(removal.release(), &refusal))
        DataActionDialogs::instance()->warning(tr("Erro"), refusal);
}

void DataActions::removeRowReference(const PdmSharedGroupIndexRef &ref, const std::function<bool(const QString &)> &ask,
                                     const std::function<void(const QString &)> &addName, PdmuUndoCommand *removal)
{
    CALL_STACK_SCOPE("DataActions::removeRowReference");
    // A reference whose row is gone names nothing any more.
    const PdmSharedCurveGroup group = ref->group();
    if (ref->row() < 0 || !group)
        return;
    GeoData *geoData = m_project->geoData();
    if (group->name() == QLatin1String("geoData")) {
        if (!geoData || ref->row() >= geoData->count())
            return;
        const QString name = geoData->getNameAt(ref->row());
        if (!ask(tr("Deseja realmente remover o dado geográfico '%1'?").arg(name)))
            return;
        new PdmUndoDelGeoDataCommand(ref, geoData, m_project->fileManager(), removal);
        addName(name);
        return;
    }
    PdmfmImageManager *images = m_project->imageManager();
    if (!images || !images->isLiveImage(ref))
        return;
    if (ask(tr("Deseja realmente remover a imagem '%1'?").arg(images->imageName(ref))))
        images->removeImage(ref);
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

