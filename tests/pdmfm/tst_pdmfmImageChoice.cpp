// The image manager's stored limits of an image and its image chooser seam.
#include "pdmDataManager.h"
#include "pdmfmImageManager.h"
#include "unit.h"
#include "zornaTestUnits.h"

#include <QtTest>

class TstPdmfmImageChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedLimits_data();
    void storedLimits();
    void chooser();
};

void TstPdmfmImageChoice::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstPdmfmImageChoice::storedLimits_data()
{
    QTest::addColumn<bool>("hasLimits");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("base");
    QTest::newRow("limits in m") << true << QStringLiteral("m") << 1000.0 << 1250.5;
    QTest::newRow("limits in ft") << true << QStringLiteral("ft") << 3000.0 << 4000.0;
    QTest::newRow("no limits") << false << QString() << -999.0 << -999.0;
}

void TstPdmfmImageChoice::storedLimits()
{
    QFETCH(bool, hasLimits);
    QFETCH(QString, unit);
    QFETCH(double, top);
    QFETCH(double, base);
    PdmDataManager dataManager;
    PdmfmImageManager images(&dataManager);
    const PdmSharedGroupIndexRef ref = images.addImage(QStringLiteral("perfil"), PdmSharedWell());
    PdmfmImageManager::ImageData data;
    data.hasLimits = hasLimits;
    data.top = hasLimits ? top : 0.0;
    data.bottom = hasLimits ? base : 0.0;
    data.limitUnit = unit;
    images.setImageData(ref, data);
    double gotTop = 0.0;
    double gotBase = 0.0;
    double na = 0.0;
    Unit gotUnit;
    QVERIFY(images.storedLimits(QStringLiteral("perfil"), &gotTop, &gotBase, &gotUnit, &na));
    QCOMPARE(gotTop, top);
    QCOMPARE(gotBase, base);
    QCOMPARE(gotUnit.symbol(), unit);
    QCOMPARE(gotUnit.isNull(), unit.isEmpty());
    QCOMPARE(na, -999.0);
    // Every output is optional; an unknown name is refused.
    QVERIFY(images.storedLimits(QStringLiteral("perfil"), nullptr, nullptr, nullptr, nullptr));
    QVERIFY(!images.storedLimits(QStringLiteral("outro"), &gotTop, &gotBase, &gotUnit, &na));
}

void TstPdmfmImageChoice::chooser()
{
    PdmfmImageManager images(nullptr);
    QString name = QStringLiteral("stale");
    QCOMPARE(images.selectImage(&name, nullptr), QString());
    QCOMPARE(name, QString());
    PdmfmImageManager::setImageChooser([](const PdmfmImageManager *, QString *chosen, QObject *) {
        *chosen = QStringLiteral("legenda");
        return QStringLiteral("/tmp/legenda.png");
    });
    QCOMPARE(images.selectImage(&name, nullptr), QStringLiteral("/tmp/legenda.png"));
    QCOMPARE(name, QStringLiteral("legenda"));
    PdmfmImageManager::setImageChooser(PdmfmImageManager::ImageChooser());
    QCOMPARE(images.selectImage(&name, nullptr), QString());
}

QTEST_MAIN(TstPdmfmImageChoice)
#include "tst_pdmfmImageChoice.moc"
