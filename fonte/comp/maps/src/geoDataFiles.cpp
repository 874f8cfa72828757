/*
 * Opens raster and shape files through GDAL, read-only and with a fixed list of drivers for each
 * kind, and turns their bands into colours, numbers and text. An open checks that the lazily
 * loaded library is there, registers the drivers, and calls GDAL under a guard that collects its
 * messages; the guards of one thread form a chain, so a message can reach the outer ones too. The
 * band classes are filled by their read() first, and their other methods work from the type,
 * scale, offset and no-data value kept there. Cells of 64-bit integers take a path of their own,
 * as raw 64-bit patterns, because a double holds integers exactly only up to 2^53.
 */
#include "geoDataFiles.h"
#include "geoData.h"
#include "lazyLibrary.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The innermost guard of this thread (GDAL's error handlers are per thread too).
thread_local GeoDataErrorCatcher *innermostCatcher = nullptr;

// Messages kept per guard: a damaged file may repeat one for every block.
constexpr int kMaximumMessages = 20;
constexpr int kToldMessages = 5;

// The drivers' registration loads GDAL's plug-ins: the check of GDAL's first load runs it too.
const bool geoDataCheckCallsSet = [] {
    LazyLibrary::setCheckCalls(ZORNA_ZORNAGDAL_LIBRARY, {"GDALAllRegister"});
    return true;
}();

} // namespace

// Pushes itself on two stacks at once, GDAL's handlers and the thread's chain of guards. Guards
// must therefore end on the thread that made them, in the reverse order of their making, or the
// destructor would pop another guard's handler.
GeoDataErrorCatcher::GeoDataErrorCatcher(bool own) : m_own(own), m_outer(innermostCatcher)
{
    innermostCatcher = this;
    CPLPushErrorHandlerEx(&GeoDataErrorCatcher::handle, this);
}

GeoDataErrorCatcher::~GeoDataErrorCatcher()
{
    CPLPopErrorHandler();
    innermostCatcher = m_outer;
}

// Tells the first messages only: with seven kept, five lines and a line with the ellipsis; with
// exactly five, no ellipsis.
QString GeoDataErrorCatcher::messageText() const
{
    QStringList told = m_messages.mid(0, kToldMessages);
    if (m_messages.size() > kToldMessages)
        told << QStringLiteral("…");
    return told.join(QLatin1Char('\n'));
}

void CPL_STDCALL GeoDataErrorCatcher::handle(CPLErr level, CPLErrorNum, const char *message)
{
    // The user data is the guard pushed together with the handler now active, so it is the
    // innermost one. Debug messages rank below CE_Warning and are dropped here.
    auto *self = static_cast<GeoDataErrorCatcher *>(CPLGetErrorHandlerUserData());
    if (!self || !message || level < CE_Warning)
        return;
    const QString text = QString::fromUtf8(message);
    // Only the innermost guard gets the reason, and a later failure replaces an earlier one;
    // warnings never become a reason.
    if (level >= CE_Failure)
        self->m_reason = text;
    // Walks outwards and stops after the first guard that is m_own. That guard still records the
    // message itself, but those around it neither see the message nor count as failed.
    for (GeoDataErrorCatcher *catcher = self; catcher; catcher = catcher->m_own ? nullptr : catcher->m_outer) {
        // Set apart from the list of messages, so a failure counts even when its text is a repeat
        // or the list is already full.
        catcher->m_failed = catcher->m_failed || level >= CE_Failure;
        if (catcher->m_messages.size() < kMaximumMessages && !catcher->m_messages.contains(text))
            catcher->m_messages << text;
    }
}

// May be called before each use of GDAL: the static makes the request to atLoad happen once,
// however many files are opened.
void geoDataRegisterDrivers()
{
    CALL_STACK_SCOPE("geoDataRegisterDrivers");
    // When GDAL is loaded (by its first call, or now if it is already), before any of its work:
    // a project without GIS data never loads it.
    static const bool registered = [] {
        LazyLibrary::atLoad(ZORNA_ZORNAGDAL_LIBRARY, [] {
            GDALAllRegister();
            // A project's files never make the program reach the network.
            CPLSetConfigOption("GDAL_HTTP_TIMEOUT", "1");
            CPLSetConfigOption("CPL_VSIL_CURL_ALLOWED_EXTENSIONS", "none");
            CPLSetConfigOption("GDAL_DISABLE_READDIR_ON_OPEN", "EMPTY_DIR");
            // How GDAL reads ESRI projection files.
            CPLSetConfigOption("GDAL_FIX_ESRI_WKT", "GEOGCS");
        });
        return true;
    }();
    Q_UNUSED(registered);
}

// The message may be null, and is written only when the library is not available.
bool gisAvailable(QString *message)
{
    std::string reason;
    if (LazyLibrary::available(ZORNA_ZORNAGDAL_LIBRARY, &reason))
        return true;
    if (message)
        *message = gisUnavailableMessage(reason);
    return false;
}

QString gisUnavailableMessage(const std::string &reason)
{
    return QCoreApplication::translate("GeoData", "As funções de GIS não estão disponíveis: %1")
        .arg(QString::fromStdString(reason));
}

// The file's own name always comes first, even when the folder holds no such file; the companions
// follow. The names are without their folder, as GDAL expects its sibling files.
QStringList geoDataRasterCompanions(const QString &path)
{
    CALL_STACK_SCOPE("geoDataRasterCompanions");
    // World files, the projection, GDAL's side file of statistics and metadata, external
    // overviews and masks: "x.tfw" and "x.wld" beside "x.tif", "x.tif.aux.xml", "x.tif.ovr".
    static const char *const endings[] = {".tfw", ".tifw", ".tiffw", ".wld", ".prj", ".aux.xml", ".aux", ".ovr",
                                          ".msk", ".rrd"};
    const QFileInfo file(path);
    const QString name = file.fileName(), base = file.completeBaseName();
    QStringList names{name};
    // The folder unsorted (a map folder may hold thousands of files, listed at each open): only
    // the companions found are sorted, in the order a sorted listing gave them.
    QDirIterator entries(file.absolutePath(), QDir::Files | QDir::Hidden);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        if (entry == name || !entry.startsWith(base, Qt::CaseInsensitive))
            continue;
        for (const char *ending : endings) {
            const QString suffix = QLatin1String(ending);
            // The length must fit exactly, so a file that merely begins alike is left out. For
            // "x.tif", "x.tfw" has 1 + 4 characters and "x.tif.aux.xml" has 5 + 8, and both are
            // taken; "x2.tfw" has 6, which is neither 1 + 4 nor 5 + 4. The last test then compares
            // against the whole name or the base, whichever the length spoke for.
            if (entry.endsWith(suffix, Qt::CaseInsensitive)
                && (entry.size() == base.size() + suffix.size() || entry.size() == name.size() + suffix.size())
                && entry.startsWith(entry.size() == name.size() + suffix.size() ? name : base, Qt::CaseInsensitive)) {
                names << entry;
                break;
            }
        }
    }
    // Starts after the first name, so the raster itself keeps its place at the head.
    std::stable_sort(names.begin() + 1, names.end(),
                     [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    return names;
}

// Returns an empty dataset on failure. The reason must not be null: it is cleared first, and stays
// empty for a refused path (an empty one or one of GDAL's virtual "/vsi" files). The list of
// drivers ends with a null pointer.
GeoDataDataset geoDataOpen(const QString &path, unsigned int kind, const char *const *drivers, QString *reason,
                           const QStringList *siblings)
{
    CALL_STACK_SCOPE("geoDataOpen");
    reason->clear();
    if (path.isEmpty() || path.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive))
        return GeoDataDataset();
    // Refused like a file GDAL cannot read when GDAL itself cannot be loaded.
    if (!gisAvailable(reason))
        return GeoDataDataset();
    // Must come before the open: without registered drivers GDAL recognises no file.
    geoDataRegisterDrivers();
    const QByteArray bytes = QFile::encodeName(path);
    // The folder is never listed by GDAL (EMPTY_DIR): it sees the siblings it is given.
    CPLStringList siblingList;
    if (siblings) {
        for (const QString &name : *siblings)
            siblingList.AddString(QFile::encodeName(name).constData());
    }
    GeoDataErrorCatcher catcher;
    // GDAL_OF_VERBOSE_ERROR makes GDAL report a file that no driver recognises; without it such a
    // file would be refused with no message for the catcher to give as the reason.
    GeoDataDataset dataset(static_cast<GDALDataset *>(GDALOpenEx(
        bytes.constData(), kind | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR, drivers, nullptr,
        siblings ? siblingList.List() : nullptr)));
    if (!dataset)
        *reason = catcher.reason();
    return dataset;
}

GeoDataDataset geoDataOpenRaster(const QString &path, QString *reason)
{
    static const char *const drivers[] = {"GTiff", "GXF", "XYZ", "AIG", "E00GRID", "ZMap", "AAIGrid", nullptr};
    // Handed on before the folder is listed: geoDataOpen refuses these paths, and a virtual path
    // has no folder to look through.
    if (path.isEmpty() || path.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive))
        return geoDataOpen(path, GDAL_OF_RASTER, drivers, reason);
    const QStringList siblings = geoDataRasterCompanions(path);
    return geoDataOpen(path, GDAL_OF_RASTER, drivers, reason, &siblings);
}

GeoDataDataset geoDataOpenShape(const QString &path, QString *reason)
{
    static const char *const drivers[] = {"ESRI Shapefile", nullptr};
    return geoDataOpen(path, GDAL_OF_VECTOR, drivers, reason);
}

// Tries three cases in turn: a palette in band 1, bands marked red, green and blue, and exactly
// three bands without such marks. Band numbers count from 1 as in GDAL, and 0 means none. On false
// the bands are all back at their defaults.
bool geoDataColourBands(GDALDataset *dataset, GeoDataColourBands *bands)
{
    *bands = GeoDataColourBands();
    if (!dataset)
        return false;
    const int count = dataset->GetRasterCount();
    for (int b = 1; b <= count; ++b) {
        if (dataset->GetRasterBand(b)->GetColorInterpretation() == GCI_AlphaBand) {
            bands->alpha = b;
            break;
        }
    }
    // A palette that geoDataPalette cannot turn into RGB comes back empty, and the bands are then
    // tried as separate colours. On success the alpha band found above is kept.
    if (count >= 1 && dataset->GetRasterBand(1)->GetColorInterpretation() == GCI_PaletteIndex
        && !geoDataPalette(dataset->GetRasterBand(1)).empty()) {
        bands->red = bands->green = bands->blue = bands->palette = 1;
        return true;
    }
    bands->alpha = 0;
    for (int b = 1; b <= count; ++b) {
        int *slot = nullptr;
        switch (dataset->GetRasterBand(b)->GetColorInterpretation()) {
        case GCI_RedBand:
            slot = &bands->red;
            break;
        case GCI_GreenBand:
            slot = &bands->green;
            break;
        case GCI_BlueBand:
            slot = &bands->blue;
            break;
        case GCI_AlphaBand:
            slot = &bands->alpha;
            break;
        default:
            break;
        }
        // The first band of each meaning wins: with red, green, blue, red the second red is
        // ignored.
        if (slot && *slot == 0)
            *slot = b;
    }
    if (bands->red && bands->green && bands->blue)
        return true;
    // Three bands of other meanings, for instance grey and two undefined, are taken as red, green
    // and blue in their order. One alpha or palette band among them is enough to rule this out.
    if (count == 3) {
        for (int b = 1; b <= 3; ++b) {
            const GDALColorInterp meaning = dataset->GetRasterBand(b)->GetColorInterpretation();
            if (meaning == GCI_AlphaBand || meaning == GCI_PaletteIndex)
                break;
            if (b == 3) {
                *bands = GeoDataColourBands{1, 2, 3, 0};
                return true;
            }
        }
    }
    *bands = GeoDataColourBands();
    return false;
}

// Returns no entries for a null band, a band without a table, or a table in CMYK or HLS. Otherwise
// the index in the result is the cell's value, so entries are never skipped.
std::vector<GDALColorEntry> geoDataPalette(GDALRasterBand *band)
{
    std::vector<GDALColorEntry> entries;
    const GDALColorTable *table = band ? band->GetColorTable() : nullptr;
    if (!table)
        return entries;
    const GDALPaletteInterp kind = table->GetPaletteInterpretation();
    if (kind != GPI_RGB && kind != GPI_Gray)
        return entries;
    // Bounds the memory a file's table can ask for; cell values from 65536 on have no entry in the
    // result.
    const int count = std::min(table->GetColorEntryCount(), 65536);
    entries.resize(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        const GDALColorEntry *entry = table->GetColorEntry(i);
        GDALColorEntry &rgba = entries[size_t(i)];
        // A missing entry becomes fully transparent black, which keeps the later ones at their own
        // index.
        if (!entry) {
            rgba = GDALColorEntry{0, 0, 0, 0};
            continue;
        }
        // The parts of a GDAL entry are shorts and may lie outside a byte: 300 becomes 255 and -5
        // becomes 0.
        auto part = [](short v) { return short(std::clamp(int(v), 0, 255)); };
        // A grey table keeps its level in the first part and its alpha in the fourth.
        rgba.c1 = part(entry->c1);
        rgba.c2 = part(kind == GPI_Gray ? entry->c1 : entry->c2);
        rgba.c3 = part(kind == GPI_Gray ? entry->c1 : entry->c3);
        rgba.c4 = part(entry->c4);
    }
    return entries;
}

// The band must not be null. A 64-bit value may be rounded by the conversion to double, so code
// that needs an exact match reads the integer itself, as GeoDataGridCells does.
double geoDataNoDataValue(GDALRasterBand *band, int *has)
{
    // GDAL complains of a 64-bit band's no-data value read as a double (a failure to the
    // catchers); the integer getters say nothing.
    if (band->GetRasterDataType() == GDT_Int64)
        return double(band->GetNoDataValueAsInt64(has));
    if (band->GetRasterDataType() == GDT_UInt64)
        return double(band->GetNoDataValueAsUInt64(has));
    return band->GetNoDataValue(has);
}

bool geoDataComputeRange(GDALRasterBand *band, double range[2])
{
    // Not even the catchers around hear it: a band of no-data only has no range, and GDAL's
    // complaint about that is no damage of the file.
    CPLPushErrorHandler(LAZY_FUNCTION(ZORNA_ZORNAGDAL_LIBRARY, CPLQuietErrorHandler));
    // TRUE lets GDAL answer from overviews or a sample of the blocks. The range can thus be
    // narrower than the cells' real one, and whoever uses it must expect values outside.
    const bool computed = band && GDALComputeRasterMinMax(band, TRUE, range) == CE_None;
    CPLPopErrorHandler();
    return computed;
}

// Plain unsigned bytes, and a null band, stay unscaled with 0 to 255. Other types take the range
// the file states, else a computed one, else 0 to 255 again.
void GeoDataBandStretch::read(GDALRasterBand *band)
{
    GeoDataBandValues values;
    values.read(band);
    // Signed bytes are stretched from their signed range.
    signedByte = values.signedByte;
    scaled = band && (band->GetRasterDataType() != GDT_Byte || signedByte);
    minimum = 0;
    maximum = 255;
    if (!scaled)
        return;
    int hasMin = 0, hasMax = 0;
    double range[2] = {band->GetMinimum(&hasMin), band->GetMaximum(&hasMax)};
    // A stated range is a file's numbers: used only when it is one.
    auto usable = [&range] { return std::isfinite(range[0]) && std::isfinite(range[1]) && range[0] <= range[1]; };
    // The second usable() judges the computed numbers, not the stated ones: it holds range by
    // reference, and geoDataComputeRange has overwritten it by then.
    if ((!hasMin || !hasMax || !usable()) && (!geoDataComputeRange(band, range) || !usable())) {
        range[0] = 0;
        range[1] = 255;
    }
    minimum = range[0];
    maximum = range[1];
}

// Maps minimum to 0 and maximum to 255. With a range of 100 to 300, the value 200 gives 127.5 and
// rounds to 128. Values outside the range end at 0 or 255, and NaN or infinity gives 0.
unsigned char GeoDataBandStretch::byte(double value) const
{
    if (!std::isfinite(value))
        return 0;
    // A signed byte read as unsigned comes as 128 to 255: 200 is really -56. Values already read
    // with their sign are below 128 and pass unchanged.
    if (signedByte && value >= 128)
        value -= 256;
    // A flat range is not stretched, since it would divide by zero; the value is then only
    // clamped.
    if (scaled && maximum > minimum)
        value = (value - minimum) * 255.0 / (maximum - minimum);
    return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 255.0)));
}

void GeoDataBandValues::read(GDALRasterBand *band)
{
    *this = GeoDataBandValues();
    if (!band)
        return;
    type = band->GetRasterDataType();
    const char *pixels = band->GetMetadataItem("PIXELTYPE", "IMAGE_STRUCTURE");
    signedByte = type == GDT_Byte && pixels && EQUAL(pixels, "SIGNEDBYTE");
    // Numbers from the file: a scale that is no finite, non-zero number is none.
    int has = 0;
    const double s = band->GetScale(&has);
    scale = has && std::isfinite(s) && s != 0 ? s : 1;
    const double o = band->GetOffset(&has);
    offset = has && std::isfinite(o) ? o : 0;
    noData = geoDataNoDataValue(band, &has);
    hasNoData = has != 0;
}

bool GeoDataBandValues::empty(double read) const
{
    // NaN never equals anything, itself included, so a no-data value of NaN can only be recognised
    // here and not by the comparisons below.
    if (std::isnan(read))
        return true;
    return hasNoData && (read == noData || stored(read) == noData);
}

// A negative scale swaps the ends: 10 and 20 with a scale of -1 become -10 and -20, so low must be
// -20. Both results are written even when the answer is false.
bool GeoDataBandValues::range(double lo, double hi, double *low, double *high) const
{
    const double a = value(lo), b = value(hi);
    *low = std::min(a, b);
    *high = std::max(a, b);
    return std::isfinite(*low) && std::isfinite(*high);
}

namespace {

// The decimals that write x exactly (up to 15).
int decimalsOf(double x)
{
    // 0.25 gives 2: neither 0.25 nor 2.5 is whole, but 25 is. The tolerance absorbs the binary
    // error of numbers like 0.1. It grows with k and reaches half a unit at 5e8, where any number
    // passes, so 1/3 stops by ten decimals.
    for (int d = 0; d < 15; ++d) {
        const double k = x * std::pow(10.0, d);
        if (std::abs(k - std::round(k)) <= 1e-9 * std::max(1.0, std::abs(k)))
            return d;
    }
    return 15;
}

} // namespace

// Writes as many digits as the band's type and scale justify: integers without decimals, scaled
// integers with those of scale and offset, floats with the fewest digits that read back as the
// same number.
QString GeoDataBandValues::text(double v) const
{
    if (v == 0)
        v = 0; // no "-0"
    if (!std::isfinite(v))
        return QString::number(v);
    // GDAL counts complex integers as integers too, hence the second test.
    const bool whole = GDALDataTypeIsInteger(type) && !GDALDataTypeIsComplex(type);
    if (whole && !scaled())
        return QString::number(v, 'f', 0);
    if (whole) {
        // Steps of the scale from the offset: the decimals of both, no trailing zeros.
        QString text = QString::number(v, 'f', std::max(decimalsOf(scale), decimalsOf(offset)));
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        // A tiny negative value rounds to "-0.0", which the trimming has turned into "-0".
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    if (type == GDT_Float32) {
        char digits[64];
        // Narrowed back to float first: a cell of 0.1 arrives as the double 0.10000000149011612,
        // and only as a float is its shortest form "0.1".
        const auto written = std::to_chars(digits, digits + sizeof(digits), float(v));
        return QString::fromLatin1(digits, written.ptr - digits);
    }
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// For 64-bit bands only: any type but Int64 is read as UInt64. Without a scale the text comes from
// the integer itself, so 9007199254740993 keeps its last digit, which a double would turn into 2.
// Nothing is written when the read fails.
bool GeoDataBandValues::wideCell(GDALRasterBand *band, int column, int line, QString *text, bool *noData) const
{
    int has = 0;
    if (type == GDT_Int64) {
        int64_t n = 0;
        if (band->RasterIO(GF_Read, column, line, 1, 1, &n, 1, 1, GDT_Int64, 0, 0) != CE_None)
            return false;
        const int64_t empty = band->GetNoDataValueAsInt64(&has);
        *noData = has && n == empty;
        *text = scaled() ? this->text(value(double(n))) : QString::number(qlonglong(n));
        return true;
    }
    uint64_t n = 0;
    if (band->RasterIO(GF_Read, column, line, 1, 1, &n, 1, 1, GDT_UInt64, 0, 0) != CE_None)
        return false;
    const uint64_t empty = band->GetNoDataValueAsUInt64(&has);
    *noData = has && n == empty;
    *text = scaled() ? this->text(value(double(n))) : QString::number(qulonglong(n));
    return true;
}

// Must run before readWindow, since it decides which of the two buffers is used and how the bits
// are read.
void GeoDataGridCells::read(GDALRasterBand *band)
{
    m_values.read(band);
    m_wide = band && (m_values.type == GDT_Int64 || m_values.type == GDT_UInt64);
    m_signed = m_values.type == GDT_Int64;
    int has = 0;
    // The no-data value is kept as the same bit pattern as the cells, so a signed -1 is stored as
    // 2^64 - 1 and compares equal to a cell of -1.
    m_noData = !m_wide   ? 0
               : m_signed ? uint64_t(band->GetNoDataValueAsInt64(&has))
                          : band->GetNoDataValueAsUInt64(&has);
    m_hasNoData = m_wide && has;
}

// Reads the W by H cells at x, y into w by h cells, row by row. Neither w nor h may be negative,
// as both are cast to size_t. After a failed read the buffer may hold old or partly read cells.
bool GeoDataGridCells::readWindow(GDALRasterBand *band, int x, int y, int W, int H, int w, int h)
{
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    // Nearest neighbour keeps real cell values when the window is shrunk; an average would mix
    // no-data into its neighbours and invent values.
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    const size_t n = size_t(w) * size_t(h);
    if (!m_wide) {
        m_cells.resize(n);
        m_cellData = m_cells.data();
        return band->RasterIO(GF_Read, x, y, W, H, m_cellData, w, h, GDT_Float64, 0, 0, &extra) == CE_None;
    }
    // Same width either way: an int64 read lands in these bits as its two's complement.
    m_wideCells.resize(n);
    return band->RasterIO(GF_Read, x, y, W, H, m_wideCells.data(), w, h, m_signed ? GDT_Int64 : GDT_UInt64, 0, 0,
                          &extra)
           == CE_None;
}

// Needs a successful readWindow and an index below w * h; neither is checked. Wide cells are
// compared as integers, because as doubles 2^53 + 1 would match a no-data value of 2^53.
bool GeoDataGridCells::empty(size_t i) const
{
    return m_wide ? m_hasNoData && m_wideCells[i] == m_noData : m_values.empty(m_cellData[i]);
}

double GeoDataGridCells::value(size_t i) const
{
    return m_wide ? valueOf(m_wideCells[i]) : m_values.value(m_cellData[i]);
}

bool GeoDataGridCells::below(uint64_t a, uint64_t b) const
{
    // The pattern of -1 is the largest unsigned number, so signed cells must be cast back before
    // they are compared.
    return m_signed ? int64_t(a) < int64_t(b) : a < b;
}

double GeoDataGridCells::valueOf(uint64_t a) const
{
    return (m_signed ? double(int64_t(a)) : double(a)) * m_values.scale + m_values.offset;
}

double GeoDataGridCells::fromOrigin(uint64_t a, uint64_t origin) const
{
    // The difference of two 64-bit integers taken modulo 2^64 is exact once its sign is known.
    const bool up = !below(a, origin);
    // From an origin of -2 to 1, the patterns subtract to 3 in spite of the wrap. From 2^53 to
    // 2^53 + 1 the distance is 1, where subtracting two doubles would give 0. The offset is left
    // out, as it cancels between two values.
    const double distance = up ? double(a - origin) : -double(origin - a);
    return distance * m_values.scale;
}

// 2^53 itself still counts as exact; 2^53 + 1 is the first integer a double cannot hold.
bool GeoDataGridCells::beyondDoubles(uint64_t a) const
{
    constexpr int64_t exact = int64_t(1) << 53;
    return m_signed ? int64_t(a) > exact || int64_t(a) < -exact : a > uint64_t(exact);
}

// Writes the value of a plus a distance without passing a through a double. For 9007199254740993
// and 0.5, d is 1, the total is 90071992547409935 tenths, and the text is "9007199254740993.5".
QString GeoDataGridCells::textFrom(uint64_t a, double distance) const
{
    if (!m_wide || m_values.scaled() || !std::isfinite(distance) || std::abs(distance) >= 0x1p62)
        return m_values.text(valueOf(a) + distance);
    // In units of 10^-d, with 128 bits: every sum of a 64-bit integer and such a distance.
    int d = std::min(decimalsOf(distance), 6);
    // Keeps the scaled distance below 2^62, so llround cannot overflow. The other term stays below
    // 2^84, as 10^6 is less than 2^20, and the sum fits 128 bits with room to spare.
    while (d > 0 && std::abs(distance) * std::pow(10.0, d) >= 0x1p62)
        --d;
    __int128 unit = 1;
    for (int i = 0; i < d; ++i)
        unit *= 10;
    const __int128 base = m_signed ? __int128(int64_t(a)) : __int128(a);
    const __int128 total = base * unit + __int128(std::llround(distance * double(unit)));
    unsigned __int128 magnitude = total < 0 ? -(unsigned __int128)(total) : (unsigned __int128)(total);
    QString digits;
    // Runs at least d + 1 times, so there is always a digit before the point: a total of 5 with d
    // = 1 gives "0.5", and 0 with d = 0 gives "0".
    for (int i = 0; i <= d || magnitude > 0; ++i) {
        if (i == d && d > 0)
            digits.prepend(QLatin1Char('.'));
        digits.prepend(QLatin1Char(char('0' + int(magnitude % 10))));
        magnitude /= 10;
    }
    // Trailing zeros go only after a decimal point; without this test 100 would become "1".
    if (d > 0) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    return total < 0 ? QLatin1Char('-') + digits : digits;
}

// Reads the statistics as text, because GDAL's minimum and maximum are doubles and would round
// large integers. A missing entry, one with decimals, or a minimum above the maximum gives false
// and leaves low and high untouched.
bool GeoDataGridCells::statedRange(GDALRasterBand *band, uint64_t *low, uint64_t *high) const
{
    if (!m_wide || !band)
        return false;
    const QByteArray stated[2] = {QByteArray(band->GetMetadataItem("STATISTICS_MINIMUM")).trimmed(),
                                  QByteArray(band->GetMetadataItem("STATISTICS_MAXIMUM")).trimmed()};
    uint64_t ends[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        ends[i] = m_signed ? uint64_t(stated[i].toLongLong(&ok)) : stated[i].toULongLong(&ok);
        if (!ok)
            return false;
    }
    if (below(ends[1], ends[0]))
        return false;
    *low = ends[0];
    *high = ends[1];
    return true;
}

bool geoDataCategorical(GDALRasterBand *band)
{
    if (!band)
        return false;
    // The interpretation alone is not enough: a palette band without a table falls through to the
    // test for one-bit cells.
    if (band->GetColorInterpretation() == GCI_PaletteIndex && band->GetColorTable())
        return true;
    const char *bits = band->GetMetadataItem("NBITS", "IMAGE_STRUCTURE");
    return bits && std::atoi(bits) == 1;
}

// The band returned belongs to the dataset and is valid only while that is open. Null means there
// is no mask to apply. The search starts at band 2, since band 1 holds the data.
GDALRasterBand *geoDataAlphaMask(GDALDataset *dataset)
{
    GDALRasterBand *band = dataset && dataset->GetRasterCount() > 0 ? dataset->GetRasterBand(1) : nullptr;
    if (!band)
        return nullptr;
    // An alpha band by its interpretation, of any type (gdalwarp -dstalpha writes one of the
    // grid's own type, which GDAL does not take as a mask).
    for (int b = 2; b <= dataset->GetRasterCount(); ++b) {
        if (dataset->GetRasterBand(b)->GetColorInterpretation() == GCI_AlphaBand)
            return dataset->GetRasterBand(b);
    }
    // The flags are bits and can be combined, so each is tested by itself and not compared with
    // the whole number.
    const int flags = band->GetMaskFlags();
    // Only an alpha band or a mask of the file's own: no-data stays white, as the map's rule says.
    if ((flags & GMF_ALL_VALID) || (flags & GMF_NODATA) || !(flags & (GMF_ALPHA | GMF_PER_DATASET)))
        return nullptr;
    return band->GetMaskBand();
}

void GeoDataColourNoData::read(GDALDataset *dataset, const GeoDataColourBands &bands)
{
    const int numbers[3] = {bands.red, bands.green, bands.blue};
    for (int i = 0; i < 3; ++i) {
        int hasValue = 0;
        // A colour without a band, number 0, gets no no-data value and so has no say in matches().
        GDALRasterBand *band = dataset && numbers[i] > 0 ? dataset->GetRasterBand(numbers[i]) : nullptr;
        value[i] = band ? geoDataNoDataValue(band, &hasValue) : 0;
        has[i] = band && hasValue;
        const GDALDataType type = band ? band->GetRasterDataType() : GDT_Byte;
        wide[i] = type == GDT_Int64 || type == GDT_UInt64;
        // The exact integer is kept beside the double for wideHolding. A wide type comes only from
        // a real band, so band is not null in these two branches.
        wideValue[i] = type == GDT_Int64 ? uint64_t(band->GetNoDataValueAsInt64(&hasValue))
                       : wide[i]         ? band->GetNoDataValueAsUInt64(&hasValue)
                                         : 0;
    }
}

// A pixel is empty only when every band that has a no-data value holds it. With values for red and
// green only, blue is not asked. Without the any() test an image with no such value at all would
// match everywhere.
bool GeoDataColourNoData::matches(const bool holding[3]) const
{
    if (!any())
        return false;
    for (int i = 0; i < 3; ++i) {
        if (has[i] && !holding[i])
            return false;
    }
    return true;
}

// Fills one byte per cell, 1 where it holds the no-data value of colour c (0 to 2). When the read
// fails, holding is left as it was.
bool GeoDataColourNoData::wideHolding(int c, GDALRasterBand *band, int x, int y, int W, int H, int w, int h,
                                      std::vector<unsigned char> *holding) const
{
    GDALRasterIOExtraArg extra;
    INIT_RASTERIO_EXTRA_ARG(extra);
    extra.eResampleAlg = GRIORA_NearestNeighbour;
    // Same width either way: an int64 read lands in these bits as its two's complement.
    std::vector<uint64_t> cells(size_t(w) * size_t(h));
    // Read in the band's own signedness: GDAL clamps when it converts, and a negative cell read as
    // UInt64 would become 0 instead of its bit pattern.
    const GDALDataType type = band->GetRasterDataType() == GDT_Int64 ? GDT_Int64 : GDT_UInt64;
    if (band->RasterIO(GF_Read, x, y, W, H, cells.data(), w, h, type, 0, 0, &extra) != CE_None)
        return false;
    holding->resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        (*holding)[i] = has[c] && cells[i] == wideValue[c];
    return true;
}

// Takes all four corners, as a rotated raster can have its extremes at any of them. With t = {100,
// 2, 0, 50, 0, -2} and 10 by 5 cells, x runs from 100 to 120 and y from 40 to 50.
void geoDataRasterBox(const double *t, int width, int height, double *minX, double *maxX, double *minY, double *maxY)
{
    const double columns[4] = {0, double(width), 0, double(width)}, rows[4] = {0, 0, double(height), double(height)};
    for (int i = 0; i < 4; ++i) {
        const double x = t[0] + columns[i] * t[1] + rows[i] * t[2];
        const double y = t[3] + columns[i] * t[4] + rows[i] * t[5];
        *minX = i == 0 ? x : std::min(*minX, x);
        *maxX = i == 0 ? x : std::max(*maxX, x);
        *minY = i == 0 ? y : std::min(*minY, y);
        *maxY = i == 0 ? y : std::max(*maxY, y);
    }
}

bool geoDataUsableTransform(const double *t, int width, int height)
{
    if (width <= 0 || height <= 0 || !std::all_of(t, t + 6, [](double v) { return std::isfinite(v); }))
        return false;
    // The determinant of the transform: 0 means that cells collapse to a line or a point, with no
    // way back from map to cell. It is negative for the usual raster with north up, so only 0 is
    // refused.
    const double area = t[1] * t[5] - t[2] * t[4];
    if (!std::isfinite(area) || area == 0)
        return false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    geoDataRasterBox(t, width, height, &minX, &maxX, &minY, &maxY);
    const double w = maxX - minX, h = maxY - minY;
    // The box can still fail with finite terms: beside an origin of 1e20 a width of 10 is lost in
    // rounding and w is 0. The quotients reject a box so small that cells per map unit would
    // overflow.
    return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && std::isfinite(width / w)
           && std::isfinite(height / h);
}

// Gives 1 for points, 2 for lines, 3 for areas and 0 for other types, such as collections and
// curves. wkbFlatten drops the Z and M variants first, so a point with a height is still 1.
int geoDataGeometryKind(OGRwkbGeometryType type)
{
    switch (wkbFlatten(type)) {
    case wkbPoint:
    case wkbMultiPoint:
        return 1;
    case wkbLineString:
    case wkbMultiLineString:
        return 2;
    case wkbPolygon:
    case wkbMultiPolygon:
    case wkbTriangle:
    case wkbTIN:
    case wkbPolyhedralSurface:
        return 3;
    default:
        return 0;
    }
}
