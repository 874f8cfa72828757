/*
 * Runs the creation dialog for a marker or a layer and turns the accepted input into undo
 * commands. Cancelling, or a null manager, returns false and leaves the output strings and the
 * undo manager untouched. True means that the command was pushed or attached to the caller's
 * command.
 */
#include "pdmMarkerInteractive.h"

#include "callStack.h"
#include "pdmLayerManager.h"
#include "pdmMarkerCreationDlg.h"
#include "pdmMarkerManager.h"
#include "pdmuLayerCommand.h"
#include "pdmuLayerGeneration.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"

#include <QCheckBox>
#include <QCoreApplication>

// The type works both ways: its value on entry is proposed in the dialog, and the accepted one
// replaces it. The name is output only, and either pointer may be null.
bool PdmMarkerInteractive::createMarkerInteractive(PdmMarkerManager *markers, QString *name, QString *type,
                                                   QWidget *parent, PdmuUndoCommand *parentCommand)
{
    CALL_STACK_SCOPE("PdmMarkerInteractive::createMarkerInteractive");
    if (!markers)
        return false;
    PdmMarkerCreationDlg dialog(QCoreApplication::translate("PdmMarkerManager", "Criar marcador"), markers,
                                type ? *type : QString(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (name)
        *name = dialog.name();
    if (type)
        *type = dialog.type();
    // The new command is handed to parentCommand through its constructor, which is why the pointer
    // is not kept. Pushing parentCommand is left to the caller, so the creation can be part of a
    // larger step.
    if (parentCommand) {
        new PdmuUpdMarker::createMarker(markers, dialog.name(), dialog.type(), {}, parentCommand);
        return true;
    }
    PdmuUndoManager::instance()->pushCommand(
        new PdmuUpdMarker::createMarker(markers, dialog.name(), dialog.type(), {}, nullptr, parent));
    return true;
}

bool PdmMarkerInteractive::createLayerInteractive(PdmLayerManager *layers, QString *name, QString *type,
                                                  QWidget *parent)
{
    CALL_STACK_SCOPE("PdmMarkerInteractive::createLayerInteractive");
    if (!layers)
        return false;
    PdmMarkerCreationDlg dialog(QCoreApplication::translate("PdmLayerManager", "Criar camada"), layers,
                                type ? *type : QString(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (name)
        *name = dialog.name();
    if (type)
        *type = dialog.type();
    // An enclosing command gives both branches below the same parent, so the layer, with or
    // without its markers, is one entry under one title.
    auto *command = new PdmuUndoCommand(QCoreApplication::translate("PdmLayerManager", "Criação de camada"), nullptr,
                                        parent, 0);
    if (dialog.autoMarkerChk->isChecked())
        PdmuLayerGeneration::createLayerWithMarkers(layers, dialog.name(), dialog.type(), {}, Unit(QStringLiteral("m")),
                                                    PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData),
                                                    command);
    else
        new PdmuLayerCommand::createLayer(layers, dialog.name(), dialog.type(), {}, command);
    // Pushed last, once the creation commands have been attached.
    PdmuUndoManager::instance()->pushCommand(command);
    return true;
}
