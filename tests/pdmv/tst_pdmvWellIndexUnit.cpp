// The index of a well display in the unit its styles ask for, whatever unit the file wrote: the
// depth axis, the depth track's title and the curves all in metres for an index in tenths of an
// inch, as the table shows it.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvWellDisplay.h"
#include "pdmvStyleManager.h"
#include "sgAxe.h"

#include <QTest>

#include <memory>

class TstPdmvWellIndexUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void depthAxisInTheWorkUnit_data();
    void depthAxisInTheWorkUnit();
};

void TstPdmvWellIndexUnit::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvWellIndexUnit::depthAxisInTheWorkUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor"); // metres per stored unit
    QTest::newRow("tenths of an inch") << ".1IN" << 0.00254;
    QTest::newRow("feet") << "FT" << 0.3048;
    QTest::newRow("metres") << "m" << 1.0;
}

void TstPdmvWellIndexUnit::depthAxisInTheWorkUnit()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    PdmvTstWellOptions options;
    options.rows = 200;
    options.top = 1549.0 / factor;
    options.step = 0.3 / factor;
    options.scripted = false;
    PdmvTstWell well = pdmvTstMakeWell(options);
    well.index->setUnit(Unit(unit));
    // The depth semantic's work unit, as the installed catalogue gives it.
    const PdmSharedSemantic depth = well.semantics.value(QStringLiteral("depth"));
    QVERIFY(depth);
    depth->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("m"));
    PdmvCanvas canvas;
    canvas.resize(400, 600);
    PdmvGraphic host(&canvas);
    QString message;
    const QSharedPointer<PdmvWellDisplay> display = host.createWellDisplay(
        well.well, {well.gr}, QVariantMap(), PdmSharedProject(), well.dm.get(), nullptr, nullptr, QString(), &message);
    QVERIFY2(display, qPrintable(message));
    double first = 0, last = 0;
    display->masterAxe()->limits(&first, &last);
    QVERIFY(display->styleManager());
    QCOMPARE(display->styleManager()->indexWorkUnit().symbol(), QStringLiteral("m"));
    QCOMPARE(QString::fromStdString(display->masterAxe()->unit()), QStringLiteral("m"));
    const double top = std::min(first, last), bottom = std::max(first, last);
    QVERIFY2(top >= 1540.0 && top <= 1550.0, qPrintable(QString::number(top)));
    QVERIFY2(bottom >= 1600.0 && bottom <= 1620.0, qPrintable(QString::number(bottom)));
}

QTEST_MAIN(TstPdmvWellIndexUnit)
#include "tst_pdmvWellIndexUnit.moc"
