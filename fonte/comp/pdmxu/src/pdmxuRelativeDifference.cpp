/*
 * Expresses the change from a to b as a signed fraction of the larger magnitude, with nearly equal
 * values counted as equal: 100 to 110 gives 10 / 110, about 0.091, and two zeros give 0 without a
 * division.
 */
#include "pdmxuRelativeDifference.h"

#include "callStack.h"

#include <algorithm>
#include <cmath>

double PdmxuRelativeDifference(double a, double b)
{
    CALL_STACK_SCOPE("PdmxuRelativeDifference");
    const double difference = b - a;
    const double magnitude = std::max(std::fabs(a), std::fabs(b));
    if (std::fabs(difference) < 1e-12 || std::fabs(difference) <= 1e-8 * magnitude)
        return 0.0;
    return difference / magnitude;
}
