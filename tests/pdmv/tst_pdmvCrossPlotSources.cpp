// The cross plot's point sources over model curves: pairing of two curves by depth (shared or
// separate indexes, units, any index order), curve against index, duplicated samples, invalid
// samples, the load texts, the lithology fill and its failures, axis swaps and replacing data.
#include "zornaTestUnits.h"

#include "pdmvCurveDupSamplesDataSrc.h"
#include "pdmvCurveIndexDataSrc.h"
#include "pdmvCurvePairDataSrc.h"
#include "pdmvCrossPlotModel.h"
#include "pdmvLayerFixture.h"

#include "lithologyManagerBase.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"

#include <QTest>

#include <memory>

using Values = QVector<double>;
using Points = QList<QPointF>;

namespace {

const double na = pdmvTstNa;

Values pdmvTstReversed(Values v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

} // namespace

class TstPdmvCrossPlotSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pairs_data();
    void pairs();
    void sharedIndexAndInvalidSamples();
    void loadTexts_data();
    void loadTexts();
    void curveAgainstIndex();
    void duplicates_data();
    void duplicates();
    void lithologyFill_data();
    void lithologyFill();
    void layerFill();
    void lithologyFillFailures_data();
    void lithologyFillFailures();
    void replaceDataKeepsOldCurvesOnFailure();
    void keptPointsFollowChanges_data();
    void keptPointsFollowChanges();
};

void TstPdmvCrossPlotSources::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
}

void TstPdmvCrossPlotSources::pairs_data()
{
    QTest::addColumn<Values>("xDepths");
    QTest::addColumn<QString>("yDepthUnit");
    QTest::addColumn<Values>("yDepths");
    QTest::addColumn<Points>("points");
    // x values are 10 * row, y values 100 + row.
    QTest::newRow("half steps against whole") << Values{1000.0, 1000.5, 1001.0} << "m" << Values{1000.0, 1001.0}
                                              << Points{{0, 100}, {20, 101}};
    QTest::newRow("metres against feet") << Values{304.8, 609.6, 700.0} << "ft" << Values{1000, 1500, 2000}
                                         << Points{{0, 100}, {10, 102}};
    QTest::newRow("both decreasing") << Values{1001.0, 1000.5, 1000.0} << "m" << Values{1001.0, 1000.0}
                                     << Points{{0, 100}, {20, 101}};
    QTest::newRow("one decreasing") << Values{1000.0, 1000.5, 1001.0} << "m" << Values{1001.0, 1000.0}
                                    << Points{{0, 101}, {20, 100}};
    QTest::newRow("unsorted") << Values{1001.0, 1000.0, 1000.5} << "m" << Values{1000.5, 999.0, 1001.0}
                              << Points{{0, 102}, {20, 100}};
}

void TstPdmvCrossPlotSources::pairs()
{
    QFETCH(Values, xDepths);
    QFETCH(QString, yDepthUnit);
    QFETCH(Values, yDepths);
    QFETCH(Points, points);
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    Values xValues, yValues;
    for (int i = 0; i < xDepths.size(); ++i)
        xValues << 10.0 * i;
    for (int i = 0; i < yDepths.size(); ++i)
        yValues << 100.0 + i;
    const auto x = m.curve(m.group(well, QStringLiteral("A"), xDepths), QStringLiteral("DT"), QStringLiteral("us/ft"), xValues);
    const auto y = m.curve(m.group(well, QStringLiteral("B"), yDepths, yDepthUnit), QStringLiteral("RHOB"),
                           QStringLiteral("g/cm3"), yValues);
    auto src = m.pair(x, y, QStringLiteral("us/ft"), QStringLiteral("g/cm3"));
    QString error;
    QVERIFY2(src->validate(&error), qPrintable(error));
    QVERIFY(!src->sharesIndex());
    QCOMPARE(pdmvTstPoints(*src), points);
    // Swapped twice, the source is as it was.
    src->swapAxes();
    Points swapped;
    for (const QPointF &p : points)
        swapped << QPointF(p.y(), p.x());
    QCOMPARE(pdmvTstPoints(*src), swapped);
    QCOMPARE(src->xUnit().symbol(), Unit(QStringLiteral("g/cm3")).symbol());
    src->swapAxes();
    QCOMPARE(pdmvTstPoints(*src), points);
    double min = 0, max = 0;
    QVERIFY(src->domain(&min, &max));
    QCOMPARE(min, points.first().x() < points.last().x() ? points.first().x() : points.last().x());
}

// Two curves of one group share its index: point n is row n. An NA or invalid sample of a curve
// or of the index makes the point invalid, and the limits pass over it; no valid point fails.
void TstPdmvCrossPlotSources::sharedIndexAndInvalidSamples()
{
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("A"), {1000, 1001, 1002, 1003, 1004});
    const auto x = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, na, 80, 90, 100});
    const auto y = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.1, 2.2, 2.3, 2.4, 9.9});
    pdmCast<PdmNumericIndex>(group->index())->dataVector()->setValid(3, false);
    qSharedPointerCast<PdmNumericCurve>(y->curve())->setValid(4, false);
    auto src = m.pair(x, y, QStringLiteral("us/ft"), QStringLiteral("g/cm3"));
    QString error;
    QVERIFY2(src->validate(&error), qPrintable(error));
    QVERIFY(src->sharesIndex());
    QVERIFY(src->rowPairs().isEmpty());
    QCOMPARE(pdmvTstPoints(*src), (Points{{60, 2.1}, {80, 2.3}}));
    double min = 0, max = 0;
    src->range(&min, &max);
    QCOMPARE(min, 2.1);
    QCOMPARE(max, 2.3);
    // Disjoint depths: no points at all.
    const auto far = m.curve(m.group(well, QStringLiteral("B"), {2000, 2001}), QStringLiteral("GR"),
                             QStringLiteral("gAPI"), {1, 2});
    auto none = m.pair(x, far, QStringLiteral("us/ft"), QStringLiteral("gAPI"));
    QVERIFY(!none->validate(&error));
    QCOMPARE(error, QStringLiteral("Dados não formam pontos válidos."));
    QVERIFY(!none->enabled());
    QVERIFY(!none->range(&min, &max));
    int first = 0, last = 0;
    QVERIFY(!none->currentDomainLimits(&first, &last));
}

void TstPdmvCrossPlotSources::loadTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("xUnit");
    QTest::addColumn<QString>("yUnit");
    QTest::addColumn<bool>("intervalIndex");
    QTest::addColumn<QString>("text");
    QTest::newRow("pair, curve unit") << 0 << "m" << "g/cm3" << false << "Curva DT não é compatível com a unidade 'm'.";
    QTest::newRow("pair, interval index") << 0 << "us/ft" << "g/cm3" << true
                                          << "Os índices referentes às curvas devem ser do tipo Numérico.";
    QTest::newRow("curve against index, index unit") << 1 << "us/ft" << "s" << false
                                                     << "Índice DEPT não é compatível com a unidade 's'.";
    QTest::newRow("curve against index, interval index") << 1 << "us/ft" << "m" << true
                                                         << "O índice referente à curva deve ser do tipo Numérico.";
    QTest::newRow("duplicates, two units") << 2 << "us/ft" << "us/m" << false
                                           << "Para exibir duplicatas, os dois eixos do gráfico devem ter a mesma unidade.";
}

void TstPdmvCrossPlotSources::loadTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, xUnit);
    QFETCH(QString, yUnit);
    QFETCH(bool, intervalIndex);
    QFETCH(QString, text);
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = intervalIndex ? m.intervals(well, {1, 2}, {2, 3})
                                                    : m.group(well, QStringLiteral("A"), {1000, 1001});
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70});
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.1, 2.2});
    std::unique_ptr<PdmvMultiCrossPlotDataSrc> src;
    const PdmDepthVisualizationMode datum;
    if (kind == 0)
        src = m.pair(dt, rhob, xUnit, yUnit);
    else if (kind == 1)
        src = std::make_unique<PdmvCurveIndexDataSrc>(dt, 1, QString(), Unit(xUnit), Unit(yUnit), datum, nullptr,
                                                      &m.lithologies, m.dm.get());
    else
        src = std::make_unique<PdmvCurveDupSamplesDataSrc>(dt, QString(), Unit(xUnit), datum, nullptr,
                                                           &m.lithologies, m.dm.get());
    if (kind == 2)
        src->setUnits(Unit(xUnit), Unit(yUnit));
    QString error;
    QVERIFY(!src->validate(&error));
    QCOMPARE(error, text);
}

// A curve against its index: index on y for axis 1, on x for axis 0; a swap toggles the axis.
void TstPdmvCrossPlotSources::curveAgainstIndex()
{
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const auto gr = m.curve(m.group(well, QStringLiteral("A"), {1000, 1001, 1002}), QStringLiteral("GR"),
                            QStringLiteral("gAPI"), {50, na, 70});
    PdmvCurveIndexDataSrc src(gr, 1, QString(), Unit(QStringLiteral("gAPI")), Unit(QStringLiteral("ft")),
                              PdmDepthVisualizationMode(), nullptr, &m.lithologies, m.dm.get());
    QString error;
    QVERIFY2(src.validate(&error), qPrintable(error));
    const Points points = pdmvTstPoints(src);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.at(0).x(), 50.0);
    QVERIFY(qAbs(points.at(1).y() - 1002 / 0.3048) < 1e-6);
    QVERIFY(qAbs(src.indexValue(2) - 1002 / 0.3048) < 1e-6);
    src.swapAxes();
    QCOMPARE(src.indexAxis(), 0);
    QVERIFY(qAbs(pdmvTstPoints(src).at(1).x() - 1002 / 0.3048) < 1e-6);
    src.swapAxes();
    QCOMPARE(src.indexAxis(), 1);
    QCOMPARE(pdmvTstPoints(src), points);
}

void TstPdmvCrossPlotSources::duplicates_data()
{
    QTest::addColumn<Values>("depths");
    QTest::addColumn<Values>("values");
    QTest::addColumn<Points>("points");
    QTest::newRow("three equal depths give the first two") << Values{1, 2, 2, 2, 3} << Values{10, 20, 21, 22, 30}
                                                           << Points{{20, 21}};
    QTest::newRow("an NA sample is passed over") << Values{1, 1, 1, 2} << Values{na, 11, 12, 20} << Points{{11, 12}};
    QTest::newRow("one usable sample is no point") << Values{1, 1, 2, 2} << Values{10, na, 20, 21}
                                                   << Points{{20, 21}};
    QTest::newRow("two runs") << Values{5, 5, 6, 7, 7} << Values{1, 2, 3, 4, 5} << Points{{1, 2}, {4, 5}};
}

void TstPdmvCrossPlotSources::duplicates()
{
    QFETCH(Values, depths);
    QFETCH(Values, values);
    QFETCH(Points, points);
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const auto gr = m.curve(m.group(well, QStringLiteral("A"), depths), QStringLiteral("GR"), QStringLiteral("gAPI"),
                            values);
    PdmvCurveDupSamplesDataSrc src(gr, QString(), Unit(QStringLiteral("gAPI")), PdmDepthVisualizationMode(), nullptr,
                                   &m.lithologies, m.dm.get());
    QString error;
    QVERIFY2(src.validate(&error), qPrintable(error));
    QCOMPARE(pdmvTstPoints(src), points);
    src.swapAxes();
    QCOMPARE(pdmvTstPoints(src), points);
    // Without repeated depths there is no point.
    const auto plain = m.curve(m.group(well, QStringLiteral("B"), {1, 2, 3}), QStringLiteral("GR"),
                               QStringLiteral("gAPI"), {1, 2, 3});
    PdmvCurveDupSamplesDataSrc none(plain, QString(), Unit(QStringLiteral("gAPI")), PdmDepthVisualizationMode(),
                                    nullptr, &m.lithologies, m.dm.get());
    QVERIFY(!none.validate(&error));
    QCOMPARE(error, QStringLiteral("Dados não formam pontos válidos."));
}

void TstPdmvCrossPlotSources::lithologyFill_data()
{
    QTest::addColumn<bool>("decreasing");
    QTest::newRow("index increasing") << false;
    QTest::newRow("index decreasing") << true;
}

// Intervals 100-110 (code 1), 110-120 (code 2.9, truncated to 2), 130-140 (NA code): a depth on
// a shared boundary takes the first interval, a depth in a gap, above the first top or in the
// interval without code is white. The order of the pair's indexes changes nothing.
void TstPdmvCrossPlotSources::lithologyFill()
{
    QFETCH(bool, decreasing);
    PdmvTstCrossPlotModel m;
    m.lithologies.addLithology(Lithology(1, -1, QStringLiteral("Areia"), QString(), QString(), QColor(255, 255, 0)), true);
    m.lithologies.addLithology(Lithology(2, -1, QStringLiteral("Folhelho"), QString(), QString(), QColor(0, 128, 0)), true);
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const Values depths{95, 100, 105, 110, 120, 125, 135, 140.5};
    Values x, y;
    for (int i = 0; i < depths.size(); ++i) {
        x << i;
        y << 10 + i;
    }
    const Values xDepths = decreasing ? pdmvTstReversed(depths) : depths;
    const Values xValues = decreasing ? pdmvTstReversed(x) : x;
    const auto dt = m.curve(m.group(well, QStringLiteral("A"), xDepths), QStringLiteral("DT"), QStringLiteral("us/ft"),
                            xValues);
    const auto rhob = m.curve(m.group(well, QStringLiteral("B"), depths), QStringLiteral("RHOB"),
                              QStringLiteral("g/cm3"), y);
    const auto codes = m.curve(m.intervals(well, {100, 110, 130}, {110, 120, 140}), QStringLiteral("LITO"),
                               QString(), {1, 2.9, na}, lithologyInternalCodeTag());
    auto src = m.pair(dt, rhob, QStringLiteral("us/ft"), QStringLiteral("g/cm3"));
    QString error;
    QVERIFY2(src->validate(&error), qPrintable(error));
    QVERIFY(src->setFill(PdmvMultiCrossPlotDataSrc::LithologyFill, {}, codes));
    QVERIFY2(src->fillMessage().isEmpty(), qPrintable(src->fillMessage()));
    QVERIFY(src->hasFillValues());
    const double white = 16777215, yellow = 255 * 65536 + 255 * 256, green = 128 * 256;
    QMap<double, double> colourAtX;
    int first = 0, last = -1;
    QVERIFY(src->currentDomainLimits(&first, &last));
    for (int i = first; i <= last; ++i) {
        double px = 0, py = 0, z = 0;
        QVERIFY(src->values(i, &px, &py));
        QVERIFY(src->zValue(i, &z));
        colourAtX.insert(px, z);
    }
    const QList<double> expected{white, yellow, yellow, yellow, green, white, white, white};
    QCOMPARE(colourAtX.values(), expected);
    QCOMPARE(src->fillLithologyCodes(), (QSet<int>{1, 2}));
    // The same fill again changes nothing.
    QVERIFY(!src->setFill(PdmvMultiCrossPlotDataSrc::LithologyFill, {}, codes));
}

// Layers FM 100-130 (red), FM 150-170 (green) and ZN 175-185 without style, in m below sea level:
// both FM layers take the colour of the first met, the layer without style black, and a depth
// in no layer white. A filter of the ZN type colours only its layer.
void TstPdmvCrossPlotSources::layerFill()
{
    MarkerTestProject p;
    QVERIFY2(p.ok, qPrintable(p.message));
    // After the project, which installs its own stand-in.
    pdmvLayerInstallEvaluator();
    pdmvAddLayer(&p, QStringLiteral("A"), QStringLiteral("FM"), 100, 130, QStringLiteral("solid 255 0 0"));
    pdmvAddLayer(&p, QStringLiteral("B"), QStringLiteral("FM"), 150, 170, QStringLiteral("solid 0 255 0"));
    pdmvAddLayer(&p, QStringLiteral("C"), QStringLiteral("ZN"), 175, 185, QString());
    const PdmvLayerWell w = pdmvLayerWell(&p, 10, 100, 10, [](double d) { return d; });
    const PdmSharedConstWorkCurve gr = PdmConstWorkCurve::create(w.gr);
    PdmvCurvePairDataSrc src(gr, gr, QString(), w.gr->unit(), w.gr->unit(), PdmDepthVisualizationMode(4, false),
                             p.layers(), nullptr, &p.dm);
    QString error;
    QVERIFY2(src.validate(&error), qPrintable(error));
    QVERIFY(src.setFill(PdmvMultiCrossPlotDataSrc::LayerFill, {}, PdmSharedConstWorkCurve()));
    QVERIFY2(src.fillMessage().isEmpty(), qPrintable(src.fillMessage()));
    const double white = 16777215, red = 255 * 65536;
    QList<double> colours;
    for (int i = 0; i < 10; ++i) {
        double z = 0;
        QVERIFY(src.zValue(i, &z));
        colours << z;
    }
    QCOMPARE(colours, (QList<double>{red, red, red, red, white, red, red, red, 0, white}));
    QCOMPARE(src.fillLayerNames(), (QSet<QString>{QStringLiteral("FM"), QStringLiteral("ZN")}));
    QVERIFY(!src.setFill(PdmvMultiCrossPlotDataSrc::LayerFill, {}, PdmSharedConstWorkCurve()));
    QVERIFY(src.setFill(PdmvMultiCrossPlotDataSrc::LayerFill, {QStringLiteral("ZN")}, PdmSharedConstWorkCurve()));
    double z = 0;
    QVERIFY(src.zValue(8, &z));
    QCOMPARE(z, 0.0);
    QVERIFY(src.zValue(0, &z));
    QCOMPARE(z, white);
}

void TstPdmvCrossPlotSources::lithologyFillFailures_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("two wells") << 0 << "as curvas deste dado pertencem a poços diferentes.";
    QTest::newRow("index unit no distance") << 1
                                            << "a unidade do índice associado às curvas deste dado não está definida "
                                               "em uma grandeza de distância.";
    QTest::newRow("no lithology semantic") << 2
                                           << "semântica que define curvas de litologia não foi encontrada no projeto.";
    QTest::newRow("curve of another semantic") << 3 << "curva selecionada para preenchimento não armazena litologias.";
    QTest::newRow("curve of another well") << 4
                                           << "curva de litologia selecionada para preenchimento não está contida no "
                                              "mesmo poço das demais curvas deste dado.";
    QTest::newRow("index not of intervals") << 5
                                            << "índice da curva de litologia selecionada para preenchimento não é "
                                               "intervalado.";
}

void TstPdmvCrossPlotSources::lithologyFillFailures()
{
    QFETCH(int, failure);
    QFETCH(QString, text);
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedWell other = m.well(QStringLiteral("W2"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("A"), {100, 101}, failure == 1 ? "s" : "m");
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70});
    const auto rhob = failure == 0 ? m.curve(m.group(other, QStringLiteral("B"), {100, 101}), QStringLiteral("RHOB"),
                                             QStringLiteral("g/cm3"), {2.1, 2.2})
                                   : m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.1, 2.2});
    const QString tag = failure == 2 ? QString() : failure == 3 ? QStringLiteral("gr") : lithologyInternalCodeTag();
    if (failure == 3)
        m.semantic(lithologyInternalCodeTag());
    const PdmSharedCurveGroup codesGroup = failure == 5 ? m.group(well, QStringLiteral("L"), {100, 101})
                                         : m.intervals(failure == 4 ? other : well, {99}, {102});
    const auto codes = m.curve(codesGroup, QStringLiteral("LITO"), QString(), failure == 5 ? Values{1, 1} : Values{1}, tag);
    auto src = m.pair(dt, rhob, QStringLiteral("us/ft"), QStringLiteral("g/cm3"));
    QString error;
    QVERIFY2(src->validate(&error), qPrintable(error));
    QVERIFY(src->setFill(PdmvMultiCrossPlotDataSrc::LithologyFill, {}, codes));
    QCOMPARE(src->fillMessage(), text);
    QVERIFY(!src->hasFillValues());
    double z = 0;
    QVERIFY(!src->zValue(0, &z));
}

// Curves that form no point leave the item with its old curves, units and points.
void TstPdmvCrossPlotSources::replaceDataKeepsOldCurvesOnFailure()
{
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("A"), {100, 101});
    const auto dt = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 70});
    const auto rhob = m.curve(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.1, 2.2});
    const auto far = m.curve(m.group(well, QStringLiteral("B"), {500, 501}), QStringLiteral("NPHI"),
                             QStringLiteral("v/v"), {0.1, 0.2});
    auto src = m.pair(dt, rhob, QStringLiteral("us/ft"), QStringLiteral("g/cm3"));
    QString error;
    QVERIFY2(src->validate(&error), qPrintable(error));
    const Points before = pdmvTstPoints(*src);
    QVERIFY(!src->replaceData({dt}, true, &error));
    QCOMPARE(error, QStringLiteral("Duas curvas devem ser selecionadas para substituir estes dados."));
    QVERIFY(!src->replaceData({dt, far}, true, &error));
    QCOMPARE(error, QStringLiteral("Dados não formam pontos válidos."));
    QVERIFY(src->enabled());
    QVERIFY(src->hasSameCurves({dt, rhob}));
    QCOMPARE(src->yUnit().symbol(), Unit(QStringLiteral("g/cm3")).symbol());
    QCOMPARE(pdmvTstPoints(*src), before);
    QVERIFY(src->replaceData({rhob, dt}, true, &error));
    QCOMPARE(src->xUnit().symbol(), Unit(QStringLiteral("g/cm3")).symbol());
    QCOMPARE(pdmvTstPoints(*src).first(), QPointF(2.1, 60));
}

void TstPdmvCrossPlotSources::keptPointsFollowChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPointF>("first");
    QTest::newRow("axes swapped") << "swap" << QPointF(1000, 60);
    QTest::newRow("other curve") << "replace" << QPointF(80, 1000);
}

// The points a validated source keeps are read again after the axes or the curves change,
// before anything validates it again.
void TstPdmvCrossPlotSources::keptPointsFollowChanges()
{
    QFETCH(QString, change);
    QFETCH(QPointF, first);
    PdmvTstCrossPlotModel m;
    const PdmSharedWell well = m.well(QStringLiteral("W1"));
    const PdmSharedCurveGroup group = m.group(well, QStringLiteral("A"), {1000, 1001, 1002});
    const auto gr = m.curve(group, QStringLiteral("DT"), QStringLiteral("us/ft"), {60, 65, 70});
    const auto other = m.curve(group, QStringLiteral("DT2"), QStringLiteral("us/ft"), {80, 85, 90});
    PdmvCurveIndexDataSrc src(gr, 1, QString(), Unit(QStringLiteral("us/ft")), Unit(QStringLiteral("m")),
                              PdmDepthVisualizationMode(), nullptr, &m.lithologies, m.dm.get());
    QString error;
    QVERIFY2(src.validate(&error), qPrintable(error));
    QCOMPARE(pdmvTstPoints(src).first(), QPointF(60, 1000));
    if (change == QLatin1String("swap"))
        src.swapAxes();
    else
        QVERIFY2(src.replaceData({other}, false, &error), qPrintable(error));
    const QPointF got = pdmvTstPoints(src).first();
    QVERIFY2(qFuzzyCompare(got.x(), first.x()) && qFuzzyCompare(got.y(), first.y()),
             qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
}

QTEST_GUILESS_MAIN(TstPdmvCrossPlotSources)
#include "tst_pdmvCrossPlotSources.moc"
