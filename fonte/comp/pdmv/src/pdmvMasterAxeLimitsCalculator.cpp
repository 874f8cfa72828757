/*
 * Keeps two axes in step before each drawing: the master axis spans guides g3 to g4, the extended
 * one g1 to g2. preDraw reads the master's limits, extends them at the same scale to the outer
 * guides, and then sets the master's width from the distance between its own guides.
 */
#include "pdmvMasterAxeLimitsCalculator.h"

#include "callStack.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgGuideline.h"
#include "sgPainter.h"

PdmvMasterAxeLimitsCalculator::PdmvMasterAxeLimitsCalculator(SgAxe *master, SgAxe *extended, SgGuideline *g1,
                                                             SgGuideline *g2, SgGuideline *g3, SgGuideline *g4)
    : m_master(master), m_extended(extended), m_g1(g1), m_g2(g2), m_g3(g3), m_g4(g4)
{
    CALL_STACK_SCOPE("PdmvMasterAxeLimitsCalculator::PdmvMasterAxeLimitsCalculator");
}

PdmvMasterAxeLimitsCalculator::~PdmvMasterAxeLimitsCalculator()
{
    CALL_STACK_SCOPE("PdmvMasterAxeLimitsCalculator::~PdmvMasterAxeLimitsCalculator");
}

// Extends the line through (p3, l1) and (p4, l2) to p1 and p2. With limits 100 to 200, p3 = 0.2,
// p4 = 0.7, p1 = 0 and p2 = 1, the span is 0.5 and the results are 60 and 260. If p3 equals p4
// there is no scale, and the outputs stay unwritten.
bool PdmvMasterAxeLimitsCalculator::extendedLimits(double l1, double l2, double p1, double p2, double p3, double p4,
                                                   double *first, double *second)
{
    CALL_STACK_SCOPE("PdmvMasterAxeLimitsCalculator::extendedLimits");
    const double span = p4 - p3;
    if (span == 0.0)
        return false;
    *first = l1 + (l1 - l2) * (p3 - p1) / span;
    *second = l2 - (l1 - l2) * (p2 - p4) / span;
    return true;
}

void PdmvMasterAxeLimitsCalculator::preDraw(SgGraphic *graphic)
{
    CALL_STACK_SCOPE("PdmvMasterAxeLimitsCalculator::preDraw");
    if (!graphic || !m_master || !m_extended || !m_g1 || !m_g2 || !m_g3 || !m_g4)
        return;
    double l1 = 0.0, l2 = 0.0;
    m_master->limits(&l1, &l2);
    double first = 0.0, second = 0.0;
    if (!extendedLimits(l1, l2, m_g1->pos(), m_g2->pos(), m_g3->pos(), m_g4->pos(), &first, &second))
        return;
    m_extended->setLimits(first, second, true);
    SgPainter *painter = graphic->painter();
    if (!painter)
        return;
    // The guides' positions are fractions of the graphic's whole height, which a zoom makes
    // larger than the view: the axis is that long, not the view's height.
    int w = 0, h = 0;
    double wMm = 0.0, hMm = 0.0;
    // A graphic not laid out yet has no transformation: the device is its size.
    if (graphic->laidOut()) {
        painter->pushTransformation(graphic->transformation());
        painter->transformationSize(&w, &h);
        painter->transformationSizeMm(&wMm, &hMm);
        painter->popTransformation();
    } else {
        painter->deviceSize(&w, &h);
        painter->deviceSizeMm(&wMm, &hMm);
    }
    const double span = m_g4->pos() - m_g3->pos();
    // With guides 0.5 apart and a height of 800 pixels, the width is 400 pixels.
    m_master->setWidth(int(span * h), span * hMm);
}
