#include "geoDataMapLoader.h"

#include "callStack.h"
#include "geoData.h"
#include "geoDataFiles.h"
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

#include <cpl_string.h>
#include <gdal_alg.h>
#include <gdalwarper.h>

#include <cmath>
#include <cstdio>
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

void printLatin1Line(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

QString shortNumber(double value)
{
    return QString::number(value, 'g', 6);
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

void writeRasterReport(GDALDataset *dataset)
{
    GDALDriver *driver = dataset->GetDriver();
    if (driver) {
        printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Driver: %1/%2\n")
                            .arg(QString::fromUtf8(driver->GetDescription()),
                                 QString::fromUtf8(driver->GetMetadataItem(GDAL_DMD_LONGNAME))));
        if (CPLFetchBool(driver->GetMetadata(), GDAL_DCAP_CREATE, false))
            printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Driver supports Create() method.\n"));
        if (CPLFetchBool(driver->GetMetadata(), GDAL_DCAP_CREATECOPY, false))
            printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Driver supports CreateCopy() method.\n"));
    }
    printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Size is %1x%2x%3\n")
                        .arg(dataset->GetRasterXSize())
                        .arg(dataset->GetRasterYSize())
                        .arg(dataset->GetRasterCount()));
    if (const char *projection = dataset->GetProjectionRef())
        printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Projection is `%1'\n").arg(QString::fromUtf8(projection)));
    double transform[6];
    if (dataset->GetGeoTransform(transform) == CE_None) {
        printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Origin = (%1,%2)\n").arg(shortNumber(transform[0]), shortNumber(transform[3])));
        printLatin1Line(QCoreApplication::translate("GeoDataMapLoader", "Pixel Size = (%1,%2)\n").arg(shortNumber(transform[1]), shortNumber(transform[5])));
    }
}

GeoDataDataset createCopy(const QString &path, int width, int height, const QString &wkt, const double *transform)
{
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    if (!driver)
        return GeoDataDataset();
    const char *const options[] = {"TILED=YES", "COMPRESS=NONE", nullptr};
    GeoDataErrorCatcher catcher;
    GeoDataDataset dataset(driver->Create(QFile::encodeName(path).constData(), width, height, 3, GDT_Byte,
                                          const_cast<char **>(options)));
    if (!dataset)
        return dataset;
    const QByteArray projection = wkt.toUtf8();
    dataset->SetProjection(projection.constData());
    dataset->SetGeoTransform(const_cast<double *>(transform));
    return dataset;
}

int CPL_STDCALL warpProgress(double fraction, const char *, void *data)
{
    static_cast<GeoDataMapLoader *>(data)->reportProgress(fraction);
    return TRUE;
}

} // namespace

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

bool GeoDataMapLoader::load()
{
    CALL_STACK_SCOPE("GeoDataMapLoader::load");
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    GeoDataDataset source = geoDataOpenRaster(m_sourcePath, &reason);
    if (!source) {
        QString text = QCoreApplication::translate("GeoDataMapLoader", "Link quebrado: o arquivo '%1' não foi encontrado.").arg(m_sourcePath);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        failLoad(text);
        return false;
    }
    const auto afterwards = QCoreApplication::translate("GeoDataMapLoader", "\nPor consequencia, não sera possível visualizar o mapa.");
    const int sourceWidth = source->GetRasterXSize(), sourceHeight = source->GetRasterYSize();
    // Sizes from the file are bounded before anything is allocated for them.
    if (sourceWidth <= 0 || sourceHeight <= 0 || sourceWidth > maxSide || sourceHeight > maxSide
        || qint64(sourceWidth) * sourceHeight > maxPixels || source->GetRasterCount() < 1) {
        failLoad(QCoreApplication::translate("GeoDataMapLoader", "Não foi possível recuperar o dado de georeferencia do dado geográfico '%1'.").arg(m_name)
                 + afterwards);
        return false;
    }
    writeRasterReport(source.get());
    const OGRSpatialReference from = spatialReferenceFromWkt(m_sourceWkt), to = spatialReferenceFromWkt(m_projectWkt);
    m_reproject = !from.IsEmpty() && !to.IsEmpty() && !spatialReferencesSame(from, to);
    m_colour = source->GetRasterCount() != 3;

    int width = sourceWidth, height = sourceHeight;
    double transform[6];
    bool georeferenced = source->GetGeoTransform(transform) == CE_None;
    const QByteArray fromWkt = spatialReferenceToWkt(from).toUtf8(), toWkt = spatialReferenceToWkt(to).toUtf8();
    if (georeferenced && m_reproject) {
        CPLStringList transformerOptions;
        transformerOptions.SetNameValue("SRC_SRS", fromWkt.constData());
        transformerOptions.SetNameValue("DST_SRS", toWkt.constData());
        transformerOptions.SetNameValue("GCPS_OK", "TRUE");
        transformerOptions.SetNameValue("GCP_ERROR_THRESHOLD", "1000.0");
        GeoDataErrorCatcher catcher;
        void *exact = GDALCreateGenImgProjTransformer2(source.get(), nullptr, transformerOptions.List());
        void *approx = exact ? GDALCreateApproxTransformer(GDALGenImgProjTransform, exact, 1000.0) : nullptr;
        georeferenced = approx && GDALSuggestedWarpOutput(source.get(), GDALApproxTransform, approx, transform, &width,
                                                          &height) == CE_None;
        if (approx)
            GDALDestroyApproxTransformer(approx);
        if (exact)
            GDALDestroyGenImgProjTransformer(exact);
    }
    if (!georeferenced) {
        failLoad(QCoreApplication::translate("GeoDataMapLoader", "Não foi possível recuperar o dado de georeferencia do dado geográfico '%1'.").arg(m_name)
                 + afterwards);
        return false;
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || qint64(width) * height > maxPixels) {
        failLoad(QCoreApplication::translate("GeoDataMapLoader", "Não foi possivel determinar a reprojeção do dado geográfico '%1'.").arg(m_name)
                 + QCoreApplication::translate("GeoDataMapLoader", "\n- projeção de origem:\t\t%1").arg(systemName(m_sourceWkt))
                 + QCoreApplication::translate("GeoDataMapLoader", "\n- projeção de destino:\t\t%1").arg(systemName(m_projectWkt)) + afterwards);
        return false;
    }
    if (!m_reproject && !m_colour) {
        m_displayedPath = m_sourcePath;
        return true;
    }
    if (m_mapFolder.isEmpty() || !QDir().mkpath(m_mapFolder)) {
        failLoad(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar diretório para armazenar arquivos."));
        return false;
    }
    const QString outputPath = nextCopyPath();
    GeoDataDataset output =
        outputPath.isEmpty() ? GeoDataDataset() : createCopy(outputPath, width, height, QString::fromUtf8(toWkt.isEmpty() ? fromWkt : toWkt), transform);
    if (!output) {
        failLoad(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar o dataset da imagem."));
        return false;
    }
    m_displayedPath = outputPath;

    QString intermediatePath;
    GeoDataDataset intermediate;
    GDALDataset *warpSource = source.get();
    if (m_colour) {
        GDALDataset *target = output.get();
        if (m_reproject) {
            double sourceTransform[6];
            source->GetGeoTransform(sourceTransform);
            intermediatePath = nextCopyPath();
            intermediate = intermediatePath.isEmpty()
                               ? GeoDataDataset()
                               : createCopy(intermediatePath, sourceWidth, sourceHeight, QString::fromUtf8(fromWkt),
                                            sourceTransform);
            if (!intermediate) {
                failLoad(QCoreApplication::translate("GeoDataMapLoader", "Falha ao criar o dataset da imagem."));
                return false;
            }
            target = intermediate.get();
            warpSource = intermediate.get();
        }
        GDALRasterBand *band = source->GetRasterBand(1);
        int hasMin = 0, hasMax = 0;
        double range[2] = {band->GetMinimum(&hasMin), band->GetMaximum(&hasMax)};
        if (!hasMin || !hasMax)
            GDALComputeRasterMinMax(band, TRUE, range);
        m_scale->setLimits(range[0], range[1]);
        int hasNoData = 0;
        const double noData = band->GetNoDataValue(&hasNoData);
        const bool mirrored = isTextGrid();
        std::vector<double> line(static_cast<size_t>(sourceWidth));
        const size_t count = static_cast<size_t>(sourceWidth);
        std::vector<GByte> red(count), green(count), blue(count);
        for (int y = 0; y < sourceHeight; ++y) {
            if (band->RasterIO(GF_Read, 0, y, sourceWidth, 1, line.data(), sourceWidth, 1, GDT_Float64, 0, 0) != CE_None)
                std::fill(line.begin(), line.end(), hasNoData ? noData : range[0]);
            for (int x = 0; x < sourceWidth; ++x) {
                const double value = line[size_t(x)];
                if ((hasNoData && value == noData) || std::isnan(value)) {
                    red[size_t(x)] = green[size_t(x)] = blue[size_t(x)] = 255;
                    continue;
                }
                const SgColor color = m_scale->color(value);
                red[size_t(x)] = color.r();
                green[size_t(x)] = color.g();
                blue[size_t(x)] = color.b();
            }
            const int targetLine = mirrored ? sourceHeight - 1 - y : y;
            GByte *parts[3] = {red.data(), green.data(), blue.data()};
            for (int b = 0; b < 3; ++b)
                target->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, targetLine, sourceWidth, 1, parts[b], sourceWidth,
                                                       1, GDT_Byte, 0, 0);
        }
        target->FlushCache();
    }
    if (m_reproject) {
        const bool started = m_progressBar
                             && m_progressBar->startRange(mapLoadingCaption().isEmpty() ? QCoreApplication::translate("GeoDataMapLoader", "Carregando dados:")
                                                                                        : mapLoadingCaption(),
                                                          0, 100);
        GeoDataErrorCatcher catcher;
        // What the source does not cover stays white, as no-data does.
        for (int b = 1; b <= 3; ++b)
            output->GetRasterBand(b)->Fill(255);
        // An eighth of a pixel of approximation (gdalwarp's default) instead of an exact
        // transformation of every pixel: three times faster, and no visible difference.
        GDALReprojectImage(warpSource, fromWkt.constData(), output.get(), toWkt.constData(), GRA_Lanczos, 0.0, 0.125,
                           warpProgress, this, nullptr);
        if (started)
            m_progressBar->stopRange();
    }
    // Overviews: a view of the whole map reads a reduced level, not every pixel.
    const int levels[] = {2, 4, 8, 16, 32, 64};
    int count = 0;
    while (count < 6 && (width / levels[count] > 256 || height / levels[count] > 256))
        ++count;
    if (count > 0) {
        GeoDataErrorCatcher catcher;
        output->BuildOverviews("AVERAGE", count, levels, 0, nullptr, nullptr, nullptr);
    }
    source.reset();
    intermediate.reset();
    if (!intermediatePath.isEmpty())
        QFile::remove(intermediatePath);
    output.reset();
    return true;
}

void GeoDataMapLoader::reportProgress(double fraction)
{
    if (!m_progressBar)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_progressBar->setValue(int(fraction * 100));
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
    return dataset && dataset->GetRasterCount() == 3;
}

bool GeoDataMapLoader::valueAt(int column, int line, double *value) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    if (!dataset || dataset->GetRasterCount() != 1 || column < 0 || line < 0 || column >= dataset->GetRasterXSize()
        || line >= dataset->GetRasterYSize())
        return false;
    return dataset->GetRasterBand(1)->RasterIO(GF_Read, column, line, 1, 1, value, 1, 1, GDT_Float64, 0, 0) == CE_None;
}

bool GeoDataMapLoader::colorAt(int column, int line, QColor *color) const
{
    // GDAL's complaints about a damaged file stay out of the terminal; the result tells.
    const GeoDataErrorCatcher quiet;
    QString reason;
    const GeoDataDataset dataset = geoDataOpenRaster(m_sourcePath, &reason);
    if (!dataset || dataset->GetRasterCount() != 3 || column < 0 || line < 0 || column >= dataset->GetRasterXSize()
        || line >= dataset->GetRasterYSize())
        return false;
    int parts[3] = {0, 0, 0};
    for (int b = 0; b < 3; ++b) {
        if (dataset->GetRasterBand(b + 1)->RasterIO(GF_Read, column, line, 1, 1, &parts[b], 1, 1, GDT_Int32, 0, 0)
            != CE_None)
            return false;
    }
    *color = QColor(qBound(0, parts[0], 255), qBound(0, parts[1], 255), qBound(0, parts[2], 255), 255);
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
    *value = dataset->GetRasterBand(band)->GetNoDataValue(&has);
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
    if (!dataset || dataset->GetGeoTransform(t) != CE_None)
        return false;
    const int width = dataset->GetRasterXSize(), height = dataset->GetRasterYSize();
    *minX = t[0];
    *maxX = t[0] + width * t[1];
    if (isTextGrid()) {
        *minY = t[3];
        *maxY = t[3] + height * t[5];
    } else {
        *maxY = t[3];
        *minY = t[3] + height * t[5];
    }
    return true;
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
