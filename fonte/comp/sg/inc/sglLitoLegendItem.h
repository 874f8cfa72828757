#ifndef SGLLITOLEGENDITEM_H
#define SGLLITOLEGENDITEM_H

#include "sgExport.h"
#include "sgLegendItem.h"

#include <string>

class SgStyle;

// One lithology of a legend: a swatch of its pattern and its name, both taken from the lithology
// palette when the item is made (an item made without a palette shows an empty swatch).
class SG_EXPORT SglLitoLegendItem : public SgLegendItem
{
public:
    explicit SglLitoLegendItem(int code);
    ~SglLitoLegendItem() override;
    SglLitoLegendItem(const SglLitoLegendItem &) = delete;
    SglLitoLegendItem &operator=(const SglLitoLegendItem &) = delete;

    void draw(SgPainter *painter, int symbolWidth, int margin, int orientation) override;
    bool visible() const override;

    int code() const { return m_code; }
    const std::string &text() const { return m_text; }
    SgStyle *swatchStyle() const { return m_swatch; }

private:
    int m_code;
    SgStyle *m_swatch;
    std::string m_text;
};

#endif
