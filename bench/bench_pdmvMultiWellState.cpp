// Cost of writing the state of a large multi-well display: 20 wells of 10 curves × 20,000 samples
// (a depth track and one log track per curve in each well). Floors, same run: the same keys and
// values inserted into an empty QVariantMap, and the same with each key made anew. Targets: the
// state written in < 100 ms and within 3× the floor.
#include "benchCallgrind.h"
#include "benchPdmvWell.h"

#include "pdmProject.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVariantMap>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int benchMwsWells = 20;
const int benchMwsRounds = 20;

// The best of the rounds in nanoseconds; each round fills a new map, the last one is kept.
template <class Fill>
qint64 benchMwsBestOf(Fill fill, QVariantMap *last)
{
    qint64 best = -1;
    for (int round = 0; round < benchMwsRounds; ++round) {
        QVariantMap map;
        QElapsedTimer timer;
        timer.start();
        fill(&map);
        const qint64 ns = timer.nsecsElapsed();
        if (best < 0 || ns < best)
            best = ns;
        if (round == benchMwsRounds - 1)
            *last = map;
    }
    return best;
}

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
    // freeing of the previous state, on both sides.
    QVariantMap state;
    const qint64 written = benchMwsBestOf([&](QVariantMap *map) { display->saveState(*map, {}, -1); }, &state);
    // The floor: the same pairs, already made, inserted one by one.
    std::vector<std::pair<QString, QVariant>> pairs;
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        pairs.emplace_back(it.key(), it.value());
    QVariantMap copy;
    const qint64 floor = benchMwsBestOf(
        [&](QVariantMap *map) {
            for (const auto &pair : pairs)
                map->insert(pair.first, pair.second);
        },
        &copy);
    // A second floor makes each key anew, as any writer must: the map then holds its own key texts.
    QVariantMap fresh;
    const qint64 freshFloor = benchMwsBestOf(
        [&](QVariantMap *map) {
            for (const auto &pair : pairs)
                map->insert(QString(pair.first.constData(), pair.first.size()), pair.second);
        },
        &fresh);
    if (copy != state || fresh != state) {
        std::fprintf(stderr, "a floor's map differs from the state\n");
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
    return ms < 100.0 && ratio < 3.0 ? 0 : 2;
}
