#ifndef DISPLAYVIEWERMULTICROSSPLOTSERIESTABLEMODEL_H
#define DISPLAYVIEWERMULTICROSSPLOTSERIESTABLEMODEL_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class PdmvMultiCrossPlotDataSrc;
class PdmvMultiCrossPlotDisplay;

// The series of a cross plot, one row per data item of the display: its style as Lua text (user
// role of column 0), the curve on the X axis and the curve on the Y axis. The rows follow the
// display's signals.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiCrossPlotSeriesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    DisplayViewerMultiCrossPlotSeriesTableModel(PdmvMultiCrossPlotDisplay *display, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    PdmvMultiCrossPlotDataSrc *dataSourceAt(int row) const;
    bool showsCurveGroupName() const { return m_showCurveGroupName; }
    // The curve a data item shows on the axis (0 X, 1 Y); null when it has none there.
    static PdmSharedConstWorkCurve axisCurve(const PdmvMultiCrossPlotDisplay *display,
                                             const PdmvMultiCrossPlotDataSrc *source, int axis);

public slots:
    void showCurveGroupName(bool show);

private slots:
    void dataSrcAdded(PdmvMultiCrossPlotDataSrc *dataSrc);
    void removeDataSrc(PdmvMultiCrossPlotDataSrc *dataSrc);
    void updateHeader();
    void updateNameColumns();
    void updateStyleColumn();
    void updateAllColumns();
    void updateAll();

private:
    QPointer<PdmvMultiCrossPlotDisplay> m_display;
    bool m_showCurveGroupName = false;
    QList<PdmvMultiCrossPlotDataSrc *> m_sources;
};

#endif
