// Speed of the duplicated-samples table on a 1,000,000-row group: the runs of equal index
// values with one validity flag per row (findDuplicatedSamples) against a plain loop making the
// same runs and flags from the same vector, and the model's set-up (working copy of the group and
// the runs) with a read of every difference cell against a plain loop making the same runs and
// flags and each run's difference from the same vectors; floor and product alternate, round by
// round. Runs, flags, longest run and every difference are compared with the floor's (exit 1 on
// a difference). Under callgrind it also prints the instructions of one round of each and of its floor.
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"

#include "displayViewerDupSamplesTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "pdmuDuplicatedSamples.h"
#include "pdmxuRelativeDifference.h"
#include "unitManager.h"

#include <QGuiApplication>
#include <QList>
#include <QPair>
#include <QVector>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <vector>

namespace {

const int benchDupRows = 1000000;

// The floor: the same runs found by a bare loop into a reserved array, and the vector's
// validity flag of every row (the function's output too, read by the table's differences): all
// set when the vector marks no sample invalid.
int benchDupPlainRuns(const PdmNumericVector &index, std::vector<std::pair<int, int>> &runs,
                      std::vector<char> &valid)
{
    runs.clear();
    int longest = 0;
    const int n = int(index.size());
    const double *v = index.data().constData();
    valid.assign(size_t(n), 1);
    if (index.invalidCount() != 0)
        for (int row = 0; row < n; ++row)
            valid[size_t(row)] = index.isValid(row);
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

// The difference column's value of each run: the spread of its usable samples in the work unit
// (NA and invalid samples or index rows left out), as a percentage; the NA value without one.
void benchDupPlainDifferences(const PdmNumericCurve &curve, const std::vector<std::pair<int, int>> &runs,
                              const std::vector<char> &valid, std::vector<double> &out)
{
    out.resize(runs.size());
    const QVector<double> values = curve.data();
    const double *v = values.constData();
    const int n = int(values.size());
    const bool hasNa = curve.hasNa();
    const double na = curve.naValue();
    for (size_t r = 0; r < runs.size(); ++r) {
        bool any = false;
        double low = 0.0;
        double high = 0.0;
        const int first = runs[r].first;
        for (int i = first; i <= first + runs[r].second && i < n; ++i) {
            if ((hasNa && v[i] == na) || !curve.isValid(i) || !valid[size_t(i)])
                continue;
            const double work = curve.toWorkUnit(v[i]);
            low = any ? std::min(low, work) : work;
            high = any ? std::max(high, work) : work;
            any = true;
        }
        out[r] = any ? 100.0 * PdmxuRelativeDifference(low, high) : (hasNa ? na : DBL_MAX);
    }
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

    BenchOutputCheck check;
    const PdmNumericVector &indexVector = *numeric->dataVector();
    std::vector<std::pair<int, int>> plain;
    plain.reserve(benchDupRows / 2);
    std::vector<char> plainValid;
    int plainLongest = 0;
    QList<QPair<int, int>> runs;
    QList<bool> valid;
    int longest = 0;
    BenchBestTimes find, findFloor;
    const auto finding = [&] { findDuplicatedSamples(index, runs, valid, &longest); };
    const auto findingFloor = [&] { plainLongest = benchDupPlainRuns(indexVector, plain, plainValid); };
    for (int round = 0; round < 5; ++round) {
        find.take(finding);
        findFloor.take(findingFloor);
    }
    if (!runs.isEmpty())
        benchTamper(runs.first().second);
    const auto firsts = [](const auto &list) {
        std::vector<int> out;
        for (const auto &run : list)
            out.push_back(run.first);
        return out;
    };
    const auto lengths = [](const auto &list) {
        std::vector<int> out;
        for (const auto &run : list)
            out.push_back(run.second);
        return out;
    };
    check.expectSame(firsts(runs), firsts(plain), "first rows of the runs against the floor's");
    check.expectSame(lengths(runs), lengths(plain), "lengths of the runs against the floor's");
    check.expectSame(valid, plainValid, "validity flags against the floor's");
    check.expectEqual(double(longest), double(plainLongest), "longest run against the floor's");

    std::vector<double> differences, plainDifferences;
    int rows = 0;
    BenchBestTimes model, modelFloor;
    const auto table = [&] {
        DisplayViewerDupSamplesTableModel made(group, project, &dm, nullptr, nullptr);
        made.init(QStringLiteral("DISPLAY1"), nullptr);
        rows = made.rowCount();
        const PdmSharedNumericCurve copy = made.copiedGroup()->curves().first().objectCast<PdmNumericCurve>();
        const int difference = made.maxGroupSize();
        differences.resize(size_t(rows));
        for (int row = 0; row < rows; ++row)
            differences[size_t(row)] = made.numericValue(copy, row, difference);
    };
    // Its arrays made in the round, as the model makes its own.
    const auto tableFloor = [&] {
        std::vector<std::pair<int, int>> modelRuns;
        modelRuns.reserve(benchDupRows / 2);
        std::vector<char> modelValid;
        benchDupPlainRuns(indexVector, modelRuns, modelValid);
        benchDupPlainDifferences(*curve, modelRuns, modelValid, plainDifferences);
    };
    for (int round = 0; round < 3; ++round) {
        model.take(table);
        modelFloor.take(tableFloor);
    }
    if (!differences.empty())
        benchTamper(differences[differences.size() / 2]);
    check.expectSame(differences, plainDifferences, "differences of the runs against the floor's");

    std::printf("rows %d, runs %d (longest %d)\n", benchDupRows, int(runs.size()), longest);
    std::printf("findDuplicatedSamples:       %8.2f ms against the plain runs and flags %8.2f ms, ratio %.2f "
                "(cpu %.2f)\n",
                find.wallNs / 1e6, findFloor.wallNs / 1e6, double(find.wallNs) / double(findFloor.wallNs),
                double(find.cpuNs) / double(findFloor.cpuNs));
    std::printf("model set-up + %d differences: %8.2f ms against the plain runs and differences %8.2f ms, "
                "ratio %.2f (cpu %.2f) (goal < 300 ms)\n",
                rows, model.wallNs / 1e6, modelFloor.wallNs / 1e6, double(model.wallNs) / double(modelFloor.wallNs),
                double(model.cpuNs) / double(modelFloor.cpuNs));
    if (benchUnderCallgrind()) {
        const long long a = benchCallgrindCount("findDuplicatedSamples", finding);
        const long long b = benchCallgrindCount("runs floor", findingFloor);
        const long long c = benchCallgrindCount("model", table);
        const long long d = benchCallgrindCount("model floor", tableFloor);
        std::printf("instructions: findDuplicatedSamples %lld against %lld, ratio %.2f; model %lld against %lld, "
                    "ratio %.2f\n",
                    a, b, double(a) / double(b), c, d, double(c) / double(d));
    }
    return check.exitCode(0);
}
