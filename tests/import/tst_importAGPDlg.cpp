// The AGP import dialog: well names proposed from the file names, files matched to wells, the
// tree of the curve groups to come, and the run: curve groups, well data from the report's
// header and one undo step that gives the project back exactly, existing wells included.

#include "importTestFixture.h"
#include "importTestPrompts.h"
#include "gisRefusedChild.h"
#include "importAGPDlg.h"
#include "importTextFileFirstPage.h"
#include "geoData.h"
#include "importUtils.h"
#include "lithologyManager.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "markerCatalogueDump.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmuUndoManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoCommand>

#include <ogr_spatialref.h>

#include <memory>


namespace {

// Environment variable that tells the two GIS-refused tests which process they run in: the parent
// test skips when it is set, the child test skips when it is empty.
const char kGisRefusedChild[] = "ZORNA_AGP_GIS_REFUSED_CHILD";

// Flattens the top two levels of the tree, wells flush left and their groups indented by two
// spaces, so one list comparison checks names, order and nesting together. Only column 0 is read.
QStringList agpTreeLines(QTreeWidget *tree)
{
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *well = tree->topLevelItem(i);
        lines << well->text(0);
        for (int j = 0; j < well->childCount(); ++j)
            lines << QStringLiteral("  ") + well->child(j)->text(0);
    }
    return lines;
}

QString agpAttributeText(const PdmSharedWell &well, const QString &name)
{
    const PdmSharedAttributeGroup group = well ? well->globalAttributeGroup().data() : PdmSharedAttributeGroup();
    const PdmSharedAttribute attribute = group ? group->attribute(name) : PdmSharedAttribute();
    return attribute ? attribute->value().toString() : QStringLiteral("<none>");
}

} // namespace

// Drives the real dialog through its own buttons and then inspects the project, the undo stack and
// the recorded prompts. Qt Test calls init and cleanup around each test function and each data
// row, so every case starts with a new project and empty prompt lists. The usual path is
// writeReport or copyReport to make the files, toTree to reach the second page, a click on
// Conclude for the run, and often an undo checked against a snapshot taken beforehand.
class TestImportAGPDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void wellNameFromFileName_data();
    void wellNameFromFileName();
    void appendUniqueName_data();
    void appendUniqueName();
    void chosenFiles_data();
    void chosenFiles();
    void treeOfFilesByWell();
    void missingWellName();
    void newWellFromHeader_data();
    void newWellFromHeader();
    void newWellGisRefused();
    // Run by newWellGisRefused in a child process whose GDAL cannot load.
    void childNewWellGisRefused();
    void existingWellUndoneExactly_data();
    void existingWellUndoneExactly();
    void sameFileNameTwoFolders();
    void unitMarkersAndLayers();
    void unknownLithologyInReport();
    void unreadableReport();
    void existingWellTakesLastFilesHeader();

private:
    // The default report yields two groups, "Revestimentos" and "Objetivos e Resultados", and the
    // expected trees and group counts rest on that.
    QString copyReport(const QString &name, const QString &source = QStringLiteral("poco_casings_objectives.agp"));
    QString writeReport(const QString &name, const QByteArray &text);
    // Chooses the files, gives each row its well and goes to the tree.
    void toTree(ImportAGPDlg &dialog, const QStringList &files, const QStringList &wells);
    PdmSharedWell well(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project> m_project;
    PdmfmAppFolders m_folders;
    // Registered once by pointer in initTestCase and used by the whole run. It supplies the answer
    // to the file question through chosenFiles and records what the dialog shows.
    ImportTestPrompts m_prompts;
};

// A failed check here makes Qt Test skip all the test functions, so none runs without the
// process-wide setup.
void TestImportAGPDlg::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message, &m_prompts), qPrintable(message));
}

void TestImportAGPDlg::init()
{
    QString message;
    QVERIFY2(importTestNewProject(m_dir, m_project, &m_folders, &message), qPrintable(message));
    // Cleared after the project is made, so anything recorded during its creation goes too. Tests
    // compare whole lists or demand exactly one log, and a leftover from an earlier case would
    // break them.
    m_prompts.warnings.clear();
    m_prompts.asked.clear();
    m_prompts.logs.clear();
    m_prompts.chosenFiles.clear();
}

// Qt Test calls this after a failed function as well, so a test may leave early through QVERIFY
// without closing the project itself.
void TestImportAGPDlg::cleanup()
{
    importTestCloseProject(m_project);
}

void TestImportAGPDlg::cleanupTestCase()
{
    importTestCloseProcess();
}

QString TestImportAGPDlg::writeReport(const QString &name, const QByteArray &text)
{
    return importTestWriteFile(*m_dir, name, text);
}

// Puts a copy of a test data file into the temporary folder under a name of the test's choosing,
// because the dialog derives well names from file names. The name may hold a subfolder, as in
// "a/poco.agp".
QString TestImportAGPDlg::copyReport(const QString &name, const QString &source)
{
    QFile file(QStringLiteral(ZORNA_TEST_DATA "/import/agp/") + source);
    // QVERIFY returns without a value and so cannot be used in a function that returns a string;
    // an empty path stands for a data file that could not be opened.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return writeReport(name, file.readAll());
}

void TestImportAGPDlg::toTree(ImportAGPDlg &dialog, const QStringList &files, const QStringList &wells)
{
    // Must be set before the click, since the dialog asks for the files while the click is being
    // handled.
    m_prompts.chosenFiles = files;
    dialog.firstPage()->openButton()->click();
    // Loops over the wells, not the files: with an empty list each row keeps the name proposed
    // from its file name, as newWellFromHeader needs. The list must not be longer than the table,
    // or item() gives null.
    for (int row = 0; row < wells.size(); ++row)
        dialog.firstPage()->wellTable->item(row, 1)->setText(wells.at(row));
    // Moves to the tree only if each row has a well name; missingWellName uses the same call and
    // stays on the first page.
    dialog.nextButton()->click();
}

// Looks the name up in the project at each call, so it sees the state after a run. A null result
// means no such well, which unreadableReport relies on.
PdmSharedWell TestImportAGPDlg::well(const QString &name) const
{
    return m_project->pdmProject()->wellByName(name);
}

void TestImportAGPDlg::wellNameFromFileName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("well");
    // Each dash and underscore becomes a space and ".agp" is dropped.
    QTest::newRow("dash and underscore") << "1-XYZ-2_A.agp" << "1 XYZ 2 A";
    // The extension is matched by case, so ".AGP" stays part of the well name.
    QTest::newRow("upper-case extension kept") << "WELL.AGP" << "WELL.AGP";
    // ".agp" is removed wherever it occurs, not just at the end: "a" + ".agp" + "b" + ".agp"
    // leaves "ab".
    QTest::newRow("every occurrence") << "a.agpb.agp" << "ab";
}

void TestImportAGPDlg::wellNameFromFileName()
{
    QFETCH(QString, file);
    QFETCH(QString, well);
    QCOMPARE(ImportAGPDlg::wellNameFromFileName(file), well);
}

void TestImportAGPDlg::appendUniqueName_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("appended");
    QTest::newRow("free") << QStringList{"Revestimentos"} << "Litologia" << "Litologia";
    QTest::newRow("taken") << QStringList{"Litologia"} << "Litologia" << "Litologia(1)";
    // The number counts up until the name is free: "Litologia" and "Litologia(1)" are both taken,
    // so the result is "Litologia(2)".
    QTest::newRow("taken twice") << QStringList{"Litologia", "Litologia(1)"} << "Litologia" << "Litologia(2)";
}

void TestImportAGPDlg::appendUniqueName()
{
    QFETCH(QStringList, list);
    QFETCH(QString, name);
    QFETCH(QString, appended);
    QStringList names = list;
    // Changes both arguments: the name becomes its unique form and the list gains that form at its
    // end. Callers can thus feed one list again and again and get distinct names.
    ImportAGPDlg::appendUniqueName(name, names);
    QCOMPARE(name, appended);
    QCOMPARE(names, list + QStringList{appended});
}

void TestImportAGPDlg::chosenFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("lineText");
    // "@" stands for the full path of the first file, which is known only once the file has been
    // written to the temporary folder; the comparison below puts it in.
    QTest::newRow("one file: its path") << QStringList{"a.agp"} << "@";
    QTest::newRow("three files: quoted names") << QStringList{"a.agp", "b.agp", "c.agp"}
                                               << "\"a.agp\" \"b.agp\" \"c.agp\"";
}

void TestImportAGPDlg::chosenFiles()
{
    QFETCH(QStringList, names);
    QFETCH(QString, lineText);
    ImportAGPDlg dialog(m_project.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Importação de arquivo AGP"));
    QVERIFY(!dialog.nextButton()->isEnabled());
    QVERIFY(!dialog.concludeButton()->isEnabled());
    QStringList files;
    for (const QString &name : names)
        files << copyReport(name);
    m_prompts.chosenFiles = files;
    dialog.firstPage()->openButton()->click();
    // The prompt is recorded as title and filter joined by "|". Comparing the whole list also
    // shows that one click asks exactly once.
    QCOMPARE(m_prompts.asked, QStringList{QStringLiteral("Abrir arquivo|Arquivos AGP (*.agp)")});
    QCOMPARE(dialog.firstPage()->fileLineEdit()->text(), lineText == QLatin1String("@") ? files.first() : lineText);
    QCOMPARE(dialog.firstPage()->wellTable->rowCount(), int(names.size()));
    QVERIFY(dialog.nextButton()->isEnabled());
    dialog.nextButton()->click();
    QCOMPARE(dialog.pages()->currentIndex(), 1);
    QVERIFY(dialog.previousButton()->isEnabled());
    QVERIFY(dialog.concludeButton()->isEnabled());
    QVERIFY(!dialog.nextButton()->isEnabled());
    // Back and forth again: the mapping combo is refilled, not extended.
    const int entries = dialog.mappingCombo()->count();
    // Makes sure that entries - 1 is a valid index for the next check, which expects the last
    // entry to be blank.
    QVERIFY(entries >= 1);
    QVERIFY(dialog.mappingCombo()->itemText(entries - 1).isEmpty());
    dialog.previousButton()->click();
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QVERIFY(dialog.nextButton()->isEnabled());
    QVERIFY(!dialog.concludeButton()->isEnabled());
    dialog.nextButton()->click();
    QCOMPARE(dialog.mappingCombo()->count(), entries);
}

// Three files of one new well number repeated sections; a file of a project well (exact name
// only) is listed after the new wells.
void TestImportAGPDlg::treeOfFilesByWell()
{
    const PdmSharedWell old = m_project->dataManager()->createShared(new PdmWell(QStringLiteral("OLD")));
    m_project->pdmProject()->addWell(PdmWellHandle(old));
    ImportAGPDlg dialog(m_project.get());
    const QStringList files{copyReport(QStringLiteral("a.agp")), copyReport(QStringLiteral("b.agp")),
                            copyReport(QStringLiteral("c.agp")), copyReport(QStringLiteral("d.agp")),
                            copyReport(QStringLiteral("e.agp"))};
    // "old" differs from the project's "OLD" only in case and therefore counts as a new well. The
    // project well is in the first row on purpose: it must still come last in the tree.
    toTree(dialog, files, {"OLD", "P", "P", "P", "old"});
    // Numbering runs per well: the second and third files of P get "(1)" and "(2)", while "old"
    // and "OLD" start again without a number.
    QCOMPARE(agpTreeLines(dialog.tree()),
             (QStringList{"P", "  Revestimentos", "  Objetivos e Resultados", "  Revestimentos(1)",
                          "  Objetivos e Resultados(1)", "  Revestimentos(2)", "  Objetivos e Resultados(2)", "old",
                          "  Revestimentos", "  Objetivos e Resultados", "OLD", "  Revestimentos",
                          "  Objetivos e Resultados"}));
    QCOMPARE(dialog.tree()->headerItem()->text(0), QStringLiteral("Poços/Grupos de curvas"));
    // The reader's warnings in one box, a block per file: the well's name, or the file's for a
    // stand-alone file.
    QString expected;
    // The blocks follow the tree's order, not the order of the files. "old" is a new well with a
    // single file, so its block carries the file name e.agp; OLD also has one file but is a
    // project well and goes by its own name.
    for (const char *label : {"P", "P", "P", "e.agp", "OLD"})
        expected += QStringLiteral("Aviso(s) sobre a importação do poço '%1':\n"
                                   "Dado inesperado para Histórico da Reclassificação de Atributos.\n\n")
                        .arg(QLatin1String(label));
    QCOMPARE(m_prompts.warnings, QStringList{QStringLiteral("Aviso(s):|") + expected});
}

void TestImportAGPDlg::missingWellName()
{
    ImportAGPDlg dialog(m_project.get());
    // A name made of a blank alone counts as missing, so Next shows the error and the page does
    // not change.
    toTree(dialog, {copyReport(QStringLiteral("a.agp"))}, {" "});
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QCOMPARE(m_prompts.warnings,
             QStringList{QStringLiteral("Erro|É necessário definir um poço para cada arquivo selecionado.")});
}

void TestImportAGPDlg::newWellFromHeader_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<int>("epsg");
    QTest::newRow("ARATU") << "ARATU" << 4208;
    QTest::newRow("SAD-69") << "SAD-69" << 4291;
    // An epsg of 0 is this test's own mark for "expect an empty projection"; it is never passed to
    // GDAL.
    QTest::newRow("unknown datum: no projection") << "NENHUM" << 0;
}

// A report into a new well: its groups, the header as the well's global attributes, the
// coordinates signed by their hemisphere, sea well, elevations, projection and rotary-table
// datum; one undo step that removes it all.
void TestImportAGPDlg::newWellFromHeader()
{
    QFETCH(QString, datum);
    QFETCH(int, epsg);
    QFile source(QStringLiteral(ZORNA_TEST_DATA "/import/agp/poco_header.agp"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    // The searched text must match the data file to the space: replace() does nothing when it
    // finds no match, and the rows other than ARATU would then see the wrong datum.
    text.replace("DATUM   : ARATU", "DATUM   : " + datum.toLatin1());
    const QString file = writeReport(QStringLiteral("1-HDR-0001-BA.agp"), text);
    // Taken before the dialog exists, so the undo at the end must also take away the well itself,
    // not just its contents.
    const QStringList before = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    ImportAGPDlg dialog(m_project.get());
    toTree(dialog, {file}, {});
    QCOMPARE(agpTreeLines(dialog.tree()), (QStringList{"1 HDR 0001 BA", "  Revestimentos", "  Objetivos e Resultados"}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int count = stack->count();
    dialog.concludeButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Compared with the earlier count, so the check holds whatever the shared stack already
    // contains. A single step must cover the well, its attributes and its groups.
    QCOMPARE(stack->count(), count + 1);
    QCOMPARE(stack->command(stack->count() - 1)->text(), QStringLiteral("- Importação de arquivo(s) AGP"));
    const PdmSharedWell imported = well(QStringLiteral("1 HDR 0001 BA"));
    QVERIFY(imported);
    QCOMPARE(imported->curveGroups().size(), 2);
    QCOMPARE(agpAttributeText(imported, QStringLiteral("LATITUDE")), QStringLiteral("-12.5"));
    QCOMPARE(agpAttributeText(imported, QStringLiteral("LONGITUDE")), QStringLiteral("-38.25"));
    QCOMPARE(agpAttributeText(imported, QStringLiteral("SONDA")), QStringLiteral("SC-12"));
    QVERIFY(!imported->isLand());
    double value = 0;
    QVERIFY(imported->bathymetry(&value));
    QCOMPARE(value, 1500.0);
    QVERIFY(imported->rotaryTable(&value));
    QCOMPARE(value, 25.0);
    QCOMPARE(imported->reclassification(), QStringLiteral("PIONEIRO"));
    PdmDepthVisualizationMode mode;
    QVERIFY(imported->workDatum(&mode));
    QCOMPARE(mode, PdmDepthVisualizationMode(8));
    for (const PdmCurveGroupHandle &handle : imported->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        QVERIFY(group && group->index());
        // Each non-sequential index must carry the same datum value as the well's work datum
        // checked above; sequential indexes are left out of the check.
        if (group->index()->kind() != PdmIndex::SequentialKind)
            QCOMPARE(group->index()->measureDatum(), 8);
    }
    if (epsg) {
        OGRSpatialReference expected;
        QCOMPARE(int(expected.importFromEPSG(epsg)), int(OGRERR_NONE));
        OGRSpatialReference got;
        QCOMPARE(int(got.importFromWkt(imported->projection().toUtf8().constData())), int(OGRERR_NONE));
        // The two systems are compared as parsed objects, since the same system can be written as
        // differing WKT texts.
        QVERIFY(got.IsSame(&expected));
    } else {
        QVERIFY(imported->projection().isEmpty());
    }
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), before);
}

// With GIS refused a report whose header names a datum and coordinates is imported whole, in one
// undo step, without the well's projection; the warning says why.
void TestImportAGPDlg::newWellGisRefused()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    // In the child process the variable is set, and this skip keeps the child from starting a
    // further child.
    if (!qEnvironmentVariableIsEmpty(kGisRefusedChild))
        QSKIP("the parent's test");
    const GisRefusedChild child = runGisRefusedChild(kGisRefusedChild, QStringLiteral("childNewWellGisRefused"));
    // The child's log becomes the failure message, so a check that fails in the other process can
    // be read here.
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TestImportAGPDlg::childNewWellGisRefused()
{
    // Qt Test runs every private slot, so an ordinary run also gets here, with GIS possibly
    // available; the skip leaves the function to the child process.
    if (qEnvironmentVariableIsEmpty(kGisRefusedChild))
        QSKIP("run by newWellGisRefused");
    // Precondition of the whole test: with GIS available the rest would go through the ordinary
    // import and prove nothing about the refusal.
    QVERIFY(!gisAvailable());
    QFile source(QStringLiteral(ZORNA_TEST_DATA "/import/agp/poco_header.agp"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString file = writeReport(QStringLiteral("1-HDR-0001-BA.agp"), source.readAll());
    const QStringList before = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    ImportAGPDlg dialog(m_project.get());
    toTree(dialog, {file}, {});
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int index = stack->index();
    dialog.concludeButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stack->index(), index + 1);
    const PdmSharedWell imported = well(QStringLiteral("1 HDR 0001 BA"));
    QVERIFY(imported);
    QCOMPARE(imported->curveGroups().size(), 2);
    // The datum is still kept as a plain attribute, although no projection could be made from it.
    QCOMPARE(agpAttributeText(imported, QStringLiteral("DATUM")), QStringLiteral("ARATU"));
    QVERIFY(imported->projection().isEmpty());
    // The import's report.
    QCOMPARE(m_prompts.logs.size(), 1);
    const QString report = m_prompts.logs.first();
    QVERIFY2(report.contains(QStringLiteral("Poço '1 HDR 0001 BA': As funções de GIS não estão disponíveis: ")),
             qPrintable(report));
    // The reason appears once in the report, although the header gives both a datum and
    // coordinates.
    QCOMPARE(report.count(QStringLiteral("As funções de GIS")), 1);
    stack->undo();
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), before);
}

void TestImportAGPDlg::existingWellUndoneExactly_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwrite") << true;
    QTest::newRow("keep") << false;
}

// Into an existing well with attributes and a group of the same name: the imported group is
// numbered, the header merges into the well's group, and one undo gives the well back exactly.
void TestImportAGPDlg::existingWellUndoneExactly()
{
    QFETCH(bool, overwrite);
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedWell old = dm->createShared(new PdmWell(QStringLiteral("OLD")));
    m_project->pdmProject()->addWell(PdmWellHandle(old));
    const PdmSharedAttributeGroup global = dm->createShared(new PdmAttributeGroup(QStringLiteral("Grupo de Atributos")));
    global->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("CAMPO"), QStringLiteral("X"), Unit())));
    // SONDA also occurs in the imported header, with the value SC-12, so it shows which side wins
    // in each data row. The rotary table of 7.0 set below does the same against the header's 25.0.
    global->addAttribute(dm->createShared(new PdmAttribute(QStringLiteral("SONDA"), QStringLiteral("OLD-1"), Unit())));
    old->setGlobalAttributeGroup(PdmAttributeGroupHandle(global));
    old->setRotaryTable(7.0, Unit(QStringLiteral("m")));
    // A first import gives the well a "Revestimentos" of its own.
    {
        ImportAGPDlg first(m_project.get());
        toTree(first, {copyReport(QStringLiteral("first.agp"))}, {"OLD"});
        first.concludeButton()->click();
    }
    // Drops the first import's step, so the undo further down can only take back the second
    // import. The snapshot that follows therefore includes the groups of the first one.
    PdmuUndoManager::instance()->clear();
    const QStringList before = pdmuSnapshot(dm, m_project->pdmProject(), false);
    ImportAGPDlg dialog(m_project.get());
    toTree(dialog, {copyReport(QStringLiteral("h.agp"), QStringLiteral("poco_header.agp"))}, {"OLD"});
    // Set on the tree page just before Conclude; the import must honour the state the box has at
    // that moment.
    dialog.overwriteCheck()->setChecked(overwrite);
    dialog.concludeButton()->click();
    QStringList names;
    for (const PdmCurveGroupHandle &handle : old->curveGroups())
        names << handle.data()->name();
    // Names are made unique against the groups the well already has, so both imported groups get
    // "(1)" and the older ones keep their names and places.
    QCOMPARE(names, (QStringList{"Revestimentos", "Objetivos e Resultados", "Revestimentos(1)",
                                 "Objetivos e Resultados(1)"}));
    // Holds in both data rows: overwriting replaces single attributes by name and does not replace
    // the group as a whole.
    QCOMPARE(agpAttributeText(old, QStringLiteral("CAMPO")), QStringLiteral("X"));
    QCOMPARE(agpAttributeText(old, QStringLiteral("SONDA")), overwrite ? QStringLiteral("SC-12") : QStringLiteral("OLD-1"));
    double rotary = 0;
    QVERIFY(old->rotaryTable(&rotary));
    QCOMPARE(rotary, overwrite ? 25.0 : 7.0);
    // State after the import, kept so that redo can be checked as strictly as undo: it must bring
    // back the same snapshot, not just similar names.
    const QStringList imported = pdmuSnapshot(dm, m_project->pdmProject(), false);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project->pdmProject(), false), before);
    PdmuUndoManager::instance()->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(dm, m_project->pdmProject(), false), imported);
}

// Two reports of one file name from two folders keep their own wells.
void TestImportAGPDlg::sameFileNameTwoFolders()
{
    ImportAGPDlg dialog(m_project.get());
    // Matching by bare file name would confuse the two rows, since both are "poco.agp"; only the
    // folder tells them apart.
    toTree(dialog, {copyReport(QStringLiteral("a/poco.agp")), copyReport(QStringLiteral("b/poco.agp"))}, {"A", "B"});
    QCOMPARE(agpTreeLines(dialog.tree()), (QStringList{"A", "  Revestimentos", "  Objetivos e Resultados", "B",
                                                       "  Revestimentos", "  Objetivos e Resultados"}));
    dialog.concludeButton()->click();
    QVERIFY(well(QStringLiteral("A")));
    QVERIFY(well(QStringLiteral("B")));
    QCOMPARE(well(QStringLiteral("A"))->curveGroups().size(), 2);
    QCOMPARE(well(QStringLiteral("B"))->curveGroups().size(), 2);
}

// The rows A, A and B of the vertical units give the markers A, A(1) and B with "_Topo" and
// "_Base" and the layers A, A(1) and B; undo takes them away.
void TestImportAGPDlg::unitMarkersAndLayers()
{
    QFile source(QStringLiteral(ZORNA_TEST_DATA "/import/agp/poco_all_sections.agp"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray report = source.readAll();
    // The new name is padded with blanks to the width of the old one, so the columns after it stay
    // in place.
    report.replace("  L  B  FM.TESTE  101", "  L  B  A         101");
    // Renames the second unit to A as well, to force a clash, and adds a third row B that must
    // stay without a number.
    report.replace("  D  R  FM.OUTRA  102   1610.0(-1585.0)  FALHADA       1700.0(-1675.0)  MISTA  B  GEOLOGO XYZ  15/04/2000\n",
                   "  D  R  A         102   1610.0(-1585.0)  FALHADA       1700.0(-1675.0)  MISTA  B  GEOLOGO XYZ  15/04/2000\n"
                   "  D  R  B         103   1700.0(-1675.0)  FALHADA       1800.0(-1775.0)  MISTA  B  GEOLOGO XYZ  15/04/2000\n");
    PdmMarkerManager *markers = m_project->markerManager();
    QString message;
    QVERIFY2(markers->setupComponent(m_project->pdmProject(), m_project->dataManager(), nullptr, &message),
             qPrintable(message));
    // Checked after the setup because the lines below dereference the layer manager.
    QVERIFY(markers->layerManager());
    // Names present before the run are subtracted later, so the expected sets list only what the
    // import added.
    const QSet<QString> markersBefore = markers->objectsByName();
    const QSet<QString> layersBefore = markers->layerManager()->objectsByName();
    ImportAGPDlg dialog(m_project.get());
    toTree(dialog, {writeReport(QStringLiteral("uni.agp"), report)}, {"U"});
    dialog.concludeButton()->click();
    QVERIFY2(!m_prompts.logs.join('\n').contains(QStringLiteral("Unidades Verticalizadas")),
             qPrintable(m_prompts.logs.join('\n')));
    // The number belongs to the unit and comes before the suffix: the second A gives "A(1)_Topo",
    // not "A_Topo(1)". Three units with a top and a base make six markers.
    QCOMPARE(markers->objectsByName() - markersBefore,
             (QSet<QString>{"A_Topo", "A(1)_Topo", "B_Topo", "A_Base", "A(1)_Base", "B_Base"}));
    QCOMPARE(markers->layerManager()->objectsByName() - layersBefore, (QSet<QString>{"A", "A(1)", "B"}));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(markers->objectsByName(), markersBefore);
    QCOMPARE(markers->layerManager()->objectsByName(), layersBefore);
}

// The lithology codes the chosen mapping does not know are named in the run's report, under
// the well, and in no box of their own.
void TestImportAGPDlg::unknownLithologyInReport()
{
    QStringList boxes;
    // Collects warnings raised through ImportUtils, which would not show up in the run's report,
    // so that the last check can demand that there were none.
    ImportUtils::setWarningSink([&boxes](const QString &title, const QString &text) { boxes << title + '|' + text; });
    // The mapping knows code 49 only. The report also holds code 55, which is then the one code
    // listed as unknown.
    m_project->lithologyManager()->setMapping(QStringLiteral("map"), {{QStringLiteral("49"), 10}});
    ImportAGPDlg dialog(m_project.get());
    toTree(dialog, {copyReport(QStringLiteral("lito.agp"), QStringLiteral("poco_all_sections.agp"))}, {"L"});
    dialog.mappingCombo()->setCurrentText(QStringLiteral("map"));
    // A plain combo box ignores a text it does not contain, so this confirms that the project's
    // mapping was offered and is now selected.
    QCOMPARE(dialog.mappingCombo()->currentText(), QStringLiteral("map"));
    dialog.concludeButton()->click();
    ImportUtils::setWarningSink(ImportUtils::WarningSink());
    QVERIFY(well(QStringLiteral("L")));
    QCOMPARE(m_prompts.logs.size(), 1);
    const QString log = m_prompts.logs.first();
    const QString expected = QString::fromUtf8("O mapeamento 'map' não conhece os valores da curva 'Código da Litologia' "
                                               "abaixo, importados como a litologia padrão:\n55");
    QVERIFY2(log.contains(expected), qPrintable(log));
    // The well's name must stand before the lithology message, which places the message under that
    // well.
    QVERIFY2(log.indexOf(QStringLiteral("'L'")) >= 0 && log.indexOf(QStringLiteral("'L'")) < log.indexOf(expected),
             qPrintable(log));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

// A report that cannot be read (gone since it was chosen): its error at the tree, then the
// run's report names its well, and nothing is created or pushed.
void TestImportAGPDlg::unreadableReport()
{
    ImportAGPDlg dialog(m_project.get());
    // The path lies in the temporary folder but no file was ever written there, so reading fails
    // on the way to the tree.
    toTree(dialog, {m_dir->filePath(QStringLiteral("x.agp"))}, {"X"});
    QCOMPARE(dialog.tree()->topLevelItemCount(), 0);
    QCOMPARE(m_prompts.warnings.size(), 1);
    // Only the start is compared, because the reader's own message follows. At this stage the
    // error goes by the file name, while the run's report below goes by the well's name.
    QVERIFY2(m_prompts.warnings.first().startsWith(QStringLiteral("Erro|Erro(s) na importação do poço 'x.agp':\n")),
             qPrintable(m_prompts.warnings.first()));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int count = stack->count();
    const QStringList before = pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false);
    dialog.concludeButton()->click();
    // click() does nothing on a disabled button, so this also shows that Conclude stays usable
    // with an empty tree.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts.logs.size(), 1);
    QVERIFY2(m_prompts.logs.first().contains(QStringLiteral("Erro(s) com poço 'X':")), qPrintable(m_prompts.logs.first()));
    QVERIFY(!well(QStringLiteral("X")));
    // A run that imports nothing must not leave an empty step on the undo stack.
    QCOMPARE(stack->count(), count);
    QCOMPARE(pdmuSnapshot(m_project->dataManager(), m_project->pdmProject(), false), before);
}

// Three reports of one existing well with overwriting on: the file with the highest index gives
// the attributes; undo gives the well back.
void TestImportAGPDlg::existingWellTakesLastFilesHeader()
{
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedWell old = dm->createShared(new PdmWell(QStringLiteral("OLD")));
    m_project->pdmProject()->addWell(PdmWellHandle(old));
    QFile source(QStringLiteral(ZORNA_TEST_DATA "/import/agp/poco_header.agp"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    QStringList files;
    for (const char *rig : {"R-0", "R-1", "R-2"})
        files << writeReport(QStringLiteral("%1.agp").arg(QLatin1String(rig)),
                             QByteArray(text).replace("SONDA   : SC-12", QByteArray("SONDA   : ") + rig));
    // The well OLD is already in the project here, so undo must leave it there, without the
    // imported groups and attributes.
    const QStringList before = pdmuSnapshot(dm, m_project->pdmProject(), false);
    ImportAGPDlg dialog(m_project.get());
    toTree(dialog, files, {"OLD", "OLD", "OLD"});
    dialog.overwriteCheck()->setChecked(true);
    dialog.concludeButton()->click();
    QCOMPARE(agpAttributeText(old, QStringLiteral("SONDA")), QStringLiteral("R-2"));
    // Three files with two groups each: all the groups are kept, and only the attributes are
    // settled by the last file.
    QCOMPARE(int(old->curveGroups().size()), 6);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project->pdmProject(), false), before);
}

QTEST_MAIN(TestImportAGPDlg)
#include "tst_importAGPDlg.moc"
