#ifndef PDMVTASKGEOLOCATOR_H
#define PDMVTASKGEOLOCATOR_H

#include "pdmvExport.h"
#include "sgtLocatorTask.h"

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;

// The map's locator (mode 2): the toolkit's locator whose tips on the axis areas follow the
// scrolled virtual canvas of the map, so that on a zoomed map they stay in the view instead of
// at the edges of the whole canvas.
class PDMV_EXPORT PdmvTaskGeoLocator : public QObject, public SgtLocatorTask
{
    Q_OBJECT

public:
    PdmvTaskGeoLocator(QAbstractScrollArea *scrollCanvas, SgGraphic *graphic, SgPainter *painter);
    ~PdmvTaskGeoLocator() override;

    void placeAxisTip(SgTip *tip, SgAxe *axe, double position) override;

    // The position placeAxisTip gives a tip sliding along x (horizontal) or y, for the toolkit's
    // position on an unscrolled canvas.
    double scrolledPosition(double position, bool horizontal) const;

private:
    QPointer<QAbstractScrollArea> m_scrollCanvas; // observed: the viewer's canvas
};

#endif
