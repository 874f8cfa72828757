// Speed of the marker and layer catalogue on 5,000 markers in 200 types over 500 wells
// (100,000 depth rows) and 2,000 layers: opening against a plain floor that reads the three
// groups' rows into a hash of markers (name, type, depths by well) and of layers (top and base
// marker); the overlap query of one well; 10^6 layer searches against std::upper_bound over the
// same tops with the running deepest base (whether a layer holds the depth); the removal of
// 1,000 markers and their re-creation with 5 live layer finders. The opened markers are compared
// with the floor's, the searches' hits with the floor's, the markers left and made with the
// counts (exit 1 on a difference). Under callgrind the opening and its floor also print their
// instructions, one round each.
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "markerCatalogueFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIdGenerator.h"
#include "pdmLayerFinder.h"
#include "pdmQuery.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The counts depend on each other: kBenchWells / kBenchWellsPerMarker = 25 must divide evenly, as
// benchFill uses it as the step between a well's markers. With these values each well gets 5000 /
// 25 = 200 markers, which makes the 500 * 200 = 100,000 depth rows.
const int kBenchMarkers = 5000;
const int kBenchTypes = 200;
const int kBenchWells = 500;
const int kBenchWellsPerMarker = 20;
const int kBenchLayers = 2000;

// Marker m has depths in the 20 wells of its residue m % 25; layer l runs from marker l to
// marker l + 50, so every well holds 80 layers that overlap their neighbours.
double benchMarkerDepth(int marker, int well)
{
    // Depth grows with the marker number, so a layer's top always lies above its base. In well 3,
    // layer 0 runs from marker 0 at 100.03 to marker 50 at 125.03, and the well's next layer, 25,
    // starts at 112.53, inside it.
    return 100.0 + 0.5 * marker + 0.01 * well;
}

// Callers use the result without a null test, so the name has to be that of a text curve of the
// group. The numeric column depthInWell is cast separately for that reason.
PdmSharedTextCurve benchText(const PdmSharedCurveGroup &group, const char *name)
{
    return pdmCast<PdmTextCurve>(group->curve(QString::fromLatin1(name)));
}

// The error text is dropped here, so a caller learns of a failure from the returned group alone.
// benchPlainOpen tests it; benchFill relies on the groups being there already.
PdmSharedCurveGroup benchGroup(const PdmSharedProject &project, PdmDataManager *dm, const char *name)
{
    QString error;
    return PdmQuery::findProjectCurveGroup(project, dm, QString::fromLatin1(name), &error);
}

// Writes the catalogue straight into the groups a fresh catalogue made.
void benchFill(MarkerTestProject &p, const QList<PdmSharedWell> &wells)
{
    // Needs the three groups to exist, so the marker manager's setupComponent has to run first.
    // The wells must come in the order of their numbers, since the position in the list enters the
    // depth formula.
    const PdmSharedCurveGroup data = benchGroup(p.project, &p.dm, "MarkerData");
    const PdmSharedCurveGroup depth = benchGroup(p.project, &p.dm, "MarkerDepth");
    const PdmSharedCurveGroup layers = benchGroup(p.project, &p.dm, "LayerData");
    const QString style = QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), "
                                         "SgFont:new('Helvetica', 12, black)) return style");
    QVector<QString> names, types, keys, styles, attributes, empty;
    for (int m = 0; m < kBenchMarkers; ++m) {
        names << QStringLiteral("Topo %1").arg(m);
        types << QStringLiteral("Tipo %1").arg(m % kBenchTypes);
        // Keys start at 1 while marker numbers start at 0: "Topo 0" has key "1". Depth rows, layer
        // tops and bases and the later removal list all use the same shift.
        keys << QString::number(m + 1);
        styles << style;
        attributes << QStringLiteral("_sys_age|:_sys_quality|:_sys_visname|");
        empty << QString();
    }
    // The group gets its rows before the columns are set, and each list holds exactly one entry
    // per row, so entry i of every column belongs to the same marker.
    data->appendRows(kBenchMarkers, -999.0, QString());
    benchText(data, "markerName")->setData(names);
    benchText(data, "markerType")->setData(types);
    benchText(data, "markerId")->setData(keys);
    benchText(data, "markerStyle")->setData(styles);
    benchText(data, "markerData")->setData(attributes);
    benchText(data, "markerDescription")->setData(empty);
    QVector<QString> depthKeys, depthWells;
    QVector<double> depthValues;
    for (int w = 0; w < kBenchWells; ++w) {
        // Twenty wells in a row share a residue. Well 45 gives 45 / 20 = 2, so it gets markers 2,
        // 27, 52 and so on up to 4977.
        const int residue = w / kBenchWellsPerMarker;
        for (int m = residue; m < kBenchMarkers; m += kBenchWells / kBenchWellsPerMarker) {
            depthKeys << QString::number(m + 1);
            depthWells << wells.at(w)->id().toString();
            depthValues << benchMarkerDepth(m, w);
        }
    }
    depth->appendRows(int(depthKeys.size()), -999.0, QString());
    benchText(depth, "depthMarkerId")->setData(depthKeys);
    benchText(depth, "depthWellId")->setData(depthWells);
    pdmCast<PdmNumericCurve>(depth->curve("depthInWell"))->setData(depthValues);
    QVector<QString> layerNames, layerTypes, layerKeys, layerStyles, layerAttributes, tops, bottoms, layerEmpty;
    for (int l = 0; l < kBenchLayers; ++l) {
        layerNames << QStringLiteral("Camada %1").arg(l);
        layerTypes << QStringLiteral("Unidade %1").arg(l % 10);
        layerKeys << QString::number(l + 1);
        layerStyles << defaultStyleText(l);
        layerAttributes << QStringLiteral("_sys_quality|:_sys_visname|");
        tops << QString::number(l + 1);
        // Key l + 51 is marker l + 50. Since 50 is a multiple of 25, top and base have the same
        // residue and so lie in the same 20 wells; with another distance, such as 30, no well
        // would hold both ends of a layer.
        bottoms << QString::number(l + 51);
        layerEmpty << QString();
    }
    layers->appendRows(kBenchLayers, -999.0, QString());
    benchText(layers, "layerName")->setData(layerNames);
    benchText(layers, "layerType")->setData(layerTypes);
    benchText(layers, "layerId")->setData(layerKeys);
    benchText(layers, "layerStyle")->setData(layerStyles);
    benchText(layers, "layerData")->setData(layerAttributes);
    benchText(layers, "layerDescription")->setData(layerEmpty);
    benchText(layers, "topMarkerId")->setData(tops);
    benchText(layers, "bottomMarkerId")->setData(bottoms);
    // The rows were written with keys counted here, not drawn from the generator, so its counters
    // are set to the highest marker and layer key in use.
    p.dm.idGenerator()->set("marker", kBenchMarkers);
    p.dm.idGenerator()->set("layer", kBenchLayers);
}

// Whole milliseconds, cut off and not rounded: 1,999,999 ns gives 1. The ratios are therefore
// taken from the nanoseconds, and the short overlap query is printed with decimals instead.
qint64 benchMs(qint64 ns)
{
    return ns / 1000000;
}

// The depths are keyed by the text of the well's id, the same key main looks up in the map an
// opened marker returns.
struct BenchPlainMarker
{
    QString name;
    QString type;
    QMap<QString, double> depths;
};

struct BenchPlainCatalogue
{
    QHash<QString, BenchPlainMarker> markers;
    QHash<QString, QPair<QString, QString>> layers;
};

// The floor of opening: the project loaded and the three groups' rows read into plain hashes.
BenchPlainCatalogue benchPlainOpen(const QString &file, QString *error)
{
    // Stays empty when a group is missing or fails to load. The comparison in main then fails,
    // because it also asks for the full marker count.
    BenchPlainCatalogue catalogue;
    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject project = db.loadDatabase(false, *error);
    const PdmSharedCurveGroup data = benchGroup(project, &dm, "MarkerData");
    const PdmSharedCurveGroup depth = benchGroup(project, &dm, "MarkerDepth");
    const PdmSharedCurveGroup layers = benchGroup(project, &dm, "LayerData");
    // The null tests come before the loads, so no load is called on a missing group. The columns
    // are read only after all three loads succeeded.
    if (!data || !depth || !layers || !data->loadData(error) || !depth->loadData(error) || !layers->loadData(error))
        return catalogue;
    const QVector<QString> keys = benchText(data, "markerId")->data();
    const QVector<QString> names = benchText(data, "markerName")->data();
    const QVector<QString> types = benchText(data, "markerType")->data();
    catalogue.markers.reserve(keys.size());
    // The columns run in parallel, with row i describing one marker throughout. A repeated key
    // would replace the earlier marker, and the hash would end up smaller than the row count.
    for (qsizetype i = 0; i < keys.size(); ++i)
        catalogue.markers.insert(keys.at(i), {names.at(i), types.at(i), {}});
    const QVector<QString> depthKeys = benchText(depth, "depthMarkerId")->data();
    const QVector<QString> wells = benchText(depth, "depthWellId")->data();
    const QVector<double> values = pdmCast<PdmNumericCurve>(depth->curve("depthInWell"))->data();
    for (qsizetype i = 0; i < depthKeys.size(); ++i) {
        // Looked up with find and not with the index operator, which would add a nameless marker
        // for a depth row whose key is unknown. Such a row is skipped.
        const auto it = catalogue.markers.find(depthKeys.at(i));
        if (it != catalogue.markers.end())
            it->depths.insert(wells.at(i), values.at(i));
    }
    const QVector<QString> layerKeys = benchText(layers, "layerId")->data();
    const QVector<QString> tops = benchText(layers, "topMarkerId")->data();
    const QVector<QString> bottoms = benchText(layers, "bottomMarkerId")->data();
    for (qsizetype i = 0; i < layerKeys.size(); ++i)
        catalogue.layers.insert(layerKeys.at(i), {tops.at(i), bottoms.at(i)});
    return catalogue;
}

} // namespace

// The order of the steps matters. The file is written first, then opened for timing, then opened
// once more and kept for the comparisons, the overlap query and the searches. The removal and
// re-creation come last because they change that catalogue.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }
    // Declared before every data manager and database that works on the file, so the directory is
    // removed after they are gone.
    QTemporaryDir dir;
    const QString file = dir.filePath("catalogue.zdb");
    {
        // The block ends the writing project, its data manager and its database before the first
        // timed opening, so the openings start from the saved file and share no objects with the
        // writer.
        MarkerTestProject p(false);
        QList<PdmSharedWell> wells;
        for (int w = 0; w < kBenchWells; ++w) {
            wells << markerTestWell(&p.dm, QStringLiteral("W-%1").arg(w), 1);
            p.project->addWell(PdmWellHandle(wells.last()));
        }
        // Setting up the manager creates the groups benchFill looks up. The manager is let go
        // before the rows are written, so none is alive while its groups are filled behind its
        // back.
        p.markers->setupComponent(p.project, &p.dm, nullptr, &error);
        p.markers.reset();
        benchFill(p, wells);
        PdmDbSQLite db(file, &p.dm);
        if (!pdmdbSaveNew(db, p.project, error)) {
            std::fprintf(stderr, "save: %s\n", qPrintable(error));
            return 1;
        }
    }

    // Comparisons passed to this check settle the final exit code. The time and ratio limits are
    // only printed and do not make the run fail.
    BenchOutputCheck check;
    // Floor: the project loaded and the rows read into plain hashes.
    // The floor and the opening in turn, round after round: both see the same load.
    BenchPlainCatalogue plain;
    BenchBestTimes floor;
    BenchBestTimes open;
    // Each side frees what it made inside its own round, as the opening's catalogue, project and
    // data manager end with its lambda (was: the floor freed the round before's hashes, so its first
    // round, the best of three, freed none).
    qsizetype plainMarkers = 0;
    const auto plainOpening = [&] {
        const BenchPlainCatalogue opened = benchPlainOpen(file, &error);
        plainMarkers = opened.markers.size();
    };
    const auto opening = [&] {
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(false, error);
        // Declared last in the lambda and so destroyed first, while the project and data manager
        // it was set up with still exist. Its destruction counts in the opening's time.
        PdmMarkerManager markers;
        if (!markers.setupComponent(project, &dm, nullptr, &error) || markers.keys().size() != kBenchMarkers)
            std::fprintf(stderr, "open: %s\n", qPrintable(error));
    };
    for (int round = 0; round < 3; ++round) {
        floor.take(plainOpening);
        open.take(opening);
    }
    // The floor's catalogue for the comparisons below, read once more outside the timing.
    plain = benchPlainOpen(file, &error);
    check.expect(plainMarkers == plain.markers.size(), "the timed floor's markers against the kept floor's");
    std::printf("open catalogue          %6lld ms  floor (rows into hashes) %6lld ms  ratio %.2f (limit 2; "
                "processor time %.2f)\n",
                benchMs(open.wallNs), benchMs(floor.wallNs), double(open.wallNs) / double(floor.wallNs),
                double(open.cpuNs) / double(floor.cpuNs));
    if (benchUnderCallgrind()) {
        const long long a = benchCallgrindCount("opening", opening);
        const long long b = benchCallgrindCount("opening floor", plainOpening);
        std::printf("opening instructions: %lld against the floor's %lld, ratio %.2f\n", a, b, double(a) / double(b));
    }

    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject project = db.loadDatabase(false, error);
    markerTestInstallEvaluator();
    PdmMarkerManager markers;
    markers.setupComponent(project, &dm, nullptr, &error);
    {
        const Unit m("m");
        const PdmDepthVisualizationMode sea(PdmDepthVisualizationMode::SeaLevel);
        // The second test keeps two equally empty catalogues from passing as equal.
        check.expect(markers.keys().size() == plain.markers.size() && plain.markers.size() == kBenchMarkers,
                     "the opened markers against the floor's");
        for (auto it = plain.markers.cbegin(); it != plain.markers.cend(); ++it) {
            const PdmSharedMarker marker = markers.marker(it.key());
            // The loop stops at the first difference, so one fault does not report up to 5,000
            // times.
            if (!check.expect(bool(marker), "an opened marker"))
                break;
            QString name = marker->name();
            benchTamper(name);
            const QMap<QString, double> depths = marker->depths(m, sea);
            bool same = depths.size() == it->depths.size();
            // Equal sizes plus every floor well found with its depth means both maps hold the same
            // wells. A missing well reads as -1e300, which can't come within 1e-9 of a stored
            // depth.
            for (auto d = it->depths.cbegin(); same && d != it->depths.cend(); ++d)
                same = std::fabs(depths.value(d.key(), -1e300) - d.value()) <= 1e-9;
            if (!check.expect(name == it->name && marker->types() == QStringList{it->type} && same,
                              "an opened marker's name, type and depths against the floor's"))
                break;
        }
    }
    PdmLayerManager *layers = markers.layerManager();
    // Any well would serve, as each holds 2000 / 25 = 80 layers.
    const PdmSharedWell well = project->wells().at(3).data();

    QList<QPair<double, double>> same;
    QList<QPair<double, double>> any;
    // Both lists are emptied in each of the five rounds, so the printed range count is that of a
    // single query.
    const qint64 overlap = benchBestOf(5, [&] {
        same.clear();
        any.clear();
        layers->overlapIntervals({}, well, same, any);
    });
    std::printf("overlap query, one well %9.2f ms  (%d ranges; limit 200 ms)\n", overlap / 1e6, int(any.size()));

    // Built before the search rounds, so its construction is not part of the layerAt time.
    PdmLayerFinder finder(QString(), well, layers);
    std::vector<double> tops;
    for (const PdmSharedLayer &layer : layers->layersInWell(well)) {
        double top = 0.0;
        double base = 0.0;
        layers->isDefinedInWell(layer, well, &top, &base);
        tops.push_back(top);
    }
    std::sort(tops.begin(), tops.end());
    const int queries = 1000000;
    std::vector<double> depths(queries);
    // The fixed seed gives the same million depths on every run.
    QRandomGenerator random(36);
    // Spans from 5 above the shallowest top to 15 below the deepest one. For the well written as
    // number 3, tops run from 100.03 to 1087.53 and depths from 95.03 to 1102.53, so the misses
    // are the depths above 100.03; the overlapping layers cover the rest.
    for (double &d : depths)
        d = tops.front() - 5.0 + random.generateDouble() * (tops.back() - tops.front() + 20.0);
    const Unit metres("m");
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel);
    // The deepest base of the layers whose top is at or above each top, in the tops' order.
    std::vector<std::pair<double, double>> intervals;
    for (const PdmSharedLayer &layer : layers->layersInWell(well)) {
        double top = 0.0;
        double base = 0.0;
        layers->isDefinedInWell(layer, well, &top, &base);
        intervals.emplace_back(top, base);
    }
    // Pairs sort by top first, so position k here has the same top as position k in tops. The
    // floor search relies on this when it uses an index from tops in deepest.
    std::sort(intervals.begin(), intervals.end());
    // A running maximum, because a long layer that starts higher may reach below the ones after
    // it. Bases 50, 30, 60 would give 50, 50, 60.
    std::vector<double> deepest;
    for (const auto &interval : intervals)
        deepest.push_back(std::max(deepest.empty() ? interval.second : deepest.back(), interval.second));
    std::vector<char> hit(depths.size()), plainHit(depths.size());
    qsizetype found = 0;
    qsizetype bounds = 0;
    BenchBestTimes search;
    BenchBestTimes bound;
    const auto searchRound = [&] {
        // Reset in every round, so the printed hits are those of one pass.
        found = 0;
        for (size_t i = 0; i < depths.size(); ++i) {
            hit[i] = finder.layerAt(depths[i], metres, seaLevel) ? 1 : 0;
            found += hit[i];
        }
    };
    const auto boundRound = [&] {
        bounds = 0;
        for (size_t i = 0; i < depths.size(); ++i) {
            // k counts the tops at or above the depth. Some layer holds the depth exactly when the
            // deepest base among those k reaches it, the base itself included. Depth 120 with tops
            // 100.03 and 112.53 gives k = 2 and base 137.53, a hit; depth 98 gives k = 0, a miss.
            const auto k = std::upper_bound(tops.cbegin(), tops.cend(), depths[i]) - tops.cbegin();
            plainHit[i] = k > 0 && depths[i] <= deepest[size_t(k - 1)] ? 1 : 0;
            bounds += plainHit[i];
        }
    };
    for (int round = 0; round < (benchUnderCallgrind() ? 1 : 5); ++round) {
        search.take(searchRound);
        bound.take(boundRound);
    }
    benchCallgrindRatio("10^6 layerAt against upper_bound", searchRound, boundRound);
    // Flips one flag when tampering is on, so the comparison below has to fail. This comes after
    // the last search round, which would otherwise overwrite the flip.
    if (!hit.empty())
        hit[0] = benchTampering() ? char(!hit[0]) : hit[0];
    check.expect(hit == plainHit, "the layer searches' hits against the floor's");
    std::printf("10^6 layerAt            %6lld ms  upper_bound %6lld ms  ratio %.2f (limit 3; %d intervals, %lld hits, %lld)\n",
                benchMs(search.wallNs), benchMs(bound.wallNs), double(search.wallNs) / double(bound.wallNs), int(tops.size()),
                (long long)found, (long long)bounds);

    std::vector<std::unique_ptr<PdmLayerFinder>> finders;
    std::vector<int> rebuilds(5, 0);
    for (int f = 0; f < 5; ++f) {
        // Wells 0, 20, 40, 60 and 80 have residues 0 to 4, so the five finders watch wells with no
        // marker in common, and each of these wells loses markers in the removal.
        finders.emplace_back(new PdmLayerFinder(QString(), project->wells().at(f * 20).data(), layers));
        // The lambda keeps a reference to the counters, so the vector has its full size from the
        // start and is not resized while finders are connected.
        QObject::connect(finders.back().get(), &PdmLayerFinder::finderUpdated, [&rebuilds, f] { ++rebuilds[f]; });
    }
    QStringList removed;
    QStringList names;
    QList<double> removedDepths;
    for (int m = 0; m < 1000; ++m) {
        removed << QString::number(m + 1);
        names << QStringLiteral("Topo %1").arg(m);
        // Each marker comes back with a single depth, in the first well, instead of its former 20.
        removedDepths << benchMarkerDepth(m, 0);
    }
    QElapsedTimer timer;
    timer.start();
    markers.removeMarkers(removed);
    // Read before the events are processed, so work the finders put off to the event loop is not
    // in the removal time.
    const qint64 removal = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    std::printf("removeMarkers of 1000   %6lld ms  (limit 500 ms; %d markers left)\n", benchMs(removal),
                int(markers.keys().size()));
    check.expect(markers.keys().size() == kBenchMarkers - 1000, "the markers left after the removal");
    // Rebuilds caused by the removal were delivered by processEvents just above. Clearing the
    // counters leaves only those the re-creation causes.
    std::fill(rebuilds.begin(), rebuilds.end(), 0);
    timer.restart();
    // The removed keys go in with the names and depths in the same order, so entry i of the three
    // lists describes one marker. All 1,000 go under one type, not their former ones.
    markers.createMarkers(names, project->wells().at(0).data(), removedDepths, metres,
                          PdmDepthVisualizationMode::SeaLevel, "Tipo 0", {}, &removed);
    const qint64 creation = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    // Counted after the events are processed, since a rebuild put off to the event loop would be
    // missed before that. The largest count matters: one finder rebuilding per marker would show
    // up even if the other four did not.
    const int most = *std::max_element(rebuilds.begin(), rebuilds.end());
    std::printf("createMarkers of 1000   %6lld ms  with 5 finders: at most %d rebuild(s) each (limit 1)\n",
                benchMs(creation), most);
    check.expect(markers.keys().size() == kBenchMarkers, "the markers after the re-creation");
    return check.exitCode();
}
