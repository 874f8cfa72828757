#ifndef SGFIXEDLABELSCALE_H
#define SGFIXEDLABELSCALE_H

#include "sgExport.h"
#include "sgNumericScale.h"

#include <string>
#include <vector>

// A category scale: marks at 0, 1, 2, ... up to the upper limit, mark i (1 to n) labelled by
// text i - 1, marks 0 and n and beyond without text. A label may hold several lines.
class SG_EXPORT SgFixedLabelScale : public SgNumericScale
{
public:
    explicit SgFixedLabelScale(const std::vector<std::string> &labels);

    int majorMarksBetween(double a, double b, int *first) override;
    const std::string &formatNumber(double value) override;
    const std::string &formatValue(int index) override;
    // The widest label line seen so far, without recomputing.
    const std::string &maxFormatValue() override;
    void update() override;
    // Replaces the labels; the marks stay as they are.
    void setLabels(const std::vector<std::string> &labels);

protected:
    void firstMarkAndCount(double step, double *first, int *count) const override;
    void computeAutoSteps() override;

private:
    std::vector<std::string> m_labels;
    std::string m_empty;
};

#endif
