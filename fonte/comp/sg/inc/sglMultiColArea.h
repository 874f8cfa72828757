#ifndef SGLMULTICOLAREA_H
#define SGLMULTICOLAREA_H

#include "sgArea.h"
#include "sgExport.h"
#include "sgObserved.h"

#include <string>
#include <vector>

class SgAxe;
class SglDataSrc;

// A well-log area split into side-by-side columns sharing one depth axis. Column indexes of the
// operations are counted after the first skipCount columns; drawing, widths and notifications
// use the full list.
class SgFont;

class SG_EXPORT SglMultiColArea : public SgArea
{
public:
    SglMultiColArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
                    SgGuideline *bottom, SgGuideline *top, SgAxe *axe, SglDataSrc *data, bool ownsData);
    ~SglMultiColArea() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;

    virtual int addColumn(SglDataSrc *data);
    virtual void insertColumn(int index, SglDataSrc *data);
    virtual void removeColumn(int index);
    virtual void setColumnData(int index, SglDataSrc *data);
    virtual void setData(SglDataSrc *data);
    virtual void setColumnSize(int index, double size, bool fixed);
    virtual void setColumnFilter(int index, const std::string &filter);
    virtual void drawColumn(int column, SgPainter *painter, SglDataSrc *data, int first, int last,
                            double y1, double y2) = 0;

    SglDataSrc *columnData(int index) const;
    SglDataSrc *data() const { return columnData(0); }
    double columnSize(int index, bool *fixed) const;
    std::string columnFilter(int index) const;
    int numColumns() const;
    int totalColumns() const { return int(m_sizes.size()); }
    int skipCount() const { return m_skipCount; }
    void setSkipCount(int count) { m_skipCount = count; }
    SgAxe *axe() const { return m_axe; }
    bool ownsData() const { return m_ownsData; }
    int columnAt(SgPainter *painter, int x);

    // Pixel widths of every column of the full list over a width of totalWidth pixels.
    std::vector<int> columnWidths(SgPainter *painter, int totalWidth) const;
    // One vertical line from ya to yb after each column but the last (zero widths included), in
    // the current style; left and bottom are the device edges of the columns.
    static void drawBoundaries(SgPainter *painter, const std::vector<int> &widths, int left, int bottom,
                               double ya, double yb);

protected:
    // Sets the area's world window (x 0..1, y along the axis limits) and pushes it; the visible
    // y range answers false when the area is off the device. The caller pops.
    bool pushWorld(SgPainter *painter, double *ya, double *yb);
    void axeLimits(double *lo, double *hi) const;
    // The longest start of a name that, with an ellipsis, is at most width pixels wide in the font
    // at its size (the painter takes the font); the name itself when it fits.
    static std::string elidedName(SgPainter *painter, SgFont *font, const std::string &name, int width);

private:
    SgObserved<SgAxe> m_axe;
    std::vector<double> m_sizes;
    std::vector<SglDataSrc *> m_data;
    std::vector<std::string> m_filters;
    bool m_ownsData;
    int m_skipCount = 0;
};

#endif
