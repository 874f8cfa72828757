#ifndef SPSDEPTHLESSROWS_H
#define SPSDEPTHLESSROWS_H

#include "spsExport.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// A grid a file declares for its index (a LAS file's STRT, STEP and STOP).
struct SpsDepthGrid
{
    bool declared = false; // start and a step that is not 0
    double start = 0;
    double step = 0;
    bool hasStop = false;
    double stop = 0;
    bool hasStart = false; // the start, whatever the step
};

// The one rule every well-log importer (LAS, LIS, DLIS, text) follows for the rows of a depth
// index that have no depth. NaN is no depth. A value equal to the file's null is no depth only
// where it cannot be one of this index: off the declared start/step grid, out of the index's
// order between its neighbours, or off the index's spacing. Where no row has a depth at all,
// nothing is left out: the rows are kept under a sequential index (a log recorded against time,
// a broken index column).
class SPS_EXPORT SpsDepthlessRows
{
    Q_DECLARE_TR_FUNCTIONS(SpsDepthlessRows)

public:
    // columns: the index's columns (two for an interval index), each `rows` values; a row has no
    // depth when any column has none there. nulls: the values that mean "no value".
    SpsDepthlessRows(const std::vector<const double *> &columns, size_t rows, std::initializer_list<double> nulls,
                     const SpsDepthGrid &grid = SpsDepthGrid());

    // One mark per row, 1 for a row to leave out; empty when none is.
    const std::vector<char> &mask() const { return m_mask; }
    size_t leftOut() const { return m_leftOut; }
    // No row has a depth (and there are rows): none is left out, the index is sequential.
    bool noDepth() const { return m_noDepth; }

    // values without the rows of mask (values shorter than the mask keep their own rows).
    template <class Values> static void leaveOut(Values &values, const std::vector<char> &mask)
    {
        size_t out = 0;
        const size_t size = size_t(values.size());
        for (size_t row = 0; row < size; ++row) {
            if (row < mask.size() && mask[row])
                continue;
            if (out != row)
                values[out] = std::move(values[row]);
            ++out;
        }
        values.resize(decltype(values.size())(out));
    }
    template <class Values> void leaveOut(Values &values) const
    {
        if (m_leftOut > 0)
            leaveOut(values, m_mask);
    }

    // The log's lines, where naming the file or logical file.
    static QString leftOutText(size_t rows, const QString &where);
    static QString noDepthText(size_t rows, const QString &where);

private:
    std::vector<char> m_mask;
    size_t m_leftOut = 0;
    bool m_noDepth = false;
};

#endif
