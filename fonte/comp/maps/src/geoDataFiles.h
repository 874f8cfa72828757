#ifndef GEODATAFILES_H
#define GEODATAFILES_H

#include <QString>

#include <cpl_error.h>
#include <gdal_priv.h>

#include <memory>

struct GeoDataDatasetClose
{
    void operator()(GDALDataset *dataset) const { GDALClose(dataset); }
};
// An open GDAL data set, closed with its owner.
using GeoDataDataset = std::unique_ptr<GDALDataset, GeoDataDatasetClose>;

// GDAL's last failure while the guard lives, kept (for the program's message) instead of printed.
class GeoDataErrorCatcher
{
public:
    GeoDataErrorCatcher();
    ~GeoDataErrorCatcher();
    GeoDataErrorCatcher(const GeoDataErrorCatcher &) = delete;
    GeoDataErrorCatcher &operator=(const GeoDataErrorCatcher &) = delete;
    QString reason() const { return m_reason; }

private:
    static void CPL_STDCALL handle(CPLErr level, CPLErrorNum number, const char *message);
    QString m_reason;
};

// Registers GDAL's drivers once and keeps GDAL off the network.
void geoDataRegisterDrivers();
// A file opened read-only with the given drivers only (null-terminated); null with GDAL's reason
// for a path GDAL must not open ("/vsi…": no network, no archives) or a file that does not open.
GeoDataDataset geoDataOpen(const QString &path, unsigned int kind, const char *const *drivers, QString *reason);
// A raster map: "GTiff", "GXF", "XYZ", "AIG", "E00GRID", and "ZMap" and "AAIGrid" for generated maps.
GeoDataDataset geoDataOpenRaster(const QString &path, QString *reason);
// A shape file opened read-only with the "ESRI Shapefile" driver only; null with GDAL's reason
// for a path GDAL must not open ("/vsi…") or a file that does not open.
GeoDataDataset geoDataOpenShape(const QString &path, QString *reason);

#endif
