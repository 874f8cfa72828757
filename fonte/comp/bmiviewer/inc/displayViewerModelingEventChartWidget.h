#ifndef DISPLAYVIEWERMODELINGEVENTCHARTWIDGET_H
#define DISPLAYVIEWERMODELINGEVENTCHARTWIDGET_H

#include "bmiviewerExport.h"
#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmProject.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

class LithologyManagerBase;
class PdmDataManager;
class PdmvCanvas;
class PdmvDefaultActionsController;
class PdmvEventChartDisplay;
class PdmvEventChartItem;
class PdmvGraphic;

// The window of a model's petroleum-system event chart: a double click edits the bar under the
// cursor or creates one, the tool bar zooms the time axis and reloads the bars from the
// stratigraphy, and the status shows the age under the cursor. The viewer empties itself when
// the model's event table leaves the project.
class BMIVIEWER_EXPORT DisplayViewerModelingEventChartWidget : public DisplayViewerWidget
{
    Q_OBJECT
public:
    DisplayViewerModelingEventChartWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                          LithologyManagerBase *lithologyManager, const QString &modelName,
                                          const PdmSharedCurveGroup &eventGroup,
                                          const PdmSharedCurveGroup &stratigraphyGroup, const QVariantList &dataList,
                                          QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingEventChartWidget() override;

    // Null when the chart could not be built or after the table was removed.
    QSharedPointer<PdmvEventChartDisplay> display() const { return m_display; }
    PdmvGraphic *graphic() const { return m_graphic.get(); }
    PdmvCanvas *canvas() const { return m_canvas; }
    const QString &modelName() const { return m_modelName; }
    const QVariantList &dataList() const { return m_dataList; }
    PdmSharedCurveGroup eventGroup() const { return m_eventGroup; }
    PdmSharedCurveGroup stratigraphyGroup() const { return m_stratigraphyGroup; }
    QAction *reloadAction() const { return m_reloadAction; }

    void writeState(QVariantMap &state) const;
    void readState(const QVariantMap &state);

    // The age label of the status: "Idade(M.a) =12.50"; empty without a vertical position.
    static QString positionText(double x, const std::vector<double> &y);
    // The element row proposed for a new bar at the vertical position v (0 to 1): 0 to 7.
    static int elementAt(double v);

public slots:
    void mouseDoubleClicked(double xw, std::vector<double> yw, int x, int y);
    void mouseClicked(double xw, std::vector<double> yw, int x, int y);
    void setDisplayConfigStyle();
    void itemDeleted(PdmvEventChartItem *pdmvEventChartItem);
    void curveGroupRemoved(const PdmCurveGroupHandle &handle);
    void reloadClicked();
    void setCurrentPositionProperty(double x, std::vector<double> y) override;

private:
    bool createDisplay();
    void installTasks();
    void addViewerActions();

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    QString m_modelName;
    PdmSharedCurveGroup m_eventGroup;
    PdmSharedCurveGroup m_stratigraphyGroup;
    QVariantList m_dataList;
    PdmvCanvas *m_canvas = nullptr;
    PdmvDefaultActionsController *m_tools = nullptr;
    std::unique_ptr<PdmvGraphic> m_graphic;
    QSharedPointer<PdmvEventChartDisplay> m_display;
    QAction *m_reloadAction = nullptr;
};

#endif
