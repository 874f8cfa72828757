#ifndef PDMVTRACKSTATE_H
#define PDMVTRACKSTATE_H

#include "pdmvExport.h"

#include <QString>
#include <QVariantMap>

class PdmvTrack;

// One track of a display state under the prefix ("track2_", "well1_track2_"): its template, id
// and kind, its size unless automatic, its header's title font and text sizes; a log track's
// curves (with the dimensions shown), fills and grids, a depth track's index axis, a lithology
// track's curve.
PDMV_EXPORT void pdmvWriteTrackState(QVariantMap &state, const QString &prefix, PdmvTrack *track, double size,
                                     bool autoSize = false);

#endif
