// Cost of writing the state of a large multi-well display: 20 wells of 10 curves × 20,000 samples
// (a depth track and one log track per curve in each well). Floors, same run, in turn with the
// state round after round: the same keys and values inserted into an empty QVariantMap, and the
// same with each key made anew. Targets: the state written in < 100 ms and within 3× the floor.
#include "benchCallgrind.h"
#include "benchPdmvWell.h"
#include "benchTiming.h"

#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"

#include <QApplication>
#include <QVariantMap>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int benchMwsWells = 20;
const int benchMwsRounds = 20;

// The best wall and processor times of the rounds in nanoseconds; each round fills a new map, the
// last one is kept.
struct BenchMwsBest
{
    qint64 best = -1;
    qint64 bestCpu = -1;
    QVariantMap last;
    template <class Fill>
    void take(Fill fill, bool keep)
    {
        QVariantMap map;
        qint64 wall = 0, cpu = 0;
        benchTimeRound([&] { fill(&map); }, &wall, &cpu);
        if (best < 0 || wall < best)
            best = wall;
        if (bestCpu < 0 || cpu < bestCpu)
            bestCpu = cpu;
        if (keep)
            last = map;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    QList<PdmSharedWell> list;
    QList<PdmSharedCurve> curves;
    const PdmSharedProject root(new PdmProject(PdmId()));
    PdmvTstPanelOptions panel;
    panel.wells = benchMwsWells;
    panel.top = 0.0;
    panel.topStep = 5.0;
    panel.well.rows = 20000;
    panel.well.step = 0.15;
    panel.well.scripted = false;
    std::vector<PdmvTstWell> wells = pdmvTstMakePanel(panel);
    PdmDataManager *dm = wells.front().dm.get();
    for (PdmvTstWell &w : wells) {
        curves << w.gr << w.rhob << w.nphi << w.res;
        for (int c = 4; c < 10; ++c) {
            curves << pdmvTstAddNumeric(&w, QStringLiteral("K%1").arg(c), QStringLiteral("ohm.m"), QString(),
                                        [c](double d) { return 1.0 + std::cos(d / c); });
            dm->addObjectToMap(curves.last());
        }
        list << w.well;
        root->addWell(PdmWellHandle(w.well));
    }
    PdmvCanvas canvas;
    canvas.resize(1920, 1080);
    PdmvGraphic host(&canvas);
    QString error;
    const QSharedPointer<PdmvMultiWellDisplay> display =
        host.createMultiWellDisplay(list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root, dm,
                                    nullptr, QString(), nullptr, nullptr, &error);
    if (!display || display->numWells() != benchMwsWells || display->numTracks(0) < 10) {
        std::fprintf(stderr, "the display did not show %d wells of ten curves: %s\n", benchMwsWells,
                     qPrintable(error));
        return 1;
    }
    // Each round fills an empty map, dropped after its timing: the writing is measured, not the
    // freeing of the previous state, on both sides. The pairs of the floors come from one state
    // written first; then the state and the floors in turn, round after round, so that a loaded
    // moment weighs on all three.
    QVariantMap first;
    display->saveState(first, {}, -1);
    // The floor: the same pairs, already made, inserted one by one.
    std::vector<std::pair<QString, QVariant>> pairs;
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        pairs.emplace_back(it.key(), it.value());
    const auto writeState = [&](QVariantMap *map) { display->saveState(*map, {}, -1); };
    const auto insertPairs = [&](QVariantMap *map) {
        for (const auto &pair : pairs)
            map->insert(pair.first, pair.second);
    };
    // A second floor makes each key anew, as any writer must: the map then holds its own key texts.
    const auto insertFresh = [&](QVariantMap *map) {
        for (const auto &pair : pairs)
            map->insert(QString(pair.first.constData(), pair.first.size()), pair.second);
    };
    BenchMwsBest stateTimes, floorTimes, freshTimes;
    for (int round = 0; round < benchMwsRounds; ++round) {
        const bool last = round == benchMwsRounds - 1;
        stateTimes.take(writeState, last);
        floorTimes.take(insertPairs, last);
        freshTimes.take(insertFresh, last);
    }
    const QVariantMap &state = stateTimes.last;
    const QVariantMap &copy = floorTimes.last;
    const QVariantMap &fresh = freshTimes.last;
    const qint64 written = stateTimes.best;
    const qint64 floor = floorTimes.best;
    const qint64 freshFloor = freshTimes.best;
    if (state != first || copy != state || fresh != state) {
        std::fprintf(stderr, "a floor's map, or a second state, differs from the first state\n");
        return 1;
    }
    // Under callgrind: the instructions of one state written into an empty map and of the
    // floor's inserts of the same pairs.
    benchCallgrindRatio(
        "the state written",
        [&] {
            QVariantMap map;
            display->saveState(map, {}, -1);
        },
        [&] {
            QVariantMap map;
            for (const auto &pair : pairs)
                map.insert(pair.first, pair.second);
        });
    const double ms = double(written) / 1e6;
    const double ratio = double(written) / double(qMax<qint64>(1, floor));
    const double freshRatio = double(written) / double(qMax<qint64>(1, freshFloor));
    std::printf("state of 20 wells x 10 curves x 20,000 samples: %d keys written in %.2f ms (target < 100 ms: %s)\n",
                int(state.size()), ms, ms < 100.0 ? "holds" : "FAILS");
    std::printf("floor, the same keys and values inserted into a QVariantMap: %.2f ms; ratio %.2f (target < 3x: %s)\n",
                double(floor) / 1e6, ratio, ratio < 3.0 ? "holds" : "FAILS");
    std::printf("floor, each key made anew and inserted with its value: %.2f ms; ratio %.2f (target < 3x: %s)\n",
                double(freshFloor) / 1e6, freshRatio, freshRatio < 3.0 ? "holds" : "FAILS");
    // Processor time beside the wall clock: a loaded machine takes the core away in some rounds.
    std::printf("processor time, best of the rounds: state %.2f ms, floors %.2f / %.2f ms; ratios %.2f / %.2f\n",
                double(stateTimes.bestCpu) / 1e6, double(floorTimes.bestCpu) / 1e6, double(freshTimes.bestCpu) / 1e6,
                double(stateTimes.bestCpu) / double(qMax<qint64>(1, floorTimes.bestCpu)),
                double(stateTimes.bestCpu) / double(qMax<qint64>(1, freshTimes.bestCpu)));
    return ms < 100.0 && ratio < 3.0 ? 0 : 2;
}
