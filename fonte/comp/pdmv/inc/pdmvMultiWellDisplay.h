#ifndef PDMVMULTIWELLDISPLAY_H
#define PDMVMULTIWELLDISPLAY_H

#include "pdmvDisplay.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class PdmvDisplayOverlayManager;
class PdmvTrack;
class SgArea;
class SgAxe;

// The multi-well correlation display, as far as the display framework reaches it: the code of
// the framework takes its branches only when it is given one.
class PDMV_EXPORT PdmvMultiWellDisplay : public PdmvDisplay
{
    Q_OBJECT

public:
    PdmvMultiWellDisplay(PdmvGraphic *host, LuaRef *displayTable, QObject *context);
    ~PdmvMultiWellDisplay() override;

    // The vertical index axis shared by the wells.
    virtual SgAxe *masterAxe() const = 0;
    // "extendedMasterAxe": the master axis stretched over headers and margins.
    virtual SgAxe *extendedMasterAxe() const = 0;
    // "extendedHMasterAxe": the position axis of the wells.
    virtual SgAxe *extendedHMasterAxe() const = 0;

    // The wells and their tracks as the track task sees them; none until the display has wells.
    virtual int numWells() const;
    virtual QList<QSharedPointer<PdmvTrack>> trackListByTemplate(int well, const QString &name);
    virtual SgArea *wellHeaderArea(int well) const;
    virtual void setSelectedTrack(int track);
    virtual void setSelectedWell(int well);
    virtual PdmvDisplayOverlayManager *overlayManager() const;
};

#endif
