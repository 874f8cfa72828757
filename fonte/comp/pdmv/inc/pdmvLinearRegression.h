#ifndef PDMVLINEARREGRESSION_H
#define PDMVLINEARREGRESSION_H

#include "pdmvExport.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

// The least-squares line of a cross plot over all its points, on the decimal logarithm of an
// axis that is logarithmic (straight line, exponential, logarithmic or power model), with its
// equation text and coefficient of determination.
//
// Points that cannot be fitted are not counted: a non-finite x or y, and a value at or below 0
// on a logarithmic axis. With fewer than two points, or all X equal, there is no line
// (valid() false, empty text, end points 0): the text never shows "nan" or "inf".
class PDMV_EXPORT PdmvLinearRegression
{
public:
    PdmvLinearRegression(bool xLog, bool yLog);

    void add(double x, double y)
    {
        if (m_xLog || m_yLog)
            accumulateLogarithmic(m_sums, x, y);
        else
            accumulateLinear(m_sums, x, y);
    }
    // Adds the points first..last that values(i, &x, &y) answers true for, summing in locals
    // (the linear loop holds no call, so its sums stay in registers).
    template <class Values>
    void addPoints(int first, int last, Values values)
    {
        double x = 0, y = 0;
        if (m_xLog || m_yLog) {
            for (int i = first; i <= last; ++i)
                if (values(i, &x, &y))
                    accumulateLogarithmic(m_sums, x, y);
            return;
        }
        Sums sums = m_sums;
        for (int i = first; i <= last; ++i)
            if (values(i, &x, &y))
                accumulateLinear(sums, x, y);
        m_sums = sums;
    }

    // Computes the line from the points added; false when there is none.
    bool fit();

    bool valid() const { return m_valid; }
    int count() const { return m_sums.n; }
    double slope() const { return m_slope; }
    double intercept() const { return m_intercept; }
    // The equation and "      R² = ..."; empty without a line.
    QString text() const { return m_text; }
    // The two end points of the drawn line, at the smallest and largest X of the points.
    double x0() const { return m_x0; }
    double x1() const { return m_x1; }
    double y0() const { return m_y0; }
    double y1() const { return m_y1; }

private:
    struct Sums
    {
        int n = 0;
        double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
        double xMin = std::numeric_limits<double>::max();
        double xMax = -std::numeric_limits<double>::max();
    };

    static void accumulateLinear(Sums &sums, double x, double y)
    {
        // x * 0 is NaN for an infinite or NaN value: one test for both finite.
        if (!(x * 0.0 + y * 0.0 == 0.0))
            return;
        sums.xMin = std::min(sums.xMin, x);
        sums.xMax = std::max(sums.xMax, x);
        addSums(sums, x, y);
    }
    static void addSums(Sums &sums, double x, double y)
    {
        ++sums.n;
        sums.sx += x;
        sums.sy += y;
        sums.sxy += x * y;
        sums.sxx += x * x;
        sums.syy += y * y;
    }
    void accumulateLogarithmic(Sums &sums, double x, double y) const;
    double modelAt(double x) const;

    bool m_xLog;
    bool m_yLog;
    Sums m_sums;
    bool m_valid = false;
    double m_slope = 0, m_intercept = 0;
    double m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;
    QString m_text;
};

#endif
