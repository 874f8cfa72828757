#ifndef PDMVMULTICROSSPLOTSELECTIONMANAGER_H
#define PDMVMULTICROSSPLOTSELECTIONMANAGER_H

#include "pdmvExport.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <vector>

class PdmvMultiCrossPlotDataSrc;

// The points selected on a cross plot, by a click near a point or inside a rectangle or
// polygon, merged per data source, and announced as the rows of the curves behind them: key
// "selectionMap", a map from (curve or index identity, dimension) to the set of rows, written
// with the display states' pinned stream version.
class PDMV_EXPORT PdmvMultiCrossPlotSelectionManager : public QObject
{
    Q_OBJECT

public:
    using Sources = std::function<QList<PdmvMultiCrossPlotDataSrc *>()>;
    // World point to device pixel.
    using ToPixels = std::function<QPointF(double x, double y)>;

    PdmvMultiCrossPlotSelectionManager(const Sources &sources, const ToPixels &toPixels, QObject *parent = nullptr);

    // The nearest point within tolerance pixels of the pixel; extend keeps what was selected.
    bool selectPointAt(const QPointF &pixel, bool extend, int tolerance = 5);
    // The points inside the polygon of world vertices (its outline included); fewer than three
    // vertices select nothing and change nothing.
    bool selectInRegion(const QVector<double> &xs, const QVector<double> &ys, bool extend);
    virtual QHash<PdmvMultiCrossPlotDataSrc *, QSet<int>> selection() const;
    // The same without sets: the point numbers of each source, ascending and unique.
    const QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> &points() const { return m_selection; }
    // The regions (world vertices) that made the current selection, in the order drawn.
    const QList<QPair<QVector<double>, QVector<double>>> &regions() const { return m_regions; }
    // The record of the current selection.
    QVariantMap selectionRecord() const;
    // The record of point numbers per source (ascending, unique): the rows behind them.
    static QVariantMap record(const QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> &points);
    // Decoded "selectionMap": (identity, dimension) to rows.
    static QMap<QPair<quint32, int>, QSet<int>> decodeSelectionMap(const QVariantMap &record);

public slots:
    void clearSelection(bool announce = true);
    void selectionDone();
    // A source that leaves the display leaves the selection.
    void forgetSource(PdmvMultiCrossPlotDataSrc *source);

signals:
    void dataSelected(const QVariantMap &record);
    // The selected points or the regions changed (also when nothing is announced).
    void selectionChanged();

private:
    Sources m_sources;
    ToPixels m_toPixels;
    // Point numbers per source, ascending and unique (merged without hashing each point).
    QHash<PdmvMultiCrossPlotDataSrc *, std::vector<int>> m_selection;
    QList<QPair<QVector<double>, QVector<double>>> m_regions;
};

#endif
