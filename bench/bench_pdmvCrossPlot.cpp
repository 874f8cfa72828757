// Speed of the cross plot's computations over 10^6 points, each against a plain loop over the
// same values in the same run: the least-squares fit, the pair merge of two depth indexes and
// the lithology interval lookup.
#include "benchTiming.h"

#include "pdmvIndexMatch.h"
#include "pdmvIntervalLookup.h"
#include "pdmvLinearRegression.h"

#include <QCoreApplication>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<double> x(benchPoints), y(benchPoints);
    for (int i = 0; i < benchPoints; ++i) {
        x[i] = 40.0 + 90.0 * double((qint64(i) * 7919) % benchPoints) / benchPoints;
        y[i] = 3.0 - 0.01 * x[i] + 0.05 * std::sin(i * 0.37);
    }
    benchRegression(x, y);
    benchMerge();
    benchLithology();
    return 0;
}
