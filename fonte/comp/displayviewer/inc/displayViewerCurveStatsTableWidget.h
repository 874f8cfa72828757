#ifndef DISPLAYVIEWERCURVESTATSTABLEWIDGET_H
#define DISPLAYVIEWERCURVESTATSTABLEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerCurveStatsBase.h"

#include <QPoint>

class CurveStatsTableModel;
class PdmvDatumComboButton;
class QTableView;
class Unit;

// The statistics table viewer: the statistics of its curves side by side in seven blocks that
// can be hidden, transposed, shown in another depth datum, copied and exported.
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsTableWidget : public DisplayViewerCurveStatsBase
{
    Q_OBJECT

public:
    DisplayViewerCurveStatsTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       PdmMarkerManager *markerManager, const QList<PdmSharedCurve> &curves,
                                       const QVariantMap &state,
                                       const QList<DisplayViewerCurveStatsBase *> &connectedViewers,
                                       QWidget *parent = nullptr);
    ~DisplayViewerCurveStatsTableWidget() override;

    CurveStatsTableModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    PdmvDatumComboButton *datumButton() const { return m_datumButton; }
    QAction *transposeAction() const { return m_transposeAction; }

    bool canCut() const { return false; }
    bool canCopy() const { return m_model != nullptr; }
    bool canPaste() const { return false; }

    void saveStateAttributes(QVariantMap &state) override;

public slots:
    void cutHandler() {}
    void copyHandler();
    void pasteHandler() {}
    void transposeTable();
    void changeWorkDatum(PdmDepthVisualizationMode workDatum);

private slots:
    void changeBlockVisibility(int block, bool visible);
    void showHeaderMenu(QPoint pos);
    void updateIndexDisplayData();
    void updateWidgetStatus() override;

protected slots:
    void refreshHeaderNames() override;
    void refreshMarkerLayerNames() override;
    void refreshLayerStyle() override;
    void refreshFormatStyle(int pos) override;

protected:
    void refreshData(const QList<int> &changedItems, int listChangedOps) override;
    void refreshDataStructure(const QList<int> &changeVector, const QList<int> &removedItems, int ops) override;
    void updateWidgetName() override;

private:
    void addViewerActions();
    void connectStatusSources(const QList<PdmSharedCurve> &curves);
    void restoreStateAttributes(const QVariantMap &state);
    void refreshOutlierBlocks();
    void syncDatumButton();
    void adjustTitleRows();
    void adjustTableSize();

    CurveStatsTableModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QAction *m_transposeAction = nullptr;
    PdmvDatumComboButton *m_datumButton = nullptr;
    int m_rowHeight = 0;
    int m_headerWidth = 0;
};

#endif
