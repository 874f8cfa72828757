#ifndef PDMVLOGTRACK_H
#define PDMVLOGTRACK_H

#include "pdmvCurveDim.h"
#include "pdmvTrack.h"

#include <QList>
#include <QString>

class PdmvFillInfo;
class PdmvLogDataSrc;
class SgBrush;
class SgGrid;
class SgPen;
class SgPlotArea;
class SgPolygon;
class SgSeries;

// The wrapper of a log track: model curves become curve data sources handed to the track's Lua
// object, which draws them as series on value axes ("yaxe", one per log position); logs are
// found, moved and removed by their curve and dimension, and their drawing settings and the
// grids are forwarded to the script's methods. Positions count from 0 here and from 1 in Lua.
class PDMV_EXPORT PdmvLogTrack : public PdmvTrack
{
    Q_OBJECT

public:
    PdmvLogTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvLogTrack() override;

    // The curves of the well whose semantics the track's "data" lists (the first of each, all
    // with "multi"), in place of the track's logs; nothing when any fails to load.
    void addData(PdmSharedWell well) override;
    void clearData() override;
    // 0 for the index axis, i + 1 for the value axis "yaxe"[i + 1], 0 for any other axis.
    int axeIndex(SgAxe *axe) override;

    // False with the reason in error: an index the display refuses, a curve that cannot be
    // shown, a failed call or the script's own answer.
    bool addLog(const PdmSharedCurve &curve, int dimension, QString *error);
    // The number of logs the script took; error is the script's text when it took fewer.
    int addLogs(const QList<PdmSharedCurve> &curves, QString *error);
    bool removeLog(const PdmSharedCurve &curve, int dimension);
    bool moveLog(const PdmSharedCurve &curve, int dimension, int to);

    void setLogDisplayType(SgSeries *series, int plotType);
    void setLogLineStyle(SgSeries *series, SgPen *pen, bool flag);
    void setLogMarkerStyle(SgSeries *series, SgPen *pen, SgBrush *brush, int markType, double size, int n,
                           bool flag);
    void setLogInterpMode(SgSeries *series, bool on);
    void setLogClassifyMode(SgSeries *series, bool on);
    void setLogClassifyFilter(SgSeries *series, const QString &filter);
    void setLogFillStyle(SgSeries *series, const PdmvFillInfo &fill, bool flag);

    void setLogAxeBackup(SgAxe *axe, bool hasBackup, double left, double right);
    void setGridVisible(bool vertical, bool visible);
    void setGridMajorLineStyle(bool vertical, SgPen *pen, bool flag);
    void setGridMinorLineStyle(bool vertical, SgPen *pen, bool flag);
    void setGridStep(bool vertical, double majorStep, double minorStep);

    int numYAxes() const;
    SgAxe *yAxe(int i) const;
    int yAxeIndex(SgAxe *axe) const;
    // -1 when the series is on none of the value axes.
    int seriesIndex(SgSeries *series) const;
    QList<PdmvCurveDim> curveList() const;
    SgPlotArea *plotArea() const;
    SgGrid *hGrid(bool *onRegularAxe = nullptr) const;
    SgGrid *vGrid(bool *onRegularAxe = nullptr) const;

private:
    // The logs in order, each with its series.
    QList<SgSeries *> logSeries() const;
    int logPosition(const PdmSharedCurve &curve, int dimension) const;
    PdmvLogDataSrc *makeSource(const PdmSharedCurve &curve, int dimension, QString *error) const;
    // Deletes the sources that no series of the track took.
    void releaseUnused(const QList<PdmvLogDataSrc *> &sources) const;
    // "Indice" on the index axis when it holds as many series as the track has logs just added.
    void titleIndexAxis(int logsExpected);
    void titleValueAxes(int from);
    void positionCommand(const char *method, SgSeries *series, const QVariantList &more);
    // The method called with the log's Lua position and more; its boolean answer.
    bool logCommand(const char *method, const PdmSharedCurve &curve, int dimension, const QVariantList &more);
    void penCommand(const char *method, const QVariant &first, SgPen *pen, bool flag);
};

// The extremes of the valid points of the polygon's source over its current domain; false, the
// outputs untouched, when the source is disabled or has no valid point.
PDMV_EXPORT bool pdmvPolygonBounds(SgPolygon *polygon, double *xMin, double *xMax, double *yMin, double *yMax);

#endif
