#include "helpAbout.h"

#include "pdmfmAppFolders.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestHelpAbout : public QObject
{
    Q_OBJECT

private slots:
    void lines();
    void helpUrl();
    void picture();
    void closeButton();
    void manualShipped();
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

void TestHelpAbout::closeButton()
{
    // The frameless box has no title bar: its own button closes it.
    QString seen;
    QTimer::singleShot(100, [&seen] {
        QDialog *box = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("aboutBox") && widget->isVisible())
                box = qobject_cast<QDialog *>(widget);
        }
        auto *close = box ? box->findChild<QPushButton *>(QStringLiteral("closeBtn")) : nullptr;
        if (!close) {
            // Never leave the test waiting on a box it could not read.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
                    dialog->reject();
            }
            return;
        }
        seen = close->text();
        close->click();
    });
    showAboutBox();
    QCOMPARE(seen, QStringLiteral("Fechar"));
}

void TestHelpAbout::manualShipped()
{
    // Ajuda > Manual... opens help/Manual_Zorna.pdf beside the program: the build writes it.
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    QFile manual(HelpAbout::helpDocumentUrl(&folders, QStringLiteral("Manual_Zorna.pdf")).toLocalFile());
    QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
    const QByteArray bytes = manual.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Pages with text, not an empty document.
    QVERIFY(bytes.contains("/Count "));
    QVERIFY(bytes.size() > 5000);
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpAbout.moc"
