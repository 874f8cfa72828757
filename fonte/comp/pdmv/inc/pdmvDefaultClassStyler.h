#ifndef PDMVDEFAULTCLASSSTYLER_H
#define PDMVDEFAULTCLASSSTYLER_H

#include "pdmvExport.h"
#include "sgColor.h"
#include "sgPalette.h"

// One solid colour for every class.
class PDMV_EXPORT PdmvDefaultClassStyler : public SgPalette
{
public:
    explicit PdmvDefaultClassStyler(const SgColor &color);
    ~PdmvDefaultClassStyler() override;
    std::string name() const override;
    std::string itemName(int item) const override;
    bool preparePen(int item, SgPen *pen) override;
    bool prepareBrush(int item, SgBrush *brush, bool solidOnly) override;
    bool prepareFont(int item, SgFont *font) override;
    SgColor getBackColor(int item) const override;

private:
    SgColor m_color;
};

#endif
