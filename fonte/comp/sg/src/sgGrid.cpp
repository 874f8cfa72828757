/*
 * Draws lines across the visible part of a plot at the marks of one axis, in a major and a minor
 * set with a style each. The axis and the plot area are borrowed: both are observed, and
 * observedDestroyed clears the pointer when one goes, so that draw or setAxe stops early. setAxe
 * also records the change for writeChanges and tells the area, while draw finds the world window
 * and hands it to drawMarks once per set.
 */
#include "sgGrid.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTransformation.h"

SgGrid::SgGrid(const std::string &name, SgAxe *axe, SgPlotArea *area)
    : SgObject(name, true, 0), m_area(area),
      m_style(new SgStyle(new SgPen(SgColor::dark_gray, LS_CONTINUOUS, 0.1, MM), nullptr, nullptr)),
      m_minorStyle(new SgStyle(new SgPen(SgColor::gray, LS_NOLINE, 0.1, MM), nullptr, nullptr))
{
    CALL_STACK_SCOPE("SgGrid::SgGrid");
    followAxe(axe);
    // Told when the area goes, so that setAxe never reaches a freed one.
    if (m_area)
        observe(m_area, EV_LOG_CHANGED);
}

SgGrid::~SgGrid()
{
    CALL_STACK_SCOPE("SgGrid::~SgGrid");
    delete m_style;
    delete m_minorStyle;
}

void SgGrid::followAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgGrid::followAxe");
    // The old axis is let go with the same event mask it was observed with, so m_axe must be null
    // or a live axis on entry.
    if (m_axe)
        stopObserving(m_axe, EV_LOG_CHANGED);
    m_axe = axe;
    // The axis is not ours: learn of its end rather than draw through a freed one.
    if (m_axe)
        observe(m_axe, EV_LOG_CHANGED);
}

void SgGrid::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SgGrid::observedDestroyed");
    SgObject::observedDestroyed(subject);
    // Only addresses are compared, as SgObserver pointers like subject itself; nothing is called
    // on the object that is going away.
    if (subject == static_cast<SgObserver *>(m_axe))
        m_axe = nullptr;
    if (subject == static_cast<SgObserver *>(m_area))
        m_area = nullptr;
}

const char *SgGrid::className() const
{
    CALL_STACK_SCOPE("SgGrid::className");
    return "SgGrid";
}

bool SgGrid::inherits(const char *name) const
{
    CALL_STACK_SCOPE("SgGrid::inherits");
    return sameClassName(name, "SgGrid") || sgObjectInherits(name);
}

SgStyle *SgGrid::style()
{
    CALL_STACK_SCOPE("SgGrid::style");
    return m_style;
}

SgStyle *SgGrid::minorStyle()
{
    CALL_STACK_SCOPE("SgGrid::minorStyle");
    return m_minorStyle;
}

void SgGrid::setAxe(SgAxe *axe)
{
    CALL_STACK_SCOPE("SgGrid::setAxe");
    // Setting the axis already held records no change and does not reach the area.
    if (axe == m_axe)
        return;
    followAxe(axe);
    setChanged(CH_AXE);
    // A grid without an area, or given no axis, only keeps the axis.
    if (!m_area || !axe)
        return;
    if (axe->type() == SgAxe::X_AXE)
        m_area->setObjectAxes(this, axe, nullptr);
    else
        m_area->setObjectAxes(this, nullptr, axe);
}

void SgGrid::writeChanges(std::ostream &out)
{
    CALL_STACK_SCOPE("SgGrid::writeChanges");
    SgObject::writeChanges(out);
    // Dropping the axis sets the change bit too, but with no axis there is no script name to
    // write, so no line comes out.
    if ((changeBits() & CH_AXE) && m_axe)
        out << scriptName() << ":setAxe(" << m_axe->scriptName() << ")\n";
    m_minorStyle->writeChanges(scriptName() + ":minorStyle()", out);
}

void SgGrid::clearChanges()
{
    CALL_STACK_SCOPE("SgGrid::clearChanges");
    SgObject::clearChanges();
    m_minorStyle->clearChanges();
}

void SgGrid::draw(SgPainter *painter)
{
    CALL_STACK_SCOPE("SgGrid::draw");
    SgTransformation *t = painter ? painter->transformation() : nullptr;
    if (!t || !m_axe || !m_axe->scale() || !visible())
        return;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!t->visibleWorldWindow(painter, &x1, &x2, &y1, &y2))
        return;
    const bool vertical = m_axe->direction() == SgAxe::VERTICAL;
    // "Along" follows the axis and "across" is at right angles to it. With a vertical axis and a
    // window of x 0 to 10 and y 0 to 5, along is 0 to 5 and across 0 to 10, so a mark at 2 becomes
    // the line from (0, 2) to (10, 2).
    const double along1 = vertical ? y1 : x1, along2 = vertical ? y2 : x2;
    const double across1 = vertical ? x1 : y1, across2 = vertical ? x2 : y2;
    // Minor lines first: where both fall on one value the major line lies on top.
    drawMarks(painter, false, along1, along2, across1, across2, vertical);
    drawMarks(painter, true, along1, along2, across1, across2, vertical);
}

void SgGrid::drawMarks(SgPainter *painter, bool major, double along1, double along2, double across1,
                       double across2, bool vertical)
{
    CALL_STACK_SCOPE("SgGrid::drawMarks");
    SgScale *scale = m_axe->scale();
    painter->setStyle(major ? m_style : m_minorStyle);
    int first = 0;
    const int n = major ? scale->majorMarksBetween(along1, along2, &first)
                        : scale->minorMarksBetween(along1, along2, &first);
    // Mark numbers start at first, not at 0: first 3 and n 2 give marks 3 and 4. marksEnded is
    // asked before each mark, so the scale can stop the run before n is reached.
    for (int j = 0; j < n && !scale->marksEnded(); ++j) {
        const double v = major ? scale->majorMark(first + j) : scale->minorMark(first + j);
        if (vertical)
            painter->drawWorldLine(across1, v, across2, v);
        else
            painter->drawWorldLine(v, across1, v, across2);
    }
}
