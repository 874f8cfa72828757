#include "pdmvRasterGuideLine.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

// The scroll area's view is the device of the graphic's painter: the offset is read from the
// graphic's layout on it, so that rows and layout always agree.
PdmvRasterGuideLine::PdmvRasterGuideLine(QAbstractScrollArea *, SgGraphic *graphic, SgGuideline *master,
                                         int direction)
    : SgGuideline(graphic, direction == 1 ? 1 : 0, 0, false)
    , m_master(master)
    , m_painter(graphic ? graphic->painter() : nullptr)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::PdmvRasterGuideLine");
    if (m_master)
        initLevel(m_master->level() + 1);
    watch(m_master);
    // A correlation holds thousands (two a header row of each track): a scroll leaves them to
    // the reads of the rows the window shows.
    placeWhenAsked();
    registerWithGraphic();
    computePosition();
}

PdmvRasterGuideLine::~PdmvRasterGuideLine()
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::~PdmvRasterGuideLine");
}

const char *PdmvRasterGuideLine::className() const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::className");
    static const char kName[] = "PdmvGuideline";
    return kName;
}

bool PdmvRasterGuideLine::inherits(const char *name) const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::inherits");
    return sameClassName(name, "PdmvRasterGuideLine") || sameClassName(name, "PdmvGuideline")
        || SgGuideline::inherits(name);
}

void PdmvRasterGuideLine::setIgnore(bool on)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::setIgnore");
    SgGuideline::setIgnore(on);
    if (m_master)
        m_master->setIgnore(on);
}

void PdmvRasterGuideLine::computePosition()
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::computePosition");
    SgGraphic *g = graphic();
    if (!m_master || !m_painter || !g)
        return;
    // Rows the graphic's top stands above the view's top row: the scroll offset, in whole pixels
    // of the layout in progress (0 when the graphic fits the view).
    int w = 0, h = 0;
    m_painter->deviceSize(&w, &h);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    g->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    if (m_direction == 1) {
        // Columns the view's left stands right of the graphic's left (0 when not scrolled). The
        // column is the one the master has unscrolled: pixels truncate toward zero, so the
        // master's column less a negative offset would be one off.
        const int right = -x1;
        m_painter->pushQueryTransformation(g->transformation());
        double atLeft = 0, beside = 0;
        m_painter->fromPixels(0, 0, &atLeft, nullptr);
        m_painter->fromPixels(right, 0, &beside, nullptr);
        m_pos = m_master->pos() + (beside - atLeft);
        int column = 0;
        m_painter->toPixels(m_pos, m_pos, &column, nullptr);
        m_pixelPos = column;
        m_painter->popQueryTransformation();
        return;
    }
    const int scrolled = y2 - (h - 1);
    m_painter->pushQueryTransformation(g->transformation());
    // The master's row less the offset, in integers: the same row at every offset. Rounding
    // (position - offset) instead moved the header's lines by a row at some offsets.
    m_pixelPos = m_master->devicePosition(m_painter, 0) - scrolled;
    // The master's position as many rows lower, its place within its pixel kept.
    double atTop = 0, below = 0;
    m_painter->fromPixels(0, 0, nullptr, &atTop);
    m_painter->fromPixels(0, -scrolled, nullptr, &below);
    m_pos = m_master->pos() + (below - atTop);
    m_painter->popQueryTransformation();
}

int PdmvRasterGuideLine::devicePosition(const SgPainter *painter, int axis) const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::devicePosition");
    placeIfOriginMoved();
    // The row holds for the graphic's own layout; other transformations map the position.
    SgGraphic *g = graphic();
    if (axis == (m_direction == 1 ? 1 : 0) && m_master && g && painter && painter->transformation() == g->transformation())
        return m_pixelPos;
    return SgGuideline::devicePosition(painter, axis);
}

void PdmvRasterGuideLine::updatePos(int, double)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::updatePos");
    computePosition();
}

double PdmvRasterGuideLine::extent() const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::extent");
    return m_master ? m_master->measuredExtent() : 0.0;
}

int PdmvRasterGuideLine::extentUnit() const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::extentUnit");
    return m_master ? m_master->extentUnit() : SgGuideline::extentUnit();
}

double PdmvRasterGuideLine::size() const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::size");
    return m_master ? m_master->size() : 0.0;
}

bool PdmvRasterGuideLine::setSize(double millimetres)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::setSize");
    return m_master ? m_master->setSize(millimetres) : false;
}

bool PdmvRasterGuideLine::setTarget(SgGuideline *target)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::setTarget");
    SgGuideline *next = target;
    if (target && target->inherits("PdmvRasterGuideLine"))
        next = static_cast<PdmvRasterGuideLine *>(target)->master();
    // A guideline cannot follow itself, nor one that follows it.
    if (!next || next == this || next->dependsOn(this))
        return true;
    m_master = next;
    watch(m_master);
    if (m_master->level() >= level())
        initLevel(m_master->level() + 1);
    computePosition();
    return true;
}

void PdmvRasterGuideLine::references(std::vector<SgGuideline *> &out) const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::references");
    if (m_master)
        out.push_back(m_master);
}

void PdmvRasterGuideLine::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::observedDestroyed");
    if (subject == static_cast<SgObserver *>(m_master))
        m_master = nullptr;
}
