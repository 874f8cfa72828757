#include <QCoreApplication>
#include <QEvent>
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTest>

#include "dirtyUpperHalves.h"
#include "vectorState.h"

namespace {

class Receiver : public QObject
{
public:
    int stateSeen = -2;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        stateSeen = upperVectorStateInUse();
        return true;
    }
};

} // namespace

class TstVectorState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (upperVectorStateInUse() < 0)
            QSKIP("this processor does not report the AVX state in use");
    }

    void clearingClears()
    {
        tstDirtyUpperHalves();
        QCOMPARE(upperVectorStateInUse(), 1);
        clearUpperVectorState();
        QCOMPARE(upperVectorStateInUse(), 0);
    }

    // An event reaches its receiver with the halves clear, whatever ran before it.
    void eventsArriveClear()
    {
        Receiver receiver;
        QEvent event(QEvent::User);
        installVectorStateCleaner(QCoreApplication::instance());
        tstDirtyUpperHalves();
        QCOMPARE(upperVectorStateInUse(), 1);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(receiver.stateSeen, 0);
    }

    // Qt's hash of a text leaves the upper halves in use on processors with VAES: our programs'
    // calls of it clear them after (cmake/ZornaBuild.cmake), so a loop after a QHash or QSet of
    // texts runs with them clear.
    void textHashesLeaveThemClear_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("short") << 5;
        QTest::newRow("one block") << 24;
        QTest::newRow("several blocks") << 100;
    }

    void textHashesLeaveThemClear()
    {
        QFETCH(int, length);
        const QString text(length, QLatin1Char('g'));
        const QByteArray bytes = text.toLatin1();
        clearUpperVectorState();
        const size_t stringHash = qHash(text, 7);
        QCOMPARE(upperVectorStateInUse(), 0);
        const size_t bytesHash = qHash(bytes, 7);
        QCOMPARE(upperVectorStateInUse(), 0);
        QSet<QString> names;
        names.insert(text);
        QCOMPARE(upperVectorStateInUse(), 0);
        QVERIFY(names.contains(text));
        QCOMPARE(qHash(QString(text), 7), stringHash);
        QCOMPARE(qHash(QByteArray(bytes), 7), bytesHash);
    }
};

QTEST_GUILESS_MAIN(TstVectorState)
#include "tst_vectorState.moc"
