// The sg_render scenes compared with the goldens in tests/data/sg (looked at when written).
#include "sgRenderScenes.h"

#include <goldenImage.h>

#include <QImage>
#include <QtTest>

class TstSgScenes : public QObject
{
    Q_OBJECT

private slots:
    void scenes_data();
    void scenes();
    void unknownScene();
};

void TstSgScenes::scenes_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : {QStringLiteral("lineends"), QStringLiteral("marks"),
                                QStringLiteral("alignments"), QStringLiteral("patternfill")})
        QTest::newRow(qPrintable(name)) << name;
}

void TstSgScenes::scenes()
{
    QFETCH(QString, name);
    QImage image;
    QString message;
    QVERIFY2(SgRenderScenes::render(name, &image, &message), qPrintable(message));
    QCOMPARE(image.size(), QSize(480, 360));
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
