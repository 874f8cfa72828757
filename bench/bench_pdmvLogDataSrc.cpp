// Speed of the curve data source of the displays over 100,000 samples, as stored and converted
// (depth ft below sea level, density kg/m3): read in blocks of 4,096 (blockValues, as the series
// and the fills read it; the first two ratios) and sample by sample (values()), against a plain
// loop over the same two vectors with the same validity tests (converted: the same loop reading
// the data model's work views in those units), measured in the same run; and the narrowing to a
// window. Every sample's values and validity, read either way, are compared with the plain loop's.
// Beside them, the same loop over an empty out-of-line call: the least any per-sample call costs.
#include "benchCallgrind.h"
#include "benchOutputC.h"
#include "benchTiming.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmWorkObject.h"
#include "pdmvLogDataSrc.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const int benchLdsRows = 100000;
const int benchLdsRounds = 9;

volatile double benchLdsSink = 0;

qint64 benchLdsValues(const PdmvLogDataSrc &source, int rounds = benchLdsRounds)
{
    return benchBestOf(rounds, [&source]() {
        double sum = 0;
        int valid = 0;
        for (int i = 0; i < benchLdsRows; ++i) {
            double x = 0, y = 0;
            if (source.values(i, &x, &y)) {
                sum += x + y;
                ++valid;
            }
        }
        benchLdsSink = sum + valid;
    });
}

// What any per-sample call costs in the same loop: an out-of-line function that only writes two
// values. The sum lives in memory across a call (no vector register outlives one), so each
// sample's add waits for the store and load of the one before; the plain loop keeps it in a
// register. Printed beside, no ratio of its own.
[[gnu::noinline]] bool benchLdsEmptyValues(int i, double *x, double *y)
{
    asm volatile("" ::: "memory");
    *x = i;
    *y = 1.0;
    return true;
}

qint64 benchLdsEmptyCalls(int rounds = benchLdsRounds)
{
    return benchBestOf(rounds, []() {
        double sum = 0;
        int valid = 0;
        for (int i = 0; i < benchLdsRows; ++i) {
            double x = 0, y = 0;
            if (benchLdsEmptyValues(i, &x, &y)) {
                sum += x + y;
                ++valid;
            }
        }
        benchLdsSink = sum + valid;
    });
}

const int benchLdsBlock = 4096;

qint64 benchLdsBlocks(const PdmvLogDataSrc &source, int rounds = benchLdsRounds)
{
    std::vector<double> x(benchLdsBlock), y(benchLdsBlock);
    std::unique_ptr<bool[]> ok(new bool[benchLdsBlock]);
    return benchBestOf(rounds, [&]() {
        double sum = 0;
        int valid = 0;
        for (int first = 0; first < benchLdsRows; first += benchLdsBlock) {
            const int count = std::min(benchLdsBlock, benchLdsRows - first);
            source.blockValues(first, 1, count, x.data(), y.data(), ok.get());
            for (int k = 0; k < count; ++k) {
                if (ok[k]) {
                    sum += x[size_t(k)] + y[size_t(k)];
                    ++valid;
                }
            }
        }
        benchLdsSink = sum + valid;
    });
}

struct BenchLdsSamples
{
    std::vector<double> x, y;
    std::vector<bool> valid;
};

// Every sample of one reader: its values and validity.
template <class Read>
BenchLdsSamples benchLdsCollect(Read read)
{
    BenchLdsSamples out;
    out.x.resize(benchLdsRows);
    out.y.resize(benchLdsRows);
    out.valid.resize(benchLdsRows);
    for (int i = 0; i < benchLdsRows; ++i)
        out.valid[size_t(i)] = read(i, &out.x[size_t(i)], &out.y[size_t(i)]);
    return out;
}

// The same values within the rounding of a conversion done another way (1e-9 of the larger
// magnitude, at least of 1).
void benchLdsCompare(BenchOutputCheck *check, const char *what, const BenchLdsSamples &ours,
                     const BenchLdsSamples &plain)
{
    auto near = [](double a, double b) {
        return a == b || std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
    };
    for (int i = 0; i < benchLdsRows; ++i) {
        const size_t k = size_t(i);
        const double x = i == benchLdsRows / 2 ? benchSpoilt(ours.x[k]) : ours.x[k];
        const bool same = ours.valid[k] == plain.valid[k]
                          && (!plain.valid[k] || (near(x, plain.x[k]) && near(ours.y[k], plain.y[k])));
        if (!same) {
            check->expect(false, "%s: sample %d (%.17g, %.17g, %d) against the plain loop's (%.17g, %.17g, %d)", what,
                          i, x, ours.y[k], int(ours.valid[k]), plain.x[k], plain.y[k], int(plain.valid[k]));
            return;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }
    PdmvTstWellOptions options;
    options.rows = benchLdsRows;
    options.step = 0.03;
    options.masks = true;
    options.scripted = false;
    PdmvTstWell w = pdmvTstMakeWell(options);

    // The floor: both stored vectors read directly, with the NA and mask tests of a sample.
    const PdmNumericVector *depths = w.index->dataVector();
    const QVector<double> &values = w.rhob->data();
    const double na = w.rhob->naValue();
    const auto plainRound = [&](int rounds = benchLdsRounds) {
        return benchBestOf(rounds, [&]() {
            double sum = 0;
            int valid = 0;
            for (int i = 0; i < benchLdsRows; ++i) {
                const double x = depths->value(i);
                const double y = values.at(i);
                if (y != na && w.rhob->isValid(i) && depths->isValid(i)) {
                    sum += x + y;
                    ++valid;
                }
            }
            benchLdsSink = sum + valid;
        });
    };

    std::unique_ptr<PdmvLogDataSrc> stored(PdmvLogDataSrc::create(w.rhob, 0, nullptr, Unit(), Unit(),
                                                                  PdmDepthVisualizationMode(), &error));
    std::unique_ptr<PdmvLogDataSrc> converted(
        PdmvLogDataSrc::create(w.rhob, 0, nullptr, Unit(QStringLiteral("ft")), Unit(QStringLiteral("kg/m3")),
                               PdmDepthVisualizationMode(), &error));
    if (!stored || !converted) {
        std::fprintf(stderr, "source: %s\n", qPrintable(error));
        return 1;
    }
    converted->setWorkDatum(PdmDepthVisualizationMode(4));
    // The converted floor: the data model's work views in the display's units and datum.
    const PdmSharedWorkNumericIndex depthView = PdmWorkNumericIndex::create(w.index);
    const PdmSharedConstWorkCurve valueView = PdmConstWorkCurve::create(w.rhob, 0);
    if (!depthView || !valueView || !depthView->load(&error) || !valueView->load(&error)
        || !depthView->setWorkUnit(Unit(QStringLiteral("ft"))) || !depthView->setWorkDatum(PdmDepthVisualizationMode(4))
        || !valueView->setWorkUnit(Unit(QStringLiteral("kg/m3")))) {
        std::fprintf(stderr, "work views: %s\n", qPrintable(error));
        return 1;
    }
    const auto plainConvertedRound = [&](int rounds = benchLdsRounds) {
        return benchBestOf(rounds, [&]() {
            double sum = 0;
            int valid = 0;
            for (int i = 0; i < benchLdsRows; ++i) {
                const double x = depthView->value(i);
                const double y = valueView->value(i);
                if (values.at(i) != na && w.rhob->isValid(i) && depths->isValid(i)) {
                    sum += x + y;
                    ++valid;
                }
            }
            benchLdsSink = sum + valid;
        });
    };
    // In turn, round after round: the floors, blocks, then sample by sample.
    qint64 plain = -1, plainConverted = -1, blocksStored = -1, blocksConverted = -1, asStored = -1, asConverted = -1,
           emptyCalls = -1;
    const auto best = [](qint64 *kept, qint64 now) { *kept = *kept < 0 ? now : std::min(*kept, now); };
    for (int round = 0; round < 3; ++round) {
        best(&plain, plainRound());
        best(&plainConverted, plainConvertedRound());
        best(&blocksStored, benchLdsBlocks(*stored));
        best(&blocksConverted, benchLdsBlocks(*converted));
        best(&asStored, benchLdsValues(*stored));
        best(&asConverted, benchLdsValues(*converted));
        best(&emptyCalls, benchLdsEmptyCalls());
    }

    BenchOutputCheck check;
    const auto sourceRead = [](const PdmvLogDataSrc &source) {
        return benchLdsCollect([&source](int i, double *x, double *y) { return source.values(i, x, y); });
    };
    // The same blocks as timed, each sample kept.
    const auto blockRead = [](const PdmvLogDataSrc &source) {
        BenchLdsSamples out;
        out.x.resize(benchLdsRows);
        out.y.resize(benchLdsRows);
        out.valid.resize(benchLdsRows);
        std::unique_ptr<bool[]> ok(new bool[benchLdsRows]);
        for (int first = 0; first < benchLdsRows; first += benchLdsBlock)
            source.blockValues(first, 1, std::min(benchLdsBlock, benchLdsRows - first), &out.x[size_t(first)],
                               &out.y[size_t(first)], ok.get() + first);
        for (int i = 0; i < benchLdsRows; ++i)
            out.valid[size_t(i)] = ok[i];
        return out;
    };
    const BenchLdsSamples plainStored = benchLdsCollect([&](int i, double *x, double *y) {
        *x = depths->value(i);
        *y = values.at(i);
        return values.at(i) != na && w.rhob->isValid(i) && depths->isValid(i);
    });
    const BenchLdsSamples plainWork = benchLdsCollect([&](int i, double *x, double *y) {
        *x = depthView->value(i);
        *y = valueView->value(i);
        return values.at(i) != na && w.rhob->isValid(i) && depths->isValid(i);
    });
    benchLdsCompare(&check, "stored units, blocks", blockRead(*stored), plainStored);
    benchLdsCompare(&check, "converted, blocks", blockRead(*converted), plainWork);
    benchLdsCompare(&check, "stored units", sourceRead(*stored), plainStored);
    benchLdsCompare(&check, "converted", sourceRead(*converted), plainWork);

    const qint64 window = benchBestOf(benchLdsRounds, [&converted]() {
        for (int k = 0; k < 100; ++k)
            converted->setCurrentDomain(1000.0 + k, 1656.0 + k);
    });

    const double perSample = 1.0 / benchLdsRows;
    std::printf("blockValues() in blocks of %d, stored units: %.2f ns per sample (ratio %.2f to the plain loop)\n",
                benchLdsBlock, double(blocksStored) * perSample, double(blocksStored) / double(plain));
    std::printf("blockValues() in blocks of %d, ft below sea level and kg/m3: %.2f ns per sample (ratio %.2f to the "
                "plain loop over the work views)\n",
                benchLdsBlock, double(blocksConverted) * perSample, double(blocksConverted) / double(plainConverted));
    std::printf("plain loop over the stored vectors: %.2f ns per sample\n", double(plain) * perSample);
    std::printf("values(), stored units: %.2f ns per sample (ratio %.2f)\n", double(asStored) * perSample,
                double(asStored) / double(plain));
    std::printf("plain loop over the work views in ft below sea level and kg/m3: %.2f ns per sample\n",
                double(plainConverted) * perSample);
    std::printf("values(), ft below sea level and kg/m3: %.2f ns per sample (ratio %.2f)\n",
                double(asConverted) * perSample, double(asConverted) / double(plainConverted));
    std::printf("the same loop over an out-of-line call that only writes two values: %.2f ns per sample; values(), "
                "stored units, against it: ratio %.2f\n",
                double(emptyCalls) * perSample, double(asStored) / double(emptyCalls));
    std::printf("setCurrentDomain on %d rows: %.2f us\n", benchLdsRows, double(window) / 100.0 / 1000.0);
    // Under callgrind: the instructions of one block read of every sample and of its floor.
    benchCallgrindRatio(
        "blockValues(), stored units", [&] { benchLdsBlocks(*stored, 1); }, [&] { plainRound(1); });
    benchCallgrindRatio(
        "blockValues(), ft below sea level and kg/m3", [&] { benchLdsBlocks(*converted, 1); },
        [&] { plainConvertedRound(1); });
    benchCallgrindRatio(
        "values(), stored units", [&] { benchLdsValues(*stored, 1); }, [&] { plainRound(1); });
    benchCallgrindRatio(
        "values(), ft below sea level and kg/m3", [&] { benchLdsValues(*converted, 1); },
        [&] { plainConvertedRound(1); });
    benchCallgrindRatio(
        "values(), stored units, against the out-of-line call that only writes two values",
        [&] { benchLdsValues(*stored, 1); }, [&] { benchLdsEmptyCalls(1); });
    check.report();
    return check.exitCode();
}
