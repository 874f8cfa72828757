#ifndef GEODATAFILES_H
#define GEODATAFILES_H

#include <QString>
#include <QStringList>

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_core.h>

#include <cstdint>
#include <memory>
#include <vector>

struct GeoDataDatasetClose
{
    void operator()(GDALDataset *dataset) const { GDALClose(dataset); }
};
// An open GDAL data set, closed with its owner.
using GeoDataDataset = std::unique_ptr<GDALDataset, GeoDataDatasetClose>;

// GDAL's last failure while the guard lives, kept (for the program's message) instead of printed;
// and every distinct warning and failure GDAL gave while it or a guard inside it lived (the
// messages of a load or a read that went on).
class GeoDataErrorCatcher
{
public:
    // own: what GDAL says while this guard lives stays with it, never reaching the guards around
    // it (the answers of a step whose failures are expected and told by its result).
    explicit GeoDataErrorCatcher(bool own = false);
    ~GeoDataErrorCatcher();
    GeoDataErrorCatcher(const GeoDataErrorCatcher &) = delete;
    GeoDataErrorCatcher &operator=(const GeoDataErrorCatcher &) = delete;
    QString reason() const { return m_reason; }
    QStringList messages() const { return m_messages; }
    // A failure among them (not only warnings).
    bool failed() const { return m_failed; }
    // The messages one to a line, at most a few of them.
    QString messageText() const;

private:
    static void CPL_STDCALL handle(CPLErr level, CPLErrorNum number, const char *message);
    QString m_reason;
    QStringList m_messages;
    bool m_failed = false;
    bool m_own = false;
    GeoDataErrorCatcher *m_outer;
};

// The bands a raster is drawn from when it holds colours: red, green and blue by GDAL's colour
// interpretation, alpha the first alpha band (0 when none); a raster of three bands that are not
// interpreted otherwise is red, green and blue in that order. A first band of palette indexes
// with a grey or RGB colour table is drawn in its palette's colours: red, green and blue are
// then that band, and palette holds its number.
struct GeoDataColourBands
{
    int red = 0, green = 0, blue = 0, alpha = 0;
    int palette = 0;
};
// False for a raster that is not drawn as colour (it is coloured from its first band).
bool geoDataColourBands(GDALDataset *dataset, GeoDataColourBands *bands);

// The red, green, blue and alpha of every entry of a palette band's colour table (as
// gdal_translate -expand rgba gives them); empty for a band without a usable table.
std::vector<GDALColorEntry> geoDataPalette(GDALRasterBand *band);

// The band's no-data value (a 64-bit integer band's as the nearest double); has: whether it has one.
double geoDataNoDataValue(GDALRasterBand *band, int *has);

// The smallest and largest value of the band as GDAL computes them; false for a band of no-data
// only, which is told to nobody (it is no damage).
bool geoDataComputeRange(GDALRasterBand *band, double range[2]);

// How the values of a colour band become the bytes of the picture: a band of bytes as it is,
// a deeper one (16 bits, floats) or of signed bytes stretched from its range to 0..255.
struct GeoDataBandStretch
{
    bool scaled = false;
    bool signedByte = false;
    double minimum = 0, maximum = 255;
    void read(GDALRasterBand *band);
    unsigned char byte(double value) const;
};

// How the numbers a band stores become the file's values, as GDAL states them: signed bytes
// (GDAL 3.6 reads them as bytes marked PIXELTYPE=SIGNEDBYTE) read as signed, then the band's
// scale and offset. NaN and the no-data value (as stored) are no data.
struct GeoDataBandValues
{
    GDALDataType type = GDT_Float64;
    bool signedByte = false;
    double scale = 1, offset = 0;
    bool hasNoData = false;
    double noData = 0;
    void read(GDALRasterBand *band);
    bool scaled() const { return scale != 1 || offset != 0; }
    // A number as RasterIO reads it: the stored number, signed when the band's bytes are.
    double stored(double read) const { return signedByte && read >= 128 ? read - 256 : read; }
    bool empty(double read) const;
    // In the file's units.
    double value(double read) const { return stored(read) * scale + offset; }
    // The range lo..hi of stored numbers in the file's units (a negative scale turns it round);
    // false unless both ends are finite.
    bool range(double lo, double hi, double *low, double *high) const;
    // A value in the file's units with the digits the band's type holds: whole numbers whole,
    // the scale's decimals, a float's or a double's shortest text that reads back the same.
    QString text(double value) const;
    // A cell of a 64-bit integer band read as the integer it is (a double holds none exactly
    // beyond 2^53): its text and whether it is the no-data value. False when it cannot be read.
    bool wideCell(GDALRasterBand *band, int column, int line, QString *text, bool *noData) const;
};

// A grid's first band read for its colours, a window at a time. A 64-bit integer band ("wide")
// is read as the integers it stores, since a double holds none exactly beyond 2^53: its no-data
// value is compared as an integer, and a cell's distance from another stored integer is taken
// in integers, so neighbouring cells stay apart where the band's range is small.
class GeoDataGridCells
{
public:
    GeoDataGridCells() = default;
    // Not copied: a copy would read the original's cells.
    GeoDataGridCells(const GeoDataGridCells &) = delete;
    GeoDataGridCells &operator=(const GeoDataGridCells &) = delete;
    void read(GDALRasterBand *band);
    const GeoDataBandValues &values() const { return m_values; }
    bool wide() const { return m_wide; }
    // The window x, y, W × H of the band as w × h cells, by the nearest pixel.
    bool readWindow(GDALRasterBand *band, int x, int y, int W, int H, int w, int h);
    // NaN or the no-data value.
    bool empty(size_t i) const;
    // In the file's units (for a wide band the nearest double).
    double value(size_t i) const;
    // A wide band's stored integer (an int64's bits when the band is signed), and what follows
    // of such integers.
    uint64_t stored(size_t i) const { return m_wideCells[i]; }
    bool below(uint64_t a, uint64_t b) const;
    double valueOf(uint64_t a) const;
    // (a − origin) × the band's scale: exact while the distance is small.
    double fromOrigin(uint64_t a, uint64_t origin) const;
    // Beyond ±2^53, where doubles no longer tell neighbouring integers apart.
    bool beyondDoubles(uint64_t a) const;
    // The text of a's value plus distance (in the file's units): exact for a band without
    // scale or offset (up to 6 decimals of the distance), else as text() writes the sum.
    QString textFrom(uint64_t a, double distance) const;
    // The smallest and largest stored integer the band's statistics state, when they are
    // written as integers of its type (not as doubles).
    bool statedRange(GDALRasterBand *band, uint64_t *low, uint64_t *high) const;

private:
    GeoDataBandValues m_values;
    bool m_wide = false, m_signed = false, m_hasNoData = false;
    uint64_t m_noData = 0;
    std::vector<double> m_cells;
    // m_cells' values, read through a pointer once a pixel (unoptimised, an indexed read of a
    // vector is a call); set where m_cells is resized.
    double *m_cellData = nullptr;
    std::vector<uint64_t> m_wideCells;
};

// The band's numbers are categories (palette indexes, 1-bit cells): drawn and resampled by the
// nearest pixel, never blended.
bool geoDataCategorical(GDALRasterBand *band);

// The transparency of a one-band raster: its alpha band (what gdalwarp -dstalpha writes beside
// a grid), else the file's own mask of band 1 (not a no-data mask); null without one.
GDALRasterBand *geoDataAlphaMask(GDALDataset *dataset);

// No-data of the colour bands: a pixel is no-data when every colour band that has a no-data
// value holds it (and at least one has one).
struct GeoDataColourNoData
{
    bool has[3] = {false, false, false};
    double value[3] = {0, 0, 0};
    // A 64-bit integer band's no-data value, compared as the integer it is (an int64's bits):
    // a double holds none exactly beyond 2^53.
    bool wide[3] = {false, false, false};
    uint64_t wideValue[3] = {0, 0, 0};
    void read(GDALDataset *dataset, const GeoDataColourBands &bands);
    bool any() const { return has[0] || has[1] || has[2]; }
    // Whether each colour band holds its no-data value: every band that has one does.
    bool matches(const bool holding[3]) const;
    // For a 64-bit band c: which of the w × h cells of band read from the window x, y, W × H
    // (by the nearest pixel, top line first) hold its no-data value.
    bool wideHolding(int c, GDALRasterBand *band, int x, int y, int W, int H, int w, int h,
                     std::vector<unsigned char> *holding) const;
};

// The bounding box of a raster's four corners under its geotransform (any orientation or
// rotation).
void geoDataRasterBox(const double *transform, int width, int height, double *minX, double *maxX, double *minY,
                      double *maxY);

// A geotransform the pixel arithmetic can use (a file's numbers, or its world file's): six finite
// numbers whose pixels have an area, and a finite box of the raster's corners in which a pixel is
// a finite, non-zero step.
bool geoDataUsableTransform(const double *transform, int width, int height);

// The kind a geometry type is drawn as, flattened to x and y (2.5-D, measured and ISO 3-D kinds
// alike): 1 points, 2 lines, 3 polygons (triangles, TINs and polyhedral surfaces, which
// multipatch shapes read as, among them), 0 anything else.
int geoDataGeometryKind(OGRwkbGeometryType type);

// Registers GDAL's drivers once and keeps GDAL off the network.
void geoDataRegisterDrivers();
// The names of the files beside a raster (its own name among them) that GDAL may read with it.
QStringList geoDataRasterCompanions(const QString &path);
// A file opened read-only with the given drivers only (null-terminated); null with GDAL's reason
// for a path GDAL must not open ("/vsi…": no network, no archives) or a file that does not open.
// siblings: the names of the folder's files GDAL may see (null: none but those it opens itself).
GeoDataDataset geoDataOpen(const QString &path, unsigned int kind, const char *const *drivers, QString *reason,
                           const QStringList *siblings = nullptr);
// A raster map: "GTiff", "GXF", "XYZ", "AIG", "E00GRID", and "ZMap" and "AAIGrid" for generated maps;
// of the files beside it GDAL sees only its companions (world files, ".prj", ".aux.xml",
// external overviews and masks), not the rest of its folder.
GeoDataDataset geoDataOpenRaster(const QString &path, QString *reason);
// A shape file opened read-only with the "ESRI Shapefile" driver only; null with GDAL's reason
// for a path GDAL must not open ("/vsi…") or a file that does not open.
GeoDataDataset geoDataOpenShape(const QString &path, QString *reason);

#endif
