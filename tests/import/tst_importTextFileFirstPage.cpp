// The destination page of the import wizards: files and wells, the post-import script and the
// unify option, offscreen.
#include "importTestFixture.h"
#include "importTextFileFirstPage.h"
#include "pdmWell.h"
#include "qtComboDelegate.h"
#include "settingsSandbox.h"
#include "spsWizardPrompts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>

namespace {

// The alias is needed for QFETCH: the comma inside QPair<QString, QString> would be read as a
// separator between macro arguments.
typedef QList<QPair<QString, QString>> TstFileWells;

} // namespace

class TestImportTextFileFirstPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void built();
    void wellNames();
    void fileColumnFitsNames_data();
    void fileColumnFitsNames();
    void fileWellMap_data();
    void fileWellMap();
    void checkWellsExist_data();
    void checkWellsExist();
    void defaultScriptSwap_data();
    void defaultScriptSwap();
    void scriptGroupHidden();
    void openAndCancelScript();
    void changeValues_data();
    void changeValues();

private:
    // Registers the two default scripts (empty when not given) and builds a new project.
    void setDefaults(bool plain, bool unified);

    // Declared first, so it is constructed before the other members and destroyed after them.
    // setDefaults() writes through a plain QSettings object.
    TestSettingsSandbox m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project> m_project;
    // Held by pointer because setDefaults() replaces it each time, so no registered file is
    // carried over from one case to the next.
    std::unique_ptr<PdmfmAppFolders> m_folders;
    // The paths of the registered default scripts, or empty when a script is not registered. The
    // tests compare with them directly as the expected value.
    QString m_plain;
    QString m_unified;
};

void TestImportTextFileFirstPage::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
}

void TestImportTextFileFirstPage::cleanupTestCase()
{
    // There is no cleanup() here: each setDefaults() closes the project before it, which leaves
    // the last one to be closed at the end.
    importTestCloseProject(m_project);
    importTestCloseProcess();
}

void TestImportTextFileFirstPage::init()
{
    setDefaults(false, false);
}

// Runs before every row through init(), and a second time in tests that need default scripts. It
// therefore has to start over completely: project, folders, files and settings.
void TestImportTextFileFirstPage::setDefaults(bool plain, bool unified)
{
    // The old project goes first, since it was created with a pointer to the folders object that
    // the next line destroys.
    importTestCloseProject(m_project);
    m_folders.reset(new PdmfmAppFolders);
    QString error;
    QVERIFY2(importTestNewProject(m_dir, m_project, m_folders.get(), &error), qPrintable(error));
    m_plain = m_dir->filePath("default.lua");
    m_unified = m_dir->filePath("defaultDup.lua");
    // Both files are always created. What the arguments decide is only whether their paths are
    // registered.
    for (const QString &path : {m_plain, m_unified}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSettings settings;
    settings.setValue("defaultPostImportScript", plain ? m_plain : QString());
    settings.setValue("defaultPostImportScriptDup", unified ? m_unified : QString());
    // registerFiles() gets the settings keys and not the paths, so the values must be written
    // before this call.
    m_folders->registerFiles({"defaultPostImportScript", "defaultPostImportScriptDup"});
    if (!plain)
        m_plain.clear();
    if (!unified)
        m_unified.clear();
    PdmDataManager *dm = m_project->dataManager();
    // Added as a, B, Poço 1, an order that differs from the sorted one, so wellNames() can show
    // that the page sorts them.
    for (const char *name : {"a", "B", "Poço 1"})
        m_project->pdmProject()->addWell(PdmWellHandle(dm->createShared(new PdmWell(QString::fromUtf8(name)))));
    // A well that cannot be loaded is left out.
    m_project->pdmProject()->addWell(PdmWellHandle(PdmId(4242), nullptr));
}

void TestImportTextFileFirstPage::built()
{
    // The first flag offers the post-import script group and the second the option to import into
    // existing groups. Even when offered, both stay disabled until setWidgetsEnabled(true).
    ImportTextFileFirstPage page(m_project.get(), true, true);
    QVERIFY(!page.wellTable->isEnabled());
    QVERIFY(!page.postImportGrb->isEnabled());
    QVERIFY(!page.importToOldCGChk->isEnabled());
    QVERIFY(qobject_cast<QtComboDelegate *>(page.wellTable->itemDelegateForColumn(1)));
    QVERIFY(!page.openButton()->icon().isNull());
    QVERIFY(page.findChild<QWidget *>("label_2"));
    page.setWidgetsEnabled(true);
    QVERIFY(page.wellTable->isEnabled());
    QVERIFY(page.postImportGrb->isEnabled());
    QVERIFY(page.importToOldCGChk->isEnabled());
    page.setWidgetsEnabled(false);
    QVERIFY(!page.postImportGrb->isEnabled());
    ImportTextFileFirstPage hidden(m_project.get(), false, false);
    QVERIFY(hidden.postImportGrb->isHidden());
    QVERIFY(hidden.importToOldCGChk->isHidden());
}

void TestImportTextFileFirstPage::wellNames()
{
    ImportTextFileFirstPage page(m_project.get(), false, false);
    // Plain character order: upper case before lower case.
    QCOMPARE(page.wellNames(), QStringList({"B", QString::fromUtf8("Poço 1"), "a"}));
}

void TestImportTextFileFirstPage::fileColumnFitsNames_data()
{
    QTest::addColumn<QString>("name");
    // Whole: the well column takes what is left.
    QTest::newRow("usual") << "7-ABC-0001-RJS_perfis_corridos.las";
    // Longer than two thirds of the table: cut there, the well column keeps the rest.
    QTest::newRow("long") << QString(120, QLatin1Char('x')) + ".las";
}

// The file names show whole (the file column kept its default width and cut them while the well
// column took the rest), as far as two thirds of the table.
void TestImportTextFileFirstPage::fileColumnFitsNames()
{
    QFETCH(QString, name);
    ImportTextFileFirstPage page(m_project.get(), true, true);
    page.resize(754, 600);
    // The column widths depend on the real width of the viewport, so the page is shown and laid
    // out before the files are set.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setFileWells({{name, "W1"}, {"b.las", "W2"}}, {}, {});
    QHeaderView *header = page.wellTable->horizontalHeader();
    const int room = page.wellTable->viewport()->width();
    // QTableView makes sizeHintForColumn() protected, while it is public in QAbstractItemView,
    // hence the cast.
    const int wanted = static_cast<QAbstractItemView *>(page.wellTable)->sizeHintForColumn(0);
    // With 600 pixels of room the file column gets what its names want, up to 400. The checks
    // below require the two columns to fill the table and the well column to keep its third, with
    // one pixel of slack for rounding.
    QCOMPARE(header->sectionSize(0), qMin(wanted, room * 2 / 3));
    QVERIFY(header->sectionSize(0) + header->sectionSize(1) >= room - 1);
    QVERIFY(header->sectionSize(1) >= room / 3 - 1);
}

void TestImportTextFileFirstPage::fileWellMap_data()
{
    QTest::addColumn<TstFileWells>("rows");
    // "keys" are the full paths behind the shown names. When there are none, the shown text itself
    // becomes the key. "map" lists the expected entries as key=well.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("map");
    const QStringList none;
    QTest::newRow("empty table") << TstFileWells() << none << true << none;
    QTest::newRow("two files") << TstFileWells{{"a.txt", " W1 "}, {"b.txt", "W2"}} << none << true
                               << QStringList{"a.txt=W1", "b.txt=W2"};
    // The map is filled row by row, so the entries before the faulty row remain although the call
    // fails. A well of blanks counts as none.
    QTest::newRow("blank well") << TstFileWells{{"a.txt", "W1"}, {"b.txt", "   "}} << none << false << QStringList{"a.txt=W1"};
    QTest::newRow("empty file") << TstFileWells{{"", "W1"}} << none << false << none;
    QTest::newRow("same text, later wins") << TstFileWells{{"a.txt", "W1"}, {"a.txt", "W2"}} << none << true
                                           << QStringList{"a.txt=W2"};
    // Two files of one name from two folders keep their own wells.
    QTest::newRow("two data.txt") << TstFileWells{{"data.txt", "W1"}, {"data.txt", "W2"}}
                                  << QStringList{"/x/data.txt", "/y/data.txt"} << true
                                  << QStringList{"/x/data.txt=W1", "/y/data.txt=W2"};
}

void TestImportTextFileFirstPage::fileWellMap()
{
    QFETCH(TstFileWells, rows);
    QFETCH(QStringList, keys);
    QFETCH(bool, ok);
    ImportTextFileFirstPage page(m_project.get(), true, true);
    page.setFileWells(rows, keys);
    // The item remembers the well it was given exactly as passed, so " W1 " keeps its blanks here
    // and loses them only in the map.
    if (!rows.isEmpty())
        QCOMPARE(page.wellTable->item(0, 1)->data(Qt::UserRole).toString(), rows.first().second);
    QMap<QString, QString> map;
    // An entry from before must be gone afterwards, in failing cases too, since no expected list
    // contains it.
    map.insert("stale", "x");
    QString error;
    QCOMPARE(page.fileWellMap(&map, &error), ok);
    QStringList got;
    // QMap iterates in key order, so the list can be compared whatever the order of the rows.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        got << it.key() + "=" + it.value();
    QTEST(got, "map");
    QCOMPARE(error, ok ? QString() : QString::fromUtf8("É necessário definir um poço para cada arquivo selecionado."));
}

void TestImportTextFileFirstPage::checkWellsExist_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("well");
    QTest::addColumn<bool>("ok");
    // Well "A" is not in the project, which has "a". The first three rows still pass, because
    // nothing is checked unless the option is shown, enabled and checked at once.
    QTest::newRow("hidden") << false << true << true << "A" << true;
    QTest::newRow("disabled") << true << false << true << "A" << true;
    QTest::newRow("unchecked") << true << true << false << "A" << true;
    QTest::newRow("on, project well") << true << true << true << " B " << true;
    QTest::newRow("on, other case") << true << true << true << "A" << false;
    // An empty name must not match the project's well that cannot be loaded.
    QTest::newRow("on, unreadable well") << true << true << true << "" << false;
}

void TestImportTextFileFirstPage::checkWellsExist()
{
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QString, well);
    ImportTextFileFirstPage page(m_project.get(), true, shown);
    // The first file's well exists, so the result depends on the second row alone and the check
    // has to look past the first.
    page.setFileWells({{"a.txt", "a"}, {"b.txt", well}});
    page.setWidgetsEnabled(enabled);
    page.importToOldCGChk->setChecked(checked);
    QString error;
    QTEST(page.checkWellsExist(&error), "ok");
    QCOMPARE(page.importToOldCurveGroup(), shown && enabled && checked);
    QFETCH(bool, ok);
    // The message quotes the name without its outer blanks.
    if (!ok)
        QCOMPARE(error, QString::fromUtf8("O poço \"%1\" não está presente no projeto.\n\nComo os dados devem ser "
                                          "importados para grupos de curvas já existentes no projeto, todos os "
                                          "poços da tabela também devem existir no projeto.")
                            .arg(well.trimmed()));
}

void TestImportTextFileFirstPage::defaultScriptSwap_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("unified");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("unchecked");
    // "default", "dup" and "user" stand for the registered files and a script the user chose.
    QTest::newRow("default follows") << true << true << "default" << "dup" << "default";
    QTest::newRow("user's stays") << true << true << "user" << "user" << "user";
    QTest::newRow("no defaults") << false << false << "" << "" << "";
    // Checked: the plain default gives way to the empty one; unchecked, the empty path is the
    // unified default and gives way to the plain one again.
    QTest::newRow("only the plain default") << true << false << "default" << "" << "default";
}

void TestImportTextFileFirstPage::defaultScriptSwap()
{
    QFETCH(bool, plain);
    QFETCH(bool, unified);
    QFETCH(QString, start);
    QFETCH(QString, checked);
    QFETCH(QString, unchecked);
    // Replaces the project made by init(). The page must be built after this, as it starts out
    // with the plain default script.
    setDefaults(plain, unified);
    const QString user = m_dir->filePath("mine.lua");
    // Turns the placeholders of the data rows into paths. A default that is not registered is
    // already empty in m_plain or m_unified, so it needs no case of its own.
    const auto path = [&](const QString &name) {
        return name == "default" ? m_plain : name == "dup" ? m_unified : name == "user" ? user : QString();
    };
    ImportTextFileFirstPage page(m_project.get(), true, true);
    page.setWidgetsEnabled(true);
    QCOMPARE(page.postImportScript(), plain ? m_plain : QString());
    // A script chosen by hand is neither of the two defaults, so checking and unchecking the
    // option must leave it alone.
    if (start == "user")
        page.setPostImportScript(user);
    QCOMPARE(page.postImportScript(), path(start));
    page.importToOldCGChk->setChecked(true);
    QCOMPARE(page.postImportScript(), path(checked));
    // The field shows the path with the platform's separators, while postImportScript() keeps
    // forward slashes.
    QCOMPARE(page.postImportLed->text(), QDir::toNativeSeparators(path(checked)));
    page.importToOldCGChk->setChecked(false);
    QCOMPARE(page.postImportScript(), path(unchecked));
}

void TestImportTextFileFirstPage::scriptGroupHidden()
{
    setDefaults(true, true);
    // The script group is not offered, so the registered default is not taken up, and setting a
    // script explicitly has no effect either.
    ImportTextFileFirstPage page(m_project.get(), false, true);
    QVERIFY(page.postImportScript().isEmpty());
    page.setPostImportScript(m_plain);
    QVERIFY(page.postImportScript().isEmpty());
    QVERIFY(page.postImportLed->text().isEmpty());
}

void TestImportTextFileFirstPage::openAndCancelScript()
{
    SpsWizardPrompts prompts;
    ImportTextFileFirstPage page(m_project.get(), true, true);
    page.setWidgetsEnabled(true);
    // This is the answer the file dialog will give. The file is never created, so the page takes
    // the path as chosen.
    prompts.file = m_dir->filePath("chosen.lua");
    page.findChild<QToolButton *>("postImportBtn")->click();
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(prompts.asked.first().startsWith("Abrir arquivo|"));
    QVERIFY(prompts.asked.first().endsWith("|Script Lua (*.txt *.lua)"));
    QCOMPARE(page.postImportScript(), prompts.file);
    // A cancelled dialog changes nothing.
    prompts.file.clear();
    page.findChild<QToolButton *>("postImportBtn")->click();
    QCOMPARE(page.postImportScript(), m_dir->filePath("chosen.lua"));
    page.findChild<QAbstractButton *>("cancelPostImportBtn")->click();
    QVERIFY(page.postImportScript().isEmpty());
    QVERIFY(page.postImportLed->text().isEmpty());
}

void TestImportTextFileFirstPage::changeValues_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("wells");
    QTest::addColumn<bool>("mapOk");
    QTest::newRow("cancelled") << false << "X" << QStringList{"W1", "W2", "W3"} << true;
    // An empty entry is treated like a cancel, while blanks are accepted as a name and trimmed to
    // nothing. The last row therefore clears the wells, and fileWellMap() then fails.
    QTest::newRow("empty entry") << true << "" << QStringList{"W1", "W2", "W3"} << true;
    QTest::newRow("name") << true << " a " << QStringList{"a", "W2", "a"} << true;
    QTest::newRow("blanks") << true << "   " << QStringList{"", "W2", ""} << false;
}

void TestImportTextFileFirstPage::changeValues()
{
    QFETCH(bool, chosen);
    QFETCH(QString, entry);
    SpsWizardPrompts prompts;
    prompts.itemChosen = chosen;
    prompts.item = entry;
    ImportTextFileFirstPage page(m_project.get(), true, true);
    page.setFileWells({{"a.txt", "W1"}, {"b.txt", "W2"}, {"c.txt", "W3"}});
    // With no cell selected nothing may be asked, so this first call must leave no trace in the
    // prompts.
    page.changeValues();
    QVERIFY(prompts.asked.isEmpty());
    QTableWidget *table = page.wellTable;
    // Rows 0 and 2 are selected and row 1 is not, so W2 must survive in every case. One question
    // covers both selected rows.
    table->item(0, 1)->setSelected(true);
    table->item(2, 1)->setSelected(true);
    page.changeValues();
    // The prompt offers the project's wells in the order of wellNames() and also lets the user
    // type a new name.
    QCOMPARE(prompts.asked, QStringList(QString::fromUtf8("Alterar nome|Novo nome:|B,Poço 1,a|editable")));
    QStringList wells;
    for (int row = 0; row < 3; ++row)
        wells << table->item(row, 1)->text();
    QTEST(wells, "wells");
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("c.txt"));
    QMap<QString, QString> map;
    QString error;
    QTEST(page.fileWellMap(&map, &error), "mapOk");
}

// As the Q_OBJECT class is declared in a .cpp file, its moc code is included right after this
// line.
QTEST_MAIN(TestImportTextFileFirstPage)
#include "tst_importTextFileFirstPage.moc"
