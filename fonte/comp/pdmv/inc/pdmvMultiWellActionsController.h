#ifndef PDMVMULTIWELLACTIONSCONTROLLER_H
#define PDMVMULTIWELLACTIONSCONTROLLER_H

#include "pdmvDefaultActionsController.h"

#include <QPointer>

class PdmvGraphic;
class PdmvMultiWellDisplay;

// The standard tools of the multi-well viewer, over the display it shows.
class PDMV_EXPORT PdmvMultiWellActionsController : public PdmvDefaultActionsController
{
    Q_OBJECT

public:
    PdmvMultiWellActionsController(PdmvGraphic *graphic, QObject *parent = nullptr);
    ~PdmvMultiWellActionsController() override;

    void setDisplay(PdmvMultiWellDisplay *display);
    PdmvMultiWellDisplay *display() const { return m_display; }

private:
    QPointer<PdmvMultiWellDisplay> m_display;
};

#endif
