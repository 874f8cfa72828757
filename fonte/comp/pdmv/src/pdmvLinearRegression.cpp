/*
 * Fits a least-squares line to accumulated points, with base 10 logarithms on either axis if
 * asked, and prepares the segment's end points and the equation text. accumulateLogarithmic feeds
 * the sums, fit solves them, and modelAt turns the fitted coefficients back into Y in plain units.
 * The points must be accumulated before fit, and fit must set the slope and intercept before it
 * calls modelAt.
 */
#include "pdmvLinearRegression.h"

#include "callStack.h"

#include <QCoreApplication>


namespace {

QString pdmvRegressionNumber(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 4);
}

}

PdmvLinearRegression::PdmvLinearRegression(bool xLog, bool yLog)
    : m_xLog(xLog), m_yLog(yLog)
{
    CALL_STACK_SCOPE("PdmvLinearRegression::PdmvLinearRegression");
}

void PdmvLinearRegression::accumulateLogarithmic(Sums &sums, double x, double y) const
{
    // NaN or infinity times 0 is NaN, which equals nothing, so a point with a coordinate that is
    // not finite is dropped here.
    if (!(x * 0.0 + y * 0.0 == 0.0))
        return;
    // The logarithm of a value at or below 0 is not defined: the point is not fitted.
    if ((m_xLog && x <= 0) || (m_yLog && y <= 0))
        return;
    // The limits keep the plain X while the sums take the logarithm: on a log axis, x = 100 enters
    // the limits as 100 and the sums as 2.
    sums.xMin = std::min(sums.xMin, x);
    sums.xMax = std::max(sums.xMax, x);
    addSums(sums, m_xLog ? std::log10(x) : x, m_yLog ? std::log10(y) : y);
}

double PdmvLinearRegression::modelAt(double x) const
{
    if (!m_xLog && !m_yLog)
        return m_slope * x + m_intercept;
    if (!m_xLog)
        return std::pow(10.0, m_slope * x + m_intercept);
    if (!m_yLog)
        return m_slope * std::log10(x) + m_intercept;
    // Both axes logarithmic: slope 2, intercept 1 and x = 3 give 10 * 9 = 90.
    return std::pow(10.0, m_intercept) * std::pow(x, m_slope);
}

bool PdmvLinearRegression::fit()
{
    CALL_STACK_SCOPE("PdmvLinearRegression::fit");
    // The old result is wiped first, and m_valid turns true only at the very end, so a failed fit
    // never passes for the previous line.
    m_valid = false;
    m_text.clear();
    m_slope = m_intercept = 0;
    m_x0 = m_x1 = m_y0 = m_y1 = 0;
    const Sums &s = m_sums;
    if (s.n < 2)
        return false;
    const double n = s.n;
    // Sums about the mean: points (1,2) and (3,6) give sxy = 20 - 16 = 4 and sxx = 10 - 8 = 2,
    // hence slope 2, intercept 0 and R² 1.
    const double sxy = s.sxy - s.sx * s.sy / n;
    const double sxx = s.sxx - s.sx * s.sx / n;
    const double syy = s.syy - s.sy * s.sy / n;
    // All X equal (up to rounding of the sums): no line can be drawn.
    if (!(sxx > 1e-12 * s.sxx) || !std::isfinite(sxx))
        return false;
    m_slope = sxy / sxx;
    m_intercept = (s.sy - m_slope * s.sx) / n;
    const double x0 = s.xMin, x1 = s.xMax;
    const double y0 = modelAt(x0), y1 = modelAt(x1);
    // The end points are checked too, because a power of 10 can overflow even when the slope and
    // intercept are finite.
    if (!std::isfinite(m_slope) || !std::isfinite(m_intercept) || !std::isfinite(y0) || !std::isfinite(y1))
        return false;
    const QString slopeText = pdmvRegressionNumber(m_slope);
    QString interceptText;
    // The sign is written apart from the absolute value, so -1.5 reads " - 1.5000"; an intercept
    // of exactly 0 is left out.
    if (m_intercept != 0.0)
        interceptText = QStringLiteral(" %1 %2")
                            .arg(m_intercept > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                                 pdmvRegressionNumber(std::fabs(m_intercept)));
    QString equation;
    if (!m_xLog && !m_yLog)
        equation = QStringLiteral("Y = %1 * X%2").arg(slopeText, interceptText);
    else if (!m_xLog)
        equation = QStringLiteral("Y = 10^(%1 * X%2)").arg(slopeText, interceptText);
    else if (!m_yLog)
        equation = QStringLiteral("Y = %1 * log(X)%2").arg(slopeText, interceptText);
    else
        equation = QStringLiteral("Y = %1 * X^(%2)").arg(pdmvRegressionNumber(std::pow(10.0, m_intercept)), slopeText);
    // All Y equal: the line is exact but the coefficient is 0/0.
    const double denominator = sxx * syy;
    const QString r2Text = denominator > 0 && std::isfinite(denominator)
                               ? pdmvRegressionNumber(sxy * sxy / denominator)
                               : QCoreApplication::translate("PdmvMultiCrossPlotDisplay", "indefinido");
    m_text = equation + QStringLiteral("      R² = %1").arg(r2Text);
    m_x0 = x0;
    m_x1 = x1;
    m_y0 = y0;
    m_y1 = y1;
    m_valid = true;
    return true;
}
