#ifndef DISPLAYVIEWERBOXPLOTWIDGET_H
#define DISPLAYVIEWERBOXPLOTWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerCurveStatsBase.h"
#include "displayViewerCurveStatsBaseData.h"
#include "platformOwnedPtr.h"

#include <memory>

class LithologyManagerBase;
class QAction;
class PdmvBoxplotDisplay;
class PdmvCanvas;
class PdmxuLabelTemplateEvaluator;
class PdmvDisplay;
class PdmvGraphic;

// "Visualizador gráfico de Boxplot": one chart of one box per statistics object on one value
// axis. Curves whose unit does not convert to the first one's are dropped; a new viewer on one
// depth-indexed curve shows one box per layer of the curve's well. The settings dialog has no
// outlier page and requires convertible units.
class DISPLAYVIEWER_EXPORT DisplayViewerBoxplotWidget : public DisplayViewerCurveStatsBase
{
    Q_OBJECT

public:
    DisplayViewerBoxplotWidget(const PdmSharedProject &project, PdmMarkerManager *markerManager,
                               PdmDataManager *dataManager, LithologyManagerBase *lithologyManager,
                               const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                               QWidget *parent = nullptr);
    ~DisplayViewerBoxplotWidget() override;

    void saveStateAttributes(QVariantMap &state) override;
    // The chart, null when it could not be made.
    PdmvDisplay *chart() const { return m_display.get(); }
    // The box-plot chart; null when it could not be made.
    PdmvBoxplotDisplay *boxplot() const;
    // The statistics the chart draws.
    const QList<DisplayViewerCurveStatsBaseData::Statistics> &shownStatistics() const { return m_statistics; }
    // The templates of the box labels and of the titles.
    static QStringList boxLabelTemplates();

    // "Configurar gráfico...", null without a chart.
    QAction *chartConfigAction() const { return m_chartConfigAction; }

public slots:
    void enterEventSlot() override;
    void openDisplayConfigDlg();
    // "y = %1" in the first curve's semantic; empty without values.
    void setCurrentPositionProperty(double x, std::vector<double> values) override;

protected slots:
    void refreshHeaderNames() override;
    void refreshMarkerLayerNames() override;
    void refreshLayerStyle() override;

protected:
    void refreshData(const QList<int> &changedItems, int listChangedOps) override;
    void refreshDataStructure(const QList<int> &changeVector, const QList<int> &removedItems, int ops) override;
    void updateWidgetName() override;
    void updateWidgetStatus() override;

private:
    // One box per layer of the single curve's well, depths asked in the index's unit.
    void splitByLayers(bool fresh);
    // Drops the statistics whose unit does not convert to the first valid one; true when some were.
    bool dropIncompatibleUnits();
    void createChart(const QVariantMap &state);
    void setToolBarAndMenu();
    void resetChart();

    PdmDataManager *m_dataManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    PdmvCanvas *m_canvas = nullptr;
    OwnedPtr<PdmvGraphic> m_graphic;
    OwnedPtr<PdmvDisplay> m_display;
    QList<DisplayViewerCurveStatsBaseData::Statistics> m_statistics;
    // The box labels and titles of the chart.
    OwnedPtr<PdmxuLabelTemplateEvaluator> m_labels;
    QAction *m_chartConfigAction = nullptr;
};

#endif
