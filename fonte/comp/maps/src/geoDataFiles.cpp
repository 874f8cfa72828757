#include "geoDataFiles.h"

#include "callStack.h"

#include <QFile>

#include <cpl_conv.h>
#include <cpl_error.h>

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
