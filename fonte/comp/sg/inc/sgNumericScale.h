#ifndef SGNUMERICSCALE_H
#define SGNUMERICSCALE_H

#include "sgExport.h"
#include "sgScale.h"

#include <string>

// The default scale of an axis: linear or logarithmic, automatic or manual steps. Setters only
// mark it dirty; the first query after a change recomputes marks and formats.
class SG_EXPORT SgNumericScale : public SgScale
{
public:
    // Marks beyond this count are not computed (a tiny step over a wide range).
    static constexpr int kMaxMarks = 100000;
    // Manual steps that give more marks than this are replaced by the automatic steps.
    static constexpr int kMaxManualMarks = 10000;

    SgNumericScale();
    ~SgNumericScale() override;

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

    virtual void setAutoStepSizes(double smallest, double largest, int unit = 1);
    virtual std::string alternateFormat() const;
    virtual void setAlternateFormat(const std::string &format);
    virtual void update();

    std::string effectiveFormat();
    // The text of value with the decimals that tell it from the text of neighbour.
    std::string formatDistinct(double value, double neighbour);

protected:
    virtual void firstMarkAndCount(double step, double *first, int *count) const;
    virtual void computeAutoSteps();
    bool tooManyMarks(double step) const;
    void computeLogMarks();
    int marksBetween(double a, double b, int *first, int count, double mark0, double step) const;

    bool m_dirty = true;
    bool m_keepSteps = false;
    double m_min = 0.0, m_max = 1.0;
    int m_widthPixels = 100;
    double m_widthMm = 10.0;
    bool m_log = false;
    bool m_autoMode = true;
    bool m_fromMinimum = false;
    double m_manualMajor = 0.1, m_manualMinor = 0.0;
    std::string m_format = "%M";
    std::string m_alternateFormat = "%M";
    std::string m_effective;
    int m_precision = 0;
    int m_numMajor = 0;
    double m_firstMajor = 0.0, m_majorStep = 0.0;
    int m_numMinor = 0;
    double m_firstMinor = 0.0, m_minorStep = 0.0;
    // Logarithmic minor marks: first digit offset and first decade.
    int m_logMinorOffset = 0, m_logMinorDecade = 0;
    double m_smallestSpacing = 2.0, m_largestSpacing = 5.0;
    int m_spacingUnit = 1;
    std::string m_label;
    std::string m_widest;
    bool m_firstLimits = true;
    // The manual steps are the ones the first limits suggested, not given by anyone: a longer
    // axis (a zoomed display) may take the automatic steps, which are finer there.
    bool m_suggestedSteps = false;
};

#endif
