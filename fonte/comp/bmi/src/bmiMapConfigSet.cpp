/*
 * Checks a Multi-1D map configuration, samples one value per model at its well position, and
 * converts the configuration to and from Base64 text. Checking goes from cheap to costly:
 * validate() looks for missing items, then checkData() consults the project's wells, layers and
 * results. The value collectors repeat the loading and sampling with the same query that
 * checkData() uses. When text is read back, a scanner walks the bytes in step with the data
 * stream, so toText(), the scan and the reads in fromText() must keep the same item order.
 */
#include "bmiMapConfigSet.h"

#include "bmiMapResults.h"
#include "bmiModel.h"
#include "geoData.h"
#include "pdmProject.h"
#include "pdmWell.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <type_traits>

#include <ogr_spatialref.h>

namespace {

// Longest text form read back; a stored map configuration is a few kilobytes.
constexpr qsizetype maxTextLength = 16 * 1024 * 1024;

// Walks the stored stream item by item before it is read, so that a damaged length or count is
// refused instead of being allocated or read past the end.
class StreamScan
{
public:
    explicit StreamScan(const QByteArray &bytes) : m_bytes(bytes) {}

    bool int32() { return skip(4); }
    // A string is a four-byte length in bytes followed by UTF-16 data, so "abc" is stored as
    // length 6 and 6 bytes. An odd length cannot be valid and is refused.
    bool string()
    {
        quint32 length = 0;
        if (!count(&length))
            return false;
        // This length marks a null string in Qt's stream format; no characters follow it.
        if (length == 0xffffffffu)
            return true;
        return (length & 1u) == 0 && skip(length);
    }
    bool stringList()
    {
        // The bound is tested before looping: with 40 bytes remaining, a count above 10 is refused
        // at once. Dividing the remainder avoids a product that could overflow.
        quint32 n = 0;
        // Every element takes at least its four length bytes.
        if (!count(&n) || n > quint64(remaining()) / 4)
            return false;
        for (quint32 i = 0; i < n; ++i) {
            if (!string())
                return false;
        }
        return true;
    }

private:
    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    bool skip(quint64 n)
    {
        // Compared as unsigned 64-bit before the position moves, so m_pos stays within the array
        // and remaining() does not go negative.
        if (n > quint64(remaining()))
            return false;
        m_pos += qsizetype(n);
        return true;
    }
    // Reads the big-endian number QDataStream writes by default, whatever the machine's byte
    // order: bytes 0, 0, 1, 2 give 258.
    bool count(quint32 *value)
    {
        if (remaining() < 4)
            return false;
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData() + m_pos);
        *value = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        m_pos += 4;
        return true;
    }

    // Held by reference, so the byte array must outlive the scan.
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

// The common settings: name, output format, data type, gradient text, eight integers.
bool scanBaseItems(StreamScan *scan)
{
    if (!scan->string() || !scan->int32() || !scan->int32() || !scan->string())
        return false;
    for (int i = 0; i < 8; ++i) {
        if (!scan->int32())
            return false;
    }
    return true;
}

} // namespace

BmiMapConfigSet::BmiMapConfigSet(const PdmSharedProject &project) : m_project(project) {}

// The message pointer must not be null, as it is cleared and tested directly. An empty message
// after the checks is what means success here; otherwise the text found gets the common prefix.
bool BmiMapConfigSet::validate(QString *message) const
{
    if (!MapConfigSet::validate(message))
        return false;
    message->clear();
    // Location and layer are looked at only once the model list passes, so the first missing item
    // is the one reported.
    if (checkModelList(message)) {
        if (m_verticalLocation == MapLocationUndefined)
            *message = tr("o complemento de referência vertical do mapa não foi especificado.");
        else if (m_layerName.isEmpty())
            *message = tr("o nome da camada estratigráfica do mapa não foi especificado.");
    }
    if (message->isEmpty())
        return true;
    *message = MapConfigSet::tr("Dado faltante: %1").arg(*message);
    return false;
}

bool BmiMapConfigSet::checkModelList(QString *message) const
{
    if (m_modelNames.isEmpty()) {
        *message = tr("a lista dos nomes de modelos do mapa não foi especificado.");
        return false;
    }
    // Two models, for instance, give a message with the number 2; three are enough to pass.
    if (m_modelNames.size() < 3) {
        *message = tr("somente %1 modelo(s) encontrado(s).\nPrecisa de pelo menos 3 modelos para gerar um mapa.")
                       .arg(m_modelNames.size());
        return false;
    }
    return true;
}

bool BmiMapConfigSet::checkWells(QString *message) const
{
    // The wells' positions are read in the project's projection: refused in words without GIS.
    if (!gisAvailable(message))
        return false;
    // A missing project leads to an empty projection and a null well below, so it is refused with
    // the message about the first model's well.
    const QString projection = m_project ? m_project->projection() : QString();
    const OGRSpatialReference reference = spatialReferenceFromWkt(projection);
    QList<PdmSharedWell> wells;
    for (const QString &name : m_modelNames) {
        const PdmSharedWell well = m_project ? bmiModelWell(m_project, name) : PdmSharedWell();
        if (!well) {
            *message = tr("o modelo %1 não possui poço associado.").arg(name);
            return false;
        }
        // The coincidence check passes over wells without a position; a map cannot.
        double x = 0.0, y = 0.0;
        if (!GeoData::wellPositionIn(well, reference, &x, &y)) {
            *message = tr("o poço '%1' do modelo '%2' não tem coordenadas na projeção do projeto.")
                           .arg(well->name(), name);
            return false;
        }
        wells.append(well);
    }
    // Runs after the loop because it compares the wells with one another, and by then each is
    // known to have a position.
    return checkDistinctWellPositions(wells, projection, message);
}

bool BmiMapConfigSet::checkData(QString *message) const
{
    message->clear();
    // The location test comes first and short-circuits the well checks. Both leave their reason in
    // message, which gets its prefix at the end.
    bool ok = checkVerticalLocation(m_data.dataType, m_verticalLocation, message) && checkWells(message);
    if (ok) {
        // Fetched once for all models. With no project the list is empty, so no name can be found
        // in it.
        const QStringList known = m_project ? bmiModelNames(m_project) : QStringList();
        for (const QString &name : m_modelNames) {
            if (!known.contains(name)) {
                *message = tr("o modelo '%1' não existe.").arg(name);
                ok = false;
                break;
            }
            // The sample itself last: it refuses an edge of the layers with nothing to read.
            PdmSharedCurveGroup geohistory, layers;
            double value = 0.0;
            // The chain stops at the first refusal and keeps that message. Loading has to precede
            // sampling because it fills the two groups the sample reads; the sampled value itself
            // is dropped, as just the success matters here.
            if (!checkLayerResult(m_data.dataType, m_layerName, name, m_componentName, m_project, message) ||
                !checkAgeResult(m_data.dataType, m_verticalLocation, name, m_layerName, m_age, m_componentName, m_project,
                                message) ||
                !bmiLoadModelResults(m_project, name, &geohistory, &layers, message) ||
                !bmiSampleModelResult(geohistory, layers, sampleQuery(), name, &value, message)) {
                ok = false;
                break;
            }
        }
    }
    if (ok)
        return true;
    *message = tr("Erro: %1").arg(*message);
    return false;
}

BmiMapSampleQuery BmiMapConfigSet::sampleQuery() const
{
    return BmiMapSampleQuery{m_data.dataType, m_verticalLocation, m_layerName, m_age, m_componentName};
}

void BmiMapConfigSet::collectValues(QList<double> *x, QList<double> *y, QList<double> *values) const
{
    collectNamedValues(x, y, values, nullptr);
}

// Appends to the lists without clearing them. Names may be null; when given, it receives the
// well's name, or the model's name if there is no well.
void BmiMapConfigSet::collectNamedValues(QList<double> *x, QList<double> *y, QList<double> *values,
                                         QStringList *names) const
{
    if (!m_project)
        return;
    const OGRSpatialReference reference = spatialReferenceFromWkt(m_project->projection());
    const BmiMapSampleQuery query = sampleQuery();
    for (const QString &name : m_modelNames) {
        // Loaded and bounded here too: the results may have changed since the last check.
        PdmSharedCurveGroup geohistory, layers;
        QString message;
        double value = 0.0, px = 0.0, py = 0.0;
        // A model that fails any step is skipped before anything is appended, so the lists stay
        // aligned entry by entry. Five models with one failure give four points, hence positions
        // in the lists need not match those in m_modelNames.
        if (!bmiLoadModelResults(m_project, name, &geohistory, &layers, &message) ||
            !bmiSampleModelResult(geohistory, layers, query, name, &value, &message) ||
            !GeoData::wellPositionIn(bmiModelWell(m_project, name), reference, &px, &py))
            continue;
        if (names) {
            const PdmSharedWell well = bmiModelWell(m_project, name);
            names->append(well ? well->name() : name);
        }
        x->append(px);
        y->append(py);
        values->append(value);
    }
}

QString BmiMapConfigSet::toText() const
{
    // The inner block ends the stream before the bytes are encoded. The fixed stream version keeps
    // the layout independent of the Qt release in use, and fromText() must set the same one.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << m_data << m_verticalLocation << m_modelNames << m_layerName << m_age << m_componentName;
    }
    return QString::fromLatin1(bytes.toBase64());
}

// Returns a configuration in all cases; success shows in an empty error, which may be passed as
// null. A failure in the common settings returns a configuration holding just the project, while a
// later one keeps the items read before it.
BmiMapConfigSet BmiMapConfigSet::fromText(const QString &text, const PdmSharedProject &project, QString *error)
{
    BmiMapConfigSet config(project);
    if (error)
        error->clear();
    const auto failed = [error]() {
        if (error)
            *error = tr("Erro: a configuração armazenada do mapa não pôde ser lida.");
    };
    // Measured in characters before decoding. Base64 turns 4 characters into 3 bytes, so the limit
    // allows at most 12 MiB of data.
    if (text.size() > maxTextLength) {
        failed();
        return config;
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Decoding aborts on an invalid character instead of skipping it, so altered text is reported
    // here and does not reach the stream.
    if (!decoded) {
        failed();
        return config;
    }
    const QByteArray &bytes = *decoded;
    StreamScan scan(bytes);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    if (!scanBaseItems(&scan)) {
        failed();
        return config;
    }
    MapConfigData base;
    in >> base;
    if (in.status() != QDataStream::Ok) {
        failed();
        return config;
    }
    config.m_data = base;
    // Each own item is read only when the scan found it whole, and the stream is checked after it.
    const auto readItem = [&](bool whole, auto &field) {
        if (!whole) {
            failed();
            return false;
        }
        // Read into a temporary, so a failed read leaves the field at its former value.
        std::remove_reference_t<decltype(field)> value;
        in >> value;
        if (in.status() != QDataStream::Ok) {
            failed();
            return false;
        }
        field = value;
        return true;
    };
    // Evaluated left to right, and each scan call is an argument of its read, so scan and stream
    // advance together. The first failure ends the chain and later fields keep their defaults.
    readItem(scan.int32(), config.m_verticalLocation) && readItem(scan.stringList(), config.m_modelNames) &&
        readItem(scan.string(), config.m_layerName) && readItem(scan.int32(), config.m_age) &&
        readItem(scan.string(), config.m_componentName);
    return config;
}

// The project is not part of the comparison: equal settings from two projects compare equal.
bool BmiMapConfigSet::operator==(const BmiMapConfigSet &other) const
{
    return m_data == other.m_data && m_verticalLocation == other.m_verticalLocation &&
           m_modelNames == other.m_modelNames && m_layerName == other.m_layerName && m_age == other.m_age &&
           m_componentName == other.m_componentName;
}

// Writes the message on failure alone, so the caller's text survives a success. A null project
// counts as not processed.
bool bmiCheckModelProcessed(const QString &modelName, const PdmSharedProject &project, QString *message)
{
    if (project && bmiModelSimulated(project, modelName))
        return true;
    *message = BmiMapConfigSet::tr("o modelo '%1' não esta processado.").arg(modelName);
    return false;
}
