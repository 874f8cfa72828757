// Drives "Criar Mapa" as a user would: Análise > "Criar Mapa...", the marker "Topo" on the first
// page, all wells, the name "Topo" on the last page, Ok; then the project tree with the new map
// and after an undo. Screens go to <out>/wizard_page<N>.png, <out>/tree_map.png and
// <out>/tree_undo.png; the map is also written as <out>/topo.tif (colours of the gradient).
#include "geoDataCoordEditorWidget.h"
#include "mainDlg.h"
#include "mapCreationDlg.h"
#include "mapCreationPages.h"
#include "mapDataTypes.h"
#include "mapGenerator.h"
#include "markerMapConfigSet.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmSemanticManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeDock.h"
#include "shotProgram.h"
#include "unit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <clocale>
#include <cstdio>
#include <functional>

namespace {

// The project tree folded to its GIS data, which it opens.
void showGisData(MainDlg &window)
{
    QTreeView *tree = window.projectTreeDock()->findChild<QTreeView *>();
    if (!tree)
        return;
    tree->collapseAll();
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole,
                                                       QStringLiteral("Dados Geográficos"), 1,
                                                       Qt::MatchRecursive | Qt::MatchStartsWith);
    if (found.isEmpty())
        return;
    tree->expandRecursively(found.first());
    tree->scrollTo(found.first(), QAbstractItemView::PositionAtTop);
}

void grab(const QString &path)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("saved %s\n", qPrintable(path));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    QString out = QDir::currentPath();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--out"))
            out = args.at(i + 1);
    }
    QDir().mkpath(out);
    QTemporaryDir dir;
    ShotProgram program;
    if (!program.start())
        return 1;
    MainDlg window(program.manager.get(), &program.folders, QString(), true, false, false);
    window.setGeometry(0, 0, 1100, 760);
    window.show();
    Project *project = program.newProject(window, dir.filePath(QStringLiteral("Campo.zrn")));
    if (!project)
        return 1;
    const QString utm = GeoDataCoordEditorWidget::wktOfEpsg(31983);
    project->pdmProject()->setProjection(utm);
    PdmDataManager *dm = project->dataManager();
    PdmMarkerManager *markers = project->markerManager();
    bool created = false;
    const PdmSharedMarker topo = markers->createMarker("Topo", "Estratigrafia", {}, QString(), &created, true);
    for (int i = 0; i < 25; ++i) {
        const double x = 480000 + 1700.0 * (i % 5) + 310.0 * ((i * 7) % 3);
        const double y = 7450000 + 2100.0 * (i / 5) + 270.0 * ((i * 5) % 4);
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P-%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
        well->setProjection(utm);
        well->setPos(x, y);
        project->pdmProject()->addWell(PdmWellHandle(well));
        markers->setWellDepth(topo->key(), well, 0.002 * x + 0.001 * y, Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode::SeaLevel);
    }
    // A layer "Arenito" from Topo to a marker 40 m below, and in every well a lithology curve on
    // intervals, for the lithology-percentage path.
    const PdmSharedMarker base = markers->createMarker("Base", "Estratigrafia", {}, QString(), &created, true);
    const PdmSharedLayer layer =
        markers->layerManager()->createLayer("Arenito", "Estratigrafia", QString(), {}, QString(), &created, true);
    markers->layerManager()->setTopMarker(layer->key(), topo->key());
    markers->layerManager()->setBottomMarker(layer->key(), base->key());
    const PdmSharedSemantic code =
        dm->semanticManager() ? dm->semanticManager()->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic();
    for (const PdmWellHandle &handle : project->pdmProject()->wells()) {
        const PdmSharedWell well = handle.data();
        markers->setWellDepth(base->key(), well, 0.002 * well->x() + 0.001 * well->y() + 40, Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode::SeaLevel);
        const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("Litologia")));
        auto *intervals = new PdmIntervalIndex(QStringLiteral("INT"), dm);
        intervals->setUnit(Unit(QStringLiteral("m")));
        const PdmSharedIndex index = dm->createShared<PdmIndex>(intervals);
        index->loadData();
        group->setIndex(index, group);
        auto *raw = new PdmNumericCurve(QStringLiteral("LITO"), dm);
        raw->setSemantic(code);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData();
        group->addCurve(curve, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    }
    if (QTreeView *tree = window.projectTreeDock()->findChild<QTreeView *>())
        tree->expandAll();

    // The steps run inside the wizard's own event loop, one every 700 ms.
    QList<std::function<void()>> steps;
    auto wizard = []() { return qobject_cast<MapCreationDlg *>(QApplication::activeModalWidget()); };
    steps << [&]() { grab(QDir(out).filePath("wizard_page0.png")); };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->nextButton()->click();
    };
    steps << [&]() { grab(QDir(out).filePath("wizard_page1.png")); };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->nextButton()->click();
    };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->propertiesPage()->nameLed()->setText(QStringLiteral("Topo"));
        grab(QDir(out).filePath("wizard_page4.png"));
    };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->okButton()->click();
    };
    steps << [&]() { showGisData(window); };
    steps << [&]() { grab(QDir(out).filePath("tree_map.png")); };
    steps << [&]() {
        // Edit > Undo, the action behind Ctrl+Z.
        PdmuUndoManager::instance()->undoStack()->undo();
        showGisData(window);
    };
    steps << [&]() { grab(QDir(out).filePath("tree_undo.png")); };
    // Again for "Camada: Porcentagem de litologia": the layer and the lithology curves' page.
    // From a timer of its own: the steps' timer does not fire while one of its steps runs a
    // modal loop.
    steps << [&]() { QTimer::singleShot(0, [&]() { window.form().analysisCreateMapAct->trigger(); }); };
    steps << [&]() {
        if (MapCreationDlg *w = wizard()) {
            QComboBox *types = w->dataPage()->_mapDataTypeCmb;
            types->setCurrentIndex(types->findData(MapDataLithologyPercentage));
        }
    };
    steps << [&]() { grab(QDir(out).filePath("wizard_page0_lithology.png")); };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->nextButton()->click();
    };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->nextButton()->click();
    };
    steps << [&]() { grab(QDir(out).filePath("wizard_page2.png")); };
    steps << [&]() {
        if (MapCreationDlg *w = wizard())
            w->reject();
    };
    steps << [&]() { app.exit(0); };
    int next = 0;
    QTimer timer;
    timer.setInterval(700);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        if (next < steps.size())
            steps[next++]();
    });
    timer.start();
    QTimer::singleShot(100, [&]() { window.form().analysisCreateMapAct->trigger(); });
    const int status = app.exec();

    // The 25 wells as a coloured GeoTIFF through the generator, with the wizard's defaults.
    MarkerMapConfigSet set(utm, project->lithologyManager());
    set.data().name = QStringLiteral("Topo");
    set.data().dataType = MapDataMarkerDepth;
    set.data().outputFormat = MapFormatGTiff;
    set.data().boundingBoxKind = 1;
    set.data().margin = 5;
    set.data().rows = set.data().columns = 30;
    set.data().initMode = 3;
    for (const PdmWellHandle &handle : project->pdmProject()->wells())
        set.wells.append(handle.data());
    set.verticalLocation = MapLocationMarker;
    set.referenceKind = MarkerMapConfigSet::MarkerReference;
    set.reference = topo;
    MapGenerator generator(set);
    const QString tif = QDir(out).filePath(QStringLiteral("topo.tif"));
    const QString error = generator.generate(tif, set.data(), utm);
    std::printf("%s: %s\n", qPrintable(tif), error.isEmpty() ? "written" : qPrintable(error));
    return status;
}
