#ifndef SGLAGEBARAREA_H
#define SGLAGEBARAREA_H

#include "sgArea.h"
#include "sgColor.h"
#include "sgExport.h"
#include "sgObserved.h"

#include <string>

class SgAxe;
class SgBrush;

// One interval of the geological time scale, in millions of years.
struct SG_EXPORT SglAgeInterval
{
    const char *name;
    const char *shortName;
    double start, end;
    unsigned char r, g, b;
    bool lightText;
};

// The geological time scale along an axis of ages: eras in the upper half, periods in the
// lower, each a box in the interval's colour with its name, or its short name when the name
// does not fit.
class SG_EXPORT SglAgeBarArea : public SgArea
{
public:
    SglAgeBarArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                  SgGuideline *bottom, SgGuideline *top, SgAxe *axe);
    ~SglAgeBarArea() override;
    SglAgeBarArea(const SglAgeBarArea &) = delete;
    SglAgeBarArea &operator=(const SglAgeBarArea &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;

    void setMargin(double margin, int unit);
    double margin() const { return m_margin; }
    int marginUnit() const { return m_marginUnit; }

    // The two tables, in ascending order of age; count set to the number of entries.
    static const SglAgeInterval *eras(int *count);
    static const SglAgeInterval *periods(int *count);

private:
    void drawRow(SgPainter *painter, double a, double b, double rowY, const SglAgeInterval *table, int count);

    SgObserved<SgAxe> m_axe;
    SgBrush *m_ageBrush;
    double m_margin = 1.0;
    int m_marginUnit = 0;
};

#endif
