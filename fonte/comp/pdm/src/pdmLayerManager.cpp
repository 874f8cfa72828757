#include "pdmLayerManager.h"

#include "callStack.h"
#include "pdmCatalogueCommon.h"
#include "pdmCatalogueRows.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmMarkerManager.h"
#include "pdmMath.h"
#include "pdmQuery.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char *const kLayerDataColumns[8] = {"layerName", "layerDescription", "layerStyle",
                                          "layerType",  "layerData",        "layerId",
                                          "topMarkerId", "bottomMarkerId"};

struct PdmLayerDepthEvent
{
    double depth;
    bool start;
    QList<int> types;
};

void pdmLayerCloseInterval(QList<QPair<double, double>> &list, double start, double end)
{
    if (list.isEmpty() || list.last().second != start)
        list.append(qMakePair(start, end));
    else
        list.last().second = end;
}

} // namespace

PdmLayerManager::PdmLayerManager(PdmMarkerManager *markers, const void *patterns, QObject *parent)
    : PdmMarkerManagerBase(patterns, parent), m_markerManager(markers)
{
    CALL_STACK_SCOPE("PdmLayerManager::PdmLayerManager");
    if (markers) {
        connect(markers, &PdmMarkerManagerBase::mmbObjectDepthChanged, this,
                &PdmLayerManager::updateDepth, Qt::UniqueConnection);
        connect(markers, &PdmMarkerManagerBase::mmbObjectRemoved, this,
                &PdmLayerManager::updateDepth, Qt::UniqueConnection);
    }
}

PdmLayerManager::~PdmLayerManager()
{
    CALL_STACK_SCOPE("PdmLayerManager::~PdmLayerManager");
}

PdmMarkerManager *PdmLayerManager::markerManager() const
{
    CALL_STACK_SCOPE("PdmLayerManager::markerManager");
    return m_markerManager;
}

bool PdmLayerManager::setupComponent(const PdmSharedProject &pdmProject, PdmDataManager *manager,
                                     const void *patterns, QString *message)
{
    CALL_STACK_SCOPE("PdmLayerManager::setupComponent");
    attachProject(pdmProject, manager);
    m_patternTable = patterns;
    if (!project || !dataManager)
        return false;
    QString ignored;
    const PdmSharedCurveGroup group =
        PdmQuery::findProjectCurveGroup(project, dataManager, QStringLiteral("LayerData"), &ignored);
    if (group ? !loadProject(group, message) : !setupNewProject(message))
        return false;
    registerStoredRows(QStringLiteral("layer"));
    return true;
}

bool PdmLayerManager::setupNewProject(QString *message)
{
    CALL_STACK_SCOPE("PdmLayerManager::setupNewProject");
    QString error;
    const PdmSharedCurveGroup group = pdmCatalogueNewGroup(
        dataManager, QStringLiteral("LayerData"), QStringLiteral("layerGroupIndex"), kLayerDataColumns, 8, &error);
    if (!loadProject(group, message))
        return false;
    project->addCurveGroup(PdmCurveGroupHandle(group));
    return true;
}

bool PdmLayerManager::loadProject(const PdmSharedCurveGroup &group, QString *message)
{
    CALL_STACK_SCOPE("PdmLayerManager::loadProject");
    PdmSharedTextCurve *const columns[8] = {&nameColumn, &descriptionColumn, &styleColumn, &typeColumn,
                                            &dataColumn, &idColumn, &m_topMarkerColumn, &m_bottomMarkerColumn};
    QString what;
    QStringList made;
    pdmCatalogueAddMissingColumns(dataManager, group, kLayerDataColumns, 8, &made);
    const PdmCatalogueGroupRead read =
        pdmCatalogueReadGroup(group, QStringLiteral("layerGroupIndex"), kLayerDataColumns, columns, 8, &what);
    if (read != PdmCatalogueGroupRead::Read) {
        if (message)
            *message = read == PdmCatalogueGroupRead::Unreadable
                           ? tr("PDM: o grupo \"%1\" não pôde ser lido: %2").arg(group->name(), what)
                           : tr("PDM: o grupo \"%1\" não tem a coluna \"%2\" esperada.").arg(group->name(), what);
        return false;
    }
    for (const QString &name : std::as_const(made))
        pdmCatalogueTellMade(tr("Catálogo de camadas"), group->name(), name, message);
    pdmCatalogueBindGroup(group, tr("catálogo de camadas"), kLayerDataColumns, 8);
    objectRows->setGroup(group);
    return true;
}

PdmSharedMarkerBaseObject PdmLayerManager::newObject(const QString &key)
{
    CALL_STACK_SCOPE("PdmLayerManager::newObject");
    return dataManager->createShared(new PdmLayer(this, key));
}

bool PdmLayerManager::isLayerManager() const
{
    CALL_STACK_SCOPE("PdmLayerManager::isLayerManager");
    return true;
}

QStringList PdmLayerManager::objectKeys(const QStringList &typeList, const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmLayerManager::objectKeys");
    return pdmCatalogueKeys(layersInDepthOrder(typeList, well));
}

QList<QStringList> PdmLayerManager::objectKeysInWells(const QStringList &typeList,
                                                      const QList<PdmSharedWell> &wells) const
{
    CALL_STACK_SCOPE("PdmLayerManager::objectKeysInWells");
    // Layers with both end markers, in key order as layersInDepthOrder visits them.
    struct Candidate
    {
        QString key;
        QString name;
        PdmSharedMarker top;
        PdmSharedMarker bottom;
    };
    std::vector<Candidate> candidates;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (!hasAnyType(it.key(), typeList) || !pdmCast<PdmLayer>(it.value()))
            continue;
        Candidate candidate{it.key(), name(it.key()), topMarker(it.key()), bottomMarker(it.key())};
        if (candidate.top && candidate.bottom)
            candidates.push_back(std::move(candidate));
    }
    QList<QStringList> result;
    result.reserve(wells.size());
    std::vector<PdmCatalogueDepthEntry<const Candidate *>> entries;
    for (const PdmSharedWell &well : wells) {
        QStringList keys;
        if (well) {
            const QString wellId = well->id().toString();
            entries.clear();
            double top = 0.0;
            double bottom = 0.0;
            for (const Candidate &candidate : candidates) {
                if (markerDepth(candidate.top, wellId, &top) && markerDepth(candidate.bottom, wellId, &bottom)
                    && isGreaterOrAlmostEqual(bottom, top, 1e-8, 1e-12) && std::isfinite(top))
                    entries.push_back({top, candidate.name, &candidate});
            }
            pdmCatalogueSortByDepth(entries);
            keys.reserve(qsizetype(entries.size()));
            for (const PdmCatalogueDepthEntry<const Candidate *> &entry : entries)
                keys.append(entry.object->key);
        }
        result.append(keys);
    }
    return result;
}

QString PdmLayerManager::newObjectKey()
{
    CALL_STACK_SCOPE("PdmLayerManager::newObjectKey");
    return nextFreeKey(QStringLiteral("layer"));
}

PdmSharedLayer PdmLayerManager::layer(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLayerManager::layer");
    return pdmCast<PdmLayer>(object(key));
}

PdmSharedLayer PdmLayerManager::layerByName(const QString &layerName) const
{
    CALL_STACK_SCOPE("PdmLayerManager::layerByName");
    return pdmCast<PdmLayer>(objectByName(layerName));
}

QList<PdmSharedLayer> PdmLayerManager::toLayers(const QList<PdmSharedMarkerBaseObject> &list)
{
    CALL_STACK_SCOPE("PdmLayerManager::toLayers");
    return pdmCatalogueCast<PdmLayer>(list);
}

QString PdmLayerManager::topMarkerKey(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLayerManager::topMarkerKey");
    return cell(m_topMarkerColumn, rowOf(key));
}

QString PdmLayerManager::bottomMarkerKey(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLayerManager::bottomMarkerKey");
    return cell(m_bottomMarkerColumn, rowOf(key));
}

PdmSharedMarker PdmLayerManager::topMarker(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLayerManager::topMarker");
    const QString markerKey = topMarkerKey(key);
    return markerKey.isEmpty() || !m_markerManager ? PdmSharedMarker() : m_markerManager->marker(markerKey);
}

PdmSharedMarker PdmLayerManager::bottomMarker(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLayerManager::bottomMarker");
    const QString markerKey = bottomMarkerKey(key);
    return markerKey.isEmpty() || !m_markerManager ? PdmSharedMarker() : m_markerManager->marker(markerKey);
}

bool PdmLayerManager::markerDepth(const PdmSharedMarker &marker, const QString &wellId,
                                  double *depth) const
{
    CALL_STACK_SCOPE("PdmLayerManager::markerDepth");
    return marker && m_markerManager && m_markerManager->seaLevelDepth(marker->key(), wellId, depth);
}

bool PdmLayerManager::isDefinedInWell(const PdmSharedLayer &layer, const PdmSharedWell &well,
                                      double *top, double *bottom) const
{
    CALL_STACK_SCOPE("PdmLayerManager::isDefinedInWell");
    if (!layer || !well || !top || !bottom)
        return false;
    const QString key = layer->key();
    const PdmSharedMarker topMark = topMarker(key);
    const PdmSharedMarker bottomMark = bottomMarker(key);
    if (!topMark || !bottomMark)
        return false;
    const QString wellId = well->id().toString();
    if (!markerDepth(topMark, wellId, top) || !markerDepth(bottomMark, wellId, bottom))
        return false;
    return isGreaterOrAlmostEqual(*bottom, *top, 1e-8, 1e-12);
}

bool PdmLayerManager::endDepth(const QString &key, const QString &wellId, double *depth,
                               const Unit &unit, PdmDepthVisualizationMode mode, bool top) const
{
    CALL_STACK_SCOPE("PdmLayerManager::endDepth");
    const PdmSharedMarker asked = top ? topMarker(key) : bottomMarker(key);
    if (!asked) {
        if (depth)
            *depth = PdmMarkerManager::noDepth();
        return false;
    }
    const bool askedFound = asked->depth(wellId, depth, unit, mode);
    const PdmSharedMarker other = top ? bottomMarker(key) : topMarker(key);
    double otherDepth = PdmMarkerManager::noDepth();
    const bool otherFound = other && other->depth(wellId, depth ? &otherDepth : nullptr, unit, mode);
    if (!askedFound || !otherFound)
        return false;
    if (!depth)
        return true;
    // Both ends ask that the bottom is not above the top.
    return top ? isGreaterOrAlmostEqual(otherDepth, *depth, 1e-8, 1e-12)
               : isGreaterOrAlmostEqual(*depth, otherDepth, 1e-8, 1e-12);
}

bool PdmLayerManager::topDepth(const QString &key, const QString &wellId, double *depth,
                               const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmLayerManager::topDepth");
    return endDepth(key, wellId, depth, unit, mode, true);
}

bool PdmLayerManager::topDepth(const QString &key, const PdmSharedWell &well, double *depth,
                               const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmLayerManager::topDepth");
    return endDepth(key, well ? well->id().toString() : QString(), depth, unit, mode, true);
}

bool PdmLayerManager::bottomDepth(const QString &key, const QString &wellId, double *depth,
                                  const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmLayerManager::bottomDepth");
    return endDepth(key, wellId, depth, unit, mode, false);
}

bool PdmLayerManager::bottomDepth(const QString &key, const PdmSharedWell &well, double *depth,
                                  const Unit &unit, PdmDepthVisualizationMode mode) const
{
    CALL_STACK_SCOPE("PdmLayerManager::bottomDepth");
    return endDepth(key, well ? well->id().toString() : QString(), depth, unit, mode, false);
}

QList<PdmSharedLayer> PdmLayerManager::layersInWell(const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmLayerManager::layersInWell");
    return layersOfTypes(QStringList(), well);
}

QList<PdmSharedLayer> PdmLayerManager::wellEnds(const PdmSharedWell &well, const Unit &unit,
                                                PdmDepthVisualizationMode mode, std::vector<double> *tops,
                                                std::vector<double> *bases) const
{
    CALL_STACK_SCOPE("PdmLayerManager::wellEnds");
    tops->clear();
    bases->clear();
    QList<PdmSharedLayer> found;
    if (!well || !m_markerManager)
        return found;
    // The stored depths, as seaLevelDepth gives them (no unit: no conversion), and the depths
    // in the well depth() converts in, by marker key.
    const auto byKey = [this](const PdmSharedWell &in, const Unit &u, PdmDepthVisualizationMode m) {
        std::vector<double> depths;
        const QList<PdmSharedMarker> markers = m_markerManager->wellDepths(in, u, m, &depths);
        QHash<QString, double> map;
        map.reserve(markers.size());
        for (qsizetype i = 0; i < markers.size(); ++i)
            map.insert(markers.at(i)->key(), depths[size_t(i)]);
        return map;
    };
    const QHash<QString, double> stored = byKey(well, Unit(), PdmDepthVisualizationMode(4, false));
    const QHash<QString, double> work =
        byKey(m_markerManager->wellOfId(well->id().toString()), unit, mode);
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const int row = rowOf(it.key());
        const QString topKey = cell(m_topMarkerColumn, row), bottomKey = cell(m_bottomMarkerColumn, row);
        const auto storedTop = stored.constFind(topKey), storedBottom = stored.constFind(bottomKey);
        if (storedTop == stored.constEnd() || storedBottom == stored.constEnd()
            || !isGreaterOrAlmostEqual(*storedBottom, *storedTop, 1e-8, 1e-12))
            continue;
        const auto top = work.constFind(topKey), bottom = work.constFind(bottomKey);
        if (top == work.constEnd() || bottom == work.constEnd()
            || !isGreaterOrAlmostEqual(*bottom, *top, 1e-8, 1e-12))
            continue;
        found.append(pdmCast<PdmLayer>(it.value()));
        tops->push_back(*top);
        bases->push_back(*bottom);
    }
    return found;
}

QList<PdmSharedLayer> PdmLayerManager::layersOfType(const QString &type, const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmLayerManager::layersOfType");
    QList<PdmSharedLayer> result;
    double top = 0.0;
    double bottom = 0.0;
    for (const PdmSharedMarkerBaseObject &object : objectsOfType(type)) {
        const PdmSharedLayer layer = pdmCast<PdmLayer>(object);
        if (!well || isDefinedInWell(layer, well, &top, &bottom))
            result.append(layer);
    }
    return result;
}

QList<PdmSharedLayer> PdmLayerManager::layersOfTypes(const QStringList &typeList,
                                                     const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmLayerManager::layersOfTypes");
    QList<PdmSharedLayer> result;
    double top = 0.0;
    double bottom = 0.0;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (!hasAnyType(it.key(), typeList))
            continue;
        const PdmSharedLayer layer = pdmCast<PdmLayer>(it.value());
        if (!well || isDefinedInWell(layer, well, &top, &bottom))
            result.append(layer);
    }
    return result;
}

QList<PdmSharedLayer> PdmLayerManager::layersInDepthOrder(const QStringList &typeList,
                                                          const PdmSharedWell &well) const
{
    CALL_STACK_SCOPE("PdmLayerManager::layersInDepthOrder");
    if (!well)
        return QList<PdmSharedLayer>();
    std::vector<PdmCatalogueDepthEntry<PdmSharedLayer>> entries;
    double top = 0.0;
    double bottom = 0.0;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        if (!hasAnyType(it.key(), typeList))
            continue;
        const PdmSharedLayer layer = pdmCast<PdmLayer>(it.value());
        if (isDefinedInWell(layer, well, &top, &bottom) && std::isfinite(top))
            entries.push_back({top, name(it.key()), layer});
    }
    pdmCatalogueSortByDepth(entries);
    return pdmCatalogueObjects(entries);
}

QList<PdmSharedWell> PdmLayerManager::wellsOfLayer(const QString &key) const
{
    CALL_STACK_SCOPE("PdmLayerManager::wellsOfLayer");
    QList<PdmSharedWell> result;
    const PdmSharedMarker topMark = topMarker(key);
    const PdmSharedMarker bottomMark = bottomMarker(key);
    if (!contains(key) || !topMark || !bottomMark || !project)
        return result;
    for (const PdmWellHandle &handle : project->wells()) {
        const QString wellId = handle.id().toString();
        if (!markerDepth(topMark, wellId, nullptr) || !markerDepth(bottomMark, wellId, nullptr))
            continue;
        if (const PdmSharedWell well = handle.data())
            result.append(well);
    }
    return result;
}

QMap<QString, QPair<QString, QString>> PdmLayerManager::layerMarkerNames() const
{
    CALL_STACK_SCOPE("PdmLayerManager::layerMarkerNames");
    QMap<QString, QPair<QString, QString>> result;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const PdmSharedMarker topMark = topMarker(it.key());
        const PdmSharedMarker bottomMark = bottomMarker(it.key());
        result.insert(name(it.key()), qMakePair(topMark ? topMark->name() : QString(),
                                                bottomMark ? bottomMark->name() : QString()));
    }
    return result;
}

void PdmLayerManager::overlapIntervals(const QStringList &typeList, const PdmSharedWell &well,
                                       QList<QPair<double, double>> &sameTypeOverlaps,
                                       QList<QPair<double, double>> &anyOverlaps) const
{
    CALL_STACK_SCOPE("PdmLayerManager::overlapIntervals");
    if (!well)
        return;
    const QStringList selected = typeList.isEmpty() ? allTypes() : typeList;
    std::vector<PdmLayerDepthEvent> events;
    double top = 0.0;
    double bottom = 0.0;
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const PdmSharedLayer layer = pdmCast<PdmLayer>(it.value());
        if (!isDefinedInWell(layer, well, &top, &bottom))
            continue;
        QList<int> indexes;
        for (const QString &type : types(it.key())) {
            const int index = int(selected.indexOf(type));
            // A type listed twice on one layer must not make it overlap itself.
            if (index >= 0 && !indexes.contains(index))
                indexes.append(index);
        }
        if (indexes.isEmpty())
            continue;
        events.push_back({top, true, indexes});
        events.push_back({bottom, false, indexes});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const PdmLayerDepthEvent &a, const PdmLayerDepthEvent &b) {
                         if (a.depth != b.depth)
                             return a.depth < b.depth;
                         return !a.start && b.start;
                     });
    int open = 0;
    int typesAtTwo = 0;
    QVector<int> counters(selected.size(), 0);
    double overlapStart = 0.0;
    double sameTypeStart = 0.0;
    for (const PdmLayerDepthEvent &event : events) {
        if (event.start) {
            if (open == 1)
                overlapStart = event.depth;
            ++open;
            for (int index : event.types) {
                if (++counters[index] == 2) {
                    if (typesAtTwo == 0)
                        sameTypeStart = event.depth;
                    ++typesAtTwo;
                }
            }
        } else {
            if (open == 2)
                pdmLayerCloseInterval(anyOverlaps, overlapStart, event.depth);
            --open;
            for (int index : event.types) {
                if (--counters[index] == 1) {
                    if (--typesAtTwo == 0)
                        pdmLayerCloseInterval(sameTypeOverlaps, sameTypeStart, event.depth);
                }
            }
        }
    }
}

PdmSharedLayer PdmLayerManager::createLayer(const QString &layerName, const QString &layerType,
                                            const QString &styleText,
                                            const QMap<QString, QString> &attributes,
                                            const QString &key, bool *created, bool quiet)
{
    CALL_STACK_SCOPE("PdmLayerManager::createLayer");
    const CreationTexts texts{
        tr("Sem Tipo"), tr("Nova Camada"), QStringLiteral("layerAddType"), tr("Alteração de camada"),
        tr("Já existe uma camada com o nome especificado. Será adicionado um novo tipo a ela.")};
    const auto newRow = [&](const QString &trimmedName, const QString &type) {
        const int row = objectRowCount();
        objectGroup()->appendRows(1, -999.0, QString());
        const PdmSharedMarkerBaseObject layer = newObject(key);
        const QString layerKey = layer->key();
        registerRow(layerKey, row, layer);
        setCell(nameColumn, row, trimmedName);
        setCell(typeColumn, row, storedType(type));
        setCell(idColumn, row, layerKey);
        setAttributeMapAtRow(attributes, row);
        QString style = styleText;
        if (style.isEmpty())
            style = defaultStyleText(m_defaultStyleCounter++);
        setCell(styleColumn, row, style);
        styles.insert(layerKey, sharedSgStyleFromLuaText(style));
        return layer;
    };
    return pdmCast<PdmLayer>(createObject(layerName, layerType, key, created, quiet, texts, newRow));
}

void PdmLayerManager::removeObject(const QString &key)
{
    CALL_STACK_SCOPE("PdmLayerManager::removeObject");
    if (!contains(key))
        return;
    const int row = forgetObject(key);
    if (row >= 0)
        objectGroup()->removeRows(row, 1);
    emit mmbObjectListUpdated();
    emit mmbObjectRemoved(key);
    emit mmbObjectUpdated(key);
}

void PdmLayerManager::setMarker(const QString &key, const QString &markerKey, bool top)
{
    CALL_STACK_SCOPE("PdmLayerManager::setMarker");
    const int row = rowOf(key);
    if (row < 0)
        return;
    setCell(top ? m_topMarkerColumn : m_bottomMarkerColumn, row, markerKey);
    emitDepthSignals(key, QString());
    if (top)
        emit layerTopSelected(key);
    else
        emit layerBottomSelected(key);
}

void PdmLayerManager::setTopMarker(const QString &key, const QString &markerKey)
{
    CALL_STACK_SCOPE("PdmLayerManager::setTopMarker");
    setMarker(key, markerKey, true);
}

void PdmLayerManager::setBottomMarker(const QString &key, const QString &markerKey)
{
    CALL_STACK_SCOPE("PdmLayerManager::setBottomMarker");
    setMarker(key, markerKey, false);
}

void PdmLayerManager::updateDepth(const QString &markerId)
{
    CALL_STACK_SCOPE("PdmLayerManager::updateDepth");
    if (!m_topMarkerColumn || !m_bottomMarkerColumn || markerId.isEmpty())
        return;
    for (int row = 0; row < objectRowCount(); ++row) {
        if (cell(m_topMarkerColumn, row) != markerId && cell(m_bottomMarkerColumn, row) != markerId)
            continue;
        const QString key = cell(idColumn, row);
        if (!contains(key))
            continue;
        emitDepthSignals(key, QString());
    }
}

bool layerDepthLessThan(const PdmSharedWell &well, const PdmSharedLayer &a, const PdmSharedLayer &b)
{
    CALL_STACK_SCOPE("layerDepthLessThan");
    const Unit metres(QStringLiteral("m"));
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel);
    double depthA = PdmMarkerManager::noDepth();
    double depthB = PdmMarkerManager::noDepth();
    const PdmSharedMarker topA = a ? a->topMarker() : PdmSharedMarker();
    const PdmSharedMarker topB = b ? b->topMarker() : PdmSharedMarker();
    if (topA)
        topA->depth(well, &depthA, metres, seaLevel);
    if (topB)
        topB->depth(well, &depthB, metres, seaLevel);
    return pdmCatalogueDepthLess(depthA, a ? a->name() : QString(), depthB, b ? b->name() : QString());
}

bool markerDepthLessThan(const PdmSharedWell &well, const PdmSharedMarker &a, const PdmSharedMarker &b)
{
    CALL_STACK_SCOPE("markerDepthLessThan");
    const Unit metres(QStringLiteral("m"));
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel);
    double depthA = PdmMarkerManager::noDepth();
    double depthB = PdmMarkerManager::noDepth();
    if (a)
        a->depth(well, &depthA, metres, seaLevel);
    if (b)
        b->depth(well, &depthB, metres, seaLevel);
    return pdmCatalogueDepthLess(depthA, a ? a->name() : QString(), depthB, b ? b->name() : QString());
}

bool depthFromVariant(const QVariant &value, double *depth)
{
    CALL_STACK_SCOPE("depthFromVariant");
    bool ok = false;
    const double number = value.toDouble(&ok);
    // "nan" and "inf" read as numbers: they are no depth a table may set.
    if (ok && !std::isfinite(number)) {
        if (depth)
            *depth = 0.0;
        return false;
    }
    if (ok) {
        if (depth)
            *depth = number;
        return true;
    }
    if (value.toString().trimmed().isEmpty()) {
        if (depth)
            *depth = PdmMarkerManager::noDepth();
        return true;
    }
    if (depth)
        *depth = 0.0;
    return false;
}
