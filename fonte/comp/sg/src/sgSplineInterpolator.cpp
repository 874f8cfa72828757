/*
 * Wraps a point source and answers like one, but with samples of a natural cubic spline through
 * the points in the current domain. The samples are cached: data events, the source's end and a
 * changed index range set m_pending, and range() or currentDomainLimits() then calls recompute().
 * values() reads the cache as it stands, so ask for the limits first. While disabled, these three
 * pass straight through to the source. The source is not owned.
 */
#include "sgSplineInterpolator.h"

#include "callStack.h"

#include <cmath>

SgSplineInterpolator::SgSplineInterpolator(const std::string &name, SgPointDataSrc *source)
    : m_name(name), m_source(source)
{
    CALL_STACK_SCOPE("SgSplineInterpolator::SgSplineInterpolator");
    // Every source tells of its end, whether or not it sends data events.
    if (m_source)
        observe(m_source, EV_LOG_CHANGED);
    if (m_source && m_source->sendsDataEvents())
        observe(m_source, EV_DATA);
}

SgSplineInterpolator::~SgSplineInterpolator()
{
    CALL_STACK_SCOPE("SgSplineInterpolator::~SgSplineInterpolator");
}

void SgSplineInterpolator::observedEvent(SgObserver *, int kind, void *)
{
    CALL_STACK_SCOPE("SgSplineInterpolator::observedEvent");
    // The constructor also observes EV_LOG_CHANGED for the destruction link; that event leaves the
    // samples as they are.
    if (kind != EV_DATA)
        return;
    m_pending = true;
    notifyObservers(EV_DATA, nullptr);
}

void SgSplineInterpolator::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgSplineInterpolator::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_source)) {
        m_source = nullptr;
        // The next recompute() finds no source and empties the cache, so no samples outlive their
        // data.
        m_pending = true;
    }
}

// Rebuilds the cache in three steps: collect usable points, solve for the spline's coefficients,
// then sample each interval. It is const because it fills only cached state. With fewer than two
// usable points the cache stays empty and m_valid false.
void SgSplineInterpolator::recompute() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::recompute");
    m_pending = false;
    m_valid = false;
    m_xs.clear();
    m_ys.clear();
    int first = 0, last = 0;
    if (!m_source || !m_source->currentDomainLimits(&first, &last))
        return;
    std::vector<double> X, Y;
    const int dir = first <= last ? 1 : -1;
    int sense = 0; // +1 increasing x, -1 decreasing, 0 not known yet
    bool monotonic = true;
    for (int i = first;; i += dir) {
        if (m_source->exhausted())
            break;
        double x = 0, y = 0;
        if (m_source->values(i, &x, &y) && std::isfinite(x) && std::isfinite(y)) {
            if (!X.empty()) {
                const double d = x - X.back();
                // The first point at a given x is kept and later ones are dropped.
                if (d == 0) {
                    // A repeated x would make an interval of width 0.
                    if (i == last)
                        break;
                    continue;
                }
                const int s = d > 0 ? 1 : -1;
                if (sense == 0)
                    sense = s;
                else if (s != sense)
                    monotonic = false;
            }
            X.push_back(x);
            Y.push_back(y);
        }
        if (i == last)
            break;
    }
    if (X.size() < 2)
        return;
    const size_t n = X.size() - 1;
    m_xs.reserve(kSamplesPerInterval * n + 1);
    m_ys.reserve(kSamplesPerInterval * n + 1);
    m_valid = true;
    // The range starts from a real point and add() widens it, so it also covers places where the
    // curve swings beyond the data.
    m_rangeMin = m_rangeMax = Y[n];
    auto add = [this](double x, double y) {
        m_xs.push_back(x);
        m_ys.push_back(y);
        if (y < m_rangeMin)
            m_rangeMin = y;
        if (y > m_rangeMax)
            m_rangeMax = y;
    };
    if (!monotonic) {
        // No function of x goes through these points: the plain line.
        for (size_t i = 0; i <= n; ++i)
            add(X[i], Y[i]);
        return;
    }
    // Zeros in mu[0], z[0] and c[n] make the curvature 0 at both ends, the natural spline
    // condition. With only two points, c and d stay 0 and the curve is a straight line.
    std::vector<double> h(n), mu(n + 1, 0), z(n + 1, 0), b(n), c(n + 1, 0), d(n);
    for (size_t i = 0; i < n; ++i)
        h[i] = X[i + 1] - X[i];
    // Forward pass of the tridiagonal solve. For (0,0), (1,1), (2,0): alpha = -6, l = 4, mu[1] =
    // 0.25 and z[1] = -1.5. With falling x, h and l are both negative, so mu stays positive and l
    // never reaches 0 through cancellation.
    for (size_t i = 1; i < n; ++i) {
        const double alpha = 3 * (Y[i + 1] - Y[i]) / h[i] - 3 * (Y[i] - Y[i - 1]) / h[i - 1];
        const double l = 2 * (X[i + 1] - X[i - 1]) - h[i - 1] * mu[i - 1];
        mu[i] = h[i] / l;
        z[i] = (alpha - h[i - 1] * z[i - 1]) / l;
    }
    // Back substitution, from n - 1 down to 0, since c[j] needs c[j + 1]. The same points give
    // c[1] = -1.5, b[0] = 1.5 and d[0] = -0.5.
    for (size_t j = n; j-- > 0;) {
        c[j] = z[j] - mu[j] * c[j + 1];
        b[j] = (Y[j + 1] - Y[j]) / h[j] - h[j] * (c[j + 1] + 2 * c[j]) / 3;
        d[j] = (c[j + 1] - c[j]) / (3 * h[j]);
    }
    bool finite = true;
    for (size_t i = 0; i < n && finite; ++i) {
        const double step = h[i] / kSamplesPerInterval;
        // The interval's right end is left out, as it is the first sample of the next one; this
        // way no point is stored twice.
        for (int k = 0; k < kSamplesPerInterval; ++k) {
            const double x = k * step + X[i];
            const double dx = x - X[i];
            // Halfway through the first interval of that example, dx = 0.5 gives y = 0.6875.
            const double y = ((d[i] * dx + c[i]) * dx + b[i]) * dx + Y[i];
            if (!std::isfinite(y)) {
                finite = false;
                break;
            }
            add(x, y);
        }
    }
    if (!finite) {
        // Overflow in extreme data: the plain line rather than a non-finite sample.
        m_xs.clear();
        m_ys.clear();
        // The failed samples had already widened the range, so it starts over as well.
        m_rangeMin = m_rangeMax = Y[n];
        for (size_t i = 0; i < n; ++i)
            add(X[i], Y[i]);
    }
    // Closes both the curve and the fallback line, whose loops stop before the last point.
    add(X[n], Y[n]);
}

std::string SgSplineInterpolator::name() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::name");
    return m_name;
}

const char *SgSplineInterpolator::className() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::className");
    return "SgSplineInterpolator";
}

std::string SgSplineInterpolator::unitX() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::unitX");
    return m_source ? m_source->unitX() : std::string();
}

std::string SgSplineInterpolator::unitY() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::unitY");
    return m_source ? m_source->unitY() : std::string();
}

bool SgSplineInterpolator::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::domain");
    return m_source && m_source->domain(min, max);
}

// The spline's range can differ from the source's, because the curve may swing past the points and
// only the current domain is sampled.
bool SgSplineInterpolator::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::range");
    if (!m_enabled)
        return m_source && m_source->range(min, max);
    if (m_pending)
        recompute();
    if (min)
        *min = m_rangeMin;
    if (max)
        *max = m_rangeMax;
    return m_valid;
}

bool SgSplineInterpolator::sorted() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::sorted");
    return true;
}

// Runs set() and marks the samples stale only if the source's index range moved. A small pan that
// still covers items 0 to 9 keeps the cache. If a rebuild is already due, the comparison is
// skipped.
template <class SetDomain> void SgSplineInterpolator::changeDomain(SetDomain set)
{
    // This check also guards the callers' lambdas, which use m_source without testing it.
    if (!m_source)
        return;
    int f0 = 0, l0 = 0, f1 = 0, l1 = 0;
    bool had = false;
    if (!m_pending)
        had = m_source->currentDomainLimits(&f0, &l0);
    set();
    if (!m_pending) {
        const bool has = m_source->currentDomainLimits(&f1, &l1);
        if (has != had || f0 != f1 || l0 != l1)
            m_pending = true;
    }
}

void SgSplineInterpolator::setCurrentDomain()
{
    CALL_STACK_SCOPE("SgSplineInterpolator::setCurrentDomain");
    changeDomain([this] { m_source->setCurrentDomain(); });
}

void SgSplineInterpolator::setCurrentDomain(double min, double max)
{
    CALL_STACK_SCOPE("SgSplineInterpolator::setCurrentDomain");
    changeDomain([this, min, max] { m_source->setCurrentDomain(min, max); });
}

// While enabled, the limits are indices into the samples, from 0 to the sample count less 1, not
// item numbers of the source.
bool SgSplineInterpolator::currentDomainLimits(int *first, int *last) const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::currentDomainLimits");
    if (!m_enabled)
        return m_source && m_source->currentDomainLimits(first, last);
    if (m_pending)
        recompute();
    if (m_xs.empty())
        return false;
    if (first)
        *first = 0;
    if (last)
        *last = int(m_xs.size()) - 1;
    return true;
}

bool SgSplineInterpolator::values(int i, double *x, double *y) const
{
    if (!m_enabled)
        return m_source && m_source->values(i, x, y);
    if (i < 0 || size_t(i) >= m_xs.size())
        return false;
    // Either output may be null when the caller wants just one coordinate.
    if (x)
        *x = m_xs[size_t(i)];
    if (y)
        *y = m_ys[size_t(i)];
    return true;
}

bool SgSplineInterpolator::sendsDataEvents() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::sendsDataEvents");
    return m_source && m_source->sendsDataEvents();
}

void SgSplineInterpolator::dataChanged()
{
    CALL_STACK_SCOPE("SgSplineInterpolator::dataChanged");
    if (m_source && m_source->sendsDataEvents())
        m_source->dataChanged();
}

bool SgSplineInterpolator::enabled() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::enabled");
    return m_enabled;
}

// Nothing is marked stale here: events and domain changes are tracked while disabled too, so the
// cache is rebuilt if needed once it is on again. Observers are not notified.
void SgSplineInterpolator::setEnabled(bool on)
{
    CALL_STACK_SCOPE("SgSplineInterpolator::setEnabled");
    m_enabled = on;
}

bool SgSplineInterpolator::hasZ() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::hasZ");
    return false;
}

std::string SgSplineInterpolator::unitZ() const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::unitZ");
    return std::string();
}

bool SgSplineInterpolator::zRange(double *, double *) const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::zRange");
    return false;
}

bool SgSplineInterpolator::zValue(int, double *) const
{
    CALL_STACK_SCOPE("SgSplineInterpolator::zValue");
    return false;
}

void SgSplineInterpolator::sourceChanged()
{
    CALL_STACK_SCOPE("SgSplineInterpolator::sourceChanged");
}
