// Maps of a Multi-1D model over three models that really ran: the samples are the runs' cells
// interpolated by hand at the wells, and the map's identity in "MapId" follows the generation,
// the removal of the map from the GIS data, undo, and a save and reopen of the project.

#include "applicationBody.h"
#include "bmiCommands.h"
#include "bmiMapCommands.h"
#include "bmiMapConfigRecord.h"
#include "bmiMapResultsFixture.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "bmiSession.h"
#include "dataActions.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "mapGenerator.h"
#include "modalAnswerer.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "settingsSandbox.h"
#include "sqliteProjectDAO.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QTemporaryDir>
#include <QTest>

#include <ogr_spatialref.h>

#include <memory>

namespace {

const QStringList kModels{"A", "B", "C"};
// Wells in UTM zone 23S (SIRGAS 2000).
const double kWellXY[][2] = {{500000, 7500000}, {503000, 7500500}, {501000, 7504000}};
constexpr int kAge = 13;

QStringList &runWarnings()
{
    static QStringList warnings;
    return warnings;
}

Lithology runLithology(int id, const QString &name, double rho, double cond)
{
    Lithology l(id, -1, name, name.left(3), QString(), Qt::yellow);
    l.setPhysicalPropertyValue(0, 0.5);
    l.setPhysicalPropertyValue(1, 0.0005);
    l.setPhysicalPropertyValue(2, rho);
    l.setPhysicalPropertyValue(3, cond);
    l.setPhysicalPropertyValue(4, 800);
    l.setPhysicalPropertyValue(5, 1.0);
    return l;
}

// The temperature at the base of the layer at the age, read from the run's tables and
// interpolated linearly between the two ages around it.
double handTemperature(const PdmSharedProject &project, const QString &model, const QString &layer, double age)
{
    const PdmSharedCurveGroup geohistory = bmiModelGroup(project, model, BmiGeohistoryOutput);
    const PdmSharedCurveGroup layers = bmiModelGroup(project, model, BmiLayerOutput);
    geohistory->loadData(nullptr);
    layers->loadData(nullptr);
    const QVector<double> ages = geohistory->index().objectCast<PdmNumericIndex>()->data();
    const int row = int(layers->curve("Name").objectCast<PdmTextCurve>()->data().indexOf(layer));
    const auto temperature = geohistory->curve("Temperature").objectCast<PdmMultipleNumericCurve>();
    temperature->setCurrentDimension(row);
    const QVector<double> cells = temperature->data();
    temperature->setCurrentDimension(0);
    for (int k = 1; k < ages.size(); ++k) {
        const double lo = std::min(ages[k - 1], ages[k]), hi = std::max(ages[k - 1], ages[k]);
        if (age >= lo && age <= hi && lo < hi) {
            const double t = (age - ages[k - 1]) / (ages[k] - ages[k - 1]);
            return cells[k - 1] + t * (cells[k] - cells[k - 1]);
        }
    }
    return qQNaN();
}

} // namespace

class TstMultiMapRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void runGenerateRemoveUndoReopen_data();
    void runGenerateRemoveUndoReopen();

private:
    void buildModels(Project *project);
    QList<int> mapIds(Project *project) const;

    TestSettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstMultiMapRuns::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY(m_sandbox.holdsStore());
    pdmLuaSetWarningSink(
        [](const QString &title, const QString &text, const QString &) { runWarnings() << title + '|' + text; });
}

void TstMultiMapRuns::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_dir.reset();
}

void TstMultiMapRuns::buildModels(Project *project)
{
    PdmDataManager *dm = project->dataManager();
    const PdmSharedProject root = project->pdmProject();
    LithologyManager *catalogue = project->lithologyManager();
    QString error;
    catalogue->addLithology(runLithology(3, "Arenito", 2650, 3.0), true);
    catalogue->addLithology(runLithology(7, "Folhelho", 2700, 1.5), true);
    QVERIFY2(catalogue->saveTable(QStringLiteral("LithologyTable"), error), qPrintable(error));
    OGRSpatialReference utm;
    utm.importFromEPSG(31983);
    for (int i = 0; i < 3; ++i) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P%1").arg(i + 1)));
        well->setProjection(spatialReferenceToWkt(utm));
        well->setPos(kWellXY[i][0], kWellXY[i][1]);
        root->addWell(PdmWellHandle(well));
        const QString &name = kModels.at(i);
        const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(root, dm, catalogue, name, error);
        QVERIFY2(!tables.isEmpty(), qPrintable(error));
        PdmuUndoManager::instance()->pushCommand(new BmiCommandAddDelModel(false, dm, catalogue, root, name, tables));
        bmiSetModelWell(root, name, well);
        // The models differ in thickness and heat flow, so that the map has something to show.
        const double base = 1200.0 + 150.0 * i;
        bmiFillModelTable(bmiModelGroup(root, name, BmiStratigraphy), {0.0, 1000.0, base},
                  {{"Deposition Age Begin", {20, 50, -99999}}, {"Deposition Age End", {0, 20, -99999}},
                   {"Lithology", {3, 7, -99999}}, {"Eroded Thickness", {0, 0, -99999}},
                   {"Erosion Age Begin", {0, 0, -99999}}, {"Erosion Age End", {0, 0, -99999}}},
                  {{"Name", {"Upper", "Lower", ""}}, {"Style", {"s", "s", ""}}, {"Element", {"Selo", "Selo", ""}}});
        bmiFillModelTable(bmiModelGroup(root, name, BmiPaleoBathymetry), {0.0}, {{"PWD", {0}}}, {});
        bmiFillModelTable(bmiModelGroup(root, name, BmiSurfaceTemperature), {0.0}, {{"SWIT", {20}}}, {});
        bmiFillModelTable(bmiModelGroup(root, name, BmiHeatFlow), {0.0}, {{"HF", {60.0 + 10.0 * i}}}, {});
        bmiFillModelTable(bmiModelGroup(root, name, BmiSeaLevel), {0.0}, {{"SLV", {0}}}, {});
        QVERIFY2(runBasinModel(root, dm, catalogue, name, nullptr), qPrintable(runWarnings().join('\n')));
        QVERIFY(bmiModelSimulated(root, name));
    }
    const QList<PdmSharedCurveGroup> multi = bmiCreateMultiModelTables(root, dm, QStringLiteral("Norte"), error);
    QVERIFY2(!multi.isEmpty(), qPrintable(error));
    PdmuUndoManager::instance()->pushCommand(new BmiCommandAddDelMultiModel(false, dm, root, "Norte", multi));
    PdmuUndoManager::instance()->pushCommand(new BmiCommandSelectMultiModels(root, "Norte", kModels));
}

QList<int> TstMultiMapRuns::mapIds(Project *project) const
{
    QList<int> ids;
    const auto column = bmiMultiModelGroup(project->pdmProject(), QStringLiteral("Norte"), 0)
                            ->curve("MapId")
                            .objectCast<PdmNumericCurve>();
    column->loadData(nullptr);
    for (const double id : column->data())
        ids << int(id);
    return ids;
}

void TstMultiMapRuns::runGenerateRemoveUndoReopen_data()
{
    QTest::addColumn<int>("epsg");
    QTest::newRow("UTM project") << 31983;
    QTest::newRow("geographic project") << 4326;
}

void TstMultiMapRuns::runGenerateRemoveUndoReopen()
{
    QFETCH(int, epsg);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    PdmfmAppFolders folders(m_dir->filePath(QStringLiteral("app")));
    ApplicationBody::registerFileKinds(&folders);
    ProjectManager manager(&folders);
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    const QString file = m_dir->filePath(QStringLiteral("Bacia.zrn"));
    QString message;
    QVERIFY2(manager.newProject(file, {{"dbType", "SQLite"}, {"dbDir", "./Bacia"}, {"dbFileName", "./Bacia/Bacia.zdb"}},
                                message),
             qPrintable(message));
    Project *project = manager.project();
    const OGRSpatialReference reference = spatialReferenceFromEpsg(epsg);
    project->pdmProject()->setProjection(spatialReferenceToWkt(reference));
    buildModels(project);
    if (QTest::currentTestFailed())
        return;

    // Samples: the runs' cells at the base of "Lower" at 13 Myr, at the wells in the project's system.
    const PdmSharedProject root = project->pdmProject();
    const BmiMapConfigSet config = bmiTestTemperatureMap(root, QStringLiteral("TLower"), QStringLiteral("Lower"), kAge);
    QString error;
    QVERIFY2(config.validate(&error) && config.checkData(&error), qPrintable(error));
    const QList<MapSamplePoint> samples = config.collectSamples();
    QCOMPARE(samples.size(), 3);
    OGRSpatialReference utm;
    utm.importFromEPSG(31983);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference target(reference);
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toProject(OGRCreateCoordinateTransformation(&utm, &target));
    QVERIFY(toProject);
    QList<double> values;
    for (int i = 0; i < 3; ++i) {
        double x = kWellXY[i][0], y = kWellXY[i][1];
        QVERIFY(toProject->Transform(1, &x, &y));
        const double expected = handTemperature(root, kModels.at(i), QStringLiteral("Lower"), kAge);
        // The age falls between two of the run's ages: the sample is an interpolation.
        const PdmSharedCurveGroup geohistory = bmiModelGroup(root, kModels.at(i), BmiGeohistoryOutput);
        QVERIFY(!geohistory->index().objectCast<PdmNumericIndex>()->data().contains(double(kAge)));
        QVERIFY(!qIsNaN(expected));
        QVERIFY2(qAbs(samples[i].value - expected) < 1e-9,
                 qPrintable(QString("%1: %2 != %3").arg(kModels.at(i)).arg(samples[i].value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
        QVERIFY2(qAbs(samples[i].x - x) < 1e-9 * std::max(1.0, qAbs(x)), qPrintable(QString::number(samples[i].x, 'g', 17)));
        QVERIFY2(qAbs(samples[i].y - y) < 1e-9 * std::max(1.0, qAbs(y)), qPrintable(QString::number(samples[i].y, 'g', 17)));
        values << expected;
    }
    if (epsg == 4326)
        QVERIFY(qAbs(samples[0].x + 45.0) < 0.1); // x is the longitude: the zone's central meridian
    // The models differ: a map of one value would hide a wrong pairing of models and wells.
    QVERIFY(values[0] != values[1] && values[1] != values[2]);

    // Generation through the tree's action records the map.
    const PdmSharedCurve mapConfig = bmiMultiModelGroup(root, QStringLiteral("Norte"), 1)->curve("MapConfig");
    PdmuUndoManager::instance()->pushCommand(
        new BmiCommandSaveMapsConfiguration(mapConfig, {}, {BmiMapConfigRecord(config, -1)}));
    TreeOpsTestDialogs dialogs;
    {
        DataActions actions(nullptr, nullptr, nullptr);
        actions.setProject(project);
        const PdmSharedBaseObject multi = project->dataManager()->createShared<PdmBaseObject>(
            new BmiMulti1D::SessionModelGroups(root, "Norte", bmiMultiModelGroupMap(root, "Norte")));
        QtActionData data;
        data.parameters << QVariant(0x20) << QVariant::fromValue(multi->id());
        actions.generateMultiMapsTriggered(data, false);
    }
    QCOMPARE(dialogs.shown, QStringList());
    GeoData *geo = project->geoData();
    QCOMPARE(geo->count(), 1);
    const int id = geo->getIdAt(0);
    QCOMPARE(mapIds(project), QList<int>{id});

    // The map leaves the GIS data: its identity becomes -1; undo brings both back.
    auto *removal = new PdmuUndoCommand(QStringLiteral("Remoção"));
    new PdmUndoDelGeoDataCommand(geo->getGroupRefAt(0), geo, project->fileManager(), removal);
    PdmuUndoManager::instance()->pushCommand(removal);
    QCOMPARE(geo->count(), 0);
    QCOMPARE(mapIds(project), QList<int>{-1});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(geo->count(), 1);
    QCOMPARE(geo->getIdAt(0), id);
    QCOMPARE(mapIds(project), QList<int>{id});

    // Saved and opened again: the map, its identity, its configuration and the samples are kept.
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    manager.closeProject(true);
    QVERIFY2(manager.openProject(file, message), qPrintable(message));
    project = manager.project();
    QCOMPARE(project->geoData()->count(), 1);
    QCOMPARE(project->geoData()->getIdAt(0), id);
    QCOMPARE(project->geoData()->getNameAt(0), QStringLiteral("TLower"));
    QCOMPARE(mapIds(project), QList<int>{id});
    const QList<BmiMapConfigRecord> stored = bmiMapConfigRecords(project->pdmProject(), QStringLiteral("Norte"));
    QCOMPARE(stored.size(), 1);
    QVERIFY2(stored.first().valid, qPrintable(stored.first().message));
    const QList<MapSamplePoint> reopened = stored.first().config.collectSamples();
    QCOMPARE(reopened.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(qAbs(reopened[i].value - values[i]) < 1e-9);
    // And the identity still follows the GIS data in the reopened project.
    auto *again = new PdmuUndoCommand(QStringLiteral("Remoção"));
    new PdmUndoDelGeoDataCommand(project->geoData()->getGroupRefAt(0), project->geoData(), project->fileManager(), again);
    PdmuUndoManager::instance()->pushCommand(again);
    QCOMPARE(mapIds(project), QList<int>{-1});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(mapIds(project), QList<int>{id});
    manager.closeProject(true);
    for (const ModalAnswerer::Seen &seen : boxes.seen())
        QFAIL(qPrintable(seen.title + QLatin1Char('\n') + seen.text));
}

QTEST_MAIN(TstMultiMapRuns)
#include "tst_multiMapRuns.moc"
