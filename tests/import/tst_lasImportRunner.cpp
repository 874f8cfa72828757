// The LAS finish without its dialog: what a file becomes in the project, and one undo entry.
#include "importTestFixture.h"
#include "lasImportRunner.h"
#include "lasFile.h"
#include "depthlessRowsFixture.h"
#include "lasTopsFixture.h"
#include "markerCatalogueFixture.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmValidate.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "pdmuTestGroup.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmxuCurveOperations.h"
#include "pdmxuCurveStatistics.h"

#include <QDateTime>
#include <QTest>

#include <memory>

namespace {

// Builds a small unwrapped LAS 2.0 text with the well named W1. The parts are joined as they are,
// so wellExtra, curves and data must each be whole lines ending in a newline. No NULL line is
// written unless wellExtra brings one.
QByteArray tstLas20(const QByteArray &curves, const QByteArray &data,
                    const QByteArray &wellExtra = QByteArray())
{
    return "~V\nVERS. 2.0 : v\nWRAP. NO : w\n~W\nWELL. W1 : well\n" + wellExtra + "~C\n" + curves
           + "~A\n" + data;
}

} // namespace

// Each test reads LAS text held in memory, runs the importer on it and compares the resulting
// project with expected values. The data manager and the project are renewed around each test row,
// while the undo manager is one instance for the whole process. A run changes the model at once,
// so some tests look at the project without pushing the returned command.
class TestLasImportRunner : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: initTestCase and cleanupTestCase once around the whole
    // run, init and cleanup around each test function and each of its data rows. Renaming one
    // turns it into an ordinary test.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot fills a table,
    // then the test runs once per row and reads its row with QFETCH.
    void finish_data();
    void finish();
    void finishSharesTheReadValues();
    void finishTakesTheReadValues();
    void nullValue_data();
    void nullValue();
    void depthlessRows_data();
    void depthlessRows();
    void depthlessEdges_data();
    void depthlessEdges();
    void badCellsOfRowsLeftOut();
    void arrays();
    void naming();
    void undoRedo();
    void skipped();
    void fileGivingNothing_data();
    void fileGivingNothing();
    void attributes_data();
    void attributes();
    void topsBecomeMarkers_data();
    void topsBecomeMarkers();
    void topsUpdateExistingMarker();

private:
    // The path serves as the file's identity and name in messages and origins; nothing is read
    // from disk, so it need not exist. "/d/a.las" shows up as "a.las".
    std::unique_ptr<LasFile> file(const QByteArray &text, const QString &path = "/d/a.las");
    // The result may be null when there is nothing to import. Otherwise the caller must push it to
    // the undo manager or hold it in a smart pointer.
    PdmuUndoCommand *run(const QList<const LasFile *> &files, const QString &well = "W1");
    PdmSharedWell well(const QString &name) const;

    // Declared before the project, so that the project handle is destroyed first and the manager
    // last.
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
};

void TestLasImportRunner::initTestCase()
{
    // A failure here makes Qt Test skip the tests, so none runs against a process that is not set
    // up.
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
}

void TestLasImportRunner::init()
{
    // A new model per row keeps counters and names independent: a group is expected to be Log01
    // however many rows ran before.
    QString error;
    QVERIFY2(importTestNewModel(m_dm, m_project, &error), qPrintable(error));
}

void TestLasImportRunner::cleanup()
{
    // Qt Test calls this after a failed test as well, so a failing row does not leave its model to
    // the next one.
    importTestCloseModel(m_dm, m_project);
}

void TestLasImportRunner::cleanupTestCase()
{
    // Closes what initTestCase opened, after the last model has gone through cleanup.
    PdmClose();
}

std::unique_ptr<LasFile> TestLasImportRunner::file(const QByteArray &text, const QString &path)
{
    // The steps go in this order: content first, then the header sections, then the data rows,
    // then the curves built from both. parse needs the semantic manager of the current model, so
    // this can be called only between init and cleanup.
    auto las = std::make_unique<LasFile>(path);
    las->setContent(text);
    las->parse(true, false, m_dm->semanticManager());
    las->readData();
    las->buildCurves();
    return las;
}

PdmuUndoCommand *TestLasImportRunner::run(const QList<const LasFile *> &files, const QString &wellName)
{
    // Wells are looked up by file path, so files given together need different paths; two with the
    // same path would share one entry.
    QMap<QString, QString> wells;
    for (const LasFile *las : files)
        wells.insert(las->path(), wellName);
    // The runner dies with this call and its lists of failed or empty files with it. Tests that
    // check those lists make their own runner.
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    // The files are passed as const, so their columns stay readable after the run; runTakingValues
    // is the variant that empties them.
    return runner.run(files, wells, LasImportRunner::defaultSelection(files), ImportOptions());
}

PdmSharedWell TestLasImportRunner::well(const QString &name) const
{
    // The error text is dropped: callers check the returned handle or go on to use it.
    QString error;
    return m_project->wellByName(name, &error);
}

void TestLasImportRunner::finish_data()
{
    // The dump column holds the snapshot of the built group: the index lines, then one line per
    // curve, then a closing "lines: " entry that is empty in these cases.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("indexClass");
    QTest::addColumn<QStringList>("dump");

    // The rows arrive as 1002, 1001, 1000 and are stored the other way round. GR must turn with
    // the index: 30, 20, 10 becomes 10, 20, 30, so 1000 still goes with 10.
    QTest::newRow("decreasing index stored increasing")
        << tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1002 30\n1001 20\n1000 10\n")
        << "Log01" << "PdmNumericIndex"
        << QStringList{"index: 1000 1001 1002", "GR: 10 20 30", "lines: "};
    // The same reversal for values that are not numbers. The format puts the day first, so
    // 02/03/2020 is 2 March, and it must end up beside index 2 and 'b'.
    QTest::newRow("text and date-time curves, reversed with the index")
        << QByteArray("~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. W1 : w\n"
                      "~Log_Definition\nDEPT.M : d\nNAME. : n {S}\nT. : t {DD/MM/YYYY}\n"
                      "~Log_Data | Log_Definition\n2, b, 02/03/2020\n1, a, 01/03/2020\n")
        << "Log01" << "PdmNumericIndex"
        << QStringList{"index: 1 2", "NAME: 'a' 'b'", "T: '2020-03-01T00:00:00' '2020-03-02T00:00:00'",
                       "lines: "};
    // 1000, 1002, 1001 goes up and then down, so neither order nor reversal gives a monotonic
    // index. The rows keep the file's order, and DEPT becomes an ordinary curve so the depths are
    // not lost.
    QTest::newRow("zig-zag index gives a sequential index and keeps the depths")
        << tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1000 1\n1002 2\n1001 3\n")
        << "Log01" << "PdmSequentialIndex"
        << QStringList{"rows: 3", "DEPT: 1000 1002 1001", "GR: 1 2 3", "lines: "};
    // Curve names must differ within a group. The second GR gets the suffix _2, and each keeps its
    // own column: 5 7 for the first, 6 8 for the second.
    QTest::newRow("duplicate mnemonics")
        << tstLas20("DEPT.M : d\nGR.GAPI : g\nGR.GAPI : g2\n", "1 5 6\n2 7 8\n")
        << "Log01" << "PdmNumericIndex"
        << QStringList{"index: 1 2", "GR: 5 7", "GR_2: 6 8", "lines: "};
    // A section with no column but its index still makes a group, with an index and no curves.
    QTest::newRow("index alone")
        << tstLas20("DEPT.M : d\n", "1\n2\n3\n") << "Log01" << "PdmNumericIndex"
        << QStringList{"index: 1 2 3", "lines: "};
    // The top and base columns go into the index together, so POR is the one curve left. 0.1
    // appears as 0.10000000000000001 because the snapshot prints enough digits to tell doubles
    // apart.
    QTest::newRow("interval index of a core group")
        << QByteArray("~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. W1 : w\n"
                      "~Core_Definition\nCORT.M : t\nCORB.M : b\nPOR.V/V : p\n"
                      "~Core_Data | Core_Definition\n10, 11, 0.1\n12, 13.5, 0.2\n")
        << "Core01" << "PdmIntervalIndex"
        << QStringList{"tops: 10 12", "bases: 11 13.5", "POR: 0.10000000000000001 0.20000000000000001",
                       "lines: "};
    // A core whose top or base is the null has no depth: left out.
    QTest::newRow("interval index, rows with a null top or base")
        << QByteArray("~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. W1 : w\n"
                      "~Core_Definition\nCORT.M : t\nCORB.M : b\nPOR.V/V : p\n"
                      "~Core_Data | Core_Definition\n-999.25, 10.5, 0.9\n10, 11, 0.1\n11.2, -999.25, 0.8\n"
                      "12, 13.5, 0.2\n")
        << "Core01" << "PdmIntervalIndex"
        << QStringList{"tops: 10 12", "bases: 11 13.5", "POR: 0.10000000000000001 0.20000000000000001",
                       "lines: "};
}

// The model's data vectors are the reader's columns themselves: the finish holds no second copy
// of a file's values (a reversed index still gives new ones).
void TestLasImportRunner::finishSharesTheReadValues()
{
    // The depths increase here on purpose: the index needs no reversal, so sharing the vectors is
    // possible.
    const auto las = file(tstLas20("DEPT.M : d\nGR.GAPI : g\nDT.US/F : t\n", "1000 10 7\n1001 20 8\n1002 30 9\n"));
    // constFind reaches the group in the file's own map without detaching it.
    const QList<LasCurveData> &records = las->groups().constFind(QStringLiteral("Log")).value().columns();
    QCOMPARE(records.size(), 3);
    PdmuUndoCommand *macro = run({las.get()});
    QVERIFY(macro);
    PdmuUndoManager::instance()->pushCommand(macro);
    const PdmSharedWell w = well("W1");
    QVERIFY(w);
    const PdmSharedCurveGroup built = w->curveGroups().first().data();
    auto *index = qobject_cast<PdmNumericIndex *>(built->index().data());
    QVERIFY(index && index->dataHandle().data());
    // Compares addresses, not values. constData is essential: data() on a shared QVector would
    // detach it, and the two addresses would differ even where the import shares correctly.
    QCOMPARE(index->dataHandle().data()->vector()->data().constData(), records.at(0).numericValues.constData());
    // Starts at 1, since record 0 is the depth column that became the index.
    for (int c = 1; c < records.size(); ++c) {
        auto *curve = qobject_cast<PdmNumericCurve *>(built->curve(records.at(c).definition.mnemonic()).data());
        QVERIFY(curve && curve->dataHandle().data());
        QCOMPARE(curve->dataHandle().data()->vector()->data().constData(), records.at(c).numericValues.constData());
    }
}

// A run given the files as its own takes their columns: a decreasing index's values are reversed
// in place, the model's vectors are the reader's, and the file keeps none.
void TestLasImportRunner::finishTakesTheReadValues()
{
    // Decreasing depths, so the vectors have to be reversed and the test can tell an in-place
    // reversal from a new vector.
    const auto las = file(tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1002 30\n1001 20\n1000 10\n"));
    const LasGroupData &log = las->groups().constFind(QStringLiteral("Log")).value();
    QCOMPARE(log.columns().size(), 2);
    // The addresses are noted before the run, because the file's columns are empty afterwards.
    // Keeping raw pointers rather than QVector copies matters: a second owner would make the
    // in-place reversal detach, and the addresses would change.
    const double *depths = log.columns().at(0).numericValues.constData();
    const double *gamma = log.columns().at(1).numericValues.constData();
    QMap<QString, QString> wells{{las->path(), QStringLiteral("W1")}};
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    // Unlike run(), this call consumes the columns, so the file cannot be imported again from the
    // same object.
    PdmuUndoCommand *macro = runner.runTakingValues({las.get()}, wells,
                                        LasImportRunner::defaultSelection({las.get()}), ImportOptions());
    QVERIFY(macro);
    PdmuUndoManager::instance()->pushCommand(macro);
    // The group itself is still in the file; its columns are what has moved.
    QVERIFY(las->groups().value(QStringLiteral("Log")).columns().isEmpty());
    const PdmSharedCurveGroup built = well("W1")->curveGroups().first().data();
    // The values are checked as well as the addresses: the same memory must now hold the reversed
    // order.
    QCOMPARE(pdmuTstSnapshot(built), (QStringList{"index: 1000 1001 1002", "GR: 10 20 30", "lines: "}));
    auto *index = qobject_cast<PdmNumericIndex *>(built->index().data());
    auto *curve = qobject_cast<PdmNumericCurve *>(built->curve(QStringLiteral("GR")).data());
    QVERIFY(index && curve);
    QCOMPARE(index->dataHandle().data()->vector()->data().constData(), depths);
    QCOMPARE(curve->dataHandle().data()->vector()->data().constData(), gamma);
}

void TestLasImportRunner::finish()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, group);
    QFETCH(QString, indexClass);
    QFETCH(QStringList, dump);
    const auto las = file(text);
    // Kept as a raw pointer because the undo manager receives it a few lines below.
    PdmuUndoCommand *macro = run({las.get()});
    QVERIFY(macro);
    // The command text is what the user sees in the undo list. It holds non-ASCII letters, hence
    // fromUtf8.
    QCOMPARE(macro->text(), QString::fromUtf8("- Importação de arquivo(s) LAS"));
    PdmuUndoManager::instance()->pushCommand(macro);
    const PdmSharedWell w = well("W1");
    QVERIFY(w);
    QCOMPARE(w->curveGroups().size(), 1);
    const PdmSharedCurveGroup built = w->curveGroups().first().data();
    QCOMPARE(built->name(), group);
    QCOMPARE(QString(built->index()->metaObject()->className()), indexClass);
    // Covers the names, order and values of the index and curves in one comparison, so an extra
    // curve or a row out of place fails too.
    QCOMPARE(pdmuTstSnapshot(built), dump);
    // An index holds no missing values: the project validates without an index finding.
    QString report;
    // The report's text is searched, not the function's result: a small project may have other
    // findings that do not concern the import.
    PdmValidate(m_dm.get(), m_project, false, &report);
    QVERIFY2(!report.contains(QStringLiteral("possuindo dados NA")), qPrintable(report));
    // The group, its index and its curves record the file and the LAS group.
    const PdmSharedOrigin origin = built->index()->origin().data();
    QVERIFY(origin);
    QCOMPARE(PdmuOriginControl::importedFile(origin), QString("a.las"));
    // The group name is the LAS section name plus a two-digit counter. Dropping two characters
    // gives the section: "Log01" becomes "Log", "Core01" becomes "Core".
    QCOMPARE(PdmuOriginControl::importedCurveGroup(origin), group.left(group.size() - 2));
    QVERIFY(PdmuOriginControl::lastOperations(built->origin().data()).contains("LAS"));
}

void TestLasImportRunner::nullValue_data()
{
    // In these rows the first GR cell is the null and the second is 5, which is what the checks by
    // position rely on.
    QTest::addColumn<QByteArray>("wellExtra");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<double>("na");
    QTest::newRow("declared") << QByteArray("NULL. -9999 : n\n") << QByteArray("1 -9999\n2 5\n") << -9999.0;
    // Without a NULL line the reader's -999.25 is the NA, so nulls never show as data.
    QTest::newRow("not declared") << QByteArray() << QByteArray("1 -999.25\n2 5\n") << -999.25;
    // The import's own invalid marker in the file is a value like any other.
    QTest::newRow("declared, the marker a value")
        << QByteArray("NULL. -9999 : n\n") << QByteArray("1 -9999\n2 5\n3 -99999\n") << -9999.0;
}

void TestLasImportRunner::nullValue()
{
    QFETCH(QByteArray, wellExtra);
    QFETCH(QByteArray, data);
    QFETCH(double, na);
    const auto las = file(tstLas20("DEPT.M : d\nGR.GAPI : g\n", data, wellExtra));
    // The command is not pushed, so this pointer owns it. The curve can be examined all the same,
    // because the run has already put it in the model.
    std::unique_ptr<PdmuUndoCommand> macro(run({las.get()}));
    QVERIFY(macro);
    const PdmSharedCurveGroup built = well("W1")->curveGroups().first().data();
    auto *gr = qobject_cast<PdmNumericCurve *>(built->curve("GR").data());
    QVERIFY(gr);
    QVERIFY(gr->hasNa());
    QCOMPARE(gr->naValue(), na);
    // Values are read only after loadData has succeeded; the checks by row below depend on it.
    QVERIFY(gr->loadData());
    QVERIFY(gr->isNa(0));
    QVERIFY(!gr->isNa(1));
    // The carrier's limits leave the nulls out.
    const PdmNumericVector *vector = gr->dataHandle().data()->vector();
    QVERIFY(vector->hasNa());
    QCOMPARE(vector->naValue(), na);
    QCOMPARE(gr->max(), 5.0);
    // Only the third case has three rows, and there -99999 is real data and the smallest value. In
    // the other two the null is skipped and 5 is both minimum and maximum; counting the null would
    // give -9999 or -999.25.
    QCOMPARE(gr->min(), gr->size() > 2 ? -99999.0 : 5.0);
}

// Lets QTest::addColumn and QFETCH carry the type through QVariant. It must stand at file scope,
// before the first use in the data function.
Q_DECLARE_METATYPE(DepthlessShape)

void TestLasImportRunner::depthlessRows_data()
{
    QTest::addColumn<DepthlessShape>("shape");
    QTest::addColumn<double>("null"); // NaN: no NULL line
    QTest::addColumn<QString>("depthText");
    // Each shape runs twice, once relying on the reader's default null and once with a declared
    // one, since the two take different values out of the depth column.
    for (const DepthlessShape &shape : depthlessShapes()) {
        QTest::addRow("%s, no NULL line", qPrintable(shape.name())) << shape << qQNaN() << QString();
        QTest::addRow("%s, NULL -9999", qPrintable(shape.name())) << shape << -9999.0 << QString();
    }
    // Here the missing depth is written as NaN, in two spellings, instead of the null value. One
    // case declares a NULL and the other does not, so the result must not depend on that line.
    QTest::addRow("NaN depth first") << DepthlessShape{false, DepthlessShape::First} << -9999.0 << "NaN";
    QTest::addRow("NaN depth in the middle, upward")
        << DepthlessShape{true, DepthlessShape::Middle} << qQNaN() << "nan";
}

// A row whose depth is the file's null has no depth: it is left out, the file's log says so
// once, and the four depths make a numeric index whatever the direction or the row's place.
void TestLasImportRunner::depthlessRows()
{
    QFETCH(DepthlessShape, shape);
    QFETCH(double, null);
    QFETCH(QString, depthText);
    const auto las = file(depthlessLas(shape, null, depthText));
    // This refers to the read group before any import, so the row is already gone when the runner
    // gets the file.
    const LasGroupData &read = las->groups().first();
    QCOMPARE(read.rowCount(), 4);
    // The short phrase is counted first, so that a second sentence with another wording around it
    // is noticed as well.
    QCOMPARE(read.message().count(QStringLiteral("linha(s) sem profundidade")), 1);
    QVERIFY2(read.message().contains(QStringLiteral("1 linha(s) sem profundidade em a.las não foram importadas.")),
             qPrintable(read.message()));
    QVERIFY(las->needsReport());
    PdmuUndoManager::instance()->pushCommand(run({las.get()}));
    const PdmSharedCurveGroup built = well("W1")->curveGroups().first().data();
    auto *index = qobject_cast<PdmNumericIndex *>(built->index().data());
    // On failure the message gives the class found. A depth left at the null would break the order
    // and show up here as a sequential index.
    QVERIFY2(index, built->index()->metaObject()->className());
    QVERIFY(index->loadData());
    QVector<double> depths;
    for (int i = 0; i < index->size(); ++i)
        depths << index->value(i);
    QCOMPARE(depths, depthlessExpectedDepths());
    auto *gr = qobject_cast<PdmNumericCurve *>(built->curve("GR").data());
    QVERIFY(gr && gr->loadData());
    QVector<double> values;
    for (int i = 0; i < gr->size(); ++i)
        values << gr->value(i);
    QCOMPARE(values, depthlessExpectedGr());

    // What follows from the index: the statistics' top, a copy at 500 m.
    PdmxuCurveStatistics statistics(built->curve("GR"), PdmDepthVisualizationMode(), Unit(), Unit());
    // A null kept as a depth would become the top of the index, far above 1000, and raise the
    // number of points to five.
    QCOMPARE(statistics.results()[PdmxuCurveStatistics::IndexTop], 1000.0);
    QCOMPARE(statistics.results()[PdmxuCurveStatistics::NumIntervalPoints], 4.0);
    // A second group in the same well with two depths: 500 lies above the file's first depth,
    // 1000.5 is one of its depths.
    const PdmSharedCurveGroup at = m_dm->createShared(new PdmCurveGroup(QStringLiteral("AT")));
    auto *atIndex = new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get());
    const PdmSharedIndex atShared = m_dm->createShared<PdmIndex>(atIndex);
    // The new index has no stored data, but it is loaded before its vector is filled.
    atShared->loadData(nullptr);
    atIndex->setUnit(Unit(QStringLiteral("m")));
    atIndex->dataVector()->setData({500, 1000.5});
    at->setIndex(atShared, at);
    well("W1")->addCurveGroup(PdmCurveGroupHandle(at), well("W1"));
    // Receives the copy's undo steps as children and deletes them at the end of the test; nothing
    // is pushed.
    auto parent = std::make_unique<PdmuUndoCommand>(QStringLiteral("x"));
    QVERIFY(PdmxuCurveOperations::copyCurveResampled(m_dm.get(), built->curve("GR"), at, "GR", 13, false,
                                                     parent.get()));
    auto *copy = qobject_cast<PdmNumericCurve *>(at->curve("GR").data());
    QVERIFY(copy && copy->loadData());
    // 500 m is outside 1000 to 1001.5, so there is no value. With a depth of -999.25 left in the
    // index, 500 would fall inside its range and could be given a value.
    QVERIFY(copy->isNa(0));
    QCOMPARE(copy->value(1), 20.0);
    // Combined into that group: its rows and the file's four depths, no row at the null.
    QString error;
    QString log;
    PdmuUndoCommand combination(QStringLiteral("c"));
    QVERIFY2(PdmxuCurveOperations::combineCurveGroups(built, at, m_dm.get(), error, log, &combination),
             qPrintable(error));
    // This command is not pushed to the undo manager, so redo is called by hand to carry out the
    // combination.
    combination.redo();
    QVERIFY(atIndex->loadData());
    QVector<double> combined;
    for (int i = 0; i < atIndex->size(); ++i)
        combined << atIndex->value(i);
    // Two rows from this group and four from the file make six. 1000.5 occurs in both and is kept
    // twice.
    QCOMPARE(combined, (QVector<double>{500, 1000, 1000.5, 1000.5, 1001, 1001.5})); // ties: both rows
}

Q_DECLARE_METATYPE(DepthlessEdge)

void TestLasImportRunner::depthlessEdges_data()
{
    QTest::addColumn<DepthlessEdge>("edge");
    for (const DepthlessEdge &edge : depthlessEdgeCases())
        QTest::addRow("%s", qPrintable(edge.name)) << edge;
}

// Where no row has a depth, every row comes in under a sequential index and the log says so; a
// null that is plainly a depth of the index (on its grid, in its order and spacing) is a depth.
void TestLasImportRunner::depthlessEdges()
{
    QFETCH(DepthlessEdge, edge);
    const auto las = file(edge.las());
    const LasGroupData &read = las->groups().first();
    const QString message = read.message();
    // Under a sequential index no row is dropped, so the count is that of the depths in the file;
    // otherwise it is that of the depths expected to survive.
    QCOMPARE(read.rowCount(), int(edge.sequential() ? edge.depths.size() : edge.expectedDepths.size()));
    QCOMPARE(message.count(QStringLiteral("1 linha(s) sem profundidade em a.las não foram importadas.")),
             edge.leftOut());
    // Checked in both directions: the sentence must be there when no row has a depth, and absent
    // otherwise.
    QCOMPARE(message.contains(QStringLiteral("Nenhuma linha de a.las tem profundidade")), edge.sequential());
    PdmuUndoManager::instance()->pushCommand(run({las.get()}));
    const PdmSharedCurveGroup built = well("W1")->curveGroups().first().data();
    QVector<double> expectedDepths = edge.expectedDepths;
    QVector<double> depths;
    if (edge.sequential()) {
        QVERIFY2(qobject_cast<PdmSequentialIndex *>(built->index().data()), built->index()->metaObject()->className());
        // The index has one entry per row of the file, whatever the depth cell held.
        QCOMPARE(built->index()->numValues(), int(edge.depths.size()));
        auto *dept = qobject_cast<PdmNumericCurve *>(built->curve("DEPT").data());
        QVERIFY(dept && dept->loadData());
        depths = depthlessValues(*dept);
        // With a sequential index the DEPT curve must give back the column as the file wrote it,
        // nulls included, so the comparison below uses the full list.
        expectedDepths = edge.depths;
    } else {
        auto *index = qobject_cast<PdmNumericIndex *>(built->index().data());
        QVERIFY2(index, built->index()->metaObject()->className());
        QVERIFY(index->loadData());
        depths = depthlessValues(*index);
    }
    QCOMPARE(depths, expectedDepths);
    auto *gr = qobject_cast<PdmNumericCurve *>(built->curve("GR").data());
    QVERIFY(gr && gr->loadData());
    // Shows that GR lost the same rows as the index, or none.
    QCOMPARE(depthlessValues(*gr), edge.expectedGr);
}

// The cells that could not be converted are counted among the rows imported only.
void TestLasImportRunner::badCellsOfRowsLeftOut()
{
    const auto las = file(tstLas20("DEPT.M : d\nGR.GAPI : g\n", "-999.25 x\n1000 10\n1000.5 y\n1001 z\n-999.25 w\n"));
    const QString message = las->groups().first().message();
    QVERIFY2(message.contains(QString::fromUtf8("Não foi possível converter para dado numérico \"2\" valor(es) "
                                                "encontrado(s) na curva \"GR\".\nExemplo: linha \"3\", valor \"y\".")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("2 linha(s) sem profundidade em a.las não foram importadas.")),
             qPrintable(message));
}

void TestLasImportRunner::arrays()
{
    // The four arrays cover the cases: RES has named elements, ONE a single element, MIX a number
    // and a text, NUM two elements without names. The null is -1, seen in the second RES[1] cell.
    const QByteArray text = "~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. W1 : w\nNULL. -1 : n\n"
                            "~Log_Definition\nDEPT.M : d\n"
                            "RES[1].OHMM : r {AF;shallow}\nRES[2].OHMM : r {AF;deep;x}\n"
                            "ONE[1].V : one {AF}\n"
                            "MIX[1].V : m {AF}\nMIX[2]. : m {AS}\n"
                            "NUM[1].V : a {AF}\nNUM[2].V : b {AF}\n"
                            "~Log_Data | Log_Definition\n1, 2, 3, 4, 5, x, 7, 8\n2, -1, 6, 4, 5, y, 9, 10\n";
    const auto las = file(text);
    std::unique_ptr<PdmuUndoCommand> macro(run({las.get()}));
    QVERIFY(macro);
    const PdmSharedCurveGroup built = well("W1")->curveGroups().first().data();
    // RES and NUM are merged under the name without brackets. ONE has nothing to merge with, and
    // MIX mixes types, so their elements stay separate curves and keep the bracketed names.
    QCOMPARE(built->curveNames(),
             (QStringList{"MIX[1]", "MIX[2]", "NUM", "ONE[1]", "RES"}));
    auto *res = qobject_cast<PdmMultipleNumericCurve *>(built->curve("RES").data());
    QVERIFY(res);
    QCOMPARE(res->dimensions(), 2);
    QCOMPARE(res->dimName(0), QString("shallow"));
    // What follows the format code names the element; several parts are joined with " - ", so
    // {AF;deep;x} gives "deep - x".
    QCOMPARE(res->dimName(1), QString("deep - x"));
    QCOMPARE(res->naValue(1), -1.0);
    auto *num = qobject_cast<PdmMultipleNumericCurve *>(built->curve("NUM").data());
    QVERIFY(num);
    // Elements without a name are numbered from zero: NUM[1] is "0" and NUM[2] is "1".
    QCOMPARE(num->dimName(0), QString("0"));
    QCOMPARE(num->dimName(1), QString("1"));
    QVERIFY(qobject_cast<PdmNumericCurve *>(built->curve("ONE[1]").data()));
    QVERIFY(qobject_cast<PdmTextCurve *>(built->curve("MIX[2]").data()));
}

void TestLasImportRunner::naming()
{
    const QByteArray text = tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1 2\n");
    const auto first = file(text);
    // Same content under another path, so this counts as a different file going into the same
    // well.
    const auto second = file(text, "/d/b.las");
    PdmuUndoManager::instance()->pushCommand(run({first.get()}));
    PdmuUndoManager::instance()->pushCommand(run({second.get()}));
    const PdmSharedWell w = well("W1");
    QStringList names;
    for (const PdmCurveGroupHandle &handle : w->curveGroups())
        names << handle.data()->name();
    names.sort();
    // The second group takes the next free number instead of replacing the first or merging with
    // it.
    QCOMPARE(names, (QStringList{"Log01", "Log02"}));
    // The second import finds W1 and uses it; it does not create another well of that name.
    QCOMPARE(m_project->wells().size(), 1);
    const PdmSharedOrigin origin = w->origin().data();
    QVERIFY(origin);
}

void TestLasImportRunner::undoRedo()
{
    // The extra header lines give the well some attributes, so undo and redo are tested on those
    // as well as on curves.
    const auto a = file(tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1 2\n2 3\n",
                                 "STRT.M 1 : start\nCOMP. ACME : company\n"),
                        "/d/a.las");
    const auto b = file(tstLas20("DEPT.M : d\nRHOB.G/C3 : r\n", "5 2.1\n6 2.2\n"), "/d/b.las");
    const QStringList empty = pdmuSnapshot(m_dm.get(), m_project, false);
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    // Counted relative to the start, since the undo manager is shared by the tests of this process
    // and may already hold commands.
    const int before = undo->undoStack()->count();
    QMap<QString, QString> wells{{"/d/a.las", "W1"}, {"/d/b.las", "W2"}};
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    QList<const LasFile *> files{a.get(), b.get()};
    // Two files for two wells in one call: the user must be able to take the whole import back in
    // one step.
    undo->pushCommand(runner.run(files, wells, LasImportRunner::defaultSelection(files),
                                 ImportOptions()));
    QCOMPARE(undo->undoStack()->count(), before + 1);
    QCOMPARE(m_project->wells().size(), 2);
    const QStringList imported = pdmuSnapshot(m_dm.get(), m_project, false);
    undo->undoStack()->undo();
    QCOMPARE(m_project->wells().size(), 0);
    // The full snapshot would show leftovers other than wells, such as something created on the
    // way that undo forgot.
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), empty);
    undo->undoStack()->redo();
    // Redo must rebuild the same state from the command, without reading the files again.
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), imported);
}

void TestLasImportRunner::skipped()
{
    // A file in error and a file left out of the selection make nothing: no command at all.
    LasFile broken("/d/missing.las");
    // The path does not exist, so reading fails and the object stays in error.
    QVERIFY(!broken.readFile());
    const auto las = file(tstLas20("DEPT.M : d\n", "1\n"));
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    QList<const LasFile *> files{&broken, las.get()};
    QMap<QString, QStringList> selection = LasImportRunner::defaultSelection(files);
    QVERIFY(!selection.contains(broken.path()));
    // With its path gone from the selection, the good file is not to be imported at all. This
    // differs from a path with an empty list, which fileGivingNothing tests.
    selection.remove(las->path());
    QVERIFY(!runner.run(files, {{"/d/a.las", "W1"}}, selection, ImportOptions()));
    // An empty well name cannot be prepared: the file is reported.
    QVERIFY(!runner.run({las.get()}, {}, LasImportRunner::defaultSelection({las.get()}),
                        ImportOptions()));
    // The same runner did both runs, so this also shows that the two files skipped in the first
    // are not listed as failures.
    QCOMPARE(runner.failedFiles(), QStringList{"a.las"});
    QCOMPARE(m_project->wells().size(), 0);
}

void TestLasImportRunner::fileGivingNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    // The number of wells expected after the run. It also decides whether a command is expected
    // and whether the file is reported as empty.
    QTest::addColumn<int>("wells");
    QTest::newRow("a text that is no LAS") << QByteArray("just some text\nand more\n") << 0;
    // The second row has one value for two columns, so the group is refused.
    QTest::newRow("a refused curve group") << tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1 2\n3\n") << 0;
    QTest::newRow("a group left out") << tstLas20("DEPT.M : d\nGR.GAPI : g\n", "1 2\n") << 0;
    // No curve or data section at all, unlike the case before it, which has a group that was not
    // chosen.
    QTest::newRow("a well alone") << QByteArray("~V\nVERS. 2.0 : v\n~W\nWELL. W1 : well\n") << 1;
}

void TestLasImportRunner::fileGivingNothing()
{
    // The file is chosen with no group to import (as the status dialog leaves a file whose groups
    // are all refused or unmarked): no empty well, and the file is named; a well section without
    // any curve group is a well the user asked for alone.
    QFETCH(QByteArray, text);
    QFETCH(int, wells);
    const auto las = file(text);
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    const QMap<QString, QStringList> selection{{las->path(), QStringList()}};
    PdmuUndoCommand *macro = runner.run({las.get()}, {{las->path(), "W1"}}, selection, ImportOptions());
    // A null command goes with an unchanged project, so no empty entry reaches the undo list.
    QCOMPARE(macro != nullptr, wells > 0);
    if (macro)
        PdmuUndoManager::instance()->pushCommand(macro);
    QCOMPARE(m_project->wells().size(), wells);
    QCOMPARE(runner.emptyFiles(), wells ? QStringList() : QStringList{"a.las"});
}

void TestLasImportRunner::attributes_data()
{
    // Each case is one line added to the ~Well section, together with the value the well's
    // attribute should hold.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("number") << "STRT.M 12.5 : start" << QVariant(12.5);
    QTest::newRow("number kind, text value") << "COMP. abc : company" << QVariant(QString("abc"));
    // {S} declares text, so 12 must stay the string "12" and not become a number.
    QTest::newRow("string format") << "CODE. 12 : code {S}" << QVariant(QString("12"));
    // Read day first as the format says: 2 March 2020, at midnight because the format has no time.
    QTest::newRow("date") << "DATE. 02/03/2020 : date {DD/MM/YYYY}"
                          << QVariant(QDateTime(QDate(2020, 3, 2), QTime(0, 0)));
    // There is no day 32 or month 13. The written text is kept, so the user does not lose the
    // entry.
    QTest::newRow("bad date") << "DATE. 32/13/2020 : date {DD/MM/YYYY}"
                              << QVariant(QString("32/13/2020"));
}

void TestLasImportRunner::attributes()
{
    QFETCH(QString, line);
    QFETCH(QVariant, value);
    // Format fields ({...}) exist in LAS 3.0 only.
    const auto las = file("~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. W1 : w\n" + line.toUtf8()
                          + "\n~Log_Definition\nDEPT.M : d\n~Log_Data | Log_Definition\n1\n");
    std::unique_ptr<PdmuUndoCommand> macro(run({las.get()}));
    QVERIFY(macro);
    const PdmSharedAttributeGroup group = well("W1")->globalAttributeGroup().data();
    QVERIFY(group);
    // The mnemonic is what precedes the first dot: "STRT.M 12.5 : start" gives "STRT".
    const QString name = line.section(QLatin1Char('.'), 0, 0);
    PdmSharedAttribute found;
    for (const PdmSharedAttribute &attribute : group->attributes())
        if (attribute->name() == name)
            found = attribute;
    QVERIFY(found);
    QCOMPARE(found->value(), value);
    // The description follows the first colon, without the format field: "CODE. 12 : code {S}"
    // gives "code".
    QCOMPARE(found->description(), line.section(QLatin1Char(':'), 1).section(QLatin1Char('{'), 0, 0).trimmed());
}


namespace {

// Name, type and depth (m below sea level; depths without datum as they were) in the well of
// every marker of the catalogue, sorted.
QStringList tstMarkersIn(const PdmMarkerManager &markers, const PdmSharedWell &well)
{
    QStringList lines;
    for (const PdmSharedMarker &marker : markers.markersInWell(well)) {
        double depth = 0.0;
        // Sea level is asked for so that depths given from different references can be compared in
        // one system.
        const bool has = marker->depth(well, &depth, Unit(QStringLiteral("m")),
                                       PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
        // Sorted, as are the lines at the end, so the comparison does not depend on the order in
        // which the catalogue returns things.
        QStringList types = marker->types();
        types.sort();
        lines << QStringLiteral("%1|%2|%3")
                     .arg(markers.name(marker->key()), types.join(QLatin1Char(',')),
                          has ? QString::number(depth, 'f', 4) : QStringLiteral("-"));
    }
    lines.sort();
    return lines;
}

} // namespace

// A section of tops becomes markers of the well, not a curve group: names as written, depths in
// metres, rows without a depth or a name left out.
void TestLasImportRunner::topsBecomeMarkers_data()
{
    // The LAS text is a fixture, in two cases changed by inserting lines before a section title.
    // The search text starts with "~", so a mere mention of the definition in a data section's
    // title is not matched.
    QTest::addColumn<QByteArray>("text");
    // Curve groups expected beside the markers. The list is empty where the file has a section of
    // tops and no log.
    QTest::addColumn<QStringList>("groups");
    // Depths are checked in metres below sea level. With the rotary table 30.48 m above it,
    // 4065.1176 becomes 4034.6376. In the user's section A at 1000 ft gives 304.8 and B 609.6; the
    // row without a name and the one whose name is the null give no marker.
    QTest::addColumn<QStringList>("markers");
    // How many entries the runner should list in markerFailures; the tops concerned are then
    // missing from the catalogue.
    QTest::addColumn<int>("failures");
    // Feet become metres by 0.3048: 4065.1176 m is 13337 ft. These depths come with no elevation,
    // so nothing is subtracted.
    QTest::newRow("standard section in feet")
        << lasTopsFileText("W1") << QStringList{"Log01"}
        << QStringList{QString::fromUtf8("Botucatu|Topos de formação|4065.1176"),
                       QString::fromUtf8("Formação Marília|Topos de formação|4053.8400"),
                       QString::fromUtf8("Serra Geral|Topos de formação|4066.0320")}
        << 0;
    // Measured, as the log, from the rotary table 100 ft (30.48 m) above sea level (ground 80 ft).
    QTest::newRow("measured from the log's rotary table")
        << QByteArray(lasTopsFileText("W1")).replace("~Log_Definition", "~Log_Parameter\nEKB.FT 100 : kb\nEGL.FT 80 : gl\n"
                                                                          "LMF. KB : measured from\n~Log_Definition")
        << QStringList{"Log01"}
        << QStringList{QString::fromUtf8("Botucatu|Topos de formação|4034.6376"),
                       QString::fromUtf8("Formação Marília|Topos de formação|4023.3600"),
                       QString::fromUtf8("Serra Geral|Topos de formação|4035.5520")}
        << 0;
    // As the CWLS samples write it: a rank column before the names, every depth in "F" (feet).
    QTest::newRow("standard mnemonics in F after a rank column")
        << lasTopsCwlsFileText("W1") << QStringList{"Log01"}
        << QStringList{QString::fromUtf8("Botucatu|Topos de formação|4034.6376"),
                       QString::fromUtf8("Formação Marília|Topos de formação|4023.3600"),
                       QString::fromUtf8("Serra Geral|Topos de formação|4035.5520")}
        << 0;
    // Tops from the rotary table of a well whose elevation the file does not give: none made, said.
    QTest::newRow("rotary table without elevation")
        << QByteArray(lasTopsFileText("W1")).replace("~Tops_Definition", "TOPDR. KB : reference\n~Tops_Definition")
        << QStringList{"Log01"} << QStringList() << 1;
    // The name in TOPT, undeclared as text, the depth in TOPD without unit: the file's STRT unit.
    QTest::newRow("name and depth of the user's section")
        << QByteArray("~V\nVERS. 3.0 : v\nDLM. COMMA : d\n~Well\nWELL. W1 : w\nSTRT.FT 100 : s\n"
                      "NULL. -999.25 : n\n~Formation_Tops_Definition\nTOPT. : name\nTOPD. : depth\n"
                      "~Formation_Tops_Data | Formation_Tops_Definition\nA, 1000\n, 1100\n-999.25, 1200\n"
                      "B, 2000\n")
        << QStringList()
        << QStringList{QString::fromUtf8("A|Topos de formação|304.8000"),
                       QString::fromUtf8("B|Topos de formação|609.6000")}
        << 0;
}

void TestLasImportRunner::topsBecomeMarkers()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, markers);
    QFETCH(int, failures);
    markerTestInstallEvaluator();
    // Starts empty, so after the run it holds just the markers of this file.
    PdmMarkerManager catalogue;
    QString message;
    QVERIFY2(catalogue.setupComponent(m_project, m_dm.get(), nullptr, &message), qPrintable(message));
    const auto las = file(text);
    // No index is looked for in a section of tops: nothing to report but what becomes of it.
    for (const LasGroupData &group : las->groups()) {
        // A record number of zero or more marks a section of tops. Its state must be 0, because
        // the checks meant for curve groups do not apply to it.
        if (group.topsNameRecord() >= 0)
            QCOMPARE(group.state(), 0);
    }
    QList<const LasFile *> files{las.get()};
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    // Must be set before the run, which writes the markers into this catalogue.
    runner.setMarkerManager(&catalogue);
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    undo->pushCommand(runner.run(files, {{las->path(), "W1"}}, LasImportRunner::defaultSelection(files),
                                 ImportOptions()));
    QVERIFY2(runner.markerFailures().size() == failures, qPrintable(runner.markerFailures().join('\n')));
    const PdmSharedWell w = well("W1");
    QVERIFY(w);
    QStringList names;
    for (const PdmCurveGroupHandle &handle : w->curveGroups())
        names << handle.data()->name();
    QCOMPARE(names, groups);
    // The log's depths are lengths, in whatever spelling of feet the file used.
    for (const PdmCurveGroupHandle &handle : w->curveGroups()) {
        const auto *index = qobject_cast<PdmNumericIndex *>(handle.data()->index().get());
        QVERIFY(index);
        // A unit spelling that was not recognised as feet could not be converted to metres, and
        // would fail here.
        QVERIFY2(index->unit().canConvertTo(Unit(QStringLiteral("m"))), qPrintable(index->unit().symbol()));
    }
    QCOMPARE(tstMarkersIn(catalogue, w), markers);
    // One step takes the well and its tops away, and brings them back.
    undo->undoStack()->undo();
    // Both counts must drop to zero in a single undo: the markers belong to the same command as
    // the well.
    QCOMPARE(catalogue.keys().size(), 0);
    QCOMPARE(m_project->wells().size(), 0);
    undo->undoStack()->redo();
    // The well is looked up again by name, because the handle above dates from before the undo.
    QCOMPARE(tstMarkersIn(catalogue, well("W1")), markers);
    // The stacked commands act on the catalogue, which is local to this test, so they must be
    // dropped before it is destroyed.
    undo->clear();
}

// A top already in the catalogue (from another well) takes its depth in this well and the type
// of tops, instead of a second marker of the same name.
void TestLasImportRunner::topsUpdateExistingMarker()
{
    markerTestInstallEvaluator();
    PdmMarkerManager catalogue;
    QString message;
    QVERIFY2(catalogue.setupComponent(m_project, m_dm.get(), nullptr, &message), qPrintable(message));
    bool created = false;
    // The marker exists before the import with a type of its own, and its creation is not part of
    // the import's command.
    QVERIFY(catalogue.createMarker("Botucatu", "Zonas", {}, QString(), &created, true));
    const auto las = file(lasTopsFileText("W1"));
    QList<const LasFile *> files{las.get()};
    LasImportRunner runner(m_dm.get(), m_project, nullptr);
    runner.setMarkerManager(&catalogue);
    PdmuUndoManager::instance()->pushCommand(
        runner.run(files, {{las->path(), "W1"}}, LasImportRunner::defaultSelection(files), ImportOptions()));
    // Three tops with one name already known: two markers are added to the one there, making three
    // and not four.
    QCOMPARE(catalogue.keys().size(), 3);
    // Botucatu keeps Zonas and gains the type of tops; its depth in this well comes from the file.
    QCOMPARE(tstMarkersIn(catalogue, well("W1")),
             (QStringList{QString::fromUtf8("Botucatu|Topos de formação,Zonas|4065.1176"),
                          QString::fromUtf8("Formação Marília|Topos de formação|4053.8400"),
                          QString::fromUtf8("Serra Geral|Topos de formação|4066.0320")}));
    PdmuUndoManager::instance()->undoStack()->undo();
    // Undo removes the two markers the import made and leaves the one that was there before.
    QCOMPARE(catalogue.keys().size(), 1);
    // The surviving marker must also lose the type the import gave it.
    QVERIFY(!catalogue.markerByName("Botucatu")->hasType(QString::fromUtf8("Topos de formação")));
    // Empties the stack while the local catalogue its commands refer to still exists.
    PdmuUndoManager::instance()->clear();
}

// Supplies main() and runs the slots. The .moc file is included after it because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(TestLasImportRunner)
#include "tst_lasImportRunner.moc"
