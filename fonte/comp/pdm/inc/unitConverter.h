#ifndef UNITCONVERTER_H
#define UNITCONVERTER_H

#include "pdmExport.h"

#include "unit.h"

#include <QSharedPointer>

struct UnitConverterHandle;

// Converts numbers from one unit to another. Callers converting many values build one
// converter and reuse it: convert() is one call into UDUNITS-2 with no lookup.
class PDM_EXPORT UnitConverter
{
public:
    // Two empty units and no converter.
    UnitConverter();
    // Shares the database's converter for the pair when both units are known.
    UnitConverter(const Unit &from, const Unit &to);
    UnitConverter(const UnitConverter &other);
    UnitConverter &operator=(const UnitConverter &other);
    ~UnitConverter();

    // True when a UDUNITS-2 converter exists for the pair.
    bool isValid() const;
    // x in the target unit; x unchanged when there is no converter.
    double convert(double x) const;
    // Converts count values in place (same rule as convert).
    void convert(double *values, qsizetype count) const;
    // Writes count converted values of in to out (the same values where there is no converter),
    // so that a copy and its conversion are one pass; in and out may be the same.
    void convert(const double *in, double *out, qsizetype count) const;

    Unit fromUnit() const;
    Unit toUnit() const;

private:
    friend class UnitManager;

    Unit m_from;
    Unit m_to;
    QSharedPointer<UnitConverterHandle> m_converter;
};

#endif
