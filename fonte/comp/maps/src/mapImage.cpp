#include "mapImage.h"

#include "callStack.h"
#include "geoDataFiles.h"
#include "sgImageChannels.h"
#include "sgPainter.h"
#include "sgPointSeries.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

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
