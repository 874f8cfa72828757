// The sg_render scenes compared with the goldens in tests/data/sg (looked at when written).
#include "sgRenderScenes.h"

#include <goldenImage.h>

#include <QImage>
#include <QtTest>

class TstSgScenes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scenes_data();
    void scenes();
    void unknownScene();
};

void TstSgScenes::initTestCase()
{
    // Every name of the tool's table has a row here.
    QCOMPARE(SgRenderScenes::names().size(), 6);
}

void TstSgScenes::scenes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const QString &name : {QStringLiteral("lineends"), QStringLiteral("marks"),
                                QStringLiteral("alignments"), QStringLiteral("patternfill")})
        QTest::newRow(qPrintable(name)) << name << QSize(480, 360);
    // 30 x 120 mm and 120 x 25 mm at 96 dpi.
    QTest::newRow("depthaxis") << QStringLiteral("depthaxis") << QSize(113, 454);
    QTest::newRow("logaxis") << QStringLiteral("logaxis") << QSize(454, 94);
}

void TstSgScenes::scenes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImage image;
    QString message;
    QVERIFY2(SgRenderScenes::render(name, &image, &message), qPrintable(message));
    QCOMPARE(image.size(), size);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/sg/%1.png").arg(name),
                                          &message),
             qPrintable(message));
}

void TstSgScenes::unknownScene()
{
    QImage image;
    QString message;
    QVERIFY(!SgRenderScenes::render(QStringLiteral("nothing"), &image, &message));
    QVERIFY(message.contains(QStringLiteral("marks")));
}

QTEST_MAIN(TstSgScenes)
#include "tst_sgScenes.moc"
