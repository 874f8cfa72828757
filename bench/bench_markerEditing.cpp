// Marker and layer editing on a catalogue of 5,000 markers in 200 types with depths in 500 wells:
// "Gerar camadas" on one type in one well with the type tree of the layers and 5 layer finders
// listening (each rebuilt at most once); the depth order of a type of 300 markers over 500 wells
// beside a plain topological sort of the same 500 sequences (same run); the type tree of the
// 5,000 markers built. The order graph's ranks and computeOrder's are checked against every
// succession the plain sort kept, and both place the same markers (exit 1 on a difference).
#include "benchOutputB.h"
#include "benchTiming.h"
#include "markerCatalogueFixture.h"

#include "pdmLayerFinder.h"
#include "pdmMarkerDepthOrderCalculator.h"
#include "pdmMarkerTreeModel.h"
#include "pdmOrderGraph.h"
#include "pdmuLayerGeneration.h"
#include "pdmuUndoManager.h"

#include <QApplication>
#include <QHash>
#include <QSet>

#include <cstdio>
#include <memory>
#include <queue>
#include <vector>

namespace {

// Kahn's sort over the successions of the sequences, roots and successors taken in name order:
// each name's rank, and the successions kept.
int benchTopologicalSort(const QList<QStringList> &sequences, QHash<QString, int> *ranks = nullptr,
                         QHash<QString, QSet<QString>> *kept = nullptr)
{
    QHash<QString, QSet<QString>> next;
    QHash<QString, int> incoming;
    for (const QStringList &sequence : sequences) {
        for (int i = 0; i < sequence.size(); ++i) {
            incoming.insert(sequence.at(i), incoming.value(sequence.at(i), 0));
            if (i == 0)
                continue;
            // A succession against one already known is left out, as the order graph does.
            if (next.value(sequence.at(i)).contains(sequence.at(i - 1)))
                continue;
            if (!next[sequence.at(i - 1)].contains(sequence.at(i))) {
                next[sequence.at(i - 1)].insert(sequence.at(i));
                ++incoming[sequence.at(i)];
            }
        }
    }
    std::priority_queue<QString, std::vector<QString>, std::greater<QString>> ready;
    for (auto it = incoming.constBegin(); it != incoming.constEnd(); ++it) {
        if (it.value() == 0)
            ready.push(it.key());
    }
    int placed = 0;
    while (!ready.empty()) {
        const QString name = ready.top();
        ready.pop();
        if (ranks)
            ranks->insert(name, placed);
        ++placed;
        for (const QString &successor : next.value(name)) {
            if (--incoming[successor] == 0)
                ready.push(successor);
        }
    }
    if (kept)
        *kept = next;
    return placed;
}

double benchMs(qint64 ns)
{
    return double(ns) / 1e6;
}

// True when the ranks hold every name of the floor's and put each kept succession in order.
bool benchRespects(const QMap<QString, int> &ranks, const QHash<QString, int> &plainRanks,
                   const QHash<QString, QSet<QString>> &kept)
{
    if (ranks.size() != plainRanks.size())
        return false;
    for (auto it = plainRanks.cbegin(); it != plainRanks.cend(); ++it)
        if (!ranks.contains(it.key()))
            return false;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        for (const QString &successor : it.value())
            if (!(ranks.value(it.key()) < ranks.value(successor)))
                return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    const int types = 200;
    const int perType = 25;
    const int wells = 500;
    const int orderMarkers = 300;
    MarkerTestProject p;
    QList<PdmSharedWell> wellList;
    for (int w = 0; w < wells; ++w) {
        const PdmSharedWell well = markerTestWell(&p.dm, QStringLiteral("B-%1").arg(w, 3, 10, QLatin1Char('0')), 1);
        p.project->addWell(PdmWellHandle(well));
        wellList << well;
    }
    const Unit metres(QStringLiteral("m"));
    QElapsedTimer timer;
    timer.start();
    p.markers->beginObjectsEdition();
    // Every type's markers in the first well (the generation's well).
    for (int t = 0; t < types; ++t) {
        QStringList names, keys;
        QList<double> depths;
        for (int m = 0; m < perType; ++m) {
            names << QStringLiteral("Topo %1-%2").arg(t).arg(m);
            depths << 1000.0 + 10.0 * m;
            keys << QString();
        }
        p.markers->createMarkers(names, wellList.first(), depths, metres, 4, QStringLiteral("Tipo %1").arg(t), {},
                                 &keys);
    }
    // The order type: marker m in a window of 30 wells from well (m * 5) % 500, so each well holds
    // about 18 of the 300 in succession; neighbours swapped in one well of ten.
    QStringList orderKeys;
    {
        QStringList names;
        QList<double> depths;
        for (int m = 0; m < orderMarkers; ++m) {
            names << QStringLiteral("Ordem %1").arg(m, 3, 10, QLatin1Char('0'));
            depths << 2000.0 + m;
            orderKeys << QString();
        }
        p.markers->createMarkers(names, wellList.first(), depths, metres, 4, QStringLiteral("Ordem"), {}, &orderKeys);
        for (int m = 0; m < orderMarkers; ++m) {
            for (int i = 0; i < 30; ++i) {
                const int w = (m * 5 + i) % wells;
                if (w == 0)
                    continue;
                const bool swap = w % 10 == 0 && m % 7 == 0;
                p.markers->setWellDepth(orderKeys.at(m), wellList.at(w), 2000.0 + m + (swap ? 1.5 : 0.0), metres, 4);
            }
        }
    }
    p.markers->endObjectsEdition();
    std::printf("catalogue: %d markers, %d wells, made in %lld ms\n", types * perType + orderMarkers, wells,
                static_cast<long long>(timer.elapsed()));

    // The type tree of all markers.
    const qint64 build = benchBestOf(3, [&]() { PdmMarkerTreeModel model(p.markers.get(), true); });
    std::printf("type tree of %d markers built: %.1f ms (limit 100 ms)\n", types * perType + orderMarkers,
                benchMs(build));

    // computeOrder of the order type beside a topological sort of the same sequences.
    PdmMarkerDepthOrderCalculator calculator(p.project, p.markers.get());
    QMap<QString, QSet<QString>> conflicts;
    int ordered = 0;
    QMap<QString, int> computed;
    const qint64 order = benchBestOf(3, [&]() {
        computed = calculator.computeOrder("Ordem", &conflicts);
        ordered = int(computed.size());
    });
    QList<QStringList> sequences;
    for (const PdmSharedWell &well : std::as_const(wellList))
        sequences << p.markers->objectKeys({QStringLiteral("Ordem")}, well);
    const qint64 keysOnly = benchBestOf(3, [&]() {
        for (const PdmSharedWell &well : std::as_const(wellList))
            p.markers->objectKeys({QStringLiteral("Ordem")}, well);
    });
    int sorted = 0;
    const qint64 topo = benchBestOf(3, [&]() { sorted = benchTopologicalSort(sequences); });
    // The order graph alone over the same sequences, against the plain sort.
    QMap<QString, int> graphRanks;
    const qint64 graphOnly = benchBestOf(3, [&]() {
        PdmOrderGraph graph;
        QMap<QString, QSet<QString>> found;
        for (const QStringList &sequence : std::as_const(sequences)) {
            if (!sequence.isEmpty())
                graph.addSequence(sequence, found);
        }
        graphRanks = graph.order();
    });
    BenchOutputCheck check;
    QHash<QString, int> plainRanks;
    QHash<QString, QSet<QString>> kept;
    benchTopologicalSort(sequences, &plainRanks, &kept);
    if (!graphRanks.isEmpty() && benchTampering())
        graphRanks.remove(graphRanks.firstKey());
    check.expect(benchRespects(graphRanks, plainRanks, kept), "the order graph's ranks against the plain sort's");
    check.expect(sorted == orderMarkers, "the plain sort places every marker");
    std::printf("order graph alone over the %d sequences: %.1f ms; topological sort %.1f ms; ratio %.2f (limit 3)\n",
                int(sequences.size()), benchMs(graphOnly), benchMs(topo),
                double(graphOnly) / double(qMax<qint64>(topo, 1)));
    std::printf("computeOrder, %d markers over %d wells: %.1f ms (%d ranked, %d with conflicts); "
                "the sequences read alone %.1f ms; topological sort of them %.1f ms (%d placed); "
                "ratio to sequences + sort %.2f\n",
                orderMarkers, wells, benchMs(order), ordered, int(conflicts.size()), benchMs(keysOnly), benchMs(topo),
                sorted, double(order) / double(qMax<qint64>(keysOnly + topo, 1)));
    QMap<QString, int> byName;
    for (auto it = computed.cbegin(); it != computed.cend(); ++it)
        byName.insert(it.key(), it.value());
    check.expect(benchRespects(byName, plainRanks, kept), "computeOrder's ranks against the plain sort's");

    // "Gerar camadas" on one type in the first well, listeners attached.
    PdmMarkerTreeModel layerTree(p.layers(), true);
    int treeInsertions = 0;
    QObject::connect(&layerTree, &QAbstractItemModel::rowsInserted, [&treeInsertions]() { ++treeInsertions; });
    std::vector<std::unique_ptr<PdmLayerFinder>> finders;
    std::vector<int> rebuilds(5, 0);
    for (int f = 0; f < 5; ++f) {
        finders.emplace_back(new PdmLayerFinder(QString(), wellList.at(f * 25), p.layers()));
        QObject::connect(finders.back().get(), &PdmLayerFinder::finderUpdated, [&rebuilds, f] { ++rebuilds[f]; });
    }
    timer.start();
    const bool made = PdmuLayerGeneration::createLayersFromMarkers(p.layers(), QStringLiteral("Tipo 0"), wellList.first());
    const qint64 generation = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    int most = 0;
    for (int count : rebuilds)
        most = std::max(most, count);
    std::printf("Gerar camadas (%d layers): %.1f ms (limit 200 ms), pushed %s; layer tree rows inserted %d; "
                "finders rebuilt at most %d time(s) each (limit 1)\n",
                int(p.layers()->keys().size()), benchMs(generation), made ? "yes" : "no", treeInsertions, most);
    timer.start();
    PdmuUndoManager::instance()->undoStack()->undo();
    std::printf("its undo: %.1f ms, layers left %d\n", benchMs(timer.nsecsElapsed()), int(p.layers()->keys().size()));
    PdmuUndoManager::destroyInstance();
    return check.exitCode();
}
