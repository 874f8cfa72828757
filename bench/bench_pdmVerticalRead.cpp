// Speed of reading depths as true vertical depth through a work view: 20,000 index values over
// a 2,000-station 3-D survey (a slow build and turn), read one by one with value(). The first
// read of a round reads the survey; the figure includes it. For comparison, the same
// conversion without a view (the survey read again for every value) on a sample of the values.
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmWellGeometry.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "unitManager.h"

#include <QElapsedTimer>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Builds a well with a deviation survey and a log index in feet, then times three ways of
// converting the log's depths: a verticalising work view, a plain work view, and
// positionAtMeasuredDepth() called per value. The survey curves feed generateVerticalGeometry(),
// whose result is attached to the well before any depth is read. The two views report their
// fastest round, while the direct conversion reports an average over a sample. All values read go
// into one sum that is printed at the end.
const int benchVerticalStations = 2000;
const int benchVerticalValues = 20000;
const int benchVerticalSample = 200;
const int benchVerticalRounds = 5;

// Makes one survey column. The curve is loaded, given its unit and filled before it joins the
// group, so the group receives it complete.
PdmSharedNumericCurve benchVerticalCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group,
                                         const QString &name, const QString &unit,
                                         const QVector<double> &values)
{
    const PdmSharedNumericCurve curve = dm->createShared(new PdmNumericCurve(name, dm));
    curve->loadData();
    curve->setUnit(Unit(unit));
    curve->setNaValue(true, PdmDefaultNaValue);
    curve->setData(values);
    group->addCurve(curve, group);
    return curve;
}

} // namespace

int main()
{
    QString error;
    // Has to succeed before the first Unit is built: the survey is in metres and degrees, the log
    // in feet.
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR),
                                      QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    // Declared before the well, groups and curves, so it is destroyed after them.
    std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
    dm->addSemantic(new PdmSemantic(QStringLiteral("TVD"), 2, QStringLiteral("verticaldepth"),
                                    false, false, 1, PdmId()));
    // Kept in a variable because the log index is given this semantic further down; the TVD one
    // only needs to be registered.
    const PdmSharedSemantic depth = dm->addSemantic(new PdmSemantic(
        QStringLiteral("Profundidade"), 2, QStringLiteral("depth"), false, false, 1, PdmId()));

    // Survey: a station every 2 m, inclination building to 60 degrees, azimuth turning.
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const PdmSharedCurveGroup survey = dm->createShared(new PdmCurveGroup(QStringLiteral("SURVEY")));
    survey->setWell(well);
    well->addCurveGroup(PdmCurveGroupHandle(survey), well);
    QVector<double> md(benchVerticalStations), inc(benchVerticalStations),
        azi(benchVerticalStations);
    // Measured depth runs from 0 to 3998 m and inclination from 0 to exactly 60 degrees. Azimuth
    // ends at 10 + 0.1 * 1999 = 209.9, so fmod() changes nothing yet; it would wrap from station
    // 3500 on if the count were raised.
    for (int i = 0; i < benchVerticalStations; ++i) {
        md[i] = 2.0 * i;
        inc[i] = 60.0 * i / (benchVerticalStations - 1);
        azi[i] = std::fmod(10.0 + 0.1 * i, 360.0);
    }
    const PdmSharedNumericCurve mdCurve =
        benchVerticalCurve(dm.get(), survey, QStringLiteral("MD"), QStringLiteral("m"), md);
    const PdmSharedNumericCurve incCurve =
        benchVerticalCurve(dm.get(), survey, QStringLiteral("INC"), QStringLiteral("deg"), inc);
    const PdmSharedNumericCurve aziCurve =
        benchVerticalCurve(dm.get(), survey, QStringLiteral("AZI"), QStringLiteral("deg"), azi);
    // The order matters: azimuth comes before inclination, unlike the order in which the curves
    // were made. The empty first entry means that no index is given.
    well->setTrajectoryData({PdmSharedNumericIndex(), mdCurve, aziCurve, incCurve});

    PdmVerticalGeometryInput input;
    input.verticalDepthName = QStringLiteral("TVD");
    input.northName = QStringLiteral("NORTH");
    input.eastName = QStringLiteral("EAST");
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthCurve = mdCurve;
    input.azimuth = aziCurve;
    input.inclination = incCurve;
    input.dataManager = dm.get();
    const PdmWell::GeometryCurvesNamed geometry = generateVerticalGeometry(input);
    // A missing vertical depth curve marks failure, and name then carries the text to print.
    if (!geometry.verticalDepth) {
        std::printf("geometry: %s\n", qPrintable(geometry.name));
        return 1;
    }
    // The three computed curves join the survey group first, and then the well is told to use them
    // as its geometry.
    survey->addCurve(geometry.verticalDepth, survey);
    survey->addCurve(geometry.northing, survey);
    survey->addCurve(geometry.easting, survey);
    well->setVerticalGeometry(geometry);

    // The log: 20,000 depths in ft over the survey's measured range.
    const PdmSharedCurveGroup log = dm->createShared(new PdmCurveGroup(QStringLiteral("LOG")));
    log->setWell(well);
    const PdmSharedNumericIndex index =
        dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), dm.get()));
    index->loadData();
    index->setUnit(Unit(QStringLiteral("ft")));
    QVector<double> depths(benchVerticalValues);
    // 3998 m / 0.3048 is about 13116.8 ft. Dividing by count - 1 below spreads the values from 0
    // to that depth, about 0.2 m apart, so roughly ten fall between two stations.
    const double lastMd = md.last() / 0.3048;
    for (int i = 0; i < benchVerticalValues; ++i)
        depths[i] = lastMd * i / (benchVerticalValues - 1);
    index->setData(depths);
    index->setSemantic(depth);
    log->setIndex(index, log);

    // Printed at the end, so the compiler can't drop the reads as unused.
    double sink = 0.0;
    // -1 stands for no round yet; after that the shortest time wins, which keeps out rounds
    // disturbed by other load.
    qint64 best = -1;
    int failed = 0;
    for (int round = 0; round < benchVerticalRounds; ++round) {
        // A new view each round: the survey is read again.
        const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
        // Unit and mode are set before the timer starts, so only the reads, including the first
        // one's survey work, are measured.
        view->setWorkUnit(Unit(QStringLiteral("m")));
        view->setWorkDatum(PdmDepthVisualizationMode(1, true));
        QElapsedTimer timer;
        timer.start();
        for (int row = 0; row < benchVerticalValues; ++row) {
            const double v = view->value(row);
            // NaN is counted and not added, since a single one would turn the whole checksum into
            // NaN. The count runs over all five rounds, hence the division when it is printed.
            if (std::isnan(v))
                ++failed;
            else
                sink += v;
        }
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
    }
    std::printf("verticalised read, %d values, %d stations, through a work view: %.1f ms "
                "(%d NaN)\n",
                benchVerticalValues, benchVerticalStations, best / 1e6,
                failed / benchVerticalRounds);

    // The same view without verticalisation: unit conversion and offset only.
    {
        // One view serves all rounds here, as there is no survey to read again. The work datum is
        // left unset, which is the difference from the view above.
        const PdmSharedWorkIndex view = PdmWorkIndex::create(index);
        view->setWorkUnit(Unit(QStringLiteral("m")));
        qint64 plain = -1;
        for (int round = 0; round < benchVerticalRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (int row = 0; row < benchVerticalValues; ++row)
                sink += view->value(row);
            const qint64 ns = timer.nsecsElapsed();
            if (plain < 0 || ns < plain)
                plain = ns;
        }
        std::printf("same read as measured (unit conversion only): %.2f ms\n", plain / 1e6);
    }

    // The same conversion without a kept survey, on a sample.
    const Unit ft(QStringLiteral("ft"));
    QElapsedTimer timer;
    timer.start();
    // The stride is 20000 / 200 = 100, so the sample takes rows 0, 100, up to 19900 and covers
    // nearly the whole depth range instead of only its shallow end.
    for (int i = 0; i < benchVerticalSample; ++i)
        sink += positionAtMeasuredDepth(depths[i * (benchVerticalValues / benchVerticalSample)],
                                        ft, well)
                    .z;
    // Nanoseconds / 1e3 gives microseconds, then the average per value. The line below scales it
    // to the full log: 50 us * 20000 / 1e3 would be 1000 ms, an estimate and not a measured time.
    const double perValueUs = timer.nsecsElapsed() / 1e3 / benchVerticalSample;
    std::printf("without a kept survey: %.1f us per value (%d values), %.0f ms for %d\n",
                perValueUs, benchVerticalSample, perValueUs * benchVerticalValues / 1e3,
                benchVerticalValues);
    std::printf("(checksum %.3f)\n", sink);
    return 0;
}
