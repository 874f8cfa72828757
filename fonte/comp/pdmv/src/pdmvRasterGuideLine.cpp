#include "pdmvRasterGuideLine.h"

#include "callStack.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

PdmvRasterGuideLine::PdmvRasterGuideLine(QAbstractScrollArea *scrollArea, SgGraphic *graphic, SgGuideline *master)
    : SgGuideline(graphic, 0, 0, false)
    , m_scrollArea(scrollArea)
    , m_master(master)
    , m_painter(graphic ? graphic->painter() : nullptr)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::PdmvRasterGuideLine");
    if (m_master)
        initLevel(m_master->level() + 1);
    watch(m_master);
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
    QScrollBar *bar = m_scrollArea ? m_scrollArea->verticalScrollBar() : nullptr;
    if (!bar || bar->value() == 0) {
        m_pos = m_master->pos();
        m_pixelPos = m_master->pixelPos();
        return;
    }
    m_painter->pushTransformation(g->transformation());
    int px = 0, p = 0;
    m_painter->toPixels(0, m_master->pos(), &px, &p);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    g->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // The viewport's top row is pageStep - 1, as the graphic's top row is y2.
    m_pixelPos = p + bar->pageStep() - 1 - y2;
    double wx = 0, wy = 0;
    m_painter->fromPixels(0, m_pixelPos, &wx, &wy);
    m_pos = wy;
    m_painter->popTransformation();
}

void PdmvRasterGuideLine::updatePos(int, double)
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::updatePos");
    computePosition();
}

double PdmvRasterGuideLine::extent() const
{
    CALL_STACK_SCOPE("PdmvRasterGuideLine::extent");
    return m_master ? m_master->extent() : 0.0;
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
