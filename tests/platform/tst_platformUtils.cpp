#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <climits>

#include "platformUtils.h"

class TestPlatformUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shownNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pointText");
        QTest::addColumn<QString>("shown");

        const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("pt decimals") << pt << QStringLiteral("30.50") << QStringLiteral("30,50");
        QTest::newRow("pt exponent") << pt << QStringLiteral("-1.5e+03") << QStringLiteral("-1,5e+03");
        QTest::newRow("pt integer") << pt << QStringLiteral("4500") << QStringLiteral("4500");
        QTest::newRow("en decimals") << en << QStringLiteral("30.50") << QStringLiteral("30.50");
        QTest::newRow("C decimals") << QLocale::c() << QStringLiteral("0.657") << QStringLiteral("0.657");
        // The separator is kept between numbers: a locale changed back is asked again.
        QTest::newRow("pt after C") << pt << QStringLiteral("2.25") << QStringLiteral("2,25");
    }

    void shownNumbers()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pointText);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        QCOMPARE(::shownNumber(pointText), shown);
        std::string text = pointText.toStdString();
        makeShownNumber(text);
        QCOMPARE(QString::fromStdString(text), shown);
        bool ok = false;
        QCOMPARE(readShownNumber(shown, &ok), pointText.toDouble());
        QVERIFY(ok);
        QCOMPARE(readShownNumber(pointText, &ok), pointText.toDouble());
        QVERIFY(ok);
    }

    // The separator is kept between numbers and read again at every change of the default
    // locale, whichever overload asks and however often the locale changes back and forth.
    void separatorFollowsEveryDefault_data()
    {
        QTest::addColumn<QList<QLocale>>("locales");
        const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("pt, C, pt") << QList<QLocale>{pt, QLocale::c(), pt};
        QTest::newRow("pt, de, en, pt") << QList<QLocale>{pt, de, en, pt};
        QTest::newRow("same locale twice") << QList<QLocale>{pt, pt, QLocale::c(), QLocale::c()};
    }

    void separatorFollowsEveryDefault()
    {
        QFETCH(QList<QLocale>, locales);
        for (const QLocale &locale : locales) {
            const int changes = platformLocaleChanges();
            QLocale::setDefault(locale);
            // Every QLocale::setDefault of the program is counted (the wrapper is linked in).
            QCOMPARE(platformLocaleChanges(), changes + 1);
            const QString point = locale.decimalPoint();
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(::shownNumber(QStringLiteral("1.25")), QStringLiteral("1") + point + QStringLiteral("25"));
                const QString text = QStringLiteral("-0.5");
                QCOMPARE(::shownNumber(QString(text)), QStringLiteral("-0") + point + QStringLiteral("5"));
                QCOMPARE(platformShownSeparator(), point == QLatin1String(".") ? QChar() : point.at(0));
            }
        }
    }

    void readShownNumberRefuses_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");

        QTest::newRow("pt grouped") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QStringLiteral("1.234,5");
        QTest::newRow("en comma") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("1,5");
        QTest::newRow("text") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QStringLiteral("abc");
    }

    void readShownNumberRefuses()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QLocale::setDefault(locale);
        bool ok = true;
        QCOMPARE(readShownNumber(text, &ok), 0.0);
        QVERIFY(!ok);
    }

    void joinStrings_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << QStringList() << QChar(u',') << QString();
        QTest::newRow("one") << QStringList{"a"} << QChar(u',') << QStringLiteral("a");
        QTest::newRow("two") << QStringList{"a", "b"} << QChar(u',') << QStringLiteral("a,b");
        QTest::newRow("empty element") << QStringList{"a", "", "c"} << QChar(u';') << QStringLiteral("a;;c");
        QTest::newRow("empty last") << QStringList{"a", ""} << QChar(u';') << QStringLiteral("a;");
        QTest::newRow("one empty") << QStringList{""} << QChar(u';') << QString();
    }

    void joinStrings()
    {
        QFETCH(QStringList, list);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        QCOMPARE(::joinStrings(list, separator), expected);
    }

    void joinNumbers_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << QList<int>() << QChar(u',') << QString();
        QTest::newRow("one") << QList<int>{42} << QChar(u',') << QStringLiteral("42");
        QTest::newRow("several") << QList<int>{1, -2, 30} << QChar(u';') << QStringLiteral("1;-2;30");
        QTest::newRow("limits") << QList<int>{INT_MIN, INT_MAX} << QChar(u' ')
                                << QStringLiteral("-2147483648 2147483647");
    }

    void joinNumbers()
    {
        QFETCH(QList<int>, list);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        QCOMPARE(::joinNumbers(list, separator), expected);
    }

    void currentUserName()
    {
        const QString name = ::currentUserName();
        QVERIFY(!name.isEmpty());
        QVERIFY(name.size() <= 256);
        const QString id = QStandardPaths::findExecutable(QStringLiteral("id"));
        if (id.isEmpty())
            QSKIP("no id program to compare with");
        QProcess p;
        p.start(id, {QStringLiteral("-un")});
        QVERIFY(p.waitForFinished());
        QCOMPARE(name, QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed());
    }

    void userFolders_data()
    {
        QTest::addColumn<QString>("xdgConfig");
        QTest::addColumn<QString>("xdgData");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("data");
        QTest::newRow("from home") << QString() << QString() << "/home/ana" << "/home/ana/.config/Xelvo Sistemas"
                                   << "/home/ana/.local/share/Xelvo Sistemas/Zorna";
        QTest::newRow("XDG variables") << "/cfg/" << "/dados" << "/home/ana" << "/cfg/Xelvo Sistemas"
                                       << "/dados/Xelvo Sistemas/Zorna";
        QTest::newRow("relative XDG ignored") << "cfg" << "./d" << "/home/ana" << "/home/ana/.config/Xelvo Sistemas"
                                              << "/home/ana/.local/share/Xelvo Sistemas/Zorna";
        QTest::newRow("no home") << QString() << QString() << QString() << QString() << QString();
    }

    void userFolders()
    {
        QFETCH(QString, xdgConfig);
        QFETCH(QString, xdgData);
        QFETCH(QString, home);
        QFETCH(QString, settings);
        QFETCH(QString, data);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        auto set = [](const char *name, const QString &value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value.toLocal8Bit());
        };
        set("HOME", home);
        set("XDG_CONFIG_HOME", xdgConfig);
        set("XDG_DATA_HOME", xdgData);
        const QString gotSettings = ::userSettingsFolder(QStringLiteral("Xelvo Sistemas"));
        const QString gotData = ::userDataFolder(QStringLiteral("Xelvo Sistemas"), QStringLiteral("Zorna"));
        qputenv("HOME", oldHome);
        set("XDG_CONFIG_HOME", oldConfig.isNull() ? QString() : QString::fromLocal8Bit(oldConfig));
        set("XDG_DATA_HOME", oldData.isNull() ? QString() : QString::fromLocal8Bit(oldData));
        QCOMPARE(gotSettings, settings);
        QCOMPARE(gotData, data);
    }
};

QTEST_GUILESS_MAIN(TestPlatformUtils)
#include "tst_platformUtils.moc"
