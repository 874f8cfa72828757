// The program's GIS work with GIS refused (a GDAL that cannot be loaded, in a process of its own):
// each road that reaches GDAL either asks first and goes on, or meets the refusal, thrown to the
// program's event guard, before it changes anything: the project's model and its undo stack are
// as they were.
#include "createWellDlg.h"
#include "displayGeoInterface.h"
#include "pdmvInit.h"
#include "sglInit.h"
#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "gisRefusedChild.h"
#include "geoDataPropertiesDlg.h"
#include "gisProjectFixture.h"
#include "lazyLibrary.h"
#include "mapCreationDlg.h"
#include "mapCreationPages.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "projectPropertiesDlg.h"
#include "sectionWidget.h"
#include "wellPropertiesDlg.h"
#include "wellPropertiesWidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const char kChild[] = "ZORNA_GIS_REFUSED_CALLERS_CHILD";
// Stored text only: nothing reads it without GDAL.
const char kUtm23s[] = "EPSG:31983";

} // namespace

class TestGisRefusedCallers : public QObject
{
    Q_OBJECT

private slots:
    void modelKept_data();
    void modelKept();
    // Run by modelKept in a child process whose GDAL cannot load.
    void childModelKept_data();
    void childModelKept();
    // The properties dialogs open with GIS refused: their coordinate part tells the refusal and
    // keeps the projection, the rest is edited and saved as one undo step.
    void propertiesEdited_data();
    void propertiesEdited();
    void childPropertiesEdited_data();
    void childPropertiesEdited();

private:
    void roads();
    void dialogs();
    // Runs the child function with this row in a process whose GDAL cannot load.
    void runChild(const QString &function);
};

namespace {

// A project with a projection, one well and one map, all in UTM 23S, and an empty undo stack:
// the well, null with the message when it cannot be made.
PdmSharedWell setUpProject(GisProjectFixture &f, QString *message)
{
    PdmuUndoManager::instance()->clear();
    const bool made = f.setUp(message, [](PdmDataManager *dm, const PdmSharedProject &root) {
        root->setProjection(QLatin1String(kUtm23s));
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("Poço 1")));
        well->setProjection(QLatin1String(kUtm23s));
        well->setPos(500000, 7500000);
        root->addWell(PdmWellHandle(well));
    });
    if (!made || !f.project->geoData()->addGeoData(1, QStringLiteral("Mapa"), QLatin1String(kUtm23s),
                                                   QStringLiteral("mapa.tif"), {}, QString(), 0, QString(), QString()))
        return PdmSharedWell();
    return f.root->wellByName(QStringLiteral("Poço 1"), message);
}

// The refusal the coordinate editor in widget shows, in the system's words.
QString refusalShown(QWidget *widget)
{
    auto *editor = widget->findChild<GeoDataCoordEditorWidget *>(QStringLiteral("coordEditor"));
    auto *label = editor ? editor->findChild<QLabel *>(QStringLiteral("gisRefusedLbl")) : nullptr;
    return label && label->isVisibleTo(widget) ? label->text() : QString();
}

} // namespace

// What each road does with GIS refused: "asks" when it goes on without GDAL, "guard" when the
// refusal reaches the event guard before any change.
void TestGisRefusedCallers::roads()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("project properties") << "projectProperties" << "asks";
    QTest::newRow("well properties") << "wellProperties" << "asks";
    QTest::newRow("GIS data properties") << "geoDataProperties" << "asks";
    QTest::newRow("create a well") << "createWell" << "guard";
    // The dialog opens; its generation asks before the map folder is made or a value is read.
    QTest::newRow("map creation") << "mapCreation" << "asks";
    // The wells' check of map creation, marker maps and basin maps.
    QTest::newRow("wells' positions") << "wellPositions" << "asks";
    // A map display (its section, zoom and drawing tools, the display scripts' maps): none is made.
    QTest::newRow("map display") << "mapDisplay" << "asks";
    QTest::newRow("sections") << "section" << "guard";
    QTest::newRow("a map's drawing") << "mapImage" << "asks";
    QTest::newRow("projection definition") << "definition" << "asks";
}

void TestGisRefusedCallers::runChild(const QString &function)
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    Q_UNUSED(function);
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    const GisRefusedChild child = runGisRefusedChild(kChild, function, QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TestGisRefusedCallers::modelKept_data()
{
    roads();
}

void TestGisRefusedCallers::modelKept()
{
    runChild(QStringLiteral("childModelKept"));
}

void TestGisRefusedCallers::childModelKept_data()
{
    roads();
}

void TestGisRefusedCallers::childModelKept()
{
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("run by modelKept");
    QFETCH(QString, road);
    QFETCH(QString, outcome);
    QVERIFY(!gisAvailable());
    GisProjectFixture f;
    QString message;
    const PdmSharedWell well = setUpProject(f, &message);
    QVERIFY2(well, qPrintable(message));
    PdmDataManager *dm = f.project->dataManager();
    GeoData *geo = f.project->geoData();
    const PdmSharedGroupIndexRef map = geo->getGroupRefAt(0);
    const QStringList before = pdmuSnapshot(dm, f.root, false);
    const int steps = PdmuUndoManager::instance()->undoStack()->count();
    ModalAnswerer answerer;
    bool thrown = false;
    try {
        if (road == QLatin1String("projectProperties")) {
            ProjectPropertiesDlg dialog(f.project.get(), ProjectStorageInfo());
            dialog.loadProjectData();
        } else if (road == QLatin1String("wellProperties")) {
            PdmuUndoCommand command(QStringLiteral("x"));
            WellPropertiesWidget widget(f.project.get(), {well}, &command);
            widget.applyProperties();
        } else if (road == QLatin1String("geoDataProperties")) {
            GeoDataPropertiesDlg dialog(geo, {map}, f.folders.get());
        } else if (road == QLatin1String("createWell")) {
            CreateWellDlg dialog(f.project.get());
        } else if (road == QLatin1String("mapCreation")) {
            MapCreationDlg dialog(f.project.get());
            dialog.propertiesPage()->nameLed()->setText(QStringLiteral("Mapa Ç"));
            dialog.okPressed();
            QVERIFY2(answerer.texts.join(QLatin1Char('|')).contains(QStringLiteral("As funções de GIS não estão disponíveis")),
                     qPrintable(answerer.texts.join(QLatin1Char('|'))));
            QCOMPARE(QDir(f.mapFolder()).entryList(QDir::Files), QStringList());
        } else if (road == QLatin1String("mapDisplay")) {
            // The map's display script and its drawing library.
            QString error;
            QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
            SglInit();
            DisplayGeoInterface kind(nullptr);
            kind.setProject(f.project.get());
            const std::unique_ptr<QWidget> made(kind.createInstance(
                nullptr, QStringLiteral("GeoDisplay"), {},
                {QStringLiteral("GeoDisplay"), 1, QVariant::fromValue(well->id())}, {}));
            QVERIFY(!made);
            QCOMPARE(answerer.texts.size(), 1);
            QVERIFY2(answerer.texts.first().startsWith(
                         QStringLiteral("O mapa não pode ser aberto.\nAs funções de GIS não estão disponíveis: ")),
                     qPrintable(answerer.texts.first()));
        } else if (road == QLatin1String("wellPositions")) {
            QString told;
            QVERIFY(!checkDistinctWellPositions({well, well}, QLatin1String(kUtm23s), &told));
            QVERIFY2(told.startsWith(QStringLiteral("As funções de GIS não estão disponíveis")), qPrintable(told));
        } else if (road == QLatin1String("section")) {
            PdmuUndoCommand command(QStringLiteral("x"));
            SectionWidget widget(f.root, dm, {}, &command);
            widget.applyProperties();
        } else if (road == QLatin1String("mapImage")) {
            QVERIFY(!geo->getMapImg(geo->getTagAt(0)));
        } else if (road == QLatin1String("definition")) {
            QVERIFY(!GeoData::calculateProjection(QStringLiteral("1;31983;x;y")));
        }
    } catch (const LazyLibrary::Unavailable &) {
        thrown = true;
    }
    QCOMPARE(thrown ? QStringLiteral("guard") : QStringLiteral("asks"), outcome);
    QCOMPARE(pdmuSnapshot(dm, f.root, false), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), steps);
    QCOMPARE(geo->count(), 1);
    f.tearDown();
}

void TestGisRefusedCallers::dialogs()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("project properties") << "projectProperties";
    QTest::newRow("well properties") << "wellProperties";
    QTest::newRow("GIS data properties") << "geoDataProperties";
}

void TestGisRefusedCallers::propertiesEdited_data()
{
    dialogs();
}

void TestGisRefusedCallers::propertiesEdited()
{
    runChild(QStringLiteral("childPropertiesEdited"));
}

void TestGisRefusedCallers::childPropertiesEdited_data()
{
    dialogs();
}

void TestGisRefusedCallers::childPropertiesEdited()
{
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("run by propertiesEdited");
    QFETCH(QString, road);
    QVERIFY(!gisAvailable());
    GisProjectFixture f;
    QString message;
    const PdmSharedWell well = setUpProject(f, &message);
    QVERIFY2(well, qPrintable(message));
    PdmDataManager *dm = f.project->dataManager();
    GeoData *geo = f.project->geoData();
    const PdmSharedGroupIndexRef map = geo->getGroupRefAt(0);
    const QString renamed = QStringLiteral("Nome com Ç");
    const QString told = QStringLiteral("As funções de GIS não estão disponíveis");
    ModalAnswerer answerer;
    std::unique_ptr<QDialog> dialog;
    if (road == QLatin1String("projectProperties")) {
        // The fields a project must have, which the fixture leaves empty.
        f.project->setGlobalParameters(QStringLiteral("Bacia"), QString());
        f.project->setCreationParameters(QStringLiteral("João"), f.project->creationDate(), false);
        auto *properties = new ProjectPropertiesDlg(f.project.get(), ProjectStorageInfo());
        dialog.reset(properties);
        QVERIFY(properties->loadProjectData());
        properties->findChild<QPlainTextEdit *>(QStringLiteral("descriptionTed"))->setPlainText(renamed);
    } else if (road == QLatin1String("wellProperties")) {
        auto *properties = new WellPropertiesDlg(f.project.get(), {well});
        dialog.reset(properties);
        QVERIFY(properties->init());
        properties->wellPage()->findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(renamed);
    } else {
        dialog = std::make_unique<GeoDataPropertiesDlg>(geo, QList<PdmSharedGroupIndexRef>{map}, f.folders.get());
        dialog->findChild<QLineEdit *>(QStringLiteral("geoDataNameLed"))->setText(renamed);
    }
    // Taken once open: the well's dialog gives a well without origin its origin, outside the undo stack.
    const QStringList before = pdmuSnapshot(dm, f.root, false);
    QVERIFY2(refusalShown(dialog.get()).startsWith(told), qPrintable(refusalShown(dialog.get())));
    const QString shot = qEnvironmentVariable("ZORNA_TEST_SHOT_DIR");
    if (!shot.isEmpty()) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->grab().save(shot + QLatin1Char('/') + road + QStringLiteral(".png"));
    }
    dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(QStringLiteral(" | "))));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    const QString renamedIn = road == QLatin1String("projectProperties") ? f.project->description()
                              : road == QLatin1String("wellProperties")  ? well->name()
                                                                         : geo->getNameAt(0);
    QCOMPARE(renamedIn, renamed);
    // Every projection and position as it was.
    QCOMPARE(f.root->projection(), QLatin1String(kUtm23s));
    QCOMPARE(well->projection(), QLatin1String(kUtm23s));
    QCOMPARE(well->x(), 500000.0);
    QCOMPARE(well->y(), 7500000.0);
    QCOMPARE(geo->getWktProjectionAt(0), QLatin1String(kUtm23s));
    dialog.reset();
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, f.root, false), before);
    f.tearDown();
}

QTEST_MAIN(TestGisRefusedCallers)
#include "tst_gisRefusedCallers.moc"
