#ifndef PDMVTASKLITOTOP_H
#define PDMVTASKLITOTOP_H

#include "pdmvTaskTop.h"

class SglLitoArea;

// The lithology form of the top picking: the click signals also the lithology column under it.
class PDMV_EXPORT PdmvTaskLitoTop : public PdmvTaskTop
{
    Q_OBJECT

public:
    PdmvTaskLitoTop(SgGraphic *graphic, SgPainter *painter);
    ~PdmvTaskLitoTop() override;

signals:
    void topClickedLito(double depth, SgPlotArea *area, SglLitoArea *lito);

protected:
    void picked(int x, int y) override;
};

#endif
