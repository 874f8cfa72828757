#ifndef SGITEMVECTORDATASRC_H
#define SGITEMVECTORDATASRC_H

#include "sgExport.h"
#include "sgItemDataSrc.h"

#include <string>
#include <vector>

// Items held in vectors; a value that is not a number is an item without a value. Titles may be
// fewer than the values (the rest have empty titles).
class SG_EXPORT SgItemVectorDataSrc : public SgItemDataSrc
{
public:
    SgItemVectorDataSrc(const std::string &name, const std::vector<double> &values,
                        const std::vector<std::string> &titles = std::vector<std::string>());
    ~SgItemVectorDataSrc() override;

    std::string name() const override;
    const char *className() const override;
    bool hasTitles() const override;
    int numItems() const override;
    bool values(int index, double *value) const override;
    std::string title(int index) const override;

private:
    std::string m_name;
    std::vector<double> m_values;
    std::vector<std::string> m_titles;
};

#endif
