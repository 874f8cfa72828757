#ifndef WELLMAPPOINTSERIESMULTIWELLPOSITION_H
#define WELLMAPPOINTSERIESMULTIWELLPOSITION_H

#include "pdmvExport.h"

#include "sglWellSymbolSeries.h"

// The wells of the positioning dialog's map: the selected well's symbol red, the others blue.
class PDMV_EXPORT WellMapPointSeriesMultiWellPosition : public SglWellSymbolSeries
{
public:
    WellMapPointSeriesMultiWellPosition(const std::string &name, SgPointDataSrc *data, bool ownsSource = false);
    ~WellMapPointSeriesMultiWellPosition() override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }

    void draw(SgPainter *painter) override;
    // One well's symbol in the colour of its selection.
    void drawPoint(SgPainter *painter, int index, double x, double y, double z);

private:
    int m_selectedIndex = 0;
};

#endif
