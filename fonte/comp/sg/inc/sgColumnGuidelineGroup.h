#ifndef SGCOLUMNGUIDELINEGROUP_H
#define SGCOLUMNGUIDELINEGROUP_H

#include "sgExport.h"
#include "sgGuidelineGroup.h"

#include <vector>

// A row of columns between two outer guidelines. Each column has a normal, a minimum and a
// maximum size (millimetres; a negative maximum means none, its magnitude is the column's
// weight); at each layout the length between the outer guidelines is shared among the columns
// and one member guideline is placed at every column border, leftover room as equal margins.
// Operations with an index outside the columns are refused (false).
class SG_EXPORT SgColumnGuidelineGroup : public SgGuidelineGroup
{
public:
    SgColumnGuidelineGroup(SgGraphic *graphic, SgGuideline *first, SgGuideline *second);
    ~SgColumnGuidelineGroup() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void updatePos(int pixels, double millimetres) override;
    double extent() const override;
    void references(std::vector<SgGuideline *> &out) const override;
    void observedDestroyed(SgObserver *subject) override;

    bool insertColumn(int index, double normal, double minimum, double maximum, int unit = 1);
    bool addColumn(double normal, double minimum, double maximum, int unit = 1);
    bool setColumnSize(int index, double normal, double minimum, double maximum, int unit = 1);
    bool removeColumn(int index);
    // Left (lower) and right (upper) borders of a column; null outside the columns.
    SgGuideline *firstGuideline(int index) const;
    SgGuideline *secondGuideline(int index) const;
    // The size the column received at the last layout, 0 before one.
    double columnSize(int index) const;
    int numColumns() const { return int(m_columns.size()); }

private:
    struct Column
    {
        double minimum, normal, maximum, size;
    };
    // Pixels cut to whole pixels and converted with the horizontal resolution.
    double toMm(double size, int unit) const;
    void convert(double &normal, double &minimum, double &maximum, int unit) const;
    void addToSums(const Column &c, int sign);
    double distribute(double available, bool grow, std::vector<double> &sizes) const;

    std::vector<Column> m_columns;
    double m_sumMinimum = 0, m_sumNormal = 0;
    int m_withoutMaximum = 0;
    SgGuideline *m_first, *m_second;
};

#endif
