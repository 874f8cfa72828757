#ifndef SGPOINTSERIES_H
#define SGPOINTSERIES_H

#include "sgBrush.h"
#include "sgColor.h"
#include "sgExport.h"
#include "sgPen.h"
#include "sgSeries.h"

#include <vector>

class SgColorGradient;
class SgColorScale;
class SgMarkStyle;
class SgSymbolList;

// A mark at every sample; a third value z may set the marks' size, colour or symbol.
class SG_EXPORT SgPointSeries : public SgSeries
{
public:
    // The series' hit test stays callable beside the point one below.
    using SgSeries::hitTest;

    enum { POINT_PLOT = 2 };
    enum ZMode { Z_NOREP = 0, Z_SIZE = 1, Z_COLOR = 2, Z_SIZE_COLOR = 3, Z_SYMBOL = 4 };
    enum PointChangeBits {
        CH_Z_MODE = 0x10,
        CH_Z_SIZE_RULE = 0x20,
        CH_COLOR_TABLE = 0x40,
        CH_COLOR_DIVS = 0x80,
        CH_COLOR_SCALE = 0x100,
        CH_SYMBOL_LIST = 0x200,
        CH_Z_IS_COLOR = 0x400
    };

    SgPointSeries(const std::string &name, SgPointDataSrc *source, bool ownsSource = false);
    ~SgPointSeries() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    void writeChanges(std::ostream &out) override;
    int type() const override;
    bool pickPoints(SgPainter *painter, int x, int y, int tolerance, int *index) override;
    SgMarkStyle *markerStyle() const override;
    virtual void drawSymbol(SgPainter *painter, double x, double y, double z);

    // Device point (x, y): the nearest sample within its mark's radius (or the tolerance) in
    // index, every such sample in indexes; true when one was hit.
    bool hitTest(SgPainter *painter, int x, int y, int tolerance, int *index, std::vector<int> *indexes,
                 bool *onMark);

    int zMode() const { return m_zMode; }
    void setZMode(int mode);
    void setZSizeRule(double zMin, double zMax, double sizeMin, double sizeMax, int unit = MM);
    void zSizeRule(double *zMin, double *zMax, double *sizeMin, double *sizeMax, int *unit) const;
    void setZColorTable(SgColorGradient *gradient, bool owned = false);
    void setZColorDivs(int n);
    SgColorScale *colorScale() const { return m_colorScale; }
    void setColorScale(SgColorScale *scale, bool owned = true);
    SgSymbolList *symbolList() const { return m_symbolList; }
    void setZSymbolList(SgSymbolList *list, bool owned = false);
    bool zIsColor() const { return m_zIsColor; }
    void setZIsColor(bool on);
    bool keepPenColor() const { return m_keepPenColor; }
    void setKeepPenColor(bool on) { m_keepPenColor = on; }
    double sizeForZ(double z) const;
    // The marks' own colour: the fill of solid mark types, else the pen's. Colouring by z never
    // changes it.
    SgColor markColor() const;

private:
    void forgetColorScale();

    SgMarkStyle *m_markStyle;
    int m_zMode;
    SgColorScale *m_colorScale = nullptr;  // kept: unless owned, lent by the bindings
    bool m_ownsColorScale = false;
    bool m_zIsColor = false;
    bool m_keepPenColor = false;
    SgSymbolList *m_symbolList = nullptr;  // kept: unless owned, lent by the bindings
    bool m_ownsSymbolList = false;
    double m_zMin = 0, m_zMax = 1;
    double m_sizeMin = 1, m_sizeMax = 5;
    int m_sizeUnit = MM;
    // Drawing works on copies of the mark's pen and brush, so that colouring by z never marks
    // the series' own style as changed.
    SgPen m_drawPen;
    SgBrush m_drawBrush;
};

#endif
