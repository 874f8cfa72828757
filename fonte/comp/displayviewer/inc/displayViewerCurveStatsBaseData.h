#ifndef DISPLAYVIEWERCURVESTATSBASEDATA_H
#define DISPLAYVIEWERCURVESTATSBASEDATA_H

#include "displayviewerExport.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuCurveStatisticsListListener.h"

#include "pdm.h"
#include "pdmStyleObject.h"
#include "unit.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

class PdmDataManager;
class PdmMarkerManager;

// The statistics list behind a statistics viewer: the statistics objects in display order,
// kept in step with the model by its listener, edited alone or in batches, shared with the
// viewers opened from this one, and written to and read from the viewer's saved state
// ("NumObjects" and the "Obj%1_" keys of each entry).
class DISPLAYVIEWER_EXPORT DisplayViewerCurveStatsBaseData : public QObject
{
    Q_OBJECT

public:
    typedef QSharedPointer<PdmxuCurveStatistics> Statistics;
    // Codes of the operations in the change signals.
    enum ListOperation { RemovedOperation = 1, InsertedOperation = 2, MovedOperation = 4 };
    // Entries read from a saved state at most: a state from a file is not trusted.
    static constexpr int MaxStateObjects = 10000;

    // The statistics objects of the connected data, shared, dropped again when those go.
    DisplayViewerCurveStatsBaseData(PdmMarkerManager *markerManager, const QList<PdmSharedCurve> &curves,
                                    const QVariantMap &state,
                                    const QList<DisplayViewerCurveStatsBaseData *> &connected,
                                    const PdmSharedProject &project, PdmDataManager *dataManager);
    // One entry per numeric curve and dimension over the whole curve for an empty state; the
    // saved entries otherwise.
    DisplayViewerCurveStatsBaseData(PdmMarkerManager *markerManager, const QList<PdmSharedCurve> &curves,
                                    const QVariantMap &state, const PdmSharedProject &project,
                                    PdmDataManager *dataManager);
    ~DisplayViewerCurveStatsBaseData() override;

    PdmxuCurveStatisticsListListener *listener() { return &m_listener; }
    PdmMarkerManager *markerManager() const;
    int count() const { return m_listener.count(); }
    Statistics statistics(int position) const { return m_listener.object(position); }

    void saveState(QVariantMap &state) const;

    // Edits between these are reported once, at the outermost endUpdate.
    void beginUpdate();
    void endUpdate();
    bool isInUpdate() const { return m_updateDepth > 0; }

    int appendStatistics(const PdmSharedCurve &curve, int dimension, int firstType, double firstValue,
                         const QString &firstName, int lastType, double lastValue, const QString &lastName,
                         const Unit &indexDisplayUnit, const Unit &curveDisplayUnit, bool useInvalid);
    void insertStatistics(int position, const PdmSharedCurve &curve, int dimension, int firstType,
                          double firstValue, const QString &firstName, int lastType, double lastValue,
                          const QString &lastName, const Unit &indexDisplayUnit, const Unit &curveDisplayUnit,
                          bool useInvalid);
    // Positions ascending.
    void removeStatistics(const QList<int> &positions);
    // destinations[k]: the new position of the entry now at k; a permutation of all positions.
    void reorderStatistics(const QList<int> &destinations);
    void setDimension(int position, int dimension);
    void setInterval(int position, int firstType, double firstValue, const QString &firstName, int lastType,
                     double lastValue, const QString &lastName);
    void setDisplayUnits(int position, const Unit &indexDisplayUnit, const Unit &curveDisplayUnit);
    void setUseInvalidValues(int position, bool use);
    // For every entry.
    void setDuplicateTreatment(int treatment);
    void setOutlierMode(int mode, double parameter);
    // For every entry not yet in that datum, each recalculated once; viewers sharing an entry
    // see its new values.
    void setDepthMode(const PdmDepthVisualizationMode &mode);

    Unit defaultIndexDisplayUnit(const PdmSharedCurve &curve) const;
    Unit defaultCurveDisplayUnit(const PdmSharedCurve &curve, int dimension) const;
    QString statisticsLabel(const Statistics &statistics, bool multiLine);

signals:
    void dataChanged(QList<int> changedItems, int listChangedOps);
    void dataListChanged(QList<int> changeVector, QList<int> removedItems, int ops);
    void objectNameChanged();
    void markerOrLayerNameChanged();
    void layerStyleChanged();
    void formatStyleChanged(int pos);
    void dataAboutToBeDestroyed(DisplayViewerCurveStatsBaseData *data);

private slots:
    void curveStatsUpdated(QObject *obj);
    void connectedViewerDeleted(DisplayViewerCurveStatsBaseData *data);
    void objectRemoved(QList<int> removedItems);
    void curveUnitChanged(PdmCurve *cur, int dim);
    void indexUnitChanged(PdmIndex *idx, bool work);
    void curveStyleChanged(PdmStyleObject<PdmCurve> *styler, int mask, int dim);
    void indexStyleChanged(PdmStyleObject<PdmIndex> *styler, int mask);

private:
    void createStatistics(const QList<PdmSharedCurve> &curves);
    void restoreState(const QList<PdmSharedCurve> &curves, const QVariantMap &state);
    void connectListener();
    void connectStatistics(const Statistics &statistics);
    Statistics makeStatistics(const PdmSharedCurve &curve, const Unit &indexDisplayUnit,
                              const Unit &curveDisplayUnit, int dimension, bool wholeCurve) const;
    int positionOf(const PdmxuCurveStatistics *statistics) const;
    // Recalculates the entry now, or records it for the end of the batch.
    void changed(const Statistics &statistics);
    QList<int> identityVector(int size) const;

    QPointer<PdmMarkerManager> m_markerManager;
    PdmDataManager *m_dataManager;
    PdmxuCurveStatisticsListListener m_listener;
    int m_updateDepth = 0;
    int m_pendingOps = 0;
    QHash<PdmxuCurveStatistics *, Statistics> m_changed;
    QList<int> m_removedPositions;
    QList<int> m_pendingChangeVector;
};

#endif
