#ifndef MAPIMAGE_H
#define MAPIMAGE_H

#include "mapsExport.h"

#include "geoDataMapLoader.h"
#include "sgImage.h"
#include "platformOwnedPtr.h"

#include <memory>

class SgPointSeries;

// A raster map as a toolkit image: each draw reads, through GDAL, only the part of the displayed
// file that is visible, at about the resolution it is drawn (GDAL takes the overviews), so the
// whole picture is never scaled at every paint; alpha and no-data pixels are transparent. When
// the pixels cannot be read, the user is told once per loader and the finest overview that reads
// is drawn under a red cross. It shares its loader, which therefore outlives it.
class MAPS_EXPORT MapImage : public SgImage
{
public:
    MapImage(const std::string &name, const GeoDataMapLoaderPtr &loader);
    ~MapImage() override;

    GeoDataMapLoaderPtr loader() const { return m_loader; }
    // The map's extent as a series of its two corners (the map display takes its extent from it).
    SgPointSeries *boundingSeries() const { return m_bounding.get(); }
    void draw(SgPainter *painter) override;
    // Inside the map's extent; the cells are the device pixel, so that the tip follows the
    // pointer from one value to the next.
    bool tipQuery(SgPainter *painter, int x, int y, std::vector<int> *cells) override;
    // The size of the last read, in pixels of the buffer (tests and the benchmark).
    int lastReadWidth() const { return m_readWidth; }
    int lastReadHeight() const { return m_readHeight; }

    struct Private;

private:
    OwnedPtr<Private> d;
    GeoDataMapLoaderPtr m_loader;
    OwnedPtr<SgPointSeries> m_bounding;
    double m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    int m_readWidth = 0, m_readHeight = 0;
};

// The tip of a map under the world point (x, y) of the project's projection: "RGB [r;g;b]" with
// the file's own values for a colour map ("index: RGB [r;g;b]" for a palette map), else the value
// of its first band; "NoData" for a no-data or fully transparent pixel; a notice without a map
// file. Beyond the edges the edge pixel is read; off the pixels of a rotated or reprojected map
// (the corners of its box), nothing.
MAPS_EXPORT QString mapImageTipText(const MapImage *image, double x, double y);

#endif
