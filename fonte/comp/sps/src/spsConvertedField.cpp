#include "spsConvertedField.h"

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
