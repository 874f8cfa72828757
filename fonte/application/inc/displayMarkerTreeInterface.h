/*
 * Supplies the marker-specific part of the shared table kind, differing from its layer sibling in
 * the constructor and the viewer it creates; the rest is inherited.
 */
#ifndef DISPLAYMARKERTREEINTERFACE_H
#define DISPLAYMARKERTREEINTERFACE_H

#include "zornaappExport.h"

#include "displayMarkerBaseTreeInterface.h"

// "TreeDisplayMarker": the marker table.
class ZORNAAPP_EXPORT DisplayMarkerTreeInterface : public DisplayMarkerBaseTreeInterface
{
public:
    // The base has no default constructor, so the item type, mask and names must be passed up
    // here.
    explicit DisplayMarkerTreeInterface(DisplayOrgManager *owner);

    DisplayViewerMarkerBaseTreeWidget *createViewer(const PdmSharedSemantic &depthSemantic,
                                                    const QSet<PdmSharedWell> &wells, const QSet<QString> &types,
                                                    QWidget *parent) override;
};

#endif
