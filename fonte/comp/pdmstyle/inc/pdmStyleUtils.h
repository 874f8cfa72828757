#ifndef PDMSTYLEUTILS_H
#define PDMSTYLEUTILS_H

#include "pdmstyleExport.h"

#include "pdm.h"
#include "unit.h"

#include <QString>

// Style settings turned into text for the user: values with the decimals their style asks
// for, the process-wide full-precision switch and decimal separator (changed through
// FormatScope), and the mark of inherited values in the style widgets.
namespace PdmStyleUtils {

// Decimals used when no style gives any; significant digits of full precision.
constexpr int DefaultDecimals = 4;
constexpr int FullPrecisionDigits = 14;

PDMSTYLE_EXPORT void setFullPrecision(bool fullPrecision);
PDMSTYLE_EXPORT bool fullPrecision();
// 0 for none: the interface language's separator, as every number shown to the user.
PDMSTYLE_EXPORT void setDecimalSeparator(char separator);
PDMSTYLE_EXPORT char decimalSeparator();
// The text with every "." replaced by the separator (the interface's when none is set).
PDMSTYLE_EXPORT QString applyDecimalSeparator(const QString &text);
PDMSTYLE_EXPORT QString applyDecimalSeparator(QString &&text);

// QString::number(value, 'f', digits), the same text written without the per-character appends
// of Qt's own formatting: every number a table, an export or a tip shows in fixed decimals.
PDMSTYLE_EXPORT QString fixedText(double value, int digits);

// The text of a value: 14 significant digits with full precision, else fixed with the
// DimensionDigits of the style (4 decimals without one or with a negative one). The unit is
// accepted for the callers' sake and not used.
PDMSTYLE_EXPORT QString formatValue(double value, const Unit &unit, const PdmSharedSemantic &semantic);
// The digits of the curve's own style, else of its semantic, at the dimension.
PDMSTYLE_EXPORT QString formatCurveValue(double value, const Unit &unit, const PdmSharedCurve &curve,
                                         int dimension);
PDMSTYLE_EXPORT QString formatIndexValue(double value, const Unit &unit, const PdmSharedIndex &index);
// The text of a value in the style named styleName (none: the object's own) of the object, at
// dimension index: full precision, else fixed with the style's DimensionDigits when that is an
// integer of 0 or more, else formatValue with the style's work unit.
PDMSTYLE_EXPORT QString formatStyledValue(const PdmSharedIndex &object, double value, const QString &styleName,
                                          int dimensions, int index);
PDMSTYLE_EXPORT QString formatStyledValue(const PdmSharedNumericIndex &object, double value,
                                          const QString &styleName, int dimensions, int index);
PDMSTYLE_EXPORT QString formatStyledValue(const PdmSharedCurve &object, double value, const QString &styleName,
                                          int dimensions, int index);

// A null text for the object level (the value is the object's own), the green mark of an
// inherited value for every other level.
PDMSTYLE_EXPORT QString levelStyleSheet(int level);

} // namespace PdmStyleUtils

#endif
