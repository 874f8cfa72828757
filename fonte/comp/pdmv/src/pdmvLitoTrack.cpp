/*
 * Puts a well's lithology curve on a track and takes it off again. addData finds the candidate
 * curves, lets a chooser decide when there are several, and passes the result through setLito,
 * which wraps it in a PdmvLitoDataSrc and sends it to the track object by name. The chooser is one
 * setting shared by all tracks, so it has to be installed before the addData calls that should use
 * it.
 */
#include "pdmvLitoTrack.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmvLitoDataSrc.h"
#include "sglLitoArea.h"

namespace {
PdmvLitoTrack::CurveChooser &pdmvLitoChooser()
{
    // pdmvgui sets the dialog's chooser when it loads.
    static PdmvLitoTrack::CurveChooser chooser;
    return chooser;
}
} // namespace

PdmvLitoTrack::PdmvLitoTrack(PdmvDisplay *display, LuaRef *track) : PdmvTrack(display, track)
{
    CALL_STACK_SCOPE("PdmvLitoTrack::PdmvLitoTrack");
}

PdmvLitoTrack::~PdmvLitoTrack()
{
    CALL_STACK_SCOPE("PdmvLitoTrack::~PdmvLitoTrack");
}

void PdmvLitoTrack::setCurveChooser(const CurveChooser &chooser)
{
    CALL_STACK_SCOPE("PdmvLitoTrack::setCurveChooser");
    pdmvLitoChooser() = chooser;
}

PdmvLitoTrack::CurveChooser PdmvLitoTrack::curveChooser()
{
    CALL_STACK_SCOPE("PdmvLitoTrack::curveChooser");
    return pdmvLitoChooser();
}

void PdmvLitoTrack::addData(PdmSharedWell well)
{
    CALL_STACK_SCOPE("PdmvLitoTrack::addData");
    const QList<PdmSharedCurve> all = wellCurves(well, QStringLiteral("LithologyInternalCode"), false);
    if (all.isEmpty())
        return;
    // The choice is the curve's identity: two curves of one name in groups of one name stay apart.
    PdmId chosen;
    bool picked = false;
    // The chooser is asked only when there is a real choice. If none is installed or it returns
    // false, the first curve is shown.
    if (all.size() > 1 && pdmvLitoChooser())
        picked = pdmvLitoChooser()(all, &chosen);
    QList<PdmSharedCurve> shown;
    if (!picked) {
        shown << all.first();
    } else {
        for (const PdmSharedCurve &c : all) {
            // An identity that matches no curve leaves the list empty, and nothing is drawn.
            if (c->id() == chosen)
                shown << c;
        }
    }
    for (const PdmSharedCurve &curve : shown) {
        const PdmSharedCurveGroup group = curve->group();
        const PdmSharedNumericCurve numeric = curve.objectCast<PdmNumericCurve>();
        // Loading comes last, so a group's data is read only for a numeric curve whose index the
        // track accepts.
        if (!group || !acceptsIndex(group->index()) || !numeric || !group->loadData())
            continue;
        QString error;
        setLito(numeric, error);
    }
}

void PdmvLitoTrack::clearData()
{
    CALL_STACK_SCOPE("PdmvLitoTrack::clearData");
    command("clearLito", {});
}

bool PdmvLitoTrack::setLito(const PdmSharedNumericCurve &curve, QString &error)
{
    CALL_STACK_SCOPE("PdmvLitoTrack::setLito");
    auto *source = new PdmvLitoDataSrc(curve, host(), indexWorkUnit(), Unit(), PdmDepthVisualizationMode(1, false));
    return objectCall("setLito", static_cast<SgDataSrc *>(source), "SgDataSrc", &error);
}

SglLitoArea *PdmvLitoTrack::litoArea() const
{
    CALL_STACK_SCOPE("PdmvLitoTrack::litoArea");
    return static_cast<SglLitoArea *>(fieldObject(nullptr, "plotArea", "SglLitoArea"));
}

bool PdmvLitoTrack::removeCurve(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmvLitoTrack::removeCurve");
    SglLitoArea *area = litoArea();
    // The cast gives null when the area holds another kind of source, and the method then returns
    // false.
    auto *source = area ? dynamic_cast<PdmvLitoDataSrc *>(area->data()) : nullptr;
    // Identities are compared, not pointers, so a different object for the same curve also
    // matches. The track is cleared only if that curve is the one drawn.
    if (!curve || !source || !source->litoCurve() || source->litoCurve()->id() != curve->id())
        return false;
    clearData();
    return true;
}
