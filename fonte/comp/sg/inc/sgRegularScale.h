#ifndef SGREGULARSCALE_H
#define SGREGULARSCALE_H

#include "sgExport.h"
#include "sgScale.h"

#include <string>

// A fixed number of equal divisions between the limits; in automatic mode the step is rounded
// to a multiple of half a power of ten whose divisions cover the limits. No minor marks, never
// logarithmic; recomputed by every setter.
class SG_EXPORT SgRegularScale : public SgScale
{
public:
    // Fewer than one division is refused: the scale then has one. More than kMaxDivs are
    // kept to kMaxDivs (the marks of each division are computed and drawn).
    static constexpr int kMaxDivs = 100000;
    explicit SgRegularScale(int numDivs);
    ~SgRegularScale() override;

    bool setLimits(double min, double max, bool keepSteps = false) override;
    void limits(double *min, double *max) const override;
    void setWidth(int pixels, double millimetres) override;
    bool setLog(bool on) override;
    bool log() const override;
    void setAutoMode(bool on) override;
    bool autoMode() const override;
    void setStep(double major, double minor, bool fromMinimum = false) override;
    void setFormat(const std::string &format) override;
    std::string format() const override;
    int numMajorMarks() override;
    int majorMarksBetween(double a, double b, int *first) override;
    double majorMark(int index) const override;
    const std::string &formatNumber(double value) override;
    const std::string &formatValue(int index) override;
    const std::string &maxFormatValue() override;
    int numMinorMarks() override;
    int minorMarksBetween(double a, double b, int *first) override;
    double minorMark(int index) const override;
    double majorStep() override;
    double minorStep() override;

    // False (nothing changes) for fewer than one division.
    virtual bool setNumDivs(int numDivs);
    int numDivs() const { return m_numDivs; }

protected:
    void recompute();

    bool m_fixed = false;
    double m_min = 0.0, m_max = 1.0;
    int m_numDivs;
    std::string m_format = "%3P";
    std::string m_effective;
    int m_precision = 0;
    double m_first = 0.0, m_step = 0.0;
    std::string m_label;
    std::string m_widest;
};

#endif
