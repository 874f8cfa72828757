#include <QTest>

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <memory>

#include "qtBusyProgressBar.h"

class TstQtBusyProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nestedBusyShowsFirstText();
    void restartWithinDelayKeepsBar();
    void busyAndRangeRefuseEachOther_data();
    void busyAndRangeRefuseEachOther();
    void rangedProgress();
    void countNeverNegative_data();
    void countNeverNegative();
    void refusedGuardStopsNothing();
    void nullGuard();

private:
    std::unique_ptr<QWidget> m_window;
    QProgressBar *m_bar = nullptr;
    QLabel *m_label = nullptr;
    std::unique_ptr<QtBusyProgressBar> m_busy;
};

void TstQtBusyProgressBar::init()
{
    m_window = std::make_unique<QWidget>();
    m_bar = new QProgressBar(m_window.get());
    m_label = new QLabel(m_window.get());
    m_bar->hide();
    m_label->hide();
    m_window->show();
    m_busy = std::make_unique<QtBusyProgressBar>(m_bar, m_label);
}

void TstQtBusyProgressBar::cleanup()
{
    m_busy.reset();
    m_window.reset();
}

void TstQtBusyProgressBar::nestedBusyShowsFirstText()
{
    QVERIFY(m_busy->start(QStringLiteral("Carregando dados:")));
    QVERIFY(m_busy->start(QStringLiteral("Salvando dados:")));
    QVERIFY(m_bar->isVisible());
    QCOMPARE(m_bar->maximum(), 0);
    QCOMPARE(m_label->text(), QStringLiteral("Carregando dados:"));
    m_busy->stop();
    m_busy->stop();
    QCOMPARE(m_busy->count(), 0);
    // Hidden by the timer, not at once.
    QVERIFY(m_bar->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_bar->isVisible(), 60000);
    QVERIFY(!m_label->isVisible());
}

void TstQtBusyProgressBar::restartWithinDelayKeepsBar()
{
    m_busy->start(QStringLiteral("a"));
    m_busy->stop();
    QVERIFY(m_busy->start(QStringLiteral("b")));
    QTest::qWait(250);
    QVERIFY(m_bar->isVisible());
    QVERIFY(m_label->isVisible());
    QCOMPARE(m_label->text(), QStringLiteral("b"));
}

void TstQtBusyProgressBar::busyAndRangeRefuseEachOther_data()
{
    QTest::addColumn<bool>("firstBusy");
    QTest::newRow("range while busy") << true;
    QTest::newRow("busy while ranged") << false;
}

void TstQtBusyProgressBar::busyAndRangeRefuseEachOther()
{
    QFETCH(bool, firstBusy);
    if (firstBusy)
        QVERIFY(m_busy->start(QStringLiteral("um")));
    else
        QVERIFY(m_busy->startRange(QStringLiteral("um"), 0, 10));
    const int maximum = m_bar->maximum();
    const bool refused = firstBusy ? !m_busy->startRange(QStringLiteral("dois"), 0, 99)
                                   : !m_busy->start(QStringLiteral("dois"));
    QVERIFY(refused);
    QCOMPARE(m_busy->count(), 1);
    QCOMPARE(m_bar->maximum(), maximum);
    QCOMPARE(m_label->text(), QStringLiteral("um"));
    // The other kind's end does not end this one.
    if (firstBusy)
        m_busy->stopRange();
    else
        m_busy->stop();
    QCOMPARE(m_busy->count(), 1);
}

void TstQtBusyProgressBar::rangedProgress()
{
    QVERIFY(m_busy->startRange(QStringLiteral("Criando mapa:"), 0, 10));
    m_busy->setValue(5);
    QCOMPARE(m_bar->value(), 5);
    QCOMPARE(m_bar->maximum(), 10);
    m_busy->stopRange();
    QVERIFY(!m_bar->isVisible());
    QVERIFY(!m_label->isVisible());
    m_busy->start(QStringLiteral("x"));
    m_busy->setValue(7);
    QCOMPARE(m_bar->value(), 0);
}

void TstQtBusyProgressBar::countNeverNegative_data()
{
    QTest::addColumn<bool>("ranged");
    QTest::newRow("stop") << false;
    QTest::newRow("stopRange") << true;
}

void TstQtBusyProgressBar::countNeverNegative()
{
    QFETCH(bool, ranged);
    if (ranged)
        m_busy->stopRange();
    else
        m_busy->stop();
    QCOMPARE(m_busy->count(), 0);
    // A later operation still shows and ends.
    QVERIFY(m_busy->start(QStringLiteral("x")));
    QCOMPARE(m_busy->count(), 1);
    m_busy->stop();
    QCOMPARE(m_busy->count(), 0);
}

void TstQtBusyProgressBar::refusedGuardStopsNothing()
{
    m_busy->startRange(QStringLiteral("Criando mapa:"), 0, 10);
    auto guard = std::make_unique<QtBusyProgressGuard>(m_busy.get(), QStringLiteral("Salvando dados:"));
    m_busy->stopRange();
    // Another operation starts before the refused guard goes.
    QVERIFY(m_busy->start(QStringLiteral("Carregando dados:")));
    guard.reset();
    QCOMPARE(m_busy->count(), 1);
    QVERIFY(m_bar->isVisible());
    m_busy->stop();
    QCOMPARE(m_busy->count(), 0);
    {
        QtBusyProgressGuard nested(m_busy.get(), QStringLiteral("a"));
        QCOMPARE(m_busy->count(), 1);
    }
    QCOMPARE(m_busy->count(), 0);
}

void TstQtBusyProgressBar::nullGuard()
{
    QtBusyProgressGuard guard(nullptr, QStringLiteral("x"));
    QCOMPARE(m_busy->count(), 0);
}

QTEST_MAIN(TstQtBusyProgressBar)
#include "tst_qtBusyProgressBar.moc"
