#ifndef DISPLAYVIEWERCURVESTATSBASE_H
#define DISPLAYVIEWERCURVESTATSBASE_H

#include "displayviewerExport.h"

#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class DisplayViewerCurveStatsBaseData;
class DisplayViewerCurveStatsDlg;
class PdmDataManager;
class PdmMarkerManager;
class QAction;

// What the statistics viewers share: the statistics data (made here, or sharing the statistics
// of other viewers), the tool bar with "Configurar dados...", the refresh operations the data's
// signals reach, the work datum and the titles the organiser reads.
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsBase : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerCurveStatsBase(const PdmSharedProject &project, PdmDataManager *dataManager,
                                PdmMarkerManager *markerManager, const QList<PdmSharedCurve> &curves,
                                const QVariantMap &state, const QList<DisplayViewerCurveStatsBase *> &connectedViewers,
                                QWidget *parent = nullptr);
    ~DisplayViewerCurveStatsBase() override;

    DisplayViewerCurveStatsBaseData *statsData() const { return m_data; }
    PdmMarkerManager *markerManager() const;
    PdmDepthVisualizationMode workDatum() const { return m_workDatum; }
    QAction *configureAction() const { return m_configureAction; }
    // The select-data action of the kind that made the viewer; not owned.
    void setSelectDataAction(QAction *action) { m_selectDataAction = action; }
    QAction *selectDataAction() const { return m_selectDataAction; }

    // The curves chosen through the select-data action, for the open settings dialog; nothing
    // happens without one.
    void setSelectedCurves(const QList<PdmSharedCurve> &curves);
    DisplayViewerCurveStatsDlg *settingsDialog() const;

    // Each analysed curve once.
    QList<PdmSharedCurve> curList() const;
    virtual void saveStateAttributes(QVariantMap &state);

public slots:
    void enterEventSlot() override;

protected slots:
    virtual void refreshHeaderNames() = 0;
    virtual void refreshMarkerLayerNames() = 0;
    virtual void refreshLayerStyle() {}
    virtual void refreshFormatStyle(int) {}

private slots:
    void configCurvesDialogRequested();
    void dataChanged(const QList<int> &changedItems, int listChangedOps);
    void dataListChanged(const QList<int> &changeVector, const QList<int> &removedItems, int ops);

protected:
    virtual void refreshData(const QList<int> &changedItems, int listChangedOps) = 0;
    virtual void refreshDataStructure(const QList<int> &changeVector, const QList<int> &removedItems, int ops) = 0;
    virtual void updateWidgetName() = 0;
    virtual void updateWidgetStatus() = 0;

    void updateActionsEnabled();
    void updateTitleProperties(const QString &className, const QString &defaultName, const QString &tipPrefix);
    void setWorkDatumValue(const PdmDepthVisualizationMode &mode) { m_workDatum = mode; }
    // The box-plot viewer's settings: no outlier tab, and units convertible from the first curve's.
    void setDialogFlags(bool hideOutliers, bool sameUnit)
    {
        m_hideOutliers = hideOutliers;
        m_sameUnit = sameUnit;
    }

private:
    void createBasicActions();

    PdmDepthVisualizationMode m_workDatum;
    QAction *m_configureAction = nullptr;
    DisplayViewerCurveStatsBaseData *m_data = nullptr;
    QPointer<PdmMarkerManager> m_markerManager;
    QPointer<QAction> m_selectDataAction;
    QPointer<DisplayViewerCurveStatsDlg> m_dialog;
    bool m_hideOutliers = false;
    bool m_sameUnit = false;
};

#endif
