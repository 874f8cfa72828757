#ifndef PDMMARKERINTERACTIVE_H
#define PDMMARKERINTERACTIVE_H

#include "pdmguiExport.h"

#include <QString>

class PdmLayerManager;
class PdmMarkerManager;
class PdmuUndoCommand;
class QWidget;

// The interactive creations of the catalogues: the creation dialog, then one undo step.
class PDMGUI_EXPORT PdmMarkerInteractive
{
public:
    // "Criar marcador". The type given presets the dialog; the accepted name and type are
    // written back. With a parent command the creation becomes its child and is not pushed.
    // False when the dialog was not accepted (the strings stay as they were).
    static bool createMarkerInteractive(PdmMarkerManager *markers, QString *name, QString *type, QWidget *parent,
                                        PdmuUndoCommand *parentCommand = nullptr);
    // "Criar camada", with automatic top and base markers when "Marcadores automáticos" is on;
    // pushed as "Criação de camada".
    static bool createLayerInteractive(PdmLayerManager *layers, QString *name, QString *type, QWidget *parent);
};

#endif
