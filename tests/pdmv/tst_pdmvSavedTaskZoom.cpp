// The cross plot's zoom task over its axis controllers: registered as the zoom of the graphic,
// full extent back to the controllers' ranges with an empty history, zooms kept inside those
// ranges on one or two controllers, and the task outliving the display.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvAxeController.h"
#include "pdmvInit.h"
#include "pdmvSavedTaskZoom.h"
#include "pdmvTaskManagerBase.h"

#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgtDefaultZoomStack.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class TstPdmvSavedTaskZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registeredAsTheZoom();
    void fullExtentGivesTheControllersRanges();
    void limitsStayInsideTheRange_data();
    void limitsStayInsideTheRange();
    void dataChangeClearsTheHistory();
    void outlivesTheDisplay();

private:
    std::unique_ptr<PdmvTstCrossPlotHost> m_h;
    PdmvSavedTaskZoom *zoom() const { return m_h->display->savedZoom(); }
    PdmvTaskManagerBase *tasks() const
    {
        return dynamic_cast<PdmvTaskManagerBase *>(m_h->host.graphic.graphic()->taskManager());
    }
    // One recorded zoom step into the plot (the wheel's).
    void zoomIn() { zoom()->wheelZoomIn(m_h->display->plotArea(), true, true); }
};

void TstPdmvSavedTaskZoom::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Points (1, 10) to (4, 40).
void TstPdmvSavedTaskZoom::init()
{
    m_h = std::make_unique<PdmvTstCrossPlotHost>();
    QString error;
    QVERIFY2(m_h->build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = m_h->model;
    const PdmSharedCurveGroup group = m.group(m.well(QStringLiteral("W1")), QStringLiteral("A"), {100, 101, 102, 103});
    const auto x = m.curve(group, QStringLiteral("X"), QString(), {1, 2, 3, 4});
    const auto y = m.curve(group, QStringLiteral("Y"), QString(), {10, 20, 30, 40});
    QStringList messages;
    QVERIFY(m_h->display->addCurves({x, y}, &messages, false));
    m_h->host.canvas.resize(600, 400);
    m_h->host.canvas.show();
    m_h->host.graphic.relayout();
    QApplication::processEvents();
    m_h->host.canvas.repaint();
}

void TstPdmvSavedTaskZoom::cleanup()
{
    m_h.reset();
}

void TstPdmvSavedTaskZoom::registeredAsTheZoom()
{
    QVERIFY(zoom());
    QCOMPARE(tasks()->taskFor(3), static_cast<SgtTask *>(zoom()));
    QCOMPARE(zoom()->firstController(), static_cast<SgAxeController *>(m_h->display->xAxeController()));
    QCOMPARE(zoom()->secondController(), static_cast<SgAxeController *>(m_h->display->yAxeController()));
    // A zoom step reaches the display's zoom record.
    QSignalSpy done(m_h->display.get(), &PdmvMultiCrossPlotDisplay::zoomDone);
    zoomIn();
    zoom()->fullExtent();
    QVERIFY(done.count() >= 1);
}

// Automatic X goes back to the data, fixed Y to its fixed limits; nothing is left to undo.
void TstPdmvSavedTaskZoom::fullExtentGivesTheControllersRanges()
{
    PdmvAxeController *y = m_h->display->yAxeController();
    y->setAutoMode(false);
    y->setLimits(0, 50, m_h->display->workUnitY());
    y->apply();
    double x0 = 0, x1 = 0;
    m_h->display->hAxe()->limits(&x0, &x1);
    zoomIn();
    double a = 0, b = 0;
    m_h->display->hAxe()->limits(&a, &b);
    QVERIFY(b - a < x1 - x0);
    m_h->display->vAxe()->limits(&a, &b);
    QVERIFY(b - a < 50);
    QSignalSpy zoomed(zoom(), &PdmvTaskZoomBase::zoomAction);
    zoom()->fullExtent();
    QCOMPARE(zoomed.count(), 1);
    m_h->display->hAxe()->limits(&a, &b);
    QCOMPARE(a, x0);
    QCOMPARE(b, x1);
    QVERIFY(m_h->display->hAxe()->autoMode());
    m_h->display->vAxe()->limits(&a, &b);
    QCOMPARE(a, 0.0);
    QCOMPARE(b, 50.0);
    QVERIFY(zoom()->history()->atFirst() && zoom()->history()->atLast());
}

void TstPdmvSavedTaskZoom::limitsStayInsideTheRange_data()
{
    QTest::addColumn<bool>("twoControllers");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("expectedLow");
    QTest::addColumn<double>("expectedHigh");
    // Fixed ranges: X 1 to 4, Y 10 to 40.
    QTest::newRow("inside") << true << false << 2.0 << 3.0 << true << 2.0 << 3.0;
    QTest::newRow("below") << true << false << 0.0 << 3.0 << true << 1.0 << 3.0;
    QTest::newRow("above") << true << false << 2.0 << 5.0 << true << 2.0 << 4.0;
    QTest::newRow("wider than the range") << true << false << -1.0 << 6.0 << true << 1.0 << 4.0;
    QTest::newRow("second controller") << true << true << 5.0 << 35.0 << true << 10.0 << 35.0;
    QTest::newRow("one controller: the other axis is unknown") << false << true << 5.0 << 35.0 << false << 5.0
                                                               << 35.0;
}

void TstPdmvSavedTaskZoom::limitsStayInsideTheRange()
{
    QFETCH(bool, twoControllers);
    QFETCH(bool, vertical);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, known);
    QFETCH(double, expectedLow);
    QFETCH(double, expectedHigh);
    PdmvAxeController *x = m_h->display->xAxeController();
    PdmvAxeController *y = m_h->display->yAxeController();
    x->setAutoMode(false);
    x->setLimits(1, 4, m_h->display->workUnitX());
    x->apply();
    y->setAutoMode(false);
    y->setLimits(10, 40, m_h->display->workUnitY());
    y->apply();
    PdmvSavedTaskZoom task(&m_h->host.graphic, x, twoControllers ? y : nullptr);
    SgAxe *axe = vertical ? m_h->display->vAxe() : m_h->display->hAxe();
    QCOMPARE(task.limitToExtent(axe, &low, &high, high - low), known);
    QCOMPARE(low, expectedLow);
    QCOMPARE(high, expectedHigh);
    double e0 = -7, e1 = -7;
    task.axisExtent(axe, &e0, &e1);
    QCOMPARE(e0, known ? (vertical ? 10.0 : 1.0) : -7.0);
    QCOMPARE(e1, known ? (vertical ? 40.0 : 4.0) : -7.0);
}

void TstPdmvSavedTaskZoom::dataChangeClearsTheHistory()
{
    zoomIn();
    QVERIFY(!zoom()->history()->atFirst());
    m_h->display->refreshAfterDataChange();
    QVERIFY(zoom()->history()->atFirst() && zoom()->history()->atLast());
}

// The graphic keeps its tasks after the display goes: the zoom forgets the controllers.
void TstPdmvSavedTaskZoom::outlivesTheDisplay()
{
    PdmvSavedTaskZoom *task = zoom();
    m_h->display.reset();
    QVERIFY(!task->firstController() && !task->secondController());
    task->fullExtent();
    double low = 1, high = 2;
    QVERIFY(!task->limitToExtent(nullptr, &low, &high, 1));
}

QTEST_MAIN(TstPdmvSavedTaskZoom)
#include "tst_pdmvSavedTaskZoom.moc"
