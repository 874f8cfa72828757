// Speed of the curve data source of the displays: values() over 100,000 samples, as stored and
// converted (depth ft below sea level, density kg/m3), against a plain loop over the same two
// vectors with the same validity tests, measured in the same run; and the narrowing to a window.
#include "benchTiming.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvLogDataSrc.h"

#include <QCoreApplication>
#include <QVector>

#include <cstdio>
#include <memory>

namespace {

const int benchLdsRows = 100000;
const int benchLdsRounds = 9;

volatile double benchLdsSink = 0;

qint64 benchLdsValues(const PdmvLogDataSrc &source)
{
    return benchBestOf(benchLdsRounds, [&source]() {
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
    const qint64 plain = benchBestOf(benchLdsRounds, [&]() {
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
    const qint64 asStored = benchLdsValues(*stored);
    const qint64 asConverted = benchLdsValues(*converted);

    const qint64 window = benchBestOf(benchLdsRounds, [&converted]() {
        for (int k = 0; k < 100; ++k)
            converted->setCurrentDomain(1000.0 + k, 1656.0 + k);
    });

    const double perSample = 1.0 / benchLdsRows;
    std::printf("plain loop over the stored vectors: %.2f ns per sample\n", double(plain) * perSample);
    std::printf("values(), stored units: %.2f ns per sample (ratio %.2f)\n", double(asStored) * perSample,
                double(asStored) / double(plain));
    std::printf("values(), ft below sea level and kg/m3: %.2f ns per sample (ratio %.2f)\n",
                double(asConverted) * perSample, double(asConverted) / double(plain));
    std::printf("setCurrentDomain on %d rows: %.2f us\n", benchLdsRows, double(window) / 100.0 / 1000.0);
    return 0;
}
