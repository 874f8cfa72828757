#ifndef PDMVTRACKSTATE_H
#define PDMVTRACKSTATE_H

#include "pdmvExport.h"

#include <QString>
#include <QVariantMap>

class PdmvTrack;

// One track of a display state under the prefix ("track2_", "well1_track2_"): its kind, template,
// size and id, its header's title font, and for a log track its curves and grids, in the keys and
// stored byte forms the state readers take back.
PDMV_EXPORT void pdmvWriteTrackState(QVariantMap &state, const QString &prefix, PdmvTrack *track, double size);

#endif
