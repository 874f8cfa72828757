#ifndef DISPLAYVIEWERMULTIWELLSELECTIONHANDLER_H
#define DISPLAYVIEWERMULTIWELLSELECTIONHANDLER_H

#include "displayviewerExport.h"

#include <QSharedPointer>
#include <QVariantMap>

class PdmvMultiWellDisplay;

// The handler of one kind of selection that the linked displays of a page publish (the depth
// selection, the data selections), as the multi-well event handler routes them: each answer says
// whether the display changed, which the event handler then redraws.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiWellSelectionHandler
{
public:
    virtual ~DisplayViewerMultiWellSelectionHandler() = default;

    // Given after every display build; null when the viewer has none.
    virtual void setDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display) = 0;
    // An event of the handler's name from the source display.
    virtual bool selected(const QVariantMap &eventData, int source) = 0;
    // The source display left the page: its marks go.
    virtual bool displayDisconnected(int source) = 0;
    // The marks again, after the display's units, datum or tracks changed.
    virtual bool updateAllData() = 0;
};

#endif
