#ifndef SGLLITOLINESERIESFILLOBJECTSTYLER_H
#define SGLLITOLINESERIESFILLOBJECTSTYLER_H

#include "sgExport.h"
#include "sgLineSeriesFillObjectStyler.h"
#include "sgObserver.h"

class SgPointDataSrc;

// Styles a curve fill by lithology: the class of a piece starting at sample index is the code of
// the lithology source's sample index + 1 (the interval that the piece starts in), filled with
// that code's pattern. Follows the source's data events; does not own the source.
class SG_EXPORT SglLitoLineSeriesFillObjectStyler : public SgLineSeriesFillObjectStyler, public SgObserver
{
public:
    explicit SglLitoLineSeriesFillObjectStyler(SgPointDataSrc *data);
    ~SglLitoLineSeriesFillObjectStyler() override;

    int classOf(double value, int index) override;
    void classRange(int cls, double *low, double *high) override;
    void applyStyle(SgStyle *style, int cls) override;
    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;

    SgPointDataSrc *data() const { return m_data; }
    // The last index of the source's domain; 0 without one.
    int last() const { return m_last; }

private:
    void readLast();

    SgPointDataSrc *m_data;
    int m_last = 0;
};

#endif
