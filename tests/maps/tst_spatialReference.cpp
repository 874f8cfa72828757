// Spatial references against GDAL and PROJ: projection definitions, the numbered projection names,
// point transformation (longitude stays x), projection parameters, descriptions, DMS conversions
// and well positions.
#include "geoData.h"

#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ogr_spatialref.h>

#include <cfloat>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// What the code under test writes to the standard output while the guard lives.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_saved = dup(fileno(stdout));
        m_file = std::tmpfile();
        dup2(fileno(m_file), fileno(stdout));
    }
    ~StdoutCapture() { restore(); }
    QByteArray text()
    {
        restore();
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[512];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            bytes.append(buffer, qsizetype(n));
        return bytes;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    FILE *m_file = nullptr;
};

OGRSpatialReference epsg(int code)
{
    return spatialReferenceFromEpsg(code);
}

} // namespace

class TstSpatialReference : public QObject
{
    Q_OBJECT

private slots:
    void calculateProjection_data();
    void calculateProjection();
    void defineProjectionNumber_data();
    void defineProjectionNumber();
    void everyNamedProjectionBuilds();
    void buildProjection_data();
    void buildProjection();
    void transformPointAxisOrder();
    void transformPointUnchanged_data();
    void transformPointUnchanged();
    void transformPointTo();
    void projectionParams_data();
    void projectionParams();
    void wktRoundTrip();
    void wktReadsNoFile();
    void describe_data();
    void describe();
    void collectFacts();
    void dmsToDecimal_data();
    void dmsToDecimal();
    void decimalToDms_data();
    void decimalToDms();
    void wellPosition();
};

void TstSpatialReference::calculateProjection_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("built");
    QTest::addColumn<int>("projcsCode");  // 0: none expected
    QTest::addColumn<int>("utmZone");     // 0: not UTM
    QTest::addColumn<bool>("north");
    QTest::addColumn<bool>("geographic");
    QTest::addColumn<QString>("projcsName"); // checked when not null

    QTest::newRow("empty") << "" << false << 0 << 0 << false << false << QString();
    QTest::newRow("epsg") << "1;31983;x;y" << true << 31983 << 23 << false << false << QString();
    QTest::newRow("epsg -1") << "1;-1;x;y" << false << 0 << 0 << false << false << QString();
    QTest::newRow("epsg three fields") << "1;31983;x" << false << 0 << 0 << false << false << QString();
    QTest::newRow("two fields") << "0;4618" << false << 0 << 0 << false << false << QString();
    // A code PROJ does not know gives no reference instead of an empty one.
    QTest::newRow("epsg unknown code") << "1;999999;x;y" << false << 0 << 0 << false << false << QString();
    QTest::newRow("epsg not a number") << "1;abc;x;y" << false << 0 << 0 << false << false << QString();
    QTest::newRow("utm south") << "0;4618;SAD69;Proj_UTM;23|0" << true << 0 << 23 << false << false
                               << QStringLiteral("Proj_UTM");
    QTest::newRow("utm north") << "0;4618;SAD69;UTM;23|1" << true << 0 << 23 << true << false
                               << QStringLiteral("Proj_UTM");
    QTest::newRow("manual four fields") << "0;4618;SAD69;Proj_UTM" << false << 0 << 0 << false << false
                                        << QString();
    QTest::newRow("lat long") << "0;4618;SAD69;Proj_LatLong;" << false << 0 << 0 << false << false << QString();
    QTest::newRow("none") << "0;4618;SAD69;Proj_None;" << false << 0 << 0 << false << false << QString();
    QTest::newRow("unknown name") << "0;4618;SAD69;Proj_Unknown;" << true << 0 << 0 << false << true << QString();
    QTest::newRow("manual unknown datum") << "0;999999;X;Proj_UTM;23|0" << false << 0 << 0 << false << false
                                          << QString();
    // A setter GDAL refuses gives no reference.
    QTest::newRow("utm zone 99") << "0;4618;SAD69;Proj_UTM;99|0" << false << 0 << 0 << false << false << QString();
    QTest::newRow("short parameter list") << "0;4618;SAD69;Proj_Transverse_Mercator;0|-45" << false << 0 << 0
                                          << false << false << QString();
    QTest::newRow("oblique stereographic") << "0;4618;SAD69;Oblique Stereographic;-20|-45|1|0|0" << true << 0 << 0
                                           << false << false << QString();
}

void TstSpatialReference::calculateProjection()
{
    QFETCH(QString, definition);
    QFETCH(bool, built);
    QFETCH(int, projcsCode);
    QFETCH(int, utmZone);
    QFETCH(bool, north);
    QFETCH(bool, geographic);
    QFETCH(QString, projcsName);
    const std::unique_ptr<OGRSpatialReference> reference(GeoData::calculateProjection(definition));
    QCOMPARE(bool(reference), built);
    QCOMPARE(projectionDefinitionToWkt(definition).isEmpty(), !built);
    if (!reference)
        return;
    QVERIFY(!reference->IsEmpty());
    QCOMPARE(reference->GetAxisMappingStrategy(), OAMS_TRADITIONAL_GIS_ORDER);
    QCOMPARE(bool(reference->IsGeographic()), geographic);
    if (projcsCode)
        QCOMPARE(QByteArray(reference->GetAuthorityCode("PROJCS")).toInt(), projcsCode);
    if (utmZone) {
        int isNorth = -1;
        QCOMPARE(reference->GetUTMZone(&isNorth), utmZone);
        QCOMPARE(isNorth != 0, north);
    }
    if (geographic)
        QCOMPARE(QByteArray(reference->GetAuthorityCode("GEOGCS")), QByteArray("4618"));
    if (!projcsName.isNull())
        QCOMPARE(QString::fromUtf8(reference->GetAttrValue("PROJCS")), projcsName);
}

void TstSpatialReference::defineProjectionNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("no projection") << QString::fromUtf8("Sem Projeção!") << 0;
    QTest::newRow("Proj_None") << "Proj_None" << 0;
    QTest::newRow("Lambert") << "Lambert" << 21;
    QTest::newRow("Lambert 1SP") << "Lambert 1SP" << 21;
    QTest::newRow("Lambert 2SP") << "Lambert 2SP" << 22;
    QTest::newRow("Tunesia") << "Tunesia Mining Grid" << 38;
    QTest::newRow("Tunisia") << "Tunisia Mining Grid" << 38;
    QTest::newRow("Equirectangular generalizada") << "Equirectangular generalizada" << 9;
    QTest::newRow("Proj_Equirectangular_Generalized") << "Proj_Equirectangular_Generalized" << 9;
    QTest::newRow("Equirectangulars") << "Equirectangulars" << 8;
    QTest::newRow("Equirectangular") << "Equirectangular" << -1;
    QTest::newRow("Gall Stereograpic") << "Gall Stereograpic" << 10;
    QTest::newRow("Proj_LatLong") << "Proj_LatLong" << 24;
    QTest::newRow("UTM") << "UTM" << 40;
    QTest::newRow("letter case") << "proj_utm" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("Wagner") << "Proj_Wagner" << 42;
}

void TstSpatialReference::defineProjectionNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(GeoData::defineProjectionNumber(name), number);
}

// Every identifier with plausible parameters builds a projected system; the five named groups
// give the typed values back, which catches parameters passed to a setter in the wrong order.
void TstSpatialReference::everyNamedProjectionBuilds()
{
    struct Case
    {
        const char *name;
        const char *parameters;
        QMap<QString, double> expected;
    };
    const QList<Case> cases = {
        {"Proj_Albers", "-10|-40|-25|-50|1000|2000",
         {{"standard_parallel_1", -10}, {"standard_parallel_2", -40}, {"latitude_of_center", -25},
          {"longitude_of_center", -50}, {"false_easting", 1000}, {"false_northing", 2000},
          {"central_meridian", -50}, {"latitude_of_origin", -25}}},
        {"Proj_Azimuthal", "-20|-45|0|0", {}},
        {"Proj_Bonne", "-20|-45|0|0", {}},
        {"Proj_Cassini", "-20|-45|0|0", {}},
        {"Proj_Cylindrical", "-20|-45|100|200",
         {{"standard_parallel_1", -20}, {"central_meridian", -45}, {"false_easting", 100}, {"false_northing", 200}}},
        {"Proj_Eckert", "4|-45|0|0", {}},
        {"Proj_Equidistant_Conic", "-10|-40|-25|-50|0|0", {}},
        {"Proj_Equirectangular", "-20|-45|0|0", {}},
        {"Proj_Equirectangular_Generalized", "0|-45|-20|0|0", {}},
        {"Proj_Gall_Stereograpic", "-45|0|0", {}},
        {"Proj_Gauss", "-20|-45|0.9996|500000|10000000",
         {{"latitude_of_origin", -20}, {"central_meridian", -45}, {"scale_factor", 0.9996},
          {"false_easting", 500000}, {"false_northing", 10000000}}},
        {"Proj_Geostationary_Satellite", "-45|35785831|0|0", {}},
        {"Proj_Gnomonic", "-20|-45|0|0", {}},
        {"Proj_Goode_Homolosine", "-45|0|0", {}},
        {"Proj_International_Map_of_the_World_Polyconic", "-10|-20|-45|0|0", {}},
        {"Proj_Krovak_Oblique_Conic_Conformal", "49.5|24.8|30.3|78.5|0.9999|0|0", {}},
        {"Proj_Lambert_Conformal_Conic_1SP", "-20|-45|0.9996|100|200",
         {{"latitude_of_origin", -20}, {"central_meridian", -45}, {"scale_factor", 0.9996}, {"false_easting", 100},
          {"false_northing", 200}}},
        {"Proj_Lambert_Conformal_Conic_2SP", "-10|-40|-25|-50|100|200",
         {{"standard_parallel_1", -10}, {"standard_parallel_2", -40}, {"latitude_of_origin", -25},
          {"central_meridian", -50}, {"false_easting", 100}, {"false_northing", 200}}},
        // GDAL 3 keeps no latitude of origin for a Mercator on the equator.
        {"Proj_Mercator", "0|-45|1|100|200",
         {{"latitude_of_origin", DBL_MAX}, {"central_meridian", -45}, {"scale_factor", 1}, {"false_easting", 100},
          {"false_northing", 200}}},
        {"Proj_Miller", "0|-45|0|0", {}},
        {"Proj_Mollweide", "-45|0|0", {}},
        {"Proj_Oblique_Stereographic", "-20|-45|1|0|0", {}},
        {"Proj_Orthographic", "-20|-45|0|0", {}},
        {"Proj_Polyconic", "-20|-45|100|200",
         {{"latitude_of_origin", -20}, {"central_meridian", -45}, {"false_easting", 100}, {"false_northing", 200}}},
        {"Proj_Polar_Stereographic", "-90|-45|1|0|0", {}},
        {"Proj_Robinson", "-45|0|0", {}},
        {"Proj_Sinusoidal", "-45|0|0", {}},
        {"Proj_Stereographic", "-20|-45|1|0|0", {}},
        {"Proj_Swiss_Oblique_Cylindrical", "46.9|7.4|600000|200000", {}},
        {"Proj_Transverse_Mercator", "0|-45|0.9996|500|0",
         {{"latitude_of_origin", 0}, {"central_meridian", -45}, {"scale_factor", 0.9996}, {"false_easting", 500},
          {"false_northing", 0}}},
        {"Proj_Transverse_Mercator_South", "0|-45|0.9996|500|0", {}},
        {"Proj_Tunesia_Mining_Grid", "36.5|9.9|270|360", {}},
        {"Proj_Two_Point_Equidistant", "-10|-50|-30|-40|0|0", {}},
        {"Proj_UTM", "23|0", {}},
        {"Proj_VanDerGrinten", "-45|0|0", {}},
        {"Proj_Wagner", "3|-20|0|0", {}},
        {"Proj_Lambert_Conformal_Conic_1SP", "-20|-45|1|0|0", {}},
    };
    for (const Case &c : cases) {
        const QString definition = QStringLiteral("0;4674;SIRGAS 2000;%1;%2").arg(c.name, c.parameters);
        const std::unique_ptr<OGRSpatialReference> reference(GeoData::calculateProjection(definition));
        QVERIFY2(reference, qPrintable(definition));
        QVERIFY2(reference->IsProjected(), qPrintable(definition));
        QVERIFY2(GeoData::defineProjectionNumber(QString::fromLatin1(c.name)) > 0, c.name);
        if (c.expected.isEmpty())
            continue;
        const QMap<QString, double> parameters = GeoData::getProjectionParams(*reference);
        QCOMPARE(parameters.keys(), c.expected.keys());
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            QVERIFY2(qFuzzyCompare(1.0 + parameters.value(it.key()), 1.0 + it.value()),
                     qPrintable(definition + QLatin1Char(' ') + it.key()));
    }
}

void TstSpatialReference::buildProjection_data()
{
    QTest::addColumn<int>("epsgCode");
    QTest::addColumn<int>("projection");
    QTest::addColumn<QList<double>>("parameters");
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("printed");
    QTest::newRow("datum") << 4618 << 24 << QList<double>() << true << false;
    QTest::newRow("utm 23 south") << 4618 << 40 << QList<double>{23, 0} << true << false;
    QTest::newRow("one parameter") << 4618 << 40 << QList<double>{23} << false << true;
    QTest::newRow("fractional zone") << 4618 << 40 << QList<double>{23.5, 0} << false << true;
    QTest::newRow("polyconic") << 4618 << 30 << QList<double>() << false << false;
    QTest::newRow("unknown code") << 999999 << 40 << QList<double>{23, 0} << false << false;
}

void TstSpatialReference::buildProjection()
{
    QFETCH(int, epsgCode);
    QFETCH(int, projection);
    QFETCH(QList<double>, parameters);
    QFETCH(bool, built);
    QFETCH(bool, printed);
    StdoutCapture capture;
    QString message;
    const OGRSpatialReference reference = GeoData::buildProjection(epsgCode, projection, parameters, &message);
    const QByteArray out = capture.text();
    QCOMPARE(!reference.IsEmpty(), built);
    QCOMPARE(message.isEmpty(), built);
    QCOMPARE(out, printed ? QByteArray("Parametros invalidos em GeoData::buildProjection. Uma projecao vazia sera "
                                       "utilizada.\n")
                          : QByteArray());
    if (built && projection == 40) {
        int north = -1;
        QCOMPARE(reference.GetUTMZone(&north), 23);
        QCOMPARE(north, 0);
    }
}

// GDAL 3 reads EPSG:4326 as latitude first unless told otherwise: longitude must stay x.
void TstSpatialReference::transformPointAxisOrder()
{
    const OGRSpatialReference wgs84 = epsg(4326), utm23s = epsg(32723);
    double x = -45, y = -23;
    QVERIFY(transformPoint(&x, &y, wgs84, utm23s));
    QVERIFY(qAbs(x - 500000.0) < 1e-3);

    // The same through OGR directly, in traditional order on both sides.
    OGRSpatialReference a(wgs84), b(utm23s);
    a.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    b.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> direct(OGRCreateCoordinateTransformation(&a, &b));
    QVERIFY(direct);
    double dx = -45, dy = -23;
    QVERIFY(direct->Transform(1, &dx, &dy));
    QVERIFY(qAbs(x - dx) < 1e-3);
    QVERIFY(qAbs(y - dy) < 1e-3);
    QVERIFY(y > 7400000 && y < 7500000);

    // A reference read from WKT keeps the same order.
    const OGRSpatialReference fromWkt = spatialReferenceFromWkt(spatialReferenceToWkt(wgs84));
    double wx = -45, wy = -23;
    QVERIFY(transformPoint(&wx, &wy, fromWkt, utm23s));
    QVERIFY(qAbs(wx - 500000.0) < 1e-3);

    // And back.
    QVERIFY(transformPoint(&x, &y, utm23s, wgs84));
    QVERIFY(qAbs(x + 45) < 1e-9);
    QVERIFY(qAbs(y + 23) < 1e-9);
}

void TstSpatialReference::transformPointUnchanged_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("result");
    const QString wgs84 = spatialReferenceToWkt(epsg(4326));
    QTest::newRow("same") << wgs84 << wgs84 << true;
    QTest::newRow("same in other axis order") << wgs84 << QStringLiteral("EPSG:4326") << true;
    QTest::newRow("empty target") << wgs84 << QString() << true;
    QTest::newRow("empty source") << QString() << wgs84 << true;
    // No transformation can be made: the failure is told, not hidden as success.
    QTest::newRow("local system") << QStringLiteral("LOCAL_CS[\"arbitrary\",UNIT[\"metre\",1]]") << wgs84 << false;
}

void TstSpatialReference::transformPointUnchanged()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, result);
    const OGRSpatialReference source = spatialReferenceFromWkt(from), target = spatialReferenceFromWkt(to);
    QCOMPARE(source.IsEmpty(), from.isEmpty());
    double x = 12.5, y = -7.25;
    QCOMPARE(transformPoint(&x, &y, source, target), result);
    QCOMPARE(x, 12.5);
    QCOMPARE(y, -7.25);
}

void TstSpatialReference::transformPointTo()
{
    const OGRSpatialReference wgs84 = epsg(4326), utm23s = epsg(32723);
    double x = 0, y = 0;
    QVERIFY(::transformPointTo(nullptr, -45, -23, &utm23s, &x, &y));
    QCOMPARE(x, -45.0);
    QCOMPARE(y, -23.0);
    QVERIFY(::transformPointTo(&wgs84, -45, -23, &utm23s, &x, &y));
    QVERIFY(qAbs(x - 500000.0) < 1e-3);
}

void TstSpatialReference::projectionParams_data()
{
    QTest::addColumn<QString>("wkt");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("printed");
    QTest::newRow("utm") << QStringLiteral("EPSG:31983")
                         << QStringList{"central_meridian", "false_easting", "false_northing", "latitude_of_origin",
                                        "scale_factor"}
                         << false;
    QTest::newRow("geographic") << QStringLiteral("EPSG:4674") << QStringList() << false;
    QTest::newRow("empty") << QString() << QStringList() << false;
    QTest::newRow("sinusoidal") << projectionDefinitionToWkt(QStringLiteral("0;4674;S;Proj_Sinusoidal;-45|0|0"))
                                << QStringList() << true;
}

void TstSpatialReference::projectionParams()
{
    QFETCH(QString, wkt);
    QFETCH(QStringList, names);
    QFETCH(bool, printed);
    const OGRSpatialReference reference = spatialReferenceFromWkt(wkt);
    StdoutCapture capture;
    const QMap<QString, double> parameters = GeoData::getProjectionParams(reference);
    const QByteArray out = capture.text();
    QCOMPARE(parameters.keys(), names);
    QCOMPARE(out, printed ? QByteArray("Proje\xe7\xe3o n\xe3o reconhecida em GeoData::getProjectionParams.\n")
                          : QByteArray());
    if (!names.isEmpty()) {
        QCOMPARE(parameters.value("central_meridian"), -45.0);
        QCOMPARE(parameters.value("false_easting"), 500000.0);
        QCOMPARE(parameters.value("false_northing"), 10000000.0);
    }
    QCOMPARE(projectionParameter(reference, QStringLiteral("no_such_parameter")), DBL_MAX);
    QCOMPARE(firstProjectionParameter(reference, {QStringLiteral("no_such_parameter")}), DBL_MAX);
}

// Names outside ASCII survive both ways.
void TstSpatialReference::wktRoundTrip()
{
    const QString wkt = QString::fromUtf8(
        "GEOGCS[\"Córrego Alegre teste\",DATUM[\"Córrego_Alegre\",SPHEROID[\"International 1924\",6378388,297]],"
        "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]");
    const OGRSpatialReference reference = spatialReferenceFromWkt(wkt);
    QVERIFY(!reference.IsEmpty());
    QCOMPARE(QString::fromUtf8(reference.GetAttrValue("GEOGCS")), QString::fromUtf8("Córrego Alegre teste"));
    const QString back = spatialReferenceToWkt(reference);
    QVERIFY2(back.contains(QString::fromUtf8("Córrego Alegre teste")), qPrintable(back));
    QVERIFY(spatialReferencesSame(spatialReferenceFromWkt(back), reference));
    QVERIFY(spatialReferenceToWkt(OGRSpatialReference()).isNull());
    QVERIFY(spatialReferenceFromWkt(QStringLiteral("not a reference")).IsEmpty());
    QVERIFY(back.startsWith(QLatin1String("GEOGCS[")));
}

// A stored projection text is WKT; it never makes GDAL read a file or an address.
void TstSpatialReference::wktReadsNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.prj"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(spatialReferenceToWkt(epsg(4326)).toUtf8());
    file.close();
    QVERIFY(spatialReferenceFromWkt(path).IsEmpty());
    QVERIFY(spatialReferenceFromWkt(QStringLiteral("/vsicurl/http://127.0.0.1:9/a.prj")).IsEmpty());
    QVERIFY(spatialReferenceFromWkt(QStringLiteral("+proj=longlat +datum=WGS84")).IsEmpty());
}

void TstSpatialReference::describe_data()
{
    QTest::addColumn<QString>("wkt");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("projection");
    QTest::addColumn<QString>("projcsCode");
    QTest::addColumn<QString>("geogcsCode");
    QTest::addColumn<QString>("projectionName");
    QTest::newRow("empty") << QString() << 0 << QString() << QString() << QString() << QString();
    QTest::newRow("utm") << QStringLiteral("EPSG:31983") << 1 << QStringLiteral("Transverse_Mercator")
                         << QStringLiteral("31983") << QStringLiteral("4674")
                         << QStringLiteral("Transverse_Mercator (31983)");
    QTest::newRow("geographic") << QStringLiteral("EPSG:4326") << 2 << QStringLiteral("Lat/Long") << QString()
                                << QStringLiteral("4326") << QStringLiteral("Lat/Long");
    QTest::newRow("manual") << projectionDefinitionToWkt(QStringLiteral("0;4618;SAD69;Proj_UTM;23|0")) << 1
                            << QStringLiteral("Transverse_Mercator") << QString() << QStringLiteral("4618")
                            << QStringLiteral("Transverse_Mercator");
}

void TstSpatialReference::describe()
{
    QFETCH(QString, wkt);
    QFETCH(int, kind);
    QFETCH(QString, projection);
    QFETCH(QString, projcsCode);
    QFETCH(QString, geogcsCode);
    QFETCH(QString, projectionName);
    const OGRSpatialReference reference = spatialReferenceFromWkt(wkt);
    int k = -1;
    QString p = "x", pc = "x", d = "x", gc = "x";
    describeSpatialReference(reference, &k, &p, &pc, &d, &gc);
    QCOMPARE(k, kind);
    QCOMPARE(p, projection);
    QCOMPARE(pc, projcsCode);
    QCOMPARE(gc, geogcsCode);
    QCOMPARE(d.isEmpty(), kind == 0);
    QString pn, dn;
    spatialReferenceDisplayNames(reference, &k, &pn, &dn);
    QCOMPARE(pn, projectionName);
    QCOMPARE(dn, geogcsCode.isEmpty() ? d : QStringLiteral("%1 (%2)").arg(d, geogcsCode));
}

// The sets tell whether several references share one projection.
void TstSpatialReference::collectFacts()
{
    const QList<OGRSpatialReference> references = {epsg(31983), epsg(31983), epsg(4674), OGRSpatialReference()};
    QSet<int> kinds;
    QSet<QString> projections, projcsCodes, datums, geogcsCodes;
    collectSpatialReferenceFacts(references, &kinds, &projections, &projcsCodes, &datums, &geogcsCodes);
    QCOMPARE(kinds, (QSet<int>{0, 1, 2}));
    QCOMPARE(projections, (QSet<QString>{"Transverse_Mercator", "Lat/Long", QString()}));
    QCOMPARE(projcsCodes, (QSet<QString>{"31983", QString()}));
    QCOMPARE(geogcsCodes, (QSet<QString>{"4674", QString()}));
    QCOMPARE(datums.size(), 2);
    collectSpatialReferenceFacts({epsg(31983)}, &kinds, &projections, &projcsCodes, &datums, &geogcsCodes);
    QCOMPARE(kinds.size(), 1);
    QCOMPARE(projections.size(), 1);

    QSet<QString> names, datumNames;
    collectSpatialReferenceNames(references, &kinds, &names, &datumNames);
    QCOMPARE(names, (QSet<QString>{"Transverse_Mercator (31983)", "Lat/Long", QString()}));
    QCOMPARE(datumNames.size(), 2);
}

void TstSpatialReference::dmsToDecimal_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<double>("value");
    QTest::newRow("negative degrees") << -45 << 30 << 0.0 << false << -45.5;
    QTest::newRow("negative minutes") << 45 << -30 << 0.0 << false << -45.5;
    QTest::newRow("positive") << 45 << 30 << 36.0 << false << 45.51;
    // A fraction of a second below zero keeps its sign.
    QTest::newRow("negative half second") << 0 << 0 << -0.5 << false << -0.5 / 3600;
    QTest::newRow("sign flag") << 0 << 30 << 0.0 << true << -0.5;
}

void TstSpatialReference::dmsToDecimal()
{
    QFETCH(int, degrees);
    QFETCH(int, minutes);
    QFETCH(double, seconds);
    QFETCH(bool, negative);
    QFETCH(double, value);
    QVERIFY(qFuzzyCompare(::dmsToDecimal(degrees, minutes, seconds, negative), value));
}

void TstSpatialReference::decimalToDms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("negative");
    QTest::newRow("-45.5") << -45.5 << -45 << 30 << 0.0 << true;
    QTest::newRow("45.51") << 45.51 << 45 << 30 << 36.0 << false;
    QTest::newRow("-0.5") << -0.5 << 0 << 30 << 0.0 << true;
    QTest::newRow("-0.01") << -0.01 << 0 << 0 << 36.0 << true;
}

// The sign of a value between -1 and 0 survives a round trip.
void TstSpatialReference::decimalToDms()
{
    QFETCH(double, value);
    QFETCH(int, degrees);
    QFETCH(int, minutes);
    QFETCH(double, seconds);
    QFETCH(bool, negative);
    int d = 99, m = 99;
    double s = 99;
    bool n = !negative;
    ::decimalToDms(value, &d, &m, &s, &n);
    QCOMPARE(d, degrees);
    QCOMPARE(m, minutes);
    QVERIFY(qAbs(s - seconds) < 1e-6);
    QCOMPARE(n, negative);
    QVERIFY(qAbs(::dmsToDecimal(d, m, s, n) - value) < 1e-12);
}

void TstSpatialReference::wellPosition()
{
    PdmDataManager dm;
    double x = 5, y = 5;
    QVERIFY(!GeoData::wellPositionIn(PdmSharedWell(), epsg(32723), &x, &y));
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 0.0);

    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1")));
    well->setPos(-45, -23);
    QVERIFY(GeoData::wellPositionIn(well, epsg(32723), &x, &y));
    QCOMPARE(x, -45.0);
    QCOMPARE(y, -23.0);

    well->setProjection(spatialReferenceToWkt(epsg(4326)));
    QVERIFY(GeoData::wellPositionIn(well, epsg(32723), &x, &y));
    QVERIFY(qAbs(x - 500000.0) < 1e-3);
    QVERIFY(GeoData::wellPositionIn(well, OGRSpatialReference(), &x, &y));
    QCOMPARE(x, -45.0);
}

QTEST_GUILESS_MAIN(TstSpatialReference)
#include "tst_spatialReference.moc"
