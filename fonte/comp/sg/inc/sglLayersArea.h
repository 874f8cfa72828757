#ifndef SGLLAYERSAREA_H
#define SGLLAYERSAREA_H

#include "sgArea.h"
#include "sgExport.h"
#include "sgObserved.h"

#include <map>
#include <string>

class SgAxe;
class SgItemDataSrc;
class SgPointDataSrc;

// Layer boundaries along the depth axis: sample i is a boundary at x_i drawn in the style stored
// under the key y_i (the area style when none is), and the layer between boundaries i - 1 and i
// is named by item i - 1 of the item source. The area owns the styles given to it.
class SG_EXPORT SglLayersArea : public SgArea
{
public:
    SglLayersArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                  SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SgPointDataSrc *data,
                  SgItemDataSrc *itemData, bool ownsData = false);
    ~SglLayersArea() override;
    SglLayersArea(const SglLayersArea &) = delete;
    SglLayersArea &operator=(const SglLayersArea &) = delete;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;

    void setMargin(double margin, int unit);
    double margin() const { return m_margin; }
    int marginUnit() const { return m_marginUnit; }
    // Deletes the style stored under the key, if any, and keeps this one.
    void addStyle(int key, SgStyle *style);
    SgStyle *styleFor(int key) const;
    SgPointDataSrc *data() const { return m_data; }
    SgItemDataSrc *itemData() const { return m_itemData; }

private:
    void drawLayers(SgPainter *painter, int first, int last, double y1, double y2);

    SgObserved<SgAxe> m_axe;
    SgObserved<SgPointDataSrc> m_data;
    SgObserved<SgItemDataSrc> m_itemData;
    bool m_ownsData;
    double m_margin = 1.0;
    int m_marginUnit = 1;
    std::map<int, SgStyle *> m_styles;
};

#endif
