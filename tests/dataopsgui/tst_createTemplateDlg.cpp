// "Gerar template": the exact text written for a group, the free file names (an existing file is
// never replaced), the folders of "Usuário" and "Projeto" with the registration, the failures
// shown, and a round trip from a LAS import of twenty curves to a group of the same shape in
// another well.

#include "createTemplateDlg.h"
#include "createCurveGroupDlg.h"
#include "curveGroupTemplateTestSupport.h"
#include "ui_createCurveGroup.h"

#include "lasFile.h"
#include "lasImportRunner.h"
#include "pdmInit.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "treeOpsTestDialogs.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Checks the text builder, the file writer and the dialog against a real project that lives in a
// temporary folder. The library is opened once for the run, while init builds new folders,
// project, semantics and dialog recorder before each test or data row, and cleanup takes them down
// in reverse. Tests take their group from exampleGroup, build a small one, or import one, then
// compare the produced text, the files on disk, the registered files and the messages recorded in
// m_dialogs. The undo manager is shared by the whole process, so it is cleared at both ends of a
// test.
class TestCreateTemplateDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void layout();
    void emptyGroup();
    void freeNames();
    void locations_data();
    void locations();
    void failuresShown();
    void roundTrip();

private:
    PdmSharedCurveGroup exampleGroup();
    static QString read(const QString &path);

    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PdmfmAppFolders> m_folders;
    std::unique_ptr<Project> m_project;
    // Borrowed from m_project and set again by each init, so it is valid only while that project
    // lives.
    PdmDataManager *m_dm = nullptr;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
};

void TestCreateTemplateDlg::initTestCase()
{
    QString message;
    // A failed check here makes Qt Test skip the test functions, since none of them can work
    // without the library.
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
    m_settings = std::make_unique<TestSettingsSandbox>();
}

void TestCreateTemplateDlg::cleanupTestCase()
{
    m_settings.reset();
    PdmClose();
}

void TestCreateTemplateDlg::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QString message;
    m_folders = curveGroupTemplateFolders(*m_dir, QStringLiteral(ZORNA_CONFIG_DIR), &message);
    QVERIFY2(m_folders, qPrintable(message));
    // The project gets a plain pointer to the folders, so m_folders must exist first and outlive
    // it.
    m_project = std::make_unique<Project>(m_folders.get(), nullptr);
    m_dm = m_project->dataManager();
    m_project->setProject(m_dm->createShared(new PdmProject(PdmId())));
    // The project folder is named Bacia, which is where locations expects the "Projeto" files.
    QVERIFY2(m_project->fileManager()->setupComponent(true, m_dir->filePath(QStringLiteral("Bacia")), message),
             qPrintable(message));
    // Tests look up semantics by tag, such as "depth" in exampleGroup and "facies" in roundTrip,
    // so the default database must be loaded before they run.
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    PdmuUndoManager::instance()->clear();
}

void TestCreateTemplateDlg::cleanup()
{
    // The undo stack outlives the test, so it is emptied while the project its commands may refer
    // to still exists.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_project.reset();
    m_folders.reset();
    // Goes last because the project and the folders work on files inside this directory.
    m_dir.reset();
}

// Gives an empty string when the file cannot be opened. Callers compare with non-empty text, so a
// missing file fails the comparison.
QString TestCreateTemplateDlg::read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Builds a group that belongs to no well, with one plain curve and one of two dimensions. The
// optional values are spread on purpose: GR has both unit and null value, dimension "a" only a
// unit, dimension "b" only a null value. The text expected in layout depends on these exact
// values.
PdmSharedCurveGroup TestCreateTemplateDlg::exampleGroup()
{
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(m_dm, PdmSharedWell(), QStringLiteral("P"),
                                                              PdmIndex::NumericKind, 0, 2, 1,
                                                              m_dm->semanticManager()->semanticByTag("depth"));
    auto *gr = new PdmNumericCurve(QStringLiteral("GR"), m_dm);
    gr->setUnit(Unit(QStringLiteral("gAPI")));
    gr->setNaValue(true, -999.25);
    projectTreeFixtureCurve(m_dm, group, gr);
    auto *t2 = new PdmMultipleNumericCurve(2, QStringLiteral("T2"), m_dm);
    t2->setDimName(0, QStringLiteral("a"));
    t2->setUnit(0, Unit(QStringLiteral("ms")));
    t2->setDimName(1, QStringLiteral("b"));
    // An empty unit must leave the unit entry out of the text: "b" is expected with name and
    // naValue only.
    t2->setUnit(1, Unit());
    t2->setNaValue(1, true, -99999);
    projectTreeFixtureCurve(m_dm, group, t2);
    return group;
}

void TestCreateTemplateDlg::layout()
{
    QString errors;
    const QString text = createTemplateDlg::templateText(exampleGroup(), &errors);
    QCOMPARE(errors, QString());
    // The whole text is compared, so spacing, trailing commas and the missing newline after the
    // last brace all count. Values that are not set give no entry: there is no description line,
    // and dimension "a" has no naValue.
    const QString expected = QStringLiteral(
        "---------------------------------------------\n"
        "-- Arquivo de template gerado automaticamente\n"
        "---------------------------------------------\n"
        "\n"
        "templateList = {\n"
        "  {\n"
        "    shortTitle = [[P]],\n"
        "    title = [[P]],\n"
        "    indexName = [[DEPT]],\n"
        "    indexType = [[numeric]],\n"
        "    indexUnit = [[m]],\n"
        "    indexSemanticTag = [[depth]],\n"
        "    fields = {\n"
        "      { name = [[GR]]  , curveType = [[numeric]]  , unit = [[gAPI]]  , naValue = [[-999.25]]},\n"
        "      { name = [[T2]]  , curveType = [[multipleNumeric]]  , dimensions = [[2]]  ,\n"
        "        dimData = { {  name = [[a]]  , unit = [[ms]]  }, {  name = [[b]]  , naValue = [[-99999]]  },  },},\n"
        "    },\n"
        "  },\n"
        "}");
    QCOMPARE(text, expected);
}

void TestCreateTemplateDlg::emptyGroup()
{
    const PdmSharedCurveGroup group =
        projectTreeFixtureGroup(m_dm, PdmSharedWell(), QStringLiteral("S"), PdmIndex::SequentialKind, 0, 3, 1);
    group->index()->setDescription(QStringLiteral("linhas"));
    QString errors;
    const QString text = createTemplateDlg::templateText(group, &errors);
    // Only the end is compared, as layout already covers the header. With a sequential index,
    // indexType is followed directly by the closing brace, so no unit, semantic tag or fields
    // entry may appear.
    QVERIFY(text.endsWith(QStringLiteral("    description = [[linhas]],\n    indexName = [[ROW]],\n"
                                         "    indexType = [[sequential]],\n  },\n}")));
    QVERIFY(!text.contains(QStringLiteral("fields")));
}

void TestCreateTemplateDlg::freeNames()
{
    const QString folder = m_dir->filePath(QStringLiteral("T"));
    QDir().mkpath(folder);
    for (const char *name : {"group_template.lua", "group_template_1.lua"}) {
        // The QFile is destroyed at the end of each pass, which closes it, so both names are taken
        // on disk before the writer looks for a free one.
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("antigo");
    }
    QString errors;
    // With the plain name and _1 taken, the next free name is _2.
    QCOMPARE(createTemplateDlg::writeNewFile(folder, QStringLiteral("novo"), &errors),
             folder + QStringLiteral("/group_template_2.lua"));
    QCOMPARE(read(folder + QStringLiteral("/group_template.lua")), QStringLiteral("antigo"));
    QCOMPARE(read(folder + QStringLiteral("/group_template_1.lua")), QStringLiteral("antigo"));
    QCOMPARE(read(folder + QStringLiteral("/group_template_2.lua")), QStringLiteral("novo"));
    QCOMPARE(errors, QString());
}

void TestCreateTemplateDlg::locations_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("folder");
    // Folders are relative to the temporary directory. This row leaves the radio buttons alone, so
    // it tests the initial choice.
    QTest::newRow("user (the default)") << false << "user/Templates";
    QTest::newRow("project") << true << "Bacia/Templates";
}

void TestCreateTemplateDlg::locations()
{
    QFETCH(bool, project);
    QFETCH(QString, folder);
    createTemplateDlg dlg(exampleGroup(), m_project.get());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Gerar template"));
    QVERIFY(dlg.userRadio()->isChecked());
    if (project)
        dlg.projectRadio()->setChecked(true);
    dlg.create();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg.writtenFile(), m_dir->filePath(folder + QStringLiteral("/group_template.lua")));
    // A second run of the same dialog finds its own first file and must move on to _1. The
    // numbering starts again in the other row because init makes a new directory.
    dlg.create();
    QCOMPARE(dlg.writtenFile(), m_dir->filePath(folder + QStringLiteral("/group_template_1.lua")));
    const QStringList registered = m_project->fileManager()->files(0, {QStringLiteral("CurveGroupTemplate")});
    QCOMPARE(registered.size(), 2);
    // Writing and registering a template must not become an undo step; init left the stack empty,
    // so any command would show here.
    QVERIFY(PdmuUndoManager::instance()->undoStack()->count() == 0);
}

void TestCreateTemplateDlg::failuresShown()
{
    // The user's template folder cannot be made: a file stands where it would be.
    QDir(m_dir->filePath(QStringLiteral("user/Templates"))).removeRecursively();
    // A plain file with the folder's name makes creating the folder fail. It stays on disk after
    // being closed.
    QFile blocker(m_dir->filePath(QStringLiteral("user/Templates")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    createTemplateDlg dlg(exampleGroup(), m_project.get());
    dlg.create();
    QCOMPARE(dlg.writtenFile(), QString());
    QCOMPARE(m_dialogs->shown.size(), 1);
    // The recorder joins title and text with "|". Only the start is compared, leaving the rest of
    // the message free.
    QVERIFY2(m_dialogs->shown.first().startsWith(QStringLiteral("Erro de geração.|Não foi possível criar a pasta")),
             qPrintable(m_dialogs->shown.first()));
    QVERIFY(m_project->fileManager()->files(0, {QStringLiteral("CurveGroupTemplate")}).isEmpty());
}

void TestCreateTemplateDlg::roundTrip()
{
    QFile source(QStringLiteral(ZORNA_TEST_DATA "/pdmv/twentyCurves.las"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    LasFile las(QStringLiteral("W1.las"));
    // The content is handed over from memory, so no W1.las is opened; the steps then go from
    // parsing to reading data to building curves.
    las.setContent(source.readAll());
    las.parse(true, false, m_dm->semanticManager());
    las.readData();
    las.buildCurves();
    LasImportRunner runner(m_dm, m_project->pdmProject(), nullptr);
    const QList<const LasFile *> files{&las};
    // The runner has already applied the import when it returns, as W1 is looked up right after.
    // The command is owned here and not pushed on the undo stack, so it is freed before cleanup
    // drops the project.
    std::unique_ptr<PdmuUndoCommand> import(runner.run(files, {{las.fileName(), QStringLiteral("W1")}},
                                                       LasImportRunner::defaultSelection(files), ImportOptions()));
    QString error;
    const PdmSharedWell w1 = m_project->pdmProject()->wellByName(QStringLiteral("W1"), &error);
    QVERIFY2(w1, qPrintable(error));
    QCOMPARE(w1->curveGroups().size(), 1);
    const PdmSharedCurveGroup group = w1->curveGroups().first().data();
    QCOMPARE(group->curveCount(), 19);
    // Names and texts the file format must carry unchanged.
    group->setName(QStringLiteral("Perfis médios"));
    group->index()->setDescription(QStringLiteral("Profundidade média"));
    const auto gr = pdmCast<PdmNumericCurve>(group->curve(QStringLiteral("GR")));
    // In Lua "]]" ends a plain long string, so this description survives only if the writer
    // delimits it in another way.
    gr->setDescription(QStringLiteral("raios gama ]] total"));
    // Seven digits: a number written with six significant digits would come back as 1234570.
    gr->setNaValue(true, 1234567);
    group->curve(QStringLiteral("SP"))->setName(QStringLiteral("Poço"));
    auto *lith = new PdmTextCurve(QStringLiteral("LITOLOGIA"), m_dm);
    lith->setNaValue(true, QStringLiteral("N/A"));
    projectTreeFixtureCurve(m_dm, group, lith)->setSemantic(m_dm->semanticManager()->semanticByTag("facies"));
    auto *t2 = new PdmMultipleNumericCurve(2, QStringLiteral("T2"), m_dm);
    // The reader gives the dimensions in name order: these are in that order already.
    t2->setDimName(0, QStringLiteral("a"));
    t2->setNaValue(0, true, 0.1);
    t2->setDimName(1, QStringLiteral("ângulo"));
    t2->setUnit(1, Unit(QStringLiteral("deg")));
    projectTreeFixtureCurve(m_dm, group, t2);
    // The 19 imported curves plus LITOLOGIA and T2.
    QCOMPARE(group->curveCount(), 21);

    createTemplateDlg dlg(group, m_project.get());
    dlg.create();
    QCOMPARE(m_dialogs->shown, QStringList());
    QVERIFY(!dlg.writtenFile().isEmpty());

    const PdmSharedWell w2 = m_dm->createShared(new PdmWell(QStringLiteral("W2")));
    CreateCurveGroupDlg create(m_project.get(), nullptr, {w2});
    create.form()->templateCmb->setCurrentText(QStringLiteral("Perfis médios"));
    // Setting the text of a non-editable combo box does nothing when no entry matches, so this
    // shows that the new template is really listed, under the group's name.
    QCOMPARE(create.form()->templateCmb->currentText(), QStringLiteral("Perfis médios"));
    create.form()->templateChk->setChecked(true);
    create.create();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(w2->curveGroups().size(), 1);
    const PdmSharedCurveGroup copy = w2->curveGroups().first().data();
    QCOMPARE(copy->name(), QStringLiteral("Perfis médios"));
    QCOMPARE(curveGroupShape(copy), curveGroupShape(group));
    // Equal shapes could both lack a value, so one curve is also checked literally: description
    // and null value set above, semantic and unit from the import.
    QVERIFY(curveGroupShape(copy).join('\n').contains(QStringLiteral("GR|0|raios gama ]] total|gammaray|gAPI|1234567")));
    // A template carries the shape of a group and no data, so the new index starts empty.
    QCOMPARE(copy->index()->numValues(), 0);
}

// The dialogs need the application object this macro creates. The moc file is included because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestCreateTemplateDlg)
#include "tst_createTemplateDlg.moc"
