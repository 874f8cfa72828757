/*
 * Walks the rows of a numeric vector, stopping just at those the chosen strategy accepts. next()
 * moves on and tells whether it found a row, and value() reads there, passed through the view's
 * toWork() when there is a view.
 */
#include "pdmVectorValueIterator.h"

#include "callStack.h"
#include "pdmWorkObject.h"

PdmVectorValueIterator::PdmVectorValueIterator() : m_row(0)
{
    CALL_STACK_SCOPE("PdmVectorValueIterator::PdmVectorValueIterator");
}

PdmVectorValueIterator::PdmVectorValueIterator(const PdmNumericVector *vector, int strategy,
                                               int row, const PdmConstWorkNumericObject *view)
    : m_vector(vector),
      m_view(view),
      m_size(vector ? int(vector->size()) : 0),
      m_strategy(strategy >= AllRows && strategy <= ValidNotNaRows ? strategy : AllRows)
{
    CALL_STACK_SCOPE("PdmVectorValueIterator::PdmVectorValueIterator");
    // Without a vector there is no row to stand before: at the end at once.
    m_row = !vector ? 0 : (row < -1 ? -1 : (row > m_size ? m_size : row));
}

bool PdmVectorValueIterator::accepts(int row) const
{
    if (m_strategy == AllRows)
        return true;
    if (!m_vector->isValid(row))
        return false;
    return m_strategy == ValidRows || !m_vector->isNa(row);
}

bool PdmVectorValueIterator::next()
{
    if (m_row >= m_size)
        return false;
    // Steps before testing, so a start at -1 can reach row 0, while a start at row 3 looks at row
    // 4 first.
    ++m_row;
    while (m_row < m_size && !accepts(m_row))
        ++m_row;
    return m_row < m_size;
}

double PdmVectorValueIterator::value() const
{
    const double stored = m_vector->value(m_row);
    return m_view ? m_view->toWork(stored) : stored;
}

bool PdmVectorValueIterator::operator==(const PdmVectorValueIterator &other) const
{
    // Strategy and view are not compared, and two iterators at the end of one vector are equal.
    return m_vector == other.m_vector && (m_row == other.m_row || (atEnd() && other.atEnd()));
}
