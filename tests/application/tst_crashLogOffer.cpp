// The start after a crash offers the crash log it left: the newest log of the folder, once; on
// Yes the desktop's viewer opens it.
#include "crashLogOffer.h"
#include "modalAnswerer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TstCrashLogOffer : public QObject
{
    Q_OBJECT

public slots:
    void opened(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void init();
    void newestOnce();
    void answered_data();
    void answered();

private:
    static void touch(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Exception log\n");
    }

    QTemporaryDir m_settings;
    QList<QUrl> m_opened;
};

void TstCrashLogOffer::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "opened");
}

void TstCrashLogOffer::init()
{
    QSettings().clear();
    m_opened.clear();
}

void TstCrashLogOffer::newestOnce()
{
    QTemporaryDir dir;
    QVERIFY(crashLogToOffer(dir.path()).isEmpty());
    QVERIFY(crashLogToOffer(QString()).isEmpty());
    // Files of other names are not logs.
    touch(dir.filePath(QStringLiteral("error_dump.txt")));
    touch(dir.filePath(QStringLiteral("notas_20250101_000000.txt")));
    QVERIFY(crashLogToOffer(dir.path()).isEmpty());
    touch(dir.filePath(QStringLiteral("error_dump_20261227_093000.txt")));
    touch(dir.filePath(QStringLiteral("error_dump_20261228_071500.txt")));
    const QString newest = dir.filePath(QStringLiteral("error_dump_20261228_071500.txt"));
    QCOMPARE(crashLogToOffer(dir.path()), newest);
    ModalAnswerer answerer;
    answerer.answers << QMessageBox::No;
    offerCrashLog(nullptr, dir.path());
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro na última execução")});
    QVERIFY(answerer.texts.value(0).contains(QDir::toNativeSeparators(newest)));
    // Offered once: the next start says nothing, until a newer crash.
    QVERIFY(crashLogToOffer(dir.path()).isEmpty());
    offerCrashLog(nullptr, dir.path());
    QCOMPARE(answerer.titles.size(), 1);
    touch(dir.filePath(QStringLiteral("error_dump_20261228_081000.txt")));
    QCOMPARE(crashLogToOffer(dir.path()), dir.filePath(QStringLiteral("error_dump_20261228_081000.txt")));
    QVERIFY(m_opened.isEmpty());
}

void TstCrashLogOffer::answered_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TstCrashLogOffer::answered()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("error_dump_20261228_071500.txt"));
    touch(log);
    ModalAnswerer answerer;
    answerer.answers << QMessageBox::StandardButton(answer);
    offerCrashLog(nullptr, dir.path());
    QCOMPARE(answerer.titles.size(), 1);
    QCOMPARE(m_opened, opens ? QList<QUrl>{QUrl::fromLocalFile(log)} : QList<QUrl>());
}

QTEST_MAIN(TstCrashLogOffer)
#include "tst_crashLogOffer.moc"
