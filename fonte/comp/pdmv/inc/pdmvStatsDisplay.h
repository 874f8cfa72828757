#ifndef PDMVSTATSDISPLAY_H
#define PDMVSTATSDISPLAY_H

#include "pdmvExport.h"

#include "pdmvDisplay.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

class PdmvAxeMarkerList;
class PdmxuCurveStatistics;
class SgArea;
class SgAxe;
class SgAxeArea;
class SgAxeController;
class SgGrid;
class SgHistSeries;
class SgLegendArea;
class SgLimitedGuideline;
class SgLegendGuideline;
class SgPlotArea;
class SgRelativeGuideline;
class SgTextArea;
class SgVectorDataSrc;

// The histogram of one curve's statistics: bars of the binned samples in the display unit,
// the statistic markers of the legend, the two outlier ranges and the user's markers. The display
// script lays the chart out; the display finds its objects by name and makes only the series,
// its data source and the three marker lists. The session frees the script's axis controllers
// and its spare axis.
class PDMV_EXPORT PdmvStatsDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    typedef QSharedPointer<PdmxuCurveStatistics> Statistics;
    // The no-value height of an empty bar and of the entry closing the last bar.
    static constexpr double kNoValue = -9999.0;
    // Most bars a saved state may ask for (as the bin-size dialog).
    static constexpr int kMaxBars = 10000;

    PdmvStatsDisplay(PdmvGraphic *host, LuaRef *displayTable, const Statistics &statistics, QObject *parent = nullptr);
    ~PdmvStatsDisplay() override;

    void setTitle(const QString &text) { m_title = text; }
    void setSubtitle(const QString &text) { m_subtitle = text; }
    void setHAxeTitle(const QString &text) { m_hAxeTitle = text; }
    void setVAxeTitle(const QString &text) { m_vAxeTitle = text; }
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }

    Statistics statistics() const { return m_statistics; }
    QList<SgArea *> areas() const;
    SgTextArea *axeTitleArea(bool horizontal) const { return horizontal ? m_hAxeTitleArea : m_vAxeTitleArea; }
    SgGrid *gridX() const { return m_gridX; }
    SgGrid *gridY() const { return m_gridY; }
    SgPlotArea *plotArea() const { return m_plotArea; }
    SgAxe *hAxe() const { return m_hAxe; }
    SgAxe *vAxe() const { return m_vAxe; }
    SgAxeController *hAxeController() const { return m_hAxeController; }
    SgAxeController *vAxeController() const { return m_vAxeController; }
    SgHistSeries *series() const { return m_series.get(); }
    SgVectorDataSrc *dataSource() const { return m_dataSrc.get(); }
    SgLegendArea *statisticsLegendArea() const { return m_legendArea; }
    PdmvAxeMarkerList *verticalMarkers() const { return m_verticalMarkers.get(); }
    PdmvAxeMarkerList *horizontalMarkers() const { return m_horizontalMarkers.get(); }
    PdmvAxeMarkerList *statisticsMarkers() const { return m_statisticsMarkers.get(); }
    QList<PdmvAxeMarkerList *> markerLists() const;

    void refreshTitles();
    void resetTitles();
    void refreshSeriesData();
    void reset();

    bool isNormalized() const { return m_normalized; }
    void setNormalizedHistogram(bool on);
    void setShowStats(bool on);
    bool statsVisible() const;
    bool autoLimits() const { return m_autoLimits; }

    // The binning request as the display keeps it (values in the display unit); the bin-size
    // dialog writes it and then calls reset().
    int numBars() const { return m_numBars; }
    double barWidth() const { return m_barWidth; }
    bool startAtMin() const { return m_startAtMin; }
    double startPos() const { return m_startPos; }
    void setBinning(int numBars, double barWidth, bool startAtMin, double startPos);
    // Preview of a request: start, end, number of bars and width texts.
    void binLimits(int numBars, double width, bool startAtMin, double start, QString *startText, QString *endText,
                   QString *numBarsText, QString *widthText) const;

    void saveState(const QString &prefix, QVariantMap &map) const;
    void restoreState(const QString &prefix, const QVariantMap &map);

public slots:
    void axeLimitsChanged();

private:
    void createSeries();
    void normalize();
    void unnormalize();
    void applyAutoLimits();
    int consideredCount() const;
    // Completes a request in the curve's unit; false without an analysed range.
    bool completeBinning(int numBars, double width, bool startAtMin, double start, double *binStart, double *binWidth,
                         int *binCount) const;
    // The display and curve units of this rebuild, read once.
    void updateUnits() const;
    double toCurveUnit(double value, bool difference) const;
    double toDisplayUnit(double value, bool difference) const;
    void redraw(bool relayout);

    Statistics m_statistics;
    OwnedPtr<Unit> m_displayUnit;
    OwnedPtr<Unit> m_curveUnit;
    bool m_normalized = false;
    bool m_autoLimits = true;
    QString m_title, m_subtitle, m_hAxeTitle, m_vAxeTitle;
    int m_numBars = 0;
    double m_barWidth = 0.0;
    bool m_startAtMin = true;
    double m_startPos = 0.0;

    SgPlotArea *m_plotArea = nullptr;
    SgAxe *m_hAxe = nullptr;
    SgAxe *m_vAxe = nullptr;
    SgAxeController *m_hAxeController = nullptr;
    SgAxeController *m_vAxeController = nullptr;
    SgTextArea *m_titleArea = nullptr;
    SgTextArea *m_subtitleArea = nullptr;
    SgTextArea *m_hAxeTitleArea = nullptr;
    SgTextArea *m_vAxeTitleArea = nullptr;
    SgAxeArea *m_hAxeArea = nullptr;
    SgAxeArea *m_vAxeArea = nullptr;
    SgGrid *m_gridX = nullptr;
    SgGrid *m_gridY = nullptr;
    SgLegendArea *m_legendArea = nullptr;
    SgRelativeGuideline *m_titleMiddle = nullptr;
    SgLimitedGuideline *m_titleBottom = nullptr;
    SgLimitedGuideline *m_topStats = nullptr;
    SgLimitedGuideline *m_bottomStats = nullptr;
    SgLegendGuideline *m_legendTop = nullptr;

    static constexpr int kStatisticMarkers = 8;
    // Where each statistic and outlier marker sits in its list; -1 when the script gave none.
    int m_statisticPositions[kStatisticMarkers] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int m_outlierPositions[2] = {-1, -1};
    std::vector<double> *m_x = nullptr;
    std::vector<double> *m_y = nullptr;
    OwnedPtr<SgVectorDataSrc> m_dataSrc;
    OwnedPtr<SgHistSeries> m_series;
    OwnedPtr<PdmvAxeMarkerList> m_verticalMarkers;
    OwnedPtr<PdmvAxeMarkerList> m_horizontalMarkers;
    OwnedPtr<PdmvAxeMarkerList> m_statisticsMarkers;
};

#endif
