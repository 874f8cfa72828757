#ifndef DISPLAYVIEWERMULTICROSSPLOTWIDGET_H
#define DISPLAYVIEWERMULTICROSSPLOTWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class LithologyManager;
class PdmDataManager;
class PdmLayerManager;
class PdmfmImageManager;
class PdmvCanvas;
class PdmvDatumComboButton;
class PdmvDefaultActionsController;
class PdmvGraphic;
class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotDisplay;
class PdmvTaskManagerBase;
class DisplayViewerMultiCrossPlotPanelWidget;
class QAction;
class QSplitter;
class QTimer;

// The viewer of a cross plot of several wells (pairs of curves, a curve against its index or the
// duplicated samples of a curve): the display on its canvas, the "Crossplot" tool bar, the data
// side panel, the layer made of the selected points, and the titles, status, hints and pointer
// position the organiser reads. Selections and zooms leave as display events.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiCrossPlotWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    // Per well the top and base of the selected points, in the layer unit.
    // The curves of one data item each.
    using Items = QList<QList<PdmSharedConstWorkCurve>>;
    using WellDepths = QList<QPair<PdmSharedWell, QPair<double, double>>>;
    // Opens the create-layer dialog; the default is the program's dialog, tests install theirs.
    using LayerDialog = std::function<void(QWidget *parent, const WellDepths &depths, const Unit &unit,
                                           const PdmDepthVisualizationMode &datum,
                                           const PdmSharedSemantic &depthSemantic, PdmLayerManager *layers)>;

    DisplayViewerMultiCrossPlotWidget(int crossPlotType, const QList<PdmSharedConstWorkCurve> &curves,
                                      const QVariantMap &state, const PdmSharedProject &project,
                                      PdmDataManager *dataManager, PdmLayerManager *layerManager,
                                      LithologyManager *lithologyManager, PdmfmImageManager *imageManager,
                                      QWidget *parent = nullptr);
    ~DisplayViewerMultiCrossPlotWidget() override;

    static void setLayerDialog(const LayerDialog &dialog);

    // Null when building the display failed.
    PdmvMultiCrossPlotDisplay *display() const { return m_display; }
    PdmvCanvas *canvas() const { return m_canvas; }
    PdmvGraphic *graphic() const { return m_graphic; }
    DisplayViewerMultiCrossPlotPanelWidget *sidePanel() const { return m_sidePanel; }
    PdmvDatumComboButton *datumButton() const { return m_datumButton; }
    // The viewer's own actions by text, for the kinds and tests.
    QAction *viewerAction(const QString &text) const;

    // The display's addCurves with the axes chosen to fit; false without a display.
    bool addData(const QList<PdmSharedConstWorkCurve> &curves, QStringList *messages, bool exchange);
    void clearData();
    void publishSelection();
    void publishVisibleData();
    // The curves of the wells (or groups) that match the shown items: same curve name and
    // dimension, in a group of the same name when there is one. Items whose curves are not all
    // found, or that are shown already, add nothing.
    Items curvesForWells(const QList<PdmSharedWell> &wells) const;
    Items curvesForGroups(const QList<PdmSharedCurveGroup> &groups) const;
    // The curve groups of the shown data, in the order first met.
    QList<PdmSharedCurveGroup> curveGroups() const;
    // Per well the smallest and largest index of the selected points in unit; discarded tells
    // whether points of an index in another kind of unit were left out.
    WellDepths selectionDepths(const Unit &unit, bool *discarded) const;

public slots:
    void showSidePanel();
    void swapAxes();
    void openDisplayConfigDlg();
    void addImage();
    void openTemplateDlg();
    void createLayer();
    void enterEventSlot() override;
    void leaveEventSlot() override;
    void setCurrentPositionProperty(double x, std::vector<double> y) override;
    void updateWidgetName();
    void updateWidgetStatus();
    void changeWorkDatum(PdmDepthVisualizationMode newDatum);
    void selectionDoneSlot(const QVariantMap &selectedData);
    void zoomDoneSlot(const QVariantMap &selectedData);

private:
    bool buildDisplay(int crossPlotType, const QList<PdmSharedConstWorkCurve> &curves, const QVariantMap &state);
    void createActions();
    QAction *addOwnAction(const QString &text, const QString &icon, QObject *parent, bool checkable,
                          void (DisplayViewerMultiCrossPlotWidget::*slot)());

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<PdmLayerManager> m_layerManager;
    LithologyManager *m_lithologyManager;
    PdmfmImageManager *m_imageManager;
    PdmvMultiCrossPlotDisplay *m_display = nullptr;
    PdmvGraphic *m_graphic = nullptr;
    PdmvCanvas *m_canvas = nullptr;
    PdmvTaskManagerBase *m_taskManager = nullptr;
    DisplayViewerMultiCrossPlotPanelWidget *m_sidePanel = nullptr;
    QSplitter *m_splitter = nullptr;
    QTimer *m_hintTimer = nullptr;
    PdmvDatumComboButton *m_datumButton = nullptr;
    PdmvDefaultActionsController *m_actions = nullptr;
    QList<QAction *> m_ownActions;
};

#endif
