#include "pdmuDuplicatedSamples.h"

#include "callStack.h"
#include "pdmIndex.h"
#include "pdmVector.h"

#include <initializer_list>
#include <vector>

namespace {

// The runs of rows for which same(i, i + 1) holds, into groups (empty). They are gathered in a
// plain array with room for the most (one per two rows; pages untouched past the runs found) and
// the list made once at their size: a list append is several times a plain one, and the list is
// kept by its caller.
template <class Same>
void pdmuFindRuns(qsizetype rows, Same same, QList<QPair<int, int>> &groups, int *maxGroupSize)
{
    std::vector<QPair<int, int>> runs;
    runs.reserve(size_t(rows / 2));
    int longest = 0;
    qsizetype row = 0;
    while (row + 1 < rows) {
        qsizetype end = row;
        while (end + 1 < rows && same(end))
            ++end;
        if (end > row) {
            runs.emplace_back(int(row), int(end - row));
            longest = qMax(longest, int(end - row + 1));
            row = end + 1;
        } else {
            ++row;
        }
    }
    groups = QList<QPair<int, int>>(runs.cbegin(), runs.cend());
    if (maxGroupSize)
        *maxGroupSize = longest;
}

// One flag per row, all set, then cleared where one of the vectors marks its sample invalid:
// most vectors mark none, and the flags are then a single fill.
void pdmuValidRows(qsizetype rows, std::initializer_list<const PdmNumericVector *> vectors, QList<bool> &valid)
{
    valid.fill(true, rows);
    for (const PdmNumericVector *vector : vectors) {
        if (vector->invalidCount() == 0)
            continue;
        bool *out = valid.data();
        for (qsizetype row = 0; row < rows; ++row)
            if (!vector->isValid(row))
                out[row] = false;
    }
}

} // namespace

void findDuplicatedSamples(const PdmSharedIndex &index, QList<QPair<int, int>> &groups,
                           QList<bool> &validRows, int *maxGroupSize)
{
    CALL_STACK_SCOPE("findDuplicatedSamples");
    groups.clear();
    validRows.clear();
    if (maxGroupSize)
        *maxGroupSize = 0;
    if (!index || !index->loadData(nullptr))
        return;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        const PdmNumericVector *vector = numeric->dataVector();
        if (!vector)
            return;
        const double *v = vector->data().constData();
        const qsizetype rows = vector->size();
        pdmuValidRows(rows, {vector}, validRows);
        pdmuFindRuns(rows, [v](qsizetype i) { return v[i] == v[i + 1]; }, groups, maxGroupSize);
    } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        const PdmNumericVector *tops = interval->topVector();
        const PdmNumericVector *bases = interval->baseVector();
        if (!tops || !bases)
            return;
        const double *t = tops->data().constData();
        const double *b = bases->data().constData();
        const qsizetype rows = qMin(tops->size(), bases->size());
        pdmuValidRows(rows, {tops, bases}, validRows);
        pdmuFindRuns(rows, [t, b](qsizetype i) { return t[i] == t[i + 1] && b[i] == b[i + 1]; },
                       groups, maxGroupSize);
    }
}
