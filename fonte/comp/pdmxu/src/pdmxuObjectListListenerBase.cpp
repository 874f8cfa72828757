/*
 * Gives the change notifications about curves, indexes, groups and wells a default body that
 * reacts to nothing, and keeps a cached answer to whether the listened groups share one name. Two
 * handlers without arguments pass on to their int overload with 0; the other handlers just open
 * their call stack scope. The cache, m_sameGroupNames, is the state the methods share:
 * sameGroupNames fills it from listenedGroups on demand and resetSameGroupNames empties it.
 */
#include "pdmxuObjectListListenerBase.h"

#include "callStack.h"
#include "pdmCurveGroup.h"

PdmxuObjectListListenerBase::PdmxuObjectListListenerBase(QObject *parent)
    : QObject(parent)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::PdmxuObjectListListenerBase");
}

PdmxuObjectListListenerBase::~PdmxuObjectListListenerBase()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::~PdmxuObjectListListenerBase");
}

// Works out the answer once and then serves it from the cache, so later changes to the groups or
// their names go unseen until resetSameGroupNames is called. Names A, A, B give false at the third
// group; a single group gives true.
bool PdmxuObjectListListenerBase::sameGroupNames()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::sameGroupNames");
    // Three states in one number: negative for not yet known, 0 for differing names or no groups,
    // 1 for one shared name.
    if (m_sameGroupNames < 0) {
        const QList<PdmSharedCurveGroup> groups = listenedGroups();
        // An empty list has to be settled as 0 here, because the loop then has nothing to compare
        // and would leave a 1 standing.
        m_sameGroupNames = groups.isEmpty() ? 0 : 1;
        for (const PdmSharedCurveGroup &group : groups) {
            if (group->name() != groups.first()->name()) {
                m_sameGroupNames = 0;
                break;
            }
        }
    }
    return m_sameGroupNames == 1;
}

// Lists no groups at this level, and with an empty list sameGroupNames comes out false.
QList<PdmSharedCurveGroup> PdmxuObjectListListenerBase::listenedGroups() const
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::listenedGroups");
    return {};
}

// Needed after a change to the listened groups or their names. It compares nothing itself; the
// next sameGroupNames call walks the list again.
void PdmxuObjectListListenerBase::resetSameGroupNames()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::resetSameGroupNames");
    m_sameGroupNames = -1;
}

void PdmxuObjectListListenerBase::objDataWasUpdated()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::objDataWasUpdated");
}

void PdmxuObjectListListenerBase::indexDataWasUpdated()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexDataWasUpdated");
}

void PdmxuObjectListListenerBase::curveRemovedFromGroup(PdmSharedCurve)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveRemovedFromGroup");
}

void PdmxuObjectListListenerBase::curveGroupRemovedFromWell(const PdmCurveGroupHandle &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveGroupRemovedFromWell");
}

void PdmxuObjectListListenerBase::wellRemovedFromProject(const PdmWellHandle &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::wellRemovedFromProject");
}

void PdmxuObjectListListenerBase::groupIndexWasChanged(PdmSharedIndex, PdmSharedIndex)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::groupIndexWasChanged");
}

void PdmxuObjectListListenerBase::curveNameWasChanged(const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveNameWasChanged");
}

void PdmxuObjectListListenerBase::curveDimNameWasChanged(int, const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveDimNameWasChanged");
}

void PdmxuObjectListListenerBase::groupNameWasChanged(const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::groupNameWasChanged");
}

void PdmxuObjectListListenerBase::wellNameWasChanged(const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::wellNameWasChanged");
}

void PdmxuObjectListListenerBase::indexNameWasChanged(const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexNameWasChanged");
}

void PdmxuObjectListListenerBase::curveSemNameWasChanged(const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveSemNameWasChanged");
}

void PdmxuObjectListListenerBase::indexSemNameWasChanged(const QString &)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexSemNameWasChanged");
}

void PdmxuObjectListListenerBase::curveSemanticWasChanged(PdmSharedSemantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveSemanticWasChanged");
}

void PdmxuObjectListListenerBase::indexSemanticWasChanged(PdmSharedSemantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexSemanticWasChanged");
}

void PdmxuObjectListListenerBase::projectSemanticWasRemoved(PdmSharedSemantic)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::projectSemanticWasRemoved");
}

void PdmxuObjectListListenerBase::curveNaValueWasChanged(int)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveNaValueWasChanged");
}

// Goes through the int overload, so a reaction placed there runs for both forms of the
// notification; the reverse does not hold.
void PdmxuObjectListListenerBase::curveNaValueWasChanged()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveNaValueWasChanged");
    curveNaValueWasChanged(0);
}

void PdmxuObjectListListenerBase::curveUnitWasChanged(int)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveUnitWasChanged");
}

// Forwards in the same way as the NA value pair: the int overload is the one place that sees both
// forms.
void PdmxuObjectListListenerBase::curveUnitWasChanged()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveUnitWasChanged");
    curveUnitWasChanged(0);
}

void PdmxuObjectListListenerBase::indexUnitWasChanged()
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexUnitWasChanged");
}

void PdmxuObjectListListenerBase::curveStyleWasChanged(PdmStyle::Style, int)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveStyleWasChanged");
}

// Does not break the set up into curveStyleWasChanged calls, so a reaction to the single form is
// not triggered from here.
void PdmxuObjectListListenerBase::curveStylesWereChanged(int, QSet<int>)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::curveStylesWereChanged");
}

void PdmxuObjectListListenerBase::indexStyleWasChanged(PdmStyle::Style)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexStyleWasChanged");
}

void PdmxuObjectListListenerBase::indexStylesWereChanged(int)
{
    CALL_STACK_SCOPE("PdmxuObjectListListenerBase::indexStylesWereChanged");
}
