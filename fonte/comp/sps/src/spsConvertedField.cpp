#include "spsConvertedField.h"
#include "spsDepthlessRows.h"

void SpsConvertedField::reserve(qsizetype rows)
{
    if (type == SpsFieldNumber && isIndex)
        m_intervalValues.reserve(rows);
    else if (type == SpsFieldNumber)
        m_numberValues.reserve(rows);
    else if (type == SpsFieldDateTime)
        m_dateTimeValues.reserve(rows);
    else
        m_textValues.reserve(rows);
}

void SpsConvertedField::removeRows(const std::vector<char> &drop)
{
    SpsDepthlessRows::leaveOut(m_textValues, drop);
    SpsDepthlessRows::leaveOut(m_numberValues, drop);
    SpsDepthlessRows::leaveOut(m_dateTimeValues, drop);
    SpsDepthlessRows::leaveOut(m_intervalValues, drop);
}
