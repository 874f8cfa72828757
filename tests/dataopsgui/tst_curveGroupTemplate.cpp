// Curve-group templates: what the reader takes from a file (name order, trimming, dimensions,
// numbers), the groups it builds, the folders it reads and in which order, and files that must
// not harm: loops, loaders, os calls, pictures. Also the installed templates and their use in
// "Criar grupo de curvas".

#include "curveGroupTemplate.h"
#include "createCurveGroupDlg.h"
#include "curveGroupTemplateTestSupport.h"
#include "ui_createCurveGroup.h"

#include "pdmInit.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "treeOpsTestDialogs.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include "hangGuard.h"

// Most tests write small Lua files into a temporary folder, let a curveGroupTemplate read them and
// look at the names it lists and the groups it builds. The last two put a CreateCurveGroupDlg on
// top, which finds the template files through its Project. Message boxes are collected in
// m_dialogs, so an empty list there is part of many expectations.
class TestCurveGroupTemplate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void reads_data();
    void reads();
    void indexKinds_data();
    void indexKinds();
    void unknownTags();
    void harmlessFiles_data();
    void harmlessFiles();
    void folders();
    void installedTemplates();
    void dialogUsesTemplates();
    void dialogOverHarmfulFolder();

private:
    // Returns the full path, or an empty string if the file could not be written completely.
    QString write(const QString &name, const QByteArray &text);

    // Made once for the whole run, unlike the members below, which cleanup() releases after each
    // test.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set just by the tests that build a Project. It has to outlive that Project, which is local
    // to the test and is given the bare pointer.
    std::unique_ptr<PdmfmAppFolders> m_folders;
    std::unique_ptr<ProjectTreeFixture> m_f;
    // Records the boxes that were shown, each as "title|text".
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
};

void TestCurveGroupTemplate::initTestCase()
{
    QString message;
    // Everything here depends on the configuration folder; if it cannot be loaded, Qt Test skips
    // all tests and prints this message.
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
    m_settings = std::make_unique<TestSettingsSandbox>();
}

void TestCurveGroupTemplate::cleanupTestCase()
{
    // Released before PdmClose(), in the reverse order of initTestCase().
    m_settings.reset();
    PdmClose();
}

void TestCurveGroupTemplate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_f = buildProjectTreeFixture(false);
    QString message;
    // The semantic tags in the templates are looked up in this catalogue; without it "facies" and
    // "depth" could not be resolved.
    QVERIFY2(m_f->dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    // The undo manager is shared by the whole program, and dialogUsesTemplates() compares the
    // complete list of its commands.
    PdmuUndoManager::instance()->clear();
}

void TestCurveGroupTemplate::cleanup()
{
    // The commands go before the fixture whose objects they may refer to. The temporary folder
    // goes last, since its destructor deletes the files.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_f.reset();
    m_folders.reset();
    m_dir.reset();
}

QString TestCurveGroupTemplate::write(const QString &name, const QByteArray &text)
{
    const QString path = m_dir->filePath(name);
    // The name may contain folders, as in "Bacia/Templates/b.lua"; QFile does not create missing
    // ones, so they are made here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too. The file is closed, and so flushed, by its destructor
    // at the return, before a reader opens the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestCurveGroupTemplate::reads_data()
{
    // "fields" is Lua text placed inside the template's field list. "curves" is the result as
    // curveGroupShape() prints it: for a numeric curve name, type, description, tag, unit and null
    // value. "A|0|||m|-" is thus curve A, type 0, without description or tag, in m, with "-" for a
    // null value that was not given.
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QStringList>("curves");
    // The curves come out sorted by name, whatever their order in the file: Z is written first and
    // listed second.
    QTest::newRow("name order") << QByteArray("{ name = 'Z', curveType = 'numeric' }, { name = 'A', curveType = "
                                              "'numeric', unit = 'm' }")
                                << QStringList{"A|0|||m|-", "Z|0||||-"};
    // " GR " is trimmed for the curve; "GR" is another key whose curve the group refuses.
    QTest::newRow("trimmed names") << QByteArray("{ name = ' GR ', curveType = 'numeric', unit = 'gAPI' }, "
                                                 "{ name = 'GR', curveType = 'text' }")
                                   << QStringList{"GR|0|||gAPI|-"};
    // Dimensions are sorted by name as well: b comes first in the file and second in the result.
    // Each prints as name, unit and null value, so "a:ms:-" has no null value and "b::-99999" has
    // no unit.
    QTest::newRow("dimensions by name")
        << QByteArray("{ name = 'T2', curveType = 'multipleNumeric', dimensions = 3, dimData = { "
                      "{ name = 'b', naValue = '-99999' }, { name = 'a', unit = 'ms' } } }")
        << QStringList{"T2|3|||a:ms:-|b::-99999"};
    // Null values written without quotes must come out as plain text, 1234567 without exponent or
    // decimals. The "]]" in the description would close a Lua long string, and must get through
    // unharmed while the blanks around the text are removed.
    QTest::newRow("numbers as Lua numbers")
        << QByteArray("{ name = 'GR', curveType = 'numeric', naValue = -999.25 }, "
                      "{ name = 'BIG', curveType = 'numeric', naValue = 1234567, description = ' x ]] y ' }")
        << QStringList{"BIG|0| x ]] y |||1234567", "GR|0||||-999.25"};
    QTest::newRow("no number is 0") << QByteArray("{ name = 'X', curveType = 'scripted', naValue = 'abc' }")
                                    << QStringList{"X|2||||0"};
    // " Facies " is found as "facies", so tags are trimmed and matched without regard to case. The
    // field with an unknown curveType and the bare 7 give no curve, raise no box and do not
    // disturb the valid field before them.
    QTest::newRow("text and semantics")
        << QByteArray("{ name = 'LITH', curveType = 'text', naValue = 'N/A', semanticTag = ' Facies ', "
                      "description = 'fácies' }, { name = 'U', curveType = 'unknown' }, 7")
        << QStringList{"LITH|1|fácies|facies|N/A"};
    QTest::newRow("long strings") << QByteArray("{ name = [[Poço médio]], curveType = [[numeric]], naValue = "
                                                "[[-999.25]] }")
                                  << QStringList{"Poço médio|0||||-999.25"};
}

void TestCurveGroupTemplate::reads()
{
    QFETCH(QByteArray, fields);
    QFETCH(QStringList, curves);
    const QString path = write(QStringLiteral("t.lua"), "templateList = { { shortTitle = 'T', indexName = ' DEPT ', "
                                                        "indexType = 'numeric', indexUnit = 'm', fields = { "
                                                        + fields + " } } }");
    curveGroupTemplate reader;
    reader.readFiles({path}, m_f->dm);
    QCOMPARE(reader.names(), QStringList{"T"});
    // Stands in for the command a dialog would push. It is never pushed here, and the unique_ptr
    // deletes it together with the children it received.
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    const PdmSharedCurveGroup group = reader.createCurveGroup(QStringLiteral("G"), QStringLiteral("T"), parent.get());
    QVERIFY(group);
    QCOMPARE(group->name(), QStringLiteral("G"));
    QCOMPARE(group->index()->name(), QStringLiteral("DEPT"));
    // mid(1) leaves out the first entry, which is not a curve; the index is checked separately
    // above.
    QCOMPARE(curveGroupShape(group).mid(1), curves);
    QCOMPARE(m_dialogs->shown, QStringList());
    // The group's origin is made under the caller's command (given at its push); the curves
    // share it at once.
    QCOMPARE(parent->childCount(), 1);
    QSet<PdmId> origins;
    for (const PdmSharedCurve &curve : group->curves())
        origins << curve->origin().id();
    QCOMPARE(origins.size(), 1);
    // Needed beside the count: curves that all lacked an origin would also yield a single id, the
    // null one.
    QVERIFY(!origins.cbegin()->isNull());
}

void TestCurveGroupTemplate::indexKinds_data()
{
    // -1 stands for a type that must be refused.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("indexKind");
    QTest::newRow("numeric") << "numeric" << int(PdmIndex::NumericKind);
    QTest::newRow("sequential") << " sequential " << int(PdmIndex::SequentialKind);
    QTest::newRow("interval") << "interval" << int(PdmIndex::IntervalKind);
    // The index type is trimmed but compared with regard to case, unlike the semantic tag, where
    // "DEPTH" finds "depth".
    QTest::newRow("capital letter") << "Numeric" << -1;
}

void TestCurveGroupTemplate::indexKinds()
{
    QFETCH(QString, kind);
    QFETCH(int, indexKind);
    // The template has no field list at all, which is allowed: the group then has its index and no
    // curves.
    const QString path =
        write(QStringLiteral("t.lua"), "templateList = { { shortTitle = 'T', indexName = 'I', indexUnit = 'ft', "
                                       "description = ' profundidade ', indexSemanticTag = 'DEPTH', indexType = '"
                                           + kind.toUtf8() + "' } }");
    curveGroupTemplate reader;
    reader.readFiles({path}, m_f->dm);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    const PdmSharedCurveGroup group = reader.createCurveGroup(QStringLiteral("G"), QStringLiteral("T"), parent.get());
    // A refused type is noticed before anything is made: no group, no child under the caller's
    // command, and a text in errorText() that names the template.
    if (indexKind < 0) {
        QVERIFY(!group);
        QCOMPARE(parent->childCount(), 0);
        QVERIFY(reader.errorText().contains(
            "Houve uma falha no carregamento dos templates.\nO tipo de índice especificado não pode ser "
            "identificado.\nConfira os dados do template: T"));
        return;
    }
    QVERIFY(group);
    QCOMPARE(group->index()->kind(), indexKind);
    QCOMPARE(group->index()->description(), QStringLiteral("profundidade"));
    QCOMPARE(group->index()->semantic()->tag(), QStringLiteral("depth"));
    // The unit is compared where the index can be cast to a numeric one; for other kinds the cast
    // gives null and the check is passed over.
    if (auto numeric = pdmCast<PdmNumericIndex>(group->index()))
        QCOMPARE(numeric->unit().symbol(), QStringLiteral("ft"));
}

void TestCurveGroupTemplate::unknownTags()
{
    // Both tags are missing from the catalogue. That costs the index and the curve their semantic
    // but not their existence: the group is built all the same, with one message for each.
    const QString path = write(QStringLiteral("t.lua"), "templateList = { { shortTitle = 'T', indexType = 'numeric', "
                                                        "indexSemanticTag = 'x', fields = { { name = 'C', "
                                                        "curveType = 'numeric', semanticTag = 'y' } } } }");
    curveGroupTemplate reader;
    reader.readFiles({path}, m_f->dm);
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    const PdmSharedCurveGroup group = reader.createCurveGroup(QStringLiteral("G"), QStringLiteral("T"), parent.get());
    QVERIFY(group);
    QVERIFY(!group->index()->semantic());
    QCOMPARE(group->curveNames(), QStringList{"C"});
    // The order counts too: the index is reported before the curve.
    QCOMPARE(m_dialogs->shown,
             (QStringList{"Semântica não reconhecida|Não foi possível associar uma semântica ao índice do template: "
                          "T.\nVerifique se o identificador \"x\" está correto.",
                          "Semântica não reconhecida|Não foi possível associar uma semântica a curva: C.\nVerifique "
                          "se o identificador \"y\" está correto."}));
}

void TestCurveGroupTemplate::harmlessFiles_data()
{
    // Each row is one file that must contribute no template, placed between two good ones by the
    // test.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("endless loop") << "loop.lua" << QByteArray("while true do end");
    // The list is already assigned when the loop begins, yet "L" must not be listed: a script
    // counts when it has run to its end.
    QTest::newRow("endless loop after the list")
        << "late.lua" << QByteArray("templateList = { { shortTitle = 'L', indexType = 'numeric' } } while true do end");
    // The target exists in the working folder, so a working dofile would succeed and "D" would be
    // listed. Its absence shows that the call itself stops the script.
    QTest::newRow("dofile") << "dofile.lua" << QByteArray("dofile('ok.lua') templateList = { { shortTitle = 'D' } }");
    QTest::newRow("loadfile") << "loadfile.lua" << QByteArray("templateList = loadfile('ok.lua')()");
    // The relative name "written" would land in the temporary folder, where the test looks for it
    // afterwards; the os row uses the same name.
    QTest::newRow("io") << "io.lua" << QByteArray("io.open('written', 'w') templateList = { { shortTitle = 'I' } }");
    QTest::newRow("os") << "os.lua" << QByteArray("os.execute('touch written') templateList = { { shortTitle = 'O' } }");
    // Asks for a hundred million table entries; the reader has to give up within the time limit of
    // the test.
    QTest::newRow("memory") << "memory.lua" << QByteArray("local t = {} for i = 1, 1e8 do t[i] = i end");
    // The length is given because the bytes include zeros: 8 for the signature, 4 for the length
    // field and 4 for "IHDR" make 16. Without it the array would end at the first zero, after 8
    // bytes.
    QTest::newRow("not Lua") << "image.lua" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The content is proper Lua, so it is the .png name that has to keep the file out.
    QTest::newRow("a picture") << "image.png" << QByteArray("templateList = { { shortTitle = 'P' } }");
    QTest::newRow("no list") << "none.lua" << QByteArray("x = 1");
    QTest::newRow("a list of no tables") << "numbers.lua" << QByteArray("templateList = { 1, 'a' }");
    // Still valid Lua, as the filling stands behind "--". The filling alone is as long as the
    // limit, so the list in front of it takes the file over.
    QTest::newRow("too large") << "large.lua"
                               << QByteArray("templateList = { { shortTitle = 'B' } } --")
                                      + QByteArray(int(curveGroupTemplate::kFileSizeLimit), 'x');
}

void TestCurveGroupTemplate::harmlessFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    // One good file is read before the bad one and one after it: the bad file may neither remove
    // what is already listed nor stop the reading. "ok.lua" is also the target of the dofile and
    // loadfile rows.
    const QString ok = write(QStringLiteral("ok.lua"), "templateList = { { shortTitle = 'OK', indexType = 'numeric' } }");
    const QString bad = write(name, text);
    const QString after = write(QStringLiteral("z.lua"), "templateList = { { shortTitle = 'Z', indexType = 'numeric' } }");
    const QString cwd = QDir::currentPath();
    // Makes the relative names in the scripts point into the temporary folder. It is set back
    // before the first check, because a failing QVERIFY leaves the function at once and later
    // tests would run in a deleted folder.
    QDir::setCurrent(m_dir->path());
    curveGroupTemplate reader;
    QElapsedTimer timer;
    timer.start();
    reader.readFiles({ok, bad, after}, m_f->dm);
    const qint64 elapsed = timer.elapsed();
    QDir::setCurrent(cwd);
    // The time covers reading the three files and nothing else, so a loop that is not cut off
    // shows up here.
    QVERIFY2(elapsed < kTstHangGuardMs, qPrintable(QString::number(elapsed)));
    QCOMPARE(reader.names(), (QStringList{"OK", "Z"}));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("written"))));
}

void TestCurveGroupTemplate::folders()
{
    // %1 is the title and %2 the index type. The index type serves below as a mark of which file a
    // template came from.
    const QString templates = QStringLiteral("templateList = { { shortTitle = '%1', indexType = '%2' } }");
    QDir().mkpath(m_dir->filePath(QStringLiteral("config")));
    QString message;
    m_folders = curveGroupTemplateFolders(*m_dir, m_dir->filePath(QStringLiteral("config")), &message);
    QVERIFY2(m_folders, qPrintable(message));
    Project project(m_folders.get(), nullptr);
    project.setProject(m_f->dm->createShared(new PdmProject(PdmId())));
    // Set by hand, as the project was never saved; the folder itself appears when write() creates
    // the first file in it.
    project.fileManager()->projectDir = m_dir->filePath(QStringLiteral("Bacia"));
    // Puts two templates into one file: A, and an S with a numeric index. The project's b.lua has
    // an S that is sequential, and the user's u.lua one that is interval.
    write(QStringLiteral("config/curveGroupTemplates.lua"),
          templates.arg("A", "numeric").toUtf8() + " templateList[2] = { shortTitle = 'S', indexType = 'numeric' }");
    write(QStringLiteral("Bacia/Templates/b.lua"), templates.arg("S", "sequential").toUtf8());
    write(QStringLiteral("Bacia/Templates/A.lua"), templates.arg("P", "numeric").toUtf8());
    write(QStringLiteral("Bacia/Templates/thumb.png"), templates.arg("PNG", "numeric").toUtf8());
    write(QStringLiteral("user/Templates/u.lua"), templates.arg("S", "interval").toUtf8());
    // The installed file comes first, then the project's folder by file name, then the user's. The
    // picture is left out although its content is Lua.
    QCOMPARE(curveGroupTemplate::templateFiles(&project),
             (QStringList{m_dir->filePath("config/curveGroupTemplates.lua"), m_dir->filePath("Bacia/Templates/A.lua"),
                          m_dir->filePath("Bacia/Templates/b.lua"), m_dir->filePath("user/Templates/u.lua")}));
    curveGroupTemplate reader;
    reader.populate(&project);
    // Five templates were read, but the three named S share one entry, so three names remain, in
    // alphabetical order.
    QCOMPARE(reader.names(), (QStringList{"A", "P", "S"}));
    // The user's S wins over the project's and the installed one.
    QCOMPARE(reader.item(QStringLiteral("S"))->kind, QStringLiteral("interval"));
    QComboBox combo;
    // An entry that is already there shows that filling adds to the combo and does not clear it: 1
    // + 3 = 4, with S at index 3.
    combo.addItem(QStringLiteral("antes"));
    reader.fillComboBox(&combo);
    QCOMPARE(combo.count(), 4);
    QCOMPARE(combo.itemText(3), QStringLiteral("S"));
    // Without any of these files nothing is listed and nothing is said.
    QDir(m_dir->filePath(QStringLiteral("config"))).removeRecursively();
    QDir(m_dir->filePath(QStringLiteral("Bacia"))).removeRecursively();
    QDir(m_dir->filePath(QStringLiteral("user/Templates"))).removeRecursively();
    // A new reader, so that names held by the first cannot hide a file that is still being found.
    curveGroupTemplate none;
    none.populate(&project);
    QVERIFY(none.names().isEmpty());
}

void TestCurveGroupTemplate::installedTemplates()
{
    curveGroupTemplate reader;
    reader.readFiles({QStringLiteral(ZORNA_CONFIG_DIR "/curveGroupTemplates.lua")}, m_f->dm);
    QVERIFY2(reader.errorText().isEmpty(), qPrintable(reader.errorText()));
    // The two dialog tests expect the same 3, so a template added to the installed file has to be
    // counted there as well.
    QCOMPARE(reader.names().size(), 3);
    for (const QString &name : reader.names()) {
        auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
        const PdmSharedCurveGroup group = reader.createCurveGroup(name, name, parent.get());
        QVERIFY2(group, qPrintable(name));
        QVERIFY(group->index()->semantic());
        QVERIFY(group->curveCount() >= 2);
        // Every unit is known to the unit database, every tag to the catalogue.
        for (const PdmSharedCurve &curve : group->curves()) {
            QVERIFY2(curve->semantic(), qPrintable(curve->name()));
            if (auto numeric = pdmCast<PdmNumericCurve>(curve))
                QVERIFY2(numeric->unit().isKnown(), qPrintable(numeric->unit().symbol()));
        }
    }
    // An unknown tag would have raised a box, as unknownTags() shows.
    QCOMPARE(m_dialogs->shown, QStringList());
}

void TestCurveGroupTemplate::dialogUsesTemplates()
{
    // The installed configuration is used here, so the combo holds the delivered templates and no
    // others.
    m_folders = std::make_unique<PdmfmAppFolders>(m_dir->filePath(QStringLiteral("app")));
    QString message;
    QVERIFY2(m_folders->findConfigDir(QStringLiteral(ZORNA_CONFIG_DIR), message), qPrintable(message));
    Project project(m_folders.get(), nullptr);
    PdmDataManager *dm = project.dataManager();
    project.setProject(dm->createShared(new PdmProject(PdmId())));
    QVERIFY2(dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
    const PdmSharedWell w1 = dm->createShared(new PdmWell(QStringLiteral("W1")));
    const PdmSharedWell w2 = dm->createShared(new PdmWell(QStringLiteral("W2")));

    CreateCurveGroupDlg dlg(&project, nullptr, {w1, w2});
    Ui::createCurveGroup *ui = dlg.form();
    // The combo is filled from the start but stays hidden until the check box is set.
    QCOMPARE(ui->templateCmb->count(), 3);
    // The dialog is never shown, so isVisible() would be false for every widget in it; isHidden()
    // tells the widget's own state.
    QVERIFY(ui->templateCmb->isHidden());
    // Chosen while the combo is still hidden: setting the check box must then take over the
    // current template's title as the group name, and a later change of template must update it.
    ui->templateCmb->setCurrentText(QStringLiteral("Perfis convencionais"));
    ui->templateChk->setChecked(true);
    QVERIFY(ui->indexGrb->isHidden());
    QVERIFY(!ui->templateCmb->isHidden());
    QCOMPARE(ui->nameCurveGroupEdt->text(), QStringLiteral("Perfis convencionais"));
    ui->templateCmb->setCurrentText(QStringLiteral("Levantamento direcional"));
    QCOMPARE(ui->nameCurveGroupEdt->text(), QStringLiteral("Levantamento direcional"));
    // Index checks are skipped with a template.
    ui->indexSpacingLed->setText(QStringLiteral("x"));
    // Called directly and not through a button; result() then tells whether the dialog accepted.
    dlg.create();
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QStringList texts;
    for (int i = 0; i < PdmuUndoManager::instance()->undoStack()->count(); ++i)
        texts << PdmuUndoManager::instance()->undoStack()->command(i)->text();
    // Two wells, but one command, so a single undo covers both; its text names the first well and
    // adds "e outros".
    QCOMPARE(texts, QStringList{"- Criação de grupo de curvas em: W1 e outros"});
    // Two different ids mean that each well received a group of its own and not a shared one.
    QSet<PdmId> ids;
    for (const PdmSharedWell &well : {w1, w2}) {
        QCOMPARE(well->curveGroups().size(), 1);
        const PdmSharedCurveGroup group = well->curveGroups().first().data();
        QCOMPARE(group->name(), QStringLiteral("Levantamento direcional"));
        QCOMPARE(group->curveNames(), (QStringList{"AZI", "INC"}));
        ids << group->id();
    }
    QCOMPARE(ids.size(), 2);
    // Clearing the check box brings back the index fields and replaces the template's title with
    // the numbered default name.
    ui->templateChk->setChecked(false);
    QVERIFY(!ui->indexGrb->isHidden());
    QCOMPARE(ui->nameCurveGroupEdt->text(), QStringLiteral("Grupo 01"));
}

// A project's Templates folder with a loop, a loader and a picture: the dialog opens at once and
// lists the installed templates only.
void TestCurveGroupTemplate::dialogOverHarmfulFolder()
{
    QString message;
    m_folders = curveGroupTemplateFolders(*m_dir, QStringLiteral(ZORNA_CONFIG_DIR), &message);
    QVERIFY2(m_folders, qPrintable(message));
    Project project(m_folders.get(), nullptr);
    project.setProject(project.dataManager()->createShared(new PdmProject(PdmId())));
    project.fileManager()->projectDir = m_dir->filePath(QStringLiteral("Bacia"));
    write(QStringLiteral("Bacia/Templates/loop.lua"), "while true do end");
    // Points to the installed file by its full path, so the call cannot fail merely because its
    // target is absent.
    write(QStringLiteral("Bacia/Templates/loader.lua"),
          "dofile('" + QByteArray(ZORNA_CONFIG_DIR) + "/curveGroupTemplates.lua') "
          "templateList = { { shortTitle = 'D', indexType = 'numeric' } }");
    write(QStringLiteral("Bacia/Templates/thumb.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const PdmSharedWell well = project.dataManager()->createShared(new PdmWell(QStringLiteral("W9")));
    QElapsedTimer timer;
    // Started before the constructor, since that is where the templates are read: the combo is
    // full right after it.
    timer.start();
    CreateCurveGroupDlg dlg(&project, nullptr, {well});
    QVERIFY2(timer.elapsed() < kTstHangGuardMs, qPrintable(QString::number(timer.elapsed())));
    // Just the installed ones: "D" would make it 4.
    QCOMPARE(dlg.form()->templateCmb->count(), 3);
    // Files that are passed over must not greet the user with a box either.
    QCOMPARE(m_dialogs->shown, QStringList());
}

QTEST_MAIN(TestCurveGroupTemplate)
#include "tst_curveGroupTemplate.moc"
