/*
 * Undoable edits of markers, all made through a PdmMarkerManager. A change is carried out while
 * its command is being constructed, so the classes that override doRedo here skip the first call
 * and act only on later ones. Creating and removing one marker rest on base commands that hold the
 * recorded state; this code adds how a marker is made again from it. The batch and depth commands
 * keep their own state and undo only what the manager reported as applied. Markers are addressed
 * by key throughout, so a marker brought back by undo or redo has to return under the key it had.
 */
#include "pdmuUpdMarker.h"

#include "callStack.h"

#include <QCoreApplication>

namespace PdmuUpdMarker {

// ---- createMarker

createMarker::createMarker(PdmMarkerManager *manager, const QString &name, const QString &type,
                           const QMap<QString, QString> &attributes, PdmuUndoCommand *parent,
                           QObject *widget)
    : PdmuCreateCatalogueObjectCommand(QCoreApplication::translate("QObject", "Criação de um marcador"), manager,
                                       name, type, attributes, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::createMarker");
    if (!manager)
        return;
    // The namesake is looked up before the creation, because hadType has to describe the state
    // before this command. Lookups use the trimmed name and type, while createMarker receives both
    // as given.
    const PdmSharedMarker namesake = manager->markerByName(name.trimmed());
    const bool hadType = namesake && namesake->hasType(type.trimmed());
    const PdmSharedMarker marker = manager->createMarker(name, type, attributes, QString(), &m_created, false);
    // Records the type before and after the call: false then true means that the type arrived
    // during this creation. The null test on marker comes first, as a creation may yield nothing.
    record(marker, hadType, marker && marker->hasType(type.trimmed()));
}

// Repeats the creation with the recorded key, where the constructor passed an empty one, so
// commands that refer to m_key still find their marker. The flag goes to a local variable, which
// leaves m_created as the first creation reported it.
void createMarker::recreate()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::recreate");
    bool created = false;
    // The cast is not checked at run time; it holds because the constructor accepts only a
    // PdmMarkerManager.
    static_cast<PdmMarkerManager *>(m_manager.data())->createMarker(m_name, m_type, m_attributes, m_key, &created, true);
}

// ---- removeMarker

removeMarker::removeMarker(PdmMarkerManager *manager, const QString &key, PdmuUndoCommand *parent, QObject *widget)
    : PdmuRemoveCatalogueObjectCommand(QCoreApplication::translate("QObject", "Remoção de um marcador"), manager, key,
                                       parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::removeMarker::removeMarker");
    // A null manager gives a null marker, so both cases end at the same test of record below.
    const PdmSharedMarker marker = manager ? manager->marker(key) : PdmSharedMarker();
    if (!record(marker))
        return;
    // Depths are taken in metres against sea level. restore hands them back to setDepths with
    // neither unit nor datum, so another choice here would change what the stored figures mean.
    m_depths = marker->depths(Unit(QStringLiteral("m")), PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
}

void removeMarker::restore()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::removeMarker::restore");
    auto *manager = static_cast<PdmMarkerManager *>(m_manager.data());
    // Under its own key the marker comes back as itself, even beside a namesake; quietly, since
    // an undo asks nothing.
    bool created = false;
    // value(0) yields an empty string for a marker without types, where at(0) would be out of
    // range.
    const PdmSharedMarker marker = manager->createMarker(m_name, m_types.value(0), m_attributes, m_key, &created, true);
    if (!marker || marker->key() != m_key)
        return;
    manager->setStyle(m_key, m_styleText);
    manager->setDescription(m_key, m_description);
    // The first type passes through here a second time: for types A and B, createMarker gets A and
    // the loop adds A, then B. as_const keeps the loop from detaching the shared list.
    for (const QString &type : std::as_const(m_types))
        manager->addType(m_key, type);
    manager->setDepths(m_key, m_depths);
}

createNewMarkers::createNewMarkers(PdmMarkerManager *manager, const QString &type,
                                   const QStringList &names, PdmSharedWell well,
                                   const QList<double> &depths, const Unit &unit, int datumKind,
                                   const QVector<QMap<QString, QString>> &attributes,
                                   PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Criação de novos marcadores"), parent,
                      widget, 0),
      m_manager(manager),
      m_type(type),
      m_names(names),
      m_well(well),
      m_depths(depths),
      m_unit(unit),
      m_datumKind(datumKind),
      m_attributes(attributes)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::createNewMarkers");
    // Holds one empty key for each name. apply passes the list by address, so the keys left there
    // by the first run go in again on a redo, and undo removes by the same list.
    for (int i = 0; i < names.size(); ++i)
        m_keys.append(QString());
    apply();
}

createNewMarkers::~createNewMarkers()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::~createNewMarkers");
}

void createNewMarkers::apply()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::apply");
    if (!m_manager)
        return;
    // Cleared before each run, so that message() speaks of the latest attempt and not of an
    // earlier one.
    m_message.clear();
    m_applied = m_manager->createMarkers(m_names, m_well, m_depths, m_unit, m_datumKind, m_type,
                                         m_attributes, &m_keys, &m_message);
}

void createNewMarkers::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::doRedo");
    if (!firstTime)
        apply();
}

void createNewMarkers::undo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::undo");
    // A batch that was not applied is left alone, since m_keys then need not name markers made by
    // this command.
    if (m_manager && m_applied)
        m_manager->removeMarkers(m_keys);
}

QStringList createNewMarkers::keys() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::keys");
    return m_keys;
}

bool createNewMarkers::applied() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::applied");
    return m_applied;
}

QString createNewMarkers::message() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createNewMarkers::message");
    return m_message;
}

// Keeps the id of the well rather than the pointer, so the command does not hold the well in
// memory. A null well becomes a default PdmId, which is still passed on to the manager.
setWellDepth::setWellDepth(PdmMarkerManager *manager, const QString &markerKey,
                           const PdmSharedWell &well, double depth, const Unit &unit,
                           PdmDepthVisualizationMode mode, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Alteração da profundidade de um marcador"),
                      parent, widget, 0),
      m_manager(manager),
      m_markerKey(markerKey),
      m_wellId(well ? well->id() : PdmId()),
      m_depth(depth),
      m_unit(unit),
      m_mode(mode)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::setWellDepth");
    // The old depth has to be read before apply overwrites it; in the other order undo would put
    // back the new value.
    record();
    apply();
}

setWellDepth::setWellDepth(PdmMarkerManager *manager, const QString &markerKey, PdmId wellId,
                           double depth, const Unit &unit, int datumKind, PdmuUndoCommand *parent,
                           QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Alteração da profundidade de um marcador"),
                      parent, widget, 0),
      m_manager(manager),
      m_markerKey(markerKey),
      m_wellId(wellId),
      m_depth(depth),
      m_unit(unit),
      m_mode(datumKind)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::setWellDepth");
    record();
    apply();
}

setWellDepth::~setWellDepth()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::~setWellDepth");
}

void setWellDepth::record()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::record");
    if (!m_manager)
        return;
    // The old depth is stored in metres from sea level, whatever unit and datum the new one uses.
    // With 30 m before and 100 ft set, redo writes 100 with the unit ft and undo writes 30 with
    // the unit m.
    m_hadPrevious = m_manager->depth(m_markerKey, m_wellId.toString(), &m_previous,
                                     Unit(QStringLiteral("m")),
                                     PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
}

void setWellDepth::apply()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::apply");
    if (!m_manager)
        return;
    m_message.clear();
    m_applied = m_manager->setDepth(m_markerKey, m_wellId.toString(), m_depth, m_unit, m_mode,
                                    &m_message);
}

void setWellDepth::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::doRedo");
    if (!firstTime)
        apply();
}

void setWellDepth::undo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::undo");
    if (!m_manager || !m_applied)
        return;
    // Uses the same unit and datum as record. If the marker had no depth in this well, noDepth()
    // is written instead, because m_previous then holds nothing that was read.
    m_manager->setDepth(m_markerKey, m_wellId.toString(),
                        m_hadPrevious ? m_previous : PdmMarkerManager::noDepth(),
                        Unit(QStringLiteral("m")), PdmDepthVisualizationMode::SeaLevel);
}

bool setWellDepth::applied() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::applied");
    return m_applied;
}

QString setWellDepth::message() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::message");
    return m_message;
}

// Adds only the text and the typed manager; lookup by name, undo and redo are left to the base
// command.
addTypeByName::addTypeByName(PdmMarkerManager *manager, const QString &markerName,
                             const QStringList &types, PdmuUndoCommand *parent, QObject *widget)
    : PdmuAddTypesByNameCommand(QCoreApplication::translate("QObject", "Inclusão de tipos a um marcador"),
                                manager, markerName, types, parent, widget)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::addTypeByName::addTypeByName");
}

} // namespace PdmuUpdMarker
