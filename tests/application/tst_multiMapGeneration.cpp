// "Gerar mapas" on a Multi-1D model: earlier maps replaced by new ones in the GIS data and the
// "MapId" column as one undo step, the summary of maps not generated, and a cancelled run that
// leaves neither files nor an undo step.

#include "bmiCommands.h"
#include "bmiMapCommands.h"
#include "bmiMapConfigRecord.h"
#include "bmiMapResultsFixture.h"
#include "bmiModel.h"
#include "bmiSession.h"
#include "dataActions.h"
#include "geoData.h"
#include "gisRefusedChild.h"
#include "gisProjectFixture.h"
#include "lithologyManager.h"
#include "mapGenerator.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmuGeoDataCommands.h"
#include "pdmfmFileManager.h"
#include "projectTreeFixture.h"
#include "projectTreeModel.h"
#include "treeOpsTestDialogs.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTest>

#include <ogr_spatialref.h>

namespace {

// Name of the environment variable that marks the child process. utm23s() and
// childGisRefusedLeavesAll both test whether it is set, so it decides how the fixture is built as
// well as which test runs.
const char kChild[] = "ZORNA_MULTI_MAP_GIS_REFUSED_CHILD";

// Projection text given to the project and to all the wells, so they agree on the coordinate
// system and their positions can be used as they are.
QString utm23s()
{
    // With GIS refused the stored text alone: nothing reads it there.
    if (!qEnvironmentVariableIsEmpty(kChild))
        return QStringLiteral("EPSG:31983");
    OGRSpatialReference srs;
    srs.importFromEPSG(31983);
    return spatialReferenceToWkt(srs);
}

// Answers every progress step, false from step cancelAt on (never when negative).
class GenerationDialogs : public TreeOpsTestDialogs
{
public:
    // Writes to its owner and not to itself: the generation destroys the progress object when it
    // ends, and the tests read the steps afterwards.
    class Progress : public DataActionProgress
    {
    public:
        explicit Progress(GenerationDialogs *owner) : m_owner(owner) {}
        bool step(int percent) override
        {
            // Recorded before the comparison, so the refused step counts too. With cancelAt 1 the
            // first step makes the size 1 and returns false; with 15 the steps 1 to 14 go on and
            // the 15th cancels.
            m_owner->percents << percent;
            return m_owner->cancelAt < 0 || int(m_owner->percents.size()) < m_owner->cancelAt;
        }

    private:
        GenerationDialogs *m_owner;
    };
    std::unique_ptr<DataActionProgress> progress(const QString &title, const QString &) override
    {
        progressTitles << title;
        return std::make_unique<Progress>(this);
    }

    int cancelAt = -1;
    // Grows over all generations of a test, so a test that sets cancelAt has to clear it first or
    // the earlier steps would count.
    QList<int> percents;
    QStringList progressTitles;
};

} // namespace

class TstMultiMapGeneration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void replacesEarlierMapsInOneStep();
    void summary_data();
    void summary();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();
    void mapsUnderTheModelInTheTree();
    // With GIS refused "Gerar mapas" tells it and leaves the earlier map, its files and the
    // configuration as they were, with no undo step.
    void gisRefusedLeavesAll();
    // Run by gisRefusedLeavesAll in a child process whose GDAL cannot load.
    void childGisRefusedLeavesAll();

private:
    // A temperature map at the base of the layer at 10 Myr over A, B and C.
    BmiMapConfigRecord record(const QString &name, const QString &layer = QStringLiteral("L1")) const;
    void store(const QList<BmiMapConfigRecord> &records);
    void generate();
    QList<int> mapIds() const;
    QStringList mapFiles() const;
    QStringList geoDataNames() const;

    GisProjectFixture m_f;
    std::unique_ptr<GenerationDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
    // Holds the session object of the multi-model whose id generate() passes to the action, for as
    // long as the test runs.
    PdmSharedBaseObject m_multi;
};

void TstMultiMapGeneration::init()
{
    PdmuUndoManager::instance()->clear();
    QString message;
    // The projection is set through the fixture's callback, while the project is being set up and
    // before any well or model is added.
    QVERIFY2(m_f.setUp(&message, [](PdmDataManager *, const PdmSharedProject &root) { root->setProjection(utm23s()); }),
             qPrintable(message));
    PdmDataManager *dm = m_f.project->dataManager();
    const PdmSharedProject root = m_f.root;
    // The wells form a triangle. Three points on one line would span no area for a map between
    // them.
    const double xy[][2] = {{500000, 7500000}, {503000, 7500500}, {501000, 7504000}};
    const QStringList names{"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P%1").arg(i + 1)));
        well->setProjection(utm23s());
        well->setPos(xy[i][0], xy[i][1]);
        root->addWell(PdmWellHandle(well));
        bmiAddTestModel(dm, m_f.project->lithologyManager(), root, names.at(i), well, true, i);
    }
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(root, dm, QStringLiteral("Norte"), message);
    QVERIFY2(!tables.isEmpty(), qPrintable(message));
    // The commands here are locals applied directly and never pushed, so the stack is still empty
    // when a test starts and its first generation is step 1.
    BmiCommandAddDelMultiModel add(false, dm, root, QStringLiteral("Norte"), tables);
    add.redo();
    BmiCommandSelectMultiModels select(root, QStringLiteral("Norte"), names);
    m_multi = dm->createShared<PdmBaseObject>(new BmiMulti1D::SessionModelGroups(
        root, QStringLiteral("Norte"), bmiMultiModelGroupMap(root, QStringLiteral("Norte"))));
    m_dialogs = std::make_unique<GenerationDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    // The actions are made without their window parts and get only the project, which is enough
    // for generating maps.
    m_actions->setProject(m_f.project.get());
}

void TstMultiMapGeneration::cleanup()
{
    // The undo commands may refer to objects of the project, so they go first. The actions and the
    // session object follow, and the fixture with the project itself is torn down last.
    PdmuUndoManager::instance()->clear();
    m_actions.reset();
    m_dialogs.reset();
    m_multi.reset();
    m_f.tearDown();
}

BmiMapConfigRecord TstMultiMapGeneration::record(const QString &name, const QString &layer) const
{
    const BmiMapConfigSet c = bmiTestTemperatureMap(m_f.root, name, layer, 10);
    return BmiMapConfigRecord(c, -1);
}

void TstMultiMapGeneration::store(const QList<BmiMapConfigRecord> &records)
{
    // Table 1 of the multi-model holds the configuration, and table 0, read by mapIds(), the ids
    // of the generated maps. The command replaces what was stored: T2 and T3 stored after T1 leave
    // only those two, and an empty list leaves none. It is not pushed, so storing adds no undo
    // step.
    const PdmSharedCurve column = bmiMultiModelGroup(m_f.root, QStringLiteral("Norte"), 1)->curve("MapConfig");
    BmiCommandSaveMapsConfiguration save(column, {}, records);
}

void TstMultiMapGeneration::generate()
{
    QtActionData data;
    // The same shape of data as the tree hands to the action: the item's type bits first, then the
    // id of the multi-model.
    data.parameters << QVariant(0x20) << QVariant::fromValue(m_multi->id());
    m_actions->generateMultiMapsTriggered(data, false);
}

QList<int> TstMultiMapGeneration::mapIds() const
{
    QList<int> ids;
    const auto column =
        bmiMultiModelGroup(m_f.root, QStringLiteral("Norte"), 0)->curve("MapId").objectCast<PdmNumericCurve>();
    // Loads the column before data() is read, so the ids are those now stored, also after an undo
    // or redo. They are kept as doubles and turned back into whole numbers here.
    column->loadData(nullptr);
    for (const double id : column->data())
        ids << int(id);
    return ids;
}

QStringList TstMultiMapGeneration::mapFiles() const
{
    // Sorted by name, so that two listings of the same folder compare equal.
    return QDir(m_f.mapFolder()).entryList(QDir::Files, QDir::Name);
}

QStringList TstMultiMapGeneration::geoDataNames() const
{
    QStringList names;
    GeoData *geo = m_f.project->geoData();
    for (int i = 0; i < geo->count(); ++i)
        names << geo->getNameAt(i);
    return names;
}

void TstMultiMapGeneration::replacesEarlierMapsInOneStep()
{
    store({record(QStringLiteral("T1"))});
    generate();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(geoDataNames(), QStringList{"T1"});
    GeoData *geo = m_f.project->geoData();
    // Kept to tell later that the second generation gives its maps new ids and that the undo
    // brings back the map with this very id.
    const int first = geo->getIdAt(0);
    QCOMPARE(mapIds(), QList<int>{first});
    QCOMPARE(mapFiles().size(), 1);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Geração de mapas do modelo Multi-1D"));

    // A second generation removes the first map and records the new one, in one more step.
    store({record(QStringLiteral("T2")), record(QStringLiteral("T3"))});
    generate();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(stack->count(), 2);
    QCOMPARE(geoDataNames(), (QStringList{"T2", "T3"}));
    // The ids are read in the order of the GIS data, and the "MapId" column must list them in that
    // same order.
    const QList<int> second{geo->getIdAt(0), geo->getIdAt(1)};
    QVERIFY(!second.contains(first));
    QCOMPARE(mapIds(), second);
    // The second round shows that a redo leaves the step fit to be undone again, with the same ids
    // each time.
    for (int round = 0; round < 2; ++round) {
        stack->undo();
        QCOMPARE(geoDataNames(), QStringList{"T1"});
        QCOMPARE(mapIds(), QList<int>{first});
        stack->redo();
        QCOMPARE(geoDataNames(), (QStringList{"T2", "T3"}));
        QCOMPARE(mapIds(), second);
    }
    // One undo for each generation: the first brings T1 back, the second leaves the state before
    // any map.
    stack->undo();
    stack->undo();
    QCOMPARE(geoDataNames(), QStringList());
    QCOMPARE(mapIds(), QList<int>());
}

void TstMultiMapGeneration::summary_data()
{
    // Each map: "ok", "bad" (not consistent: its layer is not in the results) or "fail" (its
    // file cannot be written: a name with a slash).
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("generated");
    QTest::addColumn<int>("steps");
    // The name carries the map's position in the list, as summary() builds it: the first failing
    // map in "three of five" stands at position 2, hence 'f/2'.
    const QString nameError = "O nome do mapa 'f/2' não pode conter \"/\", \"\\\", \":\" nem caracteres de controle.";
    QTest::newRow("all generated") << QStringList{"ok", "ok"} << false << QStringList() << QStringList{"m0", "m1"} << 1;
    QTest::newRow("one not consistent")
        << QStringList{"ok", "bad"} << false
        << QStringList{"Aviso...|1/2 mapa(s) não gerado(s) por falta de consistência.\nAbrir o diálogo de configuração "
                       "para ver os detalhes."}
        << QStringList{"m0"} << 1;
    // The maps become m0, m1, f/2, m3 and f/4. m1 is not consistent and f/2 and f/4 cannot be
    // written, which makes 3 of 5. The error quoted is that of f/2, the first one from writing,
    // though m1 comes before it. m0 and m3 are still made, in a single step.
    QTest::newRow("three of five")
        << QStringList{"ok", "bad", "fail", "ok", "fail"} << false
        << QStringList{"Aviso...|3/5 mapa(s) não gerado(s).\nPrimeiro erro reportado: " + nameError}
        << QStringList{"m0", "m3"} << 1;
    QTest::newRow("none generated, nothing earlier")
        << QStringList{"bad"} << false
        << QStringList{"Aviso...|1/1 mapa(s) não gerado(s) por falta de consistência.\nAbrir o diálogo de "
                       "configuração para ver os detalhes."}
        << QStringList() << 0;
    // Two steps: one for generating the earlier map and one for taking it away, since an empty
    // configuration still removes what was there. With nothing earlier, as in the next row, no
    // step is pushed.
    QTest::newRow("earlier maps, no configuration")
        << QStringList() << true << QStringList{"Aviso...|Nenhum mapa configurado"} << QStringList() << 2;
    QTest::newRow("nothing at all") << QStringList() << false << QStringList{"Aviso...|Nenhum mapa configurado"}
                                    << QStringList() << 0;
}

void TstMultiMapGeneration::summary()
{
    QFETCH(QStringList, maps);
    QFETCH(bool, earlier);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, generated);
    QFETCH(int, steps);
    if (earlier) {
        store({record(QStringLiteral("old"))});
        generate();
        QCOMPARE(geoDataNames(), QStringList{"old"});
    }
    QList<BmiMapConfigRecord> records;
    for (int i = 0; i < maps.size(); ++i) {
        const QString kind = maps.at(i);
        // The prefix and the layer carry the kind: "f/" puts a slash in the name, and "L9" is a
        // layer the results do not have.
        records << record((kind == "fail" ? "f/" : "m") + QString::number(i), kind == "bad" ? "L9" : "L1");
    }
    store(records);
    // Only the messages of the generation under test are compared, not those of the earlier one.
    m_dialogs->shown.clear();
    generate();
    QCOMPARE(m_dialogs->shown, shown);
    QCOMPARE(geoDataNames(), generated);
    QCOMPARE(int(mapIds().size()), int(generated.size()));
    // A removed map keeps its file for undo.
    QCOMPARE(int(mapFiles().size()), int(generated.size()) + (earlier ? 1 : 0));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), steps);
}

void TstMultiMapGeneration::cancelLeavesNothing_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<bool>("pastFirstMap");
    // The first step comes from the first map's generator; the step after a map comes once it is written.
    QTest::newRow("during the first map") << 1 << false;
    QTest::newRow("after some maps") << 15 << true;
}

void TstMultiMapGeneration::cancelLeavesNothing()
{
    QFETCH(int, cancelAt);
    QFETCH(bool, pastFirstMap);
    // An earlier map is needed: a generation also removes the old maps, so a cancelled one must
    // leave the map, its id, its file and its registration in place.
    store({record(QStringLiteral("old"))});
    generate();
    const int old = m_f.project->geoData()->getIdAt(0);
    const QStringList oldFiles = mapFiles();
    PdmfmFileManager *registry = m_f.project->fileManager();
    // The registry's tags may change when a removal is undone: its paths are compared.
    const auto registeredPaths = [registry]() {
        QStringList paths;
        for (const QString &tag : registry->files(PdmfmAppFolders::ProjectLocation, QStringList()))
            paths << QFileInfo(registry->filePath(tag)).fileName();
        paths.sort();
        return paths;
    };
    const QStringList registered = registeredPaths();
    store({record(QStringLiteral("n0")), record(QStringLiteral("n1")), record(QStringLiteral("n2"))});
    m_dialogs->percents.clear();
    m_dialogs->cancelAt = cancelAt;
    generate();
    // The list ends exactly at the refused step, which shows that the generation asked for no
    // further step after being cancelled.
    QCOMPARE(int(m_dialogs->percents.size()), cancelAt);
    // Three maps share the hundred percent, about 33 each, so a last value above 33 means that the
    // first map was already written when the cancel came. Its file must then have been removed
    // again, which the file comparison below checks.
    QCOMPARE(m_dialogs->percents.last() > 33, pastFirstMap);
    QCOMPARE(m_dialogs->progressTitles.last(), QStringLiteral("Gerar mapas"));
    // The one step is the generation of "old"; the cancelled run has pushed nothing.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QCOMPARE(geoDataNames(), QStringList{"old"});
    QCOMPARE(mapIds(), QList<int>{old});
    QCOMPARE(mapFiles(), oldFiles);
    QCOMPARE(registeredPaths(), registered);
    QCOMPARE(m_dialogs->shown, QStringList());
}

void TstMultiMapGeneration::mapsUnderTheModelInTheTree()
{
    // Made before the first generation, so the later changes reach it as updates to a tree already
    // built. The tester fails the test if the rows announced by the model do not match its
    // contents.
    ProjectTreeModel model(m_f.project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const auto children = [&model]() {
        // Looked up anew on each call, because a QModelIndex kept from before a change to the
        // model may no longer be valid.
        const QModelIndex norte = projectTreeFixturePath(&model, QStringLiteral("Modelos Multi-1D/Norte"));
        QStringList names;
        for (int row = 0; row < model.rowCount(norte); ++row)
            names << model.index(row, 0, norte).data().toString();
        return names;
    };
    QCOMPARE(children(), (QStringList{"A (P1)", "B (P2)", "C (P3)"}));
    store({record(QStringLiteral("T1")), record(QStringLiteral("T2"))});
    generate();
    QCOMPARE(children(), (QStringList{"A (P1)", "B (P2)", "C (P3)", "T1", "T2"}));
    // A map that leaves the GIS data leaves the model's children; undo brings it back.
    GeoData *geo = m_f.project->geoData();
    auto *removal = new PdmuUndoCommand(QStringLiteral("Remoção"));
    // The deletion is attached to the parent command, so pushing the parent carries it out, and
    // one undo takes it back.
    new PdmUndoDelGeoDataCommand(geo->getGroupRefAt(0), geo, m_f.project->fileManager(), removal);
    PdmuUndoManager::instance()->pushCommand(removal);
    QCOMPARE(children(), (QStringList{"A (P1)", "B (P2)", "C (P3)", "T2"}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(children(), (QStringList{"A (P1)", "B (P2)", "C (P3)", "T1", "T2"}));
    // The first undo took back the removal; this one takes back the generation, so both maps leave
    // the tree together.
    stack->undo();
    QCOMPARE(children(), (QStringList{"A (P1)", "B (P2)", "C (P3)"}));
    stack->redo();
    QCOMPARE(children(), (QStringList{"A (P1)", "B (P2)", "C (P3)", "T1", "T2"}));
}

void TstMultiMapGeneration::gisRefusedLeavesAll()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    // Whether GDAL can be loaded is settled for a whole process, so the refusal is tried in a
    // separate one. The child's log becomes the failure message here.
    const GisRefusedChild child = runGisRefusedChild(kChild, QStringLiteral("childGisRefusedLeavesAll"));
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TstMultiMapGeneration::childGisRefusedLeavesAll()
{
    // Skipped in an ordinary run, where GDAL can be loaded and the checks below would not hold.
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("run by gisRefusedLeavesAll");
    QVERIFY(!gisAvailable());
    // An earlier map as a generation left it, its file in the map folder.
    GeoData *geo = m_f.project->geoData();
    // The earlier map is put together by hand, file, GIS entry and id column, because no
    // generation can make one without GDAL.
    QVERIFY(QDir().mkpath(m_f.mapFolder()));
    QFile file(QDir(m_f.mapFolder()).filePath(QStringLiteral("old_1.zmap")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("!\n") == 2);
    file.close();
    QVERIFY(geo->addGeoData(1, QStringLiteral("old"), utm23s(), file.fileName(), {}, QString(), 0, QString(), QString()));
    BmiCommandSaveGeneratedMap saved(bmiMultiModelGroup(m_f.root, QStringLiteral("Norte"), 0)->curve("MapId"),
                                     geo->getIdAt(0));
    // The configuration as stored: a record told a read error is made without its checks, which need GDAL.
    store({BmiMapConfigRecord(bmiTestTemperatureMap(m_f.root, QStringLiteral("T1"), QStringLiteral("L1"), 10), -1,
                              QStringLiteral("-"))});
    // Taken after all the preparation, so any difference found later comes from the refused
    // generation.
    const QStringList before = pdmuSnapshot(m_f.project->dataManager(), m_f.root, false);
    const QList<int> ids = mapIds();
    // Confirms that the id of the hand-made map was stored. Otherwise the later comparison of ids
    // would be empty against empty.
    QCOMPARE(ids.size(), 1);
    generate();
    QCOMPARE(m_dialogs->shown.size(), 1);
    QVERIFY2(m_dialogs->shown.first().startsWith(QStringLiteral("Aviso|Erro no modelo Multi-1D 'Norte': As funções de GIS não estão disponíveis: ")),
             qPrintable(m_dialogs->shown.first()));
    // The preparation pushed nothing either, so the count shows that the refusal came before any
    // step was made.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(pdmuSnapshot(m_f.project->dataManager(), m_f.root, false), before);
    QCOMPARE(geoDataNames(), QStringList{"old"});
    QCOMPARE(mapIds(), ids);
    QCOMPARE(mapFiles(), QStringList{"old_1.zmap"});
}

QTEST_MAIN(TstMultiMapGeneration)
#include "tst_multiMapGeneration.moc"
