#include "mapImage.h"

#include "callStack.h"
#include "geoData.h"
#include "geoDataFiles.h"
#include "sgColor.h"
#include "sgImageChannels.h"
#include "sgPen.h"
#include "sgPainter.h"
#include "sgPointSeries.h"
#include "sgTransformation.h"
#include "sgVectorDataSrc.h"

#include <QColor>
#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

struct MapImage::Private
{
    GeoDataDataset dataset;
    bool opened = false;
    GeoDataColourBands bands;
    GeoDataColourNoData noData;
    // The palette's colours of a palette map.
    std::vector<GDALColorEntry> palette;
    // How the red, green and blue bands become bytes (deep bands are stretched).
    GeoDataBandStretch stretch[3];
    // Rows of the file run upwards (a positive pixel height), columns westwards (a negative
    // pixel width).
    bool rowsFromBottom = false;
    bool columnsFromRight = false;
    SgImageChannels channels;
    // The window and size of the last view read from the source (a large map seen closer than
    // its copy): the same view again is not read again.
    double view[4] = {0, 0, 0, 0};
    int viewWidth = 0, viewHeight = 0;
};

namespace {

// Reads the window (c0, r0, cw × rh pixels of the full-resolution file) of the colour bands
// into the channels at bw × bh, from the overview of that index (-1: the file itself); alpha
// from the alpha band, the palette and the no-data values, times the map's alpha.
bool readColours(GDALDataset *dataset, const MapImage::Private &d, int overview, int c0, int r0, int cw, int rh,
                 int bw, int bh, int mapAlpha, SgImageChannels *channels)
{
    const GeoDataColourBands &bands = d.bands;
    const GeoDataColourNoData &noData = d.noData;
    const int width = dataset->GetRasterXSize(), height = dataset->GetRasterYSize();
    auto bandOf = [&](int number) -> GDALRasterBand * {
        GDALRasterBand *band = number > 0 ? dataset->GetRasterBand(number) : nullptr;
        return band && overview >= 0 ? band->GetOverview(overview) : band;
    };
    GDALRasterBand *red = bandOf(bands.red);
    if (!red)
        return false;
    // The window in the pixels of the level read.
    const double kx = double(red->GetXSize()) / width, ky = double(red->GetYSize()) / height;
    const int x0 = std::clamp(int(std::floor(c0 * kx)), 0, red->GetXSize() - 1);
    const int y0 = std::clamp(int(std::floor(r0 * ky)), 0, red->GetYSize() - 1);
    const int xw = std::clamp(int(std::ceil((c0 + cw) * kx)) - x0, 1, red->GetXSize() - x0);
    const int yh = std::clamp(int(std::ceil((r0 + rh) * ky)) - y0, 1, red->GetYSize() - y0);
    const size_t n = size_t(bw) * size_t(bh);
    std::unique_ptr<unsigned char[]> parts[4];
    for (auto &part : parts)
        part.reset(new unsigned char[n]);
    // Pixels where every colour band that has a no-data value holds it, compared band by band
    // through one plane of floats.
    std::vector<unsigned char> empty(noData.any() ? n : 0, 1);
    std::vector<float> plane;
    const int numbers[4] = {bands.red, bands.green, bands.blue, bands.alpha};
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    // Nearest: a decimated read of a file without overviews then reads only the lines it needs.
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    // The channels keep the bottom row first: a negative line step from the last line unless
    // the file's rows run upwards already.
    const size_t lastLine = d.rowsFromBottom ? 0 : size_t(bh - 1) * size_t(bw);
    const GSpacing step = d.rowsFromBottom ? GSpacing(bw) : -GSpacing(bw);
    std::vector<unsigned char> paletteAlpha;
    if (bands.palette) {
        // Palette indexes looked up in the colour table; an index beyond it, or the band's
        // no-data index, is transparent.
        std::vector<GInt32> indexes(n);
        paletteAlpha.resize(n);
        if (red->RasterIO(GF_Read, x0, y0, xw, yh, indexes.data() + lastLine, bw, bh, GDT_Int32, sizeof(GInt32),
                          step * GSpacing(sizeof(GInt32)), &extra)
            != CE_None)
            return false;
        int hasNoData = 0;
        const double noDataIndex = dataset->GetRasterBand(bands.palette)->GetNoDataValue(&hasNoData);
        const size_t entries = d.palette.size();
        for (size_t i = 0; i < n; ++i) {
            const GInt32 index = indexes[i];
            const bool inside = index >= 0 && size_t(index) < entries && !(hasNoData && double(index) == noDataIndex);
            const GDALColorEntry entry = inside ? d.palette[size_t(index)] : GDALColorEntry{0, 0, 0, 0};
            parts[0][i] = static_cast<unsigned char>(entry.c1);
            parts[1][i] = static_cast<unsigned char>(entry.c2);
            parts[2][i] = static_cast<unsigned char>(entry.c3);
            paletteAlpha[i] = static_cast<unsigned char>(entry.c4);
        }
    }
    for (int b = bands.palette ? 3 : 0; b < 4; ++b) {
        GDALRasterBand *band = bandOf(numbers[b]);
        if (!band) {
            std::fill(parts[b].get(), parts[b].get() + n, static_cast<unsigned char>(255));
            continue;
        }
        const bool deep = b < 3 && d.stretch[b].scaled;
        if (deep || (b < 3 && noData.has[b])) {
            plane.resize(n);
            if (band->RasterIO(GF_Read, x0, y0, xw, yh, plane.data() + lastLine, bw, bh, GDT_Float32, sizeof(float),
                               step * GSpacing(sizeof(float)), &extra)
                != CE_None)
                return false;
        }
        if (deep) {
            for (size_t i = 0; i < n; ++i)
                parts[b][i] = d.stretch[b].byte(plane[i]);
        } else if (band->RasterIO(GF_Read, x0, y0, xw, yh, parts[b].get() + lastLine, bw, bh, GDT_Byte, 1, step,
                                  &extra)
                   != CE_None) {
            return false;
        }
        if (b < 3 && noData.has[b] && noData.wide[b]) {
            // Read top line first; the channels keep the bottom row first unless the file's rows run upwards.
            std::vector<unsigned char> holding;
            if (!noData.wideHolding(b, band, x0, y0, xw, yh, bw, bh, &holding))
                return false;
            for (int y = 0; y < bh; ++y) {
                const size_t from = size_t(y) * size_t(bw);
                const size_t to = size_t(d.rowsFromBottom ? y : bh - 1 - y) * size_t(bw);
                for (int x = 0; x < bw; ++x)
                    empty[to + size_t(x)] = empty[to + size_t(x)] && holding[from + size_t(x)];
            }
        } else if (b < 3 && noData.has[b]) {
            const float value = float(noData.value[b]);
            for (size_t i = 0; i < n; ++i)
                empty[i] = empty[i] && plane[i] == value;
        }
    }
    unsigned char *alpha = parts[3].get();
    // A palette's alpha times the alpha band's.
    for (size_t i = 0; i < paletteAlpha.size(); ++i)
        alpha[i] = static_cast<unsigned char>(alpha[i] * paletteAlpha[i] / 255);
    for (size_t i = 0; i < n; ++i)
        alpha[i] = !empty.empty() && empty[i] ? 0 : static_cast<unsigned char>(alpha[i] * mapAlpha / 255);
    // Columns that run westwards: each line read from the file's first column is turned round.
    if (d.columnsFromRight) {
        for (auto &part : parts) {
            for (int y = 0; y < bh; ++y)
                std::reverse(part.get() + size_t(y) * size_t(bw), part.get() + size_t(y + 1) * size_t(bw));
        }
    }
    channels->adopt(parts[0].release(), parts[1].release(), parts[2].release(), parts[3].release(), bw, bh);
    return true;
}

} // namespace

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
        double transform[6];
        if (d->dataset && geoDataColourBands(d->dataset.get(), &d->bands)) {
            // A palette's no-data index is looked up with its colours.
            if (!d->bands.palette)
                d->noData.read(d->dataset.get(), d->bands);
            const bool transformed = d->dataset->GetGeoTransform(transform) == CE_None;
            d->rowsFromBottom = transformed && transform[5] > 0;
            d->columnsFromRight = transformed && transform[1] < 0;
            if (d->bands.palette) {
                d->palette = geoDataPalette(d->dataset->GetRasterBand(d->bands.palette));
            } else {
                const int numbers[3] = {d->bands.red, d->bands.green, d->bands.blue};
                for (int b = 0; b < 3; ++b)
                    d->stretch[b].read(d->dataset->GetRasterBand(numbers[b]));
            }
        } else {
            d->dataset.reset();
        }
    }
    GDALDataset *dataset = d->dataset.get();
    if (!dataset)
        return;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!t->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    const double vx1 = std::max(std::min(x1, x2), m_minX), vx2 = std::min(std::max(x1, x2), m_maxX);
    const double vy1 = std::max(std::min(y1, y2), m_minY), vy2 = std::min(std::max(y1, y2), m_maxY);
    if (vx2 <= vx1 || vy2 <= vy1)
        return;
    // The file's pixels under the visible part (rows from the top of the map, or from its
    // bottom when the file's rows run upwards; columns from its left, or from its right when
    // they run westwards).
    const int width = dataset->GetRasterXSize(), height = dataset->GetRasterYSize();
    const double sx = width / (m_maxX - m_minX), sy = height / (m_maxY - m_minY);
    const double fromLeft = d->columnsFromRight ? m_maxX - vx2 : vx1 - m_minX;
    const double toRight = d->columnsFromRight ? m_maxX - vx1 : vx2 - m_minX;
    const int c0 = std::clamp(int(std::floor(fromLeft * sx)), 0, width - 1);
    const int c1 = std::clamp(int(std::ceil(toRight * sx)), c0 + 1, width);
    const double fromTop = d->rowsFromBottom ? vy1 - m_minY : m_maxY - vy2;
    const double toBottom = d->rowsFromBottom ? vy2 - m_minY : m_maxY - vy1;
    const int r0 = std::clamp(int(std::floor(fromTop * sy)), 0, height - 1);
    const int r1 = std::clamp(int(std::ceil(toBottom * sy)), r0 + 1, height);
    const double wx0 = d->columnsFromRight ? m_maxX - c1 / sx : m_minX + c0 / sx;
    const double wx1 = d->columnsFromRight ? m_maxX - c0 / sx : m_minX + c1 / sx;
    const double wyTop = d->rowsFromBottom ? m_minY + r1 / sy : m_maxY - r0 / sy;
    const double wyBottom = d->rowsFromBottom ? m_minY + r0 / sy : m_maxY - r1 / sy;
    int px0 = 0, py0 = 0, px1 = 0, py1 = 0;
    painter->toPixels(wx0, wyBottom, &px0, &py0);
    painter->toPixels(wx1, wyTop, &px1, &py1);
    // Never more pixels than are drawn, nor than the file has.
    const int bw = std::clamp(std::abs(px1 - px0), 1, std::min(c1 - c0, 8192));
    const int bh = std::clamp(std::abs(py1 - py0), 1, std::min(r1 - r0, 8192));
    // A large map's copy is coarser than its file: a view closer than the copy reads the file.
    if (m_loader->copyDecimated()) {
        int sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
        painter->toPixels(vx1, vy1, &sx0, &sy0);
        painter->toPixels(vx2, vy2, &sx1, &sy1);
        const int sw = std::clamp(std::abs(sx1 - sx0), 1, 8192), sh = std::clamp(std::abs(sy1 - sy0), 1, 8192);
        if (sw > c1 - c0 || sh > r1 - r0) {
            const double window[4] = {vx1, vx2, vy1, vy2};
            if (d->viewWidth == sw && d->viewHeight == sh && std::equal(window, window + 4, d->view)) {
                painter->drawImage(d->channels, vx1, vy1, vx2 - vx1, vy2 - vy1, false, false, 0, 0, 0, 0, true, true,
                                   !m_loader->categorical());
                return;
            }
            d->viewWidth = d->viewHeight = 0;
            std::vector<unsigned char> planes[4];
            QString reason;
            if (m_loader->viewFromSource(vx1, vx2, vy1, vy2, sw, sh, planes, &reason)) {
                const size_t n = size_t(sw) * size_t(sh);
                unsigned char *parts[4];
                for (int b = 0; b < 4; ++b) {
                    parts[b] = new unsigned char[n];
                    std::copy(planes[b].begin(), planes[b].end(), parts[b]);
                }
                const int mapAlpha = m_loader->alpha();
                for (size_t i = 0; i < n; ++i)
                    parts[3][i] = static_cast<unsigned char>(parts[3][i] * mapAlpha / 255);
                d->channels.adopt(parts[0], parts[1], parts[2], parts[3], sw, sh);
                std::copy(window, window + 4, d->view);
                d->viewWidth = sw;
                d->viewHeight = sh;
                m_readWidth = sw;
                m_readHeight = sh;
                painter->drawImage(d->channels, vx1, vy1, vx2 - vx1, vy2 - vy1, false, false, 0, 0, 0, 0, true, true,
                                   !m_loader->categorical());
                return;
            }
            // The copy is drawn instead; the user is told once.
            if (m_loader->takeDrawFailureNotice()) {
                const QString text = QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2")
                                         .arg(m_loader->name(), reason);
                QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { geoDataWarning(text); },
                                          Qt::QueuedConnection);
            }
        }
    }
    d->viewWidth = d->viewHeight = 0;
    GeoDataErrorCatcher catcher;
    const bool full = readColours(dataset, *d, -1, c0, r0, c1 - c0, r1 - r0, bw,
                                  bh, m_loader->alpha(), &d->channels);
    bool read = full;
    // Pixels that read while GDAL reported damage (a spoilt compressed block): drawn, and told
    // once, after the paint.
    if (full && !catcher.messages().isEmpty() && m_loader->takeDrawFailureNotice()) {
        const QString text = QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2")
                                 .arg(m_loader->name(), catcher.messageText());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { geoDataWarning(text); },
                                  Qt::QueuedConnection);
    }
    if (!full) {
        const QString reason = catcher.reason();
        // What can be drawn: the finest overview that reads, marked as not the map's own pixels.
        const int overviews = dataset->GetRasterBand(d->bands.red)->GetOverviewCount();
        for (int level = 0; level < overviews && !read; ++level)
            read = readColours(dataset, *d, level, c0, r0, c1 - c0, r1 - r0, bw,
                               bh, m_loader->alpha(), &d->channels);
        if (m_loader->takeDrawFailureNotice()) {
            // Told after the paint, never from inside it.
            const QString text = QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2")
                                     .arg(m_loader->name(), reason);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [text] { geoDataWarning(text); },
                                      Qt::QueuedConnection);
        }
    }
    if (read) {
        m_readWidth = bw;
        m_readHeight = bh;
        painter->drawImage(d->channels, wx0, wyBottom, wx1 - wx0, wyTop - wyBottom, false, false, 0, 0, 0, 0, true,
                           true, !m_loader->categorical());
    }
    if (full)
        return;
    // The mark of a map that cannot be drawn from its own pixels: a red frame and cross over
    // the visible part.
    SgPen pen(SgColor(220, 0, 0), LS_CONTINUOUS, 0.5, MM);
    SgPen *previous = painter->pen();
    painter->setPen(&pen);
    painter->drawWorldLine(vx1, vy1, vx2, vy1);
    painter->drawWorldLine(vx2, vy1, vx2, vy2);
    painter->drawWorldLine(vx2, vy2, vx1, vy2);
    painter->drawWorldLine(vx1, vy2, vx1, vy1);
    painter->drawWorldLine(vx1, vy1, vx2, vy2);
    painter->drawWorldLine(vx1, vy2, vx2, vy1);
    painter->setPen(previous);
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
    // The file's own pixel, through its geotransform: upward rows, rotation and shear follow.
    int i = 0, j = 0;
    if (!loader->sourcePixel(fx, fy, &i, &j))
        return QString();
    if (loader->isRgb()) {
        GeoDataMapLoader::Pixel pixel;
        if (!loader->pixelAt(i, j, &pixel))
            return QString();
        if (pixel.noData)
            return QStringLiteral("NoData");
        // The file's own values (a deep band's thousands); a palette's index before its colour.
        const QString colour = QStringLiteral("RGB [%1;%2;%3]").arg(pixel.texts[0], pixel.texts[1], pixel.texts[2]);
        return pixel.index >= 0 ? QStringLiteral("%1: %2").arg(pixel.index).arg(colour) : colour;
    }
    // Any other raster is drawn from its first band: that band's value, in the file's units.
    double value = 0;
    bool transparent = false;
    QString text;
    if (!loader->valueAt(i, j, &value, &transparent, &text))
        return QString();
    return transparent ? QStringLiteral("NoData") : text;
}
