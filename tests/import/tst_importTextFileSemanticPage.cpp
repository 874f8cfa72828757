// The semantic page of the text-file import: the lithology-mapping options and the semantic
// tree, offscreen.
#include "importTestFixture.h"
#include "importTextFileSemanticPage.h"
#include "lithologyManager.h"
#include "semanticTreeProxy.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

// All tests share one project made in initTestCase(), unlike a model per test. What one test or
// data row stores in the project is still there for the next, so each builds its own page instead.
class TestImportTextFileSemanticPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mappingOptions_data();
    void mappingOptions();
    void semanticTree();
    void additionalSettings();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project> m_project;
    PdmfmAppFolders m_folders;
};

void TestImportTextFileSemanticPage::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
    QVERIFY2(importTestNewProject(m_dir, m_project, &m_folders, &message), qPrintable(message));
}

void TestImportTextFileSemanticPage::cleanupTestCase()
{
    // The project is closed first, while the process-wide setup it was created under is still
    // there.
    importTestCloseProject(m_project);
    importTestCloseProcess();
}

void TestImportTextFileSemanticPage::mappingOptions_data()
{
    QTest::addColumn<QStringList>("mappings");
    // This row has to come first: mappings set by a row stay in the shared project, and an empty
    // list is expected here.
    QTest::newRow("no mapping") << QStringList();
    // Given out of order, so that the sorted combo box can be told from one in insertion order.
    QTest::newRow("two mappings") << QStringList{"zeta", "alfa"};
}

void TestImportTextFileSemanticPage::mappingOptions()
{
    QFETCH(QStringList, mappings);
    LithologyManager *lithology = m_project->lithologyManager();
    QVERIFY(lithology);
    for (const QString &name : mappings)
        lithology->setMapping(name, {{"SS", 10}});
    ImportTextFileSemanticPage page(m_project.get());
    // isVisible() is false for a child of a window not shown, so without this the checks for
    // visible widgets further down would fail.
    page.show();
    QStringList entries;
    for (int i = 0; i < page.lithoMappingCmb->count(); ++i)
        entries << page.lithoMappingCmb->itemText(i);
    QStringList expected = mappings;
    expected.sort();
    // The first entry is empty and stands for no mapping. For zeta and alfa the list is "",
    // "alfa", "zeta", which makes alfa index 1 below.
    expected.prepend(QString());
    QCOMPARE(entries, expected);
    QVERIFY(page.lithologyMappingName().isEmpty());
    QVERIFY(!page.lithoMappingModeLbl->isVisible());
    QVERIFY(!page.lithoMappingModeCmb->isVisible());
    QCOMPARE(page.lithologyMappingMode(), 0);
    QCOMPARE(page.lithoMappingModeCmb->itemText(1), QStringLiteral("Bases"));
    // The rest picks entry 1, which exists only when there are mappings.
    if (mappings.isEmpty())
        return;
    page.lithoMappingCmb->setCurrentIndex(1);
    QCOMPARE(page.lithologyMappingName(), QStringLiteral("alfa"));
    QVERIFY(page.lithoMappingModeLbl->isVisible());
    QVERIFY(page.lithoMappingModeCmb->isVisible());
    QCOMPARE(page.lithologyMappingMode(), 0);
    page.lithoMappingModeCmb->setCurrentIndex(1);
    QCOMPARE(page.lithologyMappingMode(), 1);
    // Going back to the empty entry must hide the mode widgets again.
    page.lithoMappingCmb->setCurrentIndex(0);
    QVERIFY(!page.lithoMappingModeLbl->isVisible());
    QVERIFY(!page.lithoMappingModeCmb->isVisible());
}

void TestImportTextFileSemanticPage::semanticTree()
{
    ImportTextFileSemanticPage page(m_project.get());
    // The cast gives both sides one pointer type, as QCOMPARE needs.
    QCOMPARE(page.semanticTree->model(), static_cast<QAbstractItemModel *>(page.semanticProxy()));
    QCOMPARE(page.semanticProxy()->sortColumn(), 0);
    QCOMPARE(page.semanticProxy()->sortOrder(), Qt::AscendingOrder);
    QAbstractItemModel *model = page.semanticTree->model();
    // An empty tree would pass the order check below without proving anything.
    QVERIFY(model->rowCount() > 0);
    // The top rows come in ascending order of column 0.
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        // The order is that of the locale, so accented names are placed as a user of that language
        // expects, not by character code.
        return QString::localeAwareCompare(a, b) < 0;
    });
    QCOMPARE(names, sorted);
    QCOMPARE(page.semanticTable->columnCount(), 4);
    QCOMPARE(page.semanticTable->horizontalHeaderItem(3)->text(), QString::fromUtf8("Semântica"));
}

void TestImportTextFileSemanticPage::additionalSettings()
{
    ImportTextFileSemanticPage page(m_project.get());
    // Shown first, so that the group box's visibility depends on the setting alone. It starts
    // visible, and hiding it must be reversible.
    page.show();
    QVERIFY(page.additionalSettingsGrb->isVisible());
    page.setAdditionalSettingsVisible(false);
    QVERIFY(!page.additionalSettingsGrb->isVisible());
    page.setAdditionalSettingsVisible(true);
    QVERIFY(page.additionalSettingsGrb->isVisible());
}

QTEST_MAIN(TestImportTextFileSemanticPage)
#include "tst_importTextFileSemanticPage.moc"
