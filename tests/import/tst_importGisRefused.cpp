// The well-log imports with GIS refused (a GDAL that cannot be loaded, in a process of its own):
// a well whose header gives a datum and coordinates is imported whole, its curves and attributes
// in one undoable step, without the projected position, and the import's report says why.
#include "importTestFixture.h"
#include "dlisFile.h"
#include "dlisImportFixtures.h"
#include "dlisImportRunner.h"
#include "geoData.h"
#include "gisRefusedChild.h"
#include "importUtils.h"
#include "lasFile.h"
#include "lasImportRunner.h"
#include "lisFile.h"
#include "lisImportRunner.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Name of the environment variable handed to runGisRefusedChild. Empty or unset means the parent
// process: there initTestCase and cleanupTestCase return at once and childImportsWhole skips
// itself.
const char kChild[] = "ZORNA_IMPORT_GIS_REFUSED_CHILD";

} // namespace

// One executable plays two parts. In the parent, importsWhole starts a child for the current row;
// in the child, childImportsWhole does the import and the checks against the model built by
// initTestCase.
class TestImportGisRefused : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importsWhole_data();
    void importsWhole();
    // Run by importsWhole in a child process whose GDAL cannot load.
    void childImportsWhole_data();
    void childImportsWhole();
    void cleanupTestCase();

private:
    // Fills the table of both importsWhole and childImportsWhole, so that a row tag sent by the
    // parent names the same row in the child.
    void roads();
    // A project well with the datum and coordinates in its global attributes.
    PdmSharedWell placedWell(const QString &name);
    // Holds the well logs written by the test; like the model below, it stays null in the parent.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before m_project: members are destroyed in reverse order, so the project reference
    // goes before its manager.
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
};

void TestImportGisRefused::initTestCase()
{
    // The parent touches no model, it just starts children, so there is nothing to set up.
    if (qEnvironmentVariableIsEmpty(kChild))
        return;
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
    QVERIFY2(importTestNewModel(m_dm, m_project, &message), qPrintable(message));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestImportGisRefused::cleanupTestCase()
{
    // Same condition as in initTestCase: what was not opened is not closed.
    if (qEnvironmentVariableIsEmpty(kChild))
        return;
    // The model is closed while the library is still initialised; PdmClose comes last.
    importTestCloseModel(m_dm, m_project);
    PdmClose();
}

// The imports that reach GDAL for a well's position: LAS, LIS and DLIS through their runners
// (the AGP import's road is its dialog's, in its own tests), new wells and project wells.
void TestImportGisRefused::roads()
{
    // The road picks the branch in childImportsWhole: a name starting with "las" takes the LAS
    // one, "lis" its own, and whatever is left falls to DLIS. A new road needs a branch there too.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("well");
    QTest::newRow("LAS, new well") << "las" << QStringLiteral("POÇO-7");
    QTest::newRow("LAS taking the values, new well") << "lasTaking" << QStringLiteral("POÇO-7");
    QTest::newRow("LAS, UTM coordinates") << "lasUtm" << QStringLiteral("Poço UTM");
    QTest::newRow("LIS, project well") << "lis" << QStringLiteral("Poço LIS");
    QTest::newRow("DLIS, project well") << "dlis" << QStringLiteral("Poço DLIS");
}

void TestImportGisRefused::importsWhole_data()
{
    roads();
}

void TestImportGisRefused::importsWhole()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    // The tag of the current row goes along, so the child repeats that row. The row's values are
    // not fetched here.
    const GisRefusedChild child = runGisRefusedChild(kChild, QStringLiteral("childImportsWhole"),
                                                     QString::fromUtf8(QTest::currentDataTag()));
    // The child's log is the failure text; without it the parent would say nothing of which check
    // failed over there.
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TestImportGisRefused::childImportsWhole_data()
{
    roads();
}

// Makes the well and its global attribute group under one parent command, pushes it, then fills
// the group directly. Gives a null well when there is no group, which the caller checks.
PdmSharedWell TestImportGisRefused::placedWell(const QString &name)
{
    auto *parent = new PdmuUndoCommand(QStringLiteral("x"));
    QSet<QString> names;
    const PdmSharedWell well =
        ImportUtils::findOrCreateWell(QStringLiteral("/d/a.las"), 1, name, m_dm.get(), m_project, &names, parent);
    bool created = false;
    const PdmSharedAttributeGroup group = ImportUtils::wellGlobalAttrGroup(well, &created, m_dm.get(), parent);
    PdmuUndoManager::instance()->pushCommand(parent);
    if (!group)
        return PdmSharedWell();
    // The first pair spells out its type because the element type of the list is deduced from it;
    // the bare braces after it could not supply one.
    for (const auto &[key, value] : {std::pair<QString, QVariant>{QStringLiteral("GDAT"), QStringLiteral("WGS84")},
                                     {QStringLiteral("LATI"), -22.5},
                                     {QStringLiteral("LONG"), -40.25}})
        group->addAttribute(m_dm->createShared(new PdmAttribute(key, value, Unit())));
    return well;
}

void TestImportGisRefused::childImportsWhole()
{
    // Without this the slot would run in the parent, where m_dm and m_dir are null.
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("run by importsWhole");
    QFETCH(QString, road);
    QFETCH(QString, well);
    // The premise of the test: with GDAL loaded, the checks below would say nothing about a
    // refusal.
    QVERIFY(!gisAvailable());
    // The datum catalogue is GDAL's: it stays empty, nothing is thrown.
    ImportUtils::loadDatumTable();
    QVERIFY(ImportUtils::datumTable().isEmpty());
    PdmSharedWell target;
    // The LIS and DLIS rows get their datum and coordinates from a well already in the project;
    // the LAS rows take them from the file's header.
    if (road == QLatin1String("lis") || road == QLatin1String("dlis")) {
        target = placedWell(well);
        QVERIFY(target);
    }
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Index and snapshot are taken after placedWell has pushed its own command, so they describe
    // the state just before the import. With an index of 1 here, the import must be command(1) and
    // leave the index at 2.
    const int index = stack->index();
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project, false);
    QStringList report;
    PdmuUndoCommand *macro = nullptr;
    // Lives outside the branch, so the LAS file outlasts the push and the undo; the LIS and DLIS
    // files are gone once their branches end.
    std::vector<std::unique_ptr<LasFile>> las;
    if (road.startsWith(QLatin1String("las"))) {
        QString file = QStringLiteral(ZORNA_TEST_DATA "/import/las20datum.las");
        if (road == QLatin1String("lasUtm")) {
            QFile source(file);
            QVERIFY(source.open(QIODevice::ReadOnly));
            QByteArray text = source.readAll();
            // The searched text must match the fixture to the last space: replace() leaves the
            // bytes as they are when it finds nothing, and the row would then import latitude and
            // longitude again.
            text.replace(" LATI.          -22.5                    : LATITUDE\n",
                         " HZCS.          UTM                      : SYSTEM\n UTM .          24 : ZONE\n");
            text.replace(" LONG.          -40.25                   : LONGITUDE\n",
                         " X   .M         500000.0 : EASTING\n Y   .M         7500000.0 : NORTHING\n");
            file = importTestWriteFile(*m_dir, QStringLiteral("utm.las"), text);
        }
        las.push_back(std::make_unique<LasFile>(file));
        LasFile &read = *las.back();
        QVERIFY(read.readFile());
        read.parse(true, false, m_dm->semanticManager());
        read.readData();
        read.buildCurves();
        const QList<const LasFile *> files{&read};
        LasImportRunner runner(m_dm.get(), m_project, nullptr);
        const QMap<QString, QString> wells{{read.path(), well}};
        // Both calls hand back a command that is not yet on the stack; it is pushed further down,
        // in common with the other formats.
        macro = road == QLatin1String("lasTaking")
                    ? runner.runTakingValues({&read}, wells, LasImportRunner::defaultSelection(files), ImportOptions())
                    : runner.run(files, wells, LasImportRunner::defaultSelection(files), ImportOptions());
        report = runner.unplacedWells();
    } else if (road == QLatin1String("lis")) {
        const QString path = m_dir->filePath(QStringLiteral("poço.lis"));
        wlfix::writeFile(QFile::encodeName(path).toStdString(), wlfix::lis::sampleFile("MAIN", 5));
        LisFile file(path, false, m_dm->semanticManager());
        QVERIFY(file.isValid());
        LisImportRunner runner(m_dm.get(), m_project, nullptr, QStringLiteral(ZORNA_CONFIG_DIR));
        macro = runner.run({&file}, {{file.path(), well}}, ImportOptions());
        report = runner.unplacedWells();
    } else {
        const QString path = m_dir->filePath(QStringLiteral("poço.dlis"));
        wlfix::writeFile(QFile::encodeName(path).toStdString(), wlfix::dlis::sampleFile(10));
        DlisFile file(QStringLiteral(ZORNA_CONFIG_DIR), path, DlisLibrary::real());
        QVERIFY(file.createHandle(DlisFile::Progress()));
        file.readStructure(true, true, m_dm->semanticManager());
        file.loadAllAttributes();
        // This runner takes no map of files to wells, so the target's name is set on the file's
        // first well before the run.
        file.wells().front().setUserWellName(well);
        DlisImportRunner runner(m_dm.get(), m_project, nullptr);
        macro = runner.run({&file}, ImportOptions());
        // The reason is picked out of the log here. Two matching lines would make the report's
        // size 2 and fail the check for a single entry.
        for (const DlisImportRunner::LogLine &line : runner.log())
            if (line.text.contains(QStringLiteral("As funções de GIS")))
                report << line.text;
    }
    QVERIFY(macro);
    PdmuUndoManager::instance()->pushCommand(macro);
    QCOMPARE(stack->index(), index + 1);
    QCOMPARE(stack->command(index), static_cast<const QUndoCommand *>(macro));
    // The well is whole: its curves and attributes, without the position.
    QString error;
    const PdmSharedWell imported = m_project->wellByName(well, &error);
    QVERIFY2(imported, qPrintable(error));
    QVERIFY(!imported->curveGroups().isEmpty());
    const PdmSharedCurveGroup group = imported->curveGroups().first().data();
    QVERIFY(group && group->loadData(&error));
    QVERIFY(group->curves().size() >= 1);
    // The position stays at its empty values, while the datum attribute checked below is there:
    // the refusal costs the projection, not the attributes.
    QVERIFY(imported->projection().isEmpty());
    QCOMPARE(imported->x(), 0.0);
    QCOMPARE(imported->y(), 0.0);
    const PdmSharedAttributeGroup global = imported->globalAttributeGroup().data();
    QVERIFY(global && global->attribute(QStringLiteral("GDAT")));
    // The report says which well and why.
    QCOMPARE(report.size(), 1);
    QVERIFY2(report.first().contains(well), qPrintable(report.first()));
    QVERIFY2(report.first().contains(QStringLiteral("As funções de GIS não estão disponíveis: ")),
             qPrintable(report.first()));
    // One step, undone whole.
    stack->undo();
    // For LIS and DLIS the earlier snapshot already holds the placed well, so undoing must leave
    // that well as it was.
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), before);
}

QTEST_MAIN(TestImportGisRefused)
#include "tst_importGisRefused.moc"
