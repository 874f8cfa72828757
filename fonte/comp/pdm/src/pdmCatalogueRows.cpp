#include "pdmCatalogueRows.h"

#include "callStack.h"
#include "pdmCurveGroup.h"

#include <algorithm>

PdmCatalogueRows::PdmCatalogueRows()
{
    CALL_STACK_SCOPE("PdmCatalogueRows::PdmCatalogueRows");
}

PdmCatalogueRows::~PdmCatalogueRows()
{
    CALL_STACK_SCOPE("PdmCatalogueRows::~PdmCatalogueRows");
}

void PdmCatalogueRows::setGroup(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PdmCatalogueRows::setGroup");
    if (m_group)
        disconnect(m_group.data(), nullptr, this, nullptr);
    m_group = group;
    m_dirty = true;
    if (!m_group)
        return;
    m_group->setLineTracking(true);
    connect(m_group.data(), &PdmCurveGroup::indexDataChanged, this, &PdmCatalogueRows::markDirty);
    connect(m_group.data(), &PdmCurveGroup::indexChanged, this, &PdmCatalogueRows::markDirty);
}

PdmSharedCurveGroup PdmCatalogueRows::group() const
{
    CALL_STACK_SCOPE("PdmCatalogueRows::group");
    return m_group;
}

int PdmCatalogueRows::rowCount() const
{
    CALL_STACK_SCOPE("PdmCatalogueRows::rowCount");
    return m_group ? int(m_group->lineIds().size()) : 0;
}

int PdmCatalogueRows::lineOfRow(int row) const
{
    CALL_STACK_SCOPE("PdmCatalogueRows::lineOfRow");
    return m_group ? m_group->lineId(row) : -1;
}

int PdmCatalogueRows::rowOfLine(int line) const
{
    CALL_STACK_SCOPE("PdmCatalogueRows::rowOfLine");
    if (!m_group || line < 0)
        return -1;
    const QVector<int> &ids = m_group->lineIds();
    // Rows only ever appended keep their ids ascending: a binary search finds a line without
    // the table, which a change of rows would have to rebuild. Ids are unique, so a hit is the
    // row even where they are not in order; a miss asks the table.
    const auto hit = std::lower_bound(ids.cbegin(), ids.cend(), line);
    if (hit != ids.cend() && *hit == line)
        return int(hit - ids.cbegin());
    // The copy kept shares the group's ids until the group writes them, which detaches them:
    // a changed pointer tells a change of rows even inside an update block.
    if (m_dirty || ids.constData() != m_snapshot.constData() || ids.size() != m_snapshot.size()) {
        m_snapshot = ids;
        m_rows.clear();
        m_rows.reserve(ids.size());
        for (int row = 0; row < ids.size(); ++row)
            m_rows.insert(ids.at(row), row);
        m_dirty = false;
    }
    return m_rows.value(line, -1);
}

void PdmCatalogueRows::markDirty()
{
    CALL_STACK_SCOPE("PdmCatalogueRows::markDirty");
    m_dirty = true;
}
