/*
 * Interpolates scattered samples onto a regular grid and writes the result as a raster file
 * through GDAL. The constructor takes its samples and grid from a MapConfigSet; generate then runs
 * checkSamples, interpolate and writeRaster in that order, stopping at the first nonempty message,
 * since an empty string means success. The grid is the shared state: interpolate fills it and
 * writeRaster reads it. Progress goes through report, with 0 to 90 for solving and 90 to 100 for
 * writing, and a callback that returns false cancels the run.
 */
#include "mapGenerator.h"
#include "lazyLibrary.h"

#include "dsi.h"
#include "sgColor.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal_priv.h>

#include <cmath>
#include <limits>
#include <vector>


// Indexed by id, so row n must carry id n. Formats with one band store the values themselves as
// doubles; the one with three stores colours as bytes. The last flag makes the lines run from the
// smallest y upwards.
const MapExportFormat mapExportFormats[] = {
    {0, QT_TRANSLATE_NOOP("MapGenerator", "Formato não definido"), "", "", 0, GDT_Unknown, false},
    {1, QT_TRANSLATE_NOOP("MapGenerator", "Arc/Info ASCII Grid"), "AAIGrid", "asc", 1, GDT_Float64, false},
    {2, QT_TRANSLATE_NOOP("MapGenerator", "Geosoft grid exchange"), "GXF", "gxf", 1, GDT_Float64, false},
    {3, QT_TRANSLATE_NOOP("MapGenerator", "ZMAP grid"), "ZMap", "dat", 1, GDT_Float64, false},
    {4, QT_TRANSLATE_NOOP("MapGenerator", "ASCII xyz point"), "XYZ", "xyz", 1, GDT_Float64, true},
    {5, QT_TRANSLATE_NOOP("MapGenerator", "Arc/Info export"), "E00GRID", "e00", 1, GDT_Float64, true},
    {6, QT_TRANSLATE_NOOP("MapGenerator", "Arc Geotiff image"), "GTiff", "tif", 3, GDT_Byte, false},
};

int mapExportFormatCount()
{
    return int(sizeof(mapExportFormats) / sizeof(mapExportFormats[0]));
}

static void mapGenRegisterDrivers()
{
    // A function-local static runs its initialiser once, even when threads arrive together, so
    // later calls cost almost nothing.
    static const bool registered = [] {
        GDALAllRegister();
        // GDAL keeps these options for the whole process, so they also affect other users of GDAL
        // in it.
        CPLSetConfigOption("GDAL_HTTP_TIMEOUT", "1");
        CPLSetConfigOption("CPL_VSIL_CURL_ALLOWED_EXTENSIONS", "none");
        return true;
    }();
    Q_UNUSED(registered);
}

bool mapExportFormatWritable(int id)
{
    // Id 0 is the undefined format and has no driver, so it is never writable.
    if (id <= 0 || id >= mapExportFormatCount())
        return false;
    mapGenRegisterDrivers();
    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName(mapExportFormats[id].driver);
    // A driver may be absent from this GDAL build, or able to read and not write. CreateCopy is
    // the capability tested because writeRaster produces its file that way.
    return driver && CSLFetchBoolean(driver->GetMetadata(), GDAL_DCAP_CREATECOPY, FALSE);
}

QList<int> mapWritableExportFormats()
{
    QList<int> ids;
    for (int id = 1; id < mapExportFormatCount(); ++id) {
        if (mapExportFormatWritable(id))
            ids.append(id);
    }
    return ids;
}

QString mapExportFormatDescription(int id)
{
    if (id < 0 || id >= mapExportFormatCount())
        id = 0;
    return QCoreApplication::translate("MapGenerator", mapExportFormats[id].description);
}

// The grid is built from m_samples, so that member must stay declared before m_grid. The samples
// are a snapshot: later changes in the set do not reach this generator.
MapGenerator::MapGenerator(const MapConfigSet &set)
    : m_samples(set.collectSamples()), m_grid(set.makeGrid(m_samples)), m_gradient(set.data().gradient)
{
    // If validate fails, it has already written its own reason into m_gridMessage. If it passes
    // and there is still no grid, as when the list of samples is empty, the general message is
    // used. interpolate and writeRaster return this text.
    if (!m_grid && set.validate(&m_gridMessage))
        m_gridMessage = tr("Precisa pelo menos 3 vertices validos para poder mapear.");
    m_scale = std::make_unique<SgColorScale>();
    if (m_gradient)
        m_scale->setGradient(m_gradient.get(), false);
}

MapGenerator::~MapGenerator() = default;

// Cancelling is sticky: once the callback has returned false, this keeps returning false until
// generate resets the flag. Without a callback the run goes on.
bool MapGenerator::report(int percent)
{
    if (m_progress && !m_progress(percent))
        m_cancelled = true;
    return !m_cancelled;
}

bool MapGenerator::isSamePosition(double a, double b)
{
    const double d = std::fabs(a - b);
    // The relative test suits large map coordinates: around 7500000 the limit is 0.075, so points
    // 0.05 apart count as the same and points 0.1 apart do not. The absolute test covers values
    // near zero, where the relative limit shrinks to nothing.
    return d < 1e-12 || d <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

// Nodes lie on the box edges, so n columns leave n - 1 gaps, and the spacing is larger than the
// cell size dx. With 5 columns and dx 20 the width is 100 and the nodes are 25 apart. One column
// has no gap, hence the infinity, which callers must handle.
double MapGenerator::nodeSpacingX() const
{
    if (!m_grid || m_grid->columns() < 2)
        return std::numeric_limits<double>::infinity();
    return m_grid->dx() * m_grid->columns() / (m_grid->columns() - 1);
}

double MapGenerator::nodeSpacingY() const
{
    if (!m_grid || m_grid->rows() < 2)
        return std::numeric_limits<double>::infinity();
    return m_grid->dy() * m_grid->rows() / (m_grid->rows() - 1);
}

QString MapGenerator::checkSamples() const
{
    // A sample without a place or a number would be gridded at the box's edge or spoil the
    // solve: refused, naming its well.
    for (qsizetype i = 0; i < m_samples.size(); ++i) {
        const MapSamplePoint &s = m_samples[i];
        // Unnamed samples are numbered from 1 for the user, so index 2 is shown as "amostra 3".
        const QString name = s.name.isEmpty() ? tr("amostra %1").arg(i + 1) : s.name;
        if (!std::isfinite(s.x) || !std::isfinite(s.y))
            return tr("O poço '%1' não tem coordenadas válidas na projeção do mapa; não se pode mapear.").arg(name);
        if (!std::isfinite(s.value) || s.value == kMapMissingValue)
            return tr("O poço '%1' não tem valor válido (%2) para o mapa; não se pode mapear.")
                .arg(name, QString::number(s.value));
    }
    // Comes after the loop above, so a bad sample is reported by name even when there are too few
    // of them.
    if (m_samples.size() < 3)
        return tr("Precisa pelo menos 3 vertices validos para poder mapear.");
    for (qsizetype i = 0; i < m_samples.size(); ++i) {
        // Compares each pair once, so the work grows with the square of the count: 100 samples
        // take 4950 comparisons. Both coordinates must match, since wells may well share one of
        // them.
        for (qsizetype j = i + 1; j < m_samples.size(); ++j) {
            if (isSamePosition(m_samples[i].x, m_samples[j].x) && isSamePosition(m_samples[i].y, m_samples[j].y))
                return tr("Foram encontrados 2 vertices com as mesmas coordenadas, não se pode mapear.");
        }
    }
    return QString();
}

QString MapGenerator::interpolate(const MapConfigData &data)
{
    if (!m_grid)
        return m_gridMessage;
    const int nx = m_grid->columns();
    const int ny = m_grid->rows();
    auto *graph = new DsiGraph2dIrregularGrid(nx, ny, 1);
    const double sx = nodeSpacingX();
    const double sy = nodeSpacingY();
    std::vector<double> positions;
    std::vector<double> values;
    positions.reserve(size_t(m_samples.size()) * 2);
    values.reserve(size_t(m_samples.size()));
    for (const MapSamplePoint &s : m_samples) {
        const double du = s.x - m_grid->xmin();
        const double dv = s.y - m_grid->ymin();
        // Positions are given in node units, x and y interleaved. With xmin 0 and nodes 25 apart,
        // a sample at x = 50 gets 2.0. A sample on the edge, or just below it through rounding,
        // goes to 0, as does any sample along an axis with a single node.
        positions.push_back(du > 0.0 && std::isfinite(sx) ? du / sx : 0.0);
        positions.push_back(dv > 0.0 && std::isfinite(sy) ? dv / sy : 0.0);
        values.push_back(s.value);
    }
    const double *columns[] = {values.data()};
    graph->addSamples(int(m_samples.size()), positions.data(), columns);
    // The setting is the exponent alone: 5 means a tolerance of 0.00001.
    const double tolerance = std::pow(10.0, -double(data.toleranceExponent));
    // Every start mode seeds the coarsest of a coarse-to-fine solve, refined level by level:
    // sweeps alone from a poor start (a mean, zeros) meet their stopping test far from the
    // solution on a fine grid. So every start and both solvers reach the same map.
    dsiMultiLevelStart(graph, int(m_samples.size()), positions.data(), columns, tolerance, data.initMode);
    DsiHarmonic dsi(graph, new DsiHarmonic::Roughness(graph));
    dsi.setSolver(data.solver);
    // The chosen start mode was already used by the multi-level start above. The final solve must
    // carry on from those values, so it gets no initialisation of its own.
    dsi.setInitMode(DsiHarmonic::NoInit);
    const int maxIterations = data.maxIterations;
    if (m_progress) {
        dsi.setSweepObserver([this, maxIterations](int sweep) {
            // Scaled to stop at 90, leaving the rest to writeRaster: sweep 50 of 200 reports 22.
            // The returned value tells the solver whether to go on.
            return report(maxIterations > 0 ? int(90.0 * sweep / maxIterations) : 0);
        });
    }
    int sweeps = 0;
    const bool ok = dsi.solve(tolerance, maxIterations, &sweeps);
    // Tested before ok, so that a run stopped by the user is reported as cancelled and not as a
    // solver error.
    if (m_cancelled)
        return tr("Geração do mapa cancelada pelo usuário.");
    if (!ok) {
        // A failure after the full number of sweeps means the tolerance was not reached in time; a
        // failure with another count is a solver error.
        if (sweeps == maxIterations)
            return tr("DSI: máximo de iterações alcançado!");
        return tr("DSI: erro calculando solução!");
    }
    // Copied only after a successful solve, so a failed or cancelled one leaves the grid's earlier
    // values in place.
    m_grid->setValues(graph->values(0));
    return QString();
}

namespace {
// Lets unique_ptr close datasets with GDALClose, so that each early return below releases them.
struct MapGenDatasetClose
{
    void operator()(GDALDataset *dataset) const { GDALClose(dataset); }
};
using MapGenDataset = std::unique_ptr<GDALDataset, MapGenDatasetClose>;
// GDAL's own messages are not shown; the generator returns its own.
struct MapGenQuietErrors
{
    MapGenQuietErrors() { CPLPushErrorHandler(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler)); }
    ~MapGenQuietErrors() { CPLPopErrorHandler(); }
    // GDAL keeps its handlers on a stack, so each push needs exactly one pop. A copied guard would
    // pop twice.
    MapGenQuietErrors(const MapGenQuietErrors &) = delete;
    MapGenQuietErrors &operator=(const MapGenQuietErrors &) = delete;
};
} // namespace

QString MapGenerator::writeRaster(const QString &fileName, int format, const QString &projectionWkt)
{
    if (!m_grid)
        return m_gridMessage;
    // An unknown format becomes row 0, which is not writable, so it ends in the unsupported-format
    // message below.
    if (format < 0 || format >= mapExportFormatCount())
        format = 0;
    const MapExportFormat &row = mapExportFormats[format];
    const int nx = m_grid->columns();
    const int ny = m_grid->rows();
    const QString failure =
        tr("Falha ao criar arquivo %1.\nVerifique a permissão de escrita neste diretório e se o nome do arquivo é válido.")
            .arg(fileName);
    if (!mapExportFormatWritable(format)) {
        // Tell the truth: the folder is fine, this GDAL cannot write the format.
        return tr("Falha ao criar arquivo %1.\nO formato \"%2\" não pode ser gravado nesta instalação.")
            .arg(fileName, mapExportFormatDescription(format));
    }
    // GDAL treats such names as virtual file systems and not as plain disk paths, so they are
    // refused before a driver sees them.
    if (fileName.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive))
        return failure;

    mapGenRegisterDrivers();
    // Declared before the datasets and so destroyed after them: messages raised while they close
    // are silenced too.
    MapGenQuietErrors quiet;
    GDALDriver *mem = GetGDALDriverManager()->GetDriverByName("MEM");
    const QFileInfo info(fileName);
    const QByteArray memName = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + info.baseName() +
                                                 QLatin1String("_temp"));
    // The raster is first built whole in memory, because the output drivers are used through
    // CreateCopy, which needs a complete source dataset.
    MapGenDataset dataset(mem ? mem->Create(memName.constData(), nx, ny, row.bands, GDALDataType(row.dataType), nullptr)
                              : nullptr);
    if (!dataset)
        return tr("erro ao criar o data set GDAL na memoria (piloto \"MEM\").");
    dataset->SetProjection(projectionWkt.toUtf8().constData());
    // Pixel centres on the interpolation nodes, which span the box from edge to edge.
    const double sx = nx > 1 ? nodeSpacingX() : m_grid->dx() * nx;
    const double sy = ny > 1 ? nodeSpacingY() : m_grid->dy() * ny;
    // GDAL wants the outer corner of the first pixel, half a spacing outside the node. With xmin
    // 0, 5 columns and nodes 25 apart the origin is -12.5, so the pixel centres fall on 0, 25, 50,
    // 75 and 100. The negative last term makes lines run from north to south.
    double transform[6] = {m_grid->xmin() - sx / 2.0, sx, 0.0, m_grid->ymin() + m_grid->dy() * ny + sy / 2.0, 0.0, -sy};
    // A single row was interpolated at ymin, so its pixel is centred there; the general formula
    // would place it one spacing too high.
    if (ny == 1)
        transform[3] = m_grid->ymin() + sy / 2.0;
    if (row.firstRowOnTop) {
        // Row 0 (smallest y) on the first line: the lines run south to north, so that every
        // value keeps its own position.
        transform[3] = m_grid->ymin() - sy / 2.0;
        transform[5] = sy;
    }
    dataset->SetGeoTransform(transform);

    std::vector<double> line(size_t(nx) > 0 ? size_t(nx) : 1);
    std::vector<GByte> red(line.size()), green(line.size()), blue(line.size());
    // Colours are spread over the range of this grid, so the same colour can mean different values
    // in two maps. The limits must be set before the first call to color.
    if (row.bands == 3) {
        double min, max;
        m_grid->minMax(&min, &max);
        m_scale->setLimits(min, max, false);
    }
    for (int r = 0; r < ny; ++r) {
        // With 200 rows, row 50 reports 92. Cancelling here is harmless to the disk, as the output
        // file has not been created yet.
        if (m_progress && !report(90 + int(10.0 * r / ny)))
            return tr("Geração do mapa cancelada pelo usuário.");
        const int target = row.firstRowOnTop ? r : ny - 1 - r;
        CPLErr err = CE_None;
        if (row.bands == 1) {
            for (int c = 0; c < nx; ++c)
                line[size_t(c)] = m_grid->value(r, c);
            err = dataset->GetRasterBand(1)->RasterIO(GF_Write, 0, target, nx, 1, line.data(), nx, 1, GDT_Float64, 0, 0);
        } else if (row.bands == 3) {
            for (int c = 0; c < nx; ++c) {
                const SgColor color = m_scale->color(m_grid->value(r, c));
                red[size_t(c)] = color.r();
                green[size_t(c)] = color.g();
                blue[size_t(c)] = color.b();
            }
            GByte *parts[] = {red.data(), green.data(), blue.data()};
            // The loop ends at the first band that fails, so a later success cannot hide the
            // error.
            for (int b = 0; b < 3 && err == CE_None; ++b)
                err = dataset->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, target, nx, 1, parts[b], nx, 1, GDT_Byte, 0, 0);
        }
        if (err != CE_None)
            return failure;
    }

    GDALDriver *driver = GetGDALDriverManager()->GetDriverByName(row.driver);
    const QByteArray path = QFile::encodeName(fileName);
    // TRUE asks for a strict copy, so the driver should fail rather than write an altered map. The
    // file is closed when copy goes out of scope, before generate reports 100.
    MapGenDataset copy(driver ? driver->CreateCopy(path.constData(), dataset.get(), TRUE, nullptr, nullptr, nullptr)
                              : nullptr);
    if (!copy) {
        // A half-written file would later pass for a map.
        if (QFile::exists(fileName) && driver)
            driver->Delete(path.constData());
        QFile::remove(fileName);
        return failure;
    }
    return QString();
}

// The flag is reset here, so a generator can be used again after a cancelled run. The samples and
// grid still come from the constructor; data supplies just the solver settings and the output
// format. A failed check or solve returns before the output file is touched.
QString MapGenerator::generate(const QString &fileName, const MapConfigData &data, const QString &projectionWkt)
{
    m_cancelled = false;
    QString message = checkSamples();
    if (message.isEmpty())
        message = interpolate(data);
    if (message.isEmpty())
        message = writeRaster(fileName, data.outputFormat, projectionWkt);
    if (message.isEmpty() && m_progress)
        report(100);
    return message;
}
