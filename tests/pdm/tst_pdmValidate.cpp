#include <QtTest>

#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmValidate.h"
#include "pdmWell.h"

class TstPdmValidate : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
};

void TstPdmValidate::findings_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("cleanCopy");
    QTest::addColumn<QString>("finding"); // empty: none

    QTest::newRow("consistent, just saved") << 0 << true << QString();
    QTest::newRow("unsaved, not a clean copy") << 1 << false << QString();
    QTest::newRow("unsaved in a clean copy") << 1 << true << "marcado como modificado";
    QTest::newRow("registered under another id") << 2 << false << "registrado com a identidade";
    QTest::newRow("loaded well not registered") << 3 << false << "não registrado";
    QTest::newRow("persistent id above the counter") << 4 << false << "acima do contador";
    QTest::newRow("working copy below the root") << 5 << false << QString();
}

void TstPdmValidate::findings()
{
    QFETCH(int, fault);
    QFETCH(bool, cleanCopy);
    QFETCH(QString, finding);
    PdmDataManager dm;
    PdmSharedProject root = dm.createShared(new PdmProject);
    const PdmSharedAttributeGroup group = dm.createShared(new PdmAttributeGroup(QStringLiteral("Global")));
    root->setAttributeGroup(PdmAttributeGroupHandle(group));
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("P-1")));
    root->addWell(PdmWellHandle(well));
    dm.clearModifications();
    PdmSharedBaseObject extra;
    switch (fault) {
    case 1:
        well->setName(QStringLiteral("P-2"));
        break;
    case 2:
        group->setId(PdmId(well->id().value() + 100));
        break;
    case 3:
        root->addWell(PdmWellHandle(PdmSharedWell(new PdmWell(QStringLiteral("P-3"), PdmId(500)))));
        break;
    case 4:
        extra.reset(new PdmWell(QStringLiteral("P-4"), PdmId(900)));
        dm.addObjectToMap(extra);
        break;
    case 5:
        root->addWell(PdmWellHandle(PdmSharedWell(new PdmWell(QStringLiteral("cópia"), PdmId(PdmWorkingCopyId)))));
        break;
    default:
        break;
    }
    QString report = QStringLiteral("old");
    const bool ok = PdmValidate(&dm, root, cleanCopy, report);
    QCOMPARE(ok, finding.isEmpty());
    if (finding.isEmpty())
        QVERIFY(report.isEmpty());
    else
        QVERIFY2(report.contains(finding), qPrintable(report));
}

QTEST_GUILESS_MAIN(TstPdmValidate)
#include "tst_pdmValidate.moc"
