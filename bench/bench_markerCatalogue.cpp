// Speed of the marker and layer catalogue on 5,000 markers in 200 types over 500 wells
// (100,000 depth rows) and 2,000 layers: opening against reading the three groups' rows alone,
// the overlap query of one well, 10^6 layer searches against std::upper_bound over the same
// tops, the removal of 1,000 markers and their re-creation with 5 live layer finders.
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
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kBenchMarkers = 5000;
const int kBenchTypes = 200;
const int kBenchWells = 500;
const int kBenchWellsPerMarker = 20;
const int kBenchLayers = 2000;

// Marker m has depths in the 20 wells of its residue m % 25; layer l runs from marker l to
// marker l + 50, so every well holds 80 layers that overlap their neighbours.
double benchMarkerDepth(int marker, int well)
{
    return 100.0 + 0.5 * marker + 0.01 * well;
}

PdmSharedTextCurve benchText(const PdmSharedCurveGroup &group, const char *name)
{
    return pdmCast<PdmTextCurve>(group->curve(QString::fromLatin1(name)));
}

PdmSharedCurveGroup benchGroup(const PdmSharedProject &project, PdmDataManager *dm, const char *name)
{
    QString error;
    return PdmQuery::findProjectCurveGroup(project, dm, QString::fromLatin1(name), &error);
}

// Writes the catalogue straight into the groups a fresh catalogue made.
void benchFill(MarkerTestProject &p, const QList<PdmSharedWell> &wells)
{
    const PdmSharedCurveGroup data = benchGroup(p.project, &p.dm, "MarkerData");
    const PdmSharedCurveGroup depth = benchGroup(p.project, &p.dm, "MarkerDepth");
    const PdmSharedCurveGroup layers = benchGroup(p.project, &p.dm, "LayerData");
    const QString style = QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(white), "
                                         "SgFont:new('Helvetica', 12, black)) return style");
    QVector<QString> names, types, keys, styles, attributes, empty;
    for (int m = 0; m < kBenchMarkers; ++m) {
        names << QStringLiteral("Topo %1").arg(m);
        types << QStringLiteral("Tipo %1").arg(m % kBenchTypes);
        keys << QString::number(m + 1);
        styles << style;
        attributes << QStringLiteral("_sys_age|:_sys_quality|:_sys_visname|");
        empty << QString();
    }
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
    p.dm.idGenerator()->set("marker", kBenchMarkers);
    p.dm.idGenerator()->set("layer", kBenchLayers);
}

qint64 benchMs(qint64 ns)
{
    return ns / 1000000;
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
    QTemporaryDir dir;
    const QString file = dir.filePath("catalogue.zdb");
    {
        MarkerTestProject p(false);
        QList<PdmSharedWell> wells;
        for (int w = 0; w < kBenchWells; ++w) {
            wells << markerTestWell(&p.dm, QStringLiteral("W-%1").arg(w), 1);
            p.project->addWell(PdmWellHandle(wells.last()));
        }
        p.markers->setupComponent(p.project, &p.dm, nullptr, &error);
        p.markers.reset();
        benchFill(p, wells);
        PdmDbSQLite db(file, &p.dm);
        if (!pdmdbSaveNew(db, p.project, error)) {
            std::fprintf(stderr, "save: %s\n", qPrintable(error));
            return 1;
        }
    }

    // Floor: the project loaded and every cell of the three groups read once.
    const qint64 floor = benchBestOf(3, [&] {
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(false, error);
        qsizetype cells = 0;
        for (const char *name : {"MarkerData", "MarkerDepth", "LayerData"}) {
            const PdmSharedCurveGroup group = benchGroup(project, &dm, name);
            group->loadData(&error);
            for (const PdmSharedCurve &curve : group->curveList()) {
                if (const PdmSharedTextCurve text = pdmCast<PdmTextCurve>(curve))
                    for (const QString &cell : text->data())
                        cells += cell.size();
                else if (const PdmSharedNumericCurve numeric = pdmCast<PdmNumericCurve>(curve))
                    cells += numeric->data().size();
            }
        }
        if (cells == 0)
            std::fprintf(stderr, "no cells\n");
    });
    const qint64 open = benchBestOf(3, [&] {
        PdmDataManager dm;
        PdmDbSQLite db(file, &dm);
        const PdmSharedProject project = db.loadDatabase(false, error);
        PdmMarkerManager markers;
        if (!markers.setupComponent(project, &dm, nullptr, &error) || markers.keys().size() != kBenchMarkers)
            std::fprintf(stderr, "open: %s\n", qPrintable(error));
    });
    std::printf("open catalogue          %6lld ms  floor (rows read) %6lld ms  ratio %.2f (limit 2)\n",
                benchMs(open), benchMs(floor), double(open) / double(floor));

    PdmDataManager dm;
    PdmDbSQLite db(file, &dm);
    const PdmSharedProject project = db.loadDatabase(false, error);
    markerTestInstallEvaluator();
    PdmMarkerManager markers;
    markers.setupComponent(project, &dm, nullptr, &error);
    PdmLayerManager *layers = markers.layerManager();
    const PdmSharedWell well = project->wells().at(3).data();

    QList<QPair<double, double>> same;
    QList<QPair<double, double>> any;
    const qint64 overlap = benchBestOf(5, [&] {
        same.clear();
        any.clear();
        layers->overlapIntervals({}, well, same, any);
    });
    std::printf("overlap query, one well %9.2f ms  (%d ranges; limit 200 ms)\n", overlap / 1e6, int(any.size()));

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
    QRandomGenerator random(36);
    for (double &d : depths)
        d = tops.front() - 5.0 + random.generateDouble() * (tops.back() - tops.front() + 20.0);
    const Unit metres("m");
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel);
    qsizetype found = 0;
    const qint64 search = benchBestOf(5, [&] {
        for (double d : depths)
            found += finder.layerAt(d, metres, seaLevel) ? 1 : 0;
    });
    qsizetype bounds = 0;
    const qint64 bound = benchBestOf(5, [&] {
        for (double d : depths)
            bounds += std::upper_bound(tops.cbegin(), tops.cend(), d) - tops.cbegin();
    });
    std::printf("10^6 layerAt            %6lld ms  upper_bound %6lld ms  ratio %.2f (limit 3; %d intervals, %lld hits, %lld)\n",
                benchMs(search), benchMs(bound), double(search) / double(bound), int(tops.size()),
                (long long)found, (long long)bounds);

    std::vector<std::unique_ptr<PdmLayerFinder>> finders;
    std::vector<int> rebuilds(5, 0);
    for (int f = 0; f < 5; ++f) {
        finders.emplace_back(new PdmLayerFinder(QString(), project->wells().at(f * 20).data(), layers));
        QObject::connect(finders.back().get(), &PdmLayerFinder::finderUpdated, [&rebuilds, f] { ++rebuilds[f]; });
    }
    QStringList removed;
    QStringList names;
    QList<double> removedDepths;
    for (int m = 0; m < 1000; ++m) {
        removed << QString::number(m + 1);
        names << QStringLiteral("Topo %1").arg(m);
        removedDepths << benchMarkerDepth(m, 0);
    }
    QElapsedTimer timer;
    timer.start();
    markers.removeMarkers(removed);
    const qint64 removal = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    std::printf("removeMarkers of 1000   %6lld ms  (limit 500 ms; %d markers left)\n", benchMs(removal),
                int(markers.keys().size()));
    std::fill(rebuilds.begin(), rebuilds.end(), 0);
    timer.restart();
    markers.createMarkers(names, project->wells().at(0).data(), removedDepths, metres,
                          PdmDepthVisualizationMode::SeaLevel, "Tipo 0", {}, &removed);
    const qint64 creation = timer.nsecsElapsed();
    QCoreApplication::processEvents();
    const int most = *std::max_element(rebuilds.begin(), rebuilds.end());
    std::printf("createMarkers of 1000   %6lld ms  with 5 finders: at most %d rebuild(s) each (limit 1)\n",
                benchMs(creation), most);
    return 0;
}
