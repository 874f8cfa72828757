/*
 * Merges the many signals that can alter a well's depths into one, changed. One connection list
 * holds the signals of the well itself and lasts until the next setWell; the other holds those of
 * its groups, indexes and survey columns and is rebuilt by follow. Signals that may add or replace
 * a watched object go through groupsChanged, which rebuilds that second list and then emits, while
 * a new datum, value or unit is forwarded directly.
 */
#include "pdmWellDatumWatcher.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"

PdmWellDatumWatcher::PdmWellDatumWatcher(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmWellDatumWatcher::PdmWellDatumWatcher");
}

PdmWellDatumWatcher::~PdmWellDatumWatcher()
{
    CALL_STACK_SCOPE("PdmWellDatumWatcher::~PdmWellDatumWatcher");
    // A null well cuts both connection lists and releases the shared pointer.
    setWell(PdmSharedWell());
}

// Emits nothing itself, so a caller that swaps wells has to refresh its own results. Setting the
// same well again does not double the connections, because the old ones are cut first.
void PdmWellDatumWatcher::setWell(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("PdmWellDatumWatcher::setWell");
    for (const QMetaObject::Connection &connection : std::as_const(m_wellConnections))
        disconnect(connection);
    m_wellConnections.clear();
    m_well = well;
    if (m_well) {
        // A trajectory set or replaced: the vertical depths go along another one.
        m_wellConnections << connect(m_well.data(), &PdmWell::geometryChanged, this,
                                     &PdmWellDatumWatcher::groupsChanged);
        m_wellConnections << connect(m_well.data(), &PdmWell::datumChanged, this, &PdmWellDatumWatcher::changed)
                          << connect(m_well.data(), &PdmWell::curveGroupAdded, this,
                                     &PdmWellDatumWatcher::groupsChanged)
                          << connect(m_well.data(), &PdmWell::curveGroupRemoved, this,
                                     &PdmWellDatumWatcher::groupsChanged);
    }
    follow();
}

void PdmWellDatumWatcher::groupsChanged()
{
    CALL_STACK_SCOPE("PdmWellDatumWatcher::groupsChanged");
    // Reconnecting comes before the signal, so a listener that reacts to changed finds the new
    // groups and indexes already watched.
    follow();
    emit changed();
}

void PdmWellDatumWatcher::follow()
{
    CALL_STACK_SCOPE("PdmWellDatumWatcher::follow");
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // Tested only after the old connections are cut, so a null well ends with nothing followed.
    if (!m_well)
        return;
    for (const PdmCurveGroupHandle &handle : m_well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        m_connections << connect(group.data(), &PdmCurveGroup::groupIndexChanged, this,
                                 &PdmWellDatumWatcher::groupsChanged);
        PdmIndex *index = group->index().data();
        // Each of the two index classes is connected through its own measureDatumChanged, hence
        // the casts; a null index or one of another type gets no datum connection.
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index))
            m_connections << connect(numeric, &PdmNumericIndex::measureDatumChanged, this,
                                     &PdmWellDatumWatcher::changed);
        else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index))
            m_connections << connect(interval, &PdmIntervalIndex::measureDatumChanged, this,
                                     &PdmWellDatumWatcher::changed);
    }
    // The survey's own depths, angles and units.
    const PdmWell::GeometryCurves trajectory = m_well->trajectoryData();
    const PdmWell::GeometryCurvesNamed vertical = m_well->verticalGeometry();
    for (const PdmSharedNumericCurve &curve :
         {trajectory.measuredDepth, trajectory.azimuth, trajectory.inclination, vertical.verticalDepth}) {
        if (curve)
            m_connections << connect(curve.data(), &PdmCurve::curveDataChanged, this, &PdmWellDatumWatcher::changed)
                          << connect(curve.data(), &PdmNumericCurve::unitChanged, this, &PdmWellDatumWatcher::changed);
    }
    // When both roles share one index it is connected twice, and a single edit then emits changed
    // twice.
    for (const PdmSharedNumericIndex &index : {trajectory.index, vertical.index}) {
        if (index)
            m_connections << connect(index.data(), &PdmIndex::indexDataChanged, this, &PdmWellDatumWatcher::changed)
                          << connect(index.data(), &PdmNumericIndex::unitChanged, this, &PdmWellDatumWatcher::changed);
    }
}
