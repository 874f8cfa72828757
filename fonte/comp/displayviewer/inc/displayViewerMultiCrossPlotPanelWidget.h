#ifndef DISPLAYVIEWERMULTICROSSPLOTPANELWIDGET_H
#define DISPLAYVIEWERMULTICROSSPLOTPANELWIDGET_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "unit.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class DisplayViewerMultiCrossPlotLegendTableModel;
class DisplayViewerMultiCrossPlotSeriesTableModel;
class PdmDataManager;
class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotDisplay;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class UnitMenu;

// The side panel of the cross-plot viewer: the table of the series shown (add, replace, remove;
// the axis units from its header menu; curve-group names on demand) and below it the legend of
// the layers or lithologies by which the points are filled.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiCrossPlotPanelWidget : public QWidget
{
    Q_OBJECT

public:
    DisplayViewerMultiCrossPlotPanelWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                           PdmvMultiCrossPlotDisplay *display, QWidget *parent = nullptr,
                                           Qt::WindowFlags flags = Qt::WindowFlags());

    QTableView *seriesTable() const { return m_seriesTable; }
    QTableView *legendTable() const { return m_legendTable; }
    QLabel *legendLabel() const { return m_legendLbl; }
    QPushButton *showCurveGroupNameButton() const { return m_showCurveGroupNameBtn; }
    DisplayViewerMultiCrossPlotSeriesTableModel *seriesModel() const { return m_seriesModel; }
    DisplayViewerMultiCrossPlotLegendTableModel *legendModel() const { return m_legendModel; }
    QMenu *headerMenu() const { return m_headerMenu; }
    int headerColumn() const { return m_headerColumn; }
    QList<PdmvMultiCrossPlotDataSrc *> selectedSeries() const;
    // The header menu for the column, without showing it (the column's axis units).
    bool prepareHeaderMenu(int column);

public slots:
    void openAddSeriesDlg();
    void openEditSeriesDlg();
    void removeSeries();
    void openHeaderMenu(const QPoint &pos);
    void changeWorkUnit(const Unit &workUnit);
    void checkLegendVisibility();

private:
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    QLabel *m_titleLbl;
    QTableView *m_seriesTable;
    QPushButton *m_addSeriesBtn;
    QPushButton *m_editSeriesBtn;
    QPushButton *m_removeSeriesBtn;
    QPushButton *m_showCurveGroupNameBtn;
    QLabel *m_legendLbl;
    QTableView *m_legendTable;
    DisplayViewerMultiCrossPlotSeriesTableModel *m_seriesModel;
    DisplayViewerMultiCrossPlotLegendTableModel *m_legendModel;
    QMenu *m_headerMenu;
    QMenu *m_unitSubMenu;
    UnitMenu *m_unitMenu;
    int m_headerColumn = -1;
};

#endif
