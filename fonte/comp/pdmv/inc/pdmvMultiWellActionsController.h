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
    PdmvMultiWellDisplay *display() const;

public slots:
    // The save-image tool: a fixed header is taken off while the picture is drawn, so that it
    // shows once at its natural place, and put back afterwards.
    void toolsSnapshot() override;
    void saveImageRequested();
    void saveImageFinished();

private:
    QPointer<PdmvMultiWellDisplay> m_display;
};

#endif
