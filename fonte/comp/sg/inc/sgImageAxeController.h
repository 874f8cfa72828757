#ifndef SGIMAGEAXECONTROLLER_H
#define SGIMAGEAXECONTROLLER_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgImageController.h"

class SgAxe;

// Crops a picture to the part inside the current limits of an x and a y axis, recomputing only
// when the limits, the orientations or the picture's edges change. The picture is drawn only
// while both axes are in the logarithmic state it was made for.
class SG_EXPORT SgImageAxeController : public SgImageController
{
public:
    SgImageAxeController(SgAxe *xAxe, SgAxe *yAxe, int width, int height);

    void updateCrop(SgPainter *painter, int rows, int columns, double ytop, double ybottom, double xleft,
                    double xright) override;
    void visibleLimits(SgPainter *painter, double *yHigh, double *yLow, double *xLow, double *xHigh) override;
    bool canDraw() override;
    bool needsUpdate(SgPainter *painter, double yLow, double yHigh, double xleft, double xright) override;

    SgAxe *xAxe() const { return m_xAxe; }
    SgAxe *yAxe() const { return m_yAxe; }
    void setLogStatus(bool yLog, bool xLog);
    bool expectedXLog() const { return m_xLog; }
    bool expectedYLog() const { return m_yLog; }

private:
    // One direction of the crop; false when the window misses the picture there.
    static bool cropDirection(SgPainter *painter, bool vertical, double va, double vb, double wa, double wb,
                              int n, bool flag, int *s, int *e);

    SgObserved<SgAxe> m_xAxe;
    SgObserved<SgAxe> m_yAxe;
    bool m_xLog = false, m_yLog = false;
    double m_lastTop = 0, m_lastBottom = 0, m_lastLeft = 0, m_lastRight = 0;
};

#endif
