// Selecting cross-plot points by click, rectangle and polygon, and the "selectionMap" record of
// the curve rows behind them: a pair over two groups reports each curve's own rows.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvAxeController.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotSelectTasks.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvTaskManagerBase.h"

#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <QSignalSpy>
#include <QTest>

using Rows = QMap<QPair<quint32, int>, QSet<int>>;
using WorldPoints = QList<QPointF>;
Q_DECLARE_METATYPE(WorldPoints)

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
    void tasksAreRegistered();
    void mouseTasksSelect_data();
    void mouseTasksSelect();
    void zoomRecordOfTheVisiblePoints();
    void selectionIsDrawn_data();
    void toolBarActions_data();
    void dataChangeClearsTheSelectionQuietly();
    void toolBarActions();
    void selectionIsDrawn();
    void pointsAtTheEndsDrawnWhole();

private:
    std::unique_ptr<PdmvTstCrossPlotHost> m_h;
    PdmSharedWell m_well;
    PdmSharedConstWorkCurve m_x, m_y;
    PdmvMultiCrossPlotSelectionManager *selection() const { return m_h->display->selectionManager(); }
    quint32 id(const PdmSharedConstWorkCurve &curve) const { return quint32(curve->curve()->id()); }
    PdmvTaskManagerBase *tasks() const
    {
        return dynamic_cast<PdmvTaskManagerBase *>(m_h->host.graphic.graphic()->taskManager());
    }
    // The canvas position of a world point (the graphic counts device rows from the bottom).
    QPoint at(const QPointF &world) const
    {
        int height = 0;
        m_h->host.graphic.graphic()->painter()->deviceSize(nullptr, &height);
        const QPoint device = m_h->display->toPixels(world.x(), world.y()).toPoint();
        return QPoint(device.x(), height - 1 - device.y());
    }
    QList<int> selectedPoints() const
    {
        QList<int> points;
        for (int point : selection()->selection().value(m_h->display->dataSources().first()))
            points << point;
        std::sort(points.begin(), points.end());
        return points;
    }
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
void TstPdmvCrossPlotSelection::tasksAreRegistered()
{
    PdmvTaskManagerBase *manager = tasks();
    QVERIFY(manager);
    QVERIFY(dynamic_cast<PdmvMultiCrossPlotSelectPointTask *>(manager->taskFor(1)));
    QVERIFY(dynamic_cast<PdmvMultiCrossPlotRectTask *>(manager->taskFor(25)));
    QVERIFY(dynamic_cast<PdmvMultiCrossPlotPolygonTask *>(manager->taskFor(16)));
    // Point selection is the default interaction.
    QCOMPARE(manager->currentMode(), 1);
    // The graphic's tasks outlive the display: a click and a rectangle then select nothing.
    const QPoint point = at({2.0, 20.0}), corner = at({3.0, 30.0});
    m_h->display.reset();
    QTest::mouseClick(&m_h->host.canvas, Qt::LeftButton, Qt::NoModifier, point);
    manager->setInteraction(25);
    QTest::mousePress(&m_h->host.canvas, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(&m_h->host.canvas, Qt::LeftButton, Qt::NoModifier, corner);
}

// Mouse events on the shown canvas: a click selects the nearest point within 5 pixels (Ctrl
// keeps the previous one), a dragged rectangle or a polygon (right button closes it) selects
// what lies inside, replacing unless Ctrl is held.
void TstPdmvCrossPlotSelection::mouseTasksSelect_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<WorldPoints>("first");
    QTest::addColumn<WorldPoints>("second");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("expected");
    const WorldPoints none;
    QTest::newRow("click on a point") << 1 << WorldPoints{{2.0, 20.0}} << none << false << QList<int>{1};
    QTest::newRow("click between points") << 1 << WorldPoints{{2.5, 25.0}} << none << false << QList<int>{};
    QTest::newRow("second click replaces") << 1 << WorldPoints{{2.0, 20.0}} << WorldPoints{{3.0, 30.0}} << false
                                           << QList<int>{2};
    QTest::newRow("ctrl click adds") << 1 << WorldPoints{{2.0, 20.0}} << WorldPoints{{3.0, 30.0}} << true
                                     << QList<int>{1, 2};
    // The plot spans the data: X 1 to 4, Y 10 to 40.
    QTest::newRow("rectangle") << 25 << WorldPoints{{1.5, 15}, {3.5, 35}} << none << false << QList<int>{1, 2};
    QTest::newRow("second rectangle replaces")
        << 25 << WorldPoints{{1.5, 15}, {2.5, 25}} << WorldPoints{{2.5, 25}, {3.5, 35}} << false << QList<int>{2};
    QTest::newRow("ctrl rectangle adds") << 25 << WorldPoints{{1.5, 15}, {2.5, 25}} << WorldPoints{{2.5, 25}, {3.5, 35}}
                                         << true << QList<int>{1, 2};
    QTest::newRow("polygon") << 16 << WorldPoints{{1.5, 15}, {3.5, 15}, {3.5, 38}} << none << false
                             << QList<int>{1, 2};
    QTest::newRow("polygon of two vertices") << 16 << WorldPoints{{1.5, 15}, {3.5, 35}} << none << false
                                             << QList<int>{};
}

void TstPdmvCrossPlotSelection::mouseTasksSelect()
{
    QFETCH(int, task);
    QFETCH(WorldPoints, first);
    QFETCH(WorldPoints, second);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, expected);
    QWidget *canvas = &m_h->host.canvas;
    const auto gesture = [&](const WorldPoints &points, Qt::KeyboardModifiers modifiers) {
        if (task != 1)
            tasks()->setInteraction(task);
        if (task == 16) {
            // Alt keeps the vertices off the digitising grid.
            for (const QPointF &point : points)
                QTest::mouseClick(canvas, Qt::LeftButton, modifiers | Qt::AltModifier, at(point));
            QTest::mouseClick(canvas, Qt::RightButton, modifiers | Qt::AltModifier, at(points.last()));
        } else if (task == 25) {
            QTest::mousePress(canvas, Qt::LeftButton, modifiers, at(points.first()));
            QTest::mouseMove(canvas, at(points.last()));
            QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, at(points.last()));
        } else {
            QTest::mouseClick(canvas, Qt::LeftButton, modifiers, at(points.first()));
        }
    };
    QSignalSpy announced(selection(), &PdmvMultiCrossPlotSelectionManager::dataSelected);
    gesture(first, Qt::NoModifier);
    if (!second.isEmpty())
        gesture(second, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(selectedPoints(), expected);
    if (!expected.isEmpty())
        QVERIFY(!announced.isEmpty());
}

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

void TstPdmvCrossPlotSelection::selectionIsDrawn_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("polygons");
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("firstMarked");
    QTest::newRow("a rectangle") << "" << 1 << 2 << true;
    QTest::newRow("and another with Ctrl") << "ctrl rectangle" << 2 << 3 << true;
    QTest::newRow("then a plain click") << "click" << 0 << 1 << false;
    QTest::newRow("then cleared") << "clear" << 0 << 0 << false;
}

// What is selected shows: a translucent red circle on each selected point and the regions
// that selected them, until a plain click or a clearing takes them away.
void TstPdmvCrossPlotSelection::selectionIsDrawn()
{
    QFETCH(QString, then);
    QFETCH(int, polygons);
    QFETCH(int, marks);
    QFETCH(bool, firstMarked);
    double lowBefore = 0, highBefore = 0;
    m_h->display->hAxe()->limits(&lowBefore, &highBefore);
    QVERIFY(selection()->selectInRegion({0.5, 0.5, 2.5, 2.5}, {5, 25, 25, 5}, false));
    if (then == QLatin1String("ctrl rectangle"))
        QVERIFY(selection()->selectInRegion({3.5, 3.5, 4.5, 4.5}, {35, 45, 45, 35}, true));
    else if (then == QLatin1String("click"))
        QVERIFY(selection()->selectPointAt(m_h->display->toPixels(4, 40), false));
    else if (then == QLatin1String("clear"))
        selection()->clearSelection();
    QCOMPARE(m_h->display->selectionPolygons().size(), polygons);
    QCOMPARE(m_h->display->selectionMarkCount(), marks);
    // The regions drawn leave the axes where the data put them.
    double low = 0, high = 0;
    m_h->display->hAxe()->limits(&low, &high);
    QCOMPARE(low, lowBefore);
    QCOMPARE(high, highBefore);
    m_h->host.canvas.repaint();
    const QImage image = m_h->host.canvas.grab().toImage();
    // Beside the point's own mark, inside the selection circle (and the rectangle).
    const QColor near = image.pixelColor(at(QPointF(1, 10)) + QPoint(4, -4));
    const bool pink = near.red() > 200 && near.green() > 120 && near.green() < 235 && near.blue() < 235;
    QVERIFY2(pink == firstMarked, qPrintable(near.name()));
    // The last point: marked by the click, or inside the second rectangle.
    const QColor last = image.pixelColor(at(QPointF(4, 40)) + QPoint(-4, 4));
    const bool lastPink = last.red() > 200 && last.green() < 235;
    QCOMPARE(lastPink, then == QLatin1String("ctrl rectangle") || then == QLatin1String("click"));
}

void TstPdmvCrossPlotSelection::toolBarActions_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("mode");
    QTest::newRow("rectangle selection") << 25 << 25;
    QTest::newRow("polygon selection") << 16 << 16;
    QTest::newRow("clearing keeps the task") << 38 << 1;
}

// The tool bar's selection tools switch the graphic's task; the clearing tool empties the
// selection and announces it.
void TstPdmvCrossPlotSelection::toolBarActions()
{
    QFETCH(int, tool);
    QFETCH(int, mode);
    PdmvDefaultActionsController *controller = m_h->display->actionsController();
    QVERIFY(controller);
    QCOMPARE(controller->extraActions().keys(), (QList<int>{16, 25, 38}));
    QCOMPARE(m_h->display->extraActions().size(), 3);
    QVERIFY(controller->mainActions().contains(3));
    QVERIFY(controller->mainActions().contains(10));
    QVERIFY(selection()->selectInRegion({0.5, 0.5, 2.5, 2.5}, {5, 25, 25, 5}, false));
    QSignalSpy announced(selection(), &PdmvMultiCrossPlotSelectionManager::dataSelected);
    controller->extraActions().value(tool)->trigger();
    QCOMPARE(tasks()->currentMode(), mode);
    QCOMPARE(announced.count(), tool == 38 ? 1 : 0);
    QCOMPARE(selectedPoints().isEmpty(), tool == 38);
    QCOMPARE(m_h->display->selectionPolygons().isEmpty(), tool == 38);
}

// Another item changes the point numbers' meaning: the selection and its drawing go without a
// record being announced.
void TstPdmvCrossPlotSelection::dataChangeClearsTheSelectionQuietly()
{
    QVERIFY(selection()->selectInRegion({0.5, 0.5, 2.5, 2.5}, {5, 25, 25, 5}, false));
    QCOMPARE(m_h->display->selectionMarkCount(), 2);
    QSignalSpy announced(selection(), &PdmvMultiCrossPlotSelectionManager::dataSelected);
    PdmvTstCrossPlotModel &m = m_h->model;
    const auto z = m.curve(m.group(m_well, QStringLiteral("C"), {100, 101}), QStringLiteral("Z"), QString(), {5, 6});
    const auto w = m.curve(m.group(m_well, QStringLiteral("D"), {100, 101}), QStringLiteral("W"), QString(), {7, 8});
    QStringList messages;
    QVERIFY(m_h->display->addCurves({z, w}, &messages, false));
    QVERIFY(selectedPoints().isEmpty());
    QCOMPARE(m_h->display->selectionMarkCount(), 0);
    QVERIFY(m_h->display->selectionPolygons().isEmpty());
    QCOMPARE(announced.count(), 0);
}

// The automatic limits leave room beyond the extreme points, so that their marks show whole.
void TstPdmvCrossPlotSelection::pointsAtTheEndsDrawnWhole()
{
    for (SgAxe *axe : {m_h->display->hAxe(), m_h->display->vAxe()}) {
        double first = 0, last = 0;
        axe->limits(&first, &last);
        const double low = std::min(first, last), high = std::max(first, last);
        const double dataLow = axe == m_h->display->hAxe() ? 1 : 10, dataHigh = axe == m_h->display->hAxe() ? 4 : 40;
        QVERIFY2(low < dataLow && high > dataHigh, qPrintable(QStringLiteral("%1 %2").arg(low).arg(high)));
        // A few percent of the span, not a zoom out.
        QVERIFY(dataLow - low <= 0.1 * (dataHigh - dataLow));
        QVERIFY(high - dataHigh <= 0.1 * (dataHigh - dataLow));
    }
}

QTEST_MAIN(TstPdmvCrossPlotSelection)
#include "tst_pdmvCrossPlotSelection.moc"
