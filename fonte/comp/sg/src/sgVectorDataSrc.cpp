/*
 * Serves samples from two or three parallel vectors, which it may own or merely refer to, and
 * keeps their minima and maxima cached. Each constructor ends in init, which fills in absent x and
 * y vectors and computes the extents. After that domain, range and zRange answer from the cache,
 * while count, values and zValue read the vectors directly. Whoever alters the vectors must
 * therefore call dataChanged before the extents are right again.
 */
#include "sgVectorDataSrc.h"

#include "callStack.h"

#include <algorithm>

// The vectors are not copied. With ownsX or ownsY false, the caller has to keep them alive as long
// as this source is used.
SgVectorDataSrc::SgVectorDataSrc(const std::string &name, std::vector<double> *xValues,
                                 const std::string &unitX, std::vector<double> *yValues,
                                 const std::string &unitY, bool ownsX, bool ownsY,
                                 bool hasInvalidValue, double invalidValue, bool sorted)
    : m_name(name), m_unitX(unitX), m_unitY(unitY), m_x(xValues), m_y(yValues), m_ownsX(ownsX),
      m_ownsY(ownsY), m_hasInvalidValue(hasInvalidValue), m_invalidValue(invalidValue),
      m_sorted(sorted)
{
    CALL_STACK_SCOPE("SgVectorDataSrc::SgVectorDataSrc");
    init();
}

SgVectorDataSrc::SgVectorDataSrc(const std::string &name, std::vector<double> *xValues,
                                 const std::string &unitX, std::vector<double> *yValues,
                                 const std::string &unitY, std::vector<double> *zValues,
                                 const std::string &unitZ, bool ownsX, bool ownsY, bool ownsZ,
                                 bool hasInvalidValue, double invalidValue, bool sorted)
    : m_name(name), m_unitX(unitX), m_unitY(unitY), m_unitZ(unitZ), m_x(xValues), m_y(yValues),
      m_z(zValues), m_ownsX(ownsX), m_ownsY(ownsY), m_ownsZ(ownsZ),
      m_hasInvalidValue(hasInvalidValue), m_invalidValue(invalidValue), m_sorted(sorted)
{
    CALL_STACK_SCOPE("SgVectorDataSrc::SgVectorDataSrc");
    init();
}

// Here the arrays are copied, so the caller may release them at once. A null array or a count of
// zero or less gives an empty vector, and one empty vector is enough to make count return 0.
SgVectorDataSrc::SgVectorDataSrc(const std::string &name, int count, const double *xs,
                                 const std::string &unitX, const double *ys,
                                 const std::string &unitY, bool hasInvalidValue,
                                 double invalidValue, bool sorted)
    : m_name(name), m_unitX(unitX), m_unitY(unitY), m_ownsX(true), m_ownsY(true),
      m_hasInvalidValue(hasInvalidValue), m_invalidValue(invalidValue), m_sorted(sorted)
{
    CALL_STACK_SCOPE("SgVectorDataSrc::SgVectorDataSrc");
    const int n = std::max(count, 0);
    m_x = (xs && n) ? new std::vector<double>(xs, xs + n) : new std::vector<double>();
    m_y = (ys && n) ? new std::vector<double>(ys, ys + n) : new std::vector<double>();
    init();
}

SgVectorDataSrc::~SgVectorDataSrc()
{
    CALL_STACK_SCOPE("SgVectorDataSrc::~SgVectorDataSrc");
    if (m_ownsX)
        delete m_x;
    // The same vector may serve for more than one axis; the comparisons keep it from being deleted
    // twice.
    if (m_ownsY && m_y != m_x)
        delete m_y;
    if (m_ownsZ && m_z != m_x && m_z != m_y)
        delete m_z;
}

// The other methods use m_x and m_y without a null test, so missing ones are replaced by empty
// vectors owned here. A missing z stays null, which means there is no z.
void SgVectorDataSrc::init()
{
    CALL_STACK_SCOPE("SgVectorDataSrc::init");
    if (!m_x)
        m_x = new std::vector<double>(), m_ownsX = true;
    if (!m_y)
        m_y = new std::vector<double>(), m_ownsY = true;
    m_enabled = true;
    computeExtents();
}

int SgVectorDataSrc::count() const
{
    // Samples are valid for every vector: the shortest decides.
    size_t n = std::min(m_x->size(), m_y->size());
    if (m_z)
        n = std::min(n, m_z->size());
    return int(n);
}

bool SgVectorDataSrc::descending() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::descending");
    return m_descending;
}

// The first valid sample seeds both limits, so the invalid value never enters them: with -999 as
// invalid, -999, 4, 2 gives 2 to 4. Without a valid sample both limits are set to the invalid
// value, or to 0 if there is none, and the result is false.
bool SgVectorDataSrc::extent(const std::vector<double> *v, double *min, double *max) const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::extent");
    const size_t n = size_t(count());
    size_t i = 0;
    if (m_hasInvalidValue)
        while (i < n && (*v)[i] == m_invalidValue)
            ++i;
    if (i >= n) {
        *min = *max = m_hasInvalidValue ? m_invalidValue : 0.0;
        return false;
    }
    double lo = (*v)[i], hi = lo;
    for (++i; i < n; ++i) {
        const double d = (*v)[i];
        if (m_hasInvalidValue && d == m_invalidValue)
            continue;
        if (d < lo)
            lo = d;
        if (d > hi)
            hi = d;
    }
    *min = lo;
    *max = hi;
    return true;
}

void SgVectorDataSrc::computeExtents()
{
    CALL_STACK_SCOPE("SgVectorDataSrc::computeExtents");
    const int n = count();
    // Fewer than two samples have no direction.
    m_descending = m_sorted && n >= 2 && !((*m_x)[size_t(n - 1)] >= (*m_x)[0]);
    // Sorted x needs no scan, as its ends are its limits: 9, 5, 1 is descending, so the minimum is
    // 1 and the maximum 9. The ends are taken as they stand, without a test for the invalid value.
    // Equal ends count as ascending.
    if (m_sorted) {
        m_hasX = n > 0;
        if (m_hasX) {
            m_xMin = m_descending ? (*m_x)[size_t(n - 1)] : (*m_x)[0];
            m_xMax = m_descending ? (*m_x)[0] : (*m_x)[size_t(n - 1)];
        } else {
            m_xMin = m_xMax = m_hasInvalidValue ? m_invalidValue : 0.0;
        }
    } else {
        m_hasX = extent(m_x, &m_xMin, &m_xMax);
    }
    m_hasY = extent(m_y, &m_yMin, &m_yMax);
    if (m_z) {
        m_hasZExtent = extent(m_z, &m_zMin, &m_zMax);
    } else {
        m_zMin = m_zMax = 0;
        m_hasZExtent = false;
    }
}

std::string SgVectorDataSrc::name() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::name");
    return m_name;
}

const char *SgVectorDataSrc::className() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::className");
    static const char kName[] = "SgVectorDataSrc";
    return kName;
}

std::string SgVectorDataSrc::unitX() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::unitX");
    return m_unitX;
}

std::string SgVectorDataSrc::unitY() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::unitY");
    return m_unitY;
}

// The limits are written even when the result is false; they are then the substitutes chosen by
// computeExtents.
bool SgVectorDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::domain");
    if (min)
        *min = m_xMin;
    if (max)
        *max = m_xMax;
    return m_hasX;
}

bool SgVectorDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::range");
    if (min)
        *min = m_yMin;
    if (max)
        *max = m_yMax;
    return m_hasY;
}

bool SgVectorDataSrc::sorted() const
{
    // Asked per hit test: no call-stack scope.
    return m_sorted;
}

void SgVectorDataSrc::setCurrentDomain()
{
}

void SgVectorDataSrc::setCurrentDomain(double, double)
{
}

bool SgVectorDataSrc::currentDomainLimits(int *first, int *last) const
{
    // Asked per hit test: no call-stack scope.
    const int n = count();
    if (n == 0)
        return false;
    // First and last follow rising x, not rising index: for the descending 9, 5, 1 they are 2 and
    // 0. They are also filled for a disabled source, where only the result is false. An empty
    // source leaves them untouched.
    if (first)
        *first = m_descending ? n - 1 : 0;
    if (last)
        *last = m_descending ? 0 : n - 1;
    return m_enabled;
}

// An index out of range leaves x and y alone. A sample with an invalid value is still written out,
// and only the false result tells it apart.
bool SgVectorDataSrc::values(int i, double *x, double *y) const
{
    if (i < 0 || i >= count())
        return false;
    const double vx = (*m_x)[size_t(i)];
    const double vy = (*m_y)[size_t(i)];
    if (x)
        *x = vx;
    if (y)
        *y = vy;
    return !(m_hasInvalidValue && (vx == m_invalidValue || vy == m_invalidValue));
}

// Direct access for callers that loop over the samples themselves, refused when an invalid value
// is in use. The pointers hold only until a vector is resized or deleted, and rows is the shortest
// length, not that of either array.
bool SgVectorDataSrc::plainArrays(PlainArrays *arrays) const
{
    if (m_hasInvalidValue)
        return false;
    arrays->x = m_x->data();
    arrays->y = m_y->data();
    arrays->rows = count();
    arrays->hasNa = false;
    arrays->na = 0;
    return true;
}

bool SgVectorDataSrc::sendsDataEvents() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::sendsDataEvents");
    return true;
}

// The extents are renewed before the observers are told, so that they read the new limits when
// they react.
void SgVectorDataSrc::dataChanged()
{
    CALL_STACK_SCOPE("SgVectorDataSrc::dataChanged");
    computeExtents();
    notifyObservers(EV_DATA, nullptr);
}

bool SgVectorDataSrc::enabled() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::enabled");
    return m_enabled;
}

// Nobody is notified. In this class the flag affects only currentDomainLimits; values keeps
// answering for a disabled source.
void SgVectorDataSrc::setEnabled(bool on)
{
    CALL_STACK_SCOPE("SgVectorDataSrc::setEnabled");
    m_enabled = on;
}

bool SgVectorDataSrc::hasZ() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::hasZ");
    return m_z != nullptr;
}

std::string SgVectorDataSrc::unitZ() const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::unitZ");
    return m_unitZ;
}

// Without a z vector the limits are 0 and 0 and the result is false.
bool SgVectorDataSrc::zRange(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgVectorDataSrc::zRange");
    if (min)
        *min = m_zMin;
    if (max)
        *max = m_zMax;
    return m_hasZExtent;
}

bool SgVectorDataSrc::zValue(int i, double *z) const
{
    if (!m_z || i < 0 || i >= count())
        return false;
    const double v = (*m_z)[size_t(i)];
    if (z)
        *z = v;
    return !(m_hasInvalidValue && v == m_invalidValue);
}

// Announces a range reset without recomputing the extents; changed vector contents need
// dataChanged.
void SgVectorDataSrc::sourceChanged()
{
    CALL_STACK_SCOPE("SgVectorDataSrc::sourceChanged");
    notifyObservers(EV_RANGE_RESET, nullptr);
}
