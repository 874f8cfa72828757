// The temperature and vitrinite depth profiles of a model at one age: the rows (sea floor, then
// the base of each layer existing at that age), the values shifted to the layer that begins at a
// row, the basement row, layers skipped, the temporary group with its curve list, and the layers
// as a lithology column (one interval per layer, its top the row above).
#include "bmGeohistoryFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerModelingThermalProfile.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QTest>
#include <cmath>

using Values = QVector<double>;

namespace {

// The depths become the group's index, in metres, and the values its single curve, so the two
// lists must run in parallel: {500, 1500} with {40, 80} reads 40 at 500 m and 80 at 1500 m. The
// raw index pointer serves only for the setters of the numeric type; the shared pointer is what
// the group is given.
PdmSharedCurveGroup calibrationGroup(BmTstGeohistory &m, const QString &name, const QString &curve,
                                     const Values &depths, const Values &values)
{
    PdmSharedCurveGroup group = m.dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("Depth"), m.dm.get());
    const PdmSharedIndex shared = m.dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    index->setUnit(Unit(QStringLiteral("m")));
    index->setData(depths);
    group->setIndex(shared, group);
    bmTstNumeric(&m, group, curve, QString(), values);
    return group;
}

// Depth is the index of the group and not one of its curves, so it takes its own path here and the
// tests can ask for it by name like the rest. Any other name must be that of a numeric curve the
// group has; Name holds text and goes through texts().
Values numbers(const PdmSharedCurveGroup &group, const QString &name)
{
    if (name == QLatin1String("Depth"))
        return qobject_cast<PdmNumericIndex *>(group->index().data())->data();
    return qobject_cast<PdmNumericCurve *>(group->curve(name).data())->data();
}

// Returned as a QStringList because QCOMPARE needs both sides of one type and the data tables
// state the expected names as QStringList.
QStringList texts(const PdmSharedCurveGroup &group, const QString &name)
{
    const QVector<QString> v = qobject_cast<PdmTextCurve *>(group->curve(name).data())->data();
    return QStringList(v.begin(), v.end());
}

// The sizes are compared first so that the loop never reads past the shorter list. A failing check
// returns from this helper only: the test is marked as failed, yet the caller goes on to compare
// its next column. The tolerance is absolute, 1e-9 in the unit of the curve.
void compareValues(const Values &actual, const Values &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("row %1: %2 != %3").arg(i).arg(actual.at(i)).arg(expected.at(i))));
}

// The temperature profile of the model for the present, with one measured temperature.
PdmSharedCurveGroup temperatureProfile(BmTstGeohistory &m)
{
    // The measured point is there because a profile group is refused without a calibration group;
    // its value does not enter the rows.
    const PdmSharedCurveGroup bht =
        calibrationGroup(m, QStringLiteral("Modeling_BHT_Data_m"), QStringLiteral("BHT"), {500}, {40});
    return createAuxTemperatureGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory, bht, nullptr);
}

} // namespace

// Each test function builds its own model, since several of them overwrite curves of the
// geohistory and would otherwise disturb the next row of data.
class TstDisplayViewerModelingThermalProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void temperatureRows_data();
    void temperatureRows();
    void vitriniteRows_data();
    void vitriniteRows();
    void groupsAndCurveLists();
    void nothingToFill();
    void lithologyColumn_data();
    void lithologyColumn();
};

// When this fails, QtTest skips the other functions of the class, so a missing unit set shows as
// one failure and not as a wrong profile in each test.
void TstDisplayViewerModelingThermalProfile::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

// Depths add up from the sea floor of the age: at the present 100, then 100 + 300 = 400, 400 + 500
// = 900 and 900 + 700 = 1600.
void TstDisplayViewerModelingThermalProfile::temperatureRows_data()
{
    // The three-layer model: Topo (deposited at 20 Myr, 300 m), Meio (45, 500 m), Base (60, 700 m);
    // sea floor 100 + 2 x age, surface 20 + 0.05 x age degC, basement heat flow 70.
    QTest::addColumn<int>("ageIndex");
    // Makes temperatureRows() lift the base of Topo to the sea floor before the group is created.
    QTest::addColumn<bool>("baseAtSeaFloor");
    QTest::addColumn<double>("age");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Values>("depth");
    // Litho and Temp belong to the layer that ends at the row, so the sea floor, where none ends,
    // has lithology 0 and the surface temperature.
    QTest::addColumn<Values>("litho");
    QTest::addColumn<Values>("temp");
    // HF, Phi and Cond belong to the layer that begins at the row. Nothing begins at the last one,
    // the basement: it shows the basement heat flow, 70, and zeros for the other two.
    QTest::addColumn<Values>("hf");
    QTest::addColumn<Values>("phi");
    QTest::addColumn<Values>("cond");
    // The shift can be read from Topo: its lithology 1 stands on the second row, at its base,
    // while its porosity 0.4 and conductivity 2.0 stand on the first, at its top.
    QTest::newRow("present: all three layers")
        << 0 << false << 0.0 << QStringList{"Superficie", "Topo_base", "Meio_base", "Base_base"}
        << Values{100, 400, 900, 1600} << Values{0, 1, 2, 3} << Values{20, 24.5, 36.5, 54.5}
        << Values{60, 60, 60, 70} << Values{0.4, 0.35, 0.3, 0} << Values{2.0, 2.1, 2.2, 0};
    // The sea floor is 100 + 2 x 30 = 160 and the surface temperature 20 + 0.05 x 30 = 21.5. Topo
    // dates from 20 Myr, so Meio lies directly under the water and its 0.35 and 2.1 move up to the
    // first row.
    QTest::newRow("30 Myr: the top layer not deposited yet")
        << 3 << false << 30.0 << QStringList{"Superficie", "Meio_base", "Base_base"} << Values{160, 660, 1360}
        << Values{0, 2, 3} << Values{21.5, 29.0, 47.0} << Values{60, 60, 70} << Values{0.35, 0.3, 0}
        << Values{2.1, 2.2, 0};
    // Base was deposited at exactly 60 Myr and still counts: a layer exists from its own
    // deposition age on. The rows are 100 + 2 x 60 = 220 and 220 + 700 = 920.
    QTest::newRow("60 Myr: one layer") << 6 << false << 60.0 << QStringList{"Superficie", "Base_base"}
                                       << Values{220, 920} << Values{0, 3} << Values{23.0, 33.5} << Values{60, 70}
                                       << Values{0.3, 0} << Values{2.2, 0};
    // Dropping the row of Topo must also drop its properties: the sea floor row takes the porosity
    // 0.35 and conductivity 2.1 of Meio, the next layer kept, and not the 0.4 and 2.0 of the layer
    // skipped.
    QTest::newRow("a base at the sea floor (within 1e-8) is skipped")
        << 0 << true << 0.0 << QStringList{"Superficie", "Meio_base", "Base_base"} << Values{100, 900, 1600}
        << Values{0, 2, 3} << Values{20, 36.5, 54.5} << Values{60, 60, 70} << Values{0.35, 0.3, 0}
        << Values{2.1, 2.2, 0};
}

void TstDisplayViewerModelingThermalProfile::temperatureRows()
{
    QFETCH(int, ageIndex);
    QFETCH(bool, baseAtSeaFloor);
    QFETCH(double, age);
    QFETCH(QStringList, names);
    QFETCH(Values, depth);
    QFETCH(Values, litho);
    QFETCH(Values, temp);
    QFETCH(Values, hf);
    QFETCH(Values, phi);
    QFETCH(Values, cond);
    BmTstGeohistory m = bmTstThreeLayerModel();
    // The basement flow is set to 70 at every age, apart from the 60 of the layers, so that a last
    // row filled from a layer by mistake would show. One value per age keeps the curve as long as
    // its index.
    qobject_cast<PdmNumericCurve *>(m.geohistory->curve(QStringLiteral("PaleoHeatFlow")).data())
        ->setData(Values(m.ages.size(), 70.0));
    if (baseAtSeaFloor) {
        auto *bottoms = qobject_cast<PdmMultipleNumericCurve *>(m.geohistory->curve(QStringLiteral("Bottoms")).data());
        // The dimension has to be chosen first, because replace() takes only a position and a
        // value. Zero for both reaches the base of Topo at the present.
        bottoms->setCurrentDimension(0);
        // This gives 100.0000005, which is 5e-7 below the sea floor but only 5e-9 of its depth.
        // The row is skipped only if the 1e-8 is taken relative to the depth.
        bottoms->replace(0, 100.0 * (1.0 + 5e-9));
    }
    const PdmSharedCurveGroup bht = calibrationGroup(m, QStringLiteral("Modeling_BHT_Data_m"), QStringLiteral("BHT"),
                                                     {500, 1500}, {40, 80});
    const PdmSharedCurveGroup aux =
        createAuxTemperatureGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory, bht, nullptr);
    QVERIFY(aux);
    int changes = 0;
    // Connected after the group was created, which already filled it for the present, so the
    // counter sees just the fill that follows.
    connect(aux.data(), &PdmCurveGroup::curveDataChanged, this, [&changes] { ++changes; });
    // The fill takes a position in the age index and returns the age found there, so 3 gives 30.0.
    QCOMPARE(fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, ageIndex), age);
    QCOMPARE(texts(aux, QStringLiteral("Name")), names);
    compareValues(numbers(aux, QStringLiteral("Depth")), depth);
    compareValues(numbers(aux, QStringLiteral("Litho")), litho);
    compareValues(numbers(aux, QStringLiteral("Temp")), temp);
    compareValues(numbers(aux, QStringLiteral("HF")), hf);
    compareValues(numbers(aux, QStringLiteral("Phi")), phi);
    compareValues(numbers(aux, QStringLiteral("Cond")), cond);
    // Listeners hear of the profile once the block closes: one notice per curve at most.
    QVERIFY(changes <= 6);
}

// Nothing is shifted in this profile, unlike the heat flow, porosity and conductivity of the
// temperature one: reflectance and temperature both stand on the row where their layer ends.
void TstDisplayViewerModelingThermalProfile::vitriniteRows_data()
{
    QTest::addColumn<int>("ageIndex");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Values>("depth");
    QTest::addColumn<Values>("litho");
    QTest::addColumn<Values>("easyRo");
    QTest::addColumn<Values>("temp");
    // Every value of a row is the base's own; the sea floor has the reflectance of a sediment
    // that converted nothing, exp(-1.6) %.
    QTest::newRow("present") << 0 << QStringList{"Superficie", "Topo_base", "Meio_base", "Base_base"}
                             << Values{100, 400, 900, 1600} << Values{0, 1, 2, 3}
                             << Values{std::exp(-1.6), 0.26, 0.42, 0.66} << Values{20, 24.5, 36.5, 54.5};
    // The reflectance is that of the age and not the final one: the base of Meio has reached 0.3
    // here and 0.42 at the present.
    QTest::newRow("30 Myr") << 3 << QStringList{"Superficie", "Meio_base", "Base_base"} << Values{160, 660, 1360}
                            << Values{0, 2, 3} << Values{std::exp(-1.6), 0.3, 0.54} << Values{21.5, 29.0, 47.0};
}

void TstDisplayViewerModelingThermalProfile::vitriniteRows()
{
    QFETCH(int, ageIndex);
    QFETCH(QStringList, names);
    QFETCH(Values, depth);
    QFETCH(Values, litho);
    QFETCH(Values, easyRo);
    QFETCH(Values, temp);
    BmTstGeohistory m = bmTstThreeLayerModel();
    const PdmSharedCurveGroup bht = calibrationGroup(m, QStringLiteral("Modeling_BHT_Data_m"), QStringLiteral("BHT"),
                                                     {500, 1500}, {40, 80});
    // The two calibration groups have depths of their own, which differ from each other and from
    // the rows of the profile. None of these depths may appear among the rows checked below.
    const PdmSharedCurveGroup ro = calibrationGroup(m, QStringLiteral("Modeling_RO_Data_m"), QStringLiteral("Ro"),
                                                    {800, 1400}, {0.4, 0.6});
    const PdmSharedCurveGroup aux =
        createAuxVitriniteGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory, ro, bht, nullptr);
    QVERIFY(aux);
    QCOMPARE(fillAuxVitriniteData(m.layerOutput, m.geohistory, aux, ageIndex), m.ages.at(ageIndex));
    QCOMPARE(texts(aux, QStringLiteral("Name")), names);
    compareValues(numbers(aux, QStringLiteral("Depth")), depth);
    compareValues(numbers(aux, QStringLiteral("Litho")), litho);
    compareValues(numbers(aux, QStringLiteral("EasyRo")), easyRo);
    compareValues(numbers(aux, QStringLiteral("Temp")), temp);
    // The marker for a missing reflectance must be far outside what a real one can be, so that no
    // computed value is taken for a gap.
    QCOMPARE(qobject_cast<PdmNumericCurve *>(aux->curve(QStringLiteral("EasyRo")).data())->naValue(), -99999.0);
}

void TstDisplayViewerModelingThermalProfile::groupsAndCurveLists()
{
    BmTstGeohistory m = bmTstThreeLayerModel();
    const PdmSharedCurveGroup bht = calibrationGroup(m, QStringLiteral("Modeling_BHT_Data_m"), QStringLiteral("BHT"),
                                                     {500}, {40});
    const PdmSharedCurveGroup ro = calibrationGroup(m, QStringLiteral("Modeling_RO_Data_m"), QStringLiteral("Ro"),
                                                    {800}, {0.4});
    // One list serves both calls. The first leaves seven curves in it and the second must leave
    // exactly six, which holds only if the list is replaced and not appended to.
    QList<PdmSharedCurve> curves;
    const PdmSharedCurveGroup temperature =
        createAuxTemperatureGroup(m.dm.get(), QStringLiteral("m 1"), m.layerOutput, m.geohistory, bht, &curves);
    QVERIFY(temperature);
    QCOMPARE(temperature->name(), QStringLiteral("Modeling_AuxTemperature_Data::m 1"));
    QStringList names;
    for (const PdmSharedCurve &curve : curves)
        names << curve->name();
    QCOMPARE(names, (QStringList{"Name", "Litho", "Temp", "HF", "Phi", "Cond", "BHT"}));
    // The shared pointers are compared, so the list must hold the measured curve itself and not a
    // copy; a change to the measurements then reaches whoever shows the list.
    QCOMPARE(curves.last(), bht->curve(QStringLiteral("BHT")));
    // Temporary: a new identity, in no well, filled for the present.
    QVERIFY(temperature->id().isTemporary());
    QVERIFY(!temperature->well());
    QCOMPARE(texts(temperature, QStringLiteral("Name")).size(), 4);
    QCOMPARE(qobject_cast<PdmNumericCurve *>(temperature->curve(QStringLiteral("Temp")).data())->unit().symbol(),
             QStringLiteral("degC"));

    const PdmSharedCurveGroup vitrinite =
        createAuxVitriniteGroup(m.dm.get(), QStringLiteral("m 1"), m.layerOutput, m.geohistory, ro, bht, &curves);
    QVERIFY(vitrinite);
    QCOMPARE(vitrinite->name(), QStringLiteral("Modeling_AuxVitrinite_Data::m 1"));
    names.clear();
    for (const PdmSharedCurve &curve : curves)
        names << curve->name();
    QCOMPARE(names, (QStringList{"Name", "Litho", "EasyRo", "Temp", "Ro", "BHT"}));

    // A missing group gives no profile group.
    QVERIFY(!createAuxTemperatureGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory,
                                       PdmSharedCurveGroup(), &curves));
    // The temperatures are valid here, so it is the missing reflectance group alone that must stop
    // the creation.
    QVERIFY(!createAuxVitriniteGroup(m.dm.get(), QStringLiteral("m"), m.layerOutput, m.geohistory,
                                     PdmSharedCurveGroup(), bht, &curves));
}

void TstDisplayViewerModelingThermalProfile::nothingToFill()
{
    // The failing fills alternate with good ones on the same group: a refusal has to empty the
    // rows, and a later valid age has to bring them back.
    BmTstGeohistory m = bmTstThreeLayerModel();
    const PdmSharedCurveGroup aux = temperatureProfile(m);
    QVERIFY(aux);
    QCOMPARE(fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, 3), 30.0);
    // An age outside the index (the run undone, say), or no bathymetry: 0.0 and no profile, the
    // rows shown before going.
    QCOMPARE(fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, 99), 0.0);
    QCOMPARE(texts(aux, QStringLiteral("Name")).size(), 0);
    QCOMPARE(fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, 3), 30.0);
    QCOMPARE(texts(aux, QStringLiteral("Name")).size(), 3);
    // This empties the bathymetry of the model for good, so it comes after the last fill that is
    // expected to succeed.
    qobject_cast<PdmNumericCurve *>(m.geohistory->curve(QStringLiteral("Bathymetry")).data())->setData(Values());
    QCOMPARE(fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, 0), 0.0);
    QCOMPARE(texts(aux, QStringLiteral("Name")).size(), 0);
    // A geohistory without ages gives no group at all.
    BmTstGeohistory empty = bmTstMakeGeohistory({}, {});
    // The calibration group exists, though without points, so that the refusal below is due to the
    // missing ages and not to a missing group.
    const PdmSharedCurveGroup emptyBht = calibrationGroup(empty, QStringLiteral("Modeling_BHT_Data_e"),
                                                          QStringLiteral("BHT"), {}, {});
    QVERIFY(!createAuxTemperatureGroup(empty.dm.get(), QStringLiteral("e"), empty.layerOutput, empty.geohistory,
                                       emptyBht, nullptr));
}

// The functions defined further down may follow the main function and the moc include, because
// both need only the class declaration above.
QTEST_MAIN(TstDisplayViewerModelingThermalProfile)
#include "tst_displayViewerModelingThermalProfile.moc"

void TstDisplayViewerModelingThermalProfile::lithologyColumn_data()
{
    QTest::addColumn<int>("ageIndex");
    // There is one interval less than there are rows in the profile, as the sea floor row closes
    // no layer: four rows at the present give three intervals.
    QTest::addColumn<Values>("tops");
    QTest::addColumn<Values>("bases");
    QTest::addColumn<Values>("codes");
    // Each layer from the row above to its base, with the lithology its base row carries.
    QTest::newRow("present: three layers") << 0 << Values{100, 400, 900} << Values{400, 900, 1600} << Values{1, 2, 3};
    QTest::newRow("30 Myr: two") << 3 << Values{160, 660} << Values{660, 1360} << Values{2, 3};
    QTest::newRow("60 Myr: one") << 6 << Values{220} << Values{920} << Values{3};
}

void TstDisplayViewerModelingThermalProfile::lithologyColumn()
{
    QFETCH(int, ageIndex);
    QFETCH(Values, tops);
    QFETCH(Values, bases);
    QFETCH(Values, codes);
    BmTstGeohistory m = bmTstThreeLayerModel();
    const PdmSharedCurveGroup aux = temperatureProfile(m);
    QVERIFY(aux);
    const PdmSharedCurveGroup column = createProfileLithologyGroup(m.dm.get(), aux);
    QVERIFY(column);
    // Temporary and in no well, like the profile: never saved.
    QVERIFY(column->id().isTemporary());
    QVERIFY(column->index()->id().isTemporary());
    QVERIFY(column->curve(QStringLiteral("Litho"))->id().isTemporary());
    QVERIFY(!column->well());
    // The pointer is taken before the refill and read after it, so the refill must write into this
    // same index and not put a new one in the group.
    auto *intervals = qobject_cast<PdmIntervalIndex *>(column->index().data());
    QVERIFY(intervals);
    // Made for the profile as it stands, then refilled for another age.
    QCOMPARE(intervals->numValues(), 3);
    // The profile goes first: the column is given no age and takes its intervals from whatever
    // rows the profile holds at that moment.
    fillAuxTemperatureData(m.layerOutput, m.geohistory, aux, ageIndex);
    fillProfileLithology(aux, column);
    compareValues(intervals->topVector()->data(), tops);
    compareValues(intervals->baseVector()->data(), bases);
    compareValues(numbers(column, QStringLiteral("Litho")), codes);
    // Both arguments are required, and each is left out in turn while the other is valid.
    QVERIFY(!createProfileLithologyGroup(nullptr, aux));
    QVERIFY(!createProfileLithologyGroup(m.dm.get(), PdmSharedCurveGroup()));
}
