// Speed of the cross plot's computations over 10^6 points, each against the plainest code for the
// same work in the same run, rounds in turn, outputs compared: the least-squares fit (against the
// plain sums and formulas), the pair merge of two depth indexes (against a plain two-pointer
// merge), the lithology interval lookup (against a binary search over the bases); a rectangle
// selection over 2*10^6 points (against a plain pass over the same sources). A redraw of 10^6
// points coloured by lithology and the save and restore of a 20-item display print no ratio
// (no same-work floor: the redraw with its item hidden is timed beside); their pictures and
// items are checked. Exit 1 when an output differs.
#include "benchOutputC.h"
#include "benchTiming.h"

#include "pdmvCrossPlotHost.h"
#include "pdmvStateList.h"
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
#include <QDataStream>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

const int benchPoints = 1000000;

BenchOutputCheck benchCheck;

double benchMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// A measure and its floor, taken in alternating rounds so that the machine's load falls on both;
// after them, compare() checks the outputs of the last rounds.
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
                benchMs(plain.cpuNs), double(measured.cpuNs) / double(std::max<qint64>(plain.cpuNs, 1)));
    if (limitMs > 0)
        std::printf(" (limit %.0f ms)", limitMs);
    std::printf("\n");
}

void benchRegression(const std::vector<double> &x, const std::vector<double> &y)
{
    double slope = 0, intercept = 0, plainSlope = 0, plainIntercept = 0;
    int count = 0, plainCount = 0;
    benchAgainstFloor(
        "regression over 10^6 points against the plain sums and formulas (limit ratio 2)", 0,
        [&] {
            PdmvLinearRegression regression(false, false);
            regression.addPoints(0, int(x.size()) - 1, [&](int i, double *px, double *py) {
                *px = x[size_t(i)];
                *py = y[size_t(i)];
                return true;
            });
            regression.fit();
            slope = regression.slope();
            intercept = regression.intercept();
            count = regression.count();
        },
        [&] {
            double sx = 0, sy = 0, sxy = 0, sxx = 0;
            int n = 0;
            for (size_t i = 0; i < x.size(); ++i) {
                if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
                    continue;
                ++n;
                sx += x[i];
                sy += y[i];
                sxy += x[i] * y[i];
                sxx += x[i] * x[i];
            }
            plainSlope = (sxy - sx * sy / n) / (sxx - sx * sx / n);
            plainIntercept = (sy - plainSlope * sx) / n;
            plainCount = n;
        });
    slope = benchSpoilt(slope);
    benchCheck.expect(count == plainCount, "regression: %d points against %d", count, plainCount);
    benchCheck.expect(std::fabs(slope - plainSlope) <= 1e-12 * std::fabs(plainSlope), "regression slope %.17g against %.17g",
                      slope, plainSlope);
    benchCheck.expect(std::fabs(intercept - plainIntercept) <= 1e-12 * std::fabs(plainIntercept),
                      "regression intercept %.17g against %.17g", intercept, plainIntercept);
}

// The pairs of a plain two-pointer merge of two indexes without non-finite values, x increasing and
// y monotonic (increasing or decreasing), under the same tolerance.
QVector<QPair<int, int>> benchPlainMerge(const std::vector<double> &x, const std::vector<double> &y)
{
    QVector<QPair<int, int>> pairs;
    const int n = int(y.size());
    const bool down = n > 1 && y[0] > y[size_t(n) - 1];
    int k = 0;
    for (int i = 0; i < int(x.size()) && k < n; ++i) {
        const double v = x[size_t(i)];
        while (k < n && y[size_t(down ? n - 1 - k : k)] < v && !pdmvSameIndexValue(y[size_t(down ? n - 1 - k : k)], v))
            ++k;
        if (k < n && pdmvSameIndexValue(y[size_t(down ? n - 1 - k : k)], v)) {
            pairs.append(qMakePair(i, down ? n - 1 - k : k));
            ++k;
        }
    }
    return pairs;
}

// Two 10^6-row depth indexes at different steps (0.1524 m and 0.3048 m over the same top): half
// the rows of the first pair.
void benchMerge()
{
    std::vector<double> x(benchPoints), y(benchPoints);
    for (int i = 0; i < benchPoints; ++i) {
        x[size_t(i)] = 1000.0 + 0.1524 * i;
        y[size_t(i)] = 1000.0 + 0.3048 * i;
    }
    for (int pass = 0; pass < 2; ++pass) {
        QVector<QPair<int, int>> pairs, plain;
        benchAgainstFloor(pass == 0 ? "pair merge of two 10^6-row increasing indexes"
                                    : "pair merge, the second index decreasing",
                          150, [&] { pairs = pdmvMatchIndexRows(x, y); }, [&] { plain = benchPlainMerge(x, y); });
        if (!pairs.isEmpty())
            pairs.last().second = benchSpoilt(pairs.last().second);
        benchCheck.expect(plain.size() > benchPoints / 3, "pair merge: only %d pairs", int(plain.size()));
        benchCheck.expect(pairs == plain, "pair merge (pass %d): %d pairs against %d, or other rows", pass + 1,
                          int(pairs.size()), int(plain.size()));
        std::reverse(y.begin(), y.end());
    }
}

// 10^6 depths over 0..3000 m against 10^4 intervals of 0.3 m; floor: a binary search over the
// bases for each depth (the depths taken in any order, as the lookup does).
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
    std::vector<double> colours(benchPoints), plain(benchPoints);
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
            for (size_t i = 0; i < depths.size(); ++i) {
                const size_t at = size_t(std::lower_bound(bases.begin(), bases.end(), depths[i]) - bases.begin());
                plain[i] = at < bases.size() && tops[at] <= depths[i] ? palette[at % 3] : 16777215.0;
            }
        });
    colours[benchPoints / 2] = benchSpoilt(colours[benchPoints / 2]);
    const long at = benchFirstDifference(colours, plain, benchPoints);
    benchCheck.expect(at < 0, "lithology fill: point %ld is %.0f against %.0f", at, at < 0 ? 0.0 : colours[size_t(at)],
                      at < 0 ? 0.0 : plain[size_t(at)]);
}

// One item of 10^6 points (a pair over one group) coloured by a lithology curve of 10^4
// intervals, in a display of 1600 x 1000: the fill computed through the source, then full
// redraws (refresh and repaint) beside the same display with its item hidden (no ratio: the
// hidden redraw is a part of the work, not the same work done plainly). The picture of the last
// redraw must be that of the first, hold the three lithology colours and differ from the hidden one.
void benchRedraw()
{
    PdmvTstCrossPlotHost h;
    QString error;
    if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error)) {
        benchCheck.expect(false, "display: %s", qPrintable(error));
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
    QList<QColor> colours;
    for (int code = 1; code <= 3; ++code) {
        colours << QColor(80 * code, 255 - 60 * code, 40 * code);
        m.lithologies.addLithology(Lithology(code, -1, QStringLiteral("L%1").arg(code), QString(), QString(),
                                             colours.last()),
                                   true);
    }
    m.curve(m.intervals(well, tops, bases), QStringLiteral("LITO"), QString(), codes, lithologyInternalCodeTag());
    QStringList messages;
    if (!h.display->addCurves({dt, rhob}, &messages, false)) {
        benchCheck.expect(false, "add: %s", qPrintable(messages.join(' ')));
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
    const auto redraw = [&](bool visible) {
        series->setVisible(visible);
        h.host.graphic.refresh(true);
        h.host.canvas.repaint();
    };
    const auto picture = [&] { return h.host.canvas.grab().toImage(); };
    redraw(true);
    const QImage first = picture();
    BenchBestTimes shown, hidden;
    for (int round = 0; round < 9; ++round) {
        hidden.take([&] { redraw(false); });
        shown.take([&] { redraw(true); });
    }
    QImage last = picture();
    redraw(false);
    const QImage without = picture();
    std::printf("redraw at 1600x1000 of 10^6 points coloured by z: %.2f ms (cpu %.2f ms); beside it, the same redraw "
                "with the item hidden %.2f ms (cpu %.2f ms); no ratio (limit 150 ms)\n",
                benchMs(shown.wallNs), benchMs(shown.cpuNs), benchMs(hidden.wallNs), benchMs(hidden.cpuNs));
    benchSpoil(&last);
    const qint64 changed = benchImageDifference(last, first);
    benchCheck.expect(changed == 0, "redraw: %lld pixels differ from the first redraw's", static_cast<long long>(changed));
    benchCheck.expect(benchImageDifference(first, without) > 10000, "redraw: the points are not on the picture");
    const QImage argb = first.convertToFormat(QImage::Format_ARGB32);
    for (const QColor &colour : colours) {
        qint64 found = 0;
        for (int row = 0; row < argb.height() && !found; ++row) {
            const QRgb *p = reinterpret_cast<const QRgb *>(argb.constScanLine(row));
            for (int col = 0; col < argb.width(); ++col)
                found += p[col] == colour.rgb();
        }
        benchCheck.expect(found > 0, "redraw: no point of the colour %s", qPrintable(colour.name()));
    }
    series->setVisible(true);
    if (auto *points = dynamic_cast<PdmvCrossPlotPointSeries *>(series))
        std::printf("  points left out as covered by a later mark: %d\n", points->coveredPoints());
}

// The record of a selection written plainly: per curve (object id and vector), its rows in
// increasing order once each, the counts and rows as the state stream writes them (big-endian).
QByteArray benchPlainSelectionRecord(const QList<PdmvMultiCrossPlotDataSrc *> &sources,
                                     const std::vector<std::vector<int>> &inside)
{
    std::map<std::pair<quint32, int>, std::vector<int>> rows;
    const auto keyOf = [](const PdmSharedConstWorkNumericObject &view) {
        return std::make_pair(quint32(view->object()->id()), std::max(0, view->currentVector()));
    };
    for (int s = 0; s < sources.size(); ++s) {
        std::vector<int> &xs = rows[keyOf(sources.at(s)->xVector())];
        std::vector<int> &ys = rows[keyOf(sources.at(s)->yVector())];
        for (const int point : inside[size_t(s)]) {
            int x = 0, y = 0;
            if (sources.at(s)->pointRows(point, &x, &y)) {
                xs.push_back(x);
                ys.push_back(y);
            }
        }
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kPdmvStateStreamVersion);
    stream << quint32(rows.size());
    std::vector<char> block;
    for (auto &[key, list] : rows) {
        if (!std::is_sorted(list.begin(), list.end()))
            std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        stream << PdmId(key.first) << qint32(key.second) << quint32(list.size());
        block.resize(list.size() * 4);
        for (size_t k = 0; k < list.size(); ++k) {
            const quint32 v = quint32(list[k]);
            block[4 * k] = char(v >> 24);
            block[4 * k + 1] = char(v >> 16);
            block[4 * k + 2] = char(v >> 8);
            block[4 * k + 3] = char(v);
        }
        stream.writeRawData(block.data(), qint64(block.size()));
    }
    return bytes;
}

// Two items of 10^6 points each, a rectangle over about a third of them; floor: one pass reading
// every point's values through the same sources, the points inside kept per source, and the
// selection's record written plainly (its bytes compared).
void benchSelection()
{
    PdmvTstCrossPlotHost h;
    QString error;
    if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error)) {
        benchCheck.expect(false, "display: %s", qPrintable(error));
        return;
    }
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
    if (!h.display->addCurves(curves, &messages, false)) {
        benchCheck.expect(false, "add: %s", qPrintable(messages.join(' ')));
        return;
    }
    PdmvMultiCrossPlotSelectionManager *selection = h.display->selectionManager();
    const QList<PdmvMultiCrossPlotDataSrc *> sources = h.display->dataSources();
    std::vector<std::vector<int>> plain(size_t(sources.size()));
    QByteArray plainRecord;
    benchAgainstFloor(
        "rectangle selection over 2*10^6 points (and its record)", 200,
        [&] { selection->selectInRegion({60, 60, 90, 90}, {1.5, 3.5, 3.5, 1.5}, false); },
        [&] {
            for (int s = 0; s < sources.size(); ++s) {
                std::vector<int> &inside = plain[size_t(s)];
                inside.clear();
                int first = 0, last = -1;
                sources.at(s)->currentDomainLimits(&first, &last);
                for (int i = first; i <= last; ++i) {
                    double x = 0, y = 0;
                    if (sources.at(s)->values(i, &x, &y) && x >= 60 && x <= 90 && y >= 1.5 && y <= 3.5)
                        inside.push_back(i);
                }
            }
            plainRecord = benchPlainSelectionRecord(sources, plain);
        });
    for (int s = 0; s < sources.size(); ++s) {
        std::vector<int> got = selection->points().value(sources.at(s));
        if (s == 0 && !got.empty())
            got.back() = benchSpoilt(got.back());
        benchCheck.expect(plain[size_t(s)].size() > size_t(benchPoints / 10), "selection: only %d points of item %d inside",
                          int(plain[size_t(s)].size()), s);
        benchCheck.expect(got == plain[size_t(s)], "selection of item %d: %d points against %d, or other points", s,
                          int(got.size()), int(plain[size_t(s)].size()));
    }
    QByteArray record = selection->selectionRecord().value(QStringLiteral("selectionMap")).toByteArray();
    if (!record.isEmpty())
        record.back() = benchSpoilt(record.back());
    benchCheck.expect(record.size() > benchPoints / 10 && record == plainRecord,
                      "selection record: %d bytes against the plain record's %d, or other bytes", int(record.size()),
                      int(plainRecord.size()));
}

// A display of 20 items (pairs over 20 groups of 1000 rows, data loaded) with a template,
// the regression line and marks by well: saveState, then restoreState into a new display, whose
// state must be the saved one.
void benchState()
{
    PdmvTstCrossPlotHost h;
    QString error;
    if (!h.build(PdmvMultiCrossPlotDisplay::CurvePair, &error)) {
        benchCheck.expect(false, "display: %s", qPrintable(error));
        return;
    }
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
    if (!h.display->addCurves(curves, &messages, false)) {
        benchCheck.expect(false, "add: %s", qPrintable(messages.join(' ')));
        return;
    }
    h.display->setLinearRegressionVisible(true);
    h.display->applyTemplate(*PdmvCrossPlotTemplate::builtInTemplates(m.dm->semanticManager()).at(4), &error);
    QVariantMap state, restored;
    int restoredItems = 0;
    const qint64 ns = benchBestOf(5, [&] {
        state = h.display->saveState();
        PdmvTstCrossPlotHost other;
        QString ignored;
        other.build(PdmvMultiCrossPlotDisplay::CurvePair, &ignored);
        other.display->restoreState(objects, state);
        restoredItems = int(other.display->dataSources().size());
        restored = other.display->saveState();
    });
    std::printf("save and restore of a 20-item state (with building the restoring display): %.1f ms, %d items back "
                "(limit 200 ms)\n",
                benchMs(ns), restoredItems);
    restoredItems = benchSpoilt(restoredItems);
    benchCheck.expect(restoredItems == 20, "state: %d items back of 20", restoredItems);
    benchCheck.expect(restored == state, "state: the restored display saves another state");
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
        x[size_t(i)] = 40.0 + 90.0 * double((qint64(i) * 7919) % benchPoints) / benchPoints;
        y[size_t(i)] = 3.0 - 0.01 * x[size_t(i)] + 0.05 * std::sin(i * 0.37);
    }
    benchRegression(x, y);
    benchMerge();
    benchLithology();
    benchRedraw();
    benchSelection();
    benchState();
    benchCheck.report();
    return benchCheck.exitCode();
}
