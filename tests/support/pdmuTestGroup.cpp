// The curve group builders and dumps of pdmuTestGroup.h, compiled once in the tests' model
// library instead of in every test program and benchmark that includes the header.

#include "pdmuTestGroup.h"

// Builds a small curve group with known values and turns a group into lines of text for
// comparison. pdmuTstMakeGroup joins index and curves to the group, adds the rows, then writes
// plain values first and NA values and invalid flags over them. The snapshot reads both back
// through the header's pdmuTstDump, with 17 significant digits so that two different doubles never
// give the same text. The accessors look curves up by the names the builder gave them, so a
// renamed curve must change in both places.
QString pdmuTstNumber(double v)
{
    return QString::number(v, 'g', 17);
}

// Lines come in a fixed order: index, curves in the group's order, line ids. The group must have
// an index, since the row count is read from it without a null check.
QStringList pdmuTstSnapshot(const PdmSharedCurveGroup &group)
{
    QStringList out;
    const PdmSharedIndex index = group->index();
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
        pdmuTstDump(QStringLiteral("index"), *numeric->dataVector(), &out);
    else if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
        pdmuTstDump(QStringLiteral("tops"), *interval->topVector(), &out);
        pdmuTstDump(QStringLiteral("bases"), *interval->baseVector(), &out);
    } else {
        out << QStringLiteral("rows: %1").arg(index->numValues());
    }
    for (const PdmSharedCurve &curve : group->curves()) {
        if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data()))
            pdmuTstDump(curve->name(), *n, &out);
        else if (auto *t = qobject_cast<PdmTextCurve *>(curve.data()))
            pdmuTstDump(curve->name(), *t, &out);
        else if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            // The dump calls value(row) without a dimension, so each dimension has to be made
            // current first. The old one is put back so that taking a snapshot leaves the curve as
            // it was. Curve "c" gives the lines "c0" and "c1".
            const int current = m->currentDimension();
            for (int d = 0; d < m->dimensions(); ++d) {
                m->setCurrentDimension(d);
                pdmuTstDump(curve->name() + QString::number(d), *m, &out);
            }
            m->setCurrentDimension(current);
        }
    }
    QStringList ids;
    for (int id : group->lineIds())
        ids << QString::number(id);
    out << QStringLiteral("lines: ") + ids.join(QLatin1Char(' '));
    return out;
}

// Null when "b" is not a numeric curve. The raw pointer does not keep the curve alive, so the
// group must outlive its use.
PdmNumericCurve *pdmuTstNumeric(const PdmSharedCurveGroup &group)
{
    return qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("b")).data());
}

PdmTextCurve *pdmuTstText(const PdmSharedCurveGroup &group)
{
    return qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("a")).data());
}

PdmMultipleNumericCurve *pdmuTstMultiple(const PdmSharedCurveGroup &group)
{
    return qobject_cast<PdmMultipleNumericCurve *>(group->curve(QStringLiteral("c")).data());
}

// Returns a null group when the index or a curve is refused, so callers should test the result
// before using it.
PdmSharedCurveGroup pdmuTstMakeGroup(PdmDataManager *dm, PdmuTstIndexKind kind, int rows,
                                     PdmId groupId)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(QStringLiteral("run1"), groupId));
    PdmSharedIndex index;
    switch (kind) {
    case PdmuTstNumeric:
        index = dm->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), dm));
        break;
    case PdmuTstSequential:
        index = dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        break;
    case PdmuTstInterval:
        index = dm->createShared<PdmIndex>(new PdmIntervalIndex(QStringLiteral("INT"), dm));
        break;
    }
    index->loadData(nullptr);
    if (!group->setIndex(index, group))
        return PdmSharedCurveGroup();
    auto *b = new PdmNumericCurve(QStringLiteral("b"), dm);
    b->setNaValue(true, PdmDefaultNaValue);
    auto *a = new PdmTextCurve(QStringLiteral("a"), dm);
    a->setNaValue(true, QStringLiteral("n/a"));
    auto *c = new PdmMultipleNumericCurve(2, QStringLiteral("c"), dm);
    c->setNaValue(0, true, -1.0);
    // The casts give the braced list one element type, which three different pointer types would
    // not.
    for (PdmCurve *raw : {static_cast<PdmCurve *>(b), static_cast<PdmCurve *>(a),
                          static_cast<PdmCurve *>(c)}) {
        PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        if (!group->addCurve(curve, group))
            return PdmSharedCurveGroup();
    }
    if (rows > 0)
        group->addRows(0, rows, 0.0, QString());
    // Each cell depends on its row, so a shifted or swapped row shows. Row 3 has index 1000.3 or
    // interval 3 to 3.5, b = 101, a = "t3" and c = 203 and 303.
    for (int row = 0; row < rows; ++row) {
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            numeric->dataVector()->replace(row, 1000.0 + row * 0.1);
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            interval->topVector()->replace(row, double(row));
            interval->baseVector()->replace(row, row + 0.5);
        }
        b->replace(row, 100.0 + row / 3.0);
        a->replace(row, QStringLiteral("t%1").arg(row));
        c->setCurrentDimension(0);
        c->replace(row, 200.0 + row);
        c->setCurrentDimension(1);
        c->replace(row, 300.0 + row);
    }
    // Rows 1 and 2 must both exist; with two rows or fewer the group holds no NA value or invalid
    // flag.
    if (rows > 2) {
        b->replace(1, PdmDefaultNaValue);
        b->setValid(1, false);
        a->replace(1, QStringLiteral("n/a"));
        a->setValid(1, false);
        // An empty text with no setValid call, to be told apart from the NA text in row 1.
        a->replace(2, QString());
        c->setCurrentDimension(0);
        c->replace(1, -1.0);
        c->setValid(1, false);
        // The second dimension is flagged in row 2 instead of row 1, so its mask differs from the
        // first one's and mixed-up dimensions are noticed.
        c->setCurrentDimension(1);
        c->setValid(2, false);
        c->setCurrentDimension(0);
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            numeric->dataVector()->setValid(1, false);
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            interval->topVector()->setValid(1, false);
            interval->baseVector()->setValid(1, false);
            interval->topVector()->setValid(2, false);
        }
    }
    group->setLineTracking(true);
    return group;
}
