/*
 * Builds layers together with their markers as undo commands. One path takes the markers of a type
 * in a well, ordered by depth, and makes a layer between each neighbouring pair, pushing
 * everything as a single undo step. The other makes or completes one named layer from a table of
 * depths, creating the markers it lacks, and adds its commands to a parent that the caller
 * supplies. Both count on the create commands acting in their constructors, because the new key is
 * used at once.
 */
#include "pdmuLayerGeneration.h"

#include "callStack.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmuLayerCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "uniqueNameGenerator.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

QString PdmuLayerGeneration::generatedTypeText()
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::generatedTypeText");
    return QCoreApplication::translate("PdmLayerManager", "Camadas geradas");
}

QString PdmuLayerGeneration::autoMarkerTypeText()
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::autoMarkerTypeText");
    return QCoreApplication::translate("PdmLayerManager", "Marcadores automáticos");
}

// Returns the base text if no layer type has it, else the first free number. If the base text and
// its " (1)" form are known, the result ends in " (2)". The loop ends because the known list is
// finite. A null manager gives the base text.
QString PdmuLayerGeneration::generatedLayerType(const PdmLayerManager *layers)
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::generatedLayerType");
    const QString base = generatedTypeText();
    const QStringList known = layers ? layers->allTypes() : QStringList();
    if (!known.contains(base))
        return base;
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!known.contains(candidate))
            return candidate;
    }
}

bool PdmuLayerGeneration::createLayersFromMarkers(PdmLayerManager *layers, const QString &markerType,
                                                  const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::createLayersFromMarkers");
    PdmMarkerManager *markers = layers ? layers->markerManager() : nullptr;
    if (!markers || !well)
        return false;
    const QList<PdmSharedMarker> ordered = markers->markersByDepth({markerType}, well);
    // A layer needs an upper and a lower marker, so fewer than two markers make none.
    if (ordered.size() < 2)
        return false;
    // Chosen once before the loop: asking again after the first layer exists would find the type
    // taken and give each layer a different one.
    const QString type = generatedLayerType(layers);
    auto parent = std::make_unique<PdmuUndoCommand>(QCoreApplication::translate("PdmLayerManager", "Geração de camadas"));
    // Starts from the existing layer names, and the same generator serves the whole loop, so new
    // names also differ from each other.
    UniqueNameGenerator names(QStringLiteral(" (%1)"), layers->objectsByName());
    // Markers A, B and C give the layers "A-B" and "B-C"; B is the bottom of the first and the top
    // of the second. In general n markers give up to n - 1 layers.
    for (int i = 0; i + 1 < ordered.size(); ++i) {
        const PdmSharedMarker &upper = ordered.at(i);
        const PdmSharedMarker &lower = ordered.at(i + 1);
        const QString name = names.nextName(QStringLiteral("%1-%2").arg(upper->name(), lower->name()));
        auto *create = new PdmuLayerCommand::createLayer(layers, name, type, {}, parent.get());
        const PdmSharedLayer layer = layers->layer(create->key());
        if (!layer)
            continue;
        // By key: the very markers that were paired, whatever their namesakes.
        new PdmuLayerCommand::setTopMarker(layer, upper, parent.get());
        new PdmuLayerCommand::setBottomMarker(layer, lower, parent.get());
    }
    if (parent->childCount() == 0)
        return false;
    // Until this point the unique_ptr frees the command on an early return; release hands it over
    // to the undo manager.
    PdmuUndoManager::instance()->pushCommand(parent.release());
    return true;
}

// Creates a marker named after the layer plus the top or base suffix and returns its key, or an
// empty key if there is no marker manager. The caller passes the same generator for both markers
// so that their names cannot collide.
QString PdmuLayerGeneration::createAutoMarker(PdmLayerManager *layers, const QString &layerName,
                                              UniqueNameGenerator &names, bool top, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::createAutoMarker");
    PdmMarkerManager *markers = layers ? layers->markerManager() : nullptr;
    if (!markers)
        return QString();
    const QString name =
        names.nextName(layerName + (top ? PdmMarkerManager::topSuffix() : PdmMarkerManager::baseSuffix()));
    auto *create = new PdmuUpdMarker::createMarker(markers, name, autoMarkerTypeText(), {}, parent);
    return create->key();
}

void PdmuLayerGeneration::setAutoMarkerDepths(PdmLayerManager *layers, const QString &markerKey, bool top,
                                              const DepthTable &depths, const Unit &unit,
                                              PdmDepthVisualizationMode mode, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::setAutoMarkerDepths");
    PdmMarkerManager *markers = layers ? layers->markerManager() : nullptr;
    if (!markers || markerKey.isEmpty())
        return;
    for (auto it = depths.constBegin(); it != depths.constEnd(); ++it) {
        // Each entry holds a pair of depths for one well: the first is for the top marker, the
        // second for the bottom one.
        const double wanted = top ? it.value().first : it.value().second;
        // Not a number and infinities are no depth to store; the no-depth value clears one.
        if (!std::isfinite(wanted))
            continue;
        double current = PdmMarkerManager::noDepth();
        // The current depth is read in the same unit and mode as the wanted one, so the two can be
        // compared directly. A well already at 1500 with 1500 wanted gets no command, nor does a
        // well without depth when none is wanted.
        const bool has = markers->depth(markerKey, it.key().toString(), &current, unit, mode);
        if ((has && current == wanted) || (!has && wanted == PdmMarkerManager::noDepth()))
            continue;
        new PdmuUpdMarker::setWellDepth(markers, markerKey, it.key(), wanted, unit, mode.datum(), parent);
    }
}

void PdmuLayerGeneration::createLayerWithMarkers(PdmLayerManager *layers, const QString &name, const QString &type,
                                                 const DepthTable &depths, const Unit &unit,
                                                 PdmDepthVisualizationMode mode, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("PdmuLayerGeneration::createLayerWithMarkers");
    PdmMarkerManager *markers = layers ? layers->markerManager() : nullptr;
    if (!markers)
        return;
    UniqueNameGenerator names(QStringLiteral(" (%1)"), markers->objectsByName());
    const PdmSharedLayer existing = layers->layerByName(name.trimmed());
    QString topKey = existing ? existing->topMarkerKey() : QString();
    QString bottomKey = existing ? existing->bottomMarkerKey() : QString();
    // A key whose marker is no longer in the manager counts as no marker, so a new one is made and
    // linked in its place.
    if (!topKey.isEmpty() && !markers->contains(topKey))
        topKey.clear();
    if (!bottomKey.isEmpty() && !markers->contains(bottomKey))
        bottomKey.clear();
    // Remembered now because the keys are filled in just below, and the links at the end are set
    // only for markers created here.
    const bool newTop = topKey.isEmpty();
    const bool newBottom = bottomKey.isEmpty();
    if (newTop)
        topKey = createAutoMarker(layers, name.trimmed(), names, true, parent);
    if (newBottom)
        bottomKey = createAutoMarker(layers, name.trimmed(), names, false, parent);
    // The depths also go to markers the layer already had. Links are by key, so another layer
    // sharing such a marker gets the new depth as well.
    if (!depths.isEmpty()) {
        setAutoMarkerDepths(layers, topKey, true, depths, unit, mode, parent);
        setAutoMarkerDepths(layers, bottomKey, false, depths, unit, mode, parent);
    }
    QString layerKey = existing ? existing->key() : QString();
    // Creation also runs for an existing layer that lacks the type. The key is then taken from the
    // command, as the layer is looked up by it next.
    if (!existing || !existing->hasType(type.trimmed())) {
        auto *create = new PdmuLayerCommand::createLayer(layers, name, type, {}, parent);
        layerKey = create->key();
    }
    const PdmSharedLayer layer = layers->layer(layerKey);
    if (!layer)
        return;
    // Linking comes last since it needs both the layer and the marker to exist.
    if (newTop && !topKey.isEmpty())
        new PdmuLayerCommand::setTopMarker(layer, markers->marker(topKey), parent);
    if (newBottom && !bottomKey.isEmpty())
        new PdmuLayerCommand::setBottomMarker(layer, markers->marker(bottomKey), parent);
}
