// The vertical references of the burial-history chart: the offset vectors, the interpolation
// of bathymetry and sea-level variation at an age (first interval before the second age, last
// interval past the oldest, one age, equal ages, no ages), the lithology column at an age
// (layers missing at a bracketing age left out, no layer at all), and column depths that come
// back exactly under the sea-level reference.
#include "pdmvHistoDisplayReference.h"

#include <QTest>

using namespace PdmvHistoDisplayReference;
using Vector = QVector<double>;
// Checks the namespace's functions on small hand-made vectors, so no chart, model or application
// object is needed. Offsets are computed per age, interpolation turns an age into a bracketing
// pair with a weight, and the column lookup takes such a pair. The column rows fill that pair by
// hand, so an error in the interpolation cannot hide one in the lookup. The metatype declaration
// lets a list of layers travel through the QVariant-based test table.
Q_DECLARE_METATYPE(QList<LayerBase>)

class TstPdmvHistoDisplayReference : public QObject
{
    Q_OBJECT

private slots:
    void offsets();
    void valuesAtAge_data();
    void valuesAtAge();
    void column_data();
    void column();
    void roundTrip();
};

void TstPdmvHistoDisplayReference::offsets()
{
    // The sea-level curve is one value short on purpose: the third age has no entry and reads as
    // 0, so its present-sea-level offset is 0 while the second turns -20 into 20.
    const Offsets o = createReferenceOffsets({100, 150, 80}, {0, -20});
    QCOMPARE(o.burial, (Vector{-100, -150, -80}));
    QCOMPARE(o.presentBathymetry, (Vector{-100, -100, -100}));
    QCOMPARE(o.presentSeaLevel, (Vector{0, 20, 0}));
    // Compared by address: the result points into the Offsets passed in, which must therefore
    // outlive it. A null pointer means the stored depths need no shift.
    QCOMPARE(depthOffsets(o, Burial), &o.burial);
    QCOMPARE(depthOffsets(o, SeaLevel), nullptr);
    QCOMPARE(depthOffsets(o, PresentSeaLevel), &o.presentSeaLevel);
    // The sea-level curve shifts by the bathymetry of the first age alone, -100 at all three ages,
    // so under burial it moves as a whole and keeps its shape.
    QCOMPARE(seaLevelVariationOffsets(o, Burial), &o.presentBathymetry);
    QCOMPARE(seaLevelVariationOffsets(o, PresentSeaLevel), nullptr);
    // Under burial the sea floor is drawn at 0 for every age.
    const Vector bathymetry{100, 150, 80};
    // QCOMPARE on doubles is relative, so against 0.0 it passes only for an exact zero.
    for (int k = 0; k < bathymetry.size(); ++k)
        QCOMPARE(bathymetry.at(k) + o.burial.at(k), 0.0);
    const Offsets none = createReferenceOffsets({}, {});
    QVERIFY(none.burial.isEmpty() && none.presentBathymetry.isEmpty());
}

void TstPdmvHistoDisplayReference::valuesAtAge_data()
{
    QTest::addColumn<Vector>("ages");
    QTest::addColumn<double>("age");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // t is the weight of the later index: value = t * v[after] + (1 - t) * v[before]. It is not
    // limited to 0..1.
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("bathymetry");
    // Bathymetry 100, 200, 400, 800 and sea-level variation 0, -10, -20, -30 per age.
    const Vector four{0, 10, 20, 40};
    QTest::newRow("present day") << four << 0.0 << 0 << 1 << 0.0 << 100.0;
    QTest::newRow("inside the first interval") << four << 5.0 << 0 << 1 << 0.5 << 150.0;
    // An age that falls on an entry takes the interval ending there, hence 1 and 2 with t = 1
    // rather than 2 and 3 with t = 0.
    QTest::newRow("on an age") << four << 20.0 << 1 << 2 << 1.0 << 400.0;
    QTest::newRow("inside the last interval") << four << 30.0 << 2 << 3 << 0.5 << 600.0;
    QTest::newRow("oldest age") << four << 40.0 << 2 << 3 << 1.0 << 800.0;
    // The last interval is extended as a line: t = (60 - 20) / (40 - 20) = 2, so the bathymetry is
    // 2 * 800 - 1 * 400 = 1200.
    QTest::newRow("past the oldest age") << four << 60.0 << 2 << 3 << 2.0 << 1200.0;
    // The first interval extends backwards in the same way: t = -10 / 10 = -1, giving -1 * 200 + 2
    // * 100 = 0.
    QTest::newRow("before the first age") << four << -10.0 << 0 << 1 << -1.0 << 0.0;
    QTest::newRow("one age") << Vector{0} << 30.0 << 0 << 0 << 0.0 << 100.0;
    QTest::newRow("no ages") << Vector{} << 30.0 << 0 << 0 << 0.0 << 0.0;
    // The bracketing interval has zero length, so t has to come out as 0 instead of a division by
    // zero.
    QTest::newRow("equal ages") << Vector{0, 0, 10, 20} << 0.0 << 0 << 1 << 0.0 << 100.0;
}

void TstPdmvHistoDisplayReference::valuesAtAge()
{
    QFETCH(Vector, ages);
    QFETCH(double, age);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(double, t);
    QFETCH(double, bathymetry);
    Vector b{100, 200, 400, 800};
    Vector s{0, -10, -20, -30};
    // Both curves are cut to the number of ages, which leaves {100} for the single age and nothing
    // for the empty row.
    b.resize(ages.size());
    s.resize(ages.size());
    // The namespace is spelled out because the test slot of the same name hides the function here.
    const AgeValues at = PdmvHistoDisplayReference::valuesAtAge(ages, b, s, age);
    QCOMPARE(at.before, before);
    QCOMPARE(at.after, after);
    QCOMPARE(at.t, t);
    QCOMPARE(at.bathymetry, bathymetry);
    // With no ages s is empty and at(0) would be out of range, so the formula is checked from two
    // ages up.
    if (ages.size() >= 2)
        QCOMPARE(at.seaLevelVariation, t * s.at(after) + (1 - t) * s.at(before));
    // Short bathymetry or sea-level curves are read as 0 past their end.
    const AgeValues shortCurves = PdmvHistoDisplayReference::valuesAtAge(ages, {}, {}, age);
    QCOMPARE(shortCurves.bathymetry, 0.0);
}

void TstPdmvHistoDisplayReference::column_data()
{
    const double na = -999.25;
    QTest::addColumn<QList<LayerBase>>("layers");
    QTest::addColumn<Vector>("lithologies");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<double>("t");
    QTest::addColumn<Vector>("depths");
    QTest::addColumn<Vector>("codes");
    // Each layer starts with its base depth per age, na where it is missing. Lithologies pair with
    // layers by position.
    const QList<LayerBase> three{{{300, 200, na}, true, na},
                                 {{600, 500, 400}, true, na},
                                 {{900, 800, 700}, false, 0.0}};
    // The first depth is the sea floor and repeats the code of the topmost layer present, so codes
    // and depths have equal length.
    QTest::newRow("present day") << three << Vector{1, 2, 3} << 0 << 1 << 0.0
                                 << Vector{50, 300, 600, 900} << Vector{1, 1, 2, 3};
    QTest::newRow("halfway") << three << Vector{1, 2, 3} << 0 << 1 << 0.5
                             << Vector{50, 250, 550, 850} << Vector{1, 1, 2, 3};
    // The first layer has a base of 200 at index 1 but none at index 2, so it is dropped rather
    // than interpolated towards na. The sea floor then takes code 2.
    QTest::newRow("layer missing at an end") << three << Vector{1, 2, 3} << 1 << 2 << 0.5
                                             << Vector{50, 450, 750} << Vector{2, 2, 3};
    const QList<LayerBase> allNa{{{na, na}, true, na}, {{na, na}, true, na}};
    // Without a valid layer the sea floor depth remains but gets no code, so the two lists differ
    // in length here.
    QTest::newRow("no layer valid") << allNa << Vector{1, 2} << 0 << 1 << 0.0 << Vector{50}
                                    << Vector{};
    QTest::newRow("no layers") << QList<LayerBase>{} << Vector{} << 0 << 0 << 0.0 << Vector{50}
                               << Vector{};
    QTest::newRow("one age") << three << Vector{1, 2, 3} << 0 << 0 << 0.0
                             << Vector{50, 300, 600, 900} << Vector{1, 1, 2, 3};
    // Index 1 lies past the single stored base and counts as missing, like na.
    QTest::newRow("short bases") << QList<LayerBase>{{{300}, false, 0.0}} << Vector{4} << 0 << 1
                                 << 0.5 << Vector{50} << Vector{};
}

void TstPdmvHistoDisplayReference::column()
{
    QFETCH(QList<LayerBase>, layers);
    QFETCH(Vector, lithologies);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(double, t);
    QFETCH(Vector, depths);
    QFETCH(Vector, codes);
    AgeValues at;
    at.before = before;
    at.after = after;
    at.t = t;
    at.bathymetry = 50.0;
    const Column column = columnAt(layers, lithologies, at);
    QCOMPARE(column.depths, depths);
    QCOMPARE(column.lithologies, codes);
}

void TstPdmvHistoDisplayReference::roundTrip()
{
    // Values that do not come back from d - b + b in floating point.
    const Vector stored{0.1, 0.7, 1234.5678901, 3e-17, 98765.4321};
    const double b = 0.30000000000000004;
    const double s = -17.123456789;
    // Each call starts from the stored depths, never from an already shifted column, so rounding
    // cannot pile up when the reference changes.
    const Vector burial = shiftedDepths(stored, Burial, b, s);
    for (int k = 0; k < stored.size(); ++k)
        QCOMPARE(burial.at(k), stored.at(k) - b);
    QCOMPARE(burial.first(), 0.1 - b);
    const Vector present = shiftedDepths(stored, PresentSeaLevel, b, s);
    QCOMPARE(present.at(1), 0.7 + 17.123456789);
    // Back at sea level: exactly the stored depths.
    QCOMPARE(shiftedDepths(stored, SeaLevel, b, s), stored);
    QCOMPARE(referenceShift(SeaLevel, b, s), 0.0);
    QCOMPARE(referenceShift(Burial, b, s), -b);
    QCOMPARE(referenceShift(PresentSeaLevel, b, s), -s);
    // An unknown reference number is treated as present sea level.
    QCOMPARE(referenceShift(7, b, s), -s);
}

QTEST_APPLESS_MAIN(TstPdmvHistoDisplayReference)
#include "tst_pdmvHistoDisplayReference.moc"
