// Samples of Multi-1D maps read from the member models' last results: the vertical location by
// sampling code with companion columns, null cells replaced, the age bracket, generation entries
// by layer and component, damaged results refused, and the samples' positions.
#include "bmiKinetics.h"
#include "bmiMapConfigSet.h"
#include "bmiMapResults.h"
#include "bmiMapResultsFixture.h"
#include "geoData.h"

#include <QTest>

#include <ogr_spatialref.h>

using R = BmiMapResultsProject;

class TstBmiMapResults : public QObject
{
    Q_OBJECT

private slots:
    void ageBracket_data();
    void ageBracket();
    void sample_data();
    void sample();
    void oneAge();
    void ageCheckAtTheLocation();
    void checks_data();
    void checks();
    void componentCheck_data();
    void componentCheck();
    void collectSamples_data();
    void collectSamples();
    void layerIndex();
};

// p is the index of the older end of the bracket and t the weight of that end. With ages 0, 10 and
// 20, age 4 gives p = 1 and t = (4 - 0) / (10 - 0) = 0.4.
void TstBmiMapResults::ageBracket_data()
{
    QTest::addColumn<double>("age");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("t");
    QTest::newRow("first age") << 0.0 << true << 1 << 0.0;
    QTest::newRow("between the first two") << 4.0 << true << 1 << 0.4;
    // An age that falls on a boundary belongs to the bracket that ends there: 10 gives p = 1 with
    // t = 1, not p = 2 with t = 0.
    QTest::newRow("second age") << 10.0 << true << 1 << 1.0;
    QTest::newRow("later bracket") << 15.0 << true << 2 << 0.5;
    QTest::newRow("last age") << 20.0 << true << 2 << 1.0;
    // Outside the ages the function returns false; the p and t of this line are placeholders that
    // are not compared.
    QTest::newRow("past the last") << 21.0 << false << 0 << 0.0;
}

void TstBmiMapResults::ageBracket()
{
    QFETCH(double, age);
    QFETCH(bool, inside);
    QFETCH(int, p);
    QFETCH(double, t);
    // Starting values that no accepted case expects, so an output left unwritten is noticed.
    int gotP = 0;
    double gotT = -1.0;
    QCOMPARE(bmiAgeBracket({0.0, 10.0, 20.0}, age, &gotP, &gotT), inside);
    if (inside) {
        QCOMPARE(gotP, p);
        QVERIFY(qAbs(gotT - t) < 1e-12);
    }
    // One age makes no bracket, even when it is the very age asked for.
    QVERIFY(!bmiAgeBracket({5.0}, 5.0, &gotP, &gotT));
}

// The expected values come from the fixture's cell functions, called with layer index and age
// index, both from 0. The row names tell the codes: types 1 temperature, 2 heat flow, 3 vitrinite,
// 4 porosity, 5 conductivity, 6 converted fraction; locations 2 base, 3 middle, 4 top, 5 the
// layer's interval.
void TstBmiMapResults::sample_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("component");
    QTest::addColumn<double>("value"); // NaN: refused
    QTest::addColumn<QString>("message");
    const double refused = qQNaN();
    // Weights as in bmiAgeBracket(): age 4 between 0 and 10 is 0.6 of the younger cell plus 0.4 of
    // the older.
    const auto lerp = [](double a, double b, double t) { return (1 - t) * a + t * b; };
    QTest::newRow("temperature base L1") << 1 << 2 << "L1" << 4 << QString() << lerp(R::temperature(0, 0), R::temperature(0, 1), 0.4) << QString();
    QTest::newRow("temperature at the first age") << 1 << 2 << "L2" << 0 << QString() << R::temperature(1, 0) << QString();
    // Temperature is kept at the base of each layer, so the top of a layer is read from the layer
    // above. L1 has none above it and takes the surface temperature instead.
    QTest::newRow("temperature top L1 is the surface") << 1 << 4 << "L1" << 4 << QString() << lerp(R::swit(0), R::swit(1), 0.4) << QString();
    // Age 10 is a stored age with t = 1, so only the cell at age index 1 counts and no mixing
    // shows.
    QTest::newRow("temperature top L2 is base L1") << 1 << 4 << "L2" << 10 << QString() << R::temperature(0, 1) << QString();
    // Base and top are each interpolated in age first and then averaged half and half; the top of
    // L3 is the base of L2.
    QTest::newRow("temperature middle of the deepest layer")
        << 1 << 3 << "L3" << 4 << QString()
        << 0.5 * lerp(R::temperature(2, 0), R::temperature(2, 1), 0.4) + 0.5 * lerp(R::temperature(1, 0), R::temperature(1, 1), 0.4)
        << QString();
    // L3 has no cell at 20 Myr: the nearest shallower layer's.
    QTest::newRow("temperature cell without value") << 1 << 2 << "L3" << 15 << QString() << lerp(R::temperature(2, 1), R::temperature(1, 2), 0.5) << QString();
    // Heat flow is kept at the top of each layer, the reverse of temperature, so the base of L1
    // reads the cell of L2.
    QTest::newRow("heat flow base L1 is top L2") << 2 << 2 << "L1" << 4 << QString() << lerp(R::heatFlow(1, 0), R::heatFlow(1, 1), 0.4) << QString();
    // No layer lies under L3 to supply its base, so the paleo heat flow of the model is used.
    QTest::newRow("heat flow base of the deepest layer") << 2 << 2 << "L3" << 4 << QString() << lerp(R::paleoHeatFlow(0), R::paleoHeatFlow(1), 0.4) << QString();
    QTest::newRow("heat flow top L2") << 2 << 4 << "L2" << 4 << QString() << lerp(R::heatFlow(1, 0), R::heatFlow(1, 1), 0.4) << QString();
    // The mean of the top of L2 and its base, which is the top of L3, both at the first age.
    QTest::newRow("heat flow middle L2") << 2 << 3 << "L2" << 0 << QString() << 0.5 * R::heatFlow(1, 0) + 0.5 * R::heatFlow(2, 0) << QString();
    QTest::newRow("vitrinite base L2") << 3 << 2 << "L2" << 0 << QString() << R::easyRo(1, 0) << QString();
    // No companion column: nothing to read above the first layer (refused, not sampled as 0).
    QTest::newRow("vitrinite top L1") << 3 << 4 << "L1" << 4 << QString() << refused
                                      << "o modelo 'A' não apresenta dados de Modelagem: Vitrinita para a idade escolhida (4 Myr) na camada 'L1'.";
    QTest::newRow("porosity interval") << 4 << 5 << "L2" << 4 << QString() << lerp(R::porosity(1, 0), R::porosity(1, 1), 0.4) << QString();
    // At 20 Myr the porosity cell of L2 is null. An interval value does not borrow from another
    // layer as temperature does; the cell at 10 Myr is used alone instead of half of each.
    QTest::newRow("porosity cell without value takes the other") << 4 << 5 << "L2" << 15 << QString() << R::porosity(1, 1) << QString();
    // The results hold a fraction and the sample is a percentage, hence the factor of 100. Index 0
    // of convFrac is the total and index 1 the component C1; an empty component name asks for the
    // total.
    QTest::newRow("converted fraction, total") << 6 << 5 << "L2" << 4 << QString() << 100.0 * lerp(R::convFrac(0, 0), R::convFrac(0, 1), 0.4) << QString();
    QTest::newRow("converted fraction, component") << 6 << 5 << "L2" << 10 << "C1" << 100.0 * R::convFrac(1, 1) << QString();
    // A component that is not in the results gives the same message as a quantity that is not
    // there at all.
    QTest::newRow("no such component") << 6 << 5 << "L2" << 10 << "C9" << refused
                                       << "o modelo 'A' não apresenta dados de Modelagem: Fração convertida para a idade escolhida (10 Myr) na camada 'L2'.";
    QTest::newRow("unknown layer") << 1 << 2 << "LX" << 4 << QString() << refused
                                   << "a camada 'LX' não foi encontrada no resultado da última execução do modelo 'A'.";
    // One year past the last age is already refused: values are not extrapolated, and the message
    // gives the range of the model.
    QTest::newRow("age past the results") << 1 << 2 << "L1" << 21 << QString() << refused
                                          << "a idade escolhida (21 Myr) esta fora do intervalo de idade geológica do modelo 'A' [0;20].";
    QTest::newRow("conductivity not in the results") << 5 << 5 << "L1" << 4 << QString() << refused
                                                     << "o modelo 'A' não apresenta dados de Modelagem: Condutividade para a idade escolhida (4 Myr) na camada 'L1'.";
}

void TstBmiMapResults::sample()
{
    QFETCH(int, dataType);
    QFETCH(int, location);
    QFETCH(QString, layer);
    QFETCH(int, age);
    QFETCH(QString, component);
    QFETCH(double, value);
    QFETCH(QString, message);
    R p;
    p.addModel("A", p.addWell("W1", 0, 0), true);
    PdmSharedCurveGroup geohistory, layers;
    QString text;
    // Sampling works on the two loaded tables, so a failed load ends the test here instead of
    // looking like a wrong sample.
    QVERIFY(bmiLoadModelResults(p.project, "A", &geohistory, &layers, &text));
    double got = -1.0;
    const bool ok = bmiSampleModelResult(geohistory, layers, BmiMapSampleQuery{dataType, location, layer, age, component},
                                         "A", &got, &text);
    // NaN in the value column stands for an expected refusal, so the outcome is compared before
    // the number or the message.
    QCOMPARE(ok, !qIsNaN(value));
    if (ok)
        QVERIFY2(qAbs(got - value) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    else
        QCOMPARE(text, message);
}

void TstBmiMapResults::oneAge()
{
    // A damaged result with one age cannot be bracketed: refused, nothing read past the index.
    R p;
    // The last argument replaces the ages of the result with the single age 0, which is also the
    // age asked for below, so the refusal is due to the number of ages and not to the range.
    p.addModel("A", p.addWell("W1", 0, 0), true, 0.0, {0.0});
    QString text;
    QVERIFY(!checkAgeResult(1, 5, "A", "L1", 0, QString(), p.project, &text));
    QCOMPARE(text, QStringLiteral("o resultado da última execução do modelo 'A' tem menos de duas idades."));
}

void TstBmiMapResults::ageCheckAtTheLocation()
{
    // Vitrinite has a value at the base of the first layer, none above it.
    R p;
    p.addModel("A", p.addWell("W1", 0, 0), true);
    QString text;
    // The two calls differ only in the location code, 2 for the base and 4 for the top, so the
    // different outcomes come from the location.
    QVERIFY2(checkAgeResult(3, 2, "A", "L1", 10, QString(), p.project, &text), qPrintable(text));
    QVERIFY(!checkAgeResult(3, 4, "A", "L1", 10, QString(), p.project, &text));
    QCOMPARE(text, QStringLiteral("o modelo 'A' não apresenta dados de Modelagem: Vitrinita para a idade escolhida (10 Myr) "
                                  "na camada 'L1'."));
}

// Messages here begin with 'Erro: ', which BmiMapConfigSet::checkData() puts before the text; the
// sampling functions return the same sentences without it.
void TstBmiMapResults::checks_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine") << 1 << 2 << "L3" << 10 << QString();
    QTest::newRow("layer missing") << 1 << 2 << "L9" << 10
                                   << "Erro: a camada 'L9' não foi encontrada no resultado da última execução do modelo 'A'.";
    // Converted fraction exists only for source rocks. L1 is not one; L2 is, but names no kinetics
    // in the plain fixture, which gives the next case its own message.
    QTest::newRow("not a source rock") << 6 << 5 << "L1" << 10
                                       << "Erro: a camada 'L1' não é do tipo geradora no resultado da última execução do modelo 'A'.";
    QTest::newRow("source rock without kinetics")
        << 6 << 5 << "L2" << 10
        << "Erro: a camada 'L2' não possue cinética valida no resultado da última execução do modelo 'A'.";
    QTest::newRow("age out of range") << 1 << 2 << "L1" << 30
                                      << "Erro: a idade escolhida (30 Myr) esta fora do intervalo de idade geológica do modelo 'A' [0;20].";
    QTest::newRow("vitrinite above the first layer")
        << 3 << 4 << "L1" << 10
        << "Erro: o modelo 'A' não apresenta dados de Modelagem: Vitrinita para a idade escolhida (10 Myr) na camada 'L1'.";
}

void TstBmiMapResults::checks()
{
    QFETCH(int, dataType);
    QFETCH(int, location);
    QFETCH(QString, layer);
    QFETCH(int, age);
    QFETCH(QString, message);
    R p;
    p.addModel("A", p.addWell("W1", 0, 0), true);
    p.addModel("B", p.addWell("W2", 100, 0), true);
    p.addModel("C", p.addWell("W3", 0, 100), true);
    BmiMapConfigSet c(p.project);
    c.data().dataType = dataType;
    c.setVerticalLocation(location);
    // The same fixture results serve all three models, so the message names A, the first in the
    // list.
    c.setModelNames({"A", "B", "C"});
    c.setLayerName(layer);
    c.setAge(age);
    QString text;
    QCOMPARE(c.checkData(&text), message.isEmpty());
    QCOMPARE(text, message);
}

void TstBmiMapResults::componentCheck_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("message");
    QTest::newRow("total") << 6 << QString() << QString();
    QTest::newRow("a component of the kinetics") << 6 << "C1" << QString();
    QTest::newRow("a component the kinetics lacks")
        << 6 << "C2"
        << "Erro: a cinética 'K1' da camada 'L2' não possue componente 'C2' no resultado da última execução do modelo 'A'.";
    // The component is C1, and a name that differs only in case does not match it.
    QTest::newRow("names compared exactly")
        << 6 << "c1"
        << "Erro: a cinética 'K1' da camada 'L2' não possue componente 'c1' no resultado da última execução do modelo 'A'.";
}

void TstBmiMapResults::componentCheck()
{
    // L2 is a source rock of the library's kinetic model "K1", whose one component is "C1".
    QFETCH(int, dataType);
    QFETCH(QString, component);
    QFETCH(QString, message);
    R p;
    QString error;
    const PdmSharedCurveGroup kinetics = BmiKinetics::createKineticsGroup(&p.dm, "K1", &error);
    QVERIFY2(kinetics, qPrintable(error));
    // The kinetics group joins the project first, because the component group is then attached to
    // it.
    BmiKinetics::addKineticsGroup(p.project, kinetics);
    const PdmSharedCurveGroup c1 = BmiKinetics::createComponentGroup(&p.dm, "K1", "C1", &error);
    QVERIFY2(c1, qPrintable(error));
    BmiKinetics::addComponentGroup(p.project, kinetics, c1);
    const QStringList names{"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // Integer division spreads the wells: i = 0, 1, 2 gives (0, 0), (100, 0) and (0, 100),
        // three distinct points that are not on one line.
        p.addModel(names.at(i), p.addWell("W" + QString::number(i), 100.0 * (i % 2), 100.0 * (i / 2)), true);
        const auto kinetic =
            bmiModelGroup(p.project, names.at(i), BmiLayerOutput)->curve("Kinetic").objectCast<PdmTextCurve>();
        // One entry for each layer, L1 to L3, so only L2 refers to the kinetics K1. It is written
        // into every member model because the check goes through all of them.
        kinetic->setData({"", "K1", ""});
    }
    BmiMapConfigSet c(p.project);
    c.data().dataType = dataType;
    c.setVerticalLocation(5);
    c.setModelNames(names);
    c.setLayerName("L2");
    c.setAge(10);
    c.setComponentName(component);
    QString text;
    QCOMPARE(c.checkData(&text), message.isEmpty());
    QCOMPARE(text, message);
}

void TstBmiMapResults::collectSamples_data()
{
    QTest::addColumn<bool>("geographic");
    QTest::newRow("projected project") << false;
    QTest::newRow("geographic project") << true;
}

void TstBmiMapResults::collectSamples()
{
    // Wells in UTM zone 23S; a geographic project places the samples at longitude, latitude.
    QFETCH(bool, geographic);
    R p;
    // The wells keep this projection in both cases. Only the projection of the project changes, so
    // the geographic case has to transform the coordinates and the projected case must not.
    const OGRSpatialReference utm = spatialReferenceFromEpsg(32723);
    const OGRSpatialReference project = geographic ? spatialReferenceFromEpsg(4326) : utm;
    p.project->setProjection(spatialReferenceToWkt(project));
    const double xs[] = {300000.0, 350000.0, 320000.0};
    const double ys[] = {7400000.0, 7410000.0, 7450000.0};
    const char *names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const PdmSharedWell well = p.addWell(QStringLiteral("W%1").arg(i), xs[i], ys[i]);
        well->setProjection(spatialReferenceToWkt(utm));
        // The last argument raises the temperatures of the model by 100 for each step of i, so a
        // sample's value tells which model it was read from.
        p.addModel(names[i], well, true, 100.0 * i);
    }
    BmiMapConfigSet c(p.project);
    c.data().dataType = 1;
    c.setVerticalLocation(2);
    // Listed in another order than they were created: the samples must follow this list, which
    // order[] below turns into creation indexes.
    c.setModelNames({"C", "A", "B"});
    c.setLayerName("L2");
    c.setAge(4);
    QString text;
    QVERIFY2(c.checkData(&text), qPrintable(text));
    const QList<MapSamplePoint> samples = c.collectSamples();
    QCOMPARE(samples.size(), 3);
    const int order[] = {2, 0, 1};
    // Base of L2 at age 4 by the 0.6 and 0.4 weights, before the shift of each model.
    const double cell = 0.6 * R::temperature(1, 0) + 0.4 * R::temperature(1, 1);
    for (int i = 0; i < 3; ++i) {
        const int m = order[i];
        // The first sample belongs to C, created third, so m = 2 and the expected value is cell +
        // 200.
        QVERIFY(qAbs(samples.at(i).value - (cell + 100.0 * m)) < 1e-9);
        if (geographic) {
            // The eastings lie west of the central meridian of zone 23, 45 degrees west, whose
            // easting is 500000. The ranges of x and y do not overlap, so swapping longitude and
            // latitude fails as well.
            QVERIFY2(samples.at(i).x > -48.0 && samples.at(i).x < -44.0, qPrintable(QString::number(samples.at(i).x)));
            QVERIFY(samples.at(i).y > -25.0 && samples.at(i).y < -22.0);
        } else {
            // Well and project share one projection here, so the coordinates come through
            // unchanged.
            QCOMPARE(samples.at(i).x, xs[m]);
            QCOMPARE(samples.at(i).y, ys[m]);
        }
    }
}

void TstBmiMapResults::layerIndex()
{
    // Two models on one well both listed; the deepest layer is there; a model never run adds nothing.
    R p;
    const PdmSharedWell w1 = p.addWell("W1", 0, 0);
    const PdmSharedWell w2 = p.addWell("W2", 10, 0);
    p.addModel("A", w1, true);
    p.addModel("B", w1, true);
    p.addModel("C", w2, true);
    p.addModel("D", p.addWell("W3", 20, 0), false);
    // The index goes from layer name to pairs of well and model, and one well may appear in
    // several pairs.
    const BmiLayerModelIndex index = bmiLayerModelIndex({w1, w2}, p.project);
    QCOMPARE(index.keys(), (QStringList{"L1", "L2", "L3"}));
    QStringList ofW1 = index.value("L3").values(w1);
    // Sorted so that the check does not depend on the order in which the container returns the
    // models of one well.
    ofW1.sort();
    QCOMPARE(ofW1, (QStringList{"A", "B"}));
    QCOMPARE(index.value("L3").values(w2), QStringList{"C"});
    // Counts pairs, not wells: A and B on W1 and C on W2 make three.
    QCOMPARE(index.value("L1").size(), 3);
}

QTEST_GUILESS_MAIN(TstBmiMapResults)
#include "tst_bmiMapResults.moc"
