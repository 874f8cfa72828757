#ifndef PDMVDIALOGOPENERS_H
#define PDMVDIALOGOPENERS_H

#include "pdmvExport.h"
#include "pdm.h"

#include <QList>
#include <QStringList>

#include <functional>

class PdmLayerManager;
class PdmvGraphic;
class PdmvHistoDisplay;
class PdmvLayerDrawManager;
class PdmvPlotDisplay;
class QWidget;

// The dialogs the displays open live above the engine (pdmvgui), which registers them here when
// it is loaded (pdmvguiInstallDialogs). An opener left empty means the display has no dialog to
// show: the action does nothing and a question takes its default answer.
struct PDMV_EXPORT PdmvDialogOpeners
{
    // "Configurar gráfico..." of the histogram and of the x-y plot; modal, applied as the user asks.
    std::function<void(PdmvHistoDisplay *display)> histoConfig;
    std::function<void(PdmvPlotDisplay *display)> plotConfig;
    // The marker and layer filters and the layers' transparency, reported to the manager's
    // setFilter and setLayerTransparency as the user changes them.
    std::function<void(PdmvLayerDrawManager *manager, PdmLayerManager *layers, const QStringList *layerOverTypes,
                       const QStringList *layerBetweenTypes, const QStringList *markerOverTypes,
                       const QStringList *markerBetweenTypes, int transparency, QWidget *parent)>
        layerDrawing;
    // The order of the wells of a new multi-well display; false when the user cancels.
    std::function<bool(QList<PdmSharedWell> *wells, QWidget *parent)> wellOrder;
    // The well whose tracks a new multi-well template is based on: a row of wellNames, -1 for none.
    std::function<int(const QStringList &wellNames)> baseWell;
    // The save-image dialog of a graphic; beginSave and endSave (when set) run around each save.
    std::function<void(PdmvGraphic *host, QWidget *parent, const std::function<void()> &beginSave,
                       const std::function<void()> &endSave)>
        saveImage;
    // A warning of a display to the user (a message box); without it the warning goes to the log.
    std::function<void(const QString &title, const QString &text)> warning;
};

// The warning through the opener, else to the log.
PDMV_EXPORT void pdmvWarn(const QString &title, const QString &text);

// The one set of openers of the program.
PDMV_EXPORT PdmvDialogOpeners &pdmvDialogOpeners();

#endif
