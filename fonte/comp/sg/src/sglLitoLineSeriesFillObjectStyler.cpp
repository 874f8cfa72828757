/*
 * Picks the fill of a line series by lithology code, the class being the integer code itself.
 * classOf turns a point into a class and applyStyle turns the class into a brush through the
 * shared palette. The source is observed, not owned: its last index is cached in m_last and read
 * again at every data event.
 */
#include "sglLitoLineSeriesFillObjectStyler.h"

#include "callStack.h"
#include "sgBrush.h"
#include "sgPalette.h"
#include "sgPointDataSrc.h"
#include "sgStyle.h"
#include "sglInit.h"

SglLitoLineSeriesFillObjectStyler::SglLitoLineSeriesFillObjectStyler(SgPointDataSrc *data) : m_data(data)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::SglLitoLineSeriesFillObjectStyler");
    readLast();
    if (m_data)
        observe(m_data, EV_DATA);
}

SglLitoLineSeriesFillObjectStyler::~SglLitoLineSeriesFillObjectStyler()
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::~SglLitoLineSeriesFillObjectStyler");
    if (m_data)
        stopObserving(m_data, EV_DATA);
}

void SglLitoLineSeriesFillObjectStyler::readLast()
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::readLast");
    // Zero also serves as the state without data: classOf then looks ahead from no index of 0 or
    // more.
    m_last = 0;
    if (!m_data)
        return;
    m_data->setCurrentDomain();
    int first = 0, last = 0;
    if (m_data->currentDomainLimits(&first, &last))
        m_last = last;
}

void SglLitoLineSeriesFillObjectStyler::observedEvent(SgObserver *subject, int, void *)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::observedEvent");
    if (subject == m_data)
        readLast();
}

void SglLitoLineSeriesFillObjectStyler::observedDestroyed(SgObserver *subject)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::observedDestroyed");
    if (subject == m_data) {
        // Clearing the pointer keeps the destructor from calling stopObserving on an object that
        // is gone.
        m_data = nullptr;
        m_last = 0;
    }
}

int SglLitoLineSeriesFillObjectStyler::classOf(double value, int index)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::classOf");
    // A code belongs to the stretch before its point, so the stretch starting at index takes the
    // code of the next point. With m_last at 4, index 2 reads point 3, while index 4 keeps the
    // value passed in.
    if (m_data && index < m_last) {
        double x = 0, code = 0;
        if (m_data->values(index + 1, &x, &code))
            value = code;
    }
    return int(value);
}

void SglLitoLineSeriesFillObjectStyler::classRange(int cls, double *low, double *high)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::classRange");
    // A class holds a single code, so both ends of its range are equal.
    if (low)
        *low = cls;
    if (high)
        *high = cls;
}

void SglLitoLineSeriesFillObjectStyler::applyStyle(SgStyle *style, int cls)
{
    CALL_STACK_SCOPE("SglLitoLineSeriesFillObjectStyler::applyStyle");
    SgBrush *brush = style ? style->brush() : nullptr;
    if (!brush)
        return;
    brush->setFillStyle(FS_PATTERN);
    if (SgPalette *palette = sglLithologyPalette)
        palette->prepareBrush(cls, brush, false);
}
