#ifndef SGREGULARLABELSCALE_H
#define SGREGULARLABELSCALE_H

#include "sgExport.h"
#include "sgRegularScale.h"

#include <string>
#include <vector>

// Regular divisions whose n inner marks carry n texts: n + 1 equal parts of the limits, fixed.
class SG_EXPORT SgRegularLabelScale : public SgRegularScale
{
public:
    explicit SgRegularLabelScale(const std::vector<std::string> &labels);

    const std::string &formatNumber(double value) override;
    // Label i - 1 for marks 1 to n, empty for the marks at the limits and any other index.
    const std::string &formatValue(int index) override;
    void setLabels(const std::vector<std::string> &labels);

private:
    std::vector<std::string> m_labels;
    std::string m_empty;
};

#endif
