#ifndef PDMVWELLGEOSERIES_H
#define PDMVWELLGEOSERIES_H

#include "pdmvExport.h"
#include "sgColor.h"
#include "sglWellSymbolSeries.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

#include <unordered_map>
#include <vector>

// The wells of a map: the classification symbol of each point's third value, selected wells in
// red, and each well's name beside its symbol where it covers neither a symbol nor a name
// already written (wells visited first take the better places).
class PDMV_EXPORT PdmvWellGeoSeries : public SglWellSymbolSeries
{
public:
    // Device pixels, x from the left, y up from the bottom.
    struct Box
    {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
    };

    PdmvWellGeoSeries(const std::string &name, SgPointDataSrc *data, int plotType = POINT_PLOT);
    ~PdmvWellGeoSeries() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    virtual void drawPoint(SgPainter *painter, int index, double x, double y, double z);

    bool reserveSymbolBox(SgPainter *painter, double x, double y);
    bool placeLabel(SgPainter *painter, int index, double x, double y);

    QList<int> selectedPoints;
    bool labelsShown = false;
    QStringList names;
    SgColor color = SgColor(0, 0, 0);

    // Of the last drawing.
    const QMap<int, QPoint> &labelAnchors() const { return m_labelAnchors; }
    const std::vector<Box> &occupiedBoxes() const { return m_boxes; }

    static bool overlap(const Box &a, const Box &b);

private:
    void symbolPixels(SgPainter *painter, double x, double y, int *sw, int *sh, int *px, int *py) const;
    bool isFree(const Box &box) const;
    void occupy(const Box &box);

    QMap<int, QPoint> m_labelAnchors;
    std::vector<Box> m_boxes;
    // Boxes by cells of the device, so that a test looks only at its neighbours.
    std::unordered_map<long long, std::vector<int>> m_cells;
};

#endif
