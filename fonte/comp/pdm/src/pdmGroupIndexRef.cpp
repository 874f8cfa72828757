#include "pdmGroupIndexRef.h"

#include "callStack.h"
#include "pdmCurveGroup.h"

PdmGroupIndexRef::PdmGroupIndexRef(const PdmSharedCurveGroup &group, int row)
    : PdmBaseObject(PdmTakeTemporaryId()), m_group(group), m_row(row)
{
    CALL_STACK_SCOPE("PdmGroupIndexRef::PdmGroupIndexRef");
    if (!m_group)
        return;
    m_group->setLineTracking(true);
    m_line = m_group->lineId(row);
    connect(m_group.data(), &PdmCurveGroup::indexDataChanged, this,
            &PdmGroupIndexRef::adjustLineReference);
}

PdmGroupIndexRef::~PdmGroupIndexRef()
{
    CALL_STACK_SCOPE("PdmGroupIndexRef::~PdmGroupIndexRef");
}

PdmSharedCurveGroup PdmGroupIndexRef::group() const
{
    CALL_STACK_SCOPE("PdmGroupIndexRef::group");
    return m_group;
}

int PdmGroupIndexRef::row() const
{
    CALL_STACK_SCOPE("PdmGroupIndexRef::row");
    return m_row;
}

int PdmGroupIndexRef::line() const
{
    CALL_STACK_SCOPE("PdmGroupIndexRef::line");
    return m_line;
}

void PdmGroupIndexRef::adjustLineReference()
{
    CALL_STACK_SCOPE("PdmGroupIndexRef::adjustLineReference");
    if (!m_group)
        return;
    // Once its line is gone the reference stays dead: undoing a row removal gives the old line
    // ids back, and the holders have already let go of the row.
    if (m_row < 0 && m_line >= 0)
        return;
    if (m_group->lineId(m_row) == m_line)
        return;
    m_row = m_group->rowOfLine(m_line);
}
