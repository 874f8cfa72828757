#include "pdmuUpdMarker.h"

#include "callStack.h"
#include "pdmuTypeAddition.h"

#include <QCoreApplication>

namespace PdmuUpdMarker {

// ---- createMarker

createMarker::createMarker(PdmMarkerManager *manager, const QString &name, const QString &type,
                           const QMap<QString, QString> &attributes, PdmuUndoCommand *parent,
                           QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Criação de um marcador"), parent, widget, 0),
      m_manager(manager),
      m_name(name),
      m_type(type),
      m_attributes(attributes)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::createMarker");
    if (!manager)
        return;
    const PdmSharedMarker namesake = manager->markerByName(name.trimmed());
    const bool hadType = namesake && namesake->hasType(type.trimmed());
    const PdmSharedMarker marker = manager->createMarker(name, type, attributes, QString(), &m_created, false);
    if (!marker)
        return;
    m_key = marker->key();
    // Only a type the existing marker lacked and got is taken back by the undo.
    m_typeAdded = !m_created && !hadType && marker->hasType(type.trimmed());
}

createMarker::~createMarker()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::~createMarker");
}

void createMarker::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::doRedo");
    if (firstTime || !m_manager || m_key.isEmpty())
        return;
    if (m_created) {
        bool created = false;
        m_manager->createMarker(m_name, m_type, m_attributes, m_key, &created, true);
    } else if (m_typeAdded) {
        m_manager->addType(m_key, m_type);
    }
}

void createMarker::undo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::undo");
    if (!m_manager || m_key.isEmpty())
        return;
    if (m_created)
        m_manager->removeObject(m_key);
    else if (m_typeAdded)
        m_manager->removeType(m_key, m_type.trimmed());
}

QString createMarker::key() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::key");
    return m_key;
}

bool createMarker::created() const
{
    CALL_STACK_SCOPE("PdmuUpdMarker::createMarker::created");
    return m_created;
}

// ---- removeMarker

removeMarker::removeMarker(PdmMarkerManager *manager, const QString &key, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Remoção de um marcador"), parent, widget, 0),
      m_manager(manager),
      m_key(key)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::removeMarker::removeMarker");
    const PdmSharedMarker marker = manager ? manager->marker(key) : PdmSharedMarker();
    if (!marker)
        return;
    m_found = true;
    m_name = marker->name();
    m_types = marker->types();
    m_styleText = marker->styleText();
    m_description = marker->description();
    m_attributes = marker->attributeMap();
    m_depths = marker->depths(Unit(QStringLiteral("m")), PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
}

removeMarker::~removeMarker()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::removeMarker::~removeMarker");
}

void removeMarker::redo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::removeMarker::redo");
    if (m_found && m_manager)
        m_manager->removeObject(m_key);
}

void removeMarker::undo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::removeMarker::undo");
    if (!m_found || !m_manager)
        return;
    // Under its own key the marker comes back as itself, even beside a namesake; quietly, since
    // an undo asks nothing.
    bool created = false;
    const PdmSharedMarker marker = m_manager->createMarker(m_name, m_types.value(0), m_attributes, m_key, &created, true);
    if (!marker || marker->key() != m_key)
        return;
    m_manager->setStyle(m_key, m_styleText);
    m_manager->setDescription(m_key, m_description);
    for (const QString &type : std::as_const(m_types))
        m_manager->addType(m_key, type);
    m_manager->setDepths(m_key, m_depths);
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
      m_datumKind(mode.datum())
{
    CALL_STACK_SCOPE("PdmuUpdMarker::setWellDepth::setWellDepth");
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
      m_datumKind(datumKind)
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
    m_applied = m_manager->setDepth(m_markerKey, m_wellId.toString(), m_depth, m_unit, m_datumKind,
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

addTypeByName::addTypeByName(PdmMarkerManager *manager, const QString &markerName,
                             const QStringList &types, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Inclusão de tipos a um marcador"),
                      parent, widget, 0),
      m_manager(manager),
      m_markerName(markerName),
      m_types(types)
{
    CALL_STACK_SCOPE("PdmuUpdMarker::addTypeByName::addTypeByName");
}

addTypeByName::~addTypeByName()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::addTypeByName::~addTypeByName");
}

void addTypeByName::redo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::addTypeByName::redo");
    pdmuApplyTypeAddition(m_manager, m_markerName, m_types, &m_recorded, &m_added);
}

void addTypeByName::undo()
{
    CALL_STACK_SCOPE("PdmuUpdMarker::addTypeByName::undo");
    pdmuUndoTypeAddition(m_manager, m_markerName, m_added);
}

} // namespace PdmuUpdMarker
