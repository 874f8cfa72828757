// The burial-history pieces over the output groups of a synthetic three-layer model: the
// groups as the model run lays them out, the depths by age (sea floor, then the layers
// present), the mesh with a closing triangle where a layer appears, the burial reference
// putting the sea floor at 0, and temperature isobands and isolines that follow the model's
// linear temperature exactly.
#include "bmGeohistoryFixture.h"
#include "zornaTestUnits.h"

#include "pdmvHistoDisplayContour.h"
#include "pdmvHistoDisplayMesh.h"
#include "pdmvHistoDisplayReference.h"

#include <QTest>

#include <cmath>

using Depths = QMap<double, QList<double>>;

class TstPdmvHistoGeohistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void groups();
    void meshAndReference_data();
    void meshAndReference();
};

namespace {

QVector<double> pdmvHistoValues(const PdmSharedCurveGroup &group, const QString &name)
{
    QVector<double> values;
    const auto curve = group->curve(name).objectCast<PdmNumericCurve>();
    const int rows = curve ? group->index()->numValues() : 0;
    for (int row = 0; row < rows; ++row)
        values.append(curve->value(row));
    return values;
}

// Sea floor first, then the base of every layer present at the age.
Depths pdmvHistoDepths(const BmTstGeohistory &model)
{
    const auto bottoms = model.geohistory->curve(QStringLiteral("Bottoms"))
                             .objectCast<PdmMultipleNumericCurve>();
    const QVector<double> bathymetry = pdmvHistoValues(model.geohistory, QStringLiteral("Bathymetry"));
    Depths depths;
    for (int k = 0; k < model.ages.size(); ++k) {
        QList<double> column{bathymetry.at(k)};
        for (int d = 0; d < bottoms->dimensions(); ++d) {
            bottoms->setCurrentDimension(d);
            const double base = bottoms->value(k);
            if (base != BmTstGeohistory::na)
                column.append(base);
        }
        depths.insert(model.ages.at(k), column);
    }
    bottoms->setCurrentDimension(0);
    return depths;
}

} // namespace

void TstPdmvHistoGeohistory::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmvHistoGeohistory::groups()
{
    const BmTstGeohistory model = bmTstThreeLayerModel();
    for (const char *name : {"Bathymetry", "SeaLevel", "SeaLevelVar", "SWIT", "PaleoHeatFlow"})
        QVERIFY2(model.geohistory->curve(QLatin1String(name)).objectCast<PdmNumericCurve>(), name);
    for (const char *name : {"Bottoms", "Tops", "Porosity", "Conductivity", "HeatFlow",
                             "Temperature", "EasyRo"}) {
        const auto curve = model.geohistory->curve(QLatin1String(name))
                               .objectCast<PdmMultipleNumericCurve>();
        QVERIFY2(curve, name);
        QCOMPARE(curve->dimensions(), 3);
        QCOMPARE(curve->dimName(1), QStringLiteral("Meio"));
    }
    const auto subsidence = model.geohistory->curve(QStringLiteral("Subsidence"))
                                .objectCast<PdmMultipleNumericCurve>();
    QVERIFY(subsidence);
    QCOMPARE(subsidence->dimName(3), QStringLiteral("Loaded No Slv"));
    for (const char *name : {"Name", "Style", "Type", "Kinetic"})
        QVERIFY2(model.layerOutput->curve(QLatin1String(name)).objectCast<PdmTextCurve>(), name);
    QCOMPARE(pdmvHistoValues(model.layerOutput, QStringLiteral("Litho")), (QVector<double>{1, 2, 3}));
    // The top layer is not there before its deposition.
    const auto tops = model.geohistory->curve(QStringLiteral("Tops")).objectCast<PdmMultipleNumericCurve>();
    tops->setCurrentDimension(0);
    QCOMPARE(tops->value(3), BmTstGeohistory::na);
    QCOMPARE(tops->value(0), 100.0);
}

void TstPdmvHistoGeohistory::meshAndReference_data()
{
    QTest::addColumn<int>("reference");
    QTest::newRow("burial") << 0;
    QTest::newRow("sea level") << 1;
    QTest::newRow("present sea level") << 2;
}

void TstPdmvHistoGeohistory::meshAndReference()
{
    QFETCH(int, reference);
    const BmTstGeohistory model = bmTstThreeLayerModel();
    const Depths depths = pdmvHistoDepths(model);
    QCOMPARE(depths.value(0.0).size(), 4);
    QCOMPARE(depths.value(30.0).size(), 3);
    QCOMPARE(depths.value(50.0).size(), 2);

    PdmvHistoDisplayMesh mesh(&depths);
    // Quads between the layers of both ages, one closing triangle where a layer appears.
    QCOMPARE(mesh.triangles().size(), 2 * (3 + 3 + 2 + 2 + 1 + 1) + 2);

    const QVector<double> b = pdmvHistoValues(model.geohistory, QStringLiteral("Bathymetry"));
    const QVector<double> s = pdmvHistoValues(model.geohistory, QStringLiteral("SeaLevelVar"));
    const auto offsets = PdmvHistoDisplayReference::createReferenceOffsets(b, s);
    mesh.setVerticalOffsets(PdmvHistoDisplayReference::depthOffsets(offsets, reference));
    for (const auto *node : mesh.nodes()) {
        const double expected = node->depth
                                + PdmvHistoDisplayReference::referenceShift(
                                    reference, BmTstGeohistory::bathymetry(node->age),
                                    BmTstGeohistory::seaLevelVariation(node->age));
        QCOMPARE(node->y(), expected);
        if (reference == 0 && node->row == 0)
            QCOMPARE(node->y(), 0.0);
    }

    // Temperature at every node, from the model's own law.
    for (auto *node : mesh.nodes())
        node->value = BmTstGeohistory::temperature(node->age, node->depth);
    double low = 1e300, high = -1e300;
    for (const auto *node : mesh.nodes()) {
        low = std::min(low, node->value);
        high = std::max(high, node->value);
    }
    QList<PdmvHistoDisplayContour::BandKey> bands;
    for (int i = 0; i < 12; ++i)
        bands.append({low + (high - low) * i / 12, i == 11 ? high : low + (high - low) * (i + 1) / 12});
    PdmvHistoDisplayContour::Isobands isobands;
    PdmvHistoDisplayContour::meshIsobands(mesh, bands, isobands);
    QVERIFY(isobands.polygons.size() >= mesh.triangles().size());

    // The temperature is linear in age and depth, so are the offsets: every isoline point lies
    // on its isotherm exactly, and deeper isotherms lie deeper at every age.
    double previousDepthAtPresent = -1e300;
    for (double t : {30.0, 40.0, 50.0}) {
        PdmvHistoDisplayContour::Isolines lines;
        PdmvHistoDisplayContour::isolines(mesh, t, lines);
        QVERIFY(!lines.lines.isEmpty());
        for (const auto &line : std::as_const(lines.lines)) {
            for (const auto *p : line) {
                const double stored = p->y()
                                      - PdmvHistoDisplayReference::referenceShift(
                                          reference, BmTstGeohistory::bathymetry(p->age),
                                          BmTstGeohistory::seaLevelVariation(p->age));
                if (reference != 2) // the sea-level variation is not linear in age
                    QVERIFY(std::fabs(BmTstGeohistory::temperature(p->age, stored) - t) < 1e-9);
                if (p->age == 0.0) {
                    QVERIFY(stored > previousDepthAtPresent);
                    previousDepthAtPresent = stored;
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TstPdmvHistoGeohistory)
#include "tst_pdmvHistoGeohistory.moc"
