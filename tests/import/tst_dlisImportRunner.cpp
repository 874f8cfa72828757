// The DLIS finish without its dialog: what a decoded file becomes in the project, the result
// log, the null value and one undo entry.
#include "importTestFixture.h"
#include "dlisFile.h"
#include "dlisImportFixtures.h"
#include "dlisImportRunner.h"
#include "englishSession.h"
#include "depthlessRowsFixture.h"
#include "importUtils.h"
#include "lithologyManager.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmValidate.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace dlisfix;

namespace tstdlisrunner {

// Replaces loadFrameData and fails without calling the function given for finished frames, so the
// runner gets an error and no samples.
int failedLoad(DlisHandle *, int, DlisFrameDoneFunc, void *)
{
    return 0x706;
}

// Fails like failedLoad() but with the code the runner takes for exhausted memory: frameFailures()
// expects outOfMemory() after this one and not after the other.
int noMemory(DlisHandle *, int, DlisFrameDoneFunc, void *)
{
    return 1794;
}

// Loads the samples before returning, so callers can read values at once. The result is null when
// the group has no such curve or holds it as another type; the pointer stays owned by the group.
PdmNumericCurve *numericCurve(const PdmSharedCurveGroup &group, const QString &name)
{
    auto *curve = qobject_cast<PdmNumericCurve *>(group->curve(name).data());
    if (curve)
        curve->loadData();
    return curve;
}

// Puts the kind of the line before its text, so a comparison checks both. In the expected texts 0
// marks headings, 1 information, 2 warnings and 3 failures; the tests expect problemCount() to
// count the last two.
QStringList lineTexts(const QList<DlisImportRunner::LogLine> &lines)
{
    QStringList texts;
    for (const DlisImportRunner::LogLine &line : lines)
        texts << QString::number(line.kind) + QLatin1Char(':') + line.text;
    return texts;
}

} // namespace tstdlisrunner

using namespace tstdlisrunner;

// Tests follow one path: open() writes, decodes and reads a file, run() imports it into the empty
// project, and group() finds the result by well and name. The import itself changes the project
// and returns an undo command, which the test either owns or pushes onto the undo stack.
class TestDlisImportRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void finish();
    void nullValue_data();
    void nullValue();
    void indexOrder_data();
    void indexOrder();
    void depthlessRows_data();
    void depthlessRows();
    void depthlessEdges_data();
    void depthlessEdges();
    void arrays();
    void repeatedChannelNamesTold();
    void sameFrameName_data();
    void sameFrameName();
    void logLayout();
    void unknownLithologyInLog();
    void frameFailures();
    void unreadableFramesMakeNothing_data();
    void unreadableFramesMakeNothing();
    void readErrorsTold_data();
    void readErrorsTold();
    void otherVendorsSetsTold();
    void nothingToImport();
    void undoRedo();

private:
    std::unique_ptr<DlisFile> open(const Bytes &bytes, const DlisLibrary &library = DlisLibrary::real(),
                                   const QString &name = QStringLiteral("x.dlis"));
    PdmuUndoCommand *run(DlisFile *file, DlisImportRunner *runner = nullptr);
    PdmSharedCurveGroup group(const QString &well, const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before the project so that the project, which this manager created, is released
    // first if the object is destroyed with both still set.
    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
};

void TestDlisImportRunner::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
}

void TestDlisImportRunner::init()
{
    m_dir.reset(new QTemporaryDir);
    QString error;
    QVERIFY2(importTestNewModel(m_dm, m_project, &error), qPrintable(error));
}

// The undo manager is shared by the whole process, so commands that a test pushed are cleared
// while their project and data manager still exist.
void TestDlisImportRunner::cleanup()
{
    importTestCloseModel(m_dm, m_project);
}

void TestDlisImportRunner::cleanupTestCase()
{
    PdmClose();
}

// Unlike a bare decoding, this also hands over the semantic manager and loads the attributes, so
// the file is ready for the runner. An unreadable file is returned as well, since
// nothingToImport() checks how the runner reports it.
std::unique_ptr<DlisFile> TestDlisImportRunner::open(const Bytes &bytes, const DlisLibrary &library,
                                                     const QString &name)
{
    const QString path = m_dir->filePath(name);
    wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes);
    auto file = std::make_unique<DlisFile>(QStringLiteral(ZORNA_CONFIG_DIR), path, library);
    if (file->createHandle(DlisFile::Progress())) {
        file->readStructure(true, true, m_dm->semanticManager());
        file->loadAllAttributes();
    }
    return file;
}

// Uses the given runner, or a temporary one when the test does not need the log. The caller takes
// over the returned command: it goes into a unique_ptr or to the undo manager, and is null when
// nothing was imported.
PdmuUndoCommand *TestDlisImportRunner::run(DlisFile *file, DlisImportRunner *given)
{
    DlisImportRunner local(m_dm.get(), m_project, nullptr);
    DlisImportRunner *runner = given ? given : &local;
    return runner->run({file}, ImportOptions());
}

// Returns null when the well or the group does not exist, so that tests can also check absence. Of
// several groups with one name the first would be returned.
PdmSharedCurveGroup TestDlisImportRunner::group(const QString &wellName, const QString &name) const
{
    QString error;
    const PdmSharedWell well = m_project->wellByName(wellName, &error);
    if (!well)
        return PdmSharedCurveGroup();
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup g = handle.data();
        if (g && g->name() == name)
            return g;
    }
    return PdmSharedCurveGroup();
}

void TestDlisImportRunner::finish()
{
    const auto file = open(wd::sampleFile(10));
    // The blanks around the name are dropped: the group is looked up below in the well "W1".
    file->wells().front().setUserWellName(QStringLiteral(" W1 "));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    // The project already holds the import when run() returns; nothing has to be pushed first.
    // Holding the command in a unique_ptr deletes it at the end of the test and leaves the undo
    // stack alone.
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    QVERIFY(macro);
    QCOMPARE(macro->text(), QStringLiteral("- Importação de arquivo DLIS"));
    QCOMPARE(runner.problemCount(), 0);
    const PdmSharedCurveGroup g = group(QStringLiteral("W1"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    const PdmSharedIndex index = g->index();
    QVERIFY(index);
    QCOMPARE(index->name(), QStringLiteral("DEPT"));
    // The depth channel became the index itself, so the group has real depths and not row numbers.
    QVERIFY(qobject_cast<PdmNumericIndex *>(index.data()));
    // An index holds no missing values: the project validates without an index finding.
    QString report;
    PdmValidate(m_dm.get(), m_project, false, &report);
    QVERIFY2(!report.contains(QStringLiteral("possuindo dados NA")), qPrintable(report));
    PdmNumericCurve *gr = numericCurve(g, QStringLiteral("GR"));
    QVERIFY(gr);
    QCOMPARE(gr->size(), 10);
    // The sample file numbers its GR values by row, so the value at position 4 is 4.
    QCOMPARE(gr->value(4), 4.0);
    QCOMPARE(gr->description(), QStringLiteral("GR long"));
    // No null value was set on this runner, so this is its default.
    QCOMPARE(gr->naValue(), -999.25);
    // The frame's samples were released after its import.
    QVERIFY(file->wells().front().logicalFiles().front().frames().front().channels().at(1).values().empty());
}

// The last column is the value that marks missing samples in the imported curve. It follows the
// given null value, or is -9999 when the user has none.
void TestDlisImportRunner::nullValue_data()
{
    QTest::addColumn<bool>("hasNull");
    QTest::addColumn<double>("null");
    QTest::addColumn<double>("expectedNa");
    QTest::newRow("default -999.25") << true << -999.25 << -999.25;
    QTest::newRow("other value") << true << -1.0 << -1.0;
    QTest::newRow("no null value") << false << 0.0 << -9999.0;
}

void TestDlisImportRunner::nullValue()
{
    // Frame numbers 1, 2 and 4: the decoder marks row 3 missing. A -999.25 sample stays as it is.
    QFETCH(bool, hasNull);
    QFETCH(double, null);
    QFETCH(double, expectedNa);
    LogicalFile lf;
    lf.channels = {{"GR", wd::FSINGL}};
    // The frame is built without an index channel, so its rows have no depth to lose. That is why
    // the gap at frame number 3 remains as a row here, while depthlessRows() expects such a gap to
    // be dropped.
    lf.frames = {{frame("MAIN", {"GR"}, false),
                  {{1, wd::fsingl(1)}, {2, wd::fsingl(-999.25f)}, {4, wd::fsingl(4)}}}};
    const auto file = open(dlisBytes({lf}));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    // The null value has to be set before the run, since the imported curves take their
    // missing-data value from it.
    runner.setNullValue(hasNull, null);
    file->wells().front().setUserWellName(QStringLiteral("W1"));
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    QVERIFY(macro);
    const PdmSharedCurveGroup g = group(QStringLiteral("W1"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    QCOMPARE(g->index()->name(), QStringLiteral("Indice"));
    PdmNumericCurve *gr = numericCurve(g, QStringLiteral("GR"));
    QVERIFY(gr);
    QCOMPARE(gr->naValue(), expectedNa);
    // Three records with the numbers 1, 2 and 4 give four rows; the one at position 2 is the frame
    // the file does not hold.
    QCOMPARE(gr->size(), 4);
    // This sample equals the usual null value but is data in the file. With a null value of -1 it
    // has to survive as an ordinary number.
    QCOMPARE(gr->value(1), -999.25);
    QCOMPARE(gr->value(2), expectedNa);
    QCOMPARE(gr->value(3), 4.0);
}

// Rows give the depths as stored and what is expected after the import. GR is 10, 20, 30 in file
// order throughout, so its expected order shows whether the rows were turned round.
void TestDlisImportRunner::indexOrder_data()
{
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<QString>("indexName");
    QTest::addColumn<QList<double>>("indexValues");
    QTest::addColumn<QList<double>>("grValues");
    QTest::addColumn<bool>("warned");
    QTest::newRow("increasing") << QList<double>{1, 2, 3} << "DEPT" << QList<double>{1, 2, 3}
                                << QList<double>{10, 20, 30} << false;
    // A decreasing index is stored increasing, and the curves are reversed with it: depth 1 was
    // the last row, so GR starts with 30.
    QTest::newRow("decreasing") << QList<double>{3, 2, 1} << "DEPT" << QList<double>{1, 2, 3}
                                << QList<double>{30, 20, 10} << false;
    // Repeated depths keep the depth index, as in the other importers.
    QTest::newRow("equal neighbours") << QList<double>{1, 1, 2} << "DEPT" << QList<double>{1, 1, 2}
                                      << QList<double>{10, 20, 30} << false;
    // Reversing 2, 1, 1 gives 1, 1, 2. The two equal depths swap places as well, which GR shows
    // with 30 before 20.
    QTest::newRow("equal neighbours, decreasing") << QList<double>{2, 1, 1} << "DEPT" << QList<double>{1, 1, 2}
                                                  << QList<double>{30, 20, 10} << false;
    // Neither direction fits 1, 3, 2, so the rows stay in file order under a sequential index and
    // the log warns. The index values are left empty because indexOrder() does not compare them
    // for a sequential index.
    QTest::newRow("neither increasing nor decreasing") << QList<double>{1, 3, 2} << "Indice" << QList<double>{}
                                                       << QList<double>{10, 20, 30} << true;
}

void TestDlisImportRunner::indexOrder()
{
    QFETCH(QList<double>, depths);
    QFETCH(QString, indexName);
    QFETCH(QList<double>, indexValues);
    QFETCH(QList<double>, grValues);
    QFETCH(bool, warned);
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL}};
    lf.frames = {{frame("MAIN", {"DEPT", "GR"}),
                  depthRows(std::vector<double>(depths.begin(), depths.end()), {10, 20, 30})}};
    const auto file = open(dlisBytes({lf}));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    const PdmSharedCurveGroup g = group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    QCOMPARE(g->index()->name(), indexName);
    // The type of the index decides what can be checked: values for a depth index, the number of
    // rows for a sequential one.
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(g->index().data())) {
        numeric->loadData();
        QList<double> values;
        for (int i = 0; i < numeric->size(); ++i)
            values << numeric->value(i);
        QCOMPARE(values, indexValues);
    } else {
        auto *sequential = qobject_cast<PdmSequentialIndex *>(g->index().data());
        QVERIFY(sequential);
        sequential->loadData();
        QVERIFY(sequential);
        QCOMPARE(sequential->size(), 3);
        // The index channel is then an ordinary curve.
        QVERIFY(g->curve(QStringLiteral("DEPT")));
    }
    PdmNumericCurve *gr = numericCurve(g, QStringLiteral("GR"));
    QList<double> values;
    for (int i = 0; i < gr->size(); ++i)
        values << gr->value(i);
    QCOMPARE(values, grValues);
    // Compared with the flag rather than just looked for, so the rows with ordered depths also
    // prove that no needless warning is given.
    QCOMPARE(lineTexts(runner.log()).contains(
                 QStringLiteral("2: - Índice não está ordenado. Um índice sequencial foi usado.")),
             warned);
}

// The test data travels in a QVariant, which needs the type registered; the macro must stand at
// global scope, outside the namespace and the class.
Q_DECLARE_METATYPE(DepthlessShape)

void TestDlisImportRunner::depthlessRows_data()
{
    QTest::addColumn<DepthlessShape>("shape");
    QTest::addColumn<bool>("missingFrame");
    QTest::addColumn<bool>("hasNull");
    QTest::addColumn<double>("null");
    // Each shape is tried four ways: a frame absent from the file with and without a null value
    // set, and an index value equal to the null, once for -999.25 and once for -9999.
    for (const DepthlessShape &shape : depthlessShapes()) {
        QTest::addRow("%s, frame missing", qPrintable(shape.name())) << shape << true << true << -999.25;
        QTest::addRow("%s, frame missing, no null value", qPrintable(shape.name())) << shape << true << false << 0.0;
        QTest::addRow("%s, index the null", qPrintable(shape.name())) << shape << false << true << -999.25;
        QTest::addRow("%s, index the null -9999", qPrintable(shape.name())) << shape << false << true << -9999.0;
    }
    // NaN in the null column is a marker for depthlessRows(): the NaN goes into the file as the
    // index value, while the runner keeps -999.25 as its null.
    QTest::addRow("index NaN") << DepthlessShape{true, DepthlessShape::First} << false << true << qQNaN();
}

// A frame the file does not hold is a gap, not a row; a frame whose index is the null has no
// depth: neither is imported, the log says so once, and the index stays numeric.
void TestDlisImportRunner::depthlessRows()
{
    QFETCH(DepthlessShape, shape);
    QFETCH(bool, missingFrame);
    QFETCH(bool, hasNull);
    QFETCH(double, null);
    // Chooses the index value handed to the fixture. For -9999 with a null set it is -9999;
    // without a null set it is -999.25; for the NaN row it is NaN itself.
    const auto file = open(depthlessDlis(shape, missingFrame, std::isnan(null) ? null : hasNull ? null : -999.25));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    // A NaN is not passed on as the user's null value, so that row checks that a NaN depth is
    // dropped without matching the null.
    runner.setNullValue(hasNull, std::isnan(null) ? -999.25 : null);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    const PdmSharedCurveGroup g = group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    auto *index = qobject_cast<PdmNumericIndex *>(g->index().data());
    // On failure the name of the actual index class is printed, which tells a fallback to a
    // sequential index from other causes.
    QVERIFY2(index, g->index()->metaObject()->className());
    QVERIFY(index->loadData());
    QVector<double> depths;
    for (int i = 0; i < index->size(); ++i)
        depths << index->value(i);
    // The shapes share one expected result, whichever row lost its depth and whatever the reason.
    QCOMPARE(depths, depthlessExpectedDepths());
    PdmNumericCurve *gr = numericCurve(g, QStringLiteral("GR"));
    QVERIFY(gr);
    QVector<double> values;
    for (int i = 0; i < gr->size(); ++i)
        values << gr->value(i);
    QCOMPARE(values, depthlessExpectedGr());
    // The last frame missing is no gap at all: nothing was left out.
    const bool leftOut = !missingFrame || shape.position != DepthlessShape::Last;
    const QStringList lines = lineTexts(runner.log());
    // The filtered list is compared whole, so a second message about the same frame would fail the
    // test just as a lacking one would.
    QCOMPARE(lines.filter(QStringLiteral("sem profundidade")),
             leftOut ? QStringList{"2: - 1 linha(s) sem profundidade em 1:0:'MAIN' não foram importadas."}
                     : QStringList());
}

// Registers the edge type for the data table, as was done for the shapes above.
Q_DECLARE_METATYPE(DepthlessEdge)

void TestDlisImportRunner::depthlessEdges_data()
{
    QTest::addColumn<DepthlessEdge>("edge");
    for (const DepthlessEdge &edge : depthlessEdgeCases(false))
        QTest::addRow("%s", qPrintable(edge.name)) << edge;
}

// Where no frame has a depth every frame comes in under a sequential index, the index channel a
// curve; a null that is plainly a depth of the index is a depth.
void TestDlisImportRunner::depthlessEdges()
{
    QFETCH(DepthlessEdge, edge);
    const auto file = open(depthlessDlisRows(edge.depths, edge.gr()));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    // The null value comes from the case itself, since some cases turn on whether that number can
    // be a real depth of this index.
    runner.setNullValue(true, edge.null);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    const PdmSharedCurveGroup g = group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    const QStringList lines = lineTexts(runner.log());
    QVector<double> depths;
    QVector<double> expectedDepths = edge.expectedDepths;
    // The two outcomes differ in where the depths end up: in the curve DEPT under a sequential
    // index, or in the numeric index itself.
    if (edge.sequential()) {
        QVERIFY2(qobject_cast<PdmSequentialIndex *>(g->index().data()), g->index()->metaObject()->className());
        // No row is dropped here, so the index is as long as the file's list of depths.
        QCOMPARE(g->index()->numValues(), int(edge.depths.size()));
        PdmNumericCurve *dept = numericCurve(g, QStringLiteral("DEPT"));
        QVERIFY(dept);
        depths = depthlessValues(*dept);
        // The depth curve must hold what the file holds, so the stored depths replace the expected
        // index values for the comparison below.
        expectedDepths = edge.depths;
        QCOMPARE(lines.filter(QStringLiteral("Nenhuma linha de 1:0:'MAIN' tem profundidade")).size(), 1);
        // The sequential index was chosen because no row has a depth. The message about an
        // unordered index would give the user the wrong reason.
        QVERIFY(lines.filter(QStringLiteral("não está ordenado")).isEmpty());
    } else {
        auto *index = qobject_cast<PdmNumericIndex *>(g->index().data());
        QVERIFY2(index, g->index()->metaObject()->className());
        QVERIFY(index->loadData());
        depths = depthlessValues(*index);
        // The message speaks of one row, and leftOut() gives how many such messages the case
        // expects, so a case that loses nothing also proves the log silent.
        QCOMPARE(lines.filter(QStringLiteral("1 linha(s) sem profundidade em 1:0:'MAIN' não foram importadas.")).size(),
                 edge.leftOut());
    }
    QCOMPARE(depths, expectedDepths);
    PdmNumericCurve *gr = numericCurve(g, QStringLiteral("GR"));
    QVERIFY(gr);
    QCOMPARE(depthlessValues(*gr), edge.expectedGr);
}

// Checks both sides of the limit of 64 elements: IMG with 8 x 8 = 64 is imported, BIG with 65 is
// not, and the rest of the frame comes in regardless.
void TestDlisImportRunner::arrays()
{
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}, {"IMG", wd::FSINGL, "", {8, 8}}, {"BIG", wd::FSINGL, "", {65}}};
    FrameData fd{frame("MAIN", {"DEPT", "IMG", "BIG"}), {}};
    for (uint32_t r = 0; r < 2; ++r) {
        Bytes values = wd::fdoubl(r);
        // One loop fills both channels: values 0 to 63 belong to IMG and 64 to 128 to BIG, in the
        // order of the frame's channel list.
        for (int k = 0; k < 64 + 65; ++k)
            values << wd::fsingl(float(k));
        fd.rows.push_back({r + 1, values});
    }
    lf.frames = {fd};
    const auto file = open(dlisBytes({lf}));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    const PdmSharedCurveGroup g = group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    auto *img = qobject_cast<PdmMultipleNumericCurve *>(g->curve(QStringLiteral("IMG")).data());
    QVERIFY(img);
    // The two dimensions of the file are flattened into one of 64. The dimension names count from
    // 1 while positions count from 0, so position 63 is "dim64".
    QCOMPARE(img->dimensions(), 64);
    QCOMPARE(img->dimName(0), QStringLiteral("dim1"));
    QCOMPARE(img->dimName(63), QStringLiteral("dim64"));
    QVERIFY(!g->curve(QStringLiteral("BIG")));
    QVERIFY(lineTexts(runner.log()).contains(
        QStringLiteral("2: - Curvas que possuem mais de 64 dimensões (BIG) não podem ser importadas.")));
    // The channel left out counts as a problem even though the import as a whole succeeded.
    QCOMPARE(runner.problemCount(), 1);
}

// Two channels of one name in a frame (copies 0 and 1 of BS): the second is imported as "BS_2"
// and the log says so, naming the file, the group and both names.
void TestDlisImportRunner::repeatedChannelNamesTold()
{
    Bytes channelSet = wd::channels({{"DEPT", wd::FDOUBL, "m"}, {"BS", wd::FSINGL, "in"}, {"GR", wd::FSINGL, "gAPI"}});
    // Adds a second BS object, copy 1, to the finished CHANNEL set. The values of a DLIS object
    // are matched to the set's template by position, so they have to keep the order of the
    // template that wd::channels() wrote.
    channelSet << wd::object(1, 1, "BS") << wd::oattr(wd::ascii("BS long")) << wd::oattr(wd::uShort(wd::FSINGL))
               << wd::oattr(wd::ident("in")) << wd::oattr(wd::uvari(1), 1) << wd::oattr(wd::uvari(1), 1);
    Bytes frameSet = cat({wd::set("FRAME"), wd::tattr("CHANNELS", wd::OBNAME), wd::tattr("INDEX-TYPE", wd::IDENT),
                          wd::tattr("SPACING", wd::FDOUBL)});
    // The frame refers to its channels by origin, copy and name, so both BS channels can be
    // listed, one before GR and one after it. The count of 4 has to match the references given.
    frameSet << wd::object(1, 0, "MAIN")
             << wd::oattr(cat({wd::obname(1, 0, "DEPT"), wd::obname(1, 0, "BS"), wd::obname(1, 0, "GR"),
                               wd::obname(1, 1, "BS")}),
                          4)
             << wd::oattr(wd::ident("BOREHOLE-DEPTH")) << wd::absatr();
    Bytes bytes;
    {
        // As the bytes are read after this block, the writer is destroyed first and has delivered
        // everything by then.
        wd::Writer w([&bytes](const uint8_t *p, size_t n) { bytes.insert(bytes.end(), p, p + n); });
        w.record(true, 0, wd::fileHeader());
        w.record(true, 1, wd::origin("RUN1", "WELL-A"));
        w.record(true, 3, channelSet);
        w.record(true, 4, frameSet);
        // The samples follow the channel list: depth, 8.5 for the first BS, the row number for GR
        // and 12.25 for the second BS. The two constants tell the copies apart after the import.
        for (uint32_t r = 0; r < 3; ++r)
            w.record(false, 0,
                     wd::fdata("MAIN", r + 1,
                               cat({wd::fdoubl(1000 + 0.5 * r), wd::fsingl(8.5f), wd::fsingl(float(r)), wd::fsingl(12.25f)})));
    }
    // The file name has a letter outside ASCII because the log message quotes it.
    const auto file = open(bytes, DlisLibrary::real(), QString::fromUtf8("poço.dlis"));
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    const PdmSharedCurveGroup g = group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(g);
    QStringList names = g->curveNames();
    // Sorted so that the check does not depend on the order of the curves. DEPT is absent because
    // it became the index.
    names.sort();
    QCOMPARE(names, (QStringList{"BS", "BS_2", "GR"}));
    // Reading 12.25 shows that "BS_2" carries the samples of the second channel and not a repeat
    // of the first.
    QCOMPARE(numericCurve(g, QStringLiteral("BS_2"))->value(2), 12.25);
    QVERIFY2(lineTexts(runner.log()).contains(QString::fromUtf8("2: - Arquivo \"poço.dlis\", grupo \"1:0:'MAIN'\": a curva "
                                                                "repetida \"BS\" foi importada como \"BS_2\".")),
             qPrintable(lineTexts(runner.log()).join(QLatin1Char('\n'))));
}

void TestDlisImportRunner::sameFrameName_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::newRow("plain") << QString("MAIN");
    // The blanks that pad an identifier are not part of the group's name.
    QTest::newRow("padded") << QString("  MAIN   ");
}

// Both logical files name the same well, so their equally named frames meet in one place. The
// first keeps its name and the second gets "_2" after the closing quote; the number belongs to the
// group's name, not to the frame's identifier.
void TestDlisImportRunner::sameFrameName()
{
    QFETCH(QString, identifier);
    LogicalFile a;
    a.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    a.frames = {{frame(identifier.toStdString(), {"DEPT", "GR"}), depthRows({1, 2}, {1, 2})}};
    LogicalFile b = a;
    b.fileId = "RUN2";
    const auto file = open(dlisBytes({a, b}));
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get()));
    QVERIFY(group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'")));
    QVERIFY(group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'MAIN'_2")));
}

void TestDlisImportRunner::logLayout()
{
    LogicalFile lf;
    lf.fileId = "F";
    lf.well = "W";
    lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    lf.frames = {{frame("A", {"DEPT", "GR"}), depthRows({1, 2}, {1, 2})},
                 {frame("B", {"DEPT", "GR"}), depthRows({1, 2}, {1, 2})}};
    const auto file = open(dlisBytes({lf}));
    // Frame B is left out by hand. It still gets its heading in the log, followed by a line of
    // information, and does not count as a problem.
    file->changeFrameDiscardValue(0, 0, 1);
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    QStringList states;
    runner.setStatusSink([&states](const QString &text) { states << text; });
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    QCOMPARE(lineTexts(runner.log()),
             QStringList({"0:Início da importação do arquivo x.dlis", "0:\n  Poço W", "0:\n    File F",
                          "0:\n      Frame 1:0:'A'", "0:\n      Frame 1:0:'B'", "1: - Descartado.",
                          "0:\n\n\n"}));
    QCOMPARE(runner.problemCount(), 0);
    // One status text is expected, for frame A: a discarded frame announces nothing. It is still
    // part of the total, hence "1/2".
    QCOMPARE(states, QStringList({"\n   Importando... Situação atual:\n   1/1 - Arquivo\n   1/1 - Poço\n"
                                  "   1/1 - File\n   1/2 - Frame"}));
}

// Lithology codes the chosen mapping does not know are named in the file's log, under the file.
void TestDlisImportRunner::unknownLithologyInLog()
{
    QStringList boxes;
    // The sink is shared by the whole process. It catches message boxes so that the test can show
    // that none was raised.
    ImportUtils::setWarningSink([&boxes](const QString &title, const QString &text) { boxes << title + '|' + text; });
    LogicalFile lf;
    lf.fileId = "F";
    lf.well = "W";
    lf.channels = {{"DEPT", wd::FDOUBL}, {"LITH", wd::FSINGL}};
    lf.frames = {{frame("A", {"DEPT", "LITH"}), depthRows({1, 2, 3, 4}, {1, 2, 3, 2})}};
    const auto file = open(dlisBytes({lf}));
    LithologyManager lithology(m_dm.get());
    // The mapping knows code 1 alone. LITH holds 1, 2, 3, 2, so the log has to name 2 and 3, each
    // once although 2 occurs twice.
    lithology.setMapping(QStringLiteral("map"), {{QStringLiteral("1"), 10}});
    DlisImportRunner runner(m_dm.get(), m_project, &lithology);
    ImportOptions options;
    options.lithologyMapping = QStringLiteral("map");
    // Calls the runner directly because the helper run() passes default options, which name no
    // lithology mapping.
    std::unique_ptr<PdmuUndoCommand> macro(runner.run({file.get()}, options));
    // Removed before the first check: a failed check returns from the function, and the sink would
    // then refer to a list that no longer exists.
    ImportUtils::setWarningSink(ImportUtils::WarningSink());
    QVERIFY(macro);
    const QStringList lines = lineTexts(runner.log());
    const QString expected = QString::fromUtf8("2: - O mapeamento 'map' não conhece os valores da curva 'LITH' abaixo, "
                                               "importados como a litologia padrão:\n2\n3");
    QVERIFY2(lines.contains(expected), qPrintable(lines.join('\n')));
    QVERIFY(lines.indexOf(expected) > lines.indexOf(QStringLiteral("0:Início da importação do arquivo x.dlis")));
    QCOMPARE(runner.problemCount(), 1);
    // Told once, in the log the wizard shows.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

// Two kinds of failure are treated differently. An ordinary read error is logged and the next
// frame is tried, while exhausted memory ends the import at once.
void TestDlisImportRunner::frameFailures()
{
    {
        DlisLibrary fake = DlisLibrary::real();
        fake.loadFrameData = failedLoad;
        LogicalFile lf;
        lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
        // The frames need no rows, since the replaced load function fails before any sample is
        // looked at.
        lf.frames = {{frame("A", {"DEPT", "GR"}), {}}, {frame("B", {"DEPT", "GR"}), {}}};
        const auto file = open(dlisBytes({lf}), fake);
        DlisImportRunner runner(m_dm.get(), m_project, nullptr);
        std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
        // Both frames fail and are reported; no frame gave a group, so no well is made.
        QCOMPARE(lineTexts(runner.log()).count(QStringLiteral("3: - Falha ao carregar dados de curvas.")), 2);
        QCOMPARE(runner.problemCount(), 2);
        QVERIFY(!runner.outOfMemory());
        QVERIFY(!macro);
        QVERIFY(m_project->wells().isEmpty());
    }
    {
        DlisLibrary fake = DlisLibrary::real();
        fake.loadFrameData = noMemory;
        LogicalFile lf;
        lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
        lf.frames = {{frame("A", {"DEPT", "GR"}), {}}, {frame("B", {"DEPT", "GR"}), {}}};
        const auto file = open(dlisBytes({lf}), fake, QStringLiteral("y.dlis"));
        DlisImportRunner runner(m_dm.get(), m_project, nullptr);
        std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
        QVERIFY(runner.outOfMemory());
        const QStringList lines = lineTexts(runner.log());
        QVERIFY(lines.contains(QStringLiteral("3:\n\nImportação interrompida. Não há mais memória disponível.")));
        // The heading of frame B is absent, which shows that the runner stopped after A and did
        // not go on to fail again.
        QVERIFY(!lines.contains(QStringLiteral("0:\n      Frame 1:0:'B'")));
    }
}

void TestDlisImportRunner::unreadableFramesMakeNothing_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("readableFile");
    QTest::addColumn<QString>("group"); // empty: no well is made
    QTest::newRow("every frame unreadable") << true << false << QString();
    QTest::newRow("a later logical file readable") << true << true << QStringLiteral("1:0:'C'");
    // A dash stands for a well without any group, because an empty text already means that no well
    // is made.
    QTest::newRow("no frame at all: the well alone") << false << false << QString("-");
}

// Frame-data records numbered 0 are refused one by one: such frames give no samples. Alone they
// make nothing at all; with a readable frame after them the well comes in once, with that
// frame's group only. A well with no frame to read still comes in alone.
void TestDlisImportRunner::unreadableFramesMakeNothing()
{
    QFETCH(bool, unreadable);
    QFETCH(bool, readableFile);
    QFETCH(QString, group);
    LogicalFile bad;
    bad.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    const std::vector<Row> zeroNumbered = {{0, cat({wd::fdoubl(1), wd::fsingl(5)})},
                                           {0, cat({wd::fdoubl(2), wd::fsingl(6)})}};
    // Otherwise the logical file keeps its channels but has no frame, the case in which the well
    // alone is imported.
    if (unreadable)
        bad.frames = {{frame("A", {"DEPT", "GR"}), zeroNumbered}, {frame("B", {"DEPT", "GR"}), zeroNumbered}};
    std::vector<LogicalFile> files = {bad};
    if (readableFile) {
        LogicalFile good;
        good.fileId = "RUN2";
        good.channels = bad.channels;
        good.frames = {{frame("C", {"DEPT", "GR"}), depthRows({1, 2}, {5, 6})}};
        files.push_back(good);
    }
    const auto file = open(dlisBytes(files));
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    // The undo stack is shared by the process, so its length is compared with the length before
    // the run and not with zero.
    const int before = undo->undoStack()->count();
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    PdmuUndoCommand *macro = run(file.get(), &runner);
    const QStringList lines = lineTexts(runner.log());
    QCOMPARE(lines.count(QStringLiteral("3: - Falha ao carregar dados de curvas.")), unreadable ? 2 : 0);
    if (group.isEmpty()) {
        QVERIFY2(!macro, qPrintable(lines.join('|')));
        QVERIFY(m_project->wells().isEmpty());
        // Nothing was made, so there must be nothing to undo either.
        QCOMPARE(undo->undoStack()->count(), before);
        return;
    }
    QVERIFY(macro);
    // The undo manager takes over the command here, which is why it is held as a plain pointer
    // until now. The single well found afterwards shows that pushing does not carry out the import
    // a second time.
    undo->pushCommand(macro);
    QCOMPARE(m_project->wells().size(), 1);
    if (group != QLatin1String("-"))
        QVERIFY(this->group(QStringLiteral("WELL-A"), group));
    QVERIFY(!this->group(QStringLiteral("WELL-A"), QStringLiteral("1:0:'A'")));
    // Undoing the one command removes the well together with its groups, so no separate clean-up
    // of a partly readable file is needed.
    undo->undoStack()->undo();
    QVERIFY(m_project->wells().isEmpty());
}

// The column "first" holds the error met while reading the samples, "second" the one met while
// reading the structure. The second is given as a beginning, since the text after its code is not
// compared in full.
void TestDlisImportRunner::readErrorsTold_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Portuguese") << false
                                << "2: - A leitura do arquivo encontrou 1 erro(s); o primeiro: Erro 706h: Valor nao encontrado."
                                << "2: - A leitura do arquivo encontrou 1 erro(s); o primeiro: Erro 1404h";
    // The reader's first error in the interface's language too.
    QTest::newRow("English") << true << "2: - Reading the file met 1 error(s); the first: Error 706h: Value not found."
                             << "2: - Reading the file met 1 error(s); the first: Error 1404h";
}

void TestDlisImportRunner::readErrorsTold()
{
    QFETCH(bool, english);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Created before the file is opened and kept to the end of the test, so that messages composed
    // during reading and during the import are both in English. For Portuguese the pointer stays
    // null.
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    // A frame-data record cut short and a CHANNEL without its representation code: the frame's
    // other rows come in, and the result log tells both problems, each counted once.
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    std::vector<Row> rows = depthRows({1, 2}, {5, 6});
    // The third row has its depth but no bytes for GR, so it ends in the middle of the frame.
    rows.push_back({3, wd::fdoubl(3)});
    lf.frames = {{frame("A", {"DEPT", "GR"}), rows}};
    lf.statics = {cat({wd::set("CHANNEL"), wd::tattr("REPRESENTATION-CODE", wd::USHORT), wd::object(1, 0, "BAD"),
                       wd::absatr()})};
    const auto file = open(dlisBytes({lf}));
    // Just the incomplete CHANNEL object is known at this point; the short record is met later,
    // when the runner loads the samples.
    QCOMPARE(file->structureErrors(), 1);
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    QVERIFY(macro);
    const QStringList lines = lineTexts(runner.log());
    QVERIFY2(lines.contains(first), qPrintable(lines.join('|')));
    // Structure errors come directly under the heading of the file, so their line is expected at
    // position 1, ahead of anything about wells or frames.
    QVERIFY2(lines.at(1).startsWith(second), qPrintable(lines.join('|')));
    // A Portuguese word inside the English line would show that part of the message had not been
    // translated.
    if (english)
        QVERIFY2(!lines.at(1).contains(QStringLiteral("objeto")), qPrintable(lines.join('|')));
}

void TestDlisImportRunner::otherVendorsSetsTold()
{
    // A set of a type another vendor defines: the file imports whole, and the log tells the
    // set type as information, not as a read error.
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    lf.frames = {{frame("A", {"DEPT", "GR"}), depthRows({1, 2}, {5, 6})}};
    // Builds a set with a type name the reader does not know but with a regular template and
    // object, so that the type is the one unusual thing about it.
    lf.statics = {cat({wd::set("440-CHANNEL"), wd::tattr("A"), wd::object(1, 0, "X")})};
    const auto file = open(dlisBytes({lf}));
    QCOMPARE(file->structureErrors(), 0);
    DlisImportRunner runner(m_dm.get(), m_project, nullptr);
    std::unique_ptr<PdmuUndoCommand> macro(run(file.get(), &runner));
    QVERIFY(macro);
    const QStringList lines = lineTexts(runner.log());
    QVERIFY2(lines.contains(QStringLiteral("1: - Conjuntos de tipo não reconhecido ignorados: 440-CHANNEL.")),
             qPrintable(lines.join('|')));
    // Warnings and failures start with 2 and 3, and neither may appear: an ignored set must not
    // make a complete import look damaged.
    for (const QString &line : lines)
        QVERIFY2(!line.startsWith(QLatin1String("2:")) && !line.startsWith(QLatin1String("3:")), qPrintable(line));
}

void TestDlisImportRunner::nothingToImport()
{
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    {
        // An unreadable file: logged, nothing made.
        const auto file = open(Bytes(300, 'z'));
        QCOMPARE(file->state(), 2);
        DlisImportRunner runner(m_dm.get(), m_project, nullptr);
        // A null command tells the caller that there is nothing to push. The log is filled all the
        // same, with the heading of the file at position 0 and the failure after it.
        QVERIFY(!run(file.get(), &runner));
        QCOMPARE(lineTexts(runner.log()).at(1), QStringLiteral("3: - Falha ao carregar arquivo."));
    }
    {
        // Every well left out: info lines only, no command.
        const auto file = open(wd::sampleFile(3));
        file->changeWellDiscardValue(0);
        DlisImportRunner runner(m_dm.get(), m_project, nullptr);
        QVERIFY(!run(file.get(), &runner));
        // Leaving everything out is the user's choice, so it is not counted as a problem.
        QCOMPARE(runner.problemCount(), 0);
    }
    // Neither attempt may leave an entry, or the user would find an undo step that changes
    // nothing.
    QCOMPARE(undo->undoStack()->count(), before);
    QVERIFY(m_project->wells().isEmpty());
}

// Compares snapshots of the whole model before the import, after it, after undo and after redo.
// The file mixes an index, plain curves, an array curve and attributes, so each kind of object
// takes part in the comparison.
void TestDlisImportRunner::undoRedo()
{
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL, "gAPI"}, {"IMG", wd::FSINGL, "", {3}}};
    FrameData fd{frame("MAIN", {"DEPT", "GR", "IMG"}), {}};
    // The depths run 10, 9, 8, 7, so the import has to reverse the rows; redo must restore the
    // reversed data and not the file's order.
    for (uint32_t r = 0; r < 4; ++r)
        fd.rows.push_back({r + 1, cat({wd::fdoubl(10 - r), wd::fsingl(float(r)), wd::fsingl(1),
                                           wd::fsingl(2), wd::fsingl(3)})});
    lf.frames = {fd};
    lf.statics = {parameters({{"COMP", 0, wd::ASCII, wd::ascii("ACME")},
                              {"BS", 0, wd::FDOUBL, wd::fdoubl(8.5), 1, "in"}})};
    const auto file = open(dlisBytes({lf}));
    // Taken after the file is opened but before the run, so that a trace left by the import alone
    // would show up as a difference after undo.
    const QStringList empty = pdmuSnapshot(m_dm.get(), m_project, false);
    PdmuUndoManager *undo = PdmuUndoManager::instance();
    const int before = undo->undoStack()->count();
    undo->pushCommand(run(file.get()));
    // The well, its group, the curves and the attributes arrive as a single entry, so one undo
    // takes back the whole import.
    QCOMPARE(undo->undoStack()->count(), before + 1);
    QCOMPARE(m_project->wells().size(), 1);
    const QStringList imported = pdmuSnapshot(m_dm.get(), m_project, false);
    undo->undoStack()->undo();
    QCOMPARE(m_project->wells().size(), 0);
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), empty);
    undo->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), imported);
}

QTEST_MAIN(TestDlisImportRunner)
#include "tst_dlisImportRunner.moc"
