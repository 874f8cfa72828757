// The IHC and lithology sources and the lithology pattern binding: the symbol codes, the points
// of intervals, the lithology boundaries with their merges and gaps, and the fills of codes.
#include "pdmvColumnFixture.h"

#include "contextTranslator.h"

#include "lithologyManager.h"
#include "pdmvIhcDataSrc.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvPattern.h"
#include "pdmvPatternBinding.h"
#include "pdmxuOpsFixture.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgPattern.h"
#include "sglInit.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

typedef QList<QVector<double>> TstPoints;
Q_DECLARE_METATYPE(TstPoints)
Q_DECLARE_METATYPE(PdmxuOpsNullInterval)

namespace {
const PdmDepthVisualizationMode kTstMeasured(1, false);

// The boundary points as (depth, code) pairs; an invalid code reads NaN.
TstPoints tstPoints(const std::vector<PdmvLitoDataSrc::Boundary> &points)
{
    // Validity is folded into the number: an invalid code becomes NaN whatever value it held, so a
    // point needs only two doubles.
    TstPoints out;
    for (const PdmvLitoDataSrc::Boundary &b : points)
        out << QVector<double>{b.depth, b.codeValid ? b.code : std::nan("")};
    return out;
}

// Boundaries are compared as text because NaN equals nothing, itself included, so equal lists with
// a gap would never match as numbers. The point (115, NaN) gives "(115,NA)". Numbers print with
// six significant digits, so a depth of 110 + 1e-10 also reads 110.
QString tstPointsText(const TstPoints &points)
{
    QStringList parts;
    for (const QVector<double> &p : points)
        parts << QStringLiteral("(%1,%2)").arg(p.at(0)).arg(std::isnan(p.at(1)) ? QStringLiteral("NA") : QString::number(p.at(1)));
    return parts.join(QLatin1Char(' '));
}
} // namespace

// Qt Test runs initTestCase once, then the other slots in order, each slot with a _data partner
// once per row of its table. The source tests build a PdmvColumnWell with an index and its curves,
// wrap the curves in a source and read points back. The binding tests hand PdmvPattern entries to
// a binding and look at the brushes. The wells and bindings are local to each test, while the
// installed binding, sglLithologyPalette and the live count of patterns belong to the whole
// process.
class TstPdmvIhcLitoSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ihcCode_data();
    void ihcCode();
    void ihcPoints();
    void ihcUnitChange();
    void ihcNullIntervals_data();
    void ihcNullIntervals();
    void intervalBoundaries_data();
    void intervalBoundaries();
    void sampleBoundaries();
    void litoSourceFollowsCurve();
    void litoSourceNullIntervals_data();
    void litoSourceNullIntervals();
    void bindingFills();
    void brushesOutliveTheEntries();
    void bindingPatternRows();
    void bindingOwnsEntries();
    void managerPublishesBinding();
    void namesInTheInterfaceLanguage();
};

void TstPdmvIhcLitoSources::initTestCase()
{
    // The units have to be loaded before a source converts depths, as from m to ft below. A
    // failure here stops the whole run, since Qt Test executes no other test once initTestCase has
    // failed.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// The codes form two families, o from 1 to 5 and g from 6 to 10, so a g code is its o code plus 5.
// Within a family a plain origin adds 0, d 1 and f 2. An l origin is settled by the sample: c adds
// 3, t/l adds 4, and another sample gives 0 for the whole code. Thus g with l and c is 6 + 3 = 9.
// A type of neither kind gives 0 whatever follows it.
void TstPdmvIhcLitoSources::ihcCode_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<int>("code");
    // The table, one row per line.
    QTest::newRow("o f") << "o" << "f" << "x" << 3;
    QTest::newRow("o d") << "o" << "d" << "x" << 2;
    QTest::newRow("o l t/l") << "o" << "l" << "t/l" << 5;
    QTest::newRow("o l c") << "o" << "l" << "c" << 4;
    QTest::newRow("o l neither") << "o" << "l" << "x" << 0;
    QTest::newRow("o plain") << "o" << "x" << "x" << 1;
    QTest::newRow("g f") << "g" << "f" << "x" << 8;
    QTest::newRow("g d") << "g" << "d" << "x" << 7;
    QTest::newRow("g l t/l") << "g" << "l" << "t/l" << 10;
    QTest::newRow("g l c") << "g" << "l" << "c" << 9;
    QTest::newRow("g l neither") << "g" << "l" << "x" << 0;
    QTest::newRow("g plain") << "g" << "x" << "x" << 6;
    QTest::newRow("neither") << "x" << "f" << "c" << 0;
    // The cases of the texts met in wells.
    QTest::newRow("óleo, calha") << "óleo" << "lama" << "Calha" << 4;
    // Case does not count: T/L matches as t/l does and gives 5, and further down Gás with D gives
    // 7, just as g with d.
    QTest::newRow("óleo, T/L") << "óleo" << "lama" << "T/L" << 5;
    // First means the kind that is tried first, not the first word: the text opens with gás, yet
    // the code is 1, the plain o, and not the 6 of g.
    QTest::newRow("both kinds: first") << "gás e óleo" << "x" << "x" << 1;
    // An origin holding both letters takes the f code, 3, not the 2 of d.
    QTest::newRow("f before d") << "o" << "fd" << "x" << 3;
    QTest::newRow("Gás, D") << "Gás" << "D" << "x" << 7;
}

void TstPdmvIhcLitoSources::ihcCode()
{
    QFETCH(QString, type);
    QFETCH(QString, origin);
    QFETCH(QString, sample);
    QFETCH(int, code);
    QCOMPARE(PdmvIhcDataSrc::ihcCode(type, origin, sample), code);
}

void TstPdmvIhcLitoSources::ihcPoints()
{
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("IHC", {100, 120}, {110, 130});
    const PdmSharedTextCurve type = w.textCurve(group, "TIPO", "IhcType", {"óleo", "gás"});
    const PdmSharedTextCurve origin = w.textCurve(group, "ORIGEM", "IhcOrigin", {"f", "d"});
    const PdmSharedTextCurve sample = w.textCurve(group, "AMOSTRA", "IhcSample", {"c", "NA"});
    PdmvIhcDataSrc source(type, origin, sample, nullptr, Unit("m"), Unit(), kTstMeasured);
    // Interval i owns two points, its top at 2 * i and its base at 2 * i + 1, so two intervals
    // give the limits 0 and 3. Points 0 and 1 are then the depths 100 and 110 of the first
    // interval.
    int first = -1, last = -1;
    QVERIFY(source.currentDomainLimits(&first, &last));
    QCOMPARE(first, 0);
    QCOMPARE(last, 3);
    double x = 0, y = 0, z = 0;
    QVERIFY(source.values(0, &x, &y));
    QCOMPARE(x, 100.0);
    QCOMPARE(y, 0.5);
    QVERIFY(source.values(1, &x, &y));
    QCOMPARE(x, 110.0);
    // The second interval's sample is the NA text: a code, but no valid point.
    QVERIFY(source.zValue(2, &z));
    // Gás with origin d is 6 + 1 = 7; the sample plays no part in the code unless the origin is l,
    // though its NA still makes both points of the interval invalid.
    QCOMPARE(z, 7.0);
    QVERIFY(!source.values(2, &x, &y));
    QVERIFY(!source.values(3, &x, &y));
    // The bounds start inside out, so a call that left them untouched could not pass. The lowest
    // code is the 3 of óleo with origin f.
    double zMin = 100, zMax = -100;
    QVERIFY(source.zRange(&zMin, &zMax));
    QCOMPARE(zMin, 3.0);
}

void TstPdmvIhcLitoSources::ihcUnitChange()
{
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("IHC", {100}, {110});
    const PdmSharedTextCurve type = w.textCurve(group, "TIPO", "IhcType", {"o"});
    // One curve serves as type, origin and sample, since only the unit matters in this test.
    PdmvIhcDataSrc source(type, type, type, nullptr, Unit("m"), Unit(), kTstMeasured);
    QCOMPARE(QString::fromStdString(source.unitX()), QStringLiteral("m"));
    source.setUnitX(Unit("ft"));
    // The count is taken after setUnitX and before the first read. That read raises it by one, so
    // the work of the new unit is done when the source is next asked and not put off further; the
    // second read, with nothing changed since, must add nothing.
    const int before = source.updateCount();
    QCOMPARE(QString::fromStdString(source.unitX()), QStringLiteral("ft"));
    QCOMPARE(source.updateCount(), before + 1);
    source.unitX();
    QCOMPARE(source.updateCount(), before + 1);
}

void TstPdmvIhcLitoSources::ihcNullIntervals_data()
{
    QTest::addColumn<PdmxuOpsNullInterval>("shape");
    for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// An interval whose top or base is the null gives no point and bounds nothing: the column
// runs from 100 to 103 m.
void TstPdmvIhcLitoSources::ihcNullIntervals()
{
    QFETCH(PdmxuOpsNullInterval, shape);
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("IHC", shape.tops(), shape.bases());
    // The null depth is declared as the NA value of both vectors before the source is built. The
    // tops and bases holding it then count as absent, where an undeclared value would be one more
    // depth and stretch the domain.
    auto *intervals = qobject_cast<PdmIntervalIndex *>(group->index().data());
    intervals->topVector()->setNaValue(true, pdmxuOpsNullDepth);
    intervals->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
    const PdmSharedTextCurve type = w.textCurve(group, "TIPO", "IhcType", {"o", "o", "o", "o"});
    PdmvIhcDataSrc source(type, type, type, nullptr, Unit("m"), Unit(), kTstMeasured);
    double lo = 0, hi = 0;
    QVERIFY(source.domain(&lo, &hi));
    QCOMPARE(lo, 100.0);
    QCOMPARE(hi, 103.0);
    // There are four intervals, and the one with the null is either the first or the last. Its
    // points are 0 and 1, or 6 and 7. The first usable top, 100 m, is then point 2 when the null
    // comes first and point 0 otherwise.
    const int nullRow = shape.nullFirst ? 0 : 3;
    double x = 0, y = 0;
    QVERIFY(!source.values(2 * nullRow, &x, &y));
    QVERIFY(!source.values(2 * nullRow + 1, &x, &y));
    QVERIFY(source.values(2 * (shape.nullFirst ? 1 : 0), &x, &y));
    QCOMPARE(x, 100.0);
}

// The first point is the top of the column with code 0, and each later point carries the code of
// the stretch that ends there. In "merge" the base at 110 has code 3 on both sides, so it is
// dropped and the run ends at 120. An empty validity list means that every code is valid.
void TstPdmvIhcLitoSources::intervalBoundaries_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QVector<double>>("bases");
    QTest::addColumn<QVector<double>>("codes");
    QTest::addColumn<QVector<bool>>("valid");
    QTest::addColumn<QString>("points");
    QTest::newRow("merge") << QVector<double>{100, 110, 120} << QVector<double>{110, 120, 130}
                           << QVector<double>{3, 3, 5} << QVector<bool>() << "(100,0) (120,3) (130,5)";
    // The stretch from 110 to 115 belongs to no interval, so it ends in a point without a code. It
    // also keeps the two intervals of code 3 apart, which would otherwise merge.
    QTest::newRow("gap") << QVector<double>{100, 115} << QVector<double>{110, 120} << QVector<double>{3, 3}
                         << QVector<bool>() << "(100,0) (110,3) (115,NA) (120,3)";
    QTest::newRow("single") << QVector<double>{10} << QVector<double>{20} << QVector<double>{7} << QVector<bool>()
                            << "(10,0) (20,7)";
    // Validity is compared along with the code: both values are 3, but the second is flagged
    // invalid, so the boundary at 110 stays and the last stretch reads NA.
    QTest::newRow("invalid code not merged") << QVector<double>{100, 110} << QVector<double>{110, 120}
                                             << QVector<double>{3, 3} << QVector<bool>{true, false}
                                             << "(100,0) (110,3) (120,NA)";
    // The second top lies 1e-10 below the first base and still counts as touching it. Taken as a
    // gap, it would add an NA point between the two intervals.
    QTest::newRow("within tolerance") << QVector<double>{100, 110 + 1e-10} << QVector<double>{110, 120}
                                      << QVector<double>{3, 4} << QVector<bool>() << "(100,0) (110,3) (120,4)";
}

void TstPdmvIhcLitoSources::intervalBoundaries()
{
    QFETCH(QVector<double>, tops);
    QFETCH(QVector<double>, bases);
    QFETCH(QVector<double>, codes);
    QFETCH(QVector<bool>, valid);
    QFETCH(QString, points);
    const auto found = PdmvLitoDataSrc::intervalBoundaries(tops, bases, codes, {}, {}, valid);
    QCOMPARE(tstPointsText(tstPoints(found)), points);
}

void TstPdmvIhcLitoSources::sampleBoundaries()
{
    // Runs of one code change halfway between their samples; the last sample closes the column.
    const auto found = PdmvLitoDataSrc::sampleBoundaries({100, 101, 102, 103, 104}, {3, 3, 5, 5, 9}, {}, {});
    // The code goes from 3 to 5 between 101 and 102, hence 101.5, and from 5 to 9 between 103 and
    // 104, hence 103.5. The column opens with code 0 at its first sample, as it does for
    // intervals.
    QCOMPARE(tstPointsText(tstPoints(found)), QStringLiteral("(100,0) (101.5,3) (103.5,5) (104,9)"));
    // All three codes are 3, but the middle one is invalid. It takes up half a step on either
    // side, from 100.5 to 101.5, and splits the run in two.
    const auto gap = PdmvLitoDataSrc::sampleBoundaries({100, 101, 102}, {3, 3, 3}, {}, {true, false, true});
    QCOMPARE(tstPointsText(tstPoints(gap)), QStringLiteral("(100,0) (100.5,3) (101.5,NA) (102,3)"));
}

void TstPdmvIhcLitoSources::litoSourceFollowsCurve()
{
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("LITO", {100, 110, 120}, {110, 120, 130});
    const PdmSharedNumericCurve codes = w.numericCurve(group, "LITO", "LithologyInternalCode", {3, 3, 5});
    PdmvLitoDataSrc source(codes, nullptr, Unit("m"), Unit(), kTstMeasured);
    // Three points and not four: the intervals from 100 to 120 share code 3 and merge, so point 1
    // is at 120.
    QCOMPARE(source.numPoints(), 3);
    double x = 0, y = 0;
    QVERIFY(source.values(1, &x, &y));
    QCOMPARE(x, 120.0);
    QCOMPARE(y, 3.0);
    // Changing the middle code to 4 breaks the merge, and the boundary at 110 comes back as a
    // fourth point. The source is told nothing; it has to notice the change in the curve by
    // itself.
    codes->replace(1, 4);
    QCOMPARE(source.numPoints(), 4);
    source.setUnitX(Unit("ft"));
    QVERIFY(source.values(3, &x, &y));
    // 130 m is about 426.509 ft. Both sides are rounded to thousandths, so the last digits of the
    // conversion do not matter.
    QCOMPARE(qRound(x * 1000), qRound(130 / 0.3048 * 1000));
    double lo = 0, hi = 0;
    QVERIFY(source.range(&lo, &hi));
    QCOMPARE(hi, 5.0);
    // A curve one value short of its index gives no points.
    PdmvColumnWell other;
    const PdmSharedCurveGroup short_ = other.intervalGroup("LITO", {100, 110}, {110, 120});
    const PdmSharedNumericCurve shortCodes = other.numericCurve(short_, "LITO", "LithologyInternalCode", {3, 3});
    // This leaves one code for two intervals, so the rows no longer pair up and the source gives
    // no points at all, not even for the first interval.
    shortCodes->remove(1, 1);
    PdmvLitoDataSrc empty(shortCodes, nullptr, Unit("m"), Unit(), kTstMeasured);
    QCOMPARE(empty.numPoints(), 0);
    QVERIFY(!empty.enabled());
}

void TstPdmvIhcLitoSources::litoSourceNullIntervals_data()
{
    QTest::addColumn<PdmxuOpsNullInterval>("shape");
    for (const PdmxuOpsNullInterval &shape : pdmxuOpsNullIntervals())
        QTest::addRow("%s", qPrintable(shape.name())) << shape;
}

// An interval whose top or base is the null is drawn nowhere: the column runs from 100 to 103 m,
// never from -999.25 m, and its lithology (9) is in no boundary.
void TstPdmvIhcLitoSources::litoSourceNullIntervals()
{
    QFETCH(PdmxuOpsNullInterval, shape);
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("LITO", shape.tops(), shape.bases());
    auto *intervals = qobject_cast<PdmIntervalIndex *>(group->index().data());
    intervals->topVector()->setNaValue(true, pdmxuOpsNullDepth);
    intervals->baseVector()->setNaValue(true, pdmxuOpsNullDepth);
    // The usable intervals get 3, 3 and 5, and the one with the null gets 9, a code found nowhere
    // else. If that interval leaked into the boundaries, the highest code would be 9 and not 5.
    const PdmSharedNumericCurve codes =
        w.numericCurve(group, "LITO", "LithologyInternalCode", shape.rows({3, 3, 5}, 9));
    PdmvLitoDataSrc source(codes, nullptr, Unit("m"), Unit(), kTstMeasured);
    double lo = 0, hi = 0;
    QVERIFY(source.domain(&lo, &hi));
    QCOMPARE(lo, 100.0);
    QCOMPARE(hi, 103.0);
    QVERIFY(source.range(&lo, &hi));
    QCOMPARE(hi, 5.0);
    // The start of the column, the end of the two merged intervals of code 3, and the end of the
    // 5.
    QCOMPARE(source.numPoints(), 3);
}

void TstPdmvIhcLitoSources::bindingFills()
{
    PdmvPatternBinding binding;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    // The binding takes over the entries made here with new, so the test never deletes them.
    binding.setPatterns({{3, new PdmvPattern(3, QStringLiteral("Arenito"), picture, QColor(250, 200, 0))},
                         {5, new PdmvPattern(5, QStringLiteral("Folhelho"), QImage(), QColor(0, 120, 0))}});
    QCOMPARE(QString::fromStdString(binding.name()), QStringLiteral("LithoList"));
    SgBrush brush;
    QVERIFY(binding.prepareBrush(3, &brush, false));
    QCOMPARE(brush.fillStyle(), int(FS_PATTERN));
    // The last argument asks for a solid fill: it sets the picture aside and uses the colour of
    // the entry.
    QVERIFY(binding.prepareBrush(3, &brush, true));
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
    QCOMPARE(brush.fgColor(), SgColor(250, 200, 0));
    // Without a picture: its colour.
    QVERIFY(binding.prepareBrush(5, &brush, false));
    QCOMPARE(brush.fillStyle(), int(FS_SOLID));
    QCOMPARE(brush.fgColor(), SgColor(0, 120, 0));
    // An unknown code: the invalid pattern, white when solid, no name.
    QVERIFY(binding.prepareBrush(99, &brush, false));
    QCOMPARE(brush.fillStyle(), int(FS_PATTERN));
    // The pointers themselves are equal: the invalid pattern is shared by whoever needs it, while
    // the pattern of an entry is copied into the brush.
    QCOMPARE(brush.pattern(), PdmvPattern::invalidPattern());
    QVERIFY(binding.prepareBrush(99, &brush, true));
    QCOMPARE(brush.fgColor(), SgColor(255, 255, 255));
    QCOMPARE(binding.itemName(99), std::string());
    QCOMPARE(binding.itemName(5), std::string("Folhelho"));
    QCOMPARE(binding.getBackColor(99), SgColor(255, 255, 255));
}

// A legend keeps its brushes across an update of the catalogue's patterns, which deletes the
// entries, and may be drawn before it is rebuilt: each brush holds a pattern of its own.
void TstPdmvIhcLitoSources::brushesOutliveTheEntries()
{
    PdmvPatternBinding binding;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    binding.setPatterns({{3, new PdmvPattern(3, QStringLiteral("Arenito"), picture, QColor(250, 200, 0))}});
    SgBrush legend;
    QVERIFY(binding.prepareBrush(3, &legend, false));
    // The serial is read now because the entry that holds it is deleted by the next setPatterns.
    const quint64 serial = binding.patterns().value(3)->pattern()->serial();
    QVERIFY(legend.ownsPattern());
    QVERIFY(legend.pattern() != binding.patterns().value(3)->pattern());
    // Prepared again from the same entry: the brush keeps its copy.
    SgPattern *own = legend.pattern();
    QVERIFY(binding.prepareBrush(3, &legend, false));
    // The same address shows that preparing again from an unchanged entry makes no second copy.
    QCOMPARE(legend.pattern(), own);
    // The entries go; the brush still draws the same pixels under the same texture serial.
    binding.setPatterns({});
    QVERIFY(legend.pattern());
    QCOMPARE(legend.pattern()->serial(), serial);
    QCOMPARE(legend.pattern()->width(), 4);
    // The mask drops the top byte, which holds no colour. The rest is the fill of the picture: 10,
    // 20 and 30 are 0A, 14 and 1E.
    QCOMPARE(legend.pattern()->pixels()[0] & 0xFFFFFFu, 0x0A141Eu);
    // A copied brush copies the pattern too.
    const SgBrush copy(legend);
    QVERIFY(copy.pattern() != legend.pattern());
    QCOMPARE(copy.pattern()->serial(), serial);
}

void TstPdmvIhcLitoSources::bindingPatternRows()
{
    // The width differs from the height, so swapping the two would show. The bottom row is red and
    // only the top left pixel is blue, which tells a flip in either direction.
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 16; ++x)
        picture.setPixelColor(x, 7, QColor(255, 0, 0));
    picture.setPixelColor(0, 0, QColor(0, 0, 255));
    PdmvPattern entry(1, QStringLiteral("x"), picture, Qt::white);
    QVERIFY(entry.pattern());
    QCOMPARE(entry.pattern()->width(), 16);
    QCOMPARE(entry.pattern()->height(), 8);
    // Array row 0 is the picture's bottom row.
    QCOMPARE(entry.pattern()->pixels()[0] & 0xFFFFFFu, 0xFF0000u);
    // Index 7 * 16 = 112 starts the last array row, which is the top row of the picture, so the
    // blue pixel is found there.
    QCOMPARE(entry.pattern()->pixels()[7 * 16] & 0xFFFFFFu, 0x0000FFu);
}

void TstPdmvIhcLitoSources::bindingOwnsEntries()
{
    // The count covers the whole process, so it is compared with its value on entry and not with
    // zero.
    const int before = PdmvPattern::liveCount();
    {
        PdmvPatternBinding binding;
        binding.setPatterns({{1, new PdmvPattern(1, "a", QImage(2, 2, QImage::Format_RGB32), Qt::red)},
                             {2, new PdmvPattern(2, "b", QImage(), Qt::blue)}});
        QCOMPARE(PdmvPattern::liveCount(), before + 2);
        // Setting a new list deletes the two old entries and adds one, from before + 2 to before +
        // 1. The end of the block destroys the binding, and the last entry with it.
        binding.setPatterns({{3, new PdmvPattern(3, "c", QImage(), Qt::green)}});
        QCOMPARE(PdmvPattern::liveCount(), before + 1);
    }
    QCOMPARE(PdmvPattern::liveCount(), before);
    QCOMPARE(PdmvPattern::defaultEntry()->code(), -1);
    QCOMPARE(PdmvPattern::defaultEntry()->pattern(), PdmvPattern::invalidPattern());
}

void TstPdmvIhcLitoSources::managerPublishesBinding()
{
    // The binding is installed before the manager is built, as the manager must have one as soon
    // as it exists.
    PdmvPatternBinding::install();
    PdmDataManager dm;
    LithologyManager manager(&dm);
    QVERIFY(manager.binding());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    manager.setLithologies({{7, QStringLiteral("Carbonática:Calcário"), picture, Qt::white},
                            {12, QStringLiteral("Arenito"), QImage(), QColor(200, 120, 0)}});
    // The spy starts after setLithologies, so the single signal it counts comes from
    // updatePatterns.
    QSignalSpy updated(&manager, &LithologyManager::patternsUpdated);
    manager.updatePatterns();
    QCOMPARE(updated.count(), 1);
    auto *binding = dynamic_cast<PdmvPatternBinding *>(manager.binding());
    QVERIFY(binding);
    // The palette global holds the base type, so the binding is cast to SgPalette before the two
    // addresses are compared.
    QCOMPARE(sglLithologyPalette, static_cast<SgPalette *>(binding));
    QCOMPARE(binding->itemName(7), std::string("Calcário"));
    QCOMPARE(manager.lithologyShortName(7), QStringLiteral("Calcário"));
    QCOMPARE(binding->getBackColor(12), SgColor(200, 120, 0));
    QVERIFY(manager.patternTable()->count("litho7"));
}

// The catalogue keeps the Portuguese names; the charts' legends, boxes and tips show them in the
// interface language, a name under a parent translated whole and cut to its leaf (the
// translations hold whole names: "Arenito:Fino").
void TstPdmvIhcLitoSources::namesInTheInterfaceLanguage()
{
    PdmvPatternBinding::install();
    PdmDataManager dm;
    LithologyManager manager(&dm);
    manager.setLithologies({{7, QStringLiteral("Carbonática:Calcário"), QImage(), Qt::white},
                            {12, QStringLiteral("Arenito"), QImage(), QColor(200, 120, 0)}});
    ContextTranslator english("luaContext");
    QVERIFY(QCoreApplication::installTranslator(&english));
    // The translator is in place only during this call. The names are translated here and kept, so
    // the binding still answers in English after the translator is removed.
    manager.updatePatterns();
    QCoreApplication::removeTranslator(&english);
    auto *binding = dynamic_cast<PdmvPatternBinding *>(manager.binding());
    QVERIFY(binding);
    QCOMPARE(binding->itemName(12), std::string("EN Arenito"));
    // The whole name is translated first and the part up to the colon is cut off afterwards,
    // taking the EN mark with it. A leaf translated on its own would read "EN Calcário".
    QCOMPARE(binding->itemName(7), std::string("Calcário"));
    // The manager's own short name stays Portuguese; only the binding's names are translated.
    QCOMPARE(manager.lithologyShortName(12), QStringLiteral("Arenito"));
}

// The generated main creates the application object, which installing a translator needs.
QTEST_MAIN(TstPdmvIhcLitoSources)
#include "tst_pdmvIhcLitoSources.moc"
