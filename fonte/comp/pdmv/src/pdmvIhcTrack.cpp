/*
 * Fills a track from three text curves of a well and passes drawing settings on to the track
 * object. addData() finds the curves, setIhc() wraps them in a PdmvIhcDataSrc and hands it to the
 * track, and removeCurve() gets that source back through the plot area to learn which curves are
 * shown.
 */
#include "pdmvIhcTrack.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvIhcDataSrc.h"
#include "sglIhcArea.h"

PdmvIhcTrack::PdmvIhcTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::PdmvIhcTrack");
}

PdmvIhcTrack::~PdmvIhcTrack()
{
    CALL_STACK_SCOPE("PdmvIhcTrack::~PdmvIhcTrack");
}

void PdmvIhcTrack::addData(PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::addData");
    const QList<PdmSharedCurve> found = wellCurves(well, QStringLiteral("IhcType"), true);
    const PdmSharedTextCurve type = found.isEmpty() ? PdmSharedTextCurve() : found.first().objectCast<PdmTextCurve>();
    const PdmSharedCurveGroup group = type ? type->group() : PdmSharedCurveGroup();
    // The data is loaded before the index is asked for. An interval index is required because the
    // source takes a top and a base from each row; with any other, the track is left as it was.
    if (!group || !group->loadData() || !group->index() || group->index()->kind() != PdmIndex::IntervalKind
        || !acceptsIndex(group->index()))
        return;
    const PdmSharedTextCurve origin = groupCurve(group, QStringLiteral("IhcOrigin")).objectCast<PdmTextCurve>();
    const PdmSharedTextCurve sample = groupCurve(group, QStringLiteral("IhcSample")).objectCast<PdmTextCurve>();
    if (!origin || !sample)
        return;
    QString error;
    setIhc(type, origin, sample, error);
}

void PdmvIhcTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvIhcTrack::clearData");
    command("clearIhc", {});
}

bool PdmvIhcTrack::setIhc(const PdmSharedTextCurve &type, const PdmSharedTextCurve &origin,
                          const PdmSharedTextCurve &sample, QString &error)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::setIhc");
    auto *source = new PdmvIhcDataSrc(type, origin, sample, host(), indexWorkUnit(), Unit(),
                                      PdmDepthVisualizationMode(1, false));
    // The pointer is cast to the very class named in the string beside it. The two must stay in
    // step, since the address of a base can differ from that of the whole object.
    return objectCall("setIhc", static_cast<SgPointDataSrc *>(source), "SgPointDataSrc", &error);
}

void PdmvIhcTrack::setIhcDrawMode(int mode)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::setIhcDrawMode");
    command("setIhcDrawMode", {mode});
}

void PdmvIhcTrack::setIhcLineStyle(SgPen *pen, bool flag)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::setIhcLineStyle");
    objectCommand("setIhcLineStyle", pen, "SgPen", {flag});
}

void PdmvIhcTrack::setIhcMarkerStyle(SgColor *color, int type, double size)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::setIhcMarkerStyle");
    objectCommand("setIhcMarkerStyle", color, "SgColor", {type, size});
}

SglIhcArea *PdmvIhcTrack::ihcArea() const
{
    CALL_STACK_SCOPE("PdmvIhcTrack::ihcArea");
    return static_cast<SglIhcArea *>(fieldObject(nullptr, "plotArea", "SglIhcArea"));
}

bool PdmvIhcTrack::removeCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvIhcTrack::removeCurve");
    SglIhcArea *area = ihcArea();
    // The area may hold a source of another kind: only ours are compared.
    auto *source = area ? dynamic_cast<PdmvIhcDataSrc *>(area->data()) : nullptr;
    if (!curve || !source)
        return false;
    // Curves are compared by id, so another object for the same curve also matches. Removing one
    // of the three clears the whole column, which cannot be drawn from the other two, and the
    // function returns at once without touching source again.
    const PdmId id = curve->id();
    for (const PdmSharedTextCurve &shown : {source->typeCurve(), source->originCurve(), source->sampleCurve()}) {
        if (shown && shown->id() == id) {
            clearData();
            return true;
        }
    }
    return false;
}
