#ifndef MAPGENERATOR_H
#define MAPGENERATOR_H

#include "mapConfigSet.h"
#include "platformOwnedPtr.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class SgColorScale;

// One output format of the map raster.
struct MapExportFormat
{
    int id;
    const char *description;
    const char *driver;    // GDAL short name
    const char *extension; // without the dot
    int bands;
    int dataType;          // GDALDataType
    bool firstRowOnTop;    // grid row 0 (smallest y) on the first raster line
};

enum MapExportFormatId {
    MapFormatUndefined = 0,
    MapFormatAAIGrid = 1,
    MapFormatGxf = 2,
    MapFormatZMap = 3,
    MapFormatXyz = 4,
    MapFormatE00Grid = 5,
    MapFormatGTiff = 6
};

MAPGEN_EXPORT extern const MapExportFormat mapExportFormats[];
MAPGEN_EXPORT int mapExportFormatCount();
// True when this GDAL can write the format (its driver is there and has DCAP_CREATECOPY).
MAPGEN_EXPORT bool mapExportFormatWritable(int id);
// The writable formats, in table order.
MAPGEN_EXPORT QList<int> mapWritableExportFormats();
MAPGEN_EXPORT QString mapExportFormatDescription(int id);

// A map configuration made into a raster file: samples collected, a grid laid over them,
// interpolated and written through GDAL. Built, generated once, destroyed.
class MAPGEN_EXPORT MapGenerator
{
    Q_DECLARE_TR_FUNCTIONS(MapGenerator)

public:
    explicit MapGenerator(const MapConfigSet &set);
    ~MapGenerator();
    MapGenerator(const MapGenerator &) = delete;
    MapGenerator &operator=(const MapGenerator &) = delete;

    // Empty on success, else the message to show. A failed or cancelled run leaves no file.
    QString generate(const QString &fileName, const MapConfigData &data, const QString &projectionWkt);

    QString checkSamples() const;
    QString interpolate(const MapConfigData &data);
    QString writeRaster(const QString &fileName, int format, const QString &projectionWkt);

    // Called with a percentage as the run goes on; false cancels it.
    void setProgress(std::function<bool(int percent)> progress) { m_progress = std::move(progress); }
    bool wasCancelled() const { return m_cancelled; }

    const QList<MapSamplePoint> &samples() const { return m_samples; }
    const MapGrid *grid() const { return m_grid.get(); }
    // Node spacing: nodes span the box from edge to edge (infinite for a single column or row).
    double nodeSpacingX() const;
    double nodeSpacingY() const;

    static bool isSamePosition(double a, double b);

private:
    bool report(int percent);

    QList<MapSamplePoint> m_samples;
    OwnedPtr<MapGrid> m_grid;
    QString m_gridMessage;
    std::shared_ptr<const SgColorGradient> m_gradient; // kept alive for the scale
    OwnedPtr<SgColorScale> m_scale;
    std::function<bool(int)> m_progress;
    bool m_cancelled = false;
};

#endif
