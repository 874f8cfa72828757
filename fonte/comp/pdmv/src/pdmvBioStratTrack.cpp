/*
 * Shows a well's biostratigraphy curve in a track whose drawing is done by a script object.
 * addData picks and checks the curve, setBioStrat wraps it in a class data source and hands that
 * to the script, and removeCurve reads the source back from the plot area to see whether the given
 * curve is the one shown.
 */
#include "pdmvBioStratTrack.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvClassDataSrc.h"
#include "sglClassArea.h"

PdmvBioStratTrack::PdmvBioStratTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::PdmvBioStratTrack");
}

PdmvBioStratTrack::~PdmvBioStratTrack()
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::~PdmvBioStratTrack");
}

void PdmvBioStratTrack::addData(PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::addData");
    const QList<PdmSharedCurve> found = wellCurves(well, QStringLiteral("biostratigraphy"), true);
    // Only the first curve found is considered; if it fails a test below, the track stays without
    // data and no other is tried.
    const PdmSharedCurve curve = found.isEmpty() ? PdmSharedCurve() : found.first();
    // The group's data is loaded before its index is examined, and the short-circuit keeps that
    // order. Only text curves on an interval index that the track accepts pass.
    const PdmSharedCurveGroup group = curve ? curve->group() : PdmSharedCurveGroup();
    if (!curve || curve->type() != PdmCurve::TextCurveType || !group || !group->loadData() || !group->index()
        || group->index()->kind() != PdmIndex::IntervalKind || !acceptsIndex(group->index()))
        return;
    QString error;
    setBioStrat(curve, error);
}

void PdmvBioStratTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::clearData");
    quietCommand("clearBioStrat");
}

bool PdmvBioStratTrack::setBioStrat(const PdmSharedCurve &curve, QString &error)
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::setBioStrat");
    auto *source = new PdmvClassDataSrc(curve, QSharedPointer<SgPalette>(), host(), indexWorkUnit(), Unit(),
                                        PdmDepthVisualizationMode(1, false));
    // The cast makes the pointer agree with the type name passed beside it.
    return objectCall("setBioStrat", static_cast<SglDataSrc *>(source), "SglDataSrc", &error);
}

SglClassArea *PdmvBioStratTrack::classArea() const
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::classArea");
    return static_cast<SglClassArea *>(fieldObject(nullptr, "plotArea", "SglClassArea"));
}

bool PdmvBioStratTrack::removeCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvBioStratTrack::removeCurve");
    SglClassArea *area = classArea();
    // The column count is tested before the source is asked for, and a source of another class
    // counts as no match.
    auto *source = area && area->numColumns() > 0 ? dynamic_cast<PdmvClassDataSrc *>(area->data()) : nullptr;
    // Curves are compared by id, so a different object for the same curve still matches.
    if (!curve || !source || !source->curve() || source->curve()->id() != curve->id())
        return false;
    clearData();
    return true;
}
