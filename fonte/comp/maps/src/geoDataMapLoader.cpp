#include "geoDataMapLoader.h"
#include "lazyLibrary.h"

#include "callStack.h"
#include "geoData.h"
#include "geoDataFiles.h"
#include "luaEventSwitch.h"
#include "mapImage.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "qtBusyProgressBar.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <cpl_conv.h>
#include <cpl_string.h>
#include <gdal_alg.h>
#include <gdalwarper.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

GeoDataWarningSink &warningSink()
{
    static GeoDataWarningSink sink;
    return sink;
}

GeoDataGradientEvaluator &gradientEvaluator()
{
    static GeoDataGradientEvaluator evaluator;
    return evaluator;
}

QString &loadingCaption()
{
    static QString caption;
    return caption;
}

void failLoad(const QString &text)
{
    geoDataWarning(text);
}

// The name of a system for messages: PROJCS, else GEOGCS, else "não conhecida".
QString systemName(const QString &wkt)
{
    const OGRSpatialReference reference = spatialReferenceFromWkt(wkt);
    if (const char *name = reference.GetAttrValue("PROJCS"))
        return QString::fromUtf8(name);
    if (const char *name = reference.GetAttrValue("GEOGCS"))
        return QString::fromUtf8(name);
    return QCoreApplication::translate("GeoDataMapLoader", "não conhecida");
}

// Three bands of colour, or four with alpha, in a tiled GeoTIFF.
GeoDataDataset createCopy(const QString &path, int width, int height, int bands, const QByteArray &wkt,
                          const double *transform, QString *reason)
{
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (!driver)
        return GeoDataDataset();
    CPLStringList options;
    options.SetNameValue("TILED", "YES");
    options.SetNameValue("COMPRESS", "NONE");
    options.SetNameValue("PHOTOMETRIC", "RGB");
    if (bands == 4)
        options.SetNameValue("ALPHA", "YES");
    GeoDataErrorCatcher catcher;
    GeoDataDataset dataset(driver->Create(QFile::encodeName(path).constData(), width, height, bands, GDT_Byte,
                                          options.List()));
    if (dataset) {
        dataset->SetProjection(wkt.constData());
        dataset->SetGeoTransform(const_cast<double *>(transform));
    }
    *reason = catcher.reason();
    return dataset;
}

int CPL_STDCALL warpProgress(double fraction, const char *, void *data)
{
    return static_cast<GeoDataMapLoader *>(data)->reportProgress(fraction) ? TRUE : FALSE;
}

GeoDataProgressSink *&progressSink()
{
    static GeoDataProgressSink *sink = nullptr;
    return sink;
}

// A test's copy size; 0: the product's.
std::atomic<qint64> s_copyPixels{0};

// Shrinks a size, keeping its aspect, to at most the pixels a copy may have; the transform's
// pixel steps grow to cover the same ground.
void capToCopy(int *width, int *height, double *transform)
{
    const double pixels = double(*width) * double(*height);
    const double most = double(GeoDataMapLoader::copyPixels());
    if (pixels <= most)
        return;
    const double k = std::sqrt(pixels / most);
    const int w = std::max(1, int(std::floor(*width / k))), h = std::max(1, int(std::floor(*height / k)));
    const double kx = double(*width) / w, ky = double(*height) / h;
    transform[1] *= kx;
    transform[4] *= kx;
    transform[2] *= ky;
    transform[5] *= ky;
    *width = w;
    *height = h;
}

// Rows of a decimated read: target rows [r0, r1) of h cover these source rows of H.
void sourceRows(int r0, int r1, int h, int H, int *first, int *count)
{
    *first = int(qint64(r0) * H / h);
    const int last = std::max(*first + 1, int(qint64(r1) * H / h));
    *count = std::min(last, H) - *first;
}

// The starting, running and stopping of a long pass on the sink and the busy bar.
class ProgressScope
{
public:
    ProgressScope(QtBusyProgressBar *bar, const QString &label) : m_bar(bar)
    {
        if (progressSink())
            progressSink()->start(label);
        m_started = m_bar && m_bar->startRange(label, 0, 100);
    }
    ~ProgressScope()
    {
        if (progressSink())
            progressSink()->stop();
        if (m_started)
            m_bar->stopRange();
    }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

private:
    QtBusyProgressBar *m_bar;
    bool m_started = false;
};

// The alpha of rows of a colour map read at w × h from the window (x0, y0, W × H): its alpha
// band's (255 without one), 0 where every colour band that has a no-data value holds it.
bool noDataAlpha(GDALDataset *source, const GeoDataColourBands &colours, const GeoDataColourNoData &noData,
                 GDALRasterBand *alphaBand, int x0, int y0, int W, int H, int w, int h, GByte *alpha,
                 std::vector<double> *plane)
{
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    const size_t n = size_t(w) * size_t(h);
    if (alphaBand) {
        if (alphaBand->RasterIO(GF_Read, x0, y0, W, H, alpha, w, h, GDT_Byte, 0, 0, &extra) != CE_None)
            return false;
    } else {
        std::fill(alpha, alpha + n, GByte(255));
    }
    std::vector<unsigned char> empty(n, 1);
    const int numbers[3] = {colours.red, colours.green, colours.blue};
    plane->resize(n);
    std::vector<unsigned char> holding;
    for (int c = 0; c < 3; ++c) {
        if (!noData.has[c])
            continue;
        if (noData.wide[c]) {
            if (!noData.wideHolding(c, source->GetRasterBand(numbers[c]), x0, y0, W, H, w, h, &holding))
                return false;
            for (size_t i = 0; i < n; ++i)
                empty[i] = empty[i] && holding[i];
            continue;
        }
        if (source->GetRasterBand(numbers[c])->RasterIO(GF_Read, x0, y0, W, H, plane->data(), w, h, GDT_Float64, 0,
                                                       0, &extra)
            != CE_None)
            return false;
        for (size_t i = 0; i < n; ++i)
            empty[i] = empty[i] && (*plane)[i] == noData.value[c];
    }
    for (size_t i = 0; i < n; ++i)
        alpha[i] = empty[i] ? 0 : alpha[i];
    return true;
}

// The colours of a scale's divisions, taken once for a pass over a band's pixels: a pixel's
// colour is its division's, without the gradient worked out again for each pixel.
class DivisionColours
{
public:
    explicit DivisionColours(const SgColorScale &scale) : m_scale(scale)
    {
        for (int d = 0; d < scale.numDivs(); ++d)
            m_colours.push_back(scale.colorOfDivision(d));
        m_count = int(m_colours.size());
        m_first = m_colours.data();
    }
    // Read through a pointer: asked once a pixel, and unoptimised each call of the vector counts.
    SgColor color(double value) const
    {
        const int d = m_scale.divisionOf(value);
        return d >= 0 && d < m_count ? m_first[d] : m_scale.colorOfDivision(d);
    }

private:
    const SgColorScale &m_scale;
    std::vector<SgColor> m_colours;
    int m_count = 0;
    const SgColor *m_first = nullptr;
};

} // namespace

GeoDataProgressSink::~GeoDataProgressSink() = default;

void setGeoDataProgressSink(GeoDataProgressSink *sink)
{
    CALL_STACK_SCOPE("setGeoDataProgressSink");
    progressSink() = sink;
}

void setGeoDataWarningSink(const GeoDataWarningSink &sink)
{
    CALL_STACK_SCOPE("setGeoDataWarningSink");
    warningSink() = sink;
}

void geoDataWarning(const QString &text)
{
    CALL_STACK_SCOPE("geoDataWarning");
    const QString title = QCoreApplication::translate("GeoDataMapLoader", "Erro...");
    if (warningSink())
        warningSink()(title, text);
    else
        QMessageBox::warning(nullptr, title, text);
}

void setGeoDataGradientEvaluator(const GeoDataGradientEvaluator &evaluator)
{
    CALL_STACK_SCOPE("setGeoDataGradientEvaluator");
    gradientEvaluator() = evaluator;
}

void GeoDataMapLoader::setCopyPixels(qint64 pixels)
{
    s_copyPixels = std::clamp<qint64>(pixels, 0, maxCopyPixels);
}

qint64 GeoDataMapLoader::copyPixels()
{
    const qint64 pixels = s_copyPixels;
    return pixels > 0 ? pixels : maxCopyPixels;
}

void GeoDataMapLoader::setMapLoadingCaption(const QString &caption)
{
    loadingCaption() = caption;
}

QString GeoDataMapLoader::mapLoadingCaption()
{
    return loadingCaption();
}

QString GeoDataMapLoader::copyBaseName(const QString &name)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::copyBaseName");
    QString base;
    for (const QChar c : name) {
        if (base.size() >= 64)
            break;
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
        base += plain ? c : QLatin1Char('_');
    }
    return base.isEmpty() ? QStringLiteral("mapa") : base;
}

GeoDataMapLoader::GeoDataMapLoader(const QString &name, const QString &sourcePath, const QString &sourceWkt,
                                   const QString &projectWkt, const QString &style, PdmDataManager *dataManager,
                                   const QString &mapFolder, QtBusyProgressBar *progressBar, bool *ok)
    : m_name(name), m_sourcePath(sourcePath), m_sourceWkt(sourceWkt), m_projectWkt(projectWkt),
      m_mapFolder(mapFolder), m_dataManager(dataManager), m_progressBar(progressBar)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::GeoDataMapLoader");
    // A map's default style is its own file: then the default gradient colours it.
    SgColorGradient *gradient = nullptr;
    if (!style.isEmpty() && !QFileInfo::exists(style) && gradientEvaluator())
        gradient = gradientEvaluator()(style, &m_alpha);
    m_alpha = qBound(0, m_alpha, 255);
    m_scale = std::make_unique<SgColorScale>(gradient, gradient != nullptr);
    m_loaded = load();
    if (ok)
        *ok = m_loaded;
}

GeoDataMapLoader::~GeoDataMapLoader()
{
    CALL_STACK_SCOPE("GeoDataMapLoader::~GeoDataMapLoader");
    // The copy lives as long as its loader; only a file of the map folder is ever deleted.
    if (m_displayedPath.isEmpty() || m_displayedPath == m_sourcePath)
        return;
    const QString folder = QFileInfo(m_mapFolder).canonicalFilePath();
    const QFileInfo copy(m_displayedPath);
    if (!folder.isEmpty() && copy.canonicalPath() == folder)
        QFile::remove(m_displayedPath);
}

QString GeoDataMapLoader::nextCopyPath() const
{
    CALL_STACK_SCOPE("GeoDataMapLoader::nextCopyPath");
    const QString base = copyBaseName(m_name);
    const QSharedPointer<PdmIdGenerator> generator = m_dataManager ? m_dataManager->idGenerator() : nullptr;
    static int localCounter = 0;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int n = generator ? generator->next(QStringLiteral("MapImportationIndex")) : ++localCounter;
        const QString path = QDir(m_mapFolder).filePath(QStringLiteral("%1_%2.tif").arg(base).arg(n));
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}

void GeoDataMapLoader::fail(const QString &text, const QString &reason)
{
    // A cancelled load says nothing: the user asked for it. Told once the load is over: a box
    // opened under the progress let "Carregando dados: 0%" be painted beside it.
    if (!m_cancelled)
        m_failures << (reason.isEmpty() ? text : text + QLatin1Char('\n') + reason);
}

QString GeoDataMapLoader::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/mapas");
}

bool GeoDataMapLoader::load()
{
    CALL_STACK_SCOPE("GeoDataMapLoader::load");
    // GDAL's complaints about a damaged file stay out of the terminal: a failed load tells its
    // reason; one that went on after a failure GDAL reported (GeoKeys it could not read, so no
    // coordinate system), or after any report while the copy read the pixels, tells what GDAL said.
    // Warnings of the opening alone are not told: real files carry harmless ones (a coordinate
    // system that differs from the EPSG registry's).
    const GeoDataErrorCatcher collected;
    m_pixelReports = 0;
    m_failures.clear();
    const bool loaded = loadFile();
    for (const QString &text : std::exchange(m_failures, QStringList()))
        failLoad(text);
    if (loaded && !m_cancelled && (collected.failed() || m_pixelReports > 0))
        failLoad(QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2")
                     .arg(m_name, collected.messageText()));
    return loaded;
}

bool GeoDataMapLoader::withinBounds(int width, int height)
{
    return width <= maxSide && height <= maxSide && qint64(width) * height <= maxPixels;
}

QString GeoDataMapLoader::tooLargeText(int width, int height) const
{
    return QCoreApplication::translate("GeoDataMapLoader", "O dado geográfico '%1' é grande demais: %2 × %3 pixels. O limite "
                                                           "é de %4 pixels de lado e %5 pixels no total.")
        .arg(m_name)
        .arg(width)
        .arg(height)
        .arg(maxSide)
        .arg(maxPixels);
}

bool GeoDataMapLoader::loadFile()
{
    CALL_STACK_SCOPE("GeoDataMapLoader::loadFile");
    QString reason;
    GeoDataDataset source = geoDataOpenRaster(m_sourcePath, &reason);
    if (!source) {
        // A file that is there but GDAL cannot read is no broken link.
        const bool there = !m_sourcePath.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive)
                           && QFileInfo(m_sourcePath).isFile();
        fail(there ? QCoreApplication::translate("GeoDataMapLoader", "Não foi possível ler o arquivo '%1'.").arg(m_sourcePath)
                   : QCoreApplication::translate("GeoDataMapLoader", "Link quebrado: o arquivo '%1' não foi encontrado.").arg(m_sourcePath),
             reason);
        return false;
    }
    const auto afterwards = QCoreApplication::translate("GeoDataMapLoader", "\nPor consequencia, não sera possível visualizar o mapa.");
    const QString noGeoreference =
        QCoreApplication::translate("GeoDataMapLoader", "Não foi possível recuperar o dado de georeferencia do dado geográfico '%1'.").arg(m_name)
        + afterwards;
    const int sourceWidth = source->GetRasterXSize(), sourceHeight = source->GetRasterYSize();
    if (sourceWidth <= 0 || sourceHeight <= 0 || source->GetRasterCount() < 1) {
        fail(noGeoreference);
        return false;
    }
    // Sizes from the file are bounded before anything is allocated for them.
    if (!withinBounds(sourceWidth, sourceHeight)) {
        fail(tooLargeText(sourceWidth, sourceHeight) + afterwards);
        return false;
    }
    const OGRSpatialReference from = spatialReferenceFromWkt(m_sourceWkt), to = spatialReferenceFromWkt(m_projectWkt);
    m_reproject = !from.IsEmpty() && !to.IsEmpty() && !spatialReferencesSame(from, to);
    GeoDataColourBands colours;
    m_colour = !geoDataColourBands(source.get(), &colours);
    m_categorical = geoDataCategorical(source->GetRasterBand(1));

    double sourceTransform[6];
    if (source->GetGeoTransform(sourceTransform) != CE_None
        || !geoDataUsableTransform(sourceTransform, sourceWidth, sourceHeight)) {
        fail(noGeoreference);
        return false;
    }
    // A rotated or sheared raster is drawn from a north-up copy, as a reprojected one is.
    m_warp = m_reproject || sourceTransform[2] != 0 || sourceTransform[4] != 0;
    int width = sourceWidth, height = sourceHeight;
    double transform[6];
    std::copy(sourceTransform, sourceTransform + 6, transform);
    const QByteArray fromWkt = spatialReferenceToWkt(from).toUtf8(), toWkt = spatialReferenceToWkt(to).toUtf8();
    if (m_warp) {
        CPLStringList transformerOptions;
        if (m_reproject) {
            transformerOptions.SetNameValue("SRC_SRS", fromWkt.constData());
            transformerOptions.SetNameValue("DST_SRS", toWkt.constData());
        }
        transformerOptions.SetNameValue("GCPS_OK", "TRUE");
        transformerOptions.SetNameValue("GCP_ERROR_THRESHOLD", "1000.0");
        GeoDataErrorCatcher catcher;
        void *exact = GDALCreateGenImgProjTransformer2(source.get(), nullptr, transformerOptions.List());
        bool suggested = false;
        QString edgesReason;
        if (exact) {
            // The edges are moved exactly, as gdalwarp does: an approximation allowed 1000 units of
            // the target's error misses a pole inside the map. Points that have no place in the
            // target (the other pole) fail on the way, as the suggestion expects: they are told
            // only when no extent comes of it.
            const GeoDataErrorCatcher edges(true);
            // GDAL's own address: the suggestion reads its transformer's inside only when it
            // recognises the function.
            const GDALTransformerFunc genImgProj = LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, GDALGenImgProjTransform);
            suggested = GDALSuggestedWarpOutput(source.get(), genImgProj, exact, transform, &width, &height) == CE_None;
            edgesReason = edges.reason();
            GDALDestroyGenImgProjTransformer(exact);
        }
        if (!suggested || (width > 0 && height > 0 && !geoDataUsableTransform(transform, width, height))) {
            fail(noGeoreference, edgesReason.isEmpty() ? catcher.reason() : edgesReason);
            return false;
        }
    }
    if (width <= 0 || height <= 0) {
        fail(QCoreApplication::translate("GeoDataMapLoader", "Não foi possivel determinar a reprojeção do dado geográfico '%1'.").arg(m_name)
             + QCoreApplication::translate("GeoDataMapLoader", "\n- projeção de origem:\t\t%1").arg(systemName(m_sourceWkt))
             + QCoreApplication::translate("GeoDataMapLoader", "\n- projeção de destino:\t\t%1").arg(systemName(m_projectWkt)) + afterwards);
        return false;
    }
    // The reprojected or turned map is as large as its copy would be.
    if (!withinBounds(width, height)) {
        fail(tooLargeText(width, height) + afterwards);
        return false;
    }
    if (!m_warp && !m_colour) {
        m_displayedPath = m_sourcePath;
        return true;
    }
    // A copy never holds more than a bounded number of pixels, whatever the source's size.
    m_copyDecimated = qint64(sourceWidth) * sourceHeight > copyPixels() || qint64(width) * height > copyPixels();
    capToCopy(&width, &height, transform);
    if (m_mapFolder.isEmpty() || !QDir().mkpath(m_mapFolder)) {
        fail(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar diretório para armazenar arquivos."));
        return false;
    }
    m_displayedPath = nextCopyPath();
    // Reading the pixels, a warning is damage too (a spoilt JPEG block decoded anyway).
    const GeoDataErrorCatcher pixels;
    const bool written = !m_displayedPath.isEmpty()
                         && writeCopy(source.get(), sourceTransform, width, height, transform, fromWkt, toWkt);
    m_pixelReports = pixels.messages().size();
    if (!written) {
        // Nothing half-written stays: the copy goes, and the map is not shown.
        if (!m_displayedPath.isEmpty())
            QFile::remove(m_displayedPath);
        if (m_displayedPath.isEmpty())
            fail(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar o dataset da imagem."));
        m_displayedPath.clear();
        return false;
    }
    return true;
}

bool GeoDataMapLoader::colourBand(GDALDataset *source, const double *sourceTransform, GDALDataset *target,
                                  double *targetTransform, QString *reason)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::colourBand");
    GeoDataErrorCatcher catcher;
    const int W = source->GetRasterXSize(), H = source->GetRasterYSize();
    const int w = target->GetRasterXSize(), h = target->GetRasterYSize();
    GDALRasterBand *band = source->GetRasterBand(1);
    // An alpha band beside the grid (gdalwarp -dstalpha): its transparent part is no data, and
    // the copy keeps the alpha in a fourth band.
    GDALRasterBand *mask = target->GetRasterCount() >= 4 ? geoDataAlphaMask(source) : nullptr;
    // The band's values as the file means them (signed bytes, scale and offset; 64-bit
    // integers as integers).
    GeoDataGridCells cells;
    cells.read(band);
    const GeoDataBandValues &values = cells.values();
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    const int chunk = std::max(1, std::min(h, int((1 << 20) / std::max(1, w))));
    const size_t lineSize = size_t(w);
    std::vector<GByte> alphas(mask ? lineSize * size_t(chunk) : 0);
    // The rows of the copy from r0 to r1: values and alphas read from the source.
    auto readRows = [&](int r0, int r1) {
        int first = 0, count = 0;
        sourceRows(r0, r1, h, H, &first, &count);
        if (!cells.readWindow(band, 0, first, W, count, w, r1 - r0)
            || (mask
                && mask->RasterIO(GF_Read, 0, first, W, count, alphas.data(), w, r1 - r0, GDT_Byte, 0, 0, &extra)
                       != CE_None)) {
            *reason = catcher.reason();
            fail(QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2").arg(m_name, *reason));
            return false;
        }
        return true;
    };
    m_wideScale.reset();
    m_wideBand.reset();
    int hasMin = 0, hasMax = 0;
    double range[2] = {band->GetMinimum(&hasMin), band->GetMaximum(&hasMax)};
    // A first pass over the pixels drawn (half of the progress), its chunks of n cells seen by visit.
    bool passed = false;
    auto firstPass = [&](const std::function<void(size_t n)> &visit) {
        passed = true;
        for (int r0 = 0; r0 < h; r0 += chunk) {
            const int r1 = std::min(h, r0 + chunk);
            if (!readRows(r0, r1))
                return false;
            visit(size_t(r1 - r0) * lineSize);
            if (!reportProgress(0.5 * r1 / h))
                return false;
        }
        return true;
    };
    if (cells.wide()) {
        // A 64-bit integer band's range in integers: as its statistics state it when they are
        // integers, else from the pixels drawn (GDAL's are doubles).
        uint64_t low = 0, high = 0;
        bool any = cells.statedRange(band, &low, &high);
        if (!any && !firstPass([&](size_t n) {
                for (size_t i = 0; i < n; ++i) {
                    if ((mask && !alphas[i]) || cells.empty(i))
                        continue;
                    const uint64_t v = cells.stored(i);
                    if (!any || cells.below(v, low))
                        low = v;
                    if (!any || cells.below(high, v))
                        high = v;
                    any = true;
                }
            }))
            return false;
        if (!any) {
            // No data only: every pixel is white, whatever the range.
            range[0] = 0;
            range[1] = 1;
        } else {
            // The legend's range (a negative scale turns it round).
            range[0] = std::min(cells.valueOf(low), cells.valueOf(high));
            range[1] = std::max(cells.valueOf(low), cells.valueOf(high));
            // Within ±2^53 a double holds every integer: the map's scale colours the values.
            if (cells.beyondDoubles(low) || cells.beyondDoubles(high)) {
                m_wideOrigin = low;
                m_wideBand = std::make_unique<GeoDataGridCells>();
                m_wideBand->read(band);
                m_wideScale = std::make_unique<SgColorScale>();
                m_wideScale->setGradient(m_scale->gradient(), false);
                m_wideScale->setNumDivs(m_scale->numDivs());
                m_wideScale->setLimits(0, cells.fromOrigin(high, low));
            }
        }
    } else {
        // A range stated in the file (its statistics) is of stored numbers, and a number of the file.
        bool known = hasMin && hasMax && values.range(range[0], range[1], &range[0], &range[1]) && range[0] <= range[1];
        if (!known && mask) {
            // The range of the visible pixels only: the transparent fill is no value of the map.
            range[0] = std::numeric_limits<double>::infinity();
            range[1] = -range[0];
            if (!firstPass([&](size_t n) {
                    for (size_t i = 0; i < n; ++i) {
                        if (alphas[i] && !cells.empty(i)) {
                            const double value = cells.value(i);
                            range[0] = std::min(range[0], value);
                            range[1] = std::max(range[1], value);
                        }
                    }
                }))
                return false;
            known = range[0] <= range[1];
            if (!known)
                range[0] = 0, range[1] = 1;
            known = true;
        }
        if (!known && (!geoDataComputeRange(band, range)
                       || !values.range(range[0], range[1], &range[0], &range[1]))) {
            // A band of no-data only: every pixel is white, whatever the range.
            range[0] = 0;
            range[1] = 1;
        }
    }
    m_scale->setLimits(range[0], range[1]);
    const double passStart = passed ? 0.5 : 0;
    // Rows that run upwards (positive pixel height) are written top down and columns that run
    // westwards (negative pixel width) left to right, so the copy is north-up like every copy.
    const bool mirrored = sourceTransform[5] > 0;
    const bool turned = sourceTransform[1] < 0;
    std::copy(sourceTransform, sourceTransform + 6, targetTransform);
    targetTransform[1] = sourceTransform[1] * W / w;
    targetTransform[4] = sourceTransform[4] * W / w;
    targetTransform[2] = sourceTransform[2] * H / h;
    targetTransform[5] = sourceTransform[5] * H / h;
    if (mirrored) {
        targetTransform[0] += h * targetTransform[2];
        targetTransform[3] += h * targetTransform[5];
        targetTransform[2] = -targetTransform[2];
        targetTransform[5] = -targetTransform[5];
    }
    if (turned) {
        targetTransform[0] += w * targetTransform[1];
        targetTransform[3] += w * targetTransform[4];
        targetTransform[1] = -targetTransform[1];
        targetTransform[4] = -targetTransform[4];
    }
    target->SetGeoTransform(targetTransform);
    std::vector<GByte> reds(lineSize), greens(lineSize), blues(lineSize), alphaBytes(lineSize, 255);
    // Written through pointers: unoptimised, an indexed write of a vector is a call.
    GByte *const red = reds.data();
    GByte *const green = greens.data();
    GByte *const blue = blues.data();
    GByte *const alpha = alphaBytes.data();
    const bool wide = bool(m_wideScale);
    const DivisionColours divisions(wide ? *m_wideScale : *m_scale);
    for (int r0 = 0; r0 < h; r0 += chunk) {
        const int r1 = std::min(h, r0 + chunk);
        if (!readRows(r0, r1))
            return false;
        for (int r = r0; r < r1; ++r) {
            const size_t line = size_t(r - r0) * lineSize;
            const GByte *lineAlpha = mask ? alphas.data() + line : nullptr;
            for (size_t x = 0; x < lineSize; ++x) {
                const size_t to = turned ? lineSize - 1 - x : x;
                if (lineAlpha)
                    alpha[to] = lineAlpha[x];
                if (cells.empty(line + x) || (lineAlpha && !lineAlpha[x])) {
                    red[to] = green[to] = blue[to] = 255;
                    continue;
                }
                const SgColor color = divisions.color(wide ? cells.fromOrigin(cells.stored(line + x), m_wideOrigin)
                                                           : cells.value(line + x));
                red[to] = color.r();
                green[to] = color.g();
                blue[to] = color.b();
            }
            const int targetLine = mirrored ? h - 1 - r : r;
            GByte *parts[4] = {red, green, blue, alpha};
            for (int b = 0; b < (mask ? 4 : 3); ++b) {
                if (target->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, targetLine, w, 1, parts[b], w, 1, GDT_Byte, 0,
                                                           0)
                    != CE_None) {
                    *reason = catcher.reason();
                    fail(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar o dataset da imagem."), *reason);
                    return false;
                }
            }
        }
        // The source's blocks already read are not kept (the file is only read): a large
        // file never fills GDAL's cache.
        band->FlushCache();
        if (!reportProgress(passStart + (1 - passStart) * double(r1) / h))
            return false;
    }
    return true;
}

QString GeoDataMapLoader::colorScaleText(int mark) const
{
    if (!m_colour)
        return QString();
    if (m_wideScale && m_wideBand)
        return m_wideBand->textFrom(m_wideOrigin, m_wideScale->majorMark(mark));
    return QString::fromStdString(m_scale->formatValue(mark));
}

GDALDataset *GeoDataMapLoader::decimatedColours(GDALDataset *source, const double *sourceTransform, QString *reason)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::decimatedColours");
    int w = source->GetRasterXSize(), h = source->GetRasterYSize();
    double transform[6];
    std::copy(sourceTransform, sourceTransform + 6, transform);
    capToCopy(&w, &h, transform);
    return windowColours(source, sourceTransform, 0, 0, source->GetRasterXSize(), source->GetRasterYSize(), w, h,
                         true, reason);
}

GDALDataset *GeoDataMapLoader::windowColours(GDALDataset *source, const double *sourceTransform, int x0, int y0,
                                             int W, int H, int w, int h, bool withProgress, QString *reason)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::windowColours");
    GeoDataColourBands colours;
    const bool coloured = !geoDataColourBands(source, &colours);
    // A grid is coloured through the map's colour scale (its range set by the load), with an
    // alpha band when it has one.
    GDALRasterBand *gridMask = coloured ? geoDataAlphaMask(source) : nullptr;
    // The window's pixels of the read, w × h of them over the W × H of the source.
    double transform[6];
    std::copy(sourceTransform, sourceTransform + 6, transform);
    transform[0] = sourceTransform[0] + x0 * sourceTransform[1] + y0 * sourceTransform[2];
    transform[3] = sourceTransform[3] + x0 * sourceTransform[4] + y0 * sourceTransform[5];
    transform[1] *= double(W) / w;
    transform[4] *= double(W) / w;
    transform[2] *= double(H) / h;
    transform[5] *= double(H) / h;
    GDALDriver *memory = GetGDALDriverManager()->GetDriverByName("MEM");
    // No-data of colour bands goes into the alpha band, apart from the colours: a deep band's
    // no-data value and a real value may stretch to the same byte.
    GeoDataColourNoData noData;
    if (!coloured && !colours.palette)
        noData.read(source, colours);
    // A palette is expanded to red, green, blue and alpha, as gdal_translate -expand rgba does.
    const int bands = colours.alpha || colours.palette || gridMask || noData.any() ? 4 : 3;
    GeoDataErrorCatcher catcher;
    GDALDataset *target = memory ? memory->Create("", w, h, bands, GDT_Byte, nullptr) : nullptr;
    if (!target) {
        *reason = catcher.reason();
        if (withProgress)
            fail(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar o dataset da imagem."), *reason);
        return nullptr;
    }
    target->SetGeoTransform(transform);
    target->SetProjection(source->GetProjectionRef());
    const int numbers[4] = {colours.red, colours.green, colours.blue, colours.alpha};
    const GDALColorInterp meanings[4] = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand};
    const std::vector<GDALColorEntry> palette =
        colours.palette ? geoDataPalette(source->GetRasterBand(colours.palette)) : std::vector<GDALColorEntry>();
    int hasIndexNoData = 0;
    const double indexNoData =
        colours.palette ? source->GetRasterBand(colours.palette)->GetNoDataValue(&hasIndexNoData) : 0;
    GeoDataGridCells gridCells;
    const bool wide = bool(m_wideScale);
    std::optional<DivisionColours> divisions;
    if (coloured) {
        gridCells.read(source->GetRasterBand(1));
        divisions.emplace(wide ? *m_wideScale : *m_scale);
    }
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    std::vector<GByte> rows, alphas;
    std::vector<double> plane;
    const int chunk = std::max(1, std::min(h, int((1 << 22) / std::max(1, w))));
    for (int b = 0; b < bands; ++b) {
        GDALRasterBand *into = target->GetRasterBand(b + 1);
        into->SetColorInterpretation(meanings[b]);
        // Palette entries from the index band (band 4: times the alpha band, when there is one);
        // a grid's colours from its first band, its alpha from its alpha band.
        const bool fromPalette = colours.palette && b < 4;
        const int number = fromPalette ? colours.palette : numbers[b];
        GDALRasterBand *from = coloured ? (b < 3 ? source->GetRasterBand(1) : gridMask)
                                        : number > 0 ? source->GetRasterBand(number) : nullptr;
        const bool noDataPass = b == 3 && noData.any();
        GDALRasterBand *alphaBand = fromPalette && b == 3 && colours.alpha ? source->GetRasterBand(colours.alpha)
                                                                            : nullptr;
        GeoDataBandStretch stretch;
        if (!coloured && !fromPalette && b < 3)
            stretch.read(from);
        rows.resize(size_t(w) * size_t(chunk));
        for (int r0 = 0; r0 < h; r0 += chunk) {
            const int r1 = std::min(h, r0 + chunk);
            int first = 0, count = 0;
            sourceRows(r0, r1, h, H, &first, &count);
            first += y0;
            const size_t n = size_t(w) * size_t(r1 - r0);
            bool read = true;
            if (noDataPass) {
                read = noDataAlpha(source, colours, noData, from, x0, first, W, count, w, r1 - r0, rows.data(), &plane);
            } else if (coloured && b < 3) {
                read = gridCells.readWindow(from, x0, first, W, count, w, r1 - r0);
                for (size_t i = 0; read && i < n; ++i) {
                    // No data is white, as in the copy.
                    if (gridCells.empty(i)) {
                        rows[i] = 255;
                        continue;
                    }
                    const SgColor color = divisions->color(
                        wide ? gridCells.fromOrigin(gridCells.stored(i), m_wideOrigin) : gridCells.value(i));
                    rows[i] = b == 0 ? color.r() : b == 1 ? color.g() : color.b();
                }
            } else if (fromPalette || stretch.scaled) {
                plane.resize(n);
                read = from->RasterIO(GF_Read, x0, first, W, count, plane.data(), w, r1 - r0, GDT_Float64, 0, 0, &extra)
                       == CE_None;
                if (alphaBand) {
                    alphas.resize(n);
                    read = read
                           && alphaBand->RasterIO(GF_Read, x0, first, W, count, alphas.data(), w, r1 - r0, GDT_Byte, 0,
                                                  0, &extra)
                                  == CE_None;
                }
                for (size_t i = 0; read && i < n; ++i) {
                    if (!fromPalette) {
                        rows[i] = stretch.byte(plane[i]);
                        continue;
                    }
                    const double index = plane[i];
                    const bool inside = index >= 0 && index < double(palette.size()) && !(hasIndexNoData && index == indexNoData);
                    const GDALColorEntry entry = inside ? palette[size_t(index)] : GDALColorEntry{0, 0, 0, 0};
                    const short part = b == 0 ? entry.c1 : b == 1 ? entry.c2 : b == 2 ? entry.c3 : entry.c4;
                    rows[i] = GByte(alphaBand ? part * alphas[i] / 255 : part);
                }
            } else {
                read = from->RasterIO(GF_Read, x0, first, W, count, rows.data(), w, r1 - r0, GDT_Byte, 0, 0, &extra)
                       == CE_None;
            }
            if (!read || into->RasterIO(GF_Write, 0, r0, w, r1 - r0, rows.data(), w, r1 - r0, GDT_Byte, 0, 0) != CE_None) {
                *reason = catcher.reason();
                if (withProgress)
                    fail(QCoreApplication::translate("GeoData", "Não foi possível carregar o dado geográfico '%1'.\n%2").arg(m_name, *reason));
                GDALClose(target);
                return nullptr;
            }
            if (withProgress) {
                if (from)
                    from->FlushCache();
                if (!reportProgress((b + double(r1) / h) / bands)) {
                    GDALClose(target);
                    return nullptr;
                }
            }
        }
    }
    return target;
}

bool GeoDataMapLoader::writeCopy(GDALDataset *source, const double *sourceTransform, int width, int height,
                                 const double *transform, const QByteArray &fromWkt, const QByteArray &toWkt)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::writeCopy");
    const ProgressScope progress(m_progressBar, mapLoadingCaption().isEmpty()
                                                    ? QCoreApplication::translate("GeoDataMapLoader", "Carregando dados:")
                                                    : mapLoadingCaption());
    const QString writeFailure = QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar o dataset da imagem.");
    GeoDataColourBands colours;
    geoDataColourBands(source, &colours);
    GeoDataColourNoData noData;
    noData.read(source, colours);
    // A colour map keeps its transparency through the warp in an alpha band, and so does a
    // coloured grid with an alpha band beside it.
    const bool alpha = m_colour ? geoDataAlphaMask(source) != nullptr
                                : colours.alpha || colours.palette || noData.any();
    // The copy is in the project's projection, or in the map's own when it is only turned.
    const QByteArray ownWkt = source->GetProjectionRef() ? QByteArray(source->GetProjectionRef()) : QByteArray();
    const QByteArray copyWkt = m_reproject ? toWkt : !fromWkt.isEmpty() ? fromWkt : ownWkt;
    QString reason;
    GeoDataDataset output = createCopy(m_displayedPath, width, height, alpha ? 4 : 3, copyWkt, transform, &reason);
    if (!output) {
        fail(writeFailure, reason);
        return false;
    }
    GeoDataDataset intermediate;
    GDALDataset *warpSource = source;
    m_phaseStart = 0;
    m_phaseSpan = m_warp ? 0.3 : 0.9;
    if (m_colour) {
        double colouredTransform[6];
        GDALDataset *target = output.get();
        if (m_warp) {
            int w = source->GetRasterXSize(), h = source->GetRasterYSize();
            double t[6];
            std::copy(sourceTransform, sourceTransform + 6, t);
            capToCopy(&w, &h, t);
            GDALDriver *memory = GetGDALDriverManager()->GetDriverByName("MEM");
            GeoDataErrorCatcher catcher;
            intermediate.reset(memory ? memory->Create("", w, h, alpha ? 4 : 3, GDT_Byte, nullptr) : nullptr);
            if (!intermediate) {
                fail(writeFailure, catcher.reason());
                return false;
            }
            if (alpha)
                intermediate->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
            intermediate->SetProjection(m_reproject ? fromWkt.constData() : copyWkt.constData());
            target = intermediate.get();
            warpSource = target;
        }
        if (!colourBand(source, sourceTransform, target, colouredTransform, &reason))
            return false;
    } else {
        bool bytes = true;
        for (int b = 1; b <= source->GetRasterCount(); ++b)
            bytes = bytes && source->GetRasterBand(b)->GetRasterDataType() == GDT_Byte;
        // Palettes are expanded and deeper bands stretched to bytes on the way.
        const bool inOrder = colours.red == 1 && colours.green == 2 && colours.blue == 3 && !colours.palette && bytes
                             && (colours.alpha ? colours.alpha == 4 && source->GetRasterCount() == 4
                                               : source->GetRasterCount() == 3);
        const bool large = qint64(source->GetRasterXSize()) * source->GetRasterYSize() > copyPixels();
        // The warper reads bands 1 to 3 (and a last alpha band): other layouts, and sources
        // larger than the copy, go through a decimated copy in memory.
        if (!inOrder || large) {
            intermediate.reset(decimatedColours(source, sourceTransform, &reason));
            if (!intermediate)
                return false;
            if (m_reproject)
                intermediate->SetProjection(fromWkt.constData());
            warpSource = intermediate.get();
        } else {
            m_phaseSpan = 0;
        }
    }
    if (m_warp) {
        m_phaseStart += m_phaseSpan;
        m_phaseSpan = 0.9 - m_phaseStart;
        GeoDataErrorCatcher catcher;
        // What the source does not cover stays white, as no-data does; or transparent.
        for (int b = 1; b <= 3; ++b)
            output->GetRasterBand(b)->Fill(alpha ? 0 : 255);
        if (alpha)
            output->GetRasterBand(4)->Fill(0);
        GDALWarpOptions *options = GDALCreateWarpOptions();
        // A pixel is no-data when all its colour bands are.
        options->papszWarpOptions = CSLSetNameValue(options->papszWarpOptions, "UNIFIED_SRC_NODATA", "YES");
        // An eighth of a pixel of approximation (gdalwarp's default) instead of an exact
        // transformation of every pixel: three times faster, and no visible difference.
        const QByteArray sourceWkt = m_reproject ? fromWkt : copyWkt;
        const CPLErr warped = GDALReprojectImage(warpSource, sourceWkt.isEmpty() ? nullptr : sourceWkt.constData(),
                                                 output.get(), copyWkt.isEmpty() ? nullptr : copyWkt.constData(),
                                                 m_categorical ? GRA_NearestNeighbour : GRA_Lanczos, 0.0, 0.125,
                                                 warpProgress, this, options);
        GDALDestroyWarpOptions(options);
        if (warped != CE_None) {
            fail(QCoreApplication::translate("GeoDataMapLoader", "Não foi possivel determinar a reprojeção do dado geográfico '%1'.").arg(m_name)
                     + QCoreApplication::translate("GeoDataMapLoader", "\n- projeção de origem:\t\t%1").arg(systemName(m_sourceWkt))
                     + QCoreApplication::translate("GeoDataMapLoader", "\n- projeção de destino:\t\t%1").arg(systemName(m_projectWkt))
                     + QCoreApplication::translate("GeoDataMapLoader", "\nPor consequencia, não sera possível visualizar o mapa."),
                 catcher.reason());
            return false;
        }
    }
    intermediate.reset();
    // Overviews: a view of the whole map reads a reduced level, not every pixel.
    m_phaseStart = 0.9;
    m_phaseSpan = 0.1;
    const int levels[] = {2, 4, 8, 16, 32, 64};
    int count = 0;
    while (count < 6 && (width / levels[count] > 256 || height / levels[count] > 256))
        ++count;
    GeoDataErrorCatcher catcher;
    if (count > 0
        && output->BuildOverviews(m_categorical ? "NEAREST" : "AVERAGE", count, levels, 0, nullptr, warpProgress, this,
                                  nullptr)
               != CE_None) {
        fail(writeFailure, catcher.reason());
        return false;
    }
    output.reset();
    // A write that failed only when the file was flushed and closed.
    if (!catcher.reason().isEmpty()) {
        fail(writeFailure, catcher.reason());
        return false;
    }
    return !m_cancelled;
}

bool GeoDataMapLoader::viewFromSource(double x1, double x2, double y1, double y2, int w, int h,
                                      std::vector<unsigned char> planes[4], QString *reason)
{
    CALL_STACK_SCOPE("GeoDataMapLoader::viewFromSource");
    const GeoDataErrorCatcher quiet;
    reason->clear();
    if (!m_loaded || w <= 0 || h <= 0 || !(x2 > x1) || !(y2 > y1))
        return false;
    const GeoDataDataset source = geoDataOpenRaster(m_sourcePath, reason);
    double sourceTransform[6];
    if (!source || source->GetGeoTransform(sourceTransform) != CE_None
        || !geoDataUsableTransform(sourceTransform, source->GetRasterXSize(), source->GetRasterYSize()))
        return false;
    // The view: w × h pixels over the window, north-up, in the projection the map is drawn in.
    GDALDriver *memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GeoDataErrorCatcher catcher;
    GeoDataDataset view(memory ? memory->Create("", w, h, 4, GDT_Byte, nullptr) : nullptr);
    if (!view) {
        *reason = catcher.reason();
        return false;
    }
    double viewTransform[6] = {x1, (x2 - x1) / w, 0, y2, 0, -(y2 - y1) / h};
    view->SetGeoTransform(viewTransform);
    view->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
    const QByteArray fromWkt = spatialReferenceToWkt(spatialReferenceFromWkt(m_sourceWkt)).toUtf8();
    const QByteArray toWkt = spatialReferenceToWkt(spatialReferenceFromWkt(m_projectWkt)).toUtf8();
    if (m_reproject)
        view->SetProjection(toWkt.constData());
    // The source's pixels under the view: the view's edges taken back into the file.
    CPLStringList options;
    if (m_reproject) {
        options.SetNameValue("SRC_SRS", fromWkt.constData());
        options.SetNameValue("DST_SRS", toWkt.constData());
    }
    void *transformer = GDALCreateGenImgProjTransformer2(source.get(), view.get(), options.List());
    if (!transformer) {
        *reason = catcher.reason();
        return false;
    }
    const int steps = 16;
    std::vector<double> xs, ys, zs;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            xs.push_back(double(w) * i / steps);
            ys.push_back(double(h) * j / steps);
        }
    }
    zs.assign(xs.size(), 0.0);
    std::vector<int> done(xs.size(), 0);
    GDALGenImgProjTransform(transformer, TRUE, int(xs.size()), xs.data(), ys.data(), zs.data(), done.data());
    GDALDestroyGenImgProjTransformer(transformer);
    const int W = source->GetRasterXSize(), H = source->GetRasterYSize();
    double c0 = W, c1 = 0, r0 = H, r1 = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (!done[i] || !std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            continue;
        c0 = std::min(c0, xs[i]);
        c1 = std::max(c1, xs[i]);
        r0 = std::min(r0, ys[i]);
        r1 = std::max(r1, ys[i]);
    }
    // A few pixels more on every side: the edge of the view is drawn from whole pixels (bounded
    // before they become ints: a far point may lie anywhere in double).
    auto bounded = [](double v, int last) { return int(std::clamp(v, -4.0, double(last) + 4.0)); };
    const int wx0 = std::clamp(bounded(std::floor(c0), W) - 2, 0, W), wx1 = std::clamp(bounded(std::ceil(c1), W) + 2, 0, W);
    const int wy0 = std::clamp(bounded(std::floor(r0), H) - 2, 0, H), wy1 = std::clamp(bounded(std::ceil(r1), H) + 2, 0, H);
    for (int b = 0; b < 4; ++b)
        planes[b].assign(size_t(w) * size_t(h), 0);
    if (wx1 <= wx0 || wy1 <= wy0)
        return true; // nothing of the file in the view
    // At most about the view's resolution: the file's own pixels when they are coarser.
    const int ww = wx1 - wx0, wh = wy1 - wy0;
    const int rw = std::min(ww, 2 * w), rh = std::min(wh, 2 * h);
    GeoDataDataset window(windowColours(source.get(), sourceTransform, wx0, wy0, ww, wh, rw, rh, false, reason));
    if (!window)
        return false;
    if (m_reproject)
        window->SetProjection(fromWkt.constData());
    for (int b = 1; b <= 4; ++b)
        view->GetRasterBand(b)->Fill(0);
    GDALWarpOptions *warpOptions = GDALCreateWarpOptions();
    warpOptions->papszWarpOptions = CSLSetNameValue(warpOptions->papszWarpOptions, "UNIFIED_SRC_NODATA", "YES");
    // Colour bands 1 to 3; the view's alpha says where the file is (and the window's alpha).
    warpOptions->nBandCount = 3;
    warpOptions->panSrcBands = static_cast<int *>(CPLMalloc(3 * sizeof(int)));
    warpOptions->panDstBands = static_cast<int *>(CPLMalloc(3 * sizeof(int)));
    for (int b = 0; b < 3; ++b)
        warpOptions->panSrcBands[b] = warpOptions->panDstBands[b] = b + 1;
    warpOptions->nSrcAlphaBand = window->GetRasterCount() >= 4 ? 4 : 0;
    warpOptions->nDstAlphaBand = 4;
    // Nearest: a view closer than the copy shows the file's own pixels, edges and all.
    const CPLErr warped = GDALReprojectImage(window.get(), m_reproject ? fromWkt.constData() : nullptr, view.get(),
                                             m_reproject ? toWkt.constData() : nullptr, GRA_NearestNeighbour, 0.0,
                                             0.125, nullptr, nullptr, warpOptions);
    GDALDestroyWarpOptions(warpOptions);
    if (warped != CE_None) {
        *reason = catcher.reason();
        return false;
    }
    for (int b = 0; b < 4; ++b) {
        // Bottom row first, as the toolkit's images keep them.
        if (view->GetRasterBand(b + 1)->RasterIO(GF_Read, 0, 0, w, h, planes[b].data() + size_t(h - 1) * size_t(w), w,
                                                 h, GDT_Byte, 1, -GSpacing(w), nullptr)
            != CE_None) {
            *reason = catcher.reason();
            return false;
        }
    }
    return true;
}

bool GeoDataMapLoader::reportProgress(double fraction)
{
    const double overall = m_phaseStart + m_phaseSpan * std::clamp(fraction, 0.0, 1.0);
    bool go = true;
    if (progressSink())
        go = progressSink()->progress(overall);
    if (m_progressBar) {
        // Not while a display paints: the paint would be entered again.
        if (luaAllowEventProcessing())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_progressBar->setValue(int(overall * 100));
    }
    if (!go)
        m_cancelled = true;
    return go;
}

bool GeoDataMapLoader::takeDrawFailureNotice()
{
    const bool first = !m_drawFailureTold;
    m_drawFailureTold = true;
    return first;
}

bool GeoDataMapLoader::isSingleBand() const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    return dataset && dataset->GetRasterCount() == 1;
}

bool GeoDataMapLoader::isRgb() const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    GeoDataColourBands bands;
    return dataset && geoDataColourBands(dataset.get(), &bands);
}

bool GeoDataMapLoader::valueAt(int column, int line, double *value, bool *transparent, QString *text) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    GeoDataColourBands bands;
    if (!dataset || geoDataColourBands(dataset.get(), &bands) || column < 0 || line < 0
        || column >= dataset->GetRasterXSize() || line >= dataset->GetRasterYSize())
        return false;
    GByte alpha = 255;
    if (transparent) {
        GDALRasterBand *mask = geoDataAlphaMask(dataset.get());
        if (mask && mask->RasterIO(GF_Read, column, line, 1, 1, &alpha, 1, 1, GDT_Byte, 0, 0) != CE_None)
            return false;
    }
    GDALRasterBand *band = dataset->GetRasterBand(1);
    double read = 0;
    if (band->RasterIO(GF_Read, column, line, 1, 1, &read, 1, 1, GDT_Float64, 0, 0) != CE_None)
        return false;
    GeoDataBandValues values;
    values.read(band);
    *value = values.value(read);
    bool empty = values.empty(read);
    QString shown = values.text(*value);
    if ((values.type == GDT_Int64 || values.type == GDT_UInt64) && !values.wideCell(band, column, line, &shown, &empty))
        return false;
    // The map draws a complex band's real part: the tip says so.
    if (GDALDataTypeIsComplex(values.type))
        shown = QCoreApplication::translate("GeoDataMapLoader", "%1 (parte real)").arg(shown);
    if (transparent)
        *transparent = alpha == 0 || empty;
    if (text)
        *text = shown;
    return true;
}

bool GeoDataMapLoader::pixelAt(int column, int line, Pixel *pixel) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    GeoDataColourBands bands;
    if (!dataset || !geoDataColourBands(dataset.get(), &bands) || column < 0 || line < 0
        || column >= dataset->GetRasterXSize() || line >= dataset->GetRasterYSize())
        return false;
    *pixel = Pixel();
    auto read = [&](int number, double *value) {
        return dataset->GetRasterBand(number)->RasterIO(GF_Read, column, line, 1, 1, value, 1, 1, GDT_Float64, 0, 0)
               == CE_None;
    };
    if (bands.alpha && !read(bands.alpha, &pixel->alpha))
        return false;
    if (bands.palette) {
        double index = 0;
        if (!read(bands.palette, &index))
            return false;
        const std::vector<GDALColorEntry> palette = geoDataPalette(dataset->GetRasterBand(bands.palette));
        int hasNoData = 0;
        const double noData = dataset->GetRasterBand(bands.palette)->GetNoDataValue(&hasNoData);
        const bool inside = index >= 0 && index < double(palette.size()) && !(hasNoData && index == noData);
        pixel->index = inside ? int(index) : -1;
        const GDALColorEntry entry = inside ? palette[size_t(index)] : GDALColorEntry{0, 0, 0, 0};
        pixel->red = entry.c1;
        pixel->green = entry.c2;
        pixel->blue = entry.c3;
        pixel->alpha = pixel->alpha * entry.c4 / 255;
    } else if (!read(bands.red, &pixel->red) || !read(bands.green, &pixel->green) || !read(bands.blue, &pixel->blue)) {
        return false;
    }
    const double parts[3] = {pixel->red, pixel->green, pixel->blue};
    const int numbers[3] = {bands.red, bands.green, bands.blue};
    GeoDataColourNoData noDataValues;
    if (!bands.palette)
        noDataValues.read(dataset.get(), bands);
    bool holding[3] = {false, false, false};
    for (int b = 0; b < 3; ++b) {
        GeoDataBandValues values;
        if (!bands.palette)
            values.read(dataset->GetRasterBand(numbers[b]));
        // A palette's entries are whole numbers; a colour band's stored numbers are its own.
        values.scale = 1;
        values.offset = 0;
        pixel->texts[b] = values.text(bands.palette ? parts[b] : values.stored(parts[b]));
        holding[b] = parts[b] == noDataValues.value[b];
        // A 64-bit band's cell as the integer it is, in the tip and against its no-data value.
        if (!bands.palette && noDataValues.wide[b]
            && !values.wideCell(dataset->GetRasterBand(numbers[b]), column, line, &pixel->texts[b], &holding[b]))
            return false;
    }
    pixel->noData = noDataValues.matches(holding) || pixel->alpha <= 0;
    return true;
}

bool GeoDataMapLoader::colorAt(int column, int line, QColor *color, bool *noData) const
{
    Pixel pixel;
    if (!pixelAt(column, line, &pixel))
        return false;
    if (noData)
        *noData = pixel.noData;
    auto byte = [](double v) { return std::isfinite(v) ? int(std::clamp(v, 0.0, 255.0)) : 0; };
    *color = QColor(byte(pixel.red), byte(pixel.green), byte(pixel.blue), pixel.noData ? 0 : byte(pixel.alpha));
    return true;
}

bool GeoDataMapLoader::noDataValue(int band, double *value) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    if (!dataset || band < 1 || band > dataset->GetRasterCount())
        return false;
    int has = 0;
    *value = geoDataNoDataValue(dataset->GetRasterBand(band), &has);
    return has != 0;
}

bool GeoDataMapLoader::isTextGrid() const
{
    const QString suffix = QFileInfo(m_sourcePath).suffix().toLower();
    return suffix == QLatin1String("xyz") || suffix == QLatin1String("e00");
}

bool GeoDataMapLoader::sourceSize(int *columns, int *rows) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    if (!dataset)
        return false;
    *columns = dataset->GetRasterXSize();
    *rows = dataset->GetRasterYSize();
    return *columns > 0 && *rows > 0;
}

bool GeoDataMapLoader::extentOf(const QString &path, double *minX, double *maxX, double *minY, double *maxY) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(path, &reason);
    double t[6];
    if (!dataset || dataset->GetGeoTransform(t) != CE_None
        || !geoDataUsableTransform(t, dataset->GetRasterXSize(), dataset->GetRasterYSize()))
        return false;
    // The orientation is the geotransform's (a positive pixel height runs upwards), whatever
    // the kind of file.
    geoDataRasterBox(t, dataset->GetRasterXSize(), dataset->GetRasterYSize(), minX, maxX, minY, maxY);
    return true;
}

bool GeoDataMapLoader::sourcePixel(double x, double y, int *column, int *line) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    double t[6], inverse[6];
    if (!m_loaded || !dataset || dataset->GetGeoTransform(t) != CE_None
        || !geoDataUsableTransform(t, dataset->GetRasterXSize(), dataset->GetRasterYSize())
        || !GDALInvGeoTransform(t, inverse))
        return false;
    const int columns = dataset->GetRasterXSize(), rows = dataset->GetRasterYSize();
    const double ci = inverse[0] + x * inverse[1] + y * inverse[2];
    const double rj = inverse[3] + x * inverse[4] + y * inverse[5];
    // Off the file's pixels in a corner of a rotated or reprojected map's box: nothing (a
    // north-up map's box is its pixels: beyond its edges the edge pixel).
    if (m_warp && !(ci >= -0.5 && ci <= columns + 0.5 && rj >= -0.5 && rj <= rows + 0.5))
        return false;
    // Beyond the edges the edge pixel (NaN reads the first one).
    *column = std::isfinite(ci) ? int(std::floor(std::clamp(ci, 0.0, double(columns - 1)))) : 0;
    *line = std::isfinite(rj) ? int(std::floor(std::clamp(rj, 0.0, double(rows - 1)))) : 0;
    return columns > 0 && rows > 0;
}

bool GeoDataMapLoader::sourceExtent(double *minX, double *maxX, double *minY, double *maxY) const
{
    return m_loaded && extentOf(m_sourcePath, minX, maxX, minY, maxY);
}

bool GeoDataMapLoader::displayedExtent(double *minX, double *maxX, double *minY, double *maxY) const
{
    return m_loaded && extentOf(m_displayedPath, minX, maxX, minY, maxY);
}

MapImage *GeoDataMapLoader::createMapImage()
{
    CALL_STACK_SCOPE("GeoDataMapLoader::createMapImage");
    const GeoDataMapLoaderPtr self = sharedFromThis();
    if (!self || !m_loaded)
        return nullptr;
    return new MapImage(m_name.toStdString(), self);
}
