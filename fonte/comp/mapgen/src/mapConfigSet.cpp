/*
 * Holds the settings of one map, saves and loads them through QDataStream, checks them, and turns
 * sample points into a grid ready to be filled. validate looks for missing or out-of-range
 * settings, and isReady goes on to checkData when that passes. collectSamples joins the separate
 * coordinate and value lists into points. makeGrid takes those points, widens their bounding box
 * by the margin and returns a MapGrid of zeros, which setValues fills later. Loading, validate and
 * makeGrid share one ceiling for rows and columns, kMapMaxRowsColumns, so a change to it reaches
 * all three.
 */
#include "mapConfigSet.h"

#include "mapDataTypes.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"
#include "sgReadStyleText.h"

#include <QDataStream>

#include <algorithm>
#include <limits>


// Indexed directly by the location value, so the order of the entries must follow the location
// constants. QT_TRANSLATE_NOOP just marks the text for extraction; the translation happens at
// lookup, under the same "MapCfgTr" context.
static const char *const mapLocationNames[] = {QT_TRANSLATE_NOOP("MapCfgTr", "Não definida"),   QT_TRANSLATE_NOOP("MapCfgTr", "Marcador"),
                                               QT_TRANSLATE_NOOP("MapCfgTr", "Base da camada"), QT_TRANSLATE_NOOP("MapCfgTr", "Meio da camada"),
                                               QT_TRANSLATE_NOOP("MapCfgTr", "Topo da camada"), QT_TRANSLATE_NOOP("MapCfgTr", "Intervalo da camada")};

QString mapVerticalLocationName(int location)
{
    // Stored or computed values may lie outside the table; these are named as undefined instead of
    // reading past its end.
    if (location < 0 || location > MapLocationLayerInterval)
        location = MapLocationUndefined;
    return QCoreApplication::translate("MapCfgTr", mapLocationNames[location]);
}

std::shared_ptr<const SgColorGradient> mapDefaultGradient()
{
    // The deleter does nothing, because the default gradient is not ours to free. Callers can hold
    // it like a gradient they own.
    return std::shared_ptr<const SgColorGradient>(SgColorGradient::defaultGradient(), [](const SgColorGradient *) {});
}

bool operator==(const MapConfigData &a, const MapConfigData &b)
{
    // Gradients are compared by pointer, not by content. Two settings with identical gradients
    // loaded separately therefore count as different.
    return a.name == b.name && a.outputFormat == b.outputFormat && a.dataType == b.dataType &&
           a.gradient == b.gradient && a.opacity == b.opacity && a.boundingBoxKind == b.boundingBoxKind &&
           a.margin == b.margin && a.rows == b.rows && a.columns == b.columns && a.solver == b.solver &&
           a.initMode == b.initMode && a.toleranceExponent == b.toleranceExponent &&
           a.maxIterations == b.maxIterations;
}

QDataStream &operator<<(QDataStream &out, const MapConfigData &data)
{
    const int version = out.version();
    // Pinning the stream version keeps the stored layout the same whichever version the caller has
    // set. The caller's version is put back afterwards, since the stream may go on to carry other
    // data. The reader must pin the same version and take the fields in the same order.
    out.setVersion(QDataStream::Qt_4_6);
    // Opacity has no field of its own: it travels inside the gradient's script text and is
    // recovered from there on loading.
    out << data.name << data.outputFormat << data.dataType
        << gradientToLuaScript(data.gradient.get(), data.opacity) << data.boundingBoxKind << data.margin
        << data.rows << data.columns << data.solver << data.initMode << data.toleranceExponent
        << data.maxIterations;
    out.setVersion(version);
    return out;
}

QDataStream &operator>>(QDataStream &in, MapConfigData &data)
{
    const int version = in.version();
    in.setVersion(QDataStream::Qt_4_6);
    QString gradientText;
    in >> data.name >> data.outputFormat >> data.dataType >> gradientText >> data.boundingBoxKind >> data.margin >>
        data.rows >> data.columns >> data.solver >> data.initMode >> data.toleranceExponent >> data.maxIterations;
    in.setVersion(version);
    // A stored grid beyond what the settings offer is damage, never an allocation to try.
    const auto outside = [](qint32 n) { return n < 0 || n > kMapMaxRowsColumns; };
    // Zero is let through, since it stands for a grid not yet chosen, which validate reports.
    // Marking the stream as corrupt also makes the gradient step below be skipped.
    if (in.status() == QDataStream::Ok && (outside(data.rows) || outside(data.columns))) {
        in.setStatus(QDataStream::ReadCorruptData);
        data.rows = data.columns = 0;
    }
    // Cleared before parsing, so that an object being reused does not keep its old gradient when
    // the stored text is empty or unreadable. validate then reports the gradient as missing.
    data.gradient.reset();
    data.opacity = 255;
    if (in.status() == QDataStream::Ok && !gradientText.trimmed().isEmpty()) {
        int alpha = 255;
        // Only through the toolkit's sandboxed reader: the text came from stored data.
        if (SgColorGradient *gradient = sgReadGradientText(gradientText, nullptr, &alpha)) {
            // The shared pointer takes over the newly read gradient and deletes it with the last
            // holder, unlike the default one.
            data.gradient.reset(gradient);
            data.opacity = alpha;
        }
    }
    return in;
}

// The value vector is sized from the clamped members, not from the arguments, so m_ny and m_nx
// must stay declared before m_values. A negative count gives an empty grid.
MapGrid::MapGrid(int ny, int nx, double xmin, double ymin, double dx, double dy)
    : m_ny(std::max(ny, 0)), m_nx(std::max(nx, 0)), m_values(size_t(m_ny) * size_t(m_nx), 0.0), m_xmin(xmin),
      m_ymin(ymin), m_dx(dx), m_dy(dy)
{
}

// Reads exactly rows times columns doubles; the caller's array must hold at least that many.
void MapGrid::setValues(const double *values)
{
    std::copy(values, values + m_values.size(), m_values.begin());
}

// On an empty grid the results stay inverted, with min above max. The value comes second in
// std::min and std::max, so a NaN loses the comparison and is passed over.
void MapGrid::minMax(double *min, double *max) const
{
    *min = std::numeric_limits<double>::max();
    *max = -std::numeric_limits<double>::max();
    for (double v : m_values) {
        *min = std::min(*min, v);
        *max = std::max(*max, v);
    }
}

MapConfigSet::MapConfigSet()
{
    m_data.gradient = mapDefaultGradient();
}

MapConfigSet::~MapConfigSet() = default;

bool MapConfigSet::validate(QString *message) const
{
    // Cleared up front, so a successful check leaves an empty message.
    message->clear();
    QString missing;
    if (m_data.name.isEmpty())
        missing = tr("o nome do mapa não foi especificado.");
    else if (m_data.dataType == 0)
        missing = tr("o tipo de dado mapeado não foi especificado.");
    else if (!m_data.gradient)
        missing = tr("o gradiente do mapa não foi especificado.");
    else if (m_data.outputFormat == 0)
        missing = tr("o formato do arquivo de saida do mapa não foi especificado.");
    else if (m_data.boundingBoxKind == 0)
        missing = tr("o tipo de caixa delimitadora do mapa não foi especificado.");
    else if (m_data.rows == 0 || m_data.columns == 0)
        missing = tr("o número de linhas/colunas no mapa não foi especificado.");
    // Reached with nonzero counts, so this catches negative and oversized ones. For example, 50
    // rows by -3 columns gets the range message and not the missing-data one.
    if (missing.isEmpty() && (m_data.rows < 0 || m_data.columns < 0 || m_data.rows > kMapMaxRowsColumns ||
                              m_data.columns > kMapMaxRowsColumns)) {
        *message = tr("O número de linhas e de colunas do mapa deve estar entre 1 e %1 (%2 x %3).")
                       .arg(kMapMaxRowsColumns)
                       .arg(m_data.rows)
                       .arg(m_data.columns);
        return false;
    }
    if (missing.isEmpty())
        return true;
    *message = tr("Dado faltante: %1").arg(missing);
    return false;
}

bool MapConfigSet::isReady(QString *message) const
{
    return validate(message) && checkData(message);
}

// The type and the location must agree both ways: an interval-only type takes nothing but the
// layer interval, and other types take anything but it. Porosity (4) at the top of a layer is
// refused, and so is temperature (1) over an interval. On success the message is left untouched.
bool MapConfigSet::checkVerticalLocation(int dataType, int location, QString *message)
{
    const bool intervalOnly = mapDataType(dataType).intervalOnly;
    if (intervalOnly == (location == MapLocationLayerInterval))
        return true;
    *message = tr("o tipo de dado '%1' não permite tratar com uma localização vertical do tipo '%2'")
                   .arg(mapDataTypeName(dataType), mapVerticalLocationName(location));
    return false;
}

// Fallback for sources without names: the names list stays empty, and the samples get empty names.
void MapConfigSet::collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values, QStringList *) const
{
    collectValues(x, y, values);
}

QList<MapSamplePoint> MapConfigSet::collectSamples() const
{
    QList<double> x, y, values;
    QStringList names;
    collectNamedValues(&x, &y, &values, &names);
    // Lists of unequal length are cut to the shortest, so 5 x, 5 y and 4 values give 4 samples.
    // Names do not count here, because names.value(i) yields an empty string past the end.
    const qsizetype n = std::min({x.size(), y.size(), values.size()});
    QList<MapSamplePoint> samples;
    samples.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        samples.append(MapSamplePoint{x.at(i), y.at(i), values.at(i), names.value(i)});
    return samples;
}

// With no samples the box comes back inverted, so callers check for an empty list first, as
// makeGrid does.
void samplesBoundingBox(const QList<MapSamplePoint> &samples, double *xmin, double *ymin, double *xmax,
                        double *ymax)
{
    *xmin = *ymin = std::numeric_limits<double>::max();
    *xmax = *ymax = -std::numeric_limits<double>::max();
    for (const MapSamplePoint &s : samples) {
        *xmin = std::min(*xmin, s.x);
        *ymin = std::min(*ymin, s.y);
        *xmax = std::max(*xmax, s.x);
        *ymax = std::max(*ymax, s.y);
    }
}

std::unique_ptr<MapGrid> MapConfigSet::makeGrid(const QList<MapSamplePoint> &samples) const
{
    // MapGenerator calls this before it validates, so the limits are tested again here. A null
    // result means that no grid can be laid out.
    if (m_data.boundingBoxKind != 1 || samples.isEmpty() || m_data.rows <= 0 || m_data.columns <= 0 ||
        m_data.rows > kMapMaxRowsColumns || m_data.columns > kMapMaxRowsColumns)
        return nullptr;
    double xmin, ymin, xmax, ymax;
    samplesBoundingBox(samples, &xmin, &ymin, &xmax, &ymax);
    // The margin is a percentage of the longer side, half of it added at each end. With margin 10
    // and a box of 1000 by 400, d is 50 and the box becomes 1100 by 500.
    const double d = m_data.margin * 0.01 * std::max(xmax - xmin, ymax - ymin) * 0.5;
    xmin -= d;
    ymin -= d;
    xmax += d;
    ymax += d;
    const int ny = m_data.rows;
    const int nx = m_data.columns;
    // Samples on one line: a raster of zero height (or width) would be no map at all.
    if (!(ymax - ymin > 0.0) && xmax - xmin > 0.0) {
        // Happens when the margin is 0. A width of 1000 over 20 columns gives a cell of 50, so the
        // box grows 50 below and 50 above. If both sides are zero neither branch applies, and the
        // cell sizes stay 0.
        const double cell = (xmax - xmin) / nx;
        ymin -= cell;
        ymax += cell;
    } else if (!(xmax - xmin > 0.0) && ymax - ymin > 0.0) {
        const double cell = (ymax - ymin) / ny;
        xmin -= cell;
        xmax += cell;
    }
    return std::make_unique<MapGrid>(ny, nx, xmin, ymin, (xmax - xmin) / nx, (ymax - ymin) / ny);
}
