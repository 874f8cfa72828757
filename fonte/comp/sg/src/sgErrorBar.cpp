/*
 * Draws an error bar with two end caps at each visible sample that has both a value and an error.
 * The constructor observes the series and the error sources, and observedDestroyed clears the
 * pointer of whichever one ends, so draw tests them on each call. draw narrows the series to the
 * visible window, walks the base data's indexes and reads the errors at those same indexes, while
 * capOffsets turns the cap size into world distances. A changed cap size sets a change bit, which
 * writeChanges turns into a script line.
 */
#include "sgErrorBar.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgLuaText.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPointDataSrc.h"
#include "sgSeries.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <algorithm>

// One source may serve as both errors and secondErrors: it is then observed once here and deleted
// once in the destructor. The owns flag covers the error sources only, never the series; the style
// is created here and belongs to this object.
SgErrorBar::SgErrorBar(const std::string &name, SgSeries *series, SgPointDataSrc *errors,
                       SgPointDataSrc *secondErrors, bool owns)
    : SgObject(name, true, 0), m_series(series), m_errors(errors), m_secondErrors(secondErrors), m_owns(owns),
      m_style(new SgStyle(new SgPen(SgColor::black, LS_CONTINUOUS, 0.1, MM), nullptr, nullptr))
{
    CALL_STACK_SCOPE("SgErrorBar::SgErrorBar");
    // The series is not ours, nor are the error sources unless owned: learn of their end rather
    // than draw through a freed one.
    if (m_series)
        observe(m_series, EV_LOG_CHANGED);
    if (m_errors)
        observe(m_errors, EV_LOG_CHANGED);
    if (m_secondErrors && m_secondErrors != m_errors)
        observe(m_secondErrors, EV_LOG_CHANGED);
}

SgErrorBar::~SgErrorBar()
{
    CALL_STACK_SCOPE("SgErrorBar::~SgErrorBar");
    delete m_style;
    if (m_owns) {
        delete m_errors;
        // Still correct after the delete above: a shared source is either equal in both pointers
        // or has been cleared in both by observedDestroyed.
        if (m_secondErrors != m_errors)
            delete m_secondErrors;
    }
}

void SgErrorBar::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgErrorBar::observedDestroyed");
    SgObject::observedDestroyed(subject);
    if (subject == static_cast<SgObserver *>(m_series))
        m_series = nullptr;
    if (subject == static_cast<SgObserver *>(m_errors))
        m_errors = nullptr;
    // Separate tests rather than an else chain, because one source can fill both roles and both
    // pointers must then be cleared.
    if (subject == static_cast<SgObserver *>(m_secondErrors))
        m_secondErrors = nullptr;
}

const char *SgErrorBar::className() const
{
    CALL_STACK_SCOPE("SgErrorBar::className");
    return "SgErrorBar";
}

bool SgErrorBar::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgErrorBar::inherits");
    return sameClassName(name, "SgErrorBar") || sgObjectInherits(name);
}

SgStyle *SgErrorBar::style()
{
    CALL_STACK_SCOPE("SgErrorBar::style");
    return m_style;
}

void SgErrorBar::setBarSize(double size, int unit)
{
    CALL_STACK_SCOPE("SgErrorBar::setBarSize");
    // Setting the same size and unit again leaves the change bit alone, so no script line results
    // from it.
    if (size == m_barSize && unit == m_barSizeUnit)
        return;
    m_barSize = size;
    m_barSizeUnit = unit;
    setChanged(CH_BAR_SIZE);
}

double SgErrorBar::barSize() const
{
    CALL_STACK_SCOPE("SgErrorBar::barSize");
    return m_barSize;
}

int SgErrorBar::barSizeUnit() const
{
    CALL_STACK_SCOPE("SgErrorBar::barSizeUnit");
    return m_barSizeUnit;
}

void SgErrorBar::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgErrorBar::writeChanges");
    SgObject::writeChanges(out);
    if (changeBits() & CH_BAR_SIZE)
        out << scriptName() << ":setBarSize(" << SgLuaText::number(m_barSize) << ", " << m_barSizeUnit << ")\n";
}

// The world offsets below and above d that make a cap cover the device positions p - e to
// p + e around d's own pixel p.
void SgErrorBar::capOffsets(SgPainter *painter, bool vertical, double d, double *plus, double *minus) const
{
    CALL_STACK_SCOPE("SgErrorBar::capOffsets");
    // The cap is centred on the sample: a size of 4 gives 2 to each side.
    const double half = m_barSize * 0.5;
    const bool mm = m_barSizeUnit == MM;
    const int e = vertical ? painter->sizeToPixelsY(half, mm) : painter->lengthToPixelsX(half, mm);
    int p = 0;
    double above = 0, below = 0, unused = 0;
    if (vertical) {
        // Going through pixels keeps the cap symmetrical on screen even where the axis is
        // logarithmic. If the pixels around d = 100 map back to 10 and 1000, the two offsets are
        // 90 and 900. Where world values fall as pixels grow, both offsets come out negative, and
        // d - minus to d + plus still spans the cap.
        painter->toPixels(0, d, nullptr, &p);
        painter->fromPixels(0, p + e, &unused, &above);
        painter->fromPixels(0, p - e, &unused, &below);
    } else {
        painter->toPixels(d, 0, &p, nullptr);
        painter->fromPixels(p + e, 0, &above, &unused);
        painter->fromPixels(p - e, 0, &below, &unused);
    }
    *plus = above - d;
    *minus = d - below;
}

void SgErrorBar::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgErrorBar::draw");
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    SgPointDataSrc *base = m_series ? m_series->baseData() : nullptr;
    if (!t || !base || !m_errors || !visible())
        return;
    painter->setStyle(m_style);
    // Vertical means that the domain runs along y and the values along x, hence the swapped
    // coordinates in the drawing calls below.
    const bool vertical = m_series->direction() == SgAxe::VERTICAL;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!t->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    const double lo = vertical ? std::min(y1, y2) : std::min(x1, x2);
    const double hi = vertical ? std::max(y1, y2) : std::max(x1, x2);
    const bool logDomain = vertical ? t->logY() : t->logX();
    // The series' samples in view, as the series finds them. The errors are read by the series'
    // indexes: their sources (another series' data, shared) keep their own current domain.
    if (SgPointDataSrc *data = m_series->data())
        data->setCurrentDomain(lo, hi);
    int first = 0, last = 0;
    if (!base->currentDomainLimits(&first, &last))
        return;
    // A descending source has first above last. The walk therefore steps by sign and ends on
    // equality: limits 7 and 3 visit 7, 6, 5, 4, 3.
    const int step = last >= first ? 1 : -1;
    double plus = 0, minus = 0;
    bool haveOffsets = false;
    for (int i = first;; i += step) {
        if (base->exhausted())
            break;
        double d = 0, v = 0, unused = 0, e1 = 0, e2 = 0;
        // A sample without its value, or without an error, gets no bar.
        if (base->values(i, &d, &v) && m_errors->values(i, &unused, &e1)
            && (!m_secondErrors || m_secondErrors->values(i, &unused, &e2))) {
            // Without a second source the error is symmetrical: v = 10 and e1 = 2 give a bar from
            // 8 to 12. With a second error of 1 it runs from 9 to 12, as e1 reaches upwards and e2
            // downwards.
            if (!m_secondErrors)
                e2 = e1;
            // On a linear axis the offsets from the first drawn sample serve for the rest; on a
            // logarithmic one they depend on d and are worked out for each sample.
            if (logDomain || !haveOffsets) {
                capOffsets(painter, vertical, d, &plus, &minus);
                haveOffsets = true;
            }
            const double low = v - e2, high = v + e1;
            if (vertical) {
                painter->drawWorldLine(low, d, high, d);
                painter->drawWorldLine(low, d - minus, low, d + plus);
                painter->drawWorldLine(high, d - minus, high, d + plus);
            } else {
                painter->drawWorldLine(d, low, d, high);
                painter->drawWorldLine(d - minus, low, d + plus, low);
                painter->drawWorldLine(d - minus, high, d + plus, high);
            }
        }
        // Tested after drawing, so the last sample is included and i never steps beyond it.
        if (i == last)
            break;
    }
}
