#include "geoData.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QTest>

#include <ogr_spatialref.h>

// Wells on one spot of the map projection cannot be interpolated between.
class TstWellPositions : public QObject
{
    Q_OBJECT

private slots:
    void distinctPositions_data();
    void distinctPositions();
};

void TstWellPositions::distinctPositions_data()
{
    QTest::addColumn<QList<double>>("coords"); // x, y per well, in the well's own projection
    QTest::addColumn<bool>("geographicThird"); // the third well's position in SIRGAS 2000 degrees
    QTest::addColumn<QString>("message");
    const QString same = "os poços '%1' e '%2' têm as mesmas coordenadas dentro da projeção do projeto.";
    QTest::newRow("distinct") << QList<double>{500000, 7500000, 501000, 7500000, 500000, 7501000} << false << QString();
    QTest::newRow("equal to 1e-9 relative")
        << QList<double>{500000, 7500000, 501000, 7500000, 500000 * (1 + 1e-9), 7500000} << false << same.arg("P1", "P3");
    QTest::newRow("1e-7 apart")
        << QList<double>{500000, 7500000, 501000, 7500000, 500000 * (1 + 1e-7), 7500000} << false << QString();
    // 45 W, 22.6 S is about (500000, 7500590) in UTM 23S: converted, not compared as degrees.
    QTest::newRow("geographic well on a projected one")
        << QList<double>{0, 0, 501000, 7500000, -45.0, -22.6} << true << same.arg("P1", "P3");
}

void TstWellPositions::distinctPositions()
{
    QFETCH(QList<double>, coords);
    QFETCH(bool, geographicThird);
    QFETCH(QString, message);
    OGRSpatialReference utm;
    utm.importFromEPSG(31983);
    OGRSpatialReference geographic;
    geographic.importFromEPSG(4674);
    PdmDataManager dm;
    QList<PdmSharedWell> wells;
    for (int i = 0; i < 3; ++i) {
        const PdmSharedWell well = dm.createShared(new PdmWell(QString("P%1").arg(i + 1)));
        well->setProjection(spatialReferenceToWkt(i == 2 && geographicThird ? geographic : utm));
        well->setPos(coords[2 * i], coords[2 * i + 1]);
        wells.append(well);
    }
    if (geographicThird) {
        // The first well where the third falls, converted by GDAL itself.
        OGRSpatialReference source = geographic;
        source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        OGRSpatialReference target = utm;
        target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(&source, &target));
        double x = -45.0, y = -22.6;
        QVERIFY(t && t->Transform(1, &x, &y));
        wells[0]->setPos(x, y);
    }
    QString text = "kept";
    QCOMPARE(checkDistinctWellPositions(wells, spatialReferenceToWkt(utm), &text), message.isEmpty());
    QCOMPARE(text, message.isEmpty() ? QString("kept") : message);
}

QTEST_MAIN(TstWellPositions)
#include "tst_wellPositions.moc"
