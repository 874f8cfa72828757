/*
 * Specialises the multi-column area for interval data, with drawColumn painting one column from
 * the items first to last of its source. The style and the name and line switches are shared by
 * the whole area; only the vertical-name flag is kept per column.
 */
#ifndef SGLCLASSAREA_H
#define SGLCLASSAREA_H

#include "sgColor.h"
#include "sgExport.h"
#include "sglMultiColArea.h"

#include <string>
#include <vector>

// Interval columns: one coloured box per item with its name, and the interval bounds as lines.
class SG_EXPORT SglClassArea : public SglMultiColArea
{
public:
    SglClassArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                 SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SglDataSrc *data = nullptr,
                 bool ownsData = false);
    ~SglClassArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    int addColumn(SglDataSrc *data) override;
    void insertColumn(int index, SglDataSrc *data) override;
    void removeColumn(int index) override;
    void drawColumn(int column, SgPainter *painter, SglDataSrc *data, int first, int last, double y1,
                    double y2) override;

    SgStyle *classStyle() const { return m_classStyle; }
    bool showNames() const { return m_showNames; }
    // Only stores the flag and asks for no redraw. Names are off until this is called.
    void setShowNames(bool on) { m_showNames = on; }
    bool noLine() const { return m_noLine; }
    void setNoLine(bool on) { m_noLine = on; }
    void setLineColor(const SgColor &color);
    void setVerticalNames(int index, bool on);
    bool verticalNames(int index) const;
    // Names of the intervals under a device point, joined by ", ".
    std::string namesAt(SgPainter *painter, int x, int y);

private:
    SgStyle *m_classStyle;
    bool m_showNames = false;
    bool m_noLine = false;
    // Indexed by column, so flags must move with their columns: removing column 1 of three makes
    // the old column 2 answer to index 1.
    std::vector<bool> m_verticalNames;
};

#endif
