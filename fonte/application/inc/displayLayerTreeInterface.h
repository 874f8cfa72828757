/*
 * Supplies the layer-specific part of the shared marker and layer table kind: a constructor and
 * the viewer factory, while selection, data lists and edit checks are inherited.
 */
#ifndef DISPLAYLAYERTREEINTERFACE_H
#define DISPLAYLAYERTREEINTERFACE_H

#include "zornaappExport.h"

#include "displayMarkerBaseTreeInterface.h"

// "TreeDisplayLayer": the layer table.
class ZORNAAPP_EXPORT DisplayLayerTreeInterface : public DisplayMarkerBaseTreeInterface
{
public:
    explicit DisplayLayerTreeInterface(DisplayOrgManager *owner);

    // Pure virtual in the base, so without this override the kind could not be instantiated.
    DisplayViewerMarkerBaseTreeWidget *createViewer(const PdmSharedSemantic &depthSemantic,
                                                    const QSet<PdmSharedWell> &wells, const QSet<QString> &types,
                                                    QWidget *parent) override;
};

#endif
