#ifndef SGLLITOLINESERIESFILLER_H
#define SGLLITOLINESERIESFILLER_H

#include "sgExport.h"
#include "sgLineSeriesFiller.h"

// Fills between two line series with one lithology's pattern, prepared when the filler is made
// (in colour) and again by setBWMode; it keeps that brush when the palette changes later.
class SG_EXPORT SglLitoLineSeriesFiller : public SgLineSeriesFiller
{
public:
    SglLitoLineSeriesFiller(const std::string &name, SgAxe *indexAxe, SgLineSeries *first, SgAxe *firstAxe,
                            SgLineSeries *second, SgAxe *secondAxe, int code);
    ~SglLitoLineSeriesFiller() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    // Prepares the brush again, in black and white when bw, in colour otherwise; the palette's
    // own colour mode is left as it was.
    void setBWMode(bool bw);

    int code() const { return m_code; }

private:
    void prepare(bool color);

    int m_code;
};

#endif
