#include "geoDataFiles.h"

#include "callStack.h"

#include <QFile>

#include <cpl_conv.h>
#include <cpl_error.h>

#include <algorithm>

GeoDataErrorCatcher::GeoDataErrorCatcher()
{
    CPLPushErrorHandlerEx(&GeoDataErrorCatcher::handle, this);
}

GeoDataErrorCatcher::~GeoDataErrorCatcher()
{
    CPLPopErrorHandler();
}

void CPL_STDCALL GeoDataErrorCatcher::handle(CPLErr level, CPLErrorNum, const char *message)
{
    auto *self = static_cast<GeoDataErrorCatcher *>(CPLGetErrorHandlerUserData());
    if (self && level >= CE_Failure && message)
        self->m_reason = QString::fromUtf8(message);
}

void geoDataRegisterDrivers()
{
    CALL_STACK_SCOPE("geoDataRegisterDrivers");
    static const bool registered = [] {
        GDALAllRegister();
        // A project's files never make the program reach the network.
        CPLSetConfigOption("GDAL_HTTP_TIMEOUT", "1");
        CPLSetConfigOption("CPL_VSIL_CURL_ALLOWED_EXTENSIONS", "none");
        CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "EMPTY_DIR");
        return true;
    }();
    Q_UNUSED(registered);
}

GeoDataDataset geoDataOpen(const QString &path, unsigned int kind, const char *const *drivers, QString *reason)
{
    CALL_STACK_SCOPE("geoDataOpen");
    reason->clear();
    if (path.isEmpty() || path.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive))
        return GeoDataDataset();
    geoDataRegisterDrivers();
    const QByteArray bytes = QFile::encodeName(path);
    GeoDataErrorCatcher catcher;
    GeoDataDataset dataset(
        static_cast<GDALDataset *>(GDALOpenEx(bytes.constData(), kind | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
    if (!dataset)
        *reason = catcher.reason();
    return dataset;
}

GeoDataDataset geoDataOpenRaster(const QString &path, QString *reason)
{
    static const char *const drivers[] = {"GTiff", "GXF", "XYZ", "AIG", "E00GRID", "ZMap", "AAIGrid", nullptr};
    return geoDataOpen(path, GDAL_OF_RASTER, drivers, reason);
}

GeoDataDataset geoDataOpenShape(const QString &path, QString *reason)
{
    static const char *const drivers[] = {"ESRI Shapefile", nullptr};
    return geoDataOpen(path, GDAL_OF_VECTOR, drivers, reason);
}

bool geoDataColourBands(GDALDataset *dataset, GeoDataColourBands *bands)
{
    *bands = GeoDataColourBands();
    if (!dataset)
        return false;
    const int count = dataset->GetRasterCount();
    for (int b = 1; b <= count; ++b) {
        int *slot = nullptr;
        switch (dataset->GetRasterBand(b)->GetColorInterpretation()) {
        case GCI_RedBand:
            slot = &bands->red;
            break;
        case GCI_GreenBand:
            slot = &bands->green;
            break;
        case GCI_BlueBand:
            slot = &bands->blue;
            break;
        case GCI_AlphaBand:
            slot = &bands->alpha;
            break;
        default:
            break;
        }
        if (slot && *slot == 0)
            *slot = b;
    }
    if (bands->red && bands->green && bands->blue)
        return true;
    if (count == 3) {
        for (int b = 1; b <= 3; ++b) {
            const GDALColorInterp meaning = dataset->GetRasterBand(b)->GetColorInterpretation();
            if (meaning == GCI_AlphaBand || meaning == GCI_PaletteIndex)
                break;
            if (b == 3) {
                *bands = GeoDataColourBands{1, 2, 3, 0};
                return true;
            }
        }
    }
    *bands = GeoDataColourBands();
    return false;
}

void GeoDataColourNoData::read(GDALDataset *dataset, const GeoDataColourBands &bands)
{
    const int numbers[3] = {bands.red, bands.green, bands.blue};
    for (int i = 0; i < 3; ++i) {
        int hasValue = 0;
        GDALRasterBand *band = dataset && numbers[i] > 0 ? dataset->GetRasterBand(numbers[i]) : nullptr;
        value[i] = band ? band->GetNoDataValue(&hasValue) : 0;
        has[i] = band && hasValue;
    }
}

bool GeoDataColourNoData::matches(double red, double green, double blue) const
{
    if (!any())
        return false;
    const double parts[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i) {
        if (has[i] && parts[i] != value[i])
            return false;
    }
    return true;
}

void geoDataRasterBox(const double *t, int width, int height, double *minX, double *maxX, double *minY, double *maxY)
{
    const double columns[4] = {0, double(width), 0, double(width)}, rows[4] = {0, 0, double(height), double(height)};
    for (int i = 0; i < 4; ++i) {
        const double x = t[0] + columns[i] * t[1] + rows[i] * t[2];
        const double y = t[3] + columns[i] * t[4] + rows[i] * t[5];
        *minX = i == 0 ? x : std::min(*minX, x);
        *maxX = i == 0 ? x : std::max(*maxX, x);
        *minY = i == 0 ? y : std::min(*minY, y);
        *maxY = i == 0 ? y : std::max(*maxY, y);
    }
}

int geoDataGeometryKind(OGRwkbGeometryType type)
{
    switch (wkbFlatten(type)) {
    case wkbPoint:
    case wkbMultiPoint:
        return 1;
    case wkbLineString:
    case wkbMultiLineString:
        return 2;
    case wkbPolygon:
    case wkbMultiPolygon:
    case wkbTriangle:
    case wkbTIN:
    case wkbPolyhedralSurface:
        return 3;
    default:
        return 0;
    }
}
