#ifndef DISPLAYVIEWERMODELINGHISTOPLOTWIDGET_H
#define DISPLAYVIEWERMODELINGHISTOPLOTWIDGET_H

#include "bmiviewerExport.h"
#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmProject.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class LithologyManagerBase;
class PdmDataManager;
class PdmvCanvas;
class PdmvDefaultActionsController;
class PdmvGraphic;
class PdmvHistoControlWidget;
class PdmvHistoDisplay;
class QAction;
class QSplitter;

// The burial-history window of a simulated model: the chart over the model's geohistory and
// layer output groups, with its side panel hidden behind "Configuração". The viewer is reset
// (empty and disabled for good) when either group leaves the project or a lithology the chart
// shows leaves the catalogue.
class BMIVIEWER_EXPORT DisplayViewerModelingHistoPlotWidget : public DisplayViewerWidget
{
    Q_OBJECT
public:
    DisplayViewerModelingHistoPlotWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                         LithologyManagerBase *lithologyManager, const QString &modelName,
                                         const PdmSharedCurveGroup &layerGroup,
                                         const PdmSharedCurveGroup &geohistoryGroup, const QVariantMap &state,
                                         QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingHistoPlotWidget() override;

    QSharedPointer<PdmvHistoDisplay> display() const { return m_display; }
    PdmvGraphic *graphic() const { return m_graphic.get(); }
    PdmvHistoControlWidget *sidePanel() const { return m_panel; }
    QAction *panelAction() const { return m_panelAction; }
    QSplitter *splitter() const { return m_splitter; }
    const QString &modelName() const { return m_modelName; }
    const PdmSharedCurveGroup &layerGroup() const { return m_layerGroup; }
    const PdmSharedCurveGroup &geohistoryGroup() const { return m_geohistoryGroup; }

    // The chart's keys; nothing without a chart.
    void writeState(QVariantMap &state) const;

public slots:
    void lithologiesRemovedFromProject();
    void updateControlWidget();
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);

private:
    // The model's tables changed (a run, its undo or redo): the chart is rebuilt once, after the
    // change is whole, unless a rebuild of its own (the catalogue's patterns refreshed by the
    // run) read the tables after their last change.
    void modelDataChanged();
    bool createDisplay();
    void makeLayout();
    void installTasks();
    void addViewerActions();
    void refreshTitle();
    void reset();

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    QString m_modelName;
    PdmSharedCurveGroup m_layerGroup;
    PdmSharedCurveGroup m_geohistoryGroup;
    PdmvCanvas *m_canvas = nullptr;
    PdmvDefaultActionsController *m_tools = nullptr;
    std::unique_ptr<PdmvGraphic> m_graphic;
    QSharedPointer<PdmvHistoDisplay> m_display;
    QSplitter *m_splitter = nullptr;
    PdmvHistoControlWidget *m_panel = nullptr;
    QAction *m_panelAction = nullptr;
    bool m_rebuildPending = false;
    // A change of the tables that no rebuild of the chart has read yet.
    bool m_changedSinceRebuild = false;
};

#endif
