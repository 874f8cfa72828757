#include "pdmvLogDataSrc.h"

#include "pdmvGraphic.h"
#include "pdmvShownUnit.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "sgObserver.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

void pdmvLogSetOut(double *target, double value)
{
    if (target)
        *target = value;
}

// A vector's mask of invalid samples read in place (nothing invalid when not asked for).
class PdmvLogMaskBits
{
public:
    PdmvLogMaskBits(const PdmConstVectorInterface<double> *values, bool read)
    {
        if (!read)
            return;
        const QBitArray &mask = values->invalidMask();
        m_bits = reinterpret_cast<const uchar *>(mask.bits());
        m_size = m_bits ? mask.size() : 0;
    }
    // As QBitArray::testBit: bit i & 7 of byte i / 8.
    bool invalid(qsizetype i) const { return i < m_size && ((m_bits[i >> 3] >> (i & 7)) & 1) != 0; }
    // valid[k] = false for each invalid row first + k, k < count; whole bytes without an invalid
    // row skipped at once (invalid rows are few).
    void clearInvalid(qsizetype first, int count, bool *valid) const
    {
        const qsizetype end = std::min(first + count, m_size);
        for (qsizetype i = first; i < end;) {
            const uchar byte = m_bits[i >> 3];
            if (byte == 0) {
                i = (i | 7) + 1;
                continue;
            }
            if (((byte >> (i & 7)) & 1) != 0)
                valid[i - first] = false;
            ++i;
        }
    }

private:
    const uchar *m_bits = nullptr;
    qsizetype m_size = 0;
};

} // namespace

PdmvLogDataSrc::PdmvLogDataSrc(const PdmSharedNumericCurve &curve, PdmvGraphic *graphic,
                               const Unit &unitX, const Unit &unitY,
                               const PdmDepthVisualizationMode &mode)
    : PdmvDataSrcInterface(curve, unitX, unitY, mode, 0), m_graphic(graphic), m_numericCurve(curve)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::PdmvLogDataSrc");
    setUp();
}

PdmvLogDataSrc::PdmvLogDataSrc(const PdmSharedMultipleNumericCurve &curve, int dimension,
                               PdmvGraphic *graphic, const Unit &unitX, const Unit &unitY,
                               const PdmDepthVisualizationMode &mode)
    : PdmvDataSrcInterface(curve, unitX, unitY, mode, dimension), m_graphic(graphic),
      m_multipleCurve(curve), m_dimension(dimension)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::PdmvLogDataSrc");
    setUp();
}

PdmvLogDataSrc::PdmvLogDataSrc(const PdmSharedScriptedNumericCurve &curve, PdmvGraphic *graphic,
                               const Unit &unitX, const Unit &unitY,
                               const PdmDepthVisualizationMode &mode)
    : PdmvDataSrcInterface(curve, unitX, unitY, mode, 0), m_graphic(graphic), m_scriptedCurve(curve)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::PdmvLogDataSrc");
    setUp();
}

PdmvLogDataSrc::~PdmvLogDataSrc()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::~PdmvLogDataSrc");
}

bool PdmvLogDataSrc::canShow(const PdmSharedCurve &curve, int dimension, QString *message)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::canShow");
    auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    if (!curve)
        return fail(QCoreApplication::translate("PdmvLogDataSrc", "Curva inválida."));
    if (curve->type() == PdmCurve::TextCurveType)
        return fail(QCoreApplication::translate("PdmvLogDataSrc",
                                                "Curva de texto não pode ser exibida como perfil"));
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        if (dimension < 0 || dimension >= multiple->dimensions())
            return fail(QCoreApplication::translate("PdmvLogDataSrc", "Dimensão %1 inexistente na curva %2.")
                            .arg(dimension)
                            .arg(curve->name()));
    } else if (curve->type() != PdmCurve::NumericCurveType
               && curve->type() != PdmCurve::ScriptedNumericCurveType) {
        return fail(QCoreApplication::translate("PdmvLogDataSrc",
                                                "Curva de texto não pode ser exibida como perfil"));
    }
    const PdmSharedCurveGroup group = curve->group();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!qobject_cast<PdmNumericIndex *>(index.data()))
        return fail(QCoreApplication::translate("PdmvLogDataSrc",
                                                "Unidade de índice incompatível com o display"));
    QString error;
    if (!index->loadData(&error) || !curve->loadData(&error))
        return fail(error);
    return true;
}

PdmvLogDataSrc *PdmvLogDataSrc::create(const PdmSharedCurve &curve, int dimension,
                                       PdmvGraphic *graphic, const Unit &unitX, const Unit &unitY,
                                       const PdmDepthVisualizationMode &mode, QString *message)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::create");
    if (!canShow(curve, dimension, message))
        return nullptr;
    if (const auto numeric = curve.objectCast<PdmNumericCurve>())
        return new PdmvLogDataSrc(numeric, graphic, unitX, unitY, mode);
    if (const auto scripted = curve.objectCast<PdmScriptedNumericCurve>())
        return new PdmvLogDataSrc(scripted, graphic, unitX, unitY, mode);
    return new PdmvLogDataSrc(curve.objectCast<PdmMultipleNumericCurve>(), dimension, graphic, unitX,
                              unitY, mode);
}

void PdmvLogDataSrc::setUp()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::setUp");
    if (!m_curve)
        return;
    m_group = m_curve->group();
    const PdmSharedIndex index = m_group ? m_group->index() : PdmSharedIndex();
    // A sequential or interval index cannot be read as depths: the source stays empty.
    const PdmSharedNumericIndex numericIndex = index.objectCast<PdmNumericIndex>();
    if (numericIndex) {
        m_workIndex = PdmWorkNumericIndex::create(numericIndex);
        if (m_workIndex) {
            m_workIndex->load(nullptr);
            m_workIndex->setWorkUnit(m_unitX);
            m_workIndex->setWorkDatum(m_workDatum, false);
        }
        if (const PdmSharedWell well = m_group->well())
            connect(well.data(), &PdmWell::datumChanged, this, &PdmvLogDataSrc::dataUpdated,
                    Qt::UniqueConnection);
        connect(numericIndex.data(), &PdmNumericIndex::measureDatumChanged, this,
                &PdmvLogDataSrc::dataUpdated, Qt::UniqueConnection);
        // The index's unit is followed here rather than discovered by a toolkit query while
        // it draws.
        connect(numericIndex.data(), &PdmNumericIndex::unitChanged, this,
                &PdmvLogDataSrc::dataUpdated, Qt::UniqueConnection);
        connect(numericIndex.data(), &PdmIndex::indexDataChanged, this, &PdmvLogDataSrc::dataUpdated);
        connect(numericIndex.data(), &PdmIndex::semanticChanged, this, &PdmvLogDataSrc::updateConversions);
        m_unitXText = numericIndex->unit().symbol().toStdString();
    }
    m_workCurve = PdmConstWorkCurve::create(m_curve, m_dimension);
    if (m_workCurve) {
        m_workCurve->load(nullptr);
        m_workCurve->setWorkUnit(m_unitY);
    }
    connect(m_curve.data(), &PdmCurve::curveDataChanged, this, &PdmvLogDataSrc::dataUpdated);
    if (m_numericCurve)
        connect(m_numericCurve.data(), &PdmNumericCurve::unitChanged, this, &PdmvLogDataSrc::curveUnitChanged);
    else if (m_scriptedCurve)
        connect(m_scriptedCurve.data(), &PdmScriptedNumericCurve::unitChanged, this,
                &PdmvLogDataSrc::curveUnitChanged);
    else if (m_multipleCurve)
        connect(m_multipleCurve.data(), &PdmMultipleNumericCurve::unitChanged, this,
                &PdmvLogDataSrc::curveUnitChanged);
    if (m_group) {
        connect(m_group.data(), &PdmCurveGroup::beforeUpdateBlock, this, &PdmvLogDataSrc::groupBlockStarted);
        connect(m_group.data(), &PdmCurveGroup::afterUpdateBlock, this, &PdmvLogDataSrc::groupBlockEnded);
        m_inGroupBlock = m_group->updateDepth() > 0;
    }
    m_indexValues = m_workIndex.data();
    m_curveValues = m_workCurve.data();
    m_enabled = numSamples() > 0;
    setCurrentDomain();
    updateConversions();
}

PdmvLogDataSrc::Conversion PdmvLogDataSrc::conversionOf(const PdmConstWorkNumericObject *view, bool allowed)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::conversionOf");
    Conversion conversion;
    if (!view || !allowed)
        return conversion;
    conversion.hasNa = view->hasNa();
    conversion.na = view->naValue();
    // Probes away from the NA value, which the view passes unchanged.
    double probes[3] = {1.0, 2.0, 1000.0};
    if (conversion.hasNa && (conversion.na == 1.0 || conversion.na == 2.0 || conversion.na == 1000.0)) {
        probes[0] = 3.0;
        probes[1] = 5.0;
        probes[2] = 997.0;
    }
    const double f0 = view->toWork(probes[0]);
    const double f1 = view->toWork(probes[1]);
    const double f2 = view->toWork(probes[2]);
    conversion.factor = (f1 - f0) / (probes[1] - probes[0]);
    conversion.offset = f0 - conversion.factor * probes[0];
    const double expected = conversion.factor * probes[2] + conversion.offset;
    conversion.affine = std::isfinite(conversion.factor) && std::isfinite(conversion.offset)
                        && std::fabs(expected - f2) <= 1e-9 * std::max(1.0, std::fabs(f2));
    conversion.identity = conversion.affine && conversion.factor == 1 && conversion.offset == 0
                          && !(conversion.hasNa && conversion.na == 0);
    return conversion;
}

inline double PdmvLogDataSrc::convert(const Conversion &conversion, const PdmConstWorkNumericObject *view,
                                      const PdmConstVectorInterface<double> *values, int row)
{
    if (conversion.identity)
        return values->value(row) + 0.0;
    if (!conversion.affine)
        return view->value(row);
    const double stored = values->value(row);
    if ((conversion.hasNa && stored == conversion.na) || std::fabs(stored) == std::numeric_limits<double>::max())
        return stored;
    return conversion.factor * stored + conversion.offset;
}

void PdmvLogDataSrc::updateConversions()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::updateConversions");
    // True vertical depths follow the trajectory: never affine.
    const PdmSharedSemantic semantic = m_workIndex ? m_workIndex->semantic() : PdmSharedSemantic();
    const bool verticalTag = semantic && semantic->tag() == QLatin1String("verticaldepth");
    m_indexConversion = conversionOf(m_workIndex.data(), !m_workDatum.isVertical() && !verticalTag);
    m_curveConversion = conversionOf(m_workCurve.data(), true);
    m_storedUnits = m_indexValues && m_curveValues && m_indexConversion.identity && m_curveConversion.identity;
}

void PdmvLogDataSrc::curveUnitChanged()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::curveUnitChanged");
    updateConversions();
    dataUpdated();
}

PdmvGraphic *PdmvLogDataSrc::graphic() const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::graphic");
    return m_graphic.data();
}

int PdmvLogDataSrc::numSamples() const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::numSamples");
    return m_workIndex ? m_workIndex->numValues() : 0;
}

std::string PdmvLogDataSrc::name() const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::name");
    QString text = m_curve ? m_curve->name() : QString();
    if (m_multipleCurve) {
        QString dimension;
        if (m_dimension >= 0 && m_dimension < m_multipleCurve->dimensions())
            dimension = m_multipleCurve->dimName(m_dimension);
        if (dimension.isEmpty())
            dimension = QString::number(m_dimension);
        text = QStringLiteral("%1 (%2)").arg(text, dimension);
    }
    m_name = text.toStdString();
    return m_name;
}

const char *PdmvLogDataSrc::className() const
{
    return "PdmvLogDataSrc";
}

std::string PdmvLogDataSrc::unitX() const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::unitX");
    if (!m_workIndex)
        return m_unitXText;
    const std::string symbol = m_workIndex->dataUnit().symbol().toStdString();
    if (symbol != m_unitXText) {
        m_unitXText = symbol;
        const_cast<PdmvLogDataSrc *>(this)->dataUpdated();
    }
    return m_unitXText;
}

std::string PdmvLogDataSrc::unitY() const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::unitY");
    Unit unit;
    if (m_numericCurve)
        unit = m_numericCurve->unit();
    else if (m_scriptedCurve)
        unit = m_scriptedCurve->unit();
    else if (m_multipleCurve && m_dimension >= 0 && m_dimension < m_multipleCurve->dimensions())
        unit = m_multipleCurve->unit(m_dimension);
    m_unitYText = pdmvShownUnit(unit).symbol().toStdString();
    return m_unitYText;
}

bool PdmvLogDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::domain");
    if (!m_workIndex || m_workIndex->numValues() == 0) {
        pdmvLogSetOut(min, 0);
        pdmvLogSetOut(max, 0);
        return false;
    }
    // The lowest and highest depth, whichever way the index was logged: an index logged upwards
    // (or turned into elevations) has its highest depth in its first row.
    double low = m_workIndex->first(), high = m_workIndex->last();
    if (low > high)
        std::swap(low, high);
    pdmvLogSetOut(min, low);
    pdmvLogSetOut(max, high);
    return true;
}

bool PdmvLogDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::range");
    if (!m_workCurve || !m_workCurve->hasLimits()) {
        const double none = m_workCurve && m_workCurve->hasNaValue() ? m_workCurve->naValue() : 0.0;
        pdmvLogSetOut(min, none);
        pdmvLogSetOut(max, none);
        return false;
    }
    double low = m_workCurve->workMin();
    double high = m_workCurve->workMax();
    if (low > high)
        std::swap(low, high);
    pdmvLogSetOut(min, low);
    pdmvLogSetOut(max, high);
    return true;
}

bool PdmvLogDataSrc::sorted() const
{
    return true;
}

void PdmvLogDataSrc::setCurrentDomain()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::setCurrentDomain");
    m_first = 0;
    m_last = numSamples() - 1;
}

bool PdmvLogDataSrc::acceptable(int row) const
{
    return row >= 0 && row < m_workCurve->size() && m_workCurve->isValid(row)
           && !m_workCurve->PdmConstVectorInterface<double>::isNa(row);
}

double PdmvLogDataSrc::storedIndexValue(int row) const
{
    return m_workIndex->PdmConstVectorInterface<double>::value(row);
}

void PdmvLogDataSrc::setCurrentDomain(double min, double max)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::setCurrentDomain");
    const int n = numSamples();
    m_first = 0;
    m_last = n - 1;
    if (n == 0 || !m_workCurve)
        return;
    double low = m_workIndex->fromWork(min);
    double high = m_workIndex->fromWork(max);
    if (low > high)
        std::swap(low, high);
    const int rows = std::min(n, int(m_workCurve->size()));

    // Widened to the acceptable sample just outside the window, and never ending inside a run
    // of equal index values, so that lines reach the edges of the plot.
    int f = m_workIndex->find(low, PdmIndex::FindPrevious, true);
    if (f >= 0) {
        f = std::min(f, rows - 1);
        while (f >= 0 && !acceptable(f))
            --f;
        if (f >= 0) {
            const double value = storedIndexValue(f);
            for (int p = f - 1; p >= 0; --p) {
                if (!acceptable(p))
                    continue;
                if (storedIndexValue(p) != value)
                    break;
                f = p;
            }
            m_first = f;
        }
    }
    int l = m_workIndex->find(high, PdmIndex::FindNext, true);
    if (l >= 0) {
        l = std::min(l, rows - 1);
        while (l >= 0 && !acceptable(l))
            --l;
        if (l >= 0) {
            const double value = storedIndexValue(l);
            for (int q = l + 1; q < rows; ++q) {
                if (!acceptable(q))
                    continue;
                if (storedIndexValue(q) != value)
                    break;
                l = q;
            }
            m_last = l;
        }
    }
}

bool PdmvLogDataSrc::currentDomainLimits(int *first, int *last) const
{
    // Asked per hit test: no call-stack scope.
    if (first)
        *first = m_first;
    if (last)
        *last = m_last;
    return m_enabled;
}

bool PdmvLogDataSrc::values(int i, double *x, double *y) const
{
    // Per sample: in stored units the two reads and the validity in line, without the frame the
    // conversions' path needs (the series' hit tests and the fills' searches call it per sample).
    if (m_storedUnits) {
        const qsizetype rows = std::min(m_indexValues->size(), m_curveValues->size());
        if (i >= 0 && i < rows) {
            const double sx = m_indexValues->value(i), sy = m_curveValues->value(i);
            const bool valid = !m_curveValues->isNa(i) && m_curveValues->isValid(i) && m_indexValues->isValid(i);
            // factor * v + offset with factor 1 and offset 0: v + 0.0 (a negative zero turns positive).
            pdmvLogSetOut(x, sx + 0.0);
            pdmvLogSetOut(y, sy + 0.0);
            return valid;
        }
    }
    return convertedValues(i, x, y);
}

bool PdmvLogDataSrc::convertedValues(int i, double *x, double *y) const
{
    if (!m_indexValues || !m_curveValues || i < 0 || i >= m_indexValues->size() || i >= m_curveValues->size()) {
        pdmvLogSetOut(x, 0);
        pdmvLogSetOut(y, 0);
        return false;
    }
    pdmvLogSetOut(x, convert(m_indexConversion, m_workIndex.data(), m_indexValues, i));
    pdmvLogSetOut(y, convert(m_curveConversion, m_workCurve.data(), m_curveValues, i));
    return m_curveValues->isValid(i) && !m_curveValues->isNa(i) && m_indexValues->isValid(i);
}

// values() over the arrays: a subclass that changes values() changes this one alike.
bool PdmvLogDataSrc::plainArrays(PlainArrays *arrays) const
{
    // Where blockValues reads the stored arrays as they stand (work units equal to the stored
    // ones, no masks, an NA other than zero through the views).
    const qsizetype rows =
        m_indexValues && m_curveValues ? std::min(m_indexValues->size(), m_curveValues->size()) : 0;
    if (rows <= 0 || rows > std::numeric_limits<int>::max() || !m_indexConversion.affine
        || !m_curveConversion.affine || m_indexValues->invalidCount() > 0 || m_curveValues->invalidCount() > 0)
        return false;
    if (m_indexConversion.factor != 1 || m_indexConversion.offset != 0 || m_curveConversion.factor != 1
        || m_curveConversion.offset != 0 || (m_indexConversion.hasNa && m_indexConversion.na == 0)
        || (m_curveConversion.hasNa && m_curveConversion.na == 0))
        return false;
    arrays->x = m_indexValues->data().constData();
    arrays->y = m_curveValues->data().constData();
    arrays->rows = int(rows);
    arrays->hasNa = m_curveValues->hasNa();
    arrays->na = m_curveValues->naValue();
    return true;
}

int PdmvLogDataSrc::blockValues(int first, int step, int count, double *x, double *y, bool *valid) const
{
    const qsizetype rows =
        m_indexValues && m_curveValues ? std::min(m_indexValues->size(), m_curveValues->size()) : 0;
    // The masks of invalid samples are read only when there are some.
    const bool indexMask = rows > 0 && m_indexValues->invalidCount() > 0;
    const bool curveMask = rows > 0 && m_curveValues->invalidCount() > 0;
    if (rows > 0 && m_indexConversion.affine && m_curveConversion.affine) {
        // values() over the stored arrays, with the views' conversions inline.
        const double *index = m_indexValues->data().constData();
        const double *curve = m_curveValues->data().constData();
        const bool hasNa = m_curveValues->hasNa();
        const double na = m_curveValues->naValue();
        const double kMax = std::numeric_limits<double>::max();
        const double xf = m_indexConversion.factor, xo = m_indexConversion.offset;
        const double yf = m_curveConversion.factor, yo = m_curveConversion.offset;
        const bool xHasNa = m_indexConversion.hasNa, yHasNa = m_curveConversion.hasNa;
        const double xNa = m_indexConversion.na, yNa = m_curveConversion.na;
        const long long lastRow = first + static_cast<long long>(count - 1) * step;
        if (count > 0 && first >= 0 && first < rows && lastRow >= 0 && lastRow < rows && xf == 1 && xo == 0
            && yf == 1 && yo == 0 && !(xHasNa && xNa == 0) && !(yHasNa && yNa == 0)) {
            // Stored in the work units, every row inside: factor * v + offset is v + 0.0 (a
            // negative zero turns positive), whatever the NA.
            const double *ip = index + first, *cp = curve + first;
            if (step == 1) {
                // The same loop with a unit step, which the compiler can widen; then the masks'
                // invalid rows, read in place (a bool written may alias the vectors).
                for (int k = 0; k < count; ++k) {
                    const double sy = cp[k];
                    x[k] = ip[k] + 0.0;
                    y[k] = sy + 0.0;
                    valid[k] = !(hasNa && sy == na);
                }
                if (curveMask)
                    PdmvLogMaskBits(m_curveValues, true).clearInvalid(first, count, valid);
                if (indexMask)
                    PdmvLogMaskBits(m_indexValues, true).clearInvalid(first, count, valid);
                return count;
            }
            if (!curveMask && !indexMask) {
                for (int k = 0; k < count; ++k, ip += step, cp += step) {
                    const double sy = *cp;
                    x[k] = *ip + 0.0;
                    y[k] = sy + 0.0;
                    valid[k] = !(hasNa && sy == na);
                }
                return count;
            }
            // Other steps: the masks' bytes read in place: a bool written to valid may alias the
            // vectors, so isValid() would load each vector's count and mask again for every sample.
            const PdmvLogMaskBits curveBits(m_curveValues, curveMask), indexBits(m_indexValues, indexMask);
            for (int k = 0, i = first; k < count; ++k, i += step, ip += step, cp += step) {
                const double sy = *cp;
                x[k] = *ip + 0.0;
                y[k] = sy + 0.0;
                valid[k] = !(hasNa && sy == na) && !curveBits.invalid(i) && !indexBits.invalid(i);
            }
            return count;
        }
        // The masks read in place here too, as in the stored units' loop above.
        const PdmvLogMaskBits curveBits(m_curveValues, curveMask), indexBits(m_indexValues, indexMask);
        for (int k = 0; k < count; ++k) {
            const int i = first + k * step;
            if (i < 0 || i >= rows) {
                x[k] = 0;
                y[k] = 0;
                valid[k] = false;
                continue;
            }
            // As convert(): the NA value and the largest magnitudes pass unchanged.
            const double sx = index[i], sy = curve[i];
            const double cx = xf * sx + xo, cy = yf * sy + yo;
            x[k] = (xHasNa && sx == xNa) || std::fabs(sx) == kMax ? sx : cx;
            y[k] = (yHasNa && sy == yNa) || std::fabs(sy) == kMax ? sy : cy;
            valid[k] = !(hasNa && sy == na) && !curveBits.invalid(i) && !indexBits.invalid(i);
        }
        return count;
    }
    const PdmConstWorkNumericObject *indexView = m_workIndex.data();
    const PdmConstWorkNumericObject *curveView = m_workCurve.data();
    for (int k = 0; k < count; ++k) {
        const int i = first + k * step;
        if (i < 0 || i >= rows) {
            x[k] = 0;
            y[k] = 0;
            valid[k] = false;
            continue;
        }
        x[k] = convert(m_indexConversion, indexView, m_indexValues, i);
        y[k] = convert(m_curveConversion, curveView, m_curveValues, i);
        valid[k] = m_curveValues->isValid(i) && !m_curveValues->isNa(i) && m_indexValues->isValid(i);
    }
    return count;
}

bool PdmvLogDataSrc::sendsDataEvents() const
{
    return true;
}

void PdmvLogDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::dataChanged");
    dataUpdated();
}

bool PdmvLogDataSrc::enabled() const
{
    return m_enabled;
}

void PdmvLogDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::setEnabled");
    m_enabled = on;
}

bool PdmvLogDataSrc::hasZ() const
{
    return false;
}

std::string PdmvLogDataSrc::unitZ() const
{
    return std::string();
}

bool PdmvLogDataSrc::zRange(double *min, double *max) const
{
    pdmvLogSetOut(min, 0);
    pdmvLogSetOut(max, 0);
    return false;
}

bool PdmvLogDataSrc::zValue(int, double *z) const
{
    pdmvLogSetOut(z, 0);
    return false;
}

void PdmvLogDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::sourceChanged");
    notifyObservers(EV_RANGE_RESET, nullptr);
}

void PdmvLogDataSrc::dataUpdated()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::dataUpdated");
    // The views have followed the model already; the inline conversions must at once.
    updateConversions();
    if (m_inGroupBlock) {
        m_pendingUpdate = true;
        return;
    }
    m_pendingUpdate = false;
    if (m_workIndex)
        m_unitXText = m_workIndex->dataUnit().symbol().toStdString();
    notifyObservers(EV_DATA, nullptr);
    m_enabled = numSamples() > 0;
    if (m_graphic)
        m_graphic->refresh(true);
    emit dataSrcChanged();
}

void PdmvLogDataSrc::workUnitsChanged()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::workUnitsChanged");
    if (m_workIndex)
        m_workIndex->setWorkUnit(m_unitX);
    if (m_workCurve)
        m_workCurve->setWorkUnit(m_unitY);
    updateConversions();
    dataUpdated();
}

void PdmvLogDataSrc::workDatumChanged()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::workDatumChanged");
    if (m_workIndex)
        m_workIndex->setWorkDatum(m_workDatum, false);
    updateConversions();
    dataUpdated();
}

void PdmvLogDataSrc::groupBlockStarted()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::groupBlockStarted");
    m_inGroupBlock = true;
}

void PdmvLogDataSrc::groupBlockEnded()
{
    CALL_STACK_SCOPE("PdmvLogDataSrc::groupBlockEnded");
    m_inGroupBlock = false;
    if (m_pendingUpdate)
        dataUpdated();
}
