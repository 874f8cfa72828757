// The tree data operations at size: a drop of 10 curves of 100,000 samples resampled onto
// another well's index in another unit (against a plain loop doing the same conversion and
// interpolation, same run: every dropped value compared with the loop's); removing 200 wells of
// 10 curve groups each (push, undo, redo: the well count read back after each); grouping 20
// curves of 100,000 samples. Prints the best of a few rounds (the drop: the median of rounds
// alternated with its floor's).
#include "benchCallgrind.h"
#include "benchOutputC.h"
#include "benchTiming.h"
#include "dataActionDialogs.h"
#include "dataActions.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTree.h"
#include "projectTreeFixture.h"
#include "unitConverter.h"
#include "zornaTestUnits.h"

#include <QApplication>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>

namespace {
constexpr int benchSamples = 100000;

class BenchYes : public DataActionDialogs
{
public:
    void warning(const QString &, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool question(const QString &, const QString &, const QString &, bool, const QString &) override { return true; }
    bool extendIndex(const QString &) override { return false; }
};

PdmSharedCurveGroup benchGroup(PdmDataManager *dm, const PdmSharedWell &well, const QString &name, double first,
                               double step, const QString &unit, int curves)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(unit));
    const PdmSharedIndex shared = dm->createShared<PdmIndex>(index);
    shared->loadData();
    QVector<double> depths(benchSamples);
    for (int row = 0; row < benchSamples; ++row)
        depths[row] = first + step * row;
    index->dataVector()->setData(depths);
    group->setIndex(shared, group);
    for (int c = 0; c < curves; ++c) {
        auto *curve = new PdmNumericCurve(QStringLiteral("C%1").arg(c), dm);
        curve->setUnit(Unit(QStringLiteral("gAPI")));
        const PdmSharedCurve sharedCurve = dm->createShared<PdmCurve>(curve);
        curve->loadData();
        QVector<double> values(benchSamples);
        for (int row = 0; row < benchSamples; ++row)
            values[row] = c + std::sin(row * 0.001);
        curve->setData(values);
        group->addCurve(sharedCurve, group);
    }
    if (well)
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return group;
}

// What the drop does at the least: the target depths into the source unit, then for each
// curve the bracketing source rows (one walk down both indexes) and a linear interpolation.
double benchPlainResample(const PdmSharedCurveGroup &source, const PdmSharedCurveGroup &target,
                          QList<QVector<double>> *kept = nullptr)
{
    const auto sourceIndex = pdmCast<PdmNumericIndex>(source->index());
    const auto targetIndex = pdmCast<PdmNumericIndex>(target->index());
    QVector<double> depths = targetIndex->dataVector()->data();
    const UnitConverter converter = targetIndex->unit().getConverter(sourceIndex->unit());
    converter.convert(depths.data(), depths.size());
    const QVector<double> &from = sourceIndex->dataVector()->data();
    double sum = 0;
    for (const PdmSharedCurve &curve : source->curveList()) {
        const QVector<double> &values = pdmCast<PdmNumericCurve>(curve)->data();
        QVector<double> out(depths.size(), -99999.0);
        int k = 0;
        for (int row = 0; row < depths.size(); ++row) {
            const double d = depths.at(row);
            if (d < from.first() || d > from.last())
                continue;
            // The last source row at or above d (both indexes go down).
            while (k + 1 < from.size() && from.at(k + 1) <= d)
                ++k;
            if (from.at(k) == d || k + 1 >= from.size()) {
                out[row] = values.at(k);
            } else {
                const double w = (d - from.at(k)) / (from.at(k + 1) - from.at(k));
                out[row] = values.at(k) + (values.at(k + 1) - values.at(k)) * w;
            }
        }
        sum += out.at(depths.size() / 2);
        if (kept)
            *kept << out;
    }
    return sum;
}

QtActionData benchData(const QList<PdmSharedBaseObject> &objects)
{
    QtActionData data;
    data.parameters << QVariant(0);
    for (const PdmSharedBaseObject &object : objects)
        data.parameters << QVariant::fromValue(object->id());
    return data;
}
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    BenchYes dialogs;
    DataActionDialogs::setInstance(&dialogs);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    BenchOutputCheck check;

    {
        // Source in feet every 0.5 ft; target in metres every 0.1524 m, shifted: every target
        // depth falls between two source depths.
        auto fixture = buildProjectTreeFixture(false);
        PdmDataManager *dm = fixture->dm;
        const PdmSharedCurveGroup source =
            benchGroup(dm, fixture->w1, QStringLiteral("SRC"), 3000.0, 0.5, QStringLiteral("ft"), 10);
        const PdmSharedCurveGroup target =
            benchGroup(dm, fixture->w1, QStringLiteral("DST"), 3000.0 * 0.3048 + 0.05, 0.1524 * 0.999,
                       QStringLiteral("m"), 0);
        ProjectTree tree;
        tree.setDataManager(dm);
        QList<PdmId> ids;
        for (const PdmSharedCurve &curve : source->curveList())
            ids << curve->id();
        double sink = 0;
        // The drop and its floor in turn, round after round (the median printed). The drop is
        // timed without its undo, and the undone drop's curves are freed before the floor's round
        // (clearing the stack), as the floor's ten results are after its round: each side makes
        // its ten vectors from the same free memory, and neither pays in its round for freeing
        // the other's (before, a drop's push freed the curves of the drop undone before it).
        BenchRoundTimes dropTimes, floorTimes;
        QList<QVector<double>> made;
        for (int round = 0; round < 7; ++round) {
            dropTimes.take([&] { tree.dropCurves(ids, target, false); });
            stack->undo();
            stack->clear();
            floorTimes.take([&] { sink += benchPlainResample(source, target, &made); });
            made.clear();
        }
        // Under callgrind, the instructions of one drop (its undo not counted) and of the floor.
        const long long dropCount = benchCallgrindCount("drop", [&] { tree.dropCurves(ids, target, false); });
        stack->undo();
        stack->clear();
        const long long floorCount =
            benchCallgrindCount("drop floor", [&] { sink += benchPlainResample(source, target, &made); });
        made.clear();
        if (dropCount >= 0)
            std::printf("instructions of a drop: %lld, floor %lld, ratio %.2f\n", dropCount, floorCount,
                        double(dropCount) / double(std::max(1LL, floorCount)));
        // One drop kept: its curves against the plain loop's, value for value.
        QList<QVector<double>> expected;
        benchPlainResample(source, target, &expected);
        const int before = target->curveList().size();
        tree.dropCurves(ids, target, false);
        const QList<PdmSharedCurve> dropped = target->curveList().mid(before);
        check.expect(dropped.size() == expected.size(), "%d curves dropped, %d expected", int(dropped.size()),
                     int(expected.size()));
        for (int c = 0; c < dropped.size() && c < expected.size(); ++c) {
            const auto curve = pdmCast<PdmNumericCurve>(dropped.at(c));
            QVector<double> values = curve ? curve->data() : QVector<double>();
            if (c == 0 && !values.isEmpty())
                values[values.size() / 2] = benchSpoilt(values[values.size() / 2]);
            const QVector<double> &want = expected.at(c);
            const double na = curve ? curve->naValue() : 0;
            int at = values.size() == want.size() ? -1 : 0;
            for (int row = 0; at < 0 && row < want.size(); ++row) {
                const double got = values.at(row) == na ? -99999.0 : values.at(row);
                if (!(got == want.at(row) || std::fabs(got - want.at(row)) <= 1e-9 * (1 + std::fabs(want.at(row)))))
                    at = row;
            }
            check.expect(at < 0, "dropped curve %d: row %d is %.17g, the plain loop's %.17g", c, at,
                         at >= 0 && at < values.size() ? values.at(at) : 0.0,
                         at >= 0 && at < want.size() ? want.at(at) : 0.0);
        }
        stack->undo();
        const qint64 drop = dropTimes.medianWall(), floor = floorTimes.medianWall();
        std::printf("drop of 10 curves x %d samples, resampled ft->m: %.1f ms; plain loop %.1f ms; "
                    "ratio %.2f median of %d alternated rounds (best %.1f against %.1f ms, %.2f; processor "
                    "time %.2f; minor page faults a round %lld against %lld) (%g)\n",
                    benchSamples, drop / 1e6, floor / 1e6, double(drop) / floor, int(dropTimes.wallNs.size()),
                    dropTimes.bestWall() / 1e6, floorTimes.bestWall() / 1e6,
                    double(dropTimes.bestWall()) / double(floorTimes.bestWall()),
                    double(dropTimes.medianCpu()) / double(floorTimes.medianCpu()), dropTimes.medianFaults(),
                    floorTimes.medianFaults(), sink > 0 ? 1.0 : 0.0);
        stack->clear();
    }
    {
        auto fixture = buildProjectTreeFixture(false);
        PdmDataManager *dm = fixture->dm;
        QList<PdmSharedBaseObject> wells;
        for (int w = 0; w < 200; ++w) {
            const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P%1").arg(w)));
            for (int g = 0; g < 10; ++g) {
                PdmSharedCurveGroup group =
                    projectTreeFixtureGroup(dm, well, QStringLiteral("G%1").arg(g), PdmIndex::NumericKind, 0, 99, 1);
                projectTreeFixtureNumericCurves(dm, group, {QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("m"));
            }
            fixture->root->addWell(PdmWellHandle(well));
            wells << well;
        }
        DataActions actions(nullptr, nullptr, nullptr);
        actions.setProject(fixture->project.get());
        qint64 push = -1, undo = -1, redo = -1;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            const int all = fixture->root->wells().size();
            timer.start();
            actions.removeTriggered(benchData(wells), false);
            const qint64 p = timer.nsecsElapsed();
            check.expect(fixture->root->wells().size() == all - 200, "after the removal %d wells of %d",
                         int(fixture->root->wells().size()), all);
            timer.restart();
            stack->undo();
            const qint64 u = timer.nsecsElapsed();
            check.expect(fixture->root->wells().size() == all, "after the undo %d wells of %d",
                         int(fixture->root->wells().size()), all);
            timer.restart();
            stack->redo();
            const qint64 r = timer.nsecsElapsed();
            check.expect(fixture->root->wells().size() == all - 200, "after the redo %d wells of %d",
                         int(fixture->root->wells().size()), all);
            stack->undo();
            stack->clear();
            push = push < 0 ? p : std::min(push, p);
            undo = undo < 0 ? u : std::min(undo, u);
            redo = redo < 0 ? r : std::min(redo, r);
        }
        std::printf("removal of 200 wells x 10 groups: push %.1f ms, undo %.1f ms, redo %.1f ms\n", push / 1e6,
                    undo / 1e6, redo / 1e6);
    }
    {
        auto fixture = buildProjectTreeFixture(false);
        PdmDataManager *dm = fixture->dm;
        const PdmSharedCurveGroup group =
            benchGroup(dm, fixture->w1, QStringLiteral("G20"), 1000.0, 0.1, QStringLiteral("m"), 20);
        DataActions actions(nullptr, nullptr, nullptr);
        actions.setProject(fixture->project.get());
        QList<PdmSharedBaseObject> curves;
        for (const PdmSharedCurve &curve : group->curveList())
            curves << curve;
        const qint64 grouping = benchBestOf(3, [&]() {
            actions.groupNumCurvesTriggered(benchData(curves), false);
            stack->undo();
        });
        std::printf("grouping 20 curves x %d samples (with its undo): %.1f ms\n", benchSamples, grouping / 1e6);
        stack->clear();
    }
    DataActionDialogs::setInstance(nullptr);
    PdmuUndoManager::instance()->clear();
    check.report();
    return check.exitCode();
}
