/*
 * Runs the layer panel of a display: it lists layers through the base class and lets the user
 * choose, create or replace the current layer's top and base markers. User actions become commands
 * on the undo manager, and signals from the layer manager bring the resulting state back into the
 * two marker boxes. m_updating is raised around changes that the panel makes itself, so that they
 * are not taken for a new choice. The top and base variants of each slot share one method with a
 * flag.
 */
#include "displayViewerLayerPanelWidget.h"

#include "ui_displayViewerMarkerBaseObjectWidget.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerComboBox.h"
#include "pdmMarkerInteractive.h"
#include "pdmMarkerManager.h"
#include "pdmuLayerCommand.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDlg.h"
#include "uniqueNameGenerator.h"

#include <QMessageBox>

// Works without either manager: the marker boxes then get a null marker manager, and the style
// button a null pattern table. The form comes from the base class, and its layer group is shown
// here.
DisplayViewerLayerPanelWidget::DisplayViewerLayerPanelWidget(PdmLayerManager *manager, LithologyManager *lithology,
                                                             QAction *propertiesAction, QWidget *parent,
                                                             Qt::WindowFlags flags)
    : DisplayViewerMarkerBaseObjectWidget(manager, propertiesAction, parent, flags), m_layers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::DisplayViewerLayerPanelWidget");
    setTexts({tr("Camadas"), tr("Adicionar camada ao projeto"), tr("Remover camada do projeto"),
              tr("O tipo da nova camada não está presente no filtro.\nDeseja listar camadas do tipo \"%1\" também?"),
              tr("Nenhuma camada está selecionada para remoção."),
              tr("Deseja realmente remover a camada \"%1\" do projeto?")});
    // The button's parent is the panel's parent, not the panel itself, so the destructor has to
    // delete it.
    setStyleButton(new SgStyleEditionBtn(QString(), false, true, true, false, true,
                                         lithology ? lithology->patternTable() : nullptr, parent));
    PdmMarkerManager *markers = manager ? manager->markerManager() : nullptr;
    m_topBox = new PdmMarkerComboBox(m_ui->topMarkerCmb, markers, this, false, QStringList(), QList<PdmSharedWell>());
    m_bottomBox =
        new PdmMarkerComboBox(m_ui->bottomMarkerCmb, markers, this, false, QStringList(), QList<PdmSharedWell>());
    m_ui->layerGrb->show();
    connect(m_ui->newTopMarkerBtn, &QPushButton::clicked, this, &DisplayViewerLayerPanelWidget::newTopMarkerClicked);
    connect(m_ui->newBottomMarkerBtn, &QPushButton::clicked, this,
            &DisplayViewerLayerPanelWidget::newBottomMarkerClicked);
    connect(m_ui->createAutoMarkersBtn, &QPushButton::clicked, this,
            &DisplayViewerLayerPanelWidget::createAutoMarkersClicked);
}

// Deletes the style button, which does not belong to the panel as a child, and clears the base
// class's pointer so that it does not dangle while the base part is destroyed.
DisplayViewerLayerPanelWidget::~DisplayViewerLayerPanelWidget()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::~DisplayViewerLayerPanelWidget");
    delete styleButton();
    setStyleButton(nullptr);
}

// Extends the base class's connections. The boxes are connected even without a layer manager; the
// signals that report changes from elsewhere need one.
void DisplayViewerLayerPanelWidget::connectSignals()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::connectSignals");
    DisplayViewerMarkerBaseObjectWidget::connectSignals();
    connect(m_topBox, &PdmMarkerComboBox::markerChanged, this, &DisplayViewerLayerPanelWidget::setCurrentObjTop);
    connect(m_bottomBox, &PdmMarkerComboBox::markerChanged, this, &DisplayViewerLayerPanelWidget::setCurrentObjBottom);
    if (!m_layers)
        return;
    connect(m_layers, &PdmLayerManager::layerTopSelected, this, &DisplayViewerLayerPanelWidget::objectTopChanged);
    connect(m_layers, &PdmLayerManager::layerBottomSelected, this, &DisplayViewerLayerPanelWidget::objectBottomChanged);
    if (PdmMarkerManager *markers = m_layers->markerManager())
        connect(markers, &PdmMarkerManagerBase::mmbObjectResurrected, this,
                &DisplayViewerLayerPanelWidget::markerResurrected);
}

// Null when nothing is selected or when the current object is not a layer; callers test for it.
PdmSharedLayer DisplayViewerLayerPanelWidget::currentLayer() const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::currentLayer");
    return currentObject().dynamicCast<PdmLayer>();
}

// The radio buttons decide which end counts as selected: top when its button is checked, otherwise
// base. The result is null if the layer has no marker there.
PdmSharedMarker DisplayViewerLayerPanelWidget::selectedMarker() const
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::selectedMarker");
    const PdmSharedLayer layer = currentLayer();
    if (!layer)
        return PdmSharedMarker();
    return m_ui->topMarkerRdb->isChecked() ? layer->topMarker() : layer->bottomMarker();
}

// Fills the boxes from the layer manager after the base class has shown the common properties.
// m_updating is raised because setting a box in code can reach the same slots as a choice by the
// user.
void DisplayViewerLayerPanelWidget::showObjectProperties()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::showObjectProperties");
    DisplayViewerMarkerBaseObjectWidget::showObjectProperties();
    const PdmSharedLayer layer = currentLayer();
    if (!layer || !m_layers)
        return;
    m_updating = true;
    m_topBox->setCurrentMarker(m_layers->topMarker(layer->key()));
    m_bottomBox->setCurrentMarker(m_layers->bottomMarker(layer->key()));
    m_updating = false;
}

// Empties both boxes without touching the layer's markers, which is why m_updating is raised here
// as well.
void DisplayViewerLayerPanelWidget::clearObjectProperties(bool disable)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::clearObjectProperties");
    DisplayViewerMarkerBaseObjectWidget::clearObjectProperties(disable);
    m_updating = true;
    m_topBox->setCurrentMarker(PdmSharedMarker());
    m_bottomBox->setCurrentMarker(PdmSharedMarker());
    m_ui->layerGrb->setEnabled(!disable);
    m_updating = false;
}

// The name and type are filled in by the interactive call, whose result tells the base class
// whether a layer was made.
bool DisplayViewerLayerPanelWidget::createObject(QString &name, QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::createObject");
    return PdmMarkerInteractive::createLayerInteractive(m_layers, &name, &type, this);
}

// Asks nothing here; it pushes the removal as an undoable command for the layer's key.
void DisplayViewerLayerPanelWidget::removeCurrentObject()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::removeCurrentObject");
    const PdmSharedLayer layer = currentLayer();
    if (!layer || !m_layers)
        return;
    PdmuUndoManager::instance()->pushCommand(new PdmuLayerCommand::removeLayer(m_layers, layer->key(), nullptr, this));
}

// Turns a choice in one of the boxes into an undo command, then checks that end's radio button so
// that selectedMarker follows the box last used.
void DisplayViewerLayerPanelWidget::setCurrentObjEnd(bool top)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::setCurrentObjEnd");
    if (ignores(QString()))
        return;
    const PdmSharedLayer layer = currentLayer();
    if (!layer)
        return;
    const PdmSharedMarker chosen = (top ? m_topBox : m_bottomBox)->currentMarker();
    const QString now = top ? layer->topMarkerKey() : layer->bottomMarkerKey();
    // No marker counts as an empty key. Clearing a box whose layer end is already empty compares
    // two empty keys and pushes nothing, so the undo list gets no step without effect.
    if ((chosen ? chosen->key() : QString()) != now) {
        // Raised during the push because the command changes the layer, and the manager's signals
        // can come back to this panel before pushCommand returns.
        m_updating = true;
        PdmuUndoCommand *command = top ? static_cast<PdmuUndoCommand *>(new PdmuLayerCommand::setTopMarker(layer, chosen, nullptr, this))
                                       : new PdmuLayerCommand::setBottomMarker(layer, chosen, nullptr, this);
        PdmuUndoManager::instance()->pushCommand(command);
        m_updating = false;
    }
    (top ? m_ui->topMarkerRdb : m_ui->bottomMarkerRdb)->setChecked(true);
}

void DisplayViewerLayerPanelWidget::setCurrentObjTop()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::setCurrentObjTop");
    setCurrentObjEnd(true);
}

void DisplayViewerLayerPanelWidget::setCurrentObjBottom()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::setCurrentObjBottom");
    setCurrentObjEnd(false);
}

// Brings one box in line with the layer manager, for example after an undo. The marker is looked
// up by objectId, not taken from the box, which may still show the old one.
void DisplayViewerLayerPanelWidget::objectEndChanged(const QString &objectId, bool top)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::objectEndChanged");
    if (ignores(objectId) || !m_layers)
        return;
    m_updating = true;
    if (top)
        m_topBox->setCurrentMarker(m_layers->topMarker(objectId));
    else
        m_bottomBox->setCurrentMarker(m_layers->bottomMarker(objectId));
    m_updating = false;
}

void DisplayViewerLayerPanelWidget::objectTopChanged(const QString &objectId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::objectTopChanged");
    objectEndChanged(objectId, true);
}

void DisplayViewerLayerPanelWidget::objectBottomChanged(const QString &objectId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::objectBottomChanged");
    objectEndChanged(objectId, false);
}

// A marker that comes back may belong to either end. The keys are compared separately, with no
// else, because one marker may serve as both top and base, and then both boxes need it.
void DisplayViewerLayerPanelWidget::markerResurrected(const QString &markerId)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::markerResurrected");
    const PdmSharedLayer layer = currentLayer();
    if (!layer || !m_layers || m_updating)
        return;
    m_updating = true;
    if (m_layers->topMarkerKey(layer->key()) == markerId)
        m_topBox->setCurrentMarker(m_layers->topMarker(layer->key()));
    if (m_layers->bottomMarkerKey(layer->key()) == markerId)
        m_bottomBox->setCurrentMarker(m_layers->bottomMarker(layer->key()));
    m_updating = false;
}

// Creates a marker and links it to the current layer as one undo step. Both actions are children
// of parentCommand, so one undo takes back the link and the marker together.
void DisplayViewerLayerPanelWidget::newMarkerClicked(bool top)
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::newMarkerClicked");
    const PdmSharedLayer layer = currentLayer();
    if (!layer || !m_layers)
        return;
    auto *parentCommand = new PdmuUndoCommand(tr("Novo marcador criado e associado a camada"), nullptr, this);
    QString name;
    QString type;
    // Until it is pushed, the parent command belongs to this method, so a cancelled creation must
    // delete it here.
    if (!PdmMarkerInteractive::createMarkerInteractive(m_layers->markerManager(), &name, &type, this, parentCommand)) {
        delete parentCommand;
        return;
    }
    // Not leaked: the parent command takes its children over. The marker is given by the name that
    // the creation step returned, as no marker object is at hand here.
    new PdmuLayerCommand::SetMarkerByName(m_layers, top, layer->name(), name, parentCommand);
    PdmuUndoManager::instance()->pushCommand(parentCommand);
    (top ? m_ui->topMarkerRdb : m_ui->bottomMarkerRdb)->setChecked(true);
}

void DisplayViewerLayerPanelWidget::newTopMarkerClicked()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::newTopMarkerClicked");
    newMarkerClicked(true);
}

void DisplayViewerLayerPanelWidget::newBottomMarkerClicked()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::newBottomMarkerClicked");
    newMarkerClicked(false);
}

// Creates markers for the layer's ends, named after the layer with a suffix, and links them in one
// undo step. Nothing is created until the questions about existing markers are answered.
void DisplayViewerLayerPanelWidget::createAutoMarkersClicked()
{
    CALL_STACK_SCOPE("DisplayViewerLayerPanelWidget::createAutoMarkersClicked");
    const PdmSharedLayer layer = currentLayer();
    PdmMarkerManager *markers = m_layers ? m_layers->markerManager() : nullptr;
    if (!layer || !markers)
        return;
    const QString name = layer->name();
    const bool hasTop = !m_layers->topMarker(layer->key()).isNull();
    const bool hasBottom = !m_layers->bottomMarker(layer->key()).isNull();
    bool makeTop = true;
    bool makeBottom = true;
    // Both flags start true, so a layer with no markers gets two without a question. With both
    // present, the answer is all or nothing. With one present, Yes replaces it and also makes the
    // missing one, No makes only the missing one, and Cancel stops. With a top marker and the
    // answer No, makeTop becomes false and makeBottom stays true.
    if (hasTop && hasBottom) {
        if (QMessageBox::question(this, tr("Substitução de marcadores"),
                                  tr("Substituir os dois marcadores da camada %1?").arg(name),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::No)
            return;
    } else if (hasTop || hasBottom) {
        const QString text =
            hasTop ? tr("O marcador automático da base da camada %1 vai ser criado.\nJá existe um marcador de topo na "
                        "camada, deseja substituir?")
                   : tr("O marcador automático do topo da camada %1 vai ser criado.\nJá existe um marcador de base na "
                        "camada, deseja substituir?");
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, tr("Criação de marcadores"), text.arg(name),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        if (answer == QMessageBox::Cancel)
            return;
        (hasTop ? makeTop : makeBottom) = answer == QMessageBox::Yes;
    }
    // The generator is given the existing marker names, because the links below are made by name
    // and a repeated name could point to another marker.
    UniqueNameGenerator names(QStringLiteral(" (%1)"), markers->objectsByName());
    // Both names are worked out even if only one marker is made; an unused one has no effect.
    const QString topName = names.nextName(name + PdmMarkerManager::topSuffix());
    const QString bottomName = names.nextName(name + PdmMarkerManager::baseSuffix());
    const QString type = tr("Marcadores automáticos");
    auto *parentCommand = new PdmuUndoCommand(tr("Criação de marcadores automáticos"), nullptr, this);
    // Order matters in each pair: the marker has to be created before the link that looks it up by
    // the same name.
    if (makeTop) {
        new PdmuUpdMarker::createMarker(markers, topName, type, {}, parentCommand);
        new PdmuLayerCommand::SetMarkerByName(m_layers, true, name, topName, parentCommand);
    }
    if (makeBottom) {
        new PdmuUpdMarker::createMarker(markers, bottomName, type, {}, parentCommand);
        new PdmuLayerCommand::SetMarkerByName(m_layers, false, name, bottomName, parentCommand);
    }
    // One push runs up to four child commands, and a single undo reverses them all.
    PdmuUndoManager::instance()->pushCommand(parentCommand);
}
