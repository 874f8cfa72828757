#ifndef PDMVLAYERSTYLER_H
#define PDMVLAYERSTYLER_H

#include "pdmvExport.h"
#include "pdm.h"
#include "pdmStyleTextEvaluator.h"
#include "sgColor.h"
#include "sgPalette.h"

#include <QList>

// Each interval in the style of its layer (item i is layer i of the borrowed list), or every
// interval in one fixed colour (the overlap views).
class PDMV_EXPORT PdmvLayerStyler : public SgPalette
{
public:
    explicit PdmvLayerStyler(const QList<PdmSharedMarkerBaseObject> *layers);
    ~PdmvLayerStyler() override;
    std::string name() const override;
    std::string itemName(int item) const override;
    bool preparePen(int item, SgPen *pen) override;
    bool prepareBrush(int item, SgBrush *brush, bool solidOnly) override;
    bool prepareFont(int item, SgFont *font) override;
    SgColor getBackColor(int item) const override;
    bool hasFixedColor() const override;
    SgColor fixedColor() const override;
    void setFixedColor(const SgColor &color) override;
    void setFixedColorMode(bool on) override;

private:
    PdmSharedSgStyle styleOf(int item) const;
    const QList<PdmSharedMarkerBaseObject> *m_layers;
    bool m_fixed = false;
    SgColor m_fixedColor{255, 0, 0};
};

#endif
