// Labels of curves: "well:group:curve" with the parts asked for, and the dimension of a curve
// of several dimensions.
#include "zornaTestUnits.h"

#include "pdmxuLabelTemplates.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QTest>

class TstPdmxuCurveLabel : public QObject
{
    Q_OBJECT

private slots:
    void labels();
};

// Builds one well, one group and two curves in memory, then asks the label functions for each
// combination of parts. The calls pass only the curve, so the names of group and well have to be
// reachable from it, which is why the links are made first.
void TstPdmxuCurveLabel::labels()
{
    PdmDataManager dm;
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("POCO-1")));
    const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    group->setWell(well);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    const PdmSharedCurve gr = dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("GR"), &dm));
    group->addCurve(gr, group);
    QCOMPARE(curveLabel(gr, 0, true, true, false, false), QStringLiteral("POCO-1:RUN1:GR"));
    QCOMPARE(curveLabel(gr, 0, false, true, false, false), QStringLiteral("RUN1:GR"));
    QCOMPARE(curveLabel(gr, 0, false, false, false, false), QStringLiteral("GR"));
    // A null curve is an allowed argument and gives an empty label, even with both prefixes asked
    // for.
    QCOMPARE(curveLabel(PdmSharedCurve(), 0, true, true, false, false), QString());
    auto *raw = new PdmMultipleNumericCurve(3, QStringLiteral("RES"), &dm);
    const PdmSharedCurve res = dm.createShared<PdmCurve>(raw);
    group->addCurve(res, group);
    // Dimensions count from 0, so this names the middle one of three and leaves 0 and 2 unnamed.
    raw->setDimName(1, QStringLiteral("MEDIA"));
    QCOMPARE(dataSourceCurveLabel(res, 1, false, false, true, false), QStringLiteral("RES[MEDIA]"));
    // An unnamed dimension keeps its empty brackets, as the label templates' "%name%" does.
    QCOMPARE(dataSourceCurveLabel(res, 2, true, true, true, false), QStringLiteral("POCO-1:RUN1:RES[]"));
    // A curve of one dimension gets no brackets, although the dimension is asked for.
    QCOMPARE(dataSourceCurveLabel(gr, 0, false, true, true, false), QStringLiteral("RUN1:GR"));
}

QTEST_GUILESS_MAIN(TstPdmxuCurveLabel)
#include "tst_pdmxuCurveLabel.moc"
