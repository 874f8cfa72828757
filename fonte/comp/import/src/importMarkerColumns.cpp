#include "importUtils.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmuLayerCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "pdmWell.h"
#include "pdmxuSampleSource.h"
#include "unit.h"
#include "uniqueNameGenerator.h"

#include <QCoreApplication>
#include <QModelIndex>
#include <QVector>
#include <QtNumeric>

#include <cmath>

namespace {

// The row's text, or a null text when the column lacks the row or the row holds its NA text.
QString importMarkerCell(const PdmSharedTextCurve &column, int row)
{
    if (!column || row < 0 || row >= column->size())
        return QString();
    const QString text = column->value(row);
    if (column->hasNa() && text == column->naValue())
        return QString();
    return text.isNull() ? QStringLiteral("") : text;
}

bool importMarkerDepth(const PdmxuSampleSource &column, int row, double *depth)
{
    if (column.isNa(row))
        return false;
    *depth = column.workValue(row);
    return std::isfinite(*depth);
}

// The attributes of a new object: its wanted name when the unique one differs, and the
// quality text of the row when the column has one there.
QMap<QString, QString> importMarkerAttributes(const QString &unique, const QString &wanted,
                                              const PdmSharedTextCurve &quality, int row)
{
    QMap<QString, QString> attributes;
    if (unique != wanted)
        attributes.insert(PdmMarkerManagerBase::sysVisNameKey(), wanted);
    const QString text = importMarkerCell(quality, row);
    if (!text.isNull())
        attributes.insert(PdmMarkerManagerBase::sysQualityKey(), text);
    return attributes;
}

struct ImportNewMarkers
{
    QStringList names;
    QList<double> depths;
    QVector<QMap<QString, QString>> attributes;
};

} // namespace

namespace ImportUtils {

bool setColumnFromItem(PdmxuSampleSource &column, const QModelIndex &item,
                       const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("ImportUtils::setColumnFromItem");
    if (!group)
        return false;
    const PdmId id = PdmId::fromString(item.data(Qt::UserRole).toString());
    const int dimension = item.data(Qt::UserRole + 1).toInt();
    if (const PdmSharedCurve curve = id.isNull() ? PdmSharedCurve() : group->curveById(id))
        return column.setCurve(curve, pdmCast<PdmMultipleNumericCurve>(curve) ? dimension : 0);
    const PdmSharedIndex index = group->index();
    return column.setIndex(index, pdmCast<PdmIntervalIndex>(index) ? dimension : 0);
}

bool createMarkersFromColumns(PdmMarkerManager *manager, const PdmSharedWell &well,
                              const QString &markerType, int maximum, PdmxuSampleSource &depthColumn,
                              const PdmSharedTextCurve &nameColumn,
                              const PdmSharedTextCurve &qualityColumn, QSet<QString> &existingNames,
                              bool updateExisting, PdmuUndoCommand *parent, QString *message)
{
    CALL_STACK_SCOPE("ImportUtils::createMarkersFromColumns");
    if (!manager || !well || !depthColumn.isValid() || !nameColumn)
        return false;
    const int rows = depthColumn.rowCount();
    QVector<double> depths(rows);
    QVector<QString> names(rows);
    QVector<QString> qualities(rows);
    for (int row = 0; row < rows; ++row) {
        if (!importMarkerDepth(depthColumn, row, &depths[row]))
            depths[row] = qQNaN();
        names[row] = importMarkerCell(nameColumn, row);
        qualities[row] = importMarkerCell(qualityColumn, row);
    }
    return createMarkersFromValues(manager, well, markerType, maximum, depths, names, qualities,
                                   depthColumn.workUnit(), depthColumn.measureDatum(), existingNames,
                                   updateExisting, parent, message);
}

bool createMarkersFromValues(PdmMarkerManager *manager, const PdmSharedWell &well,
                             const QString &markerType, int maximum, const QVector<double> &depths,
                             const QVector<QString> &names, const QVector<QString> &qualities,
                             const Unit &unit, int datumKind, QSet<QString> &existingNames,
                             bool updateExisting, PdmuUndoCommand *parent, QString *message)
{
    CALL_STACK_SCOPE("ImportUtils::createMarkersFromValues");
    if (!manager || !well)
        return false;
    UniqueNameGenerator generator(nameCounterSuffix(), manager->objectsByName());
    ImportNewMarkers created;
    QList<QPair<QString, double>> updates;
    QStringList typeAdditions;
    const int rows = int(qMin(depths.size(), names.size()));
    for (int row = 0; row < rows && created.names.size() < maximum; ++row) {
        const double depth = depths.at(row);
        if (!std::isfinite(depth))
            continue;
        const QString name = names.at(row).trimmed();
        if (name.isEmpty())
            continue;
        if (updateExisting && existingNames.contains(name)) {
            updates.append(qMakePair(name, depth));
            const PdmSharedMarker marker = manager->markerByName(name);
            if (marker && !marker->hasType(markerType) && !typeAdditions.contains(name))
                typeAdditions.append(name);
            continue;
        }
        const QString unique = generator.nextName(name);
        created.names.append(unique);
        created.depths.append(depth);
        QMap<QString, QString> attributes;
        if (unique != name)
            attributes.insert(PdmMarkerManagerBase::sysVisNameKey(), name);
        const QString quality = row < qualities.size() ? qualities.at(row) : QString();
        if (!quality.isNull())
            attributes.insert(PdmMarkerManagerBase::sysQualityKey(), quality);
        created.attributes.append(attributes);
        existingNames.insert(unique);
    }
    // Every depth missing or every name empty: no command, and the caller says so.
    if (created.names.isEmpty() && updates.isEmpty() && typeAdditions.isEmpty()) {
        if (message)
            *message = QCoreApplication::translate(
                "ImportUtils", "Nenhum marcador foi encontrado nas curvas escolhidas (profundidades ausentes ou nomes vazios).");
        return false;
    }
    const int datum = normalizeDatumKind(datumKind);
    // The depths go to sea level through the well's datum: refused before anything is made.
    bool shiftOk = true;
    well->toDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel),
                  PdmDepthVisualizationMode(datum), Unit(QStringLiteral("m")), &shiftOk);
    if (!shiftOk) {
        if (message)
            *message = PdmMarkerManager::incompleteDatumMessage();
        return false;
    }
    PdmuUndoCommand *macro = new PdmuUndoCommand(
        QCoreApplication::translate("ImportUtils", "Criação de novos marcadores"), parent);
    new PdmuUpdMarker::createNewMarkers(manager, markerType, created.names, well, created.depths,
                                        unit, datum, created.attributes, macro);
    for (const QPair<QString, double> &update : updates) {
        if (const PdmSharedMarker marker = manager->markerByName(update.first))
            new PdmuUpdMarker::setWellDepth(manager, marker->key(), well, update.second, unit,
                                            PdmDepthVisualizationMode(datum), macro);
    }
    for (const QString &name : typeAdditions)
        new PdmuUpdMarker::addTypeByName(manager, name, QStringList{markerType}, macro);
    if (!parent)
        PdmuUndoManager::instance()->pushCommand(macro);
    return true;
}

bool createLayersFromColumns(PdmMarkerManager *manager, const PdmSharedWell &well,
                             const QString &layerType, int maximum, PdmxuSampleSource &topColumn,
                             PdmxuSampleSource &baseColumn, const PdmSharedTextCurve &nameColumn,
                             const PdmSharedTextCurve &topQualityColumn,
                             const PdmSharedTextCurve &baseQualityColumn,
                             const PdmSharedTextCurve &layerQualityColumn,
                             QMap<QString, QPair<QString, QString>> &existingLayers,
                             bool updateExisting, PdmuUndoCommand *parent, QString *message)
{
    CALL_STACK_SCOPE("ImportUtils::createLayersFromColumns");
    PdmLayerManager *layers = manager ? manager->layerManager() : nullptr;
    if (!layers || !well || !topColumn.isValid() || !baseColumn.isValid() || !nameColumn)
        return false;
    const Unit metres(QStringLiteral("m"));
    for (PdmxuSampleSource *column : {&topColumn, &baseColumn}) {
        if (!column->unit().symbol().isEmpty() && !(column->unit() == metres))
            column->setWorkUnit(metres);
        if (!column->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false))) {
            if (message)
                *message = PdmMarkerManager::incompleteDatumMessage();
            return false;
        }
    }
    // Every marker name counts as used, not only those of layers: a link by name must find
    // the marker made here.
    QSet<QString> markerNames = manager->objectsByName();
    QSet<QString> layerNames = layers->objectsByName();
    for (auto it = existingLayers.constBegin(); it != existingLayers.constEnd(); ++it) {
        layerNames.insert(it.key());
        if (!it.value().first.isEmpty())
            markerNames.insert(it.value().first);
        if (!it.value().second.isEmpty())
            markerNames.insert(it.value().second);
    }
    UniqueNameGenerator markerGenerator(nameCounterSuffix(), markerNames);
    UniqueNameGenerator layerGenerator(nameCounterSuffix(), layerNames);
    const QString topSuffix = PdmMarkerManager::topSuffix();
    const QString baseSuffix = PdmMarkerManager::baseSuffix();
    ImportNewMarkers tops;
    ImportNewMarkers bases;
    QMap<QString, QMap<QString, QString>> newLayers;
    QMap<QString, QString> topLinks;
    QMap<QString, QString> baseLinks;
    QList<QPair<QString, double>> depthUpdates;
    QStringList typeAdditions;
    QSet<QString> madeHere;
    const int rows = topColumn.rowCount();
    for (int row = 0; row < rows && newLayers.size() < maximum; ++row) {
        double top = 0.0;
        double base = 0.0;
        if (!importMarkerDepth(topColumn, row, &top) || !importMarkerDepth(baseColumn, row, &base))
            continue;
        const QString name = importMarkerCell(nameColumn, row).trimmed();
        if (name.isEmpty())
            continue;
        if (updateExisting && existingLayers.contains(name) && !madeHere.contains(name)) {
            QPair<QString, QString> &markers = existingLayers[name];
            for (int end = 0; end < 2; ++end) {
                QString &markerName = end == 0 ? markers.first : markers.second;
                const double depth = end == 0 ? top : base;
                if (!markerName.isEmpty()) {
                    depthUpdates.append(qMakePair(markerName, depth));
                    continue;
                }
                const QString wanted = name + (end == 0 ? topSuffix : baseSuffix);
                const QString unique = markerGenerator.nextName(wanted);
                ImportNewMarkers &list = end == 0 ? tops : bases;
                list.names.append(unique);
                list.depths.append(depth);
                list.attributes.append(importMarkerAttributes(
                    unique, wanted, end == 0 ? topQualityColumn : baseQualityColumn, row));
                markerName = unique;
                (end == 0 ? topLinks : baseLinks).insert(name, unique);
            }
            const PdmSharedLayer layer = layers->layerByName(name);
            if (layer && !layer->hasType(layerType) && !typeAdditions.contains(name))
                typeAdditions.append(name);
            continue;
        }
        const QString topName = markerGenerator.nextName(name + topSuffix);
        const QString baseName = markerGenerator.nextName(name + baseSuffix);
        const QString layerName = layerGenerator.nextName(name);
        tops.names.append(topName);
        tops.depths.append(top);
        tops.attributes.append(importMarkerAttributes(topName, name + topSuffix, topQualityColumn, row));
        bases.names.append(baseName);
        bases.depths.append(base);
        bases.attributes.append(importMarkerAttributes(baseName, name + baseSuffix, baseQualityColumn, row));
        newLayers.insert(layerName, importMarkerAttributes(layerName, name, layerQualityColumn, row));
        topLinks.insert(layerName, topName);
        baseLinks.insert(layerName, baseName);
        existingLayers.insert(layerName, qMakePair(topName, baseName));
        madeHere.insert(layerName);
    }
    if (newLayers.isEmpty() && tops.names.isEmpty() && bases.names.isEmpty() && depthUpdates.isEmpty() &&
        typeAdditions.isEmpty()) {
        if (message)
            *message = QCoreApplication::translate(
                "ImportUtils", "Nenhuma camada foi encontrada nas curvas escolhidas (profundidades ausentes ou nomes vazios).");
        return false;
    }
    PdmuUndoCommand *macro = new PdmuUndoCommand(
        QCoreApplication::translate("ImportUtils", "Criação de novas camadas"), parent);
    const QString markerType = QCoreApplication::translate("ImportUtils", "Marcadores importados");
    for (const ImportNewMarkers *list : {&tops, &bases}) {
        if (list->names.isEmpty())
            continue;
        new PdmuUpdMarker::createNewMarkers(manager, markerType, list->names, well, list->depths,
                                            metres, PdmDepthVisualizationMode::SeaLevel,
                                            list->attributes, macro);
    }
    for (auto it = newLayers.constBegin(); it != newLayers.constEnd(); ++it)
        new PdmuLayerCommand::createLayer(layers, it.key(), layerType, it.value(), macro);
    for (auto it = topLinks.constBegin(); it != topLinks.constEnd(); ++it)
        new PdmuLayerCommand::SetMarkerByName(layers, true, it.key(), it.value(), macro);
    for (auto it = baseLinks.constBegin(); it != baseLinks.constEnd(); ++it)
        new PdmuLayerCommand::SetMarkerByName(layers, false, it.key(), it.value(), macro);
    for (const QPair<QString, double> &update : depthUpdates) {
        if (const PdmSharedMarker marker = manager->markerByName(update.first))
            new PdmuUpdMarker::setWellDepth(manager, marker->key(), well, update.second, metres,
                                            PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel),
                                            macro);
    }
    for (const QString &name : typeAdditions)
        new PdmuLayerCommand::addTypeByName(layers, name, QStringList{layerType}, macro);
    if (!parent)
        PdmuUndoManager::instance()->pushCommand(macro);
    return true;
}

} // namespace ImportUtils
