/*
 * Checks the shipped catalogue pdmSemantics.lua by reading it into temporary data managers.
 * initTestCase installs the Lua style functions for the whole process, and the reading tests
 * depend on that setup whenever they expect pens. One test looks at single attributes, one exports
 * the catalogue, reads it back and compares the two, and the last one takes the style functions
 * away for one read and puts them back.
 */
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyle.h"
#include "pdmStyleText.h"
#include "styleCatalogueDiff.h"

#include <QDir>
#include <QFile>
#include <QPen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace {

// Handed over by address and used by later reads of the catalogue, so it lives at namespace scope
// and outlasts the tests.
PdmStyleUtils::LuaEnvSetup tstCatalogueSetup;

QString tstCatalogueFile()
{
    return QDir(QStringLiteral(ZORNA_CONFIG_DIR)).filePath(QStringLiteral("pdmSemantics.lua"));
}

bool tstCatalogueExport(PdmDataManager *manager, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Declared after the file and so destroyed before it: the stream flushes its buffer while the
    // file is still open. The text is complete on disk once the function has returned.
    QTextStream stream(&file);
    PdmStyleUtils::StyleTextGen generator;
    manager->semanticManager()->exportSemantics(&stream, &generator);
    return true;
}

} // namespace

class tst_PdmStyleCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedStyles_data();
    void shippedStyles();
    void roundTripOfTheShippedCatalogue();
    void readWithoutStyleFunctions();
};

void tst_PdmStyleCatalogue::initTestCase()
{
    QString error;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), &tstCatalogueSetup, false, false, &error),
             qPrintable(error));
}

void tst_PdmStyleCatalogue::shippedStyles_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("unit");
    // The two ends of the scale in drawing order, not minimum and maximum: NPHI runs from 0.45
    // down to -0.15 and DT from 140 down to 40.
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QColor>("color");

    QTest::newRow("GR") << "gammaray" << "gAPI" << 0.0 << 150.0 << false << QColor(0, 128, 0);
    QTest::newRow("deep resistivity") << "deepresistivity" << "ohm.m" << 0.2 << 2000.0 << true << QColor(255, 0, 0);
    QTest::newRow("medium resistivity") << "mediumresistivity" << "ohm.m" << 0.2 << 2000.0 << true << QColor(0, 0, 255);
    QTest::newRow("shallow resistivity") << "shallowresistivity" << "ohm.m" << 0.2 << 2000.0 << true << QColor(0, 128, 0);
    QTest::newRow("RHOB") << "density" << "g/cm3" << 1.95 << 2.95 << false << QColor(255, 0, 0);
    QTest::newRow("NPHI") << "neutronporosity" << "v/v" << 0.45 << -0.15 << false << QColor(0, 0, 255);
    QTest::newRow("DT") << "sonic" << "us/ft" << 140.0 << 40.0 << false << QColor(160, 0, 160);
}

void tst_PdmStyleCatalogue::shippedStyles()
{
    QFETCH(QString, tag);
    QFETCH(QString, unit);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(bool, logarithmic);
    QFETCH(QColor, color);

    QString error;
    const std::unique_ptr<PdmDataManager> manager(PdmSemanticManager::createTempManager(tstCatalogueFile(), &error));
    QVERIFY2(manager, qPrintable(error));
    const PdmSharedSemantic semantic = manager->semanticManager()->semanticByTag(tag);
    QVERIFY(semantic);
    const auto value = [&semantic](PdmStyle::Style a) {
        return semantic->objectAttribute(PdmStyle::attributeKey(a));
    };
    QCOMPARE(value(PdmStyle::WorkUnit).toString(), unit);
    // Compared as a variant, because toBool would turn an invalid variant into false as well. The
    // logarithmic flag below does go through toBool, so there an unset value counts as linear.
    QCOMPARE(value(PdmStyle::LimitsAuto), QVariant(false));
    QCOMPARE(value(PdmStyle::LimitsFirst).toDouble(), first);
    QCOMPARE(value(PdmStyle::LimitsLast).toDouble(), last);
    QCOMPARE(value(PdmStyle::LimitsLog).toBool(), logarithmic);
    QPen pen;
    QVERIFY(PdmStyleUtils::penFromBytes(value(PdmStyle::StyleLinePen).toByteArray(), &pen));
    QCOMPARE(pen.color(), color);
    QCOMPARE(pen.widthF(), 1.0);
    // The unit of the scale limits fits the semantic.
    QVERIFY2(PdmSemanticFitsUnit(semantic, unit), qPrintable(unit));
}

void tst_PdmStyleCatalogue::roundTripOfTheShippedCatalogue()
{
    QString error;
    const std::unique_ptr<PdmDataManager> shipped(PdmSemanticManager::createTempManager(tstCatalogueFile(), &error));
    QVERIFY2(shipped, qPrintable(error));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString exported = dir.filePath(QStringLiteral("exported.lua"));
    QVERIFY(tstCatalogueExport(shipped.get(), exported));

    const std::unique_ptr<PdmDataManager> read(PdmSemanticManager::createTempManager(exported, &error));
    QVERIFY2(read, qPrintable(error));
    // Two empty catalogues would also compare equal, so the size is checked before the comparison
    // is relied on.
    QVERIFY(read->semanticManager()->semanticMap().size() > 100);
    QCOMPARE(read->semanticManager()->semanticMap().size(), shipped->semanticManager()->semanticMap().size());
    const QStringList none = StyleCatalogueDiff::differences(shipped->semanticManager(), read->semanticManager());
    QVERIFY2(none.isEmpty(), qPrintable(none.join(QLatin1Char('\n'))));

    // The comparison sees a change of one pen, and only that.
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString gammaPen = QStringLiteral("pen({0, 128, 0}, \"solid\", 1)");
    QVERIFY2(text.contains(gammaPen), qPrintable(text.left(2000)));
    // Replaces the first occurrence alone. Shallow resistivity has the same colour and width, so
    // replacing every match could alter more than one semantic and break the count of one below.
    text.replace(text.indexOf(gammaPen), gammaPen.size(), QStringLiteral("pen({0, 128, 1}, \"solid\", 1)"));
    const QString edited = dir.filePath(QStringLiteral("edited.lua"));
    QFile out(edited);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    // Writes out the buffered text before the reader opens the same path.
    out.close();
    const std::unique_ptr<PdmDataManager> changed(PdmSemanticManager::createTempManager(edited, &error));
    QVERIFY2(changed, qPrintable(error));
    const QStringList one = StyleCatalogueDiff::differences(shipped->semanticManager(), changed->semanticManager());
    QCOMPARE(one.size(), 1);
    QVERIFY2(one.first().endsWith(QStringLiteral("pdmSStyleLinePen differs")), qPrintable(one.first()));
}

void tst_PdmStyleCatalogue::readWithoutStyleFunctions()
{
    // The data model alone reads the shipped catalogue and leaves its pens out.
    QString error;
    // A null setup leaves pen and its companions undefined in the environments that read
    // catalogues from now on.
    QVERIFY(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, &error));
    const std::unique_ptr<PdmDataManager> plain(PdmSemanticManager::createTempManager(tstCatalogueFile(), &error));
    // Put back before the first check of the result: a failing QVERIFY returns at once, and
    // whatever ran later in this process would then read catalogues without pens.
    QVERIFY(PdmSemanticManager::init(QStringLiteral(ZORNA_CONFIG_DIR), &tstCatalogueSetup, false, &error));
    QVERIFY2(plain, qPrintable(error));
    const PdmSharedSemantic gamma = plain->semanticManager()->semanticByTag(QStringLiteral("gammaray"));
    QVERIFY(gamma);
    // The pen is absent rather than stored as an empty value, while plain numbers of the same
    // semantic, such as the limit below, are still read.
    QVERIFY(!gamma->hasObjectAttribute(QStringLiteral("pdmSStyleLinePen")));
    QCOMPARE(gamma->objectAttribute(QStringLiteral("pdmSLimitsLast")).toDouble(), 150.0);
}

QTEST_MAIN(tst_PdmStyleCatalogue)
#include "tst_pdmStyleCatalogue.moc"
