// Speed of the cross plot's computations over 10^6 points, each against a plain loop over the
// same values in the same run: the least-squares fit, the pair merge of two depth indexes and
// the lithology interval lookup; a redraw of 10^6 points coloured by lithology, a rectangle
// selection over 2*10^6 points and the save and restore of a 20-item display.
#include "benchTiming.h"

#include "pdmvCrossPlotHost.h"
#include "zornaTestUnits.h"

#include "pdmvIndexMatch.h"
#include "pdmvIntervalLookup.h"
#include "pdmvCrossPlotPointSeries.h"
#include "pdmvCrossPlotTemplate.h"
#include "pdmvInit.h"
#include "pdmvLinearRegression.h"
#include "pdmvMultiCrossPlotSelectionManager.h"

#include "lithology.h"
#include "pdmInit.h"
#include "sgPointSeries.h"

#include <QApplication>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int benchPoints = 1000000;

double benchMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// A measure and its floor, taken in alternating rounds so that the machine's load falls on both.
template <class Measure, class Floor>
void benchAgainstFloor(const char *what, double limitMs, Measure measure, Floor floor)
{
    BenchBestTimes measured, plain;
    for (int round = 0; round < 9; ++round) {
        plain.take(floor);
        measured.take(measure);
    }
    std::printf("%s: %.2f ms (cpu %.2f ms), floor %.2f ms (cpu %.2f ms), ratio %.2f",
                what, benchMs(measured.wallNs), benchMs(measured.cpuNs), benchMs(plain.wallNs),
                benchMs(plain.cpuNs), double(measured.cpuNs) / double(plain.cpuNs));
    if (limitMs > 0)
        std::printf(" (limit %.0f ms)", limitMs);
    std::printf("\n");
}

void benchRegression(const std::vector<double> &x, const std::vector<double> &y)
{
    volatile double sink = 0;
    benchAgainstFloor(
        "regression over 10^6 points against a plain summation (limit ratio 2)", 0,
        [&] {
            PdmvLinearRegression regression(false, false);
            regression.addPoints(0, int(x.size()) - 1, [&](int i, double *px, double *py) {
                *px = x[size_t(i)];
                *py = y[size_t(i)];
                return true;
            });
            regression.fit();
            sink = regression.slope();
        },
        [&] {
            double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
            for (size_t i = 0; i < x.size(); ++i) {
                sx += x[i];
                sy += y[i];
                sxy += x[i] * y[i];
                sxx += x[i] * x[i];
                syy += y[i] * y[i];
            }
            sink = sx + sy + sxy + sxx + syy;
        });
}

// Two 10^6-row depth indexes at different steps (0.1524 m and 0.3048 m over the same top): half
// the rows of the first pair. Floor: one pass reading both arrays.
void benchMerge()
{
    std::vector<double> x(benchPoints), y(benchPoints);
    for (int i = 0; i < benchPoints; ++i) {
        x[size_t(i)] = 1000.0 + 0.1524 * i;
        y[size_t(i)] = 1000.0 + 0.3048 * i;
    }
    volatile int sink = 0;
    benchAgainstFloor(
        "pair merge of two 10^6-row increasing indexes", 150, [&] { sink = int(pdmvMatchIndexRows(x, y).size()); },
        [&] {
            int equal = 0;
            for (size_t i = 0; i < x.size(); ++i)
                equal += x[i] == y[i];
            sink = equal;
        });
    std::reverse(y.begin(), y.end());
    benchAgainstFloor(
        "pair merge, the second index decreasing", 150, [&] { sink = int(pdmvMatchIndexRows(x, y).size()); },
        [&] {
            int equal = 0;
            for (size_t i = 0; i < x.size(); ++i)
                equal += x[i] == y[i];
            sink = equal;
        });
}

// 10^6 depths over 0..3000 m against 10^4 intervals of 0.3 m; floor: one pass over the depths.
void benchLithology()
{
    const int intervals = 10000;
    std::vector<double> tops(intervals), bases(intervals);
    std::vector<bool> usable(intervals, true);
    for (int i = 0; i < intervals; ++i) {
        tops[size_t(i)] = 0.3 * i;
        bases[size_t(i)] = 0.3 * (i + 1);
    }
    std::vector<double> depths(benchPoints);
    for (int i = 0; i < benchPoints; ++i)
        depths[size_t(i)] = 0.003 * i;
    std::vector<double> colours(benchPoints);
    const std::vector<double> palette{255.0, 65280.0, 16711680.0};
    benchAgainstFloor(
        "lithology fill of 10^6 points against 10^4 intervals (lookup built each time)", 100,
        [&] {
            const PdmvIntervalLookup lookup(tops, bases, usable);
            for (size_t i = 0; i < depths.size(); ++i) {
                const int at = lookup.find(depths[i]);
                colours[i] = at < 0 ? 16777215.0 : palette[size_t(at) % 3];
            }
        },
        [&] {
            for (size_t i = 0; i < depths.size(); ++i)
                colours[i] = depths[i] < 0 ? 16777215.0 : palette[i % 3];
        });
}

// One item of 10^6 points (a pair over one group) coloured by a lithology curve of 10^4
// intervals, in a display of 1600 x 1000: the fill computed through the source, then full
// redraws (refresh and repaint) against the same display with its item hidden.
void benchRedraw()
{
    PdmvTstCrossPlotHost h;
    QString error;
    if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error)) {
        std::printf("display: %s\n", qPrintable(error));
        return;
    }
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    QVector<double> depths(benchPoints), x(benchPoints), y(benchPoints);
    for (int i = 0; i < benchPoints; ++i) {
        depths[i] = 0.003 * i;
        x[i] = 40.0 + 90.0 * double((qint64(i) * 7919) % benchPoints) / benchPoints;
        y[i] = 3.0 - 0.01 * x[i] + 0.05 * std::sin(i * 0.37);
    }
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN1"), depths);
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), x);
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), y);
    QVector<double> tops(10000), bases(10000), codes(10000);
    for (int i = 0; i < 10000; ++i) {
        tops[i] = 0.3 * i;
        bases[i] = 0.3 * (i + 1);
        codes[i] = 1 + i % 3;
    }
    for (int code = 1; code <= 3; ++code)
        m.lithologies.addLithology(Lithology(code, -1, QStringLiteral("L%1").arg(code), QString(), QString(),
                                             QColor(80 * code, 255 - 60 * code, 40 * code)),
                                   true);
    m.curve(m.intervals(well, tops, bases), QStringLiteral("LITO"), QString(), codes, lithologyInternalCodeTag());
    QStringList messages;
    if (!h.display->addCurves({dt, rhob}, &messages, false)) {
        std::printf("add: %s\n", qPrintable(messages.join(' ')));
        return;
    }
    QElapsedTimer fill;
    fill.start();
    h.display->setPointStyling(0, 4, 0, 0, {});
    const double fillMs = benchMs(fill.nsecsElapsed());
    h.host.canvas.resize(1600, 1000);
    h.host.canvas.show();
    h.host.graphic.relayout();
    QApplication::processEvents();
    SgPointSeries *series = h.display->series(h.display->dataSources().first());
    std::printf("lithology fill of the item through its source (10^6 points, 10^4 intervals): %.1f ms; z mode %d\n",
                fillMs, series->zMode());
    benchAgainstFloor(
        "redraw at 1600x1000 of 10^6 points coloured by z (floor: the item hidden)", 150,
        [&] {
            series->setVisible(true);
            h.host.graphic.refresh(true);
            h.host.canvas.repaint();
        },
        [&] {
            series->setVisible(false);
            h.host.graphic.refresh(true);
            h.host.canvas.repaint();
        });
    series->setVisible(true);
    h.host.graphic.refresh(true);
    h.host.canvas.repaint();
    if (auto *points = dynamic_cast<PdmvCrossPlotPointSeries *>(series))
        std::printf("  points left out as covered by a later mark: %d\n", points->coveredPoints());
}

// Two items of 10^6 points each, a rectangle over about a third of them; floor: one pass reading
// every point's values.
void benchSelection()
{
    PdmvTstCrossPlotHost h;
    QString error;
    if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error))
        return;
    PdmvTstCrossPlotModel &m = h.model;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    QList<PdmSharedConstWorkCurve> curves;
    for (int item = 0; item < 2; ++item) {
        QVector<double> depths(benchPoints), x(benchPoints), y(benchPoints);
        for (int i = 0; i < benchPoints; ++i) {
            depths[i] = 0.003 * i;
            x[i] = 40.0 + 90.0 * double((qint64(i) * 7919 + item) % benchPoints) / benchPoints;
            y[i] = 3.0 - 0.01 * x[i] + 0.05 * std::sin(i * 0.37);
        }
        const PdmSharedCurveGroup group = m.group(well, QStringLiteral("RUN%1").arg(item), depths);
        curves << m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), x)
               << m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), y);
    }
    QStringList messages;
    if (!h.display->addCurves(curves, &messages, false))
        return;
    PdmvMultiCrossPlotSelectionManager *selection = h.display->selectionManager();
    const QList<PdmvMultiCrossPlotDataSrc *> sources = h.display->dataSources();
    volatile double sink = 0;
    benchAgainstFloor(
        "rectangle selection over 2*10^6 points (and its record)", 200,
        [&] { selection->selectInRegion({60, 60, 90, 90}, {1.5, 3.5, 3.5, 1.5}, false); },
        [&] {
            double total = 0;
            for (PdmvMultiCrossPlotDataSrc *source : sources) {
                int first = 0, last = -1;
                source->currentDomainLimits(&first, &last);
                for (int i = first; i <= last; ++i) {
                    double x = 0, y = 0;
                    if (source->values(i, &x, &y))
                        total += x;
                }
            }
            sink = total;
        });
}

// A display of 20 items (pairs over 20 groups of 1000 rows, data loaded) with a template,
// the regression line and marks by well: saveState, then restoreState into a new display.
void benchState()
{
    PdmvTstCrossPlotHost h;
    QString error;
    if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error))
        return;
    PdmvTstCrossPlotModel &m = h.model;
    QList<PdmSharedWell> wells;
    QList<PdmSharedConstWorkCurve> curves;
    QList<PdmSharedObject> objects;
    for (int item = 0; item < 20; ++item) {
        wells << m.well(QStringLiteral("W%1").arg(item));
        QVector<double> depths(1000), x(1000), y(1000);
        for (int i = 0; i < 1000; ++i) {
            depths[i] = 1000 + 0.5 * i;
            x[i] = 50 + 0.05 * i + item;
            y[i] = 2.6 - 0.0004 * i;
        }
        const PdmSharedCurveGroup group = m.group(wells.last(), QStringLiteral("RUN1"), depths);
        curves << m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), x, QStringLiteral("sonic"))
               << m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), y, QStringLiteral("density"));
        objects << curves.at(curves.size() - 2)->curve() << curves.last()->curve();
    }
    QStringList messages;
    h.display->setPointStyling(1, 1, 0, 0, {});
    if (!h.display->addCurves(curves, &messages, false))
        return;
    h.display->setLinearRegressionVisible(true);
    h.display->applyTemplate(*PdmvCrossPlotTemplate::builtInTemplates(m.dm->semanticManager()).at(4), &error);
    QVariantMap state;
    int restoredItems = 0;
    const qint64 ns = benchBestOf(5, [&] {
        state = h.display->saveState();
        PdmvTstCrossPlotHost other;
        QString ignored;
        other.build(PdmvMultiCrossPlotDisplay::CurvePair, &ignored);
        other.display->restoreState(objects, state);
        restoredItems = int(other.display->dataSources().size());
    });
    std::printf("save and restore of a 20-item state (with building the restoring display): %.1f ms, %d items back "
                "(limit 200 ms)\n",
                benchMs(ns), restoredItems);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::printf("init: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> x(benchPoints), y(benchPoints);
    for (int i = 0; i < benchPoints; ++i) {
        x[i] = 40.0 + 90.0 * double((qint64(i) * 7919) % benchPoints) / benchPoints;
        y[i] = 3.0 - 0.01 * x[i] + 0.05 * std::sin(i * 0.37);
    }
    benchRegression(x, y);
    benchMerge();
    benchLithology();
    benchRedraw();
    benchSelection();
    benchState();
    return 0;
}
