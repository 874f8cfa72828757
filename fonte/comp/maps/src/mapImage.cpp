#include "mapImage.h"

#include "callStack.h"
#include "geoData.h"
#include "geoDataFiles.h"
#include "sgImageChannels.h"
#include "sgPainter.h"
#include "sgPointSeries.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

struct MapImage::Private
{
    GeoDataDataset dataset;
    bool opened = false;
    SgImageChannels channels;
};

MapImage::MapImage(const std::string &name, const GeoDataMapLoaderPtr &loader)
    : SgImage(name), d(std::make_unique<Private>()), m_loader(loader)
{
    CALL_STACK_SCOPE("MapImage::MapImage");
    if (!m_loader || !m_loader->displayedExtent(&m_minX, &m_maxX, &m_minY, &m_maxY))
        m_minX = m_maxX = m_minY = m_maxY = 0;
    setPos(m_minX, m_maxX, m_minY, m_maxY);
    if (m_loader)
        setAlpha(m_loader->alpha());
    const double xs[2] = {m_minX, m_maxX}, ys[2] = {m_minY, m_maxY};
    auto *source = new SgVectorDataSrc("dataSrc", 2, xs, "m", ys, "m", false, 0.0, false);
    m_bounding = std::make_unique<SgPointSeries>("bounding serie", source, true);
}

MapImage::~MapImage()
{
    CALL_STACK_SCOPE("MapImage::~MapImage");
}

void MapImage::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("MapImage::draw");
    const GeoDataErrorCatcher quiet;
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    if (!t || !visible() || !m_loader || m_maxX <= m_minX || m_maxY <= m_minY)
        return;
    if (!d->opened) {
        d->opened = true;
        QString reason;
        d->dataset = geoDataOpenRaster(m_loader->displayedPath(), &reason);
    }
    GDALDataset *dataset = d->dataset.get();
    if (!dataset || dataset->GetRasterCount() < 3)
        return;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!t->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    const double vx1 = std::max(std::min(x1, x2), m_minX), vx2 = std::min(std::max(x1, x2), m_maxX);
    const double vy1 = std::max(std::min(y1, y2), m_minY), vy2 = std::min(std::max(y1, y2), m_maxY);
    if (vx2 <= vx1 || vy2 <= vy1)
        return;
    // The file's pixels under the visible part (rows run from the top of the map).
    const int width = dataset->GetRasterXSize(), height = dataset->GetRasterYSize();
    const double sx = width / (m_maxX - m_minX), sy = height / (m_maxY - m_minY);
    const int c0 = std::clamp(int(std::floor((vx1 - m_minX) * sx)), 0, width - 1);
    const int c1 = std::clamp(int(std::ceil((vx2 - m_minX) * sx)), c0 + 1, width);
    const int r0 = std::clamp(int(std::floor((m_maxY - vy2) * sy)), 0, height - 1);
    const int r1 = std::clamp(int(std::ceil((m_maxY - vy1) * sy)), r0 + 1, height);
    const double wx0 = m_minX + c0 / sx, wx1 = m_minX + c1 / sx;
    const double wyTop = m_maxY - r0 / sy, wyBottom = m_maxY - r1 / sy;
    int px0 = 0, py0 = 0, px1 = 0, py1 = 0;
    painter->toPixels(wx0, wyBottom, &px0, &py0);
    painter->toPixels(wx1, wyTop, &px1, &py1);
    // Never more pixels than are drawn, nor than the file has.
    const int bw = std::clamp(std::abs(px1 - px0), 1, std::min(c1 - c0, 8192));
    const int bh = std::clamp(std::abs(py1 - py0), 1, std::min(r1 - r0, 8192));
    const size_t n = size_t(bw) * size_t(bh);
    auto *red = new unsigned char[n], *green = new unsigned char[n], *blue = new unsigned char[n];
    auto *alpha = new unsigned char[n];
    std::fill(alpha, alpha + n, static_cast<unsigned char>(m_loader->alpha()));
    unsigned char *parts[3] = {red, green, blue};
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    // Nearest: a decimated read of a file without overviews then reads only the lines it needs.
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    bool read = true;
    for (int b = 0; b < 3 && read; ++b) {
        // Bottom row first, as the channels keep it: a negative line step from the last line.
        unsigned char *last = parts[b] + size_t(bh - 1) * size_t(bw);
        read = dataset->GetRasterBand(b + 1)->RasterIO(GF_Read, c0, r0, c1 - c0, r1 - r0, last, bw, bh, GDT_Byte, 1,
                                                       -GSpacing(bw), &extra)
               == CE_None;
    }
    d->channels.adopt(red, green, blue, alpha, bw, bh);
    if (!read)
        return;
    m_readWidth = bw;
    m_readHeight = bh;
    painter->drawImage(d->channels, wx0, wyBottom, wx1 - wx0, wyTop - wyBottom, false, false, 0, 0, 0, 0, true,
                       true);
}

bool MapImage::tipQuery(SgPainter *painter, int x, int y, std::vector<int> *cells)
{
    CALL_STACK_SCOPE("MapImage::tipQuery");
    if (!painter || !painter->transformation() || !visible() || m_maxX <= m_minX || m_maxY <= m_minY)
        return false;
    double wx = 0, wy = 0;
    painter->fromPixels(x, y, &wx, &wy);
    if (!std::isfinite(wx) || !std::isfinite(wy) || wx < m_minX || wx > m_maxX || wy < m_minY || wy > m_maxY)
        return false;
    if (cells)
        *cells = {x, y};
    return true;
}

QString mapImageTipText(const MapImage *image, double x, double y)
{
    CALL_STACK_SCOPE("mapImageTipText");
    const GeoDataMapLoaderPtr loader = image ? image->loader() : GeoDataMapLoaderPtr();
    if (!loader)
        return QCoreApplication::translate("MapImage", "Dado de mapa ausente devido a um erro de reprojeção!");
    // From the map's projection to the file's; the point stays where no transformation is made.
    double fx = x, fy = y;
    if (!transformPoint(&fx, &fy, spatialReferenceFromWkt(loader->projectWkt()),
                        spatialReferenceFromWkt(loader->sourceWkt()))) {
        fx = x;
        fy = y;
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int columns = 0, rows = 0;
    if (!loader->sourceExtent(&xmin, &xmax, &ymin, &ymax) || !loader->sourceSize(&columns, &rows) || xmax <= xmin
        || ymax <= ymin)
        return QString();
    const double ci = (fx - xmin) / ((xmax - xmin) / columns);
    const double rj = (fy - ymin) / ((ymax - ymin) / rows);
    // Truncated towards zero, then kept inside the file (NaN reads the first pixel).
    int i = std::isfinite(ci) ? int(std::clamp(ci, -1.0, double(columns))) : 0;
    int j = std::isfinite(rj) ? int(std::clamp(rj, -1.0, double(rows))) : 0;
    if (!loader->isTextGrid())
        j = rows - j - 1;
    i = std::clamp(i, 0, columns - 1);
    j = std::clamp(j, 0, rows - 1);
    if (loader->isSingleBand()) {
        double value = 0, noData = 0;
        if (!loader->valueAt(i, j, &value))
            return QString();
        if (loader->noDataValue(1, &noData) && value == noData)
            return QStringLiteral("NoData");
        return QStringLiteral("%1").arg(value, 0, 'g');
    }
    if (loader->isRgb()) {
        QColor color;
        if (!loader->colorAt(i, j, &color))
            return QString();
        return QStringLiteral("RGB [%1;%2;%3]").arg(color.red()).arg(color.green()).arg(color.blue());
    }
    return QString();
}
