// The canvas widget: Qt's mouse, wheel and key events reach the graphic's tasks in physical
// pixels with y upwards, and the paint event shows the painter's image.
#include "sgCanvasWidget.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgPlotArea.h"
#include "sgtLocatorTask.h"
#include "sgtTaskManagerBase.h"
#include "sgtTestScene.h"
#include "sgtZoomTask.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

namespace {

// Logs the moves and keys it receives.
class TstRecordingTask : public SgtLocatorTask
{
public:
    using SgtLocatorTask::SgtLocatorTask;
    void mouseMoveEvent(int x, int y, bool shift, bool ctrl, bool alt) override
    {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y) + (shift ? " shift" : ""));
        SgtLocatorTask::mouseMoveEvent(x, y, shift, ctrl, alt);
    }
    void mouseButtonEvent(int x, int y, int button, bool pressed, bool, bool, bool) override
    {
        log.push_back(std::string(pressed ? "press " : "release ") + std::to_string(button) + " "
                      + std::to_string(x) + "," + std::to_string(y));
    }
    void keyPressEvent(int key, bool, bool ctrl, bool) override
    {
        log.push_back("key " + std::to_string(key) + (ctrl ? " ctrl" : ""));
    }
    std::vector<std::string> log;
};

// A 200 × 100 canvas over one plot area (x 0..10, y 0..100) with the zoom task and a
// recording locator.
struct TstCanvasRig
{
    TstCanvasRig()
    {
        canvas.resize(200, 100);
        graphic = std::make_unique<SgGraphic>("g", &canvas);
        graphic->painter()->setResolution(96, 96);
        x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
        y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
        x->setLimits(0, 10);
        y->setLimits(0, 100);
        auto *plot = new SgPlotArea(graphic.get(), "a", graphic->leftGuideline(), graphic->rightGuideline(),
                                    graphic->bottomGuideline(), graphic->topGuideline(), x, y, true);
        plot->setInteraction(true);
        graphic->setMinimumSize(1, 1, 0);
        manager = new SgtTaskManagerBase(graphic.get());
        recorder = new TstRecordingTask(graphic.get(), graphic->painter());
        manager->setTask(Sg::IM_LOCATOR, recorder);
        manager->setTask(Sg::IM_ZOOM_IN, new SgtZoomTask(graphic.get(), graphic->painter()));
        graphic->setTaskManager(manager);
        canvas.setGraphic(graphic.get());
        canvas.show();
    }
    ~TstCanvasRig() { canvas.setGraphic(nullptr); }
    void mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(p), canvas.mapToGlobal(QPointF(p)), button, held, mods);
        QApplication::sendEvent(&canvas, &e);
    }
    void wheel(QPoint p, int delta, Qt::KeyboardModifiers mods)
    {
        QWheelEvent e(QPointF(p), canvas.mapToGlobal(QPointF(p)), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &e);
    }
    static double limit(SgAxe *a, bool max)
    {
        double lo = 0, hi = 0;
        a->limits(&lo, &hi);
        return max ? hi : lo;
    }

    SgCanvasWidget canvas;
    std::unique_ptr<SgGraphic> graphic;
    SgAxe *x = nullptr, *y = nullptr;
    SgtTaskManagerBase *manager = nullptr;
    TstRecordingTask *recorder = nullptr;
};

} // namespace

class TstSgCanvasWidget : public QObject
{
    Q_OBJECT
private slots:
    void eventsReachTasksYUpwards();
    void rectangleZoomThroughWidget();
    void wheelStepsThroughWidget_data();
    void wheelStepsThroughWidget();
    void paintShowsImage();
    void buttonNumbers_data();
    void buttonNumbers();
};

void TstSgCanvasWidget::eventsReachTasksYUpwards()
{
    TstCanvasRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    rig.mouse(QEvent::MouseMove, QPoint(30, 20), Qt::NoButton, Qt::ShiftModifier);
    rig.mouse(QEvent::MouseButtonPress, QPoint(30, 20), Qt::RightButton);
    rig.mouse(QEvent::MouseButtonRelease, QPoint(31, 90), Qt::RightButton);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&rig.canvas, &key);
    QCOMPARE(rig.recorder->log, (std::vector<std::string>{"move 30,79 shift", "press 2 30,79",
                                                          "release 2 31,9", "key 67 ctrl"}));
}

void TstSgCanvasWidget::rectangleZoomThroughWidget()
{
    TstCanvasRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
    rig.manager->setInteraction(Sg::IM_ZOOM_IN);
    const QImage before = rig.graphic->painter()->screenImage()->copy();
    rig.mouse(QEvent::MouseButtonPress, QPoint(40, 20), Qt::LeftButton);
    rig.mouse(QEvent::MouseMove, QPoint(80, 50), Qt::LeftButton);
    rig.mouse(QEvent::MouseMove, QPoint(120, 80), Qt::LeftButton);
    QVERIFY(*rig.graphic->painter()->screenImage() != before);
    rig.mouse(QEvent::MouseButtonRelease, QPoint(120, 80), Qt::LeftButton);
    // Columns 40..120 of 0..199 and rows 79..19 (upwards) of 0..99, within a pixel.
    const double px = 10.0 / 199, py = 100.0 / 99;
    QVERIFY(std::abs(TstCanvasRig::limit(rig.x, false) - 40 * px) <= px);
    QVERIFY(std::abs(TstCanvasRig::limit(rig.x, true) - 120 * px) <= px);
    QVERIFY(std::abs(TstCanvasRig::limit(rig.y, false) - 19 * py) <= py);
    QVERIFY(std::abs(TstCanvasRig::limit(rig.y, true) - 79 * py) <= py);
}

void TstSgCanvasWidget::wheelStepsThroughWidget_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<double>("width");
    QTest::newRow("one step forward with Ctrl widens") << 120 << 1 << true << 15.0;
    QTest::newRow("four eighths of a step do one") << 30 << 4 << true << 15.0;
    QTest::newRow("three eighths do nothing") << 30 << 3 << true << 10.0;
    QTest::newRow("backward with Ctrl narrows") << -120 << 1 << true << 7.5;
    QTest::newRow("without Ctrl the y axis scrolls") << 120 << 1 << false << 10.0;
}

void TstSgCanvasWidget::wheelStepsThroughWidget()
{
    QFETCH(int, delta);
    QFETCH(int, events);
    QFETCH(bool, ctrl);
    QFETCH(double, width);
    TstCanvasRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
    for (int i = 0; i < events; ++i)
        rig.wheel(QPoint(100, 50), delta, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QVERIFY(std::abs(TstCanvasRig::limit(rig.x, true) - TstCanvasRig::limit(rig.x, false) - width) < 1e-9);
    QCOMPARE(TstCanvasRig::limit(rig.y, false) != 0.0, !ctrl || width != 10.0);
}

void TstSgCanvasWidget::paintShowsImage()
{
    TstCanvasRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(&rig.canvas));
    rig.manager->setInteraction(Sg::IM_LOCATOR);
    rig.mouse(QEvent::MouseMove, QPoint(60, 40), Qt::NoButton);
    const QImage shown = rig.canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = rig.graphic->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), image.size());
    QCOMPARE(shown, image);
    // A resize lays the graphic out again at the new size.
    rig.canvas.resize(240, 120);
    rig.canvas.grab();
    QCOMPARE(rig.graphic->painter()->screenImage()->size(), QSize(240, 120));
}

void TstSgCanvasWidget::buttonNumbers_data()
{
    QTest::addColumn<int>("qt");
    QTest::addColumn<int>("number");
    QTest::newRow("left") << int(Qt::LeftButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 2;
    QTest::newRow("back") << int(Qt::BackButton) << -1;
}

void TstSgCanvasWidget::buttonNumbers()
{
    QFETCH(int, qt);
    QFETCH(int, number);
    QCOMPARE(SgCanvasWidget::buttonNumber(qt), number);
}

QTEST_MAIN(TstSgCanvasWidget)
#include "tst_sgCanvasWidget.moc"
