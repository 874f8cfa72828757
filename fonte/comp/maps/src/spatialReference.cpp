/*
 * Builds, reads, compares and applies GDAL spatial references for maps and wells. References come
 * from an EPSG code, from WKT or from a semicolon-separated definition whose projection is looked
 * up in a numbered table of setters. Failure is reported by an empty reference, a null pointer or
 * false, and GDAL's messages are silenced around the conversions. Points are moved between systems
 * in easting-northing order, and the well functions build on that to place wells in one common
 * system. Other functions break a reference down into names, codes and parameters for display, and
 * convert angles between decimal and degrees-minutes-seconds form.
 */
#include "geoData.h"
#include "lazyLibrary.h"

#include "callStack.h"
#include "pdmWell.h"

#include <QCoreApplication>
#include <QPointF>
#include <QGridLayout>
#include <QWidget>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using ProjectionSetter = std::function<OGRErr(OGRSpatialReference &, const double *p, const int *n)>;

// One numbered projection: the names it is found by and how its textual parameters are fed to
// GDAL. The setter gets two parallel arrays of the same length, so parameter i sits at index i in
// whichever array matches its type, and the other array holds 0 there.
struct ProjectionRow
{
    int number;
    // Matched exactly, including case.
    QStringList names;
    // Used as the name of the projected system, not as the method name, which the setter writes.
    const char *identifier; // null: no reference is built
    // Counts the integer parameters too, as it sizes both arrays: UTM has 2 here although both of
    // its parameters are read as integers.
    int doubles;            // parameters read as doubles
    // Zero-based positions within the parameter list, so {0} makes only the first one an integer.
    QList<int> intPositions; // parameters read as integers
    ProjectionSetter set;
};

// The numbered projections, each with its names and its setter; parameters in the setter's order.
const QList<ProjectionRow> &projectionRows()
{
    // Built on the first call and kept for the whole run, which lets projectionRowOf hand out
    // pointers into it.
    static const QList<ProjectionRow> rows = [] {
        using R = OGRSpatialReference;
        QList<ProjectionRow> list;
        auto add = [&list](int number, QStringList names, const char *identifier, int count, QList<int> ints,
                           ProjectionSetter set) {
            list.append({number, std::move(names), identifier, count, std::move(ints), std::move(set)});
        };
        // A null setter becomes an empty std::function, which must be tested before it is called.
        add(0, {QStringLiteral("Proj_None")}, nullptr, 0, {}, nullptr);
        add(1, {"Albers", "Proj_Albers"}, "Proj_Albers", 6, {},
            [](R &r, const double *p, const int *) { return r.SetACEA(p[0], p[1], p[2], p[3], p[4], p[5]); });
        add(2, {"Azimuthal", "Proj_Azimuthal"}, "Proj_Azimuthal", 4, {},
            [](R &r, const double *p, const int *) { return r.SetAE(p[0], p[1], p[2], p[3]); });
        add(3, {"Bonne", "Proj_Bonne"}, "Proj_Bonne", 4, {},
            [](R &r, const double *p, const int *) { return r.SetBonne(p[0], p[1], p[2], p[3]); });
        add(4, {"Cassini", "Proj_Cassini"}, "Proj_Cassini", 4, {},
            [](R &r, const double *p, const int *) { return r.SetCS(p[0], p[1], p[2], p[3]); });
        add(5, {"Cylindrical", "Proj_Cylindrical"}, "Proj_Cylindrical", 4, {},
            [](R &r, const double *p, const int *) { return r.SetCEA(p[0], p[1], p[2], p[3]); });
        // The first parameter picks the Eckert variant and is read from n[0]; the rest keep their
        // positions, so the doubles start at p[1] and p[0] is unused.
        add(6, {"Eckert", "Proj_Eckert"}, "Proj_Eckert", 4, {0},
            [](R &r, const double *p, const int *n) { return r.SetEckert(n[0], p[1], p[2], p[3]); });
        add(7, {"Equidistant Conic", "Proj_Equidistant_Conic"}, "Proj_Equidistant_Conic", 6, {},
            [](R &r, const double *p, const int *) { return r.SetEC(p[0], p[1], p[2], p[3], p[4], p[5]); });
        add(8, {"Equirectangulars", "Proj_Equirectangular"}, "Proj_Equirectangular", 4, {},
            [](R &r, const double *p, const int *) { return r.SetEquirectangular(p[0], p[1], p[2], p[3]); });
        add(9, {"Equirectangular generalizada", "Proj_Equirectangular_Generalized"},
            "Proj_Equirectangular_Generalized", 5, {},
            [](R &r, const double *p, const int *) { return r.SetEquirectangular2(p[0], p[1], p[2], p[3], p[4]); });
        add(10, {"Gall Stereograpic", "Proj_Gall_Stereograpic"}, "Proj_Gall_Stereograpic", 3, {},
            [](R &r, const double *p, const int *) { return r.SetGS(p[0], p[1], p[2]); });
        add(11, {"Gauss", "Proj_Gauss"}, "Proj_Gauss", 5, {}, [](R &r, const double *p, const int *) {
            return r.SetGaussSchreiberTMercator(p[0], p[1], p[2], p[3], p[4]);
        });
        add(12, {"Geostationary Satellite", "Proj_Geostationary_Satellite"}, "Proj_Geostationary_Satellite", 4, {},
            [](R &r, const double *p, const int *) { return r.SetGEOS(p[0], p[1], p[2], p[3]); });
        add(13, {"Gnomonic", "Proj_Gnomonic"}, "Proj_Gnomonic", 4, {},
            [](R &r, const double *p, const int *) { return r.SetGnomonic(p[0], p[1], p[2], p[3]); });
        add(14, {"Goode Homolosine", "Proj_Goode_Homolosine"}, "Proj_Goode_Homolosine", 3, {},
            [](R &r, const double *p, const int *) { return r.SetGH(p[0], p[1], p[2]); });
        add(18, {"International Map of the World Polyconic", "Proj_International_Map_of_the_World_Polyconic"},
            "Proj_International_Map_of_the_World_Polyconic", 5, {},
            [](R &r, const double *p, const int *) { return r.SetIWMPolyconic(p[0], p[1], p[2], p[3], p[4]); });
        add(19, {"Krovak Oblique Conic Conformal", "Proj_Krovak_Oblique_Conic_Conformal"},
            "Proj_Krovak_Oblique_Conic_Conformal", 7, {}, [](R &r, const double *p, const int *) {
                return r.SetKrovak(p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
            });
        // Plain "Lambert" means the variant with one standard parallel and a scale factor. The
        // variant with two parallels has to be asked for as "Lambert 2SP".
        add(21, {"Lambert", "Lambert 1SP", "Proj_Lambert_Conformal_Conic_1SP"}, "Proj_Lambert_Conformal_Conic_1SP", 5,
            {}, [](R &r, const double *p, const int *) { return r.SetLCC1SP(p[0], p[1], p[2], p[3], p[4]); });
        add(22, {"Lambert 2SP", "Proj_Lambert_Conformal_Conic_2SP"}, "Proj_Lambert_Conformal_Conic", 6, {},
            [](R &r, const double *p, const int *) { return r.SetLCC(p[0], p[1], p[2], p[3], p[4], p[5]); });
        add(24, {"LatLong", "Proj_LatLong"}, nullptr, 0, {}, nullptr);
        add(25, {"Mercator", "Proj_Mercator"}, "Proj_Mercator", 5, {},
            [](R &r, const double *p, const int *) { return r.SetMercator(p[0], p[1], p[2], p[3], p[4]); });
        add(26, {"Miller", "Proj_Miller"}, "Proj_Miller", 4, {},
            [](R &r, const double *p, const int *) { return r.SetMC(p[0], p[1], p[2], p[3]); });
        add(27, {"Mollweide", "Proj_Mollweide"}, "Proj_Mollweide", 3, {},
            [](R &r, const double *p, const int *) { return r.SetMollweide(p[0], p[1], p[2]); });
        add(28, {"Oblique Stereographic", "Proj_Oblique_Stereographic"}, "", 5, {},
            [](R &r, const double *p, const int *) { return r.SetOS(p[0], p[1], p[2], p[3], p[4]); });
        add(29, {"Orthographic", "Proj_Orthographic"}, "Proj_Orthographic", 4, {},
            [](R &r, const double *p, const int *) { return r.SetOrthographic(p[0], p[1], p[2], p[3]); });
        add(30, {"Polyconic", "Proj_Polyconic"}, "", 4, {},
            [](R &r, const double *p, const int *) { return r.SetPolyconic(p[0], p[1], p[2], p[3]); });
        add(31, {"Polar Stereographic", "Proj_Polar_Stereographic"}, "Proj_Polar_Stereographic", 5, {},
            [](R &r, const double *p, const int *) { return r.SetPS(p[0], p[1], p[2], p[3], p[4]); });
        add(32, {"Robinson", "Proj_Robinson"}, "Proj_Robinson", 3, {},
            [](R &r, const double *p, const int *) { return r.SetRobinson(p[0], p[1], p[2]); });
        add(33, {"Sinusoidal", "Proj_Sinusoidal"}, "Proj_Sinusoidal", 3, {},
            [](R &r, const double *p, const int *) { return r.SetSinusoidal(p[0], p[1], p[2]); });
        add(34, {"Stereographic", "Proj_Stereographic"}, "Proj_Stereographic", 5, {},
            [](R &r, const double *p, const int *) { return r.SetStereographic(p[0], p[1], p[2], p[3], p[4]); });
        add(35, {"Swiss Oblique Cylindrical", "Proj_Swiss_Oblique_Cylindrical"}, "Proj_Swiss_Oblique_Cylindrical", 4,
            {}, [](R &r, const double *p, const int *) { return r.SetSOC(p[0], p[1], p[2], p[3]); });
        add(36, {"Transverse Mercator", "Proj_Transverse_Mercator"}, "Proj_Transverse_Mercator", 5, {},
            [](R &r, const double *p, const int *) { return r.SetTM(p[0], p[1], p[2], p[3], p[4]); });
        add(37, {"Transverse Mercator Sul", "Proj_Transverse_Mercator_South"}, "Proj_Transverse_Mercator_South", 5, {},
            [](R &r, const double *p, const int *) { return r.SetTMSO(p[0], p[1], p[2], p[3], p[4]); });
        add(38, {"Tunisia Mining Grid", "Tunesia Mining Grid", "Proj_Tunesia_Mining_Grid"}, "Proj_Tunesia_Mining_Grid",
            4, {}, [](R &r, const double *p, const int *) { return r.SetTMG(p[0], p[1], p[2], p[3]); });
        add(39, {"Two Point Equidistant", "Proj_Two_Point_Equidistant"}, "Proj_Two_Point_Equidistant", 6, {},
            [](R &r, const double *p, const int *) { return r.SetTPED(p[0], p[1], p[2], p[3], p[4], p[5]); });
        // Zone, then hemisphere: any nonzero second value means north, so "23|0" is zone 23 south.
        add(40, {"UTM", "Proj_UTM"}, "Proj_UTM", 2, {0, 1},
            [](R &r, const double *, const int *n) { return r.SetUTM(n[0], n[1] != 0); });
        add(41, {"VanDerGrinten", "Proj_VanDerGrinten"}, "Proj_VanDerGrinten", 3, {},
            [](R &r, const double *p, const int *) { return r.SetVDG(p[0], p[1], p[2]); });
        add(42, {"Wagner", "Proj_Wagner"}, "Proj_Wagner", 4, {0},
            [](R &r, const double *p, const int *n) { return r.SetWagner(n[0], p[1], p[2], p[3]); });
        return list;
    }();
    return rows;
}

// Searches by number because the numbering has gaps (14 is followed by 18), so a number is not an
// index into the list. Returns null for a number without a row.
const ProjectionRow *projectionRowOf(int number)
{
    for (const ProjectionRow &row : projectionRows()) {
        if (row.number == number)
            return &row;
    }
    return nullptr;
}

// The flush makes the message appear at once even when stdout is buffered.
void printLatin1(const QString &text)
{
    std::fputs(text.toLatin1().constData(), stdout);
    std::fflush(stdout);
}

// Returns the code stored on the given node of the reference, for example "PROJCS" or "GEOGCS".
// The result is empty if the node has no code or the code belongs to another authority, so a
// number from elsewhere is not shown as an EPSG code.
QString epsgCodeOf(const OGRSpatialReference &reference, const char *node)
{
    const char *authority = reference.GetAuthorityName(node);
    const char *code = reference.GetAuthorityCode(node);
    if (!authority || !code || QByteArray(authority).compare("epsg", Qt::CaseInsensitive) != 0)
        return QString();
    return QString::fromUtf8(code);
}

// Different projection methods store the same longitude under different names. The order is the
// search order of firstProjectionParameter, so an earlier name wins when several are present.
const QStringList &longitudeNames()
{
    static const QStringList names = {QStringLiteral("central_meridian"), QStringLiteral("longitude_of_center"),
                                      QStringLiteral("longitude_of_origin")};
    return names;
}

// The latitude counterpart of longitudeNames, also in search order.
const QStringList &latitudeNames()
{
    static const QStringList names = {QStringLiteral("latitude_of_origin"), QStringLiteral("latitude_of_center")};
    return names;
}

} // namespace

// Returns an empty reference for a code that is not positive or cannot be imported, so callers
// test IsEmpty instead of an error code.
OGRSpatialReference spatialReferenceFromEpsg(int code)
{
    CALL_STACK_SCOPE("spatialReferenceFromEpsg");
    // Failures show in the result; GDAL's own lines would only reach the terminal.
    const CPLErrorHandlerPusher quiet(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler));
    OGRSpatialReference reference;
    if (code <= 0 || reference.importFromEPSG(code) != OGRERR_NONE)
        return OGRSpatialReference();
    // EPSG defines many geographic systems with latitude first. This strategy makes x the
    // longitude and y the latitude, as the point functions here expect.
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

// Turns a projection name into its table number, or -1 if no row has it. The "no projection" label
// is compared in its translated form, so that match depends on the language in use, while the
// table names are fixed.
int GeoData::defineProjectionNumber(const QString &name)
{
    CALL_STACK_SCOPE("GeoData::defineProjectionNumber");
    if (name == QCoreApplication::translate("GeoData", "Sem Projeção!"))
        return 0;
    for (const ProjectionRow &row : projectionRows()) {
        if (row.names.contains(name))
            return row.number;
    }
    return -1;
}

// Reads a definition in one of two forms and returns a new reference that the caller must delete,
// or null. When field 0 is 1, field 1 is the EPSG code of the complete system. Otherwise field 1
// is the code of the base system, field 3 the projection name and field 4 its parameters separated
// by '|'. For example "0;4674;;UTM;23|0" imports 4674 and then applies UTM zone 23 south.
OGRSpatialReference *GeoData::calculateProjection(const QString &definition)
{
    CALL_STACK_SCOPE("GeoData::calculateProjection");
    // No reference without GDAL: the definition names none it can build.
    if (!gisAvailable())
        return nullptr;
    // Failures show in the result; GDAL's own lines would only reach the terminal.
    const CPLErrorHandlerPusher quiet(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler));
    if (definition.isEmpty())
        return nullptr;
    const QStringList fields = definition.split(QLatin1Char(';'));
    if (fields.size() < 3)
        return nullptr;
    auto reference = std::make_unique<OGRSpatialReference>();
    reference->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // A code PROJ does not know gives no reference (not an empty one that would be stored).
    auto importCode = [&reference](const QString &text) {
        bool ok = false;
        const int code = text.trimmed().toInt(&ok);
        return ok && code > 0 && reference->importFromEPSG(code) == OGRERR_NONE;
    };
    // Text that is not a number converts to 0 and so takes the second form.
    if (fields.at(0).trimmed().toInt() == 1) {
        // This form needs at least four fields, although only the first two are read.
        if (fields.size() <= 3 || fields.at(1).trimmed().toInt() == -1 || !importCode(fields.at(1)))
            return nullptr;
        return reference.release();
    }
    if (fields.size() < 5)
        return nullptr;
    const int number = defineProjectionNumber(fields.at(3));
    if (!importCode(fields.at(1)))
        return nullptr;
    // These numbers give no reference even when the base code was imported successfully.
    if (number == 0 || number == 16 || number == 24)
        return nullptr;
    // A name missing from the table arrives here as -1 and finds no row; the base system is then
    // returned as imported.
    const ProjectionRow *row = projectionRowOf(number);
    if (!row || !row->set)
        return reference.release();
    const QStringList texts = fields.at(4).split(QLatin1Char('|'));
    // A shorter list than the projection needs would build a wrong system silently.
    if (texts.size() < row->doubles)
        return nullptr;
    // Both arrays have the full parameter count. With "23|0" for UTM, ints becomes {23, 0} and
    // doubles stays {0.0, 0.0}.
    std::vector<double> doubles(size_t(row->doubles), 0.0);
    std::vector<int> ints(size_t(row->doubles), 0);
    for (int i = 0; i < row->doubles; ++i) {
        // Texts beyond the expected count are ignored, and a text that is not a number is read as
        // 0.
        if (row->intPositions.contains(i))
            ints[size_t(i)] = texts.at(i).trimmed().toInt(nullptr, 10);
        else
            doubles[size_t(i)] = texts.at(i).trimmed().toDouble();
    }
    // SetProjCS comes first, putting the imported geographic system under a named projected one;
    // the setter then fills in the method and its parameters. If either step fails, the unique_ptr
    // deletes the half-built reference.
    if (reference->SetProjCS(row->identifier) != OGRERR_NONE
        || row->set(*reference, doubles.data(), ints.data()) != OGRERR_NONE)
        return nullptr;
    return reference.release();
}

// Takes ownership of the pointer from calculateProjection, so it is freed here; a null one gives
// an empty string.
QString projectionDefinitionToWkt(const QString &definition)
{
    CALL_STACK_SCOPE("projectionDefinitionToWkt");
    const std::unique_ptr<OGRSpatialReference> reference(GeoData::calculateProjection(definition));
    return reference ? spatialReferenceToWkt(*reference) : QString();
}

// Builds a reference from a geographic EPSG code and a projection number. Only UTM (40) is
// projected; 0 and 24 return the geographic system itself. For UTM the parameters are the zone and
// a flag that is nonzero for north. On failure the result is empty and the reason goes to message,
// which may be null and is left untouched on success.
OGRSpatialReference GeoData::buildProjection(int epsgDatum, int projection, const QList<double> &parameters,
                                             QString *message)
{
    CALL_STACK_SCOPE("GeoData::buildProjection");
    auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return OGRSpatialReference();
    };
    OGRSpatialReference reference = spatialReferenceFromEpsg(epsgDatum);
    // A projected code is refused here too, because the projection has to be laid over a
    // geographic system.
    if (reference.IsEmpty() || !reference.IsGeographic())
        return fail(QCoreApplication::translate("GeoData", "Datum EPSG %1 inválido.").arg(epsgDatum));
    if (projection == 0 || projection == 24)
        return reference;
    if (projection != 40)
        return fail(QCoreApplication::translate("GeoData", "Projeção %1 não suportada.").arg(projection));
    // The size is tested first, as at() needs an existing index. Fractions are refused rather than
    // cut, so 23.5 does not quietly become zone 23.
    const bool whole = parameters.size() == 2 && std::trunc(parameters.at(0)) == parameters.at(0)
                       && std::trunc(parameters.at(1)) == parameters.at(1);
    const int zone = whole ? int(parameters.at(0)) : 0;
    const bool north = whole && int(parameters.at(1)) != 0;
    // {23, 0} gives "UTM zone 23S". The name is also formed for bad parameters, with zone 0, but
    // the range test below rejects that before it is used.
    const QByteArray name = QStringLiteral("UTM zone %1%2").arg(zone).arg(north ? 'N' : 'S').toUtf8();
    if (!whole || zone < 1 || zone > 60 || reference.SetProjCS(name.constData()) != OGRERR_NONE
        || reference.SetUTM(zone, north) != OGRERR_NONE) {
        printLatin1(QCoreApplication::translate(
            "GeoData", "Parametros invalidos em GeoData::buildProjection. Uma projecao vazia sera utilizada.\n"));
        return fail(QCoreApplication::translate("GeoData", "Parâmetros da projeção UTM inválidos."));
    }
    return reference;
}

// Gives an empty string for an empty reference or a failed export, which spatialReferenceFromWkt
// turns back into an empty reference.
QString spatialReferenceToWkt(const OGRSpatialReference &reference)
{
    CALL_STACK_SCOPE("spatialReferenceToWkt");
    if (reference.IsEmpty())
        return QString();
    char *wkt = nullptr;
    const OGRErr error = reference.exportToWkt(&wkt);
    const QString text = error == OGRERR_NONE && wkt ? QString::fromUtf8(wkt) : QString();
    // GDAL allocates the buffer and leaves it to the caller, so it is freed on the error path as
    // well, after the text has been copied.
    CPLFree(wkt);
    return text;
}

// Accepts WKT or the short form "EPSG:31983", in any letter case and with surrounding spaces.
// Blank or unreadable text gives an empty reference, which transformPoint treats as "no
// conversion" rather than as an error.
OGRSpatialReference spatialReferenceFromWkt(const QString &wkt)
{
    CALL_STACK_SCOPE("spatialReferenceFromWkt");
    // Failures show in the result; GDAL's own lines would only reach the terminal.
    const CPLErrorHandlerPusher quiet(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler));
    const QString text = wkt.trimmed();
    if (text.startsWith(QLatin1String("EPSG:"), Qt::CaseInsensitive)) {
        bool ok = false;
        // Skips the five characters of "EPSG:". If what follows is not a whole number the result
        // is empty; it is not tried as WKT.
        const int code = text.mid(5).trimmed().toInt(&ok);
        return ok ? spatialReferenceFromEpsg(code) : OGRSpatialReference();
    }
    const QByteArray bytes = text.toUtf8();
    OGRSpatialReference reference;
    if (bytes.isEmpty() || reference.importFromWkt(bytes.constData()) != OGRERR_NONE)
        return OGRSpatialReference();
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

// Two empty references count as the same, and an empty one differs from any other. Both cases are
// settled before IsSame, which then compares only real systems.
bool spatialReferencesSame(const OGRSpatialReference &a, const OGRSpatialReference &b)
{
    CALL_STACK_SCOPE("spatialReferencesSame");
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    // Without the option the same system read with another axis order compares different.
    const char *const options[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES", nullptr};
    return a.IsSame(&b, options);
}

// The container should not have a layout yet, since Qt keeps the one already installed. Adding the
// child to the layout also makes the container its parent, and so its owner.
void embedInGridLayout(QWidget *container, QWidget *child)
{
    CALL_STACK_SCOPE("embedInGridLayout");
    if (!container || !child)
        return;
    auto *layout = new QGridLayout(container);
    layout->addWidget(child, 0, 0);
}

// Converts the point in place. Returns true with the point unchanged if either system is empty or
// both are the same, so true does not prove that a conversion took place. On failure it returns
// false and leaves x and y as they were.
bool transformPoint(double *x, double *y, const OGRSpatialReference &from, const OGRSpatialReference &to)
{
    CALL_STACK_SCOPE("transformPoint");
    // Failures show in the result; GDAL's own lines would only reach the terminal.
    const CPLErrorHandlerPusher quiet(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler));
    if (from.IsEmpty() || to.IsEmpty() || spatialReferencesSame(from, to))
        return true;
    // Both in easting-northing order, whatever the definitions say.
    OGRSpatialReference source(from), target(to);
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&source, &target));
    // The work is done on copies so that a failed conversion cannot leave a half-changed point.
    // The result is also checked for infinity and NaN, which are no usable position.
    double tx = *x, ty = *y;
    if (!transform || !transform->Transform(1, &tx, &ty) || !std::isfinite(tx) || !std::isfinite(ty))
        return false;
    *x = tx;
    *y = ty;
    return true;
}

// Variant with separate outputs and optional systems. The outputs first receive the input point,
// so they hold it unchanged when a system is null and also when the conversion fails.
bool transformPointTo(const OGRSpatialReference *from, double x, double y, const OGRSpatialReference *to,
                      double *outX, double *outY)
{
    CALL_STACK_SCOPE("transformPointTo");
    *outX = x;
    *outY = y;
    if (!from || !to)
        return true;
    return transformPoint(outX, outY, *from, *to);
}

// Gives the position of a well in the wanted system. A well whose projection text is empty or
// unreadable has an empty system, so its own coordinates are returned as they are, with true. A
// null well gives (0, 0) and false.
bool GeoData::wellPositionIn(const PdmSharedWell &well, const OGRSpatialReference &reference, double *x, double *y)
{
    CALL_STACK_SCOPE("GeoData::wellPositionIn");
    *x = 0.0;
    *y = 0.0;
    if (!well)
        return false;
    const OGRSpatialReference own = spatialReferenceFromWkt(well->projection());
    return transformPointTo(&own, well->x(), well->y(), &reference, x, y);
}

// Returns DBL_MAX for a parameter the reference does not have, because 0 is a valid value for most
// of them. GDAL normalizes the value to degrees or metres.
double projectionParameter(const OGRSpatialReference &reference, const QString &name)
{
    CALL_STACK_SCOPE("projectionParameter");
    OGRErr error = OGRERR_NONE;
    const double value = reference.GetNormProjParm(name.toLatin1().constData(), DBL_MAX, &error);
    return error == OGRERR_NONE ? value : DBL_MAX;
}

// Returns the first parameter in the list that is present, or DBL_MAX if none is.
double firstProjectionParameter(const OGRSpatialReference &reference, const QStringList &names)
{
    CALL_STACK_SCOPE("firstProjectionParameter");
    for (const QString &name : names) {
        const double value = projectionParameter(reference, name);
        // The exact comparison works because the marker is the same constant, not a computed
        // value.
        if (value != DBL_MAX)
            return value;
    }
    return DBL_MAX;
}

// Lists the parameters of a projected reference by name. The projection method selects the names
// to read, and a parameter the reference lacks is still listed, with DBL_MAX. The map is empty for
// an empty or geographic reference and for a method not covered below, which also prints a
// message.
QMap<QString, double> GeoData::getProjectionParams(const OGRSpatialReference &reference)
{
    CALL_STACK_SCOPE("GeoData::getProjectionParams");
    QMap<QString, double> parameters;
    const char *projection = reference.IsEmpty() || reference.IsGeographic() ? nullptr
                                                                              : reference.GetAttrValue("PROJECTION");
    if (!projection || !*projection)
        return parameters;
    const QString name = QString::fromUtf8(projection);
    auto is = [&name](std::initializer_list<const char *> names) {
        for (const char *candidate : names) {
            if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QStringList names;
    if (is({"Albers_Conic_Equal_Area"}))
        names = {"standard_parallel_1", "standard_parallel_2", "latitude_of_center", "longitude_of_center",
                 "false_easting", "false_northing"};
    else if (is({"Cylindrical_Equal_Area"}))
        names = {"standard_parallel_1", "central_meridian", "false_easting", "false_northing"};
    else if (is({"Gauss_Schreiber_Transverse_Mercator", "Lambert_Conformal_Conic_1SP", "Mercator_1SP",
                 "Transverse_Mercator", "Transverse_Mercator_MapInfo_21", "Transverse_Mercator_MapInfo_22",
                 "Transverse_Mercator_MapInfo_23", "Transverse_Mercator_MapInfo_24",
                 "Transverse_Mercator_MapInfo_25"}))
        names = {"latitude_of_origin", "central_meridian", "scale_factor", "false_easting", "false_northing"};
    else if (is({"Lambert_Conformal_Conic_2SP", "Lambert_Conformal_Conic_2SP_Belgium"}))
        names = {"standard_parallel_1", "standard_parallel_2", "latitude_of_origin", "central_meridian",
                 "false_easting", "false_northing"};
    else if (is({"Polyconic"}))
        names = {"latitude_of_origin", "central_meridian", "false_easting", "false_northing"};
    if (names.isEmpty()) {
        printLatin1(QCoreApplication::translate("GeoData", "Projeção não reconhecida em GeoData::getProjectionParams.\n"));
        return parameters;
    }
    for (const QString &parameter : names)
        parameters.insert(parameter, projectionParameter(reference, parameter));
    auto containsAny = [&names](const QStringList &aliases) {
        for (const QString &alias : aliases) {
            if (names.contains(alias))
                return true;
        }
        return false;
    };
    // Readers can rely on "central_meridian" and "latitude_of_origin" whichever name the method
    // uses. Albers, for example, is read through longitude_of_center and latitude_of_center, and
    // its map gets the two common names as well. Cylindrical_Equal_Area has no latitude of this
    // sort in its list, so no latitude_of_origin is added.
    if (containsAny(longitudeNames()))
        parameters.insert(QStringLiteral("central_meridian"), firstProjectionParameter(reference, longitudeNames()));
    if (containsAny(latitudeNames()))
        parameters.insert(QStringLiteral("latitude_of_origin"), firstProjectionParameter(reference, latitudeNames()));
    return parameters;
}

// Splits a reference into its kind, names and EPSG codes. All outputs must be valid pointers; they
// are reset first, so an empty reference leaves the empty kind and blank texts instead of old
// values. Anything neither empty nor geographic is reported as projected, but the projected code
// is looked up only if GDAL agrees that it is.
void describeSpatialReference(const OGRSpatialReference &reference, int *kind, QString *projection,
                              QString *projcsCode, QString *datum, QString *geogcsCode)
{
    CALL_STACK_SCOPE("describeSpatialReference");
    *kind = SpatialReferenceEmpty;
    *projection = QString();
    *projcsCode = QString();
    *datum = QString();
    *geogcsCode = QString();
    if (reference.IsEmpty())
        return;
    const bool geographic = reference.IsGeographic();
    *kind = geographic ? SpatialReferenceGeographic : SpatialReferenceProjected;
    const char *name = reference.GetAttrValue("PROJECTION");
    if (name && *name)
        *projection = QString::fromUtf8(name);
    else if (geographic)
        *projection = QStringLiteral("Lat/Long");
    if (reference.IsProjected())
        *projcsCode = epsgCodeOf(reference, "PROJCS");
    const char *datumName = reference.GetAttrValue("DATUM");
    if (datumName)
        *datum = QString::fromUtf8(datumName);
    *geogcsCode = epsgCodeOf(reference, "GEOGCS");
}

// Adds the codes to the names, as in "Transverse_Mercator (31983)". The number after the datum is
// the code of the geographic system, not of the datum itself.
void spatialReferenceDisplayNames(const OGRSpatialReference &reference, int *kind, QString *projection,
                                  QString *datum)
{
    CALL_STACK_SCOPE("spatialReferenceDisplayNames");
    QString projcsCode, geogcsCode;
    describeSpatialReference(reference, kind, projection, &projcsCode, datum, &geogcsCode);
    if (!projcsCode.isEmpty())
        *projection += QStringLiteral(" (%1)").arg(projcsCode);
    if (!geogcsCode.isEmpty())
        *datum += QStringLiteral(" (%1)").arg(geogcsCode);
}

// Gathers the distinct values found over all references, so a set with one element means that they
// agree on that point. An empty reference counts too, adding the empty kind and blank texts. An
// empty list leaves the sets empty.
void collectSpatialReferenceFacts(const QList<OGRSpatialReference> &references, QSet<int> *kinds,
                                  QSet<QString> *projections, QSet<QString> *projcsCodes, QSet<QString> *datums,
                                  QSet<QString> *geogcsCodes)
{
    CALL_STACK_SCOPE("collectSpatialReferenceFacts");
    kinds->clear();
    projections->clear();
    projcsCodes->clear();
    datums->clear();
    geogcsCodes->clear();
    for (const OGRSpatialReference &reference : references) {
        int kind = 0;
        QString projection, projcsCode, datum, geogcsCode;
        describeSpatialReference(reference, &kind, &projection, &projcsCode, &datum, &geogcsCode);
        kinds->insert(kind);
        projections->insert(projection);
        projcsCodes->insert(projcsCode);
        datums->insert(datum);
        geogcsCodes->insert(geogcsCode);
    }
}

// Same gathering as collectSpatialReferenceFacts, but with the display names. Two systems with the
// same method and different codes therefore stay apart in projections.
void collectSpatialReferenceNames(const QList<OGRSpatialReference> &references, QSet<int> *kinds,
                                  QSet<QString> *projections, QSet<QString> *datums)
{
    CALL_STACK_SCOPE("collectSpatialReferenceNames");
    kinds->clear();
    projections->clear();
    datums->clear();
    for (const OGRSpatialReference &reference : references) {
        int kind = 0;
        QString projection, datum;
        spatialReferenceDisplayNames(reference, &kind, &projection, &datum);
        kinds->insert(kind);
        projections->insert(projection);
        datums->insert(datum);
    }
}

double dmsToDecimal(int degrees, int minutes, double seconds, bool negative)
{
    CALL_STACK_SCOPE("dmsToDecimal");
    const double value = std::abs(degrees) + std::abs(minutes) / 60.0 + std::fabs(seconds) / 3600.0;
    return negative || degrees < 0 || minutes < 0 || seconds < 0 ? -value : value;
}

// Splits the magnitude by truncation and puts the sign on the degrees: -22.5125 gives -22, 30 and
// 45. For -0.5 the degrees are 0 and the sign survives only in negative, which may be null if the
// caller does not need it. Seconds are not rounded.
void decimalToDms(double value, int *degrees, int *minutes, double *seconds, bool *negative)
{
    CALL_STACK_SCOPE("decimalToDms");
    const double a = std::fabs(value);
    *degrees = int(std::trunc(a));
    const double r = (a - *degrees) * 60.0;
    *minutes = int(std::trunc(r));
    *seconds = (r - *minutes) * 60.0;
    if (value < 0)
        *degrees = -*degrees;
    if (negative)
        *negative = value < 0;
}

// The tolerance grows with the value: at a northing of 7,500,000 two values up to 0.075 apart are
// the same, at an easting of 500,000 up to 0.005. The absolute limit serves values close to zero,
// where the relative one almost vanishes.
static bool geoDataSameCoordinate(double a, double b)
{
    const double d = std::fabs(a - b);
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// Returns false at the first pair of wells that share a position in the given projection, and
// names both in message, which must not be null. Each well is compared with all those placed
// before it, so the time grows with the square of their number.
bool checkDistinctWellPositions(const QList<PdmSharedWell> &wells, const QString &projectionWkt, QString *message)
{
    CALL_STACK_SCOPE("checkDistinctWellPositions");
    // Positions are compared in the projection: without GIS they cannot be, and the map is refused in words.
    if (!gisAvailable(message))
        return false;
    const OGRSpatialReference reference = spatialReferenceFromWkt(projectionWkt);
    QList<QPointF> positions;
    QList<PdmSharedWell> placed;
    for (const PdmSharedWell &well : wells) {
        double x = 0, y = 0;
        // Null wells and wells that cannot be converted are left out of the comparison and do not
        // make the check fail.
        if (!well || !GeoData::wellPositionIn(well, reference, &x, &y))
            continue;
        for (int i = 0; i < positions.size(); ++i) {
            // Both coordinates must match; wells on the same easting alone are distinct. The two
            // names are passed to a single arg call, so a "%2" inside the first name is not
            // replaced by the second.
            if (geoDataSameCoordinate(positions[i].x(), x) && geoDataSameCoordinate(positions[i].y(), y)) {
                *message = QCoreApplication::translate(
                               "GeoData", "os poços '%1' e '%2' têm as mesmas coordenadas dentro da projeção do projeto.")
                               .arg(placed[i]->name(), well->name());
                return false;
            }
        }
        // The two lists grow together, so index i means the same well in both.
        positions.append(QPointF(x, y));
        placed.append(well);
    }
    return true;
}
