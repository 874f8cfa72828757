#ifndef PDMLAYERFINDER_H
#define PDMLAYERFINDER_H

#include "pdmExport.h"

#include "pdmLayer.h"
#include "pdmWell.h"
#include "unit.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class PdmLayerManager;

// Which layers of one well hold a depth or meet a depth interval. Keeps the well's layers
// sorted by top (m below sea level); layers sharing a top are all kept. A change of the layer
// catalogue marks the table stale: it is rebuilt before the next query, and finderUpdated() is
// emitted once, when the event loop next runs, however many changes came in between.
class PDM_EXPORT PdmLayerFinder : public QObject
{
    Q_OBJECT

public:
    PdmLayerFinder(const QString &type, const PdmSharedWell &well, PdmLayerManager *manager);
    PdmLayerFinder(const QStringList &types, const PdmSharedWell &well, PdmLayerManager *manager);
    ~PdmLayerFinder() override;

    // An equal list does nothing; another one rebuilds at once and signals.
    void setLayerTypes(const QStringList &types);
    QStringList layerTypes() const;
    // The layer with the deepest top at or above the depth whose base reaches it (top and
    // base included); null when none, or when the unit or datum cannot be converted.
    PdmSharedLayer layerAt(double depth, const Unit &unit, PdmDepthVisualizationMode datum) const;
    // The layers meeting the interval, deepest top first.
    QList<PdmSharedLayer> layersInRange(double shallow, double deep, const Unit &unit,
                                        PdmDepthVisualizationMode datum, bool firstOnly) const;
    // The interval reduced to the depth: a layer's top belongs to it, its base does not.
    QList<PdmSharedLayer> layersAt(double depth, const Unit &unit, PdmDepthVisualizationMode datum,
                                   bool firstOnly) const;
    // How many intervals are indexed.
    int intervalCount() const;

signals:
    void finderUpdated();

public slots:
    // Rebuilds now and signals.
    void updateFinder();

private slots:
    void markStale();
    void announce();

private:
    void setup(const QStringList &types, const PdmSharedWell &well, PdmLayerManager *manager);
    void rebuild() const;
    // The query depth in m below sea level; false when it cannot be converted.
    bool toStored(double depth, const Unit &unit, PdmDepthVisualizationMode datum, double *stored) const;
    // The index of the deepest interval starting at or above the depth; -1 when none.
    int candidate(double depth) const;
    // How many tops lie at or above the depth (std::upper_bound over the tops), through the
    // slices when there are any.
    int topsAtOrAbove(double depth) const;
    // The slice of a depth (the first or the last beyond the tops' range); only with slices.
    int sliceOf(double depth) const;
    // layerAt's answer in stored units: the interval's index, -1 when none.
    int search(double stored) const;
    // Whether no interval up to index i can reach below the depth (not even within the
    // tolerance of isAlmostEqual): their deepest base lies clearly above it.
    bool noneReaches(int i, double depth) const;

    PdmSharedWell m_well;
    QPointer<PdmLayerManager> m_layerManager;
    QStringList m_layerTypes;
    Unit m_metres;
    mutable std::vector<double> m_tops;
    mutable std::vector<double> m_bases;
    // The deepest base of the intervals up to each one (in the tops' order): a search back from
    // a candidate stops where no earlier interval reaches the depth.
    mutable std::vector<double> m_deepestBases;
    // Whether each top is almost equal to the one before it (counted as reached with it).
    mutable std::vector<char> m_tiedToPrevious;
    // Equal slices of the tops' range: the first top of each slice (and one past the last
    // slice), a top's slice being int((top - front) * m_bucketScale). The slices of a depth
    // and of a top compare as the two do, so a depth's upper bound lies within its slice's
    // tops. Empty when the tops span no range.
    mutable std::vector<int> m_bucketStarts;
    mutable double m_bucketScale = 0.0;
    // Per slice the interval every depth in it finds (-1 none), or kSliceSearched where a top
    // or a base (with its tolerance) lies in the slice and each depth is searched.
    static constexpr int kSliceSearched = -2;
    mutable std::vector<int> m_sliceAnswers;
    mutable QVector<PdmSharedLayer> m_layers;
    mutable bool m_stale = true;
    mutable bool m_unannounced = false;
    bool m_announcePending = false;
};

#endif
