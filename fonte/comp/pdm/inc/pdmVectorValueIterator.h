#ifndef PDMVECTORVALUEITERATOR_H
#define PDMVECTORVALUEITERATOR_H

#include "pdmExport.h"

#include "pdmVector.h"

class PdmConstWorkNumericObject;

// Walks the rows of a numeric data vector that a strategy accepts: 0 every row, 1 valid rows,
// 2 valid rows whose value is not the vector's NA value. A new iterator stands before the first
// row; next() moves it to the next accepted row, or past the last row. It may carry the work
// view it came from, so that value() reads as that view shows. The vector and the view must
// outlive the iterator and the vector must not change during the walk.
// No call-stack scope in next(), row(), atEnd() and the value reads: they run once per sample.
class PDM_EXPORT PdmVectorValueIterator
{
public:
    enum Strategy { AllRows = 0, ValidRows = 1, ValidNotNaRows = 2 };

    // An iterator over nothing (also with a null vector): at its end at once.
    PdmVectorValueIterator();
    // Stands on row (-1: before the first row); strategies outside 0 to 2 act as 0.
    PdmVectorValueIterator(const PdmNumericVector *vector, int strategy, int row = -1,
                           const PdmConstWorkNumericObject *view = nullptr);

    // To the next accepted row; false once past the last row.
    bool next();
    PdmVectorValueIterator &operator++()
    {
        next();
        return *this;
    }

    int row() const { return m_row; }
    int strategy() const { return m_strategy; }
    bool atEnd() const { return m_row >= m_size; }
    const PdmNumericVector *vector() const { return m_vector; }
    const PdmConstWorkNumericObject *workObject() const { return m_view; }

    // The value of the current row as stored.
    double storedValue() const { return m_vector->value(m_row); }
    // The value as the carried view shows it; as stored without a view.
    double value() const;
    bool isValid() const { return m_vector->isValid(m_row); }

    // Same vector and same row (every end of one vector compares equal).
    bool operator==(const PdmVectorValueIterator &other) const;
    bool operator!=(const PdmVectorValueIterator &other) const { return !(*this == other); }

private:
    bool accepts(int row) const;

    const PdmNumericVector *m_vector = nullptr;
    const PdmConstWorkNumericObject *m_view = nullptr;
    int m_size = 0;
    int m_row = -1;
    int m_strategy = AllRows;
};

#endif
