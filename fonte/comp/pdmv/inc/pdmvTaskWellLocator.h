#ifndef PDMVTASKWELLLOCATOR_H
#define PDMVTASKWELLLOCATOR_H

#include "pdmvExport.h"
#include "sgtLocatorTask.h"

#include <QObject>
#include <QPointer>

class PdmvScrollCanvas;

// The toolkit's locator (mode 2) for the well displays: it also finds the axes of the log track
// headers, and on a scrolled display the tips whose axes lie outside the view are moved into it
// (the depth tip to the left edge, the header tips stacked upward from the view's bottom). Over
// the part of an area its drawing-limit guideline cuts away (the rows above the guideline, where
// the area draws nothing: under a fixed header) the locator stops.
class PDMV_EXPORT pdmvTaskWellLocator : public QObject, public SgtLocatorTask
{
    Q_OBJECT

public:
    pdmvTaskWellLocator(PdmvScrollCanvas *scrollCanvas, SgGraphic *graphic, SgPainter *painter);
    ~pdmvTaskWellLocator() override;

    void createTips(SgPlotArea *area) override;
    SgTip *tipInAxisArea(SgAxe *axe) override;
    void placeAxisTip(SgTip *tip, SgAxe *axe, double position) override;
    void mouseMoveEvent(int x, int y, bool shift, bool control, bool alt) override;

    int movedTips() const { return m_movedTips; }

private:
    // The device point of a tip in its own transformation.
    bool tipDevicePoint(SgTip *tip, int *x, int *y);

    QPointer<PdmvScrollCanvas> m_scrollCanvas;
    SgGraphic *m_graphic;
    SgPainter *m_painter;
    int m_movedTips = 0;
    int m_tipHeight = 0;
};

#endif
