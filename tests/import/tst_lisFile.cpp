// The LIS importable file: groups per logical file, reversed depths, tape images, filters,
// constants, files without depths, errors told to the user, and the DLIS library's texts.
#include "importReaderMessages.h"
#include "importUtils.h"
#include "lisFile.h"

#include "depthlessRowsFixture.h"
#include "wellLogFixtures.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>

namespace wl = wlfix::lis;
using wlfix::Bytes;
using wlfix::cat;
using wlfix::operator<<;

// Builds small LIS files in memory, writes them to a temporary folder and checks what LisFile
// makes of them: the groups, the index, the curves, the state and the Portuguese messages. The
// data-driven tests run once for each row of their _data function. Most tests pass no semantic
// manager; those that need semantics or attributes use the data manager that initTestCase sets up,
// so it has to run first. The last tests leave LIS files aside and check the DLIS error texts,
// plain and translated.
class TstLisFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groups();
    void reversedDepths();
    void unorderedDepths_data();
    void unorderedDepths();
    void depthlessRows_data();
    void depthlessRows();
    void depthlessEdges_data();
    void depthlessEdges();
    void absentRecordDepth_data();
    void absentRecordDepth();
    void sameNameAndOrder();
    void repeatedNamesAgainstTheFile();
    void tapeImage_data();
    void tapeImage();
    void filter_data();
    void filter();
    void withoutDepths();
    void constantsAndErrors();
    void unreadable();
    void noWorkFilesInTheWorkingFolder();
    void dlisTexts_data();
    void dlisTexts();
    void dlisTextsTranslated();

private:
    QString write(const Bytes &bytes, const QString &name = QStringLiteral("f.lis"));

    // Holds the files made by write() and deletes them with the test object, so tests need not
    // remove their input files.
    QTemporaryDir m_dir;
    std::unique_ptr<PdmDataManager> m_dm;
};

// Puts the bytes in the temporary folder and returns the full path for LisFile. Calls without a
// name all use the path f.lis, so a test that needs a second file beside the first passes a name
// of its own, as reversedDepths does with one.lis.
QString TstLisFile::write(const Bytes &bytes, const QString &name)
{
    const QString path = m_dir.filePath(name);
    wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes);
    return path;
}

void TstLisFile::initTestCase()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    // Created only once PdmInit has succeeded, because QVERIFY2 leaves the function on failure and
    // Qt Test then skips the tests. The default database loaded next lets groups() find the depth
    // semantic by its tag.
    m_dm.reset(new PdmDataManager());
    QVERIFY2(m_dm->semanticManager()->loadDefaultDatabase(false, &message), qPrintable(message));
}

void TstLisFile::groups()
{
    // A path with non-ASCII letters reaches the decoder as the file system's bytes.
    LisFile file(write(wl::sampleFile("MAIN", 5), QStringLiteral("poço ção.lis")), false,
                 m_dm->semanticManager());
    QVERIFY2(file.isValid(), qPrintable(file.fullMessage()));
    QCOMPARE(file.state(), 0);
    QCOMPARE(file.groupNames(), QStringList{"MAIN"});
    const LisCurve index = file.indexCurve("MAIN");
    QCOMPARE(index.getName(), QString("Índice"));
    QCOMPARE(index.getUnit(), QString("M"));
    QCOMPARE(index.values(), (std::vector<double>{1000, 1000.5, 1001, 1001.5, 1002}));
    QVERIFY(index.semantic());
    QCOMPARE(index.semantic(), m_dm->semanticManager()->semanticByTag(depthTag()));
    // The depth is the index and is not counted among the curves, so GR is the single curve, at
    // position 0.
    QCOMPARE(file.getCurvesCount("MAIN"), 1);
    QCOMPARE(file.getCurveName("MAIN", 0), QString("GR"));
    QCOMPARE(file.getCurveUnit("MAIN", 0), QString("GAPI"));
    QCOMPARE(file.getCurveType("MAIN", 0), 1);
    QCOMPARE(file.groupCurves("MAIN").at(0).values(), (std::vector<double>{1, 2, 3, 4, 5}));
    // Unknown groups and positions give the neutral answers.
    QCOMPARE(file.getCurvesCount("NONE"), 0);
    QVERIFY(file.getDiscardCurve("NONE", 0));
    // MAIN has one curve, so position 1 is just past the end. An unknown position counts as
    // discarded, and a caller that skips discarded curves passes over it.
    QVERIFY(file.getDiscardCurve("MAIN", 1));
    QVERIFY(!file.setDiscardCurve("MAIN", -1, true));
    QVERIFY(file.getCurveName("MAIN", 7).isEmpty());
    QVERIFY(!file.getCurveSemantic("NONE", 0));
    QVERIFY(file.isGroupDiscarded("NONE"));
    // Edits through the importable-file slots, seen by copies (they share the groups).
    LisFile copy = file;
    // The copy is made before these edits, so seeing GR2, API and the discard flag through it
    // shows shared state and not values copied late.
    file.setCurveName("GR2", "MAIN", 0);
    file.setCurveUnit("API", "MAIN", 0);
    QVERIFY(file.setDiscardCurve("MAIN", 0, true));
    QCOMPARE(copy.getCurveName("MAIN", 0), QString("GR2"));
    QCOMPARE(copy.getCurveUnit("MAIN", 0), QString("API"));
    QVERIFY(copy.getDiscardCurve("MAIN", 0));
    file.setCurveSemantic(PdmSharedSemantic(), "MAIN", 0);
    QVERIFY(!file.getCurveSemantic("MAIN", 0));
}

void TstLisFile::reversedDepths()
{
    // 1000, 999.5, ... 998 with GR 1..5: stored last frame first, so the index ascends.
    LisFile file(write(wl::sampleFile("DOWN", 5, true)), false, m_dm->semanticManager());
    QVERIFY(file.isValid());
    QCOMPARE(file.indexCurve("DOWN").values(), (std::vector<double>{998, 998.5, 999, 999.5, 1000}));
    QCOMPARE(file.groupCurves("DOWN").at(0).values(), (std::vector<double>{5, 4, 3, 2, 1}));
    // A single frame has no direction to be read from its depths. Even when written with the
    // reversed flag, 1000 with GR 1 must come back unchanged.
    LisFile one(write(wl::sampleFile("ONE", 1, true), "one.lis"), false, m_dm->semanticManager());
    QCOMPARE(one.indexCurve("ONE").values(), std::vector<double>{1000});
    QCOMPARE(one.groupCurves("ONE").at(0).values(), std::vector<double>{1});
}

void TstLisFile::unorderedDepths_data()
{
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<bool>("sequential");
    // Falls from 1000.5 to 1000.25 after rising, so the depths have no single direction and cannot
    // serve as the index.
    QTest::newRow("zig-zag") << QVector<double>{1000, 1000.5, 1000.25, 1001} << true;
    // The repeated 1000.5 is no step backwards: depths that rise or stay level are still a usable
    // index.
    QTest::newRow("rising, one repeated") << QVector<double>{1000, 1000.5, 1000.5, 1001} << false;
}

void TstLisFile::unorderedDepths()
{
    // Depths that neither rise nor fall (or hold the absent value) give a sequential index; the
    // depths stay as a curve, and the user is told.
    QFETCH(QVector<double>, depths);
    QFETCH(bool, sequential);
    Bytes frames;
    // Each frame is a depth followed by GR, and GR is the frame's number counted from 1. In the
    // zig-zag row the third frame is 1000.25 with GR 3, so a frame lost or moved would show in the
    // GR values.
    for (int i = 0; i < depths.size(); ++i)
        frames << wl::code68(depths.at(i)) << wl::code68(i + 1);
    Bytes bytes = wl::lr(128, wl::fileHeader("ZIG"));
    bytes << wl::lr(64, wl::dfs({{4, 66, Bytes{255}}}, {{"DEPT", "M", 68, 4, 1}, {"GR", "GAPI", 68, 4, 1}}))
          << wl::lr(0, frames) << wl::lr(129, wl::fileHeader("ZIG"));
    LisFile file(write(bytes), false, nullptr);
    QVERIFY(file.isValid());
    QCOMPARE(file.hasSequentialIndex("ZIG"), sequential);
    const std::vector<double> given(depths.begin(), depths.end());
    if (!sequential) {
        // With usable depths DEPT is the index itself, so GR is the one curve left and there is
        // nothing to warn about: state 0.
        QCOMPARE(file.indexCurve("ZIG").values(), given);
        QCOMPARE(file.getCurvesCount("ZIG"), 1);
        QCOMPARE(file.state(), 0);
        return;
    }
    QCOMPARE(file.indexCurve("ZIG").values(), (std::vector<double>{1, 2, 3, 4}));
    // DEPT is now an ordinary curve at position 0, which moves GR to position 1 and brings the
    // count from 1 to 2. It keeps its own name, unit and file order, so no depth is lost by
    // numbering the frames.
    QCOMPARE(file.getCurvesCount("ZIG"), 2);
    QCOMPARE(file.groupCurves("ZIG").at(0).getName(), QString("DEPT"));
    QCOMPARE(file.groupCurves("ZIG").at(0).getUnit(), QString("M"));
    QCOMPARE(file.groupCurves("ZIG").at(0).values(), given);
    QCOMPARE(file.groupCurves("ZIG").at(1).values(), (std::vector<double>{1, 2, 3, 4}));
    QCOMPARE(file.state(), 1);
    QVERIFY2(file.message().contains(QString::fromUtf8("Um índice sequencial foi usado")), qPrintable(file.message()));
}

// Test columns carry their values by meta-type, so the type has to be declared at file scope
// before addColumn uses it.
Q_DECLARE_METATYPE(DepthlessShape)

void TstLisFile::depthlessRows_data()
{
    QTest::addColumn<DepthlessShape>("shape");
    QTest::addColumn<double>("written"); // the depth-less frame's depth
    // Every shape is written with -999.25 as the missing depth; the extra row below the loop tries
    // another mark on one shape.
    for (const DepthlessShape &shape : depthlessShapes())
        QTest::addRow("%s", qPrintable(shape.name())) << shape << -999.25;
    // The decoder's own mark of a value it could not give.
    QTest::addRow("depth -99999") << DepthlessShape{false, DepthlessShape::Middle} << -99999.0;
}

// A frame whose depth is the absent value has no depth: it is left out and the file's message
// says so once; the other depths make the index, never a sequential one.
void TstLisFile::depthlessRows()
{
    QFETCH(DepthlessShape, shape);
    QFETCH(double, written);
    LisFile file(write(depthlessLis(shape, "MAIN", written)), false, nullptr);
    QVERIFY2(file.isValid(), qPrintable(file.fullMessage()));
    QVERIFY(!file.hasSequentialIndex("MAIN"));
    const std::vector<double> index = file.indexCurve("MAIN").values();
    // The expected depths and GR do not depend on the row: wherever the frame without depth
    // stands, and whichever mark it carries, the same frames must remain.
    QCOMPARE(QVector<double>(index.begin(), index.end()), depthlessExpectedDepths());
    QCOMPARE(file.getCurvesCount("MAIN"), 1);
    const std::vector<double> gr = file.groupCurves("MAIN").at(0).values();
    QCOMPARE(QVector<double>(gr.begin(), gr.end()), depthlessExpectedGr());
    QCOMPARE(file.state(), 1);
    // Counting the short phrase catches a second notice even if it gave another row count or
    // group; the full text is checked next.
    QCOMPARE(file.message().count(QStringLiteral("sem profundidade")), 1);
    QVERIFY2(file.message().contains(QStringLiteral("1 linha(s) sem profundidade em MAIN não foram importadas.")),
             qPrintable(file.message()));
}

Q_DECLARE_METATYPE(DepthlessEdge)

void TstLisFile::depthlessEdges_data()
{
    QTest::addColumn<DepthlessEdge>("edge");
    for (const DepthlessEdge &edge : depthlessEdgeCases(false))
        QTest::addRow("%s", qPrintable(edge.name)) << edge;
}

// The null is the DFS's absent value: where no frame has a depth every frame is kept, numbered;
// an absent value that is plainly a depth of the index is a depth.
void TstLisFile::depthlessEdges()
{
    QFETCH(DepthlessEdge, edge);
    // The edge supplies everything the file is built from: depths, GR, direction and the null. The
    // same numbers can therefore be a missing depth in one row and a real depth in another.
    LisFile file(write(depthlessLisRows(edge.depths, edge.gr(), edge.upward(), "MAIN", edge.null)), false, nullptr);
    QVERIFY2(file.isValid(), qPrintable(file.fullMessage()));
    QCOMPARE(file.hasSequentialIndex("MAIN"), edge.sequential());
    const std::vector<double> index = file.indexCurve("MAIN").values();
    const QList<LisCurve> curves = file.groupCurves("MAIN");
    if (edge.sequential()) {
        // As many index values as depths written means that no frame was dropped, although none
        // has a depth.
        QCOMPARE(index.size(), size_t(edge.depths.size()));
        QCOMPARE(curves.size(), 2); // the depths kept as a curve, and GR
        const std::vector<double> gr = curves.at(1).values();
        QCOMPARE(QVector<double>(gr.begin(), gr.end()), edge.expectedGr);
        QVERIFY2(file.message().contains(QStringLiteral("Nenhuma linha de MAIN tem profundidade")),
                 qPrintable(file.message()));
    } else {
        QCOMPARE(QVector<double>(index.begin(), index.end()), edge.expectedDepths);
        QCOMPARE(curves.size(), 1);
        const std::vector<double> gr = curves.at(0).values();
        QCOMPARE(QVector<double>(gr.begin(), gr.end()), edge.expectedGr);
        // The text speaks of one row left out, so it must be found once where the edge drops a
        // frame and not at all where every frame is kept. Checking the zero case matters too: a
        // warning about a real depth would be wrong.
        QCOMPARE(file.message().count(QStringLiteral("1 linha(s) sem profundidade em MAIN não foram importadas.")),
                 edge.leftOut());
    }
}

void TstLisFile::absentRecordDepth_data()
{
    QTest::addColumn<QVector<double>>("recordDepths");
    QTest::addColumn<double>("absent"); // the DFS's absent value; NaN: none given
    QTest::addColumn<QVector<double>>("depths"); // empty: every frame numbered
    QTest::addColumn<QVector<double>>("gr");
    // The records hold two frames each, with GR 10 to 60 over the three records. The middle one
    // has no depth, so GR 30 and 40 go and the third record resumes at 1002. The DFS declares no
    // absent value here, yet -999.25 still counts as one.
    QTest::newRow("middle record absent") << QVector<double>{1000, -999.25, 1002} << std::nan("")
                                          << QVector<double>{1000, 1000.5, 1002, 1002.5}
                                          << QVector<double>{10, 20, 50, 60};
    // Here the DFS itself names -9999 as absent. The first record's GR 10 and 20 are dropped, and
    // the index starts at 1001, the first depth that was really given.
    QTest::newRow("first record absent, declared -9999") << QVector<double>{-9999, 1001, 1002} << -9999.0
                                                         << QVector<double>{1001, 1001.5, 1002, 1002.5}
                                                         << QVector<double>{30, 40, 50, 60};
    QTest::newRow("every record absent") << QVector<double>{-999.25, -999.25} << std::nan("") << QVector<double>{}
                                         << QVector<double>{10, 20, 30, 40};
}

// With the depth in each data record's header, a record whose depth is absent has frames
// without depth: they are left out, never given depths stepped from the absent value.
void TstLisFile::absentRecordDepth()
{
    QFETCH(QVector<double>, recordDepths);
    QFETCH(double, absent);
    QFETCH(QVector<double>, depths);
    QFETCH(QVector<double>, gr);
    // The 2 is the number of frames per record. Only the first frame of a record takes the
    // header's depth as it is; the second lies 0.5 further, as 1000 and 1000.5, which is why an
    // absent header depth costs both frames.
    LisFile file(write(wl::recordDepthFile(std::vector<double>(recordDepths.begin(), recordDepths.end()), 2, absent)),
                 false, nullptr);
    QVERIFY2(file.isValid(), qPrintable(file.fullMessage()));
    const std::vector<double> index = file.indexCurve("MAIN").values();
    const QList<LisCurve> curves = file.groupCurves("MAIN");
    // Checked ahead of the two cases because both end in a warning, whether frames were left out
    // or numbered.
    QCOMPARE(file.state(), 1);
    if (depths.isEmpty()) {
        // No frame has a depth: every frame is kept under a sequential index, none made up.
        QVERIFY(file.hasSequentialIndex("MAIN"));
        // Two records of two frames make four rows, numbered from 1.
        QCOMPARE(index, (std::vector<double>{1, 2, 3, 4}));
        QCOMPARE(curves.size(), 2);
        QCOMPARE(curves.at(1).values(), std::vector<double>(gr.begin(), gr.end()));
        // The depths kept as a curve are all missing (the mark -99999 of LIS curves).
        QCOMPARE(curves.at(0).values(), std::vector<double>(4, -99999));
        QVERIFY2(file.message().contains(QStringLiteral("Nenhuma linha de MAIN tem profundidade")),
                 qPrintable(file.message()));
        return;
    }
    QVERIFY2(!file.hasSequentialIndex("MAIN"), qPrintable(file.message()));
    QCOMPARE(QVector<double>(index.begin(), index.end()), depths);
    QCOMPARE(curves.size(), 1);
    const std::vector<double> values = curves.at(0).values();
    QCOMPARE(QVector<double>(values.begin(), values.end()), gr);
    // The count is of frames, not records: one record without a depth leaves out 2 rows.
    QVERIFY2(file.message().contains(QStringLiteral("2 linha(s) sem profundidade em MAIN não foram importadas.")),
             qPrintable(file.message()));
}

void TstLisFile::sameNameAndOrder()
{
    // Each logical file has its own number of frames, 2, 3 and 4, so the sizes checked below tell
    // which MAIN kept its name. They are written as ZED, MAIN, MAIN, ALFA, while the group names
    // are expected in alphabetical order.
    Bytes bytes = wl::sampleFile("ZED", 2);
    bytes << wl::sampleFile("MAIN", 3) << wl::sampleFile("MAIN", 4) << wl::lr(128, wl::fileHeader("ALFA"))
          << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"GR", "", 68, 4, 1}}));
    LisFile file(write(bytes), false, nullptr);
    QVERIFY(file.isValid());
    // Two logical files of one name: both kept, the later under a free name, and told.
    QCOMPARE(file.groupNames(), (QStringList{"ALFA", "MAIN", "MAIN02", "ZED"}));
    QCOMPARE(file.indexCurve("MAIN").values().size(), size_t(3));
    QCOMPARE(file.indexCurve("MAIN02").values().size(), size_t(4));
    QCOMPARE(file.groupCurves("MAIN02").at(0).values(), (std::vector<double>{1, 2, 3, 4}));
    QVERIFY2(file.message().contains(QStringLiteral("O arquivo lógico \"MAIN\" aparece mais de uma vez: o seguinte foi "
                                                    "importado como \"MAIN02\".")),
             qPrintable(file.message()));
    // A logical file with a DFS and no data: an empty index and no curve.
    QVERIFY(file.indexCurve("ALFA").values().empty());
    // GR is declared in the DFS, but without any data record it is not offered as a curve.
    QCOMPARE(file.getCurvesCount("ALFA"), 0);
    QVERIFY(!file.indexCurve("ALFA").semantic()); // no catalogue given
}

// The free name of a repeated logical file is none of the file's own names, and only a real
// repeat is told.
void TstLisFile::repeatedNamesAgainstTheFile()
{
    // MAIN02 is the name the repeat would get in sameNameAndOrder, but here a later logical file
    // owns it. The free name must therefore be sought against every name in the file, not just
    // those already read, which gives MAIN03.
    Bytes bytes = wl::sampleFile("MAIN", 2);
    bytes << wl::sampleFile("MAIN", 3) << wl::sampleFile("MAIN02", 4);
    LisFile file(write(bytes), false, nullptr);
    QVERIFY(file.isValid());
    QCOMPARE(file.groupNames(), (QStringList{"MAIN", "MAIN02", "MAIN03"}));
    QCOMPARE(file.indexCurve("MAIN").values().size(), size_t(2));
    // The sizes trace each group to its origin: 2 frames for the first MAIN, 3 for the repeat
    // renamed MAIN03, and 4 for the real MAIN02, which keeps its name although it comes last.
    QCOMPARE(file.indexCurve("MAIN03").values().size(), size_t(3));
    QCOMPARE(file.indexCurve("MAIN02").values().size(), size_t(4));
    QCOMPARE(file.message().count(QStringLiteral("aparece mais de uma vez")), 1);
    QVERIFY2(file.message().contains(QStringLiteral("O arquivo lógico \"MAIN\" aparece mais de uma vez: o seguinte foi "
                                                    "importado como \"MAIN03\".")),
             qPrintable(file.message()));
}

void TstLisFile::tapeImage_data()
{
    QTest::addColumn<QString>("name");
    // Number of tape marks written after the last record. Two end the image properly; with 0 or 1
    // the file is still read, but with a warning.
    QTest::addColumn<int>("tapeMarks");
    QTest::addColumn<bool>("valid");
    QTest::newRow("upper-case .TIF") << "tape.TIF" << 2 << true;
    // The extension says nothing about a tape here, so the image has to be recognised from its
    // bytes.
    QTest::newRow("found by content") << "tape.dat" << 2 << true;
    // Every record before the end is whole: read, with a warning that the image ends early.
    QTest::newRow("no closing tape marks") << "cut.tif" << 0 << true;
    QTest::newRow("one closing tape mark") << "cut1.tif" << 1 << true;
}

void TstLisFile::tapeImage()
{
    QFETCH(QString, name);
    QFETCH(int, tapeMarks);
    QFETCH(bool, valid);
    // Each LIS physical record of the sample file becomes one tape record.
    const Bytes lis = wl::sampleFile("TAPE", 3);
    std::vector<Bytes> records;
    for (size_t at = 0; at + 2 <= lis.size();) {
        // The first two bytes hold the record's length, high byte first: 0x01 0x02 is 258. The
        // length includes the header, so adding it to the position lands on the next record.
        const size_t length = (size_t(lis[at]) << 8) | lis[at + 1];
        // A length of 0 would keep the loop at the same place for ever, and one past the end would
        // take the iterators outside the buffer.
        QVERIFY(length >= 4 && at + length <= lis.size());
        records.emplace_back(lis.begin() + qsizetype(at), lis.begin() + qsizetype(at + length));
        at += length;
    }
    LisFile file(write(wl::tif(records, tapeMarks), name), false, nullptr);
    QCOMPARE(file.isValid(), valid);
    QVERIFY(valid);
    QCOMPARE(file.indexCurve("TAPE").values(), (std::vector<double>{1000, 1000.5, 1001}));
    QCOMPARE(file.groupCurves("TAPE").at(0).values(), (std::vector<double>{1, 2, 3}));
    // The state and the message must agree: with fewer than two marks both warn, and with two
    // marks neither does.
    const bool early = tapeMarks < 2;
    QCOMPARE(file.state(), early ? 1 : 0);
    QCOMPARE(file.message().contains(QString::fromUtf8("termina antes das marcas de fim de fita")), early);
    if (early)
        QVERIFY2(file.message().contains(name), qPrintable(file.message()));
}

void TstLisFile::filter_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("kept");   // per group "name:curves kept", groups discarded as "name:-"
    // The names match whatever their case, and rhob, which neither group has, is ignored. B holds
    // only NPHI, so losing it discards the whole group.
    QTest::newRow("gr and rhob") << QStringList{"gr", "rhob"} << "A:GR B:-";
    // An empty list asks for no filter; it does not mean that no curve is wanted.
    QTest::newRow("nothing asked") << QStringList() << "A:GR,NPHI B:NPHI";
    QTest::newRow("nphi") << QStringList{"NPHI"} << "A:NPHI B:NPHI";
}

void TstLisFile::filter()
{
    QFETCH(QStringList, names);
    QFETCH(QString, kept);
    Bytes bytes = wl::lr(128, wl::fileHeader("A"));
    bytes << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"GR", "", 68, 4, 1}, {"NPHI", "", 68, 4, 1}}))
          << wl::lr(0, cat({wl::code68(1), wl::code68(2), wl::code68(3)})) << wl::lr(128, wl::fileHeader("B"))
          << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"NPHI", "", 68, 4, 1}}))
          << wl::lr(0, cat({wl::code68(1), wl::code68(2)}));
    LisFile file(write(bytes), false, nullptr);
    QVERIFY(file.isValid());
    file.filterCurves(names);
    QStringList got;
    // Discarded groups stay in groupNames(), so B is reported as B:- and does not vanish from the
    // result.
    for (const QString &group : file.groupNames()) {
        QStringList curves;
        for (int i = 0; i < file.getCurvesCount(group); ++i)
            if (!file.getDiscardCurve(group, i))
                curves << file.getCurveName(group, i);
        got << group + ':' + (file.isGroupDiscarded(group) ? QStringLiteral("-") : curves.join(','));
    }
    QCOMPARE(got.join(' '), kept);
    // Holds for every row, since A keeps at least one curve in each. Discarding both groups by
    // hand then leaves nothing active.
    QCOMPARE(file.hasActiveGroup(), true);
    file.setGroupDiscarded("A", true);
    file.setGroupDiscarded("B", true);
    QVERIFY(!file.hasActiveGroup());
}

void TstLisFile::withoutDepths()
{
    // No depth channel: the rows are numbered and the user is told, never empty curves.
    Bytes bytes = wl::lr(128, wl::fileHeader("TIME"));
    // Two channels per frame turn the four values into the frames (1, 2) and (3, 4). ETIM stays as
    // the first curve, GR is 2 and 4, and the index is 1 and 2.
    bytes << wl::lr(64, wl::dfs({}, {{"ETIM", "S", 68, 4, 1}, {"GR", "", 68, 4, 1}}))
          << wl::lr(0, cat({wl::code68(1), wl::code68(2), wl::code68(3), wl::code68(4)}));
    LisFile file(write(bytes), false, nullptr);
    QVERIFY(file.isValid());
    QVERIFY(file.hasSequentialIndex("TIME"));
    QCOMPARE(file.indexCurve("TIME").values(), (std::vector<double>{1, 2}));
    QCOMPARE(file.getCurvesCount("TIME"), 2);
    QCOMPARE(file.groupCurves("TIME").at(1).values(), (std::vector<double>{2, 4}));
    QCOMPARE(file.state(), 1);
    QVERIFY2(file.message().contains("índice sequencial"), qPrintable(file.message()));
}

void TstLisFile::constantsAndErrors()
{
    // Builds one text entry of the constants table. The entries form rows by their order: MNEM
    // opens a row, and the PUNI and VALU after it belong to that mnemonic, so 12.5 and M go to FL.
    auto el = [](const std::string &m, const std::string &v) { return wl::component(0, 65, m, "", wl::str(v)); };
    Bytes table = cat({wl::component(73, 65, "TYPE", "", wl::str("CONS")), el("MNEM", "WN"), el("VALU", "7-X"),
                       el("MNEM", "FL"), el("PUNI", "M"), el("VALU", "12.5"), el("MNEM", "WN"),
                       el("VALU", "7-Y")});
    Bytes bytes = wl::lr(128, wl::fileHeader("MAIN"));
    // The second table is spelled out in bytes because it is meant to be damaged: it has 66 where
    // the good table's first block is given 65. The DFS and the data after it must still be read.
    bytes << wl::lr(34, table) << wl::lr(34, Bytes{73, 66, 1, 0, 'T', 'Y', 'P', 'E', ' ', ' ', ' ', ' ', 1})
          << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}})) << wl::lr(0, wl::code68(5));
    LisFile file(write(bytes), false, nullptr);
    QVERIFY(file.isValid());
    // The damaged record was skipped: the user gets a warning with the count and a log to open.
    QCOMPARE(file.state(), 1);
    QVERIFY2(file.message().contains("1 erro(s)"), qPrintable(file.message()));
    QVERIFY(!file.keptLogPath().isEmpty());
    // The log must not land in the folder the program happens to run from.
    QVERIFY(!file.keptLogPath().startsWith(QDir::currentPath() + '/'));
    QFile log(file.keptLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("*** wrong table rep."));
    QVERIFY(file.message().contains(QDir::toNativeSeparators(file.keptLogPath())));
    // The log is left on disk for the user to open, so the test has to delete it.
    log.remove();

    // Constants become attributes of the target group; a repeated mnemonic keeps the last value.
    PdmSharedAttributeGroup target = m_dm->createShared(new PdmAttributeGroup("Parâmetros"));
    file.addConstantAttributes("MAIN", target, false, m_dm.get(), nullptr);
    // The table has three rows but two mnemonics, as WN appears twice.
    QCOMPARE(target->attributes().size(), 2);
    QCOMPARE(target->attribute("WN")->value().toString(), QString("7-Y"));
    QCOMPARE(target->attribute("FL")->value().toString(), QString("12.5"));
    // The file writes the unit as M; the attribute ends up with the unit database's symbol m.
    QCOMPARE(target->attribute("FL")->unit().symbol(), QString("m"));
    // An unknown group adds nothing and leaves the target's two attributes as they are.
    file.addConstantAttributes("NONE", target, true, m_dm.get(), nullptr);
    QCOMPARE(target->attributes().size(), 2);
}

void TstLisFile::unreadable()
{
    LisFile missing(m_dir.filePath("none.lis"), false, nullptr);
    QVERIFY(!missing.isValid());
    // State 2 goes with a file that could not be read, against 1 for one read with a warning and 0
    // for one with nothing to tell.
    QCOMPARE(missing.state(), 2);
    QVERIFY(missing.message().contains("none.lis"));
    // A data record that holds no whole frame makes the file unreadable, with no group.
    Bytes part = wl::lr(128, wl::fileHeader("MAIN"));
    // The DFS promises a depth and a GR in each frame, but the record holds a single value, so not
    // even one frame is complete.
    part << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"GR", "", 68, 4, 1}})) << wl::lr(0, wl::code68(1));
    LisFile broken(write(part, "part.lis"), false, nullptr);
    QVERIFY(!broken.isValid());
    QVERIFY(broken.groupNames().isEmpty());
    QVERIFY(!broken.keptLogPath().isEmpty());
    QFile::remove(broken.keptLogPath());
}

void TstLisFile::noWorkFilesInTheWorkingFolder()
{
    QTemporaryDir cwd;
    const QString old = QDir::currentPath();
    // Makes an empty folder the working one, so whatever the reader drops there shows up in the
    // listing at the end. The input files go to m_dir and do not disturb it.
    QVERIFY(QDir::setCurrent(cwd.path()));
    Bytes broken = wl::tif({wl::pr(Bytes{1, 2})});
    broken[0] = 2; // a record type the chain does not know
    const QString tape = write(broken, "bad.tif");
    {
        // The inner block destroys both objects before the folder is listed, so files left behind
        // by their clean-up would be seen too. One good and one bad file cover the normal path and
        // the failing one.
        LisFile good(write(wl::sampleFile("MAIN", 3)), false, nullptr);
        LisFile bad(tape, false, nullptr);
        QVERIFY(good.isValid());
        QVERIFY(!bad.isValid());
        QVERIFY(bad.message().contains("Record Invalido"));
    }
    // Done before the comparison, which returns on failure, and before cwd is destroyed, since
    // some systems refuse to delete a folder that is in use as the working one.
    QDir::setCurrent(old);
    QCOMPARE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TstLisFile::dlisTexts_data()
{
    // The rows cover each way a text is formed: built from an object type and a detail, built from
    // a number as 0xFF05 gives 5, taken whole from the table, and the fallback. An unknown type or
    // detail still gives a complete sentence.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("object CHANNEL") << 0x1403 << "Erro decodificando objeto de tipo CHANNEL: Atributo desconhecido.";
    QTest::newRow("object detail out of range") << 0x1510 << "Erro decodificando objeto de tipo FRAME: Erro desconhecido.";
    QTest::newRow("object type out of range") << 0x3300 << "Erro decodificando objeto de tipo UNKNOWN: Erro desconhecido.";
    QTest::newRow("external") << 0xFF05 << "Erro externo : 5.";
    QTest::newRow("table") << 0x801 << "Falta de memoria no modulo de interface.";
    QTest::newRow("not in the table") << 0x400 << "Erro desconhecido!";
}

void TstLisFile::dlisTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(importDlisErrorText(code), text);
}

void TstLisFile::dlisTextsTranslated()
{
    QTranslator translator;
    // Looked up beside the executable, so the test does not depend on the working folder.
    QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/translations/dlis_en.qm"));
    QCoreApplication::installTranslator(&translator);
    // Texts are translated when they are asked for, so both are fetched while the translator is
    // installed and compared after it is removed.
    const QString table = importDlisErrorText(0x801);
    const QString object = importDlisErrorText(0x1403);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(table, QString("Out of memory in the interface module."));
    // The sentence frame and the detail are translated, while the object type CHANNEL stays as it
    // is.
    QCOMPARE(object, QString("Error decoding an object of type CHANNEL: Unknown attribute."));
}

// Runs with a QCoreApplication and needs no display; the translator and the application folder
// used above depend on that object.
QTEST_GUILESS_MAIN(TstLisFile)
#include "tst_lisFile.moc"
