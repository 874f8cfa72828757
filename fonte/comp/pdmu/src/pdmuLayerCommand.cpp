/*
 * Undoable commands on layers: creating and removing them, linking their top and bottom markers,
 * and adding types. Creation and removal record what they need by key in the constructor, and
 * recreate and restore rebuild the layer from that record under the same key. Marker links come in
 * two forms: setTopMarker and setBottomMarker take the objects themselves, while SetMarkerByName
 * resolves names at its first redo and works by key afterwards.
 */
#include "pdmuLayerCommand.h"

#include "callStack.h"
#include "pdmMarkerManager.h"

#include <QCoreApplication>

namespace PdmuLayerCommand {

createLayer::createLayer(PdmLayerManager *manager, const QString &name, const QString &type,
                         const QMap<QString, QString> &attributes, PdmuUndoCommand *parent,
                         QObject *widget)
    : PdmuCreateCatalogueObjectCommand(QCoreApplication::translate("QObject", "Criação de uma camada"), manager, name,
                                       type, attributes, parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::createLayer");
    // Without a manager nothing is created or recorded.
    if (!manager)
        return;
    // Whether a layer of this name already had the type must be found out before createLayer runs,
    // since afterwards the answer would be yes in both cases. The two flags given to record tell a
    // type that was already there from one added by this command.
    const PdmSharedLayer namesake = manager->layerByName(name.trimmed());
    const bool hadType = namesake && namesake->hasType(type);
    const PdmSharedLayer layer =
        manager->createLayer(name, type, QString(), attributes, QString(), &m_created, false);
    record(layer, hadType, layer && layer->hasType(type));
    // The style was passed as an empty string, so the text is read back from the layer for
    // recreate to use.
    if (layer)
        m_styleText = layer->styleText();
}

// Passes the recorded key, so later commands that refer to the layer by key still find it. The
// cast holds because the constructor accepts only a PdmLayerManager. The created flag is just a
// place for the output and is not read.
void createLayer::recreate()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::createLayer::recreate");
    bool created = false;
    static_cast<PdmLayerManager *>(m_manager.data())
        ->createLayer(m_name, m_type, m_styleText, m_attributes, m_key, &created, true);
}

// ---- removeLayer

removeLayer::removeLayer(PdmLayerManager *manager, const QString &key, PdmuUndoCommand *parent, QObject *widget)
    : PdmuRemoveCatalogueObjectCommand(QCoreApplication::translate("QObject", "Remoção de uma camada"), manager, key,
                                       parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::removeLayer::removeLayer");
    const PdmSharedLayer layer = manager ? manager->layer(key) : PdmSharedLayer();
    // An unknown key or a null manager gives a null layer. If record refuses it, the marker keys
    // are not read either, as there may be no layer to read from.
    if (!record(layer))
        return;
    m_topKey = layer->topMarkerKey();
    m_bottomKey = layer->bottomMarkerKey();
}

void removeLayer::restore()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::removeLayer::restore");
    auto *manager = static_cast<PdmLayerManager *>(m_manager.data());
    // Under its own key the layer comes back as itself, even beside a namesake.
    bool created = false;
    const PdmSharedLayer layer =
        manager->createLayer(m_name, m_types.value(0), m_styleText, m_attributes, m_key, &created, true);
    // The calls below address the layer by m_key, so they run only if the layer really came back
    // under it.
    if (!layer || layer->key() != m_key)
        return;
    // The layer is created with just the first recorded type, or an empty one if there was none;
    // the loop then passes the whole list.
    for (const QString &type : std::as_const(m_types))
        manager->addType(m_key, type);
    manager->setDescription(m_key, m_description);
    manager->setTopMarker(m_key, m_topKey);
    manager->setBottomMarker(m_key, m_bottomKey);
}

// ---- setTopMarker, setBottomMarker

namespace {

QString pdmuMarkerLinkText()
{
    CALL_STACK_SCOPE("PdmuLayerCommand::pdmuMarkerLinkText");
    return QCoreApplication::translate("QObject", "Definição de marcador associado a uma camada");
}

// A null marker becomes an empty key, so the link commands can be given no marker at all.
QString pdmuMarkerKey(const PdmSharedMarker &marker)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::pdmuMarkerKey");
    return marker ? marker->key() : QString();
}

} // namespace

// MarkerLinkEdit does the work, with one function to read the current key and one to write a key.
// The top and bottom commands differ only in these two functions.
setTopMarker::setTopMarker(PdmSharedLayer layer, PdmSharedMarker marker, PdmuUndoCommand *parent, QObject *widget)
    : MarkerLinkEdit(
          pdmuMarkerLinkText(), layer, pdmuMarkerKey(marker),
          [](const PdmSharedLayer &l) { return l->topMarkerKey(); },
          [](const PdmSharedLayer &l, const QString &key) { l->setTopMarker(key); }, PdmuApplyWhen::EveryRedo,
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::setTopMarker::setTopMarker");
}

setBottomMarker::setBottomMarker(PdmSharedLayer layer, PdmSharedMarker marker, PdmuUndoCommand *parent,
                                 QObject *widget)
    : MarkerLinkEdit(
          pdmuMarkerLinkText(), layer, pdmuMarkerKey(marker),
          [](const PdmSharedLayer &l) { return l->bottomMarkerKey(); },
          [](const PdmSharedLayer &l, const QString &key) { l->setBottomMarker(key); }, PdmuApplyWhen::EveryRedo,
          parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::setBottomMarker::setBottomMarker");
}

// Only stores the names. A child command has no text of its own; the text is set when there is no
// parent.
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
    // Names are looked up at the first redo, so a layer or marker made after this command was
    // constructed can still be found. Later redos reuse the keys, and a rename in between does not
    // redirect them.
    if (firstTime) {
        const PdmSharedLayer layer = m_manager->layerByName(m_layerName);
        // With no such layer m_layerKey stays empty, and apply then does nothing for both redo and
        // undo.
        if (!layer)
            return;
        m_layerKey = layer->key();
        m_previousKey = m_top ? layer->topMarkerKey() : layer->bottomMarkerKey();
        // An empty or unknown marker name leaves the new key empty, and that empty key is what the
        // layer gets.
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

// The base class does all the work; this one supplies the text shown for a layer.
addTypeByName::addTypeByName(PdmLayerManager *manager, const QString &layerName,
                             const QStringList &types, PdmuUndoCommand *parent, QObject *widget)
    : PdmuAddTypesByNameCommand(QCoreApplication::translate("QObject", "Inclusão de tipos a uma camada"),
                                manager, layerName, types, parent, widget)
{
    CALL_STACK_SCOPE("PdmuLayerCommand::addTypeByName::addTypeByName");
}

} // namespace PdmuLayerCommand
