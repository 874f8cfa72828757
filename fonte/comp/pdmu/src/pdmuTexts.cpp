#include "pdmuTexts.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmZone.h"

#include <QCoreApplication>

QString PdmuDifferentValuesText()
{
    CALL_STACK_SCOPE("PdmuDifferentValuesText");
    return QCoreApplication::translate("QObject", "(valores diferentes)");
}

QString PdmuCommonValueText(const QSet<QString> &values)
{
    CALL_STACK_SCOPE("PdmuCommonValueText");
    if (values.isEmpty())
        return QString();
    if (values.size() > 1)
        return PdmuDifferentValuesText();
    return *values.cbegin();
}

QString fullNameSeparator()
{
    CALL_STACK_SCOPE("fullNameSeparator");
    return QStringLiteral("::");
}

QString PdmuCurveGroupFullName(const PdmSharedCurveGroup &group)
{
    CALL_STACK_SCOPE("PdmuCurveGroupFullName");
    if (!group)
        return QString();
    const PdmSharedWell well = group->well();
    return well ? well->name() + fullNameSeparator() + group->name() : group->name();
}

QString PdmuCurveFullName(const PdmSharedCurve &curve)
{
    CALL_STACK_SCOPE("PdmuCurveFullName");
    if (!curve)
        return QString();
    const QString group = PdmuCurveGroupFullName(curve->group());
    return group.isEmpty() ? curve->name() : group + fullNameSeparator() + curve->name();
}

QString PdmuZoneFullName(const PdmSharedZone &zone)
{
    CALL_STACK_SCOPE("PdmuZoneFullName");
    if (!zone)
        return QString();
    const PdmSharedWell well = zone->well();
    return well ? well->name() + fullNameSeparator() + zone->name() : zone->name();
}

Unit PdmuIndexUnit(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmuIndexUnit");
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        return numeric->unit();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        return interval->unit();
    return Unit();
}

Unit PdmuIndexWorkUnit(const PdmSharedIndex &index)
{
    CALL_STACK_SCOPE("PdmuIndexWorkUnit");
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        return numeric->workUnit();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data()))
        return interval->workUnit();
    return Unit();
}

void PdmuFindDuplicateSamples(const PdmSharedIndex &index, QList<QPair<int, int>> *runs,
                              QList<bool> *validity, int *largestRun)
{
    CALL_STACK_SCOPE("PdmuFindDuplicateSamples");
    if (runs)
        runs->clear();
    if (validity)
        validity->clear();
    if (largestRun)
        *largestRun = 0;
    if (!index || !index->loadData())
        return;
    const PdmNumericVector *first = nullptr;
    const PdmNumericVector *second = nullptr;
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data())) {
        first = numeric->dataVector();
    } else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        first = interval->topVector();
        second = interval->baseVector();
        if (!second)
            return;
    }
    if (!first || first->isEmpty())
        return;
    const int n = int(first->size());
    auto valid = [&](int i) {
        return first->isValid(i) && (!second || second->isValid(i));
    };
    QList<QPair<int, int>> found;
    QList<bool> flags;
    int r = 0;
    for (int i = 0; i + 1 < n; ++i) {
        flags.append(valid(i));
        const bool repeats = first->value(i + 1) == first->value(i)
                             && (!second || second->value(i + 1) == second->value(i));
        if (repeats) {
            ++r;
        } else if (r > 0) {
            found.append(qMakePair(i - r, r));
            r = 0;
        }
    }
    flags.append(valid(n - 1));
    if (r > 0)
        found.append(qMakePair(n - 1 - r, r));
    if (largestRun) {
        for (const QPair<int, int> &run : found)
            *largestRun = qMax(*largestRun, run.second + 1);
    }
    if (runs)
        *runs = found;
    if (validity)
        *validity = flags;
}
