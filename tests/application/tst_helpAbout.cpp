#include "helpAbout.h"

#include "modalAnswerer.h"
#include "pdmfmAppFolders.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>
#include <QLocale>
#include <QRegularExpression>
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
    void helpDocumentShipped_data();
    void helpDocumentShipped();
};

// Stands for the system's document viewer: keeps the addresses it is asked to open.
class ViewerStandIn : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

void TestHelpAbout::lines()
{
    // The version, commit and date of this build, not those of a release of 2016.
    QCOMPARE(HelpAbout::versionLine(), QStringLiteral("Versão %1").arg(QLatin1String(buildVersion())));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(QLatin1String(buildVersion())).hasMatch());
    QVERIFY2(QRegularExpression(QStringLiteral("^([0-9a-f]{8}|-)$")).match(QLatin1String(buildNumber())).hasMatch(),
             buildNumber());
    const QDateTime built = QLocale::c().toDateTime(QLatin1String(buildDate()), QStringLiteral("dd MMM yyyy - HH:mm:ss"));
    QVERIFY2(built.isValid(), buildDate());
    QVERIFY2(built.date() > QDate(2016, 10, 7), buildDate());
    QCOMPARE(QLatin1String(buildDay()), built.date().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(HelpAbout::revisionLine(),
             QStringLiteral("Revisão %1 (%2) - m1.28/s1.05").arg(QLatin1String(buildNumber()), QLatin1String(buildDate())));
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

void TestHelpAbout::helpDocumentShipped_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Ajuda > Manual...") << "Manual_Zorna.pdf";
    QTest::newRow("Ajuda > Tutorial..") << "Tutorial.pdf";
}

// Both documents of the Ajuda menu lie in help/ beside the program (the build writes them) and
// are handed to the viewer, without a message.
void TestHelpAbout::helpDocumentShipped()
{
    QFETCH(QString, file);
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    QFile document(HelpAbout::helpDocumentUrl(&folders, file).toLocalFile());
    QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(document.fileName()));
    const QByteArray bytes = document.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Pages with text, not an empty document.
    QVERIFY(bytes.contains("/Count "));
    QVERIFY(bytes.size() > 5000);

    ViewerStandIn viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    const bool opened = openHelpDocument(&folders, file);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(opened);
    QCOMPARE(viewer.opened, QList<QUrl>{QUrl::fromLocalFile(document.fileName())});
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpAbout.moc"
