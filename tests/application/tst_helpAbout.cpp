#include "helpAbout.h"

#include "pdmfmAppFolders.h"

#include <QImage>
#include <QTest>

class TestHelpAbout : public QObject
{
    Q_OBJECT

private slots:
    void lines();
    void helpUrl();
    void picture();
};

void TestHelpAbout::lines()
{
    QCOMPARE(HelpAbout::versionLine(), QStringLiteral("Versão 1.1.3"));
    QCOMPARE(HelpAbout::revisionLine(), QStringLiteral("Revisão 5783 (07 Oct 2016 - 12:29:40) - m1.28/s1.05"));
}

void TestHelpAbout::helpUrl()
{
    // Without a help folder setting the documents are in "help" under the program's folder.
    PdmfmAppFolders folders(QStringLiteral("/opt/zorna"));
    const QUrl url = HelpAbout::helpDocumentUrl(&folders, QStringLiteral("Tutorial.pdf"));
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QStringLiteral("/opt/zorna/help/Tutorial.pdf"));
    QCOMPARE(url.host(), QString());
}

void TestHelpAbout::picture()
{
    const QImage image = HelpAbout::aboutPicture().toImage();
    QCOMPARE(image.size(), QSize(773, 536));
    // The revision and notice lines are painted grey on the lower part of the picture.
    bool grey = false;
    for (int y = 490; y < 532 && !grey; ++y)
        for (int x = 55; x < 400 && !grey; ++x)
            grey = image.pixelColor(x, y) == QColor(128, 128, 128);
    QVERIFY(grey);
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpAbout.moc"
