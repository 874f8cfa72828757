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

namespace {

template <class T> void spsKeepRows(QVector<T> &values, const QVector<bool> &drop)
{
    qsizetype out = 0;
    for (qsizetype row = 0; row < values.size(); ++row) {
        if (row < drop.size() && drop.at(row))
            continue;
        if (out != row)
            values[out] = std::move(values[row]);
        ++out;
    }
    values.resize(out);
}

} // namespace

void SpsConvertedField::removeRows(const QVector<bool> &drop)
{
    spsKeepRows(m_textValues, drop);
    spsKeepRows(m_numberValues, drop);
    spsKeepRows(m_dateTimeValues, drop);
    spsKeepRows(m_intervalValues, drop);
}
