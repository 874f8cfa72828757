#include "pdmuLayerCommand.h"

#include "callStack.h"
#include "pdmMarkerManager.h"
#include "pdmuTypeAddition.h"

#include <QCoreApplication>

namespace PdmuLayerCommand {

createLayer::createLayer(PdmLayerManager *manager, const QString &name, const QString &type,
                         const QMap<QString, QString> &attributes, PdmuUndoCommand *parent,
                         QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Criação de uma camada"), parent,
                      widget, 0),
      m_manager(manager),
      m_name(name),
      m_type(type),
      m_attributes(attributes)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::createLayer");
    if (!manager)
        return;
    const PdmSharedLayer namesake = manager->layerByName(name.trimmed());
    const bool hadType = namesake && namesake->hasType(type);
    const PdmSharedLayer layer =
        manager->createLayer(name, type, QString(), attributes, QString(), &m_created, false);
    if (!layer)
        return;
    m_key = layer->key();
    m_styleText = layer->styleText();
    // Only a type the existing layer lacked and got is taken back by the undo.
    m_typeAdded = !m_created && !hadType && layer->hasType(type);
}

createLayer::~createLayer()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::~createLayer");
}

void createLayer::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::doRedo");
    if (firstTime || !m_manager || m_key.isEmpty())
        return;
    if (m_created) {
        bool created = false;
        m_manager->createLayer(m_name, m_type, m_styleText, m_attributes, m_key, &created, true);
    } else if (m_typeAdded) {
        m_manager->addType(m_key, m_type);
    }
}

void createLayer::undo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::undo");
    if (!m_manager || m_key.isEmpty())
        return;
    if (m_created)
        m_manager->removeObject(m_key);
    else if (m_typeAdded)
        m_manager->removeType(m_key, m_type);
}

QString createLayer::key() const
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::key");
    return m_key;
}

bool createLayer::created() const
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::created");
    return m_created;
}

// ---- removeLayer

removeLayer::removeLayer(PdmLayerManager *manager, const QString &key, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Remoção de uma camada"), parent, widget, 0),
      m_manager(manager),
      m_key(key)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::removeLayer::removeLayer");
    const PdmSharedLayer layer = manager ? manager->layer(key) : PdmSharedLayer();
    if (!layer)
        return;
    m_found = true;
    m_name = layer->name();
    m_types = layer->types();
    m_styleText = layer->styleText();
    m_description = layer->description();
    m_attributes = layer->attributeMap();
    m_topKey = layer->topMarkerKey();
    m_bottomKey = layer->bottomMarkerKey();
}

removeLayer::~removeLayer()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::removeLayer::~removeLayer");
}

void removeLayer::redo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::removeLayer::redo");
    if (m_found && m_manager)
        m_manager->removeObject(m_key);
}

void removeLayer::undo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::removeLayer::undo");
    if (!m_found || !m_manager)
        return;
    // Under its own key the layer comes back as itself, even beside a namesake.
    bool created = false;
    const PdmSharedLayer layer =
        m_manager->createLayer(m_name, m_types.value(0), m_styleText, m_attributes, m_key, &created, true);
    if (!layer || layer->key() != m_key)
        return;
    for (const QString &type : std::as_const(m_types))
        m_manager->addType(m_key, type);
    m_manager->setDescription(m_key, m_description);
    m_manager->setTopMarker(m_key, m_topKey);
    m_manager->setBottomMarker(m_key, m_bottomKey);
}

// ---- setTopMarker, setBottomMarker

markerLink::markerLink(PdmSharedLayer layer, PdmSharedMarker marker, bool top, PdmuUndoCommand *parent,
                       QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Definição de marcador associado a uma camada"), parent,
                      widget, 0),
      m_layer(layer),
      m_top(top),
      m_newKey(marker ? marker->key() : QString())
{
    CALL_STACK_SCOPE("PdmuLayerCommand::markerLink::markerLink");
    if (m_layer)
        m_previousKey = top ? m_layer->topMarkerKey() : m_layer->bottomMarkerKey();
}

markerLink::~markerLink()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::markerLink::~markerLink");
}

void markerLink::redo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::markerLink::redo");
    apply(m_newKey);
}

void markerLink::undo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::markerLink::undo");
    apply(m_previousKey);
}

void markerLink::apply(const QString &key)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::markerLink::apply");
    if (!m_layer)
        return;
    if (m_top)
        m_layer->setTopMarker(key);
    else
        m_layer->setBottomMarker(key);
}

setTopMarker::setTopMarker(PdmSharedLayer layer, PdmSharedMarker marker, PdmuUndoCommand *parent, QObject *widget)
    : markerLink(layer, marker, true, parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::setTopMarker::setTopMarker");
}

setBottomMarker::setBottomMarker(PdmSharedLayer layer, PdmSharedMarker marker, PdmuUndoCommand *parent,
                                 QObject *widget)
    : markerLink(layer, marker, false, parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::setBottomMarker::setBottomMarker");
}

SetMarkerByName::SetMarkerByName(PdmLayerManager *manager, bool top, const QString &layerName,
                                 const QString &markerName, PdmuUndoCommand *parent,
                                 QObject *widget)
    : PdmuUndoCommand(parent ? QString() : tr("Definição de marcador associado a uma camada"),
                      parent, widget, 0),
      m_manager(manager),
      m_top(top),
      m_layerName(layerName),
      m_markerName(markerName)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::SetMarkerByName::SetMarkerByName");
}

SetMarkerByName::~SetMarkerByName()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::SetMarkerByName::~SetMarkerByName");
}

void SetMarkerByName::doRedo(bool firstTime)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::SetMarkerByName::doRedo");
    if (!m_manager)
        return;
    if (firstTime) {
        const PdmSharedLayer layer = m_manager->layerByName(m_layerName);
        if (!layer)
            return;
        m_layerKey = layer->key();
        m_previousKey = m_top ? layer->topMarkerKey() : layer->bottomMarkerKey();
        m_newKey.clear();
        if (!m_markerName.isEmpty() && m_manager->markerManager()) {
            if (const PdmSharedMarker marker = m_manager->markerManager()->markerByName(m_markerName))
                m_newKey = marker->key();
        }
    }
    apply(m_newKey);
}

void SetMarkerByName::undo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::SetMarkerByName::undo");
    apply(m_previousKey);
}

void SetMarkerByName::apply(const QString &markerKey)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::SetMarkerByName::apply");
    if (!m_manager || m_layerKey.isEmpty())
        return;
    if (m_top)
        m_manager->setTopMarker(m_layerKey, markerKey);
    else
        m_manager->setBottomMarker(m_layerKey, markerKey);
}

addTypeByName::addTypeByName(PdmLayerManager *manager, const QString &layerName,
                             const QStringList &types, PdmuUndoCommand *parent, QObject *widget)
    : PdmuUndoCommand(QCoreApplication::translate("QObject", "Inclusão de tipos a uma camada"),
                      parent, widget, 0),
      m_manager(manager),
      m_layerName(layerName),
      m_types(types)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::addTypeByName::addTypeByName");
}

addTypeByName::~addTypeByName()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::addTypeByName::~addTypeByName");
}

void addTypeByName::redo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::addTypeByName::redo");
    pdmuApplyTypeAddition(m_manager, m_layerName, m_types, &m_recorded, &m_added);
}

void addTypeByName::undo()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::addTypeByName::undo");
    pdmuUndoTypeAddition(m_manager, m_layerName, m_added);
}

} // namespace PdmuLayerCommand
