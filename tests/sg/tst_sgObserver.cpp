#include "sgObserver.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// Records every callback it receives in a shared log.
class TstRecorder : public SgObserver
{
public:
    TstRecorder(int id, std::vector<int> *log) : m_id(id), m_log(log) {}
    void observedEvent(SgObserver *, int kind, void *) override { m_log->push_back(m_id * 100 + kind); }
    void observedChanged(SgObserver *, int kind, int value) override
    {
        m_log->push_back(m_id * 100 + kind + value * 1000);
    }
    int m_id;
    std::vector<int> *m_log;
};

// Registers a further observer from inside its callback.
class TstAdder : public SgObserver
{
public:
    TstAdder(SgObserver *late) : m_late(late) {}
    void observedEvent(SgObserver *subject, int kind, void *) override
    {
        if (m_late)
            m_late->observe(subject, kind);
        m_late = nullptr;
    }
    SgObserver *m_late;
};

// Destroys another observer of the same list from inside its callback.
class TstKiller : public SgObserver
{
public:
    std::unique_ptr<SgObserver> victim;
    void observedEvent(SgObserver *, int, void *) override { victim.reset(); }
};

// Logs its id when a subject it observes is destroyed.
class TstEndRecorder : public SgObserver
{
public:
    TstEndRecorder(int id, std::vector<int> *log) : m_id(id), m_log(log) {}
    void observedDestroyed(SgObserver *) override { m_log->push_back(m_id); }
    int m_id;
    std::vector<int> *m_log;
};

// Destroys what it holds when a subject it observes is destroyed.
class TstEndKiller : public SgObserver
{
public:
    std::unique_ptr<SgObserver> victim;
    void observedDestroyed(SgObserver *) override { victim.reset(); }
};

} // namespace

class TstSgObserver : public QObject
{
    Q_OBJECT
private slots:
    void registration_data();
    void registration();
    void walkReachesAppended();
    void destroyedObserverLeavesSubjects();
    void destroyedSubjectClearsLinks();
    void observerDestroyedDuringWalk();
    void observerDestroyedWhileSubjectTellsItsEnd_data();
    void observerDestroyedWhileSubjectTellsItsEnd();
};

void TstSgObserver::registration_data()
{
    // Operations: 'o' observe kind k, 's' stop observing kind k, 'n' notify kind k, 'c' notifyChange.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("nobody registered") << "n2" << QList<int>{};
    QTest::newRow("twice is once") << "o2o2n2" << QList<int>{102};
    QTest::newRow("one stop removes") << "o2o2s2n2" << QList<int>{};
    QTest::newRow("stop unregistered kind") << "o2s5n2" << QList<int>{102};
    QTest::newRow("other kind not called") << "o2n15n2" << QList<int>{102};
    QTest::newRow("change with value") << "o10c10" << QList<int>{110 + 7000};
}

void TstSgObserver::registration()
{
    QFETCH(QString, ops);
    QFETCH(QList<int>, expected);
    std::vector<int> log;
    SgObserver subject;
    TstRecorder r(1, &log);
    for (int i = 0; i < ops.size();) {
        const QChar op = ops[i++];
        int kind = 0;
        while (i < ops.size() && ops[i].isDigit())
            kind = kind * 10 + ops[i++].digitValue();
        if (op == 'o')
            r.observe(&subject, kind);
        else if (op == 's')
            r.stopObserving(&subject, kind);
        else if (op == 'n')
            subject.notifyObservers(kind, nullptr);
        else if (op == 'c')
            subject.notifyChange(kind, 7);
    }
    QCOMPARE(QList<int>(log.begin(), log.end()), expected);
}

void TstSgObserver::walkReachesAppended()
{
    std::vector<int> log;
    SgObserver subject;
    TstRecorder a(1, &log), b(2, &log), late(3, &log);
    TstAdder adder(&late);
    a.observe(&subject, EV_DATA);
    adder.observe(&subject, EV_DATA);
    b.observe(&subject, EV_DATA);
    subject.notifyObservers(EV_DATA, nullptr);
    QCOMPARE(QList<int>(log.begin(), log.end()), (QList<int>{109, 209, 309}));
}

void TstSgObserver::destroyedObserverLeavesSubjects()
{
    SgObserver s1, s2, s3;
    {
        std::vector<int> log;
        TstRecorder r(1, &log);
        r.observe(&s1, EV_LIMITS);
        r.observe(&s2, EV_DATA);
        r.observe(&s3, EV_LEVEL);
        QCOMPARE(s2.observerCount(EV_DATA), 1);
    }
    QCOMPARE(s1.observerCount(EV_LIMITS), 0);
    QCOMPARE(s2.observerCount(EV_DATA), 0);
    // Under ASan a dangling entry would be a use after free here.
    s1.notifyObservers(EV_LIMITS, nullptr);
    s2.notifyObservers(EV_DATA, nullptr);
    s3.notifyChange(EV_LEVEL, 1);
}

void TstSgObserver::destroyedSubjectClearsLinks()
{
    std::vector<int> log;
    TstRecorder r(1, &log);
    {
        SgObserver subject;
        r.observe(&subject, EV_VISIBLE);
        QVERIFY(r.isObserving(&subject, EV_VISIBLE));
    }
    // Destroying r afterwards must not touch the gone subject (ASan).
    SgObserver other;
    r.observe(&other, EV_VISIBLE);
    QCOMPARE(other.observerCount(EV_VISIBLE), 1);
}

void TstSgObserver::observerDestroyedDuringWalk()
{
    std::vector<int> log;
    SgObserver subject;
    TstKiller killer;
    killer.victim = std::make_unique<TstRecorder>(2, &log);
    TstRecorder after(3, &log);
    killer.observe(&subject, EV_DATA);
    killer.victim->observe(&subject, EV_DATA);
    after.observe(&subject, EV_DATA);
    subject.notifyObservers(EV_DATA, nullptr);
    QCOMPARE(QList<int>(log.begin(), log.end()), QList<int>{309});
    QCOMPARE(subject.observerCount(EV_DATA), 2);
}

void TstSgObserver::observerDestroyedWhileSubjectTellsItsEnd_data()
{
    // The kinds the killer and the victim observe the subject with (the victim is told after the
    // killer), and whether the victim goes in a telling within the subject's.
    QTest::addColumn<int>("killerKind");
    QTest::addColumn<int>("victimKind");
    QTest::addColumn<bool>("nested");
    QTest::newRow("same list") << int(EV_DATA) << int(EV_DATA) << false;
    QTest::newRow("later list") << int(EV_LEVEL) << int(EV_PROPERTY) << false;
    QTest::newRow("in the end of another subject") << int(EV_LEVEL) << int(EV_PROPERTY) << true;
}

// An observer that a handler destroys while a subject tells of its end is not told after it went
// (under ASan: no call on freed memory; in a plain build: no call through a freed object).
void TstSgObserver::observerDestroyedWhileSubjectTellsItsEnd()
{
    QFETCH(int, killerKind);
    QFETCH(int, victimKind);
    QFETCH(bool, nested);
    std::vector<int> log;
    auto subject = std::make_unique<SgObserver>();
    TstEndKiller killer;
    auto made = std::make_unique<TstEndRecorder>(2, &log);
    TstEndRecorder *victim = made.get();
    // Nested: the killer destroys another subject, whose own killer destroys the victim.
    TstEndKiller innerKiller;
    if (nested) {
        auto inner = std::make_unique<SgObserver>();
        innerKiller.observe(inner.get(), EV_DATA);
        innerKiller.victim = std::move(made);
        killer.victim = std::move(inner);
    } else {
        killer.victim = std::move(made);
    }
    TstEndRecorder after(3, &log);
    killer.observe(subject.get(), killerKind);
    victim->observe(subject.get(), victimKind);
    after.observe(subject.get(), EV_LOG_CHANGED);
    subject.reset();
    QVERIFY(!killer.victim);
    QVERIFY(!innerKiller.victim);
    QCOMPARE(QList<int>(log.begin(), log.end()), QList<int>{3});
}

QTEST_MAIN(TstSgObserver)
#include "tst_sgObserver.moc"
