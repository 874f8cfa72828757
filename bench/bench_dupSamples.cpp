// Speed of the duplicated-samples table on a 1,000,000-row group: the runs of equal index
// values (findDuplicatedSamples) against a plain loop over the same array (the floor), and the
// model's set-up (working copy of the group and the runs) with a read of every difference cell.
#include "benchTiming.h"

#include "displayViewerDupSamplesTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuDuplicatedSamples.h"
#include "unitManager.h"

#include <QGuiApplication>
#include <QList>
#include <QPair>
#include <QVector>

#include <cstdio>
#include <vector>

namespace {

const int benchDupRows = 1000000;

// The floor: the same runs found by a bare loop into a reserved array.
int benchDupPlainRuns(const QVector<double> &values, std::vector<std::pair<int, int>> &runs)
{
    runs.clear();
    int longest = 0;
    const int n = int(values.size());
    const double *v = values.constData();
    int row = 0;
    while (row + 1 < n) {
        int end = row;
        while (end + 1 < n && v[end] == v[end + 1])
            ++end;
        if (end > row) {
            runs.emplace_back(row, end - row);
            longest = std::max(longest, end - row + 1);
            row = end + 1;
        } else {
            ++row;
        }
    }
    return longest;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    if (!UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR), QStringLiteral("udunits2.xml"),
                                      QStringLiteral("pdmUnits.lua"), false, &error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    // Every tenth sample repeats the one before: 100,000 runs of two.
    QVector<double> depths(benchDupRows);
    QVector<double> gr(benchDupRows);
    for (int i = 0; i < benchDupRows; ++i) {
        depths[i] = 1000.0 + 0.1524 * (i - i / 10);
        gr[i] = 50.0 + (i % 97);
    }
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W1")));
    project->addWell(PdmWellHandle(well));
    PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
    numeric->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex index = dm.createShared<PdmIndex>(numeric);
    index->loadData(nullptr);
    group->setIndex(index, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    group->addRows(0, benchDupRows, 0.0, QString());
    numeric->dataVector()->setData(depths);
    auto *curve = new PdmNumericCurve(QStringLiteral("GR"), &dm);
    curve->setNaValue(true, -999.25);
    curve->setUnit(Unit(QStringLiteral("API")));
    PdmSharedCurve shared = dm.createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    curve->setData(gr);

    std::vector<std::pair<int, int>> plain;
    plain.reserve(benchDupRows / 2);
    int plainLongest = 0;
    const qint64 floorNs = benchBestOf(5, [&] { plainLongest = benchDupPlainRuns(depths, plain); });

    QList<QPair<int, int>> runs;
    QList<bool> valid;
    int longest = 0;
    const qint64 findNs = benchBestOf(5, [&] { findDuplicatedSamples(index, runs, valid, &longest); });
    if (int(runs.size()) != int(plain.size()) || longest != plainLongest) {
        std::printf("runs differ: %d/%d against %d/%d\n", int(runs.size()), longest, int(plain.size()),
                    plainLongest);
        return 1;
    }

    double sink = 0.0;
    int rows = 0;
    const qint64 modelNs = benchBestOf(3, [&] {
        DisplayViewerDupSamplesTableModel model(group, project, &dm, nullptr, nullptr);
        model.init(QStringLiteral("DISPLAY1"), nullptr);
        rows = model.rowCount();
        const PdmSharedNumericCurve copy = model.copiedGroup()->curves().first().objectCast<PdmNumericCurve>();
        const int difference = model.maxGroupSize();
        for (int row = 0; row < rows; ++row)
            sink += model.numericValue(copy, row, difference);
    });

    std::printf("rows %d, runs %d (longest %d)\n", benchDupRows, int(runs.size()), longest);
    std::printf("plain loop (floor):          %8.2f ms\n", floorNs / 1e6);
    std::printf("findDuplicatedSamples:       %8.2f ms  ratio %.2f\n", findNs / 1e6, double(findNs) / floorNs);
    std::printf("model set-up + %d differences: %8.2f ms  ratio %.2f  (goal < 300 ms)\n", rows, modelNs / 1e6,
                double(modelNs) / floorNs);
    std::printf("(checksum %.1f)\n", sink);
    return 0;
}
