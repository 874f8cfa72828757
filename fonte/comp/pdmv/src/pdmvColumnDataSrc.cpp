/*
 * Keeps the rows of a depth column in parallel arrays and answers questions about them by row or
 * by depth window. reload fetches the rows through readRows, rebuilds the arrays, applies the
 * filter and resets the current domain; dataUpdated adds the notice to observers and the redraw.
 * The window search is binary, so readRows must deliver tops in ascending order.
 */
#include "pdmvColumnDataSrc.h"

#include "callStack.h"
#include "pdmvGraphic.h"
#include "sgObserver.h"
#include "sgPalette.h"

#include <algorithm>
#include <limits>

// Reads no rows, because readRows depends on members of the derived class. That class calls reload
// once its own constructor has set them.
PdmvColumnDataSrc::PdmvColumnDataSrc(const char *sourceName, bool points, PdmvGraphic *graphic,
                                     const QSharedPointer<SgPalette> &styler, const PdmSharedCurve &curve,
                                     const Unit &unitX, const Unit &unitY, const PdmDepthVisualizationMode &mode)
    : PdmvDataSrcInterface(curve, unitX, unitY, mode, 0), m_name(sourceName), m_points(points), m_graphic(graphic),
      m_styler(styler)
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::PdmvColumnDataSrc");
}

PdmvColumnDataSrc::~PdmvColumnDataSrc()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::~PdmvColumnDataSrc");
}

std::string PdmvColumnDataSrc::name() const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::name");
    return m_name;
}

void PdmvColumnDataSrc::reload()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::reload");
    std::vector<Row> rows;
    readRows(&rows);
    const size_t n = rows.size();
    m_tops.resize(n);
    m_bases.resize(n);
    m_reach.resize(n);
    m_valid.resize(n);
    m_texts.resize(n);
    m_textValid.resize(n);
    // m_reach holds the deepest valid base up to each row: bases 10, 30, 20 give 10, 30, 30. It
    // never decreases, even where intervals overlap, which the binary search in setCurrentDomain
    // relies on. Invalid rows do not raise it.
    double reach = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n; ++i) {
        Row &r = rows[i];
        m_tops[i] = r.top;
        m_bases[i] = m_points ? r.top : r.base;
        if (r.valid)
            reach = std::max(reach, m_bases[i]);
        m_reach[i] = reach;
        m_valid[i] = r.valid;
        m_texts[i] = std::move(r.text);
        m_textValid[i] = r.textValid;
    }
    // Needs the new arrays in place, and m_enabled in turn takes its result.
    updateVisibility();
    m_enabled = m_hasVisibleItems;
    setCurrentDomain();
}

void PdmvColumnDataSrc::dataUpdated()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::dataUpdated");
    // Changes inside an update block are not lost: endUpdate reloads everything once.
    if (m_inUpdateBlock)
        return;
    reload();
    ++m_updates;
    notifyObservers(EV_DATA, nullptr);
    if (m_graphic)
        m_graphic->refresh(true);
}

void PdmvColumnDataSrc::beginUpdate()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::beginUpdate");
    m_inUpdateBlock = true;
}

void PdmvColumnDataSrc::endUpdate()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::endUpdate");
    // The flag must be cleared first, or dataUpdated would return without doing anything.
    m_inUpdateBlock = false;
    dataUpdated();
}

void PdmvColumnDataSrc::workUnitsChanged()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::workUnitsChanged");
    dataUpdated();
}

void PdmvColumnDataSrc::workDatumChanged()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::workDatumChanged");
    dataUpdated();
}

// This version accepts any row. updateVisibility asks it only when a filter text is set.
bool PdmvColumnDataSrc::passesFilter(int) const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::passesFilter");
    return true;
}

void PdmvColumnDataSrc::updateVisibility()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::updateVisibility");
    m_visible.clear();
    const int n = rowCount();
    // Without a filter m_visible stays empty, which means that all rows are shown. Code that reads
    // it must test for empty before indexing.
    if (m_filter.isEmpty()) {
        m_hasVisibleItems = n > 0;
        return;
    }
    m_visible.resize(size_t(n));
    m_hasVisibleItems = false;
    for (int row = 0; row < n; ++row) {
        const bool pass = passesFilter(row);
        m_visible[size_t(row)] = pass;
        m_hasVisibleItems = m_hasVisibleItems || pass;
    }
}

void PdmvColumnDataSrc::setFilter(const QString &text)
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::setFilter");
    // Setting the same text again costs no reload and no redraw.
    if (text == m_filter)
        return;
    m_filter = text;
    dataUpdated();
}

void PdmvColumnDataSrc::setFilter(const std::string &filter)
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::setFilter");
    setFilter(QString::fromStdString(filter));
}

std::string PdmvColumnDataSrc::filter() const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::filter");
    return m_filter.toStdString();
}

SgPalette *PdmvColumnDataSrc::palette()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::palette");
    return m_styler.data();
}

void PdmvColumnDataSrc::setCurrentDomain()
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::setCurrentDomain");
    // With no rows both limits become -1, the mark of an empty domain.
    m_first = rowCount() > 0 ? 0 : -1;
    m_last = rowCount() - 1;
}

// Selects the rows that touch a depth window, whose ends may come in either order. Take intervals
// 0-10, 10-20, 20-30 and 30-40 with the window 12 to 18: first is 1 and past is 2, so rows 1 to 2
// are kept. Markers at 0, 10, 20 and 30 give first 2 and last 1, hence no rows.
void PdmvColumnDataSrc::setCurrentDomain(double low, double high)
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::setCurrentDomain");
    if (low > high)
        std::swap(low, high);
    m_first = m_last = -1;
    const int n = rowCount();
    if (n == 0)
        return;
    // First row reaching down to low, last row whose top is not below high.
    const int first = int(std::lower_bound(m_reach.begin(), m_reach.end(), low) - m_reach.begin());
    const int past = int(std::upper_bound(m_tops.begin(), m_tops.end(), high) - m_tops.begin());
    // The whole column ends above the window, and the domain stays empty.
    if (first >= n)
        return;
    // An interval column also keeps the first interval below the window, as the toolkit stops
    // there; a marker column ends at the last marker inside it.
    const int last = m_points ? past - 1 : std::min(past, n - 1);
    if (last < first)
        return;
    m_first = first;
    m_last = last;
}

bool PdmvColumnDataSrc::currentDomainLimits(int *first, int *last)
{
    // The limits are written even when the result is false, so they may be -1.
    CALL_STACK_SCOPE("PdmvColumnDataSrc::currentDomainLimits");
    if (first)
        *first = m_first;
    if (last)
        *last = m_last;
    return m_enabled && m_first >= 0;
}

bool PdmvColumnDataSrc::values(int row, double *top, double *base) const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::values");
    if (row < 0 || row >= rowCount())
        return false;
    // Depths are filled in for any row within bounds, also one that is filtered out or invalid.
    // The result alone tells whether the row should be used.
    if (top)
        *top = m_tops[size_t(row)];
    if (base)
        *base = m_bases[size_t(row)];
    if (!m_visible.empty() && !m_visible[size_t(row)])
        return false;
    return m_valid[size_t(row)] != 0;
}

bool PdmvColumnDataSrc::values(int row, double *top, double *base, QString *text) const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::values");
    if (!values(row, top, base))
        return false;
    // The text is handed over before its validity is known; a false result may therefore come with
    // a text.
    if (text)
        *text = QString::fromStdString(m_texts[size_t(row)]);
    return m_textValid[size_t(row)] != 0;
}

bool PdmvColumnDataSrc::item(int index, double *begin, double *end, std::string *name)
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::item");
    if (!values(index, begin, end) || !m_textValid[size_t(index)])
        return false;
    if (name)
        *name = m_texts[size_t(index)];
    return true;
}

bool PdmvColumnDataSrc::domain(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::domain");
    const int n = rowCount();
    if (n == 0)
        return false;
    // The rows drawn: shown by the filter and valid (an interval without a depth bounds nothing).
    const auto drawn = [this](int row) {
        return (m_visible.empty() || m_visible[size_t(row)]) && m_valid[size_t(row)];
    };
    // Skips rows not drawn from both ends. If none is drawn, a ends at n and b at -1, and the full
    // row range is used instead.
    int a = 0, b = n - 1;
    while (a < n && !drawn(a))
        ++a;
    while (b >= 0 && !drawn(b))
        --b;
    if (a > b) {
        a = 0;
        b = n - 1;
    }
    if (min)
        *min = m_tops[size_t(a)];
    // An earlier interval may end deeper than the last one: bases 50 and 20 give 50. That is why
    // the running maximum is used and not the base of row b.
    if (max)
        *max = m_points ? m_tops[size_t(b)] : m_reach[size_t(b)];
    return true;
}

bool PdmvColumnDataSrc::range(double *min, double *max) const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::range");
    // The column has no values across its width, so the range is a fixed 0 to 1.
    if (min)
        *min = 0;
    if (max)
        *max = 1;
    return m_hasVisibleItems;
}

PdmvGraphic *PdmvColumnDataSrc::graphic() const
{
    CALL_STACK_SCOPE("PdmvColumnDataSrc::graphic");
    return m_graphic;
}
