#ifndef SGLABELFORMAT_H
#define SGLABELFORMAT_H

#include "sgExport.h"

#include <string>

// The one label formatter of the toolkit. A template is literal text ("%%" for a percent sign)
// with at most one directive: the toolkit's %M, %P, %p, %v (with up to two digits of width)
// or one plain conversion %[flags][width][.precision](f|e|E|g|G). Every other "%" is text.
// printf only ever receives a conversion that the formatter built from parsed numbers.

// Resolves a template into the effective format for the limits and the step.
SG_EXPORT void sgAutoFormat(const std::string &templ, double low, double high, double step,
                            std::string &effective, int &precision);
// Formats one value with an effective format (any template is accepted and parsed again).
SG_EXPORT void sgFormatNumber(double value, const std::string &effective, int precision,
                              std::string &out);
// Numbers take the interface language's decimal separator; while one of these lives (texts handed
// to Lua) they keep the point.
class SG_EXPORT SgPointNumbersScope
{
public:
    SgPointNumbersScope();
    ~SgPointNumbersScope();
    SgPointNumbersScope(const SgPointNumbersScope &) = delete;
    SgPointNumbersScope &operator=(const SgPointNumbersScope &) = delete;

private:
    bool m_old;
};

// Decimals that give n significant digits of x.
SG_EXPORT int sgSignificantDecimals(double x, int n);
// Decimals of the template's width plus those needed to write x exactly.
SG_EXPORT int sgValueDecimals(const std::string &templ, double x);

// Raises the decimals of a fixed conversion to those the step needs, so that neighbouring marks
// never print alike; other conversions are left as they are.
SG_EXPORT void sgWidenForStep(std::string &effective, int &precision, double step);
// Formats value, with as many more decimals (up to 7) as it takes to tell it from neighbour.
SG_EXPORT void sgFormatDistinct(double value, double neighbour, const std::string &effective,
                                int precision, std::string &out);
// Every how many marks of the step a label goes (1, 2, 5, 10, 20...) so that labels of the
// given extent along the axis do not overlap.
SG_EXPORT int sgLabelStride(double step, double extent);
// Whether the mark at value carries a label at that stride; origin is the scale's first mark.
SG_EXPORT bool sgLabelOnStride(double value, double origin, double step, int stride);

#endif
