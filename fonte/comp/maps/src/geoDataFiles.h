#ifndef GEODATAFILES_H
#define GEODATAFILES_H

#include <QString>

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_core.h>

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

// The bands a raster is drawn from when it holds colours: red, green and blue by GDAL's colour
// interpretation, alpha the first alpha band (0 when none); a raster of three bands that are not
// interpreted otherwise is red, green and blue in that order.
struct GeoDataColourBands
{
    int red = 0, green = 0, blue = 0, alpha = 0;
};
// False for a raster that is not drawn as colour (it is coloured from its first band).
bool geoDataColourBands(GDALDataset *dataset, GeoDataColourBands *bands);

// No-data of the colour bands: a pixel is no-data when every colour band that has a no-data
// value holds it (and at least one has one).
struct GeoDataColourNoData
{
    bool has[3] = {false, false, false};
    double value[3] = {0, 0, 0};
    void read(GDALDataset *dataset, const GeoDataColourBands &bands);
    bool any() const { return has[0] || has[1] || has[2]; }
    bool matches(double red, double green, double blue) const;
};

// The bounding box of a raster's four corners under its geotransform (any orientation or
// rotation).
void geoDataRasterBox(const double *transform, int width, int height, double *minX, double *maxX, double *minY,
                      double *maxY);

// The kind a geometry type is drawn as, flattened to x and y (2.5-D, measured and ISO 3-D kinds
// alike): 1 points, 2 lines, 3 polygons (triangles, TINs and polyhedral surfaces, which
// multipatch shapes read as, among them), 0 anything else.
int geoDataGeometryKind(OGRwkbGeometryType type);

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
