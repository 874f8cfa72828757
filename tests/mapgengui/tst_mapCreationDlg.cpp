/*
 * Exercises the map wizard and the configuration sets behind it on a small project that init()
 * builds anew for each test. Wizard tests pick a data type and an object, step with nextPressed(),
 * backPressed() and okPressed(), and compare the page reached with the message texts that
 * ModalAnswerer recorded. Page 0 chooses the data, 1 the wells, 2 the lithology curves, 3 the
 * basin models and 4 the name and settings. Other tests fill a MarkerMapConfigSet directly and
 * compare the collected values with numbers worked out in the test. The wells are named in reverse
 * order of creation, so list order and name order can be told apart.
 */
#include "bmiMapConfigSet.h"
#include "bmiMapResultsFixture.h"
#include "contextTranslator.h"
#include "geoData.h"
#include "gisProjectFixture.h"
#include "mapCreationDlg.h"
#include "mapCreationPages.h"
#include "mapInterpolConfigWgt.h"
#include "markerMapConfigSet.h"
#include "markerStyleTextEvaluator.h"
#include "modalAnswerer.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmSemanticManager.h"
#include "pdmStyleTextEvaluator.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmxuOpsFixture.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtCheckListModel.h"
#include "settingsSandbox.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <memory>

namespace {

// The project, the wells and the configuration sets get this same text, so collected coordinates
// can be compared with those given to the wells.
QString utmWkt()
{
    OGRSpatialReference srs;
    srs.importFromEPSG(31983);
    return spatialReferenceToWkt(srs);
}

// Stays 0 x 0 when the file can't be opened, so a size check then fails without a separate test.
struct RasterInfo
{
    int width = 0, height = 0;
};

RasterInfo rasterInfo(const QString &path)
{
    GDALAllRegister();
    RasterInfo info;
    GDALDataset *d = static_cast<GDALDataset *>(GDALOpen(QFile::encodeName(path).constData(), GA_ReadOnly));
    if (d) {
        info.width = d->GetRasterXSize();
        info.height = d->GetRasterYSize();
        GDALClose(d);
    }
    return info;
}

} // namespace

// The "Criar Mapa" wizard on a project of five wells in UTM 23S with a marker "Topo" in all of
// them, a marker "Raso" in two and a layer "Arenito" between Topo and "Base".
class TstMapCreationDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test, and around each row of a test with
    // data, so a change to the project doesn't reach the next row.
    void init();
    void cleanup();
    void pageFlow_data();
    void pageFlow();
    void referenceInTwoWells();
    void lithologyNamedInTheInterfaceLanguage();
    void twoSelectedWells();
    void emptyName();
    void okWritesTheMapAndUndoRemovesIt();
    void outputPath_data();
    void outputPath();
    void wellPageModels();
    void selectAllShowsEveryWell();
    void crossedResolutionBoxes();
    void collectedValues_data();
    void collectedValues();
    void configChecks_data();
    void configChecks();
    void lithologyCurveWithoutIntervals();
    void lithologyPercentage();
    void lithologyFractionNullIntervals_data();
    void lithologyFractionNullIntervals();
    void lithologyFractionOnDeviatedWell();
    void lithologyPercentageOnDeviatedWell();
    void wellsWithoutLithologyCurve();
    void basinModelMap();
    void basinModelChecks_data();
    void basinModelChecks();
    void basinModelAgeCheckAtTheLocation_data();
    void basinModelAgeCheckAtTheLocation();

private:
    void selectType(MapCreationDlg *dlg, int type);
    // A lithology map (id 7) of the layer over the wells, P3's curve "LITO".
    std::unique_ptr<MarkerMapConfigSet> lithologyMap(const PdmSharedMarkerBaseObject &layer) const;
    void selectObject(MapCreationDlg *dlg, const QString &name);
    QString mapFolder() const { return m_dir->filePath(QStringLiteral("Bacia/GeoData")); }
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    TestSettingsSandbox m_settings;
    // initTestCase() installs its address for the whole program, so it is a member that lives as
    // long as the tests run.
    MarkerStyleTextEvaluator m_evaluator;
    GisProjectFixture m_fixture;
    // This pointer and the next are borrowed from m_fixture: init() sets them, and they must not
    // be used after cleanup().
    QTemporaryDir *m_dir = nullptr;
    Project *m_project = nullptr;
    // In order of creation: index 0 is P5 at (500000, 7500000), index 2 is P3 and index 4 is P1.
    // Expected values and curve names go by these indexes.
    QList<PdmSharedWell> m_wells;
};

void TstMapCreationDlg::initTestCase()
{
    QString error;
    // Units come first, since each marker depth and each depth index of the tests carries one.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmStyleTextEvaluator::install(&m_evaluator);
}

void TstMapCreationDlg::init()
{
    // The undo stack belongs to the whole program. Steps left by an earlier test would spoil the
    // count of exactly one step that okWritesTheMapAndUndoRemovesIt expects.
    PdmuUndoManager::instance()->clear();
    m_wells.clear();
    const double xy[][2] = {{500000, 7500000}, {503000, 7500500}, {501000, 7504000}, {504500, 7503500}, {502000, 7502000}};
    QString message;
    QVERIFY2(m_fixture.setUp(&message,
                             [&](PdmDataManager *dm, const PdmSharedProject &root) {
                                 root->setProjection(utmWkt());
                                 for (int i = 0; i < 5; ++i) {
                                     // Names count down from P5 to P1. A list sorted by name
                                     // starts with P1 and one in order of creation with P5, so the
                                     // tests can see which order a page or a set uses.
                                     const PdmSharedWell well = dm->createShared(new PdmWell(QString("P%1").arg(5 - i)));
                                     well->setProjection(utmWkt());
                                     well->setPos(xy[i][0], xy[i][1]);
                                     root->addWell(PdmWellHandle(well));
                                     m_wells.append(well);
                                 }
                             }),
             qPrintable(message));
    m_dir = m_fixture.dir.get();
    m_project = m_fixture.project.get();
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedProject root = m_fixture.root;
    PdmMarkerManager *markers = m_project->markerManager();
    QVERIFY2(markers->setupComponent(root, dm, nullptr, &message), qPrintable(message));
    const Unit metres(QStringLiteral("m"));
    bool created = false;
    const PdmSharedMarker topo = markers->createMarker("Topo", "Estratigrafia", {}, QString(), &created, true);
    const PdmSharedMarker base = markers->createMarker("Base", "Estratigrafia", {}, QString(), &created, true);
    const PdmSharedMarker raso = markers->createMarker("Raso", "Estratigrafia", {}, QString(), &created, true);
    for (int i = 0; i < 5; ++i) {
        // A plane through the well positions: the second well gets 1000 + 0.002 * 3000 + 0.001 *
        // 500 = 1006.5. collectedValues_data() repeats this formula and the coordinates, so the
        // two must change together.
        const double depth = 1000 + 0.002 * (xy[i][0] - 500000) + 0.001 * (xy[i][1] - 7500000);
        markers->setWellDepth(topo->key(), m_wells[i], depth, metres, PdmDepthVisualizationMode::SeaLevel);
        // The base lies 10, 20, 30, 40 and 50 m below the top, which gives each well a thickness
        // of its own.
        markers->setWellDepth(base->key(), m_wells[i], depth + 10 * (i + 1), metres, PdmDepthVisualizationMode::SeaLevel);
        // The first two wells, P5 and P4, get this marker: one fewer than the three a map needs.
        if (i < 2)
            markers->setWellDepth(raso->key(), m_wells[i], 500, metres, PdmDepthVisualizationMode::SeaLevel);
    }
    const PdmSharedLayer layer = markers->layerManager()->createLayer("Arenito", "Estratigrafia", QString(), {}, QString(),
                                                                      &created, true);
    // The layer has no depths of its own; its top and base in a well are those of these two
    // markers.
    markers->layerManager()->setTopMarker(layer->key(), topo->key());
    markers->layerManager()->setBottomMarker(layer->key(), base->key());
}

void TstMapCreationDlg::cleanup()
{
    // The undo stack and the shared well pointers are let go before the fixture takes the project
    // down, so that neither holds on to its objects.
    PdmuUndoManager::instance()->clear();
    m_wells.clear();
    m_fixture.tearDown();
}

std::unique_ptr<MarkerMapConfigSet> TstMapCreationDlg::lithologyMap(const PdmSharedMarkerBaseObject &layer) const
{
    auto set = std::make_unique<MarkerMapConfigSet>(utmWkt(), m_project->lithologyManager());
    // Type 10 is the lithology percentage; 8 is a depth and 9 a thickness.
    set->data().dataType = 10;
    set->wells = m_wells;
    set->verticalLocation = 5;
    // Kind 2 says that the reference is a layer; a marker has kind 1. It must agree with the
    // object assigned on the next line.
    set->referenceKind = 2;
    set->reference = layer;
    set->lithologyId = 7;
    // One name per well, in the order of the wells: the third entry belongs to P3. An empty name
    // means that the well has no curve, and it then contributes 0.
    set->lithologyCurveNames = QStringList{"", "", "LITO", "", ""};
    return set;
}

void TstMapCreationDlg::selectType(MapCreationDlg *dlg, int type)
{
    QComboBox *combo = dlg->dataPage()->_mapDataTypeCmb;
    // The type is looked up by the data of the entry, not by its position, so the order of the
    // list may change. An unknown type gives -1 and leaves the box without a choice.
    combo->setCurrentIndex(combo->findData(type));
}

void TstMapCreationDlg::selectObject(MapCreationDlg *dlg, const QString &name)
{
    QTreeView *tree = dlg->dataPage()->_objectTree;
    // Searches all levels of the tree for the exact name and stops at the first match.
    const QModelIndexList found =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchRecursive | Qt::MatchExactly);
    // A failure returns from this helper alone: the test is marked as failed, but its next lines
    // still run.
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    tree->selectionModel()->select(found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TstMapCreationDlg::pageFlow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QList<int>>("forward"); // pages after each "Prosseguir >"
    QTest::addColumn<QList<int>>("back");    // pages after each "< Voltar" from the last one
    // Pages 2 and 3 are skipped for this type in both directions: forward goes from 1 to 4, and
    // back from 4 to 1.
    QTest::newRow("marker depth") << 8 << "Topo" << QList<int>{1, 4} << QList<int>{1, 0};
    QTest::newRow("thickness") << 9 << "Arenito" << QList<int>{1, 4} << QList<int>{1, 0};
    // The lithology page is the last one reached, because the project made by init() has no
    // lithology curve to choose.
    QTest::newRow("lithology percentage") << 10 << "Arenito" << QList<int>{1, 2} << QList<int>{1, 0};
    // Without a basin model there is no layer to pick, so the wizard stays on page 0 with a
    // message. There is nothing to go back to, hence the empty list.
    QTest::newRow("basin model: no layer yet") << 1 << "" << QList<int>{0} << QList<int>{};
}

void TstMapCreationDlg::pageFlow()
{
    QFETCH(int, type);
    QFETCH(QString, object);
    QFETCH(QList<int>, forward);
    QFETCH(QList<int>, back);
    MapCreationDlg dlg(m_project);
    QCOMPARE(dlg.windowTitle(), QString("Criar Mapa"));
    QVERIFY(!dlg.backButton()->isEnabled());
    QVERIFY(!dlg.okButton()->isEnabled());
    selectType(&dlg, type);
    if (!object.isEmpty())
        selectObject(&dlg, object);
    // Stands before the first step, so that a message box is answered and its text recorded
    // instead of waiting for a user.
    ModalAnswerer answerer;
    for (int page : forward) {
        dlg.nextPressed();
        QCOMPARE(dlg.currentPage(), page);
        // Ok and "Prosseguir" exclude each other: Ok belongs to page 4, the last, and "Prosseguir"
        // to the pages before it.
        QCOMPARE(dlg.okButton()->isEnabled(), page == 4);
        QCOMPARE(dlg.nextButton()->isEnabled(), page != 4);
        QCOMPARE(dlg.backButton()->isEnabled(), page != 0);
    }
    if (type == 1)
        QCOMPARE(answerer.texts, QStringList{"Referência vertical:\nPrecisa selecionar uma referência vertical para "
                                             "produzir um mapa."});
    else
        QCOMPARE(answerer.texts, QStringList());
    for (int page : back) {
        dlg.backPressed();
        QCOMPARE(dlg.currentPage(), page);
    }
}

// The catalogue keeps the Portuguese name; the page names the chosen lithology in the interface
// language.
void TstMapCreationDlg::lithologyNamedInTheInterfaceLanguage()
{
    m_project->lithologyManager()->addLithology(Lithology(7, -1, "Arenito"), true);
    // Translates the context "luaContext" by putting "EN " before the text, so a translated name
    // is recognised at once.
    ContextTranslator english("luaContext");
    QVERIFY(QCoreApplication::installTranslator(&english));
    MapCreationDlg dlg(m_project);
    dlg.dataPage()->setLithologyId(7);
    // The label is read while the translator is installed. The comparisons come after its removal,
    // and the last one shows that the name in the catalogue is still the original.
    const QString shown = dlg.dataPage()->_lithologyNameLbl->text();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown, QStringLiteral("EN Arenito"));
    QCOMPARE(m_project->lithologyManager()->lithology(7).name(), QStringLiteral("Arenito"));
}

void TstMapCreationDlg::referenceInTwoWells()
{
    MapCreationDlg dlg(m_project);
    selectObject(&dlg, "Raso");
    // The count appears as soon as the object is selected, and in red because two wells are fewer
    // than the three required. Going on is then refused on the same page.
    QCOMPARE(dlg.dataPage()->_objectWellLbl->text(), QString("Obs: marcador compartilhado por 2 poço(s)"));
    QCOMPARE(dlg.dataPage()->_objectWellLbl->palette().color(QPalette::WindowText), QColor(Qt::red));
    ModalAnswerer answerer;
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 0);
    QCOMPARE(answerer.titles, QStringList{"Aviso..."});
    QCOMPARE(answerer.texts, QStringList{"Referência vertical:\nPrecisa de pelo menos 3 poços para produzir um mapa.\n"
                                         "Somente 2 poço(s) encontrado(s) para o marcador 'Raso'."});
}

void TstMapCreationDlg::twoSelectedWells()
{
    MapCreationDlg dlg(m_project);
    selectObject(&dlg, "Topo");
    dlg.nextPressed();
    MapWellSelectionWgt *page = dlg.wellPage();
    QCOMPARE(page->_messageLbl->text(), QString("Aviso: disponibiliza somente os poços que possuem o marcador 'Topo'."));
    // "Select all" is on when the page opens, so each of the five wells with the marker is taken.
    // Switching it off below leaves an empty choice, not the five wells.
    QCOMPARE(page->selectedWells().size(), 5);
    page->_selectAllWellChk->setChecked(false);
    QVERIFY(page->_availableWellList->isEnabled());
    QCOMPARE(page->selectedWells().size(), 0);
    // Both rows are selected before the click. Moving one first would take it out of the available
    // list and shift the rows after it.
    page->_availableWellList->selectionModel()->select(page->availableProxy()->index(0, 0), QItemSelectionModel::Select);
    page->_availableWellList->selectionModel()->select(page->availableProxy()->index(2, 0), QItemSelectionModel::Select);
    page->wellSelectClicked();
    QCOMPARE(page->selectedProxy()->rowCount(), 2);
    QCOMPARE(page->availableProxy()->rowCount(), 3);
    QStringList names;
    for (const PdmSharedWell &w : page->selectedWells())
        names << w->name();
    // The available list is sorted by name, so its rows 0 and 2 are P1 and P3, although these
    // wells were created last and third.
    QCOMPARE(names, (QStringList{"P1", "P3"}));
    ModalAnswerer answerer;
    // The wells are counted when leaving the page, not while selecting, so the wizard stays on
    // page 1.
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 1);
    QCOMPARE(answerer.texts, QStringList{"Seleção de poços:\nPrecisa pelo menos 3 poços para produzir um mapa.\n"
                                         "Somente 2 poço(s) selecionado(s)."});
}

void TstMapCreationDlg::emptyName()
{
    MapCreationDlg dlg(m_project);
    selectObject(&dlg, "Topo");
    dlg.nextPressed();
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 4);
    ModalAnswerer answerer;
    dlg.okPressed();
    QCOMPARE(answerer.texts, QStringList{"Arquivo de saída:\nO nome do mapa não foi preenchido."});
    // The folder may or may not have been made by then; either is fine as long as it holds no
    // file.
    QVERIFY(!QDir(mapFolder()).exists() || QDir(mapFolder()).entryList(QDir::Files).isEmpty());
    // Nothing may reach the GIS data either.
    QCOMPARE(m_project->geoData()->count(), 0);
}

// "Linhas" 30 and "Colunas" 20 give a raster 30 wide and 20 high; the map joins the GIS data as
// one undo step and undo leaves the file on disk.
void TstMapCreationDlg::okWritesTheMapAndUndoRemovesIt()
{
    MapCreationDlg dlg(m_project);
    selectObject(&dlg, "Topo");
    dlg.nextPressed();
    dlg.nextPressed();
    dlg.propertiesPage()->nameLed()->setText("Topo");
    // The spin boxes are named crosswise to the data: the one for rows sets the raster's width and
    // the one for columns its height. The checks on rasterInfo and configSet() below hold both
    // ends of that rule.
    dlg.propertiesPage()->settings()->_nbRowsSpb->setValue(30);
    dlg.propertiesPage()->settings()->_nbColumnsSpb->setValue(20);
    ModalAnswerer answerer;
    dlg.okPressed();
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The name typed by the user gets a number and the extension of the format: the first map
    // "Topo" becomes Topo_1.dat.
    const QString path = mapFolder() + "/Topo_1.dat";
    QVERIFY(QFile::exists(path));
    const RasterInfo info = rasterInfo(path);
    QCOMPARE(info.width, 30);
    QCOMPARE(info.height, 20);
    QCOMPARE(dlg.configSet()->data().columns, 30);
    QCOMPARE(dlg.configSet()->data().rows, 20);
    GeoData *geo = m_project->geoData();
    QCOMPARE(geo->count(), 1);
    QCOMPARE(geo->getNameAt(0), QString("Topo"));
    QCOMPARE(geo->getGeomTypeAt(0), 4);
    QCOMPARE(geo->getUnitAt(0), QString("m"));
    QCOMPARE(geo->getDrawingStyleAt(0), gradientToLuaScript(SgColorGradient::defaultGradient(), 255));
    // Writing the file and adding it to the GIS data count as a single step for the user.
    QCOMPARE(stack()->count(), 1);
    QVERIFY(stack()->undoText().endsWith("Importação de arquivo(s) GeoData"));
    // Undo takes the entry out of the GIS data but keeps the file. The second wizard below
    // therefore finds Topo_1.dat on disk and has to choose Topo_2.dat.
    stack()->undo();
    QCOMPARE(geo->count(), 0);
    QVERIFY(QFile::exists(path));

    // The next map of that name takes the next number.
    MapCreationDlg again(m_project);
    selectObject(&again, "Topo");
    again.nextPressed();
    again.nextPressed();
    again.propertiesPage()->nameLed()->setText("Topo");
    again.okPressed();
    QVERIFY(QFile::exists(mapFolder() + "/Topo_2.dat"));
}

// An empty expected name means that the name is refused.
void TstMapCreationDlg::outputPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // file name, or empty when refused
    QTest::newRow("plain") << "Topo" << "Topo_2.dat"; // Topo_1.dat exists
    QTest::newRow("accents") << "Espessura ç" << "Espessura ç_1.dat";
    // A name with a separator could lead out of the map folder, so it is refused rather than
    // cleaned up. The same goes for the names "." and ".." below.
    QTest::newRow("slash") << "../fora" << "";
    QTest::newRow("backslash") << "a\\b" << "";
    QTest::newRow("colon") << "c:x" << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("control character") << "a\tb" << "";
}

void TstMapCreationDlg::outputPath()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QVERIFY(QDir().mkpath(mapFolder()));
    // An empty file is enough to occupy number 1, since the next number depends on which files
    // exist and not on their content.
    QFile existing(mapFolder() + "/Topo_1.dat");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString error;
    // Format 3 gives the extension .dat.
    const QString path = MapCreationDlg::mapOutputFilePath(m_project, name, 3, &error);
    if (expected.isEmpty()) {
        // A refusal is an empty path together with an error that quotes the name. On success the
        // error must stay empty.
        QVERIFY(path.isEmpty());
        QVERIFY(error.contains(name));
    } else {
        QCOMPARE(error, QString());
        QCOMPARE(QFileInfo(path).fileName(), expected);
        QCOMPARE(QFileInfo(path).absoluteDir(), QDir(mapFolder()));
    }
}

void TstMapCreationDlg::wellPageModels()
{
    MapWellSelectionWgt page(m_project);
    // The testers follow the models' signals for the whole test and report a failure when rows
    // change without matching notices, so the moves below also check the models themselves.
    QAbstractItemModelTester modelTester(page.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester availableTester(page.availableProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester selectedTester(page.selectedProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const PdmSharedMarkerBaseObject topo = m_project->markerManager()->objectByName("Topo");
    page.setObjectWells(topo, 1);
    QCOMPARE(page.availableProxy()->rowCount(), 5);
    QCOMPARE(page.availableProxy()->index(0, 0).data().toString(), QString("P1"));
    page._selectAllWellChk->setChecked(false);
    // P2 is moved over and back again. After the first move it is the single selected well, hence
    // row 0 of the selected list.
    page._availableWellList->selectionModel()->select(page.availableProxy()->index(1, 0), QItemSelectionModel::Select);
    page.wellSelectClicked();
    page._selectedWellList->selectionModel()->select(page.selectedProxy()->index(0, 0), QItemSelectionModel::Select);
    page.wellDeselectClicked();
    QCOMPARE(page.selectedProxy()->rowCount(), 0);
    // A new object replaces the list: of the five wells, the two with "Raso" remain.
    page.setObjectWells(m_project->markerManager()->objectByName("Raso"), 1);
    QCOMPARE(page.availableProxy()->rowCount(), 2);
}

// "Selecionar todos" takes every listed well: the selected list shows them all and the available
// list none, instead of an empty choice; unchecked, the moves made before show again.
void TstMapCreationDlg::selectAllShowsEveryWell()
{
    MapWellSelectionWgt page(m_project);
    page.setObjectWells(m_project->markerManager()->objectByName("Topo"), 1);
    QVERIFY(page._selectAllWellChk->isChecked());
    // The counts come from the models the two views show, which aren't the page's proxies while
    // the box is checked: availableProxy() still lists all five wells then, as wellPageModels()
    // checks.
    QCOMPARE(page._selectedWellList->model()->rowCount(), 5);
    QCOMPARE(page._availableWellList->model()->rowCount(), 0);
    QCOMPARE(page._selectedWellList->model()->index(0, 0).data().toString(), QString("P1"));
    page._selectAllWellChk->setChecked(false);
    QCOMPARE(page._selectedWellList->model()->rowCount(), 0);
    QCOMPARE(page._availableWellList->model()->rowCount(), 5);
    page._availableWellList->selectionModel()->select(page._availableWellList->model()->index(1, 0),
                                                      QItemSelectionModel::Select);
    // Moves P2 by hand. Checking the box afterwards shows five wells and unchecking it brings back
    // one and four, so the hand-made choice must be kept apart from "select all".
    page.wellSelectClicked();
    page._selectAllWellChk->setChecked(true);
    QCOMPARE(page._selectedWellList->model()->rowCount(), 5);
    QCOMPARE(page._availableWellList->model()->rowCount(), 0);
    QCOMPARE(page.selectedWells().size(), 5);
    page._selectAllWellChk->setChecked(false);
    QCOMPARE(page._selectedWellList->model()->rowCount(), 1);
    QCOMPARE(page._availableWellList->model()->rowCount(), 4);
    QCOMPARE(page.selectedWells().size(), 1);
}

void TstMapCreationDlg::crossedResolutionBoxes()
{
    MarkerMapConfigSet set(utmWkt(), nullptr);
    // Unequal numbers make the crossing visible: 40 rows appear in the columns box and 20 columns
    // in the rows box.
    set.data().rows = 40;
    set.data().columns = 20;
    MapInterpolConfigDlg dlg(&set);
    QCOMPARE(dlg.settings()->_nbRowsSpb->value(), 20);
    QCOMPARE(dlg.settings()->_nbColumnsSpb->value(), 40);
    QCOMPARE(dlg.settings()->dsiWidget()->_tolSpb->minimum(), 1);
    QCOMPARE(dlg.settings()->dsiWidget()->_maxIterSpb->maximum(), 999);
    QVERIFY(!dlg.settings()->_regionRdb->isEnabled());
    QVERIFY(!dlg.settings()->_otherRdb->isEnabled());
    // Accepting without an edit has to cross the numbers back, so the set keeps 40 rows and 20
    // columns. Crossing them on one side alone would swap them each time the dialog is accepted.
    dlg.accept();
    QCOMPARE(set.data().rows, 40);
    QCOMPARE(set.data().columns, 20);
    QCOMPARE(set.data().boundingBoxKind, 1);
    // A widget without a set shows the defaults: solver 0 and start 3, which the generator's tests
    // list as Standard and Wave, a tolerance of 1e-3, 100 iterations and a margin of 5.
    MapInterpolConfigWgt fresh;
    QCOMPARE(fresh.solverType(), 0);
    QCOMPARE(fresh.initMode(), 3);
    QCOMPARE(fresh.toleranceExponent(), 3.0);
    QCOMPARE(fresh.maxIterations(), 100);
    QCOMPARE(fresh._bboxSpb->value(), 5);
}

void TstMapCreationDlg::collectedValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("location");
    QTest::addColumn<QList<double>>("values");
    QList<double> depths, thickness, bases, middles;
    // The same coordinates and formula as in init().
    const double xy[][2] = {{500000, 7500000}, {503000, 7500500}, {501000, 7504000}, {504500, 7503500}, {502000, 7502000}};
    for (int i = 0; i < 5; ++i) {
        const double d = 1000 + 0.002 * (xy[i][0] - 500000) + 0.001 * (xy[i][1] - 7500000);
        depths << d;
        thickness << 10.0 * (i + 1);
        bases << d + 10.0 * (i + 1);
        // For the fourth well the top is 1000 + 9 + 3.5 = 1012.5 and the thickness 40, so the
        // middle is 1032.5 and the base 1052.5.
        middles << d + 5.0 * (i + 1);
    }
    QTest::newRow("marker depth") << 8 << "Topo" << 1 << depths;
    QTest::newRow("thickness") << 9 << "Arenito" << 5 << thickness;
    // Locations 4, 3 and 2 read a layer at its top, middle and base; 5 goes with the thickness and
    // 1 with a marker.
    QTest::newRow("depth at the layer's top") << 8 << "Arenito" << 4 << depths;
    QTest::newRow("depth at the layer's middle") << 8 << "Arenito" << 3 << middles;
    QTest::newRow("depth at the layer's base") << 8 << "Arenito" << 2 << bases;
    // Wells without the marker are left out of the result without an error. The refusal of too few
    // wells is the task of checkData(), tested in configChecks().
    QTest::newRow("marker in two wells") << 8 << "Raso" << 1 << QList<double>{500, 500};
}

void TstMapCreationDlg::collectedValues()
{
    QFETCH(int, type);
    QFETCH(QString, object);
    QFETCH(int, location);
    QFETCH(QList<double>, values);
    MarkerMapConfigSet set(utmWkt(), m_project->lithologyManager());
    set.data().dataType = type;
    set.wells = m_wells;
    set.verticalLocation = location;
    PdmSharedMarkerBaseObject ref = m_project->markerManager()->objectByName(object);
    // The name is looked up among the markers first. When there is none, it is taken for a layer,
    // and the kind has to follow that choice.
    set.referenceKind = ref ? 1 : 2;
    if (!ref)
        ref = m_project->markerManager()->layerManager()->objectByName(object);
    set.reference = ref;
    QList<double> x, y, v;
    set.collectValues(&x, &y, &v);
    QCOMPARE(v.size(), values.size());
    for (int i = 0; i < v.size(); ++i)
        QVERIFY2(std::fabs(v[i] - values[i]) < 1e-6, qPrintable(QString("%1: %2 vs %3").arg(i).arg(v[i]).arg(values[i])));
    // value(0) gives 0 on an empty list, so an empty result fails the comparison instead of
    // stopping the program.
    QCOMPARE(x.value(0), 500000.0);
    QCOMPARE(y.value(0), 7500000.0);
    // The generator's messages name the wells.
    const QList<MapSamplePoint> samples = set.collectSamples();
    QCOMPARE(samples.size(), values.size());
    // Samples keep the order of set.wells, not the order of names, so P5 comes first.
    QCOMPARE(samples.value(0).name, QString("P5"));
    QCOMPARE(samples.value(1).name, QString("P4"));
}

// Two stages are told apart: validate() looks at whether the settings are complete, and
// checkData() at whether the values can be computed for the chosen wells. An empty text means that
// the stage passes.
void TstMapCreationDlg::configChecks_data()
{
    QTest::addColumn<int>("wells");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("validation");
    QTest::addColumn<QString>("check");
    QTest::newRow("two wells") << 2 << 8 << "Topo" << 1
                               << "Dado faltante: somente 2 poço(s) encontrado(s).\nPrecisa de pelo menos 3 poços para "
                                  "gerar um mapa."
                               << "";
    // Four wells satisfy validate(), but the marker exists in two of them, so the second stage
    // refuses and names those two.
    QTest::newRow("four wells, two with the marker")
        << 4 << 8 << "Raso" << 1 << ""
        << "Erro: o dado somente pode ser calculado para o(s) 2 seguinte(s) poço(s):\nP5\nP4\n\nNecessita pelo "
           "menos 3 poços para criar um mapa.";
    // A thickness has no single vertical location, so asking for it at the layer's top is refused
    // even though each well has data.
    QTest::newRow("thickness at the top")
        << 5 << 9 << "Arenito" << 4 << ""
        << "Erro: o tipo de dado 'Camada: Espessura' não permite tratar com uma localização vertical do tipo 'Topo da "
           "camada'";
    QTest::newRow("complete") << 5 << 8 << "Topo" << 1 << "" << "";
}

void TstMapCreationDlg::configChecks()
{
    QFETCH(int, wells);
    QFETCH(int, type);
    QFETCH(QString, object);
    QFETCH(int, location);
    QFETCH(QString, validation);
    QFETCH(QString, check);
    MarkerMapConfigSet set(utmWkt(), m_project->lithologyManager());
    set.data().name = "M";
    set.data().dataType = type;
    set.data().outputFormat = 3;
    set.data().boundingBoxKind = 1;
    set.data().rows = set.data().columns = 10;
    // The first wells in order of creation: two of them are P5 and P4, which are also the ones
    // that have "Raso".
    set.wells = m_wells.mid(0, wells);
    set.verticalLocation = location;
    PdmSharedMarkerBaseObject ref = m_project->markerManager()->objectByName(object);
    set.referenceKind = ref ? 1 : 2;
    if (!ref)
        ref = m_project->markerManager()->layerManager()->objectByName(object);
    set.reference = ref;
    QString message;
    QCOMPARE(set.validate(&message), validation.isEmpty());
    QCOMPARE(message, validation);
    // checkData() is reached only with settings that validate() accepts.
    if (!validation.isEmpty())
        return;
    QCOMPARE(set.checkData(&message), check.isEmpty());
    if (!check.isEmpty())
        QCOMPARE(message, check);
}

// A lithology curve sampled on a depth index has no intervals to measure a share with: refused,
// naming the well and the curve, never read.
void TstMapCreationDlg::lithologyCurveWithoutIntervals()
{
    PdmDataManager *dm = m_project->dataManager();
    m_project->lithologyManager()->addLithology(Lithology(7, -1, "Arenito"), true);
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup("Perfis"));
    // A plain depth index: each row holds one depth and not a top and a base, so there is no
    // length to weigh a lithology by.
    auto *depth = new PdmNumericIndex("DEPT", dm);
    depth->setUnit(Unit("m"));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(depth);
    index->loadData();
    group->setIndex(index, group);
    const PdmSharedCurve lito = dm->createShared<PdmCurve>(new PdmNumericCurve("LITO", dm));
    lito->loadData();
    group->addCurve(lito, group);
    m_wells[2]->addCurveGroup(PdmCurveGroupHandle(group), m_wells[2]);

    MarkerMapConfigSet set(utmWkt(), m_project->lithologyManager());
    set.data().name = "M";
    set.data().dataType = 10;
    set.data().outputFormat = 3;
    set.data().boundingBoxKind = 1;
    set.data().rows = set.data().columns = 10;
    set.wells = m_wells;
    set.verticalLocation = 5;
    set.referenceKind = 2;
    set.reference = m_project->markerManager()->layerManager()->objectByName("Arenito");
    set.lithologyId = 7;
    set.lithologyCurveNames = QStringList{"", "", "LITO", "", ""};
    QString message;
    // The settings are complete, since the well has a curve name, so this stage passes. The kind
    // of index is examined in checkData().
    QVERIFY2(set.validate(&message), qPrintable(message));
    QVERIFY(!set.checkData(&message));
    QCOMPARE(message, QString("Erro: a curva de litologia 'LITO' do poço 'P3' não tem índice de intervalos."));
    // Collection gives the well 0 instead of reading the curve through a missing interval view.
    QList<double> x, y, v;
    set.collectValues(&x, &y, &v);
    // Five values, one per well: those without a curve name count as 0 as well, so no well is
    // dropped.
    QCOMPARE(v.size(), 5);
    QCOMPARE(v[2], 0.0);
}

// The chosen lithology covers half of the layer in one well: 50; a well without a curve name: 0.
void TstMapCreationDlg::lithologyPercentage()
{
    PdmDataManager *dm = m_project->dataManager();
    m_project->lithologyManager()->addLithology(Lithology(7, -1, "Arenito"), true);
    const PdmSharedWell well = m_wells[2];
    const QSharedPointer<PdmLayer> layer =
        m_project->markerManager()->layerManager()->objectByName("Arenito").dynamicCast<PdmLayer>();
    double top = 0, bottom = 0;
    // The rows below are built from the layer's own top and base in this well, so the half-way
    // depth is exact whatever the depths are.
    QVERIFY(layer->topDepth(well, &top, Unit("m"), PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData)));
    QVERIFY(layer->bottomDepth(well, &bottom, Unit("m"), PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData)));
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup("Litologia"));
    auto *intervals = new PdmIntervalIndex("INT", dm);
    intervals->setUnit(Unit("m"));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(intervals);
    index->loadData();
    group->setIndex(index, group);
    auto *raw = new PdmNumericCurve("LITO", dm);
    const PdmSharedCurve lito = dm->createShared<PdmCurve>(raw);
    lito->loadData();
    group->addCurve(lito, group);
    // The rows must exist before the values are set, because replace() below changes entries that
    // are already there.
    group->addRows(0, 3, 0.0, QString());
    // Above the layer, the upper half of the layer in lithology 7, the lower half in 3.
    const double mid = (top + bottom) / 2;
    // The first interval ends at the layer's top and adds nothing, though it has the right
    // lithology. The last reaches 5 m below the base, and just its part inside the layer may
    // count. For a layer of 30 m that leaves 15 m of lithology 7, or 50 percent.
    const double rows[][3] = {{top - 20, top, 7}, {top, mid, 7}, {mid, bottom + 5, 3}};
    for (int r = 0; r < 3; ++r) {
        intervals->topVector()->replace(r, rows[r][0]);
        intervals->baseVector()->replace(r, rows[r][1]);
        raw->replace(r, rows[r][2]);
    }
    well->addCurveGroup(PdmCurveGroupHandle(group), well);

    const std::unique_ptr<MarkerMapConfigSet> set = lithologyMap(layer);
    QString message;
    QVERIFY2(set->checkMarkerData(&message), qPrintable(message));
    QList<double> x, y, v;
    set->collectValues(&x, &y, &v);
    QCOMPARE(v.size(), 5);
    QCOMPARE(v[2], 50.0);
    QCOMPARE(v[0], 0.0);
}

// Qt Test can hold the type in a data column and fetch it once it is declared to the meta-type
// system.
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

void TstMapCreationDlg::lithologyFractionNullIntervals_data()
{
    QTest::addColumn<PdmxuOpsNullInterval>("shape");
    for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// An interval whose top or base is the null covers nothing: its lithology (999) has no share of
// the layer 100-103 m; the share of another (20, on [101, 102]) is a third whatever the null row.
void TstMapCreationDlg::lithologyFractionNullIntervals()
{
    QFETCH(PdmxuOpsNullInterval, shape);
    PdmxuOpsFixture f;
    const PdmSharedCurveGroup g =
        f.intervalGroup(PdmSharedWell(), QStringLiteral("LITO"), shape.tops(), shape.bases(), QStringLiteral("m"), true);
    const PdmSharedNumericCurve curve = f.numeric(g, QStringLiteral("LITO"), shape.values());
    QCOMPARE(lithologyFraction(999, 100, 103, curve, g), 0.0);
    // The interval from 101 to 102 is 1 m of the 3 m between 100 and 103. A null row counted as a
    // length would change the share.
    QVERIFY(std::fabs(lithologyFraction(20, 100, 103, curve, g) - 1.0 / 3.0) < 1e-12);
}

// The survey of a well vertical to 1000 m, then building 0.6 degrees a metre to 60 degrees at
// 1100 m, a station every 10 m.
static void tstDeviatedSurvey(QVector<double> *md, QVector<double> *inc)
{
    *md = {0.0};
    *inc = {0.0};
    // Fills stations 1 to 11; station 0 is the wellhead. The tests below depend on the positions:
    // 1 is 1000 m at 0 degrees, 6 is 1050 m at 30 degrees and 11 is 1100 m at 60 degrees.
    for (int i = 0; i <= 10; ++i) {
        *md << 1000.0 + 10.0 * i;
        *inc << 6.0 * i;
    }
}

// The vertical depths of the stations by minimum curvature, in the plane of the build.
static QVector<double> tstMinimumCurvature(const QVector<double> &md, const QVector<double> &inc)
{
    QVector<double> tvd{0.0};
    const double radians = M_PI / 180.0;
    for (int i = 1; i < md.size(); ++i) {
        const double a = inc.at(i - 1) * radians;
        const double b = inc.at(i) * radians;
        // The angle between two stations is just the change of inclination, because the direction
        // of the hole is the same at each station.
        const double dogleg = std::fabs(b - a);
        // The factor tends to 1 as the angle goes to 0. The first leg is straight, so it needs the
        // separate case to avoid dividing by zero.
        const double ratio = dogleg > 0.0 ? 2.0 / dogleg * std::tan(dogleg / 2.0) : 1.0;
        // The straight leg gives 1000 / 2 * (1 + 1) * 1 = 1000 m. The legs after it follow a
        // circle with a radius of about 95.49 m, so 1050 m along the hole lies at 1047.75 m and
        // 1100 m at 1082.70 m.
        tvd << tvd.last() + (md.at(i) - md.at(i - 1)) / 2.0 * (std::cos(a) + std::cos(b)) * ratio;
    }
    return tvd;
}

// The lithology's intervals lie along the hole at 1000-1050 and 1050-1100 m from the rotary
// table (25 m above sea level) of the deviated well. The share of the first is taken at sea
// level, vertically, as the thickness: from the stations' vertical depths worked out here.
void TstMapCreationDlg::lithologyFractionOnDeviatedWell()
{
    PdmxuOpsFixture f;
    const PdmSharedWell well = f.well(QStringLiteral("D1"), true, 25.0);
    QVector<double> md, inc;
    tstDeviatedSurvey(&md, &inc);
    QString error;
    // The same 30.0 at each station keeps the bend in one vertical plane, as tstMinimumCurvature()
    // assumes.
    QVERIFY2(f.survey(well, md, inc, QVector<double>(md.size(), 30.0), &error), qPrintable(error));
    const QVector<double> tvd = tstMinimumCurvature(md, inc);
    const double top = tvd.at(1) - 25.0;     // 1000 m along the hole, at sea level
    const double middle = tvd.at(6) - 25.0;  // 1050 m
    const double bottom = tvd.at(11) - 25.0; // 1100 m
    // 47.75 / 82.70 is about 0.577, which is sin 30 / sin 60. Measured along the hole the share
    // would be 50 / 100 = 0.5, so the test tells the two readings apart.
    const double expected = (middle - top) / (bottom - top);
    // Checks the test's own arithmetic before it is used to judge the program.
    QVERIFY2(std::fabs(expected - 0.57735) < 1e-5, qPrintable(QString::number(expected, 'g', 10)));

    const PdmSharedCurveGroup lito =
        f.intervalGroup(well, QStringLiteral("LITO"), {1000.0, 1050.0}, {1050.0, 1100.0});
    // The index has to be known as a depth counted from the rotary table. The layer's limits are
    // given from sea level, and the 25 m between the two can be taken into account only with this
    // datum.
    lito->index()->setSemantic(f.semantic(QStringLiteral("depth")));
    qobject_cast<PdmIntervalIndex *>(lito->index().data())->setMeasureDatum(PdmDepthVisualizationMode::RotaryTable, true);
    const PdmSharedNumericCurve curve = f.numeric(lito, QStringLiteral("LITO"), {7.0, 3.0});
    const double share = lithologyFraction(7, top, bottom, curve, lito);
    QVERIFY2(std::fabs(share - expected) < 1e-6, qPrintable(QString::number(share, 'g', 10)));
    // The two intervals fill the layer without a gap, so the other lithology has the rest, about
    // 0.423.
    QVERIFY2(std::fabs(lithologyFraction(3, top, bottom, curve, lito) - (1.0 - expected)) < 1e-6,
             qPrintable(QString::number(lithologyFraction(3, top, bottom, curve, lito), 'g', 10)));
}

// The lithology map of a layer picked at 1000 and 1100 m along the hole of the deviated well (P3),
// its markers below sea level: the percentage of its thickness, at sea level and vertically.
void TstMapCreationDlg::lithologyPercentageOnDeviatedWell()
{
    PdmDataManager *dm = m_project->dataManager();
    m_project->lithologyManager()->addLithology(Lithology(7, -1, "Arenito"), true);
    const PdmSharedWell well = m_wells[2];
    pdmxuOpsCompleteDatum(well, 25.0);
    QVector<double> md, inc;
    tstDeviatedSurvey(&md, &inc);
    QString error;
    QVERIFY2(pdmxuOpsSurvey(dm, well, md, inc, QVector<double>(md.size(), 30.0), &error), qPrintable(error));
    const QVector<double> tvd = tstMinimumCurvature(md, inc);
    // The 25 m of the rotary table cancel out in the differences, so the vertical depths can be
    // used as they are. The result is about 57.7.
    const double expected = 100.0 * (tvd.at(6) - tvd.at(1)) / (tvd.at(11) - tvd.at(1));

    PdmMarkerManager *markers = m_project->markerManager();
    const Unit metres(QStringLiteral("m"));
    bool created = false;
    const PdmSharedMarker top = markers->createMarker("DTopo", "Estratigrafia", {}, QString(), &created, true);
    const PdmSharedMarker base = markers->createMarker("DBase", "Estratigrafia", {}, QString(), &created, true);
    // Picked at 1000 and 1100 m along the hole: their measured depths below sea level, as the
    // catalogue keeps them; the map reads them vertically, along the trajectory.
    QVERIFY(markers->setWellDepth(top->key(), well, md.at(1) - 25.0, metres, PdmDepthVisualizationMode::SeaLevel));
    QVERIFY(markers->setWellDepth(base->key(), well, md.at(11) - 25.0, metres, PdmDepthVisualizationMode::SeaLevel));
    const PdmSharedLayer layer = markers->layerManager()->createLayer("Desviada", "Estratigrafia", QString(), {},
                                                                      QString(), &created, true);
    markers->layerManager()->setTopMarker(layer->key(), top->key());
    markers->layerManager()->setBottomMarker(layer->key(), base->key());
    const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup("Litologia"));
    auto *intervals = new PdmIntervalIndex("INT", dm);
    intervals->setUnit(metres);
    const PdmSharedIndex index = dm->createShared<PdmIndex>(intervals);
    index->loadData();
    group->setIndex(index, group);
    // The semantic is reused when the project has one with this tag and added otherwise.
    PdmSharedSemantic depth = dm->semanticManager() ? dm->semanticManager()->semanticByTag("depth") : PdmSharedSemantic();
    if (!depth)
        depth = dm->addSemantic(new PdmSemantic("depth", PdmSemantic::Number, "depth", false, false, 1, PdmId()));
    intervals->setSemantic(depth);
    intervals->setMeasureDatum(PdmDepthVisualizationMode::RotaryTable, true);
    auto *raw = new PdmNumericCurve("LITO", dm);
    const PdmSharedCurve lito = dm->createShared<PdmCurve>(raw);
    lito->loadData();
    group->addCurve(lito, group);
    // Two rows are made first; the three lists set below each hold two values, so tops, bases and
    // lithologies stay in step.
    group->addRows(0, 2, 0.0, QString());
    intervals->topVector()->setData({1000.0, 1050.0});
    intervals->baseVector()->setData({1050.0, 1100.0});
    raw->dataHandle().data()->vector()->setData({7.0, 3.0});
    well->addCurveGroup(PdmCurveGroupHandle(group), well);

    QList<double> x, y, v;
    lithologyMap(layer)->collectValues(&x, &y, &v);
    // The new markers were set in P3 alone. The other four wells have no layer here and are left
    // out, so the list has one entry.
    QCOMPARE(v.size(), 1);
    QVERIFY2(std::fabs(v[0] - expected) < 1e-4, qPrintable(QString::number(v[0], 'g', 10)));
}

// Only P3 has a lithology curve (numeric); P4's is text: the others show the disabled notice,
// and going on names them.
void TstMapCreationDlg::wellsWithoutLithologyCurve()
{
    PdmDataManager *dm = m_project->dataManager();
    // Puts a group with an interval index and the given curve into a well. The type of the curve
    // is the sole difference between the calls below.
    const auto addCurve = [&](const PdmSharedWell &well, PdmCurve *raw) {
        const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup("Litologia"));
        auto *intervals = new PdmIntervalIndex("INT", dm);
        intervals->setUnit(Unit("m"));
        const PdmSharedIndex index = dm->createShared<PdmIndex>(intervals);
        index->loadData();
        group->setIndex(index, group);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData();
        group->addCurve(curve, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    };
    addCurve(m_wells[2], new PdmNumericCurve("LITO", dm));
    // A text curve can't hold lithology numbers, so this well has to be treated like one without a
    // curve.
    addCurve(m_wells[1], new PdmTextCurve("LITO_TXT", dm));
    MapCreationDlg dlg(m_project);
    selectType(&dlg, 10);
    selectObject(&dlg, "Arenito");
    dlg.nextPressed();
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 2);
    MapLithologySelectionWgt *page = dlg.lithologyPage();
    QStringList without;
    for (int i = 0; i < page->wells().size(); ++i) {
        // The combo boxes run parallel to the page's wells, so one index serves both.
        QComboBox *combo = page->combos().at(i);
        const QString name = page->wells().at(i)->name();
        if (name == "P3") {
            QVERIFY(combo->isEnabled());
            QCOMPARE(combo->currentText(), QString("LITO"));
            continue;
        }
        QVERIFY2(!combo->isEnabled(), qPrintable(name));
        // The notice is the single entry of the disabled box. It must not come out as a curve
        // name, hence the empty text expected below.
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QString("### sem curva de litologia ###"));
        QCOMPARE(page->selectedCurveNames().at(i), QString());
        without << name;
    }
    QCOMPARE(without.size(), 4);
    ModalAnswerer answerer;
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 2);
    // The missing wells are named in the order of the page, the same order in which they were
    // gathered above.
    QCOMPARE(answerer.texts, QStringList{"Seleção de litologias:\nUma curva de litologia deve ser selecionada em cada "
                                         "poço\nPoço(s) sem curva de litologia: " + without.join(", ")});
}

// A temperature map of the models A, B and C (results 10 + offset at the base of L1 today), after
// a marker was picked for another type: the basin-model set, the models' values, "degC".
void TstMapCreationDlg::basinModelMap()
{
    PdmDataManager *dm = m_project->dataManager();
    // Models A, B and C go to P5, P4 and P3 with the offsets 0, 1 and 2, so the temperatures
    // expected at the wells are 10, 11 and 12.
    for (int i = 0; i < 3; ++i)
        bmiAddTestModel(dm, m_project->lithologyManager(), m_fixture.root, QString(QChar('A' + i)), m_wells[i], true, i);
    MapCreationDlg dlg(m_project);
    // The marker is picked first, on purpose: after the change of type it must no longer count,
    // and the set must be the one for basin models.
    selectObject(&dlg, "Topo");
    selectType(&dlg, 1);
    // The layer is filled in by the change of type, without a choice by the test.
    QCOMPARE(dlg.dataPage()->stratiLayerName(), QString("L1"));
    ModalAnswerer answerer;
    dlg.nextPressed();
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 3);
    dlg.nextPressed();
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dlg.currentPage(), 4);
    dlg.propertiesPage()->nameLed()->setText("Temperatura");
    dlg.okPressed();
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const auto *set = dynamic_cast<const BmiMapConfigSet *>(dlg.configSet());
    QVERIFY(set);
    QCOMPARE(set->data().dataType, 1);
    QCOMPARE(set->layerName(), QString("L1"));
    QStringList models = set->modelNames();
    // Sorted before comparing, as the order of the models isn't what is tested.
    models.sort();
    QCOMPARE(models, (QStringList{"A", "B", "C"}));
    QCOMPARE(set->verticalLocation(), int(MapLocationLayerBase));
    QStringList wells;
    for (const MapSamplePoint &sample : set->collectSamples())
        wells << sample.name;
    wells.sort();
    QCOMPARE(wells, (QStringList{"P3", "P4", "P5"}));
    GeoData *geo = m_project->geoData();
    QCOMPARE(geo->count(), 1);
    QCOMPARE(geo->getUnitAt(0), QString("degC"));
    GDALAllRegister();
    GDALDataset *d = static_cast<GDALDataset *>(
        GDALOpen(QFile::encodeName(mapFolder() + "/Temperatura_1.dat").constData(), GA_ReadOnly));
    QVERIFY(d);
    double range[2] = {0, 0};
    // FALSE asks for the true minimum and maximum and not an estimate from a sample of the pixels.
    d->GetRasterBand(1)->ComputeRasterMinMax(FALSE, range);
    GDALClose(d);
    // Nodes rarely fall on a well, so the extremes may miss 10 and 12 a little. The bounds still
    // catch a wrong unit, a wrong layer or a flat map.
    QVERIFY2(range[0] > 9.9 && range[0] < 10.5 && range[1] > 11.5 && range[1] < 12.1, qPrintable(QString("%1 %2").arg(range[0]).arg(range[1])));
}

void TstMapCreationDlg::basinModelChecks_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("unprocessed");
    QTest::addColumn<QString>("message"); // empty: the properties page is reached
    QTest::newRow("today") << 0 << false << "";
    // An age of 30 lies beyond the models' range of 0 to 20. The wizard stays on page 3, and the
    // message names a model and its range.
    QTest::newRow("age past the models")
        << 30 << false
        << "Seleção de modelos:\na idade escolhida (30 Myr) esta fora do intervalo de idade geológica do modelo 'C' "
           "[0;20].";
    // Only the start of the message is compared in these rows, so this one fixes no more than its
    // heading.
    QTest::newRow("a model without results") << 0 << true << "Seleção de modelos:\n";
}

void TstMapCreationDlg::basinModelChecks()
{
    QFETCH(int, age);
    QFETCH(bool, unprocessed);
    QFETCH(QString, message);
    PdmDataManager *dm = m_project->dataManager();
    for (int i = 0; i < 3; ++i)
        bmiAddTestModel(dm, m_project->lithologyManager(), m_fixture.root, QString(QChar('A' + i)), m_wells[i], true, i);
    MapCreationDlg dlg(m_project);
    selectType(&dlg, 1);
    dlg.nextPressed();
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 3);
    // Takes the first spin box found on the page, which has to be the one for the age.
    dlg.modelPage()->findChild<QSpinBox *>()->setValue(age);
    // The page still shows B as usable at this point, so "Prosseguir" has to examine the models
    // again instead of relying on what was true when the page was filled.
    if (unprocessed) // the results of B dropped after the page was filled
        bmiModelAttributeGroup(m_fixture.root, "B")->addObjectAttribute(QStringLiteral("ModelSimulationExecuted"), false);
    ModalAnswerer answerer;
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), message.isEmpty() ? 4 : 3);
    if (message.isEmpty())
        QCOMPARE(answerer.texts, QStringList());
    else
        QVERIFY2(answerer.texts.value(0).startsWith(message), qPrintable(answerer.texts.value(0)));
}

void TstMapCreationDlg::basinModelAgeCheckAtTheLocation_data()
{
    QTest::addColumn<QString>("location"); // the radio button of the stratigraphic page
    QTest::addColumn<QString>("message");  // empty: the properties page is reached
    // The texts are object names of the radio buttons; renaming one in the dialog makes the lookup
    // return null and the test fail.
    QTest::newRow("base of the first layer") << "_stratiBaseRdb" << "";
    // Vitrinite has nothing to read above the first layer: told on the model page, not at Ok.
    QTest::newRow("top of the first layer")
        << "_stratiTopRdb"
        << "Seleção de modelos:\no modelo 'C' não apresenta dados de Modelagem: Vitrinita para a idade escolhida (0 Myr) "
           "na camada 'L1'.";
}

void TstMapCreationDlg::basinModelAgeCheckAtTheLocation()
{
    QFETCH(QString, location);
    QFETCH(QString, message);
    PdmDataManager *dm = m_project->dataManager();
    for (int i = 0; i < 3; ++i)
        bmiAddTestModel(dm, m_project->lithologyManager(), m_fixture.root, QString(QChar('A' + i)), m_wells[i], true, i);
    MapCreationDlg dlg(m_project);
    // Type 3 is vitrinite, as the expected message shows.
    selectType(&dlg, 3);
    QCOMPARE(dlg.dataPage()->stratiLayerName(), QString("L1"));
    auto *radio = dlg.dataPage()->findChild<QRadioButton *>(location);
    QVERIFY(radio);
    // Base is the location used when nothing is chosen, as basinModelMap() shows for temperature,
    // so the row for the top needs this click before the first step.
    radio->setChecked(true);
    dlg.nextPressed();
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), 3);
    ModalAnswerer answerer;
    dlg.nextPressed();
    QCOMPARE(dlg.currentPage(), message.isEmpty() ? 4 : 3);
    // The whole list is compared, so a second message box would fail the test as well.
    QCOMPARE(answerer.texts, message.isEmpty() ? QStringList() : QStringList{message});
}

QTEST_MAIN(TstMapCreationDlg)
#include "tst_mapCreationDlg.moc"
