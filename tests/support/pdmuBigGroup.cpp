/*
 * Builds a curve group of any row count whose contents follow from the row and curve numbers
 * alone, so equal arguments give equal data. The depth index comes first, then the numeric curves
 * and, on request, text and three-part numeric curves. Each curve is created, loaded with null,
 * added to the group and only then filled.
 */
#include "pdmuBigGroup.h"

PdmSharedCurveGroup pdmuBigGroup(PdmDataManager *dm, const QString &name, int rows, double first, double step,
                                 int numericCurves, bool otherKinds)
{
    CALL_STACK_SCOPE("pdmuBigGroup");
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    // The raw pointer keeps the numeric type for the calls below; sharedIndex owns the object.
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex sharedIndex = dm->createShared<PdmIndex>(index);
    sharedIndex->loadData(nullptr);
    group->setIndex(sharedIndex, group);
    // Filled through data(): an indexed write checks for a detach, which at -O0 was most of
    // the build of a million rows.
    QVector<double> depths(rows);
    double *depth = depths.data();
    // Each depth is computed from its row, so rounding errors do not add up over many rows.
    for (int i = 0; i < rows; ++i)
        depth[i] = first + step * i;
    index->dataVector()->setData(depths);

    // Stays in force until either return, so it spans all the adding and filling of curves.
    PdmCurveGroupUpdateBlock block(group);
    for (int i = 0; i < rows; i += 1000)
        index->dataVector()->setValid(i, false);
    for (int c = 0; c < numericCurves; ++c) {
        auto *curve = new PdmNumericCurve(QStringLiteral("N%1").arg(c), dm);
        curve->setUnit(Unit(QStringLiteral("m")));
        curve->setNaValue(true, PdmDefaultNaValue);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        QVector<double> values(rows);
        double *value = values.data();
        // Curve c stays within c * 1000 and c * 1000 + 249: row 1000 of curve 2 holds 2000.75.
        // Curve 0 has the NA value in every seventh row.
        for (int i = 0; i < rows; ++i)
            value[i] = (c == 0 && i % 7 == 0) ? PdmDefaultNaValue : c * 1000.0 + (i % 997) * 0.25;
        PdmNumericVector *vector = pdmuBigGroupVector(curve->dataHandle());
        vector->setData(values);
        // Row 500 is invalid with an ordinary value, while rows 0 and 3500 are both invalid and
        // NA.
        if (c == 0) {
            for (int i = 0; i < rows; i += 500)
                vector->setValid(i, false);
        }
    }
    // This return comes before line tracking is switched on at the end.
    if (!otherKinds)
        return group;
    QVector<QString> texts;
    for (int t = 0; t < 100; ++t)
        texts << QStringLiteral("lito %1").arg(t);
    for (int c = 0; c < pdmuBigGroupTextCurves; ++c) {
        auto *curve = new PdmTextCurve(QStringLiteral("T%1").arg(c), dm);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        QVector<QString> values(rows);
        QString *value = values.data();
        // Curve c repeats each text over c + 1 rows: row 5 of curve 1 gets "lito 2".
        for (int i = 0; i < rows; ++i)
            value[i] = texts.at((i / (c + 1)) % texts.size());
        curve->setData(values);
    }
    for (int c = 0; c < pdmuBigGroupMultipleCurves; ++c) {
        auto *curve = new PdmMultipleNumericCurve(3, QStringLiteral("M%1").arg(c), dm);
        PdmSharedCurve shared = dm->createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        group->addCurve(shared, group);
        for (int d = 0; d < 3; ++d) {
            QVector<double> values(rows);
            double *value = values.data();
            for (int i = 0; i < rows; ++i)
                value[i] = d * 10.0 + c + (i % 113) * 0.5;
            PdmNumericVector *vector = pdmuBigGroupVector(curve->dataHandle(d));
            vector->setData(values);
            // Only the middle part gets invalid marks, so validity differs between parts of one
            // row.
            if (d == 1) {
                for (int i = 0; i < rows; i += 300)
                    vector->setValid(i, false);
            }
        }
    }
    group->setLineTracking(true);
    return group;
}
