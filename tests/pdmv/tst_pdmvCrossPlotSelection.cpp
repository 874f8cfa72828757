// Selecting cross-plot points by click, rectangle and polygon, and the "selectionMap" record of
// the curve rows behind them: a pair over two groups reports each curve's own rows.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvAxeController.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotSelectionManager.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using Rows = QMap<QPair<quint32, int>, QSet<int>>;

class TstPdmvCrossPlotSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rectangleReportsEachCurvesRows();
    void ctrlAddsAndPlainReplaces();
    void polygons_data();
    void polygons();
    void clickWithinFivePixels();
    void zoomRecordOfTheVisiblePoints();

private:
    std::unique_ptr<PdmvTstCrossPlotHost> m_h;
    PdmSharedWell m_well;
    PdmSharedConstWorkCurve m_x, m_y;
    PdmvMultiCrossPlotSelectionManager *selection() const { return m_h->display->selectionManager(); }
    quint32 id(const PdmSharedConstWorkCurve &curve) const { return quint32(curve->curve()->id()); }
};

void TstPdmvCrossPlotSelection::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

// Points (1, 10), (2, 20), (3, 30), (4, 40): x rows 0..3, y rows 1..4 of another group.
void TstPdmvCrossPlotSelection::init()
{
    m_h = std::make_unique<PdmvTstCrossPlotHost>();
    QString error;
    QVERIFY2(m_h->build(PdmvMultiCrossPlotDisplay::CurvePair, &error), qPrintable(error));
    PdmvTstCrossPlotModel &m = m_h->model;
    m_well = m.well(QStringLiteral("W1"));
    m_x = m.curve(m.group(m_well, QStringLiteral("A"), {100, 101, 102, 103}), QStringLiteral("X"), QString(), {1, 2, 3, 4});
    m_y = m.curve(m.group(m_well, QStringLiteral("B"), {99, 100, 101, 102, 103}), QStringLiteral("Y"), QString(),
                  {0, 10, 20, 30, 40});
    QStringList messages;
    QVERIFY(m_h->display->addCurves({m_x, m_y}, &messages, false));
    m_h->host.canvas.resize(600, 400);
    m_h->host.canvas.show();
    m_h->host.graphic.relayout();
    QApplication::processEvents();
    m_h->host.canvas.repaint();
}

void TstPdmvCrossPlotSelection::cleanup()
{
    m_h.reset();
}

void TstPdmvCrossPlotSelection::rectangleReportsEachCurvesRows()
{
    QSignalSpy announced(selection(), &PdmvMultiCrossPlotSelectionManager::dataSelected);
    QVERIFY(selection()->selectInRegion({0.5, 0.5, 2.0, 2.0}, {5, 25, 25, 5}, false));
    const Rows rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(announced.last().first().toMap());
    QCOMPARE(rows.value(qMakePair(id(m_x), 0)), (QSet<int>{0, 1}));
    QCOMPARE(rows.value(qMakePair(id(m_y), 0)), (QSet<int>{1, 2}));
    QCOMPARE(rows.size(), 2);
}

void TstPdmvCrossPlotSelection::ctrlAddsAndPlainReplaces()
{
    QSignalSpy announced(selection(), &PdmvMultiCrossPlotSelectionManager::dataSelected);
    QVERIFY(selection()->selectInRegion({0.5, 0.5, 1.5, 1.5}, {5, 15, 15, 5}, false));
    QVERIFY(selection()->selectInRegion({3.5, 3.5, 4.5, 4.5}, {35, 45, 45, 35}, true));
    Rows rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(announced.last().first().toMap());
    QCOMPARE(rows.value(qMakePair(id(m_x), 0)), (QSet<int>{0, 3}));
    announced.clear();
    // Without Ctrl: an empty record first, then the new selection alone.
    QVERIFY(selection()->selectInRegion({2.5, 2.5, 3.5, 3.5}, {25, 35, 35, 25}, false));
    QCOMPARE(announced.count(), 2);
    QVERIFY(PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(announced.first().first().toMap()).isEmpty());
    rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(announced.last().first().toMap());
    QCOMPARE(rows.value(qMakePair(id(m_x), 0)), (QSet<int>{2}));
    selection()->clearSelection();
    QVERIFY(PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(announced.last().first().toMap()).isEmpty());
}

void TstPdmvCrossPlotSelection::polygons_data()
{
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QSet<int>>("rows");
    QTest::newRow("two vertices select nothing") << QVector<double>{0, 5} << QVector<double>{0, 50} << false
                                                 << QSet<int>{0};
    QTest::newRow("triangle") << QVector<double>{2.5, 2.5, 4.5} << QVector<double>{15, 45, 45} << true
                              << QSet<int>{2, 3};
    QTest::newRow("a point on the outline counts") << QVector<double>{2, 4, 4} << QVector<double>{20, 20, 40} << true
                                                   << QSet<int>{1, 2, 3};
}

void TstPdmvCrossPlotSelection::polygons()
{
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    QFETCH(bool, done);
    QFETCH(QSet<int>, rows);
    QVERIFY(selection()->selectInRegion({0.5, 0.5, 1.5, 1.5}, {5, 15, 15, 5}, false));
    QCOMPARE(selection()->selectInRegion(xs, ys, false), done);
    const Rows got = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(selection()->selectionRecord());
    QCOMPARE(got.value(qMakePair(id(m_x), 0)), rows);
}

void TstPdmvCrossPlotSelection::clickWithinFivePixels()
{
    const QPointF at = m_h->display->toPixels(3, 30);
    QVERIFY(selection()->selectPointAt(at + QPointF(3, 4), false));
    Rows rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(selection()->selectionRecord());
    QCOMPARE(rows.value(qMakePair(id(m_x), 0)), QSet<int>{2});
    QCOMPARE(rows.value(qMakePair(id(m_y), 0)), QSet<int>{3});
    // Six pixels off: nothing, and the plain click cleared the previous point.
    QVERIFY(!selection()->selectPointAt(at + QPointF(6, 0), false));
    QVERIFY(PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(selection()->selectionRecord()).isEmpty());
}

// Fixed limits 2..3 and 0..100: points 2 and 3 (on the limits) are visible; then none.
void TstPdmvCrossPlotSelection::zoomRecordOfTheVisiblePoints()
{
    QSignalSpy zoomed(m_h->display.get(), &PdmvMultiCrossPlotDisplay::zoomDone);
    SgAxeController *x = m_h->display->xAxeController();
    x->setAutoMode(false);
    x->setLimits(2, 3);
    m_h->display->zoomDoneSlot();
    Rows rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(zoomed.last().first().toMap());
    QCOMPARE(rows.value(qMakePair(id(m_x), 0)), (QSet<int>{1, 2}));
    QCOMPARE(rows.value(qMakePair(id(m_y), 0)), (QSet<int>{2, 3}));
    x->setLimits(10, 20);
    m_h->display->zoomDoneSlot();
    rows = PdmvMultiCrossPlotSelectionManager::decodeSelectionMap(zoomed.last().first().toMap());
    QVERIFY(rows.isEmpty());
}

QTEST_MAIN(TstPdmvCrossPlotSelection)
#include "tst_pdmvCrossPlotSelection.moc"
