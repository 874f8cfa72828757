#ifndef SGSCALE_H
#define SGSCALE_H

#include "sgExport.h"

#include <string>

// Scale of an axis: turns limits and the axis length into marks and label texts.
class SG_EXPORT SgScale
{
public:
    virtual ~SgScale();
    // False when both limits are unchanged.
    virtual bool setLimits(double min, double max, bool keepSteps = false) = 0;
    virtual void limits(double *min, double *max) const = 0;
    virtual void setWidth(int pixels, double millimetres) = 0;
    // False when the scale refuses.
    virtual bool setLog(bool on) = 0;
    virtual bool log() const = 0;
    virtual void setAutoMode(bool on) = 0;
    virtual bool autoMode() const = 0;
    virtual void setStep(double major, double minor, bool fromMinimum = false) = 0;
    virtual void setFormat(const std::string &format) = 0;
    virtual std::string format() const = 0;
    virtual int numMajorMarks() = 0;
    virtual int majorMarksBetween(double a, double b, int *first) = 0;
    virtual double majorMark(int index) const = 0;
    virtual const std::string &formatNumber(double value) = 0;
    virtual const std::string &formatValue(int index) = 0;
    virtual const std::string &maxFormatValue() = 0;
    virtual int numMinorMarks() = 0;
    virtual int minorMarksBetween(double a, double b, int *first) = 0;
    virtual double minorMark(int index) const = 0;
    // True once the marks come from a source that answers nothing more (a stopped script's):
    // walks over the marks end there instead of asking every one in vain.
    virtual bool marksEnded() const { return false; }
    virtual double majorStep() = 0;
    virtual double minorStep() = 0;

    // Changes whenever the limits or the log flag may have changed, which a display script can
    // do straight on an axis' scale: a transformation set up from the axis reads the flag.
    unsigned long long changeStamp() const { return m_changeStamp; }
    // A new value of the process-wide count the axes' window stamps and the scales' change
    // stamps share: never reused, so a stamp of one object never matches another's.
    static unsigned long long nextStamp();

protected:
    SgScale();
    void mappingChanged() { m_changeStamp = nextStamp(); }

private:
    unsigned long long m_changeStamp;
};

#endif
