/*
 * Gives the generic marker-object panel its marker-specific parts: texts, style button, and the
 * creation and removal of markers. The current object comes from the base class; selectedMarker
 * narrows it to a marker, and removeCurrentObject turns it into an undoable command.
 */
#include "displayViewerMarkerPanelWidget.h"

#include "callStack.h"
#include "pdmMarker.h"
#include "pdmMarkerInteractive.h"
#include "pdmMarkerManager.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDlg.h"

DisplayViewerMarkerPanelWidget::DisplayViewerMarkerPanelWidget(PdmMarkerManager *manager, QAction *propertiesAction,
                                                               QWidget *parent, Qt::WindowFlags flags)
    : DisplayViewerMarkerBaseObjectWidget(manager, propertiesAction, parent, flags), m_markers(manager)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelWidget::DisplayViewerMarkerPanelWidget");
    // The texts are matched by position, so a change here must keep the order setTexts expects.
    setTexts({tr("Marcadores"), tr("Adicionar marcador ao projeto"), tr("Remover marcador do projeto"),
              tr("O tipo do novo marcador não está presente no filtro.\nDeseja listar marcadores do tipo \"%1\" também?"),
              tr("Nenhum marcador está selecionado para remoção."),
              tr("Deseja realmente remover o marcador \"%1\" do projeto?")});
    // The button is parented to the panel's own parent, not to the panel, which is why the
    // destructor deletes it explicitly.
    setStyleButton(new SgStyleEditionBtn(QString(), true, false, true, false, false, nullptr, parent));
}

DisplayViewerMarkerPanelWidget::~DisplayViewerMarkerPanelWidget()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelWidget::~DisplayViewerMarkerPanelWidget");
    delete styleButton();
    setStyleButton(nullptr);
}

PdmSharedMarker DisplayViewerMarkerPanelWidget::selectedMarker() const
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelWidget::selectedMarker");
    // Null when there is no current object or when it is not a PdmMarker.
    return currentObject().dynamicCast<PdmMarker>();
}

bool DisplayViewerMarkerPanelWidget::createObject(QString &name, QString &type)
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelWidget::createObject");
    return PdmMarkerInteractive::createMarkerInteractive(m_markers, &name, &type, this, nullptr);
}

void DisplayViewerMarkerPanelWidget::removeCurrentObject()
{
    CALL_STACK_SCOPE("DisplayViewerMarkerPanelWidget::removeCurrentObject");
    const PdmSharedMarkerBaseObject current = currentObject();
    // Leaving early here keeps an empty step off the undo stack.
    if (!current || !m_markers)
        return;
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::removeMarker(m_markers, current->key(), nullptr, this));
}
