#ifndef SGLLITOAREA_H
#define SGLLITOAREA_H

#include "sgArea.h"
#include "sgExport.h"
#include "sgObserved.h"

#include <string>

class SgAxe;
class SgBrush;
class SgItemDataSrc;
class SgPointDataSrc;

// The lithology column: boundary samples (position, code) along the depth axis, each interval
// filled with the pattern of its code from the process-wide lithology palette, with its name.
// Without a palette the intervals stay unfilled and unnamed. With owns data the area deletes the
// lithology and formation sources when they are replaced and when it is destroyed.
class SG_EXPORT SglLitoArea : public SgArea
{
public:
    SglLitoArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SgPointDataSrc *data = nullptr,
                SgItemDataSrc *formations = nullptr, bool ownsData = false);
    ~SglLitoArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    virtual void drawIntervals(SgPainter *painter, int first, int last, double y1, double y2);

    SgPointDataSrc *data() const { return m_data; }
    void setData(SgPointDataSrc *data);
    SgItemDataSrc *formationData() const { return m_formations; }
    void setFormationData(SgItemDataSrc *formations);
    bool ownsData() const { return m_ownsData; }
    void setMargin(double margin, int unit);
    double margin() const { return m_margin; }
    int marginUnit() const { return m_marginUnit; }
    bool drawTexts() const { return m_drawTexts; }
    void setDrawTexts(bool on) { m_drawTexts = on; }
    bool usePatternBack() const { return m_usePatternBack; }
    void setUsePatternBack(bool on) { m_usePatternBack = on; }
    // Formation titles in place of the lithology names: interval k takes title k - 1.
    bool showNames() const { return m_showNames; }
    void setShowNames(bool on) { m_showNames = on; }
    bool noLine() const { return m_noLine; }
    void setNoLine(bool on) { m_noLine = on; }
    // The name of the lithology under a device point; empty above the first boundary.
    std::string lithologyAt(SgPainter *painter, int x, int y);

private:
    void setWorld();

    SgBrush *m_patternBrush;
    SgObserved<SgAxe> m_axe;
    SgObserved<SgPointDataSrc> m_data;
    SgObserved<SgItemDataSrc> m_formations;
    bool m_ownsData;
    double m_margin = 1.0;
    int m_marginUnit = 1;
    bool m_drawTexts = true;
    bool m_usePatternBack = true;
    bool m_showNames = false;
    bool m_noLine = false;
};

#endif
