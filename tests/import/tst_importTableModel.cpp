// The curve table of the import wizards over a LAS file.
#include "importTableModel.h"
#include "lasFile.h"

#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The tests share one data manager, but each builds its own file and model. Each also attaches a
// QAbstractItemModelTester, which turns a breach of the item model rules, such as rows changing
// without the matching signals, into a test failure.
class TestImportTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shape();
    void units_data();
    void units();
    void semantics();
    void discard();
    void arrayRename();
    void repeatedNameMarked();

private:
    LasFile makeFile() const;
    // A pointer, because the manager may be created only after PdmInit() has run and has to be
    // gone before PdmClose().
    std::unique_ptr<PdmDataManager> m_dm;
};

void TestImportTableModel::initTestCase()
{
    QString message;
    // The message carries the reason for a failure into the test log. Without this setup no test
    // runs.
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    m_dm.reset(new PdmDataManager());
    // Parsing uses the semantic catalogue, and two tests look up the tag "depth" in it, so it has
    // to be loaded here.
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
}

void TestImportTableModel::cleanupTestCase()
{
    // The order matters: the data manager is released while the library is still initialised.
    m_dm.reset();
    PdmClose();
}

// Gives five curves in the group "Log": DEPT as a number, NAME as text, RES[1] and RES[2] as
// elements of one array, and D as a date. The tests address them by these rows, 0 to 4, so a
// change to the text shifts their indexes. The data manager must exist already.
LasFile TestImportTableModel::makeFile() const
{
    LasFile file(QStringLiteral("/d/a.las"));
    file.setContent("~V\nVERS. 3.0 : v\n~Curve\nDEPT.F : depth {F}\nNAME. : text {S}\n"
                    "RES[1].OHMM : r {AF}\nRES[2].OHMM : r {AF}\nD. : d {DD/MM/YYYY}\n");
    file.parse(true, false, m_dm->semanticManager());
    return file;
}

void TestImportTableModel::shape()
{
    LasFile file = makeFile();
    ImportTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.setImportFile(&file);
    // A file alone shows no rows; the group has to be chosen after it.
    QCOMPARE(model.rowCount(), 0);
    model.setCurveGroup("Log");
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Importar?"));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QString::fromUtf8("Semântica"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString("DEPT"));
    // The displayed type follows from the format in braces: {F} is a number, {S} a text and
    // {DD/MM/YYYY} a date.
    QCOMPARE(model.data(model.index(0, 3)).toString(), QString::fromUtf8("Número"));
    QCOMPARE(model.data(model.index(1, 3)).toString(), QString("Texto"));
    QCOMPARE(model.data(model.index(4, 3)).toString(), QString("Data/Hora"));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
    // Name and unit can be edited in place, while the type column is read-only.
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, 3)) & Qt::ItemIsEditable));
    // The depth curve received its semantic from the catalogue.
    QVERIFY(!model.data(model.index(0, 4)).toString().isEmpty());
    // A new file shows nothing until a group is set.
    LasFile other = makeFile();
    model.setImportFile(&other);
    QCOMPARE(model.rowCount(), 0);
}

// With the default unit in metres, ft is another length and fits, g/cm3 does not, and an empty
// unit is allowed.
void TestImportTableModel::units_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ft") << "ft" << true;
    QTest::newRow("g/cm3") << "g/cm3" << false;
    QTest::newRow("empty") << "" << true;
}

void TestImportTableModel::units()
{
    QFETCH(QString, unit);
    QFETCH(bool, accepted);
    LasFile file = makeFile();
    ImportTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setImportFile(&file);
    model.setCurveGroup("Log");
    const PdmSharedSemantic depth = m_dm->semanticManager()->semanticByTag("depth");
    QCOMPARE(depth->defaultUnit().symbol(), QString("m"));
    file.setCurveSemantic(depth, "Log", 0);
    // Read after the semantic has been set, so that it is the value a refused unit has to leave in
    // place.
    const QString before = file.getCurveUnit("Log", 0);
    QSignalSpy spy(&model, &ImportTableModel::unitChanged);
    // setData() returns true for a refused unit as well. Whether it was taken is told by the bool
    // of unitChanged, which is emitted once in either case.
    QVERIFY(model.setData(model.index(0, 2), unit));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toBool(), accepted);
    QCOMPARE(file.getCurveUnit("Log", 0), accepted ? unit : before);
    // The calls above use the default role, Qt::EditRole; a write under another role is turned
    // down.
    QVERIFY(!model.setData(model.index(0, 2), unit, Qt::DisplayRole));
}

// With the last argument true, the unit of the curve follows the semantic: F becomes m, the
// default of depth, and a null semantic clears the unit again.
void TestImportTableModel::semantics()
{
    LasFile file = makeFile();
    ImportTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setImportFile(&file);
    model.setCurveGroup("Log");
    const PdmSharedSemantic depth = m_dm->semanticManager()->semanticByTag("depth");
    file.setCurveUnit("F", "Log", 2);
    model.associateSemantic(model.index(2, 4), depth, true);
    QCOMPARE(file.getCurveSemantic("Log", 2), depth);
    QCOMPARE(file.getCurveUnit("Log", 2), QString("m"));
    model.associateSemantic(model.index(2, 4), PdmSharedSemantic(), true);
    QCOMPARE(file.getCurveUnit("Log", 2), QString());
    // Column 1 is ignored here, so the row keeps the null semantic of the call before.
    model.associateSemantic(model.index(2, 1), depth, true); // not the semantic column
    QVERIFY(!file.getCurveSemantic("Log", 2));
    model.associateSemantic(model.index(2, 4), depth, false);
    // Unlike associating, removal goes by the row: called with column 1, it still has to leave
    // curve 2 without a semantic.
    model.disassociateSemantic(model.index(2, 1));
    QVERIFY(!file.getCurveSemantic("Log", 2));
    QCOMPARE(model.data(model.index(2, 4)).toString(), QString());
}

void TestImportTableModel::discard()
{
    LasFile file = makeFile();
    ImportTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setImportFile(&file);
    model.setCurveGroup("Log");
    // QIcon has no equality operator, so the cache key serves to tell the two icons apart.
    const qint64 before = model.data(model.index(1, 0), Qt::DecorationRole).value<QIcon>().cacheKey();
    // Just column 0 toggles; a call on the name column returns false and leaves the file as it
    // was.
    QVERIFY(!model.toggleDiscard(model.index(1, 1)));
    QVERIFY(!file.getDiscardCurve("Log", 1));
    QVERIFY(model.toggleDiscard(model.index(1, 0)));
    QVERIFY(file.getDiscardCurve("Log", 1));
    const QIcon after = model.data(model.index(1, 0), Qt::DecorationRole).value<QIcon>();
    QVERIFY(!after.isNull());
    QVERIFY(after.cacheKey() != before);
    // Row 0 is the index of the group, which the import cannot do without, so leaving it out is
    // refused.
    QVERIFY(!model.toggleDiscard(model.index(0, 0))); // the index column
}

// The elements of an array share one base name. Renaming RES[2] to RT[9] therefore changes both
// rows, and the typed 9 is dropped: they become RT[1] and RT[2].
void TestImportTableModel::arrayRename()
{
    LasFile file = makeFile();
    ImportTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setImportFile(&file);
    model.setCurveGroup("Log");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(3, 1), "RT[9]"));
    QCOMPARE(model.data(model.index(2, 1)).toString(), QString("RT[1]"));
    QCOMPARE(model.data(model.index(3, 1)).toString(), QString("RT[2]"));
    QVERIFY(!changed.isEmpty());
}

// Curves of the file with the name of a curve before them in the group are marked, with the
// name they will be imported under, until renamed here or until the other is left out.
void TestImportTableModel::repeatedNameMarked()
{
    LasFile file(QStringLiteral("/d/a.las"));
    // Rows 1, 2 and 3 are all called GR. The first keeps its name, and the others would be
    // imported as GR_2 and GR_3.
    file.setContent("~V\nVERS. 3.0 : v\n~Curve\nDEPT.M : depth {F}\nGR.GAPI : g {F}\nGR.GAPI : g {F}\n"
                    "GR.GAPI : g {F}\n");
    file.parse(true, false, m_dm->semanticManager());
    ImportTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setImportFile(&file);
    model.setCurveGroup("Log");
    QCOMPARE(model.rowCount(), 4);
    const auto tip = [&](int row) { return model.data(model.index(row, 1), Qt::ToolTipRole).toString(); };
    // A null icon in the name column means that the row carries no mark.
    const auto marked = [&](int row) {
        return !model.data(model.index(row, 1), Qt::DecorationRole).value<QIcon>().isNull();
    };
    QVERIFY(tip(1).isEmpty() && !marked(1));
    QCOMPARE(tip(2), QString::fromUtf8("Outra curva deste grupo já se chama \"GR\": esta será importada como "
                                       "\"GR_2\", a menos que seja renomeada aqui."));
    QVERIFY(marked(2));
    QVERIFY(tip(3).contains("\"GR_3\""));
    // Once row 2 has a name of its own, row 3 is the second GR and its announced name drops from
    // GR_3 to GR_2.
    QVERIFY(model.setData(model.index(2, 1), "GR_LONGO"));
    QVERIFY(tip(2).isEmpty() && !marked(2));
    QVERIFY(tip(3).contains("\"GR_2\""));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Leaving out row 1 makes row 3 the only GR still to be imported, so its mark has to
    // disappear.
    QVERIFY(model.toggleDiscard(model.index(1, 0)));
    QVERIFY(tip(3).isEmpty() && !marked(3));
    // The toggle was on row 1, but row 3 changed with it. The last signal must therefore start at
    // column 0 or 1 and reach down to row 3, or a view would keep showing the old mark.
    QVERIFY(!changed.isEmpty() && changed.last().at(0).toModelIndex().column() <= 1
            && changed.last().at(1).toModelIndex().row() >= 3);
}

// Creates the application object the icons need before any test runs.
QTEST_MAIN(TestImportTableModel)
#include "tst_importTableModel.moc"
