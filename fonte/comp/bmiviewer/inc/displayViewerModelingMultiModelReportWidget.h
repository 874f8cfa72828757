#ifndef DISPLAYVIEWERMODELINGMULTIMODELREPORTWIDGET_H
#define DISPLAYVIEWERMODELINGMULTIMODELREPORTWIDGET_H

#include "bmiviewerExport.h"

#include "displayViewerModelingStratiReportModel.h"
#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmProject.h"
#include "qtCheckListItem.h"
#include "platformOwnedPtr.h"

#include <QAbstractItemDelegate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class DisplayViewerModelingStatsReportModel;
class LithologyManagerBase;
class QAbstractItemDelegate;
class QAbstractItemModel;
class QAction;
class QTabWidget;
class QTableView;

// The report of a Multi-1D model: its 1-D models side by side in three tabs (stratigraphy,
// boundary conditions, calibration data). The tool bar chooses which layers and which kinds of
// information the tables show and orders the layers by age or by name. Without a model name
// the viewer has no tables and its tool bar and menu stay disabled.
class BMIVIEWER_EXPORT DisplayViewerModelingMultiModelReportWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingMultiModelReportWidget(const PdmSharedProject &project, LithologyManagerBase *lithologyManager,
                                                const QString &modelName, QWidget *parent = nullptr);
    ~DisplayViewerModelingMultiModelReportWidget() override;

    PdmSharedProject project() const { return m_project; }
    QString modelName() const { return m_modelName; }

    void saveStateAttributes(QVariantMap &state) const;
    void setStateAttributes(const QVariantMap &state);
    QVariantMap stateAttributes() const;

    QTabWidget *tabWidget() const { return m_tabs; }
    QTableView *stratiView() const { return m_stratiView; }
    QTableView *boundaryConditionView() const { return m_boundaryView; }
    QTableView *calibrationView() const { return m_calibrationView; }
    DisplayViewerModelingStratiReportModel *stratiModel() const { return m_stratiModel.get(); }
    DisplayViewerModelingStatsReportModel *boundaryConditionModel() const { return m_boundaryModel.get(); }
    DisplayViewerModelingStatsReportModel *calibrationModel() const { return m_calibrationModel.get(); }
    SelectModeAction *visibleLayersAction() const { return m_visibleLayersAction; }
    QAction *selectInformationAction() const { return m_selectInformationAction; }
    QAction *orderByAgeAction() const { return m_orderByAgeAction; }
    QAction *orderByNameAction() const { return m_orderByNameAction; }
    // The information lists of the three tabs (0 stratigraphy, 1 boundary conditions, 2 calibration).
    QList<QtCheckListItem> informationList(int tab) const;
    void setInformationList(int tab, const QList<QtCheckListItem> &items);

private slots:
    void currentTabChanged(int index);
    void updateStratiTitleSpan();
    void updateBoundaryConditionTitleSpan();
    void updateCalibrationTitleSpan();
    void updateStratiStyleDelegates();
    void updateStratiRowVisibility();
    void updateBoundaryConditionRowVisibility();
    void updateCalibrationRowVisibility();
    void showAllStatiRows();
    void showAllBoundaryConditionRows();
    void showAllCalibrationRows();
    void layerCheckChanged();
    void selectedLayersChanged(SelectModeAction::Mode mode);
    void selectVisibleRows();
    void orderByAgeClicked();
    void orderByNameClicked();

private:
    QTableView *createView(QAbstractItemModel *model);
    QList<QtCheckListItem> *informationListOf(int tab);
    void updateRowVisibility(int tab);

    PdmSharedProject m_project;
    QPointer<LithologyManagerBase> m_lithologyManager;
    QString m_modelName;
    QTabWidget *m_tabs = nullptr;
    QTableView *m_stratiView = nullptr;
    QTableView *m_boundaryView = nullptr;
    QTableView *m_calibrationView = nullptr;
    OwnedPtr<DisplayViewerModelingStratiReportModel> m_stratiModel;
    OwnedPtr<DisplayViewerModelingStatsReportModel> m_boundaryModel;
    OwnedPtr<DisplayViewerModelingStatsReportModel> m_calibrationModel;
    SelectModeAction *m_visibleLayersAction = nullptr;
    QAction *m_selectInformationAction = nullptr;
    QList<QtCheckListItem> m_stratiInformation;
    QList<QtCheckListItem> m_boundaryInformation;
    QList<QtCheckListItem> m_calibrationInformation;
    QAction *m_orderByAgeAction = nullptr;
    QAction *m_orderByNameAction = nullptr;
    // The row delegates of the style rows, replaced at each reset.
    QList<QPointer<QAbstractItemDelegate>> m_styleDelegates;
};

#endif
