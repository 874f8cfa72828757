#ifndef PDMVMULTIWELLTRACKSTATE_H
#define PDMVMULTIWELLTRACKSTATE_H

#include "pdmvExport.h"

#include <QString>
#include <QVariantMap>

class PdmvFillInfo;
class PdmvTrack;
class SgAxe;

// One track of a multi-well display state under its prefix ("well1_track2_"): the head keys
// (template, id, kind, and the size unless the track sizes itself), the groups of its kind (the
// master axis of a depth track, the lithology curve, marker and layer columns and their titles,
// images, a log track's axes, curves, fills and grids, subtitles) and the title group last.
// Missing elements are left out, never written empty. Column areas are read from their first
// column and left skipping what they skipped.
PDMV_EXPORT void pdmvWriteMultiWellTrackState(QVariantMap &state, const QString &prefix, PdmvTrack *track,
                                              SgAxe *masterAxe, double size, bool autoSize);

// The fill keys of one curve and dimension under its prefix ("well1_track2_curve12_0_").
PDMV_EXPORT void pdmvWriteCurveFillState(QVariantMap &state, const QString &prefix, const PdmvFillInfo &fill);

// Minor divisions between two major ticks: 0 for a zero minor step or a logarithmic axis, else
// |major / minor| rounded, minus 1.
PDMV_EXPORT int pdmvAxeSubdivision(double major, double minor, bool logarithmic);

#endif
